// Dragging equipment onto the grids: the drag starts, the hover verdict with its highlight,
// the drop with its mounting rules and placement, the spread dialog's model, the put-back
// of a grid-dragged item, the double-click and the focus repaint.

#include "DragDropFixture.h"
#include "editor/MountingRules.h"
#include "support/EditorModelAccess.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

// Location numbers passed to every grid, slot and verdict call below. They must match the editor's
// own numbering, because the tests compare them directly with `Locations.items` and with the
// `FocusRepaintGrids` results.
constexpr int LA = 0, LT = 1, LL = 2, RL = 3, RT = 4, RA = 5, CT = 6, HD = 7;

// ---- the main road of a new Inner Sphere design ------------------------------------------

TEST_F(DragDropTest, ThreeLasersAndAHeatSinkAreDroppedOntoTheTorsos) {
    DesignEditor ed;
    // Each test builds its own editor on a fresh design, so no grid, list or drag state is shared
    // between tests.
    ed.LoadNewDesign();
    Add(ed, "Large Laser");
    Add(ed, "Medium Laser");
    Add(ed, "Medium Laser");
    // Baseline before any placement. Placing the three weapons' four slots later brings the first
    // count from 47 to 43. The one heat-sink slot then brings it to 42, while the bracketed figure
    // stays at 33.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 47 (33) ");

    // Unplaced yields the ids of the mounted but unallocated weapons in mounting order. Here that
    // is the Large Laser first, then the two Medium Lasers.
    const QList<int> ids = Unplaced(ed);
    ASSERT_EQ(ids.size(), 3);
    // A list drag of several weapons carries them as one block. They are placed back to back in
    // the order given.
    ed.Allocation().StartListWeaponDrag(ids);
    EXPECT_FALSE(ed.Allocation().Drag().DragSpreadable) << "three weapons are never spread";
    // The block's size is the sum of its weapons' slots: 2 for the Large Laser plus 1 for each
    // Medium Laser gives 4.
    EXPECT_EQ(ed.Allocation().Drag().Size(), 4);
    // A hover that fits returns true and lights the whole run starting at the hovered slot.
    EXPECT_TRUE(ed.Allocation().GridDragOver(RT, 0, 0));
    EXPECT_EQ(Lit(ed.CritLocation(RT)), QList<int>({0, 1, 2, 3}));
    ed.Allocation().GridDragDrop(RT);
    // The drop consumes the verdict. With DropAllowed cleared, a second drop without a new drag
    // start does nothing, as ADropIsMadeOnce checks.
    EXPECT_FALSE(ed.Allocation().Drag().DropAllowed);
    // Slots renders each slot as "text|id". An empty slot reads "Roll Again|-1".
    const QStringList rt = Slots(ed.Slots(RT));
    // The Large Laser fills slots 0 and 1 and each Medium Laser takes one slot after it. Slot 4
    // stays empty because the block was only four slots long.
    EXPECT_EQ(rt.mid(0, 5),
              QStringList({"Large Laser|" + QString::number(ids[0]), "Large Laser|" + QString::number(ids[0]),
                           "Medium Laser|" + QString::number(ids[1]),
                           "Medium Laser|" + QString::number(ids[2]), "Roll Again|-1"}));
    // The third weapon starts after 2 + 1 slots, so its StartCrit is 3.
    EXPECT_EQ(Weapon(ed, ids[2]).StartCrit, 3);
    // Placed weapons appear in the selected-equipment list prefixed by their location.
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(),
              QStringList({"(RT) Large Laser", "(RT) Medium Laser", "(RT) Medium Laser"}));
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 43 (33) ");
    // Any placement marks the design unsaved.
    EXPECT_FALSE(ed.IsSaved());

    // Row returns the unallocated-items row holding the given id. Rows are numbered from 1 and 0
    // means the id is absent, so the assertion below proves the heat sinks are listed.
    const int row = Row(ed, "cHS");
    ASSERT_GT(row, 0);
    ASSERT_EQ(ed.UnallocatedItems().Row(row).count, 10);
    // A list item drag records the list row and is not marked as coming from a grid.
    ed.Allocation().StartListItemDrag(row);
    EXPECT_FALSE(ed.Allocation().Drag().DragFromGrid);
    EXPECT_EQ(ed.Allocation().Drag().DragListIndex, row);
    EXPECT_TRUE(Drop(ed, LT, 0));
    // The placed unit gets its instance number appended to the row's id, here 0 for the first heat
    // sink.
    EXPECT_EQ(Id(ed, LT, 0), "cHS0");
    EXPECT_EQ(Text(ed, LT, 0), ed.UnallocatedItems().Row(row).name);
    // Each drop takes one unit from the row, so 10 becomes 9.
    EXPECT_EQ(ed.UnallocatedItems().Row(row).count, 9);
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 42 (33) ");
}

