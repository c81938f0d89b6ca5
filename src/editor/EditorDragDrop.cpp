// Dragging equipment onto the critical-slot grids: the three drag starts, the hover verdict
// with the slots to highlight, the drop with its mounting rules and the spread decision,
// the end of a grid drag, the slot double-click and the repaint on a grid's focus change.

#include <array>
#include <span>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "editor/DesignEditor.h"
#include "editor/MountingRules.h"
#include "editor/SpreadModel.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

constexpr int kSpreadLocations = 7;

// The head and the legs: the six-slot locations.
bool isLegOrHead(int loc) { return LocationSlots::SlotCountOf(loc) == 6; }

}  // namespace

// ---- drag starts ----------------------------------------------------------------------

// Every drag start begins here: a grid-dragged item still out of its slots goes back, and
// the whole drag state is set anew, so nothing of an earlier drag (a spread mark of a weapon
// pressed but never dropped, a grid drag's marks) reaches this one.
void DesignEditor::beginDrag() {
    if (drag.GridItemOut) RestoreDraggedItem();
    drag = DragState{};
}

void DesignEditor::StartListWeaponDrag(const QList<int>& instanceIds) {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: StartListWeaponDrag"));
    beginDrag();
    drag.source = DragSource::UnallocatedWeapons;
    const Mech& mech = CurrentMech();
    for (int id : instanceIds) {
        const std::optional<MountedWeapon> w = mech.WeaponByInstance(qint16(id));
        if (!w) continue;
        const WeaponRecord* rec = gFindWeaponRecord(w->WeaponDbIndex);
        if (!rec) continue;
        drag.DragWeaponIDs.append(id);
        drag.DragWeaponIndexes.append(w->WeaponDbIndex);
        drag.DragWeaponSlots.append(rec->crits);
    }
    if (drag.DragWeaponIDs.size() == 1) {
        const WeaponRecord& rec = gGetWeaponRecord(drag.DragWeaponIndexes.front());
        drag.DragSpreadable = rec.spreadablecrits;
        drag.DragSpreadType = rec.spreadtype;
    }
}

void DesignEditor::StartListItemDrag(int row) {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: StartListItemDrag"));
    beginDrag();
    const UnallocatedItemsList& rows = UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return;
    const UnallocatedItemRow& r = rows.Row(row);
    drag.source = DragSource::UnallocatedItems;
    drag.DragItemBaseID = r.code;
    drag.DragItemText = r.name;
    drag.DragItemSlots = r.unitSlots;
    drag.DragListIndex = row;
}

