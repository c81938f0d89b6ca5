// Generic items: the equipment that the construction rules demand in units (armor and
// structure slots, heat sinks, jump jets, MASC, triple strength myomer, the targeting
// computer), their display texts and slot sizes, and the resizing of a single
// variable-size item on its grid or in its waiting row.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

QString DesignEditor::GetGenItemText(const QString& id) {
    const Mech& mech = CurrentMech();
    if (id == QLatin1String("cArm")) return gGetArmorItemName(mech.ArmorType());
    if (id == QLatin1String("cIS")) return gGetStructureItemName(mech.ISType());
    if (id == QLatin1String("cMASC")) return QStringLiteral("MASC");
    if (id == QLatin1String("cTSM")) return QStringLiteral("Triple Strength Myomer");
    if (id == QLatin1String("cHS")) return gGetHeatSinkItemName(mech.HSType());
    // Both targeting computers show the same name.
    if (id == QLatin1String("cTS")) return gGetTargSysName(7);
    if (id == QLatin1String("cJJ")) return gGetJumpJetItemName(mech.JumpJetType());
    Services().message(QStringLiteral("Invalid index passed to gGetGenItemText (") + id + QStringLiteral(")"),
                       AppTitle(), MsgButtons::Ok, MsgIcon::None);
    return QString();
}

int DesignEditor::GetGenItemSlots(const QString& id) {
    const Mech& mech = CurrentMech();
    if (id == QLatin1String("cArm") || id == QLatin1String("cIS") || id == QLatin1String("cTSM")) return 1;
    if (id == QLatin1String("cMASC")) return mech.MASCSize();
    if (id == QLatin1String("cHS")) return gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    if (id == QLatin1String("cTS")) return mech.TCSize();
    if (id == QLatin1String("cJJ")) return mech.JumpJetType() == 0 ? 1 : 2;
    Services().message(
        QStringLiteral("Invalid index passed to gGetGenItemSlots (") + id + QStringLiteral(")"), AppTitle(),
        MsgButtons::Ok, MsgIcon::None);
    return 0;
}

void DesignEditor::SyncGenItems(const QString& id, int size, bool locked) {
    // The first grid, in body-location order, that holds the item.
    int g = -1;
    for (int loc = 0; loc < kLocationCount && g < 0; ++loc)
        if (Slots(loc).ItemExists(id)) g = loc;

    if (g >= 0) {
        LocationSlots& grid = Slots(g);
        const int n = grid.SearchInstances(id, 1);
        QString fullID;
        const std::optional<int> first = grid.FindFirstItem(id, fullID);
        if (!first) return;  // ItemExists found it; a failed search leaves everything as it was
        const int start = *first;
        const int diff = size - n;
        if (diff == 0) return;  // the same size: nothing done, nothing repainted
        if (diff < 0) {
            // Shrink: the run keeps its first slots and gives up its last ones.
            for (int i = start + n + diff; i <= start + n - 1; ++i)
                grid.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
            CritLocation(g).RefreshCrits();
            changed(EditorPane::Crits);
            return;
        }
        // Grow downwards from the first slot when the grid has room and nothing locked is
        // in the way; occupants of the slots taken go back to their lists first.
        bool room = start + size <= grid.SlotCount();
        for (int i = start + n; room && i <= start + size - 1; ++i)
            if (grid.TSlotLocked(i)) room = false;
        if (room) {
            const QString text = GetGenItemText(id);
            for (int i = start + n; i <= start + size - 1; ++i) {
                if (grid.TSlotActive(i)) UnallocateSlot(g, i, true);
                grid.ChangeCrit(text, i, false, false, locked, true, false, fullID);
            }
        } else {
            // No room: the item leaves the grid and waits for placement with its new size.
            grid.RemoveSpecial(id);
            UnallocatedItemsList& rows = UnallocatedItems();
            if (const std::optional<int> row = rows.FindRowByCode(id)) {
                // One row per code: a unit already waiting keeps the row, which takes the size.
                rows.SetUnitSlots(*row, size);
                rows.SetCount(*row, rows.Row(*row).count + 1);
            } else {
                rows.AddRow(UnallocatedItemRow{1, GetGenItemText(id), size, id});
            }
        }
        CritLocation(g).RefreshCrits();
        changed(EditorPane::Crits);
        return;
    }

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
}
