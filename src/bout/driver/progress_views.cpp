#include "bout/driver/progress_views.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "tournament_rules/prizes.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace banduke_class;

constexpr int kFilled = 1;
constexpr int kRight = 639;  // the screen's last column
constexpr int kFullBouts = 15;
constexpr int kNovember = 5;  // basho_name_table index

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
const RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
const char* ring_name(std::int32_t slot) { return ring_name_of(slot).data(); }
const char* stable_name(std::int32_t slot) { return heya_name_of(rec(slot).heyaID).data(); }
int age(std::int32_t slot) { return rec(slot).age; }
int suuji(std::int32_t slot) { return rec(slot).banduke_suuji; }
bool numbered(std::int32_t slot) { return rec(slot).banduke_nameid > komusubi; }

bool in_list(const std::array<std::int32_t, kRikisiCount>& list, std::int32_t count, std::int32_t slot) {
  for (std::int32_t i = 0; i < count && i < kRikisiCount; ++i)
    if (list[at(i)] == slot) return true;
  return false;
}
// The retirements of the last renewal pass, through that pass's own count.
bool retired(std::int32_t slot) { return in_list(sindesi_list, sindesi_count, slot); }
bool champion(std::int32_t slot) { return slot == yuushou_rikisi[0]; }
bool prize_winner(std::int32_t slot) {
  return slot == shukunshou_rikisi || slot == kantoushou_rikisi || slot == ginoushou_rikisi;
}

// A line of entry `entry` at (x, y), made smaller when it would run past `right`.
template <class... A>
void put(int x, int y, int right, unsigned colour, int entry, const A&... args) {
  fitted_string(x, y, right, format_checked(ui(entry), {FormatArg(args)...}), colour);
}

// A column's lines, line i of `texts` at (x, ys[i]), each made smaller only
// when it would still run past `right`.
void column_put(int x, const std::vector<int>& ys, int right, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size() && i < ys.size(); ++i)
    fitted_string(x, ys[i], right, texts[i], colour_text());
}

// ---- the winner lines -------------------------------------------------------------------
// A winner's line: by his rank at his last recorded tournament, maegasira 1
// (row 0), maegasira 2 or lower (row 1) or any other rank (row 2), the entry
// base + 2 x row with his absences, base + 2 x row + 1 with 15 decisions.
// Only row 1 shows the rank number.
void winner_line(int x, int y, int base, std::int32_t slot, std::int32_t count) {
  const RikisiRecord& r = rec(slot);
  const int c = r.hist_nameid[0], n = r.hist_suuji[0], w = r.hist_win[0], l = r.hist_lost[0];
  const int row = c != maegasira ? 2 : n == 1 ? 0 : 1;
  const bool full = w + l >= kFullBouts;
  const int entry = base + 2 * row + (full ? 1 : 0);
  const unsigned grey = colour_text();
  const char* rank = rank_class_name(c);
  if (row == 1 && full)
    put(x, y, kRight, grey, entry, rank, n, ring_name(slot), age(slot), w, l, stable_name(slot), count);
  if (row == 1 && !full)
    put(x, y, kRight, grey, entry, rank, n, ring_name(slot), age(slot), w, l, kFullBouts - w - l, stable_name(slot),
        count);
  if (row != 1 && full)
    put(x, y, kRight, grey, entry, rank, ring_name(slot), age(slot), w, l, stable_name(slot), count);
  if (row != 1 && !full)
    put(x, y, kRight, grey, entry, rank, ring_name(slot), age(slot), w, l, kFullBouts - w - l, stable_name(slot),
        count);
}

// The champion and the three prizes: the line's place, the winner and his
// career count of that honour.
struct WinnerRow {
  int x, y;
  std::int32_t (*winner)();
  std::int32_t RikisiRecord::*count;
};
const std::array<WinnerRow, 4> kWinnerRows{{
    {10, 30, [] { return yuushou_rikisi[0]; }, &RikisiRecord::yuushoukaisuu},
    {10, 60, [] { return shukunshou_rikisi; }, &RikisiRecord::shukunshousuu},
    {10, 80, [] { return kantoushou_rikisi; }, &RikisiRecord::kantoushousuu},
    {10, 100, [] { return ginoushou_rikisi; }, &RikisiRecord::ginoushousuu},
}};

