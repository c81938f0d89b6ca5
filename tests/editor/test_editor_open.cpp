// Opening a file into the design editor: the file's design whatever the preferences say,
// one refresh per open, and the same bytes written back by every user of the open path.

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "WeaponFixture.h"
#include "common/Progress.h"
#include "design/SlotRules.h"
#include "files/ConvertStatus.h"
#include "files/ConvertV1.h"
#include "files/MechFixtures.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// A sample design built on a new editor (preferred chassis Biped) and written to a file.
struct Sample {
    const char* name;
    std::function<void(DesignEditor&)> build;
};

void Named(DesignEditor& ed, const QString& name) {
    ed.SetText(ed.Setup().txtName, name);
    ed.SetText(ed.Setup().txtRef, name.left(3).toUpper() + "-1");
}

const Sample kSamples[] = {
    {"biped",
     [](DesignEditor& ed) {
         Named(ed, "Biped");
         ed.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
     }},
    {"quad",
     [](DesignEditor& ed) {
         gSettings.DefaultMechType = "Quad";
         ed.NewDesign();
         gSettings.DefaultMechType = "Biped";
         Named(ed, "Quad");
     }},
    {"armless",
     [](DesignEditor& ed) {
         Named(ed, "Armless");
         // Armless designs belong to level 3 (a lower level gives the arms back); the
         // shoulder unticked makes one as the program does, the lower arms and hands out of
         // their slots.
         ed.CurrentMech().SetTechLevel(3);
         ed.SetValue(ed.Setup().CBoxLAActs[ActuatorShoulder], false);
         ASSERT_TRUE(ed.CurrentMech().Armless());
     }},
    {"limited",
     [](DesignEditor& ed) {
         Named(ed, "Limited");
         Mech& mech = ed.CurrentMech();
         mech.SetTechLevel(3);
         mech.SetLimitCrits(true);
         ed.Movement().LimitCriticalSlots(gGetLimitedCrits(mech.Tonnage(), 5),
                                          gGetLimitedCrits(mech.Tonnage(), 4),
                                          gGetLimitedCrits(mech.Tonnage(), 3));
     }},
    {"omni",
     [](DesignEditor& ed) {
         Named(ed, "Omni");
         Mech& mech = ed.CurrentMech();
         mech.SetTechLevel(2);
         mech.SetMechMod(2);
         ed.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
         ASSERT_TRUE(mech.LockBaseOmni());
         ASSERT_TRUE(mech.AddNewVariant("Prime"));
         mech.SetInitialOmniConfig("Prime");
     }},
};

class EditorOpenTest : public WeaponEditorTest {
protected:
    // A new editor as the main window sets one up, under a preferred chassis.
    std::unique_ptr<DesignEditor> freshEditor(const QString& preferredChassis) {
        gSettings.DefaultMechType = preferredChassis;
        auto ed = std::make_unique<DesignEditor>();
        ed->LoadNewDesign();
        return ed;
    }

    // A new editor whose design has the tech base and rules level given, to build a file on.
    std::unique_ptr<DesignEditor> sourceDesign(qint16 techBase, qint16 level) {
        auto ed = freshEditor("Biped");
        ed->CurrentMech().SetTechBase(techBase);
        ed->CurrentMech().SetTechLevel(level);
        return ed;
    }

    // Writes a sample; gives the file and each grid's slot count.
    QString writeSample(const Sample& sample, std::array<int, 8>& slotCounts) {
        auto ed = freshEditor("Biped");
        sample.build(*ed);
        // The file holds the totals of what was built.
        ed->UpdateAllTonnages();
        for (int loc = 0; loc < 8; ++loc) slotCounts[loc] = ed->Slots(loc).SlotCount();
        const QString path = folder.file(QString::fromLatin1(sample.name) + ".zqm");
        EXPECT_TRUE(ed->Document().WriteMechFile(path)) << shownTexts();
        return path;
    }
};

