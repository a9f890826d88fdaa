/*
 * Runs the tab as a plain page under its caption entry.
 */
#include "screens/wrestlers/banduke_tab.h"

#include "ui/frame.h"
#include "ui/plain_page.h"

void banduke_tab_run() { plain_page_run(ui_tab_caption_entry(kTabBanduke)); }
