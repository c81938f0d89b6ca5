#include "search/SearchWalk.h"

#include <QDir>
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
#include "rules/Vocabulary.h"
#include "search/SearchCriteria.h"

namespace {

Progress& StopSearchProgress() {
    static Progress progress;
    return progress;
}

}  // namespace

// ---- Result rows ----------------------------------------------------------------------------

QStringList SearchResultRow::columns() const {
    return {Path, MechName, MechModel, Tonnage, Speed, TechBase, TechLevel, CurrentConfig, AvailableConfigs};
}

QStringList SearchResultColumnTitles() {
    return {
        QStringLiteral("File Name"),  QStringLiteral("Mech Name"),      QStringLiteral("Mech Ref"),
        QStringLiteral("Tonnage"),    QStringLiteral("Speed"),          QStringLiteral("Tech Base"),
        QStringLiteral("Tech Level"), QStringLiteral("Current Config"), QStringLiteral("Available Configs")};
}

QString SearchSpeedText(const Mech& m) {
    const qint32 w = m.Walking();
    QString text = QString::number(w);
    if (m.MASC() && m.Supercharger())
        text += QStringLiteral(" [") + QString::number(RoundDown(2.5 * w)) + QLatin1Char(']');
    else if (m.MASC() || m.Supercharger())
        text += QStringLiteral(" [") + QString::number(2 * w) + QLatin1Char(']');
    return text + QLatin1Char('/') + QString::number(m.Running()) + QLatin1Char('/') +
           QString::number(m.Jumping());
}

QString SearchCurrentConfigText(const Mech& m) {
    if (!m.IsOmniMech()) return QStringLiteral("N/A");
    return m.OmniBaseLocked() ? m.CurrentConfig() : QStringLiteral("Base");
}

QString SearchAvailableConfigsText(const Mech& m) {
    if (!m.IsOmniMech() || !m.OmniBaseLocked()) return QStringLiteral("N/A");
    QStringList names;
    for (qint16 i = 0; i < m.OmniConfigCount(); ++i) names.append(m.GetOmniConfigName(i));
    return names.join(QLatin1Char(','));
}

SearchResultRow MakeSearchResultRow(const Mech& m, const QString& path) {
    return SearchResultRow{path,
                           m.MechName(),
                           m.MechModel(),
                           QString::number(m.Tonnage()),
                           SearchSpeedText(m),
                           gGetTechBaseName(m.TechBase()),
                           QString::number(m.TechLevel()),
                           SearchCurrentConfigText(m),
                           SearchAvailableConfigsText(m)};
}

// ---- The walk -------------------------------------------------------------------------------

Progress& gStopSearch() { return StopSearchProgress(); }

void ResetStopSearch() { StopSearchProgress() = Progress(); }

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

// Whether the design of a version-2 file could pass the criteria, from a lean read of what
// they test. False only when those values read as the full read reads them and fail the
// test: such a file gives no row, whatever the rest of it holds. A file whose front does
// not read is left to the whole check, which refuses it.
bool MayMatch(const QByteArray& data) {
    Mech lean;
    BinaryReader reader(data);
    reader.skip(kMechFileHeadSize);
    ParseMechSearchValuesV2(reader, lean.Fields());
    return reader.failed() || TMechMatchesCriteria(lean);
}

// A version-2 file checked whole, as the full read checks it, into a bare design that holds
// what its row shows.
bool ReadSearchedBytes(const QString& path, const QByteArray& data, Mech& mech) {
    BinaryReader reader(data);
    reader.skip(kMechFileHeadSize);
    CheckMechBodyV2(reader, mech.Fields());
    if (reader.failed()) return false;
    mech.SetSaveFilename(path);
    return true;
}

}  // namespace

bool ReadSearchedMechFile(const QString& path, Mech& mech) {
    // Ordinary files only: opening a FIFO or a device could block.
    if (!QFileInfo(path).isFile()) return false;
    QByteArray data;
    // Only version-2 files are listed: a version-1 file is never read for the search.
    return ReadFileInto(path, data) && IsVersion2(data) && ReadSearchedBytes(path, data, mech);
}

bool SearchFolder(QString& folder, const SearchRowSink& sink, Progress& progress) {
    if (folder.size() > 1 && zIsPathSeparator(folder.back())) folder.chop(1);
    const QString listed = folder;
    const QString prefix = folder == QLatin1String("/") ? QString() : folder;
    // Ordinary files only: QDir::Files without QDir::System leaves FIFOs, sockets and
    // devices out; name filters match without regard to case. The listing's entries carry
    // the file type, so no file is looked up again before it is opened.
    QFileInfoList entries = QDir(listed).entryInfoList({QStringLiteral("*.zqm")}, QDir::Files, QDir::NoSort);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return LessIgnoringCase(a.fileName(), b.fileName());
    });
    QByteArray data;
    for (const QFileInfo& entry : entries) {
        const QString path = prefix + QLatin1Char('/') + entry.fileName();
        // The criteria are tested on a lean read first; only a design that may pass them is
        // checked whole (which refuses a file damaged further on) and tested again.
        if (entry.isFile() && ReadFileInto(path, data) && IsVersion2(data) && MayMatch(data)) {
            Mech mech;
            if (ReadSearchedBytes(path, data, mech) && TMechMatchesCriteria(mech) && sink)
                sink(MakeSearchResultRow(mech, path));
        }
        if (!progress.step()) return false;
    }
    return true;
}

void SearchFolders(const SearchRowSink& sink, Progress& progress) {
    // The walk works on its own copy: an event handled during a step may change the
    // window's criteria, never the running walk's.
    const QList<SearchFolderEntry> dirs = gSearchCriteria.Dirs;
    for (const SearchFolderEntry& entry : dirs) {
        if (entry.Path.isEmpty() || entry.Path == QLatin1String("-1")) continue;
        if (entry.SubFolders) {
            QStringList folders{entry.Path};
            GetSubFolders(entry.Path, folders, &progress);
            if (progress.stopRequested()) return;
            for (QString folder : folders) {
                if (folder.isEmpty()) continue;
                if (!SearchFolder(folder, sink, progress)) return;
                if (!progress.step()) return;
            }
        } else {
            QString folder = entry.Path;
            if (!SearchFolder(folder, sink, progress)) return;
        }
        if (!progress.step()) return;
    }
}
