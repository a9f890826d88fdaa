/*
 * Holds the wrestler page's unsaved view state and registers a routine that restores its starting
 * values whenever world_reset_all runs.
 */
#include "model/wrestler_page.h"

#include "model/world_reset.h"

std::int32_t rikisi_page_training = 0;
std::int32_t kyuujou_list_page = 0;
std::int32_t kyuujou_list_row = 0;
PastBoutContext panel_basho_bouts{};

namespace {

void wrestler_page_program_start() {
  rikisi_page_training = 0;
  kyuujou_list_page = 0;
  kyuujou_list_row = 0;
  panel_basho_bouts = PastBoutContext{};
}
[[maybe_unused]] const bool registered = world_reset_register(&wrestler_page_program_start);

}  // namespace
