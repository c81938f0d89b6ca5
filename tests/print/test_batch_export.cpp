// The batch game-server export: the summary line, the file names that stay in the design's
// folder, the loop over a snapshot with its configuration switches, skipped rows, stop and
// failure, and a summary file that cannot be made.

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Progress.h"
#include "files/ExportNames.h"
#include "files/MechMux.h"
#include "print/BatchFixture.h"
#include "print/BatchRun.h"
#include "print/QtGtestPrinters.h"

namespace {

class BatchExportTest : public BatchFixture {
protected:
    // The design of a file as the loop sees it: opened on an editor, switched when asked.
    struct Opened {
        QString line;
        QByteArray mux;
    };
    // Opened not quiet, as the loop opens it (the slots laid), with its own services so
    // that the test's record of messages stays the loop's.
    Opened Expected(const QString& path, const QString& config = QString()) {
        ScriptedUiServices aside;
        ScopedServices installed(aside);
        DesignEditor ed;
        QString reason;
        EXPECT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
        Mech& m = ed.CurrentMech();
        if (!config.isEmpty()) {
            EXPECT_TRUE(m.ChangeOmniConfig(config, false));
            ed.Weapons().RefreshSelectedWeapons();
            ed.UpdateAllTonnages(false);
        }
        return Opened{MuxSummaryLine(m), MUXFileText(m)};
    }
    QStringList Export(const QList<BatchJob>& jobs, bool* made = nullptr) {
        Progress progress;
        BatchRun run(progress);
        run.onStatus = [this](const QString& text) { statuses.append(text); };
        const bool ok = run.ExportAll(jobs);
        if (made) *made = ok;
        done = run.Done();
        return SummaryLines();
    }
    QStringList statuses;
    int done = 0;
};

TEST(MuxSummary, LineAndFileNames) {
    const struct {
        const char* model;
        const char* name;
        qint16 tons, bv;
        qint32 cost;
        const char* line;
    } lines[] = {
        {"XR-4C", "Stone Heron", 45, 1024, 4567890, "XR-4C Stone_Heron 45 1024 4567890"},
        {"A B", "Two  Blanks ", 100, 0, 0, "A B Two__Blanks_ 100 0 0"},
        {"", "Solo", 20, 512, 1000000, " Solo 20 512 1000000"},
    };
    for (const auto& c : lines) {
        Mech m;
        m.Fields().MechModel = c.model;
        m.Fields().MechName = c.name;
        m.Fields().Tonnage = c.tons;
        m.Fields().BattleValue = c.bv;
        m.Fields().TotalCost = c.cost;
        EXPECT_EQ(MuxSummaryLine(m), QString(c.line));
    }
    const struct {
        const char* model;
        const char* file;
    } names[] = {
        {"XR-4C", "XR-4C"}, {"../x", "..-x"}, {"/tmp/y", "-tmp-y"}, {"a\\b", "a-b"},
        {"", ""},           {".", ""},        {"..", ""},           {"...", "..."},
    };
    for (const auto& c : names) EXPECT_EQ(MuxFileNameForModel(c.model), QString(c.file)) << c.model;
    EXPECT_EQ(withoutSeparators("../x"), "..-x");
}

TEST_F(BatchExportTest, WritesEachDesignBesideItsFileAndOneLineEachInListOrder) {
    Plain second;
    second.name = "Iron Wren";
    second.model = "IW-2";
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm", second);
    ASSERT_TRUE(folder.write("muxexport.txt", "old line\r\n"));
    ui().clear();

    EXPECT_EQ(Export({{b, "N/A"}, {a, "N/A"}}), (QStringList{Expected(b).line, Expected(a).line}));
    EXPECT_TRUE(SummaryLines().first().startsWith("IW-2 Iron_Wren "));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(folder.read("mechs/XR-4C"), Expected(a).mux);
    EXPECT_EQ(folder.read("mechs/IW-2"), Expected(b).mux);
    EXPECT_EQ(MuxSummaryPath(), folder.file("muxexport.txt"));
    EXPECT_TRUE(ui().shown.isEmpty()) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(statuses, (QStringList{"Opening " + b, "Printing " + b, "Opening " + a, "Printing " + a}));
    EXPECT_EQ(ui().busyDepth, 0);
}

TEST_F(BatchExportTest, AModelCannotLeaveTheDesignsFolder) {
    const struct {
        const char* model;
        const char* file;  // in the design's folder; empty: none written, the row reported
    } cases[] = {{"../up", "..-up"},
                 {"/tmp/qx-batch-export", "-tmp-qx-batch-export"},
                 {"..", ""},
                 {".", ""},
                 {"", ""}};
    QList<BatchJob> jobs;
    QStringList expected;
    int n = 0;
    for (const auto& c : cases) {
        Plain p;
        p.model = c.model;
        const QString path = WritePlain(QString("m%1.zqm").arg(n++), p);
        jobs.append({path, "N/A"});
        if (*c.file) expected.append(Expected(path).line);
    }
    ui().clear();
    EXPECT_EQ(Export(jobs), expected);
    for (const auto& c : cases)
        if (*c.file) {
            EXPECT_TRUE(QFileInfo::exists(MechPath(c.file))) << c.model;
        }
    EXPECT_FALSE(QFileInfo::exists(folder.file("up")));
    EXPECT_FALSE(QFileInfo::exists("/tmp/qx-batch-export"));
    // The three rows whose model names no file are reported, each by its path.
    const QStringList shown = ui().messageTexts();
    ASSERT_EQ(shown.size(), 3) << shown.join("\n").toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown.at(i).contains(jobs.at(2 + i).path));
    EXPECT_EQ(done, 2);
}

