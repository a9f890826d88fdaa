/*
 * Closes a tournament day: draws the title race from one set of counts, waits for the player and,
 * on day 25, passes the same counts on to the awards. The champion is decided first, because the
 * choice of the special prizes depends on him, and the five lower divisions follow. Results go
 * into the shared world tables, the prize-history files and the event log as each award is made.
 * Steps answer false when the window is gone or a file failed, and the callers hand that up so
 * that the remaining awards are not run. When the season screens are not shown, the waits are
 * skipped but the awards still take effect.
 */
#include "season/title_race.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "records/result_archives.h"
#include "schedule/banduke_work.h"
#include "season/day_screens.h"
#include "season/playoff.h"
#include "tournament_rules/prizes.h"
#include "tournament_rules/withdrawals.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

// Gives the live record, so a write through it changes the world. The slot must be a real one: -1
// would turn into a huge index, which is why callers test for "no winner" first.
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
const char* rank_name(std::int32_t slot) { return rank_class_name(rec(slot).banduke_nameid); }
bool is_maegasira(std::int32_t slot) { return rec(slot).banduke_nameid == banduke_class::maegasira; }
bool own(std::int32_t slot) { return rec(slot).heyaID == own_heya; }
HeyaRecord& heya_of(std::int32_t slot) { return heya_table[static_cast<std::size_t>(rec(slot).heyaID)]; }
std::int32_t win_count(std::int32_t slot) { return basho_win_count(rec(slot)); }
std::int32_t loss_count(std::int32_t slot) { return basho_loss_count(rec(slot)); }

constexpr unsigned kBright[3] = {0, 230, 0};
constexpr unsigned kDim[3] = {0, 130, 0};
unsigned bright() { return GetColor(kBright[0], kBright[1], kBright[2]); }
unsigned dim() { return GetColor(kDim[0], kDim[1], kDim[2]); }

const char* const kRacePicture = paths.yuushouarasoihyoji_jpg;
const char* const kCupPicture = paths.yuushoucup_jpg;
const char* const kOwnCupPicture = paths.yuushoucupjiheya_jpg;
const char* const kSanshouPicture = paths.yuushoucup_sanshou_jpg;

// Pumps the window messages; false (game_state 1) when the window is gone.
bool alive() { return !window_gone_check(); }
// Checks the window after the picture is put up, so a window closed during an award stops the
// chain at the next screen.
bool presented() {
  present_frame();
  return alive();
}

// Handed to the input waits as the work of one turn. The 1 ms pause keeps those waits from
// spinning at full speed.
void pause_turn() {
  refresh_if_stale();
  WaitTimer(1);
}

// An award screen that went on by itself was still being read: a press begun
// within the next screen's first second was meant for the one that went, and
// is let go by there, so that no announcement passes unseen.
constexpr std::int32_t kLatePressMs = 1000;
bool award_went_by_itself = false;
// t0 is the moment the new screen appeared. The wait is repeated until the second is over, so
// several presses inside it are all swallowed; a press at 400 ms is dropped, one at 1200 ms is
// left for the caller. A nonzero ProcessMessage ends the loop early.
void late_presses_pass(std::int32_t t0) {
  if (!award_went_by_itself) return;
  auto late = [t0] { return GetNowCount() - t0 <= kLatePressMs; };
  while (late() && ProcessMessage() == 0) wait_input_release_press_while(late, &pause_turn);
}

// Stays until a proceed click or Enter, or any press after 3 s, and goes on
// by itself after the automatic-advance wait (at least 3 s). Only when shown.
bool award_pause() {
  // Without a shown screen there is nobody to wait for; true lets the awards go on.
  if (!season_screen_shown()) return true;
  const std::int32_t t0 = GetNowCount();
  late_presses_pass(t0);
  auto within = [&] { return GetNowCount() - t0 <= auto_advance_wait_ms; };
  for (;;) {
    // Returns on a press or when the automatic wait has run out. With a wait of 2000 ms the loop
    // then polls on its own until 3000; with 10000 ms a press beside the tab at 1500 ms is ignored
    // and one at 4000 ms ends the pause.
    wait_input_release_press_while(within, &pause_turn);
    if (ProcessMessage() != 0) return alive();
    const bool pressed =
        ui_tab_clicked(kTabProceed) != 0 || key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0;
    if (pressed || GetNowCount() - t0 > 3000) {
      award_went_by_itself = !pressed;
      return true;
    }
    WaitTimer(1);
  }
}

