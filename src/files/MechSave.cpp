// Saving a design as a version-2 mech file.
//
// The file is built in memory and written through a temporary file that is renamed over the
// target only when it is complete, so a failed save leaves the old file as it was and no
// partly written file behind. A target that is read-only is refused (as the platform this
// format comes from refuses to replace a read-only file), even where the folder would allow
// the rename.

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "common/BusyGuards.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "files/MechFileIO.h"
#include "files/MechFileWriter.h"
#include "files/QuietMessages.h"

namespace {

enum class SaveFailureKind { None, Access, Other };

struct SaveFailure {
    SaveFailureKind kind = SaveFailureKind::None;
    ErrorInfo error;
};

SaveFailure AccessFailure(const QString& why) { return {SaveFailureKind::Access, {kErrPathFileAccess, why}}; }

// A file without any write permission bit is read-only even for a user the system lets
// write anyway (the "User" bits report what the current user may do, not the file's mode).
bool IsReadOnly(const QFileInfo& info) {
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(info.permissions() & writeBits) || !info.isWritable();
}

// Writes the bytes over the target through a temporary file.
SaveFailure WriteTarget(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return AccessFailure(QStringLiteral("Path not found"));
    if (info.isDir()) return AccessFailure(QStringLiteral("The target is a folder"));
    if (info.exists() && IsReadOnly(info))
        return AccessFailure(QStringLiteral("The target file is read-only"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return AccessFailure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {SaveFailureKind::Other, {kErrDiskFull, why}};
    }
    if (!file.commit()) {
        const bool access = file.error() == QFileDevice::OpenError ||
                            file.error() == QFileDevice::PermissionsError ||
                            file.error() == QFileDevice::RenameError;
        return {access ? SaveFailureKind::Access : SaveFailureKind::Other,
                {access ? kErrPathFileAccess : kErrFileIO, file.errorString()}};
    }
    return {};
}

QString SaveErrorText(const QString& path) {
    return QStringLiteral("An error occured while trying to save the mech as:") + QStringLiteral("\r\n\r\n") +
           path + QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "This error is probably a result of the target file being read-only or the path you wish to "
               "save "
               "to does not exist. Please check the file and try to save this mech again.");
}

}  // namespace

bool BuildMechData(Mech& mech, QByteArray& out, ErrorInfo& failure) {
    try {
        // Every flag goes out as -1 or 0, whatever value the file it was read from held.
        BinaryWriter writer;
        WriteMechFile(mech, writer);
        out = std::move(writer.data());
        return true;
    } catch (const std::exception& e) {
        failure = ErrorInfo{kErrObjectNotSet, QString::fromLocal8Bit(e.what())};
    }
    return false;
}

bool SaveMech(Mech& mech, const QString& path, bool quiet) {
    ScopedBusyCursor busy;
    // A quiet save (the bulk conversion) shows nothing, not even the configuration store's
    // own report.
    QuietMessageCollector collector(quiet);

    // The live OmniMech configuration goes into its store first, so that the file carries
    // every configuration as it stands; a store that fails has reported itself.
    if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0 && !mech.SaveCurrentConfig())
        return false;

    SaveFailure failure;
    QByteArray bytes;
    if (!BuildMechData(mech, bytes, failure.error))
        failure.kind = SaveFailureKind::Other;
    else
        failure = WriteTarget(path, bytes);

    if (failure.kind == SaveFailureKind::None) {
        mech.SetSaveFilename(path);
        return true;
    }
    if (!quiet) {
        if (failure.kind == SaveFailureKind::Access)
            Services().message(SaveErrorText(path), QStringLiteral("Save Error"), MsgButtons::Ok,
                               MsgIcon::None);
        else
            ReportError(QStringLiteral("Mech.SaveMech"), true, true, failure.error);
    }
    return false;
}
