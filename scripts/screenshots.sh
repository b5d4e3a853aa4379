#!/usr/bin/env bash
# Renders the README's pictures into docs/screenshots under a virtual display.
# Usage: scripts/screenshots.sh [--every] [--dark] [output folder]
#   SCREEN=1024x768 sets the virtual screen; QT_SCALE_FACTOR=2 doubles the scale;
#   LANGUAGE=de LC_ALL=de_DE.UTF-8 renders them in German (fr, fr_FR in French).
set -euo pipefail
options=()
out=""
for arg in "$@"; do
  case "$arg" in
    --*) options+=("$arg") ;;
    *) out="$arg" ;;
  esac
done
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/screenshots"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_SCREENSHOTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane_screenshots
out="${out:-$src/docs/screenshots}"
mkdir -p "$out"
# The first free display number: another virtual display may be running.
number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 50); do
  [ -s "$number_file" ] && break
  sleep 0.1
done
DISPLAY=":$(tr -d '[:space:]' <"$number_file")" LC_ALL="${LC_ALL:-C.UTF-8}" "$build/tools/torvane_screenshots" ${options[@]+"${options[@]}"} "$out"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/report.pdf" "$out/report"
rm -f "$out/report.pdf"
ls "$out"
