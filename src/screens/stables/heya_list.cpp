/*
 * Shows one faction: its head, its directors and its elders by stable, ten to a member page,
 * beside the grid that chooses the faction. Each drawing collects the rows into `page`, and the
 * input then tests clicks against the same rows and heights, so a drawing must come before any
 * input. An input answer asks for a redraw, leaves for another screen or does nothing. The
 * selected faction, the grid's place and the member page are kept between drawings.
 */
#include "screens/stables/heya_list.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/elder_order.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/stable_counts.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/grid.h"
#include "screens/stables/links.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
constexpr int kMemberLines = 10;
constexpr int kHeadY = 140;
constexpr int kDirectorPosts = 10;

// The entries of a line's items: mode 0 (link) and mode 1 (inert) forms.
struct Linked {
  int live, inert;
  int of(int mode) const { return mode == 0 ? live : inert; }
};
// The two tables below fill this by position, the linked pairs first, so a new field must go into
// both in the same place.
struct LineTexts {
  Linked stable, stock, heir, heir_elder, sikona;
  int director, age, sikona_plain, cate;
};
// A master's line, an other elder's line (whose one heir mark serves both successors).
constexpr LineTexts kMasterLine{{10431, 10432}, {10434, 10435}, {10438, 10439}, {10440, 10441}, {10448, 10449},
                                10433,          10437,          10450,          10443};
constexpr LineTexts kOtherLine{{10451, 10452}, {10454, 10455}, {10458, 10459}, {10458, 10459}, {10465, 10466},
                               10453,          10457,          10467,          10460};

struct Texts {
  int notice_a = 10409, notice_b = 10410, grid_label = 10411, caption = 10412;
  int help_a = 10413, help_b = 10414, help_page0 = 10415, help_page1 = 10416;
  Linked head_sikona{10417, 10418};
  int head_sikona_plain = 10419, head_line = 10420;
  Linked head_heir{10421, 10422}, head_heir_elder{10423, 10424};
  int head_cate = 10426;
  int member_page = 10468, help_c = 10469, help_d = 10470, directors = 10471, director_line = 10472;
  int grid_page = 10473, title = 10474, founded_first = 10475, founded = 10476;
  int back_label = 10479, tosiyori_link = 10480;
};
constexpr Texts kText{};

constexpr UiRect kTosiyoriLink{300, 460, 380, 476};
constexpr UiRect heir_rect(int y) { return {187, y, 207, y + 12}; }
constexpr UiRect sikona_rect(int y) { return {530, y, 590, y + 12}; }
constexpr UiRect stock_rect(int y) { return {316, y, 376, y + 12}; }
constexpr UiRect stable_rect(int y) { return {202, y, 262, y + 12}; }

struct ShownRow {
  int row;
  bool master;
  int y;
};
struct Page {
  int head = -1;                // the head row, -1 none
  int lines = 0;                // member lines in all
  std::vector<ShownRow> shown;  // the lines of the member page
};
// Filled by page_collect and read by the drawing, the input and itimon_member_page_last.
Page page;

