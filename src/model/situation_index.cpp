/*
 * Gives each bout situation in which an action is scored a compact slot number. A key packs the
 * action, YotsuClass, four belt bits and two low bits that no rule reads. ai_index_table_build
 * walks the keys in order, situation_allowed tests each against its action's row, and an allowed
 * key takes the next slot. Changing a rule can shift the slots of later keys, so scores stored
 * under the old numbering would no longer match.
 */
#include "model/situation_index.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/learning.h"

namespace {

// The belts a situation needs; an arm not named is free.
enum class Belt { never, none_on, own_right_off, own_left_off, own_right_on, own_left_on, any };

struct SituationRule {
  const char* action;
  int id;
  std::uint8_t yotsu;  // one bit per allowed YotsuClass
  Belt belt;
};

// classes({2, 3}) gives 4 + 8 = 12; an empty list gives 0, which refuses every class.
constexpr std::uint8_t classes(std::initializer_list<int> list) {
  unsigned bits = 0;
  for (int c : list) bits |= 1u << c;
  return static_cast<std::uint8_t>(bits);
}

// The situations in which an action is scored (JoutaiClass is always free).
// Right-arm moves from outside need YotsuClass 2 or 3, from inside 1 or 4; the
// left-arm moves mirror them. Pushing and closing in are scored only before
// the wrestlers engage.
// clang-format off
constexpr std::array<SituationRule, kWazaActions> kSituationRules = {{
    // action             id  YotsuClass             belt conditions
    {"special",            0, classes({}),           Belt::never},
    {"osi",                1, classes({0}),          Belt::none_on},
    {"kumi",               2, classes({0}),          Belt::none_on},
    {"yotsu",              3, classes({}),           Belt::never},
    {"migiuwate",          4, classes({2, 3}),       Belt::own_right_off},
    {"hidariuwate",        5, classes({1, 3}),       Belt::own_left_off},
    {"migisitate",         6, classes({1, 4}),       Belt::own_right_off},
    {"hidarisitate",       7, classes({2, 4}),       Belt::own_left_off},
    {"seme",               8, classes({1, 2, 3, 4}), Belt::any},
    {"miai",               9, classes({}),           Belt::never},
    {"migikaesi",         10, classes({1, 4}),       Belt::any},
    {"hidarikaesi",       11, classes({2, 4}),       Belt::any},
    {"migimakikae",       12, classes({2, 3}),       Belt::any},
    {"hidarimakikae",     13, classes({1, 3}),       Belt::any},
    {"migiuwatenage",     14, classes({2, 3}),       Belt::own_right_on},
    {"hidariuwatenage",   15, classes({1, 3}),       Belt::own_left_on},
    {"migisitatenage",    16, classes({1, 4}),       Belt::own_right_on},
    {"hidarisitatenage",  17, classes({2, 4}),       Belt::own_left_on},
    {"migikotenage",      18, classes({2, 3}),       Belt::own_right_off},
    {"hidarikotenage",    19, classes({1, 3}),       Belt::own_left_off},
    {"migisukuinage",     20, classes({1, 4}),       Belt::own_right_off},
    {"hidarisukuinage",   21, classes({2, 4}),       Belt::own_left_off},
}};
// clang-format on

constexpr bool rules_in_id_order() {
  for (int i = 0; i < kWazaActions; ++i) {
    if (kSituationRules[static_cast<std::size_t>(i)].id != i) return false;
  }
  return true;
}
// situation_allowed finds a row by position, so a misplaced row would apply another action's rule.
// A row left out leaves a zero-filled one at the end, whose id 0 fails here.
static_assert(rules_in_id_order());

// none_on needs all four belts at 0; the one-arm rules ignore the other three.
bool belt_allows(Belt belt, int own_right, int own_left, int other_right, int other_left) {
  switch (belt) {
    case Belt::never: return false;
    case Belt::none_on: return own_right + own_left + other_right + other_left == 0;
    case Belt::own_right_off: return own_right == 0;
    case Belt::own_left_off: return own_left == 0;
    case Belt::own_right_on: return own_right == 1;
    case Belt::own_left_on: return own_left == 1;
    case Belt::any: return true;
  }
  return false;
}

// 320 is a multiple of 64, so the belt bits can be read from the whole key. Key 1408 is action 4,
// class 2, no belts: allowed. Key 1440 adds bit 5, own_right, and is refused.
bool situation_allowed(int key) {
  const SituationRule& rule = kSituationRules[static_cast<std::size_t>(key / 320)];
  const int yotsu = key % 320 / 64;
  if ((rule.yotsu >> yotsu & 1) == 0) return false;
  return belt_allows(rule.belt, key >> 5 & 1, key >> 4 & 1, key >> 3 & 1, key >> 2 & 1);
}

}  // namespace

int ai_index_table_build() {
  waza_stats_clear();
  ai_index_table.fill(-1);
  int next = 0;
  for (int key = 0; key < kSituationKeys; ++key) {
    // Keys 320 to 323 get slots 0 to 3, 640 to 643 get 4 to 7, and 1408 gets 8. Refused keys keep
    // -1, which is no slot.
    if (situation_allowed(key)) ai_index_table[static_cast<std::size_t>(key)] = next++;
  }
  ai_index_count = next;
  return next;
}
