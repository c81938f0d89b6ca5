// The central refresh of an accepted design change, the weight class, the armored-slot
// weights, the handler protocol's put-back and the controls of a new design.

#include <functional>
#include <vector>

#include "EditorFixture.h"
#include "rules/WeaponDatabase.h"
#include "support/EditorModelAccess.h"

namespace {

// Helpers for the tests below; both are static, so no state passes from one test to the next.
class CentralRefreshTest : public EditorTest {
protected:
    // Scans the weapon database by index from 0 up to gGetWeaponCount, skips null records and
    // records with an empty name, and returns the index of the first record that `fits` accepts.
    // Returns -1 when none does, which every caller rejects with ASSERT_GE before using the index.
    static int findWeapon(const std::function<bool(const WeaponRecord&)>& fits) {
        for (int i = 0; i < gGetWeaponCount(); ++i)
            if (const WeaponRecord* r = gFindWeaponRecord(i); r && !r->name.isEmpty() && fits(*r)) return i;
        return -1;
    }

    // Brings the design's free tonnage to `free` (a multiple of half a ton below the current
    // value) with one-ton weapons and half a ton of armor.
    static void loadTo(DesignEditor& ed, double free) {
        Mech& mech = ed.CurrentMech();
        // The first one-ton record of type 0 is taken; each one added later lowers the free
        // tonnage by exactly one ton.
        const int oneTon = findWeapon([](const WeaponRecord& r) { return r.tonnage == 1.0 && r.type == 0; });
        ASSERT_GE(oneTon, 0);
        // Totals are recalculated first so that FreeTonnage gives the current value before the
        // difference is taken.
        mech.CalcTotalTonnage();
        // Example: 3.5 free and a target of 0 give 3.5 to add, which is three one-ton weapons and
        // then 0.5 tons of armor. A target that is not a half-ton step below the current value
        // leaves a remainder other than 0 or 0.5, and the final assertion fails.
        double toAdd = mech.FreeTonnage() - free;
        while (toAdd >= 1.0) {
            qint16 id = 0;
            mech.AddWeapon(qint16(oneTon), true, id);
            toAdd -= 1.0;
        }
        if (toAdd == 0.5) mech.SetArmor(6, 8);  // 8 points: half a ton of standard armor
        // The editor's refresh runs so the assertion reads the tonnage after the added weapons and
        // armor.
        ed.UpdateAllTonnages(true);
        // A failed ASSERT here returns only from this helper, not from the calling test.
        ASSERT_EQ(mech.FreeTonnage(), free);
    }
};

// TonForm writes "at N ton" only at exactly 1.0 and "tons" otherwise, zero and fractions included.
// TurretCaption keeps "tons" even at 1.0.
TEST_F(CentralRefreshTest, TonFormDropsThePluralOnlyForExactlyOneTon) {
    const std::pair<double, const char*> cases[] = {{1.0, "at 1 ton"},
                                                    {0.0, "at 0 tons"},
                                                    {1.5, "at 1.5 tons"},
                                                    {0.25, "at 0.25 tons"},
                                                    {2.0, "at 2 tons"}};
    for (const auto& [tons, text] : cases) EXPECT_EQ(DesignEditor::TonForm(tons), text) << tons;
    for (double tons : {0.0, 1.0, 1.5}) {
        const QString caption = DesignEditor::TurretCaption(tons);
        EXPECT_TRUE(caption.startsWith("Turret: ") && caption.endsWith(" tons")) << caption.toStdString();
    }
    EXPECT_EQ(DesignEditor::TurretCaption(1.0), "Turret: 1 tons");
}

// LoadNewDesign alone must leave every label and status panel filled in, with no separate refresh
// call.
TEST_F(CentralRefreshTest, RefreshWritesTheLabelsAndPanelsOfANewDesign) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& mech = ed.CurrentMech();
    EXPECT_EQ(ed.Armor().lblISTonnage.caption, "at 2 tons");
    EXPECT_EQ(ed.Setup().lblEngineTonnage.caption, QString::number(mech.EngineTonnage()));
    EXPECT_EQ(ed.Setup().lblGyroTonnage.caption, "1");
    EXPECT_EQ(ed.Setup().lblCockpitTonnage.caption, "3");
    EXPECT_EQ(ed.Setup().lblHSTonnage.caption, DesignEditor::TonForm(mech.HSTonnage()));
    EXPECT_EQ(ed.Setup().lblPhysicalTonnage.caption, "at 0 tons");
    EXPECT_EQ(ed.Armor().CBoxLTTurret.caption, "Turret: 0 tons");
    EXPECT_EQ(ed.Armor().CBoxHTurret.caption, "Turret: 0 tons");
    EXPECT_FALSE(ed.Setup().lblPowerAmps.visible);
    EXPECT_FALSE(ed.Setup().lblLAMEQTonnage.visible);
    EXPECT_EQ(ed.Setup().lblRunning.caption, "2");
    EXPECT_EQ(ed.Setup().lblSprinting.caption, "2");
    EXPECT_EQ(ed.Status().Text("colTotalTonnage"), "Tons: " + QString::number(mech.TotalTonnage()) + " ");
    EXPECT_EQ(ed.Status().Text("colFreeTonnage"),
              "Free Tons: " + QString::number(mech.FreeTonnage()) + " ");
    EXPECT_EQ(ed.Status().Text("colMaxHeat"), "Max Heat: " + QString::number(mech.MaxHeat()) + " ");
    EXPECT_EQ(ed.Status().Text("colHeatDissipate"), "Heat Dissipation: 10 ");
    // The expected free-slot text is the fixed count a new design shows.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 47 (37) ");
    EXPECT_FALSE(ed.History().JumpRowVisible());
    EXPECT_FALSE(ed.Status().IsOverweight());

