// The learned-score viewer of one wrestler: five views of what the learning
// AI holds about him (career, per-opponent and since-training counts of his
// charge patterns and actions; his learned scores against the opponent and
// in general), the opponent's choice, the clearing of the pair's
// per-opponent counts and the CSV export of the scores against the opponent.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/learned_scores.h"
#include "model/file_io.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/settings/ai/ai_tools.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

// Kept between visits together with the view and class below; entry_rules corrects the opponent
// and the view for the wrestler being opened.
std::int32_t ai_aite = 0;
std::uint8_t ai_view_mode = 0;
// Indexes the label tables and kClassActions without a check, so it must stay 0 to 4; press_handle
// sets it from slots 2 to 6.
std::int32_t ai_view_yotsu = 0;

namespace {

constexpr int kFilled = 1;
constexpr int kPauseMs = 200;
// Tournament days run from 11 to 25. Taking off 11 gives the index into a wrestler's aite list, 0
// to 14.
constexpr int kFirstDay = 11;
constexpr int kLastDay = 25;

// These values are what ai_view_mode stores; they do not follow the order of the buttons, which
// kViewButtons sets.
enum View : std::uint8_t { kCareer = 0, kVsScores = 1, kOwnScores = 2, kVsStats = 3, kSinceTraining = 4 };

// A negative number becomes a huge index here, so slots that may be -1 have to be tested before
// the call.
std::size_t at(std::int32_t v) { return static_cast<std::size_t>(v); }
const char* name_of(std::int32_t w) { return sikona_table[at(w)].data(); }
bool memory_short() { return memoryfusokuflag == 1; }
// A training year of 0 means there is no training to count from; the since-training view and its
// button depend on this.
bool trained(std::int32_t w) { return ai_keiko_year[at(w)] != 0; }

// ---- the label tables, copied on every entry (each text cut to its bytes, then the NUL) ----
template <std::size_t Bytes, std::size_t N>
using Labels = std::array<std::array<char, Bytes + 1>, N>;
// The state and belt labels serve the CSV export; the pages do not show them.
Labels<50, 4> joutai_labels{};
Labels<2, 2> belt_labels{};
Labels<8, 5> yotsu_labels{};
Labels<8, 5> nerai_labels{};
Labels<8, 4> power_labels{};
Labels<8, 5> score_labels{};
Labels<8, kWazaActions> action_labels{};

}  // namespace

// The byte count in a call must equal the Bytes of its table, which leaves room for the closing
// NUL. The entries run on without gaps, 12011 + 4 = 12015, then 12017 and so on, so a table that
// grows moves the ones after it.
void ai_score_labels_load() {
  ui_entries_copy(joutai_labels, 12011, 50);
  ui_entries_copy(belt_labels, 12015, 2);
  ui_entries_copy(yotsu_labels, 12017, 8);
  ui_entries_copy(nerai_labels, 12022, 8);
  ui_entries_copy(power_labels, 12027, 8);
  ui_entries_copy(score_labels, 12031, 8);
  ui_entries_copy(action_labels, 12036, 8);
}

