// The two small dialogs of the allocation commands, shown through the main window's hooks:
// the pick list and selective allocation.

#include "editor/DesignEditor.h"

bool DesignEditor::ShowPickList() {
    pickList.BeginShow();
    if (showPickList) showPickList(pickList);
    return !pickList.Cancel();
}

std::optional<int> DesignEditor::ChooseFromPickList(const QList<QPair<QString, int>>& entries) {
    pickList.ResetList();
    for (const QPair<QString, int>& e : entries) pickList.AddItem(e.first, e.second);
    if (!ShowPickList()) return std::nullopt;
    return pickList.CurrentItemData();
}

bool DesignEditor::ShowSelAlloc(int row) {
    EditScope scope(*this);
    SelAllocModel dialog(*this);
    if (!dialog.SetupItem(row, CurrentMech())) return false;
    if (showSelAlloc) showSelAlloc(dialog);
    return true;
}
