/*
 * Draws the shared screen frame and answers mouse presses on it, mostly from constant tables, so
 * that a tab's or fixed button's picture and hit rectangle come from the same row. Drawing goes
 * from back to front: the boxes first, then tabs and text lines over them, with captions over
 * their images. The click functions all end in hit_test, which leaves its reading in
 * mouse_buttons, mouse_x and mouse_y, so a later test replaces what an earlier one read. Tab,
 * button and slot numbers out of range draw nothing and count as not hit.
 */
#include "ui/frame.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/present.h"

void (*ui_hit_test_hook)(const UiRect& rect) = nullptr;

std::int32_t mouse_buttons = 0;
std::int32_t mouse_x = 0;
std::int32_t mouse_y = 0;

namespace {

void mouse_program_start() { mouse_buttons = mouse_x = mouse_y = 0; }
// Initialising this constant is what registers the mouse reset; its value is not read afterwards,
// hence maybe_unused.
[[maybe_unused]] const bool registered = world_reset_register(&mouse_program_start);

constexpr int kFilled = 1;                // DrawBox: a filled box
constexpr int kTransparent = 1;           // DrawGraph: with the picture's transparency
constexpr int kCaptionFirstEntry = 3754;  // caption_table row 0
constexpr int kTabY = 5;
constexpr int kTabWidth = 90;
constexpr int kTabHeight = 16;

// One tab's row. The same image_x places the picture, the caption 6 pixels further right, and the
// hit rectangle.
struct TabSpec {
  int image_x;
  int format;         // caption format, normal look
  int active_format;  // caption format, active look (0: the tab has none)
  int caption;        // caption_table row
  ScreenId screen_id;
};

// Indexed directly by UiTab, so the rows must keep that enum's order. The x values step by
// kTabWidth: 3, 93, 183 and so on up to 543.
constexpr std::array<TabSpec, kTabCount> kTabs = {{
    {3, 6429, 0, 2, ScreenId::system_tab},
    {93, 6430, 6441, 3, ScreenId::heya_tab},
    {183, 6431, 6442, 4, ScreenId::own_heya_tab},
    {273, 6432, 6443, 5, ScreenId::banduke_tab},
    {363, 6433, 6444, 6, ScreenId::kiroku_tab},
    {453, 6434, 6445, 7, ScreenId::season},
    {543, 6435, 0, 8, ScreenId::proceed},
}};

struct FixedButton {
  int slot;
  int x, y;    // image position and the hit rectangle's top-left corner
  int x2, y2;  // the hit rectangle's bottom-right corner (inclusive)
  int format;  // caption format (0: no caption)
  int caption;
  int text_x, text_y;
};

// Indexed by UiFixedButton, so the order must match that enum. The corners are inclusive: the
// first arrow, 148 to 165, is 18 pixels wide.
constexpr std::array<FixedButton, kFixedButtonCount> kFixedButtons = {{
    {kSlotPanelUpArrow, 148, 78, 165, 95, 0, 0, 0, 0},
    {kSlotPanelDownArrow, 166, 78, 183, 95, 0, 0, 0, 0},
    {kSlotCornerUpArrow, 601, 62, 618, 79, 0, 0, 0, 0},
    {kSlotCornerDownArrow, 619, 62, 636, 79, 0, 0, 0, 0},
    {kSlotCaptionButton, 111, 78, 143, 93, 6426, 0, 114, 80},
    {kSlotCaptionButton, 598, 62, 630, 77, 6427, 1, 601, 64},
}};

// Season lines of the odd months: before the tournament, during it, after it.
struct OddMonthLines {
  int before, during, after;
};
constexpr std::array<OddMonthLines, 6> kOddMonthLines = {{
    {6399, 6400, 6401},
    {6408, 6409, 6410},
    {6411, 6412, 6413},
    {6414, 6415, 6416},
    {6417, 6418, 6419},
    {6420, 6421, 6422},
}};
// Entry for month m is at m / 2 - 1: month 2 is at 0, month 12 at 5.
constexpr std::array<int, 6> kEvenMonthLines = {6402, 6403, 6404, 6405, 6406, 6407};

// The panels' insides, each drawn black over its grey border (the button
// field in the panel colour).
enum PanelRow { kInside, kTabRow, kLeftColumn, kButtonField, kMainArea, kMessageStrip, kRightPanel };
// The rows must stand in PanelRow's order, since the drawing code picks its boxes by that enum.
constexpr std::array<UiPanel, 7> kPanels = {{
    {"the frame", {3, 3, 637, 477}},
    {"the tab row", {3, 3, 637, 21}},
    {"the left column", {3, 24, 184, 477}},
    {"the button field", {3, 76, 183, 475}},
    {"the main area", {187, 24, 637, 366}},
    {"the message strip", {187, 369, 637, 477}},
    {"the right panel", kUiRightPanel},
}};
// Catches a row added or removed without its enum name, but not two rows that changed places.
static_assert(kPanels.size() == kRightPanel + 1);

// A tournament runs from day 11 to day 25 of an odd month, so its own day number is day - 10.
constexpr int kFirstDay = 11;
constexpr int kFinalDay = 25;

// Input is held back only when both are true: the window is inactive and the game runs in window
// mode. In full screen the active flag alone blocks nothing.
bool input_blocked() { return GetActiveFlag() != 1 && GetWindowModeFlag() != 0; }

// The one hit test: reads the mouse into the globals and tests the inclusive
// rectangle, the left button first; the right one only where it is reported.
std::int32_t hit_test(int x1, int y1, int x2, int y2, bool right_reported) {
  // Called before the blocked check, so the hook hears of each test that gets here, even one that
  // is then refused.
  if (ui_input_asked_hook != nullptr) ui_input_asked_hook();
  // Returns before the mouse is read, so the three globals keep their earlier values while input
  // is blocked.
  if (input_blocked()) return 0;
  mouse_buttons = GetMouseInput();
  GetMousePoint(&mouse_x, &mouse_y);
  const bool inside = x1 <= mouse_x && mouse_x <= x2 && y1 <= mouse_y && mouse_y <= y2;
  std::int32_t hit = 0;
  // A left press outside the rectangle gives 0 even when the right button is down too, because the
  // right one is looked at only in the else branch.
  if ((mouse_buttons & MOUSE_INPUT_LEFT) != 0) {
    hit = inside ? 1 : 0;
  } else if (right_reported && (mouse_buttons & MOUSE_INPUT_RIGHT) != 0) {
    hit = inside ? 2 : 0;
  }
  if (hit != 0 && ui_hit_test_hook != nullptr) ui_hit_test_hook({x1, y1, x2, y2});
  return hit;
}

std::int32_t table_hit(const ButtonTable& t, std::int32_t i, bool right_reported) {
  // The length of `left` stands for all four columns, so they must be equally long.
  if (i < 0 || i >= static_cast<std::int32_t>(t.left.size())) return 0;
  const auto k = static_cast<std::size_t>(i);
  return hit_test(t.left[k], t.top[k], t.right[k], t.bottom[k], right_reported);
}

// An image with a caption drawn over it, pumping after each: the common shape
// of the tab and caption-button draws.
void image_with_caption(int slot, int x, int y, int format, const char* caption, int text_x, int text_y) {
  // The image goes first because the caption is drawn on top of it. If the window is gone after
  // the image, the caption is left out.
  DrawGraph(x, y, asset_handle[slot], kTransparent);
  if (window_gone_check()) return;
  // A caption too wide for its place starts further left, to end on the
  // picture (not left of its first column).
  const std::string text = format_checked(ui(format), {FormatArg(caption)});
  // When the picture's size cannot be read, the caption simply stays at text_x.
  int w = 0, h = 0;
  if (GetGraphSize(asset_handle[slot], &w, &h) == 0) {
    // For a picture 90 wide at x 3 and a text 90 wide at x 9, the overflow is 9 + 90 - 93 = 6; the
    // text would move to 3 but is held at x + 1 = 4.
    const int overflow = text_x + GetDrawStringWidthToHandle(text.c_str(), -1, font_small) - (x + w);
    if (overflow > 0) text_x = std::max(x + 1, text_x - overflow);
  }
  // Formats the entry again instead of drawing `text`, so the measurement holds only while both
  // use the same format and caption.
  DrawFormatStringToHandle(text_x, text_y, colour_black(), font_small, ui(format), caption);
  window_gone_check();
}

bool valid_tab(int tab) { return tab >= 0 && tab < kTabCount; }

}  // namespace

