#include "schedule/pairing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/pairing_core.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace torikumi;

enum Division : int { kMakuuti, kJyuuryou, kMakusita, kSandanme, kJonidan, kJonokuti };

constexpr int kFirstDay = 11;  // calendar day of day index 0
constexpr int kLastDayIndex = kBashoDays - 1;

int day_index() { return day - kFirstDay; }

// The pump after a step that yields: true when the window is gone, else a 1 ms pause.
bool pump_and_pause() {
  if (window_gone_check()) return true;
  Sleep(1);
  return false;
}

// The pause after a sort pass, then the pump: true when the window is gone.
bool pause_and_pump() {
  Sleep(1);
  return window_gone_check();
}

// A bubble sort of `list`, highest key first, equal keys kept in order; after
// each of its n - 1 passes `after_pass` runs, and its true stops the sort
// (returned).
template <typename Key, typename AfterPass>
bool bubble_sort(std::span<std::int32_t> list, Key key, AfterPass after_pass) {
  const int n = static_cast<int>(list.size());
  for (int pass = 0; pass + 1 < n; ++pass) {
    for (int k = 0; k + 1 < n - pass; ++k) {
      if (key(list[k]) < key(list[k + 1])) std::swap(list[k], list[k + 1]);
    }
    if (after_pass()) return true;
  }
  return false;
}

// ---- the top-rank challenge ------------------------------------------------------
constexpr int kMakuutiSize = 40;
constexpr int kChallengerFirst = 39;  // challengers from the bottom of makuuti ...
constexpr int kChallengerLast = 16;   // ... up to here
constexpr int kFirstSearchTop = 8;    // the first search takes positions 8..0
constexpr int kSecondSearchTop = 3;   // the second 3..0, without the career test
constexpr int kTopChallengersMax = 2;
constexpr int kChallengeFirstDay = 2;  // day index: the third day

// warihenshousaisettei is stored unsigned; its three values are signed bytes.
int challenge_setting(int k) { return static_cast<std::int8_t>(warihenshousaisettei[k]); }
enum ChallengeSetting { kWinGap, kMinWins, kDayLimit };

bool met_this_basho(const RikisiRecord& r, int slot) {
  return std::find(r.aite.begin(), r.aite.end(), slot) != r.aite.end();
}

bool challenger_eligible(int i, int d, int leader_wins, Path path) {
  if (!takes_part(i, path)) return false;
  const int wins = basho_win_count(rikisi_at(i));
  return d < challenge_setting(kDayLimit) && wins + challenge_setting(kWinGap) >= leader_wins &&
         wins >= challenge_setting(kMinWins);
}

bool top_qualifies(int i, int j, bool career_test, const std::array<bool, kRikisiCount>& marked, Path path) {
  if (torikumi_top_count[j] >= kTopChallengersMax || !takes_part(j, path)) return false;
  const int c = banduke_order[i];
  const int t = banduke_order[j];
  const RikisiRecord& rc = rikisi_table[c];
  const RikisiRecord& rt = rikisi_table[t];
  if (marked[t]) return false;
  if (career_test && rc.aite_win[t] > rc.aite_lost[t]) return false;
  if (rc.heyaID == rt.heyaID) return false;
  return !met_this_basho(rc, t) && !met_this_basho(rt, c);
}

int top_search(int i, int from, bool career_test, const std::array<bool, kRikisiCount>& marked, Path path) {
  for (int j = from; j >= 0; --j) {
    if (top_qualifies(i, j, career_test, marked, path)) return j;
  }
  return -1;
}

