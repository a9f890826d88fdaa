// The start of a new world for the benchmarks that found one as the tests do
// (they build tests/support/generated_world.cpp): full memory mode as
// start-up prepares it, or memory-short mode; and a fast forward far ahead.
#pragma once

#include "ai/deep.h"
#include "ai/mt.h"
#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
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

// A new world founded headless in full memory mode as start-up prepares it:
// the bout random ranges, the tuning CSVs, fresh network weights from
// `seed`, and the draws seeded with it. False when a step failed.
inline bool full_memory_world_found(std::uint32_t seed) {
  if (!full_memory_inputs_load()) return false;
  bout_rand_range_copy();
  if (tuning_csvs_load() != 0) return false;
  mt_seed(seed);
  deep_init_weights();
  plat::test::start();
  plat::test::seed_rand(seed);
  return testing_support::new_world_founded();
}

// A new world founded headless in memory-short mode with the tuning CSVs,
// its draws seeded with `seed`. False when a step failed.
inline bool short_memory_world_found(std::uint64_t seed) {
  plat::test::reset();
  world_reset_all();
  if (!testing_support::new_world_inputs_load() || tuning_csvs_load() != 0) return false;
  memoryfusokuflag = 1;
  plat::test::start();
  plat::test::seed_rand(seed);
  return testing_support::new_world_founded();
}

// A fast forward `years` ahead to the same month: events are written, not shown.
inline void fast_forward_years_ahead(int years) {
  fast_forward_start();
  fast_forward_year = year + years;
  fast_forward_month = month;
  fast_forward_day = kFastForwardNoDay;
}

}  // namespace bench_support
