// Stable, elder, faction and training-item records, each stored exactly in
// this layout in the saves and the elder archive. Empty bytes are stored like
// any other byte. A heyaID, itimonID, wrestler or row field of -1 means none.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/field_table.h"
#include "model/world_sizes.h"

// ---- stable -------------------------------------------------------------------------
struct HeyaRecord {
  std::int32_t points;                                 // 0 the stable's money; may go below 0
  std::uint8_t offer_flag;                             // 4 1 = takes part in bout-arrangement offers
  std::array<std::uint8_t, 3> empty5;                  // 5
  std::array<std::int32_t, kHeyaCount> offer_balance;  // 8 offer counter toward each other stable
  std::int32_t member_bonus;                           // 224 five times it is added to four abilities
  std::uint8_t best_rank_class;                        // 228 best rank class a member ever held
  std::uint8_t best_rank_number;                       // 229 its rank number
  std::array<std::uint8_t, 2> empty230;                // 230
  std::int32_t yuushou_count;                          // 232 makuuti championships of members
  std::int32_t yokoduna_count;                         // 236 yokoduna produced
  std::int32_t heya_serial;                            // 240 serial from heya_serial_next; -1 unused slot
  std::int32_t founded_year;                           // 244 year of founding
  std::uint8_t founded_month;                          // 248 month of founding
  std::array<std::uint8_t, 3> empty249;                // 249
};
inline constexpr std::size_t kHeyaRecordBytes = 252;
// The most points (and the deepest debt) a saved stable holds: the accounts
// cut a stable back to below a thousand million after each tournament, and
// the money of a whole season pass fits in the margin beyond.
inline constexpr std::int32_t kHeyaPointsLimit = 2'000'000'000;
// The stable's points moved by `delta` and held within kHeyaPointsLimit
// either way: every change of a stable's money goes through here, so the
// game never writes points its load refuses.
inline void heya_points_add(HeyaRecord& h, std::int64_t delta) {
  h.points = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{h.points} + delta, -kHeyaPointsLimit, kHeyaPointsLimit));
}
static_assert(sizeof(HeyaRecord) == kHeyaRecordBytes);
static_assert(offsetof(HeyaRecord, offer_flag) == 4);
static_assert(offsetof(HeyaRecord, offer_balance) == 8);
static_assert(offsetof(HeyaRecord, member_bonus) == 224);
static_assert(offsetof(HeyaRecord, best_rank_class) == 228);
static_assert(offsetof(HeyaRecord, yuushou_count) == 232);
static_assert(offsetof(HeyaRecord, heya_serial) == 240);
static_assert(offsetof(HeyaRecord, founded_month) == 248);

// heya_control_mode values: how the computer picks the members' tactics.
namespace heya_control {
inline constexpr std::uint8_t as_set = 0, gakushuu = 1, deep = 2;
}  // namespace heya_control

// ---- elder --------------------------------------------------------------------------
// Rows 0-105 named elder stocks, 200-299 distinguished one-generation names,
// 300-399 period-limited one-generation names; 106-199 are never filled.
inline constexpr int kTosiyoriStockEnd = 106;
inline constexpr int kTosiyoriIchidaiStart = 200;
inline constexpr int kTosiyoriLimitedStart = 300;

struct TosiyoriRecord {
  std::int32_t age;                     // 0 the holder's age
  std::int8_t cate;                     // 4 category 1..6
  std::array<std::uint8_t, 3> empty5;   // 5
  std::int32_t shuuninnen;              // 8 year the holder took the name
  std::int8_t heyaID;                   // 12 the holder's stable; -1 = vacant name
  std::int8_t itimonID;                 // 13 faction; -1 = none
  std::array<std::uint8_t, 2> empty14;  // 14
  std::int32_t geneki_rikisiID;         // 16 the holder's rikisiID while active
  std::array<char, 12> geneki_sikona;   // 20 the holder's ring name while active
  std::uint8_t sisyou_flag;             // 32 1 = master of his stable
  std::array<char, 12> tosiyori_name;   // 33 the elder name
  std::array<std::uint8_t, 3> empty45;  // 45
  std::int32_t jinbou;                  // 48 popularity
  std::uint8_t riji_flag;               // 52 low 4 bits post code 0..14, bit 4 judge mark
  std::array<std::uint8_t, 3> empty53;  // 53
  std::int32_t keishousha_rikisi;       // 56 nominated successor, wrestler slot; -1 none
  std::int32_t keishousha_tosiyoriID;   // 60 nominated successor, elder row; -1 none
};
inline constexpr std::size_t kTosiyoriRecordBytes = 64;
static_assert(sizeof(TosiyoriRecord) == kTosiyoriRecordBytes);
static_assert(offsetof(TosiyoriRecord, cate) == 4);
static_assert(offsetof(TosiyoriRecord, shuuninnen) == 8);
static_assert(offsetof(TosiyoriRecord, heyaID) == 12);
static_assert(offsetof(TosiyoriRecord, itimonID) == 13);
static_assert(offsetof(TosiyoriRecord, geneki_rikisiID) == 16);
static_assert(offsetof(TosiyoriRecord, geneki_sikona) == 20);
static_assert(offsetof(TosiyoriRecord, sisyou_flag) == 32);
static_assert(offsetof(TosiyoriRecord, tosiyori_name) == 33);
static_assert(offsetof(TosiyoriRecord, jinbou) == 48);
static_assert(offsetof(TosiyoriRecord, riji_flag) == 52);
static_assert(offsetof(TosiyoriRecord, keishousha_rikisi) == 56);
static_assert(offsetof(TosiyoriRecord, keishousha_tosiyoriID) == 60);

