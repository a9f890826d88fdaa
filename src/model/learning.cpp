/*
 * Defines the learning tables and the lists that tie each per-pair pointer to its size and file
 * name, so that code can loop over tables instead of naming them. The per-pair tables live on the
 * heap and are released through those lists; the rest are fixed arrays that are cleared in place.
 * learning_state_reset runs both parts.
 */
#include "model/learning.h"

#include <cstring>

#include "model/paths.h"

namespace {
template <class Table>
void zero(Table& table) {
  // Table is deduced as the full array type, so sizeof covers all nested dimensions; a pointer
  // parameter would clear just a few bytes.
  std::memset(table.data(), 0, sizeof table);
}
}  // namespace

std::uint8_t* LearnedScoreTable = nullptr;
std::uint8_t* TatiaiScoreTable = nullptr;
std::uint16_t* rbetuw_kouka = nullptr;
std::uint16_t* rbetuw_bosuu = nullptr;
std::uint16_t* rbetut_kouka = nullptr;
std::uint16_t* rbetut_bosuu = nullptr;

// Filled at start-up because plain zero-initialisation would map every key to slot 0, a valid
// score slot.
std::array<std::int32_t, kSituationKeys> ai_index_table = [] {
  std::array<std::int32_t, kSituationKeys> t{};
  t.fill(-1);
  return t;
}();
std::int32_t ai_index_count = 0;

WazaStats waza_bosuu{};
WazaStats waza_kouka{};
WazaRunStats waza_bosuu_run{};
WazaRunStats waza_kouka_run{};

std::array<std::int32_t, kRikisiCount> ai_keiko_year{};
std::array<std::int32_t, kRikisiCount> ai_keiko_month{};
std::array<std::int32_t, kRikisiCount> ai_keiko_day{};
std::array<std::array<char, 12>, kRikisiCount> ai_keiko_partner{};

// Each entry holds the address of the global pointer, not its value, so taking or releasing a
// table through the list updates the global itself.
const std::array<LearningTableRef<std::uint8_t>, 2> kScoreTables = {{
    {&LearnedScoreTable, kLearnedScoreBytes, paths.aidata_dat},
    {&TatiaiScoreTable, kTatiaiScoreTableBytes, paths.aidata_tatiai_dat},
}};
const std::array<LearningTableRef<std::uint16_t>, 4> kExtensionTables = {{
    {&rbetuw_kouka, kRbetuwBytes, paths.rbetuwdata_kouka_dat},
    {&rbetuw_bosuu, kRbetuwBytes, paths.rbetuwdata_bosuu_dat},
    {&rbetut_kouka, kRbetutBytes, paths.rbetutdata_kouka_dat},
    {&rbetut_bosuu, kRbetutBytes, paths.rbetutdata_bosuu_dat},
}};

void learning_tables_release() {
  for (const auto& ref : kScoreTables) learning_table_release(ref);
  for (const auto& ref : kExtensionTables) learning_table_release(ref);
}

void waza_stats_clear() {
  zero(waza_bosuu);
  zero(waza_kouka);
}

void waza_run_stats_and_ai_keiko_clear() {
  zero(waza_bosuu_run);
  zero(waza_kouka_run);
  zero(ai_keiko_year);
  zero(ai_keiko_month);
  zero(ai_keiko_day);
  zero(ai_keiko_partner);
}

void learning_state_reset() {
  learning_tables_release();
  // Back to -1, not 0, for the same reason as at start-up.
  ai_index_table.fill(-1);
  ai_index_count = 0;
  waza_stats_clear();
  waza_run_stats_and_ai_keiko_clear();
}
