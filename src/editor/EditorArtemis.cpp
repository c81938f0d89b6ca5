// Artemis fire control: every Artemis-capable launcher of a kind whose Artemis type is
// chosen needs one Artemis item in its own location; the editor places and removes the
// items itself. A centre torso without room puts its items into the head, and the two
// locations are counted together so that they never hold more items than the centre
// torso's and the head's launchers need.

#include <algorithm>
#include <array>
#include <vector>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// The four item kinds, in the order the check handles them.
struct ArtemisKind {
    const char* code;
    const char* text;
    bool isV;
    bool isSRM;
};
constexpr std::array<ArtemisKind, 4> kKinds = {{
    {"cA-IVL", "Artemis IV FCS [LRM]", false, false},
    {"cA-IVS", "Artemis IV FCS [SRM]", false, true},
    {"cA-VL", "Artemis V FCS [LRM]", true, false},
    {"cA-VS", "Artemis V FCS [SRM]", true, true},
}};

int kindIndex(bool isV, bool isSRM) { return (isV ? 2 : 0) + (isSRM ? 1 : 0); }

using KindCounts = std::array<int, 4>;

}  // namespace

void DesignEditor::cmboArtemisLRM_Click() { artemisComboClick(false); }
void DesignEditor::cmboArtemisSRM_Click() { artemisComboClick(true); }

void DesignEditor::artemisComboClick(bool srm) {
    if (isBusy_) return;
    Mech& mech = CurrentMech();
    const qint16 type = gGetArtemisIdx((srm ? setup.cmboArtemisSRM : setup.cmboArtemisLRM).Text());
    if (type == (srm ? mech.ArtemisSRM() : mech.ArtemisLRM())) return;
    if (srm)
        mech.SetArtemisSRM(type);
    else
        mech.SetArtemisLRM(type);
    CheckArtemis(true);
    UpdateAllTonnages(false);
}

void DesignEditor::CheckArtemis(bool countSlots) {
    DebugTrace(QStringLiteral("Processing: Check Artemis"));
    for (int loc = 0; loc < kLocationCount; ++loc) CheckArtemisLoc(loc, false, true);
    if (countSlots) CountFreeSlots();
}

namespace {

// The Artemis items each kind needs for the launchers placed in one grid.
KindCounts launcherNeeds(const Mech& mech, const MechCritLocation& grid) {
    KindCounts needs{};
    const qint16 lrm = mech.ArtemisLRM();
    const qint16 srm = mech.ArtemisSRM();
    if (lrm == 0 && srm == 0) return needs;
    std::vector<qint16> counted;
    for (int i = 0; i < grid.MaxSlots(); ++i) {
        if (!grid.TSlotWeapon(i)) continue;
        bool ok = false;
        const qint16 id = qint16(grid.SlotItemID(i).toInt(&ok));
        if (!ok) continue;
        const MountedWeapon* weapon = nullptr;
        for (const MountedWeapon& w : mech.Weapons())
            if (!w.IsFree() && w.InstanceID == id) {
                weapon = &w;
                break;
            }
        if (!weapon) continue;
        const WeaponRecord* rec = gFindWeaponRecord(weapon->WeaponDbIndex);
        if (!rec || !rec->artemiscapable) continue;
        const bool isSRM = rec->artemislaunchertype == 0;
        if (rec->artemislaunchertype != 0 && rec->artemislaunchertype != 1) continue;
        const qint16 artemis = isSRM ? srm : lrm;
        if (artemis == 0) continue;
        if (std::find(counted.begin(), counted.end(), id) != counted.end()) continue;
        counted.push_back(id);
        ++needs[kindIndex(artemis == 2, isSRM)];
    }
    return needs;
}

KindCounts itemsPresent(const MechCritLocation& grid) {
    KindCounts present{};
    for (int k = 0; k < 4; ++k)
        present[k] = grid.SearchInstances(QLatin1String(kKinds[k].code), kKinds[k].isV ? 2 : 1);
    return present;
}

}  // namespace

namespace {

// Per kind, the items a location lacks (above 0) or holds beyond need (below 0). The
// centre torso counts the head's items beyond the head's own launchers as its own; the
// head holds, besides its own, what the centre torso lacks.
struct ArtemisBalance {
    KindCounts count{};
    KindCounts headSurplus{};
};

ArtemisBalance artemisBalance(DesignEditor& ed, int location) {
    const Mech& mech = ed.CurrentMech();
    const KindCounts needed = launcherNeeds(mech, ed.CritLocation(location));
    const KindCounts present = itemsPresent(ed.CritLocation(location));
    ArtemisBalance b;
    for (int k = 0; k < 4; ++k) b.count[k] = needed[k] - present[k];
    if (location != LocCenterTorso && location != LocHead) return b;
    const KindCounts ctNeeds =
        location == LocCenterTorso ? needed : launcherNeeds(mech, ed.CritLocation(LocCenterTorso));
    const KindCounts ctHave =
        location == LocCenterTorso ? present : itemsPresent(ed.CritLocation(LocCenterTorso));
    const KindCounts headNeeds = location == LocHead ? needed : launcherNeeds(mech, ed.CritLocation(LocHead));
    const KindCounts headHave = location == LocHead ? present : itemsPresent(ed.CritLocation(LocHead));
    for (int k = 0; k < 4; ++k) {
        b.headSurplus[k] = std::max(0, headHave[k] - headNeeds[k]);
        if (location == LocCenterTorso)
            b.count[k] -= b.headSurplus[k];
        else
            b.count[k] += std::max(0, ctNeeds[k] - ctHave[k]);
    }
    return b;
}

// Removes surplus items of one kind: for the centre torso those it put into the head
// first, then its own.
void removeArtemisSurplus(DesignEditor& ed, int location, int kind, int surplus, int headSurplus) {
    const ArtemisKind& k = kKinds[kind];
    if (location == LocCenterTorso && headSurplus > 0) {
        const int fromHead = std::min(surplus, headSurplus);
        ed.AllocateArtemis(LocHead, -fromHead, k.isV, k.isSRM, true);
        surplus -= fromHead;
    }
    if (surplus > 0) ed.AllocateArtemis(location, -surplus, k.isV, k.isSRM, true);
}

}  // namespace

