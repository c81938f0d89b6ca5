// The "Setup Mech" pane's widgets bound to the editor's setup model, and the CASE selectors
// and turret boxes of "Allocate Equipment".

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "ui/main/frmMainView.h"
#include "ui/setup/SetupPane.h"
#include "support/EditorModelAccess.h"

namespace {

// Adds helpers to the MainWindowTest window fixture: one finds named pane widgets, one types as a
// user does, and one finds widgets whose text is cut off.
class SetupPaneTest : public MainWindowTest {
protected:
    // Looks up a descendant by object name. A missing widget records a non-fatal failure naming
    // it, and the helper returns nullptr.
    template <typename W>
    static W* child(QWidget& parent, const char* name) {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Sends one key press per character, with key code 0 and the character as its text. QLineEdit
    // therefore inserts it as user input and emits textEdited, the signal bound models react to.
    // No release events are sent.
    static void typeInto(QLineEdit* edit, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // Every shown text widget is at least as wide as its text needs.
    static QStringList clippedTexts(QWidget& pane) {
        QStringList clipped;
        // Only visible labels, check boxes and combo boxes count. A widget is clipped when its
        // width is below either its minimum size hint or its size hint, and it is reported as
        // "name: text".
        for (QWidget* w : pane.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w))
                text = l->text();
            else if (auto* b = qobject_cast<QCheckBox*>(w))
                text = b->text();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                text = c->currentText();
            else
                continue;
            if (w->width() < w->minimumSizeHint().width() || w->width() < w->sizeHint().width())
                clipped.append(w->objectName() + ": " + text);
        }
        return clipped;
    }
};

// A new design opens at 20 tons out of 19 choices, at rules level 1, Biped and Inner Sphere, with
// the controls for higher levels hidden. The four left-arm actuator boxes start checked, and only
// the last two can be changed.
TEST_F(SetupPaneTest, ShowsTheNewDesignsControls) {
    frmMain& w = makeWindow();
    w.show();
    SetupPane* pane = w.findChild<SetupPane*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(child<QComboBox>(*pane, "cmboTonnage")->currentText(), "20");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboTonnage")->count(), 19);
    EXPECT_EQ(child<QComboBox>(*pane, "cmboTechLevel")->currentText(), "1");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboMechType")->currentText(), "Biped");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboTechBase")->currentText(), "Inner Sphere");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboMechMod")->currentText(), "No mods");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboEngType")->currentText(), "Fusion");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboHeatsinkType")->currentText(), "Single");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboPhysicals")->currentText(), "None");
    EXPECT_EQ(child<QComboBox>(*pane, "cmboArtemisLRM")->currentText(), "No Artemis");
    EXPECT_EQ(child<QSpinBox>(*pane, "spinHS")->value(), 10);
    EXPECT_EQ(child<QSpinBox>(*pane, "spinWalking")->value(), 1);
    EXPECT_EQ(child<QSpinBox>(*pane, "spinJumping")->value(), 0);
    EXPECT_EQ(child<QLabel>(*pane, "lblRunning")->text(), "2");
    EXPECT_EQ(child<QLabel>(*pane, "Size_Indicator")->text(), "Light Mech");
    // The heat-sink tonnage label shows the model's caption exactly.
    EXPECT_EQ(child<QLabel>(*pane, "lblHSTonnage")->text(), w.Editor().Setup().lblHSTonnage.caption);
    EXPECT_TRUE(child<QLabel>(*pane, "lblHSTonnage")->text().startsWith("at "));
    EXPECT_TRUE(child<QLineEdit>(*pane, "txtName")->text().isEmpty());
    EXPECT_FALSE(child<QComboBox>(*pane, "cmboOmniVariant")->isVisibleTo(pane));
    EXPECT_FALSE(child<QLabel>(*pane, "lblPowerAmps")->isVisibleTo(pane));
    EXPECT_FALSE(child<QCheckBox>(*pane, "CBoxMASC")->isVisibleTo(pane));  // rules level 1
    for (int i = 0; i < 4; ++i) {
        QCheckBox* la = child<QCheckBox>(*pane, QString("CBoxLAActs%1").arg(i).toLatin1().constData());
        EXPECT_TRUE(la->isChecked()) << i;
        EXPECT_EQ(la->isEnabled(), i >= 2) << i;
    }
    EXPECT_EQ(child<QCheckBox>(*pane, "CBoxLAActs0")->text(), "Shoulder");
    EXPECT_FALSE(child<QCheckBox>(*pane, "CBoxPhysicals0")->isEnabled());
    EXPECT_FALSE(child<QWidget>(*pane, "PButLockChassis")->isEnabled());
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 (37) ");
    // The clipped list is computed a second time so that a failure shows which widgets are too
    // narrow.
    EXPECT_TRUE(clippedTexts(*pane).isEmpty()) << clippedTexts(*pane).join("\n").toStdString();

    // A look at the pane: QX_SNAPSHOT_DIR names a folder for its picture.
    const QString snapshots = qEnvironmentVariable("QX_SNAPSHOT_DIR");
    if (!snapshots.isEmpty()) {
        // The window is grown to at least 1100x800 before the pictures are taken, and tab 3 holds
        // the allocation pane.
        w.resize(w.size().expandedTo(QSize(1100, 800)));
        QApplication::processEvents();
        pane->grab().save(QDir(snapshots).filePath("setup_pane.png"));
        w.grab().save(QDir(snapshots).filePath("main_window_setup.png"));
        w.SSTab1->setCurrentIndex(3);
        QApplication::processEvents();
        w.SSTab1->currentWidget()->grab().save(QDir(snapshots).filePath("allocate_pane.png"));
    }
}

