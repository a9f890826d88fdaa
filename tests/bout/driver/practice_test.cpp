// Practice bouts: the ability scaling, what a bout leaves behind (only
// learning), the learning side's draw order at the charge, a bout decided at
// the charge, the Esc prompt and the day's practice series.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ai/bout_log.h"
#include "ai/learning_fixture.h"
#include "bout/driver/practice.h"
#include "bout/engine/bout.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/wrestler_slots.h"

namespace {

constexpr int kA = 10;
constexpr int kB = 20;
constexpr int kStyle = 1;

using testing_support::rec;
SakusenRecord& tactics(int slot) { return sakusen_table[static_cast<std::size_t>(slot)]; }

class Practice : public LearningWorld {
 protected:
  void SetUp() override {
    LearningWorld::SetUp();
    // The prompt looks at the window after its answer: a dry queue is no closed
    // window here, and a lost answer ends the test instead of hanging it.
    plat::test::set_close_when_dry(false);
    plat::test::set_window_gone_after_polls(20000);
    tatiaisettei = {7, 79, 7};
    blsettei.fill(0);
    for (int i = 0; i < 74; ++i) blsettei[static_cast<std::size_t>(i)] = 100;
    bout_rand_range = {3, 20, 80, 40, 3, 3};
    gyakutensettei = {10, 10, 100};
    AIwazarandomritu.fill(0);
    for (int p = 0; p < kTatiaiPatternCount; ++p) {
      tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
      tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
    }
    // Style 1: thrust or lock up while apart, attack, grip and throw in the grapple.
    auto& blocks = waza_pattern_table.blocks;
    blocks[0][kStyle] = {1, 2, 1, 2, 1};
    blocks[1][kStyle] = {999, 999, 999, 999, 999};
    blocks[4][kStyle] = {8, 4, 14, 10, 16};
    blocks[5][kStyle] = {3, 1, 1, 1, 2};
    wrestler(kA, 0, 60);
    wrestler(kB, 1, 55);
  }

  // A wrestler of ordinary abilities in mode kitei with the test style.
  static void wrestler(int slot, int jun, int v) {
    RikisiRecord& r = rec(slot);
    for (const NouryokuColumn& c : nouryoku_csv_columns) r.nouryoku.*c.value = v;
    r.nouryoku.sinchou = 180 + v / 5;
    r.nouryoku.taijuu = 120 + v;
    r.nouryoku.sutamina = 90;
    r.nouryoku.sekkyokusei = 70;
    r.banduke_jun = jun;
    r.banduke_nameid = banduke_class::maegasira;
    r.sakusen = kStyle;
    r.tatiai_kitei = {1, 0, 5, 9, 1};
    for (auto& row : r.hist_aite) row.fill(-1);
    tactics(slot).mode = sakusen_mode::kitei;
  }

  // Everything a practice bout must leave as it was.
  struct Snapshot {
    std::vector<unsigned char> bytes;
    static void add(std::vector<unsigned char>& v, const void* p, std::size_t n) {
      const auto* c = static_cast<const unsigned char*>(p);
      v.insert(v.end(), c, c + n);
    }
    static Snapshot take() {
      Snapshot s;
      for (const int x : {kA, kB}) {
        add(s.bytes, &rec(x), sizeof(RikisiRecord));
        add(s.bytes, &tactics(x), sizeof(SakusenRecord));
        add(s.bytes, &sakusen_limit_table[static_cast<std::size_t>(x)], kSakusenLimitBytes);
        add(s.bytes, &keikoryou[static_cast<std::size_t>(x)], sizeof(keikoryou[0]));
      }
      return s;
    }
  };
};

// ---- ability scaling ------------------------------------------------------------------

// Each of the 37 pairs scales exactly one of the 70 values of the ability
// block, and no two pairs the same one.
TEST_F(Practice, EveryRatioPairScalesItsOwnAbility) {
  using Values = std::array<std::int32_t, sizeof(NouryokuBlock) / 4>;
  RikisiRecord r{};
  std::set<std::size_t> scaled;
  for (int pair = 0; pair < 37; ++pair) {
    SCOPED_TRACE(pair);
    Values v;
    v.fill(75);
    std::memcpy(&r.nouryoku, v.data(), sizeof(NouryokuBlock));
    blsettei[static_cast<std::size_t>(2 * pair)] = 50;
    keiko_abilities_scale(r);
    blsettei[static_cast<std::size_t>(2 * pair)] = 100;
    std::memcpy(v.data(), &r.nouryoku, sizeof(NouryokuBlock));
    int changed = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] == 75) continue;
      EXPECT_EQ(v[i], 37);
      scaled.insert(i);
      ++changed;
    }
    EXPECT_EQ(changed, 1);
  }
  EXPECT_EQ(scaled.size(), 37u);
}

