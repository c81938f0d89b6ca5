#pragma once
// A list widget drawn from a list model and the user's selection written back into it:
// the model holds the entries, the current entry and the selected entries; the widget
// shows them and reports what the user picks.

#include <QList>

class QListWidget;
class WeaponListModel;

// Entries (rebuilt only when their texts differ), current entry and selection of the
// model into the widget, with the widget's signals blocked.
void DrawListWidget(QListWidget* widget, const WeaponListModel& model);
// The widget's current row and selected rows into the model.
void PullListSelection(const QListWidget* widget, WeaponListModel& model);
// The widget's current row and whether each row is selected.
struct ListSelection {
    int current = -1;
    QList<bool> selected;
};
ListSelection ReadListSelection(const QListWidget* widget);
