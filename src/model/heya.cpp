/*
 * Describes the stable, elder, faction and training-item records as field tables and hands every
 * read, write and comparison of them to the shared field routines. Each table lists its fields in
 * stored order, and a static_assert stops the build if they leave a gap, overlap or miss the
 * record's size. A change to a struct therefore needs the same change in its table here.
 */
#include "model/heya.h"

namespace {

// The text width is 0 because this record has no text: a text field added here would get width 0
// and fail fields_cover.
#define H(field, kind) FIELD_DESC(HeyaRecord, field, kind, 0)
// clang-format off
constexpr FieldDesc kHeyaFields[] = {
    H(points, i32),        H(offer_flag, u8),       H(empty5, raw),        H(offer_balance, i32),
    H(member_bonus, i32),  H(best_rank_class, u8),  H(best_rank_number, u8), H(empty230, raw),
    H(yuushou_count, i32), H(yokoduna_count, i32),  H(heya_serial, i32),   H(founded_year, i32),
    H(founded_month, u8),  H(empty249, raw),
};
// clang-format on
static_assert(fields_cover(kHeyaFields, kHeyaRecordBytes));
#undef H

// The 12 is used by the text fields alone, making each 12-byte name one element; field_width
// ignores it for other kinds.
#define T(field, kind) FIELD_DESC(TosiyoriRecord, field, kind, 12)
// clang-format off
constexpr FieldDesc kTosiyoriFields[] = {
    T(age, i32),           T(cate, i8),         T(empty5, raw),          T(shuuninnen, i32),
    T(heyaID, i8),         T(itimonID, i8),     T(empty14, raw),         T(geneki_rikisiID, i32),
    T(geneki_sikona, text), T(sisyou_flag, u8), T(tosiyori_name, text),  T(empty45, raw),
    T(jinbou, i32),        T(riji_flag, u8),    T(empty53, raw),         T(keishousha_rikisi, i32),
    T(keishousha_tosiyoriID, i32),
};
// clang-format on
static_assert(fields_cover(kTosiyoriFields, kTosiyoriRecordBytes));
#undef T

#define I(field, kind) FIELD_DESC(ItimonRecord, field, kind, 12)
constexpr FieldDesc kItimonFields[] = {
    I(itimon_name, text), I(omo_heyaID, i8),    I(empty13, raw), I(itimon_serial, i32),
    I(founded_year, i32), I(founded_month, u8), I(empty25, raw),
};
// The empty bytes must be listed too for the sum to come out: 12 + 1 + 3 + 4 + 4 + 1 + 3 = 28.
static_assert(fields_cover(kItimonFields, kItimonRecordBytes));
#undef I

// The width is that of one line, not of the whole field: item_text has 204 bytes, so it is handled
// as four texts of 51, each terminated on its own when read.
#define K(field, kind) FIELD_DESC(KeikoItem, field, kind, kKeikoItemTextBytes)
constexpr FieldDesc kKeikoItemFields[] = {
    K(item_count, i32), K(item_gain, i32), K(item_price, i32), K(item_upkeep, i32), K(item_text, text),
};
static_assert(fields_cover(kKeikoItemFields, kKeikoItemBytes));
#undef K

std::string label(const char* table, int index) { return std::string(table) + "[" + std::to_string(index) + "]"; }

}  // namespace

// The spans view constant tables that last as long as the program, so callers may keep them.
std::span<const FieldDesc> heya_fields() { return kHeyaFields; }
std::span<const FieldDesc> tosiyori_fields() { return kTosiyoriFields; }
std::span<const FieldDesc> itimon_fields() { return kItimonFields; }
std::span<const FieldDesc> keiko_item_fields() { return kKeikoItemFields; }

// The raw pointers carry no length: `src` and `dst` must have room for a whole record, here
// kHeyaRecordBytes.
void heya_read(HeyaRecord& h, const std::uint8_t* src) { fields_read(kHeyaFields, &h, src); }
void heya_write(const HeyaRecord& h, std::uint8_t* dst) { fields_write(kHeyaFields, &h, dst); }
void tosiyori_read(TosiyoriRecord& t, const std::uint8_t* src) { fields_read(kTosiyoriFields, &t, src); }
void tosiyori_write(const TosiyoriRecord& t, std::uint8_t* dst) { fields_write(kTosiyoriFields, &t, dst); }
void itimon_read(ItimonRecord& i, const std::uint8_t* src) { fields_read(kItimonFields, &i, src); }
void itimon_write(const ItimonRecord& i, std::uint8_t* dst) { fields_write(kItimonFields, &i, dst); }
void keiko_item_read(KeikoItem& k, const std::uint8_t* src) { fields_read(kKeikoItemFields, &k, src); }
void keiko_item_write(const KeikoItem& k, std::uint8_t* dst) { fields_write(kKeikoItemFields, &k, dst); }

// `index` only names the row in the message and selects nothing: index 7 in tosiyori_compare gives
// the label "tosiyori[7]".
std::string heya_compare(const HeyaRecord& a, const HeyaRecord& b, int index) {
  return fields_compare(kHeyaFields, &a, &b, label("heya", index));
}
std::string tosiyori_compare(const TosiyoriRecord& a, const TosiyoriRecord& b, int index) {
  return fields_compare(kTosiyoriFields, &a, &b, label("tosiyori", index));
}
std::string itimon_compare(const ItimonRecord& a, const ItimonRecord& b, int index) {
  return fields_compare(kItimonFields, &a, &b, label("itimon", index));
}
std::string keiko_item_compare(const KeikoItem& a, const KeikoItem& b, int index) {
  return fields_compare(kKeikoItemFields, &a, &b, label("keiko_item", index));
}
