/*
 * Plays one tournament day from running order to closing saves. fight has day_running_order_make
 * turn the day's opponents into numbered bouts, sends each to default_win_run or fought_bout_run,
 * and finishes with day_end. A false result from a helper means stop at once, and it travels up so
 * that the later steps are skipped. Two counters run side by side: day_bout_index moves over every
 * place in the order, while day_record_count moves only after fought bouts and indexes the day
 * lists. The network's per-bout counts in deep_log are added up in deep_stats, from which the
 * day's history line is made.
 */
#include "bout/driver/fight.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "ai/bout_learn.h"
#include "ai/bout_log.h"
#include "ai/deep.h"
#include "ai/deep_log.h"
#include "bout/driver/bout_result.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/day_boosts.h"
#include "bout/driver/day_lists.h"
#include "bout/driver/practice.h"
#include "bout/driver/presentation.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"

std::int32_t day_bout_count = 0;
std::array<std::int32_t, kRikisiCount> day_bout_a{};
std::array<std::int32_t, kRikisiCount> day_bout_b{};
std::int32_t extra_bout_flag = 0;

namespace {

// The lists are filled with -1 because 0 is itself an index into the wrestler table.
void fight_program_start() {
  day_bout_count = 0;
  day_bout_a.fill(-1);
  day_bout_b.fill(-1);
  extra_bout_flag = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&fight_program_start);

// Text entries.
constexpr int kWonA = 5562, kWonALine = 5563;  // a won: (technique, winner) and a second line
constexpr int kWonB = 5564, kWonBLine = 5565;  // b won
constexpr int kAfterBout = 5566;
constexpr int kDefaultWinTag = 5567;
constexpr int kDefaultWin = 5568, kDefaultWinLine = 5569;  // (technique, winner) and a second line
constexpr int kAfterDefaultWin = 5570;
constexpr int kHistoryCreateFailed = 5571;  // and 5572
constexpr int kHistoryAppendFailed = 5573;  // and 5574
constexpr int kWeightsWriteFailed = 4689;   // and 4690: the save's write-failure pair, grey as there

constexpr int kPortraitA = 52, kPortraitB = 53;
constexpr int kResultX = 187, kResultY = 369, kResultLineY = 433;
constexpr int kPictureX = 90, kPictureY = 3;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(int slot) { return rikisi_table[at(slot)]; }
// CheckSoundMem gives 1 only while the sound plays; 0 for stopped and -1 for an error both count
// as silent.
bool music_playing() { return CheckSoundMem(asset_handle[kSlotMusic]) == 1; }
bool fast_forwarding() { return fast_forward_mode == kFastForwardOn; }

const char* ring_name(int slot) { return bout_ring_name(slot); }

// The day's opponent of slot w: a slot, kNoOpponent, or -1 for no bout.
std::int32_t opponent(int w, std::size_t d) {
  // Every unusable value becomes -1, so callers have one test for no bout. kNoOpponent passes
  // through and must be sorted out before the result is used as an index.
  const std::int32_t o = rec(w).aite[d];
  return rikisi_slot_valid(o) || o == kNoOpponent ? o : -1;
}

// The old image is freed before its handle is overwritten, since nothing else here would release
// it and each shown bout would leave one behind. handle is a reference, so the new one lands in
// the shared asset table.
void portrait_load(int slot, int wrestler) {
  int& handle = asset_handle[at(slot)];
  if (handle != -1) DeleteGraph(handle);
  handle = LoadGraph(numbered_path(paths.rikisi_n_png, wrestler).c_str());
}

// The standard frame with one grey line, after a shown bout. False when the window went.
bool after_bout_screen(int entry) {
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(kResultX, kResultY, ui(entry), colour_text());
  present_frame();
  return !window_gone_check();
}

// Default win of a. False when the window went.
bool default_win_run(int a) {
  const bool shown = bout_shown(a);
  if (shown && portrait_on == 1) portrait_load(kPortraitA, a);
  // No exchange takes place, so the step count is cleared here rather than left at the previous
  // bout's value.
  bout_steps = 0;
  kimarite_tag_set(kDefaultWinTag);
  bout_default_win_write(a);
  if (shown) {
    if (bgm_on == 1) PlaySoundMem(asset_handle[kSlotCrowdHighLeft], DX_PLAYTYPE_BACK);
    // On the kit's frame, the picture just inside its top border.
    ui_frame_plain_draw();
    LoadGraphScreen(kPictureX, kPictureY, paths.kyuusaiou_jpg, 1);
    const unsigned grey = colour_text();
    DrawFormatString(kResultX, kResultY, grey, ui(kDefaultWin), kimarite_shown(kimarite_tag).c_str(), ring_name(a));
    DrawString(kResultX, kResultLineY, ui(kDefaultWinLine), grey);
    strip_wait_line_draw();
    present_frame();
    wait_input_release_press();
  }
  rec(a).offer_today = 0;
  return !shown || after_bout_screen(kAfterDefaultWin);
}

// Fought bout of a against b. False when the program is to end.
bool fought_bout_run(int a, int b) {
  const bool shown = bout_shown(a, b);
  if (shown && portrait_on == 1) {
    portrait_load(kPortraitA, a);
    portrait_load(kPortraitB, b);
  }
  // A bout on the screen, or one the player steers, puts the whole records
  // aside for the bout screen; any other only their abilities.
  const bool whole = shown || rec(a).sousaflag == 1 || rec(b).sousaflag == 1;
  // Both lambda and raise go by the same stored flag, so the restore always matches the raise even
  // if the display setting changes during the bout.
  const auto restore = [&] { whole ? bout_abilities_restore(a, b) : bout_abilities_restore_unseen(a, b); };
  whole ? bout_abilities_raise(a, b) : bout_abilities_raise_unseen(a, b);
  bout_log_reset();
  const int r = bout_run(a, b);
  // Tested before r is read: a bout broken off by quitting names no winner, teaches nothing and is
  // not counted.
  if (game_state == kGameStateQuit) {
    restore();  // the world keeps no raised value
    return false;
  }
  const int winner = r == 1 ? a : b;
  const int loser = r == 1 ? b : a;
  // Learning runs while the abilities are still raised, so it sees the values the bout was fought
  // with.
  bout_result_learn(a, b, winner);

  // Taken once, before day_record_count moves on below, so all of this bout's entries share one
  // index.
  const std::size_t k = day_entry();
  kimarite_tag_copy(day_kimarite[k]);
  day_time[k] = static_cast<std::uint8_t>(bout_time());
  day_result[k] = static_cast<std::uint8_t>(r);
  // An accepted offer replaces whatever tag the charge left in this entry with 1.
  if (rec(a).offer_today == 1) day_offer_a[k] = 1;
  if (rec(b).offer_today == 1) day_offer_b[k] = 1;

  DeepLog& g = deep_log;
  g.win_side = r;
  // When either side's offer was accepted, kDeepNoTrain stands in for the winner; the loser is
  // recorded either way. These fields must be set before deep_train_bout is called.
  g.train_rikisi = rec(a).offer_today == 1 || rec(b).offer_today == 1 ? kDeepNoTrain : winner;
  g.lose_rikisi = loser;
  if (deepAIsettei.deep_on == 1) deep_train_bout();
  DeepStats& st = deep_stats;
  // The totals grow even when the network is switched off, as they are the divisors of the day's
  // ratios.
  st.deep_log_total += g.deep_log_len;
  st.far_total += g.far_count;
  st.near_total += g.near_count;
  ++st.bout_total;
  ++day_record_count;

  // The restore must come before bout_result_write, because putting back whole records would erase
  // a result already written to them.
  restore();
  bout_result_write(a, b, r);

  // Still shown now: a bout whose group the player switched off at its
  // intro plays to its end without a message, its result included.
  const bool result_shown = bout_shown(a, b);
  if (result_shown) {
    if (bgm_on == 1) PlaySoundMem(asset_handle[r == 1 ? kSlotCrowdHighLeft : kSlotCrowdHighRight], DX_PLAYTYPE_BACK);
    ClearDrawScreen();
    bout_screen_draw(a, b);
    const unsigned grey = colour_text();
    DrawFormatString(kResultX, kResultY, grey, ui(r == 1 ? kWonA : kWonB), kimarite_shown(kimarite_tag).c_str(),
                     ring_name(winner));
    DrawString(kResultX, kResultLineY, ui(r == 1 ? kWonALine : kWonBLine), grey);
    strip_wait_line_draw();
    present_frame();
    wait_input_release_press();
  }
  // The offer flags are cleared only now, since the day lists and the training choice above still
  // read them.
  rec(a).offer_today = 0;
  rec(b).offer_today = 0;
  if (!shown) return true;
  for (int s = kSlotCrowdLow; s <= kSlotCrowdHighLeft; ++s) StopSoundMem(asset_handle[at(s)]);
  return !result_shown || after_bout_screen(kAfterBout);
}

// A day without a fought bout has zero counts and gives 0.0 instead of a division by zero; 3 hits
// in 4 give 0.75.
double ratio(double sum, std::int32_t count) { return count == 0 ? 0.0 : sum / count; }

}  // namespace

