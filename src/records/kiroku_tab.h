// The records tab.
#pragma once

void kiroku_tab_run();
