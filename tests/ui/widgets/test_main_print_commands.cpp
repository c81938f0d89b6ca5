// The main window's print commands: their entries, refusals, the print dialog as each
// command shows it, the sheet on the session printer or in the preview window, Print
// Setup, Multi-Print, the window disabled while a sheet prints, and the status bar naming
// the file a sheet printed to a PDF file went to.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "MainWindowFixture.h"
#include "common/widgets/Twips.h"
#include "editor/StatusPanels.h"
#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/frmPrintPrev.h"
#include "print/widgets/frmPrinter.h"
#include "rules/Pilots.h"
#include "support/PrintFileError.h"
#include "support/widgets/PdfPrinter.h"

namespace {

// What the print dialog looked like when it came up.
struct DialogSeen {
    bool shown = false;
    QString title;
    QString printCaption;
    bool consoleRow = false;
};

class PrintCommandsTest : public MainWindowTest {
protected:
    // Answers the next print dialog: act sets its controls and closes it (nothing: Print).
    void answerDialog(frmMain& w, std::function<void(frmPrinter&)> act = {}) {
        QTimer::singleShot(0, [this, &w, act] {
            auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen.shown = true;
            seen.title = dialog->windowTitle();
            seen.printCaption = dialog->PButPrint->text();
            seen.consoleRow = dialog->cmboCommand->isVisibleTo(dialog);
            windowEnabledInDialog = w.isEnabled();
            if (act)
                act(*dialog);
            else
                dialog->PButPrint->click();
        });
    }
    // Closes the next preview window after looking at it.
    void answerPreview(frmMain& w) {
        QTimer::singleShot(0, [this, &w] {
            // The preview comes up after the dialog: wait for it.
            QTimer::singleShot(0, [this, &w] {
                auto* preview = qobject_cast<frmPrintPrev*>(QApplication::activeModalWidget());
                previewShown = preview != nullptr;
                if (!preview) return;
                windowEnabledInPreview = w.isEnabled();
                previewPage = preview->Picture2->size();
                preview->PButDone->click();
            });
        });
    }

    void makeOmni(frmMain& w, bool locked) {
        MechFields& f = w.Editor().CurrentMech().Fields();
        f.IsOmniMech = true;
        f.OmniBaseLocked = locked;
    }

    std::shared_ptr<RecordingSurface> printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session{printer};
    DialogSeen seen;
    bool windowEnabledInDialog = false;
    bool windowEnabledInPreview = true;
    bool previewShown = false;
    QSize previewPage;
};

TEST_F(PrintCommandsTest, TheEntriesStandAboveTheRecentFilesAndMultiPrintWaitsForItsWindow) {
    frmMain& w = makeWindow();
    const QStringList file = MenuCaptions(w.mnuFile->actions());
    const int at = file.indexOf("Print");
    ASSERT_GE(at, 2);
    EXPECT_EQ(file.mid(at - 2, 8), (QStringList{"&Convert V1 Mechs", "WriteBVs", "Print", "Print Preview",
                                                "Print Setup", "Print Blank Sheet", "Multi-Print", "-"}));
    EXPECT_FALSE(w.mnuFileMultiPrint->isEnabled());
    int opened = 0;
    WindowOpeners::Set(SubsystemWindow::MultiPrint, [&](DesignHost& m) {
        EXPECT_EQ(&m, &w);
        ++opened;
    });
    emit w.mnuFile->aboutToShow();
    EXPECT_TRUE(w.mnuFileMultiPrint->isEnabled());
    w.mnuFileMultiPrint->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(PrintCommandsTest, RefusalsShowTheirMessageAndNoDialog) {
    struct Case {
        const char* name;
        bool saved;
        bool omni, locked;
        QAction* frmMain::*entry;
        QString text;
    } cases[] = {
        {"Print unsaved", false, false, false, &frmMain::mnuFilePrint,
         "You need to save the mech before printing."},
        {"Print unlocked omni", true, true, false, &frmMain::mnuFilePrint,
         "You can not print out the base omni chassis. You need to lock the chassis before printing."},
        {"Preview unlocked omni", false, true, false, &frmMain::mnuFilePrintPrev,
         "You can not print out the base omni chassis. You need to lock the chassis before printing."},
    };
    frmMain& w = makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.services.clear();
        seen = {};
        makeOmni(w, c.locked);
        w.Editor().CurrentMech().Fields().IsOmniMech = c.omni;
        w.Editor().SetSaved(c.saved);
        answerDialog(w, [](frmPrinter& d) { d.PButCancel->click(); });
        (w.*c.entry)->trigger();
        flush();
        EXPECT_FALSE(seen.shown);
        ASSERT_EQ(ui.services.messages().size(), 1);
        EXPECT_EQ(ui.services.messages().front().text, c.text);
        EXPECT_EQ(ui.services.messages().front().title, "Unable to print");
        EXPECT_EQ(ui.services.messages().front().icon, MsgIcon::Critical);
        EXPECT_TRUE(printer->Lines().isEmpty());
        EXPECT_EQ(w.Editor().IsSaved(), c.saved);
    }
}

TEST_F(PrintCommandsTest, PrintBlankSheetPrintsAnUnsavedUnlockedOmniMech) {
    frmMain& w = makeWindow();
    makeOmni(w, false);
    w.Editor().SetSaved(false);
    answerDialog(w);
    w.mnuFilePrintBlankSheet->trigger();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Print");
    EXPECT_TRUE(windowEnabledInDialog);
    ASSERT_FALSE(printer->Lines().isEmpty());
    EXPECT_EQ(printer->Lines().last(), "enddoc");
    EXPECT_TRUE(ui.services.messages().isEmpty());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.Editor().IsSaved());  // printing changes no flag
}

