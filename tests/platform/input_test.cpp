// Key and mouse queries: the SDL-to-DirectInput key table, the any-input test,
// the inactive window in window mode, and presses latched between polls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

class Input : public ::testing::Test {
 protected:
  void SetUp() override { t::reset(); }
  void TearDown() override { t::reset(); }
};

TEST(KeyTable, MapsTheKeysTheGameReads) {
  struct Case {
    const char* sdl_name;
    int scan;
  };
  // clang-format off
  const Case cases[] = {
      {"Escape", KEY_INPUT_ESCAPE}, {"1", KEY_INPUT_1},        {"0", KEY_INPUT_0},
      {"-", KEY_INPUT_MINUS},       {"Backspace", KEY_INPUT_BACK}, {"Tab", KEY_INPUT_TAB},
      {"Q", KEY_INPUT_Q},           {"Y", KEY_INPUT_Y},        {"P", KEY_INPUT_P},
      {"Return", KEY_INPUT_RETURN}, {"Left Ctrl", KEY_INPUT_LCONTROL}, {"A", KEY_INPUT_A},
      {"L", KEY_INPUT_L},           {"Left Shift", KEY_INPUT_LSHIFT}, {"Z", KEY_INPUT_Z},
      {"N", KEY_INPUT_N},           {"M", KEY_INPUT_M},        {"Right Shift", KEY_INPUT_RSHIFT},
      {"Keypad *", KEY_INPUT_MULTIPLY}, {"Left Alt", KEY_INPUT_LALT}, {"Space", KEY_INPUT_SPACE},
      {"CapsLock", KEY_INPUT_CAPSLOCK}, {"F1", KEY_INPUT_F1},  {"F10", 68},
      {"Keypad 7", KEY_INPUT_NUMPAD7}, {"Keypad -", KEY_INPUT_SUBTRACT}, {"Keypad +", KEY_INPUT_ADD},
      {"Keypad 0", KEY_INPUT_NUMPAD0}, {"Keypad .", KEY_INPUT_DECIMAL}, {"F11", 87},
      {"F12", 88},                  {"Keypad Enter", KEY_INPUT_NUMPADENTER}, {"Right Ctrl", KEY_INPUT_RCONTROL},
      {"Keypad /", KEY_INPUT_DIVIDE}, {"Right Alt", KEY_INPUT_RALT}, {"Home", KEY_INPUT_HOME},
      {"Up", KEY_INPUT_UP},         {"PageUp", KEY_INPUT_PGUP}, {"Left", KEY_INPUT_LEFT},
      {"Right", KEY_INPUT_RIGHT},   {"End", KEY_INPUT_END},    {"Down", KEY_INPUT_DOWN},
      {"PageDown", KEY_INPUT_PGDN}, {"Insert", KEY_INPUT_INSERT}, {"Delete", KEY_INPUT_DELETE},
      {"F13", 0},  // not a key of the game
  };
  // clang-format on
  for (const Case& c : cases) {
    const int sdl = plat::sdl_scancode_from_name(c.sdl_name);
    ASSERT_NE(sdl, 0) << c.sdl_name;
    EXPECT_EQ(plat::scan_code_from_sdl(sdl), c.scan) << c.sdl_name;
  }
  EXPECT_EQ(plat::scan_code_from_sdl(-1), 0);
  EXPECT_EQ(plat::scan_code_from_sdl(100000), 0);
}

