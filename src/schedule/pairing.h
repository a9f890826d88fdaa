// The evening pairing of a tournament: the card of the next day (day index
// day - 11, 1..14) for all six divisions, from the standings, the days fought
// and the draft's working tables. Stablemates never meet, no pair repeats in
// a tournament, a wrestler who finds nobody in his division takes one from
// the divisions below, and makusita and below fight on their seven days only.
// Writes aite of that day index, torikumi_genan, torikumi_work_a/b and
// torikumi_top_count; no chance is drawn.
#pragma once

// The withdrawal-aware evening: wrestlers with kyuujou_flag 1 get -1 and are
// nobody's opponent. Pumps the window after each jonokuti initiator that
// searched (then returns at once when it is gone, aite of the day unchanged
// but for the challenge pairs) and once after writing the card; game_state
// becomes 1 when the window is gone.
void torikumi_day_make_kyuujou();

// The plain evening: every wrestler is paired whatever his kyuujou_flag. Pumps
// and pauses throughout and returns at the pump that finds the window gone;
// on the last evening (day index 14) also writes torikumisakusei.csv and
// torikumisakusei2.txt, showing a message and setting game_state 1 when one
// cannot be opened.
void torikumi_day_make();

// The top-rank challenge of the evening, run by the two above when warisettei
// is 1 from day index 2 on: makuuti positions 39 down to 16 close to the
// leader's wins against positions 8..0 they have not met, each top position
// given at most two challengers in a tournament. Writes aite of the day and
// the cells of both; pumps every iteration and returns when the window is
// gone, keeping the pairs made.
void torikumi_top_pair_kyuujou();
void torikumi_top_pair();
