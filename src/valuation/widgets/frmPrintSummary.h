#pragma once
// The small dialog that asks which breakdown to print: the cost summary or the Battle
// Value calculations. Cancel tells the caller whether to print at all; closing the window
// by its frame (or with Escape) counts as Cancel. The dialog starts from the option it is
// given: the breakdown window hands it the one chosen last.

#include <QDialog>

class QPushButton;
class QRadioButton;

// The two breakdowns the dialog offers.
enum class SummaryPrintout { Summary, BVCalculations };

class frmPrintSummary : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintSummary(QWidget* parent = nullptr, SummaryPrintout offered = SummaryPrintout::Summary);

    // True when the dialog was left without choosing to print.
    bool Cancel = false;

    // 0 "Print Summary", 1 "Print Battle Value Calculations".
    QRadioButton* RButPrint[2] = {nullptr, nullptr};
    QPushButton* PButPrint = nullptr;
    QPushButton* PButCancel = nullptr;

    // Whether "Print Summary" is the selected option.
    bool PrintSummarySelected() const;
    // The selected option.
    SummaryPrintout Chosen() const;

public slots:
    void reject() override;

private slots:
    void PButPrint_Click();
    void PButCancel_Click();
};
