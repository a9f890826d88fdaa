/*
 * Builds a fixed world in the model's global tables and plays a tournament into it, all computed
 * from position and slot so that expected values can be worked out by hand. RecordsTest::SetUp
 * makes the folders and then the world; tournament_play fills the days, and day_set or absent_from
 * alter single days afterwards, since another tournament_play writes the fought days again.
 */
#include "records/tournament_world.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "tournament_rules/prizes.h"

namespace records_test {

int class_at(int p) {
  // Positions 0 to 7 give 0, 0, 1, 1, 2, 2, 3, 3.
  if (p < 8) return p / 2;
  if (p < 40) return banduke_class::maegasira;
  for (int d = 1; d < 6; ++d) {
    if (p < kDivisionStart[d + 1]) return banduke_class::maegasira + d;
  }
  return banduke_class::jonokuti;
}

void world_make(std::int32_t y, std::int32_t m) {
  std::array<int, kHeyaCount> counts{};
  for (auto& row : heya_members) row.fill(-1);
  for (int p = 0; p < kRikisiCount; ++p) {
    const int s = slot_at(p);
    RikisiRecord& r = rikisi_table[s];
    r.rikisiID = id_of(s);
    r.sikona_no = s;
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(class_at(p));
    // Two neighbouring positions share a number, which wraps after 60: position 8 gets 5, position
    // 120 gets 1 again.
    r.banduke_suuji = static_cast<std::int8_t>(class_at(p) <= banduke_class::komusubi ? 0 : 1 + p / 2 % 60);
    r.touzai = static_cast<std::int8_t>(1 + p % 2);
    const int heya = s % kHeyaCount;
    r.heyaID = static_cast<std::int8_t>(heya);
    r.nouryoku.taijuu = 100 + s % 50;
    r.hist_touzai.fill(-1);
    r.hist_nameid.fill(-1);
    r.hist_suuji.fill(-1);
    r.aite.fill(-1);
    banduke_order[p] = s;
    text_field_set(sikona_table[s], "R" + std::to_string(s));
    heya_members[heya][counts[heya]++] = s;
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    heya_member_count[h] = counts[h];
    text_field_set(heya_name[h], "H" + std::to_string(h));
  }
  rikisi_serial_next = id_of(kRikisiCount);
  own_heya = 0;
  game_state = kGameStateRunning;
  year = y;
  month = m;
  day = 25;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9999;
  fast_forward_month = 1;
}

void day_set(int s, int d, std::int32_t opponent, bool won, const char* technique) {
  RikisiRecord& r = rikisi_table[s];
  r.aite[d] = opponent;
  r.winflag[d] = won ? 1 : 0;
  // A loss needs an opponent, so a day with -1 sets neither flag.
  r.lostflag[d] = opponent == -1 || won ? 0 : 1;
  r.kimarite[d] = {};
  // The field was just zeroed, so copying one byte less than its size keeps a closing zero.
  if (won) std::strncpy(r.kimarite[d].data(), technique, kKimariteBytes - 1);
  r.time[d] = opponent == 999 ? 0 : 10 + d;
}

void tournament_play() {
  for (int p = 0; p + 1 < kRikisiCount; p += 2) {
    const int hi = slot_at(p), lo = slot_at(p + 1);
    const int days = class_at(p) <= banduke_class::jyuuryou ? kBashoDays : 7;
    for (int d = 0; d < days; ++d) {
      // Fifteen days in a row hold five multiples of three, so the higher-ranked one wins 10 and
      // the other 5.
      const bool hi_wins = (p / 2 + d) % 3 != 0;
      day_set(hi, d, lo, hi_wins, "E3355");
      day_set(lo, d, hi, !hi_wins, "E3357");
    }
  }
  int best = -1, best_wins = -1;
  for (int p = 0; p < kDivisionStart[1]; ++p) {
    int w = 0;
    for (std::int8_t f : rikisi_table[slot_at(p)].winflag) w += f;
    // Strictly more wins are needed: the higher one of each makuuti pair has 10, so position 0
    // stays champion.
    if (w > best_wins) {
      best = slot_at(p);
      best_wins = w;
    }
  }
  yuushou_rikisi = {best, -1, -1, -1, -1, -1};
  shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = -1;
}

void absent_from(int s, int from) {
  for (int d = from; d < kBashoDays; ++d) {
    kyuujou_day[s][d] = 1;
    // Read before day_set overwrites it with -1. The range test below skips -1 and 999, which are
    // not slots.
    const std::int32_t opp = rikisi_table[s].aite[d];
    day_set(s, d, -1, false);
    if (opp >= 0 && opp < kRikisiCount) day_set(opp, d, 999, true, "E9999");
  }
  text_field_set(kyuujou_riyuu[s], "injury");
}

std::vector<std::uint8_t> bytes_of(const testing_support::WorkingFolder& folder, const std::string& rel) {
  std::ifstream in(folder / rel, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RecordsTest::SetUp() {
  ScreenTest::SetUp();
  std::filesystem::create_directories(folder / "data/dat");
  std::filesystem::create_directories(folder / "data/csv");
  world_make();
}

}  // namespace records_test
