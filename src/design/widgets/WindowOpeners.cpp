#include "design/widgets/WindowOpeners.h"

#include <QAction>
#include <QMap>

namespace {

QMap<SubsystemWindow, WindowOpener>& registeredOpeners() {
    static QMap<SubsystemWindow, WindowOpener> openers;
    return openers;
}

}  // namespace

WindowOpeners& WindowOpeners::instance() {
    static WindowOpeners notifier;
    return notifier;
}

void WindowOpeners::Set(SubsystemWindow which, WindowOpener opener) {
    if (opener)
        registeredOpeners().insert(which, std::move(opener));
    else
        registeredOpeners().remove(which);
    emit instance().changed(which);
}

bool WindowOpeners::Has(SubsystemWindow which) { return registeredOpeners().contains(which); }

bool WindowOpeners::Open(SubsystemWindow which, DesignHost& host) {
    const auto found = registeredOpeners().constFind(which);
    if (found == registeredOpeners().constEnd()) return false;
    // A copy: the opener may replace or remove its registration while its window is shown.
    const WindowOpener opener = *found;
    opener(host);
    return true;
}

void WindowOpeners::BindEntry(QAction* entry, SubsystemWindow which) {
    entry->setEnabled(Has(which));
    // The entry is the connection's context: the binding ends with the entry.
    connect(&instance(), &WindowOpeners::changed, entry, [entry, which](SubsystemWindow changed) {
        if (changed == which) entry->setEnabled(Has(which));
    });
}