void top_pair(Path path) {
  const int d = day_index();
  if (d < 0 || d > kLastDayIndex) return;
  std::array<std::int32_t, kMakuutiSize> sorted{};
  for (int i = 0; i < kMakuutiSize; ++i) {
    if (window_gone_check()) return;
    sorted[i] = slot_ok(i) ? basho_win_count(rikisi_at(i)) : 0;
  }
  if (bubble_sort(
          sorted, [](std::int32_t w) { return w; }, pause_and_pump))
    return;
  const int leader_wins = sorted[0];

  std::array<bool, kRikisiCount> marked{};  // by slot: taken as a top opponent in this call
  for (int i = kChallengerFirst; i >= kChallengerLast; --i) {
    if (window_gone_check()) return;
    if (!challenger_eligible(i, d, leader_wins, path)) continue;
    int j = top_search(i, kFirstSearchTop, true, marked, path);
    if (j < 0) j = top_search(i, kSecondSearchTop, false, marked, path);
    if (j < 0) continue;
    const int c = banduke_order[i];
    const int t = banduke_order[j];
    marked[t] = true;
    rikisi_table[c].aite[d] = t;
    rikisi_table[t].aite[d] = c;
    torikumi_genan[i][d] = j;
    torikumi_genan[j][d] = i;
    ++torikumi_top_count[j];
  }
}

// ---- the search chains -------------------------------------------------------------
// A step of a chain: a window of rank numbers around the initiator's own in
// his division's pairing order, that whole order, a rationed scan of a lower
// division's order, or a rationed scan of one band of its rank numbers.
enum class ScanKind { window, whole, rationed, band };
struct ChainStep {
  ScanKind kind;
  int div;  // the division scanned (rationed, band)
  int lo;   // window: its width; band: its first rank number
  int hi;   // band: its last rank number
};
constexpr ChainStep window(int width) { return {ScanKind::window, -1, width, 0}; }
constexpr ChainStep whole() { return {ScanKind::whole, -1, 0, 0}; }
constexpr ChainStep rationed(int div) { return {ScanKind::rationed, div, 0, 0}; }
constexpr ChainStep band(int div, int lo, int hi) { return {ScanKind::band, div, lo, hi}; }

