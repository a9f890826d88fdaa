// The intro screen of a shown bout and the wrestler panel view it opens (the
// player's charge menus open it too).
#include <cstddef>
#include <optional>

#include "bout/driver/fight.h"
#include "bout/driver/past_bout.h"
#include "bout/driver/presentation.h"
#include "bout/driver/presentation_parts.h"
#include "bout/driver/viewing_filters.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

using namespace bout_present;

namespace {

constexpr UiRect kBackLabel{0, 20, 64, 36};
constexpr int kMeetingX1 = 274, kMeetingX2 = 346;
// Sits one 16-pixel step above meeting_row(0), so the current meeting and the earlier ones form
// one evenly spaced column.
constexpr UiRect kCurrentMeetingRow{kMeetingX1, 109, kMeetingX2, 121};
constexpr int kMeetingRows = 15;
constexpr int kChampionsMonth = 8;
constexpr int kPanelAX = -187, kPanelBX = 172;

const RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
const char* name(int slot) { return bout_ring_name(slot); }

// Rows are 12 pixels high with a gap of 4, so a click between two rows hits neither; the last, k =
// 14, spans y 349 to 361.
constexpr UiRect meeting_row(int k) { return {kMeetingX1, 125 + 16 * k, kMeetingX2, 137 + 16 * k}; }

// The intro's names line (`first`, both names) and its five further lines,
// over the whole bout view: a filter the editor switched off takes effect
// from the bout's next message on.
void intro_draw(int a, int b, int first) {
  ClearDrawScreen();
  bout_view_draw(a, b);
  line_draw({kStripX, kStripY, entry_with(first, name(a), name(b))});
  for (int k = 0; k < 5; ++k) DrawString(kStripX, kStripY + kLineStep * (k + 1), ui(first + 1 + k), colour_text());
  present_frame();
}

// The stable line of w from the three entries of the stable-line rule.
void stable_line_draw(int w, int x, int y, int first) {
  // A negative ID turns into a huge index here, so the one size test rejects it too and the name
  // becomes empty.
  const auto stable = static_cast<std::size_t>(rec(w).heyaID);
  const char* stable_name = stable < heya_name.size() ? heya_name[stable].data() : "";
  const auto own = static_cast<std::size_t>(own_heya);
  const HeyaRecord* mine = own < heya_table.size() ? &heya_table[own] : nullptr;
  std::string line;
  // The null test must stay ahead of the offer_flag read, and the branches below rely on it when
  // they use `mine`. Entry `first` serves the player's own stable or one without offers, first + 1
  // a non-zero balance, first + 2 a zero balance.
  if (static_cast<std::int32_t>(stable) == own_heya || mine == nullptr || mine->offer_flag == 0) {
    line = entry_with(first, stable_name);
  } else if (const std::int32_t balance = stable < mine->offer_balance.size() ? mine->offer_balance[stable] : 0;
             balance != 0) {
    line = format_checked(ui(first + 1), {FormatArg(stable_name), FormatArg(balance)});
  } else {
    line = entry_with(first + 2, stable_name);
  }
  DrawString(x, y, line.c_str(), colour_text());
}

// One panel and the font size after it; false when the window went.
bool panel_draw(int w, int x, int other, bool against) {
  if (against) {
    bout_rikisi_panel_draw_vs(w, x, other);
  } else {
    bout_rikisi_panel_draw(w, x);
  }
  if (window_gone_check()) return false;
  ui_font_set(Face::normal);
  return !window_gone_check();
}

// Uses nine consecutive entries: two name lines, three stable-line variants for each wrestler,
// then the back label. With first = 5188 that is 5188 to 5196, so the next set can start at 5197.
// False means the window went.
bool panel_view_draw(int a, int b, int first, bool against) {
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, colour_black(), 1);
  if (!panel_draw(a, kPanelAX, b, against) || !panel_draw(b, kPanelBX, a, against)) return false;
  DrawString(0, 40, entry_with(first, name(a)).c_str(), colour_text());
  DrawString(357, 40, entry_with(first + 1, name(b)).c_str(), colour_text());
  stable_line_draw(a, 0, 72, first + 2);
  stable_line_draw(b, 359, 72, first + 5);
  DrawString(0, 20, ui(first + 8), colour_choice());
  present_frame();
  return !window_gone_check();
}

