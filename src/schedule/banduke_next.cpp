/*
 * Makes the next ranking list in eight phases, which banduke_next_make runs in order on one shared
 * BandukeWork. Old ranks and results are first copied out of rikisi_table, so later phases can
 * overwrite the records and still compare with the old list. Old position plus a step for wins
 * gives the sorted order, from which yokoduna, oozeki and sekiwake are appended class by class
 * before everyone else is placed and numbered. The last phase rebuilds the lists, clears the
 * tournament's marks and writes the archive. A phase returning false, or a closed window, ends the
 * run with the records as they then stand.
 */
#include "schedule/banduke_next.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "model/heya.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"

BandukeWork banduke_work{};

namespace {

RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// After a reset the lookup tables hold 0, which is a slot and not the -1 for none, so
// banduke_work_prepare must run before old_holder or old_at is used.
void work_reset() { banduke_work = BandukeWork{}; }
[[maybe_unused]] const bool registered = world_reset_register(&work_reset);

}  // namespace

// ---- the working data ------------------------------------------------------------------

bool BandukeWork::recruit(int slot) const { return rikisi_table[at(slot)].sindesi_flag == 1; }

int BandukeWork::old_holder(int rank_class, int number, int side) const {
  // Sides are 1 and 2 in the records but 0 and 1 in the table, hence the side - 1 below.
  if (rank_class < 0 || rank_class > 9 || number < 0 || number > 127 || side < 1 || side > 2) return -1;
  return old_rank_slot[at(rank_class)][at(number)][at(side - 1)];
}

void BandukeWork::place(int slot) {
  // Nothing here tests for a duplicate: the caller must have seen is_placed at 0, or the slot
  // would stand in the list twice.
  list[at(placed++)] = slot;
  is_placed[at(slot)] = 1;
}

// The slot stays in list beyond the new count and is simply no longer valid. At least one entry
// must be placed.
void BandukeWork::unplace_last() { is_placed[at(list[at(--placed)])] = 0; }

// With p 5 and t 2, entries 2 to 4 move to 3 to 5 and the old entry 5 lands at 2. The ranges
// overlap to the right, so the copy has to run backwards.
void BandukeWork::move_up(int p, int t) {
  const std::int32_t x = list[at(p)];
  std::copy_backward(list.begin() + t, list.begin() + p, list.begin() + p + 1);
  list[at(t)] = x;
}

// Resetting the counts is enough: the old slots stay in the arrays but lie beyond the count.
void promotion_lists_clear() {
  shoushin_count = 0;
  ozeki_count = 0;
}

// ---- phase 1: the old list, wins and losses --------------------------------------------

void banduke_work_prepare(BandukeWork& w) {
  for (auto& by_number : w.old_rank_slot) {
    for (auto& sides : by_number) sides.fill(-1);
  }
  w.old_at.fill(-1);
  w.y0 = w.o0 = w.s0 = 0;
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rec(s);
    w.old_class[at(s)] = r.banduke_nameid;
    w.old_number[at(s)] = r.banduke_suuji;
    w.old_side[at(s)] = r.touzai;
    w.old_pos[at(s)] = r.banduke_jun;
    // When two records share a position, the lower slot keeps it; the rank cell below follows the
    // same rule.
    if (rikisi_slot_valid(r.banduke_jun) && w.old_at[at(r.banduke_jun)] < 0) w.old_at[at(r.banduke_jun)] = s;
    if (r.banduke_nameid >= 0 && r.banduke_nameid <= 9 && r.banduke_suuji >= 0 && r.touzai >= 1 && r.touzai <= 2) {
      auto& cell = w.old_rank_slot[at(r.banduke_nameid)][at(r.banduke_suuji)][at(r.touzai - 1)];
      if (cell < 0) cell = static_cast<std::int16_t>(s);
    }
    if (r.banduke_nameid == banduke_class::yokoduna) ++w.y0;
    if (r.banduke_nameid == banduke_class::oozeki) ++w.o0;
    if (r.banduke_nameid == banduke_class::sekiwake) ++w.s0;

    // An absence counts as a loss while the division's bouts are not all counted.
    const BashoDays days = basho_days_of(r, kyuujou_day[at(s)]);
    w.wins[at(s)] = days.wins;
    // 8 wins, 4 losses and 3 absences are stored as 8 and 7, so winning() still holds for him.
    w.losses[at(s)] = days.losses + days.absences;
  }
}

// ---- phase 2: placement scores ---------------------------------------------------------

