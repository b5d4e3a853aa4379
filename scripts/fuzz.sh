#!/usr/bin/env bash
# Builds the file reader fuzzers (clang, libFuzzer, ASan and UBSan) and runs
# each for the given number of seconds (default 600), starting from the seeds
# in fuzz/corpus/<target>/. Fails on the first crash, hang, leak or sanitizer
# report; the input that caused it is kept in the run folder.
#   scripts/fuzz.sh [seconds] [target...]
# FUZZ_BUILD picks the build folder (default build/fuzz), FUZZ_JOBS how many
# targets run at a time (default 1), FUZZ_OUT the run folder (default a new
# temporary one: it receives the inputs found and the logs).
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
shift || true
build="${FUZZ_BUILD:-$src/build/fuzz}"
jobs="${FUZZ_JOBS:-1}"

"$src/scripts/deps.sh"
CC=clang CXX=clang++ cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVANE_TESTS=OFF -DTORVANE_FUZZ=ON -DCMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers >/dev/null

if (($#)); then
  targets=("$@")
else
  targets=()
  for f in "$build"/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] && targets+=("$(basename "$f")")
  done
fi

out="${FUZZ_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/torvane-fuzz.XXXXXX")}"
mkdir -p "$out"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$src/scripts/lsan.supp:print_suppressions=0"

run_one() {
  local t="$1" seeds="$src/fuzz/corpus/${1#fuzz_}"
  mkdir -p "$out/$t/corpus" "$out/$t/found"
  # New inputs go to the run folder; the seeds in the source tree stay as they are.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$out/$t/found/" \
    "$out/$t/corpus" "$seeds" >"$out/$t/log" 2>&1
}

status=0
pids=()
names=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  names+=("$t")
  if ((${#pids[@]} >= jobs)); then
    wait "${pids[0]}" || { echo "FAILED: ${names[0]} (log: $out/${names[0]}/log)"; status=1; }
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "FAILED: ${names[$i]} (log: $out/${names[$i]}/log)"; status=1; }
done

printf '%-18s %8s %12s %9s %6s %6s %7s  %s\n' target seconds runs exec/s cov ft corpus result
for t in "${targets[@]}"; do
  log="$out/$t/log"
  runs=$(awk '/^stat::number_of_executed_units:/ {print $2}' "$log")
  rate=$(awk '/^stat::average_exec_per_sec:/ {print $2}' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$last")
  if ls "$out/$t/found/"* >/dev/null 2>&1; then
    result="FOUND: $(ls "$out/$t/found/" | tr '\n' ' ')"
    status=1
  elif grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    result="REPORT (see $log)"
    status=1
  else
    result=ok
  fi
  printf '%-18s %8s %12s %9s %6s %6s %7s  %s\n' "$t" "$seconds" "${runs:-?}" "${rate:-?}" \
    "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done
if ((status)) || [ -n "${FUZZ_OUT:-}" ]; then
  echo "run folder: $out"
else
  rm -rf "$out"
fi
exit "$status"
