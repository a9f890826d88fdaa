// The main attack (seme): an engaged wrestler drives forward with both arms
// and his legs against the opponent's weight, legs and the arms that oppose
// his. One contest; success moves the opponent 2 to 7 toward his edge.
//
// The attack has one block per situation (the opponent's balance and the two
// posture levels) and grip pair (the actor's two arm states): 18 x 16 blocks,
// all of the same form. The tables below give each situation's parameters,
// each grip pair's place and advance, and what each arm state adds to the
// two sums and which poses it leaves.
#include <array>
#include <cstddef>
#include <cstdint>

#include "bout/engine/step.h"

namespace bout {

namespace {

// The two ways an arm works, named after their characteristic ability.
enum Form { kWaki, kKakae };  // wakikatasa form, kakaekomi form

// What a failure brings: against a steady opponent nothing; against an
// off-balance one he still gives a step, and that step can end the bout.
enum Failure { kHeld, kEdged };

// Poses that are not a fixed code: the situation's pose of the actor's soto
// arm, the situation's pose facing an inside arm, or not written at all.
constexpr int kSotoPose = -1;
constexpr int kFacingPose = -2;
constexpr int kKeepPose = -3;

struct Situation {
  int kuzure_opp;
  int joutai_self;
  int joutai_opp;
  Form soto;    // how the actor's soto arm works
  Form resist;  // how the opponent resists an inside arm
  int soto_pose;
  int facing_pose;  // pose of the opponent's arm facing an inside arm
  Failure failure;
  int n0;  // first line entry of the situation
};

// Situation s (1..18) = 9 kuzure_opp + 3 joutai_self + joutai_opp + 1, in order.
constexpr std::array<Situation, 18> kSituations = {{
    {0, 0, 0, kWaki, kWaki, 10, 10, kHeld, 1635},
    {0, 0, 1, kKakae, kWaki, 11, 10, kHeld, 1683},
    {0, 0, 2, kKakae, kWaki, 11, 10, kHeld, 1731},
    {0, 1, 0, kWaki, kKakae, 10, 11, kHeld, 1779},
    {0, 1, 1, kWaki, kWaki, 10, 10, kHeld, 1827},
    {0, 1, 2, kKakae, kWaki, 11, 10, kHeld, 1875},
    {0, 2, 0, kWaki, kKakae, 10, 11, kHeld, 1923},
    {0, 2, 1, kWaki, kKakae, 10, 11, kHeld, 1971},
    {0, 2, 2, kWaki, kWaki, 10, 10, kHeld, 2019},
    {1, 0, 0, kWaki, kWaki, 10, 10, kEdged, 2067},
    {1, 0, 1, kKakae, kWaki, 10, 10, kEdged, 2131},
    {1, 0, 2, kKakae, kWaki, 10, 10, kEdged, 2195},
    {1, 1, 0, kWaki, kKakae, 10, 11, kEdged, 2259},
    {1, 1, 1, kWaki, kWaki, 10, 10, kEdged, 2323},
    {1, 1, 2, kKakae, kWaki, 10, 10, kEdged, 2387},
    {1, 2, 0, kWaki, kKakae, 10, 11, kEdged, 2451},
    {1, 2, 1, kWaki, kKakae, 10, 11, kEdged, 2515},
    {1, 2, 2, kWaki, kWaki, 10, 10, kEdged, 2579},
}};

constexpr bool situations_in_key_order() {
  for (std::size_t i = 0; i < kSituations.size(); ++i) {
    const Situation& s = kSituations[i];
    if (static_cast<std::size_t>(9 * s.kuzure_opp + 3 * s.joutai_self + s.joutai_opp) != i) return false;
  }
  return true;
}
static_assert(situations_in_key_order());

// The grip pairs in block order b, with the advance on success: 7 with both
// arms on the belt, else 4 with an uwate, else 3 with a sitate, else 2.
struct GripPair {
  int migite;
  int hidarite;
  int advance;
};
// clang-format off
constexpr std::array<GripPair, 16> kGripPairs = {{
    {kUwate, kSitate, 7},  //  0
    {kUwate, kSasi, 4},    //  1
    {kSoto, kSitate, 3},   //  2
    {kSoto, kSasi, 2},     //  3
    {kSitate, kUwate, 7},  //  4
    {kSitate, kSoto, 3},   //  5
    {kSasi, kUwate, 4},    //  6
    {kSasi, kSoto, 2},     //  7
    {kUwate, kUwate, 7},   //  8
    {kUwate, kSoto, 4},    //  9
    {kSoto, kUwate, 4},    // 10
    {kSoto, kSoto, 2},     // 11
    {kSitate, kSitate, 7}, // 12
    {kSitate, kSasi, 3},   // 13
    {kSasi, kSitate, 3},   // 14
    {kSasi, kSasi, 2},     // 15
}};
// clang-format on

// An arm's term: two abilities of its side and a shared one halved (or none).
struct Terms {
  Ability first;
  Ability second;
  Ability half;
};
struct Sides {
  Terms right;
  Terms left;
};

// The actor's arm terms.
enum ArmWork { kBelt, kSasiWork, kSotoWaki, kSotoKakae };
constexpr std::array<Sides, 4> kArmTerms = {{
    /* uwate, sitate */ {{&N::migiwanryoku, &N::migiakuryoku, &N::hikituke},
                         {&N::hidariwanryoku, &N::hidariakuryoku, &N::hikituke}},
    /* sasi */ {{&N::migiwanryoku, &N::migikaesi, &N::taijuu}, {&N::hidariwanryoku, &N::hidarikaesi, &N::taijuu}},
    /* soto, wakikatasa form */
    {{&N::migiwakikatasa, &N::migisibori, &N::taijuu}, {&N::hidariwakikatasa, &N::hidarisibori, &N::taijuu}},
    /* soto, kakaekomi form */
    {{&N::migiwanryoku, &N::migikakaekomi, nullptr}, {&N::hidariwanryoku, &N::hidarikakaekomi, nullptr}},
}};

// The opponent's resistance to the actor's right arm (his left side) and to
// the actor's left arm (his right side).
enum Resistance { kNoResistance, kAgainstSoto, kAgainstInsideWaki, kAgainstInsideKakae };
constexpr std::array<Sides, 4> kResistance = {{
    /* uwate */ {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}},
    /* soto */ {{&N::hidariwanryoku, &N::hidarikaesi, nullptr}, {&N::migiwanryoku, &N::migikaesi, nullptr}},
    /* sitate or sasi, wakikatasa form */
    {{&N::hidariwakikatasa, &N::hidarisibori, nullptr}, {&N::migiwakikatasa, &N::migisibori, nullptr}},
    /* sitate or sasi, kakaekomi form */
    {{&N::hidariwanryoku, &N::hidarikakaekomi, nullptr}, {&N::migiwanryoku, &N::migikakaekomi, nullptr}},
}};

// Each arm state of the actor: its term and the resistance it meets in the
// wakikatasa and kakaekomi forms, its own pose and the pose of the
// opponent's arm that faces it.
struct ArmRule {
  std::array<ArmWork, 2> work;       // by the situation's soto form
  std::array<Resistance, 2> resist;  // by the situation's resistance form
  int pose_self;
  int pose_opp;
};
constexpr std::array<ArmRule, 5> kArmRules = {{
    /* nasi: no block */ {{kBelt, kBelt}, {kNoResistance, kNoResistance}, kKeepPose, kKeepPose},
    /* soto */ {{kSotoWaki, kSotoKakae}, {kAgainstSoto, kAgainstSoto}, kSotoPose, 12},
    /* sasi */ {{kSasiWork, kSasiWork}, {kAgainstInsideWaki, kAgainstInsideKakae}, 12, kFacingPose},
    /* uwate */ {{kBelt, kBelt}, {kNoResistance, kNoResistance}, 9, kKeepPose},
    /* sitate */ {{kBelt, kBelt}, {kAgainstInsideWaki, kAgainstInsideKakae}, 9, kFacingPose},
}};

I64 term(const N& n, const Terms& t) {
  I64 sum = 0;
  if (t.first) sum += n.*t.first;
  if (t.second) sum += n.*t.second;
  if (t.half) sum += n.*t.half / 2;
  return sum;
}

void set_pose(std::int32_t& pose, int code, const Situation& s) {
  if (code == kKeepPose) return;
  pose = code == kSotoPose ? s.soto_pose : code == kFacingPose ? s.facing_pose : code;
}

bool grip_ok(int g) { return g >= kSoto && g <= kSitate; }

}  // namespace

