// The records of the ranking-list archive under data\dat\ (headerless,
// little-endian, appended one after another), each a plain struct in its
// stored layout with a field table that the writer, the readers and the
// tests share:
//   BandukeBlock      bandukekiroku*.dat  one per ranking list
//   BandukeTrailer    bandukekiroku*.dat  after each block, its tournament's results
//   ShozokuSnapshot   shozoku.dat         the memberships of each list
//   TosiyoriSnapshot  tosiyori*.dat       the elder, faction and stable tables of each list
//   HyojiTosiyoriRow  hyoji_tosiyori<row>.dat  one per change of a named elder stock
// The snapshots and the history row carry the date of their list; the two
// packed records keep the unaligned integers of their files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/field_table.h"
#include "model/heya.h"
#include "model/world.h"
#include "model/world_sizes.h"

// ---- ranking list -----------------------------------------------------------------
// The list as it was laid out for its pages, by wrestler slot.
struct BandukeBlock {
  BandukeLayout layout;                                      // 0 page, x, y and font size of each slot
  std::array<std::int8_t, kRikisiCount> banduke_nameid;      // 11328 rank class
  std::array<std::int8_t, kRikisiCount> banduke_suuji;       // 12036 rank number
  std::array<std::int32_t, kRikisiCount> banduke_jun;        // 12744 position on the list
  std::array<std::int32_t, kRikisiCount> age;                // 15576
  std::array<std::array<char, 12>, kRikisiCount> sikona;     // 18408 ring name
  std::array<std::array<char, 7>, kRikisiCount> hometown;    // 26904 hometown label
  std::array<std::array<char, 12>, kRikisiCount> heya_name;  // 31860 stable name
  std::int32_t last_page;                                    // 40356 banduke_last_page
  std::array<std::int32_t, 5> division_page;                 // 40360 banduke_division_page
};
inline constexpr std::size_t kBandukeBlockBytes = 40380;
static_assert(sizeof(BandukeBlock) == kBandukeBlockBytes);
static_assert(offsetof(BandukeBlock, banduke_nameid) == 11328);
static_assert(offsetof(BandukeBlock, banduke_jun) == 12744);
static_assert(offsetof(BandukeBlock, sikona) == 18408);
static_assert(offsetof(BandukeBlock, hometown) == 26904);
static_assert(offsetof(BandukeBlock, heya_name) == 31860);
static_assert(offsetof(BandukeBlock, last_page) == 40356);

// The results of the tournament held on the list, by wrestler slot; -1 for
// a prize not given.
struct BandukeTrailer {
  std::array<std::int32_t, kRikisiCount> wins;    // 0 days won
  std::array<std::int32_t, kRikisiCount> losses;  // 2832 days lost
  std::int32_t yuushou;                           // 5664 the makuuti champion's slot
  std::int32_t shukunshou;                        // 5668 outstanding-performance prize
  std::int32_t kantoushou;                        // 5672 fighting-spirit prize
  std::int32_t ginoushou;                         // 5676 technique prize
};
inline constexpr std::size_t kBandukeTrailerBytes = 5680;
static_assert(sizeof(BandukeTrailer) == kBandukeTrailerBytes);
static_assert(offsetof(BandukeTrailer, losses) == 2832);
static_assert(offsetof(BandukeTrailer, yuushou) == 5664);

// ---- memberships ------------------------------------------------------------------
struct [[gnu::packed]] ShozokuRow {
  std::int32_t rikisiID;  // 0
  std::int8_t heyaID;     // 4
};
inline constexpr std::size_t kShozokuRowBytes = 5;
static_assert(sizeof(ShozokuRow) == kShozokuRowBytes);

struct ShozokuSnapshot {
  std::int32_t year;                          // 0 the list's tournament
  std::int32_t month;                         // 4
  std::array<ShozokuRow, kRikisiCount> rows;  // 8 by wrestler slot
};
inline constexpr std::size_t kShozokuSnapshotBytes = 3548;
static_assert(sizeof(ShozokuSnapshot) == kShozokuSnapshotBytes);
static_assert(offsetof(ShozokuSnapshot, rows) == 8);

// ---- elders -----------------------------------------------------------------------
struct TosiyoriSnapshot {
  std::int32_t year;                                       // 0 the list's tournament
  std::int32_t month;                                      // 4
  std::array<TosiyoriRecord, kTosiyoriCount> tosiyori;     // 8 tosiyori_table
  std::array<ItimonRecord, kItimonCount> itimon;           // 25608 itimon_table
  std::array<HeyaRecord, kHeyaCount> heya;                 // 27120 heya_table
  std::array<std::array<char, 12>, kHeyaCount> heya_name;  // 40728
};
inline constexpr std::size_t kTosiyoriSnapshotBytes = 41376;
static_assert(sizeof(TosiyoriSnapshot) == kTosiyoriSnapshotBytes);
static_assert(offsetof(TosiyoriSnapshot, itimon) == 25608);
static_assert(offsetof(TosiyoriSnapshot, heya) == 27120);
static_assert(offsetof(TosiyoriSnapshot, heya_name) == 40728);

// One named stock (elder rows 0-105) as it stood, with the names its ids
// stood for then.
struct [[gnu::packed]] HyojiTosiyoriRow {
  std::int32_t year;                         // 0 the calendar when written
  std::int32_t month;                        // 4
  std::int32_t geneki_rikisiID;              // 8 the holder's rikisiID while active
  std::array<char, 12> geneki_sikona;        // 12 his ring name while active
  std::int32_t keishousha_rikisi;            // 24 nominated successor, wrestler slot
  std::array<char, 12> keishousha_sikona;    // 28 that wrestler's ring name
  std::int8_t itimonID;                      // 40 faction
  std::array<char, 12> itimon_name;          // 41
  std::int8_t heyaID;                        // 53 the holder's stable
  std::array<char, 12> heya_name;            // 54
  std::uint8_t sisyou_flag;                  // 66 1 = master of his stable
  std::int32_t keishousha_tosiyoriID;        // 67 nominated successor, elder row
  std::array<char, 12> keishousha_tosiyori;  // 71 that row's elder name
};
inline constexpr std::size_t kHyojiTosiyoriRowBytes = 83;
static_assert(sizeof(HyojiTosiyoriRow) == kHyojiTosiyoriRowBytes);
static_assert(offsetof(HyojiTosiyoriRow, itimonID) == 40);
static_assert(offsetof(HyojiTosiyoriRow, sisyou_flag) == 66);
static_assert(offsetof(HyojiTosiyoriRow, keishousha_tosiyoriID) == 67);

// ---- stored form ------------------------------------------------------------------
std::span<const FieldDesc> banduke_block_fields();
std::span<const FieldDesc> banduke_trailer_fields();
std::span<const FieldDesc> shozoku_snapshot_fields();
std::span<const FieldDesc> tosiyori_snapshot_fields();
std::span<const FieldDesc> hyoji_tosiyori_row_fields();
