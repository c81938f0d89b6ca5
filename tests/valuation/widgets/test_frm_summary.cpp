// The cost and Battle Value breakdown window: the texts of each tab for a designed 50-ton
// mech, the layout and scrolling of the Battle Value rows, and the print sequence.

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/widgets/Twips.h"
#include "common/widgets/WindowFrames.h"
#include "print/PrinterChoice.h"
#include "print/QtGtestPrinters.h"
#include "print/RecordingSurface.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "valuation/ValuationFixture.h"
#include "valuation/widgets/frmPrintSummary.h"
#include "valuation/widgets/frmSummary.h"
#include "valuation/MechValuation.h"

namespace {

// Tests the cost and Battle Value breakdown window that GenerateSummary fills from a valued
// design, reading its tab labels, their geometry and the scroll bar that moves the breakdown sheet
// inside its viewport. Each test builds a mech with SetUpDesign or SetUpExample and values it
// before GenerateSummary, so the window shows the figures that valuation left on the mech. The ui
// member supplies the scripted services whose recorded messages and busy depth the failure test
// inspects. Print tests swap in a recording surface through the printer chooser, and they answer
// the modal print-type dialog from a zero-delay timer that OnPrintTypeDialog sets before the Print
// click.
class SummaryWindowTest : public ValuationFixture {
protected:
    ScriptedServicesFixture ui;
};

// The reference 50-ton design with two medium lasers, a ton of LRM ammunition and a
// hatchet in the left arm, valued as the central refresh values it.
void SetUpExample(Mech& mech) {
    // Everything is mounted before Value runs, so the final figures cover both lasers, the
    // ammunition and the left-arm hatchet.
    SetUpDesign(mech);
    mech.SetMechName("Quillo");
    mech.SetMechModel("QLO-1");
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kMediumLaser, LocLeftArm);
    Mount(mech, kLRM10Ammo, LocLeftTorso);
    mech.SetPhysicalType(PhysicalHatchet);
    mech.SetLAPhysical(true);
    Value(mech);
}

// One weapons-tab row. The defaulted equality lets whole vectors of rows be compared, and the bold
// flag marks the total row.
struct Row3 {
    QString desc, bv, cost;
    bool bold;
    bool operator==(const Row3&) const = default;
};
// gtest finds this printer by argument-dependent lookup, so failing row comparisons print readable
// rows instead of raw bytes.
void PrintTo(const Row3& r, std::ostream* os) {
    *os << r.desc.toStdString() << " | " << r.bv.toStdString() << " | " << r.cost.toStdString()
        << (r.bold ? " bold" : "");
}

