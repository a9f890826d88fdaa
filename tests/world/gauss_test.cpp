// Gaussian integers: the draws, their order, the rejections and the ways out.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "world/ability_draws.h"
#include "world/gauss.h"

namespace {

using namespace testing_support;

class GaussTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    plat::test::set_close_when_dry(false);
    set_entry(9143, "T%d");
  }
  // Esc down before the call, as a player holding it would have it.
  static void hold_escape() {
    plat::test::queue_key_down(KEY_INPUT_ESCAPE);
    CheckHitKeyAll();
    ProcessMessage();
  }
  static std::vector<int> repeated_pairs(int pairs, int k1, int k2) {
    std::vector<int> v;
    for (int i = 0; i < pairs; ++i) {
      v.push_back(k1);
      v.push_back(k2);
    }
    return v;
  }
};

// Draws (GetRand(32766) values, first u1 then u2) against the results the
// formula gives; swapped pairs give other values, so the order is pinned.
TEST_F(GaussTest, ScriptedDrawsGiveTheFloorOfTheVariate) {
  struct Case {
    std::vector<int> draws;
    int max, mean, sigma, expected;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 8191}, 50, 20, 5, 42},        // z = +4.56
      {{8191, 0}, 50, 20, 5, 20},        // the same pair swapped: z just above 0
      {{16383, 4000}, 98, 50, 15, 62},   // z = 0.817
      {{4000, 16383}, 98, 50, 15, 49},   // z just below 0 rounds down
      {{100, 20000}, 140, 70, 20, 26},   // z = -2.17
      {{123, 456}, 10, 5, 0, 5},         // no spread: the mean at once
      {{0, 24575, 19873, 8191}, 10, 5, 2, 7},  // -4 rejected, then 7
      {{32766, 30000, 0, 8191}, 30, 0, 1, 4},  // just below 0 is rejected, never 0
  };
  // clang-format on
  for (const Case& c : cases) {
    plat::test::clear_rand_record();
    plat::test::script_rand(c.draws);
    EXPECT_EQ(gauss_int_generate(c.max, c.mean, c.sigma), c.expected) << c.draws[0] << "," << c.draws[1];
    EXPECT_EQ(plat::test::scripted_left(), 0);
    EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>(c.draws.size(), 32766));
  }
}

TEST_F(GaussTest, GivesUpAfterAMillionAndOneRejectedTries) {
  plat::test::record_rand_bounds(true);
  const int clock_before = plat::test::virtual_now();
  EXPECT_EQ(gauss_int_generate(30, 31, 0), 0);  // mean = max + 1: nothing is ever accepted
  EXPECT_EQ(plat::test::rand_bounds().size(), 2u * (kGaussTryLimit + 1));
  EXPECT_TRUE(drawn_at("E9144", 10, 200));
  EXPECT_TRUE(drawn_at("E9142", 0, 0));
  EXPECT_TRUE(drawn_at("T2000", 10, 446));  // the first progress picture
  EXPECT_TRUE(drawn_at("T1000000", 10, 446));
  EXPECT_FALSE(drawn_at("T1000", 10, 446));
  EXPECT_GE(plat::test::virtual_now() - clock_before, 2000);
  EXPECT_EQ(game_state, 0);
}

// Esc held: the prompt comes only after the first 1001 tries; 1 gives up,
// 0 or a cancelled entry goes on drawing after a 200 ms pause.
TEST_F(GaussTest, EscapePromptAfterTheFirstThousandTries) {
  struct Case {
    const char* answer;  // nullptr: Esc inside the entry
    bool gives_up;
  };
  for (const Case c : {Case{"1", true}, Case{"0", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.answer != nullptr ? c.answer : "cancel");
    plat::test::clear_drawn_text();
    plat::test::clear_rand_record();
    std::vector<int> draws = repeated_pairs(1001, 0, 24575);  // tries 0..1000 rejected
    draws.push_back(19873);                                   // then 7 is accepted
    draws.push_back(8191);
    plat::test::script_rand(draws);
    hold_escape();
    plat::test::queue_wait(1);  // the entry is typed once the prompt waits
    if (c.answer != nullptr) {
      plat::test::queue_text(c.answer);
    } else {
      plat::test::queue_text_cancel();
    }
    plat::test::queue_key_up(KEY_INPUT_ESCAPE);
    const int clock_before = plat::test::virtual_now();

    const int got = gauss_int_generate(10, 5, 2);

    EXPECT_TRUE(drawn_at("E9139", 0, 0));
    EXPECT_TRUE(drawn_at("E9140", 0, 100));
    EXPECT_TRUE(drawn_at("E9141", 0, 200));
    if (c.gives_up) {
      EXPECT_EQ(got, 0);
      EXPECT_EQ(plat::test::rand_bounds().size(), 2002u);  // the prompt comes before try 1001 draws
    } else {
      EXPECT_EQ(got, 7);
      EXPECT_EQ(plat::test::rand_bounds().size(), 2004u);
      EXPECT_GE(plat::test::virtual_now() - clock_before, 200);
    }
    EXPECT_EQ(plat::test::queued_events(), 0);  // the prompt waited for Esc to be released
  }
}

TEST_F(GaussTest, WindowGoneEndsTheDrawing) {
  plat::test::record_rand_bounds(true);
  plat::test::set_window_gone_after_polls(3);
  EXPECT_EQ(gauss_int_generate(30, -5, 0), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(plat::test::rand_bounds().size(), 6u);  // three tries, the third one's pump finds it gone
}

// A spread from a hand-edited data/sigma.dat counts as the largest the
// random-mode screen takes: beyond it nearly every try falls outside 0..max
// and each draw would run to the try limit.
TEST_F(GaussTest, ASpreadBeyondTheEntryBoundDrawsAsTheBound) {
  auto draws_with = [](std::int32_t spread) {
    sigma[11] = spread;
    sigma[10] = 49;
    plat::test::seed_rand(3);
    plat::test::clear_rand_record();
    plat::test::record_rand_bounds(true);
    std::vector<int> got;
    for (int i = 0; i < 3; ++i) got.push_back(sigma_pair_draw(98, 5));
    got.push_back(static_cast<int>(plat::test::rand_bounds().size()));
    return got;
  };
  const std::vector<int> bound = draws_with(kSigmaSpreadMax);
  EXPECT_EQ(draws_with(std::numeric_limits<std::int32_t>::max()), bound);
  EXPECT_EQ(draws_with(kSigmaSpreadMax + 1), bound);
  EXPECT_FALSE(drawn_at("E9144", 10, 200));
}

}  // namespace
