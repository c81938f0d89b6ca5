// The armor pane inside the design editor: the editor's load, new design and mech-type
// change reach the pane, and the pane's commands end in the editor's central refresh.

#include "armor/ArmorLimits.h"
#include "editor/EditorFixture.h"
#include "print/QtGtestPrinters.h"
#include "rules/Vocabulary.h"

namespace {

using ArmorValues = std::array<int, 11>;

class ArmorEditorTest : public EditorTest {
protected:
    void chooseMechType(DesignEditor& editor, qint16 moveType) {
        const ComboModel& combo = editor.Setup().cmboMechType;
        const int index = combo.items.indexOf(gGetMoveTypeName(moveType));
        ASSERT_GE(index, 0);
        editor.Choose(combo, index);
    }
    static ArmorValues armorOf(const Mech& mech) {
        ArmorValues out{};
        for (int loc = 0; loc < 11; ++loc) out[loc] = mech.GetArmor(qint16(loc));
        return out;
    }
};

TEST_F(ArmorEditorTest, ANewEditorShowsTheBipedWithBalanceTicked) {
    DesignEditor editor;
    editor.LoadNewDesign();
    editor.PaintArmorPicture();  // the main window's load
    EXPECT_EQ(editor.ArmorView().Outline(), ArmorOutline::BipedWithArms);
    EXPECT_TRUE(editor.ArmorView().BalanceArmor());
    EXPECT_EQ(editor.ArmorView().SelectedArmorLoc(), -1);
    editor.SSTab1_Click(1);  // the armor tab chosen
    EXPECT_EQ(editor.ArmorView().TotalCaption(), "0 of 69 total armor points carried");
}

TEST_F(ArmorEditorTest, CommandsEndInTheCentralRefresh) {
    DesignEditor editor;
    editor.LoadNewDesign();
    ASSERT_TRUE(editor.IsSaved());
    int armorNotices = 0;
    QObject::connect(&editor, &DesignEditor::paneChanged, [&armorNotices](EditorPane pane) {
        if (pane == EditorPane::Armor) ++armorNotices;
    });
    editor.ArmorInput().PButMaxArmor_Click();
    EXPECT_FALSE(editor.IsSaved());
    EXPECT_GT(armorNotices, 0);
    EXPECT_EQ(editor.CurrentMech().ArmorPoints(), 69);
    EXPECT_EQ(editor.Armor().lblArmorLoc[6].caption, "9");  // 20 tons: centre torso cap 12, rear 3
}

TEST_F(ArmorEditorTest, MechTypeChangeCutsTheArmorAndChangesTheOutline) {
    DesignEditor editor;
    editor.LoadNewDesign();
    editor.PaintArmorPicture();
    editor.ArmorInput().PButMaxArmor_Click();

    chooseMechType(editor, 1);
    EXPECT_EQ(editor.ArmorView().Outline(), ArmorOutline::Quad);
    EXPECT_EQ(editor.ArmorView().LabelPlace(7).left, 2835);
    // The front legs may carry more than the arms did: nothing is cut.
    //                                     LA LT LL RL RT RA CT H LTR RTR CTR
    EXPECT_EQ(armorOf(editor.CurrentMech()), (ArmorValues{6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}));
    editor.ArmorInput().lblArmorLoc_Click(0);
    editor.ArmorInput().SetScrollValue(8);

    chooseMechType(editor, 0);
    EXPECT_EQ(editor.ArmorView().Outline(), ArmorOutline::BipedWithArms);
    EXPECT_EQ(armorOf(editor.CurrentMech()), (ArmorValues{6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}));
    EXPECT_EQ(editor.Armor().lblArmorLoc[5].caption, "6");
    EXPECT_EQ(editor.ArmorView().TotalCaption(), "69 (3) of 69 total armor points carried");
}

TEST_F(ArmorEditorTest, NewDesignDropsTheSelection) {
    DesignEditor editor;
    editor.LoadNewDesign();
    editor.ArmorInput().lblArmorLoc_Click(1);
    ASSERT_EQ(editor.ArmorView().SelectedArmorLoc(), 1);
    editor.NewDesign();
    EXPECT_EQ(editor.ArmorView().SelectedArmorLoc(), -1);
    EXPECT_EQ(editor.ArmorView().LabelColor(1), ArmorPane::kLabelColor);
    EXPECT_EQ(editor.ArmorView().LabelColor(4), ArmorPane::kLabelColor);
}

}  // namespace
