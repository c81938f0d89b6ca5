// "Normalize Center Torso": the fixed layout of the centre torso laid again. Unlocked items
// go back to their lists; engine, gyro, CASE, null signature system, supercharger and a
// torso-mounted cockpit are laid in their places; every other locked unit (patchwork or
// stealth armor slots, Artemis items, locked base-chassis equipment) is written back into
// the empty slots nearest the bottom. When one of those no longer fits, the command gives
// everything back as it was: grids, weapon list and unplaced rows.

#include <algorithm>
#include <array>
#include <vector>

#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/EditScope.h"
#include "editor/SlotBook.h"
#include "editor/SlotMenuCommands.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// Writes a whole slot record, the flags ChangeCrit does not take included.
void writeSlot(LocationSlots& grid, int index, const LocCriticalSlot& s) {
    grid.ChangeCrit(s.Text, index, s.IsWeapon, s.IsSpecial, s.IsLocked, s.IsActive, s.IsArmored, s.ItemID);
    grid.SlotRearMounted(index, s.IsRearMounted);
    grid.SlotSpread(index, s.IsSpread);
    grid.SlotTurretMounted(index, s.IsTurretMounted);
    grid.SlotBaseArmored(index, s.IsBaseArmored);
}

std::optional<int> emptyNearestBottom(const LocationSlots& grid, int from) {
    for (int i = from; i >= 0; --i)
        if (!grid.TSlotActive(i)) return i;
    return std::nullopt;
}

std::optional<int> emptyNearestTop(const LocationSlots& grid) {
    for (int i = 0; i < grid.SlotCount(); ++i)
        if (!grid.TSlotActive(i)) return i;
    return std::nullopt;
}

// The lowest run of `size` empty slots.
std::optional<int> emptyRunNearestBottom(const LocationSlots& grid, int size) {
    for (int s = grid.SlotCount() - size; s >= 0; --s) {
        bool free = true;
        for (int k = s; free && k < s + size; ++k) free = !grid.TSlotActive(k);
        if (free) return s;
    }
    return std::nullopt;
}

struct LaidGyro {
    const char* text;
    int count;
};
constexpr std::array<LaidGyro, 4> kGyros{
    {{"Gyro", 4}, {"Compact Gyro", 2}, {"Heavy-Duty Gyro", 4}, {"XL-Gyro", 6}}};

// A locked unit that the layout does not own: its id and its slots from the top.
struct KeptUnit {
    QString id;
    std::vector<LocCriticalSlot> parts;
};

// Which of the components the layout lays again were armored before the slots were emptied.
struct ArmoredCentreParts {
    bool engine = false, gyro = false, cockpit = false, nss = false, supercharger = false;
};

struct EmptiedCentreTorso {
    ArmoredCentreParts armored;
    std::vector<KeptUnit> kept;
};

// Unlocked items back to their lists; every other slot emptied, noting which laid
// components were armored and which locked units stay.
EmptiedCentreTorso emptyCentreTorso(SlotBook& book, LocationSlots& grid, bool clan) {
    QStringList laidCodes{kCodeEngine, kCodeGyro, kCodeNullSig, kCodeSupercharger, kCodeCommandConsole};
    if (!clan) laidCodes.append(kCodeCASE);
    EmptiedCentreTorso out;
    ArmoredCentreParts& armored = out.armored;
    std::vector<KeptUnit>& kept = out.kept;
    const int last = grid.SlotCount() - 1;
    for (int slot = 0; slot <= last; ++slot) {
        const LocCriticalSlot* found = grid.SlotAt(slot);
        if (!found) continue;
        const LocCriticalSlot s = *found;
        if (s.IsActive && !s.IsLocked) {
            book.UnallocateSlot(LocCenterTorso, slot, true);
            continue;
        }
        if (s.IsArmored) {
            if (s.ItemID == kCodeCommandConsole) armored.cockpit = true;
            if (s.ItemID == kCodeNullSig) armored.nss = true;
            if (s.ItemID == kCodeSupercharger) armored.supercharger = true;
            if (s.ItemID == kCodeEngine) armored.engine = true;
            if (s.ItemID == kCodeGyro) armored.gyro = true;
        }
        if (s.IsActive && s.IsLocked && !laidCodes.contains(s.ItemID)) {
            // A slot without an item is a unit of its own; an item's slots stay together.
            auto unit =
                std::find_if(kept.begin(), kept.end(), [&](const KeptUnit& u) { return u.id == s.ItemID; });
            if (s.ItemID == kNoItemID || unit == kept.end())
                kept.push_back(KeptUnit{s.ItemID, {s}});
            else
                unit->parts.push_back(s);
        }
        grid.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
    }
    return out;
}

