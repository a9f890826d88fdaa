// Input paced for screens that draw again and pause after each press: each
// press is followed by a pause, so that it does not arrive while the screen
// is still drawing and pausing after the one before (it would count as held
// there and be lost).
#pragma once

#include <string>

#include "support/screen_fixture.h"

namespace testing_support {

void tap(Point p);
void tap(int x, int y);
void tap_right(Point p);
void tap_key(int scan_code);
void tap_row(int button);  // button_table_a entry
// A number typed into an entry, then the pause.
void type_number(const std::string& n);
// A key that closes a nested screen's message, then the pause.
void close_with_enter();

}  // namespace testing_support
