// An armless design's arms take nothing, whatever path the equipment comes by (a drop from
// either list or from another grid, Move To, automatic and selective allocation, the spread
// dialog, the slot book's placement), and a file whose armless design holds items in its
// arms opens with those items waiting to be placed, told by name; saved again, the design
// holds nothing in its arms.

#include <functional>

#include "DragDropFixture.h"
#include "design/DefaultSlots.h"
#include "design/SlotRules.h"
#include "editor/DragState.h"
#include "editor/MountingRules.h"
#include "editor/SelAllocModel.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "files/OpenChanges.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

constexpr int kLeftArm = LocLeftArm, kRightArm = LocRightArm, kLeftTorso = LocLeftTorso;

class ArmlessEditorTest : public DragDropTest {
protected:
    // A level-3 Inner Sphere design made armless by unticking the left shoulder, as the user
    // does.
    static void MakeArmless(DesignEditor& ed) {
        ed.LoadNewDesign();
        ed.Choose(ed.Setup().cmboTechLevel, int(ed.Setup().cmboTechLevel.items.indexOf("3")));
        ASSERT_EQ(ed.CurrentMech().TechLevel(), 3);
        // Leaving level 1 brings double heat sinks; these tests place single ones.
        Pick(ed, ed.Setup().cmboHeatsinkType, "Single");
        ed.SetValue(ed.Setup().CBoxLAActs[0], false);
        ASSERT_TRUE(ed.CurrentMech().Armless());
    }

    // Each arm slot is empty or a fixed part (the shoulder and upper arm stay in the slots).
    static void ExpectArmsHoldNothing(DesignEditor& ed, const char* what) {
        for (int arm : {kLeftArm, kRightArm})
            for (int i = 0; i < ed.Slots(arm).SlotCount(); ++i)
                EXPECT_TRUE(!ed.Slots(arm).TSlotActive(i) || ed.Slots(arm).SlotItemID(i) == kNoItemID)
                    << what << ": " << arm << ":" << i << " holds " << Text(ed, arm, i).toStdString();
        for (const MountedWeapon& w : ed.CurrentMech().Weapons())
            if (!w.IsFree() && w.Allocated) {
                for (qint16 l : w.Locations.items) EXPECT_FALSE(gIsArmLocation(l)) << what;
            }
    }

    // The heat sinks of the design on the grids and waiting in their row.
    static int HeatSinks(DesignEditor& ed) {
        int n =
            ed.UnallocatedItems().FindRowByCode("cHS") ? ed.UnallocatedItems().Row(Row(ed, "cHS")).count : 0;
        for (int loc = 0; loc < kCritLocationCount; ++loc) n += ed.Slots(loc).SearchInstances("cHS", 1);
        return n;
    }

    static void PlaceUnit(DesignEditor& ed, int loc, int slot, const QString& id, const QString& text) {
        ed.Slots(loc).ChangeCrit(text, slot, false, false, false, true, false, id);
    }
};

