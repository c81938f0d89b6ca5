// Dragging equipment onto the critical-slot grids: the three drag starts, the hover verdict
// with the slots to highlight, the drop with its mounting rules and the spread decision,
// the end of a grid drag.

#include <array>
#include <span>
#include <utility>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "design/SlotRules.h"
#include "editor/AllocationCommands.h"
#include "editor/EditScope.h"
#include "editor/EditorDialogs.h"
#include "editor/MountingRules.h"
#include "editor/SlotBook.h"
#include "editor/SpreadModel.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

constexpr int kSpreadLocations = 7;

// The head and the legs: the six-slot locations.
bool isLegOrHead(int loc) { return LocationSlots::SlotCountOf(loc) == 6; }

}  // namespace

AllocationCommands::AllocationCommands(DesignWorkspace& workspace, WeaponListModel& unallocatedWeapons,
                                       SlotBook& book, EditNotes& notes, SlotCommandLinks links)
    : ws_(workspace),
      unallocatedWeapons_(unallocatedWeapons),
      book_(book),
      notes_(notes),
      links_(std::move(links)) {}

// ---- drag starts ----------------------------------------------------------------------

// Every drag start begins here: a grid-dragged item still out of its slots goes back, and
// the whole drag state is set anew, so nothing of an earlier drag (a spread mark of a weapon
// pressed but never dropped, a grid drag's marks) reaches this one.
void AllocationCommands::beginDrag() {
    if (drag_.GridItemOut) RestoreDraggedItem();
    drag_ = DragState{};
}

void AllocationCommands::StartListWeaponDrag(const QList<int>& instanceIds) {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: StartListWeaponDrag"));
    beginDrag();
    drag_.source = DragSource::UnallocatedWeapons;
    const Mech& mech = ws_.CurrentMech();
    for (int id : instanceIds) {
        const std::optional<MountedWeapon> w = mech.WeaponByInstance(qint16(id));
        if (!w) continue;
        const WeaponRecord* rec = gFindWeaponRecord(w->WeaponDbIndex);
        if (!rec) continue;
        drag_.DragWeaponIDs.append(id);
        drag_.DragWeaponIndexes.append(w->WeaponDbIndex);
        drag_.DragWeaponSlots.append(rec->crits);
    }
    if (drag_.DragWeaponIDs.size() == 1) {
        const WeaponRecord& rec = gGetWeaponRecord(drag_.DragWeaponIndexes.front());
        drag_.DragSpreadable = rec.spreadablecrits;
        drag_.DragSpreadType = rec.spreadtype;
    }
}

void AllocationCommands::StartListItemDrag(int row) {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: StartListItemDrag"));
    beginDrag();
    const UnallocatedItemsList& rows = ws_.UnallocatedItems();
    if (row < 1 || row > rows.RowCount()) return;
    const UnallocatedItemRow& r = rows.Row(row);
    drag_.source = DragSource::UnallocatedItems;
    drag_.DragItemBaseID = r.code;
    drag_.DragItemText = r.name;
    drag_.DragItemSlots = r.unitSlots;
    drag_.DragListIndex = row;
}

