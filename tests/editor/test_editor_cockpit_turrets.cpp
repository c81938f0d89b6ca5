// The cockpit types through their combo (head layouts, the added cockpit slots, every
// refusal), the standard cockpit of a reset, and the turret boxes with their refusals and
// the removal of a turret.

#include "SetupRulesFixture.h"
#include "design/MountedWeapon.h"

namespace {

// Head layout by cockpit type: "" is a free (empty) slot, "*" a cockpit slot of the console.
const QStringList kHeads[] = {
    {"Life Support", "Sensors", "Cockpit", "", "Sensors", "Life Support"},
    {"Life Support", "Sensors", "Cockpit", "*Command Console", "Sensors", "Life Support"},
    {"Life Support", "Sensors", "Small Cockpit", "", "Sensors", ""},
    {"", "Sensors", "", "", "Sensors", ""},
    {"Life Support", "Sensors", "Enhanced Imaging Cockpit", "", "Sensors", "Life Support"},
};

// Index order matches kHeads and the stored cockpit type: toCockpit(to) is followed by
// CockpitType() == to.
const char* const kNames[] = {"Standard", "Command Console", "Small", "Torso-Mounted", "Enhanced Imaging"};

// The refusal texts by code.
const QMap<QString, QString> kTexts = {
    {"R1", "Unable to restore the standard cockpit due to the last item in the head being locked."},
    {"C1", "Unable to change to a standard cockpit due to the first item in the head being locked."},
    {"C2", "Unable to change to a standard cockpit due to the third item in the head being locked."},
    {"C3", "Unable to change to a standard cockpit due to the last item in the head being locked."},
    {"T1", "Command Consoles can only be mounted on heavy or assault mechs."},
    {"R2",
     "Unable to restore the standard cockpit, which is needed to use a command console, due to the last "
     "item in the head being locked."},
    {"R3",
     "Unable to restore the standard cockpit, which is needed to use a command console, due to the first "
     "item in the head being locked."},
    {"R4",
     "Unable to restore the standard cockpit, which is needed to use a command console, due to the third "
     "item in the head being locked."},
    {"N1", "Unable to switch to a Command Console since there are no free slots in the head to mount it."},
    {"N2",
     "Unable to switch to a Command Console since there are no free slots in the head to mount it. You must "
     "be able to switch to a standard cockpit first and then install the command console."},
    {"S1", "Unable to change to a small cockpit due to the first item in the head being locked."},
    {"S2", "Unable to change to a small cockpit due to the third item in the head being locked."},
    {"E1", "Unable to change to an Enhanced Imaging cockpit due to the last item in the head being locked."},
    {"E2",
     "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to the "
     "first item in the head being locked."},
    {"E3",
     "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to the "
     "third item in the head being locked."},
    {"E4",
     "Unable to change to an Enhanced Imaging cockpit, which is needed to use a command console, due to the "
     "last item in the head being locked."},
    {"M1",
     "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the center torso "
     "to mount the cockpit and the extra sensors crit."},
    {"M2",
     "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the right torso "
     "to mount the extra life support crit."},
    {"M3",
     "Unable to switch to a torso-mounted cockpit since there are not enough free slots in the left torso to "
     "mount the extra life support crit."},
};

class CockpitTurretTest : public SetupRulesTest {
protected:
    void SetUp() override {
        SetupRulesTest::SetUp();
        // Every test starts on a 60-ton design; tests that need a fresh one call startDesign
        // again.
        startDesign(60);
    }
    // A mixed-tech level-3 design (every cockpit offered) of the given tonnage.
    void startDesign(int tons) {
        ed.NewDesign();
        // Mixed tech and level 3 offer all five cockpit types, which the size assert checks, so
        // every index of kNames can be chosen.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, "Mixed (IS Chassis)"));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, QString::number(tons)));
        ASSERT_EQ(ed.Setup().cmboCockpitType.items.size(), 5);
        ui.services.shown.clear();
    }
    // The head as the layout table writes it.
    QStringList head() {
        QStringList out;
        for (int i = 0; i < 6; ++i) {
            const LocCriticalSlot* s = grid(7).SlotAt(i);
            if (!s->IsActive)
                out << (s->IsLocked ? "<locked empty>" : "");
            else if (!s->IsLocked)
                out << "<unlocked " + s->Text + ">";
            else
                out << (s->ItemID == "cCP" ? "*" : s->ItemID == kNoItemID ? "" : "?" + s->ItemID) + s->Text;
        }
        return out;
    }
    // Every slot of every grid, for "nothing changed".
    QStringList allSlots() {
        QStringList out;
        for (int loc = 0; loc < 8; ++loc)
            for (int i = 0; i < grid(loc).SlotCount(); ++i) {
                const LocCriticalSlot* s = grid(loc).SlotAt(i);
                // arg(Text, ItemID) fills %3 and %4 in one call; locked and active then fill %5
                // and %6, so a change of text, id or either flag alters the snapshot.
                out << QString("%1:%2 %3 %4 %5%6")
                           .arg(loc)
                           .arg(i)
                           .arg(s->Text, s->ItemID)
                           .arg(s->IsLocked)
                           .arg(s->IsActive);
            }
        return out;
    }
    // Slots of a grid holding cockpit slot `text`.
    QList<int> cockpitSlots(int loc, const QString& text) {
        QList<int> out;
        for (int i = 0; i < grid(loc).SlotCount(); ++i) {
            const LocCriticalSlot* s = grid(loc).SlotAt(i);
            // Only locked, active "cCP" slots with exactly this text count, so a leftover unlocked
            // copy does not match.
            if (s->ItemID == "cCP" && s->Text == text && s->IsLocked && s->IsActive) out.append(i);
        }
        return out;
    }
    // Counts placed cockpit slots: 1 for the Command Console, 4 for the torso-mounted cockpit (its
    // cockpit, sensors and two life supports), 0 otherwise.
    int cockpitSlotCount() { return placedSlots("cCP"); }
    bool toCockpit(int type) { return choose(ed, ed.Setup().cmboCockpitType, kNames[type]); }
    QStringList shownCodes() {
        QStringList codes;
        for (const auto& s : ui.services.shown)
            codes << kTexts.key(s.message.text, "<" + s.message.text + ">");
        return codes;
    }
};

TEST_F(CockpitTurretTest, EveryChangeBetweenTwoTypesLaysTheHeadAndTheCockpitSlots) {
    // All 20 ordered pairs of different types, each on a fresh 60-ton design.
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            if (from == to) continue;
            startDesign(60);
            if (from != 0) {
                ASSERT_TRUE(toCockpit(from));
            }
            ASSERT_EQ(mech().CockpitType(), from);
            // The flag is set before the switch, so the final check proves the switch cleared it.
            ed.SetSaved(true);
            ASSERT_TRUE(toCockpit(to));
            const std::string pair = std::string(kNames[from]) + " -> " + kNames[to];
            EXPECT_TRUE(ui.services.shown.isEmpty()) << pair << shownTexts();
            EXPECT_EQ(mech().CockpitType(), to) << pair;
            EXPECT_EQ(ed.Setup().cmboCockpitType.Text(), kNames[to]) << pair;
            EXPECT_EQ(head(), kHeads[to]) << pair;
            EXPECT_EQ(cockpitSlotCount(), to == 1 ? 1 : to == 3 ? 4 : 0) << pair;
            if (to == 3) {
                // The torso-mounted cockpit puts cockpit and sensors in centre-torso slots 10 and
                // 11, and a life support in slot 0 of each side torso.
                EXPECT_EQ(cockpitSlots(6, "Torso-Mounted Cockpit"), QList<int>({10})) << pair;
                EXPECT_EQ(cockpitSlots(6, "Sensors"), QList<int>({11})) << pair;
                EXPECT_EQ(cockpitSlots(1, "Life Support"), QList<int>({0})) << pair;
                EXPECT_EQ(cockpitSlots(4, "Life Support"), QList<int>({0})) << pair;
            }
            // The head turret box is shown only with the torso-mounted cockpit and is never ticked
            // by the switch.
            EXPECT_EQ(ed.Armor().CBoxHTurret.visible, to == 3) << pair;
            EXPECT_FALSE(ed.Armor().CBoxHTurret.value) << pair;
            EXPECT_FALSE(ed.IsSaved()) << pair;
        }
    }
}

