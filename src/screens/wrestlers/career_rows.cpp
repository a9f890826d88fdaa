/*
 * Places text and boxes at fixed pixel columns, and makes room by shrinking the font or taking
 * shorter words rather than by moving a column. Where a routine has several texts, it adds small
 * offsets to the number of the first, so the order of those interface texts is part of the
 * contract. The side panel and its rows are drawn under a SmallFont, while rank_text_draw and
 * tournament_text_draw keep the caller's font. elder_class draws nothing and only compares its
 * arguments with thresholds.
 */
#include "screens/wrestlers/career_rows.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/rikisi.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

// The small font for the life of one drawing routine.
class SmallFont {
 public:
  // was_ is set in the initializer list, before the body changes the size, so it holds the
  // caller's size; read any later, it would hold the small one.
  SmallFont() : was_(GetFontSize()) { ui_font_set(Face::small); }
  ~SmallFont() { SetFontSize(was_); }
  // A copy would put the size back a second time when it died, so there are none.
  SmallFont(const SmallFont&) = delete;
  SmallFont& operator=(const SmallFont&) = delete;

 private:
  int was_;
};

// Five tabs of 34 pixels from x 466 end at x 636, where the panel's fill ends.
constexpr int kViewTabs = 5;

}  // namespace

// Each row takes two neighbouring table entries: j 3 reads entry 6 here and entry 7 in
// panel_cell_right. j is not checked, so it must be a row the table has; a negative one would
// become a huge index in the cast.
PanelCell panel_cell_left(int j) {
  const auto e = static_cast<std::size_t>(2 * j);
  return {button_table_b.left[e], button_table_b.top[e]};
}

PanelCell panel_cell_right(int j) {
  const auto e = static_cast<std::size_t>(2 * j + 1);
  return {button_table_b.left[e], button_table_b.top[e]};
}

void small_fitted_string(int x, int y, int right, const std::string& text, unsigned colour) {
  const SmallFont small;
  fitted_string(x, y, right, text, colour);
}

namespace {
// A bout line: its mark ("" none), its text and its length, the parts of the
// entry's line before and after its tab ("" after a line without one).
struct BoutLine {
  std::string mark, text, length;
};
// Only the first tab divides the line. A line that ends in its tab gets an empty length and is
// then laid out like one without a tab.
BoutLine bout_line_split(const char* mark, const std::string& line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return {mark, line, ""};
  return {mark, line.substr(0, tab), line.substr(tab + 1)};
}
// The width of the length with the half-width space before it; 0 without one.
int length_width(const BoutLine& l) {
  return l.length.empty() ? 0 : ui_half_space() + GetDrawStringWidth(l.length.c_str(), -1);
}
// Measured at the present font size, so the answer is stale after any SetFontSize and has to be
// asked for again.
int bout_line_width(const BoutLine& l) {
  return GetDrawStringWidth(l.mark.c_str(), -1) + marked_line_gap(l.mark.c_str()) +
         GetDrawStringWidth(l.text.c_str(), -1) + length_width(l);
}
}  // namespace

// Formats and splits the line first, then looks for one size at which mark, text and length fit
// together. Only then is the length's width final, and the text gets what lies to its left.
void panel_bout_draw(int x, int y, const char* mark, unsigned mark_colour, int entry, const char* technique,
                     std::int32_t time, unsigned colour) {
  const BoutLine line = bout_line_split(
      mark != nullptr ? mark : "",
      format_checked(ui(entry), {FormatArg(kimarite_shown(technique, kKimariteBytes)), FormatArg(time)}));
  const SmallFont small;
  // Goes down one size at a time and stops at 1 even if the line is still too wide, so the loop
  // ends for every x. From x 514 a line has 120 pixels, from x 556 only 78.
  int size = GetFontSize();
  while (size > 1 && x + bout_line_width(line) > kPanelBoutRight) SetFontSize(--size);
  const int text_right = kPanelBoutRight - length_width(line);
  if (line.mark.empty()) {
    DrawString(x, y, line.text.c_str(), colour);
  } else {
    marked_line_draw(x, text_right, y, true, line.mark.c_str(), mark_colour, line.text, colour);
  }
  if (!line.length.empty()) {
    DrawString(kPanelBoutRight - GetDrawStringWidth(line.length.c_str(), -1), y, line.length.c_str(), colour);
  }
}

// Looks for the tab in the unformatted entry, the one panel_bout_draw formats and splits, so the
// column and its name appear or vanish together when the text is changed.
void panel_bout_label_draw(int y, int label, int line_entry) {
  if (std::string(ui(line_entry)).find('\t') == std::string::npos) return;
  const SmallFont small;
  DrawString(kPanelBoutRight - GetDrawStringWidth(ui(label), -1), y, ui(label), colour_black());
}

void panel_label_draw(int j, const char* text, unsigned colour) {
  const PanelCell l = panel_cell_left(j);
  small_fitted_string(l.x, l.y, panel_cell_right(j).x, text, colour);
}

