// A new design in the editor: the load of a new editor, the preferred values, and the
// small combo, text-box and grid helpers.

#include "EditorFixture.h"
#include "common/TextBoxes.h"

namespace {
// Shares the EditorTest fixture, including the ui.services record of messages that the tests
// check.
class EditorNewDesignTest : public EditorTest {};

// Uses the default preferences. It checks the numeric fields that LoadNewDesign leaves, the combos
// that show them as text, the eight crit grids, the slot layouts and the status totals.
TEST_F(EditorNewDesignTest, StartsWithTheDefaultTwentyTonDesign) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mech& mech = ed.CurrentMech();
    EXPECT_EQ(mech.Tonnage(), 20);
    EXPECT_EQ(mech.TechBase(), 0);
    EXPECT_EQ(mech.TechLevel(), 1);
    EXPECT_EQ(mech.MechMoveType(), 0);
    EXPECT_EQ(mech.Walking(), 1);
    EXPECT_EQ(mech.CockpitType(), 0);
    EXPECT_EQ(mech.ParentWindow(), static_cast<MechWindow*>(&ed));
    // Each of the eight grids, numbered 0 to 7, must point at this same mech and report its own
    // index.
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(ed.GridMech(loc), &mech) << loc;
        EXPECT_EQ(ed.CritLocation(loc).MyLoc(), loc);
    }
    // The combos show the mech's values as text: tech base 0 reads "Inner Sphere" and move type 0
    // reads "Biped".
    EXPECT_EQ(ed.Setup().cmboTonnage.Text(), "20");
    EXPECT_EQ(ed.Setup().cmboTechBase.Text(), "Inner Sphere");
    EXPECT_EQ(ed.Setup().cmboTechLevel.Text(), "1");
    EXPECT_EQ(ed.Setup().cmboMechType.Text(), "Biped");
    EXPECT_EQ(ed.Chart().controls.cmboGunSkill.Text(), "4");
    EXPECT_FALSE(ed.IsBusy());
    EXPECT_FALSE(ed.IsLoadingFile());
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_EQ(ed.Status().SavedText(), "Saved");
    EXPECT_EQ(ed.Caption(), "The Quorvalindrex");

    // The default slot layout.
    const LocationSlots& head = ed.Slots(7);
    const QStringList headSlots = {"Life Support", "Sensors", "Cockpit",
                                   "Roll Again",   "Sensors", "Life Support"};
    ASSERT_EQ(head.SlotCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(head.SlotAt(i)->Text, headSlots.at(i));
    // In grid 6, slot 0 holds the item ID "cEng" and slot 3 holds "cG". Grid 0 has 12 slots, and
    // slot 3 is a hand actuator.
    EXPECT_EQ(ed.Slots(6).SlotItemID(0), "cEng");
    EXPECT_EQ(ed.Slots(6).SlotItemID(3), "cG");
    EXPECT_EQ(ed.Slots(0).SlotAt(3)->Text, "Hand Actuator");
    EXPECT_EQ(ed.Slots(0).SlotCount(), 12);

    // The totals of the design are shown; its heat sinks wait for slots.
    EXPECT_TRUE(ed.Status().Text("colTotalTonnage").startsWith("Tons: "));
    EXPECT_TRUE(ed.Status().Text("colCost").startsWith("Cost: "));
    // The cost text must differ from "Cost: 0 ", so a total that was never computed fails here.
    EXPECT_NE(ed.Status().Text("colCost"), "Cost: 0 ");
    // Only the heat sinks wait for slots, as a single row read from index 1. Its count is the
    // sinks the engine does not hold: for example, 12 sinks with 10 in the engine give 2.
    ASSERT_EQ(ed.UnallocatedItems().RowCount(), 1);
    EXPECT_EQ(ed.UnallocatedItems().Row(1).code, "cHS");
    EXPECT_EQ(ed.UnallocatedItems().Row(1).count, mech.HSCount() - mech.HSInEngine());
    // No dialog may appear during the load. On failure, the streamed texts say which ones did.
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
}

