/*
 * Draws the right panel of the wrestler page, with record_view_draw choosing one of five views by
 * rikisi_page_tab. Each view sets the small font itself and places its lines in the panel's cells
 * from the wrestler's record and the world tables, without clearing or presenting the screen. The
 * past days and the head-to-head view also read result blocks from a file through past_block_read,
 * which turns a missing file into "not found". The past days view leaves the opponents it showed
 * in panel_basho_bouts as well. A false result means the window went while drawing, and the caller
 * has to stop.
 */
#include "screens/wrestlers/record_views.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace {

constexpr int kCareerRows = 18;
constexpr int kMeetingRows = 15;
// Handed to panel_bout_label_draw for the running and for past tournaments alike; only the bout
// entry beside it differs.
constexpr int kLengthLabel = 6994;  // under the days' lengths

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
template <std::size_t N>
std::string text_in(const char (&field)[N]) {
  return std::string(text_field_view(field, N));
}
// A row outside 0 to 5 falls back to row 0, so the name lookup is not handed a bad index.
const char* basho_name_of(int row) { return tournament_name(row >= 0 && row < 6 ? row : 0); }
const char* basho_short_name_of(int row) { return tournament_name(row >= 0 && row < 6 ? row : 0, true); }

// The bout cell on the right: the lit box and the technique's line.
void result_box_draw(int y) { DrawBox(556, y, 636, y + 12, colour_panel(), 1); }

// Slot `slot` now holds the wrestler numbered `id`.
bool slot_holds(std::int32_t slot, std::int32_t id) { return rikisi_slot_valid(slot) && rec(slot).rikisiID == id; }

// Draws the tournament in progress straight from the wrestler's own record, one line for each day
// reached so far.
void running_days_draw(std::int32_t rikisi) {
  const RikisiRecord& r = rec(rikisi);
  const PanelCell title = panel_cell_left(1);
  DrawString(title.x, title.y, ui(6993), colour_black());
  // Day 11 is the first bout day, index 0. On day 15 last is 4, which gives five lines, or 3 and
  // four lines in game_state 21. Before day 11 it is negative and the loop draws nothing.
  int last = day - 11 - (game_state == 21 ? 1 : 0);
  // Later days would index past the per-day arrays, so the last bout day is the ceiling.
  if (last > kBashoDays - 1) last = kBashoDays - 1;
  for (int d = 0; d <= last; ++d) {
    const int y = 77 + 16 * d;
    // The value is an opponent's slot or kAiteAbsent. With any other value the opponent's line
    // stays empty, but the result below is still tested.
    const std::int32_t o = r.aite[at(d)];
    if (o == kAiteAbsent) {
      DrawFormatString(466, y, colour_black(), ui(6995), d + 1);
    } else if (rikisi_slot_valid(o)) {
      // Black, as the panel's other lines: green does not read on the panel's fill.
      DrawFormatString(466, y, colour_black(), ui(6996), d + 1, text_of(ring_name_of(o)).c_str());
      // The score against the opponent is added only on the line of the current day.
      if (d == day - 11) DrawFormatString(580, y, colour_black(), ui(6997), r.aite_win[at(o)], r.aite_lost[at(o)]);
    }
    const PanelCell right = panel_cell_right(d + 2);
    const bool won = r.winflag[at(d)] == 1;
    // With neither flag at 1 the day has no result yet and its right cell stays empty. A win is
    // tested first and decides the text and the entry.
    if (won || r.lostflag[at(d)] == 1) {
      result_box_draw(right.y);
      panel_bout_draw(right.x, right.y, won ? ui(6998) : nullptr, colour_white(), won ? 6999 : 7000,
                      r.kimarite[at(d)].data(), r.time[at(d)], colour_black());
    }
  }
}

// Block `back` of the wrestler's slot in data/rikisibetukiroku.dat; false
// when the file or the block is not there.
bool past_block_read(std::FILE* f, int back, std::int32_t rikisi, BashoResultBlock& out) {
  // The null test comes first, so callers can pass on the result of a failed open unchecked.
  return f != nullptr && basho_result_block_read(f, back, rikisi, out);
}

// One day's opponent of a past tournament on the left, by the entries for a
// wrestler still in his slot (first) and for one who is not (second).
void past_opponent_draw(const BashoResultBlock& b, int d, int y, int holder_entry, int other_entry) {
  // Besides drawing, this records the opponent for the shared bout context. An absent day returns
  // before that, which leaves the -1 that past_days_draw has put there.
  PastBoutContext& c = panel_basho_bouts;
  if (b.aite[d] == kAiteAbsent) {
    DrawFormatString(466, y, colour_black(), ui(7005), d + 1);
    return;
  }
  const std::string name = text_in(b.aite_sikona[d]);
  c.past_bout_aite_id[at(d)] = b.aite_id[d];
  text_field_set(c.past_bout_aite_sikona[at(d)], name);
  // A slot can pass to another wrestler, so the slot number alone proves nothing: the id stored
  // with the bout must match the one now in the slot.
  if (slot_holds(b.aite[d], b.aite_id[d])) {
    // Black, and the others white, as on the retired days view: green does
    // not read on the panel's fill.
    DrawFormatString(466, y, colour_black(), ui(holder_entry), d + 1, name.c_str());
  } else {
    DrawFormatString(466, y, colour_white(), ui(other_entry), d + 1, name.c_str());
  }
}

