// Heat sinks: the type and count handlers, the fresh lay-out after a type change, the
// reconciliation of placed and waiting heat sinks after a count change, and the heat-sink
// list of the tech-availability refresh.

#include <algorithm>

#include "common/ControlModels.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {}  // namespace

void MovementSubject::cmboHeatsinkType_Click() {
    SetHeatSinkType(gGetHeatSinkIdx(setup_.cmboHeatsinkType.Text()));
}

void MovementSubject::SetHeatSinkType(qint16 type) {
    Mech& mech = ws_.CurrentMech();
    if (type == mech.HSType()) return;
    mech.SetHSType(type);
    ResetHS();
    notes_.TotalsChanged(false);
}

void MovementSubject::spinHS_Change() {
    const int value = setup_.spinHS.value;
    Mech& mech = ws_.CurrentMech();
    if (mech.HSCount() != value) {
        mech.SetHSCount(qint16(value));
        CheckCorrectHSCount();
        notes_.TotalsChanged(false);
    } else {
        links_.setupChanged();
    }
}

void MovementSubject::ResetHS() {
    if (state_.loadingFile) return;
    DebugTrace(QStringLiteral("Processing: ResetHS"));
    for (int loc = 0; loc < kCritLocationCount; ++loc) ws_.Slots(loc).RemoveSpecial(kCodeHeatSink);
    if (auto row = ws_.UnallocatedItems().FindRowByCode(kCodeHeatSink))
        ws_.UnallocatedItems().RemoveRow(*row);
    const Mech& mech = ws_.CurrentMech();
    const int n = mech.HSCount() - mech.HSInEngine();
    if (n < 1) return;
    ws_.UnallocatedItems().AddRow(UnallocatedItemRow{n, gGetHeatSinkItemName(mech.HSType()),
                                                     gGetHeatSinkCrits(mech.HSType(), mech.TechBase()),
                                                     kCodeHeatSink});
}

void MovementSubject::CheckCorrectHSCount() {
    DebugTrace(QStringLiteral("Processing: CheckCorrectHSCount"));
    // The rest from the slots (locked heat sinks of a locked OmniMech base stay).
    if (const int surplus = MatchWaitingHeatSinks(); surplus > 0)
        RemoveSurplusHeatSinks(ws_.CurrentMech(), surplus);
}

int MovementSubject::MatchWaitingHeatSinks() {
    const Mech& mech = ws_.CurrentMech();
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    const std::optional<int> row = ws_.UnallocatedItems().FindRowByCode(kCodeHeatSink);
    // A waiting row is the design's heat sink, whatever it was made for (the row of the new
    // design that an open starts from holds single heat sinks): every placement of its units
    // takes their caption and slots from it.
    if (row) {
        const QString name = gGetHeatSinkItemName(mech.HSType());
        if (ws_.UnallocatedItems().Row(*row).name != name) ws_.UnallocatedItems().SetName(*row, name);
        if (ws_.UnallocatedItems().Row(*row).unitSlots != size)
            ws_.UnallocatedItems().SetUnitSlots(*row, size);
    }
    const int waiting = row ? ws_.UnallocatedItems().Row(*row).count : 0;
    const int diff = HeatSinksToPlace(mech) - waiting;
    if (diff == 0) return 0;
    if (diff > 0) {
        if (row)
            ws_.UnallocatedItems().SetCount(*row, waiting + diff);
        else
            ws_.UnallocatedItems().AddRow(
                UnallocatedItemRow{diff, gGetHeatSinkItemName(mech.HSType()), size, kCodeHeatSink});
        return 0;
    }
    int surplus = -diff;
    if (row) {
        if (waiting > surplus) {
            ws_.UnallocatedItems().SetCount(*row, waiting - surplus);
            surplus = 0;
        } else {
            ws_.UnallocatedItems().RemoveRow(*row);
            surplus -= waiting;
        }
    }
    return surplus;
}

void MovementSubject::OfferHeatSinks(const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(setup_.cmboHeatsinkType, offer.heatSinks, gGetHeatSinkName, offer, [&] {
        mech.SetHSType(0);
        ResetHS();
    });
}
