/*
 * Turns each applied step of a bout into a log entry, a score change and statistics.
 * bout_log_begin copies the state before the step into step_snapshot, the caller adds
 * snap_ring_pos, and bout_log_append runs once bout_context holds the state after it. The
 * difference between the two is the step's effect, so both must be in the same actor's frame. The
 * situation comes from the snapshot alone, which files a result under the position the action was
 * chosen in. judge then moves the learned scores, while tally separately decides what the attempt
 * and success counters get.
 */
#include "ai/bout_log.h"

#include "ai/learned_scores.h"
#include "bout/engine/bout.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {
BoutLog empty_log() {
  BoutLog log{};
  log.log_actor.fill(-1);
  log.log_other.fill(-1);
  for (auto* column : {&log.log_waza, &log.log_yotsu, &log.log_belt_mr, &log.log_belt_hr, &log.log_belt_mo,
                       &log.log_belt_ho, &log.log_joutai_class})
    column->fill(kBoutLogEmptyByte);
  return log;
}
}  // namespace

BoutLog bout_log = empty_log();
StepSnapshot step_snapshot{};

void bout_log_reset() { bout_log = empty_log(); }

namespace {
// Unlike bout_log_reset, this clears the snapshot too, so no step state survives a world reset.
void bout_log_program_start() {
  bout_log_reset();
  step_snapshot = {};
}
[[maybe_unused]] const bool registered = world_reset_register(&bout_log_program_start);
}  // namespace

// Integer division: a baransu of 57 gives 6, and one of 0 to 9 gives 1, the same value an invalid
// slot gets.
int start_balance(int slot) {
  if (!rikisi_slot_valid(slot)) return 1;
  return rikisi_table[static_cast<std::size_t>(slot)].nouryoku.baransu / 10 + 1;
}

namespace {
// While apart the arms hold no formation, whatever their states say.
int snapshot_yotsu(const StepSnapshot& snap) {
  if (snap.snap_phase == kHanare) return 0;
  return yotsu_class(snap.snap_migite_self, snap.snap_hidarite_self);
}
int on_belt(int grip) { return grip == kUwate || grip == kSitate ? 1 : 0; }
}  // namespace

LogSituation situation_from_snapshot(const StepSnapshot& snap, int other) {
  LogSituation s{};
  s.yotsu = snapshot_yotsu(snap);
  s.belt_mr = on_belt(snap.snap_migite_self);
  s.belt_hr = on_belt(snap.snap_hidarite_self);
  s.belt_mo = on_belt(snap.snap_migite_opp);
  s.belt_ho = on_belt(snap.snap_hidarite_opp);
  // Low balance counts only if it was also lost in this bout. With a start of 4, a balance of 4 is
  // not class 3; with a start of 9, 7 is not either, but 5 is. This test comes first, so it
  // overrides the joutai comparison below.
  if (snap.snap_kuzure_opp == 1 || (snap.snap_balance_opp < start_balance(other) && snap.snap_balance_opp < 6)) {
    s.joutai_class = 3;
  } else if (snap.snap_joutai_opp < snap.snap_joutai_self) {
    s.joutai_class = 2;
  } else if (snap.snap_joutai_opp == snap.snap_joutai_self) {
    s.joutai_class = 1;
  } else {
    s.joutai_class = 0;
  }
  return s;
}

int situation_key_of(int action, const LogSituation& s) {
  return situation_key(action, s.yotsu, s.belt_mr, s.belt_hr, s.belt_mo, s.belt_ho, s.joutai_class);
}

void bout_log_begin() {
  const BoutContext& c = bout_context;
  StepSnapshot& snap = step_snapshot;
  snap.snap_phase = c.phase;
  snap.snap_migite_self = c.migite_self;
  snap.snap_hidarite_self = c.hidarite_self;
  snap.snap_migite_opp = c.migite_opp;
  snap.snap_hidarite_opp = c.hidarite_opp;
  snap.snap_pose_migi_opp = c.pose_migi_opp;
  snap.snap_pose_hidari_opp = c.pose_hidari_opp;
  snap.snap_kuzure_opp = c.kuzure_opp;
  snap.snap_joutai_self = c.joutai_self;
  snap.snap_joutai_opp = c.joutai_opp;
  snap.snap_balance_self = c.balance_self;
  snap.snap_balance_opp = c.balance_opp;
  // Rows are not cleared as steps are written, so this removes any left behind when log_len alone
  // went back to 0.
  if (bout_log.log_len == 0) bout_log_reset();
}

