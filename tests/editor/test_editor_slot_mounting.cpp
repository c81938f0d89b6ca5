// The slot menu's mounting, armoring and position commands: rear and turret mounting,
// armoring, removing a whole component, laying the centre torso again and moving an item
// within its location.

#include "SlotCommandFixture.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

// The centre torso as "id" per slot.
QStringList CT(DesignEditor& ed) {
    // Reads location 6 slot by slot, so the list has one id per slot in slot order; the normalize
    // tests compare it with twelve entries, and an empty slot reads "-1".
    QStringList ids;
    const LocationSlots& ct = ed.Slots(6);
    for (int i = 0; i < ct.SlotCount(); ++i) ids.append(ct.SlotItemID(i));
    return ids;
}

}  // namespace

// ---- the captions ---------------------------------------------------------------------------------

TEST(SlotCommandCaptions, TheTogglingItemsReadTheirDirectionFromTheirCaption) {
    // The third caption contains "Rear" and still does not count as rear, so a caption that merely
    // mentions the word must not flip the direction.
    EXPECT_TRUE(MountCaptionIsRear("Mount Rear"));
    EXPECT_FALSE(MountCaptionIsRear("Mount Front"));
    EXPECT_FALSE(MountCaptionIsRear("Mount Facing The Rear "));
    EXPECT_FALSE(TurretCaptionMounts("Remove From Turret"));
    EXPECT_TRUE(TurretCaptionMounts("Mount In Turret"));
    EXPECT_TRUE(ArmorCaptionArmors("Armor Medium Laser"));
    EXPECT_FALSE(ArmorCaptionArmors("Un-Armor Medium Laser"));
    // The layout is pinned by exact numbers: any change to the spacing in AdjustControls has to
    // update all three expectations together.
    const AdjustPositionLayout l = AdjustControls(120, 600, 315, 375);
    EXPECT_EQ(l.comboTop, 840);
    EXPECT_EQ(l.buttonTop, 1275);
    EXPECT_EQ(l.windowHeight, 2070);
}

// ---- rear and turret mounting ------------------------------------------------------------------

TEST_F(SlotCommandTest, MountRearFlagsEverySlotInEveryLocationAndClearsTheSavedFlag) {
    // Reused for both lookups of the weapon's record, before and after the front mount.
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    ed.LoadNewDesign();
    // As the assertions below show, the autocannon covers slots 7 to 11 of location 1 and slots 10
    // and 11 of location 6, so one instance spans two locations.
    const qint16 ac = PlaceSpread(ed, Index("Autocannon/10"), 1, 7, 5, 6, 10);
    ed.SetSaved(true);
    // The click lands on the location 6 part, yet location 1 is flagged too: rear mounting follows
    // the whole instance, not just the clicked location.
    ed.SlotMenu().mnuCritPopMount_Click(6, 10, true);
    EXPECT_EQ(Flagged(ed.Slots(1), &LocCriticalSlot::IsRearMounted), QList<int>({7, 8, 9, 10, 11}));
    EXPECT_EQ(Flagged(ed.Slots(6), &LocCriticalSlot::IsRearMounted), QList<int>({10, 11}));
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(ac)));
    EXPECT_TRUE(fetched->RearMounted);
    // The grid text of a rear-mounted weapon gains the " (R)" suffix.
    EXPECT_EQ(ed.CritLocation(1).SlotText(7), "Autocannon/10 (R)");
    EXPECT_FALSE(ed.IsSaved());

    // The same direction again changes nothing; the front undoes it.
    ed.SetSaved(true);
    // Asking for the direction the item already has, this time from the other location, leaves the
    // saved flag set, so a no-op must not mark the design changed.
    ed.SlotMenu().mnuCritPopMount_Click(1, 9, true);
    EXPECT_TRUE(ed.IsSaved());
    // Mounting front from one location clears the rear flag in both locations and in the weapon
    // record.
    ed.SlotMenu().mnuCritPopMount_Click(1, 9, false);
    EXPECT_TRUE(Flagged(ed.Slots(1), &LocCriticalSlot::IsRearMounted).isEmpty());
    EXPECT_TRUE(Flagged(ed.Slots(6), &LocCriticalSlot::IsRearMounted).isEmpty());
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(ac)));
    EXPECT_FALSE(fetched->RearMounted);
    EXPECT_FALSE(ed.IsSaved());
}