const TosiyoriRecord& row_of(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
unsigned link_colour(int mode) { return mode == 0 ? colour_choice() : colour_text(); }

void page_collect(std::int32_t itimon) {
  page = Page{};
  const ItimonRecord& f = itimon_table[static_cast<std::size_t>(itimon)];
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = row_of(r);
    // The head is the first master whose stable is the faction's omo_heyaID; without one, head
    // stays -1 and no head line is drawn or clicked.
    if (t.heyaID != -1 && t.itimonID == itimon && t.sisyou_flag == 1 && t.heyaID == f.omo_heyaID) {
      page.head = r;
      break;
    }
  }
  const TosiyoriOrder order = tosiyori_display_order(tosiyori_table);
  std::vector<ShownRow> lines;
  for (const std::int32_t m : order) {
    const TosiyoriRecord& master = row_of(m);
    // Vacant masters are passed over, which also keeps vacant rows out of the inner loop, since
    // they would match on heyaID -1.
    if (master.heyaID == -1 || master.itimonID != itimon || master.sisyou_flag != 1) continue;
    lines.push_back({m, true, 0});
    for (const std::int32_t o : order) {
      const TosiyoriRecord& t = row_of(o);
      // The others are joined by stable alone and follow their master in display order; their own
      // itimonID is not looked at.
      if (t.sisyou_flag != 1 && t.heyaID == master.heyaID) lines.push_back({o, false, 0});
    }
  }
  // Must be set before the clamp below, which reads it through itimon_member_page_last.
  page.lines = static_cast<int>(lines.size());
  // A page kept from a faction with more lines, or set from elsewhere, shows
  // this faction's last page rather than an empty one.
  itimon_member_page = std::clamp(itimon_member_page, 0, itimon_member_page_last());
  for (int i = kMemberLines * itimon_member_page; i < page.lines && i < kMemberLines * (itimon_member_page + 1); ++i) {
    ShownRow l = lines[static_cast<std::size_t>(i)];
    l.y = 170 + 15 * (i % kMemberLines);
    page.shown.push_back(l);
  }
}

// The successor mark and the category marks of a line at (187, y).
void heir_draw(const TosiyoriRecord& t, int y, int mode, const Linked& heir, const Linked& heir_elder, bool either,
               int cate_first) {
  // `either` uses one mark for both kinds of successor. Otherwise a wrestler is shown before an
  // elder, and the category mark appears only when there is no successor mark.
  if (either ? tosiyori_lined_up(t) : t.keishousha_rikisi >= 0) {
    small_text(187, y, link_colour(mode), heir.of(mode));
  } else if (!either && t.keishousha_tosiyoriID >= 0) {
    small_text(187, y, link_colour(mode), heir_elder.of(mode));
  } else if (const int e = cate_mark_entry(cate_first, t.cate); e != 0) {
    small_text(187, y, colour_text(), e);
  }
}

void head_line_draw(int mode) {
  if (page.head < 0) return;
  const TosiyoriRecord& t = row_of(page.head);
  // The ring name is a link only when the holder has a wrestler id, the same test the input makes
  // before opening the profile.
  if (t.geneki_rikisiID >= 0) {
    small_format(530, kHeadY, link_colour(mode), kText.head_sikona.of(mode), t.geneki_sikona.data());
  } else {
    small_format(530, kHeadY, colour_text(), kText.head_sikona_plain, t.geneki_sikona.data());
  }
  // Stable and elder name are plain here, as the input tests only the heir and ring name areas of
  // the head line.
  small_format(202, kHeadY, colour_text(), kText.head_line, heya_name_of(t.heyaID).data(), t.tosiyori_name.data(),
               t.age, t.shuuninnen);
  heir_draw(t, kHeadY, mode, kText.head_heir, kText.head_heir_elder, false, kText.head_cate);
}

void member_line_draw(const ShownRow& l, int mode) {
  const TosiyoriRecord& t = row_of(l.row);
  const LineTexts& tx = l.master ? kMasterLine : kOtherLine;
  small_format(202, l.y, link_colour(mode), tx.stable.of(mode), heya_name_of(t.heyaID).data());
  if (tosiyori_director(t)) small_text(304, l.y, colour_warning(), tx.director);
  small_format(316, l.y, link_colour(mode), tx.stock.of(mode), t.tosiyori_name.data());
  small_format(382, l.y, colour_text(), tx.age, t.age, t.shuuninnen);
  heir_draw(t, l.y, mode, tx.heir, tx.heir_elder, !l.master, tx.cate);
  if (t.geneki_rikisiID >= 0) {
    small_format(530, l.y, link_colour(mode), tx.sikona.of(mode), t.geneki_sikona.data());
  } else {
    small_format(530, l.y, colour_text(), tx.sikona_plain, t.geneki_sikona.data());
  }
}