TEST_F(EditorOpenTest, EverySampleOpensAsItsFileUnderEveryChassisPreference) {
    for (const Sample& sample : kSamples) {
        std::array<int, 8> counts{};
        const QString path = writeSample(sample, counts);
        const QByteArray original = ReadFile(path);
        ASSERT_FALSE(original.isEmpty());
        for (const char* preferred : {"Biped", "Quad"}) {
            SCOPED_TRACE(testing::Message() << sample.name << " under " << preferred);
            auto ed = freshEditor(preferred);
            ui.services.clear();
            QString reason;
            ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
            EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
            EXPECT_TRUE(ed->IsSaved());
            EXPECT_EQ(ed->Status().SavedText(), "Saved");
            for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ed->Slots(loc).SlotCount(), counts[loc]) << loc;
            const QString again = folder.file(QString("again-%1-%2.zqm").arg(sample.name, preferred));
            ASSERT_TRUE(ed->Document().WriteMechFile(again));
            EXPECT_EQ(ReadFile(again), original);
        }
    }
}

// The armless sample as a foreign file holds it: its actuator flags cleared over the slots of
// a design with arms, the lower arms and hands left in them. The open takes the parts out and
// says so, and the design is unsaved; saved, it is the armless sample the program makes.
TEST_F(EditorOpenTest, AnArmlessFileWithActuatorPartsLeftInItsArmsOpensChangedAndSaysWhy) {
    std::array<int, 8> counts{};
    const QByteArray made = ReadFile(writeSample(kSamples[2], counts));
    const Sample byFlags{"armless-by-flags", [](DesignEditor& ed) {
                             Named(ed, "Armless");
                             Mech& mech = ed.CurrentMech();
                             mech.SetTechLevel(3);
                             mech.Fields().Armless = true;
                             for (qint16 i = 0; i < kActuatorCount; ++i) {
                                 mech.SetLAActuator(i, false);
                                 mech.SetRAActuator(i, false);
                             }
                         }};
    const QString path = writeSample(byFlags, counts);
    for (const char* preferred : {"Biped", "Quad"}) {
        SCOPED_TRACE(preferred);
        auto ed = freshEditor(preferred);
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
        ASSERT_EQ(ui.services.messages().size(), 1) << shownTexts();
        EXPECT_TRUE(ui.services.messages()[0].text.split("\r\n").contains(
            "Actuators taken out of the arms: Lower Arm Actuator (left arm), Hand Actuator (left arm), "
            "Lower Arm Actuator (right arm), Hand Actuator (right arm)."))
            << shownTexts();
        EXPECT_FALSE(ed->IsSaved());
        EXPECT_EQ(ed->Status().SavedText(), "Not Saved");
        for (int arm : {int(LocLeftArm), int(LocRightArm)})
            for (int actuator : {int(ActuatorLower), int(ActuatorHand)})
                EXPECT_FALSE(HoldsActuatorPart(ed->Slots(arm), actuator)) << arm << ":" << actuator;
        const QString again = folder.file(QString("again-by-flags-%1.zqm").arg(preferred));
        ASSERT_TRUE(ed->Document().WriteMechFile(again));
        EXPECT_EQ(ReadFile(again), made);
    }
}

TEST_F(EditorOpenTest, AQuadKeepsItsFrontLegsAndTheirActuators) {
    std::array<int, 8> counts{};
    const QString path = writeSample(kSamples[1], counts);
    for (const char* preferred : {"Biped", "Quad"}) {
        SCOPED_TRACE(preferred);
        auto ed = freshEditor(preferred);
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason));
        EXPECT_EQ(ed->Crits().titles[0], "Front Left Leg");
        EXPECT_EQ(ed->Crits().titles[3], "Rear Right Leg");
        const QStringList legs = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"};
        for (int loc : {0, 5}) {
            ASSERT_EQ(ed->Slots(loc).SlotCount(), 6);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(ed->Slots(loc).SlotAt(i)->Text, legs.at(i));
                EXPECT_TRUE(ed->Slots(loc).TSlotLocked(i));
            }
        }
        const QStringList boxes = {"Hip", "Upper Leg", "Lower Leg", "Foot"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ed->Setup().CBoxLAActs[i].caption, boxes.at(i));
            EXPECT_FALSE(ed->Setup().CBoxLAActs[i].enabled);
        }
        EXPECT_FALSE(ed->Setup().cmboPhysicals.enabled);
        EXPECT_EQ(ed->Status().Text("colFreeSlots").left(11), "Crits Free:");
    }
}

