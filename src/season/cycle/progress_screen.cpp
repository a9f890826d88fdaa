/*
 * Draws the one screen of a fast-forwarded day: a progress line at the foot, and above it either
 * the current standings or a review of the previous tournament. fast_forward_progress_show loads
 * what the review needs from the record files, then draws and presents. The champions-tournament
 * winner and the previous list are read on day 11 and stay in shared state for the days after,
 * while the year leader is read again on each call in month 1. The first tournament of a world has
 * nothing to look back on, so it skips the files and the review.
 */
#include "season/cycle/progress_screen.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/zero_fill.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "season/cycle/champions_tournament.h"
#include "season/cycle/day_loop.h"
#include "season/cycle/game_main.h"
#include "season/prizes.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace banduke_class;

// ---- text entries ---------------------------------------------------------------------
constexpr int kProgressToDay = 3619, kProgressToDate = 3620;
constexpr int kOwnHeader = 3627, kOwnWithdrawn = 3628, kOwnRecord = 3629;
constexpr int kTopHeader = 3630, kTopWithdrawn = 3631, kTopRecord = 3632;
constexpr int kTournamentWinner = 3633, kYearLeaderTied = 3634, kYearLeader = 3635;
constexpr int kThenTopHeader = 3636, kThenOwnHeader = 3637;
// The messages of the files (each with its second line next).
constexpr int kMsgTournamentFile = 4890, kMsgFirstArchive = 4892, kMsgNumberedArchive = 4894;
constexpr int kMsgYearFile = 4896, kMsgYearRow = 4898;
constexpr int kOwnPlain = 4900, kOwnNumbered = 4901, kTopPlain = 4902, kTopNumbered = 4903;
constexpr int kThenRow = 4916, kThenRecordAbsent = 4917, kThenRecordFull = 4918;
constexpr int kNowTopHeader = 4919, kNowOwnHeader = 4920;
constexpr int kNowOwnPlain = 4921, kNowOwnNumbered = 4922, kNowOwnRisen = 4923, kNowOwnFallen = 4924;
constexpr int kNowRow = 4925, kNowRisen = 4926, kNowFallen = 4927;
constexpr int kKadoban = 4928, kPromoted = 4929, kNewOzeki = 4930;
constexpr int kTitleJanuary = 4931, kTitle = 4932;

constexpr int kFilled = 1;
constexpr int kRight = 639;  // the screen's last column
constexpr int kFullBouts = 15;
constexpr int kNovember = 5;  // basho_name_table index

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
const RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
// A class outside 0-9, such as the negative one of a wrestler without a recorded tournament, gives
// an empty text instead of an index out of range.
const char* rank_name(int c) { return c >= 0 && c < 10 ? banduke_name[at(c)].data() : ""; }
const char* ring_name(std::int32_t slot) { return ring_name_of(slot).data(); }
const char* stable_name(std::int32_t slot) { return heya_name_of(rec(slot).heyaID).data(); }
int age(std::int32_t slot) { return rec(slot).age; }
int suuji(std::int32_t slot) { return rec(slot).banduke_suuji; }
// A lower class number is a higher rank. From komusubi up the rank is shown without its number,
// which decides between the plain and the numbered entries below.
bool numbered(std::int32_t slot) { return rec(slot).banduke_nameid > komusubi; }

bool in_list(const std::array<std::int32_t, kRikisiCount>& list, std::int32_t count, std::int32_t slot) {
  // Bounded by the array size as well as the count, so a count that is too large cannot read past
  // the list.
  for (std::int32_t i = 0; i < count && i < kRikisiCount; ++i)
    if (list[at(i)] == slot) return true;
  return false;
}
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

// The message of a file that failed; false when the window went meanwhile.
bool file_failed(int first) { return !(message_pair(first, first + 1) == -1 && window_gone_check()); }

bool first_tournament_of_world() { return year == 1 && month <= 2; }

