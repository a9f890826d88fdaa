// Actions 4-7: taking a belt grip with an arm already engaged, outside
// (uwate, 4 and 5) or inside (sitate, 6 and 7), right or left.
#include <array>
#include <cstdint>

#include "bout/engine/step.h"

namespace bout {

namespace {

struct GripAction {
  Field arm, pose;       // the actor's working arm and its pose
  Field opposing;        // the opponent's arm that meets it
  bool inner;            // inner grip: the working arm is inside
  Ability mine1, mine2;  // the actor's grip terms
  Ability his1, his2;    // the opponent's grip terms
  int failed_pose;
  int first_line;
};

constexpr std::array<GripAction, 4> kGripActions = {{
    {&C::migite_self, &C::pose_migi_self, &C::hidarite_opp, false, &N::migiwanryoku, &N::migiakuryoku,
     &N::hidariwanryoku, &N::hidarikaesi, 8, 1491},
    {&C::hidarite_self, &C::pose_hidari_self, &C::migite_opp, false, &N::hidariwanryoku, &N::hidariakuryoku,
     &N::migiwanryoku, &N::migikaesi, 6, 1527},
    {&C::migite_self, &C::pose_migi_self, &C::hidarite_opp, true, &N::migiwanryoku, &N::migiakuryoku,
     &N::hidariwakikatasa, &N::hidarisibori, 8, 1563},
    {&C::hidarite_self, &C::pose_hidari_self, &C::migite_opp, true, &N::hidariwanryoku, &N::hidariakuryoku,
     &N::migiwakikatasa, &N::migisibori, 8, 1599},
}};

}  // namespace

int action_grip(int action) {
  if (action < kMigiUwate || action > kHidariSitate) return -1;
  const GripAction& g = kGripActions[static_cast<std::size_t>(action - kMigiUwate)];
  BoutContext& c = bout_context;
  const int opposing = c.*g.opposing;
  const int need = g.inner ? kSasi : kSoto;
  const bool opposing_ok = g.inner ? grip_outside(opposing) : grip_inside(opposing);
  if (c.phase != kKumiai || c.*g.arm != need || !opposing_ok || !posture_ok(c.joutai_self) || !posture_ok(c.joutai_opp))
    return -1;

  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;
  const int js = c.joutai_self;
  const int jo = c.joutai_opp;
  // The opposing arm already on the belt only changes the line.
  const int h = opposing == (g.inner ? kUwate : kSitate) ? 1 : 0;
  const int k = 6 * js + 2 * jo + h;

  // Height first, 15 a posture level; the inner grip fights it only when the
  // opponent stands higher.
  bool won = true;
  if (!g.inner || jo > js) {
    const I64 mine = draw(rr(3)) + I64{a.sinchou} + 15 * (js - jo);
    const I64 his = draw(rr(3)) + I64{o.sinchou};
    won = mine >= his;
  }
  if (won) {
    const I64 bonus = g.inner && js == 2 && jo == 0 ? 30 : 0;
    const I64 mine = draw(rr(3)) + I64{a.*g.mine1} + a.*g.mine2 + bonus;
    const I64 his = draw(rr(3)) + I64{o.*g.his1} + o.*g.his2;
    won = mine >= his;
  }

  if (won) {
    c.*g.arm = g.inner ? kSitate : kUwate;
    c.*g.pose = 14;
  } else {
    c.*g.pose = g.failed_pose;
  }
  c.kuzure_self = 1;
  c.muki_self = 1;
  line(g.first_line + 2 * k + (won ? 0 : 1));
  no_tag();
  return 0;
}

}  // namespace bout