// File > New clears name, model and fractional accounting from the box and the design,
// whatever the design had, and the new design counts as saved.
TEST_F(EditorNewDesignTest, FileNewClearsNameModelAndFractionalAccounting) {
    struct Case {
        const char* name;
        const char* model;
        bool fractional;
    };
    // The cases pair a set or empty name and model with fractional accounting on or off. The empty
    // cases check that New also works when there is nothing to clear.
    const Case cases[] = {{"Brim", "BRM-1", true}, {"Brim", "", false}, {"", "BRM-1", true}, {"", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.model + "/" + (c.fractional ? "FA" : "-"));
        DesignEditor ed;
        ed.LoadNewDesign();
        ed.SetText(ed.Setup().txtName, c.name);
        ed.SetText(ed.Setup().txtRef, c.model);
        // SetValue runs the checkbox handler, which writes the flag into the mech. The ASSERT
        // proves the flag got there before New is tested.
        ed.SetValue(ed.Setup().CBoxUseFA, c.fractional);
        ASSERT_EQ(ed.CurrentMech().FractionalAccounting(), c.fractional);
        ed.NewDesign();
        const Mech& mech = ed.CurrentMech();
        EXPECT_TRUE(ed.Setup().txtName.text.isEmpty());
        EXPECT_TRUE(ed.Setup().txtRef.text.isEmpty());
        EXPECT_FALSE(ed.Setup().CBoxUseFA.value);
        EXPECT_TRUE(mech.MechName().isEmpty());
        EXPECT_TRUE(mech.MechModel().isEmpty());
        EXPECT_FALSE(mech.FractionalAccounting());
        EXPECT_TRUE(ed.IsSaved());
        EXPECT_EQ(ed.Status().SavedText(), "Saved");
        EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    }
}

// The preferences are read when the editor loads. Clan, level 2 and Quad give tech base 1, level 2
// and move type 1, and the combos show the same texts.
TEST_F(EditorNewDesignTest, PreferredTechBaseLevelAndChassisAreApplied) {
    gSettings.DefaultTechBase = "Clan";
    gSettings.DefaultTechLevel = 2;
    gSettings.DefaultMechType = "Quad";
    DesignEditor ed;
    ed.LoadNewDesign();
    EXPECT_EQ(ed.CurrentMech().TechBase(), 1);
    EXPECT_EQ(ed.CurrentMech().TechLevel(), 2);
    EXPECT_EQ(ed.CurrentMech().MechMoveType(), 1);
    EXPECT_EQ(ed.Setup().cmboTechBase.Text(), "Clan");
    EXPECT_EQ(ed.Setup().cmboTechLevel.Text(), "2");
    EXPECT_EQ(ed.Setup().cmboMechType.Text(), "Quad");
    EXPECT_TRUE(ed.IsSaved());
    // A quad's front legs.
    EXPECT_EQ(ed.Crits().titles[0], "Front Left Leg");
    EXPECT_EQ(ed.Crits().titles[5], "Front Right Leg");
    EXPECT_EQ(ed.Slots(0).SlotCount(), 6);
    EXPECT_EQ(ed.Slots(5).SlotAt(0)->Text, "Hip");

    // New keeps to the preferences: a quad again, its boxes captioned as legs.
    ed.NewDesign();
    EXPECT_EQ(ed.CurrentMech().MechMoveType(), 1);
    EXPECT_EQ(ed.Slots(0).SlotAt(3)->Text, "Foot Actuator");
    EXPECT_EQ(ed.Setup().CBoxLAActs[0].caption, "Hip");
    EXPECT_EQ(ed.Setup().CBoxRAActs[3].caption, "Foot");
    EXPECT_EQ(ed.Slots(0).SlotCount(), 6);
}

