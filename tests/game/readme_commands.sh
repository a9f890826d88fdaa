#!/usr/bin/env bash
# Runs the commands of the README's "Playing" section as a player types them,
# on a machine where the game has never started (a scratch home, no working
# folder yet), and checks the bytes they write and what they read; then lays
# the working folder out over them as run.sh does and checks that the
# settings are still there. Last, run.sh without a working folder it can
# choose (HOME unset or empty, and only a relative XDG_DATA_HOME, which the
# XDG rules ignore) must ask for the folder as its argument, with a failure
# status, before it builds or makes anything.
#   tests/game/readme_commands.sh <supplied folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
readme="$here/../../README.md"
supplied="$1"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/sorelund-readme-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "README commands: $*" >&2; exit 1; }

# The indented command lines of the section, but run.sh itself.
commands="$(awk '/^## Playing/ { on = 1; next } /^## / { on = 0 } on && /^    [^ ]/ { print substr($0, 5) }' "$readme" |
  grep -v '^\./run\.sh')"
[ -n "$commands" ] || fail "no commands found in the Playing section"

# The logs the game would have written, in Shift-JIS, put in place just before
# the first command that reads one.
kanji_cp932='\x8f\x89\x8f\xea\x8f\x8a'  # 初場所
kanji_utf8='初場所'
script="$scratch/commands.sh"
{
  echo 'set -euo pipefail'
  echo "logs_laid() { printf '$kanji_cp932 eventlog\\n' > data/eventlog.txt; printf '$kanji_cp932 bug\\n' > bug.txt; }"
  laid=0
  while IFS= read -r line; do
    if [ "$laid" = 0 ] && [[ "$line" == iconv* ]]; then
      echo 'logs_laid'
      laid=1
    fi
    printf '%s\n' "$line"
  done <<< "$commands"
} > "$script"

home="$scratch/home"
mkdir -p "$home"
output="$(cd "$scratch" && env -i PATH="$PATH" HOME="$home" bash "$script")" ||
  fail "a command failed on a fresh machine; the commands were:"$'\n'"$commands"

folder="$home/.local/share/sorelund-sumo"
expect_bytes() {
  local file="$folder/$1" want="$2"
  [ -f "$file" ] || fail "$1 was not written"
  [ "$(od -An -tx1 "$file" | tr -d ' \n')" = "$want" ] || fail "$1 holds $(od -An -tx1 "$file"), not $want"
}
expect_settings() {
  expect_bytes data/langmode.dat 01
  expect_bytes data/windowsettei.dat 01000000
  expect_bytes data/sikonasettei.dat 02
}
expect_settings
for log in eventlog bug; do
  grep -qx "$kanji_utf8 $log" <<< "$output" || fail "the $log log was not read as UTF-8: $output"
done

# run.sh lays the working folder out over what the player wrote first.
"$here/../../tools/lay_out_working_folder.sh" "$supplied" "$folder"
expect_settings
# run.sh with no folder to choose: each start refused in words, nothing made
# where it was started nor at the root of the disk.
run_sh="$here/../../run.sh"
root_folder=/.local/share/sorelund-sumo
[ -e "$root_folder" ] && root_had=1 || root_had=0
no_home_cases=(
  'HOME unset|'
  'HOME empty|HOME='
  'HOME unset, XDG_DATA_HOME relative|XDG_DATA_HOME=share'
)
for c in "${no_home_cases[@]}"; do
  IFS='|' read -r name vars <<< "$c"
  started_in="$scratch/started in"
  mkdir -p "$started_in"
  status=0
  # shellcheck disable=SC2086
  said="$(cd "$started_in" && env -i PATH="$PATH" $vars timeout 600 bash "$run_sh" 2>&1 > /dev/null)" || status=$?
  [ "$status" != 0 ] || fail "run.sh, $name: it went on"
  [[ "$said" == *"HOME"*"./run.sh <working-folder>"* ]] || fail "run.sh, $name: it says: $said"
  [ -z "$(ls -A "$started_in")" ] || fail "run.sh, $name: it made $(ls -A "$started_in") where it was started"
  [ "$root_had" = 1 ] || [ ! -e "$root_folder" ] || fail "run.sh, $name: it made $root_folder"
  rm -rf "$started_in"
done
echo "README commands: settings written on a fresh machine and kept by the layout, logs read; run.sh without a home asks for its folder"
