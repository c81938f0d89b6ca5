#pragma once
// The credits window: the pages of the credits text (CreditPages()), one at a time in a
// white page area, turned every five seconds by Timer1 and by a click on the page. After
// the last page the window stays on it. The page area is sized to the widest line and the
// tallest page, so no line wraps and none is cut off.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class frmCredits : public QDialog {
    Q_OBJECT
public:
    explicit frmCredits(QWidget* parent = nullptr);

    // Back to page 0, shown at once.
    void StartCredits();
    // Shows the page at the page index and moves the index on; nothing past the last page.
    void ShowNextPage();
    // The index of the next page to show.
    int PageIndex() const { return pageIndex_; }

    // The page turn of Timer1 (every 5000 ms).
    void Timer1_Timer();
    // A click on the page: the next page, and a full five seconds before the one after.
    void PageClicked();
    // "Done": stops the timer and closes.
    void PButDone_Click();

    QFrame* Picture1 = nullptr;
    QLabel* lblInfo = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* PButDone = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPageToText();
    void placeLabel();
    int pageIndex_ = 0;
};
