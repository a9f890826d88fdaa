// The bout action log: situation parts, the immediate judgement of each step
// with its draws, the statistics, the display copies, and the log's reset.
#include "ai/bout_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "learning_fixture.h"

namespace {

constexpr int kActor = 1;
constexpr int kOther = 2;

class BoutLogTest : public LearningWorld {
 protected:
  // One step: the state before, the snapshot, the state after, the append.
  static void step(int action, const BoutContext& before, const BoutContext& after, int side = 1) {
    // The order matters: bout_log_begin must find the state before the action, and bout_log_append
    // the state after it, since the judgement compares the two. The ring position is put into the
    // snapshot by hand.
    bout_context = before;
    step_snapshot.snap_ring_pos = before.ring_pos;
    bout_log_begin();
    bout_context = after;
    bout_log_append(action, kActor, kOther, side);
  }
  // Both balances are 8, which equals the starting balance the tests give the other man, so nobody
  // counts as shaken. Fields not set here are zero, among them ring_pos and kuzure_opp.
  static BoutContext grips(int phase, int right, int left) {
    BoutContext c{};
    c.phase = phase;
    c.migite_self = right;
    c.hidarite_self = left;
    c.balance_self = c.balance_opp = 8;
    return c;
  }
};

TEST_F(BoutLogTest, SituationParts) {
  struct Case {
    const char* what;
    int phase, right, left, other_right, kuzure, balance_opp, joutai_self, joutai_opp;
    LogSituation s;
  };
  // The last two rows need this start of 8: a balance of 5 is below both 8 and 6 and gives class
  // 3, while 7 is below 8 only, so the actor's own joutai 0 stays the class.
  rikisi_table[kOther].nouryoku.baransu = 70;  // starting balance 8
  // The expected parts are the formation, the actor's right and left belt holds, the other's right
  // and left, and the class. kSitate and kUwate count as belt holds, kSasi and kSoto do not. A
  // formation needs both arms placed, so kSasi with a free left hand gives 0.
  const Case cases[] = {
      {"apart: no formation", kHanare, kSitate, kUwate, kNasi, 0, 8, 1, 1, {0, 1, 1, 0, 0, 1}},
      {"inner right, outer left", kKumiai, kSitate, kUwate, kUwate, 0, 8, 1, 1, {1, 1, 1, 1, 0, 1}},
      {"inside right, free left", kKumiai, kSasi, kNasi, kNasi, 0, 8, 1, 1, {0, 0, 0, 0, 0, 1}},
      {"outer right, inside left", kSekkin, kSoto, kSasi, kNasi, 0, 8, 2, 1, {2, 0, 0, 0, 0, 2}},
      {"both outside", kKumiai, kUwate, kSoto, kNasi, 0, 8, 0, 1, {3, 1, 0, 0, 0, 0}},
      {"both inside", kKumiai, kSasi, kSitate, kNasi, 0, 8, 1, 1, {4, 0, 1, 0, 0, 1}},
      {"other off balance", kKumiai, kNasi, kNasi, kNasi, 1, 8, 0, 2, {0, 0, 0, 0, 0, 3}},
      {"other below start and below 6", kKumiai, kNasi, kNasi, kNasi, 0, 5, 0, 2, {0, 0, 0, 0, 0, 3}},
      {"below start but not below 6", kKumiai, kNasi, kNasi, kNasi, 0, 7, 0, 2, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    StepSnapshot snap{};
    snap.snap_phase = c.phase;
    snap.snap_migite_self = c.right;
    snap.snap_hidarite_self = c.left;
    snap.snap_migite_opp = c.other_right;
    snap.snap_kuzure_opp = c.kuzure;
    snap.snap_balance_opp = c.balance_opp;
    snap.snap_joutai_self = c.joutai_self;
    snap.snap_joutai_opp = c.joutai_opp;
    const LogSituation s = situation_from_snapshot(snap, kOther);
    // Both keys use the same action, so they can differ only through the situation, and one
    // comparison covers all six parts.
    EXPECT_EQ(situation_key_of(5, s), situation_key_of(5, c.s)) << c.what;
  }
  // Apart and beltless, pushing and grabbing have the first eight slots.
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(slot_of(situation_key(kOsi, 0, 0, 0, 0, 0, j)), j);
    EXPECT_EQ(slot_of(situation_key(kKumi, 0, 0, 0, 0, 0, j)), 4 + j);
  }
}

// Each row: the step's states, both scores before, both after, the draws, and
// how the statistics count it.
TEST_F(BoutLogTest, ImmediateJudgementAndStatistics) {
  // `start` and `result` hold for two records alike, the one against this opponent and the actor's
  // own. `draws` is how many random numbers the step may use, `counted` whether the attempt enters
  // the statistics, and `success` whether it also enters the wins.
  struct Case {
    const char* what;
    int action, side;
    std::function<void(BoutContext&, BoutContext&)> states;
    int start, result;
    std::size_t draws;
    bool counted, success;
  };
  const Case cases[] = {
      {"push on the spot against a steady man", kSeme, 1, [](BoutContext&, BoutContext&) {}, 2, 1, 1, true, false},
      {"push that advances", kSeme, 1, [](BoutContext&, BoutContext& a) { a.ring_pos = 1; }, 2, 3, 1, true, true},
      {"push that advances as b", kSeme, 2, [](BoutContext&, BoutContext& a) { a.ring_pos = -1; }, 2, 3, 1, true, true},
      {"push advancing on a man off balance", kSeme, 1,
       [](BoutContext& b, BoutContext& a) { b.kuzure_opp = a.kuzure_opp = 1, a.ring_pos = 1; }, 2, 2, 0, false, false},
      {"push held against a man off balance", kSeme, 1, [](BoutContext& b, BoutContext&) { b.kuzure_opp = 1; }, 2, 1, 1,
       false, false},
      {"throw that floors him", kMigiSitatenage, 1, [](BoutContext&, BoutContext& a) { a.balance_opp = 0; }, 2, 3, 1,
       true, true},
      {"throw that only shakes him", kMigiSitatenage, 1, [](BoutContext&, BoutContext& a) { a.balance_opp = 4; }, 2, 1,
       1, true, true},
      {"throw that leaves him as he was", kMigiSitatenage, 1, [](BoutContext&, BoutContext&) {}, 3, 1, 1, true, false},
      {"throw that costs the thrower", kMigiSitatenage, 1, [](BoutContext&, BoutContext& a) { a.balance_self = 5; }, 3,
       0, 2, true, false},
      {"overarm grip taken", kMigiUwate, 1,
       [](BoutContext& b, BoutContext& a) {
         // `a = b` comes after the hands are set, so the two states differ only in the right hand,
         // which goes from kSoto to kUwate. Without the copy, `a` would keep the loop's default
         // grips.
         b.migite_self = kSoto, b.hidarite_self = kSasi, a = b, a.migite_self = kUwate;
       },
       2, 3, 1, true, true},
      {"overarm grip missed", kMigiUwate, 1,
       [](BoutContext& b, BoutContext& a) { b.migite_self = kSoto, b.hidarite_self = kSasi, a = b; }, 2, 1, 1, true,
       false},
      {"grip reversal failed", kMigiKaesi, 1, [](BoutContext& b, BoutContext& a) { b.migite_self = kSasi, a = b; }, 2,
       1, 1, true, false},
      {"grip reversal won", kMigiKaesi, 1,
       [](BoutContext& b, BoutContext& a) { b.migite_self = kSasi, a = b, a.migite_self = kSoto; }, 2, 2, 0, true,
       true},
      {"push apart: judged after the bout", kOsi, 1,
       [](BoutContext& b, BoutContext& a) { b = grips(kHanare, kNasi, kNasi), a = b, a.ring_pos = 1; }, 2, 2, 0, true,
       true},
      {"grab at a reaching arm", kKumi, 1,
       [](BoutContext& b, BoutContext& a) {
         // The other's reaching arm makes this grab count as an attempt, and the change to kSekkin
         // makes it a success. The next row has neither and is not counted at all.
         b = grips(kHanare, kNasi, kNasi), b.pose_hidari_opp = 1, a = b, a.phase = kSekkin;
       },
       2, 2, 0, true, true},
      {"grab at no arm", kKumi, 1, [](BoutContext& b, BoutContext& a) { b = grips(kHanare, kNasi, kNasi), a = b; }, 2,
       2, 0, false, false},
  };
  rikisi_table[kOther].nouryoku.baransu = 70;  // starting balance 8
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Log and statistics start empty for each row, so the checks below can expect plain 0 or 1.
    bout_log_reset();
    waza_stats_clear();
    waza_run_stats_and_ai_keiko_clear();
    BoutContext before = grips(kKumiai, kSitate, kUwate);  // migiyotsu, both arms on the belt
    BoutContext after = before;
    // This has to run before the snapshot is taken, because a row may rewrite the state before the
    // step as well.
    c.states(before, after);
    step_snapshot.snap_ring_pos = before.ring_pos;
    bout_context = before;
    bout_log_begin();
    // The slot is worked out from the same snapshot the append will judge, so the scores set here
    // are the ones that should move.
    const LogSituation s = situation_from_snapshot(step_snapshot, kOther);
    const int n = slot_of(situation_key_of(c.action, s));
    ASSERT_GE(n, 0);
    set_score(kActor, kOther, n, c.start);
    set_score(kActor, kActor, n, c.start);

    // No row needs more than two of these draws; the exact number used is checked below.
    draws({0, 0, 0});
    bout_context = after;
    bout_log_append(c.action, kActor, kOther, c.side);
    EXPECT_EQ(score(kActor, kOther, n), c.result);
    EXPECT_EQ(score(kActor, kActor, n), c.result);
    EXPECT_EQ(draws_made(), c.draws);
    // The formation is the one before the step. In the won reversal the right hand goes from kSasi
    // to kSoto beside a left kUwate, so the attempt is counted under 1, not under 3.
    EXPECT_EQ(waza_bosuu[c.action][kActor][s.yotsu], c.counted ? 1 : 0);
    EXPECT_EQ(waza_bosuu_run[c.action][kActor][s.yotsu], c.counted ? 1 : 0);
    EXPECT_EQ(waza_kouka[c.action][kActor][s.yotsu], c.counted && c.success ? 1 : 0);
    // The entry is logged even in the rows whose attempt is not counted.
    EXPECT_EQ(bout_log.log_len, 1);
    EXPECT_EQ(bout_log.log_waza[0], c.action);
    EXPECT_EQ(bout_log.log_actor[0], kActor);
    EXPECT_EQ(bout_log.log_other[0], kOther);
  }
}

