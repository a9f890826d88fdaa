// Presenting and the input wait, on the virtual clock; wrapped lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/shell.h"
#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/folder_lock.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

class PresentTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The input wait and the hit tests are timed on blank pictures: no screen is drawn.
    testing_support::layout_check(false);
  }
};

TEST_F(PresentTest, PresentFrameStoresTheTime) {
  plat::test::advance_clock(40);
  const int before = plat::test::present_count();
  present_frame();
  EXPECT_EQ(plat::test::present_count(), before + 1);
  EXPECT_EQ(last_present_time, 40);
}

TEST_F(PresentTest, RefreshPresentsOnlyWhenMoreThanTheIntervalPassed) {
  present_frame();
  const int base = plat::test::present_count();
  plat::test::advance_clock(17);
  refresh_if_stale();
  EXPECT_EQ(plat::test::present_count(), base);
  plat::test::advance_clock(1);
  refresh_if_stale();
  EXPECT_EQ(plat::test::present_count(), base + 1);
}

TEST_F(PresentTest, WaitNeedsAReleaseBeforeThePress) {
  plat::test::queue_key_down(KEY_INPUT_Y);  // still held from the previous screen
  ProcessMessage();
  CheckHitKeyAll();  // the previous screen saw it
  plat::test::queue_wait(50);
  plat::test::queue_key_up(KEY_INPUT_Y);
  plat::test::queue_key_down(KEY_INPUT_N);
  const int got = wait_input_release_press();
  EXPECT_EQ(got, KEY_INPUT_N);
  EXPECT_GE(plat::test::virtual_now(), 50);
  EXPECT_EQ(key_held(KEY_INPUT_N), 1);  // the wait consumes nothing
}

// A click made while the screen was busy (down and up before it looked) ends
// the wait, is seen by the hit tests after it where it was made, and counts
// once: the next wait waits for a new press.
TEST_F(PresentTest, ClickMadeWhileBusyIsOnePressForTheWaitAndTheHitTests) {
  present_frame();
  plat::test::queue_quick_click(100, 200);
  plat::test::queue_mouse_move(500, 400);  // the mouse moves on after the click
  plat::test::queue_wait(5);
  plat::test::queue_click(300, 300);
  for (int i = 0; i < 3; ++i) ProcessMessage();  // busy: pumping, not looking
  EXPECT_EQ(wait_input_release_press(), -1);
  ProcessMessage();
  EXPECT_EQ(ui_rect_clicked(90, 190, 110, 210), 1);
  EXPECT_EQ(ui_rect_clicked(490, 390, 510, 410), 0);

  const int before = plat::test::virtual_now();
  EXPECT_EQ(wait_input_release_press(), -1);
  EXPECT_GE(plat::test::virtual_now() - before, 5);
  EXPECT_EQ(ui_rect_clicked(290, 290, 310, 310), 1);
  EXPECT_EQ(ui_rect_clicked(90, 190, 110, 210), 0);
}

TEST_F(PresentTest, KeyPressedWhileBusyIsOnePress) {
  plat::test::queue_quick_key_press(KEY_INPUT_Y);
  plat::test::queue_wait(5);
  plat::test::queue_key_press(KEY_INPUT_N);
  ProcessMessage();
  EXPECT_EQ(wait_input_release_press(), KEY_INPUT_Y);
  EXPECT_EQ(key_held(KEY_INPUT_Y), 1);
  EXPECT_EQ(wait_input_release_press(), KEY_INPUT_N);
}

// A key held from the previous screen is still waited out; a click latched
// meanwhile is not lost in that release half.
TEST_F(PresentTest, ReleaseHalfWaitsOutWhatWasHeldButKeepsALatchedClick) {
  plat::test::queue_key_down(KEY_INPUT_Y);
  ProcessMessage();
  CheckHitKeyAll();  // the previous screen saw it
  plat::test::queue_quick_click(100, 200);
  plat::test::queue_wait(50);
  plat::test::queue_key_up(KEY_INPUT_Y);
  EXPECT_EQ(wait_input_release_press(), -1);
  EXPECT_GE(plat::test::virtual_now(), 50);
  EXPECT_EQ(ui_rect_clicked(90, 190, 110, 210), 1);
}

TEST_F(PresentTest, WaitRepresentsAStaleFrameAboutEvery18Ms) {
  plat::test::queue_wait(100);
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  const int base = plat::test::present_count();
  wait_input_release_press();
  const int presents = plat::test::present_count() - base;
  EXPECT_GE(presents, 5);
  EXPECT_LE(presents, 7);
}

