#!/usr/bin/env bash
# Installs what is missing, builds the game, lays out its working folder and
# starts it there. The working folder is the first argument, else
# $SORELUND_HOME, else ${XDG_DATA_HOME:-$HOME/.local/share}/sorelund-sumo.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/tools/setup_packages.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSORELUND_TESTS=OFF >/dev/null
# Only the game and its supplied files: the benchmarks are built by test.sh.
cmake --build "$build" -j"$(nproc)" --target sorelund-sumo supplied

home="${1:-${SORELUND_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/sorelund-sumo}}"
"$here/tools/lay_out_working_folder.sh" "$build/supplied" "$home"

cd "$home"
exec "$build/sorelund-sumo"