bool DesignEditor::StartGridDrag(int loc, int slot) {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: StartGridDrag"));
    if (loc < 0 || loc >= kLocationCount) return false;
    if (drag.GridItemOut) RestoreDraggedItem();
    LocationSlots& grid = Slots(loc);
    const LocCriticalSlot* s = grid.SlotAt(slot);
    if (!s) return false;
    beginDrag();
    const int moveState = grid.GetMoveState(slot);
    if (moveState == 0) return false;
    drag.DragSameGridOnly = moveState == 1;

    const QString itemID = s->ItemID;
    // A weapon slot whose instance number the design does not know is not picked up: it
    // could not be written back.
    if (s->IsWeapon) {
        const std::optional<MountedWeapon> w = CurrentMech().WeaponByInstance(qint16(itemID.toInt()));
        if (!w || !gFindWeaponRecord(w->WeaponDbIndex)) return false;
    }
    drag.source = DragSource::Grid;
    drag.DragFromGrid = true;
    drag.DragSourceLoc = loc;
    drag.DragSourceStart = grid.GetComponentStartCrit(itemID).value_or(slot);
    drag.DragSlotSpecial = s->IsSpecial;
    drag.DragSlotLocked = s->IsLocked;
    drag.DragSlotArmored = s->IsArmored;
    drag.DragSlotBaseArmored = s->IsBaseArmored;

    if (s->IsWeapon) {
        drag.DragIsWeapon = true;
        const int id = itemID.toInt();
        drag.DragWeaponIDs = {id};
        drag.DragWeaponIndexes = {-1};
        drag.DragWeaponSlots = {grid.GetComponentCritSize(itemID)};
        const Mech& mech = CurrentMech();
        if (const std::optional<MountedWeapon> found = mech.WeaponByInstance(qint16(id))) {
            const MountedWeapon& w = *found;
            if (const WeaponRecord* rec = gFindWeaponRecord(w.WeaponDbIndex)) {
                drag.DragWeaponIndexes[0] = w.WeaponDbIndex;
                drag.DragWeaponSlots[0] = rec->crits;
                drag.DragSpreadable = rec->spreadablecrits;
                drag.DragSpreadType = rec->spreadtype;
            }
            // The marks the unallocation clears, for a put-back.
            drag.DragWeaponRear = w.RearMounted;
            drag.DragWeaponTurret = w.TurretMounted;
            if (s->IsSpread && w.Locations.items.size() >= 2) {
                drag.DragIsSpread = true;
                for (int p = 0; p < 2; ++p) {
                    const int l = w.Locations.items[p];
                    drag.DragSpreadLocs[size_t(p)] = l;
                    if (l >= 0 && l < kLocationCount) {
                        drag.DragSpreadSizes[size_t(p)] = Slots(l).GetComponentCritSize(itemID);
                        drag.DragSpreadStarts[size_t(p)] = Slots(l).GetComponentStartCrit(itemID).value_or(0);
                    } else {
                        drag.DragSpreadSizes[size_t(p)] = 0;
                        drag.DragSpreadStarts[size_t(p)] = 0;
                    }
                }
            }
        }
    } else {
        drag.DragIsWeapon = false;
        drag.DragItemBaseID = grid.SlotBaseItemID(slot);
        drag.DragItemText = CritLocation(loc).SlotText(slot);
        drag.DragItemSlots = grid.GetComponentCritSize(itemID);
        drag.DragListIndex = -1;
        // The exact id and each slot's own text come back with a put-back.
        drag.DragItemID = itemID;
        for (int j = 0; j < grid.SlotCount(); ++j) {
            const LocCriticalSlot* part = grid.SlotAt(j);
            if (!part || part->ItemID != itemID) continue;
            drag.DragItemSlotIndexes.append(j);
            drag.DragItemTexts.append(part->Text);
        }
    }
    book_.UnallocateSlot(loc, slot, false);
    drag.GridItemOut = true;
    CritLocation(loc).RefreshCrits();
    changed(EditorPane::Crits);
    return true;
}

// ---- hover ----------------------------------------------------------------------------

bool DesignEditor::GridDragOver(int loc, int hitSlot, int state) {
    if (drag.source == DragSource::None || loc < 0 || loc >= kLocationCount) return drag.DropAllowed;
    MechCritLocation& grid = CritLocation(loc);
    const int size = drag.Size();
    if (drag.source == DragSource::Grid && drag.DragSameGridOnly && loc != drag.DragSourceLoc) {
        drag.DropAllowed = false;
        return false;
    }
    if (state == 1) {
        grid.HitSlot(-1);
        drag.DropAllowed = false;
        return false;
    }
    if (state != 0 && state != 2) return drag.DropAllowed;
    if (!grid.HitSlot(hitSlot)) {
        drag.DropAllowed = false;
        return false;
    }
    const int current = grid.CurrentSlot();
    const bool generic = !drag.IsWeaponKind();

    // A weapon that may be split: the slots down to the end of the grid or the first locked
    // slot are shown; the rest goes to a neighbour. Only a weapon is ever spread.
    if (!generic && drag.DragSpreadable && !isLegOrHead(loc) &&
        (gIsArmLocation(loc) ? drag.DragSpreadType == 0
                             : (drag.DragSpreadType == 0 || drag.DragSpreadType == 1))) {
        drag.DropAllowed = true;
        for (int s = current; s < current + size && s < Slots(loc).SlotCount() && !Slots(loc).TSlotLocked(s);
             ++s)
            grid.HiliteSlot(s);
        return true;
    }
    if (generic && !ItemMountAllowed(CurrentMech(), drag.DragItemBaseID, loc)) {
        drag.DropAllowed = false;
        return false;
    }
    if (size >= 2) {
        if (current + size > Slots(loc).SlotCount()) {
            grid.SetCurrentSlot(-1);
            drag.DropAllowed = false;
            return false;
        }
        drag.DropAllowed = true;
        for (int s = current + 1; s < current + size; ++s) {
            if (Slots(loc).TSlotLocked(s)) {
                grid.SetCurrentSlot(-1);
                drag.DropAllowed = false;
                break;
            }
        }
        if (drag.DropAllowed)
            for (int s = current; s < current + size; ++s) grid.HiliteSlot(s);
        drag.DragSpreadable = false;
        return drag.DropAllowed;
    }
    drag.DropAllowed = true;
    drag.DragSpreadable = false;
    return true;
}

