/*
 * Encodes, decodes, names and lists search-criteria files. WriteCriteria stores a SearchCriteria
 * member by member, and DecodeCriteriaFile reads the same sequence back, so the two orders must
 * change together. EncodeCriteriaFile and WriteCriteriaFile both go through WriteCriteria.
 * ReadCriteriaFile checks the file and caps its size before decoding. ListCriteriaFiles fully
 * reads each file in the writable and program folders to show its description and date. The
 * numbering helpers turn file names into numbers and pick the lowest free number for a new file.
 * Weapon indexes are checked against the weapons table loaded at decode time.
 */
#include "search/CriteriaFile.h"

#include <QDir>
#include <QFileInfo>

#include "common/AppPaths.h"
#include "common/BinaryRecord.h"
#include "common/CaseOrder.h"
#include "rules/WeaponDatabase.h"

namespace {

// Written names use this upper-case form, and CriteriaFileNumber compares it in any letter case.
const QString kExtension = QStringLiteral(".ZQS");

// The header of a one-dimensional array with lower bound 0 and 1 to (what is left /
// minimum element size) elements; -1 (and the reader failed) otherwise.
qint32 ReadArrayHeader(BinaryReader& r, int minElementSize, const char* what) {
    // All three fields are read before one failure test.
    const qint16 dims = r.readInt16();
    const qint32 count = r.readInt32();
    const qint32 lower = r.readInt32();
    if (r.failed()) return -1;
    if (dims != 1 || lower != 0) {
        r.fail(QStringLiteral("%1: not one dimension from 0").arg(QLatin1String(what)));
        return -1;
    }
    // The caller gives the smallest element size: 4 for Dirs (text length plus flag) and 2 for
    // Weapons. With 10 bytes left, 3 folder entries need 12 and are refused. A count of 0 is
    // refused too, matching a writer that never stores an empty array.
    if (count < 1 || qint64(count) * minElementSize > r.remaining()) {
        r.fail(QStringLiteral("%1: impossible count %2").arg(QLatin1String(what)).arg(count));
        return -1;
    }
    return count;
}

void WriteArrayHeader(BinaryWriter& w, qsizetype count) {
    w.writeInt16(1);
    w.writeInt32(qint32(count));
    w.writeInt32(0);
}

// The order of the list is the order on disk.
void ReadInts(BinaryReader& r, std::initializer_list<qint16*> members) {
    for (qint16* m : members) *m = r.readInt16();
}
void WriteInts(BinaryWriter& w, std::initializer_list<qint16> values) {
    for (qint16 v : values) w.writeInt16(v);
}

bool WeaponsValid(const QList<qint16>& weapons) {
    // A lone -1 is the stored form of "no weapons". A -1 among other indexes fails the range test.
    if (weapons.size() == 1 && weapons.front() == -1) return true;
    for (qint16 index : weapons)
        if (index < 0 || index >= gGetWeaponCount()) return false;
    return true;
}

// The file into the writer; the writer fails (with its reason) on a value it cannot store.
void WriteCriteria(BinaryWriter& w, const SearchCriteria& c) {
    w.writeHeader(QString::fromLatin1(kCriteriaFileHeader), kCriteriaFileHeaderWidth, kCriteriaFileVersion);
    w.writeText(c.Description);
    const QList<SearchFolderEntry> dirs =
        c.Dirs.isEmpty() ? QList<SearchFolderEntry>{{QStringLiteral("-1"), false}} : c.Dirs;
    WriteArrayHeader(w, dirs.size());
    for (const SearchFolderEntry& e : dirs) {
        w.writeText(e.Path);
        w.writeFlag(e.SubFolders);
    }
    WriteInts(w, {c.TonnageMode, c.Tonnage1, c.Tonnage2});
    for (bool b : c.TechBase) w.writeFlag(b);
    for (bool b : c.TechLevel) w.writeFlag(b);
    WriteInts(
        w, {c.MechType, c.EngineType,  c.GyroType, c.CockpitType, c.TargSysType, c.WalkingMode,  c.Walking1,
            c.Walking2, c.JumpingMode, c.Jumping1, c.Jumping2,    c.MASC,        c.Supercharger, c.TSM,
            c.NullSig,  c.HSMode,      c.HS1,      c.HS2,         c.HSType,      c.ArmorType,    c.ISType});
    w.writeFlag(c.LimitCrits);
    w.writeInt16(c.PhysicalType);
    // Same placeholder reasoning as the folder list, with -1 as the lone index.
    const QList<qint16> weapons = c.Weapons.isEmpty() ? QList<qint16>{-1} : c.Weapons;
    WriteArrayHeader(w, weapons.size());
    for (qint16 index : weapons) w.writeInt16(index);
    WriteInts(w,
              {c.CostMode, c.Cost1, c.Cost2, c.BVMode, c.BV1, c.BV2, c.HeatStatus, c.HeatAmount, c.MechMod});
}

}  // namespace

