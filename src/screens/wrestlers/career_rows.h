// What the wrestler page and the retired-wrestler screens draw alike: the
// right side panel with its five view tabs and its cells, one tournament of a
// career table, a rank by its number, the champions-tournament stage and the
// elder-name class. Each takes the entry numbers of its texts from the caller
// (entries first_entry, first_entry + 1, ... in the order given), and draws
// in the small font, leaving the font size as it found it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Row j's cells on the right side panel: P(j) the left one, Q(j) the right
// one, the top-left corners of button_table_b entries 2j and 2j + 1.
struct PanelCell {
  int x, y;
};
PanelCell panel_cell_left(int j);
PanelCell panel_cell_right(int j);
// Draws `text` (CP932) at (x, y) in the small font, or smaller where it
// would reach past `right`; the font size is put back.
void small_fitted_string(int x, int y, int right, const std::string& text, unsigned colour);
// The label of row j's left cell in the small font, smaller where it would
// reach the row's right cell (its value).
void panel_label_draw(int j, const char* text, unsigned colour);
// Where a bout line ends: two pixels inside the panel's fill (it ends at x
// 635), so that its last letter does not touch the edge.
inline constexpr int kPanelBoutRight = 634;
// A bout's result at (x, y) on the side panel: the result mark (nullptr
// none: the line holds it) in `mark_colour` and after it (marked_line_draw)
// in `colour` the line of `entry` with (the kimarite of the stored technique
// field `technique`, `time`). An entry with a tab puts what follows it (the
// bout's length) in a column of its own, ending at kPanelBoutRight a
// half-width space or more after the rest: the length of an 80-pixel cell,
// named at the foot of the column (panel_bout_label_draw); the row's up and
// down buttons stand over its head. All in the small font, or all smaller
// where the line would reach past kPanelBoutRight (the longest kimarite, at
// x 556).
void panel_bout_draw(int x, int y, const char* mark, unsigned mark_colour, int entry, const char* technique,
                     std::int32_t time, unsigned colour);
// The name `label` of that length column at row y (its foot) in black in
// the small font, ending at kPanelBoutRight, where the rows' entry
// `line_entry` puts the length in a column; nothing where the line holds its
// labelled length.
void panel_bout_label_draw(int y, int label, int line_entry);
// Where the head-to-head rows draw their bouts: left of the days' cells at x
// 556, a half-width space after the longest tournament label at x 466
// ("Y999 Ht"), so that the longest kimarite keeps the small font there.
inline constexpr int kPanelHeadToHeadBoutX = 514;

// The days of one tournament on the side panel, one a row from y 77 (day 15
// at y 301, to 313), and the days view's three captions under them: twice the
// rows' own gap under day 15's row, so that they do not read as its next
// row, the last ending on the panel's last line.
inline constexpr int kPanelDayRowsTop = 77;
inline constexpr int kPanelDayCaptionsTop = kPanelDayRowsTop + 16 * 14 + 12 + 8;

// The side panel (465,60)-(636,365) filled in the side-panel colour, the tab
// of view `view` (0-4) filled at (466 + 34 view, 45)-(500 + 34 view, 61), the
// five tab labels first_label + v in grey at (469 + 34 v, 48), and the
// panel's two outlines (464,44)-(639,367) and (463,43)-(639,367).
void side_panel_draw(int view, int first_label);

// A page of a career table, one tournament a row, each row at its y.
// Entries from first_entry: +0 the label (year % 100 given as year2,
// the tournament's short name of row basho_row) at x 466; +1 east / +2 west
// (touzai 1 east) at x 508; +3 (rank name, suuji) when suuji is not 0, else
// +4 (rank name) at x 520 (a half-width space after the date and the side);
// the record at x 578: +5 (wins, losses, absences) for a
// sekitori (nameid 5 or less) with absences, +6 the same below, +7 (wins,
// losses) without; +8 at x 622 when yuushou is 1. The ranks take one form for
// the page: the rank names where every one ends a half-width space short of
// the record, else the short rank labels. All black, for the side panel.
struct CareerRow {
  int y;
  int year2;      // 0-99
  int basho_row;  // 0-5
  int touzai;
  int nameid;
  int suuji;
  int win;
  int lost;
  int yuushou;
};
void career_rows_draw(int first_entry, const std::vector<CareerRow>& rows);
// The same with the texts and championship marks in `colour` and the
// records in `record_colour` (for a table on a black page).
void career_rows_draw(int first_entry, const std::vector<CareerRow>& rows, unsigned colour, unsigned record_colour);

// The name of rank class `nameid` (banduke_name); "" out of 0-9: the
// model's rank_class_name.
const char* rank_name(int nameid);
// A rank by its number at (x, y): first_entry with (rank name, suuji) when
// suuji is 2 or more, first_entry + 1 with the rank name when it is 1, else
// first_entry + 2 with the rank name. At the present font size, as the
// labels around it.
void rank_text_draw(int x, int y, unsigned colour, int first_entry, int nameid, int suuji);

// The champions-tournament stage at (x, y) by tournament_flag: 0 first_entry;
// 7, 8, 9 first_entry + 2, + 3, + 4; above 9 first_entry + 5 with `wins`
// (tournament_win); any other value first_entry + 1 with the flag. At the
// present font size.
void tournament_text_draw(int x, int y, unsigned colour, int first_entry, int flag, std::int32_t wins);

// The elder-name class from cateyouken's eight thresholds, for a best rank
// and the tournaments served in sanyaku, in makuuchi and as a sekitori.
enum ElderClass : int { kElderClassNone = 0, kElderClassA = 1, kElderClassB = 2, kElderClassC = 3 };
ElderClass elder_class(int best_nameid, std::int32_t sanyaku, std::int32_t makuuti, std::int32_t sekitori);
