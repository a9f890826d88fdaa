#include "screens/stables/price_option.h"

#include <array>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_stock.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

struct Line {
  int entry, x, y;
};
// The explanation, in the 12-pixel font.
// clang-format off
constexpr std::array<Line, 10> kHelp{{
    {304, 200, 24}, {305, 200, 44}, {306, 200, 64},
    {307, 200, 99}, {308, 200, 114},
    {309, 200, 149}, {310, 200, 164},
    {311, 200, 194}, {312, 200, 209}, {313, 200, 224},
}};
// clang-format on
constexpr Line kTitle{303, 300, 6};
constexpr int kOnEntry = 314, kOffEntry = 315, kBackEntry = 316, kNoteEntry = 317, kPriceEntry = 318;
constexpr int kOnSlot = 0, kOffSlot = 2, kBackSlot = 16;
constexpr int kPauseMs = 200;

std::int32_t& price_display() { return game_mode[kGameModeTosiyoriKabuPriceDisplay]; }

void slot_text(int slot, int entry, unsigned colour) {
  const auto s = static_cast<std::size_t>(slot);
  DrawString(button_table_a.left[s], button_table_a.top[s], ui(entry), colour);
}

void price_option_draw() {
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawString(kTitle.x, kTitle.y, ui(kTitle.entry), colour_text());
  for (const Line& l : kHelp) {
    DrawString(l.x, l.y, ui(l.entry), colour_text());
  }
  ui_font_set(Face::normal);
  const bool on = price_display() == 1;
  ui_button_a_fill(on ? kOnSlot : kOffSlot, colour_panel_lit());
  slot_text(kOnSlot, kOnEntry, colour_black());
  slot_text(kOffSlot, kOffEntry, colour_black());
  slot_text(kBackSlot, kBackEntry, colour_panel_choice());
  DrawString(187, 440, ui(kNoteEntry), colour_text());
  if (game_state != kGameStateNoWorld && on) {
    DrawFormatString(187, 460, colour_text(), ui(kPriceEntry), tosiyori_kabu_price_calc());
  }
  present_frame();
}

bool pair_clicked(int slot) { return ui_button_a_clicked(slot) == 1 || ui_button_a_clicked(slot + 1) == 1; }

}  // namespace

void tosiyori_kabu_price_option_edit() {
  for (;;) {
    price_option_draw();
    if (game_state == kGameStateQuit || window_gone_check()) return;
    for (;;) {
      if (wait_input_release_press() == -1 && window_gone_check()) return;
      if (pair_clicked(kOnSlot)) {
        price_display() = 1;
      } else if (pair_clicked(kOffSlot)) {
        price_display() = 0;
      } else if (pair_clicked(kBackSlot)) {
        return;
      } else {
        continue;
      }
      WaitTimer(kPauseMs);
      break;
    }
  }
}
