#pragma once
// Mech files: reading a file into a design and saving a design (TOpenMech, TOpenMechV1,
// SaveMech), and the work behind them on bytes in memory, for callers that hold the bytes
// already (the benchmark, the fuzz targets).

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "common/Log.h"

class Mech;
struct CritSlotRecord;

// Writes the design as a version-2 mech file through a temporary file renamed over
// path, with the design's slots. SaveFilename becomes path only after
// success; a failure leaves any old file as it was and shows "Save Error" (a target that
// is read-only or whose folder is missing) or the error report, unless quiet.
bool SaveMech(Mech& mech, const QString& path, bool quiet);
// Reads a mech file (version 2, or 1 through TOpenMechV1) into a newly created
// design. A damaged file is refused and leaves the design unused. Quiet: nothing is
// shown, the slots of a version-2 file are not laid, and every message goes into
// errorText.
bool TOpenMech(Mech& mech, const QString& path, bool quiet, QString& errorText);
// The header test and the version number of a mech file.
bool TOpenMechForVersion(const QString& path, qint16& version);
// The version-1 reader; lays its slots into the design, quiet or not.
bool TOpenMechV1(Mech& mech, const QString& path, bool quiet, QString& errorText);

// The rules a design read for use is brought under before the stored configurations of a
// version-1 OmniMech are recalculated (the slot rules of a quad and of limited slots among
// them): the open of a design without a window passes them; a design that a window shows
// is refreshed by its window instead, and a read for the stored values only takes none.
using DesignSettle = std::function<void(Mech&)>;

// How a read of a mech file tells what it finds.
enum class ReadTelling {
    // Every message is shown: a refused file in a message box, a failure of the read reported
    // (shown and logged).
    Shown,
    // The messages of a read are shown, but a file that cannot be read shows nothing and
    // logs nothing: its refusal or failure goes into the error text (a run over several
    // files tells every such file once, when it ends).
    FailureInText,
    // Nothing is shown: every message, the refusal or failure among them, goes into the error
    // text.
    Quiet,
};
constexpr ReadTelling ReadTellingOf(bool quiet) { return quiet ? ReadTelling::Quiet : ReadTelling::Shown; }

// Whether a read lays the slots of a version-2 file into the design: a read that is not
// quiet always does; a quiet read only when it is asked to (a design read for use, as the
// open reads it), since a read for the stored values alone needs none.
enum class SavedSlots { UnlessQuiet, Laid };

// Reads a whole mech file held in memory into a newly created design, as TOpenMech does
// with the file at path (path becomes SaveFilename and locates a version-1 design's
// history file). True when the design was read.
bool ReadMechData(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText,
                  const DesignSettle& settle = {}, SavedSlots laid = SavedSlots::UnlessQuiet);
// The same, told as telling says (a read that is not quiet lays the slots).
bool ReadMechData(Mech& mech, const QString& path, const QByteArray& data, ReadTelling telling,
                  QString& errorText, const DesignSettle& settle = {},
                  SavedSlots laid = SavedSlots::UnlessQuiet);
// The version-1 reader on bytes in memory (the version number is not looked at); settle: as
// for ReadMechData.
bool ReadMechDataV1(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText,
                    const DesignSettle& settle = {});

// The version-2 bytes of the design (the live OmniMech configuration must have been stored
// already). False, with the failure, when the design cannot be written.
bool BuildMechData(Mech& mech, QByteArray& out, ErrorInfo& failure);

// Lays saved slots into the design: each replaces the slot at its index (the location grows
// when the index lies beyond its last slot) with every flag.
void LaySavedSlots(Mech& mech, const std::vector<CritSlotRecord>& saved);

// Error numbers of the mech file readers and writer.
constexpr qint32 kErrObjectNotSet = 91;
constexpr qint32 kErrDiskFull = 61;
