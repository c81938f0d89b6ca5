// Jump jets: the jump spinner and the improved-jets box, and the three procedures that keep
// the jets on the grids and in their waiting row equal to the jump points.

#include "common/Log.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/EditorState.h"
#include "readout/HistoryPane.h"
#include "common/ControlModels.h"
#include "design/DesignWorkspace.h"
#include "editor/EditNotes.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"

namespace {}  // namespace

void MovementSubject::spinJumping_Change() { ApplyJumping(setup_.spinJumping.value); }

void MovementSubject::ApplyJumping(int jumping) {
    ws_.CurrentMech().SetJumping(qint16(jumping));
    CheckJJs();
    notes_.TotalsChanged(false);
}

void MovementSubject::CBoxImpJJs_Click() {
    Mech& mech = ws_.CurrentMech();
    const bool improved = setup_.CBoxImpJJs.value;
    mech.SetJumpJetType(improved ? 1 : 0);
    ResetJJs();
    SetJumpingMax(improved ? mech.Running() : mech.Walking());
    notes_.TotalsChanged(false);
}

void MovementSubject::CheckJJs() {
    DebugTrace(QStringLiteral("Processing: CheckJJs"));
    const Mech& mech = ws_.CurrentMech();
    const int size = book_.GetGenItemSlots(kCodeJumpJet);
    const QString name = gGetJumpJetItemName(mech.JumpJetType());
    const int n = mech.Jumping();
    // The jump-jet model field of the history pane shows only for a jumping design.
    history_.UpdateJumpRow();
    if (n == 0) {
        ClearJJs();
        return;
    }
    int placed = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        placed += ws_.Slots(loc).SearchInstances(kCodeJumpJet, size);
    const std::optional<int> row = ws_.UnallocatedItems().FindRowByCode(kCodeJumpJet);
    const int waiting = row ? ws_.UnallocatedItems().Row(*row).count : 0;
    auto setWaiting = [&](int count) {
        if (row)
            ws_.UnallocatedItems().SetCount(*row, count);
        else
            ws_.UnallocatedItems().AddRow(UnallocatedItemRow{count, name, size, kCodeJumpJet});
    };
    if (placed == 0) {
        setWaiting(n);
        return;
    }
    if (placed + waiting < n) {
        setWaiting(n - placed);
    } else {
        if (n - placed > 0)
            setWaiting(n - placed);
        else if (row)
            ws_.UnallocatedItems().RemoveRow(*row);
        // Too many placed: the last jet of each location first, locations from the left
        // arm on. A location whose last jet is locked keeps its jets and the removal goes
        // on with the next location, so the loop always ends.
        int surplus = placed - n;
        for (int loc = 0; loc < kCritLocationCount && surplus > 0; ++loc) {
            LocationSlots& grid = ws_.Slots(loc);
            while (surplus > 0 && grid.ItemExists(kCodeJumpJet)) {
                QString id;
                const std::optional<int> start = grid.FindLastItem(kCodeJumpJet, size, id);
                if (!start || *start < 0 || grid.TSlotLocked(*start)) break;
                grid.RemoveWeapon(id);
                --surplus;
            }
        }
    }
}

void MovementSubject::ResetJJs() {
    DebugTrace(QStringLiteral("Processing: ResetJJs"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) ws_.Slots(loc).RemoveSpecial(kCodeJumpJet);
    if (auto row = ws_.UnallocatedItems().FindRowByCode(kCodeJumpJet)) ws_.UnallocatedItems().RemoveRow(*row);
    const Mech& mech = ws_.CurrentMech();
    if (mech.Jumping() > 0)
        ws_.UnallocatedItems().AddRow(UnallocatedItemRow{mech.Jumping(),
                                                         gGetJumpJetItemName(mech.JumpJetType()),
                                                         book_.GetGenItemSlots(kCodeJumpJet), kCodeJumpJet});
}

void MovementSubject::ClearJJs() {
    DebugTrace(QStringLiteral("Processing: ClearJJs"));
    RemoveJumpJets(ws_.CurrentMech());
    if (auto row = ws_.UnallocatedItems().FindRowByCode(kCodeJumpJet)) ws_.UnallocatedItems().RemoveRow(*row);
}
