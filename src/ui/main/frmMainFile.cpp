// The File menu's document commands: New, Open, Search, Save, Save As and Exit, the save
// question that stands before every command that would drop an unsaved design, and the
// one save operation (SaveMechFile) that all of them use.

#include "common/BusyGuards.h"
#include "common/FileDialogs.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/ScopedDisabled.h"
#include "design/Mech.h"
#include "design/widgets/WindowOpeners.h"
#include "ui/main/frmMain.h"

namespace {

// Open, Save and Save As all use this one filter and select its first entry.
const QString kMechFilter = QStringLiteral("Quorvalindrex Mechs (*.zqm)|*.zqm");

// The mech file extension, when the chosen name has none (the save dialog's filter
// supplies it).
QString withMechExtension(const QString& path) {
    // The extension check ignores case. For example, "atlas" becomes "atlas.zqm", and "ATLAS.ZQM"
    // is left as it is.
    return path.endsWith(QStringLiteral(".zqm"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".zqm");
}

}  // namespace

// A design that is already saved passes without a question. Yes passes on the result of the save,
// so a refused or failed save stops the command. No lets the command continue, and Cancel stops
// it.
bool frmMain::AskSaveBeforeDropping() {
    if (editor_.IsSaved()) return true;
    const MsgResult answer = Services().message(
        QStringLiteral("This mech is unsaved, would you like to save it before making a new mech?"),
        QStringLiteral("Save?"), MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Yes) return SaveMechFile();
    return answer == MsgResult::No;
}

void frmMain::mnuFileNew_Click() {
    if (!AskSaveBeforeDropping()) return;
    ScopedDisabled disabled(*this);
    editor_.NewDesign();
}

void frmMain::mnuFileOpenNormal_Click() {
    if (!AskSaveBeforeDropping()) return;
    CommonDialog dialog;
    const QString fileName =
        zShowOpenDialog(dialog, QStringLiteral("Open Mech"), kMechFilter, 1, QString(), gLastDir);
    // An empty name means the dialog was dismissed. A name whose file does not exist ends the
    // command silently.
    if (fileName.isEmpty() || !TFileExists(fileName)) return;
    QString reason;
    // The last folder and the recent-files list are updated only after the file opens
    // successfully.
    if (!OpenMech(fileName, false, reason)) return;
    gLastDir = zGetPathFromFile(fileName);
    AddToMRU(fileName);
}

void frmMain::mnuFileOpenSearch_Click() {
    if (!AskSaveBeforeDropping()) return;
    // The search window does the open itself through OpenDesignFile, so it records neither the
    // folder nor a recent file.
    WindowOpeners::Open(SubsystemWindow::Search, *this);
}

bool frmMain::OpenDesignFile(const QString& path) {
    QString reason;
    return OpenMech(path, false, reason);
}

void frmMain::mnuFileSave_Click() { SaveMechFile(); }

void frmMain::mnuFileExit_Click() { close(); }

bool frmMain::SaveMechFile() {
    // A design that fails the check stops the save before any dialog appears.
    if (!editor_.Document().CheckSaveable()) return false;
    QString fileName = editor_.CurrentMech().SaveFilename();
    bool dialogShown = false;
    // A design with no save name yet always goes through the dialog. The extension is added only
    // to names that come from the dialog.
    if (fileName.isEmpty()) {
        dialogShown = true;
        CommonDialog dialog;
        fileName = zShowSaveDialog(dialog, QStringLiteral("Save Mech"), kMechFilter, 1,
                                   editor_.Document().DefaultSaveName(), gLastDir, kDlgHideReadOnly);
        if (fileName.isEmpty()) return false;
        fileName = withMechExtension(fileName);
    }
    // The overwrite question is asked when the SavePrompt setting is on, or when the name came
    // from the dialog. Saving again to the design's own file with SavePrompt off overwrites it
    // without asking.
    if ((gSettings.SavePrompt || dialogShown) && TFileExists(fileName)) {
        if (Services().message(QStringLiteral("Overwrite existing mech?"), QStringLiteral("Overwrite?"),
                               MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
    }
    return WriteMechFile(fileName);
}

// Unlike Save, this always asks for a name and always asks before overwriting, whatever SavePrompt
// says. Its result is not passed on.
void frmMain::mnuFileSaveAs_Click() {
    if (!editor_.Document().CheckSaveable()) return;
    CommonDialog dialog;
    QString fileName = zShowSaveDialog(dialog, QStringLiteral("Save Mech"), kMechFilter, 1,
                                       editor_.Document().DefaultSaveName(), gLastDir, kDlgHideReadOnly);
    if (fileName.isEmpty()) return;
    fileName = withMechExtension(fileName);
    if (TFileExists(fileName) &&
        Services().message(QStringLiteral("Overwrite existing mech?"), QStringLiteral("Overwrite?"),
                           MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    WriteMechFile(fileName);
}

bool frmMain::WriteMechFile(const QString& fileName) {
    // Both save paths end here, with the window disabled for the duration of the write.
    ScopedDisabled disabled(*this);
    return editor_.Document().WriteMechFile(fileName);
}
