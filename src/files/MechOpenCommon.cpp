#include "files/MechOpenCommon.h"

#include "design/Mech.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/BinaryRecord.h"
#include "common/UiServices.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/QuietMessages.h"

MechFileHead ReadMechFileHead(const QByteArray& data) {
    // Taken from the bytes without decoding: the header field, read as Windows-1252 text and
    // trimmed of its blanks, is the (ASCII) header exactly when its bytes are blanks, the
    // header's bytes and blanks, as every other byte decodes to a character outside ASCII.
    unsigned char head[kMechFileHeadSize] = {};
    std::memcpy(head, data.constData(), size_t(std::min<qsizetype>(data.size(), kMechFileHeadSize)));
    const auto* first = reinterpret_cast<const char*>(head);
    const char* last = first + kMechFileHeaderWidth;
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    MechFileHead result;
    result.headerOk = std::string_view(first, size_t(last - first)) == kMechFileHeader;
    result.version = qint16(quint16(head[kMechFileHeaderWidth]) | quint16(head[kMechFileHeaderWidth + 1]) << 8);
    return result;
}

void RefuseFile(ReadTelling telling, QString& refusal, const QString& text, const QString& title) {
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
    data.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return true;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        failure = ErrorInfo{kErrPathFileAccess,
                            QStringLiteral("Path/File access error: %1")
                                .arg(info.isDir() ? QStringLiteral("is a folder") : file.errorString())};
        return false;
    }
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
    mech.SetSaveFilename(path);
    QString refusal;
    ReportReadFailure(telling, refusal, failure);
    if (telling != ReadTelling::Shown) errorText = refusal;
    return false;
}
