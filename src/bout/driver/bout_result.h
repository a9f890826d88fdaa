// Writing a tournament day's results into the wrestlers' records: the day's
// marks, technique and time, the stamina spent, the streaks, the career and
// head-to-head counts, the top-rank counters and the kinboshi bonus. Both
// work on the stored values (after the bout's records were put back) on day
// index day - 11, from bout_steps, kimarite_tag and the charge powers the
// bout left in bout_context.
#pragma once

// The fought bout of first wrestler a against b, r = 1 when a won, 2 when b won.
void bout_result_write(int a, int b, int r);
// The default win of a wrestler without an opponent: his record alone.
void bout_default_win_write(int a);
