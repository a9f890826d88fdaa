// Wrestler retirement in the renewal pass: the rules (a table on age, rank
// and the last two tournaments' results, with the nine retiresettei2
// values), the loop over the slots with its cap of 16, and the effects of a
// retirement up to the recruit who takes the slot.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"

inline constexpr int kRetireCap = 16;  // retirements at most in one pass

// What the rules read of a wrestler.
struct RetireFacts {
  int age;
  bool decline;  // age above rouka_age
  int now;       // banduke_nameid in the tournament just ended
  int best;      // saikoui_nameid
  int w, l;      // wins and losses of the tournament just ended (day marks)
  int w1, l1;    // those of the tournament before (history element 1)
};
RetireFacts retire_facts_of(const RikisiRecord& r);

// One rule: its name and its condition on the facts and the nine settings.
using RetireSettings = std::array<std::int32_t, 9>;
struct RetireRule {
  const char* name;
  bool (*holds)(const RetireFacts& f, const RetireSettings& v);
};
extern const std::array<RetireRule, 17> kRetireRules;

// Index in kRetireRules of the first rule that holds for `r` with the
// current retiresettei2, or -1.
int retire_rule_first(const RikisiRecord& r);

// The last-member mark of a loop turn: 0 normally, 1 the last wrestler of a
// computer stable retired, 2 the last wrestler of the player's stable.
inline constexpr int kLastMemberNone = 0;
inline constexpr int kLastMemberCom = 1;
inline constexpr int kLastMemberOwn = 2;

// The retirement effects for slot `slot`, up to and including the card:
// counts and lists, the last-member mark (returned through `mark`), the
// slot's hometown row and member count, the archives, the retirement line,
// the elder name and the card. 0 when the turn goes on to the recruit; -1
// when the pass must end (game_state 1).
int retire_effects_apply(int slot, int& mark);

// Stages 11 and 12: the processing notice, then the loop over the slots
// (left once 16 have retired), each retirement followed by its recruit.
// 0, or -1 when the pass must end.
int retire_loop_run();
