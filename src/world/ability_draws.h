// The draws that make a wrestler's abilities, shared by world creation and
// the recruits of later years: uniform ranges, style tables of potentials
// (one letter per style naming a range), style odds by height, the normal
// draws of the sigma pairs and the potential boosts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/rikisi.h"
#include "platform/kit.h"

using NouryokuField = std::int32_t NouryokuBlock::*;

// lo + GetRand(hi - lo).
int range_draw(int lo, int hi);

// A draw over 0..max from the normal distribution of sigma pair `pair`
// (0..5): its mean is kept within the draw's range and its spread at 0 or
// more, so that a draw can always succeed.
int sigma_pair_draw(int max, int pair);

// ---- style tables of potentials ------------------------------------------------------
// Each letter is a uniform range lo..hi.
struct LetterRange {
  char letter;
  int lo, hi;
};
// clang-format off
inline constexpr std::array<LetterRange, 8> kLetterRanges = {{
    {'A', 10, 79}, {'B', 40, 79}, {'C', 40, 59}, {'D', 10, 39},
    {'K', 110, 179}, {'P', 110, 139}, {'Q', 140, 179}, {'R', 140, 159},
}};
// clang-format on
// Index of letter c in kLetterRanges, or -1.
constexpr int letter_index(char c) {
  for (std::size_t i = 0; i < kLetterRanges.size(); ++i) {
    if (kLetterRanges[i].letter == c) return static_cast<int>(i);
  }
  return -1;
}

inline constexpr int kStyleTableStyles = 24;
// One potential and its range for each style: "X X X ...", the letter of
// style s at 2 * s.
struct StyleRow {
  NouryokuField senzai;
  std::string_view styles;
};

// The 27 technique potentials in record order: the rows of every style table.
// clang-format off
inline constexpr std::array<NouryokuField, 27> kTechniquePotentials = {{
    &NouryokuBlock::tossinnryoku_senzai,     &NouryokuBlock::kerutikara_senzai,
    &NouryokuBlock::migiwanryoku_senzai,     &NouryokuBlock::hidariwanryoku_senzai,
    &NouryokuBlock::baransu_senzai,          &NouryokuBlock::tatiaijutu_senzai,
    &NouryokuBlock::tuki_senzai,             &NouryokuBlock::migiwakikatasa_senzai,
    &NouryokuBlock::hidariwakikatasa_senzai, &NouryokuBlock::ategai_senzai,
    &NouryokuBlock::migikaesi_senzai,        &NouryokuBlock::hidarikaesi_senzai,
    &NouryokuBlock::migisibori_senzai,       &NouryokuBlock::hidarisibori_senzai,
    &NouryokuBlock::migikakaekomi_senzai,    &NouryokuBlock::hidarikakaekomi_senzai,
    &NouryokuBlock::hikituke_senzai,         &NouryokuBlock::migiakuryoku_senzai,
    &NouryokuBlock::hidariakuryoku_senzai,   &NouryokuBlock::migiuwatenage_senzai,
    &NouryokuBlock::hidariuwatenage_senzai,  &NouryokuBlock::migisitatenage_senzai,
    &NouryokuBlock::hidarisitatenage_senzai, &NouryokuBlock::migikotenage_senzai,
    &NouryokuBlock::hidarikotenage_senzai,   &NouryokuBlock::migisukuinage_senzai,
    &NouryokuBlock::hidarisukuinage_senzai,
}};
// clang-format on

// True when every row names its technique potential in record order and holds
// one known letter per style, separated by single spaces.
constexpr bool style_table_well_formed(const std::array<StyleRow, 27>& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const StyleRow& row = table[i];
    if (row.senzai != kTechniquePotentials[i]) return false;
    if (row.styles.size() != 2 * kStyleTableStyles - 1) return false;
    for (int s = 0; s < kStyleTableStyles; ++s) {
      if (letter_index(row.styles[static_cast<std::size_t>(2 * s)]) < 0) return false;
      if (s > 0 && row.styles[static_cast<std::size_t>(2 * s - 1)] != ' ') return false;
    }
  }
  return true;
}

// The range of row `row` for style `style` (clamped to 0..23).
const LetterRange& style_row_range(const StyleRow& row, std::int32_t style);