// Pairs named by their slots: the throws sit before footwork, flexibility and grit.
TEST_F(Practice, RatioPairsBySlot) {
  struct Case {
    int slot;
    std::int32_t NouryokuBlock::*value;
  };
  // clang-format off
  const Case cases[] = {
      {0, &NouryokuBlock::sinchou},         {6, &NouryokuBlock::binnshousei},
      {46, &NouryokuBlock::sutamina},       {52, &NouryokuBlock::migiuwatenage},
      {66, &NouryokuBlock::hidarisukuinage}, {68, &NouryokuBlock::asihakobi},
      {70, &NouryokuBlock::juunansei},      {72, &NouryokuBlock::ganko_rev},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    blsettei[static_cast<std::size_t>(c.slot)] = 3;
    blsettei[static_cast<std::size_t>(c.slot + 1)] = 2;
    RikisiRecord r{};
    r.nouryoku.*c.value = 41;
    keiko_abilities_scale(r);
    EXPECT_EQ(r.nouryoku.*c.value, 61);
    blsettei[static_cast<std::size_t>(c.slot)] = 100;
    blsettei[static_cast<std::size_t>(c.slot + 1)] = 100;
  }
}

// ---- whole practice bouts ------------------------------------------------------------------

// Whatever the bout does, only learning remains: records (the thrust penalty
// and the stamina of 200 included), tactic records, limit rows and training
// amounts are byte for byte as before; a network side and a hand-operated
// side play in kitei and get their flags back.
TEST_F(Practice, OnlyLearningRemains) {
  tactics(kA).mode = sakusen_mode::deep;
  rec(kB).sousaflag = 1;
  rec(kA).tatiai_kitei = {5, 5, 5, 5, 5};  // aimed at a formation: tuki / 3 during the bout
  rec(kA).nouryoku.sekkyokusei = 200;      // the aggressiveness rule never changes his plan
  sakusen_limit_table[kA][3] = 7;
  const Snapshot before = Snapshot::take();
  int wins = 0;
  int exchanges = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    plat::test::seed_rand(static_cast<std::uint64_t>(seed));
    keiko_bout_run(kA, kB);
    ASSERT_EQ(game_state, 0);
    EXPECT_EQ(tatiai_pattern_a, 5);  // kitei's candidates, not the network's choice
    EXPECT_EQ(meet_count[kA][kB], seed);
    EXPECT_EQ(meet_count[kB][kA], seed);
    EXPECT_TRUE(Snapshot::take().bytes == before.bytes);
    wins = keiko_win_count;
    exchanges += bout_steps;
  }
  EXPECT_GT(exchanges, 20);
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, 20);
  EXPECT_GT(tatiai_bosuu[kA][5], 0);
}

