// The bulk conversion of version-1 mech files (Convert V1 Mechs): a folder of 100
// version-1 files converted in place to version 2, as the conversion command runs it.
//   BM_ConvertFolderV1   80 standard bipeds (six weapons and their ammunition each) and 20
//                        locked OmniMechs with two configurations; the files are written
//                        again before every run (outside the timing). converted = files
//                        written as version 2 in the last run (100).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../fuzz/V1MechSample.h"
#include "BenchWeapons.h"
#include "common/AppPaths.h"
#include "common/BinaryRecord.h"
#include "common/Progress.h"
#include "files/ConvertStatus.h"
#include "files/ConvertV1.h"

namespace {

constexpr int kFiles = 100;
constexpr int kOmniEvery = 5;  // every fifth file is an OmniMech

int SlotCount(int location) { return (location == 2 || location == 3 || location == 7) ? 6 : 12; }

struct Placed {
    qint16 index;  // weapon database index
    qint16 loc;
    qint16 start;
};

// The weapons of a standard biped: a large laser, two medium lasers, an SRM-4 with a ton of
// ammunition and a machine gun with half a ton (the retired number 116).
const Placed kBipedWeapons[] = {{0, 1, 0},  {1, 0, 4},   {1, 5, 4},   {31, 4, 0},
                                {71, 4, 1}, {12, 6, 10}, {116, 6, 11}};

// The fixed part or the placed weapon at a slot of the biped; an empty slot otherwise.
void BipedSlot(BinaryWriter& w, int loc, int s) {
    static const char* const arm[] = {"Shoulder", "Upper Arm Actuator", "Lower Arm Actuator",
                                      "Hand Actuator"};
    static const char* const leg[] = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"};
    static const char* const head[] = {"Life Support", "Sensors", "Cockpit",
                                       nullptr,        "Sensors", "Life Support"};
    auto fixed = [&](const char* text) {
        v1mech::Slot(w, QString::fromLatin1(text), qint16(s), qint16(loc), false, true, true,
                     QStringLiteral("-1"), -1);
    };
    if ((loc == 0 || loc == 5) && s < 4) return fixed(arm[s]);
    if ((loc == 2 || loc == 3) && s < 4) return fixed(leg[s]);
    if (loc == 7 && head[s]) return fixed(head[s]);
    if (loc == 6 && s < 10) return fixed(s >= 3 && s < 7 ? "Gyro" : "Engine");
    qint16 id = 0;
    for (const Placed& p : kBipedWeapons) {
        const int crits = p.index == 116 ? 1 : std::max<int>(gWeapons[size_t(p.index)].crits, 1);
        if (p.loc == loc && s >= p.start && s < p.start + crits) {
            v1mech::Slot(w, gGetWeaponName(p.index == 116 ? 115 : p.index), qint16(s), qint16(loc), true,
                         false, true, QString::number(id), p.index);
            return;
        }
        ++id;
    }
    v1mech::Slot(w, QStringLiteral("Roll Again"), qint16(s), qint16(loc), false, false, false,
                 QStringLiteral("-1"), -1);
}

QByteArray BipedFile(int n) {
    BinaryWriter w;
    v1mech::Head(w, QStringLiteral("Hopper %1").arg(n), QStringLiteral("HOP-%1").arg(n), QString(), QString(),
                 0, false);
    const qint16 count = qint16(std::size(kBipedWeapons));
    w.writeInt16(qint16(count - 1));
    for (qint16 id = 0; id < count; ++id) {
        const Placed& p = kBipedWeapons[id];
        v1mech::Weapon(w, p.index, id, p.loc, p.start);
    }
    for (qint16 a : {12, 16, 16, 16, 16, 12, 20, 9, 5, 5, 9}) w.writeInt16(a);
    int total = 0;
    for (int loc = 0; loc < 8; ++loc) total += SlotCount(loc);
    w.writeInt16(qint16(total - 1));
    for (int loc = 0; loc < 8; ++loc)
        for (int s = 0; s < SlotCount(loc); ++s) BipedSlot(w, loc, s);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);  // CASE
    return w.data();
}

// A locked OmniMech with the configurations "Prime" and "Alt".
QByteArray OmniFile(int n) {
    return v1mech::OmniSample(QStringLiteral("Omni %1").arg(n), QStringLiteral("OMN-%1").arg(n), QString());
}

bool WriteFiles(const QString& folder, const std::vector<QByteArray>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        QFile file(folder + QStringLiteral("/mech%1.zqm").arg(i, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(files[i]) != files[i].size())
            return false;
    }
    return true;
}

void BM_ConvertFolderV1(benchmark::State& state) {
    if (!LoadShippedWeapons()) {
        state.SkipWithError("the shipped weapons database does not load");
        return;
    }
    QTemporaryDir dir;
    QTemporaryDir writable;
    if (!dir.isValid() || !writable.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The conversion log goes to the writable folder: a temporary one, not the program's.
    AppPaths::setWritableFolder(writable.path());
    std::vector<QByteArray> files;
    for (int i = 0; i < kFiles; ++i) files.push_back(i % kOmniEvery == 0 ? OmniFile(i) : BipedFile(i));
    ConvertStatus status;
    ConvertCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        if (!WriteFiles(dir.path(), files)) {
            state.SkipWithError("cannot write the version-1 files");
            break;
        }
        state.ResumeTiming();
        Progress progress(0);
        ConvertV1 convert(status, progress);
        QStringList folders{dir.path() + QLatin1Char('/')};
        counters = convert.StartConvert(folders, false);
    }
    AppPaths::setWritableFolder(QString());
    state.counters["converted"] = double(counters.successes);
    state.counters["failures"] = double(counters.failures);
}
BENCHMARK(BM_ConvertFolderV1)->Unit(benchmark::kMillisecond);

}  // namespace
