#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests with the address and
# undefined-behaviour sanitizers, and runs the whole suite headless.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/tools/setup_packages.sh"

# The C++ files as clang-format lays them out (.clang-format); the check names
# every file it would change.
"$here/tools/check_format.sh" "$here"

# No library includes a header of one above it (cmake/layers.cmake), and the
# README's line of the libraries names them in that order.
cmake -DSRC="$here/src" -DREADME="$here/README.md" -P "$here/tools/check_layers.cmake"

build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSORELUND_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# The optimised build that run.sh makes must compile too (its warnings differ),
# with the benchmarks and the runs of many simulated years.
release="$here/build/release"
cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release -DSORELUND_TESTS=OFF -DSORELUND_BENCH=ON \
  -DSORELUND_LONG_TESTS=ON >/dev/null
cmake --build "$release" -j"$(nproc)"
(cd "$release/tests/long" && SORELUND_HEADLESS=1 ./long_tests)
# The tour of a real season in both languages under the layout check, every
# picture kept under build/release/tour/.
(cd "$release/tests/long" && SORELUND_HEADLESS=1 ./tour_tests)
# One fast-forwarded year headless and in an offscreen window: the same world, with the split.
(cd "$release/bench" && ./window_year_bench)
# The player's year as the program runs it: Continue, the year, save and end, each a process.
(cd "$release/bench" && ./player_year_bench)

# The optimised program played headless from the checked-in input scripts.
"$here/tests/game/scripted_run.sh" "$release/sorelund-sumo" "$release/supplied"
# The README's settings and log commands, as written, on a fresh machine, and
# run.sh without a home to choose its folder from.
"$here/tests/game/readme_commands.sh" "$release/supplied"
# Ended between two saves in every way a player meets, then continued: the
# world's files as in a run never cut short.
"$here/tests/game/kill_and_continue.sh" "$release/sorelund-sumo" "$release/supplied"
# Folders it cannot play in (another copy of the game in it, its lock file
# removed or replaced, read-only, damaged, too little memory, moved away, a
# save that cannot be put in place): each refused in words, nothing changed.
"$here/tests/game/damaged_folders.sh" "$release/sorelund-sumo" "$release/supplied"

export SORELUND_HEADLESS=1
cd "$build"
ctest --output-on-failure -j"$(nproc)"
