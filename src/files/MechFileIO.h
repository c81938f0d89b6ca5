#pragma once
// Mech files from and to memory: the work behind Mech::TOpenMech, TOpenMechV1 and SaveMech,
// for callers that hold the bytes already (the benchmark, the fuzz targets).

#include <QByteArray>
#include <QString>

#include "common/Log.h"

class Mech;
struct CritSlotRecord;
template <typename T>
class QList;

// Reads a whole mech file held in memory into a newly created design, as TOpenMech does
// with the file at path (path becomes SaveFilename and locates a version-1 design's
// history file). True when the design was read.
bool ReadMechData(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText);
// The version-1 reader on bytes in memory (the version number is not looked at).
bool ReadMechDataV1(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText);

// The version-2 bytes of the design (the live OmniMech configuration must have been stored
// already). False, with the failure, when the design cannot be written.
bool BuildMechData(Mech& mech, QByteArray& out, ErrorInfo& failure);

// Lays saved slots into the design: each replaces the slot at its index (the location grows
// when the index lies beyond its last slot) with every flag.
void LaySavedSlots(Mech& mech, const QList<CritSlotRecord>& saved);

// Error numbers of the mech file readers and writer.
constexpr qint32 kErrObjectNotSet = 91;
constexpr qint32 kErrDiskFull = 61;