// Reads the block for n tournaments back, closes the file at once and draws from the copy. The
// title and the head of the bout context are filled even when no block was found.
void past_days_draw(std::int32_t rikisi, int n) {
  const RikisiRecord& r = rec(rikisi);
  BashoResultBlock b{};
  std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "rb");
  const bool found = past_block_read(f, n, rikisi, b);
  if (f != nullptr) std::fclose(f);
  const BashoBack when = basho_back(n);
  const PanelCell title = panel_cell_left(1);
  DrawFormatString(title.x, title.y, colour_black(), ui(when.later_in_year ? 7004 : 7003), when.year,
                   basho_name_of(when.name_row));
  PastBoutContext& c = panel_basho_bouts;
  c.past_bout_year = when.year;
  c.past_bout_month = static_cast<std::uint8_t>(when.month);
  c.past_bout_rikisiID = r.rikisiID;
  text_field_set(c.past_bout_sikona, text_of(ring_name_of(r)));
  for (int d = 0; d < kBashoDays; ++d) {
    // Reset before any skip, so a day without a drawn bout cannot keep the opponent of a
    // tournament looked at earlier.
    c.past_bout_aite_id[at(d)] = -1;
    // Blocks are found by slot, and the slot may have belonged to someone else then. Days that
    // carry another wrestler's id are passed over.
    if (!found || b.rikisiID[d] != r.rikisiID) continue;
    const int y = 77 + 16 * d;
    const bool won = b.winflag[d] == 1;
    if (won || b.lostflag[d] == 1) {
      past_opponent_draw(b, d, y, won ? 7006 : 7011, won ? 7008 : 7012);
      result_box_draw(y);
      panel_bout_draw(556, y, won ? ui(7009) : nullptr, colour_white(), won ? 7010 : 7013, b.kimarite[d], b.time[d],
                      colour_black());
    }
  }
}

// The first elder row nominated for the slot whose master flag is (or is
// not) 1; -1 when none. False (game_state 1) when the window went.
bool elder_row_find(std::int32_t rikisi, bool master, int& row) {
  // The row is reset first, so a true return with -1 means "searched, none found", while false
  // means only that the window went.
  row = -1;
  for (int t = 0; t < kTosiyoriCount; ++t) {
    if (window_gone_check()) return false;
    const TosiyoriRecord& e = tosiyori_table[at(t)];
    // Comparing the two truth values lets one loop serve both searches: with master false, every
    // sisyou_flag other than 1 matches.
    if (e.keishousha_rikisi == rikisi && (e.sisyou_flag == 1) == master) {
      row = t;
      return true;
    }
  }
  return true;
}

// One figure of view 3: label at P(i + 2), value entry at Q(i + 2).
struct FigureRow {
  int label;
  int value;
  // A plain function pointer, which the tables below can fill with lambdas because those capture
  // nothing.
  std::int32_t (*of)(std::int32_t rikisi);
};
constexpr std::array<FigureRow, 10> kPlainFigures = {{
    {7041, 7042, [](std::int32_t s) { return rec(s).yuushoukaisuu; }},
    {7045, 7046, [](std::int32_t s) { return sanyaku_basho[at(s)]; }},
    {7047, 7048, [](std::int32_t s) { return makuuti_basho[at(s)]; }},
    {7049, 7050, [](std::int32_t s) { return sekitori_basho[at(s)]; }},
    {7051, 7052, [](std::int32_t s) { return rec(s).makuuti_win; }},
    {7053, 7054, [](std::int32_t s) { return rec(s).kinbosisuu; }},
    {7055, 7056, [](std::int32_t s) { return rec(s).shukunshousuu; }},
    {7057, 7058, [](std::int32_t s) { return rec(s).kantoushousuu; }},
    {7059, 7060, [](std::int32_t s) { return rec(s).ginoushousuu; }},
    {7065, 7066, [](std::int32_t s) { return rec(s).wintotal + rec(s).losttotal; }},
}};
// Kept apart from kPlainFigures because record_view_figures_draw draws them in a second pass.
constexpr std::array<FigureRow, 3> kLateFigures = {{
    {7067, 7068, [](std::int32_t s) { return rec(s).wintotal; }},
    {7069, 7070, [](std::int32_t s) { return rec(s).renshou; }},
    {7071, 7072, [](std::int32_t s) { return rec(s).renpai; }},
}};
// The rows of the plain figures, in the order of kPlainFigures then kLateFigures.
constexpr std::array<int, 10> kPlainFigureRows = {0, 2, 3, 4, 5, 6, 7, 8, 9, 11};
// Must stay as long as kLateFigures and in its order, since the drawing loop uses one index for
// both. The rows missing from the two lists, 1, 10 and 15 to 17, are drawn one by one in
// record_view_figures_draw.
constexpr std::array<int, 3> kLateFigureRows = {12, 13, 14};

