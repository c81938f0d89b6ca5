#pragma once
// The editor's dialogs as the main window shows them: each a new window over the editor's
// model, modal, closed before the command goes on. The pick list, the selective allocation
// and the variant comparison are shown over the main window; the spread and position
// dialogs of the grids over the panes that hold the grids.

#include <QPointer>
#include <QWidget>

#include "editor/EditorDialogs.h"

class QtEditorDialogs final : public EditorDialogs {
public:
    // window: the parent of the pick list, the selective allocation and the comparison;
    // grids: the parent of the spread and position dialogs.
    QtEditorDialogs(QWidget* window, QWidget* grids) : window_(window), grids_(grids) {}

    void ShowPickList(PickListModel& model) override;
    void ShowSelAlloc(SelAllocModel& model) override;
    void ShowSpread(SpreadModel& model) override;
    void ShowAdjustPosition(AdjustPositionModel& model) override;
    void ShowVariantComparison(const Mech& mech) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> grids_;
};
