// The row menu of the generic items waiting for slots: a row's drag start, automatic
// allocation (the slot book's) and selective allocation through its dialog.

#include "editor/DesignEditor.h"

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

void DesignEditor::mnuPopAutoDo_Click() { book_.AutoAllocateRow(mnuPopAuto.rowIndex); }

void DesignEditor::mnuPopAutoSelect_Click() {
    EditScope scope(*this);
    // The dialog places the units itself.
    if (!ShowSelAlloc(mnuPopAuto.rowIndex)) return;
    FreeSlotsChanged();
    GenTotalCostAndBV();
    changed(EditorPane::Crits);
}
