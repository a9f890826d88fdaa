#include "app/system_tab.h"

#include "app/placeholder_page.h"

void system_tab_run() { placeholder_page_run("system_tab_run"); }
