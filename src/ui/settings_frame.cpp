/*
 * Draws the pieces the settings pages share and handles their file writes and number entry.
 * Prepared texts and table entries both end in text_draw, which picks the colour through
 * ink_colour and the font from the face. Normal-face text uses whatever font is current, so it
 * depends on the last ui_font_set. The routines that present a picture and return a bool report
 * false once the window is gone.
 */
#include "ui/settings_frame.h"

#include <algorithm>
#include <string>

#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

// A byte setting saturates: 300 is stored as 255 and -1 as 0. With a null byte pointer, the word
// pointer must be set.
void SettingRef::set(std::int32_t v) const {
  if (byte != nullptr) {
    *byte = static_cast<std::uint8_t>(std::clamp<std::int32_t>(v, 0, 255));
  } else {
    *word = v;
  }
}

unsigned ink_colour(Ink ink) {
  switch (ink) {
    case Ink::grey: return colour_text();
    case Ink::green: return colour_choice();
    case Ink::panel_choice: return colour_panel_choice();
    case Ink::black: return colour_black();
    case Ink::red: return colour_warning();
    case Ink::bright_red: return colour_refusal();
    case Ink::white: return colour_white();
    case Ink::bright_green: return colour_choice_bright();
    case Ink::training_mark: return colour_training_mark();
  }
  return colour_text();
}

namespace {

void text_draw(int x, int y, const char* text, Ink ink, Face face) {
  switch (face) {
    case Face::small: DrawStringToHandle(x, y, text, ink_colour(ink), font_small); break;
    case Face::large: DrawStringToHandle(x, y, text, ink_colour(ink), font_large); break;
    default: DrawString(x, y, text, ink_colour(ink)); break;
  }
}

}  // namespace

std::string screen_text_string(const ScreenText& t) {
  if (t.text != nullptr) return format_checked(ui(t.entry), {t.text});
  if (t.numbered) return format_checked(ui(t.entry), {t.number});
  return ui(t.entry);
}

void screen_text_draw(const ScreenText& t) {
  std::string formatted;
  const char* shown = ui(t.entry);
  // An entry without an argument is drawn as it stands, with no formatting pass. The string is
  // declared outside this block because `shown` points into it until the draw.
  if (t.text != nullptr || t.numbered) {
    formatted = screen_text_string(t);
    shown = formatted.c_str();
  }
  // The default slot -1 casts to a huge index, so the tables are read only behind the slot >= 0
  // tests.
  const auto s = static_cast<std::size_t>(t.slot);
  const int x = t.slot >= 0 ? button_table_a.left[s] : t.x;
  const int y = t.slot >= 0 ? button_table_a.top[s] : t.y;
  text_draw(x, y, shown, t.ink, t.face);
}

void screen_texts_draw(std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) screen_text_draw(t);
}

void shown_text_draw(const ShownText& t) { text_draw(t.x, t.y, t.text.c_str(), t.ink, t.face); }

bool frame_notice(std::span<const ScreenText> lines) {
  ClearDrawScreen();
  ui_frame_draw();
  ui_font_set(Face::normal);
  screen_texts_draw(lines);
  if (window_gone_check()) return false;
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return !window_gone_check();
}

void help_lines_draw(int first, int count) {
  for (int k = 0; k < count; ++k) DrawString(187, 369 + 16 * k, ui(first + k), colour_text());
}

void settings_frame_draw() { ui_panel_frame_draw(); }

void settings_title_draw(int entry, int x, int y) { DrawStringToHandle(x, y, ui(entry), colour_text(), font_small); }

void slot_label_draw(int slot, int entry, Ink ink) { screen_text_draw({.entry = entry, .ink = ink, .slot = slot}); }

void choice_highlight_draw(int row, bool left_only) {
  if (left_only) {
    // The left slot of a row has the even number: row 3 lights slot 6.
    ui_button_a_fill(2 * row, colour_panel_lit());
  } else {
    ui_choice_row_fill(row, colour_panel_lit());
  }
}

bool settings_present() {
  present_frame();
  return !window_gone_check();
}

bool settings_file_write(const char* file) {
  if (settings_row_save(file) == 0) return true;
  file_unwritable_end(file);
  return false;
}

bool settings_number_entry(int x, int y, std::initializer_list<ShownText> lines, std::int32_t min_value,
                           std::int32_t max_value, std::int32_t& out) {
  const std::int32_t n = number_prompt_at(x, y, lines, max_value, min_value);
  // Esc gives max_value + 1 and a lost window min_value - 1, so for 1..10 both 11 and 0 fail this
  // test and `out` keeps its old value.
  if (n < min_value || n > max_value) return false;
  out = n;
  return true;
}
