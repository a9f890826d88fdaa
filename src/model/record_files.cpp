/*
 * Describes the stored layout of the record files as constexpr field tables, one per record
 * struct, and reads one wrestler's tournament back from the results file. Accessors hand the
 * tables out as spans, and a nested record refers to its own table through that table's accessor.
 * basho_result_block_read finds a block by counting back from the end of the file and decodes it
 * through its table; basho_last_meeting searches such a block for the latest decided bout between
 * two wrestlers.
 */
#include "model/record_files.h"

namespace {

// The fixed 12 is the byte width of both texts, sikona and heya_name; records whose texts differ
// in width pass it per field.
#define K(field, kind) FIELD_DESC(KirokuEntry, field, kind, 12)
// clang-format off
constexpr FieldDesc kKirokuEntryFields[] = {
    K(rikisiID, i32), K(slot, i32),           K(sikona, text), K(value, i32),
    K(flag, u8),      K(heya_name, text),     K(year, i32),    K(month, i32),
};
// clang-format on
static_assert(fields_cover(kKirokuEntryFields, kKirokuEntryBytes));
#undef K

#define S(field, kind) FIELD_DESC(SaitashouTopEntry, field, kind, 12)
constexpr FieldDesc kSaitashouTopEntryFields[] = {
    S(year, i32), S(wins, i32), S(sikona, text), S(age, i32), S(heya_name, text), S(rikisiID, i32),
};
static_assert(fields_cover(kSaitashouTopEntryFields, kSaitashouTopEntryBytes));
#undef S

#define R(field, kind) FIELD_DESC(RekidaiSaitashouEntry, field, kind, 12)
constexpr FieldDesc kRekidaiSaitashouEntryFields[] = {
    R(year, i32), R(wins, i32), R(sikona, text), R(age, i32), R(heya_name, text), R(shared, u8),
};
// The first 36 bytes are laid out as in SaitashouTopEntry; one byte of shared then replaces the
// four of rikisiID, hence 37 against 40.
static_assert(fields_cover(kRekidaiSaitashouEntryFields, kRekidaiSaitashouEntryBytes));
#undef R

#define P(field, kind) FIELD_DESC(RekidaiPrizeEntry, field, kind, 12)
// clang-format off
constexpr FieldDesc kRekidaiPrizeEntryFields[] = {
    P(year, i32),      P(month, i32),          P(wins, i32),
    P(losses, i32),    P(heya_name, text),     P(banduke_nameid, i8),
    P(sikona, text),
};
// clang-format on
static_assert(fields_cover(kRekidaiPrizeEntryFields, kRekidaiPrizeEntryBytes));
#undef P

#define P(field, kind) FIELD_DESC(RekidaiTournamentEntry, field, kind, 12)
constexpr FieldDesc kRekidaiTournamentEntryFields[] = {
    P(year, i32),
    P(heya_name, text),
    P(banduke_nameid, i8),
    P(sikona, text),
};
static_assert(fields_cover(kRekidaiTournamentEntryFields, kTournamentRecordBytes));
#undef P

// Width is a parameter because the reason text takes 21 bytes, not 12; the integers pass 0.
#define Q(field, kind, width) FIELD_DESC(KyuujouEntry, field, kind, width)
constexpr FieldDesc kKyuujouEntryFields[] = {
    Q(rikisiID, i32, 0),
    Q(year, i32, 0),
    Q(month, i32, 0),
    Q(banduke_nameid, i8, 0),
    Q(banduke_suuji, i8, 0),
    Q(kyuujou_days, i32, 0),
    Q(kyuujou_riyuu, text, kKyuujouRiyuuFieldBytes),
};
static_assert(fields_cover(kKyuujouEntryFields, kKyuujouEntryBytes));
#undef Q

// For the two text columns the width is that of one day's text, not of the column: aite_sikona is
// 15 days of 12 bytes, 180 in all.
#define B(field, kind, width) FIELD_DESC(BashoResultBlock, field, kind, width)
// clang-format off
constexpr FieldDesc kBashoResultBlockFields[] = {
    B(rikisiID, i32, 0),     B(aite, i32, 0),     B(aite_id, i32, 0),
    B(aite_sikona, text, 12), B(winflag, i8, 0),  B(lostflag, i8, 0),
    B(kimarite, text, kKimariteBytes), B(time, i32, 0),
};
// clang-format on
static_assert(fields_cover(kBashoResultBlockFields, kBashoResultBlockBytes));
#undef B

// The block row holds the accessor's address, not its result: the accessor is not constexpr, so a
// table built at compile time could not call it.
constexpr FieldDesc kRikisibetuEntryFields[] = {
    FIELD_DESC(RikisibetuEntry, rikisiID, i32, 0),
    FIELD_DESC(RikisibetuEntry, year, i32, 0),
    FIELD_DESC(RikisibetuEntry, month, i32, 0),
    FieldDesc{"block", offsetof(RikisibetuEntry, block), sizeof(BashoResultBlock), FieldKind::record,
              sizeof(BashoResultBlock), &basho_result_block_fields},
};
static_assert(fields_cover(kRikisibetuEntryFields, kRikisibetuEntryBytes));

#define R(field, kind, width) FIELD_DESC(RetireRikisiRecord, field, kind, width)
// clang-format off
constexpr FieldDesc kRetireRikisiFields[] = {
    R(rikisiID, i32, 0),       R(sikona, text, 12),        R(hometown, text, 28),      R(heya_name, text, 12),
    R(heyaID, i8, 0),          R(nyuumon_year, i32, 0),    R(nyuumon_month, i8, 0),    R(retire_year, i32, 0),
    R(retire_month, i32, 0),   R(saikoui_nameid, i8, 0),   R(saikoui_suuji, i8, 0),    R(makuuti_win, i32, 0),
    R(makuuti_lost, i32, 0),   R(yuushoukaisuu, i32, 0),   R(kinbosisuu, i32, 0),      R(shukunshousuu, i32, 0),
    R(kantoushousuu, i32, 0),  R(ginoushousuu, i32, 0),    R(wintotal, i32, 0),        R(losttotal, i32, 0),
    R(renshou, i32, 0),        R(renpai, i32, 0),          R(hist_yuushou, i8, 0),     R(hist_touzai, i8, 0),
    R(hist_nameid, i8, 0),     R(hist_suuji, i8, 0),       R(hist_win, i8, 0),         R(hist_lost, i8, 0),
    R(tournament_flag, i8, 0), R(tournament_win, i32, 0),  R(age, i32, 0),
};
// clang-format on
static_assert(fields_cover(kRetireRikisiFields, kRetireRikisiRecordBytes));
#undef R

#define K(field) FIELD_DESC(RetireKirokuRecord, field, i32, 0)
constexpr FieldDesc kRetireKirokuFields[] = {
    K(rikisiID),
    FieldDesc{"rikisi", offsetof(RetireKirokuRecord, rikisi), sizeof(RikisiRecord), FieldKind::record,
              sizeof(RikisiRecord), &rikisi_fields},
    K(sanyaku_basho),
    K(makuuti_basho),
    K(sekitori_basho),
    K(sutamina_na_max),
    K(binnshousei_na_max),
};
static_assert(fields_cover(kRetireKirokuFields, kRetireKirokuRecordBytes));
#undef K

constexpr FieldDesc kKyuujouIndexFields[] = {
    FIELD_DESC(KyuujouIndexEntry, rikisiID, i32, 0),
    FIELD_DESC(KyuujouIndexEntry, count, i32, 0),
};
static_assert(fields_cover(kKyuujouIndexFields, kKyuujouIndexEntryBytes));

}  // namespace

