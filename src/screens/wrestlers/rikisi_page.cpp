#include "screens/wrestlers/rikisi_page.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/record_files.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/profile_card.h"
#include "screens/wrestlers/record_views.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kListRows = 20;
constexpr int kRightPanelOutline = 463;

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }

// ---- the left list -----------------------------------------------------------------
// A paged list mode: its list and length, its page and highlighted row, its
// caption and the row entries (name; record with and without absences).
struct ListMode {
  const std::array<std::int32_t, kRikisiCount>* list;  // nullptr: banduke_order by position
  const std::int32_t* count;                           // nullptr: every position
  std::int32_t* page;
  std::int32_t* row;
  int name_entry, absent_entry, record_entry;
};
const std::array<ListMode, 5> kListModes = {{
    {nullptr, nullptr, &rikisi_page_no, &rikisi_page_row, 6969, 6970, 6971},
    {nullptr, nullptr, nullptr, &own_list_row, 6972, 6973, 6974},
    {&kansen_list, &kansen_count, &kansen_page_no, &kansen_page_row, 6981, 6982, 6983},
    {&rinne_list, &rinne_count, &rinne_page_no, &rinne_page_row, 6984, 6985, 6986},
    {&kyuujou_list, &kyuujou_count, &kyuujou_list_page, &kyuujou_list_row, 6987, 6988, 6989},
}};

// The members of the player's stable the list shows, in order: empty places
// and wrestlers who left are skipped.
std::int32_t own_member_at(int k) {
  if (!heya_id_valid(own_heya)) return -1;
  int shown = 0;
  for (const std::int32_t s : heya_members[at(own_heya)]) {
    if (!rikisi_slot_valid(s) || rec(s).heyaID != own_heya) continue;
    if (shown++ == k) return s;
  }
  return -1;
}

// The list panel's tab highlight by mode (x from, x to).
struct TabSpan {
  int x1, x2;
};
constexpr std::array<TabSpan, 5> kListTabs = {{{3, 40}, {41, 78}, {79, 116}, {117, 154}, {155, 185}}};
// The list tab labels at y 63; the last one a half-width space after the
// fourth's five letters (x 155 would meet them).
constexpr std::array<TabSpan, 5> kListTabLabels = {{{7, 6933}, {45, 6934}, {83, 6935}, {120, 6936}, {157, 6937}}};

void list_draw(int mode, const BashoTally& tally) {
  if (mode < 0 || mode > 4 || (mode == kListRinne && play_mode() != kPlayModeComputerTraining)) return;
  const ListMode& m = kListModes[at(mode)];
  const std::int32_t lit = *m.row;
  // Only a row that lists a wrestler is lit: an empty list shows no selection.
  if (lit >= 0 && lit < 40 && lit % 2 == 0 && rikisi_page_list_slot(mode, lit / 2) >= 0) {
    const int x = button_table_a.left[at(lit)], y = button_table_a.top[at(lit)];
    DrawBox(x, y, x + 180, y + 17, colour_panel_lit(), 1);
  }
  for (int k = 0; k < kListRows; ++k) {
    const std::int32_t s = rikisi_page_list_slot(mode, k);
    if (s < 0) continue;
    const std::size_t l = at(2 * k), r = at(2 * k + 1);
    const int rx = button_table_a.left[r], ry = button_table_a.top[r];
    // The name ends a half-width space before the record in the right slot.
    fitted_string(button_table_a.left[l], button_table_a.top[l], rx - ui_half_space(),
                  format_checked(ui(m.name_entry),
                                 {FormatArg(banduke_label[at(s)].data()), FormatArg(text_of(ring_name_of(s)).c_str())}),
                  colour_black());
    if (tally.absences[at(s)] > 0) {
      DrawFormatString(rx, ry, colour_black(), ui(m.absent_entry), tally.wins[at(s)], tally.losses[at(s)],
                       tally.absences[at(s)]);
    } else {
      DrawFormatString(rx, ry, colour_black(), ui(m.record_entry), tally.wins[at(s)], tally.losses[at(s)]);
    }
  }
}

// The pages of a list of 20 a page; an empty list still shows its one page.
std::int32_t pages_of(std::int32_t count) {
  return std::max<std::int32_t>(1, saturate_i32((std::int64_t{count} + 19) / 20));
}

