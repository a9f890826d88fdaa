// The program's start-up and shutdown.
#pragma once

#include <span>

// Runs start-up, the screen dispatcher and shutdown; returns the exit code:
// 0 after a normal end, -1 after an ending on a failure (another copy of the
// game in the working folder, a folder or file that cannot be written or
// read, the kit failing, a fatal message; each said in words, game_fail) and
// after a window closed during start-up. The arguments are not used.
int WinMain(void* instance, void* previous, char* command_line, int show);
// Memory that could not be had (std::bad_alloc out of WinMain) ends the game
// like any other failure: its message, the kit shut down; the exit status.
int startup_memory_failure();

// The failures said before the text table is read take their English words
// from a table of their own: entry, its words (ASCII).
struct StartupEarlyText {
  int entry;
  const char* text;
};
std::span<const StartupEarlyText> startup_early_texts();

// The situation-index builder start-up calls (tests may replace it).
extern int (*startup_index_builder)();
