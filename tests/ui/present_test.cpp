// Presenting and the input wait, on the virtual clock.
#include <gtest/gtest.h>

#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/present.h"

namespace {

class PresentTest : public testing_support::ScreenTest {};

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

}  // namespace
