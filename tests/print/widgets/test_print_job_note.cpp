// What a print job tells the user when it ends: the file a printer set to print to a PDF
// file wrote the job into (numbered for every job after the first, so that none replaces
// another), for one sheet and for a batch run; nothing for a printer, for a job that wrote
// nothing, or for a file that could not be written, whose failure is reported as before.

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <memory>

#include "common/Progress.h"
#include "print/BatchFixture.h"
#include "print/BatchRun.h"
#include "print/PrintCommands.h"
#include "print/PrintDesignFile.h"
#include "print/PrintJobSettings.h"
#include "print/RecordingSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "support/widgets/PdfPrinter.h"

namespace {

class PrintJobNoteTest : public BatchFixture {
protected:
    // One sheet as one job (the main window's File > Print), and the note it gives.
    QString PrintOne(DrawingSurface& printer, const QString& design) {
        PrintJobSettings settings;
        settings.toPrinter = true;
        PrintDesignFile(design, QString(), settings, printer);
        return PrintJobNote(printer, 1);
    }
    // A batch run of the designs (Multi-Print), and the note it gives.
    QString PrintBatch(DrawingSurface& printer, const QStringList& designs) {
        QList<BatchJob> jobs;
        for (const QString& path : designs) jobs.append(BatchJob{path, QStringLiteral("N/A")});
        Progress progress;
        BatchRun run(progress);
        run.PrintAll(jobs, printer, true);
        return run.JobNote();
    }
    QStringList PdfFiles(const QString& dir) const {
        return QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
};

TEST_F(PrintJobNoteTest, EachJobToAPdfFileNamesTheFileItWroteAndAFailedOneNamesNone) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    const QString out = folder.file("out");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString pdf = out + "/sheets.pdf";
    PrinterSurface printer(PdfPrinter(pdf));
    auto saved = [&](const char* sheets, const QString& file) {
        return QStringLiteral("Saved the %1 to %2")
            .arg(QLatin1String(sheets), QDir::toNativeSeparators(file));
    };

