// Clearing the large world tables.
#pragma once

#include <cstring>
#include <type_traits>

// Zero-fills in place: assigning `{}` to the large tables would build a
// temporary of many megabytes on the stack.
template <typename T>
void zero_fill(T& table) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(&table, 0, sizeof table);
}