TEST_F(EditorOpenTest, AVersionOneOmniMechWithLimitedSlotsIsCutOnce) {
    // A 50-ton design whose slots are limited, at rules level 3 where its equipment is
    // offered; its base chassis was stored with the arms it has.
    const int armSlots = 12 - gGetLimitedCrits(50, 5);
    const int torsoSlots = 12 - gGetLimitedCrits(50, 4);
    const int legSlots = 6 - gGetLimitedCrits(50, 3);
    const std::array<int, 8> base = {armSlots, torsoSlots, legSlots, legSlots, torsoSlots, armSlots, 12, 6};
    const Bytes v1 = BuildV1Omni("", &base);
    ASSERT_TRUE(WriteFile(folder.file("old.zqm"), WithInt16(v1.data(), v1.offset("movetype") - 2, 3)));
    QByteArray first;
    for (const char* preferred : {"Biped", "Quad"}) {
        SCOPED_TRACE(preferred);
        auto ed = freshEditor(preferred);
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(folder.file("old.zqm"), false, reason)) << reason.toStdString();
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
        ASSERT_TRUE(ed->CurrentMech().LimitCrits());
        for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(ed->Slots(loc).SlotCount(), base[loc]) << loc;
        // A version-1 file is upgraded on its next save.
        EXPECT_FALSE(ed->IsSaved());
        const QString out = folder.file(QString("new-%1.zqm").arg(preferred));
        ASSERT_TRUE(ed->Document().WriteMechFile(out));
        if (first.isEmpty())
            first = ReadFile(out);
        else
            EXPECT_EQ(ReadFile(out), first);
    }
}

TEST_F(EditorOpenTest, TheConversionWritesWhatTheEditorWrites) {
    QDir().mkpath(folder.file("conv"));
    for (const char* name : {"conv/quad.zqm", "open.zqm"})
        ASSERT_TRUE(WriteFile(folder.file(name), BuildV1Plain(3).data()));
    {
        auto ed = freshEditor("Biped");
        QString reason;
        ASSERT_TRUE(ed->OpenMech(folder.file("open.zqm"), false, reason)) << reason.toStdString();
        ASSERT_TRUE(ed->Document().WriteMechFile(folder.file("open.zqm")));
    }
    ConvertStatus status;
    Progress progress(0);
    ConvertV1 convert(status, progress);
    QStringList folders{folder.file("conv") + "/"};
    const ConvertCounters counters = convert.StartConvert(folders, false);
    EXPECT_EQ(counters.successes, 1);
    EXPECT_EQ(ReadFile(folder.file("conv/quad.zqm")), ReadFile(folder.file("open.zqm")));
}

