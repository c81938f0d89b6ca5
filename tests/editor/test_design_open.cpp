// A design file opened without any window comes out as the design editor leaves it after
// opening the same file: the same design (what the file writes back, its game-server
// text, its record sheet), the same message about what fell back, the same saved state,
// and the same design after a switch of OmniMech configuration. Each sample exercises a
// rule of the open: a quad's front legs, limited slots, the Clan ammunition rule, what a
// rules level lets fall back, and the version-1 readers.

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "WeaponFixture.h"
#include "campaign/MemberEditorModel.h"
#include "campaign/UnitFile.h"
#include "campaign/UnitList.h"
#include "campaign/UnitPrint.h"
#include "campaign/UnitWindowModel.h"
#include "design/DefaultSlots.h"
#include "design/SlotRules.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "files/MechFixtures.h"
#include "files/MechMux.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "readout/ReadoutEquipmentTable.h"
#include "rules/BVData.h"
#include "rules/ConstructionTables.h"
#include "valuation/PilotAdjustedBV.h"

namespace {

struct Built {
    const char* name;
    std::function<void(DesignEditor&)> build;
};

// What a design shows to everything that reads it without editing it.
// The record sheet of a design on the recording surface.
QStringList Sheet(Mech& mech) {
    RecordingSurface sheet;
    PrintJobSettings job;
    job.target = &sheet;
    job.toPrinter = false;
    job.pilotName = "Kai";
    job.pilotGunnery = "3";
    job.pilotPiloting = "4";
    job.adjustBV = true;
    PrintRecordSheet(mech, job);
    return sheet.Lines();
}

QString Seen(Mech& mech) {
    QStringList out;
    QByteArray bytes;
    ErrorInfo failure;
    if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0) mech.SaveCurrentConfig();
    out << (BuildMechData(mech, bytes, failure) ? QString::fromLatin1(bytes.toHex()) : failure.description);
    out << QString::fromLatin1(MUXFileText(mech));
    out << Sheet(mech).join('\n');
    return out.join('\n');
}

// A run of critical hit table lines of one item on a record sheet: the twips of its
// first and last line and how many lines it has.
struct SheetRun {
    double x = 0, firstY = 0, lastY = 0;
    int lines = 0;
};

// The runs of the numbered slot lines ("   5. Hatchet") of an item in the sheet's
// critical hit table, in the order they are drawn.
std::vector<SheetRun> SlotRuns(const QStringList& sheet, const QString& item) {
    static const QRegularExpression slotLine(
        QStringLiteral("^text ([0-9.]+),([0-9.]+) .*\"   \\(?[0-9]+\\)?\\. (.*)\"$"));
    std::vector<SheetRun> runs;
    bool inRun = false;
    for (const QString& line : sheet) {
        const QRegularExpressionMatch m = slotLine.match(line);
        if (!m.hasMatch() || m.captured(3) != item) {
            inRun = false;
            continue;
        }
        const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        if (!inRun) runs.push_back({x, y, y, 0});
        inRun = true;
        runs.back().lastY = y;
        ++runs.back().lines;
    }
    return runs;
}

// Whether the sheet draws a bracket's upright left of a run, from within its first line to
// within its last (a line of the table is 168 twips high at the table's 7 points).
bool HasBracketOver(const QStringList& sheet, const SheetRun& run) {
    static const QRegularExpression upright(QStringLiteral("^line ([0-9.]+),([0-9.]+)-([0-9.]+),([0-9.]+) "));
    constexpr double kLine = 7 * 24;
    for (const QString& line : sheet) {
        const QRegularExpressionMatch m = upright.match(line);
        if (!m.hasMatch()) continue;
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        if (x1 == x2 && x1 < run.x && y1 > run.firstY && y1 < run.firstY + kLine && y2 > run.lastY &&
            y2 < run.lastY + kLine)
            return true;
    }
    return false;
}

// Which choice lists and option boxes of the setup and armor panes are shown and enabled, and
// the entries of every list shown.
template <class Control>
void AddShown(QStringList& out, const QString& name, const Control& control) {
    if constexpr (IsControlArray<Control>::value) {
        int i = 0;
        for (const auto& element : control) AddShown(out, name + QString::number(i++), element);
    } else if constexpr (std::is_base_of_v<ComboModel, Control>) {
        out << QStringLiteral("%1 %2%3 [%4]")
                   .arg(name)
                   .arg(control.visible)
                   .arg(control.enabled)
                   .arg(control.visible ? control.items.join('|') : QString());
    } else if constexpr (std::is_base_of_v<CheckModel, Control>) {
        out << QStringLiteral("%1 %2%3").arg(name).arg(control.visible).arg(control.enabled);
    }
}

// Left out: the level list, which the tech base fills (an opened Clan design keeps level 1
// listed), and the heat-sink list, which keeps offering the heat sinks of an opened design
// that its level does not offer.
QStringList ShownChoices(const DesignEditor& ed) {
    QStringList out;
    const auto add = [&out](const char* name, const auto& control) {
        const QString named = QString::fromLatin1(name);
        if (named != "cmboTechLevel" && named != "cmboHeatsinkType") AddShown(out, named, control);
    };
    VisitControls(ed.Setup(), add);
    VisitControls(ed.Armor(), add);
    return out;
}

}  // namespace

class DesignOpenTest : public WeaponEditorTest {
protected:
    // The messages of an open, without those of the editor's controls (a combo that does not
    // list a value of the file), which a design without a window has none of.
    // The editor's design saved to "saved.zqm" opens as saved, with nothing told: nothing more
    // to change. The path of the saved file.
    QString ExpectSavedOpensAsSaved(DesignEditor& editor) {
        const QString saved = folder.file("saved.zqm");
        EXPECT_TRUE(editor.Document().WriteMechFile(saved));
        ui.services.clear();
        DesignEditor again;
        QString reason;
        EXPECT_TRUE(again.OpenMech(saved, false, reason)) << reason.toStdString();
        EXPECT_EQ(Told(), QStringList());
        EXPECT_TRUE(again.IsSaved());
        return saved;
    }

    QStringList Told() {
        QStringList out;
        for (const QString& text : ui.services.messageTexts())
            if (!text.startsWith("Unable to find string")) out << text;
        ui.services.clear();
        return out;
    }

    void ExpectSameOpen(const QString& path, const char* what) {
        SCOPED_TRACE(what);
        ui.services.clear();
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        const QStringList editorTold = Told();
        Mech design;
        bool asStored = false;
        ASSERT_TRUE(OpenDesign(design, path, false, reason, &asStored)) << reason.toStdString();
        EXPECT_EQ(Told(), editorTold);
        EXPECT_EQ(asStored, editor.IsSaved());
        EXPECT_EQ(design.ParentWindow(), nullptr);
        EXPECT_EQ(Seen(design), Seen(editor.CurrentMech()));
        ExpectControlsShow(editor);

        Mech& opened = editor.CurrentMech();
        if (!opened.IsOmniMech() || !opened.OmniBaseLocked()) return;
        for (qint16 c = 0; c < opened.OmniConfigCount(); ++c) {
            const QString name = opened.GetOmniConfigName(c);
            if (name == opened.CurrentConfig()) continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(opened.ChangeOmniConfig(name, false));
            editor.Weapons().RefreshSelectedWeapons();
            editor.UpdateAllTonnages(false);
            ASSERT_TRUE(SwitchDesignConfig(design, name));
            EXPECT_EQ(Seen(design), Seen(opened));
        }
        EXPECT_FALSE(SwitchDesignConfig(design, "No Such Config"));
    }

    // The controls of the editor show the design it opened.
    void ExpectControlsShow(DesignEditor& editor) {
        const Mech& mech = editor.CurrentMech();
        const SetupPaneModel& setup = editor.Setup();
        EXPECT_EQ(setup.txtName.text, mech.MechName());
        EXPECT_EQ(setup.cmboTonnage.Text(), QString::number(mech.Tonnage()));
        EXPECT_EQ(setup.cmboTechBase.Text(), gGetTechBaseName(mech.TechBase()));
        EXPECT_EQ(setup.cmboTechLevel.Text(), QString::number(mech.TechLevel()));
        EXPECT_EQ(setup.cmboMechType.Text(), gGetMoveTypeName(mech.MechMoveType()));
        EXPECT_EQ(setup.cmboEngType.Text(), gGetEngineName(mech.EngineType()));
        EXPECT_EQ(setup.cmboHeatsinkType.Text(), gGetHeatSinkName(mech.HSType()));
        EXPECT_EQ(setup.spinWalking.value, mech.Walking());
        EXPECT_EQ(setup.spinJumping.value, mech.Jumping());
        EXPECT_EQ(setup.spinHS.value, mech.HSCount());
        EXPECT_EQ(setup.CBoxLimitCrits.value, mech.LimitCrits());
        EXPECT_EQ(editor.Armor().cmboArmorType.Text(), gGetArmorName(mech.ArmorType()));
        EXPECT_EQ(editor.Armor().cmboISType.Text(), gGetStructureName(mech.ISType()));
        if (mech.IsOmniMech() && !mech.CurrentConfig().isEmpty()) {
            EXPECT_EQ(setup.cmboOmniVariant.Text(), mech.CurrentConfig());
        }
    }

