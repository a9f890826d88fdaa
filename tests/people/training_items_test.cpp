// The training step after a tournament, driven as a player would in both
// languages: the item shop (facilities bought and sold, refusals, supplement
// quantities, costs and caps), the training-amount screen (the rows' clicks,
// the clearing at entry, the member pages) and the snapshot of the shown
// abilities by play mode.
#include "people/training_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/ui_text.h"
#include "people/own_stable.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "world/derived_lists.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::click_button_a;
using testing_support::drawn_at;
using testing_support::find_drawn;
using testing_support::press;

constexpr int kRightButton = 2;
std::size_t at(int i) { return static_cast<std::size_t>(i); }
std::int32_t& points() { return heya_table[0].points; }
std::int32_t& capacity() { return heya_training_capacity[0]; }
KeikoItem& item(int row) { return keiko_item_table[at(row)]; }
NouryokuBlock& abilities(int slot) { return rikisi_table[at(slot)].nouryoku; }
std::string shown(int entry) { return ui(entry); }

// The shop page's buy and sell buttons of row i, the amount rows, the view tabs.
void buy(int i) { click(200, 66 + 16 * i); }
void sell(int i) { click(230, 66 + 16 * i); }
// A change pauses the screen 200 ms: the next click comes after it.
void amount_click(int r, bool left) {
  plat::test::queue_click(400, 116 + 16 * r, left ? 1 : kRightButton);
  plat::test::queue_wait(250);
}
void view_tab(int v) { click(v == 0 ? 40 : 130, 65); }
void next_members() { click(174, 86); }
void previous_members() { click(156, 86); }
void leave() { click_button_a(14); }

class TrainingItems : public PeopleTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    ASSERT_TRUE(folder.copy_supplied("lang")) << "build 'supplied' first";
    langmode = static_cast<std::uint8_t>(GetParam());
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    click_tables_fill();
    // The frame's pictures: the panel arrows show where they answer.
    ASSERT_TRUE(pictures_load());
    game_mode[kGameModePlayMode] = 1;
    points() = 1000;
    capacity() = 12;
    for (int row = 0; row < kKeikoItemCount; ++row) {
      KeikoItem& k = item(row);
      k = {};
      text_field_set(k.item_text[0], sj(GetParam() == 0 ? "器具" : "Item") + std::to_string(row));
      text_field_set(k.item_text[1], "d1");
      k.item_gain = 4;
      k.item_price = 300;
      k.item_upkeep = 10;
    }
    members(3);
  }
  // The first n wrestlers of stable 1 (slots 0, 53, 106, ...) move to the
  // player's stable, each with the new world's amounts (nine at 1).
  void members(int n) {
    for (int s = 0; s < kRikisiCount; ++s) {
      if (rikisi_table[at(s)].heyaID == 0) rikisi_table[at(s)].heyaID = 1;
    }
    for (int k = 0; k < n; ++k) {
      rikisi_table[at(53 * k)].heyaID = 0;
      keikoryou[at(53 * k)].fill(1);
    }
    banduke_order_rebuild();
    heya_member_count_rebuild();
    heya_members_rebuild();
    ASSERT_EQ(heya_member_count[0], n);
  }
  std::int32_t amount(int slot, int r) { return keikoryou[at(slot)][at(keikoryou_row_column(r))]; }
  std::int32_t total(int slot) { return keikoryou[at(slot)][kKeikoryouTotal]; }
};

INSTANTIATE_TEST_SUITE_P(Languages, TrainingItems, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 0 ? "Japanese" : "English"; });

// ---- the shop: facilities ------------------------------------------------------------------------

