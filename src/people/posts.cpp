/*
 * Hands out the posts below the directors and picks the judges, and drives the whole yearly pass.
 * riji_posts_run saves the old posts, holds the election when one is due and, in month 1, goes on
 * to riji_yakuin_sinpan_run. There the lesser posts are settled first, because the judge passes
 * select elders by post; then the limits are read from a CSV file, the faction quotas are worked
 * out and the judges are marked. Post and judge mark share the byte riji_flag, so each is changed
 * without touching the other.
 */
#include "people/posts.h"

#include <algorithm>
#include <cstdio>

#include "model/heya.h"
#include "model/paths.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/elder_rows.h"
#include "people/elections.h"
#include "people/renewal.h"
#include "people/retire_archive.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "tournament_rules/withdrawals.h"
#include "ui/palette.h"
#include "ui/present.h"

SinpanKijun sinpan_kijun{};
std::array<std::int32_t, kItimonCount> sinpan_waku{};
std::array<std::int32_t, kItimonCount> sinpansuu{};

namespace {

constexpr int kCsvLineChars = 300;
constexpr int kSinpanMissing = 11396;  // 11396, 11397
constexpr int kPostsNotice = 11398;    // 11398, 11399
constexpr int kJudges = 20;
constexpr int kQuotaCap = 4;
constexpr int kFillRepetitions = 1'000'000;
constexpr int kRankKijunMaegasira = 2;  // the rank number a maegasira needs in the passes without limits
constexpr int kClassMaegasira = 4;

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Uses the flags saved at the start of the pass, since the current ones change while posts are
// being handed out.
int former_post(int row) { return post_of(riji_flag_before[at(row)]); }
bool former_in(int row, int first, int last) { return former_post(row) >= first && former_post(row) <= last; }
// Not on a borrowed stock: no active holder, or a master.
bool free_stock(const TosiyoriRecord& t) { return t.keishousha_rikisi == -1 || t.sisyou_flag == 1; }
// An elder of the founding data never wrestled in this world.
bool founding(const TosiyoriRecord& t) { return t.geneki_rikisiID < 0; }

// The wrestler's career record of an elder who wrestled in this world.
RetireLookup career_of(const TosiyoriRecord& t) {
  // A founding elder gets an empty result without a search, so callers test founding first where
  // it should count differently from a missing record.
  return founding(t) ? RetireLookup{} : retirerikisi_lookup(t.geneki_rikisiID);
}

// ---- posts 12-14 ----------------------------------------------------------------------------
bool yakuin_taiguu(int row) {
  const TosiyoriRecord& t = row_of(row);
  return t.age >= 59 && t.jinbou >= 10000 && former_in(row, 1, kPostIin);
}
bool iin_by_years(int row) {
  const TosiyoriRecord& t = row_of(row);
  if (!former_in(row, 1, kPostShunin)) return false;
  if (founding(t)) return t.age >= 45 || (t.age >= 43 && (t.cate == 1 || t.cate >= 4));
  const RetireLookup c = career_of(t);
  if (!c.found) return false;
  // Years since retirement. An elder of 40 who retired at 34 has 6, enough only with a
  // saikoui_nameid of 0 or 1; with 7 years the rank no longer matters.
  const std::int64_t years = static_cast<std::int64_t>(t.age) - c.retire_age;
  return years >= 7 || (years >= 5 && (c.saikoui_nameid == 0 || c.saikoui_nameid == 1));
}
bool iin_by_post(int row) { return former_in(row, 1, kPostViceDirector); }
bool shunin(int row) {
  const TosiyoriRecord& t = row_of(row);
  if (founding(t)) return t.age >= 42;
  const RetireLookup c = career_of(t);
  return c.found && static_cast<std::int64_t>(t.age) - c.retire_age >= 4;
}

struct PostRule {
  int post;
  bool (*meets)(int row);
};
// The order is the precedence: a row that got a post from one rule is skipped by the later ones.
constexpr std::array<PostRule, 4> kPostRules = {{
    {kPostYakuinTaiguu, &yakuin_taiguu},
    {kPostIin, &iin_by_years},
    {kPostIin, &iin_by_post},
    {kPostShunin, &shunin},
}};

// ---- judges ---------------------------------------------------------------------------------
enum class JudgeTest { limits, rank, always };
struct JudgePass {
  std::array<int, 3> posts;  // the posts considered; -1 pads
  bool free_only;            // not on a borrowed stock
  JudgeTest test;
  int group;  // the limits and counters of the limits test
};
// The passes loosen step by step, from career limits to a plain rank test and then to no test, and
// borrowed stocks are admitted only in the fourth and the last. The third and fourth share group
// 2, so the fourth goes on with the counters the third left.
constexpr std::array<JudgePass, 8> kJudgePasses = {{
    {{kPostIin, -1, -1}, true, JudgeTest::limits, 0},
    {{kPostShunin, -1, -1}, true, JudgeTest::limits, 1},
    {{kPostNone, -1, -1}, true, JudgeTest::limits, 2},
    {{kPostNone, -1, -1}, false, JudgeTest::limits, 2},
    {{kPostIin, -1, -1}, true, JudgeTest::rank, 0},
    {{kPostShunin, -1, -1}, true, JudgeTest::rank, 0},
    {{kPostIin, kPostShunin, kPostNone}, true, JudgeTest::always, 0},
    {{kPostIin, kPostShunin, kPostNone}, false, JudgeTest::always, 0},
}};

// Counted over all factions together, so a faction handled earlier can use up a limit before a
// later one gets its turn.
std::array<std::array<std::int32_t, kSinpanClasses>, kSinpanGroups> sinpan_counters{};

// Under the limits test a success also uses up one place in the counter. Call it only for a row
// that will be marked if it passes, which is why sinpan_assign asks judge_considered first.
bool judge_meets(const JudgePass& pass, const TosiyoriRecord& t) {
  if (pass.test == JudgeTest::always || founding(t)) return true;
  const RetireLookup c = career_of(t);
  if (!c.found) return false;
  const int cls = c.saikoui_nameid;
  if (pass.test == JudgeTest::rank) {
    return (cls >= 0 && cls < kClassMaegasira) || (cls == kClassMaegasira && c.saikoui_suuji <= kRankKijunMaegasira);
  }
  if (cls < 0 || cls > kClassMaegasira) return false;
  if (cls == kClassMaegasira && c.saikoui_suuji > sinpan_kijun.maegasira_kijun) return false;
  std::int32_t& counter = sinpan_counters[at(pass.group)][at(cls)];
  // With a limit of 3 the counter lets in rows at 0, 1 and 2 and refuses the fourth. A limit of 0
  // admits nobody with a career record.
  if (counter >= sinpan_kijun.limits[at(pass.group)][at(cls)]) return false;
  ++counter;
  return true;
}

bool judge_considered(const JudgePass& pass, int row, int f) {
  const TosiyoriRecord& t = row_of(row);
  if (t.itimonID != f || !tosiyori_borne(row) || (t.riji_flag & kSinpanMark) != 0) return false;
  if (pass.free_only && !free_stock(t)) return false;
  const int post = post_of(t.riji_flag);
  return post == pass.posts[0] || post == pass.posts[1] || post == pass.posts[2];
}

void sinpan_reset() {
  sinpan_kijun = {};
  sinpan_waku.fill(0);
  sinpansuu.fill(0);
  sinpan_counters = {};
}
[[maybe_unused]] const bool registered = world_reset_register(&sinpan_reset);

}  // namespace

