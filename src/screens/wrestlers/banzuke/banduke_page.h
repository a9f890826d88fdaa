// The parts of a banzuke picture that the current and the archived view
// draw alike: a cell's lines from its rank class's text entries, the
// heading, the left panel with the active view tab, and the division and
// mode buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The text entries of one rank class's cells in one mode. For classes 4-9
// `first` serves rank number 1 and `other` every other number (which is
// passed first); classes 0-3 have one entry of each kind, `first` and
// `other` alike. A record pair is with absences / without.
struct BandukeNameEntries {
  int first, other;
};
struct BandukeRecordEntries {
  int first_absent, first, other_absent, other;
};

// The name line's text: (rank number,) ring name, age.
std::string banduke_name_text(const BandukeNameEntries& e, int rank_class, std::int32_t suuji, const char* sikona,
                              std::int32_t age);
// The record line's text: wins, losses, (absences when above 0,) hometown, stable.
std::string banduke_record_text(const BandukeRecordEntries& e, int rank_class, std::int32_t suuji, std::int32_t wins,
                                std::int32_t losses, std::int32_t absences, const char* hometown, const char* heya);

// A cell's name line at (x, y) and its record line at (x + 16, y + unit), in
// their fonts; a text too wide for its column is drawn smaller. The record
// line is the text `make` builds with the hometown as long as the column
// holds it: an English label's group in full ("Saitama" for "Saita.") where
// that line fits at its font, else the label.
void banduke_name_line_draw(std::int32_t x, std::int32_t y, int font, const std::string& text, unsigned colour);
void banduke_record_line_draw(std::int32_t x, std::int32_t y, std::int32_t unit, int font, const char* label,
                              const std::function<std::string(const char* hometown)>& make);
// A mark at (x, y + unit) in the record line's font.
void banduke_mark_draw(std::int32_t x, std::int32_t y, std::int32_t unit, int font, const std::string& text,
                       unsigned colour);

// The picture's start: cleared screen and frame, the title entry at
// (title_x, 24) with the shown text, the two column headings at (291, 40)
// and (514, 40), the left panel filled and the active view tab (0 current,
// 1 archived) lit. False when the window went while the frame was drawn.
bool banduke_picture_begin(int title_x, const std::string& title, int east_entry, int west_entry, int active_tab);
// The view tabs' labels at (15, 63) and (79, 63), small and grey.
void banduke_view_tabs_draw(int current_entry, int archived_entry);
// The picture's foot: the active banzuke tab, the help line at (187, 369),
// the two list buttons' labels at (200, 460) and (300, 460); the division
// buttons (button_table_a 0, 2, ..., 10) with `lit_division` filled and
// labels from `division_first`; in Japanese the mode buttons 20 (graded) and
// 21 (uniform) with the mode in force filled and labels from `mode_first`.
// Then the picture is presented and the view pauses 200 ms.
void banduke_picture_end(int help_entry, int lists_first, int lit_division, int division_first, int mode_first,
                         std::int32_t mode);
