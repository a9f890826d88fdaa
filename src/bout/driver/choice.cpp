#include "bout/driver/choice.h"

#include <algorithm>

#include "ai/bout_log.h"
#include "ai/learned_scores.h"
#include "bout/driver/charge.h"
#include "bout/driver/presentation.h"
#include "bout/engine/bout.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/present.h"

std::array<DefaultPlan, 2> default_plans{};

namespace {

void default_plans_program_start() { default_plans = {}; }
[[maybe_unused]] const bool registered = world_reset_register(&default_plans_program_start);

constexpr int kStyleUsed = 24;  // style rows 0..23 are styles
// Blocks of waza_pattern_table and waza_pattern_used by phase.
constexpr int kHanareActions = 0, kHanareLimits = 1, kKumiaiActions = 4, kKumiaiLimits = 5;

// The learning scan's start while engaged: at most this many draws, then action 10.
constexpr int kGripStartDraws = 32;
constexpr int kGripStartFallback = 10;

bool is_action(int n) { return n >= 0 && n < kBoutActionCount; }
bool is_grip_fight(int n) { return n >= kMigiKaesi && n <= kHidariMakikae; }

const RikisiRecord& record(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }

}  // namespace

// ---- default plans ------------------------------------------------------------------

void default_plan_fill(int side, int slot, int style) {
  DefaultPlan& plan = default_plans[static_cast<std::size_t>(side == 2 ? 1 : 0)];
  plan = {};
  const int mode = charge_tactic_mode(slot);
  if (mode == sakusen_mode::kitei) {
    if (style < 0 || style >= kStyleUsed) return;
    const auto row = static_cast<std::size_t>(style);
    plan.hanare_waza = waza_pattern_table.blocks[kHanareActions][row];
    plan.hanare_limit = waza_pattern_table.blocks[kHanareLimits][row];
    plan.kumiai_waza = waza_pattern_table.blocks[kKumiaiActions][row];
    plan.kumiai_limit = waza_pattern_table.blocks[kKumiaiLimits][row];
  } else if (mode == sakusen_mode::kset) {
    const RikisiRecord& r = record(slot);
    switch (r.k_open_style) {
      case 0: plan.hanare_waza = {kOsi, kOsi, kOsi, kOsi, kOsi}; break;
      case 2: plan.hanare_waza = {kKumi, kKumi, kKumi, kKumi, kKumi}; break;
      default: plan.hanare_waza = {kOsi, kKumi, kOsi, kKumi, kOsi}; break;
    }
    const bool one_kind = r.k_open_style == 0 || r.k_open_style == 2;
    plan.hanare_limit.fill(one_kind ? kPlanUnlimited : 1);
    plan.kumiai_waza = r.k_waza;
    plan.kumiai_limit = r.k_waza_limit;
  }
}

std::int32_t* plan_counts(int side, int phase) {
  const std::size_t block = phase == kKumiai ? 2 : 0;
  return waza_pattern_used[block][static_cast<std::size_t>(side == 2 ? 2 : 1)].data();
}

namespace {

const PlanRow& plan_waza(const DefaultPlan& p, int phase) { return phase == kKumiai ? p.kumiai_waza : p.hanare_waza; }
const PlanRow& plan_limit(const DefaultPlan& p, int phase) {
  return phase == kKumiai ? p.kumiai_limit : p.hanare_limit;
}

// Every count row whose fifth slot has reached its limit starts again at 0.
void plan_counts_restart() {
  for (int side = 1; side <= 2; ++side) {
    for (const int phase : {kHanare, kKumiai}) {
      std::int32_t* count = plan_counts(side, phase);
      const PlanRow& limit = plan_limit(default_plans[static_cast<std::size_t>(side - 1)], phase);
      if (count[kPlanSlots - 1] >= limit[kPlanSlots - 1]) std::fill(count, count + kPlanSlots, 0);
    }
  }
}

}  // namespace

