/*
 * Composes the texts of banzuke cells and draws them together with the picture around them. A
 * picture starts with banduke_picture_begin, which clears the screen, so cells and view tab labels
 * come after it; banduke_picture_end draws the foot and presents the result. The line helpers
 * share the library's current font: each sets its own size and then puts the normal face back for
 * whatever is drawn next.
 */
#include "screens/wrestlers/banzuke/banduke_page.h"

#include "model/rikisi.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/archive.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"

namespace {

// Also the width left for a mark, which stands in this gap before the record line.
inline constexpr int kRecordIndent = 16;
inline constexpr int kScreenRight = 636;
// Division d sits on button 2 * d; the tab's input tests the same numbers, and 20 and 21 for the
// modes, so both must change together.
inline constexpr std::array<int, 6> kDivisionButtons = {0, 2, 4, 6, 8, 10};
inline constexpr int kGradedButton = 20;
inline constexpr int kUniformButton = 21;

// Classes 0-3 are never numbered, and rank number 1 has a text entry of its own.
bool numbered(int rank_class, std::int32_t suuji) { return rank_class > banduke_class::komusubi && suuji != 1; }

// A line ends at its column's right edge: a half-width space of its font
// before the west column's start for the east one, the main area's edge for
// the west one.
int column_right(std::int32_t x, int font) {
  return x < kBandukeWestX ? kBandukeWestX - ui_half_space(font) : kScreenRight;
}

// The size set here would carry over to later text, so the normal face is restored after drawing.
void line_draw(std::int32_t x, std::int32_t y, int font, const std::string& text, unsigned colour, int right) {
  SetFontSize(font);
  fitted_string(x, y, right, text, colour);
  ui_font_set(Face::normal);
}

void label_at_button(int button, int entry) {
  DrawString(button_table_a.left[static_cast<std::size_t>(button)],
             button_table_a.top[static_cast<std::size_t>(button)], ui(entry), colour_black());
}

}  // namespace

// The argument list must match the entry's placeholders: the numbered entry takes the rank number
// before name and age, the other only name and age.
std::string banduke_name_text(const BandukeNameEntries& e, int rank_class, std::int32_t suuji, const char* sikona,
                              std::int32_t age) {
  if (numbered(rank_class, suuji))
    return format_checked(ui(e.other), {FormatArg(suuji), FormatArg(sikona), FormatArg(age)});
  return format_checked(ui(e.first), {FormatArg(sikona), FormatArg(age)});
}

std::string banduke_record_text(const BandukeRecordEntries& e, int rank_class, std::int32_t suuji, std::int32_t wins,
                                std::int32_t losses, std::int32_t absences, const char* hometown, const char* heya) {
  // The rank number only selects the entry here; unlike in the name line, it is not passed to the
  // format.
  const bool other = numbered(rank_class, suuji);
  // Zero or less takes the shorter entry, which has no place for absences.
  if (absences > 0) {
    return format_checked(
        ui(other ? e.other_absent : e.first_absent),
        {FormatArg(wins), FormatArg(losses), FormatArg(absences), FormatArg(hometown), FormatArg(heya)});
  }
  return format_checked(ui(other ? e.other : e.first),
                        {FormatArg(wins), FormatArg(losses), FormatArg(hometown), FormatArg(heya)});
}

void banduke_name_line_draw(std::int32_t x, std::int32_t y, int font, const std::string& text, unsigned colour) {
  line_draw(x, y, font, text, colour, column_right(x, font));
}

// Builds the text with the label first, then tries the full group name and keeps it only if it
// fits without shrinking. In the west column a longer text ending exactly at 636 is taken, one
// ending at 637 is not.
void banduke_record_line_draw(std::int32_t x, std::int32_t y, std::int32_t unit, int font, const char* label,
                              const std::function<std::string(const char* hometown)>& make) {
  const std::int32_t left = x + kRecordIndent;
  std::string text = make(label);
  const std::string group = hometown_group_of_label(label);
  if (!group.empty()) {
    const std::string longer = make(group.c_str());
    // The width is measured in the current font, so the record font must be set before measuring.
    SetFontSize(font);
    if (left + GetDrawStringWidth(longer.c_str(), -1) <= column_right(x, font)) text = longer;
    ui_font_set(Face::normal);
  }
  line_draw(left, y + unit, font, text, colour_text(), column_right(x, font));
}

void banduke_mark_draw(std::int32_t x, std::int32_t y, std::int32_t unit, int font, const std::string& text,
                       unsigned colour) {
  // Left of the record line beside it.
  line_draw(x, y + unit, font, text, colour, x + kRecordIndent);
}

bool banduke_picture_begin(int title_x, const std::string& title, int east_entry, int west_entry, int active_tab) {
  ClearDrawScreen();
  ui_frame_draw();
  // Drawing the frame can end with the quit state set; the caller must then stop without drawing
  // cells or presenting.
  if (game_state == kGameStateQuit) return false;
  ui_font_set(Face::normal);
  DrawString(title_x, 24, title.c_str(), colour_text());
  DrawString(291, 40, ui(east_entry), colour_text());
  DrawString(514, 40, ui(west_entry), colour_text());
  DrawBox(3, 76, 183, 475, colour_panel(), 1);
  if (active_tab == 0) {
    // The tab's box ends at 76, where the panel begins, so the active tab and the panel read as
    // one area.
    DrawBox(3, 60, 62, 76, colour_panel(), 1);
  } else {
    DrawBox(63, 60, 126, 76, colour_panel(), 1);
  }
  return true;
}

void banduke_view_tabs_draw(int current_entry, int archived_entry) {
  // The small face stays set on return; banduke_picture_end selects the normal one itself.
  ui_font_set(Face::small);
  DrawString(15, 63, ui(current_entry), colour_text());
  DrawString(79, 63, ui(archived_entry), colour_text());
}

void banduke_picture_end(int help_entry, int lists_first, int lit_division, int division_first, int mode_first,
                         std::int32_t mode) {
  ui_tab_banduke_draw_active();
  ui_font_set(Face::normal);
  DrawString(187, 369, ui(help_entry), colour_text());
  DrawString(200, 460, ui(lists_first), colour_choice());
  DrawString(300, 460, ui(lists_first + 1), colour_choice());
  for (std::size_t d = 0; d < kDivisionButtons.size(); ++d) {
    // The fill comes before the label, which it would otherwise cover. A lit_division outside 0-5
    // lights no button.
    if (static_cast<int>(d) == lit_division) ui_button_a_fill(kDivisionButtons[d], colour_panel_lit());
    label_at_button(kDivisionButtons[d], division_first + static_cast<int>(d));
  }
  // Other languages get no mode buttons, in line with banduke_display_mode_checked, which fixes
  // English to the uniform mode.
  if (langmode == 0) {
    ui_button_a_fill(mode == kBandukeUniform ? kUniformButton : kGradedButton, colour_panel_lit());
    label_at_button(kGradedButton, mode_first);
    label_at_button(kUniformButton, mode_first + 1);
  }
  // Nothing drawn since banduke_picture_begin is presented before this call, so every cell must be
  // drawn by now.
  present_frame();
  WaitTimer(200);
}
