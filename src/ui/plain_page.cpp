/*
 * Draws the frame with a caption, waits for one press and turns it into a change of screen_id, a
 * clicked tab taking precedence over Esc.
 */
#include "ui/plain_page.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

void plain_page_run(int caption) {
  ui_frame_screen();
  DrawString(187, 24, ui(caption), colour_text());
  present_frame();
  wait_input_release_press();
  if (window_gone_check()) return;
  if (const ScreenId tab = ui_tab_row_clicked(-1); tab != ScreenId::none) {
    screen_id = tab;
  } else if (key_held(KEY_INPUT_ESCAPE) == 1) {
    screen_id = ScreenId::system_tab;
  }
  WaitTimer(200);
}
