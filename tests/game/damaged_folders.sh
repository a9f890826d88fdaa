#!/usr/bin/env bash
# Starts the program headless on working folders it cannot play in: one in use
# by another copy of the game (its lock file removed or replaced while that
# copy plays, too), read-only ones, folders standing where a settings file or
# the text table should be, a saved world continued with too little memory,
# and a save that could not be put in place. Each start must end with a
# failure status, say what failed on standard error (the working folder as
# the system names it), and leave every file of the folder, and of a folder
# beside it, as it was. The copy that plays on ends with the world of a run
# never disturbed; one whose folder was moved and replaced ends at its save
# without writing; a save that could not be put in place is completed by the
# first start after it can be. Then, the other copy killed, a start on its
# folder gets past the lock.
#   tests/game/damaged_folders.sh <sorelund-sumo> <supplied folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
supplied="$2"
scripts="$here/scripts"

work="$(mktemp -d "${TMPDIR:-/tmp}/sorelund-damaged-XXXXXX")"
# The first copy may be gone by now; the status stays the run's own.
trap 'kill -KILL "${first:-}" 2> /dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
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

# A folder beside the working folders, which no start may change (a link in
# a working folder leads to its file).
beside="$work/beside"
mkdir -p "$beside"
printf 'not the game'"'"'s\n' > "$beside/file.txt"
beside_before="$(snapshot "$beside")"
beside_kept() { [ "$(snapshot "$beside")" = "$beside_before" ]; }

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

# started <folder> <script> [VAR=value ...]: a copy left running in the
# background, its pid in $first and its standard error in $first_said; it
# stops itself at the change of a file the environment names (the
# platform's test plan: SORELUND_KILL_AT, stopped by SORELUND_KILL_SIGNAL=STOP),
# which `stopped` waits for; `resumed` lets it go on to its end, its exit
# status in $first_status.
started() {
  local folder="$1" script="$2"
  shift 2
  first_said="$work/first_said.txt"
  (cd "$folder" && exec env "$@" SORELUND_KILL_SIGNAL=STOP SORELUND_INPUT="$script" "$program" > /dev/null 2> "$first_said") &
  first=$!
}
stopped() {
  for _ in $(seq 600); do
    [[ "$(ps -o stat= -p "$first" || true)" == T* ]] && return 0
    sleep 0.1
  done
  echo "damaged folders: the first copy did not stop" >&2
  exit 1
}
resumed() {
  kill -CONT "$first"
  first_status=0
  wait "$first" || first_status=$?
}

# The files a comparison of two worlds covers: data/ and aidata/.
same_world() { diff -rq "$1/data" "$2/data" > /dev/null && diff -rq "$1/aidata" "$2/aidata" > /dev/null; }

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
# say (a pattern; {dir} stands for the folder). Each case's folder has a name
# with letters outside Shift-JIS: standard error gives it as it is.
# shellcheck disable=SC2016
cases=(
  'a folder at data/langmode.dat;base;rm data/langmode.dat && mkdir data/langmode.dat;;;title;A file could not be written*File: data/langmode.dat (in the working folder {dir})'
  'a folder at data/areamode.dat;base;rm data/areamode.dat && mkdir data/areamode.dat;;;title;A file could not be written*File: data/areamode.dat'
  'a folder at data/memorysettei.dat;base;rm data/memorysettei.dat && mkdir data/memorysettei.dat;;;title;A file could not be written*File: data/memorysettei.dat'
  'a folder at data/memorysettei2.dat;base;rm data/memorysettei2.dat && mkdir data/memorysettei2.dat;;;title;A file could not be written*File: data/memorysettei2.dat'
  'a folder at lang/lang_eng.dat;base;rm lang/lang_eng.dat && mkdir lang/lang_eng.dat;;;title;could not be read*File: lang/lang_eng.dat'
  'a read-only folder;fresh;read_only .;;as_player;title;The working folder {dir} cannot be written'
  'a read-only folder holding a world;base;read_only .;;as_player;continue;The working folder {dir} cannot be written'
  # Before Continue the start writes its trace and builds its tables from
  # the name and dialogue texts again; the world stays as it was, and so do
  # the settings, the memory mode among them (the full mode does not fit).
  "Continue in 80 MB of memory;base;:;$derived;limit;continue;There is not enough memory"
  "Continue in 80 MB of memory, the full mode set;base;printf '\\000' > data/memorysettei.dat && printf '\\001' > data/memorysettei2.dat;$derived;limit;continue;There is not enough memory"
)
limit() { (ulimit -v 80000 && "$@"); }

