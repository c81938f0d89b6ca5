#include "files/MechOpenCommon.h"

#include "design/Mech.h"

#include <QFile>
#include <QFileInfo>

#include "common/BinaryRecord.h"
#include "common/UiServices.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/QuietMessages.h"

MechFileHead ReadMechFileHead(const QByteArray& data) {
    QByteArray head = data.left(kMechFileHeadSize);
    if (head.size() < kMechFileHeadSize) head.append(QByteArray(kMechFileHeadSize - head.size(), '\0'));
    BinaryReader reader(head);
    MechFileHead result;
    result.headerOk = CheckHeader(reader, kMechFileHeaderWidth, QString::fromLatin1(kMechFileHeader));
    result.version = reader.readInt16();
    return result;
}

void RefuseFile(bool quiet, QString& refusal, const QString& text, const QString& title) {
    if (quiet) {
        refusal = text;
        return;
    }
    Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
}

void ReportReadFailure(bool quiet, QString& refusal, const ErrorInfo& failure) {
    if (quiet) {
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

bool ReadMechFileOrReport(Mech& mech, const QString& path, bool quiet, QString& errorText, QByteArray& data) {
    ErrorInfo failure;
    if (ReadMechFileBytes(path, data, failure)) return true;
    mech.SetSaveFilename(path);
    QString refusal;
    ReportReadFailure(quiet, refusal, failure);
    if (quiet) errorText = refusal;
    return false;
}
