/*
 * Runs the settings page that turns the price of elder stocks on or off. It only fills a
 * SettingsScreen with text entries, two choice rows and the game_mode entry they set;
 * settings_screen_run does the rest and calls price_draw for the extra line.
 */
#include "screens/stables/price_option.h"

#include <array>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_stock.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/settings_screen.h"

namespace {

// The explanation, 12 pixels high in the screen's face.
constexpr ScreenText explanation(int entry, int y) { return {entry, 200, y}; }
// clang-format off
constexpr std::array<ScreenText, 10> kLines{{
    explanation(304, 24), explanation(305, 44), explanation(306, 64),
    explanation(307, 99), explanation(308, 114),
    explanation(309, 149), explanation(310, 164),
    explanation(311, 194), explanation(312, 209), explanation(313, 224),
}};
// clang-format on
// Row 0 shows the price, row 1 (lit for any other value) does not.
constexpr std::array<ChoiceRow, 2> kRows = {{{0, 1, 314}, {1, 0, 315}}};
constexpr std::array<ScreenText, 1> kNote = {{{317, 187, 440}}};

std::int32_t& price_display() { return game_mode[kGameModeTosiyoriKabuPriceDisplay]; }

// Reads the entry at each call, so the line follows the choice: 1 draws the price, any other value
// leaves it out, and without a world no price is calculated at all.
void price_draw() {
  if (game_state != kGameStateNoWorld && price_display() == 1) {
    DrawFormatString(187, 460, colour_text(), ui(318), tosiyori_kabu_price_calc());
  }
}

}  // namespace

void tosiyori_kabu_price_option_edit() {
  SettingsScreen s{.title = 303, .title_x = 300, .lines = kLines, .more_draw = price_draw};
  s.small_in_plain_face = true;
  s.rows = kRows;
  s.choice = setting_of(price_display());
  s.other_row = 1;
  s.lit_left_only = true;
  s.back_label = 316;
  s.help = kNote;
  s.pause_then_redraw = true;
  settings_screen_run(s);
}