namespace {

// Steps by wins: sekitori (positions 0-67) by 15 .. 1 wins, then any other.
constexpr std::array<std::int32_t, 16> kSekitoriStep = {-29, -25, -21, -17, -13, -9, -5, -2,
                                                        2,   5,   9,   13,  17,  21, 24, 27};
// The lower divisions by 7 .. 1 wins, then any other: makusita, sandanme, jonidan and jonokuti.
struct LowerStep {
  int first_pos;
  std::array<std::int32_t, 8> step;
};
// The rows must stay in ascending first_pos, because banduke_score_step takes the last row that
// matches.
constexpr std::array<LowerStep, 3> kLowerStep = {{
    {68, {-70, -60, -35, -20, 15, 25, 50, 70}},
    {188, {-100, -85, -55, -34, 21, 35, 70, 100}},
    {388, {-140, -120, -80, -40, 24, 41, 85, 120}},
}};

}  // namespace

// A negative step moves a wrestler up. From position 10, 8 wins give index 7 and -2, for a score
// of 8; 7 wins give index 8 and +2, for 12. From position 100, 4 wins give index 3 and -20, for
// 80. No wins, or a count outside the table, takes the last and heaviest step.
std::int32_t banduke_score_step(std::int32_t old_pos, std::int32_t wins) {
  if (old_pos < kSekitoriEnd) return kSekitoriStep[at(wins >= 1 && wins <= 15 ? 15 - wins : 15)];
  const LowerStep* row = &kLowerStep[0];
  // There is no break, so the last matching row stays: position 200 passes 68 and 188 but not 388
  // and uses the second row.
  for (const LowerStep& s : kLowerStep) {
    if (old_pos >= s.first_pos) row = &s;
  }
  return row->step[at(wins >= 1 && wins <= 7 ? 7 - wins : 7)];
}

void banduke_scores_sort(BandukeWork& w) {
  for (int s = 0; s < kRikisiCount; ++s) {
    // A recruit's fixed score puts him behind every ranked wrestler, whatever his record says.
    w.score[at(s)] =
        w.recruit(s) ? kRecruitScore : w.old_pos[at(s)] + banduke_score_step(w.old_pos[at(s)], w.wins[at(s)]);
    w.sorted[at(s)] = s;
  }
  // Equal scores go to the higher old position: 8 wins from position 10 and 7 wins from position 6
  // both score 8, and the latter comes first. If that is equal too, the stable sort keeps slot
  // order.
  std::stable_sort(w.sorted.begin(), w.sorted.end(), [&](std::int32_t a, std::int32_t b) {
    return std::tie(w.score[at(a)], w.old_pos[at(a)]) < std::tie(w.score[at(b)], w.old_pos[at(b)]);
  });
}

// ---- phase 3: the top ranks -------------------------------------------------------------

