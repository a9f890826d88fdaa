// The records of the files kept after each tournament, each a plain struct in
// its stored layout (headerless, little-endian, texts NUL-padded CP932) with
// a field table that the writers, the readers and the tests share:
//   KirokuEntry            data\<top-100 table>.dat (kKirokuFiles)  100 per file
//   SaitashouTopEntry      data\temp_saitashourikisi.dat,
//                          data\rekidai100_saitashourikisi.dat      100 per file
//   RekidaiSaitashouEntry  data\rekidai_saitashourikisi.dat         one per year
//   KyuujouEntry           data\dat\kyuujou<slot>.dat               one per tournament with absences
//   BashoResultBlock       data\rikisibetukiroku.dat                708 per tournament
//   RikisibetuEntry        data\dat\r_rikisibetu*.dat               708 per tournament
//   BandukeResultBlock     bandukekiroku*.dat                       after each ranking list
//   RetireRikisiRecord     data\dat\retirerikisi*.dat               one per retirement
//   RetireKirokuRecord     data\dat\r_kiroku*.dat                   one per retirement
//   KyuujouIndexEntry      data\dat\r_kyuujou_index.dat             one per retirement
// The packed records keep the unaligned integers of their files; their
// arrays are plain arrays so that every element is reached through the
// packed member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/rikisi.h"
#include "model/world_sizes.h"

// ---- the eleven top-100 tables ------------------------------------------------------
struct [[gnu::packed]] KirokuEntry {
  std::int32_t rikisiID;           // 0 the holder's rikisiID
  std::int32_t slot;               // 4 his wrestler slot when written
  std::array<char, 12> sikona;     // 8 his ring name then
  std::int32_t value;              // 20 the counter's value then
  std::uint8_t flag;               // 24 always 0
  std::array<char, 12> heya_name;  // 25 his stable's name then
  std::int32_t year;               // 37 the tournament after which the value was reached
  std::int32_t month;              // 41
};
inline constexpr int kKirokuEntryBytes = 45;
inline constexpr int kKirokuEntries = 100;
static_assert(sizeof(KirokuEntry) == kKirokuEntryBytes);
static_assert(offsetof(KirokuEntry, value) == 20);
static_assert(offsetof(KirokuEntry, heya_name) == 25);
static_assert(offsetof(KirokuEntry, month) == 41);

// ---- the yearly most-wins files ---------------------------------------------------------
struct SaitashouTopEntry {
  std::int32_t year;               // 0 the year counted
  std::int32_t wins;               // 4 makuuti wins in that year
  std::array<char, 12> sikona;     // 8 ring name then
  std::int32_t age;                // 20 age then
  std::array<char, 12> heya_name;  // 24 stable name then
  std::int32_t rikisiID;           // 36
};
inline constexpr int kSaitashouTopEntryBytes = 40;
inline constexpr int kSaitashouEntries = 100;
static_assert(sizeof(SaitashouTopEntry) == kSaitashouTopEntryBytes);
static_assert(offsetof(SaitashouTopEntry, age) == 20);
static_assert(offsetof(SaitashouTopEntry, rikisiID) == 36);

struct [[gnu::packed]] RekidaiSaitashouEntry {
  std::int32_t year;               // 0
  std::int32_t wins;               // 4 wins of the year's leader
  std::array<char, 12> sikona;     // 8 his ring name
  std::int32_t age;                // 20
  std::array<char, 12> heya_name;  // 24
  std::uint8_t shared;             // 36 1 when the runner-up had as many wins
};
inline constexpr int kRekidaiSaitashouEntryBytes = 37;
static_assert(sizeof(RekidaiSaitashouEntry) == kRekidaiSaitashouEntryBytes);
static_assert(offsetof(RekidaiSaitashouEntry, heya_name) == 24);
static_assert(offsetof(RekidaiSaitashouEntry, shared) == 36);

