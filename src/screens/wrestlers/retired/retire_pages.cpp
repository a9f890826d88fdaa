/*
 * Draws the detail pages and side views of the retired wrestler held in retire_record, and turns
 * his record at retirement into a user wrestler file. retire_tab_page_draw and
 * retire_side_view_draw pick the drawing routine; false from either means a failure message was
 * shown and the caller has to draw the picture again. Page numbers, the chosen opponent and the
 * chosen tournament are globals set from outside, and the draws write row counts and corrected
 * dates back to them. The side views also leave dates, ids and names in retire_replay_block, so
 * its contents are those of the view drawn last. The caches here are emptied together by a
 * registered world reset.
 */
#include "screens/wrestlers/retired/retire_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/user_files.h"
#include "persist/user_rikisi_file.h"
#include "platform/kit.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_history.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/present.h"

RetireReplayBlock retire_replay_block;
std::int32_t retire_elder_page = 0;
std::int32_t retire_taisen_page = 0;
std::int32_t retire_taisen_count = 0;
std::int32_t retire_h2h_page = 0;
std::int32_t retire_h2h_count = 0;
std::int32_t retire_h2h_opponent = 0;
std::int32_t retire_basho_year = 0;
std::int32_t retire_basho_month = 0;
std::int32_t retire_detail_reuse = 0;

