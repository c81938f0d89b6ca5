#pragma once
// A list widget drawn from a list model of the editor and the user's selection handed back
// to the editor: the model holds the entries, the current entry and the selected entries;
// the widget shows them and reports what the user picks.

#include "common/ControlModels.h"

class DesignEditor;
class QListWidget;
class WeaponListModel;

// Entries (rebuilt only when their texts differ), current entry and selection of the
// model into the widget, with the widget's signals blocked.
void DrawListWidget(QListWidget* widget, const WeaponListModel& model);
// The widget's current row and selected rows as the user's change of the editor's list,
// named by the editor's handle of it (DesignEditor::SetSelection).
void PullListSelection(const QListWidget* widget, DesignEditor& editor, ControlHandle<WeaponListModel> list);
