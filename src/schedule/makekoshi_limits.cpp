// The make-koshi limits of the new list: a losing sekitori is not left higher
// than his losses allow (phase 1) and one who lost little is not dropped out
// of the sekitori (phase 2), with the strictness read from
// data/makekosibandukesisuu.csv. Both phases work on the list by position
// and hand whole ranks over: the records take their new ranks at the end.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/paths.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "ui/palette.h"
#include "ui/present.h"

int makekosi_phase2_repetitions = 0;

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The file as the game writes it when it is missing.
constexpr std::array<const char*, 8> kDefaultLines = {
    "十両～関脇負け越し力士の番付について、-1→上昇もあり、0～10→維持or下がる",
    "0に近いほど負け越し点数に近い下がり具合になる",
    "ただし、0に近いほど8勝力士でも急上昇する場合あり",
    "また、10に近いほど大きく負け越していても少ししか下がらない場合あり",
    "6行目(この下の行)に数字を入れておいてください",
    "5",
    "この下の行に番付維持有り無し、0→維持あり、1→維持無し(東から西はあり)",
    "0",
};
constexpr int kMarginLine = 6;
constexpr int kKeepRuleLine = 8;
constexpr std::size_t kLineChars = 300;
constexpr int kPhase2Limit = 100000;

// The digits and minus signs of a line, read as a decimal integer (an empty
// text 0; a minus sign after the first character ends the number).
int line_value(const std::string& line) {
  std::string t;
  for (std::size_t i = 0; i < line.size() && i < kLineChars; ++i) {
    if ((line[i] >= '0' && line[i] <= '9') || line[i] == '-') t += line[i];
  }
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) i = 1;
  long long v = 0;
  for (; i < t.size() && t[i] != '-'; ++i) v = std::min(v * 10 + (t[i] - '0'), 1000000000LL);
  return static_cast<int>(negative ? -v : v);
}

struct Rank {
  int c, n, side;
};
// a at least as high as b; strictly higher where class and number are equal when `strict`.
bool at_least_as_high(const Rank& a, const Rank& b, bool strict) {
  if (a.c != b.c) return a.c < b.c;
  if (a.n != b.n) return a.n < b.n;
  return strict ? a.side < b.side : a.side <= b.side;
}

struct Limits {
  BandukeWork& w;
  int margin;
  int keep_rule;
  std::array<Rank, kRikisiCount> rank_at{};  // the rank of each position, fixed by the final numbering

  Rank old_rank(int x) const { return {w.old_class[at(x)], w.old_number[at(x)], w.old_side[at(x)]}; }
  int old_class(int x) const { return w.old_class[at(x)]; }
  bool sekitori(int x) const { return old_class(x) <= banduke_class::jyuuryou; }
  int relative(int p) const { return p - w.y - w.o - w.s; }
  int loss_place(int x) const { return w.old_pos[at(x)] - w.y0 - w.o0 - w.s0 - margin + 2 * (15 - 2 * w.wins[at(x)]); }
  bool strict(int x, int p) const {
    return keep_rule == 1 && old_rank(x).c == rank_at[at(p)].c && old_rank(x).n == rank_at[at(p)].n;
  }
  bool old_at_least(int x, int p) const { return at_least_as_high(old_rank(x), rank_at[at(p)], strict(x, p)); }

  bool too_high(int p) const {
    const int x = w.list[at(p)];
    if (w.wins[at(x)] >= 8 || !sekitori(x)) return false;
    const Rank o = old_rank(x), n = rank_at[at(p)];
    const bool same_number = n.c == o.c && n.n == o.n;
    return n.c < o.c || (n.c == o.c && n.n < o.n) || (same_number && o.side == 2 && n.side == 1) ||
           (same_number && o.side == n.side && keep_rule == 1) ||
           (o.c >= banduke_class::komusubi && relative(p) < loss_place(x));
  }

  // x deserves to stand above the wrestler at p.
  bool blocks(int x, int p) const {
    if (w.wins[at(x)] >= (sekitori(x) ? 8 : 4)) return true;
    return old_at_least(x, p) && (!sekitori(x) || loss_place(x) <= relative(p)) &&
           (sekitori(x) || p >= kDivisionStart[1]);
  }
  bool blocks_second_sekiwake(int x, int p, int q) const {
    if (w.wins[at(x)] >= 8 || old_class(x) >= banduke_class::makusita) return true;
    const int above = q - (w.s - 2);
    return old_at_least(x, p) && above >= 0 && old_class(w.list[at(above)]) <= banduke_class::jyuuryou;
  }
  // The scan from p has reached q beyond the sekitori while 67 holds a former makuuti wrestler.
  bool scan_stops(int p, int q) const {
    return p < kSekitoriEnd && q >= kSekitoriEnd && old_class(w.list[kSekitoriEnd - 1]) <= banduke_class::maegasira;
  }

