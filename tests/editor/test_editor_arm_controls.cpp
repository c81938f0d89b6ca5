// The enabled states of the arm controls (actuator boxes, physical-weapon combo and boxes)
// through the commands that change them: move type, rules level, physical weapon, the
// OmniMech lock, a new design and the open of saved designs.

#include <functional>
#include <string>
#include <vector>

#include "SetupRulesFixture.h"
#include "support/EditorModelAccess.h"

namespace {

class EditorArmControlsTest : public SetupRulesTest {
protected:
    // The enabled states as one line: left arm boxes, right arm boxes (shoulder, upper arm,
    // lower arm, hand), the physical-weapon combo, the left and right "Mount physical" boxes.
    std::string enabledStates() {
        const SetupPaneModel& s = ed.Setup();
        std::string out = "LA ";
        for (const CheckModel& box : s.CBoxLAActs) out += box.enabled ? '1' : '0';
        out += " RA ";
        for (const CheckModel& box : s.CBoxRAActs) out += box.enabled ? '1' : '0';
        out += " P ";
        out += s.cmboPhysicals.enabled ? '1' : '0';
        out += " M ";
        for (const CheckModel& box : s.CBoxPhysicals) out += box.enabled ? '1' : '0';
        return out;
    }

    void level(const char* text) { ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, text)) << text; }
    void moveType(const char* text) { ASSERT_TRUE(choose(ed, ed.Setup().cmboMechType, text)) << text; }
    void physical(int type) {
        ASSERT_TRUE(choose(ed, ed.Setup().cmboPhysicals, gGetPhysicalName(qint16(type))));
    }
    void mount(int arm, bool on) { ed.SetValue(ed.Setup().CBoxPhysicals[arm], on); }
    void actuator(int arm, int k, bool on) {
        ed.SetValue((arm == 0 ? ed.Setup().CBoxLAActs : ed.Setup().CBoxRAActs)[k], on);
    }
    void restart() {
        ed.NewDesign();
        level("3");
        ui.services.shown.clear();
    }
    // The chassis made an OmniMech and locked with a first configuration "Prime".
    void lockOmni() {
        ASSERT_TRUE(choose(ed, ed.Setup().cmboMechMod, "Omni-Mech"));
        ed.SetText(ed.Setup().txtName, "Test");
        ed.UnallocatedItems().Clear();
        ui.services.inputAnswers = {QStringLiteral("Prime")};
        ed.Omni().PButLockChassis_Click();
        ASSERT_EQ(mech().CurrentConfig(), "Prime") << shownTexts();
        ui.services.shown.clear();
    }
    // The design written to a file and opened again.
    void reopen(const char* name) {
        const QString path = folder.file(QString::fromLatin1(name) + ".zqm");
        ASSERT_TRUE(ed.Document().WriteMechFile(path)) << shownTexts();
        QString reason;
        ASSERT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
    }
};

struct Step {
    const char* name;
    std::function<void()> command;
    const char* expected;
};