TEST_F(CockpitTurretTest, EveryRefusalLeavesTheDesignAsItWas) {
    struct Case {
        int tons;
        int from, to;
        QList<int> headLocks;  // head slots holding a locked part
        QList<int> fullLocs;   // grids with every slot locked
        QList<int> ctLocks;    // centre-torso slots locked
        QStringList codes;
    };
    const Case cases[] = {
        {60, 2, 0, {5}, {}, {}, {"R1"}},
        {60, 3, 0, {0}, {}, {}, {"C1"}},
        {60, 3, 0, {2}, {}, {}, {"C2"}},
        {60, 3, 0, {5}, {}, {}, {"C3"}},
        {60, 3, 0, {0, 5}, {}, {}, {"C1", "C3"}},  // two messages, one refusal
        {55, 0, 1, {}, {}, {}, {"T1"}},
        {55, 2, 1, {5}, {}, {}, {"T1"}},  // the tonnage is tested first
        {60, 2, 1, {5}, {}, {}, {"R2"}},
        {60, 3, 1, {0}, {}, {}, {"R3"}},
        {60, 3, 1, {2}, {}, {}, {"R4"}},
        {60, 3, 1, {5}, {}, {}, {"R2"}},
        {60, 3, 1, {0, 2, 5}, {}, {}, {"R3", "R4", "R2"}},
        {60, 0, 1, {3}, {}, {}, {"N1"}},
        {60, 2, 1, {3}, {}, {}, {"N2"}},
        {60, 3, 1, {3}, {}, {}, {"N2"}},
        {60, 4, 1, {3}, {}, {}, {"N2"}},
        {60, 3, 2, {0}, {}, {}, {"S1"}},
        {60, 3, 2, {2}, {}, {}, {"S2"}},
        {60, 2, 4, {5}, {}, {}, {"E1"}},
        {60, 3, 4, {0}, {}, {}, {"E2"}},
        {60, 3, 4, {2}, {}, {}, {"E3"}},
        {60, 3, 4, {5}, {}, {}, {"E4"}},
        {60, 0, 3, {}, {}, {10}, {"M1"}},
        {60, 0, 3, {}, {4}, {}, {"M2"}},
        {60, 0, 3, {}, {1}, {}, {"M3"}},
        {60, 1, 3, {}, {1, 4}, {10}, {"M1"}},  // only the first failing room test is shown
        {60, 4, 3, {}, {1}, {}, {"M3"}},
    };
    for (const Case& c : cases) {
        // The design always starts at 60 tons; a case's tonnage is applied only after the switch
        // to `from`, as in 55 tons with a small cockpit.
        startDesign(60);
        if (c.from != 0) {
            ASSERT_TRUE(toCockpit(c.from));
        }
        if (c.tons != 60) {
            ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, QString::number(c.tons)));
        }
        for (int slot : c.headLocks) lockSlot(7, slot);
        for (int loc : c.fullLocs)
            for (int i = 0; i < grid(loc).SlotCount(); ++i) lockSlot(loc, i);
        for (int slot : c.ctLocks) lockSlot(6, slot);
        const std::string pair = std::string(kNames[c.from]) + " -> " + kNames[c.to];
        // Slots, turret visibility and the saved flag are snapshotted after all locks, so a
        // refusal must leave each of them exactly as it was.
        const QStringList before = allSlots();
        const bool turretShown = ed.Armor().CBoxHTurret.visible;
        ed.SetSaved(true);
        ui.services.shown.clear();
        ASSERT_TRUE(toCockpit(c.to)) << pair;
        // Codes are compared in order, so a case with several locks also fixes the order in which
        // the messages appear.
        EXPECT_EQ(shownCodes(), c.codes) << pair;
        for (const auto& s : ui.services.shown) {
            // The title depends on the text: "Unable to restore" messages use the restore title,
            // all others the change title.
            const bool restore = s.message.text.startsWith("Unable to restore");
            EXPECT_EQ(s.message.title, restore ? "Unable to restore cockpit" : "Unable to change cockpit")
                << pair;
            EXPECT_EQ(s.message.icon, MsgIcon::Critical) << pair;
        }
        EXPECT_EQ(mech().CockpitType(), c.from) << pair;
        EXPECT_EQ(ed.Setup().cmboCockpitType.Text(), kNames[c.from]) << pair;
        EXPECT_EQ(allSlots(), before) << pair;
        EXPECT_EQ(ed.Armor().CBoxHTurret.visible, turretShown) << pair;
        EXPECT_TRUE(ed.IsSaved()) << pair;
    }
}

