/*
 * Keeps the loaded armor and internal-structure plot tables in one file-local PlotTables value and
 * answers point lookups from it. Each loader copies the current tables and has loadPlots read one
 * file into its half of the copy. It publishes the copy with makeCurrent only on success, so a
 * failed load keeps the earlier table and leaves the other table alone. loadPlots turns
 * ParsePlotFile's status into user messages. plotPoint checks the indices and throws
 * SubscriptError when they fall outside the table.
 */
#include "rules/PointPlots.h"

#include "common/AppPaths.h"
#include "common/SubscriptError.h"
#include "common/Support.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"

namespace {
// Empty until the loads fill them.
PlotTables loadedPlots;
}  // namespace

const PlotTables& PlotTables::current() { return loadedPlots; }

void PlotTables::makeCurrent() const { loadedPlots = *this; }

// The order Size, X, Y is the disk order and must match WriteRecord.
void ReadRecord(BinaryReader& r, PlotRecord& p) {
    r.read(p.Size);
    r.readDynArray(p.X);
    r.readDynArray(p.Y);
}

void WriteRecord(BinaryWriter& w, const PlotRecord& p) {
    w.write(p.Size);
    w.writeDynArray(p.X);
    w.writeDynArray(p.Y);
}

// Checks only the first and last index of X against Y: with X over 2..5, Y must hold 2 and 5.
bool PlotRecordIsConsistent(const PlotRecord& p) {
    if (p.X.isEmpty()) return true;
    return p.Y.contains(p.X.lowerBound) && p.Y.contains(p.X.upperBound());
}

namespace {
template <std::size_t N>
bool loadPlots(const char* fileName, const char* header, const QString& what,
               std::array<PlotRecord, N>& table) {
    // Appended to both the corrupt message and the wrong-version message.
    const QString tail = QStringLiteral("Please contact Oskerwynde at ") + SupportContact() +
                         QStringLiteral(" for information about obtaining a new database.");
    const QString path = AppPaths::readablePath(QString::fromLatin1(fileName));
    if (!TFileExists(path)) {
        Services().message(QStringLiteral("The %1 database is missing.").arg(what), AppTitle());
        return false;
    }
    // A file that exists but cannot be read counts as corrupt.
    BinaryReader reader;
    qint16 version = 0;
    // A file that exists but cannot be opened is treated as corrupt.
    const PlotDataStatus status = BinaryReader::fromFile(path, reader)
                                      ? ParsePlotFile(reader, QString::fromLatin1(header), table, &version)
                                      : PlotDataStatus::Corrupt;
    switch (status) {
        case PlotDataStatus::Ok:
            return true;
        case PlotDataStatus::Corrupt:
            Services().message(QStringLiteral("The %1 database is corrupt. ").arg(what) + tail,
                               QStringLiteral("Database corrupt"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
        case PlotDataStatus::WrongVersion:
            // The version read is known here, because ParsePlotFile only reports WrongVersion
            // after reading it.
            Services().message(
                QStringLiteral("The %1 database is the wrong version. The program is looking for a "
                               "database of version %2 but this database is version %3. ")
                        .arg(what)
                        .arg(kPlotVersion)
                        .arg(version) +
                    tail,
                QStringLiteral("Database corrupt"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
    }
    return false;
}

template <std::size_t N>
bool plotPoint(const std::array<PlotRecord, N>& table, int plot, int point, qint16& x, qint16& y,
               qint16& size) {
    if (plot < 0 || std::size_t(plot) >= N) throw SubscriptError();
    const PlotRecord& p = table[std::size_t(plot)];
    // Callers step through the points until this returns false. With X over 0..4, point 5 returns
    // false and the outputs are left unchanged.
    if (point > p.X.upperBound()) return false;
    // A point inside X's range that Y lacks also throws, which a table passed by
    // PlotRecordIsConsistent does not give.
    if (point < p.X.lowerBound || !p.Y.contains(point)) throw SubscriptError();
    x = p.X.at(point);
    y = p.Y.at(point);
    size = p.Size;
    return true;
}
}  // namespace

bool LoadArmorPlot() {
    // Starts from the current tables, so loading the armor plot keeps the loaded internal table.
    PlotTables tables = PlotTables::current();
    if (!loadPlots(kArmorPlotFileName, kArmorPlotHeader, QStringLiteral("armor plot"), tables.armor))
        return false;
    tables.makeCurrent();
    return true;
}

bool LoadInternalPlot() {
    PlotTables tables = PlotTables::current();
    if (!loadPlots(kInternalPlotFileName, kInternalPlotHeader, QStringLiteral("internal structure plot"),
                   tables.internal))
        return false;
    tables.makeCurrent();
    return true;
}

// The trailing move-type argument is ignored.
bool GetArmorPlotPoint(int plot, int point, qint16& x, qint16& y, qint16& size, int) {
    return plotPoint(loadedPlots.armor, plot, point, x, y, size);
}

bool GetInternalPlotPoint(int plot, int point, qint16& x, qint16& y, qint16& size, int) {
    return plotPoint(loadedPlots.internal, plot, point, x, y, size);
}
