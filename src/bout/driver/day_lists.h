// The day lists: one entry per fought bout of the tournament day, written by
// the bout at entry day_record_count and read by the day of bouts when it
// writes the day's recording. Not saved.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"
#include "model/world_sizes.h"

using DayList = std::array<std::uint8_t, kRikisiCount>;

// The entry the running bout fills: 0 at the start of the day, +1 after each
// fought bout. Always kept within 0..kRikisiCount - 1 by its users.
extern std::int32_t day_record_count;

// Written by the day of bouts after each bout.
extern std::array<std::array<char, kKimariteBytes>, kRikisiCount> day_kimarite;  // 8 bytes and a NUL
extern DayList day_time;                                                         // min(bout_steps, 99)
extern DayList day_result;                                                       // 1 first wrestler won, 2 second

// Written by the charge, side a / side b.
extern DayList day_offer_a, day_offer_b;                  // tactic tag; 1 later for an accepted offer
extern DayList day_tatiai_nerai_a, day_tatiai_nerai_b;    // final TatiaiNerai
extern DayList day_tatiai_power_a, day_tatiai_power_b;    // final TatiaiPower, after the stamina rule
extern DayList day_first_a, day_first_b;                  // 1 for the side that acts first
extern DayList day_charge_raised_a, day_charge_raised_b;  // the charge events of each side
extern DayList day_charge_softened_a, day_charge_softened_b;
extern DayList day_charge_changed_a, day_charge_changed_b;
extern DayList day_henka_barred_a, day_henka_barred_b;

// The entry of the running bout, day_record_count kept inside the lists.
std::size_t day_entry();

// Empties every day list (the start of a tournament day).
void day_lists_reset();