TEST_F(BoutLogTest, ThrowWithoutItsBeltGripIsLoggedAndCountedButScoresNothing) {
  // The right hand is inside without the belt and the left outside, which is still formation 1, so
  // the win is looked up under 1. A balance of 0 afterwards makes the throw a success.
  const BoutContext before = grips(kKumiai, kSasi, kSoto);
  BoutContext after = before;
  after.balance_opp = 0;
  draws({});
  step(kMigiUwatenage, before, after);
  EXPECT_EQ(draws_made(), 0u);
  EXPECT_EQ(bout_log.log_len, 1);
  EXPECT_EQ(waza_kouka[kMigiUwatenage][kActor][1], 1);
}

TEST_F(BoutLogTest, DisplayCopiesFollowTheSide) {
  // The two men get different values, so a copy that mixed up the sides would show. Side 1 puts
  // the actor on the left and side 2 on the right.
  BoutContext after = grips(kKumiai, kSitate, kUwate);
  after.joutai_self = 2;
  after.balance_opp = 3;
  after.migite_opp = kSoto;
  step(kMiai, after, after, 1);
  EXPECT_EQ(bout_context.disp_joutai_left, 2);
  EXPECT_EQ(bout_context.disp_balance_right, 3);
  EXPECT_EQ(bout_context.disp_migite_left, kSitate);
  EXPECT_EQ(bout_context.disp_migite_right, kSoto);
  step(kMiai, after, after, 2);
  EXPECT_EQ(bout_context.disp_joutai_right, 2);
  EXPECT_EQ(bout_context.disp_balance_left, 3);
  EXPECT_EQ(bout_context.disp_hidarite_right, kUwate);
  EXPECT_EQ(bout_context.disp_migite_left, kSoto);
}