void directors_draw(std::int32_t itimon) {
  small_text(200, 45, colour_text(), kText.directors);
  int n = 0;
  for (int p = 1; p <= kDirectorPosts; ++p) {
    for (int r = 0; r < kTosiyoriCount; ++r) {
      const TosiyoriRecord& t = row_of(r);
      // A vacant row (a closed stable's master row keeps his post) holds no post.
      if (post_of(t.riji_flag) != p || t.heyaID == -1) continue;
      if (t.itimonID == itimon) {
        // Five lines to a column: n = 7 falls at x 415, y 90.
        small_format(190 + 225 * (n / 5), 60 + 15 * (n % 5), colour_text(), kText.director_line,
                     riji_title[static_cast<std::size_t>(p - 1)].data(), t.tosiyori_name.data(), t.age);
        ++n;
      }
      // Ends the search at the post's first holder even when he belongs to another faction, so
      // each post is listed once at most.
      break;
    }
  }
}

void grid_label(std::int32_t entry, int slot) {
  grid_label_draw(slot, GetFontSize(),
                  format_checked(ui(kText.grid_label),
                                 {FormatArg(itimon_table[static_cast<std::size_t>(entry)].itimon_name.data())}));
}

using Answer = ScreenAnswer;

Answer successor_follow(const TosiyoriRecord& t, bool master) {
  // A wrestler successor comes first. An elder successor is followed only from the head's or a
  // master's line.
  if (rikisi_slot_valid(t.keishousha_rikisi)) {
    WaitTimer(kPauseMs);
    own_heya_tab_open(t.keishousha_rikisi, true);
    return Answer::leave;
  }
  if (master && t.keishousha_rikisi < 0 && t.keishousha_tosiyoriID >= 0 && t.keishousha_tosiyoriID < kTosiyoriCount) {
    WaitTimer(kPauseMs);
    tosiyori_list_open(t.keishousha_tosiyoriID);
    return Answer::leave;
  }
  return Answer::none;
}

Answer heya_list_input() {
  // A heir area without a successor to follow answers nothing, and the later tests still run.
  if (page.head >= 0 && ui_rect_clicked(heir_rect(kHeadY)) == 1) {
    if (const Answer a = successor_follow(row_of(page.head), true); a != Answer::none) return a;
  }
  for (const ShownRow& l : page.shown) {
    if (ui_rect_clicked(heir_rect(l.y)) != 1) continue;
    if (const Answer a = successor_follow(row_of(l.row), l.master); a != Answer::none) return a;
  }
  if (line_page_clicked(itimon_member_page, itimon_member_page_last())) return Answer::redraw;
  if (page.head >= 0 && row_of(page.head).geneki_rikisiID >= 0 && ui_rect_clicked(sikona_rect(kHeadY)) == 1) {
    // The profile runs to its end inside this call, so this screen is then drawn again.
    retirerikisi_profile_show(row_of(page.head).geneki_rikisiID);
    return Answer::redraw;
  }
  for (const ShownRow& l : page.shown) {
    if (row_of(l.row).geneki_rikisiID < 0 || ui_rect_clicked(sikona_rect(l.y)) != 1) continue;
    retirerikisi_profile_show(row_of(l.row).geneki_rikisiID);
    return Answer::redraw;
  }
  for (const ShownRow& l : page.shown) {
    if (ui_rect_clicked(stock_rect(l.y)) != 1) continue;
    tosiyori_list_open(l.row);
    return Answer::leave;
  }
  for (const ShownRow& l : page.shown) {
    const int h = row_of(l.row).heyaID;
    if (!heya_id_valid(h) || ui_rect_clicked(stable_rect(l.y)) != 1) continue;
    heya_tab_open(h);
    return Answer::leave;
  }
  // Keys are read only when no arrow or slot was clicked. The member page is not reset;
  // page_collect fits it to the new faction.
  if (grid_arrows_or_slot(kHeyaGrid, itimon_list_page, itimon_list_pos) ||
      grid_keys(kHeyaGrid, itimon_list_page, itimon_list_pos)) {
    selected_itimon = grid_entry(itimon_list_page, itimon_list_pos);
    return Answer::redraw;
  }
  if (ui_rect_clicked(kTosiyoriLink) == 1) {
    screen_id = ScreenId::tosiyori_list;
    return Answer::leave;
  }
  if (tab_or_enter_chosen(-1)) return Answer::leave;
  return Answer::none;
}