TEST_F(Input, AnyInputTestReportsTheFirstHeldKeyOrMinusOne) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    int mouse_buttons;
    bool inside;
    bool active;
    bool pad;
    int check_type;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing", {}, 0, true, true, false, DX_CHECKINPUT_ALL, 0},
      {"lowest code first", {KEY_INPUT_DOWN, KEY_INPUT_A}, 0, true, true, false, DX_CHECKINPUT_ALL, KEY_INPUT_A},
      {"lock keys ignored", {KEY_INPUT_CAPSLOCK, KEY_INPUT_KANA, KEY_INPUT_KANJI}, 0, true, true, false,
       DX_CHECKINPUT_ALL, 0},
      {"key after lock keys", {KEY_INPUT_CAPSLOCK, KEY_INPUT_DELETE}, 0, true, true, false, DX_CHECKINPUT_ALL,
       KEY_INPUT_DELETE},
      {"key before mouse", {KEY_INPUT_RETURN}, 1, true, true, false, DX_CHECKINPUT_ALL, KEY_INPUT_RETURN},
      {"pad", {}, 0, true, true, true, DX_CHECKINPUT_ALL, -1},
      {"mouse inside", {}, MOUSE_INPUT_RIGHT, true, true, false, DX_CHECKINPUT_ALL, -1},
      {"mouse outside", {}, MOUSE_INPUT_LEFT, false, true, false, DX_CHECKINPUT_ALL, 0},
      {"mouse, window inactive", {}, MOUSE_INPUT_LEFT, true, false, false, DX_CHECKINPUT_ALL, 0},
      {"full screen inactive key", {KEY_INPUT_Y}, 0, true, false, false, DX_CHECKINPUT_ALL, KEY_INPUT_Y},
      {"keys only", {}, MOUSE_INPUT_LEFT, true, true, true, DX_CHECKINPUT_KEY, 0},
      {"mouse only", {KEY_INPUT_A}, MOUSE_INPUT_LEFT, true, true, false, DX_CHECKINPUT_MOUSE, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    t::reset();
    plat::InputState& in = plat::input();
    for (int k : c.keys) in.keys[static_cast<std::size_t>(k)] = true;
    in.mouse_buttons = c.mouse_buttons;
    in.mouse_inside = c.inside;
    in.pad_button = c.pad;
    t::set_active(c.active);
    EXPECT_EQ(CheckHitKeyAll(c.check_type), c.expected) << c.what;
  }
}

TEST_F(Input, InactiveWindowInWindowModeHidesKeys) {
  plat::input().keys[KEY_INPUT_ESCAPE] = true;
  ChangeWindowMode(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_ESCAPE), 1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_RETURN), 0);
  t::set_active(false);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_ESCAPE), 0);
  EXPECT_EQ(CheckHitKeyAll(), 0);
  ChangeWindowMode(0);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_ESCAPE), 1);
  EXPECT_EQ(CheckHitKey(-1), 0);
  EXPECT_EQ(CheckHitKey(256), 0);
}

TEST_F(Input, MouseQueriesReadTheScriptedState) {
  t::start();
  t::queue_mouse_move(639, 479);
  t::queue_mouse_down(MOUSE_INPUT_LEFT | MOUSE_INPUT_RIGHT);
  t::queue_mouse_up(MOUSE_INPUT_LEFT);
  t::queue_mouse_move(640, 10);
  int x = -1;
  int y = -1;
  GetMousePoint(&x, &y);
  ProcessMessage();
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  ProcessMessage();
  EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT | MOUSE_INPUT_RIGHT);
  Sleep(1);  // a release after the game has waited since the look is final
  ProcessMessage();
  EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_RIGHT);
  ProcessMessage();
  EXPECT_EQ(CheckHitKeyAll(), 0);  // right button held, cursor off the frame
  EXPECT_EQ(GetMousePoint(nullptr, nullptr), 0);
}

// A key pressed and released, held_ms apart, within one pump.
void tap(int scan, int held_ms = 0, bool latchable = true) {
  const int now = t::virtual_now();
  plat::key_edge(scan, true, latchable, now - held_ms);
  plat::key_edge(scan, false, latchable, now);
}