namespace {

constexpr int kTopWindow = 40;  // the first 40 of the sorted order

// Places `slot` in a top class, the side by the parity within the class.
void top_place(BandukeWork& w, int slot, int rank_class, int& count) {
  // count is the number already in the class, so the first gets side 1, the second side 2 and the
  // third side 1 again.
  w.place(slot);
  RikisiRecord& r = rec(slot);
  r.banduke_nameid = static_cast<std::int8_t>(rank_class);
  r.banduke_suuji = 0;
  r.touzai = static_cast<std::int8_t>(count % 2 == 0 ? 1 : 2);
  ++count;
}

// Every top step but the oozeki promotion relies on this test to keep a slot from being placed
// twice.
bool free_for_top(const BandukeWork& w, int slot) { return !w.is_placed[at(slot)] && !w.recruit(slot); }

bool yokoduna_qualifies(const BandukeWork& w, int slot) {
  const RikisiRecord& r = rec(slot);
  const int wins = w.wins[at(slot)];
  if (wins < yokoduna_basho_wins()) return false;
  // The tournaments counted: this one and the hist_win entries after it.
  const int counted = std::min(yokoduna_basho_count(), kHistBasho);
  int total = wins;
  for (int i = 1; i < counted; ++i) total += r.hist_win[at(i)];
  if (total < yokoduna_total_wins()) return false;
  // Index 0 of these marks is the tournament just ended and 2 the oldest, since banduke_end_step
  // shifts them only after this phase. Rule 0 skips the test on the oldest mark, rule 1 asks for a
  // 1, and other values accept 1 or 2.
  const int prior = r.oozeki_yuushou[2];
  if (yokoduna_prior_rule() == 1 && prior != 1) return false;
  if (yokoduna_prior_rule() != 0 && yokoduna_prior_rule() != 1 && prior != 1 && prior != 2) return false;
  const int m1 = r.oozeki_yuushou[1], m0 = r.oozeki_yuushou[0];
  // Rule 0 accepts the pairs 1-1, 1-2 and 2-1 but not 2-2; rule 1 accepts 1-1 alone; other values
  // accept two positive marks.
  switch (yokoduna_mark_rule()) {
    case 0: return (m1 == 1 && m0 == 1) || (m1 == 1 && m0 == 2) || (m1 == 2 && m0 == 1);
    case 1: return m1 == 1 && m0 == 1;
    default: return m1 > 0 && m0 > 0;
  }
}

// The return notice of a former oozeki; false when the window went during its wait.
bool ozeki_return_notice(int slot) {
  frame_screen_begin();
  const unsigned grey = colour_text();
  DrawString(187, 369, ui(9853), grey);
  DrawFormatString(187, 385, grey, ui(9854), heya_name_of_slot(slot), hometown_name_of_slot(slot));
  DrawFormatString(187, 401, grey, ui(9855), sikona_of_slot(slot));
  DrawFormatString(187, 417, grey, ui(9856), ozeki_return_wins());
  DrawString(187, 433, ui(9857), grey);
  present_frame();
  // While the season screen is not shown, the notice is drawn without waiting for a press.
  if (!season_screen_shown()) return true;
  return proceed_wait();
}

int sanyaku_sum(int slot) {
  const RikisiRecord& r = rec(slot);
  return r.sanyaku_win[0] + r.sanyaku_win[1] + r.sanyaku_win[2];
}

}  // namespace