// The own-stable congratulation: entries first (ring name), first + 1, first
// + 2 on the strip's next rows, and below them the kit's wait line.
bool own_stable_screen(const char* picture, int first, std::int32_t slot) {
  frame_screen_begin();
  LoadGraphScreen(187, 24, picture, 0);
  DrawFormatString(187, 369, colour_text(), ui(first), sikona_of_slot(slot));
  DrawString(187, 385, ui(first + 1), colour_text());
  DrawString(187, 401, ui(first + 2), colour_text());
  if (season_screen_shown()) strip_wait_line_draw();
  if (!presented()) return false;
  if (!season_screen_shown()) return true;
  // This screen has no automatic advance. Stray presses are dropped first, then the flag is
  // cleared, since only a real press leads on from here and the next screen may take presses at
  // once.
  late_presses_pass(GetNowCount());
  award_went_by_itself = false;
  // The -1 alone does not end the awards; the window check decides whether they go on.
  if (wait_input_release_press() == -1) return alive();
  return true;
}

// A line of the award screens, right of the picture from x 347: in the
// screen's size, or smaller when the names it holds would carry it past the
// right edge.
constexpr int kAwardX = 347, kRightEdge = 637;  // the main area's right edge
void award_line(int y, const std::string& text) { fitted_string(kAwardX, y, kRightEdge, text, colour_text()); }

// A cup screen's four entries e .. e+3 (title, record, origin, prize).
void cup_entries(int e, std::int32_t slot, std::int32_t wins, std::int32_t losses, std::int32_t money) {
  award_line(24, ui(e));
  award_line(56, format_checked(ui(e + 1), {FormatArg(sikona_of_slot(slot)), FormatArg(wins), FormatArg(losses)}));
  award_line(88,
             format_checked(ui(e + 2), {FormatArg(hometown_name_of_slot(slot)), FormatArg(heya_name_of_slot(slot))}));
  // The text of entry e + 3 must take an integer and then a string, in this order.
  DrawFormatString(187, 369, colour_text(), ui(e + 3), money, heya_name_of_slot(slot));
}

std::string cp932(const char* utf8) { return plat::cp932_from_utf8(utf8); }
// The arguments reach a C format unchanged, so each must match its placeholder: a const char* for
// %s, an int for %d. That is why callers cast the rank number to int. The result holds at most 255
// bytes; longer text is cut.
template <class... Args>
std::string line_of(const std::string& format, const Args&... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
  return buffer;
}
bool logged(const std::string& line, int fail) { return event_line_append(line, fail) == kEventWritten; }

// ---- the race list ---------------------------------------------------------------
struct RaceRow {
  // Kept for the click test: the slot to open and the top of its 16-pixel row.
  std::int32_t slot, y;
};

// A drawn row of the race list: the wrestler, his losses and his line.
struct RaceLine {
  std::int32_t slot, losses;
  int y;
};

