// What a rules level does not allow, taken off a design laid out directly: turrets, jump
// jets, the null signature system, triple strength myomer, the supercharger, armlessness and
// limited slots, one by one and as an opened design's level lets them fall back.

#include "SlotRulesFixture.h"
#include "design/LevelRules.h"
#include "design/SlotRules.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// Passed to LimitSlots as its two-int callback and does nothing with either value, so a test sees
// only the slot counts change.
void NoTakeOff(int, int) {}

// The locations, or none when the design does not carry the item.
std::vector<int> WhenCarried(bool carried, std::vector<int> locations) {
    // Lets the expected location list match LocationsHolding once an item has been removed, when
    // the list is empty.
    return carried ? locations : std::vector<int>{};
}

// Marks a placed weapon turret-mounted, in the design and on its slots.
void MountInTurret(Mech& mech, qint16 id, int location) {
    // The weapon record is copied, flagged and written back with ReplaceWeapon; the slot's turret
    // mark is set on its own, since the tests check the record and the slot separately.
    MountedWeapon w = *mech.WeaponByInstance(id);
    w.TurretMounted = true;
    mech.ReplaceWeapon(w);
    mech.Slots(location).TurretMountWeapon(QString::number(id), true);
}

}  // namespace

class LevelRulesTest : public SlotRulesFixture {};

// A head turret's mechanism sits in the centre torso while its weapons stay in the head; a torso
// turret keeps both in the same torso.
TEST_F(LevelRulesTest, TurretLocations) {
    EXPECT_EQ(TurretMechanismLocation(TurretPlace::Head), LocCenterTorso);
    EXPECT_EQ(TurretWeaponsLocation(TurretPlace::Head), LocHead);
    EXPECT_EQ(TurretMechanismLocation(TurretPlace::LeftTorso), LocLeftTorso);
    EXPECT_EQ(TurretWeaponsLocation(TurretPlace::LeftTorso), LocLeftTorso);
    EXPECT_EQ(TurretMechanismLocation(TurretPlace::RightTorso), LocRightTorso);
    EXPECT_EQ(TurretWeaponsLocation(TurretPlace::RightTorso), LocRightTorso);
}

TEST_F(LevelRulesTest, ARemovedTurretLeavesItsWeaponsInPlaceWithoutTheTurretMark) {
    Mech mech;
    NewDesign(mech);
    mech.SetHTurret(true);
    mech.SetLTTurret(true);
    // The head turret's mechanism goes in centre torso slot 10 and the left torso turret's in left
    // torso slot 11, so each removal can be checked on its own slot.
    PlaceItem(mech, LocCenterTorso, 10, kCodeTurret, 1, true, "Turret Mechanism");
    PlaceItem(mech, LocLeftTorso, 11, kCodeTurret, 1, true, "Turret Mechanism");
    const qint16 head = Place(mech, kMediumLaser, LocHead, 3);
    // The AC/10 fills left torso slots 0 to 2, the three slots checked for a cleared turret mark
    // after the second removal.
    const qint16 torso = Place(mech, kAC10, LocLeftTorso, 0, 3);
    MountInTurret(mech, head, LocHead);
    MountInTurret(mech, torso, LocLeftTorso);
    // Tonnage is computed first so that a zero after removal shows RemoveTurret clears only the
    // removed turret's tonnage.
    mech.CalcTurretTonnage();
    ASSERT_GT(mech.HTurretTonnage(), 0.0);
    ASSERT_GT(mech.LTTurretTonnage(), 0.0);

    // Removing the head turret clears its flag and turns its mechanism slot into kRollAgain. The
    // head weapon stays allocated in head slot 3 but loses its turret mark in both the record and
    // the slot.
    RemoveTurret(mech, TurretPlace::Head);

    EXPECT_FALSE(mech.HTurret());
    EXPECT_FALSE(mech.Slots(LocCenterTorso).ItemExists(kCodeTurret));
    EXPECT_EQ(mech.Slots(LocCenterTorso).SlotText(10), kRollAgain);
    const MountedWeapon w = *mech.WeaponByInstance(head);
    EXPECT_FALSE(w.TurretMounted);
    EXPECT_TRUE(w.Allocated);
    EXPECT_EQ(w.Locations.items, QList<qint16>({LocHead}));
    EXPECT_EQ(mech.Slots(LocHead).SlotItemID(3), QString::number(head));
    EXPECT_FALSE(mech.Slots(LocHead).TSlotTurretMounted(3));
    // The torso turret is another turret.
    EXPECT_TRUE(mech.LTTurret());
    EXPECT_TRUE(mech.WeaponByInstance(torso)->TurretMounted);
    EXPECT_EQ(mech.Slots(LocLeftTorso).SlotItemID(11), kCodeTurret);
    EXPECT_EQ(mech.HTurretTonnage(), 0.0);
    EXPECT_GT(mech.LTTurretTonnage(), 0.0);

    RemoveTurret(mech, TurretPlace::LeftTorso);
    EXPECT_FALSE(mech.LTTurret());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(mech.Slots(LocLeftTorso).TSlotTurretMounted(i)) << i;
    EXPECT_FALSE(mech.WeaponByInstance(torso)->TurretMounted);
    EXPECT_FALSE(mech.Slots(LocLeftTorso).ItemExists(kCodeTurret));
    EXPECT_EQ(mech.LTTurretTonnage(), 0.0);
}

