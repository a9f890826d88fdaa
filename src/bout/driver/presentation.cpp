#include "bout/driver/presentation.h"

#include "bout/driver/viewing_filters.h"
#include "model/saved.h"
#include "model/world_reset.h"

// The day's pairing count; while it is 0 every bout counts as the day's last
// (only group 0 can match then).
std::int32_t day_bout_count = 0;

namespace {
void day_bout_count_program_start() { day_bout_count = 0; }
[[maybe_unused]] const bool registered = world_reset_register(&day_bout_count_program_start);
}  // namespace

// Starting a fast forward clears the watch flags and the filters, so nothing
// is shown while it lasts; the test itself does not look at the mode.
bool bout_shown(int a, int b) {
  return bout_passes_filters(a, b, day_bout_count, day_bout_index);
}

bool bout_intro_screen(int, int) { return true; }
bool player_charge_menus(int, int) { return true; }
bool charge_result_display(int, int) { return true; }
bool charge_outcome_message(int, int, bool) { return true; }
bool bout_esc_check(int, int) { return true; }
bool exchange_step_message(int, int, ChoiceBranch, int) { return true; }
bool exchange_notice(int, int, ChoiceBranch, int) { return true; }
bool hand_prompt_show(int, int, int) { return true; }
bool bout_message(int, int, int, int, int, bool) { return true; }
void bout_video_step_record(int) {}
