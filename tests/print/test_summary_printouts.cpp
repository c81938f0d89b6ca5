// The two printouts of the breakdown window on the recording surface: every line with its
// position, the heading forms, wrapping, page breaks and printer failures.

#include "print/QtGtestPrinters.h"
#include "print/RecordingSurface.h"
#include "print/SummaryPrintouts.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "valuation/BVBreakdownModel.h"
#include "valuation/CostSummaryModel.h"
#include "valuation/ValuationFixture.h"

namespace {

// Shared fixture for both printouts: ValuationFixture supplies SetUpDesign, Mount and Value, and
// ui records every dialog and message the printing code raises, so a test can check that nothing
// was shown or that exactly one error was.
class SummaryPrintoutTest : public ValuationFixture {
protected:
    ScriptedServicesFixture ui;
};

// The reference design as an OmniMech with two medium lasers.
void SetUpQuillo(Mech& mech) {
    // The printed costs below include the two lasers, so Value must run after both are mounted.
    // ModOmniMech is what brings in the Omni-mech conversion line that the plain design lacks.
    SetUpDesign(mech);
    mech.SetMechName("Quillo");
    mech.SetMechModel("QLO-1");
    mech.SetMechMod(ModOmniMech);
    Mount(mech, kMediumLaser, LocRightArm);
    Mount(mech, kMediumLaser, LocLeftArm);
    Value(mech);
}

TEST_F(SummaryPrintoutTest, CostBreakdownLinesAndPositions) {
    Mech mech;
    SetUpQuillo(mech);
    // Worked positions: "50,000 C-Bills" has 14 characters, 10520 - 1400 = 9120; "0 C-Bills" has
    // 9, 10520 - 900 = 9620. Rows sit 240 twips apart.
    RecordingSurface s;  // 11520 wide: a value of n characters starts at 10520 - 100 n
    // PrintSummary returns true only when every drawing operation succeeded; the failure test at
    // the end shows the false case.
    ASSERT_TRUE(PrintSummary(s, mech, BuildCostSummary(mech)));
    // Each value row is recorded value first, then its description at x 0 on the same y. Headings
    // use five leading blanks, items ten. The totals check out: the twelve item values add up to
    // 2,426,333; the conversion is a quarter of that, rounded down to 606,583; and (2,426,333 +
    // 606,583) * 1.5 = 4,549,374.
    EXPECT_EQ(s.Lines(), QStringList({
                             R"x(text 0,0 10 bold "Cost breakdown for QLO-1 Quillo - Level 2 Inner Sphere")x",
                             R"x(text 0,240 10 bold "     Basic Items")x",
                             R"x(text 9120,480 10 "50,000 C-Bills")x",
                             R"x(text 0,480 10 "          Life Support (0 tons)")x",
                             R"x(text 9020,720 10 "100,000 C-Bills")x",
                             R"x(text 0,720 10 "          Sensors: Standard (0 tons)")x",
                             R"x(text 9020,960 10 "200,000 C-Bills")x",
                             R"x(text 0,960 10 "          Cockpit: Standard (3 tons)")x",
                             R"x(text 9020,1200 10 "900,000 C-Bills")x",
                             R"x(text 0,1200 10 "          Gyro: Standard (3 tons)")x",
                             R"x(text 9020,1440 10 "833,333 C-Bills")x",
                             R"x(text 0,1440 10 "          Engine: Standard (12.5 tons)")x",
                             R"x(text 9120,1680 10 "58,000 C-Bills")x",
                             R"x(text 0,1680 10 "          Arm and leg actuators (0 tons)")x",
                             R"x(text 9020,1920 10 "100,000 C-Bills")x",
                             R"x(text 0,1920 10 "          Musculature: Standard Myomer (0 tons)")x",
                             R"x(text 0,2160 10 bold "     Additional Items")x",
                             R"x(text 9620,2400 10 "0 C-Bills")x",
                             R"x(text 0,2400 10 "          CASE: ")x",
                             R"x(text 9620,2640 10 "0 C-Bills")x",
                             R"x(text 0,2640 10 "          Heat Sinks: 10 Standard (0 tons)")x",
                             R"x(text 9120,2880 10 "85,000 C-Bills")x",
                             R"x(text 0,2880 10 "          Armor: Standard - 136 points (8.5 tons)")x",
                             R"x(text 9120,3120 10 "20,000 C-Bills")x",
                             R"x(text 0,3120 10 "          Internal Structure: Standard (5 tons)")x",
                             R"x(text 0,3360 10 bold "     Specialty Items")x",
                             R"x(text 9620,3600 10 "0 C-Bills")x",
                             R"x(text 0,3600 10 "          MASC - not installed")x",
                             R"x(text 9620,3840 10 "0 C-Bills")x",
                             R"x(text 0,3840 10 "          Jump Jets - none mounted")x",
                             R"x(text 9620,4080 10 "0 C-Bills")x",
                             R"x(text 0,4080 10 "          Supercharger - not installed")x",
                             R"x(text 9620,4320 10 "0 C-Bills")x",
                             R"x(text 0,4320 10 "          Null Sig System - not installed")x",
                             R"x(text 9620,4560 10 "0 C-Bills")x",
                             R"x(text 0,4560 10 "          Turrets - none mounted")x",
                             R"x(text 9620,4800 10 "0 C-Bills")x",
                             R"x(text 0,4800 10 "          Component Armor - none used")x",
                             R"x(text 0,5040 10 bold "     Weapons and Equipment")x",
                             R"x(text 9120,5280 10 "80,000 C-Bills")x",
                             R"x(text 0,5280 10 "          (2) Medium Laser (2 tons)")x",
                             // bold: 110 twips a character
                             R"x(text 8980,5520 10 bold "80,000 C-Bills")x",
                             R"x(text 0,5520 10 bold "          Total weapon cost:")x",
                             // an empty line at 5760
                             R"x(text 0,6000 10 "Total Structural and Weapons Cost: 2,426,333 C-Bills")x",
                             R"x(text 0,6240 10 "Omni-mech conversion cost: 606,583 C-Bills")x",
                             R"x(text 0,6480 10 "Construction Multiplier: 1.5")x",
                             R"x(text 0,6720 10 bold "Total Cost: 4,549,374 C-Bills")x",
                             "enddoc",
                         }));
    // Printing on a given surface asks nothing of the user, so no dialog is recorded.
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(SummaryPrintoutTest, CostBreakdownContinuesOnANewPage) {
    Mech mech;
    SetUpQuillo(mech);
    // A height of 2400 holds ten rows of 240 twips, so the 50-row breakdown runs onto three pages.
    RecordingSurface s(11520, 2400);  // ten lines a page
    ASSERT_TRUE(PrintSummary(s, mech, BuildCostSummary(mech)));
    const QStringList& lines = s.Lines();
    // Guards the mid(15, 5) below, which reads indices 15 to 19.
    ASSERT_GT(lines.size(), 24);
    // The "Additional Items" heading is the last line of page 1; its first row opens
    // page 2 with the description beside its value.
    EXPECT_EQ(lines.mid(15, 5), QStringList({
                                    R"x(text 0,1920 10 "          Musculature: Standard Myomer (0 tons)")x",
                                    R"x(text 0,2160 10 bold "     Additional Items")x",
                                    "newpage 2",
                                    R"x(text 9620,0 10 "0 C-Bills")x",
                                    R"x(text 0,0 10 "          CASE: ")x",
                                }));
    // Each page break is recorded exactly once and carries the number of the page it opens; page 2
    // starts again at y 0.
    EXPECT_EQ(lines.count("newpage 2"), 1);
    EXPECT_EQ(lines.count("newpage 3"), 1);
    EXPECT_EQ(lines.last(), "enddoc");
}

// A design with no Omni mod and no mounted weapons. When the name equals the model, the heading
// shows it once.
TEST_F(SummaryPrintoutTest, PlainDesignHasNoWeaponsSectionAndNoConversionLine) {
    Mech mech;
    SetUpDesign(mech, 35, 6);
    mech.SetMechName("Scout");
    mech.SetMechModel("Scout");
    Value(mech);
    RecordingSurface s;
    ASSERT_TRUE(PrintSummary(s, mech, BuildCostSummary(mech)));
    const QString text = s.Text();
    EXPECT_TRUE(s.Lines().first().endsWith(R"x("Cost breakdown for Scout - Level 2 Inner Sphere")x"));
    EXPECT_FALSE(text.contains("Weapons and Equipment"));
    EXPECT_FALSE(text.contains("conversion"));
    EXPECT_FALSE(text.contains("LAM Conversion"));
    // A 35-ton design gets 1.35, matching the table in the multiplier test below.
    EXPECT_TRUE(text.contains(R"x("Construction Multiplier: 1.35")x"));
    // The last recorded line is enddoc, so the one before it must be the bold Total Cost line.
    EXPECT_TRUE(s.Lines().at(s.Lines().size() - 2).contains("bold \"Total Cost: "));
}

// The heading needs only name, model, level and tech base, so the mechs here are never valued.
TEST_F(SummaryPrintoutTest, HeadingNamesModelAndNameOnceEach) {
    struct Case {
        const char* name;
        const char* model;
        qint16 level;
        qint16 techBase;
        const char* heading;
    };
    // The model is dropped only when it equals the name exactly: "quillo" and "Quillo" differ in
    // case, so both are printed.
    const Case cases[] = {
        {"Quillo", "QLO-1", 2, TechInnerSphere, "QLO-1 Quillo - Level 2 Inner Sphere"},
        {"Quillo", "Quillo", 1, TechClan, "Quillo - Level 1 Clan"},
        {"Quillo", "quillo", 3, TechMixedISChassis, "quillo Quillo - Level 3 Mixed (IS Chassis)"},
    };
    for (const Case& c : cases) {
        Mech mech;
        mech.SetMechName(c.name);
        mech.SetMechModel(c.model);
        mech.SetTechLevel(c.level);
        mech.SetTechBase(c.techBase);
        EXPECT_EQ(SummaryPrintHeading(mech), QString(c.heading));
    }
}

// The printed multiplier goes from 1.35 to 1.5 to 2 as tonnage goes from 35 to 50 to 100, with no
// trailing zeros. The second SetUpDesign argument is held the same for all three cases.
TEST_F(SummaryPrintoutTest, ConstructionMultiplierIsTheShortestDecimal) {
    for (const auto& [tons, text] : {std::pair{35, "1.35"}, std::pair{50, "1.5"}, std::pair{100, "2"}}) {
        Mech mech;
        SetUpDesign(mech, static_cast<qint16>(tons), 3);
        Value(mech);
        RecordingSurface s;
        ASSERT_TRUE(PrintSummary(s, mech, BuildCostSummary(mech)));
        EXPECT_TRUE(s.Text().contains(QStringLiteral("\"Construction Multiplier: %1\"").arg(text))) << tons;
    }
}

// A breakdown made by hand, printed on a page 6000 twips wide and ten lines high: a value
// row's description may be 3500 twips wide (35 characters), a description-only row the
// same (6000 - 2500).
BVDataStore HandMadeBreakdown() {
    // Going by the expected output, rows added with true print under the Defensive heading and
    // rows added with false under the Offensive one.
    BVDataStore store;
    store.AddItem("Add armor: 136 * 2", "272", true);
    store.AddItem("Multiply the base value by the movement factor of the design", "12.5", true);
    // A row with a value and no description prints the value alone.
    store.AddItem("", "----------", true);
    // A single 47-character word, wider than any line, which shows that an overlong word is never
    // cut.
    store.AddItem("Supercalifragilisticexpialidociousnessesandmore", "", true);
    store.AddItem("Final Battle Value:", "706", false);
    store.AddItem("Note without a value", "", false);
    return store;
}

// On this 6000-wide page values end at 5000: "272" has 3 characters and starts at 4700,
// "----------" has 10 and starts at 4000. "Multiply the base value by the move" is the first 35
// characters; its last blank follows "the", so the first line takes 31 characters and the rest
// goes on the next row.
TEST_F(SummaryPrintoutTest, BattleValueCalculationsWrapAndBreakPages) {
    Mech mech;
    mech.SetMechName("Quillo");
    mech.SetMechModel("QLO-1");
    mech.SetTechLevel(2);
    const BVDataStore store = HandMadeBreakdown();
    RecordingSurface s(6000, 2400);
    // BuildBVBreakdown turns the store into heading and item rows. The spacer rows before the
    // Offensive heading come from it, not from the store.
    ASSERT_TRUE(PrintBVCalcs(s, mech, BuildBVBreakdown(&store, true)));
    EXPECT_EQ(s.Lines(),
              QStringList({
                  R"x(text 0,0 10 bold "Battle Value calculations for QLO-1 Quillo - Level 2 Inner Sphere")x",
                  R"x(text 0,240 10 bold "     Defensive BattleValue")x",
                  R"x(text 4700,480 10 "272")x",
                  R"x(text 0,480 10 "          Add armor: 136 * 2")x",
                  // wrapped after the last blank of the first 35 characters; the
                  // continuation has no leading blank
                  R"x(text 4600,720 10 "12.5")x",
                  R"x(text 0,720 10 "          Multiply the base value by the ")x",
                  R"x(text 0,960 10 "          movement factor of the design")x",
                  // a value alone
                  R"x(text 4000,1200 10 "----------")x",
                  // a word wider than the line is not cut
                  R"x(text 0,1440 10 "          Supercalifragilisticexpialidociousnessesandmore")x",
                  // two empty spacer rows at 1680 and 1920
                  R"x(text 0,2160 10 bold "     Offensive BattleValue")x",
                  // the value no longer fits: it opens page 2 and its description
                  // stays beside it
                  "newpage 2",
                  R"x(text 4700,0 10 "706")x",
                  R"x(text 0,0 10 "          Final Battle Value:")x",
                  R"x(text 0,240 10 "          Note without a value")x",
                  "enddoc",
              }));
}

// "Offensive BattleValue of the design" is exactly 35 characters, 3500 twips with bold off.
// Reaching the maximum counts as too wide, so the break falls at the blank before "design", and
// the double blank in the remainder is kept.
TEST_F(SummaryPrintoutTest, LongHeadingWrapsInBoldWithoutTrimming) {
    Mech mech;
    mech.SetMechName("X");
    mech.SetMechModel("X");
    const std::vector<BVBreakdownRow> rows = {
        {BVBreakdownRow::Heading, "Offensive BattleValue of the design  with two blanks", QString()}};
    // A height of 14400 gives 60 rows, so no page break can get in the way of the wrapping being
    // checked.
    RecordingSurface s(6000, 14400);
    ASSERT_TRUE(PrintBVCalcs(s, mech, rows));
    // The width test is made with bold off (35 characters); the rest keeps its blank.
    EXPECT_EQ(s.Lines(), QStringList({
                             R"x(text 0,0 10 bold "Battle Value calculations for X - Level 0 Inner Sphere")x",
                             R"x(text 0,240 10 bold "     Offensive BattleValue of the ")x",
                             R"x(text 0,480 10 bold "     design  with two blanks")x",
                             "enddoc",
                         }));
}

// Here the description width, 2000 - 2500, is negative. The wrapper returns the whole text for
// widths too small to hold one character, so nothing is split and the print still completes.
TEST_F(SummaryPrintoutTest, APageNarrowerThanItsMarginsPrintsEachDescriptionWhole) {
    Mech mech;
    mech.SetMechName("X");
    mech.SetMechModel("X");
    const BVDataStore store = HandMadeBreakdown();
    RecordingSurface s(2000, 14400);  // no room left of any value
    ASSERT_TRUE(PrintBVCalcs(s, mech, BuildBVBreakdown(&store, true)));
    EXPECT_TRUE(s.Lines().contains(
        R"x(text 0,720 10 "          Multiply the base value by the movement factor of the design")x"));
    EXPECT_EQ(s.Lines().last(), "enddoc");
}

// With no store and false as the second argument, the breakdown holds no rows, so only the title
// is printed.
TEST_F(SummaryPrintoutTest, WithoutBattleValueTablesOnlyTheHeadingIsPrinted) {
    Mech mech;
    mech.SetMechName("X");
    mech.SetMechModel("X");
    RecordingSurface s;
    ASSERT_TRUE(PrintBVCalcs(s, mech, BuildBVBreakdown(nullptr, false)));
    EXPECT_EQ(s.Lines(), QStringList({
                             R"x(text 0,0 10 bold "Battle Value calculations for X - Level 0 Inner Sphere")x",
                             "enddoc",
                         }));
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);  // the document has ended; the empty line was printed before
}

// Each case fails one numbered drawing operation on the surface. Case 5 fails early in the cost
// printout, 48 fails near its end, and 3 fails in the Battle Value printout, which prints the
// Quillo's own BV data.
TEST_F(SummaryPrintoutTest, PrinterFailureIsReportedAndTheJobKilled) {
    struct Case {
        const char* procedure;
        int failAt;  // drawing operation that fails
    };
    for (const Case& c : {Case{"PrintSummary", 5}, Case{"PrintSummary", 48}, Case{"PrintBVCalcs", 3}}) {
        // Clears the recorded messages so each case is checked for exactly one report.
        ui.services.clear();
        Mech mech;
        SetUpQuillo(mech);
        RecordingSurface s;
        s.FailAtOperation(c.failAt, "Out of paper");
        const bool ok = QString(c.procedure) == "PrintSummary"
                            ? PrintSummary(s, mech, BuildCostSummary(mech))
                            : PrintBVCalcs(s, mech, BuildBVBreakdown(mech.BVData().get(), true));
        EXPECT_FALSE(ok);
        // The failing operation is recorded as killdoc in place of its own line, so the count of
        // recorded lines equals failAt.
        EXPECT_EQ(s.Lines().size(), c.failAt)
            << c.procedure << c.failAt;  // the operations before it, then killdoc
        EXPECT_EQ(s.Lines().last(), "killdoc");
        EXPECT_FALSE(s.Text().contains("enddoc"));
        ASSERT_EQ(ui.services.messages().size(), 1);
        const MessageRequest m = ui.services.messages().first();
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        // The report names the printing procedure that failed and carries the surface's own error
        // text.
        EXPECT_TRUE(m.text.contains(QStringLiteral("Function: %1").arg(c.procedure))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("Out of paper"));
    }
}

}  // namespace
