/*
 * Puts the game's global state back to its start values: first the shell, settings, world and
 * learning resets, then the routines other units registered, in registration order.
 */
#include "model/world_reset.h"

#include <algorithm>
#include <vector>

#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"

namespace {
// Built on first use: registrations run from other units' static initialisers.
std::vector<void (*)()>& module_resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

bool world_reset_register(void (*reset)()) {
  auto& resets = module_resets();
  // A null or repeated routine is dropped silently; the result only serves to initialise a static.
  if (reset != nullptr && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
  return true;
}

void world_reset_all() {
  shell_state_reset();
  settings_state_reset();
  world_state_reset();
  learning_state_reset();
  for (void (*reset)() : module_resets()) reset();
}
