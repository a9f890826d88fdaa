/*
 * Turns the two wrestlers and the bout state into network inputs, runs a forward pass over the
 * vectors shared with training, and maps the strongest output of one group back to a plan or
 * action number.
 */
#include "ai/deep_choose.h"

#include "ai/deep.h"
#include "ai/deep_log.h"
#include "bout/engine/bout.h"
#include "platform/kit.h"

namespace {
constexpr double kChooseFloor = -10000000.0;

// The output picked in group first..first+m-1; the drawn start itself when no
// output compares (NaN), so a choice is always made.
int pick(int first, int m) {
  const int start = GetRand(m - 1);
  const int best = deep_group_best(deep_y.data(), first, m, start, kChooseFloor);
  return best != -1 ? best : first + start;
}

void charge_pass(int self, int opp) {
  deep_input_pair(self, opp);
  deep_input_charge();
  deep_forward_run();
}
}  // namespace

int deep_choose_tatiai_nerai(int self, int opp) {
  charge_pass(self, opp);
  return pick(kDeepOutNerai, 5) - kDeepOutNerai;
}

int deep_choose_tatiai_power(int self, int opp) {
  charge_pass(self, opp);
  return pick(kDeepOutPower, 4) - kDeepOutPower;
}

int deep_choose_action(int actor, int other, int side) {
  const BoutContext& c = bout_context;
  if (c.phase == kSekkin) return kYotsu;
  deep_input_pair(actor, other);
  // ring_pos is kept from the first wrestler's side, so it is negated for the second.
  deep_input_step({c.joutai_self, c.joutai_opp, c.balance_self, c.balance_opp, c.migite_self, c.hidarite_self,
                   c.migite_opp, c.hidarite_opp, side == 2 ? -c.ring_pos : c.ring_pos, c.phase, c.kuzure_opp,
                   deep_log.deep_log_len});
  deep_forward_run();
  // Subtracting the group's offset turns an output index into an action: far outputs 9..10 less 8
  // give 1..2, near outputs 11..28 less 7 give 4..21.
  if (c.phase == kHanare) return pick(kDeepOutFar, 2) - 8;
  return pick(kDeepOutNear, 18) - 7;
}