    // A Clan OmniMech with a locked base and two configurations: "Prime" with an LRM-5 and
    // its ammunition in the right torso, "Bravo" with an ER medium laser in the left arm
    // (and, with bravoAmmo, SRM-2 ammunition in the left torso, where CASE follows it).
    void ClanOmni(DesignEditor& ed, bool bravoAmmo) {
        Design(ed, 1, 2);
        Mech& mech = ed.CurrentMech();
        mech.SetMechMod(2);
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        Place(ed, Index("LRM-5", 1), 4, 0);
        Place(ed, Index("LRM-5 Ammo", 1), 4, 1);
        ed.UpdateAllTonnages();
        ASSERT_TRUE(mech.AddNewVariant("Bravo"));
        ASSERT_TRUE(mech.ChangeOmniConfig("Bravo", true));
        if (bravoAmmo) Place(ed, Index("SRM-2 Ammo", 1), 1, 0);
        Place(ed, Index("ER Medium Laser", 1), 0, 4);
        ed.UpdateAllTonnages();
    }

    // A 50-ton level-3 OmniMech with two configurations: "Prime" with a Medium Laser in the
    // left torso, and "B" (left live) with a hand and a hatchet on the left arm and Medium
    // Lasers in both arms.
    void OmniWithArmWeapons(DesignEditor& ed, const std::function<void(DesignEditor&)>& onBase = {}) {
        Design(ed, 0, 3);
        Pick(ed, ed.Setup().cmboTonnage, "50");
        Mech& mech = ed.CurrentMech();
        ed.SetValue(ed.Setup().CBoxLAActs[2], false);
        ed.SetValue(ed.Setup().CBoxRAActs[2], false);
        if (onBase) onBase(ed);
        mech.SetMechMod(2);
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        Place(ed, Index("Medium Laser"), LocLeftTorso, 0);
        ed.UpdateAllTonnages();
        ASSERT_TRUE(mech.AddNewVariant("B"));
        ASSERT_TRUE(mech.ChangeOmniConfig("B", true));
        ed.SetValue(ed.Setup().CBoxLAActs[3], true);
        Pick(ed, ed.Setup().cmboPhysicals, "Hatchet");
        ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
        ASSERT_TRUE(mech.LAPhysical());
        Place(ed, Index("Medium Laser"), LocLeftArm, 10);
        Place(ed, Index("Medium Laser"), LocRightArm, 4);
        ed.UpdateAllTonnages();
        ASSERT_GE(mech.FreeTonnage(), 0);
        ASSERT_TRUE(mech.SaveCurrentConfig());
    }

    // Made armless as only a foreign file is: every actuator flag off, of the design, its base
    // and each configuration; the slots as they were.
    static void MakeFileArmless(Mech& mech) {
        MechFields& f = mech.Fields();
        f.Armless = true;
        f.LAActuators = {};
        f.RAActuators = {};
        f.OmniBaseLAActuators = {};
        f.OmniBaseRAActuators = {};
        for (const QString& name : f.ConfigNames)
            if (const std::shared_ptr<OmniActuators> actuators = f.ConfigActuators.Find(name))
                for (int arm : {int(LocLeftArm), int(LocRightArm)})
                    for (int i = 0; i < kActuatorCount; ++i) actuators->SetActuator(arm, i, false);
    }

    // An OmniMech whose configuration "B" is stored with a targeting computer of one slot for
    // five Medium Lasers and a heat sink in the slot below it, before the computer followed
    // them; "Prime" is live.
    void OmniWithGrowingComputer(DesignEditor& ed) {
        Design(ed, 0, 2);
        Mech& mech = ed.CurrentMech();
        Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
        for (int i = 0; i < 3; ++i) Place(ed, Index("Medium Laser"), LocRightTorso, i);
        LocationSlots& lt = ed.Slots(LocLeftTorso);
        lt.ChangeCrit("Targeting Computer", 0, false, false, false, true, false, "cTS0");
        ed.UnallocatedItems().Clear();
        ed.UpdateAllTonnages(true);
        ASSERT_EQ(mech.TCSize(), 1);
        mech.SetMechMod(ModOmniMech);
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        ASSERT_TRUE(mech.AddNewVariant("B"));
        ASSERT_TRUE(mech.ChangeOmniConfig("B", true));
        // Two lasers more and a heat sink below the computer, stored before the computer
        // followed them.
        for (int i = 3; i < 5; ++i) Place(ed, Index("Medium Laser"), LocRightTorso, i);
        lt.ChangeCrit("Heat Sink", 1, false, true, false, true, false, "cHS1");
        mech.SetHSCount(qint16(mech.HSCount() + 1));
        ASSERT_TRUE(mech.ChangeOmniConfig("Prime", true));
    }

    // The file's design as stored, changed by edit and written back as it is (nothing
    // recalculated), as another program or a damaged copy holds it.
    void RewriteStored(const QString& path, const std::function<void(Mech&)>& edit) {
        Mech stored;
        LayDefaultSlots(stored);
        QString error;
        ASSERT_TRUE(TOpenMech(stored, path, false, error)) << error.toStdString();
        edit(stored);
        // The bytes of the design as it is: a save would store the live configuration anew.
        QByteArray bytes;
        ErrorInfo failure;
        ASSERT_TRUE(BuildMechData(stored, bytes, failure)) << failure.description.toStdString();
        ASSERT_TRUE(WriteFile(path, bytes));
    }

    QString Write(const Built& sample) {
        DesignEditor ed;
        ed.LoadNewDesign();
        sample.build(ed);
        ed.UpdateAllTonnages();
        const QString path = folder.file(QString::fromLatin1(sample.name) + ".zqm");
        Mech& mech = ed.CurrentMech();
        if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0)
            mech.SaveCurrentConfig();
        EXPECT_TRUE(SaveMech(mech, path, true));
        return path;
    }
};

TEST_F(DesignOpenTest, ADesignOpenedWithoutAWindowIsTheEditorsOpenedDesign) {
    const Built samples[] = {
        {"quad",
         [](DesignEditor& ed) {
             Pick(ed, ed.Setup().cmboMechType, "Quad");
             Place(ed, Index("Medium Laser"), 5, 4);
         }},
        {"limited",
         [this](DesignEditor& ed) {
             Design(ed, 0, 3);
             ed.SetValue(ed.Setup().CBoxLimitCrits, true);
             Place(ed, Index("Medium Laser"), 1, 0);
         }},
        {"clan-ammo-no-case",
         [this](DesignEditor& ed) {
             // A Clan design whose file stores no CASE where its ammunition is: the open
             // adds it without a word.
             Design(ed, 1, 2);
             Place(ed, Index("SRM-2", 1), 1, 0);
             Place(ed, Index("SRM-2 Ammo", 1), 1, 1);
             ed.CurrentMech().Fields().CASE = {};
         }},
        {"level-one-with-level-three-items",
         [this](DesignEditor& ed) {
             // Built at level 3, stored as level 1: the open lets the items fall back.
             Design(ed, 0, 3);
             ed.SetValue(ed.Setup().CBoxLimitCrits, true);
             ed.SetValue(ed.Setup().CBoxTSM, true);
             ed.SetValue(ed.Armor().CBoxLTTurret, true);
             ed.SetValue(ed.Setup().CBoxNullSigSys, true);
             Place(ed, Index("Medium Laser"), 1, 3);
             ed.CurrentMech().Fields().TechLevel = 1;
         }},
        {"clan-level-one-with-level-two-choices",
         [this](DesignEditor& ed) {
             // A Clan design stored as level 1 with double heat sinks and ferro-fibrous
             // armor: the open keeps both.
             Design(ed, 1, 2);
             Pick(ed, ed.Setup().cmboHeatsinkType, "Double");
             Pick(ed, ed.Armor().cmboArmorType, "Ferro-Fibrous");
             ed.CurrentMech().Fields().TechLevel = 1;
         }},
        {"clan-omni", [this](DesignEditor& ed) { ClanOmni(ed, false); }},
        {"armless-with-items-in-its-arms",
         [this](DesignEditor& ed) {
             // Only a foreign or damaged file holds them: the open takes them off the arms
             // and names them.
             Design(ed, 0, 3);
             ed.SetValue(ed.Setup().CBoxLAActs[0], false);
             Place(ed, Index("Medium Laser"), 0, 4);
             Place(ed, Index("Small Laser"), 5, 6);
         }},
    };
    for (const Built& sample : samples) ExpectSameOpen(Write(sample), sample.name);

    // Version-1 files: a plain design whose level takes its turret and limited slots, and a
    // locked OmniMech whose configurations are recalculated on the way in.
    const QString plain = folder.file("v1-plain.zqm");
    ASSERT_TRUE(WriteFile(plain, BuildV1Plain(3).data()));
    ExpectSameOpen(plain, "version-1 plain");
    const QString omni = folder.file("v1-omni.zqm");
    ASSERT_TRUE(WriteFile(omni, BuildV1Omni(QByteArray()).data()));
    ExpectSameOpen(omni, "version-1 OmniMech");
}