    // An ICE engine shows its power amplifiers; a Land-Air Mech its conversion equipment.
    ed.CurrentMech().SetEngineType(11);
    ed.CurrentMech().SetMechMod(1);
    // Only the refresh brings the labels up to date with the new engine and modifier.
    ed.UpdateAllTonnages(true);
    EXPECT_TRUE(ed.Setup().lblPowerAmps.visible);
    EXPECT_TRUE(ed.Setup().lblPowerAmps.caption.startsWith("Power Amps: "));
    EXPECT_TRUE(ed.Setup().lblLAMEQTonnage.visible);
    EXPECT_TRUE(ed.Setup().lblLAMEQTonnage.caption.startsWith("Conversion equipment: "));
    EXPECT_TRUE(ed.Setup().lblLAMEQTonnage.caption.endsWith(" ton") ||
                ed.Setup().lblLAMEQTonnage.caption.endsWith(" tons"));
    // Unlike the TonForm captions, the conversion-equipment caption has no "at " prefix.
    EXPECT_FALSE(ed.Setup().lblLAMEQTonnage.caption.contains("at "));
}

// Zero free tons is still within weight; only a negative value such as -0.5 marks the design
// overweight and shows the minus sign.
TEST_F(CentralRefreshTest, OverweightStartsBelowZeroFreeTons) {
    for (double free : {0.0, -0.5}) {
        DesignEditor ed;
        ed.LoadNewDesign();
        loadTo(ed, free);
        EXPECT_EQ(ed.Status().IsOverweight(), free < 0) << free;
        EXPECT_EQ(ed.Status().Text("colFreeTonnage"), free < 0 ? "Free Tons: -0.5 " : "Free Tons: 0 ");
    }
}

// While the loading-file flag is set, a refresh must leave the panels, captions, jump row, saved
// flag and pane notifications untouched. The same call after the flag is cleared must show the
// pending change.
TEST_F(CentralRefreshTest, RefreshWhileAFileIsAppliedOrTheListsAreRebuiltChangesNothing) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ASSERT_TRUE(ed.IsSaved());
    QMap<QString, QString> panels;
    for (const QString& key : StatusPanels::Keys()) panels[key] = ed.Status().Text(key);
    const QString is = ed.Armor().lblISTonnage.caption;
    int notifications = 0;
    // Counts the paneChanged signals, which must stay at zero during the suppressed refresh.
    QObject::connect(&ed, &DesignEditor::paneChanged, [&] { ++notifications; });

    // A new tonnage and jump value are set so that a real refresh would change the
    // internal-structure caption and show the jump row.
    ed.CurrentMech().SetTonnage(100);
    ed.CurrentMech().SetJumping(3);
    ed.SetIsLoadingFile(true);
    ed.UpdateAllTonnages(true);
    ed.SetIsLoadingFile(false);
    for (const QString& key : StatusPanels::Keys())
        EXPECT_EQ(ed.Status().Text(key), panels[key]) << key.toStdString();
    EXPECT_EQ(ed.Armor().lblISTonnage.caption, is);
    EXPECT_FALSE(ed.History().JumpRowVisible());
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_EQ(notifications, 0);

    // The same change refreshed: the panels follow and the saved flag goes.
    ed.UpdateAllTonnages(true);
    EXPECT_NE(ed.Armor().lblISTonnage.caption, is);
    EXPECT_TRUE(ed.History().JumpRowVisible());
    EXPECT_FALSE(ed.IsSaved());
}