// A learning side varies its plan right after its own choice, so the draws
// run choice a, variation a, choice b, variation b.
TEST_F(Practice, LearningSidesVaryRightAfterTheirChoice) {
  tactics(kA).mode = sakusen_mode::gakushuu;
  tactics(kB).mode = sakusen_mode::gakushuu;
  std::vector<int> script(20, 0);  // every score 0: the first probe, plan 0 (power 0), wins
  script.push_back(1);             // no raise for a
  script.insert(script.end(), 20, 0);
  script.push_back(1);  // nor for b
  draws(script);
  keiko_bout_simulate(kA, kB);
  const std::vector<int>& bounds = plat::test::rand_bounds();
  ASSERT_GE(bounds.size(), 42u);
  for (int i = 0; i < 42; ++i) EXPECT_EQ(bounds[static_cast<std::size_t>(i)], i == 20 || i == 41 ? 1 : 19) << i;
}

// A side-step that leaves the full charger without balance ends the bout at
// the charge: the meeting and the charge plans are learned, no action.
TEST_F(Practice, DecidedAtTheCharge) {
  for (const int x : {kA, kB}) rec(x).nouryoku.sekkyokusei = 200;
  rec(kA).tatiai_kitei = {3, 3, 3, 3, 3};  // side-step
  rec(kA).nouryoku.binnshousei = 300;      // always quicker
  rec(kB).tatiai_kitei = {0, 0, 0, 0, 0};  // full charge
  rec(kB).nouryoku.binnshousei = 0;
  rec(kB).nouryoku.baransu = 30;  // 30 / 10 + 1 - 5 < 1
  const auto attempts = waza_bosuu;
  keiko_bout_run(kA, kB);
  EXPECT_EQ(bout_steps, 0);
  EXPECT_EQ(bout_log.log_len, 0);
  EXPECT_EQ(keiko_win_count, 1);
  EXPECT_EQ(meet_count[kA][kB], 1);
  EXPECT_EQ(tatiai_bosuu[kA][3], 1);
  EXPECT_EQ(tatiai_kouka[kA][3], 1);
  EXPECT_EQ(tatiai_bosuu[kB][0], 1);
  EXPECT_TRUE(waza_bosuu == attempts);
}

// ---- the Esc prompt ---------------------------------------------------------------------------

class PracticePrompt : public Practice {
 protected:
  void SetUp() override { Practice::SetUp(); }
  // Esc is held when the prompt looks, then released; the answers follow.
  static void esc_then(const std::vector<std::string>& answers) {
    plat::test::queue_key_down(KEY_INPUT_ESCAPE);
    CheckHitKeyAll();  // the key goes down at the next pump after a look at the input
    ProcessMessage();
    plat::test::queue_key_up(KEY_INPUT_ESCAPE);
    for (const std::string& a : answers) {
      plat::test::queue_wait(1);  // each answer goes to its own entry, not to a present between them
      plat::test::queue_text(a);
    }
  }
  static bool drawn(int entry) { return plat::test::text_was_drawn("E" + std::to_string(entry)); }
};

