// The armor tab of the main window: its widgets draw the editor's armor pane, and the
// tab control's choice resets or drops the location selection; a patchwork choice reaches the editor.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "rules/Vocabulary.h"
#include "ui/armor/ArmorPaneParts.h"
#include "ui/armor/ArmorPaneWidget.h"
#include "ui/main/frmMainView.h"
#include "ui/widgets/MainWindowFixture.h"

namespace {

class ArmorMainWindowTest : public MainWindowTest {
protected:
    // The texts the eleven patchwork boxes of the armor tab show, and the design's types
    // by name, location by location.
    static QStringList boxTexts(frmMain& w) {
        QStringList texts;
        for (int loc = 0; loc < 11; ++loc) {
            const auto* box = w.findChild<QComboBox*>(QStringLiteral("cmboPatchwork%1").arg(loc));
            texts << (box ? box->currentText() : QStringLiteral("(no box)"));
        }
        return texts;
    }
    static QStringList designTypes(frmMain& w) {
        QStringList names;
        for (qint16 loc = 0; loc < 11; ++loc)
            names << gGetArmorName(w.Editor().CurrentMech().GetPatchworkArmorType(loc));
        return names;
    }
    static bool allBoxesVisible(frmMain& w) {
        for (int loc = 0; loc < 11; ++loc) {
            const auto* box = w.findChild<QComboBox*>(QStringLiteral("cmboPatchwork%1").arg(loc));
            if (!box || !box->isVisible()) return false;
        }
        return true;
    }
    // A level-3 patchwork design on the armor tab, chosen as the user does.
    frmMain& patchworkWindow() {
        frmMain& w = makeWindow();
        w.show();
        EXPECT_TRUE(pick(w, "cmboTechLevel", "3"));
        EXPECT_TRUE(pick(w, "cmboArmorType", gGetArmorName(ArmorPatchwork)));
        w.SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        return w;
    }
    static void snapshot(QWidget* widget, const char* file) {
        const QString dir = qEnvironmentVariable("QX_SNAPSHOT_DIR");
        if (!dir.isEmpty()) widget->grab().save(QDir(dir).filePath(QString::fromLatin1(file)));
    }
};

TEST_F(ArmorMainWindowTest, TheArmorTabDrawsTheEditorsPane) {
    frmMain& w = makeWindow();
    w.show();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(w.SSTab1->tabText(1), "Armor and Internals");
    EXPECT_EQ(pane->picArmor->outline(), ArmorOutline::BipedWithArms);

    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(pane->lblArmorTotal->text(), "0 of 69 total armor points carried");
    pane->PButMaxArmor->click();
    EXPECT_EQ(pane->lblArmorLoc[6]->text(), "9");
    EXPECT_EQ(pane->lblArmorTotal->text(), "69 (3) of 69 total armor points carried");
    EXPECT_FALSE(w.Editor().IsSaved());

    // The chart tab keeps the selection, any other tab drops it, the armor tab starts anew.
    w.Editor().ArmorInput().lblArmorLoc_Click(2);
    w.SSTab1->setCurrentIndex(4);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), 2);
    w.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), -1);
    w.Editor().ArmorInput().lblArmorLoc_Click(2);
    w.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w.Editor().ArmorView().SelectedArmorLoc(), -1);
    EXPECT_EQ(pane->lblArmorLoc[2]->backColor(), 0xFFFFFFu);
}

