/*
 * Builds the design editor's setup pane: five group boxes of captioned rows whose widgets are
 * bound, through one ModelBinder, to the editor's setup models and, for armor and structure type,
 * its armor models. Every value shown comes from those models; a user's change goes to the editor
 * as the binder's ControlChanges, and the binder's userChanged signal runs redraw. redraw draws
 * every bound model again, then hides the special-systems group when none of its option boxes is
 * visible. The OmniMech buttons call the editor's Omni commands directly and redraw after. binder_
 * must exist before the groups are built, and specialBox_ before the first redraw.
 */
#include "ui/setup/SetupPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <tuple>

#include "common/widgets/CodePageBoxes.h"
#include "editor/DesignEditor.h"
#include "ui/setup/ModelBinding.h"

namespace {

// Rows of "caption: control [extra]" in a group box.
class Rows {
public:
    // Column 1 stretches, so text boxes take the width left after the captions; columns 0 and 2
    // keep their content's width.
    Rows(const QString& title, QWidget* parent)
        : box_(new QGroupBox(title, parent)), grid_(new QGridLayout(box_)) {
        grid_->setColumnStretch(1, 1);
        grid_->setHorizontalSpacing(8);
    }
    QGroupBox* box() const { return box_; }
    QGridLayout* grid() const { return grid_; }