TEST_F(PresentTest, WaitReturnsAtOnceWhenTheWindowIsGone) {
  plat::test::queue_close();
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  CheckHitKeyAll();
  EXPECT_EQ(wait_input_release_press(), -1);
  EXPECT_EQ(wait_input_release_press(), -1);
}

TEST_F(PresentTest, KeyHeldIgnoresAnInactiveWindowOnlyInWindowMode) {
  plat::test::queue_key_down(KEY_INPUT_ESCAPE);
  CheckHitKeyAll();
  ProcessMessage();
  plat::test::set_active(false);
  EXPECT_EQ(key_held(KEY_INPUT_ESCAPE), 1);  // full screen reads the key regardless
  DxLib_End();
  plat::test::reset();
  ChangeWindowMode(1);
  ASSERT_EQ(DxLib_Init(), 0);
  plat::test::queue_key_down(KEY_INPUT_ESCAPE);
  CheckHitKeyAll();
  ProcessMessage();
  plat::test::set_active(false);
  EXPECT_EQ(key_held(KEY_INPUT_ESCAPE), 0);
}

// The folder's lock lost (the folder moved away and another made at its
// path): the game ends naming the folder where this copy's world now lies, on
// standard error as the system gives it and in the window as its font can (a
// letter outside Shift-JIS drawn as '?').
TEST_F(PresentTest, ALostFolderLockEndsTheGameNamingTheFolder) {
  namespace fs = std::filesystem;
  const fs::path previous = fs::current_path();
  const fs::path at = fs::temp_directory_path() / ("sorelund-añejo-" + std::to_string(getpid()));
  const fs::path away = at.string() + "-away";
  fs::create_directories(at);
  fs::current_path(at);
  ASSERT_EQ(plat::folder_lock_take(), plat::FolderLock::taken);
  EXPECT_TRUE(folder_lock_kept());
  fs::rename(at, away);
  fs::create_directory(at);
  game_state = kGameStateRunning;

  testing::internal::CaptureStderr();
  EXPECT_FALSE(folder_lock_kept());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "E13884\n" + away.string() + "\nE13885\nE13886\n");
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(game_failed);
  const std::string shown = plat::cp932_from_utf8(away.string());
  EXPECT_NE(shown.find("a?ejo"), std::string::npos);
  EXPECT_NE(testing_support::find_drawn(shown), nullptr);
  EXPECT_NE(testing_support::find_drawn("E13886"), nullptr);

  plat::reset_folder_lock_state();
  fs::current_path(previous);
  fs::remove_all(at);
  fs::remove_all(away);
}

}  // namespace

