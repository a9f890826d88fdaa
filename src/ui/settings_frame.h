// The settings frame every settings and AI tool screen draws, what its
// pictures are made of (text entries and prepared texts at their places,
// choice rows with the chosen row lit, the back label), a handle on a setting's global of either width,
// the file write that ends the game when it fails, and the number entry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "ui/fonts.h"

// ---- a setting's global ------------------------------------------------------------
// One element of a settings global: a byte or a 32-bit integer.
struct SettingRef {
  std::uint8_t* byte = nullptr;
  std::int32_t* word = nullptr;

  std::int32_t get() const { return byte != nullptr ? *byte : *word; }
  // A byte keeps the nearest value it can hold.
  void set(std::int32_t v) const;
};
inline SettingRef setting_of(std::uint8_t& v) { return {&v, nullptr}; }
inline SettingRef setting_of(std::int32_t& v) { return {nullptr, &v}; }

// ---- texts at their places ------------------------------------------------------------
// panel_choice: the choice green where it would stand on the panel's fill (colour_panel_choice).
enum class Ink : std::uint8_t { grey, green, panel_choice, black, red, bright_red, white, bright_green, training_mark };

// A text entry at (x, y), or with `slot` at the top-left corner of that
// left-panel slot; with `text` or `numbered` the entry is a format taking it.
struct ScreenText {
  int entry;
  int x, y;
  Ink ink = Ink::grey;
  Face face = Face::normal;
  int slot = -1;
  const char* text = nullptr;
  std::int32_t number = 0;
  bool numbered = false;
};

// A text the screen has prepared itself (filled, joined or cut) at (x, y).
struct ShownText {
  int x, y;
  std::string text;  // CP932
  Ink ink = Ink::grey;
  Face face = Face::normal;
};

// A grey line of the main area, at its left edge (187, y): an entry with no
// argument, or a format taking one text or one number.
inline constexpr int kMainAreaX = 187;
constexpr ScreenText main_line(int y, int entry) { return {entry, kMainAreaX, y}; }
constexpr ScreenText main_line(int y, int entry, const char* text) {
  return {.entry = entry, .x = kMainAreaX, .y = y, .text = text};
}
constexpr ScreenText main_line(int y, int entry, std::int32_t n) {
  return {.entry = entry, .x = kMainAreaX, .y = y, .number = n, .numbered = true};
}

unsigned ink_colour(Ink ink);
// What a ScreenText reads: its entry, or the entry's format filled.
std::string screen_text_string(const ScreenText& t);
void screen_text_draw(const ScreenText& t);
void screen_texts_draw(std::span<const ScreenText> texts);
void shown_text_draw(const ShownText& t);
// A notice of the season on the frame: the screen cleared, the frame and
// `lines` (normal size unless a line says) drawn with the kit's wait line in
// the message strip (strip_wait_line_draw), presented, and a press waited
// for. False when the window is gone, before or after the wait.
bool frame_notice(std::span<const ScreenText> lines);
// The help and warning lines of the message strip: entries from `first` on at
// (187, 369 + 16 k), grey.
void help_lines_draw(int first, int count);

// ---- the frame and the left panel ----------------------------------------------------
// The frame's boxes without tabs, season line or separator, and the side
// panel's fill: the page every settings screen starts from.
void settings_frame_draw();
// The title: grey, at (x, y), in the 12-pixel font.
void settings_title_draw(int entry, int x = 100, int y = 6);
// A label at the top-left corner of left-panel slot `slot`.
void slot_label_draw(int slot, int entry, Ink ink);
// The chosen row lit: one box from row `row`'s left slot to its right slot,
// or its left slot alone.
void choice_highlight_draw(int row, bool left_only = false);
// Presents the picture; game_state 1 when the window is gone. False then.
bool settings_present();

// ---- files and numbers --------------------------------------------------------------
// Rewrites the settings file through its row of the settings table. False,
// with game_state 1, when it cannot be written.
bool settings_file_write(const char* file);

// The number entry of the settings screens: the screen cleared, `lines`
// drawn, the entry at (x, y) for min_value..max_value with cancelling, then
// the wait until nothing is held. True with `out` set when a number within
// the bounds was accepted; false on a cancel or when the window went.
bool settings_number_entry(int x, int y, std::initializer_list<ShownText> lines, std::int32_t min_value,
                           std::int32_t max_value, std::int32_t& out);