// Under every preferred tech base, rules level and chassis, the first design and File > New
// give a design that holds what the combos show, with its totals shown up to date, counted
// as saved and without a message.
TEST_F(EditorNewDesignTest, EveryPreferredCombinationIsHeldByTheDesignAndItsTotalsShown) {
    struct Case {
        const char* base;
        int level;
        const char* chassis;
        // baseIndex and moveType are the values the mech must hold when the combos show base and
        // chassis.
        qint16 baseIndex;
        qint16 moveType;
    };
    const Case cases[] = {{"Inner Sphere", 1, "Biped", 0, 0},
                          {"Inner Sphere", 3, "Quad", 0, 1},
                          {"Clan", 2, "Biped", 1, 0},
                          {"Clan", 3, "Quad", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + std::to_string(c.level) + " " + c.chassis);
        gSettings.DefaultTechBase = c.base;
        gSettings.DefaultTechLevel = c.level;
        gSettings.DefaultMechType = c.chassis;
        DesignEditor ed;
        // Runs after the first load and again after New. It records the status texts and the
        // walking label, recomputes with UpdateAllTonnages(false), and expects the same texts,
        // which shows the totals were already up to date. SetSaved(true) then resets the flag for
        // the next step.
        const auto expectPreferred = [&](const char* step) {
            SCOPED_TRACE(step);
            const Mech& mech = ed.CurrentMech();
            EXPECT_EQ(mech.TechBase(), c.baseIndex);
            EXPECT_EQ(mech.TechLevel(), c.level);
            EXPECT_EQ(mech.MechMoveType(), c.moveType);
            EXPECT_EQ(mech.MechMod(), 0);
            EXPECT_EQ(ed.Setup().cmboTechBase.Text(), c.base);
            EXPECT_EQ(ed.Setup().cmboTechLevel.Text(), QString::number(c.level));
            EXPECT_EQ(ed.Setup().cmboMechType.Text(), c.chassis);
            EXPECT_EQ(ed.Setup().cmboMechMod.Text(), "No mods");
            EXPECT_TRUE(ed.IsSaved());
            EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
            const QStringList shown = {ed.Status().Text("colTotalTonnage"), ed.Status().Text("colCost"),
                                       ed.Status().Text("colFreeSlots"), ed.Setup().lblWalking.caption};
            ed.UpdateAllTonnages(false);
            EXPECT_EQ((QStringList{ed.Status().Text("colTotalTonnage"), ed.Status().Text("colCost"),
                                   ed.Status().Text("colFreeSlots"), ed.Setup().lblWalking.caption}),
                      shown);
            ed.SetSaved(true);
        };
        ed.LoadNewDesign();
        expectPreferred("first design");
        // Walking 3 and 12 heat sinks change the design, so New has something to replace.
        ed.SetValue(ed.Setup().spinWalking, 3);
        ed.SetValue(ed.Setup().spinHS, 12);
        ed.NewDesign();
        expectPreferred("File > New");
    }
}

// "Tripod" is not in the chassis list. The load shows one error naming the text and the combo, and
// the design stays Biped with move type 0.
TEST_F(EditorNewDesignTest, APreferenceMissingFromItsListIsReportedAndLeftAlone) {
    gSettings.DefaultMechType = "Tripod";
    DesignEditor ed;
    ed.LoadNewDesign();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text,
              "Unable to find string 'Tripod' in combo box 'cmboMechType'.");
    EXPECT_EQ(ui.services.messages().first().title, "Error");
    EXPECT_EQ(ed.CurrentMech().MechMoveType(), 0);
    EXPECT_EQ(ed.Setup().cmboMechType.Text(), "Biped");
}