namespace {
const char* score_label(int s) { return score_labels[at(s)].data(); }

// The actions of each YotsuClass on the statistics pages, in their order.
constexpr std::array<std::array<std::int8_t, 9>, kYotsuClasses> kClassActions = {{
    {1, 2, -1, -1, -1, -1, -1, -1, -1},
    {5, 6, 8, 10, 13, 15, 16, 19, 20},
    {4, 7, 8, 11, 12, 14, 17, 18, 21},
    {4, 5, 8, 12, 13, 14, 15, 18, 19},
    {6, 7, 8, 10, 11, 16, 17, 20, 21},
}};

// ---- page headers --------------------------------------------------------------------------------
enum class Args : std::uint8_t { none, w, o, w_o, w_o_meets, training };
// A header line: a grey entry in the small or large face, and what fills it.
struct HeaderLine {
  // args must fit the placeholders of the text entry in number, order and type, because
  // header_draw passes the values as variable arguments that are not checked against it.
  ScreenText text;
  Args args = Args::none;
};
constexpr HeaderLine small_line(int entry, int x, int y, Args args = Args::none) {
  return {{entry, x, y, Ink::grey, Face::small}, args};
}
constexpr HeaderLine large_line(int entry, int x, int y, Args args = Args::none) {
  return {{entry, x, y, Ink::grey, Face::large}, args};
}

void header_draw(const HeaderLine& h, std::int32_t w, std::int32_t o) {
  const ScreenText& t = h.text;
  const unsigned grey = ink_colour(t.ink);
  const int font = t.face == Face::large ? font_large : font_small;
  const char* fmt = ui(t.entry);
  switch (h.args) {
    case Args::none: screen_text_draw(t); break;
    case Args::w: DrawFormatStringToHandle(t.x, t.y, grey, font, fmt, name_of(w)); break;
    case Args::o: DrawFormatStringToHandle(t.x, t.y, grey, font, fmt, name_of(o)); break;
    case Args::w_o: DrawFormatStringToHandle(t.x, t.y, grey, font, fmt, name_of(w), name_of(o)); break;
    case Args::w_o_meets:
      DrawFormatStringToHandle(t.x, t.y, grey, font, fmt, name_of(w), name_of(o), meet_count[at(w)][at(o)]);
      break;
    case Args::training:
      // The stored day counts from 11 for the first tournament day, so 10 is taken off and day 11
      // is shown as 1.
      DrawFormatStringToHandle(t.x, t.y, grey, font, fmt, ai_keiko_year[at(w)], ai_keiko_month[at(w)],
                               ai_keiko_day[at(w)] - 10, ai_keiko_partner[at(w)].data());
      break;
  }
}

// ---- statistics pages (views 0, 3 and 4) -------------------------------------------------------------
struct Counts {
  // 64 bits leave room for the wins * 100 in stats_row; cell_number narrows to int only when
  // drawing.
  std::int64_t uses, wins;
};
using PatternCounts = Counts (*)(std::int32_t w, std::int32_t o, int pattern);
using ActionCounts = Counts (*)(std::int32_t w, std::int32_t o, int action, int yotsu);

// The opponent is ignored; the parameter is there so that the function fits PatternCounts and can
// stand in a StatsPage beside vs_pattern.
Counts career_pattern(std::int32_t w, std::int32_t, int p) {
  return {tatiai_bosuu[at(w)][at(p)], tatiai_kouka[at(w)][at(p)]};
}
// The action tables have the action first and the wrestler second, unlike the pattern tables,
// which begin with the wrestler.
Counts career_action(std::int32_t w, std::int32_t, int a, int g) {
  return {waza_bosuu[at(a)][at(w)][at(g)], waza_kouka[at(a)][at(w)][at(g)]};
}
Counts vs_pattern(std::int32_t w, std::int32_t o, int p) {
  return {rbetut_bosuu_at(w, o, p), rbetut_kouka_at(w, o, p)};
}
Counts vs_action(std::int32_t w, std::int32_t o, int a, int g) {
  return {rbetuw_bosuu_at(w, o, a, g), rbetuw_kouka_at(w, o, a, g)};
}
Counts since_pattern(std::int32_t w, std::int32_t, int p) {
  return {tatiai_bosuu_run[at(w)][at(p)], tatiai_kouka_run[at(w)][at(p)]};
}
Counts since_action(std::int32_t w, std::int32_t, int a, int g) {
  return {waza_bosuu_run[at(a)][at(w)][at(g)], waza_kouka_run[at(a)][at(w)][at(g)]};
}

struct StatsPage {
  std::array<HeaderLine, 9> header;
  // Two of the pages fill eight of the nine header places; the count keeps the empty ninth from
  // being drawn.
  int header_count;
  // Both bases are the first of 25 entries, five for each of the five classes: the career patterns
  // begin at 9239 and its actions at 9239 + 25 = 9264.
  int pattern_base, action_base;
  PatternCounts pattern;
  ActionCounts action;
};
const StatsPage kCareerPage{{{small_line(9231, 200, 5, Args::w), large_line(9232, 187, 369), small_line(9233, 187, 389),
                              small_line(9234, 187, 419), small_line(9235, 187, 439), large_line(9236, 200, 25),
                              small_line(9237, 187, 129), large_line(9238, 200, 155)}},
                            8,
                            9239,
                            9264,
                            career_pattern,
                            career_action};
const StatsPage kVsPage{{{small_line(9289, 200, 5, Args::w_o), large_line(9290, 187, 369), small_line(9291, 187, 389),
                          small_line(9292, 187, 419), small_line(9293, 187, 439), large_line(9294, 200, 25, Args::o),
                          small_line(9295, 187, 129), large_line(9296, 200, 155, Args::o)}},
                        8,
                        9297,
                        9322,
                        vs_pattern,
                        vs_action};
const StatsPage kSincePage{
    {{small_line(9172, 10, 5, Args::w), small_line(9173, 187, 353, Args::training), large_line(9174, 187, 369),
      small_line(9175, 187, 389), small_line(9176, 187, 419), small_line(9177, 187, 439), large_line(9178, 200, 25),
      small_line(9179, 187, 129), large_line(9180, 200, 155)}},
    9,
    9181,
    9206,
    since_pattern,
    since_action};

void cell_text(int x, int y, int entry, const char* text) {
  DrawFormatStringToHandle(x, y, colour_text(), font_small, ui(entry), text);
}
void cell_number(int x, int y, int entry, std::int64_t v) {
  DrawFormatStringToHandle(x, y, colour_text(), font_small, ui(entry), static_cast<int>(v));
}

// One row: two labels, then the percentage and the count, or the count alone.
void stats_row(int y, int entry, const char* first, const char* second, Counts c) {
  cell_text(190, y, entry, first);
  cell_text(280, y, entry + 1, second);
  // Without uses there is no percentage and no division by zero; the count then has its own entry,
  // the fifth of the row's five.
  if (c.uses >= 1) {
    // Rounded down: 2 wins in 3 uses give 200 / 3 = 66.
    cell_number(370, y, entry + 2, c.wins * 100 / c.uses);
    cell_number(420, y, entry + 3, c.uses);
  } else {
    cell_number(420, y, entry + 4, c.uses);
  }
}

void stats_page_draw(const StatsPage& page, std::int32_t w, std::int32_t o) {
  for (int i = 0; i < page.header_count; ++i) header_draw(page.header[at(i)], w, o);
  const int g = ai_view_yotsu;
  for (int r = 0; r < 4; ++r) {
    // The chosen class also serves as the aim of the charge, with four powers each: class 2 and
    // the last power give pattern 4 * 2 + 3 = 11, and its texts begin at the base + 10.
    const int p = 4 * g + r;
    stats_row(50 + 20 * r, page.pattern_base + 5 * g, nerai_labels[at(g)].data(), power_labels[at(r)].data(),
              page.pattern(w, o, p));
  }
  int r = 0;
  for (const std::int8_t a : kClassActions[at(g)]) {
    // -1 closes a shorter list; class 0 has two actions, the other classes nine, whose last row
    // stands at y 340.
    if (a < 0) break;
    stats_row(180 + 20 * r, page.action_base + 5 * g, yotsu_labels[at(g)].data(), action_labels[at(a)].data(),
              page.action(w, o, a, g));
    ++r;
  }
}

// ---- score pages (views 1 and 2) -------------------------------------------------------------------------
struct ScorePage {
  std::array<HeaderLine, 3> header;
  int pattern_entry, action_entry;  // three entries each: the two labels and the score
};
const ScorePage kVsScorePage{{{small_line(9349, 100, 5, Args::w_o_meets), large_line(9350, 200, 25, Args::w_o),
                               large_line(9351, 200, 155, Args::w_o)}},
                             9352,
                             9355};
const ScorePage kOwnScorePage{
    {{small_line(9358, 200, 5, Args::w), large_line(9359, 200, 25), large_line(9360, 200, 155)}}, 9361, 9364};

// The mean score (rounded up) of action a's scored situations in class g of
// a record; false when it has none.
bool action_mean(const std::uint8_t* record, int a, int g, int& mean) {
  int sum = 0, count = 0;
  // belts holds the four belt flags as bits, the highest passed first, and j is the state, so up
  // to 64 situations of the action and class are looked at.
  for (int belts = 0; belts < 16; ++belts) {
    for (int j = 0; j < 4; ++j) {
      const int slot =
          ai_index_table[at(situation_key(a, g, belts >> 3 & 1, belts >> 2 & 1, belts >> 1 & 1, belts & 1, j))];
      // -1 marks a situation that has no score; it counts neither in the sum nor in the divisor.
      if (slot == -1) continue;
      sum += record_score(record, slot);
      ++count;
    }
  }
  if (count == 0) return false;
  // Scores of 1, 1 and 2 give 4 / 3 = 1 with a remainder, so the mean becomes 2.
  mean = sum / count + (sum % count != 0 ? 1 : 0);
  return true;
}

void score_page_draw(const ScorePage& page, std::int32_t w, std::int32_t o) {
  const std::uint8_t* charges = tatiai_record(w, o);
  const std::uint8_t* actions = learned_record(w, o);
  // Without either record the body stays empty, headers included; the caller still draws the
  // buttons.
  if (charges == nullptr || actions == nullptr) return;
  for (const HeaderLine& h : page.header) header_draw(h, w, o);
  const int g = ai_view_yotsu;
  for (int r = 0; r < 4; ++r) {
    const int y = 50 + 20 * r;
    cell_text(190, y, page.pattern_entry, nerai_labels[at(g)].data());
    cell_text(280, y, page.pattern_entry + 1, power_labels[at(r)].data());
    // Charge scores lie in the record in the same order as the patterns of the statistics pages,
    // four powers for each aim.
    cell_text(420, y, page.pattern_entry + 2, score_label(record_score(charges, 4 * g + r)));
  }
  int r = 0;
  for (int a = 0; a < kWazaActions; ++a) {
    int mean = 0;
    // Actions without a scored situation in this class get no row, and r moves on only for drawn
    // ones. The rows thus come from the index table, not from kClassActions.
    if (!action_mean(actions, a, g, mean)) continue;
    const int y = 180 + 20 * r;
    cell_text(190, y, page.action_entry, yotsu_labels[at(g)].data());
    cell_text(280, y, page.action_entry + 1, action_labels[at(a)].data());
    cell_text(420, y, page.action_entry + 2, score_label(mean));
    ++r;
  }
}

// ---- buttons ----------------------------------------------------------------------------------------------
struct ViewButton {
  int slot;  // the box runs from this slot to the next
  View view;
  int label;
};
// press_handle tests these buttons by panel row, half the slot number: slot 10 is row 5 and slot
// 18 row 9. A button moved here needs its row changed there too.
constexpr std::array<ViewButton, 5> kViewButtons = {{{10, kVsStats, 9369},
                                                     {12, kCareer, 9370},
                                                     {14, kVsScores, 9371},
                                                     {16, kOwnScores, 9372},
                                                     {18, kSinceTraining, 9373}}};
// The caption is drawn at this corner by buttons_draw with its own numbers, so both must be moved
// together.
constexpr UiRect kClearArea{580, 25, 639, 41};
constexpr int kOpponentSlot = 22;

// Takes the left and top of the first slot and the right and bottom of the last, so the same slot
// twice gives a single button.
UiRect slots_rect(int first, int last) {
  return {button_table_a.left[at(first)], button_table_a.top[at(first)], button_table_a.right[at(last)],
          button_table_a.bottom[at(last)]};
}
// The back button has no slot of its own: it is a strip 16 pixels high, from 30 to 14 above the
// first slot.
UiRect back_area() {
  const int top = button_table_a.top[0];
  return {button_table_a.left[0], top - 30, button_table_a.right[1], top - 14};
}

void button_draw(UiRect box, bool selected, int entry, const char* arg) {
  DrawBox(box.x1, box.y1, box.x2, box.y2, selected ? colour_panel_lit() : colour_panel_outline(), kFilled);
  if (arg != nullptr) {
    DrawFormatStringToHandle(box.x1, box.y1, colour_black(), font_large, ui(entry), arg);
  } else {
    DrawStringToHandle(box.x1, box.y1, ui(entry), colour_black(), font_large);
  }
}

void buttons_draw(std::int32_t w) {
  for (int g = 0; g < kYotsuClasses; ++g) {
    button_draw(slots_rect(2 + g, 2 + g), g == ai_view_yotsu, 9368, yotsu_labels[at(g)].data());
  }
  for (const ViewButton& b : kViewButtons) {
    // press_handle makes the same test, so the place of the missing button does not react.
    if (b.view == kSinceTraining && !trained(w)) continue;
    button_draw(slots_rect(b.slot, b.slot + 1), ai_view_mode == b.view, b.label, nullptr);
  }
  const unsigned green = colour_choice();
  if (ai_view_mode == kVsScores || ai_view_mode == kVsStats) {
    const auto s = at(kOpponentSlot);
    DrawStringToHandle(button_table_a.left[s], button_table_a.top[s], ui(9374), green, font_large);
  }
  if (ai_view_mode == kVsStats) DrawStringToHandle(580, 25, ui(9375), green, font_large);
  const UiRect back = back_area();
  DrawStringToHandle(back.x1, back.y1, ui(9367), green, font_large);
}

// ---- messages and prompts ---------------------------------------------------------------------------------
// A message of `count` entries from `first` on (three or four), then a press
// and the pause. False when the window went.
bool message_show(int first, int count) {
  const unsigned grey = colour_text();
  std::vector<NoticeText> lines;
  // With four entries the lines stand at y 369, 385 and 401 and the last at 417. A fifth would put
  // a line at 417 as well, hence the limit of four.
  for (int k = 0; k + 1 < count; ++k) lines.push_back({ui(first + k), 10, 369 + 16 * k, grey});
  lines.push_back({ui(first + count - 1), 187, 417, grey});
  // A wait that returns -1 does not by itself mean the window went; only together with
  // window_gone_check does it end the viewer.
  if (notice_page(lines) == -1 && window_gone_check()) return false;
  WaitTimer(kPauseMs);
  return true;
}

// Clears one direction only, what w did against o. The career and since-training counts and the
// learned scores are not touched.
void pair_counts_clear(std::int32_t w, std::int32_t o) {
  for (int a = 0; a < kWazaActions; ++a) {
    for (int g = 0; g < kYotsuClasses; ++g) {
      rbetuw_kouka_at(w, o, a, g) = 0;
      rbetuw_bosuu_at(w, o, a, g) = 0;
    }
  }
  for (int p = 0; p < kTatiaiPatterns; ++p) {
    rbetut_kouka_at(w, o, p) = 0;
    rbetut_bosuu_at(w, o, p) = 0;
  }
}

// The clearing prompt: false when the window went.
bool clear_prompt(std::int32_t w, std::int32_t o) {
  ClearDrawScreen();
  DrawFormatStringToHandle(3, 97, colour_warning(), font_large, ui(9378), name_of(w), name_of(o));
  DrawStringToHandle(button_table_a.left[4], button_table_a.top[4], ui(9379), colour_choice(), font_large);
  DrawStringToHandle(button_table_a.left[8], button_table_a.top[8], ui(9380), colour_choice(), font_large);
  DrawStringToHandle(187, 369, ui(9381), colour_text(), font_large);
  present_frame();
  if (window_gone_check()) return false;
  if (wait_input_release_press() == -1 && window_gone_check()) return false;
  for (;;) {
    // Rows 2 and 4 are where the two answers were drawn, at slots 4 and 8. Other presses keep the
    // prompt open.
    if (ui_panel_row_clicked(2)) {
      pair_counts_clear(w, o);
      // The pair's counts are held once from each side, so the opponent's view of w is cleared
      // too.
      pair_counts_clear(o, w);
      break;
    }
    if (ui_panel_row_clicked(4)) break;
    WaitTimer(1);
    if (window_gone_check()) return false;
  }
  WaitTimer(kPauseMs);
  return true;
}

bool export_notice(std::int32_t w, std::int32_t o) {
  const unsigned grey = colour_text();
  // The two numbers in the text are the ones that make up the file name in ai_score_csv_write.
  if (notice_page(
          {{format_checked(ui(9397), {FormatArg(static_cast<int>(w)), FormatArg(static_cast<int>(o))}), 10, 369, grey},
           {ui(9398), 10, 385, grey},
           {ui(9399), 187, 417, grey}}) == -1 &&
      window_gone_check())
    return false;
  WaitTimer(kPauseMs);
  return true;
}

// ---- entry and input ----------------------------------------------------------------------------------------
void entry_rules(std::int32_t w) {
  ai_score_labels_load();
  // The range of days is tested first because day - 11 would otherwise index outside the aite
  // list.
  const bool opponent_today =
      day >= kFirstDay && day <= kLastDay && rikisi_slot_valid(rikisi_table[at(w)].aite[at(day - kFirstDay)]);
  // Without an opponent today every visit begins on the career view, whatever view was left open.
  // The tests after it drop a remembered view whose tables are not there.
  if (!opponent_today) ai_view_mode = kCareer;
  if (ai_view_mode == kVsStats && !learning_extension_present()) ai_view_mode = kCareer;
  // The score views need the score tables, which memory-short mode has not.
  if ((ai_view_mode == kVsScores || ai_view_mode == kOwnScores) && memory_short()) ai_view_mode = kCareer;
  // A wrestler cannot be his own opponent, so the first of banduke_order takes the place, or the
  // second when w himself is the first.
  if (ai_aite == w) ai_aite = banduke_order[0] == w ? banduke_order[1] : banduke_order[0];
}

// changed brings a pause and a redraw, none goes on waiting with the screen as it is, and both
// leave and gone end the browsing.
enum class Press : std::uint8_t { none, changed, leave, gone };

Press press_handle(std::int32_t w) {
  const std::int32_t o = ai_aite;
  const bool opponent = rikisi_slot_valid(o);
  const auto view = static_cast<View>(ai_view_mode);
  // The prompts cover the page, so after one the page is drawn again even if nothing was changed.
  const auto shown = [](bool ok) { return ok ? Press::changed : Press::gone; };
  const auto choose = [&](View v) {
    if (view == v) return Press::none;
    ai_view_mode = v;
    return Press::changed;
  };
  if (view == kVsStats && learning_extension_present() && rikisi_slot_valid(o) && ui_rect_clicked(kClearArea) == 1) {
    return shown(clear_prompt(w, o));
  }
  if ((view == kVsScores || view == kVsStats) && ui_panel_row_clicked(kOpponentSlot / 2)) {
    WaitTimer(kPauseMs);
    const std::int32_t p = rikisi_pick(w, 1);
    // The picker gives -1 when the player backs out, and the old opponent then stays.
    if (rikisi_slot_valid(p)) ai_aite = p;
    return Press::changed;
  }
  if (ui_panel_row_clicked(9) && trained(w) && view != kSinceTraining) return choose(kSinceTraining);
  if (ui_panel_row_clicked(6) && view != kCareer) return choose(kCareer);
  if (ui_panel_row_clicked(7)) {
    // Short memory is reported before a missing opponent, since choosing an opponent would not
    // bring the score tables back.
    if (memory_short()) return shown(message_show(9385, 4));
    if (!opponent) return shown(message_show(9382, 3));
    return choose(kVsScores);
  }
  if (ui_panel_row_clicked(8)) {
    if (memory_short()) return shown(message_show(9389, 4));
    return choose(kOwnScores);
  }
  if (ui_panel_row_clicked(5)) {
    if (!learning_extension_present()) return shown(message_show(9393, 4));
    return choose(kVsStats);
  }
  for (int slot = 2; slot <= 6; ++slot) {
    if (ui_button_a_clicked(slot) == 1) {
      ai_view_yotsu = slot - 2;
      return Press::changed;
    }
  }
  // The export is a right click with the left Shift held on the career button, slots 12 and 13,
  // and it works from any view. A write that fails skips the notice and only redraws.
  if (!memory_short() && opponent && ui_rect_clicked(slots_rect(12, 13)) == 2 && key_held(KEY_INPUT_LSHIFT) == 1) {
    if (ai_score_csv_write(w, o) && !export_notice(w, o)) return Press::gone;
    return Press::changed;
  }
  if (ui_rect_clicked(back_area()) == 1) return Press::leave;
  return Press::none;
}

// The input wait would see a held Shift key as a press and then wait for its
// release: after a press of the left Shift alone, the click made while it is
// held is waited for. False when the window went.
bool shift_click_wait() {
  // Ends when the key is released or a mouse button goes down; press_handle then looks at the
  // click while the key may still be held.
  while (key_held(KEY_INPUT_LSHIFT) == 1 && GetMouseInput() == 0) {
    WaitTimer(1);
    if (window_gone_check()) return false;
  }
  return true;
}

}  // namespace