// Draws the race list; the drawn rows go into `rows` for clicking. The rank
// names at (339, y), left of the ring names at x 387, take one form for the
// column: the names where all those above maegashira fit (a maegashira shows
// his number in the short form, M3 or 前3), else every one's short rank
// label; in English a list with a maegashira gives every rank its label.
constexpr int kRankX = 339, kRingNameX = 387;
// A text of the list on a black plate two pixels longer at each end: over
// the ring picture the dim green (and the grey) would not read.
constexpr int kPlateMargin = 2;
// A plate from x1 to x2 (the texts' ends) on the row at y.
void plate_draw(int x1, int x2, int y) {
  DrawBox(x1 - kPlateMargin, y, x2 + kPlateMargin, y + ui_font_size(Face::normal), colour_black(), 1);
}
int text_end(int x, const std::string& text) { return x + GetDrawStringWidth(text.c_str(), -1); }
void plated_draw(int x, int y, const std::string& text, unsigned colour) {
  plate_draw(x, text_end(x, text), y);
  DrawString(x, y, text.c_str(), colour);
}
// Works in three passes: it places the rows, then settles the form of the rank column, which needs
// the whole list, and then draws. Only rows that were really drawn end up in `rows`, so nothing
// off the list can be clicked.
void race_draw(const MakuutiCounts& c, std::vector<RaceRow>& rows) {
  frame_screen_begin();
  LoadGraphScreen(187, 24, kRacePicture, 0);
  DrawString(347, 24, ui(5845), colour_text());
  plated_draw(363, 56, ui(5848), colour_text());
  std::vector<RaceLine> lines;
  int y = 72;
  // Groups run from no losses to seven; a wrestler with eight or more is not listed. A heading is
  // placed even for an empty group. With two unbeaten men at y 72 and 88, the heading for one loss
  // stands at 104 and its first man at 120.
  for (int k = 0; k <= 7; ++k) {
    if (k > 0) {
      // y goes on growing past the limit while nothing more is drawn. The last row that fits is at
      // 344, so headings and names together take at most 18 rows.
      if (y < 351) plated_draw(371, y, format_checked(ui(5852), {FormatArg(k)}), colour_text());
      y += 16;
    }
    for (int i = 0; i < kMakuutiCount; ++i) {
      if (c.losses[static_cast<std::size_t>(i)] != k) continue;
      if (y < 351) lines.push_back({c.slot[static_cast<std::size_t>(i)], k, y});
      y += 16;
    }
  }
  // Each group's entries: 5849 and on for the unbeaten, 5853 and on after.
  const auto first_of = [](std::int32_t losses) { return losses == 0 ? 5849 : 5853; };
  // Keeps the order of `lines`. The drawing loop takes the finished rank texts one after another
  // by that order, so both must skip maegashira alike.
  std::vector<std::int32_t> ranked;
  for (const RaceLine& l : lines)
    if (!is_maegasira(l.slot)) ranked.push_back(l.slot);
  // The rank text depends on the loss group, so the wrestler's line is looked up again by his
  // slot. The search always succeeds, since `ranked` was filled from `lines`.
  const auto make = [&](std::size_t row, const char* rank) {
    const auto l = std::find_if(lines.begin(), lines.end(), [&](const RaceLine& r) { return r.slot == ranked[row]; });
    return format_checked(ui(first_of(l->losses) + 1), {FormatArg(rank)});
  };
  // A maegashira shows his number in the short form (M3).
  const std::vector<std::string> ranks = ranked.size() < lines.size()
                                             ? rank_column_beside_labels(ranked, kRankX, kRingNameX, -1, make)
                                             : rank_column_fitted(ranked, kRankX, kRingNameX, -1, make);
  std::size_t next = 0;
  for (const RaceLine& l : lines) {
    // Bright means he can still reach the leader's wins if he loses no more. With a leader on 12
    // wins, a man with 3 losses can reach 12 and is bright; one with 4 can reach only 11 and is
    // dim.
    const unsigned colour = 15 - l.losses >= c.leader_wins ? bright() : dim();
    const int first = first_of(l.losses);
    // One plate for the row, from the rank to the ring name's end.
    const std::string rank = is_maegasira(l.slot)
                                 ? format_checked(ui(first), {FormatArg(static_cast<int>(rec(l.slot).banduke_suuji))})
                                 : ranks[next++];
    const std::string name = format_checked(ui(first + 2), {FormatArg(sikona_of_slot(l.slot))});
    plate_draw(kRankX, text_end(kRingNameX, name), l.y);
    DrawString(kRankX, l.y, rank.c_str(), colour);
    DrawString(kRingNameX, l.y, name.c_str(), colour);
    rows.push_back({l.slot, l.y});
  }
}

// The race screen's wait. False when the routine ends here (a tab, a page or
// the window).
bool race_wait(const std::vector<RaceRow>& rows) {
  // Leaving through a name or a tab returns false before the awards start, so on day 25 nothing
  // has been paid or logged by then. Only the proceed tab or Enter returns true.
  for (;;) {
    if (wait_input_release_press() == -1 && !alive()) return false;
    for (const RaceRow& r : rows) {
      if (ui_rect_clicked(323, r.y, 483, r.y + 16) == 0) continue;
      season_rikisi_open(kOpenOther, r.slot, -1, kGameStateTitleRace);
      return false;
    }
    for (const int tab : {kTabSystem, kTabHeya, kTabOwnHeya, kTabBanduke, kTabKiroku}) {
      if (ui_tab_clicked(tab) == 0) continue;
      game_state = kGameStateTitleRace;
      screen_id = ui_tab_screen_id(tab);
      return false;
    }
    if (ui_tab_clicked(kTabProceed) != 0 || key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0)
      return true;
    WaitTimer(1);
  }
}

