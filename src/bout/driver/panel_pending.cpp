// The practice series' progress panel: it draws nothing.
#include "bout/driver/practice.h"

void progress_panel_draw() {}
