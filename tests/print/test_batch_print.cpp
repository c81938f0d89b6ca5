// The batch print loop with a recording printer: every sheet is the one the record sheet
// draws for that file on an editor of its own, in the order of the snapshot; a row
// switched to another OmniMech configuration prints that configuration's slots; the
// "Base" row prints as opened; unreadable files and configurations gone from the file are
// skipped; a stop ends the run after the sheet in hand, a sheet that fails to print at once.

#include <QDir>

#include "common/Progress.h"
#include "files/DesignOpen.h"
#include "print/BatchFixture.h"
#include "print/BatchRun.h"
#include "print/PrintJobSettings.h"
#include "print/QtGtestPrinters.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "support/BatchRecordingSurface.h"
#include "support/Golden.h"

namespace {

class BatchPrintTest : public BatchFixture {
protected:
    // The recording cut into its documents (each ends with "enddoc").
    static QList<QStringList> Sheets(const RecordingSurface& printer) {
        QList<QStringList> sheets{{}};
        for (const QString& line : printer.Lines()) {
            sheets.last().append(line);
            if (line == "enddoc") sheets.append(QStringList());
        }
        EXPECT_TRUE(sheets.last().isEmpty()) << "a document was not ended";
        sheets.removeLast();
        return sheets;
    }
    // The sheet of a file printed straight on an editor of its own, switched when asked.
    static QStringList Reference(const QString& path, const QString& config = QString(),
                                 bool standard = true) {
        ScriptedUiServices aside;
        ScopedServices installed(aside);
        DesignEditor ed;
        QString reason;
        EXPECT_TRUE(ed.OpenMech(path, false, reason)) << reason.toStdString();
        if (!config.isEmpty()) {
            EXPECT_TRUE(ed.CurrentMech().ChangeOmniConfig(config, false));
            ed.Weapons().RefreshSelectedWeapons();
            ed.UpdateAllTonnages(false);
            ed.SetSaved(true);
        }
        RecordingSurface surface;
        PrintJobSettings settings;
        settings.adjustBV = true;
        settings.standardSheet = standard;
        settings.target = &surface;
        EXPECT_TRUE(PrintRecordSheet(ed.CurrentMech(), settings));
        return surface.Lines();
    }
    QList<QStringList> Print(const QList<BatchJob>& jobs, bool standard = true) {
        RecordingSurface printer;
        Progress progress;
        BatchRun run(progress);
        run.onStatus = [this](const QString& text) { statuses.append(text); };
        run.PrintAll(jobs, printer, standard);
        done = run.Done();
        stopped = run.Stopped();
        return Sheets(printer);
    }
    QStringList statuses;
    int done = 0;
    bool stopped = false;
};

TEST_F(BatchPrintTest, SheetsComeInTheOrderShownAfterASort) {
    QStringList paths;
    for (const char* name : {"Charlie", "alpha", "Bravo"}) {
        Plain p;
        p.name = name;
        p.model = QString(name).toUpper() + "-1";
        paths.append(WritePlain(QString(name) + ".zqm", p));
    }
    BatchListModel list;
    for (const QString& path : paths) ASSERT_TRUE(list.AddFile(path));
    list.SortByColumn(BatchListModel::ColName);
    ui().clear();
    const QList<QStringList> sheets = Print(list.Snapshot());
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets.at(0), Reference(paths.at(1)));
    EXPECT_EQ(sheets.at(1), Reference(paths.at(2)));
    EXPECT_EQ(sheets.at(2), Reference(paths.at(0)));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(ui().shown.isEmpty()) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(statuses.mid(0, 2), (QStringList{"Opening " + paths.at(1), "Printing " + paths.at(1)}));
    EXPECT_EQ(ui().busyDepth, 0);
}

