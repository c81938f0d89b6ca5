// The data generator: weapons table source to "wpndata.bin", and its refusal of bad rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "print/ArmorDiagramArt.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"

namespace {
// Column names in the order the sample rows use. The generator finds columns by header name, so
// tests may reorder or rename them.
const char* kHeader =
    "index\tartemiscapable\ttechlevel\texplosiveammo\tlong\ttonnage\theat\tminimum\tultra\tnoloweractuators\t"
    "extreme\tmanufacturers\trangetype\treserved1\tcrits\tdamage\tminimumrange\tshortrange\tmediumrange\t"
    "longrange\ttype\tspreadablecrits\tspreadtype\tcost\tbv\tname\tmuxname\tshotsperton\tammotypename\t"
    "maxdamage\tvalidammo\ttclinkable\tstreak\trac\treserved2\tdamagetype\treserved3\tdefensivebv\t"
    "hasmanufacturers\tshort\ttechbase\tchartvalue\ttohitmod\treserved4\tammoshortname\tartemislaunchertype\t"
    "medium\toneshot";

// Rows in header order (tab-separated), index first.
const char* kLauncher =
    "0\t1\t1\t0\t21\t2\t2\t6\t0\t0\t28\tAlpha Works|Beta\tHex\t0\t1\t1\t-1\t5\t5\t5\t2\t0\t0\t30000\t45\t"
    "LRM 5\tIS.LRM-5\t-1\t\t5\t1\t1\t0\t0\t0\tMissile\t0\t0\t1\t7\t0\t-1\t0\t0\t\t1\t14\t0";
// An ammo row with index 1, the row that the launcher's validammo cell "1" refers to.
const char* kAmmo =
    "1\t0\t1\t1\t-1\t1\t-1\t-1\t0\t0\t-1\t\tHex\t0\t1\t-1\t-1\t-1\t-1\t-1\t4\t0\t0\t30000\t6\t"
    "LRM 5 Ammo\tIS.LRM-5-Ammo\t24\tLRM-5\t-1\t\t0\t0\t0\t0\t-1\t0\t0\t0\t-1\t0\t-1\t0\t0\tLRM5\t0\t-1\t0";
// A row with an empty name and an empty validammo cell. The adjacent literals join, so "\t-" and
// "1\t" form a single -1 cell.
const char* kRetired =
    "2\t0\t0\t0\t-1\t0\t-1\t-1\t0\t0\t-1\t\t\t0\t-1\t-1\t-1\t-1\t-1\t-1\t0\t0\t0\t0\t0\t\t\t-1\t\t-"
    "1\t\t0\t0\t0\t0\t"
    "\t0\t0\t0\t-1\t0\t-1\t0\t0\t\t0\t-1\t0";

// The generator binary sits in tools/bin, reached from the built bin folder.
QString generator() { return QDir(BuiltBinFolder()).filePath("../tools/bin/qxdatagen"); }

struct GenRun {
    int exitCode;
    QString err;
};

// Writes the table into the temporary folder, runs the generator in weapons mode and waits up to
// 60 seconds. A crash maps to exit code -1, so it matches neither the 0 nor the 1 the tests
// expect. Standard error is kept for failure messages and error checks.
GenRun runGenerator(const TempAppFolder& folder, const QByteArray& tsv) {
    folder.write("weapons.tsv", tsv);
    QProcess p;
    p.start(generator(), {"weapons", folder.file("weapons.tsv"), folder.file("wpndata.bin")});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray table(std::initializer_list<QByteArray> rows, const QByteArray& header = kHeader) {
    QByteArray out = "# comment line\n" + header + "\r\n\n";
    for (const QByteArray& r : rows) out += r + "\n";
    return out;
}

// Splits a row on tabs, replaces one zero-based cell and rejoins it. In kHeader order, column 6 is
// heat, 14 crits, 30 validammo and 11 manufacturers.
QByteArray replaceField(const char* row, int column, const QByteArray& value) {
    QList<QByteArray> cells = QByteArray(row).split('\t');
    cells[column] = value;
    return cells.join('\t');
}
}  // namespace

TEST(DataGenerator, WritesTheTableThatTheLoaderReads) {
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    // LoadWeaponData then reads the wpndata.bin the generator wrote into the temporary folder, so
    // this checks the file format from source table to loaded records.
    const GenRun run = runGenerator(folder, table({kLauncher, kAmmo, kRetired}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::vector<WeaponRecord> loaded;
    ASSERT_TRUE(LoadWeaponData(loaded));
    ASSERT_EQ(loaded.size(), 3u);
    const WeaponRecord& lrm = loaded[0];
    EXPECT_EQ(lrm.name, "LRM 5");
    EXPECT_EQ(lrm.muxname, "IS.LRM-5");
    EXPECT_TRUE(lrm.artemiscapable);
    // Each value traces to a kLauncher cell: long 21 is column 4, extreme 28 column 10, minimum 6
    // column 7.
    EXPECT_EQ(lrm.long_, 21);
    EXPECT_EQ(lrm.short_, 7);
    EXPECT_EQ(lrm.medium, 14);
    EXPECT_EQ(lrm.extreme, 28);
    EXPECT_EQ(lrm.minimum, 6);
    EXPECT_EQ(lrm.tonnage, 2.0);
    EXPECT_EQ(lrm.cost, 30000);
    EXPECT_EQ(lrm.bv, 45.0);
    EXPECT_EQ(lrm.artemislaunchertype, 1);
    EXPECT_TRUE(lrm.tclinkable);
    EXPECT_EQ(lrm.minimumrange, -1);
    EXPECT_EQ(lrm.chartvalue, -1);
    EXPECT_EQ(lrm.damagetype, "Missile");
    // The manufacturers cell "Alpha Works|Beta" splits at '|' into two names, and validammo "1"
    // becomes a one-item list pointing at the ammo row.
    EXPECT_EQ(lrm.manufacturers.items, (QList<QString>{"Alpha Works", "Beta"}));
    EXPECT_TRUE(lrm.hasmanufacturers);
    EXPECT_EQ(lrm.validammo.items, QList<qint16>{1});
    EXPECT_TRUE(loaded[1].explosiveammo);
    EXPECT_EQ(loaded[1].shotsperton, 24);
    // An empty validammo cell leaves the list unsized, not an empty sized list.
    EXPECT_FALSE(loaded[2].validammo.sized);
    EXPECT_TRUE(loaded[2].name.isEmpty());
}

TEST(DataGenerator, ColumnsAreFoundByName) {
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    // Swap the name and muxname columns in the header and in the rows alike.
    auto swapCols = [](const QByteArray& line) {
        QList<QByteArray> c = line.split('\t');
        // Columns 25 and 26 are name and muxname. Swapping both header and rows leaves the values
        // correct only if columns are looked up by name.
        std::swap(c[25], c[26]);
        return c.join('\t');
    };
    const GenRun run = runGenerator(folder, table({swapCols(kLauncher), swapCols(kAmmo)}, swapCols(kHeader)));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::vector<WeaponRecord> loaded;
    ASSERT_TRUE(LoadWeaponData(loaded));
    EXPECT_EQ(loaded[0].name, "LRM 5");
    EXPECT_EQ(loaded[0].muxname, "IS.LRM-5");
}

TEST(DataGenerator, BadRowsFailWithTheLineAndColumn) {
    TempAppFolder folder;
    struct Case {
        const char* name;
        QByteArray tsv;
        const char* expected;
    };
    const Case cases[] = {
        {"heat not a number", table({replaceField(kLauncher, 6, "2x"), kAmmo}), "line 4: column 'heat'"},
        {"16-bit overflow", table({replaceField(kLauncher, 14, "40000"), kAmmo}), "line 4: column 'crits'"},
        {"flag of 2", table({replaceField(kLauncher, 8, "2"), kAmmo}), "column 'ultra'"},
        {"tonnage text", table({replaceField(kLauncher, 5, "two"), kAmmo}), "column 'tonnage'"},
        {"reserved not zero", table({replaceField(kLauncher, 13, "1"), kAmmo}), "column 'reserved1'"},
        {"index gap", table({kLauncher, replaceField(kAmmo, 0, "2")}), "line 5: index '2'"},
        {"short row", table({kLauncher, QByteArray(kAmmo).left(40)}), "line 5:"},
        {"ammo link to a weapon", table({replaceField(kLauncher, 30, "0"), kAmmo}), "column 'validammo'"},
        {"ammo link past the end", table({replaceField(kLauncher, 30, "1|9"), kAmmo}), "column 'validammo'"},
        {"manufacturer flag without names", table({replaceField(kLauncher, 11, ""), kAmmo}),
         "'hasmanufacturers'"},
        {"missing column", table({kLauncher}, QByteArray(kHeader).replace("\toneshot", "\tcheese")),
         "'oneshot'"},
        {"no rows", table({}), "no records"},
    };
    for (const Case& c : cases) {
        // Removing the output first lets the last check prove that a failed run writes no
        // wpndata.bin, rather than finding an older one.
        QFile::remove(folder.file("wpndata.bin"));
        const GenRun run = runGenerator(folder, c.tsv);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(c.expected)) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(folder.file("wpndata.bin"))) << c.name;
    }
}

TEST(DataGenerator, PlotsAreLaidIntoTheOutlineRegionsAndReadBack) {
    TempAppFolder folder;
    QProcess p;
    // Plots mode writes both plot files. The test lays the plots out again in process and compares
    // the two record by record.
    p.start(generator(), {"plots", folder.file("ArmrPlt.Bin"), folder.file("IntrnPlt.Bin")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::array<PlotRecord, kArmorPlotCount> armor, laidArmor;
    std::array<PlotRecord, kInternalPlotCount> internal, laidInternal;
    BinaryReader a(folder.read("ArmrPlt.Bin")), i(folder.read("IntrnPlt.Bin"));
    ASSERT_EQ(ParsePlotFile(a, QString::fromLatin1(kArmorPlotHeader), armor), PlotDataStatus::Ok);
    ASSERT_EQ(ParsePlotFile(i, QString::fromLatin1(kInternalPlotHeader), internal), PlotDataStatus::Ok);
    QString error;
    ASSERT_TRUE(ArmorDiagramArt::LayOutPlots(laidArmor, laidInternal, error)) << error.toStdString();
    EXPECT_TRUE(armor == laidArmor);
    EXPECT_TRUE(internal == laidInternal);
    // Quad records follow the biped ones: the quad center torso holds 62 armor points.
    EXPECT_EQ(armor[11 + 6].X.size(), 62);
    // The internal file likewise holds 8 biped records before the quad ones, so 8 + 0 is the first
    // quad internal record.
    EXPECT_EQ(internal[8 + 0].X.size(), 21);
}
