#include "design/SlotRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/UiServices.h"
#include "design/ConfigStorage.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// ---- Artemis ----------------------------------------------------------------------------

using KindCounts = std::array<int, 4>;

// The Artemis items each kind needs for the launchers placed in one location.
KindCounts LauncherNeeds(const Mech& mech, const LocationSlots& grid) {
    KindCounts needs{};
    const qint16 lrm = mech.ArtemisLRM();
    const qint16 srm = mech.ArtemisSRM();
    if (lrm == 0 && srm == 0) return needs;
    std::vector<qint16> counted;
    for (int i = 0; i < grid.SlotCount(); ++i) {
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
        const bool isSRM = rec->artemislaunchertype == ArtemisLauncherSRM;
        if (!isSRM && rec->artemislaunchertype != ArtemisLauncherLRM) continue;
        const qint16 artemis = isSRM ? srm : lrm;
        if (artemis == ArtemisNone) continue;
        if (std::find(counted.begin(), counted.end(), id) != counted.end()) continue;
        counted.push_back(id);
        ++needs[ArtemisKindIndex(artemis == ArtemisV, isSRM)];
    }
    return needs;
}

KindCounts ItemsPresent(const LocationSlots& grid) {
    KindCounts present{};
    for (int k = 0; k < 4; ++k)
        present[k] = grid.SearchInstances(kArtemisKinds[k].code, kArtemisKinds[k].isV ? 2 : 1);
    return present;
}

}  // namespace

const std::array<ArtemisKind, 4> kArtemisKinds = {{
    {kCodeArtemisIVLRM, "Artemis IV FCS [LRM]", false, false},
    {kCodeArtemisIVSRM, "Artemis IV FCS [SRM]", false, true},
    {kCodeArtemisVLRM, "Artemis V FCS [LRM]", true, false},
    {kCodeArtemisVSRM, "Artemis V FCS [SRM]", true, true},
}};

int ArtemisKindIndex(bool isV, bool isSRM) { return (isV ? 2 : 0) + (isSRM ? 1 : 0); }

ArtemisBalance ArtemisBalanceOf(const Mech& mech, int location) {
    const KindCounts needed = LauncherNeeds(mech, mech.Slots(location));
    const KindCounts present = ItemsPresent(mech.Slots(location));
    ArtemisBalance b;
    for (int k = 0; k < 4; ++k) b.count[k] = needed[k] - present[k];
    if (location != LocCenterTorso && location != LocHead) return b;
    const KindCounts ctNeeds =
        location == LocCenterTorso ? needed : LauncherNeeds(mech, mech.Slots(LocCenterTorso));
    const KindCounts ctHave = location == LocCenterTorso ? present : ItemsPresent(mech.Slots(LocCenterTorso));
    const KindCounts headNeeds = location == LocHead ? needed : LauncherNeeds(mech, mech.Slots(LocHead));
    const KindCounts headHave = location == LocHead ? present : ItemsPresent(mech.Slots(LocHead));
    for (int k = 0; k < 4; ++k) {
        b.headSurplus[k] = std::max(0, headHave[k] - headNeeds[k]);
        if (location == LocCenterTorso)
            b.count[k] -= b.headSurplus[k];
        else
            b.count[k] += std::max(0, ctNeeds[k] - ctHave[k]);
    }
    return b;
}

void RemoveArtemisItems(Mech& mech, int location, bool isV, bool isSRM, int count) {
    const QString& code = kArtemisKinds[size_t(ArtemisKindIndex(isV, isSRM))].code;
    const int size = isV ? 2 : 1;
    LocationSlots& grid = mech.Slots(location);
    for (int n = 0; n < count; ++n) {
        QString itemID;
        if (!grid.ItemExists(code) || !grid.FindLastItem(code, size, itemID)) break;
        grid.RemoveWeapon(itemID);
    }
}

void RemoveArtemisSurplus(Mech& mech, int location, int kind, int surplus, int headSurplus,
                          const SlotsChanged& removedFrom) {
    const ArtemisKind& k = kArtemisKinds[size_t(kind)];
    if (location == LocCenterTorso && headSurplus > 0) {
        const int fromHead = std::min(surplus, headSurplus);
        RemoveArtemisItems(mech, LocHead, k.isV, k.isSRM, fromHead);
        if (removedFrom) removedFrom(LocHead);
        surplus -= fromHead;
    }
    if (surplus > 0) {
        RemoveArtemisItems(mech, location, k.isV, k.isSRM, surplus);
        if (removedFrom) removedFrom(location);
    }
}

