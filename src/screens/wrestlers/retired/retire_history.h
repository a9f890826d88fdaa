// Tabs 2 and 5 of the retired-wrestler detail screen, told from the
// snapshots archived with every banzuke: his life as an elder after his
// retirement (elder names, stables, factions, master or attached, named
// successors, association posts, his leaving) and his stable history from
// entry to retirement. The lines are worked out once per shown wrestler;
// redraws and page changes draw them again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of either page: text entry `entry` with the arguments its kind takes.
struct HistoryLine {
  enum Kind : int { elder_main, elder_post, elder_close, stable } kind;
  int entry;
  std::int32_t year, month;
  std::string label, name, faction, stable_name;  // elder_main: label, elder name, faction, stable; elder_post: label
  std::int32_t n1 = 0, n2 = 0;                    // elder_close: his age; stable: the stable's slot and serial
};
struct HistoryPage {
  enum Status : int { ok, first_file_missing, later_file_missing, snapshot_missing, shozoku_missing } status = ok;
  int file = 0;     // the file the status names
  int warning = 0;  // tab 5: a red warning entry at (187,417), 0 none
  std::vector<HistoryLine> lines;
};

// The elder career of the wrestler `id` who retired at (retire_year,
// retire_month) aged `age`, walking the tosiyori snapshots from that of his
// retirement tournament.
HistoryPage elder_career_lines(std::int32_t id, std::int32_t retire_year, std::int32_t retire_month, std::int32_t age);
// His stable history from the shozoku snapshot of his entry to his
// retirement, `heyaID` the stable of his archive record.
HistoryPage stable_history_lines(std::int32_t id, std::int32_t entry_year, std::int32_t entry_month,
                                 std::int32_t retire_year, std::int32_t retire_month, std::int8_t heyaID);

// Tab 2, page retire_elder_page, and tab 5, for the shown wrestler.
void elder_career_page_draw();
void stable_history_page_draw();
