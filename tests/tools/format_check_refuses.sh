#!/usr/bin/env bash
# The format check on a small tree with one file laid out as .clang-format
# wants and one that is not: it fails and names the second file only.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cp "$here/.clang-format" "$tree/"
mkdir -p "$tree/src/model" "$tree/tests"
printf 'int laid_out() { return 1; }\n' >"$tree/src/model/laid_out.cpp"
printf 'int  off( ) {return 1;}\n' >"$tree/tests/off.h"

if out="$("$here/tools/check_format.sh" "$tree" 2>&1)"; then
  echo "the check passed a file clang-format would change:"
  echo "$out"
  exit 1
fi
echo "$out"
grep -qx '  tests/off.h' <<<"$out" || { echo "the file is not named"; exit 1; }
if grep -q 'laid_out' <<<"$out"; then echo "a laid-out file is named"; exit 1; fi
