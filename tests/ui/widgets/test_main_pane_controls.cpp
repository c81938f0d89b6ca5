// Every control of the editor's pane models has its widget in the main window, shown
// whenever its model is; the armor and structure types and the walking caption on the
// "Setup Mech" pane; the pane shown whole at the default size with every option.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "common/PaneControls.h"
#include "editor/AllocationMenuModel.h"
#include "editor/DragState.h"
#include "support/EditorModelAccess.h"
#include "ui/main/frmMainView.h"

namespace {

// Model controls that have no widget of their own, and why.
const QMap<QString, QString> kWithoutWidget = {
    {"lblJumping", "spinJumping shows the jumping points itself"},
    {"lblNumHS", "spinHS shows the number of heat sinks itself"},
    {"lblWeaponData9", "the details panel has no label for value 9"},
};

class PaneControlsTest : public MainWindowTest {
protected:
    struct Shown {
        PaneControl control;
        QList<QWidget*> widgets;  // the window's widgets that draw the control's model
    };

    // Every control of the four pane models with the widgets that draw it.
    static QList<Shown> shownControls(frmMain& w) {
        const DesignEditor& ed = w.Editor();
        QList<Shown> all;
        const QList<QWidget*> widgets = w.findChildren<QWidget*>();
        for (const PaneControlList& list :
             {PaneControls(ed.Setup()), PaneControls(ed.Armor()), PaneControls(ed.Equipment()),
              PaneControls(ed.Crits())}) {
            for (const PaneControl& control : list) {
                Shown shown{control, {}};
                for (QWidget* widget : widgets)
                    if (ShownControl(widget) == control.model) shown.widgets.append(widget);
                all.append(shown);
            }
        }
        return all;
    }

    static int tabOf(frmMain& w, QWidget* widget) {
        for (int i = 0; i < w.SSTab1->count(); ++i)
            if (w.SSTab1->widget(i)->isAncestorOf(widget)) return i;
        return -1;
    }

    // The controls whose model is visible but whose widgets do not show on their tab.
    static QStringList hiddenWhileShown(frmMain& w) {
        QStringList hidden;
        const int tab = w.SSTab1->currentIndex();
        for (const Shown& shown : shownControls(w)) {
            if (shown.control.state != nullptr && !shown.control.state->visible) continue;
            for (QWidget* widget : shown.widgets) {
                w.SSTab1->setCurrentIndex(tabOf(w, widget));
                QCoreApplication::processEvents();
                if (!widget->isVisible()) hidden << shown.control.name + " (" + widget->objectName() + ")";
            }
        }
        w.SSTab1->setCurrentIndex(tab);
        return hidden;
    }

    static QComboBox* combo(frmMain& w, const char* name) { return w.findChild<QComboBox*>(name); }
    static QLabel* label(frmMain& w, const char* name) { return w.findChild<QLabel*>(name); }

    // Ticks a box of the window as the user does.
    static void click(frmMain& w, const char* name) {
        auto* box = w.findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->click();
        QCoreApplication::processEvents();
    }

    static void snapshot(QWidget* widget, const char* file) {
        const QString dir = qEnvironmentVariable("QX_SNAPSHOT_DIR");
        if (!dir.isEmpty()) widget->grab().save(QDir(dir).filePath(QString::fromLatin1(file)));
    }

