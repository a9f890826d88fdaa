// A computer-run wrestler of the default tactic mode may adapt to his
// opponent for one bout: the built-in tactic that scores best against the
// pairing is written into his tactic record (mode sset) and his charge plan
// is drawn from that tactic's charge group. bout_run puts the record back.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "bout/driver/charge.h"
#include "bout/presets/sakusen_presets.h"
#include "model/saved.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

using N = NouryokuBlock;
using Field = std::int32_t N::*;
using Score = std::int64_t;  // sums of abilities, computed without overflow

constexpr Score kAdaptUnusable = -99999;

// ---- grip contests: which formations the pairing allows ---------------------------
// Height counts against the inside grips and for the overarm grips.
Score grip_term(const N& x, Field arm, int height_sign) {
  return Score{x.*arm} + Score{height_sign} * 2 * x.sinchou + x.tatiaijutu / 2 + x.binnshousei / 2;
}
struct GripContests {
  bool right_inside, left_inside, right_overarm, left_overarm;
};
GripContests grip_contests(const N& s, const N& o) {
  return {grip_term(s, &N::migiwakikatasa, -1) > grip_term(o, &N::hidariwakikatasa, -1),
          grip_term(s, &N::hidariwakikatasa, -1) > grip_term(o, &N::migiwakikatasa, -1),
          grip_term(s, &N::migiwanryoku, +1) > grip_term(o, &N::hidariwanryoku, +1),
          grip_term(s, &N::hidariwanryoku, +1) > grip_term(o, &N::migiwanryoku, +1)};
}

enum Gate : std::uint8_t { kRightInside, kLeftInside, kBothOverarm, kBothInside };
bool gate_open(Gate g, const GripContests& c) {
  switch (g) {
    case kRightInside: return c.right_inside;
    case kLeftInside: return c.left_inside;
    case kBothOverarm: return c.right_overarm && c.left_overarm;
    case kBothInside: return c.right_inside && c.left_inside;
  }
  return false;
}

// ---- formation tactics ------------------------------------------------------------------
// Types 4, 9, 14, 19: four abilities of the wrestler against four of the
// opponent, plus two halves of his weight and half his leg drive against the
// opponent's weight and half leg drive.
struct FormationTactic {
  int type;
  Gate gate;
  std::array<Field, 4> self;
  std::array<Field, 4> opp;
};
// clang-format off
constexpr std::array<FormationTactic, 4> kFormationTactics = {{
    {4, kRightInside, {&N::migiwanryoku, &N::migikaesi, &N::hidariwakikatasa, &N::hidarisibori},
     {&N::hidariwakikatasa, &N::hidarisibori, &N::migiwanryoku, &N::migikaesi}},
    {9, kLeftInside, {&N::hidariwanryoku, &N::hidarikaesi, &N::migiwakikatasa, &N::migisibori},
     {&N::hidariwanryoku, &N::hidarikaesi, &N::migiwakikatasa, &N::migisibori}},
    {14, kBothOverarm, {&N::migiwakikatasa, &N::migisibori, &N::hidariwakikatasa, &N::hidarisibori},
     {&N::hidariwanryoku, &N::hidarikaesi, &N::migiwanryoku, &N::migikaesi}},
    {19, kBothInside, {&N::migiwanryoku, &N::migikaesi, &N::hidariwanryoku, &N::hidarikaesi},
     {&N::hidariwakikatasa, &N::hidarisibori, &N::migiwakikatasa, &N::migisibori}},
}};
// clang-format on

Score formation_score(const FormationTactic& t, const N& s, const N& o, const GripContests& c) {
  if (!gate_open(t.gate, c)) return kAdaptUnusable;
  Score v = 2 * Score{s.taijuu / 2} + s.kerutikara / 2 - Score{o.taijuu} - o.kerutikara / 2;
  for (Field f : t.self) v += s.*f;
  for (Field f : t.opp) v -= o.*f;
  return v;
}