TEST_F(SummaryWindowTest, TabsShowTheRowsOfTheDesign) {
    Mech mech;
    SetUpExample(mech);
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();

    EXPECT_EQ(w.windowTitle(), "Summary");
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.SSTab1->tabText(0), "Structural");
    EXPECT_EQ(w.SSTab1->tabText(1), "Weapons");
    EXPECT_EQ(w.SSTab1->tabText(2), "Battle Value and Cost Summary");
    EXPECT_EQ(w.lblSummarySelTonnage->text(), "50 tons");
    EXPECT_EQ(w.lblSummaryBV->text(), QString::number(mech.BattleValue()));
    EXPECT_EQ(w.lblSummaryCost->text(), "3,714,500");  // (2,346,333 + 130,000) x 1.5, to even

    // "Structural": description, amount and whether the row is greyed.
    struct Expected {
        const char* desc;
        const char* cost;
        bool enabled;
    };
    // Rows whose item is absent from the design are greyed in both description and amount, and
    // they show 0 C-Bills.
    const Expected rows[kCostSummaryRowCount] = {
        {"Life Support (0 tons)", "50,000 C-Bills", true},
        {"Sensors: Standard (0 tons)", "100,000 C-Bills", true},
        {"Cockpit: Standard (3 tons)", "200,000 C-Bills", true},
        {"Gyro: Standard (3 tons)", "900,000 C-Bills", true},
        {"Engine: Standard (12.5 tons)", "833,333 C-Bills", true},
        {"Arm and leg actuators (0 tons)", "58,000 C-Bills", true},
        {"Musculature: Standard Myomer (0 tons)", "100,000 C-Bills", true},
        {"CASE: ", "0 C-Bills", false},
        {"Heat Sinks: 10 Standard (0 tons)", "0 C-Bills", true},
        {"Armor: Standard - 136 points (8.5 tons)", "85,000 C-Bills", true},
        {"Internal Structure: Standard (5 tons)", "20,000 C-Bills", true},
        {"MASC - not installed", "0 C-Bills", false},
        {"Jump Jets - none mounted", "0 C-Bills", false},
        {"Supercharger - not installed", "0 C-Bills", false},
        {"Null Sig System - not installed", "0 C-Bills", false},
        {"Turrets - none mounted", "0 C-Bills", false},
        {"Component Armor - none used", "0 C-Bills", false},
    };
    for (int i = 0; i < kCostSummaryRowCount; ++i) {
        EXPECT_EQ(w.lblCostDesc[i]->text(), QString(rows[i].desc)) << i;
        EXPECT_EQ(w.lblStructureCost[i]->text(), QString(rows[i].cost)) << i;
        EXPECT_EQ(w.lblCostDesc[i]->isEnabled(), rows[i].enabled) << i;
        EXPECT_EQ(w.lblStructureCost[i]->isEnabled(), rows[i].enabled) << i;
    }
    // Each frame total is the sum of its rows. Rows 0 to 6 give 2,241,333. CASE through internal
    // structure give 0 + 0 + 85,000 + 20,000 = 105,000. With no specialty item the two add to
    // 2,346,333, the subtotal of the weaponless design below.
    EXPECT_EQ(w.frameBasic->title(), "Basic Items - 2,241,333 C-Bills");
    EXPECT_EQ(w.frameAdditional->title(), "Additional Items - 105,000 C-Bills");
    EXPECT_EQ(w.frameSpecialty->title(), "Specialty Items - 0 C-Bills");
    // Rows stand one below the other in their frame.
    for (int i = 1; i <= 6; ++i) EXPECT_GT(w.lblCostDesc[i]->y(), w.lblCostDesc[i - 1]->y());

    // "Weapons".
    std::vector<Row3> weapons;
    // The weapons tab is read row by row, including the total row, together with the bold state of
    // each cost label.
    for (qsizetype i = 0; i < w.lblWeaponDesc.size(); ++i)
        weapons.push_back({w.lblWeaponDesc[i]->text(), w.lblWeaponBV[i]->text(), w.lblWeaponCost[i]->text(),
                           w.lblWeaponCost[i]->font().bold()});
    // The two lasers share one grouped row. The total row sums the others: 92 + 11 + 15 = 118 BV,
    // and 80,000 + 30,000 + 20,000 = 130,000 C-Bills.
    const std::vector<Row3> expectedWeapons = {
        {"(2) Medium Laser (2 tons)", "92", "80,000 C-Bills", false},
        {"(1) LRM 10 Ammo (1 tons)", "11", "30,000 C-Bills", false},
        {"Hatchet - Left Arm (4 tons)", "15", "20,000 C-Bills", false},
        {"Total weapon cost:", "118", "130,000 C-Bills", true},
    };
    EXPECT_EQ(weapons, expectedWeapons);
    // Each row starts below the bottom edge of the one above it, and its cost label sits on the
    // same line as its description.
    for (qsizetype i = 1; i < w.lblWeaponDesc.size(); ++i) {
        EXPECT_GT(w.lblWeaponDesc[i]->y(), w.lblWeaponDesc[i - 1]->y() + w.lblWeaponDesc[i - 1]->height())
            << i;
        EXPECT_EQ(w.lblWeaponCost[i]->y(), w.lblWeaponDesc[i]->y()) << i;
    }
    // The total stands further below its row than the rows stand below each other.
    const int rowGap = w.lblWeaponDesc[1]->y() - w.lblWeaponDesc[0]->y() - w.lblWeaponDesc[0]->height();
    const int totalGap = w.lblWeaponDesc[3]->y() - w.lblWeaponDesc[2]->y() - w.lblWeaponDesc[2]->height();
    EXPECT_GT(totalGap, rowGap);

    // "Battle Value and Cost Summary".
    EXPECT_EQ(w.lblSubtotal->text(), "2,476,333 C-Bills");
    // The subtotal 2,476,333 is 2,346,333 structural plus 130,000 for weapons. A design with no
    // omni or LAM conversion hides both conversion labels.
    EXPECT_TRUE(w.lblOmniCostDesc->isHidden());
    EXPECT_TRUE(w.lblOmniCost->isHidden());
    EXPECT_EQ(w.lblFinalCost->text(), "3,714,500 C-Bills");

    // The breakdown rows: the store's lines between the two headings and two spacers.
    const BVDataStore& store = *mech.BVData();
    const qsizetype d = store.DefensiveItemCount();
    const qsizetype o = store.OffensiveItemCount();
    // Index 0 is the defensive heading and 1 to d are the defensive lines. d + 1 and d + 2 are
    // hidden spacers, d + 3 is the offensive heading, and the offensive lines follow it. That
    // makes d + o + 4 labels; for example, one line of each gives 6.
    ASSERT_EQ(w.lblBVDataDesc.size(), d + o + 4);
    ASSERT_EQ(w.lblBVDataVal.size(), d + o + 4);
    EXPECT_EQ(w.lblBVDataDesc[0]->text(), "Defensive BattleValue");
    EXPECT_TRUE(w.lblBVDataDesc[0]->font().bold());
    // Headings start at the left edge with their value label hidden. Item lines are indented 240
    // twips and are not bold.
    EXPECT_EQ(w.lblBVDataDesc[0]->x(), 0);
    EXPECT_TRUE(w.lblBVDataVal[0]->isHidden());
    for (qint16 i = 0; i < d; ++i) {
        EXPECT_EQ(w.lblBVDataDesc[1 + i]->text(), store.GetDefensiveDesc(i));
        EXPECT_EQ(w.lblBVDataVal[1 + i]->text(), store.GetDefensiveValue(i));
        EXPECT_FALSE(w.lblBVDataDesc[1 + i]->font().bold());
        EXPECT_EQ(w.lblBVDataDesc[1 + i]->x(), TwipsToPixelsX(240));
    }
    EXPECT_TRUE(w.lblBVDataDesc[d + 1]->isHidden());
    EXPECT_TRUE(w.lblBVDataDesc[d + 2]->isHidden());
    EXPECT_EQ(w.lblBVDataDesc[d + 3]->text(), "Offensive BattleValue");
    EXPECT_TRUE(w.lblBVDataDesc[d + 3]->font().bold());
    for (qint16 i = 0; i < o; ++i) {
        EXPECT_EQ(w.lblBVDataDesc[d + 4 + i]->text(), store.GetOffensiveDesc(i));
        EXPECT_EQ(w.lblBVDataVal[d + 4 + i]->text(), store.GetOffensiveValue(i));
    }
    // The final value label carries the design's Battle Value.
    EXPECT_EQ(w.lblBVDataVal.last()->text(), QString::number(mech.BattleValue()));
}