// ---- drop -----------------------------------------------------------------------------

void DesignEditor::GridDragDrop(int loc) {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: CritLocation_DragDrop"));
    if (drag.source == DragSource::None || loc < 0 || loc >= kLocationCount) return;
    // A drag is dropped once: whatever this drop does, a later drop without a new start
    // finds nothing to place (the same weapons would otherwise be written twice).
    struct EndOfDrag {
        DragState& d;
        ~EndOfDrag() { d.source = DragSource::None; }
    } endOfDrag{drag};
    LocationSlots& grid = Slots(loc);
    if (!drag.DropAllowed) {
        CritLocation(loc).HitSlot(-1);
        if (drag.DragFromGrid) RestoreDraggedItem();
        return;
    }
    const int current = CritLocation(loc).CurrentSlot();
    if (current < 0) {
        // Nothing is placed; a grid-dragged item is not left out of the design.
        if (drag.DragFromGrid) RestoreDraggedItem();
        return;
    }
    artemisMark_ = false;
    const int size = drag.Size();

    if (drag.DragSpreadable) {
        drag.DragSpreadable = false;
        for (int s = current; s < current + size; ++s) {
            if (s >= grid.SlotCount() || grid.TSlotLocked(s)) {
                drag.DragSpreadable = true;
                break;
            }
        }
    }
    if (drag.DragSpreadable && drag.IsWeaponKind()) {
        dropSpread(loc);
        return;
    }
    if (!drag.IsWeaponKind()) {
        book_.PlaceDraggedItem(drag, loc, current);
        drag.GridItemOut = false;
        EndOfDrop(loc);
        return;
    }
    dropWeapons(loc);
}

void DesignEditor::dropWeapons(int loc) {
    MechCritLocation& grid = CritLocation(loc);
    const Mech& mech = CurrentMech();
    const int current = grid.CurrentSlot();
    int offset = 0;
    for (int n = 0; n < drag.DragWeaponIDs.size(); ++n) {
        const MountVerdict verdict = WeaponMountVerdict(mech, drag.DragWeaponIndexes.value(n, -1), loc);
        for (const MountRefusal& r : verdict.refusals)
            Services().message(r.text, kMountRefusalTitle, MsgButtons::Ok, r.icon);
        if (!verdict.Allowed()) {
            if (drag.DragFromGrid) RestoreDraggedItem();
            continue;
        }
        if (const std::optional<int> written = book_.PlaceDraggedWeapon(drag, n, loc, current + offset)) {
            markArtemis(drag.DragWeaponIndexes.value(n, -1));
            offset += *written;
        }
        if (drag.DragFromGrid) drag.GridItemOut = false;
    }
    grid.RefreshCrits();
    EndOfDrop(loc);
}

