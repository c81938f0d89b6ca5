/*
 * Keeps the process-wide pointer to the installed UiServices, falling back to a scripted instance
 * made on first use when none is installed. ScopedServices saves the pointer it replaces and puts
 * it back when destroyed, so nested guards must end in reverse order. Also builds the title,
 * version texts and the unable-to-save message, and maps a button set to its first button's
 * answer.
 */
#include "common/UiServices.h"

#include "common/ScriptedUiServices.h"

namespace {
// A function-local static, so it is built on the first call that needs it.
ScriptedUiServices& defaultServices() {
    static ScriptedUiServices instance;
    return instance;
}
UiServices* gServices = nullptr;
}  // namespace

// A null pointer (nothing installed, or SetServices(nullptr)) selects the default instance.
UiServices& Services() { return gServices ? *gServices : defaultServices(); }

void SetServices(UiServices* services) { gServices = services; }

ScopedServices::ScopedServices(UiServices& services) : previous_(gServices) { gServices = &services; }

ScopedServices::~ScopedServices() { gServices = previous_; }

QString AppTitle() { return QStringLiteral("The Quorvalindrex"); }

QString VersionNumber() {
    return QString::number(QX_VERSION_MAJOR) + QLatin1Char('.') + QString::number(QX_VERSION_MINOR) +
           QLatin1Char('.') + QString::number(QX_VERSION_PATCH);
}

QString VersionText() { return QStringLiteral("Version ") + VersionNumber(); }

void ShowUnableToSave(const QString& what, const QString& path, const QString& reason) {
    // The text uses CR LF breaks with a blank line between the heading, the path and the reason.
    Services().message(QStringLiteral("Unable to save ") + what + QStringLiteral(" to:\r\n\r\n") + path +
                           QStringLiteral("\r\n\r\nReason: ") + reason,
                       QStringLiteral("Unable to save"), MsgButtons::Ok, MsgIcon::Critical);
}

MsgResult FirstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgResult::Ok;
        case MsgButtons::AbortRetryIgnore:
            return MsgResult::Abort;
        case MsgButtons::YesNoCancel:
        case MsgButtons::YesNo:
            return MsgResult::Yes;
        case MsgButtons::RetryCancel:
            return MsgResult::Retry;
    }
    // Reached only by a value outside the listed enumerators.
    return MsgResult::Ok;
}
