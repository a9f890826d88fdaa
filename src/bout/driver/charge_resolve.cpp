// The charge itself: the effects of an accepted bout offer, the thrust
// penalty, the stamina rule, the training credit, the charge table that sets
// the opening state of the exchanges, the charge's day-list entry and the
// test for a bout decided at the charge.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "bout/driver/charge.h"
#include "bout/driver/day_lists.h"
#include "bout/driver/presentation.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

constexpr int kChargeDecidedEntry = 5263;  // technique of a bout decided at the charge
constexpr int kGroupSize = 4;
constexpr int kEventCharge = 116;  // the replay step of the charge

RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
NouryokuBlock& abilities(int slot) { return rec(slot).nouryoku; }

// ---- accepted offer -------------------------------------------------------------
// The favoured wrestler x is made unbeatable and his opponent y helpless; x
// charges with full power, y hard, each within his plan's aim group.
void offer_override(int x, int y, std::int32_t& plan_x, std::int32_t& plan_y) {
  NouryokuBlock& s = abilities(x);
  s.sekkyokusei = 200;
  s.binnshousei = 500;
  s.nebari = 200;
  s.baransu = 99;
  s.sutamina = 199;
  NouryokuBlock& o = abilities(y);
  o.sekkyokusei = 1;
  o.binnshousei = 1;
  o.nebari = 1;
  o.kerutikara = 1;
  o.migiwanryoku = 1;
  o.hidariwanryoku = 1;
  o.baransu = 1;
  o.sutamina = 30;
  plan_x = kGroupSize * (plan_x / kGroupSize);
  plan_y = kGroupSize * (plan_y / kGroupSize) + 2;
}

// ---- stamina rule and training credit ---------------------------------------------
// A computer-run side with little stamina (or an accepted offer) cannot make
// a full charge: its power field becomes 1; the plan stays.
void stamina_rule(int x, std::int32_t& power) {
  const RikisiRecord& r = rec(x);
  if (r.sousaflag != 1 && power == 0 && (r.nouryoku.sutamina < 100 || r.offer_today == 1)) power = 1;
}

void credit_add(std::int32_t& amount, int k) { saturating_add(amount, k); }

// Training amounts of the charge by aim, then by power; lower divisions
// learn twice as much from it.
void training_credit(int x, int nerai, int power) {
  auto& row = keikoryou[static_cast<std::size_t>(x)];
  const int rank = rec(x).banduke_nameid;
  const int k = rank >= banduke_class::makusita && rank <= banduke_class::jonokuti ? 2 : 1;
  switch (nerai) {
    case 0: credit_add(row[4], k); break;
    case 1: credit_add(row[11], k); break;
    case 2: credit_add(row[12], k); break;
    case 3: credit_add(row[27], k); break;
    case 4: credit_add(row[GetRand(1) == 0 ? 11 : 12], k); break;
    default: break;
  }
  switch (power) {
    case 0: credit_add(row[GetRand(1) == 0 ? 2 : 4], k); break;
    case 1: credit_add(row[GetRand(1) == 0 ? 4 : 27], k); break;
    case 2: credit_add(row[27], k); break;
    case 3:
      if (row[2] > 1) row[2] -= 1;
      break;
    default: break;
  }
}

// ---- the charge table ------------------------------------------------------------------
// Contest terms: a fresh draw plus abilities of one wrestler.
//   S(x, w) = GetRand(range 0) + taijuu + juunansei + w * tossinnryoku + kerutikara + tatiaijutu
//   P(x)    = GetRand(range 5) + sinchou - tatiaijutu - binnshousei
//   Q(x, m) = GetRand(range 4) + m * binnshousei
enum Term : std::uint8_t { S2, S1, Sh, P, Q1, Qh, Qq };  // S(x,2) S(x,1) S(x,1/2) P(x) Q(x,1) Q(x,1/2) Q(x,1/4)
enum Cmp : std::uint8_t { GT, LT, GE, LE };

