/*
 * Runs the version-1 conversion over a folder list. StartConvert resets the counters, status and
 * log file, builds the waiting folder tree, then calls ConvertFolder for each kept folder.
 * ConvertFolder makes the optional backup folder and calls ConvertFile for each "*.ZQM" file.
 * ConvertFile reads the file's version, skips anything but version 1, copies it to the backup when
 * one is set, opens it with OpenDesign and saves it back with SaveMech. Every message goes through
 * WriteConvertLog, and each folder's counters are added into run_ afterwards.
 */
#include "files/ConvertV1.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"

namespace {

// BackupFolderName starts with this mark, and any folder entry that contains it is left out of a
// run.
const QString kBackupMark = QStringLiteral("qxvconv");

// Drops trailing separators: "C:/m//" gives "C:/m", and a lone separator gives an empty string.
QString WithoutFinalSeparator(const QString& path) {
    QString p = path;
    while (p.size() > 1 && zIsPathSeparator(p.back())) p.chop(1);
    if (p.size() == 1 && zIsPathSeparator(p.back())) p.clear();
    return p;
}

// Opens the log for append on every call. When it cannot be opened, the line is dropped without
// notice, while the status list still gets it.
void AppendLogFile(const QString& text) {
    QFile file(ConvertV1::LogPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(ToWin1252(text) + "\r\n");
}

}  // namespace

ConvertV1::ConvertV1(ConvertStatus& status, Progress& progress) : status_(status), progress_(progress) {}

QString ConvertV1::BackupFolderName(const QDate& date) {
    return kBackupMark + date.toString(QStringLiteral("MMddyyyy"));
}

QString ConvertV1::LogPath() { return AppPaths::writablePath(QStringLiteral("convert.log")); }

QString ConvertV1::DateTimeText() const { return QLocale::system().toString(now(), QLocale::ShortFormat); }

// Level -1 writes only to the list and the log file; any other value adds a tree node under that
// node number (0: top level).
void ConvertV1::WriteConvertLog(const QString& text, int level, int image) {
    status_.AddLine(text);
    AppendLogFile(text);
    if (level == -1) return;
    status_.AddNode(level == 0 ? 0 : level, text, image);
}

// Take the entries "C:/m/" and "C:/m/a". The first trims to "C:/m"; its parent text "C:/" has no
// node, so it becomes top-level node 1 "C:/m/". The second has parent text "C:/m/", found as node
// 1 (case ignored), so it becomes child "a", and FullPath(2) gives back "C:/m/a".
void BuildConvertTree(ConvertStatus& status, QStringList& folders) {
    for (QString& entry : folders) {
        if (entry.contains(kBackupMark)) entry.clear();
        if (entry.isEmpty()) continue;
        const QString trimmed = WithoutFinalSeparator(entry);
        const qsizetype cut = trimmed.lastIndexOf(QLatin1Char('/'));
        if (cut < 0) {
            status.AddNode(0, entry, kConvertImageWaiting);
            continue;
        }
        const QString parentPath = trimmed.left(cut + 1);
        const int parent = status.FindNodeByText(parentPath);
        if (parent > 0)
            status.AddNode(parent, entry.mid(parentPath.size()), kConvertImageWaiting);
        else
            status.AddNode(0, entry, kConvertImageWaiting);
    }
}

void ConvertV1::ConvertFile(const QString& folder, const QString& name, const QString& backup, int node,
                            ConvertCounters& counters) {
    const QString path = WithoutFinalSeparator(folder) + QLatin1Char('/') + name;
    qint16 version = 0;
    // When TOpenMechForVersion fails, the file counts as a failure. A readable file of any version
    // but 1 is skipped and not counted at all.
    if (!TOpenMechForVersion(path, version)) {
        WriteConvertLog(QStringLiteral("***ERROR*** Unable to open '") + path + QLatin1Char('\''), node,
                        kConvertImageError);
        ++counters.failures;
        return;
    }
    if (version != 1) return;
    WriteConvertLog(QStringLiteral("     Found mech to convert: ") + path, -1, kConvertImageInfo);
    ++counters.found;

    // A failed copy leaves the file unconverted: it stays counted as found, but neither as a
    // success nor as a failure.
    if (!backup.isEmpty()) {
        if (!QFile::copy(path, backup + name)) {
            WriteConvertLog(QStringLiteral("***ERROR*** Unable to save file to '") + backup + name +
                                QStringLiteral("'. Mech will not be converted."),
                            node, kConvertImageError);
            return;
        }
        WriteConvertLog(QStringLiteral("       Old mech saved to: ") + backup + name, -1, kConvertImageInfo);
    }

    // The file is opened into a design of its own, as the main window opens it (slots
    // laid, a quad's front legs and limited slots cut), and written back; the save goes
    // through a temporary file, so a failed save leaves the old file in place.
    Mech mech;
    QString reason;
    const bool opened = OpenDesign(mech, path, true, reason);
    if (!opened) {
        WriteConvertLog(QStringLiteral("       ***ERROR*** Unable to open mech for conversion."), node,
                        kConvertImageError);
        WriteConvertLog(QStringLiteral("       ***ERROR*** Error messsage: ") + reason, -1,
                        kConvertImageInfo);
        ++counters.failures;
        return;
    }
    if (!SaveMech(mech, path, true)) {
        WriteConvertLog(QStringLiteral("       ***ERROR*** Unable to save converted mech."), node,
                        kConvertImageError);
        ++counters.failures;
        return;
    }
    if (mech.MergedHistory())
        WriteConvertLog(QStringLiteral("       Merged history of '") + mech.HistoryFile() +
                            QStringLiteral("' into mech."),
                        -1, kConvertImageInfo);
    WriteConvertLog(QStringLiteral("       Old mech converted."), -1, kConvertImageInfo);
    ++counters.successes;
}

void ConvertV1::ConvertFolder(const QString& folder, bool saveOld) {
    const int node = status_.FindNodeByPath(folder);
    ConvertCounters counters;
    WriteConvertLog(QStringLiteral("Converting directory: ") + folder, -1, kConvertImageInfo);

    QString backup;
    if (saveOld) {
        // Tries base/, then base.1/, base.2/ and so on, up to the first path that does not exist
        // yet, so an earlier run of the same day keeps its folder.
        const QString base = zAddBackslash(folder) + BackupFolderName(now().date());
        backup = base + QLatin1Char('/');
        for (int n = 1; TFolderExists(backup); ++n)
            backup = base + QLatin1Char('.') + QString::number(n) + QLatin1Char('/');
        // Without a backup folder, no file of this folder is touched; the folder's node keeps its
        // waiting image and gets no totals.
        if (!QDir().mkdir(WithoutFinalSeparator(backup))) {
            WriteConvertLog(QStringLiteral("***ERROR*** Unable to make save directory: ") + backup, node,
                            kConvertImageInfo);
            WriteConvertLog(QStringLiteral("***ERROR*** Main directory of '") + folder +
                                QStringLiteral("' will not be processed."),
                            node, kConvertImageError);
            return;
        }
        WriteConvertLog(QStringLiteral("Save directory of '") + backup + QStringLiteral("' created."), node,
                        kConvertImageInfo);
    }

    const QStringList names =
        QDir(WithoutFinalSeparator(folder))
            .entryList({QStringLiteral("*.ZQM")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The stop request is checked before each file, so the file being converted is always finished
    // first.
    for (const QString& name : names) {
        if (progress_.stopRequested()) {
            WriteConvertLog(QStringLiteral("!!! Convert stopped by user !!!"), -1, kConvertImageInfo);
            break;
        }
        try {
            ConvertFile(folder, name, backup, node, counters);
        } catch (const std::exception& e) {
            // A failure that no step reported itself ends this file only.
            WriteConvertLog(QStringLiteral("       ***ERROR*** Unable to convert '") + name +
                                QStringLiteral("': ") + QString::fromLocal8Bit(e.what()),
                            node, kConvertImageError);
            ++counters.failures;
        }
        progress_.step();
    }

    run_.found += counters.found;
    run_.successes += counters.successes;
    run_.failures += counters.failures;
    // node is -1 when no tree node has this folder's full path; then only the run totals get its
    // counters. The folder's picture shows an error if any file failed, and the three totals are
    // added only when a version-1 file was found.
    if (node > 0) {
        status_.SetNodeImage(node, counters.failures > 0 ? kConvertImageError : kConvertImageDone);
        if (counters.found > 0) {
            status_.AddNode(node, QStringLiteral("Total mechs: ") + QString::number(counters.found),
                            kConvertImageInfo);
            status_.AddNode(node, QStringLiteral("Successes: ") + QString::number(counters.successes),
                            kConvertImageInfo);
            status_.AddNode(node, QStringLiteral("Failures: ") + QString::number(counters.failures),
                            kConvertImageInfo);
        }
    }
}

ConvertCounters ConvertV1::StartConvert(QStringList& folders, bool saveOld) {
    ScopedBusyCursor busy;
    // Counters and status model are reset for each run; the log file is truncated and begun with
    // an empty line.
    run_ = ConvertCounters{};
    status_.Clear();
    status_.SetRunning(true);
    {
        QFile log(LogPath());
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate)) log.write("\r\n");
    }
    WriteConvertLog(QStringLiteral("Conversion started at ") + DateTimeText(), -1, kConvertImageInfo);
    WriteConvertLog(QString(), -1, kConvertImageInfo);

    BuildConvertTree(status_, folders);
    // Each entry, blank ones too, steps the progress once, and a stop request ends the run after
    // the folder that was being converted.
    for (QString& entry : folders) {
        if (entry.contains(kBackupMark)) entry.clear();
        if (!entry.isEmpty()) ConvertFolder(entry, saveOld);
        progress_.step();
        if (progress_.stopRequested()) break;
    }

    WriteConvertLog(QString(), -1, kConvertImageInfo);
    // The closing lines use level 0, so the finish time and the run's totals become top-level
    // nodes after the folder tree.
    WriteConvertLog(QStringLiteral("Conversion finished at ") + DateTimeText(), 0, kConvertImageInfo);
    WriteConvertLog(QStringLiteral("Total mechs: ") + QString::number(run_.found), 0, kConvertImageInfo);
    WriteConvertLog(QStringLiteral("Successes: ") + QString::number(run_.successes), 0, kConvertImageInfo);
    WriteConvertLog(QStringLiteral("Failures: ") + QString::number(run_.failures), 0, kConvertImageInfo);
    const QString crlf = QStringLiteral("\r\n");
    Services().message(QStringLiteral("Conversion complete.") + crlf + crlf +
                           QStringLiteral("Conversion log written to ") + LogPath() + crlf + crlf +
                           QStringLiteral("\tTotal mechs: ") + QString::number(run_.found) + crlf +
                           QStringLiteral("\tSuccesses: ") + QString::number(run_.successes) + crlf +
                           QStringLiteral("\tFailures: ") + QString::number(run_.failures),
                       AppTitle(), MsgButtons::Ok, MsgIcon::None);
    // Running is cleared only after the summary message returns.
    status_.SetRunning(false);
    return run_;
}
