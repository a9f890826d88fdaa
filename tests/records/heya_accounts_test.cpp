// The stables' accounts: win money and board, the player's item upkeep, the
// debt warnings, sales and fresh balance in both play modes, the ceiling and
// the rescue with their draws, and the report screens in both languages.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "records/heya_accounts.h"
#include "records/tournament_world.h"
#include "ui/present.h"

namespace {

using namespace records_test;
using testing_support::find_entry;
using testing_support::press;
namespace t = plat::test;

class HeyaAccounts : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // No wins, no weight, no items: only what a case sets moves money.
    for (RikisiRecord& r : rikisi_table) r.nouryoku.taijuu = 0;
    for (HeyaRecord& h : heya_table) h.points = 500;
  }
  static std::int32_t& debt() { return game_mode[kGameModeNegativePointsCount]; }
  static void items_own(int kind, int count, int price, int upkeep, int gain) {
    keiko_item_table[kind] = {};
    keiko_item_table[kind].item_count = count;
    keiko_item_table[kind].item_price = price;
    keiko_item_table[kind].item_upkeep = upkeep;
    keiko_item_table[kind].item_gain = gain;
  }
};

TEST_F(HeyaAccounts, WinMoneyWithADefaultWinAndBoard) {
  const int yokoduna = slot_at(0);
  const int h = rikisi_table[yokoduna].heyaID;
  for (int d = 0; d < 13; ++d) day_set(yokoduna, d, d == 4 ? 999 : slot_at(1), true);
  const int jonokuti = slot_at(707);
  day_set(jonokuti, 0, slot_at(706), true);
  // The stable's members weigh 1,509 in all: 150 for board.
  for (int k = 0; k < heya_member_count[h]; ++k) rikisi_table[heya_members[h][k]].nouryoku.taijuu = k == 0 ? 1509 : 0;
  houshoukin.fill(0);
  ASSERT_TRUE(heya_accounts_settle());
  EXPECT_EQ(houshoukin[yokoduna], 1300);
  EXPECT_EQ(heya_table[h].points, 500 + 1300 - 150);
  EXPECT_EQ(houshoukin[jonokuti], 1);
  EXPECT_EQ(heya_table[rikisi_table[jonokuti].heyaID].points, 501);
}

TEST_F(HeyaAccounts, UpkeepInEveryPlayModeAndRefundsOfASale) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    game_mode[kGameModePlayMode] = mode;
    heya_table[0].points = 1000;
    items_own(2, 3, 90, 7, 10);
    items_own(11, 5, 90, 7, 10);  // outside the capacity items: no upkeep
    ASSERT_TRUE(heya_accounts_settle());
    EXPECT_EQ(heya_table[0].points, 1000 - 21);
  }
  // Sales: kind 5 at price 3 refunds 5, a price of 100 refunds 33.
  game_mode[kGameModePlayMode] = 1;
  for (int k = 0; k < 50; ++k) keiko_item_table[k] = {};
  items_own(5, 1, 3, 0, 4);
  items_own(8, 2, 100, 0, 6);
  heya_training_capacity[0] = 300;
  heya_table[0].points = -100;
  debt() = 2;
  ASSERT_TRUE(heya_accounts_settle());
  EXPECT_EQ(debt(), 3);
  EXPECT_EQ(keiko_item_table[5].item_count, 0);
  EXPECT_EQ(keiko_item_table[8].item_count, 1);
  EXPECT_EQ(heya_training_capacity[0], 290);
  EXPECT_EQ(heya_table[0].points, -100 + 5 + 33);
}

// Tournament after tournament in debt: warnings, sales, then the fresh balance.
TEST_F(HeyaAccounts, ARunOfTournamentsInDebt) {
  struct Step {
    int mode;
    std::int32_t debt_after;
    bool sold;   // an item of kind 3 left the stable
    bool fresh;  // the fresh balance
  };
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    game_mode[kGameModePlayMode] = mode;
    debt() = 0;
    for (int k = 0; k < 50; ++k) keiko_item_table[k] = {};
    items_own(3, 20, 30, 0, 1);
    for (int n = 1; n <= 13; ++n) {
      SCOPED_TRACE(n);
      heya_table[0].points = -50;
      const int items_before = keiko_item_table[3].item_count;
      t::script_rand({42});
      t::clear_rand_record();
      ASSERT_TRUE(heya_accounts_settle());
      EXPECT_EQ(debt(), n);
      const bool sold = mode == 1 && n >= 3;
      EXPECT_EQ(keiko_item_table[3].item_count, items_before - (sold ? 1 : 0));
      if (n >= 12) {
        EXPECT_EQ(heya_table[0].points, 450 + 42);
        EXPECT_EQ(t::rand_bounds(), std::vector<int>{99});
      } else {
        EXPECT_EQ(heya_table[0].points, -50 + (sold ? 10 : 0));
        EXPECT_TRUE(t::rand_bounds().empty());
      }
    }
    // A tournament that ends with 0 points or more clears the count.
    heya_table[0].points = 0;
    ASSERT_TRUE(heya_accounts_settle());
    EXPECT_EQ(debt(), 0);
  }
}

