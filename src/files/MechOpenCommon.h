#pragma once
// What the mech file readers share: the header test, the refusal and failure reports, and
// reading a file's bytes.

#include <QByteArray>
#include <QString>
#include <functional>

#include "common/Log.h"
#include "files/MechFileIO.h"

class Mech;
class QuietMessageCollector;

// The 25-character header field and the version number that follows it.
inline constexpr int kMechFileHeadSize = 27;

struct MechFileHead {
    bool headerOk = false;
    qint16 version = 0;
};

// The header test and the version of a file's first bytes. Missing bytes read as zero, so
// an empty file fails the header test and a file cut inside the version reads version 0.
MechFileHead ReadMechFileHead(const QByteArray& data);

// A refused header or version: told as Shown, a message box with the critical icon, an OK
// button and the title; otherwise the text goes into refusal.
void RefuseFile(ReadTelling telling, QString& refusal, const QString& text, const QString& title);

// A failure of the read: told as Shown, the error reporter shows and logs it under
// "Mech.OpenMech"; otherwise refusal becomes "(number) description".
void ReportReadFailure(ReadTelling telling, QString& refusal, const ErrorInfo& failure);

// The failure of a damaged or truncated file, with the reader's finding.
ErrorInfo DamagedFailure(const QString& detail);

// The error text of a quiet read: the messages collected during the read, then the refusal
// or failure text; errorText is left alone when both are empty.
void FinishQuietText(const QuietMessageCollector& collector, const QString& refusal, QString& errorText);

// The whole file. A missing file gives no bytes (it reads as an empty file); a file that
// exists but cannot be read, or is too large for a mech file, is a failure.
bool ReadMechFileBytes(const QString& path, QByteArray& data, ErrorInfo& failure);
// ReadMechFileBytes for the open calls: a failure names the file in the design (as a
// failed read does), is reported (ReportReadFailure; unless Shown, into errorText) and
// returns false.
bool ReadMechFileOrReport(Mech& mech, const QString& path, ReadTelling telling, QString& errorText,
                          QByteArray& data);

// A locked OmniMech's stored layouts (base chassis and configurations) fitted to the design's
// locations as the open left them, since a switch lays a configuration into those slots:
// slots stored past a location's end (the slots of a quad's front legs or of the
// limited-slots rule) go, when they hold no item. An item in a slot past the end makes the
// file damaged (false, with the finding in failure: a configuration made live would lose
// it), and so does a location stored with fewer slots than the design's where
// shorterDamaged (the version-1 reader, which stores every configuration again from the
// design's slots).
bool FitStoredLayoutsToSlots(Mech& mech, ErrorInfo& failure, bool shorterDamaged);

// The version-1 reader behind ReadMechDataV1, after the caller set SaveFilename (which
// locates the history file), the busy cursor and the quiet message collector.
// settle: as for ReadMechData.
bool ReadMechV1Body(Mech& mech, const QByteArray& data, ReadTelling telling, QString& refusal,
                    const std::function<void(Mech&)>& settle = {});
