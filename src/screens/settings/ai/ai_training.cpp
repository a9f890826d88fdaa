// The AI training screen of one wrestler: practice series of 10, 100 or
// 1000 bouts against a chosen partner, his practice count before each
// tournament day and the meetings his opponent scores need (for him or for
// everyone), and the doors to the three parameter editors. Memory-short
// mode offers only the series and the back button.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/learned_scores.h"
#include "bout/driver/practice.h"
#include "bout/driver/progress_panel.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/settings/ai/ai_tools.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "ui/stepped_field.h"

namespace {

constexpr int kFilled = 1;
constexpr int kPauseMs = 200;
// The count is kept in an std::int8_t, which ends at 127, so 500 itself would not fit; 101 is the
// marker next above the largest real count, 100.
constexpr int kCountMany = 101;  // stands for 500 bouts, shown as 1000

std::size_t at(std::int32_t w) { return static_cast<std::size_t>(w); }
const char* name_of(std::int32_t w) { return sikona_table[at(w)].data(); }
bool memory_short() { return memoryfusokuflag == 1; }

// ---- the buttons ----------------------------------------------------------------------------
struct SeriesButton {
  int slot;
  int label;
  int bouts;
};
// Slots go up in twos because a button covers a pair of slots; the click test takes slot / 2, so
// slots 4, 6 and 8 are rows 2, 3 and 4.
constexpr std::array<SeriesButton, 3> kSeries = {{{4, 9402, 10}, {6, 9403, 100}, {8, 9404, 1000}}};

// Count button j: its slot pair, label and count; its message is entries
// 9446 + 3j (the 1000 of 101), 9447 + 3j (twice the count), and 9448 + 3j
// where that line says more than to press a key (`more`; else the kit's
// wait line stands for it).
struct CountButton {
  int slot;
  std::int8_t count;
  bool more = false;
};
// clang-format off
constexpr std::array<CountButton, 10> kCounts = {{
    {12, 1}, {14, 2}, {16, 4}, {18, 8}, {20, 10}, {22, 20}, {24, 50}, {26, 100}, {28, kCountMany}, {32, 0, true}}};
// clang-format on

constexpr UiRect kKotesukuiDoor{190, 260, 390, 276};
constexpr UiRect kHyokaDoor{190, 240, 350, 256};
// The left and top of a door are the point where picture_draw writes its label, here 400, 240.
// Move the two together, or the press area leaves the text.
constexpr UiRect kRandomDoor{400, 240, 560, 256};
constexpr UiRect kThresholdAll{320, 89, 500, 105};
constexpr UiRect kCountAll{187, 400, 427, 416};

// The threshold: up by 10 below 100, by 100 below 1000, then 0; down by 100
// above 100, by 10 from 1 to 100, then 1000.
constexpr StepTable kThresholdSteps{{{{100, 10, 0}, {1000, 100, 0}, {0, 0, 0}}},
                                    {{{100, -100, 0}, {0, -10, 0}, {0, 0, 1000}}}};
// The two directions undo each other: up takes 90 to 100, 100 to 200 and 1000 to 0, while down
// takes 200 to 100, 100 to 90 and 0 to 1000.
std::int32_t threshold_step(const StepField&, std::int32_t v, bool up) {
  return step_table_apply(kThresholdSteps, v, up);
}
void threshold_show(const StepField& f, std::int32_t v) { DrawFormatString(f.x, f.y, colour_choice(), ui(9424), v); }
// Built afresh for both drawing and click testing, so the two share one area and one setting. The
// field is tied to learn_threshold[w] itself; the click code stores nothing afterwards.
StepField threshold_field(std::int32_t w) {
  StepField f{{250, 89, 280, 105}, {}, true, kPauseMs, setting_of(learn_threshold[at(w)])};
  f.step = threshold_step;
  f.show = threshold_show;
  f.x = 250, f.y = 89;
  return f;
}

// The count as the screen shows it: entry `many` with 1000 for 101, else
// entry `many` + 1 with twice the count.
std::string count_text(int many, std::int8_t count) {
  // The marker has to be caught before the doubling, or 101 would read as 202. Other counts double
  // as int, so 100 gives 200 without overflowing the std::int8_t.
  if (count == kCountMany) return format_checked(ui(many), {FormatArg(1000)});
  return format_checked(ui(many + 1), {FormatArg(2 * count)});
}

void small_text(int x, int y, int entry, unsigned colour) { DrawStringToHandle(x, y, ui(entry), colour, font_small); }

int slot_left(int slot) { return button_table_a.left[at(slot)]; }
int slot_top(int slot) { return button_table_a.top[at(slot)]; }
// The area starts where picture_draw writes entry 9426, 50 above slot 0, and is 16 high. Its right
// edge comes from slot 1, the other half of the pair.
UiRect back_area() { return {slot_left(0), slot_top(0) - 50, button_table_a.right[1], slot_top(0) - 34}; }

// ---- the picture ------------------------------------------------------------------------------
bool picture_draw(std::int32_t w) {
  const unsigned grey = colour_text();
  const unsigned green = colour_choice();
  const bool full = !memory_short();
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), kFilled);
  ui_frame_boxes_draw();
  settings_title_draw(full ? 9400 : 9401);
  for (const SeriesButton& b : kSeries) slot_label_draw(b.slot, b.label, Ink::green);
  if (full) {
    // Labels follow the order of kCounts, entries 9405 to 9414. An eleventh button would run into
    // 9415, the count line, and its message into 9476, the line for everyone.
    for (std::size_t j = 0; j < kCounts.size(); ++j)
      slot_label_draw(kCounts[j].slot, 9405 + static_cast<int>(j), Ink::green);
    DrawString(187, 369, count_text(9415, rikisi_table[at(w)].ai_keiko_count).c_str(), grey);
    DrawString(187, 400, ui(9417), green);
    small_text(187, 418, 9418, grey);
    DrawFormatStringToHandle(187, 25, grey, font_small, ui(9419), name_of(w));
    for (int k = 0; k < 4; ++k) small_text(187, 37 + 12 * k, 9420 + k, grey);
    step_field_draw(threshold_field(w));
    DrawString(320, 89, ui(9425), green);
  }
  DrawString(slot_left(0), slot_top(0) - 50, ui(9426), green);
  DrawString(187, 132, ui(9427), grey);
  DrawFormatString(187, 148, grey, ui(9428), name_of(w));
  if (full) small_text(187, 182, 9429, grey);
  small_text(187, 202, 9430, grey);
  DrawString(190, 240, ui(9431), green);
  DrawString(400, 240, ui(9432), green);
  DrawString(190, 260, ui(9433), green);
  DrawString(187, 300, ui(9434), grey);
  if (full) {
    DrawFormatString(187, 316, grey, ui(9435), name_of(w));
    DrawString(187, 332, ui(9436), grey);
    small_text(187, 348, 9437, grey);
  }
  return settings_present();
}