// Uses a level 3 design with a head turret switched on, so the turret command has a turret to
// fill.
TEST_F(SlotCommandTest, TurretMountingRaisesAndLowersTheTurretTonnage) {
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    Design(ed, 0, 3);
    Mech& mech = ed.CurrentMech();
    mech.SetHTurret(true);
    const qint16 laser = Place(ed, Index("Medium Laser"), 7, 3);
    // The caption is passed through TurretCaptionMounts, the way the menu item would pass it, so
    // the direction comes from the caption.
    ed.SlotMenu().mnuCritPopTurretMount_Click(7, 3, TurretCaptionMounts("Mount In Turret"));
    EXPECT_TRUE(ed.Slots(7).TSlotTurretMounted(3));
    ASSERT_TRUE((fetched = mech.WeaponByInstance(laser)));
    EXPECT_TRUE(fetched->TurretMounted);
    // One medium laser in the turret gives a turret tonnage of 0.5, and the armor pane's checkbox
    // caption shows the same figure.
    EXPECT_EQ(mech.HTurretTonnage(), 0.5);
    EXPECT_EQ(ed.Armor().CBoxHTurret.caption, "Turret: 0.5 tons");
    // The flag is reset before removal so the next check shows that taking the laser out of the
    // turret also marks the design changed.
    ed.SetSaved(true);
    ed.SlotMenu().mnuCritPopTurretMount_Click(7, 3, TurretCaptionMounts("Remove From Turret"));
    EXPECT_FALSE(ed.Slots(7).TSlotTurretMounted(3));
    EXPECT_EQ(mech.HTurretTonnage(), 0.0);
    EXPECT_FALSE(ed.IsSaved());
}

// ---- armoring ----------------------------------------------------------------------------------------

TEST_F(SlotCommandTest, ArmoringTakesTheExtentOfTheComponent) {
    // armored lists, for each location, the slots expected to be armored; any location not listed
    // must have none.
    struct Case {
        const char* name;
        int loc, slot;
        std::vector<std::pair<int, QList<int>>> armored;  // location, slots
    };
    const std::vector<Case> cases = {
        {"engine: centre and side torsos", 6, 0, {{6, {0, 1, 2, 7, 8, 9}}, {1, {0, 1, 2}}, {4, {0, 1, 2}}}},
        {"actuator: that slot", 0, 1, {{0, {1}}}},
        {"heat sink: that unit in its location", 0, 5, {{0, {5}}}},
        {"weapon: its slots here", 4, 5, {{4, {5, 6}}}},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        // An XL engine takes slots 0 to 2 of both side torsos (locations 1 and 4), so armoring the
        // engine has to reach past the centre torso.
        for (int side : {1, 4}) PlaceUnit(ed, side, 0, 3, "XL Engine", "cEng", true);
        // Two heat sinks share the id "cHS0" in locations 0 and 5; the heat sink case expects only
        // location 0 to be armored, so armoring stays in the clicked unit's location.
        PlaceUnit(ed, 0, 5, 1, "Heat Sink", "cHS0");
        PlaceUnit(ed, 5, 5, 1, "Heat Sink", "cHS0");
        // A large laser at location 4 slot 5 covers slots 5 and 6, which is the weapon case's
        // expected extent.
        Place(ed, Index("Large Laser"), 4, 5);
        ed.SlotMenu().mnuCritPopArmor_Click(c.loc, c.slot, ArmorCaptionArmors("Armor x"));
        // Sums the expected armored slots over every location, so the design's own count must
        // match the grid exactly; the engine case gives 6 + 3 + 3 = 12.
        int total = 0;
        // Checks all eight locations, so armor set outside the expected extent fails too.
        for (int g = 0; g < 8; ++g) {
            QList<int> want;
            for (const auto& [loc, armoredSlots] : c.armored)
                if (loc == g) want = armoredSlots;
            total += static_cast<int>(want.size());
            EXPECT_EQ(Flagged(ed.Slots(g), &LocCriticalSlot::IsArmored), want) << c.name << " location " << g;
        }
        EXPECT_EQ(ed.CurrentMech().ArmoredSlots(), total) << c.name;
        // Un-armoring from the same slot must clear every flag the armoring set, in every
        // location.
        ed.SlotMenu().mnuCritPopArmor_Click(c.loc, c.slot, ArmorCaptionArmors("Un-Armor x"));
        for (int g = 0; g < 8; ++g)
            EXPECT_TRUE(Flagged(ed.Slots(g), &LocCriticalSlot::IsArmored).isEmpty()) << c.name << " " << g;
    }
}