int plan_next_action(int side, PlanCursor& cursor) {
  const int phase = bout_context.phase;
  if (phase == kSekkin) return kYotsu;
  if (phase != kHanare && phase != kKumiai) return -1;
  const DefaultPlan& plan = default_plans[static_cast<std::size_t>(side == 2 ? 1 : 0)];
  const PlanRow& waza = plan_waza(plan, phase);
  const PlanRow& limit = plan_limit(plan, phase);
  std::int32_t* count = plan_counts(side, phase);
  if (cursor.tried) {
    cursor.tried = false;
    ++cursor.slot;
  }
  // One pass over the five slots without a usable one ends the search.
  for (int idle = 0; idle < kPlanSlots; ++idle) {
    plan_counts_restart();
    if (cursor.slot >= kPlanSlots || cursor.slot < 0) cursor.slot = 0;
    if (cursor.attempts >= kPlanSlots) return -1;
    const auto i = static_cast<std::size_t>(cursor.slot);
    if (count[i] < limit[i] && is_action(waza[i])) {
      ++count[i];
      ++cursor.attempts;
      cursor.tried = true;
      return waza[i];
    }
    ++cursor.slot;
  }
  return -1;
}

// ---- branch --------------------------------------------------------------------------

ChoiceBranch choice_branch(int actor, BoutKind kind) {
  const bool live = kind == kBoutLive;
  switch (charge_tactic_mode(actor)) {
    case sakusen_mode::gakushuu: return kBranchLearning;
    case sakusen_mode::deep: return live ? kBranchNetwork : kBranchNone;
    case sakusen_mode::kitei:
    case sakusen_mode::kset:
      if (live && record(actor).sousaflag == 1 && fast_forward_mode != kFastForwardOn) return kBranchHand;
      return kBranchPlan;
    case sakusen_mode::sset: return kBranchRule;
    default: return live ? kBranchRule : kBranchNone;
  }
}

// ---- learning branch -----------------------------------------------------------------

namespace {

// The situation of the present acting frame, as the action log sees a step.
LogSituation situation_now() {
  const BoutContext& c = bout_context;
  StepSnapshot s{};
  s.snap_phase = c.phase;
  s.snap_migite_self = c.migite_self;
  s.snap_hidarite_self = c.hidarite_self;
  s.snap_migite_opp = c.migite_opp;
  s.snap_hidarite_opp = c.hidarite_opp;
  s.snap_kuzure_opp = c.kuzure_opp;
  s.snap_joutai_self = c.joutai_self;
  s.snap_joutai_opp = c.joutai_opp;
  s.snap_balance_self = c.balance_self;
  s.snap_balance_opp = c.balance_opp;
  return situation_from_snapshot(s, other_rikisi);
}

// The score slot of action n in the situation, -1 when it has none.
int score_slot(int n, const LogSituation& s) {
  const int key = situation_key_of(n, s);
  if (key < 0 || key >= kSituationKeys) return -1;
  const int slot = ai_index_table[static_cast<std::size_t>(key)];
  return slot >= 0 && slot < kSituationSlots ? slot : -1;
}

// The formation group 0..4 of the side's charge plan, -1 for a plan out of range.
int plan_group(int side) {
  const int pattern = side == 2 ? tatiai_pattern_b : tatiai_pattern_a;
  return pattern >= 0 && pattern < kTatiaiPatternCount ? pattern / 4 : -1;
}

// Actions the charge plan's aim rules out of the scan.
bool barred(int n, int g, int y, bool kumi_bar) {
  if (kumi_bar && g == 0 && n == kKumi) return true;
  if (!is_grip_fight(n)) return false;
  if (g == y) return true;
  switch (g) {
    case 1: return n == kMigiKaesi || n == kHidariMakikae;
    case 2: return n == kHidariKaesi || n == kMigiMakikae;
    case 3: return n == kMigiMakikae || n == kHidariMakikae;
    case 4: return n == kMigiKaesi || n == kHidariKaesi;
    default: return false;
  }
}

int scan(int side, bool kumi_bar, const LogSituation& s) {
  int start = 0;
  if (s.yotsu == 0) {
    start = GetRand(1) + 1;
  } else {
    // 9 is drawn again; the bound only stops a source that keeps giving it.
    start = kGripStartFallback;
    for (int draw = 0; draw < kGripStartDraws; ++draw) {
      if (const int d = GetRand(17) + 4; d != 9) {
        start = d;
        break;
      }
    }
  }
  const int g = plan_group(side);
  const std::uint8_t* rec = learned_record(acting_rikisi, learn_record_opponent(acting_rikisi, other_rikisi));
  int best = -1;
  int chosen = -1;
  for (int i = 0; i < kBoutActionCount; ++i) {
    const int n = (start + i) % kBoutActionCount;
    if (barred(n, g, s.yotsu, kumi_bar)) continue;
    const int slot = score_slot(n, s);
    if (slot < 0 || rec == nullptr) continue;
    const int score = record_score(rec, slot);
    if (score > best) {
      best = score;
      chosen = n;
    }
  }
  return chosen;
}

// Losses minus wins of the actor against the other over the last six
// tournaments (the first decided meeting of each), 0 when not positive.
int loss_margin(int actor, int other) {
  const RikisiRecord& r = record(actor);
  int lost = 0;
  int won = 0;
  for (int row = 0; row < kRecentBasho; ++row) {
    const auto t = static_cast<std::size_t>(row);
    for (std::size_t d = 0; d < kBashoDays; ++d) {
      if (r.hist_aite[t][d] != other) continue;
      if (r.recent_lostflag[t][d] == 1) {
        ++lost;
        break;
      }
      if (r.recent_winflag[t][d] == 1) {
        ++won;
        break;
      }
    }
  }
  return std::clamp(lost - won, 0, static_cast<int>(AIwazarandomritu.size()) - 1);
}

}  // namespace

