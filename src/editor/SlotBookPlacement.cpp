// The default slot layout of a new biped design with the heat sinks it waits with, and the
// writing of dropped equipment into the slots of a grid: the generic placement and the
// weapon placement.

#include "common/Log.h"
#include "design/DefaultSlots.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DragState.h"
#include "editor/EditNotes.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// A system item's id is its bare code ("cSC", "cTur", the head's "cTS", "cCP"); a generic
// unit's id is its code followed by an instance number.
bool hasSlotInstanceNumber(const QString& id) { return !id.isEmpty() && id.back().isDigit(); }

}  // namespace

void SlotBook::SetupDefaultLayout() {
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram"));
    // The layout gives back the slots that a location lost (limited slots, quad legs).
    LayDefaultSlots(ws_.CurrentMech());

    // The heat sinks of the current design that the engine does not hold wait for slots (the
    // list is not cleared first).
    const Mech& mech = ws_.CurrentMech();
    ws_.UnallocatedItems().AddRow(UnallocatedItemRow{mech.HSCount() - mech.HSInEngine(),
                                                     gGetHeatSinkItemName(0),
                                                     gGetHeatSinkCrits(0, mech.TechBase()), kCodeHeatSink});
}

QString SlotBook::WeaponSlotText(int weaponDbIndex) const {
    const WeaponRecord* rec = gFindWeaponRecord(weaponDbIndex);
    if (!rec) return QString();
    return gDesignWeaponName(*rec, ws_.CurrentMech().TechBase());
}

bool SlotBook::PlaceDraggedItem(const DragState& drag, int loc, int start) {
    DebugTrace(QStringLiteral("Processing: PlaceDraggedItem"));
    if (!ws_.CurrentMech().HasLocation(loc)) return false;
    LocationSlots& grid = ws_.Slots(loc);
    const bool fromGrid = drag.DragFromGrid;
    // A system item keeps its own id; a generic unit takes the lowest free instance number
    // of the grid it goes to.
    const QString id =
        fromGrid && !drag.DragItemID.isEmpty() && !hasSlotInstanceNumber(drag.DragItemID)
            ? drag.DragItemID
            : drag.DragItemBaseID + QString::number(grid.GetLowestPossibleIndex(drag.DragItemBaseID));
    for (int i = 0; i < drag.DragItemSlots; ++i) {
        const int slot = start + i;
        if (slot >= grid.SlotCount()) break;
        if (grid.TSlotActive(slot)) UnallocateSlot(loc, slot, true);
        const QString text =
            fromGrid && i < drag.DragItemTexts.size() ? drag.DragItemTexts.at(i) : drag.DragItemText;
        grid.ChangeCrit(text, slot, false, fromGrid && drag.DragSlotSpecial, fromGrid && drag.DragSlotLocked,
                        true, fromGrid && drag.DragSlotArmored, id);
    }
    if (drag.source == DragSource::UnallocatedItems) {
        UnallocatedItemsList& rows = ws_.UnallocatedItems();
        const int row = drag.DragListIndex;
        if (row >= 1 && row <= rows.RowCount()) {
            const int count = rows.Row(row).count;
            if (count > 1)
                rows.SetCount(row, count - 1);
            else
                rows.RemoveRow(row);
        }
    }
    notes_.CritsChanged();
    return true;
}

std::optional<int> SlotBook::PlaceDraggedWeapon(const DragState& drag, int n, int loc, int start) {
    DebugTrace(QStringLiteral("Processing: PlaceDraggedWeapon"));
    const int index = drag.DragWeaponIndexes.value(n, -1);
    const WeaponRecord* rec = gFindWeaponRecord(index);
    if (!rec || !ws_.CurrentMech().HasLocation(loc)) return std::nullopt;
    LocationSlots& grid = ws_.Slots(loc);
    const int slotCount = rec->crits;
    // The hover verdict keeps a drop within the grid; a start past its end places nothing.
    if (start < 0 || start + slotCount > grid.SlotCount()) return std::nullopt;
    const QString text = WeaponSlotText(index);
    const int id = drag.DragWeaponIDs.value(n, -1);
    const QString itemID = QString::number(id);
    const bool fromGrid = drag.DragFromGrid;
    for (int i = 0; i < slotCount; ++i) {
        const int slot = start + i;
        if (grid.TSlotActive(slot)) UnallocateSlot(loc, slot, true);
        grid.ChangeCrit(text, slot, true, fromGrid && drag.DragSlotSpecial, fromGrid && drag.DragSlotLocked,
                        true, fromGrid && drag.DragSlotArmored, itemID);
    }
    ws_.CurrentMech().AlterWeapon(qint16(id), qint16(loc), qint16(start), true);
    notes_.CritsChanged();
    return slotCount;
}