TEST_F(DragDropTest, AnAutocannonDroppedLowInTheLeftTorsoIsSpreadIntoTheArm) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The autocannon needs seven slots. From slot 8 of the left torso only four remain, so the
    // weapon must be spread.
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    // Only a single weapon that can be spread gets this flag. The three-weapon drag above never
    // had it.
    ASSERT_TRUE(ed.Allocation().Drag().DragSpreadable);
    EXPECT_TRUE(ed.Allocation().GridDragOver(LT, 8, 0));
    // A spreadable weapon lights the run down to the end of the grid rather than its full seven
    // slots.
    EXPECT_EQ(Lit(ed.CritLocation(LT)), QList<int>({8, 9, 10, 11})) << "down to the end of the grid";

    int shown = 0;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    // The scripted dialog stands in for the spread window. It checks the model's starting values,
    // then chooses three slots in the second location.
    dialogs.spread = [&](SpreadModel& m) {
        ++shown;
        EXPECT_EQ(m.lblLoc.caption, "Left Torso");
        // Four slots are available in the primary location and all four are used at first.
        EXPECT_EQ(m.lblCount.caption, "4");
        EXPECT_EQ(m.lblMax.caption, "4");
        EXPECT_EQ(m.scrlCount.value, 4);
        // The offered second locations are the grids next to the left torso. SecMax gives each
        // one's free run length.
        ASSERT_EQ(m.cmboSecLoc.items, QStringList({"Left Arm", "Left Leg", "Center Torso"}));
        EXPECT_EQ(m.SecMax(LA), 8);
        EXPECT_EQ(m.SecMax(LL), 2);
        EXPECT_EQ(m.SecMax(CT), 2);
        EXPECT_EQ(m.cmboSecLoc.Text(), "Left Arm");
        EXPECT_EQ(m.lblSecLocMax.caption, "8");
        // Done stays disabled until the primary and secondary counts add up to the weapon's seven
        // slots. Setting three below gives 4 + 3 = 7 and enables it.
        EXPECT_FALSE(m.PButDone.enabled);
        m.scrlSecLocCount.SetValue(3);
        EXPECT_EQ(m.lblSecLocCount.caption, "3");
        EXPECT_TRUE(m.PButDone.enabled);
        // Done returns true when it accepts the counts. Spread placement happens only after that.
        EXPECT_TRUE(m.PButDone_Click());
    };
    ed.Allocation().GridDragDrop(LT);
    // The dialog opens exactly once per drop.
    EXPECT_EQ(shown, 1);
    for (int s = 8; s <= 11; ++s) {
        EXPECT_EQ(Text(ed, LT, s), "Autocannon/10");
        EXPECT_TRUE(ed.Slots(LT).TSlotSpread(s));
    }
    // The arm part lands at slot 4, the start of the arm's free run after its fixed slots 0–3.
    for (int s = 4; s <= 6; ++s) {
        EXPECT_EQ(Text(ed, LA, s), "Autocannon/10");
        EXPECT_TRUE(ed.Slots(LA).TSlotSpread(s));
    }
    // Only three arm slots were chosen, so slot 7 stays empty.
    EXPECT_FALSE(ed.Slots(LA).TSlotActive(7));
    const MountedWeapon w = Weapon(ed, ac);
    EXPECT_TRUE(w.Allocated);
    EXPECT_TRUE(w.Spread);
    EXPECT_EQ(w.StartCrit, 8) << "the first slot written in the first location";
    // The primary location is listed first, the secondary second. The selected list below joins
    // them as "LT/LA".
    EXPECT_EQ(w.Locations.items, QList<qint16>({LT, LA}));
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(LT/LA) Autocannon/10"}));

    // A double-click on one of its slots takes all seven out; the change is not saved.
    ed.SetSaved(true);
    // A double-click on any slot of a spread weapon removes both parts, seven slots in all. The
    // click here is on the arm part.
    ed.Allocation().SlotDoubleClick(LA, 5);
    for (int s = 8; s <= 11; ++s) EXPECT_FALSE(ed.Slots(LT).TSlotActive(s));
    for (int s = 4; s <= 6; ++s) EXPECT_FALSE(ed.Slots(LA).TSlotActive(s));
    EXPECT_FALSE(Weapon(ed, ac).Allocated);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
    // Removal makes the design unsaved again, and the status label reflects this.
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_EQ(ed.Status().SavedText(), "Not Saved");
}

// ---- the mounting rules -------------------------------------------------------------------

struct MountCase {
    const char* what;
    int mod;       // 0 none, 2 OmniMech, 3 utility
    int moveType;  // 0 biped, 1 quad
    // True puts actuator 3 into the left arm. The right arm never gets one.
    bool handInLeftArm;
    // Weapon record index handed to WeaponMountVerdict, the same index space gGetWeaponRecord
    // reads.
    int index;
    int location;
    // Expected refusal texts in the order the verdict lists them. An empty list means the mount is
    // allowed.
    QStringList messages;
};

// Runs the same fixture once for each MountCase in the table below.
class MountingRulesTest : public DragDropTest, public ::testing::WithParamInterface<MountCase> {};

TEST_P(MountingRulesTest, EveryFailingRuleIsToldInOrder) {
    const MountCase& c = GetParam();
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& mech = ed.CurrentMech();
    mech.SetMechMoveType(qint16(c.moveType));
    mech.SetMechMod(qint16(c.mod));
    // Actuators 2 and 3 are first cleared in both arms, so only the case's hand flag can affect
    // the arm rules.
    for (qint16 a : {2, 3}) {
        mech.SetLAActuator(a, a == 3 && c.handInLeftArm);
        mech.SetRAActuator(a, false);
    }
    // The verdict collects every failing rule, not just the first one.
    const MountVerdict v = WeaponMountVerdict(mech, c.index, c.location);
    QStringList texts;
    for (const MountRefusal& r : v.refusals) texts.append(r.text);
    EXPECT_EQ(texts, c.messages) << c.what;
    // Allowed() must agree with the refusal list being empty.
    EXPECT_EQ(v.Allowed(), c.messages.isEmpty());
}

// Built once before any test runs and shared by the first OmniMech-arm row. The PPC row builds its
// own text.
const QString kActuators = ActuatorRefusalText("Autocannon/10");

// A utility quad gets only the quad message. The utility rule passes because mod is 3, so rules
// are checked independently. An arm holding a hand refuses the autocannon and the PPC but not the
// laser at index 1.
INSTANTIATE_TEST_SUITE_P(
    Table, MountingRulesTest,
    ::testing::Values(
        MountCase{
            "combine, no mods", 0, 0, false, 435, LA, {"Combines may only be mounted on a utility mech."}},
        MountCase{"combine, utility quad", 3, 1, false, 435, LT, {"Combines may not be mounted on a quad."}},
        MountCase{"combine, utility biped torso",
                  3,
                  0,
                  false,
                  436,
                  LT,
                  {"Combines may only be mounted in the arms."}},
        MountCase{"combine, utility biped arm", 3, 0, false, 435, RA, {}},
        MountCase{"lift hoist", 0, 0, false, 437, RT, {"Lifthoists may only be mounted on a utility mech."}},
        MountCase{"chainsaw", 0, 0, false, 440, RA, {"Chainsaws may only be mounted on a utility mech."}},
        MountCase{"cargo pod", 0, 0, false, 441, CT, {"Cargo pods may only be mounted on a utility mech."}},
        MountCase{"cargo pod, utility", 3, 0, false, 442, CT, {}},
        MountCase{"A-Pod, biped torso", 0, 0, false, 366, LT, {"A-Pods can only be mounted in the legs."}},
        MountCase{"A-Pod, biped leg", 0, 0, false, 367, RL, {}},
        MountCase{"A-Pod, quad front leg", 0, 1, false, 366, LA, {}},
        MountCase{"grenade launcher, arm",
                  0,
                  0,
                  false,
                  370,
                  RA,
                  {"Grenade Launchers can only be mounted in the torsos."}},
        MountCase{"grenade launcher, centre", 0, 0, false, 375, CT, {}},
        MountCase{"cowl, torso", 0, 0, false, 376, LT, {"A Cowl can only be mounted in the head."}},
        MountCase{"cowl, head", 0, 0, false, 376, HD, {}},
        MountCase{"OmniMech arm with hand", 2, 0, true, 15, LA, {kActuators}},
        MountCase{"OmniMech other arm", 2, 0, true, 15, RA, {}},
        MountCase{"not an OmniMech", 0, 0, true, 15, LA, {}},
        MountCase{"laser in an OmniMech arm", 2, 0, true, 1, LA, {}},
        MountCase{"PPC in an OmniMech arm", 2, 0, true, 3, LA, {ActuatorRefusalText("PPC")}}));

