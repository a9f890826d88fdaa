// The 2-bit score store: packing, rank-gap classes, record choice, the
// reinforcement steps' draws, and the values of a new world and a refilled slot.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/learned_scores.h"
#include "learning_fixture.h"

namespace {

TEST(ScorePacking, GetAndSet) {
  for (int s = 0; s < 4; ++s) EXPECT_EQ(ai_score_get(0xAA, static_cast<std::int8_t>(s)), 2);
  struct Get {
    std::uint8_t byte;
    int slot, score;
  };
  for (const Get& c : {Get{0x1B, 0, 0}, {0x1B, 1, 1}, {0x1B, 2, 2}, {0x1B, 3, 3}, {0xFF, 4, 0}, {0xFF, -1, 0}})
    EXPECT_EQ(ai_score_get(c.byte, static_cast<std::int8_t>(c.slot)), c.score) << int{c.byte} << " slot " << c.slot;

  struct Set {
    std::uint8_t byte;
    int slot, score;
    std::uint8_t result;
  };
  // clang-format off
  for (const Set& c : {Set{0xFF, 0, 0, 0x3F}, {0x00, 3, 3, 0x03}, {0xAA, 2, 7, 0xA2}, {0xAA, 1, -1, 0x8A},
                       {0x00, 1, 1, 0x10}, {0x5A, 4, 3, 0x5A}, {0x5A, -1, 3, 0x5A}})
    EXPECT_EQ(ai_score_set(c.byte, static_cast<std::int8_t>(c.slot), static_cast<std::int8_t>(c.score)), c.result)
        << int{c.byte} << " slot " << c.slot << " score " << c.score;
  // clang-format on
}

class ScoreStore : public LearningWorld {};

TEST_F(ScoreStore, RankGapClassFollowsTheTableInOrder) {
  struct Case {
    int x_jun, x_cls, y_jun, y_cls, cls;
  };
  // clang-format off
  const Case cases[] = {
      {10, 4, 3, 4, 5},  // below, same class
      {3, 4, 10, 4, 4},  // above, same class
      {0, 0, 5, 4, 0},  {0, 0, 5, 9, 0},  {0, 1, 5, 4, 1}, {0, 2, 5, 4, 2}, {0, 3, 5, 4, 3},
      {9, 9, 0, 0, 9},  {9, 9, 0, 5, 9},  {9, 7, 0, 4, 8}, {9, 6, 0, 4, 7}, {9, 5, 0, 4, 6},
      {9, 3, 0, 4, 5},  // below in order yet of a higher class
      {0, 5, 9, 3, 4},  // above in order, y of a higher class
  };
  // clang-format on
  for (const Case& c : cases) {
    rank(1, c.x_jun, c.x_cls);
    rank(2, c.y_jun, c.y_cls);
    EXPECT_EQ(rank_gap_class(1, 2), c.cls) << c.x_jun << "/" << c.x_cls << " vs " << c.y_jun << "/" << c.y_cls;
  }
  chances(0, 0);
  AIhyoka_updownkakuritu[0][7] = 71;
  AIhyoka_updownkakuritu[1][7] = 17;
  EXPECT_EQ(rank_gap_up(7), 71);
  EXPECT_EQ(rank_gap_down(7), 17);
}

TEST_F(ScoreStore, RecordChoiceSwitchesAtTheThreshold) {
  learn_threshold[5] = 4;
  meet_count[5][9] = 4;
  EXPECT_EQ(learn_record_opponent(5, 9), 9);
  meet_count[5][9] = 3;
  EXPECT_EQ(learn_record_opponent(5, 9), 5);
}

// Draw 0..99 succeeds below the percentage; a score that cannot move takes
// no draw in a single step, while a pair step always draws once.
TEST_F(ScoreStore, ReinforcementStepsAndTheirDraws) {
  struct Single {
    bool raise;
    int score, percent;
    std::vector<int> script;
    int result;
    std::size_t draws;
  };
  const Single singles[] = {
      {true, 1, 50, {49}, 2, 1},   {true, 1, 50, {50}, 1, 1},  {true, 3, 100, {0}, 3, 0},
      {false, 2, 100, {99}, 1, 1}, {false, 0, 100, {0}, 0, 0}, {false, 2, 0, {0}, 2, 1},
  };
  for (const Single& c : singles) {
    draws(c.script);
    EXPECT_EQ(c.raise ? score_raise(c.score, c.percent) : score_lower(c.score, c.percent), c.result);
    EXPECT_EQ(draws_made(), c.draws);
    if (c.draws == 1) {
      EXPECT_EQ(plat::test::rand_bounds()[0], 99);
    }
  }

  int a = 3, b = 3;
  draws({0});
  score_pair_raise(a, b, 100);
  EXPECT_EQ(draws_made(), 1u);  // drawn though neither can move
  EXPECT_EQ(a + b, 6);
  a = 3, b = 1;
  draws({0});
  score_pair_lower(a, b, 100, 2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  draws({5});
  score_pair_raise(a, b, 5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(ScoreStore, NewWorldValues) {
  for (int kote : {0, 1}) {
    AIkotesukui = kote;
    meet_count[3][4] = 9;
    waza_bosuu[8][3][1] = 5;
    tatiai_kouka[3][2] = 5;
    tatiai_bosuu_run[3][2] = 5;
    learn_threshold_default = 12;
    learning_new_world_fill();
    const int throw_slot = slot_of(situation_key(kMigiKotenage, 2, 0, 0, 0, 0, 0));
    const int last_slot = slot_of(situation_key(kHidariSukuinage, 4, 1, 0, 1, 1, 3));
    ASSERT_GE(throw_slot, 0);
    ASSERT_GE(last_slot, 0);
    for (auto [w, o] : {std::pair{0, 0}, {0, 707}, {707, 3}, {350, 350}}) {
      EXPECT_EQ(score(w, o, 0), 2);
      EXPECT_EQ(score(w, o, 1287), 2);  // the last slot before action 18
      EXPECT_EQ(score(w, o, throw_slot), kote == 1 ? 0 : 2);
      EXPECT_EQ(score(w, o, last_slot), kote == 1 ? 0 : 2);
      EXPECT_EQ(charge_score(w, o, 19), 2);
    }
    // Meetings, thresholds and statistics are left to the new world's own steps.
    EXPECT_EQ(meet_count[3][4], 9);
    EXPECT_EQ(tatiai_kouka[3][2], 5);
  }
}

TEST_F(ScoreStore, RecruitResetsHisSlotBothWays) {
  learning_new_world_fill();
  take_extension();  // held zeroed, as a new world leaves them
  learn_threshold_default = 10;
  for (bool reincarnation : {false, true}) {
    SCOPED_TRACE(reincarnation);
    set_score(5, 9, 264, 3);
    set_score(9, 5, 264, 0);
    set_score(5, 5, 264, 3);
    set_score(8, 9, 264, 3);  // another pair: kept
    set_charge_score(9, 5, 7, 0);
    learn_threshold[5] = 2;
    meet_count[5][9] = meet_count[9][5] = meet_count[8][9] = 4;
    waza_kouka[8][5][1] = waza_kouka_run[8][5][1] = 3;
    tatiai_bosuu[5][7] = 3;
    rbetuw_bosuu_at(9, 5, 8, 1) = 3;
    rbetut_kouka_at(5, 9, 7) = 3;
    rbetuw_bosuu_at(8, 9, 8, 1) = 3;

    learning_slot_reset(5, reincarnation);
    EXPECT_EQ(learn_threshold[5], 10);
    EXPECT_EQ(meet_count[5][9] + meet_count[9][5], 0);
    EXPECT_EQ(waza_kouka[8][5][1] + waza_kouka_run[8][5][1] + tatiai_bosuu[5][7], 0);
    EXPECT_EQ(rbetuw_bosuu_at(9, 5, 8, 1) + rbetut_kouka_at(5, 9, 7), 0);
    EXPECT_EQ(meet_count[8][9], 4);
    EXPECT_EQ(rbetuw_bosuu_at(8, 9, 8, 1), 3);
    EXPECT_EQ(score(8, 9, 264), 3);
    const int kept = reincarnation ? 3 : 2;
    EXPECT_EQ(score(5, 9, 264), kept);
    EXPECT_EQ(score(5, 5, 264), kept);
    EXPECT_EQ(score(9, 5, 264), reincarnation ? 0 : 2);
    EXPECT_EQ(charge_score(9, 5, 7), reincarnation ? 0 : 2);
  }
}

// Every byte of the six tables: the reset slot's row and column hold the new
// values (wrestlers 0 and 707 as the slot, the rows' and columns' edges) and
// every other record keeps its bytes.
TEST_F(ScoreStore, SlotResetWritesOnlyItsRowAndColumn) {
  take_extension();
  constexpr std::uint8_t kOld = 0x5C;
  const auto fresh = learned_record_new();
  const std::uint8_t fresh_charge[kTatiaiScoreBytes] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  const std::uint8_t none[AI_RECORD_BYTES] = {};
  struct Table {
    std::uint8_t* bytes;
    std::size_t record;
    const std::uint8_t* fresh;
  };
  const Table tables[] = {
      {LearnedScoreTable, AI_RECORD_BYTES, fresh.data()},
      {TatiaiScoreTable, kTatiaiScoreBytes, fresh_charge},
      {reinterpret_cast<std::uint8_t*>(rbetuw_kouka), kRbetuwBytes / kPairs, none},
      {reinterpret_cast<std::uint8_t*>(rbetuw_bosuu), kRbetuwBytes / kPairs, none},
      {reinterpret_cast<std::uint8_t*>(rbetut_kouka), kRbetutBytes / kPairs, none},
      {reinterpret_cast<std::uint8_t*>(rbetut_bosuu), kRbetutBytes / kPairs, none},
  };
  const std::vector<std::uint8_t> old(AI_RECORD_BYTES, kOld);
  for (const int slot : {0, 707, 300}) {
    SCOPED_TRACE(slot);
    for (const Table& t : tables) std::memset(t.bytes, kOld, t.record * kPairs);
    learning_slot_reset(slot, false);
    for (const Table& t : tables) {
      for (int w = 0; w < kRikisiCount; ++w) {
        for (int o = 0; o < kRikisiCount; ++o) {
          const std::uint8_t* record = t.bytes + (static_cast<std::size_t>(w) * kRikisiCount + o) * t.record;
          const bool reset = w == slot || o == slot;
          ASSERT_EQ(std::memcmp(record, reset ? t.fresh : old.data(), t.record), 0)
              << "record size " << t.record << ", pair " << w << ", " << o;
        }
      }
    }
  }
}

// Without the tables nothing is touched and no record is handed out.
TEST_F(ScoreStore, MemoryShortModeHasNoRecords) {
  go_memory_short();
  EXPECT_FALSE(learned_scores_present());
  EXPECT_EQ(learned_record(1, 2), nullptr);
  EXPECT_EQ(tatiai_record(1, 2), nullptr);
  meet_count[5][9] = 3;
  learning_slot_reset(5, false);
  learning_new_world_fill();
  EXPECT_EQ(meet_count[5][9], 0);  // the slot reset still clears the meetings
}

}  // namespace
