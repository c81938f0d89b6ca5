// The checks of Print, Print Preview and Print Blank Sheet on a design: which design each
// command refuses, with which message, and that nothing else is asked.
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "print/PrintCommands.h"

namespace {

// The two refusal texts the checks show, compared whole.
const QString kUnsaved = QStringLiteral("You need to save the mech before printing.");
const QString kUnlocked = QStringLiteral(
    "You can not print out the base omni chassis. You need to lock the chassis before printing.");

// One command on one design state; an empty refusal means CheckPrintCommand returns true and shows
// nothing.
struct CheckCase {
    const char* name;
    PrintCommand command;
    bool saved;
    bool omni;
    bool locked;
    QString refusal;  // empty: the command goes on
};

}  // namespace

// EditorTest supplies the scripted ui services the checks' messages go to.
class PrintCommandChecks : public EditorTest {};

// Print needs a saved design and, for an OmniMech, a locked base, testing the save first. Preview
// drops the save test but still refuses an unlocked OmniMech. Blank Sheet refuses none of these.
TEST_F(PrintCommandChecks, EachCommandRefusesItsDesignsWithItsMessage) {
    const CheckCase cases[] = {
        {"print saved plain", PrintCommand::Print, true, false, false, {}},
        // Not an OmniMech: whatever the lock flag holds.
        {"print saved plain, lock flag set", PrintCommand::Print, true, false, true, {}},
        {"print unsaved", PrintCommand::Print, false, false, false, kUnsaved},
        // The save check comes first, even for a locked OmniMech.
        {"print unsaved locked omni", PrintCommand::Print, false, true, true, kUnsaved},
        {"print saved unlocked omni", PrintCommand::Print, true, true, false, kUnlocked},
        {"print saved locked omni", PrintCommand::Print, true, true, true, {}},
        {"preview unsaved", PrintCommand::Preview, false, false, false, {}},
        {"preview unsaved locked omni", PrintCommand::Preview, false, true, true, {}},
        {"preview unlocked omni", PrintCommand::Preview, true, true, false, kUnlocked},
        {"blank sheet unsaved unlocked omni", PrintCommand::BlankSheet, false, true, false, {}},
    };
    DesignEditor editor;
    // One new design serves every case, and each case sets its own flags, so no state carries
    // over.
    editor.LoadNewDesign();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's messages so the count below is this case's own.
        ui.services.clear();
        MechFields& f = editor.CurrentMech().Fields();
        f.IsOmniMech = c.omni;
        f.OmniBaseLocked = c.locked;
        editor.SetSaved(c.saved);
        // The return value is true when the command may go on.
        EXPECT_EQ(CheckPrintCommand(editor.CurrentMech(), editor.IsSaved(), c.command), c.refusal.isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(ui.services.shown.isEmpty());
            continue;
        }
        // Exactly one message per refusal, with its title, Ok button and critical icon.
        ASSERT_EQ(ui.services.messages().size(), 1);
        const MessageRequest shown = ui.services.messages().front();
        EXPECT_EQ(shown.text, c.refusal);
        EXPECT_EQ(shown.title, "Unable to print");
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        EXPECT_EQ(shown.icon, MsgIcon::Critical);
        // Refusing changes nothing.
        EXPECT_EQ(editor.IsSaved(), c.saved);
    }
}

TEST_F(PrintCommandChecks, OnlyACommandConsoleAsksForTheConsolePilot) {
    DesignEditor editor;
    editor.LoadNewDesign();
    for (qint16 cockpit : {0, 1, 2, 3, 4}) {
        editor.CurrentMech().Fields().CockpitType = cockpit;
        // Of cockpit types 0 to 4 only 1 asks for the console pilot.
        EXPECT_EQ(PrintAsksConsolePilot(editor.CurrentMech()), cockpit == 1) << cockpit;
    }
}
