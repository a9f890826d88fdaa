#include "season/cycle/champions_tournament.h"

void tournament_run() {}