// ---- Remove Component -------------------------------------------------------------------------------

TEST_F(SlotCommandTest, RemoveComponentEmptiesEveryUnlockedUnitOfTheKind) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Starts the heat sink row at 6, so each unit the command sends back shows up as one more on
    // that row.
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cHS"), 6);
    PlaceUnit(ed, 0, 5, 1, "Heat Sink", "cHS0");
    PlaceUnit(ed, 1, 0, 1, "Heat Sink", "cHS0");
    // This unit has a different id ("cHS1") from the other heat sinks, yet all three unlocked ones
    // go: removal works by the kind, not by the instance id.
    PlaceUnit(ed, 1, 3, 1, "Heat Sink", "cHS1");
    // The last argument locks this unit, and the command has to leave it in place.
    PlaceUnit(ed, 4, 0, 1, "Heat Sink", "cHS0", true);
    PlaceUnit(ed, 4, 1, 1, "Jump Jet", "cJJ0");
    ed.SetSaved(true);
    ed.SlotMenu().mnuCritPopRemoveCom_Click(1, 3);
    // Three unlocked heat sinks come back to their row: 6 + 3 = 9.
    EXPECT_EQ(RowCount(ed, "cHS"), 9);
    EXPECT_EQ(ed.Slots(0).SlotItemID(5), "-1");
    EXPECT_EQ(ed.Slots(1).SlotItemID(0), "-1");
    EXPECT_EQ(ed.Slots(1).SlotItemID(3), "-1");
    EXPECT_EQ(ed.Slots(4).SlotItemID(0), "cHS0") << "a locked unit stays";
    EXPECT_EQ(ed.Slots(4).SlotItemID(1), "cJJ0");
    EXPECT_FALSE(ed.IsSaved());
    // The free-slot text is matched exactly, trailing space included.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 45 (36) ");
}

TEST_F(SlotCommandTest, RemoveComponentOnAnUnlockedSlotWithoutAnItemEnds) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // A file may hold an active, unlocked slot without an item: every empty slot shares its
    // id, and no step can take it off.
    ed.Slots(1).ChangeCrit("Odd Part", 2, false, false, false, true, false, "-1");
    ed.Slots(4).ChangeCrit("Odd Part", 5, false, false, false, true, false, "-1");
    ed.SetSaved(true);
    // Every empty slot has the id "-1", so a removal keyed on it must do nothing: both odd slots
    // stay active and the saved flag stays set.
    ed.SlotMenu().mnuCritPopRemoveCom_Click(1, 2);
    EXPECT_TRUE(ed.Slots(1).TSlotActive(2));
    EXPECT_TRUE(ed.Slots(4).TSlotActive(5));
    EXPECT_TRUE(ed.IsSaved());
}

// ---- Normalize Center Torso ---------------------------------------------------------------------