// ---- loading ----------------------------------------------------------------------------
// Reads the last `size` bytes of the file into `out`: 1 read, 0 it cannot be
// opened, -1 it holds fewer bytes.
int last_row_read(const char* path, std::uint8_t* out, std::size_t size) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return 0;
  // Seeking back by more than the file holds fails, which is how a short file comes to give -1.
  // The size is made signed before the minus; negating the unsigned value would wrap round to a
  // huge offset.
  const bool read = std::fseek(f, -static_cast<long>(size), SEEK_END) == 0 && std::fread(out, 1, size, f) == size;
  std::fclose(f);
  return read ? 1 : -1;
}

// The newest champions-tournament winner. False when the window went.
bool tournament_winner_load() {
  std::array<std::uint8_t, kTournamentRecordBytes> row{};
  // A missing file and a short one share one message here. On failure last_tournament_winner keeps
  // whatever it held before.
  if (last_row_read(paths.rekidai_yuushourikisi_tournament_dat, row.data(), row.size()) != 1)
    return file_failed(kMsgTournamentFile);
  RekidaiTournamentEntry e{};
  fields_read(rekidai_tournament_entry_fields(), &e, row.data());
  TournamentWinnerRow& w = last_tournament_winner;
  w.year = e.year;
  w.heya_name = e.heya_name;
  w.nameid = e.banduke_nameid;
  w.sikona = e.sikona;
  last_tournament_winner_loaded = true;
  return true;
}

// The previous ranking list and its results, on the withdrawal-aware path
// only: there the running tournament's list has been archived after the
// previous list and its trailer, so the two lie kReviewFromEnd bytes before
// the end. False when the window went.
bool previous_list_load() {
  // Emptied and marked as not loaded first, so each early return below leaves the review without
  // its previous-tournament lines instead of with stale ones.
  zero_fill(prev_banduke_copy);
  prev_banduke_loaded = false;
  if (kyuujousettei != 1) return true;
  std::vector<std::uint8_t> bytes(kReviewBytes);
  switch (banduke_archive_tail_read(kReviewFromEnd, bytes.data(), bytes.size())) {
    case kBandukeTailWindowGone: return false;
    // An archive too short to hold a previous list is no error: there is no message, and the page
    // is drawn without that part.
    case kBandukeTailShort: return true;
    case kBandukeTailFirstFailed: return file_failed(kMsgFirstArchive);
    case kBandukeTailNumberedFailed: return file_failed(kMsgNumberedArchive);
    case kBandukeTailRead: break;
  }
  // The trailer follows the block directly in the bytes read, so it starts at offset
  // kBandukeBlockBytes. The check stops the build if the two sizes no longer add up to what is
  // read.
  static_assert(kBandukeBlockBytes + kBandukeTrailerBytes == kReviewBytes);
  auto block = std::make_unique<BandukeBlock>();
  auto trailer = std::make_unique<BandukeTrailer>();
  fields_read(banduke_block_fields(), block.get(), bytes.data());
  fields_read(banduke_trailer_fields(), trailer.get(), bytes.data() + kBandukeBlockBytes);
  PrevBandukeCopy& p = prev_banduke_copy;
  p.prev_nameid = block->banduke_nameid;
  p.prev_suuji = block->banduke_suuji;
  p.prev_jun = block->banduke_jun;
  p.prev_age = block->age;
  p.prev_sikona = block->sikona;
  p.prev_heya_name = block->heya_name;
  p.prev_win = trailer->wins;
  p.prev_lost = trailer->losses;
  // Set only once the whole copy is filled, since review_draw relies on this flag alone.
  prev_banduke_loaded = true;
  return !window_gone_check();
}

// The year's most-wins row of the year just ended, read again on every day
// of a January tournament. False when the window went.
struct YearLeader {
  // Stays false when the file could not be read or the month is not January; review_draw then
  // leaves the line out.
  bool read = false;
  std::int32_t wins = 0, age = 0;
  std::array<char, 12> sikona{}, heya_name{};
  bool tied = false;
};
bool year_leader_load(YearLeader& out) {
  std::array<std::uint8_t, kRekidaiSaitashouEntryBytes> bytes{};
  const int got = last_row_read(paths.rekidai_saitashourikisi_dat, bytes.data(), bytes.size());
  // Here a file that cannot be opened and one shorter than a row get different messages.
  if (got != 1) return file_failed(got == 0 ? kMsgYearFile : kMsgYearRow);
  RekidaiSaitashouEntry row{};
  fields_read(rekidai_saitashou_entry_fields(), &row, bytes.data());
  // The values go in by position, so they must follow the order of the members of YearLeader.
  out = {true, row.wins, row.age, row.sikona, row.heya_name, row.shared == 1};
  return !window_gone_check();
}

