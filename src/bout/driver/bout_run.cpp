// The frame of a live bout: the set-up, the stages in their fixed order, the
// exchange loop, and the tactic records put back on every way out.
#include "bout/driver/bout_run.h"

#include <algorithm>

#include "ai/bout_log.h"
#include "ai/deep_log.h"
#include "bout/driver/charge.h"
#include "bout/driver/presentation.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "bout/presets/sakusen_rules.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"

std::int32_t disp_side = 0;
std::array<std::int32_t, 2> edge_saves{};
std::array<std::uint8_t, 2> exhaustion_shown{};
std::array<DaySideLists, 2> day_side_lists{};

namespace {

// The records as they were before the bout, [side - 1].
std::array<SakusenRecord, 2> tactic_copy{};
std::array<std::array<std::int8_t, kSakusenLimitBytes>, 2> limit_copy{};

void bout_run_program_start() {
  disp_side = 0;
  zero_fill(edge_saves);
  zero_fill(exhaustion_shown);
  zero_fill(day_side_lists);
  zero_fill(tactic_copy);
  zero_fill(limit_copy);
}
[[maybe_unused]] const bool registered = world_reset_register(&bout_run_program_start);

// Only a stamina running out ends a bout whose actions never take: a bout
// starts from at most this much, so that one from a file cannot make a bout
// without end. The game's own stays well below it: base, agility and 80 come
// to under 300, and the day's boosts raise that at most tenfold.
constexpr std::int32_t kBoutStaminaMax = 5000;

// The charge's replay steps after its display: decided at the charge or not.
constexpr int kRecordChargeGoesOn = 114;
constexpr int kRecordChargeDecided = 115;

std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

// Every stage in order; any way out returns to bout_run, which puts the
// tactic records back.
int bout_stages(int a, int b) {
  bout_state_init(a, b, kBoutLive);
  charge_plans_choose(a, b);
  if (fast_forward_mode != kFastForwardOn && !player_charge_menus(a, b)) return kBoutWindowGone;
  const bool shown = bout_shown(a, b);
  if (shown && !bout_intro_screen(a, b)) return kBoutWindowGone;
  charge_adapt(a, b);
  bout_default_plans_fill(a, b);
  charge_plans_finish(a, b);
  charge_resolve(a, b);
  if (shown && !charge_result_display(a, b)) return kBoutWindowGone;
  const int decided = charge_decided(a, b);
  bout_video_step_record(decided != 0 ? kRecordChargeDecided : kRecordChargeGoesOn);
  if (!charge_outcome_message(a, b, decided != 0)) return kBoutWindowGone;
  if (decided != 0) return decided;

  exchanges_prepare();
  for (;;) {
    if (!bout_esc_check(a, b)) return kBoutWindowGone;
    if (const int r = exchange_play(a, b, kBoutLive); r != kBoutGoesOn) return r;
    if (const int r = exchange_end(a, b, kBoutLive); r != kBoutGoesOn) return r;
    if (window_gone_check()) return 0;  // gone between exchanges: 0, not kBoutWindowGone
  }
}

}  // namespace

void bout_tactics_keep(int a, int b) {
  tactic_copy = {sakusen_table[at(a)], sakusen_table[at(b)]};
  limit_copy = {sakusen_limit_table[at(a)], sakusen_limit_table[at(b)]};
}

void bout_tactics_restore(int a, int b) {
  sakusen_table[at(a)] = tactic_copy[0];
  sakusen_limit_table[at(a)] = limit_copy[0];
  sakusen_table[at(b)] = tactic_copy[1];
  sakusen_limit_table[at(b)] = limit_copy[1];
}

void bout_state_init(int a, int b, BoutKind kind) {
  if (kind == kBoutLive) disp_side = 0;
  BoutContext& c = bout_context;
  c.phase = kHanare;
  c.ring_pos = 0;
  c.joutai_self = c.joutai_opp = 2;
  c.kuzure_self = c.kuzure_opp = 0;
  c.muki_self = c.muki_opp = 1;
  c.migite_self = c.hidarite_self = c.migite_opp = c.hidarite_opp = kNasi;
  c.pose_migi_self = c.pose_hidari_self = c.pose_migi_opp = c.pose_hidari_opp = 0;
  c.stamina_self = c.stamina_opp = 0;
  c.tatiai_power_a = c.tatiai_power_b = c.tatiai_nerai_a = c.tatiai_nerai_b = 0;
  c.balance_self = c.balance_opp = 10;
  bout_steps = 0;
  chosen_waza = -1;
  sakusen_a = rikisi_table[at(a)].sakusen;
  sakusen_b = rikisi_table[at(b)].sakusen;
  // Until the charge says who acts first.
  acting_side = 1;
  acting_rikisi = a;
  other_rikisi = b;
  exhaustion_shown = {};
  bout_log_reset();
  deep_log_reset();
}

void bout_default_plans_fill(int a, int b) {
  default_plan_fill(1, a, sakusen_a);
  default_plan_fill(2, b, sakusen_b);
}

void exchanges_prepare() {
  BoutContext& c = bout_context;
  const bool a_acts = acting_side != 2;
  c.nerai_self = a_acts ? c.tatiai_nerai_a : c.tatiai_nerai_b;
  c.nerai_opp = a_acts ? c.tatiai_nerai_b : c.tatiai_nerai_a;
  c.stamina_self = bout_start_stamina(acting_rikisi);
  c.stamina_opp = bout_start_stamina(other_rikisi);
  waza_pattern_used = {};
  sakusen_use_count_reset();
  edge_saves = {};
}

std::int32_t bout_start_stamina(int slot) {
  return std::min(rikisi_table[at(slot)].nouryoku.sutamina, kBoutStaminaMax);
}

int bout_run(int a, int b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return 0;
  bout_tactics_keep(a, b);
  const int result = bout_stages(a, b);
  bout_tactics_restore(a, b);
  return result;
}
