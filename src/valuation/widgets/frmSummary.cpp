/*
 * Builds the three-tab cost and Battle Value window at fixed twip positions and fills it from the
 * row models. The constructor lays out the header, the tabs and the buttons, and grows the window
 * when the font needs taller frames. GenerateSummary stores the design and the built CostSummary.
 * It then fills the structural rows, the weapons, the totals and, when Battle Value is enabled,
 * the scrolled breakdown. The print button reads the same stored summary and breakdown rows.
 * ShowSummaryWindow fills a window before running it modally.
 */
#include "valuation/widgets/frmSummary.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/SubscriptError.h"
#include "design/Mech.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"
#include "print/PrinterChoice.h"
#include "rules/BVData.h"
#include "print/SummaryPrintouts.h"
#include "valuation/widgets/TwipsGeometry.h"
#include "valuation/widgets/frmPrintSummary.h"
#include "common/widgets/WindowFrames.h"

namespace {

// Width of the tab control and of the frames on the "Structural" tab (twips).
constexpr double kTabWidth = 8295;
constexpr double kFrameWidth = 7935;
// Right edge of the amount column on the "Structural" and "Weapons" tabs.
constexpr double kStructureAmountRight = kFrameWidth - 120;
// Weapon amounts end 120 twips inside the tab control, at 8175 twips. Structural amounts end 120
// twips inside their frame, at 7815 twips within it.
constexpr double kWeaponCostRight = kTabWidth - 120;
constexpr double kAmountWidth = 1800;
// Left edge of the values of the cost summary frame.
constexpr double kSummaryValueLeft = 3600;

// The label is kAmountWidth wide and ends at right, so right-aligned text lines up on that edge;
// for right 7815 its left is 7815 - 1800 = 6015 twips.
QLabel* RightAlignedLabel(QWidget* parent, const QString& text, double right, double top) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PlaceTwips(label, right - kAmountWidth, top, kAmountWidth, 210);
    return label;
}

// First row position inside a group box: below the caption and the top border line as
// the current style draws them (their height depends on the font), plus a small gap.
int GroupBoxRowsTop(const QGroupBox* frame) { return frame->contentsRect().top() + TwipsToPixelsY(30); }

// Height a group box needs so that its lowest child ends above the bottom border line.
int GroupBoxHeightFor(const QGroupBox* frame, int lowestChildBottom) {
    return lowestChildBottom + frame->contentsMargins().bottom() + TwipsToPixelsY(60);
}

// Distance between two rows of a list: the nominal 240 twips unless the font is taller.
int RowPitch(const QWidget* w) { return std::max(TwipsToPixelsY(240), w->fontMetrics().height() + 2); }

// Resizes the label to its new text, so that later placements measuring its width or height see
// the real size.
void SetAutoText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

frmSummary::frmSummary(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Summary"));
    SetFixedDialogFrame(this);
    setFont(DialogFont());
    setFixedSize(TwipsToPixelsX(8475), TwipsToPixelsY(6645));

    const char* const generalDescs[] = {"Tonnage:", "Battle Value:", "Total Cost:"};
    const double generalLefts[] = {60, 3480, 5400};
    // The three captions are bold; adjustSize runs after the font change so each label is measured
    // in bold.
    for (int i = 0; i < 3; ++i) {
        QLabel* desc = AutoLabel(this, QLatin1String(generalDescs[i]), generalLefts[i], 60);
        QFont bold = desc->font();
        bold.setBold(true);
        desc->setFont(bold);
        desc->adjustSize();
    }
    lblSummarySelTonnage = AutoLabel(this, QStringLiteral("*-*"), 960, 60);
    lblSummaryBV = AutoLabel(this, QStringLiteral("*-*"), 4560, 60);
    lblSummaryCost = AutoLabel(this, QStringLiteral("*-*"), 6360, 60);

    SSTab1 = new QTabWidget(this);
    PlaceTwips(SSTab1, 120, 360, kTabWidth, 5775);
    auto* structural = new QWidget;
    auto* weapons = new QWidget;
    auto* totals = new QWidget;
    SSTab1->addTab(structural, QStringLiteral("Structural"));
    SSTab1->addTab(weapons, QStringLiteral("Weapons"));
    SSTab1->addTab(totals, QStringLiteral("Battle Value and Cost Summary"));
    // Positions on the tabs are given from the top of the tab control; the pages start
    // below the tab strip.
    const double tabTop = PixelsToTwipsY(SSTab1->tabBar()->sizeHint().height());
    // The builders fill the label members, and the Structural tab's frames must exist before the
    // height check below reads frameSpecialty.
    BuildStructuralTab(structural, tabTop);
    BuildWeaponsTab(weapons, tabTop);
    BuildSummaryTab(totals, tabTop);

    PButPrint = new QPushButton(QStringLiteral("&Print"), this);
    PlaceTwips(PButPrint, 120, 6240, 1335, 375);
    PButDone = new QPushButton(QStringLiteral("&Done"), this);
    PlaceTwips(PButDone, 7080, 6240, 1335, 375);
    PButDone->setDefault(true);

    // With a taller font the frames of the "Structural" tab may need more room than the
    // nominal tab height: the tab control, the buttons and the window grow to fit.
    const int neededTabHeight = SSTab1->tabBar()->sizeHint().height() +
                                frameSpecialty->geometry().bottom() + 1 + TwipsToPixelsY(120);
    // grow is the shortfall in pixels. For example, a needed height of 420 against a tab control
    // of 385 moves both buttons down and enlarges the window by 35. A negative value changes
    // nothing.
    const int grow = neededTabHeight - SSTab1->height();
    if (grow > 0) {
        SSTab1->resize(SSTab1->width(), neededTabHeight);
        for (QPushButton* button : {PButPrint, PButDone}) button->move(button->x(), button->y() + grow);
        setFixedSize(width(), height() + grow);
    }

    connect(PButPrint, &QPushButton::clicked, this, &frmSummary::PButPrint_Click);
    connect(PButDone, &QPushButton::clicked, this, &QDialog::accept);
    // With tracking off, scrlBVData_Change runs once per completed move of the bar.
    connect(scrlBVData, &QScrollBar::valueChanged, this, &frmSummary::scrlBVData_Change);
}

