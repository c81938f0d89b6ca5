// The null signature system and the targeting systems: their slots, their refusals, the
// targeting computer's row and the room of a locked base's computer.

#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "WeaponFixture.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"

namespace {

class TargetingTest : public WeaponEditorTest {
protected:
    static QString row(DesignEditor& ed, const QString& code) {
        const auto r = ed.UnallocatedItems().FindRowByCode(code);
        if (!r) return QString();
        const UnallocatedItemRow& x = ed.UnallocatedItems().Row(*r);
        return QString::number(x.count) + "/" + x.name + "/" + QString::number(x.unitSlots);
    }
};

TEST_F(TargetingTest, NullSignatureSystemTakesTheFirstUnlockedSlotOfSevenLocations) {
    DesignEditor ed;
    Design(ed, 0, 3);
    ed.SetSaved(true);
    ed.SetValue(ed.Setup().CBoxNullSigSys, true);
    EXPECT_TRUE(ed.CurrentMech().NullSigSys());
    const int expected[8] = {4, 0, 4, 4, 0, 4, 10, -1};
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& grid = ed.Slots(loc);
        EXPECT_EQ(grid.SearchInstances("cNSS", 1), loc == 7 ? 0 : 1) << loc;
        if (expected[loc] >= 0) {
            EXPECT_EQ(Slots(grid).at(expected[loc]), "Null Signature System|cNSS") << loc;
            EXPECT_TRUE(grid.TSlotLocked(expected[loc])) << loc;
        }
    }
    EXPECT_FALSE(ed.IsSaved());
    ed.SetValue(ed.Setup().CBoxNullSigSys, false);
    EXPECT_EQ(CountCode(ed, "cNSS"), 0);
    EXPECT_FALSE(ed.CurrentMech().NullSigSys());
}

TEST_F(TargetingTest, NullSignatureSystemRefusals) {
    std::optional<MountedWeapon> fetched;
    {
        DesignEditor ed;
        Design(ed, 0, 3);
        Pick(ed, ed.Setup().cmboTargSystemType, "Anti-Aircraft Targeting");
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(
            ui.services.shown.at(0).message.text,
            "The Null Signature System is incompatible with the specialty target and tracking systems.");
        EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to use system");
        EXPECT_FALSE(ed.Setup().CBoxNullSigSys.value);
        EXPECT_FALSE(ed.CurrentMech().NullSigSys());
        EXPECT_EQ(CountCode(ed, "cNSS"), 0);
    }
    {
        ui.services.clear();
        DesignEditor ed;
        Design(ed, 0, 3);
        const qint16 id = Place(ed, Index("Medium Laser"), 0, 4);
        LocationSlots& leg = ed.Slots(3);
        for (int s = 0; s < leg.SlotCount(); ++s) leg.SlotLocked(s, true);
        ed.SetSaved(true);
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(
            ui.services.shown.at(0).message.text,
            "Unable to allocate all the slots of the Null Signature System. The system has been removed.");
        EXPECT_FALSE(ed.Setup().CBoxNullSigSys.value);
        EXPECT_FALSE(ed.CurrentMech().NullSigSys());
        EXPECT_EQ(CountCode(ed, "cNSS"), 0);
        ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(id)));
        EXPECT_FALSE(fetched->Allocated) << "what made room stays unplaced";
        EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.FindData(id), 0);
        // The refused system still changed the slots: the design counts as changed.
        EXPECT_FALSE(ed.IsSaved());
    }
    {
        ui.services.clear();
        DesignEditor ed;
        Design(ed, 0, 3);
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        Pick(ed, ed.Setup().cmboTargSystemType, "Multi-Trac II");
        ASSERT_EQ(ui.services.shown.size(), 1);
        EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to install system");
        EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Standard");
        EXPECT_EQ(ed.CurrentMech().TargSysType(), 0);
    }
}