n=0
for c in "${cases[@]}"; do
  IFS=';' read -r name from damage changing prefix script expected <<< "$c"
  n=$((n + 1))
  dir="$work/case$n añejo façade"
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
  beside_kept || fail "$name: the start changed files beside the folder"
done

# A folder that is not a working folder (an empty one, the data folder of
# one): the start says so and how to make one, and leaves nothing there, not
# even the lock's file.
mkdir -p "$work/empty"
for where in 'empty;.' 'base;data'; do
  IFS=';' read -r from below <<< "$where"
  n=$((n + 1))
  dir="$work/case$n not a working folder"
  cp -a "$work/$from" "$dir"
  before="$(find "$dir" -printf '%p %s %T@ %i\n' | sort)"
  run "$dir/$below" "$title"
  failure_status || fail "a start in $from/$below: the start ended with status $status"
  [[ "$said" == *"is not a working folder of the game"*"run.sh"* ]] ||
    fail "a start in $from/$below: standard error does not say it is not a working folder: $said"
  [ "$(find "$dir" -printf '%p %s %T@ %i\n' | sort)" = "$before" ] || fail "a start in $from/$below: files changed (a lock file left?)"
done

# A file the game cannot write where it cannot go on: Continue with the
# elders' ring-name table unwritable (its temporary a folder), and a disk
# full from the network's first write of a fast-forwarded season on. Each is
# said with its file and what to do, and ends with a failure status.
unwritable=(
  "the elders' ring-name table at Continue;mkdir -p data/namestring_tosiyori_genekisikona.dat.tmp;;$scripts/continue_and_save.txt;Cannot write the elders' ring-name table*File: data/namestring_tosiyori_genekisikona.dat*Make the file writable"
  "a full disk during a season;:;env SORELUND_DISK_FULL_AT=data/deep.dat.tmp;$scripts/fast_forward_tournament.txt;The save files could not be written*File: data/deep.dat"
)
for c in "${unwritable[@]}"; do
  IFS=';' read -r name damage prefix script expected <<< "$c"
  n=$((n + 1))
  dir="$work/case$n"
  cp -a "$base" "$dir"
  (cd "$dir" && eval "$damage")
  # shellcheck disable=SC2086
  run "$dir" "$script" $prefix
  failure_status || fail "$name: the start ended with status $status"
  # shellcheck disable=SC2053
  [[ "$said" == *$expected* ]] || fail "$name: standard error does not say \"$expected\": $said"
done

# The saved world fast-forwarded to the next tournament and saved, and only
# continued and saved: runs never disturbed.
fast_forward="$scripts/fast_forward_tournament.txt"
continue_save="$scripts/continue_and_save.txt"
undisturbed() {
  cp -a "$base" "$work/$1"
  run "$work/$1" "$2"
  [ "$status" = 0 ] || { echo "damaged folders: an undisturbed run ended with status $status: $said" >&2; exit 1; }
}
undisturbed tournament "$fast_forward"
undisturbed saved "$continue_save"

# The lock file removed or replaced while a copy plays (stopped at its
# third day of bouts): a second copy that would continue and save the world
# is refused in words and changes nothing, and the first plays on to the
# world of a run never disturbed.
lock_damages=(
  'removed;rm sorelund-sumo.lock'
  'replaced by a pipe;rm sorelund-sumo.lock && mkfifo sorelund-sumo.lock'
  'replaced by a link to a file beside the folder;rm sorelund-sumo.lock && ln -s "$beside/file.txt" sorelund-sumo.lock'
  'replaced by a folder;rm sorelund-sumo.lock && mkdir sorelund-sumo.lock'
)
for d in "${lock_damages[@]}"; do
  IFS=';' read -r how damage <<< "$d"
  dir="$work/lock $how"
  cp -a "$base" "$dir"
  started "$dir" "$fast_forward" SORELUND_KILL_AT=data/dat/v_index.dat#3
  stopped
  (cd "$dir" && eval "$damage")
  before="$(snapshot "$dir")"
  run "$dir" "$continue_save"
  failure_status || fail "the lock file $how, a second copy: the start ended with status $status"
  [[ "$said" == *"The working folder $dir is in use by another copy of the game"* ]] ||
    fail "the lock file $how, a second copy: standard error says: $said"
  [ "$(snapshot "$dir")" = "$before" ] || fail "the lock file $how, a second copy: the start changed files of the folder"
  beside_kept || fail "the lock file $how, a second copy: the start changed files beside the folder"
  resumed
  [ "$first_status" = 0 ] || fail "the lock file $how: the first copy ended with status $first_status: $(cat "$first_said")"
  same_world "$work/tournament" "$dir" || fail "the lock file $how: the first copy's world is not that of an undisturbed run"
