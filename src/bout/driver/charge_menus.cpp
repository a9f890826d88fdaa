// The player's charge menus: the formation, then the kind of charge, for
// each hand-operated side; the choice 4 x formation + kind is the side's
// charge plan.
#include <array>
#include <cstddef>

#include "bout/driver/presentation.h"
#include "bout/driver/presentation_parts.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

using namespace bout_present;

namespace {

// Up to three scan codes per option (0 none).
using OptionKeys = std::array<int, 3>;

// One menu: its fixed lines' rows, its options' keys, the entries of its
// first drawing and of its drawing after the panel view (side a; side b's
// are 100 higher), and the panel view's entries.
struct ChargeMenu {
  std::array<int, 4> fixed_rows;  // 0 past the last
  std::array<OptionKeys, 5> keys;
  int options;
  int first;
  int redraw;
  PanelEntries panel;
};

constexpr ChargeMenu kFormationMenu{
    {385, 460, 0, 0},  {{{72, 9, 0}, {77, 7, 24}, {75, 5, 22}, {76, 6, 23}, {80, 3, 37}}}, 5, 4976, 5014,
    {4987, 4996, 5005}};
constexpr ChargeMenu kKindMenu{
    {385, 401, 417, 460}, {{{72, 9, 0}, {76, 6, 23}, {80, 3, 37}, {82, 11, 50}}}, 4, 5025, 5064, {5037, 5046, 5055}};
constexpr int kSideBShift = 100;
constexpr int kCaptionX = 3, kCaptionY = 65, kOptionY = 97, kOptionStep = 19;

// The menu's picture from `first`: the message line with the chooser's name,
// the fixed lines, the caption with his name and the options.
void menu_draw(int a, int b, int chooser, const ChargeMenu& menu, int first) {
  ClearDrawScreen();
  bout_screen_draw(a, b);
  const char* who = bout_ring_name(chooser);
  line_draw({kStripX, kStripY, entry_with(first, who)});
  int e = first + 1;
  for (int row : menu.fixed_rows) {
    if (row != 0) DrawString(kStripX, row, ui(e++), colour_text());
  }
  DrawString(kCaptionX, kCaptionY, entry_with(e++, who).c_str(), colour_text());
  for (int i = 0; i < menu.options; ++i) DrawString(kCaptionX, kOptionY + kOptionStep * i, ui(e++), colour_choice());
  present_frame();
}

// The first option whose key is held, then whose row is clicked; -1 none.
int option_hit(const ChargeMenu& menu) {
  for (int i = 0; i < menu.options; ++i) {
    for (int k : menu.keys[static_cast<std::size_t>(i)]) {
      if (k != 0 && key_held(k) != 0) return i;
    }
  }
  for (int i = 0; i < menu.options; ++i) {
    if (ui_panel_row_clicked(i)) return i;
  }
  return -1;
}

// The chosen option, or -1 when the window went.
int menu_run(int a, int b, int chooser, const ChargeMenu& menu) {
  const int shift = chooser == a ? 0 : kSideBShift;
  const PanelEntries panel{menu.panel.first + shift, menu.panel.after_current + shift,
                           menu.panel.after_earlier + shift};
  menu_draw(a, b, chooser, menu, menu.first + shift);
  for (;;) {
    wait_input_release_press();
    if (const int i = option_hit(menu); i >= 0) return i;
    if (name_caption_clicked()) {
      if (!wrestler_panel_view(a, b, panel)) return -1;
      menu_draw(a, b, chooser, menu, menu.redraw + shift);
      continue;
    }
    if (window_gone_check()) return -1;
    idle_hook();
    Sleep(1);
  }
}

bool side_choose(int a, int b, int chooser, std::int32_t& plan) {
  if (rikisi_table[static_cast<std::size_t>(chooser)].sousaflag != 1) return true;
  const int formation = menu_run(a, b, chooser, kFormationMenu);
  if (formation < 0) return false;
  const int kind = menu_run(a, b, chooser, kKindMenu);
  if (kind < 0) return false;
  plan = 4 * formation + kind;
  return true;
}

}  // namespace

bool player_charge_menus(int a, int b) {
  return side_choose(a, b, a, tatiai_pattern_a) && side_choose(a, b, b, tatiai_pattern_b);
}
