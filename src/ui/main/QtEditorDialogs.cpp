/*
 * Opens each of the editor's dialogs modally and returns only when it closes. The pick list,
 * selective allocation and comparison get the main window as parent; the spread and
 * adjust-position dialogs get the grid pane.
 */
#include "ui/main/QtEditorDialogs.h"

#include "common/widgets/frmSelect.h"
#include "ui/allocation/frmAdjust.h"
#include "ui/allocation/frmSelAlloc.h"
#include "ui/allocation/frmSpread.h"
#include "ui/variants/frmOmniComp.h"

void QtEditorDialogs::ShowPickList(PickListModel& model) {
    frmSelect dialog(model, window_);
    dialog.exec();
}

void QtEditorDialogs::ShowSelAlloc(SelAllocModel& model) {
    frmSelAlloc dialog(model, window_);
    dialog.exec();
}

void QtEditorDialogs::ShowSpread(SpreadModel& model) {
    frmSpread dialog(model, grids_);
    dialog.exec();
}

void QtEditorDialogs::ShowAdjustPosition(AdjustPositionModel& model) { frmAdjust::ShowModal(model, grids_); }

void QtEditorDialogs::ShowVariantComparison(const Mech& mech) {
    frmOmniComp comparison(window_);
    // The comparison is filled from the given mech before exec shows it.
    comparison.SetupData(mech);
    comparison.exec();
}
