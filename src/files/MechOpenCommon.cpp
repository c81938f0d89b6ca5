/*
 * Shared helpers for the mech file readers. ReadMechFileBytes loads a whole file within the
 * reader's size limit, and ReadMechFileOrReport wraps it for the open calls. ReadMechFileHead
 * tests the fixed header and takes the version from the first bytes. RefuseFile and
 * ReportReadFailure send a refusal to a message box or the error reporter, or, on a quiet read,
 * into a refusal string. FinishQuietText then joins that string after the collected messages.
 * FitStoredLayoutsToSlots trims a locked OmniMech's stored layouts to the design's slot counts
 * after checking that no item would be lost.
 */
#include "files/MechOpenCommon.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "common/BinaryRecord.h"
#include "common/UiServices.h"
#include "design/ConfigStorage.h"
#include "design/LocCriticalSlot.h"
#include "design/Mech.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/QuietMessages.h"

MechFileHead ReadMechFileHead(const QByteArray& data) {
    // Taken from the bytes without decoding: the header field, read as Windows-1252 text and
    // trimmed of its blanks, is the (ASCII) header exactly when its bytes are blanks, the
    // header's bytes and blanks, as every other byte decodes to a character outside ASCII.
    unsigned char head[kMechFileHeadSize] = {};
    // At most kMechFileHeadSize bytes are copied, and the rest of head stays zero. A 10-byte file,
    // for example, fills only the first 10 bytes.
    std::memcpy(head, data.constData(), size_t(std::min<qsizetype>(data.size(), kMechFileHeadSize)));
    const auto* first = reinterpret_cast<const char*>(head);
    const char* last = first + kMechFileHeaderWidth;
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    MechFileHead result;
    result.headerOk = std::string_view(first, size_t(last - first)) == kMechFileHeader;
    // The version is little-endian, low byte first. Bytes 0x02 0x01 read as 0x0102 = 258.
    result.version =
        qint16(quint16(head[kMechFileHeaderWidth]) | quint16(head[kMechFileHeaderWidth + 1]) << 8);
    return result;
}

void RefuseFile(ReadTelling telling, QString& refusal, const QString& text, const QString& title) {
    // Any telling other than Shown stores the text and shows nothing.
    if (telling != ReadTelling::Shown) {
        refusal = text;
        return;
    }
    Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
}

void ReportReadFailure(ReadTelling telling, QString& refusal, const ErrorInfo& failure) {
    if (telling != ReadTelling::Shown) {
        refusal = QStringLiteral("(%1) %2").arg(failure.number).arg(failure.description);
        return;
    }
    ReportError(QStringLiteral("Mech.OpenMech"), true, true, failure);
}

ErrorInfo DamagedFailure(const QString& detail) {
    return ErrorInfo{kErrInvalidFileFormat, MechDamagedText(detail)};
}

// The collected messages come first, and the refusal follows on a new CRLF line. A refusal alone,
// with no messages, gets no leading line break.
void FinishQuietText(const QuietMessageCollector& collector, const QString& refusal, QString& errorText) {
    QString text;
    collector.AppendTo(text);
    if (!refusal.isEmpty()) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += refusal;
    }
    if (!text.isEmpty()) errorText = text;
}

bool ReadMechFileBytes(const QString& path, QByteArray& data, ErrorInfo& failure) {
    // Cleared first, so every early return below leaves data empty.
    data.clear();
    const QFileInfo info(path);
    // An empty path or a missing file gives success with no bytes. The reader then fails the
    // header test on the empty data.
    if (path.isEmpty() || !info.exists()) return true;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        failure = ErrorInfo{kErrPathFileAccess,
                            QStringLiteral("Path/File access error: %1")
                                .arg(info.isDir() ? QStringLiteral("is a folder") : file.errorString())};
        return false;
    }
    // The size is checked before readAll, so an oversized file is not loaded. The check after the
    // read catches a file that grew in between.
    if (file.size() > BinaryReader::kMaxFileSize) {
        failure = ErrorInfo{kErrInvalidFileFormat, MechDamagedText(QStringLiteral("the file is too large"))};
        return false;
    }
    data = file.readAll();
    if (data.size() > BinaryReader::kMaxFileSize) {  // grew while it was read
        data.clear();
        failure = ErrorInfo{kErrInvalidFileFormat, MechDamagedText(QStringLiteral("the file is too large"))};
        return false;
    }
    return true;
}

bool ReadMechFileOrReport(Mech& mech, const QString& path, ReadTelling telling, QString& errorText,
                          QByteArray& data) {
    ErrorInfo failure;
    if (ReadMechFileBytes(path, data, failure)) return true;
    // The path is set even on failure, so the design names the file it failed to read.
    mech.SetSaveFilename(path);
    QString refusal;
    ReportReadFailure(telling, refusal, failure);
    // ReportReadFailure fills refusal only when not Shown, so errorText changes only on a quiet
    // read.
    if (telling != ReadTelling::Shown) errorText = refusal;
    return false;
}

// All layouts are checked in every location before any is cut, so a failure leaves every layout
// whole. For example, with 12 design slots and a stored last index of 13, stored is 14, and slots
// 12 and 13 must hold no item.
bool FitStoredLayoutsToSlots(Mech& mech, ErrorInfo& failure, bool shorterDamaged) {
    MechFields& f = mech.Fields();
    // No base layout means there is no locked OmniMech layout to fit.
    if (!f.OmniBaseSlots) return true;
    // The base chassis comes first, then each named configuration that has a stored layout. A name
    // without one is skipped.
    std::vector<std::shared_ptr<OmniCritLocationStorage>> layouts{f.OmniBaseSlots};
    for (const QString& name : f.ConfigNames) {
        if (std::shared_ptr<OmniCritLocationStorage> layout = f.ConfigSlots.Find(name))
            layouts.push_back(layout);
    }
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const int gridSlots = mech.Slots(loc).SlotCount();
        for (const std::shared_ptr<OmniCritLocationStorage>& layout : layouts) {
            if (!layout->IsSized(loc)) continue;
            const int stored = layout->Slots(loc) + 1;
            // A shorter location fails only when shorterDamaged is set. The loop below cannot run
            // then, since stored is less than gridSlots.
            bool fits = stored >= gridSlots || !shorterDamaged;
            for (int i = gridSlots; fits && i < stored; ++i) {
                const CriticalSlot* slot = layout->GetSlot(loc, i);
                fits = !slot || !slot->HoldsItem();
            }
            if (!fits) {
                failure =
                    DamagedFailure(QStringLiteral("body location %1 of the OmniMech layout \"%2\" holds %3 "
                                                  "slots where the design has %4")
                                       .arg(loc)
                                       .arg(layout->ConfigName)
                                       .arg(stored)
                                       .arg(gridSlots));
                return false;
            }
        }
    }
    // The base chassis comes first: a configuration location that is the base chassis
    // location is cut with it.
    for (const std::shared_ptr<OmniCritLocationStorage>& layout : layouts) {
        for (int loc = 0; loc < kCritLocationCount; ++loc) {
            const int gridSlots = mech.Slots(loc).SlotCount();
            // Locations that are unsized, or already within the design's count, are left as they
            // are.
            if (!layout->IsSized(loc) || layout->Slots(loc) + 1 <= gridSlots) continue;
            // The location is cut to a last index of gridSlots - 1, so that it holds exactly
            // gridSlots slots.
            layout->CutSlots(loc, gridSlots - 1);
        }
    }
    return true;
}