    struct Step {
        const char* name;
        std::function<QString()> run;
        QString note;
        QStringList files;  // the PDF files in the folder afterwards
        bool reported;      // a failure was shown
    } steps[] = {
        {"first job: one sheet",
         [&] { return PrintOne(printer, a); },
         saved("record sheet", pdf),
         {"sheets.pdf"},
         false},
        {"second job: a batch of two sheets",
         [&] {
             return PrintBatch(printer, {a, b});
         },
         saved("record sheets", out + "/sheets (2).pdf"),
         {"sheets (2).pdf", "sheets.pdf"},
         false},
        // A run whose only design does not open writes nothing and keeps no earlier name.
        {"a batch that prints nothing",
         [&] { return PrintBatch(printer, {MechPath("gone.zqm")}); },
         QString(),
         {"sheets (2).pdf", "sheets.pdf"},
         true},
        {"third job: a batch of one sheet",
         [&] { return PrintBatch(printer, {b}); },
         saved("record sheet", out + "/sheets (3).pdf"),
         {"sheets (2).pdf", "sheets (3).pdf", "sheets.pdf"},
         false},
        {"failed write of one sheet",
         [&] {
             EXPECT_TRUE(QDir(out).removeRecursively());
             return PrintOne(printer, a);
         },
         QString(),
         {},
         true},
        {"failed write of a batch",
         [&] {
             return PrintBatch(printer, {a, b});
         },
         QString(),
         {},
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ui().clear();
        const QString note = step.run();
        EXPECT_EQ(note, step.note);
        EXPECT_EQ(printer.WrittenFile().isEmpty(), step.note.isEmpty());
        EXPECT_EQ(PdfFiles(out), step.files);
        EXPECT_EQ(!ui().messages().isEmpty(), step.reported) << ui().messageTexts().join("\n").toStdString();
    }
    // A write that failed says why, as it always has.
    EXPECT_TRUE(ui().messageTexts().join("\n").contains("Unable to write " + out + "/sheets ("))
        << ui().messageTexts().join("\n").toStdString();
}

// Files already in the folder: the chosen file takes the first job (the print dialog asked
// before replacing it); every later job goes to the first numbered name that nothing has
// taken when it is written, and no other file's bytes change.
TEST_F(PrintJobNoteTest, NoJobReplacesAFileTheUserDidNotChoose) {
    const QString a = WritePlain("a.zqm");
    const QString out = folder.file("out");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString pdf = out + "/sheet.pdf";
    const QByteArray chosenBefore = "the chosen file, before any job";
    const QByteArray someoneElses = "someone else's numbered file";
    ASSERT_TRUE(folder.write("out/sheet.pdf", chosenBefore));
    ASSERT_TRUE(folder.write("out/sheet (2).pdf", someoneElses));
    PrinterSurface printer(PdfPrinter(pdf));
    QMap<QString, QByteArray> kept{{"sheet (2).pdf", someoneElses}};

    struct Step {
        const char* name;
        std::function<QString()> run;
        QString written;  // the file the job went to
        const char* sheets;
    } steps[] = {
        {"first job: the chosen file", [&] { return PrintOne(printer, a); }, "sheet.pdf", "record sheet"},
        {"second job: past the numbered file already there", [&] { return PrintOne(printer, a); },
         "sheet (3).pdf", "record sheet"},
        {"a batch",
         [&] {
             return PrintBatch(printer, {a, a});
         },
         "sheet (4).pdf", "record sheets"},
        {"a name set free again is taken again",
         [&] {
             EXPECT_TRUE(QFile::remove(out + "/sheet (3).pdf"));
             kept.remove("sheet (3).pdf");
             return PrintOne(printer, a);
         },
         "sheet (3).pdf", "record sheet"},
        {"a folder in the way is passed by",
         [&] {
             EXPECT_TRUE(QDir(out).mkdir("sheet (5).pdf"));
             return PrintOne(printer, a);
         },
         "sheet (6).pdf", "record sheet"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ui().clear();
        const QStringList before = PdfFiles(out);
        const QString note = step.run();
        EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();
        const QString written = out + "/" + step.written;
        EXPECT_EQ(note, QStringLiteral("Saved the %1 to %2")
                            .arg(QLatin1String(step.sheets), QDir::toNativeSeparators(written)));
        EXPECT_TRUE(folder.read("out/" + step.written).startsWith("%PDF-"));
        // Every other file is as it was.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            EXPECT_EQ(folder.read("out/" + it.key()), it.value()) << it.key().toStdString();
        QStringList expected = before;
        if (!expected.contains(step.written)) expected.append(step.written);
        expected.sort();
        EXPECT_EQ(PdfFiles(out), expected);
        kept.insert(step.written, folder.read("out/" + step.written));
    }
    EXPECT_NE(kept.value("sheet.pdf"), chosenBefore);
}

// A job that fails writes nothing and takes no name: the next good job takes the name the
// failed one was given, the chosen file itself when no job has been written to it yet.
TEST_F(PrintJobNoteTest, AFailedJobTakesNoName) {
    const QString a = WritePlain("a.zqm");
    const QString out = folder.file("out");
    const QString pdf = out + "/gone.pdf";
    PrinterSurface printer(PdfPrinter(pdf));
    auto saved = [](const QString& file) {
        return "Saved the record sheet to " + QDir::toNativeSeparators(file);
    };

    struct Step {
        const char* name;
        bool folderThere;
        QString note;  // empty: the job fails
        QStringList files;
    } steps[] = {
        {"no folder: the chosen file cannot be written", false, QString(), {}},
        {"the folder made: the chosen file", true, saved(pdf), {"gone.pdf"}},
        {"second job", true, saved(out + "/gone (2).pdf"), {"gone (2).pdf", "gone.pdf"}},
        {"the folder gone again: the numbered file cannot be written", false, QString(), {}},
        {"the folder made again: the first numbered name",
         true,
         saved(out + "/gone (2).pdf"),
         {"gone (2).pdf"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ui().clear();
        if (step.folderThere) {
            ASSERT_TRUE(QDir().mkpath(out));
        } else {
            ASSERT_TRUE(QDir(out).removeRecursively());
        }
        EXPECT_EQ(PrintOne(printer, a), step.note);
        EXPECT_EQ(ui().messages().isEmpty(), !step.note.isEmpty())
            << ui().messageTexts().join("\n").toStdString();
        EXPECT_EQ(PdfFiles(out), step.files);
    }
}

TEST_F(PrintJobNoteTest, AJobSentToAPrinterNamesNoFile) {
    const QString a = WritePlain("a.zqm");
    RecordingSurface printer;
    EXPECT_EQ(PrintOne(printer, a), QString());
    EXPECT_EQ(PrintBatch(printer, {a, a}), QString());
    EXPECT_EQ(printer.Lines().count("enddoc"), 3);
    EXPECT_TRUE(ui().messages().isEmpty());
}

}  // namespace