// A press that went down and up before any query looked at it is held for
// the next queries that look, for its hold time from the first look and
// until the game waits; so is one a query saw down that came up before the
// game waited since; one typed into a text entry is not.
TEST_F(Input, KeyPressedAndReleasedUnseenReadsAsOnePress) {
  t::start();
  t::advance_clock(100);
  tap(KEY_INPUT_Y);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 0);  // looking at another key leaves it latched
  t::advance_clock(500);                   // the game may stay busy for long
  EXPECT_EQ(CheckHitKeyAll(), KEY_INPUT_Y);
  Sleep(plat::kLatchedHoldMinMs - 1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 1);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 0);
  EXPECT_EQ(CheckHitKeyAll(), 0);  // once

  // Held on as long as it really was only past the repeat delay.
  tap(KEY_INPUT_A, 80);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  Sleep(79);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);
  tap(KEY_INPUT_A, plat::kRepeatDelayMs + 100);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  Sleep(plat::kRepeatDelayMs - 1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  Sleep(100);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);

  // Past its hold it stays held through pumps and looks that took long,
  // until the game waits (or a second has gone by).
  tap(KEY_INPUT_B);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_B), 1);
  t::advance_clock(200);
  ProcessMessage();
  EXPECT_EQ(CheckHitKey(KEY_INPUT_B), 1);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_B), 0);
  tap(KEY_INPUT_B);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_B), 1);
  t::advance_clock(plat::kLatchedHoldMaxMs);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_B), 0);

  // Three presses before a look count three times: each next one comes in
  // at the first wait after the one before read released, so a whole pass
  // of looks sees it; the wait for a release ends a held one at once.
  tap(KEY_INPUT_A);
  tap(KEY_INPUT_A, 50);
  tap(KEY_INPUT_A);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  Sleep(plat::kLatchedHoldMinMs);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  Sleep(plat::kLatchedHoldMinMs - 1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 1);
  EXPECT_EQ(plat::held_from_before(), 0);
  EXPECT_EQ(CheckHitKeyAll(), 0);
  Sleep(1);
  EXPECT_EQ(CheckHitKeyAll(), KEY_INPUT_A);
  Sleep(plat::kLatchedHoldMinMs);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_A), 0);

  // Seen while down and released before the game waited: held until it
  // waits (a pump between the input wait and the hit tests cannot take the
  // press away), the wait for a release not kept waiting; released after a
  // wait since the look: final.
  plat::key_edge(KEY_INPUT_N, true, true, t::virtual_now());
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 1);
  plat::key_edge(KEY_INPUT_N, false, true, t::virtual_now());
  t::advance_clock(200);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 1);
  EXPECT_EQ(CheckHitKeyAll(), KEY_INPUT_N);
  Sleep(1);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 0);
  plat::key_edge(KEY_INPUT_N, true, true, t::virtual_now());
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 1);
  plat::key_edge(KEY_INPUT_N, false, true, t::virtual_now());
  EXPECT_EQ(plat::held_from_before(), 0);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 0);
  plat::key_edge(KEY_INPUT_N, true, true, t::virtual_now());
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 1);
  Sleep(1);
  plat::key_edge(KEY_INPUT_N, false, true, t::virtual_now());
  EXPECT_EQ(CheckHitKey(KEY_INPUT_N), 0);

  // Typed into a text entry, dropped by one, or gone with the focus.
  tap(KEY_INPUT_RETURN, 0, false);
  tap(KEY_INPUT_1);
  plat::drop_key_latches();
  tap(KEY_INPUT_2);
  plat::drop_latches();
  EXPECT_EQ(CheckHitKeyAll(), 0);
}

TEST_F(Input, ClickMadeWhileBusyReadsAsHeldWhereItWent) {
  t::start();
  t::queue_quick_click(100, 200);
  t::queue_mouse_move(500, 400);
  ProcessMessage();  // arrives although the game has not looked
  EXPECT_EQ(plat::input().mouse_buttons, 0);
  ProcessMessage();  // the move waits for a look
  EXPECT_EQ(CheckHitKeyAll(DX_CHECKINPUT_KEY), 0);
  EXPECT_EQ(CheckHitKeyAll(DX_CHECKINPUT_MOUSE), -1);
  ProcessMessage();  // now the mouse moves on
  int x = 0;
  int y = 0;
  EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT);
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  Sleep(plat::kLatchedHoldMinMs);
  EXPECT_EQ(GetMouseInput(), 0);
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 400);

  // Two clicks at two places before a look: each read where it went down.
  for (const auto& [cx, cy] : {std::pair{10, 20}, std::pair{30, 40}}) {
    plat::input().mouse_x = cx;
    plat::input().mouse_y = cy;
    plat::button_edge(MOUSE_INPUT_LEFT, true, true, t::virtual_now());
    plat::button_edge(MOUSE_INPUT_LEFT, false, true, t::virtual_now());
  }
  plat::input().mouse_x = 500;
  plat::input().mouse_y = 400;
  for (const auto& [cx, cy] : {std::pair{10, 20}, std::pair{30, 40}}) {
    EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT);
    GetMousePoint(&x, &y);
    EXPECT_EQ(x, cx);
    EXPECT_EQ(y, cy);
    Sleep(plat::kLatchedHoldMinMs);
    EXPECT_EQ(GetMouseInput(), 0);
    GetMousePoint(&x, &y);
    EXPECT_EQ(x, 500);
    Sleep(1);
  }

  // Seen down, then moved off and released in the pump before the hit test:
  // held where it went down until the game waits.
  plat::input().mouse_x = 100;
  plat::button_edge(MOUSE_INPUT_LEFT, true, true, t::virtual_now());
  EXPECT_EQ(CheckHitKeyAll(DX_CHECKINPUT_MOUSE), -1);
  plat::input().mouse_x = 500;
  plat::button_edge(MOUSE_INPUT_LEFT, false, true, t::virtual_now());
  EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT);
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 100);
  Sleep(1);
  EXPECT_EQ(GetMouseInput(), 0);
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 500);
}

