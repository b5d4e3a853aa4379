#!/usr/bin/env bash
# Builds Torvane (release), prepares the per-user data folder on first use
# and opens the program there. Existing data files are never overwritten.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/release"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane

data="${XDG_DATA_HOME:-$HOME/.local/share}/Torvane"
mkdir -p "$data/TVNDATA"
# -n: a file the owner already has is kept as it is.
cp -n "$src"/data/TVNDATA/* "$data/TVNDATA/"
for f in select.txt mnscreen.txt rout1.txt rout2.txt rout3.txt rout4.txt rout5.txt \
         'go!.bmp' slow.bmp stop.bmp mybomb.bmp; do
  cp -n "$src/data/$f" "$data/"
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting a virtual one on :99 (Xvfb)."
  Xvfb :99 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  export DISPLAY=:99
  sleep 1
fi
cd "$data"
exec "$build/torvane"
