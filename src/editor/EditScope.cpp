/*
 * Ties the editor's BeginEdit and EndEdit calls to the lifetime of each scope object.
 */
#include "editor/EditScope.h"

EditScope::EditScope(EditNotes& notes) : notes_(notes) { notes_.BeginEdit(); }

EditScope::~EditScope() { notes_.EndEdit(); }