// The ratios are stored in deep_stats first and the line is printed from there, so they stay
// available after the call even if the write fails.
bool deep_history_append() {
  DeepStats& s = deep_stats;
  s.gosa_tatiai = ratio(s.gosa_tatiai_sum, s.bout_total);
  s.gosa_waza = ratio(s.gosa_waza_sum, s.deep_log_total);
  s.seikairitu_tatiai_nerai = ratio(s.hit_nerai, s.bout_total);
  s.seikairitu_tatiai_power = ratio(s.hit_power, s.bout_total);
  s.seikairitu_waza_far = ratio(s.hit_far, s.far_total);
  s.seikairitu_waza_near = ratio(s.hit_near, s.near_total);

  // The world's first tournament day makes the file anew, header first;
  // every other day appends its line. Either write is checked whole.
  const bool fresh = year == 1 && month == 1 && day == 11;
  std::string text;
  if (fresh) {
    text =
        "year,month,day,gosa_tatiai,gosa_waza,seikairitu_tatiai_nerai,seikairitu_tatiai_power,"
        "seikairitu_waza_far,seikairitu_waza_near\r\n";
  }
  char line[512];
  // Day 11 of the month is printed as tournament day 1. The line is formatted in UTF-8 and
  // converted to CP932 afterwards, while the header is plain ASCII and needs no conversion.
  std::snprintf(line, sizeof line, "%d年,%d月,%d日目,%f,%f,%f,%f,%f,%f\r\n", year, month, day - 10, s.gosa_tatiai,
                s.gosa_waza, s.seikairitu_tatiai_nerai, s.seikairitu_tatiai_power, s.seikairitu_waza_far,
                s.seikairitu_waza_near);
  text += plat::cp932_from_utf8(line);
  const int written = fresh ? file_write_replace(paths.deep_history_csv, text.data(), text.size())
                            : file_append_checked(paths.deep_history_csv, text.data(), text.size());
  if (written != 0) {
    message_pair_file_end(fresh ? kHistoryCreateFailed : kHistoryAppendFailed, paths.deep_history_csv);
    return false;
  }
  return true;
}