int learning_scan(int side, bool kumi_bar) { return scan(side, kumi_bar, situation_now()); }

int learning_choose(int side, bool kumi_bar) {
  const LogSituation s = situation_now();
  int chosen = scan(side, kumi_bar, s);
  const int k = loss_margin(acting_rikisi, other_rikisi);
  if (GetRand(99) < AIwazarandomritu[static_cast<std::size_t>(k)]) {
    // A random action is any but the grip fights that has a score slot here;
    // the draw repeats until it gives one, so it is made only when one exists.
    const auto eligible = [&s](int n) { return !is_grip_fight(n) && score_slot(n, s) >= 0; };
    bool any = false;
    for (int n = 0; n < kBoutActionCount && !any; ++n) any = eligible(n);
    if (any) {
      int n = GetRand(kBoutActionCount - 1);
      while (!eligible(n)) n = GetRand(kBoutActionCount - 1);
      chosen = n;
    }
  }
  return chosen;
}

// ---- hand branch ---------------------------------------------------------------------

namespace {

constexpr int kArmNone = 0, kArmRight = 1, kArmLeft = 2;
constexpr int kIgnored = -1;  // the input does nothing in the present grip

// One choice of the hand prompt: its panel row, up to three keys (0 none)
// and its action by the GripState (nasi, soto, sasi, uwate, sitate) of the
// arm it names, or the first entry when it names none.
struct HandInput {
  int row;
  std::array<int, 3> keys;
  int arm;
  std::array<int, 5> action;
};

constexpr std::array<HandInput, 2> kHanareInputs = {{
    {0, {72, 9, 0}, kArmNone, {kOsi}},
    {1, {76, 6, 23}, kArmNone, {kKumi}},
}};

constexpr std::array<HandInput, 8> kKumiaiInputs = {{
    {0, {72, 9, 0}, kArmNone, {kSeme}},
    {1, {76, 6, 23}, kArmNone, {kMiai}},
    {3, {73, 10, 0}, kArmRight, {kSpecial, kMigiKotenage, kMigiSukuinage, kMigiUwatenage, kMigiSitatenage}},
    {4, {77, 7, 24}, kArmRight, {kSpecial, kMigiUwate, kMigiSitate, kIgnored, kIgnored}},
    {5, {81, 4, 38}, kArmRight, {kSpecial, kMigiMakikae, kMigiKaesi, kMigiMakikae, kMigiKaesi}},
    {7, {71, 8, 0}, kArmLeft, {kSpecial, kHidariKotenage, kHidariSukuinage, kHidariUwatenage, kHidariSitatenage}},
    {8, {75, 5, 22}, kArmLeft, {kSpecial, kHidariUwate, kHidariSitate, kIgnored, kIgnored}},
    {9, {79, 2, 36}, kArmLeft, {kSpecial, kHidariMakikae, kHidariKaesi, kHidariMakikae, kHidariKaesi}},
}};

int input_action(const HandInput& in) {
  int grip = kNasi;
  if (in.arm == kArmRight) grip = bout_context.migite_self;
  if (in.arm == kArmLeft) grip = bout_context.hidarite_self;
  if (grip < kNasi || grip > kSitate) grip = kNasi;
  return in.action[static_cast<std::size_t>(grip)];
}

template <std::size_t N>
int buttons_poll(const std::array<HandInput, N>& inputs) {
  for (const HandInput& in : inputs) {
    if (!ui_panel_row_clicked(in.row)) continue;
    if (const int act = input_action(in); act != kIgnored) return act;
  }
  return kIgnored;
}

template <std::size_t N>
int keys_poll(const std::array<HandInput, N>& inputs) {
  for (const HandInput& in : inputs) {
    const bool hit = std::any_of(in.keys.begin(), in.keys.end(), [](int k) { return k != 0 && key_held(k) != 0; });
    if (!hit) continue;
    if (const int act = input_action(in); act != kIgnored) return act;
  }
  return kIgnored;
}

// One poll of the prompt: the first input that yields an action, else -1;
// `by_limit` set when the time limit gave it.
int hand_poll(int started, bool& by_limit) {
  const bool timed_out = GetNowCount() - started > player_choice_timeout_ms;
  by_limit = false;
  if (bout_context.phase == kKumiai) {
    if (timed_out) {
      by_limit = true;
      return kSpecial;
    }
    if (const int act = buttons_poll(kKumiaiInputs); act != kIgnored) return act;
    return keys_poll(kKumiaiInputs);
  }
  if (const int act = buttons_poll(kHanareInputs); act != kIgnored) return act;
  if (timed_out) {
    by_limit = true;
    return kSpecial;
  }
  return keys_poll(kHanareInputs);
}

}  // namespace