// Steps 1 and 2 append yokoduna, 3 to 6 oozeki and 7 to 10 sekiwake, so the list comes out grouped
// by class with placed equal to y + o + s. Each step takes from those the earlier ones left, so
// moving a step changes both who qualifies and the order within the class.
bool banduke_top_place(BandukeWork& w) {
  w.placed = 0;
  w.is_placed.fill(0);
  w.moved.fill(0);
  w.y = w.o = w.s = 0;
  // A callback returning false ends the scan and makes the result false. Steps that can lose the
  // window test that result; the others ignore it.
  const auto window = [&](auto f) {
    for (int i = 0; i < kTopWindow; ++i) {
      if (!f(static_cast<int>(w.sorted[at(i)]))) return false;
    }
    return true;
  };
  const auto whole = [&](auto f) {
    for (std::int32_t slot : w.sorted) {
      if (!f(static_cast<int>(slot))) return false;
    }
    return true;
  };

  // 1. Yokoduna stay.
  whole([&](int x) {
    // No win count is asked of a yokoduna; his score decides just the order among them.
    if (w.old_class[at(x)] == banduke_class::yokoduna && free_for_top(w, x))
      top_place(w, x, banduke_class::yokoduna, w.y);
    return true;
  });
  // 2. Yokoduna promotion.
  if (!window([&](int x) {
        if (!free_for_top(w, x) || !yokoduna_qualifies(w, x)) return true;
        top_place(w, x, banduke_class::yokoduna, w.y);
        // The count has to rise before the ceremony, which expects yokoduna_number to be his
        // ordinal already.
        lifetime_count_add(yokoduna_number);
        yokoduna_suikyojou_show(x);
        return game_state != kGameStateQuit;
      })) {
    return false;
  }
  // 3. Oozeki stay.
  window([&](int x) {
    if (w.old_class[at(x)] == banduke_class::oozeki && w.wins[at(x)] >= ozeki_keep_wins() && free_for_top(w, x)) {
      top_place(w, x, banduke_class::oozeki, w.o);
      rec(x).kadoban = 0;
    }
    return true;
  });
  // 4. Oozeki return.
  if (!whole([&](int x) {
        RikisiRecord& r = rec(x);
        if (w.old_class[at(x)] != banduke_class::sekiwake || r.moto_oozeki != 1) return true;
        // The flag goes before the wins are tested, so a former oozeki has this one tournament to
        // return; failing it, he needs the ordinary promotion.
        r.moto_oozeki = 0;
        if (w.wins[at(x)] < ozeki_return_wins() || !free_for_top(w, x)) return true;
        if (ozeki_count < kRikisiCount) ozeki_list[at(ozeki_count)] = x;
        ++ozeki_count;
        top_place(w, x, banduke_class::oozeki, w.o);
        r.kadoban = 0;
        return ozeki_return_notice(x);
      })) {
    return false;
  }
  // 5. Oozeki promotion: the four variants in order, a draw only where one applies.
  if (!window([&](int x) {
        if (w.recruit(x)) return true;
        for (int k = 0; k < kOzekiVariants; ++k) {
          // w.o is the count before he is added: with a maximum of 3 the variant is open at 3
          // oozeki and closed at 4.
          if (w.wins[at(x)] < ozeki_min_wins(k) || sanyaku_sum(x) < ozeki_min_sanyaku_wins(k) ||
              w.o > ozeki_max_count(k)) {
            continue;
          }
          // GetRand(99) yields 0 to 99, so 30 percent passes on 0 to 29. A failed draw moves on to
          // the next variant, which may draw again.
          if (GetRand(99) >= ozeki_percent(k)) continue;
          // Tested after the draw, so wrestlers already placed also use up random numbers; testing
          // earlier would change every later draw.
          if (w.is_placed[at(x)]) return true;
          // Not done through top_place: the side and w.o are written after the ceremony, and stay
          // unwritten if the game quits during it.
          w.place(x);
          RikisiRecord& r = rec(x);
          r.banduke_nameid = banduke_class::oozeki;
          r.banduke_suuji = 0;
          r.kadoban = 0;
          dentatusiki_show(x);
          if (game_state == kGameStateQuit) return false;
          r.touzai = static_cast<std::int8_t>(w.o % 2 == 0 ? 1 : 2);
          ++w.o;
          return true;
        }
        return true;
      })) {
    return false;
  }
  // 6. Kadoban.
  whole([&](int x) {
    RikisiRecord& r = rec(x);
    // A first poor result keeps the rank and sets kadoban. With kadoban already 1 he is passed
    // over here and falls to step 10, unless step 5 has placed him.
    if (w.old_class[at(x)] == banduke_class::oozeki && w.wins[at(x)] <= kadoban_max_wins() && r.kadoban == 0 &&
        free_for_top(w, x)) {
      top_place(w, x, banduke_class::oozeki, w.o);
      r.kadoban = 1;
    }
    return true;
  });
  frame_screen_begin();
  DrawString(187, 369, ui(9858), colour_text());
  present_frame();
  // The last entry is still an oozeki here. With one yokoduna and one oozeki, both would be on
  // side 1; the oozeki goes to side 2 and completes the pair.
  if (w.o > 0 && w.y % 2 == 1) rec(w.list[at(w.placed - 1)]).touzai = 2;

  // 7. Sekiwake stay.
  window([&](int x) {
    // For sekitori positions a score below the old position means 8 wins or more, as those are the
    // negative steps.
    if (w.old_class[at(x)] == banduke_class::sekiwake && w.score[at(x)] < w.old_pos[at(x)] && free_for_top(w, x)) {
      top_place(w, x, banduke_class::sekiwake, w.s);
      rec(x).moto_oozeki = 0;
    }
    return true;
  });
  // 8. Komusubi to sekiwake.
  window([&](int x) {
    if (w.s < 2 && w.old_class[at(x)] == banduke_class::komusubi && w.score[at(x)] < w.old_pos[at(x)] &&
        free_for_top(w, x)) {
      top_place(w, x, banduke_class::sekiwake, w.s);
      rec(x).moto_oozeki = 0;
      rec(x).kadoban = 0;
    }
    return true;
  });
  // 9. Sekiwake filled to two from the old sekitori.
  whole([&](int x) {
    // Returning false merely ends the scan early; the result of whole is not used here.
    if (w.s >= 2) return false;
    if (free_for_top(w, x) && w.old_pos[at(x)] >= 0 && w.old_pos[at(x)] < kSekitoriEnd) {
      // An oozeki who lost his rank can be taken here before step 10 sees him, so the flag that
      // allows his return must be set here too.
      rec(x).moto_oozeki = w.old_class[at(x)] == banduke_class::oozeki ? 1 : 0;
      rec(x).kadoban = 0;
      top_place(w, x, banduke_class::sekiwake, w.s);
    }
    return true;
  });
  // 10. Oozeki demoted.
  whole([&](int x) {
    // The limit of two sekiwake does not apply: each oozeki still unplaced becomes sekiwake, and
    // moto_oozeki 1 opens step 4 to him in the next list.
    if (w.old_class[at(x)] == banduke_class::oozeki && free_for_top(w, x)) {
      top_place(w, x, banduke_class::sekiwake, w.s);
      rec(x).kadoban = 0;
      rec(x).moto_oozeki = 1;
    }
    return true;
  });
  // The same pairing as for the oozeki: with an odd number above them, the last sekiwake takes
  // side 2.
  if ((w.y + w.o) % 2 == 1 && w.s > 0) rec(w.list[at(w.placed - 1)]).touzai = 2;
  return true;
}