// ---- post codes (the low four bits of riji_flag) ----------------------------------------
inline constexpr std::uint8_t kPostMask = 0x0f;
inline constexpr int kPostNone = 0;
inline constexpr int kPostChairman = 1;
inline constexpr int kPostDirectorLast = 10;
inline constexpr int kPostViceDirector = 11;
inline constexpr int kPostYakuinTaiguu = 12;
inline constexpr int kPostIin = 13;
inline constexpr int kPostShunin = 14;
inline constexpr std::uint8_t kSinpanMark = 0x10;
inline int post_of(std::uint8_t riji_flag) { return riji_flag & kPostMask; }
inline void post_set(std::uint8_t& riji_flag, int post) {
  riji_flag = static_cast<std::uint8_t>((riji_flag & ~kPostMask) | (post & kPostMask));
}

// ---- faction ------------------------------------------------------------------------
struct ItimonRecord {
  std::array<char, 12> itimon_name;     // 0 faction name; empty = no such faction
  std::int8_t omo_heyaID;               // 12 head stable; -1 = none
  std::array<std::uint8_t, 3> empty13;  // 13
  std::int32_t itimon_serial;           // 16 serial from itimon_serial_next
  std::int32_t founded_year;            // 20 year of founding
  std::uint8_t founded_month;           // 24 month of founding
  std::array<std::uint8_t, 3> empty25;  // 25
};
inline constexpr std::size_t kItimonRecordBytes = 28;
static_assert(sizeof(ItimonRecord) == kItimonRecordBytes);
static_assert(offsetof(ItimonRecord, omo_heyaID) == 12);
static_assert(offsetof(ItimonRecord, itimon_serial) == 16);
static_assert(offsetof(ItimonRecord, founded_month) == 24);

// ---- training item ------------------------------------------------------------------
// Items 0-10 raise the player's training capacity, items 20-30 the members'
// abilities; the other records stay empty.
inline constexpr int kKeikoItemTextBytes = 51;  // 50 bytes of text and a NUL
struct KeikoItem {
  std::int32_t item_count;   // 0 units owned by the player's stable
  std::int32_t item_gain;    // 4 effect of one unit
  std::int32_t item_price;   // 8 points for one unit (items 20-30: per member)
  std::int32_t item_upkeep;  // 12 points taken per owned unit after each tournament
  std::array<std::array<char, kKeikoItemTextBytes>, 4> item_text;  // 16 four lines, the first the name
};
inline constexpr std::size_t kKeikoItemBytes = 220;
static_assert(sizeof(KeikoItem) == kKeikoItemBytes);
static_assert(offsetof(KeikoItem, item_upkeep) == 12);
static_assert(offsetof(KeikoItem, item_text) == 16);

// ---- stored form --------------------------------------------------------------------
std::span<const FieldDesc> heya_fields();
std::span<const FieldDesc> tosiyori_fields();
std::span<const FieldDesc> itimon_fields();
std::span<const FieldDesc> keiko_item_fields();

void heya_read(HeyaRecord& h, const std::uint8_t* src);
void heya_write(const HeyaRecord& h, std::uint8_t* dst);
void tosiyori_read(TosiyoriRecord& t, const std::uint8_t* src);
void tosiyori_write(const TosiyoriRecord& t, std::uint8_t* dst);
void itimon_read(ItimonRecord& i, const std::uint8_t* src);
void itimon_write(const ItimonRecord& i, std::uint8_t* dst);
void keiko_item_read(KeikoItem& k, const std::uint8_t* src);
void keiko_item_write(const KeikoItem& k, std::uint8_t* dst);

// Empty when equal, else "<table>[<index>].<field>: a != b" for the first difference.
std::string heya_compare(const HeyaRecord& a, const HeyaRecord& b, int index);
std::string tosiyori_compare(const TosiyoriRecord& a, const TosiyoriRecord& b, int index);
std::string itimon_compare(const ItimonRecord& a, const ItimonRecord& b, int index);
std::string keiko_item_compare(const KeikoItem& a, const KeikoItem& b, int index);
