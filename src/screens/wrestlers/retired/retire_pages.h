// The detail screen's pages beside its career summary and abilities (tabs
// 2-5: elder career, opponents, absences, stable history), the five side
// views of its right-hand panel, and the export of a retired wrestler as a
// user wrestler file. What the views leave for the list's replay and
// opponent buttons is kept in retire_replay_block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/wrestlers/retired/retire_detail.h"

// Left by the side views for the list: view 0 the shown tournament, the
// wrestler and his day opponents; view 1 the date of each of its 18 rows;
// view 2 the date of each of its 15 rows and the two wrestlers.
struct RetireReplayBlock {
  std::int32_t year = 0;  // view 0: the tournament shown
  std::int8_t month = 0;
  std::int32_t rikisiID = 0;  // views 0 and 2: the wrestler
  std::array<char, 12> sikona{};
  std::array<std::int32_t, 15> aite_id{};  // view 0: day opponents
  std::array<std::array<char, 12>, 15> aite_sikona{};
  std::array<std::int32_t, 18> row_year{};  // views 1 and 2: each row's tournament
  std::array<std::int8_t, 18> row_month{};
  std::int32_t opponent_id = 0;  // view 2: the opponent
  std::array<char, 12> opponent_sikona{};
};
extern RetireReplayBlock retire_replay_block;

// The pages' and views' counters, kept between openings unless said.
extern std::int32_t retire_elder_page;    // tab 2, 0-99
extern std::int32_t retire_taisen_page;   // tab 3, 15 rows a page; 0 at each opening
extern std::int32_t retire_taisen_count;  // tab 3's rows, counted by its draw
extern std::int32_t retire_h2h_page;      // side view 2, 15 bouts a page
extern std::int32_t retire_h2h_count;     // side view 2's bouts, counted by its draw
extern std::int32_t retire_h2h_opponent;  // side view 2: the opponent's rikisiID
extern std::int32_t retire_basho_year;    // side view 0: the tournament shown
extern std::int32_t retire_basho_month;
// 0: tab 3 gathers the shown wrestler's data afresh; 1: it may reuse what it
// gathered last. 0 at each opening; every control of the list sets it.
extern std::int32_t retire_detail_reuse;

// The page of tab 2-5 for the shown wrestler: tab 2 his elder career and
// tab 5 his stable history (retire_history.h), tab 3 his opponents (built
// when retire_detail_reuse is not 1, kept in memory and in
// data/temp_sibetu.dat), tab 4 his absences page kyuujou_page. False after a failure message: the picture is to be
// drawn again (the message is not shown again for the same wrestler).
bool retire_tab_page_draw(int tab);

// The page controls of tabs 2-4 on the strip line y 350-362: `line` (the
// page) from the back control at (200, 350)-(224, 362), or the back mark there
// when `line` is empty, the forward mark at
// (296, 350)-(320, 362) and, with `number_box`, the page-number box at
// (356, 350)-(416, 362) holding `page`.
void retire_page_strip_draw(const std::string& line, bool number_box, std::int32_t page);
// Side view `view` (0-4) for the shown wrestler; false as above.
bool retire_side_view_draw(int view);
// The user wrestler file of a retired wrestler at his peak, from his record
// at retirement (agility and stamina as the abilities tab derived them) and
// the career maxima of their bases.
std::array<std::uint8_t, 280> retired_export_bytes(const RikisiRecord& k, const RetireKirokuExtra& x);
// Asks for a file name over the listing of user_rikisi and writes the shown
// wrestler's file (nothing while his record at retirement is not found).
void retirerikisi_user_file_export();