bool AllocationCommands::StartGridDrag(int loc, int slot) {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: StartGridDrag"));
    if (loc < 0 || loc >= kCritLocationCount) return false;
    if (drag_.GridItemOut) RestoreDraggedItem();
    LocationSlots& grid = ws_.Slots(loc);
    const LocCriticalSlot* s = grid.SlotAt(slot);
    if (!s) return false;
    beginDrag();
    const int moveState = grid.GetMoveState(slot);
    if (moveState == 0) return false;
    drag_.DragSameGridOnly = moveState == 1;

    const QString itemID = s->ItemID;
    // A weapon slot whose instance number the design does not know is not picked up: it
    // could not be written back.
    if (s->IsWeapon) {
        const std::optional<MountedWeapon> w = ws_.CurrentMech().WeaponByInstance(qint16(itemID.toInt()));
        if (!w || !gFindWeaponRecord(w->WeaponDbIndex)) return false;
    }
    drag_.source = DragSource::Grid;
    drag_.DragFromGrid = true;
    drag_.DragSourceLoc = loc;
    drag_.DragSourceStart = grid.GetComponentStartCrit(itemID).value_or(slot);
    drag_.DragSlotSpecial = s->IsSpecial;
    drag_.DragSlotLocked = s->IsLocked;
    drag_.DragSlotArmored = s->IsArmored;
    drag_.DragSlotBaseArmored = s->IsBaseArmored;

    if (s->IsWeapon) {
        drag_.DragIsWeapon = true;
        const int id = itemID.toInt();
        drag_.DragWeaponIDs = {id};
        drag_.DragWeaponIndexes = {-1};
        drag_.DragWeaponSlots = {grid.GetComponentCritSize(itemID)};
        const Mech& mech = ws_.CurrentMech();
        if (const std::optional<MountedWeapon> found = mech.WeaponByInstance(qint16(id))) {
            const MountedWeapon& w = *found;
            if (const WeaponRecord* rec = gFindWeaponRecord(w.WeaponDbIndex)) {
                drag_.DragWeaponIndexes[0] = w.WeaponDbIndex;
                drag_.DragWeaponSlots[0] = rec->crits;
                drag_.DragSpreadable = rec->spreadablecrits;
                drag_.DragSpreadType = rec->spreadtype;
            }
            // The marks the unallocation clears, for a put-back.
            drag_.DragWeaponRear = w.RearMounted;
            drag_.DragWeaponTurret = w.TurretMounted;
            if (s->IsSpread && w.Locations.items.size() >= 2) {
                drag_.DragIsSpread = true;
                for (int p = 0; p < 2; ++p) {
                    const int l = w.Locations.items[p];
                    drag_.DragSpreadLocs[size_t(p)] = l;
                    if (l >= 0 && l < kCritLocationCount) {
                        drag_.DragSpreadSizes[size_t(p)] = ws_.Slots(l).GetComponentCritSize(itemID);
                        drag_.DragSpreadStarts[size_t(p)] =
                            ws_.Slots(l).GetComponentStartCrit(itemID).value_or(0);
                    } else {
                        drag_.DragSpreadSizes[size_t(p)] = 0;
                        drag_.DragSpreadStarts[size_t(p)] = 0;
                    }
                }
            }
        }
    } else {
        drag_.DragIsWeapon = false;
        drag_.DragItemBaseID = grid.SlotBaseItemID(slot);
        drag_.DragItemText = ws_.CritLocation(loc).SlotText(slot);
        drag_.DragItemSlots = grid.GetComponentCritSize(itemID);
        drag_.DragListIndex = -1;
        // The exact id and each slot's own text come back with a put-back.
        drag_.DragItemID = itemID;
        for (int j = 0; j < grid.SlotCount(); ++j) {
            const LocCriticalSlot* part = grid.SlotAt(j);
            if (!part || part->ItemID != itemID) continue;
            drag_.DragItemSlotIndexes.append(j);
            drag_.DragItemTexts.append(part->Text);
        }
    }
    book_.UnallocateSlot(loc, slot, false);
    drag_.GridItemOut = true;
    notes_.CritsChanged();
    return true;
}

// ---- hover ----------------------------------------------------------------------------

