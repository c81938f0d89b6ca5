// The "Clear All Crits" and "Compact Crits" buttons: the question before clearing and the
// refusal on a locked OmniMech; the slot book does the work.

#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/AllocationCommands.h"
#include "editor/EditScope.h"
#include "editor/SlotBook.h"

void AllocationCommands::PButClearCrits_Click() {
    EditScope scope(notes_);
    const MsgResult answer =
        Services().message(QStringLiteral("Are you sure you want to unallocate everything?"),
                           QStringLiteral("Clear all crits?"), MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::No) return;
    book_.ClearAllCrits();
}

void AllocationCommands::PButCompactCrits_Click() {
    EditScope scope(notes_);
    const Mech& mech = ws_.CurrentMech();
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) {
        Services().message(QStringLiteral("You can not compact crits on a locked OmniMech."),
                           QStringLiteral("Can not compact"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    book_.CompactCrits();
}
