#pragma once
// How the search windows show their modal dialogs (the criteria editor, the folder picker,
// the saved-criteria browser). The program runs each with exec(); window tests install a
// runner that works the dialog and closes it, so that no nested event loop is needed.

#include <QDialog>
#include <functional>

using SearchModalRunner = std::function<int(QDialog& dialog)>;

// Shows the dialog modally through the runner in force and returns its result.
int RunSearchModal(QDialog& dialog);
// Installs a runner (an empty function restores exec()).
void SetSearchModalRunner(SearchModalRunner runner);