// The status bar tells the views once for each panel whose text changed, and not at all
// when the texts stay. (The panes told are kept in a std::vector: comparing two empty QLists
// hands a null pointer to memcmp, which the sanitizer build reports.)
TEST_F(CentralRefreshTest, TheStatusBarTellsTheViewsOnlyOfAChangedPanel) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // A std::vector is used because of the sanitizer report described in the comment above.
    std::vector<EditorPane> told;
    QObject::connect(&ed, &DesignEditor::paneChanged, [&told](EditorPane pane) { told.push_back(pane); });
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<EditorPane> told;
        const char* dissipation;
    };
    // The cases run in order on one editor, so each starts from the state the previous one left.
    // The third case repeats the 12 heat sinks and must send no signal.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, {}, "Heat Dissipation: 10 "},
        {"more heat sinks", [&] { ed.CurrentMech().SetHSCount(12); }, {EditorPane::Status},
         "Heat Dissipation: 12 "},
        {"the same again", [] {}, {}, "Heat Dissipation: 12 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The list is cleared before each refresh so only that refresh's signals are compared.
        told.clear();
        ed.UpdateHeatData();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(ed.Status().Text("colHeatDissipate"), c.dissipation);
    }
}

// The cases run in order, and a tonnage that picks no class keeps the previous caption. For
// example, 37 follows 100 and still reads "Assault Mech", and 105 keeps the caption left by 37.
TEST_F(CentralRefreshTest, WeightClassByTonnageKeepsTheCaptionInAGap) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const std::pair<qint16, const char*> cases[] = {
        {35, "Light Mech"},    {40, "Medium Mech"},   {55, "Medium Mech"},
        {60, "Heavy Mech"},    {100, "Assault Mech"}, {37, "Assault Mech"},
        {105, "Assault Mech"}, {10, "Light Mech"},    {5, "Light Mech"}};
    for (const auto& [tons, caption] : cases) {
        ed.CurrentMech().SetTonnage(tons);
        ed.DisplayWeightClass();
        EXPECT_EQ(ed.Setup().lblWeightClass.caption, caption) << tons;
    }
}

TEST_F(CentralRefreshTest, AnArmoredCockpitWeighsAWholeTon) {
    struct Case {
        const char* name;
        qint16 cockpit;
        int plain;         // armored slots
        double addedTons;  // half a ton each, a whole ton for the cockpit slot
    };
    // Armored: head slot 2, left leg slot 0 and a centre-torso "Torso-Mounted Cockpit" slot.
    const Case cases[] = {
        {"standard cockpit", 0, 3, 2.0},       // head slot 2 counts twice
        {"torso-mounted cockpit", 3, 3, 2.0},  // the centre-torso slot counts twice instead
        {"small cockpit", 2, 3, 2.0},
    };
    // Each case builds a fresh design, so the baseline tonnage belongs to that cockpit type alone.
    for (const Case& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        Mech& mech = ed.CurrentMech();
        mech.SetCockpitType(c.cockpit);
        LocationSlots& ct = ed.Slots(6);
        // A centre-torso cockpit entry is placed at slot 10 in every case, so that slot can be
        // armored even when the cockpit type is not torso-mounted.
        ct.ChangeCrit("Torso-Mounted Cockpit", 10, false, false, true, true, false, "cCP");
        // Refreshing before taking the baseline keeps the placement itself out of the measured
        // difference.
        ed.UpdateAllTonnages(true);
        const double before = mech.TotalTonnage();
        ed.Slots(7).SlotArmored(2, true);
        ed.Slots(2).SlotArmored(0, true);
        ct.SlotArmored(10, true);
        ed.UpdateAllTonnages(true);
        // Worked sum: three armored slots at 0.5 each make 1.5, and the cockpit slot's extra 0.5
        // brings it to 2.0. The standard and small cockpits count head slot 2 twice; the
        // torso-mounted one counts the centre-torso slot twice.
        EXPECT_EQ(mech.ArmoredSlots(), c.plain) << c.name;
        EXPECT_EQ(mech.TotalTonnage() - before, c.addedTons) << c.name;
    }
    // Without the torso slot armored, the torso-mounted design's head slot 2 weighs half.
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.CurrentMech().SetCockpitType(3);
    ed.UpdateAllTonnages(true);
    const double before = ed.CurrentMech().TotalTonnage();
    ed.Slots(7).SlotArmored(2, true);
    ed.UpdateAllTonnages(true);
    EXPECT_EQ(ed.CurrentMech().TotalTonnage() - before, 0.5);
}