void figure_draw(const FigureRow& f, int i, std::int32_t rikisi) {
  const PanelCell v = panel_cell_right(i + 2);
  panel_label_draw(i + 2, ui(f.label), colour_black());
  DrawFormatString(v.x, v.y, colour_black(), ui(f.value), f.of(rikisi));
}

}  // namespace

// The captions are drawn whatever history_pick holds. Zero then adds the running tournament and a
// positive value that many tournaments back; a negative one adds no days.
void record_view_days_draw(std::int32_t rikisi) {
  ui_font_set(Face::small);
  // Black, as the panel's other lines: the portrait reaches under their
  // first characters, and grey does not read on it.
  for (int k = 0; k < 3; ++k) DrawString(468, kPanelDayCaptionsTop + 16 * k, ui(6990 + k), colour_black());
  panel_bout_label_draw(kPanelDayCaptionsTop, kLengthLabel, history_pick == 0 ? 6999 : 7010);
  if (history_pick == 0) {
    running_days_draw(rikisi);
  } else if (history_pick > 0) {
    past_days_draw(rikisi, history_pick);
  }
}

void record_view_career_draw(std::int32_t rikisi) {
  ui_font_set(Face::small);
  const RikisiRecord& r = rec(rikisi);
  const std::int32_t p = history_page[at(rikisi)];
  // An unusable page number leaves the panel without a table instead of reading outside the
  // history arrays.
  if (p < 0 || p > history_last_page[at(rikisi)]) return;
  std::vector<CareerRow> rows;
  for (int l = 0; l < kCareerRows; ++l) {
    const std::int64_t h = std::int64_t{kCareerRows} * p + l;
    if (h >= kHistBasho) break;
    const std::size_t i = static_cast<std::size_t>(h);
    // An unused entry is skipped, but y comes from l, so its line stays blank and the later rows
    // keep their places.
    if (r.hist_touzai[i] == -1) continue;
    // History index 0 is one tournament back, hence the + 1. The double remainder below keeps the
    // two-digit year within 0 to 99 even for a negative year: -3 becomes 97.
    const BashoBack when = basho_back(static_cast<std::int32_t>(h) + 1);
    // clang-format off
    rows.push_back({77 + 16 * l, ((when.year % 100) + 100) % 100, when.name_row, r.hist_touzai[i], r.hist_nameid[i],
                    r.hist_suuji[i],  r.hist_win[i],  r.hist_lost[i],   r.hist_yuushou[i]});
    // clang-format on
  }
  career_rows_draw(7015, rows);
}

// Draws the total score against the chosen opponent, then one row per past tournament, newest
// first. Without a valid opponent the rows still appear, each with the entry for no bout.
bool record_view_head_to_head_draw(std::int32_t rikisi) {
  ui_font_set(Face::small);
  const RikisiRecord& r = rec(rikisi);
  const std::int32_t o = aite_select[at(rikisi)];
  const bool known = rikisi_slot_valid(o);
  DrawString(468, 61, ui(7024), colour_black());
  if (known) {
    // Black, as the panel's other lines: green does not read on the green panel.
    // A half-width space after the vs mark (x 484 would meet it).
    DrawFormatString(486, 61, colour_black(), ui(7025), text_of(ring_name_of(o)).c_str());
    DrawFormatString(468, 77, colour_black(), ui(7026), r.aite_win[at(o)], r.aite_lost[at(o)]);
  }
  DrawString(468, 93, ui(7027), colour_text());
  DrawString(506, 109, ui(7028), colour_black());
  // Opened once for all rows. If that fails, every row takes the path without a bout.
  std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "rb");
  BashoResultBlock b{};
  // Stops at the number of tournaments held: with basho_count at 4 only four rows are drawn.
  for (int l = 0; l < kMeetingRows && l + 1 <= basho_count; ++l) {
    const int y = 125 + 16 * l;
    const BashoBack when = basho_back(l + 1);
    DrawFormatString(466, y, colour_black(), ui(when.later_in_year ? 7032 : 7031), when.year,
                     basho_short_name_of(when.name_row));
    // The row shows the last counted day (a rematch's later bout takes the row).
    int counted = -1;
    // The test of known has to come first, because rec(o) would index the table with an invalid
    // slot.
    if (known && past_block_read(f, l + 1, rikisi, b)) {
      counted = basho_last_meeting(b, r.rikisiID, o, rec(o).rikisiID);
    }
    // No opponent, no block and no meeting all end here, before counted is used as an index into
    // the block.
    if (counted < 0) {
      DrawString(556, y, ui(7037), colour_black());
      continue;
    }
    const bool won = b.winflag[counted] == 1;
    panel_bout_draw(kPanelHeadToHeadBoutX, y, ui(won ? 7033 : 7035), won ? colour_white() : colour_black(),
                    won ? 7034 : 7036, b.kimarite[counted], b.time[counted], won ? colour_text() : colour_black());
  }
  // The window is tested only after the close, so the file is released whether or not the window
  // is still there.
  if (f != nullptr) std::fclose(f);
  return !window_gone_check();
}

