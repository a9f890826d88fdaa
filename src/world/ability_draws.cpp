/*
 * Turns random numbers into a wrestler's style and ability values, choosing styles from cumulative
 * odds tables and reading bounds from style rows and mean and spread from the shared sigma array.
 */
#include "world/ability_draws.h"

#include <algorithm>

#include "model/settings.h"
#include "world/gauss.h"

namespace {

// Bounds are cumulative and must rise to 100: 45 then 85 gives style 14 a 45 in 100 chance and
// style 15 the next 40.
constexpr std::array<StyleOdds, 5> kTallStyles = {{{45, 14}, {85, 15}, {90, 16}, {95, 17}, {100, 18}}};
constexpr std::array<StyleOdds, 5> kShortStyles = {{{45, 19}, {85, 20}, {90, 21}, {95, 22}, {100, 23}}};
// clang-format off
constexpr std::array<StyleOdds, 14> kOrdinaryStyles = {{{5, 0}, {10, 1}, {15, 2}, {20, 3}, {38, 4},
                                                         {54, 5}, {56, 6}, {58, 7}, {60, 8}, {78, 9},
                                                         {94, 10}, {96, 11}, {98, 12}, {100, 13}}};
// clang-format on
constexpr int kTallAbove = 199;
constexpr int kShortBelow = 176;

template <std::size_t Rows>
int style_pick(const std::array<StyleOdds, Rows>& odds) {
  const int o = GetRand(99);
  for (const StyleOdds& row : odds) {
    if (o < row.below) return row.sakusen;
  }
  return odds.back().sakusen;
}

}  // namespace

int range_draw(int lo, int hi) { return lo + GetRand(hi - lo); }

int sigma_pair_draw(int max, int pair) {
  const std::int32_t mean = std::clamp(sigma[static_cast<std::size_t>(2 * pair)], 0, max);
  // A wider spread than the screen takes only makes nearly every try fall outside 0..max.
  const std::int32_t spread = std::clamp(sigma[static_cast<std::size_t>(2 * pair + 1)], 0, kSigmaSpreadMax);
  return gauss_int_generate(max, mean, spread);
}

const LetterRange& style_row_range(const StyleRow& row, std::int32_t style) {
  const int s = std::clamp(style, 0, kStyleTableStyles - 1);
  // A letter without a range falls back to row 0 (A, 10 to 79) instead of indexing at -1.
  const int i = letter_index(row.styles[static_cast<std::size_t>(2 * s)]);
  return kLetterRanges[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

int style_by_height(int sinchou_senzai) {
  // GetRand(9) gives 0 to 9, so the test holds half the time; heights 176 to 199 skip it and use
  // one draw fewer.
  if (sinchou_senzai > kTallAbove && GetRand(9) < 5) return style_pick(kTallStyles);
  if (sinchou_senzai < kShortBelow && GetRand(9) < 5) return style_pick(kShortStyles);
  return style_pick(kOrdinaryStyles);
}