void list_caption_draw(int mode) {
  const unsigned black = colour_black();
  switch (mode) {
    case kListBanduke: DrawFormatString(3, 78, black, ui(6938), rikisi_page_no + 1); break;
    case kListOwnHeya: DrawString(3, 78, ui(6939), black); break;
    case kListKansen: DrawFormatString(3, 78, black, ui(6940), kansen_page_no + 1, pages_of(kansen_count)); break;
    case kListRinne:
      if (play_mode() == kPlayModeComputerTraining) {
        DrawFormatString(3, 78, black, ui(6941), rinne_page_no + 1, pages_of(rinne_count));
      }
      break;
    case kListKyuujou: DrawFormatString(3, 78, black, ui(6942), kyuujou_list_page + 1, pages_of(kyuujou_count)); break;
    default: break;
  }
}

// ---- tabs and toggles ------------------------------------------------------------------
void toggles_draw(std::int32_t rikisi) {
  const RikisiRecord& r = rec(rikisi);
  const unsigned black = colour_black(), off = colour_caption_off(), lit = colour_panel_lit();
  DrawBox(506, 24, 636, 40, colour_panel(), 1);
  DrawString(508, 24, ui(6927), black);
  if (r.kansenflag == 1) {
    DrawBox(556, 24, 588, 40, lit, 1);
    DrawString(556, 24, ui(6928), black);
    DrawString(588, 24, ui(6929), off);
  } else {
    DrawBox(588, 24, 636, 40, lit, 1);
    DrawString(556, 24, ui(6930), off);
    DrawString(588, 24, ui(6931), black);
  }
}

// The rotation mark under the portrait, moved left where it would cross the
// right panel's outline.
void rinne_mark_draw(std::int32_t rikisi) {
  if (play_mode() == kPlayModeComputerTraining && rec(rikisi).rinne == 1) {
    const int x = std::min(430, kRightPanelOutline - 2 - GetDrawStringWidth(ui(6932), -1));
    DrawString(x, 350, ui(6932), colour_panel_lit());
  }
}

// The normal/training switch, under the portrait's box (the whole portrait
// ends above it).
constexpr int kSwitchTop = 350, kSwitchRight = 380;
void switch_draw() {
  const unsigned black = colour_black(), off = colour_caption_off(), lit = colour_panel_lit();
  const bool training = rikisi_page_training == 1;
  ui_font_set(Face::small);
  DrawBox(280, kSwitchTop, kSwitchRight, 365, colour_panel(), 1);
  DrawBox(training ? 330 : 280, kSwitchTop, training ? kSwitchRight : 330, 365, lit, 1);
  DrawString(285, 352, "normal", training ? off : black);
  DrawString(331, 352, "training", training ? black : off);
}

void tabs_draw(std::int32_t rikisi, bool controls) {
  const int mode = rikisi_list_mode;
  if (mode >= 0 && mode <= 4) {
    if (mode != kListRinne || play_mode() == kPlayModeComputerTraining) {
      DrawBox(kListTabs[at(mode)].x1, 60, kListTabs[at(mode)].x2, 76, colour_panel(), 1);
    }
  } else {
    DrawBox(kListTabs[4].x1, 60, kListTabs[4].x2, 76, colour_panel(), 1);
  }
  ui_font_set(Face::small);
  side_panel_draw(rikisi_page_tab, 6943);
  if (controls) toggles_draw(rikisi);
  rinne_mark_draw(rikisi);
  for (int m = 0; m < 5; ++m) {
    if (m == kListRinne && play_mode() != kPlayModeComputerTraining) continue;
    DrawString(kListTabLabels[at(m)].x1, 63, ui(kListTabLabels[at(m)].x2), colour_text());
  }
  list_caption_draw(mode);
  if (mode == kListBanduke) ui_panel_caption_button_draw();
  if (mode == kListBanduke || mode == kListKansen || mode == kListRinne || mode == kListKyuujou) {
    ui_panel_prev_arrow_draw();
    ui_panel_next_arrow_draw();
  }
  if (rikisi_page_tab == 0 || rikisi_page_tab == 1) {
    ui_corner_prev_arrow_draw();
    ui_corner_next_arrow_draw();
  } else if (rikisi_page_tab == 2) {
    ui_corner_caption_button_draw();
  }
  ui_tab_own_heya_draw_active();
}

// ---- the header ----------------------------------------------------------------------------
// The previous tournament's record entries: by (sekitori with absences,
// lower with absences, no absences) and then by the rank number (2 or
// more, 1, below).
constexpr std::array<int, 3> kPreviousFirst = {6960, 6963, 6966};
constexpr int kEditorButtonLeft = 465;  // the editor caption button right of the rank line