// Every mech file the reader tests are built from opens alike in the editor and without a
// window: the version-2 designs in each weapon record format, the version-2 OmniMech, and
// the version-1 designs, among them an OmniMech whose limited slots are cut before its
// stored configurations are recalculated.
TEST_F(DesignOpenTest, EveryFileOfTheTestDataOpensAsTheEditorOpensIt) {
    const auto atLevelThree = [](const Bytes& sample) {
        return WithInt16(sample.data(), sample.offset("movetype") - 2, 3);
    };
    struct Sample {
        const char* name;
        QByteArray bytes;
    };
    const Sample samples[] = {
        {"v2-plain", BuildV2Plain().data()},
        {"v2-plain-weapon-format-2", BuildV2Plain({2}).data()},
        {"v2-plain-weapon-format-0", BuildV2Plain({0}).data()},
        {"v2-plain-extra-definitions", BuildV2Plain({3, 2}).data()},
        {"v2-omni", BuildV2Omni().data()},
        {"v1-omni", BuildV1Omni(QByteArray()).data()},
        {"v1-omni-level-3", atLevelThree(BuildV1Omni(QByteArray()))},
        {"v1-land-air", BuildV1Plain().data()},
        {"v1-plain", BuildV1Plain(3).data()},
        {"v1-plain-level-3", atLevelThree(BuildV1Plain(3))},
    };
    for (const Sample& sample : samples) {
        const QString path = folder.file(QString::fromLatin1(sample.name) + ".zqm");
        ASSERT_TRUE(WriteFile(path, sample.bytes));
        ExpectSameOpen(path, sample.name);
    }
}

TEST_F(DesignOpenTest, AFileThatDoesNotOpenIsReportedAsTheEditorReportsIt) {
    const QString junk = folder.file("junk.zqm");
    ASSERT_TRUE(WriteFile(junk, "not a mech file"));
    DesignEditor editor;
    QString editorReason;
    EXPECT_FALSE(editor.OpenMech(junk, true, editorReason));
    Mech design;
    QString reason;
    EXPECT_FALSE(OpenDesign(design, junk, true, reason));
    EXPECT_EQ(reason, editorReason);
    EXPECT_TRUE(ui.services.shown.isEmpty());

    EXPECT_FALSE(OpenDesign(design, junk, false, reason));
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_FALSE(ui.services.messages().front().text.isEmpty());
}

// The slots of a physical weapon are not in the file; an opened design knows them all the
// same, the editor's open and the open without a window alike: its record sheet brackets
// the weapon's slots and the readout gives the slot count. Opening and saving again writes
// the file's bytes.
TEST_F(DesignOpenTest, TheOpenedDesignsPhysicalWeaponTakesItsSlots) {
    struct Case {
        const char* name;
        const char* tonnage;
        const char* weapon;
        bool leftArm, rightArm;
        int size;
    };
    const Case cases[] = {
        {"hatchet-left-55", "55", "Hatchet", true, false, 4},
        {"sword-both-100", "100", "Sword", true, true, 7},
        {"mace-right-30", "30", "Mace", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write({c.name, [this, &c](DesignEditor& ed) {
                                        Design(ed, 0, 3);
                                        Pick(ed, ed.Setup().cmboTonnage, c.tonnage);
                                        Pick(ed, ed.Setup().cmboPhysicals, c.weapon);
                                        if (c.leftArm) ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
                                        if (c.rightArm) ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
                                        ASSERT_EQ(ed.CurrentMech().PhysicalSize(), c.size);
                                    }});
        const QByteArray file = ReadFile(path);
        ASSERT_FALSE(file.isEmpty());
        const int arms = int(c.leftArm) + int(c.rightArm);

        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        Mech design;
        ASSERT_TRUE(OpenDesign(design, path, false, reason)) << reason.toStdString();
        EXPECT_EQ(Told(), QStringList());

        for (Mech* opened : {&editor.CurrentMech(), &design}) {
            SCOPED_TRACE(opened == &design ? "without a window" : "in the editor");
            EXPECT_EQ(opened->PhysicalSize(), c.size);
            const QStringList sheet = Sheet(*opened);
            const std::vector<SheetRun> runs = SlotRuns(sheet, c.weapon);
            ASSERT_EQ(int(runs.size()), arms);
            for (const SheetRun& run : runs) {
                EXPECT_EQ(run.lines, c.size);
                EXPECT_TRUE(HasBracketOver(sheet, run))
                    << "no bracket from " << run.firstY << " to " << run.lastY;
            }
            QByteArray saved;
            ErrorInfo failure;
            ASSERT_TRUE(BuildMechData(*opened, saved, failure)) << failure.description.toStdString();
            EXPECT_EQ(saved, file);
        }

        ReadoutEquipmentTable table;
        ASSERT_TRUE(BuildEquipmentTable(editor, table));
        for (int arm : {0, 5}) {
            const bool carries = arm == 0 ? c.leftArm : c.rightArm;
            const std::vector<ReadoutItem>& rows = table.lists[size_t(arm)];
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&c](const ReadoutItem& r) { return r.Name == c.weapon; });
            ASSERT_EQ(row != rows.end(), carries) << arm;
            if (carries) {
                EXPECT_EQ(row->Crits, c.size) << arm;
            }
        }
    }
}

