/*
 * Overwrites selected fields of the global world with values in range and leaves the others as
 * they stand, so a test can fill the world with its own data first and call this before saving.
 */
#include "support/saved_world.h"

#include <cstddef>
#include <cstdint>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"

namespace testing_support {

void consistent_world() {
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    // Slot 0 takes position 707 and slot 707 position 0, so no position occurs twice.
    r.banduke_jun = kRikisiCount - 1 - s;
    r.heyaID = static_cast<std::int8_t>(s % kHeyaCount);
    r.banduke_nameid = static_cast<std::int8_t>(s % 10);
    r.saikoui_nameid = 0;
    r.hometown_no = s;
    r.sikona_no = s;
  }
  game_state = kGameStateRunning;
  own_heya = 0;
  year = 3;
  month = 5;
  day = 11;
  basho_count = 12;
  rikisi_serial_next = 900;
  heya_serial_next = 60;
  itimon_serial_next = 8;
  retire_count = 150;
  tournament_count = 2;
  yuushou_total = 12;
  yokoduna_number = 70;
  for (std::size_t h = 0; h < heya_table.size(); ++h) heya_table[h].points = static_cast<std::int32_t>(h) * 1000;
  for (std::size_t g = 0; g < hometown_group_start.size(); ++g) hometown_group_start[g] = static_cast<std::int32_t>(g);
  heya_member_count.fill(13);
  // A count of 0 means that no entry of the list is in use, whatever its entries hold.
  kansen_count = 0;
  aite_list_count.fill(0);
  rinne_count = 0;
  heya_with_tosiyori_count = kHeyaCount;
  for (auto& days : kyuujou_day) {
    // Keeps the lowest bit of what was there: 5 becomes 1 and 4 becomes 0.
    for (std::int32_t& d : days) d &= 1;  // absence marks are 0 or 1
  }
}

}  // namespace testing_support
