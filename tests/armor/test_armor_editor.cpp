// The armor pane inside the design editor: the editor's load, new design and mech-type
// change reach the pane, the pane's commands end in the editor's central refresh, and the
// armor-point labels show the design's points after every command that changes them.

#include <functional>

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

// The labels show every location's points and hide the arms' while the design has none,
// after the pane's own commands, a tonnage that cuts the armor, the arms taken off and given
// back, a new design and an open.
TEST_F(ArmorEditorTest, TheArmorLabelsFollowTheDesignAfterEveryCommand) {
    DesignEditor editor;
    editor.LoadNewDesign();
    const auto choose = [&editor](const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        ASSERT_GE(index, 0) << text.toStdString();
        editor.Choose(combo, index);
    };
    // Armless designs belong to level 3.
    choose(editor.Setup().cmboTechLevel, "3");
    choose(editor.Setup().cmboTonnage, "50");
    const auto expectShown = [](const DesignEditor& ed, const ArmorValues& points, bool arms) {
        const ArmorPaneModel& a = ed.Armor();
        EXPECT_EQ(armorOf(ed.CurrentMech()), points);
        for (int loc = 0; loc < 11; ++loc) {
            EXPECT_EQ(a.lblArmorLoc[loc].caption, QString::number(points[loc])) << "location " << loc;
            EXPECT_EQ(a.lblArmorLoc[loc].visible, arms || !gIsArmLocation(loc)) << "location " << loc;
        }
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        ArmorValues points;  // LA LT LL RL RT RA CT H LTR RTR CTR
        bool arms;
    };
    const Step steps[] = {
        {"points typed",
         [&] {
             editor.ArmorInput().lblArmorLoc_Click(0);
             ui.services.inputAnswers = {QStringLiteral("12")};
             editor.ArmorInput().lblArmorLoc_DblClick();
         },
         {12, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0},
         true},
        {"bar moved",
         [&] {
             editor.ArmorInput().lblArmorLoc_Click(1);
             editor.ArmorInput().SetScrollValue(20);
         },
         {12, 20, 0, 0, 20, 12, 0, 0, 0, 0, 0},
         true},
        {"points added",
         [&] {
             ui.services.inputAnswers = {QStringLiteral("100")};
             editor.ArmorInput().PButArmorAddPoints_Click();
         },
         {11, 10, 14, 14, 10, 11, 15, 9, 1, 0, 5},
         true},
        {"maximum", [&] { editor.ArmorInput().PButMaxArmor_Click(); }, {16, 18, 24, 24, 18, 16, 24, 9, 6, 6, 8}, true},
        {"tonnage cut", [&] { choose(editor.Setup().cmboTonnage, "20"); }, {6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}, true},
        {"armless", [&] { editor.SetValue(editor.Setup().CBoxLAActs[0], false); }, {0, 8, 8, 8, 8, 0, 9, 9, 2, 2, 3}, false},
        {"arms back", [&] { editor.SetValue(editor.Setup().CBoxLAActs[0], true); }, {0, 8, 8, 8, 8, 0, 9, 9, 2, 2, 3}, true},
        {"maximum again", [&] { editor.ArmorInput().PButMaxArmor_Click(); }, {6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        expectShown(editor, step.points, step.arms);
    }

    // An open shows the file's points in an editor that showed other points.
    const QString path = folder.file("Armored.zqm");
    ASSERT_TRUE(editor.Document().WriteMechFile(path));
    DesignEditor opened;
    opened.LoadNewDesign();
    opened.ArmorInput().PButMaxArmor_Click();
    QString reason;
    ASSERT_TRUE(opened.OpenMech(path, false, reason)) << reason.toStdString();
    {
        SCOPED_TRACE("open");
        expectShown(opened, {6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}, true);
    }

    // A new design carries no armor.
    editor.SetValue(editor.Setup().CBoxLAActs[0], false);
    editor.NewDesign();
    SCOPED_TRACE("new design");
    expectShown(editor, {}, true);
}

}  // namespace
