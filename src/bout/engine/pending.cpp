// Handlers still being written: each engineer deletes his own lines here when his file
// defines them, and the last one deletes this file.
#include "bout/engine/step.h"

namespace bout {
int action_kaesi(int) { return -1; }        // grip fights
int action_makikae(int) { return -1; }      // grip fights
int action_belt_throw(int) { return -1; }   // throws
int action_arm_throw(int) { return -1; }    // throws
int action_seme() { return -1; }            // main attack
}  // namespace bout
