// The ranks below the top of the next list: the sekitori and each lower
// division filled by keep rules, cycles of the sorted order, a trim and fills;
// the promotee and demotee passes; the fifteen guarded passes; the final
// numbering.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(int slot) { return rikisi_table[at(slot)]; }

int top_count(const BandukeWork& w) { return w.y + w.o + w.s; }

// ---- keep rules ----------------------------------------------------------------------------

// The keep rule of rank class c (4 maegasira .. 9 jonokuti): from the head of
// its division the old holders of each place in turn, while each won.
void keep_rule(BandukeWork& w, int c) {
  const int division = c - banduke_class::maegasira;
  const int base = division == 0 ? top_count(w) : kDivisionStart[at(division)] - 2;
  const int first = division == 0 ? base + 2 : kDivisionStart[at(division)];
  const int end = kDivisionStart[at(division + 1)];
  while (w.placed >= first && w.placed < end) {
    const int k = w.placed - base;
    const int x = w.old_holder(c, k / 2, k % 2 + 1);
    if (x < 0 || !w.winning(x) || w.is_placed[at(x)] || w.recruit(x)) return;
    w.place(x);
  }
}

// Takes entries off the tail whose score is `limit` or more, down to `floor`.
void trim(BandukeWork& w, int limit, int floor) {
  while (w.placed > floor && w.score[at(w.list[at(w.placed - 1)])] >= limit) w.unplace_last();
}

bool free_slot(const BandukeWork& w, int x) { return x >= 0 && !w.is_placed[at(x)] && !w.recruit(x); }

// Every entry of the sorted order that `take` accepts, while fewer than `end` are placed.
template <class F>
void sweep(BandukeWork& w, int end, F take) {
  for (std::int32_t x : w.sorted) {
    if (w.placed >= end) return;
    if (free_slot(w, x) && take(x)) w.place(x);
  }
}

// The old positions from..to in order: every one `take` accepts, while fewer than `end` are placed.
template <class F>
void old_range(BandukeWork& w, int from, int to, int end, F take) {
  for (int p = from; p <= to && w.placed < end; ++p) {
    const int x = w.old_at[at(p)];
    if (free_slot(w, x) && take(x)) w.place(x);
  }
}

// ---- the lower divisions -------------------------------------------------------------------

struct LowerDivision {
  int rank_class;
  int end;           // the division ends before this position
  int perfect_from;  // perfect records taken from these old positions
  int perfect_to;
  int winners_from;    // the next division's first two places, with 4 or more wins
  int fill_max_class;  // the fill takes old classes 0 up to this
};
constexpr std::array<LowerDivision, 3> kLowerDivisions = {{
    {banduke_class::makusita, 188, 188, 387, 188, 7},
    {banduke_class::sandanme, 388, 388, 627, 388, 8},
    {banduke_class::jonidan, 628, 628, 707, 628, 9},
}};

// ---- promotee and demotee placement -----------------------------------------------------

enum class WinsTest { at_least, exactly };
struct PromoteePass {
  int band_first, band_last;
  int promotee_class;
  int wins;
  int offset;
  int floor;
  int pusher_class;
  WinsTest pusher_test;
  int pusher_wins;
};
constexpr auto ge = WinsTest::at_least;
constexpr auto eq = WinsTest::exactly;
constexpr std::array<PromoteePass, 16> kPromoteePasses = {{
    {40, 67, 6, 7, 28, 52, 5, ge, 11},
    {40, 67, 6, 6, 20, 52, 5, ge, 10},
    {40, 67, 6, 5, 12, 52, 5, ge, 9},
    {40, 67, 6, 4, 8, 52, 5, ge, 8},
    {68, 187, 7, 7, 120, 88, 6, eq, 7},
    {68, 187, 7, 6, 68, 88, 6, ge, 6},
    {68, 187, 7, 5, 34, 88, 6, ge, 5},
    {68, 187, 7, 4, 10, 88, 6, ge, 4},
    {188, 387, 8, 7, 200, 208, 7, eq, 7},
    {188, 387, 8, 6, 114, 208, 7, ge, 6},
    {188, 387, 8, 5, 57, 208, 7, ge, 5},
    {188, 387, 8, 4, 18, 208, 7, ge, 4},
    {388, 627, 9, 7, 240, 428, 8, eq, 7},
    {388, 627, 9, 6, 137, 428, 8, ge, 6},
    {388, 627, 9, 5, 68, 428, 8, ge, 5},
    {388, 627, 9, 4, 34, 428, 8, ge, 4},
}};

