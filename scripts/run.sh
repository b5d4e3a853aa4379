#!/usr/bin/env bash
# Builds Torvane (release) and opens it through the launcher, which prepares
# the per-user data folder on first use and never overwrites a data file.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/release"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane

launch() {
  TORVANE_SHARE="$src/data" TORVANE_EXE="$build/torvane" "$src/packaging/torvane-launcher.sh" "$@"
}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec env TORVANE_SHARE="$src/data" TORVANE_EXE="$build/torvane" "$src/packaging/torvane-launcher.sh" "$@"
fi

# No display: a virtual one on the first free number, ended with the program.
# Nothing of it shows on this machine; a picture of the window is kept when
# the program ends so that the owner sees what it showed last.
number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
for _ in $(seq 50); do
  [ -s "$number_file" ] && break
  sleep 0.1
done
if [ ! -s "$number_file" ]; then
  echo "No display found, and the virtual one (Xvfb) did not start." >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
echo "No display found: Torvane runs on the virtual display $DISPLAY, which this machine does not show."
echo "Use a desktop session to see its windows; the virtual display ends with the program."
status=0
launch "$@" || status=$?
exit "$status"
