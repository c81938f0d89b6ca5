// The batch game-server export: the summary line, the file names that stay in the design's
// folder and never replace one another within a run, the loop over a snapshot with its
// configuration switches, skipped rows, stop and failure, and a summary file that cannot be
// made.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <stdexcept>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Progress.h"
#include "files/DesignOpen.h"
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
        run.onStatus = [this](const QString& text) {
            statuses.append(text);
            if (atStatus) atStatus(text);
        };
        const bool ok = run.ExportAll(jobs);
        if (made) *made = ok;
        done = run.Done();
        return SummaryLines();
    }
    QStringList statuses;
    // Run at each status text, as the window would show it.
    std::function<void(const QString&)> atStatus;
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
    // The three rows whose model names no file are named, each by its path, in the one message
    // at the end of the run.
    const QStringList shown = ui().messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            shown.at(0).contains(QDir::toNativeSeparators(jobs.at(2 + i).path) + "\r\n\t\tIts model \""));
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
    // The window's own reports (the game-server writer reports items it cannot name): the
    // missing configuration, then the file the base chassis row wrote under a numbered name.
    QStringList shown;
    for (const MessageRequest& m : ui().messages())
        if (m.title == "Multi Print") shown.append(m.text);
    ASSERT_EQ(shown.size(), 2) << ui().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(shown.first().contains("'Zeta'"));
    EXPECT_TRUE(shown.first().contains(omni));
    EXPECT_TRUE(shown.last().endsWith("\t" + QDir::toNativeSeparators(MechPath("HNT-1 (2)"))));
    // The OmniMech's model file holds the third configuration, the base chassis its own.
    EXPECT_EQ(folder.read("mechs/HNT-1"), third.mux);
    EXPECT_EQ(folder.read("mechs/HNT-1 (2)"), Expected(base).mux);
    EXPECT_EQ(done, 3);
}