// ---- the top-division championship ---------------------------------------------------
std::string ten_place_line(std::int32_t s, std::int32_t w) {
  // Only a maegashira line carries the number within the rank. Losses are taken as 15 - w, so days
  // he was absent are shown as losses too.
  if (is_maegasira(s))
    return line_of(cp932("%s%d枚目 %s(%d才 %s部屋)　%d勝%d敗\n"), rank_name(s), static_cast<int>(rec(s).banduke_suuji),
                   sikona_of_slot(s), rec(s).age, heya_name_of_slot(s), w, 15 - w);
  return line_of(cp932("%s %s(%d才 %s部屋)　%d勝%d敗\n"), rank_name(s), sikona_of_slot(s), rec(s).age,
                 heya_name_of_slot(s), w, 15 - w);
}

// Writes two entries: the records of the first ten places of the ranking as one block, then the
// champion's line. If the block fails, the line is not tried.
bool champion_log(std::int32_t champion) {
  std::string block(1, '\n');
  block += cp932("-------番付上位10人の成績-------\n");
  for (int p = 0; p < 10; ++p) {
    const std::int32_t s = banduke_order[static_cast<std::size_t>(p)];
    block += ten_place_line(s, win_count(s));
  }
  block += "\n";
  if (!logged(block, 5880)) return false;
  const std::int32_t w = win_count(champion);
  // The award steps here do not raise yuushoukaisuu, so this title is added for the text: a stored
  // 2 is logged as the third. The sum is made in 64 bits, so a full counter cannot overflow before
  // it is clamped.
  const std::int32_t times = saturate_i32(std::int64_t{rec(champion).yuushoukaisuu} + 1);
  const std::string line =
      is_maegasira(champion)
          ? line_of(cp932("幕内最高優勝　%s部屋 %s%d枚目 %s(%d才)　%d勝%d敗　%d回目\n"), heya_name_of_slot(champion),
                    rank_name(champion), static_cast<int>(rec(champion).banduke_suuji), sikona_of_slot(champion),
                    rec(champion).age, w, 15 - w, times)
          : line_of(cp932("幕内最高優勝　%s部屋 %s %s(%d才)　%d勝%d敗　%d回目\n"), heya_name_of_slot(champion),
                    rank_name(champion), sikona_of_slot(champion), rec(champion).age, w, 15 - w, times);
  return logged(line, 5882);
}

// Steps after the champion is known: cup, pay, file, log, pause, own stable.
bool makuuti_award(std::int32_t champion) {
  const std::int32_t w = win_count(champion);
  frame_screen_begin();
  LoadGraphScreen(187, 24, kCupPicture, 0);
  cup_entries(5874, champion, w, 15 - w, prize_money[kPrizeMakuuti]);
  ui_tab_game_draw_active();
  // The window is checked before anything is paid, so a window gone at this point leaves the
  // stable's title count, its points and the total untouched.
  if (!presented()) return false;
  saturating_add(heya_of(champion).yuushou_count, 1);
  heya_points_add(heya_of(champion), prize_money[kPrizeMakuuti]);
  lifetime_count_add(yuushou_total);
  if (!rekidai_prize_row_append(paths.rekidai_yuushourikisi_dat, rekidai_prize_row(champion, w), 5878)) return false;
  if (!alive() || !champion_log(champion) || !award_pause()) return false;
  return !own(champion) || own_stable_screen(kOwnCupPicture, 5884, champion);
}

// ---- the special prizes --------------------------------------------------------------
struct SpecialPrize {
  // Points at the world's prize slot, so the table reads whatever special_prizes_pick last stored
  // there; the pick must run before the awards.
  std::int32_t* winner;
  int prize;
  const char* path;
  // Text entry numbers. `cup` starts four entries and `own_screen` three; the fail numbers name
  // the messages of the file step they belong to.
  int winner_row_fail, cup, log_fail, empty_row_fail, no_winner, own_screen;
  const char* line;  // the event-log line (UTF-8)
  // Selects which career counter of the winner's record this prize raises.
  std::int32_t RikisiRecord::*career;
};
const SpecialPrize kSpecialPrizes[] = {
    {&shukunshou_rikisi, kPrizeShukunshou, paths.rekidai_shukunshourikisi_dat, 5887, 5889, 5893, 5895, 5897, 5898,
     "殊勲賞　%s部屋　%s(%d才)　%d回目\n", &RikisiRecord::shukunshousuu},
    {&kantoushou_rikisi, kPrizeKantoushou, paths.rekidai_kantoushourikisi_dat, 5901, 5903, 5907, 5909, 5911, 5912,
     "敢闘賞　%s部屋　%s(%d才)　%d回目\n", &RikisiRecord::kantoushousuu},
    {&ginoushou_rikisi, kPrizeGinoushou, paths.rekidai_ginoushourikisi_dat, 5915, 5917, 5921, 5923, 5925, 5926,
     "技能賞　%s部屋　%s(%d才)　%d回目\n", &RikisiRecord::ginoushousuu},
};
// Goes to the winner's own houshoukin, apart from the prize money that his stable receives.
constexpr std::int32_t kSpecialPrizeBonus = 500;

