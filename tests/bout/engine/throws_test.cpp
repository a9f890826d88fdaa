// The throws: the failure gate, the counter and resistance contests and the
// three outcomes. Every case runs for the right-hand throw and, mirrored, for
// its left-hand twin, whose lines and tags lie 48 further on.
#include <gtest/gtest.h>

#include <vector>

#include "bout/engine/arm_fight_support.h"

namespace {

using namespace arm_fight;

constexpr int kLeftShift = 48;
constexpr int kRange = 200;  // rr0 in these tests, so a draw can decide a contest

class Throw : public ArmFight {
 protected:
  void SetUp() override {
    ArmFight::SetUp();
    bout_rand_range[0] = kRange;
  }

  // The throwing arm, the actor's other arm, the facing arm and the
  // opponent's other arm of a right-hand throw; the rest as in grapple().
  static BoutContext arms(int throwing, int other, int facing, int opp_other) {
    BoutContext c = grapple();
    c.migite_self = throwing;
    c.hidarite_self = other;
    c.hidarite_opp = facing;
    c.migite_opp = opp_other;
    return c;
  }
};

// ---- outcomes --------------------------------------------------------------------------

// Balances start at 6 (actor) and 5 (opponent), both posture levels at 2.
TEST_F(Throw, OutcomeTable) {
  struct Case {
    const char* what;
    int action;
    int throwing, other, facing, opp_other;
    Abilities actor, opponent;
    std::vector<int> draws;
    std::vector<int> bounds;
    int balance_self, balance_opp, joutai_opp;
    int throwing_after, other_after, facing_after, opp_other_after, facing_pose;
    int line;
  };
  // Overarm throw: attack 45 + 10*6 against 10*5 + the underarm counter 37.
  const Abilities overarm = {{&N::migiuwatenage, 45}};
  const Abilities underarm_counter = {{&N::hidarisitatenage, 37}};
  // Arm-lock throw: attack 30 + the arm-wrap draw; the scoop counter 52 has
  // no grip term, so the opponent's strong grip never shows.
  const Abilities armlock = {{&N::migikotenage, 30}, {&N::migikakaekomi, 8}};
  const Abilities scoop_counter = {{&N::hidarisukuinage, 52}, {&N::hidariakuryoku, 100}};
  // clang-format off
  const Case cases[] = {
      {"overarm countered", kMigiUwatenage, kUwate, kNasi, kSitate, kUwate, overarm, underarm_counter,
       {0, 0, 19}, {99, kRange, kRange},
       6 - 4, 5, 0, kSoto, kSasi, kSitate, kSoto, 13, 2934},
      {"overarm lands on two ties", kMigiUwatenage, kUwate, kNasi, kSitate, kUwate, overarm, underarm_counter,
       {0, 0, 18, 90, 0}, {99, kRange, kRange, kRange, kRange},
       6, 5 - 5, 2, kUwate, kSasi, kSasi, kSoto, 0, 2936},
      {"overarm resisted by a point", kMigiUwatenage, kUwate, kSoto, kSitate, kUwate, overarm, underarm_counter,
       {0, 0, 18, 89, 0}, {99, kRange, kRange, kRange, kRange},
       6 - 3, 5, 2, kSoto, kSasi, kSitate, kUwate, 0, 2938},
      {"arm-lock countered to a balance of 0", kMigiKotenage, kSoto, kUwate, kSasi, kSasi, armlock, scoop_counter,
       {0, 0, 8, 0}, {99, kRange, 8, kRange},
       6 - 6, 5, 0, kSoto, kSoto, kSasi, kSasi, 13, 3168},
      {"arm-lock lands on two ties", kMigiKotenage, kSoto, kSasi, kSasi, kSasi, armlock, scoop_counter,
       {0, 4, 8, 0, 97, 8, 0}, {99, kRange, 8, kRange, kRange, 8, kRange},
       6, 5 - 4, 2, kSoto, kSoto, kSasi, kSasi, 0, 3170},
      {"arm-lock resisted", kMigiKotenage, kSoto, kNasi, kSasi, kSasi, armlock, scoop_counter,
       {0, 4, 8, 0, 96, 8, 0}, {99, kRange, 8, kRange, kRange, 8, kRange},
       6 - 3, 5, 2, kSoto, kSoto, kSasi, kSasi, 0, 3172},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
      const BoutContext before = arms(c.throwing, c.other, c.facing, c.opp_other);
      const Played p = play(c.action, left, before, abilities(c.actor), abilities(c.opponent), c.draws);
      BoutContext want = before;
      want.balance_self = c.balance_self;
      want.balance_opp = c.balance_opp;
      want.joutai_self = 0;
      want.joutai_opp = c.joutai_opp;
      want.kuzure_self = want.muki_self = want.kuzure_opp = want.muki_opp = 1;
      want.migite_self = c.throwing_after;
      want.hidarite_self = c.other_after;
      want.hidarite_opp = c.facing_after;
      want.migite_opp = c.opp_other_after;
      want.pose_migi_self = 13;
      want.pose_hidari_self = 0;
      want.pose_migi_opp = 0;
      want.pose_hidari_opp = c.facing_pose;
      const int line = c.line + (left ? kLeftShift : 0);
      EXPECT_EQ(p.result, 0);
      EXPECT_EQ(fields(p.after), fields(want));
      EXPECT_EQ(p.line, entry(line));
      EXPECT_EQ(p.tag, entry(line + 1));
      EXPECT_EQ(p.bounds, c.bounds);
      EXPECT_EQ(p.unused_draws, 0);
    }
  }
}