namespace {

// ---- texts ---------------------------------------------------------------------------
constexpr int kArchiveMissing = 11668;      // 11668, 11669: the results archive's first file
constexpr int kScratchFailed = 11672;       // 11672, 11673
constexpr int kTaisenRecord = 11674;        // wins, losses
constexpr int kTaisenName = 11675;          // ring name, stable name, id
constexpr int kTaisenPages = 11676;         // page, pages
constexpr int kAbsenceIndexFailed = 11677;  // %s the file
constexpr int kAbsenceRowsFailed = 11678;
constexpr int kAbsenceRow = 11679;  // + 1 without a rank number
constexpr int kAbsencePage = 11681;
constexpr int kDaysArchiveMissing = 11704;  // 11704/11705 the first file, 11706/11707 a numbered one
constexpr int kDaysTitle = 11708;
constexpr int kDaysCaptions = 11709;  // 11709-11711
constexpr int kDaysBasho = 11712;
constexpr int kDayDefault = 11713;
constexpr int kDayLengthLabel = 11714;
constexpr int kDayWinRetired = 11715;
constexpr int kDayWinMark = 11716;
constexpr int kDayWinHow = 11717;
constexpr int kDayLossRetired = 11719;
constexpr int kDayLossHow = 11720;
constexpr int kCareerRow = 11721;  // 11721-11729, career_row_draw's nine
constexpr int kCareerPages = 11730;
constexpr int kH2hArchiveMissing = 11731;  // 11731, 11732
constexpr int kH2hWinDate = 11733;         // 11733-11738: win date, mark, how; loss date, mark, how
constexpr int kH2hCaptions = 11739;        // 11739-11745
constexpr int kClassLabel = 11746;         // A, B, C
constexpr int kFigure = 11750;             // label 11750 + 2k, value 11751 + 2k
constexpr int kBestRank = 11771;
constexpr int kTournamentStage = 11783;
constexpr int kTechnique = 11789;  // 11789 + 3i label, + 1 rate, + 2 count

constexpr int kTaisenPerPage = 15;
constexpr int kAbsencesPerPage = 12;
constexpr int kH2hPerPage = 15;

// Counts months on one scale so that dates compare and subtract as plain integers: year 2001 month
// 3 gives 24015, and two neighbouring tournaments differ by 2.
std::int32_t key_of(std::int32_t y, std::int32_t m) { return y * 12 + m; }
template <class T>
std::size_t at(T i) {
  return static_cast<std::size_t>(i);
}

void small(int x, int y, unsigned colour, const char* text) { DrawStringToHandle(x, y, text, colour, font_small); }

// The shown wrestler's rows; a missing first file shows `first_message` once
// per wrestler, and `told` says it was shown now.
struct RowsState {
  std::int32_t id = -1;
  bool told = false;
} rows_state;
// `told` is true just for the call that showed the message. The caller then returns false to have
// the picture redrawn, and the next call for the same wrestler passes silently with whatever rows
// there are. A change of rikisiID in retire_record re-arms the message.
const RetiredCareerRows& rows_or_message(int first_message, bool& told) {
  told = false;
  const RetiredCareerRows& rows = retired_career_rows();
  if (rows_state.id != retire_record.rikisiID) rows_state = {retire_record.rikisiID, false};
  if (rows.status == RetiredCareerRows::first_missing && !rows_state.told) {
    rows_state.told = told = true;
    message_pair(first_message, first_message + 1, colour_white());
  }
  return rows;
}

// ---- tab 3: opponents ----------------------------------------------------------------
struct Taisen {
  // `built` records that an attempt was made, even a failed one. With `stored` false a reusing
  // draw shows the empty page instead of trying the file again.
  bool built = false;
  bool stored = false;  // the scratch file holds the table
  std::vector<TaisenEntry> table;
} taisen;

bool taisen_draw() {
  // Anything but 1 in retire_detail_reuse forces a rebuild. The table does not remember whose it
  // is, so the flag must not be 1 after the shown wrestler changes.
  if (!taisen.built || retire_detail_reuse != 1) {
    bool told = false;
    const RetiredCareerRows& rows = rows_or_message(kArchiveMissing, told);
    // Rows that are not ok give an empty table, which is still written out, so the scratch file
    // does not keep the previous wrestler's opponents.
    taisen.table = rows.status == RetiredCareerRows::ok ? taisen_table_build(rows.rows) : std::vector<TaisenEntry>{};
    const std::vector<std::uint8_t> bytes = taisen_file_bytes(taisen.table);
    taisen.stored = file_write_replace(paths.temp_sibetu_dat, bytes.data(), bytes.size()) == 0;
    taisen.built = true;
    if (!taisen.stored) {
      // The table is dropped along with the failed write, so the memory copy and the count never
      // offer rows that the scratch file lacks.
      taisen.table.clear();
      message_pair(kScratchFailed, kScratchFailed + 1, colour_white());
      retire_taisen_count = 0;
      return false;
    }
    // The table is already built at this point; the false result just asks for a redraw, because
    // the message has covered the picture.
    if (told) return false;
  }
  if (!taisen.stored) {
    retire_page_strip_draw(std::string(), true, retire_taisen_page + 1);
    return true;
  }
  retire_taisen_count = static_cast<std::int32_t>(taisen.table.size());
  // Widened to 64 bits before multiplying, so a large typed page number cannot overflow. Page 2
  // starts at entry 30 and shows entries 30 to 44; a page past the end draws no rows.
  const std::int64_t first = std::int64_t{retire_taisen_page} * kTaisenPerPage;
  for (int s = 0; s < kTaisenPerPage && first + s < retire_taisen_count; ++s) {
    const TaisenEntry& e = taisen.table[at(first + s)];
    const int y = 110 + 16 * s;
    DrawFormatStringToHandle(187, y, colour_text(), font_small, ui(kTaisenRecord), e.win, e.lost);
    small_fitted_string(259, y, 465,
                        format_checked(ui(kTaisenName), {FormatArg(e.aite_sikona.data()),
                                                         FormatArg(e.aite_heya_name.data()), FormatArg(e.aite_id)}),
                        colour_text());
  }
  // Rounds the page count up: 30 opponents give 29 / 15 + 1 = 2 pages, 31 give 30 / 15 + 1 = 3.
  // With 15 or fewer the text stays empty, and the strip then draws the back mark in its place.
  const std::string pages =
      retire_taisen_count > kTaisenPerPage
          ? format_checked(ui(kTaisenPages), {FormatArg(retire_taisen_page + 1),
                                              FormatArg((retire_taisen_count - 1) / kTaisenPerPage + 1)})
          : std::string();
  retire_page_strip_draw(pages, true, retire_taisen_page + 1);
  return true;
}

// A triangle mark in (x1, y1)-(x2, y2), its point to the left or the right.
void page_mark_draw(int x1, int y1, int x2, int y2, bool left, unsigned colour) {
  const int h = y2 - y1, w = x2 - x1;
  for (int dy = 0; dy <= h; ++dy) {
    // The row's length grows from 0 at the top to the full width halfway down and shrinks again.
    // For a 12 by 12 mark, dy 3 gives 12 * 3 * 2 / 12 = 6, dy 6 gives 12 and dy 9 gives 6 again.
    // Multiplying before dividing keeps the slope even, and y2 must differ from y1 because h is
    // the divisor.
    const int reach = w * std::min(dy, h - dy) * 2 / h;
    if (left) {
      DrawLine(x2 - reach, y1 + dy, x2, y1 + dy, colour);
    } else {
      DrawLine(x1, y1 + dy, x1 + reach, y1 + dy, colour);
    }
  }
}

// ---- tab 4: absences -----------------------------------------------------------------
bool absences_draw() {
  // The rows are fetched anew at each draw; nothing of this tab is kept here between draws.
  std::vector<KyuujouEntry> rows;
  const AbsenceTotals got = retired_absence_rows(retire_record.rikisiID, rows);
  if (got.status != AbsenceTotals::ok) {
    // A failure that was already reported leaves the page empty but still draws the strip and
    // returns true. Returning false here would ask for a redraw again and again.
    if (!got.first_failure) {
      retire_page_strip_draw(format_checked(ui(kAbsencePage), {FormatArg(kyuujou_page + 1)}), false, 0);
      return true;
    }
    const bool index = got.status == AbsenceTotals::index_missing;
    message_line_with_file(index ? kAbsenceIndexFailed : kAbsenceRowsFailed,
                           index ? paths.r_kyuujou_index_dat : paths.r_kyuujou_dat, {}, false, colour_text());
    return false;
  }
  // Page 2 covers rows 24 to 35. The loop stops at the end of the list, so the last page may be
  // short and a page beyond it is empty.
  const std::int64_t first = std::int64_t{kyuujou_page} * kAbsencesPerPage;
  for (std::int64_t n = first; n < first + kAbsencesPerPage && n < static_cast<std::int64_t>(rows.size()); ++n) {
    const KyuujouEntry& k = rows[at(n)];
    const int y = 104 + static_cast<int>(n - first) * 16;
    // The view is bounded by the field's size, and the copy into a string supplies the terminator
    // that the %s below needs.
    const std::string reason = std::string(text_field_view(k.kyuujou_riyuu, sizeof k.kyuujou_riyuu));
    // A rank number of 0 means a rank without one, so the second text is used and takes one
    // argument fewer. The argument lists must stay in step with the two texts.
    if (k.banduke_suuji != 0) {
      DrawFormatStringToHandle(187, y, colour_text(), font_small, ui(kAbsenceRow), k.year, k.month,
                               rank_name(k.banduke_nameid), static_cast<int>(k.banduke_suuji), k.kyuujou_days,
                               reason.c_str());
    } else {
      DrawFormatStringToHandle(187, y, colour_text(), font_small, ui(kAbsenceRow + 1), k.year, k.month,
                               rank_name(k.banduke_nameid), k.kyuujou_days, reason.c_str());
    }
  }
  retire_page_strip_draw(format_checked(ui(kAbsencePage), {FormatArg(kyuujou_page + 1)}), false, 0);
  return true;
}

// ---- side view 0: one tournament -----------------------------------------------------
bool days_draw() {
  const RetireRikisiRecord& r = retire_record;
  const std::int32_t chosen = key_of(retire_basho_year, retire_basho_month);
  const std::int32_t entry = key_of(r.nyuumon_year, r.nyuumon_month), retire = key_of(r.retire_year, r.retire_month);
  // A date outside the career is moved to the nearer end, and the globals themselves are changed
  // so that the list's controls go on from the tournament really shown. The starting value of year
  // 0, month 0 lies before a normal entry date and so opens on his first tournament.
  if (chosen < entry) retire_basho_year = r.nyuumon_year, retire_basho_month = r.nyuumon_month;
  if (chosen > retire) retire_basho_year = r.retire_year, retire_basho_month = r.retire_month;
  // Numbers the tournaments from year 1, month 1 as block 0, six a year: year 2, month 3 gives 12
  // + 1 - 6 = 7. The division then gives the archive file, which selects the message and is
  // printed in the title; negative blocks are raised to 0 first.
  const std::int64_t block = std::int64_t{retire_basho_year} * 6 + retire_basho_month / 2 - 6;
  const int file = static_cast<int>(std::max<std::int64_t>(0, block) / rikisibetu_blocks_per_file());
  bool told = false;
  const RetiredCareerRows& rows = rows_or_message(file == 0 ? kDaysArchiveMissing : kDaysArchiveMissing + 2, told);
  if (told) return false;
  const RikisibetuEntry* row = nullptr;
  // There is no early exit, so the last of several rows with the same date is taken. The pointer
  // refers into the shared row list and must not outlive this draw.
  for (const RikisibetuEntry& e : rows.rows)
    if (e.year == retire_basho_year && e.month == retire_basho_month) row = &e;
  const std::int32_t row_year = row != nullptr ? row->year : 0, row_month = row != nullptr ? row->month : 0;
  DrawFormatStringToHandle(189, 465, colour_text(), font_small, ui(kDaysTitle), retire_basho_year, retire_basho_month,
                           row_year, row_month, file);
  for (int i = 0; i < 3; ++i) small(468, kPanelDayCaptionsTop + 16 * i, colour_text(), ui(kDaysCaptions + i));
  panel_bout_label_draw(kPanelDayCaptionsTop, kDayLengthLabel, kDayWinHow);
  // Odd months 1, 3 to 11 become tournament rows 0 to 5; the clamp keeps a damaged month inside
  // the name table.
  const int basho_row = std::clamp((retire_basho_month - 1) / 2, 0, 5);
  // Black, as the panel's other lines: green does not read on the panel's fill.
  DrawFormatStringToHandle(476, 61, colour_black(), font_small, ui(kDaysBasho), retire_basho_year,
                           tournament_name(basho_row));
  RetireReplayBlock& rb = retire_replay_block;
  // Filled before the early return below, so a tournament without a row leaves date 0 and
  // opponents of -1 rather than those of the tournament drawn before.
  rb.year = row_year;
  rb.month = static_cast<std::int8_t>(row_month);
  rb.rikisiID = r.rikisiID;
  rb.sikona = r.sikona;
  rb.aite_id.fill(-1);
  if (row == nullptr) return true;
  const BashoResultBlock& d = row->block;
  for (int day = 0; day < kBashoDays; ++day) {
    // The win flag is tested first, so a day with both flags set counts as a win.
    const bool win = d.winflag[day] == 1, loss = !win && d.lostflag[day] == 1;
    // A day without a result draws nothing and keeps -1 as its opponent, though the later days
    // still hold their own lines.
    if (!win && !loss) continue;
    rb.aite_id[at(day)] = d.aite_id[day];
    std::copy_n(d.aite_sikona[day], 12, rb.aite_sikona[at(day)].data());
    // The archive field may use its full 12 bytes, so the last one is forced to be the terminator
    // before the name is used as text.
    rb.aite_sikona[at(day)][11] = '\0';
    const int y = 77 + 16 * day;
    const std::string name = text_of(rb.aite_sikona[at(day)]);
    const std::int32_t slot = d.aite[day];
    // The stored slot alone is not enough, since another wrestler may hold it by now. The opponent
    // counts as active when the slot is in range and the wrestler there still has the stored
    // rikisiID.
    const bool active = slot >= 0 && slot < kRikisiCount && rikisi_table[at(slot)].rikisiID == d.aite_id[day];
    // Slot 999 on a winning day marks a win by default. It is tested before the active case, and
    // its text takes the day alone, without a name.
    if (win && slot == 999) {
      DrawFormatStringToHandle(466, y, colour_black(), font_small, ui(kDayDefault), day + 1);
    } else if (active) {
      DrawFormatStringToHandle(466, y, colour_black(), font_small, "%2d %s", day + 1, name.c_str());
    } else {
      // White, apart from the active ones: green does not read on the panel.
      DrawFormatStringToHandle(466, y, colour_white(), font_small, ui(win ? kDayWinRetired : kDayLossRetired), day + 1,
                               name.c_str());
    }
    // Painted after the name and before the result, so a long name that runs past x 556 is cut off
    // there and does not show through the bout's text.
    DrawBox(556, y, 636, y + 12, colour_panel(), 1);
    panel_bout_draw(556, y, win ? ui(kDayWinMark) : nullptr, colour_white(), win ? kDayWinHow : kDayLossHow,
                    d.kimarite[day], d.time[day], colour_black());
  }
  return true;
}

// ---- side view 1: career by tournament ---------------------------------------------------
void career_draw() {
  const RetireRikisiRecord& r = retire_record;
  std::vector<CareerRow> rows;
  for (int k = 0; k < 18; ++k) {
    const std::int64_t h = std::int64_t{retirerikisi_profile_page} * 18 + k;
    // The index check has to come before the array access, since the page number is not checked
    // here. A -1 leaves a gap at that height; the rows below do not move up.
    if (h < 0 || h >= kHistBasho || r.hist_touzai[at(h)] == -1) continue;
    // Index 0 is the tournament of retirement, and each step goes back two months. For a
    // retirement in 2010 month 1, h 1 gives 24121 - 2 = 24119, which divided by 12 is year 2009.
    const std::int64_t key = std::int64_t{r.retire_year} * 12 + r.retire_month - 2 * h;
    const std::int32_t y = static_cast<std::int32_t>(key / 12);
    // Adding 6 before the second remainder brings negative values back into 0 to 5. In the same
    // example 1 / 2 - 1 = -1 becomes 5, which the next lines turn into month 11, matching the year
    // found above.
    const int index = static_cast<int>(((r.retire_month / 2 - h) % 6 + 6) % 6);
    // Stored by screen row, not by position in `rows`, so a replay button's row number finds its
    // date even when there are gaps above it.
    retire_replay_block.row_year[at(k)] = y;
    retire_replay_block.row_month[at(k)] = static_cast<std::int8_t>(2 * index + 1);
    rows.push_back({77 + 16 * k, ((y % 100) + 100) % 100, index, r.hist_touzai[at(h)], r.hist_nameid[at(h)],
                    r.hist_suuji[at(h)], r.hist_win[at(h)], r.hist_lost[at(h)], r.hist_yuushou[at(h)]});
  }
  career_rows_draw(kCareerRow, rows);
  // Months from entry to retirement. Entry in 2000 month 1 and retirement in 2003 month 1 give 36,
  // that is (36 + 2) / 2 = 19 tournaments with both ends counted, and 19 / 18 + 1 = 2 pages.
  const std::int32_t span = key_of(r.retire_year, r.retire_month) - key_of(r.nyuumon_year, r.nyuumon_month);
  DrawFormatStringToHandle(552, 64, colour_text(), font_small, ui(kCareerPages), retirerikisi_profile_page + 1,
                           ((span + 2) / 2) / 18 + 1);
}

// ---- side view 2: bouts against one opponent ---------------------------------------------
bool h2h_draw() {
  bool told = false;
  const RetiredCareerRows& rows = rows_or_message(kH2hArchiveMissing, told);
  if (told) return false;
  // Counted afresh over the whole career at each draw, so the figure is right even when the
  // opponent has just changed.
  retire_h2h_count = 0;
  std::int32_t wins = 0, losses = 0;
  std::string name;
  int line = 0;
  const std::int64_t first = std::int64_t{retire_h2h_page} * kH2hPerPage;
  for (const RikisibetuEntry& row : rows.rows) {
    const BashoResultBlock& d = row.block;
    for (int day = 0; day < kBashoDays; ++day) {
      if (d.aite_id[day] != retire_h2h_opponent) continue;
      // Overwritten at each meeting, so the heading ends up with the name from the last matching
      // row. It is taken before the result test, so a meeting without a result can supply it too.
      name = std::string(text_field_view(d.aite_sikona[day], 12));
      const bool win = d.winflag[day] == 1, loss = !win && d.lostflag[day] == 1;
      if (!win && !loss) continue;
      (win ? wins : losses) += 1;
      // The number of this bout in the whole career, from 0. Bouts off the page must still pass
      // through here, because the heading shows the full wins, losses and page count; they are
      // skipped just before drawing.
      const std::int64_t c = retire_h2h_count++;
      if (c < first || c >= first + kH2hPerPage) continue;
      const int y = 125 + 16 * line;
      const int basho_row = std::clamp((row.month - 1) / 2, 0, 5);
      // Wins use texts 11733 to 11735 and losses 11736 to 11738, both in the order date, mark,
      // technique, so the offsets + 1 and + 2 below serve either case.
      const int e = win ? kH2hWinDate : kH2hWinDate + 3;
      DrawFormatStringToHandle(466, y, colour_black(), font_small, ui(e), row.year, tournament_name(basho_row, true));
      panel_bout_draw(kPanelHeadToHeadBoutX, y, ui(e + 1), win ? colour_white() : colour_black(), e + 2,
                      d.kimarite[day], d.time[day], win ? colour_text() : colour_black());
      // Guards the 18-entry arrays shared with the career view; with 15 bouts a page `line` stays
      // below 15.
      if (line < 18) {
        retire_replay_block.row_year[at(line)] = row.year;
        retire_replay_block.row_month[at(line)] = static_cast<std::int8_t>(row.month);
      }
      ++line;
    }
  }
  RetireReplayBlock& rb = retire_replay_block;
  rb.rikisiID = retire_record.rikisiID;
  rb.sikona = retire_record.sikona;
  rb.opponent_id = retire_h2h_opponent;
  // Cleared first and then filled with at most 11 characters, so the last byte stays zero and the
  // name is always terminated.
  rb.opponent_sikona = {};
  std::copy_n(name.c_str(), std::min<std::size_t>(name.size(), 11), rb.opponent_sikona.data());
  small(468, 61, colour_black(), ui(kH2hCaptions));
  // The name and his number a half-width space after the vs mark (x 484 would meet it).
  DrawFormatStringToHandle(486, 61, colour_black(), font_small, ui(kH2hCaptions + 1), name.c_str());
  DrawFormatStringToHandle(486, 77, colour_black(), font_small, ui(kH2hCaptions + 2), retire_h2h_opponent);
  DrawFormatStringToHandle(468, 93, colour_black(), font_small, ui(kH2hCaptions + 3), wins, losses);
  DrawFormatStringToHandle(586, 80, colour_text(), font_small, ui(kH2hCaptions + 4), retire_h2h_page + 1,
                           retire_h2h_count / kH2hPerPage + 1);
  small(476, 109, colour_black(), ui(kH2hCaptions + 5));
  small(468, 460, colour_text(), ui(kH2hCaptions + 6));
  return true;
}

// ---- side view 3: career figures and the elder-name category -----------------------------
// Rows 0-15 of the figures: the value of each plain row (-1 the rows drawn apart).
using Figure = std::int32_t (*)(const RikisiRecord&, const RetireKirokuExtra&);
// The index is the row number of the panel and also selects the text pair, so the order here must
// follow the texts. The null entries, rows 1, 10 and 15, are the entry date, the highest rank and
// the tournament stage, which need more than one number and are drawn by figures_draw itself.
const std::array<Figure, 16> kFigures = {
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.yuushoukaisuu; },
    nullptr,
    [](const RikisiRecord&, const RetireKirokuExtra& x) { return x.sanyaku_basho; },
    [](const RikisiRecord&, const RetireKirokuExtra& x) { return x.makuuti_basho; },
    [](const RikisiRecord&, const RetireKirokuExtra& x) { return x.sekitori_basho; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.makuuti_win; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.kinbosisuu; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.shukunshousuu; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.kantoushousuu; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.ginoushousuu; },
    nullptr,
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.wintotal + k.losttotal; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.wintotal; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.renshou; },
    [](const RikisiRecord& k, const RetireKirokuExtra&) { return k.renpai; },
    nullptr,
};