// Both conversion types add 586,583, which matches a quarter of the weaponless 2,346,333 subtotal,
// rounded down. The final cost is then (2,346,333 + 586,583) x 1.5 = 4,399,374.
TEST_F(SummaryWindowTest, ConversionLineOfAnOmniMechAndALandAirMech) {
    for (const qint16 mod : {ModOmniMech, ModLandAirMech}) {
        Mech mech;
        SetUpDesign(mech);
        mech.SetMechMod(mod);
        Value(mech);
        frmSummary w;
        w.GenerateSummary(mech);
        EXPECT_FALSE(w.lblOmniCostDesc->isHidden());
        EXPECT_EQ(w.lblOmniCostDesc->text(),
                  mod == ModOmniMech ? "Omni-mech conversion cost:" : "LAM Conversion Equipment:");
        EXPECT_EQ(w.lblOmniCost->text(), "586,583 C-Bills");
        EXPECT_EQ(w.lblFinalCost->text(), "4,399,374 C-Bills");
        EXPECT_EQ(w.lblSummaryCost->text(), "4,399,374");
        // Only the LAM case checks that the amount starts 120 twips to the right of its label's
        // right edge.
        if (mod == ModLandAirMech) {
            EXPECT_EQ(w.lblOmniCost->x(),
                      w.lblOmniCostDesc->x() + w.lblOmniCostDesc->width() + TwipsToPixelsX(120));
        }
    }
}