TEST_F(CockpitTurretTest, ItemsWhereTheCockpitGoesReturnToTheirLists) {
    // The console takes head slot 3; what was there goes back.
    place(7, 3, "cTSM1", "Triple Strength Myomer");
    ASSERT_TRUE(toCockpit(1));
    EXPECT_EQ(cockpitSlots(7, "Command Console"), QList<int>({3}));
    // The console took head slot 3, so the myomer placed there waits again.
    EXPECT_EQ(waiting("cTSM"), 1);

    // Small frees head slot 5 for the user; back to standard sends its item back.
    startDesign(60);
    ASSERT_TRUE(toCockpit(2));
    place(7, 5, "cTSM1", "Triple Strength Myomer");
    ASSERT_TRUE(toCockpit(0));
    EXPECT_EQ(waiting("cTSM"), 1);
    EXPECT_EQ(head(), kHeads[0]);

    // The torso-mounted cockpit takes the first unlocked slots of its grids.
    startDesign(60);
    place(6, 10, "cTSM1", "Triple Strength Myomer");
    place(1, 0, "cTSM2", "Triple Strength Myomer");
    place(4, 0, "cTSM3", "Triple Strength Myomer");
    ASSERT_TRUE(toCockpit(3));
    // Each of the three myomers sat where a cockpit piece goes: centre-torso slot 10 and slot 0 of
    // both side torsos, so all three wait again.
    EXPECT_EQ(waiting("cTSM"), 3);
    EXPECT_EQ(cockpitSlots(6, "Torso-Mounted Cockpit"), QList<int>({10}));
    EXPECT_TRUE(ed.Armor().CBoxHTurret.visible);
    // Items placed in the free head slots under it go back when the head is laid again.
    place(7, 0, "cTSM4", "Triple Strength Myomer");
    ASSERT_TRUE(toCockpit(4));
    EXPECT_EQ(waiting("cTSM"), 4);
    EXPECT_EQ(head(), kHeads[4]);
}

