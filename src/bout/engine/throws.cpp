// The throws: overarm and underarm throws from a belt grip, arm-lock and
// beltless scoop throws without one. All eight run one procedure: the failure
// gate, a counter contest, a resistance contest, then one of three outcomes.
// Each action only supplies its row of parameters; a left-hand throw is the
// right-hand one with the arms swapped.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "bout/engine/step.h"
#include "model/saturate.h"
#include "model/settings.h"

namespace bout {
namespace {

// The four arms of a throw and their poses.
struct Side {
  Field throwing, throwing_pose;    // the actor's arm that throws
  Field other, other_pose;          // the actor's other arm
  Field facing, facing_pose;        // the opponent's arm that meets the throwing arm
  Field opp_other, opp_other_pose;  // the opponent's other arm
  Arm actor;                        // the throwing arm's abilities
  Arm opponent;                     // the facing arm's abilities
};
enum Hand { kRight, kLeft };
constexpr std::array<Side, 2> kSides = {{
    {&C::migite_self, &C::pose_migi_self, &C::hidarite_self, &C::pose_hidari_self, &C::hidarite_opp,
     &C::pose_hidari_opp, &C::migite_opp, &C::pose_migi_opp, kRightArmAbilities, kLeftArmAbilities},
    {&C::hidarite_self, &C::pose_hidari_self, &C::migite_self, &C::pose_migi_self, &C::migite_opp, &C::pose_migi_opp,
     &C::hidarite_opp, &C::pose_hidari_opp, kLeftArmAbilities, kRightArmAbilities},
}};

// One throw. `extra` bounds the random draw that the throws without a belt
// grip add to their attack in place of grip strength (null for belt throws).
struct ThrowRow {
  Hand hand;
  int grip;               // the grip the throwing arm needs
  Ability Arm::*ability;  // the throw ability
  Ability Arm::*extra;
  std::array<int, 2> facing;  // the facing arm's states: with the belt, without
  int base;                   // first line of the action's entries
};
constexpr int kFirstThrow = kMigiUwatenage;
// clang-format off
constexpr std::array<ThrowRow, 8> kThrows = {{
    {kRight, kUwate, &Arm::uwatenage, nullptr, {kSitate, kSasi}, 2934},          // 14
    {kLeft, kUwate, &Arm::uwatenage, nullptr, {kSitate, kSasi}, 2982},           // 15
    {kRight, kSitate, &Arm::sitatenage, nullptr, {kUwate, kSoto}, 3030},         // 16
    {kLeft, kSitate, &Arm::sitatenage, nullptr, {kUwate, kSoto}, 3078},          // 17
    {kRight, kSoto, &Arm::kotenage, &Arm::kakaekomi, {kSitate, kSasi}, 3126},    // 18
    {kLeft, kSoto, &Arm::kotenage, &Arm::kakaekomi, {kSitate, kSasi}, 3174},     // 19
    {kRight, kSasi, &Arm::sukuinage, &Arm::kaesi, {kUwate, kSoto}, 3222},        // 20
    {kLeft, kSasi, &Arm::sukuinage, &Arm::kaesi, {kUwate, kSoto}, 3270},         // 21
}};
// clang-format on

// How the facing arm throws back, by its grip.
struct Counter {
  int facing;
  bool grip_term;         // his grip strength counts too
  Ability Arm::*ability;  // the counter ability
};
constexpr std::array<Counter, 4> kCounters = {{
    {kSitate, true, &Arm::sitatenage},
    {kSasi, false, &Arm::sukuinage},
    {kUwate, true, &Arm::uwatenage},
    {kSoto, false, &Arm::kotenage},
}};

// The opponent's other arm, in the order of the situation number's i.
constexpr std::array<int, 4> kOtherArmOrder = {kUwate, kSoto, kSitate, kSasi};

// What each result writes beyond what every result writes.
struct Outcome {
  int line;                // offset from B + 6k; the tag is the entry after
  bool release_throwing;   // the throwing arm lets go of the belt
  bool opp_posture_lost;   // joutai_opp becomes 0
  bool release_opp_other;  // the opponent's other arm lets go
  bool release_facing;     // the facing arm lets go
  int facing_pose;
};
//                             line  throwing  joutai_opp  opp other  facing  facing pose
constexpr Outcome kCountered{0, true, true, true, false, 13};
constexpr Outcome kResisted{4, true, false, false, false, 0};
constexpr Outcome kLands{2, false, false, true, true, 0};

// The facing arm is in one of the four states once the throw applies.
const Counter& counter_of(int facing) {
  for (const Counter& counter : kCounters)
    if (counter.facing == facing) return counter;
  return kCounters[0];
}

bool holds_belt(int g) { return g == kUwate || g == kSitate; }
int released(int g) { return g == kUwate ? kSoto : g == kSitate ? kSasi : g; }

// Balances are not limited below; the sum only saturates instead of wrapping.
void lower(std::int32_t& balance, std::int64_t by) { saturating_add(balance, -by); }

void finish(const Side& s, const Outcome& o, std::int64_t self_loss, std::int64_t opp_loss, int line_entry) {
  C& c = bout_context;
  lower(c.balance_self, self_loss);
  lower(c.balance_opp, opp_loss);
  c.joutai_self = 0;
  c.kuzure_self = 1;
  c.muki_self = 1;
  if (o.release_throwing) c.*s.throwing = released(c.*s.throwing);
  c.*s.other = grip_outside(c.*s.opp_other) ? kSasi : kSoto;
  c.*s.throwing_pose = 13;
  c.*s.other_pose = 0;
  if (o.opp_posture_lost) c.joutai_opp = 0;
  c.kuzure_opp = 1;
  c.muki_opp = 1;
  if (o.release_opp_other) c.*s.opp_other = released(c.*s.opp_other);
  if (o.release_facing) c.*s.facing = released(c.*s.facing);
  c.*s.opp_other_pose = 0;
  c.*s.facing_pose = o.facing_pose;
  line(line_entry);
  tag(line_entry + 1);
}

constexpr int kThrowFailureLine = 11999;

int throw_procedure(int action) {
  const ThrowRow& row = kThrows[static_cast<std::size_t>(action - kFirstThrow)];
  if (throw_failure_gate(action)) return 0;

  const C& c = bout_context;
  const Side& s = kSides[row.hand];
  if (c.phase != kKumiai || c.*s.throwing != row.grip) return -1;
  const int i = index_of(kOtherArmOrder, c.*s.opp_other);
  const int j = index_of(row.facing, c.*s.facing);
  if (i < 0 || j < 0) return -1;
  const int k = 2 * i + j;
  const Counter& counter = counter_of(c.*s.facing);

  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;
  const std::int64_t throw_ability = a.*(s.actor.*row.ability);
  // Drawn afresh in each contest by the throws without a belt grip.
  auto attack = [&] {
    const std::int64_t grip = row.extra ? draw(a.*(s.actor.*row.extra)) : a.*s.actor.akuryoku;
    return a.*s.actor.wanryoku + grip + throw_ability + a.kerutikara / 4;
  };

  // The counter contest: a tie does not counter.
  std::int64_t actor_sum = draw(rr(0));
  actor_sum += 10 * std::int64_t{c.balance_self} + attack();
  const std::int64_t counter_ability = o.*(s.opponent.*counter.ability);
  const std::int64_t opp_sum = draw(rr(0)) + 10 * std::int64_t{c.balance_opp} + o.*s.opponent.wanryoku +
                               (counter.grip_term ? o.*s.opponent.akuryoku : 0) + counter_ability + o.kerutikara / 4;
  const int base = row.base + 6 * k;
  if (actor_sum < opp_sum) {
    finish(s, kCountered, counter_ability / 10 + 1, 0, base + kCountered.line);
    return 0;
  }

  // The resistance contest: a tie lets the throw land.
  actor_sum = draw(rr(0));
  actor_sum += attack();
  const std::int64_t resist_sum = draw(rr(0)) + 27 * std::int64_t{c.balance_opp} + o.kerutikara / 4 +
                                  (holds_belt(c.migite_opp) ? o.migiakuryoku : 0) +
                                  (holds_belt(c.hidarite_opp) ? o.hidariakuryoku : 0);
  if (actor_sum < resist_sum) finish(s, kResisted, 3, 0, base + kResisted.line);
  else finish(s, kLands, 0, throw_ability / 10 + 1, base + kLands.line);
  return 0;
}

bool in_range(int action, int first, int last) { return action >= first && action <= last; }

}  // namespace

bool throw_failure_gate(int action) {
  if (!in_range(action, kMigiUwatenage, kHidariSukuinage)) return false;
  const ThrowRow& row = kThrows[static_cast<std::size_t>(action - kFirstThrow)];
  const Side& s = kSides[row.hand];
  const int d = draw(nagehandan);
  C& c = bout_context;
  if (d < actor().nouryoku.*(s.actor.*row.ability) || c.phase != kKumiai || c.*s.throwing != row.grip) return false;
  c.kuzure_self = 1;
  line(kThrowFailureLine + (action - kFirstThrow));
  return true;
}

// Actions 14-17.
int action_belt_throw(int action) {
  return in_range(action, kMigiUwatenage, kHidariSitatenage) ? throw_procedure(action) : -1;
}

// Actions 18-21.
int action_arm_throw(int action) {
  return in_range(action, kMigiKotenage, kHidariSukuinage) ? throw_procedure(action) : -1;
}

}  // namespace bout