TEST_F(BatchExportTest, OmniRowsSwitchBaseRowsExportAsOpenedMissingConfigsAreSkipped) {
    const QString omni = WriteOmni("omni.zqm");
    const QString base = WriteUnlockedOmni("base.zqm");
    Plain p;
    p.model = "LAST-1";
    const QString plain = WritePlain("plain.zqm", p);
    ui().clear();

    // The third configuration, the base chassis row, a configuration gone from the file,
    // then a plain row: the loop goes on after the missing one.
    const Opened third = Expected(omni, "Gamma, Two");
    const Opened stored = Expected(omni);
    ASSERT_NE(third.mux, stored.mux);
    const QStringList lines = Export({{omni, "Gamma, Two"}, {base, "Base"}, {omni, "Zeta"}, {plain, "N/A"}});
    EXPECT_EQ(lines, (QStringList{third.line, Expected(base).line, Expected(plain).line}));
    EXPECT_TRUE(statuses.contains("Changing omni config..."));
    // The window's own reports (the game-server writer reports items it cannot name).
    QStringList shown;
    for (const MessageRequest& m : ui().messages())
        if (m.title == "Multi Print") shown.append(m.text);
    ASSERT_EQ(shown.size(), 1) << ui().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(shown.first().contains("'Zeta'"));
    EXPECT_TRUE(shown.first().contains(omni));
    // The OmniMech's model file holds the third configuration, the base chassis its own.
    EXPECT_EQ(folder.read("mechs/HNT-1"), Expected(base).mux);  // the later row of that model wins
    EXPECT_EQ(done, 3);
}

// A row that names a configuration of a file whose OmniMech base is not locked (the file
// changed since it was listed): the export takes the design as it opens, with no switch
// and no message (the batch printing reports the same row as missing).
TEST_F(BatchExportTest, AnUnlockedOmniMechIsExportedAsOpenedWhateverItsRowNames) {
    const QString base = WriteUnlockedOmni("base.zqm");
    ui().clear();
    EXPECT_EQ(Export({{base, "Gamma, Two"}}), QStringList{Expected(base).line});
    EXPECT_EQ(folder.read("mechs/HNT-1"), Expected(base).mux);
    EXPECT_FALSE(statuses.contains("Changing omni config..."));
    EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(done, 1);
}