// Row k's label; its value is the next entry (the highest rank's three
// texts after row 10 move the later rows on by two).
int figure_label(int k) { return kFigure + 2 * k + (k > 10 ? 2 : 0); }

// Draws the labels in any case and the values just when his record at retirement was found. It
// also sets detail_pick_cate, so the category is current once this view has been drawn.
void figures_draw() {
  // Each label ends before its value's cell.
  for (int k = 0; k < 16; ++k) panel_label_draw(k + 2, ui(figure_label(k)), colour_black());
  if (!retire_kiroku_found) {
    // Without the record no class can be worked out, and a category left from another wrestler
    // must not remain.
    detail_pick_cate = 0;
    return;
  }
  const RikisiRecord& r = retire_kiroku_record;
  const RetireKirokuExtra& x = retire_kiroku_extra;
  const ElderClass c = elder_class(r.saikoui_nameid, x.sanyaku_basho, x.makuuti_basho, x.sekitori_basho);
  // Class A is split by highest rank: rank name 0 gives category 5, rank name 1 gives 6 and the
  // others 1. The remaining classes pass their own number on.
  detail_pick_cate = c == kElderClassA ? (r.saikoui_nameid == 0   ? 5
                                          : r.saikoui_nameid == 1 ? 6
                                                                  : 1)
                                       : static_cast<int>(c);
  // The class number less one is the offset from text 11746, so the classes with a label must be
  // numbered from 1 without gaps. The class without a label is left out, as it would reach below
  // the first text.
  if (c != kElderClassNone) small(476, 63, colour_black(), ui(kClassLabel + c - 1));
  for (int k = 0; k < 16; ++k) {
    const PanelCell v = panel_cell_right(k + 2);
    if (kFigures[at(k)] != nullptr) {
      // The value's text directly follows its label. Row 11, past the two extra texts, has label
      // 11750 + 22 + 2 = 11774 and value 11775.
      DrawFormatStringToHandle(v.x, v.y, colour_black(), font_small, ui(figure_label(k) + 1), kFigures[at(k)](r, x));
    }
  }
  // Panel cells start two below the figure rows: rows 1, 10 and 15 lie in cells 3, 12 and 17.
  const PanelCell entered = panel_cell_right(3), best = panel_cell_right(12), stage = panel_cell_right(17);
  DrawFormatStringToHandle(entered.x, entered.y, colour_black(), font_small, ui(kFigure + 3), r.nyuumon_year,
                           static_cast<int>(r.nyuumon_month));
  // The two draws below take no font handle and use the current font, so the small face is set for
  // them and the old size put back afterwards for whatever is drawn next.
  const int size = GetFontSize();
  ui_font_set(Face::small);
  rank_text_draw(best.x, best.y, colour_black(), kBestRank, r.saikoui_nameid, r.saikoui_suuji);
  tournament_text_draw(stage.x, stage.y, colour_black(), kTournamentStage, r.tournament_flag, r.tournament_win);
  SetFontSize(size);
}