void header_draw(std::int32_t rikisi, const BashoTally& tally) {
  const RikisiRecord& r = rec(rikisi);
  const unsigned grey = colour_text();
  ui_font_set(Face::normal);
  DrawString(283, 24, ui(r.touzai == 1 ? 6949 : 6950), grey);
  const char* rank = rank_name(r.banduke_nameid);
  // Left of the editor button at x 465.
  const auto rank_line = [&](int entry, std::initializer_list<FormatArg> args) {
    fitted_string(299, 24, kEditorButtonLeft, format_checked(ui(entry), args), grey);
  };
  if (r.banduke_suuji >= 2) {
    rank_line(6951, {FormatArg(rank), FormatArg(static_cast<int>(r.banduke_suuji)), FormatArg(r.age)});
  } else if (r.banduke_suuji == 1) {
    rank_line(6952, {FormatArg(rank), FormatArg(r.age)});
  } else {
    const bool kadoban = r.banduke_nameid == banduke_class::oozeki && r.kadoban == 1;
    rank_line(kadoban ? 6953 : 6954, {FormatArg(rank), FormatArg(r.age)});
  }
  DrawFormatString(187, 24, colour_choice(), ui(6955), text_of(ring_name_of(r)).c_str());
  const std::size_t s = at(rikisi);
  if (tally.absences[s] > 0) {
    DrawFormatString(187, 40, grey, ui(6956), tally.wins[s], tally.losses[s], tally.absences[s]);
  } else {
    DrawFormatString(187, 40, grey, ui(6957), tally.wins[s], tally.losses[s]);
  }
  const bool entered_before = r.nyuumon_year < year || (r.nyuumon_year == year && r.nyuumon_month < month - 1);
  if (basho_count <= 0 || !entered_before) return;
  DrawString(263, 40, ui(r.hist_touzai[0] == 1 ? 6958 : 6959), grey);
  const int n = r.hist_nameid[0], su = r.hist_suuji[0], w = r.hist_win[0], l = r.hist_lost[0];
  const std::int32_t a = stored_absences(n, w, l);
  const int first = kPreviousFirst[a == 0 ? 2 : (n <= 5 ? 0 : 1)];
  const char* name = rank_name(n);
  if (a > 0) {
    if (su >= 2) {
      DrawFormatString(287, 40, grey, ui(first), name, su, w, l, a);
    } else {
      DrawFormatString(287, 40, grey, ui(first + (su == 1 ? 1 : 2)), name, w, l, a);
    }
  } else if (su >= 2) {
    DrawFormatString(287, 40, grey, ui(first), name, su, w, l);
  } else {
    DrawFormatString(287, 40, grey, ui(first + (su == 1 ? 1 : 2)), name, w, l);
  }
}

// ---- caption buttons -------------------------------------------------------------------------
void caption_draw(int row, const UiRect& rect) {
  ui_caption_button_draw(caption_table[at(row)].data(), rect.x1, rect.y1, rect.x2, rect.y2);
}

void captions_draw(std::int32_t rikisi) {
  const RikisiRecord& r = rec(rikisi);
  const SakusenRecord& s = sakusen_table[at(rikisi)];
  const bool own = r.heyaID == own_heya;
  const bool free_mode = play_mode() == kPlayModeComputerTraining && game_mode[kGameModeOwnHeyaOnly] == 0;
  if (play_mode() == kPlayModeOwnWrestler) caption_draw(11, kPageCornerButton);
  if (free_mode) caption_draw(13, kPageEditButton);
  if (rikisi_tactic_access(rikisi) && (show_other_heya_details == 1 || own)) {
    const bool learned = s.mode == sakusen_mode::gakushuu || s.mode == sakusen_mode::deep;
    if (!learned && r.sousaflag == 0) caption_draw(14, kPageTacticButton);
    if (r.sousaflag == 1) {
      caption_draw(10, kPageModeButton);
    } else if (s.mode >= sakusen_mode::kitei && s.mode <= sakusen_mode::deep) {
      caption_draw(15 + s.mode, kPageModeButton);
    }
  }
  if (rikisi_bout_offered(rikisi)) caption_draw(12, kPageCornerButton);
}

// ---- the message strip ----------------------------------------------------------------------
// The three explanation lines (y 369, 385, 401) by hand operation and tactic
// mode; sset's middle line in memory-short mode in `short_middle`.
struct ExplanationSet {
  std::array<int, 3> lines;
  int short_middle;
};
// [play mode 0, play mode 1][hand operation, kitei .. deep]
constexpr std::array<std::array<ExplanationSet, 6>, 2> kExplanations = {{
    {{{{7147, 7149, 7148}, 0},
      {{7131, 7132, 7133}, 0},
      {{7134, 7135, 7136}, 0},
      {{7137, 7138, 7140}, 7139},
      {{7141, 7142, 7143}, 0},
      {{7144, 7145, 7146}, 0}}},
    {{{{7169, 7171, 7170}, 0},
      {{7153, 7154, 7155}, 0},
      {{7156, 7157, 7158}, 0},
      {{7159, 7160, 7162}, 7161},
      {{7163, 7164, 7165}, 0},
      {{7166, 7167, 7168}, 0}}},
}};