// With no weapons, one placeholder row per column is kept but hidden, and the subtotal is the
// structural cost alone.
TEST_F(SummaryWindowTest, AWeaponlessDesignShowsAnEmptyWeaponsTab) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    frmSummary w;
    w.GenerateSummary(mech);
    ASSERT_EQ(w.lblWeaponDesc.size(), 1);
    EXPECT_TRUE(w.lblWeaponDesc[0]->isHidden());
    EXPECT_TRUE(w.lblWeaponBV[0]->isHidden());
    EXPECT_TRUE(w.lblWeaponCost[0]->isHidden());
    EXPECT_EQ(w.lblSubtotal->text(), "2,346,333 C-Bills");
}

// The rows of the sheet never overlap: each starts below the one above it.
void ExpectRowsStacked(const frmSummary& w) {
    for (qsizetype n = 1; n < w.lblBVDataDesc.size(); ++n) {
        const QLabel* above = w.lblBVDataDesc[n - 1];
        EXPECT_GE(w.lblBVDataDesc[n]->y(), above->y() + above->height()) << n;
        // Headings and spacers hide their value label, so only the shown values are held to their
        // row's line.
        if (!w.lblBVDataVal[n]->isHidden()) {
            EXPECT_EQ(w.lblBVDataVal[n]->y(), w.lblBVDataDesc[n]->y()) << n;
        }
    }
}

// A copy of the valued store gets two extra lines appended last, the first long enough to wrap, so
// the sheet grows past its viewport. Copying leaves the mech's original store untouched until
// SetBVData swaps the copy in.
TEST_F(SummaryWindowTest, ATallBreakdownScrollsToItsLastRow) {
    Mech mech;
    SetUpExample(mech);
    // A long line among them wraps and pushes the rows below it down.
    auto store = std::make_shared<BVDataStore>(*mech.BVData());
    const QString longText =
        QString("A description long enough to need several lines in the breakdown. ").repeated(4);
    store->AddItem(longText, "1.25", false);
    store->AddItem("After the long line", "2", false);
    mech.SetBVData(store);
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();

    ExpectRowsStacked(w);
    const QLabel* wrapped = w.lblBVDataDesc[w.lblBVDataDesc.size() - 2];
    EXPECT_EQ(wrapped->text(), longText);
    // A height above two font lines shows that the text wrapped rather than being cut off, and its
    // right edge still stays left of its value label.
    EXPECT_GT(wrapped->height(), 2 * wrapped->fontMetrics().height());
    EXPECT_LE(wrapped->x() + wrapped->width(), w.lblBVDataVal[w.lblBVDataVal.size() - 2]->x());

    // overflow is how much taller the sheet is than its viewport, in pixels. The bar's maximum is
    // that distance in twips, with a single step of a fiftieth of it and a page step of a tenth;
    // for example, a maximum of 1,000 gives steps of 20 and 100.
    const int overflow = w.picBVData->height() - w.picBVDataFrame->height();
    ASSERT_GT(overflow, 0);
    ASSERT_FALSE(w.scrlBVData->isHidden());
    const int maximum = w.scrlBVData->maximum();
    EXPECT_EQ(maximum, qRound(PixelsToTwipsY(overflow)));
    EXPECT_EQ(w.scrlBVData->minimum(), 0);
    EXPECT_EQ(w.scrlBVData->singleStep(), maximum / 50);
    EXPECT_EQ(w.scrlBVData->pageStep(), maximum / 10);
    EXPECT_EQ(w.picBVData->y(), 0);

    // At the maximum the sheet's bottom edge is at the viewport's bottom, and the last row
    // is in view just above it.
    w.scrlBVData->setValue(maximum);
    // At the maximum the sheet is moved up by the whole overflow, so its bottom edge meets the
    // viewport's bottom edge.
    EXPECT_EQ(w.picBVData->y(), -overflow);
    EXPECT_EQ(w.picBVData->y() + w.picBVData->height(), w.picBVDataFrame->height());
    const QLabel* last = w.lblBVDataDesc.last();
    const int lastBottom = w.picBVData->y() + last->y() + last->height();
    EXPECT_LE(lastBottom, w.picBVDataFrame->height());
    // The last row's bottom must lie at most 240 twips, plus one pixel for rounding, above the
    // viewport's bottom edge.
    EXPECT_GE(lastBottom, w.picBVDataFrame->height() - TwipsToPixelsY(240) - 1);

    // The bar's value is in twips, so half the maximum moves the sheet by that many twips
    // converted to pixels.
    w.scrlBVData->setValue(maximum / 2);
    EXPECT_EQ(w.picBVData->y(), -TwipsToPixelsY(maximum / 2));
}

