// Bout-arrangement offers made before a tournament day's bouts: the
// favourites chosen on the first day, the computer stables' requests on the
// other days, their answers, the prices and the favour counters.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

// The favours a stable owes for each price unit: price(c) is
// win_money_by_class[c] times this.
inline constexpr std::int32_t offer_price_factor = 5;

// This tournament's wins or losses per slot over the days fought so far.
using OfferCounts = std::array<std::int32_t, kRikisiCount>;

// Price of an arranged win for a wrestler of rank class c (0-9); 0 outside.
std::int32_t offer_price(int rank_class);

// One settled offer between asking stable x and partner stable y: x's
// counter for y falls by one, y's for x rises by one.
void offer_settle(std::int32_t x, std::int32_t y);

// Slot's bout of the day is arranged in his favour: offer_today, the day's
// offer_day mark, and (10 - rank class) squared off his houshoukin.
void offer_grant(std::int32_t slot);

// First day (11): clears every offer_target and marks up to three favourites
// (the first member of a drawn computer stable taking part in offers, rank
// class below 3). Days 12-25: the computer stables, from a drawn one on in
// cyclic order, ask for their members' bouts. Other days: nothing.
void bout_offer_day_run();

// The eligibility of asker a against his opponent b: 0 no offer, 1 a's bout
// is arranged, 2 b's bout is arranged (both of one stable, b a favourite).
std::int32_t bout_offer_check(std::int32_t a, std::int32_t b, const OfferCounts& w, const OfferCounts& l);

// The answer of b's stable to a's request: 1 granted, 0 not. Moves the
// points and the favour counters. When b is the player's, the player answers
// on the offer screen (not while fast-forwarding short of the target, nor
// when a's stable has no credit and cannot pay).
std::int32_t bout_offer_show(std::int32_t a, std::int32_t b, const OfferCounts& w, const OfferCounts& l);
