// The network settings: learning on or off, the learning rate entered as
// 1 / n, the hidden units (a new count re-initialises the network).
#include <array>
#include <cstdint>

#include "ai/deep.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "screens/settings/settings_screens.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_screen.h"

namespace {

// Still fits a 32-bit signed integer, whose limit is 2147483647.
constexpr std::int32_t kRateDivisorMax = 1000000000;
// The corners of these two boxes are the points where values_draw prints the rate and the units;
// move them together.
constexpr UiRect kRateBox{470, 100, 639, 116};
constexpr UiRect kUnitsBox{470, 140, 639, 156};

constexpr std::array<ChoiceRow, 2> kRows = {{{1, 0, 988}, {2, 1, 989}}};
constexpr std::array<ScreenText, 3> kHelp = {{{991, 187, 369}, {992, 187, 385}, {993, 187, 401}}};
constexpr std::array<const char*, 1> kFiles = {paths.deepaisettei_dat};

constexpr std::array<ScreenText, 11> kOnLines = {{{994, 200, 25},
                                                  {995, 200, 45},
                                                  {996, 200, 65},
                                                  {997, 200, 100},
                                                  {998, 200, 140},
                                                  {999, 200, 290, Ink::grey, Face::small},
                                                  {1000, 200, 310},
                                                  {1001, 200, 330, Ink::red},
                                                  {1002, 200, 350, Ink::red},
                                                  {1003, 200, 427, Ink::red, Face::small},
                                                  {1004, 200, 442, Ink::red, Face::small}}};
constexpr std::array<ScreenText, 3> kOffLines = {{{1005, 200, 25}, {1006, 200, 45}, {1007, 200, 65}}};

// Draws the explanation for the current state, with the two values only while learning is on. A
// deep_on other than 0 or 1 draws nothing here.
void values_draw() {
  if (deepAIsettei.deep_on == 1) {
    screen_texts_draw(kOnLines);
    DrawFormatString(470, 100, colour_choice(), ui(4473), deepAIsettei.deep_rate);
    DrawFormatString(470, 140, colour_choice(), ui(4474), deepAIsettei.deep_units);
  } else if (deepAIsettei.deep_on == 0) {
    screen_texts_draw(kOffLines);
  }
}

// Two overloads because the rate is a double and the unit count an integer; the argument keeps its
// type so that it suits the format of its entry.
std::string formatted(int entry, double v) { return format_checked(ui(entry), {FormatArg(v)}); }
std::string formatted(int entry, std::int32_t v) { return format_checked(ui(entry), {FormatArg(v)}); }

void rate_entry() {
  std::int32_t n = 0;
  if (settings_number_entry(
          10, 400, {{10, 309, formatted(1008, deepAIsettei.deep_rate)}, {10, 329, ui(1009)}, {10, 349, ui(1010)}}, 1,
          kRateDivisorMax, n)) {
    // The lower bound of 1 asked for above keeps the divisor from being zero, and 1.0 forces a
    // floating-point division: an entry of 200 stores 0.005. Without an accepted entry the rate
    // stays as it was.
    deepAIsettei.deep_rate = 1.0 / n;
  }
}

void units_entry() {
  std::int32_t n = 0;
  if (!settings_number_entry(10, 400,
                             {{10, 309, formatted(1011, deepAIsettei.deep_units)},
                              {10, 329, ui(1012)},
                              {10, 349, ui(1013)},
                              {10, 369, ui(1014), Ink::red}},
                             1, kDeepHiddenMax, n)) {
    return;
  }
  // The count is stored first because deep_init_weights takes no argument. The weights are set up
  // anew on every accepted entry, even if the same number is typed, so what the network had
  // learned is gone.
  deepAIsettei.deep_units = n;
  deep_init_weights();
  notice_page({{ui(1015), 187, 369, colour_text()}, {ui(4475), 187, 433, colour_text()}});
}

// The two value fields, only while learning is on.
bool fields_pressed() {
  // With learning off the fields are not drawn, so a click at their place is not taken.
  if (deepAIsettei.deep_on != 1) return false;
  if (ui_rect_clicked(kRateBox) != 0) {
    rate_entry();
  } else if (ui_rect_clicked(kUnitsBox) != 0) {
    units_entry();
  } else {
    return false;
  }
  // True means that a field took the click, whether or not a number was then accepted.
  return true;
}

SettingsScreen network_screen() {
  SettingsScreen s{.title = 987};
  s.more_draw = values_draw;
  s.rows = kRows;
  s.choice = setting_of(deepAIsettei.deep_on);
  // A stored value that no row lists is shown on row 2.
  s.other_row = 2;
  s.press = fields_pressed;
  s.back_label = 990;
  s.help = kHelp;
  // An accepted rate or count changes deepAIsettei at once, while this list has the file written
  // on leaving.
  s.leave_files = kFiles;
  return s;
}

}  // namespace

void deepaisettei_draw() { settings_screen_draw(network_screen()); }
void deepaisettei_edit() { settings_screen_run(network_screen()); }
