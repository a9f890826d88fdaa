// The working data of one next-ranking-list step and its phases, shared by
// the files that make the list (and by their tests, which run a phase on a
// world set up by hand).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/rikisi.h"
#include "model/settings.h"
#include "model/world_sizes.h"

// ---- the promotion settings, by name ---------------------------------------------
inline int yokoduna_basho_wins() { return shousinsettei2[0]; }
inline int yokoduna_basho_count() { return shousinsettei2[1]; }
inline int yokoduna_total_wins() { return shousinsettei2[2]; }
inline int yokoduna_prior_rule() { return shousinsettei3; }
inline int yokoduna_mark_rule() { return shousinsettei[1]; }
inline int ozeki_min_wins(int k) { return shousinsettei[static_cast<std::size_t>(2 + k)]; }
inline int ozeki_min_sanyaku_wins(int k) { return shousinsettei[static_cast<std::size_t>(6 + k)]; }
inline int ozeki_max_count(int k) { return shousinsettei[static_cast<std::size_t>(10 + k)]; }
inline int ozeki_percent(int k) { return shousinsettei[static_cast<std::size_t>(14 + k)]; }
inline int ozeki_return_wins() { return shousinsettei[18]; }
inline int ozeki_keep_wins() { return shousinsettei[19]; }
inline int kadoban_max_wins() { return shousinsettei[20]; }
inline constexpr int kOzekiVariants = 4;

inline constexpr std::int32_t kRecruitScore = 999999;
inline constexpr int kSekitoriEnd = 68;  // makuuti and jyuuryou: positions 0-67

struct BandukeWork {
  // The old list, by slot.
  std::array<std::int8_t, kRikisiCount> old_class;
  std::array<std::int8_t, kRikisiCount> old_number;
  std::array<std::int8_t, kRikisiCount> old_side;
  std::array<std::int32_t, kRikisiCount> old_pos;
  std::array<std::int32_t, kRikisiCount> old_at;  // slot at each old position, -1 none
  // Slot of each old (class, number, side), -1 none.
  std::array<std::array<std::array<std::int16_t, 2>, 128>, 10> old_rank_slot;
  int y0, o0, s0;  // yokoduna, oozeki and sekiwake of the old list
  int y, o, s;     // and of the new list
  std::array<std::int32_t, kRikisiCount> wins;
  std::array<std::int32_t, kRikisiCount> losses;
  std::array<std::int32_t, kRikisiCount> score;
  std::array<std::int32_t, kRikisiCount> sorted;  // slots by placement score
  // The new list: slots by new position, the first `placed` valid.
  std::array<std::int32_t, kRikisiCount> list;
  int placed;
  std::array<std::uint8_t, kRikisiCount> is_placed;
  std::array<std::uint8_t, kRikisiCount> moved;

  bool recruit(int slot) const;
  bool winning(int slot) const { return wins[static_cast<std::size_t>(slot)] > losses[static_cast<std::size_t>(slot)]; }
  // The old holder of a rank, -1 none.
  int old_holder(int rank_class, int number, int side) const;
  void place(int slot);
  // The last placed entry taken off the list.
  void unplace_last();
  // The entry at p taken out and put in at t < p; t .. p - 1 move down one.
  void move_up(int p, int t);
};
extern BandukeWork banduke_work;

// ---- the phases (each false when the window went; game_state is then 1) -----------
// 1: old ranks, old counts, wins and losses (absences counted as losses).
void banduke_work_prepare(BandukeWork& w);
// 2: the placement scores and the sorted order.
void banduke_scores_sort(BandukeWork& w);
std::int32_t banduke_score_step(std::int32_t old_pos, std::int32_t wins);
// 3: yokoduna, oozeki and sekiwake.
bool banduke_top_place(BandukeWork& w);
// 4: everyone else, the promotee and demotee passes and the guarded passes.
bool banduke_lower_place(BandukeWork& w);
void banduke_sekitori_fill(BandukeWork& w);
void banduke_division_fill(BandukeWork& w, int division);  // 2 makusita .. 5 jonokuti
void banduke_promotee_passes(BandukeWork& w);
void banduke_demotee_passes(BandukeWork& w);
bool banduke_guarded_passes(BandukeWork& w);
// One guarded pass of `kind` (1-3) for rank class `rank_class` (5-9): the
// moves made (101 when it stopped at its bound and showed its notice);
// -1 when the window went at the notice.
int banduke_guarded_pass(BandukeWork& w, int kind, int rank_class);
// 5: the tsukedashi debutant.
bool tukedasi_debut(BandukeWork& w);
// 6: positions, classes, numbers and sides written into the records.
void banduke_final_number(BandukeWork& w);
// 7: the make-koshi limits.
bool makekosi_limits_apply(BandukeWork& w);
// The two settings as data/makekosibandukesisuu.csv gives them (the file
// created when missing); false when it cannot be created (game_state 1).
bool makekosi_settings_read(int& margin, int& keep_rule);
// The phase-2 repetitions made by the last run (for the benchmark's report).
extern int makekosi_phase2_repetitions;
// 8: labels, the lists in ranking order, the resets, best ranks, archive.
bool banduke_end_step(BandukeWork& w);
void banduke_label_write(int slot);

// ---- shared screen helpers --------------------------------------------------------
// Waits for a press on the proceed tab or Enter (keypad Enter too), repeating
// the release-and-press wait; false when the window is gone (game_state 1).
bool proceed_wait();
// A cleared screen with the standard frame.
void frame_screen_begin();
// The stable name and the hometown name of a slot ("" when out of range).
const char* heya_name_of_slot(int slot);
const char* hometown_name_of_slot(int slot);
const char* sikona_of_slot(int slot);
