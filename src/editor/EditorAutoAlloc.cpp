// The row menu of the generic items waiting for slots: a row's drag start, automatic
// allocation (the slot book's) and selective allocation through its dialog.

#include "design/DesignWorkspace.h"
#include "editor/AllocationCommands.h"
#include "editor/EditScope.h"
#include "editor/SlotBook.h"

bool AllocationCommands::lvUnallocatedItems_MouseDown(int row, int button) {
    const UnallocatedItemsList& rows = ws_.UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return false;
    if (button == MouseBits::Left) {
        StartListItemDrag(row);
        return true;
    }
    if (button == MouseBits::Right) {
        const UnallocatedItemRow& r = rows.Row(row);
        mnuPopAuto_.doCaption = QStringLiteral("Auto-Allocate ") + r.name + QStringLiteral(" (") +
                                QString::number(r.count) + QStringLiteral(")");
        mnuPopAuto_.rowIndex = row;
        mnuPopAuto_.selectVisible = r.count > 1;
    }
    return false;
}

void AllocationCommands::mnuPopAutoDo_Click() { book_.AutoAllocateRow(mnuPopAuto_.rowIndex); }

void AllocationCommands::mnuPopAutoSelect_Click() {
    EditScope scope(notes_);
    // The dialog places the units itself.
    if (!ShowSelAlloc(mnuPopAuto_.rowIndex)) return;
    notes_.FreeSlotsChanged();
    notes_.CostAndBVChanged();
    notes_.CritsChanged();
}
