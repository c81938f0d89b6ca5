#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (offscreen).
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh
# CI never runs the benchmarks: there they are only compiled, without optimisation.
# CI also fails on any compiler warning.
bench_check=OFF
werror=OFF
if [ "${CI:-}" = "true" ]; then
  bench_check=ON
  werror=ON
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BENCH_COMPILE_CHECK=$bench_check \
  -DQX_WERROR=$werror >/dev/null
cmake --build build --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Every suite runs its tests in a random order; the seed is printed, so a failure repeats
# with GTEST_RANDOM_SEED set to it.
export GTEST_SHUFFLE=1
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