// Twenty extra lines make the sheet tall enough to need the scroll bar.
TEST_F(SummaryWindowTest, TheWheelAndTheKeysScrollATallBreakdown) {
    Mech mech;
    SetUpExample(mech);
    auto store = std::make_shared<BVDataStore>(*mech.BVData());
    for (int i = 0; i < 20; ++i) store->AddItem(QString("Extra row %1").arg(i), "1", false);
    mech.SetBVData(store);
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();
    ASSERT_FALSE(w.scrlBVData->isHidden());
    const int maximum = w.scrlBVData->maximum();

    // One notch down over a row moves the rows up; one notch up brings them back.
    QLabel* row = w.lblBVDataDesc[2];
    // An angle delta of 120 is one wheel notch, and a negative delta scrolls down. The event goes
    // to a row label rather than to the bar, so the row must pass it on for the sheet to move.
    auto wheel = [&](int delta) {
        const QPointF at(2, 2);
        QWheelEvent event(at, row->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(row, &event);
    };
    wheel(-120);
    EXPECT_GT(w.scrlBVData->value(), 0);
    EXPECT_EQ(w.picBVData->y(), -TwipsToPixelsY(w.scrlBVData->value()));
    wheel(120);
    EXPECT_EQ(w.scrlBVData->value(), 0);

    // The keys in the viewport: a line, a page, the ends.
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w.picBVDataFrame, &event);
    };
    // The viewport accepts tab focus, so the keyboard can reach it and these keys can act.
    EXPECT_NE(w.picBVDataFrame->focusPolicy() & Qt::TabFocus, 0);
    // Down and Up move one single step and PageDown one page step; End and Home go to the ends,
    // and End leaves the sheet's bottom at the viewport's bottom.
    press(Qt::Key_Down);
    EXPECT_EQ(w.scrlBVData->value(), w.scrlBVData->singleStep());
    press(Qt::Key_PageDown);
    EXPECT_EQ(w.scrlBVData->value(), w.scrlBVData->singleStep() + w.scrlBVData->pageStep());
    press(Qt::Key_End);
    EXPECT_EQ(w.scrlBVData->value(), maximum);
    EXPECT_EQ(w.picBVData->y() + w.picBVData->height(), w.picBVDataFrame->height());
    press(Qt::Key_Up);
    EXPECT_EQ(w.scrlBVData->value(), maximum - w.scrlBVData->singleStep());
    press(Qt::Key_Home);
    EXPECT_EQ(w.scrlBVData->value(), 0);
    EXPECT_EQ(w.picBVData->y(), 0);
}

// The print-type dialog is held to the same fixed frame as the window.
TEST_F(SummaryWindowTest, FixedDialogFrameWithoutMinimiseOrMaximise) {
    Mech mech;
    SetUpExample(mech);
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();
    EXPECT_TRUE(HasFixedDialogFrame(&w));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    frmPrintSummary printType;
    EXPECT_TRUE(HasFixedDialogFrame(&printType));
}

