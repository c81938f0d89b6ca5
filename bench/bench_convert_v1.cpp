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

void Slot(BinaryWriter& w, const QString& text, qint16 index, qint16 loc, bool weapon, bool locked,
          bool active, const QString& itemID, qint16 itemIndex, bool rear = false) {
    w.writeText(text);
    w.writeInt16(index);
    w.writeInt16(loc);
    for (bool flag : {weapon, false, locked, active, false, false, rear, false, false}) w.writeFlag(flag);
    w.writeText(itemID);
    w.writeInt16(itemIndex);
}

// A weapon-list entry: database index, instance number, the one location, its first slot.
void Weapon(BinaryWriter& w, qint16 index, qint16 id, qint16 loc, qint16 start, bool rear = false) {
    w.writeInt16(index);
    w.writeInt16(id);
    w.writeInt16(1);  // a list of one location
    w.writeInt32(1);
    w.writeInt32(0);
    w.writeInt16(loc);
    w.writeInt16(start);
    for (bool flag : {rear, false, loc >= 0, false, false}) w.writeFlag(flag);
}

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
        Slot(w, QString::fromLatin1(text), qint16(s), qint16(loc), false, true, true, QStringLiteral("-1"),
             -1);
    };
    if ((loc == 0 || loc == 5) && s < 4) return fixed(arm[s]);
    if ((loc == 2 || loc == 3) && s < 4) return fixed(leg[s]);
    if (loc == 7 && head[s]) return fixed(head[s]);
    if (loc == 6 && s < 10) return fixed(s >= 3 && s < 7 ? "Gyro" : "Engine");
    qint16 id = 0;
    for (const Placed& p : kBipedWeapons) {
        const int crits = p.index == 116 ? 1 : std::max<int>(gWeapons[size_t(p.index)].crits, 1);
        if (p.loc == loc && s >= p.start && s < p.start + crits) {
            Slot(w, gGetWeaponName(p.index == 116 ? 115 : p.index), qint16(s), qint16(loc), true, false, true,
                 QString::number(id), p.index);
            return;
        }
        ++id;
    }
    Slot(w, QStringLiteral("Roll Again"), qint16(s), qint16(loc), false, false, false, QStringLiteral("-1"),
         -1);
}

// The part of a version-1 file before the weapon list: header, names, the design values,
// the base-chassis block and the actuators.
void Head(BinaryWriter& w, const QString& name, const QString& model, qint16 oldMoveType, bool omni) {
    w.writeHeader(QStringLiteral("Quorvalindrex Mech"), 25, 1);
    for (const QString& t : {name, model, QString(), omni ? QStringLiteral("Prime") : QString()})
        w.writeText(t);
    w.writeInt16(50);
    w.writeDouble(49.5);
    w.writeDouble(0.5);
    for (qint16 v : {4, 6, 8, 0}) w.writeInt16(v);  // walking, running, sprinting, jumping
    for (qint16 v : {qint16(0), qint16(1), oldMoveType}) w.writeInt16(v);  // tech base, level, old move type
    for (qint16 v : {0, 0, 0, 0, 0, 0, 0, 0}) w.writeInt16(v);             // engine .. jump jets
    for (qint16 v : {0, 0}) w.writeInt16(v);                               // spare words
    for (int i = 0; i < 4; ++i) w.writeFlag(false);                        // TSM, MASC, supercharger, NSS
    for (qint16 v : {0, 0, 10, 10}) w.writeInt16(v);  // TC size, MASC size, HS in engine, HS count
    w.writeFlag(false);                               // limit crits
    w.writeInt16(6);                                  // supercharger location
    w.writeInt16(0);                                  // physical type
    w.writeFlag(false);
    w.writeFlag(false);
    for (qint16 v : {136, 0, 5, 3}) w.writeInt16(v);  // armor points, free, max heat, weapon heat
    w.writeInt32(4000000);
    w.writeInt16(900);
    w.writeInt16(200);
    for (int i = 0; i < 16; ++i) w.writeDouble(0.0);
    w.writeFlag(omni);  // base chassis locked
    w.writeInt16(0);
    w.writeInt16(0);
    w.writeDouble(0.0);
    for (int i = 0; i < 2; ++i) w.writeFlag(false);  // turrets
    w.writeDouble(0.0);
    w.writeDouble(0.0);
    w.writeFlag(false);                             // armless
    w.writeFlag(false);                             // fractional accounting
    for (int i = 0; i < 8; ++i) w.writeFlag(true);  // actuators
}

