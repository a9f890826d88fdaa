// The positioned handle entry: its preset, the byte limit on a character
// boundary, digits only, the restart on an empty confirmation, cancel,
// failure and the window going, the handle deleted on each way out, and the
// input-mode mark moved in from the screen's corner inside the frame.
#include "ui/key_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/shell.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

// The entry tests the window once more after the text is taken, so the
// queue running dry must not close it; every case ends the entry itself.
class KeyEntry : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    plat::test::set_close_when_dry(false);
  }
  int pages = 0;
  std::string out = "untouched";
  KeyEntryEnd run(const KeyEntrySpec& spec, const std::string& preset, bool restart_empty = true) {
    plat::test::record_calls(true);
    plat::test::clear_calls();
    return key_entry_run(
        spec, preset, restart_empty,
        [this] {
          ++pages;
          ClearDrawScreen();
        },
        out);
  }
  static int calls(const std::string& name) {
    const auto& c = plat::test::calls();
    return static_cast<int>(std::count(c.begin(), c.end(), name));
  }
  // Every handle made was deleted again.
  static void expect_all_deleted() { EXPECT_EQ(calls("MakeKeyInput"), calls("DeleteKeyInput")); }
};

TEST_F(KeyEntry, TypedPresetCutAndDigits) {
  const KeyEntrySpec name{6, true, false, 280, 417};
  type("abcdefgh");
  EXPECT_EQ(run(name, "xy"), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "xyabcd");  // the preset, then as much as the limit takes
  expect_all_deleted();

  type("あいう");
  EXPECT_EQ(run(KeyEntrySpec{5, true, false, 280, 417}, "a"), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "a" + plat::cp932_from_utf8("あい"));  // never half a character

  type("12ab34");
  EXPECT_EQ(run(KeyEntrySpec{3, false, true, 586, 301}, ""), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "123");
  cancel();  // Esc does nothing without cancel
  type("7");
  EXPECT_EQ(run(KeyEntrySpec{3, false, true, 586, 301}, ""), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "7");
}

TEST_F(KeyEntry, EmptyConfirmationCancelFailureAndGone) {
  const KeyEntrySpec spec{30, true, false, 280, 417};
  // An empty confirmed text starts again with the preset.
  type("");
  plat::test::queue_wait(5);  // typed after the new entry is made
  type("z");
  EXPECT_EQ(run(spec, ""), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "z");
  EXPECT_EQ(calls("MakeKeyInput"), 2);
  expect_all_deleted();

  out = "untouched";
  cancel();
  EXPECT_EQ(run(spec, "abc"), KeyEntryEnd::cancelled);
  EXPECT_EQ(out, "untouched");
  expect_all_deleted();

  // Without the restart an empty confirmation is given back.
  type("");
  EXPECT_EQ(run(spec, "", false), KeyEntryEnd::confirmed);
  EXPECT_EQ(out, "");

  // A failed entry gives what was typed.
  int presents = 0;
  plat::test::add_present_hook([&](const std::uint32_t*) {
    if (++presents == 3) plat::test::fail_key_input();
  });
  EXPECT_EQ(run(spec, "pre"), KeyEntryEnd::failed);
  EXPECT_EQ(out, "pre");
  expect_all_deleted();

  game_state = kGameStateRunning;
  plat::test::queue_close();
  EXPECT_EQ(run(spec, "abc"), KeyEntryEnd::gone);
  EXPECT_EQ(game_state, kGameStateQuit);
  expect_all_deleted();
}

TEST_F(KeyEntry, TheTextAndTheModeMarkWhereAsked) {
  SetFontSize(16);
  plat::test::set_input_method_seen();
  plat::test::queue_text("q");
  plat::test::clear_drawn_text();
  run(KeyEntrySpec{30, true, false, 280, 417}, "abc");
  const DrawnText* text = find_drawn("abc");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 280);
  EXPECT_EQ(text->y, 417);
  const DrawnText* mark = find_drawn(plat::cp932_from_utf8("あ"));
  ASSERT_NE(mark, nullptr);
  // Asked for at (640,480), moved in until it lies inside the frame's grey
  // border (3 pixels), in the message strip's corner.
  EXPECT_EQ(mark->x + mark->width, 637);
  EXPECT_EQ(mark->y + 16, 477);
}

// The mark shows the input method's mode: none without an input method,
// and no kana mark in the English interface.
TEST_F(KeyEntry, TheModeMarkByInputMethodAndLanguage) {
  struct Case {
    bool input_method;
    std::uint8_t lang;
    bool digits;
    const char* mark;  // nullptr: no mark at all
  };
  const std::string kana = plat::cp932_from_utf8("あ");
  for (const Case c : {Case{false, 0, false, nullptr}, Case{false, 0, true, nullptr}, Case{false, 1, true, nullptr},
                       Case{true, 0, false, kana.c_str()}, Case{true, 1, false, nullptr}, Case{true, 0, true, "Aa"},
                       Case{true, 1, true, "Aa"}}) {
    SCOPED_TRACE(testing::Message() << (c.input_method ? "input method, " : "no input method, ") << "langmode "
                                    << int{c.lang} << (c.digits ? ", digits" : ", text"));
    restart_kit();
    plat::test::set_close_when_dry(false);
    if (c.input_method) plat::test::set_input_method_seen();
    langmode = c.lang;
    plat::test::queue_text("1");
    plat::test::clear_drawn_text();
    run(KeyEntrySpec{8, true, c.digits, 280, 417}, "");
    const DrawnText* kana_mark = find_drawn(kana);
    const DrawnText* latin_mark = find_drawn("Aa");
    if (c.mark == nullptr) {
      EXPECT_EQ(kana_mark, nullptr);
      EXPECT_EQ(latin_mark, nullptr);
    } else {
      EXPECT_NE(find_drawn(c.mark), nullptr);
      EXPECT_EQ(c.mark == kana ? latin_mark : kana_mark, nullptr);
    }
  }
}

}  // namespace