void explanations_draw(std::int32_t rikisi) {
  const RikisiRecord& r = rec(rikisi);
  const bool own = r.heyaID == own_heya;
  const int pm = play_mode();
  if (pm != kPlayModeComputerTraining && !(pm == kPlayModeOwnTraining && own)) return;
  const int mode = sakusen_table[at(rikisi)].mode;
  const unsigned grey = colour_text();
  int row = -1;
  if (r.sousaflag == 1) {
    row = 0;
  } else if (mode >= sakusen_mode::kitei && mode <= sakusen_mode::deep) {
    row = 1 + mode;
  }
  if (row >= 0) {
    const ExplanationSet& e = kExplanations[at(pm)][at(row)];
    for (int k = 0; k < 3; ++k) {
      const int entry = k == 1 && e.short_middle != 0 && memoryfusokuflag != 0 ? e.short_middle : e.lines[at(k)];
      DrawString(187, 369 + 16 * k, ui(entry), grey);
    }
  }
  if (pm != 1) return;
  DrawString(187, 429, ui(7150), grey);
  // In the small font, above the list links at y 460.
  ui_font_set(Face::small);
  const std::int32_t pick = sakusen_pick[at(rikisi)];
  if (pick == 0) {
    DrawString(187, 445, ui(7151), grey);
  } else {
    const bool known = pick > 0 && pick < kStyleRows;
    DrawFormatString(187, 445, grey, ui(7152), known ? text_of(waza_pattern_table.names[at(pick)]).c_str() : "");
  }
  ui_font_set(Face::normal);
}

void practice_line_draw(std::int32_t rikisi) {
  ui_font_set(Face::normal);
  if (memoryfusokuflag != 0) {
    // In the small font, so that the label fits its 48-pixel button.
    ui_font_set(Face::small);
    DrawString(575, 433, ui(7126), colour_choice());
    ui_font_set(Face::normal);
    return;
  }
  if (langmode != 0) return;
  DrawString(575, 433, ui(7123), colour_choice());
  ui_font_set(Face::small);
  const int count = rec(rikisi).ai_keiko_count;
  if (count == 101) {
    DrawFormatString(540, 449, colour_text(), ui(7124), 1000);
  } else {
    DrawFormatString(540, 449, colour_text(), ui(7125), 2 * count);
  }
}

// ---- the training plan ------------------------------------------------------------------------
// The plan's values on the grid's cells, and its total on its box.
void training_draw(std::int32_t rikisi) {
  keiko_total_recompute(rikisi);
  const auto& plan = keiko_plan[at(rikisi)];
  // Each column's field, from its cells' x (the third ends at the right panel's outline).
  constexpr std::array<int, 3> kFieldBottom = {357, 295, 229};
  for (int column = 1; column <= 3; ++column) {
    const int x = keiko_cell_x({0, column, 0});
    DrawBox(x, 102, x + 15, kFieldBottom[at(column - 1)], colour_plan_field(), 1);
  }
  DrawBox(358, 215, 380, 230, keiko_total_over_stamina(rikisi) ? colour_plan_over() : colour_plan_ok(), 1);
  ui_font_set(Face::small);
  const auto points = [&](int slot) { return saturate_i32(std::int64_t{kKeikoPointsPerStep} * plan[at(slot)]); };
  for (const KeikoPlanCell& c : kKeikoPlanCells) {
    DrawFormatString(keiko_cell_text_x(c), keiko_cell_y(c), colour_choice(), "%d", points(c.slot));
  }
  DrawFormatString(360, 216, colour_black(), "%d", points(kKeikoTotalSlot));
}

bool gone() { return window_gone_check(); }

}  // namespace

bool rikisi_tactic_access(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return false;
  return rec(rikisi).heyaID == own_heya ||
         (play_mode() == kPlayModeComputerTraining && game_mode[kGameModeOwnHeyaOnly] == 0);
}

bool rikisi_bout_offered(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi) || (play_mode() != kPlayModeComputerTraining && play_mode() != kPlayModeOwnTraining) ||
      day < 11 || day > 25) {
    return false;
  }
  const RikisiRecord& r = rec(rikisi);
  const std::size_t d = at(day - 11);
  return r.heyaID == own_heya && r.winflag[d] != 1 && r.lostflag[d] != 1 && r.aite[d] != kAiteNone &&
         r.aite[d] != kAiteAbsent;
}