TEST_F(TargetingTest, HeadSystemsTakeAHeadSlotAndSwitchInPlace) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Pick(ed, ed.Setup().cmboTargSystemType, "Multi-Trac II");
    const LocationSlots& head = ed.Slots(7);
    EXPECT_EQ(Slots(head).at(3), "Multi-Trac II|cTS");
    EXPECT_TRUE(head.TSlotLocked(3));
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 6);
    // The head has no other free slot; the system's own slot counts as free.
    Pick(ed, ed.Setup().cmboTargSystemType, "Variable-Range Targeting");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_EQ(Slots(head).at(3), "Variable-Range Targeting|cTS");
    EXPECT_EQ(head.SearchInstances("cTS", 1), 1);
    Pick(ed, ed.Setup().cmboTargSystemType, "Standard");
    EXPECT_EQ(Slots(head).at(3), "Roll Again|-1");
}

TEST_F(TargetingTest, AFullHeadRefusesAndLeavesTheComputerWhereItWas) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Place(ed, Index("Large Laser"), 4, 0);
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    ASSERT_EQ(row(ed, "cTS"), "1/Targeting Computer/2");
    // The user places the computer; the head is full.
    ed.Slots(1).ChangeCrit("Targeting Computer", 0, false, false, false, true, false, "cTS0");
    ed.Slots(1).ChangeCrit("Targeting Computer", 1, false, false, false, true, false, "cTS0");
    ed.UnallocatedItems().RemoveRow(*ed.UnallocatedItems().FindRowByCode("cTS"));
    ed.Slots(7).ChangeCrit("Heat Sink", 3, false, false, true, true, false, "cHS0");
    Pick(ed, ed.Setup().cmboTargSystemType, "Variable-Range Targeting");
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(
        ui.services.shown.at(0).message.text,
        "Unable to switch to Variable-Range Targeting because there are no free critical slots in the head.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to change system");
    EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Targeting Computer");
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 7);
    EXPECT_EQ(ed.Slots(1).SearchInstances("cTS", 1), 2);
}

TEST_F(TargetingTest, TargetingComputerRowFollowsTheWeapons) {
    DesignEditor ed;
    Design(ed, 0, 2);
    Mount(ed, Index("Large Laser"));
    Mount(ed, Index("Large Laser"));
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    EXPECT_EQ(row(ed, "cTS"), "1/Targeting Computer/3") << "10 tons of weapons / 4, rounded up";
    ed.Choose(ed.Equipment().RButShowType, 0);
    ed.ClickEntry(ed.Equipment().LBoxAvailEQ, ed.Equipment().LBoxAvailEQ.Texts().indexOf("PPC"));
    ed.Weapons().AddWeaponItems();
    EXPECT_EQ(row(ed, "cTS"), "1/Targeting Computer/5");
    Pick(ed, ed.Setup().cmboTargSystemType, "Standard");
    EXPECT_EQ(row(ed, "cTS"), "");
}

// A targeting computer that falls back leaves no waiting row: an orphan row would count as
// needed slots, could be placed and would block every variant switch.
TEST_F(TargetingTest, ResetOfAComputerRemovesItsSlotsAndItsRow) {
    DesignEditor ed;
    Design(ed, 0, 2);
    Mount(ed, Index("Large Laser"));
    Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
    ASSERT_FALSE(row(ed, "cTS").isEmpty());
    ed.Slots(1).ChangeCrit("Targeting Computer", 0, false, false, true, true, false, "cTS3");
    ed.Slots(4).ChangeCrit("Targeting Computer", 5, false, false, true, true, false, "cTS0");
    ed.Weapons().ResetTargSys();
    EXPECT_EQ(CountCode(ed, "cTS"), 0);
    EXPECT_EQ(row(ed, "cTS"), "");
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 7) << "the caller sets the new type";

    // A level change that drops the computer.
    ed.Choose(ed.Setup().cmboTechLevel, 0);
    EXPECT_EQ(ed.CurrentMech().TargSysType(), 0);
    EXPECT_EQ(row(ed, "cTS"), "");
    EXPECT_EQ(ed.Status().Text("colFreeSlots").contains("("), ed.UnallocatedItems().RowCount() > 0);
}

