// MASC, triple strength myomer and the supercharger: the three boxes, the supercharger's
// location, and the procedures that the engine and tech changes call.

#include "common/ControlModels.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {
const QString kIncompatible = QStringLiteral("Triple Strength Myomer and MASC are not compatible.");
const QString kInstallTitle = QStringLiteral("Unable to install system");
}  // namespace

// Removes the supercharger slot from the grid of the design's supercharger location (a
// location outside the grids, as a damaged file may hold, has none).
void MovementSubject::removeSupercharger() { RemoveSupercharger(ws_.CurrentMech()); }

void MovementSubject::CBoxMASC_Click() { ApplyMASC(setup_.CBoxMASC.value); }

void MovementSubject::ApplyMASC(bool fitted) {
    Mech& mech = ws_.CurrentMech();
    mech.SetMASC(fitted);
    if (fitted && mech.TSM()) {
        Services().message(kIncompatible, kInstallTitle, MsgButtons::Ok, MsgIcon::Critical);
        // The box is cleared again and the design drops its MASC.
        setup_.CBoxMASC.Show(false);
        ApplyMASC(false);
        return;
    }
    book_.SyncGenItems(kCodeMASC, mech.MASCSize(), false);
    notes_.TotalsChanged(false);
}

void MovementSubject::CBoxTSM_Click() { ApplyTSM(setup_.CBoxTSM.value); }

void MovementSubject::ApplyTSM(bool fitted) {
    Mech& mech = ws_.CurrentMech();
    mech.SetTSM(fitted);
    if (fitted) {
        if (mech.MASC()) {
            Services().message(kIncompatible, kInstallTitle, MsgButtons::Ok, MsgIcon::Critical);
            // The box is cleared again and the design drops its myomer.
            setup_.CBoxTSM.Show(false);
            ApplyTSM(false);
            return;
        }
        ws_.UnallocatedItems().AddRow(
            UnallocatedItemRow{kTSMSlots, book_.GetGenItemText(kCodeTSM), 1, kCodeTSM});
    } else {
        ClearTSM();
    }
    notes_.FreeSlotsChanged();
    notes_.CostAndBVChanged();
    notes_.SetSaved(false);
    links_.setupChanged();
}

void MovementSubject::ClearTSM() {
    DebugTrace(QStringLiteral("Processing: ClearTSM"));
    RemoveTripleStrengthMyomer(ws_.CurrentMech());
    if (auto row = ws_.UnallocatedItems().FindRowByCode(kCodeTSM)) ws_.UnallocatedItems().RemoveRow(*row);
}

void MovementSubject::CBoxSupercharger_Click() { ApplySupercharger(setup_.CBoxSupercharger.value); }

void MovementSubject::ApplySupercharger(bool fitted) {
    Mech& mech = ws_.CurrentMech();
    mech.SetSupercharger(fitted);
    if (!fitted) {
        setup_.cmboSuperchargerLoc.visible = false;
        removeSupercharger();
        notes_.TotalsChanged(false);
        return;
    }
    const QList<int> allowed = GetSuperchargerLocations();
    int first = -1;
    for (int i = 0; i < allowed.size() && first < 0; ++i)
        if (ws_.Slots(allowed.at(i)).CountUnlockedSlots() > 0) first = i;
    if (first < 0) {
        Services().message(
            QStringLiteral("There are no valid locations to put a supercharger. Superchargers need "
                           "to be put in the same location as an engine."),
            QStringLiteral("Unable to mount system"), MsgButtons::Ok, MsgIcon::Critical);
        // The box is cleared again and the design drops the supercharger.
        setup_.CBoxSupercharger.Show(false);
        ApplySupercharger(false);
        return;
    }
    fillSuperchargerLocations(allowed);
    setup_.cmboSuperchargerLoc.Show(first);
    PlaceSupercharger(gGetLocationIdx(setup_.cmboSuperchargerLoc.Text()));
    setup_.cmboSuperchargerLoc.visible = true;
    notes_.TotalsChanged(false);
}

