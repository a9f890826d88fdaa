#include "bout/driver/prev_banduke.h"

#include "model/world_reset.h"
#include "model/zero_fill.h"

PrevBandukeCopy prev_banduke_copy{};
bool prev_banduke_loaded = false;
TournamentWinnerRow last_tournament_winner{};
bool last_tournament_winner_loaded = false;

namespace {
void prev_banduke_program_start() {
  zero_fill(prev_banduke_copy);
  prev_banduke_loaded = false;
  last_tournament_winner = {};
  last_tournament_winner_loaded = false;
}
[[maybe_unused]] const bool registered = world_reset_register(&prev_banduke_program_start);
}  // namespace
