// The situation index: which bout situations an action is scored in, and the
// slot of each scored situation in a pair's score record.
#pragma once

// Clears waza_bosuu and waza_kouka, then numbers the allowed situations in
// key order into ai_index_table; returns (and stores in ai_index_count) the
// number of situation slots.
int ai_index_table_build();