TEST_F(PrintCommandsTest, CancelAndTheFramePrintNothingAndLeaveTheWindowEnabled) {
    frmMain& w = makeWindow();
    w.Editor().SetSaved(true);
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame" : "Cancel");
        answerDialog(w, [byFrame](frmPrinter& d) { byFrame ? (void)d.close() : d.PButCancel->click(); });
        w.mnuFilePrint->trigger();
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(printer->Lines().isEmpty());
        EXPECT_TRUE(w.isEnabled());
    }
}

TEST_F(PrintCommandsTest, TheDialogAsksForTheConsolePilotOnlyWithACommandConsole) {
    frmMain& w = makeWindow();
    w.Editor().SetSaved(true);
    for (qint16 cockpit : {0, 1, 2}) {
        SCOPED_TRACE(cockpit);
        w.Editor().CurrentMech().Fields().CockpitType = cockpit;
        answerDialog(w, [](frmPrinter& d) { d.PButCancel->click(); });
        w.mnuFilePrint->trigger();
        EXPECT_EQ(seen.consoleRow, cockpit == 1);
    }
}

TEST_F(PrintCommandsTest, PreviewCaptionsThenPrintAgainAndTheWindowDisabledMeanwhile) {
    frmMain& w = makeWindow();
    answerDialog(w);
    answerPreview(w);
    w.mnuFilePrintPrev->trigger();
    EXPECT_EQ(seen.title, "Preview");
    EXPECT_EQ(seen.printCaption, "&Preview");
    EXPECT_TRUE(windowEnabledInDialog);
    EXPECT_TRUE(previewShown);
    EXPECT_FALSE(windowEnabledInPreview);
    // The preview page is the session printer's printable area at the screen's resolution.
    EXPECT_NEAR(previewPage.width(), TwipsToPixelsX(printer->ScaleWidth()), 1);
    EXPECT_NEAR(previewPage.height(), TwipsToPixelsY(printer->ScaleHeight()), 1);
    EXPECT_TRUE(printer->Lines().isEmpty());  // nothing went to the printer
    EXPECT_TRUE(w.isEnabled());

    w.Editor().SetSaved(true);
    answerDialog(w);
    w.mnuFilePrint->trigger();
    EXPECT_EQ(seen.title, "Print");
    EXPECT_EQ(seen.printCaption, "&Print");
    EXPECT_FALSE(printer->Lines().isEmpty());
}