// The style table of the new world's potentials.
// clang-format off
inline constexpr std::array<StyleRow, 27> kStyleTable = {{
    {&NouryokuBlock::tossinnryoku_senzai,     "A A A A A A A A A A A A A A A A A A A A A A A A"},
    {&NouryokuBlock::kerutikara_senzai,       "K K K K K K K K K K K K K K K K K K K K K K K K"},
    {&NouryokuBlock::migiwanryoku_senzai,     "B B C C A A B A B A B A B A A B A B A A A A A A"},
    {&NouryokuBlock::hidariwanryoku_senzai,   "B C B C A B A B A A A B A B A A B A B A A A A A"},
    {&NouryokuBlock::baransu_senzai,          "D D D D D B B B B D B B B B D B B B B D D D D D"},
    {&NouryokuBlock::tatiaijutu_senzai,       "A A A A A A A A A A A A A A A A A A A A A A A A"},
    {&NouryokuBlock::tuki_senzai,             "B B B B D D D D D D D D D D D D D D D D D D D D"},
    {&NouryokuBlock::migiwakikatasa_senzai,   "A A A A B B B B B D D D D D D D D D D B B B C C"},
    {&NouryokuBlock::hidariwakikatasa_senzai, "A A A A D D D D D B B B B B D D D D D B C C B B"},
    {&NouryokuBlock::ategai_senzai,           "A A A A B B B B B B B B B B B B B B B B B B B B"},
    {&NouryokuBlock::migikaesi_senzai,        "D D D D B C C C B D D D D D D D D D D B B B C C"},
    {&NouryokuBlock::hidarikaesi_senzai,      "D D D D D D D D D B C C C B D D D D D B C C B B"},
    {&NouryokuBlock::migisibori_senzai,       "D D D D D D D D D B B B B B D D D D D D D D D D"},
    {&NouryokuBlock::hidarisibori_senzai,     "D D D D B B B B B D D D D D D D D D D D D D D D"},
    {&NouryokuBlock::migikakaekomi_senzai,    "D D D D D D D D D C C C B C C B C B C D D D D D"},
    {&NouryokuBlock::hidarikakaekomi_senzai,  "D D D D C C C B C D D D D D C C B C B D D D D D"},
    {&NouryokuBlock::hikituke_senzai,         "P P P P Q P P P P Q P P P P Q R R R R P P P P P"},
    {&NouryokuBlock::migiakuryoku_senzai,     "D D D D C D B D D C B D D D C B C D D D D D D D"},
    {&NouryokuBlock::hidariakuryoku_senzai,   "D D D D C B D D D C D B D D C C B D D D D D D D"},
    {&NouryokuBlock::migiuwatenage_senzai,    "D D D D D D D D D D B D D D D B D D D D D D D D"},
    {&NouryokuBlock::hidariuwatenage_senzai,  "D D D D D B D D D D D D D D D D B D D D D D D D"},
    {&NouryokuBlock::migisitatenage_senzai,   "D D D D D D B D D D D D D D D D D D D D D D D D"},
    {&NouryokuBlock::hidarisitatenage_senzai, "D D D D D D D D D D D B D D D D D D D D D D D D"},
    {&NouryokuBlock::migikotenage_senzai,     "D D D D D D D D D D D D B D D D D B D D D D D D"},
    {&NouryokuBlock::hidarikotenage_senzai,   "D D D D D D D B D D D D D D D D D D B D D D D D"},
    {&NouryokuBlock::migisukuinage_senzai,    "D D D D D D D D B D D D D D D D D D D D D D D D"},
    {&NouryokuBlock::hidarisukuinage_senzai,  "D D D D D D D D D D D D D B D D D D D D D D D D"},
}};
// clang-format on
static_assert(style_table_well_formed(kStyleTable));

// ---- style odds by height potential -----------------------------------------------------
// A draw o = GetRand(99) picks the first row whose bound o is below.
struct StyleOdds {
  int below;
  int sakusen;
};
// With a height potential of 200 or more and GetRand(9) below 5 a tall style
// (14-18); else below 176 and GetRand(9) below 5 a short one (19-23); else
// the ordinary table (0-13).
int style_by_height(int sinchou_senzai);

// ---- potential boosts ---------------------------------------------------------------------
// The potentials a boost can raise, in draw order: the 27 technique
// potentials, then asihakobi and nebari.
inline constexpr std::array<NouryokuField, 29> kBoostOrder = [] {
  std::array<NouryokuField, 29> a{};
  for (std::size_t i = 0; i < kTechniquePotentials.size(); ++i) a[i] = kTechniquePotentials[i];
  a[27] = &NouryokuBlock::asihakobi_senzai;
  a[28] = &NouryokuBlock::nebari_senzai;
  return a;
}();
inline constexpr int kBoostBound = 19;  // a boost when GetRand(19) is 0
inline constexpr int kBoostAmount = 20;

// One GetRand(19) per potential of kBoostOrder; a 0 adds 20 unless
// `fixed(field)` says the potential is not to change.
template <class Fixed>
void potential_boosts_draw(NouryokuBlock& n, Fixed fixed) {
  for (NouryokuField f : kBoostOrder) {
    if (GetRand(kBoostBound) == 0 && !fixed(f)) n.*f += kBoostAmount;
  }
}
