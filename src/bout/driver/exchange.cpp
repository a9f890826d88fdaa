// The action part of an exchange: the choice, the step chain over bout_step
// and, after an applied step of a live bout, the day lists, the training
// amounts, the replay step and the step's message.
#include <algorithm>
#include <climits>

#include "ai/bout_log.h"
#include "ai/deep_choose.h"
#include "ai/deep_log.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/presentation.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "bout/presets/sakusen_rules.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

// Training-amount columns (the abilities in the order of the ability files).
constexpr int kColTatiaijutu = 9, kColTuki = 10, kColAtegai = 13, kColMigikaesi = 14, kColHidarikaesi = 15,
              kColMigisibori = 16, kColHidarisibori = 17, kColMigikakaekomi = 18, kColHidarikakaekomi = 19,
              kColHikituke = 20, kColMigiakuryoku = 21, kColHidariakuryoku = 22, kColFirstThrow = 29;
constexpr int kNoColumn = -1;
constexpr int kColSeme = -2;  // by the grips the step left

// The column each applied action trains.
constexpr std::array<int, kBoutActionCount> kTrainedColumn = {
    kNoColumn,          kColTuki,           kColAtegai,         kNoColumn,          kColMigiakuryoku,
    kColHidariakuryoku, kColMigiakuryoku,   kColHidariakuryoku, kColSeme,           kNoColumn,
    kColTatiaijutu,     kColTatiaijutu,     kColTatiaijutu,     kColTatiaijutu,     kColFirstThrow + 0,
    kColFirstThrow + 1, kColFirstThrow + 2, kColFirstThrow + 3, kColFirstThrow + 4, kColFirstThrow + 5,
    kColFirstThrow + 6, kColFirstThrow + 7,
};

constexpr int kDayCountMax = 99;
constexpr int kRecordApplied = 0;  // the replay step of an applied action
constexpr int kRecordNoAction = 117;

bool on_belt(int grip) { return grip == kUwate || grip == kSitate; }

void day_count(DayList& list) {
  std::uint8_t& v = list[day_entry()];
  if (v < kDayCountMax) ++v;
}

void ring_clamp() { bout_context.ring_pos = std::clamp(bout_context.ring_pos, -4, 4); }

void credit(int slot, int column, int n) {
  saturating_add(keikoryou[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)], n);
}

// The day lists of an applied step for the side that acted.
void day_lists_count(int a, int action) {
  const BoutContext& c = bout_context;
  const std::size_t self = acting_rikisi == a ? 0 : 1;
  DaySideLists& mine = day_side_lists[self];
  if (action == kOsi) day_count(mine.osi);
  if (action == kSeme) day_count(mine.seme);
  if (action >= kMigiUwatenage && action <= kHidariSukuinage) day_count(mine.nage);
  if (action >= kMigiUwate && action <= kHidariSitate) {
    day_count(mine.grip);
    const std::size_t e = day_entry();
    if (c.migite_self == kUwate) mine.uwate_migi[e] = 1;
    if (c.migite_self == kSitate) mine.sitate_migi[e] = 1;
    if (c.hidarite_self == kUwate) mine.uwate_hidari[e] = 1;
    if (c.hidarite_self == kSitate) mine.sitate_hidari[e] = 1;
  }
  if (action >= kMigiKaesi && action <= kHidariMakikae) day_count(mine.gripfight);
  if (bout_steps == 2) {
    // The formation after the second exchange, from the actor's arms alone.
    // Not yotsu_class(): a belt grip counts as no formation here, and the
    // other's value mirrors the actor's (3 against 4) instead of his own arms.
    int own = 0;
    int theirs = 0;
    const int r = c.migite_self;
    const int l = c.hidarite_self;
    if (r == kSasi && l == kSoto) own = theirs = 1;
    else if (r == kSoto && l == kSasi) own = theirs = 2;
    else if (r == kSoto && l == kSoto) own = 3, theirs = 4;
    else if (r == kSasi && l == kSasi) own = 4, theirs = 3;
    const std::size_t e = day_entry();
    mine.yotsu[e] = static_cast<std::uint8_t>(own);
    day_side_lists[1 - self].yotsu[e] = static_cast<std::uint8_t>(theirs);
  }
}

