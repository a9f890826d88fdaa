// The detail screen of one retired wrestler, drawn for the list and the
// elder-stock screen before each wait for input: the list column with the
// page that holds him, the list-mode tabs, the six tab captions, the side
// panel's view tabs, his header, the page of the chosen tab (career summary,
// abilities at retirement; the others in retire_pages.h) and the chosen side
// view. It leaves what it read in the globals below for its callers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/archive_records.h"
#include "model/record_files.h"
#include "model/rikisi.h"

// ---- set by the list ------------------------------------------------------------------
extern std::int32_t retire_list_mode;   // 0 all, 1 own stable, 2 highest rank
extern std::int32_t retire_detail_tab;  // 0-5
extern std::int32_t retire_side_view;   // 0-4
// The page of the career table (18 tournaments); shared with the profile pages.
extern std::int32_t retirerikisi_profile_page;

// ---- left by the draw ------------------------------------------------------------------
extern RetireRikisiRecord retire_record;
extern std::array<std::array<char, 12>, 20> retire_page_names;
extern std::array<std::int32_t, 3> retire_list_index;  // per mode: record number of the shown row
extern std::array<std::int32_t, 3> retire_list_page;   // per mode: its page
extern std::int32_t retire_absence_days;
extern std::int32_t retire_absence_days_makuuti;
extern TosiyoriSnapshot retire_snapshot;  // the elders' snapshot after his retirement
struct RetireKirokuExtra {
  std::int32_t sanyaku_basho, makuuti_basho, sekitori_basho, sutamina_na_max, binnshousei_na_max;
};
extern bool retire_kiroku_found;           // the two below hold his record
extern RikisiRecord retire_kiroku_record;  // his record at retirement, agility and stamina derived
extern RetireKirokuExtra retire_kiroku_extra;
extern std::array<char, 12> retire_export_name;
extern std::int32_t detail_pick_age;  // his present age
extern std::int32_t detail_pick_rikisiID;
extern std::array<char, 12> detail_pick_sikona;
extern std::int32_t detail_pick_tosiyori_row;  // the elder row he holds, -1 none (tab 0)
extern std::int32_t detail_pick_cate;          // elder-name category (side view 3)

// The records of list mode `mode` (0 all, 1 own stable, 2 highest rank).
std::int32_t retire_list_count(int mode);

// The first row of tosiyori_table (0-399) held by the wrestler `id`; with
// `held_only` a vacant row (heyaID -1) does not count. -1 when none.
int retired_elder_row(std::int32_t id, bool held_only);

// The share of bouts won as a win rate is written: the thousandths of the
// bouts won (rounded down) as ".533", "1.000" for a career without a loss,
// "-" for one without bouts.
std::string retired_rate_text(std::int32_t wins, std::int32_t losses);

// The career lines the detail screen's tab 0 and the profile pages draw
// alike, in grey at x 187: the highest rank (104, the rank at x 299), the
// career (124) and top-division (144) records with their absences and
// rates, the top-division tournaments (164), the seven counts from
// championships to the longest losing run (184-304), the champions-tournament
// stage (324, at x 315). The entries of each line, as the screen numbers them.
struct CareerLineTexts {
  int rank_label, rank;       // rank: its three texts (rank_text_draw)
  int career;                 // wins, losses, absences, rate
  int makuuti, makuuti_rate;  // without / with the rate
  int makuuti_basho;
  int counts;                        // the first of the seven
  int tournament_label, tournament;  // tournament: its six texts (tournament_text_draw)
};
void retired_career_lines_draw(const RetireRikisiRecord& r, std::int32_t absence_days,
                               std::int32_t absence_days_makuuti, const CareerLineTexts& texts);

// Draws the screen for the record at the position of the current list mode
// (byte positions in each list's files). The picture is left for the caller
// to present. 1 drawn; 0 when a list file could not be read (its message
// was shown: the list goes back) or the window went (game_state 1).
int retirerikisi_detail_show(std::int32_t pos_all, std::int32_t pos_jiheya, std::int32_t pos_saikoui);

// Blanks the strip's two note lines (y 404-429) for the notes and messages
// of the page drawn there now, over those of the tab under it.
void retire_notes_clear();