// A message on the kit's notice, then a press and the pause. False when the window went.
bool notice(const std::vector<NoticeText>& lines) {
  // A -1 alone is not enough to report failure: if the window is still there, it passes as an
  // ordinary press. Callers here drop the result, since the next pass of ai_keiko_run tests
  // game_state and draws again.
  if (notice_page(lines) == -1 && window_gone_check()) return false;
  WaitTimer(kPauseMs);
  return true;
}

// The tests only a full memory mode offers: true when one was handled.
bool full_mode_press(std::int32_t w) {
  const unsigned grey = colour_text();
  // Each handled press returns true, which sends ai_keiko_run round with its redraw flag still
  // set, so the picture comes back after an editor or a notice.
  if (ui_rect_clicked(kKotesukuiDoor) == 1) {
    aikotesukui_edit();
    WaitTimer(kPauseMs);
    return true;
  }
  if (ui_rect_clicked(kHyokaDoor) == 1) {
    aihyoka_updownkakuritu_edit();
    WaitTimer(kPauseMs);
    return true;
  }
  if (ui_rect_clicked(kRandomDoor) == 1) {
    aiwazarandomritu_edit();
    WaitTimer(kPauseMs);
    return true;
  }
  if (ui_rect_clicked(kThresholdAll) == 1) {
    const std::int32_t t = learn_threshold[at(w)];
    learn_threshold.fill(t);
    learn_threshold_default = t;
    notice({{format_checked(ui(9438), {FormatArg(t)}), 100, 369, grey}, {ui(9439), 100, 385, grey}});
    return true;
  }
  const StepField threshold = threshold_field(w);
  // False lets the same press go on to the series buttons, the counts and the back area.
  if (!step_field_clicked(threshold)) return false;
  WaitTimer(threshold.pause_ms);
  return true;
}

// Matches the press to a button by row, stores its count, then shows its message. Button j = 2
// (slot 16, row 8) stores 4 and starts at entry 9452, so count_text uses 9453 with 8; j = 8 stores
// 101 and uses 9470 with 1000.
bool count_press(std::int32_t w) {
  const unsigned grey = colour_text();
  RikisiRecord& r = rikisi_table[at(w)];
  for (std::size_t j = 0; j < kCounts.size(); ++j) {
    if (!ui_panel_row_clicked(kCounts[j].slot / 2)) continue;
    r.ai_keiko_count = kCounts[j].count;
    const int first = 9446 + 3 * static_cast<int>(j);
    std::vector<NoticeText> lines{{count_text(first, r.ai_keiko_count), 100, 369, grey}};
    if (kCounts[j].more) lines.push_back({ui(first + 2), 187, 417, grey});
    notice(lines);
    return true;
  }
  if (ui_rect_clicked(kCountAll) == 1) {
    const std::int8_t c = r.ai_keiko_count;
    for (RikisiRecord& other : rikisi_table) other.ai_keiko_count = c;
    // The buttons store only 0 to 101, so the change to unsigned keeps their values.
    ai_keiko_count_default = static_cast<std::uint8_t>(c);
    notice({{count_text(9476, c), 100, 369, grey}, {ui(9478), 187, 417, grey}});
    return true;
  }
  return false;
}

