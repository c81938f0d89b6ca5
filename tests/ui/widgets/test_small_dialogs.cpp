/*
 * Tests the about box, credits window, print string help, export type chooser and beta warning as
 * a user meets them: their texts, buttons, links and stored settings. Nothing opens on the
 * desktop. UrlCatcher takes mailto links through QDesktopServices, and ScriptedServicesFixture
 * records message requests for the test to read. ScopedPath narrows PATH so the search for a
 * system information tool sees only a temporary folder. CreditsGuard restores the credit pages
 * that each credits test replaces. click() sends a bare press and release, so widgets that act on
 * mouse events rather than on a clicked signal respond.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "common/UiServices.h"
#include "rules/Credits.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmBeta.h"
#include "ui/main/frmCredits.h"
#include "ui/main/frmExportType.h"
#include "ui/main/frmPrintStringHelp.h"

namespace {
// Takes the links that the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open, in order; tests check the count to tell one open from none or
    // several.
    QList<QUrl> urls;
public slots:
    // Declared as a slot because QDesktopServices::setUrlHandler calls the handler by method name,
    // passing it the URL.
    void open(const QUrl& url) { urls.append(url); }
};

// PATH pointed at a folder of our own for the test's lifetime.
class ScopedPath {
public:
    // Saves the current PATH before replacing it, so the destructor can put it back even when an
    // assertion ends the test early.
    explicit ScopedPath(const QString& path) : saved_(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~ScopedPath() { qputenv("PATH", saved_); }

private:
    // The PATH in force when the guard was made.
    QByteArray saved_;
};

// Presses and releases the left button, each event delivered synchronously before the function
// returns; labels and picture areas that turn pages or open links on mouse events receive them
// this way.
void click(QWidget* w) {
    // A point just inside the top-left corner, so even a small label receives it.
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The release reports NoButton as the buttons still held, as a real release does.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Captures the credit pages at construction and restores them at destruction, so a test's
// SetCreditPages does not carry into later tests.
struct CreditsGuard {
    QStringList pages = CreditPages();
    ~CreditsGuard() { SetCreditPages(pages); }
};
}  // namespace

TEST(AboutBox, TextsAndMailLink) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About The Quorvalindrex");
    EXPECT_EQ(about.lblTitle->text(), "The Quorvalindrex");
    EXPECT_EQ(about.lblVersion->text(), VersionText());
    EXPECT_TRUE(about.lblVersion->text().startsWith("Version "));
    EXPECT_TRUE(about.lblDescription[0]->text().startsWith("The Quorvalindrex"));
    EXPECT_TRUE(about.lblDescription[0]->text().endsWith("please contact:"));
    EXPECT_EQ(about.lblEmailJorv->toolTip(), "Send email to Jorv");
    EXPECT_TRUE(about.lblDisclaimer->text().contains("\r\n"));
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");

    UrlCatcher catcher;
    // The handler is unset right after the click, so the local catcher is not left registered
    // after it goes out of scope.
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    click(about.lblEmailJorv);
    QDesktopServices::unsetUrlHandler("mailto");
    // An ASSERT, so first() below is never called on an empty list.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().scheme(), "mailto");
    EXPECT_EQ(catcher.urls.first().toString(), frmAbout::AuthorMailLink());
}

TEST(AboutBox, SystemInfoUnavailableWithoutATool) {
    ScriptedServicesFixture ui;
    QTemporaryDir bin;
    // A file of the right name that cannot be run is not a tool.
    QFile notRunnable(bin.filePath("hardinfo"));
    // Opening for writing and closing creates an empty file of the tool's name, with no owner
    // execute permission set here.
    ASSERT_TRUE(notRunnable.open(QIODevice::WriteOnly));
    notRunnable.close();
    // PATH holds only the temporary folder, so no tool installed on the machine can be found.
    ScopedPath path(bin.path());
    EXPECT_TRUE(frmAbout::FindSystemInfoTool().isEmpty());
    frmAbout::StartSysInfo();
    // With no tool found, StartSysInfo reports through the services instead of starting anything,
    // and exactly one plain OK message is recorded.
    ASSERT_EQ(ui.services.messages().size(), 1);
    const MessageRequest m = ui.services.messages().first();
    EXPECT_EQ(m.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(m.title, AppTitle());
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

TEST(AboutBox, SystemInfoStartsTheInstalledTool) {
    ScriptedServicesFixture ui;
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    const QString tool = bin.filePath("kinfocenter");
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // When run, the script writes a marker file, the only sign that the tool was really started as
    // a process of its own.
    script.write(QByteArray("#!/bin/sh\necho started > '") + marker.toLocal8Bit() + "'\n");
    script.close();
    // Owner execute permission makes this file a runnable tool, unlike the empty file in the test
    // above.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        // The temporary folder comes first, so FindSystemInfoTool returns the script's path before
        // any system folder is searched.
        ScopedPath path(bin.path() + ":/bin:/usr/bin");
        EXPECT_EQ(frmAbout::FindSystemInfoTool(), tool);
        frmAbout about;
        about.cmdSysInfo->click();
    }
    // The block has already closed the window and restored PATH; no message means the tool was
    // found and launched.
    EXPECT_TRUE(ui.services.messages().isEmpty());
    // Polls for up to 20000 ms in 20 ms steps, because the started process runs on its own and may
    // write the marker late.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 20000) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST(CreditsWindow, PagesTurnByTimerAndStopAtTheLast) {
    CreditsGuard guard;
    SetCreditPages({"Page one", "Page two", "Page three"});
    frmCredits credits;
    EXPECT_EQ(credits.windowTitle(), "Credits");
    // The timer runs from construction; the test turns pages by calling Timer1_Timer directly
    // rather than waiting the 5000 ms.
    EXPECT_EQ(credits.Timer1->interval(), 5000);
    EXPECT_TRUE(credits.Timer1->isActive());
    credits.StartCredits();
    EXPECT_EQ(credits.lblInfo->text(), "Page one");
    credits.Timer1_Timer();
    EXPECT_EQ(credits.lblInfo->text(), "Page two");
    credits.Timer1_Timer();
    EXPECT_EQ(credits.lblInfo->text(), "Page three");
    // Two more ticks past the third page leave it on screen: turning stops at the last page.
    credits.Timer1_Timer();
    credits.Timer1_Timer();
    EXPECT_EQ(credits.lblInfo->text(), "Page three");
    // PageIndex is one past the page shown: 3 while the third page is on screen, and 1 after a
    // restart shows the first.
    EXPECT_EQ(credits.PageIndex(), 3);
    // Every showing starts again at page 0.
    credits.StartCredits();
    EXPECT_EQ(credits.lblInfo->text(), "Page one");
    EXPECT_EQ(credits.PageIndex(), 1);
}

TEST(CreditsWindow, ClicksTurnOnePageEachAndRestartTheTimer) {
    CreditsGuard guard;
    SetCreditPages({"A", "B", "C"});
    frmCredits credits;
    credits.StartCredits();
    // Stopping the timer first lets isActive afterwards prove that the click restarted it.
    credits.Timer1->stop();  // a click starts the wait anew
    click(credits.lblInfo);
    EXPECT_EQ(credits.lblInfo->text(), "B");
    EXPECT_TRUE(credits.Timer1->isActive());
    credits.Timer1->stop();
    // A click on the picture area turns a page just as a click on the label does.
    click(credits.Picture1);
    EXPECT_EQ(credits.lblInfo->text(), "C");
    EXPECT_TRUE(credits.Timer1->isActive());
}

TEST(CreditsWindow, ShortPagesAreCentredTallOnesMakeThePageTaller) {
    CreditsGuard guard;
    QString tall;
    // Thirty CRLF-ended lines make a page much taller than "Short"; the empty third page checks
    // that a blank text is shown as blank.
    for (int i = 0; i < 30; ++i) tall += QStringLiteral("A long line of credits\r\n");
    SetCreditPages({"Short", tall, ""});
    frmCredits credits;
    // Shown so the layout gives Picture1 and lblInfo real sizes.
    credits.show();
    credits.StartCredits();
    const int area = credits.Picture1->height();
    const int height = credits.lblInfo->height();
    ASSERT_LT(height, area);
    // Centred with integer division: an area of 300 and a label 40 high give y = (300 - 40) / 2 =
    // 130.
    EXPECT_EQ(credits.lblInfo->y(), (area - height) / 2);
    credits.Timer1_Timer();
    // The tall page must lie between the top and the bottom of the area.
    EXPECT_LE(credits.lblInfo->y() + credits.lblInfo->height(), area);
    EXPECT_GE(credits.lblInfo->y(), 0);
    credits.Timer1_Timer();
    EXPECT_TRUE(credits.lblInfo->text().isEmpty());
}

// Every line of every page of the shipped credits text lies inside the page, unwrapped.
TEST(CreditsWindow, EveryLineOfTheShippedPagesIsShownWhole) {
    CreditsGuard guard;
    // QX_TEST_BIN_DIR is a string literal pasted before the file name.
    QFile file(QStringLiteral(QX_TEST_BIN_DIR "/credits.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList pages;
    ASSERT_TRUE(ParseCredits(file.readAll(), pages));
    // At least four pages, so the loop below crosses several timer ticks.
    ASSERT_GE(pages.size(), 4);
    SetCreditPages(pages);
    frmCredits credits;
    credits.show();
    credits.StartCredits();
    const QFontMetrics metrics(credits.lblInfo->font());
    for (int page = 0; page < pages.size(); ++page) {
        // One tick per later page, so label text and page order stay in step.
        if (page > 0) credits.Timer1_Timer();
        const QString text = pages.at(page);
        ASSERT_EQ(credits.lblInfo->text(), text);
        const QRect label = credits.lblInfo->geometry();
        EXPECT_TRUE(credits.Picture1->contentsRect().contains(label)) << page;
        // The label is at least as tall as its text needs at its width, so no line is cut off at
        // the bottom.
        EXPECT_GE(label.height(), credits.lblInfo->heightForWidth(label.width())) << page;
        int lines = 0;
        for (QString line : text.split(QLatin1Char('\n'))) {
            // Lines end in CRLF; the carriage return is chopped so it does not count toward the
            // width.
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            EXPECT_LE(metrics.horizontalAdvance(line), label.width()) << page << ": " << line.toStdString();
            ++lines;
        }
        // Unwrapped: no more rows than the page has lines.
        EXPECT_LE(credits.lblInfo->heightForWidth(label.width()),
                  lines * metrics.lineSpacing() + metrics.height())
            << page;
    }
}

TEST(CreditsWindow, DoneStopsTheTimerAndCloses) {
    CreditsGuard guard;
    SetCreditPages({"Only"});
    frmCredits credits;
    credits.show();
    credits.StartCredits();
    credits.PButDone->click();
    EXPECT_FALSE(credits.Timer1->isActive());
    EXPECT_FALSE(credits.isVisible());
    // Done closes the dialog by accepting it, so result reports Accepted.
    EXPECT_EQ(credits.result(), QDialog::Accepted);
}

TEST(PrintStringHelp, TextAndDone) {
    frmPrintStringHelp help;
    EXPECT_EQ(help.windowTitle(), "Print String Help");
    // The help text uses CRLF line ends and the %0 to %2 placeholders; both ends of the text are
    // checked.
    const QString text = help.Label2->text();
    EXPECT_TRUE(
        text.startsWith("The custom ammo print string allows you to make the critical listing for ammo look "
                        "how ever you desire. There are certain variables at your disposal for this. They "
                        "are:\r\n\r\n%0 - Weapon name\r\n%1 - Weapon type\r\n%2 - Number of shots\r\n\r\n"));
    EXPECT_TRUE(
        text.endsWith("string is:\r\n@%0 [%1] (%2)\r\nthen the ammo will be printed as: \r\n@LRM-20 "
                      "[Swarm-I] (6)"));
    help.show();
    help.PButDone->click();
    EXPECT_FALSE(help.isVisible());
}

TEST(ExportType, ButtonsSetTheCancelFlag) {
    {
        frmExportType chooser;
        EXPECT_EQ(chooser.windowTitle(), "Export Type");
        // The first format starts checked and the cancel flag starts false.
        EXPECT_TRUE(chooser.RButFormatType[0]->isChecked());
        EXPECT_FALSE(chooser.Cancel());
        chooser.show();
        chooser.RButFormatType[1]->setChecked(true);
        // Export hides the chooser, leaves the flag false and keeps the chosen format for the
        // caller to read.
        chooser.PButExport->click();
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_FALSE(chooser.Cancel());
        EXPECT_TRUE(chooser.RButFormatType[1]->isChecked());
    }
    {
        frmExportType chooser;
        chooser.show();
        // The Cancel button hides the chooser and sets the flag.
        chooser.PButCancel->click();
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_TRUE(chooser.Cancel());
    }
    {
        // Closing by the frame is Cancel.
        frmExportType chooser;
        chooser.show();
        // close() goes through the dialog's close handling, as the frame's close button does.
        chooser.close();
        EXPECT_TRUE(chooser.Cancel());
    }
}

TEST(BetaWarning, WritesTheSettingOnlyWhenTicked) {
    // The test's own settings store, read back through get.
    TempSettingsStore store;
    {
        frmBeta beta;
        EXPECT_EQ(beta.windowTitle(), "WARNING");
        EXPECT_TRUE(beta.Label1->text().startsWith("This is a beta release."));
        beta.show();
        beta.cmdClose->click();
        EXPECT_FALSE(beta.isVisible());
        // Unticked: closing writes nothing, so the key stays absent.
        EXPECT_FALSE(store.get("Boot/Beta Warning").isValid());
    }
    frmBeta beta;
    beta.cboxDoNotShow->setChecked(true);
    beta.cmdClose->click();
    // Ticked: closing stores the key as the string "0", even though this window was never shown.
    EXPECT_EQ(store.get("Boot/Beta Warning").toString(), "0");
}

#include "test_small_dialogs.moc"