    // The window at the size it takes for itself (the test screen is smaller than a
    // desktop's, so it is given that size as where the screen allows).
    void showAtDefaultSize(frmMain& w) {
        w.Move(1000, 2000, 9240, 7365);
        w.resize(w.size().expandedTo(w.WholePanesSize()));
        w.show();
        QCoreApplication::processEvents();
    }
};

TEST_F(PaneControlsTest, EveryModelControlHasAWidgetShownWheneverTheModelShowsIt) {
    frmMain& w = makeWindow();
    showAtDefaultSize(w);
    DesignEditor& ed = w.Editor();

    // Each control is drawn by a widget of its name (an option array by one per option);
    // the controls named as having none have none.
    const QList<Shown> all = shownControls(w);
    ASSERT_GT(all.size(), 100);
    for (const Shown& shown : all) {
        const std::string name = shown.control.name.toStdString();
        if (kWithoutWidget.contains(shown.control.name)) {
            EXPECT_TRUE(shown.widgets.isEmpty()) << name << " has a widget after all";
            continue;
        }
        EXPECT_FALSE(shown.widgets.isEmpty()) << name << " has no widget";
        for (QWidget* widget : shown.widgets) {
            const QString objectName = widget->objectName();
            EXPECT_TRUE(objectName == shown.control.name ||
                        (objectName.startsWith(shown.control.name) && shown.widgets.size() > 1))
                << name << " is drawn by " << objectName.toStdString();
            EXPECT_GE(tabOf(w, widget), 0) << name << " is on no tab";
        }
    }

    // Level 1, then level 3 with MASC, a supercharger and patchwork armor.
    EXPECT_TRUE(hiddenWhileShown(w).isEmpty()) << hiddenWhileShown(w).join(", ").toStdString();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    click(w, "CBoxMASC");
    click(w, "CBoxSupercharger");
    ASSERT_TRUE(pick(w, "cmboArmorType", "Patchwork"));
    ASSERT_TRUE(ed.Setup().cmboSuperchargerLoc.visible);
    ASSERT_TRUE(ed.Armor().cmboPatchwork[0].visible);
    EXPECT_TRUE(hiddenWhileShown(w).isEmpty()) << hiddenWhileShown(w).join(", ").toStdString();

    // Every model shown at once, whatever the rules hide: each widget follows its model.
    for (const Shown& shown : all)
        if (shown.control.state != nullptr) const_cast<ControlModel*>(shown.control.state)->visible = true;
    w.findChild<frmMainView*>()->refresh(EditorPane::All);
    EXPECT_TRUE(hiddenWhileShown(w).isEmpty()) << hiddenWhileShown(w).join(", ").toStdString();
}

// A 75-ton level-2 design gets ferro-fibrous armor and endo steel on the setup pane: their
// slots wait for placement, the tonnages and totals follow, and the file keeps them.
TEST_F(PaneControlsTest, ArmorAndStructureTypesAreChosenOnTheSetupPane) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(pick(w, "cmboTonnage", "75"));
    // Level 1 offers the standard types only.
    ASSERT_NE(combo(w, "cmboArmorType"), nullptr);
    ASSERT_NE(combo(w, "cmboISType"), nullptr);
    EXPECT_EQ(combo(w, "cmboArmorType")->count(), 1);
    EXPECT_EQ(combo(w, "cmboISType")->count(), 1);
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    EXPECT_EQ(combo(w, "cmboArmorType")->currentText(), "Standard");
    EXPECT_EQ(label(w, "lblISTonnage")->text(), "at 7.5 tons");
    // Some armor, so that its type changes its weight.
    w.findChild<QPushButton*>("PButMaxArmor")->click();
    QCoreApplication::processEvents();
    const double standardArmor = ed.CurrentMech().ArmorTonnage();
    ASSERT_GT(standardArmor, 10.0);
    EXPECT_EQ(label(w, "lblArmorTonnage")->text(), "at " + QString::number(standardArmor) + " tons");
    const double standardTotal = ed.CurrentMech().TotalTonnage();

    ASSERT_TRUE(pick(w, "cmboArmorType", "Ferro-Fibrous"));
    ASSERT_TRUE(pick(w, "cmboISType", "EndoSteel"));
    const Mech& mech = ed.CurrentMech();
    EXPECT_EQ(mech.ArmorType(), 1);
    EXPECT_EQ(mech.ISType(), 1);
    EXPECT_EQ(combo(w, "cmboArmorType")->currentText(), "Ferro-Fibrous");
    EXPECT_EQ(combo(w, "cmboISType")->currentText(), "EndoSteel");
    // The generic slots wait in the list of items to place.
    auto* items = w.findChild<QTreeWidget*>(kDragSourceItems);
    ASSERT_NE(items, nullptr);
    QStringList rows;
    for (int i = 0; i < items->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = items->topLevelItem(i);
        rows << row->text(0) + " " + row->text(1) + " " + row->text(2);
    }
    EXPECT_TRUE(rows.contains("14 Ferro-Fibrous Armor 1")) << rows.join("; ").toStdString();
    EXPECT_TRUE(rows.contains("14 EndoSteel 1")) << rows.join("; ").toStdString();
    // Tonnages and totals.
    EXPECT_LT(mech.ArmorTonnage(), standardArmor);
    EXPECT_EQ(label(w, "lblArmorTonnage")->text(), "at " + QString::number(mech.ArmorTonnage()) + " tons");
    EXPECT_EQ(label(w, "lblISTonnage")->text(), "at 4 tons");
    EXPECT_EQ(mech.TotalTonnage(), standardTotal - 3.5 - (standardArmor - mech.ArmorTonnage()));
    EXPECT_EQ(w.StatusPanelText("colTotalTonnage"), "Tons: " + QString::number(mech.TotalTonnage()) + " ");
    snapshot(w.findChild<QScrollArea*>("paneSetupScroll"), "setup_pane_level2_ferro_endo.png");

    // Placed and saved, then opened again.
    for (const char* code : {"cArm", "cIS"}) {
        const std::optional<int> row = ed.UnallocatedItems().FindRowByCode(code);
        ASSERT_TRUE(row.has_value()) << code;
        ed.Allocation().lvUnallocatedItems_MouseDown(*row, MouseBits::Right);
        ed.Allocation().mnuPopAutoDo_Click();
        EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode(code).has_value()) << code;
    }
    makeSaveable(w);
    const QString path = folder.file("ferro.zqm");
    ui.services.fileAnswers.push_back(path);
    w.mnuFileSaveAs->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    w.mnuFileNew->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(combo(w, "cmboArmorType")->currentText(), "Standard");
    QString reason;
    ASSERT_TRUE(w.OpenMech(path, false, reason)) << reason.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(ed.CurrentMech().ArmorType(), 1);
    EXPECT_EQ(ed.CurrentMech().ISType(), 1);
    EXPECT_EQ(combo(w, "cmboArmorType")->currentText(), "Ferro-Fibrous");
    EXPECT_EQ(combo(w, "cmboISType")->currentText(), "EndoSteel");
    EXPECT_EQ(label(w, "lblISTonnage")->text(), "at 4 tons");
    EXPECT_EQ(label(w, "lblArmorTonnage")->text(),
              "at " + QString::number(ed.CurrentMech().ArmorTonnage()) + " tons");
    EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode("cArm").has_value());
    EXPECT_FALSE(ed.UnallocatedItems().FindRowByCode("cIS").has_value());
}