TEST_F(DragDropTest, JumpJetsGoIntoTorsosAndLegsOnly) {
    // Two editors hold a biped and a quad side by side, so each location can be checked against
    // both in one pass.
    DesignEditor a;
    a.LoadNewDesign();
    DesignEditor b;
    b.LoadNewDesign();
    const Mech& biped = a.CurrentMech();
    Mech& quad = b.CurrentMech();
    quad.SetMechMoveType(1);
    struct Row {
        int loc;
        bool biped, quad;
    };
    for (const Row& r :
         {Row{LA, false, true}, Row{LT, true, true}, Row{LL, true, true}, Row{RL, true, true},
          Row{RT, true, true}, Row{RA, false, true}, Row{CT, true, true}, Row{HD, false, false}}) {
        // Jump jets go into torsos and legs on a biped. On a quad they are also allowed in the
        // arms, and on neither in the head.
        EXPECT_EQ(ItemMountAllowed(biped, "cJJ", r.loc), r.biped) << r.loc;
        EXPECT_EQ(ItemMountAllowed(quad, "cJJ", r.loc), r.quad) << r.loc;
        // Heat sinks have no such rule and are allowed in every location.
        EXPECT_TRUE(ItemMountAllowed(biped, "cHS", r.loc));
    }
}

TEST_F(DragDropTest, ACombineAmongLasersIsRefusedOnceAndTheLasersLieBackToBack) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ll = Mount(ed, Index("Large Laser"));
    const int combine = Mount(ed, 435);
    const int ml = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    // The combine sits between the two lasers in the drag block.
    ed.Allocation().StartListWeaponDrag({ll, combine, ml});
    // Clears earlier messages so the count below covers only this drop.
    ui.services.clear();
    EXPECT_TRUE(Drop(ed, RT, 2));
    // One refusal is shown for the combine. The drop still succeeds for the lasers.
    ASSERT_EQ(ui.services.messages().size(), 1) << shownTexts();
    EXPECT_EQ(ui.services.messages()[0].text, "Combines may only be mounted on a utility mech.");
    EXPECT_EQ(ui.services.messages()[0].title, "Unable to mount item");
    EXPECT_EQ(ui.services.messages()[0].icon, MsgIcon::Information);
    // The lasers close up: the Large Laser fills 2 and 3 and the Medium Laser moves to 4, leaving
    // no gap where the combine would have gone.
    EXPECT_EQ(Id(ed, RT, 2), QString::number(ll));
    EXPECT_EQ(Id(ed, RT, 3), QString::number(ll));
    EXPECT_EQ(Id(ed, RT, 4), QString::number(ml));
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(5));
    EXPECT_FALSE(Weapon(ed, combine).Allocated);
    // The refused combine goes back to the unallocated list, labelled with its record's slot
    // count.
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(),
              QStringList({QString("Combine [%1 crits]").arg(gGetWeaponRecord(435).crits)}));
}

TEST_F(DragDropTest, ACowlBetweenTwoWeaponsStaysUnplaced) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int a = Mount(ed, Index("Small Laser"));
    const int cowl = Mount(ed, 376);
    const int b = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({a, cowl, b});
    EXPECT_TRUE(Drop(ed, RT, 0));
    EXPECT_EQ(ui.services.messageTexts(), QStringList({"A Cowl can only be mounted in the head."}));
    // As with the combine, the refused cowl leaves no gap, so the second laser moves up to slot 1.
    EXPECT_EQ(Id(ed, RT, 0), QString::number(a));
    EXPECT_EQ(Id(ed, RT, 1), QString::number(b));
    EXPECT_FALSE(Weapon(ed, cowl).Allocated);
}

TEST_F(DragDropTest, ACombineOnAUtilityQuadGetsOnlyTheQuadMessage) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Utility mod together with quad movement: only the quad rule should fail.
    ed.CurrentMech().SetMechMod(3);
    ed.CurrentMech().SetMechMoveType(1);
    const int combine = Mount(ed, 435);
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({combine});
    Drop(ed, LT, 0);
    EXPECT_EQ(ui.services.messageTexts(), QStringList({"Combines may not be mounted on a quad."}));
    EXPECT_FALSE(Weapon(ed, combine).Allocated);
}

// ---- hover --------------------------------------------------------------------------------

TEST_F(DragDropTest, HoverVerdicts) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& lt = ed.Slots(LT);
    // A locked slot at 5 of the left torso.
    lt.ChangeCrit("Fixed", 5, false, false, true, true, false, "cFix");
    const int ac = Mount(ed, Index("Autocannon/10"));
    const int ppc = Mount(ed, Index("PPC"));
    ed.Weapons().RefreshSelectedWeapons();

    struct Case {
        const char* what;
        int loc, slot, state;
        bool allowed;
        QList<int> lit;
    };
    // A single spreadable weapon of 7 slots.
    for (const Case& c : {
             // The spreadable run stops before the locked slot, so from slot 3 only 3 and 4 light
             // up. It is still allowed because the rest can go elsewhere.
             Case{"spread: down to the locked slot", LT, 3, 0, true, {3, 4}},
             Case{"spread: from the top", LT, 0, 2, true, {0, 1, 2, 3, 4}},
             Case{"on the locked slot itself", LT, 5, 2, false, {}},
             Case{"leaving the grid", LT, 3, 1, false, {}},
             Case{"no slot under the pointer", LT, -1, 2, false, {}},
         }) {
        // The drag is restarted for each case because a hover can change the drag's state, for
        // example clearing its spread flag. Without a restart, one case would leak into the next.
        ed.Allocation().StartListWeaponDrag({ac});
        EXPECT_EQ(ed.Allocation().GridDragOver(c.loc, c.slot, c.state), c.allowed) << c.what;
        // The verdict returned and the stored DropAllowed must agree, since the drop reads the
        // stored one.
        EXPECT_EQ(ed.Allocation().Drag().DropAllowed, c.allowed) << c.what;
        EXPECT_EQ(Lit(ed.CritLocation(c.loc)), c.lit) << c.what;
    }

    // An ordinary weapon of 3 slots: it must fit below the slot without a locked one.
    struct Plain {
        const char* what;
        int loc, slot;
        bool allowed;
        QList<int> lit;
        int current;
    };
    for (const Plain& c : {
             // A non-spreadable weapon lights only the hit slot when refused, and CurrentSlot is
             // -1. When allowed, CurrentSlot is the run's first slot.
             Plain{"fits", RT, 0, true, {0, 1, 2}, 0},
             Plain{"past the end: only the hit slot is lit", RT, 10, false, {10}, -1},
             Plain{"over the locked slot", LT, 3, false, {3}, -1},
             Plain{"below the locked slot", LT, 6, true, {6, 7, 8}, 6},
         }) {
        ed.Allocation().StartListWeaponDrag({ppc});
        EXPECT_EQ(ed.Allocation().GridDragOver(c.loc, c.slot, 2), c.allowed) << c.what;
        EXPECT_EQ(Lit(ed.CritLocation(c.loc)), c.lit) << c.what;
        EXPECT_EQ(ed.CritLocation(c.loc).CurrentSlot(), c.current) << c.what;
    }
}

