/*
 * Draws the stables tab and answers its input: the grid of stables beside the chosen stable's
 * faction, elders, figures and wrestlers. Drawing fills the shared `panel` with the rows and
 * positions shown, and the input handler tests clicks against that same state, so a draw has to
 * come before the input it serves. heya_tab_run gives both functions to screen_loop, and the
 * handler answers each pass with redraw, leave or none. Before leaving it sets screen_id or calls
 * a function that opens the other screen. The info panel can also be drawn by itself, which
 * refills `panel` too.
 */
#include "screens/stables/heya_tab.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/elder_order.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/grid.h"
#include "screens/stables/heya_settings.h"
#include "screens/stables/links.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 100;
constexpr int kPanelLines = 10;  // other elders a panel page
// Pages count from 0 here, while the panel prints the number one higher.
constexpr int kPanelPageLast = 39;
// One step of 15 above the first of the other elders at 170; the tenth of them stands at 170 + 15
// * 9 = 305.
constexpr int kMasterY = 155;
constexpr int kSettingsCaptionRow = 13;  // caption_table row of the settings button
constexpr int kNameInset = 12;           // the right column's ring names start left of their rectangles

// Text entries of the panel and the tab.
struct Texts {
  // Not every entry in use is listed: own_refused and head_refused are each passed together with
  // the entry after them, so those pairs must stay adjacent.
  int head_faction = 6448, head_faction_name = 6449, faction = 6450, faction_name = 6451;
  int master_sikona = 6452, master_sikona_plain = 6453, master_mark = 6454, director = 6455;
  int master_stock = 6456, master_age = 6458, master_heir = 6459, master_heir_elder = 6460, master_cate = 6462;
  int other_sikona = 6467, other_sikona_plain = 6468, other_mark = 6469, other_stock = 6470, other_age = 6472;
  int other_heir = 6473, other_cate = 6474;
  int panel_page = 6479, founded_first = 6480, founded = 6481, grid_page = 6482, members_caption = 6483;
  int retired_link = 6484, itimon_link = 6485, tosiyori_link = 6486;
  int rank_number = 6489, sikona_number = 6490, rank = 6491, sikona = 6492;
  int no_elders = 6493, offers_even = 6494, offers_owed = 6495, offers_closed = 6496, own_offers_closed = 6497;
  int own_offers_off = 6498, own_offers_on = 6499, points = 6500, own_points = 6501, other_points = 6502;
  int yokoduna = 6504, members = 6505, yuushou = 6506;
  int grid_label = 7322, help = 7323, help_page0 = 7324, help_page1 = 7325;
  int itimon_change = 7326, itimon_head = 7327, own_refused = 7328, head_refused = 7330;
};
constexpr Texts kText{};

constexpr UiRect kItimonChange{500, 460, 628, 476};
constexpr UiRect kItimonHead{500, 435, 628, 451};
constexpr UiRect kItimonLink{200, 460, 280, 476};
constexpr UiRect kTosiyoriLink{300, 460, 380, 476};
constexpr UiRect kRetiredLink{190, 420, 350, 440};
constexpr UiRect kFactionName{247, 140, 319, 152};
constexpr UiRect kSettingsButton{187, 111, 219, 126};
// The three rectangles of a line are 12 high while lines are 15 apart, so the master's ends at 167
// and the next starts at 170: one click cannot hit two lines.
constexpr UiRect stock_rect(int y) { return {250, y, 310, y + 12}; }
constexpr UiRect heir_rect(int y) { return {187, y, 207, y + 12}; }
constexpr UiRect sikona_rect(int y) { return {400, y, 460, y + 12}; }

// What a picture drew that the input answers to.
struct Panel {
  // A row of tosiyori_table, or -1 when the stable has no master; the master's line and its links
  // are then left out.
  int master = -1;
  std::vector<int> others;  // the other elders in elder order
  struct ShownRow {
    // The row in tosiyori_table and the y it was drawn at, from which the input handler rebuilds
    // the click rectangles.
    int row, y;
  };
  std::vector<ShownRow> lines;  // the other elders drawn on this page
  std::vector<int> wrestlers;   // the right column, slot 2n and 2n + 1
  // True for an elder of any kind, the master included, so it can be true while `others` is empty.
  bool has_elders = false;
  bool paged = false;
};
// Written by panel_collect and read by the drawing and input functions. It holds table rows and
// not copies, so names and ages are read afresh from the tables.
Panel panel;

