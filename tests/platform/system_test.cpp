// The window lifecycle, the scripted input queue, the virtual clock, the
// present hooks and the frame dump of the headless backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/image.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

// The game's input wait: a release phase, then a press phase, 1 ms sleeps.
int wait_release_press() {
  int pm = 0;
  int hit = 0;
  while ((pm = ProcessMessage()) == 0 && CheckHitKeyAll(DX_CHECKINPUT_ALL) != 0) Sleep(1);
  while (pm == 0 && (pm = ProcessMessage()) == 0 && (hit = CheckHitKeyAll(DX_CHECKINPUT_ALL)) == 0) Sleep(1);
  return pm != 0 ? -1 : hit;
}

class System : public ::testing::Test {
 protected:
  void SetUp() override { t::reset(); }
  void TearDown() override { t::reset(); }
};

TEST_F(System, ProcessMessageFollowsTheWindowLifecycle) {
  EXPECT_EQ(ProcessMessage(), 0);  // no window yet: nothing to report
  EXPECT_EQ(t::poll_count(), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(DxLib_End(), 0);
  EXPECT_EQ(DxLib_End(), 0);
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ProcessMessage(), -1);
}

TEST_F(System, WindowGoneAfterPollsStaysGone) {
  t::set_close_when_dry(false);
  ASSERT_EQ(DxLib_Init(), 0);
  ProcessMessage();
  t::set_window_gone_after_polls(3);
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(ProcessMessage(), -1);
  EXPECT_EQ(GetNowCount(), 0);
}

// A termination request, Ctrl+C and a closed terminal each end the game
// through its normal path.
TEST_F(System, TerminationSignalEndsTheWindowAtTheNextPump) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    t::reset();
    t::set_close_when_dry(false);
    ASSERT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    std::raise(signal);
    EXPECT_EQ(ProcessMessage(), -1);
  }
}

TEST_F(System, WaitTimerAdvancesTheVirtualClockWhilePumping) {
  t::start();
  t::set_close_when_dry(false);
  const int polls = t::poll_count();
  EXPECT_EQ(WaitTimer(100), 0);
  EXPECT_EQ(GetNowCount(), 100);
  EXPECT_EQ(t::poll_count() - polls, 100);
  Sleep(5);
  t::advance_clock(7);
  EXPECT_EQ(t::virtual_now(), 112);

  // A window that goes while waiting ends the wait at once.
  t::set_window_gone_after_polls(10);
  EXPECT_EQ(WaitTimer(1000), -1);
  EXPECT_EQ(GetNowCount(), 112 + 9);
}

TEST_F(System, ClickIsSeenByTheInputWaitAndTheDryQueueClosesTheWindow) {
  t::start();
  t::queue_click(100, 200);
  EXPECT_EQ(wait_release_press(), -1);  // mouse button
  int x = 0, y = 0;
  GetMousePoint(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT);  // still held when the wait returns

  // The release is applied in the next release phase; then the queue is dry.
  EXPECT_EQ(wait_release_press(), -1);
  EXPECT_EQ(GetMouseInput(), 0);
  EXPECT_EQ(ProcessMessage(), -1);
}

TEST_F(System, EventsWaitForTheGameToLookAtTheInput) {
  t::start();
  t::queue_key_press(KEY_INPUT_Y);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ProcessMessage(), 0);  // pumps without queries: nothing applied
  EXPECT_EQ(t::queued_events(), 3);                            // down, a 1 ms hold, up
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 0);
  ProcessMessage();
  ProcessMessage();  // no query in between: the release is held back
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 1);
  ProcessMessage();  // the hold: still down in the same millisecond
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 1);
  Sleep(1);
  ProcessMessage();
  EXPECT_EQ(CheckHitKey(KEY_INPUT_Y), 0);
}

TEST_F(System, QueuedWaitHoldsTheNextEventOnTheClock) {
  t::start();
  t::queue_wait(50);
  t::queue_key_down(KEY_INPUT_RETURN);
  EXPECT_EQ(wait_release_press(), KEY_INPUT_RETURN);
  EXPECT_GE(GetNowCount(), 50);
  EXPECT_LE(GetNowCount(), 52);
}

TEST_F(System, QueuedCloseAndTextReachTheGame) {
  t::start();
  t::queue_text("abc");
  t::queue_text_cancel();
  t::queue_close();
  CheckHitKeyAll();
  ProcessMessage();
  EXPECT_EQ(plat::input().typed, "abc");
  EXPECT_EQ(plat::input().typed_controls, (std::vector<plat::TypedControl>{{3, KEY_INPUT_RETURN}}));
  CheckHitKeyAll();
  ProcessMessage();
  EXPECT_EQ(plat::input().typed_controls,
            (std::vector<plat::TypedControl>{{3, KEY_INPUT_RETURN}, {3, KEY_INPUT_ESCAPE}}));
  ClearInputCharBuf();
  EXPECT_TRUE(plat::input().typed.empty());
  EXPECT_TRUE(plat::input().typed_controls.empty());
  CheckHitKeyAll();
  EXPECT_EQ(ProcessMessage(), -1);
}

