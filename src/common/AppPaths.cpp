/*
 * Resolves the program folder and the writable folder. Test overrides are held in file-scope
 * strings, and the writable folder is cached after its first probe. writableFolder tries the
 * program folder with a real temporary file; failing that, it uses the per-user data location, or
 * a folder under the home directory when there is none, and creates it. Setting either override
 * clears the cache, so the next call probes again.
 */
#include "common/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString gProgramOverride;
QString gWritableOverride;
QString gWritableCached;

bool folderIsWritable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // Probe with a real file: permission bits alone do not tell about read-only mounts.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".qx-write-probe-XXXXXX")));
    // QTemporaryFile deletes its probe file when it goes out of scope.
    return probe.open();
}
}  // namespace

QString AppPaths::programFolder() {
    if (!gProgramOverride.isEmpty()) return gProgramOverride;
    // Without an application object there is no executable folder, so the current directory stands
    // in.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString AppPaths::writableFolder() {
    if (!gWritableOverride.isEmpty()) return gWritableOverride;
    // Because of the cache, the probe runs once; a folder that turns read-only later is not
    // noticed.
    if (!gWritableCached.isEmpty()) return gWritableCached;
    const QString program = programFolder();
    if (folderIsWritable(program)) {
        gWritableCached = program;
    } else {
        QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.quorvalindrex");
        QDir().mkpath(data);
        gWritableCached = data;
    }
    return gWritableCached;
}

QString AppPaths::writablePath(const QString& fileName) {
    return QDir(writableFolder()).filePath(fileName);
}

QString AppPaths::readablePath(const QString& fileName) {
    const QString writable = writablePath(fileName);
    // When the program folder is writable, both candidates name the same file.
    if (QFileInfo::exists(writable)) return writable;
    return QDir(programFolder()).filePath(fileName);
}

void AppPaths::setProgramFolder(const QString& folder) {
    gProgramOverride = folder;
    gWritableCached.clear();
}

void AppPaths::setWritableFolder(const QString& folder) {
    gWritableOverride = folder;
    gWritableCached.clear();
}