// The opponent's two arms pick the situation: other arm uwate, soto, sitate,
// sasi in that order, then the facing arm's first or second state.
TEST_F(Throw, SituationPicksTheLines) {
  struct Case {
    int action;
    int throwing, facing, opp_other;
    int countered_line;
  };
  const Case cases[] = {
      {kMigiUwatenage, kUwate, kSitate, kUwate, 2934},   {kMigiUwatenage, kUwate, kSitate, kSoto, 2946},
      {kMigiUwatenage, kUwate, kSasi, kSasi, 2976},      {kMigiSitatenage, kSitate, kSoto, kSoto, 3048},
      {kMigiSitatenage, kSitate, kUwate, kSitate, 3054}, {kMigiKotenage, kSoto, kSitate, kUwate, 3126},
      {kMigiKotenage, kSoto, kSasi, kSoto, 3144},        {kMigiKotenage, kSoto, kSasi, kSasi, 3168},
      {kMigiSukuinage, kSasi, kSoto, kSoto, 3240},       {kMigiSukuinage, kSasi, kSoto, kSasi, 3264},
  };
  const N thrower =
      abilities({{&N::migiuwatenage, 1}, {&N::migisitatenage, 1}, {&N::migikotenage, 1}, {&N::migisukuinage, 1}});
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(testing::Message() << "action " << c.action << " line " << c.countered_line
                                      << (left ? " left" : " right"));
      const bool arm_throw = c.action >= kMigiKotenage;
      const std::vector<int> draws = arm_throw ? std::vector<int>{0, 0, 0, kRange} : std::vector<int>{0, 0, kRange};
      const Played p = play(c.action, left, arms(c.throwing, kNasi, c.facing, c.opp_other), thrower, N{}, draws);
      const int line = c.countered_line + (left ? kLeftShift : 0);
      EXPECT_EQ(p.line, entry(line));
      EXPECT_EQ(p.tag, entry(line + 1));
    }
  }
}

// ---- contests --------------------------------------------------------------------------