// ---- side view 4: winning techniques -------------------------------------------------------
void techniques_draw() {
  // Three texts belong to a class: class 2 uses 11795 for the label, 11796 for the rate and 11797
  // for the count. Without a record at retirement the labels stand alone.
  for (int i = 0; i < kKimariteClasses; ++i) {
    const PanelCell l = panel_cell_left(i + 2), v = panel_cell_right(i + 2);
    small(l.x, l.y, colour_black(), ui(kTechnique + 3 * i));
    if (!retire_kiroku_found) continue;
    DrawFormatStringToHandle(v.x, v.y, colour_black(), font_small, ui(kTechnique + 3 * i + 1),
                             retire_kiroku_record.kimarite_rate[at(i)]);
    DrawFormatStringToHandle(v.x + 45, v.y, colour_black(), font_small, ui(kTechnique + 3 * i + 2),
                             retire_kiroku_record.kimarite_count[at(i)]);
  }
}

// Puts this state back to its values at program start. The opponents table, the message memory and
// the archive rows go together: rows kept from an old world would otherwise be drawn for a
// wrestler with the same id.
void replay_block_program_start() {
  retire_replay_block = {};
  retire_elder_page = retire_taisen_page = retire_taisen_count = 0;
  retire_h2h_page = retire_h2h_count = retire_h2h_opponent = 0;
  retire_basho_year = retire_basho_month = 0;
  retire_detail_reuse = 0;
  taisen = {};
  rows_state = {};
  retired_career_rows_drop();
}
// The initializer runs before main and enters the reset in the list; the variable exists to make
// that call happen and is not read.
[[maybe_unused]] const bool registered = world_reset_register(&replay_block_program_start);

}  // namespace

