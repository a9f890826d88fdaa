/*
 * Puts one press or typed number into the kit's input queue and then a fixed wait behind it, so a
 * run of these calls lays down a whole paced script before the screen runs.
 */
#include "support/paced_input.h"

#include "platform/kit.h"
#include "platform/test_support.h"

namespace testing_support {

namespace {
constexpr int kSettleMs = 300;
}  // namespace

void tap(Point p) {
  click(p);
  plat::test::queue_wait(kSettleMs);
}
void tap(int x, int y) { tap(Point{x, y}); }
void tap_right(Point p) {
  plat::test::queue_click(p.x, p.y, 2);
  plat::test::queue_wait(kSettleMs);
}
void tap_key(int scan_code) {
  press(scan_code);
  plat::test::queue_wait(kSettleMs);
}
void tap_row(int button) {
  click_button_a(button);
  plat::test::queue_wait(kSettleMs);
}
void type_number(const std::string& n) {
  plat::test::queue_text(n);
  plat::test::queue_wait(kSettleMs);
}
void close_with_enter() { tap_key(KEY_INPUT_RETURN); }

}  // namespace testing_support