frmSummary::~frmSummary() = default;

// Builds the "Item" and "Cost" headings and the three cost frames, with one description label and
// one amount label per cost row, stored in lblCostDesc and lblStructureCost by row index.
void frmSummary::BuildStructuralTab(QWidget* page, double tabTop) {
    AutoLabel(page, QStringLiteral("Item"), 360, 360 - tabTop);
    QLabel* costHeading = AutoLabel(page, QStringLiteral("Cost"), 0, 360 - tabTop);
    // The heading's right edge is placed where the amounts end: the frame's left of 180 twips plus
    // the amount column's right of 7815, giving 7995 twips.
    costHeading->move(TwipsToPixelsX(180 + kStructureAmountRight) - costHeading->width(), costHeading->y());

    struct FrameSpec {
        QGroupBox** frame;
        double top;
        double height;
    };
    const FrameSpec frames[kCostSummaryGroupCount] = {
        {&frameBasic, 600, 1995}, {&frameAdditional, 2640, 1215}, {&frameSpecialty, 3900, 1755}};
    // The frames keep their nominal places and sizes; a frame grows when its caption and
    // rows need more room with the current font, and the frames below it move down.
    int minTop = 0;
    for (int group = 0; group < kCostSummaryGroupCount; ++group) {
        auto* frame = new QGroupBox(CostGroupTitle(group), page);
        PlaceTwips(frame, 180, frames[group].top - tabTop, kFrameWidth, frames[group].height);
        // minTop is the previous frame's bottom plus 45 twips, and a frame whose nominal top is
        // higher is pushed down to it. The first frame is never moved, since minTop starts at 0.
        frame->move(frame->x(), std::max(frame->y(), minTop));
        *frames[group].frame = frame;
        const int rowsTop = GroupBoxRowsTop(frame);
        const int pitch = RowPitch(frame);
        int lowest = rowsTop;
        for (int row = CostGroupFirstRow(group); row <= CostGroupLastRow(group); ++row) {
            // Rows are counted from the group's first row, so each frame starts at its own
            // rowsTop; with a pitch of 16 pixels, the group's third row sits 32 pixels below
            // rowsTop.
            const int top = rowsTop + pitch * (row - CostGroupFirstRow(group));
            QLabel* desc = AutoLabel(frame, CostRowInitialDesc(row), 240, 0);
            desc->move(desc->x(), top);
            QLabel* amount = RightAlignedLabel(frame, CostAmountText(0), kStructureAmountRight, 0);
            // The amount keeps its placed width but gets at least the height its text needs with
            // the current font.
            amount->setGeometry(amount->x(), top, amount->width(),
                                std::max(amount->height(), amount->sizeHint().height()));
            lblCostDesc[static_cast<size_t>(row)] = desc;
            lblStructureCost[static_cast<size_t>(row)] = amount;
            lowest = std::max({lowest, desc->geometry().bottom() + 1, amount->geometry().bottom() + 1});
        }
        // A frame never shrinks below its nominal height; it only grows to clear its lowest label.
        frame->resize(frame->width(), std::max(frame->height(), GroupBoxHeightFor(frame, lowest)));
        minTop = frame->geometry().bottom() + 1 + TwipsToPixelsY(45);
    }
}

