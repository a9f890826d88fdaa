#!/usr/bin/env bash
# Plays the program headless from the checked-in input scripts in a fresh
# working folder in English: first start, a new world and save and end; then
# a second start that continues the saved world and saves it again. The two
# saves must be the same world.
#   tests/game/scripted_run.sh <sorelund-sumo> <supplied folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
supplied="$2"

home="$(mktemp -d "${TMPDIR:-/tmp}/sorelund-scripted-XXXXXX")"
trap 'rm -rf "$home"' EXIT
"$here/../../tools/lay_out_working_folder.sh" "$supplied" "$home"
cd "$home"
printf '\001' > data/langmode.dat

export SORELUND_HEADLESS=1 SORELUND_SEED=1
SORELUND_INPUT="$here/scripts/first_start.txt" timeout 300 "$program"
[ -f data/save.dat ] || { echo "scripted run: the first start left no save" >&2; exit 1; }
cp data/save.dat first_save.dat
first_inode="$(stat -c %i data/save.dat)"
SORELUND_INPUT="$here/scripts/continue_and_save.txt" timeout 300 "$program"
# Saving again puts a new file in place: without a continued world nothing is saved.
[ "$(stat -c %i data/save.dat)" != "$first_inode" ] || { echo "scripted run: the world was not continued and saved" >&2; exit 1; }
cmp -s first_save.dat data/save.dat || { echo "scripted run: the continued world was saved differently" >&2; exit 1; }
echo "scripted run: new world, save and end, continue and save again: the same world"