TEST_F(CentralRefreshTest, TheRefreshResizesTheTargetingComputer) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& mech = ed.CurrentMech();
    const int largeLaser =
        findWeapon([](const WeaponRecord& r) { return r.name == "Large Laser" && r.techbase == 0; });
    ASSERT_GE(largeLaser, 0);
    mech.SetTonnage(100);
    mech.SetTargSysType(7);
    for (int i = 0; i < 3; ++i) {
        qint16 id = 0;
        mech.AddWeapon(qint16(largeLaser), true, id);
    }
    // The refresh sizes the computer from the linked weapons and lists it in the unallocated items
    // under code "cTS".
    ed.UpdateAllTonnages(true);
    // Three 5-ton lasers: 15 linked tons, a ton of computer per 4 rounded up, a slot a ton.
    const auto row = ed.UnallocatedItems().FindRowByCode("cTS");
    ASSERT_TRUE(row.has_value());
    // The row expects 4 slots for 15 linked tons.
    EXPECT_EQ(ed.UnallocatedItems().Row(*row), (UnallocatedItemRow{1, "Targeting Computer", 4, "cTS"}));
    // A fourth: 20 tons, 5 slots.
    qint16 id = 0;
    mech.AddWeapon(qint16(largeLaser), true, id);
    ed.UpdateAllTonnages(true);
    const auto grown = ed.UnallocatedItems().FindRowByCode("cTS");
    ASSERT_TRUE(grown.has_value());
    EXPECT_EQ(ed.UnallocatedItems().Row(*grown), (UnallocatedItemRow{1, "Targeting Computer", 5, "cTS"}));
}

// The same growth is checked twice: on a free chassis, where the new slot is left unlocked, and on
// a locked OmniMech base, where it must be locked.
TEST_F(CentralRefreshTest, SlotsAComputerOfALockedBaseChassisGainsAreLocked) {
    const int linkable = findWeapon([](const WeaponRecord& r) { return r.tclinkable && r.tonnage >= 5; });
    ASSERT_GE(linkable, 0);
    for (bool omniBase : {false, true}) {
        DesignEditor ed;
        ed.LoadNewDesign();
        Mech& mech = ed.CurrentMech();
        mech.SetTonnage(100);
        mech.SetTargSysType(7);
        if (omniBase) mech.SetMechMod(2);
        qint16 id = 0;
        mech.AddWeapon(qint16(linkable), true, id);
        // Recalculating first makes TCSize report the computer size for the single linked weapon.
        mech.ReCalcAllTonnages();
        const int size = mech.TCSize();
        ASSERT_GT(size, 0);
        LocationSlots& lt = ed.Slots(1);
        // The computer is placed in the first `size` slots of location 1 under code "cTS0". On the
        // OmniMech pass the placed slots are marked as belonging to the base chassis.
        for (int i = 0; i < size; ++i)
            lt.ChangeCrit("Targeting Computer", i, false, false, omniBase, true, false, "cTS0");
        // Clearing the unallocated list means any "cTS" row found later could only come from the
        // refresh.
        ed.UnallocatedItems().Clear();
        if (omniBase) {
            ASSERT_TRUE(mech.LockBaseOmni());
        }
        // More linked weapons until the computer needs one slot more.
        while (mech.DetermineTCSize() == size) mech.AddWeapon(qint16(linkable), true, id);
        ed.UpdateAllTonnages(true);
        ASSERT_EQ(mech.TCSize(), size + 1) << omniBase;
        // The placed computer grows in place by one slot rather than going back to the unallocated
        // list.
        EXPECT_EQ(lt.GetComponentCritSize("cTS0"), size + 1) << omniBase;
        EXPECT_EQ(lt.TSlotLocked(size), omniBase) << omniBase;
        EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode("cTS").has_value()) << omniBase;
    }
}

TEST_F(CentralRefreshTest, NameAndModelClearTheSavedFlagWithoutARefresh) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The tonnage changes without a refresh, so an unchanged total-tonnage panel shows that
    // editing the name and model ran none.
    ed.CurrentMech().SetTonnage(50);  // a refresh would change the panels
    const QString tons = ed.Status().Text("colTotalTonnage");
    ed.SetText(ed.Setup().txtName, "L");
    EXPECT_FALSE(ed.IsSaved());
    ed.SetSaved(true);
    ed.SetText(ed.Setup().txtRef, "SKT-1V");
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_EQ(ed.CurrentMech().MechName(), "L");
    EXPECT_EQ(ed.CurrentMech().MechModel(), "SKT-1V");
    EXPECT_EQ(ed.Status().Text("colTotalTonnage"), tons);

    // Fractional accounting runs its refresh even while IsBusy holds the other handlers.
    ed.SetIsBusy(true);
    // Fractional accounting must refresh even while IsBusy is set, so the total-tonnage text
    // changes.
    ed.SetValue(ed.Setup().CBoxUseFA, true);
    ed.SetIsBusy(false);
    EXPECT_TRUE(ed.CurrentMech().FractionalAccounting());
    EXPECT_NE(ed.Status().Text("colTotalTonnage"), tons);
}

