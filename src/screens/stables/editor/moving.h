// Moving an elder and founding a stable: the stable chooser of a held elder
// row, and the changes it decides on — an attached elder's move to another
// stable, a master's move that closes his stable (and its faction when it
// was the faction's only stable), a master's relocation of his stable to an
// empty slot, and an attached elder's founding of a stable there.
#pragma once

#include <cstdint>

// The stable chooser of held row `row`: the grid of the 54 slots beside the
// stable panel. Returns on back, after one decision (a refusal, a cancel or a
// change), or with game_state 1.
void tosiyori_heya_move_choose(std::int32_t row);
// Attached elder `row` of stable `old_heya` moves to stable `new_heya`, with
// the faction of its first elder row; logged and shown.
void tosiyori_heya_move(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya);
// Attached elder `row` of stable `old_heya` founds a stable under his stock's
// name in the empty slot `new_heya`, taking some of the lowest-ranked
// wrestlers of his old stable; logged, shown and listed.
void heya_establish_by_tosiyori(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya);
