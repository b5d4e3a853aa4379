#!/usr/bin/env bash
# Builds Torvane with its tests and runs them all (offscreen, no display
# needed), first in a Debug build, then in the Release build that
# scripts/run.sh and the package ship, so that a result that differs between
# the two fails; then a short run of every file reader fuzzer; then the whole
# suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any report fails the test that caused it. Compiles through ccache
# when it is installed.
# TORVANE_FUZZ_SECONDS sets the fuzzers' time each (default 10, 0 skips them).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# Set on every configure: a build folder made with ccache keeps working
# (without it) on a machine that has none.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  # Paths below the checkout count relative to it, so that a clone in
  # another folder reuses what an earlier build compiled.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$src}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
else
  unset CMAKE_CXX_COMPILER_LAUNCHER
fi
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}")

# suite <build folder> <build type> [cmake options...]
suite() {
  local build="$1" type="$2"
  shift 2
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DTORVANE_TESTS=ON "${launcher[@]}" "$@" >/dev/null
  cmake --build "$build" -j"$jobs"
  (cd "$build" && ctest --output-on-failure -j"$jobs")
}

suite "$src/build/test" Debug
suite "$src/build/test-release" Release

fuzz_seconds="${TORVANE_FUZZ_SECONDS:-10}"
if ((fuzz_seconds > 0)); then
  FUZZ_BUILD="$src/build/fuzz" FUZZ_JOBS="$jobs" "$src/scripts/fuzz.sh" "$fuzz_seconds"
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$src/scripts/ubsan.supp"
export LSAN_OPTIONS="suppressions=$src/scripts/lsan.supp:print_suppressions=0"
suite "$src/build/asan" Debug -DTORVANE_SANITIZE=ON