TEST_F(DragDropTest, ASpreadableWeaponOnceOverALegIsNoLongerSpread) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // A lock at slot 9 leaves a torso run of only 8 after the leg hover below.
    ed.Slots(LT).ChangeCrit("Fixed", 9, false, false, true, true, false, "cFix");
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    // As a spreadable weapon of two slots, it fits the leg's last two slots.
    EditorModelAccess::Drag(ed).DragWeaponSlots = {2};
    EXPECT_TRUE(ed.Allocation().GridDragOver(LL, 4, 0));
    // A weapon that fits whole somewhere stops being spreadable, and it stays that way for the
    // rest of the drag.
    EXPECT_FALSE(ed.Allocation().Drag().DragSpreadable);
    EXPECT_FALSE(ed.Allocation().GridDragOver(LT, 8, 2)) << "the torso now refuses what does not fit";
    // Without the spread flag, the torso refuses what does not fit whole and lights only the
    // hovered slot.
    EXPECT_EQ(Lit(ed.CritLocation(LT)), QList<int>({8})) << "only the hovered slot";
}

TEST_F(DragDropTest, AWeaponOfSpreadTypeOneIsNotSpreadFromAnArm) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    // Spread type 1 is forced through the model access. With it, spreading from an arm is refused.
    EditorModelAccess::Drag(ed).DragSpreadType = 1;
    EXPECT_FALSE(ed.Allocation().GridDragOver(LA, 6, 0));
    EXPECT_EQ(Lit(ed.CritLocation(LA)), QList<int>({6}));
    // In a torso it is still spread; back over the arm it is refused again.
    EXPECT_TRUE(ed.Allocation().GridDragOver(LT, 8, 2));
    EXPECT_FALSE(ed.Allocation().GridDragOver(LA, 6, 2));
    // The last hover was refused, so this drop places nothing.
    ed.Allocation().GridDragDrop(LA);
    EXPECT_FALSE(Weapon(ed, ac).Allocated);
}

TEST_F(DragDropTest, JumpJetsOverABipedsArmAreRefusedAndPlacedInAQuadsFrontLeg) {
    for (int moveType : {0, 1}) {
        DesignEditor ed;
        ed.LoadNewDesign();
        ed.CurrentMech().SetMechMoveType(qint16(moveType));
        // The row fields are the count, name, slots per unit and id, as the drop tests below
        // confirm.
        const int row = ed.UnallocatedItems().AddRow({2, "Jump Jet", 1, "cJJ"});
        ed.Allocation().StartListItemDrag(row);
        const bool allowed = Drop(ed, LA, 5);
        EXPECT_EQ(allowed, moveType == 1);
        // An unplaced slot reads "-1". A quad's arm takes the jet as instance 0.
        EXPECT_EQ(Id(ed, LA, 5), moveType == 1 ? "cJJ0" : "-1");
        // Only an accepted drop takes a unit from the row.
        EXPECT_EQ(ed.UnallocatedItems().Row(row).count, moveType == 1 ? 1 : 2);
        // The drag is restarted because the drop above consumed it.
        ed.Allocation().StartListItemDrag(row);
        EXPECT_FALSE(ed.Allocation().GridDragOver(HD, 5, 0)) << "never in the head";
    }
}

// ---- drop ---------------------------------------------------------------------------------

TEST_F(DragDropTest, AGenericItemTakesTheLowestFreeInstanceAndItsRowShrinks) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& rt = ed.Slots(RT);
    // Instances 0 and 2 are already in the grid, so the next unit must fill the gap at 1.
    rt.ChangeCrit("Double Heat Sink", 0, false, false, false, true, false, "cHS0");
    rt.ChangeCrit("Double Heat Sink", 2, false, false, false, true, false, "cHS2");
    ed.UnallocatedItems().Clear();
    const int row = ed.UnallocatedItems().AddRow({3, "Double Heat Sink", 2, "cHS"});
    ed.Allocation().StartListItemDrag(row);
    EXPECT_TRUE(Drop(ed, RT, 4));
    // The two-slot unit takes the lowest unused instance number, 1, for both of its slots.
    EXPECT_EQ(Id(ed, RT, 4), "cHS1");
    EXPECT_EQ(Id(ed, RT, 5), "cHS1");
    // Three units minus the one dropped leaves two.
    EXPECT_EQ(ed.UnallocatedItems().Row(row).count, 2);

    const int jj = ed.UnallocatedItems().AddRow({1, "Jump Jet", 1, "cJJ"});
    ed.Allocation().StartListItemDrag(jj);
    EXPECT_TRUE(Drop(ed, LL, 5));
    EXPECT_EQ(Id(ed, LL, 5), "cJJ0");
    // Row returns 0 when the id is missing, so a row whose last unit was placed has been removed.
    EXPECT_EQ(Row(ed, "cJJ"), 0) << "a row of one disappears";
}

TEST_F(DragDropTest, AWeaponDroppedOverAnotherSendsItBackToTheList) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Place mounts the PPC and puts it in slots 2 to 4 of the right torso.
    const int ppc = Place(ed, Index("PPC"), RT, 2);
    const int ml = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ml});
    // The laser lands in the middle of the PPC. The whole PPC is lifted out, including slots 2 and
    // 4 outside the drop.
    EXPECT_TRUE(Drop(ed, RT, 3));
    EXPECT_EQ(Id(ed, RT, 3), QString::number(ml));
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(2));
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(4));
    EXPECT_FALSE(Weapon(ed, ppc).Allocated);
    // The displaced weapon returns to the unallocated list with its slot count.
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"PPC [3 crits]"}));
}

TEST_F(DragDropTest, ARefusedHoverPlacesNothing) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ppc = Mount(ed, Index("PPC"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ppc});
    ed.SetSaved(true);
    // A three-slot weapon cannot fit from slot 11 of a twelve-slot grid. The drop is refused
    // silently and the saved flag stays untouched.
    EXPECT_FALSE(Drop(ed, RT, 11));
    EXPECT_FALSE(Weapon(ed, ppc).Allocated);
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_TRUE(ed.IsSaved());
}

// ---- spread ------------------------------------------------------------------------------

