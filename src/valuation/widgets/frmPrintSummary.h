#pragma once
// The small dialog that asks which breakdown to print: the cost summary or the Battle
// Value calculations. Cancel tells the caller whether to print at all; closing the window
// by its frame (or with Escape) counts as Cancel. The option chosen last stays selected
// the next time the dialog is shown during the same run.

#include <QDialog>

class QPushButton;
class QRadioButton;

class frmPrintSummary : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintSummary(QWidget* parent = nullptr);

    // True when the dialog was left without choosing to print.
    bool Cancel = false;

    // 0 "Print Summary", 1 "Print Battle Value Calculations".
    QRadioButton* RButPrint[2] = {nullptr, nullptr};
    QPushButton* PButPrint = nullptr;
    QPushButton* PButCancel = nullptr;

    // Whether "Print Summary" is the selected option.
    bool PrintSummarySelected() const;

public slots:
    void reject() override;

protected:
    void done(int result) override;

private slots:
    void PButPrint_Click();
    void PButCancel_Click();
};
