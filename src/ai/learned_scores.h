// The learning AI's store of 2-bit scores: packing, the score records of a
// pair of wrestlers, the record choice by meetings, the rank-gap class that
// picks the chance of every move, the reinforcement steps, the counters of
// attempts and successes, and the values of a new world or a refilled slot.
#pragma once

#include <array>
#include <cstdint>

#include "model/learning.h"
#include "model/saved.h"

// ---- packing -------------------------------------------------------------------
// Slot s (0..3) of a byte holds bits 7-2s and 6-2s: slot 0 is the top pair.
// A slot outside 0..3 reads 0.
std::int8_t ai_score_get(std::uint8_t byte, std::int8_t slot);
// The byte with the slot's two bits replaced by the score; a score outside
// 1..3 writes 0; a slot outside 0..3 leaves the byte as it is.
std::uint8_t ai_score_set(std::uint8_t byte, std::int8_t slot, std::int8_t score);

// ---- charge-plan counters since start-up (not saved) -------------------------------
extern std::array<std::array<std::uint16_t, kTatiaiPatterns>, kRikisiCount> tatiai_kouka_run;
extern std::array<std::array<std::uint16_t, kTatiaiPatterns>, kRikisiCount> tatiai_bosuu_run;
void tatiai_run_stats_clear();

// ---- which tables exist --------------------------------------------------------------
// The two score tables are held (never in memory-short mode).
bool learned_scores_present();
// The four per-opponent counters are held (memory extension, not memory-short).
bool learning_extension_present();

// ---- score records ------------------------------------------------------------------
// Record (w, o) of the action scores (386 bytes) or of the charge scores
// (5 bytes); nullptr when the table is absent or a slot is out of range.
std::uint8_t* learned_record(int w, int o);
std::uint8_t* tatiai_record(int w, int o);
// Score of slot n (action slot 0..1543 or charge pattern 0..19) of a record.
int record_score(const std::uint8_t* record, int n);
void record_score_store(std::uint8_t* record, int n, int score);

// The opponent index of the record w reads against o: o once w has met o at
// least learn_threshold[w] times, else w (his general record).
int learn_record_opponent(int w, int o);

// ---- rank gap ----------------------------------------------------------------------------
// 0..9: 0 when x ranks far above y, 4 above within his class, 5..9 from level
// to far below (by banduke_jun and banduke_nameid).
int rank_gap_class(int x, int y);
int rank_gap_up(int g);    // AIhyoka_updownkakuritu up row, class g
int rank_gap_down(int g);  // down row

// ---- reinforcement (each draw is GetRand(99), a success below the percentage) ------------
// One score by 1; a score that cannot move takes no draw.
int score_raise(int score, int percent);
int score_lower(int score, int percent);
// Two scores with one draw made whatever they are; on success each moves by
// `times` (a lowering of 2 is "lower twice"), stopping at 0 and 3.
void score_pair_raise(int& a, int& b, int percent);
void score_pair_lower(int& a, int& b, int percent, int times);

// ---- counters -----------------------------------------------------------------------------
inline void count_up(std::int32_t& c) {
  if (c < INT32_MAX) ++c;
}
inline void count_up(std::uint16_t& c) {
  if (c < UINT16_MAX) ++c;
}
// The per-opponent counters of one pair (only call when the extension is present).
std::uint16_t& rbetuw_kouka_at(int w, int o, int action, int yotsu);
std::uint16_t& rbetuw_bosuu_at(int w, int o, int action, int yotsu);
std::uint16_t& rbetut_kouka_at(int w, int o, int pattern);
std::uint16_t& rbetut_bosuu_at(int w, int o, int pattern);

// ---- new world and refilled slots ------------------------------------------------------------
// The action-score record of a new world: every score 2, and with AIkotesukui
// 1 every slot of actions 18..21 at 0. Needs ai_index_table built.
std::array<std::uint8_t, AI_RECORD_BYTES> learned_record_new();
// The learning tables of a new world: every score record to the new-world
// values, the charge scores 2, the per-opponent counters 0. Tables that were
// not allocated are left alone; meetings, thresholds and statistics are the
// new world's own steps.
void learning_new_world_fill();
// A recruit takes slot w: threshold, meetings both ways and w's statistics
// reset; the per-opponent counters of w against everyone and of everyone
// against w cleared; unless he is a reincarnation, every score record (w, o)
// and (o, w) back to the new-world values.
void learning_slot_reset(int w, bool reincarnation);
