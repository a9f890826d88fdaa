/*
 * Draws a two-row confirmation page and turns the player's press into a ConfirmChoice. The waiting
 * form draws once, then loops until a press hits a target. Whether resume is drawn and accepted
 * follows game_state, read again for each press.
 */
#include "ui/confirm_page.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr UiRect kBackRow{187, 50, 637, 66};
// A press between the rows, at y 67 to 73, matches neither and the wait goes on.
constexpr UiRect kConfirmRow{187, 74, 637, 90};

bool game_running() { return game_state != kGameStateNoWorld; }

}  // namespace

void confirm_page_draw(const ConfirmPage& page, const std::string& confirm_text) {
  ClearDrawScreen();
  ui_frame_boxes_draw();
  DrawStringToHandle(page.title_x, 5, ui(page.title), colour_text(), font_small);
  DrawString(200, 50, ui(page.back), colour_choice());
  DrawString(200, 74, confirm_text.empty() ? ui(page.confirm) : confirm_text.c_str(), colour_choice());
  if (game_running()) DrawString(button_table_a.left[0], button_table_a.top[0], ui(page.resume), colour_choice());
  DrawString(187, 369, ui(page.help), page.help_warning ? colour_warning() : colour_text());
  present_frame();
  window_gone_check();
}

ConfirmChoice confirm_page(const ConfirmPage& page, const std::string& confirm_text) {
  confirm_page_draw(page, confirm_text);
  // confirm_page_draw drops the result of its window check, so game_state is read before waiting.
  if (game_state == kGameStateQuit) return ConfirmChoice::gone;
  for (;;) {
    wait_input_release_press();
    if (window_gone_check()) return ConfirmChoice::gone;
    if (game_running() && ui_panel_row_clicked(0)) return ConfirmChoice::resume;
    if (ui_rect_clicked(kBackRow) != 0) return ConfirmChoice::back;
    if (ui_rect_clicked(kConfirmRow) != 0) return ConfirmChoice::confirm;
    Sleep(1);
  }
}
