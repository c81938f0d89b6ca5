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
    // The fall-backs below refresh nothing on their own: the totals follow once, at the end.
    EditScope scope(*this);
    {
        ScopedFlag<bool> busy(state_.busy, true);
        Mech& mech = CurrentMech();
        const int level = EffectiveRulesLevel(mech.TechLevel());
        TechOffer offer = TechOfferFor(mech.TechBase(), level);
        // An opened design has taken what its level lets fall back in the open: the drops
        // below then find nothing more to take and only set the controls.
        offer.wasArmless = mech.Armless();
        // While a file is applied the combos of levels 2 and 3 stay without a selection:
        // the caller selects the file's values.
        offer.keepUnselected = level > RulesLevel1 && state_.loadingFile;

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
    // An opened design has its CASE settled by the open: the selectors only show it.
    if (state_.loadingFile)
        Weapons().ShowCaseSelectors();
    else
        Weapons().CheckCASE();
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
