#include "bout/driver/bout_screen.h"

void bout_screen_draw(int, int) {}
void bout_rikisi_panel_draw(int, int) {}
void bout_rikisi_panel_draw_vs(int, int, int) {}
