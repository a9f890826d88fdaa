/*
 * Defines the shared previous-tournament data and puts it back to its unloaded state, on request
 * or through a registered world reset.
 */
#include "bout/driver/prev_banduke.h"

#include "model/world_reset.h"
#include "model/zero_fill.h"

PrevBandukeCopy prev_banduke_copy{};
bool prev_banduke_loaded = false;
TournamentWinnerRow last_tournament_winner{};
bool last_tournament_winner_loaded = false;
std::uint8_t tournament_held_flag = 0;
std::int32_t progress_own_rikisi = -1;
std::int32_t review_loaded_for = -1;

void review_data_forget() {
  zero_fill(prev_banduke_copy);
  prev_banduke_loaded = false;
  last_tournament_winner = {};
  last_tournament_winner_loaded = false;
  // Slot 0 is a valid wrestler, so none has to be -1.
  progress_own_rikisi = -1;
  review_loaded_for = -1;
}

namespace {
void prev_banduke_program_start() {
  review_data_forget();
  // Cleared only here: review_data_forget alone leaves the season's flag standing.
  tournament_held_flag = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&prev_banduke_program_start);
}  // namespace