TEST_F(PracticePrompt, AnswersWithoutFastForward) {
  struct Case {
    const char* answer;
    int stop, view;
    int notice;  // drawn entry, 0 none
  };
  const Case cases[] = {{"0", 0, 0, 0}, {"1", 1, 0, 9483}, {"2", 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ai_keiko_stop = 0;
    heya_view_flag = 0;
    plat::test::clear_drawn_text();
    esc_then({c.answer});
    EXPECT_TRUE(keiko_prompt_check());
    EXPECT_TRUE(drawn(9479) && drawn(9480));
    EXPECT_FALSE(drawn(9481));
    EXPECT_EQ(ai_keiko_stop, c.stop);
    EXPECT_EQ(heya_view_flag, c.view);
    if (c.notice != 0) {
      EXPECT_TRUE(drawn(c.notice));
    }
  }
  // Switching the view twice brings back the first view; any non-zero value counts as switched.
  heya_view_flag = 5;
  esc_then({"2"});
  EXPECT_TRUE(keiko_prompt_check());
  EXPECT_EQ(heya_view_flag, 0);
}

TEST_F(PracticePrompt, EndingTheFastForward) {
  for (const char* second : {"1", "0"}) {
    SCOPED_TRACE(second);
    fast_forward_mode = 2;
    fast_forward_day = 3;
    ai_keiko_stop = 0;
    plat::test::clear_drawn_text();
    esc_then({"1", second});
    EXPECT_TRUE(keiko_prompt_check());
    EXPECT_TRUE(drawn(9481) && drawn(9482) && drawn(9484) && drawn(9486));
    EXPECT_EQ(fast_forward_mode, 1);
    EXPECT_EQ(fast_forward_day, 99);
    EXPECT_EQ(ai_keiko_stop, second[0] == '1' ? 1 : 0);
    EXPECT_EQ(drawn(9487), second[0] == '1');
  }
}

TEST_F(PracticePrompt, NoEscNoPrompt) {
  EXPECT_TRUE(keiko_prompt_check());
  EXPECT_TRUE(plat::test::drawn_text().empty());
}

// The window closing at the prompt ends the bout at once: nothing learned,
// records and flags back as they were.
TEST_F(PracticePrompt, WindowClosedAtThePrompt) {
  rec(kA).sousaflag = 1;
  const Snapshot before = Snapshot::take();
  esc_then({});
  plat::test::queue_close();
  keiko_bout_run(kA, kB);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(meet_count[kA][kB], 0);
  EXPECT_TRUE(Snapshot::take().bytes == before.bytes);
}

// ---- the day's practice series ---------------------------------------------------------------

class PracticeDay : public PracticePrompt {
 protected:
  void SetUp() override {
    PracticePrompt::SetUp();
    day = 13;
    rec(kA).aite[2] = kB;
    rec(kB).aite[2] = kA;
  }
};

TEST_F(PracticeDay, BoutsOfTheDay) {
  struct Case {
    int count;
    int opponent;
    int bouts;
  };
  const Case cases[] = {{101, kB, 500}, {3, kB, 3}, {0, kB, 0}, {3, 999, 0}, {3, -1, 0}, {3, 708, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count * 1000 + c.opponent);
    rec(kA).ai_keiko_count = static_cast<std::int8_t>(c.count);
    rec(kA).aite[2] = c.opponent;
    EXPECT_EQ(keiko_day_count(kA), c.bouts);
  }
  rec(kA).aite[2] = kB;
  rec(kA).ai_keiko_count = 3;
  day = 1;  // no tournament day
  EXPECT_EQ(keiko_day_count(kA), 0);
}

// Every wrestler with practice set plays his bouts against his opponent of
// the day: here a three times against b, then b twice against a.
TEST_F(PracticeDay, SeriesInSlotOrder) {
  rec(kA).ai_keiko_count = 3;
  rec(kB).ai_keiko_count = 2;
  rec(kA).winflag[0] = 1;
  rec(kA).lostflag[1] = 1;
  rec(kA).winflag[2] = 1;
  keiko_day_run();
  EXPECT_EQ(meet_count[kA][kB], 5);
  EXPECT_EQ(now_win_count[kA], 2);
  EXPECT_EQ(now_lost_count[kA], 1);
  EXPECT_EQ(game_state, 0);

  memoryfusokuflag = 1;  // memory-short mode: no practice at all
  keiko_day_run();
  EXPECT_EQ(meet_count[kA][kB], 5);
}

// Stopping at the prompt lets the running bout finish and learn; no further
// bout starts that day.
TEST_F(PracticeDay, StopAtThePrompt) {
  rec(kA).ai_keiko_count = 4;
  rec(kB).ai_keiko_count = 4;
  esc_then({"1"});
  keiko_day_run();
  EXPECT_EQ(ai_keiko_stop, 1);
  EXPECT_EQ(meet_count[kA][kB], 1);
  EXPECT_TRUE(drawn(9483));
}

}  // namespace
