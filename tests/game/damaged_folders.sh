#!/usr/bin/env bash
# Starts the program headless on working folders it cannot play in: one in use
# by another copy of the game, read-only ones, folders standing where a
# settings file or the text table should be, and a saved world continued with
# too little memory. Each start must end with a failure status, say what
# failed on standard error, and leave every file of the folder as it was.
# Then, the other copy killed, a start on its folder gets past the lock.
#   tests/game/damaged_folders.sh <sorelund-sumo> <supplied folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
supplied="$2"
scripts="$here/scripts"

work="$(mktemp -d "${TMPDIR:-/tmp}/sorelund-damaged-XXXXXX")"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export SORELUND_HEADLESS=1 SORELUND_SEED=1
failures=0
fail() {
  echo "damaged folders: $*" >&2
  failures=$((failures + 1))
}

# Every folder below $1, and every file with its size, time and inode (a
# file the game rewrites is a new file), but the lock's file and the paths
# matching the pattern $2.
snapshot() {
  (cd "$1" && find . ! -name sorelund-sumo.lock \( -type d -printf '%y %p\n' -o -printf '%y %p %s %T@ %i\n' \) |
    grep -Ev "${2:-^$}" | sort)
}

# A world saved in English and in the memory-short mode (no learning tables
# to compare), and a folder laid out where the game never started.
base="$work/base"
"$here/../../tools/lay_out_working_folder.sh" "$supplied" "$base"
printf '\001' > "$base/data/langmode.dat"
printf '\001' > "$base/data/memorysettei.dat"
(cd "$base" && SORELUND_INPUT="$scripts/first_start.txt" timeout 300 "$program" > /dev/null 2>&1) || true
[ -f "$base/data/save.dat" ] || { echo "damaged folders: the first start left no save" >&2; exit 1; }
fresh="$work/fresh"
"$here/../../tools/lay_out_working_folder.sh" "$supplied" "$fresh"

# The title passed (the memory-short notice, then the title), then the input ends.
title="$work/title.txt"
printf 'key enter\nkey enter\n' > "$title"

# The program's own ending on a failure: not a signal, not the timeout.
failure_status() { [ "$status" = 255 ] || { [ "$status" != 0 ] && [ "$status" -lt 124 ]; }; }

# run <folder> <script> [command prefix ...]: one start; its exit status in
# $status and its standard error in $said.
run() {
  local folder="$1" script="$2"
  shift 2
  status=0
  said="$(cd "$folder" && "$@" env SORELUND_INPUT="$script" timeout 300 "$program" 2>&1 > /dev/null)" || status=$?
}

# A read-only folder: a player's own account cannot write it; root can, so
# root plays as nobody there.
as_player=()
if [ "$(id -u)" = 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
read_only() {
  chmod a+rx "$work"
  chmod -R a+rX "$1"
  chmod -R a-w "$1"
}

derived='^f \./(bug\.txt|kaiwadata/.*\.dat|data/(heyabetu/)?namestring_.*\.dat) '

# Each case: a name, the folder it copies (base or fresh), how it damages
# the copy, the paths its start may change (a pattern; "" none), the
# command prefix of its start, the input script and what standard error must
# say (a pattern; {dir} stands for the folder).
# shellcheck disable=SC2016
cases=(
  'a folder at data/langmode.dat;base;rm data/langmode.dat && mkdir data/langmode.dat;;;title;A file could not be written*File: data/langmode.dat'
  'a folder at data/areamode.dat;base;rm data/areamode.dat && mkdir data/areamode.dat;;;title;A file could not be written*File: data/areamode.dat'
  'a folder at data/memorysettei.dat;base;rm data/memorysettei.dat && mkdir data/memorysettei.dat;;;title;A file could not be written*File: data/memorysettei.dat'
  'a folder at data/memorysettei2.dat;base;rm data/memorysettei2.dat && mkdir data/memorysettei2.dat;;;title;A file could not be written*File: data/memorysettei2.dat'
  'a folder at lang/lang_eng.dat;base;rm lang/lang_eng.dat && mkdir lang/lang_eng.dat;;;title;could not be read*File: lang/lang_eng.dat'
  'a read-only folder;fresh;read_only .;;as_player;title;The working folder {dir} cannot be written'
  'a read-only folder holding a world;base;read_only .;;as_player;continue;The working folder {dir} cannot be written'
  # Before Continue the start writes its trace and builds its tables from
  # the name and dialogue texts again; the world stays as it was.
  "Continue in 80 MB of memory;base;:;$derived;limit;continue;There is not enough memory"
)
limit() { (ulimit -v 80000 && "$@"); }

n=0
for c in "${cases[@]}"; do
  IFS=';' read -r name from damage changing prefix script expected <<< "$c"
  n=$((n + 1))
  dir="$work/case$n"
  cp -a "$work/$from" "$dir"
  (cd "$dir" && eval "$damage")
  case "$script" in
    title) script="$title" ;;
    continue) script="$scripts/continue_and_save.txt" ;;
  esac
  expected="${expected//\{dir\}/$dir}"
  before="$(snapshot "$dir" "$changing")"
  case "$prefix" in
    as_player) run "$dir" "$script" "${as_player[@]}" ;;
    limit) run "$dir" "$script" limit ;;
    *) run "$dir" "$script" ;;
  esac
  failure_status || fail "$name: the start ended with status $status"
  # shellcheck disable=SC2053
  [[ "$said" == *$expected* ]] || fail "$name: standard error does not say \"$expected\": $said"
  [ "$(snapshot "$dir" "$changing")" = "$before" ] || fail "$name: the start changed files of the folder"
done

# Another copy of the game on the folder: the first copy stopped, still
# holding the folder, at its first change of a file (the platform's test plan).
held="$work/held"
cp -a "$base" "$held"
(cd "$held" && SORELUND_KILL_AT='#1' SORELUND_KILL_SIGNAL=STOP SORELUND_INPUT="$title" exec "$program" > /dev/null 2>&1) &
first=$!
for _ in $(seq 600); do
  [[ "$(ps -o stat= -p "$first" || true)" == T* ]] && break
  sleep 0.1
done
[[ "$(ps -o stat= -p "$first" || true)" == T* ]] || { echo "damaged folders: the first copy did not stop" >&2; exit 1; }
before="$(snapshot "$held")"
run "$held" "$title"
failure_status || fail "a second copy: the start ended with status $status"
[[ "$said" == *"is in use by another copy of the game"* ]] || fail "a second copy: standard error says: $said"
[ "$(snapshot "$held")" = "$before" ] || fail "a second copy: the start changed files of the folder"
# However a copy ends, the system lets its lock go.
kill -KILL "$first"
{ wait "$first" || true; } 2> /dev/null
run "$held" "$title"
[ "$status" = 0 ] || fail "a start after the first copy was killed: status $status, standard error: $said"

[ "$failures" = 0 ] || exit 1
echo "damaged folders: $n damaged folders and a second copy refused with their words, nothing changed"