// One row per tournament of a prize-history file (champions and the three
// special prizes). wins -1: the prize went to nobody; the fields after it
// then mean nothing.
struct [[gnu::packed]] RekidaiPrizeEntry {
  std::int32_t year;               // 0
  std::int32_t month;              // 4
  std::int32_t wins;               // 8 -1 when not awarded
  std::int32_t losses;             // 12 15 - wins
  std::array<char, 12> heya_name;  // 16 the winner's stable
  std::int8_t banduke_nameid;      // 28 his rank class
  std::array<char, 12> sikona;     // 29 his ring name
};
inline constexpr int kRekidaiPrizeEntryBytes = 41;
static_assert(sizeof(RekidaiPrizeEntry) == kRekidaiPrizeEntryBytes);
static_assert(offsetof(RekidaiPrizeEntry, heya_name) == 16);
static_assert(offsetof(RekidaiPrizeEntry, banduke_nameid) == 28);
static_assert(offsetof(RekidaiPrizeEntry, sikona) == 29);
std::span<const FieldDesc> rekidai_prize_entry_fields();

// One row per champions tournament of data\rekidai_yuushourikisi_tournament.dat.
struct [[gnu::packed]] RekidaiTournamentEntry {
  std::int32_t year;               // 0
  std::array<char, 12> heya_name;  // 4 the winner's stable
  std::int8_t banduke_nameid;      // 16 his rank class
  std::array<char, 12> sikona;     // 17 his ring name
};
inline constexpr int kTournamentRecordBytes = 29;
static_assert(sizeof(RekidaiTournamentEntry) == kTournamentRecordBytes);
static_assert(offsetof(RekidaiTournamentEntry, sikona) == 17);
std::span<const FieldDesc> rekidai_tournament_entry_fields();

// ---- the tournament result archives ----------------------------------------------------
inline constexpr int kKyuujouRiyuuFieldBytes = 21;
struct [[gnu::packed]] KyuujouEntry {
  std::int32_t rikisiID;                        // 0
  std::int32_t year;                            // 4 the tournament
  std::int32_t month;                           // 8
  std::int8_t banduke_nameid;                   // 12 rank class held
  std::int8_t banduke_suuji;                    // 13 rank number held
  std::int32_t kyuujou_days;                    // 14 counted absent days (1-15)
  char kyuujou_riyuu[kKyuujouRiyuuFieldBytes];  // 18 the absence reason
};
inline constexpr int kKyuujouEntryBytes = 39;
static_assert(sizeof(KyuujouEntry) == kKyuujouEntryBytes);
static_assert(offsetof(KyuujouEntry, kyuujou_days) == 14);
static_assert(offsetof(KyuujouEntry, kyuujou_riyuu) == 18);

// Opponent codes of a day without an opponent in the ring.
inline constexpr std::int32_t kAiteAbsent = 999;     // aite and opponent slot: the opponent was absent
inline constexpr std::int32_t kAiteNone = -1;        // no bout that day
inline constexpr std::int32_t kAiteAbsentId = -999;  // opponent id of an absent opponent

// One wrestler's tournament, column by column.
struct [[gnu::packed]] BashoResultBlock {
  std::int32_t rikisiID[kBashoDays];          // 0 his own rikisiID, every day
  std::int32_t aite[kBashoDays];              // 60 opponent slot; 999 absent; -1 no bout
  std::int32_t aite_id[kBashoDays];           // 120 opponent rikisiID; -999 absent; -1 no bout
  char aite_sikona[kBashoDays][12];           // 180 opponent ring name
  std::int8_t winflag[kBashoDays];            // 360
  std::int8_t lostflag[kBashoDays];           // 375
  char kimarite[kBashoDays][kKimariteBytes];  // 390 technique text
  std::int32_t time[kBashoDays];              // 525 bout time
};
inline constexpr int kBashoResultBlockBytes = 585;
static_assert(sizeof(BashoResultBlock) == kBashoResultBlockBytes);
static_assert(offsetof(BashoResultBlock, aite_sikona) == 180);
static_assert(offsetof(BashoResultBlock, winflag) == 360);
static_assert(offsetof(BashoResultBlock, kimarite) == 390);
static_assert(offsetof(BashoResultBlock, time) == 525);

struct [[gnu::packed]] RikisibetuEntry {
  std::int32_t rikisiID;   // 0
  std::int32_t year;       // 4 the tournament
  std::int32_t month;      // 8
  BashoResultBlock block;  // 12
};
inline constexpr int kRikisibetuEntryBytes = 597;
static_assert(sizeof(RikisibetuEntry) == kRikisibetuEntryBytes);
static_assert(offsetof(RikisibetuEntry, block) == 12);

