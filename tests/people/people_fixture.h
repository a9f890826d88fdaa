// The fixture of the renewal-pass tests: a working folder with the "E<n>"
// text table and a small running world in which nobody meets a retirement
// rule nor the requirements of an elder-name category: slot s at ranking position s, rank class by division, in stable
// 1 + s mod 53 (13 or 14 members each), hometown row 3s, 53 hometown groups
// of 51 rows (the last 72), age 20, decline from 30, a 8-7 record in the
// last two tournaments. Fragment tables of a few rows each.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "support/screen_fixture.h"
#include "world/ring_names.h"

namespace people_testing {

inline std::string sj(const std::string& utf8) { return plat::cp932_from_utf8(utf8); }

// Wins and losses of the tournament just ended as day marks, of the one
// before as history element 1.
inline void record_set(RikisiRecord& r, int w, int l, int w1, int l1) {
  r.winflag.fill(0);
  r.lostflag.fill(0);
  for (int d = 0; d < w; ++d) r.winflag[static_cast<std::size_t>(d)] = 1;
  for (int d = w; d < w + l; ++d) r.lostflag[static_cast<std::size_t>(d)] = 1;
  r.hist_win[1] = static_cast<std::int8_t>(w1);
  r.hist_lost[1] = static_cast<std::int8_t>(l1);
}

inline int rank_class_of_position(int p) {
  if (p < 6) return p < 2 ? 1 : p < 4 ? 2 : 3;
  if (p < 40) return 4;
  for (int d = 1; d < 6; ++d) {
    if (p < kDivisionStart[static_cast<std::size_t>(d + 1)]) return 4 + d;
  }
  return 9;
}

inline void small_world() {
  game_state = kGameStateRunning;
  year = 3;
  month = 5;
  own_heya = 0;
  fast_forward_mode = kFastForwardOff;
  cateyouken = {-1, INT32_MAX, INT32_MAX, -1, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
  for (int g = 0; g < kHometownGroups; ++g) hometown_group_start[static_cast<std::size_t>(g)] = 51 * g;
  hometown_group_start[kHometownGroups] = kHometownCount;
  for (int row = 0; row < kHometownCount; ++row) {
    std::snprintf(hometown_table[static_cast<std::size_t>(row)].data(), kHometownBytes, "Town%d", row);
  }
  heya_member_count.fill(0);
  for (int h = 0; h < kHeyaCount; ++h) std::snprintf(heya_name[static_cast<std::size_t>(h)].data(), 12, "Heya%d", h);
  for (int i = 0; i < 10; ++i) std::snprintf(banduke_name[static_cast<std::size_t>(i)].data(), 12, "Rank%d", i);
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    r.rikisiID = s;
    r.banduke_jun = s;
    r.banduke_nameid = static_cast<std::int8_t>(rank_class_of_position(s));
    r.saikoui_nameid = r.banduke_nameid;
    r.heyaID = static_cast<std::int8_t>(1 + s % 53);
    ++heya_member_count[static_cast<std::size_t>(r.heyaID)];
    r.hometown_no = 3 * s;
    hometown_use_count[static_cast<std::size_t>(3 * s)] = 1;
    r.sikona_no = s;
    std::snprintf(sikona_table[static_cast<std::size_t>(s)].data(), 12, "R%d", s);
    r.age = 20;
    r.rouka_age = 30;
    record_set(r, 8, 7, 8, 7);
  }
  rikisi_serial_next = kRikisiCount;
  for (TosiyoriRecord& t : tosiyori_table) {
    t.heyaID = -1;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
  }
  NameFragments& f = name_fragments;
  f = {};
  std::strcpy(f.mae[0].data(), "a");
  std::strcpy(f.ato[0].data(), "t");
  std::strcpy(f.ato[1].data(), "u");
  std::strcpy(f.mid[0].data(), "m");
  std::strcpy(f.mid[1].data(), "n");
  f.mae_rows = 1;
  f.ato_rows = 2;
  f.mid_rows = 2;
  f.heyabetu_rows = 0;
}

// Elder row r borne in stable `heya`: name "T<r>", former ring name "G<r>",
// 50 years old, his name taken in year 1, category A (rows 0-105) or 4.
inline void elder_set(int r, int heya, int itimon, int sisyou, int jinbou) {
  TosiyoriRecord& e = tosiyori_table[static_cast<std::size_t>(r)];
  e.heyaID = static_cast<std::int8_t>(heya);
  e.itimonID = static_cast<std::int8_t>(itimon);
  e.sisyou_flag = static_cast<std::uint8_t>(sisyou);
  e.jinbou = jinbou;
  e.age = 50;
  e.cate = static_cast<std::int8_t>(r < kTosiyoriStockEnd ? 1 : 4);
  e.shuuninnen = 1;
  text_field_set(e.tosiyori_name, "T" + std::to_string(r));
  text_field_set(e.geneki_sikona, "G" + std::to_string(r));
}

// Every stable 0-53 open to a recruit: besides its name, an elder in row
// 106 + h (rows no stage of the pass reads).
inline constexpr int kOpenElderRow = 106;
inline void stables_open() {
  for (int h = 0; h < kHeyaCount; ++h) {
    tosiyori_table[static_cast<std::size_t>(kOpenElderRow + h)].heyaID = static_cast<std::int8_t>(h);
  }
}

// Moves the lowest-ranked `n` wrestlers of stable `from` (slot order is
// ranking order in the small world) into stable `to`.
inline void members_move(int from, int to, int n) {
  for (int s = kRikisiCount - 1; s >= 0 && n > 0; --s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    if (r.heyaID != from) continue;
    r.heyaID = static_cast<std::int8_t>(to);
    --n;
  }
}

class PeopleTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    small_world();
  }
};

}  // namespace people_testing