// Items in the slots that the open's slot rules cut (a quad's front legs beyond six slots,
// the limited-slots rule's ends) are not lost in the editor: a weapon waits unplaced, a
// generic unit goes back to its row of the waiting items, one more there, and the design is
// the one the open without a window makes.
TEST_F(DesignOpenTest, ItemsInSlotsTheOpenCutsWaitInTheEditorsLists) {
    // The file's slot at (location, slot) holds item; grids shorter than that are laid out to
    // twelve slots first, as the file of a biped holds them.
    const auto put = [](DesignEditor& ed, int location, int slot, const QString& text, bool weapon,
                        const QString& id) {
        LocationSlots& grid = ed.Slots(location);
        while (grid.SlotCount() <= slot)
            grid.AddCrit(kRollAgain, grid.SlotCount(), false, false, false, false, false, kNoItemID);
        grid.ChangeCrit(text, slot, weapon, !weapon, false, true, false, id);
    };
    const auto placeCut = [put](DesignEditor& ed, int location, int slot) {
        const int index = Index("Medium Laser");
        const qint16 id = Mount(ed, index);
        put(ed, location, slot, "Medium Laser", true, QString::number(id));
        ed.CurrentMech().AlterWeapon(id, qint16(location), qint16(slot), true);
    };
    // Each sample's chassis choice cuts slots; beyond the cut stand a weapon, a jump jet and
    // the one heat sink more than the engine holds.
    struct CutSample {
        const char* name;
        ComboModel SetupPaneModel::*chassis;
        const char* choice;
        int laserLocation, laserSlot;
        int jumpJetLocation, jumpJetSlot;
        int heatSinkLocation, heatSinkSlot;
        bool limitedSlots;  // the file has the limited-slots rule
    };
    const CutSample cuts[] = {
        // 50 tons: the rule cuts one slot off each arm and side torso.
        {"limited-with-items-at-the-ends", &SetupPaneModel::cmboTonnage, "50", LocRightArm, 11, LocLeftTorso,
         11, LocLeftArm, 11, true},
        {"quad-with-items-beyond-the-front-legs", &SetupPaneModel::cmboMechType, "Quad", LocLeftArm, 8,
         LocRightArm, 11, LocRightArm, 7, false},
    };
    std::vector<Built> samples;
    for (const CutSample& c : cuts)
        samples.push_back({c.name, [this, put, placeCut, c](DesignEditor& ed) {
                               Design(ed, 0, 3);
                               Pick(ed, ed.Setup().*c.chassis, c.choice);
                               ed.SetValue(ed.Setup().spinJumping, 1);
                               ed.SetValue(ed.Setup().spinHS, ed.CurrentMech().HSCount() + 1);
                               placeCut(ed, c.laserLocation, c.laserSlot);
                               put(ed, c.jumpJetLocation, c.jumpJetSlot, "Jump Jet", false, "cJJ1");
                               put(ed, c.heatSinkLocation, c.heatSinkSlot, "Heat Sink", false, "cHS1");
                               ed.UnallocatedItems().Clear();
                               if (c.limitedSlots) ed.CurrentMech().Fields().LimitCrits = true;
                           }});
    const auto waiting = [](DesignEditor& ed, const QString& code) {
        const std::optional<int> row = ed.UnallocatedItems().FindRowByCode(code);
        return row ? ed.UnallocatedItems().Row(*row).count : 0;
    };
    const auto unplaced = [](const Mech& mech) {
        QStringList names;
        for (const MountedWeapon& w : mech.Weapons())
            if (w.WeaponDbIndex >= 0 && !w.Allocated) names << gGetWeaponRecord(w.WeaponDbIndex).name;
        return names;
    };
    for (const Built& sample : samples) {
        SCOPED_TRACE(sample.name);
        const QString path = Write(sample);
        ui.services.clear();
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        Mech design;
        ASSERT_TRUE(OpenDesign(design, path, false, reason)) << reason.toStdString();

        // Nothing of the cut slots is left on the grids.
        EXPECT_EQ(CountCode(editor, kCodeJumpJet), 0);
        // The weapon waits, in the design and in the list of unallocated weapons.
        EXPECT_EQ(unplaced(editor.CurrentMech()), QStringList({"Medium Laser"}));
        EXPECT_EQ(unplaced(design), unplaced(editor.CurrentMech()));
        editor.Weapons().RefreshSelectedWeapons();
        ASSERT_EQ(editor.Crits().lboxUnallocatedEQ.Count(), 1);
        EXPECT_TRUE(editor.Crits().lboxUnallocatedEQ.Texts().front().startsWith("Medium Laser"));
        // The generic units are back in their rows: the jump jet one more in a row of none,
        // the heat sinks as many as the design has to place.
        EXPECT_EQ(waiting(editor, kCodeJumpJet), 1);
        EXPECT_EQ(waiting(editor, kCodeHeatSink), HeatSinksToPlace(design));
        EXPECT_GE(waiting(editor, kCodeHeatSink), 1);
        EXPECT_EQ(Seen(design), Seen(editor.CurrentMech()));
    }
}

// The editor's configuration combo switches a Clan OmniMech (whose CASE follows each
// configuration's ammunition) to the design that the switch without a window makes when it
// stores the configuration it leaves, there and back, and leaves the saved flag as it was.
TEST_F(DesignOpenTest, TheEditorsConfigurationSwitchIsTheSwitchWithoutAWindow) {
    const QString path = Write({"clan-omni-switch", [this](DesignEditor& ed) { ClanOmni(ed, true); }});
    DesignEditor editor;
    QString reason;
    ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
    Mech design;
    ASSERT_TRUE(OpenDesign(design, path, false, reason)) << reason.toStdString();
    // The switch is refused while anything waits for slots (the heat sinks the engine does not
    // hold); the rows are not the design's.
    editor.UnallocatedItems().Clear();
    ui.services.clear();
    // The file was written with Bravo live.
    for (const QString name : {"Prime", "Bravo"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(editor.CurrentMech().CurrentConfig(), QString(name == "Bravo" ? "Prime" : "Bravo"));
        const bool saved = editor.IsSaved();
        Pick(editor, editor.Setup().cmboOmniVariant, name);
        EXPECT_EQ(editor.CurrentMech().CurrentConfig(), name);
        EXPECT_EQ(editor.IsSaved(), saved);
        EXPECT_EQ(ui.services.messageTexts(), QStringList());
        // The editor's switch stores the configuration it leaves.
        ASSERT_TRUE(SwitchDesignConfig(design, name, true));
        for (qint16 loc = 0; loc < 7; ++loc)
            EXPECT_EQ(editor.CurrentMech().GetCASE(loc), design.GetCASE(loc)) << loc;
        EXPECT_EQ(Seen(design), Seen(editor.CurrentMech()));
    }
}

// A file holding options its level does not offer (written at level 3, its level lowered in
// the file) opens with the lists and option boxes that choosing the design's tech base and
// level in the editor shows: the open shows and hides every control the level does.
TEST_F(DesignOpenTest, AnOpenedDesignShowsTheControlsOfChoosingItsTechBaseAndLevel) {
    struct Case {
        int techBase;
        int level;
    };
    const auto tickLevel3Options = [](DesignEditor& ed) {
        ed.SetValue(ed.Handle(ed.Setup().CBoxUseFA), true);
        ed.SetValue(ed.Handle(ed.Setup().CBoxMASC), true);
        ed.SetValue(ed.Handle(ed.Setup().CBoxLimitCrits), true);
        ASSERT_TRUE(ed.CurrentMech().FractionalAccounting());
        ASSERT_TRUE(ed.CurrentMech().MASC());
        ASSERT_TRUE(ed.CurrentMech().LimitCrits());
    };
    for (const Case c : {Case{TechInnerSphere, 1}, Case{TechInnerSphere, 2}, Case{TechInnerSphere, 3},
                         Case{TechClan, 2}, Case{TechClan, 3}}) {
        SCOPED_TRACE(testing::Message() << "tech base " << c.techBase << ", level " << c.level);
        const QString path = folder.file(QStringLiteral("level%1-%2.zqm").arg(c.techBase).arg(c.level));
        {
            DesignEditor maker;
            Design(maker, c.techBase, 3);
            tickLevel3Options(maker);
            maker.CurrentMech().SetTechLevel(qint16(c.level));
            ASSERT_TRUE(SaveMech(maker.CurrentMech(), path, true));
        }
        DesignEditor opened;
        QString reason;
        ASSERT_TRUE(opened.OpenMech(path, true, reason)) << reason.toStdString();
        ASSERT_EQ(opened.CurrentMech().TechLevel(), c.level);

        DesignEditor chosen;
        Design(chosen, c.techBase, 3);
        tickLevel3Options(chosen);
        Pick(chosen, chosen.Setup().cmboTechLevel, QString::number(c.level));
        EXPECT_EQ(ShownChoices(opened).join('\n').toStdString(),
                  ShownChoices(chosen).join('\n').toStdString());
    }
}

// An armless locked OmniMech, which only a foreign or damaged file holds (the program refuses
// to lock one): its locked base carries a Medium Laser in the left arm, "Prime" nothing in the
// arms, and "B" a hand and a hatchet on the left arm and Medium Lasers in both arms. Saved with
// either configuration live, the open gives the arms back in every configuration and says so
// once; each configuration, switched to in the editor or without a window, holds what its file
// puts in its arms, and every configuration's stored figures (the variant comparison's, the
// unit list's) are the figures it shows when it is chosen.
TEST_F(DesignOpenTest, AnArmlessLockedOmniMechOpensWithItsArmsInEveryConfiguration) {
    for (const char* live : {"Prime", "B"}) {
        SCOPED_TRACE(live);
        const QString path = Write({live, [this, live](DesignEditor& ed) {
                                        // The base's laser is placed before the lock, in the last slot of the
                                        // arm, and locked with the base as the lock command locks it.
                                        const auto baseLaser = [](DesignEditor& e) {
                                            const qint16 id = Place(e, Index("Medium Laser"), LocLeftArm, 11);
                                            e.Slots(LocLeftArm)
                                                .ChangeCrit("Medium Laser", 11, true, false, true, true,
                                                            false, QString::number(id));
                                        };
                                        OmniWithArmWeapons(ed, baseLaser);
                                        Mech& mech = ed.CurrentMech();
                                        ASSERT_TRUE(mech.ChangeOmniConfig(live, true));
                                        MakeFileArmless(mech);
                                        MechFields& f = mech.Fields();
                                        // Its figures as the other program valued the armless configurations.
                                        for (size_t k = 0; k < f.ConfigBV.size(); ++k) {
                                            f.ConfigBV[k] = qint16(f.ConfigBV[k] - 100);
                                            f.ConfigCost[k] -= 100000;
                                        }
                                    }});
        ExpectSameOpen(path, "armless OmniMech");

        ui.services.clear();
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        EXPECT_EQ(Told(),
                  QStringList{"The file holds an armless OmniMech, which is not allowed: its arms were "
                              "given back in every configuration.\r\n\r\nThe file is unchanged until "
                              "the design is saved."});
        EXPECT_FALSE(editor.IsSaved());
        // The sample's heat sinks wait unplaced, which would keep the configuration from changing.
        editor.UnallocatedItems().Clear();
        // The figures of every configuration as the open leaves them stored.
        const Mech& opened = editor.CurrentMech();
        std::map<QString, std::pair<qint32, qint32>> stored;
        for (qint16 k = 0; k < opened.OmniConfigCount(); ++k)
            stored[opened.GetOmniConfigName(k)] = {opened.GetOmniBV(k), opened.GetOmniCost(k)};
        // The campaign unit list reads the same figures.
        const std::unique_ptr<Mech> listed = OpenCampaignMechFile(path);
        ASSERT_NE(listed, nullptr);
        for (qint16 k = 0; k < listed->OmniConfigCount(); ++k)
            EXPECT_EQ(listed->GetOmniBV(k), stored[listed->GetOmniConfigName(k)].first) << k;

        Mech design;
        ASSERT_TRUE(OpenDesign(design, path, true, reason)) << reason.toStdString();
        for (const char* config : {"Prime", "B", "Prime"}) {
            SCOPED_TRACE(config);
            Pick(editor, editor.Setup().cmboOmniVariant, config);
            const Mech& shown = editor.CurrentMech();
            ASSERT_EQ(shown.CurrentConfig(), QString(config)) << Told().join("\n").toStdString();
            EXPECT_EQ(Told(), QStringList());
            EXPECT_FALSE(shown.Armless());
            const bool b = QString(config) == "B";
            for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
                EXPECT_TRUE(editor.Crits().gridVisible[size_t(arm)]) << arm;
                const LocationSlots& grid = shown.Slots(arm);
                const bool hand = b && arm == LocLeftArm;
                for (qint16 i = 0; i < kActuatorCount; ++i) {
                    const bool present = i <= ActuatorUpper || hand;
                    EXPECT_EQ(arm == LocLeftArm ? shown.GetLAActuator(i) : shown.GetRAActuator(i), present)
                        << arm << ":" << i;
                    EXPECT_EQ(
                        (arm == LocLeftArm ? editor.Setup().CBoxLAActs : editor.Setup().CBoxRAActs)[i].value,
                        present)
                        << arm << ":" << i;
                    // No configuration holds an actuator part without its actuator.
                    if (i >= ActuatorLower) {
                        EXPECT_EQ(HoldsActuatorPart(grid, i), present) << arm << ":" << i;
                    }
                }
            }
            // The base's locked laser stays in the left arm, and B's lasers and hatchet are in
            // the arms where its file puts them.
            EXPECT_EQ(shown.Slots(LocLeftArm).SlotAt(11)->Text, "Medium Laser");
            EXPECT_TRUE(shown.Slots(LocLeftArm).TSlotLocked(11));
            EXPECT_EQ(ItemsInArms(shown).size(), b ? 3 : 1) << ItemsInArms(shown).join(", ").toStdString();
            EXPECT_EQ(shown.LAPhysical(), b);
            EXPECT_EQ(shown.Slots(LocLeftArm).ItemExists(kCodePhysical), b);
            EXPECT_EQ(editor.Setup().CBoxPhysicals[0].value, b);
            EXPECT_GE(shown.FreeTonnage(), 0);
            // One figure for each configuration: the one stored at the open is the one shown.
            EXPECT_EQ(shown.BattleValue(), stored[config].first);
            EXPECT_EQ(shown.TotalCost(), stored[config].second);
            // The same configuration without a window (printing, units).
            ASSERT_TRUE(SwitchDesignConfig(design, config));
            EXPECT_EQ(design.TotalTonnage(), shown.TotalTonnage());
            EXPECT_EQ(design.TotalCost(), shown.TotalCost());
            EXPECT_EQ(design.BattleValue(), shown.BattleValue());
            EXPECT_EQ(MUXFileText(design), MUXFileText(editor.CurrentMech()));
            EXPECT_EQ(Sheet(design), Sheet(editor.CurrentMech()));
        }
    }
}

