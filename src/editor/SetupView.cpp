/*
 * Writes the setup pane's labels and control states from a Mech. Small helpers change a label's
 * caption only when its text would differ. ShowSetupLabels fills the movement, weight-class and
 * tonnage captions, plus the armor pane's tonnage and turret captions. ShowArmControls enables or
 * disables the arm actuator boxes, the physical-weapon boxes and the combo. Nothing here reads the
 * panes back; each call recomputes from the design.
 */
#include "editor/SetupView.h"

#include <array>

#include "armor/ArmorPaneModel.h"
#include "common/Numbers.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/PaneModels.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

void setCaption(LabelModel& label, const QString& caption) {
    if (label.caption != caption) label.caption = caption;
}

void setNumber(LabelModel& label, int n) {
    // Left alone when IsNumberText says the caption already shows n; otherwise written as plain
    // digits.
    if (!IsNumberText(label.caption, n)) label.caption = QString::number(n);
}

// A tonnage outside the four classes (or in a gap between them) keeps the caption it has.
void showWeightClass(qint16 t, LabelModel& label) {
    // E.g. 35 gives Light Mech and 40 gives Medium Mech, while 37 keeps whatever the label showed
    // before.
    if (t >= 10 && t <= 35)
        setCaption(label, QStringLiteral("Light Mech"));
    else if (t >= 40 && t <= 55)
        setCaption(label, QStringLiteral("Medium Mech"));
    else if (t >= 60 && t <= 75)
        setCaption(label, QStringLiteral("Heavy Mech"));
    else if (t >= 80 && t <= 100)
        setCaption(label, QStringLiteral("Assault Mech"));
}

}  // namespace

void ShowWalkingCaption(const Mech& mech, SetupPaneModel& setup) {
    setCaption(setup.lblWalking, gGetWalkingText(mech.Walking(), mech.MASC(), mech.Supercharger()));
}

void ShowArmControls(const Mech& mech, SetupPaneModel& setup) {
    const bool quad = mech.MechMoveType() == MoveQuad;
    const bool locked = mech.IsOmniMech() && mech.OmniBaseLocked();
    const bool basePhysical = locked && mech.OmniBasePhysicalType() != PhysicalNone;
    const bool shoulders = !quad && !locked && mech.TechLevel() == RulesLevel3;
    const bool lockedArm[2] = {basePhysical && mech.OmniBaseLAPhysical(),
                               basePhysical && mech.OmniBaseRAPhysical()};
    for (int arm = 0; arm < 2; ++arm) {
        std::array<CheckModel, 4>& boxes = arm == 0 ? setup.CBoxLAActs : setup.CBoxRAActs;
        // The first two boxes need level-3 rules on a biped without a locked base; boxes 2 and 3
        // only need a biped arm that the base does not lock. E.g. an unlocked biped under other
        // rules gets boxes 0 and 1 disabled and 2 and 3 enabled; a locked OmniMech whose base has
        // a physical weapon on the left arm disables every left box.
        for (int i = 0; i < 4; ++i) boxes[i].enabled = (i >= 2 || shoulders) && !quad && !lockedArm[arm];
        setup.CBoxPhysicals[arm].enabled = !quad && mech.PhysicalType() != PhysicalNone && !lockedArm[arm];
    }
    // Only a quad, or a locked base that already holds a physical weapon, disables the combo.
    setup.cmboPhysicals.enabled = !quad && !basePhysical;
}

bool ShowTonnage(qint16 tonnage, ComboModel& combo) {
    // Matched by the decimal text of the tonnage, so the list must hold entries like "55"; a miss
    // returns false before Show runs.
    const int index = combo.items.indexOf(QString::number(tonnage));
    if (index < 0) return false;
    combo.Show(index);
    return true;
}

void ShowWeightClass(const Mech& mech, SetupPaneModel& setup) { showWeightClass(mech.Tonnage(), setup.lblWeightClass); }

void ShowMovementLabels(const Mech& mech, SetupPaneModel& setup) {
    ShowWalkingCaption(mech, setup);
    setNumber(setup.lblRunning, mech.Running());
    setNumber(setup.lblSprinting, mech.Sprinting());
    // Sprinting is a level-3 rule: the label shows only under it.
    setup.lblSprinting.visible = EffectiveRulesLevel(mech.TechLevel()) == RulesLevel3;
    setNumber(setup.lblJumping, mech.Jumping());
    // An internal combustion engine cannot feed jump jets: no jumping to show.
    setup.lblJumping.visible = !mech.IsLowtech();
    setNumber(setup.lblNumHS, mech.HSCount());
}

void ShowSetupLabels(const Mech& mech, SetupPaneModel& setup, ArmorPaneModel& armor) {
    ShowMovementLabels(mech, setup);
    ShowWeightClass(mech, setup);

    setup.lblPowerAmps.visible = mech.IsLowtech();
    setup.lblLAMEQTonnage.visible = mech.IsLAM();
    setCaption(setup.lblEngineTonnage, NumberText(mech.EngineTonnage()));
    setCaption(setup.lblPowerAmps, QStringLiteral("Power Amps: ") + NumberText(mech.PowerAmpTonnage()));
    setCaption(setup.lblCockpitTonnage, NumberText(mech.CockpitTonnage()));
    setCaption(armor.lblISTonnage, DesignEditor::TonForm(mech.ISTonnage()));
    setCaption(armor.lblArmorTonnage, DesignEditor::TonForm(mech.ArmorTonnage()));
    setCaption(setup.lblGyroTonnage, NumberText(mech.GyroTonnage()));
    setCaption(setup.lblTargSysTonnage, NumberText(mech.TargSysTonnage()));
    setCaption(setup.lblPhysicalTonnage, DesignEditor::TonForm(mech.PhysicalTonnage()));
    setCaption(setup.lblLAMEQTonnage,
               QStringLiteral("Conversion equipment: ") + DesignEditor::TonForm(mech.LAMTonnage()).mid(3));
    setCaption(setup.lblHSTonnage, DesignEditor::TonForm(mech.HSTonnage()));
    // Turret captions are assigned directly, without the unchanged-text check.
    armor.CBoxLTTurret.caption = DesignEditor::TurretCaption(mech.LTTurretTonnage());
    armor.CBoxRTTurret.caption = DesignEditor::TurretCaption(mech.RTTurretTonnage());
    armor.CBoxHTurret.caption = DesignEditor::TurretCaption(mech.HTurretTonnage());
}
