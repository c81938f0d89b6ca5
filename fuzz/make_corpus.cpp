// Writes the seed corpus of the fuzz targets: valid files written by the program's own
// writers (the version-1 sample is laid out by hand, as the program writes no version-1
// file), and the rules-data files the build generates.
//
//   qxfuzzcorpus <corpus folder>    writes <folder>/<fuzz target>/<name>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "FuzzCriteriaSupport.h"
#include "FuzzMechSupport.h"
#include "campaign/UnitFile.h"
#include "rules/Pilots.h"

namespace {

bool Put(const QString& folder, const QString& name, const QByteArray& bytes) {
    if (!QDir().mkpath(folder)) return false;
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qxfuzzcorpus <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    fuzzmech::InstallWeapons();
    std::vector<PilotRecord> pilots{{QStringLiteral("Ana"), 4, 5}, {QStringLiteral("Bo"), 3, 4}};
    BinaryWriter pilotFile;
    WritePilotFile(pilotFile, pilots);
    // A unit of two members (one with damage, one whose design is missing) and an empty one.
    UnitRecord first;
    first.FileName = QStringLiteral("/units/plain.zqm");
    first.PilotName = QStringLiteral("Ana");
    first.PilotSkill = 5;
    first.GunnerySkill = 4;
    first.OmniConfig = QStringLiteral("N/A");
    for (int l = 0; l < 11; ++l) first.ArmorDamage[l] = qint16(l);
    for (int l = 0; l < 8; ++l) first.IntDamage[l] = qint16(l % 3);
    first.LocDestroyed[2] = true;
    UnitRecord second;
    second.FileName = QStringLiteral("C:\\mechs\\omni.zqm");
    second.PilotName = QStringLiteral("Bo");
    second.OmniConfig = QStringLiteral("Prime");
    const bool ok =
        Put(root + "/fuzz_unit_file", "lance.zqu",
            WriteUnitBytes(QStringLiteral("Lance"), {first, second})) &&
        Put(root + "/fuzz_unit_file", "empty.zqu", WriteUnitBytes(QStringLiteral("Empty"), {})) &&
        Put(root + "/fuzz_mech_v2", "plain.zqm", fuzzmech::SamplePlain()) &&
        Put(root + "/fuzz_mech_v2", "omni.zqm", fuzzmech::SampleV2()) &&
        Put(root + "/fuzz_mech_v1", "omni-v1.zqm", fuzzmech::SampleV1()) &&
        Put(root + "/fuzz_history", "sample.hst", fuzzmech::SampleHistory()) &&
        Put(root + "/fuzz_record_reader", "wpndata.bin", fuzzmech::ReadDataFile("wpndata.bin")) &&
        Put(root + "/fuzz_record_reader", "bvdata.bin", fuzzmech::ReadDataFile("bvdata.bin")) &&
        Put(root + "/fuzz_record_reader", "ArmrPlt.Bin", fuzzmech::ReadDataFile("ArmrPlt.Bin")) &&
        Put(root + "/fuzz_record_reader", "IntrnPlt.Bin", fuzzmech::ReadDataFile("IntrnPlt.Bin")) &&
        Put(root + "/fuzz_record_reader", "PiltData.Bin", pilotFile.data()) &&
        Put(root + "/fuzz_criteria_file", "full.ZQS", fuzzcriteria::SampleFull()) &&
        Put(root + "/fuzz_criteria_file", "empty.ZQS", fuzzcriteria::SampleEmpty());
    if (!ok) {
        std::fprintf(stderr, "cannot write the corpus under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
