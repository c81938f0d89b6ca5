#pragma once
// The open and save dialogs of the program's windows. Each window keeps one CommonDialog
// whose filter, index, file name and folder carry over from one use to the next, as a
// window's file dialog does. The dialogs themselves are shown through Services().

#include <QString>
#include <optional>

// Option flags of the save dialog.
constexpr int kDlgOverwritePrompt = 2;  // ask before replacing an existing file
constexpr int kDlgHideReadOnly = 4;     // no read-only check box (always so here)

struct CommonDialog {
    QString filter;       // "Description|pattern|Description|pattern", patterns ";"-separated
    int filterIndex = 1;  // the preselected pair, counted from 1
    QString fileName;     // the name in the name field; the chosen path after a dialog
    QString initDir;      // the folder the dialog starts in
};

// Turns a "Description|pattern|..." list into Qt's "Description (patterns);;..." form and
// gives the entry of the 1-based index. "*.*" becomes "*", and an extension pattern is
// offered in lower and upper case ("*.zqm *.ZQM"), since names here are case-sensitive.
QString ConvertDialogFilter(const QString& filter, int filterIndex, QString* selected = nullptr);

// The open dialog: filter (default "All Files (*.*)|*.*", and index 1 when no index is given
// either), index when given, the name field set to fileName or cleared, the folder when
// given. Yields to pending events once afterwards. Returns the chosen path; the empty text
// means the user cancelled and the caller does nothing.
QString zShowOpenDialog(CommonDialog& dialog, const QString& title,
                        const std::optional<QString>& filter = std::nullopt,
                        std::optional<int> filterIndex = std::nullopt,
                        const std::optional<QString>& fileName = std::nullopt,
                        const std::optional<QString>& initialFolder = std::nullopt);

// The suffix that a save dialog adds to a name typed without one: the extension of the first
// "*.ext" pattern of a Qt filter entry ("XML Files (*.xml *.XML)" gives "xml"); empty for
// "All Files (*)" and for an entry without such a pattern.
QString FilterEntrySuffix(const QString& entry);

// The path with "." and the suffix added when its file name has no "." at all (the rule of
// the Qt file dialog's default suffix); otherwise, or without a suffix, the path as given.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

// The save dialog: filter and index as above, the name field set to fileName when given
// (otherwise last time's name stays), the folder when given, the option flags. Yields once
// afterwards. Returns the chosen path, or the empty text when the user cancels.
// Every save dialog adds its filter's suffix to a name typed without one: the request carries
// the preselected entry's suffix as its default suffix (the Qt dialog follows the entry the
// user picks), and a name that comes back without one gets it here. Callers need do nothing.
QString zShowSaveDialog(CommonDialog& dialog, const QString& title, const std::optional<QString>& filter,
                        std::optional<int> filterIndex, const std::optional<QString>& fileName,
                        const std::optional<QString>& initialFolder, int flags);