// Every path a user could put equipment into an arm by, on a design just made armless: the
// arm is refused (no hover highlight, no menu entry, no counter, no spread candidate) and
// what was offered stays where it was, unplaced or in its row.
TEST_F(ArmlessEditorTest, NoPathPutsEquipmentIntoTheArmsOfAnArmlessDesign) {
    struct Path {
        const char* what;
        std::function<void(DesignEditor&, ScriptedEditorDialogs&)> attempt;
    };
    const Path paths[] = {
        {"a weapon dropped from the list",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int laser = Add(ed, "Medium Laser");
             ed.Allocation().StartListWeaponDrag({laser});
             EXPECT_FALSE(ed.Allocation().GridDragOver(kLeftArm, 5, 0));
             EXPECT_TRUE(Lit(ed.CritLocation(kLeftArm)).isEmpty());
             ed.Allocation().GridDragDrop(kLeftArm);
             EXPECT_FALSE(Weapon(ed, laser).Allocated);
             EXPECT_EQ(Unplaced(ed), QList<int>{laser});
         }},
        {"a heat sink dropped from its row",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int before = HeatSinks(ed);
             const int waiting = ed.UnallocatedItems().Row(Row(ed, "cHS")).count;
             ed.Allocation().StartListItemDrag(Row(ed, "cHS"));
             EXPECT_FALSE(ed.Allocation().GridDragOver(kRightArm, 6, 0));
             ed.Allocation().GridDragDrop(kRightArm);
             EXPECT_EQ(ed.UnallocatedItems().Row(Row(ed, "cHS")).count, waiting);
             EXPECT_EQ(HeatSinks(ed), before);
         }},
        {"an item dragged from a torso",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             PlaceUnit(ed, kLeftTorso, 0, "cHS0", "Heat Sink");
             ASSERT_TRUE(ed.Allocation().StartGridDrag(kLeftTorso, 0));
             EXPECT_FALSE(ed.Allocation().GridDragOver(kLeftArm, 6, 0));
             ed.Allocation().GridDragDrop(kLeftArm);
             ed.Allocation().EndGridDrag();
             EXPECT_EQ(Id(ed, kLeftTorso, 0), "cHS0") << "back where it was";
         }},
        {"Move To from the slot menu",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int laser = Place(ed, Index("Medium Laser"), kLeftTorso, 0);
             PlaceUnit(ed, kLeftTorso, 1, "cHS0", "Heat Sink");
             for (int slot : {0, 1}) {
                 ASSERT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(kLeftTorso, 2, 0, slot),
                           SlotPress::ShowMenu);
                 const QList<int> targets = ed.SlotMenu().Menu().MoveToTargets();
                 EXPECT_FALSE(targets.contains(kLeftArm) || targets.contains(kRightArm)) << slot;
                 EXPECT_FALSE(targets.isEmpty()) << slot;
                 for (int arm : {kLeftArm, kRightArm})
                     ed.SlotMenu().mnuCritPopMoveToLoc_Click(kLeftTorso, slot, arm);
             }
             EXPECT_EQ(Id(ed, kLeftTorso, 0), QString::number(laser));
             EXPECT_EQ(Id(ed, kLeftTorso, 1), "cHS0");
         }},
        {"automatic allocation (the left arm comes first)",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int before = HeatSinks(ed);
             const int waiting = ed.UnallocatedItems().Row(Row(ed, "cHS")).count;
             EXPECT_EQ(ed.Book().AutoAllocateRow(Row(ed, "cHS")), waiting) << "the torsos have room for all";
             EXPECT_EQ(Row(ed, "cHS"), 0);
             EXPECT_EQ(HeatSinks(ed), before);
         }},
        {"selective allocation",
         [](DesignEditor& ed, ScriptedEditorDialogs& dialogs) {
             const int before = HeatSinks(ed);
             const int waiting = ed.UnallocatedItems().Row(Row(ed, "cHS")).count;
             dialogs.selAlloc = [](SelAllocModel& m) {
                 for (int arm : {kLeftArm, kRightArm}) {
                     EXPECT_EQ(m.Max(arm), 0);
                     EXPECT_FALSE(m.LocationShown(arm));
                     m.SetValue(arm, 2);
                     EXPECT_EQ(m.Value(arm), 0);
                 }
                 m.SetValue(kLeftTorso, 1);
                 EXPECT_EQ(m.Done(), 1);
             };
             ASSERT_TRUE(ed.Allocation().ShowSelAlloc(Row(ed, "cHS")));
             EXPECT_EQ(ed.Slots(kLeftTorso).SearchInstances("cHS", 1), 1);
             EXPECT_EQ(ed.UnallocatedItems().Row(Row(ed, "cHS")).count, waiting - 1);
             EXPECT_EQ(HeatSinks(ed), before);
         }},
        {"the spread dialog's other location",
         [](DesignEditor& ed, ScriptedEditorDialogs& dialogs) {
             const int ac = Mount(ed, Index("Autocannon/10"));
             ed.Weapons().RefreshSelectedWeapons();
             QStringList offered;
             dialogs.spread = [&offered](SpreadModel& m) {
                 offered = m.cmboSecLoc.items;
                 m.SetLocValid(kLeftArm);
                 EXPECT_FALSE(m.ValidLoc(kLeftArm));
             };
             ed.Allocation().StartListWeaponDrag({ac});
             Drop(ed, kLeftTorso, 8);
             EXPECT_EQ(offered, QStringList({"Left Leg", "Center Torso"})) << "the left arm is no neighbour";
             EXPECT_FALSE(Weapon(ed, ac).Allocated);
         }},
        {"the spread dialog dropped on an arm",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int ac = Mount(ed, Index("Autocannon/10"));
             SpreadModel spread(ed, ed.Book(), ed);
             spread.SetLocValid(kLeftArm);
             spread.SetLocValid(kLeftTorso);
             spread.PrimaryLoc = kLeftArm;
             spread.TotalSlots = 1;
             spread.WeaponID = ac;
             spread.WeaponName = "Autocannon/10";
             ed.CritLocation(kLeftArm).SetCurrentSlot(6);
             spread.SetupSpread(ed.CurrentMech());
             EXPECT_EQ(spread.cmboSecLoc.items, QStringList{"Left Torso"});
             EXPECT_FALSE(spread.PButDone_Click());
             EXPECT_FALSE(Weapon(ed, ac).Allocated);
         }},
        {"the slot book's placement",
         [](DesignEditor& ed, ScriptedEditorDialogs&) {
             const int laser = Add(ed, "Medium Laser");
             DragState weapon;
             weapon.source = DragSource::UnallocatedWeapons;
             weapon.DragWeaponIDs = {laser};
             weapon.DragWeaponIndexes = {Index("Medium Laser")};
             weapon.DragWeaponSlots = {1};
             EXPECT_FALSE(ed.Book().PlaceDraggedWeapon(weapon, 0, kLeftArm, 6));
             EXPECT_FALSE(Weapon(ed, laser).Allocated);
             DragState item;
             item.source = DragSource::UnallocatedItems;
             item.DragItemBaseID = "cHS";
             item.DragItemText = "Heat Sink";
             item.DragItemSlots = 1;
             item.DragListIndex = Row(ed, "cHS");
             const int waiting = ed.UnallocatedItems().Row(item.DragListIndex).count;
             EXPECT_FALSE(ed.Book().PlaceDraggedItem(item, kRightArm, 6));
             EXPECT_EQ(ed.UnallocatedItems().Row(item.DragListIndex).count, waiting);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        DesignEditor ed;
        MakeArmless(ed);
        ScriptedEditorDialogs dialogs;
        ed.SetDialogs(&dialogs);
        ui.services.clear();
        path.attempt(ed, dialogs);
        ExpectArmsHoldNothing(ed, path.what);
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

// The mounting rules that every path asks close both arms of an armless design to weapons
// and items alike, and nothing else.
TEST_F(ArmlessEditorTest, TheMountingRulesCloseOnlyTheArmsOfAnArmlessDesign) {
    DesignEditor ed;
    MakeArmless(ed);
    const Mech& mech = ed.CurrentMech();
    const int laser = Index("Medium Laser");
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const bool arm = gIsArmLocation(loc);
        EXPECT_EQ(mech.HasLocation(loc), !arm) << loc;
        EXPECT_EQ(ItemMountAllowed(mech, "cHS", loc), !arm) << loc;
        const MountVerdict v = WeaponMountVerdict(mech, laser, loc);
        EXPECT_EQ(v.Allowed(), !arm) << loc;
        if (arm) {
            EXPECT_EQ(v.refusals.size(), 1) << "that refusal alone";
        }
    }
}

// A file whose armless design holds a laser in its left arm and a heat sink in its right
// (only a foreign or damaged file can), at a rules level.
struct ArmItemsFile {
    const char* what;
    int level;
    bool staysArmless;
    QStringList lines;  // the lines of the open's message
};

// The open takes what the arms of a design that stays armless hold off them: the weapon is
// unplaced, the heat sink waits in its row, the message names both and the design counts as
// not saved. Saved again, the file holds nothing in the arms and opens without a word. A
// level that gives the arms back leaves the items where they are.
TEST_F(ArmlessEditorTest, AnArmlessFileWithItemsInItsArmsOpensWithThemWaiting) {
    const ArmItemsFile cases[] = {
        {"level 3",
         3,
         true,
         {"This design has no arms, but its file puts equipment in them.",
          "Taken out of the arms, waiting to be placed: Medium Laser, Heat Sink.",
          "Armor removed from the arms: 16 points."}},
        {"level 2, arms given back",
         2,
         false,
         {"The file holds an armless design, which only rules level 3 allows: its arms were given back."}},
    };
    for (const ArmItemsFile& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.file("armless-arms.zqm");
        int laser = -1;
        {
            DesignEditor source;
            MakeArmless(source);
            source.SetText(source.Setup().txtName, "Stumpf");
            laser = Place(source, Index("Medium Laser"), kLeftArm, 4);
            PlaceUnit(source, kRightArm, 6, "cHS0", "Heat Sink");
            // Armor stored in the arms, as only a foreign or damaged file holds it.
            source.CurrentMech().SetArmor(qint16(kLeftArm), 8);
            source.CurrentMech().SetArmor(qint16(kRightArm), 8);
            source.CurrentMech().SetArmor(qint16(kLeftTorso), 10);
            source.CurrentMech().SetTechLevel(qint16(c.level));
            source.UpdateAllTonnages();
            ASSERT_TRUE(source.Document().WriteMechFile(path)) << shownTexts();
        }
        DesignEditor ed;
        ed.LoadNewDesign();
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
        const QList<MessageRequest> shown = ui.services.messages();
        ASSERT_EQ(shown.size(), 1) << shownTexts();
        EXPECT_EQ(shown[0].title, kOpenChangesTitle);
        // Said in lines of their own, without an indent, and not as a tech base and level fall-back.
        const QStringList lines = shown[0].text.split("\r\n");
        for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << shownTexts();
        EXPECT_FALSE(shown[0].text.contains("tech base and rules level")) << shownTexts();
        EXPECT_FALSE(shown[0].text.contains("\t")) << shownTexts();
        EXPECT_FALSE(ed.IsSaved());
        EXPECT_EQ(ed.CurrentMech().Armless(), c.staysArmless);
        EXPECT_EQ(HeatSinks(ed), ed.CurrentMech().HSCount() - ed.CurrentMech().HSInEngine())
            << "no heat sink lost";
        // The armor the design carries: none in the missing arms, its points and tons agreeing,
        // and a shoulder ticked and unticked again changes nothing.
        const Mech& opened = ed.CurrentMech();
        const int armArmor = c.staysArmless ? 0 : 16;
        EXPECT_EQ(opened.GetArmor(qint16(kLeftArm)) + opened.GetArmor(qint16(kRightArm)), armArmor);
        EXPECT_EQ(opened.ArmorPoints(), 10 + armArmor);
        // Standard armor, 16 points a ton, in half tons.
        EXPECT_EQ(opened.ArmorTonnage(), c.staysArmless ? 1.0 : 2.0);
        EXPECT_TRUE(ed.ArmorView().TotalCaption().startsWith(QString::number(10 + armArmor) + " "))
            << ed.ArmorView().TotalCaption().toStdString();
        Mech alone;
        ASSERT_TRUE(OpenDesign(alone, path, true, reason)) << reason.toStdString();
        EXPECT_EQ(alone.GetArmor(qint16(kLeftArm)) + alone.GetArmor(qint16(kRightArm)), armArmor);
        EXPECT_EQ(alone.ArmorPoints(), opened.ArmorPoints());
        EXPECT_EQ(alone.ArmorTonnage(), opened.ArmorTonnage());
        EXPECT_EQ(alone.TotalTonnage(), opened.TotalTonnage());
        if (c.staysArmless) {
            const double tons = opened.TotalTonnage();
            ed.SetValue(ed.Setup().CBoxLAActs[0], true);
            ASSERT_FALSE(opened.Armless());
            ed.SetValue(ed.Setup().CBoxLAActs[0], false);
            ASSERT_TRUE(opened.Armless());
            EXPECT_EQ(opened.ArmorPoints(), 10);
            EXPECT_EQ(opened.TotalTonnage(), tons);
            EXPECT_TRUE(ed.ArmorView().TotalCaption().startsWith("10 "))
                << ed.ArmorView().TotalCaption().toStdString();
        }
        if (!c.staysArmless) {
            EXPECT_EQ(Weapon(ed, laser).Locations.items, QList<qint16>{kLeftArm});
            EXPECT_EQ(Id(ed, kRightArm, 6), "cHS0");
            continue;
        }
        ExpectArmsHoldNothing(ed, c.what);
        EXPECT_FALSE(Weapon(ed, laser).Allocated);
        EXPECT_EQ(Unplaced(ed), QList<int>{laser});
        EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList{"Medium Laser [1 crits]"});

        // Placed elsewhere and saved: the file's arms hold nothing, and it opens as saved.
        ed.Allocation().StartListWeaponDrag({laser});
        ASSERT_TRUE(Drop(ed, kLeftTorso, 0));
        ASSERT_EQ(ed.Book().AutoAllocateRow(Row(ed, "cHS")),
                  ed.CurrentMech().HSCount() - ed.CurrentMech().HSInEngine());
        const QString saved = folder.file("armless-saved.zqm");
        ASSERT_TRUE(ed.Document().WriteMechFile(saved)) << shownTexts();
        Mech stored;
        LayDefaultSlots(stored);
        QString error;
        ASSERT_TRUE(TOpenMech(stored, saved, false, error)) << error.toStdString();
        EXPECT_TRUE(stored.Armless());
        EXPECT_TRUE(ItemsInArms(stored).isEmpty()) << ItemsInArms(stored).join(", ").toStdString();
        for (const MountedWeapon& w : stored.Weapons())
            if (!w.IsFree()) {
                EXPECT_EQ(w.Locations.items, QList<qint16>{kLeftTorso});
            }
        ui.services.clear();
        ASSERT_TRUE(ed.OpenMech(saved, false, reason)) << reason.toStdString();
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
        EXPECT_TRUE(ed.IsSaved());
    }
}

