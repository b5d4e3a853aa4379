#!/bin/sh
# The launcher seeds a new data folder completely, starts the program inside
# it, and never overwrites what the owner already has; command-line modes
# pass through without seeding or creating anything.
#   test_launcher.sh <source dir>
set -eu
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

stub="$work/stub"
printf '#!/bin/sh\npwd > "%s/ran-in"\necho "$@" > "%s/args"\n' "$work" "$work" > "$stub"
chmod +x "$stub"
home="$work/data home" # a blank in the path
export XDG_DATA_HOME="$home" TORVANE_SHARE="$src/data" TORVANE_EXE="$stub"
data="$home/Torvane"

sh "$src/packaging/torvane-launcher.sh" --due "two words"
[ ! -e "$home" ] || fail "a command-line mode created the data folder"
[ "$(cat "$work/ran-in")" = "/" ] || fail "without a data folder a command-line mode runs in /"
[ "$(cat "$work/args")" = "--due two words" ] || fail "arguments not passed on"

sh "$src/packaging/torvane-launcher.sh"
[ "$(cat "$work/ran-in")" = "$data" ] || fail "the program did not start in $data"
[ -z "$(cat "$work/args")" ] || fail "arguments made up"
for f in TVNDATA/carinfo.dat TVNDATA/srcfile.txt select.txt mnscreen.txt rout1.txt rout2.txt \
         rout3.txt rout4.txt rout5.txt 'go!.bmp' slow.bmp stop.bmp mybomb.bmp; do
  cmp -s "$src/data/$f" "$data/$f" || fail "$f not seeded"
done

echo '"2015","Blue Wagon","61250","YES","YES","Blueagon",#2026-12-13#' > "$data/TVNDATA/carinfo.dat"
echo 'my own notes' > "$data/select.txt"
rm "$data/stop.bmp"
sh "$src/packaging/torvane-launcher.sh"
grep -q 'Blue Wagon' "$data/TVNDATA/carinfo.dat" || fail "carinfo.dat overwritten"
[ "$(cat "$data/select.txt")" = 'my own notes' ] || fail "a help text overwritten"
cmp -s "$src/data/stop.bmp" "$data/stop.bmp" || fail "a missing picture not seeded again"

rm "$data/stop.bmp"
sh "$src/packaging/torvane-launcher.sh" --notify
[ "$(cat "$work/ran-in")" = "$data" ] || fail "a command-line mode did not run in $data"
[ "$(cat "$work/args")" = "--notify" ] || fail "--notify not passed on"
[ ! -e "$data/stop.bmp" ] || fail "a command-line mode seeded the data folder"
echo ok
