// The construction rules on a design's slots that need no window, on small designs laid out
// directly: taking an occupant off, the Artemis items beyond need, the slot rule of limited
// slots and a quad's front legs, the Clan ammunition and CASE rules, surplus heat sinks,
// the generic items and the resizing of a single placed item.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "SlotRulesFixture.h"
#include "design/SlotRules.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"

namespace {

// Bare item codes with no instance digit; ItemExists, SearchInstances and LocationsHolding find
// placed items such as "cA-IVL0" through them here, so one constant covers every instance of a
// kind.
const QString kIVL = QStringLiteral("cA-IVL");
const QString kVS = QStringLiteral("cA-VS");

// A take-off that only records the slots it is asked to clear.
struct TakeOffLog {
    // Each (location, slot) pair the rule under test asks to have cleared, in the order asked. The
    // log never changes the design, so whatever the rule leaves to the caller stays in place.
    std::vector<std::pair<int, int>> calls;
    // The returned function captures this, so the log must outlive every call of it.
    // TakeOffLog().fn() is used only where the rule runs and returns within the same full
    // expression.
    SlotTakeOff fn() {
        return [this](int loc, int slot) { calls.emplace_back(loc, slot); };
    }
};

}  // namespace

// ---- taking an occupant off ------------------------------------------------------------

TEST_F(SlotRulesFixture, TakingAWeaponOffEmptiesItsSlotsAndUnplacesIt) {
    Mech mech;
    NewDesign(mech);
    // The AC/10 fills right torso slots 2, 3 and 4, and the laser fills slot 5. Place gives back
    // the instance number that later finds each weapon in the list.
    const qint16 ac = Place(mech, kAC10, LocRightTorso, 2, 3);
    const qint16 laser = Place(mech, kMediumLaser, LocRightTorso, 5);

    // Slot 3 is the middle of the AC/10, so any slot of a weapon takes the whole weapon off. The
    // empty result shows that no generic kind was taken off; compare the "cHS" result below.
    EXPECT_EQ(TakeOffSlotItem(mech, LocRightTorso, 3), QString());

    // Slots 2 to 5: the three AC/10 slots are now empty, and the laser next to them keeps its
    // slot.
    EXPECT_EQ(IdsOf(mech, LocRightTorso).mid(2, 4),
              QStringList({"-", "-", "-", QString::number(laser)}));
    // The entry read back from the weapon list shows that the list records the removal, not only
    // the slots: unallocated, no start slot, and a single location of -1.
    const MountedWeapon w = *mech.WeaponByInstance(ac);
    EXPECT_FALSE(w.Allocated);
    EXPECT_EQ(w.StartCrit, -1);
    EXPECT_EQ(w.Locations.items, QList<qint16>({-1}));
    EXPECT_TRUE(mech.WeaponByInstance(laser)->Allocated);
}

TEST_F(SlotRulesFixture, TakingASpreadWeaponOffEmptiesBothLocations) {
    Mech mech;
    NewDesign(mech);
    // The AC/10 spans right torso slots 10-11 and right arm slot 4. The spread layout is built by
    // hand: the arm slot is written directly, all three slots are flagged as spread, and the entry
    // is edited to list both locations.
    const qint16 ac = Place(mech, kAC10, LocRightTorso, 10, 2);
    const QString id = QString::number(ac);
    mech.Slots(LocRightArm).ChangeCrit("AC/10", 4, true, false, false, true, false, id);
    for (int slot : {10, 11}) mech.Slots(LocRightTorso).SlotSpread(slot, true);
    mech.Slots(LocRightArm).SlotSpread(4, true);
    MountedWeapon w = *mech.WeaponByInstance(ac);
    w.Locations.resize(2);
    w.Locations.items = {LocRightTorso, LocRightArm};
    w.Spread = true;
    // The edited copy reaches the design only through ReplaceWeapon.
    mech.ReplaceWeapon(w);

    // Asked from the torso's last slot, TakeOffWeapon clears every location of the spread weapon.
    // It returns them in the entry's own order, torso then arm.
    EXPECT_EQ(TakeOffWeapon(mech, LocRightTorso, 11), QList<qint16>({LocRightTorso, LocRightArm}));

    EXPECT_FALSE(mech.Slots(LocRightTorso).ItemExists(id));
    EXPECT_FALSE(mech.Slots(LocRightArm).ItemExists(id));
    EXPECT_FALSE(mech.WeaponByInstance(ac)->Spread);
    EXPECT_FALSE(mech.WeaponByInstance(ac)->Allocated);
}

TEST_F(SlotRulesFixture, TakingAGenericUnitOffLeavesTheOtherUnitsOfItsKind) {
    Mech mech;
    NewDesign(mech);
    mech.SetHSType(1);  // Inner Sphere doubles: three slots a unit
    // Three units of three slots each: cHS0 in slots 0-2, cHS1 in 3-5 and cHS2 in 6-8.
    PlaceItem(mech, LocLeftTorso, 0, "cHS0", 3);
    PlaceItem(mech, LocLeftTorso, 3, "cHS1", 3);
    PlaceItem(mech, LocLeftTorso, 6, "cHS2", 3);

    // Slot 4 lies inside cHS1, so only that unit goes. The returned value is the kind without its
    // instance digit, which tells the caller that a generic item was taken off.
    EXPECT_EQ(TakeOffSlotItem(mech, LocLeftTorso, 4), "cHS");

    EXPECT_EQ(IdsOf(mech, LocLeftTorso),
              QStringList({"cHS0", "cHS0", "cHS0", "-", "-", "-", "cHS2", "cHS2", "cHS2", "-", "-", "-"}));
}

TEST_F(SlotRulesFixture, AnEmptySlotOrAFixedComponentHasNoOccupantToTakeOff) {
    const struct {
        const char* what;
        int location;
        int slot;
    } cases[] = {
        {"empty slot", LocLeftTorso, 0},
        {"last empty slot of the head", LocHead, 3},
        {"shoulder", LocLeftArm, 0},
        {"foot actuator", LocRightLeg, 3},
        {"cockpit", LocHead, 2},
    };
    // Each case starts from a fresh design. It compares the id and text of every slot in every
    // location against a second fresh design, so any change at all fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        Mech untouched;
        NewDesign(untouched);
        EXPECT_EQ(TakeOffSlotItem(mech, c.location, c.slot), QString());
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            EXPECT_EQ(IdsOf(mech, loc), IdsOf(untouched, loc)) << loc;
            for (int i = 0; i < mech.Slots(loc).SlotCount(); ++i)
                EXPECT_EQ(mech.Slots(loc).SlotText(i), untouched.Slots(loc).SlotText(i)) << loc << " " << i;
        }
    }
}

// ---- Artemis -----------------------------------------------------------------------------

