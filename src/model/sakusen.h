// The tactic record: one per wrestler slot, stored exactly in this layout in
// the saves (2,660 bytes; the last two are padding, written as 0). The two rule
// lists are stored field by field: slot i of a list is byte i of each row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/field_table.h"

inline constexpr int kSakusenSlots = 100;      // rules per list
inline constexpr int kSakusenConditions = 11;  // condition bytes per rule
inline constexpr int kSakusenNameBytes = 32;   // s_name and k_name_table entries
inline constexpr int kSakusenLimitBytes = 2 * kSakusenSlots;

// SakusenMode, the record's mode byte.
namespace sakusen_mode {
inline constexpr std::int8_t kitei = 0;     // the default tactic of his style
inline constexpr std::int8_t kset = 1;      // the K set
inline constexpr std::int8_t sset = 2;      // the two rule lists and s_tatiai
inline constexpr std::int8_t gakushuu = 3;  // the learned scores
inline constexpr std::int8_t deep = 4;      // the network
}  // namespace sakusen_mode

// Condition rows of a list, in stored order. 0 = not tested.
namespace sakusen_cond {
// clang-format off
enum : int {
  c_ring,               // ring-position class 1..5 seen from the actor
  c_joutai,             // comparison 1..5 (>, >=, =, <=, <)
  c_yotsu,              // YotsuClass 1..4
  c_uwate_migi,         // grips: 1 must not be held, 2 must be held
  c_uwate_hidari,
  c_sitate_migi,
  c_sitate_hidari,
  c_uwate_migi_opp,
  c_uwate_hidari_opp,
  c_sitate_migi_opp,
  c_sitate_hidari_opp,
};
// clang-format on
}  // namespace sakusen_cond

using SakusenRow = std::array<std::int8_t, kSakusenSlots>;

struct SakusenRecord {
  std::array<std::int32_t, 5> k_tatiai;                    // 0 K-set charge candidates (TatiaiPattern 0..19)
  std::array<std::uint8_t, 5> s_tatiai;                    // 20 S-set charge candidates
  std::int8_t mode;                                        // 25 SakusenMode
  std::array<char, kSakusenNameBytes> s_name;              // 26 S-set name
  SakusenRow hanare_waza;                                  // 58 list 1 (apart): BoutAction of each slot
  SakusenRow kumiai_waza;                                  // 158 list 2 (engaged): BoutAction of each slot
  std::array<SakusenRow, kSakusenConditions> hanare_cond;  // 258 list 1: the eleven condition rows
  std::array<SakusenRow, kSakusenConditions> kumiai_cond;  // 1358 list 2: the eleven condition rows
  SakusenRow hanare_percent;                               // 2458 list 1: chance 0..100 a match fires
  SakusenRow kumiai_percent;                               // 2558 list 2: the same
  std::array<std::uint8_t, 2> pad2658;                     // 2658 padding
};
inline constexpr std::size_t kSakusenRecordBytes = 2660;
static_assert(sizeof(SakusenRecord) == kSakusenRecordBytes);
static_assert(offsetof(SakusenRecord, s_tatiai) == 20);
static_assert(offsetof(SakusenRecord, mode) == 25);
static_assert(offsetof(SakusenRecord, s_name) == 26);
static_assert(offsetof(SakusenRecord, hanare_waza) == 58);
static_assert(offsetof(SakusenRecord, kumiai_waza) == 158);
static_assert(offsetof(SakusenRecord, hanare_cond) == 258);
static_assert(offsetof(SakusenRecord, kumiai_cond) == 1358);
static_assert(offsetof(SakusenRecord, hanare_percent) == 2458);
static_assert(offsetof(SakusenRecord, kumiai_percent) == 2558);
static_assert(offsetof(SakusenRecord, pad2658) == 2658);

// One slot of a list assembled from its column, with its use limit.
struct SakusenRule {
  std::int8_t waza;                                  // BoutAction 0..21
  std::array<std::int8_t, kSakusenConditions> cond;  // by sakusen_cond
  std::int8_t percent;                               // 0..100
  std::int8_t limit;                                 // 0 unlimited, n at most n times a bout
};
// Slot `slot` of list 0 (hanare) or 1 (kumiai); `limits` is the wrestler's
// row of sakusen_limit_table. False (and the rule untouched) when out of range.
bool sakusen_rule_get(const SakusenRecord& s, const std::array<std::int8_t, kSakusenLimitBytes>& limits, int list,
                      int slot, SakusenRule& rule);

// Writes `rule` into slot `slot` of list 0 or 1, its limit into `limits`.
// False (and nothing written) when out of range.
bool sakusen_rule_set(SakusenRecord& s, std::array<std::int8_t, kSakusenLimitBytes>& limits, int list, int slot,
                      const SakusenRule& rule);

std::span<const FieldDesc> sakusen_fields();
void sakusen_read(SakusenRecord& s, const std::uint8_t* src);   // src: 2,660 stored bytes
void sakusen_write(const SakusenRecord& s, std::uint8_t* dst);  // padding written as 0
// Empty when equal, else "sakusen[<slot>].<field>[<i>]: a != b" for the first difference.
std::string sakusen_compare(const SakusenRecord& a, const SakusenRecord& b, int slot);

// The name a tactic set shows on screen: its stored name, or the empty-name
// text when it has none (empty, or the "undefined" of a fresh record).
std::string sakusen_set_name_shown(const std::array<char, kSakusenNameBytes>& name);
// The name a tactic set was given: its stored name, or empty when it has
// none (empty, or the "undefined" of a fresh record).
std::string sakusen_set_name_given(const std::array<char, kSakusenNameBytes>& name);

// The new-world defaults of one record: charge candidates 0..4, mode kitei,
// s_name "undefined" (the rest of the name keeps its bytes), every list-1 slot
// osi, every list-2 slot seme, no condition, percent 100. Padding untouched.
void sakusen_record_defaults(SakusenRecord& s);
// The new-world defaults for every slot: each record and its k_name_table
// entry. sakusen_limit_table keeps what it holds.
void sakusen_table_defaults();