TEST_P(TrainingItems, FacilitiesAreBoughtOnceAndSoldForTheirRefund) {
  item(5).item_price = 90;
  item(3).item_price = 100;
  item(4).item_price = 5000;
  buy(2);
  click(300, 300);    // the confirmation waits for its own buttons
  click_button_a(5);  // buy
  buy(2);             // owned: no second one
  buy(3);
  click_button_a(9);  // cancel
  buy(4);             // more than the points
  click(300, 300);
  sell(6);  // not owned
  buy(5);
  click_button_a(4);
  sell(5);
  click_button_a(5);  // row 5 refunds its price + 2
  buy(3);
  click_button_a(4);
  sell(3);
  click_button_a(8);  // cancel
  sell(3);
  click_button_a(4);  // a third of 100, rounded down
  leave();
  ASSERT_EQ(keiko_shop_run(), 0);

  EXPECT_EQ(item(2).item_count, 1);
  EXPECT_EQ(item(4).item_count, 0);
  EXPECT_EQ(item(5).item_count, 0);
  EXPECT_EQ(item(3).item_count, 0);
  EXPECT_EQ(item(6).item_count, 0);
  EXPECT_EQ(capacity(), 12 + 4);
  EXPECT_EQ(points(), 1000 - 300 - 90 + 92 - 100 + 33);
  // The refusal in red over the page, and the page redrawn with the points.
  testing_support::expect_drawn(shown(405), 187, 369, colour_warning());
  EXPECT_TRUE(drawn_at(::entry_text(4128, 5000, 700), 187, 385));
  EXPECT_TRUE(drawn_at(::entry_text(476, points()), 440, 24));
  EXPECT_TRUE(drawn_at(::entry_text(466, 92), 200, 110));
  EXPECT_TRUE(drawn_at(::entry_text(467, 33), 200, 110));
}

// Each page of an item (a facility's purchase and sale, a supplement's
// quantities and its result) carries the title of the shop page it came
// from, as the shop's pages do.
TEST_P(TrainingItems, EveryItemPageCarriesItsShopPagesTitle) {
  item(21).item_price = 10;
  buy(2);
  click_button_a(9);  // cancel
  buy(3);
  click_button_a(5);  // buy
  sell(3);
  click_button_a(8);  // cancel
  click_button_a(2);  // the supplements
  buy(1);
  click_button_a(1);  // one unit
  click(300, 300);    // the result screen's press
  leave();
  keep_frames();
  ASSERT_EQ(keiko_shop_run(), 0);
  // Each page by its first message line (the result's for one unit for the
  // three members at 10 points).
  const std::vector<std::pair<std::string, int>> pages = {
      {shown(408), 477}, {shown(458), 477}, {shown(419), 490}, {::entry_text(439, 1, 30), 490}};
  for (const auto& [line, title] : pages) {
    const auto page =
        std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return frame_has(f, line, 187, 369); });
    ASSERT_NE(page, frames.end()) << line;
    EXPECT_TRUE(frame_has(*page, shown(title), 200, 6)) << line;
  }
}

// The shop and the amount screen give the stable's training capacity as one
// figure: the amount screen counts in tenths of a facility's unit, and the
// shop's stable line and gain column say the same figures.
TEST_P(TrainingItems, TheShopAndTheAmountScreenGiveOneCapacityFigure) {
  const auto last_number = [](const std::string& t) {
    const std::size_t end = t.find_last_of("0123456789") + 1;
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(t[start - 1])) != 0) --start;
    return t.substr(start, end - start);
  };
  leave();
  ASSERT_EQ(keiko_shop_run(), 0);
  EXPECT_EQ(last_number(testing_support::text_at(187, 24)), "120");
  EXPECT_EQ(testing_support::text_at(483, 60), "40");  // the first facility's gain of 4
  plat::test::clear_drawn_text();
  press(KEY_INPUT_RETURN);
  ASSERT_EQ(keikoryou_screen_run(), 0);
  EXPECT_EQ(last_number(testing_support::text_at(420, 24)), "120");
}

