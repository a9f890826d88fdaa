// The start of a new world in full memory mode, for the benchmarks that
// found one as the tests do (they build tests/support/generated_world.cpp).
#pragma once

#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/generated_world.h"

namespace bench_support {

// Every global at program start, the new world's inputs loaded with the
// supplied settings, and both score tables and the per-opponent counters
// held. False when a step failed; the kit is not started yet.
inline bool full_memory_inputs_load() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  settings_state_reset();
  learning_state_reset();
  if (!testing_support::new_world_inputs_load()) return false;
  memoryfusokuflag = 0;
  memorykakuchouflag = 1;
  for (const auto& ref : kScoreTables) {
    if (!learning_table_take(ref)) return false;
  }
  for (const auto& ref : kExtensionTables) {
    if (!learning_table_take(ref)) return false;
  }
  return true;
}

}  // namespace bench_support