void frmSummary::BuildWeaponsTab(QWidget* page, double tabTop) {
    AutoLabel(page, QStringLiteral("Item"), 120, 360 - tabTop);
    AutoLabel(page, QStringLiteral("Battle Value"), 5160, 360 - tabTop);
    AutoLabel(page, QStringLiteral("Cost"), 7440, 360 - tabTop);
    // Row 0 of each column is a template: FillWeapons reuses it for the first weapon and copies
    // its place for each further one.
    lblWeaponDesc.append(AutoLabel(page, QStringLiteral("*"), 240, 660 - tabTop));
    lblWeaponBV.append(AutoLabel(page, QStringLiteral("*"), 5400, 660 - tabTop));
    lblWeaponCost.append(RightAlignedLabel(page, CostAmountText(0), kWeaponCostRight, 660 - tabTop));
}

void frmSummary::BuildSummaryTab(QWidget* page, double tabTop) {
    auto* costFrame = new QGroupBox(QStringLiteral("Cost Summary"), page);
    PlaceTwips(costFrame, 120, 360 - tabTop, 8055, 1155);
    const int rowsTop = GroupBoxRowsTop(costFrame);
    const int pitch = RowPitch(costFrame);
    const auto placeRow = [&](const QString& text, double left, int row) {
        QLabel* label = AutoLabel(costFrame, text, left, 0);
        label->move(label->x(), rowsTop + pitch * row);
        return label;
    };
    placeRow(QStringLiteral("Total structural and weapons cost:"), 240, 0);
    // Values start at a fixed left of 3600 twips, each on the same row top as its description.
    lblSubtotal = placeRow(CostAmountText(0), kSummaryValueLeft, 0);
    lblOmniCostDesc = placeRow(QStringLiteral("Omni-mech conversion cost:"), 240, 1);
    lblOmniCost = placeRow(CostAmountText(0), kSummaryValueLeft, 1);
    QLabel* totalDesc = placeRow(QStringLiteral("Total Cost"), 240, 2);
    lblFinalCost = placeRow(CostAmountText(0), kSummaryValueLeft, 2);
    // The frame height is checked against the last description only, which shares its row top with
    // the value beside it.
    costFrame->resize(costFrame->width(),
                      std::max(costFrame->height(), GroupBoxHeightFor(costFrame, totalDesc->geometry().bottom() + 1)));

    // The breakdown frame keeps its bottom edge; when the cost frame above had to grow,
    // it starts lower and its scrolling viewport is shorter.
    auto* bvFrame = new QGroupBox(QStringLiteral("Battle Value Calcs"), page);
    PlaceTwips(bvFrame, 120, 1560 - tabTop, 8055, 4095);
    const int bvBottom = bvFrame->geometry().bottom();
    // bvBottom keeps the nominal bottom. The top moves to 45 twips below the cost frame when that
    // is lower than the nominal top.
    const int bvTop = std::max(bvFrame->y(), costFrame->geometry().bottom() + 1 + TwipsToPixelsY(45));
    bvFrame->setGeometry(bvFrame->x(), bvTop, bvFrame->width(), bvBottom - bvTop + 1);
    const int viewTop = GroupBoxRowsTop(bvFrame);
    // The viewport runs from the first row position down to 60 twips above the bottom border, and
    // the scroll bar gets the same top and height.
    const int viewHeight = bvFrame->height() - viewTop - bvFrame->contentsMargins().bottom() - TwipsToPixelsY(60);
    picBVDataFrame = new QWidget(bvFrame);  // a plain child widget clips its children
    // PlaceTwips sets only the left and the width here; the top and the height come from the
    // frame's layout on the next line.
    PlaceTwips(picBVDataFrame, 120, 0, 7575, 0);
    picBVDataFrame->setGeometry(picBVDataFrame->x(), viewTop, picBVDataFrame->width(), viewHeight);
    picBVData = new QWidget(picBVDataFrame);
    PlaceTwips(picBVData, 0, 0, 7575, 2055);
    // This pair is row 0 of the breakdown: AddBVRow copies its font, alignment and geometry for
    // each later row.
    lblBVDataDesc.append(AutoLabel(picBVData, kBVTemplateText, 240, 120));
    lblBVDataVal.append(AutoLabel(picBVData, kBVTemplateText, 7155, 120));
    lblBVDataVal.first()->setAlignment(Qt::AlignRight | Qt::AlignTop);
    scrlBVData = new QScrollBar(Qt::Vertical, bvFrame);
    PlaceTwips(scrlBVData, 7680, 0, 255, 0);
    scrlBVData->setGeometry(scrlBVData->x(), viewTop, scrlBVData->width(), viewHeight);
    // Only completed moves of the bar move the sheet.
    scrlBVData->setTracking(false);
    // Shown only when the breakdown is taller than the viewport.
    scrlBVData->setVisible(false);
    // The wheel over any row and the keys in the viewport scroll the rows too.
    picBVDataFrame->setFocusPolicy(Qt::StrongFocus);
    picBVDataFrame->installEventFilter(this);
    picBVData->installEventFilter(this);
    // Events of the viewport, the sheet and each row label reach eventFilter; AddBVRow installs
    // the filter on every later row as well.
    for (QLabel* label : {lblBVDataDesc.first(), lblBVDataVal.first()}) label->installEventFilter(this);
}

