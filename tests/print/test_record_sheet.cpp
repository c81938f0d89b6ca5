// The record sheet on the recording surface: whole sheets against checked dumps, then the
// sections one at a time (critical hit table and its brackets, weapons table, heat scale,
// range chart), the quick sheet and a printer that fails mid-sheet.

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "RecordSheetFixture.h"
#include "common/Log.h"
#include "design/MechCritLocation.h"
#include "rules/BVData.h"
#include "support/Golden.h"

namespace {

// Joins the recorded lines with newlines and adds one closing newline, so the split in
// ExpectSameText ends in an empty last piece on both sides.
QByteArray Dump(const QStringList& lines) { return lines.join('\n').toUtf8() + '\n'; }

// Reads a hand-checked sheet from the source tree's print/golden folder; if the file is missing it
// records a failure and returns empty, so the comparison then fails as well.
QByteArray SheetGolden(const QString& name) {
    QFile file(QStringLiteral(QX_TESTS_SOURCE_DIR "/print/golden/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden file " << name.toStdString();
        return {};
    }
    return file.readAll();
}

// Both pilots with skills, and adjustBV set, so sheets print the pilot block and an adjusted
// value.
PrintJobSettings Pilots() {
    PrintJobSettings p;
    p.pilotName = QStringLiteral("Kell Arden");
    p.pilotGunnery = QStringLiteral("4");
    p.pilotPiloting = QStringLiteral("5");
    p.consoleName = QStringLiteral("Mira Voss");
    p.consoleGunnery = QStringLiteral("3");
    p.consolePiloting = QStringLiteral("4");
    p.adjustBV = true;
    return p;
}

// One sheet case: the dump's file, a builder, the graphic or text sheet and whether pilots are
// filled in.
struct SheetCase {
    const char* file;
    std::function<void(DesignEditor&)> build;
    bool standardSheet;
    bool pilots;
};

// The names are taken by instance index, so they must keep the order and the count (five) of the
// values listed below.
std::string SheetCaseName(const ::testing::TestParamInfo<SheetCase>& info) {
    static const char* const names[] = {"Biped", "Quad", "ArmlessOmni", "Level3", "DamagedText"};
    return names[info.index];
}

// Compares line by line and names the first line that differs.
void ExpectSameText(const QByteArray& actual, const QByteArray& expected) {
    // Splits both sides into lines, reports only the first line that differs, and returns.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMin(a.size(), e.size()); ++i)
        if (a[i] != e[i]) {
            ADD_FAILURE() << "line " << i + 1 << ":\n  actual:   " << a[i].toStdString()
                          << "\n  expected: " << e[i].toStdString();
            return;
        }
    // When every shared line agrees, the line counts catch a missing or extra tail.
    EXPECT_EQ(a.size(), e.size());
}

// The sub-column grid of a Letter page less margins (W = 11520: column 1280, Col(6) 7680).
constexpr qint32 kSubCol[3] = {0, 2560, 5120};

class RecordSheetTest : public RecordSheetFixture {};
class RecordSheetGolden : public RecordSheetFixture, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(RecordSheetGolden, DumpMatchesTheCheckedFile) {
    BVTables t = BVTables::current();
    // Fills all 64 skill entries as an 8 x 8 grid, gunnery i / 8 and piloting i % 8, each with
    // multiplier 1.25, so the sheets do not depend on whatever table was current.
    for (int i = 0; i < 64; ++i) t.skills[size_t(i)] = PilotSkillEntry{qint16(i / 8), qint16(i % 8), 1.25};
    t.makeCurrent();
    DesignEditor ws;
    GetParam().build(ws);
    PrintJobSettings job = GetParam().pilots ? Pilots() : PrintJobSettings{};
    job.standardSheet = GetParam().standardSheet;
    const QStringList lines = Sheet(ws, job);
    EXPECT_TRUE(ui_.services.shown.isEmpty());
    // A whole sheet must fit on one page: no newpage operation anywhere.
    EXPECT_TRUE(Matching(lines, "newpage").isEmpty());
    EXPECT_EQ(lines.last(), "enddoc");
    const QByteArray dump = Dump(lines);
    WriteGoldenIfAsked(dump, QString::fromLatin1(GetParam().file));
    ExpectSameText(dump, SheetGolden(QString::fromLatin1(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RecordSheetGolden,
    ::testing::Values(SheetCase{"sheet-biped.txt", &ExportFixture::BuildBiped, true, false},
                      SheetCase{"sheet-quad.txt", &RecordSheetFixture::BuildTitledQuad, true, false},
                      SheetCase{"sheet-armless-omni.txt", &ExportFixture::BuildArmlessOmni, true, false},
                      SheetCase{"sheet-level3.txt", &RecordSheetFixture::BuildLevel3Biped, true, true},
                      SheetCase{"sheet-damaged-text.txt", &RecordSheetFixture::BuildDamagedBiped, false,
                                false}),
    SheetCaseName);

TEST_F(RecordSheetTest, TheRightHandColumnShowsDesignPilotsAndAdjustedValue) {
    BVTables t = BVTables::current();
    // Multiplier 1.0 everywhere, then 2.0 only at entry 4 x 8 + 5 = 37, the pilot's gunnery 4 and
    // piloting 5 from Pilots().
    for (int i = 0; i < 64; ++i) t.skills[size_t(i)] = PilotSkillEntry{qint16(i / 8), qint16(i % 8), 1.0};
    t.skills[4 * 8 + 5].Multiplier = 2.0;  // (4, 5)
    t.makeCurrent();
    DesignEditor ws;
    BuildLevel3Biped(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.UnroundedBV = 30000.25;  // doubled it passes the 16-bit range
    const QStringList texts = Texts(Sheet(ws, Pilots()));
    EXPECT_TRUE(texts.contains("8 bold \"WDN-3X Warden\""));
    EXPECT_TRUE(texts.contains("7 \"Mech Type: Biped\""));
    EXPECT_TRUE(texts.contains("7 \"   Walking: 5 [10]\""));
    EXPECT_TRUE(texts.contains("7 \"   Sprinting: 10\""));
    EXPECT_TRUE(texts.contains("7 \"Max heat dissipation: 24\""));
    EXPECT_TRUE(texts.contains("7 \"     OO\""));
    EXPECT_TRUE(texts.contains("7 \"Pilot Name: Kell Arden\""));
    EXPECT_TRUE(texts.contains("7 \"Console Pilot: Mira Voss\""));
    // 30000.25 x 2 = 60000.5, which is printed rounded as 60001.
    EXPECT_TRUE(texts.contains("6 \"Adjusted BV: 60001\""));  // RoundNearest(60000.5)
    EXPECT_EQ(Matching(texts, "(Dead)").size(), 2);

    // Hardened armor: one piloting worse, " (+1)" after the skills, running one less.
    f.ArmorType = 6;
    PrintJobSettings none = Pilots();
    // With gunnery "None" the Adjusted BV line is left off.
    none.pilotGunnery = QStringLiteral("None");
    const QStringList hardened = Texts(Sheet(ws, none));
    // One skills line prints with empty values and one with the console's 3 and 4; both carry the
    // (+1).
    EXPECT_TRUE(hardened.contains("7 \"Gunnery:           Piloting:  (+1)\""));
    EXPECT_TRUE(hardened.contains("7 \"Gunnery: 3          Piloting: 4 (+1)\""));
    EXPECT_TRUE(hardened.contains("7 \"   Running: 7\""));
    EXPECT_TRUE(Matching(hardened, "Adjusted BV").isEmpty());
    EXPECT_TRUE(hardened.contains("6 \"Hardend Armor: +1 All pilot rolls\""));
}

TEST_F(RecordSheetTest, ALongPilotNameIsCutAtItsFrame) {
    // The pilot frames run from 8080 to 11170 (the page less five 7-point blanks); the
    // name line starts at 8430 and may take 2670 twips to a blank short of the frame: 38
    // characters of 70 twips.
    DesignEditor ws;
    BuildLevel3Biped(ws);
    PrintJobSettings p = Pilots();
    p.pilotName = QStringLiteral("Maximilian Alexander Hohenstaufen-Kerensky von Wolkenstein");
    p.consoleName = QStringLiteral("Mira Voss");
    RecordingSurface quick;
    // The quick sheet is drawn on its own surface, so its lines can be checked alongside the full
    // sheet's.
    ASSERT_TRUE(RecordSheetPrinter(ws.CurrentMech(), quick).PrintPreviewMech(p));
    for (const QStringList& lines : {Sheet(ws, p), quick.Lines()}) {
        const QStringList names = Matching(lines, "Pilot Name:");
        ASSERT_EQ(names.size(), 1);
        EXPECT_TRUE(names.first().startsWith("text 8430,")) << names.first().toStdString();
        // 12 label characters, 23 of the name and 3 dots make 38; 38 x 70 = 2660 fits in the 2670
        // twips.
        EXPECT_TRUE(names.first().endsWith(" 7 \"Pilot Name: Maximilian Alexander Ho...\""))
            << names.first().toStdString();
        EXPECT_EQ(Matching(lines, "\"Console Pilot: Mira Voss\"").size(), 1);  // a name that fits stays
    }
}

TEST_F(RecordSheetTest, NameLineAndTypeLine) {
    DesignEditor ws;
    BuildBiped(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Bolt & \"Fury\" <A>");
    f.MechModel = QStringLiteral("bolt & \"FURY\" <a>");  // the name apart from case
    // The name is printed as is, ampersand, quotes and angle brackets included, and the model,
    // equal to it apart from case, is not added.
    EXPECT_TRUE(Texts(Sheet(ws, {})).contains("8 bold \"Bolt & \"Fury\" <A>\""));
    f.MechModel.clear();
    f.IsOmniMech = true;
    f.CurrentConfig = QStringLiteral("B");
    const QStringList texts = Texts(Sheet(ws, {}));
    // With no model and an OmniMech, the title gets " - " and the current configuration, and the
    // type line gets "(Omni-Mech)".
    EXPECT_TRUE(texts.contains("8 bold \"Bolt & \"Fury\" <A> - B\""));
    EXPECT_TRUE(texts.contains("7 \"Mech Type: Biped (Omni-Mech)\""));
}

TEST_F(RecordSheetTest, CritTableHeadersCarryTitleCaseMarkAndRolls) {
    DesignEditor ws;
    BuildTitledQuad(ws);
    RefreshGrids(ws);
    RecordingSurface s;
    s.SetFontSize(8);
    // Seeded with -5 so the test sees that Crits writes both.
    qint32 top = -5, bottom = -5;
    // With this setting each location's title carries its roll numbers in parentheses.
    gSettings.PrintLocRolls = true;
    // Passes 700 as the battle value; with the next two arguments 0 and false no Adjusted BV line
    // is printed.
    SheetSections::Crits(ws.CurrentMech(), kSubCol, top, bottom, 700, 0, false, s);
    const QStringList texts = Texts(s.Lines());
    EXPECT_TRUE(texts.contains("7 bold \"Front Left Leg (4,5:10,11:10)\""));
    EXPECT_TRUE(texts.contains("7 bold \"Head (12)\""));
    EXPECT_TRUE(texts.contains("7 bold \"Rear Right Leg (11:5:3,6)\""));
    EXPECT_TRUE(texts.contains("7 italic \"   5. EndoSteel\""));
    EXPECT_TRUE(texts.contains("7 italic \"   1. Roll Again\""));
    EXPECT_TRUE(texts.contains("6 \"Battle Value: 700\""));
    EXPECT_TRUE(texts.contains("6 \"Cost: 2,500,000\""));
    EXPECT_TRUE(Matching(texts, "Adjusted BV").isEmpty());
    // The table's top stays above its bottom, and its bottom stays within the page height of
    // 14400.
    EXPECT_LT(top, bottom);
    EXPECT_LE(bottom, 14400);
    // The section leaves the font as it found it: 8 points, no bold, italic or strikethrough.
    EXPECT_EQ(s.FontSize(), 8);
    EXPECT_FALSE(s.FontBold() || s.FontItalic() || s.FontStrikethru());
}

TEST_F(RecordSheetTest, CaseMarksNeedAmmunitionAndFollowTheTechBase) {
    struct Case {
        qint16 techBase;
        qint16 caseType;
        bool ammo;
        qint16 level;
    };
    const Case cases[] = {
        {1, 0, true, 1},                                      // Clan torso with ammunition and no CASE item
        {4, 2, true, 2},                                      // mixed (Clan chassis) with CASE II
        {1, 1, true, 1},  {0, 0, true, 0},                    // Inner Sphere without CASE
        {0, 1, true, 1},  {0, 2, true, 2}, {0, 1, false, 0},  // CASE and no ammunition
        {1, 0, false, 0},
    };
    for (const Case& c : cases) {
        DesignEditor ws;
        LayDefaultLayout(ws);
        MechFields& f = ws.CurrentMech().Fields();
        f.TechBase = c.techBase;
        f.CASE[1] = c.caseType;
        // Ammunition in location 1 only when the case asks for it.
        if (c.ammo) Mount(ws, kAC10Ammo, 1, {{1, 0, 1}}, {.shots = 10});
        // Ammunition in location 2 must not change location 1's level.
        Mount(ws, kAC10Ammo, 2, {{4, 0, 1}}, {.shots = 10});  // another location's ammunition
        // Without ammunition in location 1 the level is 0 whatever the CASE field says; with it,
        // an Inner Sphere design gives the CASE field as it stands, and a Clan design gives 1 even
        // with no CASE item.
        EXPECT_EQ(SheetSections::CaseLevel(ws.CurrentMech(), 1), c.level)
            << c.techBase << "/" << c.caseType << "/" << c.ammo;
    }
}

TEST_F(RecordSheetTest, DestroyedLocationsAreStruckThroughButNotTheirHeaders) {
    DesignEditor ws;
    BuildBiped(ws);
    // Location 4, titled "Right Torso", is destroyed; its CASE mark must still show in the header.
    ws.CurrentMech().SetDestroyLocStatus(4, true);
    ws.CurrentMech().Fields().CASE[4] = 1;
    RefreshGrids(ws);
    RecordingSurface s;
    s.SetFontSize(8);
    qint32 top = 0, bottom = 0;
    // Passes 1021 as the battle value and 1100 with true, which prints the Adjusted BV line.
    SheetSections::Crits(ws.CurrentMech(), kSubCol, top, bottom, 1021, 1100, true, s);
    const QStringList texts = Texts(s.Lines());
    // The header of the destroyed location is bold but never struck through; its slots are.
    EXPECT_TRUE(texts.contains("7 bold \"Right Torso [CASE]\""));
    EXPECT_TRUE(texts.contains("7 strike \"   1. AC/10\""));
    EXPECT_TRUE(texts.contains("7 italic strike \"   3. CASE\""));
    EXPECT_TRUE(
        texts.contains("7 strike \"   2. @AC-10 [Standard] (10)\""));  // ammunition through the template
    EXPECT_TRUE(texts.contains("7 \"   5. Medium Laser\""));
    EXPECT_TRUE(texts.contains("7 bold \"Head\""));
    // An armored slot's number is printed in parentheses.
    EXPECT_TRUE(texts.contains("7 \"   (3). Cockpit\""));  // armored slot
    EXPECT_TRUE(texts.contains("6 \"Adjusted BV: 1100\""));
}

TEST_F(RecordSheetTest, BracketsJoinTheLinesOfOneMultiSlotItem) {
    // Anchors at x 1000, one line (168 twips at 7 points) apart; a bracket stands two
    // blanks (140) left of the text, its arms four blanks (280) long, from a third of the
    // first line to two thirds of the last.
    const auto anchors = [](std::initializer_list<const char*> ids) {
        // Each anchor is one 168-twip line below the one before, starting at y 0, all at x 1000.
        std::vector<CritLineAnchor> a;
        qint32 y = 0;
        for (const char* id : ids) {
            a.push_back(CritLineAnchor{QString::fromLatin1(id), y, 1000});
            y += 168;
        }
        return a;
    };
    const auto bracket = [](qint32 firstY, qint32 lastY) {
        // A third of a line is 56 and two thirds 112; the arms run from 1000 - 140 = 860 to 860 +
        // 280 = 1140, and the upright joins them at x 860.
        const QString y1 = QString::number(firstY + 56), y2 = QString::number(lastY + 112);
        return QStringList{"line 860," + y1 + "-1140," + y1 + " w=1",
                           "line 860," + y2 + "-1140," + y2 + " w=1",
                           "line 860," + y1 + "-860," + y2 + " w=1"};
    };
    struct Case {
        const char* name;
        qint16 techBase, hsType, jumpJetType;
        std::vector<CritLineAnchor> anchors;
        QStringList lines;
        qint16 physicalSize = 0;  // the slots of a physical weapon
    };
    const Case cases[] = {
        {"IS double heat sink", 0, 1, 0, anchors({"-2", "cHS1", "cHS1", "cHS1", "-1"}), bracket(168, 504)},
        {"Clan double heat sink", 1, 4, 0, anchors({"-2", "cHS1", "cHS1", "cHS2", "cHS2"}),
         bracket(168, 336) + bracket(504, 672)},
        {"single heat sinks", 0, 0, 0, anchors({"-2", "cHS1", "cHS2"}), {}},
        {"improved jump jets", 0, 0, 1, anchors({"cJJ1", "cJJ1"}), bracket(0, 168)},
        {"standard jump jets", 0, 0, 0, anchors({"cJJ1", "cJJ2"}), {}},
        // An item over the sixth and seventh slot spans the blank line between them.
        {"over the blank line", 0, 0, 0, anchors({"-2", "1", "1", "1", "1", "1", "7", "-1", "7", "-1"}),
         bracket(168, 840) + bracket(1008, 1344)},
        // A split weapon: one bracket in each location, a short one for a single line.
        {"split weapon", 0, 0, 0, anchors({"-2", "7", "-1", "-2", "7", "7"}),
         bracket(168, 168) + bracket(672, 840)},
        {"fixed parts and unknown weapons", 0, 0, 0, anchors({"-1", "-1", "99", "cIS1", "cIS1"}), {}},
        // A 75-ton design's hatchet over slots 5-9 of an arm, a 100-ton design's mace over
        // 5-11 (across the blank line); the editor lays a physical weapon as "cPhy".
        {"hatchet", 0, 0, 0,
         anchors({"-2", "-1", "-1", "-1", "-1", "cPhy", "cPhy", "-1", "cPhy", "cPhy", "cPhy"}),
         bracket(840, 1680), 5},
        {"mace", 0, 0, 0,
         anchors({"-2", "-1", "-1", "-1", "-1", "cPhy", "cPhy", "-1", "cPhy", "cPhy", "cPhy", "cPhy", "cPhy",
                  "-1"}),
         bracket(840, 2016), 7},
        {"physical weapon kept in one slot", 0, 0, 0, anchors({"-2", "cPhy1", "-1"}), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignEditor ws;
        MechFields& f = ws.CurrentMech().Fields();
        f.TechBase = c.techBase;
        f.HSType = c.hsType;
        f.JumpJetType = c.jumpJetType;
        // A nonzero physical size also sets physical type 1, so "cPhy" lines are bracketed by that
        // size.
        f.PhysicalType = c.physicalSize ? 1 : 0;
        f.PhysicalSize = c.physicalSize;
        // Anchor ids "1" and "7" refer to these two mounts: the AC/10 over seven slots of location
        // 1 from slot 0, the large laser over two from slot 5.
        Mount(ws, kAC10, 1, {{1, 0, 7}});
        Mount(ws, kLargeLaser, 7, {{1, 5, 2}});
        RecordingSurface s;
        s.SetFontSize(7);
        SheetSections::Brackets(ws.CurrentMech(), c.anchors, s);
        EXPECT_EQ(s.Lines(), c.lines);
    }
}

TEST_F(RecordSheetTest, WeaponsTableGroupsSortsAndPlacesRows) {
    DesignEditor ws;
    LayDefaultLayout(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.TechBase = 3;  // mixed: every weapon carries its prefix
    f.ArtemisLRM = 1;
    f.TargSysType = 7;  // a targeting computer that no grid holds
    f.PhysicalType = 4;
    f.RAPhysical = true;
    Mount(ws, kMediumLaser, 1, {{4, 0, 1}});
    Mount(ws, kMediumLaser, 2, {{4, 1, 1}});
    Mount(ws, kMediumLaser, 3, {{0, 4, 1}});
    Mount(ws, kMediumLaser, 4, {{4, 2, 1}}, {.rear = true});
    Mount(ws, kClanGauss, 5, {{4, 3, 5}, {6, 10, 1}});  // split over RT and CT
    Mount(ws, kClanGauss, 6, {{4, 8, 4}});              // same first location, not split
    Mount(ws, kLRM10, 7, {{1, 0, 2}});
    // An unplaced weapon is listed first and with no Loc text.
    Mount(ws, kMediumLaser, 8, {});  // not placed
    // The two bins of the same ammunition are merged into one row: 10 + 5 = 15 shots.
    Mount(ws, kAC10Ammo, 9, {{1, 2, 1}}, {.shots = 10});
    Mount(ws, kAC10Ammo, 10, {{1, 3, 1}}, {.shots = 5});
    RecordingSurface s;
    s.SetFontSize(8);
    s.SetCurrentY(1000);
    const qint32 y = SheetSections::Weapons(ws.CurrentMech(), 7680, s);
    // Title at 8 points, rows at 6: col1 = 7680 + 240, q = (11520 - 7920) / 4 = 900.
    EXPECT_EQ(s.Lines(), QStringList({"text 7680,1000 8 bold \"Weapons and Equipment\"",
                                      "text 7680,1192 6 \"#\"",
                                      "text 7920,1192 6 \"Type\"",
                                      "text 10620,1192 6 \"Loc\"",
                                      "text 7680,1336 6 \" 1\"",
                                      "text 7920,1336 6 \"(IS) Medium Laser\"",
                                      "text 7680,1480 6 \" 1\"",
                                      "text 7920,1480 6 \"(IS) Medium Laser\"",
                                      "text 10620,1480 6 \"LA\"",
                                      "text 7680,1624 6 \" 1\"",
                                      "text 7920,1624 6 \"(IS) LRM 10 w/ Artemis IV\"",
                                      "text 10620,1624 6 \"LT\"",
                                      "text 7680,1768 6 \" 2\"",
                                      "text 7920,1768 6 \"(IS) Medium Laser\"",
                                      "text 10620,1768 6 \"RT\"",
                                      "text 7680,1912 6 \" 1\"",
                                      "text 7920,1912 6 \"(IS) Medium Laser\"",
                                      "text 10620,1912 6 \"RT (R)\"",
                                      "text 7680,2056 6 \" 1\"",
                                      "text 7920,2056 6 \"(C) Gauss Rifle\"",
                                      "text 10620,2056 6 \"RT/CT\"",
                                      "text 7680,2200 6 \" 1\"",
                                      "text 7920,2200 6 \"(C) Gauss Rifle\"",
                                      "text 10620,2200 6 \"RT\"",
                                      "text 7920,2344 6 \"Targeting Computer\"",
                                      "text 10620,2344 6 \"N/A\"",
                                      "text 7920,2488 6 \"Sword\"",
                                      "text 10620,2488 6 \"RA\"",
                                      "text 7680,2824 8 bold \"Ammo\"",
                                      "text 7980,3016 6 \"AC/10 Ammo (15)\"",
                                      "line 7680,3352-11120,3352 w=1"}));
    // The returned Y is one 8-point line (192) below the closing line at 3352; 6-point rows step
    // by 144, the title and "Ammo" lines by 192.
    EXPECT_EQ(y, 3544);
    EXPECT_EQ(s.FontSize(), 8);
    EXPECT_FALSE(s.FontBold());
}

TEST_F(RecordSheetTest, WeaponsOfADestroyedLocationLeaveTheTable) {
    DesignEditor ws;
    BuildBiped(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.TargSysType = 3;  // variable-range targeting sits in the head
    Mount(ws, kAC10Ammo, 6, {{1, 5, 1}}, {.shots = 10});
    // Location 4 is the right torso and 7 the head; weapons and targeting gear in them leave the
    // table.
    ws.CurrentMech().SetDestroyLocStatus(4, true);
    ws.CurrentMech().SetDestroyLocStatus(7, true);
    RecordingSurface s;
    s.SetFontSize(8);
    SheetSections::Weapons(ws.CurrentMech(), 7680, s);
    const QStringList texts = Texts(s.Lines());
    // The quote after "AC/10" matches only a weapon row, not the ammunition row.
    EXPECT_TRUE(Matching(texts, "AC/10\"").isEmpty());
    EXPECT_TRUE(Matching(texts, "Variable").isEmpty());
    EXPECT_TRUE(texts.contains("6 \"AC/10 Ammo (10)\""));  // only the left torso's shots
    EXPECT_TRUE(texts.contains("6 \"Medium Laser\""));
}

TEST_F(RecordSheetTest, HeatScaleSizeAndLevelsFollowPreferenceAndRoom) {
    // At 5, 6 and 7 points a line is 120, 144 and 168 twips: 56 lines need 6720, 8064 and
    // 9408; 36 lines 4320, 5184 and 6048.
    struct Case {
        qint16 preference, level;
        qint32 room;
        bool extended;
        double size;
    };
    // Extended scales come from preference 0 here. Sizes fall from 7 to 6 to 5 as room shrinks:
    // 9000 cannot take 9408 but takes 8064, 5500 takes 5184, and 1000 still gets 5 points, the
    // smallest.
    const Case cases[] = {
        {1, 2, 10000, false, 7}, {0, 1, 10000, true, 7},  {0, 1, 9000, true, 6},
        {0, 1, 7000, true, 5},   {2, 3, 10000, false, 7}, {1, 3, 6720, false, 7},
        {1, 3, 5500, false, 6},  {1, 3, 5000, false, 5},  {1, 3, 1000, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        gSettings.HeatScale = c.preference;
        DesignEditor ws;
        ws.CurrentMech().Fields().TechLevel = c.level;
        RecordingSurface s;
        s.SetFontSize(7);
        // The scale fills the box from 13000 - room down to 13000, between x 7800 and the page
        // edge 11520.
        SheetSections::HeatScale(ws.CurrentMech(), 13000 - c.room, 7800, 11520, 13000, s);
        const QStringList texts = Texts(s.Lines());
        const QString size = QString::number(c.size);
        ASSERT_EQ(texts.first(), size + " \"Heat Scale\"");
        EXPECT_EQ(texts.last(), size + " \"_ [00]  \"");
        EXPECT_EQ(texts.size(), c.extended ? 52 : 32);  // the empty line records nothing
        EXPECT_EQ(texts.contains(size + " \"_ [30]  Shutdown\""), !c.extended);
        // The frame's top is the bottom less lines x size x 24: extended at 6 points, 13000 - 8064
        // = 4936.
        const qint32 top = 13000 - qint32((c.extended ? 56 : 36) * c.size * 24);
        // The frame ends five blanks of size x 10 short of the page edge: 300 at 6 points gives
        // 11220.
        const qint32 right = 11520 - qint32(5 * c.size * 10);
        EXPECT_TRUE(s.Lines().contains(QStringLiteral("line 7800,%1-%2,%1 w=1").arg(top).arg(right)));
        EXPECT_TRUE(s.Lines().contains(QStringLiteral("line 7800,13000-%1,13000 w=1").arg(right)));
        EXPECT_EQ(s.FontSize(), 8);  // one point more than it found
    }
}

TEST_F(RecordSheetTest, RangeChartRowsValuesAndFitting) {
    DesignEditor ws;
    MechFields& f = ws.CurrentMech().Fields();
    f.Tonnage = 75;
    f.TechBase = 2;
    f.TechLevel = 3;
    f.PhysicalType = 1;  // hatchet
    // The hatchet is carried in the left arm.
    f.LAPhysical = true;
    Mount(ws, kMediumLaser, 1, {{4, 0, 1}});
    Mount(ws, kMediumLaser, 2, {{4, 1, 1}});
    Mount(ws, kClanGauss, 3, {{1, 0, 6}});
    Mount(ws, kNegativeBeam, 4, {{6, 10, 1}});
    Mount(ws, kAC10Ammo, 5, {{1, 6, 1}}, {.shots = 10});
    // Four row lines (three kinds and the hatchet) and four more: 8 lines of 168, and half
    // a line above the critical hit table's title.
    const auto chart = [&](qint32 critTop) {
        RecordingSurface s;
        s.SetFontSize(8);
        SheetSections::Chart(ws.CurrentMech(), 7680, critTop, 5000, s);
        EXPECT_EQ(s.FontSize(), 8);
        return s.Lines();
    };
    // The chart needs 8 lines of 168 plus half a line above 5000; one twip less and nothing at all
    // is drawn.
    EXPECT_TRUE(chart(5000 + 8 * 168 + 84 - 1).isEmpty());
    const QStringList lines = chart(5000 + 8 * 168 + 84);
    const QStringList texts = Texts(lines);
    ASSERT_FALSE(texts.isEmpty());
    // The title is drawn last, after the rows.
    EXPECT_EQ(texts.last(), "7 bold \"Weapon Range Data (hexes)\"");
    const QStringList names = {"7 \"(C) Gauss Rifle\"", "7 \"(IS) Medium Laser (x2)\"",
                               "7 \"(IS) Pulse Beam\"", "7 \"Hatchet\""};
    int at = 0;
    for (const QString& name : names) {
        // The rows must appear in this order: Gauss, the two lasers merged as "(x2)", the beam
        // shown as "(IS) Pulse Beam", then the hatchet.
        const int i = int(texts.indexOf(name));
        EXPECT_GT(i, at) << name.toStdString();
        at = i;
    }
    EXPECT_TRUE(texts.contains("7 bold \"Extreme\""));
    EXPECT_TRUE(texts.contains("7 \"-1\""));   // the beam's modifier
    EXPECT_TRUE(texts.contains("7 \" 15\""));  // 1.0 x 75 / 5
    EXPECT_TRUE(texts.contains("7 \"22\""));   // Gauss long range
    // The title sits at y 5084, half a 168-twip line below 5000.
    EXPECT_EQ(lines.last(), "text 2702.5,5084 7 bold \"Weapon Range Data (hexes)\"");

    f.PhysicalType = 4;  // sword: 0.5 x 65 / 5 = 6.5, printed 6
    f.Tonnage = 65;
    gSettings.UseMiniScale = true;  // inches: ranges doubled
    const QStringList inches = Texts(chart(10000));
    EXPECT_TRUE(inches.contains("7 \" 6\""));
    // The Gauss long range of 22, doubled for inches.
    EXPECT_TRUE(inches.contains("7 \"44\""));
    EXPECT_TRUE(inches.contains("7 bold \"Weapon Range Data (inches)\""));
    f.TechLevel = 2;
    // At tech level 2 the Extreme column is left off.
    EXPECT_TRUE(Matching(Texts(chart(10000)), "Extreme").isEmpty());
}

TEST_F(RecordSheetTest, RangeChartPrintsAHyperAssaultGaussVolley) {
    DesignEditor ws;
    MechFields& f = ws.CurrentMech().Fields();
    f.Tonnage = 75;
    f.TechBase = 1;
    f.TechLevel = 2;
    Mount(ws, kHAG20, 1, {{4, 0, 6}});
    Mount(ws, kMediumLaser, 2, {{1, 0, 1}});
    RecordingSurface s;
    s.SetFontSize(8);
    SheetSections::Chart(ws.CurrentMech(), 7680, 14000, 5000, s);
    // The rifle's row (before the laser's) prints the volley's 20, not the 1 per point
    // that its record carries for the damage chart.
    const QStringList lines = s.Lines();
    const int hag = int(lines.indexOf(QRegularExpression(".*\"Hyper-Assault Gauss 20\"")));
    const int laser = int(lines.indexOf(QRegularExpression(".*\"Medium Laser\"")));
    ASSERT_GE(hag, 0);
    ASSERT_GT(laser, hag);
    // The rifle's row is every line from its name up to the laser's name.
    const QStringList hagRow = lines.mid(hag, laser - hag);
    EXPECT_TRUE(Matching(hagRow, " 7 \"20\"").size() == 1) << hagRow.join('\n').toStdString();
    EXPECT_TRUE(Matching(hagRow, " 7 \"1\"").isEmpty());
}

TEST_F(RecordSheetTest, QuickSheetFillsTheRightHandColumnToThePageBottom) {
    DesignEditor ws;
    BuildLevel3Biped(ws);
    ws.CurrentMech().Fields().ArmorType = 6;
    ws.CurrentMech().Fields().WeaponHeat = 17;
    RecordingSurface s;
    PrintJobSettings pilots = Pilots();
    pilots.pilotGunnery = QStringLiteral("None");
    // PrintPreviewMech draws only the right-hand column of the sheet on the surface given.
    ASSERT_TRUE(RecordSheetPrinter(ws.CurrentMech(), s).PrintPreviewMech(pilots));
    const QStringList lines = s.Lines();
    const QStringList texts = Texts(lines);
    // A vertical line at x 7680 runs the full page, from 0 to 14400.
    EXPECT_TRUE(lines.contains("line 7680,0-7680,14400 w=1"));
    EXPECT_TRUE(texts.contains("7 \"   Walking: 4 [8]\""));
    EXPECT_TRUE(texts.contains("7 \"   Running: 6\""));
    EXPECT_TRUE(texts.contains("7 \"   Sprinting: 8\""));
    EXPECT_TRUE(texts.contains("7 \"Max weapon heat: 17\""));
    EXPECT_TRUE(texts.contains("7 \"Max heat dissipation: 24\""));
    EXPECT_TRUE(texts.contains("7 \"Gunnery: None          Piloting: 5\""));
    EXPECT_TRUE(texts.contains("6 \"[29]  \""));
    EXPECT_TRUE(lines.contains("line 8080,14400-11220,14400 w=1"));
    // The heat lines follow the movement block, below the name and design lines.
    const int heatAt = int(texts.indexOf("7 \"Max weapon heat: 17\""));
    EXPECT_GT(heatAt, texts.indexOf("7 \"   Jumping: 0\""));
    // The quick sheet neither ends the document nor draws the critical hit table.
    EXPECT_TRUE(Matching(lines, "enddoc").isEmpty());
    EXPECT_TRUE(Matching(lines, "Critical Hit Table").isEmpty());
    EXPECT_EQ(s.FontSize(), 8);
}

TEST_F(RecordSheetTest, AFailingPrinterEndsTheSheetWithOneReport) {
    DesignEditor ws;
    BuildLevel3Biped(ws);
    RecordingSurface probe;
    PrintJobSettings job = Pilots();
    job.target = &probe;
    // A first run on a surface that never fails counts the operations of a whole sheet.
    ASSERT_TRUE(PrintRecordSheet(ws.CurrentMech(), job));
    const int operations = int(probe.Lines().size());
    // Fails at the first, second and 40th operation, in the middle and at the last two.
    for (int n : {1, 2, 40, operations / 2, operations - 1, operations}) {
        SCOPED_TRACE(n);
        ui_.services.shown.clear();
        RecordingSurface s;
        s.FailAtOperation(n);
        job.target = &s;
        EXPECT_FALSE(PrintRecordSheet(ws.CurrentMech(), job));
        ASSERT_EQ(ui_.services.shown.size(), 1);
        // Exactly one message per run, naming PrintMech as the function.
        EXPECT_TRUE(ui_.services.shown.first().message.text.contains("Function: PrintMech"));
        EXPECT_EQ(s.Lines().last(), "killdoc");
        EXPECT_EQ(s.Lines().size(), n);  // nothing is drawn after the failure
        EXPECT_FALSE(s.OnePage());
    }
}

TEST_F(RecordSheetTest, FailingSectionsLeaveTheFontAsTheyFoundIt) {
    DesignEditor ws;
    BuildBiped(ws);
    // Weapon index 999 lies outside the weapon table, so each section below fails and reports.
    Mount(ws, 999, 9, {{1, 5, 1}}, {.text = QStringLiteral("Broken")});  // an index outside the table
    Mech& m = ws.CurrentMech();
    RecordingSurface s;
    s.SetFontSize(8);
    s.SetFontItalic(true);
    s.SetDrawWidth(2);
    qint32 top = -7, bottom = -7;
    SheetSections::Crits(m, kSubCol, top, bottom, 1, 0, false, s);
    // A failed Crits leaves top and bottom as they were given.
    EXPECT_EQ(top, -7);
    EXPECT_EQ(bottom, -7);
    s.SetCurrentY(500);
    const qint32 y = SheetSections::Weapons(m, 7680, s);
    EXPECT_GT(y, 500);  // the Y it reached, not the page top
    SheetSections::Chart(m, 7680, 14000, 1000, s);
    // After all three failures the font is as it was set: 8 points, italic, no bold or
    // strikethrough, draw width 2.
    EXPECT_EQ(s.FontSize(), 8);
    EXPECT_TRUE(s.FontItalic());
    EXPECT_FALSE(s.FontBold() || s.FontStrikethru());
    EXPECT_EQ(s.DrawWidth(), 2);
    QStringList reported;
    for (const auto& shown : ui_.services.shown)
        reported << shown.message.text.section("Function: ", 1).section('\r', 0, 0);
    // One report per section, in the order they were called.
    EXPECT_EQ(reported, QStringList({"PrintCrits", "PrintWeapons", "PrintWeaponChart"}));
}

TEST_F(RecordSheetTest, TheEditorTitlesItsGrids) {
    DesignEditor ws;
    // The titles follow the mech type: quad names for locations 0 to 3, biped names again after
    // switching back or starting a new design.
    EXPECT_EQ(ws.CritLocation(0).Title(), "Left Arm");
    EXPECT_EQ(ws.CritLocation(6).Title(), "Center Torso");
    EXPECT_EQ(ws.CritLocation(7).Title(), "Head");
    ASSERT_TRUE(ChooseMechType(ws, "Quad"));
    EXPECT_EQ(ws.CritLocation(0).Title(), "Front Left Leg");
    EXPECT_EQ(ws.CritLocation(3).Title(), "Rear Right Leg");
    EXPECT_EQ(ws.CritLocation(4).Title(), "Right Torso");
    ASSERT_TRUE(ChooseMechType(ws, "Biped"));
    EXPECT_EQ(ws.CritLocation(5).Title(), "Right Arm");
    ws.NewDesign();
    EXPECT_EQ(ws.CritLocation(0).Title(), "Left Arm");
}

namespace {
// A text or a line of a recording, with its place.
struct Drawn {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double size = 0;
    bool bold = false;
    QString text{};
};
std::vector<Drawn> DrawnTexts(const QStringList& lines) {
    // Captures x, y, size, an optional bold flag and the quoted text; lines that do not match are
    // skipped.
    static const QRegularExpression re(
        QStringLiteral("^text ([-0-9.]+),([-0-9.]+) ([0-9.]+)( bold)?.* \"(.*)\"$"));
    std::vector<Drawn> out;
    for (const QString& l : lines) {
        const auto m = re.match(l);
        if (!m.hasMatch()) continue;
        Drawn d;
        d.x1 = m.captured(1).toDouble();
        d.y1 = m.captured(2).toDouble();
        d.size = m.captured(3).toDouble();
        d.bold = !m.captured(4).isEmpty();
        d.text = m.captured(5);
        // The recording surface's widths: FontSize x 10 a character, x 11 in bold.
        d.x2 = d.x1 + d.text.size() * d.size * (d.bold ? 11 : 10);
        // A text's height is size x 24, the recording surface's line height.
        d.y2 = d.y1 + d.size * 24;
        out.push_back(d);
    }
    return out;
}
std::vector<Drawn> HorizontalLines(const QStringList& lines) {
    // Captures both ends of a line; only lines with both y's equal are kept, with x1 the smaller
    // x.
    static const QRegularExpression re(QStringLiteral("^line ([-0-9.]+),([-0-9.]+)-([-0-9.]+),([-0-9.]+) "));
    std::vector<Drawn> out;
    for (const QString& l : lines) {
        const auto m = re.match(l);
        if (!m.hasMatch() || m.captured(2) != m.captured(4)) continue;
        out.push_back(
            Drawn{std::min(m.captured(1).toDouble(), m.captured(3).toDouble()), m.captured(2).toDouble(),
                  std::max(m.captured(1).toDouble(), m.captured(3).toDouble()), m.captured(2).toDouble()});
    }
    return out;
}
}  // namespace

TEST_F(RecordSheetTest, NoFrameLineRunsThroughASectionTitle) {
    DesignEditor graphic, text;
    BuildBiped(graphic);
    BuildDamagedBiped(text);
    text.CurrentMech().Fields().ArmorType = 7;  // patchwork: a fourth framed box
    PrintJobSettings textJob;
    textJob.standardSheet = false;
    const struct {
        const char* name;
        QStringList sheet;
        QStringList titles;
    } sheets[] = {
        {"graphic sheet", Sheet(graphic, Pilots()), {"Critical Hit Table", "Weapon Range Data (hexes)"}},
        {"text sheet",
         Sheet(text, textJob),
         {"Critical Hit Table", "Weapon Range Data (hexes)", "Armor - Patchwork", "Rear Armor", "Structure",
          "Patchwork Armor"}},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const std::vector<Drawn> lines = HorizontalLines(sheet.sheet);
        for (const QString& title : sheet.titles) {
            SCOPED_TRACE(title.toStdString());
            const std::vector<Drawn> texts = DrawnTexts(sheet.sheet);
            const auto t = std::find_if(texts.begin(), texts.end(),
                                        [&](const Drawn& d) { return d.bold && d.text == title; });
            ASSERT_NE(t, texts.end());
            // The title straddles its frame's top line: that line is drawn on both sides of
            // it, up to a blank's width from it, and nowhere between its first and last letter.
            const double frameY = (t->y1 + t->y2) / 2;
            int left = 0, right = 0;
            for (const Drawn& l : lines) {
                // Only segments at exactly that y belong to this frame.
                if (l.y1 != frameY) continue;
                EXPECT_FALSE(l.x2 > t->x1 && l.x1 < t->x2)
                    << l.x1 << "-" << l.x2 << " through " << t->x1 << "-" << t->x2;
                // The opening: a bold blank's width on each side.
                const double blank = t->size * 11;
                if (l.x2 <= t->x1 && t->x1 - l.x2 <= blank) ++left;
                if (l.x1 >= t->x2 && l.x1 - t->x2 <= blank) ++right;
            }
            // Exactly one segment must end within a blank before the title and one start within a
            // blank after it.
            EXPECT_EQ(left, 1);
            EXPECT_EQ(right, 1);
        }
    }
}

}  // namespace
