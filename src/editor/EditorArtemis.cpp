// Artemis fire control: every Artemis-capable launcher of a kind whose Artemis type is
// chosen needs one Artemis item in its own location; the editor places and removes the
// items itself. A centre torso without room puts its items into the head, and the two
// locations are counted together so that they never hold more items than the centre
// torso's and the head's launchers need.

#include <algorithm>
#include <array>
#include <vector>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void DesignEditor::cmboArtemisLRM_Click() { artemisComboClick(false); }
void DesignEditor::cmboArtemisSRM_Click() { artemisComboClick(true); }

void DesignEditor::artemisComboClick(bool srm) {
    Mech& mech = CurrentMech();
    const qint16 type = gGetArtemisIdx((srm ? setup.cmboArtemisSRM : setup.cmboArtemisLRM).Text());
    if (type == (srm ? mech.ArtemisSRM() : mech.ArtemisLRM())) return;
    if (srm)
        mech.SetArtemisSRM(type);
    else
        mech.SetArtemisLRM(type);
    CheckArtemis(true);
    TotalsChanged(false);
}

void DesignEditor::CheckArtemis(bool countSlots) {
    DebugTrace(QStringLiteral("Processing: Check Artemis"));
    for (int loc = 0; loc < kLocationCount; ++loc) CheckArtemisLoc(loc, false, true);
    if (countSlots) FreeSlotsChanged();
}

void DesignEditor::CheckArtemisLoc(int location, bool countSlots, bool firstPass) {
    DebugTrace(QStringLiteral("Processing: CheckArtemisLoc"));
    if (location < 0 || location >= kLocationCount) return;
    const bool headPass = location == LocCenterTorso && !firstPass;
    const int target = headPass ? LocHead : location;
    const ArtemisBalance balance = ArtemisBalanceOf(CurrentMech(), location);
    const bool quiet = location == LocCenterTorso && firstPass;
    for (int k = 0; k < 4; ++k) {
        const int count = balance.count[k];
        if (count < 0) {
            RemoveArtemisSurplus(CurrentMech(), location, k, -count, balance.headSurplus[k],
                                 [this](int loc) { CritLocation(loc).RefreshCrits(); });
            continue;
        }
        if (AllocateArtemis(target, count, kArtemisKinds[k].isV, kArtemisKinds[k].isSRM, quiet)) continue;
        if (quiet) {
            CheckArtemisLoc(location, countSlots, false);
            return;
        }
        break;
    }
    if (countSlots) FreeSlotsChanged();
}

bool DesignEditor::AllocateArtemis(int location, int count, bool isV, bool isSRM, bool quiet) {
    if (location < 0 || location >= kLocationCount) return false;
    const ArtemisKind& kind = kArtemisKinds[ArtemisKindIndex(isV, isSRM)];
    const QString code = QLatin1String(kind.code);
    const QString text = QLatin1String(kind.text);
    LocationSlots& grid = Slots(location);
    if (count == 0) return true;
    if (count < 0) {
        RemoveArtemisItems(CurrentMech(), location, isV, isSRM, -count);
        CritLocation(location).RefreshCrits();
        return true;
    }
    for (int n = 0; n < count; ++n) {
        int slot = -1;
        for (int s = grid.SlotCount() - 1; s >= (isV ? 1 : 0); --s) {
            if (!grid.TSlotActive(s) && (!isV || !grid.TSlotActive(s - 1))) {
                slot = s;
                break;
            }
        }
        if (slot < 0) {
            if (quiet) return false;
            Services().message(QStringLiteral("Unable to place all of the ") + text +
                                   QStringLiteral(" slots in the ") +
                                   gGetLocationName(qint16(location), CurrentMech().MechMoveType()) +
                                   QStringLiteral(". All Artemis crits on the mech have been removed."),
                               QStringLiteral("Not enough free space"), MsgButtons::Ok, MsgIcon::Critical);
            // "No Artemis" in both combos: their handlers clear the design values and the
            // items. While the editor is busy the combos are set from code, so the same is
            // done here directly.
            for (ComboModel* combo : {&setup.cmboArtemisLRM, &setup.cmboArtemisSRM})
                putComboBack(*combo, gGetArtemisName(0), isBusy_);
            Mech& mech = CurrentMech();
            if (mech.ArtemisLRM() != 0) mech.SetArtemisLRM(0);
            if (mech.ArtemisSRM() != 0) mech.SetArtemisSRM(0);
            ClearArtemisCrits();
            RefreshAllCrits();
            changed(EditorPane::Setup);
            return false;
        }
        const QString id = code + QString::number(grid.GetLowestPossibleIndex(code));
        grid.ChangeCrit(text, slot, false, false, true, true, false, id);
        if (isV) grid.ChangeCrit(text, slot - 1, false, false, true, true, false, id);
    }
    CritLocation(location).RefreshCrits();
    return true;
}

void DesignEditor::RemoveSurplusArtemis(int location) {
    ::RemoveSurplusArtemis(CurrentMech(), location, [this](int loc) { CritLocation(loc).RefreshCrits(); });
}

void DesignEditor::ResetArtemisSRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisSRM"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        Slots(loc).RemoveSpecial(QStringLiteral("cA-IVS"));
        Slots(loc).RemoveSpecial(QStringLiteral("cA-VS"));
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
}

void DesignEditor::ResetArtemisLRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisLRM"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        Slots(loc).RemoveSpecial(QStringLiteral("cA-IVL"));
        Slots(loc).RemoveSpecial(QStringLiteral("cA-VL"));
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
}

void DesignEditor::ClearArtemisCrits() {
    for (int loc = 0; loc < kLocationCount; ++loc)
        for (const ArtemisKind& kind : kArtemisKinds) Slots(loc).RemoveSpecial(QLatin1String(kind.code));
}
