// The free-slot count of the status bar: the empty slots of the grids, and what the
// unplaced weapons and the waiting rows would take of them.

#include <exception>

#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/SlotBook.h"
#include "editor/WeaponListModels.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void SlotBook::CountFreeSlots() {
    // The busy flag does not stop the count; a file being applied does (the panel keeps its
    // text).
    if (state_.loadingFile) return;
    DebugTrace(QStringLiteral("Processing: CountFreeSlots"));
    try {
        const Mech& mech = ws_.CurrentMech();
        int free = 0;
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            // The hidden arms of an armless design have no slot to offer.
            if (!mech.HasLocation(loc)) continue;
            const LocationSlots& grid = ws_.Slots(loc);
            for (int i = 0; i < grid.SlotCount(); ++i) {
                const LocCriticalSlot* slot = grid.SlotAt(i);
                if (!slot || !slot->IsActive) ++free;
            }
        }
        int needed = 0;
        for (const WeaponListEntry& entry : unallocatedWeapons_.Entries()) {
            // An Artemis-capable launcher needs the slot of its fire control too.
            int extra = 0;
            if (const std::optional<MountedWeapon> w = mech.WeaponByInstance(qint16(entry.data))) {
                if (const WeaponRecord* rec = gFindWeaponRecord(w->WeaponDbIndex)) {
                    if (rec->artemiscapable && rec->type != WeaponAmmunition) {
                        const qint16 artemis = rec->artemislaunchertype == ArtemisLauncherLRM
                                                   ? mech.ArtemisLRM()
                                                   : mech.ArtemisSRM();
                        if (artemis != ArtemisNone) extra = artemis == ArtemisIV ? 1 : 2;
                    }
                }
            }
            needed += entry.crits + extra;
        }
        const UnallocatedItemsList& rows = ws_.UnallocatedItems();
        for (int row = 1; row <= rows.RowCount(); ++row) {
            const UnallocatedItemRow& r = rows.Row(row);
            needed += r.count * r.unitSlots;
        }
        QString text = QStringLiteral("Crits Free: ") + QString::number(free) + QStringLiteral(" ");
        // The bracket holds what would be left with everything placed; it may be negative.
        if (needed >= 1) text += QStringLiteral("(") + QString::number(free - needed) + QStringLiteral(") ");
        notes_.ShowFreeSlots(text);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("CountFreeSlots"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}
