// The print dialog, the pilot list editor and the preview window, offscreen: their
// designed layout, what they hand back, and their closing by button and by frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "common/AppPaths.h"
#include "common/widgets/Twips.h"
#include "print/widgets/frmEditPilots.h"
#include "print/widgets/frmPrintPrev.h"
#include "print/widgets/frmPrinter.h"
#include "rules/Pilots.h"
#include "support/TestSupport.h"

namespace {

QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list.append(box->itemText(i));
    return list;
}

// Types a text into an editable combo as the user does.
void type(QComboBox* box, const QString& text) { box->lineEdit()->setText(text); }

// Runs act on the next modal window once it is shown.
void whenModalShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

const QStringList kSkills = {"None", "0", "1", "2", "3", "4", "5", "6", "7"};

// "&Edit Pilots" of the print dialog: adds a pilot of that name and closes with "&Done".
void addPilotThroughEditPilots(frmPrinter& d, ScriptedUiServices& services, const QString& name) {
    services.inputAnswers = {name};
    whenModalShown([](QWidget* w) {
        auto* editor = qobject_cast<frmEditPilots*>(w);
        ASSERT_NE(editor, nullptr);
        editor->PButAdd->click();
        editor->PButDone->click();
    });
    d.PButEditPilots->click();
}

class PrintDialogTest : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    PilotList pilots;
};

