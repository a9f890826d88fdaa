#include "records/nenkan_saitashou.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "records/record_io.h"
#include "records/result_archives.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

inline constexpr int kTitleEntry = 3397, kPlaceEntry = 3398, kProgressEntry = 3399;
inline constexpr int kYearReadFailed = 4838, kYearWriteFailed = 4840, kLeaderFailed = 4843;
inline constexpr int kAllTimeReadFailed = 4845, kAllTimeWriteFailed = 4847;
inline constexpr int kAllTimeMadeAgain = 4789;  // and 4790
inline constexpr int kShownPlaces = 10;

bool is_makuuti(int c) { return c >= banduke_class::yokoduna && c <= banduke_class::maegasira; }

// A list file that could not be read or written: the message with the file
// (and, for a write, what to do); the game ends.
bool failed(int first, const char* path, bool write) {
  if (write) message_pair_file_end(first, path);
  else message_pair_with_file(first, path, {}, true, colour_white());
  return false;
}

SaitashouTopEntry entry_of(std::int32_t s, std::int32_t wins) {
  const RikisiRecord& r = rikisi_table[s];
  SaitashouTopEntry e{};
  e.year = year;
  e.wins = wins;
  e.sikona = sikona_table[s];
  e.age = r.age;
  e.heya_name = record_heya_name(r.heyaID);
  e.rikisiID = r.rikisiID;
  return e;
}

// A short file leaves all-zero entries.
bool list_read(const char* path, SaitashouList& list) {
  list.fill(SaitashouTopEntry{});
  return record_file_read(path, saitashou_top_entry_fields(), kSaitashouTopEntryBytes,
                          std::span<SaitashouTopEntry>(list));
}

// Whether this start has told the player that the all-time list was made again.
bool all_time_made_again_told = false;
[[maybe_unused]] const bool registered = world_reset_register([] { all_time_made_again_told = false; });

// The all-time list; a missing file is begun again empty, as a new world has
// it (the year's end then writes it), and told once per start. False when
// the file is there but cannot be read, or the window went.
bool all_time_read(SaitashouList& list) {
  if (list_read(paths.rekidai100_saitashourikisi_dat, list)) return true;
  if (file_exists(paths.rekidai100_saitashourikisi_dat))
    return failed(kAllTimeReadFailed, paths.rekidai100_saitashourikisi_dat, false);
  list.fill(SaitashouTopEntry{});
  if (!all_time_made_again_told) {
    all_time_made_again_told = true;
    message_pair(kAllTimeMadeAgain, kAllTimeMadeAgain + 1, colour_white());
  }
  return !window_gone_check();
}

bool list_write(const char* path, const SaitashouList& list) {
  return record_file_replace(path, saitashou_top_entry_fields(), kSaitashouTopEntryBytes,
                             std::span<const SaitashouTopEntry>(list));
}

// Inserts at the first place with strictly fewer wins; the last entry drops out.
void list_insert(SaitashouList& list, const SaitashouTopEntry& e) {
  const auto at = std::find_if(list.begin(), list.end(), [&](const SaitashouTopEntry& x) { return x.wins < e.wins; });
  if (at == list.end()) return;
  std::copy_backward(at, list.end() - 1, list.end());
  *at = e;
}

// The year list merged with a wrestler: an entry of his with as many wins
// stands; one with fewer leaves (an all-zero entry takes the last place) and
// he is inserted.
void year_list_merge(SaitashouList& list, const SaitashouTopEntry& e) {
  const auto own =
      std::find_if(list.begin(), list.end(), [&](const SaitashouTopEntry& x) { return x.rikisiID == e.rikisiID; });
  if (own != list.end()) {
    if (own->wins >= e.wins) return;
    std::copy(own + 1, list.end(), own);
    list.back() = SaitashouTopEntry{};
  }
  list_insert(list, e);
}