namespace {

// The end of the day. False when fight is to return at once.
bool day_end(std::size_t d) {
  // The saves run in a fixed order and the first failure ends the day, leaving the later files,
  // the opponent lists and the absences untouched.
  if (deep_save() != 0) {  // game_state is 1: the dispatcher ends the game after the message
    message_pair_with_file(kWeightsWriteFailed, file_failure_last(), {}, true, colour_text());
    return false;
  }
  if (!deep_history_append()) return false;
  if (window_gone_check()) return false;
  if (!bout_video_day_append()) return false;
  day_bout_index = 0;
  aite_lists_refresh();
  if (kyuujousettei == 1) {
    for (int w = 0; w < kRikisiCount; ++w) {
      // Only withdrawn wrestlers get a mark, and only in today's column; the others' entries are
      // not cleared.
      if (kyuujou_flag[at(w)] == 1) kyuujou_day[at(w)][d] = 1;
    }
  }
  // Counterpart of the stop at the start of fight. The last argument restarts the music from its
  // beginning.
  if (!fast_forwarding() && !music_playing() && bgm_on == 1)
    PlaySoundMem(asset_handle[kSlotMusic], DX_PLAYTYPE_LOOP, 1);
  return true;
}

}  // namespace

void fight() {
  // Days 11 to 25 become indexes 0 to 14, the column used in the per-day arrays.
  const int day_index = day - 11;
  if (day_index < 0 || day_index >= kBashoDays) return;
  const std::size_t d = at(day_index);

  now_counts_rebuild();
  if (!fast_forwarding() && music_playing()) StopSoundMem(asset_handle[kSlotMusic]);
  extra_bout_flag = 0;
  game_state = kGameStateRunning;
  // Comes before the resets, so a day that cannot be laid out leaves the statistics and day lists
  // as they were.
  if (!day_running_order_make()) return;
  day_bout_index = 0;
  deep_stats_day_reset();
  day_lists_reset();
  bout_video_day_begin();

  // A return from inside this loop bypasses day_end, so a broken-off day saves no weights and adds
  // no history line.
  for (; day_bout_index < day_bout_count; ++day_bout_index) {
    refresh_if_stale();
    // Cleared for each bout because fought_bout_run adds these counts to the day's totals;
    // leftovers would be counted twice.
    deep_log.deep_log_len = 0;
    deep_log.far_count = 0;
    deep_log.near_count = 0;
    const int a = day_bout_a[at(day_bout_index)];
    const int b = day_bout_b[at(day_bout_index)];
    // A running number nobody holds has -1 as its first wrestler, fits neither branch and is
    // passed over.
    if (rikisi_slot_valid(a) && b == kNoOpponent) {
      if (!default_win_run(a)) return;
    } else if (rikisi_slot_valid(a) && rikisi_slot_valid(b)) {
      // Given the count before this bout raises it, the same number that indexes the bout's
      // day-list entry.
      bout_video_bout_begin(day_record_count, a, b);
      if (!fought_bout_run(a, b)) return;
    }
    if (window_gone_check()) return;
  }
  day_end(d);
}