// Rows of one run whose game-server files land on one path (two configurations of one
// OmniMech file, two designs of one model in one folder, however the folder is reached)
// keep each other's files: a later row takes the first numbered name the run has not
// written, and one message at the end names every file so written. A single export keeps
// the bare model name (an earlier run's file of that name is replaced) and says nothing.
// The same runs again give the same names: a run replaces its own earlier files.
TEST_F(BatchExportTest, NoFileOfARunReplacesAnotherFileOfTheSameRun) {
    for (const char* dir : {"omni", "pair", "three", "elsewhere", "single"})
        ASSERT_TRUE(QDir().mkpath(MechPath(dir)));
    ASSERT_TRUE(QFile::link(MechPath("three"), MechPath("three-link")));
    Plain wren;
    wren.name = "Iron Wren";
    wren.walking = 5;
    Plain swift;
    swift.name = "Swift";
    swift.walking = 6;
    Plain slow;
    slow.name = "Slow";
    slow.walking = 3;
    const QString omni = WriteOmni("omni/omni.zqm");
    const QString pairA = WritePlain("pair/a.zqm");
    const QString pairB = WritePlain("pair/b.zqm", wren);
    const QString threeA = WritePlain("three/a.zqm");
    const QString threeB = WritePlain("three/b.zqm", wren);
    const QString threeC = WritePlain("three-link/c.zqm", swift);
    const QString elsewhere = WritePlain("elsewhere/d.zqm", slow);
    const QString single = WritePlain("single/a.zqm");
    // Files of earlier runs beside the single export.
    const QByteArray earlierNumbered = "an earlier run's numbered file";
    ASSERT_TRUE(folder.write("mechs/single/XR-4C", "an earlier run's file"));
    ASSERT_TRUE(folder.write("mechs/single/XR-4C (2)", earlierNumbered));

    struct Out {
        const char* file;  // under mechs/
        QByteArray text;
    };
    struct Case {
        const char* name;
        QList<BatchJob> rows;
        QList<Out> files;     // every file the folders hold besides the designs
        QStringList renamed;  // the paths the message names, under mechs/, in row order
    };
    const Case cases[] = {
        {"two configurations of one OmniMech file",
         {{omni, "Gamma, Two"}, {omni, "Prime"}},
         {{"omni/HNT-1", Expected(omni, "Gamma, Two").mux}, {"omni/HNT-1 (2)", Expected(omni, "Prime").mux}},
         {"omni/HNT-1 (2)"}},
        {"two files of one model in one folder",
         {{pairA, "N/A"}, {pairB, "N/A"}},
         {{"pair/XR-4C", Expected(pairA).mux}, {"pair/XR-4C (2)", Expected(pairB).mux}},
         {"pair/XR-4C (2)"}},
        {"a third file through a link to the folder, and one of the model in another folder",
         {{threeA, "N/A"}, {elsewhere, "N/A"}, {threeB, "N/A"}, {threeC, "N/A"}},
         {{"three/XR-4C", Expected(threeA).mux},
          {"three/XR-4C (2)", Expected(threeB).mux},
          {"three/XR-4C (3)", Expected(threeC).mux},
          {"elsewhere/XR-4C", Expected(elsewhere).mux}},
         {"three/XR-4C (2)", "three-link/XR-4C (3)"}},
        {"a single export",
         {{single, "N/A"}},
         {{"single/XR-4C", Expected(single).mux}, {"single/XR-4C (2)", earlierNumbered}},
         {}},
    };
    // The files of a folder that are not designs.
    auto exports = [this](const QString& dir) {
        QStringList names = QDir(MechPath(dir)).entryList(QDir::Files, QDir::Name);
        names.removeIf([](const QString& name) { return name.endsWith(".zqm"); });
        return names;
    };
    for (const int pass : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, run %2").arg(c.name).arg(pass).toStdString());
            QStringList lines;
            for (const BatchJob& row : c.rows)
                lines.append(Expected(row.path, row.omniConfig == "N/A" ? QString() : row.omniConfig).line);
            ui().clear();
            EXPECT_EQ(Export(c.rows), lines);
            EXPECT_EQ(done, c.rows.size());

            QSet<QByteArray> texts;
            for (const Out& out : c.files) texts.insert(out.text);
            ASSERT_EQ(texts.size(), c.files.size()) << "each file's own text tells it apart";
            QMap<QString, QStringList> held;
            for (const Out& out : c.files) {
                EXPECT_EQ(folder.read(QStringLiteral("mechs/") + out.file), out.text) << out.file;
                held[QFileInfo(out.file).path()].append(QFileInfo(out.file).fileName());
            }
            for (auto it = held.cbegin(); it != held.cend(); ++it) EXPECT_EQ(exports(it.key()), it.value());

            QList<MessageRequest> shown = ui().messages();
            if (c.renamed.isEmpty()) {
                EXPECT_TRUE(shown.isEmpty()) << ui().messageTexts().join("\n").toStdString();
                continue;
            }
            shown.removeIf([](const MessageRequest& m) { return m.title != "Multi Print"; });
            ASSERT_EQ(shown.size(), 1) << ui().messageTexts().join("\n").toStdString();
            EXPECT_EQ(shown.first().icon, MsgIcon::Information);
            EXPECT_EQ(shown.first().buttons, MsgButtons::Ok);
            const QStringList text = shown.first().text.split("\r\n");
            ASSERT_GE(text.size(), 2);
            EXPECT_TRUE(text.first().startsWith("Designs of this batch share a model in one folder"));
            QStringList named;
            for (const QString& file : c.renamed)
                named.append("\t" + QDir::toNativeSeparators(MechPath(file)));
            EXPECT_EQ(text.mid(2), named);
        }
    }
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

TEST_F(BatchExportTest, AnUnreadableFileIsNamedAndSkipped) {
    ASSERT_TRUE(folder.write("mechs/junk.zqm", QByteArray(40, 'x')));
    const QString a = WritePlain("a.zqm");
    ui().clear();
    EXPECT_EQ(Export({{MechPath("junk.zqm"), "N/A"}, {a, "N/A"}}), QStringList{Expected(a).line});
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(ui().messages().first().text.contains(QDir::toNativeSeparators(MechPath("junk.zqm"))));
    EXPECT_EQ(done, 1);
}

