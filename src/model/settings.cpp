/*
 * Holds the settings globals at their program-start values, plus the reads that guard against bad
 * ones. Globals initialised to a k...Default constant carry it from the start; most others begin
 * at zero until their file is loaded. The functions at the end read the globals afresh on each
 * call and correct the result, leaving the stored value as it is.
 */
#include "model/settings.h"

#include <algorithm>
#include <limits>

#include "model/saturate.h"

std::array<std::int32_t, 12> sigma{};
std::uint8_t aiguidesettei = kAiguidesetteiDefault;
std::uint8_t shuumeijunsettei = 0;
std::uint8_t heyadokuritusettei = 0;
std::int32_t csvsettei = 0;
std::int32_t warisettei = 0;
std::int32_t AIkotesukui = 0;
std::array<std::int32_t, 7> AIwazarandomritu{};
std::array<std::array<std::int32_t, 10>, 2> AIhyoka_updownkakuritu{};
std::int32_t randommodesettei = 0;
std::int32_t tournament_year_settei = kTournamentYearDefault;
std::uint8_t kyuujousettei = kKyuujousetteiDefault;
std::array<std::int32_t, 21> kyuujoushousaisettei = kKyuujoushousaiDefault;
std::uint8_t sikonasettei = 0;
std::uint8_t videokirokusettei = 0;
std::uint8_t rinnesettei = 0;
std::array<std::int32_t, 9> retiresettei2{};
std::uint8_t maxmodesettei = 0;
std::int32_t staminaminsettei = 0;
std::array<std::uint8_t, 3> warihenshousaisettei{};
std::array<std::int32_t, 3> gyakutensettei{};
std::array<std::uint8_t, 3> tatiaisettei{};
std::uint8_t shousinsettei3 = 0;
std::array<std::uint8_t, 3> shousinsettei2{};
std::array<std::int32_t, 21> shousinsettei{};
std::array<std::int32_t, 88> blsettei{};
// Zero until data/deepAIsettei.dat is read (its defaults go only to a new file).
DeepAISettei deepAIsettei{0.0, 0, 0};

std::array<std::int32_t, 6> bout_rand_range{};

std::int32_t nagehandan = 0;
std::array<std::int32_t, 8> cateyouken{};

int deep_units_in_use() {
  // The initial 0 gives 1, 64 stays 64 and 5000 gives kDeepHiddenMax, 1024.
  if (deepAIsettei.deep_units < 1) return 1;
  if (deepAIsettei.deep_units > kDeepHiddenMax) return kDeepHiddenMax;
  return deepAIsettei.deep_units;
}

int tournament_year_period() { return std::max(1, tournament_year_settei); }

std::int32_t blsettei_ratio_apply(std::int32_t ability, int pair) {
  if (pair < 0 || pair >= 37) return ability;
  const std::int64_t num = blsettei[static_cast<std::size_t>(2 * pair)];
  const std::int64_t den = blsettei[static_cast<std::size_t>(2 * pair + 1)];
  // Before blsettei is loaded each denominator is 0, so abilities pass through unchanged. Once
  // loaded, ability 33 with 50/100 gives 1650 / 100 = 16.
  if (den <= 0) return ability;
  const std::int64_t v = static_cast<std::int64_t>(ability) * num / den;
  return saturate_i32(v);
}