bool day_running_order_make() {
  const int day_index = day - 11;
  if (day_index < 0 || day_index >= kBashoDays) return false;
  const std::size_t d = at(day_index);
  // The numbering below takes -1 to mean not yet numbered, so all of today's numbers must be
  // cleared before it starts.
  for (RikisiRecord& r : rikisi_table) r.torikumi_no[d] = -1;
  if (window_gone_check()) return false;

  int halves = 0;
  for (int p = 0; p < kRikisiCount; ++p) {
    const std::int32_t o = opponent(banduke_order[at(p)], d);
    // A default win counts 2 because one wrestler makes the whole bout, while each member of a
    // pair counts 1. One default win and three pairs give 2 + 6 = 8 halves, so n is 4.
    if (o != -1) halves += o == kNoOpponent ? 2 : 1;
  }
  const int n = halves / 2;

  int c = 0;
  for (int p = 0; p < kRikisiCount; ++p) {
    const int w = banduke_order[at(p)];
    if (!rikisi_slot_valid(w)) continue;
    const std::int32_t o = opponent(w, d);
    if (o == kNoOpponent) {
      rec(w).torikumi_no[d] = n - c - 1;
      // Numbers are handed out downwards while the ranking is read from the top: with n = 4 the
      // first bout found gets 3 and the fourth gets 0.
      ++c;
    } else if (o != -1 && rec(w).torikumi_no[d] == -1 && rec(o).torikumi_no[d] == -1) {
      rec(w).torikumi_no[d] = n - c - 1;
      rec(o).torikumi_no[d] = n - c - 1;
      ++c;
    }
  }

  std::array<std::int32_t, kRikisiCount> first{}, second{};
  first.fill(-1);
  second.fill(-1);
  std::array<int, kRikisiCount> holder{};  // lowest slot holding each running number
  holder.fill(-1);
  // Going from the highest slot down lets a lower slot overwrite a higher one, so the lowest
  // holder remains.
  for (int j = kRikisiCount - 1; j >= 0; --j) {
    const std::int32_t m = rec(j).torikumi_no[d];
    if (m >= 0 && m < n) holder[at(m)] = j;
  }
  for (int m = 0; m < n; ++m) {
    const int j = holder[at(m)];
    // Skipped numbers keep the -1 that first and second were filled with.
    if (j < 0) continue;
    const std::int32_t o = opponent(j, d);
    if (o == -1) continue;
    int x = j;
    int y = o;
    if (o != kNoOpponent) {
      const RikisiRecord& rj = rec(j);
      const RikisiRecord& ro = rec(o);
      // On the same side the smaller banduke_jun goes first. On different sides j gives way only
      // when the opponent's touzai is 1 and its own is not.
      const bool j_first = rj.touzai == ro.touzai ? rj.banduke_jun <= ro.banduke_jun : rj.touzai == 1 || ro.touzai != 1;
      if (!j_first) std::swap(x, y);
    }
    first[at(m)] = x;
    second[at(m)] = y;
  }
  // The full length is copied, so the places after the last bout are overwritten with -1 and no
  // longer hold an earlier day's pairs.
  for (int i = 0; i < kRikisiCount; ++i) {
    day_bout_a[at(i)] = first[at(i)];
    day_bout_b[at(i)] = second[at(i)];
    if (window_gone_check()) return false;
  }
  day_bout_count = n;
  return true;
}