TEST_F(DragDropTest, SpreadNeighboursFollowTheCentreTorsoAndTheActuators) {
    struct Case {
        const char* what;
        bool omniHand;
        bool fullCentre;
        QStringList offered;
    };
    // A full centre torso drops out of the offered list. So does a left arm closed by an OmniMech
    // hand.
    for (const Case& c : {Case{"plain", false, false, {"Left Arm", "Left Leg", "Center Torso"}},
                          Case{"centre torso full", false, true, {"Left Arm", "Left Leg"}},
                          Case{"OmniMech hand in the left arm", true, false, {"Left Leg", "Center Torso"}}}) {
        DesignEditor ed;
        ed.LoadNewDesign();
        if (c.omniHand) {
            ed.CurrentMech().SetMechMod(2);
            ed.CurrentMech().SetLAActuator(3, true);
        }
        // Every unlocked centre-torso slot is filled with a locked item, so the centre torso has
        // no room left.
        if (c.fullCentre)
            for (int s = 0; s < ed.Slots(CT).SlotCount(); ++s)
                if (!ed.Slots(CT).TSlotLocked(s))
                    ed.Slots(CT).ChangeCrit("Fixed", s, false, false, true, true, false, "cFix");
        const int ac = Mount(ed, Index("Autocannon/10"));
        ed.Weapons().RefreshSelectedWeapons();
        QStringList offered;
        ScriptedEditorDialogs dialogs;
        ed.SetDialogs(&dialogs);
        // The dialog only records the offered locations and closes without Done, so nothing is
        // placed.
        dialogs.spread = [&](SpreadModel& m) { offered = m.cmboSecLoc.items; };
        ed.Allocation().StartListWeaponDrag({ac});
        Drop(ed, LT, 8);
        EXPECT_EQ(offered, c.offered) << c.what;
        EXPECT_FALSE(Weapon(ed, ac).Allocated) << c.what << ": the dialog was closed without Done";
    }
}

TEST_F(DragDropTest, AnOmniMechArmClosedByItsHandRefusesTheWeapon) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.CurrentMech().SetMechMod(2);
    ed.CurrentMech().SetLAActuator(3, true);
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    bool shown = false;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    // Records whether the spread dialog ever opens. The hand refusal should come before it.
    dialogs.spread = [&](SpreadModel&) { shown = true; };
    Drop(ed, LA, 6);
    EXPECT_FALSE(shown);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].text, ActuatorRefusalText("Autocannon/10"));
    // This refusal uses the critical icon, not the informational one the mounting rules use.
    EXPECT_EQ(ui.services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(Weapon(ed, ac).Allocated);
}

TEST_F(DragDropTest, SpreadDoneNeedsTheCountsToAddUpAndClampsToTheOtherLocation) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.spread = [&](SpreadModel& m) {
        // 4 + 2 = 6 falls short of the seven slots, so Done is refused: it beeps once and the
        // dialog stays open.
        m.scrlSecLocCount.SetValue(2);
        EXPECT_FALSE(m.PButDone.enabled);
        EXPECT_FALSE(m.PButDone_Click()) << "4 + 2 is not 7";
        EXPECT_EQ(ui.services.beeps, 1);
        EXPECT_FALSE(m.Closed);
        m.scrlSecLocCount.SetValue(5);
        EXPECT_EQ(m.lblSecLocCount.caption, "5");
        // Switching to a location with room for 2 clamps the chosen count from 5 down to 2.
        m.cmboSecLoc.Choose(1);  // "Left Leg": room for 2
        EXPECT_EQ(m.lblSecLocMax.caption, "2");
        EXPECT_EQ(m.scrlSecLocCount.value, 2) << "the count comes down to the leg's room";
        EXPECT_FALSE(m.PButDone.enabled);
        m.scrlCount.SetValue(3);
        // 3 in the primary plus at most 2 in the centre torso gives 5, short of 7, so Done stays
        // disabled.
        m.cmboSecLoc.Choose(2);  // "Center Torso": room for 2
        EXPECT_FALSE(m.PButDone.enabled);
        m.PButCancel_Click();
    };
    // Drop returns the hover verdict, which was allowed, even though the dialog was cancelled and
    // nothing was placed.
    EXPECT_TRUE(Drop(ed, LT, 8));
    EXPECT_FALSE(Weapon(ed, ac).Allocated);
    // The leg's fixed parts were never touched.
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(ed.Slots(LL).TSlotLocked(s));
}

TEST_F(DragDropTest, TheSpreadModelFindsTheLongestTopmostRun) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& la = ed.Slots(LA);
    // Left arm: actuators 0-3, then 4 free, 5 taken, 6-7 free, 8 taken, 9-10 free, 11 taken.
    for (int s : {5, 8, 11}) la.ChangeCrit("Flamer", s, true, false, false, true, false, "99");
    // Current slots of 8 give the primary left torso four slots from 8 to 11. The arm's own
    // current slot is set as well.
    ed.CritLocation(LA).SetCurrentSlot(8);
    ed.CritLocation(LT).SetCurrentSlot(8);
    // The spread model is built directly on the editor, without a drop, to test its setup alone.
    SpreadModel m(ed, ed.Book(), ed);
    // Only these locations are marked valid. 9 and -1 name no grid, and 9 must be reported invalid
    // after setup.
    for (int l : {LA, LT, 9, -1}) m.SetLocValid(l);
    m.PrimaryLoc = LT;
    m.TotalSlots = 7;
    m.SetupSpread(ed.CurrentMech());
    // The longest run is 2. Runs 6–7 and 9–10 tie, and the topmost one, starting at 6, wins.
    EXPECT_EQ(m.SecMax(LA), 2);
    EXPECT_EQ(m.SecStart(LA), 6);
    // Only the left arm is offered: it is the one valid neighbour, and the left torso is the
    // primary.
    EXPECT_EQ(m.cmboSecLoc.items, QStringList({"Left Arm"}));
    EXPECT_FALSE(m.ValidLoc(9));
    EXPECT_TRUE(m.lblInfo.caption.contains("You have a total of 7 slots to allocate."));
}

// ---- faults of a grid drag ------------------------------------------------------------------

TEST_F(DragDropTest, AGridDragThatEndsOffTheGridsPutsTheItemBack) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ml = Place(ed, Index("Medium Laser"), RT, 2);
    ed.Slots(RT).ChangeCrit("Heat Sink", 6, false, false, false, true, false, "cHS0");
    ed.Weapons().RefreshSelectedWeapons();
    // Baselines taken so the put-back below can be checked for lost or duplicated units.
    const int rowsBefore = ed.UnallocatedItems().RowCount();
    const int hsBefore = ed.UnallocatedItems().Row(Row(ed, "cHS")).count;

    // Picking up a weapon empties its slots and unallocates it while the drag is in progress.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 2));
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(2));
    EXPECT_FALSE(Weapon(ed, ml).Allocated);
    // Ending the drag without a drop restores the weapon to its old start slot.
    ed.Allocation().EndGridDrag();
    EXPECT_EQ(Id(ed, RT, 2), QString::number(ml));
    EXPECT_TRUE(Weapon(ed, ml).Allocated);
    EXPECT_EQ(Weapon(ed, ml).StartCrit, 2);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);

    // A generic item is put back by its slot id without touching the row or its count.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 6));
    ed.Allocation().EndGridDrag();
    EXPECT_EQ(Id(ed, RT, 6), "cHS0");
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), rowsBefore);
    EXPECT_EQ(ed.UnallocatedItems().Row(Row(ed, "cHS")).count, hsBefore)
        << "the unit is not lost nor counted twice";
    // A second end with nothing lifted out is a no-op.
    ed.Allocation().EndGridDrag();  // nothing out: nothing happens
    EXPECT_EQ(Id(ed, RT, 6), "cHS0");
}

