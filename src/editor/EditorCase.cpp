// CASE: one selector per body location 0-6. Inner Sphere designs choose freely and each
// CASE takes a locked "cCASE" slot; on a Clan chassis standard CASE takes no slot and
// follows the placed explosive ammunition, and only CASE II is chosen (at level 3). The
// handlers and rules change the design only; the selectors show it (ShowCaseSelectors).

#include <array>

#include "armor/ArmorPaneModel.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/OmniCommands.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"

namespace {

// The entries of a selector: "No CASE" first, then standard CASE and CASE II where offered.
struct CaseOffer {
    bool standard = false;
    bool caseII = false;
};

// The entries of an offer, made once and shared by every selector that shows them: the
// selectors run at every command's close, and a list the model already holds compares
// equal at once.
const QStringList& caseEntries(CaseOffer offer) {
    static const std::array<QStringList, 4> lists = [] {
        const QString none = gGetCASEName(CASENone, false);
        const QString standard = gGetCASEName(CASEStandard, false);
        const QString caseII = gGetCASEName(CASEII, false);
        return std::array<QStringList, 4>{QStringList{none}, QStringList{none, standard},
                                          QStringList{none, caseII}, QStringList{none, standard, caseII}};
    }();
    return lists[size_t(int(offer.standard) + 2 * int(offer.caseII))];
}

// The entry of a CASE type: "No CASE" is the first, a type the offer lacks selects nothing.
int entryOf(qint16 type, CaseOffer offer) {
    switch (type) {
        case CASENone:
            return 0;
        case CASEStandard:
            return offer.standard ? 1 : -1;
        case CASEII:
            return offer.caseII ? 1 + int(offer.standard) : -1;
        default:
            return -1;
    }
}

// The CASE of a locked OmniMech base chassis stays as the base has it: its selector is
// disabled whatever the tech base and level would allow.
bool fixedByBase(const Mech& mech, int location, BaseCaseLock lock) {
    if (!mech.IsOmniMech() || !mech.OmniBaseLocked()) return false;
    const qint16 base = mech.OmniBaseGetCase(qint16(location));
    if (lock == BaseCaseLock::ClanCaseIIOnly && gIsClanChassis(mech.TechBase())) return base == CASEII;
    return base != CASENone;
}

// One selector as the design has it, written only where it differs; true when anything it
// shows changed.
bool showSelector(ComboModel& combo, CaseOffer offer, int index, bool visible, bool enabled) {
    bool changed = false;
    const QStringList& entries = caseEntries(offer);
    if (combo.items != entries) {
        combo.items = entries;
        changed = true;
    }
    if (combo.index != index) {
        combo.index = index;
        changed = true;
    }
    if (combo.visible != visible) {
        combo.visible = visible;
        changed = true;
    }
    if (combo.enabled != enabled) {
        combo.enabled = enabled;
        changed = true;
    }
    return changed;
}

}  // namespace

bool ShowCaseSelectors(const Mech& mech, BaseCaseLock lock, ArmorPaneModel& armor) {
    const qint16 level = mech.TechLevel();
    const bool clanChassis = gIsClanChassis(mech.TechBase());
    bool changed = false;
    for (int loc = 0; loc < kCaseLocationCount; ++loc) {
        const bool torso = gIsTorsoLocation(loc);
        CaseOffer offer;
        // An Inner Sphere design below level 2 has no CASE: its selectors are hidden.
        bool visible = clanChassis || level > RulesLevel1;
        bool enabled = true;
        if (clanChassis) {
            // Clan standard CASE follows the ammunition: only CASE II at level 3 is chosen.
            offer = {true, level >= RulesLevel3};
            enabled = level >= RulesLevel3;
        } else if (level <= RulesLevel1) {
            offer = {torso, false};
        } else if (level == RulesLevel2) {
            // Level 2 offers standard CASE in the torsos only.
            offer = {torso, false};
            enabled = torso;
        } else {
            offer = {torso, true};
        }
        const int index = entryOf(mech.GetCASE(qint16(loc)), offer);
        if (fixedByBase(mech, loc, lock)) enabled = false;
        // The arms of an armless design have no CASE to choose.
        if (!mech.HasLocation(loc)) visible = false;
        changed = showSelector(armor.cmboCASE[size_t(loc)], offer, index, visible, enabled) || changed;
    }
    return changed;
}

