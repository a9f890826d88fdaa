/*
 * Draws a border and the given name, waits for one press and returns, skipping the pause when the
 * window is gone.
 */
#include "ui/placeholder_page.h"

#include "model/shell.h"
#include "platform/kit.h"
#include "ui/present.h"

void placeholder_page_run(const char* screen_name) {
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, GetColor(150, 150, 150), 0);
  DrawString(187, 24, screen_name, GetColor(190, 190, 190));
  present_frame();
  wait_input_release_press();
  if (window_gone_check()) return;
  WaitTimer(200);
}
