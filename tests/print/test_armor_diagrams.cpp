// The armor diagrams of the record sheet: the graphic diagram (outline, circles, labels)
// and the text diagram (headings, mark rows, frames), drawn on a recording surface.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "ArmorMarks.h"
#include "DiagramSections.h"
#include "common/AppPaths.h"
#include "common/Settings.h"
#include "print/ArmorDiagramArt.h"
#include "print/RecordingSurface.h"
#include "rules/ConstructionTables.h"
#include "rules/PointPlots.h"
#include "support/TestSupport.h"
#include "support/Golden.h"

using namespace ArmorDiagramArt;

namespace {
// Body locations.
enum { LA, LT, LL, RL, RT, RA, CT, HD, LTR, RTR, CTR };

// The sheet's column grid on the recording surface's page (11520 twips wide).
const qint32 kCol[10] = {0, 1280, 2560, 3840, 5120, 6400, 7680, 8960, 10240, 0};
// A column grid of another column width.
struct Grid {
    // Value-initialised so that col[9], which the constructor never sets, stays 0 as in kCol; only
    // col[0] to col[8] get a multiple of the width.
    qint32 col[10] = {};
    explicit Grid(qint32 width) {
        // With width 1700 this gives 0, 1700, 3400, … 13600, so each column is one width wide and
        // a heading's column can be found by comparing its x against these edges.
        for (int i = 0; i <= 8; ++i) col[i] = i * width;
    }
};
// The surface as the sheet hands it over: Arial 8, below a two-line header.
void sheetFont(DrawingSurface& s) {
    // Each section test reads its marks from y 600 (the startY passed to marksAt) and expects
    // bottoms such as 600 + 4680 + 8 * 24, so the current Y set here and the font size are both
    // part of every expectation.
    s.SetFontName(QStringLiteral("Arial"));
    s.SetFontSize(8);
    s.SetCurrentY(600);
}

// A fully armored 100-ton design (the most each location takes).
void fullArmor(Mech& m) {
    // PlotCount takes no tonnage, so the 100 tons set here is what makes each location's maximum
    // equal its plot's point count.
    m.SetTonnage(100);
    // The quad flag is read from the move type, so a quad test must call SetMechMoveType(1) before
    // fullArmor; otherwise the legs get biped counts.
    for (qint16 loc = 0; loc < 11; ++loc)
        m.SetArmor(loc, qint16(PlotCount(loc, false, m.MechMoveType() == 1)));
}

// The circles at a plot's points (ArmorMarks.h).
using Mark = ArmorMark;
using Kind = ArmorMarkKind;
Kind kindOf(const Mark& m) { return m.kind(); }
// startY must be the surface's Y when the section began drawing; each caller here passes 600 to
// match sheetFont.
std::vector<Mark> marksAt(const QStringList& lines, bool internal, int plot, qint32 startY) {
    return ArmorMarksAt(lines, internal, plot, startY);
}

}  // namespace

// Shared fixture: it points the program and writable folders at the built binaries and a scratch
// folder, loads both point plots and forces thin circles, and TearDown undoes each of these.
class ArmorDiagrams : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch.path());
        // Taken before the loads so that TearDown's makeCurrent drops both the loaded plots and
        // any table a test makes current itself, as the failure test does.
        saved = PlotTables::current();
        ASSERT_TRUE(LoadArmorPlot());
        ASSERT_TRUE(LoadInternalPlot());
        // gSettings is global and some tests turn thick circles on, so the value found on entry is
        // kept for TearDown.
        thick = gSettings.ThickCircles;
        gSettings.ThickCircles = false;
    }
    void TearDown() override {
        saved.makeCurrent();
        gSettings.ThickCircles = thick;
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }
    QTemporaryDir scratch;
    // Its services record each message shown; the failure test counts them and reads their texts.
    ScriptedServicesFixture ui;
    PlotTables saved;
    bool thick = false;
};