// A store of two lines gives 2 + 4 = 6 labels, which is short enough to fit, so the bar stays
// hidden and the sheet stays at the top.
TEST_F(SummaryWindowTest, ABreakdownThatFitsHidesTheScrollBar) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    auto store = std::make_shared<BVDataStore>();
    store->AddItem("Armor", 272, true);
    store->AddItem("Weapons", 92, false);
    mech.SetBVData(store);
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();
    ASSERT_EQ(w.lblBVDataDesc.size(), 6);
    ExpectRowsStacked(w);
    EXPECT_LT(w.picBVData->height(), w.picBVDataFrame->height());
    EXPECT_TRUE(w.scrlBVData->isHidden());
    EXPECT_EQ(w.picBVData->y(), 0);
}

// Refresh and CalcTotalCost without Value leave no breakdown store. Each section then shows one -1
// placeholder line with an empty value, again 1 + 1 + 4 = 6 labels.
TEST_F(SummaryWindowTest, NoCalculationShowsThePlaceholderRows) {
    Mech mech;
    SetUpDesign(mech);
    Refresh(mech);
    CalcTotalCost(mech);  // no Battle Value calculation: no breakdown store
    frmSummary w;
    w.GenerateSummary(mech);
    ASSERT_EQ(w.lblBVDataDesc.size(), 6);
    EXPECT_EQ(w.lblBVDataDesc[1]->text(), "-1");
    EXPECT_EQ(w.lblBVDataVal[1]->text(), "");
    EXPECT_EQ(w.lblBVDataDesc[5]->text(), "-1");
}

// With gBVEnabled cleared, the window leaves its single template row visible with its asterisk
// text and keeps the bar hidden.
TEST_F(SummaryWindowTest, WithoutBattleValueTablesTheTemplateStays) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    gBVEnabled = false;
    frmSummary w;
    w.GenerateSummary(mech);
    w.show();
    ASSERT_EQ(w.lblBVDataDesc.size(), 1);
    EXPECT_EQ(w.lblBVDataDesc[0]->text(), "*");
    EXPECT_EQ(w.lblBVDataVal[0]->text(), "*");
    EXPECT_FALSE(w.lblBVDataDesc[0]->isHidden());
    EXPECT_FALSE(w.lblBVDataVal[0]->isHidden());
    EXPECT_TRUE(w.scrlBVData->isHidden());
}

// ---- The print sequence ------------------------------------------------------------------

// Runs the action on the print-type dialog as soon as it is shown.
void OnPrintTypeDialog(std::function<void(frmPrintSummary&)> action, bool* shown = nullptr) {
    QTimer::singleShot(0, [action, shown] {
        auto* dialog = qobject_cast<frmPrintSummary*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (shown) *shown = true;
        action(*dialog);
    });
}

// Members are built in declaration order, so surface and the counter exist before the chooser
// whose lambda uses them. The lambda returns whatever surface holds when it is called, so
// replacing or resetting surface between clicks changes what the next printer dialog hands out.
// Each call counts one printer dialog.
class SummaryPrintTest : public SummaryWindowTest {
protected:
    void SetUp() override {
        SummaryWindowTest::SetUp();
        SetUpExample(mech);
        window.GenerateSummary(mech);
        window.show();
    }

    // The surface handed out by the next printer dialog (none: the dialog is cancelled).
    std::shared_ptr<RecordingSurface> surface = std::make_shared<RecordingSurface>();
    int printerDialogs = 0;
    ScopedPrinterSurfaceChooser chooser{[this](const QString&) -> std::shared_ptr<DrawingSurface> {
        ++printerDialogs;
        return surface;
    }};
    Mech mech;
    frmSummary window;
};

TEST_F(SummaryPrintTest, CancellingThePrinterDialogPrintsNothingAndAsksNothingElse) {
    // A null surface acts as a cancelled printer dialog. One printer dialog with asked still false
    // shows that the printer is asked before the print type, and that cancelling it ends the
    // sequence. processEvents runs the pending timer now, while no modal dialog is open.
    surface.reset();
    bool asked = false;
    OnPrintTypeDialog([](frmPrintSummary& d) { d.PButCancel->click(); }, &asked);
    window.PButPrint->click();
    QApplication::processEvents();
    EXPECT_EQ(printerDialogs, 1);
    EXPECT_FALSE(asked);
}

