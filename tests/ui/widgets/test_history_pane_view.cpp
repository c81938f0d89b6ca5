// The "History and Usage" tab and its two dialogs, offscreen: controls bound to the model,
// user actions forwarded, the dialogs' buttons and layout. Set QX_SHOT_DIR to keep PNG
// renderings of the pane and the dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "editor/DesignEditor.h"
#include "print/PrinterChoice.h"
#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "readout/HistoryPane.h"
#include "readout/PickListEditor.h"
#include "readout/WeaponModelPicker.h"
#include "support/ReadoutFixture.h"
#include "ui/history/HistoryPaneView.h"
#include "ui/history/frmHistoryEdit.h"
#include "ui/history/frmWeapManu.h"

namespace {
void Key(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
// Each character goes as its uppercase key code with the character itself as the event text, as a
// keyboard sends it.
void Type(QWidget* w, const QString& text) {
    for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
}
// Presses and releases at (2, 2), just inside the widget's top-left corner. The release carries no
// held buttons.
void Click(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
// Does nothing unless QX_SHOT_DIR is set. Otherwise the widget's rendering is saved there as
// <name>.png.
void Shoot(QWidget& w, const char* name) {
    const QByteArray dir = qgetenv("QX_SHOT_DIR");
    if (dir.isEmpty()) return;
    w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}
}  // namespace

class HistoryPaneViewTest : public ReadoutFixture {
protected:
    void SetUp() override {
        ReadoutFixture::SetUp();
        // Binds the pane's saved-flag hook to the editor, so edits made through the view clear the
        // editor's flag.
        pane.setSaved = [this](bool saved) { ws.SetSaved(saved); };
        // The list files are written with CRLF line ends before LoadHistoryLists reads them.
        // Manufacturers give the combo its 3 entries.
        app.write("manufact.dat", "Talvan Heavy Works\r\nUnknown\r\nBrask Foundry\r\n");
        app.write("location.dat", "Unknown\r\nPort Ashen\r\n");
        BuildMixedOmni(ws);
        pane.LoadHistoryLists();  // as the window's load does, before a design is shown
        ws.CurrentMech().SetHistoryData(0, "Talvan Heavy Works");
        ws.CurrentMech().SetHistoryData(3, "Stonehide Plate");
        // Field 8 holds CRLF-separated text. The view shows it with plain LF line breaks.
        ws.CurrentMech().SetHistoryData(8, "First line.\r\nSecond line.\r\n\r\nNew paragraph.");
        // The design is marked saved after the fields are set, so the tests can see which actions
        // clear the flag.
        ws.SetSaved(true);
        pane.RefreshHistoryData();
    }
    TempAppFolder app;
    DesignEditor ws;
    HistoryPane pane{ws};  // a pane of its own: the view redraws itself
};

TEST_F(HistoryPaneViewTest, ControlsShowTheModel) {
    HistoryPaneView view(pane, ws, [this] { return ws.IsSaved(); });
    view.resize(view.minimumSize());
    view.show();
    EXPECT_EQ(view.lblHistory[0]->text(), "Manufacturing Company:");
    EXPECT_EQ(view.lblHistory[0]->toolTip(), "Click to add/remove data");
    EXPECT_FALSE(view.cmboHistory[0]->isEditable());
    EXPECT_EQ(view.cmboHistory[0]->count(), 3);
    EXPECT_EQ(view.cmboHistory[0]->currentText(), "Talvan Heavy Works");
    EXPECT_EQ(view.cmboHistory[3]->currentText(), "Stonehide Plate");  // the design's own entry
    EXPECT_TRUE(view.cmboHistory[6]->isVisible());                     // the design jumps
    EXPECT_EQ(view.txtHistoryData[0]->toPlainText(), "First line.\nSecond line.\n\nNew paragraph.");
    EXPECT_EQ(view.sstabHistory->count(), 6);
    EXPECT_EQ(view.sstabHistory->tabText(5), "Weapon Manufacturers/Models");
    ASSERT_EQ(view.lvwWeapManu->topLevelItemCount(), 3);
    EXPECT_EQ(view.lvwWeapManu->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(view.lvwWeapManu->topLevelItem(1)->text(1), "Medium Laser");
    EXPECT_EQ(view.lvwWeapManu->topLevelItem(1)->text(2), "Corvane Arms");
    EXPECT_EQ(view.lvwWeapManu->headerItem()->text(2), "Manufacturer/Model");
    // Every row of the field table sits below the one before, the jump-jet row last.
    for (int i : {1, 2, 3, 4, 5, 7})
        EXPECT_GT(view.cmboHistory[std::size_t(i)]->y(),
                  view.cmboHistory[std::size_t(i == 7 ? 5 : i - 1)]->y());
    // Together with the loop, this gives the vertical order 0, 1, 2, 3, 4, 5, 7, 6: the jump row
    // (6) comes after row 7.
    EXPECT_GT(view.cmboHistory[6]->y(), view.cmboHistory[7]->y());
    Shoot(view, "history-pane");
    view.sstabHistory->setCurrentIndex(5);
    // Switching the view's tab records the index in the pane's subTab.
    EXPECT_EQ(pane.subTab, 5);
    Shoot(view, "history-weapons");

    ws.CurrentMech().Fields().Jumping = 0;
    // With no jumping MP, UpdateJumpRow hides both the combo and the caption of row 6.
    pane.UpdateJumpRow();
    EXPECT_FALSE(view.cmboHistory[6]->isVisible());
    EXPECT_FALSE(view.lblHistory[6]->isVisible());
}

TEST_F(HistoryPaneViewTest, ChoosingAndTypingReachTheDesignAndClearTheFlag) {
    HistoryPaneView view(pane, ws, [this] { return ws.IsSaved(); });
    view.show();
    view.cmboHistory[0]->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so it is emitted by hand. Index 0 is "Brask
    // Foundry", the third line of the file, so the combo does not keep the file's order.
    emit view.cmboHistory[0]->activated(0);
    EXPECT_EQ(ws.CurrentMech().GetHistoryData(0), "Brask Foundry");
    EXPECT_FALSE(ws.IsSaved());

    ws.SetSaved(true);
    view.sstabHistory->setCurrentIndex(1);
    Type(view.txtHistoryData[1], "Fast");
    Key(view.txtHistoryData[1], Qt::Key_Return, "\r");
    Type(view.txtHistoryData[1], "x");
    // The text box of tab 1 writes history field 9. Return is stored in the design as CRLF while
    // the box holds a plain LF.
    EXPECT_EQ(ws.CurrentMech().GetHistoryData(9), "Fast\r\nx");
    EXPECT_EQ(view.txtHistoryData[1]->toPlainText(), "Fast\nx");
    EXPECT_FALSE(ws.IsSaved());
    EXPECT_EQ(pane.subTab, 1);
}

TEST_F(HistoryPaneViewTest, ResetAndExportButtons) {
    HistoryPaneView view(pane, ws, [this] { return ws.IsSaved(); });
    // The saved check is replaced with one that always answers false, so export refuses with a
    // message.
    view.isSaved = [] { return false; };
    view.cmdExportHistory->click();
    ASSERT_EQ(ui_.services.messages().size(), 1);
    EXPECT_EQ(ui_.services.messages().at(0).text, "You can not export an unsaved mech.");

    // Reset puts "Unknown" back in the manufacturer combo, empties the text field and field 8, and
    // clears the saved flag.
    view.cmdResetHistory->click();
    EXPECT_EQ(view.cmboHistory[0]->currentText(), "Unknown");
    EXPECT_TRUE(view.txtHistoryData[0]->toPlainText().isEmpty());
    EXPECT_EQ(ws.CurrentMech().GetHistoryData(8), "");
    EXPECT_FALSE(ws.IsSaved());
}

TEST_F(HistoryPaneViewTest, CaptionClickOpensTheEditorForThatField) {
    HistoryPaneView view(pane, ws, [this] { return ws.IsSaved(); });
    view.show();
    QString title;
    // The zero-delay timer runs inside the event loop of the modal dialog opened by the click. It
    // records the title and presses Done, without which Click would not return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmHistoryEdit*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->PButDone->click();
    });
    Click(view.lblHistory[1]);
    EXPECT_EQ(title, "Factory Location");
    // Done without any change leaves the design's saved flag set.
    EXPECT_TRUE(ws.IsSaved());
}

TEST_F(HistoryPaneViewTest, EditorDialogDrawsItsModelAndKeepsEscapeAway) {
    PickListEditor editor;
    editor.SetupList(app.file("manufact.dat"), app.file("manufact.dat"), "Manufacturer");
    frmHistoryEdit dialog(editor);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Manufacturer");
    EXPECT_EQ(dialog.lboxData->count(), 3);
    // Save stays disabled until the list changes. The queued input answer supplies the name that
    // Add asks for, and it appears at row 0.
    EXPECT_FALSE(dialog.PButSave->isEnabled());
    EXPECT_FALSE(dialog.PButDone->isDefault());
    ui_.services.inputAnswers = {QStringLiteral("Aster Yards")};
    dialog.PButAdd->click();
    EXPECT_EQ(dialog.lboxData->item(0)->text(), "Aster Yards");
    EXPECT_TRUE(dialog.PButSave->isEnabled());
    Shoot(dialog, "history-edit");
    // Escape does not close the dialog. Only Done does.
    Key(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.PButSave->click();
    EXPECT_FALSE(dialog.PButSave->isEnabled());
    dialog.PButDone->click();
    EXPECT_FALSE(dialog.isVisible());
    // Save rewrites the file sorted, with CRLF line ends.
    EXPECT_EQ(app.read("manufact.dat"), "Aster Yards\r\nBrask Foundry\r\nTalvan Heavy Works\r\nUnknown\r\n");
}

TEST_F(HistoryPaneViewTest, PickerLaysItselfOutAndEndsOnlyBySelectOrCancel) {
    WeaponModelPicker picker;
    picker.AddItem("Brightline Optics");
    picker.AddItem("unknown");
    frmWeapManu dialog(picker);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Manufacturers/Models");
    // The dialog has no close button, and close() leaves it open. It ends only by Select with a
    // row chosen, or by Cancel.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    EXPECT_GT(dialog.lboxModels->y(), dialog.lblInfo->geometry().bottom());
    EXPECT_GT(dialog.PButAdd->y(), dialog.lboxModels->geometry().bottom());
    EXPECT_EQ(dialog.PButSelect->y(), dialog.PButAdd->y());
    EXPECT_GE(dialog.height(), dialog.PButAdd->geometry().bottom());
    Shoot(dialog, "weapon-models");
    dialog.PButSelect->click();  // nothing selected
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.lboxModels->setCurrentRow(0);
    dialog.PButSelect->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(picker.Cancelled());
    EXPECT_EQ(picker.SelectedText(), "Brightline Optics");
}

TEST_F(HistoryPaneViewTest, PrintButtonPrintsTheReadoutOnTheChosenPrinter) {
    HistoryPaneView view(pane, ws, [this] { return ws.IsSaved(); });
    // A preview page of a Letter printable area.
    auto image = std::make_shared<ImageSurface>(11520, 14400, 72);
    {
        // While the chooser is in scope, the print button prints on the returned surface instead
        // of a real printer. An empty shown list means no message was raised.
        ScopedPrinterSurfaceChooser chooser([&](const QString&) { return image; });
        view.cmdPrintHistory->click();
    }
    EXPECT_TRUE(ui_.services.shown.isEmpty());
    ASSERT_GE(image->PageCount(), 1);
    const QByteArray dir = qgetenv("QX_SHOT_DIR");
    for (int p = 0; p < image->PageCount() && !dir.isEmpty(); ++p)
        image->PageImage(p).save(QString::fromLocal8Bit(dir) +
                                 QStringLiteral("/readout-page-%1.png").arg(p + 1));

    // The same through the printer surface into a PDF file.
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("readout.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    auto surface = std::make_shared<PrinterSurface>(std::move(printer));
    {
        ScopedPrinterSurfaceChooser chooser([&](const QString&) { return surface; });
        view.cmdPrintHistory->click();
    }
    EXPECT_TRUE(ui_.services.shown.isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF-", so this shows the printer surface wrote a real document.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    if (!dir.isEmpty()) QFile::copy(pdf, QString::fromLocal8Bit(dir) + "/readout.pdf");
}