void DesignEditor::CheckArtemisLoc(int location, bool countSlots, bool firstPass) {
    DebugTrace(QStringLiteral("Processing: CheckArtemisLoc"));
    if (location < 0 || location >= kLocationCount) return;
    const bool headPass = location == LocCenterTorso && !firstPass;
    const int target = headPass ? LocHead : location;
    const ArtemisBalance balance = artemisBalance(*this, location);
    const bool quiet = location == LocCenterTorso && firstPass;
    for (int k = 0; k < 4; ++k) {
        const int count = balance.count[k];
        if (count < 0) {
            removeArtemisSurplus(*this, location, k, -count, balance.headSurplus[k]);
            continue;
        }
        if (AllocateArtemis(target, count, kKinds[k].isV, kKinds[k].isSRM, quiet)) continue;
        if (quiet) {
            CheckArtemisLoc(location, countSlots, false);
            return;
        }
        break;
    }
    if (countSlots) CountFreeSlots();
}

bool DesignEditor::AllocateArtemis(int location, int count, bool isV, bool isSRM, bool quiet) {
    if (location < 0 || location >= kLocationCount) return false;
    const ArtemisKind& kind = kKinds[kindIndex(isV, isSRM)];
    const QString code = QLatin1String(kind.code);
    const QString text = QLatin1String(kind.text);
    const int size = isV ? 2 : 1;
    MechCritLocation& grid = CritLocation(location);
    if (count == 0) return true;
    if (count < 0) {
        for (int n = 0; n < -count; ++n) {
            QString itemID;
            if (!grid.ItemExists(code) || !grid.FindLastItem(code, size, itemID)) break;
            grid.RemoveWeapon(itemID);
        }
        grid.RefreshCrits();
        return true;
    }
    for (int n = 0; n < count; ++n) {
        int slot = -1;
        for (int s = grid.MaxSlots() - 1; s >= (isV ? 1 : 0); --s) {
            if (!grid.TSlotActive(s) && (!isV || !grid.TSlotActive(s - 1))) {
                slot = s;
                break;
            }
        }
        if (slot < 0) {
            if (quiet) return false;
            Services().message(QStringLiteral("Unable to place all of the ") + text +
                                   QStringLiteral(" slots in the ") +
                                   gGetLocationName(qint16(location), CurrentMech().MechMoveType()) +
                                   QStringLiteral(". All Artemis crits on the mech have been removed."),
                               QStringLiteral("Not enough free space"), MsgButtons::Ok, MsgIcon::Critical);
            // "No Artemis" in both combos: their handlers clear the design values and the
            // items. While the editor is busy the handlers do not run, so the same is done
            // here directly.
            for (ComboModel* combo : {&setup.cmboArtemisLRM, &setup.cmboArtemisSRM}) {
                int index = -1;
                if (TSearchCombo(gGetArtemisName(0), *combo, index)) combo->Choose(index);
            }
            Mech& mech = CurrentMech();
            if (mech.ArtemisLRM() != 0) mech.SetArtemisLRM(0);
            if (mech.ArtemisSRM() != 0) mech.SetArtemisSRM(0);
            ClearArtemisCrits();
            RefreshAllCrits();
            changed(EditorPane::Setup);
            return false;
        }
        const QString id = code + QString::number(grid.GetLowestPossibleIndex(code));
        grid.ChangeCrit(text, slot, false, false, true, true, false, id);
        if (isV) grid.ChangeCrit(text, slot - 1, false, false, true, true, false, id);
    }
    grid.RefreshCrits();
    return true;
}

void DesignEditor::RemoveSurplusArtemis(int location) {
    if (location < 0 || location >= kLocationCount) return;
    // The centre torso and the head share their items: both are looked at.
    const std::vector<int> locations = (location == LocCenterTorso || location == LocHead)
                                           ? std::vector<int>{LocCenterTorso, LocHead}
                                           : std::vector<int>{location};
    for (int loc : locations) {
        const ArtemisBalance balance = artemisBalance(*this, loc);
        for (int k = 0; k < 4; ++k)
            if (balance.count[k] < 0)
                removeArtemisSurplus(*this, loc, k, -balance.count[k], balance.headSurplus[k]);
    }
}

void DesignEditor::ResetArtemisSRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisSRM"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        CritLocation(loc).RemoveSpecial(QStringLiteral("cA-IVS"));
        CritLocation(loc).RemoveSpecial(QStringLiteral("cA-VS"));
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
}

void DesignEditor::ResetArtemisLRM() {
    DebugTrace(QStringLiteral("Processing: ResetArtemisLRM"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        CritLocation(loc).RemoveSpecial(QStringLiteral("cA-IVL"));
        CritLocation(loc).RemoveSpecial(QStringLiteral("cA-VL"));
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
}

void DesignEditor::ClearArtemisCrits() {
    for (int loc = 0; loc < kLocationCount; ++loc)
        for (const ArtemisKind& kind : kKinds) CritLocation(loc).RemoveSpecial(QLatin1String(kind.code));
}
