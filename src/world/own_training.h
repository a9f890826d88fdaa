// Training of the player's own stable between two tournaments: when he runs
// its training, his wrestlers grow from their training amounts (the menu he
// sets plus the skill amounts collected in bouts) instead of by talent.
#pragma once

// One training step for every member of own_heya, in list order. Does nothing
// unless play_mode is 1. Afterwards each member's menu amounts are as the
// player set them and his other amounts 0..36 are cleared.
void own_heya_keiko_run();
