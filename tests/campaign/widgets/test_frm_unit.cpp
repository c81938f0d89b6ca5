// The unit window, the member editor, the damage editor and the random damage window on
// their models: controls bound to the models, menus, the modal hand-overs and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "campaign/CampaignFixture.h"
#include "campaign/DamageEditorModel.h"
#include "campaign/UnitBytes.h"
#include "campaign/widgets/frmRandomDamage.h"
#include "campaign/widgets/frmUnit.h"
#include "campaign/widgets/frmUnitArmor.h"
#include "campaign/widgets/frmUnitEdit.h"
#include "common/widgets/StatusNote.h"
#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "rules/ConstructionTables.h"
#include "support/CodePageTexts.h"
#include "support/EventHookServices.h"
#include "support/PdfTools.h"
#include "support/PrintFileError.h"
#include "support/widgets/CodePageTyping.h"
#include "support/widgets/PdfPrinter.h"

namespace {

// Runs `step` on the modal dialog of type T once it is shown.
template <typename T>
void WhenShown(std::function<void(T&)> step) {
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

QStringList RowTexts(const QTreeWidget& list, int column) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts.append(list.topLevelItem(i)->text(column));
    return texts;
}

// The whole text of the window's status line.
QString StatusLine(const frmUnit& w) {
    const StatusNote* line = w.sbarInfo->findChild<StatusNote*>();
    return line != nullptr ? line->Text() : QStringLiteral("<no status line>");
}

}  // namespace

class UnitWindowWidgetTest : public CampaignTest {
protected:
    // Adds a member through the window and its editor.
    void addMember(frmUnit& w, const QString& file, const QString& pilot, int gunnery, int piloting) {
        WhenShown<frmUnitEdit>([=, this](frmUnitEdit& e) {
            ui.services.fileAnswers.push_back(file);
            e.cmdMech->click();
            e.txtPilot->setText(pilot);
            e.cmboGun->setCurrentIndex(gunnery);
            e.cmboPilot->setCurrentIndex(piloting);
            e.cmdDone->click();
        });
        w.cmdAdd->click();
    }
};

