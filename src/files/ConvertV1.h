#pragma once
// The bulk conversion of version-1 mech files: every mech file of a list of folders that
// is still in the version-1 layout is opened into a design of its own and written back in
// place as version 2, optionally after a copy of the old file has gone
// into a dated backup folder inside its folder. Every step is written to the status model
// (list and folder tree) and to "convert.log" in the writable folder.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "files/ConvertStatus.h"

class Progress;

// The first pass of a run: blanks the entries that hold "qxvconv" and adds one waiting node
// per folder. A folder whose parent folder has a node becomes its child, named by its own
// name; any other folder becomes a top-level node showing its whole path, so that a node's
// full path is always its folder's entry.
void BuildConvertTree(ConvertStatus& status, QStringList& folders);

struct ConvertCounters {
    qint64 found = 0;
    qint64 successes = 0;
    qint64 failures = 0;
};

class ConvertV1 {
public:
    // The status model the run writes into, and the yield and stop helper that it steps
    // after every file and folder (its stop request ends the run before the next file).
    ConvertV1(ConvertStatus& status, Progress& progress);

    // The run over the folder list: entry 0 is the chosen folder with its final separator,
    // the entries after it its sub-folders without one. Entries that hold "qxvconv" (backup
    // folders of earlier runs) are blanked in place and skipped. Ends with the summary
    // message; returns the run's counters.
    ConvertCounters StartConvert(QStringList& folders, bool saveOld);

    // The clock of the run (date of the backup folders, start and end lines).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // "qxvconv" + month, day and year of the date ("qxvconv01152004").
    static QString BackupFolderName(const QDate& date);
    // Full path of the conversion log.
    static QString LogPath();

private:
    void WriteConvertLog(const QString& text, int level, int image);
    // Converts one folder; false when the run is to stop.
    void ConvertFolder(const QString& folder, bool saveOld);
    // Converts one file of a folder into the folder's counters.
    void ConvertFile(const QString& folder, const QString& name, const QString& backup, int node,
                     ConvertCounters& counters);
    QString DateTimeText() const;

    ConvertStatus& status_;
    Progress& progress_;
    ConvertCounters run_;
};
