// The two small dialogs of the slot commands, shown through the dialogs installed on the
// editor: the pick list of the slot menu and the selective allocation of the waiting rows'
// menu.

#include "design/DesignWorkspace.h"
#include "editor/AllocationCommands.h"
#include "editor/EditScope.h"
#include "editor/EditorDialogs.h"
#include "editor/SelAllocModel.h"
#include "editor/SlotMenuCommands.h"

bool SlotMenuCommands::ShowPickList() {
    pickList_.BeginShow();
    if (EditorDialogs* dialogs = links_.dialogs()) dialogs->ShowPickList(pickList_);
    return !pickList_.Cancel();
}

std::optional<int> SlotMenuCommands::ChooseFromPickList(const QList<QPair<QString, int>>& entries) {
    pickList_.ResetList();
    for (const QPair<QString, int>& e : entries) pickList_.AddItem(e.first, e.second);
    if (!ShowPickList()) return std::nullopt;
    return pickList_.CurrentItemData();
}

bool AllocationCommands::ShowSelAlloc(int row) {
    EditScope scope(notes_);
    SelAllocModel dialog(ws_, notes_);
    if (!dialog.SetupItem(row, ws_.CurrentMech())) return false;
    if (EditorDialogs* dialogs = links_.dialogs()) dialogs->ShowSelAlloc(dialog);
    return true;
}