TEST_F(HeyaAccounts, CeilingAndRescueBoundaries) {
  heya_table[3].points = 1'000'050'000;
  heya_table[4].points = 1'000'050'001;
  heya_table[5].points = std::numeric_limits<std::int32_t>::max();
  // Win money on top of the most a stable can hold saturates, then the ceiling takes it.
  const int s = heya_members[5][0];
  day_set(s, 0, 0, true);
  heya_table[6].points = -1000;
  heya_table[7].points = -1001;
  heya_table[8].points = -5000;
  heya_table[0].points = -5000;  // the player's stable is never rescued
  t::script_rand({0, 3000});
  t::clear_rand_record();
  ASSERT_TRUE(heya_accounts_settle());
  EXPECT_EQ(heya_table[3].points, 1'000'050'000);
  EXPECT_EQ(heya_table[4].points, 999'999'999);
  EXPECT_EQ(heya_table[5].points, 999'999'999);
  EXPECT_EQ(heya_table[6].points, -1000);
  EXPECT_EQ(heya_table[7].points, 2000);
  EXPECT_EQ(heya_table[8].points, 5000);
  EXPECT_EQ(heya_table[0].points, -5000);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{3000, 3000}));
}

// ---- the screens ---------------------------------------------------------------------

class AccountScreens : public HeyaAccounts {
 protected:
  void SetUp() override {
    HeyaAccounts::SetUp();
    fast_forward_mode = kFastForwardOff;
  }
};

TEST_F(AccountScreens, ReportsAndNoticesInTheirPlaces) {
  keep_frames();
  game_mode[kGameModePlayMode] = 1;
  debt() = 11;
  items_own(1, 1, 60, 5, 2);
  heya_table[0].points = -10'000;
  heya_table[9].points = 1'100'000'000;
  heya_table[10].points = -2000;
  const int own_slot = heya_members[0][0];
  day_set(own_slot, 0, 0, true);
  for (int i = 0; i < 7; ++i) press(KEY_INPUT_RETURN);  // income, costs, sale, fresh, ceiling, rescue
  ASSERT_TRUE(heya_accounts_settle());
  ASSERT_GE(frames.size(), 6u);
  auto has = [&](std::size_t f, int entry, int x, int y) {
    return frame_has(frames[f], testing_support::entry_text(entry), x, y);
  };
  EXPECT_TRUE(has(0, 3364, 200, 30));
  EXPECT_TRUE(has(0, 3365, 187, 60));
  EXPECT_TRUE(has(0, 3365, 187, 168));
  EXPECT_TRUE(has(0, 3366, 187, 192));
  EXPECT_TRUE(has(0, 3367, 187, 246));
  EXPECT_TRUE(has(0, 4820, 187, 401));
  EXPECT_TRUE(has(1, 3369, 200, 30));
  EXPECT_TRUE(has(1, 3372, 187, 84));
  EXPECT_TRUE(has(1, 3374, 187, 120));
  // Every report and notice waits over the kit's wait line; the lines that
  // only asked for a press are gone, the one naming the next screen stays.
  for (std::size_t f = 0; f < 6; ++f) EXPECT_TRUE(has(f, kNoticeWaitEntry, kStripWaitX, kStripWaitY)) << f;
  for (int press_line = 4822; press_line <= 4827; ++press_line) EXPECT_EQ(find_entry(press_line), nullptr);
  EXPECT_TRUE(has(2, 3382, 187, 369));
  EXPECT_TRUE(has(2, 3380, 187, 401));
  EXPECT_TRUE(has(3, 3386, 187, 369));
  EXPECT_TRUE(has(3, 3385, 187, 433));
  EXPECT_TRUE(has(4, 3390, 187, 369));
  EXPECT_TRUE(has(4, 3388, 187, 417));
  EXPECT_TRUE(has(5, 3394, 187, 369));
}

TEST_F(AccountScreens, WarningShownAndWindowClosedDuringAWait) {
  game_mode[kGameModePlayMode] = 1;
  heya_table[0].points = -10;
  for (int i = 0; i < 3; ++i) press(KEY_INPUT_RETURN);
  ASSERT_TRUE(heya_accounts_settle());
  EXPECT_NE(find_entry(3377), nullptr);
  EXPECT_NE(find_entry(kNoticeWaitEntry), nullptr);
  // No input left: the window goes at the first report, with the income already paid.
  const int s = heya_members[2][0];
  day_set(s, 0, 0, true);
  heya_table[2].points = 0;
  EXPECT_FALSE(heya_accounts_settle());
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_GT(heya_table[2].points, 0);
}

// The real texts of both languages fit the screen and take the arguments passed.
TEST_F(AccountScreens, BothLanguagesFit) {
  for (std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang);
    ASSERT_TRUE(folder.copy_supplied("lang"));
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    for (int k = 0; k < 10; ++k) text_field_set(banduke_name[k], lang == 0 ? "序ノ口" : "Jonokuchi");
    text_field_set(heya_name[0], lang == 0 ? "大日本山岳" : "Takanohana");
    text_field_set(heya_name[9], heya_name[0].data());
    text_field_set(heya_name[10], heya_name[0].data());
    game_mode[kGameModePlayMode] = 1;
    debt() = 11;
    items_own(1, 1, 60, 5, 2);
    heya_table[0].points = -1'999'999'999;
    heya_table[9].points = 2'100'000'000;
    heya_table[10].points = -2'000'000'000;
    for (int i = 0; i < 7; ++i) press(KEY_INPUT_RETURN);
    ASSERT_TRUE(heya_accounts_settle());
    testing_support::check_drawn_text();
    testing_support::check_format_mismatches();
  }
}

}  // namespace