// ---- the winner lines -------------------------------------------------------------------
// A winner's line: by his rank at his last recorded tournament, maegasira 1
// (row 0), maegasira 2 or lower (row 1) or any other rank (row 2), the entry
// base + 2 x row with his absences, base + 2 x row + 1 with 15 decisions.
// Only row 1 shows the rank number.
void winner_line(int x, int y, int base, std::int32_t slot, std::int32_t count) {
  const RikisiRecord& r = rec(slot);
  const int c = r.hist_nameid[0], n = r.hist_suuji[0], w = r.hist_win[0], l = r.hist_lost[0];
  // With base 4933, a maegasira 5 with 9 wins and 4 losses is row 1 and not full, giving entry
  // 4933 + 2 = 4935 and 15 - 9 - 4 = 2 absences. Any other rank with 15 decisions gives base + 5,
  // so a family takes up six entries.
  const int row = c != maegasira ? 2 : n == 1 ? 0 : 1;
  const bool full = w + l >= kFullBouts;
  const int entry = base + 2 * row + (full ? 1 : 0);
  const unsigned grey = colour_text();
  const char* rank = rank_name(c);
  // Exactly one of the four calls runs. They are separate because the arguments must match the
  // placeholders of the chosen entry: the rank number is passed only for row 1, the absences only
  // when bouts are missing.
  if (row == 1 && full) put(x, y, kRight, grey, entry, rank, n, ring_name(slot), age(slot), w, l, stable_name(slot), count);
  if (row == 1 && !full)
    put(x, y, kRight, grey, entry, rank, n, ring_name(slot), age(slot), w, l, kFullBouts - w - l, stable_name(slot), count);
  if (row != 1 && full) put(x, y, kRight, grey, entry, rank, ring_name(slot), age(slot), w, l, stable_name(slot), count);
  if (row != 1 && !full)
    put(x, y, kRight, grey, entry, rank, ring_name(slot), age(slot), w, l, kFullBouts - w - l, stable_name(slot), count);
}

// The champion and the three prizes of the review page: the line's place,
// its family's first entry, the entry when nobody won (-1: no line), the
// winner and his career count of that honour.
struct WinnerRow {
  int x, y, base, nobody;
  std::int32_t (*winner)();
  std::int32_t RikisiRecord::*count;
};
// The winners are fetched through functions at drawing time, because the table is built once while
// the winners change with each tournament. In the three prize rows the entry for nobody follows
// directly on the family's six, as 4939 + 6 = 4945.
const std::array<WinnerRow, 4> kReviewWinners{{
    {10, 30, 4933, -1, [] { return yuushou_rikisi[0]; }, &RikisiRecord::yuushoukaisuu},
    {10, 60, 4939, 4945, [] { return shukunshou_rikisi; }, &RikisiRecord::shukunshousuu},
    {10, 80, 4946, 4952, [] { return kantoushou_rikisi; }, &RikisiRecord::kantoushousuu},
    {10, 100, 4953, 4959, [] { return ginoushou_rikisi; }, &RikisiRecord::ginoushousuu},
}};
constexpr int kStandingsChampionBase = 3621;

void winner_row_draw(const WinnerRow& w) {
  const std::int32_t slot = w.winner();
  // Without a valid winner the prizes still get their line for nobody, while the champion's place
  // stays empty because his entry is -1.
  if (rikisi_slot_valid(slot))
    winner_line(w.x, w.y, w.base, slot, rec(slot).*w.count);
  else if (w.nobody >= 0)
    DrawString(w.x, w.y, ui(w.nobody), colour_text());
}