void RemoveSurplusArtemis(Mech& mech, int location, const SlotsChanged& removedFrom) {
    if (location < 0 || location >= kCritLocationCount) return;
    const std::vector<int> locations = (location == LocCenterTorso || location == LocHead)
                                           ? std::vector<int>{LocCenterTorso, LocHead}
                                           : std::vector<int>{location};
    for (int loc : locations) {
        const ArtemisBalance balance = ArtemisBalanceOf(mech, loc);
        for (int k = 0; k < 4; ++k)
            if (balance.count[k] < 0)
                RemoveArtemisSurplus(mech, loc, k, -balance.count[k], balance.headSurplus[k], removedFrom);
    }
}

// ---- taking an occupant off ------------------------------------------------------------

QList<qint16> TakeOffWeapon(Mech& mech, int location, int slot) {
    LocationSlots& grid = mech.Slots(location);
    const QString itemID = grid.SlotItemID(slot);
    // A weapon spread over two locations leaves both.
    if (grid.TSlotSpread(slot))
        for (int loc = 0; loc < kCritLocationCount; ++loc) mech.Slots(loc).RemoveWeapon(itemID);
    bool ok = false;
    const int instance = itemID.toInt(&ok);
    // The locations the weapon leaves (before it becomes unplaced).
    QList<qint16> left;
    if (ok)
        if (const std::optional<MountedWeapon> w = mech.WeaponByInstance(qint16(instance)))
            left = w->Locations.items;
    if (ok) mech.AlterWeapon(qint16(instance), -1, -1, false);
    grid.RemoveWeapon(itemID);
    return left;
}

QString TakeOffSlotItem(Mech& mech, int location, int slot) {
    LocationSlots& grid = mech.Slots(location);
    const QString itemID = grid.SlotItemID(slot);
    // An empty slot or a fixed component has no occupant to take off: emptying every slot
    // with its id would wipe the location's fixed components.
    if (itemID.isEmpty() || itemID == kNoItemID) return QString();
    if (!grid.TSlotWeapon(slot)) {
        // Exactly this unit's slots; other units of the same kind stay.
        grid.RemoveWeapon(itemID);
        return LocCriticalSlot::StripTrailingDigits(itemID);
    }
    // A launcher that leaves a location does not leave its Artemis items behind.
    for (qint16 left : TakeOffWeapon(mech, location, slot))
        if (left >= 0 && left < kCritLocationCount) RemoveSurplusArtemis(mech, left);
    return QString();
}

// ---- armless designs --------------------------------------------------------------------

SlotTakeOff TakeOffOrAlone(Mech& mech, const SlotTakeOff& takeOff) {
    if (takeOff) return takeOff;
    return [&mech](int location, int slot) { TakeOffSlotItem(mech, location, slot); };
}

namespace {

// A slot that holds an item of the arms that an armless design takes off: anything but a
// fixed part, the arm's CASE and physical weapon (which the rule removes as such) and the
// Artemis items (which go with their launchers).
bool HoldsArmItem(const LocationSlots& grid, int slot) {
    const QString id = grid.SlotItemID(slot);
    if (!grid.TSlotActive(slot) || id.isEmpty() || id == kNoItemID) return false;
    const QString code = LocCriticalSlot::StripTrailingDigits(id);
    if (code == kCodeCASE || code == kCodePhysical) return false;
    for (const ArtemisKind& kind : kArtemisKinds)
        if (code == kind.code) return false;
    return true;
}

}  // namespace

bool HoldsActuatorPart(const QString& text, const QString& itemID, bool active, int actuator) {
    return active && itemID == kNoItemID && text == gGetActuatorItemName(qint16(actuator), false);
}

bool HoldsActuatorPart(const LocationSlots& grid, int actuator) {
    const LocCriticalSlot* slot = actuator < grid.SlotCount() ? grid.SlotAt(actuator) : nullptr;
    return slot &&
           HoldsActuatorPart(slot->Text, grid.SlotItemID(actuator), grid.TSlotActive(actuator), actuator);
}

