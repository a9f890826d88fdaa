// Internal to the schedule library: what the draft and the evening pairings
// share. Who takes part, the candidate test, the pairing write, the plain and
// rationed scans over a list of positions, the search by rank of the draft
// and the top twenty, and the card written into aite from torikumi_genan.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "model/world.h"

namespace torikumi {

inline constexpr std::int32_t kNoEntry = -1;
inline constexpr std::int32_t kUnpaired = 999;
inline constexpr int kLowerStart = 68;  // makusita and below fight at most seven days
inline constexpr int kLowerMaxDays = 7;
inline constexpr int kRationPasses = 14;
inline constexpr int kDivisions = 6;
inline constexpr int kTopBandEnd = 20;  // the top twenty get a schedule of all days

// The withdrawal-aware path leaves out wrestlers with kyuujou_flag 1; the
// plain path takes everyone.
enum class Path { kyuujou, plain };

inline int division_of(int pos) {
  int div = 0;
  while (div + 1 < kDivisions && pos >= kDivisionStart[div + 1]) ++div;
  return div;
}

// A position whose slot is out of range is treated as absent, never paired.
inline bool slot_ok(int pos) { return rikisi_slot_valid(banduke_order[pos]); }

inline bool takes_part(int pos, Path path) {
  if (!slot_ok(pos)) return false;
  return path == Path::plain || kyuujou_flag[banduke_order[pos]] != 1;
}

inline const RikisiRecord& rikisi_at(int pos) { return rikisi_table[banduke_order[pos]]; }

inline bool below_day_limit(int pos) { return pos < kLowerStart || torikumi_work_b[pos] < kLowerMaxDays; }

// Whether a search is made for cell (p, d). Nothing a search changes touches
// p's own cell, flag or count before it ends, so the test made once holds for
// every scan and pass of the search.
inline bool searchable(int p, int d, Path path) {
  return torikumi_genan[p][d] == kNoEntry && takes_part(p, path) && below_day_limit(p);
}

// What a scan adds to the candidate test: pass 0 is a plain scan, passes
// 1..14 admit cross-division counts up to the pass; the candidate's rank
// number must lie within suuji_lo..suuji_hi.
struct ScanLimit {
  int pass = 0;
  int suuji_lo = INT_MIN;
  int suuji_hi = INT_MAX;
};

inline bool qualifies(int p, int d, int q, const ScanLimit& limit, Path path) {
  for (std::int32_t met : torikumi_genan[p]) {
    if (met == q) return false;
  }
  if (!takes_part(q, path)) return false;
  if (rikisi_at(q).heyaID == rikisi_at(p).heyaID) return false;  // also excludes p himself
  if (torikumi_genan[q][d] != kNoEntry) return false;
  if (!below_day_limit(q)) return false;
  if (limit.pass != 0 && torikumi_work_a[q] > limit.pass) return false;
  const int suuji = rikisi_at(q).banduke_suuji;
  return suuji >= limit.suuji_lo && suuji <= limit.suuji_hi;
}

// On a pairing both cells name each other; a rationed scan counts the
// partner's cross-division bout; the lower divisions count their days.
inline void pair(int p, int d, int q, bool rationed) {
  torikumi_genan[p][d] = q;
  torikumi_genan[q][d] = p;
  if (rationed) ++torikumi_work_a[q];
  if (q >= kLowerStart) ++torikumi_work_b[q];
  if (p >= kLowerStart) ++torikumi_work_b[p];
}

// A search that found nobody: a win by default, which counts as a day below jyuuryou.
inline void unpaired_mark(int p, int d) {
  torikumi_genan[p][d] = kUnpaired;
  if (p >= kLowerStart) ++torikumi_work_b[p];
}

// Candidates in the order they are tried (banzuke positions).
using Candidates = std::span<const std::int32_t>;

// Every position in banzuke order; a division block is a slice of it.
inline constexpr std::array<std::int32_t, kRikisiCount> kPositions = [] {
  std::array<std::int32_t, kRikisiCount> out{};
  for (int p = 0; p < kRikisiCount; ++p) out[p] = p;
  return out;
}();
inline Candidates division_block(int div) {
  return Candidates(kPositions).subspan(kDivisionStart[div], kDivisionStart[div + 1] - kDivisionStart[div]);
}

// Returned by a scan that pumped and found the window gone.
inline constexpr int kScanGone = -2;

// How a scan walks its list: from the first place or the last, and whether it
// pumps the window before each candidate it tries.
struct ScanWay {
  bool backward = false;
  bool pump_each = false;
};

// The first qualifying candidate of the list, -1 for none, kScanGone when a
// pump found the window gone (game_state is then 1).
int scan(int p, int d, Candidates list, const ScanLimit& limit, Path path, ScanWay way = {});
// Passes 1..14 of the list within the rank numbers of `band`; the first pass
// that yields a partner ends it.
int rationed_scan(int p, int d, Candidates list, ScanLimit band, Path path, ScanWay way = {});

// The search of the draft and of the evening's top twenty for a searchable
// cell: the own division block in banzuke order, then each lower block by
// rationed passes, pairing the first found; 999 when nobody fits.
void search_by_rank(int p, int d, Path path);

// aite of day d of every ranked wrestler from the cells: 999, the slot at the
// cell's position, or -1.
void aite_day_write(int d);

}  // namespace torikumi
