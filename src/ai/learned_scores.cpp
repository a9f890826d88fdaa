/*
 * Stores what wrestlers have learned about each other: packed two-bit scores per ordered pair, and
 * 16-bit counters in tables that may be absent. A score is read from a pair's record, moved by a
 * random draw and stored back. The record getters return null when the score tables are absent or
 * a slot is invalid, but the counter accessors check nothing, so learning_extension_present has to
 * hold before they are used. A new world fills whole tables; resetting one wrestler renews his row
 * and his column.
 */
#include "ai/learned_scores.h"

#include <algorithm>
#include <cstring>

#include "bout/engine/bout.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"

std::array<std::array<std::uint16_t, kTatiaiPatterns>, kRikisiCount> tatiai_kouka_run{};
std::array<std::array<std::uint16_t, kTatiaiPatterns>, kRikisiCount> tatiai_bosuu_run{};

void tatiai_run_stats_clear() {
  for (auto& row : tatiai_kouka_run) row.fill(0);
  for (auto& row : tatiai_bosuu_run) row.fill(0);
}

namespace {
[[maybe_unused]] const bool registered = world_reset_register(&tatiai_run_stats_clear);
}  // namespace

// Slot 0 is the top two bits and slot 3 the lowest: for byte 0xAA and slot 1 the shift is 4, and
// 0x0A & 3 gives 2.
std::int8_t ai_score_get(std::uint8_t byte, std::int8_t slot) {
  if (slot < 0 || slot > 3) return 0;
  return static_cast<std::int8_t>(byte >> (6 - 2 * slot) & 3);
}

// Clears the slot's two bits before setting the new ones, so the other three scores stay. Storing
// 3 in slot 1 of 0xAA gives 0x8A | 0x30 = 0xBA; a score outside 0..3 is stored as 0, not clamped
// to the nearer end.
std::uint8_t ai_score_set(std::uint8_t byte, std::int8_t slot, std::int8_t score) {
  if (slot < 0 || slot > 3) return byte;
  const int shift = 6 - 2 * slot;
  const int bits = (score >= 1 && score <= 3) ? score : 0;
  return static_cast<std::uint8_t>((byte & ~(3 << shift)) | bits << shift);
}

bool learned_scores_present() {
  return memoryfusokuflag == 0 && LearnedScoreTable != nullptr && TatiaiScoreTable != nullptr;
}

bool learning_extension_present() {
  return memoryfusokuflag == 0 && memorykakuchouflag == 1 && rbetuw_kouka != nullptr && rbetuw_bosuu != nullptr &&
         rbetut_kouka != nullptr && rbetut_bosuu != nullptr;
}

namespace {
std::size_t pair_index(int w, int o) {
  return static_cast<std::size_t>(w) * kRikisiCount + static_cast<std::size_t>(o);
}
}  // namespace

std::uint8_t* learned_record(int w, int o) {
  if (!learned_scores_present() || !rikisi_slot_valid(w) || !rikisi_slot_valid(o)) return nullptr;
  return LearnedScoreTable + pair_index(w, o) * AI_RECORD_BYTES;
}

std::uint8_t* tatiai_record(int w, int o) {
  if (!learned_scores_present() || !rikisi_slot_valid(w) || !rikisi_slot_valid(o)) return nullptr;
  return TatiaiScoreTable + pair_index(w, o) * kTatiaiScoreBytes;
}

// Score n lies in byte n / 4, slot n % 4, so n = 6 is slot 2 of byte 1. The record must not be
// null and n must fall within it.
int record_score(const std::uint8_t* record, int n) {
  return ai_score_get(record[n / 4], static_cast<std::int8_t>(n % 4));
}

void record_score_store(std::uint8_t* record, int n, int score) {
  record[n / 4] = ai_score_set(record[n / 4], static_cast<std::int8_t>(n % 4), static_cast<std::int8_t>(score));
}

// Until w has met o as often as w's threshold asks, the answer is w himself, which selects the
// diagonal record (w, w) in a pair table.
int learn_record_opponent(int w, int o) {
  return meet_count[static_cast<std::size_t>(w)][static_cast<std::size_t>(o)] >=
                 learn_threshold[static_cast<std::size_t>(w)]
             ? o
             : w;
}

