// The memory plan of the learning tables.
#pragma once

// Reads the two memory flags (writing a missing file with its default; a
// missing extension flag also creates the slots' missing per-opponent files),
// empties bug.txt and traces the flags, lowers a (1, 1) pair to (1, 0),
// allocates the tables the mode holds, falling back to normal or memory-short
// mode when the heap runs out, and clears the tables no file fills. A mode
// it changes is stored only once a world is committed in it
// (memory_mode_change_store). Returns 0, or -1 when a missing memory file or
// a per-slot file cannot be made.
int memory_plan_run();

// The notice page of the memory mode, held until a press (none in full
// mode); where the plan fell back for lack of memory, it says so and that the
// mode is kept once a world is saved in it.
void memory_notices_show();