bool record_view_figures_draw(std::int32_t rikisi) {
  ui_font_set(Face::small);
  const RikisiRecord& r = rec(rikisi);
  for (std::size_t k = 0; k < kPlainFigures.size(); ++k) figure_draw(kPlainFigures[k], kPlainFigureRows[k], rikisi);
  for (std::size_t k = 0; k < kLateFigures.size(); ++k) figure_draw(kLateFigures[k], kLateFigureRows[k], rikisi);
  const unsigned black = colour_black();
  // Draws the label of row i and hands back the cell for its value, so label and value cannot land
  // on different rows.
  const auto label = [&](int i, int entry) {
    panel_label_draw(i + 2, ui(entry), black);
    return panel_cell_right(i + 2);
  };
  const PanelCell entered = label(1, 7043);
  DrawFormatString(entered.x, entered.y, black, ui(7044), r.nyuumon_year, static_cast<int>(r.nyuumon_month));
  const PanelCell best = label(10, 7061);
  rank_text_draw(best.x, best.y, black, 7062, r.saikoui_nameid, r.saikoui_suuji);
  const PanelCell stage = label(15, 7073);
  tournament_text_draw(stage.x, stage.y, black, 7074, r.tournament_flag, r.tournament_win);
  static constexpr std::array<int, 4> kClassEntry = {0, 7080, 7081, 7082};
  const ElderClass c =
      elder_class(r.saikoui_nameid, sanyaku_basho[at(rikisi)], makuuti_basho[at(rikisi)], sekitori_basho[at(rikisi)]);
  // The class value is the index into kClassEntry; a wrestler without a class gets no line.
  if (c != kElderClassNone) DrawString(476, 63, ui(kClassEntry[at(c)]), black);
  // The elder names he is nominated for: one not yet his stable's (16), one that is (17).
  for (const bool master : {false, true}) {
    int row = -1;
    // Leaves at once when the window went, with the rows above already drawn.
    if (!elder_row_find(rikisi, master, row)) return false;
    const PanelCell v = label(master ? 17 : 16, master ? 7087 : 7084);
    // The search gives the first matching row only, so further nominations of the same kind are
    // not shown.
    if (row >= 0) {
      DrawFormatString(v.x, v.y, black, ui(master ? 7088 : 7085),
                       text_of(tosiyori_table[at(row)].tosiyori_name).c_str());
    } else {
      DrawString(v.x, v.y, ui(master ? 7089 : 7086), black);
    }
  }
  return true;
}

// Each class owns three entries in a row, for label, rate and count: class 2 uses 7096, 7097 and
// 7098.
void record_view_techniques_draw(std::int32_t rikisi) {
  ui_font_set(Face::small);
  const RikisiRecord& r = rec(rikisi);
  for (int t = 0; t < kKimariteClasses; ++t) {
    const PanelCell l = panel_cell_left(t + 2), v = panel_cell_right(t + 2);
    DrawString(l.x, l.y, ui(7090 + 3 * t), colour_black());
    DrawFormatString(v.x, v.y, colour_black(), ui(7091 + 3 * t), r.kimarite_rate[at(t)]);
    DrawFormatString(v.x + 45, v.y, colour_black(), ui(7092 + 3 * t), r.kimarite_count[at(t)]);
  }
}

// Views that make no window test of their own report true, so the caller can treat all tabs alike.
bool record_view_draw(std::int32_t rikisi) {
  switch (rikisi_page_tab) {
    case 0: record_view_days_draw(rikisi); return true;
    case 1: record_view_career_draw(rikisi); return true;
    case 2: return record_view_head_to_head_draw(rikisi);
    case 3: return record_view_figures_draw(rikisi);
    case 4: record_view_techniques_draw(rikisi); return true;
    default: return true;
  }
}