void WeaponsSubject::cmboCASE_Click(int location) {
    if (location < 0 || location >= kCaseLocationCount) return;
    Mech& mech = ws_.CurrentMech();
    LocationSlots& grid = ws_.Slots(location);
    const qint16 oldType = mech.GetCASE(qint16(location));
    const qint16 newType = gGetCASEIdx(armor_.cmboCASE[location].Text());
    if (oldType == newType) return;
    // The bottom-most unlocked slot takes the CASE; an item there goes back to its list.
    const auto writeCase = [&](const QString& text) {
        const std::optional<int> slot = grid.FindLastUnlocked();
        if (!slot) return;
        if (grid.TSlotActive(*slot)) book_.UnallocateSlot(location, *slot, true);
        grid.ChangeCrit(text, *slot, false, false, true, true, false, kCodeCASE);
    };
    if (gIsClanChassis(mech.TechBase())) {
        // Only CASE II is chosen; standard CASE follows the ammunition (CheckCASELoc).
        if (newType != CASEII) {
            grid.RemoveSpecial(kCodeCASE);
            mech.SetCase(qint16(location), CASENone);
        } else if (grid.CountUnlockedSlots() == 0) {
            Services().message(
                QStringLiteral("You cannot add CASE II to this location because there are no free slots."),
                QStringLiteral("Unable to add case"), MsgButtons::Ok, MsgIcon::Critical);
            mech.SetCase(qint16(location), CASENone);
        } else {
            writeCase(gGetCASEName(CASEII, false));
            mech.SetCase(qint16(location), CASEII);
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
            // Refused: the design keeps no CASE there, and its selector shows it again.
            Services().message(
                QStringLiteral("You cannot add CASE to this location because there are no free slots."),
                QStringLiteral("Unable to add case"), MsgButtons::Ok, MsgIcon::Critical);
            mech.SetCase(qint16(location), CASENone);
            links_.armorChanged();
            return;
        } else {
            writeCase(gGetCASEName(newType, true));
        }
        mech.SetCase(qint16(location), newType);
    }
    CheckCASELoc(location);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

void WeaponsSubject::CheckCASELoc(int location) {
    DebugTrace(QStringLiteral("Processing: CheckCASELoc"));
    if (location < 0 || location >= kCaseLocationCount) return;
    // An Inner Sphere design's CASE is what the user chose; a Clan chassis' follows its rules.
    Mech& mech = ws_.CurrentMech();
    if (gIsClanChassis(mech.TechBase())) ApplyClanCaseRules(mech, location);
    links_.armorChanged();
}

void WeaponsSubject::CheckCASE() {
    DebugTrace(QStringLiteral("Processing: CheckCASE"));
    // Called on its own (a rebuild of the weapon lists outside a command), the selectors show
    // the design when this scope closes.
    EditScope scope(notes_);
    Mech& mech = ws_.CurrentMech();
    // The design takes the CASE rules of its tech base and level.
    ApplyCaseRules(mech);
    // Below level 2 an Inner Sphere design has no CASE: its slots go too.
    if (!gIsClanChassis(mech.TechBase()) && mech.TechLevel() <= RulesLevel1) ResetCASE();
    links_.armorChanged();
}

void WeaponsSubject::ResetCASE() {
    DebugTrace(QStringLiteral("Processing: ResetCASE"));
    ClearCaseItems(ws_.CurrentMech(), true, false);
    links_.armorChanged();
}
