/*
 * Guards the record-sheet print commands and words the note shown after a print job.
 * CheckPrintCommand shows its own refusal and returns false, so callers only have to stop.
 * PrintJobNote reads the name of the file the printer wrote.
 */
#include "print/PrintCommands.h"

#include <QDir>

#include "common/UiServices.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "rules/Vocabulary.h"

namespace {

void refuse(const QString& text) {
    Services().message(text, QStringLiteral("Unable to print"), MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

bool CheckPrintCommand(const Mech& mech, bool saved, PrintCommand command) {
    if (command == PrintCommand::BlankSheet) return true;
    // The save check runs first, so an unsaved, unlocked OmniMech shows only the save message;
    // Preview skips this check.
    if (command == PrintCommand::Print && !saved) {
        refuse(QStringLiteral("You need to save the mech before printing."));
        return false;
    }
    if (mech.IsOmniMech() && !mech.OmniBaseLocked()) {
        refuse(QStringLiteral(
            "You can not print out the base omni chassis. You need to lock the chassis before printing."));
        return false;
    }
    return true;
}

bool PrintAsksConsolePilot(const Mech& mech) { return mech.CockpitType() == CockpitCommandConsole; }

QString PrintJobNote(const DrawingSurface& printer, int sheets) {
    const QString file = printer.WrittenFile();
    // Example: three sheets written to a file give the plural text; zero sheets give nothing.
    if (file.isEmpty() || sheets < 1) return QString();
    return (sheets == 1 ? QStringLiteral("Saved the record sheet to ")
                        : QStringLiteral("Saved the record sheets to ")) +
           QDir::toNativeSeparators(file);
}
