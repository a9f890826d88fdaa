// The number prompts, the file size, the file-name test, the percentage and
// the line cut.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/prompts.h"

namespace {

using namespace testing_support;

class PromptsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Every entry below is scripted in full; a closed window is queued where wanted.
    plat::test::set_close_when_dry(false);
  }
};

TEST_F(PromptsTest, PercentRoundsHalfUpAtTheFirstDecimal) {
  struct Case {
    int a, b, expected;
  };
  // clang-format off
  const Case cases[] = {{1, 3, 33},  {2, 3, 67},   {1, 8, 13},     {3, 3, 100},         {0, 7, 0},
                        {5, 40, 13}, {1, 40, 3},   {1, 400, 0},    {199, 200, 100},     {2147483, 2147483, 100},
                        {-1, 8, -12}};  // negative: truncation, never rounded
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(percent_calc(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

TEST_F(PromptsTest, StripNewlineCutsAtTheFirstLineFeedOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case c :
       {Case{"Asahi\r\n", "Asahi\r"}, Case{"Asahi", "Asahi"}, Case{"a\nb\n", "a"}, Case{"", ""}, Case{"\n", ""}}) {
    std::string s = c.in;
    strip_newline(s.data());
    EXPECT_STREQ(s.c_str(), c.out) << c.in;
  }
}

TEST_F(PromptsTest, FileSizeOfPresentEmptyAndMissingFiles) {
  folder.write_file("data/five.dat", "12345");
  folder.write_file("data/empty.dat", "");
  EXPECT_EQ(file_size_get("data\\five.dat"), 5);
  EXPECT_EQ(file_size_get("data\\empty.dat"), 0);
  EXPECT_EQ(file_size_get("data\\missing.dat"), -2);
  EXPECT_EQ(file_size_get("data"), -2);  // a folder is not a file
  EXPECT_EQ(game_state, 0);

  plat::test::set_window_gone_after_polls(1);
  EXPECT_EQ(file_size_get("data\\five.dat"), 5);  // an open file needs no pump
  EXPECT_EQ(file_size_get("data\\missing.dat"), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(PromptsTest, FileNameRules) {
  const std::string hyou = plat::cp932_from_utf8("表");  // trail byte 0x5C
  const std::string so = plat::cp932_from_utf8("ソ");    // trail byte 0x5C
  const std::string pipe_trail = "\x83\x7C";             // a katakana whose trail is '|'
  struct Case {
    std::string name;
    bool allowed;
  };
  // clang-format off
  const Case cases[] = {
      {"r_taro", true},
      {plat::cp932_from_utf8("横綱白鵬"), true},
      {hyou + so, true},
      {pipe_trail, true},
      {"a b", true},
      {plat::cp932_from_utf8("ｱｲｳ"), true},  // half-width katakana
      {std::string(240, 'a'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"a.dat", false},
      {"name.", false},
      {"a/b", false},
      {"a\\b", false},
      {"..\\save", false},
      {"c:", false},
      {"a*", false},
      {"a?", false},
      {"a\"b", false},
      {"<a>", false},
      {"a|b", false},
      {"a\tb", false},
      {"a\x7f", false},
      {" a", false},
      {"a ", false},
      {"\x95", false},        // a lead byte without its trail
      {"a\x95 b", false},     // a lead byte with a trail that cannot follow it
      {"\xFD", false},        // no character at all
      {std::string(241, 'a'), false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(file_name_allowed(c.name), c.allowed) << plat::utf8_from_cp932(c.name);
}

TEST_F(PromptsTest, CheckFileNameProbesInTempAndLeavesNothing) {
  const std::string hyou = plat::cp932_from_utf8("表");
  EXPECT_EQ(check_file_name("r_taro"), 0);
  EXPECT_EQ(check_file_name(hyou.c_str()), 0);
  ASSERT_TRUE(std::filesystem::is_directory(folder / "temp"));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "temp"));
  EXPECT_EQ(find_drawn("E15"), nullptr);
  EXPECT_EQ(find_drawn("E16"), nullptr);
}

TEST_F(PromptsTest, CheckFileNameRefusalsAreShownInRedAndWaitForAPress) {
  struct Case {
    const char* name;
    int expected;
    const char* first;
    const char* second;
  };
  std::filesystem::create_directories(folder / "temp" / "blocked");  // the probe cannot be a file there
  for (const Case c : {Case{"r_taro.dat", -3, "E15", "E3790"}, Case{"..", -3, "E15", "E3790"},
                       Case{"a\\b", -3, "E15", "E3790"}, Case{"blocked", -1, "E16", "E3791"}}) {
    SCOPED_TRACE(c.name);
    plat::test::clear_drawn_text();
    plat::test::queue_key_down(KEY_INPUT_RETURN);
    plat::test::queue_key_up(KEY_INPUT_RETURN);
    EXPECT_EQ(check_file_name(c.name), c.expected);
    EXPECT_EQ(plat::test::queued_events(), 1);  // the press was waited for; its release is left
    const auto* first = find_drawn(c.first);
    const auto* second = find_drawn(c.second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->x, 100);
    EXPECT_EQ(first->y, 300);
    EXPECT_EQ(second->x, 100);
    EXPECT_EQ(second->y, 350);
    EXPECT_EQ(first->color, GetColor(255, 0, 0));
  }
  EXPECT_FALSE(folder.exists("temp/r_taro.dat"));
  EXPECT_FALSE(folder.exists("a"));
}

TEST_F(PromptsTest, PromptNumberResultsAndTheReleaseWait) {
  type("0");
  EXPECT_EQ(prompt_number(), 0);
  EXPECT_TRUE(drawn_at("E3", 187, 349));
  EXPECT_TRUE(drawn_at("E4", 187, 369));

  // A key still held when the entry ends is waited out.
  type("2147483646");
  plat::test::queue_key_down(KEY_INPUT_X);
  plat::test::queue_key_up(KEY_INPUT_X);
  EXPECT_EQ(prompt_number(), 2147483646);
  EXPECT_EQ(plat::test::queued_events(), 0);

  cancel();
  EXPECT_EQ(prompt_number(), kPromptCancelled);

  cancel();
  EXPECT_EQ(prompt_jump_target(9), 9);
  type("0");
  EXPECT_EQ(prompt_jump_target(9), 1);
  plat::test::queue_close();
  EXPECT_EQ(prompt_number(), -1);
}

// ---- the blocking entries at a position ---------------------------------------------------

TEST_F(PromptsTest, EntriesAtAPositionTellAValueFromACancelAndAClosedWindow) {
  std::int32_t n = -7;
  type("0");  // outside 1..4: asked again
  type("3");
  EXPECT_TRUE(number_entry_at(340, 433, 4, 1, n));
  EXPECT_EQ(n, 3);
  cancel();
  n = -7;
  EXPECT_FALSE(number_entry_at(340, 433, 4, 1, n));
  EXPECT_EQ(n, -7);
  EXPECT_EQ(game_state, kGameStateNoWorld);
  std::array<char, 32> text{};
  type("Asa");
  EXPECT_TRUE(text_entry_at(342, 449, 10, text.data()));
  EXPECT_EQ(std::string(text.data()), "Asa");
  cancel();
  EXPECT_FALSE(text_entry_at(342, 449, 10, text.data()));
  EXPECT_EQ(game_state, kGameStateNoWorld);
  plat::test::queue_close();  // the window goes during the entry
  EXPECT_FALSE(text_entry_at(342, 449, 10, text.data()));
  EXPECT_EQ(game_state, kGameStateQuit);
  game_state = kGameStateRunning;
  EXPECT_FALSE(number_entry_at(340, 433, 2147483646, 0, n));
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
