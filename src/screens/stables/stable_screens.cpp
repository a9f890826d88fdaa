/*
 * Shows a plain page under the own-stable tab's caption.
 */
#include "screens/stables/stable_screens.h"

#include "ui/frame.h"
#include "ui/plain_page.h"

void own_heya_tab_run() { plain_page_run(ui_tab_caption_entry(kTabOwnHeya)); }