// A patchwork combo's choice reaches the editor as the user's change of that location's
// combo: the design takes the type and its slots (a rear torso's in its front torso).
TEST_F(ArmorMainWindowTest, APatchworkChoiceReachesTheEditorForItsLocation) {
    struct Case {
        int location;
        int grid;  // the grid that takes the slots
    };
    for (const Case c : {Case{0, 0}, Case{8, 1}}) {
        frmMain& w = makeWindow();
        ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
        // The armor type as the user chooses it (the tab has no widget for it yet).
        const ComboModel& type = w.Editor().Armor().cmboArmorType;
        ASSERT_GE(type.items.indexOf(gGetArmorName(7)), 0);
        w.Editor().Choose(type, int(type.items.indexOf(gGetArmorName(7))));
        QCoreApplication::processEvents();
        const QString combo = QStringLiteral("cmboPatchwork%1").arg(c.location);
        ASSERT_TRUE(pick(w, combo.toLatin1().constData(), gGetArmorName(1))) << c.location;
        const Mech& mech = w.Editor().CurrentMech();
        for (int loc = 0; loc < 11; ++loc)
            EXPECT_EQ(mech.GetPatchworkArmorType(qint16(loc)), loc == c.location ? 1 : 0)
                << c.location << " " << loc;
        for (int loc = 0; loc < 8; ++loc)
            EXPECT_EQ(mech.Slots(loc).GetItemTypeCritCount("cArm"), loc == c.grid ? 3 : 0)
                << c.location << " " << loc;
        EXPECT_EQ(w.Editor().Armor().cmboPatchwork[c.location].Text(), gGetArmorName(1));
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}

TEST_F(ArmorMainWindowTest, APatchworkComboChoiceReachesTheEditorsArmor) {
    frmMain& w = makeWindow();
    w.show();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    DesignEditor& editor = w.Editor();
    editor.SelectComboText("3", editor.Setup().cmboTechLevel);
    editor.SelectComboText(gGetArmorName(7), editor.Armor().cmboArmorType);
    ASSERT_EQ(editor.CurrentMech().ArmorType(), 7);
    QComboBox* leftArm = pane->cmboPatchwork[0];
    const int ferro = leftArm->findText(gGetArmorName(1));
    ASSERT_GE(ferro, 0);
    leftArm->setCurrentIndex(ferro);
    emit leftArm->activated(ferro);
    EXPECT_EQ(editor.CurrentMech().GetPatchworkArmorType(0), 1);
    EXPECT_EQ(editor.Armor().cmboPatchwork[0].Text(), gGetArmorName(1));
    EXPECT_FALSE(editor.IsSaved());
}

// The patchwork boxes on the armor tab show the design's type of each location: after an
// accepted choice, after a choice that the design refuses (answered through the scripted
// message), and after the design was saved and opened again.
TEST_F(ArmorMainWindowTest, ThePatchworkBoxesShowTheDesignsTypes) {
    frmMain& w = patchworkWindow();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(allBoxesVisible(w));
    EXPECT_EQ(boxTexts(w), QStringList(11, gGetArmorName(ArmorStandard)));

    // Accepted: each box shows what its location took.
    const struct {
        const char* box;
        int location;
        qint16 type;
    } accepted[] = {{"cmboPatchwork0", LocLeftArm, ArmorFerroFibrous},
                    {"cmboPatchwork9", LocRightTorsoRear, ArmorLightFerroFibrous},
                    {"cmboPatchwork3", LocRightLeg, ArmorLightFerroFibrous},
                    {"cmboPatchwork6", LocCenterTorso, ArmorLightFerroFibrous}};
    for (const auto& a : accepted) {
        ASSERT_TRUE(pick(w, a.box, gGetArmorName(a.type))) << a.box;
        EXPECT_EQ(ed.CurrentMech().GetPatchworkArmorType(qint16(a.location)), a.type) << a.box;
        EXPECT_EQ(boxTexts(w), designTypes(w)) << a.box;
    }
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();

    // Refused, answered OK: the right leg has one unlocked slot beside its own locked one,
    // the centre torso one beside its front's, and each box goes back to its location's type.
    const struct {
        const char* box;
        QString choice;
        QString shown;
    } refused[] = {
        {"cmboPatchwork3", gGetArmorName(ArmorLaserReflective), gGetArmorName(ArmorLightFerroFibrous)},
        {"cmboPatchwork10", gGetArmorName(ArmorReactive), gGetArmorName(ArmorStandard)}};
    for (const auto& r : refused) {
        const QStringList before = designTypes(w);
        const double tons = ed.CurrentMech().TotalTonnage();
        const int armorSlots = ed.Slots(LocRightLeg).GetItemTypeCritCount("cArm") +
                               ed.Slots(LocCenterTorso).GetItemTypeCritCount("cArm");
        ui.services.clear();
        ASSERT_TRUE(pick(w, r.box, r.choice)) << r.box;
        ASSERT_EQ(ui.services.messages().size(), 1) << r.box;
        EXPECT_EQ(ui.services.messages()[0].title, "Unable to mount armor");
        EXPECT_EQ(designTypes(w), before) << r.box;
        EXPECT_EQ(ed.CurrentMech().TotalTonnage(), tons) << r.box;
        EXPECT_EQ(ed.Slots(LocRightLeg).GetItemTypeCritCount("cArm") +
                      ed.Slots(LocCenterTorso).GetItemTypeCritCount("cArm"),
                  armorSlots)
            << r.box;
        EXPECT_EQ(w.findChild<QComboBox*>(r.box)->currentText(), r.shown) << r.box;
        EXPECT_EQ(boxTexts(w), designTypes(w)) << r.box;
    }
    snapshot(w.SSTab1->currentWidget(), "armor_pane_patchwork_refused.png");

    // Saved and opened again: the boxes show the file's types.
    const QStringList saved = designTypes(w);
    makeSaveable(w, "Patchwork");
    const QString path = folder.file("patchwork.zqm");
    ui.services.fileAnswers = {path};
    w.mnuFileSaveAs->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << ui.services.messageTexts().join("\n").toStdString();
    w.mnuFileNew->trigger();
    QCoreApplication::processEvents();
    for (int loc = 0; loc < 11; ++loc)
        EXPECT_FALSE(w.findChild<QComboBox*>(QStringLiteral("cmboPatchwork%1").arg(loc))->isVisible()) << loc;
    ui.services.clear();
    QString reason;
    ASSERT_TRUE(w.OpenMech(path, false, reason)) << reason.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.services.shown.isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(designTypes(w), saved);
    EXPECT_TRUE(allBoxesVisible(w));
    EXPECT_EQ(boxTexts(w), saved);

    // Refused on an OmniMech: the left arm's box goes back to the ferro-fibrous armor it has.
    w.SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(pick(w, "cmboMechMod", gGetMechModName(ModOmniMech)));
    w.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ui.services.clear();
    ASSERT_TRUE(pick(w, "cmboPatchwork0", gGetArmorName(ArmorHardened)));
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Unable to mount armor");
    EXPECT_EQ(ed.CurrentMech().GetPatchworkArmorType(0), ArmorFerroFibrous);
    EXPECT_EQ(w.findChild<QComboBox*>("cmboPatchwork0")->currentText(), gGetArmorName(ArmorFerroFibrous));
    EXPECT_EQ(boxTexts(w), designTypes(w));
}

TEST_F(ArmorMainWindowTest, ALockedOmniChassisDisablesTheArmorControls) {
    frmMain& w = makeWindow();
    auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
    ASSERT_NE(pane, nullptr);
    w.Editor().Omni().LockOmniControls();
    w.Editor().ArmorInput().RefreshArmorDiagram();
    EXPECT_FALSE(pane->PButMaxArmor->isEnabled());
    EXPECT_FALSE(pane->PButArmorAddPoints->isEnabled());
    EXPECT_FALSE(pane->PButArmorAddTonnage->isEnabled());
    EXPECT_FALSE(pane->lblArmorLoc[0]->isEnabled());
}

}  // namespace