namespace {
bool is_throw(int action) { return action >= kMigiUwatenage && action <= kHidariSukuinage; }

// The actor's arm that an action names: the right arm for even actions of
// 4..7 (4, 6) and 10..13 (10, 12), the left for the odd ones.
int named_arm(const BoutContext& c, int action) { return action % 2 == 0 ? c.migite_self : c.hidarite_self; }

// The grip that action 4..7 aims at with the named arm.
int belt_grip_aimed(int action) { return action <= kHidariUwate ? kUwate : kSitate; }
// The grip that a grip fight 10..13 aims at: outside (10, 11) or inside (12, 13).
int grip_fight_aimed(int action) { return action <= kHidariKaesi ? kSoto : kSasi; }

void write_entry(int action, int actor, int other, const LogSituation& s) {
  const auto i = static_cast<std::size_t>(bout_log.log_len);
  bout_log.log_actor[i] = actor;
  bout_log.log_other[i] = other;
  bout_log.log_waza[i] = static_cast<std::uint8_t>(action);
  bout_log.log_yotsu[i] = static_cast<std::uint8_t>(s.yotsu);
  bout_log.log_belt_mr[i] = static_cast<std::uint8_t>(s.belt_mr);
  bout_log.log_belt_hr[i] = static_cast<std::uint8_t>(s.belt_hr);
  bout_log.log_belt_mo[i] = static_cast<std::uint8_t>(s.belt_mo);
  bout_log.log_belt_ho[i] = static_cast<std::uint8_t>(s.belt_ho);
  bout_log.log_joutai_class[i] = static_cast<std::uint8_t>(s.joutai_class);
  // The 99th step writes entry 98 and brings log_len to 99. The 100th writes entry 99 and log_len
  // stays, so later steps overwrite that entry and the index never leaves the arrays.
  if (bout_log.log_len < kBoutLogLenMax) ++bout_log.log_len;
}

// Moves the actor's specific and general scores of slot n by the step's effect.
void judge(int action, int actor, int other, int n, bool advanced, int g) {
  // Two records move together: the actor's against this opponent, and his general one, filed under
  // himself as opponent. Both scores are worked on as local copies and stored at the end, so the
  // early return leaves them untouched.
  std::uint8_t* specific_record = learned_record(actor, other);
  std::uint8_t* general_record = learned_record(actor, actor);
  int specific = record_score(specific_record, n);
  int general = record_score(general_record, n);
  const BoutContext& c = bout_context;
  const StepSnapshot& snap = step_snapshot;
  const int up = rank_gap_up(g);
  const int down = rank_gap_down(g);

  if (action == kSeme) {
    if (advanced) {
      // Advancing against an opponent whose kuzure was already set earns nothing, but failing to
      // advance is punished either way.
      if (snap.snap_kuzure_opp == 0) score_pair_raise(specific, general, up);
    } else {
      score_pair_lower(specific, general, down, 1);
    }
  } else if (is_throw(action)) {
    // Only a throw that brings the opponent below 1 is rewarded. One taking him from 5 to 3 still
    // lowers the scores, though with 1 instead of the 2 used when he lost nothing.
    if (c.balance_opp >= snap.snap_balance_opp) {
      score_pair_lower(specific, general, down, 2);
    } else if (c.balance_opp < 1) {
      score_pair_raise(specific, general, up);
    } else {
      score_pair_lower(specific, general, down, 1);
    }
    // Applied on top of the result above, so even a rewarded throw is marked down if the actor
    // lost balance.
    if (c.balance_self < snap.snap_balance_self) score_pair_lower(specific, general, down, 2);
  } else if (action >= kMigiUwate && action <= kHidariSitate) {
    if (named_arm(c, action) == belt_grip_aimed(action)) {
      score_pair_raise(specific, general, up);
    } else {
      score_pair_lower(specific, general, down, 1);
    }
  } else if (action >= kMigiKaesi && action <= kHidariMakikae) {
    // Only failure counts here; a grip fight that worked gets its reward from bout_result_learn,
    // if the actor wins.
    if (named_arm(c, action) != grip_fight_aimed(action)) score_pair_lower(specific, general, down, 1);
  } else {
    return;  // judged after the bout, or never
  }
  record_score_store(specific_record, n, specific);
  record_score_store(general_record, n, general);
}

// success has meaning only when counted is true; otherwise bout_log_append drops the step from the
// statistics.
struct Tally {
  bool counted;
  bool success;
};

Tally tally(int action, int other, bool advanced) {
  const BoutContext& c = bout_context;
  const StepSnapshot& snap = step_snapshot;
  if (action == kOsi || action == kSeme) return {snap.snap_kuzure_opp == 0, advanced};
  if (action == kKumi) return {snap.snap_pose_migi_opp == 1 || snap.snap_pose_hidari_opp == 1, c.phase == kSekkin};
  if (action >= kMigiUwate && action <= kHidariSitate) return {true, named_arm(c, action) == belt_grip_aimed(action)};
  if (action >= kMigiKaesi && action <= kHidariMakikae) return {true, named_arm(c, action) == grip_fight_aimed(action)};
  if (is_throw(action)) {
    const int start = start_balance(other);
    // Counts only throws at an opponent not yet weakened. With a start of 9, a throw from 7 to 5
    // is a success and one from 9 to 7 a failure, while one begun at 5 is not counted. With a
    // start of 4, a balance of 4 still counts.
    return {snap.snap_balance_opp >= 6 || snap.snap_balance_opp == start, c.balance_opp < start && c.balance_opp < 6};
  }
  return {false, false};  // special, yotsu, miai
}

}  // namespace