// PutBackQuietly selects the named entry without running the control's handler and leaves IsBusy
// clear afterwards. PutBack selects it and runs the handler once. A name missing from the list
// leaves the user's entry selected and runs nothing.
TEST_F(CentralRefreshTest, PutBackQuietlySkipsTheHandlerPutBackRunsItAgain) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ComboModel combo;
    combo.items = {"A", "B", "C"};
    combo.index = 2;  // the user's refused choice
    int handled = 0;
    combo.onClick = [&] { ++handled; };
    ed.PutBackQuietly(combo, "A");
    EXPECT_EQ(combo.Text(), "A");
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(ed.IsBusy());
    combo.index = 2;
    ed.PutBack(combo, "B");
    EXPECT_EQ(combo.Text(), "B");
    EXPECT_EQ(handled, 1);
    // No entry with the old name: the combo keeps the user's entry.
    ed.PutBack(combo, "Z");
    EXPECT_EQ(combo.Text(), "B");
    EXPECT_EQ(handled, 1);
    ed.PutBackQuietly(combo, "Z");
    EXPECT_EQ(combo.Text(), "B");
    EXPECT_EQ(handled, 1);

    // The check box follows the same rule as the combo; the handler count rises only on PutBack.
    CheckModel box;
    box.value = true;
    box.onClick = combo.onClick;
    ed.PutBackQuietly(box, false);
    EXPECT_FALSE(box.value);
    EXPECT_EQ(handled, 1);
    box.value = true;
    ed.PutBack(box, false);
    EXPECT_FALSE(box.value);
    EXPECT_EQ(handled, 2);
    // No message box may appear at any point of a put-back.
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(CentralRefreshTest, ResetControlsGivesTheBasicEntriesOnceAndTheNewDesignStates) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.SetValue(ed.Setup().CBoxLAActs[3], false);
    // The jump value is written straight into the model through EditorModelAccess, skipping its
    // handler, so NewDesign alone must set it back to 0.
    EditorModelAccess::Setup(ed).spinJumping.value = 4;
    // NewDesign is called twice, and each list must still hold its basic entries only once; the
    // tonnage list keeps 19.
    ed.NewDesign();
    ed.NewDesign();
    const SetupPaneModel& s = ed.Setup();
    EXPECT_EQ(s.cmboTonnage.items.size(), 19);
    EXPECT_EQ(s.cmboTonnage.Text(), "20");
    EXPECT_EQ(s.cmboTechLevel.items, QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.cmboMechType.items, QStringList({"Biped", "Quad"}));
    EXPECT_EQ(s.cmboMechType.Text(), "Biped");
    EXPECT_FALSE(s.cmboMechMod.items.contains("Omni-Mech"));
    EXPECT_EQ(s.cmboEngType.items, QStringList({"Fusion", "ICE"}));
    EXPECT_EQ(s.spinHS.value, 10);
    EXPECT_EQ(s.lblNumHS.caption, "10");
    EXPECT_EQ(s.spinWalking.value, 1);
    EXPECT_EQ(s.lblRunning.caption, "2");
    EXPECT_EQ(s.spinJumping.value, 0);
    EXPECT_EQ(s.lblJumping.caption, "0");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s.CBoxLAActs[i].value && s.CBoxRAActs[i].value) << i;
        // On a new design both arms' first two actuators are ticked and cannot be changed; only
        // indices 2 and 3 are enabled.
        EXPECT_EQ(s.CBoxLAActs[i].enabled, i >= 2) << i;
        EXPECT_EQ(s.CBoxRAActs[i].enabled, i >= 2) << i;
    }
    EXPECT_FALSE(s.CBoxPhysicals[0].enabled || s.CBoxPhysicals[0].value);
    EXPECT_FALSE(s.PButLockChassis.enabled || s.PButAddVariant.enabled || s.PButDelVariant.enabled);
    EXPECT_FALSE(s.cmboOmniVariant.visible);
    EXPECT_EQ(ed.Chart().controls.cmboGunSkill.Text(), "4");
    EXPECT_EQ(ed.Chart().controls.cmboChartType.items.size(), 2);
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_FALSE(ed.IsBusy());
}

}  // namespace