// Month 5 takes row 5 / 2 = 2: day 10 gives 6411, day 11 gives 6412 and day 26 gives 6413. Month 8
// takes 8 / 2 - 1 = 3, which is 6405 on any day.
int ui_season_line_entry(std::int32_t m, std::int32_t d) {
  if (m < 1 || m > 12) return 0;
  if (m % 2 == 0) return kEvenMonthLines[static_cast<std::size_t>(m / 2 - 1)];
  const OddMonthLines& lines = kOddMonthLines[static_cast<std::size_t>(m / 2)];
  if (d < kFirstDay) return lines.before;
  if (d <= kFinalDay) return lines.during;
  return lines.after;
}

// The first and final days have entries of their own, 6423 and 6425; days 12 to 24 share 6424,
// which the caller fills with the day number.
int ui_day_line_entry(std::int32_t m, std::int32_t d) {
  if (m < 1 || m > 12 || m % 2 == 0) return 0;
  if (d == kFirstDay) return 6423;
  if (d > kFirstDay && d < kFinalDay) return 6424;
  if (d == kFinalDay) return 6425;
  return 0;
}

const std::array<UiPanel, 7>& ui_frame_panels() { return kPanels; }

// The order matters: each grey fill covers part of what is already there, and the black panel set
// into it leaves 3-pixel lines. The grey box from (0, 21) to (187, 480), for example, keeps a line
// at x 184 to 186 beside the left column.
void ui_frame_boxes_draw() {
  const unsigned border = colour_frame();
  const unsigned black = colour_black();
  auto fill = [](const UiBox& b, unsigned colour) { DrawBox(b.x1, b.y1, b.x2, b.y2, colour, kFilled); };
  fill({0, 0, 640, 480}, border);
  fill(kPanels[kInside].box, black);
  fill({0, 21, 187, 480}, border);
  fill(kPanels[kLeftColumn].box, black);
  fill({184, 21, 640, 369}, border);
  fill(kPanels[kMainArea].box, black);
  fill({184, 366, 640, 480}, border);
  fill(kPanels[kMessageStrip].box, black);
  fill(kPanels[kTabRow].box, black);
}

