// The game-server text: header and specials words, section item runs and their edge
// cases, and the failures.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ExportFixture.h"
#include "files/MechMux.h"

namespace {

// The bytes are widened one to one by fromLatin1 and split on CR LF. Text ending in CR LF leaves
// an empty last element, which is checked and then dropped; empty text gives an empty list.
QStringList Lines(const Mech& mech) {
    QStringList lines = QString::fromLatin1(MUXFileText(mech)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.last(), QString());  // every line ends with CR LF
    lines.removeLast();
    return lines;
}

// The lines of one section: its name line up to the next section's name line.
QStringList Section(const QStringList& lines, const QString& name) {
    // A name line is one that neither starts with a space nor contains '{'; header lines all hold
    // '{' and so never count. A name other than the sought one stops an open section (break)
    // before it can start a new one. An absent name gives an empty list.
    QStringList out;
    bool in = false;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char(' ')) && !line.contains(QLatin1Char('{'))) {
            if (in) break;
            in = line == name;
        }
        if (in) out << line;
    }
    return out;
}

// Returns the whole line, not just the value, of the first line starting with key plus a space, so
// "Heat_Sinks" cannot match a longer key. Returns an empty string if none does.
QString HeaderValue(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char(' '))) return line;
    return QString();
}

}  // namespace

class MuxExportTest : public ExportFixture {
protected:
    // A 50-ton biped with the standard layout and nothing else.
    void Plain(DesignWorkspace& ws) {
        MechFields& f = ws.CurrentMech().Fields();
        f.MechName = QStringLiteral("Plain");
        f.MechModel = QStringLiteral("PLN-1");
        f.Tonnage = 50;
        f.Walking = 4;
        f.Running = 6;
        LayDefaultLayout(ws);
    }
};

// label becomes the test name; change runs after Plain; an empty specials string expects
// HeaderValue to find no line.
struct SpecialsCase {
    const char* label;
    std::function<void(DesignWorkspace&)> change;
    const char* heatSinks;  // the whole Heat_Sinks line
    const char* specials;   // the whole Specials line; empty: no line
};

class MuxSpecialsTest : public MuxExportTest, public ::testing::WithParamInterface<SpecialsCase> {};

// Compares the Heat_Sinks and Specials lines in full, padding included, for each case.
TEST_P(MuxSpecialsTest, HeaderLines) {
    WindowlessWorkspace ws;
    Plain(ws);
    GetParam().change(ws);
    const QStringList lines = Lines(ws.CurrentMech());
    EXPECT_EQ(HeaderValue(lines, QStringLiteral("Heat_Sinks")), QString::fromLatin1(GetParam().heatSinks));
    EXPECT_EQ(HeaderValue(lines, QStringLiteral("Specials")), QString::fromLatin1(GetParam().specials));
}

namespace {

// Turns an edit of the fields into a change of the workspace's current mech, applied when the case
// runs.
auto Set(std::function<void(MechFields&)> f) {
    return [f](DesignWorkspace& ws) { f(ws.CurrentMech().Fields()); };
}
auto Engine(qint16 type) {
    return Set([type](MechFields& f) { f.EngineType = type; });
}
// The list is copied into a vector because the lambda runs after the initializer_list's array is
// gone. Each index is mounted with ids 1, 2, ... in order and no slots.
auto Weapons(std::initializer_list<qint16> indexes) {
    std::vector<qint16> list(indexes);
    return [list](DesignWorkspace& ws) {
        qint16 id = 1;
        for (qint16 index : list) ExportFixture::Mount(ws, index, id++, {});
    };
}

// The Heat_Sinks line of the plain design, shared by every case that leaves heat sinks alone.
const char* const kTen = "Heat_Sinks       { 10 }";

}  // namespace

