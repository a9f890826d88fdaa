// Text entry: blocking string and number entry driven by queued typing, and
// the handle family fed through the input state directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }

class KeyInput : public ::testing::Test {
 protected:
  void SetUp() override {
    t::reset();
    plat::reset_key_input_state();
    DxLib_Init();
  }
  void TearDown() override {
    plat::reset_key_input_state();
    t::reset();
  }
};

TEST_F(KeyInput, StringEntryKeepsWholeCharactersWithinTheLimit) {
  struct Case {
    const char* typed;
    int max_bytes;
    const char* want;
  };
  const Case cases[] = {
      {"横綱", 20, "横綱"}, {"横綱", 3, "横"}, {"ab横", 3, "ab"}, {"aｱ横", 4, "aｱ横"}, {"", 8, ""},
  };
  for (const Case& c : cases) {
    t::reset();
    DxLib_Init();
    t::queue_text(c.typed);
    char buf[32];
    std::fill(std::begin(buf), std::end(buf), '#');
    EXPECT_EQ(KeyInputString(10, 10, c.max_bytes, buf, 1), 1) << c.typed;
    EXPECT_EQ(std::string(buf), sj(c.want)) << c.typed;
  }
}

TEST_F(KeyInput, StringEntryCancelAndWindowGone) {
  char buf[16] = "old";
  t::queue_text_cancel();
  EXPECT_EQ(KeyInputString(0, 0, 10, buf, 1), 2);
  EXPECT_STREQ(buf, "");

  // Without cancel_ok, Esc is ignored; the queue runs dry and the window goes.
  t::reset();
  DxLib_Init();
  t::queue_text_cancel();
  EXPECT_EQ(KeyInputString(0, 0, 10, buf, 0), -1);
}

TEST_F(KeyInput, NumberEntry) {
  struct Case {
    std::vector<const char*> typed;  // each confirmed with Enter
    int max, min;
    int want;
  };
  const Case cases[] = {
      {{"42"}, 100, 0, 42},          {{"4a2"}, 100, 0, 42},  // letters are refused
      {{"500", "", "7"}, 100, 0, 7},                         // out of range and empty are refused
      {{"123"}, 99, 0, 12},                                  // as many characters as the longer bound
      {{"-5"}, 10, -10, -5},         {{"-5"}, 10, 0, 5},     // no minus when the range has no negatives
      {{"5-"}, 10, -10, 5},
  };
  for (const Case& c : cases) {
    t::reset();
    DxLib_Init();
    for (const char* s : c.typed) t::queue_text(s);
    EXPECT_EQ(KeyInputNumber(0, 0, c.max, c.min, 1), c.want) << c.typed.front();
  }
  t::reset();
  DxLib_Init();
  t::queue_text_cancel();
  EXPECT_EQ(KeyInputNumber(0, 0, 30, 1, 1), 31);
  t::reset();
  DxLib_Init();
  EXPECT_EQ(KeyInputNumber(0, 0, 30, 1, 1), 0);
}

// Feeds one turn of input to an active handle: the text, then the keys.
int feed(int handle, const char* utf8, const std::vector<int>& controls = {}) {
  plat::input().typed.clear();
  plat::input().typed_controls.clear();
  plat::type_text(sj(utf8));
  for (const int key : controls) plat::type_control(key);
  return CheckKeyInput(handle);
}

std::string entry_text(int handle) {
  char buf[64] = {};
  EXPECT_EQ(GetKeyInputString(buf, handle), 0);
  return plat::utf8_from_cp932(buf);
}

