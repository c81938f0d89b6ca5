#pragma once
// The "Selective Allocation" dialog: over a drawn outline of a mech (with arms, or without
// them for an armless design) one up-down counter per body location, with the number
// chosen and, in brackets, how many units fit there; the running total below; Done and
// Cancel. It draws a SelAllocModel and forwards the counters and buttons to it. Closing
// the window through its frame, or Escape, is Cancel.

#include <QDialog>
#include <QWidget>
#include <array>

class SelAllocModel;
class QLabel;
class QPushButton;
class QScrollBar;

// The outline of a mech, drawn with the painter; the counters sit on it.
class MechOutlineWidget : public QWidget {
    Q_OBJECT
public:
    explicit MechOutlineWidget(bool armless, QWidget* parent = nullptr);
    bool Armless() const { return armless_; }
    // The body part of a location (0-7) in the widget's coordinates.
    static QRect PartRect(int location);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool armless_;
};

class frmSelAlloc : public QDialog {
    Q_OBJECT
public:
    explicit frmSelAlloc(SelAllocModel& model, QWidget* parent = nullptr);

    QLabel* lblInfo = nullptr;
    std::array<QScrollBar*, 8> scrlAlloc{};
    std::array<QLabel*, 8> lblAlloc{};
    std::array<QLabel*, 8> lblMax{};
    QLabel* lblTotalAllocDesc = nullptr;
    QLabel* lblTotalAlloc = nullptr;
    QPushButton* PButDone = nullptr;
    QPushButton* PButCancel = nullptr;
    MechOutlineWidget* outline = nullptr;

    // Cancel (also the frame's close and Escape): nothing is placed.
    void reject() override;

private:
    void scrlAlloc_Change(int location, int value);
    void PButDone_Click();

    SelAllocModel& model_;
};