TEST_F(PrintCommandsTest, TheDialogsChoicesReachTheSheet) {
    frmMain& w = makeWindow();
    w.Pilots().Records() = {{"Kai", 3, 4}};
    w.Editor().SetSaved(true);
    answerDialog(w, [](frmPrinter& d) {
        d.cmboPilot->lineEdit()->setText("kai");
        d.PButPrint->click();
    });
    w.mnuFilePrint->trigger();
    EXPECT_TRUE(printer->Text().contains("Pilot Name: kai")) << printer->Text().toStdString();
    EXPECT_TRUE(printer->Text().contains("Gunnery: 3          Piloting: 4"));
}

TEST_F(PrintCommandsTest, WithoutAPrinterPrintSetupComesFirst) {
    frmMain& w = makeWindow();
    w.Editor().SetSaved(true);
    SetSessionPrinterSurface(nullptr);
    auto chosen = std::make_shared<RecordingSurface>();
    std::vector<std::shared_ptr<DrawingSurface>> answers = {nullptr, chosen};
    int asked = 0;
    ScopedPrinterSurfaceChooser chooser([&](const QString&) {
        auto next = answers.at(size_t(asked));
        ++asked;
        return next;
    });
    // Its cancel: no dialog, nothing printed, no message.
    answerDialog(w, [](frmPrinter& d) { d.PButCancel->click(); });
    w.mnuFilePrint->trigger();
    flush();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(seen.shown);
    EXPECT_TRUE(ui.services.shown.isEmpty());
    // A printer chosen: the dialog, the sheet on it, and it stays the session printer.
    answerDialog(w);
    w.mnuFilePrint->trigger();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(SessionPrinterSurface(), chosen);
    EXPECT_FALSE(chosen->Lines().isEmpty());
    EXPECT_EQ(asked, 2);
}

TEST_F(PrintCommandsTest, PrintSetupKeepsTheChoiceAndItsCancelChangesNothing) {
    frmMain& w = makeWindow();
    auto chosen = std::make_shared<RecordingSurface>();
    std::vector<std::shared_ptr<DrawingSurface>> answers = {nullptr, chosen};
    int asked = 0;
    ScopedPrinterSurfaceChooser chooser([&](const QString&) { return answers.at(size_t(asked++)); });
    w.mnuFilePrintSetup->trigger();
    EXPECT_EQ(SessionPrinterSurface(), printer);
    EXPECT_TRUE(ui.services.shown.isEmpty());
    w.mnuFilePrintSetup->trigger();
    EXPECT_EQ(SessionPrinterSurface(), chosen);
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

// The rightmost column of a part of a widget's picture that holds a dark pixel (its text),
// in the widget's coordinates; -1 when none does.
int rightmostInk(QWidget& widget, const QRect& area) {
    const QImage image = widget.grab(area).toImage();
    const int ratio = std::max(1, int(widget.devicePixelRatioF()));
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return area.left() + x / ratio;
    return -1;
}

// The label of the status bar's note.
QLabel* noteLabel(frmMain& w) { return w.sbarMain->findChild<QLabel*>("lblStatusNote"); }

TEST_F(PrintCommandsTest, TwoPrintsToOnePdfFileMakeTwoFilesAndTheStatusBarNamesEach) {
    frmMain& w = makeWindow();
    w.show();
    const QString out = folder.file("sheets");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString pdf = out + "/Skitra SK-1.pdf";
    const QString second = out + "/Skitra SK-1 (2).pdf";
    ScopedSessionPrinterSurface toPdf(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    QLabel* bv = w.findChild<QLabel*>("colBV");
    ASSERT_NE(bv, nullptr);
    QLabel* label = noteLabel(w);
    ASSERT_NE(label, nullptr);
    auto print = [&](QAction* entry) {
        w.Editor().SetSaved(true);
        ui.services.clear();
        answerDialog(w);
        entry->trigger();
        flush();
    };

    print(w.mnuFilePrint);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.StatusNoteText(), "Saved the record sheet to " + QDir::toNativeSeparators(pdf));

    // The second job goes to a numbered file, which the bar names; the first stays.
    print(w.mnuFilePrint);
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"Skitra SK-1 (2).pdf", "Skitra SK-1.pdf"}));
    const QString note = "Saved the record sheet to " + QDir::toNativeSeparators(second);
    EXPECT_EQ(w.StatusNoteText(), note);
    // In a window wide enough the note is drawn whole in a label of its own beside the
    // totals, and ends where its text ends. (The narrowest window leaves the note no room:
    // it is wider by the text, the label's frame and indent, and the bar's gap.)
    w.resize(w.minimumWidth() + label->fontMetrics().horizontalAdvance(note) + 50, w.height());
    flush();
    EXPECT_TRUE(bv->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), note);
    const QRect inside = label->contentsRect();
    const int textStart = inside.left() + label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const int textWidth = label->fontMetrics().horizontalAdvance(note);
    EXPECT_LE(textStart + textWidth, inside.right());
    EXPECT_NEAR(rightmostInk(*label, inside), textStart + textWidth, 4);
    EXPECT_TRUE(label->toolTip().isEmpty()) << "nothing is cut, nothing to hover";
    EXPECT_TRUE(w.sbarMain->currentMessage().isEmpty());

    // A change of the design takes the note away; the totals stay.
    w.Editor().SetText(w.Editor().Setup().txtName, "Skitra Prime");
    flush();
    EXPECT_TRUE(w.StatusNoteText().isEmpty());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(bv->isVisible());

    // Print Blank Sheet is a job too: the third file.
    print(w.mnuFilePrintBlankSheet);
    EXPECT_EQ(w.StatusNoteText(),
              "Saved the record sheet to " + QDir::toNativeSeparators(out + "/Skitra SK-1 (3).pdf"));

    // A file that cannot be written: the file and why, no fault report, and no note of a
    // success.
    ASSERT_TRUE(QDir(out).removeRecursively());
    print(w.mnuFilePrint);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(ToldFileNotWritten(ui.services, second));
    EXPECT_TRUE(w.sbarMain->currentMessage().isEmpty());
    EXPECT_TRUE(w.StatusNoteText().isEmpty());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(bv->isVisible());
}