bool AllocationCommands::GridDragOver(int loc, int hitSlot, int state) {
    if (drag_.source == DragSource::None || loc < 0 || loc >= kCritLocationCount) return drag_.DropAllowed;
    MechCritLocation& grid = ws_.CritLocation(loc);
    const int size = drag_.Size();
    // The arms of an armless design take nothing, whatever is dragged.
    if (!ws_.CurrentMech().HasLocation(loc)) {
        grid.HitSlot(-1);
        drag_.DropAllowed = false;
        return false;
    }
    if (drag_.source == DragSource::Grid && drag_.DragSameGridOnly && loc != drag_.DragSourceLoc) {
        drag_.DropAllowed = false;
        return false;
    }
    if (state == 1) {
        grid.HitSlot(-1);
        drag_.DropAllowed = false;
        return false;
    }
    if (state != 0 && state != 2) return drag_.DropAllowed;
    if (!grid.HitSlot(hitSlot)) {
        drag_.DropAllowed = false;
        return false;
    }
    const int current = grid.CurrentSlot();
    const bool generic = !drag_.IsWeaponKind();

    // A weapon that may be split: the slots down to the end of the grid or the first locked
    // slot are shown; the rest goes to a neighbour. Only a weapon is ever spread.
    if (!generic && drag_.DragSpreadable && !isLegOrHead(loc) &&
        (gIsArmLocation(loc)
             ? drag_.DragSpreadType == SpreadAnyNeighbour
             : (drag_.DragSpreadType == SpreadAnyNeighbour || drag_.DragSpreadType == SpreadNoArms))) {
        drag_.DropAllowed = true;
        for (int s = current;
             s < current + size && s < ws_.Slots(loc).SlotCount() && !ws_.Slots(loc).TSlotLocked(s); ++s)
            grid.HiliteSlot(s);
        return true;
    }
    if (generic && !ItemMountAllowed(ws_.CurrentMech(), drag_.DragItemBaseID, loc)) {
        drag_.DropAllowed = false;
        return false;
    }
    if (size >= 2) {
        if (current + size > ws_.Slots(loc).SlotCount()) {
            grid.SetCurrentSlot(-1);
            drag_.DropAllowed = false;
            return false;
        }
        drag_.DropAllowed = true;
        for (int s = current + 1; s < current + size; ++s) {
            if (ws_.Slots(loc).TSlotLocked(s)) {
                grid.SetCurrentSlot(-1);
                drag_.DropAllowed = false;
                break;
            }
        }
        if (drag_.DropAllowed)
            for (int s = current; s < current + size; ++s) grid.HiliteSlot(s);
        drag_.DragSpreadable = false;
        return drag_.DropAllowed;
    }
    drag_.DropAllowed = true;
    drag_.DragSpreadable = false;
    return true;
}

// ---- drop -----------------------------------------------------------------------------

void AllocationCommands::GridDragDrop(int loc) {
    EditScope scope(notes_);
    DebugTrace(QStringLiteral("Processing: CritLocation_DragDrop"));
    if (drag_.source == DragSource::None || loc < 0 || loc >= kCritLocationCount) return;
    // A drag is dropped once: whatever this drop does, a later drop without a new start
    // finds nothing to place (the same weapons would otherwise be written twice).
    struct EndOfDrag {
        DragState& d;
        ~EndOfDrag() { d.source = DragSource::None; }
    } endOfDrag{drag_};
    LocationSlots& grid = ws_.Slots(loc);
    // The verdict of the last hover, which may have been over another grid, and the arms of
    // an armless design, which take nothing.
    if (!drag_.DropAllowed || !ws_.CurrentMech().HasLocation(loc)) {
        ws_.CritLocation(loc).HitSlot(-1);
        if (drag_.DragFromGrid) RestoreDraggedItem();
        return;
    }
    const int current = ws_.CritLocation(loc).CurrentSlot();
    if (current < 0) {
        // Nothing is placed; a grid-dragged item is not left out of the design.
        if (drag_.DragFromGrid) RestoreDraggedItem();
        return;
    }
    artemisMark_ = false;
    const int size = drag_.Size();

    if (drag_.DragSpreadable) {
        drag_.DragSpreadable = false;
        for (int s = current; s < current + size; ++s) {
            if (s >= grid.SlotCount() || grid.TSlotLocked(s)) {
                drag_.DragSpreadable = true;
                break;
            }
        }
    }
    if (drag_.DragSpreadable && drag_.IsWeaponKind()) {
        dropSpread(loc);
        return;
    }
    if (!drag_.IsWeaponKind()) {
        if (book_.PlaceDraggedItem(drag_, loc, current))
            drag_.GridItemOut = false;
        else if (drag_.DragFromGrid)
            RestoreDraggedItem();
        EndOfDrop(loc);
        return;
    }
    dropWeapons(loc);
}

