// The row menu of the generic items waiting for slots, and automatic and selective
// allocation of a row: units placed into the first free runs of the grids, location by
// location, left arm first and head last.

#include <exception>

#include "common/Log.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/MountingRules.h"

bool DesignEditor::lvUnallocatedItems_MouseDown(int row, int button) {
    const UnallocatedItemsList& rows = UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return false;
    if (button == MouseBits::Left) {
        StartListItemDrag(row);
        return true;
    }
    if (button == MouseBits::Right) {
        const UnallocatedItemRow& r = rows.Row(row);
        mnuPopAuto.doCaption = QStringLiteral("Auto-Allocate ") + r.name + QStringLiteral(" (") +
                               QString::number(r.count) + QStringLiteral(")");
        mnuPopAuto.rowIndex = row;
        mnuPopAuto.selectVisible = r.count > 1;
    }
    return false;
}

void DesignEditor::mnuPopAutoDo_Click() { AutoAllocateRow(mnuPopAuto.rowIndex); }

void DesignEditor::mnuPopAutoSelect_Click() {
    EditScope scope(*this);
    // The dialog places the units itself.
    if (!ShowSelAlloc(mnuPopAuto.rowIndex)) return;
    FreeSlotsChanged();
    GenTotalCostAndBV();
    changed(EditorPane::Crits);
}

int DesignEditor::AutoAllocateRow(int row) {
    EditScope scope(*this);
    UnallocatedItemsList& rows = UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return 0;
    DebugTrace(QStringLiteral("Processing: AutoAllocate"));
    const UnallocatedItemRow item = rows.Row(row);
    const int n = item.unitSlots;
    int count = item.count;
    const Mech& mech = CurrentMech();
    int placed = 0;
    try {
        for (int loc = 0; loc < kLocationCount && count > 0; ++loc) {
            if (mech.Armless() && (loc == 0 || loc == 5)) continue;
            LocationSlots& grid = Slots(loc);
            const int max = grid.SlotCount();
            // The mounting rules every placement asks (jump jets: torsos and legs only).
            const bool closed = !ItemMountAllowed(mech, item.code, loc);
            for (int s = 0; !closed && count > 0 && n > 0 && s + n <= max; ++s) {
                bool free = true;
                for (int k = s; k < s + n && free; ++k) free = !grid.TSlotActive(k);
                if (!free) continue;
                const QString id = item.code + QString::number(grid.GetLowestPossibleIndex(item.code));
                for (int k = s; k < s + n; ++k) grid.ChangeCrit(item.name, k, false, false, false, true, false, id);
                --count;
                ++placed;
            }
            CritLocation(loc).RefreshCrits(true);
        }
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("AutoAllocate"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
    if (count > 0)
        rows.SetCount(row, count);
    else
        rows.RemoveRow(row);
    FreeSlotsChanged();
    SetSaved(false);
    GenTotalCostAndBV();
    changed(EditorPane::Crits);
    return placed;
}