bool HoldsActuatorPart(const OmniCritLocationStorage& layout, int arm, int actuator) {
    if (!layout.IsSized(arm) || actuator > layout.Slots(arm)) return false;
    const CriticalSlot* slot = layout.GetSlot(arm, actuator);
    return slot && HoldsActuatorPart(slot->Text, slot->ItemID, slot->IsActive, actuator);
}

void EmptyActuatorSlot(LocationSlots& grid, int actuator) {
    grid.ChangeCrit(kRollAgain, actuator, false, false, false, false, false, kNoItemID);
}

QStringList ItemsInArms(const Mech& mech) {
    QStringList texts;
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        const LocationSlots& grid = mech.Slots(arm);
        // One text per item: the first slot of each run of one id.
        QString last;
        for (int i = 0; i < grid.SlotCount(); ++i) {
            const bool item = HoldsArmItem(grid, i);
            if (item && grid.SlotItemID(i) != last) texts.append(grid.SlotAt(i)->Text);
            last = item ? grid.SlotItemID(i) : QString();
        }
    }
    return texts;
}

void TakeItemsOffArms(Mech& mech, const SlotTakeOff& takeOff) {
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = mech.Slots(arm);
        // A slot emptied with an earlier slot of its item is inactive by then.
        for (int i = 0; i < grid.SlotCount(); ++i)
            if (HoldsArmItem(grid, i)) takeOff(arm, i);
        // The Artemis items of the launchers that left, and any without a launcher there.
        RemoveSurplusArtemis(mech, arm);
    }
}

void ClearArmlessArms(Mech& mech, const SlotTakeOff& takeOff) {
    TakeItemsOffArms(mech, TakeOffOrAlone(mech, takeOff));
    for (int arm : {int(LocLeftArm), int(LocRightArm)}) {
        LocationSlots& grid = mech.Slots(arm);
        // The slots of a lower arm and hand are left empty, as unticking a shoulder leaves
        // them, whatever the actuator flags of a damaged file say.
        for (int actuator : {int(ActuatorLower), int(ActuatorHand)})
            if (HoldsActuatorPart(grid, actuator)) EmptyActuatorSlot(grid, actuator);
        grid.RemoveSpecial(kCodeCASE);
        grid.RemoveSpecial(kCodePhysical);
        // Only what the arm holds changes: a stored tonnage that needs no change stays as
        // the file has it.
        if (mech.GetArmor(qint16(arm)) != 0) mech.SetArmor(qint16(arm), 0);
        if (mech.GetCASE(qint16(arm)) != CASENone) mech.SetCase(qint16(arm), CASENone);
    }
    for (qint16 i = 0; i < kActuatorCount; ++i) {
        mech.SetLAActuator(i, false);
        mech.SetRAActuator(i, false);
    }
    if (mech.LAPhysical()) mech.SetLAPhysical(false);
    if (mech.RAPhysical()) mech.SetRAPhysical(false);
}

// ---- the slot rule ---------------------------------------------------------------------

namespace {

// The groups of the slot rule in the order it works on them: the location whose table
// value counts for the group (the right-hand one) first, then its partner.
struct LimitGroup {
    int count;
    int right;
    int left;
};

std::array<LimitGroup, 3> LimitGroups(int arms, int sideTorsos, int legs) {
    return {{{arms, 5, 0}, {sideTorsos, 4, 1}, {legs, 3, 2}}};
}

}  // namespace

bool CanLimitSlots(const Mech& mech, int arms, int sideTorsos, int legs) {
    for (const LimitGroup& g : LimitGroups(arms, sideTorsos, legs)) {
        if (g.count <= 0) continue;
        for (int loc : {g.right, g.left}) {
            const LocationSlots& grid = mech.Slots(loc);
            for (int i = grid.SlotCount() - 1; i >= grid.SlotCount() - g.count && i >= 0; --i)
                if (grid.TSlotLocked(i)) return false;
        }
    }
    return true;
}