// One tournament in each archive.
inline constexpr std::int32_t kRikisibetuBlockBytes = kRikisibetuEntryBytes * kRikisiCount;         // 422,676
inline constexpr std::int32_t kBashoResultTournamentBytes = kBashoResultBlockBytes * kRikisiCount;  // 414,180
static_assert(kRikisibetuBlockBytes == 422'676 && kBashoResultTournamentBytes == 414'180);

// The tournament's result trailer after its ranking list (model/archive_records.h).
using BandukeResultBlock = BandukeTrailer;
inline constexpr std::size_t kBandukeResultBlockBytes = kBandukeTrailerBytes;

// ---- the retired-wrestler archives (written at retirement) -------------------------
struct [[gnu::packed]] RetireRikisiRecord {
  std::int32_t rikisiID;                             // 0 all-time serial
  std::array<char, 12> sikona;                       // 4 ring name
  std::array<char, 28> hometown;                     // 16 hometown name
  std::array<char, 12> heya_name;                    // 44 stable name
  std::int8_t heyaID;                                // 56
  std::int32_t nyuumon_year;                         // 57 year of entry
  std::int8_t nyuumon_month;                         // 61
  std::int32_t retire_year;                          // 62 year of retirement
  std::int32_t retire_month;                         // 66
  std::int8_t saikoui_nameid;                        // 70 highest rank class
  std::int8_t saikoui_suuji;                         // 71 its rank number
  std::int32_t makuuti_win;                          // 72
  std::int32_t makuuti_lost;                         // 76
  std::int32_t yuushoukaisuu;                        // 80 makuuti championships
  std::int32_t kinbosisuu;                           // 84
  std::int32_t shukunshousuu;                        // 88
  std::int32_t kantoushousuu;                        // 92
  std::int32_t ginoushousuu;                         // 96
  std::int32_t wintotal;                             // 100 career wins
  std::int32_t losttotal;                            // 104 career losses
  std::int32_t renshou;                              // 108 longest winning streak
  std::int32_t renpai;                               // 112 longest losing streak
  std::array<std::int8_t, kHistBasho> hist_yuushou;  // 116 newest first
  std::array<std::int8_t, kHistBasho> hist_touzai;   // 296
  std::array<std::int8_t, kHistBasho> hist_nameid;   // 476
  std::array<std::int8_t, kHistBasho> hist_suuji;    // 656
  std::array<std::int8_t, kHistBasho> hist_win;      // 836
  std::array<std::int8_t, kHistBasho> hist_lost;     // 1016
  std::int8_t tournament_flag;                       // 1196 champions-tournament mark
  std::int32_t tournament_win;                       // 1197 champions-tournament wins
  std::int32_t age;                                  // 1201 age at retirement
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
  std::int32_t rikisiID;            // 0
  RikisiRecord rikisi;              // 4 the slot's whole record at retirement
  std::int32_t sanyaku_basho;       // 19844 tournaments at rank class 3 or above
  std::int32_t makuuti_basho;       // 19848 rank class 4 or above
  std::int32_t sekitori_basho;      // 19852 rank class 5 or above
  std::int32_t sutamina_na_max;     // 19856 career maximum of sutamina_na
  std::int32_t binnshousei_na_max;  // 19860 career maximum of binnshousei_na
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

// ---- stored form --------------------------------------------------------------------------
std::span<const FieldDesc> kiroku_entry_fields();
std::span<const FieldDesc> saitashou_top_entry_fields();
std::span<const FieldDesc> rekidai_saitashou_entry_fields();
std::span<const FieldDesc> kyuujou_entry_fields();
std::span<const FieldDesc> basho_result_block_fields();
std::span<const FieldDesc> rikisibetu_entry_fields();
inline std::span<const FieldDesc> banduke_result_block_fields() { return banduke_trailer_fields(); }

// Reads slot `slot`'s block of the tournament `back` tournaments before the
// end of the open results file (1 = the newest). False when the slot or
// `back` is out of range, or the file does not hold that tournament whole.
bool basho_result_block_read(std::FILE* file, int back, int slot, BashoResultBlock& out);
// The last day of `b`, the block of the wrestler whose rikisiID is `self_id`,
// on which he met the wrestler in slot `opp_slot` (rikisiID `opp_id`) and one
// of them won (a rematch's later bout), or -1 when there is none.
int basho_last_meeting(const BashoResultBlock& b, std::int32_t self_id, std::int32_t opp_slot, std::int32_t opp_id);
