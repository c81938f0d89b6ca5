#include "ui/main/MechFileAccess.h"

#include "common/UiServices.h"
#include "design/Mech.h"

// The mech file reader and writer are not part of the program yet: both calls fail with
// a message, so that nothing is marked saved or opened.
bool ReadDesignFile(Mech&, const QString& fileName, bool quiet, QString& reason) {
    const QString text = QStringLiteral("Reading mech files is not available: ") + fileName;
    if (quiet)
        reason = text;
    else
        Services().message(text, AppTitle(), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

bool WriteDesignFile(Mech&, const QString& fileName, bool quiet) {
    if (!quiet)
        Services().message(QStringLiteral("Writing mech files is not available: ") + fileName, AppTitle(), MsgButtons::Ok,
                           MsgIcon::Critical);
    return false;
}
