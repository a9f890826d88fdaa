// The wrestler picker of the AI tools: the wrestler page with the browser's
// lists and side panel, its other controls covered, a title naming the
// wrestler the choice is for, and a back and a pick button. The browser's
// selected wrestler is the candidate.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/settings/ai/ai_tools.h"
#include "screens/wrestlers/browser.h"
#include "screens/wrestlers/profile_card.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kFilled = 1;
constexpr int kPauseMs = 200;

// The parts of the page the picker covers whole: the message strip, the tab
// row and the left column's lines, whose controls it does not offer, and the
// stable line, where it writes the candidate's stable. The page leaves out
// its other controls (the tactic and caption buttons, the watch and view
// switches), so no part of them shows.
constexpr std::array<UiRect, 4> kCovered = {{
    {187, 369, 637, 477},
    {3, 3, 637, 21},
    {3, 24, 182, 54},
    {kCardStableLine.x1, kCardStableLine.y1, kCardStableLine.x2, kCardStableLine.y2},
}};

// The title (with the ring name of the wrestler the choice is for) and the
// message of each use.
struct PickerTexts {
  int title;
  int message;
};
constexpr std::array<PickerTexts, 2> kUses = {{
    {10712, 10713},  // 0: the practice partner
    {10714, 10715},  // 1: the opponent of the learned scores
}};

// The call's wrestler and use, for the picture the browser draws again.
std::int32_t pick_for = 0;
std::int32_t pick_use = 0;

void picker_draw() {
  ui_frame_screen();
  rikisi_page_draw(selected_rikisi, false);
  if (game_state == kGameStateQuit) return;
  for (const UiRect& r : kCovered) DrawBox(r.x1, r.y1, r.x2, r.y2, colour_black(), kFilled);
  const unsigned grey = colour_text(), green = colour_choice();
  ui_font_set(Face::normal);
  const std::int8_t heya = rikisi_table[static_cast<std::size_t>(selected_rikisi)].heyaID;
  DrawFormatString(187, 72, grey, ui(10711), text_of(heya_name_of(heya)).c_str());
  if (pick_use == 0 || pick_use == 1) {
    const PickerTexts& t = kUses[static_cast<std::size_t>(pick_use)];
    DrawFormatStringToHandle(150, 5, grey, font_small, ui(t.title),
                             text_of(sikona_table[static_cast<std::size_t>(pick_for)]).c_str());
    DrawString(187, 369, ui(t.message), grey);
  }
  DrawString(5, 30, ui(10716), green);
  DrawString(120, 30, ui(10717), green);
}

void picker_show() {
  picker_draw();
  if (game_state != kGameStateQuit) present_frame();
}

// The wrestler the choice is for cannot be chosen: a notice until a press.
void refusal_show() {
  const unsigned grey = colour_text();
  ui_font_set(Face::normal);
  notice_page({{ui(10718), 100, 369, grey}, {ui(10719), 187, 417, grey}});
}

}  // namespace

std::int32_t rikisi_pick(std::int32_t rikisi, std::int32_t mode) {
  if (!rikisi_slot_valid(rikisi) || !rikisi_slot_valid(selected_rikisi)) return -1;
  pick_for = rikisi;
  pick_use = mode;
  picker_show();
  for (;;) {
    if (game_state == kGameStateQuit) return -1;
    wait_input_release_press();
    if (ui_rect_clicked(kChooserBack) == 1) {
      WaitTimer(kPauseMs);
      return -1;
    }
    if (ui_rect_clicked(kChooserDecide) == 1) {
      if (selected_rikisi != rikisi) {
        WaitTimer(kPauseMs);
        return selected_rikisi;
      }
      refusal_show();
      if (window_gone_check()) return -1;
      WaitTimer(kPauseMs);
      picker_show();
      continue;
    }
    if (rikisi_browser_input({false, true}, &picker_draw) == -1) return -1;
  }
}
