// The cockpit: the cockpit type handler, the added cockpit slots of the command console
// (head) and the torso-mounted cockpit (centre and side torsos) removed, and the standard
// cockpit of a reset. A change between two types is in CoreCockpitChange.cpp.

#include "common/Log.h"
#include "armor/ArmorPaneModel.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"

namespace {

// The item code of the added cockpit slots.

}  // namespace

void CoreSubject::CockpitTypeChosen() {
    const qint16 old = ws_.CurrentMech().CockpitType();
    const qint16 value = gGetCockpitIdx(setup_.cmboCockpitType.Text());
    if (old != value) ChangeCockpit(old, value);
}

void CoreSubject::ClearCockpitCrits() {
    const qint16 type = ws_.CurrentMech().CockpitType();
    auto clear = [this](int loc) {
        ws_.Slots(loc).RemoveSpecial(kCodeCommandConsole);
    };
    if (type == CockpitCommandConsole) {
        clear(LocHead);
    } else if (type == CockpitTorsoMounted) {
        clear(LocCenterTorso);
        clear(LocRightTorso);
        clear(LocLeftTorso);
    }
}

void CoreSubject::ResetCockpit() {
    DebugTrace(QStringLiteral("Processing: ResetCockpit"));
    Mech& mech = ws_.CurrentMech();
    {
        // The combo shows the standard cockpit (or its first entry); its handler does not run.
        int index = -1;
        if (!TSearchCombo(gGetCockpitName(0), setup_.cmboCockpitType.items, index) &&
            !setup_.cmboCockpitType.items.isEmpty())
            index = 0;
        if (index >= 0) setup_.cmboCockpitType.Show(index);
    }
    // A head turret needs the torso-mounted cockpit: it goes with it, as it does when the
    // cockpit is changed through its combo (first, so that a turret-mounted weapon sent
    // back from the head below loses its mark).
    armor_.CBoxHTurret.Show(false);
    if (mech.HTurret()) ClearHTurret();
    armor_.CBoxHTurret.visible = false;
    LocationSlots& head = ws_.Slots(LocHead);
    // An item placed where the standard cockpit has its parts goes back to its list.
    for (int slot : {0, 5, 2})
        if (head.TSlotActive(slot) && !head.TSlotLocked(slot)) book_.UnallocateSlot(LocHead, slot, true);
    head.ChangeCrit(QStringLiteral("Life Support"), 0, false, false, true, true, false, kNoItemID);
    head.ChangeCrit(QStringLiteral("Life Support"), 5, false, false, true, true, false, kNoItemID);
    head.ChangeCrit(QStringLiteral("Cockpit"), 2, false, false, true, true, false, kNoItemID);
    for (int loc : {LocHead, LocCenterTorso, LocRightTorso, LocLeftTorso}) {
        ws_.Slots(loc).RemoveSpecial(kCodeCommandConsole);
    }
    mech.SetCockpitType(CockpitStandard);
    notes_.CritsChanged();
}
