/*
 * Holds the three shared prize-winner slots and registers the function that puts them back to -1
 * on a world reset.
 */
#include "tournament_rules/prizes.h"

#include "model/world_reset.h"

std::int32_t shukunshou_rikisi = -1;
std::int32_t kantoushou_rikisi = -1;
std::int32_t ginoushou_rikisi = -1;

namespace {

void prizes_program_start() {
  shukunshou_rikisi = -1;
  kantoushou_rikisi = -1;
  ginoushou_rikisi = -1;
}
[[maybe_unused]] const bool registered = world_reset_register(&prizes_program_start);

}  // namespace