TEST_F(EditorArmControlsTest, EveryCommandLeavesTheArmControlsEnabledAsTheDesignAllows) {
    const std::vector<Step> steps = {
        {"level 3 biped", [] {}, "LA 1111 RA 1111 P 1 M 00"},
        {"level 2", [this] { level("2"); }, "LA 0011 RA 0011 P 1 M 00"},
        {"level 1", [this] { level("1"); }, "LA 0011 RA 0011 P 1 M 00"},
        {"level 3 again", [this] { level("3"); }, "LA 1111 RA 1111 P 1 M 00"},
        {"physical chosen", [this] { physical(1); }, "LA 1111 RA 1111 P 1 M 11"},
        {"mounted in the right arm", [this] { mount(1, true); }, "LA 1111 RA 1111 P 1 M 11"},
        {"right hand taken off", [this] { actuator(5, 3, false); }, "LA 1111 RA 1111 P 1 M 11"},
        {"mounted in the left arm", [this] { mount(0, true); }, "LA 1111 RA 1111 P 1 M 11"},
        {"physical cleared", [this] { physical(0); }, "LA 1111 RA 1111 P 1 M 00"},
        {"right hand back", [this] { actuator(5, 3, true); }, "LA 1111 RA 1111 P 1 M 00"},
        {"quad", [this] { moveType("Quad"); }, "LA 0000 RA 0000 P 0 M 00"},
        {"quad at level 2", [this] { level("2"); }, "LA 0000 RA 0000 P 0 M 00"},
        {"biped at level 2", [this] { moveType("Biped"); }, "LA 0011 RA 0011 P 1 M 00"},
        {"quad at level 3",
         [this] {
             level("3");
             moveType("Quad");
         },
         "LA 0000 RA 0000 P 0 M 00"},
        {"biped at level 3", [this] { moveType("Biped"); }, "LA 1111 RA 1111 P 1 M 00"},
        {"armless", [this] { actuator(0, 0, false); }, "LA 1111 RA 1111 P 1 M 00"},
        {"armless to level 2", [this] { level("2"); }, "LA 0011 RA 0011 P 1 M 00"},
        {"new design", [this] { ed.NewDesign(); }, "LA 0011 RA 0011 P 1 M 00"},
        {"quad opened",
         [this] {
             restart();
             moveType("Quad");
             reopen("quad");
         },
         "LA 0000 RA 0000 P 0 M 00"},
        {"biped with a physical opened",
         [this] {
             restart();
             physical(1);
             mount(0, true);
             reopen("biped");
         },
         "LA 1111 RA 1111 P 1 M 11"},
        {"biped with a chosen physical opened",
         [this] {
             restart();
             physical(1);
             reopen("chosen");
         },
         "LA 1111 RA 1111 P 1 M 11"},
        // The modification took the lower arms and hands off: their boxes stay free to add
        // them to a configuration.
        {"OmniMech locked",
         [this] {
             restart();
             lockOmni();
         },
         "LA 0011 RA 0011 P 1 M 00"},
        // An opened locked base without a physical weapon offers the "Mount physical" boxes
        // of both arms, as the lock of an opened OmniMech has always left them.
        {"locked OmniMech opened", [this] { reopen("omni"); }, "LA 0011 RA 0011 P 1 M 11"},
        {"locked OmniMech chooses a physical", [this] { physical(1); }, "LA 0011 RA 0011 P 1 M 11"},
        {"locked OmniMech mounts it", [this] { mount(0, true); }, "LA 0011 RA 0011 P 1 M 11"},
        {"locked OmniMech clears it", [this] { physical(0); }, "LA 0011 RA 0011 P 1 M 00"},
        {"locked OmniMech with a chosen physical",
         [this] {
             restart();
             physical(1);
             lockOmni();
         },
         "LA 0011 RA 0011 P 0 M 11"},
        {"locked OmniMech with a chosen physical opened", [this] { reopen("omnichosen"); },
         "LA 0011 RA 0011 P 0 M 11"},
        {"new design after a locked physical", [this] { ed.NewDesign(); }, "LA 0011 RA 0011 P 1 M 00"},
        {"quad OmniMech locked",
         [this] {
             restart();
             moveType("Quad");
             lockOmni();
         },
         "LA 0000 RA 0000 P 0 M 00"},
        {"locked quad OmniMech opened", [this] { reopen("omniquad"); }, "LA 0000 RA 0000 P 0 M 00"},
        {"new design after a locked OmniMech", [this] { ed.NewDesign(); }, "LA 0011 RA 0011 P 1 M 00"},
    };
    for (const Step& step : steps) {
        step.command();
        EXPECT_EQ(enabledStates(), step.expected) << step.name;
        EXPECT_TRUE(ui.services.shown.isEmpty()) << step.name << ": " << shownTexts();
    }
}

}  // namespace