void bout_log_append(int action, int actor, int other, int side) {
  // Must precede the table lookups below, which index rikisi_table by both slots.
  if (!rikisi_slot_valid(actor) || !rikisi_slot_valid(other)) return;
  const int g = rank_gap_class(actor, other);
  if (rikisi_table[static_cast<std::size_t>(actor)].offer_today == 1 ||
      rikisi_table[static_cast<std::size_t>(other)].offer_today == 1)
    return;
  // The action indexes the statistics tables further down, so an out-of-range one ends here,
  // before the display copies change.
  if (action < 0 || action >= kBoutActionCount) return;
  bout_display_copies_set(side == 1);

  const LogSituation s = situation_from_snapshot(step_snapshot, other);
  // ring_pos is not relative to the actor: a move from -1 to 0 is an advance for side 1 and a
  // retreat for side 2. An unchanged position is no advance for either.
  const bool advanced = side == 1 ? step_snapshot.snap_ring_pos < bout_context.ring_pos
                                  : step_snapshot.snap_ring_pos > bout_context.ring_pos;

  // Without learned scores no entry is written and log_len does not grow, yet the counters below
  // still run.
  if (learned_scores_present()) {
    write_entry(action, actor, other, s);
    const int n = ai_index_table[static_cast<std::size_t>(situation_key_of(action, s))];
    // A situation whose table value falls outside the slots stays in the log but moves no score.
    if (n >= 0 && n < kSituationSlots) judge(action, actor, other, n, advanced, g);
  }

  const Tally t = tally(action, other, advanced);
  if (!t.counted) return;
  const auto a = static_cast<std::size_t>(action);
  const auto w = static_cast<std::size_t>(actor);
  const auto y = static_cast<std::size_t>(s.yotsu);
  count_up(waza_bosuu[a][w][y]);
  count_up(waza_bosuu_run[a][w][y]);
  if (t.success) {
    count_up(waza_kouka[a][w][y]);
    count_up(waza_kouka_run[a][w][y]);
  }
  if (learning_extension_present()) {
    count_up(rbetuw_bosuu_at(actor, other, action, s.yotsu));
    if (t.success) count_up(rbetuw_kouka_at(actor, other, action, s.yotsu));
  }
}
