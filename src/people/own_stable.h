// The player's stable between tournaments: its training items and amounts,
// and the recruiting of new wrestlers.
#pragma once

// The training step after a tournament: stores every wrestler's shown
// abilities in nouryoku_prev (the rise and fall colours compare with them).
void keikoryou_shori();
// The recruiting screen (people/recruiting.h).
void sindesi();
