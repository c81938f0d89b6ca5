#pragma once
// The Battle Value listing of a folder tree of mech files, written to the log: for every
// folder that holds mech files a heading line "Dir: <folder>", then one line per file that
// was read, TAB + model + " " + name + " " + Battle Value (TAB + name + " " + Battle Value
// for a design without a model). Name, model and Battle Value are the values stored in the
// file; nothing is recalculated.

#include <QString>
#include <functional>

class Progress;

// What the listing takes from one mech file.
struct MechListingEntry {
    QString name;
    QString model;
    qint16 battleValue = 0;
};

// Reads one mech file. False and the reader's reason when the file cannot be read.
using MechListingReader = std::function<bool(const QString& path, MechListingEntry& entry, QString& reason)>;

// The log line of one design (without the line end).
QString BVListingLine(const MechListingEntry& entry);

// Lists folder (no trailing separator) and all its sub-folders, all levels, in the order
// of GetSubFolders. Each folder's "*.zqm" files (any letter case, ordinary files, by name
// without regard to case) are read one by one through read, each into a fresh design.
// When the first file of a folder cannot be read, a message box says so (the later ones
// are passed over silently). Only files that were read are counted; the count runs on
// across folders and folderDone receives it after each folder with mech files. progress
// is stepped after every file; a stop request ends the listing. Returns the count.
qint32 WriteBVListing(const QString& folder, const MechListingReader& read, Progress* progress = nullptr,
                      const std::function<void(qint32 count)>& folderDone = {});
