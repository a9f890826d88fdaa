// The archives a retiring wrestler leaves before his slot is reused: his
// withdrawal rows moved out of the slot's withdrawal file into the
// r_kyuujou family with an index entry, his career record (retirerikisi
// family) and a full copy of his record (r_kiroku family). Each family is
// numbered: X.dat, then X2.dat ... X1000.dat. And the lookup of a retired
// wrestler's career record by his rikisiID.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/field_table.h"
#include "model/record_files.h"
#include "model/rikisi.h"

// ---- records ------------------------------------------------------------------------
struct [[gnu::packed]] RetireRikisiRecord {
  std::int32_t rikisiID;                              // 0 all-time serial
  std::array<char, 12> sikona;                        // 4 ring name
  std::array<char, 28> hometown;                      // 16 hometown name
  std::array<char, 12> heya_name;                     // 44 stable name
  std::int8_t heyaID;                                 // 56
  std::int32_t nyuumon_year;                          // 57 year of entry
  std::int8_t nyuumon_month;                          // 61
  std::int32_t retire_year;                           // 62 year of retirement
  std::int32_t retire_month;                          // 66
  std::int8_t saikoui_nameid;                         // 70 highest rank class
  std::int8_t saikoui_suuji;                          // 71 its rank number
  std::int32_t makuuti_win;                           // 72
  std::int32_t makuuti_lost;                          // 76
  std::int32_t yuushoukaisuu;                         // 80 makuuti championships
  std::int32_t kinbosisuu;                            // 84
  std::int32_t shukunshousuu;                         // 88
  std::int32_t kantoushousuu;                         // 92
  std::int32_t ginoushousuu;                          // 96
  std::int32_t wintotal;                              // 100 career wins
  std::int32_t losttotal;                             // 104 career losses
  std::int32_t renshou;                               // 108 longest winning streak
  std::int32_t renpai;                                // 112 longest losing streak
  std::array<std::int8_t, kHistBasho> hist_yuushou;   // 116 newest first
  std::array<std::int8_t, kHistBasho> hist_touzai;    // 296
  std::array<std::int8_t, kHistBasho> hist_nameid;    // 476
  std::array<std::int8_t, kHistBasho> hist_suuji;     // 656
  std::array<std::int8_t, kHistBasho> hist_win;       // 836
  std::array<std::int8_t, kHistBasho> hist_lost;      // 1016
  std::int8_t tournament_flag;                        // 1196 champions-tournament mark
  std::int32_t tournament_win;                        // 1197 champions-tournament wins
  std::int32_t age;                                   // 1201 age at retirement
};
inline constexpr std::size_t kRetireRikisiRecordBytes = 1205;
static_assert(sizeof(RetireRikisiRecord) == kRetireRikisiRecordBytes);
static_assert(offsetof(RetireRikisiRecord, heyaID) == 56);
static_assert(offsetof(RetireRikisiRecord, retire_year) == 62);
static_assert(offsetof(RetireRikisiRecord, saikoui_nameid) == 70);
static_assert(offsetof(RetireRikisiRecord, hist_yuushou) == 116);
static_assert(offsetof(RetireRikisiRecord, hist_lost) == 1016);
static_assert(offsetof(RetireRikisiRecord, tournament_flag) == 1196);
static_assert(offsetof(RetireRikisiRecord, age) == 1201);
std::span<const FieldDesc> retire_rikisi_fields();

struct RetireKirokuRecord {
  std::int32_t rikisiID;               // 0
  RikisiRecord rikisi;                 // 4 the slot's whole record at retirement
  std::int32_t sanyaku_basho;          // 19844 tournaments at rank class 3 or above
  std::int32_t makuuti_basho;          // 19848 rank class 4 or above
  std::int32_t sekitori_basho;         // 19852 rank class 5 or above
  std::int32_t sutamina_na_max;        // 19856 career maximum of sutamina_na
  std::int32_t binnshousei_na_max;     // 19860 career maximum of binnshousei_na
};
inline constexpr std::size_t kRetireKirokuRecordBytes = 19864;
static_assert(sizeof(RetireKirokuRecord) == kRetireKirokuRecordBytes);
static_assert(offsetof(RetireKirokuRecord, rikisi) == 4);
static_assert(offsetof(RetireKirokuRecord, sanyaku_basho) == 19844);
static_assert(offsetof(RetireKirokuRecord, binnshousei_na_max) == 19860);
std::span<const FieldDesc> retire_kiroku_fields();

// A withdrawal row (kKyuujouEntryBytes, model/record_files.h) is copied unchanged.

struct KyuujouIndexEntry {
  std::int32_t rikisiID;  // 0 the retiring wrestler
  std::int32_t count;     // 4 withdrawal rows moved for him
};
inline constexpr std::size_t kKyuujouIndexEntryBytes = 8;
static_assert(sizeof(KyuujouIndexEntry) == kKyuujouIndexEntryBytes);
std::span<const FieldDesc> kyuujou_index_fields();

// ---- families -------------------------------------------------------------------------
inline constexpr int kArchiveFamilyFiles = 1000;
enum class RetireFamily { kyuujou, rikisi, kiroku };
// Member n (1..1000) of a family: X.dat for 1, Xn.dat after.
std::string retire_family_path(RetireFamily family, int n);
// The member that takes the next record: the first in number order that is
// missing or at most rolling_file_limit bytes. 0 when none can; -1 when the
// window went (game_state 1).
int retire_family_target(RetireFamily family);

// The slot's records built from its record and tables as they stand.
void retire_rikisi_record_build(int slot, RetireRikisiRecord& out);

// Writes the archives of the wrestler in `slot`. Every target is opened
// before anything is written; when one cannot be opened or taken, or a write
// fails, every family is left as it was, retire_count stays and a message
// pair is shown; otherwise retire_count rises by 1. The slot's withdrawal
// file is emptied either way. 0 when the pass goes on; -1 when the window is
// gone (game_state 1).
int retire_archives_write(int slot);

// ---- the lookup of a career record ---------------------------------------------------
// The values of the last lookup: age at retirement, highest rank class and
// its rank number; -1 each after a lookup that found nothing.
extern std::int32_t lookup_retire_age;
extern std::int32_t lookup_saikoui_nameid;
extern std::int32_t lookup_saikoui_suuji;

struct RetireLookup {
  bool found = false;
  std::int32_t retire_age = -1;
  std::int32_t saikoui_nameid = -1;
  std::int32_t saikoui_suuji = -1;
};
// The first career record in file order whose rikisiID is `id`. The
// archive is read once, in large blocks, into an index that serves every
// later lookup until it is cleared or the archive has grown (retire_count);
// the read shows the search notice. A missing first member shows its
// message once per index and finds nothing; the series ends at its first
// missing member. Sets the three values above. When the window goes during
// the read, game_state is 1 and nothing is found.
RetireLookup retirerikisi_lookup(std::int32_t id);
// Drops the index: the next lookup reads the archive again.
void retirerikisi_index_clear();
