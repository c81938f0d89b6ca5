// Generic items: the equipment that the construction rules demand in units (armor and
// structure slots, heat sinks, jump jets, MASC, triple strength myomer, the targeting
// computer), their display texts and slot sizes, and the resizing of a single
// variable-size item on its grid or in its waiting row.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

QString DesignEditor::GetGenItemText(const QString& id) { return GenericItemText(CurrentMech(), id); }

int DesignEditor::GetGenItemSlots(const QString& id) { return GenericItemSlots(CurrentMech(), id); }

void DesignEditor::SyncGenItems(const QString& id, int size, bool locked) {
    const ItemResizeResult placed = ResizePlacedItem(
        CurrentMech(), id, size, locked, [this](int loc, int slot) { UnallocateSlot(loc, slot, true); });
    switch (placed.outcome) {
        case ItemResize::Unchanged:
            // The same size: nothing done, nothing repainted.
            return;
        case ItemResize::Removed: {
            // No room: the item left the grid and waits for placement with its new size.
            UnallocatedItemsList& rows = UnallocatedItems();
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
            UnallocatedItemsList& rows = UnallocatedItems();
            if (const std::optional<int> row = rows.FindRowByCode(id)) {
                const int current = rows.Row(*row).unitSlots;
                if (size == current) return;
                if (size <= 0)
                    rows.RemoveRow(*row);
                else
                    rows.SetUnitSlots(*row, size);
                changed(EditorPane::Crits);
                return;
            }
            if (size > 0) {
                rows.AddRow(UnallocatedItemRow{1, GetGenItemText(id), size, id});
                changed(EditorPane::Crits);
            }
            return;
        }
    }
    CritLocation(placed.location).RefreshCrits();
    changed(EditorPane::Crits);
}