// Zero draws; the actor's throw ability is 10, so the counter needs more than
// 10*(6 - 5) + 10 = 20 from the opponent's terms. It costs the actor the
// counter ability/10 + 1; an uncountered throw meets 27*5 = 135 and is resisted.
TEST_F(Throw, CounterTermsByFacingArm) {
  struct Case {
    const char* what;
    int action;
    int facing;
    Abilities actor, opponent;
    int extra_draw;  // the arm throws' draw in the counter contest
    bool countered;
    int loss;
  };
  // clang-format off
  const Case cases[] = {
      {"arm strength tied", kMigiUwatenage, kSitate, {}, {{&N::hidariwanryoku, 20}}, 0, false, 0},
      {"one point more arm strength counters", kMigiUwatenage, kSitate, {}, {{&N::hidariwanryoku, 21}}, 0, true, 1},
      {"underarm throw and grip against an overarm throw", kMigiUwatenage, kSitate, {},
       {{&N::hidariakuryoku, 1}, {&N::hidarisitatenage, 20}}, 0, true, 3},
      {"scoop against an overarm throw, the grip unused", kMigiUwatenage, kSasi, {},
       {{&N::hidarisukuinage, 20}, {&N::hidariakuryoku, 50}}, 0, false, 0},
      {"scoop one point more", kMigiUwatenage, kSasi, {}, {{&N::hidarisukuinage, 21}}, 0, true, 3},
      {"the far arm never counters", kMigiUwatenage, kSitate, {},
       {{&N::migiwanryoku, 99}, {&N::migisitatenage, 99}, {&N::migiuwatenage, 99}, {&N::migikotenage, 99},
        {&N::migisukuinage, 99}}, 0, false, 0},
      {"overarm throw and grip against an underarm throw", kMigiSitatenage, kUwate, {},
       {{&N::hidariakuryoku, 1}, {&N::hidariuwatenage, 35}}, 0, true, 4},
      {"arm-lock against an underarm throw, the grip unused", kMigiSitatenage, kSoto, {},
       {{&N::hidarikotenage, 20}, {&N::hidariakuryoku, 50}}, 0, false, 0},
      {"arm-lock one point more", kMigiSitatenage, kSoto, {}, {{&N::hidarikotenage, 21}}, 0, true, 3},
      {"kick counts a quarter each side: tie", kMigiUwatenage, kSitate, {{&N::kerutikara, 7}},
       {{&N::kerutikara, 87}}, 0, false, 0},
      {"kick a quarter point more", kMigiUwatenage, kSitate, {{&N::kerutikara, 7}}, {{&N::kerutikara, 88}}, 0,
       true, 1},
      {"grip strength adds to a belt throw", kMigiUwatenage, kSitate, {{&N::migiakuryoku, 1}},
       {{&N::hidariwanryoku, 21}}, 0, false, 0},
      {"arm-wrap draw short of the counter", kMigiKotenage, kSitate, {{&N::migikakaekomi, 5}},
       {{&N::hidariakuryoku, 1}, {&N::hidarisitatenage, 20}}, 0, true, 3},
      {"arm-wrap draw holds the counter off", kMigiKotenage, kSitate, {{&N::migikakaekomi, 5}},
       {{&N::hidariakuryoku, 1}, {&N::hidarisitatenage, 20}}, 1, false, 0},
      {"grip strength plays no part in an arm-lock", kMigiKotenage, kSitate, {{&N::migiakuryoku, 50}},
       {{&N::hidariwanryoku, 21}}, 0, true, 1},
      {"scoop throw: reversal draw against the arm-lock counter", kMigiSukuinage, kSoto, {{&N::migikaesi, 3}},
       {{&N::hidarikotenage, 22}}, 2, false, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
      static constexpr int kGrip[] = {kUwate, kUwate, kSitate, kSitate, kSoto, kSoto, kSasi, kSasi};
      const int throwing = kGrip[c.action - kMigiUwatenage];
      N actor = abilities(c.actor);
      actor.migiuwatenage = actor.migisitatenage = actor.migikotenage = actor.migisukuinage = 10;
      const bool arm_throw = c.action >= kMigiKotenage;
      const std::vector<int> draws =
          arm_throw ? std::vector<int>{0, 0, c.extra_draw, 0, 0, 0, 0} : std::vector<int>{0, 0, 0, 0, 0};
      const Played p =
          play(c.action, left, arms(throwing, kNasi, c.facing, kSoto), actor, abilities(c.opponent), draws);
      EXPECT_EQ(p.after.balance_self, c.countered ? 6 - c.loss : 6 - 3);
      EXPECT_EQ(p.unused_draws, c.countered ? (arm_throw ? 3 : 2) : 0);
    }
  }
}

// The counter contest passes; the resistance contest sets the attack against
// 27*5 = 135, the opponent's kick and the grip of each of his arms on the belt.
TEST_F(Throw, ResistanceTerms) {
  struct Case {
    const char* what;
    int facing, opp_other;
    int throw_ability;
    Abilities opponent;
    bool lands;
  };
  const Case cases[] = {
      {"attack ties 27 a balance point", kSasi, kSoto, 135, {}, true},
      {"a point short, no balance of the actor's own", kSasi, kSoto, 134, {}, false},
      {"his kick counts a quarter", kSasi, kSoto, 136, {{&N::kerutikara, 8}}, false},
      {"his grip on the belt with the facing arm", kSitate, kSoto, 135, {{&N::hidariakuryoku, 1}}, false},
      {"his grip on the belt with the other arm", kSasi, kUwate, 135, {{&N::migiakuryoku, 1}}, false},
      {"grips without the belt do not count",
       kSasi,
       kSoto,
       135,
       {{&N::migiakuryoku, 50}, {&N::hidariakuryoku, 50}},
       true},
  };
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
      const N actor = abilities({{&N::migiuwatenage, c.throw_ability}});
      const Played p = play(kMigiUwatenage, left, arms(kUwate, kNasi, c.facing, c.opp_other), actor,
                            abilities(c.opponent), {1, 0, 0, 0, 0});
      // A landed throw costs the opponent 13 + 1 = 14, taking him below 0.
      EXPECT_EQ(p.after.balance_opp, c.lands ? 5 - 14 : 5);
      EXPECT_EQ(p.after.balance_self, c.lands ? 6 : 3);
    }
  }
}