struct DemoteeBand {
  int band_first, band_last;
  int demotee_class;
  std::array<std::array<int, 2>, 8> wins_offset;  // (wins, offset) in pass order
  int pass_count;
  int floor;
};
// Jonokuti's band has no floor: its target is the old position plus the
// offset wherever that falls, and the list's head bounds it.
constexpr int kNoFloor = 0;
constexpr std::array<DemoteeBand, 4> kDemoteeBands = {{
    {68, 187, 5, {{{7, 2}, {6, 6}, {5, 10}, {4, 14}, {3, 18}, {2, 22}, {1, 26}, {0, 30}}}, 8, 70},
    {188, 387, 6, {{{3, 10}, {2, 30}, {1, 50}, {0, 70}}}, 4, 190},
    {388, 627, 7, {{{3, 14}, {2, 42}, {1, 70}, {0, 98}}}, 4, 390},
    {628, 707, 8, {{{3, 17}, {2, 51}, {1, 85}, {0, 119}}}, 4, kNoFloor},
}};

// ---- the guarded passes ----------------------------------------------------------------

struct GuardedPass {
  int band_first, band_last;
  std::array<int, 3> notice;
};
// By kind (1-3), then class 5-9.
constexpr std::array<std::array<GuardedPass, 5>, 3> kGuardedPasses = {{
    {{{41, 67, {9879, 9880, 9881}},
      {69, 187, {9882, 9883, 9884}},
      {189, 387, {9885, 9886, 9887}},
      {389, 627, {9888, 9889, 9890}},
      {629, 707, {9891, 9892, 9893}}}},
    {{{40, 67, {9894, 9895, 9896}},
      {68, 187, {9897, 9898, 9899}},
      {188, 387, {9900, 9901, 9902}},
      {388, 627, {9903, 9904, 9905}},
      {628, 707, {9906, 9907, 9908}}}},
    {{{40, 67, {9909, 9910, 9911}},
      {68, 187, {9913, 9914, 9915}},
      {188, 387, {9917, 9918, 9919}},
      {388, 627, {9921, 9922, 9923}},
      {628, 707, {9925, 9926, 9927}}}},
}};
constexpr int kGuardedMoveLimit = 100;

// One correction of a guarded pass at position p: true when it moved someone.
bool guarded_move(BandukeWork& w, int kind, int c, int p, int band_last) {
  const int x = w.list[at(p)];
  if (w.recruit(x)) return false;
  const int old = w.old_pos[at(x)];
  switch (kind) {
    case 1: {  // a winner is not left below his old place
      if (w.old_class[at(x)] != c || !w.winning(x) || old > p || old < 1) return false;
      const int y = w.list[at(old - 1)];
      if (w.winning(y) && w.old_pos[at(y)] <= old) return false;
      w.move_up(p, old - 1);
      return true;
    }
    case 2:  // a winner is not demoted
      if (w.old_class[at(x)] != c || !w.winning(x) || old < 0 || old >= p) return false;
      w.move_up(p, old);
      return true;
    default:  // no inversion within an old class
      for (int q = p + 1; q <= band_last; ++q) {
        const int y = w.list[at(q)];
        if (!w.recruit(y) && w.old_class[at(y)] == w.old_class[at(x)] && w.old_pos[at(y)] < old &&
            w.wins[at(y)] >= w.wins[at(x)]) {
          std::swap(w.list[at(p)], w.list[at(q)]);
          return true;
        }
      }
      return false;
  }
}

}  // namespace

void banduke_sekitori_fill(BandukeWork& w) {
  const int top = top_count(w);
  for (std::int32_t e : w.sorted) {
    if (w.placed >= kSekitoriEnd) break;
    for (int side = 1; side <= 2; ++side) {
      if (w.placed != top + side - 1) continue;
      const int k = w.old_holder(banduke_class::komusubi, 0, side);
      if (free_slot(w, k) && w.winning(k)) w.place(k);
    }
    keep_rule(w, banduke_class::maegasira);
    keep_rule(w, banduke_class::jyuuryou);
    if (w.placed < kSekitoriEnd && free_slot(w, e) && w.old_pos[at(e)] >= 0 && w.old_pos[at(e)] < kSekitoriEnd) {
      w.place(e);
    }
  }
  trim(w, kSekitoriEnd, top);

  const auto below = [&](int limit) { return [&w, limit](int x) { return w.score[at(x)] < limit; }; };
  old_range(w, 68, 68, kSekitoriEnd, below(68));
  old_range(w, 68, 97, kSekitoriEnd, [&](int x) { return w.wins[at(x)] == 7; });
  old_range(w, 69, 69, kSekitoriEnd, below(69));
  for (const int limit : {77, 87, 97}) {
    sweep(w, kSekitoriEnd, [&](int x) {
      return w.old_class[at(x)] >= banduke_class::makusita && w.wins[at(x)] >= 4 && w.old_pos[at(x)] <= limit;
    });
  }
  sweep(w, kSekitoriEnd, [&](int x) { return w.old_class[at(x)] <= banduke_class::makusita; });
}

