/*
 * Tallies the elder rows into three per-faction arrays, starting from zero on each call so that
 * repeated calls do not add up. The full recount rebuilds the per-stable counts and the member
 * lists first and the faction tallies last.
 */
#include "people/stable_counts.h"

#include <cstddef>

#include "model/heya.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "people/elder_rows.h"
#include "world/derived_lists.h"

std::array<std::int32_t, kItimonCount> itimon_tosiyori_count{};
std::array<std::int32_t, kItimonCount> itimon_riji_count{};
std::array<std::int32_t, kItimonCount> itimon_heya_count{};

namespace {
constexpr int kDirectorPostLast = 10;

void counts_program_start() {
  zero_fill(itimon_tosiyori_count);
  zero_fill(itimon_riji_count);
  zero_fill(itimon_heya_count);
}
[[maybe_unused]] const bool registered = world_reset_register(&counts_program_start);
}  // namespace

void itimon_counts_make() {
  counts_program_start();
  for (const TosiyoriRecord& t : tosiyori_table) {
    // A row without a stable, or one whose faction number would index outside the arrays, counts
    // nowhere.
    if (t.heyaID == -1 || t.itimonID < 0 || t.itimonID >= kItimonCount) continue;
    const auto f = static_cast<std::size_t>(t.itimonID);
    ++itimon_tosiyori_count[f];
    const int post = post_of(t.riji_flag);
    if (post >= 1 && post <= kDirectorPostLast) ++itimon_riji_count[f];
    if (t.sisyou_flag == 1) ++itimon_heya_count[f];
  }
}

void heya_tosiyori_recount() {
  heya_tosiyori_counts_make();
  heya_member_count_rebuild();
  heya_members_rebuild();
  itimon_counts_make();
}
