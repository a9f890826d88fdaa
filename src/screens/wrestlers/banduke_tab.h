// The banzuke (ranking list) tab.
#pragma once

void banduke_tab_run();
