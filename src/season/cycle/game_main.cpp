/*
 * Runs the plain page under the game tab's caption, unless game_state is no world or quit.
 */
#include "season/cycle/game_main.h"

#include "model/shell.h"
#include "ui/frame.h"
#include "ui/plain_page.h"

void game_main() {
  if (game_state == kGameStateNoWorld || game_state == kGameStateQuit) return;
  plain_page_run(ui_tab_caption_entry(kTabGame));
}