template <std::size_t... N>
constexpr auto chain_of(const std::array<ChainStep, N>&... parts) {
  std::array<ChainStep, (N + ...)> out{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return out;
}

constexpr std::array kWindows = {window(5), window(10), window(15), window(20), window(30)};
constexpr std::array kJonokutiWindows = {window(5), window(10), window(15), window(20)};
constexpr std::array kWhole = {whole()};
constexpr std::array kJyuuryouRationed = {rationed(kJyuuryou)};
constexpr std::array kJonokutiRationed = {rationed(kJonokuti)};
constexpr std::array kMakusitaBandsForMakuuti = {band(kMakusita, 1, 5), band(kMakusita, 6, 15), band(kMakusita, 16, 30),
                                                 band(kMakusita, 31, 45), band(kMakusita, 46, 60)};
constexpr std::array kMakusitaBandsForJyuuryou = {band(kMakusita, 1, 15), band(kMakusita, 16, 30),
                                                  band(kMakusita, 31, 45), band(kMakusita, 46, 60)};
constexpr std::array kSandanmeBands = {band(kSandanme, 1, 20), band(kSandanme, 21, 40), band(kSandanme, 41, 60),
                                       band(kSandanme, 61, 80), band(kSandanme, 81, 100)};
constexpr std::array kJonidanBands = {band(kJonidan, 1, 20),  band(kJonidan, 21, 40),  band(kJonidan, 41, 60),
                                      band(kJonidan, 61, 80), band(kJonidan, 81, 100), band(kJonidan, 101, 120)};

// The chain of each division's initiators: the own division first, then the
// divisions below in order.
constexpr auto kMakuutiChain =
    chain_of(kWhole, kJyuuryouRationed, kMakusitaBandsForMakuuti, kSandanmeBands, kJonidanBands, kJonokutiRationed);
constexpr auto kJyuuryouChain =
    chain_of(kWhole, kMakusitaBandsForJyuuryou, kSandanmeBands, kJonidanBands, kJonokutiRationed);
constexpr auto kMakusitaChain = chain_of(kWindows, kWhole, kSandanmeBands, kJonidanBands, kJonokutiRationed);
constexpr auto kSandanmeChain = chain_of(kWindows, kWhole, kJonidanBands, kJonokutiRationed);
constexpr auto kJonidanChain = chain_of(kWindows, kWhole, kJonokutiRationed);
constexpr auto kJonokutiChain = chain_of(kJonokutiWindows, kWhole);

constexpr std::array<std::span<const ChainStep>, kDivisions> kChains = {kMakuutiChain,  kJyuuryouChain, kMakusitaChain,
                                                                        kSandanmeChain, kJonidanChain,  kJonokutiChain};

// Nobody looks upward or sideways beyond his own order: the own division's
// windows (narrowest first) and whole order come first, then only lower
// divisions in order, each band after the one before it.
constexpr bool chains_sound() {
  for (int div = 0; div < kDivisions; ++div) {
    int last_div = div;
    int last_hi = 0;
    int last_width = 0;
    bool own_done = false;
    for (const ChainStep& s : kChains[div]) {
      if (s.kind == ScanKind::window) {
        if (own_done || s.lo <= last_width) return false;
        last_width = s.lo;
        continue;
      }
      if (s.kind == ScanKind::whole) {
        if (own_done) return false;
        own_done = true;
        continue;
      }
      if (!own_done || s.div < last_div || s.div <= div) return false;
      if (s.div > last_div) last_hi = 0;
      if (s.kind == ScanKind::band && s.lo != last_hi + 1) return false;
      last_div = s.div;
      last_hi = s.hi;
    }
    if (!own_done) return false;
  }
  return true;
}
static_assert(chains_sound());

// The lower divisions' own days (day indices): the 4th, 7th, 10th, 12th, 14th
// and 15th days; their first-day bout is the draft's.
constexpr std::array<int, 6> kLowerDays = {3, 6, 9, 11, 13, 14};

// Priority passes: initiators with this many lower-class bouts or more, from 15 down.
constexpr int kPriorityMost = 15;
constexpr int kPriorityLeast = 3;

// ---- one evening ----------------------------------------------------------------------
// The standing bonus of a division: (base - position) / 4 for the top two,
// (base - rank number) / 4 below.
struct StandingBonus {
  int base;
  bool by_position;
};
constexpr std::array<StandingBonus, kDivisions> kStandingBonus = {{
    {40, true},    // makuuti
    {68, true},    // jyuuryou
    {120, false},  // makusita
    {120, false},  // sandanme
    {120, false},  // jonidan
    {120, false},  // jonokuti
}};

// The working values of one call, none kept.
struct Evening {
  Path path;
  int d;
  std::array<int, kRikisiCount> score{};           // standing by position
  std::array<std::int32_t, kRikisiCount> order{};  // pairing order by place; places 0-19 hold position 0
  std::array<int, kRikisiCount> lower_bouts{};     // lower-class bouts by slot
};

// The plain evening's pump of steps 1-3; true when the window is gone.
bool plain_gone(const Evening& ev) { return ev.path == Path::plain && window_gone_check(); }

// The first place of a division's pairing order: makuuti orders positions 20-39 only.
int order_first(int div) { return div == kMakuuti ? kTopBandEnd : kDivisionStart[div]; }

std::span<std::int32_t> pairing_order(Evening& ev, int div) {
  return std::span(ev.order).subspan(order_first(div), kDivisionStart[div + 1] - order_first(div));
}
Candidates pairing_order(const Evening& ev, int div) {
  return Candidates(ev.order).subspan(order_first(div), kDivisionStart[div + 1] - order_first(div));
}

int standing(int pos, int div) {
  if (!slot_ok(pos)) return 0;
  const StandingBonus& b = kStandingBonus[div];
  const int from = b.by_position ? pos : rikisi_at(pos).banduke_suuji;
  return basho_win_count(rikisi_at(pos)) + (b.base - from) / 4;
}

bool orders_make(Evening& ev) {
  for (int div = 0; div < kDivisions; ++div) {
    if (plain_gone(ev)) return false;
    for (int p = order_first(div); p < kDivisionStart[div + 1]; ++p) {
      ev.score[p] = standing(p, div);
      ev.order[p] = p;
    }
    const auto after_pass = [&ev] { return ev.path == Path::plain && pause_and_pump(); };
    if (bubble_sort(
            pairing_order(ev, div), [&ev](std::int32_t p) { return ev.score[p]; }, after_pass))
      return false;
  }
  return true;
}

// Bouts against a lower rank class among all fifteen aite entries as they stand.
bool lower_bouts_count(Evening& ev) {
  if (plain_gone(ev)) return false;
  for (int s = 0; s < kRikisiCount; ++s) {
    if (plain_gone(ev)) return false;
    const RikisiRecord& r = rikisi_table[s];
    int n = 0;
    for (std::int32_t t : r.aite) {
      if (rikisi_slot_valid(t) && rikisi_table[t].banduke_nameid > r.banduke_nameid) ++n;
    }
    ev.lower_bouts[s] = n;
  }
  return true;
}

// The working table from the days fought; later days free; the cross-division
// counts of those days.
bool genan_rebuild(Evening& ev) {
  for (int p = 0; p < kRikisiCount; ++p) {
    if (plain_gone(ev)) return false;
    torikumi_genan[p].fill(kNoEntry);
    torikumi_work_a[p] = 0;
  }
  for (int p = 0; p < kRikisiCount; ++p) {
    if (plain_gone(ev)) return false;
    if (!slot_ok(p)) continue;
    const RikisiRecord& r = rikisi_at(p);
    for (int e = 0; e < ev.d; ++e) {
      const std::int32_t t = r.aite[e];
      if (t == kUnpaired) {
        torikumi_genan[p][e] = kUnpaired;
      } else if (rikisi_slot_valid(t) && rikisi_slot_valid(rikisi_table[t].banduke_jun)) {
        torikumi_genan[p][e] = rikisi_table[t].banduke_jun;
        if (rikisi_table[t].banduke_nameid < r.banduke_nameid) ++torikumi_work_a[p];
      }
    }
  }
  return true;
}

// The top twenty's provisional schedule of the days to come, from the last
// day back to the eighth (or day d), then d up to the seventh.
bool top_twenty_plan(const Evening& ev) {
  const auto cell = [&ev](int p, int e) {
    if (!searchable(p, e, ev.path)) return true;
    search_by_rank(p, e, ev.path);
    return !(ev.path == Path::plain && pump_and_pause());
  };
  for (int p = 0; p < kTopBandEnd; ++p) {
    for (int e = kLastDayIndex; e >= std::max(7, ev.d); --e) {
      if (!cell(p, e)) return false;
    }
    for (int e = ev.d; e <= 6; ++e) {
      if (!cell(p, e)) return false;
    }
  }
  return true;
}

// Initiators with many lower-class bouts are paired inside their own division
// first, from the bottom of its order up; a scan that finds nobody leaves the
// cell free for the main pass.
void priority_pass(const Evening& ev, int div) {
  const Candidates list = pairing_order(ev, div);
  for (int least = kPriorityMost; least >= kPriorityLeast; --least) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      const int p = *it;
      if (torikumi_genan[p][ev.d] != kNoEntry || !takes_part(p, ev.path)) continue;
      if (ev.lower_bouts[banduke_order[p]] < least) continue;
      const int q = scan(p, ev.d, list, {}, ev.path, {.backward = true});
      if (q >= 0) pair(p, ev.d, q, false);
    }
  }
}

