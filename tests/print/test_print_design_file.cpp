// Printing a design file that is not the main window's design: opened on an editor of its
// own, switched to a named OmniMech configuration, handed to the caller, printed.
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "print/PrintDesignFile.h"
#include "print/RecordingSurface.h"

namespace {

struct Written {
    QString plain;
    QString omni;  // configurations "Prime" (current in the file) and "Bravo"
};

class PrintDesignFileTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        DesignEditor plain;
        plain.LoadNewDesign();
        plain.SetText(plain.Setup().txtName, "Plain");
        plain.SetText(plain.Setup().txtRef, "PLN-1");
        plain.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
        plain.UpdateAllTonnages();
        files.plain = folder.file("plain.zqm");
        ASSERT_TRUE(plain.Document().WriteMechFile(files.plain)) << shownTexts();

        DesignEditor omni;
        omni.LoadNewDesign();
        omni.SetText(omni.Setup().txtName, "Omni");
        omni.SetText(omni.Setup().txtRef, "OMN-1");
        Mech& mech = omni.CurrentMech();
        mech.SetTechLevel(2);
        mech.SetMechMod(2);
        omni.Slots(1).ChangeCrit("Heat Sink", 0, false, true, false, true, false, "cHS1");
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Bravo"));
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        omni.UpdateAllTonnages();
        files.omni = folder.file("omni.zqm");
        ASSERT_TRUE(omni.Document().WriteMechFile(files.omni)) << shownTexts();
        ui.services.clear();
    }

    static PrintJobSettings settings() {
        PrintJobSettings s;
        s.pilotName = "Kai";
        s.toPrinter = true;
        return s;
    }

    Written files;
};

TEST_F(PrintDesignFileTest, OpensSwitchesHandsOverAndPrints) {
    struct Case {
        const char* name;
        QString file;
        QString config;
        QString configSeen;  // CurrentConfig when the caller gets the design
        bool switched;       // "Changing omni config..." reported
    } cases[] = {
        {"a plain design, no configuration", files.plain, "", "", false},
        {"a plain design ignores the configuration", files.plain, "Bravo", "", false},
        {"an OmniMech as it opened", files.omni, "", "Prime", false},
        {"an OmniMech already in that configuration", files.omni, "Prime", "Prime", false},
        {"an OmniMech switched", files.omni, "Bravo", "Bravo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface page;
        RecordingSurface elsewhere;
        PrintJobSettings s = settings();
        s.target = &elsewhere;  // replaced by the surface given
        QStringList status;
        QString seen;
        bool hadWindow = true;
        QString slotsSeen;
        const PrintFileOutcome outcome = PrintDesignFile(
            c.file, c.config, s, page,
            [&](Mech& mech) {
                seen = mech.CurrentConfig();
                hadWindow = mech.ParentWindow() != nullptr;
                slotsSeen = mech.Slots(1).SlotItemID(0) + "|" + mech.Slots(7).SlotAt(0)->Text;
            },
            [&](const QString& text) { status.append(text); });
        EXPECT_EQ(outcome, PrintFileOutcome::Printed);
        EXPECT_EQ(seen, c.configSeen);
        // A design of its own, with no window: its slots are its own, laid from the file.
        EXPECT_FALSE(hadWindow);
        EXPECT_EQ(slotsSeen, "cHS1|Life Support");
        EXPECT_EQ(status, c.switched ? QStringList{"Changing omni config..."} : QStringList{});
        EXPECT_TRUE(elsewhere.Lines().isEmpty());
        ASSERT_FALSE(page.Lines().isEmpty());
        EXPECT_EQ(page.Lines().last(), "enddoc");
        EXPECT_TRUE(page.Text().contains("Kai"));
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

TEST_F(PrintDesignFileTest, FailuresPrintNothing) {
    RecordingSurface page;
    bool prepared = false;
    auto prepare = [&](Mech&) { prepared = true; };

    // A file that cannot be read shows nothing: why is handed back, for the run to tell once.
    QString why;
    EXPECT_EQ(PrintDesignFile(folder.file("missing.zqm"), "", settings(), page, prepare, {}, &why),
              PrintFileOutcome::OpenFailed);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_EQ(why, "The file does not exist.");

    EXPECT_EQ(PrintDesignFile(files.omni, "Charlie", settings(), page, prepare),
              PrintFileOutcome::NoSuchConfig);
    EXPECT_FALSE(prepared);
    EXPECT_TRUE(page.Lines().isEmpty());

    // A printer that fails in the middle: reported under "PrintMech", the job killed.
    page.FailAtOperation(3);
    EXPECT_EQ(PrintDesignFile(files.plain, "", settings(), page, prepare), PrintFileOutcome::PrintFailed);
    EXPECT_TRUE(prepared);
    EXPECT_FALSE(page.Lines().contains("enddoc"));
}

}  // namespace
