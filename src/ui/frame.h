// The screen frame most screens share (grey borders, the tab row, the left
// column's mode, year and season lines), the seven tabs, the small image
// buttons at their fixed spots, and the mouse hit tests. Every hit test reads
// the mouse at the moment of the call: screens call them right after
// wait_input_release_press returned on a press, while the button is down.
#pragma once

#include <array>
#include <cstdint>

#include "model/shell.h"  // ScreenId

// The button bits (1 left, 2 right) and the cursor the last hit test read.
extern std::int32_t mouse_buttons;
extern std::int32_t mouse_x;
extern std::int32_t mouse_y;

// Draws the whole frame with the seven tabs in their normal look. When the
// window is gone midway, game_state becomes 1 and the picture stays incomplete.
void ui_frame_draw();
// A cleared screen filled black, then the whole frame: the page most screens start from.
void ui_frame_screen();
// Only the frame's nine boxes: the grey borders and the black left column,
// main area, message strip and tab row.
void ui_frame_boxes_draw();
// A cleared screen with the frame's grey border alone, its inside black: the
// page of a list that takes the whole width.
void ui_frame_plain_draw();
// A cleared screen with the frame's boxes (no tabs, no season line) and the
// left panel's button field: the page of the settings and option screens.
void ui_panel_frame_draw();
// Fills slot `slot` (0-39) of button_table_a with `colour`: the highlight of a
// chosen button on the panel field.
void ui_button_a_fill(int slot, unsigned colour);
// Fills row `row` (0-19) of the panel, its slots 2 row and 2 row + 1, from the
// left slot's top-left to the right slot's bottom-right.
void ui_choice_row_fill(int row, unsigned colour);

// The left column's mode line (small grey at (3,24): entry mode_first, + 1
// or + 2 by play mode and own_heya_only, none otherwise) and year line
// (year_entry with the year, small grey at (93,24)).
void ui_column_mode_lines_draw(int mode_first, int year_entry);
// The same with `shown_year` on the year line.
void ui_column_mode_lines_draw(int mode_first, int year_entry, std::int32_t shown_year);
// The left column's season line at (3,36) and, in a tournament month, its day
// line at (111,36), grey: the entries below moved by `shift` (0 for the frame;
// another screen keeps the same table under other numbers).
void ui_column_date_lines_draw(int shift);

// The entries of the left column's season line and day line for month `m`, day `d`; 0
// when the line is not drawn.
int ui_season_line_entry(std::int32_t m, std::int32_t d);
int ui_day_line_entry(std::int32_t m, std::int32_t d);

// ---- the frame's panels -----------------------------------------------------------
// A filled box, end exclusive as DrawBox takes it.
struct UiBox {
  std::int32_t x1, y1, x2, y2;
  friend constexpr bool operator==(const UiBox&, const UiBox&) = default;
};
// The inside of a panel of the frame, as its box is drawn; the text a screen
// draws in a panel stays inside it.
struct UiPanel {
  const char* name;
  UiBox box;
};
// The right panel of the wrestler pages, in the side-panel colour.
inline constexpr UiBox kUiRightPanel{465, 60, 636, 365};
// Every panel: the inside of the grey frame, the tab row, the left column,
// its button field, the main area, the message strip and the right panel.
const std::array<UiPanel, 7>& ui_frame_panels();

// ---- hit tests (bounds inclusive) ---------------------------------------------
// A click rectangle: both corners inside.
struct UiRect {
  std::int32_t x1, y1, x2, y2;
  friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};
