// Charge stages still being written: deleted when their file defines them.
#include "bout/driver/charge.h"

void charge_plans_choose(int, int) {}
void charge_adapt(int, int) {}
void charge_plans_finish(int, int) {}
void charge_resolve(int, int) {}