// An armless design that is no OmniMech keeps nothing in its missing arms after the open: the
// items go, locked or not (a damaged file's locked laser waits to be placed like any other),
// and so do a lower arm and hand left in their slots, whatever the actuator flags say.
TEST_F(DesignOpenTest, AnArmlessDesignKeepsNoItemAndNoActuatorPartInItsArms) {
    const QString path =
        Write({"armless-locked-item", [this](DesignEditor& ed) {
                   Design(ed, 0, 3);
                   const qint16 laser = Place(ed, Index("Medium Laser"), LocLeftArm, 5);
                   LocationSlots& arm = ed.Slots(LocLeftArm);
                   arm.ChangeCrit("Medium Laser", 5, true, false, true, true, false, QString::number(laser));
                   Place(ed, Index("Small Laser"), LocRightArm, 6);
                   MechFields& f = ed.CurrentMech().Fields();
                   f.Armless = true;
                   f.LAActuators = {};
                   f.RAActuators = {};
               }});
    ExpectSameOpen(path, "armless, a locked laser in the arm");
    ui.services.clear();
    DesignEditor editor;
    QString reason;
    ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
    const QStringList told = Told();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Taken out of the arms, waiting to be placed: Medium Laser, Small Laser."))
        << told[0].toStdString();
    const Mech& mech = editor.CurrentMech();
    EXPECT_TRUE(mech.Armless());
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        const LocationSlots& grid = mech.Slots(arm);
        for (int i = ActuatorLower; i < grid.SlotCount(); ++i)
            EXPECT_FALSE(grid.TSlotActive(i)) << arm << ":" << i << " " << grid.SlotAt(i)->Text.toStdString();
    }
    int waiting = 0;
    for (const MountedWeapon& w : mech.Weapons()) waiting += !w.IsFree() && !w.Allocated;
    EXPECT_EQ(waiting, 2);
}

// The window's configuration switch takes off through the editor what the targeting computer
// takes as it follows the configuration's weapons: configuration "B", stored with a computer of
// one slot for five Medium Lasers and a heat sink in the slot below it, grows its computer over
// that slot when it is chosen, and the heat sink waits to be placed again, nothing lost.
TEST_F(DesignOpenTest, TheEditorsSwitchSendsWhatTheComputerTakesBackToTheLists) {
    // The same after an open that gave the file's arms back and valued every configuration,
    // which leaves each configuration's slots to the switch that shows it; the figures that
    // open stored for B are those shown. (A file that the open leaves alone keeps the figures
    // it stores.)
    for (const bool armless : {false, true}) {
        SCOPED_TRACE(armless ? "armless file" : "file left alone");
        const QString path = Write({"omni-computer", [this, armless](DesignEditor& ed) {
                                        OmniWithGrowingComputer(ed);
                                        if (armless) MakeFileArmless(ed.CurrentMech());
                                    }});
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        ASSERT_FALSE(editor.CurrentMech().Armless());
        const qint16 b = *editor.CurrentMech().FindOmniConfig("B");
        const qint32 storedBV = editor.CurrentMech().GetOmniBV(b);
        const qint32 storedCost = editor.CurrentMech().GetOmniCost(b);
        editor.UnallocatedItems().Clear();
        Told();
        Pick(editor, editor.Setup().cmboOmniVariant, "B");
        const Mech& mech = editor.CurrentMech();
        ASSERT_EQ(mech.CurrentConfig(), "B") << Told().join("\n").toStdString();
        ASSERT_EQ(mech.TCSize(), 2);
        EXPECT_EQ(mech.Slots(LocLeftTorso).SearchInstances(kCodeTargetingComputer, 1), 2);
        const std::optional<int> row = editor.UnallocatedItems().FindRowByCode(kCodeHeatSink);
        ASSERT_TRUE(row.has_value()) << "the heat sink the computer took is lost";
        EXPECT_EQ(editor.UnallocatedItems().Row(*row).count, 1);
        if (armless) {
            EXPECT_EQ(mech.BattleValue(), storedBV);
            EXPECT_EQ(mech.TotalCost(), storedCost);
        }
    }
}