inline constexpr UiRect kNoRect{0, 0, -1, -1};  // answers nowhere
// The back and decide labels of the choosers drawn over a screen's picture,
// at (5,30) and (120,30) in the tab row's place.
inline constexpr UiRect kChooserBack{5, 30, 85, 46};
inline constexpr UiRect kChooserDecide{120, 30, 152, 46};
// Tests only: when set, every hit test below that finds the press inside its
// rectangle passes it the rectangle.
extern void (*ui_hit_test_hook)(const UiRect& rect);
// 1 left button down inside, 2 right button down inside, else 0. Nothing is
// reported while the window is inactive in window mode; with the left button
// down the right one is not looked at.
std::int32_t ui_rect_clicked(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
inline std::int32_t ui_rect_clicked(const UiRect& r) { return ui_rect_clicked(r.x1, r.y1, r.x2, r.y2); }
// Left button inside rectangle i (0-39) of button_table_a: 1, else 0.
std::int32_t ui_button_a_clicked(std::int32_t i);
// Left button on row `row` (0-19) of the panel: inside its slot 2 row or 2 row + 1.
bool ui_panel_row_clicked(int row);
// Rectangle i (0-39) of button_table_b: 1 left, 2 right, else 0.
std::int32_t ui_button_b_clicked(std::int32_t i);

// ---- tabs -------------------------------------------------------------------------
enum UiTab : int {
  kTabSystem = 0,
  kTabHeya = 1,
  kTabOwnHeya = 2,
  kTabBanduke = 3,
  kTabKiroku = 4,
  kTabGame = 5,
  kTabProceed = 6,
  kTabCount = 7,
};

// Draws tab `tab` (0-6) in its normal or its active look. The system and the
// proceed tab have no active look and draw nothing when asked for one.
void ui_tab_draw(int tab, bool active);
// Left button on tab `tab`: 1, else 0.
std::int32_t ui_tab_clicked(int tab);
// The screen a screen stores in screen_id when tab `tab` is chosen.
ScreenId ui_tab_screen_id(int tab);
// Tests the tabs in order, leaving out `own_tab` (-1: test all seven); the
// screen of the first tab hit, or ScreenId::none when none is.
ScreenId ui_tab_row_clicked(int own_tab);

inline void ui_tab_system_draw() { ui_tab_draw(kTabSystem, false); }
inline void ui_tab_heya_draw() { ui_tab_draw(kTabHeya, false); }
inline void ui_tab_heya_draw_active() { ui_tab_draw(kTabHeya, true); }
inline void ui_tab_own_heya_draw() { ui_tab_draw(kTabOwnHeya, false); }
inline void ui_tab_own_heya_draw_active() { ui_tab_draw(kTabOwnHeya, true); }
inline void ui_tab_banduke_draw() { ui_tab_draw(kTabBanduke, false); }
inline void ui_tab_banduke_draw_active() { ui_tab_draw(kTabBanduke, true); }
inline void ui_tab_kiroku_draw() { ui_tab_draw(kTabKiroku, false); }
inline void ui_tab_kiroku_draw_active() { ui_tab_draw(kTabKiroku, true); }
inline void ui_tab_game_draw() { ui_tab_draw(kTabGame, false); }
inline void ui_tab_game_draw_active() { ui_tab_draw(kTabGame, true); }
inline void ui_tab_proceed_draw() { ui_tab_draw(kTabProceed, false); }
inline std::int32_t ui_tab_system_clicked() { return ui_tab_clicked(kTabSystem); }
inline std::int32_t ui_tab_heya_clicked() { return ui_tab_clicked(kTabHeya); }
inline std::int32_t ui_tab_own_heya_clicked() { return ui_tab_clicked(kTabOwnHeya); }
inline std::int32_t ui_tab_banduke_clicked() { return ui_tab_clicked(kTabBanduke); }
inline std::int32_t ui_tab_kiroku_clicked() { return ui_tab_clicked(kTabKiroku); }
inline std::int32_t ui_tab_game_clicked() { return ui_tab_clicked(kTabGame); }
inline std::int32_t ui_tab_proceed_clicked() { return ui_tab_clicked(kTabProceed); }

// ---- image buttons at fixed spots -----------------------------------------------
enum UiFixedButton : int {
  kPanelPrevArrow = 0,
  kPanelNextArrow = 1,
  kCornerPrevArrow = 2,
  kCornerNextArrow = 3,
  kPanelCaptionButton = 4,   // caption_table 0
  kCornerCaptionButton = 5,  // caption_table 1
  kFixedButtonCount = 6,
};

void ui_fixed_button_draw(int button);
// Left button on the button: 1, else 0.
std::int32_t ui_fixed_button_clicked(int button);
// The button's hit rectangle (kNoRect for a button out of range), e.g. the
// page arrows of a paged list.
UiRect ui_fixed_button_rect(int button);

inline void ui_panel_prev_arrow_draw() { ui_fixed_button_draw(kPanelPrevArrow); }
inline void ui_panel_next_arrow_draw() { ui_fixed_button_draw(kPanelNextArrow); }
inline void ui_corner_prev_arrow_draw() { ui_fixed_button_draw(kCornerPrevArrow); }
inline void ui_corner_next_arrow_draw() { ui_fixed_button_draw(kCornerNextArrow); }
inline void ui_panel_caption_button_draw() { ui_fixed_button_draw(kPanelCaptionButton); }
inline void ui_corner_caption_button_draw() { ui_fixed_button_draw(kCornerCaptionButton); }
inline std::int32_t ui_panel_prev_arrow_clicked() { return ui_fixed_button_clicked(kPanelPrevArrow); }
inline std::int32_t ui_panel_next_arrow_clicked() { return ui_fixed_button_clicked(kPanelNextArrow); }
inline std::int32_t ui_corner_prev_arrow_clicked() { return ui_fixed_button_clicked(kCornerPrevArrow); }
inline std::int32_t ui_corner_next_arrow_clicked() { return ui_fixed_button_clicked(kCornerNextArrow); }
inline std::int32_t ui_panel_caption_button_clicked() { return ui_fixed_button_clicked(kPanelCaptionButton); }
inline std::int32_t ui_corner_caption_button_clicked() { return ui_fixed_button_clicked(kCornerCaptionButton); }

// ---- caption buttons anywhere ---------------------------------------------------
// The caption-button image at (x, y) with `caption` at (x + 5, y + 1); x2 and
// y2 are taken so that callers pass the same five values to the hit tests.
void ui_caption_button_draw(const char* caption, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2);
// As ui_rect_clicked (1 left, 2 right); the caption is not used.
std::int32_t ui_caption_button_clicked(const char* caption, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                       std::int32_t y2);
// 1 on the left button inside, else 0; the caption is not used.
std::int32_t ui_caption_button_left_clicked(const char* caption, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                            std::int32_t y2);
