// The two screens around each tournament day's bouts: the hub before them
// (firstday: the player's line-up or the whole bout list, the rematch check,
// the end of a fast forward to a date) and the results after them (lastday:
// winners, techniques and replays). Both lay out the day's running order
// anew on every entry, and both open a wrestler's page in the own-stable tab
// by the shared season_rikisi_open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/shell.h"

// The hub's view: 0 the player's line-up, 1 no list (after a refused start),
// 2 the whole bout list. The results' view: 0 the line-up, 2 the whole list.
// The page of the whole list (20 bouts a page, page 0 the top bouts) is
// shared by both screens. None of them is saved.
inline constexpr std::int32_t kDayViewLineUp = 0, kDayViewNone = 1, kDayViewList = 2;
extern std::int32_t firstday_view;
extern std::int32_t lastday_view;
extern std::int32_t day_list_page;

// ---- opening a wrestler from a season screen ---------------------------------------
// The own-stable tab's list state a season screen sets before it opens a
// wrestler there: from the own stable's member list, from the ranking list,
// or on his head-to-head page against `opponent` from either list.
enum SeasonOpen : int {
  kOpenMember = 0,
  kOpenOther = 1,
  kOpenHeadToHeadMember = 2,
  kOpenHeadToHeadOther = 3,
};
// Sets selected_rikisi to `slot` and the tab state of `how`, screen_id 3
// (the own-stable tab) and game_state `mark`.
void season_rikisi_open(SeasonOpen how, std::int32_t slot, std::int32_t opponent, std::int32_t mark);

// ---- the day's pairs -------------------------------------------------------------------
// Today's running order and pair list (day_running_order_make) and every
// wrestler's wins and losses of the tournament (now_counts_rebuild). False
// when the window went (game_state 1) or on a day outside the tournament.
bool day_screens_setup();
// The bout of `first` against `second` repeats a bout of an earlier day of
// this tournament: `second` is a wrestler and was `first`'s opponent then.
bool day_rematch(std::int32_t first, std::int32_t second);

// ---- the pieces of a row, shared with the bout editor --------------------------------
// The rank name of the wrestler's banduke_nameid ("" outside the ten classes).
const char* day_rank_name(std::int32_t slot);
// The plain texts of a column's wrestlers without a rank number: entry
// plain(slot) with (rank name, ring name), built from the rank names where
// all of them end a half-width space of the small font short of `next`
// (where the row's next text begins; rank_column_fitted), else from every one's banduke_label, so that the column
// shows one form; in English from the labels wherever the column also holds
// a numbered rank, which shows its label (M3). By slot.
using DayRankColumn = std::map<std::int32_t, std::string>;
DayRankColumn day_rank_column(const std::vector<std::int32_t>& slots, int x, int next,
                              const std::function<int(std::int32_t slot)>& plain);
// The wrestler's rank and ring name at (x, y) in `colour`, ending a
// half-width space short of `next`, in a smaller font where it would not:
// entry `numbered` (banduke_label, banduke_suuji, ring name) when he has a
// rank number, else his text of `column` (day_rank_column).
void day_ranked_name_draw(int x, int y, int next, std::int32_t slot, int numbered, const DayRankColumn& column,
                          unsigned colour);
// His wins and losses of the tournament (as of now_counts_rebuild) by entry `entry`, grey.
void day_record_draw(int x, int y, int entry, std::int32_t slot);
// Each one's wins against the other (aite_win): the first's by its entry at
// its x, the second's likewise, on the row at y.
struct HeadToHeadPlaces {
  int first_entry, first_x, second_entry, second_x;
};
void day_head_to_head_draw(int y, std::int32_t first, std::int32_t second, const HeadToHeadPlaces& places,
                           unsigned colour);

// The page keys of a bout list, 20 bouts a page with page 0 the top bouts:
// the down arrow a page towards 0, the up arrow a page towards `last`. True
// when `page` changed.
bool day_page_keys(std::int32_t& page, std::int32_t last);

// ---- the screens -------------------------------------------------------------------------
// The hub. Returns with game_state 2 when the day's bouts are to be fought
// (at once while fast-forwarding), 10 with screen_id set when the player
// switched views, opened a page or took a tab, 1 when the window went. Where
// the bout editor is offered (the list's editor button) a rematch refuses
// every start until the player changes the pairing there (the hub comes back
// in the list view); elsewhere it refuses the start once a day and the next
// start fights the day as paired.
void firstday();
// The results. Returns with game_state 2 when the player goes on (at once
// while fast-forwarding), 12 with screen_id set when he switched views,
// replayed a bout, opened a page or took a tab, 1 when the window went.
void lastday();

// What the hub shows while fast-forwarding: fast_forward_progress_show
// (season/progress_screen.h); tests set their own.
using ProgressDisplay = void (*)();
extern ProgressDisplay firstday_progress_display;

// The replay lastday calls on a right click: past_bout_show; tests set their own.
using PastBoutReplay = void (*)(std::int32_t first_id, std::int32_t second_id, std::int32_t year, std::int32_t month,
                                const char* first_name, const char* second_name);
extern PastBoutReplay lastday_replay;