void panel_collect(std::int32_t heya) {
  // Starts from an empty panel so that nothing of the stable shown before stays clickable.
  panel = Panel{};
  panel.master = heya_master_row(heya);
  const TosiyoriOrder order = tosiyori_display_order(tosiyori_table);
  for (const std::int32_t r : order) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    // Elders with sisyou_flag 1 are left out, as the master has a line of its own above this list.
    if (t.heyaID == heya && t.sisyou_flag != 1) panel.others.push_back(r);
  }
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (t.heyaID == heya) panel.has_elders = true;
  }
  panel.paged = heya_info_panel_paged(heya);
  for (int k = 0; k < static_cast<int>(panel.others.size()); ++k) {
    // Page 1 takes k from 10 to 19; k = 13 is drawn at 170 + 15 * 3 = 215. A page past the end
    // simply has no lines.
    if (k >= kPanelLines * heya_panel_page && k < kPanelLines * (heya_panel_page + 1)) {
      panel.lines.push_back({panel.others[static_cast<std::size_t>(k)], 170 + 15 * (k % kPanelLines)});
    }
  }
  for (const std::int32_t w : heya_members[static_cast<std::size_t>(heya)]) {
    // The member list alone is not enough: the wrestler's own record must name this stable too.
    if (rikisi_slot_valid(w) && rikisi_table[static_cast<std::size_t>(w)].heyaID == heya) panel.wrestlers.push_back(w);
  }
}

void faction_line_draw(std::int32_t heya, const TosiyoriRecord& master) {
  // The faction is taken from the master's record and not from the stable's, so a stable without a
  // master shows no faction line.
  const ItimonRecord* f = faction_record(master.itimonID);
  if (f == nullptr) return;
  const bool head = f->omo_heyaID == heya;
  small_text(187, 140, colour_text(), head ? kText.head_faction : kText.faction);
  small_format(259, 140, colour_choice(), head ? kText.head_faction_name : kText.faction_name, f->itimon_name.data());
}

// The age a half-width space after a five-kanji or ten-letter elder name at
// x 250 (x 315 would meet it).
constexpr int kAgeX = 316;

void master_line_draw(const TosiyoriRecord& t) {
  const int y = kMasterY;
  // The choice colour marks a ring name that answers a click; the input handler tests the same
  // geneki_rikisiID before it opens the profile.
  if (t.geneki_rikisiID >= 0) {
    small_format(400, y, colour_choice(), kText.master_sikona, t.geneki_sikona.data());
  } else {
    small_format(400, y, colour_text(), kText.master_sikona_plain, t.geneki_sikona.data());
  }
  small_text(202, y, colour_text(), kText.master_mark);
  if (tosiyori_director(t)) small_text(226, y, colour_warning(), kText.director);
  small_format(250, y, colour_choice(), kText.master_stock, t.tosiyori_name.data());
  small_format(kAgeX, y, colour_text(), kText.master_age, t.age, t.shuuninnen);
  // One mark at most stands at x 187: a wrestler as heir comes before an elder as heir, and the
  // category mark is drawn only when there is neither.
  if (t.keishousha_rikisi != -1) {
    small_text(187, y, colour_choice(), kText.master_heir);
  } else if (t.keishousha_tosiyoriID >= 0) {
    small_text(187, y, colour_choice(), kText.master_heir_elder);
  } else if (const int e = cate_mark_entry(kText.master_cate, t.cate); e != 0) {
    small_text(187, y, colour_text(), e);
  }
}

void other_line_draw(const TosiyoriRecord& t, int y) {
  if (t.geneki_rikisiID >= 0) {
    small_format(400, y, colour_choice(), kText.other_sikona, t.geneki_sikona.data());
  } else {
    small_format(400, y, colour_text(), kText.other_sikona_plain, t.geneki_sikona.data());
  }
  small_text(202, y, colour_text(), kText.other_mark);
  small_format(250, y, colour_choice(), kText.other_stock, t.tosiyori_name.data());
  small_format(kAgeX, y, colour_text(), kText.other_age, t.age, t.shuuninnen);
  // The heir mark here depends on tosiyori_lined_up, and there is no separate mark for an elder as
  // heir as on the master's line.
  if (tosiyori_lined_up(t)) {
    small_text(187, y, colour_choice(), kText.other_heir);
  } else if (const int e = cate_mark_entry(kText.other_cate, t.cate); e != 0) {
    small_text(187, y, colour_text(), e);
  }
}

