/*
 * Both newspapers return at once with game_state set to running.
 */
#include "season/cycle/newspapers.h"

#include "model/shell.h"

void bashomaesinbun() { game_state = kGameStateRunning; }

void bashogosinbun() { game_state = kGameStateRunning; }