void MovementSubject::cmboSuperchargerLoc_Click() {
    PlaceSupercharger(gGetLocationIdx(setup_.cmboSuperchargerLoc.Text()));
}

void MovementSubject::PlaceSupercharger(std::optional<qint16> target) {
    Mech& mech = ws_.CurrentMech();
    if (!target || *target < 0 || *target >= kCritLocationCount) return;
    removeSupercharger();
    LocationSlots& grid = ws_.Slots(*target);
    const std::optional<int> slot = grid.CountUnlockedSlots() > 0 ? grid.FindFirstUnlocked() : std::nullopt;
    if (slot) {
        if (grid.TSlotActive(*slot) && grid.SlotItemID(*slot) != kNoItemID) {
            book_.UnallocateSlot(*target, *slot, true);
            notes_.WeaponsChanged();
        }
        grid.ChangeCrit(QStringLiteral("Supercharger"), *slot, false, false, true, true, false,
                        kCodeSupercharger);
        mech.SetSuperchargerLoc(*target);
    } else {
        Services().message(
            QStringLiteral("There is not an unlocked slot in this location to add the supercharger "
                           "to. Removing supercharger."),
            QStringLiteral("Unable to move supercharger"), MsgButtons::Ok, MsgIcon::Critical);
        ResetSupercharger();
    }
    // The slots changed and an item may have gone back to its list: the design is not
    // saved any more and the free slots are counted again.
    notes_.FreeSlotsChanged();
    notes_.SetSaved(false);
    links_.setupChanged();
}

void MovementSubject::fillSuperchargerLocations(const QList<int>& allowed) {
    const qint16 moveType = ws_.CurrentMech().MechMoveType();
    setup_.cmboSuperchargerLoc.Clear();
    for (int loc : allowed) setup_.cmboSuperchargerLoc.items.append(gGetLocationCode(qint16(loc), moveType));
}

QList<int> MovementSubject::GetSuperchargerLocations() const {
    // Engines whose slots reach into the side torsos (every XL, XXL and light engine) may
    // carry the supercharger there too.
    static const QList<qint16> wide = {1, 2, 4, 5, 7, 8, 9, 10, 13};
    if (wide.contains(ws_.CurrentMech().EngineType())) return {6, 1, 4};
    return {6};
}

void MovementSubject::CheckSupercharger() {
    DebugTrace(QStringLiteral("Processing: CheckSupercharger"));
    Mech& mech = ws_.CurrentMech();
    if (!mech.Supercharger()) return;
    const QList<int> allowed = GetSuperchargerLocations();
    const std::optional<qint16> current = gGetLocationIdx(setup_.cmboSuperchargerLoc.Text());
    if (!current || !allowed.contains(*current)) {
        uncheckSupercharger();
        if (mech.Supercharger()) {
            mech.SetSupercharger(false);
            ResetSupercharger();
        }
        return;
    }
    fillSuperchargerLocations(allowed);
    int index = -1;
    if (TSearchCombo(gGetLocationCode(*current, mech.MechMoveType()), setup_.cmboSuperchargerLoc.items,
                     index))
        setup_.cmboSuperchargerLoc.Show(index);
}

void MovementSubject::ResetSupercharger() {
    uncheckSupercharger();
    setup_.cmboSuperchargerLoc.visible = false;
    removeSupercharger();
}

void MovementSubject::uncheckSupercharger() {
    const bool wasTicked = setup_.CBoxSupercharger.value;
    setup_.CBoxSupercharger.Show(false);
    // While busy the caller brings the design in line. Otherwise a box that was ticked
    // takes the supercharger out of the design, with its refresh due when the rule ends, as
    // a command's is.
    if (wasTicked && !state_.busy) {
        EditScope scope(notes_);
        ApplySupercharger(false);
    }
}
