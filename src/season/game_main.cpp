#include "season/game_main.h"

#include "app/placeholder_page.h"
#include "model/shell.h"

void game_main() {
  if (game_state == kGameStateNoWorld || game_state == kGameStateQuit) return;
  placeholder_page_run("game_main");
}
