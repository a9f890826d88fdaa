// The wrestler page's view state that is not saved, and what its day-by-day
// view leaves of a past tournament for the replay of one of its bouts.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"

extern std::int32_t rikisi_page_training;  // 1: the page shows the training plan over the card
extern std::int32_t kyuujou_list_page;     // page of 20 of the withdrawn wrestlers' list
extern std::int32_t kyuujou_list_row;      // twice the row on that page

// The past tournament the day-by-day view showed last: its date, the wrestler
// and, per day, the opponent as recorded then (-1: no bout row shown).
struct PastBoutContext {
  std::int32_t past_bout_year;
  std::uint8_t past_bout_month;  // 1-11, odd
  std::int32_t past_bout_rikisiID;
  std::array<char, 12> past_bout_sikona;
  std::array<std::int32_t, kBashoDays> past_bout_aite_id;
  std::array<std::array<char, 12>, kBashoDays> past_bout_aite_sikona;
};
extern PastBoutContext panel_basho_bouts;
