#include "screens/wrestlers/banduke_tab.h"

#include "ui/placeholder_page.h"

void banduke_tab_run() { placeholder_page_run("banduke_tab_run"); }
