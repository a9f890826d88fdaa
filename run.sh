#!/usr/bin/env bash
# Installs what is missing, builds the game, lays out its working folder and
# starts it there. The working folder is the first argument, else
# $SORELUND_HOME, else $XDG_DATA_HOME/sorelund-sumo, else
# $HOME/.local/share/sorelund-sumo; as the XDG rules say, an XDG_DATA_HOME
# that is not an absolute path is ignored. Without a usable HOME (unset,
# empty, or not an absolute path) the folder must be given as the argument.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [ -n "${1:-}" ]; then
  home="$1"
elif [ -n "${SORELUND_HOME:-}" ]; then
  home="$SORELUND_HOME"
elif [[ "${XDG_DATA_HOME:-}" == /* ]]; then
  home="$XDG_DATA_HOME/sorelund-sumo"
elif [[ "${HOME:-}" == /* ]]; then
  home="$HOME/.local/share/sorelund-sumo"
else
  echo "run.sh: HOME is not set to a folder (it is unset, empty or not an absolute path), so there is no" >&2
  echo "default working folder. Name the folder to play in as the argument: ./run.sh <working-folder>" >&2
  exit 2
fi

"$here/tools/setup_packages.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSORELUND_TESTS=OFF >/dev/null
# Only the game and its supplied files: the benchmarks are built by test.sh.
cmake --build "$build" -j"$(nproc)" --target sorelund-sumo supplied

"$here/tools/lay_out_working_folder.sh" "$build/supplied" "$home"

cd "$home"
exec "$build/sorelund-sumo"
