#include "screens/wrestlers/retired/retire_pages.h"

#include "model/world_reset.h"
#include "ui/plain_page.h"

RetireReplayBlock retire_replay_block;
std::int32_t retire_elder_page = 0;
std::int32_t retire_taisen_page = 0;
std::int32_t retire_taisen_count = 0;
std::int32_t retire_h2h_page = 0;
std::int32_t retire_h2h_count = 0;
std::int32_t retire_h2h_opponent = 0;
std::int32_t retire_basho_year = 0;
std::int32_t retire_basho_month = 0;
std::int32_t retire_detail_reuse = 0;

namespace {
void replay_block_program_start() {
  retire_replay_block = {};
  retire_elder_page = retire_taisen_page = retire_taisen_count = 0;
  retire_h2h_page = retire_h2h_count = retire_h2h_opponent = 0;
  retire_basho_year = retire_basho_month = 0;
  retire_detail_reuse = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&replay_block_program_start);
}  // namespace

void retire_tab_page_draw(int /*tab*/) {}
void retire_side_view_draw(int /*view*/) {}
// The caption of the system tab's row names the page.
void retirerikisi_user_file_export() { plain_page_run(7262); }