TEST_F(SetupPaneTest, TypingANameMarksNotSavedAndLeavesTheTonnagesAlone) {
    frmMain& w = makeWindow();
    w.show();
    // Every status panel text and the heat-sink label are captured before typing, so the test can
    // show that a name change only marks the design unsaved.
    QMap<QString, QString> panels;
    for (const QString& key : StatusPanels::Keys()) panels[key] = w.StatusPanelText(key);
    SetupPane* pane = w.findChild<SetupPane*>();
    ASSERT_NE(pane, nullptr);
    const QString hs = child<QLabel>(*pane, "lblHSTonnage")->text();
    ASSERT_EQ(w.lblSaved->text(), "Saved");

    // typeInto goes through key events, so the name box's binding sees a user edit and writes the
    // mech name.
    typeInto(child<QLineEdit>(*pane, "txtName"), "Skitra");
    EXPECT_EQ(w.Editor().CurrentMech().MechName(), "Skitra");
    EXPECT_EQ(child<QLineEdit>(*pane, "txtName")->text(), "Skitra");
    EXPECT_FALSE(w.Editor().IsSaved());
    EXPECT_EQ(w.lblSaved->text(), "Not Saved");
    for (const QString& key : StatusPanels::Keys())
        EXPECT_EQ(w.StatusPanelText(key), panels[key]) << key.toStdString();
    EXPECT_EQ(child<QLabel>(*pane, "lblHSTonnage")->text(), hs);
    EXPECT_EQ(w.StatusPanelText("colFreeSlots"), "Crits Free: 47 (37) ");

    typeInto(child<QLineEdit>(*pane, "txtRef"), "SKT-1V");
    EXPECT_EQ(w.Editor().CurrentMech().MechModel(), "SKT-1V");
}

