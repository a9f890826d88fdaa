// The balance sheet: the cursor's moves and bounds, typed values stored in
// their slots, bout_rand_range following the ranges, save, restore and the
// confirm page, and a closed window storing nothing.
#include "screens/settings/balance_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "model/le.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;

class BalanceSheet : public settings_test::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // The sheet's formats show their values, as in the game: each cell and
    // range answers where its value is drawn.
    ASSERT_TRUE(echo_formats("balance_sheet"));
    blsettei = kBlsetteiDefault;
    bout_rand_range_copy();
  }
  std::int32_t file_slot(int slot) const {
    return le::i32(reinterpret_cast<const std::uint8_t*>(file("blsettei.dat").data()) + 4 * slot);
  }
};

TEST_F(BalanceSheet, ArrowKeysFollowTheCursorTable) {
  struct Case {
    int code, key, after;
  };
  // clang-format off
  const Case cases[] = {
      {15, KEY_INPUT_DOWN, 16},  {16, KEY_INPUT_UP, 15},     {36, KEY_INPUT_DOWN, 36},  {0, KEY_INPUT_UP, 0},
      {114, KEY_INPUT_RIGHT, 28}, {124, KEY_INPUT_RIGHT, 36}, {130, KEY_INPUT_RIGHT, 130}, {5, KEY_INPUT_LEFT, 5},
      {20, KEY_INPUT_LEFT, 104}, {3, KEY_INPUT_RIGHT, 103},   {105, KEY_INPUT_RIGHT, 21}, {120, KEY_INPUT_RIGHT, 33},
      {30, KEY_INPUT_LEFT, 117}, {136, KEY_INPUT_LEFT, 36},   {302, KEY_INPUT_UP, 302},   {302, KEY_INPUT_LEFT, 302},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(blsettei_arrow_move(c.code, c.key), c.after) << c.code << " key " << c.key;
  // Through the sheet: Down twice, then Right, moves the box and keeps the bounds.
  press(KEY_INPUT_DOWN);
  press(KEY_INPUT_RIGHT);
  blsettei_edit();
  EXPECT_EQ(blsettei_cursor.code, 101);
  EXPECT_EQ(blsettei_cursor.x, 255);
  EXPECT_EQ(blsettei_cursor.y, 120);
  EXPECT_EQ(blsettei_cursor.entry_max, 300);
}

TEST_F(BalanceSheet, TypedValuesGoToTheirSlotsWithinTheBoundsAndTheRangesFollow) {
  click(400, 110);  // between the cells: nothing
  click(240, 110);  // code 0's multiplier cell is the cursor already: nothing
  type("999");      // refused on a ratio
  type("0");        // refused everywhere
  type("3");        // multiplier of height
  click(260, 140);  // code 102: divisor of aggressiveness
  type("2");
  click(440, 120);  // code 30: slots 54, 55? multiplier of hidariuwatenage
  type("150");
  click(600, 80);  // range 2
  type("999");     // the ranges take up to 999
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);  // the input ran dry: the window is gone
  EXPECT_EQ(blsettei[0], 3);
  EXPECT_EQ(blsettei[5], 2);
  EXPECT_EQ(blsettei[54], 150);
  EXPECT_EQ(blsettei[80], 999);
  EXPECT_EQ(bout_rand_range[2], 999);
  EXPECT_EQ(sheet_changed, 1);
  EXPECT_FALSE(has("blsettei.dat"));
}

TEST_F(BalanceSheet, SaveRestoreAndTheConfirmPage) {
  // Nothing changed: save and restore are neither drawn nor active, leave leaves.
  click_button_a(4);
  click_button_a(0);
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(find_entry(8693), nullptr);
  EXPECT_FALSE(has("blsettei.dat"));

  // A change, restore: the block and the working copy back; then a change and save.
  restart_kit();
  click(600, 80);
  type("10");
  click_button_a(8);
  click(600, 64);
  type("25");
  click_button_a(5);
  click_button_a(0);  // saved: leaves at once
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(blsettei[80], 80);
  EXPECT_EQ(bout_rand_range[2], 80);
  EXPECT_EQ(blsettei[79], 25);
  EXPECT_EQ(bout_rand_range[1], 25);
  ASSERT_EQ(file("blsettei.dat").size(), 352u);
  EXPECT_EQ(file_slot(79), 25);

  // Pending changes: leave opens the confirm page; back keeps them, leave without saving restores.
  restart_kit();
  blsettei[75] = -7;  // a reserved slot, written back as it is
  click(600, 96);
  type("7");
  click_button_a(1);
  click_button_a(13);  // back to the sheet, the change kept
  click_button_a(0);
  click_button_a(9);  // leave without saving
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(drawn_at(entry_name(8511), 3, 97));
  EXPECT_EQ(blsettei[81], 40);
  EXPECT_EQ(bout_rand_range[3], 40);
  EXPECT_EQ(file_slot(81), 40);

  // Save and leave from the confirm page writes the block, reserved slots as they are.
  restart_kit();
  click(600, 96);
  type("7");
  click_button_a(0);
  click_button_a(4);
  blsettei_edit();
  EXPECT_EQ(file_slot(81), 7);
  EXPECT_EQ(file_slot(75), -7);
  EXPECT_EQ(bout_rand_range[3], 7);
}

