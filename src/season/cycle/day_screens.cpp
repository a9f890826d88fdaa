/*
 * Both day screens return at once with game_state set to running.
 */
#include "season/cycle/day_screens.h"

#include "model/shell.h"

void firstday() { game_state = kGameStateRunning; }
void lastday() { game_state = kGameStateRunning; }
