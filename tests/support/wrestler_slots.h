// The tests' short hands for the wrestler records they set up: a slot's
// record, and a list of ability fields with their values set on one slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "model/world.h"

namespace testing_support {

inline RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }

using Abilities = std::initializer_list<std::pair<std::int32_t NouryokuBlock::*, std::int32_t>>;
inline void set_abilities(int slot, Abilities values) {
  for (const auto& [field, v] : values) rec(slot).nouryoku.*field = v;
}

}  // namespace testing_support