// Type 3, pushing: needs at least the opponent's fighting spirit.
Score pushing_score(const N& s, const N& o) {
  if (s.konjou < o.konjou) return kAdaptUnusable;
  return (Score{s.migiwanryoku} + s.hidariwanryoku) / 2 + s.taijuu + s.tuki + s.kerutikara / 2 -
         (Score{o.migiwanryoku} + o.hidariwanryoku) / 2 - o.taijuu - o.juunansei / 2 - o.ategai - o.kerutikara / 2;
}

// ---- throw tactics ------------------------------------------------------------------------
struct ThrowTactic {
  int type;
  Gate gate;
  Field arm, grip, throw_skill;  // grip nullptr where the throw needs none
  Field def_arm, def_grip, counter;
  bool taller_opponent_sets_0;
};
constexpr std::array<ThrowTactic, 12> kThrowTactics = {{
    {5, kRightInside, &N::hidariwanryoku, &N::hidariakuryoku, &N::hidariuwatenage, &N::migiwanryoku, &N::migiakuryoku,
     &N::migisitatenage, true},
    {6, kRightInside, &N::migiwanryoku, &N::migiakuryoku, &N::migisitatenage, &N::hidariwanryoku, &N::hidariakuryoku,
     &N::hidariuwatenage, false},
    {7, kRightInside, &N::hidariwanryoku, nullptr, &N::hidarikotenage, &N::migiwanryoku, nullptr, &N::migisukuinage,
     false},
    {8, kRightInside, &N::migiwanryoku, nullptr, &N::migisukuinage, &N::hidariwanryoku, nullptr, &N::hidarikotenage,
     false},
    {10, kLeftInside, &N::migiwanryoku, &N::migiakuryoku, &N::migiuwatenage, &N::hidariwanryoku, &N::hidariakuryoku,
     &N::hidarisitatenage, true},
    {11, kLeftInside, &N::hidariwanryoku, &N::hidariakuryoku, &N::hidarisitatenage, &N::migiwanryoku, &N::migiakuryoku,
     &N::migiuwatenage, false},
    {12, kLeftInside, &N::migiwanryoku, nullptr, &N::migikotenage, &N::hidariwanryoku, nullptr, &N::hidarisukuinage,
     false},
    {13, kLeftInside, &N::hidariwanryoku, nullptr, &N::hidarisukuinage, &N::migiwanryoku, nullptr, &N::migikotenage,
     false},
    {15, kBothOverarm, &N::migiwanryoku, &N::migiakuryoku, &N::migiuwatenage, &N::hidariwanryoku, &N::hidariakuryoku,
     &N::hidarisitatenage, true},
    {16, kBothOverarm, &N::hidariwanryoku, &N::hidariakuryoku, &N::hidariuwatenage, &N::migiwanryoku, &N::migiakuryoku,
     &N::migisitatenage, true},
    {17, kBothOverarm, &N::migiwanryoku, nullptr, &N::migikotenage, &N::hidariwanryoku, nullptr, &N::hidarisukuinage,
     false},
    {18, kBothOverarm, &N::hidariwanryoku, nullptr, &N::hidarikotenage, &N::migiwanryoku, nullptr, &N::migisukuinage,
     false},
}};

Score value_or_0(const N& x, Field f) { return f != nullptr ? Score{x.*f} : 0; }

