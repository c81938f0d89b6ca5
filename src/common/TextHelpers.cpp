#include "common/TextHelpers.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

#include "common/Progress.h"
#include "common/Settings.h"

// ---- Text -------------------------------------------------------------------------------------

QString zReplace(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return text;
    if (replacement.contains(find)) {
        QString once = text;
        return once.replace(find, replacement);
    }
    QString current = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = current.indexOf(find, from);
        if (at < 0) break;
        current = current.left(at) + replacement + current.mid(at + find.size());
        // Nothing before `at` matched, so a new occurrence starts at the earliest where it
        // can overlap the replacement.
        from = qMax<qsizetype>(0, at - find.size() + 1);
    }
    return current;
}

QString TrimLeftBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

void zPadString(QString& text, const QString& fill, int width) {
    if (fill.isEmpty() || text.size() >= width) return;
    text.prepend(QString(width - text.size(), fill.at(0)));
}

void AppendWithSeparator(QString& list, const QString& item, const QString& separator) {
    if (list.isEmpty())
        list = item;
    else
        list += separator + item;
}

QString DefaultAmmoSpecialHeader() { return QStringLiteral("@%0 [%1] (%2)"); }
QString DefaultAmmoStandardHeader() { return QStringLiteral("@%0 (%2)"); }

QString gFormatAmmoHeaderWith(const QString& specialTemplate, const QString& standardTemplate,
                              const QString& ammoName, const QString& specialName, qint16 shots) {
    QString header;
    if (!specialName.isEmpty()) {
        header = zReplace(specialTemplate, QStringLiteral("%0"), ammoName);
        header = zReplace(header, QStringLiteral("%1"), specialName);
    } else {
        header = zReplace(standardTemplate, QStringLiteral("%0"), ammoName);
    }
    return zReplace(header, QStringLiteral("%2"), QString::number(shots));
}

QString gFormatAmmoHeader(const QString& ammoName, const QString& specialName, qint16 shots) {
    return gFormatAmmoHeaderWith(gSettings.DefaultAmmoSpecialHeader, gSettings.DefaultAmmoStandardHeader,
                                 ammoName, specialName, shots);
}

// ---- Paths ------------------------------------------------------------------------------------

bool zIsPathSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

QString zToNativeSeparators(const QString& path) {
    QString out = path;
    return out.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

namespace {
qsizetype lastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (zIsPathSeparator(path.at(i))) return i;
    return -1;
}
}  // namespace

QString zRemoveExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.left(dot);
}

QString zGetPathFromFile(const QString& path) {
    const qsizetype sep = lastSeparator(path);
    return sep < 0 ? QString() : path.left(sep + 1);
}

QString zGetFileFromPath(const QString& path) {
    const qsizetype sep = lastSeparator(path);
    return sep < 0 ? QString() : path.mid(sep + 1);
}

QString zAddBackslash(const QString& path) {
    if (!path.isEmpty() && zIsPathSeparator(path.back())) return path;
    return path + QLatin1Char('/');
}

QString zResolveRelativePath(const QString& baseFolder, const QString& path) {
    if (path.startsWith(QLatin1String("\\\\"))) return path;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) return path;
    if (path.isEmpty() || path.at(0) != QLatin1Char('.')) return path;

    const QString rel = zToNativeSeparators(path);
    const QLatin1String up("../");
    const QLatin1String here("./");

    // How many folders to climb: the "../" in the folder part of the name.
    int upCount = 0;
    QString folder = zGetPathFromFile(rel);
    if (folder.startsWith(here)) folder.remove(0, 2);
    for (qsizetype at = folder.indexOf(up); at >= 0; at = folder.indexOf(up)) {
        ++upCount;
        folder.remove(0, at + 3);
    }

    // What follows the last "../", or the name without its leading "./".
    QString remainder;
    const qsizetype lastUp = rel.lastIndexOf(up);
    if (lastUp >= 0)
        remainder = rel.mid(lastUp + 3);
    else
        remainder = rel.startsWith(here) ? rel.mid(2) : rel;

    // The base folder's components; the root of an absolute base stays.
    const QString base = zToNativeSeparators(baseFolder);
    const bool rooted = base.startsWith(QLatin1Char('/'));
    QStringList parts = base.split(QLatin1Char('/'));
    while (!parts.isEmpty() && parts.first().isEmpty()) parts.removeFirst();
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();

    QString result = rooted ? QStringLiteral("/") : QString();
    const qsizetype keep = parts.size() - upCount;
    for (qsizetype i = 0; i < keep; ++i) result += parts.at(i) + QLatin1Char('/');
    return result + remainder;
}

// ---- Files and folders ----------------------------------------------------------------------

bool TFileExists(const QString& path) {
    // No file name holds a NUL character (a name read from a damaged file may).
    if (path.isEmpty() || path.contains(QChar(0))) return false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        file.close();
        return true;
    }
    // Opening failed: only a missing file or folder counts as "does not exist"; an entry
    // that is there but cannot be opened (no permission, locked) counts as existing.
    return QFileInfo::exists(path);
}

bool TFolderExists(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

namespace {
// One level of GetSubFolders: path is the folder as the caller names it, real its
// canonical path. seen holds the canonical path of every folder listed so far.
bool listSubFolders(const QString& path, const QString& real, QSet<QString>& seen, QStringList& folders,
                    Progress* progress) {
    const QString base = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    const QString realBase = real.endsWith(QLatin1Char('/')) ? real : real + QLatin1Char('/');
    const QFileInfo info(base);
    if (!info.isDir() || !info.isReadable()) return true;
    // Only the folders and the links to folders are listed; hidden entries and broken
    // links are left out. The entry type comes with the listing, so an ordinary file costs
    // no lookup and no name; only a link, or an entry of unknown type, is looked up.
    struct Entry {
        QString name;
        bool link;
    };
    QList<Entry> entries;
    DIR* dir = ::opendir(QFile::encodeName(base).constData());
    if (!dir) return true;
    while (const dirent* d = ::readdir(dir)) {
        if (d->d_name[0] == '.') continue;  // ".", ".." and hidden entries
        if (d->d_type == DT_DIR) {
            entries.append({QFile::decodeName(d->d_name), false});
        } else if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) {
            QString name = QFile::decodeName(d->d_name);
            const QFileInfo entry(base + name);
            if (entry.isDir()) entries.append({std::move(name), entry.isSymLink()});
        }
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        const int c = x.name.compare(y.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x.name < y.name;
    });
    QList<std::pair<QString, QString>> direct;  // the path and the canonical path
    for (const Entry& entry : std::as_const(entries)) {
        const QString& name = entry.name;
        // A folder that is no link lies where its parent really is; a link is resolved.
        const QString canonical = entry.link ? QFileInfo(base + name).canonicalFilePath() : realBase + name;
        if (!canonical.isEmpty() && !seen.contains(canonical)) {
            seen.insert(canonical);
            folders.append(base + name);
            direct.append({base + name, canonical});
        }
        if (progress && !progress->step()) return false;
    }
    for (const auto& [sub, canonical] : direct)
        if (!listSubFolders(sub, canonical, seen, folders, progress)) return false;
    return true;
}
}  // namespace

void GetSubFolders(const QString& path, QStringList& folders, Progress* progress) {
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) return;  // no such folder
    QSet<QString> seen{real};
    listSubFolders(path, real, seen, folders, progress);
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