TEST_F(CockpitTurretTest, LeavingTheTorsoMountedCockpitRemovesTheHeadTurret) {
    std::optional<MountedWeapon> fetched;
    struct Case {
        const char* name;
        int to;  // -1: ResetCockpit with the handlers held off, as its callers do
    };
    const Case cases[] = {{"to Standard", 0}, {"to Small", 2}, {"to Command Console", 1}, {"reset", -1}};
    for (const Case& c : cases) {
        startDesign(60);
        // A compact gyro leaves room in the centre torso for the turret mechanism.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact"));
        ASSERT_TRUE(toCockpit(3));
        const int weapon = findWeapon(true, 1);
        ASSERT_GE(weapon, 0);
        // The weapon goes into head slot 0, which the torso-mounted cockpit leaves free.
        const qint16 id = placeWeapon(weapon, 7, 0);
        ed.SetValue(ed.Armor().CBoxHTurret, true);
        ASSERT_TRUE(mech().HTurret()) << shownTexts();
        ASSERT_EQ(grid(6).GetItemTypeCritCount("cTur"), 1);
        // Turret mounting is marked both in the head grid and on the weapon record; the changed
        // record is written back with ReplaceWeapon.
        grid(7).TurretMountWeapon(QString::number(id), true);
        ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
        fetched->TurretMounted = true;
        mech().ReplaceWeapon(*fetched);
        if (c.to >= 0) {
            ASSERT_TRUE(toCockpit(c.to)) << c.name;
        } else {
            ed.SetIsBusy(true);
            ed.Core().ResetCockpit();
            ed.SetIsBusy(false);
        }
        // The reset case uses -1, and a reset always lays the standard cockpit, type 0.
        EXPECT_EQ(mech().CockpitType(), std::max(c.to, 0)) << c.name;
        EXPECT_FALSE(mech().HTurret()) << c.name;
        EXPECT_EQ(mech().HTurretTonnage(), 0.0) << c.name;
        EXPECT_EQ(grid(6).GetItemTypeCritCount("cTur"), 0) << c.name;
        EXPECT_FALSE(ed.Armor().CBoxHTurret.value) << c.name;
        EXPECT_FALSE(ed.Armor().CBoxHTurret.visible) << c.name;
        // Only the Command Console target keeps a cockpit slot; the torso pieces are gone in every
        // case.
        EXPECT_EQ(cockpitSlotCount(), c.to == 1 ? 1 : 0) << c.name;
        ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
        EXPECT_FALSE(fetched->TurretMounted) << c.name;
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

TEST_F(CockpitTurretTest, ResetCockpitLaysTheStandardHead) {
    for (int from = 1; from < 5; ++from) {
        startDesign(60);
        ASSERT_TRUE(toCockpit(from));
        // An item under a small or torso-mounted cockpit goes back to its list.
        if (from == 2 || from == 3) place(7, 5, "cTSM1", "Triple Strength Myomer");
        // The busy flag is held around the reset, as ResetCockpit's callers do.
        ed.SetIsBusy(true);
        ed.Core().ResetCockpit();
        ed.SetIsBusy(false);
        EXPECT_EQ(mech().CockpitType(), 0) << from;
        EXPECT_EQ(ed.Setup().cmboCockpitType.Text(), "Standard") << from;
        EXPECT_EQ(head(), kHeads[0]) << from;
        EXPECT_EQ(cockpitSlotCount(), 0) << from;
        // Only the small and torso-mounted cockpits free head slot 5, so only they had an item
        // there to return.
        EXPECT_EQ(waiting("cTSM"), (from == 2 || from == 3) ? 1 : 0) << from;
    }
}

TEST_F(CockpitTurretTest, TurretRefusals) {
    struct Case {
        const char* name;
        bool quad;
        QList<int> fitted;  // turrets ticked first: 0 head, 1 left, 2 right
        int tick;
        const char* text;
    };
    const Case cases[] = {
        {"head with torso turrets",
         false,
         {1, 2},
         0,
         "You may not have a head turret if you already have a torso turret."},
        {"left with head turret",
         false,
         {0},
         1,
         "You may not have a torso turret if you already have a head turret."},
        {"right with head turret",
         false,
         {0},
         2,
         "You may not have a torso turret if you already have a head turret."},
        {"head on a quad", true, {}, 0, "Quad mechs may only mount a torso turret."},
        {"second torso turret on a quad", true, {1}, 2, "Quad mechs may only mount one turret."},
        {"second torso turret on a quad (right first)",
         true,
         {2},
         1,
         "Quad mechs may only mount one turret."},
    };
    // Index t picks the head, left or right box. fitted reads the same choice from the mech, so
    // box and mech state are checked separately.
    auto box = [this](int t) -> const CheckModel& {
        return t == 0 ? ed.Armor().CBoxHTurret : t == 1 ? ed.Armor().CBoxLTTurret : ed.Armor().CBoxRTTurret;
    };
    auto fitted = [this](int t) {
        return t == 0 ? mech().HTurret() : t == 1 ? mech().LTTurret() : mech().RTTurret();
    };
    for (const Case& c : cases) {
        startDesign(60);
        // The compact gyro is chosen first, as in the other turret tests.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact"));
        if (c.quad) {
            ASSERT_TRUE(choose(ed, ed.Setup().cmboMechType, "Quad"));
        }
        for (int t : c.fitted) {
            ed.SetValue(box(t), true);
            // Each pre-ticked turret must really be fitted, or the case would test the wrong
            // refusal.
            ASSERT_TRUE(fitted(t)) << c.name << shownTexts();
        }
        const QStringList before = allSlots();
        ed.SetSaved(true);
        ui.services.shown.clear();
        // One tick must give exactly one message, leave box and mech unticked, and change no slot
        // or saved flag.
        ed.SetValue(box(c.tick), true);
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name;
        EXPECT_EQ(lastText(), c.text) << c.name;
        EXPECT_EQ(lastTitle(), "Unable to mount turret");
        EXPECT_FALSE(box(c.tick).value) << c.name;
        EXPECT_FALSE(fitted(c.tick)) << c.name;
        EXPECT_EQ(allSlots(), before) << c.name;
        EXPECT_TRUE(ed.IsSaved()) << c.name;
    }
    // No unlocked slot for the mechanism.
    startDesign(60);
    // Every slot of the left torso (grid 1) is locked, so its mechanism has nowhere to go.
    for (int i = 0; i < grid(1).SlotCount(); ++i) lockSlot(1, i);
    ed.SetValue(ed.Armor().CBoxLTTurret, true);
    EXPECT_EQ(lastText(), "There are no free critical slots for the turret mechanism.");
    EXPECT_FALSE(ed.Armor().CBoxLTTurret.value);
    EXPECT_FALSE(mech().LTTurret());
}

TEST_F(CockpitTurretTest, TurretMechanismsAndTheirRemoval) {
    std::optional<MountedWeapon> fetched;
    // The mechanism takes the bottom-most unlocked slot of its location; what was there
    // goes back to its list. A biped may carry both torso turrets.
    place(1, 11, "cTSM1", "Triple Strength Myomer");
    // Right-torso slot 11 is locked, so its mechanism lands one slot up, at 10.
    lockSlot(4, 11);
    ed.SetSaved(true);
    ed.SetValue(ed.Armor().CBoxLTTurret, true);
    ed.SetValue(ed.Armor().CBoxRTTurret, true);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_TRUE(mech().LTTurret());
    EXPECT_TRUE(mech().RTTurret());
    EXPECT_FALSE(ed.IsSaved());
    // The myomer in left-torso slot 11 was displaced by the mechanism and waits again.
    EXPECT_EQ(waiting("cTSM"), 1);
    const auto mechanismAt = [this](int loc, int slot) {
        const LocCriticalSlot* s = grid(loc).SlotAt(slot);
        return s->Text == "Turret Mechanism" && s->ItemID == "cTur" && s->IsLocked && s->IsActive;
    };
    EXPECT_TRUE(mechanismAt(1, 11));
    EXPECT_TRUE(mechanismAt(4, 10));

    // Two turret-mounted weapons in the left torso: unticking keeps them in place and
    // clears their marks.
    const int weapon = findWeapon(true, 1);
    ASSERT_GE(weapon, 0);
    QList<qint16> ids;
    // Two weapons in left-torso slots 2 and 5, each marked turret-mounted in the grid and on the
    // record.
    for (int slot : {2, 5}) {
        const qint16 id = placeWeapon(weapon, 1, slot);
        grid(1).TurretMountWeapon(QString::number(id), true);
        ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
        fetched->TurretMounted = true;
        mech().ReplaceWeapon(*fetched);
        ids << id;
    }
    // Turret tonnage is recomputed from the marked weapons, so the later zero shows that unticking
    // cleared it.
    mech().CalcTurretTonnage();
    ASSERT_GT(mech().LTTurretTonnage(), 0.0);
    ed.SetValue(ed.Armor().CBoxLTTurret, false);
    EXPECT_FALSE(mech().LTTurret());
    EXPECT_EQ(mech().LTTurretTonnage(), 0.0);
    EXPECT_EQ(grid(1).GetItemTypeCritCount("cTur"), 0);
    for (int i = 0; i < ids.size(); ++i) {
        const int slot = i == 0 ? 2 : 5;
        EXPECT_EQ(grid(1).SlotItemID(slot), QString::number(ids[i]));
        EXPECT_FALSE(grid(1).TSlotTurretMounted(slot));
        ASSERT_TRUE((fetched = mech().WeaponByInstance(ids[i])));
        EXPECT_FALSE(fetched->TurretMounted);
    }
    // The caption follows the turret tonnage, now 0.
    EXPECT_EQ(ed.Armor().CBoxLTTurret.caption, "Turret: 0 tons");

    // ClearTurrets takes off whatever is left.
    ed.Core().ClearTurrets();
    EXPECT_FALSE(mech().RTTurret());
    EXPECT_EQ(grid(4).GetItemTypeCritCount("cTur"), 0);
    EXPECT_FALSE(ed.Armor().CBoxRTTurret.value);
}

TEST_F(CockpitTurretTest, TheHeadTurretMechanismGoesIntoTheCentreTorso) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact"));
    ASSERT_TRUE(toCockpit(3));
    ed.SetValue(ed.Armor().CBoxHTurret, true);
    EXPECT_TRUE(mech().HTurret());
    EXPECT_EQ(grid(7).GetItemTypeCritCount("cTur"), 0);
    EXPECT_EQ(grid(6).GetItemTypeCritCount("cTur"), 1);
    // The head turret's mechanism lands in centre-torso slot 11, not in the head.
    EXPECT_EQ(grid(6).SlotItemID(11), "cTur");
    // Unticking removes it again.
    ed.SetValue(ed.Armor().CBoxHTurret, false);
    EXPECT_FALSE(mech().HTurret());
    EXPECT_EQ(grid(6).GetItemTypeCritCount("cTur"), 0);
}

// The grids follow what an engine, gyro, cockpit or turret command did to their slots: every
// changed grid shows its slots afterwards, repainted once, and no other grid is repainted.
TEST_F(CockpitTurretTest, GridsShowTheSlotsAnEngineGyroCockpitOrTurretCommandLeft) {
    // Steps run in order on one design. Each gives a name, an action, the grids expected to
    // repaint, and (grid, slot, text) checks. With the compact gyro, centre-torso slot 5 is free,
    // so the torso-mounted cockpit lands there rather than at 10. Going back to standard clears
    // both slot 5 and the turret at slot 11.
    expectGridsFollowSteps({
        {"XL engine", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL")); }, {1, 4, 6},
         {{1, 0, "XL Engine"}, {4, 2, "XL Engine"}, {6, 7, "XL Engine"}}},
        {"compact gyro", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact")); }, {6},
         {{6, 3, "Compact Gyro"}, {6, 5, "Roll Again"}}},
        {"torso-mounted cockpit", [&] { ASSERT_TRUE(toCockpit(3)); }, {1, 4, 6, 7},
         {{7, 0, "Roll Again"}, {7, 2, "Roll Again"}, {6, 5, "Torso-Mounted Cockpit"}}},
        {"head turret", [&] { ed.SetValue(ed.Armor().CBoxHTurret, true); }, {6}, {{6, 11, "Turret Mechanism"}}},
        {"standard cockpit", [&] { ASSERT_TRUE(toCockpit(0)); }, {1, 4, 6, 7},
         {{7, 2, "Cockpit"}, {6, 5, "Roll Again"}, {6, 11, "Roll Again"}}},
        {"left torso turret", [&] { ed.SetValue(ed.Armor().CBoxLTTurret, true); }, {1},
         {{1, 11, "Turret Mechanism"}}},
        {"no left torso turret", [&] { ed.SetValue(ed.Armor().CBoxLTTurret, false); }, {1},
         {{1, 11, "Roll Again"}}},
        {"command console", [&] { ASSERT_TRUE(toCockpit(1)); }, {7}, {{7, 3, "Command Console"}}},
    });
}

}  // namespace
