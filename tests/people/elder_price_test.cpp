// The market price of a named elder stock.
#include <gtest/gtest.h>

#include "model/heya.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/elder_stock.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

// The expected prices fit one rule for the money part: add up the points of the stables that bear
// an elder, divide by 106 and drop the remainder. The base state gives 1060 / 106 = 10.
class ElderPrice : public testing_support::ScreenTest {
 protected:
  // Every named stock borne by stable 1 (so nothing is vacant), all other
  // rows vacant, every stable 1,060 points, prices on, March.
  void SetUp() override {
    ScreenTest::SetUp();
    for (int r = 0; r < kTosiyoriCount; ++r) {
      TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
      t.heyaID = static_cast<std::int8_t>(r < kTosiyoriStockEnd ? 1 : -1);
      // -1 stands for nobody lined up. It has to be set explicitly, since 0 is a usable wrestler
      // or elder number, as two cases below rely on.
      t.keishousha_rikisi = -1;
      t.keishousha_tosiyoriID = -1;
    }
    for (HeyaRecord& h : heya_table) h.points = 1060;
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = 1;
    month = 3;
  }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
};

TEST_F(ElderPrice, FollowsTheStablesMoneyAndTheVacantStocks) {
  struct Case {
    const char* what;
    void (*setup)();
    std::int32_t price;
  };
  // The rich stable is capped before the division: 10000 / 106 gives 94, while its full 25000
  // points would give 235.
  const Case cases[] = {
      {"one bearing stable", [] {}, 10},
      {"a rich stable counts 10,000", [] { heya_table[1].points = 25000; }, 94},
      {"a debt counts in full",
       [] {
         // A bearer in row 200 is what brings stable 2 into the sum: 1060 - 500 = 560, and 560 /
         // 106 gives 5. Without a bearer its points would be ignored, like those of stable 3 in
         // the next case.
         row(200).heyaID = 2;
         heya_table[2].points = -500;
       },
       5},
      {"a stable bearing no name adds nothing", [] { heya_table[3].points = 99999; }, 10},
      {"a vacant stock nobody waits for", [] { row(5).heyaID = -1; }, 500},
      {"in January the money decides",
       [] {
         row(5).heyaID = -1;
         month = 1;
       },
       10},
      {"a vacant stock with a wrestler lined up",
       [] {
         row(5).heyaID = -1;
         row(5).keishousha_rikisi = 0;
       },
       10},
      {"a vacant stock with an elder lined up",
       [] {
         row(5).heyaID = -1;
         row(5).keishousha_tosiyoriID = 0;
       },
       10},
      {"a reservation elsewhere does not count",
       [] {
         row(5).heyaID = -1;
         row(6).keishousha_rikisi = 3;
       },
       500},
      {"prices off",
       [] {
         row(5).heyaID = -1;
         game_mode[kGameModeTosiyoriKabuPriceDisplay] = 0;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases depend on starting from the SetUp state again; 25000 points left over from the
    // second case would spoil the sum in the third.
    restart_program();
    c.setup();
    EXPECT_EQ(tosiyori_kabu_price_calc(), c.price);
    // A price of 0 is also the answer when the window is gone, so the game state tells "prices
    // off" apart from an aborted calculation.
    EXPECT_NE(game_state, kGameStateQuit);
  }
}

// The window found gone at any of its checks: nothing, and the game ends.
TEST_F(ElderPrice, AClosedWindowGivesNothing) {
  for (int polls : {0, 1, 2}) {
    SCOPED_TRACE(polls);
    restart_program();
    // The limit is compared with a running poll count, so the polls made so far are added to get
    // 0, 1 or 2 further successful ones.
    plat::test::set_window_gone_after_polls(plat::test::poll_count() + polls);
    EXPECT_EQ(tosiyori_kabu_price_calc(), 0);
    EXPECT_EQ(game_state, kGameStateQuit);
  }
}

}  // namespace