// 12 points with 3 damaged and 2 permanently damaged: 12 - 3 - 2 = 7 rings (0 to 6), then 3 dotted
// (7 to 9), then 2 discs (10 and 11), so the permanent damage takes the very last points.
TEST_F(ArmorDiagrams, DamageTakesTheLastPointsAsDotsThenDiscs) {
    Mech m;
    m.SetTonnage(100);
    m.SetArmor(LT, 12);
    m.SetArmorDamage(LT, 3);
    m.SetPermArmorDamage(LT, 2);
    m.SetInternalDamage(CT, 1);
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Standard(m, s);
    const auto lt = marksAt(s.Lines(), false, LT, 600);
    for (int i = 0; i < 12; ++i) {
        const Kind want = i < 7 ? Kind::Ring : i < 10 ? Kind::Dotted : Kind::Disc;
        EXPECT_EQ(kindOf(lt[std::size_t(i)]), want) << "point " << i;
    }
    // marksAt returns a slot for every point of the plot, not just the armored ones, so index 12
    // exists and must be empty.
    EXPECT_EQ(kindOf(lt[12]), Kind::None);  // no point past the armor
    // The dot is solid black and the fill found on entry comes back after it.
    EXPECT_TRUE(lt[7].dot.contains(QStringLiteral("fill=0/000000")));
    EXPECT_FALSE(lt[7].ring.contains(QStringLiteral("fill=")));
    const auto ct = marksAt(s.Lines(), true, CT, 600);
    EXPECT_EQ(kindOf(ct[29]), Kind::Ring);
    EXPECT_EQ(kindOf(ct[30]), Kind::Dotted);  // the last of 31 structure points
}

// 24 points less 3 + 2 damaged leaves 19 'o' then 5 'x'; in rows of ten that is 10 'o', then 9 'o'
// and 1 'x', then 4 'x'.
TEST_F(ArmorDiagrams, TextRowsHoldTenMarksWithTheDamagedLast) {
    Mech m;
    m.SetTonnage(100);
    m.SetArmor(LT, 24);
    m.SetArmorDamage(LT, 3);
    m.SetPermArmorDamage(LT, 2);
    EXPECT_EQ(DiagramSections::Bubbles(m, LT, false), QStringList({"oooooooooo", "ooooooooox", "xxxx"}));
    // Damage past the points marks every point, no more.
    m.SetArmorDamage(RT, 5);
    m.SetArmor(RT, 3);
    EXPECT_EQ(DiagramSections::Bubbles(m, RT, false), QStringList({"xxx"}));
    // A location with no armor gives no rows at all rather than an empty one.
    EXPECT_TRUE(DiagramSections::Bubbles(m, LA, false).isEmpty());
}

// A destroyed location turns every point into a disc: front, rear and structure, with the plot
// fully armored so each mark list is exactly the plot's length.
TEST_F(ArmorDiagrams, ADestroyedTorsoIsWhollyDamagedFrontRearAndStructure) {
    Mech m;
    fullArmor(m);
    m.SetDestroyLocStatus(LT, true);
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Standard(m, s);
    for (auto [internal, plot] : {std::pair{false, LT}, std::pair{false, LTR}, std::pair{true, LT}}) {
        const auto marks = marksAt(s.Lines(), internal, plot, 600);
        ASSERT_EQ(marks.size(), std::size_t(PlotCount(plot, internal, false)));
        for (const Mark& mk : marks)
            EXPECT_EQ(kindOf(mk), Kind::Disc) << plot << (internal ? " internal" : "");
    }
    // The other side torso is untouched, so its first point is still a ring.
    EXPECT_EQ(kindOf(marksAt(s.Lines(), false, RT, 600)[0]), Kind::Ring);
    // The text diagram agrees: no undamaged 'o' is left in any row of the destroyed torso.
    for (auto [loc, structure] : {std::pair{LT, false}, std::pair{LTR, false}, std::pair{LT, true}})
        for (const QString& row : DiagramSections::Bubbles(m, qint16(loc), structure))
            EXPECT_FALSE(row.contains(QLatin1Char('o'))) << loc;
}

