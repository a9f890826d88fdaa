/*
 * Converts a wrestler's tactic record between its stored bytes, its in-memory struct and single
 * rules. One field table drives reading, writing and comparing, so the three share a layout. Rules
 * are stored as columns across many rows, and the get and set functions gather or scatter one
 * column, with the use limit held in a separate array that the caller passes in. The defaults
 * write a placeholder name, which the name functions turn back into no name.
 */
#include "model/sakusen.h"

#include <cstring>

#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"

namespace {

#define S(field, kind) FIELD_DESC(SakusenRecord, field, kind, kSakusenNameBytes)
// Row r of a list starts r * 100 bytes after its first condition row: hanare_c_yotsu is row 2, so
// it lies at 258 + 200 = 458.
#define C(list, row, name)                                                                                       \
  FieldDesc {                                                                                                    \
#list "_" #name, offsetof(SakusenRecord, list##_cond) + (row)*kSakusenSlots, kSakusenSlots, FieldKind::i8, 1 \
  }
// The row numbers repeat the order of sakusen_cond, so a change to that enum has to be made here
// too.
#define CONDITIONS(list)                                                                                               \
  C(list, 0, c_ring), C(list, 1, c_joutai), C(list, 2, c_yotsu), C(list, 3, c_uwate_migi), C(list, 4, c_uwate_hidari), \
      C(list, 5, c_sitate_migi), C(list, 6, c_sitate_hidari), C(list, 7, c_uwate_migi_opp),                            \
      C(list, 8, c_uwate_hidari_opp), C(list, 9, c_sitate_migi_opp), C(list, 10, c_sitate_hidari_opp)

// clang-format off
constexpr FieldDesc kSakusenFields[] = {
    S(k_tatiai, i32),    S(s_tatiai, u8),   S(mode, i8),       S(s_name, text),
    S(hanare_waza, i8),  S(kumiai_waza, i8), CONDITIONS(hanare), CONDITIONS(kumiai),
    S(hanare_percent, i8), S(kumiai_percent, i8), S(pad2658, pad),
};
// clang-format on
static_assert(fields_cover(kSakusenFields, kSakusenRecordBytes));
// The last enumerator is 10 and there are 11 rows; adding a condition without raising the count
// stops the build.
static_assert(sakusen_cond::c_sitate_hidari_opp == kSakusenConditions - 1);

#undef S
#undef C
#undef CONDITIONS

constexpr char kUndefined[] = "undefined";  // nine letters and the NUL: ten bytes written
constexpr int kTextUnnamedSet = 13900;

constexpr std::int8_t kOsi = 1;
constexpr std::int8_t kSeme = 8;

}  // namespace

std::span<const FieldDesc> sakusen_fields() { return kSakusenFields; }

void sakusen_read(SakusenRecord& s, const std::uint8_t* src) { fields_read(kSakusenFields, &s, src); }

void sakusen_write(const SakusenRecord& s, std::uint8_t* dst) { fields_write(kSakusenFields, &s, dst); }

// The slot goes into the message label and selects nothing.
std::string sakusen_compare(const SakusenRecord& a, const SakusenRecord& b, int slot) {
  return fields_compare(kSakusenFields, &a, &b, "sakusen[" + std::to_string(slot) + "]");
}

bool sakusen_rule_get(const SakusenRecord& s, const std::array<std::int8_t, kSakusenLimitBytes>& limits, int list,
                      int slot, SakusenRule& rule) {
  if (list < 0 || list > 1 || slot < 0 || slot >= kSakusenSlots) return false;
  const bool hanare = list == 0;
  rule.waza = (hanare ? s.hanare_waza : s.kumiai_waza)[slot];
  const auto& cond = hanare ? s.hanare_cond : s.kumiai_cond;
  // The condition comes first and the slot second, so slot 7's c_yotsu is cond[2][7].
  for (int c = 0; c < kSakusenConditions; ++c) rule.cond[c] = cond[c][slot];
  rule.percent = (hanare ? s.hanare_percent : s.kumiai_percent)[slot];
  // Both lists share one array, list 0 in 0..99 and list 1 in 100..199: slot 7 of list 1 is index
  // 107.
  rule.limit = limits[list * kSakusenSlots + slot];
  return true;
}

bool sakusen_rule_set(SakusenRecord& s, std::array<std::int8_t, kSakusenLimitBytes>& limits, int list, int slot,
                      const SakusenRule& rule) {
  if (list < 0 || list > 1 || slot < 0 || slot >= kSakusenSlots) return false;
  const bool hanare = list == 0;
  (hanare ? s.hanare_waza : s.kumiai_waza)[slot] = rule.waza;
  // This has to be a reference; with a copy the conditions would never reach the record.
  auto& cond = hanare ? s.hanare_cond : s.kumiai_cond;
  for (int c = 0; c < kSakusenConditions; ++c) cond[c][slot] = rule.cond[c];
  (hanare ? s.hanare_percent : s.kumiai_percent)[slot] = rule.percent;
  limits[list * kSakusenSlots + slot] = rule.limit;
  return true;
}

std::string sakusen_set_name_given(const std::array<char, kSakusenNameBytes>& name) {
  const std::string stored = text_of(name);
  // The match is exact, so "Undefined" still counts as a given name.
  return stored == kUndefined ? std::string() : stored;
}

std::string sakusen_set_name_shown(const std::array<char, kSakusenNameBytes>& name) {
  const std::string given = sakusen_set_name_given(name);
  return given.empty() ? std::string(ui(kTextUnnamedSet)) : given;
}

void sakusen_record_defaults(SakusenRecord& s) {
  for (int i = 0; i < 5; ++i) {
    s.k_tatiai[i] = i;
    s.s_tatiai[i] = static_cast<std::uint8_t>(i);
  }
  s.mode = sakusen_mode::kitei;
  // The copied NUL ends the text ahead of older bytes left behind it.
  std::memcpy(s.s_name.data(), kUndefined, sizeof kUndefined);
  s.hanare_waza.fill(kOsi);
  s.kumiai_waza.fill(kSeme);
  for (auto& row : s.hanare_cond) row.fill(0);
  for (auto& row : s.kumiai_cond) row.fill(0);
  s.hanare_percent.fill(100);
  s.kumiai_percent.fill(100);
}

void sakusen_table_defaults() {
  for (int r = 0; r < kRikisiCount; ++r) {
    sakusen_record_defaults(sakusen_table[r]);
    std::memcpy(k_name_table[r].data(), kUndefined, sizeof kUndefined);
  }
}
