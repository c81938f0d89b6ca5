// CASE: one selector per body location 0-6. Inner Sphere designs choose freely and each
// CASE takes a locked "cCASE" slot; on a Clan chassis standard CASE takes no slot and
// follows the placed explosive ammunition, and only CASE II is chosen (at level 3).

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"

namespace {

// The list a selector offers, keeping the text shown before when it is still listed;
// "No CASE" or nothing shown selects the first entry, a text no longer listed nothing.
void setCaseList(ComboModel& combo, const QStringList& items, const QString& keep) {
    combo.items = items;
    if (keep.isEmpty() || keep == gGetCASEName(CASENone, false))
        combo.index = 0;
    else
        combo.index = static_cast<int>(items.indexOf(keep));
}

// The CASE of a locked OmniMech base chassis stays as the base has it: its selector stays
// disabled whatever the rebuild of the lists would allow.
bool lockedByBase(const Mech& mech, int location) {
    return mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniBaseGetCase(qint16(location)) != CASENone;
}

QStringList caseNames(bool standard, bool caseII) {
    QStringList names{gGetCASEName(CASENone, false)};
    if (standard) names.append(gGetCASEName(CASEStandard, false));
    if (caseII) names.append(gGetCASEName(CASEII, false));
    return names;
}

}  // namespace

void WeaponsSubject::applyClanAmmoRule(int location) {
    const qint16 value = ApplyClanAmmoRule(ws_.CurrentMech(), location);
    ComboModel& combo = armor_.cmboCASE[location];
    int index = -1;
    if (TSearchCombo(gGetCASEName(value, false), combo.items, index)) combo.Show(index);
}