// A unit lists each member at the Battle Value that Print Selected Mechs prints for it: that of
// the member's configuration, and for a member that names none ("N/A") that of the live one,
// in which the design prints as it opens. The files, each saved with B live: an armless
// OmniMech whose every stored figure is 100 over (the open gives its arms back and values every
// configuration afresh, the live one too); the same with an impossible jumping MP stored for
// its live configuration alone, which the open takes from the design's own record; and the
// same OmniMech with its arms, which the open leaves as its file stores it.
TEST_F(DesignOpenTest, AUnitListsEachMemberAtTheBattleValueItsSheetPrints) {
    struct Case {
        const char* what;
        bool armless;
        bool liveJumping;
    };
    for (const Case& c : {Case{"armless, figures off", true, false},
                          Case{"armless, live jumping", true, true}, Case{"with arms", false, false}}) {
        SCOPED_TRACE(c.what);
        const QString path = Write({"member", [this, &c](DesignEditor& ed) {
                                        OmniWithArmWeapons(ed);
                                        if (c.armless) MakeFileArmless(ed.CurrentMech());
                                    }});
        if (c.armless)
            RewriteStored(path, [&c](Mech& stored) {
                MechFields& f = stored.Fields();
                f.BattleValue = qint16(f.BattleValue + 100);
                f.TotalCost += 100000;
                for (size_t k = 0; k < f.ConfigBV.size(); ++k) {
                    f.ConfigBV[k] = qint16(f.ConfigBV[k] + 100);
                    f.ConfigCost[k] += 100000;
                }
                if (c.liveJumping) f.ConfigJumping.at(size_t(*stored.FindOmniConfig("B"))) = 32767;
            });
        std::vector<UnitRecord> records;
        for (const char* config : {"Prime", "B", "N/A"}) {
            UnitRecord r;
            r.FileName = path;
            r.PilotName = QString::fromLatin1(config);
            r.GunnerySkill = 3;
            r.PilotSkill = 4;
            r.OmniConfig = QString::fromLatin1(config);
            records.push_back(r);
        }
        const QString unitFile = folder.file("unit.zqu");
        ASSERT_TRUE(WriteUnitFile(unitFile, "Unit", records));
        UnitWindowModel model;
        ui.services.clear();
        ASSERT_EQ(model.LoadUnitFile(unitFile), UnitReadResult::Ok);
        EXPECT_TRUE(ui.services.shown.isEmpty()) << Told().join("\n").toStdString();
        ASSERT_EQ(model.list().count(), 3);
        Mech opened;
        QString reason;
        ASSERT_TRUE(OpenDesign(opened, path, true, reason)) << reason.toStdString();
        for (int row = 0; row < 3; ++row) {
            const UnitRow& listed = model.list().rows()[size_t(row)];
            SCOPED_TRACE(listed.texts[kColOmniConfig].toStdString());
            for (int r = 0; r < 3; ++r) model.SetChecked(r, r == row);
            RecordingSurface printer;
            ASSERT_EQ(UnitPrint(model, printer), 1) << Told().join("\n").toStdString();
            const QRegularExpressionMatch printed =
                QRegularExpression("Battle Value: (\\d+)").match(printer.Text());
            ASSERT_TRUE(printed.hasMatch());
            EXPECT_EQ(listed.texts[kColBV], printed.captured(1));
            EXPECT_EQ(listed.texts[kColAdjustedBV],
                      QString::number(
                          CalcPilotAdjustedBV(printed.captured(1).toInt(), 4, 3, opened.CockpitType())));
        }
        // The member without a configuration flies the live one.
        EXPECT_EQ(model.list().rows()[2].texts[kColBV], model.list().rows()[1].texts[kColBV]);
        // The list reads the design the open reads: the design's own record and every
        // configuration's stored figures.
        const std::unique_ptr<Mech> listed = OpenCampaignMechFile(path);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->CurrentConfig(), opened.CurrentConfig());
        EXPECT_EQ(listed->Jumping(), opened.Jumping());
        EXPECT_EQ(listed->TotalTonnage(), opened.TotalTonnage());
        for (qint16 k = 0; k < opened.OmniConfigCount(); ++k) {
            EXPECT_EQ(listed->GetOmniBV(k), opened.GetOmniBV(k)) << k;
            EXPECT_EQ(listed->GetOmniCost(k), opened.GetOmniCost(k)) << k;
        }
    }
}

// A unit lists each member's adjusted Battle Value as its record sheet prints it, whatever the
// cockpit: the Small, Torso-Mounted and Enhanced Imaging cockpits move the pilot's piloting
// skill on the sheet, and their factor in the design's Battle Value is not counted again. The
// two differ only by the rounding of the stored Battle Value (within a point where the
// multiplier stays below 1.96). A plain design and an OmniMech's two configurations each.
TEST_F(DesignOpenTest, AUnitListsTheAdjustedBattleValueItsSheetPrintsWithEveryCockpit) {
    struct Skills {
        qint16 gunnery, piloting;
    };
    const Skills skills[] = {{4, 5}, {3, 4}, {2, 6}, {5, 1}, {1, 3}, {6, 7}, {4, 7}, {4, 0}};
    for (const char* cockpit : {"Standard", "Small", "Torso-Mounted", "Enhanced Imaging"}) {
        for (const bool omni : {false, true}) {
            SCOPED_TRACE(testing::Message() << cockpit << (omni ? " OmniMech" : ""));
            // A mixed-tech chassis is offered every cockpit.
            // With every armor point the design can carry, for a Battle Value in the hundreds.
            const auto pickCockpit = [cockpit](DesignEditor& ed) {
                Pick(ed, ed.Setup().cmboTechBase, QStringLiteral("Mixed (IS Chassis)"));
                Pick(ed, ed.Setup().cmboCockpitType, QString::fromLatin1(cockpit));
                ASSERT_EQ(ed.Setup().cmboCockpitType.Text(), QString::fromLatin1(cockpit));
                ed.ArmorInput().PButMaxArmor_Click();
            };
            const QString path = Write({"cockpit", [&](DesignEditor& ed) {
                                            if (omni) {
                                                OmniWithArmWeapons(ed, pickCockpit);
                                            } else {
                                                Design(ed, 0, 3);
                                                Pick(ed, ed.Setup().cmboTonnage, "50");
                                                pickCockpit(ed);
                                                Place(ed, Index("Medium Laser"), LocRightTorso, 0);
                                                Place(ed, Index("LRM-5"), LocLeftTorso, 0);
                                            }
                                        }});
            std::vector<UnitRecord> records;
            for (const char* config :
                 omni ? std::vector<const char*>{"Prime", "N/A"} : std::vector<const char*>{"N/A"}) {
                for (const Skills& s : skills) {
                    UnitRecord r;
                    r.FileName = path;
                    r.PilotName = QStringLiteral("Pilot");
                    r.GunnerySkill = s.gunnery;
                    r.PilotSkill = s.piloting;
                    r.OmniConfig = QString::fromLatin1(config);
                    records.push_back(r);
                }
            }
            const QString unitFile = folder.file("cockpits.zqu");
            ASSERT_TRUE(WriteUnitFile(unitFile, "Unit", records));
            UnitWindowModel model;
            ASSERT_EQ(model.LoadUnitFile(unitFile), UnitReadResult::Ok);
            const Mech opened = [&] {
                Mech m;
                QString reason;
                EXPECT_TRUE(OpenDesign(m, path, true, reason)) << reason.toStdString();
                return m;
            }();
            for (int row = 0; row < model.list().count(); ++row) {
                const UnitRow& listed = model.list().rows()[size_t(row)];
                const qint16 gunnery = qint16(listed.texts[kColGunnery].toInt());
                const qint16 piloting = qint16(listed.texts[kColPiloting].toInt());
                SCOPED_TRACE(testing::Message() << listed.texts[kColOmniConfig].toStdString() << " "
                                                << gunnery << "/" << piloting);
                for (int r = 0; r < model.list().count(); ++r) model.SetChecked(r, r == row);
                RecordingSurface printer;
                ASSERT_EQ(UnitPrint(model, printer), 1);
                const QRegularExpressionMatch printed =
                    QRegularExpression("Adjusted BV: (-?\\d+)").match(printer.Text());
                const std::optional<double> multiplier =
                    gFindSkillMultiplier(gunnery, gCockpitAdjustedPiloting(piloting, opened.CockpitType()));
                if (!multiplier) {
                    // A skill the cockpit moves off the table: no adjusted value on the sheet, 0
                    // in the list.
                    EXPECT_FALSE(printed.hasMatch());
                    EXPECT_EQ(listed.texts[kColAdjustedBV], QStringLiteral("0"));
                    continue;
                }
                ASSERT_TRUE(printed.hasMatch());
                ASSERT_LT(*multiplier, 1.96);
                EXPECT_LE(std::abs(listed.texts[kColAdjustedBV].toInt() - printed.captured(1).toInt()), 1)
                    << "listed " << listed.texts[kColAdjustedBV].toStdString() << ", printed "
                    << printed.captured(1).toStdString();
            }
        }
    }
}