// Both branches append a row, so the history file gets an entry for a prize that nobody won as
// well. Unlike the championship, the row is written before the screen is drawn.
bool special_prize_award(const SpecialPrize& p) {
  const std::int32_t s = *p.winner;
  if (s >= 0) {
    const std::int32_t w = win_count(s);
    if (!rekidai_prize_row_append(p.path, rekidai_prize_row(s, w), p.winner_row_fail) || !alive()) return false;
    frame_screen_begin();
    LoadGraphScreen(187, 24, kSanshouPicture, 0);
    cup_entries(p.cup, s, w, 15 - w, prize_money[static_cast<std::size_t>(p.prize)]);
    ui_tab_game_draw_active();
    if (!presented()) return false;
    heya_points_add(heya_of(s), prize_money[static_cast<std::size_t>(p.prize)]);
    // Raised before it is read back, so the log line counts this prize: a first award reads as 1.
    saturating_add(rec(s).*p.career, 1);
    const std::int32_t times = rec(s).*p.career;
    saturating_add(houshoukin[static_cast<std::size_t>(s)], kSpecialPrizeBonus);
    if (!logged(line_of(cp932(p.line), heya_name_of_slot(s), sikona_of_slot(s), rec(s).age, times), p.log_fail))
      return false;
  } else {
    if (!alive() || !rekidai_prize_row_append(p.path, rekidai_prize_row(-1, -1), p.empty_row_fail) || !alive())
      return false;
    frame_screen_begin();
    LoadGraphScreen(187, 24, kSanshouPicture, 0);
    award_line(24, ui(p.no_winner));
    ui_tab_game_draw_active();
    if (!presented()) return false;
  }
  if (!award_pause()) return false;
  // The test for s < 0 must come first, because own(s) would index the table with -1.
  return s < 0 || !own(s) || own_stable_screen(kSanshouPicture, p.own_screen, s);
}

// ---- the lower divisions ---------------------------------------------------------------
struct LowerDivision {
  const char* picture;
  int prize;
  std::int32_t bonus;  // to the champion's houshoukin
  // Used as offsets: e to e+3 the cup screen, e+4 the log failure, e+6 the remark on a tie, e+7 to
  // e+9 the own-stable screen. For the first division these are 5929 to 5932, 5933, 5935 and 5936
  // to 5938.
  int entries;         // e .. e+9
  const char* line;    // the event-log line (UTF-8)
};
// Must stay in division order, since lower_award takes row d - 1. The prize column indexes
// prize_money, from 300 for the first row down to 20 for the last.
const LowerDivision kLowerDivisions[] = {
    {paths.yuushoucup_jyuuryou_jpg, 4, 300, 5929, "十両優勝　%s部屋　%s(%d才)\n"},
    {paths.yuushoucup_makusita_jpg, 5, 100, 5939, "幕下優勝　%s部屋　%s(%d才)\n"},
    {paths.yuushoucup_sandanme_jpg, 6, 50, 5949, "三段目優勝　%s部屋　%s(%d才)\n"},
    {paths.yuushoucup_jonidan_jpg, 7, 30, 5959, "序二段優勝　%s部屋　%s(%d才)\n"},
    {paths.yuushoucup_jonokuti_jpg, 8, 20, 5969, "序の口優勝　%s部屋　%s(%d才)\n\n"},
};

