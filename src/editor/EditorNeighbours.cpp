// The operations of the neighbouring panes that opening and resetting a design call: the
// weapon lists, the slot limits, CASE and heat-sink checks, and the chart
// and history stand-ins.

#include <algorithm>
#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "editor/DesignEditor.h"

// ---- equipment lists -------------------------------------------------------------------------

void DesignEditor::RefreshSelectedWeapons() {
    DebugTrace(QStringLiteral("Processing: RefreshSelectedWeapons"));
    try {
        crits.lboxUnallocatedEQ.clear();
        QList<QPair<QString, int>> selected;
        Mech& mech = CurrentMech();
        const qint16 count = mech.WeaponCount();
        const bool marks = mech.TechBase() >= 2 && mech.TechBase() <= 4;
        for (qint16 n = 1; n <= count; ++n) {
            if (!mech.TSetWeaponGlobal(n)) continue;
            const MountedWeapon w = CurrentMountedWeapon;
            const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
            QString shots;
            if (mech.FractionalAccounting() && rec.type == 4 && w.AmmoShots != rec.shotsperton)
                shots = QStringLiteral(" (") + QString::number(w.AmmoShots) + QStringLiteral(" shots)");
            const QString mark = rec.techbase == 1 ? QStringLiteral("(C)") : QStringLiteral("(IS)");
            QString locations;
            if (!w.Allocated) {
                locations = QStringLiteral("U");
                crits.lboxUnallocatedEQ.append(
                    UnplacedWeapon{(marks ? mark + QStringLiteral(" ") : QString()) + rec.name + QStringLiteral(" [") +
                                       QString::number(rec.crits) + QStringLiteral(" crits]") + shots,
                                   w.InstanceID, rec.crits});
            } else {
                QStringList codes;
                for (qint16 loc : w.Locations.items) codes.append(gGetLocationCode(loc, mech.MechMoveType()));
                locations = codes.join(QLatin1Char('/'));
            }
            QString entry = QStringLiteral("(") + locations + QStringLiteral(")");
            if (marks) entry += QStringLiteral(" ") + mark;
            if (w.BaseOmni && mech.OmniBaseLocked()) entry += QStringLiteral(" [Base]");
            entry += QStringLiteral(" ") + rec.name + shots;
            selected.append({entry, w.InstanceID});
        }
        std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        equipment.selectedWeapons.clear();
        equipment.selectedIds.clear();
        for (const auto& [text, id] : selected) {
            equipment.selectedWeapons.append(text);
            equipment.selectedIds.append(id);
        }
        if (!isBusy_) {
            if (!isLoadingFile_) CountFreeSlots();
            if (mech.TechBase() == 1 || mech.TechBase() == 4) CheckCASE();
        }
        // The weapon-manufacturer rows follow every rebuild of the weapon lists.
        history.LoadHistoryWeapons();
        changed(EditorPane::All);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RefreshSelectedWeapons"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}

void DesignEditor::RefreshWeapons() {
    // The equipment the design's rules level offers: every named item of that level or below.
    const qint16 level = CurrentMech().TechLevel();
    equipment.availableWeapons.clear();
    for (int i = 0; i < gGetWeaponCount(); ++i) {
        const WeaponRecord* rec = gFindWeaponRecord(i);
        if (rec && !rec->name.isEmpty() && rec->techlevel <= level)
            equipment.availableWeapons.append(rec->name);
    }
}

void DesignEditor::ClearWeapons(bool refresh) {
    Mech& mech = CurrentMech();
    std::vector<qint16> ids;
    for (const MountedWeapon& w : mech.Weapons())
        if (!w.IsFree()) ids.push_back(w.InstanceID);
    for (qint16 id : ids) {
        for (int g = 0; g < kLocationCount; ++g) CritLocation(g).RemoveWeapon(QString::number(id));
        mech.RemoveWeapon(id);
    }
    if (!refresh) return;
    RefreshSelectedWeapons();
    CheckCASE();
    UpdateAllTonnages(true);
}

// ---- grids ----------------------------------------------------------------------------------

void DesignEditor::LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount) {
    const std::pair<int, int> work[] = {{0, armCount},       {5, armCount}, {1, sideTorsoCount},
                                        {4, sideTorsoCount}, {2, legCount}, {3, legCount}};
    Mech& mech = CurrentMech();
    for (const auto& [loc, count] : work) {
        MechCritLocation& grid = CritLocation(loc);
        for (int n = 0; n < count && grid.MaxSlots() > 1; ++n) {
            const int last = grid.MaxSlots() - 1;
            // An item in a slot that goes is taken off the grid first.
            if (grid.TSlotActive(last) && !grid.TSlotLocked(last)) {
                const QString id = grid.SlotItemID(last);
                if (grid.TSlotWeapon(last)) {
                    for (int g = 0; g < kLocationCount; ++g) CritLocation(g).RemoveWeapon(id);
                    mech.AlterWeapon(qint16(id.toInt()), -1, -1, false);
                } else {
                    const QString code = LocCriticalSlot::BaseItemIDOf(id);
                    grid.ChangeCrit(kRollAgain, last, false, false, false, false, false, kNoItemID);
                    if (auto row = UnallocatedItems().FindRowByCode(code))
                        UnallocatedItems().SetCount(*row, UnallocatedItems().Row(*row).count + 1);
                    else
                        UnallocatedItems().AddRow(UnallocatedItemRow{1, grid.SlotText(last), 1, code});
                }
            }
            grid.RemoveLastSlot();
        }
        for (int n = 0; n < -count; ++n)
            grid.AddCrit(kRollAgain, grid.MaxSlots(), false, false, false, false, false, kNoItemID);
    }
    RefreshSelectedWeapons();
}

QList<int> DesignEditor::GetSuperchargerLocations() const {
    // Engines whose slots reach into the side torsos (XL, XXL, light and their large and
    // Clan forms) may carry the supercharger there too.
    const qint16 engine = CurrentMech().EngineType();
    static const QList<qint16> wide = {1, 2, 4, 5, 7, 8, 9, 10, 13};
    if (wide.contains(engine)) return {6, 1, 4};
    return {6};
}

void DesignEditor::CheckCASE() {
    ScopedFlag<bool> busy(isBusy_, true);
    Mech& mech = CurrentMech();
    for (int loc = 0; loc < 7; ++loc) {
        ComboModel& combo = armor.cmboCASE[loc];
        combo.Clear();
        combo.items = {gGetCASEName(0, false), gGetCASEName(1, false)};
        if (mech.TechLevel() >= 3) combo.items.append(gGetCASEName(2, false));
        combo.index = ComboIndexOrFirst(gGetCASEName(mech.GetCASE(qint16(loc)), false), combo.items);
    }
}

void DesignEditor::CheckCorrectHSCount() {
    Mech& mech = CurrentMech();
    const int needed = std::max(0, mech.HSCount() - mech.HSInEngine());
    const int size = std::max<int>(1, gGetHeatSinkCrits(mech.HSType(), mech.TechBase()));
    int placed = 0;
    for (int g = 0; g < kLocationCount; ++g) placed += CritLocation(g).SearchInstances(QStringLiteral("cHS"), size);
    auto row = UnallocatedItems().FindRowByCode(QStringLiteral("cHS"));
    const int waiting = row ? UnallocatedItems().Row(*row).count : 0;
    int surplus = placed + waiting - needed;
    if (surplus < 0) {
        // A shortfall waits in the unallocated items.
        if (row)
            UnallocatedItems().SetCount(*row, waiting - surplus);
        else
            UnallocatedItems().AddRow(UnallocatedItemRow{-surplus, gGetHeatSinkItemName(mech.HSType()),
                                                               size, QStringLiteral("cHS")});
        return;
    }
    // Surplus: first what waits, then unlocked placed units from the last grid up.
    if (row && surplus > 0) {
        const int drop = std::min(surplus, waiting);
        surplus -= drop;
        if (waiting - drop > 0)
            UnallocatedItems().SetCount(*row, waiting - drop);
        else
            UnallocatedItems().RemoveRow(*row);
    }
    for (int loc = kLocationCount - 1; loc >= 0 && surplus > 0; --loc) {
        MechCritLocation& grid = CritLocation(loc);
        QString itemID;
        while (surplus > 0) {
            const std::optional<int> start = grid.FindLastUnlockedItem(QStringLiteral("cHS"), size, itemID);
            if (!start || *start < 0) break;
            for (int i = *start; i < *start + size && i < grid.MaxSlots(); ++i)
                grid.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
            --surplus;
        }
    }
}

// ---- chart pane ------------------------------------------------

void DesignEditor::SSTab1_Click(int tab) {
    MainTabChanged(tab, chart, [this] { armorPane.ResetArmorLocSelection(); },
                   [this] { armorPane.DropSelection(); });
}