// Tabs outside 2 to 5 draw nothing here and count as a success. Just tabs 3 and 4 can return
// false.
bool retire_tab_page_draw(int tab) {
  switch (tab) {
    case 2: elder_career_page_draw(); return true;
    case 3: return taisen_draw();
    case 4: return absences_draw();
    case 5: stable_history_page_draw(); return true;
    default: return true;
  }
}

// Views 0 and 2 read the tournament archive and can return false after its message; the others
// have nothing to report and return true.
bool retire_side_view_draw(int view) {
  switch (view) {
    case 0: return days_draw();
    case 1: career_draw(); return true;
    case 2: return h2h_draw();
    case 3: figures_draw(); return true;
    case 4: techniques_draw(); return true;
    default: return true;
  }
}

std::array<std::uint8_t, kUserRikisiFileBytes> retired_export_bytes(const RikisiRecord& k, const RetireKirokuExtra& x) {
  // His peak: every paired ability at its potential, agility and stamina as
  // tab 1 derived them, their bases at the career maxima.
  const NouryokuBlock& n = k.nouryoku;
  // Starts as a full copy, so abilities without a potential keep their values from retirement.
  NouryokuBlock peak = n;
  // Positions 37-69 name the potentials of the paired abilities; their
  // current partners are positions 0-1, 3-23, 25-26 and 29-36 in order.
  static constexpr std::array<int, 33> kCurrentOf = {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                     18, 19, 20, 21, 22, 23, 25, 26, 29, 30, 31, 32, 33, 34, 35, 36};
  // Pairs potential 37 + i with its current ability: i 0 copies position 37 to 0, and i 32 copies
  // 69 to 36. The table skips 2, 24, 27 and 28, so a plain offset would write to the wrong
  // abilities.
  for (int i = 0; i < 33; ++i) {
    const int current = kCurrentOf[at(i)];
    if (current == 3 || current == 23) continue;  // agility and stamina: derived, their bases below
    peak.*user_rikisi_positions[at(current)].value = n.*user_rikisi_positions[at(37 + i)].value;
  }
  peak.binnshousei = n.binnshousei;
  peak.sutamina = n.sutamina;
  // These two come from the career maxima and not from the record at retirement, where the bases
  // may already have fallen.
  peak.binnshousei_na = x.binnshousei_na_max;
  peak.sutamina_na = x.sutamina_na_max;
  return user_rikisi_file_bytes(peak);
}

void retirerikisi_user_file_export() {
  // The record and its extra figures belong to the shown wrestler just while this flag is set, so
  // nothing is asked or written without it.
  if (!retire_kiroku_found) return;
  const auto bytes = retired_export_bytes(retire_kiroku_record, retire_kiroku_extra);
  retired_wrestler_file_save(text_of(retire_export_name), bytes);
}

// The marks and texts must stay inside the click areas given in the header. The line is fitted to
// end at x 295, just before the forward control, and `page` is ignored without the number box,
// which is why the absences pass 0.
void retire_page_strip_draw(const std::string& line, bool number_box, std::int32_t page) {
  const unsigned c = colour_choice();
  if (line.empty()) {
    page_mark_draw(206, 350, 218, 362, true, c);
  } else {
    small_fitted_string(200, 350, 295, line, c);
  }
  page_mark_draw(302, 350, 314, 362, false, c);
  if (!number_box) return;
  DrawBox(356, 350, 417, 363, c, 0);
  small_fitted_string(360, 350, 414, std::to_string(page), c);
}
