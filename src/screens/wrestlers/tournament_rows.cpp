/*
 * Counts wins, losses and absences for wrestler slots and works out the dates of past tournaments.
 * The full tally calls the single-slot count for each slot, so both apply the same rule on
 * absences. The date arithmetic starts from the shared year and month.
 */
#include "screens/wrestlers/tournament_rows.h"

#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"

namespace {

inline constexpr std::int32_t kLastBashoDay = 25;

// Floor division by a positive divisor, so that dates before year 0 stay in order.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

}  // namespace

std::int32_t stored_absences(std::int32_t nameid, std::int32_t wins, std::int32_t losses) {
  // Worked in 64 bits so that the subtraction cannot overflow.
  const std::int64_t short_by = std::int64_t{basho_full_days(nameid)} - wins - losses;
  return short_by > 0 ? static_cast<std::int32_t>(short_by) : 0;
}

BashoDays basho_days_count(std::int32_t slot) {
  if (!rikisi_slot_valid(slot)) return BashoDays{0, 0, 0};
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  BashoDays out = basho_days_of(r, kyuujou_day[static_cast<std::size_t>(slot)]);
  // Class numbers rise as rank falls.
  const bool sekitori = r.banduke_nameid <= banduke_class::jyuuryou;
  if (!sekitori && day != kLastBashoDay) out.absences = 0;
  return out;
}

bool basho_tally_count(BashoTally& out) {
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    if (window_gone_check()) return false;
    const BashoDays d = basho_days_count(s);
    out.wins[static_cast<std::size_t>(s)] = d.wins;
    out.losses[static_cast<std::size_t>(s)] = d.losses;
    out.absences[static_cast<std::size_t>(s)] = d.absences;
  }
  return true;
}

BashoBack basho_back(std::int32_t n) {
  // Year 2000, month 3 and n = 2 give v = 23999: year 1999, remainder 11, name row 5, month 11; 5
  // > 1 sets later_in_year.
  const std::int64_t v = std::int64_t{12} * year + month - std::int64_t{2} * n;
  const std::int64_t v_year = floor_div(v, 12);
  BashoBack out{};
  out.year = static_cast<std::int32_t>(v_year);
  out.name_row = static_cast<std::int32_t>((v - 12 * v_year) / 2);
  out.month = 2 * out.name_row + 1;
  out.later_in_year = out.name_row > month / 2;
  return out;
}