bool year_end_screen(const SaitashouList& list) {
  if (!season_screen_shown()) return true;
  ClearDrawScreen();
  ui_frame_draw();
  DrawBox(187, 24, 636, 365, GetColor(50, 50, 50), TRUE);
  DrawString(263, 25, ui(kTitleEntry), colour_text());
  for (int k = 0; k < kShownPlaces; ++k) {
    const SaitashouTopEntry& e = list[k];
    DrawFormatString(190, 50 + 25 * k, colour_text(), ui(kPlaceEntry), static_cast<int>(e.wins), e.sikona.data(),
                     static_cast<int>(e.age), e.heya_name.data());
  }
  strip_wait_line_draw();  // in place of the screen's own press line (4842)
  if (window_gone_check()) return false;
  present_frame();
  wait_input_release_press();
  if (window_gone_check()) return false;
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(187, 369, ui(kProgressEntry), colour_text());
  present_frame();
  return !window_gone_check();
}

bool leader_append(const SaitashouList& list) {
  RekidaiSaitashouEntry e{};
  e.year = year;
  e.wins = list[0].wins;
  e.sikona = list[0].sikona;
  e.age = list[0].age;
  e.heya_name = list[0].heya_name;
  e.shared = list[1].wins == list[0].wins ? 1 : 0;
  std::array<std::uint8_t, kRekidaiSaitashouEntryBytes> bytes{};
  fields_write(rekidai_saitashou_entry_fields(), &e, bytes.data());
  return file_append_checked(paths.rekidai_saitashourikisi_dat, bytes.data(), bytes.size()) == 0;
}

}  // namespace

void saitashou_year_wins(std::array<std::int32_t, kRikisiCount>& wins) {
  const int earlier = month / 2;  // the year's tournaments before this one
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    std::int32_t w = is_makuuti(r.banduke_nameid) ? basho_win_count(r) : 0;
    for (int b = 0; b < earlier && b < kHistBasho; ++b) {
      if (is_makuuti(r.hist_nameid[b])) w += r.hist_win[b];
    }
    wins[s] = w;
  }
}

bool saitashou_order(const std::array<std::int32_t, kRikisiCount>& wins,
                     std::array<std::int32_t, kRikisiCount>& order) {
  for (int s = 0; s < kRikisiCount; ++s) order[s] = s;
  for (int pass = 0; pass < kRikisiCount - 1; ++pass) {
    if (window_gone_check()) return false;
    for (int i = 0; i + 1 < kRikisiCount; ++i) {
      if (wins[order[i + 1]] > wins[order[i]]) std::swap(order[i], order[i + 1]);
    }
  }
  return true;
}

void nenkansaitashouhyoji() {
  if (window_gone_check()) return;
  std::array<std::int32_t, kRikisiCount> wins{};
  std::array<std::int32_t, kRikisiCount> order{};
  saitashou_year_wins(wins);
  if (!saitashou_order(wins, order)) return;

  auto list = std::make_unique<SaitashouList>();
  if (month == 1) {
    for (int k = 0; k < kSaitashouEntries; ++k) (*list)[k] = entry_of(order[k], wins[order[k]]);
  } else {
    if (!list_read(paths.temp_saitashourikisi_dat, *list)) {
      failed(kYearReadFailed, paths.temp_saitashourikisi_dat, false);
      return;
    }
    for (int k = 0; k < kSaitashouEntries; ++k) year_list_merge(*list, entry_of(order[k], wins[order[k]]));
  }
  if (window_gone_check()) return;
  if (!list_write(paths.temp_saitashourikisi_dat, *list)) {
    failed(kYearWriteFailed, paths.temp_saitashourikisi_dat, true);
    return;
  }
  if (window_gone_check() || month != 11) return;

  if (!year_end_screen(*list)) return;
  if (!leader_append(*list)) {
    failed(kLeaderFailed, paths.rekidai_saitashourikisi_dat, true);
    return;
  }
  if (window_gone_check()) return;
  auto all_time = std::make_unique<SaitashouList>();
  if (year == 1) {
    *all_time = *list;
  } else {
    if (!all_time_read(*all_time)) return;
    for (int k = 0; k < kSaitashouEntries; ++k) list_insert(*all_time, entry_of(order[k], wins[order[k]]));
  }
  if (window_gone_check()) return;
  if (!list_write(paths.rekidai100_saitashourikisi_dat, *all_time))
    failed(kAllTimeWriteFailed, paths.rekidai100_saitashourikisi_dat, true);
}
