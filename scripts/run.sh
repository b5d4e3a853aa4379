#!/usr/bin/env bash
# Builds Torvane (release) and opens it through the launcher, which prepares
# the per-user data folder on first use and never overwrites a data file.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/release"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting a virtual one on :99 (Xvfb)."
  Xvfb :99 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  export DISPLAY=:99
  sleep 1
fi
TORVANE_SHARE="$src/data" TORVANE_EXE="$build/torvane" exec "$src/packaging/torvane-launcher.sh"