// Each item gets a copy in the last slot of every location plus a second numbered copy in left
// torso slot 0. A heat sink in left torso slot 1 must survive each removal.
TEST_F(LevelRulesTest, ItemsTakenOffEveryLocationTheyMaySitIn) {
    const struct {
        const char* what;
        const char* code;
        std::function<void(Mech&)> remove;
        std::vector<int> left;  // the item is placed in every location
    } cases[] = {
        {"jump jets", "cJJ", RemoveJumpJets, {}},
        {"triple strength myomer", "cTSM", RemoveTripleStrengthMyomer, {}},
        // The null signature system never sits in the head: what a damaged file puts there
        // stays.
        {"null signature system", "cNSS", RemoveNullSigSystem, {LocHead}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        // Jumping is set to 3 in every case, so only the jump jet removal is expected to bring it
        // to 0.
        mech.SetJumping(3);
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            // The last slot differs by location, because SlotCount is read per grid.
            const int slot = mech.Slots(loc).SlotCount() - 1;
            PlaceItem(mech, loc, slot, QString("%1%2").arg(c.code).arg(0), 1, loc == LocRightArm);
        }
        PlaceItem(mech, LocLeftTorso, 0, QString("%1%2").arg(c.code).arg(1));
        PlaceItem(mech, LocLeftTorso, 1, "cHS0");
        c.remove(mech);
        EXPECT_EQ(LocationsHolding(mech, c.code), c.left);
        EXPECT_EQ(mech.Slots(LocLeftTorso).SlotItemID(1), "cHS0");
        EXPECT_EQ(mech.Jumping(), QString(c.code) == "cJJ" ? 0 : 3);
    }
}