TEST_F(BalanceSheet, AClosedWindowStoresNothingAndAFailedSaveEnds) {
  // The window gone on the confirm page: the editor ends, no file is written.
  click(600, 80);
  type("12");
  click_button_a(0);
  plat::test::queue_close();
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(has("blsettei.dat"));

  restart_kit();
  game_state = kGameStateRunning;
  blsettei = kBlsetteiDefault;
  plat::test::fail_file_operation(0);
  click(600, 80);
  type("12");
  click_button_a(4);
  blsettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(has("blsettei.dat"));
}

TEST_F(BalanceSheet, AMissingFileGetsTheDefaults) {
  blsettei.fill(0);
  ASSERT_EQ(settings_row_load("data\\blsettei.dat"), 1);
  bout_rand_range_copy();
  ASSERT_EQ(file("blsettei.dat").size(), 352u);
  for (int slot = 0; slot < 88; ++slot) {
    const std::int32_t expected = slot < 74 ? 100 : slot >= 78 && slot < 84 ? kBlsetteiDefault[slot] : 0;
    EXPECT_EQ(file_slot(slot), expected) << slot;
  }
  EXPECT_EQ(bout_rand_range, (std::array<std::int32_t, 6>{3, 20, 80, 40, 3, 3}));
}

// Each label of the grid stands apart from its multiplier by a visible gap,
// and the multiplier ends before the divisor's column, the divisor's digits
// as far apart from it (100100 read as one number), at three-digit values in
// both languages.
TEST_F(BalanceSheet, EveryLabelStandsApartFromItsNumber) {
  constexpr int kMinGap = 4;
  sweep([&](std::uint8_t lang) {
    for (int i = 0; i < 74; ++i) blsettei[static_cast<std::size_t>(i)] = 300;
    plat::test::clear_drawn_text();
    blsettei_sheet_draw();
    frame_keep(std::string("BalanceSheet.labels.") + (lang == 0 ? "jpn" : "eng"));
    int labels = 0;
    for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
      const int c = (d.x - 187) / 100;
      if (d.x != 187 + 100 * c || c < 0 || c > 2 || d.y < 104 || d.y >= 104 + 16 * 16) continue;
      ++labels;
      const std::string& text = d.text;
      std::size_t digits = text.size();
      while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
      std::size_t label = digits;
      while (label > 0 && text[label - 1] == ' ') --label;
      ASSERT_EQ(text.substr(digits), "300") << d.x << ", " << d.y;
      const int words = GetDrawStringWidthToHandle(text.data(), static_cast<int>(label), font_small);
      const int number = GetDrawStringWidthToHandle(text.data(), static_cast<int>(digits), font_small);
      EXPECT_GE(number - words, kMinGap) << "label at (" << d.x << ", " << d.y << ")";
      EXPECT_LE(d.x + d.width, 255 + 100 * c) << "label at (" << d.x << ", " << d.y << ")";
      const DrawnText* divisor = find_at(255 + 100 * c, d.y);
      ASSERT_NE(divisor, nullptr) << d.x << ", " << d.y;
      const std::size_t blanks = divisor->text.find_first_not_of(' ');
      const int inked =
          divisor->x + GetDrawStringWidthToHandle(divisor->text.data(), static_cast<int>(blanks), font_small);
      EXPECT_GE(inked - (d.x + d.width), kMinGap) << "divisor at (" << divisor->x << ", " << d.y << ")";
    }
    EXPECT_EQ(labels, 37);
  });
}

// The random ranges' numbers stand in one column under their heading, in both languages.
TEST_F(BalanceSheet, TheRangesNumbersStandInOneColumn) {
  sweep([&](std::uint8_t) {
    plat::test::clear_drawn_text();
    blsettei_sheet_draw();
    int column = -1, rows = 0;
    for (std::size_t i = 0; i < 6; ++i) {
      const DrawnText* d = find_at(button_table_b.left[2 * i] + 40, button_table_b.top[2 * i]);
      ASSERT_NE(d, nullptr) << i;
      std::size_t digits = d->text.size();
      while (digits > 0 && d->text[digits - 1] >= '0' && d->text[digits - 1] <= '9') --digits;
      const int x = d->x + GetDrawStringWidthToHandle(d->text.data(), static_cast<int>(digits), font_small);
      if (column < 0) column = x;
      EXPECT_EQ(x, column) << plat::utf8_from_cp932(d->text);
      ++rows;
    }
    EXPECT_EQ(rows, 6);
  });
}

TEST_F(BalanceSheet, ADivisorOfZeroFromAFileIsShownAsStoredAndCountsAsOne) {
  set_entry(8563, "%d");
  blsettei[1] = 0;
  blsettei_sheet_draw();
  EXPECT_TRUE(drawn_at("0", 255, 104));
  EXPECT_EQ(blsettei_ratio_apply(7, 0), 7);
  blsettei[0] = 3;
  blsettei[1] = 2;
  EXPECT_EQ(blsettei_ratio_apply(7, 0), 10);
}

}  // namespace
