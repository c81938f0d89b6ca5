// Turrets: the head turret (its mechanism in the centre torso, its weapons in the head) and
// the two torso turrets, their check boxes and their removal.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "armor/ArmorPaneModel.h"
#include "design/DesignWorkspace.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/SlotBook.h"
#include "rules/SaveCodes.h"

namespace {

// Numbers the turrets the same way for the boxes, PlaceOf and ApplyTurret; any value other than 0
// or 1 is taken as the right torso turret in each of them.
enum Turret : int { kHeadTurret = 0, kLeftTurret = 1, kRightTurret = 2 };

TurretPlace PlaceOf(int turret) {
    return turret == kHeadTurret   ? TurretPlace::Head
           : turret == kLeftTurret ? TurretPlace::LeftTorso
                                   : TurretPlace::RightTorso;
}

}  // namespace

// Passes the box's value after the click, so unticking removes the turret and ticking tries to fit
// one; a value that already matches the design does nothing.
void CoreSubject::TurretBoxClicked(int turret) {
    ApplyTurret(turret, (turret == kHeadTurret   ? armor_.CBoxHTurret
                         : turret == kLeftTurret ? armor_.CBoxLTTurret
                                                 : armor_.CBoxRTTurret)
                            .value);
}

// Refusals are tested in order: the head and torso exclusion, then the quad limit, then room for
// the mechanism, and only the first one found is shown. A quad may fit one torso turret but never
// a head turret.
void CoreSubject::ApplyTurret(int turret, bool ticked) {
    Mech& mech = ws_.CurrentMech();
    CheckModel& box = turret == kHeadTurret   ? armor_.CBoxHTurret
                      : turret == kLeftTurret ? armor_.CBoxLTTurret
                                              : armor_.CBoxRTTurret;
    const bool fitted = turret == kHeadTurret   ? mech.HTurret()
                        : turret == kLeftTurret ? mech.LTTurret()
                                                : mech.RTTurret();
    if (ticked == fitted) return;

    // clearTurret removes the turret and sets the box to unticked; only this path also notes the
    // totals.
    if (!ticked) {
        clearTurret(turret);
        notes_.TotalsChanged(false);
        return;
    }

    const bool quad = mech.MechMoveType() == MoveQuad;
    const int loc = TurretMechanismLocation(PlaceOf(turret));
    LocationSlots& grid = ws_.Slots(loc);
    QString refusal;
    if (turret == kHeadTurret) {
        if (mech.LTTurret() || mech.RTTurret())
            refusal = QStringLiteral("You may not have a head turret if you already have a torso turret.");
        else if (quad)
            refusal = QStringLiteral("Quad mechs may only mount a torso turret.");
    } else {
        const bool otherTorso = turret == kLeftTurret ? mech.RTTurret() : mech.LTTurret();
        if (mech.HTurret())
            refusal = QStringLiteral("You may not have a torso turret if you already have a head turret.");
        else if (quad && otherTorso)
            refusal = QStringLiteral("Quad mechs may only mount one turret.");
    }
    // Both an empty unlocked count and a FindLastUnlocked that finds nothing end in the same
    // message, so no slot is ever written when no unlocked slot is found.
    if (refusal.isEmpty() && grid.CountUnlockedSlots() == 0)
        refusal = QStringLiteral("There are no free critical slots for the turret mechanism.");
    const std::optional<int> slot = refusal.isEmpty() ? grid.FindLastUnlocked() : std::nullopt;
    if (refusal.isEmpty() && !slot)
        refusal = QStringLiteral("There are no free critical slots for the turret mechanism.");
    if (!refusal.isEmpty()) {
        Services().message(refusal, QStringLiteral("Unable to mount turret"), MsgButtons::Ok,
                           MsgIcon::Critical);
        // The box is put back to unticked without running this handler again, so the design keeps
        // no turret and no slot changes.
        PutBackQuietly(box, false, notes_);
        return;
    }

    // The mechanism takes the bottom-most unlocked slot; what was there goes back to its list.
    if (grid.TSlotActive(*slot)) book_.UnallocateSlot(loc, *slot, true);
    grid.ChangeCrit(QStringLiteral("Turret Mechanism"), *slot, false, false, true, true, false,
                    kCodeTurret);
    notes_.WeaponsChanged();
    // The design's flag is set only after the mechanism slot is written, so a refusal above never
    // leaves a turret marked without its mechanism.
    if (turret == kHeadTurret)
        mech.SetHTurret(true);
    else if (turret == kLeftTurret)
        mech.SetLTTurret(true);
    else
        mech.SetRTTurret(true);
    notes_.CritsChanged();
    notes_.TotalsChanged(false);
}

void CoreSubject::clearTurret(int turret) {
    const TurretPlace place = PlaceOf(turret);
    RemoveTurret(ws_.CurrentMech(), place);
    // The box follows the design without running its handler again.
    (turret == kHeadTurret   ? armor_.CBoxHTurret
     : turret == kLeftTurret ? armor_.CBoxLTTurret
                             : armor_.CBoxRTTurret)
        .Show(false);
    notes_.CritsChanged();
}

void CoreSubject::ClearHTurret() { clearTurret(kHeadTurret); }
void CoreSubject::ClearLTTurret() { clearTurret(kLeftTurret); }
void CoreSubject::ClearRTTurret() { clearTurret(kRightTurret); }

// The torso turrets are cleared before the head turret. Each call unticks its box and notes a slot
// change, but none of them notes the totals, which is left to the caller.
void CoreSubject::ClearTurrets() {
    ClearLTTurret();
    ClearRTTurret();
    ClearHTurret();
}