// Only the posts from kPostYakuinTaiguu to kPostShunin are taken away and given anew. Directors
// and vice-directors keep theirs, and the kPostNone test then passes them over.
void yakuin_posts_assign() {
  for (TosiyoriRecord& t : tosiyori_table) {
    const int p = post_of(t.riji_flag);
    if (p >= kPostYakuinTaiguu && p <= kPostShunin) post_set(t.riji_flag, kPostNone);
  }
  jinbou_order_rebuild();
  for (const PostRule& rule : kPostRules) {
    for (const std::int32_t row : jinbou_order) {
      TosiyoriRecord& t = row_of(row);
      if (!tosiyori_borne(row) || !free_stock(t) || post_of(t.riji_flag) != kPostNone) continue;
      if (rule.meets(row)) post_set(t.riji_flag, rule.post);
    }
  }
}

int sinpankijun_read() {
  // Cleared first, so an entry that is absent or outside 0 to 20 stays 0.
  sinpan_kijun = {};
  std::FILE* f = plat::open_file(paths.sinpankijun_csv, "rb");
  if (f == nullptr) {
    message_pair_quit(kSinpanMissing, colour_white());
    return -1;
  }
  std::int64_t value = 0;
  for (int line = 0; digit_line_read(f, kCsvLineChars, value); ++line) {
    if (line < 4 || line >= kSinpanKijunLines || line % 2 != 0 || value < 0 || value > 20) continue;
    const int k = (line - 4) / 2;  // 0 the maegasira rule, then five limits a group
    const auto v = static_cast<std::int32_t>(value);
    if (k == 0) sinpan_kijun.maegasira_kijun = v;
    else sinpan_kijun.limits[at((k - 1) / kSinpanClasses)][at((k - 1) % kSinpanClasses)] = v;
  }
  std::fclose(f);
  return window_gone_check() ? -1 : 0;
}