// Only the copy in the supercharger's recorded location goes. A recorded location of 8, outside
// the grids, or of -1 removes neither the centre torso nor the left torso copy.
TEST_F(LevelRulesTest, TheSuperchargerLeavesItsOwnLocation) {
    const struct {
        const char* what;
        qint16 location;
        std::vector<int> left;
    } cases[] = {
        {"in the centre torso", LocCenterTorso, {LocLeftTorso}},
        {"in the left torso", LocLeftTorso, {LocCenterTorso}},
        {"a location outside the slots", 8, {LocLeftTorso, LocCenterTorso}},
        {"no location", -1, {LocLeftTorso, LocCenterTorso}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        mech.SetSupercharger(true);
        mech.SetSuperchargerLoc(c.location);
        // Copies go in centre torso slot 10 and left torso slot 4, one for each location the cases
        // record.
        PlaceItem(mech, LocCenterTorso, 10, "cSC", 1, false, "Supercharger");
        PlaceItem(mech, LocLeftTorso, 4, "cSC", 1, false, "Supercharger");
        RemoveSupercharger(mech);
        EXPECT_EQ(LocationsHolding(mech, "cSC"), c.left);
    }
}

// The arms come back with the shoulder and upper arm, and with the lower arm and hand whose
// parts the slots still hold, so that no part is left without its actuator; a hand part
// without its lower arm leaves its slot.
TEST_F(LevelRulesTest, AnArmlessDesignGetsItsArmsBackAsItsSlotsHoldThem) {
    // With a hatchet mounted on both arms, an arm gets the lower arm and hand the window's
    // "Mount physical" gives it, where their slots hold nothing else; otherwise the hatchet
    // leaves the arm.
    const struct {
        const char* what;
        bool lowerPart, handPart;
        std::array<bool, 4> expected;
        // Defaults leave the first four cases free of a hatchet and of a blocking item.
        bool hatchet = false, itemInLowerSlot = false, hatchetKept = false;
    } cases[] = {
        {"lower arm and hand in the slots", true, true, {true, true, true, true}},
        {"lower arm only", true, false, {true, true, true, false}},
        {"empty slots", false, false, {true, true, false, false}},
        {"a hand without its lower arm", false, true, {true, true, false, false}},
        {"a hatchet, a hand without its lower arm", false, true, {true, true, true, true}, true, false, true},
        {"a hatchet, empty slots", false, false, {true, true, true, true}, true, false, true},
        {"a hatchet, an item in the lower arm's slot",
         false,
         true,
         {true, true, false, false},
         true,
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech);
        mech.SetArmless(true);
        for (qint16 i = 0; i < 4; ++i) {
            // All four actuators start off on both arms, so what RestoreArms turns back on comes
            // only from its own reading of the slots.
            mech.SetLAActuator(i, false);
            mech.SetRAActuator(i, false);
        }
        for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
            LocationSlots& grid = mech.Slots(arm);
            // Emptying an actuator's slot removes its part, which is what decides whether
            // RestoreArms brings that actuator back.
            if (!c.lowerPart) EmptyActuatorSlot(grid, ActuatorLower);
            if (!c.handPart) EmptyActuatorSlot(grid, ActuatorHand);
            // A jump jet in the lower arm's slot leaves no room for the lower arm, so the hatchet
            // cannot keep its actuators and is removed from the arm.
            if (c.itemInLowerSlot)
                grid.ChangeCrit("Jump Jet", ActuatorLower, false, true, false, true, false, "cJJ1");
            if (c.hatchet)
                for (int i = 4; i < 8; ++i)
                    grid.ChangeCrit("Hatchet", i, false, false, true, true, false, kCodePhysical);
        }
        if (c.hatchet) {
            mech.SetPhysicalType(PhysicalHatchet);
            mech.SetLAPhysical(true);
            mech.SetRAPhysical(true);
        }
        RestoreArms(mech);
        EXPECT_FALSE(mech.Armless());
        for (qint16 i = 0; i < 4; ++i) {
            // expected is indexed by actuator number. The shoulder and upper arm at 0 and 1 always
            // come back; the lower arm and hand depend on the case.
            EXPECT_EQ(mech.GetLAActuator(i), c.expected[size_t(i)]) << i;
            EXPECT_EQ(mech.GetRAActuator(i), c.expected[size_t(i)]) << i;
        }
        for (int arm : {int(LocLeftArm), int(LocRightArm)})
            for (int i : {int(ActuatorLower), int(ActuatorHand)})
                EXPECT_EQ(HoldsActuatorPart(mech.Slots(arm), i), c.expected[size_t(i)]) << arm << ":" << i;
        EXPECT_EQ(mech.LAPhysical(), c.hatchetKept);
        EXPECT_EQ(mech.RAPhysical(), c.hatchetKept);
        for (int arm : {int(LocLeftArm), int(LocRightArm)})
            EXPECT_EQ(mech.Slots(arm).ItemExists(kCodePhysical), c.hatchetKept) << arm;
        if (c.itemInLowerSlot) {
            EXPECT_EQ(mech.Slots(LocLeftArm).SlotItemID(ActuatorLower), "cJJ1");
        }
    }
}

