#include "screens/stables/stable_screens.h"

#include "model/shell.h"
#include "ui/frame.h"
#include "ui/plain_page.h"

namespace {
// The two lists belong to the stables tab and carry its caption; they need a
// world, and without one go back to the system tab.
void list_page(int caption) {
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  plain_page_run(caption);
}
}  // namespace

void heya_tab_run() { plain_page_run(ui_tab_caption_entry(kTabHeya)); }
void own_heya_tab_run() { plain_page_run(ui_tab_caption_entry(kTabOwnHeya)); }
void heya_list_run() { list_page(ui_tab_caption_entry(kTabHeya)); }
void tosiyori_list_run() { list_page(ui_tab_caption_entry(kTabHeya)); }