int hand_key_number(int action) {
  // The key of each action the suggestion can name, by action id: the digit
  // the prompt's keys give it, whatever the arms hold now (0 for the actions
  // that have no score slot and so are never suggested).
  constexpr std::array<int, kBoutActionCount> kKeys = {
      0, 8, 5, 0,  // special, osi, kumi, yotsu
      6, 4, 6, 4,  // right outer, left outer, right inner, left inner grip
      8, 0,        // seme, miai
      3, 1, 3, 1,  // right kaesi, left kaesi, right makikae, left makikae
      9, 7, 9, 7,  // uwatenage, sitatenage right and left
      9, 7, 9, 7,  // kotenage, sukuinage right and left
  };
  return is_action(action) ? kKeys[static_cast<std::size_t>(action)] : 0;
}

bool hand_choice_timed_out = false;

int hand_choose(int a, int b) {
  hand_choice_timed_out = false;
  const int side = acting_side == 2 ? 2 : 1;
  int suggestion = -1;
  if (memoryfusokuflag == 0 && aiguidesettei == 1) suggestion = learning_scan(side, false);
  if (!hand_prompt_show(a, b, suggestion) || window_gone_check()) return -1;
  const int started = GetNowCount();
  for (;;) {
    refresh_if_stale();
    bool by_limit = false;
    if (const int act = hand_poll(started, by_limit); act != kIgnored) {
      hand_choice_timed_out = by_limit;
      return act;
    }
    if (window_gone_check()) return -1;
    idle_hook();
    Sleep(1);
  }
}