TEST_F(EditorOpenTest, AQuietOpenShowsNothingAndLaysNoSlots) {
    std::array<int, 8> counts{};
    const QString path = writeSample(kSamples[0], counts);
    auto ed = freshEditor("Biped");
    ui.services.clear();
    QString reason;
    ASSERT_TRUE(ed->OpenMech(path, true, reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_EQ(ed->CurrentMech().MechName(), "Biped");
    EXPECT_EQ(ed->CritLocation(1).SlotText(0), "Roll Again");
    EXPECT_TRUE(ed->IsSaved());
    EXPECT_TRUE(ed->IsQuietLoad());
}

TEST_F(EditorOpenTest, AFailedOpenLeavesANewDesignAndGivesTheSavedFileBack) {
    std::array<int, 8> counts{};
    const QString path = writeSample(kSamples[0], counts);
    ASSERT_TRUE(WriteFile(folder.file("bad.zqm"), QByteArray("not a mech file at all")));
    auto ed = freshEditor("Biped");
    QString reason;
    ASSERT_TRUE(ed->OpenMech(path, false, reason));
    ui.services.clear();
    EXPECT_FALSE(ed->OpenMech(folder.file("bad.zqm"), false, reason));
    EXPECT_FALSE(ui.services.shown.isEmpty());
    // The design that came from its file is back, counted as saved.
    EXPECT_EQ(ed->CurrentMech().MechName(), "Biped");
    EXPECT_TRUE(ed->IsSaved());
    EXPECT_EQ(ed->Caption(), AppTitle() + " - " + path);
}

// A good write: the design counts as saved, the window caption and the recent-files list
// name the file, each told once.
TEST_F(EditorOpenTest, AWriteNamesItsFileInTheCaptionAndTheRecentList) {
    auto ed = freshEditor("Biped");
    Named(*ed, "Written");
    QStringList captions;
    int listNotices = 0;
    QObject::connect(ed.get(), &DesignEditor::captionChanged,
                     [&captions](const QString& caption) { captions << caption; });
    QObject::connect(ed.get(), &DesignEditor::recentFilesChanged, [&listNotices] { ++listNotices; });
    const QString path = folder.file("written.zqm");
    ASSERT_TRUE(ed->Document().WriteMechFile(path)) << shownTexts();
    EXPECT_TRUE(ed->IsSaved());
    EXPECT_EQ(captions, QStringList{AppTitle() + " - " + path});
    EXPECT_EQ(ed->Caption(), AppTitle() + " - " + path);
    EXPECT_EQ(listNotices, 1);
    ASSERT_FALSE(gRecentFiles.isEmpty());
    EXPECT_EQ(gRecentFiles.first(), path);
}

TEST_F(EditorOpenTest, WalkingLimitFollowsTheLargestEngineRating) {
    struct Case {
        qint16 tonnage, techBase, engine, walking;
        int max;
    };
    const Case cases[] = {
        {100, 0, 3, 3, 5},  // Large Fusion: 500 / 100
        {100, 3, 9, 3, 4},  // (C) Large Fusion XL: 400 / 100
        {30, 0, 0, 4, 13},  // Fusion: 400 / 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        auto source = sourceDesign(c.techBase, 3);
        Mech& mech = source->CurrentMech();
        mech.SetTonnage(c.tonnage);
        mech.SetEngineType(c.engine);
        mech.SetWalking(c.walking);
        const QString path = folder.file(QString("E%1.zqm").arg(c.engine));
        ASSERT_TRUE(source->Document().WriteMechFile(path));
        auto ed = freshEditor("Biped");
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason));
        EXPECT_EQ(ed->Setup().spinWalking.max, c.max);
        EXPECT_EQ(ed->Setup().spinWalking.value, c.walking);
        EXPECT_EQ(ed->Setup().cmboEngType.Text(), gGetEngineName(c.engine));
        EXPECT_EQ(ed->Setup().cmboTonnage.Text(), QString::number(c.tonnage));
        EXPECT_EQ(ed->Setup().lblRunning.caption, QString::number(ed->CurrentMech().Running()));
    }
}

TEST_F(EditorOpenTest, ImprovedJumpJetsAndClanCase) {
    auto source = freshEditor("Biped");
    Mech& mech = source->CurrentMech();
    mech.SetTechBase(1);
    // Improved jump jets are a level-3 system (a level-2 design loses them).
    mech.SetTechLevel(3);
    mech.SetTonnage(50);
    mech.SetWalking(5);
    mech.SetJumpJetType(1);
    mech.SetJumping(3);
    const QString path = folder.file("Jumper.zqm");
    ASSERT_TRUE(source->Document().WriteMechFile(path));
    auto ed = freshEditor("Biped");
    QString reason;
    ASSERT_TRUE(ed->OpenMech(path, false, reason));
    EXPECT_TRUE(ed->Setup().CBoxImpJJs.value);
    EXPECT_EQ(ed->Setup().spinJumping.max, ed->CurrentMech().Running());
    EXPECT_EQ(ed->Setup().spinJumping.value, 3);
    EXPECT_EQ(ed->Setup().lblJumping.caption, "3");

    // A Clan design below level 3: every CASE list is disabled.
    mech.SetTechLevel(2);
    mech.SetJumpJetType(0);
    ASSERT_TRUE(source->Document().WriteMechFile(path));
    ASSERT_TRUE(ed->OpenMech(path, false, reason));
    for (const auto& c : ed->Armor().cmboCASE) EXPECT_FALSE(c.enabled);
    EXPECT_EQ(ed->Setup().cmboTechBase.Text(), "Clan");
    EXPECT_EQ(ed->Setup().lblWeightClass.caption, "Medium Mech");
}