void ai_score_page_draw(std::int32_t w) {
  ClearDrawScreen();
  ui_frame_draw();
  // Blackens the top strip after the frame is drawn, so that the title at y 5 stands on a plain
  // ground.
  DrawBox(0, 0, 639, 20, colour_black(), kFilled);
  const std::int32_t o = ai_aite;
  switch (ai_view_mode) {
    case kCareer: stats_page_draw(kCareerPage, w, o); break;
    case kVsStats:
      if (learning_extension_present() && rikisi_slot_valid(o)) stats_page_draw(kVsPage, w, o);
      break;
    case kSinceTraining:
      if (trained(w)) stats_page_draw(kSincePage, w, o);
      break;
    case kVsScores:
      if (rikisi_slot_valid(o)) score_page_draw(kVsScorePage, w, o);
      break;
    // The wrestler is passed as his own opponent: the record of the pair (w, w) holds his scores
    // in general.
    case kOwnScores: score_page_draw(kOwnScorePage, w, w); break;
    default: break;
  }
  const bool score_view = ai_view_mode == kVsScores || ai_view_mode == kOwnScores;
  const bool untrained = ai_view_mode == kSinceTraining && !trained(w);
  // The score pages, and the since-training view without training, have no headers of their own at
  // y 369 and 129, where the statistics pages put theirs; these two texts fill the places.
  if ((score_view || untrained) && !memory_short()) {
    DrawStringToHandle(187, 369, ui(9347), colour_text(), font_large);
    DrawStringToHandle(187, 129, ui(9348), colour_text(), font_small);
  }
  buttons_draw(w);
  present_frame();
}