// Classes 0..4 mean that x has the smaller banduke_jun, 5..9 that he has not, with the widest gaps
// at the ends. For x ahead, nameids 2 and 5 give gap 3 and class 1; with the two swapped, gap -3
// gives 8. A gap of 0, or one that contradicts the jun order, falls into 4 or 5.
int rank_gap_class(int x, int y) {
  const RikisiRecord& rx = rikisi_table[static_cast<std::size_t>(x)];
  const RikisiRecord& ry = rikisi_table[static_cast<std::size_t>(y)];
  const int gap = ry.banduke_nameid - rx.banduke_nameid;  // > 0: y's class is lower
  if (rx.banduke_jun < ry.banduke_jun) {
    if (gap >= 4) return 0;
    if (gap == 3) return 1;
    if (gap == 2) return 2;
    if (gap == 1) return 3;
    return 4;
  }
  if (gap <= -4) return 9;
  if (gap == -3) return 8;
  if (gap == -2) return 7;
  if (gap >= 0) return 5;
  return 6;
}

int rank_gap_up(int g) { return AIhyoka_updownkakuritu[0][static_cast<std::size_t>(std::clamp(g, 0, 9))]; }
int rank_gap_down(int g) { return AIhyoka_updownkakuritu[1][static_cast<std::size_t>(std::clamp(g, 0, 9))]; }

namespace {
bool draw_succeeds(int percent) { return GetRand(99) < percent; }
}  // namespace

int score_raise(int score, int percent) {
  // Returning before the draw leaves the random sequence untouched at the limit, unlike the pair
  // versions, which draw even when both scores are at theirs.
  if (score >= 3) return score;
  return draw_succeeds(percent) ? score + 1 : score;
}

int score_lower(int score, int percent) {
  if (score <= 0) return score;
  return draw_succeeds(percent) ? score - 1 : score;
}

// One draw decides for both scores, so they move together or not at all; each is then capped on
// its own, so 3 and 1 become 3 and 2.
void score_pair_raise(int& a, int& b, int percent) {
  if (!draw_succeeds(percent)) return;
  a = std::min(a + 1, 3);
  b = std::min(b + 1, 3);
}

void score_pair_lower(int& a, int& b, int percent, int times) {
  if (!draw_succeeds(percent)) return;
  a = std::max(a - times, 0);
  b = std::max(b - times, 0);
}

namespace {
constexpr std::size_t kWazaCells = std::size_t{kWazaActions} * kYotsuClasses;  // per pair
// Cells run by pair, then action, then yotsu. A pair's kWazaCells values are therefore contiguous,
// which lets the slot reset replace them in one copy.
std::size_t waza_cell(int w, int o, int action, int yotsu) {
  return pair_index(w, o) * kWazaCells + static_cast<std::size_t>(action) * kYotsuClasses +
         static_cast<std::size_t>(yotsu);
}
std::size_t tatiai_cell(int w, int o, int pattern) {
  return pair_index(w, o) * kTatiaiPatterns + static_cast<std::size_t>(pattern);
}
}  // namespace

std::uint16_t& rbetuw_kouka_at(int w, int o, int action, int yotsu) {
  return rbetuw_kouka[waza_cell(w, o, action, yotsu)];
}
std::uint16_t& rbetuw_bosuu_at(int w, int o, int action, int yotsu) {
  return rbetuw_bosuu[waza_cell(w, o, action, yotsu)];
}
std::uint16_t& rbetut_kouka_at(int w, int o, int pattern) { return rbetut_kouka[tatiai_cell(w, o, pattern)]; }
std::uint16_t& rbetut_bosuu_at(int w, int o, int pattern) { return rbetut_bosuu[tatiai_cell(w, o, pattern)]; }

std::array<std::uint8_t, AI_RECORD_BYTES> learned_record_new() {
  std::array<std::uint8_t, AI_RECORD_BYTES> record;
  // Each byte 0xAA holds four scores of 2, the starting value.
  record.fill(0xAA);
  if (AIkotesukui == 1) {
    for (int action = kMigiKotenage; action <= kHidariSukuinage; ++action) {
      for (int key = action * 320; key < (action + 1) * 320; ++key) {
        const int n = ai_index_table[static_cast<std::size_t>(key)];
        if (n >= 0 && n < kSituationSlots) record_score_store(record.data(), n, 0);
      }
    }
  }
  return record;
}