void banduke_division_fill(BandukeWork& w, int division) {
  const int c = banduke_class::maegasira + division;
  const int end = kDivisionStart[at(division + 1)];
  const bool last = c == banduke_class::jonokuti;
  // Cycles: the keep rule, then the cycle's entry of the sorted order. The
  // bottom division takes everyone left, recruits included.
  for (std::int32_t e : w.sorted) {
    if (w.placed >= end) break;
    keep_rule(w, c);
    if (w.placed >= end || w.is_placed[at(e)]) continue;
    if (last || (!w.recruit(e) && w.old_pos[at(e)] >= 0 && w.old_pos[at(e)] < end)) w.place(e);
  }
  if (last) return;
  const LowerDivision& d = kLowerDivisions[at(c - banduke_class::makusita)];
  trim(w, d.end, std::max(top_count(w), kDivisionStart[at(division)]));
  old_range(w, d.perfect_from, d.perfect_to, end, [&](int x) { return w.wins[at(x)] == 7; });
  old_range(w, d.winners_from, d.winners_from + 1, end, [&](int x) { return w.wins[at(x)] >= 4; });
  sweep(w, end, [&](int x) { return w.old_class[at(x)] <= d.fill_max_class; });
}

void banduke_promotee_passes(BandukeWork& w) {
  for (const PromoteePass& pass : kPromoteePasses) {
    for (int p = pass.band_first; p <= pass.band_last; ++p) {
      const int x = w.list[at(p)];
      if (w.old_class[at(x)] != pass.promotee_class || w.moved[at(x)] || w.wins[at(x)] != pass.wins) continue;
      int t = std::max(w.old_pos[at(x)] - pass.offset, pass.floor);
      for (int q = pass.band_first; q <= pass.band_last; ++q) {
        const int y = w.list[at(q)];
        const int yw = w.wins[at(y)];
        const bool pushes = pass.pusher_test == WinsTest::exactly ? yw == pass.pusher_wins : yw >= pass.pusher_wins;
        if (w.old_class[at(y)] == pass.pusher_class && pushes && q >= t) t = q + 1;
      }
      w.moved[at(x)] = 1;
      if (t < p) w.move_up(p, t);
    }
  }
}

void banduke_demotee_passes(BandukeWork& w) {
  w.moved.fill(0);
  for (const DemoteeBand& band : kDemoteeBands) {
    for (int i = 0; i < band.pass_count; ++i) {
      const auto [wins, offset] = band.wins_offset[at(i)];
      for (int p = band.band_first; p <= band.band_last; ++p) {
        const int x = w.list[at(p)];
        if (w.old_class[at(x)] != band.demotee_class || w.recruit(x) || w.moved[at(x)] || w.wins[at(x)] != wins) {
          continue;
        }
        const int t = std::max(w.old_pos[at(x)] + offset, band.floor);
        w.moved[at(x)] = 1;
        if (t < p) w.move_up(p, t);
      }
    }
  }
}

int banduke_guarded_pass(BandukeWork& w, int kind, int rank_class) {
  const GuardedPass& g = kGuardedPasses[at(kind - 1)][at(rank_class - banduke_class::jyuuryou)];
  int moves = 0;
  for (;;) {
    bool moved = false;
    for (int p = g.band_first; p <= g.band_last && !moved; ++p)
      moved = guarded_move(w, kind, rank_class, p, g.band_last);
    if (!moved) return moves;
    if (++moves > kGuardedMoveLimit) {
      std::vector<NoticeText> lines;
      for (int i = 0; i < 3; ++i) lines.push_back({ui(g.notice[at(i)]), 187, 369 + 16 * i, colour_text()});
      notice_page(lines);
      return window_gone_check() ? -1 : moves;
    }
  }
}

bool banduke_guarded_passes(BandukeWork& w) {
  for (int kind = 1; kind <= 3; ++kind) {
    for (int c = banduke_class::jyuuryou; c <= banduke_class::jonokuti; ++c) {
      if (banduke_guarded_pass(w, kind, c) < 0) return false;
    }
  }
  return true;
}

bool banduke_lower_place(BandukeWork& w) {
  banduke_sekitori_fill(w);
  for (int division = 2; division <= 5; ++division) banduke_division_fill(w, division);
  banduke_promotee_passes(w);
  banduke_demotee_passes(w);
  return banduke_guarded_passes(w);
}

void banduke_final_number(BandukeWork& w) {
  const int top = top_count(w);
  for (int p = 0; p < kRikisiCount; ++p) {
    RikisiRecord& r = rec(w.list[at(p)]);
    r.banduke_jun = p;
    if (p < top) continue;
    int c, number, side;
    if (p < top + 2) {
      c = banduke_class::komusubi;
      number = 0;
      side = p - top + 1;
    } else if (p < kDivisionStart[1]) {
      const int i = p - (top + 2);
      c = banduke_class::maegasira;
      number = i / 2 + 1;
      side = i % 2 == 0 ? 1 : 2;
    } else {
      int division = 1;
      while (p >= kDivisionStart[at(division + 1)]) ++division;
      c = banduke_class::maegasira + division;
      number = (p - (kDivisionStart[at(division)] - 2)) / 2;
      side = p % 2 == 0 ? 1 : 2;
    }
    r.banduke_nameid = static_cast<std::int8_t>(c);
    r.banduke_suuji = static_cast<std::int8_t>(number);
    r.touzai = static_cast<std::int8_t>(side);
  }
}
