// The spread dialog's rules: the candidate locations with their longest free runs, the two
// counts, Done's test and the writing of both parts of the weapon.

#include "editor/SpreadModel.h"

#include <algorithm>

#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/SlotBook.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

QString SpreadInfoText(int totalSlots) {
    return QStringLiteral("This weapon can be spread across several locations. You have a total of ") +
           QString::number(totalSlots) +
           QStringLiteral(" slots to allocate. Below is the list of possible locations. ") +
           QStringLiteral(
               "Next to each location is the maximum slots that can be allocated there due to space ") +
           QStringLiteral(
               "limitations. These limitations are due to free/unlocked crits that are next to each "
               "other. ") +
           QStringLiteral(
               "Due to programming complexities, the slots allocated in the secondary location are "
               "filled from ") +
           QStringLiteral(
               "the top down. Also, the max-free slots within this location are determined in the "
               "same fashion.");
}

// Until a secondary location is chosen, the "Other" spin is held at 0 with a maximum of 0, so
// Done's sum is the base count alone. A secStart_ of -1 marks a location where no free run was
// found.
SpreadModel::SpreadModel(DesignWorkspace& workspace, SlotBook& book, EditNotes& notes)
    : ws_(workspace), book_(book), notes_(notes) {
    secStart_.fill(-1);
    scrlCount.min = 1;
    scrlCount.max = 1;
    scrlCount.value = 0;
    scrlSecLocCount.min = 0;
    scrlSecLocCount.max = 0;
    scrlSecLocCount.value = 0;
    lblSecLocCount.caption = QStringLiteral("0");
    // Both spins re-run Done's test on every change, so the button follows whatever the user sets.
    scrlCount.onChange = [this] {
        lblCount.caption = QString::number(scrlCount.value);
        UpdateDoneButton();
    };
    scrlSecLocCount.onChange = [this] {
        lblSecLocCount.caption = QString::number(scrlSecLocCount.value);
        UpdateDoneButton();
    };
    cmboSecLoc.name = QStringLiteral("cmboSecLoc");
    cmboSecLoc.onClick = [this] { cmboSecLoc_Click(); };
    PButDone.enabled = false;
}

void SpreadModel::SetLocValid(int location) {
    // The arms of an armless design are no candidates.
    if (inRange(location) && ws_.CurrentMech().HasLocation(location)) validLocs_[size_t(location)] = true;
}

void SpreadModel::SetupSpread(const Mech& mech) {
    spreadMech_ = &mech;
    lblInfo.caption = SpreadInfoText(TotalSlots);
    cmboSecLoc.Clear();
    for (int i = 0; i < kLocations; ++i) {
        if (!validLocs_[size_t(i)]) continue;
        const QString name = gGetLocationName(qint16(i), mech.MechMoveType());
        if (i == PrimaryLoc)
            lblLoc.caption = name;
        else
            cmboSecLoc.items.append(name);
    }

    // The dropped-on location: the dropped-on slot and every unlocked slot after it up to
    // the first locked one (occupied slots count: Done empties them).
    const LocationSlots& primary = ws_.Slots(PrimaryLoc);
    // The caller must have set the grid's current slot to the dropped-on slot before calling
    // SetupSpread; the spread starts there.
    primaryStart_ = ws_.CritLocation(PrimaryLoc).CurrentSlot();
    // The count starts at 1 for the dropped-on slot itself and then stops before the first locked
    // slot. For example, with a start of 3 on a 12-slot grid and slot 6 locked, slots 3, 4 and 5
    // give 3.
    int count = 1;
    for (int s = primaryStart_ + 1; s < primary.SlotCount(); ++s) {
        if (primary.TSlotLocked(s)) break;
        ++count;
    }
    lblMax.caption = QString::number(count);
    scrlCount.max = count;
    scrlCount.min = 1;
    // The base count never starts above the weapon's size. For example, with room for 3 and a
    // 5-slot weapon it starts at 3, and the other location must supply the remaining 2.
    scrlCount.SetValue(std::min(count, TotalSlots));

    // Each other candidate: its longest run of slots that are neither occupied nor locked
    // (the topmost of equal runs).
    for (int loc = 0; loc < kLocations; ++loc) {
        if (!validLocs_[size_t(loc)] || loc == PrimaryLoc) continue;
        const LocationSlots& grid = ws_.Slots(loc);
        int best = 0;
        int bestStart = -1;
        // Every free slot is tried as the start of a run. Only a strictly longer run replaces the
        // best, so for free runs at 2-4 and 8-10 the result is 3 slots starting at 2.
        const auto freeSlot = [&grid](int k) { return !grid.TSlotActive(k) && !grid.TSlotLocked(k); };
        for (int k = 0; k < grid.SlotCount(); ++k) {
            if (!freeSlot(k)) continue;
            int len = 1;
            while (k + len < grid.SlotCount() && freeSlot(k + len)) ++len;
            if (len > best) {
                best = len;
                bestStart = k;
            }
        }
        secMax_[size_t(loc)] = best;
        secStart_[size_t(loc)] = bestStart;
    }
    // Choosing the first candidate gives the "Other" row a location as soon as the dialog opens.
    if (!cmboSecLoc.items.isEmpty()) cmboSecLoc.Choose(0);
    UpdateDoneButton();
}