TEST_F(SlotCommandTest, NormalizeLaysTheCentreTorsoAgainAndSendsItsItemsBack) {
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& ct = ed.Slots(6);
    // Lays out a scrambled centre torso: six locked engine slots at 0-5, four locked gyro slots at
    // 6-9, then a laser and a heat sink below.
    PlaceUnit(ed, 6, 0, 6, "Engine", "cEng", true);
    PlaceUnit(ed, 6, 6, 4, "Gyro", "cG", true);
    const qint16 laser = Place(ed, Index("Medium Laser"), 6, 10);
    PlaceUnit(ed, 6, 11, 1, "Heat Sink", "cHS0");
    // The heat sink row starts at 9, so the heat sink sent back makes it 10.
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cHS"), 9);
    ed.SetSaved(true);
    ed.SlotMenu().mnuCritPopNormalizeCT_Click();
    // The engine is rewritten as 0-2 and 7-9 with the gyro at 3-6 between, and slots 10 and 11 end
    // up empty.
    EXPECT_EQ(CT(ed), QStringList({"cEng", "cEng", "cEng", "cG", "cG", "cG", "cG", "cEng", "cEng", "cEng",
                                   "-1", "-1"}));
    // The text sits on the first slot of each written run: slot 3 starts the gyro and slot 7 the
    // second engine run.
    EXPECT_EQ(ct.SlotAt(3)->Text, "Gyro");
    EXPECT_EQ(ct.SlotAt(7)->Text, "Engine");
    // Every written engine and gyro slot is locked, and the two empty slots are not.
    EXPECT_EQ(Flagged(ct, &LocCriticalSlot::IsLocked), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Location -1 means the laser has been sent back unplaced; it then shows in the unallocated
    // list with its slot count.
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{-1});
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Medium Laser [1 crits]"}));
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SlotCommandTest, NormalizePlacesTheOptionalPartsFromTheBottomWhileThereIsRoom) {
    struct Case {
        const char* name;
        // The gyro and cockpit numbers are the type values passed to SetGyroType and
        // SetCockpitType, and caseType is passed to SetCase for location 6.
        qint16 gyro, cockpit, caseType;
        bool nss, supercharger;
        QStringList ids;    // slots 0-11
        QStringList texts;  // the texts of the slots that are not engine or gyro, from slot 3 on
    };
    // Short names for the ids the cases repeat: engine, gyro and an empty slot.
    const QString E = "cEng", G = "cG", N = "-1";
    const std::vector<Case> cases = {
        {"XL gyro and torso cockpit: no room for the cockpit",
         3,
         3,
         0,
         false,
         false,
         {E, E, E, G, G, G, G, E, E, E, G, G},
         {}},
        {"CASE and null signature",
         0,
         0,
         1,
         true,
         false,
         {E, E, E, G, G, G, G, E, E, E, "cNSS", "cCASE"},
         {"Null Signature System", "CASE"}},
        {"compact gyro and torso cockpit",
         1,
         3,
         0,
         false,
         false,
         {E, E, E, G, G, N, N, E, E, E, "cCP", "cCP"},
         {"Torso-Mounted Cockpit", "Sensors"}},
        {"everything on a compact gyro",
         1,
         3,
         2,
         true,
         true,
         {E, E, E, G, G, "cCP", "cSC", E, E, E, "cNSS", "cCASE"},
         {"Sensors", "Supercharger", "Null Signature System", "CASE II"}},
    };
    for (const Case& c : cases) {
        DesignEditor ed;
        // Each case starts from a fresh level 3 design, so nothing carries over between cases.
        Design(ed, 0, 3);
        Mech& mech = ed.CurrentMech();
        mech.SetGyroType(c.gyro);
        mech.SetCockpitType(c.cockpit);
        mech.SetCase(6, c.caseType);
        mech.SetNullSigSys(c.nss);
        mech.SetSupercharger(c.supercharger);
        // Puts the supercharger in the centre torso; it only matters in the last case, the one
        // with a supercharger.
        mech.SetSuperchargerLoc(6);
        ed.SlotMenu().mnuCritPopNormalizeCT_Click();
        EXPECT_EQ(CT(ed), c.ids) << c.name;
        QStringList texts;
        const LocationSlots& ct = ed.Slots(6);
        // Gathers texts from slot 3 on, skipping engine and gyro slots and inactive ones; the
        // compact gyro case therefore expects empty slots 5 and 6 to be inactive, or their texts
        // would appear.
        for (int i = 3; i < 12; ++i)
            if (ct.TSlotActive(i) && c.ids[i] != E && c.ids[i] != G) texts.append(ct.SlotAt(i)->Text);
        EXPECT_EQ(texts, c.texts) << c.name;
        // An XL gyro also fills slots 10 and 11, and its second run carries the gyro's text on
        // slot 11.
        if (c.gyro == 3) {
            EXPECT_EQ(ct.SlotAt(11)->Text, "XL-Gyro") << c.name;
        }
    }
}