TEST_F(ArmorDiagrams, ArmlessDesignUsesBipedPlotsWithoutArmStructure) {
    Mech m;
    fullArmor(m);
    m.SetArmless(true);
    // Set after fullArmor so the arm holds just 5 points rather than the full count.
    m.SetArmor(LA, 5);  // armor an armless design still holds in an arm
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Standard(m, s);
    const QStringList& lines = s.Lines();
    // Arm armor at the biped arm plot; no arm structure circles.
    const auto la = marksAt(lines, false, LA, 600);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kindOf(la[std::size_t(i)]), Kind::Ring);
    for (const Mark& mk : marksAt(lines, true, LA, 600)) EXPECT_EQ(kindOf(mk), Kind::None);
    for (const Mark& mk : marksAt(lines, true, RA, 600)) EXPECT_EQ(kindOf(mk), Kind::None);
    EXPECT_EQ(kindOf(marksAt(lines, true, LL, 600)[0]), Kind::Ring);
    // The armless labels carry no counts; the outline has no arm lines.
    EXPECT_TRUE(lines.contains(QStringLiteral("text 720,600 5 font=\"Arial\" \"Left Torso\"")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Left Arm")));
    // The outline is drawn first, so exactly the first OutlineSegments(Armless).size() records are
    // lines and the next one is not.
    const int outlineLines = int(OutlineSegments(Outline::Armless).size());
    EXPECT_LT(outlineLines, int(OutlineSegments(Outline::Biped).size()));
    EXPECT_TRUE(lines[outlineLines - 1].startsWith(QStringLiteral("line ")));
    EXPECT_FALSE(lines[outlineLines].startsWith(QStringLiteral("line ")));
}

// Quad plots are addressed past the biped ones here: armor at 11 + location, structure at 8 +
// location, so index 41 is the 42nd point of the front left leg's armor.
TEST_F(ArmorDiagrams, QuadUsesItsOwnOutlinePlotsAndLegNames) {
    Mech m;
    m.SetMechMoveType(1);
    fullArmor(m);
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Standard(m, s);
    const QString text = s.Text();
    EXPECT_EQ(kindOf(marksAt(s.Lines(), false, 11 + LA, 600)[41]), Kind::Ring);
    EXPECT_EQ(kindOf(marksAt(s.Lines(), true, 8 + CT, 600)[30]), Kind::Ring);
    EXPECT_TRUE(text.contains(QStringLiteral("\"Front Left Leg (42)\"")));
    // "Armor: " above "Structure: ".
    EXPECT_TRUE(text.contains(QStringLiteral("text 5040,2280 5 font=\"Arial\" \"Armor: Standard\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("text 5040,2400 5 font=\"Arial\" \"Structure: Standard\"")));

    // The text diagram on columns wide enough for the leg names (see the next test for
    // narrower ones).
    RecordingSurface q;
    sheetFont(q);
    // Columns 2560 wide leave room for full leg names; narrower grids are in the next test.
    DiagramSections::Quick(m, q, Grid(2560).col);
    const QString quick = q.Text();
    // The last name is the front left leg's structure heading, with the structure count of 21.
    for (const char* name : {"Front Left Leg (42)", "Rear Left Leg (42)", "Rear Right Leg (42)",
                             "Front Right Leg (42)", "Front Left Leg (21)"})
        EXPECT_TRUE(quick.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(quick.contains(QStringLiteral("Arm (")));
}

TEST_F(ArmorDiagrams, TextHeadingsStayInsideTheirColumnsAndFrames) {
    // On the recording surface a bold 7-point character (and the blank kept free after a
    // heading) is 77 twips wide; a left column starts five 8-point blanks (400) in, and the
    // last column of each half ends at its frame, two 8-point blanks (160) short of the
    // next column.
    struct Case {
        const char* name;
        qint16 moveType;
        qint32 columnWidth;
        std::vector<const char*> headings;  // some headings the diagram shows
        std::vector<const char*> absent;    // texts no heading shows
    };
    const Case cases[] = {
        {"biped, wide columns", 0, 2560, {"Left Torso (42)", "Center Torso (62)", "Right Arm (34)"}, {}},
        // Left column 1700 - 400: "Left Torso (42)" (1155) fits with its blank; the right
        // column 1700 - 160 takes "Right Torso (42)" (1232) too.
        {"biped, narrower columns",
         0,
         1700,
         {"Left Torso (42)", "Right Torso (42)", "Center Torso (62)"},
         {}},
        // The sheet's columns: 880 to the left column's end, codes only.
        {"biped, sheet columns",
         0,
         1280,
         {"LT (42)", "CT (62)", "RA (34)", "Head (9)", "LT (21)"},
         {"Torso ("}},
        {"quad, wide columns",
         1,
         2560,
         {"Front Left Leg (42)", "Rear Right Leg (42)", "Front Right Leg (21)"},
         {}},
        // "Front Left Leg (42)" (1463) no longer fits, "Front Left (42)" (1155) does.
        {"quad, narrower columns",
         1,
         1700,
         {"Front Left (42)", "Rear Left (42)", "Front Right (42)"},
         {"Left Leg ("}},
        {"quad, sheet columns",
         1,
         1280,
         {"FLL (42)", "RRL (42)", "FRL (21)"},
         {"Leg (", "Front", "Rear Left", "Rear Right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mech m;
        m.SetMechMoveType(c.moveType);
        fullArmor(m);
        const Grid grid(c.columnWidth);
        RecordingSurface s;
        sheetFont(s);
        DiagramSections::Quick(m, s, grid.col);
        // Headings are the bold 7-point text records; the first group is the x of the text, the
        // second its string.
        static const QRegularExpression heading(QStringLiteral("^text ([0-9.]+),[0-9.]+ 7 bold .*\"(.*)\"$"));
        QStringList texts;
        for (const QString& line : s.Lines()) {
            const auto match = heading.match(line);
            if (!match.hasMatch()) continue;
            const double x = match.captured(1).toDouble();
            const QString text = match.captured(2);
            texts << text;
            // The column the heading starts in, and where that column's text must end.
            int k = 0;
            while (k < 5 && x >= grid.col[k + 1]) ++k;
            // Columns 2 and 5 end each half at its frame, so their text must stop 160 short: 5100
            // - 160 = 4940 for width 1700.
            const double end = k == 2 || k == 5 ? grid.col[k + 1] - 160 : grid.col[k + 1];
            // The last 77 is the blank kept free after a heading; "Left Torso (42)" needs 400 + 15
            // * 77 + 77 = 1632 ≤ 1700 in the first column.
            EXPECT_LE(x + 77 * text.size() + 77, end) << text.toStdString() << " in column " << k;
        }
        for (const char* h : c.headings) EXPECT_TRUE(texts.contains(QLatin1String(h))) << h;
        // Searched in the whole recording, not only the headings, so a shortened name cannot slip
        // in through other text.
        for (const char* a : c.absent) EXPECT_TRUE(s.Text().indexOf(QLatin1String(a)) < 0) << a;
    }
}

// With thick circles every circle record is two units wide while every line record, outline and
// label rules alike, stays one unit; afterwards the surface's width and font size are back as
// handed over.
TEST_F(ArmorDiagrams, ThickCirclesAreTwoUnitsWideAndTheLabelsOne) {
    gSettings.ThickCircles = true;
    Mech m;
    fullArmor(m);
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Standard(m, s);
    int circles = 0;
    for (const QString& l : s.Lines()) {
        if (l.startsWith(QStringLiteral("circle"))) {
            ++circles;
            EXPECT_TRUE(l.contains(QStringLiteral(" w=2"))) << l.toStdString();
        } else if (l.startsWith(QStringLiteral("line"))) {
            EXPECT_TRUE(l.contains(QStringLiteral(" w=1"))) << l.toStdString();
        }
    }
    // Guards against the loop passing vacuously when no circle is drawn.
    EXPECT_GT(circles, 0);
    EXPECT_EQ(s.DrawWidth(), 1);
    EXPECT_EQ(s.FontSize(), 8);
}

TEST_F(ArmorDiagrams, BottomIsOneLineBelowTheOutline) {
    Mech m;
    RecordingSurface s;
    sheetFont(s);
    // An empty design still ends one 8-point line (8 * 24 = 192 twips) below the 4680-twip
    // outline: 600 + 4680 + 192 = 5472.
    EXPECT_EQ(DiagramSections::Standard(m, s), 600 + 4680 + 8 * 24);
}

TEST_F(ArmorDiagrams, PatchworkListsEveryTypeInTypeOrder) {
    Mech m;
    fullArmor(m);
    // Type 7 makes the armor patchwork; every location is first given type 0 so only the four
    // overrides below differ.
    m.SetArmorType(7);
    for (qint16 loc = 0; loc < 11; ++loc) m.SetPatchworkArmorType(loc, 0);
    m.SetPatchworkArmorType(LT, 9);  // Stealth
    m.SetPatchworkArmorType(RT, 8);  // (C) Ferro-Fibrous
    m.SetPatchworkArmorType(CT, 6);  // Hardened
    m.SetPatchworkArmorType(LTR, 9);
    RecordingSurface s;
    sheetFont(s);
    DiagramSections::Quick(m, s, kCol);
    QStringList listing;
    for (const QString& l : s.Lines()) {
        // The listing sits at x 3890 in bold 7 point: each type name followed by an indented line
        // of its locations, types in ascending order 0, 6, 8, 9.
        static const QRegularExpression at(QStringLiteral("^text 3890,\\d+ 7 bold font=\"Arial\" \"(.*)\"$"));
        const auto match = at.match(l);
        if (match.hasMatch()) listing << match.captured(1);
    }
    EXPECT_EQ(listing, QStringList({"Standard", "     LA,LL,RL,RA,H,RT(r),CT(r)", "Hardened", "     CT",
                                    "(C) Ferro-Fibrous", "     RT", "Stealth", "     LT,LT(r)"}));
    EXPECT_TRUE(s.Text().contains(QStringLiteral("\"Patchwork Armor\"")));
    EXPECT_TRUE(s.Text().contains(QStringLiteral("\"Armor - Patchwork\"")));
}

// A replaced structure plot makes the graphic diagram fail part way; the section must show one
// message naming the failing function and still return its bottom.
TEST_F(ArmorDiagrams, AFailureReportsAndGivesBackTheSurfaceAsFound) {
    // A structure plot whose points start past index 0 cannot give point 0.
    PlotTables shifted = PlotTables::current();
    shifted.internal[CT].X.resize(31, 1);
    shifted.internal[CT].Y.resize(31, 1);
    // Made current for this test only; TearDown restores the tables saved in SetUp.
    shifted.makeCurrent();
    gSettings.ThickCircles = true;
    Mech m;
    fullArmor(m);
    RecordingSurface s;
    sheetFont(s);
    // Non-default fill style and colour, plus thick circles, make it visible whether the failure
    // path puts the surface back as it was.
    s.SetFillStyle(FillStyles::Cross);
    s.SetFillColor(0x123456);
    const qint32 bottom = DiagramSections::Standard(m, s);
    EXPECT_EQ(bottom, 600 + 4680 + 8 * 24);  // set before the failure
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_TRUE(ui.services.messageTexts().at(0).contains(QStringLiteral("Function: PrintStandardArmor")));
    EXPECT_EQ(s.DrawWidth(), 1);
    EXPECT_EQ(s.FontSize(), 8);
    EXPECT_EQ(s.FillStyle(), FillStyles::Cross);
    EXPECT_EQ(s.FillColor(), 0x123456u);
    EXPECT_FALSE(s.FontBold());
}

TEST_F(ArmorDiagrams, RearArmorStartsBelowTheLongestFrontColumn) {
    Mech m;
    fullArmor(m);
    // Emptying the right side leaves the columns of unequal length, so the rear section must start
    // below the longest front column, not an arbitrary one.
    m.SetArmor(RA, 0);
    m.SetArmor(RL, 0);
    m.SetArmor(RT, 0);
    RecordingSurface s;
    sheetFont(s);
    const qint32 bottom = DiagramSections::Quick(m, s, kCol);
    // Lines of the front frame and the rear frame: the rear frame's top lies below the front's bottom.
    QList<int> horizontalYs;
    // Captures the two y values of lines starting at x 0; equal values mark a horizontal frame
    // edge.
    static const QRegularExpression hline(QStringLiteral("^line 0,(\\d+)-\\d+,(\\d+) "));
    for (const QString& l : s.Lines()) {
        const auto match = hline.match(l);
        if (match.hasMatch() && match.captured(1) == match.captured(2))
            horizontalYs << match.captured(1).toInt();
    }
    ASSERT_EQ(horizontalYs.size(), 4);  // front top and bottom, rear top and bottom
    // The front frame's bottom edge lies above the rear frame's top edge.
    EXPECT_LT(horizontalYs[1], horizontalYs[2]);
    // The returned bottom is at or below the rear frame's last edge.
    EXPECT_GE(bottom, horizontalYs[3]);
}

// ---- golden display lists ----

struct DiagramCase {
    const char* file;
    // Builds the design on a default Mech; thick is applied to gSettings before building.
    std::function<void(Mech&)> build;
    bool thick = false;
};

// Inherits ArmorDiagrams so the same SetUp and TearDown run for each design.
class ArmorDiagramGolden : public ArmorDiagrams, public ::testing::WithParamInterface<DiagramCase> {};

TEST_P(ArmorDiagramGolden, BothDiagramsMatchTheCheckedList) {
    gSettings.ThickCircles = GetParam().thick;
    Mech m;
    GetParam().build(m);
    RecordingSurface graphic, text;
    sheetFont(graphic);
    sheetFont(text);
    const qint32 graphicBottom = DiagramSections::Standard(m, graphic);
    const qint32 textBottom = DiagramSections::Quick(m, text, kCol);
    // The dump holds the graphic section, then the text section, each headed by its returned
    // bottom, so a shifted bottom shows up even when the drawing is unchanged.
    const QByteArray dump = ("# graphic, bottom " + QString::number(graphicBottom) + "\n" + graphic.Text() +
                             "\n# text, bottom " + QString::number(textBottom) + "\n" + text.Text() + "\n")
                                .toUtf8();
    // Called before the comparison, so when asked to write, the golden file is refreshed from this
    // run's dump and then compared.
    WriteGoldenIfAsked(dump, QString::fromLatin1(GetParam().file));
    QFile golden(QStringLiteral(QX_TESTS_SOURCE_DIR "/print/golden/") + QLatin1String(GetParam().file));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << GetParam().file;
    const QList<QByteArray> want = golden.readAll().split('\n'), got = dump.split('\n');
    // ASSERT stops at the first differing line and reports it 1-based; the size check after it
    // catches a dump that is only longer or shorter.
    for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i)
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(Designs, ArmorDiagramGolden,
                         ::testing::Values(DiagramCase{"armor-biped-damaged.txt",
                                                       [](Mech& m) {
                                                           fullArmor(m);
                                                           // Overrides the full left torso after fullArmor: 12
                                                           // points, 3 damaged, 2 permanently.
                                                           m.SetArmor(LT, 12);
                                                           m.SetArmorDamage(LT, 3);
                                                           m.SetPermArmorDamage(LT, 2);
                                                           m.SetArmor(RT, 24);
                                                           m.SetArmorDamage(RT, 3);
                                                           m.SetPermArmorDamage(RT, 2);
                                                           m.SetInternalDamage(LL, 4);
                                                           // 17 is the whole arm structure of a 100-ton design,
                                                           // so every right arm structure point is permanently
                                                           // damaged.
                                                           m.SetPermInternalDamage(RA, 17);
                                                       }},
                                           DiagramCase{"armor-quad.txt",
                                                       [](Mech& m) {
                                                           // Set before fullArmor so the quad counts are used.
                                                           m.SetMechMoveType(1);
                                                           fullArmor(m);
                                                           m.SetArmorDamage(LA, 2);
                                                           m.SetPermInternalDamage(LL, 1);
                                                       }},
                                           DiagramCase{"armor-armless.txt",
                                                       [](Mech& m) {
                                                           fullArmor(m);
                                                           m.SetArmless(true);
                                                           // No left arm armor and 4 points on the right arm of
                                                           // an armless design.
                                                           m.SetArmor(LA, 0);
                                                           m.SetArmor(RA, 4);
                                                       }},
                                           DiagramCase{"armor-patchwork.txt",
                                                       [](Mech& m) {
                                                           fullArmor(m);
                                                           m.SetArmorType(7);
                                                           m.SetPatchworkArmorType(LT, 6);
                                                           m.SetPatchworkArmorType(RT, 8);
                                                           m.SetPatchworkArmorType(CT, 9);
                                                       }},
                                           DiagramCase{"armor-destroyed-left-torso.txt",
                                                       [](Mech& m) {
                                                           fullArmor(m);
                                                           m.SetDestroyLocStatus(LT, true);
                                                       }},
                                           DiagramCase{"armor-thick-circles.txt",
                                                       [](Mech& m) {
                                                           // No fullArmor here: 50 tons with only 20 center
                                                           // torso points, 2 of them damaged, drawn with thick
                                                           // circles.
                                                           m.SetTonnage(50);
                                                           m.SetArmor(CT, 20);
                                                           m.SetArmorDamage(CT, 2);
                                                       },
                                                       true},
                                           DiagramCase{"armor-none.txt", [](Mech& m) { m.SetTonnage(20); }}),
                         [](const auto& info) {
                             // Test names come from the file name: "armor-biped-damaged.txt"
                             // becomes "armorbipeddamaged", cut at the first dot and with hyphens
                             // removed, since gtest names may not contain them.
                             QString name =
                                 QString::fromLatin1(info.param.file).section('.', 0, 0).remove('-');
                             return name.toStdString();
                         });