void DesignEditor::dropSpread(int loc) {
    MechCritLocation& grid = CritLocation(loc);
    const Mech& mech = CurrentMech();
    const int index = drag.DragWeaponIndexes.value(0, -1);
    const WeaponRecord* rec = gFindWeaponRecord(index);
    if (!rec) {
        if (drag.DragFromGrid) RestoreDraggedItem();
        return;
    }
    drag.DragSpreadType = rec->spreadtype;
    std::array<bool, kSpreadLocations> neighbours{};
    gGetNeighbourLocations(qint16(loc), std::span<bool>(neighbours), qint16(drag.DragSpreadType));

    // The mounting rules hold in the dropped-on location, and a neighbour that refuses the
    // weapon (an OmniMech arm closed by its actuators among them) takes no part of it.
    const MountVerdict verdict = WeaponMountVerdict(mech, index, loc);
    if (!verdict.Allowed()) {
        for (const MountRefusal& r : verdict.refusals)
            Services().message(r.text, kMountRefusalTitle, MsgButtons::Ok, r.icon);
        grid.RefreshCrits();
        if (drag.DragFromGrid) RestoreDraggedItem();
        return;
    }
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)] && l != loc && !WeaponMountVerdict(mech, index, l).Allowed())
            neighbours[size_t(l)] = false;
    if (Slots(LocCenterTorso).CountUnlockedSlots() == 0) neighbours[LocCenterTorso] = false;
    bool other = false;
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)] && l != loc) other = true;
    if (!other) {
        Services().message(QStringLiteral("There are no valid locations for this weapon to spread into."),
                           QStringLiteral("No room to spread"), MsgButtons::Ok, MsgIcon::Critical);
        grid.RefreshCrits();
        if (drag.DragFromGrid) RestoreDraggedItem();
        return;
    }

    SpreadModel spread(*this);
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)]) spread.SetLocValid(l);
    spread.PrimaryLoc = loc;
    spread.TotalSlots = drag.Size();
    spread.WeaponID = drag.DragWeaponIDs.value(0, -1);
    spread.WeaponName = rec->name;
    if (drag.DragFromGrid) {
        spread.SlotSpecial = drag.DragSlotSpecial;
        spread.SlotLocked = drag.DragSlotLocked;
        spread.SlotArmored = drag.DragSlotArmored;
    }
    spread.SetupSpread(CurrentMech());
    if (showSpreadDialog) showSpreadDialog(spread);
    if (!spread.Closed) spread.PButCancel_Click();  // closed by its frame, or no dialog at all
    if (!spread.Cancel) markArtemis(index);
    drag.DragSpreadable = false;
    // Done wrote the weapon; Cancel leaves it unplaced and listed with the other weapons.
    drag.GridItemOut = false;
    EndOfDrop(loc);
}

void DesignEditor::EndGridDrag() {
    EditScope scope(*this);
    if (drag.source == DragSource::Grid) drag.source = DragSource::None;
    if (!drag.GridItemOut) return;
    // The drag ended off the grids (or was given up): the item goes back where it was.
    RestoreDraggedItem();
    for (int g = 0; g < kLocationCount; ++g) CritLocation(g).HitSlot(-1);
    WeaponsChanged();
}

// ---- double-click and focus -------------------------------------------------------------

bool DesignEditor::TSlotEditable(int loc, int slot) const {
    if (loc < 0 || loc >= kLocationCount) return false;
    const LocationSlots& grid = Slots(loc);
    return grid.TSlotActive(slot) && !grid.TSlotLocked(slot);
}

void DesignEditor::SlotDoubleClick(int loc, int slot) {
    EditScope scope(*this);
    DebugTrace(QStringLiteral("Processing: CritLocation_SlotDoubleClick"));
    if (!TSlotEditable(loc, slot)) return;
    const bool weapon = Slots(loc).TSlotWeapon(slot);
    book_.UnallocateSlot(loc, slot, true);
    CritLocation(loc).RefreshCrits();
    if (weapon) Weapons().CheckArtemis(true);
    FreeSlotsChanged();
    WeaponsChanged();
    // The design changed: the totals follow and the saved flag is cleared.
    TotalsChanged(false);
}

QList<int> DesignEditor::FocusRepaintGrids(int loc) const {
    QList<int> out;
    if (loc < 0 || loc >= kLocationCount) return out;
    out.append(loc);
    std::array<bool, kSpreadLocations> marked{};
    gGetNeighbourLocations(qint16(loc), std::span<bool>(marked), 0);
    for (int l = 0; l < kSpreadLocations; ++l)
        if (marked[size_t(l)] && l != loc) out.append(l);
    return out;
}

void DesignEditor::GridFocusChanged(int loc) {
    for (int l : FocusRepaintGrids(loc)) CritLocation(l).RefreshCrits();
}
