// The rule program: what each condition code means in each bout state, and the
// scan that picks an exchange's action (its draws, percents and use limits).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "bout/engine/bout.h"
#include "bout/presets/sakusen_rules.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/test_support.h"

namespace {

constexpr int kActor = 7;

// Codes (0..5) as a bit set, for the tables of which codes hold.
int codes(std::initializer_list<int> list) {
  int mask = 0;
  for (int c : list) mask |= 1 << c;
  return mask;
}

class RulesTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::test::reset();
    world_reset_all();
    use = {};
  }

  SakusenRecord& rec() { return sakusen_table[kActor]; }
  std::int8_t& limit(int list, int slot) { return sakusen_limit_table[kActor][list * kSakusenSlots + slot]; }
  SakusenRow& waza(int list) { return list == kHanareList ? rec().hanare_waza : rec().kumiai_waza; }
  SakusenRow& percent(int list) { return list == kHanareList ? rec().hanare_percent : rec().kumiai_percent; }
  SakusenRow& cond(int list, int row) { return (list == kHanareList ? rec().hanare_cond : rec().kumiai_cond)[row]; }

  // A list in which no slot can match (an invalid ring code) and so none draws.
  void dead_list(int list) {
    cond(list, sakusen_cond::c_ring).fill(6);
    percent(list).fill(100);
  }
  // Slot `slot` made live: no condition, the given action, percent and limit.
  void live(int list, int slot, int action, int pct, int lim) {
    for (int row = 0; row < kSakusenConditions; ++row) cond(list, row)[slot] = 0;
    waza(list)[slot] = static_cast<std::int8_t>(action);
    percent(list)[slot] = static_cast<std::int8_t>(pct);
    limit(list, slot) = static_cast<std::int8_t>(lim);
  }

  SakusenChoice choose(int side, std::vector<int> draws) {
    plat::test::script_rand(draws);
    plat::test::clear_rand_record();
    return sakusen_choose_action(side, kActor, use);
  }
  std::size_t draws_taken() { return plat::test::rand_bounds().size(); }

  // Which of the codes 0..6 and -1, written in condition `row` of slots 0..7
  // (their other conditions 0), hold in the present state, as a bit set (6 and
  // -1 must never).
  int holding_codes(int side, int list, int row) {
    constexpr int kCodes[] = {0, 1, 2, 3, 4, 5, 6, -1};
    int mask = 0;
    for (int slot = 0; slot < 8; ++slot) {
      for (int other = 0; other < kSakusenConditions; ++other) cond(list, other)[slot] = 0;
      cond(list, row)[slot] = static_cast<std::int8_t>(kCodes[slot]);
      if (sakusen_rule_matches(side, kActor, list, slot)) mask |= 1 << slot;
    }
    return mask;
  }

  SakusenUseCount use;
};

TEST_F(RulesTest, RingClassIsSeenFromTheActingSide) {
  struct Case {
    int ring_pos, for_a, for_b;
  };
  // clang-format off
  const Case cases[] = {
      {-4, codes({0}), codes({0})},          {-3, codes({0, 1, 2}), codes({0, 4, 5})},
      {-2, codes({0, 2}), codes({0, 4})},    {-1, codes({0, 3}), codes({0, 3})},
      {0, codes({0, 3}), codes({0, 3})},     {1, codes({0, 3}), codes({0, 3})},
      {2, codes({0, 4}), codes({0, 2})},     {3, codes({0, 4, 5}), codes({0, 1, 2})},
      {4, codes({0}), codes({0})},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ring_pos);
    bout_context.ring_pos = k.ring_pos;
    EXPECT_EQ(holding_codes(1, kKumiaiList, sakusen_cond::c_ring), k.for_a);
    EXPECT_EQ(holding_codes(2, kKumiaiList, sakusen_cond::c_ring), k.for_b);
    EXPECT_EQ(holding_codes(2, kHanareList, sakusen_cond::c_ring), k.for_b);
  }
}

TEST_F(RulesTest, PostureCodesCompareTheActorWithHisOpponent) {
  struct Case {
    int self, opp, holds;
  };
  const Case cases[] = {
      {0, 0, codes({0, 2, 3, 4})}, {1, 1, codes({0, 2, 3, 4})}, {2, 2, codes({0, 2, 3, 4})},
      {1, 0, codes({0, 1, 2})},    {2, 0, codes({0, 1, 2})},    {2, 1, codes({0, 1, 2})},
      {0, 1, codes({0, 4, 5})},    {0, 2, codes({0, 4, 5})},    {1, 2, codes({0, 4, 5})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.self << " vs " << k.opp);
    bout_context.joutai_self = k.self;
    bout_context.joutai_opp = k.opp;
    EXPECT_EQ(holding_codes(1, kKumiaiList, sakusen_cond::c_joutai), k.holds);
    EXPECT_EQ(holding_codes(2, kHanareList, sakusen_cond::c_joutai), k.holds);
  }
}