TEST_F(SetupPaneTest, AUsersChangeCallsTheModelOnceAndAModelChangeRedrawsWithoutCallingIt) {
    frmMain& w = makeWindow();
    w.show();
    SetupPane* pane = w.findChild<SetupPane*>();
    ASSERT_NE(pane, nullptr);
    DesignEditor& ed = w.Editor();
    int levelClicks = 0, walkingChanges = 0, mascClicks = 0;
    // Replaces a model handler with one that counts calls and then runs the previous handler. The
    // previous handler is copied into the capture before the assignment, so the wrapper never
    // calls itself.
    auto wrap = [](std::function<void()>& handler, int& count) {
        handler = [inner = handler, &count] {
            ++count;
            if (inner) inner();
        };
    };
    wrap(EditorModelAccess::Setup(ed).cmboTechLevel.onClick, levelClicks);
    wrap(EditorModelAccess::Setup(ed).spinWalking.onChange, walkingChanges);
    wrap(EditorModelAccess::Setup(ed).CBoxMASC.onClick, mascClicks);

    // The user picks rules level 3: the handler runs once and the pane shows what it did.
    QComboBox* level = child<QComboBox>(*pane, "cmboTechLevel");
    // activated is the user-pick signal. Index 2 is level "3", which shows MASC and more gyro
    // types.
    emit level->activated(2);
    EXPECT_EQ(levelClicks, 1);
    EXPECT_EQ(ed.CurrentMech().TechLevel(), 3);
    EXPECT_EQ(level->currentText(), "3");
    EXPECT_TRUE(child<QCheckBox>(*pane, "CBoxMASC")->isVisibleTo(pane));
    EXPECT_TRUE(child<QComboBox>(*pane, "cmboGyroType")->count() > 1);

    // The user steps the walking spinner once.
    child<QSpinBox>(*pane, "spinWalking")->setValue(4);
    // setValue emits valueChanged once, so the walking handler runs once and the model holds 4.
    EXPECT_EQ(walkingChanges, 1);
    EXPECT_EQ(ed.Setup().spinWalking.value, 4);

    // The model changes from code: the widgets follow and no handler runs from them.
    // The widgets' own signals stay blocked while they are drawn.
    int widgetSignals = 0;
    // Counts any of the four widget signals; all must stay silent while redraw pushes the model
    // values into the widgets.
    auto count = [&widgetSignals] { ++widgetSignals; };
    QObject::connect(child<QSpinBox>(*pane, "spinWalking"), &QSpinBox::valueChanged, count);
    QObject::connect(child<QCheckBox>(*pane, "CBoxMASC"), &QCheckBox::toggled, count);
    QObject::connect(level, &QComboBox::currentIndexChanged, count);
    QObject::connect(child<QLineEdit>(*pane, "txtName"), &QLineEdit::textChanged, count);
    SetupPaneModel& s = EditorModelAccess::Setup(ed);
    // Model fields are written directly, bypassing the handlers, and redraw then copies them into
    // the widgets.
    s.spinWalking.value = 2;
    s.CBoxMASC.value = true;
    s.cmboTechLevel.index = 0;
    s.txtName.text = "Brim";
    pane->redraw();
    EXPECT_EQ(widgetSignals, 0);
    EXPECT_EQ(child<QLineEdit>(*pane, "txtName")->text(), "Brim");
    EXPECT_EQ(child<QSpinBox>(*pane, "spinWalking")->value(), 2);
    EXPECT_TRUE(child<QCheckBox>(*pane, "CBoxMASC")->isChecked());
    EXPECT_EQ(level->currentText(), "1");
    // Each handler count matches its value before the redraw, so none of the three handlers ran
    // from the model-driven change.
    EXPECT_EQ(walkingChanges, 1);
    EXPECT_EQ(mascClicks, 0);
    EXPECT_EQ(levelClicks, 1);

    // A user's click on a box reaches its model once.
    child<QCheckBox>(*pane, "CBoxUseFA")->click();
    // click emits clicked, so both the box's model and the mech's fractional accounting turn on.
    EXPECT_TRUE(ed.Setup().CBoxUseFA.value);
    EXPECT_TRUE(ed.CurrentMech().FractionalAccounting());
}

