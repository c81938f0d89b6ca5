// Artemis fire control: the items that the launchers of each location need, placed from
// the bottom of the location, removed with their launchers, and the failure that takes
// every Artemis item off the design.

#include "WeaponFixture.h"

namespace {

class ArtemisTest : public WeaponEditorTest {
protected:
    // A Clan level-3 design with two Clan LRM-5 in left-arm slots 4 and 5.
    void TwoLaunchers(DesignEditor& ed, qint16& first, qint16& second) {
        Design(ed, 1, 3);
        first = Place(ed, Index("LRM-5", 1), 0, 4);
        second = Place(ed, Index("LRM-5", 1), 0, 5);
    }
};

TEST_F(ArtemisTest, ItemsFollowTheTypeAndTheLaunchers) {
    DesignEditor ed;
    qint16 first = 0, second = 0;
    TwoLaunchers(ed, first, second);
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    EXPECT_EQ(ed.CurrentMech().ArtemisLRM(), 1);
    const LocationSlots& arm = ed.Slots(0);
    EXPECT_EQ(Slots(arm).mid(8),
              QStringList({"Roll Again|-1", "Roll Again|-1", "Artemis IV FCS [LRM]|cA-IVL1",
                           "Artemis IV FCS [LRM]|cA-IVL0"}));
    EXPECT_TRUE(arm.TSlotLocked(11) && arm.TSlotActive(11) && !arm.TSlotWeapon(11));
    EXPECT_FALSE(ed.IsSaved());

    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis V FCS");
    EXPECT_EQ(Slots(arm).mid(6), QStringList({"Roll Again|-1", "Roll Again|-1", "Artemis V FCS [LRM]|cA-VL1",
                                              "Artemis V FCS [LRM]|cA-VL1", "Artemis V FCS [LRM]|cA-VL0",
                                              "Artemis V FCS [LRM]|cA-VL0"}));
    EXPECT_EQ(CountCode(ed, "cA-IVL"), 0);

    // Removing one launcher removes one item.
    ed.Weapons().RefreshSelectedWeapons();
    ed.ClickEntry(ed.Equipment().LBoxSelEQ, ed.Equipment().LBoxSelEQ.FindData(second));
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(arm.SearchInstances("cA-VL", 2), 1);
    // The bottom-most item goes.
    EXPECT_EQ(Slots(arm).mid(8), QStringList({"Artemis V FCS [LRM]|cA-VL1", "Artemis V FCS [LRM]|cA-VL1",
                                              "Roll Again|-1", "Roll Again|-1"}));
    EXPECT_EQ(Slots(arm).at(5), "Roll Again|-1");

    Pick(ed, ed.Setup().cmboArtemisLRM, "No Artemis");
    EXPECT_EQ(CountCode(ed, "cA-VL"), 0);
}

TEST_F(ArtemisTest, OnlyCapableLaunchersOfAChosenKindCountAndEachOnce) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Place(ed, Index("LRM-15"), 1, 0);  // three slots, one launcher
    Place(ed, Index("Medium Laser"), 1, 3);
    Place(ed, Index("SRM-4"), 1, 4);
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    EXPECT_EQ(ed.Slots(1).SearchInstances("cA-IVL", 1), 1);
    EXPECT_EQ(CountCode(ed, "cA-IVS"), 0) << "the SRM kind has no Artemis chosen";
    Pick(ed, ed.Setup().cmboArtemisSRM, "Artemis IV FCS");
    EXPECT_EQ(ed.Slots(1).SearchInstances("cA-IVS", 1), 1);
    EXPECT_EQ(CountCode(ed, "cA-IVL") + CountCode(ed, "cA-IVS"), 2);
}

TEST_F(ArtemisTest, NoRoomRemovesEveryArtemisItemAndBothCombosShowNoArtemis) {
    DesignEditor ed;
    Design(ed, 1, 3);
    Place(ed, Index("SRM-2", 1), 1, 0);
    Pick(ed, ed.Setup().cmboArtemisSRM, "Artemis IV FCS");
    ASSERT_EQ(ed.Slots(1).SearchInstances("cA-IVS", 1), 1);
    // A left arm whose empty slots are all isolated.
    LocationSlots& arm = ed.Slots(0);
    Place(ed, Index("LRM-5", 1), 0, 4);
    for (int s : {6, 8, 10})
        arm.ChangeCrit("Heat Sink", s, false, false, false, true, false, "cHS" + QString::number(s));
    ed.SetSaved(true);
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis V FCS");
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    // The design without Artemis counts as changed and its totals are shown up to date.
    EXPECT_FALSE(ed.IsSaved());
    const QString tons = ed.Status().Text("colTotalTonnage");
    ed.UpdateAllTonnages();
    EXPECT_EQ(ed.Status().Text("colTotalTonnage"), tons);
    EXPECT_EQ(
        ui.services.shown.at(0).message.text,
        "Unable to place all of the Artemis V FCS [LRM] slots in the Left Arm. All Artemis crits on the mech "
        "have been removed.");
    EXPECT_EQ(ui.services.shown.at(0).message.title, "Not enough free space");
    EXPECT_EQ(ui.services.shown.at(0).message.icon, MsgIcon::Critical);
    EXPECT_EQ(ed.Setup().cmboArtemisLRM.Text(), "No Artemis");
    EXPECT_EQ(ed.Setup().cmboArtemisSRM.Text(), "No Artemis");
    EXPECT_EQ(ed.CurrentMech().ArtemisLRM(), 0);
    EXPECT_EQ(ed.CurrentMech().ArtemisSRM(), 0);
    for (const char* code : {"cA-IVL", "cA-IVS", "cA-VL", "cA-VS"}) EXPECT_EQ(CountCode(ed, code), 0) << code;
}

