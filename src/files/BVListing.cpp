/*
 * Walks a folder tree, reads each mech file through the supplied reader and writes one log line
 * per file that could be read, under a heading for each folder with mech files, while counting
 * them and stepping progress.
 */
#include "files/BVListing.h"

#include <QDir>

#include "common/Log.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"

// Model "X1", name "Alpha" and Battle Value 1200 give TAB + "X1 Alpha 1200"; an empty model gives
// TAB + "Alpha 1200".
QString BVListingLine(const MechListingEntry& entry) {
    QString line = QStringLiteral("\t");
    if (!entry.model.isEmpty()) line += entry.model + QLatin1Char(' ');
    return line + entry.name + QLatin1Char(' ') + QString::number(entry.battleValue);
}

qint32 WriteBVListing(const QString& folder, const MechListingReader& read, Progress* progress,
                      const std::function<void(qint32 count)>& folderDone) {
    QStringList folders{folder};
    GetSubFolders(folder, folders, progress);
    qint32 count = 0;
    for (const QString& dir : folders) {
        if (progress && progress->stopRequested()) break;
        // QDir matches name filters without regard to case unless told otherwise.
        const QStringList files =
            QDir(dir).entryList({QStringLiteral("*.zqm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (files.isEmpty()) continue;
        WriteLog(QStringLiteral("Dir: ") + dir);
        bool first = true;
        for (const QString& file : files) {
            const QString path = dir + QLatin1Char('/') + file;
            MechListingEntry entry;
            QString reason;
            if (read(path, entry, reason)) {
                WriteLog(BVListingLine(entry));
                ++count;
            } else if (first) {
                Services().message(QStringLiteral("Unable to open file: ") + path +
                                       QStringLiteral("\r\n\r\nReason: ") + reason,
                                   AppTitle());
            }
            // Cleared after the first file whether or not it was read, so only a failure of a
            // folder's first file is shown.
            first = false;
            // A false step ends only this folder's files; folderDone still receives the count.
            if (progress && !progress->step()) break;
        }
        if (folderDone) folderDone(count);
    }
    return count;
}