// ---- phase 8: the end of the step -----------------------------------------------------

namespace {

// The best-rank notice's two lines by the new best class, for y 385 and 401;
// the one naming the stable is drawn only when play_mode is not 2 (the
// second for a yokoduna, the first for the others).
struct BestRankLines {
  int first;
  int second;
};
constexpr std::array<BestRankLines, 10> kBestRankLines = {{
    {9967, 9968},  // 0 yokoduna (9969 and 9970 below)
    {9965, 9966},  // 1 oozeki
    {9963, 9964},  // 2 sekiwake
    {9961, 9962},  // 3 komusubi
    {9959, 9960},  // 4 maegasira
    {9957, 9958},  // 5 jyuuryou
    {9955, 9956},  // 6-9
    {9955, 9956},
    {9955, 9956},
    {9955, 9956},
}};
// The best-rank notice of the player's stable; false when the window went.
bool best_rank_notice(int top, int c) {
  ui_frame_screen();
  const unsigned grey = colour_text();
  // own_heya and c index tables unchecked here; banduke_end_step calls this only for h equal to
  // own_heya and c from 0 to 9.
  const char* stable = heya_name[at(own_heya)].data();
  const char* ring = sikona_of_slot(top);
  const char* rank = banduke_name[at(c)].data();
  const bool daihyou = play_mode() != kPlayModeOwnWrestler;
  DrawString(187, 369, ui(9953), grey);
  strip_wait_line_draw();  // in place of the notice's own press line (9954)
  const BestRankLines& l = kBestRankLines[at(c)];
  if (c == banduke_class::yokoduna) {
    DrawString(187, 385, ui(l.first), grey);
    if (daihyou) DrawFormatString(187, 401, grey, ui(l.second), stable);
    DrawFormatString(187, 417, grey, ui(9969), ring, rank);
    DrawString(187, 433, ui(9970), grey);
  } else {
    if (daihyou) {
      // From makusita down the stable's line also takes the rank name, as those classes share one
      // pair of texts.
      if (c >= banduke_class::makusita) {
        DrawFormatString(187, 385, grey, ui(l.first), stable, rank);
      } else {
        DrawFormatString(187, 385, grey, ui(l.first), stable);
      }
    }
    if (c == banduke_class::maegasira) {
      DrawFormatString(187, 401, grey, ui(l.second), ring, rank, static_cast<int>(rec(top).banduke_suuji));
    } else {
      DrawFormatString(187, 401, grey, ui(l.second), ring, rank);
    }
  }
  present_frame();
  wait_input_release_press();
  return !window_gone_check();
}

}  // namespace

void banduke_label_write(int slot) { banduke_label[at(slot)] = rank_class_label(rec(slot).banduke_nameid); }

// banduke_work_prepare counts absences from kyuujou_day, so this must not run before the results
// have been read.
void basho_day_marks_clear() {
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rec(s);
    kyuujou_day[at(s)].fill(0);
    r.offer_day.fill(0);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    for (auto& k : r.kimarite) k.fill('\0');
  }
}

