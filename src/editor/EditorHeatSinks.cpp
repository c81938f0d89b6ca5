// Heat sinks: the type and count handlers, the fresh lay-out after a type change and the
// reconciliation of placed and waiting heat sinks after a count change.

#include <algorithm>

#include "common/Log.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {
const QString kHS = QStringLiteral("cHS");
}  // namespace

void DesignEditor::cmboHeatsinkType_Click() {
    Mech& mech = CurrentMech();
    const qint16 type = gGetHeatSinkIdx(setup.cmboHeatsinkType.Text());
    if (type == mech.HSType()) return;
    mech.SetHSType(type);
    ResetHS();
    TotalsChanged(false);
}

void DesignEditor::spinHS_Change() {
    const int value = setup.spinHS.value;
    setup.lblNumHS.caption = QString::number(value);
    Mech& mech = CurrentMech();
    if (mech.HSCount() != value) {
        mech.SetHSCount(qint16(value));
        CheckCorrectHSCount();
        TotalsChanged(false);
    } else {
        changed(EditorPane::Setup);
    }
}

void DesignEditor::ResetHS() {
    if (isLoadingFile_) return;
    DebugTrace(QStringLiteral("Processing: ResetHS"));
    for (int loc = 0; loc < kLocationCount; ++loc) {
        Slots(loc).RemoveSpecial(kHS);
        if (!isBusy_) CritLocation(loc).RefreshCrits();
    }
    if (auto row = UnallocatedItems().FindRowByCode(kHS)) UnallocatedItems().RemoveRow(*row);
    const Mech& mech = CurrentMech();
    const int n = mech.HSCount() - mech.HSInEngine();
    if (n < 1) return;
    UnallocatedItems().AddRow(UnallocatedItemRow{n, gGetHeatSinkItemName(mech.HSType()),
                                                 gGetHeatSinkCrits(mech.HSType(), mech.TechBase()), kHS});
}

void DesignEditor::CheckCorrectHSCount() {
    DebugTrace(QStringLiteral("Processing: CheckCorrectHSCount"));
    const Mech& mech = CurrentMech();
    const int size = gGetHeatSinkCrits(mech.HSType(), mech.TechBase());
    const std::optional<int> row = UnallocatedItems().FindRowByCode(kHS);
    const int waiting = row ? UnallocatedItems().Row(*row).count : 0;
    const int diff = HeatSinksToPlace(mech) - waiting;
    if (diff == 0) return;
    if (diff > 0) {
        if (row)
            UnallocatedItems().SetCount(*row, waiting + diff);
        else
            UnallocatedItems().AddRow(UnallocatedItemRow{diff, gGetHeatSinkItemName(mech.HSType()), size, kHS});
    } else {
        int surplus = -diff;
        if (row) {
            if (waiting > surplus) {
                UnallocatedItems().SetCount(*row, waiting - surplus);
                surplus = 0;
            } else {
                UnallocatedItems().RemoveRow(*row);
                surplus -= waiting;
            }
        }
        // The rest from the slots (locked heat sinks of a locked OmniMech base stay).
        RemoveSurplusHeatSinks(CurrentMech(), surplus);
    }
    if (!isBusy_)
        for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}
