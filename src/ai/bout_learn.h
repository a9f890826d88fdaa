// Teaching a fought bout's result to the learning AI.
#pragma once

// After every bout that was fought (tournament day, play-off, champions
// tournament, practice), before anything resets the charge plans
// (tatiai_pattern_a, tatiai_pattern_b) or the bout log: counts the meeting
// and the charge plans, moves both wrestlers' charge scores, and rewards the
// winner's and punishes the loser's opening and grip-fight situations of the
// log, each situation once per side. a and b in the order the bout ran.
void bout_result_learn(int a, int b, int winner);
