#!/usr/bin/env bash
# Ends the program between two saves in every way a player meets (killed,
# sent SIGTERM, Ctrl+C, out of disk space), during fast-forwarding, a
# tournament day shown, a slot save, a slot load and the making of a new
# world, at fixed moments and at a few drawn from a seed; then continues the
# saved world, plays it to the same end and saves: every file of data/ and
# aidata/ must be as in a run that was never cut short. A slot load that
# finished is the world a continue finds. Headless, in English and normal
# memory mode (the score tables held), from the checked-in input scripts.
#   tests/game/kill_and_continue.sh <sorelund-sumo> <supplied folder>
# SORELUND_KILL_SEED chooses the drawn moments (by default the clock's
# seconds; every run prints the seed it used).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
supplied="$2"
scripts="$here/scripts"

work="$(mktemp -d "${TMPDIR:-/tmp}/sorelund-kill-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SORELUND_HEADLESS=1 SORELUND_SEED=1

# play <folder> <script> [VAR=value ...]: one run of the program; its exit
# status is left in $status.
play() {
  local folder="$1" script="$2"
  shift 2
  status=0
  # (braces: the shell's note of a killed job goes with the program's output)
  { (cd "$folder" && env "$@" SORELUND_INPUT="$script" timeout 600 "$program" >/dev/null 2>&1) || status=$?; } 2>/dev/null
}

# The files a comparison covers: data/ and aidata/ but the slots' tables.
differences() {
  diff -rq --exclude='s[1-5]' "$1/data" "$2/data" || true
  diff -rq --exclude='s[1-5]' "$1/aidata" "$2/aidata" || true
}

# A new world saved at its first day's hub.
base="$work/base"
"$here/../../tools/lay_out_working_folder.sh" "$supplied" "$base"
printf '\001' > "$base/data/langmode.dat"
printf '\000' > "$base/data/memorysettei.dat"
printf '\000' > "$base/data/memorysettei2.dat"
play "$base" "$scripts/first_start.txt"
[ -f "$base/data/save.dat" ] || { echo "kill and continue: the first start left no save" >&2; exit 1; }

# The reference: the saved world fast-forwarded one year, never cut short,
# counting its changes of files.
ref="$work/reference"
cp -a "$base" "$ref"
play "$ref" "$scripts/fast_forward_year.txt" SORELUND_CHANGES_TO="$work/changes.txt"
cmp -s "$base/data/save.dat" "$ref/data/save.dat" && { echo "kill and continue: the reference did not save" >&2; exit 1; }
changes="$(cat "$work/changes.txt")"

# Each case: a name, the script of the run that is cut short and the
# environment that cuts it (the platform's test plan: a path end and the
# number of its change). The run must end without saving; the next start
# continues the saved world and fast-forwards the year.
cases=(
  "fast-forward, a tournament day's recordings|fast_forward_year.txt|SORELUND_KILL_AT=data/dat/v_index.dat#8"
  "fast-forward, the tournament's results|fast_forward_year.txt|SORELUND_KILL_AT=data/rikisibetukiroku.dat#2"
  "fast-forward, the retirements|fast_forward_year.txt|SORELUND_KILL_AT=data/dat/retirerikisi.dat#40"
  "fast-forward, a ranking list|fast_forward_year.txt|SORELUND_KILL_AT=data/dat/bandukekiroku.dat#5"
  "fast-forward, SIGTERM at the network's weights|fast_forward_year.txt|SORELUND_KILL_AT=data/deep.dat#61 SORELUND_KILL_SIGNAL=TERM"
  "fast-forward, a full disk mid-tournament|fast_forward_year.txt|SORELUND_DISK_FULL_AT=data/deep.dat.tmp#20"
  "a tournament day shown|play_first_day.txt|SORELUND_KILL_AT=data/dat/video_index.dat#1"
  "a slot save's copies|slot_save_and_load.txt|SORELUND_KILL_AT=save/save1.new/dat/r_rikisibetu.dat#1"
  "a slot save's swap|slot_save_and_load.txt|SORELUND_KILL_AT=save/save1#1"
  "a slot load's copies|slot_save_and_load.txt|SORELUND_KILL_AT=data/load.new/dat/v1.dat#1"
  "a slot load's swap|slot_save_and_load.txt|SORELUND_KILL_AT=aidata/now.old/aidata.dat#1"
  "a slot load's save|slot_save_and_load.txt|SORELUND_KILL_AT=data/save.dat.tmp#1"
  "a new world, SIGTERM as the old archives are emptied|first_start.txt|SORELUND_KILL_AT=data/dat/bandukekiroku.dat#1 SORELUND_KILL_SIGNAL=TERM"
  "a new world, Ctrl+C at its history files|first_start.txt|SORELUND_KILL_AT=data/eventlog.txt#1 SORELUND_KILL_SIGNAL=INT"
  "a new world, Ctrl+C at its first ranking list|first_start.txt|SORELUND_KILL_AT=data/dat/bandukekiroku.dat#3 SORELUND_KILL_SIGNAL=INT"
  "a new world, killed at its first ranking list|first_start.txt|SORELUND_KILL_AT=data/dat/bandukekiroku.dat#3"
)

