// What the grip-fight and throw tests add to the step fixture: a grapple
// between two wrestlers of chosen abilities, scripted draws, and the
// right/left mirror that turns a right-arm case into its left-arm twin, so
// every case checks both actions.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "step_fixture.h"

namespace arm_fight {

using engine_test::Abilities;
using engine_test::entry;
using engine_test::kActor;
using engine_test::kOpponent;
using engine_test::N;

inline N abilities(Abilities values) {
  N n{};
  for (const auto& [field, v] : values) n.*field = v;
  return n;
}

// The right and left abilities that the mirror exchanges.
inline constexpr std::array<std::pair<std::int32_t N::*, std::int32_t N::*>, 10> kHandPairs = {{
    {&N::migiwanryoku, &N::hidariwanryoku},
    {&N::migiwakikatasa, &N::hidariwakikatasa},
    {&N::migikaesi, &N::hidarikaesi},
    {&N::migisibori, &N::hidarisibori},
    {&N::migikakaekomi, &N::hidarikakaekomi},
    {&N::migiakuryoku, &N::hidariakuryoku},
    {&N::migiuwatenage, &N::hidariuwatenage},
    {&N::migisitatenage, &N::hidarisitatenage},
    {&N::migikotenage, &N::hidarikotenage},
    {&N::migisukuinage, &N::hidarisukuinage},
}};

inline void mirror(N& n) {
  for (const auto& [right, left] : kHandPairs) std::swap(n.*right, n.*left);
}

inline void mirror(BoutContext& c) {
  std::swap(c.migite_self, c.hidarite_self);
  std::swap(c.migite_opp, c.hidarite_opp);
  std::swap(c.pose_migi_self, c.pose_hidari_self);
  std::swap(c.pose_migi_opp, c.pose_hidari_opp);
}

// All 44 fields, so a comparison shows every field that differs.
inline std::array<std::int32_t, 44> fields(const BoutContext& c) {
  std::array<std::int32_t, 44> v{};
  std::memcpy(v.data(), &c, sizeof c);
  return v;
}

// A grapple in which every field holds a value of its own, so that a field
// written by mistake shows: both wrestlers upright (posture 2), steady and
// turned aside, balances 6 and 5, four free arms for the test to set.
inline BoutContext grapple() {
  BoutContext c{};
  std::array<std::int32_t, 44> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = 100 + static_cast<std::int32_t>(i);
  std::memcpy(&c, v.data(), sizeof c);
  c.phase = kKumiai;
  c.ring_pos = 2;
  c.balance_self = 6;
  c.balance_opp = 5;
  c.joutai_self = 2;
  c.joutai_opp = 2;
  c.kuzure_self = 0;
  c.kuzure_opp = 0;
  c.muki_self = 0;
  c.muki_opp = 0;
  c.migite_self = kNasi;
  c.hidarite_self = kNasi;
  c.migite_opp = kNasi;
  c.hidarite_opp = kNasi;
  return c;
}

struct Played {
  int result;
  BoutContext after;  // mirrored back for a left-arm run
  std::string line;
  std::string tag;
  std::vector<int> bounds;
  int unused_draws;
};

class ArmFight : public engine_test::StepTest {
 protected:
  // Plays the right-arm `action` from `before`; with `left`, plays its twin
  // (action + 1) on the mirrored state and abilities and mirrors the state
  // back, so the same expectations hold. The line and tag start as "OLD"/"TAG".
  static Played play(int action, bool left, BoutContext before, N actor, N opponent, const std::vector<int>& draws) {
    if (left) {
      mirror(before);
      mirror(actor);
      mirror(opponent);
    }
    bout_context = before;
    rikisi_table[kActor].nouryoku = actor;
    rikisi_table[kOpponent].nouryoku = opponent;
    bout_line.fill('\0');
    kimarite_tag.fill('\0');
    std::memcpy(bout_line.data(), "OLD", 3);
    std::memcpy(kimarite_tag.data(), "TAG", 3);
    plat::test::clear_rand_record();
    plat::test::script_rand(draws);
    Played p{};
    p.result = bout_step(action + (left ? 1 : 0), 0, 0);
    p.after = bout_context;
    if (left) mirror(p.after);
    p.line = bout_line.data();
    p.tag = kimarite_tag.data();
    p.bounds = plat::test::rand_bounds();
    p.unused_draws = plat::test::scripted_left();
    return p;
  }
};

}  // namespace arm_fight
