// OmniMech control locking: the chassis controls of a locked base chassis are disabled,
// the jump and heat-sink up-downs keep the base values as their minimum, and the slots the
// base chassis holds are locked in the grids.

#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {

// The controls that every lock disables and the unlock enables.
template <typename F>
void forChassisControls(SetupPaneModel& s, ArmorPaneModel& a, F&& apply) {
    for (ControlModel* c : std::initializer_list<ControlModel*>{&s.txtName,
                                                                &s.txtRef,
                                                                &s.cmboTonnage,
                                                                &s.cmboTechBase,
                                                                &s.cmboTechLevel,
                                                                &s.cmboMechType,
                                                                &s.cmboMechMod,
                                                                &s.cmboHeatsinkType,
                                                                &s.cmboEngType,
                                                                &s.cmboGyroType,
                                                                &s.cmboCockpitType,
                                                                &s.spinWalking,
                                                                &s.CBoxMASC,
                                                                &s.CBoxSupercharger,
                                                                &s.CBoxTSM,
                                                                &s.CBoxNullSigSys,
                                                                &s.CBoxImpJJs,
                                                                &a.PButMaxArmor,
                                                                &a.PButArmorAddPoints,
                                                                &a.PButArmorAddTonnage,
                                                                &a.cmboArmorType,
                                                                &a.cmboISType,
                                                                &s.CBoxLimitCrits,
                                                                &s.CBoxUseFA,
                                                                &a.CBoxLTTurret,
                                                                &a.CBoxRTTurret,
                                                                &a.CBoxHTurret})
        apply(*c);
    for (auto& label : a.lblArmorLoc) apply(label);
}

}  // namespace

void DesignEditor::LockOmniControls() {
    Mech& mech = CurrentMech();
    forChassisControls(setup, armor, [](ControlModel& c) { c.enabled = false; });
    if (mech.TargSysType() != 0) setup.cmboTargSystemType.enabled = false;
    setup.spinJumping.min = mech.Jumping();
    setup.spinHS.min = mech.HSCount();
    for (int i : {0, 1}) {
        setup.CBoxLAActs[i].enabled = false;
        setup.CBoxRAActs[i].enabled = false;
    }
    for (int i : {2, 3}) {
        if (setup.CBoxLAActs[i].value) setup.CBoxLAActs[i].enabled = false;
        if (setup.CBoxRAActs[i].value) setup.CBoxRAActs[i].enabled = false;
    }
    const bool physical = mech.PhysicalType() != 0;
    if (physical) setup.cmboPhysicals.enabled = false;
    if (physical && mech.LAPhysical()) setup.CBoxPhysicals[0].enabled = false;
    if (physical && mech.RAPhysical()) setup.CBoxPhysicals[1].enabled = false;
    if (mech.OmniBaseArtemisLRM()) setup.cmboArtemisLRM.enabled = false;
    if (mech.OmniBaseArtemisSRM()) setup.cmboArtemisSRM.enabled = false;
    // Clan chassis keep standard CASE changeable and fix CASE II; others fix any CASE.
    const bool clanChassis = gIsClanChassis(mech.TechBase());
    for (qint16 loc = 0; loc < 7; ++loc) {
        const qint16 caseType = mech.GetCASE(loc);
        if (clanChassis ? caseType == 2 : caseType != 0) armor.cmboCASE[loc].enabled = false;
    }
    for (int g = 0; g < kLocationCount; ++g) Slots(g).LockAllActiveSlots();
    changed(EditorPane::All);
}

void DesignEditor::LockOmniControls2() {
    Mech& mech = CurrentMech();
    forChassisControls(setup, armor, [](ControlModel& c) { c.enabled = false; });
    if (mech.OmniBaseTargSysType() != 0) setup.cmboTargSystemType.enabled = false;
    setup.spinJumping.min = mech.OmniBaseJumping();
    setup.spinHS.min = mech.OmniBaseHSCount();
    for (int i : {0, 1}) {
        setup.CBoxLAActs[i].enabled = false;
        setup.CBoxRAActs[i].enabled = false;
    }
    const bool quad = mech.MechMoveType() == MoveQuad;
    if (mech.OmniBasePhysicalType() != 0)
        setup.cmboPhysicals.enabled = false;
    else if (!quad)
        setup.cmboPhysicals.enabled = true;
    if (mech.OmniBaseLAPhysical())
        setup.CBoxPhysicals[0].enabled = false;
    else if (!quad)
        setup.CBoxPhysicals[0].enabled = true;
    if (mech.OmniBaseRAPhysical())
        setup.CBoxPhysicals[1].enabled = false;
    else if (!quad)
        setup.CBoxPhysicals[1].enabled = true;
    if (mech.OmniBaseArtemisLRM()) setup.cmboArtemisLRM.enabled = false;
    if (mech.OmniBaseArtemisSRM()) setup.cmboArtemisSRM.enabled = false;
    for (qint16 loc = 0; loc < 7; ++loc)
        if (mech.OmniBaseGetCase(loc) != 0) armor.cmboCASE[loc].enabled = false;
    changed(EditorPane::All);
}

void DesignEditor::UnLockOmniControls() {
    Mech& mech = CurrentMech();
    forChassisControls(setup, armor, [](ControlModel& c) { c.enabled = true; });
    setup.cmboTargSystemType.enabled = true;
    setup.spinJumping.min = mech.Jumping();
    setup.spinHS.min = mech.HSCount();
    setup.cmboPhysicals.enabled = true;
    const bool physical = mech.PhysicalType() != 0;
    setup.CBoxPhysicals[0].enabled = physical;
    setup.CBoxPhysicals[1].enabled = physical;
    setup.cmboArtemisLRM.enabled = true;
    setup.cmboArtemisSRM.enabled = true;
    for (auto& combo : armor.cmboCASE) combo.enabled = true;
    changed(EditorPane::All);
}

void DesignEditor::SetCritsOmniLocked(bool locked) {
    for (int loc = 0; loc < kLocationCount; ++loc) {
        crits.omniLocked[loc] = locked;
        CritLocation(loc).SetIsOmniLocked(locked);
        CritLocation(loc).RefreshCrits();
    }
}