// Opening a member of a locked OmniMech saved with "B" live that names no configuration
// ("N/A") and closing the editor with "Done" changes nothing it flies: the editor shows the
// live configuration, which the list values and the printing prints, and the member keeps it.
TEST_F(DesignOpenTest, EditingAMemberThatNamesNoConfigurationKeepsTheOneItFlies) {
    const QString path = Write({"live-b", [this](DesignEditor& ed) { OmniWithArmWeapons(ed); }});
    UnitRecord record;
    record.FileName = path;
    record.PilotName = QStringLiteral("Nadia");
    record.GunnerySkill = 3;
    record.PilotSkill = 4;
    record.OmniConfig = QStringLiteral("N/A");
    const QString unitFile = folder.file("na.zqu");
    ASSERT_TRUE(WriteUnitFile(unitFile, "Unit", {record}));
    UnitWindowModel model;
    ASSERT_EQ(model.LoadUnitFile(unitFile), UnitReadResult::Ok);
    model.SetChecked(0, true);
    const auto printedBV = [&model] {
        RecordingSurface printer;
        EXPECT_EQ(UnitPrint(model, printer), 1);
        return QRegularExpression("Battle Value: (\\d+)").match(printer.Text()).captured(1);
    };
    const UnitRow before = model.list().rows()[0];
    const QString printedBefore = printedBV();
    ASSERT_EQ(before.texts[kColBV], printedBefore);

    QString shown;
    model.setMemberEditorRunner([&shown](MemberEditorModel& editor) {
        shown = editor.OmniText();
        return editor.Done();
    });
    model.Edit(0);
    EXPECT_EQ(shown, QStringLiteral("B"));
    const UnitRow& after = model.list().rows()[0];
    EXPECT_EQ(after.texts[kColOmniConfig], QStringLiteral("B"));
    EXPECT_EQ(after.texts[kColBV], before.texts[kColBV]);
    EXPECT_EQ(after.texts[kColAdjustedBV], before.texts[kColAdjustedBV]);
    EXPECT_EQ(printedBV(), printedBefore);
}

// A damaged armless OmniMech file whose configuration B holds a hand in its right arm without
// the lower arm: given back, no arm of any configuration holds an actuator part without its
// actuator; the hand leaves its slot, and the open says so, with the configuration named
// where it is not the live one.
TEST_F(DesignOpenTest, ArmsGivenBackHoldNoHandWithoutItsLowerArm) {
    struct Case {
        const char* live;
        const char* line;
    };
    for (const Case& c :
         {Case{"Prime", "Actuators taken out of the arms: Hand Actuator (configuration B, right arm)."},
          Case{"B", "Actuators taken out of the arms: Hand Actuator (right arm)."}}) {
        SCOPED_TRACE(c.live);
        const QString path =
            Write({c.live, [this, &c](DesignEditor& ed) {
                       OmniWithArmWeapons(ed);
                       Mech& mech = ed.CurrentMech();
                       ed.Slots(LocRightArm)
                           .ChangeCrit(gGetActuatorItemName(ActuatorHand, false), ActuatorHand, false, false,
                                       true, true, false, kNoItemID);
                       ASSERT_TRUE(mech.ChangeOmniConfig(c.live, true));
                       MakeFileArmless(mech);
                   }});
        ExpectSameOpen(path, c.live);

        DesignEditor editor;
        QString reason;
        ui.services.clear();
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        const QStringList told = Told();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].split("\r\n").contains(QString::fromLatin1(c.line))) << told[0].toStdString();
        editor.UnallocatedItems().Clear();
        for (const char* config : {"Prime", "B", c.live}) {
            SCOPED_TRACE(config);
            Pick(editor, editor.Setup().cmboOmniVariant, config);
            const Mech& shown = editor.CurrentMech();
            ASSERT_EQ(shown.CurrentConfig(), QString(config)) << Told().join("\n").toStdString();
            for (int arm : {int(LocLeftArm), int(LocRightArm)})
                for (qint16 i : {qint16(ActuatorLower), qint16(ActuatorHand)}) {
                    const bool actuator = arm == LocLeftArm ? shown.GetLAActuator(i) : shown.GetRAActuator(i);
                    EXPECT_EQ(HoldsActuatorPart(shown.Slots(arm), i), actuator) << arm << ":" << i;
                }
            EXPECT_FALSE(shown.GetRAActuator(ActuatorHand));
            EXPECT_EQ(shown.GetLAActuator(ActuatorHand), QString(config) == "B");
            // B's laser in the right arm stays where the file puts it.
            EXPECT_EQ(shown.Slots(LocRightArm).SlotAt(4)->Text,
                      QString(config) == "B" ? "Medium Laser" : "Roll Again");
        }
        ExpectSavedOpensAsSaved(editor);
    }
}

// A damaged armless OmniMech file whose configuration B mounts a hatchet on its left arm
// without the actuators the window gives it (ticking "Mount physical" gives the hand, and the
// hand brings its lower arm): the arms given back carry the weapon with its lower arm and
// hand where their slots are free for them, and the open names what it added; where the
// arm's weapons forbid them on an OmniMech (an autocannon), the weapon leaves the arm, named,
// as does a hand left without its lower arm. Every configuration, switched to in the editor
// and without a window, is then one the window makes: unticking and re-ticking "Mount
// physical" changes nothing, the figures stored are those shown, and the saved file opens as
// saved.
TEST_F(DesignOpenTest, NoConfigurationMountsAPhysicalWeaponWithoutTheActuatorsTheWindowGivesIt) {
    struct Case {
        const char* what;
        std::vector<int> emptied;  // B's left-arm actuator slots the file leaves empty
        bool autocannon;           // an Autocannon/2 in B's left arm
        const char* line;          // %1: where B's left arm is named
        const char* partsLine;
    };
    const Case cases[] = {
        {"hand part, no lower arm",
         {ActuatorLower},
         false,
         "Actuators added to the arms for their physical weapons: Lower Arm Actuator (%1left arm).",
         nullptr},
        {"no part",
         {ActuatorLower, ActuatorHand},
         false,
         "Actuators added to the arms for their physical weapons: Lower Arm Actuator (%1left arm), Hand "
         "Actuator (%1left arm).",
         nullptr},
        {"an autocannon in the arm",
         {ActuatorLower},
         true,
         "Physical weapon removed: Hatchet (%1left arm).",
         "Actuators taken out of the arms: Hand Actuator (%1left arm)."},
    };
    for (const Case& c : cases) {
        for (const char* live : {"Prime", "B"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + live + " live");
            const bool kept = !c.autocannon;
            const QString path = Write({live, [this, &c, live](DesignEditor& ed) {
                                            OmniWithArmWeapons(ed);
                                            Mech& mech = ed.CurrentMech();
                                            for (int actuator : c.emptied)
                                                EmptyActuatorSlot(ed.Slots(LocLeftArm), actuator);
                                            if (c.autocannon) Place(ed, Index("Autocannon/2"), LocLeftArm, 8);
                                            ASSERT_TRUE(mech.ChangeOmniConfig(live, true));
                                            MakeFileArmless(mech);
                                        }});
            ExpectSameOpen(path, live);

            DesignEditor editor;
            QString reason;
            ui.services.clear();
            ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
            const QString where = QString(live) == "B" ? QString() : QStringLiteral("configuration B, ");
            const QStringList told = Told();
            ASSERT_EQ(told.size(), 1);
            const QStringList lines = told[0].split("\r\n");
            EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line).arg(where))) << told[0].toStdString();
            if (c.partsLine) {
                EXPECT_TRUE(lines.contains(QString::fromLatin1(c.partsLine).arg(where)))
                    << told[0].toStdString();
            }
            EXPECT_FALSE(editor.IsSaved());
            editor.UnallocatedItems().Clear();
            std::map<QString, std::pair<qint32, qint32>> stored;
            for (qint16 k = 0; k < editor.CurrentMech().OmniConfigCount(); ++k)
                stored[editor.CurrentMech().GetOmniConfigName(k)] = {editor.CurrentMech().GetOmniBV(k),
                                                                     editor.CurrentMech().GetOmniCost(k)};
            for (const char* config : {"Prime", "B", live}) {
                SCOPED_TRACE(config);
                Pick(editor, editor.Setup().cmboOmniVariant, config);
                const Mech& shown = editor.CurrentMech();
                ASSERT_EQ(shown.CurrentConfig(), QString(config)) << Told().join("\n").toStdString();
                const bool b = QString(config) == "B";
                for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
                    const auto has = [&](qint16 i) {
                        return arm == LocLeftArm ? shown.GetLAActuator(i) : shown.GetRAActuator(i);
                    };
                    for (qint16 i : {qint16(ActuatorLower), qint16(ActuatorHand)})
                        EXPECT_EQ(HoldsActuatorPart(shown.Slots(arm), i), has(i)) << arm << ":" << i;
                    const bool mounted = arm == LocLeftArm ? shown.LAPhysical() : shown.RAPhysical();
                    EXPECT_EQ(shown.Slots(arm).ItemExists(kCodePhysical), mounted) << arm;
                    if (mounted) {
                        EXPECT_TRUE(has(ActuatorLower) && has(ActuatorHand)) << arm;
                    }
                }
                EXPECT_EQ(shown.LAPhysical(), b && kept);
                EXPECT_EQ(shown.GetLAActuator(ActuatorHand), b && kept);
                EXPECT_EQ(shown.BattleValue(), stored[config].first);
                EXPECT_EQ(shown.TotalCost(), stored[config].second);
                if (!b || !kept) continue;
                // The window's own rule leaves the configuration as the open left it.
                const QStringList slotsBefore = Slots(shown.Slots(LocLeftArm));
                const qint32 cost = shown.TotalCost();
                editor.SetValue(editor.Setup().CBoxPhysicals[0], false);
                editor.SetValue(editor.Setup().CBoxPhysicals[0], true);
                EXPECT_EQ(Told(), QStringList());
                EXPECT_TRUE(shown.LAPhysical());
                EXPECT_EQ(Slots(shown.Slots(LocLeftArm)), slotsBefore);
                EXPECT_EQ(shown.TotalCost(), cost);
                EXPECT_EQ(shown.BattleValue(), stored[config].first);
            }
            ExpectSavedOpensAsSaved(editor);
        }
    }
}

