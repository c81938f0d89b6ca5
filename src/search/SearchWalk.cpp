#include "search/SearchWalk.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// Reads the file at `path` (its name's bytes) into `data`, reusing its buffer: open, read to the end, close, as
// `cat` does (no stat: the listing told the file type). Opened without waiting, so a file
// that became a FIFO since the listing cannot block. False when the file cannot be opened
// or read, or holds more than a mech file may.
bool ReadFileInto(const QByteArray& path, QByteArray& data) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
bool ReadSearchedBytes(const QByteArray& data, Mech& mech, const SearchCriteria* criteria) {
    BinaryReader reader(data);
    reader.skip(kMechFileHeadSize);
    MechSearchParse parse(reader, mech.Fields());
    if (!parse.ReadFront()) return false;
    if (criteria && !TMechMatchesCriteria(mech, *criteria)) return false;
    return parse.CheckRest();
}

// A mech file of a folder's listing: its name's bytes as the folder gave them, and the
// name as text where it is not plain ASCII (an ASCII name's bytes are its text).
struct ListedFile {
    QByteArray bytes;
    QString name;  // empty for an ASCII name
    QByteArray folded;  // an ASCII name in lower case, the key of the order

    QString text() const { return name.isEmpty() ? QString::fromLatin1(bytes) : name; }
};

bool IsAscii(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80) return false;
    return true;
}

// Whether a listed name ends in ".zqm" in any letter case. Its last four bytes decide: a
// multi-byte character holds no ASCII byte, and no other character folds to these letters.
bool HasMechFileSuffix(const char* name, size_t length) {
    if (length < 4) return false;
    const char* end = name + length - 4;
    return end[0] == '.' && (end[1] | 0x20) == 'z' && (end[2] | 0x20) == 'q' && (end[3] | 0x20) == 'm';
}

// The order of the listing, the names compared without regard to case and then with it
// (LessIgnoringCase). Two ASCII names compare by their lower-case bytes, then by their
// bytes, which orders them as their texts do.
bool ListedBefore(const ListedFile& a, const ListedFile& b) {
    if (!a.name.isEmpty() || !b.name.isEmpty()) return LessIgnoringCase(a.text(), b.text());
    const int folded = a.folded.compare(b.folded);
    return folded != 0 ? folded < 0 : a.bytes.compare(b.bytes) < 0;
}

// The mech files of one folder in name order: the regular files and the links to regular
// files named "*.zqm" in any letter case, without hidden files, FIFOs or other special
// files, which could block a read. The entry type comes with the listing, so an ordinary
// file costs no lookup; only a link, or an entry of unknown type, is looked up. A folder
// that is missing or cannot be listed gives none.
std::vector<ListedFile> ListMechFiles(const QString& folder) {
    std::vector<ListedFile> files;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir) return files;
    while (const dirent* d = ::readdir(dir)) {
        if (d->d_name[0] == '.') continue;  // ".", ".." and hidden entries
        if (!HasMechFileSuffix(d->d_name, std::strlen(d->d_name))) continue;
        if (d->d_type != DT_REG) {
            if (d->d_type != DT_LNK && d->d_type != DT_UNKNOWN) continue;
            struct stat info;
            const QByteArray path = encoded + '/' + d->d_name;
            if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        }
        ListedFile file;
        file.bytes = QByteArray(d->d_name);
        if (IsAscii(d->d_name))
            file.folded = file.bytes.toLower();
        else
            file.name = QFile::decodeName(d->d_name);
        files.push_back(std::move(file));
    }
    ::closedir(dir);
    std::stable_sort(files.begin(), files.end(), ListedBefore);
    return files;
}

}  // namespace

bool ReadSearchedMechFile(const QString& path, Mech& mech) {
    // Ordinary files only: opening a FIFO or a device could block.
    if (!QFileInfo(path).isFile()) return false;
    QByteArray data;
    // Only version-2 files are listed: a version-1 file is never read for the search.
    if (!ReadFileInto(QFile::encodeName(path), data) || !IsVersion2(data) || !ReadSearchedBytes(data, mech, nullptr))
        return false;
    mech.SetSaveFilename(path);
    return true;
}

bool SearchFolder(QString& folder, const SearchCriteria& criteria, const SearchRowSink& sink, Progress& progress) {
    if (folder.size() > 1 && zIsPathSeparator(folder.back())) folder.chop(1);
    const QString prefix = folder == QLatin1String("/") ? QString() : folder;
    std::vector<ListedFile> files = ListMechFiles(folder);
    // One path buffer for the folder: the folder's bytes, "/", then each file's name.
    QByteArray path = QFile::encodeName(prefix);
    path.append('/');
    const qsizetype nameAt = path.size();
    QByteArray data;
    // One design for the folder: each file is read into a new design's values. The search
    // read lays no slots, so its slots stay those of a new design.
    Mech mech;
    const MechFields fresh = mech.Fields();
    for (const ListedFile& file : files) {
        path.truncate(nameAt);
        path.append(file.name.isEmpty() ? file.bytes : QFile::encodeName(file.name));
        if (ReadFileInto(path, data) && IsVersion2(data)) {
            mech.Fields() = fresh;
            if (ReadSearchedBytes(data, mech, &criteria) && sink) {
                sink(MakeSearchResultRow(mech, prefix + QLatin1Char('/') + file.text()));
            }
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