TEST_F(BatchPrintTest, TheThirdConfigurationPrintsItsSlots) {
    const QString omni = WriteOmni("omni.zqm");
    ui().clear();
    const QList<QStringList> sheets = Print({{omni, "Gamma, Two"}, {omni, "Beta"}});
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets.at(0), Reference(omni, "Gamma, Two"));
    EXPECT_EQ(sheets.at(1), Reference(omni));
    EXPECT_NE(sheets.at(0), sheets.at(1));
    EXPECT_EQ(statuses.count("Changing omni config..."), 1);
    // The critical hit table's arm columns of the switched sheet: the Medium Laser of
    // "Gamma, Two" in the right arm, no Small Laser of "Beta" in the left.
    QStringList fragment;
    for (const QString& line : sheets.at(0))
        if (line.contains("Laser") || line.contains("Arm\"") || line.contains("Hunter"))
            fragment.append(line);
    const QByteArray dump = fragment.join('\n').toUtf8() + '\n';
    WriteGoldenIfAsked(dump, QStringLiteral("batch-omni-third-config.txt"));
    QFile golden(QStringLiteral(QX_TESTS_SOURCE_DIR "/print/golden/batch-omni-third-config.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(dump), QString::fromUtf8(golden.readAll()));
}

TEST_F(BatchPrintTest, BaseRowsPrintAsOpenedAndSkippedRowsAreReported) {
    const QString base = WriteUnlockedOmni("base.zqm");
    const QString omni = WriteOmni("omni.zqm");
    const QString plain = WritePlain("plain.zqm");
    ASSERT_TRUE(folder.write("mechs/junk.zqm", QByteArray(40, 'x')));
    ui().clear();
    const QList<QStringList> sheets =
        Print({{base, "Base"}, {MechPath("junk.zqm"), "N/A"}, {omni, "Zeta"}, {plain, "N/A"}});
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets.at(0), Reference(base));
    EXPECT_EQ(sheets.at(1), Reference(plain));
    EXPECT_EQ(done, 2);
    // The missing configuration's message, then, when the run has ended, the unreadable file
    // named.
    const QList<MessageRequest> shown = ui().messages();
    ASSERT_EQ(shown.size(), 2) << ui().messageTexts().join("\n").toStdString();
    EXPECT_EQ(shown.first().title, "Multi Print");
    EXPECT_TRUE(shown.first().text.contains("'Zeta'"));
    EXPECT_EQ(shown.last().title, "Multi Print");
    EXPECT_TRUE(shown.last().text.contains("\t" + QDir::toNativeSeparators(MechPath("junk.zqm")) + "\r\n"));
}

// Design files that cannot be read (gone, not a mech file, a folder, cut short) print nothing
// and show nothing while the run goes on: when the job has ended, one message names each
// with the reason the unit list gives (the reader's own, never the fault report), nothing is
// logged as a fault, and the others print.
TEST_F(BatchPrintTest, FilesThatCannotBeReadAreNamedOnceWhenTheRunEnds) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    const QList<UnreadableDesign> unreadable = WriteUnreadables();
    QList<BatchJob> jobs{{a, "N/A"}};
    QStringList named;
    for (const UnreadableDesign& u : unreadable) {
        SCOPED_TRACE(u.what);
        jobs.append({u.path, "N/A"});
        // The reason of the quiet read that the unit list names a member's file with.
        Mech listed;
        QString reason;
        ASSERT_FALSE(ReadDesignQuietly(listed, u.path, reason));
        EXPECT_TRUE(reason.startsWith(u.reasonStart)) << reason.toStdString();
        named.append("\t" + QDir::toNativeSeparators(u.path) + "\r\n\t\t" + reason);
    }
    jobs.append({b, "N/A"});
    BatchRecordingSurface printer;
    bool inJobWhenTold = false;
    ui().clear();
    ui().onMessage = [&](const MessageRequest&) { inJobWhenTold = printer.InBatch(); };
    Progress progress;
    BatchRun run(progress);
    run.PrintAll(jobs, printer, true);
    ui().onMessage = nullptr;

    EXPECT_EQ(Sheets(printer), (QList<QStringList>{Reference(a), Reference(b)}));
    EXPECT_EQ(run.Done(), 2);
    EXPECT_EQ(printer.batchEvents, (QStringList{"begin 0", "end 2"}));
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    const MessageRequest told = ui().messages().first();
    EXPECT_EQ(told.title, "Multi Print");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.buttons, MsgButtons::Ok);
    EXPECT_EQ(told.text,
              "These design files could not be opened, so their record sheets were not printed:\r\n\r\n" +
                  named.join("\r\n"));
    EXPECT_FALSE(inJobWhenTold) << "told when the job has ended";
    EXPECT_FALSE(LogText().contains("OpenMech")) << LogText().toStdString();
    EXPECT_EQ(ui().busyDepth, 0);
}

// A row that names a configuration of a file whose OmniMech base is not locked (the file
// changed since it was listed) prints nothing and is reported as missing (the batch export
// takes the same row as it opens).
TEST_F(BatchPrintTest, AnUnlockedOmniMechWithANamedConfigurationIsReportedMissing) {
    const QString base = WriteUnlockedOmni("base.zqm");
    ui().clear();
    EXPECT_TRUE(Print({{base, "Gamma, Two"}}).isEmpty());
    EXPECT_EQ(statuses.count("Changing omni config..."), 1);
    const QList<MessageRequest> shown = ui().messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().title, "Multi Print");
    EXPECT_TRUE(shown.first().text.contains("'Gamma, Two'"));
    EXPECT_EQ(done, 0);
}