TEST_F(EditorOpenTest, TheArmorOutlineFollowsTheOpenedChassis) {
    std::array<int, 8> counts{};
    const QString quad = writeSample(kSamples[1], counts);
    const QString biped = writeSample(kSamples[0], counts);
    const QString armless = writeSample(kSamples[2], counts);
    auto ed = freshEditor("Biped");
    QString reason;
    // The arms' armor labels show exactly while the opened design has arms.
    const auto armLabelsShown = [&ed] {
        return ed->Armor().lblArmorLoc[0].visible && ed->Armor().lblArmorLoc[5].visible;
    };
    const auto armLabelsHidden = [&ed] {
        return !ed->Armor().lblArmorLoc[0].visible && !ed->Armor().lblArmorLoc[5].visible;
    };
    ASSERT_TRUE(ed->OpenMech(quad, false, reason));
    EXPECT_EQ(ed->ArmorView().Outline(), ArmorOutline::Quad);
    ASSERT_TRUE(ed->OpenMech(armless, false, reason));
    EXPECT_EQ(ed->ArmorView().Outline(), ArmorOutline::BipedArmless);
    EXPECT_TRUE(armLabelsHidden());
    ASSERT_TRUE(ed->OpenMech(biped, false, reason));
    EXPECT_EQ(ed->ArmorView().Outline(), ArmorOutline::BipedWithArms);
    EXPECT_TRUE(armLabelsShown());
    ASSERT_TRUE(ed->OpenMech(armless, false, reason));
    EXPECT_TRUE(armLabelsHidden());
    ed->NewDesign();
    EXPECT_TRUE(armLabelsShown());
}

namespace {

// A file whose rules level does not offer some of its equipment: the open keeps the
// fall-backs of the availability refresh, tells the user once what it removed or changed,
// and leaves the design unsaved; the file itself is untouched.
struct FallBackCase {
    const char* what;
    qint16 level;
    std::function<void(Mech&)> build;  // on a 50-ton Inner Sphere design at that level
    QStringList lines;                 // the lines of the message, in order
};

}  // namespace

TEST_F(EditorOpenTest, AnOpenThatDropsEquipmentSaysWhatAndLeavesTheDesignUnsaved) {
    const FallBackCase cases[] = {
        {"improved jump jets at level 2",
         2,
         [](Mech& m) {
             m.SetJumpJetType(1);
             m.SetJumping(5);
         },
         {"Jump jets: Improved changed to Standard", "Jumping MP: 5 changed to 0"}},
        {"CASE II at level 2",
         2,
         [](Mech& m) { m.SetCase(1, 2); },
         {"CASE (LT): CASE II changed to No CASE"}},
        {"a supercharger, a null signature system and a turret at level 2",
         2,
         [](Mech& m) {
             m.SetSupercharger(true);
             m.SetSuperchargerLoc(6);
             m.SetNullSigSys(true);
             m.SetLTTurret(true);
         },
         {"Supercharger removed", "Null signature system removed", "Left torso turret removed"}},
        {"improved jump jets, MASC and triple strength myomer at level 1",
         1,
         [](Mech& m) {
             m.SetJumpJetType(1);
             m.SetJumping(4);
             m.SetMASC(true);
             m.SetTSM(true);
         },
         {"Jump jets: Improved changed to Standard", "Jumping MP: 4 changed to 0", "MASC removed",
          "Triple strength myomer removed"}},
    };
    for (const FallBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = freshEditor("Biped");
        Mech& mech = source->CurrentMech();
        mech.SetTechLevel(c.level);
        mech.SetTonnage(50);
        mech.SetWalking(5);
        Named(*source, "Leaper");
        c.build(mech);
        const QString path = folder.file("Leaper.zqm");
        ASSERT_TRUE(source->Document().WriteMechFile(path)) << shownTexts();
        const QByteArray written = ReadFile(path);

        auto ed = freshEditor("Biped");
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
        const QList<MessageRequest> shown = ui.services.messages();
        ASSERT_EQ(shown.size(), 1) << shownTexts();
        EXPECT_EQ(shown[0].title, kOpenChangesTitle);
        EXPECT_EQ(shown[0].icon, MsgIcon::Exclamation);
        QString expected =
            "This design holds equipment that its tech base and rules level do not allow. Opening it "
            "made these changes:\r\n\r\n";
        for (const QString& line : c.lines) expected += "\t" + line + "\r\n";
        expected += "\r\nThe file is unchanged until the design is saved.";
        EXPECT_EQ(shown[0].text, expected) << shownTexts();
        EXPECT_FALSE(ed->IsSaved());
        EXPECT_EQ(ed->Status().SavedText(), "Not Saved");
        EXPECT_EQ(ReadFile(path), written) << "the open writes nothing";
    }
}