std::int64_t term_value(Term t, int x) {
  const NouryokuBlock& n = abilities(x);
  const std::int64_t toss = n.tossinnryoku;
  switch (t) {
    case S2:
    case S1:
    case Sh: {
      const std::int64_t w_toss = t == S2 ? 2 * toss : t == S1 ? toss : toss / 2;
      return std::int64_t{GetRand(bout_rand_range[0])} + n.taijuu + n.juunansei + w_toss + n.kerutikara + n.tatiaijutu;
    }
    case P: return std::int64_t{GetRand(bout_rand_range[5])} + n.sinchou - n.tatiaijutu - n.binnshousei;
    case Q1:
    case Qh:
    case Qq: {
      const int m_div = t == Q1 ? 1 : t == Qh ? 2 : 4;
      return std::int64_t{GetRand(bout_rand_range[4])} + n.binnshousei / m_div;
    }
  }
  return 0;
}

// term(a) cmp term(b), a's term drawn first.
struct Contest {
  Term ta;
  Cmp cmp;
  Term tb;
};
bool holds(const Contest& c, int a, int b) {
  const std::int64_t va = term_value(c.ta, a);
  const std::int64_t vb = term_value(c.tb, b);
  switch (c.cmp) {
    case GT: return va > vb;
    case LT: return va < vb;
    case GE: return va >= vb;
    case LE: return va <= vb;
  }
  return false;
}

constexpr std::int8_t A = 1;  // side a acts
constexpr std::int8_t B = 2;  // side b acts

struct FirstTest {
  Contest contest;
  std::int8_t side;  // 0: no test
  std::int8_t ring_pos;
};
struct Postures {
  std::int8_t self, opp;  // joutai of the actor / the other
};
struct PostureRule {
  bool tested;
  Contest contest;
  Postures hit, miss;  // miss unused when not tested
};
enum Unsteady : std::uint8_t { kBothSteady, kUnsteadyA, kUnsteadyB, kBothUnsteady };
struct ChargeRow {
  std::array<FirstTest, 3> tests;  // tried in order until one holds
  std::int8_t else_side, else_ring_pos;
  PostureRule when_a, when_b;
  Unsteady unsteady;                  // off-balance and turned aside
  std::int8_t penalty_side, penalty;  // when that side acts, the other loses `penalty` balance
};

constexpr FirstTest when(Term ta, Cmp c, Term tb, std::int8_t side, int ring_pos) {
  return {{ta, c, tb}, side, static_cast<std::int8_t>(ring_pos)};
}
constexpr PostureRule test(Term ta, Cmp c, Term tb, Postures hit, Postures miss) {
  return {true, {ta, c, tb}, hit, miss};
}
constexpr PostureRule fixed(Postures p) { return {false, {S1, GT, S1}, p, p}; }
constexpr std::int8_t kNoPenalty = 0;