TEST_F(KeyInput, HandleEditsConfirmsAndCancels) {
  const int h = MakeKeyInput(6, 1, 0, 0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(SetActiveKeyInput(h), 0);
  EXPECT_EQ(feed(h, "あいう"), 0);
  EXPECT_EQ(entry_text(h), "あいう");
  EXPECT_EQ(feed(h, "x", {KEY_INPUT_BACK}), 0);  // full: x refused, then one character deleted
  EXPECT_EQ(entry_text(h), "あい");
  EXPECT_EQ(feed(h, "b", {KEY_INPUT_RETURN}), 1);
  EXPECT_EQ(entry_text(h), "あいb");
  EXPECT_TRUE(plat::input().typed.empty()) << "the entry takes the input it read";
  EXPECT_EQ(feed(h, "c"), 1) << "a finished entry takes nothing more";

  SetActiveKeyInput(h);
  EXPECT_EQ(feed(h, "", {KEY_INPUT_ESCAPE}), 2);

  EXPECT_EQ(SetKeyInputString(sj("aあいう").c_str(), h), 0);
  EXPECT_EQ(entry_text(h), "aあい");  // 7 bytes cut to 5, not into う
  DrawKeyInputString(0, 0, h);
  EXPECT_TRUE(t::text_was_drawn("aあい"));

  EXPECT_EQ(DeleteKeyInput(h), 0);
  EXPECT_EQ(CheckKeyInput(h), -1);
  EXPECT_EQ(DeleteKeyInput(h), -1);
  EXPECT_EQ(CheckKeyInput(-5), -1);
}

// One turn's typing as the keys came: the editing keys act where they were
// pressed among the typed characters (a Backspace that empties the preset
// takes none of what is typed after it, as a save slot's name once lost its
// first character: 初場所二日目 stored as 場所二日目).
TEST_F(KeyInput, EditingKeysActInTheOrderTheyCame) {
  struct Step {
    const char* text;  // typed (UTF-8), or nullptr for the key
    int key;
  };
  struct Case {
    const char* what;
    const char* preset;
    std::vector<Step> steps;
    const char* want;
    int state;
  };
  const int back = KEY_INPUT_BACK, enter = KEY_INPUT_RETURN;
  const Case cases[] = {
      {"the preset's end erased, then typed",
       "初場所初日",
       {{nullptr, back}, {nullptr, back}, {"二日目", 0}},
       "初場所二日目",
       0},
      {"a Backspace on the emptied preset, then typed", "", {{nullptr, back}, {"初場所二日目", 0}}, "初場所二日目", 0},
      {"a Backspace after the first character takes it", "", {{"初", 0}, {nullptr, back}, {"場所", 0}}, "場所", 0},
      {"nothing typed after Enter is taken", "", {{"初場所", 0}, {nullptr, enter}, {"x", 0}}, "初場所", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int h = MakeKeyInput(20, 1, 0, 0);
    SetActiveKeyInput(h);
    SetKeyInputString(sj(c.preset).c_str(), h);
    for (const Step& step : c.steps) {
      if (step.text != nullptr) plat::type_text(sj(step.text));
      else plat::type_control(step.key);
    }
    EXPECT_EQ(CheckKeyInput(h), c.state);
    EXPECT_EQ(entry_text(h), c.want);
    DeleteKeyInput(h);
  }
}

TEST_F(KeyInput, HandleCharacterFilters) {
  struct Case {
    int single, digits, dbl;
    const char* typed;
    const char* want;
  };
  const Case cases[] = {
      {0, 0, 0, "a1あｱ", "a1あｱ"},
      {1, 0, 0, "a1あｱ", "a1ｱ"},
      {0, 1, 0, "a1あ2", "12"},
      {0, 0, 1, "a1あｱい", "あい"},
  };
  for (const Case& c : cases) {
    const int h = MakeKeyInput(20, 0, c.single, c.digits, c.dbl);
    SetActiveKeyInput(h);
    EXPECT_EQ(feed(h, c.typed, {KEY_INPUT_ESCAPE}), 0) << "Esc does not cancel without cancel_ok";
    EXPECT_EQ(entry_text(h), c.want) << c.typed;
    DeleteKeyInput(h);
  }
}

}  // namespace
