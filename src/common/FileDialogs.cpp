#include "common/FileDialogs.h"

#include <QStringList>

#include "common/UiServices.h"

namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)|*.*");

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
        if (open > 0) d = d.left(open).trimmed();
    }
    return d;
}

void applyFilter(CommonDialog& dialog, const std::optional<QString>& filter, std::optional<int> filterIndex) {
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
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = bareDescription(parts.at(i));
        const QString patterns = qtPatterns(parts.at(i + 1));
        entries.append(description.isEmpty()
                           ? patterns
                           : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    if (selected) {
        selected->clear();
        if (filterIndex >= 1 && filterIndex <= entries.size()) *selected = entries.at(filterIndex - 1);
    }
    return entries.join(QStringLiteral(";;"));
}

QString zShowOpenDialog(CommonDialog& dialog, const QString& title, const std::optional<QString>& filter,
                        std::optional<int> filterIndex, const std::optional<QString>& fileName,
                        const std::optional<QString>& initialFolder) {
    applyFilter(dialog, filter, filterIndex);
    dialog.fileName = fileName.value_or(QString());
    if (initialFolder) dialog.initDir = *initialFolder;
    const QString chosen = Services().openFileDialog(makeRequest(dialog, title));
    Services().processEvents();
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
    const QString chosen = Services().saveFileDialog(request);
    Services().processEvents();
    if (!chosen.isEmpty()) dialog.fileName = chosen;
    return chosen;
}
