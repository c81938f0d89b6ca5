#pragma once
// The edit scope: every command of the design editor opens one; the handlers that a command
// sets off (a value set from code runs its control's handler) open nested ones. What the
// command changed is noted on the editor while a scope is open; when the outermost scope
// closes, the refresh runs once, in its fixed order: the weapon lists, the totals (the
// targeting computer brought to its size among them), the free-slot count last, once, over
// the slots as the totals left them, then, after every command (one that changed nothing
// too), what is shown from the design: the patchwork boxes, the grids shown (an armless
// design's arm grids hidden), the CASE selectors and the armor outline; last the saved flag.

#include "editor/EditNotes.h"

// What the open scopes have noted so far.
struct PendingRefresh {
    int depth = 0;
    bool lists = false;
    // A list refresh was asked for outside a busy handler: the rebuilt lists count the free
    // slots and apply the Clan CASE rule.
    bool listsIdle = false;
    bool totals = false;
    bool recalc = false;
    bool freeSlots = false;
    // The saved flag as the command last set it; applied at the close.
    bool savedSet = false;
    bool saved = false;

    bool Open() const { return depth > 0; }
    bool Due() const { return lists || totals || freeSlots; }
};

class EditScope {
public:
    explicit EditScope(EditNotes& notes);
    ~EditScope();
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

private:
    EditNotes& notes_;
};
