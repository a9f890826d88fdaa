/*
 * Holds the tournament day's per-bout notes as parallel arrays: the same index in each list
 * describes the same fought bout. Writers take that index from day_entry, and the count behind it
 * moves on only once a bout's entries are complete. day_lists_reset clears the count and the lists
 * together, so no entry of an earlier day shows through.
 */
#include "bout/driver/day_lists.h"

#include <algorithm>
#include <initializer_list>

#include "model/world_reset.h"
#include "model/zero_fill.h"

std::int32_t day_record_count = 0;

std::array<std::array<char, kKimariteBytes>, kRikisiCount> day_kimarite{};
DayList day_time{};
DayList day_result{};

DayList day_offer_a{}, day_offer_b{};
DayList day_tatiai_nerai_a{}, day_tatiai_nerai_b{};
DayList day_tatiai_power_a{}, day_tatiai_power_b{};
DayList day_first_a{}, day_first_b{};
DayList day_charge_raised_a{}, day_charge_raised_b{};
DayList day_charge_softened_a{}, day_charge_softened_b{};
DayList day_charge_changed_a{}, day_charge_changed_b{};
DayList day_henka_barred_a{}, day_henka_barred_b{};

// A count past the end gives the last entry, so a surplus bout overwrites that one instead of
// writing outside the arrays.
std::size_t day_entry() { return static_cast<std::size_t>(std::clamp(day_record_count, 0, kRikisiCount - 1)); }

void day_lists_reset() {
  day_record_count = 0;
  zero_fill(day_kimarite);
  for (DayList* list : {&day_time, &day_result, &day_offer_a, &day_offer_b, &day_tatiai_nerai_a, &day_tatiai_nerai_b,
                        &day_tatiai_power_a, &day_tatiai_power_b, &day_first_a, &day_first_b, &day_charge_raised_a,
                        &day_charge_raised_b, &day_charge_softened_a, &day_charge_softened_b, &day_charge_changed_a,
                        &day_charge_changed_b, &day_henka_barred_a, &day_henka_barred_b}) {
    list->fill(0);
  }
}

namespace {
// The variable exists only so that its initialiser makes the registering call.
[[maybe_unused]] const bool registered = world_reset_register(&day_lists_reset);
}  // namespace
