#!/bin/sh
# The launcher seeds a new data folder completely, starts the program inside
# it, and never overwrites what the owner already has; command-line modes
# pass through without seeding or creating anything, told where the data
# folder is and left where the owner stands.
#   test_launcher.sh <source dir> [<torvane program>]
set -eu
src="$1"
program="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

stub="$work/stub"
printf '#!/bin/sh\npwd > "%s/ran-in"\necho "$@" > "%s/args"\necho "${TORVANE_WORKDIR:-}" > "%s/workdir"\n' \
  "$work" "$work" "$work" > "$stub"
chmod +x "$stub"
home="$work/data home" # a blank in the path
export XDG_DATA_HOME="$home" TORVANE_SHARE="$src/data" TORVANE_EXE="$stub"
data="$home/Torvane"
owner="$work/owner"
mkdir "$owner"
cd "$owner"

sh "$src/packaging/torvane-launcher.sh" --due "two words"
[ ! -e "$home" ] || fail "a command-line mode created the data folder"
[ "$(cat "$work/ran-in")" = "$owner" ] || fail "a command-line mode left the owner's folder"
[ "$(cat "$work/workdir")" = "$data" ] || fail "the program was not told the working folder"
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
[ "$(cat "$work/ran-in")" = "$owner" ] || fail "--notify left the owner's folder"
[ "$(cat "$work/args")" = "--notify" ] || fail "--notify not passed on"
[ ! -e "$data/stop.bmp" ] || fail "a command-line mode seeded the data folder"

# Help texts in other languages are seeded in folders of their own.
cp -R "$src/data" "$work/share"
rm -rf "$work/share/de" "$work/share/fr"
mkdir "$work/share/de"
echo 'Hilfe' > "$work/share/de/select.txt"
XDG_DATA_HOME="$work/second" TORVANE_SHARE="$work/share" sh "$src/packaging/torvane-launcher.sh"
[ "$(cat "$work/second/Torvane/de/select.txt")" = 'Hilfe' ] || fail "a German help text not seeded"
[ ! -e "$work/second/Torvane/fr" ] || fail "a folder made for a language without texts"

[ -n "$program" ] || { echo ok; exit 0; }

# The program itself: a relative --output lands where the owner stands, and
# a missing data folder is named as it is.
export TORVANE_EXE="$program"
cp "$src/data/TVNDATA/srcfile.txt" "$data/TVNDATA/Blueagon" # the catalogue is a whole schedule
sh "$src/packaging/torvane-launcher.sh" --export schedule --vehicle "Blue Wagon" --output bob.csv \
  || fail "--export failed"
head -n 1 "$owner/bob.csv" | grep -q '^item,description,' || fail "bob.csv not written where the owner stands"
[ ! -e "$data/bob.csv" ] || fail "bob.csv written into the data folder's parent"
if sh "$src/packaging/torvane-launcher.sh" --export schedule --vehicle "Blue Wagon" \
     --output "$data/TVNDATA/carinfo.dat" 2>/dev/null; then
  fail "an export replaced the registry"
fi
grep -q 'Blue Wagon' "$data/TVNDATA/carinfo.dat" || fail "carinfo.dat overwritten by an export"

rm -r "$data"
status=0
sh "$src/packaging/torvane-launcher.sh" --due 2> "$work/err" || status=$?
[ "$status" = 2 ] || fail "--due without a data folder ended with status $status"
[ "$(cat "$work/err")" = "torvane: no data folder $data/TVNDATA; start Torvane once to make one" ] \
  || fail "the missing data folder was not named: $(cat "$work/err")"
echo ok
