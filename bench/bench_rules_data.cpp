// Reading the rules-data files as start-up does: each file is read whole into a reader that
// holds what the file holds (wpndata.bin is about 77 KB, bvdata.bin a few KB); no read
// reserves the 64 MiB limit (which took about 2.3 ms a file; the read now takes about 20
// microseconds). Run from the folder of the data files (build/bin).
//   BM_ReadRulesDataFile/0   wpndata.bin into a reader
//   BM_ReadRulesDataFile/1   bvdata.bin into a reader
//   BM_LoadWeaponData        the weapons database read and parsed, as start-up loads it

#include <benchmark/benchmark.h>

#include "common/AppPaths.h"
#include "common/BinaryRecord.h"
#include "rules/WeaponDatabase.h"

namespace {

void BM_ReadRulesDataFile(benchmark::State& state) {
    const QString path = AppPaths::readablePath(state.range(0) == 0 ? QStringLiteral("wpndata.bin")
                                                                    : QStringLiteral("bvdata.bin"));
    for (auto _ : state) {
        BinaryReader reader;
        if (!BinaryReader::fromFile(path, reader)) {
            state.SkipWithError("the data file is missing");
            return;
        }
        benchmark::DoNotOptimize(reader.remaining());
    }
}
BENCHMARK(BM_ReadRulesDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadWeaponData(benchmark::State& state) {
    std::vector<WeaponRecord> saved = gWeapons;
    for (auto _ : state) {
        std::vector<WeaponRecord> table;
        if (!LoadWeaponData(table)) {
            state.SkipWithError("wpndata.bin is missing or damaged");
            break;
        }
        benchmark::DoNotOptimize(table.size());
    }
    gWeapons = saved;
}
BENCHMARK(BM_LoadWeaponData)->Unit(benchmark::kMicrosecond);

}  // namespace