// The engine in slots 0-2, then from slot 7 on; the gyro in slots 3-6, a fifth and sixth
// slot in the first empty slots from the top.
void layCentreEngineAndGyro(LocationSlots& grid, const Mech& mech, const ArmoredCentreParts& armored) {
    const int last = grid.SlotCount() - 1;
    qint16 lt = 0, ctCount = 0, rt = 0;
    gGetEngineCrits(lt, ctCount, rt, mech.EngineType(), mech.TechBase());
    const QString engine = gGetEngineItemName(mech.EngineType());
    for (int k = 0; k < ctCount; ++k) {
        const int slot = k < 3 ? k : k + 4;
        if (slot <= last)
            grid.ChangeCrit(engine, slot, false, false, true, true, armored.engine, kCodeEngine);
    }

    if (mech.GyroType() >= 0 && mech.GyroType() < static_cast<int>(kGyros.size())) {
        const LaidGyro& gyro = kGyros[static_cast<size_t>(mech.GyroType())];
        for (int k = 0; k < gyro.count; ++k) {
            const std::optional<int> slot = k < 4 ? std::optional<int>(k + 3) : emptyNearestTop(grid);
            if (slot && *slot <= last)
                grid.ChangeCrit(QString::fromLatin1(gyro.text), *slot, false, false, true, true, armored.gyro,
                                kCodeGyro);
        }
    }
}

// The components laid from the bottom, in this order: CASE (a Clan chassis's CASE follows
// its ammunition afterwards), the null signature system, the supercharger of the centre
// torso, and a torso-mounted cockpit (the sensors, the cockpit above them).
void layCentreBottomParts(LocationSlots& grid, const Mech& mech, const ArmoredCentreParts& armored,
                          bool clan) {
    const int last = grid.SlotCount() - 1;
    if (!clan && mech.GetCASE(LocCenterTorso) != CASENone) {
        if (const std::optional<int> slot = emptyNearestBottom(grid, last))
            grid.ChangeCrit(
                mech.GetCASE(LocCenterTorso) == CASEII ? QStringLiteral("CASE II") : QStringLiteral("CASE"),
                *slot, false, false, true, true, false, kCodeCASE);
    }
    if (mech.NullSigSys()) {
        if (const std::optional<int> slot = emptyNearestBottom(grid, last))
            grid.ChangeCrit(QStringLiteral("Null Signature System"), *slot, false, false, true, true,
                            armored.nss, kCodeNullSig);
    }
    if (mech.Supercharger() && mech.SuperchargerLoc() == LocCenterTorso) {
        if (const std::optional<int> slot = emptyNearestBottom(grid, last))
            grid.ChangeCrit(QStringLiteral("Supercharger"), *slot, false, false, true, true,
                            armored.supercharger, kCodeSupercharger);
    }
    if (mech.CockpitType() == CockpitTorsoMounted) {
        if (const std::optional<int> sensors = emptyNearestBottom(grid, last)) {
            grid.ChangeCrit(QStringLiteral("Sensors"), *sensors, false, false, true, true, armored.cockpit,
                            kCodeCommandConsole);
            if (const std::optional<int> cockpit = emptyNearestBottom(grid, *sensors - 1))
                grid.ChangeCrit(QStringLiteral("Torso-Mounted Cockpit"), *cockpit, false, false, true, true,
                                armored.cockpit, kCodeCommandConsole);
        }
    }
}