void LimitSlots(Mech& mech, int arms, int sideTorsos, int legs, const SlotTakeOff& takeOff,
                const SlotsChanged& stepDone) {
    for (const LimitGroup& g : LimitGroups(arms, sideTorsos, legs)) {
        for (int step = 0; step < std::abs(g.count); ++step) {
            for (int loc : {g.right, g.left}) {
                LocationSlots& grid = mech.Slots(loc);
                if (g.count > 0) {
                    if (grid.SlotCount() <= 1) continue;
                    const int last = grid.SlotCount() - 1;
                    // What the slot holds goes first; a fixed part (no item) simply goes
                    // with the slot.
                    if (grid.TSlotActive(last) && grid.SlotItemID(last) != kNoItemID) takeOff(loc, last);
                    grid.RemoveLastSlot();
                } else {
                    grid.AddCrit(kRollAgain, grid.SlotCount(), false, false, false, false, false, kNoItemID);
                }
                if (stepDone) stepDone(loc);
            }
        }
    }
}

void NameFrontLegActuators(Mech& mech) {
    for (qint16 i = 0; i < kActuatorCount; ++i) {
        mech.Slots(LocLeftArm)
            .ChangeCrit(gGetActuatorItemName(i, true), i, false, false, true, true, false, kNoItemID);
        mech.Slots(LocRightArm)
            .ChangeCrit(gGetActuatorItemName(i, true), i, false, false, true, true, false, kNoItemID);
    }
}

// ---- CASE --------------------------------------------------------------------------------

qint16 ApplyClanAmmoRule(Mech& mech, int location) {
    if (mech.GetCASE(qint16(location)) == CASEII) return CASEII;
    qint16 value = 0;
    for (const MountedWeapon& w : mech.Weapons()) {
        if (w.IsFree() || !w.Allocated || w.Locations.items.isEmpty()) continue;
        if (w.Locations.items.first() == location && gIsExplosiveAmmo(w.WeaponDbIndex)) {
            value = 1;
            break;
        }
    }
    mech.SetCase(qint16(location), value);
    return value;
}

void ClearCaseItems(Mech& mech, bool all, bool caseII) {
    for (int loc = 0; loc < kCaseLocationCount; ++loc) {
        if (all || (caseII && mech.GetCASE(qint16(loc)) == CASEII)) {
            mech.Slots(loc).RemoveSpecial(kCodeCASE);
            mech.SetCase(qint16(loc), CASENone);
        }
    }
}

void ApplyClanCaseRules(Mech& mech, int location) {
    if (mech.TechLevel() < RulesLevel3) {
        mech.Slots(location).RemoveSpecial(kCodeCASE);
        mech.SetCase(qint16(location), CASENone);
    } else {
        // The choices of a Clan chassis at level 3 are no CASE, CASE and CASE II.
        const qint16 chosen = mech.GetCASE(qint16(location));
        mech.SetCase(qint16(location),
                     chosen == CASEStandard || chosen == CASEII ? chosen : qint16(CASENone));
    }
    ApplyClanAmmoRule(mech, location);
}

void ApplyCaseRules(Mech& mech) {
    const qint16 level = mech.TechLevel();
    if (gIsClanChassis(mech.TechBase())) {
        for (int loc = 0; loc < kCaseLocationCount; ++loc) ApplyClanCaseRules(mech, loc);
    } else if (level <= RulesLevel1) {
        ClearCaseItems(mech, true, true);
    } else if (level == RulesLevel2) {
        ClearCaseItems(mech, false, true);
    }
}

// ---- heat sinks --------------------------------------------------------------------------

int HeatSinksToPlace(const Mech& mech) {
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    int placed = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        placed += mech.Slots(loc).SearchInstances(kCodeHeatSink, size);
    // A locked OmniMech base keeps only its own heat sinks inside the engine.
    int inEngine = mech.HSInEngine();
    if (mech.IsOmniMech() && mech.OmniBaseLocked())
        inEngine = std::min<int>(inEngine, mech.BaseOmniHeatSinks());
    return mech.HSCount() - placed - inEngine;
}

void RemoveSurplusHeatSinks(Mech& mech, int count) {
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    for (int loc = 0; loc < kCritLocationCount && count > 0; ++loc) {
        LocationSlots& grid = mech.Slots(loc);
        while (count > 0 && grid.UnlockedItemExists(kCodeHeatSink)) {
            QString id;
            if (!grid.FindLastUnlockedItem(kCodeHeatSink, size, id)) break;
            grid.RemoveWeapon(id);
            --count;
        }
    }
}