namespace {
// Rows of w in the statistics kept per wrestler, saved and since start-up.
void wrestler_stats_clear(int w) {
  const auto s = static_cast<std::size_t>(w);
  for (int action = 0; action < kWazaActions; ++action) {
    const auto a = static_cast<std::size_t>(action);
    waza_kouka[a][s].fill(0);
    waza_bosuu[a][s].fill(0);
    waza_kouka_run[a][s].fill(0);
    waza_bosuu_run[a][s].fill(0);
  }
  tatiai_kouka[s].fill(0);
  tatiai_bosuu[s].fill(0);
  tatiai_kouka_run[s].fill(0);
  tatiai_bosuu_run[s].fill(0);
}

// `count` copies of the record of `record_bytes` at `at`: the record once,
// then what is written so far copied after itself, in ever larger blocks.
void records_fill(void* at, const void* record, std::size_t record_bytes, std::size_t count) {
  auto* bytes = static_cast<unsigned char*>(at);
  std::memcpy(bytes, record, record_bytes);
  const std::size_t total = record_bytes * count;
  // Each block is no longer than what is already written, so source and target do not overlap, as
  // memcpy requires. A 10-byte record times 5 grows from 10 to 20, 40 and 50, the last block cut
  // to the 10 bytes left.
  for (std::size_t done = record_bytes; done < total;) {
    const std::size_t n = std::min(done, total - done);
    std::memcpy(bytes + done, bytes, n);
    done += n;
  }
}

// A table of per-pair records of `cells` values each, [wrestler][opponent]:
// w's row (one block) and w's column (one record in each row of the others)
// set to `record`.
template <class T>
void slot_row_and_column_set(T* table, std::size_t cells, const T* record, int w) {
  const std::size_t record_bytes = cells * sizeof(T);
  records_fill(table + pair_index(w, 0) * cells, record, record_bytes, kRikisiCount);
  // Column records lie a whole row apart, so each needs its own copy; at o == w the diagonal
  // record is rewritten with the same bytes.
  for (int o = 0; o < kRikisiCount; ++o) std::memcpy(table + pair_index(o, w) * cells, record, record_bytes);
}
}  // namespace

void learning_new_world_fill() {
  if (learned_scores_present()) {
    // One wrestler's row of records, then that row copied to every wrestler.
    const auto fresh = learned_record_new();
    const std::size_t row_bytes = std::size_t{kRikisiCount} * AI_RECORD_BYTES;
    records_fill(LearnedScoreTable, fresh.data(), AI_RECORD_BYTES, kRikisiCount);
    for (std::size_t w = 1; w < kRikisiCount; ++w)
      std::memcpy(LearnedScoreTable + w * row_bytes, LearnedScoreTable, row_bytes);
    std::memset(TatiaiScoreTable, 0xAA, kTatiaiScoreTableBytes);
  }
  if (learning_extension_present()) {
    std::memset(rbetuw_kouka, 0, kRbetuwBytes);
    std::memset(rbetuw_bosuu, 0, kRbetuwBytes);
    std::memset(rbetut_kouka, 0, kRbetutBytes);
    std::memset(rbetut_bosuu, 0, kRbetutBytes);
  }
}

void learning_slot_reset(int w, bool reincarnation) {
  if (!rikisi_slot_valid(w)) return;
  const auto s = static_cast<std::size_t>(w);
  learn_threshold[s] = learn_threshold_default;
  for (int o = 0; o < kRikisiCount; ++o) {
    // Both directions are cleared, so with a positive threshold learn_record_opponent falls back
    // to the wrestler's own record in pairings with w.
    meet_count[s][static_cast<std::size_t>(o)] = 0;
    meet_count[static_cast<std::size_t>(o)][s] = 0;
  }
  wrestler_stats_clear(w);
  if (learning_extension_present()) {
    constexpr std::array<std::uint16_t, kWazaCells> kNoWaza{};
    constexpr std::array<std::uint16_t, kTatiaiPatterns> kNoTatiai{};
    slot_row_and_column_set(rbetuw_kouka, kWazaCells, kNoWaza.data(), w);
    slot_row_and_column_set(rbetuw_bosuu, kWazaCells, kNoWaza.data(), w);
    slot_row_and_column_set(rbetut_kouka, kTatiaiPatterns, kNoTatiai.data(), w);
    slot_row_and_column_set(rbetut_bosuu, kTatiaiPatterns, kNoTatiai.data(), w);
  }
  // A reincarnation keeps the learned scores in both tables, although the threshold, meeting
  // counts and statistics have been reset above.
  if (!reincarnation && learned_scores_present()) {
    const auto fresh = learned_record_new();
    std::array<std::uint8_t, kTatiaiScoreBytes> fresh_tatiai;
    fresh_tatiai.fill(0xAA);
    slot_row_and_column_set(LearnedScoreTable, AI_RECORD_BYTES, fresh.data(), w);
    slot_row_and_column_set(TatiaiScoreTable, kTatiaiScoreBytes, fresh_tatiai.data(), w);
  }
}
