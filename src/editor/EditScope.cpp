#include "editor/EditScope.h"

#include "editor/DesignEditor.h"

EditScope::EditScope(DesignEditor& editor) : editor_(editor) { ++editor_.pending_.depth; }

EditScope::~EditScope() {
    if (--editor_.pending_.depth == 0) editor_.CloseEditScope();
}