bool lower_award(int d) {
  const LowerDivision& v = kLowerDivisions[d - 1];
  std::int32_t tied = 0;
  // Called once and the result kept, because a tie may be settled at random and a second call
  // could name another wrestler.
  const std::int32_t s = lower_champion_pick(d, tied);
  const int e = v.entries;
  const std::int32_t money = prize_money[static_cast<std::size_t>(v.prize)];
  yuushou_rikisi[static_cast<std::size_t>(d)] = s;
  frame_screen_begin();
  LoadGraphScreen(187, 24, v.picture, 0);
  // Here the losses are counted from his results instead of being taken as 15 less his wins.
  cup_entries(e, s, win_count(s), loss_count(s), money);
  saturating_add(houshoukin[static_cast<std::size_t>(s)], v.bonus);
  if (!logged(line_of(cp932(v.line), heya_name_of_slot(s), sikona_of_slot(s), rec(s).age), e + 4)) return false;
  if (tied > 1) DrawString(187, 385, ui(e + 6), colour_text());
  ui_tab_game_draw_active();
  if (!presented()) return false;
  heya_points_add(heya_of(s), money);
  if (!award_pause()) return false;
  return !own(s) || own_stable_screen(v.picture, e + 7, s);
}

// Day 25: every award in turn. False when the routine ends (game_state 1).
bool awards_run(const MakuutiCounts& c) {
  // Cleared so that the first award screen does not swallow a press because of how an earlier run
  // ended.
  award_went_by_itself = false;
  const std::int32_t champion = makuuti_champion_decide(c);
  if (champion < 0 || !makuuti_award(champion)) return false;
  special_prizes_pick(c, champion);
  for (const SpecialPrize& p : kSpecialPrizes)
    if (!special_prize_award(p)) return false;
  for (int d = 1; d <= 5; ++d)
    if (!lower_award(d)) return false;
  return true;
}

}  // namespace

// Walks the first 40 places of the ranking, so index i is also the ranking order that later breaks
// ties.
MakuutiCounts makuuti_counts() {
  MakuutiCounts c;
  for (int i = 0; i < kMakuutiCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const std::int32_t s = banduke_order[at];
    c.slot[at] = s;
    c.losses[at] = loss_count(s);
    // Absent days weigh like losses: 3 lost days and absences summing to 4 give 7. leader_wins is
    // not affected by this.
    if (kyuujousettei == 1)
      for (const std::int32_t absent : kyuujou_day[static_cast<std::size_t>(s)]) c.losses[at] += absent;
    c.leader_wins = std::max(c.leader_wins, win_count(s));
  }
  return c;
}

std::int32_t makuuti_lead_losses(const MakuutiCounts& c) { return *std::min_element(c.losses.begin(), c.losses.end()); }

// The count includes the leader himself, so 1 means nobody is within one loss of him. With the
// lead at 2 losses and the next man at 4, it is true; with the next at 3, or two men at 2, the
// count is 2 and it is false.
bool makuuti_title_won_before_last_day(const MakuutiCounts& c) {
  const std::int32_t k = makuuti_lead_losses(c);
  const auto near = std::count_if(c.losses.begin(), c.losses.end(), [k](std::int32_t l) { return l <= k + 1; });
  return near == 1;
}

