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
#include "support/PrintFileError.h"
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
    // The last write that failed names its file and why, and is no fault of the program.
    EXPECT_TRUE(ToldFileNotWritten(ui(), out + "/sheets (2).pdf"));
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

// A PDF file that cannot be written is the user's to fix, not a fault of the program: the
// job, one sheet (File > Print) or a batch (Multi-Print), tells which file and why in a
// "Print Error" message, logs nothing and leaves no file behind. The chosen file and a
// numbered one, each behind a regular file where a folder should be (which stops a write
// whoever runs it) and in a read-only folder (where permissions stop the user running the
// test; passed over when they do not, as for root).
TEST_F(PrintJobNoteTest, AFileThatCannotBeWrittenIsNamedWithItsCauseAndIsNoFault) {
    const QString a = WritePlain("a.zqm");
    const QString b = WritePlain("b.zqm");
    enum class Block { FileForFolder, ReadOnlyFolder };
    struct Case {
        const char* name;
        Block block;
        bool numbered;  // a job was written to the chosen file before the folder was blocked
        bool batch;
    } cases[] = {
        {"chosen file, a file where the folder should be", Block::FileForFolder, false, false},
        {"chosen file, a file where the folder should be, batch", Block::FileForFolder, false, true},
        {"numbered file, the folder replaced by a file", Block::FileForFolder, true, false},
        {"numbered file, the folder replaced by a file, batch", Block::FileForFolder, true, true},
        {"chosen file, read-only folder", Block::ReadOnlyFolder, false, false},
        {"numbered file, read-only folder", Block::ReadOnlyFolder, true, false},
        {"numbered file, read-only folder, batch", Block::ReadOnlyFolder, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = folder.file(QStringLiteral("out%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(out));
        const QString pdf = out + "/sheet.pdf";
        PrinterSurface printer(PdfPrinter(pdf));
        if (c.numbered) {
            ASSERT_FALSE(PrintOne(printer, a).isEmpty());
        }
        const QString unwritten = c.numbered ? out + "/sheet (2).pdf" : pdf;

        if (c.block == Block::FileForFolder) {
            ASSERT_TRUE(QDir(out).removeRecursively());
            ASSERT_TRUE(folder.write(QFileInfo(out).fileName(), "a file, not a folder"));
        } else {
            ASSERT_TRUE(QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
            QFile probe(out + "/probe");
            if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                // Permissions do not stop this user's writes.
                probe.remove();
                continue;
            }
        }
        const QStringList before = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const QByteArray logBefore = folder.read("velkor.log");
        ASSERT_FALSE(logBefore.isEmpty());
        ui().clear();

        const QString note = c.batch ? PrintBatch(printer, {a, b}) : PrintOne(printer, a);

        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        EXPECT_TRUE(printer.WrittenFile().isEmpty());
        EXPECT_FALSE(printer.HasError());
        EXPECT_TRUE(ToldFileNotWritten(ui(), unwritten));
        // The cause is the file system's own, as a program that creates that file is told.
        QFile same(unwritten);
        EXPECT_FALSE(same.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        EXPECT_TRUE(ui().messageTexts().join("\n").contains("Reason: " + same.errorString()))
            << same.errorString().toStdString() << "\n"
            << ui().messageTexts().join("\n").toStdString();
        EXPECT_EQ(folder.read("velkor.log"), logBefore) << "nothing logged as a fault";
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A link at the next numbered name, one that leads nowhere included, is taken: the job goes
// to the next name after it and the link stays as it was, still leading nowhere.
TEST_F(PrintJobNoteTest, ADanglingLinkAtTheNextNumberedNameIsPassedBy) {
    const QString a = WritePlain("a.zqm");
    const QString out = folder.file("out");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString link = out + "/sheet (2).pdf";
    const QString nowhere = out + "/nowhere.pdf";
    ASSERT_TRUE(QFile::link(nowhere, link));
    PrinterSurface printer(PdfPrinter(out + "/sheet.pdf"));

    const struct {
        const char* name;
        std::function<QString()> run;
        QString written;
    } jobs[] = {
        {"first job: the chosen file", [&] { return PrintOne(printer, a); }, "sheet.pdf"},
        {"second job: past the link", [&] { return PrintOne(printer, a); }, "sheet (3).pdf"},
        {"a batch: past the link and the second job",
         [&] {
             return PrintBatch(printer, {a, a});
         },
         "sheet (4).pdf"},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        ui().clear();
        EXPECT_FALSE(job.run().isEmpty());
        EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();
        EXPECT_EQ(printer.WrittenFile(), out + "/" + job.written);
        EXPECT_TRUE(folder.read("out/" + job.written).startsWith("%PDF-"));
        const QFileInfo still(link);
        EXPECT_TRUE(still.isSymLink());
        EXPECT_EQ(still.symLinkTarget(), nowhere);
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
}

// A numbered name is reserved when the job starts writing: the job creates it, empty and
// new-only, so another program that creates that name new-only meanwhile is refused and
// nothing it has is replaced. A job that is killed removes the empty file it created, so it
// takes no name; a file that is no longer the empty one it created stays.
TEST_F(PrintJobNoteTest, TheNumberedNameIsReservedWhileTheJobIsWritten) {
    const QString a = WritePlain("a.zqm");
    const QByteArray theirs = "another program's file";
    enum class End { Ended, Killed, KilledAfterAnotherWroteIntoIt };
    struct Case {
        const char* name;
        End end;
        QString next;  // the file the next job goes to
    } cases[] = {
        {"the job ends", End::Ended, "sheet (3).pdf"},
        {"the job is killed", End::Killed, "sheet (2).pdf"},
        {"the job is killed after another program wrote into the name", End::KilledAfterAnotherWroteIntoIt,
         "sheet (3).pdf"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = folder.file(QStringLiteral("out%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(out));
        const QString numbered = out + "/sheet (2).pdf";
        PrinterSurface printer(PdfPrinter(out + "/sheet.pdf"));
        ASSERT_FALSE(PrintOne(printer, a).isEmpty());
        ui().clear();

        // The second job starts writing; another program then creates the name new-only, or
        // opens it to write as it is.
        printer.Print(QStringLiteral("A line"));
        ASSERT_FALSE(printer.HasError()) << printer.ErrorText().toStdString();
        QFile other(numbered);
        bool createdByOther = false;
        if (c.end == End::KilledAfterAnotherWroteIntoIt) {
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        } else {
            createdByOther = other.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            EXPECT_FALSE(createdByOther) << "the name was not reserved";
        }
        if (other.isOpen()) {
            other.write(theirs);
            other.close();
        }

        if (c.end == End::Ended) {
            printer.EndDoc();
        } else {
            printer.KillDoc();
        }
        EXPECT_FALSE(printer.HasError()) << printer.ErrorText().toStdString();
        const QByteArray left = folder.read(QFileInfo(out).fileName() + "/sheet (2).pdf");
        if (createdByOther) {
            // Another program's file is as it left it.
            EXPECT_EQ(left, theirs);
            continue;
        }
        switch (c.end) {
            case End::Ended:
                EXPECT_EQ(printer.WrittenFile(), numbered);
                EXPECT_TRUE(left.startsWith("%PDF-"));
                break;
            case End::Killed:
                EXPECT_FALSE(QFileInfo(numbered).isSymLink() || QFileInfo::exists(numbered))
                    << "the killed job kept its name";
                break;
            case End::KilledAfterAnotherWroteIntoIt:
                EXPECT_EQ(left, theirs) << "a file that is no longer the job's empty one was removed";
                break;
        }
        EXPECT_EQ(PrintOne(printer, a),
                  "Saved the record sheet to " + QDir::toNativeSeparators(out + "/" + c.next));
        EXPECT_TRUE(ui().messages().isEmpty()) << ui().messageTexts().join("\n").toStdString();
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