TEST_F(SlotCommandTest, NormalizeKeepsAnArmoredEngineArmoredAndDropsTheArmorOfCASE) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Mech& mech = ed.CurrentMech();
    // CASE type 1 in location 6, so normalize writes CASE back at the bottom.
    mech.SetCase(6, 1);
    LocationSlots& ct = ed.Slots(6);
    PlaceUnit(ed, 6, 11, 1, "CASE", "cCASE", true);
    ct.SlotArmored(11, true);
    ct.SlotArmored(8, true);  // one engine slot armors the engine
    // After normalizing, the single armored engine slot armors all six engine slots, while CASE
    // returns to slot 11 without the armor it had.
    ed.SlotMenu().mnuCritPopNormalizeCT_Click();
    EXPECT_EQ(ct.SlotItemID(11), "cCASE");
    EXPECT_EQ(Flagged(ct, &LocCriticalSlot::IsArmored), QList<int>({0, 1, 2, 7, 8, 9}));
}

TEST_F(SlotCommandTest, NormalizeWritesOtherLockedUnitsBackAtTheBottom) {
    DesignEditor ed;
    Design(ed, 0, 3);
    LocationSlots& ct = ed.Slots(6);
    // Two locked patchwork armor slots, one armored, among a scrambled layout.
    PlaceUnit(ed, 6, 0, 6, "Engine", "cEng", true);
    // Two units with different ids, so the test can check that their order and their separate
    // flags survive the rewrite.
    PlaceUnit(ed, 6, 6, 1, "Reactive Armor", "cArm0", true);
    PlaceUnit(ed, 6, 7, 1, "Reactive Armor", "cArm1", true);
    ct.SlotArmored(7, true);
    PlaceUnit(ed, 6, 8, 4, "Gyro", "cG", true);
    ed.SlotMenu().mnuCritPopNormalizeCT_Click();
    // The two armor units keep their order, cArm0 then cArm1, and move to the last two slots.
    EXPECT_EQ(CT(ed), QStringList({"cEng", "cEng", "cEng", "cG", "cG", "cG", "cG", "cEng", "cEng", "cEng",
                                   "cArm0", "cArm1"}));
    EXPECT_EQ(ct.SlotAt(10)->Text, "Reactive Armor");
    EXPECT_TRUE(ct.SlotAt(10)->IsLocked && ct.SlotAt(11)->IsLocked);
    // Only slot 11 is armored: the flag followed cArm1 from slot 7 to its new slot.
    EXPECT_EQ(Flagged(ct, &LocCriticalSlot::IsArmored), QList<int>({11}));
}

TEST_F(SlotCommandTest, NormalizeDropsTheArtemisItemOfALauncherSentBack) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Mech& mech = ed.CurrentMech();
    // Sets Artemis type 1 for LRMs, so switching Artemis on below adds an Artemis item next to the
    // launcher.
    Pick(ed, ed.Setup().cmboArtemisLRM, gGetArtemisName(1));
    ASSERT_EQ(mech.ArtemisLRM(), 1);
    const qint16 lrm = Place(ed, Index("LRM-5"), 6, 10);
    ed.Weapons().CheckArtemis(true);
    LocationSlots& ct = ed.Slots(6);
    // On failure the message lists the centre torso's slots.
    ASSERT_EQ(ct.SearchInstances("cA-IVL", 1), 1) << Slots(ct).join(", ").toStdString();
    ed.SlotMenu().mnuCritPopNormalizeCT_Click();
    // The launcher goes back unplaced and its Artemis item leaves the grid instead of staying
    // behind alone.
    EXPECT_EQ(Locations(ed, lrm), QList<qint16>{-1});
    EXPECT_EQ(ct.SearchInstances("cA-IVL", 1), 0) << Slots(ct).join(", ").toStdString();
    EXPECT_EQ(CT(ed), QStringList({"cEng", "cEng", "cEng", "cG", "cG", "cG", "cG", "cEng", "cEng", "cEng",
                                   "-1", "-1"}));
}

