// The retired-wrestler list: the archive in three orders (every retiree by
// retirement, the stable's own, those who reached jyuuryou by highest rank),
// 20 rows a page in the left column, with the detail screen of the selected
// row and every control of its tabs and side views.
#pragma once

#include <array>
#include <cstdint>

// Opened by the system tab (h -1) and the stables tab (its stable's slot).
// Returns on the back button, when a list file fails (after its message),
// or at once when the window is gone (game_state 1).
void retirerikisi_list_browse(std::int32_t h);

// The all-list position of the first archive record of `id`; `fallback`
// when there is none; -1 after the message of a missing archive (or when
// the window went).
std::int32_t retirerikisi_find(std::int32_t id, std::int32_t fallback);

// The list's number entries: help lines in grey at x 187 and the kit's
// number entry at (342,449) with cancelling allowed.
extern std::int32_t retire_number_entry;  // the last number typed

// The list's own controls, which the elder-stock screen's chooser of a
// retired wrestler shares, in the order they are tested: 0 the three mode
// tabs, 1 the search (from the all-list position), 2 and 3 Up and Down held,
// 4 the 20 rows of button_table_a, 5 the page number, 6 and 7 the panel's
// page arrows. Control `k` moves `positions` (each mode's byte position in
// its list) and the page of retire_list_mode: 1 when it acted (the caller
// draws again and pauses; after the page number it waits for the release
// instead), 0 when it did not, -1 when the search reports the window gone.
inline constexpr int kRetireListControls = 8;
inline constexpr int kRetireListPageNumber = 5;
int retire_list_control(int k, std::array<std::int32_t, 3>& positions);
