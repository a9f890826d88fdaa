// The world with the longest data each language lets it hold, for the sweeps
// that walk every screen as a player sees it.
//
// longest_world_make(lang, folder) takes the world as it stands (the one
// world_reset_all leaves, or a fixture's or a generated one) and makes every
// text and number on it as long as that language's world can have it:
//  - every ring name, the active ring name of every elder, every stable,
//    elder and faction name: 5 double-byte characters (10 bytes of kanji) in
//    Japanese, 10 Latin letters of the widest kind (W, M, m, w) in English;
//  - every wrestler's hometown the longest row of that language's hometown
//    table (the supplied one), and the rank names of that language;
//  - the stables' points five and six digits (the player's 999999, the others
//    99999, 999999 and -99999 in turn), every prize-money total six digits;
//  - every ability three digits (999; agility stays derived from its base,
//    as every writer of abilities keeps it);
//  - the lowest maegashira of the list at number 17, "Maegashira 17" /
//    前頭17枚目, the lowest the top division reaches.
// A world at program start (no wrestler has an id or a ranking position) is first laid out as a
// plain running world: slot s at ranking position s in stable s mod 54
// (east and west in turn; 1 yokozuna, 1 ozeki, 2 sekiwake, 2 komusubi and
// maegashira 1 to 17 in the top division, the lower divisions numbered from
// 1), an elder master for each stable (the first 15 holding the posts 0 to
// 14, the next 13 judges) and six more elders without a stable,
// six factions, on day 11 of month 3 of year 20 (a tournament's first day,
// a day a running world is saved on). Every list derived from the records
// is rebuilt at the end (derived_lists_rebuild). The supplied data folder is
// copied into `folder` for the hometown and rank-name tables; `langmode`
// is set to `lang`.
//
// A sweep test (ScreenTest::sweep, in screen_fixture.h) walks one screen
// family in both languages on this world:
//
//   TEST_F(SettingsTest, EveryViewAsAPlayerSeesIt) {
//     sweep([&](std::uint8_t lang) {
//       // the world and the texts are ready; queue the input that walks
//       // every view, page, tab and side view, then run the screen.
//       then_click(...);
//       settings_screen();
//     });
//   }
//
// Each failure (the layout check, a text past the right edge, a format that
// does not fit) is reported with the language ("Japanese" or "English").
// A program that uses it adds support/longest_world.cpp to its sources
// (tests/CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>

#include "support/working_folder.h"

namespace testing_support {

// The longest ring-name-sized name (CP932, 10 bytes) of `lang`: the n-th
// of the kind, so that names of one table differ.
std::string longest_name(std::uint8_t lang, int n);

// The stored technique text of the loaded text table whose kimarite (the
// name kimarite_shown gives it) is the longest in CP932 bytes, so the widest a
// technique line draws: "LowTwist" for shitatehineri in English.
std::string longest_kimarite_tag();

// The world with the longest data of `lang`, as described above. False when
// a supplied table cannot be read.
bool longest_world_make(std::uint8_t lang, WorkingFolder& folder);

}  // namespace testing_support