namespace {

// A Clan 20-ton design with an SRM-2 and its ammunition in the left torso, written with the
// CASE values given (none stored unless a case sets one).
struct ClanCaseCase {
    const char* what;
    qint16 level;
    std::function<void(Mech&)> build;
    std::array<qint16, 7> caseAfterOpen;  // what the Clan ammunition rule leaves
    QStringList lines;                    // the lines of the change message; none: no message
};

}  // namespace

// On a Clan chassis standard CASE is no choice: it follows the explosive ammunition, and the
// open's CASE check sets it as every weapon change does. What that rule adds or takes away
// is no change to report; what the rules level takes away still is, and only that.
TEST_F(EditorOpenTest, AClanDesignsCaseFollowsItsAmmunitionWithoutAMessage) {
    const ClanCaseCase cases[] = {
        {"level 2, no CASE stored where the ammunition lies", 2, [](Mech&) {}, {0, 1, 0, 0, 0, 0, 0}, {}},
        {"level 2, standard CASE stored where no ammunition lies",
         2,
         [](Mech& m) { m.SetCase(4, 1); },
         {0, 1, 0, 0, 0, 0, 0},
         {}},
        {"level 2, CASE II stored where the ammunition lies",
         2,
         [](Mech& m) { m.SetCase(1, 2); },
         {0, 1, 0, 0, 0, 0, 0},
         {"CASE (LT): CASE II changed to Standard CASE"}},
        {"level 1 with a level-2 item",
         1,
         [](Mech& m) { m.SetMASC(true); },
         {0, 1, 0, 0, 0, 0, 0},
         {"MASC removed"}},
    };
    for (const ClanCaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = sourceDesign(1, c.level);
        Mech& mech = source->CurrentMech();
        ASSERT_EQ(mech.Tonnage(), 20);
        Named(*source, "Stinger");
        Place(*source, Index("SRM-2", 1), 1, 0);
        Place(*source, Index("SRM-2 Ammo", 1), 1, 1);
        c.build(mech);
        const QString path = folder.file("Stinger.zqm");
        ASSERT_TRUE(source->Document().WriteMechFile(path)) << shownTexts();

        auto ed = freshEditor("Biped");
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
        for (qint16 loc = 0; loc < 7; ++loc)
            EXPECT_EQ(ed->CurrentMech().GetCASE(loc), c.caseAfterOpen[loc]) << loc;
        EXPECT_EQ(ed->Armor().cmboCASE[1].Text(), "Standard CASE");
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui.services.messages().isEmpty()) << shownTexts();
            EXPECT_TRUE(ed->IsSaved());
            EXPECT_EQ(ed->Status().SavedText(), "Saved");
            continue;
        }
        const QList<MessageRequest> shown = ui.services.messages();
        ASSERT_EQ(shown.size(), 1) << shownTexts();
        EXPECT_EQ(shown[0].title, kOpenChangesTitle);
        QString listed;
        for (const QString& line : c.lines) listed += "\t" + line + "\r\n";
        EXPECT_TRUE(shown[0].text.contains(":\r\n\r\n" + listed + "\r\nThe file")) << shownTexts();
        EXPECT_FALSE(ed->IsSaved());
    }
}

// A file that its rules level allows whole opens without a message, saved; so does one the
// open only shows.
TEST_F(EditorOpenTest, AnOpenThatChangesNothingSaysNothing) {
    for (qint16 level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        auto source = freshEditor("Biped");
        Mech& mech = source->CurrentMech();
        mech.SetTechLevel(level);
        mech.SetTonnage(50);
        mech.SetWalking(5);
        mech.SetJumping(3);
        if (level >= 2) mech.SetCase(4, 1);
        if (level == 3) mech.SetJumpJetType(1);
        Named(*source, "Stayer");
        const QString path = folder.file("Stayer.zqm");
        ASSERT_TRUE(source->Document().WriteMechFile(path));
        auto ed = freshEditor("Biped");
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason));
        EXPECT_TRUE(ui.services.messages().isEmpty()) << shownTexts();
        EXPECT_TRUE(ed->IsSaved());
        EXPECT_EQ(ed->CurrentMech().Jumping(), 3);
    }
}

