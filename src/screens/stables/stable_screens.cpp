#include "screens/stables/stable_screens.h"

#include "model/shell.h"
#include "ui/placeholder_page.h"

namespace {
// The two lists need a world; without one they go back to the system tab.
void list_page(const char* name) {
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  placeholder_page_run(name);
}
}  // namespace

void heya_tab_run() { placeholder_page_run("heya_tab_run"); }
void own_heya_tab_run() { placeholder_page_run("own_heya_tab_run"); }
void heya_list_run() { list_page("heya_list_run"); }
void tosiyori_list_run() { list_page("tosiyori_list_run"); }