// The spans point into tables with static storage, so a caller may keep them.
std::span<const FieldDesc> kiroku_entry_fields() { return kKirokuEntryFields; }
std::span<const FieldDesc> saitashou_top_entry_fields() { return kSaitashouTopEntryFields; }
std::span<const FieldDesc> rekidai_saitashou_entry_fields() { return kRekidaiSaitashouEntryFields; }
std::span<const FieldDesc> rekidai_prize_entry_fields() { return kRekidaiPrizeEntryFields; }
std::span<const FieldDesc> rekidai_tournament_entry_fields() { return kRekidaiTournamentEntryFields; }
std::span<const FieldDesc> kyuujou_entry_fields() { return kKyuujouEntryFields; }
std::span<const FieldDesc> basho_result_block_fields() { return kBashoResultBlockFields; }
std::span<const FieldDesc> rikisibetu_entry_fields() { return kRikisibetuEntryFields; }
std::span<const FieldDesc> retire_rikisi_fields() { return kRetireRikisiFields; }
std::span<const FieldDesc> retire_kiroku_fields() { return kRetireKirokuFields; }
std::span<const FieldDesc> kyuujou_index_fields() { return kKyuujouIndexFields; }

// Slot and rikisiID must both match, so another wrestler recorded under the same slot number does
// not count. The result is a 0-based day.
int basho_last_meeting(const BashoResultBlock& b, std::int32_t self_id, std::int32_t opp_slot, std::int32_t opp_id) {
  int met = -1;
  for (int d = 0; d < kBashoDays; ++d) {
    if (b.aite[d] != opp_slot || b.aite_id[d] != opp_id || b.rikisiID[d] != self_id) continue;
    // A pairing with neither flag at 1 is passed over. The scan runs on after a hit so that a
    // later bout wins: decided bouts on days 3 and 14 give 14.
    if (b.winflag[d] == 1 || b.lostflag[d] == 1) met = d;
  }
  return met;
}

// Moves the file position, so a caller must seek again before other reads. On failure out is left
// untouched.
bool basho_result_block_read(std::FILE* file, int back, int slot, BashoResultBlock& out) {
  if (file == nullptr || back < 1 || slot < 0 || slot >= kRikisiCount) return false;
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  // Distance from the end of the file to the start of the block: back 1 and slot 2 give 414,180 -
  // 1,170 = 413,010 bytes.
  const long from_end = static_cast<long>(kBashoResultTournamentBytes) * back - long{kBashoResultBlockBytes} * slot;
  // A negative size means ftell failed, and a distance beyond the size would point before the
  // start of the file; both are refused before the seek.
  if (size < 0 || from_end > size || std::fseek(file, size - from_end, SEEK_SET) != 0) return false;
  // The bytes go to a buffer first, so a short read never reaches out.
  std::array<std::uint8_t, kBashoResultBlockBytes> bytes;
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
  fields_read(basho_result_block_fields(), &out, bytes.data());
  return true;
}
