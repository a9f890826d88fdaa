// The on-screen kanji keyboard, driven by scripted clicks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/shell.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/kanji_keyboard.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

constexpr int kConfirm = 12940, kCancel = 12941, kPageUp = 12942, kPageDown = 12943;
constexpr int kBackspace = 12944, kErase = 12945, kPageLine = 12946, kPromptLine = 12947;

class KanjiKeyboardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    set_entry(kPageLine, entry_name(kPageLine) + " %d");
    set_entry(kPromptLine, entry_name(kPromptLine) + " %d");
    keep_frames();
  }

  static void click_cell(int c, int r) { click(150 + 40 * c, 5 + 40 * r); }
  static void confirm() { click(5, 50); }

  // Runs the keyboard once; the scripted input ends with the window gone
  // unless it leaves by Confirm or Cancel first.
  void run() {
    t::clear_drawn_text();
    kanji_keyboard_input();
    ASSERT_FALSE(frames.empty());
  }
  // On the last picture.
  bool drawn(const std::string& text, int x, int y) const { return frame_has(frames.back(), text, x, y); }
  bool drawn_anywhere(const std::string& text) const {
    for (const auto& d : frames.back()) {
      if (d.text == text) return true;
    }
    return false;
  }
  // The first picture that holds the text, or nullptr.
  const Frame* frame_with(const std::string& text, int x, int y) const {
    for (const Frame& f : frames) {
      if (frame_has(f, text, x, y)) return &f;
    }
    return nullptr;
  }
};

std::string chars(std::initializer_list<int> indexes) {
  std::string s;
  for (int i : indexes) s += kanji_char(i);
  return s;
}

TEST(KanjiTable, HoldsTheRunsInOrder) {
  struct Case {
    int index;
    const char* utf8;
  };
  // clang-format off
  const Case cases[] = {{0, "０"},    {9, "９"},    {10, "Ａ"},   {35, "Ｚ"},   {36, "ａ"},  {61, "ｚ"},
                        {62, "ぁ"},   {144, "ん"},  {145, "ァ"},  {230, "ヶ"},  {231, "、"}, {337, "〓"},
                        {338, "　"},  {339, "亜"},  {400, "緯"},  {3303, "腕"}};
  // clang-format on
  for (const Case& c : cases) {
    ASSERT_NE(kanji_char(c.index), nullptr) << c.index;
    EXPECT_EQ(plat::utf8_from_cp932(kanji_char(c.index)), c.utf8) << c.index;
  }
  EXPECT_EQ(kanji_char(-1), nullptr);
  EXPECT_EQ(kanji_char(kanji_char_count), nullptr);

  std::set<std::string> seen;
  for (int i = 0; i < kanji_char_count; ++i) {
    const std::string ch = kanji_char(i);
    ASSERT_EQ(ch.size(), 2u) << i;
    ASSERT_EQ(plat::codepoints_from_cp932(ch).size(), 1u) << i;
    EXPECT_NE(plat::utf8_from_cp932(ch), "?") << i;
    seen.insert(ch);
  }
  EXPECT_EQ(seen.size(), 3304u);
}

