/*
 * Holds the one bout state that the action handlers read and write from the acting wrestler's
 * view, as self and opp. Swapping exchanges the two views, while the display copies turn them back
 * into a fixed left and right.
 */
#include "bout/engine/bout.h"

#include "model/world_reset.h"

BoutContext bout_context{};

namespace {
void bout_context_program_start() { bout_context = {}; }
// The flag exists only so that the registration call runs during static initialisation.
[[maybe_unused]] const bool registered = world_reset_register(&bout_context_program_start);
}  // namespace

// With balances 5 and 3, hold keeps 5, self becomes 3 and opp takes 5 from hold. acting_side,
// acting_rikisi and other_rikisi stay untouched, so they must change along with this, or actor()
// and advance() would serve the wrong wrestler.
void bout_context_swap_sides() {
  BoutContext& c = bout_context;
  c.hold_balance = c.balance_self;
  c.hold_joutai = c.joutai_self;
  c.hold_kuzure = c.kuzure_self;
  c.hold_muki = c.muki_self;
  c.hold_migite = c.migite_self;
  c.hold_hidarite = c.hidarite_self;
  c.hold_pose_migi = c.pose_migi_self;
  c.hold_pose_hidari = c.pose_hidari_self;
  c.hold_nerai = c.nerai_self;
  c.hold_stamina = c.stamina_self;

  c.balance_self = c.balance_opp;
  c.joutai_self = c.joutai_opp;
  c.kuzure_self = c.kuzure_opp;
  c.muki_self = c.muki_opp;
  c.migite_self = c.migite_opp;
  c.hidarite_self = c.hidarite_opp;
  c.pose_migi_self = c.pose_migi_opp;
  c.pose_hidari_self = c.pose_hidari_opp;
  c.nerai_self = c.nerai_opp;
  c.stamina_self = c.stamina_opp;

  c.balance_opp = c.hold_balance;
  c.joutai_opp = c.hold_joutai;
  c.kuzure_opp = c.hold_kuzure;
  c.muki_opp = c.hold_muki;
  c.migite_opp = c.hold_migite;
  c.hidarite_opp = c.hold_hidarite;
  c.pose_migi_opp = c.hold_pose_migi;
  c.pose_hidari_opp = c.hold_pose_hidari;
  c.nerai_opp = c.hold_nerai;
  c.stamina_opp = c.hold_stamina;
}

// These are snapshots: later changes show only after another call, and after a swap a_acts must
// flip to keep each wrestler on his side.
void bout_display_copies_set(bool a_acts) {
  BoutContext& c = bout_context;
  c.disp_joutai_left = a_acts ? c.joutai_self : c.joutai_opp;
  c.disp_joutai_right = a_acts ? c.joutai_opp : c.joutai_self;
  c.disp_balance_left = a_acts ? c.balance_self : c.balance_opp;
  c.disp_balance_right = a_acts ? c.balance_opp : c.balance_self;
  c.disp_migite_left = a_acts ? c.migite_self : c.migite_opp;
  c.disp_hidarite_left = a_acts ? c.hidarite_self : c.hidarite_opp;
  c.disp_migite_right = a_acts ? c.migite_opp : c.migite_self;
  c.disp_hidarite_right = a_acts ? c.hidarite_opp : c.hidarite_self;
}