TEST_F(RulesTest, FormationComesFromTheActorsOwnArms) {
  // [right arm][left arm], GripState nasi, soto, sasi, uwate, sitate.
  constexpr int kClass[5][5] = {
      {0, 0, 0, 0, 0},  // right free
      {0, 3, 2, 3, 2},  // right soto (outside)
      {0, 1, 4, 1, 4},  // right sasi (inside)
      {0, 3, 2, 3, 2},  // right uwate (outside)
      {0, 1, 4, 1, 4},  // right sitate (inside)
  };
  for (int right = 0; right < 5; ++right)
    for (int left = 0; left < 5; ++left) {
      SCOPED_TRACE(testing::Message() << right << "/" << left);
      EXPECT_EQ(yotsu_class(right, left), kClass[right][left]);
      bout_context.migite_self = right;
      bout_context.hidarite_self = left;
      // The opponent's arms hold the mirror formation: they must not count.
      bout_context.migite_opp = left;
      bout_context.hidarite_opp = right;
      const int expected = kClass[right][left] == 0 ? codes({0}) : codes({0, kClass[right][left]});
      EXPECT_EQ(holding_codes(1, kKumiaiList, sakusen_cond::c_yotsu), expected);
      EXPECT_EQ(holding_codes(1, kHanareList, sakusen_cond::c_yotsu), expected);
    }
  EXPECT_EQ(yotsu_class(5, kSoto), 0);
  EXPECT_EQ(yotsu_class(kSasi, -1), 0);
}

TEST_F(RulesTest, GripCodesTestOneArmForOneGrip) {
  struct Condition {
    int row;
    std::int32_t BoutContext::*arm;
    int grip;
  };
  using namespace sakusen_cond;
  // clang-format off
  const Condition conditions[] = {
      {c_uwate_migi, &BoutContext::migite_self, kUwate},       {c_uwate_hidari, &BoutContext::hidarite_self, kUwate},
      {c_sitate_migi, &BoutContext::migite_self, kSitate},     {c_sitate_hidari, &BoutContext::hidarite_self, kSitate},
      {c_uwate_migi_opp, &BoutContext::migite_opp, kUwate},    {c_uwate_hidari_opp, &BoutContext::hidarite_opp, kUwate},
      {c_sitate_migi_opp, &BoutContext::migite_opp, kSitate},  {c_sitate_hidari_opp, &BoutContext::hidarite_opp, kSitate},
  };
  // clang-format on
  for (const Condition& k : conditions) {
    for (int state = kNasi; state <= kSitate; ++state) {
      SCOPED_TRACE(testing::Message() << "row " << k.row << " state " << state);
      bout_context = {};  // every other arm free
      bout_context.*k.arm = state;
      const int expected = state == k.grip ? codes({0, 2}) : codes({0, 1});
      EXPECT_EQ(holding_codes(1, kKumiaiList, k.row), expected);
      EXPECT_EQ(holding_codes(2, kHanareList, k.row), expected);
    }
  }
}

TEST_F(RulesTest, SekkinArgumentsAndPhasesAreSettledBeforeAnyDraw) {
  sakusen_record_defaults(rec());  // would fire at once in either list
  struct Case {
    int phase, side, actor, action;
  };
  // clang-format off
  const Case cases[] = {
      {kSekkin, 1, kActor, kYotsu}, {kSekkin, 2, kActor, kYotsu}, {3, 1, kActor, -1},
      {-1, 1, kActor, -1},          {kHanare, 0, kActor, -1},     {kKumiai, 3, kActor, -1},
      {kKumiai, 1, -1, -1},         {kHanare, 2, kRikisiCount, -1},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.phase << " " << k.side << " " << k.actor);
    bout_context.phase = k.phase;
    plat::test::script_rand({0});
    plat::test::clear_rand_record();
    const SakusenChoice c = sakusen_choose_action(k.side, k.actor, use);
    EXPECT_EQ(c.action, k.action);
    EXPECT_EQ(c.slot, 100);
    EXPECT_EQ(draws_taken(), 0u);
  }
  EXPECT_EQ(use, SakusenUseCount{});
  EXPECT_FALSE(sakusen_rule_matches(1, kActor, 2, 0));
  EXPECT_FALSE(sakusen_rule_matches(1, kActor, kKumiaiList, 100));
}

TEST_F(RulesTest, FreshRecordPushesWhileApartAndAttacksWhenEngaged) {
  sakusen_record_defaults(rec());
  sakusen_use_count_reset();
  const struct { int phase, list, action; } cases[] = {{kHanare, kHanareList, kOsi}, {kKumiai, kKumiaiList, kSeme}};
  for (const auto& k : cases) {
    bout_context.phase = k.phase;
    for (int round = 1; round <= 3; ++round) {  // limit 0: no end to its uses
      plat::test::script_rand({99});
      plat::test::clear_rand_record();
      const SakusenChoice c = sakusen_choose_action(1, kActor, sakusen_use_count);
      EXPECT_EQ(c.action, k.action);
      EXPECT_EQ(c.slot, 0);
      EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{99});
      EXPECT_EQ(sakusen_use_count[0][k.list][0], round);
    }
  }
  sakusen_use_count_reset();
  EXPECT_EQ(sakusen_use_count, SakusenUseCount{});
}

