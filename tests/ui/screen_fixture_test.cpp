// The screen-test fixture's own checks: a mismatched format argument and a
// text past the right edge fail the test, and a failed test keeps its frame.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

class ScreenFixture : public ScreenTest {};

TEST_F(ScreenFixture, TheTableNamesEveryEntryAndTakesSetTexts) {
  EXPECT_STREQ(ui(0), "E0");
  EXPECT_STREQ(ui(kUiTextEntries - 1), "E19999");
  set_entry(694, "E694 %d %d");
  DrawFormatString(187, 24, GetColor(0, 230, 0), ui(694), 5, 3);
  EXPECT_TRUE(drawn_at("E694 5 3", 187, 24));
  DrawString(3, 97, ui(7239), GetColor(190, 190, 190));
  const DrawnText* d = find_entry(7239);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->x, 3);
  EXPECT_EQ(d->y, 97);
  EXPECT_EQ(d->color, GetColor(190, 190, 190));
}

TEST_F(ScreenFixture, AMismatchedFormatArgumentFailsTheTest) {
  set_entry(697, "E697 %d");
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(697), "a text");
  EXPECT_NONFATAL_FAILURE(check_format_mismatches(),
                          "\"E697 %d\": conversion 1 (%d) is given a text; passed text \"a text\"");
  // The record is cleared: the check at the end finds nothing more.
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(697), 7);
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(5), 7);  // more arguments than asked for
}

TEST_F(ScreenFixture, TextPastTheRightEdgeFailsTheTest) {
  const unsigned white = GetColor(255, 255, 255);
  const std::string text = "E12345";
  const int width = GetDrawStringWidth(text.c_str(), -1);
  DrawString(640 - width, 10, text.c_str(), white);  // ends at the edge
  check_drawn_text();
  DrawString(641 - width, 30, text.c_str(), white);
  DrawString(641 - width, 30, text.c_str(), white);  // the same text again is reported once
  plat::test::clear_drawn_text();                     // clearing the record loses nothing
  EXPECT_NONFATAL_FAILURE(check_drawn_text(), "\"E12345\" at (" + std::to_string(641 - width) + ", 30), " +
                                                  std::to_string(width) + " pixels long in size 16");
  DrawVString(624, 50, "E1", white);  // vertical text is as wide as its size
  check_drawn_text();
  DrawVString(625, 50, "E1", white);
  EXPECT_NONFATAL_FAILURE(check_drawn_text(), "runs past the right edge: \"E1\" at (625, 50), vertical");
}

// Run on request by the test KeptFrame.IsNamedInTheOutput: it fails on
// purpose, so that the frame it drew is kept.
TEST_F(ScreenFixture, DISABLED_FailsAfterDrawing) {
  DrawBox(0, 0, 640, 480, GetColor(0, 0, 255), 1);
  ScreenFlip();
  ADD_FAILURE() << "failed on purpose";
}

}  // namespace
