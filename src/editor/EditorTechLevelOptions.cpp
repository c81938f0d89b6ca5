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
// triple strength myomer go; from level 2 MASC is offered and myomer where the tech base
// has it.
void DesignEditor::applyLevelOptions(int level, bool wasArmless) {
    Mech& mech = CurrentMech();
    if (level > 1) {
        if (isLoadingFile_) {
            setup.CBoxMASC.visible = true;
            setup.CBoxTSM.visible = mech.TechBase() != TechClan;
        } else {
            if (!setup.CBoxMASC.visible) {
                setup.CBoxMASC.Show(false);
                if (mech.MASC()) {
                    mech.SetMASC(false);
                    book_.SyncGenItems(QStringLiteral("cMASC"), 0, false);
                }
            }
            if (!setup.CBoxTSM.visible) {
                setup.CBoxTSM.Show(false);
                mech.SetTSM(false);
                ClearTSM();
            }
            setup.CBoxMASC.visible = true;
            if (mech.TechBase() != TechClan) {
                setup.CBoxTSM.visible = true;
            } else {
                setup.CBoxTSM.visible = false;
                setup.CBoxTSM.Show(false);
                mech.SetTSM(false);
                ClearTSM();
            }
        }
    } else {
        // Level 1: the option controls first, then the lists.
        dropTurretsAndArmlessness(wasArmless);
        setup.CBoxLimitCrits.visible = false;
        setup.CBoxLimitCrits.Show(false);
        setup.CBoxUseFA.visible = false;
        // Unticked as the user does: its handler takes fractional accounting off the design.
        setup.CBoxUseFA.SetValue(false);
        if (mech.LimitCrits()) {
            mech.SetLimitCrits(false);
            giveBackLimitedSlots();
        }
        dropSuperchargerNssAndImprovedJets();
        if (mech.JumpJetType() != 0) {
            mech.SetJumpJetType(0);
            setup.spinJumping.Show(0);
            ClearJJs();
        }
        applyLowtechJumping();
        setup.CBoxMASC.visible = false;
        setup.CBoxMASC.Show(false);
        if (mech.MASC()) {
            mech.SetMASC(false);
            book_.SyncGenItems(QStringLiteral("cMASC"), 0, false);
        }
        setup.CBoxTSM.visible = false;
        setup.CBoxTSM.Show(false);
        mech.SetTSM(false);
        ClearTSM();
    }
}

// The options of levels 3 and 2 after the choice lists: the level-3 boxes shown (and what an
// internal combustion engine or a Clan design may not keep dropped), or at level 2 what only
// level 3 allows taken out.
void DesignEditor::applyLevelExtras(int level, bool wasArmless) {
    Mech& mech = CurrentMech();
    if (level == 3) {
        if (!setup.CBoxSupercharger.visible && !isLoadingFile_) {
            setup.CBoxSupercharger.Show(false);
            setup.cmboSuperchargerLoc.visible = false;
        }
        setup.CBoxSupercharger.visible = true;
        if (!setup.CBoxImpJJs.visible && !isLoadingFile_) setup.CBoxImpJJs.Show(false);
        setup.CBoxImpJJs.visible = true;
        if (mech.IsLowtech()) {
            setup.CBoxImpJJs.Show(false);
            mech.SetJumpJetType(0);
            setup.CBoxImpJJs.visible = false;
        }
        applyLowtechJumping();
        if (!isLoadingFile_ && (!setup.CBoxNullSigSys.visible || mech.TechBase() == TechClan)) {
            setup.CBoxNullSigSys.visible = false;
            setup.CBoxNullSigSys.Show(false);
            ClearNSS(true);
            mech.SetNullSigSys(false);
        }
        if (mech.TechBase() == TechClan) {
            setup.CBoxNullSigSys.visible = false;
            if (mech.NullSigSys()) {
                mech.SetNullSigSys(false);
                setup.CBoxNullSigSys.Show(false);
                ClearNSS(true);
            }
        } else {
            setup.CBoxNullSigSys.visible = true;
        }
        setup.lblSprinting.visible = true;
        setup.CBoxLimitCrits.visible = true;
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
        if (mech.MechMoveType() != MoveQuad) {
            for (int i = 0; i <= 1; ++i) {
                setup.CBoxLAActs[i].enabled = true;
                setup.CBoxRAActs[i].enabled = true;
            }
        }
    } else if (level == 2) {
        setup.CBoxLimitCrits.visible = false;
        setup.CBoxLimitCrits.Show(false);
        // Unticked as the user does: its handler takes fractional accounting off the design.
        setup.CBoxUseFA.SetValue(false);
        setup.CBoxUseFA.visible = false;
        if (!isLoadingFile_ && mech.LimitCrits()) {
            mech.SetLimitCrits(false);
            giveBackLimitedSlots();
        }
        dropSuperchargerNssAndImprovedJets();
        applyLowtechJumping();
        if (mech.JumpJetType() != 0) {
            setup.spinJumping.Show(0);
            mech.SetJumpJetType(0);
            ClearJJs();
        }
        dropTurretsAndArmlessness(wasArmless);
    }
}

void DesignEditor::giveBackLimitedSlots() {
    const std::array<int, 3> back = LimitedSlotsToGiveBack(CurrentMech());
    LimitCriticalSlots(back[0], back[1], back[2]);
}

void DesignEditor::applyLowtechJumping() {
    Mech& mech = CurrentMech();
    if (mech.IsLowtech()) {
        // An internal combustion engine cannot feed jump jets.
        setup.spinJumping.Show(0);
        setup.lblJumping.caption = QStringLiteral("0");
        mech.SetJumping(0);
        setup.spinJumping.visible = false;
        setup.lblJumping.visible = false;
        ClearJJs();
    } else {
        setup.spinJumping.visible = true;
        setup.lblJumping.visible = true;
    }
}

// Below level 3: the supercharger, the null signature system and improved jump jets are
// neither offered nor kept.
void DesignEditor::dropSuperchargerNssAndImprovedJets() {
    Mech& mech = CurrentMech();
    setup.CBoxSupercharger.visible = false;
    setup.CBoxSupercharger.Show(false);
    if (mech.Supercharger()) {
        setup.cmboSuperchargerLoc.visible = false;
        mech.SetSupercharger(false);
        ResetSupercharger();
    }
    setup.lblSprinting.visible = false;
    mech.SetNullSigSys(false);
    setup.CBoxNullSigSys.visible = false;
    setup.CBoxNullSigSys.Show(false);
    ClearNSS(true);
    setup.CBoxImpJJs.visible = false;
    setup.CBoxImpJJs.Show(false);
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
    if (armless) RestoreArmActuators();
    for (int i = 0; i <= 1; ++i) {
        setup.CBoxLAActs[i].enabled = false;
        setup.CBoxRAActs[i].enabled = false;
    }
}