// ---- the review -------------------------------------------------------------------------
// The marks of a wrestler of the previous list: retired in the last renewal
// pass, then the champion or a prize winner over it.
void marks_draw(int x, int y, std::int32_t slot, const std::array<int, 3>& marks) {
  const unsigned red = colour_warning();
  if (retired(slot)) DrawString(x, y, ui(marks[0]), red);
  if (champion(slot)) DrawString(x, y, ui(marks[1]), red);
  else if (prize_winner(slot)) DrawString(x, y, ui(marks[2]), red);
}

// The highlighted wrestler's line of the previous tournament by his rank
// class then: the last class of the row, the bouts of a whole tournament,
// whether the rank number shows.
struct ThenOwnLine {
  int last_class, bouts;
  bool numbered;
};
constexpr std::array<ThenOwnLine, 3> kThenOwnLines{{
    {komusubi, 15, false},
    {jyuuryou, 15, true},
    {127, 7, true},
}};

// Where a line after a mark at x `mark_x` starts: the mark, one character of
// the 16-pixel font, and a half-width space on.
constexpr int after_mark(int mark_x) { return mark_x + ui_font_size(Face::normal) + ui_half_space(Face::normal); }

// The own line's mark at x 4 and its line after it (x 28), which ends before
// the movement marks.
constexpr int kOwnThenX = after_mark(4), kOwnThenRight = 379;
void then_own_draw(const ReviewEntries& e, std::int32_t s) {
  const PrevBandukeCopy& p = prev_banduke_copy;
  marks_draw(4, 435, s, e.own_marks);
  const int c = p.prev_nameid[at(s)], w = p.prev_win[at(s)], l = p.prev_lost[at(s)];
  std::size_t k = kThenOwnLines.size() - 1;
  for (std::size_t i = 0; i < kThenOwnLines.size(); ++i)
    if (c <= kThenOwnLines[i].last_class) {
      k = i;
      break;
    }
  const ThenOwnLine& line = kThenOwnLines[k];
  const bool full = w + l >= line.bouts;
  const int entry = e.own_lines[k] + (full ? 1 : 0);
  const char* name = p.prev_sikona[at(s)].data();
  const char* stable = p.prev_heya_name[at(s)].data();
  const int years = p.prev_age[at(s)], n = p.prev_suuji[at(s)], absent = line.bouts - w - l;
  const std::string text = rank_class_text_fitted(c, kOwnThenX, kOwnThenRight, -1, [&](const char* rank) {
    const char* f = ui(entry);
    if (line.numbered && full)
      return format_checked(f, {FormatArg(rank), FormatArg(n), FormatArg(name), FormatArg(years), FormatArg(stable),
                                FormatArg(w), FormatArg(l)});
    if (line.numbered)
      return format_checked(f, {FormatArg(rank), FormatArg(n), FormatArg(name), FormatArg(years), FormatArg(stable),
                                FormatArg(w), FormatArg(l), FormatArg(absent)});
    if (full)
      return format_checked(
          f, {FormatArg(rank), FormatArg(name), FormatArg(years), FormatArg(stable), FormatArg(w), FormatArg(l)});
    return format_checked(f, {FormatArg(rank), FormatArg(name), FormatArg(years), FormatArg(stable), FormatArg(w),
                              FormatArg(l), FormatArg(absent)});
  });
  fitted_string(kOwnThenX, 435, kOwnThenRight, text, colour_text());
}

// The previous tournament's top ten, place p at y = 25 p + 160: marks, the
// line (one rank form for the column, left of the record box at x 243) and
// the record. The marks at x 2, the lines after them (x 26) and the record
// at x 250 leave the longest line (a one-kanji rank, a five-kanji ring name
// and stable, each a half-width space apart) its size, ending a half-width
// space before the record; the box ends before the movement marks.
constexpr int kThenMarkX = 2, kThenX = after_mark(kThenMarkX), kThenBoxX = 243, kThenRecordX = 250, kThenRight = 379;
void then_top_draw(const ReviewEntries& e, const std::vector<std::int32_t>& by_place) {
  const PrevBandukeCopy& p = prev_banduke_copy;
  std::vector<std::int32_t> shown, classes;
  std::vector<int> ys;
  for (std::size_t place = 0; place < by_place.size(); ++place) {
    const std::int32_t s = by_place[place];
    if (s < 0) continue;
    shown.push_back(s);
    classes.push_back(p.prev_nameid[at(s)]);
    ys.push_back(25 * static_cast<int>(place) + 160);
  }
  const std::vector<std::string> texts =
      rank_class_column_fitted(classes, kThenX, kThenBoxX, -1, [&](std::size_t i, const char* rank) {
        const std::int32_t s = shown[i];
        return format_checked(ui(e.then_row),
                              {FormatArg(rank), FormatArg(p.prev_sikona[at(s)].data()), FormatArg(p.prev_age[at(s)]),
                               FormatArg(p.prev_heya_name[at(s)].data())});
      });
  const unsigned grey = colour_text();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::int32_t s = shown[i];
    const int y = ys[i];
    marks_draw(kThenMarkX, y, s, e.top_marks);
    fitted_string(kThenX, y, kThenBoxX - 1, texts[i], grey);
    DrawBox(kThenBoxX, y, kThenRight, y + 20, colour_black(), kFilled);
    const int w = p.prev_win[at(s)], l = p.prev_lost[at(s)];
    if (w + l >= kFullBouts) put(kThenRecordX, y, kThenRight, grey, e.then_record_full, w, l);
    else put(kThenRecordX, y, kThenRight, grey, e.then_record_absent, w, l, kFullBouts - w - l);
  }
}

