#!/usr/bin/env bash
# Builds the Debian package build/package/torvane_<version>_<arch>.deb.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$src/scripts/deps.sh"
build="$src/build/package"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j"$(nproc)" --target torvane
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
