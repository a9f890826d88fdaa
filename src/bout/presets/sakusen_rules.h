// The rule program of a wrestler in tactic mode sset: reading his two rule
// lists against the present bout state and choosing the action of one
// exchange. Both bout drivers (tournament and practice) call the same scan.
#pragma once

#include <array>
#include <cstdint>

#include "model/sakusen.h"

// The two lists of a tactic record, as indexes of the use counts and of
// sakusen_rule_get: the list read while apart and the list read while engaged.
inline constexpr int kHanareList = 0;
inline constexpr int kKumiaiList = 1;

// Per-bout use counts: [side - 1][list][slot]. Counts belong to the side of
// the bout (1 = wrestler a, 2 = wrestler b), not to the wrestler's slot.
using SakusenUseCount = std::array<std::array<std::array<std::int32_t, kSakusenSlots>, 2>, 2>;

// The counts of the bout being run. Owned by the driver that runs the bout: it
// calls sakusen_use_count_reset() when the bout starts. Never saved.
extern SakusenUseCount sakusen_use_count;
void sakusen_use_count_reset();

// The result of one scan: the waza byte of the slot that fired (sign-extended)
// or -1, and that slot, or 100 when none fired (the scan count the drivers show).
struct SakusenChoice {
  std::int32_t action;
  std::int32_t slot;
};

// True when all eleven conditions of `slot` of `list` of wrestler `actor` hold
// in bout_context, with the acting frame describing actor and his opponent and
// `side` (1 or 2) the actor's side of the bout. Condition byte 0 holds; a code
// outside its table never does. False for a side, list, slot or actor out of
// range. Reads the record in place; no side effects.
bool sakusen_rule_matches(int side, int actor, int list, int slot);

// One exchange's action of wrestler `actor` acting on `side`, from the list of
// the present phase: sekkin gives (yotsu, 100) without a draw; hanare and
// kumiai scan slots 0..99 for the first that matches, whose GetRand(99) draw
// is below its percent and whose limit (0 = none) is above its count; that
// count rises by one. Every matching slot draws, also one whose uses are spent.
// The fired slot's action byte is returned as stored, whatever it holds (the
// bout step refuses a value that is no action). A side other
// than 1 or 2, an actor out of range or an unknown phase: (-1, 100), no draw.
SakusenChoice sakusen_choose_action(int side, int actor, SakusenUseCount& use_count);