QByteArray EncodeCriteriaFile(const SearchCriteria& c) {
    BinaryWriter w;
    WriteCriteria(w, c);
    return w.storedBytes();
}

bool DecodeCriteriaFile(const QByteArray& data, SearchCriteria& out, QString* why) {
    BinaryReader r(data);
    // Returns false, so each check below is a single return.
    auto refuse = [&](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!CheckHeader(r, kCriteriaFileHeaderWidth, QString::fromLatin1(kCriteriaFileHeader)))
        return refuse(QStringLiteral("wrong header"));
    const qint16 version = r.readInt16();
    if (r.failed() || version != kCriteriaFileVersion) return refuse(QStringLiteral("wrong version"));

    // Decoded into a fresh record, so `out` stays unchanged on any refusal and is replaced only at
    // the end.
    SearchCriteria c;
    c.Description = r.readText();
    const qint32 dirCount = ReadArrayHeader(r, 4, "Dirs");
    // A failed array header returns -1, which skips the loop. The loop also stops once the reader
    // fails.
    for (qint32 i = 0; i < dirCount && r.ok(); ++i) {
        SearchFolderEntry e;
        e.Path = r.readText();
        e.SubFolders = r.readFlag();
        c.Dirs.append(e);
    }
    // Reads after a failure are not checked one by one. The single failure test further down
    // catches all of them and reports the reader's error text.
    ReadInts(r, {&c.TonnageMode, &c.Tonnage1, &c.Tonnage2});
    for (bool& b : c.TechBase) b = r.readFlag();
    for (bool& b : c.TechLevel) b = r.readFlag();
    ReadInts(r,
             {&c.MechType,     &c.EngineType, &c.GyroType,    &c.CockpitType, &c.TargSysType, &c.WalkingMode,
              &c.Walking1,     &c.Walking2,   &c.JumpingMode, &c.Jumping1,    &c.Jumping2,    &c.MASC,
              &c.Supercharger, &c.TSM,        &c.NullSig,     &c.HSMode,      &c.HS1,         &c.HS2,
              &c.HSType,       &c.ArmorType,  &c.ISType});
    c.LimitCrits = r.readFlag();
    c.PhysicalType = r.readInt16();
    c.Weapons.clear();
    const qint32 weaponCount = ReadArrayHeader(r, 2, "Weapons");
    for (qint32 i = 0; i < weaponCount && r.ok(); ++i) c.Weapons.append(r.readInt16());
    ReadInts(r, {&c.CostMode, &c.Cost1, &c.Cost2, &c.BVMode, &c.BV1, &c.BV2, &c.HeatStatus, &c.HeatAmount,
                 &c.MechMod});
    if (r.failed()) return refuse(r.errorText());
    // The list and weapon checks run only on a record whose bytes decoded cleanly.
    if (!CriteriaPositionsValid(c)) return refuse(QStringLiteral("a list position outside its list"));
    if (!WeaponsValid(c.Weapons)) return refuse(QStringLiteral("a weapon index outside the weapons table"));
    out = std::move(c);
    return true;
}

