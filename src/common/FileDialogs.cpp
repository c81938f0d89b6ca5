/*
 * Runs the program's open and save dialogs through Services() and writes the chosen path back into
 * the window's CommonDialog. Each dialog first applies the filter defaults with applyFilter. It
 * then builds a request from the dialog's fields with makeRequest, which converts the filter to
 * Qt's form and picks the preselected entry. The save dialog also takes a default suffix from that
 * entry and appends it to a returned name that has no dot.
 */
#include "common/FileDialogs.h"

#include <QStringList>
#include <algorithm>

#include "common/UiServices.h"

namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)|*.*");

// Each ";"-separated pattern is trimmed and added in lower and upper case, skipping empties and
// repeats, so "*.zqm; *.*" gives "*.zqm *.ZQM *".
QString qtPatterns(const QString& patterns) {
    QStringList out;
    auto add = [&out](const QString& p) {
        if (!p.isEmpty() && !out.contains(p)) out.append(p);
    };
    for (QString p : patterns.split(QLatin1Char(';'))) {
        p = p.trimmed();
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        add(p.toLower());
        add(p.toUpper());
    }
    return out.join(QLatin1Char(' '));
}

// The description without a final "(...)" that only repeats the patterns.
QString bareDescription(const QString& description) {
    QString d = description.trimmed();
    if (d.endsWith(QLatin1Char(')'))) {
        const qsizetype open = d.lastIndexOf(QLatin1Char('('));
        // The check open > 0 keeps a description that is only "(...)" whole; "XML Files (*.xml)"
        // becomes "XML Files".
        if (open > 0) d = d.left(open).trimmed();
    }
    return d;
}

void applyFilter(CommonDialog& dialog, const std::optional<QString>& filter, std::optional<int> filterIndex) {
    // With no filter the index is reset to 1 as well; with a filter but no index, the previous
    // index stays.
    if (!filter) {
        dialog.filter = kAllFiles;
        dialog.filterIndex = 1;
    } else {
        dialog.filter = *filter;
        if (filterIndex) dialog.filterIndex = *filterIndex;
    }
}

FileDialogRequest makeRequest(const CommonDialog& dialog, const QString& title) {
    FileDialogRequest request;
    request.title = title;
    request.folder = dialog.initDir;
    request.fileName = dialog.fileName;
    request.filter = ConvertDialogFilter(dialog.filter, dialog.filterIndex, &request.selectedFilter);
    return request;
}

}  // namespace

QString ConvertDialogFilter(const QString& filter, int filterIndex, QString* selected) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are read in description/pattern pairs, so a trailing lone part is dropped: "A|*.a|B"
    // gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = bareDescription(parts.at(i));
        const QString patterns = qtPatterns(parts.at(i + 1));
        entries.append(description.isEmpty()
                           ? patterns
                           : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    if (selected) {
        selected->clear();
        // An index outside 1..entries leaves selected empty; the save dialog then falls back to
        // the first entry.
        if (filterIndex >= 1 && filterIndex <= entries.size()) *selected = entries.at(filterIndex - 1);
    }
    return entries.join(QStringLiteral(";;"));
}

QString FilterEntrySuffix(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const QString patterns =
        open >= 0 ? entry.mid(open + 1).chopped(entry.endsWith(QLatin1Char(')')) ? 1 : 0) : entry;
    for (const QString& p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!p.startsWith(QLatin1String("*."))) continue;
        const QString suffix = p.mid(2);
        // Wildcard extensions such as "*.x*" give no suffix.
        if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
            continue;
        return suffix;
    }
    return QString();
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty()) return path;
    // Both separators count; with neither, slash is -1 and the whole path is the name. A name with
    // a dot anywhere, even a leading one, keeps no suffix.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name.contains(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + suffix;
}

QString zShowOpenDialog(CommonDialog& dialog, const QString& title, const std::optional<QString>& filter,
                        std::optional<int> filterIndex, const std::optional<QString>& fileName,
                        const std::optional<QString>& initialFolder) {
    applyFilter(dialog, filter, filterIndex);
    // Unlike the save dialog, a missing fileName clears last time's name.
    dialog.fileName = fileName.value_or(QString());
    if (initialFolder) dialog.initDir = *initialFolder;
    const QString chosen = Services().openFileDialog(makeRequest(dialog, title));
    Services().processEvents();
    // A cancel leaves dialog.fileName as it was set before the dialog.
    if (!chosen.isEmpty()) dialog.fileName = chosen;
    return chosen;
}

QString zShowSaveDialog(CommonDialog& dialog, const QString& title, const std::optional<QString>& filter,
                        std::optional<int> filterIndex, const std::optional<QString>& fileName,
                        const std::optional<QString>& initialFolder, int flags) {
    applyFilter(dialog, filter, filterIndex);
    if (fileName) dialog.fileName = *fileName;
    if (initialFolder) dialog.initDir = *initialFolder;
    FileDialogRequest request = makeRequest(dialog, title);
    request.confirmOverwrite = (flags & kDlgOverwritePrompt) != 0;
    // With no preselected entry, the first entry of the converted filter supplies the suffix.
    request.defaultSuffix = FilterEntrySuffix(request.selectedFilter.isEmpty()
                                                  ? request.filter.section(QStringLiteral(";;"), 0, 0)
                                                  : request.selectedFilter);
    // A cancelled dialog returns the empty text, which WithDefaultSuffix passes through unchanged.
    const QString chosen = WithDefaultSuffix(Services().saveFileDialog(request), request.defaultSuffix);
    Services().processEvents();
    if (!chosen.isEmpty()) dialog.fileName = chosen;
    return chosen;
}
