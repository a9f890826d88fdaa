// The network settings (the rate and unit entries, the re-initialisation, a
// switch neither 0 nor 1, training on a bad rate) and the random mode (the
// shown means, the preview's statistics and axis, Esc, every draw rejected).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "model/settings.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/random_mode.h"
#include "screens/settings/settings_screens.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;

// Out-of-range numbers cannot be entered (the kit's entry refuses them); the
// number entry waits out what is held after it, so the next click comes
// after a while (then_click), as no player's hand is that quick.
using settings_test::then_click;
using settings_test::then_click_button_a;

class Network : public settings_test::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    deepAIsettei = {0.001, 64, 1};
  }
};

TEST_F(Network, RateEntriesStoreTheReciprocalAndOthersKeepTheRate) {
  struct Case {
    const char* typed;  // nullptr: cancelled
    double rate;
  };
  for (const Case c : {Case{"1", 1.0}, Case{"1000000000", 1e-9}, Case{nullptr, 0.5}, Case{"4", 0.25}}) {
    SCOPED_TRACE(c.typed == nullptr ? "cancel" : c.typed);
    deepAIsettei.deep_rate = 0.5;
    click(500, 108);
    if (c.typed != nullptr) type(c.typed);
    else cancel();
    then_click_button_a(16);
    deepaisettei_edit();
    EXPECT_DOUBLE_EQ(deepAIsettei.deep_rate, c.rate);
    EXPECT_EQ(file("deepAIsettei.dat").size(), 16u);
    restart_kit();
    game_state = kGameStateRunning;
  }
}

TEST_F(Network, AnAcceptedUnitCountReinitialisesOnlyTheUsedUnits) {
  for (auto& row : deep_w_in) row.fill(5.0);
  deep_b_hidden.fill(5.0);
  click(500, 148);
  type("64");  // the same count all the same
  plat::test::queue_wait(300);
  press(KEY_INPUT_SPACE);
  then_click(500, 148);
  cancel();  // the entry takes no number outside 1-1024: cancelled, nothing happens
  then_click_button_a(16);
  deepaisettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(drawn_at(entry_name(1015), 187, 369));
  EXPECT_TRUE(drawn_at(entry_name(4475), 187, 433));
  EXPECT_EQ(deepAIsettei.deep_units, 64);
  for (int h = 0; h < kDeepHiddenMax; ++h) {
    const double w = deep_w_in[3][static_cast<std::size_t>(h)];
    if (h < 64) EXPECT_LT(std::fabs(w), 0.1) << h;
    else EXPECT_EQ(w, 5.0) << h;
  }
  EXPECT_EQ(deep_b_hidden[64], 5.0);
}

TEST_F(Network, ASwitchNeitherZeroNorOneShowsNoFieldsAndTheFieldsDoNotAnswer) {
  deepAIsettei.deep_on = 2;
  deepaisettei_draw();
  EXPECT_EQ(find_entry(994), nullptr);
  EXPECT_EQ(find_entry(1005), nullptr);
  EXPECT_EQ(plat::test::pixel(button_table_a.left[4] + 1, button_table_a.top[4] + 1), settings_test::kLit);
  click(500, 108);  // no entry opens
  click_button_a(3);
  then_click_button_a(16);
  deepaisettei_edit();
  EXPECT_EQ(deepAIsettei.deep_on, 0);
  EXPECT_EQ(find_entry(1008), nullptr);
  EXPECT_EQ(file("deepAIsettei.dat").substr(12), std::string(4, '\0'));
}

TEST_F(Network, TrainingOnABadRateLeavesTheWeightsFinite) {
  for (const double bad : {std::nan(""), HUGE_VAL, 0.0, -1.0, 5.0}) {
    deepAIsettei.deep_rate = bad;
    deepAIsettei.deep_units = 8;
    deep_init_weights();
    deep_x.fill(1.0);
    deep_t.fill(1.0);
    deep_forward_run();
    deep_backprop_run(true, false);
    ASSERT_EQ(deep_save(), 0);
    const std::string bytes = folder.read_file("data/deep.dat");
    ASSERT_EQ(static_cast<long long>(bytes.size()), kDeepFileBytes);
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
      double w = 0;
      std::memcpy(&w, bytes.data() + at, 8);
      ASSERT_TRUE(std::isfinite(w)) << bad << " at " << at;
      ASSERT_LT(std::fabs(w), 1.0) << bad << " at " << at;
    }
  }
}

// ---- random mode --------------------------------------------------------------------
class RandomMode : public settings_test::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    sigma = kSigmaDefault;
    randommodesettei = 2;
  }
};