bool ReadCriteriaFile(const QString& path, SearchCriteria& criteria, QString* why) {
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return refuse(QStringLiteral("the file no longer exists"));
    // Ordinary files only: a FIFO or device would block the read.
    if (!info.isFile()) return refuse(QStringLiteral("not an ordinary file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    // A criteria file is a few kilobytes; anything far larger is not one.
    const QByteArray data = file.read(4 * 1024 * 1024 + 1);
    if (data.size() > 4 * 1024 * 1024) return refuse(QStringLiteral("far too large for a criteria file"));
    return DecodeCriteriaFile(data, criteria, why);
}

bool DeleteCriteriaFile(const QString& path, QString* error) {
    QFile file(path);
    // Removal is tried first. Only when it fails is the path checked, to tell "already gone" from
    // a real failure.
    if (file.remove()) return true;
    // Gone already (a dangling link is still an entry to delete).
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (error) *error = file.errorString();
    return false;
}

bool WriteCriteriaFile(const QString& path, const SearchCriteria& criteria, QString* error) {
    BinaryWriter writer;
    WriteCriteria(writer, criteria);
    return writer.saveToFile(path, error);
}

std::optional<int> CriteriaFileNumber(const QString& fileName) {
    if (!fileName.endsWith(kExtension, Qt::CaseInsensitive)) return std::nullopt;
    const QString stem = fileName.left(fileName.size() - kExtension.size());
    // Leading zeros are allowed: "00000005" and "5" both give 5.
    if (stem.isEmpty() || stem.size() > 16) return std::nullopt;
    int value = 0;
    for (QChar ch : stem) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (ch.unicode() - '0');
        // Checked after every digit, so the value never grows past a few digits over the limit.
        // "00040000" goes 4, 40, 400, 4000, 40000 and is refused.
        if (value > kMaxCriteriaFileNumber) return std::nullopt;
    }
    return value;
}

std::optional<int> NextCriteriaFileNumber(const QStringList& fileNames) {
    // One flag per possible number. Names that give the same number, such as "5.ZQS" and
    // "00000005.zqs", mark it once. With 0, 1 and 3 used, the result is 2.
    std::vector<bool> used(kMaxCriteriaFileNumber + 1, false);
    for (const QString& name : fileNames)
        if (const auto n = CriteriaFileNumber(name)) used[size_t(*n)] = true;
    for (int n = 0; n <= kMaxCriteriaFileNumber; ++n)
        if (!used[size_t(n)]) return n;
    return std::nullopt;
}

QString CriteriaFileName(int number) {
    // Pads to eight digits: 5 becomes "00000005.ZQS".
    return QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')) + kExtension;
}

QStringList CriteriaFileNames(const QString& folder) {
    // An empty path would make QDir use the current directory.
    if (folder.isEmpty()) return {};
    // The lower-case pattern matches any letter case because no case-sensitive flag is given.
    // QDir::Files leaves out folders and hidden files. Names that are not numbers are still
    // listed.
    QStringList names = QDir(folder).entryList({QStringLiteral("*.zqs")}, QDir::Files, QDir::NoSort);
    SortIgnoringCase(names);
    return names;
}

std::optional<QString> NewCriteriaFilePath() {
    const QString folder = AppPaths::writableFolder();
    // Only names in the writable folder count, so a number used in the program folder may be given
    // out again.
    const auto number = NextCriteriaFileNumber(CriteriaFileNames(folder));
    if (!number) return std::nullopt;
    return QDir(folder).filePath(CriteriaFileName(*number));
}

QList<CriteriaFileInfo> ListCriteriaFiles() {
    QStringList folders{AppPaths::writableFolder()};
    const QString program = AppPaths::programFolder();
    // Canonical paths are compared so the same folder reached by two paths is listed only once.
    if (!program.isEmpty() && QDir(program).canonicalPath() != QDir(folders.front()).canonicalPath())
        folders.append(program);
    QList<CriteriaFileInfo> files;
    for (const QString& folder : folders) {
        for (const QString& name : CriteriaFileNames(folder)) {
            const QString path = QDir(folder).filePath(name);
            SearchCriteria criteria;
            // Each file is fully decoded. Any that fails to read or decode is left out without a
            // message.
            if (!ReadCriteriaFile(path, criteria)) continue;
            files.append({criteria.Description, QFileInfo(path).lastModified(), path});
        }
    }
    return files;
}