// Name, model and fractional accounting after an open are the file's, whatever the editor
// showed before; the totals shown are counted as the file's design counts them, and the
// opened design counts as saved.
TEST_F(EditorOpenTest, NameModelAndFractionalAccountingAreTheFilesWhateverWasShown) {
    struct Case {
        bool fileFA;
        bool shownFA;
        const char* shownName;
    };
    const Case cases[] = {
        {true, false, ""}, {false, true, "Other"}, {true, true, "Stayer"}, {false, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileFA ? "file FA" : "file -") +
                     (c.shownFA ? ", shown FA, " : ", shown -, ") + c.shownName);
        auto source = freshEditor("Biped");
        source->CurrentMech().SetTonnage(55);
        source->CurrentMech().SetWalking(3);
        Named(*source, "Stayer");
        source->SetValue(source->Setup().CBoxUseFA, c.fileFA);
        source->UpdateAllTonnages();
        const QString tons = source->Status().Text("colTotalTonnage");
        const QString path = folder.file("Stayer.zqm");
        ASSERT_TRUE(source->Document().WriteMechFile(path));
        auto ed = freshEditor("Biped");
        ed->SetValue(ed->Setup().CBoxUseFA, c.shownFA);
        ed->SetText(ed->Setup().txtName, c.shownName);
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
        EXPECT_EQ(ed->Setup().CBoxUseFA.value, c.fileFA);
        EXPECT_EQ(ed->CurrentMech().FractionalAccounting(), c.fileFA);
        EXPECT_EQ(ed->Setup().txtName.text, "Stayer");
        EXPECT_EQ(ed->Setup().txtRef.text, "STA-1");
        EXPECT_EQ(ed->CurrentMech().MechName(), "Stayer");
        EXPECT_EQ(ed->CurrentMech().MechModel(), "STA-1");
        EXPECT_EQ(ed->Status().Text("colTotalTonnage"), tons);
        EXPECT_TRUE(ed->IsSaved());
        EXPECT_TRUE(ui.services.messages().isEmpty()) << shownTexts();
    }
}

// The CASE selectors after an open are those of the same design while designing: below
// level 3 an Inner Sphere design's arm and leg selectors are disabled.
TEST_F(EditorOpenTest, CaseSelectorsAfterAnOpenAreThoseOfDesigning) {
    for (qint16 level : {2, 3}) {
        SCOPED_TRACE(level);
        auto source = freshEditor("Biped");
        ASSERT_TRUE(source->Setup().cmboTechLevel.items.contains(QString::number(level)));
        source->Choose(source->Setup().cmboTechLevel,
                       source->Setup().cmboTechLevel.items.indexOf(QString::number(level)));
        ASSERT_EQ(source->CurrentMech().TechLevel(), level);
        std::array<bool, 7> designing{};
        for (int loc = 0; loc < 7; ++loc) designing[loc] = source->Armor().cmboCASE[loc].enabled;
        Named(*source, "Caser");
        const QString path = folder.file("Caser.zqm");
        ASSERT_TRUE(source->Document().WriteMechFile(path));
        auto ed = freshEditor("Biped");
        QString reason;
        ASSERT_TRUE(ed->OpenMech(path, false, reason));
        for (int loc = 0; loc < 7; ++loc) {
            const bool torso = loc == 1 || loc == 4 || loc == 6;
            EXPECT_EQ(ed->Armor().cmboCASE[loc].enabled, level == 3 || torso) << loc;
            EXPECT_EQ(designing[loc], level == 3 || torso) << loc;
        }
    }
}

