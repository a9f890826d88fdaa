// A ranked world of 708 wrestlers for the record tests, and a tournament
// played into its day fields: the fixture every records test starts from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace records_test {

// Rank class at ranking position p: two of each sanyaku rank, maegasira to
// position 39, then the divisions at their fixed sizes.
int class_at(int p);
// The slot at ranking position p: slots run against positions (p = 707 - s),
// so mixing the two shows.
inline int slot_at(int p) { return 707 - p; }
// Every wrestler's rikisiID: kept apart from the slot numbers.
inline std::int32_t id_of(int slot) { return 5000 + slot; }

// Ranks, ids, names (ring name "R<slot>", stable "H<heya>"), stable member
// lists in ranking order, empty histories; calendar at `y`, `m`; the season
// fast-forwarding far ahead so that no screen waits.
void world_make(std::int32_t y = 3, std::int32_t m = 5);

// Day d of slot s: a bout against slot `opponent` (999 absent, -1 none).
void day_set(int s, int d, std::int32_t opponent, bool won, const char* technique = "E3354");
// Fills every wrestler's 15 days: pairs of neighbouring positions meet, the
// higher-ranked one wins on days where (p / 2 + d) % 3 is not 0. Lower
// divisions fight days 0-6 only. Then the champion is the makuuti wrestler
// with most wins (first in ranking order) and the prizes go to nobody.
void tournament_play();
// Slot s absent from day `from` on: those days marked in kyuujou_day, no
// bout for him, his opponents winning by default.
void absent_from(int s, int from);

// A binary file's bytes.
std::vector<std::uint8_t> bytes_of(const testing_support::WorkingFolder& folder, const std::string& rel);

class RecordsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override;
};

}  // namespace records_test
