// What the action handlers of a bout step share: the wrestlers, the draws,
// the line and tag writers and the ring movement. Only the engine includes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "bout/engine/bout.h"
#include "model/rikisi.h"

namespace bout {

// The handlers' short names: the record's abilities, the bout context and its fields.
using N = NouryokuBlock;
using C = BoutContext;
using I64 = std::int64_t;
using Ability = std::int32_t N::*;
using Field = std::int32_t C::*;

// The abilities of one arm; a left-arm action is its right-arm twin with
// these exchanged.
struct ArmAbilities {
  Ability wanryoku;
  Ability akuryoku;
  Ability kaesi;
  Ability wakikatasa;
  Ability sibori;
  Ability kakaekomi;
  Ability uwatenage;
  Ability sitatenage;
  Ability kotenage;
  Ability sukuinage;
};
using Arm = ArmAbilities;
// clang-format off
inline constexpr ArmAbilities kRightArmAbilities{
    &NouryokuBlock::migiwanryoku,   &NouryokuBlock::migiakuryoku,   &NouryokuBlock::migikaesi,
    &NouryokuBlock::migiwakikatasa, &NouryokuBlock::migisibori,     &NouryokuBlock::migikakaekomi,
    &NouryokuBlock::migiuwatenage,  &NouryokuBlock::migisitatenage, &NouryokuBlock::migikotenage,
    &NouryokuBlock::migisukuinage};
inline constexpr ArmAbilities kLeftArmAbilities{
    &NouryokuBlock::hidariwanryoku,   &NouryokuBlock::hidariakuryoku,   &NouryokuBlock::hidarikaesi,
    &NouryokuBlock::hidariwakikatasa, &NouryokuBlock::hidarisibori,     &NouryokuBlock::hidarikakaekomi,
    &NouryokuBlock::hidariuwatenage,  &NouryokuBlock::hidarisitatenage, &NouryokuBlock::hidarikotenage,
    &NouryokuBlock::hidarisukuinage};
// clang-format on

// The posture levels and off-balance flags a contest accepts.
inline bool posture_ok(int level) { return level >= 0 && level <= 2; }
inline bool flag_ok(int flag) { return flag == 0 || flag == 1; }

// Leg drive counts a quarter, a half or whole at posture level 0, 1, 2.
inline std::int64_t leg_term(const NouryokuBlock& n, int level) {
  constexpr std::array<int, 3> kDivisor = {4, 2, 1};
  return n.kerutikara / kDivisor[static_cast<std::size_t>(level)];
}

// The place of `grip` among an action's allowed arm states, or -1.
template <std::size_t S>
int index_of(const std::array<int, S>& states, int grip) {
  for (std::size_t i = 0; i < S; ++i)
    if (states[i] == grip) return static_cast<int>(i);
  return -1;
}

// The actor's and the opponent's records (slots range-checked by bout_step).
const RikisiRecord& actor();
const RikisiRecord& opponent();

// One draw of the random source, 0..n inclusive (n <= 0 gives 0).
int draw(int n);
// bout_rand_range slot 0..3 as it stands now (rr0..rr3).
int rr(int slot);

// Copies entry n of the text table into bout_line.
void line(int n);
// Copies a NUL-terminated CP932 text into bout_line (for the one line that is
// not a text-table entry).
void line_text(const char* cp932);
// Copies at most the first 8 bytes of entry m into kimarite_tag, never
// ending on a lead byte; bytes 0..8 are zeroed first.
void tag(int m);
// Empties kimarite_tag.
void no_tag();
// Moves ring_pos k toward the opponent's edge (negative k drives the actor back).
void advance(int k);

// The throw-failure gate of actions 14-21: draws GetRand(nagehandan) and,
// when the throw fails at once, writes its outcome and returns true
// (defined with the throws, whose parameters it reads).
bool throw_failure_gate(int action);

// The handlers, one per action family. Each returns 0 after writing an
// outcome and -1 when no block of the action applies.
int action_special();
int action_miai();
int action_osi();
int action_kumi();
int action_yotsu();
int action_grip(int action);        // 4-7
int action_seme();                  // 8
int action_kaesi(int action);       // 10, 11
int action_makikae(int action);     // 12, 13
int action_belt_throw(int action);  // 14-17
int action_arm_throw(int action);   // 18-21

}  // namespace bout
