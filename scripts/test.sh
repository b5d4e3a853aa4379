#!/usr/bin/env bash
# Builds Torvane with its tests and runs them all (offscreen, no display
# needed); then a short run of every file reader fuzzer; then the whole suite
# again, built with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails the test that caused it.
# TORVANE_FUZZ_SECONDS sets the fuzzers' time each (default 10, 0 skips them).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

build="$src/build/test"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTORVANE_TESTS=ON >/dev/null
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs")

fuzz_seconds="${TORVANE_FUZZ_SECONDS:-10}"
if ((fuzz_seconds > 0)); then
  FUZZ_BUILD="$src/build/fuzz" FUZZ_JOBS="$jobs" "$src/scripts/fuzz.sh" "$fuzz_seconds"
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$src/scripts/ubsan.supp"
export LSAN_OPTIONS="suppressions=$src/scripts/lsan.supp:print_suppressions=0"
asan="$src/build/asan"
cmake -S "$src" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DTORVANE_TESTS=ON -DTORVANE_SANITIZE=ON >/dev/null
cmake --build "$asan" -j"$jobs"
(cd "$asan" && ctest --output-on-failure -j"$jobs")
