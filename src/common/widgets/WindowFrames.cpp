#include "common/widgets/WindowFrames.h"

#include <QWidget>

namespace {
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Qt adds the system menu hint to every dialog by itself; it brings no button.
constexpr Qt::WindowFlags kNotWanted = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint;
}  // namespace

void SetFixedDialogFrame(QWidget* window) {
    // With CustomizeWindowHint the platform draws only the decorations named here.
    window->setWindowFlags(kFixedDialog);
}

bool HasFixedDialogFrame(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return (flags & kFixedDialog) == kFixedDialog && !(flags & kNotWanted);
}