// ---- the standings page -----------------------------------------------------------------
void standings_draw() {
  const unsigned grey = colour_text();
  if (rikisi_slot_valid(yuushou_rikisi[0]))
    winner_line(0, 440, kStandingsChampionBase, yuushou_rikisi[0], rec(yuushou_rikisi[0]).yuushoukaisuu);
  DrawString(0, 5, ui(kOwnHeader), grey);
  const auto& members = heya_members[at(own_heya)];
  // At most 20 rows, from y 30 to 410. The height comes from the list index, so an invalid slot
  // leaves a gap and the others keep their places.
  for (std::int32_t i = 0; i < heya_member_count[at(own_heya)] && i < 20; ++i) {
    const std::int32_t s = members[at(i)];
    if (!rikisi_slot_valid(s)) continue;
    const int y = 20 * i + 30;
    const char* rank = rank_name(rec(s).banduke_nameid);
    if (numbered(s))
      put(0, y, 199, grey, kOwnNumbered, rank, suuji(s), ring_name(s), age(s));
    else
      put(0, y, 199, grey, kOwnPlain, rank, ring_name(s), age(s));
    put(200, y, 299, grey, kyuujou_flag[at(s)] == 1 ? kOwnWithdrawn : kOwnRecord, now_win_count[at(s)],
        now_lost_count[at(s)]);
  }
  // Blanks the right half for the top list, so it must come after the left column, whose overrun
  // it wipes, and before anything on the right. It ends at 426 and leaves the champion's line at
  // 440 alone.
  DrawBox(300, 0, 639, 426, colour_black(), kFilled);
  DrawString(300, 5, ui(kTopHeader), grey);
  for (int m = 0; m < 20; ++m) {
    const std::int32_t s = banduke_order[at(m)];
    if (!rikisi_slot_valid(s)) continue;
    const int y = 20 * m + 30;
    const char* rank = rank_name(rec(s).banduke_nameid);
    if (numbered(s))
      put(300, y, 539, grey, kTopNumbered, rank, suuji(s), ring_name(s), age(s), stable_name(s));
    else
      put(300, y, 539, grey, kTopPlain, rank, ring_name(s), age(s), stable_name(s));
    // Clears the record column of this row after the name line is drawn, so the wins and losses
    // stand on a clean ground even if the name reaches into it.
    DrawBox(540, y, 639, y + 19, colour_black(), kFilled);
    put(540, y, kRight, grey, kyuujou_flag[at(s)] == 1 ? kTopWithdrawn : kTopRecord, now_win_count[at(s)],
        now_lost_count[at(s)]);
  }
}

// ---- the review page --------------------------------------------------------------------
// The marks of a wrestler of the previous list: retired in the last renewal
// pass, then the champion or a prize winner over it.
void marks_draw(int y, std::int32_t slot, int retired_mark, int champion_mark, int prize_mark) {
  // A champion who also took a prize gets the champion mark alone.
  const unsigned red = colour_warning();
  if (retired(slot)) DrawString(4, y, ui(retired_mark), red);
  if (champion(slot))
    DrawString(4, y, ui(champion_mark), red);
  else if (prize_winner(slot))
    DrawString(4, y, ui(prize_mark), red);
}

// The own leading wrestler's line of the previous tournament by his rank
// class then: the last class of the row, the bouts of a whole tournament,
// the entry with absences (the next one without), whether the rank number
// shows.
struct ThenOwnLine {
  int last_class, bouts, with_absences;
  bool numbered;
};
// The first row whose last_class is not below the wrestler's class is taken, so the rows must stay
// in rising order. The last one catches the classes below jyuuryou, who fight 7 bouts rather than
// 15.
constexpr std::array<ThenOwnLine, 3> kThenOwnLines{{
    {komusubi, 15, 4907, false},
    {jyuuryou, 15, 4909, true},
    {127, 7, 4911, true},
}};

