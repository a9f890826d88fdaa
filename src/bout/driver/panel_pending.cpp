// The progress panel is still to be built: until its file defines it, the
// practice series draws nothing here (deleted when the panel lands).
#include "bout/driver/practice.h"

void progress_panel_draw() {}