// The chosen file and a numbered one are already in the folder: the first print replaces the
// chosen file (the print dialog asked), the second goes past the numbered one, which keeps
// its bytes, and the note names the new file.
TEST_F(PrintCommandsTest, PrintsBesideFilesAlreadyThereReplaceOnlyTheChosenFile) {
    frmMain& w = makeWindow();
    w.show();
    w.Editor().SetSaved(true);
    const QString out = folder.file("sheets");
    ASSERT_TRUE(QDir().mkpath(out));
    const QByteArray someoneElses = "someone else's numbered file";
    ASSERT_TRUE(folder.write("sheets/sheet.pdf", "the chosen file"));
    ASSERT_TRUE(folder.write("sheets/sheet (2).pdf", someoneElses));
    ScopedSessionPrinterSurface toPdf(std::make_shared<PrinterSurface>(PdfPrinter(out + "/sheet.pdf")));

    answerDialog(w);
    w.mnuFilePrint->trigger();
    flush();
    const QByteArray firstJob = folder.read("sheets/sheet.pdf");
    EXPECT_TRUE(firstJob.startsWith("%PDF-"));
    EXPECT_EQ(w.StatusNoteText(),
              "Saved the record sheet to " + QDir::toNativeSeparators(out + "/sheet.pdf"));

    answerDialog(w);
    w.mnuFilePrint->trigger();
    flush();
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"sheet (2).pdf", "sheet (3).pdf", "sheet.pdf"}));
    EXPECT_EQ(folder.read("sheets/sheet (2).pdf"), someoneElses);
    EXPECT_EQ(folder.read("sheets/sheet.pdf"), firstJob);
    EXPECT_TRUE(folder.read("sheets/sheet (3).pdf").startsWith("%PDF-"));
    EXPECT_EQ(w.StatusNoteText(),
              "Saved the record sheet to " + QDir::toNativeSeparators(out + "/sheet (3).pdf"));

    // The file chosen anew in Print Setup (whose dialog asked again): the next print goes
    // to it, the numbered files keep their bytes.
    const QByteArray third = folder.read("sheets/sheet (3).pdf");
    ScopedPrinterSurfaceChooser chooser(
        [&](const QString&) { return std::make_shared<PrinterSurface>(PdfPrinter(out + "/sheet.pdf")); });
    w.mnuFilePrintSetup->trigger();
    answerDialog(w);
    w.mnuFilePrint->trigger();
    flush();
    EXPECT_EQ(w.StatusNoteText(),
              "Saved the record sheet to " + QDir::toNativeSeparators(out + "/sheet.pdf"));
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"sheet (2).pdf", "sheet (3).pdf", "sheet.pdf"}));
    EXPECT_EQ(folder.read("sheets/sheet (2).pdf"), someoneElses);
    EXPECT_EQ(folder.read("sheets/sheet (3).pdf"), third);
}

