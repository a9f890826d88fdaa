#!/usr/bin/env bash
# Fails, naming each file, when clang-format would change a C++ file of the
# tree (src/, tests/, bench/ and tools/, by the tree's .clang-format).
#
#   tools/check_format.sh [tree]     (the repository by default)
set -euo pipefail
tree="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$tree"

folders=()
for d in src tests bench tools; do
  if [ -d "$d" ]; then folders+=("$d"); fi
done
files=()
if ((${#folders[@]})); then
  mapfile -d '' files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0 |
    sort -z)
fi
if ((${#files[@]} == 0)); then exit 0; fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if printf '%s\0' "${files[@]}" | xargs -0 -n 100 -P 3 clang-format --dry-run --Werror 2>"$log" >/dev/null; then
  exit 0
fi
# Each change clang-format would make is reported as "<file>:<line>:<column>: error: ...".
mapfile -t off < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$log" | sort -u)
if ((${#off[@]} == 0)); then
  echo "clang-format failed on the tree $tree:" >&2
  cat "$log" >&2
  exit 1
fi
{
  echo "clang-format ($(clang-format --version | sed 's/ *$//')) would change ${#off[@]} file(s) of $tree:"
  printf '  %s\n' "${off[@]}"
  echo "Lay each out with clang-format -i <file>."
} >&2
exit 1
