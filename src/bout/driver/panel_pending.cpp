// The progress panel and the fast forward's status screen: they draw nothing.
#include "bout/driver/practice.h"

void progress_panel_draw() {}

void fast_forward_status_screen() {}