void sinpan_waku_make() {
  std::array<std::int32_t, kItimonCount> elders;
  faction_elder_counts(elders);
  int seated = 0;
  for (int row = 0; row < kTosiyoriCount; ++row) seated += tosiyori_borne(row) ? 1 : 0;
  sinpan_waku.fill(0);
  // Without seated elders the quotas stay 0, and the division below is avoided.
  if (seated == 0) return;
  int sum = 0;
  for (int f = 0; f < kItimonCount; ++f) {
    // The share is rounded down and then capped. With 100 seated elders, a faction of 12 gets 240
    // / 100 = 2 and one of 30 would get 6 but is held at 4.
    sinpan_waku[at(f)] = std::min(kQuotaCap, elders[at(f)] * kJudges / seated);
    sum += sinpan_waku[at(f)];
  }
  if (sum >= kJudges) {
    int best = -1;
    for (int f = 0; f < kItimonCount; ++f) {
      if (sinpan_waku[at(f)] < kQuotaCap && (best < 0 || elders[at(f)] > elders[at(best)])) best = f;
    }
    if (best >= 0) ++sinpan_waku[at(best)];
  }
  // Each filling loop ends when a repetition places nobody.
  for (int rep = 0; rep < kFillRepetitions && sum < kJudges; ++rep) {
    const int before = sum;
    // Places lost to rounding go first to factions with at least five elders, then four and so on,
    // still under the cap.
    for (int t = 5; t >= 1 && sum < kJudges; --t) {
      for (int f = 0; f < kItimonCount && sum < kJudges; ++f) {
        if (elders[at(f)] >= t && sinpan_waku[at(f)] < kQuotaCap) {
          ++sinpan_waku[at(f)];
          ++sum;
        }
      }
    }
    if (sum == before) break;
  }
  for (int rep = 0; rep < kFillRepetitions && sum < kJudges; ++rep) {
    const int before = sum;
    // Places that the cap kept open are given out without it. The largest factions come first, and
    // a faction of n elders gets a chance at each t from n down.
    for (int t = kTosiyoriCount; t >= 1 && sum < kJudges; --t) {
      for (int f = 0; f < kItimonCount && sum < kJudges; ++f) {
        if (elders[at(f)] >= t) {
          ++sinpan_waku[at(f)];
          ++sum;
        }
      }
    }
    if (sum == before) break;
  }
}

void sinpan_assign() {
  // Drops last time's judge marks but keeps the posts, which the passes below rely on.
  for (TosiyoriRecord& t : tosiyori_table) t.riji_flag = static_cast<std::uint8_t>(t.riji_flag & kPostMask);
  sinpan_counters = {};
  sinpansuu.fill(0);
  jinbou_order_rebuild();
  for (const JudgePass& pass : kJudgePasses) {
    for (int f = 0; f < kItimonCount; ++f) {
      // A faction that has filled its quota is left out of the remaining passes, so the looser
      // ones only fill what the stricter ones left open.
      if (sinpansuu[at(f)] >= sinpan_waku[at(f)]) continue;
      for (const std::int32_t row : jinbou_order) {
        if (!judge_considered(pass, row, f) || !judge_meets(pass, row_of(row))) continue;
        row_of(row).riji_flag = static_cast<std::uint8_t>(row_of(row).riji_flag | kSinpanMark);
        if (++sinpansuu[at(f)] >= sinpan_waku[at(f)]) break;
      }
    }
  }
}

int riji_yakuin_sinpan_run() {
  // Done before the first career lookup of this run, which yakuin_posts_assign makes through its
  // rules.
  retirerikisi_index_clear();
  yakuin_posts_assign();
  if (window_gone_check()) return -1;
  if (sinpankijun_read() != 0) return -1;
  sinpan_waku_make();
  sinpan_assign();
  if (window_gone_check()) return -1;
  if (!season_screen_shown()) return 0;
  // The kit's wait line says what the press line (entry 11401) would.
  notice_page({{ui(kPostsNotice), 0, 100, colour_text()}, {ui(kPostsNotice + 1), 0, 200, colour_text()}});
  return window_gone_check() ? -1 : 0;
}

int riji_posts_run() {
  // Has to come before the election, which clears the posts. In months other than 1 this copy is
  // the only thing the pass does.
  riji_flag_before_take();
  if (riji_election_due() && riji_election_run() != 0) return -1;
  if (month != 1) return 0;
  return riji_yakuin_sinpan_run();
}