// The fills come first, the labels over them and the outlines last, so that no fill covers a label
// or a line. View 2 fills the tab from x 534 to 568; a view outside 0 to 4 leaves every tab
// unfilled.
void side_panel_draw(int view, int first_label) {
  const SmallFont small;
  DrawBox(kUiRightPanel.x1, kUiRightPanel.y1, kUiRightPanel.x2, kUiRightPanel.y2, colour_panel(), 1);
  if (view >= 0 && view < kViewTabs) DrawBox(466 + 34 * view, 45, 500 + 34 * view, 61, colour_panel(), 1);
  for (int v = 0; v < kViewTabs; ++v) DrawString(469 + 34 * v, 48, ui(first_label + v), colour_text());
  DrawBox(464, 44, 639, 367, colour_panel_outline(), 0);
  DrawBox(463, 43, 639, 367, colour_panel_outline(), 0);
}

const char* rank_name(int nameid) { return rank_class_name(nameid); }

void career_rows_draw(int first_entry, const std::vector<CareerRow>& rows) {
  // All black: the choice green does not read on the panel's fill.
  career_rows_draw(first_entry, rows, colour_black(), colour_black());
}

// The row's cells: the date ("Y10 Ht", 「10年初」: six half-widths), a
// half-width space, the side, a space, the rank up to the record.
constexpr int kDateX = 466, kSideX = 508, kRankX = 520, kRecordX = 578, kCupX = 622;

void career_rows_draw(int first_entry, const std::vector<CareerRow>& rows, unsigned colour, unsigned record_colour) {
  const SmallFont small;
  // The ranks of the whole page are worked out before a row is drawn, because one name that is too
  // long changes the form of them all. The callback finds its row by index, so classes must keep
  // the order of rows.
  std::vector<std::int32_t> classes;
  for (const CareerRow& row : rows) classes.push_back(row.nameid);
  const std::vector<std::string> ranks =
      rank_class_column_fitted(classes, kRankX, kRecordX, -1, [&](std::size_t i, const char* name) {
        return rows[i].suuji != 0 ? format_checked(ui(first_entry + 3), {FormatArg(name), FormatArg(rows[i].suuji)})
                                  : format_checked(ui(first_entry + 4), {FormatArg(name)});
      });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CareerRow& row = rows[i];
    const int y = row.y;
    // A number outside 0 to 5 is shown as row 0, so tournament_name is given only rows within that
    // range.
    const int basho = row.basho_row >= 0 && row.basho_row < 6 ? row.basho_row : 0;
    DrawFormatString(kDateX, y, colour, ui(first_entry), row.year2, tournament_name(basho, true));
    DrawString(kSideX, y, ui(first_entry + (row.touzai == 1 ? 1 : 2)), colour);
    DrawString(kRankX, y, ranks[i].c_str(), colour);
    const std::int32_t absences = stored_absences(row.nameid, row.win, row.lost);
    if (absences > 0) {
      const int entry = first_entry + (row.nameid <= 5 ? 5 : 6);
      DrawFormatString(kRecordX, y, record_colour, ui(entry), row.win, row.lost, absences);
    } else {
      DrawFormatString(kRecordX, y, record_colour, ui(first_entry + 7), row.win, row.lost);
    }
    if (row.yuushou == 1) DrawString(kCupX, y, ui(first_entry + 8), colour);
  }
}

// Zero and negative numbers both end at the third entry, which shows the rank name alone.
void rank_text_draw(int x, int y, unsigned colour, int first_entry, int nameid, int suuji) {
  if (suuji >= 2) {
    DrawFormatString(x, y, colour, ui(first_entry), rank_name(nameid), suuji);
  } else {
    DrawFormatString(x, y, colour, ui(first_entry + (suuji == 1 ? 1 : 2)), rank_name(nameid));
  }
}

// For 7 to 9 the offset is flag - 5, so flag 8 takes first_entry + 3. Flags 1 to 6, and negative
// ones, reach the last branch.
void tournament_text_draw(int x, int y, unsigned colour, int first_entry, int flag, std::int32_t wins) {
  if (flag == 0) {
    DrawString(x, y, ui(first_entry), colour);
  } else if (flag >= 7 && flag <= 9) {
    DrawString(x, y, ui(first_entry + flag - 5), colour);
  } else if (flag > 9) {
    DrawFormatString(x, y, colour, ui(first_entry + 5), wins);
  } else {
    DrawFormatString(x, y, colour, ui(first_entry + 1), flag);
  }
}

// A smaller nameid is a higher rank, so ranks pass with <= and counts with >=. The classes are
// tried from A down and one fulfilled condition is enough: a best rank equal to c[3] that misses
// every A condition gives B whatever the counts. Class C looks at counts alone.
ElderClass elder_class(int best_nameid, std::int32_t sanyaku, std::int32_t makuuti, std::int32_t sekitori) {
  const auto& c = cateyouken;
  if (best_nameid <= c[0] || sanyaku >= c[1] || makuuti >= c[2]) return kElderClassA;
  if (best_nameid <= c[3] || makuuti >= c[4] || sekitori >= c[5]) return kElderClassB;
  if (makuuti >= c[6] || sekitori >= c[7]) return kElderClassC;
  return kElderClassNone;
}
