// The belt grips: when they apply, the height and grip contests by their
// sums and draws, the lines of each situation and what an outcome changes.
#include <vector>

#include "step_fixture.h"

namespace engine_test {
namespace {

// Drives the four belt grips through bout_step on the global bout_context. A test sets the
// position, scripts the draws and then reads the context, the line and the bounds that were asked
// for. Since that state is global and a test runs many cases, the loops call SetUp() again before
// each one.
class GripTest : public StepTest {
 protected:
  // Sets the working arm ready for `action` and the opposing arm to `opposing`.
  static void ready(int action, int opposing) {
    BoutContext& c = bout_context;
    c.phase = kKumiai;
    const bool right = action == kMigiUwate || action == kMigiSitate;
    // This relies on the order of the action constants, with both outer grips before both inner
    // ones. The outer grips start from an outside arm and the inner ones from an inside arm.
    const bool inner = action >= kMigiSitate;
    (right ? c.migite_self : c.hidarite_self) = inner ? kSasi : kSoto;
    (right ? c.hidarite_opp : c.migite_opp) = opposing;
  }
};

TEST_F(GripTest, RefusedOutsideItsStates) {
  struct Case {
    const char* what;
    int action, phase, working, opposing, joutai_self;
  };
  // The outer grip needs a kSoto arm facing kSasi or kSitate, the inner one a kSasi arm facing
  // kSoto or kUwate. The rows break the phase, the working arm, the opposing arm or the posture
  // range.
  const Case cases[] = {
      {"closing in", kMigiUwate, kSekkin, kSoto, kSasi, 2},
      {"arm already on the belt", kMigiUwate, kKumiai, kUwate, kSasi, 2},
      {"inner grip already held", kMigiSitate, kKumiai, kSitate, kSoto, 2},
      {"outer grip against an outside arm", kMigiUwate, kKumiai, kSoto, kSoto, 2},
      {"inner grip against an inside arm", kMigiSitate, kKumiai, kSasi, kSasi, 2},
      {"free opposing arm", kHidariSitate, kKumiai, kSasi, kNasi, 2},
      {"left outer with the arm inside", kHidariUwate, kKumiai, kSasi, kSasi, 2},
      {"posture out of range", kHidariUwate, kKumiai, kSoto, kSitate, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    const bool right = k.action == kMigiUwate || k.action == kMigiSitate;
    bout_context.phase = k.phase;
    (right ? bout_context.migite_self : bout_context.hidarite_self) = k.working;
    (right ? bout_context.hidarite_opp : bout_context.migite_opp) = k.opposing;
    bout_context.joutai_self = k.joutai_self;
    // Taken after the position is complete and just before the step, so the later comparison sees
    // the step's own writes and nothing else.
    const Snapshot before = snapshot();
    script({});
    EXPECT_EQ(bout_step(k.action, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

// Wrestlers without abilities, so each sum is its draw plus the posture
// terms: the draws alone decide, and the bounds show which contests ran.
TEST_F(GripTest, ContestsDrawsAndPostureTerms) {
  struct Case {
    const char* what;
    int action, joutai_self, joutai_opp;
    std::vector<int> draws;
    bool success;
  };
  // Each level of difference is worth 15 in the outer grip's height contest: at 2/0 the actor's 0
  // + 30 ties a draw of 30 and loses to 31, and at 1/2 his 15 - 15 ties 0. The inner grip fights
  // for height only from below. Its grip contest gains 30 at 2/0 but nothing at 2/1, where 0
  // against 1 already loses.
  const Case cases[] = {
      {"outer: ties go to the actor", kMigiUwate, 1, 1, {4, 4, 7, 7}, true},
      {"outer: height lost, no grip draws", kMigiUwate, 1, 1, {4, 5}, false},
      {"outer: grip lost", kHidariUwate, 0, 0, {0, 0, 0, 1}, false},
      {"outer: +30 up two levels", kMigiUwate, 2, 0, {0, 30, 0, 0}, true},
      {"outer: +30 up two levels, one short", kMigiUwate, 2, 0, {0, 31}, false},
      {"outer: -15 a level down", kHidariUwate, 1, 2, {15, 0, 0, 0}, true},
      {"outer: -15 a level down, one short", kHidariUwate, 1, 2, {14, 0}, false},
      {"inner: no height contest at equal levels", kMigiSitate, 1, 1, {0, 0}, true},
      {"inner: no height contest from above", kHidariSitate, 2, 1, {0, 1}, false},
      {"inner: +30 on the grip at 2 against 0", kMigiSitate, 2, 0, {0, 30}, true},
      {"inner: +30 at 2 against 0, one short", kHidariSitate, 2, 0, {0, 31}, false},
      {"inner: -30 height from two below", kMigiSitate, 0, 2, {30, 0, 0, 0}, true},
      {"inner: -30 height, one short", kHidariSitate, 0, 2, {29, 0}, false},
      {"inner: -15 height, grip tied", kMigiSitate, 1, 2, {15, 0, 3, 3}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    ready(k.action, k.action >= kMigiSitate ? kSoto : kSasi);
    bout_context.joutai_self = k.joutai_self;
    bout_context.joutai_opp = k.joutai_opp;
    script(k.draws);
    // The step returns 0 for a lost grip too, since the action was played; the outcome is read
    // from the line.
    ASSERT_EQ(bout_step(k.action, 0, 0), 0);
    const int k_situation = 6 * k.joutai_self + 2 * k.joutai_opp;
    // The four actions have 36 entries each, in the order of their constants. Example:
    // kHidariUwate at 1/2, lost, has k = 10 and gives 1491 + 36 + 20 + 1 = 1548.
    EXPECT_EQ(line_now(), entry(1491 + 36 * (k.action - kMigiUwate) + 2 * k_situation + (k.success ? 0 : 1)));
    EXPECT_EQ(bounds(), std::vector<int>(k.draws.size(), 40));
    EXPECT_EQ(plat::test::scripted_left(), 0);
  }
}

TEST_F(GripTest, SumsTakeTheAbilitiesOfTheWorkingSide) {
  // The actor's working-side terms against the opponent's facing ones; the
  // other side's abilities are large and must not count.
  struct Case {
    int action;
    Abilities mine, his;
  };
  // Both arms of a wrestler matter here only by side: 20 + 7 must be met by 10 + 5, taken from the
  // opponent's arm that faces the working one. Outer grips are resisted by arm and reversal, inner
  // ones by armpit and squeeze. One stray 900 would swamp the single point that decides the case.
  const Case cases[] = {
      {kMigiUwate,
       {{&N::migiwanryoku, 20}, {&N::migiakuryoku, 7}, {&N::hidariwanryoku, 900}, {&N::hidariakuryoku, 900}},
       {{&N::hidariwanryoku, 10}, {&N::hidarikaesi, 5}, {&N::migiwanryoku, 900}, {&N::migikaesi, 900}}},
      {kHidariUwate,
       {{&N::hidariwanryoku, 20}, {&N::hidariakuryoku, 7}, {&N::migiwanryoku, 900}, {&N::migiakuryoku, 900}},
       {{&N::migiwanryoku, 10}, {&N::migikaesi, 5}, {&N::hidariwanryoku, 900}, {&N::hidarikaesi, 900}}},
      {kMigiSitate,
       {{&N::migiwanryoku, 20}, {&N::migiakuryoku, 7}, {&N::hidariwanryoku, 900}, {&N::hidariakuryoku, 900}},
       {{&N::hidariwakikatasa, 10}, {&N::hidarisibori, 5}, {&N::migiwakikatasa, 900}, {&N::migisibori, 900}}},
      {kHidariSitate,
       {{&N::hidariwanryoku, 20}, {&N::hidariakuryoku, 7}, {&N::migiwanryoku, 900}, {&N::migiakuryoku, 900}},
       {{&N::migiwakikatasa, 10}, {&N::migisibori, 5}, {&N::hidariwakikatasa, 900}, {&N::hidarisibori, 900}}},
  };
  for (const Case& k : cases) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.action << " +" << extra);
      SetUp();
      ready(k.action, k.action >= kMigiSitate ? kUwate : kSitate);
      set_abilities(kActor, k.mine);
      set_abilities(kOpponent, k.his);
      // Height: the opponent is 8 taller and the actor's draw makes it up exactly.
      set_abilities(kActor, {{&N::sinchou, 180}});
      // These second calls add the height to the abilities already set. At 0/1 the actor has 180 +
      // 23 - 15 = 188, a tie that lets the grip contest run.
      set_abilities(kOpponent, {{&N::sinchou, 188}});
      bout_context.joutai_self = 0;
      bout_context.joutai_opp = 1;  // the inner grips fight the height contest too
      // Grip: 27 against 15, the opponent's draw 12 more ties.
      script({23, 0, 0, 12 + extra});
      ASSERT_EQ(bout_step(k.action, 0, 0), 0);
      const bool right = k.action == kMigiUwate || k.action == kMigiSitate;
      const int arm = right ? bout_context.migite_self : bout_context.hidarite_self;
      const int held = k.action >= kMigiSitate ? kSitate : kUwate;
      // With extra 0 the grip is 27 against 15 + 12 and the tie takes the belt; with extra 1 it is
      // 27 against 28 and the arm stays off it.
      EXPECT_EQ(arm == held, extra == 0);
    }
  }
}

TEST_F(GripTest, OutcomesChangeOnlyTheWorkingArm) {
  struct Case {
    int action;
    bool success;
    int arm_after, pose_after;
  };
  // The pose after a lost grip is 6 for the left outer grip and 8 for the other three, so it has
  // to be kept per action.
  const Case cases[] = {
      {kMigiUwate, true, kUwate, 14},     {kMigiUwate, false, kSoto, 8},    {kHidariUwate, true, kUwate, 14},
      {kHidariUwate, false, kSoto, 6},    {kMigiSitate, true, kSitate, 14}, {kMigiSitate, false, kSasi, 8},
      {kHidariSitate, true, kSitate, 14}, {kHidariSitate, false, kSasi, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.action << (k.success ? " won" : " lost"));
    SetUp();
    const bool right = k.action == kMigiUwate || k.action == kMigiSitate;
    const bool inner = k.action >= kMigiSitate;
    BoutContext& c = bout_context;
    c.phase = kKumiai;
    c.ring_pos = -2;
    c.balance_self = 4;
    c.balance_opp = 7;
    c.joutai_self = 1;
    c.joutai_opp = 0;
    c.kuzure_self = 0;
    c.muki_self = 0;
    c.kuzure_opp = 1;
    c.nerai_self = 3;
    // Both arms of each wrestler get the same grip, which makes the position valid for the left
    // and the right action alike. The poses below differ from one another, so a write to the wrong
    // arm shows.
    c.migite_self = c.hidarite_self = inner ? kSasi : kSoto;
    c.migite_opp = c.hidarite_opp = inner ? kUwate : kSasi;
    c.pose_migi_self = 10;
    c.pose_hidari_self = 11;
    c.pose_migi_opp = 12;
    c.pose_hidari_opp = 13;
    Snapshot expected = snapshot();
    BoutContext& e = expected.context;
    (right ? e.migite_self : e.hidarite_self) = k.arm_after;
    (right ? e.pose_migi_self : e.pose_hidari_self) = k.pose_after;
    e.kuzure_self = 1;
    e.muki_self = 1;
    // A played grip leaves the tag buffer zeroed, whether won or lost.
    expected.tag.fill('\0');
    // Outer grips fight the height contest first; the inner ones not from above.
    script(inner ? std::vector<int>{k.success ? 1 : 0, 1} : std::vector<int>{0, 0, k.success ? 1 : 0, 1});
    ASSERT_EQ(bout_step(k.action, 0, 0), 0);
    // The line actually written is copied into the expectation, which takes it out of this
    // comparison; the tests of contests and lines check it. The copy has to come after the step.
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);
  }
}

TEST_F(GripTest, LinesOfWorkedSituations) {
  struct Case {
    int action, opposing, joutai_self, joutai_opp, success_line;
  };
  // An opposing belt grip adds 2 to the offset. Example: kHidariUwate against kSitate at 2/2 is
  // 1491 + 36 + 32 + 2 = 1561.
  const Case cases[] = {
      {kMigiUwate, kSasi, 0, 0, 1491},  {kMigiUwate, kSitate, 1, 1, 1509},  {kHidariUwate, kSitate, 2, 2, 1561},
      {kMigiSitate, kSoto, 2, 0, 1587}, {kHidariSitate, kSoto, 2, 0, 1623}, {kMigiSitate, kUwate, 2, 2, 1597},
  };
  for (const Case& k : cases) {
    for (bool success : {true, false}) {
      SCOPED_TRACE(testing::Message() << k.success_line << (success ? " won" : " lost"));
      SetUp();
      ready(k.action, k.opposing);
      bout_context.joutai_self = k.joutai_self;
      bout_context.joutai_opp = k.joutai_opp;
      // Four draws: the actor wins every contest, or loses the first he fights.
      script(success ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 100, 0, 100});
      // A draw of 100 outweighs the largest posture bonus of 30, so the first contest is lost
      // whichever it is. The inner grips at 2/0 and 2/2 take two of the four draws, and the rest
      // may stay unused.
      ASSERT_EQ(bout_step(k.action, 0, 0), 0);
      EXPECT_EQ(line_now(), entry(k.success_line + (success ? 0 : 1)));
    }
  }
}

}  // namespace
}  // namespace engine_test
