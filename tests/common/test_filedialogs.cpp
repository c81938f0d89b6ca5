/*
 * Tests the file dialog helpers against scripted UI services that record each dialog request and
 * answer from a queue, where an empty answer stands for a cancel. Filters written as
 * pipe-separated name and pattern pairs become Qt filter entries joined by ";;", each pattern
 * gaining an upper-case twin. The open and save helpers put the title, filter, name and folder
 * into the request and remember the chosen path in the CommonDialog. A save dialog adds the chosen
 * filter's suffix to a typed name that has none.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/FileDialogs.h"
#include "support/TestSupport.h"

// The index counts entries from 1 and picks the selected entry: index 2 picks Text, and an index
// past the last entry leaves selected empty. The catch-all *.* becomes *.
TEST(FileDialogs, FilterConversion) {
    QString selected;
    EXPECT_EQ(ConvertDialogFilter("All Files (*.*)|*.*", 1, &selected), QStringLiteral("All Files (*)"));
    EXPECT_EQ(selected, QStringLiteral("All Files (*)"));
    EXPECT_EQ(ConvertDialogFilter("Mech Files (*.zqm)|*.zqm|Text|*.txt;*.log", 2, &selected),
              QStringLiteral("Mech Files (*.zqm *.ZQM);;Text (*.txt *.TXT *.log *.LOG)"));
    EXPECT_EQ(selected, QStringLiteral("Text (*.txt *.TXT *.log *.LOG)"));
    ConvertDialogFilter("A|*.a", 5, &selected);
    EXPECT_TRUE(selected.isEmpty());
}

TEST(FileDialogs, SaveDialogKeepsLastNameAndReportsCancelAsEmpty) {
    ScriptedServicesFixture fx;
    CommonDialog dlg;
    // Answers are used in order, one for each dialog shown.
    fx.services.fileAnswers = {"/tmp/x/Orvik.zqm", ""};
    EXPECT_EQ(zShowSaveDialog(dlg, "Save Mech", std::nullopt, std::nullopt, QString("Orvik.zqm"),
                              QString("/tmp/x"), kDlgOverwritePrompt),
              QStringLiteral("/tmp/x/Orvik.zqm"));
    ASSERT_EQ(fx.services.shown.size(), 1);
    const auto& req = fx.services.shown.at(0).file;
    EXPECT_EQ(fx.services.shown.at(0).kind, ScriptedUiServices::Shown::SaveFile);
    EXPECT_EQ(req.title, QStringLiteral("Save Mech"));
    EXPECT_EQ(req.filter, QStringLiteral("All Files (*)"));
    EXPECT_EQ(req.fileName, QStringLiteral("Orvik.zqm"));
    EXPECT_EQ(req.folder, QStringLiteral("/tmp/x"));
    EXPECT_TRUE(req.confirmOverwrite);
    // One event yield is recorded for the one dialog shown.
    EXPECT_EQ(fx.services.eventYields, 1);

    // Without a name, last time's name stays in the field; a cancel gives the empty text.
    EXPECT_EQ(zShowSaveDialog(dlg, "Save", QString("Mech Files|*.zqm"), 1, std::nullopt, std::nullopt, 0),
              QString());
    const auto& req2 = fx.services.shown.at(1).file;
    // The previous result, a full path, fills the name field, and its folder stays as the folder.
    EXPECT_EQ(req2.fileName, QStringLiteral("/tmp/x/Orvik.zqm"));
    EXPECT_EQ(req2.folder, QStringLiteral("/tmp/x"));
    EXPECT_FALSE(req2.confirmOverwrite);
    EXPECT_EQ(req2.selectedFilter, QStringLiteral("Mech Files (*.zqm *.ZQM)"));
}

TEST(FileDialogs, OpenDialogClearsTheNameWhenNoneIsGiven) {
    ScriptedServicesFixture fx;
    CommonDialog dlg;
    dlg.fileName = "old.zqm";
    fx.services.fileAnswers = {""};
    EXPECT_EQ(zShowOpenDialog(dlg, "Open Mech", QString("Mech Files (*.zqm)|*.zqm|All Files (*.*)|*.*"), 2),
              QString());
    const auto& req = fx.services.shown.at(0).file;
    EXPECT_EQ(fx.services.shown.at(0).kind, ScriptedUiServices::Shown::OpenFile);
    // Unlike the save dialog, the open dialog does not carry the last name over when none is
    // given.
    EXPECT_TRUE(req.fileName.isEmpty());
    EXPECT_EQ(req.selectedFilter, QStringLiteral("All Files (*)"));
    EXPECT_EQ(fx.services.eventYields, 1);
}

TEST(FileDialogs, TheSuffixOfAFilterEntry) {
    struct Case {
        const char* entry;
        const char* suffix;
    };
    // The suffix comes from the first pattern of the form *.ext with a plain extension: *.* is
    // passed over, and *.b?k, a lone * or an empty entry give no suffix.
    for (const Case& c :
         {Case{"XML Files (*.xml *.XML)", "xml"}, Case{"Quorvalindrex Mechs (*.zqm *.ZQM)", "zqm"},
          Case{"Text files (*.txt *.TXT *.log *.LOG)", "txt"}, Case{"All Files (*)", ""},
          Case{"*.bin *.BIN", "bin"}, Case{"Any (*.* *.x)", "x"}, Case{"Backups (*.b?k)", ""}, Case{"", ""}})
        EXPECT_EQ(FilterEntrySuffix(c.entry), QString(c.suffix)) << c.entry;
}

// Every save dialog adds its filter's suffix to a name typed without one, and only then.
TEST(FileDialogs, ASaveDialogAddsItsFiltersSuffixToANameWithoutOne) {
    // typed is the dialog's answer, suffix the default suffix the request must carry, and path the
    // result the helper must return.
    struct Case {
        const char* filter;
        std::optional<int> index;
        const char* typed;
        const char* suffix;
        const char* path;
    };
    // A name that already has a suffix is left as typed, even when the suffix differs from the
    // filter's. A dot in a folder name does not count as a suffix, and All Files has no suffix to
    // add.
    const Case cases[] = {
        {"XML Files (*.xml)|*.xml", std::nullopt, "/tmp/x/Hunter HNT-1", "xml", "/tmp/x/Hunter HNT-1.xml"},
        {"XML Files (*.xml)|*.xml", std::nullopt, "/tmp/x/Hunter.xml", "xml", "/tmp/x/Hunter.xml"},
        {"XML Files (*.xml)|*.xml", std::nullopt, "/tmp/x/Hunter.txt", "xml", "/tmp/x/Hunter.txt"},
        {"XML Files (*.xml)|*.xml", std::nullopt, "/tmp/x.d/Hunter", "xml", "/tmp/x.d/Hunter.xml"},
        {"Quorvalindrex Mechs (*.zqm)|*.zqm", 1, "/tmp/x/Hunter", "zqm", "/tmp/x/Hunter.zqm"},
        {"Text files (*.txt)|*.txt", std::nullopt, "C:\\x\\Readout", "txt", "C:\\x\\Readout.txt"},
        {"Mech Files|*.zqm|Text|*.txt;*.log", 2, "/tmp/x/notes", "txt", "/tmp/x/notes.txt"},
        {"All Files (*.*)|*.*", std::nullopt, "/tmp/x/Hunter", "", "/tmp/x/Hunter"},
        {"XML Files (*.xml)|*.xml", std::nullopt, "", "xml", ""},  // cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + c.typed);
        // Each case gets its own fixture and dialog, so no name from an earlier case carries over.
        ScriptedServicesFixture fx;
        CommonDialog dlg;
        fx.services.fileAnswers = {c.typed};
        EXPECT_EQ(
            zShowSaveDialog(dlg, "Save", QString(c.filter), c.index, QString("Hunter"), QString("/tmp/x"), 0),
            QString(c.path));
        ASSERT_EQ(fx.services.shown.size(), 1);
        EXPECT_EQ(fx.services.shown.at(0).file.defaultSuffix, QString(c.suffix));
        // The remembered name is checked only when the dialog was not cancelled, since a cancel
        // gives an empty path.
        if (*c.path) {
            EXPECT_EQ(dlg.fileName, QString(c.path)) << "the name remembered for the next use";
        }
    }
}
