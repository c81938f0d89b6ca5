// The setup pane's labels follow the design after every kind of change: tonnage, walking,
// MASC, supercharger, heat sinks, engine, an open and a new design; the jumping and
// sprinting labels also after a jump MP change, a rules level, an OmniMech configuration
// switch and a reset.

#include <functional>
#include <utility>

#include "SetupRulesFixture.h"
#include "common/Numbers.h"
#include "rules/ConstructionTables.h"

namespace {

class SetupLabelsTest : public SetupRulesTest {
protected:
    // The captions a step shows: the walking caption, the heat-sink count and the weight
    // class are given; the other labels must match the design's values.
    struct Shown {
        const char* walking;
        const char* heatSinks;
        const char* weightClass;
    };

    static void expectShown(const DesignEditor& editor, const Shown& want) {
        const Mech& m = editor.CurrentMech();
        const SetupPaneModel& s = editor.Setup();
        EXPECT_EQ(s.lblWalking.caption, want.walking);
        EXPECT_EQ(s.lblNumHS.caption, want.heatSinks);
        EXPECT_EQ(s.lblWeightClass.caption, want.weightClass);
        EXPECT_EQ(s.lblRunning.caption, QString::number(m.Running()));
        EXPECT_EQ(s.lblSprinting.caption, QString::number(m.Sprinting()));
        EXPECT_EQ(s.lblEngineTonnage.caption, NumberText(m.EngineTonnage()));
        EXPECT_EQ(s.lblGyroTonnage.caption, NumberText(m.GyroTonnage()));
        EXPECT_EQ(s.lblCockpitTonnage.caption, NumberText(m.CockpitTonnage()));
        EXPECT_EQ(s.lblHSTonnage.caption, DesignEditor::TonForm(m.HSTonnage()));
        EXPECT_EQ(editor.Armor().lblISTonnage.caption, DesignEditor::TonForm(m.ISTonnage()));
    }
};

TEST_F(SetupLabelsTest, TheLabelsFollowTheDesignAfterEachKindOfChange) {
    struct Step {
        const char* name;
        std::function<void()> change;
        Shown shown;
        const char* running;
    };
    QString engineBefore;
    const Step steps[] = {
        {"tonnage", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50")); }, {"1", "10", "Medium Mech"}, "2"},
        {"walking", [&] { ed.SetValue(ed.Setup().spinWalking, 5); }, {"5", "10", "Medium Mech"}, "8"},
        {"MASC on", [&] { ed.SetValue(ed.Setup().CBoxMASC, true); }, {"5 [10]", "10", "Medium Mech"}, "8"},
        {"supercharger on",
         [&] { ed.SetValue(ed.Setup().CBoxSupercharger, true); },
         {"5 [12]", "10", "Medium Mech"},
         "8"},
        {"MASC off", [&] { ed.SetValue(ed.Setup().CBoxMASC, false); }, {"5 [10]", "10", "Medium Mech"}, "8"},
        {"supercharger off",
         [&] { ed.SetValue(ed.Setup().CBoxSupercharger, false); },
         {"5", "10", "Medium Mech"},
         "8"},
        {"heat sinks", [&] { ed.SetValue(ed.Setup().spinHS, 12); }, {"5", "12", "Medium Mech"}, "8"},
        {"engine",
         [&] {
             engineBefore = ed.Setup().lblEngineTonnage.caption;
             ASSERT_GE(ed.Setup().cmboEngType.items.size(), 2);
             ed.Choose(ed.Setup().cmboEngType, 1);
             EXPECT_NE(ed.Setup().lblEngineTonnage.caption, engineBefore);
         },
         {"5", "12", "Medium Mech"},
         "8"},
        {"tonnage up", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "80")); }, {"5", "12", "Assault Mech"}, "8"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        expectShown(ed, step.shown);
        EXPECT_EQ(ed.Setup().lblRunning.caption, step.running);
    }