// The benchmarks' split: presents, waits and pumps each counted to their own
// kind while timing is on, and nothing after a reset; a window closed by hand
// is gone at the next pump.
TEST_F(System, KitCallsAreTimedByKindAndTheWindowClosesByHand) {
  t::set_close_when_dry(false);
  ASSERT_EQ(DxLib_Init(), 0);
  ProcessMessage();
  ScreenFlip();
  EXPECT_EQ(t::kit_times().polls + t::kit_times().presents, 0);  // timing off
  t::time_kit_calls(true);
  ScreenFlip();
  Sleep(5);
  WaitTimer(3);
  ProcessMessage();
  ProcessMessage();
  const t::KitTimes k = t::kit_times();
  EXPECT_EQ(k.presents, 1);
  EXPECT_EQ(k.waits, 2);
  EXPECT_EQ(k.polls, 2);
  t::close_window();
  EXPECT_EQ(ProcessMessage(), -1);
  t::reset();
  ProcessMessage();
  EXPECT_EQ(t::kit_times().polls, 0);
}

TEST_F(System, StartUpCallsAreRecordedOnlyWhileRecording) {
  SetGraphMode(640, 480, 16);
  t::record_calls(true);
  ChangeWindowMode(1);
  EXPECT_EQ(SetGraphMode(800, 600, 16), -1);  // only the two screen sizes exist
  EXPECT_EQ(SetGraphMode(1024, 768, 32), 0);
  DxLib_Init();
  EXPECT_EQ(t::calls(), (std::vector<std::string>{"ChangeWindowMode", "SetGraphMode", "SetGraphMode", "DxLib_Init"}));
  EXPECT_EQ(GetWindowModeFlag(), 1);
  EXPECT_EQ(plat::kit().graph_width, 1024);
}

TEST_F(System, ScreenFlipHandsTheFrameToTheHooks) {
  t::start();
  plat::frame()[5 * plat::kScreenWidth + 3] = 0x123456;
  std::vector<std::uint32_t> seen;
  t::add_present_hook([&](const std::uint32_t* f) { seen.push_back(f[5 * plat::kScreenWidth + 3]); });
  ScreenFlip();
  ScreenFlip();
  EXPECT_EQ(t::present_count(), 2);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0x123456, 0x123456}));
  EXPECT_EQ(t::pixel(3, 5), 0x123456u);
  EXPECT_EQ(t::pixel(-1, 5), 0u);
  EXPECT_EQ(t::pixel(640, 5), 0u);
}

TEST_F(System, SavedFrameDecodesToTheSamePixels) {
  std::vector<std::uint32_t> f(plat::kScreenWidth * plat::kScreenHeight, 0x000000);
  f[0] = 0xFF0000;
  f[639] = 0x00FF00;
  f[479 * 640 + 1] = 0x0000FF;
  const auto path = std::filesystem::temp_directory_path() / ("frame_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(t::save_frame_png(path.string(), f.data()));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  plat::Image image;
  ASSERT_TRUE(plat::decode_image(bytes.data(), bytes.size(), image));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(image.pixels[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixels[639] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(image.pixels[479 * 640 + 1] & 0xFFFFFF, 0x0000FFu);
  EXPECT_FALSE(t::save_frame_png("/nonexistent-dir/x.png", f.data()));
}

TEST_F(System, DrawnTextIsMatchedAfterConversion) {
  plat::record_text("\x8D\x91\x8B\x5A", 10, 20, 0xFFFFFF, 16, false, 32);  // 国技 in CP932
  ASSERT_EQ(t::drawn_text().size(), 1u);
  EXPECT_EQ(t::drawn_text()[0].x, 10);
  EXPECT_TRUE(t::text_was_drawn("国"));
  EXPECT_FALSE(t::text_was_drawn("場所"));
  t::clear_drawn_text();
  EXPECT_FALSE(t::text_was_drawn("国"));
}

TEST_F(System, ResetRestoresAFreshState) {
  t::start();
  t::queue_key_down(KEY_INPUT_A);
  t::record_calls(true);
  t::advance_clock(30);
  ChangeWindowMode(1);
  ScreenFlip();
  t::reset();
  EXPECT_EQ(ProcessMessage(), 0);
  EXPECT_FALSE(plat::kit().initialised);
  EXPECT_FALSE(plat::kit().window_mode);
  EXPECT_EQ(t::queued_events(), 0);
  EXPECT_EQ(t::virtual_now(), 0);
  EXPECT_EQ(t::present_count(), 0);
  EXPECT_TRUE(t::calls().empty());
  EXPECT_TRUE(plat::backend().is_headless());
}

}  // namespace
