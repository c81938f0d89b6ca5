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
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void WeaponsSubject::cmboArtemisLRM_Click() { artemisComboClick(false); }
void WeaponsSubject::cmboArtemisSRM_Click() { artemisComboClick(true); }

void WeaponsSubject::artemisComboClick(bool srm) {
    ApplyArtemis(srm, gGetArtemisIdx((srm ? setup_.cmboArtemisSRM : setup_.cmboArtemisLRM).Text()));
}

void WeaponsSubject::ApplyArtemis(bool srm, qint16 type) {
    Mech& mech = ws_.CurrentMech();
    if (type == (srm ? mech.ArtemisSRM() : mech.ArtemisLRM())) return;
    if (srm)
        mech.SetArtemisSRM(type);
    else
        mech.SetArtemisLRM(type);
    CheckArtemis(true);
    notes_.TotalsChanged(false);
}

void WeaponsSubject::CheckArtemis(bool countSlots) {
    DebugTrace(QStringLiteral("Processing: Check Artemis"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) CheckArtemisLoc(loc, false, true);
    if (countSlots) notes_.FreeSlotsChanged();
}

void WeaponsSubject::CheckArtemisLoc(int location, bool countSlots, bool firstPass) {
    DebugTrace(QStringLiteral("Processing: CheckArtemisLoc"));
    if (location < 0 || location >= kCritLocationCount) return;
    const bool headPass = location == LocCenterTorso && !firstPass;
    const int target = headPass ? LocHead : location;
    const ArtemisBalance balance = ArtemisBalanceOf(ws_.CurrentMech(), location);
    const bool quiet = location == LocCenterTorso && firstPass;
    for (int k = 0; k < 4; ++k) {
        const int count = balance.count[k];
        if (count < 0) {
            RemoveArtemisSurplus(ws_.CurrentMech(), location, k, -count, balance.headSurplus[k]);
            continue;
        }
        if (AllocateArtemis(target, count, kArtemisKinds[k].isV, kArtemisKinds[k].isSRM, quiet)) continue;
        if (quiet) {
            CheckArtemisLoc(location, countSlots, false);
            return;
        }
        break;
    }
    if (countSlots) notes_.FreeSlotsChanged();
}

bool WeaponsSubject::AllocateArtemis(int location, int count, bool isV, bool isSRM, bool quiet) {
    if (location < 0 || location >= kCritLocationCount) return false;
    const ArtemisKind& kind = kArtemisKinds[ArtemisKindIndex(isV, isSRM)];
    const QString& code = kind.code;
    const QString text = QLatin1String(kind.text);
    LocationSlots& grid = ws_.Slots(location);
    if (count == 0) return true;
    if (count < 0) {
        RemoveArtemisItems(ws_.CurrentMech(), location, isV, isSRM, -count);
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
            // The grids behind the message show the items placed so far.
            ws_.RepaintChangedGrids();
            Services().message(QStringLiteral("Unable to place all of the ") + text +
                                   QStringLiteral(" slots in the ") +
                                   gGetLocationName(qint16(location), ws_.CurrentMech().MechMoveType()) +
                                   QStringLiteral(". All Artemis crits on the mech have been removed."),
                               QStringLiteral("Not enough free space"), MsgButtons::Ok, MsgIcon::Critical);
            // "No Artemis" in both combos. Outside busy work each combo's rule clears the
            // design's value and the items, its refresh due when the rule ends, as a
            // command's is; the same is done here directly below in any case.
            for (bool srm : {false, true}) {
                ComboModel& combo = srm ? setup_.cmboArtemisSRM : setup_.cmboArtemisLRM;
                int none = -1;
                if (!TSearchCombo(gGetArtemisName(0), combo.items, none)) continue;
                combo.Show(none);
                if (state_.busy) continue;
                EditScope scope(notes_);
                ApplyArtemis(srm, gGetArtemisIdx(combo.Text()));
            }
            Mech& mech = ws_.CurrentMech();
            if (mech.ArtemisLRM() != ArtemisNone) mech.SetArtemisLRM(ArtemisNone);
            if (mech.ArtemisSRM() != ArtemisNone) mech.SetArtemisSRM(ArtemisNone);
            ClearArtemisCrits();
            links_.setupChanged();
            return false;
        }
        const QString id = code + QString::number(grid.GetLowestPossibleIndex(code));
        grid.ChangeCrit(text, slot, false, false, true, true, false, id);
        if (isV) grid.ChangeCrit(text, slot - 1, false, false, true, true, false, id);
    }
    return true;
}

void WeaponsSubject::RemoveSurplusArtemis(int location) {
    ::RemoveSurplusArtemis(ws_.CurrentMech(), location);
}

void WeaponsSubject::ResetArtemisSRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisSRM"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        ws_.Slots(loc).RemoveSpecial(kCodeArtemisIVSRM);
        ws_.Slots(loc).RemoveSpecial(kCodeArtemisVSRM);
    }
}

void WeaponsSubject::ResetArtemisLRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisLRM"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        ws_.Slots(loc).RemoveSpecial(kCodeArtemisIVLRM);
        ws_.Slots(loc).RemoveSpecial(kCodeArtemisVLRM);
    }
}

void WeaponsSubject::ClearArtemisCrits() {
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        for (const ArtemisKind& kind : kArtemisKinds) ws_.Slots(loc).RemoveSpecial(kind.code);
}

// Artemis for short-range, then long-range missiles.
void WeaponsSubject::offerArtemis(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(setup_.cmboArtemisSRM, offer.artemis, gGetArtemisName, offer, [&] {
        mech.SetArtemisSRM(ArtemisNone);
        ResetArtemisSRM();
    });
    ReselectOffered(setup_.cmboArtemisLRM, offer.artemis, gGetArtemisName, offer, [&] {
        mech.SetArtemisLRM(ArtemisNone);
        ResetArtemisLRM();
    });
}
