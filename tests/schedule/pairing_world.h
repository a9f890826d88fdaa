// The worlds the pairing tests and benchmark run on: every slot ranked with
// the rank class and number of its place, whole tournaments of evenings with
// scripted results between them, and the state an evening changes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "model/world.h"
#include "schedule/draft.h"

namespace pairing_testing {

// Every record's aite, by slot.
using AiteTable = std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount>;

// A withdrawal made on the evening before calendar day `day` (11: before the draft).
struct Withdrawal {
  int day;
  int position;
};

enum class Variant { kyuujou, plain };

namespace detail {

// Places from which a rank class runs, with the place of its number 1's pair
// (two places share a number); classes 0-3 have no number.
struct PlaceRow {
  int first;
  int nameid;
  int numbered_from;  // -1: unnumbered
};
// clang-format off
constexpr std::array<PlaceRow, 10> kPlaces = {{
    {0, 0, -1},    // yokoduna
    {2, 1, -1},    // oozeki
    {4, 2, -1},    // sekiwake
    {6, 3, -1},    // komusubi
    {8, 4, 8},     // maegasira
    {40, 5, 40},   // jyuuryou
    {68, 6, 68},   // makusita 1-60
    {188, 7, 188},  // sandanme 1-100
    {388, 8, 388},  // jonidan 1-120
    {628, 9, 628},  // jonokuti 1-40
}};
// clang-format on

}  // namespace detail

// Rank class and number of every slot from its place in banduke_order
// (banduke_jun set to match); the running tournament's aite, results and
// withdrawals cleared.
inline void ranks_from_order() {
  for (int p = 0; p < kRikisiCount; ++p) {
    const detail::PlaceRow* row = &detail::kPlaces.front();
    for (const detail::PlaceRow& r : detail::kPlaces) {
      if (p >= r.first) row = &r;
    }
    RikisiRecord& r = rikisi_table[banduke_order[p]];
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(row->nameid);
    r.banduke_suuji = static_cast<std::int8_t>(row->numbered_from < 0 ? 0 : (p - row->numbered_from) / 2 + 1);
    r.aite.fill(-1);
    r.torikumi_no.fill(-1);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    kyuujou_flag[banduke_order[p]] = 0;
  }
}

// A generated world: the slots in a shuffled ranking order, stables drawn from
// 1..53, career records among the top division, nothing withdrawn.
inline void world_generate(std::uint32_t seed) {
  std::mt19937 rng(seed);
  for (int p = 0; p < kRikisiCount; ++p) banduke_order[p] = p;
  for (int i = kRikisiCount - 1; i > 0; --i) std::swap(banduke_order[i], banduke_order[rng() % (i + 1)]);
  ranks_from_order();
  for (RikisiRecord& r : rikisi_table) {
    r.heyaID = static_cast<std::int8_t>(1 + rng() % (kHeyaCount - 1));
    r.aite_win.fill(0);
    r.aite_lost.fill(0);
  }
  for (int a = 0; a < kDivisionStart[1]; ++a) {
    for (int b = a + 1; b < kDivisionStart[1]; ++b) {
      const int wins = static_cast<int>(rng() % 4);
      const int losses = static_cast<int>(rng() % 4);
      const int sa = banduke_order[a];
      const int sb = banduke_order[b];
      rikisi_table[sa].aite_win[sb] = rikisi_table[sb].aite_lost[sa] = wins;
      rikisi_table[sa].aite_lost[sb] = rikisi_table[sb].aite_win[sa] = losses;
    }
  }
}

// The results of day index d as a seeded coin decides them (a 999 a win).
inline void results_write(int d, std::uint32_t seed) {
  std::mt19937 rng(seed * 31 + static_cast<std::uint32_t>(d));
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[s];
    const std::int32_t t = r.aite[d];
    if (t == 999) {
      r.winflag[d] = 1;
    } else if (t > s && t < kRikisiCount) {
      const bool first_wins = rng() % 2 == 0;
      r.winflag[d] = first_wins ? 1 : 0;
      r.lostflag[d] = first_wins ? 0 : 1;
      rikisi_table[t].winflag[d] = first_wins ? 0 : 1;
      rikisi_table[t].lostflag[d] = first_wins ? 1 : 0;
    }
  }
}

inline AiteTable aite_table() {
  AiteTable out{};
  for (int s = 0; s < kRikisiCount; ++s) out[s] = rikisi_table[s].aite;
  return out;
}

// The draft of the variant, then the evenings up to day index `last` of
// `evening` (results of each day written first, then that evening's
// withdrawals); after each `check`(d, aite before the evening).
inline void tournament_run(std::uint32_t seed, const std::vector<Withdrawal>& withdrawals, Variant variant,
                           const std::function<void()>& evening,
                           const std::function<void(int, const AiteTable&)>& check, int last = kBashoDays - 1) {
  const auto withdraw_for = [&withdrawals](int for_day) {
    for (const Withdrawal& w : withdrawals) {
      if (w.day == for_day) kyuujou_flag[banduke_order[w.position]] = 1;
    }
  };
  withdraw_for(11);
  day = 11;
  if (variant == Variant::plain) {
    torikumi_plan_next();
  } else {
    torikumi_plan_next_kyuujou();
  }
  for (int d = 1; d <= last; ++d) {
    results_write(d - 1, seed);
    day = 11 + d;
    withdraw_for(day);
    const AiteTable before = aite_table();
    evening();
    check(d, before);
  }
}

// Everything an evening reads and writes, to run one evening twice.
struct PairingState {
  AiteTable aite;
  decltype(torikumi_genan) genan;
  decltype(torikumi_work_a) work_a;
  decltype(torikumi_work_b) work_b;
  decltype(torikumi_top_count) top_count;
  static PairingState take() {
    return {aite_table(), torikumi_genan, torikumi_work_a, torikumi_work_b, torikumi_top_count};
  }
  void put() const {
    for (int s = 0; s < kRikisiCount; ++s) rikisi_table[s].aite = aite[s];
    torikumi_genan = genan;
    torikumi_work_a = work_a;
    torikumi_work_b = work_b;
    torikumi_top_count = top_count;
  }
  bool operator==(const PairingState&) const = default;
};

}  // namespace pairing_testing