    // A caption and a control, with an optional display after it; returns the caption.
    QLabel* add(const QString& caption, QWidget* control, QWidget* extra = nullptr) {
        // The caption becomes the control's buddy; the returned label is what bind takes as the
        // caption that shows and hides with the control.
        auto* label = new QLabel(caption, box_);
        label->setBuddy(control);
        grid_->addWidget(label, row_, 0);
        // Text boxes take the column's width; every other control its own.
        if (qobject_cast<QLineEdit*>(control))
            grid_->addWidget(control, row_, 1);
        else
            grid_->addWidget(control, row_, 1, Qt::AlignLeft);
        // Column 2 holds a display beside the control, such as a tonnage label next to its combo.
        if (extra) grid_->addWidget(extra, row_, 2);
        // Each add takes one row; row_ counts them so that addWide continues below.
        ++row_;
        return label;
    }
    // A widget over the whole row.
    void addWide(QWidget* w) { grid_->addWidget(w, row_++, 0, 1, 3); }

private:
    QGroupBox* box_;
    QGridLayout* grid_;
    int row_ = 0;
};

template <typename W>
W* named(const QString& name, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// The widgets of the pane, each with its control's name.
QComboBox* namedCombo(const char* name, QWidget* parent) {
    auto* c = named<QComboBox>(QString::fromLatin1(name), parent);
    // A combo grows to its longest entry and resizes whenever the binder refills its items, so a
    // column is as wide as its widest choice.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}
QLabel* namedLabel(const char* name, QWidget* parent) {
    return named<QLabel>(QString::fromLatin1(name), parent);
}
QCheckBox* namedCheck(const QString& name, QWidget* parent) { return named<QCheckBox>(name, parent); }
QSpinBox* namedSpin(const char* name, QWidget* parent) {
    return named<QSpinBox>(QString::fromLatin1(name), parent);
}

}  // namespace

SetupPane::SetupPane(DesignEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("paneSetup"));
    // The editor takes the user's changes; each build function binds to this binder, so it must be
    // created first.
    binder_ = new ModelBinder(editor_, this);
    QGroupBox* chassis = buildChassisGroup();
    QGroupBox* engine = buildEngineGroup();
    QGroupBox* parts = buildPartsGroup();
    QGroupBox* special = buildSpecialGroup();
    QGroupBox* arms = buildArmsGroup();

    // Three columns of groups, so that the pane shows whole at every rules level with every
    // option shown: the chassis; engine, movement and special systems; components and arms.
    auto* columns = new QHBoxLayout(this);
    // Each inner list is one column, its groups stacked top to bottom: chassis alone, then engine
    // over special systems, then components over arms.
    const std::initializer_list<std::initializer_list<QGroupBox*>> groups = {
        {chassis}, {engine, special}, {parts, arms}};
    for (const auto& column : groups) {
        auto* stack = new QVBoxLayout();
        for (QGroupBox* group : column) stack->addWidget(group);
        stack->addStretch(1);
        // Each column as wide as its widest control; the room left over stays at the right.
        columns->addLayout(stack);
    }
    // The trailing stretch keeps the columns packed at the left however wide the pane is.
    columns->addStretch(1);

    // redraw reads specialBox_, so it is set before the first redraw below.
    specialBox_ = special;
    // One change can alter other controls' items, values or states, so the whole pane is drawn
    // again after each.
    connect(binder_, &ModelBinder::userChanged, this, &SetupPane::redraw);
    // The first draw fills every widget from the models before the pane is shown.
    redraw();
}

// The group of the chassis: name, model, tonnage, tech base, rules level, chassis type,
// modifications, configuration and the OmniMech variant buttons.
QGroupBox* SetupPane::buildChassisGroup() {
    // The binder keeps the address of each model in its drawer, so the models returned here must
    // stay at the same place for as long as the pane lives.
    const SetupPaneModel& s = editor_.Setup();
    Rows chassis(QStringLiteral("Chassis"), this);
    auto* txtName = named<QLineEdit>(QStringLiteral("txtName"), this);
    auto* txtRef = named<QLineEdit>(QStringLiteral("txtRef"), this);
    // The name and model are stored in the design file in its 8-bit code page.
    GuardCodePage(txtName);
    GuardCodePage(txtRef);
    // The "Name:" caption returned by add is passed to bind, so a hidden model hides its caption
    // too.
    binder_->bind(txtName, s.txtName, chassis.add(QStringLiteral("Name:"), txtName));
    binder_->bind(txtRef, s.txtRef, chassis.add(QStringLiteral("Model:"), txtRef));
    QComboBox* tonnage = namedCombo("cmboTonnage", this);
    QLabel* weightClass = namedLabel("Size_Indicator", this);
    // The weight-class label sits in column 2 beside the tonnage combo and is bound to its own
    // model on the next line.
    binder_->bind(tonnage, s.cmboTonnage, chassis.add(QStringLiteral("Tonnage:"), tonnage, weightClass));
    binder_->bind(weightClass, s.lblWeightClass);
    // Each tuple gives the object name, model and caption; the loop's order is the order of the
    // rows.
    for (auto [name, model, caption] :
         {std::tuple{"cmboTechBase", &s.cmboTechBase, "Tech Base:"},
          std::tuple{"cmboTechLevel", &s.cmboTechLevel, "Rules Level:"},
          std::tuple{"cmboMechType", &s.cmboMechType, "Chassis Type:"},
          std::tuple{"cmboMechMod", &s.cmboMechMod, "Modifications:"},
          std::tuple{"cmboOmniVariant", &s.cmboOmniVariant, "Configuration:"}}) {
        QComboBox* c = namedCombo(name, this);
        binder_->bind(c, *model, chassis.add(QString::fromLatin1(caption), c));
    }
    // The LAM tonnage label spans the row without a caption and follows its model's visibility.
    QLabel* lam = namedLabel("lblLAMEQTonnage", this);
    binder_->bind(lam, s.lblLAMEQTonnage);
    chassis.addWide(lam);
    // The variant buttons two by two.
    auto* omniButtons = new QWidget(this);
    auto* omniGrid = new QGridLayout(omniButtons);
    omniGrid->setContentsMargins(0, 0, 0, 0);
    // Buttons fill a 2x2 grid: index 0 goes to row 0 column 0, 1 to row 0 column 1, 2 to row 1
    // column 0, 3 to row 1 column 1.
    int button = 0;
    using Command = void (OmniCommands::*)();
    for (auto [name, caption, model, command] :
         {std::tuple{"PButLockChassis", "Lock Base Chassis", &s.PButLockChassis,
                     Command(&OmniCommands::PButLockChassis_Click)},
          std::tuple{"PButAddVariant", "Add Variant", &s.PButAddVariant, Command(&OmniCommands::PButAddVariant_Click)},
          std::tuple{"PButDelVariant", "Delete Variant", &s.PButDelVariant, Command(&OmniCommands::PButDelVariant_Click)},
          std::tuple{"cmdOmniVariantCompare", "Variant Comparison", &s.cmdOmniVariantCompare,
                     Command(&OmniCommands::cmdOmniVariantCompare_Click)}}) {
        auto* b = named<QPushButton>(QString::fromLatin1(name), omniButtons);
        b->setText(QString::fromLatin1(caption));
        omniGrid->addWidget(b, button / 2, button % 2);
        ++button;
        // bindState follows only enabled and visible; a click does not go through ControlChanges,
        // so no userChanged is emitted.
        binder_->bindState(b, *model);
        // The editor's OmniMech commands (Omni()); the pane redraws from its models after.
        connect(b, &QPushButton::clicked, this, [this, cmd = command] {
            (editor_.Omni().*cmd)();
            // The redraw is explicit because the command changes the models without the binder
            // knowing.
            redraw();
        });
    }
    chassis.addWide(omniButtons);
    return chassis.box();
}

// The group of engine and movement.
QGroupBox* SetupPane::buildEngineGroup() {
    const SetupPaneModel& s = editor_.Setup();
    Rows engine(QStringLiteral("Engine and Movement"), this);
    QComboBox* engType = namedCombo("cmboEngType", this);
    QLabel* engTons = namedLabel("lblEngineTonnage", this);
    binder_->bind(engType, s.cmboEngType, engine.add(QStringLiteral("Engine Type:"), engType, engTons));
    binder_->bind(engTons, s.lblEngineTonnage);
    QLabel* powerAmps = namedLabel("lblPowerAmps", this);
    binder_->bind(powerAmps, s.lblPowerAmps);
    engine.addWide(powerAmps);
    // The spinner takes the walking points; the caption beside it shows them with the
    // speed that MASC and a supercharger give ("5 [10]").
    QSpinBox* walking = namedSpin("spinWalking", this);
    QLabel* walkingCaption = namedLabel("lblWalking", this);
    // The "Walking MP:" caption follows the spinner's model, while lblWalking in column 2 follows
    // its own.
    binder_->bind(walking, s.spinWalking, engine.add(QStringLiteral("Walking MP:"), walking, walkingCaption));
    binder_->bind(walkingCaption, s.lblWalking);
    QLabel* running = namedLabel("lblRunning", this);
    binder_->bind(running, s.lblRunning);
    // The "Running MP:" caption is not passed to bind, so it stays shown whatever lblRunning's
    // model says; the sprinting caption below is passed.
    engine.add(QStringLiteral("Running MP:"), running);
    QLabel* sprinting = namedLabel("lblSprinting", this);
    binder_->bind(sprinting, s.lblSprinting, engine.add(QStringLiteral("Sprinting MP:"), sprinting));
    QSpinBox* jumping = namedSpin("spinJumping", this);
    binder_->bind(jumping, s.spinJumping, engine.add(QStringLiteral("Jumping MP:"), jumping));
    QCheckBox* impJJ = namedCheck(QStringLiteral("CBoxImpJJs"), this);
    impJJ->setToolTip(QStringLiteral(
        "May jump running speed. Weigh twice as much as standard jump jets of the same class."));
    binder_->bind(impJJ, s.CBoxImpJJs);
    engine.addWide(impJJ);
    return engine.box();
}

// The group of heat sinks and components.
QGroupBox* SetupPane::buildPartsGroup() {
    const SetupPaneModel& s = editor_.Setup();
    Rows parts(QStringLiteral("Heat Sinks and Components"), this);
    QSpinBox* hs = namedSpin("spinHS", this);
    QLabel* hsTons = namedLabel("lblHSTonnage", this);
    binder_->bind(hs, s.spinHS, parts.add(QStringLiteral("Heat Sinks:"), hs, hsTons));
    binder_->bind(hsTons, s.lblHSTonnage);
    QComboBox* hsType = namedCombo("cmboHeatsinkType", this);
    binder_->bind(hsType, s.cmboHeatsinkType, parts.add(QStringLiteral("Heat Sink Type:"), hsType));
    // Each tuple gives combo name, model, caption, tonnage label name and tonnage model; the label
    // goes in column 2.
    for (auto [name, model, caption, tonsName, tons] :
         {std::tuple{"cmboGyroType", &s.cmboGyroType, "Gyro:", "lblGyroTonnage", &s.lblGyroTonnage},
          std::tuple{"cmboCockpitType", &s.cmboCockpitType, "Cockpit:", "lblCockpitTonnage",
                     &s.lblCockpitTonnage},
          std::tuple{"cmboTargSystemType", &s.cmboTargSystemType, "Targeting:", "lblTargSysTonnage",
                     &s.lblTargSysTonnage}}) {
        QComboBox* c = namedCombo(name, this);
        QLabel* t = namedLabel(tonsName, this);
        binder_->bind(c, *model, parts.add(QString::fromLatin1(caption), c, t));
        binder_->bind(t, *tons);
    }
    // The armor and structure types with their tonnages (the armor model's controls).
    const ArmorPaneModel& a = editor_.Armor();
    for (auto [name, model, caption, tonsName, tons] :
         {std::tuple{"cmboArmorType", &a.cmboArmorType, "Armor Type:", "lblArmorTonnage", &a.lblArmorTonnage},
          std::tuple{"cmboISType", &a.cmboISType, "Structure Type:", "lblISTonnage", &a.lblISTonnage}}) {
        QComboBox* c = namedCombo(name, this);
        QLabel* t = namedLabel(tonsName, this);
        binder_->bind(c, *model, parts.add(QString::fromLatin1(caption), c, t));
        binder_->bind(t, *tons);
    }
    for (auto [name, model, caption] : {std::tuple{"cmboArtemisSRM", &s.cmboArtemisSRM, "Artemis (SRM):"},
                                        std::tuple{"cmboArtemisLRM", &s.cmboArtemisLRM, "Artemis (LRM):"}}) {
        QComboBox* c = namedCombo(name, this);
        binder_->bind(c, *model, parts.add(QString::fromLatin1(caption), c));
    }
    return parts.box();
}

// The group of special systems.
QGroupBox* SetupPane::buildSpecialGroup() {
    const SetupPaneModel& s = editor_.Setup();
    Rows special(QStringLiteral("Special Systems"), this);
    for (auto [name, model] :
         {std::pair{"CBoxMASC", &s.CBoxMASC}, std::pair{"CBoxTSM", &s.CBoxTSM},
          std::pair{"CBoxNullSigSys", &s.CBoxNullSigSys}, std::pair{"CBoxLimitCrits", &s.CBoxLimitCrits},
          std::pair{"CBoxUseFA", &s.CBoxUseFA}}) {
        // The box is created without text; drawing sets it from the model's caption.
        QCheckBox* b = namedCheck(QString::fromLatin1(name), this);
        binder_->bind(b, *model);
        special.addWide(b);
    }
    // The supercharger is outside the loop because its location row follows it; redraw still
    // counts it among the options.
    QCheckBox* supercharger = namedCheck(QStringLiteral("CBoxSupercharger"), this);
    binder_->bind(supercharger, s.CBoxSupercharger);
    special.addWide(supercharger);
    QComboBox* scLoc = namedCombo("cmboSuperchargerLoc", this);
    binder_->bind(scLoc, s.cmboSuperchargerLoc, special.add(QStringLiteral("Location:"), scLoc));
    return special.box();
}

// The group of physical weapons and arm actuators.
QGroupBox* SetupPane::buildArmsGroup() {
    const SetupPaneModel& s = editor_.Setup();
    Rows arms(QStringLiteral("Arms"), this);
    QComboBox* physicals = namedCombo("cmboPhysicals", this);
    QLabel* physTons = namedLabel("lblPhysicalTonnage", this);
    binder_->bind(physicals, s.cmboPhysicals,
                  arms.add(QStringLiteral("Physical Weapon:"), physicals, physTons));
    binder_->bind(physTons, s.lblPhysicalTonnage);
    auto* actuators = new QWidget(this);
    auto* actGrid = new QGridLayout(actuators);
    actGrid->setContentsMargins(0, 0, 0, 0);
    actGrid->addWidget(new QLabel(QStringLiteral("Left Arm"), actuators), 0, 0);
    actGrid->addWidget(new QLabel(QStringLiteral("Right Arm"), actuators), 0, 1);
    for (int side = 0; side < 2; ++side) {
        // The mount boxes are named CBoxPhysicals0 for the left arm and CBoxPhysicals1 for the
        // right.
        QCheckBox* mount = namedCheck(QStringLiteral("CBoxPhysicals%1").arg(side), this);
        binder_->bind(mount, s.CBoxPhysicals[side]);
        actGrid->addWidget(mount, 1, side);
        // The four actuator models of the arm on this side, indexed 0 to 3.
        auto& acts = side == 0 ? s.CBoxLAActs : s.CBoxRAActs;
        for (int i = 0; i < 4; ++i) {
            const QString name = side == 0 ? QStringLiteral("CBoxLAActs") : QStringLiteral("CBoxRAActs");
            // For example, side 1 and i 2 give CBoxRAActs2, placed at grid row 4, column 1.
            QCheckBox* b = namedCheck(name + QString::number(i), this);
            binder_->bind(b, acts[i]);
            // Row 0 holds the arm headings and row 1 the mount boxes, so the actuators take rows 2
            // to 5.
            actGrid->addWidget(b, 2 + i, side);
        }
    }
    arms.addWide(actuators);
    return arms.box();
}

void SetupPane::redraw() {
    // The widgets are drawn first; the group's visibility is then taken from the models, not the
    // widgets.
    binder_->draw();
    const SetupPaneModel& s = editor_.Setup();
    bool anyOption = false;
    // The six option boxes decide the group; the supercharger location combo is not counted.
    for (const CheckModel* box :
         {&s.CBoxMASC, &s.CBoxTSM, &s.CBoxNullSigSys, &s.CBoxLimitCrits, &s.CBoxUseFA, &s.CBoxSupercharger})
        anyOption = anyOption || box->visible;
    // If all six models are hidden, anyOption stays false and the group is hidden; visibility is
    // only set when it differs.
    if (specialBox_->isHidden() == anyOption) specialBox_->setVisible(anyOption);
}