// Game-server files that the file system does not let be written (a folder where the file
// should be, the design's folder gone when its file is written, a model whose bare name fits
// but whose numbered name is too long) and design files that cannot be read show nothing
// while the run goes on and are not in the summary; the others are written and listed. When
// the run has ended one message names every design not read with the reader's reason, every
// file not written with the file system's, then the files written under numbered names.
// Nothing is logged as a fault.
TEST_F(BatchExportTest, FilesNotReadOrNotWrittenAreToldOnceAndLeftOutOfTheSummary) {
    for (const char* dir : {"blocked", "gone", "long", "pair"}) ASSERT_TRUE(QDir().mkpath(MechPath(dir)));
    // A name of 252 characters fits a file name (255 bytes at most); numbered, it does not.
    Plain longModel;
    longModel.model = QString(252, QLatin1Char('L'));
    Plain wren;
    wren.name = "Iron Wren";
    Plain other;
    other.model = "OT-9";
    const QString pairA = WritePlain("pair/a.zqm");
    const QString blocked = WritePlain("blocked/a.zqm");
    ASSERT_TRUE(QDir().mkpath(MechPath("blocked/XR-4C")));
    const QString gone = WritePlain("gone/a.zqm");
    const QString longA = WritePlain("long/a.zqm", longModel);
    const QString longB = WritePlain("long/b.zqm", longModel);
    const QString pairB = WritePlain("pair/b.zqm", wren);
    const QString good = WritePlain("good.zqm", other);
    // A model that gives no file name.
    Plain dots;
    dots.model = "..";
    const QString nameless = WritePlain("nameless.zqm", dots);
    const QList<UnreadableDesign> unreadable = WriteUnreadables();

    struct Unwritten {
        const char* what;
        QString design;
        QString file;       // the game-server file not written
        const char* cause;  // what the file system's reason says
    };
    const Unwritten unwritten[] = {
        {"a folder where the file should be", blocked, MechPath("blocked/XR-4C"), "directory"},
        {"the design's folder gone when its file is written", gone, MechPath("gone/XR-4C"), "No such file"},
        {"a numbered name too long", longB, MechPath("long/" + longModel.model + " (2)"), "too long"},
    };
    // longA, listed before longB, takes the bare name; longB's numbered one is too long.
    QList<BatchJob> jobs;
    for (const QString& path : {pairA, blocked, gone, longA}) jobs.append({path, "N/A"});
    for (const UnreadableDesign& u : unreadable) jobs.append({u.path, "N/A"});
    for (const QString& path : {longB, nameless, pairB, good}) jobs.append({path, "N/A"});
    const QStringList written{Expected(pairA).line, Expected(longA).line, Expected(pairB).line,
                              Expected(good).line};
    const QByteArray pairBText = Expected(pairB).mux;
    atStatus = [&](const QString& text) {
        if (text == "Printing " + gone) {
            ASSERT_TRUE(QDir(MechPath("gone")).removeRecursively());
        }
    };
    ui().clear();
    EXPECT_EQ(Export(jobs), written);
    EXPECT_EQ(done, written.size());
    EXPECT_EQ(folder.read("mechs/pair/XR-4C (2)"), pairBText);
    EXPECT_TRUE(QFileInfo(MechPath("long/" + longModel.model)).isFile());
    EXPECT_TRUE(QFileInfo(MechPath("OT-9")).isFile());
    for (const Unwritten& u : unwritten) EXPECT_FALSE(QFileInfo(u.file).isFile()) << u.what;

    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    const MessageRequest told = ui().messages().first();
    EXPECT_EQ(told.title, "Multi Print");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.buttons, MsgButtons::Ok);
    QStringList expected{
        "These design files could not be opened, so their game-server files were not written:", ""};
    for (const UnreadableDesign& u : unreadable) {
        Mech listed;
        QString reason;
        ASSERT_FALSE(ReadDesignQuietly(listed, u.path, reason)) << u.what;
        EXPECT_TRUE(reason.startsWith(u.reasonStart)) << u.what << ": " << reason.toStdString();
        expected << "\t" + QDir::toNativeSeparators(u.path) << "\t\t" + reason;
    }
    expected << ""
             << "The game-server files of these designs could not be written:"
             << "";
    const QStringList lines = told.text.split("\r\n");
    for (const Unwritten& u : unwritten) {
        expected << "\t" + QDir::toNativeSeparators(u.design);
        // The game-server file and the file system's reason, as it gives it.
        const qsizetype at = lines.indexOf(expected.last());
        ASSERT_GE(at, 0) << u.what << "\n" << told.text.toStdString();
        ASSERT_LT(at + 1, lines.size());
        const QString prefix = "\t\t" + QDir::toNativeSeparators(u.file) + ": ";
        EXPECT_TRUE(lines.at(at + 1).startsWith(prefix)) << u.what << ": " << lines.at(at + 1).toStdString();
        EXPECT_TRUE(lines.at(at + 1).contains(QString(u.cause), Qt::CaseInsensitive))
            << u.what << ": " << lines.at(at + 1).toStdString();
        expected << lines.at(at + 1);
    }
    expected << "\t" + QDir::toNativeSeparators(nameless) << "\t\tIts model \"..\" gives no file name.";
    expected << ""
             << "Designs of this batch share a model in one folder, so these game-server files were written "
                "under numbered names:"
             << ""
             << "\t" + QDir::toNativeSeparators(MechPath("pair/XR-4C (2)"));
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(LogText().contains("Function:")) << LogText().toStdString();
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