TEST_F(TargetingTest, RoomOfTheComputerEndsAtTheFirstLockedSlotAfterIt) {
    DesignEditor ed;
    Design(ed, 0, 3);
    qint16 size = -1;
    EXPECT_FALSE(ed.Weapons().FindTargetingComputer(size).has_value()) << "no computer, no room";
    LocationSlots& lt = ed.Slots(1);
    lt.ChangeCrit("Targeting Computer", 2, false, false, true, true, false, "cTS0");
    lt.ChangeCrit("Targeting Computer", 3, false, false, true, true, false, "cTS0");
    EXPECT_EQ(ed.Weapons().FindTargetingComputer(size).value_or(-1), 10) << "to the end of the location";
    lt.ChangeCrit("CASE", 6, false, false, true, true, false, "cCASE");
    EXPECT_EQ(ed.Weapons().FindTargetingComputer(size).value_or(-1), 4) << "slots 2 to 5";
    EXPECT_EQ(size, ed.CurrentMech().TCSize());
}

// The guard of a locked OmniMech base's computer: an entry that would make the computer
// outgrow its room is refused with the message, once per refused entry; the others are
// added and every entry ends de-selected.
TEST_F(TargetingTest, LockedBaseComputerRefusesWeaponsThatOutgrowItsRoom) {
    DesignEditor ed;
    LockedBaseWithComputer(ed);
    Mech& mech = ed.CurrentMech();
    LocationSlots& lt = ed.Slots(1);
    ASSERT_EQ(lt.SearchInstances("cTS", 1), 1);

    ed.Choose(ed.Equipment().RButShowType, 0);
    const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
    // In list order: Flamer (4 tons: 1 slot), Large Laser (9 tons: 3 slots, refused), Small
    // Laser (4.5 tons: 2 slots).
    ed.ClickEntry(list, list.Texts().indexOf("Flamer"));
    ed.ClickEntry(list, list.Texts().indexOf("Large Laser"), false);
    ed.ClickEntry(list, list.Texts().indexOf("Small Laser"), false);
    const int before = mech.WeaponCount();
    ed.Weapons().AddWeaponItems();
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    EXPECT_EQ(
        ui.services.shown.at(0).message.text,
        "Unable to add all the selected weapons. Since a targeting computer is part of the base omni "
        "chassis, "
        "the starting critical slot has to remain the same. The additional weapon will make the targeting "
        "computer too large to fit where it was initially allocated.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to add weapon");
    EXPECT_EQ(mech.WeaponCount(), before + 2);
    EXPECT_EQ(list.SelectedCount(), 0);
    // The base computer stays where it was and grows into its room.
    EXPECT_EQ(mech.TCSize(), 2);
    EXPECT_EQ(Slots(lt).mid(0, 3),
              QStringList({"Targeting Computer|cTS0", "Targeting Computer|cTS0", "CASE|cCASE"}));
    EXPECT_EQ(row(ed, "cTS"), "");
}

