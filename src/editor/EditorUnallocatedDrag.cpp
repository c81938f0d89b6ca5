// Drags that start on the lists of things waiting for slots: unplaced weapons from the
// weapon list, one generic item from its row.

#include "editor/DesignEditor.h"

bool DesignEditor::StartItemRowDrag(int row) {
    if (row < 1 || row > UnallocatedItems().RowCount()) return false;
    return true;
}

bool DesignEditor::lboxUnallocatedEQ_MouseDown(int button, int shift) {
    Q_UNUSED(button);
    Q_UNUSED(shift);
    return false;
}
