// Practice bouts and the practice series that run them.
#include "bout/driver/practice.h"

#include <cstddef>

#include "ai/bout_learn.h"
#include "ai/bout_log.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/charge.h"
#include "bout/driver/choice.h"
#include "bout/driver/day_boosts.h"
#include "bout/driver/progress_panel.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t keiko_win_count = 0;
std::uint8_t ai_keiko_stop = 0;
std::int32_t heya_view_flag = 0;
std::array<std::uint8_t, kRikisiCount> now_win_count{};
std::array<std::uint8_t, kRikisiCount> now_lost_count{};
std::array<RikisiRecord, 2> rikisi_bout_copy{};

namespace {

void practice_program_start() {
  keiko_win_count = 0;
  ai_keiko_stop = 0;
  heya_view_flag = 0;
  zero_fill(now_win_count);
  zero_fill(now_lost_count);
  zero_fill(rikisi_bout_copy);
}
[[maybe_unused]] const bool registered = world_reset_register(&practice_program_start);

constexpr int kPracticeStamina = 200;  // both wrestlers start every practice bout with it
constexpr int kKeikoCountMany = 101;   // ai_keiko_count that stands for 500 bouts
constexpr int kKeikoBoutsMany = 500;
constexpr int kMaegasiraBouts = 10;

// Text entries of the practice prompt.
constexpr int kPromptLine1 = 9479;  // the two lines without a fast forward
constexpr int kPromptLine2 = 9480;
constexpr int kPromptFfLine1 = 9481;  // the two lines while fast-forwarding
constexpr int kPromptFfLine2 = 9482;
constexpr int kStopNotice = 9483;  // practice stops (no fast forward)
constexpr int kFfEndLine1 = 9484;  // the fast forward was ended; stop practice too?
constexpr int kFfEndLine2 = 9485;
constexpr int kFfEndLine3 = 9486;
constexpr int kFfStopNotice = 9487;  // practice stops after the fast forward ended

RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }

// A notice that the practice stops, in grey over a cleared screen.
bool stop_notice(int entry) {
  ai_keiko_stop = 1;
  ClearDrawScreen();
  DrawString(187, 369, ui(entry), colour_text());
  return esc_prompt_present();
}

// The player ends the fast forward at the prompt, then says whether the
// practice stops as well.
bool fast_forward_end_asked() {
  fast_forward_end();
  ClearDrawScreen();
  const unsigned green = colour_choice();
  DrawString(187, 369, ui(kFfEndLine1), green);
  DrawString(187, 385, ui(kFfEndLine2), green);
  DrawString(187, 401, ui(kFfEndLine3), green);
  if (!esc_prompt_present()) return false;
  const int answer = esc_prompt_number();
  if (answer < 0) return false;
  if (answer == 1) return stop_notice(kFfStopNotice);
  progress_panel_draw();
  return true;
}

}  // namespace

bool esc_prompt_present() {
  present_frame();
  return !window_gone_check();
}

int esc_prompt_number() {
  const int answer = KeyInputNumber(520, 460, 2, 0, 0);
  return window_gone_check() ? -1 : answer;
}

void now_counts_rebuild() {
  for (std::size_t w = 0; w < kRikisiCount; ++w) {
    const RikisiRecord& r = rikisi_table[w];
    now_win_count[w] = static_cast<std::uint8_t>(basho_win_count(r));
    now_lost_count[w] = static_cast<std::uint8_t>(basho_loss_count(r));
  }
}

void keiko_abilities_scale(RikisiRecord& r) {
  for (const BoutBoostRow& s : bout_boost_rows) r.nouryoku.*s.value = blsettei_ratio_apply(r.nouryoku.*s.value, s.pair);
}

bool keiko_prompt_check() {
  if (key_held(KEY_INPUT_ESCAPE) == 0) return true;
  const bool plain = fast_forward_mode == kFastForwardOff && fast_forward_day == kFastForwardNoDay;
  const unsigned green = colour_choice();
  DrawString(187, 440, ui(plain ? kPromptLine1 : kPromptFfLine1), green);
  DrawString(75, 460, ui(plain ? kPromptLine2 : kPromptFfLine2), green);
  if (!esc_prompt_present()) return false;
  const int answer = esc_prompt_number();
  if (answer < 0) return false;
  if (answer == 1) return plain ? stop_notice(kStopNotice) : fast_forward_end_asked();
  if (answer == 2) heya_view_flag = heya_view_flag == 0 ? 1 : 0;
  progress_panel_draw();
  return true;
}