// +1 when the wrestler stands higher now than at his last recorded
// tournament, -1 lower, 0 the same or no tournament recorded.
int movement(std::int32_t slot) {
  const RikisiRecord& r = rec(slot);
  const int was = r.hist_nameid[0], was_n = r.hist_suuji[0];
  if (was < 0) return 0;
  if (r.banduke_nameid < was || (r.banduke_nameid == was && r.banduke_suuji < was_n)) return 1;
  if (r.banduke_nameid > was || (r.banduke_nameid == was && r.banduke_suuji > was_n)) return -1;
  return 0;
}

// The movement mark at x 380 and the kadoban or promotion mark after it at
// x 396 end a half-width space before the lines at x 420.
constexpr int kMovementX = 380, kNowMarkX = 396;
void movement_draw(int x, int y, std::int32_t slot, int risen, int fallen) {
  const int m = movement(slot);
  if (m > 0) DrawString(x, y, ui(risen), colour_rise());
  if (m < 0) DrawString(x, y, ui(fallen), colour_fall());
}

void now_draw(const ReviewEntries& e) {
  const unsigned grey = colour_text();
  DrawString(430, 135, ui(e.now_top_header), grey);
  DrawString(430, 414, ui(e.now_own_header), grey);
  const std::int32_t own = heya_member_count[at(own_heya)] > 0 ? heya_members[at(own_heya)][0] : -1;
  if (rikisi_slot_valid(own)) {
    const std::string text = rank_text_fitted(own, 420, kRight, -1, [&](const char* rank) {
      return numbered(own) ? format_checked(ui(e.now_own_numbered),
                                            {FormatArg(rank), FormatArg(suuji(own)), FormatArg(ring_name(own)),
                                             FormatArg(age(own)), FormatArg(stable_name(own))})
                           : format_checked(ui(e.now_own_plain), {FormatArg(rank), FormatArg(ring_name(own)),
                                                                  FormatArg(age(own)), FormatArg(stable_name(own))});
    });
    fitted_string(420, 435, kRight, text, grey);
    movement_draw(kMovementX, 435, own, e.now_own_risen, e.now_own_fallen);
  }
  std::vector<std::int32_t> top;
  std::vector<int> ys;
  for (int m = 0; m < 10; ++m) {
    const std::int32_t s = banduke_order[at(m)];
    if (!rikisi_slot_valid(s)) continue;
    top.push_back(s);
    ys.push_back(25 * m + 160);
  }
  column_put(420, ys, kRight, rank_column_fitted(top, 420, kRight, -1, [&](std::size_t row, const char* rank) {
               const std::int32_t s = top[row];
               return format_checked(ui(e.now_row), {FormatArg(rank), FormatArg(ring_name(s)), FormatArg(age(s)),
                                                     FormatArg(stable_name(s))});
             }));
  for (std::size_t i = 0; i < top.size(); ++i) {
    const std::int32_t s = top[i];
    const int y = ys[i];
    movement_draw(kMovementX, y, s, e.now_risen, e.now_fallen);
    // One mark a row: a new oozeki's, else a promotion's, else the kadoban mark.
    if (in_list(ozeki_list, ozeki_count, s)) DrawString(kNowMarkX, y, ui(e.new_ozeki), colour_warning());
    else if (in_list(shoushin_list, shoushin_count, s)) DrawString(kNowMarkX, y, ui(e.promoted), colour_warning());
    else if (rec(s).kadoban != 0) DrawString(kNowMarkX, y, ui(e.kadoban), grey);
  }
}

}  // namespace

