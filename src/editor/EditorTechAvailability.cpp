// Which choices the setup pane offers for the design's tech base, rules level and engine
// kind: every choice list refilled, the previous choice kept or given up for the first
// entry (with the component re-laid), the option controls shown or hidden by level.

#include <algorithm>
#include <array>
#include <vector>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {

// The entries of one choice list: enumeration values, each added when its condition holds.
using Entries = std::vector<std::pair<qint16, bool>>;

QStringList entryTexts(const Entries& entries, QString (*name)(qint16)) {
    QStringList out;
    for (const auto& [value, offered] : entries)
        if (offered) out.append(name(value));
    return out;
}

// What the lists offer for a tech base at a rules level (1, 2 or 3).
struct Offer {
    Entries physicals, cockpits, mods, targeting, engines, gyros, armor, patchwork, structure, heatSinks,
        artemis;
};

Offer offerFor(qint16 tb, int level) {
    const bool notClan = tb != 1;
    const bool mixed = tb == 3 || tb == 4;
    const bool tb134 = tb == 1 || tb == 3 || tb == 4;
    const bool tb234 = tb == 2 || tb == 3 || tb == 4;
    Offer o;
    if (level == 1) {
        o.physicals = {{0, true}, {1, true}};
        o.cockpits = {{0, true}};
        o.mods = {{0, true}, {1, true}, {3, true}};
        o.targeting = {{0, true}};
        o.engines = {{0, true}, {11, true}};
        o.gyros = {{0, true}};
        o.armor = {{0, true}};
        o.structure = {{0, true}};
        o.heatSinks = {{0, true}};
        o.artemis = {{0, true}};
    } else if (level == 2) {
        o.physicals = {{0, true}, {1, true}, {4, notClan}};
        o.cockpits = {{0, true}};
        o.mods = {{0, true}, {1, true}, {3, true}, {2, true}};
        o.targeting = {{0, true}, {7, true}, {8, mixed}};
        o.engines = {{0, true}, {1, true}, {13, notClan}, {7, mixed}, {11, true}, {12, true}};
        o.gyros = {{0, true}};
        o.armor = {{0, true}, {1, true}, {9, notClan}, {8, mixed}};
        o.structure = {{0, true}, {1, true}, {4, mixed}};
        o.heatSinks = {{0, true}, {1, true}, {4, tb234}};
        o.artemis = {{0, true}, {1, true}};
    } else {
        o.physicals = {{0, true}, {1, true}, {4, notClan}, {2, notClan}, {3, notClan}};
        o.cockpits = {{0, true}, {1, true}, {2, true}, {3, true}, {4, tb134}};
        o.mods = {{0, true}, {1, true}, {3, true}, {2, true}};
        o.targeting = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true},
                       {5, true}, {6, true}, {7, true}, {8, mixed}};
        o.engines = {{0, true}, {1, true},  {13, notClan}, {2, true},  {3, true},   {4, true},  {5, true},
                     {6, true}, {7, mixed}, {8, mixed},    {9, mixed}, {10, mixed}, {11, true}, {12, true}};
        o.gyros = {{0, true}, {1, true}, {2, true}, {3, true}};
        o.armor = {{0, true}, {1, true}, {9, notClan}, {2, notClan}, {3, notClan},
                   {4, true}, {5, true}, {6, true},    {7, true},    {8, mixed}};
        o.patchwork = {{0, true}, {1, true}, {9, notClan}, {2, notClan}, {3, notClan},
                       {4, true}, {5, true}, {6, true},    {8, mixed}};
        o.structure = {{0, true}, {1, true}, {2, true}, {3, true}, {4, mixed}};
        o.heatSinks = {{0, true}, {1, true}, {2, notClan}, {3, tb134}, {4, tb234}};
        o.artemis = {{0, true}, {1, true}, {2, tb134}};
    }
    return o;
}

}  // namespace

void DesignEditor::RefreshWalkingCaption() {
    const Mech& mech = CurrentMech();
    setup.lblWalking.caption = WalkingCaption(mech.MASC(), mech.Supercharger());
}

