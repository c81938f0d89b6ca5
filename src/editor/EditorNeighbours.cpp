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

// ---- chart and history panes ------------------------------------------------

void DesignEditor::SSTab1_Click(int tab) {
    MainTabChanged(tab, chart, [this] { armorPane.ResetArmorLocSelection(); },
                   [this] { armorPane.DropSelection(); });
}