// The design is kept by pointer for printing, so it has to outlive the window. summary_ is built
// first, and every label below reads from it.
void frmSummary::GenerateSummary(const Mech& design) {
    design_ = &design;
    summary_ = BuildCostSummary(design);

    SetAutoText(lblSummarySelTonnage, summary_.TonnageText);
    for (int row = 0; row < kCostSummaryRowCount; ++row) {
        const CostSummaryRow& r = summary_.Rows[static_cast<size_t>(row)];
        SetAutoText(lblCostDesc[static_cast<size_t>(row)], r.Desc);
        lblStructureCost[static_cast<size_t>(row)]->setText(r.AmountText());
        // A row with Enabled false stays visible but greyed, description and amount alike.
        lblCostDesc[static_cast<size_t>(row)]->setEnabled(r.Enabled);
        lblStructureCost[static_cast<size_t>(row)]->setEnabled(r.Enabled);
    }
    frameBasic->setTitle(summary_.GroupCaption(kCostGroupBasic));
    frameAdditional->setTitle(summary_.GroupCaption(kCostGroupAdditional));
    frameSpecialty->setTitle(summary_.GroupCaption(kCostGroupSpecialty));

    FillWeapons();
    SetAutoText(lblSummaryCost, summary_.TotalCostText);
    SetAutoText(lblSummaryBV, summary_.BVText);
    FillTotals();

    // When Battle Value is off, the rows are still built without data, so the Battle Value
    // printout has rows to read. The sheet keeps only its template labels and the scroll bar stays
    // hidden.
    if (gBVEnabled) {
        bvRows_ = BuildBVBreakdown(design.BVData().get(), true);
        FillBVBreakdown();
    } else {
        bvRows_ = BuildBVBreakdown(nullptr, false);
    }
}

void frmSummary::FillWeapons() {
    const std::vector<CostSummaryWeaponRow>& rows = summary_.WeaponRows;
    // With no weapons, the template row is hidden and the tab shows only its headings.
    if (rows.empty()) {
        lblWeaponDesc.first()->hide();
        lblWeaponBV.first()->hide();
        lblWeaponCost.first()->hide();
        return;
    }
    QWidget* page = lblWeaponDesc.first()->parentWidget();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CostSummaryWeaponRow& row = rows[i];
        QLabel *desc, *bv, *cost;
        if (i == 0) {
            desc = lblWeaponDesc.first();
            bv = lblWeaponBV.first();
            cost = lblWeaponCost.first();
        } else {
            // A new row below the last one: 60 twips apart, the total 120.
            const QLabel* above = lblWeaponDesc.last();
            // Each row's top is taken from the previous description label's bottom, so a taller
            // label pushes every row below it down.
            const int top = above->y() + above->height() + TwipsToPixelsY(row.Bold ? 120 : 60);
            desc = new QLabel(page);
            desc->move(lblWeaponDesc.first()->x(), top);
            bv = new QLabel(page);
            bv->move(lblWeaponBV.first()->x(), top);
            cost = new QLabel(page);
            // New cost labels copy the template's alignment, left and size, so their amounts end
            // on the same right edge; their width is not fitted to the text.
            cost->setAlignment(lblWeaponCost.first()->alignment());
            cost->setGeometry(lblWeaponCost.first()->x(), top, lblWeaponCost.first()->width(),
                              lblWeaponCost.first()->height());
            lblWeaponDesc.append(desc);
            lblWeaponBV.append(bv);
            lblWeaponCost.append(cost);
        }
        // The font is set before SetAutoText, so adjustSize measures the text in the row's final
        // weight.
        for (QLabel* label : {desc, bv, cost}) {
            QFont font = label->font();
            font.setBold(row.Bold);
            label->setFont(font);
            label->show();
        }
        SetAutoText(desc, row.Desc);
        SetAutoText(bv, row.BVText);
        cost->setText(row.AmountText());
    }
}

