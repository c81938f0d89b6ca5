// Jump jets: the jump spinner and the improved-jets box, and the three procedures that keep
// the jets on the grids and in their waiting row equal to the jump points.

#include "common/Log.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {
const QString kJJ = QStringLiteral("cJJ");
}  // namespace

void DesignEditor::spinJumping_Change() {
    CurrentMech().SetJumping(qint16(setup.spinJumping.value));
    setup.lblJumping.caption = QString::number(setup.spinJumping.value);
    CheckJJs();
    TotalsChanged(false);
}

void DesignEditor::CBoxImpJJs_Click() {
    Mech& mech = CurrentMech();
    const bool improved = setup.CBoxImpJJs.value;
    mech.SetJumpJetType(improved ? 1 : 0);
    ResetJJs();
    SetSpinMax(setup.spinJumping, improved ? mech.Running() : mech.Walking());
    TotalsChanged(false);
}

void DesignEditor::CheckJJs() {
    DebugTrace(QStringLiteral("Processing: CheckJJs"));
    const Mech& mech = CurrentMech();
    const int size = book_.GetGenItemSlots(kJJ);
    const QString name = gGetJumpJetItemName(mech.JumpJetType());
    const int n = mech.Jumping();
    // The jump-jet model field of the history pane shows only for a jumping design.
    history.UpdateJumpRow();
    if (n == 0) {
        ClearJJs();
        return;
    }
    int placed = 0;
    for (int loc = 0; loc < kLocationCount; ++loc) placed += Slots(loc).SearchInstances(kJJ, size);
    const std::optional<int> row = UnallocatedItems().FindRowByCode(kJJ);
    const int waiting = row ? UnallocatedItems().Row(*row).count : 0;
    auto setWaiting = [&](int count) {
        if (row)
            UnallocatedItems().SetCount(*row, count);
        else
            UnallocatedItems().AddRow(UnallocatedItemRow{count, name, size, kJJ});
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
            UnallocatedItems().RemoveRow(*row);
        // Too many placed: the last jet of each location first, locations from the left
        // arm on. A location whose last jet is locked keeps its jets and the removal goes
        // on with the next location, so the loop always ends.
        int surplus = placed - n;
        for (int loc = 0; loc < kLocationCount && surplus > 0; ++loc) {
            LocationSlots& grid = Slots(loc);
            while (surplus > 0 && grid.ItemExists(kJJ)) {
                QString id;
                const std::optional<int> start = grid.FindLastItem(kJJ, size, id);
                if (!start || *start < 0 || grid.TSlotLocked(*start)) break;
                grid.RemoveWeapon(id);
                --surplus;
                if (!isBusy_) CritLocation(loc).RefreshCrits();
            }
        }
    }
    if (!isBusy_)
        for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}

void DesignEditor::ResetJJs() {
    DebugTrace(QStringLiteral("Processing: ResetJJs"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        Slots(loc).RemoveSpecial(kJJ);
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
    if (auto row = UnallocatedItems().FindRowByCode(kJJ)) UnallocatedItems().RemoveRow(*row);
    const Mech& mech = CurrentMech();
    if (mech.Jumping() > 0)
        UnallocatedItems().AddRow(UnallocatedItemRow{mech.Jumping(), gGetJumpJetItemName(mech.JumpJetType()),
                                                     book_.GetGenItemSlots(kJJ), kJJ});
}

void DesignEditor::ClearJJs() {
    DebugTrace(QStringLiteral("Processing: ClearJJs"));
    RemoveJumpJets(CurrentMech());
    if (!isBusy_)
        for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
    if (auto row = UnallocatedItems().FindRowByCode(kJJ)) UnallocatedItems().RemoveRow(*row);
}