TEST_F(UnitWindowWidgetTest, TheWindowShowsItsMenusColumnsAndTotals) {
    frmUnit w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Unit Management"));
    EXPECT_EQ(w.mnuFile->title(), QStringLiteral("&File"));
    EXPECT_EQ(w.mnuFileLoad->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(w.mnuFileSave->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(w.mnuFilePrint->text(), QStringLiteral("&Print Selected Mechs"));
    EXPECT_EQ(w.mnuFilePrint->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Stats"));
    EXPECT_EQ(w.txtUnitName->maxLength(), 100);
    EXPECT_EQ(w.lvwUnit->columnCount(), 7);
    EXPECT_EQ(w.lvwUnit->headerItem()->text(6), QStringLiteral("Adjusted BV"));
    EXPECT_EQ(w.lblInfo->text(),
              QStringLiteral("Number of Mechs: 0     Total base BV: 0     Total adjusted BV: 0"));
    {
        // While a command runs the window takes no input, its shortcuts included.
        UnitWindowModel::InputLock lock(w.model());
        EXPECT_FALSE(w.cmdAdd->isEnabled());
        EXPECT_FALSE(w.lvwUnit->isEnabled());
        EXPECT_FALSE(w.mnuFilePrint->isEnabled());
        w.model().setStatus(QStringLiteral("Printing x"));
        EXPECT_EQ(StatusLine(w), QStringLiteral("Printing x"));
    }
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(w.mnuFilePrint->isEnabled());
}

TEST_F(UnitWindowWidgetTest, AddCancelDeleteAndSortThroughTheWindow) {
    const QString big = writeDesign("big.zqm", {QStringLiteral("Big"), QStringLiteral("Big"), 1000});
    const QString small = writeDesign("small.zqm", {QStringLiteral("Small"), QStringLiteral("Small"), 999});
    frmUnit w;
    WhenShown<frmUnitEdit>([](frmUnitEdit& e) {
        EXPECT_EQ(e.cmboGun->currentText(), QStringLiteral("4"));
        EXPECT_EQ(e.cmboPilot->currentText(), QStringLiteral("5"));
        EXPECT_FALSE(e.cmboOmni->isEnabled());
        e.cmdCancel->click();
    });
    w.cmdAdd->click();
    EXPECT_EQ(w.lvwUnit->topLevelItemCount(), 0);

    addMember(w, small, "Sam", 4, 5);
    addMember(w, big, "Bo", 3, 5);
    EXPECT_EQ(w.model().list().rows()[0].tag, 0);  // the cancelled Add's index was reused
    EXPECT_EQ(RowTexts(*w.lvwUnit, kColAdjustedBV), (QStringList{"999", "1100"}));
    EXPECT_EQ(w.lblInfo->text(),
              QStringLiteral("Number of Mechs: 2     Total base BV: 1999     Total adjusted BV: 2099"));

    emit w.lvwUnit->header()->sectionClicked(kColBV);
    EXPECT_EQ(RowTexts(*w.lvwUnit, kColBV), (QStringList{"1000", "999"}));
    emit w.lvwUnit->header()->sectionClicked(kColBV);
    EXPECT_EQ(RowTexts(*w.lvwUnit, kColBV), (QStringList{"999", "1000"}));

    // The tick is kept in the model.
    w.lvwUnit->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(w.model().list().rows()[1].checked);

    w.lvwUnit->setCurrentItem(w.lvwUnit->topLevelItem(0));
    ui.services.messageAnswers.push_back(MsgResult::No);
    w.cmdDelete->click();
    EXPECT_EQ(w.lvwUnit->topLevelItemCount(), 2);
    ui.services.messageAnswers.push_back(MsgResult::Yes);
    w.cmdDelete->click();
    EXPECT_EQ(RowTexts(*w.lvwUnit, kColPilot), QStringList{"Bo"});
    EXPECT_TRUE(w.lvwUnit->topLevelItem(0)->checkState(0) == Qt::Checked);
}

TEST_F(UnitWindowWidgetTest, AMissingDesignIsNamedOnceWithTheLoadedUnitShown) {
    const QString a = writeDesign("a.zqm");
    UnitBytes b;
    b.head(2, "Lancers", 2);
    b.record(2, a.toLocal8Bit(), "Anna", 5, 4, "N/A", 0);
    b.record(2, folder.file("deleted.zqm").toLocal8Bit(), "Bert", 5, 4, "N/A", 0);
    ASSERT_TRUE(folder.write("lancers.zqu", b.data()));
    frmUnit w;
    EventHookServices services;
    ScopedServices installed(services);
    QStringList pilotsShown;
    services.onMessage = [&](const MessageRequest&) { pilotsShown = RowTexts(*w.lvwUnit, kColPilot); };
    services.fileAnswers.push_back(folder.file("lancers.zqu"));
    w.mnuFileLoad->trigger();
    ASSERT_EQ(services.messages().size(), 1);
    EXPECT_EQ(services.messages().at(0).title, QStringLiteral("Designs not opened"));
    EXPECT_TRUE(
        services.messageTexts().at(0).contains(QStringLiteral("Bert: ") + folder.file("deleted.zqm")));
    EXPECT_FALSE(services.messageTexts().at(0).contains(QStringLiteral("Anna")));
    EXPECT_EQ(pilotsShown, (QStringList{"Anna", "Bert"}));
    EXPECT_EQ(w.txtUnitName->text(), QStringLiteral("Lancers"));
}

TEST_F(UnitWindowWidgetTest, DoneAsksAboutAChangedUnit) {
    frmUnit w;
    w.show();
    w.txtUnitName->setText(QStringLiteral("Changed"));
    ui.services.messageAnswers.push_back(MsgResult::Cancel);
    w.cmdDone->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Save changes to this unit?"});
    ui.services.messageAnswers.push_back(MsgResult::No);
    w.close();  // the close box asks too
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ui.services.messageTexts().size(), 2);
}

// The unit's name and a member's pilot keep what the unit file's code page holds, typed or
// pasted, with the note under the box naming what was left out; the saved unit reads back
// the same.
TEST_F(UnitWindowWidgetTest, UnitAndPilotNamesKeepWhatTheUnitFileHolds) {
    const QString design = writeDesign("a.zqm");
    int file = 0;
    for (TextWay way : {TextWay::Typed, TextWay::Pasted}) {
        for (const CodePageText& t : CodePageTexts()) {
            SCOPED_TRACE(std::string(TextWayName(way)) + ": " + t.text.toStdString());
            auto expectNote = [&](QWidget* box) {
                QLabel* note = CodePageNote(box);
                if (t.refused.isEmpty()) {
                    EXPECT_EQ(note, nullptr);
                    return;
                }
                ASSERT_NE(note, nullptr);
                EXPECT_TRUE(note->isVisible());
                EXPECT_EQ(note->text(), NoteAfter(t, way));
            };
            // Each name around the text, so that it is never empty.
            const QString unitName = QStringLiteral("U ") + t.kept + QStringLiteral(" U");
            const QString pilotName = QStringLiteral("P ") + t.kept + QStringLiteral(" P");
            const QString path = folder.file(QStringLiteral("unit%1.zqu").arg(file++));
            {
                frmUnit w;
                w.show();
                w.txtUnitName->setFocus();
                PutText(w.txtUnitName, QStringLiteral("U "), TextWay::Typed);
                PutText(w.txtUnitName, t.text, way);
                PutText(w.txtUnitName, QStringLiteral(" U"), TextWay::Typed);
                EXPECT_EQ(w.txtUnitName->text(), unitName);
                expectNote(w.txtUnitName);
                WhenShown<frmUnitEdit>([&](frmUnitEdit& e) {
                    ui.services.fileAnswers.push_back(design);
                    e.cmdMech->click();
                    e.txtPilot->setFocus();
                    PutText(e.txtPilot, QStringLiteral("P "), TextWay::Typed);
                    PutText(e.txtPilot, t.text, way);
                    PutText(e.txtPilot, QStringLiteral(" P"), TextWay::Typed);
                    EXPECT_EQ(e.txtPilot->text(), pilotName);
                    expectNote(e.txtPilot);
                    e.cmdDone->click();
                });
                w.cmdAdd->click();
                ui.services.fileAnswers.push_back(path);
                w.mnuFileSave->trigger();
                ASSERT_TRUE(QFileInfo::exists(path)) << shownTexts();
            }
            frmUnit reopened;
            ui.services.fileAnswers.push_back(path);
            reopened.mnuFileLoad->trigger();
            EXPECT_EQ(reopened.txtUnitName->text(), unitName);
            EXPECT_EQ(RowTexts(*reopened.lvwUnit, kColPilot), QStringList{pilotName});
            ui.services.clear();
        }
    }
}

TEST_F(UnitWindowWidgetTest, EditorsReachTheDamageEditorAndItsRandomDamage) {
    // 20 armor points everywhere: 13 points of random damage always stay on the sheet.
    DesignParams params{QStringLiteral("A"), QStringLiteral("A"), 500};
    params.armor = 20;
    const QString file = writeDesign("a.zqm", params);
    frmUnit w;
    addMember(w, file, "Anna", 4, 5);
    w.lvwUnit->setCurrentItem(w.lvwUnit->topLevelItem(0));
    WhenShown<frmUnitEdit>([this](frmUnitEdit& e) {
        EXPECT_EQ(e.txtPilot->text(), QStringLiteral("Anna"));
        WhenShown<frmUnitArmor>([this](frmUnitArmor& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Armor Damage"));
            EXPECT_EQ(d.lblLoc[10]->text(), QStringLiteral("Center Torso Rear"));
            EXPECT_EQ(d.cmboArmCurDam[10]->count(), 21);  // "0" to 20
            // The name of a rear row clears its torso's box.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(d.lblLoc[9], &release);
            EXPECT_FALSE(d.cboxLoc[4]->isChecked());
            EXPECT_FALSE(d.cmboArmCurDam[9]->isEnabled());
            d.cboxLoc[4]->click();
            EXPECT_TRUE(d.cmboArmCurDam[9]->isEnabled());
            // An invalid sum keeps the window open.
            d.cmboArmCurDam[10]->setCurrentIndex(15);
            d.cmboArmPermDam[10]->setCurrentIndex(6);
            d.cmdDone->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(ui.services.messageTexts().last(),
                      QStringLiteral("Invalid armor settings for the Center Torso Rear."));
            d.cmboArmPermDam[10]->setCurrentIndex(5);
            // Randomize: 13 points in clusters of 5 over cleared lists, then 13 more on top;
            // the editor's lists show each result while the random damage window is open.
            auto shownTotal = [&d] {
                int total = 0;
                for (int i = 0; i < kDamageRows; ++i) {
                    total += d.cmboArmCurDam[i]->currentIndex() + d.cmboArmPermDam[i]->currentIndex();
                    if (i < 8)
                        total += d.cmboIntCurDam[i]->currentIndex() + d.cmboIntPermDam[i]->currentIndex();
                }
                return total;
            };
            EXPECT_EQ(shownTotal(), 20);
            WhenShown<frmRandomDamage>([&shownTotal](frmRandomDamage& r) {
                r.txtDamage->setText(QStringLiteral("13"));
                r.cmdApply->click();
                EXPECT_TRUE(r.isVisible());
                EXPECT_EQ(shownTotal(), 13);
                r.cboxOptions[3]->setChecked(false);
                r.cmdApply->click();
                EXPECT_EQ(shownTotal(), 26);
                r.cmdCancel->click();
            });
            d.cmdRandom->click();
            EXPECT_EQ(shownTotal(), 26);
            d.cmdCancel->click();
        });
        e.cmdEditMech->click();
        e.cmdDone->click();
    });
    w.cmdEdit->click();
    // The damage editor was cancelled: the member has no damage.
    EXPECT_EQ(w.model().unit().Mech(0).GetArmorDamage(10), 0);
}

TEST_F(UnitWindowWidgetTest, RandomDamageFieldsRefuseBadValuesBeforeClearingAnything) {
    Mech design;
    design.Fields().Tonnage = 50;
    design.Fields().Armor.fill(10);
    DamageEditorModel model;
    model.SetupForm(design, clsCampaignMech());
    frmRandomDamage r(model, 7u);
    EXPECT_EQ(r.txtDamage->text(), QStringLiteral("5"));
    EXPECT_TRUE(r.cboxOptions[3]->isChecked());  // "Clear existing damage" is ticked
    EXPECT_FALSE(r.cboxOptions[4]->isChecked());
    int appliedSignals = 0;
    QObject::connect(&r, &frmRandomDamage::applied, [&appliedSignals] { ++appliedSignals; });
    // Damage entered before: a refused Apply must leave all of it.
    model.SetArmorCurrent(1, 4);
    model.SetArmorPermanent(10, 3);
    model.SetIntPermanent(6, 2);
    const QString notWhole = QStringLiteral("You must enter a whole number greater than zero.");
    struct Case {
        QString damage, cluster, message;
    };
    const Case cases[] = {
        {"5.0", "5", notWhole},
        {"1e3", "5", notWhole},
        {"5", "2.50e1", notWhole},
        {"5", "2.5", notWhole},
        {"0", "5", notWhole},
        {"abc", "5", "You entered an invalid value."},
        {"99999999999", "5",
         "You entered a number that is too large. You must enter a whole number no greater than 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.damage + " / " + c.cluster).toStdString());
        ui.services.clear();
        r.txtDamage->setText(c.damage);
        r.txtCluster->setText(c.cluster);
        r.Apply();
        EXPECT_EQ(ui.services.messageTexts(), QStringList{c.message});
        EXPECT_EQ(model.row(1).armorCurrent, 4);
        EXPECT_EQ(model.row(10).armorPermanent, 3);
        EXPECT_EQ(model.row(6).intPermanent, 2);
    }
    EXPECT_EQ(appliedSignals, 0);
    // Whole numbers are applied over cleared lists.
    ui.services.clear();
    r.txtDamage->setText(QStringLiteral(" 6 "));
    r.txtCluster->setText(QStringLiteral("2"));
    r.Apply();
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_EQ(appliedSignals, 1);
    int total = 0;
    for (int i = 0; i < kDamageRows; ++i) {
        total += model.row(i).armorCurrent + model.row(i).armorPermanent;
        if (i < 8) total += model.row(i).intCurrent + model.row(i).intPermanent;
    }
    EXPECT_EQ(total, 6);
}

TEST_F(UnitWindowWidgetTest, PrintSelectedMechsPrintsTheTickedRowsOnTheSessionPrinter) {
    const QString file = writeDesign("a.zqm");
    frmUnit w;
    addMember(w, file, "Anna", 4, 5);
    addMember(w, file, "Bert", 4, 5);
    w.lvwUnit->topLevelItem(1)->setCheckState(0, Qt::Checked);
    auto printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session(printer);
    w.mnuFilePrint->trigger();
    EXPECT_EQ(printer->Lines().count(QStringLiteral("enddoc")), 1);
    EXPECT_TRUE(printer->Text().contains(QStringLiteral("Bert")));
    EXPECT_FALSE(printer->Text().contains(QStringLiteral("Anna")));
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(StatusLine(w).isEmpty());
}

// A member whose design file was deleted since it was added is passed over without a word
// while the others print; once the command has ended and the window takes input again, one
// message names the member as the unit's load would, with the list's reason.
TEST_F(UnitWindowWidgetTest, PrintSelectedMechsNamesAMemberWhoseDesignIsGoneOnce) {
    const QString file = writeDesign("a.zqm");
    const QString doomed = writeDesign("doomed.zqm");
    frmUnit w;
    w.show();
    addMember(w, file, "Anna", 4, 5);
    addMember(w, doomed, "Bert", 4, 5);
    addMember(w, file, "Cleo", 4, 5);
    for (int row = 0; row < 3; ++row) w.lvwUnit->topLevelItem(row)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(QFile::remove(doomed));
    auto printer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session(printer);
    EventHookServices services;
    ScopedServices installed(services);
    QList<bool> enabledWhenTold;
    services.onMessage = [&](const MessageRequest&) { enabledWhenTold.append(w.cmdAdd->isEnabled()); };
    w.mnuFilePrint->trigger();
    EXPECT_EQ(printer->Lines().count(QStringLiteral("enddoc")), 2);
    EXPECT_TRUE(printer->Text().contains(QStringLiteral("Cleo")));
    ASSERT_EQ(services.messages().size(), 1) << services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(services.messages().first().title, QStringLiteral("Designs not opened"));
    EXPECT_EQ(
        services.messages().first().text,
        QStringLiteral("The design files of these members could not be opened:\r\n\r\n\tBert: ") + doomed +
            QStringLiteral("\r\n\t\tThe file does not exist.\r\n\r\nTheir record sheets were not printed."));
    EXPECT_EQ(enabledWhenTold, QList<bool>{true});
    EXPECT_TRUE(StatusLine(w).isEmpty());
}

// Each print to one PDF file goes to a file of its own, which the window's status line
// names when the job has ended; a file that cannot be written is reported and named nowhere.
TEST_F(UnitWindowWidgetTest, PrintingTwiceToOnePdfFileNamesEachFileInTheStatusLine) {
    const QString file = writeDesign("a.zqm");
    frmUnit w;
    w.show();
    for (const char* pilot : {"Anna", "Bert"}) addMember(w, file, pilot, 4, 5);
    for (int row = 0; row < 2; ++row) w.lvwUnit->topLevelItem(row)->setCheckState(0, Qt::Checked);
    const QString out = folder.file("sheets");
    ASSERT_TRUE(QDir().mkpath(out));
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(out + "/unit.pdf")));
    ui.services.clear();
    for (const char* name : {"unit.pdf", "unit (2).pdf"}) {
        SCOPED_TRACE(name);
        w.mnuFilePrint->trigger();
        const QString note = "Saved the record sheets to " + QDir::toNativeSeparators(out + "/" + name);
        EXPECT_EQ(StatusLine(w), note);
        const StatusNote* line = w.sbarInfo->findChild<StatusNote*>();
        EXPECT_EQ(line->text(), note) << "the window's status line shows the whole name";
        EXPECT_TRUE(line->isVisible());
    }
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"unit (2).pdf", "unit.pdf"}));

    ASSERT_TRUE(QDir(out).removeRecursively());
    w.mnuFilePrint->trigger();
    EXPECT_TRUE(ToldFileNotWritten(ui.services, out + "/unit (2).pdf"));
    EXPECT_TRUE(StatusLine(w).isEmpty());
    EXPECT_TRUE(w.cmdAdd->isEnabled());

    // The folder back with a numbered file of someone else's in it: the failed print took no
    // name, and the next goes past that file, which keeps its bytes.
    ASSERT_TRUE(QDir().mkpath(out));
    const QByteArray someoneElses = "someone else's numbered file";
    ASSERT_TRUE(folder.write("sheets/unit (2).pdf", someoneElses));
    ui.services.clear();
    w.mnuFilePrint->trigger();
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{"unit (2).pdf", "unit (3).pdf"}));
    EXPECT_EQ(folder.read("sheets/unit (2).pdf"), someoneElses);
    EXPECT_EQ(StatusLine(w), "Saved the record sheets to " + QDir::toNativeSeparators(out + "/unit (3).pdf"));
}