// ---- generic items -----------------------------------------------------------------------

QString GenericItemText(const Mech& mech, const QString& id) {
    if (id == kCodeArmor) return gGetArmorItemName(mech.ArmorType());
    if (id == kCodeStructure) return gGetStructureItemName(mech.ISType());
    if (id == kCodeMASC) return QStringLiteral("MASC");
    if (id == kCodeTSM) return QStringLiteral("Triple Strength Myomer");
    if (id == kCodeHeatSink) return gGetHeatSinkItemName(mech.HSType());
    // Both targeting computers show the same name.
    if (id == kCodeTargetingComputer) return gGetTargSysName(TargSysTargetingComputer);
    if (id == kCodeJumpJet) return gGetJumpJetItemName(mech.JumpJetType());
    Services().message(QStringLiteral("Invalid index passed to gGetGenItemText (") + id + QStringLiteral(")"),
                       AppTitle(), MsgButtons::Ok, MsgIcon::None);
    return QString();
}

int GenericItemSlots(const Mech& mech, const QString& id) {
    if (id == kCodeArmor || id == kCodeStructure || id == kCodeTSM) return 1;
    if (id == kCodeMASC) return mech.MASCSize();
    if (id == kCodeHeatSink) return gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    if (id == kCodeTargetingComputer) return mech.TCSize();
    if (id == kCodeJumpJet) return mech.JumpJetType() == JumpJetStandard ? 1 : 2;
    Services().message(
        QStringLiteral("Invalid index passed to gGetGenItemSlots (") + id + QStringLiteral(")"), AppTitle(),
        MsgButtons::Ok, MsgIcon::None);
    return 0;
}

ItemResizeResult ResizePlacedItem(Mech& mech, const QString& id, int size, bool locked,
                                  const SlotTakeOff& takeOff) {
    // The first location, in body-location order, that holds the item.
    int g = -1;
    for (int loc = 0; loc < kCritLocationCount && g < 0; ++loc)
        if (mech.Slots(loc).ItemExists(id)) g = loc;
    if (g < 0) return {ItemResize::NotPlaced, -1};

    LocationSlots& grid = mech.Slots(g);
    const int n = grid.SearchInstances(id, 1);
    QString fullID;
    const std::optional<int> first = grid.FindFirstItem(id, fullID);
    // ItemExists found it; a failed search leaves everything as it was.
    if (!first) return {ItemResize::Unchanged, g};
    const int start = *first;
    const int diff = size - n;
    if (diff == 0) return {ItemResize::Unchanged, g};
    if (diff < 0) {
        // Shrink: the run keeps its first slots and gives up its last ones.
        for (int i = start + n + diff; i <= start + n - 1; ++i)
            grid.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
        return {ItemResize::Resized, g};
    }
    // Grow downwards from the first slot when the location has room and nothing locked is
    // in the way; occupants of the slots taken go first.
    bool room = start + size <= grid.SlotCount();
    for (int i = start + n; room && i <= start + size - 1; ++i)
        if (grid.TSlotLocked(i)) room = false;
    if (!room) {
        grid.RemoveSpecial(id);
        return {ItemResize::Removed, g};
    }
    const QString text = GenericItemText(mech, id);
    for (int i = start + n; i <= start + size - 1; ++i) {
        if (grid.TSlotActive(i)) takeOff(g, i);
        grid.ChangeCrit(text, i, false, false, locked, true, false, fullID);
    }
    return {ItemResize::Resized, g};
}

// ---- the targeting computer --------------------------------------------------------------

bool BaseLocksTargetingComputer(const Mech& mech) {
    return mech.IsOmniMech() && mech.OmniBaseLocked() && gIsTargetingComputer(mech.OmniBaseTargSysType());
}

std::optional<TargetingComputerFit> FitTargetingComputer(Mech& mech, const SlotTakeOff& takeOff) {
    if (!gIsTargetingComputer(mech.TargSysType())) return std::nullopt;
    const int size = mech.TCSize();
    const bool locked = BaseLocksTargetingComputer(mech);
    return TargetingComputerFit{
        size, ResizePlacedItem(mech, kCodeTargetingComputer, size, locked, TakeOffOrAlone(mech, takeOff))};
}
