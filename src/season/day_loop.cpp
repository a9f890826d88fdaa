/*
 * Advances the tournament one day per pass, with game_state as the channel between the loop and
 * its screens. A screen left early puts its own mark there, which unwinds the loop with the day
 * unchanged; the next call reads that mark and skips the steps already done. Quitting unwinds the
 * same way.
 */
#include "season/day_loop.h"

#include <cstddef>

#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "model/heya.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "schedule/pairing.h"
#include "season/day_screens.h"
#include "season/game_main.h"
#include "season/newspapers.h"
#include "season/offers.h"
#include "season/title_race.h"
#include "tournament_rules/day_tables.h"
#include "tournament_rules/withdrawals.h"
#include "world/derived_lists.h"
#include "world/growth.h"

namespace {

constexpr std::int32_t kFirstDay = 11;
constexpr std::int32_t kLastDay = 25;
constexpr std::int32_t kStaminaBase = 80;

bool quit() { return game_state == kGameStateQuit; }

// Every wrestler rested: his stamina from its base, his agility and his stable's bonus.
void stamina_restore() {
  for (RikisiRecord& r : rikisi_table) {
    // Widened to 64 bits so that neither the product nor the sum below overflows before
    // saturation; an invalid stable id gives no bonus and never indexes the table.
    const std::int64_t bonus =
        heya_id_valid(r.heyaID)
            ? std::int64_t{heya_table[static_cast<std::size_t>(r.heyaID)].member_bonus} * kHeyaBonusFactor
            : 0;
    r.nouryoku.sutamina =
        saturate_i32(std::int64_t{r.nouryoku.sutamina_na} + r.nouryoku.binnshousei + bonus + kStaminaBase);
  }
}

// The evening after a day: the withdrawals of the coming day and its pairing.
void evening_run() {
  if (kyuujousettei != 1) {
    torikumi_day_make();
    return;
  }
  // The order matters: withdrawals are decided, then listed, before the pairing is made.
  kyuujou_during_basho_decide();
  if (quit()) return;
  kyuujou_list_rebuild();
  torikumi_day_make_kyuujou();
}

// One tournament day from the screen its mark names. False when bashochu is to return.
bool day_run() {
  // Copied at entry because firstday() and lastday() overwrite game_state with the running state.
  const std::int32_t mark = game_state;
  const bool at_hub = mark == kGameStateHub;
  const bool at_results = mark == kGameStateResults;
  const bool at_race = mark == kGameStateTitleRace;
  const bool resuming = at_hub || at_results || at_race || mark == kGameStatePreNewspaper;

  if (fast_forward_mode == kFastForwardOn) {
    plat::input_backlog_mark();
    // The target counts from 0: with fast_forward_day 2, day 13 (13 - 11 = 2) is the first at
    // normal speed.
    if (day - kFirstDay >= fast_forward_day) {
      fast_forward_mode = kFastForwardOff;
      fast_forward_day = kFastForwardNoDay;
    }
  }
  season_trace("日ごとループ内成長型AI成長用稽古前通過\n");
  // A resumed day has its practice and offers behind it; running them again would repeat them.
  if (!resuming) {
    ai_keiko_done.fill(0);
    keiko_day_run();
    if (quit()) return false;
    bout_offer_day_run();
  }
  season_trace("日ごとループ内成長型AI成長用稽古後通過\n");
  if (quit()) return false;

  if (day == kFirstDay && !at_hub && !at_results && !at_race) bashomaesinbun();
  season_trace("日ごとループ内bashomaesinbun後通過\n");
  if (quit() || game_state == kGameStatePreNewspaper) return false;

  if (!at_results && !at_race) {
    firstday();
    season_trace("日ごとループ内firstday後通過\n");
    // A hub mark here means the player left the hub, even just to turn a page, so no bout is
    // fought yet.
    if (quit() || game_state == kGameStateHub) return false;
    if (balance_files_read() != 0) return false;
    season_trace("日ごとループ内fight前\n");
    fight();
    season_trace("日ごとループ内fight後\n");
  }
  if (quit()) return false;

  if (!at_race) {
    lastday();
    season_trace("日ごとループ内lastday後\n");
    if (quit() || game_state == kGameStateResults) return false;
  }
  yuushouarasoihyoji();
  if (quit() || game_state == kGameStateTitleRace) return false;
  season_trace("日ごとループ内yuushouarasoihyoji後\n");

  // Raised first, so the evening works on the coming day; after day 25 it becomes 26, which skips
  // the evening and ends the loop.
  ++day;
  if (day <= kLastDay) evening_run();
  season_trace("日ごとループ内当日の取組(原案)のルーチン後\n");
  return !quit() && !window_gone_check();
}

}  // namespace

void bashochu() {
  season_trace("bashochu内日ごとループ前通過\n");
  while (day <= kLastDay) {
    if (!day_run()) return;
  }
  // Reached only when the loop runs out; an early return leaves stamina as it is.
  stamina_restore();
}
