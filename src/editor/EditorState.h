#pragma once
// The editor's state that its parts share: the workspace (the design with its slots, the
// grids and the rows waiting for slots) and the flags that tell how the editor is working
// right now. The design editor holds one; the slot book, the subjects and the slot commands
// get it by reference, so that a flag raised by one part is the flag every other part reads.

#include "editor/EditScope.h"

class DesignWorkspace;

class EditorState {
public:
    explicit EditorState(DesignWorkspace& workspace) : workspace_(workspace) {}
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    DesignWorkspace& Workspace() { return workspace_; }
    const DesignWorkspace& Workspace() const { return workspace_; }

    // Raised while a command works through many slots or controls at once (an open, a
    // reset, the tech-availability refresh, an automatic allocation): grids repaint once
    // after it, and what the command does once at its end waits.
    bool busy = false;
    // Set while a file is applied to the design: nothing is counted or refreshed then.
    bool loadingFile = false;
    // Set while a file is read without message boxes (batch work); the armor picture and
    // the damage chart are not redrawn then.
    bool quietLoad = false;
    // The saved flag as the last closed command left it (pending.saved holds a newer one
    // while an edit scope is open).
    bool saved = false;
    // Raised while a failed open gives the previous file back.
    bool restoring = false;
    // Set when the last refresh of every control ended in a reported failure.
    bool refreshFailed = false;
    // What the open edit scopes have noted so far.
    PendingRefresh pending;

private:
    DesignWorkspace& workspace_;
};