bool banduke_end_step(BandukeWork& w) {
  (void)w;
  // Ranks must be final by now: the labels come from them, and the code below takes the first
  // member of each rebuilt stable list as its highest.
  for (int s = 0; s < kRikisiCount; ++s) banduke_label_write(s);
  banduke_order_rebuild();
  heya_members_rebuild();
  ranking_lists_rebuild();
  aite_lists_rebuild();
  rikisi_page_no = rikisi_page_row = 0;
  kansen_page_no = kansen_page_row = 0;
  rinne_page_no = rinne_page_row = 0;
  own_list_row = 0;
  // When the player's stable has no valid first member, the previous selection stays.
  if (heya_id_valid(own_heya) && rikisi_slot_valid(heya_members[at(own_heya)][0])) {
    selected_rikisi = heya_members[at(own_heya)][0];
  }
  if (window_gone_check()) return false;

  basho_day_marks_clear();
  for (RikisiRecord& r : rikisi_table) {
    // Smaller is higher for both class and number: from class 4 number 5, class 4 number 3 or any
    // class 3 rank is a new best. The side does not count.
    if (r.banduke_nameid < r.saikoui_nameid ||
        (r.banduke_nameid == r.saikoui_nameid && r.banduke_suuji < r.saikoui_suuji)) {
      r.saikoui_nameid = r.banduke_nameid;
      r.saikoui_suuji = r.banduke_suuji;
    }
    // recruit() reads this flag directly, so it has to survive until all placing is done.
    r.sindesi_flag = 0;
    // Shifted from the oldest end so that nothing is overwritten before it is copied: {1, 2, 0}
    // becomes {0, 1, 2}, with index 0 free for the next tournament.
    for (auto* marks : {&r.oozeki_yuushou, &r.sanyaku_win}) {
      (*marks)[2] = (*marks)[1];
      (*marks)[1] = (*marks)[0];
      (*marks)[0] = 0;
    }
    r.win_yokoduna = 0;
    r.win_oozeki = 0;
  }

  for (int h = 0; h < kHeyaCount; ++h) {
    const std::int32_t top = heya_members[at(h)][0];
    if (!rikisi_slot_valid(top)) continue;
    HeyaRecord& heya = heya_table[at(h)];
    const int c = rec(top).banduke_nameid;
    const int n = rec(top).banduke_suuji;
    if (c < heya.best_rank_class) {
      heya.best_rank_class = static_cast<std::uint8_t>(c);
      heya.best_rank_number = static_cast<std::uint8_t>(n);
      // Only a better class brings the notice; a better number within the class is recorded
      // silently below. If the window goes here, the remaining stables are skipped and nothing is
      // archived.
      if (h == own_heya && c >= 0 && c <= 9 && season_screen_shown() && !best_rank_notice(top, c)) return false;
    } else if (c == heya.best_rank_class && n < heya.best_rank_number) {
      heya.best_rank_number = static_cast<std::uint8_t>(n);
    }
  }
  return banduke_archive_write() == 1;
}

// ---- the whole step ----------------------------------------------------------------------

namespace {

// The wrappers give the void phases the bool signature the phase table needs.
bool prepare_phase(BandukeWork& w) {
  banduke_work_prepare(w);
  return true;
}
bool sort_phase(BandukeWork& w) {
  banduke_scores_sort(w);
  return true;
}
bool number_phase(BandukeWork& w) {
  banduke_final_number(w);
  return true;
}

// The eight phases in order; each is followed by the window test.
constexpr std::array<bool (*)(BandukeWork&), 8> kPhases = {
    prepare_phase,  sort_phase,   banduke_top_place,     banduke_lower_place,
    tukedasi_debut, number_phase, makekosi_limits_apply, banduke_end_step,
};

}  // namespace

void banduke_next_make() {
  for (const auto phase : kPhases) {
    // The phase runs first and the window test last, so a phase that returned false ends the run
    // without another test.
    if (!phase(banduke_work) || game_state == kGameStateQuit || window_gone_check()) return;
  }
}

// ---- shared screen helpers ---------------------------------------------------------------

bool proceed_wait() {
  for (;;) {
    idle_hook();
    wait_input_release_press();
    if (window_gone_check()) return false;
    // Any other press goes round the loop again, so a stray click does not dismiss the screen.
    if (ui_tab_proceed_clicked() == 1 || key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0) {
      return true;
    }
  }
}

void frame_screen_begin() {
  ClearDrawScreen();
  ui_frame_draw();
}

const char* heya_name_of_slot(int slot) {
  // The slot is tested first because rec(slot) in the second test indexes the table unchecked. The
  // result points into heya_name and is not a copy.
  if (!rikisi_slot_valid(slot) || !heya_id_valid(rec(slot).heyaID)) return "";
  return heya_name[at(rec(slot).heyaID)].data();
}

const char* hometown_name_of_slot(int slot) {
  if (!rikisi_slot_valid(slot)) return "";
  return hometown_row_name(rec(slot).hometown_no);
}

const char* sikona_of_slot(int slot) {
  if (!rikisi_slot_valid(slot)) return "";
  // The name is reached through a row number in the record, so that row needs its own range test.
  const std::int32_t row = rec(slot).sikona_no;
  return rikisi_slot_valid(row) ? sikona_table[at(row)].data() : "";
}