// The weapons subject answers the targeting and the Artemis lists of the tech-availability
// passes and no other: asked for one of them at level 1, the head targeting system or the
// Artemis type falls back to none with its slots taken off; asked for another list, both stay.
TEST_F(TargetingTest, WeaponsAnswerOnlyTheTargetingAndArtemisListsOfTheTechPasses) {
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        DesignEditor ed;
        Design(ed, 0, 3);
        Pick(ed, ed.Setup().cmboTargSystemType, gGetTargSysName(3));
        Place(ed, Index("LRM-5"), 1, 0);
        Pick(ed, ed.Setup().cmboArtemisLRM, gGetArtemisName(1));
        const Mech& mech = ed.CurrentMech();
        ASSERT_EQ(mech.TargSysType(), 3) << int(list);
        ASSERT_EQ(CountCode(ed, "cTS"), 1) << int(list);
        ASSERT_EQ(CountCode(ed, "cA-IVL"), 1) << int(list);
        const QStringList targetingBefore = ed.Setup().cmboTargSystemType.items;
        const QStringList artemisBefore = ed.Setup().cmboArtemisLRM.items;

        ed.Weapons().OfferList(list, levelOne);
        const bool targeting = list == TechList::Targeting;
        EXPECT_EQ(mech.TargSysType(), targeting ? 0 : 3) << int(list);
        EXPECT_EQ(CountCode(ed, "cTS"), targeting ? 0 : 1) << int(list);
        EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), gGetTargSysName(targeting ? 0 : 3)) << int(list);
        EXPECT_EQ(ed.Setup().cmboTargSystemType.items,
                  targeting ? QStringList{gGetTargSysName(0)} : targetingBefore)
            << int(list);
        const bool artemis = list == TechList::Artemis;
        EXPECT_EQ(mech.ArtemisLRM(), artemis ? 0 : 1) << int(list);
        EXPECT_EQ(CountCode(ed, "cA-IVL"), artemis ? 0 : 1) << int(list);
        for (const ComboModel* combo : {&ed.Setup().cmboArtemisLRM, &ed.Setup().cmboArtemisSRM}) {
            EXPECT_EQ(combo->items, artemis ? QStringList{gGetArtemisName(0)} : artemisBefore) << int(list);
            EXPECT_EQ(combo->Text(), gGetArtemisName(artemis || combo == &ed.Setup().cmboArtemisSRM ? 0 : 1))
                << int(list);
        }
    }
}

}  // namespace

// ---- the free-slot count around a computer that follows its weapons ----------------------------

namespace {

class ComputerFreeSlotsTest : public WeaponEditorTest {
public:
    // The number "Crits Free" shows, -1 when the panel does not read "Crits Free: n ...".
    static int ShownFreeSlots(const DesignEditor& ed) {
        const QStringList words = ed.Status().Text("colFreeSlots").split(' ');
        bool ok = false;
        const int n = words.size() >= 3 && words.at(0) == "Crits" && words.at(1) == "Free:"
                          ? words.at(2).toInt(&ok)
                          : -1;
        return ok ? n : -1;
    }

    // Places the waiting computer through its row's automatic allocation (left arm first).
    static void PlaceComputer(DesignEditor& ed) {
        const std::optional<int> row = ed.UnallocatedItems().FindRowByCode(kCodeTargetingComputer);
        ASSERT_TRUE(row.has_value());
        ASSERT_EQ(ed.Book().AutoAllocateRow(*row), 1);
    }

    // A 75-ton Clan design at level 3 with a Clan targeting computer of three slots in the
    // left arm (slots 4-6, slot 7 free) for an ER PPC (right torso 0-1), an ER Large Laser
    // (right torso 2) and an ER Medium Pulse Laser (right torso 3): 12 tons of weapons.
    void ClanComputer(DesignEditor& ed) {
        Design(ed, 1, 3);
        Pick(ed, ed.Setup().cmboTonnage, "75");
        Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
        Place(ed, Index("ER PPC", 1), 4, 0);
        Place(ed, Index("ER Large Laser", 1), 4, 2);
        Place(ed, Index("ER Medium Pulse Laser", 1), 4, 3);
        ed.Weapons().RefreshSelectedWeapons();
        ed.UpdateAllTonnages(true);
        PlaceComputer(ed);
        ed.UpdateAllTonnages(false);
        ASSERT_EQ(ed.CurrentMech().TCSize(), 3);
        ASSERT_EQ(ed.Slots(0).SearchInstances(kCodeTargetingComputer, 1), 3);
        ASSERT_EQ(ShownFreeSlots(ed), FreeSlotsOfGrids(ed));
    }