// Action 8: one contest; equal sums succeed.
int action_seme() {
  BoutContext& c = bout_context;
  if (c.phase != kKumiai || !posture_ok(c.joutai_self) || !posture_ok(c.joutai_opp) || !flag_ok(c.kuzure_opp) ||
      !grip_ok(c.migite_self) || !grip_ok(c.hidarite_self))
    return -1;
  const Situation& s = kSituations[static_cast<std::size_t>(9 * c.kuzure_opp + 3 * c.joutai_self + c.joutai_opp)];
  std::size_t b = 0;
  while (b + 1 < kGripPairs.size() &&
         (kGripPairs[b].migite != c.migite_self || kGripPairs[b].hidarite != c.hidarite_self))
    ++b;
  const GripPair& pair = kGripPairs[b];
  const ArmRule& right = kArmRules[static_cast<std::size_t>(c.migite_self)];
  const ArmRule& left = kArmRules[static_cast<std::size_t>(c.hidarite_self)];
  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;

  const I64 mine = draw(rr(0)) + term(a, kArmTerms[right.work[s.soto]].right) +
                   term(a, kArmTerms[left.work[s.soto]].left) + leg_term(a, c.joutai_self);
  // An off-balance opponent's legs do not count.
  const I64 his = draw(rr(0)) + I64{o.taijuu} + term(o, kResistance[right.resist[s.resist]].right) +
                  term(o, kResistance[left.resist[s.resist]].left) +
                  (c.kuzure_opp == 0 ? leg_term(o, c.joutai_opp) : 0);

  c.kuzure_self = 0;
  c.muki_self = 1;
  set_pose(c.pose_migi_self, right.pose_self, s);
  set_pose(c.pose_hidari_self, left.pose_self, s);
  set_pose(c.pose_hidari_opp, right.pose_opp, s);
  set_pose(c.pose_migi_opp, left.pose_opp, s);

  const int n = s.n0 + (s.failure == kHeld ? 3 : 4) * static_cast<int>(b);
  if (mine >= his) {
    advance(pair.advance);
    if (pair.advance >= 4) c.joutai_opp = 0;  // an uwate or both hands on the belt lift him up
    line(n);
    tag(n + 1);
  } else if (s.failure == kEdged) {
    advance(1);
    line(n + 2);
    tag(n + 3);
  } else {
    line(n + 2);
    no_tag();
  }
  return 0;
}

}  // namespace bout