TEST_F(SlotCommandTest, NormalizeGivesEverythingBackWhenALockedUnitNoLongerFits) {
    DesignEditor ed;
    Design(ed, 0, 3);
    LocationSlots& ct = ed.Slots(6);
    PlaceUnit(ed, 6, 10, 1, "Reactive Armor", "cArm0", true);
    const qint16 laser = Place(ed, Index("Medium Laser"), 6, 11);
    ct.SlotRearMounted(11, true);
    // Switching to the XL gyro after placement means normalize has to write gyro slots where a
    // locked unit already sits.
    ed.CurrentMech().SetGyroType(3);  // the XL gyro would need slots 10 and 11
    ed.Weapons().RefreshSelectedWeapons();
    // Snapshots of the slots and of both row counts, taken before normalizing, so the refusal can
    // be shown to change nothing.
    const QStringList before = Slots(ct);
    const int rows = ed.UnallocatedItems().RowCount();
    const int heatSinks = RowCount(ed, "cHS");
    ed.SetSaved(true);
    // Normalizing fails part way, so every change is rolled back: slots, lock and rear flag, the
    // laser's place and start slot, the rows, and the saved flag.
    ed.SlotMenu().mnuCritPopNormalizeCT_Click();
    EXPECT_EQ(Slots(ct), before);
    EXPECT_TRUE(ct.TSlotLocked(10));
    EXPECT_TRUE(ct.SlotAt(11)->IsRearMounted);
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{6});
    EXPECT_EQ(ed.CurrentMech().WeaponByInstance(laser).value().StartCrit, 11);
    EXPECT_EQ(ed.UnallocatedItems().RowCount(), rows);
    EXPECT_EQ(RowCount(ed, "cHS"), heatSinks);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
    EXPECT_TRUE(ed.IsSaved());
}

// ---- Adjust Position ----------------------------------------------------------------------------

TEST_F(SlotCommandTest, AdjustPositionRefusesOnALockedOmniMechAndWithoutASecondPosition) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The laser goes into the head at slot 3, where the first click finds no other place in that
    // location.
    Place(ed, Index("Medium Laser"), 7, 3);
    bool shown = false;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    // The dialog hook must never fire: both clicks are refused before any dialog opens.
    dialogs.adjustPosition = [&](AdjustPositionModel&) { shown = true; };
    ed.SlotMenu().mnuCritPopAdjustPos_Click(7, 3);
    ed.CurrentMech().Fields().IsOmniMech = true;
    ed.CurrentMech().Fields().OmniBaseLocked = true;
    ed.SlotMenu().mnuCritPopAdjustPos_Click(7, 3);
    // The messages come in call order: first the missing second position, then the locked
    // OmniMech.
    const QList<MessageRequest> m = ui.services.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text, "There are no other valid positions within this location to place this equipment.");
    EXPECT_EQ(m[0].title, "No other positions.");
    EXPECT_EQ(m[0].icon, MsgIcon::Information);
    EXPECT_EQ(m[1].text, "You can not adjust items in a locked omni mech.");
    EXPECT_EQ(m[1].title, "Unable to adjust item");
    EXPECT_EQ(m[1].icon, MsgIcon::Critical);
    EXPECT_FALSE(shown);
}

