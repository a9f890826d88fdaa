// The player's stable between tournaments: its training items and amounts,
// and the recruiting of new wrestlers.
#pragma once

// The training step after a tournament (people/training_items.cpp): the item
// shop with play_mode 1, the training-amount screen with play_mode 1 or 2
// (both only while season screens are shown), then every wrestler's shown
// abilities into nouryoku_prev (the rise and fall colours compare with them),
// unless the window went.
void keikoryou_shori();
// The recruiting screen (people/recruiting.h).
void sindesi();
