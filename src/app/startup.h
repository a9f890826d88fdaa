// The program's start-up and shutdown.
#pragma once

// Runs start-up, the screen dispatcher and shutdown; returns the exit code
// (0 after a normal end and after the silent endings before the window
// exists, -1 after a kit failure, a fatal message or a window closed during
// start-up). The arguments are not used.
int WinMain(void* instance, void* previous, char* command_line, int show);

// The situation-index builder start-up calls (tests may replace it).
extern int (*startup_index_builder)();
