// The learning AI's tables: the large per-pair tables that exist by memory
// mode, the situation index into a pair's score record, the per-wrestler
// action statistics and the record of the last AI training run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/world.h"
#include "platform/memory.h"

inline constexpr int kWazaActions = 22;  // BoutAction 0..21
inline constexpr int kYotsuClasses = 5;  // YotsuClass 0..4
inline constexpr int kTatiaiPatterns = 20;
inline constexpr int kTatiaiScoreBytes = 5;

// ---- per-pair tables (heap, by memory mode) ---------------------------------
// A pair's score record: 1544 two-bit scores, four to a byte.
inline constexpr int AI_RECORD_BYTES = 386;
inline constexpr std::size_t kPairs = std::size_t{kRikisiCount} * kRikisiCount;

inline constexpr std::size_t kLearnedScoreBytes = kPairs * AI_RECORD_BYTES;             // 193,487,904
inline constexpr std::size_t kTatiaiScoreTableBytes = kPairs * kTatiaiScoreBytes;       // 2,506,320
inline constexpr std::size_t kRbetuwBytes = kPairs * kWazaActions * kYotsuClasses * 2;  // 110,278,080
inline constexpr std::size_t kRbetutBytes = kPairs * kTatiaiPatterns * 2;               // 20,050,560
static_assert(kLearnedScoreBytes == 193'487'904);
static_assert(kTatiaiScoreTableBytes == 2'506'320);
static_assert(kRbetuwBytes == 110'278'080);
static_assert(kRbetutBytes == 20'050'560);
static_assert(kLearnedScoreBytes + kTatiaiScoreTableBytes + 2 * kRbetuwBytes + 2 * kRbetutBytes == 456'651'504);

// nullptr when the memory mode does not hold the table. Normal mode holds the
// first two, full mode all six, memory-short mode none.
extern std::uint8_t* LearnedScoreTable;  // [wrestler][opponent][386]
extern std::uint8_t* TatiaiScoreTable;   // [wrestler][opponent][5]
extern std::uint16_t* rbetuw_kouka;      // [wrestler][opponent][action][YotsuClass], capped at 65535
extern std::uint16_t* rbetuw_bosuu;      // as rbetuw_kouka
extern std::uint16_t* rbetut_kouka;      // [wrestler][opponent][TatiaiPattern]
extern std::uint16_t* rbetut_bosuu;      // as rbetut_kouka

// A per-pair table, its size and its file name (under aidata/now/ for the
// running world, aidata/sN/ for save slot N).
template <class T>
struct LearningTableRef {
  T** table;
  std::size_t bytes;
  const char* file;
};
// The two score tables (A, B) and the four per-opponent tables of the memory
// extension (C..F), in the order start-up allocates them.
extern const std::array<LearningTableRef<std::uint8_t>, 2> kScoreTables;
extern const std::array<LearningTableRef<std::uint16_t>, 4> kExtensionTables;

// Takes zero-filled memory for a table; false (table nullptr) when the heap
// cannot give it.
template <class T>
bool learning_table_take(const LearningTableRef<T>& ref) {
  *ref.table = static_cast<T*>(plat::alloc_zeroed(ref.bytes));
  return *ref.table != nullptr;
}
template <class T>
void learning_table_release(const LearningTableRef<T>& ref) {
  plat::free_zeroed(*ref.table, ref.bytes);
  *ref.table = nullptr;
}
// Releases every per-pair table still held.
void learning_tables_release();

// ---- situation index --------------------------------------------------------
inline constexpr int kSituationKeys = kWazaActions * 320;  // 7040
inline constexpr int kSituationSlots = 1544;
static_assert((kSituationSlots + 3) / 4 == AI_RECORD_BYTES);

// The key of a bout step: the belt flags are 1 when that arm holds the belt.
constexpr int situation_key(int action, int yotsu, int own_right, int own_left, int other_right, int other_left,
                            int joutai) {
  return action * 320 + yotsu * 64 + own_right * 32 + own_left * 16 + other_right * 8 + other_left * 4 + joutai;
}

// Slot 0..1543 of each key in a pair's score record, or -1 (no score).
extern std::array<std::int32_t, kSituationKeys> ai_index_table;
extern std::int32_t ai_index_count;

// ---- per-wrestler action statistics -------------------------------------------
using WazaStats = std::array<std::array<std::array<std::int32_t, kYotsuClasses>, kRikisiCount>, kWazaActions>;
using WazaRunStats = std::array<std::array<std::array<std::uint16_t, kYotsuClasses>, kRikisiCount>, kWazaActions>;
extern WazaStats waza_bosuu;  // [action][wrestler][YotsuClass] attempts, saved with the world
extern WazaStats waza_kouka;  // successes
// The bout log's 16-bit companions (counted since start-up and cleared for
// both wrestlers of an AI training series; not saved).
extern WazaRunStats waza_bosuu_run;
extern WazaRunStats waza_kouka_run;

// ---- the last AI training run of each wrestler (not saved) ----------------------
extern std::array<std::int32_t, kRikisiCount> ai_keiko_year;
extern std::array<std::int32_t, kRikisiCount> ai_keiko_month;
extern std::array<std::int32_t, kRikisiCount> ai_keiko_day;
extern std::array<std::array<char, 12>, kRikisiCount> ai_keiko_partner;  // the partner's ring name

// waza_bosuu and waza_kouka to 0.
void waza_stats_clear();
// The tables no file fills: the 16-bit action counters and the record of the
// last AI training run, to 0.
void waza_run_stats_and_ai_keiko_clear();

// Releases the per-pair tables and restores every table above to its value at
// program start (tests run many start-ups in one process).
void learning_state_reset();