void ui_frame_plain_draw() {
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, colour_frame(), kFilled);
  const UiBox& inside = kPanels[kInside].box;
  DrawBox(inside.x1, inside.y1, inside.x2, inside.y2, colour_black(), kFilled);
}

void ui_panel_frame_draw() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), kFilled);
  ui_frame_boxes_draw();
  const UiBox& field = kPanels[kButtonField].box;
  // Comes after the boxes, because the black fill of the left column would cover it.
  DrawBox(field.x1, field.y1, field.x2, field.y2, colour_panel(), kFilled);
}

namespace {
// Fills from slot `first`'s top-left to slot `last`'s bottom-right.
void slots_fill(int first, int last, unsigned colour) {
  const int slots = static_cast<int>(button_table_a.left.size());
  // A bad range is refused whole, before the table is read, so nothing is drawn in part.
  if (first < 0 || last < first || last >= slots) return;
  const auto a = static_cast<std::size_t>(first);
  const auto b = static_cast<std::size_t>(last);
  DrawBox(button_table_a.left[a], button_table_a.top[a], button_table_a.right[b], button_table_a.bottom[b], colour,
          kFilled);
}
}  // namespace

void ui_button_a_fill(int slot, unsigned colour) { slots_fill(slot, slot, colour); }
// Row 3, for example, covers slots 6 and 7 and the gap between them.
void ui_choice_row_fill(int row, unsigned colour) { slots_fill(2 * row, 2 * row + 1, colour); }