void frmSummary::FillTotals() {
    SetAutoText(lblSubtotal, summary_.SubtotalText());
    lblOmniCostDesc->setVisible(summary_.ShowConversion);
    lblOmniCost->setVisible(summary_.ShowConversion);
    if (summary_.ShowConversion) {
        SetAutoText(lblOmniCostDesc, summary_.ConversionDesc);
        SetAutoText(lblOmniCost, summary_.ConversionCostText());
        // Any other description gets its amount placed 120 twips right of the description's end,
        // instead of in the fixed column at 3600 twips.
        if (summary_.ConversionDesc != QLatin1String("Omni-mech conversion cost:"))
            lblOmniCost->move(lblOmniCostDesc->x() + lblOmniCostDesc->width() + TwipsToPixelsX(120),
                              lblOmniCost->y());
    }
    SetAutoText(lblFinalCost, summary_.FinalCostText());
}

bool frmSummary::eventFilter(QObject* watched, QEvent* event) {
    // Children of the sheet, the row labels, count as part of the view. While the bar is hidden,
    // every event goes on to the default handling.
    const bool inView = watched == picBVDataFrame || watched == picBVData || watched->parent() == picBVData;
    if (!inView || scrlBVData->isHidden()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel:
            // A wheel turn over the rows moves the bar.
            QApplication::sendEvent(scrlBVData, event);
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
            switch (key->key()) {
                case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
                case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
                case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
                case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
                case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
                case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
                default: break;
            }
            // Keys other than the six listed break out to the base filter; the listed ones become
            // the bar's step, page or end actions.
            if (action == QAbstractSlider::SliderNoAction) break;
            scrlBVData->triggerAction(action);
            return true;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSummary::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SSTab1->setCurrentIndex(0);
}

// Each activation of the window shows the "Structural" tab.
void frmSummary::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) SSTab1->setCurrentIndex(0);
}

// Does nothing before GenerateSummary has stored a design, or when no printer surface is chosen;
// the printer is chosen before the print-type dialog opens.
void frmSummary::PButPrint_Click() {
    if (!design_) return;
    const std::shared_ptr<DrawingSurface> surface = ChoosePrinterSurface();
    if (!surface) return;

    frmPrintSummary chooser(this, *printChoice_);
    // After exec the selection is written back to the shared choice even when the dialog was
    // cancelled, so the next dialog starts from it.
    chooser.exec();
    *printChoice_ = chooser.Chosen();
    // Coming back from the print-type dialog activates this window again.
    SSTab1->setCurrentIndex(0);
    if (chooser.Cancel) return;

    if (chooser.PrintSummarySelected())
        PrintSummary(*surface, *design_, summary_);
    else
        PrintBVCalcs(*surface, *design_, bvRows_);
}

void ShowSummaryWindow(QWidget* owner, const Mech& design, SummaryPrintout& printChoice) {
    frmSummary window(owner);
    window.KeepPrintChoiceIn(printChoice);
    {
        // The busy cursor covers only the generation; the guard ends before exec, so the modal
        // window runs with the normal cursor.
        ScopedBusyCursor busy;
        try {
            // Each failure is reported under "GenerateSummary" and the function returns, so the
            // half-filled window is destroyed unseen. A SubscriptError keeps its number, an
            // overflow gets kErrOverflow, and anything else gets 0.
            window.GenerateSummary(design);
        } catch (const SubscriptError& e) {
            ReportError(QStringLiteral("GenerateSummary"), true, true,
                        ErrorInfo{e.number(), QString::fromLocal8Bit(e.what())});
            return;
        } catch (const std::overflow_error& e) {
            ReportError(QStringLiteral("GenerateSummary"), true, true,
                        ErrorInfo{kErrOverflow, QString::fromLocal8Bit(e.what())});
            return;
        } catch (const std::exception& e) {
            ReportError(QStringLiteral("GenerateSummary"), true, true,
                        ErrorInfo{0, QString::fromLocal8Bit(e.what())});
            return;
        }
    }
    window.exec();
}

void InstallSummaryWindow() {
    // The choice is created once and captured by the opener, so it lives as long as the
    // registration and is shared by every later window.
    auto printChoice = std::make_shared<SummaryPrintout>(SummaryPrintout::Summary);
    WindowOpeners::Set(SubsystemWindow::Summary, [printChoice](DesignHost& owner) {
        ShowSummaryWindow(owner.HostWidget(), owner.CurrentDesign(), *printChoice);
    });
}