TEST_F(RulesTest, EmptyListDrawsForEverySlotAndFiresNone) {
  bout_context.phase = kKumiai;  // the record is all zero: no condition, percent 0
  const SakusenChoice c = choose(1, std::vector<int>(100, 0));
  EXPECT_EQ(c.action, -1);
  EXPECT_EQ(c.slot, 100);
  EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>(100, 99));
}

TEST_F(RulesTest, PercentIsAStrictBoundOnTheDraw) {
  bout_context.phase = kKumiai;
  dead_list(kKumiaiList);
  live(kKumiaiList, 40, kSeme, 50, 0);
  SakusenChoice c = choose(1, {50});
  EXPECT_EQ(c.action, -1);
  EXPECT_EQ(draws_taken(), 1u);
  c = choose(1, {49});
  EXPECT_EQ(c.action, kSeme);
  EXPECT_EQ(c.slot, 40);
  EXPECT_EQ(use[0][kKumiaiList][40], 1);

  live(kKumiaiList, 40, kSeme, 100, 0);
  EXPECT_EQ(choose(1, {99}).action, kSeme);
  live(kKumiaiList, 40, kSeme, 0, 0);
  EXPECT_EQ(choose(1, {0}).action, -1);
  live(kKumiaiList, 40, kSeme, -56, 0);  // byte 200 read signed
  EXPECT_EQ(choose(1, {0}).action, -1);
}

TEST_F(RulesTest, SpentSlotStillDrawsAndTheScanGoesOn) {
  bout_context.phase = kHanare;
  dead_list(kHanareList);
  live(kHanareList, 3, kKumi, 100, 1);
  live(kHanareList, 9, kOsi, 100, 0);

  SakusenChoice c = choose(1, {0, 0});
  EXPECT_EQ(c.action, kKumi);
  EXPECT_EQ(c.slot, 3);
  EXPECT_EQ(draws_taken(), 1u);

  c = choose(1, {0, 0});  // slot 3 is spent for side 1: it draws, then slot 9 fires
  EXPECT_EQ(c.action, kOsi);
  EXPECT_EQ(c.slot, 9);
  EXPECT_EQ(draws_taken(), 2u);
  EXPECT_EQ(use[0][kHanareList][3], 1);
  EXPECT_EQ(use[0][kHanareList][9], 1);

  c = choose(2, {0});  // the other side's counts are its own
  EXPECT_EQ(c.slot, 3);
  EXPECT_EQ(use[1][kHanareList][3], 1);

  use = {};
  live(kHanareList, 3, kKumi, 100, -1);  // byte 255 read signed: never usable
  c = choose(2, {0, 0});
  EXPECT_EQ(c.slot, 9);
  EXPECT_EQ(draws_taken(), 2u);
}

TEST_F(RulesTest, InvalidConditionCodesNeverHoldAndDrawNothing) {
  using namespace sakusen_cond;
  // clang-format off
  const struct {
    int row, code;
  } cases[] = {{c_ring, 6}, {c_ring, -1}, {c_joutai, 6}, {c_joutai, -5}, {c_yotsu, 5},
               {c_yotsu, -1}, {c_uwate_migi, 3}, {c_sitate_hidari_opp, -1}, {c_uwate_hidari_opp, 100}};
  // clang-format on
  bout_context.phase = kKumiai;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.row << " = " << k.code);
    sakusen_record_defaults(rec());
    cond(kKumiaiList, k.row).fill(static_cast<std::int8_t>(k.code));
    const SakusenChoice c = choose(1, {0});
    EXPECT_EQ(c.action, -1);
    EXPECT_EQ(draws_taken(), 0u);
  }
}

// The fired slot's action byte is returned as stored, sign-extended, whatever
// list it stands in: no value passes the slot over or spends another roll.
TEST_F(RulesTest, FiredSlotReturnsItsActionAsStored) {
  // clang-format off
  const struct {
    int phase, list, action;
  } cases[] = {
      {kHanare, kHanareList, kSeme},   {kHanare, kHanareList, kSpecial}, {kHanare, kHanareList, kYotsu},
      {kKumiai, kKumiaiList, kOsi},    {kKumiai, kKumiaiList, kKumi},    {kKumiai, kKumiaiList, kYotsu},
      {kKumiai, kKumiaiList, 22},      {kKumiai, kKumiaiList, -1},       {kHanare, kHanareList, 127},
      {kKumiai, kKumiaiList, -128},
  };
  // clang-format on
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.list << ": " << k.action);
    bout_context.phase = k.phase;
    dead_list(k.list);
    live(k.list, 0, k.action, 100, 0);
    live(k.list, 1, k.list == kHanareList ? kKumi : kMigiSukuinage, 100, 0);
    use = {};
    const SakusenChoice c = choose(1, {0, 0});
    EXPECT_EQ(c.action, k.action);
    EXPECT_EQ(c.slot, 0);
    EXPECT_EQ(draws_taken(), 1u);
    EXPECT_EQ(use[0][k.list][0], 1);
    EXPECT_EQ(use[0][k.list][1], 0);
  }
}

}  // namespace