void wrestlers_draw() {
  // Here the number is printed from 1 up, unlike the settings page, where 1 has a text without it.
  const auto numbered = [](std::int32_t w) { return rikisi_table[static_cast<std::size_t>(w)].banduke_suuji >= 1; };
  rank_column_draw(panel.wrestlers, kNameInset, font_small, colour_text(), [&](std::int32_t w, const char* rank) {
    return numbered(w)
               ? format_checked(ui(kText.rank_number),
                                {FormatArg(rank), FormatArg(rikisi_table[static_cast<std::size_t>(w)].banduke_suuji)})
               : format_checked(ui(kText.rank), {FormatArg(rank)});
  });
  // Stops where the second rectangle of a wrestler would not exist; the click test in
  // heya_tab_input keeps the same bound.
  for (std::size_t n = 0; n < panel.wrestlers.size() && 2 * n + 1 < button_table_b.left.size(); ++n) {
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(panel.wrestlers[n])];
    const std::size_t b = 2 * n + 1;
    small_format(button_table_b.left[b] - kNameInset, button_table_b.top[b], colour_choice(),
                 numbered(panel.wrestlers[n]) ? kText.sikona_number : kText.sikona, ring_name_of(r).data(), r.age);
  }
}

// The title ends a half-width space before the right column's caption at
// x 476, smaller where it would not.
void title_line(const std::string& text) { fitted_string(187, 24, 476 - ui_half_space(), text, colour_text()); }

void title_draw(std::int32_t heya) {
  const HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  const char* name = heya_name[static_cast<std::size_t>(heya)].data();
  // Without any elder a fixed text takes the title's place, and the stable's name is not printed.
  if (!panel.has_elders) {
    DrawString(187, 24, ui(kText.no_elders), colour_text());
    return;
  }
  int entry = 0;
  const bool own = heya == own_heya;
  // Stays null when the player has no valid stable; the second branch below catches that before
  // `mine` is read.
  const HeyaRecord* mine = heya_id_valid(own_heya) ? &heya_table[static_cast<std::size_t>(own_heya)] : nullptr;
  // The order decides the text: the own stable first, then whether the own side takes part in
  // offers, then whether this stable does, and only when both do, the balance between them.
  if (own) {
    entry = h.offer_flag == 0 ? kText.own_offers_off : kText.own_offers_on;
  } else if (mine == nullptr || mine->offer_flag != 1) {
    entry = kText.own_offers_closed;
  } else if (h.offer_flag != 1) {
    entry = kText.offers_closed;
  } else if (h.offer_balance[static_cast<std::size_t>(own_heya)] != 0) {
    title_line(format_checked(ui(kText.offers_owed),
                              {FormatArg(name), FormatArg(mine->offer_balance[static_cast<std::size_t>(heya)])}));
    return;
  } else {
    entry = kText.offers_even;
  }
  title_line(format_checked(ui(entry), {FormatArg(name)}));
}

void money_draw(std::int32_t heya) {
  const HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  // Each of the two training modes has its own texts, and the player's stable also shows its
  // training capacity. In other play modes no money line is drawn.
  if (play_mode() == kPlayModeComputerTraining) {
    DrawFormatString(187, 56, colour_text(), ui(kText.points), h.points);
  } else if (play_mode() == kPlayModeOwnTraining && heya == own_heya) {
    DrawFormatString(187, 56, colour_text(), ui(kText.own_points),
                     heya_training_capacity[static_cast<std::size_t>(heya)], h.points);
  } else if (play_mode() == kPlayModeOwnTraining) {
    DrawFormatString(187, 56, colour_text(), ui(kText.other_points), h.points);
  }
}

void grid_label(std::int32_t entry, int slot) {
  grid_label_draw(slot, ui_font_size(Face::small),
                  format_checked(ui(kText.grid_label),
                                 {FormatArg(entry), FormatArg(heya_name[static_cast<std::size_t>(entry)].data())}));
}

void heya_tab_draw() {
  heya_tosiyori_counts_make();
  ClearDrawScreen();
  ui_frame_draw();
  grid_draw(kHeyaGrid, heya_page_no, heya_page_row, grid_label);
  DrawString(187, 369, ui(kText.help), colour_text());
  DrawString(187, 385, ui(heya_page_no == 0 ? kText.help_page0 : kText.help_page1), colour_text());
  // Must come before the editor labels: it fills `panel`, whose has_elders is tested next.
  heya_info_panel_draw(selected_heya);
  if (editors_offered() && panel.has_elders) {
    DrawString(500, 460, ui(kText.itimon_change), colour_choice());
    DrawString(500, 435, ui(kText.itimon_head), colour_choice());
  }
  present_frame();
}

using Answer = ScreenAnswer;

// The stable shown changed by the grid or the keys.
Answer heya_selected() {
  // The grid functions have already moved the page and row; this carries the new position over to
  // the selection.
  selected_heya = grid_entry(heya_page_no, heya_page_row);
  // A later elder page of the former stable could be empty for this one, so the panel goes back to
  // its first page.
  heya_panel_page = 0;
  return Answer::redraw;
}