void DesignEditor::RelayEngineAfterFallBack() {
    enginePending_ = false;
    if (ResetEngine()) return;
    // Even the standard engine finds no room (locked items fill the torsos): the design
    // holds no engine slots, which the user must know.
    Services().message(
        QStringLiteral("There was not enough room to allocate a ") + setup.cmboEngType.Text() +
            QStringLiteral(" engine. Free the locked slots of the torsos and choose the engine "
                           "again."),
        QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
}

// Below level 3: the supercharger, the null signature system and improved jump jets are
// neither offered nor kept.
void DesignEditor::dropSuperchargerNssAndImprovedJets() {
    Mech& mech = CurrentMech();
    setup.CBoxSupercharger.visible = false;
    setup.CBoxSupercharger.SetValue(false);
    if (mech.Supercharger()) {
        setup.cmboSuperchargerLoc.visible = false;
        mech.SetSupercharger(false);
        ResetSupercharger();
    }
    setup.lblSprinting.visible = false;
    mech.SetNullSigSys(false);
    setup.CBoxNullSigSys.visible = false;
    setup.CBoxNullSigSys.SetValue(false);
    ClearNSS(true);
    setup.CBoxImpJJs.visible = false;
    setup.CBoxImpJJs.SetValue(false);
}

// Below level 3: no turrets, and an armless design gets its arms back with the shoulder and
// upper-arm boxes locked.
void DesignEditor::dropTurretsAndArmlessness(bool armless) {
    armor.CBoxLTTurret.visible = false;
    armor.CBoxRTTurret.visible = false;
    armor.CBoxHTurret.visible = false;
    armor.CBoxLTTurret.SetValue(false);
    armor.CBoxRTTurret.SetValue(false);
    armor.CBoxHTurret.SetValue(false);
    ClearTurrets();
    if (armless) RestoreArmActuators();
    for (int i = 0; i <= 1; ++i) {
        setup.CBoxLAActs[i].enabled = false;
        setup.CBoxRAActs[i].enabled = false;
    }
}

void DesignEditor::UpdateAvailableTech() {
    DebugTrace(QStringLiteral("Processing: UpdateAvailableTech"));
    // The fall-backs below refresh nothing on their own: the totals follow once, at the end.
    EditScope scope(*this);
    {
        ScopedFlag<bool> busy(isBusy_, true);
        Mech& mech = CurrentMech();
        const int level = mech.TechLevel() < 2 ? 1 : (mech.TechLevel() == 3 ? 3 : 2);
        const Offer offer = offerFor(mech.TechBase(), level);
        // While a file is applied the design takes what its level lets fall back as any
        // opened design does; the drops below then find nothing more to take and only set
        // the controls.
        const bool wasArmless = mech.Armless();
        if (isLoadingFile_) ApplyRulesLevelOnOpen(mech);
        // While a file is applied the combos of levels 2 and 3 stay without a selection:
        // the caller selects the file's values.
        const bool keepUnselected = level > 1 && isLoadingFile_;

        applyLevelOptions(level, wasArmless);

        // ---- the choice lists, in this order ----
        auto reselect = [&](ComboModel& combo, const Entries& entries, QString (*name)(qint16),
                            const std::function<void()>& fallBack) {
            const QString remembered = combo.Text();
            combo.Clear();
            combo.items = entryTexts(entries, name);
            if (keepUnselected) return;
            int found = -1;
            if (TSearchCombo(remembered, combo, found)) {
                combo.index = found;
                return;
            }
            // The design's choice is no longer offered: the first entry, value 0.
            combo.index = combo.items.isEmpty() ? -1 : 0;
            fallBack();
        };
        reselect(setup.cmboPhysicals, offer.physicals, gGetPhysicalName, [&] {
            mech.SetPhysicalType(0);
            mech.SetLAPhysical(false);
            mech.SetRAPhysical(false);
            for (CheckModel& box : setup.CBoxPhysicals) box.SetValue(false);
            for (CheckModel& box : setup.CBoxPhysicals) box.enabled = false;
            // The unticked boxes' handlers do not run while busy: the runs of the dropped
            // weapon leave the arms here, not to stay as locked slots of nothing.
            Slots(LocLeftArm).RemoveSpecial(QStringLiteral("cPhy"));
            Slots(LocRightArm).RemoveSpecial(QStringLiteral("cPhy"));
            CheckPhysicals(false);
        });
        reselect(setup.cmboCockpitType, offer.cockpits, gGetCockpitName, [&] {
            mech.SetCockpitType(0);
            ResetCockpit();
        });
        reselect(setup.cmboMechMod, offer.mods, gGetMechModName, [&] {
            // An OmniMech that falls back has no chassis to lock any more.
            if (mech.MechMod() == 2) setup.PButLockChassis.enabled = false;
            mech.SetMechMod(0);
        });
        reselect(setup.cmboTargSystemType, offer.targeting, gGetTargSysName, [&] {
            // The old system's slots go while the design still names it.
            ResetTargSys();
            mech.SetTargSysType(0);
        });
        reselect(setup.cmboEngType, offer.engines, gGetEngineName, [&] {
            mech.SetEngineType(0);
            // The other fall-backs may still free the room the engine needs: a failure is
            // taken up again once they are done.
            if (!ResetEngine()) enginePending_ = true;
        });
        reselect(setup.cmboGyroType, offer.gyros, gGetGyroName, [&] {
            mech.SetGyroType(0);
            ResetGyro();
        });
        reselect(armor.cmboArmorType, offer.armor, gGetArmorName, [&] {
            mech.SetArmorType(0);
            ResetArmor();
            ClearArmoredComponents();
        });
        for (ComboModel& combo : armor.cmboPatchwork) {
            if (level == 3) {
                combo.Clear();
                combo.items = entryTexts(offer.patchwork, gGetArmorName);
                combo.index = 0;
            } else {
                combo.visible = false;
            }
        }
        reselect(armor.cmboISType, offer.structure, gGetStructureName, [&] {
            mech.SetISType(0);
            ResetIS();
        });
        reselect(setup.cmboHeatsinkType, offer.heatSinks, gGetHeatSinkName, [&] {
            mech.SetHSType(0);
            ResetHS();
        });
        reselect(setup.cmboArtemisSRM, offer.artemis, gGetArtemisName, [&] {
            mech.SetArtemisSRM(0);
            ResetArtemisSRM();
        });
        reselect(setup.cmboArtemisLRM, offer.artemis, gGetArtemisName, [&] {
            mech.SetArtemisLRM(0);
            ResetArtemisLRM();
        });

        applyLevelExtras(level, wasArmless);

        // The engine that found no room in its fall-back is laid again now that every
        // other removal is done.
        if (enginePending_) RelayEngineAfterFallBack();
    }
    CheckCASE();
    WeaponsChanged();
    RefreshWeapons();
    RefreshWalkingCaption();
    // Taking improved jump jets off changes the jumping maximum.
    ShowMovementMaxima();
    book_.UpdateAllSlots();
    TotalsChanged(false);
}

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
                setup.CBoxMASC.SetValue(false);
                if (mech.MASC()) {
                    mech.SetMASC(false);
                    book_.SyncGenItems(QStringLiteral("cMASC"), 0, false);
                }
            }
            if (!setup.CBoxTSM.visible) {
                setup.CBoxTSM.SetValue(false);
                mech.SetTSM(false);
                ClearTSM();
            }
            setup.CBoxMASC.visible = true;
            if (mech.TechBase() != TechClan) {
                setup.CBoxTSM.visible = true;
            } else {
                setup.CBoxTSM.visible = false;
                setup.CBoxTSM.SetValue(false);
                mech.SetTSM(false);
                ClearTSM();
            }
        }
    } else {
        // Level 1: the option controls first, then the lists.
        dropTurretsAndArmlessness(wasArmless);
        setup.CBoxLimitCrits.visible = false;
        setup.CBoxLimitCrits.SetValue(false);
        setup.CBoxUseFA.visible = false;
        setup.CBoxUseFA.SetValue(false);
        if (mech.LimitCrits()) {
            mech.SetLimitCrits(false);
            giveBackLimitedSlots();
        }
        dropSuperchargerNssAndImprovedJets();
        if (mech.JumpJetType() != 0) {
            mech.SetJumpJetType(0);
            setup.spinJumping.SetValue(0);
            ClearJJs();
        }
        applyLowtechJumping();
        setup.CBoxMASC.visible = false;
        setup.CBoxMASC.SetValue(false);
        if (mech.MASC()) {
            mech.SetMASC(false);
            book_.SyncGenItems(QStringLiteral("cMASC"), 0, false);
        }
        setup.CBoxTSM.visible = false;
        setup.CBoxTSM.SetValue(false);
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
            setup.CBoxSupercharger.SetValue(false);
            setup.cmboSuperchargerLoc.visible = false;
        }
        setup.CBoxSupercharger.visible = true;
        if (!setup.CBoxImpJJs.visible && !isLoadingFile_) setup.CBoxImpJJs.SetValue(false);
        setup.CBoxImpJJs.visible = true;
        if (mech.IsLowtech()) {
            setup.CBoxImpJJs.SetValue(false);
            mech.SetJumpJetType(0);
            setup.CBoxImpJJs.visible = false;
        }
        applyLowtechJumping();
        if (!isLoadingFile_ && (!setup.CBoxNullSigSys.visible || mech.TechBase() == TechClan)) {
            setup.CBoxNullSigSys.visible = false;
            setup.CBoxNullSigSys.SetValue(false);
            ClearNSS(true);
            mech.SetNullSigSys(false);
        }
        if (mech.TechBase() == TechClan) {
            setup.CBoxNullSigSys.visible = false;
            if (mech.NullSigSys()) {
                mech.SetNullSigSys(false);
                setup.CBoxNullSigSys.SetValue(false);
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
            armor.CBoxHTurret.SetValue(false);
            if (mech.HTurret()) ClearHTurret();
        }
        if (mech.MechMoveType() != MoveQuad) {
            for (int i = 0; i <= 1; ++i) {
                setup.CBoxLAActs[i].enabled = true;
                setup.CBoxRAActs[i].enabled = true;
            }
        }
    } else if (level == 2) {
        setup.CBoxLimitCrits.visible = false;
        setup.CBoxLimitCrits.SetValue(false);
        setup.CBoxUseFA.SetValue(false);
        setup.CBoxUseFA.visible = false;
        if (!isLoadingFile_ && mech.LimitCrits()) {
            mech.SetLimitCrits(false);
            giveBackLimitedSlots();
        }
        dropSuperchargerNssAndImprovedJets();
        applyLowtechJumping();
        if (mech.JumpJetType() != 0) {
            setup.spinJumping.SetValue(0);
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
        setup.spinJumping.SetValue(0);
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