ResultEntries result_entries_from(int first) {
  const int f = first;
  return {.title_january = f,
          .title = f + 1,
          .winners = {f + 2, f + 8, f + 15, f + 22},
          .nobody = {-1, f + 14, f + 21, f + 28}};
}

StandingsEntries standings_entries_from(int first) {
  const int f = first;
  // clang-format off
  return {.champion = f,
          .own_header = f + 6, .own_plain = f + 7, .own_numbered = f + 8, .own_withdrawn = f + 9, .own_record = f + 10,
          .top_header = f + 11, .top_plain = f + 12, .top_numbered = f + 13, .top_withdrawn = f + 14,
          .top_record = f + 15};
  // clang-format on
}

ReviewEntries review_entries_from(int first) {
  const int f = first;
  // clang-format off
  return {.tournament_winner = f,
          .year_file_missing = f + 1, .year_row_short = f + 3,
          .year_leader_tied = f + 5, .year_leader = f + 6,
          .then_top_header = f + 7, .then_own_header = f + 8,
          .own_marks = {f + 9, f + 10, f + 11}, .own_lines = {f + 12, f + 14, f + 16},
          .top_marks = {f + 18, f + 19, f + 20},
          .then_row = f + 21, .then_record_absent = f + 22, .then_record_full = f + 23,
          .now_top_header = f + 24, .now_own_header = f + 25,
          .now_own_plain = f + 26, .now_own_numbered = f + 27, .now_own_risen = f + 28, .now_own_fallen = f + 29,
          .now_row = f + 30, .now_risen = f + 31, .now_fallen = f + 32,
          .kadoban = f + 33, .promoted = f + 34, .new_ozeki = f + 35,
          .results = result_entries_from(f + 36)};
  // clang-format on
}

int file_tail_read(const char* path, std::uint8_t* out, std::size_t size) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return 0;
  const bool read = std::fseek(f, -static_cast<long>(size), SEEK_END) == 0 && std::fread(out, 1, size, f) == size;
  std::fclose(f);
  return read ? 1 : -1;
}

bool progress_file_failed(int first) {
  return !(message_pair(first, first + 1, colour_white()) == -1 && window_gone_check());
}

bool year_leader_due() { return month == 1 && year > 1; }

namespace {
// Whether this start has shown the yearly leaders' file message already.
bool year_leader_failure_told = false;
[[maybe_unused]] const bool registered = world_reset_register([] { year_leader_failure_told = false; });
}  // namespace

bool year_leader_load(YearLeader& out, const ReviewEntries& e) {
  std::array<std::uint8_t, kRekidaiSaitashouEntryBytes> bytes{};
  const int got = file_tail_read(paths.rekidai_saitashourikisi_dat, bytes.data(), bytes.size());
  if (got != 1) {
    // A missing file is begun again empty, as a new world has it, for the
    // year's end to append to.
    if (got == 0) file_write_replace(paths.rekidai_saitashourikisi_dat, "", 0);
    if (year_leader_failure_told) return !window_gone_check();
    year_leader_failure_told = true;
    return progress_file_failed(got == 0 ? e.year_file_missing : e.year_row_short);
  }
  RekidaiSaitashouEntry row{};
  fields_read(rekidai_saitashou_entry_fields(), &row, bytes.data());
  out = {true, row.wins, row.age, row.sikona, row.heya_name, row.shared == 1};
  return !window_gone_check();
}

void progress_line_draw(int to_day, int to_date) {
  if (fast_forward_day == kFastForwardNoDay || fast_forward_day < 0)
    put(5, 462, kRight, colour_dim(), to_date, fast_forward_year, fast_forward_month, year, month, day - 10);
  else put(5, 462, kRight, colour_dim(), to_day, fast_forward_day + 1, day - 10);
}

void progress_results_draw(const ResultEntries& e) {
  const unsigned grey = colour_text();
  if (month < 3) put(20, 5, kRight, grey, e.title_january, year - 1, basho_name_table[kNovember].data());
  else put(20, 5, kRight, grey, e.title, year, basho_name_table[at((month - 2) / 2)].data());
  for (std::size_t i = 0; i < kWinnerRows.size(); ++i) {
    const WinnerRow& w = kWinnerRows[i];
    const std::int32_t slot = w.winner();
    if (rikisi_slot_valid(slot)) winner_line(w.x, w.y, e.winners[i], slot, rec(slot).*w.count);
    else if (e.nobody[i] >= 0) DrawString(w.x, w.y, ui(e.nobody[i]), grey);
  }
}

