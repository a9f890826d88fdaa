/*
 * Builds a seeded, repeatable world in the shared global tables and drives a whole tournament over
 * it. world_generate shuffles the ranking and derives ranks from it; tournament_run then makes the
 * first draft and alternates scripted results with the caller's evening step. tournament_run
 * clears nothing itself, so generate a world, or at least reset with ranks_from_order, before each
 * run.
 */
#include "pairing_world.h"

#include <random>
#include <utility>

#include "schedule/draft.h"

namespace pairing_testing {

namespace {

// Places from which a rank class runs, with the place of its number 1's pair
// (two places share a number); classes 0-3 have no number.
struct PlaceRow {
  int first;
  int nameid;
  int numbered_from;  // -1: unnumbered
};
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

}  // namespace

void ranks_from_order() {
  for (int p = 0; p < kRikisiCount; ++p) {
    const PlaceRow* row = &kPlaces.front();
    // Rows ascend by first, so the last match wins: place 50 passes 0 to 40 and stays on the row
    // starting at 40.
    for (const PlaceRow& r : kPlaces) {
      if (p >= r.first) row = &r;
    }
    RikisiRecord& r = rikisi_table[banduke_order[p]];
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(row->nameid);
    // Place 43 gives (43 - 40) / 2 + 1 = 2, the same number as place 42.
    r.banduke_suuji = static_cast<std::int8_t>(row->numbered_from < 0 ? 0 : (p - row->numbered_from) / 2 + 1);
    r.aite.fill(-1);
    r.torikumi_no.fill(-1);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    kyuujou_flag[banduke_order[p]] = 0;
  }
}

void world_generate(std::uint32_t seed) {
  std::mt19937 rng(seed);
  for (int p = 0; p < kRikisiCount; ++p) banduke_order[p] = p;
  // Fisher-Yates from the end, on raw engine output, which the standard fixes, so a seed gives the
  // same order on every library.
  for (int i = kRikisiCount - 1; i > 0; --i) std::swap(banduke_order[i], banduke_order[rng() % (i + 1)]);
  ranks_from_order();
  for (RikisiRecord& r : rikisi_table) {
    r.heyaID = static_cast<std::int8_t>(1 + rng() % (kHeyaCount - 1));
    r.aite_win.fill(0);
    r.aite_lost.fill(0);
  }
  for (int a = 0; a < kDivisionStart[1]; ++a) {
    for (int b = a + 1; b < kDivisionStart[1]; ++b) {
      // Drawn into locals so wins always take the earlier number; each score is then mirrored into
      // both records.
      const int wins = static_cast<int>(rng() % 4);
      const int losses = static_cast<int>(rng() % 4);
      const int sa = banduke_order[a];
      const int sb = banduke_order[b];
      rikisi_table[sa].aite_win[sb] = rikisi_table[sb].aite_lost[sa] = wins;
      rikisi_table[sa].aite_lost[sb] = rikisi_table[sb].aite_win[sa] = losses;
    }
  }
}

void results_write(int d, std::uint32_t seed) {
  // Each day has its own stream, so its results don't depend on draws made for earlier days.
  std::mt19937 rng(seed * 31 + static_cast<std::uint32_t>(d));
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[s];
    const std::int32_t t = r.aite[d];
    if (t == 999) {
      r.winflag[d] = 1;
    } else if (t > s && t < kRikisiCount) {
      // Only the lower slot of a pair draws: for 5 against 9 the coin falls at s = 5 and s = 9 is
      // skipped.
      const bool first_wins = rng() % 2 == 0;
      r.winflag[d] = first_wins ? 1 : 0;
      r.lostflag[d] = first_wins ? 0 : 1;
      rikisi_table[t].winflag[d] = first_wins ? 0 : 1;
      rikisi_table[t].lostflag[d] = first_wins ? 1 : 0;
    }
  }
}

AiteTable aite_table() {
  AiteTable out{};
  for (int s = 0; s < kRikisiCount; ++s) out[s] = rikisi_table[s].aite;
  return out;
}

void tournament_run(std::uint32_t seed, const std::vector<Withdrawal>& withdrawals, Variant variant,
                    const std::function<void()>& evening, const std::function<void(int, const AiteTable&)>& check) {
  const auto withdraw_for = [&withdrawals](int for_day) {
    for (const Withdrawal& w : withdrawals) {
      // The position is a ranking place, so it goes through banduke_order to reach the slot.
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
  for (int d = 1; d < kBashoDays; ++d) {
    results_write(d - 1, seed);
    day = 11 + d;
    withdraw_for(day);
    // Copied before the evening changes aite, so check can compare old and new.
    const AiteTable before = aite_table();
    evening();
    check(d, before);
  }
}

}  // namespace pairing_testing