// The tests run in a fixed order and the first that acts ends the pass, so a new click area must
// be placed with the ones it overlaps in mind.
Answer heya_tab_input() {
  const std::int32_t heya = selected_heya;
  // The same condition as in heya_tab_draw, so the two editor areas answer only while their labels
  // are shown.
  const bool editors = editors_offered() && panel.has_elders;
  if (editors && ui_rect_clicked(kItimonChange) == 1) {
    // The player's own stable cannot change its faction here; it gets the refusal instead of the
    // editor.
    if (heya == own_heya) {
      editor_refusal(kText.own_refused, kText.own_refused + 1);
    } else {
      itimon_edit(heya);
    }
    return Answer::redraw;
  }
  if (editors && ui_rect_clicked(kItimonHead) == 1) {
    // A stable that already heads a faction is refused, since there is nothing to hand over to it.
    if (heads_a_faction(heya)) {
      editor_refusal(kText.head_refused, kText.head_refused + 1);
    } else {
      itimon_rename_on_leader_change(heya);
    }
    return Answer::redraw;
  }
  if (ui_rect_clicked(kItimonLink) == 1) {
    screen_id = ScreenId::heya_list;
    return Answer::leave;
  }
  if (ui_rect_clicked(kTosiyoriLink) == 1) {
    screen_id = ScreenId::tosiyori_list;
    return Answer::leave;
  }
  if (ui_rect_clicked(kRetiredLink) == 1) {
    r_rikisibetu_block_size = kRikisibetuBlockBytes;
    retirerikisi_list_browse(heya);
    return Answer::redraw;
  }
  if (panel.has_elders && ui_rect_clicked(kFactionName) == 1) {
    std::int32_t f = 0;
    // Only a faction number from 0 to kItimonCount - 1 opens the list; otherwise the press goes on
    // to the tests below.
    if (heya_faction(heya, f) && f >= 0 && f < kItimonCount) {
      WaitTimer(kPauseMs);
      heya_list_open(f);
      return Answer::leave;
    }
  }
  const TosiyoriRecord* master = panel.master >= 0 ? &tosiyori_table[static_cast<std::size_t>(panel.master)] : nullptr;
  if (master != nullptr && ui_rect_clicked(stock_rect(kMasterY)) == 1) {
    WaitTimer(kPauseMs);
    tosiyori_list_open(panel.master);
    return Answer::leave;
  }
  for (const Panel::ShownRow& l : panel.lines) {
    if (ui_rect_clicked(stock_rect(l.y)) != 1) continue;
    WaitTimer(kPauseMs);
    tosiyori_list_open(l.row);
    return Answer::leave;
  }
  if (master != nullptr && ui_rect_clicked(heir_rect(kMasterY)) == 1) {
    // A wrestler as heir opens his page. The elder below is considered only when the wrestler
    // field is exactly -1, which matches the order of the marks in master_line_draw.
    if (rikisi_slot_valid(master->keishousha_rikisi)) {
      WaitTimer(kPauseMs);
      own_heya_tab_open(master->keishousha_rikisi, true);
      return Answer::leave;
    }
    if (master->keishousha_rikisi == -1 && master->keishousha_tosiyoriID >= 0 &&
        master->keishousha_tosiyoriID < kTosiyoriCount) {
      WaitTimer(kPauseMs);
      tosiyori_list_open(master->keishousha_tosiyoriID);
      return Answer::leave;
    }
  }
  for (const Panel::ShownRow& l : panel.lines) {
    if (ui_rect_clicked(heir_rect(l.y)) != 1) continue;
    const std::int32_t w = tosiyori_table[static_cast<std::size_t>(l.row)].keishousha_rikisi;
    // Without a valid wrestler as heir the mark is no link, and the search goes on with the other
    // lines.
    if (!rikisi_slot_valid(w)) continue;
    WaitTimer(kPauseMs);
    own_heya_tab_open(w, true);
    return Answer::leave;
  }
  // The paging area answers only when the last draw showed a page number.
  if (panel.paged && line_page_clicked(heya_panel_page, kPanelPageLast)) return Answer::redraw;
  if (master != nullptr && master->geneki_rikisiID >= 0 && ui_rect_clicked(sikona_rect(kMasterY)) == 1) {
    retirerikisi_profile_show(master->geneki_rikisiID);
    return Answer::redraw;
  }
  for (const Panel::ShownRow& l : panel.lines) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(l.row)];
    if (t.geneki_rikisiID < 0 || ui_rect_clicked(sikona_rect(l.y)) != 1) continue;
    retirerikisi_profile_show(t.geneki_rikisiID);
    return Answer::redraw;
  }
  // The arrows and slots move the page and row first, then heya_selected takes over the entry they
  // now point at.
  if (grid_arrows_or_slot(kHeyaGrid, heya_page_no, heya_page_row)) return heya_selected();
  if (editors_offered() && ui_caption_button_left_clicked("", kSettingsButton.x1, kSettingsButton.y1,
                                                          kSettingsButton.x2, kSettingsButton.y2) == 1) {
    // The settings change the tables directly, so the tab is drawn again afterwards to show the
    // new values.
    heya_settei_edit(selected_heya);
    return Answer::redraw;
  }
  if (grid_keys(kHeyaGrid, heya_page_no, heya_page_row)) return heya_selected();
  for (std::size_t n = 0; n < panel.wrestlers.size() && 2 * n + 1 < button_table_b.left.size(); ++n) {
    // Either rectangle of the pair opens the wrestler: for n = 3 these are 6 and 7.
    if (ui_button_b_clicked(static_cast<std::int32_t>(2 * n)) != 1 &&
        ui_button_b_clicked(static_cast<std::int32_t>(2 * n + 1)) != 1)
      continue;
    own_heya_tab_open(panel.wrestlers[n], false);
    return Answer::leave;
  }
  if (tab_or_enter_chosen(kTabHeya)) return Answer::leave;
  return Answer::none;
}

}  // namespace

