#!/usr/bin/env bash
# Renders the README's pictures into docs/screenshots under a virtual display.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/screenshots"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_SCREENSHOTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane_screenshots
out="$src/docs/screenshots"
mkdir -p "$out"
Xvfb :98 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=:98 LC_ALL=C.UTF-8 "$build/tools/torvane_screenshots" "$out"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/report.pdf" "$out/report"
rm -f "$out/report.pdf"
ls "$out"
