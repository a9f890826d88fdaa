/*
 * One fill function sets both tables at program start and is registered to run again on a world
 * reset.
 */
#include "season/day_tables.h"

#include "model/world_reset.h"

std::array<std::int32_t, kMahouClasses> mahou_table{};
std::array<std::int32_t, kIntikiClasses> intiki_table{};

namespace {
void day_tables_defaults() {
  mahou_table.fill(kMahouDefault);
  intiki_table.fill(kIntikiDefault);
}
// Initialised only for its side effects; the tables it fills are zero-initialised before it runs.
[[maybe_unused]] const bool registered = [] {
  day_tables_defaults();
  return world_reset_register(&day_tables_defaults);
}();
}  // namespace