std::int32_t makuuti_champion_decide(const MakuutiCounts& c) {
  // Eight or more losses for everybody: the fewest still decide, announced
  // with the seven-loss texts and without a runner-up.
  const std::int32_t k = makuuti_lead_losses(c);
  std::vector<std::int32_t> tied;
  // Collected in ranking order. The list is never empty, as k is the smallest of these very
  // losses.
  for (int i = 0; i < kMakuutiCount; ++i)
    if (c.losses[static_cast<std::size_t>(i)] == k) tied.push_back(c.slot[static_cast<std::size_t>(i)]);
  auto oozeki = [](std::int32_t s) { return rec(s).banduke_nameid == banduke_class::oozeki; };
  std::int32_t champion = tied.front();
  // The announcements are pairs of entries, one pair for each number of losses: 0 gives 5856, 2
  // gives 5860, and 7 or more gives 5870. A play-off replaces this with 5872.
  int title = 5856 + 2 * std::min(k, 7);
  if (tied.size() == 1) {
    if (k <= 6)
      for (int i = 0; i < kMakuutiCount; ++i) {
        const std::int32_t s = c.slot[static_cast<std::size_t>(i)];
        if (c.losses[static_cast<std::size_t>(i)] == k + 1 && oozeki(s)) rec(s).oozeki_yuushou[0] = 2;
      }
  } else {
    // Every tied oozeki is marked 2 beforehand; should one of them win, his mark is overwritten
    // with 1 further down, so that write has to come later.
    for (const std::int32_t s : tied)
      if (oozeki(s)) rec(s).oozeki_yuushou[0] = 2;
    const bool music = fast_forward_mode != 2;
    const int bgm = asset_handle[kSlotMusic];
    // Only music that is playing is stopped, and in fast_forward_mode 2 the music is left alone
    // altogether.
    if (music && CheckSoundMem(bgm) == 1) StopSoundMem(bgm);
    // Closes the list for playoff_run, which receives a bare pointer and no length.
    tied.push_back(-1);
    champion = playoff_run(tied.data());
    // Relies on the crowd sounds holding consecutive asset slots from kSlotCrowdLow to
    // kSlotCrowdHighLeft.
    for (int slot = kSlotCrowdLow; slot <= kSlotCrowdHighLeft; ++slot) StopSoundMem(asset_handle[slot]);
    if (music && CheckSoundMem(bgm) != 1 && bgm_on == 1) PlaySoundMem(bgm, DX_PLAYTYPE_LOOP, 1);
    // A missing champion is treated like a closed window, so game_state and the -1 agree for the
    // callers.
    if (game_state == kGameStateQuit || champion < 0) {
      game_state = kGameStateQuit;
      return -1;
    }
    title = 5872;
  }
  frame_screen_begin();
  LoadGraphScreen(187, 24, kRacePicture, 0);
  award_line(24, ui(title));
  award_line(56, format_checked(ui(title + 1), {FormatArg(rank_class_name(rec(champion).banduke_nameid)),
                                                FormatArg(sikona_of_slot(champion))}));
  ui_tab_game_draw_active();
  if (!presented()) return -1;
  if (oozeki(champion)) rec(champion).oozeki_yuushou[0] = 1;
  // Stored only after the announcement was presented. special_prizes_recompute later reads the
  // champion from here.
  yuushou_rikisi[0] = champion;
  return champion;
}

// Uses no random choice, so the same counts, records and champion give the same three winners
// again; special_prizes_recompute depends on this.
void special_prizes_pick(const MakuutiCounts& c, std::int32_t champion) {
  std::array<int, kMakuutiCount> order{};
  for (int i = 0; i < kMakuutiCount; ++i) order[static_cast<std::size_t>(i)] = i;
  auto by = [&](auto key) {  // the places sorted by key, highest first, ties in ranking order
    std::array<int, kMakuutiCount> o = order;
    std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return key(a) > key(b); });
    return o;
  };
  auto slot = [&](int i) { return c.slot[static_cast<std::size_t>(i)]; };
  auto losses = [&](int i) { return c.losses[static_cast<std::size_t>(i)]; };
  auto rank = [&](int i) { return static_cast<int>(rec(slot(i)).banduke_nameid); };

  // A win over a yokoduna counts double: one of those and one over an oozeki make 3, ahead of two
  // over oozeki with 2. The sum is 64 bits wide so that doubling cannot overflow.
  auto score = [&](int i) { return 2 * std::int64_t{rec(slot(i)).win_yokoduna} + rec(slot(i)).win_oozeki; };
  const int best = by(score).front();
  // Only the man with the best score is considered. If he has eight losses or no such win, the
  // slot becomes -1 and the next man is not tried.
  shukunshou_rikisi = losses(best) < 8 && score(best) > 0 ? slot(best) : -1;
  // Higher rank ids are lower ranks, so this means a champion below oozeki; he takes the prize
  // whatever the scores say. The validity test comes first because a recompute may pass a slot
  // that names nobody.
  if (rikisi_slot_valid(champion) && rec(champion).banduke_nameid >= banduke_class::sekiwake)
    shukunshou_rikisi = champion;

  // Fewest losses first, with the loss limit of each rank.
  constexpr int kKantouLimit[] = {-1, -1, 2, 3, 5};  // yokoduna, oozeki never
  kantoushou_rikisi = -1;
  // Goes down the list until one man meets the limit of his own rank, so a leading yokoduna is
  // passed over and not the end of the search. A limit of -1 can never be met, since losses start
  // at 0.
  for (const int i : by([&](int i) { return -losses(i); })) {
    const int r = rank(i);
    if (r >= 0 && r <= banduke_class::maegasira && losses(i) <= kKantouLimit[r]) {
      kantoushou_rikisi = slot(i);
      break;
    }
  }

  // Counts the different classes of winning technique over the days he won, leaving out the last
  // class. Wins in classes 0, 0, 3, 5 and the last one give 3.
  auto variety = [&](int i) {
    const RikisiRecord& r = rec(slot(i));
    std::array<bool, kKimariteClasses> seen{};
    for (int d = 0; d < kBashoDays; ++d)
      if (r.winflag[static_cast<std::size_t>(d)] == 1)
        seen[static_cast<std::size_t>(kimarite_class(r.kimarite[static_cast<std::size_t>(d)].data(), kKimariteBytes))] =
            true;
    return static_cast<int>(std::count(seen.begin(), seen.end() - 1, true));
  };
  ginoushou_rikisi = -1;
  for (const int i : by(variety)) {
    // The list runs from the most varied down, so the first man to meet all three conditions wins,
    // and equal variety goes to the higher ranked.
    if (variety(i) >= 4 && losses(i) <= 7 && rank(i) >= banduke_class::sekiwake) {
      ginoushou_rikisi = slot(i);
      break;
    }
  }
}

