// Which of the world's bouts are shown as they are fought: seven switches
// (bout_filters, saved with the world), one per group of bouts, and each
// wrestler's kansenflag. Two variants of one screen edit the switches: one
// from the system tab, one from a shown bout's intro, where a field also sets
// auto_advance_wait_ms, the time each bout message stays up.
#pragma once

#include <cstdint>

// The groups, by index of bout_filters. Rows 0-6 of the screen show the
// groups in reverse order (row r is group 6 - r).
// clang-format off
enum FilterGroup : int {
  kFilterLastTen = 0,    // the day's last ten bouts
  kFilterMakuuti = 1,    // makuuti bouts before the last ten
  kFilterJyuuryou = 2,   // bouts with a wrestler of rank class 5
  kFilterMakusita = 3,   // ... 6
  kFilterSandanme = 4,   // ... 7
  kFilterJonidan = 5,    // ... 8
  kFilterJonokuti = 6,   // ... 9
  kFilterGroupCount = 7,
};
// clang-format on

// True when group `group` is switched on: only the value 1 counts.
bool bout_filter_on(int group);

// The show test of a bout between slots a and b: either wrestler's kansenflag
// is 1, or a switched-on group matches the bout. `count` is the number of the
// day's pairings and `index` the running number of this one (0 first), so
// count - index is the number of pairings left, this one included. A slot
// outside the table (999 of a default win too) matches nothing.
bool bout_passes_filters(int a, int b, std::int32_t count, std::int32_t index);
// The same test for a default win, by its one wrestler a.
bool bout_passes_filters(int a, std::int32_t count, std::int32_t index);

// The system-tab variant: draws and presents it (game_state 1 when the window
// is gone), and its editing loop, which returns 0 on Back or a gone window.
void bout_filter_draw();
std::int32_t bout_filter_edit();
// The in-bout variant: the same plus the wait field.
void bout_filter_draw_in_bout();
std::int32_t bout_filter_edit_in_bout();

// Asks for the message wait in whole seconds (0-60) and stores
// seconds * 1000 + 1 in auto_advance_wait_ms; unchanged when the window is gone.
void auto_advance_wait_prompt();
