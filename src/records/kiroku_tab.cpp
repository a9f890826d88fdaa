/*
 * Runs the records tab as a plain page with its caption.
 */
#include "records/kiroku_tab.h"

#include "ui/frame.h"
#include "ui/plain_page.h"

void kiroku_tab_run() { plain_page_run(ui_tab_caption_entry(kTabKiroku)); }
