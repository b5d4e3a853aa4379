#!/bin/sh
# Starts Torvane in the owner's data folder, seeding it on first use with the
# default catalogue, an empty registry, the help texts (the German and French
# ones too) and the status pictures. A file the owner already has is never
# overwritten.
# With options (torvane --due, --notify, --export, --help) the program is
# told where the data folder is and stays where the owner stands, so that a
# path the owner gives (--output) means what it says; nothing is seeded or
# created, and without a data folder the program says which one is missing.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
share="${TORVANE_SHARE:-$here/../share/torvane}"
exe="${TORVANE_EXE:-$here/../libexec/torvane/torvane}"
data="${XDG_DATA_HOME:-$HOME/.local/share}/Torvane"

if [ $# -gt 0 ]; then
  TORVANE_WORKDIR="$data"
  export TORVANE_WORKDIR
  exec "$exe" "$@"
fi

mkdir -p "$data/TVNDATA"
for f in carinfo.dat srcfile.txt; do
  [ -e "$data/TVNDATA/$f" ] || cp "$share/TVNDATA/$f" "$data/TVNDATA/$f"
done
for f in select.txt mnscreen.txt rout1.txt rout2.txt rout3.txt rout4.txt rout5.txt \
         'go!.bmp' slow.bmp stop.bmp mybomb.bmp; do
  [ -e "$data/$f" ] || cp "$share/$f" "$data/$f"
done
for language in de fr; do
  for f in "$share/$language"/*.txt; do
    [ -e "$f" ] || continue
    mkdir -p "$data/$language"
    [ -e "$data/$language/${f##*/}" ] || cp "$f" "$data/$language/"
  done
done
cd "$data"
exec "$exe"