// A Clan design at rules level 1 (which the program never offers a Clan design: a file from
// elsewhere, or a damaged one) with ferro-fibrous armor and double heat sinks. The level-1
// lists lack both choices, which the open reports as any missing entry; the open changes
// nothing in the design, every control then shows what the design holds, and the design
// counts as saved: it writes back the file's own bytes.
TEST_F(EditorOpenTest, AClanLevelOneFileIsShownAsItsDesignHoldsIt) {
    auto source = freshEditor("Biped");
    source->Choose(source->Setup().cmboTechBase, 1);
    Mech& built = source->CurrentMech();
    built.SetTonnage(50);
    built.SetWalking(5);
    Pick(*source, source->Setup().cmboHeatsinkType, "Double");
    Pick(*source, source->Armor().cmboArmorType, "Ferro-Fibrous");
    Named(*source, "Vesperin");
    built.Fields().TechLevel = 1;
    const QString path = folder.file("Vesperin.zqm");
    ASSERT_TRUE(source->Document().WriteMechFile(path)) << shownTexts();
    const QByteArray written = ReadFile(path);

    auto ed = freshEditor("Biped");
    ui.services.clear();
    QString reason;
    ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
    EXPECT_EQ(ui.services.messageTexts(),
              QStringList({"Unable to find string 'Double' in combo box 'cmboHeatsinkType'.",
                           "Unable to find string 'Ferro-Fibrous' in combo box 'cmboArmorType'."}));

    const Mech& mech = ed->CurrentMech();
    EXPECT_EQ(mech.TechBase(), 1);
    EXPECT_EQ(mech.TechLevel(), 1);
    EXPECT_EQ(mech.HSType(), 1);
    EXPECT_EQ(mech.ArmorType(), 1);
    EXPECT_EQ(mech.HeatDissipation(), 20);
    const struct {
        const ComboModel& combo;
        QString shown;
    } controls[] = {
        {ed->Setup().cmboTechBase, "Clan"},
        {ed->Setup().cmboTechLevel, "1"},
        {ed->Setup().cmboHeatsinkType, "Double"},
        {ed->Armor().cmboArmorType, "Ferro-Fibrous"},
        {ed->Setup().cmboEngType, gGetEngineName(mech.EngineType())},
        {ed->Armor().cmboISType, gGetStructureName(mech.ISType())},
    };
    for (const auto& c : controls) EXPECT_EQ(c.combo.Text(), c.shown) << c.combo.name.toStdString();
    EXPECT_EQ(ed->Setup().lblNumHS.caption, QString::number(mech.HSCount()));
    EXPECT_EQ(ed->Status().Text("colHeatDissipate"), "Heat Dissipation: 20 ");
    EXPECT_TRUE(ed->IsSaved());
    EXPECT_EQ(ed->Status().SavedText(), "Saved");

    const QString again = folder.file("Vesperin-again.zqm");
    ASSERT_TRUE(ed->Document().WriteMechFile(again));
    EXPECT_EQ(ReadFile(again), written);
    EXPECT_EQ(ReadFile(path), written) << "the open writes nothing";
}

// A patchwork file: every box shows its location's type, one that the tech base does not
// list (a file from elsewhere) too, after the message that names it.
TEST_F(EditorOpenTest, APatchworkFileShowsTheTypeOfEachLocationInItsBox) {
    auto source = freshEditor("Biped");
    source->Choose(source->Setup().cmboTechBase, 1);
    Pick(*source, source->Setup().cmboTechLevel, "3");
    Pick(*source, source->Armor().cmboArmorType, gGetArmorName(ArmorPatchwork));
    Pick(*source, source->Armor().cmboPatchwork[LocLeftArm], gGetArmorName(ArmorFerroFibrous));
    Pick(*source, source->Armor().cmboPatchwork[LocCenterTorsoRear], gGetArmorName(ArmorReactive));
    ASSERT_FALSE(
        source->Armor().cmboPatchwork[LocRightLeg].items.contains(gGetArmorName(ArmorLightFerroFibrous)));
    source->CurrentMech().SetPatchworkArmorType(LocRightLeg, ArmorLightFerroFibrous);
    Named(*source, "Quilt");
    const QString path = folder.file("Quilt.zqm");
    ASSERT_TRUE(source->Document().WriteMechFile(path)) << shownTexts();

    auto ed = freshEditor("Biped");
    ui.services.clear();
    QString reason;
    ASSERT_TRUE(ed->OpenMech(path, false, reason)) << reason.toStdString();
    EXPECT_EQ(ui.services.messageTexts(),
              QStringList({"Unable to find string 'Light Ferro-Fibrous' in combo box 'cmboPatchwork'."}));
    const Mech& mech = ed->CurrentMech();
    ASSERT_EQ(mech.ArmorType(), ArmorPatchwork);
    EXPECT_EQ(mech.GetPatchworkArmorType(LocLeftArm), ArmorFerroFibrous);
    EXPECT_EQ(mech.GetPatchworkArmorType(LocCenterTorsoRear), ArmorReactive);
    EXPECT_EQ(mech.GetPatchworkArmorType(LocRightLeg), ArmorLightFerroFibrous);
    for (qint16 loc = 0; loc < 11; ++loc) {
        const ComboModel& box = ed->Armor().cmboPatchwork[loc];
        EXPECT_TRUE(box.visible) << loc;
        EXPECT_EQ(box.Text().toStdString(), gGetArmorName(mech.GetPatchworkArmorType(loc)).toStdString())
            << loc;
    }
}

}  // namespace
