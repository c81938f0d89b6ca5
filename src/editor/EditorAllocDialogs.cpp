// The two small dialogs of the allocation commands, shown through the main window's hooks:
// the pick list and selective allocation.

#include "editor/DesignEditor.h"

bool DesignEditor::ShowPickList() {
    pickList.BeginShow();
    if (showPickList) showPickList(pickList);
    return !pickList.Cancel();
}

bool DesignEditor::ShowSelAlloc(int row) {
    SelAllocModel dialog(*this);
    if (!dialog.SetupItem(row, CurrentMech())) return false;
    if (showSelAlloc) showSelAlloc(dialog);
    return true;
}
