// The elder-stock price option: the two choices, the lit row, the price line
// only with a world and prices on, and both languages.
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/stables/price_option.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class PriceOption : public StableScreens {
 protected:
  static void back() { tap_button_a(17); }
};

TEST_F(PriceOption, ChoicesAndThePriceLine) {
  heya_table[0].points = 106 * 30;
  elder(0, 0, 0, true);  // stable 0 bears a name; no stock is vacant and free
  for (int r = 1; r < kTosiyoriStockEnd; ++r) tosiyori_table[static_cast<std::size_t>(r)].keishousha_tosiyoriID = 0;
  struct Case {
    int slot;
    std::int32_t want;
  };
  for (const Case c : {Case{1, 1}, Case{2, 0}, Case{0, 1}, Case{3, 0}}) {
    tap_button_a(c.slot);
    back();
    tosiyori_kabu_price_option_edit();
    EXPECT_EQ(game_mode[kGameModeTosiyoriKabuPriceDisplay], c.want) << c.slot;
  }
  struct Line {
    std::int32_t state, on;
    bool shown;
  };
  for (const Line l :
       {Line{kGameStateRunning, 1, true}, Line{kGameStateRunning, 0, false}, Line{kGameStateNoWorld, 1, false}}) {
    game_state = l.state;
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = l.on;
    plat::test::clear_drawn_text();
    tap(300, 300);  // not a choice: the screen waits on
    back();
    tosiyori_kabu_price_option_edit();
    EXPECT_EQ(drawn_at(fmt(318, 30), 187, 460), l.shown) << l.state << " " << l.on;
    EXPECT_EQ(game_mode[kGameModeTosiyoriKabuPriceDisplay], l.on);
  }
}

TEST_F(PriceOption, TheChosenRowsLeftSlotAloneIsLit) {
  const unsigned lit = GetColor(70, 184, 109);
  const auto slot_lit = [&](int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return plat::test::pixel(button_table_a.left[i] + 80, button_table_a.top[i] + 15) == lit;
  };
  for (const std::int32_t value : {1, 0, 5}) {
    SCOPED_TRACE(value);
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = value;
    back();
    tosiyori_kabu_price_option_edit();
    EXPECT_EQ(slot_lit(0), value == 1);
    EXPECT_EQ(slot_lit(2), value != 1);  // any value but 1 lights the second row
    EXPECT_FALSE(slot_lit(1));
    EXPECT_FALSE(slot_lit(3));
  }
}

TEST_F(PriceOption, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = 1;
    heya_table[0].points = 2'000'000'000;
    elder(0, 0, 0, true);
    back();
    tosiyori_kabu_price_option_edit();
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