std::int32_t rikisi_page_list_slot(int mode, int k) {
  if (k < 0 || k >= kListRows || mode < 0 || mode > 4) return -1;
  if (mode == kListOwnHeya) return own_member_at(k);
  const ListMode& m = kListModes[at(mode)];
  const PagedList list{m.count == nullptr ? kRikisiCount : *m.count, kListRows};
  const std::int64_t first = std::int64_t{kListRows} * *m.page;
  if (first < 0 || first >= kRikisiCount) return -1;
  const std::int32_t item = paged_list_item(list, static_cast<std::int32_t>(first), k);
  if (item < 0 || item >= kRikisiCount) return -1;
  const std::int32_t s = m.list == nullptr ? banduke_order[at(item)] : (*m.list)[at(item)];
  return rikisi_slot_valid(s) ? s : -1;
}

RikisiListPlace rikisi_list_place(int mode) {
  if (mode < 0 || mode > 4) return {nullptr, nullptr, 0};
  const ListMode& m = kListModes[at(mode)];
  std::int32_t count = m.count == nullptr ? kRikisiCount : *m.count;
  if (mode == kListOwnHeya) {
    count = 0;
    while (own_member_at(count) >= 0) ++count;
  }
  return {m.page, m.row, count};
}

void rikisi_page_draw(std::int32_t rikisi, bool controls) {
  if (!rikisi_slot_valid(rikisi)) return;
  static BashoTally tally;
  if (!basho_tally_count(tally)) return;
  ui_font_set(Face::normal);
  // A withdrawn man's label ends the hometown line, left of the right
  // panel's outline: the portrait's box, where the label would lie on his
  // portrait, has no place clear of it. His reason keeps clear of the
  // portrait's edge, or, where the card's strength lines take its rows,
  // follows the switch under the portrait.
  int hometown_right = kCardNoRight;
  if (kyuujousettei == 1 && kyuujou_flag[at(rikisi)] == 1) {
    const int label_x = kRightPanelOutline - 2 - GetDrawStringWidth(ui(6922), -1);
    DrawString(label_x, 56, ui(6922), colour_warning());
    hometown_right = label_x - ui_half_space(Face::normal);
    ui_font_set(Face::small);
    const std::string reason = text_of(kyuujou_riyuu[at(rikisi)]);
    if (card_training_marks_shown(rikisi)) {
      fitted_string(kSwitchRight + ui_half_space(Face::small), 352, kRightPanelOutline - 2, reason, colour_text());
    } else if (rikisi_page_training == 1) {
      // The plan's first field runs down to y 357 under the reason's place:
      // the reason starts past its cells and ends before the third column.
      constexpr int kPastField = keiko_cell_x({0, 1, 0}) + kKeikoCellWidth;
      string_clear_of(kPastField, kPastField, 335, card_ability_place(29).x, reason, colour_text());
    } else {
      string_clear_of(267, 267, 335, kCardPortraitLeft, reason, colour_text());
    }
    ui_font_set(Face::normal);
  }
  for (int k = 0; k < 4; ++k) DrawString(200 + 100 * k, 460, ui(6923 + k), colour_choice());
  DrawBox(3, 76, 183, 475, colour_panel(), 1);
  tabs_draw(rikisi, controls);
  if (gone()) return;
  header_draw(rikisi, tally);
  // The caption buttons go under the card's lines, which reach their lower edge.
  if (controls) captions_draw(rikisi);
  if (gone()) return;
  // The portrait ends at the right panel's outline and above the switch; the
  // training view's grid lies across its box, so that view draws none.
  const CardLimits limits{.portrait_right = rikisi_page_training == 1 ? kCardNoPortrait : kRightPanelOutline,
                          .portrait_bottom = kSwitchTop,
                          .hometown_right = hometown_right};
  if (rikisi_profile_draw(rikisi, 0, limits) == 0) return;
  if (controls) switch_draw();
  ui_font_set(Face::small);
  list_draw(rikisi_list_mode, tally);
  if (!record_view_draw(rikisi)) return;
  practice_line_draw(rikisi);
  ui_font_set(Face::normal);
  explanations_draw(rikisi);
  // Inside the rectangle that answers, (400, 230)-(448, 246).
  if (controls) fitted_string(400, 230, 448, ui(7172), colour_choice());
  if (rikisi_page_training == 1) training_draw(rikisi);
  ui_font_set(Face::normal);
}