void then_own_draw(std::int32_t s) {
  // Name, stable, age and rank come from the copied list, so the line shows him as he was then,
  // even if any of these has changed since.
  const PrevBandukeCopy& p = prev_banduke_copy;
  marks_draw(435, s, 4904, 4905, 4906);
  const int c = p.prev_nameid[at(s)], w = p.prev_win[at(s)], l = p.prev_lost[at(s)];
  const ThenOwnLine* line = &kThenOwnLines.back();
  for (const ThenOwnLine& t : kThenOwnLines)
    if (c <= t.last_class) {
      line = &t;
      break;
    }
  // A komusubi with 8 wins and 5 losses is not full: entry 4907 with 15 - 13 = 2 absences. With
  // all 15 decided it would be 4908, without the absences.
  const bool full = w + l >= line->bouts;
  const int entry = line->with_absences + (full ? 1 : 0);
  const char* rank = rank_name(c);
  const char* name = p.prev_sikona[at(s)].data();
  const char* stable = p.prev_heya_name[at(s)].data();
  const int years = p.prev_age[at(s)], n = p.prev_suuji[at(s)];
  const unsigned grey = colour_text();
  // As in winner_line, one call of the four runs, each with the arguments its entry expects.
  if (line->numbered && full) put(20, 435, 387, grey, entry, rank, n, name, years, stable, w, l);
  if (line->numbered && !full) put(20, 435, 387, grey, entry, rank, n, name, years, stable, w, l, line->bouts - w - l);
  if (!line->numbered && full) put(20, 435, 387, grey, entry, rank, name, years, stable, w, l);
  if (!line->numbered && !full) put(20, 435, 387, grey, entry, rank, name, years, stable, w, l, line->bouts - w - l);
}

void then_top_draw(std::int32_t s, int place) {
  const PrevBandukeCopy& p = prev_banduke_copy;
  // place counts from 0, so the ten rows run from y 160 to 385, above the own wrestler's line at
  // 435.
  const int y = 25 * place + 160;
  marks_draw(y, s, 4913, 4914, 4915);
  const unsigned grey = colour_text();
  put(20, y, 234, grey, kThenRow, rank_name(p.prev_nameid[at(s)]), p.prev_sikona[at(s)].data(), p.prev_age[at(s)],
      p.prev_heya_name[at(s)].data());
  // Drawn after the name line and before the record, to give the record a clear column.
  DrawBox(235, y, 387, y + 20, colour_black(), kFilled);
  const int w = p.prev_win[at(s)], l = p.prev_lost[at(s)];
  if (w + l >= kFullBouts)
    put(240, y, 387, grey, kThenRecordFull, w, l);
  else
    put(240, y, 387, grey, kThenRecordAbsent, w, l, kFullBouts - w - l);
}

// +1 when the wrestler stands higher now than at his last recorded
// tournament, -1 lower, 0 the same or no tournament recorded.
int movement(std::int32_t slot) {
  const RikisiRecord& r = rec(slot);
  const int was = r.hist_nameid[0], was_n = r.hist_suuji[0];
  // Must come before the comparisons: a negative class would count as higher than every rank and
  // show the wrestler as fallen.
  if (was < 0) return 0;
  // Smaller is higher for both values, and the number matters only within the same class. From
  // maegasira 5 to maegasira 3 is a rise; the same class and number counts as no movement.
  if (r.banduke_nameid < was || (r.banduke_nameid == was && r.banduke_suuji < was_n)) return 1;
  if (r.banduke_nameid > was || (r.banduke_nameid == was && r.banduke_suuji > was_n)) return -1;
  return 0;
}

void movement_draw(int x, int y, std::int32_t slot, int risen, int fallen) {
  // A movement of 0 draws nothing.
  const int m = movement(slot);
  if (m > 0) DrawString(x, y, ui(risen), colour_rise());
  if (m < 0) DrawString(x, y, ui(fallen), colour_fall());
}

void now_draw() {
  const unsigned grey = colour_text();
  DrawString(430, 135, ui(kNowTopHeader), grey);
  DrawString(430, 414, ui(kNowOwnHeader), grey);
  // The first entry of the own stable's member list. An empty stable gives -1, which the slot
  // check below turns into no line at all.
  const std::int32_t own = heya_member_count[at(own_heya)] > 0 ? heya_members[at(own_heya)][0] : -1;
  if (rikisi_slot_valid(own)) {
    const char* rank = rank_name(rec(own).banduke_nameid);
    if (numbered(own))
      put(420, 435, kRight, grey, kNowOwnNumbered, rank, suuji(own), ring_name(own), age(own), stable_name(own));
    else
      put(420, 435, kRight, grey, kNowOwnPlain, rank, ring_name(own), age(own), stable_name(own));
    movement_draw(388, 435, own, kNowOwnRisen, kNowOwnFallen);
  }
  // The rows use the same heights as then_top_draw, so the same place in the old list and the new
  // one stands side by side.
  for (int m = 0; m < 10; ++m) {
    const std::int32_t s = banduke_order[at(m)];
    if (!rikisi_slot_valid(s)) continue;
    const int y = 25 * m + 160;
    put(420, y, kRight, grey, kNowRow, rank_name(rec(s).banduke_nameid), ring_name(s), age(s), stable_name(s));
    movement_draw(388, y, s, kNowRisen, kNowFallen);
    if (rec(s).kadoban != 0) DrawString(404, y, ui(kKadoban), grey);
    if (in_list(shoushin_list, shoushin_count, s)) DrawString(404, y, ui(kPromoted), colour_warning());
    if (in_list(ozeki_list, ozeki_count, s)) DrawString(404, y, ui(kNewOzeki), colour_warning());
  }
}