done

# The save's files: the save, its temporaries and journal, the folders of
# its commit and the commit's manifest (the commit's other files are links
# to the world's, which play goes on appending to).
save_files() { (cd "$1/data" && stat -c '%n %i %s' save.* commit* commit/manifest.txt 2> /dev/null || true); }

# The working folder moved away while a copy plays, and a copy of it put in
# its place: at its save the first copy finds the folder at its path is not
# the one it holds, says so with its folder and a failure status, and saves
# nothing; the folder in its place is left as it was.
dir="$work/moved"
cp -a "$base" "$dir"
started "$dir" "$fast_forward" SORELUND_KILL_AT=data/dat/v_index.dat#3
stopped
mv "$dir" "$work/moved away"
cp -a "$work/moved away" "$dir"
before="$(snapshot "$dir")"
saved_before="$(save_files "$work/moved away")"
resumed
status="$first_status"
failure_status || fail "a folder moved and replaced: the first copy ended with status $status"
said="$(cat "$first_said")"
[[ "$said" == *"lock is no longer this copy's"*"$work/moved away"* ]] || fail "a folder moved and replaced: standard error says: $said"
[ "$(save_files "$work/moved away")" = "$saved_before" ] || fail "a folder moved and replaced: the first copy saved"
[ "$(snapshot "$dir")" = "$before" ] || fail "a folder moved and replaced: the folder in its place changed"
beside_kept || fail "a folder moved and replaced: files beside the folder changed"

# A save that cannot be put in place whole: at its rename data/save.dat has
# become a folder (as a file that cannot be replaced). The save says so with
# a failure status; the next start refuses the world in words and changes
# nothing; once the file can be replaced, the next start completes the save,
# to the world of an undisturbed run.
dir="$work/unplaced"
cp -a "$base" "$dir"
started "$dir" "$continue_save" SORELUND_KILL_AT=data/save.dat#2  # the rename (the first: the commit's link)
stopped
mv "$dir/data/save.dat" "$work/save.dat"
mkdir -p "$dir/data/save.dat/inside"
resumed
status="$first_status"
failure_status || fail "a save not put in place: the save ended with status $status"
said="$(cat "$first_said")"
[[ "$said" == *"The save could not be completed"*"File: data/save.dat"* ]] || fail "a save not put in place: the save said: $said"
before="$(snapshot "$dir")"
run "$dir" "$continue_save"
failure_status || fail "a save not put in place: the next start ended with status $status"
[[ "$said" == *"The save could not be completed"*"File: data/save.dat"* ]] ||
  fail "a save not put in place: the next start said: $said"
[ "$(snapshot "$dir")" = "$before" ] || fail "a save not put in place: the next start changed files of the folder"
beside_kept || fail "a save not put in place: the next start changed files beside the folder"
rm -r "$dir/data/save.dat"
mv "$work/save.dat" "$dir/data/save.dat"
run "$dir" "$title"
[ "$status" = 0 ] || fail "a save not put in place, then replaceable: the start ended with status $status: $said"
same_world "$work/saved" "$dir" || fail "a save not put in place, then replaceable: the world is not that of an undisturbed save"

# Another copy of the game on the folder: the first copy stopped, still
# holding the folder, at its first change of a file (the platform's test plan).
held="$work/held"
cp -a "$base" "$held"
started "$held" "$title" SORELUND_KILL_AT='#1'
stopped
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
echo "damaged folders: $n damaged folders, second copies, a moved folder and a save not put in place, each refused with its words, nothing changed"
