#include "search/SearchWalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "common/BinaryRecord.h"
#include "common/CaseOrder.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "design/Mech.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/MechFileReader.h"
#include "files/MechOpenCommon.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "search/SearchCriteria.h"


// ---- The walk -------------------------------------------------------------------------------

namespace {

// The buffer a file is read into starts this large, so most mech files take one read.
constexpr qsizetype kFirstReadSize = 64 * 1024;

// Reads a file's bytes into `data`, reusing its buffer: open, read to the end, close, as
// `cat` does (no stat: the listing told the file type). Opened without waiting, so a file
// that became a FIFO since the listing cannot block. False when the file cannot be opened
// or read, or holds more than a mech file may.
bool ReadFileInto(const QString& path, QByteArray& data) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    qsizetype size = 0;
    bool ok = true;
    data.resize(std::max(data.capacity(), kFirstReadSize));
    for (;;) {
        if (size == data.size()) {
            if (size > BinaryReader::kMaxFileSize) break;
            data.resize(size * 2);
        }
        const ssize_t got = ::read(fd, data.data() + size, size_t(data.size() - size));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        size += got;
    }
    ::close(fd);
    data.resize(size);
    return ok && size <= BinaryReader::kMaxFileSize;
}

bool IsVersion2(const QByteArray& data) {
    const MechFileHead head = ReadMechFileHead(data);
    return head.headerOk && head.version == kMechFileVersion;
}

// Whether a version-2 file gives a row, its design kept in mech as far as the row shows
// it. The criteria are tested on the front of the body (the values and weapons they test)
// first: a design that fails them gives no row, whatever the rest of the file holds. Only
// one that passes has the rest checked as the full read checks it (a file damaged further
// on is refused as the full read refuses it); without criteria (`criteria` null) every
// file that the full read accepts gives a row.
bool ReadSearchedBytes(const QString& path, const QByteArray& data, Mech& mech, const SearchCriteria* criteria) {
    BinaryReader reader(data);
    reader.skip(kMechFileHeadSize);
    MechSearchParse parse(reader, mech.Fields());
    if (!parse.ReadFront()) return false;
    if (criteria && !TMechMatchesCriteria(mech, *criteria)) return false;
    if (!parse.CheckRest()) return false;
    mech.SetSaveFilename(path);
    return true;
}

}  // namespace

bool ReadSearchedMechFile(const QString& path, Mech& mech) {
    // Ordinary files only: opening a FIFO or a device could block.
    if (!QFileInfo(path).isFile()) return false;
    QByteArray data;
    // Only version-2 files are listed: a version-1 file is never read for the search.
    return ReadFileInto(path, data) && IsVersion2(data) && ReadSearchedBytes(path, data, mech, nullptr);
}

bool SearchFolder(QString& folder, const SearchCriteria& criteria, const SearchRowSink& sink, Progress& progress) {
    if (folder.size() > 1 && zIsPathSeparator(folder.back())) folder.chop(1);
    const QString listed = folder;
    const QString prefix = folder == QLatin1String("/") ? QString() : folder;
    // Ordinary files only: QDir::Files without QDir::System leaves FIFOs, sockets and
    // devices out, and hidden files. The names are matched as the name filter "*.zqm" would
    // match them (without regard to case) and sorted once; the listing carries the file
    // type, so no file is looked up again before it is opened.
    QStringList names;
    for (QDirIterator it(listed, QDir::Files); it.hasNext();) {
        it.next();
        QString name = it.fileName();
        if (name.endsWith(QLatin1String(".zqm"), Qt::CaseInsensitive) && it.fileInfo().isFile())
            names.append(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    QByteArray data;
    // One design for the folder: each file is read into a new design's values. The search
    // read lays no slots, so its slots stay those of a new design.
    Mech mech;
    const MechFields fresh = mech.Fields();
    for (const QString& name : std::as_const(names)) {
        const QString path = prefix + QLatin1Char('/') + name;
        if (ReadFileInto(path, data) && IsVersion2(data)) {
            mech.Fields() = fresh;
            if (ReadSearchedBytes(path, data, mech, &criteria) && sink) sink(MakeSearchResultRow(mech, path));
        }
        if (!progress.step()) return false;
    }
    return true;
}

void SearchFolders(const SearchCriteria& criteria, const SearchRowSink& sink, Progress& progress) {
    // The walk works on its own copy: an event handled during a step may change the
    // window's criteria, never the running walk's.
    const SearchCriteria walked = criteria;
    const QList<SearchFolderEntry>& dirs = walked.Dirs;
    for (const SearchFolderEntry& entry : dirs) {
        if (entry.Path.isEmpty() || entry.Path == QLatin1String("-1")) continue;
        if (entry.SubFolders) {
            QStringList folders{entry.Path};
            GetSubFolders(entry.Path, folders, &progress);
            if (progress.stopRequested()) return;
            for (QString folder : folders) {
                if (folder.isEmpty()) continue;
                if (!SearchFolder(folder, walked, sink, progress)) return;
                if (!progress.step()) return;
            }
        } else {
            QString folder = entry.Path;
            if (!SearchFolder(folder, walked, sink, progress)) return;
        }
        if (!progress.step()) return;
    }
}
