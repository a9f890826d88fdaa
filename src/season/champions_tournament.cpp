/*
 * Plays a 512-place knockout bracket to its end, or picks it up again at the screen whose mark
 * game_state holds. tournament_run sets up a new bracket or goes on with the saved one, then takes
 * the rounds in order and closes with the award. Who is still in is kept in
 * tournament_bracket_score, the bouts won by each position: a position plays in round r only while
 * its score is r - 1. A step that returns false makes tournament_run return at once, without the
 * steps after it.
 */
#include "season/champions_tournament.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "ai/bout_learn.h"
#include "ai/bout_log.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/bout_screen.h"
#include "bout/driver/day_boosts.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/rikisi.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "season/playoff.h"
#include "season/tournament_bracket.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

TournamentFight tournament_fight = &bout_run;

namespace {

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
bool slot_ok(std::int32_t slot) { return slot >= 0 && slot < kRikisiCount; }
// A ring name number outside the table falls back to entry 0, so the index stays in range.
const char* ring_name(std::int32_t slot) {
  const std::int32_t n = rec(slot).sikona_no;
  return sikona_table[at(n >= 0 && n < kRikisiCount ? n : 0)].data();
}
const char* stable_name(std::int32_t slot) { return heya_name_of(rec(slot).heyaID).data(); }

// Sets game_state to quit as well, so a caller that sees true only has to return.
bool gone() {
  if (!window_gone_check()) return false;
  game_state = kGameStateQuit;
  return true;
}
bool is_mark(std::int32_t v) { return v >= kGameStateTournamentFirst && v <= kGameStateTournamentLast; }

// The texts of round r: intro, page changed (0 none), progress, a won, b won.
struct RoundTexts {
  int intro, changed, progress, a_won, b_won;
};
// Round 1 has four entries and no page-changed text; the later rounds have five each in a row.
// Round 2 starts at 329, round 9 at 329 + 5 * 7 = 364 and ends at 368, just before the closing
// texts.
RoundTexts round_texts(int r) {
  if (r == 1) return {325, 0, 326, 327, 328};
  const int e = 329 + 5 * (r - 2);
  return {e, e + 1, e + 2, e + 3, e + 4};
}

// A resumed bracket holds 512 distinct valid slots and counts within 0-9.
bool bracket_sound() {
  std::array<bool, kRikisiCount> seen{};
  for (std::int32_t p = 0; p < kTournamentBracketSize; ++p) {
    const std::int32_t s = tournament_bracket[at(p)];
    if (!slot_ok(s) || seen[at(s)]) return false;
    seen[at(s)] = true;
    const std::int32_t w = tournament_bracket_score[at(p)];
    if (w < 0 || w > kTournamentRounds) return false;
  }
  return tournament_stage >= 1 && tournament_stage <= kTournamentRounds;
}

bool notice_show() {
  if (!season_screen_shown()) return true;
  ui_frame_screen();
  DrawFormatString(187, 369, colour_text(), ui(320), tournament_year_settei);
  for (int i = 1; i <= 3; ++i) DrawString(187, 369 + 16 * i, ui(320 + i), colour_text());
  DrawString(187, 433, ui(4105), colour_choice());
  strip_wait_line_draw();
  present_frame();
  // A -1 from the wait while the window is still there skips the second page but lets the
  // tournament go on; only a lost window gives false.
  if (gone() || wait_input_release_press() == -1) return !gone();
  ui_frame_screen();
  DrawString(187, 369, ui(324), colour_text());
  present_frame();
  return !gone();
}

// The entrants: the ranking list from the top without the recruits awaiting
// one; when fewer than 512 remain, those recruits fill up in ranking order.
bool entrants_draw() {
  std::array<std::int32_t, kTournamentBracketSize> entrants{};
  std::array<bool, kRikisiCount> taken{};
  int n = 0;
  // The second pass runs only when the first left places free. taken keeps it from adding anyone
  // twice, and also covers a slot listed twice in banduke_order.
  for (int pass = 0; pass < 2 && n < kTournamentBracketSize; ++pass) {
    for (int i = 0; i < kRikisiCount && n < kTournamentBracketSize; ++i) {
      const std::int32_t s = banduke_order[at(i)];
      if (!slot_ok(s) || taken[at(s)]) continue;
      if (pass == 0 && rec(s).sindesi_flag == 1) continue;
      taken[at(s)] = true;
      entrants[at(n++)] = s;
    }
  }
  for (int i = 0; i < n; ++i) {
    RikisiRecord& r = rec(entrants[at(i)]);
    // Raised to at least 1 for taking part, never lowered, so a higher value already there stays.
    if (r.tournament_flag < 1) r.tournament_flag = 1;
    std::int32_t p = GetRand(kTournamentBracketSize - 1);
    if (p < 0 || p >= kTournamentBracketSize) p = 0;
    // From a random start the search walks on to the next empty place, from 511 back to 0. It
    // relies on setup having filled the bracket with -1, and it ends because no more than 512
    // entrants are placed.
    while (tournament_bracket[at(p)] != -1) {
      p = (p + 1) % kTournamentBracketSize;
      if (gone()) return false;
    }
    tournament_bracket[at(p)] = entrants[at(i)];
    if (gone()) return false;
  }
  return true;
}

// Clears the bracket before entrants_draw looks for empty places, and keeps four abilities of
// every wrestler before the first bout is fought. closing_run writes these copies back, so they
// must not be taken again when a tournament is resumed.
bool setup() {
  tournament_winner = -1;
  tournament_stage = 1;
  tournament_finalists = {-1, -1};
  tournament_bracket.fill(-1);
  tournament_bracket_score.fill(0);
  for (int s = 0; s < kRikisiCount; ++s) {
    const NouryokuBlock& n = rikisi_table[at(s)].nouryoku;
    tournament_keep_sutamina[at(s)] = n.sutamina;
    tournament_keep_sekkyokusei[at(s)] = n.sekkyokusei;
    tournament_keep_nebari[at(s)] = n.nebari;
    tournament_keep_konjou[at(s)] = n.konjou;
  }
  return notice_show() && entrants_draw();
}

// One bout between positions pa and pb of round r. False when the window went.
bool bout_fight(int r, std::int32_t pa, std::int32_t pb, const RoundTexts& tx) {
  const std::int32_t a = tournament_bracket[at(pa)], b = tournament_bracket[at(pb)];
  extra_bout_begin(a, b);
  const int side = tournament_fight(a, b);
  // A bout cut short by a lost window counts for nothing: no score, flag or stamina is touched
  // below.
  if (game_state == kGameStateQuit) {
    extra_bout_flag = 0;
    return false;
  }
  const bool a_won = side == 1;
  const std::int32_t winner = a_won ? a : b;
  const std::int32_t pw = a_won ? pa : pb;
  bout_result_learn(a, b, winner);
  bout_abilities_restore(a, b);
  // Winner and loser both pay one point of stamina per bout step, down to staminaminsettei. With a
  // floor of 100, 130 less 50 steps becomes 100. The loss carries over into later rounds until
  // closing_run restores it.
  for (const std::int32_t s : {a, b}) {
    std::int32_t& st = rec(s).nouryoku.sutamina;
    st -= bout_steps;
    if (st < staminaminsettei) st = staminaminsettei;
  }
  // The winner of round r gets r + 1, so the champion ends with 10 after round 9.
  if (rec(winner).tournament_flag < r + 1) rec(winner).tournament_flag = static_cast<std::int8_t>(r + 1);
  ++tournament_bracket_score[at(pw)];
  // In round 8 of a full bracket both men of a bout come from the same half, so pa alone tells
  // which finalist this is. In round 9 a is the man from the lower half, which is why a win for a
  // means finalist 0.
  if (r == 8) tournament_finalists[pa < 256 ? 0 : 1] = winner;
  if (r == 9) tournament_winner = a_won ? tournament_finalists[0] : tournament_finalists[1];
  if (rec(a).kansenflag == 1 || rec(b).kansenflag == 1) {
    ClearDrawScreen();
    bout_screen_draw(a, b);
    DrawFormatString(187, 369, colour_text(), ui(a_won ? tx.a_won : tx.b_won), kimarite_shown(kimarite_tag).c_str(),
                     ring_name(winner));
    present_frame();
    WaitTimer(auto_advance_wait_ms);
  }
  rec(a).offer_today = 0;
  rec(b).offer_today = 0;
  return !gone();
}

bool bouts_run(int r, const RoundTexts& tx) {
  std::int32_t next = 0;
  // Halves with each round: 512 >> 1 is 256 bouts, 512 >> 9 is the final alone.
  const int bouts = kTournamentBracketSize >> r;
  for (int i = 0; i < bouts; ++i) {
    // next only moves forward, so a man who has just lost with score r - 1 is not picked again in
    // this round. In round 2 the winners among positions 0 and 1 and among 2 and 3 hold score 1
    // and meet each other.
    std::int32_t pos[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
      while (next < kTournamentBracketSize && tournament_bracket_score[at(next)] != r - 1) ++next;
      pos[k] = next++;
    }
    if (pos[1] >= kTournamentBracketSize) break;  // a bracket short of entrants
    if (!bout_fight(r, pos[0], pos[1], tx)) return false;
  }
  extra_bout_flag = 0;
  return true;
}

void strip(int entry, const char* arg, int y) { DrawFormatString(187, y, colour_text(), ui(entry), arg); }

// Round r's screen and bouts. False when the run must return.
bool round_run(int r) {
  if (r >= 2) tournament_stage = r;
  const RoundTexts tx = round_texts(r);
  ClearDrawScreen();
  tournament_bracket_draw();
  DrawString(187, 369, ui(tx.intro), colour_text());
  // Without a season screen there is no input to wait for and the round starts directly.
  if (season_screen_shown()) {
    const BracketStripText changed{{tx.changed, 0}, {"", nullptr}};
    if (tournament_screen_input(28 + r, changed) != kBracketGoOn) return false;
  }
  ClearDrawScreen();
  tournament_bracket_draw();
  DrawString(187, 369, ui(tx.progress), colour_text());
  present_frame();
  if (gone()) return false;
  return bouts_run(r, tx);
}

bool closing_run() {
  const std::int32_t c = tournament_winner;
  if (!slot_ok(c)) {
    game_state = kGameStateRunning;
    return true;
  }
  ClearDrawScreen();
  tournament_bracket_draw();
  strip(369, ring_name(c), 369);
  strip(370, stable_name(c), 385);
  if (season_screen_shown()) {
    const BracketStripText changed{{371, 372}, {ring_name(c), stable_name(c)}};
    if (tournament_screen_input(kGameStateTournamentLast, changed) != kBracketGoOn) return false;
  }
  // Undoes the stamina spent in the bouts for every wrestler, entrant or not.
  for (int s = 0; s < kRikisiCount; ++s) {
    NouryokuBlock& n = rikisi_table[at(s)].nouryoku;
    n.sutamina = tournament_keep_sutamina[at(s)];
    n.sekkyokusei = tournament_keep_sekkyokusei[at(s)];
    n.nebari = tournament_keep_nebari[at(s)];
    n.konjou = tournament_keep_konjou[at(s)];
  }
  lifetime_count_add(tournament_count);
  heya_points_add(heya_table[at(rec(c).heyaID)], kTournamentPrize);
  saturating_add(rec(c).tournament_win, 1);

  RekidaiTournamentEntry row{};
  row.year = year;
  row.heya_name = heya_name_of(rec(c).heyaID);
  row.banduke_nameid = rec(c).banduke_nameid;
  const std::int32_t sn = rec(c).sikona_no;
  row.sikona = sikona_table[at(sn >= 0 && sn < kRikisiCount ? sn : 0)];
  // The row is written through the field table in a fixed size. The progress screen reads the
  // file's last row with the same table and size, so they must change together.
  std::array<std::uint8_t, kTournamentRecordBytes> bytes{};
  fields_write(rekidai_tournament_entry_fields(), &row, bytes.data());
  if (file_append_checked(paths.rekidai_yuushourikisi_tournament_dat, bytes.data(), bytes.size()) != 0) {
    message_pair_file_end(4106, paths.rekidai_yuushourikisi_tournament_dat);
    return false;
  }
  ClearDrawScreen();
  tournament_bracket_draw();
  DrawString(187, 369, ui(373), colour_text());
  present_frame();
  if (gone()) return false;
  game_state = kGameStateRunning;
  return true;
}

}  // namespace

void tournament_run() {
  std::int32_t from = game_state;
  if (is_mark(from) && !bracket_sound()) from = kGameStateRunning;  // a damaged saved bracket starts anew
  if (tournament_cursor < 0 || tournament_cursor >= kBracketPages) tournament_cursor = 0;
  if (!is_mark(from)) {
    game_state = kGameStateRunning;
    if (!setup()) return;
  }
  for (int r = 1; r <= kTournamentRounds; ++r) {
    // A resumed run skips the rounds before its mark: 31 skips rounds 1 and 2 and enters round 3,
    // while 38 skips all nine and goes straight to the closing. from is a copy because game_state
    // may change during the rounds.
    if (is_mark(from) && from > 28 + r) continue;
    if (!round_run(r)) return;
  }
  closing_run();
}
