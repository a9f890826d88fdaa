/*
 * Ends the tournament phase at once by setting game_state to running.
 */
#include "season/cycle/champions_tournament.h"

#include "model/shell.h"

void tournament_run() { game_state = kGameStateRunning; }
