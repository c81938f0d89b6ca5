#pragma once
// The cost and Battle Value breakdown window: the "Structural" tab with the 17 cost rows
// in three frames, the "Weapons" tab with one row per kind of weapon, and the "Battle
// Value and Cost Summary" tab with the totals and the scrolled Battle Value breakdown.
// Every text comes from the row models (CostSummary, BVBreakdownRow), which the two
// printouts of the print button read as well.
//
// The window is made for one showing: GenerateSummary fills it, the caller shows it
// modally, Done or the close box close it.

#include <QDialog>
#include <QList>
#include <array>
#include <vector>

#include "valuation/BVBreakdownModel.h"
#include "valuation/CostSummaryModel.h"
#include "valuation/widgets/frmPrintSummary.h"

class Mech;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

class frmSummary : public QDialog {
    Q_OBJECT
public:
    explicit frmSummary(QWidget* parent = nullptr);
    ~frmSummary() override;

    // Fills the window for the design, which it keeps for the printouts. Changes nothing
    // in the design. A failure of the rows (a price beyond the 32-bit range, a weapon
    // outside the database) is thrown to the caller.
    void GenerateSummary(const Mech& design);

    // Where the breakdown chosen last in the print-type dialog is kept, so that the next
    // showing offers it again; without this the window keeps its own.
    void KeepPrintChoiceIn(SummaryPrintout& choice) { printChoice_ = &choice; }

    // Header.
    QLabel* lblSummarySelTonnage = nullptr;
    QLabel* lblSummaryBV = nullptr;
    QLabel* lblSummaryCost = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* PButPrint = nullptr;
    QPushButton* PButDone = nullptr;

    // "Structural" tab.
    QGroupBox* frameBasic = nullptr;
    QGroupBox* frameAdditional = nullptr;
    QGroupBox* frameSpecialty = nullptr;
    std::array<QLabel*, kCostSummaryRowCount> lblCostDesc{};
    std::array<QLabel*, kCostSummaryRowCount> lblStructureCost{};

    // "Weapons" tab: row 0 always exists ("*", "*", "0 C-Bills" until filled).
    QList<QLabel*> lblWeaponDesc;
    QList<QLabel*> lblWeaponBV;
    QList<QLabel*> lblWeaponCost;

    // "Battle Value and Cost Summary" tab.
    QLabel* lblSubtotal = nullptr;
    QLabel* lblOmniCostDesc = nullptr;
    QLabel* lblOmniCost = nullptr;
    QLabel* lblFinalCost = nullptr;
    QWidget* picBVDataFrame = nullptr;  // the viewport
    QWidget* picBVData = nullptr;       // the sheet of rows inside it
    QList<QLabel*> lblBVDataDesc;
    QList<QLabel*> lblBVDataVal;
    QScrollBar* scrlBVData = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // The breakdown's viewport answers the mouse wheel and the keys as a scrolled view does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void PButPrint_Click();
    void scrlBVData_Change(int value);

private:
    void BuildStructuralTab(QWidget* page, double tabTop);
    void BuildWeaponsTab(QWidget* page, double tabTop);
    void BuildSummaryTab(QWidget* page, double tabTop);
    void FillWeapons();
    void FillTotals();
    // Lays the breakdown rows out in the scrolled sheet.
    void FillBVBreakdown();
    // A new member of the two breakdown label arrays, as a copy of member 0.
    int AddBVRow();

    const Mech* design_ = nullptr;
    SummaryPrintout ownPrintChoice_ = SummaryPrintout::Summary;
    SummaryPrintout* printChoice_ = &ownPrintChoice_;
    CostSummary summary_;
    std::vector<BVBreakdownRow> bvRows_;
};

// The Options menu command: builds the breakdown of the design under the busy cursor and
// shows the window modally. A failure while building it is reported (ReportError
// "GenerateSummary") and no window is shown. printChoice keeps the print-type dialog's
// last choice between windows.
void ShowSummaryWindow(QWidget* owner, const Mech& design, SummaryPrintout& printChoice);
// Registers the breakdown of the host's design as the Options menu's "&Cost/BV Breakdown"
// (start-up); the registration keeps the print-type choice for the program run.
void InstallSummaryWindow();