    // A Clan OmniMech whose configuration "Prime" carries a computer of two slots (left arm
    // 4-5) for an ER PPC and an ER Large Laser, stored with an ER Medium Laser placed after
    // the computer took its size (a stored size the weapons do not give, as a foreign file
    // holds); "A", live, carries nothing.
    void OmniWithStaleComputer(DesignEditor& ed) {
        Design(ed, 1, 2);
        Pick(ed, ed.Setup().cmboTonnage, "75");
        Pick(ed, ed.Setup().cmboMechMod, "Omni-Mech");
        ed.SetText(ed.Setup().txtName, "Test");
        ed.UnallocatedItems().Clear();
        ui.services.inputAnswers = {QStringLiteral("Prime"), QStringLiteral("A")};
        ed.Omni().PButLockChassis_Click();
        ed.Omni().PButAddVariant_Click();
        ASSERT_EQ(ed.CurrentMech().CurrentConfig(), "Prime") << shownTexts();
        Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
        Place(ed, Index("ER PPC", 1), 4, 0);
        Place(ed, Index("ER Large Laser", 1), 4, 2);
        ed.Weapons().RefreshSelectedWeapons();
        ed.UpdateAllTonnages(true);
        PlaceComputer(ed);
        ASSERT_EQ(ed.Slots(0).SearchInstances(kCodeTargetingComputer, 1), 2);
        Place(ed, Index("ER Medium Laser", 1), 4, 3);
        ed.UnallocatedItems().Clear();
        Pick(ed, ed.Setup().cmboOmniVariant, "A");
        ASSERT_EQ(ed.CurrentMech().CurrentConfig(), "A") << shownTexts();
        ui.services.clear();
    }
};

// "Crits Free" counts the grids after the computer followed its weapons, whatever command
// added or removed a weapon: a computer that shrinks gives its slot back before the count,
// one that grows takes it before the count.
TEST_F(ComputerFreeSlotsTest, CritsFreeIsTheGridsFreeSlotsAfterTheComputerFollowsItsWeapons) {
    struct Case {
        const char* name;
        std::function<void(ComputerFreeSlotsTest&, DesignEditor&)> arrange;
        std::function<void(DesignEditor&)> act;
        int computerSlots;  // the computer's slots after the command
    };
    const auto clanComputer = [](ComputerFreeSlotsTest& t, DesignEditor& ed) { t.ClanComputer(ed); };
    const auto deletePPC = [](DesignEditor& ed) { ed.SlotMenu().mnuCritPopDelete_Click(4, 0); };
    const std::vector<Case> cases = {
        {"slot menu Delete", clanComputer, deletePPC, 2},
        {"<< of the selected weapon", clanComputer,
         [](DesignEditor& ed) {
             const WeaponListModel& sel = ed.Equipment().LBoxSelEQ;
             ed.ClickEntry(sel, static_cast<int>(sel.Texts().indexOf("(RT) ER PPC")));
             ed.Weapons().RemoveWeapon();
         },
         2},
        {"Add", clanComputer,
         [](DesignEditor& ed) {
             ed.Choose(ed.Equipment().RButShowType, 0);
             const WeaponListModel& avail = ed.Equipment().LBoxAvailEQ;
             ed.ClickEntry(avail, static_cast<int>(avail.Texts().indexOf("ER PPC")));
             ed.Weapons().AddWeaponItems();
         },
         4},
        {"rules level 3 to 2", clanComputer,
         [](DesignEditor& ed) { Pick(ed, ed.Setup().cmboTechLevel, "2"); }, 2},
        {"tech base", clanComputer,
         [](DesignEditor& ed) { Pick(ed, ed.Setup().cmboTechBase, gGetTechBaseName(TechInnerSphere)); }, 0},
        {"Delete, then Compact Crits", clanComputer,
         [deletePPC](DesignEditor& ed) {
             deletePPC(ed);
             ed.Allocation().PButCompactCrits_Click();
         },
         2},
        {"OmniMech configuration switch",
         [](ComputerFreeSlotsTest& t, DesignEditor& ed) { t.OmniWithStaleComputer(ed); },
         [](DesignEditor& ed) { Pick(ed, ed.Setup().cmboOmniVariant, "Prime"); }, 3},
        // Outside any command the totals count the free slots at once, not at a scope's close.
        {"the totals refreshed on their own, the ER PPC taken out by hand", clanComputer,
         [](DesignEditor& ed) {
             Mech& mech = ed.CurrentMech();
             const int ppc = Index("ER PPC", 1);
             const auto w = std::find_if(mech.Weapons().begin(), mech.Weapons().end(),
                                         [ppc](const MountedWeapon& m) { return m.WeaponDbIndex == ppc; });
             ASSERT_NE(w, mech.Weapons().end());
             const qint16 instance = w->InstanceID;
             ed.Book().UnallocateSlot(LocRightTorso, 0, true);
             mech.RemoveWeapon(instance);
             ed.UpdateAllTonnages(true);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.services.clear();
        DesignEditor ed;
        c.arrange(*this, ed);
        if (HasFatalFailure()) return;
        c.act(ed);
        EXPECT_EQ(CountCode(ed, kCodeTargetingComputer), c.computerSlots) << shownTexts();
        EXPECT_EQ(ed.CurrentMech().TCSize(), c.computerSlots);
        EXPECT_EQ(ShownFreeSlots(ed), FreeSlotsOfGrids(ed)) << ed.Status().Text("colFreeSlots").toStdString();
    }
}

// ---- a file whose stored computer is not the size its weapons give --------------------------

// A foreign or damaged file: opened without a window (printing, exporting, search) its
// computer follows the weapons, as the editor's open leaves it.
class ComputerOpenTest : public WeaponEditorTest {
protected:
    // A 75-ton Inner Sphere design with a PPC (7 tons: a computer of two slots) in the right
    // torso, its computer placed from slot 4 of the left arm on and
    // stored over `stored` slots there.
    QString WriteWithComputerOf(int stored) {
        DesignEditor ed;
        Design(ed, 0, 2);
        Pick(ed, ed.Setup().cmboTonnage, "75");
        Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
        Place(ed, Index("PPC"), 4, 0);
        ed.Weapons().RefreshSelectedWeapons();
        ed.UpdateAllTonnages(true);
        Mech& mech = ed.CurrentMech();
        EXPECT_EQ(mech.TCSize(), 2);
        const std::optional<int> row = ed.UnallocatedItems().FindRowByCode(kCodeTargetingComputer);
        EXPECT_TRUE(row && ed.Book().AutoAllocateRow(*row) == 1);
        LocationSlots& arm = ed.Slots(0);
        const LocCriticalSlot placed = *arm.SlotAt(4);
        for (int i = 4; i < 4 + std::max(stored, 2); ++i) {
            if (i < 4 + stored)
                arm.ChangeCrit(placed.Text, i, false, false, false, true, false, placed.ItemID);
            else
                arm.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
        }
        const QString path = folder.file(QStringLiteral("computer-%1.zqm").arg(stored));
        EXPECT_TRUE(SaveMech(mech, path, true));
        return path;
    }

    // The slot ids of the left arm, one text.
    static std::string ArmIds(const Mech& mech) {
        QStringList ids;
        const LocationSlots& arm = mech.Slots(0);
        for (int i = 0; i < arm.SlotCount(); ++i) ids << arm.SlotItemID(i);
        return ids.join(' ').toStdString();
    }
};

TEST_F(ComputerOpenTest, AStoredComputerOfTheWrongSizeFollowsItsWeaponsWithoutAWindow) {
    // The left arm after the open: the actuators, the computer's two slots, empty slots.
    const std::string expected = "-1 -1 -1 -1 cTS0 cTS0 -1 -1 -1 -1 -1 -1";
    for (int stored : {2, 3, 1}) {
        SCOPED_TRACE(stored);
        const QString path = WriteWithComputerOf(stored);
        QString reason;
        Mech design;
        ASSERT_TRUE(OpenDesign(design, path, false, reason)) << reason.toStdString();
        EXPECT_EQ(design.TCSize(), 2);
        EXPECT_EQ(design.Slots(0).SearchInstances(kCodeTargetingComputer, 1), 2);
        EXPECT_EQ(ArmIds(design), expected);

        // The editor's open leaves the same slots and the same total.
        DesignEditor ed;
        ASSERT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
        EXPECT_EQ(ArmIds(design), ArmIds(ed.CurrentMech()));
        EXPECT_EQ(design.TotalTonnage(), ed.CurrentMech().TotalTonnage());
    }
}

}  // namespace
