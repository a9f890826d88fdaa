/*
 * Keeps a ranking list's cell layout in step with the display mode and gives the fonts for drawing
 * it. banduke_layout_check compares the stored row units with the mode in force and, on a
 * mismatch, has banduke_layout_rebuild place the wrestlers again in their old visual order. The
 * layout and its page bounds belong to the caller and are changed in place. The font choice reads
 * those same bounds, so it should follow the check.
 */
#include "screens/wrestlers/banzuke/banduke_layout.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "model/shell.h"
#include "schedule/archive.h"

namespace {

inline constexpr std::int32_t kUniformUnit = 16;
// Fonts follow the units; a damaged stored unit draws at the nearest of these.
inline constexpr int kSmallestUnit = 9;
inline constexpr int kLargestUnit = 24;

std::int32_t page_clamped(std::int32_t page) { return std::clamp(page, std::int32_t{0}, kBandukePageBound); }

}  // namespace

int banduke_class_checked(std::int32_t nameid) {
  return nameid >= banduke_class::yokoduna && nameid <= banduke_class::jonokuti ? nameid : -1;
}

std::int32_t banduke_display_mode_checked() {
  // A reference, so the English setting is written back to game_mode; other odd values stay stored
  // and only the result is normalised.
  std::int32_t& mode = game_mode[kGameModeBandukeView];
  if (langmode == 1) mode = kBandukeUniform;
  return mode == kBandukeUniform ? kBandukeUniform : kBandukeGraded;
}

bool banduke_layout_rebuild(BandukeLayout& layout, std::array<std::int32_t, 5>& division_page, std::int32_t& last_page,
                            const std::array<std::int8_t, kRikisiCount>& rank_class, const std::array<int, 10>& units) {
  // The walk writes into layout while the pass below still reads old cells, hence the copy; the
  // bounds are copied for the same reason.
  const BandukeLayout old = layout;
  std::array<std::int32_t, 5> firsts{};
  for (std::size_t k = 0; k < firsts.size(); ++k) firsts[k] = page_clamped(division_page[k]);
  const std::int32_t last = page_clamped(last_page);

  // The old cells in visiting order: page, then row, then east before west.
  std::array<std::int32_t, kRikisiCount> order{};
  std::size_t count = 0;
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Cells off the two columns or outside the row range are left out here, so no pass is offered
    // them.
    const bool side = old.x[i] == kBandukeEastX || old.x[i] == kBandukeWestX;
    if (side && old.y[i] >= kBandukeLayoutTop && old.y[i] <= kBandukeLayoutBottom) order[count++] = s;
  }
  const auto key = [&old](std::int32_t s) {
    const auto i = static_cast<std::size_t>(s);
    return std::array<std::int32_t, 3>{old.page[i], old.y[i], old.x[i]};
  };
  // Two slots with the same old cell keep slot order.
  std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                   [&key](std::int32_t a, std::int32_t b) { return key(a) < key(b); });

  return banduke_layout_walk(
      layout, last_page, division_page, units, [&](const BandukeLayoutPass& pass, BandukeLayoutCursor& c) {
        const auto d = static_cast<std::size_t>(pass.division);
        // With old bounds starting 3, 5, division 0 visits pages 0 to 2 and division 1 pages 3 to
        // 4; the last division runs to the old last page.
        const std::int32_t from = d == 0 ? 0 : firsts[d - 1];
        const std::int32_t to = d == firsts.size() ? last : firsts[d] - 1;
        std::int32_t visiting = INT_MIN;
        for (std::size_t k = 0; k < count; ++k) {
          const std::int32_t s = order[k];
          const std::int32_t page = old.page[static_cast<std::size_t>(s)];
          if (page < from || page > to) continue;
          // The order is sorted by page, so a page's wrestlers are adjacent and the window is
          // tested once a page, not once a wrestler.
          if (page != visiting) {
            if (window_gone_check()) return false;
            visiting = page;
          }
          banduke_layout_offer(c, s, banduke_class_checked(rank_class[static_cast<std::size_t>(s)]),
                               old.x[static_cast<std::size_t>(s)]);
        }
        return true;
      });
}

bool banduke_layout_check(BandukeLayout& layout, std::array<std::int32_t, 5>& division_page, std::int32_t& last_page,
                          const std::array<std::int8_t, kRikisiCount>& rank_class) {
  const std::int32_t mode = banduke_display_mode_checked();
  // Every unit must be tested: the graded mode also gives 16, to class 4, so a single 16 proves
  // nothing.
  const bool uniform =
      std::all_of(layout.size.begin(), layout.size.end(), [](std::int32_t s) { return s == kUniformUnit; });
  if (mode == kBandukeUniform && !uniform)
    return banduke_layout_rebuild(layout, division_page, last_page, rank_class, kBandukeUniformSizes);
  if (mode == kBandukeGraded && uniform)
    return banduke_layout_rebuild(layout, division_page, last_page, rank_class, kBandukeGradedUnits);
  return true;
}

// Counts the leading bounds at or below the page: with 3, 5, 9, 14, 20, page 4 gives 1 and page 20
// gives 5.
int banduke_page_division(std::int32_t page, const std::array<std::int32_t, 5>& division_page) {
  int d = 0;
  while (d < static_cast<int>(division_page.size()) && page >= division_page[static_cast<std::size_t>(d)]) ++d;
  return d;
}

BandukeCellFonts banduke_cell_fonts(int rank_class, std::int32_t unit, std::int32_t page,
                                    const std::array<std::int32_t, 5>& division_page, std::int32_t mode) {
  if (mode == kBandukeUniform) return {16, 12};
  int s = std::clamp(unit, kSmallestUnit, kLargestUnit);
  // Lower classes take the page's size, not their own unit: on a page of division 2 that is class
  // 6, so fonts 12 and 9.
  if (rank_class > banduke_class::komusubi) {
    const int division_class = banduke_class::maegasira + banduke_page_division(page, division_page);
    s = kBandukeGradedUnits[static_cast<std::size_t>(division_class)];
  }
  // Multiplied first, then rounded down: 22 gives 16.
  return {s, s * 3 / 4};
}