TEST_F(DragDropTest, SystemItemsKeepTheirIdsAndEachSlotItsText) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& lt = ed.Slots(LT);
    // The supercharger is locked with its own id and no instance number.
    lt.ChangeCrit("Supercharger", 3, false, false, true, true, false, "cSC");
    LocationSlots& rt = ed.Slots(RT);
    rt.ChangeCrit("Cockpit", 0, false, false, true, true, false, "cCP");
    rt.ChangeCrit("Sensors", 1, false, false, true, true, false, "cCP");

    // Moved within its grid, the supercharger keeps its id.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(LT, 3));
    // This item may only move within its own grid.
    EXPECT_TRUE(ed.Allocation().Drag().DragSameGridOnly);
    EXPECT_TRUE(Drop(ed, LT, 7));
    EXPECT_EQ(Id(ed, LT, 7), "cSC");
    // The moved item keeps its locked state and its source slot is emptied.
    EXPECT_TRUE(lt.TSlotLocked(7));
    EXPECT_FALSE(lt.TSlotActive(3));

    // Refused on another grid, it comes back as it was.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(LT, 7));
    // Refused on another grid, the item returns to slot 7 and the target grid stays empty.
    EXPECT_FALSE(Drop(ed, RT, 6));
    EXPECT_EQ(Id(ed, LT, 7), "cSC");
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(6));

    // The cockpit and sensors share the id "cCP". Picking up slot 1 starts the drag from slot 0,
    // the item's first slot.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 1));
    EXPECT_EQ(ed.Allocation().Drag().DragSourceStart, 0);
    EXPECT_TRUE(Drop(ed, RT, 4));
    // After the move, each slot keeps its own text in its original order.
    EXPECT_EQ(Slots(rt).mid(4, 2), QStringList({"Cockpit|cCP", "Sensors|cCP"}));
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 4));
    ed.Allocation().EndGridDrag();
    EXPECT_EQ(Slots(rt).mid(4, 2), QStringList({"Cockpit|cCP", "Sensors|cCP"}));
}

TEST_F(DragDropTest, TheSlotsOfASystemItemApartFromEachOtherComeBackToTheirPlaces) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& rt = ed.Slots(RT);
    rt.ChangeCrit("Cockpit", 0, false, false, true, true, false, "cCP");
    rt.ChangeCrit("Sensors", 2, false, false, true, true, false, "cCP");
    // Picking up either slot of the split item lifts both slots out.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 2));
    EXPECT_FALSE(rt.TSlotActive(0));
    ed.Allocation().EndGridDrag();
    // The gap at slot 1 is restored, with each slot back where it was.
    EXPECT_EQ(Slots(rt).mid(0, 3), QStringList({"Cockpit|cCP", "Roll Again|-1", "Sensors|cCP"}));
}

TEST_F(DragDropTest, FixedPartsAndUnknownWeaponsAreNotPickedUp) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Engine and shoulder slots are fixed parts, and slot 0 of the right torso is empty. None of
    // these can be picked up.
    EXPECT_FALSE(ed.Allocation().StartGridDrag(CT, 0)) << "engine";
    EXPECT_FALSE(ed.Allocation().StartGridDrag(LA, 0)) << "shoulder";
    EXPECT_FALSE(ed.Allocation().StartGridDrag(RT, 0)) << "empty";
    // Id "77" matches no mounted weapon, so it is refused and left in place.
    ed.Slots(RT).ChangeCrit("Ghost", 2, true, false, false, true, false, "77");
    EXPECT_FALSE(ed.Allocation().StartGridDrag(RT, 2));
    EXPECT_EQ(Id(ed, RT, 2), "77") << "left where it is";
    // No item is marked as lifted out after a refused pick-up.
    EXPECT_FALSE(ed.Allocation().Drag().GridItemOut);
}

TEST_F(DragDropTest, ADropIsMadeOnce) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ml = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ml});
    EXPECT_TRUE(Drop(ed, RT, 0));
    // The first drop consumed the drag, so a second drop without a new start places nothing.
    EXPECT_FALSE(Drop(ed, RT, 5)) << "no new start, nothing to drop";
    EXPECT_FALSE(ed.Slots(RT).TSlotActive(5));
    // The laser still occupies only its one slot.
    EXPECT_EQ(ed.Slots(RT).GetComponentCritSize(QString::number(ml)), 1);
}

