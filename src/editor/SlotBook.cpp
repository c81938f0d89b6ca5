// Generic items: the equipment that the construction rules demand in units (armor and
// structure slots, heat sinks, jump jets, MASC, triple strength myomer, the targeting
// computer), their display texts and slot sizes, and the resizing of a single
// variable-size item on its grid or in its waiting row. Taking an occupant off the grids
// (back to its list where asked), the heat-sink removal and the repaint of every grid.

#include "editor/SlotBook.h"

#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "rules/ConstructionTables.h"
#include "rules/SaveCodes.h"

SlotBook::SlotBook(EditorState& state, const WeaponListModel& unallocatedWeapons, EditNotes& notes)
    : ws_(state.Workspace()), unallocatedWeapons_(unallocatedWeapons), state_(state), notes_(notes) {}

// ---- generic items -------------------------------------------------------------------------

QString SlotBook::GetGenItemText(const QString& id) const { return GenericItemText(ws_.CurrentMech(), id); }

int SlotBook::GetGenItemSlots(const QString& id) const { return GenericItemSlots(ws_.CurrentMech(), id); }

void SlotBook::SyncGenItems(const QString& id, int size, bool locked) {
    FollowResize(id, size, ResizePlacedItem(ws_.CurrentMech(), id, size, locked, ReturnToListTakeOff()));
}

SlotTakeOff SlotBook::ReturnToListTakeOff() {
    return [this](int loc, int slot) { UnallocateSlot(loc, slot, true); };
}

void SlotBook::FollowResize(const QString& id, int size, const ItemResizeResult& placed) {
    switch (placed.outcome) {
        case ItemResize::Unchanged:
            // The same size: nothing done, nothing repainted.
            return;
        case ItemResize::Removed: {
            // No room: the item left the grid and waits for placement with its new size.
            UnallocatedItemsList& rows = ws_.UnallocatedItems();
            if (const std::optional<int> row = rows.FindRowByCode(id)) {
                // One row per code: a unit already waiting keeps the row, which takes the size.
                rows.SetUnitSlots(*row, size);
                rows.SetCount(*row, rows.Row(*row).count + 1);
            } else {
                rows.AddRow(UnallocatedItemRow{1, GetGenItemText(id), size, id});
            }
            break;
        }
        case ItemResize::Resized:
            break;
        case ItemResize::NotPlaced: {
            // Not placed: the waiting row takes the new size; its unit count stays.
            UnallocatedItemsList& rows = ws_.UnallocatedItems();
            if (const std::optional<int> row = rows.FindRowByCode(id)) {
                const int current = rows.Row(*row).unitSlots;
                if (size == current) return;
                if (size <= 0)
                    rows.RemoveRow(*row);
                else
                    rows.SetUnitSlots(*row, size);
                notes_.CritsChanged();
                return;
            }
            if (size > 0) {
                rows.AddRow(UnallocatedItemRow{1, GetGenItemText(id), size, id});
                notes_.CritsChanged();
            }
            return;
        }
    }
    // Inside a command the grids repaint when its scope closes; called on its own (a refresh
    // outside any command) the grids it changed repaint here.
    if (!state_.pending.Open()) ws_.RepaintChangedGrids();
    notes_.CritsChanged();
}

// ---- taking occupants off ------------------------------------------------------------------

void SlotBook::UnallocateSlot(int loc, int slot, bool returnToList) {
    LocationSlots& grid = ws_.Slots(loc);
    const QString itemID = grid.SlotItemID(slot);
    // An empty slot or a fixed component has no occupant to take off: emptying every slot
    // with its id would wipe the grid's fixed components.
    if (itemID.isEmpty() || itemID == kNoItemID) return;
    if (grid.TSlotWeapon(slot))
        UnallocateWeaponSlot(loc, slot);
    else
        UnallocateItemSlot(loc, itemID, returnToList);
}

void SlotBook::UnallocateWeaponSlot(int loc, int slot) {
    DebugTrace(QStringLiteral("Processing: UnallocateWeaponSlot"));
    const bool spread = ws_.Slots(loc).TSlotSpread(slot);
    // The caller rebuilds the weapon lists and leaves this grid to the edit scope; the grids
    // of a spread weapon are shown at once, through their slots' changes.
    Mech& mech = ws_.CurrentMech();
    const QList<qint16> left = TakeOffWeapon(mech, loc, slot);
    if (spread && !state_.busy) ws_.RepaintChangedGrids();
    // A launcher that leaves a location does not leave its Artemis items behind.
    for (qint16 l : left)
        if (l >= 0 && l < kCritLocationCount) RemoveSurplusArtemis(mech, l);
    notes_.CritsChanged();
}

void SlotBook::UnallocateItemSlot(int loc, const QString& itemID, bool returnToList) {
    DebugTrace(QStringLiteral("Processing: UnallocateItemSlot"));
    const QString base = LocCriticalSlot::StripTrailingDigits(itemID);
    LocationSlots& grid = ws_.Slots(loc);
    // Exactly this unit's slots; other units of the same kind stay.
    grid.RemoveWeapon(itemID);
    if (returnToList) {
        UnallocatedItemsList& rows = ws_.UnallocatedItems();
        if (const std::optional<int> row = rows.FindRowByCode(base))
            rows.SetCount(*row, rows.Row(*row).count + 1);
        else
            rows.AddRow(UnallocatedItemRow{1, GetGenItemText(base), GetGenItemSlots(base), base});
    }
    notes_.CritsChanged();
}

void SlotBook::UnallocateHeatSinks(int count) {
    DebugTrace(QStringLiteral("Processing: UnallocateHeatSinks"));
    const Mech& mech = ws_.CurrentMech();
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    const QString code = kCodeHeatSink;
    for (int n = 0; n < count; ++n) {
        int g = -1;
        for (int loc = 0; loc < kCritLocationCount && g < 0; ++loc)
            if (ws_.Slots(loc).ItemExists(code)) g = loc;
        if (g < 0) break;
        QString id;
        if (!ws_.Slots(g).FindLastItem(code, size, id)) break;
        ws_.Slots(g).RemoveWeapon(id);
    }
}

// ---- repainting ----------------------------------------------------------------------------

void SlotBook::UpdateAllSlots() {
    DebugTrace(QStringLiteral("Processing: UpdateAllSlots"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) ws_.CritLocation(loc).RefreshCrits();
}
