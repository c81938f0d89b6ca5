// Every control of the editor's pane models has its widget in the main window, shown
// whenever its model is, and no control covers another widget; the armor and structure
// types and the walking caption on the "Setup Mech" pane; the pane shown whole at the
// default size with every option.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "common/PaneControls.h"
#include "editor/AllocationMenuModel.h"
#include "editor/DragState.h"
#include "rules/Vocabulary.h"
#include "support/EditorModelAccess.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/armor/ArmorPaneParts.h"
#include "ui/armor/ArmorPaneWidget.h"
#include "ui/main/frmMainView.h"

namespace {

// Model controls that have no widget of their own, and why.
const QMap<QString, QString> kWithoutWidget = {
    {"lblJumping", "spinJumping shows the jumping points itself"},
    {"lblNumHS", "spinHS shows the number of heat sinks itself"},
    {"lblWeaponData9", "the details panel has no label for value 9"},
};

// Widgets that controls stand on without being inside them, and why: (control name
// prefix, widget name, reason).
struct StandsOn {
    const char* control;
    const char* widget;
    const char* reason;
};
const StandsOn kStandsOn[] = {
    {"cmboPatchwork", "picArmor", "a patchwork box stands on the armor picture beside the label it names"},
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

    // A control that paints over what lies under it.
    static bool paintsOver(const QWidget* w) {
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
               qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const MechCritLocationWidget*>(w) ||
               qobject_cast<const ArmorLocLabel*>(w);
    }

    // The part of a widget that shows in the window: its rectangle cut by every parent's.
    static QRect shownRect(const QWidget* widget, const QWidget* window) {
        QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (const QWidget* p = widget->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        return shown;
    }

    static QString nameOf(const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + " in " +
                                               (w->parentWidget() ? nameOf(w->parentWidget()) : QString())
                                         : w->objectName();
    }

    // Every visible control of the window that overlaps another visible widget by more than
    // two pixels both across and down, except the widgets it lies inside. Labels are no
    // controls here: they may share room with labels.
    static QStringList coveringControls(frmMain& w) {
        QList<QWidget*> shown;
        for (QWidget* widget : w.findChildren<QWidget*>())
            if (widget->isVisible() && !widget->isWindow() && widget->window() == &w) shown.append(widget);
        QStringList found;
        for (QWidget* control : std::as_const(shown)) {
            if (!paintsOver(control)) continue;
            // The parts of a control (a spinner's edit field) are the control's.
            bool part = false;
            for (QWidget* p = control->parentWidget(); p != nullptr && p != &w; p = p->parentWidget())
                part = part || paintsOver(p);
            if (part) continue;
            const QRect at = shownRect(control, &w);
            if (at.isEmpty()) continue;
            for (QWidget* other : std::as_const(shown)) {
                if (other == control || other->isAncestorOf(control) || control->isAncestorOf(other))
                    continue;
                // Two controls over each other are named once.
                if (paintsOver(other) && other < control) continue;
                const bool standsOn =
                    std::any_of(std::begin(kStandsOn), std::end(kStandsOn), [&](const StandsOn& s) {
                        return control->objectName().startsWith(s.control) && other->objectName() == s.widget;
                    });
                if (standsOn) continue;
                const QRect both = at & shownRect(other, &w);
                if (both.width() > 2 && both.height() > 2)
                    found << nameOf(control) + " covers " + nameOf(other) +
                                 QStringLiteral(" (%1x%2 at %3,%4)")
                                     .arg(both.width())
                                     .arg(both.height())
                                     .arg(both.x())
                                     .arg(both.y());
            }
        }
        found.removeDuplicates();
        return found;
    }

    // The covering controls on every tab (the armor tab with each of its two diagram panels),
    // at the default size and at the smallest size the window allows.
    void expectNothingCovered(frmMain& w, const std::string& state) {
        const int tab = w.SSTab1->currentIndex();
        const QSize size = w.size();
        auto* armor = w.findChild<QPushButton*>("cmdSwitchArmor");
        ASSERT_NE(armor, nullptr);
        for (const bool smallest : {false, true}) {
            if (smallest) w.resize(w.minimumSize().expandedTo(w.minimumSizeHint()));
            QCoreApplication::processEvents();
            const std::string at = state + (smallest ? " at the smallest size" : " at the default size");
            for (int i = 0; i < w.SSTab1->count(); ++i) {
                w.SSTab1->setCurrentIndex(i);
                QCoreApplication::processEvents();
                const QStringList covering = coveringControls(w);
                EXPECT_TRUE(covering.isEmpty())
                    << at << ", tab " << w.SSTab1->tabText(i).toStdString() << ":\n"
                    << covering.join("\n").toStdString();
                if (w.SSTab1->currentWidget()->isAncestorOf(armor)) {
                    armor->click();
                    QCoreApplication::processEvents();
                    const QStringList other = coveringControls(w);
                    EXPECT_TRUE(other.isEmpty()) << at << ", the other armor diagram:\n"
                                                 << other.join("\n").toStdString();
                    armor->click();
                    QCoreApplication::processEvents();
                }
            }
        }
        w.resize(size);
        w.SSTab1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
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

// No control covers another widget of the window, on any tab, at the default and at the
// smallest size, in the states of the test above: level 1, level 3 with MASC, a
// supercharger and patchwork armor, and every model shown at once.
TEST_F(PaneControlsTest, NoControlCoversAnotherWidgetInAnyState) {
    frmMain& w = makeWindow();
    showAtDefaultSize(w);
    expectNothingCovered(w, "level 1");
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    click(w, "CBoxMASC");
    click(w, "CBoxSupercharger");
    ASSERT_TRUE(pick(w, "cmboArmorType", "Patchwork"));
    ASSERT_TRUE(w.Editor().Armor().cmboPatchwork[0].visible);
    expectNothingCovered(w, "level 3 with MASC, a supercharger and patchwork armor");

    for (const Shown& shown : shownControls(w))
        if (shown.control.state != nullptr) const_cast<ControlModel*>(shown.control.state)->visible = true;
    w.findChild<frmMainView*>()->refresh(EditorPane::All);
    expectNothingCovered(w, "every model shown");
}

// A patchwork design whose boxes show the longest armor types it can take: every box reads
// its type whole, and no control covers another widget, with arms, armless and as a quad.
TEST_F(PaneControlsTest, PatchworkBoxesReadWholeAndCoverNothing) {
    frmMain& w = makeWindow();
    showAtDefaultSize(w);
    DesignEditor& ed = w.Editor();
    ASSERT_TRUE(pick(w, "cmboTonnage", "100"));
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    ASSERT_TRUE(pick(w, "cmboTechBase", "Mixed (IS Chassis)"));
    const auto patchwork = [&](const char* state) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(pick(w, "cmboArmorType", "Patchwork"));
        // The longest types each location takes (a location short of free slots keeps a
        // shorter one).
        const QStringList longest = {"Heavy Ferro-Fibrous", "Light Ferro-Fibrous", "(C) Ferro-Fibrous",
                                     "Laser Reflective"};
        // An armless design has no arms to armor: their boxes are hidden.
        const bool armless = ed.CurrentMech().Armless();
        for (int loc : {1, 4, 6, 8, 9, 10, 0, 5, 2, 3, 7}) {
            if (armless && gIsArmLocation(loc)) continue;
            const QString name = QStringLiteral("cmboPatchwork%1").arg(loc);
            for (const QString& type : longest) {
                if (!pick(w, name.toLatin1().constData(), type)) continue;
                if (gGetArmorName(ed.CurrentMech().GetPatchworkArmorType(qint16(loc))) == type) break;
            }
        }
        w.SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        auto* pane = w.findChild<ArmorPaneWidget*>("paneArmor");
        ASSERT_NE(pane, nullptr);
        QStringList shown;
        for (int loc = 0; loc < int(pane->cmboPatchwork.size()); ++loc) {
            QComboBox* box = pane->cmboPatchwork[size_t(loc)];
            const bool armBox = armless && gIsArmLocation(loc);
            ASSERT_EQ(box->isVisible(), !armBox) << box->objectName().toStdString();
            if (armBox) continue;
            shown << box->currentText();
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = box->currentText();
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText()))
                << box->objectName().toStdString() << " " << box->currentText().toStdString();
            EXPECT_TRUE(box->toolTip().isEmpty()) << box->objectName().toStdString();
        }
        EXPECT_GE(shown.filter("Heavy Ferro-Fibrous").size(), 2) << shown.join(", ").toStdString();
        snapshot(w.SSTab1->currentWidget(),
                 (QStringLiteral("armor_pane_patchwork_") + state + ".png").toLatin1().constData());
        expectNothingCovered(w, state);
    };
    patchwork("biped");
    // The arms' patchwork slots would keep the design from becoming a quad.
    w.SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(pick(w, "cmboArmorType", "Standard"));
    ASSERT_TRUE(pick(w, "cmboMechType", "Quad"));
    ASSERT_EQ(ed.CurrentMech().MechMoveType(), MoveQuad)
        << ui.services.messageTexts().join("\n").toStdString();
    patchwork("quad");
    w.SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(pick(w, "cmboArmorType", "Standard"));
    ASSERT_TRUE(pick(w, "cmboMechType", "Biped"));
    click(w, "CBoxLAActs0");
    ASSERT_TRUE(ed.CurrentMech().Armless());
    patchwork("armless");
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