// The centre torso's launchers put their items into the head when the centre torso is
// full; the two locations together never hold more items than the launchers need.
TEST_F(ArtemisTest, CentreTorsoOverflowGoesToTheHeadAndNeverGrows) {
    DesignEditor ed;
    Design(ed, 0, 3);
    LocationSlots& ct = ed.Slots(6);
    LocationSlots& head = ed.Slots(7);
    Place(ed, Index("SRM-2"), 6, 10);
    ct.ChangeCrit("Heat Sink", 11, false, false, false, true, false, "cHS0");
    Pick(ed, ed.Setup().cmboArtemisSRM, "Artemis IV FCS");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_EQ(head.SearchInstances("cA-IVS", 1), 1);
    EXPECT_EQ(Slots(head).at(3), "Artemis IV FCS [SRM]|cA-IVS0");
    EXPECT_EQ(ct.SearchInstances("cA-IVS", 1), 0);

    // Room in the centre torso later: a new check adds nothing.
    ct.ChangeCrit("Roll Again", 11, false, false, false, false, false, "-1");
    ed.Weapons().CheckArtemis(true);
    EXPECT_EQ(head.SearchInstances("cA-IVS", 1) + ct.SearchInstances("cA-IVS", 1), 1);

    // The launcher goes: its item in the head goes too.
    ed.Weapons().RefreshSelectedWeapons();
    ed.ClickEntry(ed.Equipment().LBoxSelEQ, 0);
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(CountCode(ed, "cA-IVS"), 0);

    // A full head as well: the failure is reported for the head.
    Place(ed, Index("SRM-2"), 6, 10);
    ct.ChangeCrit("Heat Sink", 11, false, false, false, true, false, "cHS0");
    head.ChangeCrit("Heat Sink", 3, false, false, false, true, false, "cHS0");
    ed.Weapons().CheckArtemis(true);
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    EXPECT_TRUE(ui.services.shown.at(0).message.text.contains("slots in the Head.")) << shownTexts();
}

TEST_F(ArtemisTest, ALauncherTakenOffItsLocationTakesItsArtemisItemAlong) {
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    Design(ed, 0, 3);
    const qint16 id = Place(ed, Index("LRM-5"), 0, 4);
    Place(ed, Index("LRM-5"), 0, 6);
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    ASSERT_EQ(ed.Slots(0).SearchInstances("cA-IVL", 1), 2);
    // The null signature system takes the arm's first unlocked slot: the launcher there
    // becomes unplaced.
    ed.SetValue(ed.Setup().CBoxNullSigSys, true);
    ASSERT_EQ(ed.Slots(0).SlotItemID(4), "cNSS");
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(ed.Slots(0).SearchInstances("cA-IVL", 1), 1);
}

TEST_F(ArtemisTest, AnUnplacedCentreTorsoLauncherTakesItsItemOutOfTheHead) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Place(ed, Index("SRM-2"), 6, 10);
    Place(ed, Index("SRM-4"), 1, 0);
    ed.Slots(6).ChangeCrit("Heat Sink", 11, false, false, false, true, false, "cHS0");
    Pick(ed, ed.Setup().cmboArtemisSRM, "Artemis IV FCS");
    ASSERT_EQ(ed.Slots(7).SearchInstances("cA-IVS", 1), 1);
    ASSERT_EQ(ed.Slots(1).SearchInstances("cA-IVS", 1), 1);
    ed.Book().UnallocateSlot(6, 10, true);
    EXPECT_EQ(ed.Slots(7).SearchInstances("cA-IVS", 1), 0);
    EXPECT_EQ(ed.Slots(1).SearchInstances("cA-IVS", 1), 1) << "other locations keep theirs";
}

TEST_F(ArtemisTest, ResetsRemoveTheirKindOnly) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Place(ed, Index("LRM-5"), 1, 0);
    Place(ed, Index("SRM-2"), 1, 1);
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    Pick(ed, ed.Setup().cmboArtemisSRM, "Artemis IV FCS");
    ed.Weapons().ResetArtemisSRM();
    EXPECT_EQ(CountCode(ed, "cA-IVS"), 0);
    EXPECT_EQ(CountCode(ed, "cA-IVL"), 1);
    EXPECT_EQ(ed.CurrentMech().ArtemisSRM(), 1) << "the design value stays for the caller to set";
    ed.Weapons().ResetArtemisLRM();
    EXPECT_EQ(CountCode(ed, "cA-IVL"), 0);
}

}  // namespace