TEST_F(Throw, ExtraDrawBoundByTheThrowersOwnAbility) {
  const N actor = abilities({{&N::migikotenage, 10},
                             {&N::migisukuinage, 10},
                             {&N::migikakaekomi, 7},
                             {&N::migikaesi, 0},
                             {&N::hidarikakaekomi, 50},
                             {&N::hidarikaesi, 50}});
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    const std::vector<int> lands = {0, kRange, 0, 0, kRange, 0, 0};
    Played p = play(kMigiKotenage, left, arms(kSoto, kNasi, kSitate, kSoto), actor, N{}, lands);
    EXPECT_EQ(p.bounds, (std::vector<int>{99, kRange, 7, kRange, kRange, 7, kRange}));
    p = play(kMigiSukuinage, left, arms(kSasi, kNasi, kUwate, kSoto), actor, N{}, lands);
    EXPECT_EQ(p.bounds, (std::vector<int>{99, kRange, 0, kRange, kRange, 0, kRange}));
    EXPECT_EQ(p.after.migite_self, kSasi);
    EXPECT_EQ(p.line, entry(3222 + 6 * 2 + 2 + (left ? kLeftShift : 0)));
  }
}

// ---- gate and refusals -----------------------------------------------------------------

// The gate fires when its draw reaches the throw ability, in a grapple with
// the throwing arm in its grip, whatever the opponent's arms; it keeps the tag.
TEST_F(Throw, FailureGate) {
  struct Case {
    const char* what;
    int action;
    int throwing, facing;
    int gate_draw;
    int result;
    int failure_line;  // 0: nothing written
  };
  const Case cases[] = {
      {"overarm, draw reaches the ability", kMigiUwatenage, kUwate, kSitate, 40, 0, 11999},
      {"underarm, facing arm free", kMigiSitatenage, kSitate, kNasi, 41, 0, 12001},
      {"facing arm free, draw one short", kMigiSitatenage, kSitate, kNasi, 39, -1, 0},
      {"arm-lock", kMigiKotenage, kSoto, kSitate, 99, 0, 12003},
      {"scoop", kMigiSukuinage, kSasi, kNasi, 40, 0, 12005},
  };
  const N actor =
      abilities({{&N::migiuwatenage, 40}, {&N::migisitatenage, 40}, {&N::migikotenage, 40}, {&N::migisukuinage, 40}});
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
      const BoutContext before = arms(c.throwing, kSitate, c.facing, kUwate);
      const Played p = play(c.action, left, before, actor, N{}, {c.gate_draw});
      BoutContext want = before;
      if (c.failure_line) want.kuzure_self = 1;
      EXPECT_EQ(p.result, c.result);
      EXPECT_EQ(fields(p.after), fields(want));
      EXPECT_EQ(p.line, c.failure_line ? entry(c.failure_line + (left ? 1 : 0)) : "OLD");
      EXPECT_EQ(p.tag, "TAG");
      EXPECT_EQ(p.bounds, std::vector<int>{99});
    }
  }
}

// Only the gate's draw is taken; even a draw that reaches the ability does
// not fail a throw that is not in its grip or not in a grapple.
TEST_F(Throw, DoesNotApply) {
  struct Case {
    const char* what;
    int action;
    BoutContext before;
    int gate_draw;  // 99 reaches the ability: the gate must still stay shut
  };
  BoutContext apart = arms(kUwate, kNasi, kSitate, kUwate);
  apart.phase = kSekkin;
  const Case cases[] = {
      {"closing in", kMigiUwatenage, apart, 99},
      {"overarm throw without the outer grip", kMigiUwatenage, arms(kSoto, kNasi, kSitate, kUwate), 99},
      {"arm-lock from the outer grip", kMigiKotenage, arms(kUwate, kNasi, kSitate, kSoto), 99},
      {"facing arm on the wrong side", kMigiUwatenage, arms(kUwate, kNasi, kUwate, kUwate), 9},
      {"opponent's other arm free", kMigiUwatenage, arms(kUwate, kNasi, kSitate, kNasi), 9},
      {"underarm throw against an inside arm", kMigiSitatenage, arms(kSitate, kNasi, kSasi, kSoto), 9},
      {"scoop against an inside arm", kMigiSukuinage, arms(kSasi, kNasi, kSitate, kSoto), 9},
  };
  const N actor =
      abilities({{&N::migiuwatenage, 10}, {&N::migisitatenage, 10}, {&N::migikotenage, 10}, {&N::migisukuinage, 10}});
  for (const Case& c : cases) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
      const Played p = play(c.action, left, c.before, actor, N{}, {c.gate_draw});
      EXPECT_EQ(p.result, -1);
      EXPECT_EQ(fields(p.after), fields(c.before));
      EXPECT_EQ(p.line, "OLD");
      EXPECT_EQ(p.tag, "TAG");
      EXPECT_EQ(p.bounds, std::vector<int>{99});
    }
  }
}

}  // namespace