TEST_F(PrintDialogTest, OpensInItsDesignedStateWithNoCaptionClipped) {
    pilots.Records() = {{"Zed", 1, 2}, {"", 0, 0}, {"Amy", 3, 4}};
    frmPrinter d(pilots);
    EXPECT_EQ(d.windowTitle(), "Print");
    EXPECT_TRUE(d.RButPrintoutType[0]->isChecked());
    EXPECT_EQ(d.RButPrintoutType[1]->text(), "Non-Graphical sheet");
    EXPECT_TRUE(d.CBoxAdjustBV->isChecked());
    for (QComboBox* box : {d.cmboPilotGun, d.cmboPilotPilot, d.cmboCommandGun, d.cmboCommandPilot}) {
        EXPECT_EQ(items(box), kSkills);
        EXPECT_EQ(box->currentText(), "None");
    }
    for (QComboBox* box : {d.cmboPilot, d.cmboCommand}) {
        EXPECT_EQ(items(box), (QStringList{"", "Zed", "Amy"}));
        EXPECT_EQ(box->currentText(), "");
    }
    EXPECT_EQ(d.PButEditPilots->text(), "&Edit Pilots");
    EXPECT_EQ(d.PButPrint->text(), "&Print");
    EXPECT_EQ(d.PButCancel->text(), "&Cancel");
    // The designed places, each control at least as large as its text needs.
    EXPECT_GE(d.width(), TwipsToPixelsX(4560));
    EXPECT_EQ(d.height(), TwipsToPixelsY(3690));
    EXPECT_EQ(d.PButCancel->pos(), QPoint(TwipsToPixelsX(3060), TwipsToPixelsY(3240)));
    d.show();
    // No control covers another: one that grew pushes the next on its row along.
    const QList<QWidget*> controls = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls)
        for (QWidget* b : controls)
            if (a != b && a->isWindow() == false && b->isWindow() == false && a->isVisible() &&
                b->isVisible()) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " / " << b->objectName().toStdString();
            }
    EXPECT_FALSE(d.RButPrintoutType[0]->geometry().intersects(
        QRect(0, 0, d.Frame1->width(), d.Frame1->contentsRect().top())));
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
        }
        if (!w->isWindow() && w->isVisible()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

TEST_F(PrintDialogTest, WithoutTheConsoleRowTheButtonsMoveUpAndTheDialogShrinks) {
    frmPrinter d(pilots);
    d.ShowCommandData(true);
    EXPECT_TRUE(d.cmboCommand->isVisibleTo(&d));
    EXPECT_EQ(d.PButPrint->y(), TwipsToPixelsY(3240));
    EXPECT_EQ(d.height(), TwipsToPixelsY(3690));

    d.ShowCommandData(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{d.lblCommandPilotDesc, d.cmboCommand, d.lblCommandSkills,
                                         d.cmboCommandGun, d.lblCommandMid, d.cmboCommandPilot})
        EXPECT_FALSE(w->isVisibleTo(&d)) << w->objectName().toStdString();
    const int top = d.CBoxAdjustBV->geometry().bottom() + 1 + TwipsToPixelsY(120);
    for (QPushButton* b : {d.PButEditPilots, d.PButPrint, d.PButCancel}) EXPECT_EQ(b->y(), top);
    // 480 twips below the buttons, counted with the dialog's caption and frame.
    EXPECT_EQ(d.height() + TwipsToPixelsY(frmPrinter::kFrameHeight),
              d.PButCancel->geometry().bottom() + 1 + TwipsToPixelsY(480));
    EXPECT_LT(d.height(), TwipsToPixelsY(3690));
}

TEST_F(PrintDialogTest, PrintCancelAndTheFrameSetCancel) {
    struct Case {
        const char* name;
        std::function<void(frmPrinter&)> close;
        bool cancel;
    } cases[] = {
        {"Print", [](frmPrinter& d) { d.PButPrint->click(); }, false},
        {"Cancel", [](frmPrinter& d) { d.PButCancel->click(); }, true},
        {"the frame", [](frmPrinter& d) { d.close(); }, true},
        {"the frame after Print was pressed once",
         [](frmPrinter& d) {
             d.PButPrint->click();
             d.show();
             d.close();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPrinter d(pilots);
        whenModalShown([&](QWidget*) { c.close(d); });
        d.exec();
        EXPECT_EQ(d.Cancel(), c.cancel);
        EXPECT_FALSE(d.isVisible());
    }
}

// As Print and as Preview, every access key of the dialog belongs to one control; in the
// preview's dialog Alt+P presses "&Preview" from the pilot box, which gets no "p".
TEST_F(PrintDialogTest, EveryAccessKeyIsOnceAndAltPPressesPreview) {
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "Preview" : "Print");
        frmPrinter d(pilots);
        if (preview) d.ShowAsPreview();
        // The captions that may carry an access key: buttons, labels and frames.
        QStringList captions;
        for (const QAbstractButton* button : d.findChildren<QAbstractButton*>()) captions << button->text();
        for (const QLabel* label : d.findChildren<QLabel*>()) captions << label->text();
        for (const QGroupBox* frame : d.findChildren<QGroupBox*>()) captions << frame->title();
        QStringList keys;
        for (const QString& caption : captions)
            if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
                keys << key.toString();
        EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(", ").toStdString();
        EXPECT_TRUE(keys.contains("Alt+P")) << keys.join(", ").toStdString();
    }

    frmPrinter d(pilots);
    d.ShowAsPreview();
    EXPECT_EQ(d.windowTitle(), "Preview");
    EXPECT_EQ(d.PButPrint->text(), "&Preview");
    whenModalShown([&d](QWidget*) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.cmboPilot->setFocus();
        QTest::keyClick(d.cmboPilot->lineEdit(), Qt::Key_P, Qt::AltModifier);
        // An access key presses its button as a short animated click. A key that pressed
        // nothing leaves the dialog up: Cancel ends it and the test fails.
        if (!QTest::qWaitFor([&d] { return !d.isVisible(); })) d.PButCancel->click();
    });
    d.exec();
    EXPECT_FALSE(d.Cancel());
    EXPECT_EQ(d.cmboPilot->currentText(), "");
}