// Gate, throw contest, score; a positive score survives a chance draw with
// the throw ability in 100, else it falls to 1.
Score throw_score(const ThrowTactic& t, const N& s, const N& o, const GripContests& c) {
  if (!gate_open(t.gate, c)) return kAdaptUnusable;
  const Score attack = Score{s.*t.arm} + value_or_0(s, t.grip) + s.*t.throw_skill + s.kerutikara / 4;
  const Score defence = Score{o.*t.def_arm} + value_or_0(o, t.def_grip) + o.*t.counter + o.kerutikara / 4;
  if (10 * Score{s.baransu / 10} + attack + 10 <= 10 * Score{o.baransu / 10} + defence + 10) return kAdaptUnusable;
  Score v = attack - 27 * Score{o.baransu / 10} - o.kerutikara / 4 - 27;
  if (t.taller_opponent_sets_0 && v > 0 && s.sinchou < o.sinchou) v = 0;
  if (v < 0) return kAdaptUnusable;
  if (v > 0 && GetRand(99) >= s.*t.throw_skill) v = 1;
  return v;
}

// The score of each type 3..19 for s against o, in type order (the throw
// types' chance draws are taken in that order).
std::array<Score, kPresetCount> type_scores(const N& s, const N& o) {
  const GripContests c = grip_contests(s, o);
  std::array<Score, kPresetCount> scores{};
  const auto at = [&scores](int type) -> Score& { return scores[static_cast<std::size_t>(type - kPresetFirst)]; };
  at(3) = pushing_score(s, o);
  std::size_t next_formation = 0;
  std::size_t next_throw = 0;
  for (int type = kPresetFirst + 1; type <= kPresetLast; ++type) {
    if (next_formation < kFormationTactics.size() && kFormationTactics[next_formation].type == type)
      at(type) = formation_score(kFormationTactics[next_formation++], s, o, c);
    else at(type) = throw_score(kThrowTactics[next_throw++], s, o, c);
  }
  return scores;
}

// The best type; a tie keeps the lower type, and with every type unusable
// the wrestler's style, kept within 3..19.
int chosen_type(int slot, const N& s, const N& o) {
  const auto scores = type_scores(s, o);
  int best_type = kPresetFirst;
  Score best = scores[0];
  for (int type = kPresetFirst + 1; type <= kPresetLast; ++type) {
    const Score v = scores[static_cast<std::size_t>(type - kPresetFirst)];
    if (v > best) {
      best = v;
      best_type = type;
    }
  }
  if (best == kAdaptUnusable)
    best_type = std::clamp(rikisi_table[static_cast<std::size_t>(slot)].sakusen, kPresetFirst, kPresetLast);
  return best_type;
}

// The tests a side passes to adapt, stopping at the first that fails; the
// stubbornness draw is taken by every default-mode wrestler who reaches it.
bool adapts(int self, int a, int b) {
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(self)];
  if (charge_tactic_mode(self) != sakusen_mode::kitei) return false;
  if (GetRand(100) >= r.nouryoku.ganko_rev) return false;
  if (r.heyaID == own_heya) return false;
  if (r.sousaflag == 1) return false;
  return rikisi_table[static_cast<std::size_t>(a)].offer_today != 1 &&
         rikisi_table[static_cast<std::size_t>(b)].offer_today != 1;
}

// Adapts `self` against `opp` when he may: mode, preset, adapted type, plan.
void adapt_side(bool side_b, int a, int b, std::uint8_t& adapted_type, std::int32_t& plan) {
  const int self = side_b ? b : a;
  const int opp = side_b ? a : b;
  if (!adapts(self, a, b)) return;
  sakusen_table[static_cast<std::size_t>(self)].mode = sakusen_mode::sset;
  const int type = chosen_type(self, rikisi_table[static_cast<std::size_t>(self)].nouryoku,
                               rikisi_table[static_cast<std::size_t>(opp)].nouryoku);
  adapted_type = static_cast<std::uint8_t>(type);
  const BoutDecision decision{type};
  if (side_b) sakusen_preset_apply_b(decision, a, b);
  else sakusen_preset_apply_a(decision, a, b);
  plan = preset_tatiai_pattern(type, charge_roll_offset());
}

}  // namespace

void charge_adapt(int a, int b) {
  adapt_side(false, a, b, adapted_type_a, tatiai_pattern_a);
  adapt_side(true, a, b, adapted_type_b, tatiai_pattern_b);
}