// A click of `buttons` made and released within one pump, at (x, y).
void click_tap(int buttons, int x = 10, int y = 20) {
  plat::input().mouse_x = x;
  plat::input().mouse_y = y;
  plat::button_edge(buttons, true, true, t::virtual_now());
  plat::button_edge(buttons, false, true, t::virtual_now());
}

// One turn of a waiting screen: a wait, then what the key test and the
// mouse test read ("-" for nothing), then the pause after an answer.
std::string turn();

// What eight such turns read, the turns that read nothing left out.
std::vector<std::string> presses_read() {
  std::vector<std::string> read;
  for (int i = 0; i < 8; ++i) {
    if (std::string r = turn(); r != "-") read.push_back(r);
  }
  return read;
}

std::string turn() {
  Sleep(1);
  std::string read;
  if (const int key = CheckHitKeyAll(DX_CHECKINPUT_KEY); key != 0) read += std::to_string(key);
  const int buttons = GetMouseInput();
  if ((buttons & MOUSE_INPUT_LEFT) != 0) read += "L";
  if ((buttons & MOUSE_INPUT_RIGHT) != 0) read += "R";
  Sleep(plat::kLatchedHoldMinMs);
  return read.empty() ? "-" : read;
}

// Quick presses of different sources made between two looks count each, in
// the order they were made; one in front that the screen's looks pass over
// gives way to the next.
TEST_F(Input, QuickPressesOfDifferentSourcesCountEachInTheOrderMade) {
  struct Case {
    const char* what;
    std::vector<std::function<void()>> presses;
    std::vector<std::string> turns;
  };
  const auto key = [](int scan) { return [scan] { tap(scan); }; };
  const auto button = [](int buttons) { return [buttons] { click_tap(buttons); }; };
  // The turns that read something, in order.
  const Case cases[] = {
      {"Enter then Esc", {key(KEY_INPUT_RETURN), key(KEY_INPUT_ESCAPE)}, {"28", "1"}},
      {"Esc then Enter", {key(KEY_INPUT_ESCAPE), key(KEY_INPUT_RETURN)}, {"1", "28"}},
      {"a click then a key", {button(MOUSE_INPUT_LEFT), key(KEY_INPUT_Y)}, {"L", "21"}},
      {"a key then a click", {key(KEY_INPUT_Y), button(MOUSE_INPUT_LEFT)}, {"21", "L"}},
      {"left then right click", {button(MOUSE_INPUT_LEFT), button(MOUSE_INPUT_RIGHT)}, {"L", "R"}},
      {"right then left click", {button(MOUSE_INPUT_RIGHT), button(MOUSE_INPUT_LEFT)}, {"R", "L"}},
      {"Enter, Esc, Enter", {key(KEY_INPUT_RETURN), key(KEY_INPUT_ESCAPE), key(KEY_INPUT_RETURN)}, {"28", "1", "28"}},
  };
  for (const Case& c : cases) {
    t::reset();
    t::start();
    for (const auto& press : c.presses) press();
    EXPECT_EQ(presses_read(), c.turns) << c.what;
  }

  // A screen that reads Enter alone: an Esc in front is passed over, and the
  // Enter behind it is seen at the third turn.
  t::reset();
  t::start();
  tap(KEY_INPUT_ESCAPE);
  tap(KEY_INPUT_RETURN);
  std::vector<int> enter;
  for (int i = 0; i < 4; ++i) {
    Sleep(1);
    enter.push_back(CheckHitKey(KEY_INPUT_RETURN));
    Sleep(plat::kLatchedHoldMinMs);
  }
  EXPECT_EQ(enter, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(CheckHitKey(KEY_INPUT_ESCAPE), 0);
}

// A screen that repeats a held press at its own pace (a step, then a 200 ms
// pause, else a 1 ms sleep): a click, made while the screen looks or while
// it was busy, steps once when it is shorter than the repeat delay, then on
// at the screen's pace. Shift is read for as long as it is held.
TEST_F(Input, HeldPressRepeatsOnlyAfterTheRepeatDelay) {
  struct Case {
    int press_ms;
    bool made_while_busy;
    int steps;
  };
  const Case cases[] = {
      {80, false, 1}, {200, false, 1}, {300, false, 1}, {450, false, 1}, {1000, false, 4},
      {80, true, 1},  {300, true, 1},  {450, true, 1},  {1000, true, 4},
  };
  for (const Case& c : cases) {
    t::reset();
    t::start();
    const int start = t::virtual_now();
    if (c.made_while_busy) {
      plat::button_edge(MOUSE_INPUT_LEFT, true, true, start - c.press_ms);
      plat::button_edge(MOUSE_INPUT_LEFT, false, true, start);
    } else {
      plat::button_edge(MOUSE_INPUT_LEFT, true, true, start);
    }
    int steps = 0;
    while (t::virtual_now() - start < c.press_ms + 400) {
      if (!c.made_while_busy && t::virtual_now() - start >= c.press_ms && plat::input().mouse_buttons != 0)
        plat::button_edge(MOUSE_INPUT_LEFT, false, true, t::virtual_now());
      if ((GetMouseInput() & MOUSE_INPUT_LEFT) != 0) {
        ++steps;
        Sleep(200);
      } else {
        Sleep(1);
      }
    }
    EXPECT_EQ(steps, c.steps) << c.press_ms << " ms, made while busy " << c.made_while_busy;
  }

  t::reset();
  t::start();
  plat::key_edge(KEY_INPUT_LSHIFT, true, true, t::virtual_now());
  EXPECT_EQ(CheckHitKey(KEY_INPUT_LSHIFT), 1);
  Sleep(200);
  EXPECT_EQ(CheckHitKey(KEY_INPUT_LSHIFT), 1);
}

// Presses made while the game works (a fast-forward, a save) are a backlog:
// the first wait for a press after the work began drops them, and a key held
// through it reads released until it comes up; presses after that count.
TEST_F(Input, BacklogOfLongWorkIsDroppedAtTheNextWait) {
  for (const bool screen_turn : {false, true}) {
    t::reset();
    t::start();
    plat::input_backlog_mark();
    for (int i = 0; i < 60; ++i) {
      tap(KEY_INPUT_RETURN, 20);
      t::advance_clock(40);
    }
    for (int i = 0; i < 20; ++i) click_tap(MOUSE_INPUT_LEFT);
    plat::key_edge(KEY_INPUT_RETURN, true, true, t::virtual_now());  // held on
    if (screen_turn) {
      plat::wait_event(1);
    } else {
      EXPECT_EQ(plat::held_from_before(), KEY_INPUT_RETURN);  // the release half waits for it
    }
    EXPECT_EQ(turn(), "-") << screen_turn;
    EXPECT_EQ(turn(), "-") << screen_turn;
    plat::key_edge(KEY_INPUT_RETURN, false, true, t::virtual_now());
    EXPECT_EQ(plat::held_from_before(), 0);
    EXPECT_EQ(turn(), "-") << screen_turn;
    tap(KEY_INPUT_RETURN);
    click_tap(MOUSE_INPUT_LEFT);
    EXPECT_EQ(presses_read(), (std::vector<std::string>{"28", "L"})) << screen_turn;
  }
  // Without long work the same presses wait in line.
  t::reset();
  t::start();
  tap(KEY_INPUT_RETURN);
  tap(KEY_INPUT_RETURN);
  EXPECT_EQ(plat::held_from_before(), 0);
  EXPECT_EQ(presses_read(), (std::vector<std::string>{"28", "28"}));
}

}  // namespace