void AllocationCommands::dropWeapons(int loc) {
    MechCritLocation& grid = ws_.CritLocation(loc);
    const Mech& mech = ws_.CurrentMech();
    const int current = grid.CurrentSlot();
    int offset = 0;
    for (int n = 0; n < drag_.DragWeaponIDs.size(); ++n) {
        const MountVerdict verdict = WeaponMountVerdict(mech, drag_.DragWeaponIndexes.value(n, -1), loc);
        for (const MountRefusal& r : verdict.refusals)
            Services().message(r.text, kMountRefusalTitle, MsgButtons::Ok, r.icon);
        if (!verdict.Allowed()) {
            if (drag_.DragFromGrid) RestoreDraggedItem();
            continue;
        }
        if (const std::optional<int> written = book_.PlaceDraggedWeapon(drag_, n, loc, current + offset)) {
            markArtemis(drag_.DragWeaponIndexes.value(n, -1));
            offset += *written;
        }
        if (drag_.DragFromGrid) drag_.GridItemOut = false;
    }
    // A grid the drop wrote to repaints itself; one that took nothing loses the hover
    // highlight here.
    if (!grid.IsChanged()) grid.RefreshCrits();
    EndOfDrop(loc);
}

void AllocationCommands::dropSpread(int loc) {
    MechCritLocation& grid = ws_.CritLocation(loc);
    const Mech& mech = ws_.CurrentMech();
    const int index = drag_.DragWeaponIndexes.value(0, -1);
    const WeaponRecord* rec = gFindWeaponRecord(index);
    if (!rec) {
        if (drag_.DragFromGrid) RestoreDraggedItem();
        return;
    }
    drag_.DragSpreadType = rec->spreadtype;
    std::array<bool, kSpreadLocations> neighbours{};
    gGetNeighbourLocations(qint16(loc), std::span<bool>(neighbours), qint16(drag_.DragSpreadType));

    // The mounting rules hold in the dropped-on location, and a neighbour that refuses the
    // weapon (an OmniMech arm closed by its actuators among them) takes no part of it.
    const MountVerdict verdict = WeaponMountVerdict(mech, index, loc);
    if (!verdict.Allowed()) {
        for (const MountRefusal& r : verdict.refusals)
            Services().message(r.text, kMountRefusalTitle, MsgButtons::Ok, r.icon);
        grid.RefreshCrits();
        if (drag_.DragFromGrid) RestoreDraggedItem();
        return;
    }
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)] && l != loc && !WeaponMountVerdict(mech, index, l).Allowed())
            neighbours[size_t(l)] = false;
    if (ws_.Slots(LocCenterTorso).CountUnlockedSlots() == 0) neighbours[LocCenterTorso] = false;
    bool other = false;
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)] && l != loc) other = true;
    if (!other) {
        Services().message(QStringLiteral("There are no valid locations for this weapon to spread into."),
                           QStringLiteral("No room to spread"), MsgButtons::Ok, MsgIcon::Critical);
        grid.RefreshCrits();
        if (drag_.DragFromGrid) RestoreDraggedItem();
        return;
    }

    SpreadModel spread(ws_, book_, notes_);
    for (int l = 0; l < kSpreadLocations; ++l)
        if (neighbours[size_t(l)]) spread.SetLocValid(l);
    spread.PrimaryLoc = loc;
    spread.TotalSlots = drag_.Size();
    spread.WeaponID = drag_.DragWeaponIDs.value(0, -1);
    spread.WeaponName = rec->name;
    if (drag_.DragFromGrid) {
        spread.SlotSpecial = drag_.DragSlotSpecial;
        spread.SlotLocked = drag_.DragSlotLocked;
        spread.SlotArmored = drag_.DragSlotArmored;
    }
    spread.SetupSpread(ws_.CurrentMech());
    if (EditorDialogs* dialogs = links_.dialogs()) dialogs->ShowSpread(spread);
    if (!spread.Closed) spread.PButCancel_Click();  // closed by its frame, or no dialog at all
    if (!spread.Cancel) markArtemis(index);
    drag_.DragSpreadable = false;
    // Done wrote the weapon; Cancel leaves it unplaced and listed with the other weapons.
    drag_.GridItemOut = false;
    EndOfDrop(loc);
}

void AllocationCommands::EndGridDrag() {
    EditScope scope(notes_);
    if (drag_.source == DragSource::Grid) drag_.source = DragSource::None;
    if (!drag_.GridItemOut) return;
    // The drag ended off the grids (or was given up): the item goes back where it was.
    RestoreDraggedItem();
    for (int g = 0; g < kCritLocationCount; ++g) ws_.CritLocation(g).HitSlot(-1);
    notes_.WeaponsChanged();
}