// Three ticked members to a PDF file whose folder cannot be written (a file stands where it
// should be): the first sheet tells the file and why, and the printing ends there, so the
// user sees one message, not one per member nor a second one when the job ends.
TEST_F(UnitWindowWidgetTest, PrintSelectedMechsToAPdfFileThatCannotBeWrittenIsToldOnce) {
    const QString file = writeDesign("a.zqm");
    frmUnit w;
    w.show();
    for (const char* pilot : {"Anna", "Bert", "Cleo"}) addMember(w, file, pilot, 4, 5);
    for (int row = 0; row < 3; ++row) w.lvwUnit->topLevelItem(row)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(folder.write("blocked", "a file where the folder should be"));
    const QString pdf = folder.file("blocked/unit.pdf");
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    ui.services.clear();
    w.mnuFilePrint->trigger();
    ASSERT_EQ(ui.services.messages().size(), 1) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_TRUE(ToldFileNotWritten(ui.services, pdf));
    EXPECT_TRUE(StatusLine(w).isEmpty());
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(w.mnuFilePrint->isEnabled());
    EXPECT_EQ(ui.services.busyDepth, 0);
}

TEST_F(UnitWindowWidgetTest, PrintSelectedMechsToAPdfFileGivesOneFileWithASheetAPage) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const QString file = writeDesign("a.zqm");
    frmUnit w;
    for (const char* pilot : {"Anna", "Bert", "Cleo"}) addMember(w, file, pilot, 4, 5);
    for (int row = 0; row < 3; ++row) w.lvwUnit->topLevelItem(row)->setCheckState(0, Qt::Checked);
    const QString pdf = folder.file("unit.pdf");
    ScopedSessionPrinterSurface session(std::make_shared<PrinterSurface>(PdfPrinter(pdf)));
    w.mnuFilePrint->trigger();
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList{"unit.pdf"});
    EXPECT_EQ(PdfPageCount(pdf), 3);
    // One member's sheet a page, in the list's order.
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    const QStringList pilots{"Anna", "Bert", "Cleo"};
    for (int page = 0; page < 3; ++page)
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(pages[page].contains("Pilot Name: " + pilots[other]), page == other) << page;
}

