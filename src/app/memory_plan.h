// The memory plan of the learning tables and the situation index.
#pragma once

// Reads the two memory flags (creating missing files), empties bug.txt and
// writes the flag lines. Returns 0, or -1 when a file that must be written
// cannot be.
int memory_plan_run();
// The notice page of the memory mode, held until a press (none in full mode).
void memory_notices_show();
// Builds ai_index_table; returns the number of situation slots.
int ai_index_table_build();
inline constexpr int AI_RECORD_BYTES = 386;