// A spreadable weapon pressed on the list and never dropped leaves no spread mark behind:
// the next item drag gets the item's own verdicts (mounting rules, the grid's end, locked
// slots) and its drop places nothing where the hover refused it.
TEST_F(DragDropTest, AnItemDragAfterAWeaponPressWithoutADropIsNeverSpread) {
    struct Case {
        const char* what;
        UnallocatedItemRow row;
        int loc, slot;
        int lockedSlot;  // a slot of `loc` locked beforehand, or -1
        const char* lockedId;
    };
    const Case cases[] = {
        {"jump jet over a biped's arm", {2, "Jump Jet", 1, "cJJ"}, LA, 5, -1, ""},
        {"three-slot item past the torso's end", {2, "Double Heat Sink", 3, "cHS"}, LT, 10, -1, ""},
        {"three-slot item over a locked slot", {2, "Double Heat Sink", 3, "cHS"}, RT, 4, 5, "-1"},
        {"three-slot item over a CASE slot", {2, "Double Heat Sink", 3, "cHS"}, LT, 6, 7, "cCASE0"},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        const int ac = Mount(ed, Index("Autocannon/10"));
        ed.Weapons().RefreshSelectedWeapons();
        // The selected weapon's list entry is clicked, so the mouse-down below starts a weapon
        // drag from it.
        const WeaponListModel& list = ed.Crits().lboxUnallocatedEQ;
        ed.ClickEntry(list, list.FindData(ac));
        // The press starts a spreadable drag that is never dropped. The item drag below must not
        // inherit it.
        ASSERT_TRUE(ed.Allocation().lboxUnallocatedEQ_MouseDown(MouseBits::Left, 0)) << c.what;
        ASSERT_TRUE(ed.Allocation().Drag().DragSpreadable) << c.what;  // pressed, and no drop follows

        LocationSlots& grid = ed.Slots(c.loc);
        // The lock is placed before the snapshot, so the comparison after the drop covers it too.
        if (c.lockedSlot >= 0)
            grid.ChangeCrit("Locked", c.lockedSlot, false, false, true, true, false, c.lockedId);
        const QStringList before = Slots(grid);
        // The rows are replaced with the single case row so its index and count are known.
        ed.UnallocatedItems().Clear();
        const int row = ed.UnallocatedItems().AddRow(c.row);
        ASSERT_TRUE(ed.Allocation().lvUnallocatedItems_MouseDown(row, MouseBits::Left)) << c.what;
        // Starting an item drag clears both the spread flag and the weapon ids left by the earlier
        // press.
        EXPECT_FALSE(ed.Allocation().Drag().DragSpreadable) << c.what;
        EXPECT_TRUE(ed.Allocation().Drag().DragWeaponIDs.isEmpty()) << c.what;

        // Each case would be refused for its own reason: the mounting rule, the grid's end, or a
        // locked or CASE slot.
        EXPECT_FALSE(ed.Allocation().GridDragOver(c.loc, c.slot, 0)) << c.what;
        EXPECT_EQ(Lit(ed.CritLocation(c.loc)), QList<int>({c.slot}))
            << c.what << ": the hit slot alone, no run";
        // The drop follows the refused hover, so the grid and the row count must be unchanged.
        ed.Allocation().GridDragDrop(c.loc);
        EXPECT_EQ(Slots(grid), before) << c.what;
        EXPECT_EQ(ed.UnallocatedItems().Row(row).count, c.row.count) << c.what;
        if (c.lockedSlot >= 0) {
            EXPECT_TRUE(grid.TSlotLocked(c.lockedSlot)) << c.what;
        }
    }
}

TEST_F(DragDropTest, ARefusedDropPutsBackRearTurretAndBaseArmorMarks) {
    // Holds the weapon fetched from the mech so its flags can be edited and written back.
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ml = Place(ed, Index("Medium Laser"), RT, 0);
    LocationSlots& rt = ed.Slots(RT);
    // Rear, turret, base-armor and armor marks are set on the slot. The mech's weapon record is
    // updated to match below.
    rt.RearMountWeapon(QString::number(ml), true);
    rt.TurretMountWeapon(QString::number(ml), true);
    rt.SlotBaseArmored(0, true);
    rt.SlotArmored(0, true);
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(qint16(ml))));
    fetched->RearMounted = true;
    fetched->TurretMounted = true;
    ed.CurrentMech().ReplaceWeapon(*fetched);
    ed.Weapons().RefreshSelectedWeapons();

    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 0));
    // Dropped where the hover refused it.
    ed.Allocation().GridDragOver(RT, -1, 2);
    ed.Allocation().GridDragDrop(RT);
    // A refused drop puts back every mark the slot had before, on both the slot and the weapon.
    EXPECT_TRUE(rt.SlotAt(0)->IsRearMounted);
    EXPECT_TRUE(rt.TSlotTurretMounted(0));
    EXPECT_TRUE(rt.TSlotBaseArmored(0));
    EXPECT_TRUE(rt.TSlotArmored(0));
    MountedWeapon w = Weapon(ed, ml);
    EXPECT_TRUE(w.Allocated);
    EXPECT_TRUE(w.RearMounted);
    EXPECT_TRUE(w.TurretMounted);

    // A completed move front-mounts it; the armor goes with it.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 0));
    // A completed move front-mounts the weapon and drops its base armor. Its plain armor goes with
    // it to the new slot.
    EXPECT_TRUE(Drop(ed, LT, 4));
    EXPECT_FALSE(ed.Slots(LT).SlotAt(4)->IsRearMounted);
    EXPECT_FALSE(ed.Slots(LT).TSlotBaseArmored(4));
    EXPECT_TRUE(ed.Slots(LT).TSlotArmored(4));
    w = Weapon(ed, ml);
    EXPECT_FALSE(w.RearMounted);
    EXPECT_EQ(w.Locations.items, QList<qint16>({LT}));
    // Start and location follow the new place.
    EXPECT_EQ(w.StartCrit, 4);
}

TEST_F(DragDropTest, ASpreadWeaponPickedUpAndRefusedComesBackInBothGrids) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.spread = [](SpreadModel& m) {
        m.scrlSecLocCount.SetValue(3);
        m.PButDone_Click();
    };
    Drop(ed, LT, 8);
    ASSERT_TRUE(Weapon(ed, ac).Spread);

    // Picking up the arm part of a spread weapon lifts out both parts and records each part's
    // location, start and size.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(LA, 5));
    EXPECT_TRUE(ed.Allocation().Drag().DragIsSpread);
    EXPECT_EQ(ed.Allocation().Drag().DragSpreadLocs, (std::array<int, 2>{LT, LA}));
    EXPECT_EQ(ed.Allocation().Drag().DragSpreadStarts, (std::array<int, 2>{8, 4}));
    // Sizes 4 and 3 add up to the weapon's seven slots.
    EXPECT_EQ(ed.Allocation().Drag().DragSpreadSizes, (std::array<int, 2>{4, 3}));
    EXPECT_FALSE(ed.Slots(LT).TSlotActive(8));
    // The head takes no spread and the seven-slot weapon does not fit there, so the hover is
    // refused.
    ed.Allocation().GridDragOver(HD, 5, 0);  // the head takes no spread and it does not fit there
    ed.Allocation().GridDragDrop(HD);
    // The refused drop puts both parts back, still marked as spread.
    for (int s = 8; s <= 11; ++s) EXPECT_TRUE(ed.Slots(LT).TSlotSpread(s));
    for (int s = 4; s <= 6; ++s) EXPECT_TRUE(ed.Slots(LA).TSlotSpread(s));
    const MountedWeapon w = Weapon(ed, ac);
    EXPECT_TRUE(w.Allocated);
    EXPECT_TRUE(w.Spread);
    EXPECT_EQ(w.StartCrit, 8);
    EXPECT_EQ(w.Locations.items, QList<qint16>({LT, LA}));
}

