/*
 * Shows a plain page under the stables tab's caption, ignoring the row.
 */
#include "screens/stables/posts/post_edit.h"

#include "ui/frame.h"
#include "ui/plain_page.h"

void tosiyori_post_edit(std::int32_t /*row*/) { plain_page_run(ui_tab_caption_entry(kTabHeya)); }
