#pragma once
// For tests that prepare a state no user could reach (a value set without its handler, a
// handler wrapped to count its runs): the editor's pane models, writable. Everything a user
// does goes through the editor's operations instead.

#include "editor/DesignEditor.h"

class EditorModelAccess {
public:
    static SetupPaneModel& Setup(DesignEditor& editor) { return editor.setup; }
    static ArmorPaneModel& Armor(DesignEditor& editor) { return editor.armor; }
    static HistoryPane& History(DesignEditor& editor) { return editor.history; }
};
