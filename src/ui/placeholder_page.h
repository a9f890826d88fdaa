// A plain page for a screen whose real routine is not in the game yet: it
// names the screen, waits for a press and returns to its caller.
#pragma once

void placeholder_page_run(const char* screen_name);