# Moments drawn from the seed: the k-th change of any file in the year's run,
# by a kill, SIGTERM and Ctrl+C in turn.
seed="${SORELUND_KILL_SEED:-$(date +%s)}"
echo "kill and continue: moments drawn with SORELUND_KILL_SEED=$seed from $changes changes"
state=$((seed % 2147483648))
signals=("" " SORELUND_KILL_SIGNAL=TERM" " SORELUND_KILL_SIGNAL=INT")
for signal in "${signals[@]}"; do
  state=$(( (state * 1103515245 + 12345) % 2147483648 ))
  k=$(( state % changes + 1 ))
  cases+=("drawn: change $k of the year${signal:+, ${signal#*=}}|fast_forward_year.txt|SORELUND_KILL_AT=#$k$signal")
done

run_case() {
  local n="$1" name script env
  IFS='|' read -r name script env <<< "${cases[$n]}"
  local dir="$work/case$n" report="$work/case$n.txt"
  cp -a "$base" "$dir"
  # shellcheck disable=SC2086
  play "$dir" "$scripts/$script" $env
  # A kill ends the run with SIGKILL's status; SIGTERM and a full disk end it
  # through the game, without a save.
  local killed=1
  case "$env" in
    *KILL_SIGNAL=* | *DISK_FULL_AT=*) ;;
    *) [ "$status" = 137 ] || killed=0 ;;
  esac
  local saved=0
  if ! cmp -s "$base/data/save.dat" "$dir/data/save.dat" || [ -e "$dir/data/save.journal" ]; then saved=1; fi
  if [ "$killed" = 0 ]; then
    echo "$name: the run was never killed (exit status $status)" > "$report"
  elif [ ! -f "$dir/data/save.dat" ]; then
    echo "$name: the run cut short left no saved world" > "$report"
  elif [ "$saved" = 1 ] && [ "${name#drawn}" != "$name" ]; then
    # A moment drawn inside the year's save, once its journal was written:
    # the save stands, the next start completes it, and the world is the
    # reference's.
    play "$dir" /dev/null
    local diffs
    diffs="$(differences "$ref" "$dir")"
    [ -z "$diffs" ] || printf '%s: its save completed at the next start differs from the reference:\n%s\n' "$name" "$diffs" > "$report"
  elif [ "$saved" = 1 ]; then
    echo "$name: the run cut short saved the world" > "$report"
  else
    play "$dir" "$scripts/fast_forward_year.txt"
    local diffs
    diffs="$(differences "$ref" "$dir")"
    [ -z "$diffs" ] || printf '%s: continued, the year differs from the reference:\n%s\n' "$name" "$diffs" > "$report"
  fi
  rm -rf "$dir"
}

# A slot load that finished, then an end without saving (the input runs out
# after the load: the window goes): the continued world saved again is the
# world saved at once after the load.
loaded_case() {
  local saved="$work/loaded_saved" ended="$work/loaded_ended" report="$work/loaded.txt"
  cp -a "$base" "$saved"
  cp -a "$base" "$ended"
  play "$saved" "$scripts/slot_save_and_load.txt"
  head -n -3 "$scripts/slot_save_and_load.txt" > "$work/load_then_end.txt"
  play "$ended" "$work/load_then_end.txt"
  play "$ended" "$scripts/continue_and_save.txt"
  local diffs
  diffs="$(diff -rq "$saved/data" "$ended/data"; diff -rq "$saved/aidata" "$ended/aidata")" || true
  [ -z "$diffs" ] || printf 'a slot load, then an end without saving: the continued world differs:\n%s\n' "$diffs" > "$report"
  rm -rf "$saved" "$ended"
}

# Two runs at a time.
two_at_most() {
  while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
}
loaded_case &
for n in "${!cases[@]}"; do
  two_at_most
  run_case "$n" &
done
wait

failed=0
for report in "$work"/case*.txt "$work"/loaded.txt; do
  [ -f "$report" ] || continue
  cat "$report" >&2
  failed=1
done
[ "$failed" = 0 ] || { echo "kill and continue: the drawn moments came from SORELUND_KILL_SEED=$seed" >&2; exit 1; }
echo "kill and continue: ${#cases[@]} runs cut short (SORELUND_KILL_SEED=$seed) and a finished slot load, each continued to the reference"
