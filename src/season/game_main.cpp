#include "season/game_main.h"

#include "model/shell.h"
#include "ui/placeholder_page.h"

void game_main() {
  if (game_state == kGameStateNoWorld || game_state == kGameStateQuit) return;
  placeholder_page_run("game_main");
}
