#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on Qt's offscreen platform;
# the last table gives each figure against its floor.
#   scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=Reader]
# BENCH_BUILD picks the build folder (default build/bench).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$src/build/bench}"
"$src/scripts/deps.sh"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane_bench >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/torvane_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