// Clears the whole rows of w, not just the entries against the current partner.
void counters_clear(std::int32_t w) {
  for (int a = 0; a < kWazaActions; ++a) {
    waza_bosuu_run[static_cast<std::size_t>(a)][at(w)].fill(0);
    waza_kouka_run[static_cast<std::size_t>(a)][at(w)].fill(0);
  }
  tatiai_bosuu_run[at(w)].fill(0);
  tatiai_kouka_run[at(w)].fill(0);
}

// Marks one side only, so a series calls it twice with the arguments swapped. The partner is kept
// as his sikona_table entry, not as a slot number.
void training_mark(std::int32_t w, std::int32_t other) {
  ai_keiko_year[at(w)] = year;
  ai_keiko_month[at(w)] = month;
  ai_keiko_day[at(w)] = day;
  ai_keiko_partner[at(w)] = sikona_table[at(other)];
}

}  // namespace

// The partner slot and both training marks are set before the first window check, so they stay
// changed even when 0 is returned.
int ai_keiko_series(std::int32_t a, std::int32_t p, int n) {
  const unsigned grey = colour_text();
  ai_aite = p;
  training_mark(a, p);
  training_mark(p, a);
  notice_page_shown(
      {{format_checked(ui(9441), {FormatArg(name_of(a)), FormatArg(name_of(p)), FormatArg(n)}), 100, 369, grey}});
  if (window_gone_check()) return 0;
  now_counts_rebuild();
  // Both are globals left from the last series: old wins would spoil the report, and a stop flag
  // still at 1 would end this series after one bout.
  keiko_win_count = 0;
  ai_keiko_stop = 0;
  progress_panel_draw();
  counters_clear(a);
  counters_clear(p);
  int bouts = 0;
  while (bouts < n) {
    keiko_bout_run(a, p);
    // Counted before the two tests, so the bout in which a stop or quit came is included: a stop
    // during bout 37 of 100 gives 37. A stop still reaches the done marks and the report; a quit
    // skips both.
    ++bouts;
    if (game_state == kGameStateQuit) return bouts;
    if (ai_keiko_stop == 1) break;
  }
  ai_keiko_done[at(a)] = 1;
  ai_keiko_done[at(p)] = 1;
  // The partner's wins are whatever a did not win: 37 bouts with 20 wins show 20 and 17.
  notice({{format_checked(ui(9442), {FormatArg(name_of(a)), FormatArg(name_of(p)), FormatArg(bouts)}), 100, 369, grey},
          {format_checked(ui(9443), {FormatArg(name_of(a)), FormatArg(keiko_win_count), FormatArg(name_of(p)),
                                     FormatArg(bouts - keiko_win_count)}),
           100, 385, grey},
          {ui(9444), 187, 401, grey}});
  return bouts;
}

int ai_keiko_run(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return 0;
  bool redraw = true;
  for (;;) {
    // Tested on every pass, since the editors, the picker and a series all come back here through
    // continue and may have ended with a quit.
    if (game_state == kGameStateQuit) return 0;
    if (redraw && !picture_draw(rikisi)) return 0;
    redraw = true;
    if (wait_input_release_press() == -1 && window_gone_check()) return 0;
    if (!memory_short() && full_mode_press(rikisi)) continue;
    // A continue inside the inner loop would only move to the next button, so this flag carries
    // the handled press out to the outer loop.
    bool series = false;
    for (const SeriesButton& b : kSeries) {
      if (!ui_panel_row_clicked(b.slot / 2)) continue;
      series = true;
      WaitTimer(kPauseMs);
      const std::int32_t p = rikisi_pick(rikisi, 0);
      // Going back in the picker gives -1, which fails the slot test; no series runs and the
      // screen is drawn again after a pause.
      if (rikisi_slot_valid(p) && p != rikisi) {
        ai_keiko_series(rikisi, p, b.bouts);
      } else {
        WaitTimer(kPauseMs);
      }
      break;
    }
    if (series) continue;
    if (!memory_short() && count_press(rikisi)) continue;
    if (ui_rect_clicked(back_area()) == 1) {
      WaitTimer(kPauseMs);
      return 0;
    }
    // The press hit nothing, so the picture still stands and the next pass only waits for input.
    redraw = false;
  }
}