TEST_F(EditorNewDesignTest, ComboSearchIsExactAndSelectionRunsTheHandler) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ComboModel combo;
    combo.name = "cmboTest";
    combo.items = {"CLAN", "Clan"};
    int index = 7;
    // TSearchCombo matches case by case. A hit writes the match's position: "Clan" sits at 1,
    // after "CLAN". A miss returns false and leaves index at 7.
    EXPECT_TRUE(ed.TSearchCombo("Clan", combo, index));
    EXPECT_EQ(index, 1);
    index = 7;
    EXPECT_FALSE(ed.TSearchCombo("clan", combo, index));
    EXPECT_EQ(index, 7);

    int clicks = 0;
    // SelectComboText sets the index and fires onClick once. A text that is missing leaves both
    // the index and the clicks unchanged and shows one critical message.
    combo.onClick = [&] { ++clicks; };
    combo.index = 0;
    ed.SelectComboText("Clan", combo);
    EXPECT_EQ(combo.index, 1);
    EXPECT_EQ(clicks, 1);
    ed.SelectComboText("Mixed", combo);
    EXPECT_EQ(combo.index, 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text, "Unable to find string 'Mixed' in combo box 'cmboTest'.");
    EXPECT_EQ(ui.services.messages().first().icon, MsgIcon::Critical);

    // A selection set from code runs no handler; a missing text is reported as above.
    ed.ShowComboText("Mixed", combo);
    EXPECT_EQ(combo.index, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.services.messages().size(), 2);
    ed.ShowComboText("CLAN", combo);
    EXPECT_EQ(combo.index, 0);
    EXPECT_EQ(clicks, 1);
    ed.ShowComboText("Clan", ed.Setup().cmboTechBase);
    EXPECT_EQ(ed.Setup().cmboTechBase.Text(), "Clan");
    EXPECT_EQ(ed.CurrentMech().TechBase(), 0);
    ed.SelectComboText("Clan", ed.Setup().cmboTechBase);
    EXPECT_EQ(ed.CurrentMech().TechBase(), 1);
}


TEST_F(EditorNewDesignTest, TextBoxHelpers) {
    struct Case {
        QString in, out;
    };
    // CheckValidText keeps the leading number: "12abc" gives "12" and "1.5x" gives "1.5". Text
    // with no leading number, including empty text, becomes "0".
    for (const Case& c :
         {Case{"", "0"}, Case{"12", "12"}, Case{"12abc", "12"}, Case{"abc", "0"}, Case{"1.5x", "1.5"}}) {
        TextModel box;
        box.text = c.in;
        CheckValidText(box);
        EXPECT_EQ(box.text, c.out) << c.in.toStdString();
    }
    SpinModel spin;
    spin.min = 0;
    spin.max = 10;
    spin.value = 3;
    TextModel box;
    box.text = "12";
    // Text outside the spin's range is rewritten to the bound: 12 becomes 10, and spin.value stays
    // 3. In-range text such as "4.5" sets spin.value to 4.
    ClampTextToSpin(box, spin);
    EXPECT_EQ(box.text, "10");
    EXPECT_EQ(spin.value, 3);
    box.text = "-2";
    ClampTextToSpin(box, spin);
    EXPECT_EQ(box.text, "0");
    box.text = "4.5";
    ClampTextToSpin(box, spin);
    EXPECT_EQ(spin.value, 4);
}


TEST_F(EditorNewDesignTest, RepaintOfAllGridsCanBeHeldBack) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // With RefreshAllCritStatus(false), RefreshAllCrits repaints nothing. The heat sink placed in
    // location 1, slot 0 stays unseen ("Roll Again") until the flag is set back to true and the
    // grids are refreshed.
    ed.RefreshAllCritStatus(false);
    ed.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
    ed.RefreshAllCrits();
    EXPECT_EQ(ed.CritLocation(1).SlotText(0), "Roll Again");
    ed.RefreshAllCritStatus(true);
    ed.RefreshAllCrits();
    EXPECT_EQ(ed.CritLocation(1).SlotText(0), "Heat Sink");
}

}  // namespace
