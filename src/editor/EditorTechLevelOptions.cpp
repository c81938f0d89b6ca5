// The option controls a rules level offers around the choice lists of the tech
// availability: turrets, arm actuators, the slot rule, fractional accounting, supercharger,
// null signature system, jump-jet types, MASC and triple strength myomer, each shown or
// hidden, and what the level no longer allows taken out of the design.

#include <array>

#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

// The option boxes a rules level offers, before the choice lists are refilled: below level 2
// the turrets, slot limit, fractional accounting, level-3 options, jump-jet types, MASC and
// triple strength myomer go (the movement subject offers MASC and myomer from level 2 on).
void DesignEditor::applyLevelOptions(int level, bool wasArmless) {
    if (level > 1) return;
    // Level 1: the option controls first, then the lists.
    dropTurretsAndArmlessness(wasArmless);
    setup.CBoxUseFA.visible = false;
    // Unticked as the user does: its handler takes fractional accounting off the design.
    setup.CBoxUseFA.SetValue(false);
    movement_.DropSlotLimit(true);
    dropSuperchargerNssAndImprovedJets();
    movement_.DropImprovedJets();
    movement_.ApplyLowtechJumping();
    movement_.DropMyomer();
}

// The options of levels 3 and 2 after the choice lists: the level-3 boxes shown (and what a
// Clan design may not keep dropped; the movement and arms subjects offer their own boxes
// after these), or at level 2 what only level 3 allows taken out.
void DesignEditor::applyLevelExtras(int level, bool wasArmless) {
    Mech& mech = CurrentMech();
    if (level == 3) {
        if (!state_.loadingFile && (!setup.CBoxNullSigSys.visible || mech.TechBase() == TechClan)) {
            setup.CBoxNullSigSys.visible = false;
            setup.CBoxNullSigSys.Show(false);
            Weapons().ClearNSS(true);
            mech.SetNullSigSys(false);
        }
        if (mech.TechBase() == TechClan) {
            setup.CBoxNullSigSys.visible = false;
            if (mech.NullSigSys()) {
                mech.SetNullSigSys(false);
                setup.CBoxNullSigSys.Show(false);
                Weapons().ClearNSS(true);
            }
        } else {
            setup.CBoxNullSigSys.visible = true;
        }
        setup.CBoxUseFA.visible = true;
        armor.CBoxLTTurret.visible = true;
        armor.CBoxRTTurret.visible = true;
        // Only a torso-mounted cockpit leaves the head free for a turret; any other
        // cockpit takes the head turret with it, not only its box.
        armor.CBoxHTurret.visible = mech.CockpitType() == 3;
        if (!armor.CBoxHTurret.visible) {
            armor.CBoxHTurret.Show(false);
            if (mech.HTurret()) core_.ClearHTurret();
        }
    } else if (level == 2) {
        // Unticked as the user does: its handler takes fractional accounting off the design.
        setup.CBoxUseFA.SetValue(false);
        setup.CBoxUseFA.visible = false;
        movement_.DropSlotLimit(false);
        dropSuperchargerNssAndImprovedJets();
        movement_.ApplyLowtechJumping();
        movement_.DropImprovedJets();
        dropTurretsAndArmlessness(wasArmless);
    }
}

// Below level 3: the supercharger, the null signature system and improved jump jets are
// neither offered nor kept.
void DesignEditor::dropSuperchargerNssAndImprovedJets() {
    Mech& mech = CurrentMech();
    movement_.DropSupercharger();
    mech.SetNullSigSys(false);
    setup.CBoxNullSigSys.visible = false;
    setup.CBoxNullSigSys.Show(false);
    Weapons().ClearNSS(true);
    movement_.DropImprovedJetsBox();
}

// Below level 3: no turrets, and an armless design gets its arms back with the shoulder and
// upper-arm boxes locked.
void DesignEditor::dropTurretsAndArmlessness(bool armless) {
    armor.CBoxLTTurret.visible = false;
    armor.CBoxRTTurret.visible = false;
    armor.CBoxHTurret.visible = false;
    armor.CBoxLTTurret.Show(false);
    armor.CBoxRTTurret.Show(false);
    armor.CBoxHTurret.Show(false);
    core_.ClearTurrets();
    arms_.DropArmlessness(armless);
}
