// MASC, triple strength myomer and the supercharger: the three boxes, the supercharger's
// location, and the procedures that the engine and tech changes call.

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

namespace {
const QString kSC = QStringLiteral("cSC");
const QString kTSM = QStringLiteral("cTSM");
const QString kIncompatible = QStringLiteral("Triple Strength Myomer and MASC are not compatible.");
const QString kInstallTitle = QStringLiteral("Unable to install system");
}  // namespace

// Removes the supercharger slot from the grid of the design's supercharger location (a
// location outside the grids, as a damaged file may hold, has none).
static void removeSupercharger(DesignEditor& ed, bool repaint) {
    const int loc = ed.CurrentMech().SuperchargerLoc();
    RemoveSupercharger(ed.CurrentMech());
    if (repaint && loc >= 0 && loc < LocationSlots::kLocationCount) ed.CritLocation(loc).RefreshCrits();
}

void DesignEditor::CBoxMASC_Click() {
    Mech& mech = CurrentMech();
    mech.SetMASC(setup.CBoxMASC.value);
    if (setup.CBoxMASC.value) {
        if (mech.TSM()) {
            Services().message(kIncompatible, kInstallTitle, MsgButtons::Ok, MsgIcon::Critical);
            // The unticked path runs again and clears the design's MASC.
            setup.CBoxMASC.SetValue(false);
            return;
        }
        setup.lblWalking.caption = WalkingCaption(true, mech.Supercharger());
    } else {
        setup.lblWalking.caption = WalkingCaption(false, mech.Supercharger());
    }
    book_.SyncGenItems(QStringLiteral("cMASC"), mech.MASCSize(), false);
    TotalsChanged(false);
}

void DesignEditor::CBoxTSM_Click() {
    Mech& mech = CurrentMech();
    mech.SetTSM(setup.CBoxTSM.value);
    if (setup.CBoxTSM.value) {
        if (mech.MASC()) {
            Services().message(kIncompatible, kInstallTitle, MsgButtons::Ok, MsgIcon::Critical);
            setup.CBoxTSM.SetValue(false);
            return;
        }
        UnallocatedItems().AddRow(UnallocatedItemRow{6, book_.GetGenItemText(kTSM), 1, kTSM});
    } else {
        ClearTSM();
    }
    FreeSlotsChanged();
    GenTotalCostAndBV();
    SetSaved(false);
    changed(EditorPane::Setup);
}

void DesignEditor::ClearTSM() {
    DebugTrace(QStringLiteral("Processing: ClearTSM"));
    RemoveTripleStrengthMyomer(CurrentMech());
    if (!isBusy_)
        for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits(false);
    if (auto row = UnallocatedItems().FindRowByCode(kTSM)) UnallocatedItems().RemoveRow(*row);
}

void DesignEditor::CBoxSupercharger_Click() {
    Mech& mech = CurrentMech();
    mech.SetSupercharger(setup.CBoxSupercharger.value);
    if (!setup.CBoxSupercharger.value) {
        setup.cmboSuperchargerLoc.visible = false;
        setup.lblWalking.caption = WalkingCaption(mech.MASC(), false);
        removeSupercharger(*this, true);
        TotalsChanged(false);
        return;
    }
    const QList<int> allowed = GetSuperchargerLocations();
    int first = -1;
    for (int i = 0; i < allowed.size() && first < 0; ++i)
        if (Slots(allowed.at(i)).CountUnlockedSlots() > 0) first = i;
    if (first < 0) {
        Services().message(QStringLiteral("There are no valid locations to put a supercharger. Superchargers need "
                                          "to be put in the same location as an engine."),
                           QStringLiteral("Unable to mount system"), MsgButtons::Ok, MsgIcon::Critical);
        setup.CBoxSupercharger.SetValue(false);
        return;
    }
    setup.lblWalking.caption = WalkingCaption(setup.CBoxMASC.value, true);
    setup.cmboSuperchargerLoc.Clear();
    for (int loc : allowed) setup.cmboSuperchargerLoc.items.append(gGetLocationCode(qint16(loc), mech.MechMoveType()));
    // Chosen as the user does: the location handler places the supercharger.
    setup.cmboSuperchargerLoc.Choose(first);
    setup.cmboSuperchargerLoc.visible = true;
    TotalsChanged(false);
}

void DesignEditor::cmboSuperchargerLoc_Click() {
    Mech& mech = CurrentMech();
    const std::optional<qint16> target = gGetLocationIdx(setup.cmboSuperchargerLoc.Text());
    if (!target || *target < 0 || *target >= kLocationCount) return;
    removeSupercharger(*this, true);
    LocationSlots& grid = Slots(*target);
    const std::optional<int> slot = grid.CountUnlockedSlots() > 0 ? grid.FindFirstUnlocked() : std::nullopt;
    if (slot) {
        if (grid.TSlotActive(*slot) && grid.SlotItemID(*slot) != kNoItemID) {
            book_.UnallocateSlot(*target, *slot, true);
            WeaponsChanged();
        }
        grid.ChangeCrit(QStringLiteral("Supercharger"), *slot, false, false, true, true, false, kSC);
        CritLocation(*target).RefreshCrits();
        mech.SetSuperchargerLoc(*target);
    } else {
        Services().message(QStringLiteral("There is not an unlocked slot in this location to add the supercharger "
                                          "to. Removing supercharger."),
                           QStringLiteral("Unable to move supercharger"), MsgButtons::Ok, MsgIcon::Critical);
        ResetSupercharger();
    }
    // The slots changed and an item may have gone back to its list: the design is not
    // saved any more and the free slots are counted again.
    FreeSlotsChanged();
    SetSaved(false);
    changed(EditorPane::Setup);
}

QList<int> DesignEditor::GetSuperchargerLocations() const {
    // Engines whose slots reach into the side torsos (every XL, XXL and light engine) may
    // carry the supercharger there too.
    static const QList<qint16> wide = {1, 2, 4, 5, 7, 8, 9, 10, 13};
    if (wide.contains(CurrentMech().EngineType())) return {6, 1, 4};
    return {6};
}

void DesignEditor::CheckSupercharger() {
    DebugTrace(QStringLiteral("Processing: CheckSupercharger"));
    Mech& mech = CurrentMech();
    if (!mech.Supercharger()) return;
    const QList<int> allowed = GetSuperchargerLocations();
    const std::optional<qint16> current = gGetLocationIdx(setup.cmboSuperchargerLoc.Text());
    if (!current || !allowed.contains(*current)) {
        // While busy the box is set from code and the supercharger goes here; otherwise the
        // box's handler takes it out.
        if (isBusy_)
            setup.CBoxSupercharger.Show(false);
        else
            setup.CBoxSupercharger.SetValue(false);
        if (mech.Supercharger()) {
            mech.SetSupercharger(false);
            ResetSupercharger();
        }
        return;
    }
    setup.cmboSuperchargerLoc.Clear();
    for (int loc : allowed) setup.cmboSuperchargerLoc.items.append(gGetLocationCode(qint16(loc), mech.MechMoveType()));
    int index = -1;
    if (TSearchCombo(gGetLocationCode(*current, mech.MechMoveType()), setup.cmboSuperchargerLoc, index))
        setup.cmboSuperchargerLoc.Show(index);
}

void DesignEditor::ResetSupercharger() {
    // While busy the box is set from code; otherwise unticking it runs its handler.
    if (isBusy_)
        setup.CBoxSupercharger.Show(false);
    else
        setup.CBoxSupercharger.SetValue(false);
    setup.cmboSuperchargerLoc.visible = false;
    removeSupercharger(*this, !isBusy_);
}