// An offered bout or an action that is no action changes nothing at all.
TEST_F(BoutLogTest, RefusedStepsLeaveEverythingAlone) {
  const BoutContext c = grips(kKumiai, kSitate, kUwate);
  for (int refused : {0, 1}) {
    // The second pass takes the offer back, so that action 22 alone is the reason for the refusal.
    rikisi_table[kOther].offer_today = static_cast<std::int8_t>(refused == 0 ? 1 : 0);
    const int action = refused == 0 ? kSeme : 22;
    draws({0});
    step(action, c, c);
    EXPECT_EQ(bout_log.log_len, 0);
    // The actor's balance is 8 here, so a display copy made in spite of the refusal would show.
    EXPECT_EQ(bout_context.disp_balance_left, 0);
    EXPECT_EQ(draws_made(), 0u);
  }
  EXPECT_EQ(waza_bosuu[kSeme][kActor][1], 0);
}

TEST_F(BoutLogTest, LengthCapAndReset) {
  const BoutContext c = grips(kKumiai, kSitate, kUwate);
  for (int i = 0; i < 3; ++i) step(kMiai, c, c);
  EXPECT_EQ(bout_log.log_len, 3);
  for (int i = 3; i < kBoutLogEntries; ++i) {
    // -1 and 0xFF mark an unused entry, since 0 could be a real value.
    EXPECT_EQ(bout_log.log_actor[i], -1);
    EXPECT_EQ(bout_log.log_joutai_class[i], 0xFF);
  }

  // A bout decided at the charge logs nothing: the reset before it must have
  // emptied the whole log, not just its length.
  bout_log_reset();
  for (int i = 0; i < kBoutLogEntries; ++i) {
    EXPECT_EQ(bout_log.log_actor[i], -1);
    EXPECT_EQ(bout_log.log_waza[i], 0xFF);
  }

  // Past 99 entries the last one is rewritten with the latest step.
  for (int i = 0; i < 120; ++i) step(i == 119 ? kSeme : kMiai, c, c);
  EXPECT_EQ(bout_log.log_len, 99);
  EXPECT_EQ(bout_log.log_waza[98], kMiai);
  EXPECT_EQ(bout_log.log_waza[99], kSeme);
}