void review_draw(const YearLeader& leader) {
  const unsigned grey = colour_text();
  if (tournament_held_flag == 1 && last_tournament_winner_loaded) {
    const TournamentWinnerRow& w = last_tournament_winner;
    put(10, 117, kRight, grey, kTournamentWinner, rank_name(w.nameid), w.sikona.data(), w.heya_name.data());
  }
  // Filled only in month 1, so this line does not appear in the rest of the year.
  if (leader.read)
    put(10, 117, kRight, grey, leader.tied ? kYearLeaderTied : kYearLeader, leader.wins, leader.sikona.data(),
        leader.age, leader.heya_name.data());
  DrawString(30, 135, ui(kThenTopHeader), grey);
  DrawString(30, 414, ui(kThenOwnHeader), grey);
  // Without this check a zero-filled copy would put every wrestler at place 0 and draw them all on
  // one row.
  if (prev_banduke_loaded) {
    for (std::int32_t s = 0; s < kRikisiCount; ++s) {
      // The copy is indexed by wrestler, not by place, so the loop goes through all slots and lets
      // prev_jun choose the row. An own wrestler who was in the top ten gets both lines.
      if (s == progress_own_rikisi) then_own_draw(s);
      const std::int32_t place = prev_banduke_copy.prev_jun[at(s)];
      if (place >= 0 && place < 10) then_top_draw(s, place);
    }
  }
  now_draw();
  // The title names the previous tournament, not the running one. In month 3 the index is (3 - 2)
  // / 2 = 0, in month 11 it is 4; month 1 goes back to index 5 of the year before.
  if (month == 1)
    put(20, 5, kRight, grey, kTitleJanuary, year - 1, basho_name_table[kNovember].data());
  else
    put(20, 5, kRight, grey, kTitle, year, basho_name_table[at((month - 2) / 2)].data());
  for (const WinnerRow& w : kReviewWinners) winner_row_draw(w);
}

void progress_line_draw() {
  // Without a target day the line names a target year and month instead. Tournament days start at
  // day 11, so day - 10 shows 11 as 1; fast_forward_day counts from 0, so 14 is shown as 15.
  if (fast_forward_day == kFastForwardNoDay || fast_forward_day < 0)
    put(5, 462, kRight, colour_dim(), kProgressToDate, fast_forward_year, fast_forward_month, year, month, day - 10);
  else
    put(5, 462, kRight, colour_dim(), kProgressToDay, fast_forward_day + 1, day - 10);
}

}  // namespace

// Loads first and draws afterwards, so when a loader reports that the window went, the function
// returns with nothing cleared or presented.
void fast_forward_progress_show() {
  YearLeader leader;
  if (!first_tournament_of_world()) {
    // The loading does not look at heya_view_flag: the data read on the first tournament day is
    // then at hand if the view is switched to the review on a later day.
    if (day == 11) {
      if (tournament_held_flag == 1 && !tournament_winner_load()) return;
      if (!previous_list_load()) return;
    }
    if (month == 1 && year > 1 && !year_leader_load(leader)) return;
  }
  ClearDrawScreen();
  progress_line_draw();
  // In the first tournament of a world without the stable view neither page is drawn, and the
  // screen shows the progress line alone.
  if (heya_view_flag == 1)
    standings_draw();
  else if (!first_tournament_of_world())
    review_draw(leader);
  present_frame();
}