// An armless file is changed by the open only where its arms hold something: arms with
// nothing in them leave the design as its file stores it (a stored armor tonnage that the
// points would not give included: nothing recalculates it), unsaved is only what changed, and
// an arm's CASE, which goes because the arm is missing, is told with the arms, not as a
// fall-back of the rules level.
TEST_F(ArmlessEditorTest, AnArmlessFileChangesAtTheOpenOnlyWhereItsArmsHoldSomething) {
    struct Case {
        const char* what;
        std::function<void(DesignEditor&)> arms;
        QStringList lines;  // the message's lines; none: no message, the design as stored
    };
    const Case cases[] = {
        {"empty arms", [](DesignEditor&) {}, {}},
        {"CASE II in the left arm",
         [](DesignEditor& ed) {
             ed.Slots(kLeftArm).ChangeCrit("CASE II", 5, false, true, true, true, false, kCodeCASE);
             ed.CurrentMech().SetCase(qint16(kLeftArm), CASEII);
         },
         {"This design has no arms, but its file puts equipment in them.",
          "CASE removed from the arms: CASE II (left arm)."}},
        // The parts of a lower arm and hand left in their slots, their actuators gone.
        {"a lower arm and hand in the left arm",
         [](DesignEditor& ed) {
             for (int actuator : {int(ActuatorLower), int(ActuatorHand)})
                 ed.Slots(kLeftArm).ChangeCrit(gGetActuatorItemName(qint16(actuator), false), actuator, false,
                                               false, true, true, false, kNoItemID);
         },
         {"This design has no arms, but its file puts equipment in them.",
          "Actuators taken out of the arms: Lower Arm Actuator (left arm), Hand Actuator (left arm)."}},
        // A launcher's Artemis item goes with the launcher: it is not named as waiting.
        {"an LRM-5 with its Artemis item in the left arm",
         [](DesignEditor& ed) {
             ed.CurrentMech().SetArtemisLRM(1);
             Place(ed, Index("LRM-5"), kLeftArm, 4);
             ed.Slots(kLeftArm).ChangeCrit("Artemis IV FCS [LRM]", 6, false, true, true, true, false,
                                           "cA-IVL0");
         },
         {"This design has no arms, but its file puts equipment in them.",
          "Taken out of the arms, waiting to be placed: LRM-5."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.file("armless-open.zqm");
        double storedArmorTons = 0;
        {
            DesignEditor source;
            MakeArmless(source);
            source.SetText(source.Setup().txtName, "Stumpf");
            source.CurrentMech().SetArmor(qint16(kLeftTorso), 10);
            c.arms(source);
            source.UpdateAllTonnages();
            // A tonnage as another program stored it, half a ton from what the points give.
            storedArmorTons = source.CurrentMech().ArmorTonnage() + 0.5;
            source.CurrentMech().Fields().ArmorTonnage = storedArmorTons;
            ASSERT_TRUE(source.Document().WriteMechFile(path)) << shownTexts();
        }
        DesignEditor ed;
        ed.LoadNewDesign();
        ui.services.clear();
        QString reason;
        ASSERT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
        Mech alone;
        bool asStored = false;
        ASSERT_TRUE(OpenDesign(alone, path, true, reason, &asStored)) << reason.toStdString();
        EXPECT_TRUE(ed.CurrentMech().Armless());
        EXPECT_EQ(ed.CurrentMech().GetCASE(qint16(kLeftArm)), CASENone);
        EXPECT_EQ(alone.TotalCost(), ed.CurrentMech().TotalCost());
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
            EXPECT_TRUE(ed.IsSaved());
            EXPECT_TRUE(asStored);
            EXPECT_EQ(ed.CurrentMech().ArmorTonnage(), storedArmorTons);
            EXPECT_EQ(alone.ArmorTonnage(), storedArmorTons);
            continue;
        }
        const QList<MessageRequest> shown = ui.services.messages();
        ASSERT_EQ(shown.size(), 1) << shownTexts();
        const QStringList lines = shown[0].text.split("\r\n");
        for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << shownTexts();
        EXPECT_FALSE(shown[0].text.contains("tech base and rules level")) << shownTexts();
        EXPECT_FALSE(shown[0].text.contains("CASE (LA)")) << shownTexts();
        EXPECT_FALSE(ed.IsSaved());
        EXPECT_FALSE(asStored);
    }
}

}  // namespace