void special_prizes_recompute() { special_prizes_pick(makuuti_counts(), yuushou_rikisi[0]); }

std::int32_t lower_champion_pick(int d, std::int32_t& tied) {
  // Below any real count, so the first wrestler always opens the list. With wins 5, 7, 6, 7 the
  // list starts with the first man, is cleared at the first 7 and ends with two names.
  std::int32_t best = -1;
  std::vector<std::int32_t> top;
  for (int p = kDivisionStart[static_cast<std::size_t>(d)]; p < kDivisionStart[static_cast<std::size_t>(d) + 1]; ++p) {
    const std::int32_t s = banduke_order[static_cast<std::size_t>(p)];
    const std::int32_t w = win_count(s);
    if (w > best) {
      best = w;
      top.clear();
    }
    if (w == best) top.push_back(s);
  }
  tied = static_cast<std::int32_t>(top.size());
  if (tied == 1) return top.front();
  const auto mine = std::find_if(top.begin(), top.end(), own);
  if (mine != top.end()) return *mine;
  // GetRand includes its upper bound, so tied - 1 covers exactly the indexes of the list. A random
  // number is drawn only for a tie without a man of the own stable.
  return top[static_cast<std::size_t>(GetRand(tied - 1))];
}

RekidaiPrizeEntry rekidai_prize_row(std::int32_t slot, std::int32_t wins) {
  RekidaiPrizeEntry row{};
  row.year = year;
  row.month = month;
  row.wins = wins;
  // A prize not awarded keeps the date and the wins passed in, with everything else zero.
  // Returning here also keeps -1 from being used as an index below.
  if (slot < 0) return row;
  row.losses = 15 - wins;
  // Copies the full width of the field, so the source name must be at least that long.
  std::memcpy(row.heya_name.data(), heya_name_of(rec(slot).heyaID).data(), row.heya_name.size());
  row.banduke_nameid = rec(slot).banduke_nameid;
  std::memcpy(row.sikona.data(), ring_name_of(rec(slot)).data(), row.sikona.size());
  return row;
}

bool rekidai_prize_row_append(const char* path, const RekidaiPrizeEntry& row, int fail) {
  std::array<std::uint8_t, kRekidaiPrizeEntryBytes> bytes{};
  // Writes the row field by field into a record of fixed length, so the file does not depend on
  // how the struct is laid out in memory.
  fields_write(rekidai_prize_entry_fields(), &row, bytes.data());
  if (file_append_checked(path, bytes.data(), bytes.size()) == 0) return true;
  message_pair_file_end(fail, path);
  return false;
}

void yuushouarasoihyoji() {
  // Set before anything else, so that a later change by a tab, a page or a failure is what remains
  // at the end.
  game_state = kGameStateRunning;
  // Taken once, so the awards judge by the same figures the race list showed.
  const MakuutiCounts c = makuuti_counts();
  std::vector<RaceRow> rows;
  race_draw(c, rows);
  if (season_screen_shown()) {
    ui_tab_game_draw_active();
    if (!presented() || !race_wait(rows)) return;
  }
  // Runs whether or not the screens are shown, as the payments, records and log entries belong to
  // the day itself.
  if (day == 25 && !awards_run(c)) return;
  if (!season_screen_shown()) return;
  frame_screen_begin();
  DrawString(187, 369, ui(day == 25 ? 5980 : 5979), colour_text());
  // The result is not needed, since nothing follows; the window check inside has already set
  // game_state if the window went.
  presented();
}