TEST_F(BoutLogTest, MemoryShortCountsWithoutLogging) {
  go_memory_short();
  const BoutContext c = grips(kKumiai, kSitate, kUwate);
  BoutContext advanced = c;
  advanced.ring_pos = 1;
  // The advance by 1 is a success, so both the attempt and the win must be counted although no
  // entry is written.
  step(kSeme, c, advanced);
  EXPECT_EQ(bout_log.log_len, 0);
  EXPECT_EQ(bout_log.log_actor[0], -1);
  EXPECT_EQ(waza_bosuu[kSeme][kActor][1], 1);
  EXPECT_EQ(waza_kouka[kSeme][kActor][1], 1);
}

TEST_F(BoutLogTest, ExtensionCountsPerOpponent) {
  take_extension();
  const BoutContext c = grips(kKumiai, kSitate, kUwate);
  BoutContext advanced = c;
  advanced.ring_pos = 1;
  // An advancing push uses one draw for its judgement, as in the table of the immediate judgement.
  draws({0});
  step(kSeme, c, advanced);
  EXPECT_EQ(rbetuw_bosuu_at(kActor, kOther, kSeme, 1), 1);
  EXPECT_EQ(rbetuw_kouka_at(kActor, kOther, kSeme, 1), 1);
  // The counts belong to the actor against his opponent; the reversed pair must stay at 0.
  EXPECT_EQ(rbetuw_bosuu_at(kOther, kActor, kSeme, 1), 0);
}

}  // namespace