TEST_F(LevelRulesTest, OnlyTheSlotsTheLocationsLackComeBack) {
    const struct {
        const char* what;
        qint16 tonnage;
        bool quad;
        // back holds the negated count per group. A quad's first group already lacks 6 slots in
        // full, so taking 8 gives back only 8 - 6 = 2, shown as -2.
        std::array<int, 3> limited;  // what LimitSlots took first
        std::array<int, 3> back;
    } cases[] = {
        {"full biped", 20, false, {0, 0, 0}, {0, 0, 0}},
        {"limited 20-ton biped", 20, false, {2, 2, 0}, {-2, -2, 0}},
        {"limited 15-ton biped", 15, false, {3, 3, 1}, {-3, -3, -1}},
        {"full quad", 20, true, {6, 0, 0}, {0, 0, 0}},
        {"limited 20-ton quad", 20, true, {8, 2, 0}, {-2, -2, 0}},
        {"limited 15-ton quad", 15, true, {9, 3, 1}, {-3, -3, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        NewDesign(mech, c.tonnage);
        if (c.quad) mech.SetMechMoveType(MoveQuad);
        LimitSlots(mech, c.limited[0], c.limited[1], c.limited[2], NoTakeOff);
        EXPECT_EQ(LimitedSlotsToGiveBack(mech), c.back);
    }
    // A location longer than in full (a damaged file) gives nothing back and takes nothing.
    Mech mech;
    NewDesign(mech);
    mech.SetMechMoveType(MoveQuad);
    EXPECT_EQ(LimitedSlotsToGiveBack(mech), (std::array<int, 3>{0, 0, 0}));
}

// ---- the level of an opened design -------------------------------------------------------

namespace {

// What a design carries beyond the least a rules level allows.
struct Carried {
    bool leftTorsoTurret = true;
    bool headTurret = true;
    bool armless = true;
    bool limited = true;
    bool supercharger = true;
    bool nullSig = true;
    bool improvedJets = true;
    bool jumping = true;
    bool masc = true;
    bool tsm = true;
};

}  // namespace

class OpenedLevelTest : public LevelRulesTest {
protected:
    // A 20-ton design with all of it: turrets with a weapon each, no arms, limited slots,
    // supercharger, null signature system, three jump jets of the given type, MASC and
    // triple strength myomer, each with its slots.
    void Build(Mech& mech, qint16 techBase, qint16 level, qint16 cockpit, qint16 engine, qint16 jets) {
        NewDesign(mech, 20, techBase, level);
        mech.SetCockpitType(cockpit);
        mech.SetEngineType(engine);
        mech.SetLimitCrits(true);
        // These are the three counts for a 20-ton design; ExpectCarried checks them as 10-slot
        // arms and torsos and unchanged 6-slot legs.
        LimitSlots(mech, gGetLimitedCrits(20, 5), gGetLimitedCrits(20, 4), gGetLimitedCrits(20, 3),
                   NoTakeOff);
        // No arms, as the armless rule leaves them: no flag, no lower arm or hand part.
        mech.SetArmless(true);
        for (qint16 i = 0; i < 4; ++i) {
            mech.SetLAActuator(i, false);
            mech.SetRAActuator(i, false);
        }
        // The lower arm and hand parts are emptied on both arms, so a restored arm gets back only
        // its shoulder and upper arm.
        for (int arm : {int(LocLeftArm), int(LocRightArm)})
            for (int actuator : {int(ActuatorLower), int(ActuatorHand)})
                EmptyActuatorSlot(mech.Slots(arm), actuator);
        mech.SetLTTurret(true);
        mech.SetHTurret(true);
        // The left torso turret's mechanism sits in slot 0 and its weapon in slot 1. The head
        // turret's mechanism sits in centre torso slot 10 and its weapon in head slot 3.
        PlaceItem(mech, LocLeftTorso, 0, kCodeTurret, 1, true, "Turret Mechanism");
        PlaceItem(mech, LocCenterTorso, 10, kCodeTurret, 1, true, "Turret Mechanism");
        torsoWeapon_ = Place(mech, kMediumLaser, LocLeftTorso, 1);
        headWeapon_ = Place(mech, kSmallLaser, LocHead, 3);
        MountInTurret(mech, torsoWeapon_, LocLeftTorso);
        MountInTurret(mech, headWeapon_, LocHead);
        mech.SetSupercharger(true);
        mech.SetSuperchargerLoc(LocCenterTorso);
        PlaceItem(mech, LocCenterTorso, 11, "cSC", 1, false, "Supercharger");
        mech.SetNullSigSys(true);
        // Six copies in slot 5 of both arms, torsos and legs, the count ExpectCarried looks for
        // when the system is kept.
        for (int loc : {LocLeftArm, LocLeftTorso, LocLeftLeg, LocRightLeg, LocRightTorso, LocRightArm})
            PlaceItem(mech, loc, 5, "cNSS0", 1, false, "Null Signature System");
        mech.SetJumpJetType(jets);
        mech.SetJumping(3);
        jets_ = jets;
        // Three two-slot jump jet entries, in the right torso and the left torso. Kept jets are
        // therefore expected in exactly those two locations.
        PlaceItem(mech, LocRightTorso, 0, "cJJ0", 2, false, "Improved Jump Jet");
        PlaceItem(mech, LocRightTorso, 2, "cJJ1", 2, false, "Improved Jump Jet");
        PlaceItem(mech, LocLeftTorso, 2, "cJJ0", 2, false, "Improved Jump Jet");
        mech.SetMASC(true);
        PlaceItem(mech, LocLeftArm, 6, "cMASC0", 2, false, "MASC");
        mech.SetTSM(true);
        PlaceItem(mech, LocRightArm, 6, "cTSM0", 1, false, "Triple Strength Myomer");
        PlaceItem(mech, LocRightArm, 7, "cTSM1", 1, false, "Triple Strength Myomer");
    }

    // Each of what the design may carry, in its design value and on its slots.
    void ExpectCarried(const Mech& mech, const Carried& c) {
        EXPECT_EQ(mech.LTTurret(), c.leftTorsoTurret);
        EXPECT_EQ(mech.Slots(LocLeftTorso).SlotItemID(0) == kCodeTurret, c.leftTorsoTurret);
        EXPECT_EQ(mech.WeaponByInstance(torsoWeapon_)->TurretMounted, c.leftTorsoTurret);
        EXPECT_EQ(mech.Slots(LocLeftTorso).TSlotTurretMounted(1), c.leftTorsoTurret);
        EXPECT_EQ(mech.HTurret(), c.headTurret);
        EXPECT_EQ(mech.Slots(LocCenterTorso).SlotItemID(10) == kCodeTurret, c.headTurret);
        EXPECT_EQ(mech.WeaponByInstance(headWeapon_)->TurretMounted, c.headTurret);
        EXPECT_EQ(mech.Slots(LocHead).TSlotTurretMounted(3), c.headTurret);
        // A weapon keeps its place whatever becomes of its turret.
        EXPECT_EQ(mech.Slots(LocLeftTorso).SlotItemID(1), QString::number(torsoWeapon_));
        EXPECT_EQ(mech.Slots(LocHead).SlotItemID(3), QString::number(headWeapon_));

        EXPECT_EQ(mech.Armless(), c.armless);
        // Restored arms get the shoulder and upper arm back, but never the lower arm, whose slot
        // Build emptied.
        EXPECT_EQ(mech.GetLAActuator(0), !c.armless);
        EXPECT_EQ(mech.GetRAActuator(1), !c.armless);
        EXPECT_FALSE(mech.GetLAActuator(2));

        EXPECT_EQ(mech.LimitCrits(), c.limited);
        // Limited arms and torsos drop from 12 to 10 slots at 20 tons. Legs stay at 6 either way.
        const int arms = c.limited ? 10 : 12;
        const int torsos = c.limited ? 10 : 12;
        for (int loc : {LocLeftArm, LocRightArm}) EXPECT_EQ(mech.Slots(loc).SlotCount(), arms) << loc;
        for (int loc : {LocLeftTorso, LocRightTorso}) EXPECT_EQ(mech.Slots(loc).SlotCount(), torsos) << loc;
        for (int loc : {LocLeftLeg, LocRightLeg}) EXPECT_EQ(mech.Slots(loc).SlotCount(), 6) << loc;

        EXPECT_EQ(mech.Supercharger(), c.supercharger);
        EXPECT_EQ(LocationsHolding(mech, "cSC"), WhenCarried(c.supercharger, {LocCenterTorso}));
        EXPECT_EQ(mech.NullSigSys(), c.nullSig);
        EXPECT_EQ(LocationsHolding(mech, "cNSS").size(), c.nullSig ? 6u : 0u);
        // Where improved jets fall back, the type drops to 0 and the jets may stay as standard
        // ones; otherwise the built type in jets_ is kept.
        EXPECT_EQ(mech.JumpJetType(), c.improvedJets ? jets_ : 0);
        EXPECT_EQ(mech.Jumping(), c.jumping ? 3 : 0);
        EXPECT_EQ(LocationsHolding(mech, "cJJ"), WhenCarried(c.jumping, {LocLeftTorso, LocRightTorso}));
        EXPECT_EQ(mech.MASC(), c.masc);
        EXPECT_EQ(LocationsHolding(mech, "cMASC"), WhenCarried(c.masc, {LocLeftArm}));
        EXPECT_EQ(mech.TSM(), c.tsm);
        EXPECT_EQ(LocationsHolding(mech, "cTSM"), WhenCarried(c.tsm, {LocRightArm}));
    }

    // Remembers the jump jet type Build set, since the expected type depends on it.
    qint16 jets_ = 0;
    qint16 torsoWeapon_ = -1;
    qint16 headWeapon_ = -1;
};

TEST_F(OpenedLevelTest, WhatAnOpenedDesignsRulesLevelLetsFallBack) {
    const Carried all;
    // At level 1 nothing on the list survives.
    const Carried level1 = {false, false, false, false, false, false, false, false, false, false};
    Carried level2 = level1;
    // Level 2 keeps limited slots, MASC and triple strength myomer, but drops the turrets, arm
    // loss, supercharger, null signature system and non-standard jets.
    level2.limited = level2.masc = level2.tsm = true;
    Carried noHeadTurret = all;
    noHeadTurret.headTurret = false;
    Carried clan3 = noHeadTurret;
    clan3.nullSig = false;
    Carried lowtech3 = noHeadTurret;
    // With engine 11 at level 3 the jump jets go entirely, not just their improved type.
    lowtech3.improvedJets = lowtech3.jumping = false;
    Carried standardJets1 = level1;
    // Standard jets survive at level 1 on a non-ICE engine, yet engine 11 or 12 drops them, as the
    // level 1 and level 2 ICE cases show.
    standardJets1.jumping = true;
    Carried standardJets2 = level2;
    standardJets2.jumping = true;
    Carried standardJets3 = noHeadTurret;
    standardJets3.improvedJets = false;
    Carried standardJetsLowtech3 = standardJets3;
    standardJetsLowtech3.jumping = false;

    const struct {
        const char* what;
        qint16 techBase;
        qint16 level;
        qint16 cockpit;
        qint16 engine;
        qint16 jets;
        Carried expected;
    } cases[] = {
        {"level 1", 0, 1, 0, 0, 1, level1},
        {"a level below 1 counts as 1", 0, 0, 0, 0, 1, level1},
        {"level 1, Clan", 1, 1, 0, 0, 1, level1},
        {"level 1, standard jets", 0, 1, 0, 0, 0, standardJets1},
        {"level 1, ICE, standard jets", 0, 1, 0, 11, 0, level1},
        {"level 1, ICE", 0, 1, 0, 11, 1, level1},
        {"level 2", 0, 2, 0, 0, 1, level2},
        {"level 2, Clan", 1, 2, 0, 0, 1, level2},
        {"level 2, jump packs", 0, 2, 0, 0, 2, level2},
        {"level 2, standard jets", 0, 2, 0, 0, 0, standardJets2},
        {"level 2, large ICE, standard jets", 0, 2, 0, 12, 0, level2},
        {"level 3 keeps a head turret only over a torso-mounted cockpit", 0, 3, 0, 0, 1, noHeadTurret},
        {"level 3, small cockpit", 0, 3, 2, 0, 1, noHeadTurret},
        {"level 3, torso-mounted cockpit", 0, 3, 3, 0, 1, all},
        {"level 3, Clan", 1, 3, 0, 0, 1, clan3},
        {"level 3, Clan chassis", 4, 3, 3, 0, 1, all},
        {"level 3, mechanical boosters", 0, 3, 0, 0, 3, noHeadTurret},
        {"level 3, standard jets", 0, 3, 0, 0, 0, standardJets3},
        {"level 3, ICE", 0, 3, 0, 11, 1, lowtech3},
        {"level 3, large ICE, standard jets", 0, 3, 0, 12, 0, standardJetsLowtech3},
    };
    // Each case builds the same fully loaded design, differing only in tech base, level, cockpit,
    // engine and jet type. The expected set then comes only from ApplyRulesLevelOnOpen. A level of
    // 0 gives the level 1 result, cockpit 3 or tech base 4 keeps the head turret at level 3, and
    // Clan tech base 1 drops the null signature system.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mech mech;
        Build(mech, c.techBase, c.level, c.cockpit, c.engine, c.jets);
        ApplyRulesLevelOnOpen(mech);
        ExpectCarried(mech, c.expected);
    }
}