// The name generator returns each label, so labels must stay unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Words, MuxSpecialsTest,
    ::testing::Values(
        SpecialsCase{"none", [](DesignWorkspace&) {}, kTen, ""},
        SpecialsCase{"hs_double", Set([](MechFields& f) { f.HSType = 1; }), "Heat_Sinks       { 20 }",
                     "Specials         { DoubleHS }"},
        SpecialsCase{"hs_compact", Set([](MechFields& f) { f.HSType = 2; }), "Heat_Sinks       { 20 }",
                     "Specials         { DoubleHS }"},
        SpecialsCase{"hs_laser", Set([](MechFields& f) { f.HSType = 3; }), "Heat_Sinks       { 20 }",
                     "Specials         { DoubleHS }"},
        SpecialsCase{"hs_clan_double", Set([](MechFields& f) { f.HSType = 4; }), "Heat_Sinks       { 20 }",
                     "Specials         { DoubleHS }"},
        SpecialsCase{"hs_count_wide", Set([](MechFields& f) {
                         // Heat sink types 1 to 4 all double the count (10 gives 20) and all add
                         // DoubleHS.
                         f.HSType = 1;
                         // 20000 doubled is 40000, which does not fit in 16 bits, so the written
                         // count is not computed in a 16-bit value.
                         f.HSCount = 20000;
                     }),
                     "Heat_Sinks       { 40000 }", "Specials         { DoubleHS }"},
        SpecialsCase{"engine_fusion", Engine(0), kTen, ""},
        SpecialsCase{"engine_xl", Engine(1), kTen, "Specials         { XLEngine_Tech }"},
        SpecialsCase{"engine_xxl", Engine(2), kTen, "Specials         { XXL_Tech }"},
        SpecialsCase{"engine_large", Engine(3), kTen, ""},
        SpecialsCase{"engine_large_xl", Engine(4), kTen, ""},
        SpecialsCase{"engine_large_xxl", Engine(5), kTen, ""},
        SpecialsCase{"engine_compact", Engine(6), kTen, "Specials         { CompactEngine_Tech }"},
        SpecialsCase{"engine_clan_xl", Engine(7), kTen, "Specials         { XLEngine_Tech }"},
        SpecialsCase{"engine_clan_xxl", Engine(8), kTen, "Specials         { XXL_Tech }"},
        SpecialsCase{"engine_clan_large_xl", Engine(9), kTen, ""},
        SpecialsCase{"engine_clan_large_xxl", Engine(10), kTen, ""},
        SpecialsCase{"engine_ice", Engine(11), kTen, ""},
        SpecialsCase{"engine_large_ice", Engine(12), kTen, ""},
        SpecialsCase{"engine_light", Engine(13), kTen, "Specials         { LightEngine_Tech }"},
        SpecialsCase{"armor_kinds", Set([](MechFields& f) { f.ArmorType = 6; }), kTen,
                     "Specials         { HardenedArmor_Tech }"},
        SpecialsCase{"armor_stealth", Set([](MechFields& f) { f.ArmorType = 9; }), kTen,
                     "Specials         { StealthArmor_Tech }"},
        SpecialsCase{"armor_light_ff", Set([](MechFields& f) { f.ArmorType = 2; }), kTen, ""},
        SpecialsCase{"structure_clan_endo", Set([](MechFields& f) { f.ISType = 4; }), kTen,
                     "Specials         { EndoSteel_Tech }"},
        SpecialsCase{"structure_composite", Set([](MechFields& f) { f.ISType = 2; }), kTen,
                     "Specials         { CompositeInternal_Tech }"},
        SpecialsCase{"structure_reinforced", Set([](MechFields& f) { f.ISType = 3; }), kTen,
                     "Specials         { ReinforcedInternal_Tech }"},
        SpecialsCase{"clan_chassis", Set([](MechFields& f) { f.TechBase = 4; }), kTen,
                     "Specials         { Clan }"},
        SpecialsCase{"is_chassis_mixed", Set([](MechFields& f) { f.TechBase = 3; }), kTen, ""},
        SpecialsCase{"artemis_srm", Set([](MechFields& f) { f.ArtemisSRM = 2; }), kTen,
                     "Specials         { ArtemisIV }"},
        SpecialsCase{"order", Set([](MechFields& f) {
                         // Fields are set here in a different order from the expected words. The
                         // Specials order therefore comes from the exporter, not from the order of
                         // edits.
                         f.EngineType = 2;
                         f.ISType = 1;
                         f.ArmorType = 1;
                         f.TSM = true;
                         f.MASC = true;
                         f.HSType = 1;
                         // TechBase 1 adds Clan, as 4 does, while the mixed base 3 adds nothing.
                         f.TechBase = 1;
                         f.ArtemisLRM = 1;
                         // Both arms without a lower arm and a hand add FlipArms.
                         f.LAActuators = {true, true, false, false};
                         f.RAActuators = {true, true, false, false};
                     }),
                     "Heat_Sinks       { 20 }",
                     "Specials         { DoubleHS Masc TripleMyomerTech FlipArms Clan ArtemisIV "
                     "FerroFibrous_Tech EndoSteel_Tech XXL_Tech }"},
        SpecialsCase{"one_arm_keeps_its_hand", Set([](MechFields& f) {
                         // One arm that keeps its hand is enough to drop FlipArms.
                         f.LAActuators = {true, true, false, false};
                         f.RAActuators = {true, true, false, true};
                     }),
                     kTen, ""},
        SpecialsCase{"armless_never_flips", Set([](MechFields& f) {
                         // Armless suppresses FlipArms even when both arms lack the lower
                         // actuators.
                         f.Armless = true;
                         f.LAActuators = {true, true, false, false};
                         f.RAActuators = {true, true, false, false};
                     }),
                     kTen, ""},
        // The equipment words by database index; the neighbours one below are other items.
        SpecialsCase{"equipment", Weapons({45, 209, 65, 186, 77, 208, 282, 78, 79, 45}), kTen,
                     "Specials         { ECM ECM IS_AMS CL_AMS BeagleProbe BeagleProbe BeagleProbe "
                     "C3SlaveTech C3MasterTech ECM }"},
        SpecialsCase{"neighbours", Weapons({44, 64, 76, 185, 207, 281}), kTen, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Running 0 writes ".00" with no leading zero, Jumping 4 writes 43.00, and a negative BV is
// written as it is. The tenth line is already Left_Arm because no Specials line is written.
TEST_F(MuxExportTest, HeaderOfSpeedsMoveTypeAndValues) {
    WindowlessWorkspace ws;
    Plain(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.Running = 0;
    f.Jumping = 4;
    f.BattleValue = -5;
    const QStringList lines = Lines(ws.CurrentMech());
    EXPECT_EQ(lines.mid(0, 10),
              QStringList({"Name             { Plain }", "Reference        { PLN-1 }",
                           "Type             { Mech }", "Move_Type        { Biped }",
                           "Tons             { 50 }", "Heat_Sinks       { 10 }", "Mech_BV          { -5 }",
                           "Max_Speed        { .00 }", "Jump_Speed       { 43.00 }", "Left_Arm"}));
    // A move type with no entry in the exporter's table drops the whole Move_Type line instead of
    // writing an empty value.
    f.MechMoveType = 2;  // no table entry: no move type line
    EXPECT_EQ(HeaderValue(Lines(ws.CurrentMech()), QStringLiteral("Move_Type")), QString());
}

// CRIT numbers are slot index plus one. Slots freed by missing actuators hold items: the left
// arm's jump jet at index 2 is CRIT_3 and the laser at index 4 is CRIT_5.
TEST_F(MuxExportTest, ArmsWithoutLowerActuatorsStartTheirItemsEarlier) {
    WindowlessWorkspace ws;
    Plain(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.LAActuators = {true, true, false, false};  // no lower arm, no hand
    f.RAActuators = {true, true, true, false};   // no hand
    // The slots the missing actuators left behind hold items.
    Item(ws, 0, 2, QStringLiteral("Jump Jet"), QStringLiteral("cJJ1"));
    // A roll-again slot is written as no line, which leaves the gap between CRIT_3 and CRIT_5.
    ws.Slots(0).ChangeCrit(kRollAgain, 3, false, false, false, false, false, kNoItemID);
    Mount(ws, kMediumLaser, 1, {{0, 4, 1}});
    ws.Slots(5).ChangeCrit(kRollAgain, 3, false, false, false, false, false, kNoItemID);
    Mount(ws, kMediumLaser, 2, {{5, 3, 1}});
    const QStringList lines = Lines(ws.CurrentMech());
    EXPECT_EQ(Section(lines, QStringLiteral("Left_Arm")),
              QStringList({"Left_Arm", "  Armor          { 0 }", "  Internals      { 8 }",
                           "    CRIT_1       { ShoulderOrHip - - }", "    CRIT_2       { UpperActuator - - }",
                           "    CRIT_3       { JumpJet - - }", "    CRIT_5       { IS.MediumLaser - - }"}));
    EXPECT_EQ(
        Section(lines, QStringLiteral("Right_Arm")),
        QStringList({"Right_Arm", "  Armor          { 0 }", "  Internals      { 8 }",
                     "    CRIT_1       { ShoulderOrHip - - }", "    CRIT_2       { UpperActuator - - }",
                     "    CRIT_3       { LowerActuator - - }", "    CRIT_4       { IS.MediumLaser - - }"}));
}

// mid(7) skips the name, armor and internals lines and the four actuator lines. Targeting system
// type 7 adds OnTC to the laser; the two-slot rear rocket launcher gets RearMount OneShot; the
// rear flamer, whose name holds a blank, gets one dash and no RearMount; "Old Heavy Gun" gets no
// tail; and the item at index 6 writes no line.
TEST_F(MuxExportTest, WeaponNameBlanksDecideTheTail) {
    WindowlessWorkspace ws;
    Plain(ws);
    ws.CurrentMech().Fields().TargSysType = 7;
    Mount(ws, kFlamer, 1, {{5, 4, 1}}, {.rear = true});
    Mount(ws, kOldGun, 2, {{5, 5, 1}});
    Mount(ws, kOddGear, 3, {{5, 6, 1}});
    Mount(ws, kRocketLauncher, 4, {{5, 7, 2}}, {.rear = true});
    Mount(ws, kMediumLaser, 5, {{5, 9, 1}});
    const QStringList section = Section(Lines(ws.CurrentMech()), QStringLiteral("Right_Arm"));
    EXPECT_EQ(section.mid(7),
              QStringList({"    CRIT_5       { IS Flamer - }", "    CRIT_6       { Old Heavy Gun }",
                           "    CRIT_8-9     { IS.RocketLauncher10 - RearMount OneShot }",
                           "    CRIT_10      { IS.MediumLaser - OnTC }"}));
}

// In the arm the three heat sinks join into CRIT_5-7 although their texts differ. In the torso the
// run breaks where the text changes, so one single and one two-slot line result.
TEST_F(MuxExportTest, OnlyTorsosLegsAndHeadTellNeighbouringTextsApart) {
    WindowlessWorkspace ws;
    Plain(ws);
    for (int loc : {5, 1}) {
        Item(ws, loc, 4, QStringLiteral("Heat Sink"), QStringLiteral("cHS1"));
        Item(ws, loc, 5, QStringLiteral("Double Heat Sink"), QStringLiteral("cHS2"));
        Item(ws, loc, 6, QStringLiteral("Double Heat Sink"), QStringLiteral("cHS3"));
    }
    const QStringList lines = Lines(ws.CurrentMech());
    EXPECT_EQ(Section(lines, QStringLiteral("Right_Arm")).mid(7),
              QStringList({"    CRIT_5-7     { HeatSink - - }"}));
    EXPECT_EQ(Section(lines, QStringLiteral("Left_Torso")).mid(4),
              QStringList({"    CRIT_5       { HeatSink - - }", "    CRIT_6-7     { HeatSink - - }"}));
}

TEST_F(MuxExportTest, RunsEndAtEmptySlotsAndAtTheLastSlot) {
    WindowlessWorkspace ws;
    Plain(ws);
    // Seven slots from index 5 reach index 11, written CRIT_6-12. The run ends at the last slot,
    // not at a following slot.
    Mount(ws, kAC10, 1, {{1, 5, 7}});  // reaches the last slot
    // Jump jets at indexes 0 and 2 with empty index 1 between them become two separate lines.
    Item(ws, 1, 0, QStringLiteral("Jump Jet"), QStringLiteral("cJJ1"));
    Item(ws, 1, 2, QStringLiteral("Jump Jet"), QStringLiteral("cJJ2"));
    EXPECT_EQ(Section(Lines(ws.CurrentMech()), QStringLiteral("Left_Torso")).mid(4),
              QStringList({"    CRIT_1       { JumpJet - - }", "    CRIT_3       { JumpJet - - }",
                           "    CRIT_6-12    { IS.AC10 - - }"}));
}

// An item without a game-server name is written with an empty name field and reported in a message
// naming the slot text.
TEST_F(MuxExportTest, UnknownItemIsReportedAndWrittenWithoutName) {
    WindowlessWorkspace ws;
    Plain(ws);
    Item(ws, 1, 0, QStringLiteral("Mystery Box"), QStringLiteral("cMB1"));
    EXPECT_EQ(Section(Lines(ws.CurrentMech()), QStringLiteral("Left_Torso")).mid(4),
              QStringList({"    CRIT_1       {  - - }"}));
    ASSERT_EQ(ui_.services.messageTexts().size(), 1);
    EXPECT_EQ(ui_.services.messageTexts().front(),
              QStringLiteral("gGetMUXItemName could not find item: Mystery Box"));
}

// Two unknown items in two locations give one message per export, so the second export brings the
// total to two.
TEST_F(MuxExportTest, EveryExportReportsItsUnknownItems) {
    QTemporaryDir dir;
    WindowlessWorkspace ws;
    Plain(ws);
    Item(ws, 1, 0, QStringLiteral("Mystery Box"), QStringLiteral("cMB1"));
    Item(ws, 4, 0, QStringLiteral("Mystery Box"), QStringLiteral("cMB2"));
    const QString path = dir.filePath(QStringLiteral("out.mux"));
    ASSERT_TRUE(SaveMUXFile(ws.CurrentMech(), path));
    EXPECT_EQ(ui_.services.messageTexts().size(), 1);  // once per export, not per slot
    ASSERT_TRUE(SaveMUXFile(ws.CurrentMech(), path));
    EXPECT_EQ(ui_.services.messageTexts(),
              QStringList({QStringLiteral("gGetMUXItemName could not find item: Mystery Box"),
                           QStringLiteral("gGetMUXItemName could not find item: Mystery Box")}));
}

TEST_F(MuxExportTest, TextIsWindows1252) {
    WindowlessWorkspace ws;
    Plain(ws);
    // ä must come out as the single byte E4, not as UTF-8.
    ws.CurrentMech().Fields().MechName = QStringLiteral("K\u00e4fer");
    EXPECT_TRUE(
        MUXFileText(ws.CurrentMech()).startsWith("Name             { K\xe4"
                                                  "fer }\r\n"));
}

// A slot naming weapon id 77, which the design does not carry, fails the export with a generic
// "Error" box naming SaveMUXFile, and the old file keeps its bytes.
TEST_F(MuxExportTest, FailureIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.mux"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    WindowlessWorkspace ws;
    Plain(ws);
    // A slot that names a weapon the design does not carry.
    ws.Slots(1).ChangeCrit(QStringLiteral("Medium Laser"), 0, true, false, false, true, false,
                           QStringLiteral("77"));
    EXPECT_FALSE(SaveMUXFile(ws.CurrentMech(), path));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_EQ(ui_.services.messages().front().title, QStringLiteral("Error"));
    EXPECT_TRUE(ui_.services.messages().front().text.contains(QStringLiteral("Function: Mech.SaveMUXFile")));

    // A folder that cannot take the file.
    WindowlessWorkspace good;
    Plain(good);
    // A missing folder fails with a second message, and the export does not create the folder.
    EXPECT_FALSE(SaveMUXFile(good.CurrentMech(), dir.filePath(QStringLiteral("missing/sub/x.mux"))));
    EXPECT_EQ(ui_.services.messages().size(), 2);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());

    // A design without a window writes the slots it owns.
    Mech loose;
    // A Mech with no window still exports from its own slots without any message.
    EXPECT_TRUE(SaveMUXFile(loose, dir.filePath(QStringLiteral("loose.mux"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("loose.mux"))));
    EXPECT_EQ(ui_.services.messages().size(), 2);
}