// The choice is kept where the window is told to keep it, so a later breakdown window
// offers it again; a window told nothing starts from "Print Summary".
TEST_F(SummaryPrintTest, ThePrintTypeChoiceOutlivesTheWindowWhereItIsKept) {
    SummaryPrintout kept = SummaryPrintout::Summary;
    window.KeepPrintChoiceIn(kept);
    OnPrintTypeDialog([](frmPrintSummary& d) {
        d.RButPrint[1]->setChecked(true);
        d.PButCancel->click();
    });
    window.PButPrint->click();
    EXPECT_EQ(kept, SummaryPrintout::BVCalculations);

    struct Case {
        const char* name;
        bool keptChoice;
        int offered;
    };
    // A window told to keep its choice in kept opens the dialog on option 1. A window left with
    // its own choice opens on option 0, the summary.
    for (const Case& c : {Case{"a window given the kept choice", true, 1},
                          Case{"a window of its own", false, 0}}) {
        frmSummary next;
        if (c.keptChoice) next.KeepPrintChoiceIn(kept);
        next.GenerateSummary(mech);
        next.show();
        int offered = -1;
        OnPrintTypeDialog([&offered](frmPrintSummary& d) {
            offered = d.RButPrint[1]->isChecked() ? 1 : 0;
            d.PButCancel->click();
        });
        next.PButPrint->click();
        EXPECT_EQ(offered, c.offered) << c.name;
    }
    // Every dialog was cancelled, so the recording surface received no lines.
    EXPECT_TRUE(surface->Lines().isEmpty());
}

TEST_F(SummaryPrintTest, EachChoiceOfThePrintTypeDialog) {
    // "Print Summary" is offered first.
    bool asked = false;
    OnPrintTypeDialog(
        [](frmPrintSummary& d) {
            EXPECT_EQ(d.windowTitle(), "Select Type");
            EXPECT_TRUE(d.RButPrint[0]->isChecked());
            d.PButPrint->click();
        },
        &asked);
    // Starting from the third tab shows that printing the summary switches the window back to the
    // first tab.
    window.SSTab1->setCurrentIndex(2);
    window.PButPrint->click();
    ASSERT_TRUE(asked);
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);  // back on "Structural"
    ASSERT_FALSE(surface->Lines().isEmpty());
    EXPECT_TRUE(surface->Lines().first().contains("Cost breakdown for QLO-1 Quillo - Level 2 Inner Sphere"));
    // A finished printout ends with the surface's enddoc line.
    EXPECT_EQ(surface->Lines().last(), "enddoc");

    // The Battle Value calculations.
    surface = std::make_shared<RecordingSurface>();
    OnPrintTypeDialog([](frmPrintSummary& d) {
        d.RButPrint[1]->setChecked(true);
        d.PButPrint->click();
    });
    window.PButPrint->click();
    ASSERT_FALSE(surface->Lines().isEmpty());
    EXPECT_TRUE(surface->Lines().first().contains("Battle Value calculations for QLO-1 Quillo"));
    EXPECT_TRUE(surface->Text().contains("\"     Offensive BattleValue\""));

    // The last choice is offered again; Cancel prints nothing.
    surface = std::make_shared<RecordingSurface>();
    OnPrintTypeDialog([](frmPrintSummary& d) {
        EXPECT_TRUE(d.RButPrint[1]->isChecked());
        d.PButCancel->click();
    });
    window.PButPrint->click();
    EXPECT_TRUE(surface->Lines().isEmpty());

    // Closing the dialog by its frame is Cancel too.
    OnPrintTypeDialog([](frmPrintSummary& d) { d.close(); });
    window.PButPrint->click();
    EXPECT_TRUE(surface->Lines().isEmpty());
    // Four Print clicks asked the printer four times, even when the print-type dialog was then
    // cancelled or closed.
    EXPECT_EQ(printerDialogs, 4);

    // Leave the summary option selected for the other tests of this run.
    OnPrintTypeDialog([](frmPrintSummary& d) {
        d.RButPrint[0]->setChecked(true);
        d.PButCancel->click();
    });
    window.PButPrint->click();
}