TEST_F(BatchPrintTest, TheTextArmorDiagramWhenAsked) {
    // A design with a weapon: its range chart sits below the armor diagram.
    const QString omni = WriteOmni("omni.zqm");
    const QList<QStringList> text = Print({{omni, "Beta"}}, false);
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text.first(), Reference(omni, QString(), false));
    EXPECT_NE(text.first(), Reference(omni, QString(), true));
}

TEST_F(BatchPrintTest, AStopEndsTheRunAfterTheSheetInHand) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    RecordingSurface printer;
    Progress progress;
    ui().onEvents = [&] { progress.requestStop(); };
    BatchRun run(progress);
    run.PrintAll({{a, "N/A"}, {b, "N/A"}}, printer, true);
    ui().onEvents = nullptr;
    EXPECT_TRUE(run.Stopped());
    EXPECT_EQ(run.Done(), 1);
    EXPECT_EQ(Sheets(printer), QList<QStringList>{Reference(a)});
}

TEST_F(BatchPrintTest, AFailureMidRunIsReportedAndEndsTheRun) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    ui().clear();
    ui().onEvents = [] { throw std::runtime_error("printer gone"); };
    const QList<QStringList> sheets = Print({{a, "N/A"}, {b, "N/A"}});
    ui().onEvents = nullptr;
    EXPECT_EQ(sheets.size(), 1);
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_TRUE(ui().messages().first().text.contains("Function: MultiPrint"));
    EXPECT_EQ(ui().busyDepth, 0);
}

// A sheet that fails to print has told its failure itself, and the printer would fail the
// next sheets the same way: the run ends there, nothing further is opened or printed, and the
// job is finished as after any run.
TEST_F(BatchPrintTest, AFailedSheetEndsTheRun) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    const QString c = WritePlain("c.zqm");
    BatchRecordingSurface printer;
    printer.FailAtOperation(3);
    Progress progress;
    BatchRun run(progress);
    run.onStatus = [this](const QString& text) { statuses.append(text); };
    ui().clear();
    run.PrintAll({{a, "N/A"}, {b, "N/A"}, {c, "N/A"}}, printer, true);
    ASSERT_EQ(ui().messages().size(), 1) << ui().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(ui().messages().first().text.contains("Function: PrintMech"));
    EXPECT_EQ(statuses, (QStringList{"Opening " + a, "Printing " + a}));
    EXPECT_EQ(printer.batchEvents, (QStringList{"begin 0", "end 0"}));
    EXPECT_FALSE(printer.InBatch());
    EXPECT_FALSE(printer.HasError());
    EXPECT_EQ(run.Done(), 0);
    EXPECT_EQ(ui().busyDepth, 0);
}

TEST_F(BatchPrintTest, TheSheetsOfARunAreOneJobHoweverTheRunEnds) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    struct Case {
        const char* name;
        std::function<void(Progress&)> onEvents;
        const char* failEnd;
        QStringList events;
        bool reported;
    };
    const Case cases[] = {
        {"complete", {}, "", {"begin 0", "end 2"}, false},
        {"stopped", [](Progress& p) { p.requestStop(); }, "", {"begin 0", "end 1"}, false},
        {"failed",
         [](Progress&) { throw std::runtime_error("printer gone"); },
         "",
         {"begin 0", "end 1"},
         true},
        {"unfinished", {}, "Unable to write /x/sheets.pdf: disk full", {"begin 0", "end 2"}, true},
    };
    for (const Case& c : cases) {
        BatchRecordingSurface printer;
        printer.failBatchEnd = c.failEnd;
        Progress progress;
        ui().clear();
        if (c.onEvents) ui().onEvents = [&] { c.onEvents(progress); };
        BatchRun run(progress);
        run.PrintAll({{a, "N/A"}, {b, "N/A"}}, printer, true);
        ui().onEvents = nullptr;
        EXPECT_EQ(printer.batchEvents, c.events) << c.name;
        EXPECT_FALSE(printer.InBatch()) << c.name;
        EXPECT_FALSE(printer.HasError()) << c.name;
        ASSERT_EQ(ui().messages().size(), c.reported ? 1 : 0) << c.name;
        if (c.reported) {
            EXPECT_TRUE(ui().messages().first().text.contains("Function: MultiPrint")) << c.name;
            if (*c.failEnd) {
                EXPECT_TRUE(ui().messages().first().text.contains(c.failEnd)) << c.name;
            }
        }
    }
}

}  // namespace
