// The past-tournament pickers: the year and number bounds, the refusals and
// the results, driven by typed numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/basho_picker.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

constexpr std::int32_t kIndexBefore = 7;
const std::string kPress = "<press>";

class BashoPickerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_state = kGameStateRunning;
    banduke_archive_pick = kIndexBefore;
    for (int e : {642, 647, 229, 234, 11477, 11483}) set_entry(e, "E" + std::to_string(e) + " %d %d");
    for (int e : {648, 235, 11484}) set_entry(e, "E" + std::to_string(e) + " %d");
    for (int e : {649, 236, 11485}) set_entry(e, "E" + std::to_string(e) + " %d %s");
    for (int k = 0; k < 6; ++k) basho_name_table[static_cast<std::size_t>(k)] = {'B', static_cast<char>('1' + k)};
  }
  // Typed numbers, and presses for the waits.
  static void queue(const std::vector<std::string>& steps) {
    for (const std::string& s : steps) {
      if (s == kPress) {
        t::queue_wait(5);  // pressed once the screen is up, not held from before
        press(KEY_INPUT_SPACE);
      } else {
        type(s);
      }
    }
  }
};

TEST_F(BashoPickerTest, ArchiveCountsTournamentsBackAndRefusesWhatIsNotHeld) {
  struct Case {
    int month;
    std::vector<std::string> steps;  // after the opening press
    std::int32_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {3, {"5", "1"}, 1},               // the January tournament, in March
      {3, {"4", "6"}, 2},               // last November
      {3, {"5", "2"}, kIndexBefore},    // March is running: refused
      {3, {"5", "6"}, kIndexBefore},    // November lies ahead
      // Between tournaments the current list is the next tournament's: the one
      // just held is 1, as in its own month.
      {4, {"5", "2"}, 1},
      {4, {"5", "1"}, 2},
      {8, {"5", "4"}, 1},               // July, in August
      {8, {"5", "3"}, 2},
      {12, {"5", "6"}, 1},              // November, in December
      {12, {"4", "6"}, 7},
      {1, {"5", kPress, kPress, "4", "6"}, 1},  // nothing of year 5 has ended: asked again
      {2, {"5", kPress, kPress, "4", "5"}, 3},
      {3, {"9", "4", "6"}, 2},          // above the current year the entry itself asks again
      {3, {"0"}, kIndexBefore},
      {3, {"5", "0"}, kIndexBefore},
      {3, {"1", "1"}, 25},              // year 1's first tournament
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "month " << c.month << " " << testing::PrintToString(c.steps));
    restart_kit();
    game_state = kGameStateRunning;
    year = 5;
    month = c.month;
    queue({kPress});
    queue(c.steps);
    queue({kPress});  // for a refusal's wait
    EXPECT_EQ(past_basho_pick_archive(), c.expected);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
}

TEST_F(BashoPickerTest, ArchiveScreensShowTheDateAndTheSixTournaments) {
  year = 5;
  month = 3;
  queue({kPress, "4", "6"});
  ASSERT_EQ(past_basho_pick_archive(), 2);
  EXPECT_TRUE(drawn_at("E641", 210, 6));
  EXPECT_TRUE(drawn_at("E642 5 3", 8, 64));
  EXPECT_TRUE(drawn_at("E643", 8, 443));
  EXPECT_TRUE(drawn_at("E648 4", 8, 80));
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(drawn_at("E649 " + std::to_string(k + 1) + " B" + std::to_string(k + 1), 8, 112 + 32 * k)) << k;
  }
}

// A refusal is a notice of its own: nothing of the green prompt it answers
// stays under its grey lines.
TEST_F(BashoPickerTest, ARefusalClearsThePromptScreen) {
  year = 5;
  month = 3;
  queue({kPress, "5", "2", kPress});
  ASSERT_EQ(past_basho_pick_archive(), kIndexBefore);
  EXPECT_TRUE(drawn_at("E652", 250, 208));
  int green = 0;
  for (int y = 440; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) green += t::pixel(x, y) == 0x00E600 ? 1 : 0;
  }
  EXPECT_EQ(green, 0);
}

TEST_F(BashoPickerTest, OtherPickersReturnTheTournamentsMonthNumberAndZeroForNoChoice) {
  struct Case {
    bool retire;
    std::vector<std::string> steps;
    std::int32_t expected;
  };
  const Case cases[] = {
      {false, {"4", "6"}, 4 * 12 + 11}, {false, {"5", "1"}, 5 * 12 + 1}, {false, {"5", "2"}, 0}, {false, {"0"}, 0},
      {true, {"3", "4"}, 3 * 12 + 7},   {true, {"5", "3"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.retire << " " << testing::PrintToString(c.steps));
    restart_kit();
    year = 5;
    month = 3;
    queue(c.steps);  // no opening press: the year screen comes at once
    queue({kPress});
    EXPECT_EQ(c.retire ? past_basho_pick_retire() : past_basho_pick(), c.expected);
    // Only the retired-wrestler picker leaves out the date line.
    EXPECT_EQ(find_at(8, 64) != nullptr, !c.retire);
  }
}

TEST_F(BashoPickerTest, AGoneWindowIsNoChoice) {
  year = 5;
  month = 3;
  queue({kPress});
  EXPECT_EQ(past_basho_pick_archive(), kIndexBefore);
  EXPECT_EQ(game_state, kGameStateQuit);
  game_state = kGameStateRunning;
  EXPECT_EQ(past_basho_pick(), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
