// The hometown picker: pages of 20 rows of the hometown table, the 47
// prefecture buttons that jump to a prefecture's first row, paging with the
// arrow keys and a confirmation of the picked row. The founding and the
// wrestler editor show it with their own texts.
#pragma once

#include <cstdint>

inline constexpr int kHometownPageRows = 20;
inline constexpr int kHometownLastPage = (2724 - 1) / kHometownPageRows;  // 136
inline constexpr int kPrefectureButtons = 47;

// The page shown, 0..136; kept between pickers (not saved).
extern std::int32_t hometown_page;

// The founding's page of `hometown_page`, presented. 0 when the window is
// gone (game_state is then 1), else 1.
int hometown_page_draw();
// The same page with the wrestler editor's texts.
int hometown_page_draw_edit();

// Top-left corner of prefecture button i (0..46).
int prefecture_button_x(int i);
int prefecture_button_y(int i);
// The first hometown row holding prefecture i's search key (button 25 has
// its own key), or -1 when no row holds it.
int prefecture_first_row(int i);

// Runs the picker until a row is confirmed: the row (0..2723), or -1 when
// the window is gone (game_state is then 1). `edit` selects the editor's texts.
int hometown_pick(bool edit);