TEST_P(TrainingItems, TheShopPagesSwitchAndTheShopLeavesByEnterOrAClosedWindow) {
  click_button_a(3);  // the supplements
  buy(0);             // supplement row 20 now: its quantity screen
  click_button_a(20);
  click_button_a(1);  // back to the facilities
  press(KEY_INPUT_RETURN);
  ASSERT_EQ(keiko_shop_run(), 0);
  EXPECT_EQ(keiko_item_page, 0);
  EXPECT_NE(find_drawn(shown(490)), nullptr);
  EXPECT_NE(find_drawn(::entry_text(417, 1, 3, 900)), nullptr);
  EXPECT_EQ(points(), 1000);

  plat::test::queue_close();
  EXPECT_EQ(keiko_shop_run(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- the shop: supplements ------------------------------------------------------------------------

TEST_P(TrainingItems, SupplementsCostPerWrestlerAndUnitAndStopAtTheirCaps) {
  // Row 21 raises both armpit potentials; row 29 hikituke, whose scale runs to 199.
  item(21) = {0, 5, 10, 0, {}};
  item(29) = {0, 10, 10, 0, {}};
  abilities(0).migiwakikatasa_senzai = 50;
  abilities(0).hidariwakikatasa_senzai = 60;
  abilities(53).migiwakikatasa_senzai = 95;  // passes 99: capped
  abilities(53).hidariwakikatasa_senzai = 20;
  abilities(106).migiwakikatasa_senzai = 99;
  abilities(106).hidariwakikatasa_senzai = 99;
  points() = 95;
  click_button_a(2);
  buy(1);
  click(300, 300);
  click_button_a(7);  // k = 4 costs 120: not offered
  click_button_a(5);  // k = 3: 90 points
  click(300, 300);    // the result screen's press
  buy(9);             // one unit for three costs 30: refused
  click(300, 300);
  leave();
  ASSERT_EQ(keiko_shop_run(), 0);

  EXPECT_EQ(points(), 5);
  EXPECT_EQ(abilities(0).migiwakikatasa_senzai, 65);
  EXPECT_EQ(abilities(0).hidariwakikatasa_senzai, 75);
  EXPECT_EQ(abilities(53).migiwakikatasa_senzai, 99);
  EXPECT_EQ(abilities(53).hidariwakikatasa_senzai, 35);
  EXPECT_EQ(abilities(106).migiwakikatasa_senzai, 99);
  for (int k = 1; k <= 3; ++k) EXPECT_NE(find_drawn(::entry_text(417, k, 3, 30 * k)), nullptr) << k;
  EXPECT_EQ(find_drawn(::entry_text(417, 4, 3, 120)), nullptr);
  EXPECT_TRUE(drawn_at(::entry_text(439, 3, 90), 187, 369));
  EXPECT_NE(find_drawn(shown(440)), nullptr);
  EXPECT_TRUE(drawn_at(::entry_text(4137, "R53"), 187, 401));
  EXPECT_TRUE(drawn_at(::entry_text(4137, "R106"), 277, 401));
  EXPECT_EQ(find_drawn(::entry_text(4137, "R0")), nullptr);
  testing_support::expect_drawn(shown(416), 187, 369, colour_warning());
}

// A training item never lowers a potential: a value held above the item's
// cap is left, one below rises to at most the cap. The pull-in potential,
// generated up to 199, is capped at 199, not 99.
TEST_P(TrainingItems, ATrainingItemNeverLowersAPotential) {
  using Potential = std::int32_t NouryokuBlock::*;
  struct Case {
    std::int32_t before, after;
  };
  struct Row {
    int row;
    Potential potential;
    std::array<Case, 4> members;  // stable members 0, 53, 106, 159
  };
  // clang-format off
  const Row rows[] = {
      {29, &NouryokuBlock::hikituke_senzai, {{{150, 160}, {195, 199}, {199, 199}, {230, 230}}}},
      {20, &NouryokuBlock::tossinnryoku_senzai, {{{50, 60}, {95, 99}, {99, 99}, {120, 120}}}},
  };
  // clang-format on
  members(4);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    item(r.row) = {0, 10, 10, 0, {}};
    for (int m = 0; m < 4; ++m) abilities(53 * m).*r.potential = r.members[at(m)].before;
    plat::test::clear_drawn_text();
    click_button_a(2);
    buy(r.row - 20);
    click_button_a(0);  // one unit each
    click(300, 300);
    leave();
    ASSERT_EQ(keiko_shop_run(), 0);
    for (int m = 0; m < 4; ++m) {
      const Case& c = r.members[at(m)];
      EXPECT_EQ(abilities(53 * m).*r.potential, c.after) << "member " << m;
      // The members the item could not raise by its whole gain are listed.
      const bool listed = find_drawn(::entry_text(4137, "R" + std::to_string(53 * m))) != nullptr;
      EXPECT_EQ(listed, c.before + 10 > c.after) << "member " << m;
    }
  }
}

// ---- the amount screen ---------------------------------------------------------------------------

TEST_P(TrainingItems, AmountRowsStepByTheirOwnRulesAndNeverPassTheCapacity) {
  struct Step {
    int row;
    bool left;
    std::int32_t amount, total;
  };
  // Nine amounts at 1 under a capacity of 12.
  // clang-format off
  constexpr std::array<Step, 7> kSteps = {{
      {0, true, 2, 10},    // in between: one more
      {1, false, 0, 9},    // one less
      {1, false, 3, 12},   // at 0: all the room left
      {2, true, 0, 11},    // at the capacity: back to 0
      {2, true, 1, 12},
      {3, false, 0, 11},
      {8, true, 2, 12},
  }};
  // clang-format on
  for (const Step& s : kSteps) amount_click(s.row, s.left);
  press(KEY_INPUT_RETURN);
  game_mode[kGameModePlayMode] = 2;
  keikoryou_shori();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(total(0), 12);
  EXPECT_EQ(amount(0, 0), 2);
  EXPECT_EQ(amount(0, 1), 3);
  EXPECT_EQ(amount(0, 2), 1);
  EXPECT_EQ(amount(0, 3), 0);
  EXPECT_EQ(amount(0, 8), 2);
  for (const Step& s : kSteps) {
    EXPECT_TRUE(drawn_at(::entry_text(506, "R0", s.total * 10), 187, 24)) << s.row;
  }
  EXPECT_EQ(testing_support::text_at(377, 110 + 16 * 8), ::entry_text(4229, 20));
  ASSERT_NE(testing_support::find_at(377, 110 + 16 * 8), nullptr);
  EXPECT_EQ(testing_support::find_at(377, 110 + 16 * 8)->color, colour_choice());
  EXPECT_EQ(find_drawn(shown(477)), nullptr);  // no shop in own-wrestler mode
}

// The growth line names the wrestler's growth kind in the style picker's own
// words: kind 1 is the picker's late growth (entry 3349), kind 3 its early
// growth (3348).
TEST_P(TrainingItems, TheGrowthLineUsesThePickersTermForTheKind) {
  for (const auto& [kind, picker_entry] : {std::pair{1, 3349}, std::pair{3, 3348}}) {
    seichou_kind[0] = kind;
    press(KEY_INPUT_RETURN);
    ASSERT_EQ(keikoryou_screen_run(), 0);
    const std::string line = testing_support::text_at(187, 44);
    EXPECT_NE(line.find(shown(picker_entry)), std::string::npos) << "kind " << kind << ": " << line;
    plat::test::clear_drawn_text();
  }
}

TEST_P(TrainingItems, ASaleClearsTheAmountsAboveTheLoweredCapacityAtEntry) {
  item(2).item_count = 1;
  capacity() = 12;
  keikoryou[0][at(keikoryou_row_column(0))] = 4;   // total 12: above the 8 left after the sale
  keikoryou[53][at(keikoryou_row_column(0))] = 0;  // total 8: kept
  sell(2);
  click_button_a(4);
  leave();
  view_tab(1);  // the abilities view: the rows still answer
  amount_click(4, true);
  press(KEY_INPUT_RETURN);
  keikoryou_shori();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(capacity(), 8);
  EXPECT_EQ(keiko_view, 1);
  EXPECT_EQ(total(0), 1);
  for (int r = 0; r < kAmountRows; ++r) EXPECT_EQ(amount(0, r), r == 4 ? 1 : 0) << r;
  EXPECT_EQ(total(53), 8);
  EXPECT_EQ(amount(53, 4), 1);
  EXPECT_NE(find_drawn(shown(477)), nullptr);
  EXPECT_NE(find_drawn(shown(528)), nullptr);
}

TEST_P(TrainingItems, MemberPagesOpenAboveTenMembers) {
  members(12);
  const int tenth = heya_members[0][10], eleventh = heya_members[0][11];
  next_members();
  click_button_a(1);  // member 11
  amount_click(0, true);
  previous_members();  // back to member 0
  click_button_a(11);  // no member 11 on page 0's buttons: nothing
  amount_click(0, false);
  press(KEY_INPUT_RETURN);
  ASSERT_EQ(keikoryou_screen_run(), 0);
  EXPECT_EQ(keiko_member_page, 0);
  EXPECT_TRUE(drawn_at(::entry_text(506, text_of(sikona_table[at(tenth)]), 90), 187, 24));
  EXPECT_EQ(amount(eleventh, 0), 2);
  EXPECT_EQ(amount(tenth, 0), 1);
  EXPECT_EQ(amount(heya_members[0][0], 0), 0);
  EXPECT_NE(find_drawn(::entry_text(4167, text_of(sikona_table[at(eleventh)]))), nullptr);

  // Ten members: no pages; the arrows do nothing and the next entry starts on page 0.
  members(10);
  keiko_member_page = 1;
  plat::test::clear_drawn_text();
  next_members();
  amount_click(0, true);
  press(KEY_INPUT_RETURN);
  ASSERT_EQ(keikoryou_screen_run(), 0);
  EXPECT_EQ(keiko_member_page, 0);
  EXPECT_EQ(amount(heya_members[0][0], 0), 2);  // the click went to member 0, still shown
}

// Enter ends the shop and the amounts screen, as their Done buttons do: each
// says so in its message strip, so a player passing the notices with Enter
// knows which press leaves.
TEST_P(TrainingItems, TheShopAndTheAmountsSayThatEnterLeavesThem) {
  struct Case {
    const char* screen;
    int hint;
    int (*run)();
  };
  const Case cases[] = {{"the shop", 495, keiko_shop_run}, {"the amounts", 496, keikoryou_screen_run}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    plat::test::clear_drawn_text();
    press(KEY_INPUT_RETURN);
    ASSERT_EQ(c.run(), 0);
    EXPECT_TRUE(drawn_at(shown(c.hint), 187, 433));
    EXPECT_NE(shown(c.hint).find("Enter"), std::string::npos);
  }
}

TEST_P(TrainingItems, TheScreensFollowThePlayModeAndTheSnapshotIsAlwaysTaken) {
  struct Case {
    std::int32_t mode;
    bool fast_forward;
    bool shop, amounts;
  };
  constexpr std::array<Case, 4> kCases = {{
      {0, false, false, false},
      {1, false, true, true},
      {2, false, false, true},
      {1, true, false, false},  // a fast forward passes the screens by
  }};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mode);
    game_mode[kGameModePlayMode] = c.mode;
    fast_forward_mode = c.fast_forward ? kFastForwardOn : kFastForwardOff;
    fast_forward_year = year + 1;
    abilities(700).kerutikara = 44;
    abilities(700).sutamina = 70;
    nouryoku_prev[700].fill(-5);
    nouryoku_prev[0].fill(-5);
    plat::test::clear_drawn_text();
    if (c.shop) leave();
    if (c.amounts) press(KEY_INPUT_RETURN);
    keikoryou_shori();
    ASSERT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(find_drawn(shown(477)) != nullptr, c.shop);
    EXPECT_EQ(find_drawn(shown(512)) != nullptr, c.amounts);
    EXPECT_EQ(nouryoku_prev[700][5], 44);
    EXPECT_EQ(nouryoku_prev[700][23], 70);
    EXPECT_EQ(nouryoku_prev[700][49], -5);  // the rest of the row kept
    EXPECT_EQ(nouryoku_prev[0][5], abilities(0).kerutikara);
  }
  // A window closed on the amount screen: no snapshot.
  game_mode[kGameModePlayMode] = 2;
  fast_forward_mode = kFastForwardOff;
  nouryoku_prev[700].fill(-5);
  plat::test::queue_close();
  keikoryou_shori();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(nouryoku_prev[700][5], -5);
}

TEST_P(TrainingItems, TheAbilitiesViewColoursRisesAndFalls) {
  for (int c = 0; c < 37; ++c) nouryoku_prev[0][at(c)] = nouryoku_shown(abilities(0), c);
  abilities(0).tuki = 30;
  nouryoku_prev[0][10] = 20;  // risen
  abilities(0).ganko_rev = 40;
  nouryoku_prev[0][28] = 70;  // shown 60: fallen
  abilities(0).migiuwatenage = 12;
  nouryoku_prev[0][29] = 12;
  keiko_view = 1;
  press(KEY_INPUT_RETURN);
  ASSERT_EQ(keikoryou_screen_run(), 0);
  testing_support::expect_drawn(::entry_text(539, 30), 187, 104 + 16 * 10, GetColor(150, 150, 255));
  testing_support::expect_drawn(::entry_text(557, 60), 287, 104 + 16 * 12, GetColor(255, 150, 150));
  testing_support::expect_drawn(::entry_text(558, 12), 387, 104, GetColor(190, 190, 190));
}

}  // namespace