// The locked units that stay, the lowest first, each into the lowest free run; false when
// one finds no run.
bool writeBackKeptUnits(LocationSlots& grid, Mech& mech, const std::vector<KeptUnit>& kept) {
    for (auto unit = kept.rbegin(); unit != kept.rend(); ++unit) {
        const int size = static_cast<int>(unit->parts.size());
        const std::optional<int> start = emptyRunNearestBottom(grid, size);
        if (!start) return false;
        for (int k = 0; k < size; ++k) writeSlot(grid, *start + k, unit->parts[static_cast<size_t>(k)]);
        // A locked weapon keeps its first slot in the design.
        bool isNumber = false;
        const int id = unit->id.toInt(&isNumber);
        std::optional<MountedWeapon> w;
        if (unit->parts.front().IsWeapon && isNumber) w = mech.WeaponByInstance(qint16(id));
        if (w && w->FirstLocation() == LocCenterTorso) {
            w->StartCrit = qint16(*start);
            mech.ReplaceWeapon(*w);
        }
    }
    return true;
}

}  // namespace

void SlotMenuCommands::mnuCritPopNormalizeCT_Click() {
    EditScope scope(notes_);
    Mech& mech = ws_.CurrentMech();
    // What the command may have to give back.
    std::array<std::vector<LocCriticalSlot>, kCritLocationCount> grids;
    for (int g = 0; g < kCritLocationCount; ++g) {
        const LocationSlots& grid = ws_.Slots(g);
        for (int i = 0; i < grid.SlotCount(); ++i)
            grids[g].push_back(grid.SlotAt(i) ? *grid.SlotAt(i) : LocCriticalSlot{});
    }
    const std::vector<MountedWeapon> weapons = mech.Weapons();
    std::vector<UnallocatedItemRow> rows;
    for (int r = 1; r <= ws_.UnallocatedItems().RowCount(); ++r)
        rows.push_back(ws_.UnallocatedItems().Row(r));

    MechCritLocation& ct = ws_.CritLocation(LocCenterTorso);
    ct.RefreshStatus(false);
    const bool laid = layCenterTorso();
    ct.RefreshStatus(true);

    if (!laid) {
        for (int g = 0; g < kCritLocationCount; ++g) {
            LocationSlots& target = ws_.Slots(g);
            for (int i = 0; i < target.SlotCount() && i < static_cast<int>(grids[g].size()); ++i)
                writeSlot(target, i, grids[g][static_cast<size_t>(i)]);
            ws_.CritLocation(g).RefreshCrits(true);
        }
        for (const MountedWeapon& w : weapons) {
            if (w.IsFree()) continue;
            mech.ReplaceWeapon(w);
        }
        UnallocatedItemsList& list = ws_.UnallocatedItems();
        list.Clear();
        for (const UnallocatedItemRow& r : rows) list.AddRow(r);
        notes_.CritsChanged();
        return;
    }
    if (gIsClanChassis(mech.TechBase())) links_.checkCASELoc(LocCenterTorso);
    ct.RefreshCrits(true);
    notes_.CritsChanged();
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

bool SlotMenuCommands::layCenterTorso() {
    DebugTrace(QStringLiteral("Processing: NormalizeCenterTorso"));
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(LocCenterTorso);
    const bool clan = gIsClanChassis(mech.TechBase());

    // 1. Unlocked items back to their lists; every other slot emptied.
    const EmptiedCentreTorso emptied = emptyCentreTorso(book_, grid, clan);
    // 2. and 3. Engine and gyro at their fixed places.
    layCentreEngineAndGyro(grid, mech, emptied.armored);
    // 4. to 7. The components laid from the bottom.
    layCentreBottomParts(grid, mech, emptied.armored, clan);
    // The locked units that stay.
    if (!writeBackKeptUnits(grid, mech, emptied.kept)) return false;
    // Launchers that left the location leave no Artemis items behind.
    links_.removeSurplusArtemis(LocCenterTorso);
    return true;
}
