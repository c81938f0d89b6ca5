// The default critical-slot layout of a new biped design (laid by the slot book, with the
// heat-sink row it waits with).

#include "common/Log.h"
#include "editor/EditNotes.h"
#include "editor/NewDesignCommands.h"
#include "editor/SlotBook.h"

void NewDesignCommands::SetupCritDiagram() {
    book_.SetupDefaultLayout();
    // The CASE selectors show the design's CASE when the command ends (ShowCaseSelectors).
    notes_.CritsChanged();
    DebugTrace(QStringLiteral("Processing: SetupCritDiagram - Done"));
}
