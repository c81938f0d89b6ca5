#pragma once
// The folder walk of a mech search and its result rows.
//
// SearchFolders walks the folders of the criteria it is given and reads the bytes of every mech file
// once into a reused buffer (header and version from them). Of a version-2 file it reads
// the front of the body (names, values, weapons) into a bare Mech and tests the criteria
// (TMechMatchesCriteria) on it; only a design that passes has the rest of its file checked
// as the full read checks it (MechSearchParse: no slots, history or configuration stores
// are made) and goes to the caller as a SearchResultRow, at once. Version-1 files,
// unreadable, truncated and damaged files are passed over without a message. The walk steps the search's progress helper
// it is given after every file, every folder and every sub-folder name it lists: events
// are pumped only there (throttled), and a raised stop flag ends the walk at that point.
//
// Used by the open-by-search window and the batch printing window; each passes its own
// criteria and its own progress helper, raises the helper's stop flag from its Stop button
// and sets the helper back to a new one after the walk returned.

#include <QString>
#include <QStringList>
#include <functional>

#include "readout/SearchResultRow.h"

class Mech;
class Progress;
struct SearchCriteria;

// Receives each matching file's row as soon as it is found.
using SearchRowSink = std::function<void(const SearchResultRow& row)>;

// Walks the Dirs of criteria in order: an entry with SubFolders searches the folder,
// then all its sub-folders (GetSubFolders, listed completely before the first file is
// opened); an entry without, the folder alone. Entries with an empty path and the "-1" of
// an empty folder list are skipped. A stop request ends the whole walk at the next step.
void SearchFolders(const SearchCriteria& criteria, const SearchRowSink& sink, Progress& progress);

// Searches one folder without its sub-folders: one trailing "/" is removed from folder
// (the root stays "/"). The regular files named "*.zqm" in any letter case (no hidden
// files, no FIFOs or other special files, which could block a read) are read in name order
// ignoring case. A folder that is missing or cannot be listed yields nothing. Returns false
// when the walk was stopped.
bool SearchFolder(QString& folder, const SearchCriteria& criteria, const SearchRowSink& sink, Progress& progress);

// Reads one file as the walk reads a matching one: true when the file is a version-2 mech
// file that the full read accepts, with what its row shows in mech (the names, the design
// values, the weapon list and the configuration names; no slots, history or configuration
// stores). mech must be a fresh design.
bool ReadSearchedMechFile(const QString& path, Mech& mech);
