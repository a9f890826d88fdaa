// Tournament figures that the banzuke views and the wrestler page show alike:
// the running tournament's wins, losses and absences of every slot; the
// absences shown beside a stored record; and the date and name row of the
// tournament n back.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"
#include "model/world_sizes.h"

// The absences shown beside a stored record of rank class `nameid` with
// `wins` and `losses`: the days short of basho_full_days, 0 when none are.
std::int32_t stored_absences(std::int32_t nameid, std::int32_t wins, std::int32_t losses);

// Slot `slot` of rikisi_table counted by basho_days_of with its kyuujou_day
// marks, the absences for classes 6-9 only on the tournament's last day
// (day 25), so lower-division absences are shown then alone. A slot out of
// range is all 0.
BashoDays basho_days_count(std::int32_t slot);

// Every slot's running tournament, by slot.
struct BashoTally {
  std::array<std::int32_t, kRikisiCount> wins;
  std::array<std::int32_t, kRikisiCount> losses;
  std::array<std::int32_t, kRikisiCount> absences;
};
// basho_days_count for every slot in slot order, with a window test before
// each slot. False when the window is gone (game_state is then 1 and the
// tally holds the slots counted so far).
bool basho_tally_count(BashoTally& out);

// The tournament `n` two-month steps back from the current month (1 = the
// last tournament of a month before this one): with
// v = 12 year + month - 2 n, year v div 12 and name row (v mod 12) div 2.
struct BashoBack {
  std::int32_t year;      // its year
  std::int32_t month;     // its month, 1-11 odd
  std::int32_t name_row;  // row 0-5 of basho_name_table and basho_short_name_table
  // Its name row lies after the current month's (month div 2) in the year:
  // counting back crossed a new year more often than n div 6 does, and
  // labels that tell the two apart take the other text.
  bool later_in_year;
};
BashoBack basho_back(std::int32_t n);