QByteArray BipedFile(int n) {
    BinaryWriter w;
    Head(w, QStringLiteral("Hopper %1").arg(n), QStringLiteral("HOP-%1").arg(n), 0, false);
    const qint16 count = qint16(std::size(kBipedWeapons));
    w.writeInt16(qint16(count - 1));
    for (qint16 id = 0; id < count; ++id) {
        const Placed& p = kBipedWeapons[id];
        Weapon(w, p.index, id, p.loc, p.start);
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

// A locked OmniMech (old movement type 3) with the configurations "Prime" and "Alt": a
// medium laser on the base chassis, the retired ammunition number in Prime.
QByteArray OmniFile(int n) {
    BinaryWriter w;
    Head(w, QStringLiteral("Omni %1").arg(n), QStringLiteral("OMN-%1").arg(n), 3, true);
    w.writeInt16(1);
    Weapon(w, 116, 0, 1, 0);
    Weapon(w, 1, 1, 5, 2, true);
    for (int i = 0; i < 11; ++i) w.writeInt16(4);
    w.writeInt16(1);
    Slot(w, QString(), 2, 5, true, false, true, QStringLiteral("1"), 1, true);
    Slot(w, QStringLiteral("x"), 1, 4, false, false, true, QStringLiteral("cA-IVS2"), -1);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    w.writeInt16(0);
    Weapon(w, 1, 1, 5, 2);
    for (qint16 v : {10, 0, 0}) w.writeInt16(v);
    w.writeFlag(false);
    w.writeFlag(false);
    for (qint16 v : {0, 0, 0}) w.writeInt16(v);
    for (int i = 0; i < 7; ++i) w.writeInt16(0);
    for (int i = 0; i < 8; ++i) w.writeFlag(true);
    for (int loc = 0; loc < 8; ++loc) {
        const int count = SlotCount(loc);
        w.writeInt16(qint16(count - 1));
        for (int i = 0; i < count; ++i) {
            if (loc == 5 && i == 2)
                Slot(w, QString(), qint16(i), qint16(loc), true, true, true, QStringLiteral("1"), 1);
            else
                Slot(w, QString(), qint16(i), qint16(loc), false, false, false, QStringLiteral("-1"), -1);
        }
    }
    w.writeInt16(1);
    w.writeFixedText(QStringLiteral("Prime"), 25);
    w.writeFixedText(QStringLiteral("Alt"), 25);
    for (int k = 0; k < 2; ++k)
        for (int loc = 0; loc < 8; ++loc) {
            if (k == 0 && loc == 1) {
                w.writeInt16(0);
                Slot(w, QString(), 0, 1, true, false, true, QStringLiteral("0"), 116);
            } else {
                w.writeInt16(-1);
            }
        }
    w.writeInt16(2);
    Weapon(w, 116, 0, 1, 0);
    Weapon(w, 1, 1, 5, 2);
    w.writeInt16(1);
    Weapon(w, 1, 1, 5, 2);
    for (int k = 0; k < 2; ++k) w.writeInt16(10);
    for (int k = 0; k < 2; ++k) w.writeInt16(0);
    for (int k = 0; k < 2; ++k) {
        w.writeInt16(0);
        w.writeFlag(false);
        w.writeFlag(false);
    }
    for (int k = 0; k < 2; ++k) w.writeInt16(0);
    for (int k = 0; k < 4; ++k) w.writeInt16(0);
    for (int k = 0; k < 14; ++k) w.writeInt16(0);
    for (int k = 0; k < 16; ++k) w.writeFlag(true);
    return w.data();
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