int ai_score_browse(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return 0;
  entry_rules(rikisi);
  bool redraw = true;
  for (;;) {
    if (redraw) {
      ai_score_page_draw(rikisi);
      if (window_gone_check()) return 0;
    }
    // Set again on each pass, so only Press::none skips the next draw.
    redraw = true;
    const std::int32_t pressed = wait_input_release_press();
    if (pressed == -1 && window_gone_check()) return 0;
    if (pressed == KEY_INPUT_LSHIFT && !shift_click_wait()) return 0;
    switch (press_handle(rikisi)) {
      case Press::gone: return 0;
      case Press::leave: return 0;
      case Press::changed: WaitTimer(kPauseMs); break;
      case Press::none: redraw = false; break;
    }
    // The picker can end the game and still come back as changed, so this is tested before another
    // page is drawn.
    if (game_state == kGameStateQuit) return 0;
  }
}

bool ai_score_csv_write(std::int32_t w, std::int32_t o) {
  const std::uint8_t* record = learned_record(w, o);
  if (record == nullptr) return false;
  // Loaded here as well so that the export does not depend on a viewer having been opened before.
  ai_score_labels_load();
  // Only the heading is converted from the source's UTF-8; the labels are appended as the bytes
  // they were copied in.
  std::string text = plat::cp932_from_utf8("点数(0~3),技,四つ,自右廻,自左廻,相右廻,相右廻,上体") + kCsvLineEnd;
  // A row needs at most 94 bytes and the NUL: a number of up to 11, labels of 8, 8, four times 2
  // and 50, seven commas and the line end. Longer labels need this checked, or snprintf would cut
  // off the line end.
  char line[160];
  for (int key = 0; key < kSituationKeys; ++key) {
    const int slot = ai_index_table[at(key)];
    if (slot == -1) continue;
    // A key is action * 320 + class * 64 + belts * 4 + state. Key 1000 is 3 * 320 + 0 * 64 + 10 *
    // 4 + 0: action 3, class 0, belt bits 1010, state 0. The order must agree with situation_key,
    // by which action_mean finds the same slots.
    const int joutai = key % 4;
    const int belt = key / 4 % 16;
    const int yotsu = key / 64 % 5;
    const int action = key / 320;
    std::snprintf(
        line, sizeof line, "%d,%s,%s,%s,%s,%s,%s,%s\r\n", record_score(record, slot), action_labels[at(action)].data(),
        yotsu_labels[at(yotsu)].data(), belt_labels[at(belt >> 3 & 1)].data(), belt_labels[at(belt >> 2 & 1)].data(),
        belt_labels[at(belt >> 1 & 1)].data(), belt_labels[at(belt & 1)].data(), joutai_labels[at(joutai)].data());
    text += line;
  }
  char path[64];
  std::snprintf(path, sizeof path, "output\\ai_%d_%d.csv", static_cast<int>(w), static_cast<int>(o));
  // The whole text is built in memory and written in one call, so a missing record ends the
  // function before a file is touched; a result of 0 counts as written.
  return file_write_replace(path, text.data(), text.size()) == 0;
}
