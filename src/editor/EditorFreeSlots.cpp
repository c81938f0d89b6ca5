// Slot bookkeeping of the eight grids: the free-slot count of the status bar, taking an
// occupant off the grids (back to its list where asked), the heat-sink removal, the repaint
// of every grid and the grid colours of the preferences.

#include <exception>

#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void DesignEditor::CountFreeSlots() {
    // IsBusy does not stop the count; a file being applied does (the panel keeps its text).
    if (isLoadingFile_) return;
    DebugTrace(QStringLiteral("Processing: CountFreeSlots"));
    try {
        const Mech& mech = CurrentMech();
        int free = 0;
        for (int loc = 0; loc < kLocationCount; ++loc) {
            if (mech.Armless() && (loc == 0 || loc == 5)) continue;
            const LocationSlots& grid = Slots(loc);
            for (int i = 0; i < grid.SlotCount(); ++i) {
                const LocCriticalSlot* slot = grid.SlotAt(i);
                if (!slot || !slot->IsActive) ++free;
            }
        }
        int needed = 0;
        for (const WeaponListEntry& entry : crits.lboxUnallocatedEQ.Entries()) {
            // An Artemis-capable launcher needs the slot of its fire control too.
            int extra = 0;
            if (const std::optional<MountedWeapon> w = mech.WeaponByInstance(qint16(entry.data))) {
                if (const WeaponRecord* rec = gFindWeaponRecord(w->WeaponDbIndex)) {
                    if (rec->artemiscapable && rec->type != WeaponAmmunition) {
                        const qint16 artemis =
                            rec->artemislaunchertype == 1 ? mech.ArtemisLRM() : mech.ArtemisSRM();
                        if (artemis != 0) extra = artemis == 1 ? 1 : 2;
                    }
                }
            }
            needed += entry.crits + extra;
        }
        const UnallocatedItemsList& rows = UnallocatedItems();
        for (int row = 1; row <= rows.RowCount(); ++row) {
            const UnallocatedItemRow& r = rows.Row(row);
            needed += r.count * r.unitSlots;
        }
        QString text = QStringLiteral("Crits Free: ") + QString::number(free) + QStringLiteral(" ");
        // The bracket holds what would be left with everything placed; it may be negative.
        if (needed >= 1) text += QStringLiteral("(") + QString::number(free - needed) + QStringLiteral(") ");
        SetStatusPanel(QStringLiteral("colFreeSlots"), text);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("CountFreeSlots"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}

void DesignEditor::UnallocateSlot(int loc, int slot, bool returnToList) {
    LocationSlots& grid = Slots(loc);
    const QString itemID = grid.SlotItemID(slot);
    // An empty slot or a fixed component has no occupant to take off: emptying every slot
    // with its id would wipe the grid's fixed components.
    if (itemID.isEmpty() || itemID == kNoItemID) return;
    if (grid.TSlotWeapon(slot))
        UnallocateWeaponSlot(loc, slot);
    else
        UnallocateItemSlot(loc, itemID, returnToList);
}

void DesignEditor::UnallocateWeaponSlot(int loc, int slot) {
    DebugTrace(QStringLiteral("Processing: UnallocateWeaponSlot"));
    const bool spread = Slots(loc).TSlotSpread(slot);
    // The caller repaints this grid and rebuilds the weapon lists; the other grids of a
    // spread weapon are repainted here.
    const QList<qint16> left = TakeOffWeapon(CurrentMech(), loc, slot);
    if (spread && !isBusy_)
        for (int g = 0; g < kLocationCount; ++g) CritLocation(g).RefreshCrits();
    // A launcher that leaves a location does not leave its Artemis items behind.
    for (qint16 l : left)
        if (l >= 0 && l < kLocationCount) RemoveSurplusArtemis(l);
    changed(EditorPane::Crits);
}

void DesignEditor::UnallocateItemSlot(int loc, const QString& itemID, bool returnToList) {
    DebugTrace(QStringLiteral("Processing: UnallocateItemSlot"));
    const QString base = LocCriticalSlot::StripTrailingDigits(itemID);
    LocationSlots& grid = Slots(loc);
    // Exactly this unit's slots; other units of the same kind stay.
    grid.RemoveWeapon(itemID);
    if (!isBusy_) CritLocation(loc).RefreshCrits();
    if (returnToList) {
        UnallocatedItemsList& rows = UnallocatedItems();
        if (const std::optional<int> row = rows.FindRowByCode(base))
            rows.SetCount(*row, rows.Row(*row).count + 1);
        else
            rows.AddRow(UnallocatedItemRow{1, GetGenItemText(base), GetGenItemSlots(base), base});
    }
    changed(EditorPane::Crits);
}

void DesignEditor::UnallocateHeatSinks(int count) {
    DebugTrace(QStringLiteral("Processing: UnallocateHeatSinks"));
    const Mech& mech = CurrentMech();
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    const QString code = QStringLiteral("cHS");
    for (int n = 0; n < count; ++n) {
        int g = -1;
        for (int loc = 0; loc < kLocationCount && g < 0; ++loc)
            if (Slots(loc).ItemExists(code)) g = loc;
        if (g < 0) break;
        QString id;
        if (!Slots(g).FindLastItem(code, size, id)) break;
        Slots(g).RemoveWeapon(id);
    }
}

void DesignEditor::UpdateAllSlots() {
    DebugTrace(QStringLiteral("Processing: UpdateAllSlots"));
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}

void DesignEditor::UpdateCritColors(bool repaint) {
    GridColors& c = crits.colors;
    c.normal = gSettings.Normal;
    c.armored = gSettings.Armored;
    c.locked = gSettings.Locked;
    c.locLocked = gSettings.LocLocked;
    c.hilited = gSettings.Hilited;
    c.inactive = gSettings.Inactive;
    c.fNormal = gSettings.FNormal;
    c.fArmored = gSettings.FArmored;
    c.fLocked = gSettings.FLocked;
    c.fLocLocked = gSettings.FLocLocked;
    c.fHilited = gSettings.FHilited;
    c.fInactive = gSettings.FInactive;
    c.background = gSettings.LocationBackground;
    c.foreground = gSettings.LocationForeground;
    // Every grid paints with the preference colours.
    for (int loc = 0; loc < kLocationCount; ++loc) {
        MechCritLocation& grid = CritLocation(loc);
        grid.SlotColorNormal(c.normal);
        grid.SlotColorArmored(c.armored);
        grid.SlotColorLocked(c.locked);
        grid.SlotColorLocLocked(c.locLocked);
        grid.SlotColorHilited(c.hilited);
        grid.SlotColorInactive(c.inactive);
        grid.SlotFColorNormal(c.fNormal);
        grid.SlotFColorArmored(c.fArmored);
        grid.SlotFColorLocked(c.fLocked);
        grid.SlotFColorLocLocked(c.fLocLocked);
        grid.SlotFColorHilited(c.fHilited);
        grid.SlotFColorInactive(c.fInactive);
        grid.SetBackColor(c.background);
        grid.SetForeColor(c.foreground);
    }
    // Without a repaint the grids show the colours at their next refresh.
    if (!repaint) return;
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits(false);
    changed(EditorPane::Crits);
}