    // An open shows the file's design in an editor that showed another one.
    const QString path = folder.file("Labels.zqm");
    ASSERT_TRUE(ed.Document().WriteMechFile(path));
    DesignEditor opened;
    opened.LoadNewDesign();
    expectShown(opened, {"1", "10", "Light Mech"});
    QString reason;
    ASSERT_TRUE(opened.OpenMech(path, false, reason)) << reason.toStdString();
    {
        SCOPED_TRACE("open");
        expectShown(opened, {"5", "12", "Assault Mech"});
        EXPECT_EQ(opened.Setup().lblEngineTonnage.caption, ed.Setup().lblEngineTonnage.caption);
    }

    // A new design shows its own values, not those of the design before it.
    opened.NewDesign();
    SCOPED_TRACE("new design");
    expectShown(opened, {"1", "10", "Light Mech"});
    EXPECT_EQ(opened.Setup().lblRunning.caption, "2");
}

// The jumping MP (caption and visibility) and the sprinting MP's visibility after every
// command that changes what they follow: the jump MP, the engine kind, the rules level, an
// OmniMech configuration switch, a new design and an open.
TEST_F(SetupLabelsTest, TheJumpingAndSprintingLabelsFollowTheDesign) {
    struct Shown {
        const char* jumping;
        bool jumpingVisible;
        bool sprintingVisible;
    };
    const auto expectJumping = [](const DesignEditor& editor, const Shown& want) {
        const SetupPaneModel& s = editor.Setup();
        EXPECT_EQ(s.lblJumping.caption, want.jumping);
        EXPECT_EQ(s.lblJumping.visible, want.jumpingVisible);
        EXPECT_EQ(s.lblSprinting.visible, want.sprintingVisible);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        Shown shown;
    };
    const Step steps[] = {
        {"walking", [&] { ed.SetValue(ed.Setup().spinWalking, 5); }, {"0", true, true}},
        {"jump MP", [&] { ed.SetValue(ed.Setup().spinJumping, 3); }, {"3", true, true}},
        {"jump MP down", [&] { ed.SetValue(ed.Setup().spinJumping, 2); }, {"2", true, true}},
        {"level 2", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "2")); }, {"2", true, false}},
        {"ICE engine", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "ICE")); }, {"0", false, false}},
        {"fusion engine", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion")); }, {"0", true, false}},
        {"level 3", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3")); }, {"0", true, true}},
        {"jump MP again", [&] { ed.SetValue(ed.Setup().spinJumping, 4); }, {"4", true, true}},
        {"level 1", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "1")); }, {"4", true, false}},
        {"level 3 again", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3")); }, {"4", true, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        expectJumping(ed, step.shown);
    }

    // An open shows the file's jumping in an editor that showed an ICE design at level 2.
    const QString path = folder.file("Jumper.zqm");
    ASSERT_TRUE(ed.Document().WriteMechFile(path));
    DesignEditor opened;
    opened.LoadNewDesign();
    ASSERT_TRUE(choose(opened, opened.Setup().cmboTechLevel, "2"));
    ASSERT_TRUE(choose(opened, opened.Setup().cmboEngType, "ICE"));
    expectJumping(opened, {"0", false, false});
    QString reason;
    ASSERT_TRUE(opened.OpenMech(path, false, reason)) << reason.toStdString();
    {
        SCOPED_TRACE("open");
        expectJumping(opened, {"4", true, true});
    }

    // A new design jumps nowhere and starts at level 1.
    opened.NewDesign();
    {
        SCOPED_TRACE("new design");
        expectJumping(opened, {"0", true, false});
    }

    // An OmniMech configuration switch shows the configuration's jump MP.
    Mech& omni = ed.CurrentMech();
    omni.SetMechMod(2);
    ASSERT_TRUE(omni.LockBaseOmni());
    ASSERT_TRUE(omni.AddNewVariant("Prime"));
    omni.SetInitialOmniConfig("Prime");
    ASSERT_TRUE(omni.AddNewVariant("Bravo"));
    ASSERT_TRUE(omni.ChangeOmniConfig("Bravo", true));
    ed.SetValue(ed.Setup().spinJumping, 5);
    expectJumping(ed, {"5", true, true});
    for (const auto& [config, jumping] : {std::pair{"Prime", "4"}, std::pair{"Bravo", "5"}}) {
        SCOPED_TRACE(config);
        ASSERT_TRUE(omni.ChangeOmniConfig(config, true));
        expectJumping(ed, {jumping, true, true});
    }
}

}  // namespace