int SpreadModel::secondaryLocation() const {
    // The chosen name is turned back into a location index. No name, an unknown name, or an index
    // of 7 or more gives -1.
    const std::optional<qint16> loc = gGetLocationIdx(cmboSecLoc.Text());
    return loc && inRange(*loc) ? int(*loc) : -1;
}

void SpreadModel::cmboSecLoc_Click() {
    const int loc = secondaryLocation();
    // For -1, SecMax gives 0, which pins the "Other" count to 0.
    const int max = SecMax(loc);
    scrlSecLocCount.max = max;
    lblSecLocMax.caption = QString::number(max);
    // A count above this location's room would write past its free run: it comes down to
    // the maximum.
    if (scrlSecLocCount.value > max) scrlSecLocCount.SetValue(max);
    UpdateDoneButton();
}

void SpreadModel::UpdateDoneButton() {
    // Done is enabled only for an exact match. With 5 slots in total, 3 + 2 enables it, but 3 + 1
    // and 4 + 2 do not.
    PButDone.enabled = scrlCount.value + scrlSecLocCount.value == TotalSlots;
}

bool SpreadModel::PButDone_Click() {
    // The sum is tested again here because the click can reach this method even while the button
    // is disabled.
    if (scrlCount.value + scrlSecLocCount.value != TotalSlots) {
        PButDone.enabled = false;
        Services().Beep();
        return false;
    }
    Mech& mech = ws_.CurrentMech();
    // Nothing is written into a location that takes no equipment (an armless design's arm).
    if (!mech.HasLocation(PrimaryLoc)) return false;
    const std::optional<MountedWeapon> found = mech.WeaponByInstance(qint16(WeaponID));
    if (!found) return false;
    MountedWeapon weapon = *found;
    const int secondary = secondaryLocation();
    // Without a valid secondary location, whatever the spin holds is ignored and the weapon stays
    // in one location.
    const int n = secondary >= 0 ? scrlSecLocCount.value : 0;
    if (n > 0) {
        weapon.Locations.resize(2);
        weapon.Locations.items[0] = qint16(PrimaryLoc);
        weapon.Locations.items[1] = qint16(secondary);
    } else {
        weapon.SetSingleLocation(qint16(PrimaryLoc));
    }
    weapon.Allocated = true;
    weapon.Spread = true;
    // The first slot is the first one written in the first location.
    weapon.StartCrit = qint16(primaryStart_);
    mech.ReplaceWeapon(weapon);

    QString name = WeaponName;
    // The tech base comes from the design given to SetupSpread when there is one, and from the
    // current design otherwise.
    const qint16 techBase = spreadMech_ ? spreadMech_->TechBase() : mech.TechBase();
    if (gIsMixedTechBase(techBase)) {
        const WeaponRecord* rec = gFindWeaponRecord(weapon.WeaponDbIndex);
        name = (rec && rec->techbase == TechClan ? QStringLiteral("(C) ") : QStringLiteral("(IS) ")) + name;
    }
    const QString id = QString::number(WeaponID);
    // Whatever an occupied slot held goes back to its list before the weapon's text is written
    // over it. Every written slot is then marked as spread.
    const auto write = [&](int loc, int slot) {
        LocationSlots& grid = ws_.Slots(loc);
        if (grid.TSlotActive(slot)) book_.UnallocateSlot(loc, slot, true);
        grid.ChangeCrit(name, slot, true, SlotSpecial, SlotLocked, true, SlotArmored, id);
        grid.SlotSpread(slot, true);
    };
    LocationSlots& primary = ws_.Slots(PrimaryLoc);
    // The base part stops at the end of the grid even if the count runs past it.
    for (int s = primaryStart_; s < primaryStart_ + scrlCount.value && s < primary.SlotCount(); ++s)
        write(PrimaryLoc, s);

    if (n >= 1) {
        const LocationSlots& grid = ws_.Slots(secondary);
        // The stored start is searched again from its recorded position, because writing the base
        // part can have changed the grids. The first position with n slots that are not active
        // wins.
        int start = secStart_[size_t(secondary)];
        for (int k = std::max(start, 0); k < grid.SlotCount(); ++k) {
            bool empty = k + n <= grid.SlotCount();
            for (int j = k; empty && j < k + n; ++j) empty = !grid.TSlotActive(j);
            if (empty) {
                start = k;
                break;
            }
        }
        // If no such position exists, the stored start is kept. A start of -1 makes the loop below
        // write nothing.
        secStart_[size_t(secondary)] = start;
        for (int s = start; s >= 0 && s < start + n && s < grid.SlotCount(); ++s) {
            // Never over a locked slot: the count is held within the free run.
            if (grid.TSlotLocked(s)) continue;
            write(secondary, s);
        }
    }
    // The candidate marks are cleared so the next drop must mark its own locations.
    validLocs_.fill(false);
    notes_.SetSaved(false);
    notes_.WeaponsChanged();
    Cancel = false;
    Closed = true;
    return true;
}

void SpreadModel::PButCancel_Click() {
    validLocs_.fill(false);
    // Nothing was written, so the dropped-on grid is redrawn from its slots. The range test keeps
    // an unset PrimaryLoc of -1 away from the grid lookup.
    if (PrimaryLoc >= 0 && PrimaryLoc < kCritLocationCount) ws_.CritLocation(PrimaryLoc).RefreshCrits();
    Cancel = true;
    Closed = true;
}