// After a print to a PDF file every total of the status bar stays in sight beside the note
// and shows the design's figures, in a window wide enough for the whole note, in a narrow
// one (the note cut in its middle, the file's name in sight, the whole text on hover) and in
// the narrowest (the note cut to the room the panels leave, the whole text on hover).
TEST_F(PrintCommandsTest, AfterAPrintToAPdfFileTheTotalsAndTheNoteAreSeenTogether) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    makeSaveable(w, "Skitra");
    w.Editor().SetValue(w.Editor().Setup().spinWalking, 5);
    w.Editor().SetSaved(true);
    flush();
    const QString out = folder.file("Record sheets of the second company");
    ASSERT_TRUE(QDir().mkpath(out));
    ScopedSessionPrinterSurface toPdf(
        std::make_shared<PrinterSurface>(PdfPrinter(out + "/Skitra SK-1 as printed for the campaign.pdf")));
    QLabel* label = noteLabel(w);
    ASSERT_NE(label, nullptr);

    enum Width { Wide, Narrow, Narrowest };
    struct Case {
        const char* name;
        Width width;
        QString file;
    } cases[] = {
        {"wide window", Wide, "Skitra SK-1 as printed for the campaign.pdf"},
        {"narrow window", Narrow, "Skitra SK-1 as printed for the campaign (2).pdf"},
        {"narrowest window", Narrowest, "Skitra SK-1 as printed for the campaign (3).pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString note = "Saved the record sheet to " + QDir::toNativeSeparators(out + "/" + c.file);
        const int extra = c.width == Wide     ? label->fontMetrics().horizontalAdvance(note) + 50
                          : c.width == Narrow ? label->fontMetrics().averageCharWidth() * 32
                                              : 0;
        w.resize(w.minimumWidth() + extra, w.height());
        flush();
        answerDialog(w);
        w.mnuFilePrint->trigger();
        flush();
        ASSERT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
        ASSERT_EQ(w.StatusNoteText(), note);

        for (const QString& key : StatusPanels::Keys()) {
            SCOPED_TRACE(key.toStdString());
            const QLabel* panel = w.sbarMain->findChild<QLabel*>(key);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(panel->text(), w.Editor().Status().Text(key));
            EXPECT_FALSE(panel->text().trimmed().endsWith(": 0"))
                << "the design's figure, not the start text";
            EXPECT_GE(panel->width(), panel->sizeHint().width());
            EXPECT_FALSE(panel->geometry().intersects(label->geometry()));
        }
        EXPECT_TRUE(label->isVisible());
        EXPECT_LE(label->geometry().right(), w.sbarMain->width());
        const QString shown = label->text();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown),
                  std::max(0, label->contentsRect().width() -
                                  label->fontMetrics().horizontalAdvance(QLatin1Char('x'))));
        if (c.width == Wide) {
            EXPECT_EQ(shown, note);
            continue;
        }
        EXPECT_NE(shown, note);
        EXPECT_EQ(label->toolTip(), note);
        if (c.width == Narrow) {
            EXPECT_TRUE(shown.startsWith("Saved the")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith("(2).pdf")) << shown.toStdString();
        }
    }
}

TEST_F(PrintCommandsTest, ASheetSentToAPrinterLeavesTheTotalsInTheStatusBar) {
    frmMain& w = makeWindow();
    w.show();
    w.Editor().SetSaved(true);
    answerDialog(w);
    w.mnuFilePrint->trigger();
    flush();
    EXPECT_FALSE(printer->Lines().isEmpty());
    EXPECT_TRUE(w.sbarMain->currentMessage().isEmpty());
    EXPECT_TRUE(w.findChild<QLabel*>("colBV")->isVisible());
}

}  // namespace
