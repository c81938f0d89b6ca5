// File > Multi-Print once the batch printing window is installed: the entry is enabled and
// shows the window modally over the main window.

#include <QApplication>
#include <QTimer>

#include "MainWindowFixture.h"
#include "print/widgets/frmMultiPrint.h"
#include "ui/main/MainMenuCommands.h"

namespace {

class MultiPrintEntryTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainMenuCommands::SetWindowOpener(MainMenuCommands::OtherWindow::MultiPrint, {});
        MainWindowTest::TearDown();
    }
};

TEST_F(MultiPrintEntryTest, TheInstalledWindowOpensFromTheFileMenu) {
    InstallMultiPrintWindow();
    frmMain& w = makeWindow();
    emit w.mnuFile->aboutToShow();
    ASSERT_TRUE(w.mnuFileMultiPrint->isEnabled());
    QString shown;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmMultiPrint*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        shown = window->windowTitle();
        parent = window->parentWidget();
        window->cmdCancel->click();
    });
    w.mnuFileMultiPrint->trigger();
    EXPECT_EQ(shown, "Multi Print");
    EXPECT_EQ(parent, &w);
}

}  // namespace