// Ten other elders fit on one page and need no paging, eleven do. On a later page the answer stays
// true whatever the count, so that the way back from an empty page remains.
bool heya_info_panel_paged(std::int32_t heya) {
  int others = 0;
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (t.heyaID == heya && t.sisyou_flag != 1) ++others;
  }
  return others > kPanelLines || heya_panel_page > 0;
}

void heya_info_panel_draw(std::int32_t heya) {
  // An invalid stable draws nothing and leaves `panel` as the last draw filled it.
  if (!heya_id_valid(heya)) return;
  // Has to run first, as the lines, the wrestlers and the title below are all drawn from what it
  // collects.
  panel_collect(heya);
  const HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  if (panel.master >= 0) {
    const TosiyoriRecord& master = tosiyori_table[static_cast<std::size_t>(panel.master)];
    faction_line_draw(heya, master);
    master_line_draw(master);
  }
  for (const Panel::ShownRow& l : panel.lines) other_line_draw(tosiyori_table[static_cast<std::size_t>(l.row)], l.y);
  if (panel.paged) small_format(200, 350, colour_choice(), kText.panel_page, heya_panel_page + 1);
  const std::int32_t founded_month = h.founded_month;
  // Year 1, month 1 selects a text of its own; both texts are given the same four values, so their
  // formats must agree with this order.
  small_format(187, 42, colour_text(), h.founded_year == 1 && founded_month == 1 ? kText.founded_first : kText.founded,
               h.founded_year, founded_month, heya, h.heya_serial);
  // The button is drawn under the same condition that its click test uses.
  if (editors_offered()) {
    ui_caption_button_draw(caption_table[kSettingsCaptionRow].data(), kSettingsButton.x1, kSettingsButton.y1,
                           kSettingsButton.x2, kSettingsButton.y2);
  }
  ui_panel_prev_arrow_draw();
  ui_panel_next_arrow_draw();
  ui_tab_heya_draw_active();
  DrawFormatString(3, 78, colour_black(), ui(kText.grid_page), heya_page_no + 1);
  small_text(476, 27, colour_text(), kText.members_caption);
  DrawString(190, 420, ui(kText.retired_link), colour_choice());
  DrawString(200, 460, ui(kText.itimon_link), colour_choice());
  DrawString(300, 460, ui(kText.tosiyori_link), colour_choice());
  wrestlers_draw();
  title_draw(heya);
  money_draw(heya);
  DrawFormatString(337, 72, colour_text(), ui(kText.yokoduna), h.yokoduna_count);
  DrawFormatString(187, 72, colour_text(), ui(kText.members), heya_member_count[static_cast<std::size_t>(heya)]);
  DrawFormatString(187, 88, colour_text(), ui(kText.yuushou), h.yuushou_count);
}

void heya_tab_run() {
  // Only an invalid selection is replaced by the grid's position; a valid one is kept, even where
  // the grid stands on another entry.
  if (!heya_id_valid(selected_heya)) selected_heya = grid_entry(heya_page_no, heya_page_row);
  screen_loop(heya_tab_input, heya_tab_draw, kPauseMs, true);
}