TEST_F(DragDropTest, SpreadDoneKeepsAGridDraggedWeaponsArmor) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Place(ed, Index("Autocannon/10"), RT, 0);
    // The armor flag on all seven slots should be carried to wherever the weapon lands.
    for (int s = 0; s < 7; ++s) ed.Slots(RT).SlotArmored(s, true);
    ed.Weapons().RefreshSelectedWeapons();
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 0));
    EXPECT_TRUE(ed.Allocation().Drag().DragSlotArmored);
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.spread = [](SpreadModel& m) {
        // The right arm is chosen by name so the test does not depend on the order of the offered
        // locations.
        m.cmboSecLoc.Choose(static_cast<int>(m.cmboSecLoc.items.indexOf("Right Arm")));
        m.scrlSecLocCount.SetValue(3);
        EXPECT_TRUE(m.PButDone_Click());
    };
    EXPECT_TRUE(Drop(ed, RT, 8));
    // Four slots land in the right torso from 8 and three in the right arm from 4. Every one of
    // them keeps the armor.
    for (int s = 8; s <= 11; ++s) EXPECT_TRUE(ed.Slots(RT).TSlotArmored(s)) << s;
    for (int s = 4; s <= 6; ++s) EXPECT_TRUE(ed.Slots(RA).TSlotArmored(s)) << s;
    // A completed spread leaves nothing marked as lifted out.
    EXPECT_FALSE(ed.Allocation().Drag().GridItemOut);
    EXPECT_EQ(Weapon(ed, ac).StartCrit, 8);
}

TEST_F(DragDropTest, CancellingTheSpreadOfAGridDraggedWeaponLeavesItListed) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ac = Place(ed, Index("Autocannon/10"), RT, 0);
    ed.Weapons().RefreshSelectedWeapons();
    ASSERT_TRUE(ed.Allocation().StartGridDrag(RT, 3));
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.spread = [](SpreadModel& m) { m.PButCancel_Click(); };
    // The drop opens the spread dialog, which is cancelled.
    Drop(ed, RT, 8);
    // The later end does not restore the weapon, so it stays in the unallocated list.
    ed.Allocation().EndGridDrag();
    EXPECT_FALSE(Weapon(ed, ac).Allocated);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Autocannon/10 [7 crits]"}));
}

TEST_F(DragDropTest, AnArtemisLauncherMovedToTheOtherTorsoTakesItsItemAlong) {
    DesignEditor ed;
    Design(ed, 1, 3);
    const int lrm = Mount(ed, Index("LRM-5", 1));
    // Choosing Artemis in the setup ties an Artemis item to the LRM launcher.
    Pick(ed, ed.Setup().cmboArtemisLRM, "Artemis IV FCS");
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({lrm});
    EXPECT_TRUE(Drop(ed, LT, 0));
    // Placing the launcher also places one Artemis item in the same grid.
    EXPECT_EQ(ed.Slots(LT).SearchInstances("cA-IVL", 1), 1) << "the item follows its launcher in";
    ASSERT_TRUE(ed.Allocation().StartGridDrag(LT, 0));
    EXPECT_TRUE(Drop(ed, RT, 0));
    // Moving the launcher moves its Artemis item to the new grid.
    EXPECT_EQ(ed.Slots(LT).SearchInstances("cA-IVL", 1), 0) << "and out";
    EXPECT_EQ(ed.Slots(RT).SearchInstances("cA-IVL", 1), 1);
    EXPECT_EQ(Id(ed, RT, 0), QString::number(lrm));
}

TEST_F(DragDropTest, MixedDesignsMarkEachWeaponsTechBaseInItsSlots) {
    DesignEditor ed;
    // A mixed design marks each weapon's slots with its own tech base.
    Design(ed, 3, 3);
    const int clan = Mount(ed, Index("ER Medium Laser", 1));
    const int is = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({clan, is});
    EXPECT_TRUE(Drop(ed, RT, 0));
    // The Clan laser's slot gets "(C)" and the Inner Sphere laser's slot gets "(IS)".
    EXPECT_EQ(Text(ed, RT, 0), "(C) ER Medium Laser");
    EXPECT_EQ(Text(ed, RT, 1), "(IS) Medium Laser");

    const int ac = Mount(ed, Index("Autocannon/10"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({ac});
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.spread = [](SpreadModel& m) {
        m.scrlSecLocCount.SetValue(3);
        m.PButDone_Click();
    };
    EXPECT_TRUE(Drop(ed, LT, 8));
    // Both parts of a spread weapon carry the same tech-base mark.
    EXPECT_EQ(Text(ed, LT, 8), "(IS) Autocannon/10");
    EXPECT_EQ(Text(ed, LA, 4), "(IS) Autocannon/10");
}

// ---- double-click and focus -------------------------------------------------------------

TEST_F(DragDropTest, DoubleClickTakesOnlyEditableSlotsOut) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int ppc = Place(ed, Index("PPC"), RT, 0);
    ed.Slots(RT).ChangeCrit("Heat Sink", 5, false, false, false, true, false, "cHS0");
    ed.Weapons().RefreshSelectedWeapons();
    ed.SetSaved(true);
    // Fixed parts and empty slots are not editable.
    EXPECT_FALSE(ed.Allocation().TSlotEditable(CT, 0)) << "engine";
    EXPECT_FALSE(ed.Allocation().TSlotEditable(RT, 7)) << "empty";
    ed.Allocation().SlotDoubleClick(CT, 0);
    ed.Allocation().SlotDoubleClick(RT, 7);
    // Double-clicks on slots that cannot be edited change nothing, so the design stays saved.
    EXPECT_TRUE(ed.IsSaved()) << "nothing changed";
    EXPECT_TRUE(ed.Allocation().TSlotEditable(RT, 1));
    // A double-click on any slot of the PPC, here its middle one, removes all three slots.
    ed.Allocation().SlotDoubleClick(RT, 1);
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(ed.Slots(RT).TSlotActive(s));
    EXPECT_FALSE(Weapon(ed, ppc).Allocated);
    const int hs = ed.UnallocatedItems().Row(Row(ed, "cHS")).count;
    ed.Allocation().SlotDoubleClick(RT, 5);
    // A removed generic item goes back into its row, adding one to the count.
    EXPECT_EQ(ed.UnallocatedItems().Row(Row(ed, "cHS")).count, hs + 1);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(DragDropTest, AFocusChangeRepaintsTheGridAndItsNeighbours) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Each grid repaints itself and its neighbours. The head repaints alone.
    EXPECT_EQ(ed.Allocation().FocusRepaintGrids(LT), QList<int>({LT, LA, LL, CT}));
    EXPECT_EQ(ed.Allocation().FocusRepaintGrids(RA), QList<int>({RA, RT}));
    EXPECT_EQ(ed.Allocation().FocusRepaintGrids(CT), QList<int>({CT, LT, RT}));
    EXPECT_EQ(ed.Allocation().FocusRepaintGrids(HD), QList<int>({HD}));
    // A highlight left in the arm is cleared when the left torso gets focus, because the arm is
    // one of the grids it repaints.
    ed.CritLocation(LA).HiliteSlot(4);
    ed.Allocation().GridFocusChanged(LT);
    EXPECT_TRUE(Lit(ed.CritLocation(LA)).isEmpty());
}

}  // namespace
