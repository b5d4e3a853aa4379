#!/usr/bin/env bash
# Refreshes translations/*.ts from the texts in src/: new texts are added
# unfinished, texts no longer in the program are dropped.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
cd "$src"
"$lupdate" -no-obsolete -locations relative -I src src -ts translations/torvane_de.ts translations/torvane_fr.ts "$@"
# The files keep quotes and apostrophes as they are and a space before a
# location's "/>", as they have always been written: a refresh then shows
# only the texts and lines that changed.
sed -i -e "s/&apos;/'/g" -e 's/&quot;/"/g' -e 's|\(<location[^>]*"\)/>|\1 />|' translations/torvane_de.ts translations/torvane_fr.ts