void page_show() {
  heya_list_draw(0, selected_itimon);
  present_frame();
}

}  // namespace

// Ten lines still give page 0, eleven give page 1.
std::int32_t itimon_member_page_last() { return page.lines == 0 ? 0 : (page.lines - 1) / kMemberLines; }

// Mode 0 draws the links of the head and member lines as links, any other mode as plain text. The
// finished page is not presented here: the caller does it, as page_show does.
void heya_list_draw(int mode, std::int32_t itimon) {
  if (itimon < 0 || itimon >= kItimonCount) return;
  ClearDrawScreen();
  // This notice is on the screen while the page is collected, then wiped.
  DrawString(100, 300, ui(kText.notice_a), colour_text());
  DrawString(100, 350, ui(kText.notice_b), colour_text());
  present_frame();
  page_collect(itimon);
  ClearDrawScreen();
  ui_frame_draw();
  // Fills the left panel, so the arrows and the page number at (3, 78) must be drawn after it.
  grid_draw(kHeyaGrid, itimon_list_page, itimon_list_pos, grid_label);
  small_text(30, 60, colour_text(), kText.caption);
  DrawString(187, 369, ui(kText.help_a), colour_text());
  DrawString(187, 385, ui(kText.help_b), colour_text());
  DrawString(187, 401, ui(itimon_list_page == 0 ? kText.help_page0 : kText.help_page1), colour_text());
  head_line_draw(mode);
  for (const ShownRow& l : page.shown) member_line_draw(l, mode);
  small_format(200, 350, colour_choice(), kText.member_page, itimon_member_page + 1, itimon_member_page_last() + 1);
  small_text(187, 421, colour_text(), kText.help_c);
  small_text(187, 433, colour_text(), kText.help_d);
  ui_panel_prev_arrow_draw();
  ui_panel_next_arrow_draw();
  directors_draw(itimon);
  const ItimonRecord& f = itimon_table[static_cast<std::size_t>(itimon)];
  const auto i = static_cast<std::size_t>(itimon);
  DrawFormatString(3, 78, colour_black(), ui(kText.grid_page), itimon_list_page + 1);
  DrawFormatString(187, 24, colour_text(), ui(kText.title), f.itimon_name.data(), itimon_heya_count[i],
                   itimon_tosiyori_count[i], itimon_riji_count[i]);
  const std::int32_t founded_month = f.founded_month;
  small_format(300, 42, colour_text(), f.founded_year == 1 && founded_month == 1 ? kText.founded_first : kText.founded,
               f.founded_year, founded_month, slot_number_shown(itimon), f.itimon_serial);
  DrawString(200, 460, ui(kText.back_label), colour_text());
  DrawString(300, 460, ui(kText.tosiyori_link), colour_choice());
}

void heya_list_run() {
  // Without a world there are no factions to show, so the system tab takes over.
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  // A selection out of range is replaced by the grid's place, since heya_list_draw draws nothing
  // for an invalid number.
  if (selected_itimon < 0 || selected_itimon >= kItimonCount)
    selected_itimon = grid_entry(itimon_list_page, itimon_list_pos);
  // The counts are made once per visit, before the first drawing, and not again on a redraw.
  itimon_counts_make();
  screen_loop(heya_list_input, page_show, kPauseMs, false);
}