  // Phase 1; each move hands the ranks of the positions it touches over.
  void phase1() {
    for (int p = w.y + w.o; p <= 607; ++p) {
      if (!too_high(p)) continue;
      const bool second = w.s >= 3 && old_class(w.list[at(p)]) == banduke_class::sekiwake && p == w.y + w.o + 1;
      for (int q = second ? p + w.s - 1 : p + 1; q < kRikisiCount; ++q) {
        if (scan_stops(p, q)) return;
        const int x = w.list[at(q)];
        if (w.recruit(x) || !(second ? blocks_second_sekiwake(x, p, q) : blocks(x, p))) continue;
        if (second) {
          std::rotate(w.list.begin() + p, w.list.begin() + p + 1, w.list.begin() + q + 1);
        } else {
          std::rotate(w.list.begin() + p, w.list.begin() + q, w.list.begin() + q + 1);
        }
        break;
      }
    }
  }

  // Phase 2; false when it stopped at its bound.
  bool phase2() {
    makekosi_phase2_repetitions = 0;
    for (;;) {
      int xp = -1;
      for (int p = kSekitoriEnd; p < kRikisiCount && xp < 0; ++p) {
        const int x = w.list[at(p)];
        if (w.recruit(x)) continue;
        if (old_class(x) <= banduke_class::maegasira ||
            (sekitori(x) && w.old_pos[at(x)] + 2 * (15 - 2 * w.wins[at(x)]) < kSekitoriEnd)) {
          xp = p;
        }
      }
      if (xp < 0) return true;
      int zp = -1;
      for (const int lowest_class : {banduke_class::makusita, banduke_class::jyuuryou}) {
        for (int p = kSekitoriEnd - 1; p >= w.y + w.o + 1 && zp < 0; --p) {
          const int z = w.list[at(p)];
          if (!w.recruit(z) && old_class(z) >= lowest_class) zp = p;
        }
        if (zp >= 0) break;
      }
      if (zp < 0) return true;
      const std::int32_t x = w.list[at(xp)], z = w.list[at(zp)];
      std::copy(w.list.begin() + zp + 1, w.list.begin() + kSekitoriEnd, w.list.begin() + zp);
      std::copy_backward(w.list.begin() + kSekitoriEnd, w.list.begin() + xp, w.list.begin() + xp + 1);
      w.list[kSekitoriEnd - 1] = x;
      w.list[kSekitoriEnd] = z;
      if (++makekosi_phase2_repetitions > kPhase2Limit) return false;
    }
  }

  void ranks_write() const {
    for (int p = 0; p < kRikisiCount; ++p) {
      RikisiRecord& r = rikisi_table[at(w.list[at(p)])];
      r.banduke_jun = p;
      r.banduke_nameid = static_cast<std::int8_t>(rank_at[at(p)].c);
      r.banduke_suuji = static_cast<std::int8_t>(rank_at[at(p)].n);
      r.touzai = static_cast<std::int8_t>(rank_at[at(p)].side);
    }
  }
};

}  // namespace

bool makekosi_settings_read(int& margin, int& keep_rule) {
  margin = 0;
  keep_rule = 0;
  std::FILE* f = nullptr;
  if (!settings_csv_open_or_end(paths.makekosibandukesisuu_csv, settings_lines_text(kDefaultLines), f)) return false;
  std::string line;
  int number = 0;
  for (int ch = std::fgetc(f);; ch = std::fgetc(f)) {
    if (ch != EOF && ch != '\n') {
      line += static_cast<char>(ch);
      continue;
    }
    if (ch == EOF && line.empty()) break;
    ++number;
    if (number == kMarginLine) margin = std::clamp(line_value(line), -1, 10);
    if (number == kKeepRuleLine) keep_rule = std::clamp(line_value(line), 0, 1);
    line.clear();
    if (ch == EOF) break;
  }
  std::fclose(f);
  return true;
}

bool makekosi_limits_apply(BandukeWork& w) {
  Limits limits{w, 0, 0};
  if (!makekosi_settings_read(limits.margin, limits.keep_rule) || window_gone_check()) return false;
  if (limits.margin == -1) return true;
  ClearDrawScreen();
  DrawString(187, 369, ui(9934), colour_text());
  present_frame();
  for (int p = 0; p < kRikisiCount; ++p) {
    const RikisiRecord& r = rikisi_table[at(w.list[at(p)])];
    limits.rank_at[at(p)] = {r.banduke_nameid, r.banduke_suuji, r.touzai};
  }
  limits.phase1();
  const bool within_bound = limits.phase2();
  limits.ranks_write();
  if (!within_bound) {
    // On the kit's notice; its own press line (9937) gives way to the kit's wait line.
    notice_page({{ui(9935), 5, 369, colour_text()}, {ui(9936), 187, 385, colour_text()}});
    if (window_gone_check()) return false;
  }
  return true;
}