// Patchwork, offered at level 3, shows a combo per armor location on the armor pane.
TEST_F(PaneControlsTest, PatchworkShowsTheLocationCombosOnTheArmorPane) {
    frmMain& w = makeWindow();
    showAtDefaultSize(w);
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    EXPECT_EQ(combo(w, "cmboArmorType")->findText("Patchwork"), -1);
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    ASSERT_TRUE(pick(w, "cmboArmorType", "Patchwork"));
    EXPECT_EQ(w.Editor().CurrentMech().ArmorType(), 7);
    w.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (int loc = 0; loc < 11; ++loc) {
        auto* patch = w.findChild<QComboBox*>(QString("cmboPatchwork%1").arg(loc));
        ASSERT_NE(patch, nullptr) << loc;
        EXPECT_TRUE(patch->isVisible()) << loc;
        EXPECT_EQ(patch->currentText(), "Standard") << loc;
    }
    snapshot(w.SSTab1->currentWidget(), "armor_pane_patchwork.png");
    // A location's type chosen on its combo lays its slots.
    ASSERT_TRUE(pick(w, "cmboPatchwork0", "Ferro-Fibrous"));
    EXPECT_EQ(w.Editor().CurrentMech().GetPatchworkArmorType(0), 1);
    // Back to standard armor: the combos go.
    w.SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(pick(w, "cmboArmorType", "Standard"));
    w.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.findChild<QComboBox*>("cmboPatchwork0")->isVisible());
}

// The walking caption beside the spinner shows the speed with MASC and a supercharger.
TEST_F(PaneControlsTest, TheWalkingCaptionShowsTheSpeedOfMascAndSupercharger) {
    frmMain& w = makeWindow();
    w.show();
    ASSERT_TRUE(pick(w, "cmboTonnage", "50"));
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    auto* walking = w.findChild<QSpinBox*>("spinWalking");
    ASSERT_NE(walking, nullptr);
    walking->setValue(5);
    QCoreApplication::processEvents();
    QLabel* caption = label(w, "lblWalking");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), "5");
    click(w, "CBoxMASC");
    EXPECT_EQ(caption->text(), "5 [10]");
    click(w, "CBoxSupercharger");
    EXPECT_EQ(caption->text(), "5 [12]");
    click(w, "CBoxMASC");
    EXPECT_EQ(caption->text(), "5 [10]");
    EXPECT_EQ(walking->value(), 5);
    // The OmniMech buttons' captions.
    EXPECT_EQ(w.findChild<QPushButton*>("PButLockChassis")->text(), "Lock Base Chassis");
    EXPECT_EQ(w.findChild<QPushButton*>("cmdOmniVariantCompare")->text(), "Variant Comparison");
}

// At the default size the setup pane shows whole at every level, with MASC, a supercharger
// and its location at level 3: nothing scrolls and every shown widget lies in the view.
TEST_F(PaneControlsTest, TheSetupPaneShowsWholeAtTheDefaultSizeWithEveryOption) {
    frmMain& w = makeWindow();
    showAtDefaultSize(w);
    auto* area = w.findChild<QScrollArea*>("paneSetupScroll");
    ASSERT_NE(area, nullptr);
    const auto check = [&](const char* state) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << state;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << state;
        const QSize wanted = area->widget()->sizeHint();
        EXPECT_LE(wanted.width(), area->viewport()->width()) << state;
        EXPECT_LE(wanted.height(), area->viewport()->height()) << state;
        const QRect view = area->viewport()->rect();
        for (QWidget* child : area->widget()->findChildren<QWidget*>()) {
            if (!child->isVisible()) continue;
            const QRect at(child->mapTo(area->viewport(), QPoint(0, 0)), child->size());
            EXPECT_TRUE(view.contains(at)) << state << ": " << child->objectName().toStdString();
        }
    };
    check("level 1");
    snapshot(area, "setup_pane_level1.png");
    ASSERT_TRUE(pick(w, "cmboTechLevel", "2"));
    check("level 2");
    snapshot(area, "setup_pane_level2.png");
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    click(w, "CBoxMASC");
    click(w, "CBoxSupercharger");
    ASSERT_TRUE(w.findChild<QComboBox*>("cmboSuperchargerLoc")->isVisible());
    ASSERT_EQ(label(w, "lblWalking")->text(), "1 [2]");
    check("level 3 with MASC and supercharger");
    snapshot(area, "setup_pane_level3_masc_supercharger.png");
}

}  // namespace