TEST_F(KanjiKeyboardTest, OpensOnPageFiveWithAnEmptyNameAndGoesOnWindowGone) {
  kanji_name_buffer[0] = 'x';
  run();  // the queue is dry: the window is gone at the first wait

  EXPECT_TRUE(drawn(kanji_char(400), 150, 5));
  EXPECT_TRUE(drawn(kanji_char(499), 150 + 360, 5 + 360));
  EXPECT_TRUE(drawn(entry_name(kPageLine) + " 5", 150, 430));
  EXPECT_TRUE(drawn(entry_name(kPromptLine) + " 1", 150, 460));
  EXPECT_TRUE(drawn(entry_name(kPageUp), 5, 150));
  EXPECT_TRUE(drawn(entry_name(kPageDown), 5, 200));
  for (int n : {kConfirm, kBackspace, kErase, kCancel}) EXPECT_FALSE(drawn_anywhere(entry_name(n))) << n;
  EXPECT_TRUE(drawn("", 5, 440));
  EXPECT_EQ(t::pixel(0, 435), 0xBEBEBEu);
  EXPECT_EQ(t::pixel(89, 459), 0xBEBEBEu);
  EXPECT_NE(t::pixel(90, 459), 0xBEBEBEu);

  EXPECT_EQ(std::string(kanji_name_buffer, 11), std::string(11, '\0'));
  EXPECT_EQ(kanji_cancelled, 1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(KanjiKeyboardTest, ClicksBuildANameAcrossPages) {
  click(166, 21);    // cell (0,0) of page 5, its far corner: character 400
  click(167, 5);     // just beside that cell: nothing
  click(5, 150);     // Page Up: page 4
  click_cell(9, 3);  // character 339
  click(85, 216);    // Page Down, far corner: page 5 again
  click_cell(1, 0);  // character 401
  confirm();
  run();

  EXPECT_EQ(std::string(kanji_name_buffer), chars({400, 339, 401}));
  EXPECT_EQ(kanji_cancelled, 0);
  EXPECT_EQ(kanji_cancel_enabled, 0);
  EXPECT_NE(game_state, kGameStateQuit);
  EXPECT_EQ(t::queued_events(), 0);
}

TEST_F(KanjiKeyboardTest, HoldsFiveCharactersAndShortensByButtonAndKey) {
  for (int c = 0; c < 6; ++c) click_cell(c, 2);  // the sixth is ignored
  click(5, 300);                                 // the Backspace button: four left
  press(KEY_INPUT_BACK);                         // the Backspace key: three left
  click_cell(9, 9);                              // room again: character 499
  confirm();
  run();

  const Frame* full = frame_with(entry_name(kPromptLine) + " 6", 150, 460);
  ASSERT_NE(full, nullptr);
  EXPECT_TRUE(frame_has(*full, chars({420, 421, 422, 423, 424}), 5, 440));
  for (auto [n, y] : {std::pair{kConfirm, 50}, {kBackspace, 300}, {kErase, 350}})
    EXPECT_TRUE(frame_has(*full, entry_name(n), 5, y)) << n;
  EXPECT_EQ(std::string(kanji_name_buffer, 11), chars({420, 421, 422, 499}) + std::string(3, '\0'));
  EXPECT_EQ(kanji_cancelled, 0);
}

TEST_F(KanjiKeyboardTest, EraseEmptiesTheNameAndConfirmIsThenRefused) {
  click_cell(0, 0);
  click_cell(1, 0);
  click(85, 366);  // Erase
  confirm();       // not offered with an empty name
  run();
  EXPECT_EQ(std::string(kanji_name_buffer, 11), std::string(11, '\0'));
  EXPECT_EQ(kanji_cancelled, 1);  // left only because the window went
  EXPECT_FALSE(drawn_anywhere(entry_name(kConfirm)));
  EXPECT_TRUE(drawn(entry_name(kPromptLine) + " 1", 150, 460));
}

TEST_F(KanjiKeyboardTest, CancelLeavesWithTheBufferAndIsOfferedForOneCallOnly) {
  kanji_cancel_enabled = 1;
  click_cell(0, 0);
  click(5, 100);
  run();
  EXPECT_TRUE(drawn(entry_name(kCancel), 5, 100));
  EXPECT_EQ(kanji_cancelled, 1);
  EXPECT_EQ(kanji_cancel_enabled, 0);
  EXPECT_EQ(std::string(kanji_name_buffer), chars({400}));  // the caller keeps its old name
  EXPECT_NE(game_state, kGameStateQuit);

  click(5, 100);  // no Cancel now: the click does nothing
  click_cell(1, 0);
  confirm();
  run();
  EXPECT_FALSE(drawn_anywhere(entry_name(kCancel)));
  EXPECT_EQ(kanji_cancelled, 0);
  EXPECT_EQ(std::string(kanji_name_buffer), chars({401}));
}

TEST_F(KanjiKeyboardTest, PagesStopAtBothEndsByButtonAndArrowKey) {
  for (int i = 0; i < 30; ++i) click(5, 200);  // one more than the pages after the fifth
  press(KEY_INPUT_DOWN);
  click_cell(4, 0);                                  // an empty cell of the last page
  click_cell(3, 0);                                  // character 3303
  for (int i = 0; i < 34; ++i) press(KEY_INPUT_UP);  // back to the first page, and once more
  click(5, 150);
  click_cell(0, 0);  // character 0
  run();

  const Frame* last = frame_with(entry_name(kPageLine) + " 34", 150, 430);
  ASSERT_NE(last, nullptr);
  int cells = 0;
  for (const auto& d : *last) cells += d.x >= 150 && d.y < 400 ? 1 : 0;
  EXPECT_EQ(cells, 4);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(frame_has(*last, kanji_char(3300 + c), 150 + 40 * c, 5)) << c;
  EXPECT_TRUE(drawn(entry_name(kPageLine) + " 1", 150, 430));
  EXPECT_EQ(std::string(kanji_name_buffer), chars({3303, 0}));
}

}  // namespace