// The partner a chain step finds for p, -1 for none, kScanGone.
int chain_step_run(const Evening& ev, int p, int div, const ChainStep& step, ScanWay way) {
  switch (step.kind) {
    case ScanKind::window: {
      const int suuji = rikisi_at(p).banduke_suuji;
      return scan(p, ev.d, pairing_order(ev, div), {0, suuji - step.lo, suuji + step.lo}, ev.path, way);
    }
    case ScanKind::whole: return scan(p, ev.d, pairing_order(ev, div), {}, ev.path, way);
    case ScanKind::rationed: return rationed_scan(p, ev.d, pairing_order(ev, step.div), {}, ev.path, way);
    case ScanKind::band:
      return rationed_scan(p, ev.d, pairing_order(ev, step.div), {0, step.lo, step.hi}, ev.path, way);
  }
  return -1;
}

// Each initiator of the division's pairing order in turn searches with its
// chain; false when a pump found the window gone.
bool main_pass(const Evening& ev, int div) {
  const bool plain = ev.path == Path::plain;
  const bool pumps_after = plain || div == kJonokuti;
  const ScanWay way{.backward = false, .pump_each = plain};
  for (const int p : pairing_order(ev, div)) {
    if (!searchable(p, ev.d, ev.path)) continue;
    int q = -1;
    bool cross = false;
    for (const ChainStep& step : kChains[div]) {
      q = chain_step_run(ev, p, div, step, way);
      if (q == kScanGone) return false;
      if (q >= 0) {
        cross = step.kind == ScanKind::rationed || step.kind == ScanKind::band;
        break;
      }
    }
    if (q >= 0) {
      pair(p, ev.d, q, cross);
    } else {
      unpaired_mark(p, ev.d);
    }
    if (pumps_after && pump_and_pause()) return false;
  }
  return true;
}

