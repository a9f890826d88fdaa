// The game settings: one global (or table) per settings file under data/,
// loaded at start-up and rewritten by the settings screens. Settings whose
// default is only written when the file is missing hold 0 from program start;
// the others start at their default. langmode, areamode, the two memory flags
// and windowsettei live in model/shell.h.
#pragma once

#include <array>
#include <cstdint>

// ---- defaults ------------------------------------------------------------------
inline constexpr std::array<std::int32_t, 12> kSigmaDefault = {9, 8, 35, 25, 20, 5, 15, 4, 49, 20, 35, 20};
// The largest mean (shown) and spread the random-mode screen takes.
inline constexpr std::int32_t kSigmaShownMeanMax = 500;
inline constexpr std::int32_t kSigmaSpreadMax = 500;
inline constexpr std::uint8_t kAiguidesetteiDefault = 1;
inline constexpr std::int32_t kAIkotesukuiDefault = 1;
inline constexpr std::int32_t kAIhyokaPercentDefault = 100;
inline constexpr double kDeepRateDefault = 0.001;
inline constexpr std::int32_t kDeepUnitsDefault = 64;
inline constexpr std::int32_t kDeepOnDefault = 1;
inline constexpr std::int32_t kTournamentYearDefault = 4;
inline constexpr std::uint8_t kKyuujousetteiDefault = 1;
inline constexpr std::array<std::int32_t, 21> kKyuujoushousaiDefault = {5,  20, 11, 10, 11, 7,  13, 6, 10, 10, 10,
                                                                        10, 50, 25, 30, 30, 20, 10, 4, 3,  2};
inline constexpr std::array<std::int32_t, 9> kRetiresettei2Default = {5, 6, 8, 4, 5, 6, 7, 7, 3};
inline constexpr std::int32_t kStaminaminDefault = 50;
inline constexpr std::array<std::uint8_t, 3> kWarihenshousaiDefault = {2, 8, 14};
inline constexpr std::array<std::int32_t, 3> kGyakutenDefault = {10, 10, 100};
inline constexpr std::array<std::uint8_t, 3> kTatiaiDefault = {7, 79, 7};
// Element 0: wins needed in the tournament just ended; 1: tournaments counted;
// 2: wins needed over them (the file holds elements 1, 2, 0).
inline constexpr std::array<std::uint8_t, 3> kShousinsettei2Default = {12, 3, 37};
inline constexpr std::array<std::int32_t, 21> kShousinsetteiDefault = {8, 0, 10, 10,  10,  10, 35,  34, 33, 32, 99,
                                                                       4, 3, 2,  100, 100, 65, 100, 10, 8,  7};
inline constexpr std::array<std::int32_t, 88> kBlsetteiDefault = [] {
  std::array<std::int32_t, 88> a{};
  for (int i = 0; i < 74; ++i) a[i] = 100;  // 37 ability ratio pairs, 100/100
  constexpr std::array<std::int32_t, 6> ranges = {3, 20, 80, 40, 3, 3};
  for (int i = 0; i < 6; ++i) a[78 + i] = ranges[i];
  return a;
}();

// ---- settings ------------------------------------------------------------------
extern std::array<std::int32_t, 12> sigma;            // six (mean offset, sigma) pairs of the random mode
extern std::uint8_t aiguidesettei;                    // 1 = the hand prompt suggests the learned action
extern std::uint8_t shuumeijunsettei;                 // elder lists: 1 by year taken, 0 by popularity
extern std::uint8_t heyadokuritusettei;               // stable independence off/on
extern std::int32_t csvsettei;                        // CSV history off/on
extern std::int32_t warisettei;                       // pairing rule
extern std::int32_t AIkotesukui;                      // 1 = arm-lock and beltless throws start at 0
extern std::array<std::int32_t, 7> AIwazarandomritu;  // random-action rates by losses against the opponent
// [0] the up row, [1] the down row, each indexed by the rank-gap class 0..9.
extern std::array<std::array<std::int32_t, 10>, 2> AIhyoka_updownkakuritu;
extern std::int32_t randommodesettei;                      // 0, 1 or 2
extern std::int32_t tournament_year_settei;                // champions tournament every N years
extern std::uint8_t kyuujousettei;                         // 1 = the withdrawal-aware path
extern std::array<std::int32_t, 21> kyuujoushousaisettei;  // withdrawal details
extern std::uint8_t sikonasettei;                          // ring-name generation option
extern std::uint8_t videokirokusettei;                     // lowest rank class whose bouts are recorded, 0..9
extern std::uint8_t rinnesettei;                           // non-zero = a reincarnated recruit keeps the ring name
extern std::array<std::int32_t, 9> retiresettei2;
extern std::uint8_t maxmodesettei;     // 1 = wrestlers start at their ability maxima
extern std::int32_t staminaminsettei;  // 10..80
extern std::array<std::uint8_t, 3> warihenshousaisettei;
extern std::array<std::int32_t, 3> gyakutensettei;
extern std::array<std::uint8_t, 3> tatiaisettei;  // charge percentages, sum at most 100
extern std::uint8_t shousinsettei3;
extern std::array<std::uint8_t, 3> shousinsettei2;
extern std::array<std::int32_t, 21> shousinsettei;  // the 21 promotion integers in file order
extern std::array<std::int32_t, 88> blsettei;       // 0..73 ability ratio pairs, 78..83 bout ranges

inline constexpr int kDeepHiddenMax = 1024;  // the network's hidden units at most
// The network settings (data/deepAIsettei.dat): learning rate, hidden units, on.
struct DeepAISettei {
  double deep_rate;  // learning rate of every weight update
  int deep_units;    // hidden units in use, 1..1024
  int deep_on;       // 1: trained after each day's bouts
};
extern DeepAISettei deepAIsettei;

// The bout contests' random ranges, copied from blsettei 78..83 once at start-up.
extern std::array<std::int32_t, 6> bout_rand_range;

// The tuning CSVs: data/nagehandan.csv (0..999) and data/cateyouken.csv.
extern std::int32_t nagehandan;
extern std::array<std::int32_t, 8> cateyouken;  // elder-name requirements of categories A, B and C

// ---- guarded reads -------------------------------------------------------------
// The hidden-unit count in use, held within 1..kDeepHiddenMax whatever the file says.
int deep_units_in_use();
// The champions-tournament period in years, at least 1 whatever the file says.
int tournament_year_period();
// An ability scaled by blsettei pair `pair` (0..36): ability * numerator /
// denominator in 64 bits, truncated toward zero; a pair out of range or a
// denominator of 0 or less leaves the ability unchanged.
std::int32_t blsettei_ratio_apply(std::int32_t ability, int pair);