void progress_standings_draw(const StandingsEntries& e) {
  const unsigned grey = colour_text();
  if (rikisi_slot_valid(yuushou_rikisi[0]))
    winner_line(0, 440, e.champion, yuushou_rikisi[0], rec(yuushou_rikisi[0]).yuushoukaisuu);
  DrawString(0, 5, ui(e.own_header), grey);
  const auto& members = heya_members[at(own_heya)];
  std::vector<std::int32_t> shown;
  std::vector<int> ys;
  for (std::int32_t i = 0; i < heya_listed_count(own_heya); ++i) {
    const std::int32_t s = members[at(i)];
    if (!rikisi_slot_valid(s)) continue;
    shown.push_back(s);
    ys.push_back(20 * i + 30);
  }
  column_put(0, ys, 199, rank_column_fitted(shown, 0, 200, -1, [&](std::size_t row, const char* rank) {
               const std::int32_t s = shown[row];
               return numbered(s) ? format_checked(ui(e.own_numbered), {FormatArg(rank), FormatArg(suuji(s)),
                                                                        FormatArg(ring_name(s)), FormatArg(age(s))})
                                  : format_checked(ui(e.own_plain),
                                                   {FormatArg(rank), FormatArg(ring_name(s)), FormatArg(age(s))});
             }));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::int32_t s = shown[i];
    put(200, ys[i], 299, grey, kyuujou_flag[at(s)] == 1 ? e.own_withdrawn : e.own_record, now_win_count[at(s)],
        now_lost_count[at(s)]);
  }
  DrawBox(300, 0, 639, 426, colour_black(), kFilled);
  DrawString(300, 5, ui(e.top_header), grey);
  std::vector<std::int32_t> top;
  std::vector<int> top_ys;
  for (int m = 0; m < 20; ++m) {
    const std::int32_t s = banduke_order[at(m)];
    if (!rikisi_slot_valid(s)) continue;
    top.push_back(s);
    top_ys.push_back(20 * m + 30);
  }
  column_put(300, top_ys, 539, rank_column_fitted(top, 300, 540, -1, [&](std::size_t row, const char* rank) {
               const std::int32_t s = top[row];
               return numbered(s) ? format_checked(ui(e.top_numbered),
                                                   {FormatArg(rank), FormatArg(suuji(s)), FormatArg(ring_name(s)),
                                                    FormatArg(age(s)), FormatArg(stable_name(s))})
                                  : format_checked(ui(e.top_plain), {FormatArg(rank), FormatArg(ring_name(s)),
                                                                     FormatArg(age(s)), FormatArg(stable_name(s))});
             }));
  for (std::size_t i = 0; i < top.size(); ++i) {
    const std::int32_t s = top[i];
    const int y = top_ys[i];
    DrawBox(540, y, 639, y + 19, colour_black(), kFilled);
    put(540, y, kRight, grey, kyuujou_flag[at(s)] == 1 ? e.top_withdrawn : e.top_record, now_win_count[at(s)],
        now_lost_count[at(s)]);
  }
}

void progress_review_draw(const ReviewEntries& e, const YearLeader& leader) {
  const unsigned grey = colour_text();
  if (tournament_held_flag == 1 && last_tournament_winner_loaded) {
    const TournamentWinnerRow& w = last_tournament_winner;
    put(10, 117, kRight, grey, e.tournament_winner, rank_class_name(w.nameid), w.sikona.data(), w.heya_name.data());
  }
  if (leader.read) {
    // The year's leader takes the champion's line: blanked first, it shows alone.
    DrawBox(10, 117, kRight + 1, 133, colour_black(), kFilled);
    put(10, 117, kRight, grey, leader.tied ? e.year_leader_tied : e.year_leader, leader.wins, leader.sikona.data(),
        leader.age, leader.heya_name.data());
  }
  DrawString(30, 135, ui(e.then_top_header), grey);
  DrawString(30, 414, ui(e.then_own_header), grey);
  if (prev_banduke_loaded) {
    std::vector<std::int32_t> by_place(10, -1);
    for (std::int32_t s = 0; s < kRikisiCount; ++s) {
      if (s == progress_own_rikisi) then_own_draw(e, s);
      const std::int32_t place = prev_banduke_copy.prev_jun[at(s)];
      if (place >= 0 && place < 10) by_place[at(place)] = s;
    }
    then_top_draw(e, by_place);
  }
  now_draw(e);
  progress_results_draw(e.results);
}
