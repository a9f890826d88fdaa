#include "season/progress_screen.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "bout/driver/progress_views.h"
#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/zero_fill.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "season/champions_tournament.h"
#include "season/day_loop.h"
#include "season/game_main.h"
#include "ui/present.h"

namespace {

// ---- text entries ---------------------------------------------------------------------
constexpr int kProgressToDay = 3619, kProgressToDate = 3620;
// The messages of the files (each with its second line next).
constexpr int kMsgTournamentFile = 4890, kMsgFirstArchive = 4892, kMsgNumberedArchive = 4894;

// clang-format off
const StandingsEntries kStandings{.champion = 3621,
                                  .own_header = 3627, .own_plain = 4900, .own_numbered = 4901,
                                  .own_withdrawn = 3628, .own_record = 3629,
                                  .top_header = 3630, .top_plain = 4902, .top_numbered = 4903,
                                  .top_withdrawn = 3631, .top_record = 3632};
const ReviewEntries kReview{
    .tournament_winner = 3633,
    .year_file_missing = 4896, .year_row_short = 4898,
    .year_leader_tied = 3634, .year_leader = 3635,
    .then_top_header = 3636, .then_own_header = 3637,
    .own_marks = {4904, 4905, 4906}, .own_lines = {4907, 4909, 4911}, .top_marks = {4913, 4914, 4915},
    .then_row = 4916, .then_record_absent = 4917, .then_record_full = 4918,
    .now_top_header = 4919, .now_own_header = 4920,
    .now_own_plain = 4921, .now_own_numbered = 4922, .now_own_risen = 4923, .now_own_fallen = 4924,
    .now_row = 4925, .now_risen = 4926, .now_fallen = 4927,
    .kadoban = 4928, .promoted = 4929, .new_ozeki = 4930,
    .results = {.title_january = 4931, .title = 4932,
                .winners = {4933, 4939, 4946, 4953}, .nobody = {-1, 4945, 4952, 4959}}};
// clang-format on

bool first_tournament_of_world() { return year == 1 && month <= 2; }

// ---- loading ----------------------------------------------------------------------------
// The newest champions-tournament winner. False when the window went.
bool tournament_winner_load() {
  std::array<std::uint8_t, kTournamentRecordBytes> row{};
  if (file_tail_read(paths.rekidai_yuushourikisi_tournament_dat, row.data(), row.size()) != 1)
    return progress_file_failed(kMsgTournamentFile);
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

// The own stable's highest-ranked wrestler on the loaded list, by the stable
// name each slot carried there (a slot may since hold a recruit of another
// stable); -1 when none of the list was his.
std::int32_t own_leader_on_list(const PrevBandukeCopy& p) {
  const auto& own = heya_name_of(own_heya);
  const std::size_t own_length = strnlen(own.data(), own.size());
  if (own_length == 0) return -1;
  std::int32_t best = -1;
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    const auto& name = p.prev_heya_name[static_cast<std::size_t>(s)];
    if (strnlen(name.data(), name.size()) != own_length || std::memcmp(name.data(), own.data(), own_length) != 0)
      continue;
    if (best < 0 || p.prev_jun[static_cast<std::size_t>(s)] < p.prev_jun[static_cast<std::size_t>(best)]) best = s;
  }
  return best;
}

// The previous ranking list and its results, on the withdrawal-aware path
// only: there the running tournament's list has been archived after the
// previous list and its trailer, so the two lie kReviewFromEnd bytes before
// the end. False when the window went.
bool previous_list_load() {
  zero_fill(prev_banduke_copy);
  prev_banduke_loaded = false;
  if (kyuujousettei != 1) return true;
  std::vector<std::uint8_t> bytes(kReviewBytes);
  switch (banduke_archive_tail_read(kReviewFromEnd, bytes.data(), bytes.size())) {
    case kBandukeTailWindowGone: return false;
    case kBandukeTailShort: return true;
    case kBandukeTailFirstFailed: return progress_file_failed(kMsgFirstArchive);
    case kBandukeTailNumberedFailed: return progress_file_failed(kMsgNumberedArchive);
    case kBandukeTailRead: break;
  }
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
  prev_banduke_loaded = true;
  progress_own_rikisi = own_leader_on_list(p);
  return !window_gone_check();
}

}  // namespace

void fast_forward_progress_show() {
  YearLeader leader;
  if (!first_tournament_of_world()) {
    // Read on the first day, and on a later one when the review held is not
    // this tournament's: every line then tells of the tournament just before.
    const std::int32_t tournament = year * 100 + month;
    if (day == 11 || review_loaded_for != tournament) {
      if (tournament_held_flag == 1 && !tournament_winner_load()) return;
      if (!previous_list_load()) return;
      review_loaded_for = tournament;
    }
    if (year_leader_due() && !year_leader_load(leader, kReview)) return;
  }
  ClearDrawScreen();
  progress_line_draw(kProgressToDay, kProgressToDate);
  if (heya_view_flag == 1) progress_standings_draw(kStandings);
  else if (!first_tournament_of_world()) progress_review_draw(kReview, leader);
  present_frame();
}
