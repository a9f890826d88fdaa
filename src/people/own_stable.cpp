/*
 * Refreshes the stored abilities slot by slot, passing over no wrestler slot.
 */
#include "people/own_stable.h"

#include "model/world_sizes.h"
#include "world/derived_lists.h"

void keikoryou_shori() {
  for (int w = 0; w < kRikisiCount; ++w) nouryoku_prev_fill(w);
}