// The training amounts of an applied step, all to the actor.
void training_credit(int action) {
  const BoutContext& c = bout_context;
  const int actor = acting_rikisi;
  const int n = rikisi_table[static_cast<std::size_t>(actor)].banduke_nameid >= 6 ? 2 : 1;
  const int column = kTrainedColumn[static_cast<std::size_t>(action)];
  if (column >= 0) credit(actor, column, n);
  if (column == kColSeme) {
    if (on_belt(c.migite_self) || on_belt(c.hidarite_self)) credit(actor, kColHikituke, n);
    const bool lower = c.joutai_self < c.joutai_opp;
    if (c.migite_self == kSoto) credit(actor, lower ? kColMigikakaekomi : kColMigisibori, n);
    if (c.migite_self == kSasi) credit(actor, kColMigikaesi, n);
    if (c.hidarite_self == kSoto) credit(actor, lower ? kColHidarikakaekomi : kColHidarisibori, n);
    if (c.hidarite_self == kSasi) credit(actor, kColHidarikaesi, n);
  }
  // Four throws also train the arm work they start from.
  int extra = kNoColumn;
  int range = 0;
  switch (action) {
    case kMigiKotenage: extra = kColMigikakaekomi, range = 1; break;
    case kHidariKotenage: extra = kColHidarikakaekomi, range = 1; break;
    case kMigiSukuinage: extra = kColMigikaesi, range = 2; break;
    case kHidariSukuinage: extra = kColHidarikaesi, range = 2; break;
    default: break;
  }
  if (extra != kNoColumn && (n == 2 || GetRand(range) == 0)) credit(actor, extra, 1);
}

// Steps 4.1 to 4.5 of an exchange: true when the step applied.
bool step_try(int a, int b, int action, BoutKind kind) {
  const bool live = kind == kBoutLive;
  chosen_waza = action;
  ring_clamp();
  step_snapshot.snap_ring_pos = bout_context.ring_pos;
  bout_log_begin();
  if (live) deep_log_step_state();
  if (bout_step(action, a, b) != 0) return false;
  if (live) deep_log_step_action(action);
  bout_log_append(action, acting_rikisi, other_rikisi, acting_side == 2 ? 2 : 1);
  return true;
}

}  // namespace

void applied_step_credit(int a, int action) {
  if (action < 0 || action >= kBoutActionCount) return;
  day_lists_count(a, action);
  training_credit(action);
}

int exchange_play(int a, int b, BoutKind kind) {
  const bool live = kind == kBoutLive;
  if (live) deep_log_advance();
  if (bout_steps < INT32_MAX) ++bout_steps;
  chosen_waza = -1;
  const int side = acting_side == 2 ? 2 : 1;
  const ChoiceBranch branch = choice_branch(acting_rikisi, kind);

  bool applied = false;
  int scan_count = kSakusenSlots;
  if (branch == kBranchNone) {
    // A practice side whose tactic mode has no branch chooses nothing.
  } else if (bout_context.phase == kSekkin) {
    applied = step_try(a, b, kYotsu, kind);
  } else if (branch == kBranchPlan) {
    PlanCursor cursor;
    for (int act = plan_next_action(side, cursor); act >= 0; act = plan_next_action(side, cursor)) {
      if (step_try(a, b, act, kind)) {
        applied = true;
        break;
      }
      if (live && window_gone_check()) return kBoutWindowGone;
    }
  } else {
    int act = -1;
    switch (branch) {
      case kBranchLearning: act = learning_choose(side, live); break;
      case kBranchRule: {
        const SakusenChoice c = sakusen_choose_action(side, acting_rikisi, sakusen_use_count);
        act = c.action;
        scan_count = c.slot;
        break;
      }
      case kBranchNetwork: act = deep_choose_action(acting_rikisi, other_rikisi, side); break;
      case kBranchHand:
        act = hand_choose(a, b);
        if (act < 0) return kBoutWindowGone;
        break;
      default: break;
    }
    // -1 is no choice; any other value goes to the step, which refuses what
    // is no action (a rule may hold any byte).
    if (act != -1) applied = step_try(a, b, act, kind);
  }

  if (!applied) {
    if (!live) {
      chosen_waza = -1;
      return kBoutGoesOn;
    }
    if (branch == kBranchLearning || branch == kBranchRule || branch == kBranchNetwork) {
      chosen_waza = -1;
      bout_video_step_record(kRecordNoAction);
    }
    return exchange_notice(a, b, branch, scan_count) ? kBoutGoesOn : kBoutWindowGone;
  }

  if (live) applied_step_credit(a, chosen_waza);
  ring_clamp();
  if (!live) return kBoutGoesOn;
  bout_video_step_record(kRecordApplied);
  return exchange_step_message(a, b, branch, step_snapshot.snap_ring_pos) ? kBoutGoesOn : kBoutWindowGone;
}