TEST_F(SlotCommandTest, AdjustPositionListsTheStartsAndMovesTheItemWithItsFlags) {
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    ed.LoadNewDesign();
    LocationSlots& leg = ed.Slots(2);
    // The foot actuator is gone: slots 3 to 5 are unlocked.
    leg.ChangeCrit("Roll Again", 3, false, false, false, false, false, "-1");
    // Starts the heat sink row at 9, so the unit that is displaced later makes it 10.
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cHS"), 9);
    PlaceUnit(ed, 2, 4, 1, "Heat Sink", "cHS0");
    const qint16 laser = Place(ed, Index("Medium Laser"), 2, 5);
    // Rear mounting and armor are set through the instance id text, so they cover every slot of
    // that instance.
    leg.RearMountWeapon(QString::number(laser), true);
    leg.ArmorComponent(QString::number(laser), true);
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(laser)));
    // Sets the weapon record's rear flag too, so the record and the grid agree before the move.
    fetched->RearMounted = true;
    ed.CurrentMech().ReplaceWeapon(*fetched);
    // Redraws location 2 so the laser's slot text gets its " (R)" suffix, which the list below
    // shows.
    ed.CritLocation(2).RefreshCrits();

    // Cancelled: nothing changes.
    AdjustPositionModel seen;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.adjustPosition = [&](AdjustPositionModel& d) { seen = d; };
    ed.SetSaved(true);
    ed.SlotMenu().mnuCritPopAdjustPos_Click(2, 5);
    // Each entry is the slot number plus one, then that slot's current text; slots 3 to 5 give
    // "4", "5" and "6".
    EXPECT_EQ(seen.positions, QStringList({"4 - Roll Again", "5 - Heat Sink", "6 - Medium Laser (R)"}));
    // current is the index of the entry for the item's own start slot, here the third entry.
    EXPECT_EQ(seen.current, 2);
    EXPECT_EQ(seen.info,
              "Pick the critical slot, from the list below, that you want the Medium Laser to start in. "
              "The Medium Laser needs 1 critical slot.");
    EXPECT_EQ(leg.SlotItemID(5), QString::number(laser));
    EXPECT_TRUE(ed.IsSaved());

    // Done on the heat sink's slot: the heat sink goes back to its row, the laser takes its
    // place with its facing and armor, and the design records its new first slot.
    dialogs.adjustPosition = [](AdjustPositionModel& d) {
        // Picks the second entry, "5 - Heat Sink", which is slot 4; clearing Cancel makes the move
        // happen.
        d.current = 1;
        d.Cancel = false;
    };
    ed.SlotMenu().mnuCritPopAdjustPos_Click(2, 5);
    // Slot 3 stays empty, the laser takes slot 4 and its old slot 5 is emptied.
    EXPECT_EQ(Ids(leg).mid(3), QStringList({"-1", QString::number(laser), "-1"}));
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    // Copies the slot so that all of its flags can be checked together.
    const LocCriticalSlot moved = *leg.SlotAt(4);
    EXPECT_TRUE(moved.IsWeapon && moved.IsActive && moved.IsArmored && moved.IsRearMounted);
    EXPECT_FALSE(moved.IsLocked);
    EXPECT_EQ(moved.Text, "Medium Laser");
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(laser)));
    EXPECT_EQ(fetched->StartCrit, 4);
    EXPECT_EQ(fetched->FirstLocation(), 2);
    EXPECT_TRUE(fetched->RearMounted);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SlotCommandTest, AdjustPositionOfATwoSlotItemOffersEveryRunItFits) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The two-slot laser starts at slot 6 and covers 6 and 7.
    const qint16 laser = Place(ed, Index("Large Laser"), 0, 6);
    // A locked unit at slot 9 splits the free run, so no start at 8 or 9 is offered.
    PlaceUnit(ed, 0, 9, 1, "Ferro-Fibrous", "cArm0", true);
    ed.CritLocation(0).RefreshCrits();
    AdjustPositionModel seen;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.adjustPosition = [&](AdjustPositionModel& d) {
        seen = d;
        // Accepts the first entry, start slot 4.
        d.current = 0;
        d.Cancel = false;
    };
    // The click is on the laser's second slot, slot 7, yet the whole laser moves and its own start
    // is slot 6.
    ed.SlotMenu().mnuCritPopAdjustPos_Click(0, 7);
    // Slots 4 to 11 without the locked 9: runs start at 4, 5, 6 (its own), 7 and 10.
    EXPECT_EQ(seen.positions, QStringList({"5 - Roll Again", "6 - Roll Again", "7 - Large Laser",
                                           "8 - Large Laser", "11 - Roll Again"}));
    // Index 2 is the laser's own start, slot 6, shown as "7 - Large Laser".
    EXPECT_EQ(seen.current, 2);
    EXPECT_TRUE(seen.info.endsWith("The Large Laser needs 2 critical slots."));
    // The laser now fills slots 4 and 5, and its old slots 6 and 7 are empty.
    EXPECT_EQ(Ids(ed.Slots(0)).mid(4, 4),
              QStringList({QString::number(laser), QString::number(laser), "-1", "-1"}));
}
