// The gyro: its slots in the centre torso, the gyro type handler and the standard gyro of a
// reset.

#include <optional>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"

namespace {

struct GyroSlots {
    int count;
    const char* text;
};

// Slots and slot text by gyro type; the extra-light gyro's slots read "XL-Gyro".
GyroSlots gyroSlots(qint16 type) {
    switch (type) {
        case GyroCompact:
            return {2, "Compact Gyro"};
        case GyroHeavyDuty:
            return {4, "Heavy-Duty Gyro"};
        case GyroExtraLight:
            return {6, "XL-Gyro"};
        default:
            return {4, "Gyro"};
    }
}


}  // namespace

void CoreSubject::GyroTypeChosen() { ApplyGyroType(gGetGyroIdx(setup_.cmboGyroType.Text())); }

void CoreSubject::ApplyGyroType(std::optional<qint16> idx) {
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.GyroType();
    if (!idx || *idx == old) return;
    const qint16 value = *idx;
    const GyroSlots need = gyroSlots(value);
    LocationSlots& ct = ws_.Slots(LocCenterTorso);

    // The old gyro goes first, whatever its flags.
    for (int i = 0; i < ct.SlotCount(); ++i)
        if (ct.SlotText(i).contains(QLatin1String("Gyro")))
            ct.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);

    if (ct.CountUnlockedSlots() < need.count) {
        Services().message(QStringLiteral("There are not enough free crits in the center torso to mount a ") +
                               gGetGyroName(value) + QStringLiteral(" gyro, reverting back to a ") +
                               gGetGyroName(old) + QStringLiteral(" gyro."),
                           QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
        int index = -1;
        if (TSearchCombo(gGetGyroName(old), setup_.cmboGyroType.items, index)) {
            // The combo shows the previous gyro again and the design, holding the refused
            // type, takes the previous one back: its slots are laid again.
            mech.SetGyroType(value);
            setup_.cmboGyroType.Show(index);
            ApplyGyroType(gGetGyroIdx(setup_.cmboGyroType.Text()));
            notes_.PanesChanged();
        } else {
            // No entry to go back to: the previous gyro is laid again here.
            layGyro(old);
        }
        return;
    }

    layGyro(value);
    notes_.WeaponsChanged();
    mech.SetGyroType(value);
    notes_.CritsChanged();
    notes_.TotalsChanged(false);
}

void CoreSubject::layGyro(qint16 type) {
    // From the top of the centre torso: an unlocked occupant goes back to its list, a
    // locked slot (engine, cockpit, locked base item) is passed, an empty slot is taken.
    const GyroSlots need = gyroSlots(type);
    LocationSlots& ct = ws_.Slots(LocCenterTorso);
    const QString text = QString::fromLatin1(need.text);
    int pos = 0;
    for (int n = 0; n < need.count; ++n) {
        int taken = -1;
        for (int i = pos; i < ct.SlotCount() && taken < 0; ++i) {
            if (ct.TSlotActive(i)) {
                if (ct.TSlotLocked(i)) continue;
                book_.UnallocateSlot(LocCenterTorso, i, true);
            }
            taken = i;
        }
        if (taken < 0) break;
        ct.ChangeCrit(text, taken, false, false, true, true, false, kCodeGyro);
        pos = taken;
    }
}

void CoreSubject::ResetGyro() {
    DebugTrace(QStringLiteral("Processing: ResetGyro"));
    {
        // The combo shows the standard gyro (or its first entry); its handler does not run.
        int index = -1;
        if (!TSearchCombo(gGetGyroName(0), setup_.cmboGyroType.items, index) && !setup_.cmboGyroType.items.isEmpty())
            index = 0;
        if (index >= 0) setup_.cmboGyroType.Show(index);
    }
    LocationSlots& ct = ws_.Slots(LocCenterTorso);
    ct.RemoveWeapon(kCodeGyro);
    // Four standard gyro slots in the first unlocked centre-torso slots. With no unlocked
    // slot left the placement stops: a locked part is never written over.
    for (int n = 0; n < 4; ++n) {
        const std::optional<int> slot = ct.FindFirstUnlocked();
        if (!slot) break;
        if (ct.TSlotActive(*slot)) book_.UnallocateSlot(LocCenterTorso, *slot, true);
        ct.ChangeCrit(gGetGyroItemName(GyroStandard), *slot, false, false, true, true, false, kCodeGyro);
    }
    ws_.CurrentMech().SetGyroType(GyroStandard);
    notes_.CritsChanged();
}