// Opens a debug file; when it cannot be opened shows the message pair and ends
// the program (game_state 1).
std::FILE* debug_file_open(const char* path, int message) {
  std::FILE* f = plat::open_file(path, "w");
  if (f == nullptr) {
    message_pair_quit(message, colour_white());
  }
  return f;
}

constexpr int kScheduleFileMessage = 6137;  // 6137/6138: torikumisakusei.csv
constexpr int kOrderFileMessage = 6139;     // 6139/6140: torikumisakusei2.txt

// The plain last evening's two files: every position's fifteen opponents, and
// the pairing order with each place's slot, position and wins.
void debug_files_write(const Evening& ev) {
  std::FILE* f = debug_file_open(paths.torikumisakusei_csv, kScheduleFileMessage);
  if (f == nullptr) return;
  for (int p = 0; p < kRikisiCount; ++p) {
    std::fprintf(f, "%d", p);
    for (int e = 0; e < kBashoDays; ++e) std::fprintf(f, ",%d", slot_ok(p) ? rikisi_at(p).aite[e] : kNoEntry);
    std::fputs(kCsvLineEnd, f);
  }
  std::fclose(f);

  f = debug_file_open(paths.torikumisakusei2_txt, kOrderFileMessage);
  if (f == nullptr) return;
  static const std::string kachi = plat::cp932_from_utf8("勝");
  for (int j = 0; j < kRikisiCount; ++j) {
    const int pos = ev.order[j];
    const int slot = j < kTopBandEnd || !slot_ok(pos) ? 0 : banduke_order[pos];
    std::fprintf(f, "winjunid%3d winjunb%3d %2d%s\n", slot, pos, basho_win_count(rikisi_table[slot]), kachi.c_str());
  }
  std::fclose(f);
}

void day_make(Path path) {
  Evening ev{.path = path, .d = day_index()};
  if (ev.d < 1 || ev.d > kLastDayIndex) return;
  if (!orders_make(ev) || !lower_bouts_count(ev) || !genan_rebuild(ev)) return;
  if (ev.d == kChallengeFirstDay) torikumi_top_count.fill(0);
  if (warisettei == 1 && ev.d >= kChallengeFirstDay) top_pair(path);
  if (!top_twenty_plan(ev)) return;
  for (const int div : {kMakuuti, kJyuuryou}) {
    priority_pass(ev, div);
    if (!main_pass(ev, div)) return;
  }
  if (std::find(kLowerDays.begin(), kLowerDays.end(), ev.d) != kLowerDays.end()) {
    for (const int div : {kMakusita, kSandanme, kJonidan, kJonokuti}) {
      if (!main_pass(ev, div)) return;
    }
  }
  aite_day_write(ev.d);
  if (window_gone_check()) return;
  if (path == Path::plain && ev.d == kLastDayIndex) debug_files_write(ev);
}

}  // namespace

void torikumi_day_make_kyuujou() { day_make(Path::kyuujou); }
void torikumi_day_make() { day_make(Path::plain); }
void torikumi_top_pair_kyuujou() { top_pair(Path::kyuujou); }
void torikumi_top_pair() { top_pair(Path::plain); }
