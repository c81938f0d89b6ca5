#pragma once
// The print preview window ("Print Preview"): one drawn record-sheet page, kept as one
// picture, in a viewport with a horizontal and a vertical scroll bar, and "&Done". The
// scroll bars pan the page without drawing it again; every resize lays the window out
// anew and shows the page from its top left corner.

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollBar;

class frmPrintPrev : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintPrev(const QImage& page, QWidget* parent = nullptr);

    // The designed client area, and the caption and frame of the designed window, in twips.
    static constexpr double kClientWidth = 8700;
    static constexpr double kClientHeight = 6285;
    static constexpr double kFrameWidth = 75;
    static constexpr double kFrameHeight = 450;

    QWidget* Picture1 = nullptr;  // the viewport
    QLabel* Picture2 = nullptr;   // the page, inside the viewport
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* PButDone = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layout of a window of that client size (pixels).
    void layOut(int clientWidth, int clientHeight);
};
