#include "search/SearchWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "common/BinaryRecord.h"
#include "common/CaseOrder.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "design/Mech.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/MechOpenCommon.h"
#include "rules/ConstructionTables.h"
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

bool SearchResultColumnIsFigure(int column) { return column == 3 || column == 6; }

QString SearchSpeedText(const Mech& m) {
    return gGetWalkingText(m.Walking(), m.MASC(), m.Supercharger()) + QLatin1Char('/') +
           QString::number(m.Running()) + QLatin1Char('/') + QString::number(m.Jumping());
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

// Reads a regular file's bytes: open, size and read, as `cat` does (no further look-ups).
bool ReadWholeFile(const QString& path, QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.size() > BinaryReader::kMaxFileSize) return false;
    data = file.readAll();
    return data.size() <= BinaryReader::kMaxFileSize;
}

bool ReadSearchedBytes(const QString& path, const QByteArray& data, Mech& mech) {
    const MechFileHead head = ReadMechFileHead(data);
    // Only version-2 files are listed: a version-1 file is never read for the search.
    if (!head.headerOk || head.version != kMechFileVersion) return false;
    QString errorText;
    return ReadMechData(mech, path, data, true, errorText);
}

}  // namespace

bool ReadSearchedMechFile(const QString& path, Mech& mech) {
    // Ordinary files only: opening a FIFO or a device could block.
    if (!QFileInfo(path).isFile()) return false;
    QByteArray data;
    return ReadWholeFile(path, data) && ReadSearchedBytes(path, data, mech);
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
        if (entry.isFile() && ReadWholeFile(path, data)) {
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
