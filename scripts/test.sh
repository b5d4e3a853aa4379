#!/usr/bin/env bash
# Builds Torvane with its tests and runs them all (offscreen, no display needed).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/test"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTORVANE_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