// One row per pair of final powers, index 4 * power a + power b; postures
// are actor/other. Read across: who acts first (tests, else), postures when
// a acts, postures when b acts, unsteady side, balance penalty.
// clang-format off
constexpr std::array<ChargeRow, 16> kChargeTable = {{
    // 0/0
    {{when(S2, GT, S2, A, 0)}, B, 0,
     test(P, LT, P, {2, 1}, {1, 1}), test(P, GT, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 0/1
    {{when(S2, GT, S2, A, +2), when(S2, GT, S1, A, +1)}, B, 0,
     test(P, LT, P, {2, 1}, {1, 1}), test(P, GE, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 0/2
    {{when(S2, GT, S2, A, +3), when(S2, GT, S1, A, +2), when(S2, GT, Sh, A, +1)}, B, 0,
     test(P, LT, P, {2, 0}, {2, 1}), fixed({1, 1}), kBothSteady, kNoPenalty, 0},
    // 0/3
    {{when(Qh, GT, Q1, A, +3)}, B, 0,
     test(Qh, GT, Q1, {2, 0}, {1, 2}), test(Q1, LT, Qh, {2, 0}, {1, 2}), kUnsteadyB, B, 5},
    // 1/0
    {{when(S2, LT, S2, B, -2), when(S1, LT, S2, B, -1)}, A, 0,
     test(P, LE, P, {2, 1}, {1, 1}), test(P, GT, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 1/1
    {{when(S1, GT, S1, A, 0)}, B, 0,
     test(P, LT, P, {2, 1}, {1, 1}), test(P, GT, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 1/2
    {{when(S1, GT, S2, A, +2), when(S1, GT, S1, A, +1), when(S1, GT, Sh, A, 0)}, B, 0,
     test(P, LT, P, {2, 1}, {1, 1}), fixed({1, 1}), kBothSteady, kNoPenalty, 0},
    // 1/3
    {{when(Q1, GT, Qh, A, +2)}, B, 0,
     test(Q1, GT, Qh, {2, 0}, {1, 2}), test(Qh, LT, Q1, {2, 0}, {1, 2}), kUnsteadyB, B, 3},
    // 2/0
    {{when(S2, LT, S2, B, -3), when(S1, LT, S2, B, -2), when(Sh, LT, S2, B, -1)}, A, 0,
     fixed({1, 1}), test(P, GT, P, {2, 0}, {2, 1}), kBothSteady, kNoPenalty, 0},
    // 2/1
    {{when(S2, LT, S1, B, -2), when(S1, LT, S1, B, -1), when(Sh, LT, S1, B, 0)}, A, 0,
     fixed({1, 1}), test(P, GT, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 2/2
    {{when(Sh, GT, Sh, A, +2)}, B, 0,
     test(P, LT, P, {2, 1}, {1, 1}), test(P, GT, P, {2, 1}, {1, 1}), kBothSteady, kNoPenalty, 0},
    // 2/3
    {{when(Q1, GT, Qq, A, +1)}, B, 0,
     test(Q1, GT, Q1, {2, 0}, {2, 1}), test(Q1, GT, Qq, {1, 1}, {2, 1}), kUnsteadyB, B, 1},
    // 3/0
    {{when(Q1, GT, Qh, A, 0)}, B, -3,
     test(Q1, GT, Qh, {2, 1}, {0, 2}), test(Q1, GT, Qh, {1, 2}, {2, 0}), kUnsteadyA, A, 5},
    // 3/1
    {{when(Qh, GT, Q1, A, 0)}, B, -2,
     test(Qh, GT, Q1, {2, 1}, {0, 2}), test(Qh, GT, Q1, {1, 2}, {2, 0}), kUnsteadyA, A, 3},
    // 3/2
    {{when(Qq, GE, Q1, A, -1)}, B, 0,
     test(Qq, GE, Q1, {2, 0}, {1, 1}), test(Q1, GE, Q1, {2, 1}, {2, 0}), kUnsteadyB, A, 1},
    // 3/3
    {{when(Q1, GT, Q1, A, 0)}, B, 0,
     test(Q1, GT, Q1, {1, 0}, {0, 1}), test(Q1, GT, Q1, {0, 1}, {1, 0}), kBothUnsteady, kNoPenalty, 0},
}};
// clang-format on

// The tactic tags of the day lists: the network, the learned scores, a
// wrestler worked by hand, a built-in style (30 + its number), any other.
constexpr std::uint8_t kTagNetwork = 96;
constexpr std::uint8_t kTagLearned = 97;
constexpr std::uint8_t kTagByHand = 98;
constexpr std::uint8_t kTagStyleBase = 30;
constexpr std::uint8_t kTagOther = 99;

// The tactic tag of a side in the day lists.
std::uint8_t tactic_tag(int x, std::uint8_t adapted) {
  const RikisiRecord& r = rec(x);
  const int mode = charge_tactic_mode(x);
  if (mode == sakusen_mode::deep) return kTagNetwork;
  if (mode == sakusen_mode::gakushuu) return kTagLearned;
  if (adapted != 0) return adapted;
  if (fast_forward_mode != kFastForwardOn && r.sousaflag == 1) return kTagByHand;
  if (mode == sakusen_mode::kitei) return static_cast<std::uint8_t>(kTagStyleBase + (r.sakusen & 0xFF));
  return kTagOther;
}

void day_list_record(int a, int b) {
  const std::size_t k = day_entry();
  const BoutContext& c = bout_context;
  day_offer_a[k] = tactic_tag(a, adapted_type_a);
  day_offer_b[k] = tactic_tag(b, adapted_type_b);
  day_tatiai_nerai_a[k] = static_cast<std::uint8_t>(c.tatiai_nerai_a);
  day_tatiai_nerai_b[k] = static_cast<std::uint8_t>(c.tatiai_nerai_b);
  day_tatiai_power_a[k] = static_cast<std::uint8_t>(c.tatiai_power_a);
  day_tatiai_power_b[k] = static_cast<std::uint8_t>(c.tatiai_power_b);
  day_first_a[k] = acting_side == 1 ? 1 : 0;
  day_first_b[k] = acting_side == 2 ? 1 : 0;
  day_charge_raised_a[k] = charge_events_a.raised;
  day_charge_raised_b[k] = charge_events_b.raised;
  day_charge_softened_a[k] = charge_events_a.softened;
  day_charge_softened_b[k] = charge_events_b.softened;
  day_charge_changed_a[k] = charge_events_a.changed;
  day_charge_changed_b[k] = charge_events_b.changed;
  day_henka_barred_a[k] = charge_events_a.henka_barred;
  day_henka_barred_b[k] = charge_events_b.henka_barred;
}

}  // namespace

void charge_thrust_and_fields(int a, int b) {
  if (tatiai_pattern_a > 3) abilities(a).tuki /= 3;
  if (tatiai_pattern_b > 3) abilities(b).tuki /= 3;
  charge_fields_from_plans();
}

void charge_table_apply(int a, int b) {
  // The powers are 0..3 whenever they come from the pattern table; anything
  // else set by hand counts as the nearest power.
  const int power_a = std::clamp(bout_context.tatiai_power_a, 0, kGroupSize - 1);
  const int power_b = std::clamp(bout_context.tatiai_power_b, 0, kGroupSize - 1);
  const ChargeRow& row = kChargeTable[static_cast<std::size_t>(kGroupSize * power_a + power_b)];
  std::int8_t side = 0;
  std::int8_t ring_pos = 0;
  for (const FirstTest& t : row.tests) {
    if (t.side == 0) break;
    if (holds(t.contest, a, b)) {
      side = t.side;
      ring_pos = t.ring_pos;
      break;
    }
  }
  if (side == 0) {
    side = row.else_side;
    ring_pos = row.else_ring_pos;
  }
  const PostureRule& pr = side == A ? row.when_a : row.when_b;
  const Postures postures = !pr.tested || holds(pr.contest, a, b) ? pr.hit : pr.miss;

  acting_side = side;
  acting_rikisi = side == A ? a : b;
  other_rikisi = side == A ? b : a;
  BoutContext& c = bout_context;
  c.balance_self = abilities(acting_rikisi).baransu / 10 + 1;
  c.balance_opp = abilities(other_rikisi).baransu / 10 + 1;
  c.ring_pos = ring_pos;
  if (row.penalty_side == side) c.balance_opp -= row.penalty;
  const bool unsteady_a = row.unsteady == kUnsteadyA || row.unsteady == kBothUnsteady;
  const bool unsteady_b = row.unsteady == kUnsteadyB || row.unsteady == kBothUnsteady;
  const bool self_unsteady = side == A ? unsteady_a : unsteady_b;
  const bool opp_unsteady = side == A ? unsteady_b : unsteady_a;
  c.kuzure_self = self_unsteady ? 1 : 0;
  c.muki_self = self_unsteady ? 0 : 1;
  c.kuzure_opp = opp_unsteady ? 1 : 0;
  c.muki_opp = opp_unsteady ? 0 : 1;
  c.joutai_self = postures.self;
  c.joutai_opp = postures.opp;
}

void charge_resolve(int a, int b) {
  if (rec(a).offer_today == 1) offer_override(a, b, tatiai_pattern_a, tatiai_pattern_b);
  if (rec(b).offer_today == 1) offer_override(b, a, tatiai_pattern_b, tatiai_pattern_a);
  charge_thrust_and_fields(a, b);
  stamina_rule(a, bout_context.tatiai_power_a);
  stamina_rule(b, bout_context.tatiai_power_b);
  training_credit(a, bout_context.tatiai_nerai_a, bout_context.tatiai_power_a);
  training_credit(b, bout_context.tatiai_nerai_b, bout_context.tatiai_power_b);
  bout_video_step_record(kEventCharge);
  charge_table_apply(a, b);
  day_list_record(a, b);
}

int charge_end_result() {
  const BoutContext& c = bout_context;
  if (c.ring_pos < -3) return 2;
  if (c.ring_pos > 3) return 1;
  if (c.balance_self < 1) return acting_side == 1 ? 2 : 1;  // the actor falls
  if (c.balance_opp < 1) return acting_side == 1 ? 1 : 2;   // the other falls
  return 0;
}

int charge_decided(int /*a*/, int /*b*/) {
  const int result = charge_end_result();
  if (result != 0) kimarite_tag_set(kChargeDecidedEntry);
  return result;
}
