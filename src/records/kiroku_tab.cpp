#include "records/kiroku_tab.h"

#include "ui/placeholder_page.h"

void kiroku_tab_run() { placeholder_page_run("kiroku_tab_run"); }
