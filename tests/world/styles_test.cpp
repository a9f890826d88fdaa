// Styles: the initialisation of a wrestler from the picker's choice (draw
// order and ranges with scripted draws) and the picker itself, driven by
// scripted clicks.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/styles.h"

namespace {

namespace t = plat::test;
using namespace testing_support;
using N = NouryokuBlock;

// The 27 potentials in draw order, and the bounds of the base ranges.
// clang-format off
const std::vector<std::int32_t N::*> kPots = {
    &N::tossinnryoku_senzai,    &N::kerutikara_senzai,       &N::migiwanryoku_senzai,   &N::hidariwanryoku_senzai,
    &N::baransu_senzai,         &N::tatiaijutu_senzai,       &N::tuki_senzai,           &N::migiwakikatasa_senzai,
    &N::hidariwakikatasa_senzai, &N::ategai_senzai,          &N::migikaesi_senzai,      &N::hidarikaesi_senzai,
    &N::migisibori_senzai,      &N::hidarisibori_senzai,     &N::migikakaekomi_senzai,  &N::hidarikakaekomi_senzai,
    &N::hikituke_senzai,        &N::migiakuryoku_senzai,     &N::hidariakuryoku_senzai, &N::migiuwatenage_senzai,
    &N::hidariuwatenage_senzai, &N::migisitatenage_senzai,   &N::hidarisitatenage_senzai, &N::migikotenage_senzai,
    &N::hidarikotenage_senzai,  &N::migisukuinage_senzai,    &N::hidarisukuinage_senzai};
// clang-format on
// Lower ends of the base ranges and of the ranges the tests' styles change.
const std::vector<int> kBaseLow = {60, 130, 30,  30, 30, 30, 30, 30, 30, 70, 30, 30, 30, 30,
                                   30, 30,  130, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
const std::vector<int> kBaseBounds = {19, 49, 49, 49, 9, 49, 9, 9, 9, 9, 9, 9, 9, 9,
                                      9,  9,  9,  9,  9, 9,  9, 9, 9, 9, 9, 9, 9};

std::vector<int> with(std::vector<int> v, std::initializer_list<std::pair<int, int>> changes) {
  for (auto [i, x] : changes) v[static_cast<std::size_t>(i)] = x;
  return v;
}
std::vector<int> cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class StyleInit : public ::testing::Test {
 protected:
  void SetUp() override {
    program_restart();
    for (auto f : kPots) w().nouryoku.*f = -7;  // "not drawn"
  }
  static RikisiRecord& w() { return rikisi_table[5]; }
  static std::vector<int> potentials() {
    std::vector<int> v;
    for (auto f : kPots) v.push_back(w().nouryoku.*f);
    return v;
  }
};

struct InitCase {
  const char* what;
  int random, kind, type, randommode, style_before;
  int style_after;
  std::array<int, 5> kitei;
  int rouka_bound;              // bound of the decline-age draw
  std::vector<int> pot_bounds;  // empty: no potential drawn
  std::vector<int> pot_lows;    // the potentials when every draw is 0
};

TEST_F(StyleInit, ChoiceDecidesStyleCandidatesAgeAndPotentials) {
  // Style 10: right arm, balance, left armpit, left reversal (50s), right squeeze,
  // right arm-wrap (50s), right grip and right overarm throw raised.
  const std::vector<int> style10_lows =
      with(kBaseLow, {{2, 70}, {4, 70}, {8, 70}, {11, 50}, {12, 70}, {14, 50}, {17, 70}, {19, 70}});
  const std::vector<int> style10_bounds = with(kBaseBounds, {{2, 9}});
  const std::vector<int> style19_lows = with(kBaseLow, {{7, 70}, {8, 70}, {10, 70}, {11, 70}});
  // clang-format off
  const std::vector<InitCase> cases = {
      {"random row", 1, 3, 0, 0, 7, 7, {0, 1, 2, 3, 4}, 2, {}, {}},
      {"left at once", 0, 3, 0, 0, 10, 10, {8, 9, 10, 11, 4}, 2, style10_bounds, style10_lows},
      {"style 19, kind 1", 0, 1, 19, 0, 2, 19, {16, 17, 18, 19, 4}, 7, kBaseBounds, style19_lows},
      {"random mode", 0, 1, 15, 1, 2, 15, {12, 13, 14, 15, 4}, 7, {}, {}},
      {"no pick since start", 0, 0, 0, 0, 4, 4, {4, 5, 6, 7, 4}, 2, kBaseBounds,
       with(kBaseLow, {{7, 70}, {10, 70}, {13, 70}, {15, 50}, {16, 170}, {17, 50}, {18, 50}})},
      {"style outside the table", 0, 3, 0, 0, 30, 30, {16, 17, 18, 19, 4}, 2, {}, {}},
  };
  // clang-format on
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    growth_pick_random = c.random;
    growth_pick_kind = c.kind;
    growth_pick_type = c.type;
    randommodesettei = c.randommode;
    w().sakusen = c.style_before;
    t::script_rand(std::vector<int>(40, 0));
    rikisi_init_from_type(5);
    EXPECT_EQ(sakusen_pick[5], c.type);
    EXPECT_EQ(seichou_kind[5], c.kind);
    EXPECT_EQ(w().sakusen, c.style_after);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(w().tatiai_kitei[static_cast<std::size_t>(i)], c.kitei[static_cast<std::size_t>(i)]);
    EXPECT_EQ(w().rouka_age, c.rouka_bound == 7 ? 28 : 22);
    EXPECT_EQ(t::rand_bounds(), cat({c.rouka_bound}, c.pot_bounds));
    EXPECT_EQ(potentials(), c.pot_lows.empty() ? std::vector<int>(27, -7) : c.pot_lows);
  }
}

// The one charge-candidate rule that both a new wrestler and the picker use:
// the group changes after styles 3, 8, 13 and 18.
TEST_F(StyleInit, ChargeCandidatesFollowTheStyleGroupAtItsEdges) {
  const std::array<std::pair<int, int>, 10> style_first = {
      {{0, 0}, {3, 0}, {4, 4}, {8, 4}, {9, 8}, {13, 8}, {14, 12}, {18, 12}, {19, 16}, {23, 16}}};
  for (auto [style, first] : style_first) {
    w().sakusen = style;
    tatiai_kitei_of_style(w());
    EXPECT_EQ(w().tatiai_kitei, (std::array<std::int32_t, 5>{first, first + 1, first + 2, first + 3, 4})) << style;
  }
}

TEST_F(StyleInit, TopOfTheRangesAndTwinStyles) {
  // Every draw at its top: the upper ends of style 5's ranges.
  growth_pick_kind = 1;
  growth_pick_type = 5;
  t::script_rand({7, 19, 49, 49, 9, 9, 49, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
  rikisi_init_from_type(5);
  EXPECT_EQ(w().rouka_age, 35);
  EXPECT_EQ(potentials(), (std::vector<int>{79, 179, 79,  79, 79, 79, 39, 79, 39, 79, 59, 39, 39, 79,
                                            39, 59,  139, 39, 79, 39, 79, 39, 39, 39, 39, 39, 39}));

  // Styles 20 and 21, and 22 and 23, share their ranges; 20 and 22 differ.
  auto drawn = [](int style) {
    growth_pick_type = style;
    t::script_rand(std::vector<int>(40, 0));
    rikisi_init_from_type(5);
    return potentials();
  };
  EXPECT_EQ(drawn(20), drawn(21));
  EXPECT_EQ(drawn(22), drawn(23));
  EXPECT_NE(drawn(20), drawn(22));

  // A slot outside the table changes nothing and draws nothing.
  t::clear_rand_record();
  rikisi_init_from_type(708);
  rikisi_init_from_type(-1);
  EXPECT_TRUE(t::rand_bounds().empty());
}

// ---- the picker ------------------------------------------------------------------------------

class StylePicker : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    set_entry(4816, "chosen %s");
    set_entry(4817, "row %s");
    for (int s = 0; s < 24; ++s)
      std::snprintf(waza_pattern_table.names[static_cast<std::size_t>(s)].data(), 32, "S%d", s);
  }
  // A row click is followed by the picker's 200 ms pause.
  static void row(int i) {
    click(300, 60 + 16 * i + 8);
    t::queue_wait(250);
  }
  static void leave() { click(button_table_a.left[0] + 5, button_table_a.top[0] + 5); }
  static void kind(int button) { click(button_table_a.left[button] + 5, button_table_a.top[button] + 5); }
};

TEST_F(StylePicker, RowsKindAndLeaving) {
  // Style 8 (row 5), then kind 1, then kind 3 again, then kind 1, then leave.
  row(5);
  kind(11);
  kind(10);
  kind(11);
  leave();
  growth_type_pick();
  EXPECT_EQ(growth_pick_type, 8);
  EXPECT_EQ(growth_pick_random, 0);
  EXPECT_EQ(growth_pick_kind, 1);
  EXPECT_TRUE(drawn_at("chosen S8", 347, 24));
  EXPECT_TRUE(drawn_at("row S19", 187, 60 + 16 * 16));
  EXPECT_NE(game_state, kGameStateQuit);
}

TEST_F(StylePicker, RandomRowLeavingAtOnceAndTheWindowGoing) {
  struct Case {
    const char* what;
    std::vector<int> rows;
    int random, type;
  };
  const std::vector<Case> cases = {{"a style then the random row", {2, 17}, 1, 0}, {"leave at once", {}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    growth_pick_type = 11;  // the picker starts from nothing
    t::clear_drawn_text();
    for (int r : c.rows) row(r);
    leave();
    growth_type_pick();
    EXPECT_EQ(growth_pick_random, c.random);
    EXPECT_EQ(growth_pick_type, c.type);
    EXPECT_EQ(growth_pick_kind, 3);
    EXPECT_TRUE(drawn_at("E3346", 347, 24));
  }
  // Nothing queued: the window is reported gone while the picker waits.
  growth_type_pick();
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