// A failure that ends the game is said on standard error, with the window
// open or not, drawn and waited on only in an open window, and makes the
// program's exit status a failure.
TEST_F(PresentTest, FailuresAreSaidOnStandardErrorAndDrawnWhileTheWindowIsOpen) {
  testing_support::set_entry(13876, "E13876 %s");
  testing_support::set_entry(4818, "E4818 %s");
  struct Case {
    const char* name;
    bool window_open;
    void (*end)();
    const char* said;
    const char* drawn;  // the last line drawn, or nullptr: nothing drawn
  };
  const Case cases[] = {
      {"a file not written", true, [] { file_unwritable_end("data\\windowsettei.dat"); },
       "E13870\nE13876 data/windowsettei.dat\nE13871\nE13872\n", "E13872"},
      {"before the window", false, [] { file_unreadable_end("lang\\lang_eng.dat"); },
       "E13873\nE13876 lang/lang_eng.dat\nE13874\nE13875\n", nullptr},
      {"memory", true, memory_failure_end, "E13877\nE13878\nE13879\n", "E13879"},
      {"a save not completed", true, [] { save_incomplete_end("data\\save.dat"); },
       "E13887\nE13876 data/save.dat\nE13888\nE13889\n", "E13889"},
      {"a message of its own", true, [] { message_pair_quit(4106, colour_white()); }, "E4106\nE4107\n", "E4107"},
      {"a line that names its file", true,
       [] {
         message_line_with_file(4818, "data\\dat\\kyuujou3.dat", {14706, 14707}, true, colour_text());
       },
       "E4818 data/dat/kyuujou3.dat\nE14706\nE14707\n", "E14707"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_kit();
    if (!c.window_open) DxLib_End();
    game_state = kGameStateRunning;
    game_failed = false;
    testing::internal::CaptureStderr();
    c.end();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(game_failed);
    if (c.drawn != nullptr) {
      EXPECT_NE(testing_support::find_drawn(c.drawn), nullptr);
    } else {
      EXPECT_TRUE(plat::test::drawn_text().empty());
    }
  }
}

// The notice's wait line stands at its lines' margin: one margin for the
// page, moved left only as far as keeps the line inside the right margin,
// and never left of the notice's own margin.
TEST_F(PresentTest, TheNoticesWaitLineStandsAtItsLinesMargin) {
  struct Case {
    const char* name;
    int lines_x;
    const char* wait_text;
    int wait_x;
  };
  const std::string wide(60, 'w');  // 480 px at the font's size 16
  const Case cases[] = {
      {"lines in the message strip", 187, "E14410", 187},
      {"the standard message's place", 250, "E14410", 250},
      {"lines from the window's edge", 0, "E14410", kNoticeLeft},
      {"a wait line too wide for the lines' margin", 250, wide.c_str(), kNoticeRight - 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::set_entry(kNoticeWaitEntry, c.wait_text);
    plat::test::clear_drawn_text();
    plat::test::queue_key_press(KEY_INPUT_SPACE);
    notice_page({{"E101", c.lines_x, 369, colour_text()}});
    EXPECT_TRUE(testing_support::drawn_at("E101", std::max(c.lines_x, kNoticeLeft), 369));
    EXPECT_TRUE(testing_support::drawn_at(c.wait_text, c.wait_x, 457));
  }
}

// A wrapped text's lines: as long as fits, broken after a space where the
// line has one; and no line starts with a stop, a comma or a closing mark
// (the Japanese line-breaking rule): the character before goes along.
TEST_F(PresentTest, WrappedLinesNeverStartWithAStopOrAClosingMark) {
  SetFontSize(16);
  const auto kanji = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "相";
    return s;
  };
  const std::string line28 = plat::cp932_from_utf8(kanji(28));
  const int width = GetDrawStringWidth(line28.c_str(), -1);
  struct Case {
    const char* what;
    std::string text;                // UTF-8
    std::vector<std::string> lines;  // UTF-8
  };
  const Case cases[] = {
      {"fits", kanji(28), {kanji(28)}},
      {"full stop", kanji(28) + "。", {kanji(27), "相。"}},
      {"comma", kanji(28) + "、次", {kanji(27), "相、次"}},
      {"closing bracket", kanji(28) + "）", {kanji(27), "相）"}},
      {"closing quote", kanji(28) + "」と", {kanji(27), "相」と"}},
      {"two in a row", kanji(28) + "」。", {kanji(27), "相」。"}},
      {"small kana", kanji(28) + "ょう", {kanji(27), "相ょう"}},
      {"three lines", kanji(56) + "。", {kanji(28), kanji(27), "相。"}},
      {"after a space", "ab " + std::string(50, 'c') + " de.", {"ab " + std::string(50, 'c') + " ", "de."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> want;
    for (const std::string& l : c.lines) want.push_back(plat::cp932_from_utf8(l));
    EXPECT_EQ(text_lines_wrapped(plat::cp932_from_utf8(c.text), width), want);
  }
}

// A result mark and its line: a letter or a kanji stands a half-width space
// from the technique on either side ("W yorikiri", "yorikiri W", "負 寄り切り"),
// a symbol joined to it ("○寄り切り"); a line too long for what the mark leaves
// of the column is drawn smaller there and never runs into the mark.
TEST_F(PresentTest, AMarkStandsApartFromItsLineUnlessItIsASymbol) {
  SetFontSize(12);
  struct Case {
    const char* mark;  // UTF-8
    bool mark_left;
    const char* line;  // UTF-8
    int gap;
  };
  const Case cases[] = {
      {"W", true, "yorikiri", 6},       {"L", false, "yorikiri", 6},     {"負", true, "寄り切り", 6},
      {"勝", false, "寄り切り", 6},     {"○", true, "寄り切り", 0},      {"●", false, "寄り切り", 0},
      {"W", false, "shitatehineri", 6}, {"L", true, "shitatehineri", 6},
  };
  constexpr int kLeft = 268, kRight = 354;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark + std::string(" ") + c.line);
    const std::string mark = plat::cp932_from_utf8(c.mark), line = plat::cp932_from_utf8(c.line);
    plat::test::clear_drawn_text();
    marked_line_draw(kLeft, kRight, 100, c.mark_left, mark.c_str(), 1, line, 2);
    const auto* m = testing_support::find_drawn(mark);
    const auto* l = testing_support::find_drawn(line);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(l, nullptr);
    if (c.mark_left) {
      EXPECT_EQ(m->x, kLeft);
      EXPECT_EQ(l->x, m->x + m->width + c.gap);
      EXPECT_LE(l->x + l->width, kRight);
    } else {
      EXPECT_EQ(m->x + m->width, kRight);
      EXPECT_EQ(l->x, kLeft);
      EXPECT_LE(l->x + l->width + c.gap, m->x);
    }
  }
}
