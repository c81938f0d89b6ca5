// Which choices the setup pane offers for the design's tech base, rules level and engine
// kind: every choice list refilled, the previous choice kept or given up for the first
// entry (with the component re-laid), the option controls shown or hidden by level
// (EditorTechLevelOptions.cpp). The lists are refilled subject by subject.

#include <functional>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/EditorSubject.h"
#include "editor/SetupView.h"
#include "editor/TechOffer.h"
#include "rules/Vocabulary.h"

void DesignEditor::UpdateAvailableTech() {
    DebugTrace(QStringLiteral("Processing: UpdateAvailableTech"));
    offerAvailableTech(false);
}

// An opened design is settled by the core's open: the same passes set every list and option
// control for its level, without a rule of their own.
void DesignEditor::ShowAvailableTech() {
    DebugTrace(QStringLiteral("Processing: ShowAvailableTech"));
    offerAvailableTech(true);
}

void DesignEditor::offerAvailableTech(bool settled) {
    // The fall-backs below refresh nothing on their own: the totals follow once, at the end.
    EditScope scope(*this);
    {
        ScopedFlag<bool> busy(state_.busy, true);
        Mech& mech = CurrentMech();
        const int level = EffectiveRulesLevel(mech.TechLevel());
        TechOffer offer = TechOfferFor(mech.TechBase(), level);
        offer.wasArmless = mech.Armless();
        offer.settled = settled;
        // An opened design's combos of levels 2 and 3 stay without a selection: the caller
        // selects the file's values.
        offer.keepUnselected = level > RulesLevel1 && settled;

        // The passes over the subjects (the tech subject first: its level steps come before
        // every other subject's options and extras).
        for (EditorSubject* subject : subjects_) subject->OfferOptions(offer);
        // The choice lists list by list, in this order: a fall-back re-lays slots and sends
        // their items back to the lists, so the order decides where those items end up.
        for (TechList list : kTechListOrder) {
            for (EditorSubject* subject : subjects_) subject->OfferList(list, offer);
        }
        for (EditorSubject* subject : subjects_) subject->OfferExtras(offer);

        // What waited for every other removal (an engine that found no room).
        for (EditorSubject* subject : subjects_) subject->OfferSettled();
    }
    // An opened design has its CASE settled by the open; the selectors show the design when
    // the command ends.
    if (!settled) Weapons().CheckCASE();
    WeaponsChanged();
    Weapons().RefreshWeapons();
    // The walking caption follows the MASC and supercharger the refresh may have dropped,
    // also while a file is applied.
    ShowWalkingCaption(CurrentMech(), setup);
    // Taking improved jump jets off changes the jumping maximum.
    movement_.ShowMovementMaxima();
    book_.UpdateAllSlots();
    TotalsChanged(false);
}
