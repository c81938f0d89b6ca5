// qxdatagen: writes the program's binary rules-data files from the readable sources.
//
//   qxdatagen weapons <weapons.tsv> <wpndata.bin>
//   qxdatagen bv <bvdata.bin>
//   qxdatagen plots <ArmrPlt.Bin> <IntrnPlt.Bin>
//   qxdatagen picklist <source.txt> <list.dat>
//
// Exits with status 1 and a message on stderr when a source is bad or a file cannot be
// written; an existing output is replaced only by a complete file.
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "WeaponTsv.h"
#include "common/BinaryRecord.h"
#include "common/CaseOrder.h"
#include "print/ArmorDiagramArt.h"
#include "readout/PickListFile.h"
#include "rules/BVBuiltins.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "qxdatagen: %s\n", message.toLocal8Bit().constData());
    return 1;
}

int save(const BinaryWriter& writer, const QString& path) {
    QString error;
    if (!writer.saveToFile(path, &error)) return fail(path + QStringLiteral(": ") + error);
    return 0;
}

int makeWeapons(const QString& source, const QString& out) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return fail(source + QStringLiteral(": ") + file.errorString());
    std::vector<WeaponRecord> table;
    QString error;
    if (!ParseWeaponTsv(QString::fromUtf8(file.readAll()), table, error))
        return fail(source + QStringLiteral(": ") + error);
    BinaryWriter writer;
    WriteWeaponDatabase(writer, table);
    return save(writer, out);
}

int makeBV(const QString& out) {
    BinaryWriter writer;
    WriteBVData(writer, ShippedBVTables());
    return save(writer, out);
}

int makePlots(const QString& armorOut, const QString& internalOut) {
    std::array<PlotRecord, kArmorPlotCount> armor;
    std::array<PlotRecord, kInternalPlotCount> internal;
    QString error;
    // The circles are laid into the location regions of the record sheet's outlines.
    if (!ArmorDiagramArt::LayOutPlots(armor, internal, error)) return fail(error);
    BinaryWriter a, i;
    WritePlotFile(a, QString::fromLatin1(kArmorPlotHeader), armor);
    WritePlotFile(i, QString::fromLatin1(kInternalPlotHeader), internal);
    if (int rc = save(a, armorOut)) return rc;
    return save(i, internalOut);
}
// A pick list: UTF-8 source, one entry per line (a final line end adds no entry), written
// sorted by the program's pick-list writer.
int makePickList(const QString& source, const QString& out) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return fail(source + QStringLiteral(": ") + file.errorString());
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    QStringList entries = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    SortIgnoringCase(entries);
    QString error;
    if (!WritePickList(out, entries, &error)) return fail(out + QStringLiteral(": ") + error);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[0] == QLatin1String("weapons")) return makeWeapons(args[1], args[2]);
    if (args.size() == 2 && args[0] == QLatin1String("bv")) return makeBV(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("plots")) return makePlots(args[1], args[2]);
    if (args.size() == 3 && args[0] == QLatin1String("picklist")) return makePickList(args[1], args[2]);
    return fail(
        QStringLiteral("usage: qxdatagen weapons <tsv> <wpndata.bin> | bv <bvdata.bin> | plots <ArmrPlt.Bin> "
                       "<IntrnPlt.Bin> | picklist <source.txt> <list.dat>"));
}