void ui_frame_draw() {
  ui_frame_boxes_draw();
  DrawLine(3, 55, 183, 55, colour_frame());
  // ui_tab_draw returns nothing, so the loop goes on even if the window closes during it; the
  // check after the mode lines is what ends the frame early.
  for (int tab = 0; tab < kTabCount; ++tab) ui_tab_draw(tab, false);

  ui_column_mode_lines_draw(6395, 6398);
  if (window_gone_check()) return;
  ui_column_date_lines_draw(0);
}

void ui_column_mode_lines_draw(int mode_first, int year_entry) {
  ui_column_mode_lines_draw(mode_first, year_entry, year);
}

void ui_column_mode_lines_draw(int mode_first, int year_entry, std::int32_t shown_year) {
  const std::int32_t own_heya_only = game_mode[kGameModeOwnHeyaOnly];
  // Stays 0 when no case fits, for example own_heya_only of 2 in computer training; the mode line
  // is then left out but the year is still drawn. For the frame the three cases are 6395, 6396 and
  // 6397.
  int mode_entry = 0;
  if (play_mode() == kPlayModeComputerTraining && own_heya_only == 0) mode_entry = mode_first;
  if (play_mode() == kPlayModeOwnTraining) mode_entry = mode_first + 1;
  if (play_mode() == kPlayModeComputerTraining && own_heya_only == 1) mode_entry = mode_first + 2;
  if (mode_entry != 0) DrawStringToHandle(3, 24, ui(mode_entry), colour_text(), font_small);
  DrawFormatStringToHandle(93, 24, colour_text(), font_small, ui(year_entry), shown_year);
}

// The day of a tournament follows its name a half-width space after it, so
// that the line reads alike whatever the name's length; the two end a
// half-width space before the left column's edge, both smaller where
// they would not (the longest names' final day).
void ui_column_date_lines_draw(int shift) {
  const int season = ui_season_line_entry(month, day);
  const std::string name = season != 0 ? ui(season + shift) : "";
  const int day_entry = ui_day_line_entry(month, day);
  std::string day_line;
  // Compared before `shift` is added, so the test holds for a screen whose entries have other
  // numbers. On day 14 the line is given 14 - 10 = 4.
  if (day_entry == 6424) {
    day_line = format_checked(ui(day_entry + shift), {FormatArg(day - 10)});
  } else if (day_entry != 0) {
    day_line = ui(day_entry + shift);
  }
  const int size = GetFontSize();
  // A function rather than a value, because the name's width and the half space both change with
  // the font size the loop sets.
  const auto day_x = [&] { return name.empty() ? 3 : 3 + GetDrawStringWidth(name.c_str(), -1) + ui_half_space(); };
  const int right = kPanels[kLeftColumn].box.x2;
  // Shrinks the font a pixel at a time until both texts fit, or size 1 is reached. At size 16 the
  // limit is 184 - 8 = 176. The test also runs without a day line, so a name wider than 165 pixels
  // is made smaller even when it stands alone.
  for (int s = size; s > 1 && day_x() + GetDrawStringWidth(day_line.c_str(), -1) > right - ui_half_space();) {
    SetFontSize(--s);
  }
  if (!name.empty()) DrawString(3, 36, name.c_str(), colour_text());
  if (!day_line.empty()) DrawString(day_x(), 36, day_line.c_str(), colour_text());
  // Puts back the caller's font size, which the loop may have lowered.
  SetFontSize(size);
}

std::int32_t ui_rect_clicked(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return hit_test(x1, y1, x2, y2, true);
}

