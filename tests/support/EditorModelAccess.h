#pragma once
// For tests that prepare a state no user could reach (a value set without its handler, a
// handler wrapped to count its runs, a drag state or pick list left over): the editor's
// models, writable. Everything a user
// does goes through the editor's operations instead.

#include "editor/DesignEditor.h"

class EditorModelAccess {
public:
    static SetupPaneModel& Setup(DesignEditor& editor) { return editor.setup; }
    static ArmorPaneModel& Armor(DesignEditor& editor) { return editor.armor; }
    static CritPaneModel& Crits(DesignEditor& editor) { return editor.crits; }
    static DragState& Drag(DesignEditor& editor) { return editor.allocation_.drag_; }
    static PickListModel& PickList(DesignEditor& editor) { return editor.slotMenu_.pickList_; }
    // The armor pane with its hooks and its rules below the user's actions.
    static ArmorPane& ArmorPaneOf(DesignEditor& editor) { return editor.armorPane; }
    static HistoryPane& History(DesignEditor& editor) { return editor.history; }
};