// Cancel is preset to false, so both the close box and reject, the Escape path, must set it. The
// timer has the dialog as its context and runs inside exec.
TEST(PrintTypeDialog, CloseBoxAndEscapeCountAsCancel) {
    for (const bool escape : {false, true}) {
        frmPrintSummary dialog;
        dialog.Cancel = false;
        QTimer::singleShot(0, &dialog, [&dialog, escape] {
            if (escape)
                dialog.reject();
            else
                dialog.close();
        });
        dialog.exec();
        EXPECT_TRUE(dialog.Cancel) << escape;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(SummaryWindowTest, DoneClosesTheWindow) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    frmSummary w;
    w.GenerateSummary(mech);
    QTimer::singleShot(0, &w, [&w] { w.PButDone->click(); });
    w.exec();
    EXPECT_FALSE(w.isVisible());
}

// A weapon with database index 5000 is appended so that GenerateSummary fails. The test expects
// exactly one reported message naming GenerateSummary, no modal window, and a busy depth back at
// 0. The timer closes any modal window that does appear, so the test still ends if it fails.
TEST_F(SummaryWindowTest, AFailureWhileBuildingIsReportedAndNoWindowShown) {
    Mech mech;
    SetUpDesign(mech);
    Value(mech);
    MountedWeapon bad;
    bad.WeaponDbIndex = 5000;
    mech.Fields().Weapons.push_back(bad);
    bool windowShown = false;
    QTimer::singleShot(0, [&windowShown] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            windowShown = true;
            w->close();
        }
    });
    SummaryPrintout printChoice = SummaryPrintout::Summary;
    ShowSummaryWindow(nullptr, mech, printChoice);
    QApplication::processEvents();
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(ui.services.messages().first().text.contains("Function: GenerateSummary"));
    EXPECT_EQ(ui.services.busyDepth, 0);
}

namespace {

// Every child of a group box lies below the caption and top border line and above the
// bottom border line, so no text is crossed by a border or cut off.
void ExpectChildrenInsideBorders(const QGroupBox* frame) {
    for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(frame->title().toStdString() + " / " + child->metaObject()->className());
        EXPECT_GE(child->y(), frame->contentsRect().top());
        // bottom() is the child's last pixel row, which must stay above the frame's last row minus
        // its bottom margin, where the border is drawn.
        EXPECT_LT(child->geometry().bottom(), frame->height() - 1 - frame->contentsMargins().bottom());
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            // A label shorter than its size hint would clip its text.
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        }
    }
}

}  // namespace

// Each tab's direct group boxes are checked against their own borders. Each pair of frames is
// checked once for overlap, and each frame's bottom, mapped into window coordinates, is checked
// against the tab control's bottom.
TEST_F(SummaryWindowTest, NoRowOverlapsAFrameBorder) {
    Mech mech;
    SetUpExample(mech);
    frmSummary w;
    w.GenerateSummary(mech);
    for (int tab = 0; tab < w.SSTab1->count(); ++tab) {
        QWidget* page = w.SSTab1->widget(tab);
        const QList<QGroupBox*> frames = page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
        for (const QGroupBox* frame : frames) ExpectChildrenInsideBorders(frame);
        // The frames of a tab stand apart and end above the bottom of the tab control.
        for (int i = 0; i < frames.size(); ++i) {
            const QRect outer = frames[i]->geometry();
            EXPECT_LE(frames[i]->mapTo(&w, QPoint(0, outer.height())).y(), w.SSTab1->geometry().bottom());
            for (int j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(outer.intersects(frames[j]->geometry()))
                    << frames[i]->title().toStdString() << " / " << frames[j]->title().toStdString();
        }
    }
    // No label of any tab cuts its text off.
    for (const QLabel* label : w.SSTab1->findChildren<QLabel*>()) {
        // Wrapped labels are held to the height their width needs; unwrapped labels must be at
        // least their full size hint.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            continue;
        }
        const QSize need = label->sizeHint();
        EXPECT_GE(label->width(), need.width()) << label->text().toStdString();
        EXPECT_GE(label->height(), need.height()) << label->text().toStdString();
    }
    // The tab control ends above the Done button, and the button ends inside the window.
    EXPECT_LT(w.SSTab1->geometry().bottom(), w.PButDone->y());
    EXPECT_LE(w.PButDone->geometry().bottom(), w.height());
}

}  // namespace