void keiko_bout_run(int a, int b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b) || a == b) return;  // no bout against oneself
  rikisi_bout_copy[0] = rec(a);
  rikisi_bout_copy[1] = rec(b);
  keiko_abilities_scale(rec(a));
  keiko_abilities_scale(rec(b));

  // Neither side is played by hand or by the network in a practice bout.
  const int slots[2] = {a, b};
  bool hand[2] = {false, false};
  bool network[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    RikisiRecord& r = rec(slots[i]);
    if (r.sousaflag == 1) {
      r.sousaflag = 0;
      hand[i] = true;
    }
  }
  for (int i = 0; i < 2; ++i) {
    SakusenRecord& s = sakusen_table[static_cast<std::size_t>(slots[i])];
    if (s.mode == sakusen_mode::deep) {
      s.mode = sakusen_mode::kitei;
      network[i] = true;
    }
  }

  bout_log_reset();
  const int result = keiko_bout_simulate(a, b);

  for (int i = 0; i < 2; ++i) {
    if (hand[i]) rec(slots[i]).sousaflag = 1;
    if (network[i]) sakusen_table[static_cast<std::size_t>(slots[i])].mode = sakusen_mode::deep;
  }
  // A closed window learns nothing; the records go back all the same.
  if (game_state != kGameStateQuit) {
    if (result == 1) {
      bout_result_learn(a, b, a);
      ++keiko_win_count;
    } else {
      bout_result_learn(a, b, b);
    }
  }
  rec(a) = rikisi_bout_copy[0];
  rec(b) = rikisi_bout_copy[1];
}

int keiko_bout_simulate(int a, int b) {
  bout_tactics_keep(a, b);
  bout_state_init(a, b, kBoutPractice);
  charge_bout_reset();

  // Charge plans. Unlike a live bout, a learning side varies its plan right
  // after its own choice, before the other side chooses.
  const auto varies = [](int x) { return charge_tactic_mode(x) == sakusen_mode::gakushuu; };
  charge_plan_first(a, b, tatiai_pattern_a);
  if (varies(a)) charge_plan_vary(a, tatiai_pattern_a, charge_events_a);
  charge_plan_first(b, a, tatiai_pattern_b);
  if (varies(b)) charge_plan_vary(b, tatiai_pattern_b, charge_events_b);

  // No menus, no screens and no adaptation in a practice bout.
  bout_default_plans_fill(a, b);
  charge_plan_aggressiveness(a, tatiai_pattern_a, charge_events_a);
  charge_plan_aggressiveness(b, tatiai_pattern_b, charge_events_b);
  charge_plan_rank_bar(a, tatiai_pattern_a, charge_events_a);
  charge_plan_rank_bar(b, tatiai_pattern_b, charge_events_b);

  // The charge without offers, stamina rule, credits or records; both start fresh.
  charge_thrust_and_fields(a, b);
  rec(a).nouryoku.sutamina = kPracticeStamina;
  rec(b).nouryoku.sutamina = kPracticeStamina;
  charge_table_apply(a, b);

  int result = charge_end_result();
  if (result == kBoutGoesOn) {
    exchanges_prepare();
    while (result == kBoutGoesOn) {
      if (!keiko_prompt_check()) break;
      if (exchange_play(a, b, kBoutPractice) == kBoutWindowGone) break;
      result = exchange_end(a, b, kBoutPractice);
      if (result == kBoutWindowGone) break;
    }
  }
  bout_tactics_restore(a, b);
  return result == 1 || result == 2 ? result : 0;
}

int keiko_day_count(int w) {
  if (!rikisi_slot_valid(w)) return 0;
  const RikisiRecord& r = rec(w);
  const int d = day - 11;
  if (r.ai_keiko_count <= 0 || d < 0 || d >= kBashoDays) return 0;
  if (!rikisi_slot_valid(r.aite[static_cast<std::size_t>(d)])) return 0;
  return r.ai_keiko_count == kKeikoCountMany ? kKeikoBoutsMany : r.ai_keiko_count;
}

void keiko_day_run() {
  if (memoryfusokuflag == 1) return;
  now_counts_rebuild();
  ai_keiko_stop = 0;
  progress_panel_draw();
  const int d = day - 11;
  for (int w = 0; w < kRikisiCount; ++w) {
    const int n = keiko_day_count(w);
    if (n == 0) continue;
    const int opponent = rec(w).aite[static_cast<std::size_t>(d)];
    for (int i = 0; i < n; ++i) {
      keiko_bout_run(w, opponent);
      if (game_state == kGameStateQuit || ai_keiko_stop == 1) return;
    }
  }
}

void keiko_maegasira_run(int d) {
  if (memoryfusokuflag == 1 || !rikisi_slot_valid(d)) return;
  for (int x = 0; x < kRikisiCount; ++x) {
    if (x == d || rec(x).banduke_nameid != banduke_class::maegasira) continue;
    for (int i = 0; i < kMaegasiraBouts; ++i) keiko_bout_run(d, x);
    if (game_state == kGameStateQuit) return;
  }
}