TEST_F(SetupPaneTest, CaseSelectorsAndTurretBoxesSitAroundTheirGrids) {
    frmMain& w = makeWindow();
    // Choose picks index 2 as a user would, so the level's handler runs and shows the level-3
    // controls before the tab is switched.
    w.Editor().Choose(w.Editor().Setup().cmboTechLevel, 2);  // rules level 3 shows the side-torso turrets
    w.SSTab1->setCurrentIndex(3);
    w.show();
    // Every CASE selector is forced visible so each has a position to compare; UpdateAllTonnages
    // and processEvents let the layout place them.
    for (auto& c : EditorModelAccess::Armor(w.Editor()).cmboCASE) c.visible = true;
    w.Editor().UpdateAllTonnages(false);
    QApplication::processEvents();
    QWidget* pane = w.SSTab1->currentWidget();
    // Vertical offset of a named widget in pane coordinates. A missing widget records a failure
    // and yields 0.
    auto top = [&](const QString& name) {
        QWidget* x = pane->findChild<QWidget*>(name);
        EXPECT_NE(x, nullptr) << name.toStdString();
        return x ? x->mapTo(pane, QPoint(0, 0)).y() : 0;
    };
    // Arms and side torsos: selector above the grid; legs and centre torso: below.
    for (int loc : {0, 1, 4, 5})
        EXPECT_LT(top(QString("cmboCASE%1").arg(loc)), top(QString("CritLocation%1").arg(loc))) << loc;
    for (int loc : {2, 3, 6})
        EXPECT_GT(top(QString("cmboCASE%1").arg(loc)), top(QString("CritLocation%1").arg(loc))) << loc;
    EXPECT_LT(top("CBoxLTTurret"), top("cmboCASE1"));
    EXPECT_LT(top("CBoxRTTurret"), top("cmboCASE4"));
    auto* lt = pane->findChild<QCheckBox*>("CBoxLTTurret");
    ASSERT_NE(lt, nullptr);
    EXPECT_TRUE(lt->isVisible());
    // For this design, the left side-torso turret box reads 0 tons.
    EXPECT_EQ(lt->text(), "Turret: 0 tons");
    auto* caseLT = pane->findChild<QComboBox*>("cmboCASE1");
    ASSERT_NE(caseLT, nullptr);
    EXPECT_EQ(caseLT->itemText(0), "No CASE");

    const QString snapshots = qEnvironmentVariable("QX_SNAPSHOT_DIR");
    if (!snapshots.isEmpty()) pane->grab().save(QDir(snapshots).filePath("allocate_pane_level3.png"));

    // Choosing a CASE entry reaches the selector's model.
    int chosen = -1;
    // The handler reads the index when it runs, which shows the selector's model already holds the
    // new index when its onClick is called.
    EditorModelAccess::Armor(w.Editor()).cmboCASE[1].onClick = [&] { chosen = w.Editor().Armor().cmboCASE[1].index; };
    emit caseLT->activated(1);
    EXPECT_EQ(chosen, 1);
}

TEST_F(SetupPaneTest, TheVariantButtonsRunTheEditorsCommands) {
    frmMain& w = makeWindow();
    w.show();
    SetupPane* pane = w.findChild<SetupPane*>();
    ASSERT_NE(pane, nullptr);
    // An OmniMech whose ten heat sinks still wait for slots: locking is refused.
    w.Editor().CurrentMech().SetMechMod(2);
    // The lock button's model is enabled directly and the pane is redrawn, so the widget accepts
    // the click.
    EditorModelAccess::Setup(w.Editor()).PButLockChassis.enabled = true;
    pane->redraw();
    QPushButton* lock = child<QPushButton>(*pane, "PButLockChassis");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->isEnabled());
    // Earlier messages are dropped so the refusal is the only one counted.
    ui.services.clear();
    lock->click();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().first().text,
              "You can not lock the base omni chassis when you still have unallocated items.");
    EXPECT_EQ(ui.services.messages().first().title, "Unable to lock chassis");
    EXPECT_FALSE(w.Editor().CurrentMech().OmniBaseLocked());
}

}  // namespace