// A file that marks a quad armless, which the window never makes (a quad has no arms, and the
// window makes a quad only of a design with every actuator): the open makes it the quad the
// window makes, at every rules level, OmniMech or not, with one message and no error: the mark
// cleared, the four actuators of both front legs in every configuration, and six slots a
// front leg, also when the file's configurations store a biped's twelve arm slots. A quad the
// window made and the file then marked armless opens as the same quad unmarked, and every
// configuration with the figures that quad stores; saved, it opens as saved, with no mark.
TEST_F(DesignOpenTest, AQuadMarkedArmlessOpensAsTheQuadTheWindowMakes) {
    struct Case {
        const char* what;
        bool omni;
        int level;
        bool windowQuad;  // made a quad in the window; otherwise a biped's file turned quad
    };
    const Case cases[] = {
        {"OmniMech, level 3", true, 3, true},
        {"OmniMech, level 2", true, 2, true},
        {"design, level 3", false, 3, true},
        {"design, level 2", false, 2, true},
        {"design, level 1", false, 1, true},
        {"biped OmniMech turned quad, level 3", true, 3, false},
        {"biped OmniMech turned quad, level 2", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto build = [this, &c](DesignEditor& ed, bool marked) {
            Design(ed, 0, c.level);
            Pick(ed, ed.Setup().cmboTonnage, "50");
            if (c.windowQuad) Pick(ed, ed.Setup().cmboMechType, "Quad");
            Mech& mech = ed.CurrentMech();
            if (c.omni) {
                mech.SetMechMod(ModOmniMech);
                ASSERT_TRUE(mech.LockBaseOmni());
                ASSERT_TRUE(mech.AddNewVariant("Prime"));
                mech.SetInitialOmniConfig("Prime");
                Place(ed, Index("Medium Laser"), LocLeftTorso, 0);
                ed.UpdateAllTonnages();
                ASSERT_TRUE(mech.AddNewVariant("B"));
                ASSERT_TRUE(mech.ChangeOmniConfig("B", true));
                Place(ed, Index("Large Laser"), LocRightTorso, 0);
                ed.UpdateAllTonnages();
                ASSERT_TRUE(mech.SaveCurrentConfig());
            } else {
                Place(ed, Index("Medium Laser"), LocLeftTorso, 0);
            }
            if (!c.windowQuad) mech.Fields().MechMoveType = MoveQuad;
            if (marked) MakeFileArmless(mech);
        };
        const QString path = Write({"marked", [&build](DesignEditor& ed) { build(ed, true); }});
        ExpectSameOpen(path, "marked");

        ui.services.clear();
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        const QStringList told = Told();
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].startsWith(c.omni ? "The file marks this quad as armless, which a quad cannot "
                                                "be: it opens as a quad, its front "
                                                "legs with all their actuators in every configuration.\r\n"
                                              : "The file marks this quad as armless, which a quad cannot "
                                                "be: it opens as a quad, its front "
                                                "legs with all their actuators.\r\n"))
            << told[0].toStdString();
        EXPECT_FALSE(editor.IsSaved());
        editor.UnallocatedItems().Clear();

        DesignEditor reference;
        if (c.windowQuad) {
            const QString made = Write({"made", [&build](DesignEditor& ed) { build(ed, false); }});
            ASSERT_TRUE(reference.OpenMech(made, false, reason)) << reason.toStdString();
            ASSERT_EQ(Told(), QStringList());
            reference.UnallocatedItems().Clear();
        }
        const std::vector<const char*> configs =
            c.omni ? std::vector<const char*>{"Prime", "B", "Prime"} : std::vector<const char*>{""};
        for (const char* config : configs) {
            SCOPED_TRACE(config);
            if (c.omni) {
                Pick(editor, editor.Setup().cmboOmniVariant, config);
                ASSERT_EQ(editor.CurrentMech().CurrentConfig(), QString(config));
            }
            EXPECT_EQ(Told(), QStringList());
            const Mech& shown = editor.CurrentMech();
            EXPECT_EQ(shown.MechMoveType(), MoveQuad);
            EXPECT_FALSE(shown.Armless());
            for (int leg : {int(LocLeftArm), int(LocRightArm)}) {
                const LocationSlots& grid = shown.Slots(leg);
                EXPECT_EQ(grid.SlotCount(), 6) << leg;
                for (qint16 i = 0; i < kActuatorCount; ++i) {
                    EXPECT_TRUE(leg == LocLeftArm ? shown.GetLAActuator(i) : shown.GetRAActuator(i))
                        << leg << ":" << i;
                    EXPECT_EQ(grid.SlotAt(i)->Text, gGetActuatorItemName(i, true)) << leg << ":" << i;
                }
            }
            if (!c.windowQuad) continue;
            if (c.omni) Pick(reference, reference.Setup().cmboOmniVariant, config);
            EXPECT_EQ(Seen(editor.CurrentMech()), Seen(reference.CurrentMech()));
        }
        // Saved, the design opens as saved, and its file holds no armless mark.
        const QString saved = ExpectSavedOpensAsSaved(editor);
        Mech raw;
        LayDefaultSlots(raw);
        ASSERT_TRUE(TOpenMech(raw, saved, false, reason)) << reason.toStdString();
        EXPECT_FALSE(raw.Armless());
        // Every stored layout holds the six slots of a front leg.
        if (!c.omni) continue;
        const MechFields& f = raw.Fields();
        std::vector<std::shared_ptr<OmniCritLocationStorage>> layouts{f.OmniBaseSlots};
        for (const QString& name : f.ConfigNames) layouts.push_back(f.ConfigSlots.Find(name));
        for (const std::shared_ptr<OmniCritLocationStorage>& layout : layouts) {
            ASSERT_NE(layout, nullptr);
            for (int leg : {int(LocLeftArm), int(LocRightArm)})
                EXPECT_EQ(layout->Slots(leg), 5) << layout->ConfigName.toStdString() << " " << leg;
        }
    }
}

// A configuration that a quad's file stores with an item where the front leg has no slot
// cannot be made live without losing it: the file is refused as damaged, by the editor's open
// and the open without a window alike, and stays as it is.
TEST_F(DesignOpenTest, AQuadsConfigurationWithAnItemBeyondItsFrontLegIsADamagedFile) {
    const QString path = Write({"quad-item-beyond", [this](DesignEditor& ed) {
                                    OmniWithArmWeapons(ed);
                                    ASSERT_TRUE(ed.CurrentMech().ChangeOmniConfig("Prime", true));
                                    ed.CurrentMech().Fields().MechMoveType = MoveQuad;
                                }});
    const QByteArray bytes = ReadFile(path);
    const QString detail =
        "body location 0 of the OmniMech layout \"B\" holds 12 slots where the design has 6";
    QString reason;
    Mech design;
    EXPECT_FALSE(OpenDesign(design, path, true, reason));
    EXPECT_TRUE(reason.contains(detail) && reason.contains("damaged")) << reason.toStdString();
    DesignEditor editor;
    reason.clear();
    EXPECT_FALSE(editor.OpenMech(path, true, reason));
    EXPECT_TRUE(reason.contains(detail)) << reason.toStdString();
    EXPECT_EQ(ReadFile(path), bytes);
}
