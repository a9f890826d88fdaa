// The hometown picker: the hometown table in pages of 20 rows, the 47
// prefecture buttons that turn to the page of a prefecture's first row,
// paging with the arrow keys and a confirmation of the picked row. The
// founding and the wrestler editor run it, each with its own texts, search
// key of button 25 and way of taking input.
#pragma once

#include <cstdint>

inline constexpr int kHometownPageRows = 20;
inline constexpr int kPrefectureButtons = 47;

// The page shown, 0..136 (rows 20 * page onward); kept between pickers (not
// saved).
extern std::int32_t hometown_page;

// The founding's page `hometown_page`, presented. 0 when the window
// is gone (game_state is then 1), else 1.
int hometown_page_draw();
// The same page with the wrestler editor's texts.
int hometown_page_draw_edit();

// What tells one picker from the other.
struct HometownPicker {
  int (*page_draw)();  // the page, presented
  int own_key_entry;   // the text entry whose first 8 bytes button 25 searches for
  int confirm_first;   // the confirmation's five entries from here (the second takes the town)
  bool esc_closes;     // Esc leaves the picker without a pick
  // Polls the input every 1 ms, so a key or button held down acts again after
  // each 200 ms pause; otherwise each action waits for a new press.
  bool polls;
};
extern const HometownPicker kFoundingPicker;
extern const HometownPicker kEditPicker;

// Top-left corner of prefecture button i (0..46).
int prefecture_button_x(int i);
int prefecture_button_y(int i);
// The first hometown row that holds prefecture i's search key (button 25 has
// the picker's own key, since "東京都府中市" holds "京都府"), or -1 when no
// row does. In Japanese the key may stand anywhere in the row, on a
// character's boundary; in English it must begin the row.
int prefecture_first_row(const HometownPicker& picker, int i);

inline constexpr int kHometownPickClosed = -2;
// Runs the picker until a row is confirmed: the row (0..2723);
// kHometownPickClosed when Esc closed it (pickers with esc_closes); -1 when
// the window is gone (game_state is then 1).
int hometown_pick(const HometownPicker& picker);
