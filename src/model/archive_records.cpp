/*
 * Maps each archive record to a table of its fields' offsets, sizes and kinds, which the shared
 * field routines follow to move it between memory and file. The tables are built at compile time,
 * and each is checked to cover its record's exact byte size, so a member added without its entry
 * stops the build. Entries stand in ascending offset order, because a whole-record copy runs from
 * the first entry to the end of the last.
 */
#include "model/archive_records.h"

namespace {

// The offset is a sum of two, since the member lies inside the nested layout; the four entries
// together fill bytes 0 to 11327.
#define L(field)                                                                                           \
  FieldDesc {                                                                                              \
#field, offsetof(BandukeBlock, layout) + offsetof(BandukeLayout, field), sizeof(BandukeLayout::field), \
        FieldKind::i32, 4                                                                                  \
  }
// The width matters for text alone: 12 splits sikona's 8496 bytes into 708 names, each terminated
// separately.
#define B(field, kind, text_width) FIELD_DESC(BandukeBlock, field, kind, text_width)
// clang-format off
constexpr FieldDesc kBandukeBlockFields[] = {
    L(page), L(x), L(y), L(size),
    B(banduke_nameid, i8, 0), B(banduke_suuji, i8, 0), B(banduke_jun, i32, 0), B(age, i32, 0),
    B(sikona, text, 12), B(hometown, text, 7), B(heya_name, text, 12),
    B(last_page, i32, 0), B(division_page, i32, 0),
};
// clang-format on
static_assert(fields_cover(kBandukeBlockFields, kBandukeBlockBytes));
#undef B
#undef L

#define T(field) FIELD_DESC(BandukeTrailer, field, i32, 0)
constexpr FieldDesc kBandukeTrailerFields[] = {
    T(wins), T(losses), T(yuushou), T(shukunshou), T(kantoushou), T(ginoushou),
};
static_assert(fields_cover(kBandukeTrailerFields, kBandukeTrailerBytes));
#undef T

// The row is packed, 4 + 1 bytes, so there is no padding to describe.
constexpr FieldDesc kShozokuRowFields[] = {
    FIELD_DESC(ShozokuRow, rikisiID, i32, 0),
    FIELD_DESC(ShozokuRow, heyaID, i8, 0),
};
static_assert(fields_cover(kShozokuRowFields, kShozokuRowBytes));
std::span<const FieldDesc> shozoku_row_fields() { return kShozokuRowFields; }

// 8 bytes of date and 708 rows of 5 bytes give 3548.
constexpr FieldDesc kShozokuSnapshotFields[] = {
    FIELD_DESC(ShozokuSnapshot, year, i32, 0),
    FIELD_DESC(ShozokuSnapshot, month, i32, 0),
    FIELD_RECORDS(ShozokuSnapshot, rows, &shozoku_row_fields),
};
static_assert(fields_cover(kShozokuSnapshotFields, kShozokuSnapshotBytes));

constexpr FieldDesc kTosiyoriSnapshotFields[] = {
    FIELD_DESC(TosiyoriSnapshot, year, i32, 0),
    FIELD_DESC(TosiyoriSnapshot, month, i32, 0),
    FIELD_RECORDS(TosiyoriSnapshot, tosiyori, &tosiyori_fields),
    FIELD_RECORDS(TosiyoriSnapshot, itimon, &itimon_fields),
    FIELD_RECORDS(TosiyoriSnapshot, heya, &heya_fields),
    FIELD_DESC(TosiyoriSnapshot, heya_name, text, 12),
};
// A changed size of a nested elder, faction or stable record also fails here; the headerless file
// could not reveal it.
static_assert(fields_cover(kTosiyoriSnapshotFields, kTosiyoriSnapshotBytes));

#define H(field, kind) FIELD_DESC(HyojiTosiyoriRow, field, kind, 12)
// clang-format off
constexpr FieldDesc kHyojiTosiyoriRowFields[] = {
    H(year, i32),          H(month, i32),        H(geneki_rikisiID, i32),       H(geneki_sikona, text),
    H(keishousha_rikisi, i32), H(keishousha_sikona, text), H(itimonID, i8),    H(itimon_name, text),
    H(heyaID, i8),         H(heya_name, text),   H(sisyou_flag, u8),            H(keishousha_tosiyoriID, i32),
    H(keishousha_tosiyori, text),
};
// clang-format on
static_assert(fields_cover(kHyojiTosiyoriRowFields, kHyojiTosiyoriRowBytes));
#undef H

}  // namespace

// The spans view static tables, so they stay valid for the whole run.
std::span<const FieldDesc> banduke_block_fields() { return kBandukeBlockFields; }
std::span<const FieldDesc> banduke_trailer_fields() { return kBandukeTrailerFields; }
std::span<const FieldDesc> shozoku_snapshot_fields() { return kShozokuSnapshotFields; }
std::span<const FieldDesc> tosiyori_snapshot_fields() { return kTosiyoriSnapshotFields; }
std::span<const FieldDesc> hyoji_tosiyori_row_fields() { return kHyojiTosiyoriRowFields; }
