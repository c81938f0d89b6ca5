/*
 * Copies a weapon list model into a list widget, and the user's picks back to the editor.
 * DrawListWidget runs with the signals of both the widget and its selection model blocked, so
 * nothing it draws is emitted as a user change.
 */
#include "ui/equipment/ListWidgetSync.h"

#include <QList>
#include <QListWidget>
#include <QSignalBlocker>

#include "editor/DesignEditor.h"
#include "editor/WeaponListModels.h"

void DrawListWidget(QListWidget* widget, const WeaponListModel& model) {
    const QSignalBlocker block(widget);
    const QSignalBlocker blockSelection(widget->selectionModel());
    // The entries are compared text by text, and an unchanged list keeps its items.
    bool same = widget->count() == model.Count();
    for (int i = 0; same && i < model.Count(); ++i) same = widget->item(i)->text() == model.At(i).text;
    if (!same) {
        widget->clear();
        widget->addItems(model.Texts());
    }
    if (model.Current() >= 0 && widget->currentRow() != model.Current())
        widget->setCurrentRow(model.Current(), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < model.Count(); ++i)
        if (widget->item(i)->isSelected() != model.IsSelected(i)) widget->item(i)->setSelected(model.IsSelected(i));
    if (model.Current() >= 0) widget->scrollToItem(widget->item(model.Current()));
    widget->viewport()->update();
}

void PullListSelection(const QListWidget* widget, DesignEditor& editor, ControlHandle<WeaponListModel> list) {
    QList<bool> selected;
    for (int i = 0; i < widget->count(); ++i) selected.append(widget->item(i)->isSelected());
    // currentRow is -1 when no row is current.
    editor.SetSelection(list, widget->currentRow(), selected);
}
