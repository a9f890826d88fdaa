// The network's choices for a wrestler whose tactic mode is deep: each fills
// the inputs, runs the forward pass and takes the largest output of its group,
// the search starting at a drawn output so that ties do not always fall the
// same way. One GetRand draw per call (none for the closing-in phase).
#pragma once

// TatiaiNerai 0..4 for self against opp.
int deep_choose_tatiai_nerai(int self, int opp);
// TatiaiPower 0..3 for self against opp.
int deep_choose_tatiai_power(int self, int opp);
// The action of the running bout's step: 1 or 2 apart, 3 closing in, 4..21 in
// a grip. side 1: actor is the bout's first wrestler, 2 the second.
int deep_choose_action(int actor, int other, int side);