TEST_F(PrintDialogTest, TheSettingsAreTheControlsAsTheyStand) {
    pilots.Records() = {{"Amy", 3, 4}};
    struct Case {
        const char* name;
        std::function<void(frmPrinter&)> choose;
        PrintJobSettings expected;
    } cases[] = {
        {"defaults", [](frmPrinter&) {}, {"", "None", "None", "", "None", "None", true, true}},
        {"a known pilot, text sheet, no adjustment",
         [](frmPrinter& d) {
             type(d.cmboPilot, "amy");
             d.RButPrintoutType[1]->setChecked(true);
             d.CBoxAdjustBV->setChecked(false);
         },
         {"amy", "3", "4", "", "None", "None", false, false}},
        {"a free name with skills picked and a console pilot",
         [](frmPrinter& d) {
             type(d.cmboPilot, "Nemo");
             d.cmboPilotGun->setCurrentIndex(1);
             d.cmboPilotPilot->setCurrentIndex(8);
             d.cmboCommand->setCurrentIndex(1);
             emit d.cmboCommand->activated(1);
         },
         {"Nemo", "0", "7", "Amy", "3", "4", true, true}},
        {"the console texts also with the row hidden",
         [](frmPrinter& d) {
             type(d.cmboCommand, "Amy");
             d.ShowCommandData(false);
         },
         {"", "None", "None", "Amy", "3", "4", true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPrinter d(pilots);
        c.choose(d);
        const PrintJobSettings s = d.Settings();
        EXPECT_EQ(s.pilotName, c.expected.pilotName);
        EXPECT_EQ(s.pilotGunnery, c.expected.pilotGunnery);
        EXPECT_EQ(s.pilotPiloting, c.expected.pilotPiloting);
        EXPECT_EQ(s.consoleName, c.expected.consoleName);
        EXPECT_EQ(s.consoleGunnery, c.expected.consoleGunnery);
        EXPECT_EQ(s.consolePiloting, c.expected.consolePiloting);
        EXPECT_EQ(s.adjustBV, c.expected.adjustBV);
        EXPECT_EQ(s.standardSheet, c.expected.standardSheet);
    }
}

TEST_F(PrintDialogTest, ThePilotLookupFollowsTheTypedName) {
    pilots.Records() = {{"Amy", 3, 4}, {"Bob", 1, 1}, {"BOB", 6, 9}, {"Odd", 12, 2}};
    frmPrinter d(pilots);
    type(d.cmboPilot, "AMY");
    EXPECT_EQ(d.cmboPilotGun->currentText(), "3");
    EXPECT_EQ(d.cmboPilotPilot->currentText(), "4");
    type(d.cmboPilot, "");
    EXPECT_EQ(d.cmboPilotGun->currentText(), "None");
    EXPECT_EQ(d.cmboPilotPilot->currentText(), "None");
    // Two equal names: the later wins; its piloting 9 has no entry and leaves the box.
    type(d.cmboPilot, "bob");
    EXPECT_EQ(d.cmboPilotGun->currentText(), "6");
    EXPECT_EQ(d.cmboPilotPilot->currentText(), "1");
    type(d.cmboPilot, "Odd");
    EXPECT_EQ(d.cmboPilotGun->currentText(), "6");
    EXPECT_EQ(d.cmboPilotPilot->currentText(), "2");
    // The console pilot's box looks up into its own skill boxes only.
    d.cmboCommand->setCurrentIndex(1);
    emit d.cmboCommand->activated(1);
    EXPECT_EQ(d.cmboCommandGun->currentText(), "3");
    EXPECT_EQ(d.cmboPilotGun->currentText(), "6");
}

// A new name typed key by key beside a listed pilot whose name starts the same: the box
// shows what was typed and nothing more (no listed name is completed into it), so the
// lookup never meets the listed pilot and the skills stay as they were.
TEST_F(PrintDialogTest, ANewPilotNameTypedKeyByKeyTakesNoListedPilotsSkills) {
    pilots.Records() = {{"Bram Tolliver", 3, 4}};
    frmPrinter d(pilots);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (auto [box, gunnery, piloting] : {std::tuple{d.cmboPilot, d.cmboPilotGun, d.cmboPilotPilot},
                                          std::tuple{d.cmboCommand, d.cmboCommandGun, d.cmboCommandPilot}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The keys go to the box that has the focus, as the user's do.
        box->setFocus();
        ASSERT_TRUE(box->lineEdit()->hasFocus());
        QString typed;
        for (const QChar ch : QStringLiteral("Bruno")) {
            QTest::keyClick(box->lineEdit(), ch.toLatin1());
            typed += ch;
            EXPECT_EQ(box->currentText(), typed);
            EXPECT_EQ(gunnery->currentText(), "None") << typed.toStdString();
            EXPECT_EQ(piloting->currentText(), "None") << typed.toStdString();
        }
        EXPECT_EQ(box == d.cmboPilot ? d.Settings().pilotName : d.Settings().consoleName, "Bruno");
        // The listed pilot's whole name, typed in another letter case, still finds the skills.
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "bram tolliver");
        EXPECT_EQ(box->currentText(), "bram tolliver");
        EXPECT_EQ(gunnery->currentText(), "3");
        EXPECT_EQ(piloting->currentText(), "4");
    }
}

TEST_F(PrintDialogTest, EditPilotsRefillsBothPilotBoxes) {
    pilots.Records() = {{"Amy", 3, 4}};
    frmPrinter d(pilots);
    type(d.cmboPilot, "Amy");
    type(d.cmboCommand, "Nobody");
    addPilotThroughEditPilots(d, ui.services, "Cy");
    for (QComboBox* box : {d.cmboPilot, d.cmboCommand}) {
        EXPECT_EQ(items(box), (QStringList{"", "Amy", "Cy"}));
        EXPECT_EQ(box->currentText(), "");
    }
    // The skill boxes keep what they showed.
    EXPECT_EQ(d.cmboPilotGun->currentText(), "3");
    EXPECT_EQ(d.cmboPilotPilot->currentText(), "4");
    EXPECT_TRUE(QFile::exists(folder.file(kPilotFileName)));
}

// Done where the pilot file cannot be written (a folder inside a file, which stops root
// too): what failed is said in plain words, and the pilots stay in memory, offered by the
// print dialog.
TEST_F(PrintDialogTest, EditPilotsDoneInAFolderThatCannotBeWrittenKeepsThePilots) {
    pilots.Records() = {{"Amy", 3, 4}};
    ASSERT_TRUE(folder.write("blocker", "a file, not a folder"));
    AppPaths::setWritableFolder(folder.file("blocker/pilots"));
    frmPrinter d(pilots);
    addPilotThroughEditPilots(d, ui.services, "Cy");
    AppPaths::setWritableFolder(folder.path());
    const auto shown = ui.services.messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Unable to save");
    EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(shown[0].text.startsWith("Unable to save the pilot list to:\r\n\r\n" +
                                         folder.file("blocker/pilots/PiltData.Bin") + "\r\n\r\nReason: "))
        << shown[0].text.toStdString();
    EXPECT_EQ(pilots.Records(), (std::vector<PilotRecord>{{"Amy", 3, 4}, {"Cy", 4, 5}}));
    EXPECT_EQ(items(d.cmboPilot), (QStringList{"", "Amy", "Cy"}));
    EXPECT_FALSE(QFile::exists(folder.file(kPilotFileName)));
}

TEST_F(PrintDialogTest, PilotEditorShowsItsModelAndOnlyDoneWrites) {
    pilots.Records() = {{"Amy", 3, 4}, {"Odd", 9, 2}, {"Bob", 1, 1}};
    {
        frmEditPilots e(pilots);
        EXPECT_EQ(e.windowTitle(), "Edit Pilots");
        EXPECT_EQ(items(e.cmboPilots), (QStringList{"Amy", "Odd", "Bob"}));
        EXPECT_EQ(items(e.cmboGun), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
        EXPECT_EQ(e.cmboGun->currentText(), "3");
        // A skill outside 0 to 7 selects nothing; Change keeps it.
        e.cmboPilots->setCurrentIndex(1);
        emit e.cmboPilots->activated(1);
        EXPECT_EQ(e.cmboGun->currentIndex(), -1);
        EXPECT_EQ(e.cmboPilot->currentText(), "2");
        e.cmboPilot->setCurrentIndex(5);
        emit e.cmboPilot->activated(5);
        e.PButChange->click();
        EXPECT_EQ(pilots.Records()[1], (PilotRecord{"Odd", 9, 5}));
        // Remove takes the name out of the list and shows the first name left.
        ui.services.messageAnswers = {MsgResult::Yes};
        e.PButRemove->click();
        EXPECT_EQ(items(e.cmboPilots), (QStringList{"Amy", "Bob"}));
        EXPECT_EQ(e.cmboPilots->currentText(), "Amy");
        EXPECT_EQ(e.cmboGun->currentText(), "3");
        e.show();
        e.close();  // the close box writes nothing
    }
    EXPECT_FALSE(QFile::exists(folder.file(kPilotFileName)));
    EXPECT_EQ(pilots.Records().size(), 2u);  // the changes stay in memory
}

// ---- the preview window ---------------------------------------------------------------

class PrintPreviewTest : public ::testing::Test {
protected:
    static QImage page(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

TEST_F(PrintPreviewTest, ThePageInItsViewportWithBarsWhereItDoesNotFit) {
    frmPrintPrev p(page(2000, 3000));
    EXPECT_EQ(p.windowTitle(), "Print Preview");
    EXPECT_EQ(p.PButDone->text(), "&Done");
    p.show();
    const QSize view = p.Picture1->size();
    EXPECT_EQ(p.Picture1->pos(), QPoint(TwipsToPixelsX(60), TwipsToPixelsY(60)));
    EXPECT_TRUE(p.HScroll1->isEnabled());
    EXPECT_TRUE(p.VScroll1->isEnabled());
    EXPECT_EQ(p.HScroll1->maximum(), 2000 - view.width());
    EXPECT_EQ(p.VScroll1->maximum(), 3000 - view.height());
    EXPECT_EQ(p.VScroll1->pageStep(), qRound((3000 - view.height()) / 10.0));
    EXPECT_EQ(p.VScroll1->singleStep(), qRound((3000 - view.height()) / 25.0));
    // The bars sit along the viewport, the button in the lower right corner.
    EXPECT_EQ(p.HScroll1->width(), view.width());
    EXPECT_EQ(p.VScroll1->height(), view.height());
    EXPECT_EQ(p.HScroll1->y(), p.Picture1->geometry().bottom() + 1);
    EXPECT_EQ(p.PButDone->geometry().right() + 1,
              p.width() + TwipsToPixelsX(frmPrintPrev::kFrameWidth) - TwipsToPixelsX(180));

    // Panning moves the page; nothing is drawn anew.
    p.HScroll1->setValue(100);
    p.VScroll1->setValue(250);
    EXPECT_EQ(p.Picture2->pos(), QPoint(-100, -250));
    EXPECT_EQ(p.Picture2->size(), QSize(2000, 3000));
}

TEST_F(PrintPreviewTest, ResizingShowsThePageFromItsCornerAndSetsTheBarsAnew) {
    frmPrintPrev p(page(700, 900));
    p.show();
    p.HScroll1->setValue(50);
    p.VScroll1->setValue(60);
    // Large enough for the whole page: both bars off.
    p.resize(1200, 1400);
    EXPECT_EQ(p.Picture2->pos(), QPoint(0, 0));
    EXPECT_FALSE(p.HScroll1->isEnabled());
    EXPECT_FALSE(p.VScroll1->isEnabled());
    // Smaller again: both on, with the new range.
    p.resize(500, 600);
    EXPECT_TRUE(p.HScroll1->isEnabled());
    EXPECT_TRUE(p.VScroll1->isEnabled());
    EXPECT_EQ(p.HScroll1->maximum(), 700 - p.Picture1->width());
    EXPECT_EQ(p.VScroll1->maximum(), 900 - p.Picture1->height());
    p.VScroll1->setValue(p.VScroll1->maximum());
    p.resize(520, 600);
    EXPECT_EQ(p.Picture2->pos(), QPoint(0, 0));
    EXPECT_EQ(p.VScroll1->value(), 0);
    // A page wider than the viewport but not taller: only the horizontal bar.
    p.resize(500, 1400);
    EXPECT_TRUE(p.HScroll1->isEnabled());
    EXPECT_FALSE(p.VScroll1->isEnabled());
}

TEST_F(PrintPreviewTest, AWindowSmallerThanItsButtonsKeepsNoNegativeSize) {
    frmPrintPrev p(page(700, 900));
    p.show();
    p.resize(20, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{p.Picture1, p.HScroll1, p.VScroll1}) {
        EXPECT_GE(w->width(), 0) << w->objectName().toStdString();
        EXPECT_GE(w->height(), 0) << w->objectName().toStdString();
    }
    EXPECT_EQ(p.Picture1->size(), QSize(0, 0));
    // Grown again, the page and the bars come back.
    p.resize(500, 600);
    EXPECT_GT(p.Picture1->width(), 0);
    EXPECT_GT(p.Picture1->height(), 0);
    EXPECT_TRUE(p.VScroll1->isEnabled());
    EXPECT_EQ(p.VScroll1->maximum(), 900 - p.Picture1->height());
}

TEST_F(PrintPreviewTest, DoneAndTheFrameCloseIt) {
    for (const bool byFrame : {false, true}) {
        frmPrintPrev p(page(100, 100));
        whenModalShown([&](QWidget*) {
            // A small page fits: no bar to use.
            EXPECT_FALSE(p.HScroll1->isEnabled());
            EXPECT_FALSE(p.VScroll1->isEnabled());
            byFrame ? (void)p.close() : p.PButDone->click();
        });
        p.exec();
        EXPECT_FALSE(p.isVisible());
    }
}

}  // namespace