TEST_F(BatchExportTest, TheSwitchedConfigurationIsWhatTheFileHolds) {
    const QString omni = WriteOmni("omni.zqm");
    ui().clear();
    Export({{omni, "Gamma, Two"}});
    EXPECT_EQ(folder.read("mechs/HNT-1"), Expected(omni, "Gamma, Two").mux);
    statuses.clear();
    Export({{omni, "Beta"}});  // the configuration it was stored in: no switch
    EXPECT_EQ(folder.read("mechs/HNT-1"), Expected(omni).mux);
    EXPECT_FALSE(statuses.contains("Changing omni config..."));
}

TEST_F(BatchExportTest, AnUnreadableFileShowsTheOpensMessageAndIsSkipped) {
    ASSERT_TRUE(folder.write("mechs/junk.zqm", QByteArray(40, 'x')));
    const QString a = WritePlain("a.zqm");
    ui().clear();
    EXPECT_EQ(Export({{MechPath("junk.zqm"), "N/A"}, {a, "N/A"}}), QStringList{Expected(a).line});
    EXPECT_FALSE(ui().messages().isEmpty());
    EXPECT_EQ(done, 1);
}

TEST_F(BatchExportTest, AStopKeepsTheLinesSoFar) {
    EventHookServices& hooked = ui();
    const QString a = WritePlain("a.zqm");
    Plain p;
    p.model = "B-2";
    const QString b = WritePlain("b.zqm", p);
    Progress progress;
    hooked.onEvents = [&progress] { progress.requestStop(); };
    BatchRun run(progress);
    EXPECT_TRUE(run.ExportAll({{a, "N/A"}, {b, "N/A"}}));
    EXPECT_TRUE(run.Stopped());
    EXPECT_EQ(SummaryLines(), QStringList{Expected(a).line});
    EXPECT_FALSE(QFileInfo::exists(MechPath("B-2")));
}

TEST_F(BatchExportTest, AFailureMidRunIsReportedAndTheSummaryClosedWithItsLines) {
    EventHookServices& hooked = ui();
    const QString a = WritePlain("a.zqm");
    Plain p;
    p.model = "B-2";
    const QString b = WritePlain("b.zqm", p);
    hooked.onEvents = [] { throw std::runtime_error("lost the printer"); };
    Progress progress;
    BatchRun run(progress);
    EXPECT_TRUE(run.ExportAll({{a, "N/A"}, {b, "N/A"}}));
    ASSERT_EQ(hooked.messages().size(), 1);
    EXPECT_TRUE(hooked.messages().first().text.contains("Function: MultiPrint"));
    EXPECT_TRUE(hooked.messages().first().text.contains("lost the printer"));
    EXPECT_EQ(SummaryLines(), QStringList{Expected(a).line});
    EXPECT_EQ(hooked.busyDepth, 0);
    // The summary is closed: it can be replaced at once.
    QFile again(MuxSummaryPath());
    EXPECT_TRUE(again.open(QIODevice::WriteOnly));
}

TEST_F(BatchExportTest, ASummaryThatCannotBeMadeExportsNothing) {
    const QString a = WritePlain("a.zqm");
    ASSERT_TRUE(folder.write("blocker", "a file where a folder should be"));
    AppPaths::setWritableFolder(folder.file("blocker") + "/sub");
    ui().clear();
    bool made = true;
    Export({{a, "N/A"}}, &made);
    AppPaths::setWritableFolder(folder.path());
    EXPECT_FALSE(made);
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_TRUE(ui().messages().first().text.startsWith("Unable to create the summary file"));
    EXPECT_EQ(ui().messages().first().icon, MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(MechPath("XR-4C")));
    EXPECT_EQ(done, 0);
}

}  // namespace