// The bout is looked up by rikisiID rather than by table slot, while the names shown are the
// present ones.
void past_bout_open(int a, int b, const PastTournament& t) {
  past_bout_show(rec(a).rikisiID, rec(b).rikisiID, t.year, t.month, name(a), name(b));
}

}  // namespace

// Counts back k + 1 tournaments through the odd months, six to a year. In month 9, m is 4: k = 0
// gives month 7 of the same year, k = 4 has m - d = -1 and gives month 11 of the year before, and
// k = 5 gives month 9 of that year. Month 8 also has m = 4 and so yields the same rows. Nothing is
// returned for a year before 1.
std::optional<PastTournament> meeting_row_tournament(int k) {
  const int m = month / 2;
  const int d = (k + 1) % 6;
  const int q = (k + 1) / 6;
  const PastTournament t =
      m - d >= 0 ? PastTournament{year - q, 2 * (m - d) + 1} : PastTournament{year - q - 1, 2 * (m - d) + 13};
  if (t.year < 1) return std::nullopt;
  return t;
}

// Returns true when the player goes back and false once the window is gone. The caller must redraw
// its own screen afterwards, since this view clears it.
bool wrestler_panel_view(int a, int b, const PanelEntries& entries) {
  const bool special = extra_bout_flag == 1;
  if (!panel_view_draw(a, b, entries.first, special)) return false;
  for (;;) {
    wait_input_release_press();
    if (month != kChampionsMonth && special && ui_rect_clicked(kCurrentMeetingRow) == 2) {
      // The result of the past bout screen is not checked; a window closed there is noticed by the
      // redraw that follows.
      past_bout_open(a, b, {year, month});
      if (!panel_view_draw(a, b, entries.after_current, true)) return false;
      WaitTimer(200);
      continue;
    }
    bool row_hit = false;
    for (int k = 0; k < kMeetingRows && !row_hit; ++k) {
      if (window_gone_check()) return false;
      if (ui_rect_clicked(meeting_row(k)) != 2) continue;
      // A row that reaches back before year 1 opens nothing, but the view is still redrawn with
      // its later texts.
      if (const auto t = meeting_row_tournament(k)) past_bout_open(a, b, *t);
      if (!panel_view_draw(a, b, entries.after_earlier, special)) return false;
      WaitTimer(200);
      row_hit = true;
    }
    // Starts over with a fresh wait, so the click that hit a row is not tested against the back
    // label as well.
    if (row_hit) continue;
    if (ui_rect_clicked(kBackLabel) == 1) {
      WaitTimer(200);
      return true;
    }
    if (window_gone_check()) return false;
    idle_hook();
    Sleep(1);
  }
}

// True lets the bout begin; false means the program is quitting or the window went. Each redraw
// takes a block of six entries, 5176, 5182 or 5215 onwards, depending on what the player has just
// come back from.
bool bout_intro_screen(int a, int b) {
  if (bgm_on == 1) PlaySoundMem(asset_handle[kSlotCrowdLow], DX_PLAYTYPE_LOOP);
  intro_draw(a, b, 5176);
  for (;;) {
    wait_input_release_press();
    if (enter_or_bout_area()) return true;
    if (key_held(KEY_INPUT_ESCAPE) != 0) {
      bout_filter_edit_in_bout();
      // The filter editor reports no result here, so a quit during it is read from game_state
      // before anything is drawn again.
      if (game_state == kGameStateQuit) return false;
      intro_draw(a, b, 5182);
      WaitTimer(200);
      continue;
    }
    if (name_caption_clicked()) {
      if (!wrestler_panel_view(a, b, {5188, 5197, 5206})) return false;
      intro_draw(a, b, 5215);
      continue;
    }
    if (window_gone_check()) return false;
  }
}
