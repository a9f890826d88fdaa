// The memory plan of the learning tables.
#pragma once

// Reads the two memory flags (writing a missing file with its default; a
// missing extension flag also creates the slots' missing per-opponent files),
// empties bug.txt and traces the flags, lowers a (1, 1) pair to (1, 0),
// allocates the tables the mode holds, falling back to normal or memory-short
// mode (and storing the fallback) when the heap runs out, and clears the
// tables no file fills. Returns 0, or -1 when a memory file or a per-slot file
// that must be written cannot be.
int memory_plan_run();

// The notice page of the memory mode, held until a press (none in full mode).
void memory_notices_show();
