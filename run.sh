#!/usr/bin/env bash
# Builds what is missing and starts the program; arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target quorvalindrex qxdata
exec ./build/bin/quorvalindrex "$@"