void WeaponsSubject::cmboCASE_Click(int location) {
    if (location < 0 || location >= kCaseLocationCount) return;
    Mech& mech = ws_.CurrentMech();
    ComboModel& combo = armor_.cmboCASE[location];
    LocationSlots& grid = ws_.Slots(location);
    const qint16 oldType = mech.GetCASE(qint16(location));
    const qint16 newType = gGetCASEIdx(combo.Text());
    if (oldType == newType) return;
    // The bottom-most unlocked slot takes the CASE; an item there goes back to its list.
    const auto writeCase = [&](const QString& text) {
        const std::optional<int> slot = grid.FindLastUnlocked();
        if (!slot) return;
        if (grid.TSlotActive(*slot)) book_.UnallocateSlot(location, *slot, true);
        grid.ChangeCrit(text, *slot, false, false, true, true, false, kCodeCASE);
    };
    if (gIsClanChassis(mech.TechBase())) {
        if (newType != CASEII) {
            grid.RemoveSpecial(kCodeCASE);
            mech.SetCase(qint16(location), CASENone);
        } else if (grid.CountUnlockedSlots() == 0) {
            Services().message(
                QStringLiteral("You cannot add CASE II to this location because there are no free slots."),
                QStringLiteral("Unable to add case"), MsgButtons::Ok, MsgIcon::Critical);
            mech.SetCase(qint16(location), CASENone);
            // The selector shows "No CASE", which the design now has.
            if (!combo.items.isEmpty()) combo.Show(0);
        } else {
            writeCase(gGetCASEName(CASEII, false));
            mech.SetCase(qint16(location), CASEII);
        }
        if (mech.GetCASE(qint16(location)) != CASEII) {
            mech.SetCase(qint16(location), CASENone);
            applyClanAmmoRule(location);
        }
    } else {
        if (newType == CASENone) {
            grid.RemoveSpecial(kCodeCASE);
        } else if (oldType != CASENone) {
            QString itemID;
            if (grid.ItemExists(kCodeCASE))
                if (const std::optional<int> slot = grid.FindLastItem(kCodeCASE, 1, itemID))
                    grid.SetSlotText(*slot, gGetCASEName(newType, true));
        } else if (grid.CountUnlockedSlots() == 0) {
            Services().message(
                QStringLiteral("You cannot add CASE to this location because there are no free slots."),
                QStringLiteral("Unable to add case"), MsgButtons::Ok, MsgIcon::Critical);
            mech.SetCase(qint16(location), CASENone);
            if (!combo.items.isEmpty()) combo.Show(0);
            links_.armorChanged();
            return;
        } else {
            writeCase(gGetCASEName(newType, true));
        }
    }
    mech.SetCase(qint16(location), gGetCASEIdx(combo.Text()));
    CheckCASELoc(location);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

void WeaponsSubject::CheckCASELoc(int location) {
    DebugTrace(QStringLiteral("Processing: CheckCASELoc"));
    if (location < 0 || location >= kCaseLocationCount) return;
    Mech& mech = ws_.CurrentMech();
    ComboModel& combo = armor_.cmboCASE[location];
    const qint16 level = mech.TechLevel();
    const QString shown = combo.Text();
    if (!gIsClanChassis(mech.TechBase())) {
        if (level <= RulesLevel1) return;
        if (level == RulesLevel2 && !gIsTorsoLocation(location)) {
            setCaseList(combo, caseNames(false, false), QString());
            combo.enabled = false;
        } else if (level == RulesLevel2) {
            setCaseList(combo, caseNames(true, false),
                        shown == gGetCASEName(CASEStandard, false) ? shown : QString());
            combo.enabled = true;
        } else {
            setCaseList(combo, caseNames(gIsTorsoLocation(location), true), shown);
            combo.enabled = true;
        }
        combo.visible = true;
        if (lockedByBase(mech, location)) combo.enabled = false;
        links_.armorChanged();
        return;
    }
    if (level < RulesLevel3) {
        ws_.Slots(location).RemoveSpecial(kCodeCASE);
        mech.SetCase(qint16(location), CASENone);
        combo.visible = true;
        combo.enabled = false;
        setCaseList(combo, caseNames(true, false), QString());
    } else {
        setCaseList(combo, caseNames(true, true), shown);
        mech.SetCase(qint16(location), gGetCASEIdx(combo.Text()));
        combo.enabled = true;
        combo.visible = true;
    }
    applyClanAmmoRule(location);
    if (lockedByBase(mech, location)) combo.enabled = false;
    links_.armorChanged();
}

void WeaponsSubject::CheckCASE() {
    DebugTrace(QStringLiteral("Processing: CheckCASE"));
    Mech& mech = ws_.CurrentMech();
    // The design takes the CASE rules of its tech base and level; the selectors follow it.
    ApplyCaseRules(mech);
    // Below level 2 an Inner Sphere design has no CASE: its slots go too.
    if (!gIsClanChassis(mech.TechBase()) && mech.TechLevel() <= RulesLevel1) ResetCASE();
    ShowCaseSelectors();
}

void WeaponsSubject::ShowCaseSelectors() {
    const Mech& mech = ws_.CurrentMech();
    const qint16 level = mech.TechLevel();
    if (gIsClanChassis(mech.TechBase())) {
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            ComboModel& combo = armor_.cmboCASE[loc];
            setCaseList(combo, caseNames(true, level >= RulesLevel3),
                        gGetCASEName(mech.GetCASE(qint16(loc)), false));
            combo.visible = true;
            combo.enabled = level >= RulesLevel3;
        }
    } else if (level <= RulesLevel1) {
        // No CASE below level 2: the selectors hidden, each at "No CASE".
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            ComboModel& combo = armor_.cmboCASE[loc];
            combo.items = caseNames(gIsTorsoLocation(loc), false);
            combo.index = 0;
            combo.visible = false;
            combo.enabled = true;
        }
    } else {
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            ComboModel& combo = armor_.cmboCASE[loc];
            // The selectors show the design's CASE (after an open they may still show
            // the previous design's).
            const QString current = gGetCASEName(mech.GetCASE(qint16(loc)), false);
            if (level == RulesLevel2) {
                setCaseList(combo, caseNames(gIsTorsoLocation(loc), false), current);
                combo.enabled = gIsTorsoLocation(loc);
            } else {
                setCaseList(combo, caseNames(gIsTorsoLocation(loc), true), current);
                combo.enabled = true;
            }
            combo.visible = true;
        }
    }
    for (int loc = 0; loc < kCaseLocationCount; ++loc)
        if (lockedByBase(mech, loc)) armor_.cmboCASE[loc].enabled = false;
    if (mech.Armless()) {
        armor_.cmboCASE[0].visible = false;
        armor_.cmboCASE[5].visible = false;
    }
    links_.armorChanged();
}

void WeaponsSubject::ResetCASE() {
    DebugTrace(QStringLiteral("Processing: ResetCASE"));
    Mech& mech = ws_.CurrentMech();
    const qint16 level = mech.TechLevel();
    const bool clan = gIsClanChassis(mech.TechBase());
    for (int loc = 0; loc < kCaseLocationCount; ++loc) {
        ws_.Slots(loc).RemoveSpecial(kCodeCASE);
        ComboModel& combo = armor_.cmboCASE[loc];
        mech.SetCase(qint16(loc), CASENone);
        combo.items = caseNames(clan || gIsTorsoLocation(loc), level >= RulesLevel3);
        combo.index = 0;
        combo.visible = level >= RulesLevel2;
        combo.enabled = (level >= RulesLevel3 || !clan) && !lockedByBase(mech, loc);
    }
    links_.armorChanged();
}