std::int32_t ui_button_a_clicked(std::int32_t i) { return table_hit(button_table_a, i, false); }
bool ui_panel_row_clicked(int row) {
  // The two slots are tested apart, so a press in a gap between them does not count, and the right
  // button is ignored.
  return ui_button_a_clicked(2 * row) == 1 || ui_button_a_clicked(2 * row + 1) == 1;
}
std::int32_t ui_button_b_clicked(std::int32_t i) { return table_hit(button_table_b, i, true); }

void ui_tab_draw(int tab, bool active) {
  if (!valid_tab(tab)) return;
  const TabSpec& t = kTabs[static_cast<std::size_t>(tab)];
  // Without this the tab would be drawn with entry 0 as its caption format.
  if (active && t.active_format == 0) return;
  image_with_caption(active ? kSlotButtonActive : kSlotButton, t.image_x, kTabY, active ? t.active_format : t.format,
                     caption_table[static_cast<std::size_t>(t.caption)].data(), t.image_x + 6, kTabY + 2);
}

std::int32_t ui_tab_clicked(int tab) {
  if (!valid_tab(tab)) return 0;
  const TabSpec& t = kTabs[static_cast<std::size_t>(tab)];
  // The - 1 turns sizes into inclusive corners: tab 0 answers from x 3 to 92 and tab 1 from 93, so
  // no pixel belongs to two tabs.
  return hit_test(t.image_x, kTabY, t.image_x + kTabWidth - 1, kTabY + kTabHeight - 1, false);
}

ScreenId ui_tab_screen_id(int tab) {
  return valid_tab(tab) ? kTabs[static_cast<std::size_t>(tab)].screen_id : ScreenId::none;
}

ScreenId ui_tab_row_clicked(int own_tab) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // Each tab tested reads the mouse again, so the button must still be down when the loop
    // reaches the right one.
    if (tab != own_tab && ui_tab_clicked(tab) == 1) return ui_tab_screen_id(tab);
  }
  return ScreenId::none;
}

void ui_fixed_button_draw(int button) {
  if (button < 0 || button >= kFixedButtonCount) return;
  const FixedButton& b = kFixedButtons[static_cast<std::size_t>(button)];
  // The arrows have no caption, so their image is drawn alone and without a window check.
  if (b.format == 0) {
    DrawGraph(b.x, b.y, asset_handle[static_cast<std::size_t>(b.slot)], kTransparent);
    return;
  }
  image_with_caption(b.slot, b.x, b.y, b.format, caption_table[static_cast<std::size_t>(b.caption)].data(), b.text_x,
                     b.text_y);
}

std::int32_t ui_fixed_button_clicked(int button) {
  if (button < 0 || button >= kFixedButtonCount) return 0;
  const FixedButton& b = kFixedButtons[static_cast<std::size_t>(button)];
  return hit_test(b.x, b.y, b.x2, b.y2, false);
}

UiRect ui_fixed_button_rect(int button) {
  // kNoRect has its right edge left of its left edge, so a hit test on it fails for every cursor
  // position.
  if (button < 0 || button >= kFixedButtonCount) return kNoRect;
  const FixedButton& b = kFixedButtons[static_cast<std::size_t>(button)];
  return {b.x, b.y, b.x2, b.y2};
}

void ui_caption_button_draw(const char* caption, std::int32_t x, std::int32_t y, std::int32_t /*x2*/,
                            std::int32_t /*y2*/) {
  // A null caption is drawn as an empty one, since the text is formatted and measured before
  // drawing.
  image_with_caption(kSlotCaptionButton, x, y, 6428, caption != nullptr ? caption : "", x + 5, y + 1);
}

std::int32_t ui_caption_button_clicked(const char* /*caption*/, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                       std::int32_t y2) {
  return hit_test(x1, y1, x2, y2, true);
}

std::int32_t ui_caption_button_left_clicked(const char* /*caption*/, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                            std::int32_t y2) {
  return hit_test(x1, y1, x2, y2, false);
}

// Only draws; calling present_frame is left to the caller, once its own content is on the page.
void ui_frame_screen() {
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, colour_black(), kFilled);
  ui_frame_draw();
}
