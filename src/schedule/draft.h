// The draft schedule of the next tournament: the whole first day's card of
// every division and provisional opponents on all fifteen days for the twenty
// highest-ranked wrestlers. Works on banduke_order and heyaID and writes
// torikumi_genan, torikumi_work_a/b and every record's aite and torikumi_no.
#pragma once

// The withdrawal-aware draft: wrestlers with kyuujou_flag 1 are left out
// (-1 everywhere). Pumps the window once, after clearing; when the window is
// gone game_state becomes 1 and the tables stay cleared.
void torikumi_plan_next_kyuujou();

// The plain draft: every wrestler takes part whatever his kyuujou_flag. Pumps
// the window throughout; when it is gone game_state becomes 1 and the draft is
// left incomplete with every aite entry still -1.
void torikumi_plan_next();
