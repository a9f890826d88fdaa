// A whole new world made as the player makes it, for the tests and
// benchmarks that need a generated world: start-up's steps in English
// (the supplied data and lang folders copied into the working folder), then
// the founding's answers queued and the new world run.
#pragma once

#include "model/shell.h"
#include "support/working_folder.h"

namespace testing_support {

// The text table of `langmode` loaded, the English ring names, the settings,
// the name tables and the situation index; false when one of them fails.
bool new_world_tables_load();
// langmode English, then new_world_tables_load.
bool new_world_inputs_load();
// Queues the player's answers to a new world: confirm, read the explanation,
// keep the offers, type the stable's and the first wrestler's names, close
// the certificate. The kit must be started.
void new_world_answers_queue();
// The answers, then new_game_start. True when the world is running.
bool new_world_founded();
// A generated world in memory-short mode on `folder`: the supplied minimum,
// data and lang folders, the inputs, the founding. False when a step fails.
// (Inline: the benchmarks take this file without the working folder.)
inline bool generated_world_found(WorkingFolder& folder) {
  folder.write_supplied_minimum();
  for (const char* dir : {"data", "lang"})
    if (!folder.copy_supplied(dir)) return false;
  if (!new_world_inputs_load()) return false;
  memoryfusokuflag = 1;
  return new_world_founded();
}

}  // namespace testing_support
