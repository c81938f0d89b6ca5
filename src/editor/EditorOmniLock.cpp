// OmniMech control locking: the chassis controls of a locked base chassis are disabled,
// the jump and heat-sink up-downs keep the base values as their minimum, and the slots the
// base chassis holds are locked in the grids.

#include <utility>

#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditNotes.h"
#include "editor/OmniCommands.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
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

// What both locks fix: the chassis controls, the targeting system when the base carries
// one, the jump and heat-sink up-downs' minima and the arm controls of the locked base.
void lockChassisControls(const Mech& mech, SetupPaneModel& s, ArmorPaneModel& a, bool targeting, int jumping,
                         int heatSinks) {
    forChassisControls(s, a, [](ControlModel& c) { c.enabled = false; });
    if (targeting) s.cmboTargSystemType.enabled = false;
    s.spinJumping.min = jumping;
    s.spinHS.min = heatSinks;
    ShowArmControls(mech, s);
}

}  // namespace

OmniCommands::OmniCommands(DesignWorkspace& workspace, SetupPaneModel& setup, ArmorPaneModel& armor,
                           CritPaneModel& crits, EditNotes& notes, OmniLinks links)
    : ws_(workspace), setup_(setup), armor_(armor), crits_(crits), notes_(notes), links_(std::move(links)) {}

void OmniCommands::LockOmniControls() {
    Mech& mech = ws_.CurrentMech();
    lockChassisControls(mech, setup_, armor_, mech.TargSysType() != TargSysStandard, mech.Jumping(),
                        mech.HSCount());
    // The lock itself also fixes the lower arm and hand boxes that are ticked as it locks;
    // an opened locked base leaves them free (the design does not tell them apart).
    for (int i : {2, 3}) {
        if (setup_.CBoxLAActs[i].value) setup_.CBoxLAActs[i].enabled = false;
        if (setup_.CBoxRAActs[i].value) setup_.CBoxRAActs[i].enabled = false;
    }
    if (mech.OmniBaseArtemisLRM()) setup_.cmboArtemisLRM.enabled = false;
    if (mech.OmniBaseArtemisSRM()) setup_.cmboArtemisSRM.enabled = false;
    // Clan chassis keep standard CASE changeable and fix CASE II; others fix any CASE.
    caseLock_ = BaseCaseLock::ClanCaseIIOnly;
    for (int g = 0; g < kCritLocationCount; ++g) ws_.Slots(g).LockAllActiveSlots();
    notes_.PanesChanged();
}

void OmniCommands::LockOmniControls2() {
    Mech& mech = ws_.CurrentMech();
    lockChassisControls(mech, setup_, armor_, mech.OmniBaseTargSysType() != TargSysStandard,
                        mech.OmniBaseJumping(), mech.OmniBaseHSCount());
    // An opened base offers the "Mount physical" box of each arm its weapon does not hold,
    // with or without a weapon kind chosen, until the next choice of a kind.
    if (mech.MechMoveType() != MoveQuad) {
        setup_.CBoxPhysicals[0].enabled = !mech.OmniBaseLAPhysical();
        setup_.CBoxPhysicals[1].enabled = !mech.OmniBaseRAPhysical();
    }
    if (mech.OmniBaseArtemisLRM()) setup_.cmboArtemisLRM.enabled = false;
    if (mech.OmniBaseArtemisSRM()) setup_.cmboArtemisSRM.enabled = false;
    // Any CASE of the base is fixed, whatever the tech base.
    caseLock_ = BaseCaseLock::AnyCase;
    notes_.PanesChanged();
}

void OmniCommands::UnLockOmniControls() {
    Mech& mech = ws_.CurrentMech();
    forChassisControls(setup_, armor_, [](ControlModel& c) { c.enabled = true; });
    setup_.cmboTargSystemType.enabled = true;
    setup_.spinJumping.min = mech.Jumping();
    setup_.spinHS.min = mech.HSCount();
    ShowArmControls(mech, setup_);
    setup_.cmboArtemisLRM.enabled = true;
    setup_.cmboArtemisSRM.enabled = true;
    caseLock_ = BaseCaseLock::AnyCase;
    notes_.PanesChanged();
}

void OmniCommands::SetCritsOmniLocked(bool locked) {
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        crits_.omniLocked[loc] = locked;
        ws_.CritLocation(loc).SetIsOmniLocked(locked);
    }
}
