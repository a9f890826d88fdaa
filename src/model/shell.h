// World-independent globals of the application shell: the run state, the
// settings read at start-up, the interface text and the loaded assets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---- run state ---------------------------------------------------------------
// 0 no world, 1 quit, 2 a world is running, 10/12/13/15/21/29-38 season re-entry marks.
extern std::int32_t game_state;
extern std::int32_t selected_rikisi;  // the wrestler slot the wrestler pages act on
extern std::int32_t kyuujou_page;     // page (0-99) of every withdrawal history, kept between screens

// The top-level screens the dispatcher runs: the seven tabs and the two lists.
enum class ScreenId : std::int32_t {
  none = 0,
  system_tab = 1,
  heya_tab = 2,
  own_heya_tab = 3,
  banduke_tab = 4,
  kiroku_tab = 5,
  season = 6,   // the game tab
  proceed = 7,  // the proceed tab (and Enter): the season too
  heya_list = 11,
  tosiyori_list = 12,
};
extern ScreenId screen_id;  // the top-level screen the dispatcher runs next

inline constexpr std::int32_t kGameStateNoWorld = 0;
inline constexpr std::int32_t kGameStateQuit = 1;
inline constexpr std::int32_t kGameStateRunning = 2;
// The re-entry marks a season screen stores when it is left for a tab.
inline constexpr std::int32_t kGameStateHub = 10;              // the tournament-day hub
inline constexpr std::int32_t kGameStateResults = 12;          // the day's results
inline constexpr std::int32_t kGameStateTitleRace = 13;        // the title race
inline constexpr std::int32_t kGameStatePreNewspaper = 15;     // the pre-tournament newspaper
inline constexpr std::int32_t kGameStatePostNewspaper = 21;    // the post-tournament newspaper
inline constexpr std::int32_t kGameStateTournamentFirst = 29;  // the champions tournament's rounds ...
inline constexpr std::int32_t kGameStateTournamentLast = 38;   // ... and its closing screen

// Pumps the window's messages; when the window is gone sets game_state to 1
// and returns true, so the caller can return at once. The one test of the
// window every loop and step uses.
bool window_gone_check();

// Ends the game on a failure (a file or folder that cannot be read or
// written, memory that cannot be had): game_state 1 and game_failed set, and
// `text` (CP932, its lines separated by '\n': what failed, which file or
// folder, what the player can do) said where the player can read it
// (plat::failure_say). A caller that shows it in the window draws it too.
void game_fail(const std::string& text);
// game_fail for a text in the system's own bytes (plat::failure_say_host): a
// path in it as the system gives it.
void game_fail_host(const std::string& text);
// Set by game_fail: the program's exit status is a failure.
extern bool game_failed;

// ---- fast forward ------------------------------------------------------------
// fast_forward_mode 1 normal, 2 fast-forwarding towards the target year and
// month, or towards fast_forward_day (a tournament day index 0-14; 99 none).
extern std::int32_t fast_forward_mode;
extern std::int32_t fast_forward_year;
extern std::int32_t fast_forward_month;
extern std::int32_t fast_forward_day;
inline constexpr std::int32_t kFastForwardOff = 1;
inline constexpr std::int32_t kFastForwardOn = 2;
inline constexpr std::int32_t kFastForwardNoDay = 99;
// True when the calendar has reached the target: fast_forward_year below
// year, or equal to it with fast_forward_month at most month.
bool fast_forward_target_reached();
// Ends a fast forward: mode 1, no day target.
void fast_forward_end();

// ---- settings (the members of the settings files start-up reads so far) ------
extern std::uint8_t langmode;            // 0 Japanese, 1 English
extern std::uint8_t areamode;            // 0 640x480, 1 1024x768
extern std::uint8_t memoryfusokuflag;    // memory-short mode
extern std::uint8_t memorykakuchouflag;  // memory extension
extern std::int32_t windowsettei;        // 1 = a window instead of full screen

// ---- interface text ------------------------------------------------------------
inline constexpr int kUiTextEntries = 20000;
inline constexpr int kUiTextBytes = 200;
extern std::array<std::array<char, kUiTextBytes>, kUiTextEntries> ui_text;

inline constexpr int kSikonaEngEntries = 100000;
extern std::array<std::array<char, 12>, kSikonaEngEntries> sikona_eng;
extern std::array<std::array<char, 12>, 10> banduke_name;
extern std::array<std::array<char, 21>, 10> riji_title;

// Fixed-width tables copied out of ui_text at start-up.
extern std::array<std::array<char, 19>, 20> kyuujou_riyuu_text;
extern std::array<std::array<char, 11>, 37> nouryoku_name_table;
extern std::array<std::array<char, 21>, 47> prefecture_name_table;
extern std::array<std::array<char, 21>, 10> sinbun_word_table;
extern std::array<std::array<char, 31>, 22> waza_name_table;
extern std::array<std::array<char, 21>, 20> caption_table;
extern std::array<std::array<char, 7>, 6> basho_name_table;
extern std::array<std::array<char, 3>, 6> basho_short_name_table;

// ---- assets ----------------------------------------------------------------------
inline constexpr int kAssetSlots = 61;
extern std::array<int, kAssetSlots> asset_handle;
extern int font_large;  // 16 px
extern int font_small;  // 12 px

// Click rectangles (inclusive bounds), 40 per table.
struct ButtonTable {
  std::array<int, 40> left, right, top, bottom;
};
extern ButtonTable button_table_a;  // the left panel
extern ButtonTable button_table_b;  // the right column

extern const std::array<int, 10> win_money;  // by rank class read backwards
extern std::array<int, 10> win_money_by_class;

// Restores every global above to its value at program start (tests run many
// start-ups in one process).
void shell_state_reset();