TEST_F(SlotRulesFixture, ArtemisKindsAreOrderedLrmIvSrmIvLrmVSrmV) {
    // The four pairs show that the index is 2 for Artemis V plus 1 for SRM.
    EXPECT_EQ(ArtemisKindIndex(false, false), 0);
    EXPECT_EQ(ArtemisKindIndex(false, true), 1);
    EXPECT_EQ(ArtemisKindIndex(true, false), 2);
    EXPECT_EQ(ArtemisKindIndex(true, true), 3);
    const char* codes[] = {"cA-IVL", "cA-IVS", "cA-VL", "cA-VS"};
    const char* texts[] = {"Artemis IV FCS [LRM]", "Artemis IV FCS [SRM]", "Artemis V FCS [LRM]",
                           "Artemis V FCS [SRM]"};
    // The kinds table lies in that index order, and each row's isV and isSRM flags map back to the
    // row's own index.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(kArtemisKinds[size_t(k)].code, QLatin1String(codes[k]));
        EXPECT_STREQ(kArtemisKinds[size_t(k)].text, texts[k]);
        EXPECT_EQ(ArtemisKindIndex(kArtemisKinds[size_t(k)].isV, kArtemisKinds[size_t(k)].isSRM), k);
    }
}

// A positive count is how many items of that kind the location lacks; a negative one is how many
// are in surplus. The values 1 and 2 stand for IV and V, as the case names give them. With none
// chosen, the lone IV LRM item is surplus (-1). With IV on both, the LRM 10 and LRM 15 need two IV
// LRM items against one placed (1), and the SRM 6 needs one IV SRM (1).
TEST_F(SlotRulesFixture, ArtemisBalanceCountsEachCapableLauncherOnceForItsChosenKind) {
    const struct {
        const char* what;
        qint16 lrm;
        qint16 srm;
        std::array<int, 4> count;
    } cases[] = {
        // Left torso: a three-slot LRM 10, an LRM 15, an SRM 6, a medium laser and one
        // Artemis IV LRM item.
        {"no Artemis chosen", 0, 0, {-1, 0, 0, 0}},
        {"Artemis IV on both", 1, 1, {1, 1, 0, 0}},
        {"Artemis IV on LRMs only", 1, 0, {1, 0, 0, 0}},
        {"Artemis V on SRMs", 0, 2, {-1, 0, 0, 1}},
        {"Artemis V on LRMs, IV on SRMs", 2, 1, {-1, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        mech.SetArtemisLRM(c.lrm);
        mech.SetArtemisSRM(c.srm);
        // The LRM 10 in slots 0-2 is one launcher and is counted once, not once per slot. The
        // laser needs no Artemis.
        Place(mech, kLRM10, LocLeftTorso, 0, 3);
        Place(mech, kLRM15, LocLeftTorso, 3);
        Place(mech, kSRM6, LocLeftTorso, 4, 2);
        Place(mech, kMediumLaser, LocLeftTorso, 6);
        // This launcher sits in the right torso, so it does not count toward the left torso's
        // balance.
        Place(mech, kLRM10, LocRightTorso, 0);  // another location's launcher
        PlaceItem(mech, LocLeftTorso, 11, "cA-IVL0");
        const ArtemisBalance b = ArtemisBalanceOf(mech, LocLeftTorso);
        EXPECT_EQ(b.count, c.count);
        // A side torso reports no head surplus.
        EXPECT_EQ(b.headSurplus, (std::array<int, 4>{}));
    }
}

TEST_F(SlotRulesFixture, TheHeadHoldsTheCentreTorsosArtemisItems) {
    Mech mech;
    NewDesign(mech);
    mech.SetArtemisLRM(1);
    // Two LRM 10 in the centre torso need two IV LRM items between them.
    Place(mech, kLRM10, LocCenterTorso, 10);
    Place(mech, kLRM10, LocCenterTorso, 11);
    PlaceItem(mech, LocHead, 3, "cA-IVL0");  // one of the two in the head, none in the torso

    // The centre torso reports one item lacking, plus one item of that kind held in the head on
    // its behalf.
    const ArtemisBalance ct = ArtemisBalanceOf(mech, LocCenterTorso);
    EXPECT_EQ(ct.count, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(ct.headSurplus, (std::array<int, 4>{1, 0, 0, 0}));
    // The head lacks nothing of its own but holds what the torso lacks.
    EXPECT_EQ(ArtemisBalanceOf(mech, LocHead).count, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(SlotRulesFixture, SurplusArtemisItemsLeaveFromTheEndOfTheirLocation) {
    Mech mech;
    NewDesign(mech);
    mech.SetArtemisLRM(1);
    mech.SetArtemisSRM(2);
    // The single LRM 10 needs one IV LRM item, but three are placed, at slots 4, 6 and 8. The
    // Artemis V SRM item at slots 9-10 has no SRM launcher to serve.
    const qint16 launcher = Place(mech, kLRM10, LocLeftTorso, 0);
    PlaceItem(mech, LocLeftTorso, 4, "cA-IVL1");
    PlaceItem(mech, LocLeftTorso, 6, "cA-IVL0");
    PlaceItem(mech, LocLeftTorso, 8, "cA-IVL2");
    PlaceItem(mech, LocLeftTorso, 9, "cA-VS0", 2);
    PlaceItem(mech, LocRightTorso, 5, "cA-IVL0");  // another location's item stays
    std::vector<int> told;

    RemoveSurplusArtemis(mech, LocLeftTorso, [&](int loc) { told.push_back(loc); });

    // The item kept is the one at the lowest slot, cA-IVL1, even though cA-IVL0 sits later.
    // Removal goes by slot position from the end, not by instance number.
    EXPECT_EQ(IdsOf(mech, LocLeftTorso),
              QStringList({QString::number(launcher), "-", "-", "-", "cA-IVL1", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(mech.Slots(LocRightTorso).ItemExists(kIVL));
    // The callback hears only of the left torso, the location the rule was asked about.
    EXPECT_EQ(told, std::vector<int>({LocLeftTorso, LocLeftTorso}));
}

TEST_F(SlotRulesFixture, TheCentreTorsosSurplusLeavesTheHeadFirst) {
    Mech mech;
    NewDesign(mech);
    mech.SetArtemisLRM(1);
    // One launcher with one item in the centre torso and another in the head makes one surplus.
    // Asked through the head, the rule takes the head's item and leaves the torso's.
    Place(mech, kLRM10, LocCenterTorso, 10);
    PlaceItem(mech, LocCenterTorso, 11, "cA-IVL0");
    PlaceItem(mech, LocHead, 3, "cA-IVL0");
    std::vector<int> told;

    RemoveSurplusArtemis(mech, LocHead, [&](int loc) { told.push_back(loc); });

    EXPECT_FALSE(mech.Slots(LocHead).ItemExists(kIVL));
    EXPECT_EQ(mech.Slots(LocCenterTorso).SlotItemID(11), "cA-IVL0");
    EXPECT_EQ(told, std::vector<int>({LocHead}));
}

TEST_F(SlotRulesFixture, RemovingArtemisItemsTakesWholeItemsAndStopsWhenNoneIsLeft) {
    Mech mech;
    NewDesign(mech);
    PlaceItem(mech, LocRightTorso, 0, "cA-VS0", 2);
    PlaceItem(mech, LocRightTorso, 2, "cA-VS1", 2);
    PlaceItem(mech, LocRightTorso, 4, "cA-IVS0");

    // The arguments true, true pick the Artemis V SRM kind, matching ArtemisKindIndex. One removal
    // takes the later two-slot item, slots 2-3, as a whole.
    RemoveArtemisItems(mech, LocRightTorso, true, true, 1);
    EXPECT_EQ(IdsOf(mech, LocRightTorso).mid(0, 5), QStringList({"cA-VS0", "cA-VS0", "-", "-", "cA-IVS0"}));

    // Asking for five removes the one item left and then stops. The Artemis IV SRM item at slot 4
    // is another kind and stays.
    RemoveArtemisItems(mech, LocRightTorso, true, true, 5);
    EXPECT_FALSE(mech.Slots(LocRightTorso).ItemExists(kVS));
    EXPECT_EQ(mech.Slots(LocRightTorso).SlotItemID(4), "cA-IVS0");
}

TEST_F(SlotRulesFixture, ALauncherTakenOffTakesItsArtemisItemWithIt) {
    Mech mech;
    NewDesign(mech);
    mech.SetArtemisLRM(1);
    // Left arm layout: LRM 10 at slots 4-5, LRM 15 at 6, cA-IVL1 at 10 and cA-IVL0 at 11. The
    // right arm has its own launcher and item.
    const qint16 first = Place(mech, kLRM10, LocLeftArm, 4, 2);
    Place(mech, kLRM15, LocLeftArm, 6);
    PlaceItem(mech, LocLeftArm, 10, "cA-IVL1");
    PlaceItem(mech, LocLeftArm, 11, "cA-IVL0");
    Place(mech, kLRM10, LocRightArm, 4);
    PlaceItem(mech, LocRightArm, 11, "cA-IVL0");

    // Taking the first launcher off leaves one launcher and two items in the arm. The surplus item
    // goes with it, and it is the one at slot 11, at the end of the arm.
    EXPECT_EQ(TakeOffSlotItem(mech, LocLeftArm, 5), QString());

    EXPECT_FALSE(mech.WeaponByInstance(first)->Allocated);
    EXPECT_EQ(mech.Slots(LocLeftArm).SearchInstances(kIVL, 1), 1);
    EXPECT_EQ(mech.Slots(LocLeftArm).SlotItemID(10), "cA-IVL1");
    EXPECT_EQ(mech.Slots(LocRightArm).SlotItemID(11), "cA-IVL0");
}

TEST_F(SlotRulesFixture, ACentreTorsoLauncherTakenOffTakesItsItemOutOfTheHead) {
    Mech mech;
    NewDesign(mech);
    mech.SetArtemisLRM(1);
    // The only item for this centre torso launcher sits in the head.
    Place(mech, kLRM10, LocCenterTorso, 10);
    PlaceItem(mech, LocHead, 3, "cA-IVL0");

    TakeOffSlotItem(mech, LocCenterTorso, 10);

    // Once the launcher is gone, no location holds an IV LRM item, the head included.
    EXPECT_TRUE(LocationsHolding(mech, kIVL).empty());
}

// ---- the slot rule -----------------------------------------------------------------------

TEST_F(SlotRulesFixture, LimitingSlotsShortensBothLocationsOfEachGroupRightFirst) {
    Mech mech;
    NewDesign(mech);
    std::vector<int> steps;
    TakeOffLog log;

    // The counts are the slots to remove from each arm, from each side torso and from each leg.
    // The last callback hears the location of every single slot removed.
    LimitSlots(mech, 1, 2, 1, log.fn(), [&](int loc) { steps.push_back(loc); });

    // Steps go in pairs, right side before left: the arms once (5, 0), the side torsos twice (4,
    // 1), then the legs once (3, 2). The centre torso and head are never touched.
    EXPECT_EQ(steps, std::vector<int>({5, 0, 4, 1, 4, 1, 3, 2}));
    // From full counts of twelve slots per arm and side torso and six per leg, each location loses
    // its share. That gives left arm 11, left torso 10, legs 5, right torso 10 and right arm 11,
    // with the centre torso and head unchanged.
    const int expected[] = {11, 10, 5, 5, 10, 11, 12, 6};
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        EXPECT_EQ(mech.Slots(loc).SlotCount(), expected[loc]) << loc;
    // The last slots of a new design hold only empty entries, so nothing was handed to the
    // take-off.
    EXPECT_TRUE(log.calls.empty());  // only empty slots went
}

TEST_F(SlotRulesFixture, LimitingSlotsTakesTheOccupantsOffFirstAndFixedPartsGoWithTheirSlot) {
    Mech mech;
    NewDesign(mech);
    // Right arm slot 11 holds a laser and left arm slot 10 a heat sink.
    const qint16 laser = Place(mech, kMediumLaser, LocRightArm, 11);
    PlaceItem(mech, LocLeftArm, 10, "cHS0");
    TakeOffLog log;

    // Nine slots off each arm: the right arm's laser at 11, the left arm's heat sink at 10,
    // then down to the hand actuator (a fixed part) at 3.
    LimitSlots(mech, 9, 0, 0, [&](int loc, int slot) {
        // This take-off both records the call and really clears the slot, so the laser ends up
        // unallocated.
        log.calls.emplace_back(loc, slot);
        TakeOffSlotItem(mech, loc, slot);
    });

    // Only occupied slots reach the take-off, the right arm first. The hand actuator at slot 3 is
    // a fixed part: it is cut with its slot and never handed over.
    EXPECT_EQ(log.calls, (std::vector<std::pair<int, int>>{{5, 11}, {0, 10}}));
    EXPECT_FALSE(mech.WeaponByInstance(laser)->Allocated);
    // Twelve slots less nine leaves three, and the last of them is the lower arm actuator at slot
    // 2.
    EXPECT_EQ(mech.Slots(LocLeftArm).SlotCount(), 3);
    EXPECT_EQ(mech.Slots(LocRightArm).SlotCount(), 3);
    EXPECT_EQ(mech.Slots(LocRightArm).SlotText(2), "Lower Arm Actuator");
}

TEST_F(SlotRulesFixture, NegativeCountsGiveEmptySlotsBack) {
    Mech mech;
    // Arms and side torsos are first cut to ten slots. A heat sink then goes into the left torso's
    // last remaining slot, 9.
    NewDesign(mech, 20);
    LimitSlots(mech, 2, 2, 0, TakeOffLog().fn());
    PlaceItem(mech, LocLeftTorso, 9, "cHS0");
    std::vector<int> steps;

    // Negative counts add slots back. Steps still go one per slot, right before left, arms before
    // torsos, and the legs, given 0, are skipped.
    LimitSlots(mech, -2, -2, 0, TakeOffLog().fn(), [&](int loc) { steps.push_back(loc); });

    EXPECT_EQ(steps, std::vector<int>({5, 0, 5, 0, 4, 1, 4, 1}));
    for (int loc : {LocLeftArm, LocRightArm, LocLeftTorso, LocRightTorso}) {
        const LocationSlots& grid = mech.Slots(loc);
        ASSERT_EQ(grid.SlotCount(), 12) << loc;
        // Both restored slots are blank: inactive, unlocked, showing "Roll Again" and carrying no
        // item id. The heat sink in slot 9 is not moved.
        for (int i : {10, 11}) {
            EXPECT_FALSE(grid.TSlotActive(i)) << loc << " " << i;
            EXPECT_FALSE(grid.TSlotLocked(i));
            EXPECT_EQ(grid.SlotText(i), kRollAgain);
            EXPECT_EQ(grid.SlotItemID(i), kNoItemID);
        }
    }
    EXPECT_EQ(mech.Slots(LocLeftTorso).SlotItemID(9), "cHS0");
}

TEST_F(SlotRulesFixture, SlotsCanBeLimitedUnlessALockedSlotIsAmongThoseTaken) {
    const struct {
        const char* what;
        int lockedLoc;  // -1: the default layout only
        int lockedSlot;
        int arms, torsos, legs;
        bool can;
    } cases[] = {
        {"arms down to the hand actuator", -1, 0, 8, 0, 0, true},
        {"arms into the hand actuator", -1, 0, 9, 0, 0, false},
        {"legs down to the foot actuator", -1, 0, 0, 0, 2, true},
        {"legs into the foot actuator", -1, 0, 0, 0, 3, false},
        {"side torsos, all empty", -1, 0, 0, 12, 0, true},
        {"locked in the last left arm slot", LocLeftArm, 11, 1, 0, 0, false},
        {"locked in the last right arm slot", LocRightArm, 11, 1, 0, 0, false},
        {"locked just above the slots taken", LocLeftTorso, 9, 0, 2, 0, true},
        {"locked in the first slot taken", LocLeftTorso, 10, 0, 2, 0, false},
        {"a count of 0 is not tested", LocRightArm, 11, 0, 0, 0, true},
        {"a count below 0 is not tested", LocRightArm, 11, -1, 0, 0, true},
        {"another group's lock", LocLeftLeg, 5, 1, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        // The last argument true places the heat sink locked.
        if (c.lockedLoc >= 0) PlaceItem(mech, c.lockedLoc, c.lockedSlot, "cHS0", 1, true);
        // The hand actuator at arm slot 3 and the foot actuator at leg slot 3 block a limit like
        // locked slots. Eight off an arm keeps slots 0-3, but nine reaches slot 3; two off a leg
        // keeps 0-3, but three reaches slot 3.
        EXPECT_EQ(CanLimitSlots(mech, c.arms, c.torsos, c.legs), c.can);
    }
}

TEST_F(SlotRulesFixture, AQuadsFrontLegsCarryTheLegActuators) {
    Mech mech;
    NewDesign(mech);
    // A quad's arms serve as its front legs.
    mech.SetMechMoveType(MoveQuad);
    // Six slots off each arm leave six, the same count as a leg.
    LimitSlots(mech, 6, 0, 0, TakeOffLog().fn());
    PlaceItem(mech, LocRightArm, 4, "cHS0");
    // Left arm slot 3 is blanked by hand, which shows that naming rewrites the slot whatever it
    // holds.
    mech.Slots(LocLeftArm).ChangeCrit("Roll Again", 3, false, false, false, false, false, "-1");

    // Slots 0-3 of both front legs get the leg actuator names. Each is locked, active, not a
    // weapon and has no item id.
    NameFrontLegActuators(mech);

    const char* names[] = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"};
    for (int loc : {LocLeftArm, LocRightArm}) {
        const LocationSlots& grid = mech.Slots(loc);
        ASSERT_EQ(grid.SlotCount(), 6);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(loc * 10 + i);
            EXPECT_EQ(grid.SlotText(i), names[i]);
            EXPECT_TRUE(grid.TSlotLocked(i));
            EXPECT_TRUE(grid.TSlotActive(i));
            EXPECT_FALSE(grid.TSlotWeapon(i));
            EXPECT_EQ(grid.SlotItemID(i), kNoItemID);
        }
    }
    // Slots past the four actuators are left as they were. The right arm's heat sink stays, and
    // the left arm's slot 4 stays inactive.
    EXPECT_EQ(mech.Slots(LocRightArm).SlotItemID(4), "cHS0");
    EXPECT_FALSE(mech.Slots(LocLeftArm).TSlotActive(4));
    EXPECT_EQ(mech.Slots(LocLeftLeg).SlotText(0), "Hip");
}

// ---- CASE --------------------------------------------------------------------------------

class CaseRulesTest : public SlotRulesFixture {
protected:
    // Before each case, AC/10 and SRM ammunition are marked explosive in the shared weapon table.
    // LRM ammunition is not marked, so these cases treat it as non-explosive.
    void SetUp() override {
        SlotRulesFixture::SetUp();
        gWeapons[kAC10Ammo].explosiveammo = true;
        gWeapons[kSRMAmmo].explosiveammo = true;
    }

    // Writes both the CASE value and a one-slot item, "CASE" or "CASE II", with id cCASE. This is
    // the form a placed CASE takes in these tests.
    static void WriteCase(Mech& mech, int loc, qint16 type, int slot) {
        mech.SetCase(qint16(loc), type);
        mech.Slots(loc).ChangeCrit(type == 2 ? "CASE II" : "CASE", slot, false, false, true, true, false, "cCASE");
    }

    // One value per CASE location, in index order. The expected vectors below hold seven entries
    // to match.
    static std::vector<qint16> CaseValues(const Mech& mech) {
        std::vector<qint16> out;
        for (qint16 loc = 0; loc < kCaseLocationCount; ++loc) out.push_back(mech.GetCASE(loc));
        return out;
    }
};

TEST_F(CaseRulesTest, TheClanAmmunitionRuleFollowsAllocatedExplosiveAmmunitionInItsFirstLocation) {
    const struct {
        const char* what;
        qint16 ammo;
        int location;  // where the ammunition is placed; -1: added but not placed
        qint16 caseBefore;
        qint16 expected;
        bool markedUnplaced = false;  // placed, then marked unallocated with its location kept
    } cases[] = {
        {"explosive ammunition here", kAC10Ammo, LocLeftTorso, 0, 1},
        {"explosive ammunition elsewhere", kAC10Ammo, LocRightTorso, 1, 0},
        {"unplaced explosive ammunition", kAC10Ammo, -1, 1, 0},
        {"explosive ammunition not allocated", kAC10Ammo, LocLeftTorso, 1, 0, true},
        {"ammunition that does not explode", kLRMAmmo, LocLeftTorso, 1, 0},
        {"a weapon", kAC10, LocLeftTorso, 0, 0},
        {"CASE II stays without ammunition", kLRMAmmo, LocRightTorso, 2, 2},
        {"CASE II stays with ammunition", kSRMAmmo, LocLeftTorso, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        // The third argument is the tech base, and 1 is Clan, as the next test's rows name it.
        NewDesign(mech, 50, 1);
        // Placed ammunition goes in slot 0. With location -1 it is only added to the weapon list.
        const qint16 id = c.location >= 0 ? Place(mech, c.ammo, c.location, 0) : Add(mech, c.ammo);
        if (c.markedUnplaced) {
            MountedWeapon w = *mech.WeaponByInstance(id);
            w.Allocated = false;
            mech.ReplaceWeapon(w);
        }
        mech.SetCase(LocLeftTorso, c.caseBefore);
        // The rule returns the value it wrote. It is 1 when the left torso's first-listed
        // ammunition is allocated and explosive, 0 otherwise, and CASE II (2) stays either way.
        // The prior value matters only when it is CASE II.
        EXPECT_EQ(ApplyClanAmmoRule(mech, LocLeftTorso), c.expected);
        EXPECT_EQ(mech.GetCASE(LocLeftTorso), c.expected);
    }
}

TEST_F(CaseRulesTest, TheClanAmmunitionRuleLooksAtTheFirstLocationOfSpreadAmmunition) {
    Mech mech;
    NewDesign(mech, 50, 1);
    const qint16 id = Place(mech, kAC10Ammo, LocRightTorso, 0);
    MountedWeapon w = *mech.WeaponByInstance(id);
    w.Locations.resize(2);
    // The ammunition lists the right torso, then the right arm, and only the first location
    // counts.
    w.Locations.items = {LocRightTorso, LocRightArm};
    mech.ReplaceWeapon(w);

    EXPECT_EQ(ApplyClanAmmoRule(mech, LocRightTorso), 1);
    EXPECT_EQ(ApplyClanAmmoRule(mech, LocRightArm), 0);
}

TEST_F(CaseRulesTest, CaseRulesOfTheTechBaseAndRulesLevel) {
    // Left torso: standard CASE (with its slot on an Inner Sphere chassis); right arm: CASE
    // II with its slot; explosive ammunition in the left arm.
    const struct {
        const char* what;
        qint16 techBase;
        qint16 level;
        std::vector<qint16> cases;
        std::vector<int> slotsIn;
    } rows[] = {
        {"Inner Sphere, level 1", 0, 1, {0, 0, 0, 0, 0, 0, 0}, {}},
        {"Inner Sphere, level 2", 0, 2, {0, 1, 0, 0, 0, 0, 0}, {LocLeftTorso}},
        {"Inner Sphere, level 3", 0, 3, {0, 1, 0, 0, 0, 2, 0}, {LocLeftTorso, LocRightArm}},
        {"Inner Sphere chassis, level 2", 3, 2, {0, 1, 0, 0, 0, 0, 0}, {LocLeftTorso}},
        {"Inner Sphere chassis, level 0", 2, 0, {0, 0, 0, 0, 0, 0, 0}, {}},
        {"Clan, level 1", 1, 1, {1, 0, 0, 0, 0, 0, 0}, {}},
        {"Clan, level 2", 1, 2, {1, 0, 0, 0, 0, 0, 0}, {}},
        {"Clan, level 3", 1, 3, {1, 0, 0, 0, 0, 2, 0}, {LocRightArm}},
        {"Clan chassis, level 2", 4, 2, {1, 0, 0, 0, 0, 0, 0}, {}},
        {"Clan chassis, level 3", 4, 3, {1, 0, 0, 0, 0, 2, 0}, {LocRightArm}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Mech mech;
        NewDesign(mech, 50, r.techBase, r.level);
        Place(mech, kAC10Ammo, LocLeftArm, 4);
        // A Clan chassis has its CASE recorded without a slot. An Inner Sphere chassis gets a slot
        // item at left torso slot 11.
        if (gIsClanChassis(r.techBase))
            mech.SetCase(LocLeftTorso, 1);
        else
            WriteCase(mech, LocLeftTorso, 1, 11);
        WriteCase(mech, LocRightArm, 2, 11);

        // Vectors are by location index. On Clan bases the ammunition rule gives the left arm (0)
        // CASE 1 and drops the left torso's. Inner Sphere standard CASE (1) needs level 2 and
        // stays at level 3. CASE II in the right arm (5) needs level 3. Inner Sphere at level 1 or
        // 0 keeps none, slot items included.
        ApplyCaseRules(mech);

        EXPECT_EQ(CaseValues(mech), r.cases);
        // Locations holding a cCASE item come back in ascending index order. The Clan CASE in the
        // left arm never gets a slot item.
        EXPECT_EQ(LocationsHolding(mech, "cCASE"), r.slotsIn);
    }
}

TEST_F(CaseRulesTest, ClearingCaseTakesAllOrOnlyCaseII) {
    const struct {
        bool all;
        bool caseII;
        std::vector<qint16> cases;
        std::vector<int> slotsIn;
    } rows[] = {
        {true, false, {0, 0, 0, 0, 0, 0, 0}, {}},
        {false, true, {0, 1, 0, 0, 0, 0, 1}, {LocLeftTorso, LocCenterTorso}},
        {false, false, {0, 1, 0, 0, 2, 0, 1}, {LocLeftTorso, LocRightTorso, LocCenterTorso}},
    };
    for (const auto& r : rows) {
        // Trace numbers 2, 1 and 0 tell the three rows apart.
        SCOPED_TRACE(r.all * 2 + r.caseII);
        Mech mech;
        NewDesign(mech);
        WriteCase(mech, LocLeftTorso, 1, 11);
        WriteCase(mech, LocRightTorso, 2, 11);
        WriteCase(mech, LocCenterTorso, 1, 11);
        // With all set, every CASE value and slot is cleared. With only caseII set, just the right
        // torso's CASE II (index 4) is cleared. With neither, all three stay as written.
        ClearCaseItems(mech, r.all, r.caseII);
        EXPECT_EQ(CaseValues(mech), r.cases);
        EXPECT_EQ(LocationsHolding(mech, "cCASE"), r.slotsIn);
    }
}

// ---- heat sinks --------------------------------------------------------------------------

TEST_F(SlotRulesFixture, HeatSinksToPlaceCountsPlacedUnitsByTheirSizeAndTheEngineSinks) {
    const struct {
        const char* what;
        qint16 techBase;
        qint16 type;
        int unitSlots;
        int placed;
        int beyondEngine;
        int expected;
    } cases[] = {
        {"singles", 0, 0, 1, 2, 5, 3},
        {"Inner Sphere doubles", 0, 1, 3, 2, 5, 3},
        {"Clan doubles", 1, 1, 2, 3, 5, 2},
        {"(C) doubles", 0, 4, 2, 1, 1, 0},
        {"Clan laser sinks", 1, 3, 2, 2, 1, -1},
        {"Inner Sphere laser sinks", 0, 3, 1, 4, 2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech, 50, c.techBase);
        mech.SetHSType(c.type);
        mech.SetHSCount(10);
        // HSInEngine is read with a count of ten. The test relies on it staying the same once the
        // count is set so that exactly beyondEngine sinks lie outside the engine.
        const int inEngine = mech.HSInEngine();
        ASSERT_GT(inEngine, 0);
        mech.SetHSCount(qint16(inEngine + c.beyondEngine));
        // Units in the left torso, one after the other, and one more run in the right torso.
        for (int u = 0; u < c.placed; ++u) {
            const int loc = u == 0 ? LocRightTorso : LocLeftTorso;
            // For example, Clan doubles at two slots a unit with three units: cHS0 at right torso
            // 0-1, cHS1 at left torso 0-1 and cHS2 at left torso 2-3.
            const int start = u == 0 ? 0 : (u - 1) * c.unitSlots;
            PlaceItem(mech, loc, start, "cHS" + QString::number(u), c.unitSlots);
        }
        // The result is the sinks beyond the engine less the units placed, each unit counted once
        // whatever its size. That gives 5 - 2 = 3 for singles and Inner Sphere doubles and 5 - 3 =
        // 2 for Clan doubles. It goes below zero when too many are placed, as 2 - 4 = -2.
        EXPECT_EQ(HeatSinksToPlace(mech), c.expected);
    }
}

TEST_F(SlotRulesFixture, ALockedOmniMechBaseKeepsOnlyItsOwnHeatSinksInTheEngine) {
    Mech mech;
    NewDesign(mech);
    mech.SetHSCount(16);
    const int inEngine = mech.HSInEngine();
    ASSERT_GT(inEngine, 2);
    mech.Fields().IsOmniMech = true;
    mech.Fields().OmniBaseHSCount = qint16(inEngine - 2);
    mech.Fields().OmniBaseLocked = false;
    // While the base is unlocked, its count is ignored and the engine holds its full share.
    EXPECT_EQ(HeatSinksToPlace(mech), 16 - inEngine);
    mech.Fields().OmniBaseLocked = true;
    // Once the base is locked, the engine holds only the base's own sinks. That is two fewer, so
    // two more must be placed.
    EXPECT_EQ(HeatSinksToPlace(mech), 16 - (inEngine - 2));
    mech.Fields().OmniBaseHSCount = qint16(inEngine + 3);
    // A base count above the engine's share is held to that share.
    EXPECT_EQ(HeatSinksToPlace(mech), 16 - inEngine);
}

TEST_F(SlotRulesFixture, SurplusHeatSinksLeaveTheFirstLocationInBodyOrderFromItsEnd) {
    const struct {
        int count;
        std::vector<QStringList> left;  // right arm, left leg, right torso, centre torso
    } cases[] = {
        {0, {{"cHS0"}, {"cHS1", "cHS0"}, {"cHS0"}, {"cHS0"}}},
        {1, {{"cHS0"}, {"cHS1", "-"}, {"cHS0"}, {"cHS0"}}},
        {2, {{"cHS0"}, {"-", "-"}, {"cHS0"}, {"cHS0"}}},
        {3, {{"cHS0"}, {"-", "-"}, {"-"}, {"cHS0"}}},
        {4, {{"-"}, {"-", "-"}, {"-"}, {"cHS0"}}},
        {9, {{"-"}, {"-", "-"}, {"-"}, {"-"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Mech mech;
        NewDesign(mech);
        // Body order is location index order here: left leg (2), right torso (4), right arm (5),
        // centre torso (6). The left arm and left torso hold none.
        PlaceItem(mech, LocRightArm, 4, "cHS0");
        PlaceItem(mech, LocLeftLeg, 4, "cHS1");
        PlaceItem(mech, LocLeftLeg, 5, "cHS0");
        PlaceItem(mech, LocRightTorso, 0, "cHS0");
        PlaceItem(mech, LocCenterTorso, 10, "cHS0");

        // Removal starts in the lowest-index location and works from its last slot. A count of 1
        // takes left leg slot 5; 2 empties the leg; 3 adds right torso slot 0; 4 adds the right
        // arm. A count of 9 takes all five units and stops when none is left.
        RemoveSurplusHeatSinks(mech, c.count);

        EXPECT_EQ(IdsOf(mech, LocRightArm).mid(4, 1), c.left[0]);
        EXPECT_EQ(IdsOf(mech, LocLeftLeg).mid(4, 2), c.left[1]);
        EXPECT_EQ(IdsOf(mech, LocRightTorso).mid(0, 1), c.left[2]);
        EXPECT_EQ(IdsOf(mech, LocCenterTorso).mid(10, 1), c.left[3]);
    }
}

TEST_F(SlotRulesFixture, SurplusHeatSinksLeaveAsWholeUnitsAndLockedUnitsStay) {
    Mech mech;
    NewDesign(mech);
    mech.SetHSType(1);  // three slots a unit
    // A locked three-slot unit in the left arm, index 0, which is first in body order.
    PlaceItem(mech, LocLeftArm, 4, "cHS0", 3, true);
    PlaceItem(mech, LocLeftTorso, 0, "cHS0", 3);
    PlaceItem(mech, LocLeftTorso, 3, "cHS1", 3);

    // One surplus takes the later left torso unit, slots 3-5, as a whole. The left arm unit comes
    // first in body order, but it is locked and is skipped.
    RemoveSurplusHeatSinks(mech, 1);
    EXPECT_EQ(IdsOf(mech, LocLeftTorso).mid(0, 7), QStringList({"cHS0", "cHS0", "cHS0", "-", "-", "-", "-"}));

    // Asked for five, the rule empties the left torso and still leaves the locked unit.
    RemoveSurplusHeatSinks(mech, 5);
    EXPECT_FALSE(mech.Slots(LocLeftTorso).ItemExists("cHS"));
    EXPECT_EQ(IdsOf(mech, LocLeftArm).mid(4, 3), QStringList({"cHS0", "cHS0", "cHS0"}));
}

// ---- generic items -----------------------------------------------------------------------

class GenericItemsTest : public SlotRulesFixture, public ScriptedServicesFixture {};

TEST_F(GenericItemsTest, TextsAndUnitSizesFollowTheDesign) {
    const struct {
        const char* what;
        std::function<void(Mech&)> set;
        const char* id;
        const char* text;
        int unitSlots;
    } cases[] = {
        {"standard armor", [](Mech&) {}, "cArm", "Standard Armor", 1},
        {"ferro-fibrous armor", [](Mech& m) { m.SetArmorType(1); }, "cArm", "Ferro-Fibrous Armor", 1},
        {"endo steel", [](Mech& m) { m.SetISType(1); }, "cIS", "EndoSteel", 1},
        {"MASC", [](Mech& m) { m.Fields().MASCSize = 4; }, "cMASC", "MASC", 4},
        {"triple strength myomer", [](Mech&) {}, "cTSM", "Triple Strength Myomer", 1},
        {"single heat sinks", [](Mech&) {}, "cHS", "Heat Sink", 1},
        {"Inner Sphere doubles", [](Mech& m) { m.SetHSType(1); }, "cHS", "Double Heat Sink", 3},
        {"Clan doubles",
         [](Mech& m) {
             m.SetTechBase(1);
             m.SetHSType(1);
         },
         "cHS", "Double Heat Sink", 2},
        {"(C) doubles", [](Mech& m) { m.SetHSType(4); }, "cHS", "(C) Double Heat Sink", 2},
        {"Inner Sphere laser sinks", [](Mech& m) { m.SetHSType(3); }, "cHS", "Laser Heat Sink", 1},
        {"Clan laser sinks",
         [](Mech& m) {
             m.SetTechBase(1);
             m.SetHSType(3);
         },
         "cHS", "Laser Heat Sink", 2},
        {"targeting computer", [](Mech& m) { m.Fields().TCSize = 3; }, "cTS", "Targeting Computer", 3},
        {"Clan targeting computer",
         [](Mech& m) {
             m.SetTargSysType(8);
             m.Fields().TCSize = 2;
         },
         "cTS", "Targeting Computer", 2},
        {"jump jets", [](Mech&) {}, "cJJ", "Jump Jet", 1},
        {"improved jump jets", [](Mech& m) { m.SetJumpJetType(1); }, "cJJ", "Improved Jump Jet", 2},
        {"other jump systems", [](Mech& m) { m.SetJumpJetType(2); }, "cJJ", "Battlemech Jump Pack", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        // Each case alters a fresh design, and text and unit size are read from its current
        // settings. For example, a MASC size of 4 gives four slots, and the Clan tech base turns
        // three-slot double sinks into two-slot ones.
        c.set(mech);
        EXPECT_EQ(GenericItemText(mech, c.id), c.text);
        EXPECT_EQ(GenericItemSlots(mech, c.id), c.unitSlots);
    }
    // Known codes raise no message through the scripted services.
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

TEST_F(GenericItemsTest, AnUnknownCodeIsReportedAndGivesNothing) {
    Mech mech;
    NewDesign(mech);
    // Codes must match exactly. A lower-case "chs", a code with an instance digit and an empty
    // code are all unknown, like "cSC".
    for (const char* id : {"cSC", "chs", "cHS0", ""}) {
        SCOPED_TRACE(id);
        services.clear();
        EXPECT_EQ(GenericItemText(mech, id), QString());
        EXPECT_EQ(GenericItemSlots(mech, id), 0);
        // Each call reports its own message naming the code, the text lookup first and then the
        // slots lookup.
        EXPECT_EQ(services.messageTexts(),
                  QStringList({QString("Invalid index passed to gGetGenItemText (%1)").arg(id),
                               QString("Invalid index passed to gGetGenItemSlots (%1)").arg(id)}));
    }
}

// ---- resizing a placed item --------------------------------------------------------------

TEST_F(GenericItemsTest, APlacedItemIsBroughtToItsSize) {
    const struct {
        const char* what;
        std::vector<const char*> before;
        int size;
        ItemResize outcome;
        QStringList after;
        std::vector<std::pair<int, int>> takenOff;
    } cases[] = {
        {"same size", {"cTS0", "cTS0", "-", "-", "-"}, 2, ItemResize::Unchanged,
         {"cTS0", "cTS0", "-", "-", "-"}, {}},
        {"shrinks from its end", {"-", "cTS0", "cTS0", "cTS0", "cHS0"}, 1, ItemResize::Resized,
         {"-", "cTS0", "-", "-", "cHS0"}, {}},
        {"shrinks to nothing", {"-", "cTS0", "cTS0", "cTS0", "-"}, 0, ItemResize::Resized,
         {"-", "-", "-", "-", "-"}, {}},
        {"grows into an empty slot", {"-", "cTS0", "cTS0", "-", "cHS0"}, 3, ItemResize::Resized,
         {"-", "cTS0", "cTS0", "cTS0", "cHS0"}, {}},
        {"grows over an unlocked occupant", {"cTS0", "cTS0", "cHS0", "cHS1", "-"}, 4, ItemResize::Resized,
         {"cTS0", "cTS0", "cTS0", "cTS0", "-"}, {{1, 2}, {1, 3}}},
        {"grows to the last slot", {"-", "-", "cTS0", "-", "-"}, 3, ItemResize::Resized,
         {"-", "-", "cTS0", "cTS0", "cTS0"}, {}},
        {"no room beyond the last slot", {"-", "-", "-", "cTS0", "-"}, 3, ItemResize::Removed,
         {"-", "-", "-", "-", "-"}, {}},
        {"a locked slot in the way", {"cTS0", "cTS0", "-", "L:cHS0", "-"}, 4, ItemResize::Removed,
         {"-", "-", "-", "cHS0", "-"}, {}},
        {"a locked slot just below the new size", {"cTS0", "-", "-", "L:cHS0", "-"}, 3, ItemResize::Resized,
         {"cTS0", "cTS0", "cTS0", "cHS0", "-"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        // MakeGrid builds a five-slot left torso from the list: "-" is empty, an id is occupied
        // and "L:" marks a locked slot. The grid replaces the whole location.
        mech.Slots(LocLeftTorso) = MakeGrid(c.before, LocLeftTorso);
        TakeOffLog log;

        // With false as the lock argument, grown slots stay unlocked. The log sees each occupant
        // the item grows over, in location 1, the left torso.
        const ItemResizeResult r = ResizePlacedItem(mech, "cTS", c.size, false, log.fn());

        // Shrinking keeps the first slots and frees from the end; growing runs into the following
        // slots. With no room past slot 4, or with a locked slot in the way, the item is removed
        // outright and the outcome says so.
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.location, LocLeftTorso);
        EXPECT_EQ(IdsOf(mech, LocLeftTorso), c.after);
        // Unlocked occupants in the way go to the take-off as (1, 2) and (1, 3), and the item is
        // written over them. Empty slots and locked ones are never handed over.
        EXPECT_EQ(log.calls, c.takenOff);
        const LocationSlots& grid = mech.Slots(LocLeftTorso);
        for (int i = 0; i < grid.SlotCount(); ++i) {
            // The slots the item grew into carry its text; its own slots keep theirs.
            const bool grown = grid.SlotItemID(i) == "cTS0" && c.before[size_t(i)] != QString("cTS0");
            if (grown) {
                EXPECT_EQ(grid.SlotText(i), "Targeting Computer") << i;
            }
            // Every slot left inactive shows "Roll Again", including the slots freed by shrinking.
            if (!grid.TSlotActive(i)) {
                EXPECT_EQ(grid.SlotText(i), kRollAgain) << i;
            }
        }
    }
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

TEST_F(GenericItemsTest, GrownSlotsTakeTheLockedFlagAndTheItemsFullId) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        Mech mech;
        NewDesign(mech);
        // MASCSize 2 differs from the size asked for; the resize goes by its own argument.
        mech.Fields().MASCSize = 2;
        // One MASC slot at right torso slot 2, carrying instance id cMASC3 and the text MASC.
        PlaceItem(mech, LocRightTorso, 2, "cMASC3", 1, false, "MASC");
        ResizePlacedItem(mech, "cMASC", 3, locked, TakeOffLog().fn());
        const LocationSlots& grid = mech.Slots(LocRightTorso);
        // The item's existing slot keeps its unlocked flag whatever the lock argument.
        EXPECT_FALSE(grid.TSlotLocked(2));
        for (int i : {3, 4}) {
            // Grown slots copy the item's full id, instance digit included, along with its text.
            EXPECT_EQ(grid.SlotItemID(i), "cMASC3");
            EXPECT_EQ(grid.SlotText(i), "MASC");
            EXPECT_EQ(grid.TSlotLocked(i), locked);
            EXPECT_TRUE(grid.TSlotActive(i));
            EXPECT_FALSE(grid.TSlotWeapon(i));
        }
        EXPECT_FALSE(grid.TSlotActive(5));
    }
}

TEST_F(GenericItemsTest, OnlyTheFirstLocationInBodyOrderIsResized) {
    Mech mech;
    NewDesign(mech);
    // The centre torso is index 6, the right leg 3 and the right arm 5, so only the right leg, the
    // lowest index, is resized.
    PlaceItem(mech, LocCenterTorso, 10, "cTS0", 2);
    PlaceItem(mech, LocRightLeg, 4, "cTS0", 2);
    PlaceItem(mech, LocRightArm, 4, "cTS0", 2);

    const ItemResizeResult r = ResizePlacedItem(mech, "cTS", 1, true, TakeOffLog().fn());

    EXPECT_EQ(r.outcome, ItemResize::Resized);
    EXPECT_EQ(r.location, LocRightLeg);
    EXPECT_EQ(IdsOf(mech, LocRightLeg).mid(4), QStringList({"cTS0", "-"}));
    EXPECT_EQ(IdsOf(mech, LocRightArm).mid(4, 2), QStringList({"cTS0", "cTS0"}));
    EXPECT_EQ(IdsOf(mech, LocCenterTorso).mid(10), QStringList({"cTS0", "cTS0"}));

    // A code placed nowhere gives NotPlaced and location -1, and nothing changes.
    EXPECT_EQ(ResizePlacedItem(mech, "cMASC", 2, false, TakeOffLog().fn()).outcome, ItemResize::NotPlaced);
    EXPECT_EQ(ResizePlacedItem(mech, "cMASC", 2, false, TakeOffLog().fn()).location, -1);
}

// ---- the targeting computer --------------------------------------------------------------

// The rule the central refresh and the core's refresh share: the targeting computer's placed
// unit follows the weapons it serves, and the slots a locked OmniMech base's computer gains
// are locked.
TEST_F(SlotRulesFixture, TheTargetingComputerFollowsTheWeaponsItServes) {
    struct Design {
        qint16 techBase;
        qint16 targSys;
        std::vector<qint16> weapons;
        bool omni = false;
        bool baseLocked = false;
    };
    struct Expected {
        std::optional<int> size;  // nothing: the rule leaves the design alone
        ItemResize outcome;
        bool grownLocked;
    };
    // Short aliases keep the case rows below on one line.
    const qint16 IS = TechInnerSphere, TC = TargSysTargetingComputer;
    const struct {
        const char* what;
        Design design;
        int placedSlots;  // "cTS0" on the left torso from slot 0; 0: not placed
        Expected expected;
    } cases[] = {
        {"no targeting system",
         {IS, TargSysStandard, {kLargeLaser}},
         0,
         {std::nullopt, ItemResize::NotPlaced, false}},
        {"a head system keeps its slot",
         {IS, TargSysVariableRange, {kLargeLaser}},
         1,
         {std::nullopt, ItemResize::NotPlaced, false}},
        {"grows with the weapons", {IS, TC, {kLargeLaser, kMediumLaser}}, 1, {2, ItemResize::Resized, false}},
        {"shrinks with the weapons", {IS, TC, {kMediumLaser}}, 3, {1, ItemResize::Resized, false}},
        {"has its size already", {IS, TC, {kGaussRifle}}, 4, {4, ItemResize::Unchanged, false}},
        {"the Clan computer",
         {TechClan, TargSysClanTargetingComputer, {kLargeLaser, kMediumLaser}},
         1,
         {2, ItemResize::Resized, false}},
        {"not placed", {IS, TC, {kGaussRifle}}, 0, {4, ItemResize::NotPlaced, false}},
        {"a locked base's computer", {IS, TC, {kGaussRifle}, true, true}, 1, {4, ItemResize::Resized, true}},
        {"an OmniMech not locked yet",
         {IS, TC, {kGaussRifle}, true, false},
         1,
         {4, ItemResize::Resized, false}},
        {"a lock left on a design that is no OmniMech",
         {IS, TC, {kGaussRifle}, false, true},
         1,
         {4, ItemResize::Resized, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech, 50, c.design.techBase);
        mech.SetTargSysType(c.design.targSys);
        for (qint16 weapon : c.design.weapons) Add(mech, weapon);
        if (c.design.omni) mech.SetMechMod(ModOmniMech);
        mech.Fields().OmniBaseLocked = c.design.baseLocked;
        // The base chassis carries the design's targeting system, locked or not.
        mech.Fields().OmniBaseTargSysType = c.design.targSys;
        if (c.placedSlots > 0) PlaceItem(mech, LocLeftTorso, 0, "cTS0", c.placedSlots);
        const QStringList before = IdsOf(mech, LocLeftTorso);
        TakeOffLog log;

        // Nothing comes back when the targeting system is not a placed computer, such as standard
        // or variable range. Otherwise the result gives the size the weapons call for and how the
        // placed unit was brought to it. In these cases a large plus a medium laser gives 2, a
        // medium laser 1 and a Gauss rifle 4.
        const std::optional<TargetingComputerFit> fit = FitTargetingComputer(mech, log.fn());

        const Expected& e = c.expected;
        ASSERT_EQ(fit.has_value(), e.size.has_value());
        // A unit that was not placed stays unplaced, so the count of cTS0 slots changes only when
        // the outcome is not NotPlaced.
        int slotsAfter = c.placedSlots;
        if (fit) {
            EXPECT_EQ(fit->size, *e.size);
            EXPECT_EQ(fit->placed.outcome, e.outcome);
            EXPECT_EQ(fit->placed.location, c.placedSlots > 0 ? int(LocLeftTorso) : -1);
            if (e.outcome != ItemResize::NotPlaced) slotsAfter = *e.size;
        } else {
            EXPECT_EQ(IdsOf(mech, LocLeftTorso), before);
        }
        const LocationSlots& grid = mech.Slots(LocLeftTorso);
        for (int i = 0; i < grid.SlotCount(); ++i) {
            // Afterwards, exactly the first slotsAfter slots of the left torso hold the computer.
            EXPECT_EQ(grid.SlotItemID(i) == "cTS0", i < slotsAfter) << i;
            // The unit's own slots keep their flag; only the slots it gained take the lock.
            if (i < slotsAfter) {
                EXPECT_EQ(grid.TSlotLocked(i), e.grownLocked && i >= c.placedSlots) << i;
            }
        }
        // The lock applies only to an OmniMech whose base is locked. A lock flag on a design that
        // is no OmniMech, or an OmniMech not yet locked, grows unlocked slots.
        EXPECT_EQ(BaseLocksTargetingComputer(mech), e.grownLocked);
        // The left torso is otherwise empty, so growth never meets an occupant.
        EXPECT_TRUE(log.calls.empty());
    }
}

TEST_F(SlotRulesFixture, WhatTheGrowingComputerCoversGoesThroughTheCallersTakeOffOrLeavesTheDesign) {
    for (bool callerTakesOff : {true, false}) {
        SCOPED_TRACE(callerTakesOff);
        Mech mech;
        NewDesign(mech);
        mech.SetTargSysType(TargSysTargetingComputer);
        // A Gauss rifle calls for a four-slot computer. The two-slot unit at slots 0-1 must
        // therefore grow over the laser at slot 2.
        Add(mech, kGaussRifle);  // a computer of four slots
        PlaceItem(mech, LocLeftTorso, 0, "cTS0", 2);
        const qint16 laser = Place(mech, kMediumLaser, LocLeftTorso, 2);
        TakeOffLog log;

        const std::optional<TargetingComputerFit> fit =
            FitTargetingComputer(mech, callerTakesOff ? log.fn() : SlotTakeOff());

        ASSERT_TRUE(fit.has_value());
        EXPECT_EQ(fit->placed.outcome, ItemResize::Resized);
        // Either way the computer covers slots 0-3, and slot 4 stays empty.
        EXPECT_EQ(IdsOf(mech, LocLeftTorso).mid(0, 5), QStringList({"cTS0", "cTS0", "cTS0", "cTS0", "-"}));
        if (callerTakesOff) {
            // The caller was asked for the laser's slot; the design still holds the laser there.
            EXPECT_EQ(log.calls, (std::vector<std::pair<int, int>>{{LocLeftTorso, 2}}));
            EXPECT_TRUE(mech.WeaponByInstance(laser)->Allocated);
        } else {
            EXPECT_FALSE(mech.WeaponByInstance(laser)->Allocated);
        }
    }
}