TEST_F(RandomMode, MeansAreShownAndEnteredAsBasePlusOffset) {
  set_entry(4476, "%d");
  set_entry(4482, "%d");
  randommodesettei_draw();
  EXPECT_TRUE(drawn_at("179", 470, 40));  // 170 + 9
  EXPECT_TRUE(drawn_at("15", 470, 160));  // stamina: base 0
  click(480, 45);
  type("500");  // height mean 500: offset 330
  then_click(480, 65);
  cancel();  // the spread stays
  then_click(480, 125);
  type("-500");  // agility mean: base 1
  then_click_button_a(16);
  randommodesettei_edit();
  EXPECT_EQ(sigma[0], 330);
  EXPECT_EQ(sigma[1], 8);
  EXPECT_EQ(sigma[4], -501);
  ASSERT_EQ(file("sigma.dat").size(), 48u);
  EXPECT_EQ(static_cast<std::uint8_t>(file("sigma.dat")[0]), 330 & 0xFF);
  EXPECT_FALSE(has("randommodesettei.dat"));  // no mode was chosen

  // In the other modes neither the values nor the previews answer.
  restart_kit();
  game_state = kGameStateRunning;
  randommodesettei = 0;
  click(480, 45);
  click(600, 50);
  click_button_a(3);  // mode 1, written at once
  click_button_a(16);
  randommodesettei_edit();
  EXPECT_EQ(sigma[0], 330);
  EXPECT_EQ(file("randommodesettei.dat"), std::string({1, 0, 0, 0}));
}

TEST_F(RandomMode, PreviewStatisticsAndAxisOnScriptedDraws) {
  plat::test::set_close_when_dry(false);
  // Two scripted tries, then the generator: spread 0 puts every draw at the offset.
  plat::test::script_rand({0, 8191, 8191, 0});
  plat::test::queue_wait(1);
  click(50, 470);
  set_entry(9151, "%d");
  set_entry(9152, "%d");
  set_entry(9153, "%d");
  gauss_preview_draw(0, 9, 0);
  const PreviewStats& st = gauss_preview_stats;
  EXPECT_EQ(st.accepted, kPreviewDraws);
  EXPECT_EQ(st.tries, kPreviewDraws);
  EXPECT_EQ(st.peak, kPreviewDraws);
  EXPECT_EQ(st.mode, 179);
  EXPECT_EQ(st.lowest, 179);
  EXPECT_EQ(st.highest, 179);
  EXPECT_DOUBLE_EQ(st.accepted_mean, 179.0);
  EXPECT_DOUBLE_EQ(st.stored_sd, 0.0);
  for (const auto& [label, x] :
       {std::pair{"170", 201}, {"180", 231}, {"190", 261}, {"200", 291}, {"210", 321}, {"220", 351}}) {
    EXPECT_TRUE(drawn_at(label, x, 415)) << label;
  }
  EXPECT_EQ(plat::test::pixel(200 + 3 * 9, 10), 0xC400CCu);  // the only bar, 400 pixels tall

  // Spread 1 at the same mean: a few adjacent bins, near the mean (seeded
  // draws: 10,000 of them reach past four spreads now and then).
  plat::test::seed_rand(39);
  plat::test::queue_wait(1);
  click(50, 470);
  gauss_preview_draw(0, 9, 1);
  EXPECT_LE(st.highest - st.lowest, 8);
  EXPECT_NEAR(st.accepted_mean, 178.5, 0.1);  // the floor of 179 + z
}

TEST_F(RandomMode, EscAtTheStartAndEveryDrawRejected) {
  plat::test::set_close_when_dry(false);
  plat::test::queue_key_down(KEY_INPUT_ESCAPE);
  CheckHitKeyAll();
  ProcessMessage();
  plat::test::queue_wait(1);
  plat::test::queue_key_up(KEY_INPUT_ESCAPE);
  click(50, 470);
  gauss_preview_draw(3, 15, 4);
  EXPECT_TRUE(drawn_at(entry_name(9145), 100, 200));
  EXPECT_EQ(gauss_preview_stats.tries, 0);
  EXPECT_DOUBLE_EQ(gauss_preview_stats.stored_mean, 0.0);  // base 0: every missing draw counts as 0
  EXPECT_DOUBLE_EQ(gauss_preview_stats.accepted_mean, 0.0);
  EXPECT_TRUE(drawn_at(entry_name(9152), 201, 415));

  // A shown mean of 500 for the height: every draw rejected, no bars, mean 0.
  restart_kit();
  plat::test::set_close_when_dry(false);
  plat::test::queue_wait(1);
  click(50, 470);
  gauss_preview_draw(0, 330, 8);
  EXPECT_EQ(gauss_preview_stats.tries, kPreviewTryLimit + 1);
  EXPECT_EQ(gauss_preview_stats.accepted, 0);
  EXPECT_DOUBLE_EQ(gauss_preview_stats.accepted_mean, 0.0);
  for (int k = 0; k <= 50; ++k) EXPECT_NE(plat::test::pixel(201 + 3 * k, 399), 0xC400CCu) << k;
}

}  // namespace