// The window's least width is what its list, buttons and stats need: the status line asks
// for none of it, with a long note showing or without one. In the narrowest window the note
// takes the bar's width, cut in its middle with the whole text on hover.
TEST_F(UnitWindowWidgetTest, TheLeastWidthIsTheListsAndALongNoteTakesTheRoomLeft) {
    frmUnit w;
    w.show();
    QApplication::processEvents();
    // What the window needs without its status line.
    w.sbarInfo->hide();
    const int withoutStatusLine = w.minimumSizeHint().width();
    w.sbarInfo->show();
    EXPECT_LE(w.minimumSizeHint().width(), withoutStatusLine);

    const QString note =
        "Saved the record sheets to /home/someone/Documents/Record sheets/Campaign three/"
        "Second company/the whole company as printed for the campaign of the year (2).pdf";
    w.model().setStatus(note);
    QApplication::processEvents();
    EXPECT_LE(w.minimumSizeHint().width(), withoutStatusLine) << "a note never widens the window";
    w.resize(w.minimumSizeHint().width(), w.height());
    QApplication::processEvents();
    const StatusNote* line = w.sbarInfo->findChild<StatusNote*>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_LE(line->geometry().right(), w.sbarInfo->width() - 1);
    EXPECT_NE(line->text(), note);
    EXPECT_TRUE(line->text().startsWith("Saved the")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith("(2).pdf")) << line->text().toStdString();
    EXPECT_EQ(line->toolTip(), note);
    EXPECT_EQ(StatusLine(w), note);
    for (const QWidget* control : {static_cast<QWidget*>(w.lvwUnit), static_cast<QWidget*>(w.cmdDone)})
        EXPECT_LE(control->geometry().right(), w.width() - 1);
}
