// The option controls a rules level offers around the choice lists of the tech
// availability: turrets, arm actuators, the slot rule, fractional accounting, supercharger,
// null signature system, jump-jet types, MASC and triple strength myomer, each shown or
// hidden, and what the level no longer allows taken out of the design (a settled design, one
// that was opened, keeps what it has: only its controls are set).

#include "armor/ArmorPaneModel.h"
#include "design/DesignWorkspace.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/ArmsSubject.h"
#include "editor/CoreSubject.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/TechSubject.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"

// The option boxes a rules level offers, before the choice lists are refilled: below level 2
// the turrets, slot limit, fractional accounting, level-3 options, jump-jet types, MASC and
// triple strength myomer go (the movement subject offers MASC and myomer from level 2 on).
void TechSubject::OfferOptions(const TechOffer& offer) {
    if (offer.level > RulesLevel1) return;
    // Level 1: the option controls first, then the lists.
    dropTurretsAndArmlessness(offer);
    setup_.CBoxUseFA.visible = false;
    dropFractionalAccounting(offer);
    subjects_.movement.DropSlotLimit(offer);
    dropSuperchargerNssAndImprovedJets(offer);
    if (!offer.settled) subjects_.movement.DropImprovedJets();
    subjects_.movement.ApplyLowtechJumping(offer);
    subjects_.movement.DropMyomer(offer);
}

// The options of levels 3 and 2 after the choice lists: the level-3 boxes shown (and what a
// Clan design may not keep dropped; the movement and arms subjects offer their own boxes
// after these), or at level 2 what only level 3 allows taken out.
void TechSubject::OfferExtras(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    if (offer.level == RulesLevel3) {
        if (!offer.settled && (!setup_.CBoxNullSigSys.visible || mech.TechBase() == TechClan)) {
            setup_.CBoxNullSigSys.visible = false;
            setup_.CBoxNullSigSys.Show(false);
            subjects_.weapons.ClearNSS(true);
            mech.SetNullSigSys(false);
        }
        if (mech.TechBase() == TechClan) {
            setup_.CBoxNullSigSys.visible = false;
            if (!offer.settled && mech.NullSigSys()) {
                mech.SetNullSigSys(false);
                setup_.CBoxNullSigSys.Show(false);
                subjects_.weapons.ClearNSS(true);
            }
        } else {
            setup_.CBoxNullSigSys.visible = true;
        }
        setup_.CBoxUseFA.visible = true;
        armor_.CBoxLTTurret.visible = true;
        armor_.CBoxRTTurret.visible = true;
        // Only a torso-mounted cockpit leaves the head free for a turret; any other
        // cockpit takes the head turret with it, not only its box.
        armor_.CBoxHTurret.visible = mech.CockpitType() == CockpitTorsoMounted;
        if (!armor_.CBoxHTurret.visible) {
            armor_.CBoxHTurret.Show(false);
            if (!offer.settled && mech.HTurret()) subjects_.core.ClearHTurret();
        }
    } else if (offer.level == RulesLevel2) {
        dropFractionalAccounting(offer);
        setup_.CBoxUseFA.visible = false;
        subjects_.movement.DropSlotLimit(offer);
        dropSuperchargerNssAndImprovedJets(offer);
        subjects_.movement.ApplyLowtechJumping(offer);
        if (!offer.settled) subjects_.movement.DropImprovedJets();
        dropTurretsAndArmlessness(offer);
    }
}

// Below level 3 fractional accounting is not offered. The design follows the box: a box
// already clear leaves the design as it is. The change is an edit of its own, as the box's
// click is: outside a command its close refreshes the totals at once.
void TechSubject::dropFractionalAccounting(const TechOffer& offer) {
    if (!setup_.CBoxUseFA.value) return;
    setup_.CBoxUseFA.Show(false);
    if (offer.settled) return;
    EditScope scope(notes_);
    ws_.CurrentMech().SetFractionalAccounting(false);
    notes_.TotalsChanged(true);
}

// Below level 3: the supercharger, the null signature system and improved jump jets are
// neither offered nor kept.
void TechSubject::dropSuperchargerNssAndImprovedJets(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    subjects_.movement.DropSupercharger(offer);
    if (!offer.settled) mech.SetNullSigSys(false);
    setup_.CBoxNullSigSys.visible = false;
    setup_.CBoxNullSigSys.Show(false);
    if (!offer.settled) subjects_.weapons.ClearNSS(true);
    subjects_.movement.DropImprovedJetsBox();
}

// Below level 3: no turrets, and an armless design gets its arms back with the shoulder and
// upper-arm boxes locked.
void TechSubject::dropTurretsAndArmlessness(const TechOffer& offer) {
    armor_.CBoxLTTurret.visible = false;
    armor_.CBoxRTTurret.visible = false;
    armor_.CBoxHTurret.visible = false;
    armor_.CBoxLTTurret.Show(false);
    armor_.CBoxRTTurret.Show(false);
    armor_.CBoxHTurret.Show(false);
    if (!offer.settled) subjects_.core.ClearTurrets();
    subjects_.arms.DropArmlessness(offer);
}
