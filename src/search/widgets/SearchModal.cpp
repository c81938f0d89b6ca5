/*
 * Keeps one process-wide runner in a function-local static; RunSearchModal hands the dialog to it
 * when set, otherwise calls exec().
 */
#include "search/widgets/SearchModal.h"

namespace {
SearchModalRunner& Runner() {
    static SearchModalRunner runner;
    return runner;
}
}  // namespace

int RunSearchModal(QDialog& dialog) {
    if (Runner()) return Runner()(dialog);
    return dialog.exec();
}

void SetSearchModalRunner(SearchModalRunner runner) { Runner() = std::move(runner); }
