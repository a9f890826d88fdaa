/*
 * Shows the grid of elder rows with the details and history of the selected one, and answers its
 * clicks. tosiyori_list_run passes tosiyori_list_input and picture_show to screen_loop, and each
 * redraw goes through tosiyori_kabu_history_show, which fetches the history before it draws the
 * page. The grid's page and slot and tosiyori_list_row name the same row, so a move in the grid
 * has to be followed by select_place. The detail lines take their text entries as a parameter,
 * which lets them be drawn with other texts.
 */
#include "screens/stables/tosiyori_list.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/elder_stock.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/editor/row_menu.h"
#include "screens/stables/grid.h"
#include "screens/stables/links.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
constexpr int kHistoryRows = 15;  // a history page
constexpr std::int32_t kHistoryPageLast = 1000;

// Several fields are only the first entry of a block reached by adding an offset: cate covers
// 10372 to 10377 for categories 1 to 6, and lower_post 10380 to 10383 for posts 11 to 14. A block
// has to stay consecutive when its entries are moved.
struct Texts {
  int notice_a = 10348, notice_b = 10349, slot_label = 10350;
  int market_reserved_price = 10352, market_price = 10353, market_reserved = 10354, market = 10355;
  int help = 10356, help_page0 = 10357, help_page = 10358, title = 10359;
  int heir = 10360, heir_of = 10361, holder_caption = 10362, holder = 10363, holder_plain = 10364;
  int head_faction = 10365, head_faction_name = 10366, faction = 10367, faction_name = 10368;
  int stable_caption = 10369, master_stable = 10370, stable = 10371, cate = 10372, vacant = 10378;
  int director = 10379, lower_post = 10380, no_post = 10384, row_menu = 10385, rename = 10386;
  int list_page = 10387, caption = 10388, back = 10391, help_back = 10392;
  int history_caption = 10393, history_help = 10394, history_missing = 10397;
  int vacant_heir = 10399, vacant_heir_elder = 10400, vacant_row = 10401;
  int master_heir = 10402, master_heir_elder = 10403, master_row = 10404;
  int held_heir = 10405, held_heir_elder = 10406, held_row = 10407, history_page = 10408;
  int rename_help = 10341, rename_current = 10344, rename_prompt = 10345;
};
constexpr Texts kText{};

// Each link and button rectangle starts at the point where its text is drawn, for example (270,44)
// for the faction name in holder_draw. Text and rectangle have to be moved together.
constexpr UiRect kFactionLink{270, 44, 350, 60};
constexpr UiRect kHolderLink{410, 24, 522, 40};
constexpr UiRect kStableLink{270, 60, 382, 76};
constexpr UiRect kHeirLink{410, 44, 554, 60};
constexpr UiRect kRowMenu{440, 345, 520, 361};
constexpr UiRect kRename{545, 345, 625, 361};
constexpr UiRect kBack{200, 460, 280, 476};
constexpr int kRenameEntryX = 310, kRenameEntryY = 449;  // the stock name's entry, after the last prompt line

const TosiyoriRecord& row_of(std::int32_t r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
// Rows from kTosiyoriStockEnd up to kTosiyoriIchidaiStart have no menu. Both the drawing and the
// click test ask this function, so the button answers exactly where it is shown.
bool row_menu_offered(std::int32_t row) {
  return editors_offered() && (row < kTosiyoriStockEnd || row >= kTosiyoriIchidaiStart);
}

template <class... Args>
void text_format(int x, int y, unsigned colour, int entry, const Args&... args) {
  DrawFormatString(x, y, colour, ui(entry), args...);
}

// ---- the history of a named stock ---------------------------------------------------------
// The last history file read whole, kept while its row and its length stay
// as they were (rows are only ever appended to it); a failed read keeps
// nothing. The stocks whose file was found missing are remembered until the
// list is opened again, so each one's message is shown once, not at every
// redraw, where its wait would take the next press.
struct HistoryCache {
  // -1 means that nothing usable is held, whatever `length` and `bytes` still contain.
  std::int32_t row = -1;
  std::int64_t length = -1;
  std::vector<std::uint8_t> bytes;
  // One bit for each named stock; rows from kTosiyoriStockEnd on have no bit and must not be
  // looked up here.
  std::bitset<kTosiyoriStockEnd> missing;
};
HistoryCache history_cache;

// The whole rows of the stock's history file; nullptr when it cannot be read.
const std::vector<std::uint8_t>* history_read(std::int32_t row) {
  HistoryCache& c = history_cache;
  const std::string path = numbered_path(paths.hyoji_tosiyori_n_dat, row);
  const std::int64_t length = file_length(path);
  // The file's length is asked at each call, so rows appended since the last read cause a new one.
  // A negative length is not a hit, even for the cached row.
  if (c.row == row && length >= 0 && c.length == length) return &c.bytes;
  // Invalidated before the read, because a failed read may leave `bytes` changed; the row is set
  // again only after success.
  c.row = -1;
  if (!file_read_all(path.c_str(), c.bytes)) return nullptr;
  c.row = row;
  // Taken from the bytes really read, not from the length asked earlier, so a file that grew in
  // between is noticed at the next call.
  c.length = static_cast<std::int64_t>(c.bytes.size());
  // The file is there again, so a later loss is reported once more.
  c.missing.reset(static_cast<std::size_t>(row));
  // Points into the cache: the contents hold only until the next history_read.
  return &c.bytes;
}

// The message of a history file found missing, the first time it is.
void history_missing_report(std::int32_t row) {
  // `auto` is the bitset's reference type here, so the assignment below sets the bit in the cache
  // and not in a copy.
  auto missing = history_cache.missing[static_cast<std::size_t>(row)];
  if (missing) return;
  missing = true;
  // Shows the entry and the one after it. The result of window_gone_check is not needed here,
  // since screen_loop checks again after each picture.
  if (message_pair(kText.history_missing, kText.history_missing + 1, colour_white()) == -1) window_gone_check();
}

// Picks the line's form from the row: heyaID -1 is a vacant stock, shown without holder, faction
// or stable. In both forms a wrestler as heir goes before an elder as heir, and with neither the
// heir is left out. The names come from the history row itself, so later renames do not alter old
// lines.
void history_row_draw(const HyojiTosiyoriRow& h, int y) {
  const std::string holder = text_of(h.geneki_sikona), heir = text_of(h.keishousha_sikona);
  const std::string heir_elder = text_of(h.keishousha_tosiyori), faction = text_of(h.itimon_name);
  const std::string stable = text_of(h.heya_name);
  const int x = 187;
  if (h.heyaID == -1) {
    if (h.keishousha_rikisi >= 0) {
      small_format(x, y, colour_text(), kText.vacant_heir, h.year, h.month, heir.c_str());
    } else if (h.keishousha_tosiyoriID != -1) {
      small_format(x, y, colour_text(), kText.vacant_heir_elder, h.year, h.month, heir_elder.c_str());
    } else {
      small_format(x, y, colour_text(), kText.vacant_row, h.year, h.month);
    }
    return;
  }
  // Master and other holders take the same arguments in the same order; only the text entry
  // differs.
  const bool master = h.sisyou_flag == 1;
  if (h.keishousha_rikisi >= 0) {
    small_format(x, y, colour_text(), master ? kText.master_heir : kText.held_heir, h.year, h.month, holder.c_str(),
                 heir.c_str(), faction.c_str(), stable.c_str());
  } else if (h.keishousha_tosiyoriID != -1) {
    small_format(x, y, colour_text(), master ? kText.master_heir_elder : kText.held_heir_elder, h.year, h.month,
                 holder.c_str(), heir_elder.c_str(), faction.c_str(), stable.c_str());
  } else {
    small_format(x, y, colour_text(), master ? kText.master_row : kText.held_row, h.year, h.month, holder.c_str(),
                 faction.c_str(), stable.c_str());
  }
}

void history_panel_draw(const std::vector<std::uint8_t>& bytes) {
  small_text(187, 92, colour_text(), kText.history_caption);
  for (int i = 0; i < 3; ++i) small_text(187, 417 + 12 * i, colour_text(), kText.history_help + i);
  // The division drops an incomplete row at the end of the file, so fields_read is given whole
  // rows only.
  const std::size_t rows = bytes.size() / kHyojiTosiyoriRowBytes;
  // Page 2 starts at row 30. A page beyond the file's end is allowed and leaves the panel without
  // rows.
  const std::size_t first = static_cast<std::size_t>(tosiyori_history_page) * kHistoryRows;
  for (std::size_t n = first; n < rows && n < first + kHistoryRows; ++n) {
    HyojiTosiyoriRow h{};
    fields_read(hyoji_tosiyori_row_fields(), &h, bytes.data() + n * kHyojiTosiyoriRowBytes);
    // Rows are 16 pixels apart within the page: row 31 is the second of its page and stands at y
    // 120. The fifteenth stands at y 328, above the page label at 350.
    history_row_draw(h, 104 + 16 * static_cast<int>(n % kHistoryRows));
  }
}

// ---- the picture ------------------------------------------------------------------------------
// The rows are numbered from 1 for the player.
void slot_label(std::int32_t entry, int slot) {
  grid_label_draw(
      slot, ui_font_size(Face::small),
      format_checked(ui(kText.slot_label), {FormatArg(entry + 1), FormatArg(row_of(entry).tosiyori_name.data())}));
}

// Four text forms, by whether the price option is on and whether there are reserved stocks. Each
// form takes its own number of arguments, so entry and argument list must be changed together.
void market_draw() {
  const auto [vacant, reserved] = vacant_stocks_count();
  if (game_mode[kGameModeTosiyoriKabuPriceDisplay] == 1) {
    const std::int32_t price = tosiyori_kabu_price_calc();
    if (reserved > 0) {
      text_format(187, 369, colour_text(), kText.market_reserved_price, vacant, reserved, price);
    } else {
      text_format(187, 369, colour_text(), kText.market_price, vacant, price);
    }
  } else if (reserved > 0) {
    text_format(187, 369, colour_text(), kText.market_reserved, vacant, reserved);
  } else {
    text_format(187, 369, colour_text(), kText.market, vacant);
  }
  DrawString(187, 385, ui(kText.help), colour_text());
  DrawString(187, 401, ui(tosiyori_list_page == 0 ? kText.help_page0 : kText.help_page), colour_text());
}

// Screen 12's own detail lines: its links green, a director in the warning colour.
// clang-format off
constexpr TosiyoriDetailTexts kDetails{
    .title = kText.title, .heir = kText.heir, .heir_of = kText.heir_of, .holder_caption = kText.holder_caption,
    .vacant = kText.vacant, .holder = kText.holder, .holder_plain = kText.holder_plain,
    .head_faction = kText.head_faction, .head_faction_name = kText.head_faction_name, .faction = kText.faction,
    .faction_name = kText.faction_name, .stable_caption = kText.stable_caption, .master_stable = kText.master_stable,
    .stable = kText.stable, .cate = kText.cate, .director = kText.director, .lower_post = kText.lower_post,
    .no_post = kText.no_post, .links = true};
// clang-format on

unsigned link_colour(const TosiyoriDetailTexts& x) { return x.links ? colour_choice() : colour_text(); }

// The heir can be recorded on either side. This row may name a wrestler as its heir, drawn as a
// link; or another row may name this one through keishousha_tosiyoriID, which takes a search of
// the whole table. The first such row is drawn, in plain text colour because it opens nothing.
void heir_draw(std::int32_t row, const TosiyoriRecord& t, const TosiyoriDetailTexts& x) {
  if (rikisi_slot_valid(t.keishousha_rikisi)) {
    text_format(410, 44, link_colour(x), x.heir, ring_name_of(t.keishousha_rikisi).data());
  }
  for (int k = 0; k < kTosiyoriCount; ++k) {
    if (row_of(k).keishousha_tosiyoriID != row) continue;
    text_format(410, 44, colour_text(), x.heir_of, row_of(k).tosiyori_name.data());
    break;
  }
}

// Called only for a held stock (heyaID not -1). The holder is drawn as a link under the same test,
// geneki_rikisiID of 0 or more, that lets kHolderLink answer.
void holder_draw(const TosiyoriRecord& t, const TosiyoriDetailTexts& x) {
  text_format(410, 24, t.geneki_rikisiID >= 0 ? link_colour(x) : colour_text(),
              t.geneki_rikisiID >= 0 ? x.holder : x.holder_plain, t.geneki_sikona.data(), t.age);
  if (const ItimonRecord* f = faction_record(t.itimonID); f != nullptr) {
    // The head form needs both: his stable is the faction's leading one and he is its master.
    // Another elder of that stable gets the ordinary faction text.
    const bool head = f->omo_heyaID == t.heyaID && t.sisyou_flag == 1;
    DrawString(187, 44, ui(head ? x.head_faction : x.faction), colour_text());
    text_format(270, 44, link_colour(x), head ? x.head_faction_name : x.faction_name, f->itimon_name.data());
  }
  DrawString(187, 60, ui(x.stable_caption), colour_text());
  text_format(270, 60, link_colour(x), t.sisyou_flag == 1 ? x.master_stable : x.stable, heya_name_of(t.heyaID).data());
  // Category 3 takes entry cate + 2, which is 10374 with this screen's texts. A category outside 1
  // to 6 has no entry and draws nothing.
  if (t.cate >= 1 && t.cate <= 6) small_format(187, 78, colour_text(), x.cate + t.cate - 1, t.jinbou);
}

// Posts 1 to 10 index riji_title from 0, posts 11 to 14 take consecutive entries from lower_post
// (post 12 gives 10381 here). An entry of 0 for lower_post or no_post leaves that line out.
void post_draw(const TosiyoriRecord& t, const TosiyoriDetailTexts& x) {
  const int post = post_of(t.riji_flag);
  if (post >= 1 && post <= 10) {
    text_format(430, 60, x.links ? colour_warning() : colour_text(), x.director,
                riji_title[static_cast<std::size_t>(post - 1)].data());
  } else if (post >= 11 && post <= 14 && x.lower_post != 0) {
    DrawString(430, 60, ui(x.lower_post + post - 11), colour_text());
  } else if (post == 0 && x.no_post != 0) {
    DrawString(430, 60, ui(x.no_post), colour_text());
  }
}

// ---- input --------------------------------------------------------------------------------
using Answer = ScreenAnswer;

// Has to run after each change of page or slot; otherwise the grid would light one row while the
// details and the buttons act on another.
void select_place() { tosiyori_list_row = grid_entry(tosiyori_list_page, tosiyori_list_pos); }

// Tests the controls in order and stops at the first that answers. Each link repeats the condition
// under which its text is drawn, so an empty place does not react. The links accept any nonzero
// click answer, the buttons only 1.
Answer tosiyori_list_input() {
  const std::int32_t row = tosiyori_list_row;
  const TosiyoriRecord& t = row_of(row);
  const bool held = t.heyaID != -1;
  if (t.itimonID >= 0 && t.itimonID < kItimonCount && ui_rect_clicked(kFactionLink) != 0) {
    // The opener has already stored screen_id, so the answer only has to end the loop.
    heya_list_open(t.itimonID);
    return Answer::leave;
  }
  if (held && t.geneki_rikisiID >= 0 && ui_rect_clicked(kHolderLink) != 0) {
    retirerikisi_profile_show(t.geneki_rikisiID);
    // The profile has drawn over the list, so the list is shown again.
    return Answer::redraw;
  }
  if (heya_id_valid(t.heyaID) && ui_rect_clicked(kStableLink) != 0) {
    heya_tab_open(t.heyaID);
    return Answer::leave;
  }
  if (rikisi_slot_valid(t.keishousha_rikisi) && ui_rect_clicked(kHeirLink) != 0) {
    own_heya_tab_open(t.keishousha_rikisi, true);
    return Answer::leave;
  }
  if (row_menu_offered(row) && ui_rect_clicked(kRowMenu) == 1) {
    tosiyori_row_menu_run(row);
    return Answer::redraw;
  }
  if (row < kTosiyoriStockEnd && ui_rect_clicked(kRename) == 1) {
    tosiyori_kabu_rename(row);
    return Answer::redraw;
  }
  if (tosiyori_list_navigate()) return Answer::redraw;
  if (ui_rect_clicked(kBack) == 1) {
    screen_id = ScreenId::heya_list;
    return Answer::leave;
  }
  // -1 stands for no tab of its own: any tab leaves, the stables tab included.
  if (tab_or_enter_chosen(-1)) return Answer::leave;
  return Answer::none;
}

// Presenting is kept apart from drawing, so tosiyori_kabu_history_show leaves its finished page in
// the back buffer for the caller.
void picture_show() {
  tosiyori_kabu_history_show(tosiyori_list_row);
  present_frame();
}

}  // namespace

// Draws `row`'s details and history, but the grid from tosiyori_list_page and tosiyori_list_pos.
// The caller has to keep these in agreement. A row outside the table draws nothing.
void tosiyori_kabu_history_show(std::int32_t row) {
  if (row < 0 || row >= kTosiyoriCount) return;
  ClearDrawScreen();
  DrawString(100, 300, ui(kText.notice_a), colour_text());
  DrawString(100, 350, ui(kText.notice_b), colour_text());
  // Presented at once, so the notice is on the screen while the history is looked up.
  present_frame();
  const bool stock = row < kTosiyoriStockEnd;
  const std::vector<std::uint8_t>* history = stock ? history_read(row) : nullptr;
  const bool history_shown = history != nullptr;
  // Comes before the clear below, so the page is built afresh once the message has been answered.
  // Rows that are not named stocks have no history file and report nothing.
  if (stock && !history_shown) history_missing_report(row);

  ClearDrawScreen();
  ui_frame_draw();
  grid_draw(kTosiyoriGrid, tosiyori_list_page, tosiyori_list_pos, slot_label);
  market_draw();
  tosiyori_details_draw(row, kDetails);
  if (row_menu_offered(row)) DrawString(440, 345, ui(kText.row_menu), colour_choice());
  if (stock) DrawString(545, 345, ui(kText.rename), colour_choice());
  // Pages count from 0 inside and from 1 for the player: the first of ten reads 1 and 10.
  text_format(3, 78, colour_black(), kText.list_page, tosiyori_list_page + 1, grid_last_page(kTosiyoriGrid) + 1);
  small_text(30, 60, colour_text(), kText.caption);
  DrawString(200, 460, ui(kText.back), colour_choice());
  DrawString(300, 460, ui(kText.help_back), colour_text());
  if (history_shown) history_panel_draw(*history);
  // The history's page buttons answer on every row, its panel shown or not.
  small_format(200, 350, colour_choice(), kText.history_page, tosiyori_history_page + 1);
  ui_panel_prev_arrow_draw();
  ui_panel_next_arrow_draw();
}

// Row -1 alone makes the next history_read miss, so the old bytes and length may stay. Clearing
// the bits lets each missing file be reported again.
void tosiyori_history_forget() {
  history_cache.row = -1;
  history_cache.missing.reset();
}

void tosiyori_details_draw(std::int32_t row, const TosiyoriDetailTexts& texts) {
  if (row < 0 || row >= kTosiyoriCount) return;
  const TosiyoriRecord& t = row_of(row);
  // The title, the row numbered from 1 as the list numbers it, ends a
  // half-width space before the holder's caption at x 330.
  fitted_string(187, 24, 330 - ui_half_space(),
                format_checked(ui(texts.title), {FormatArg(row + 1), FormatArg(t.tosiyori_name.data())}),
                colour_text());
  heir_draw(row, t, texts);
  DrawString(330, 24, ui(texts.holder_caption), colour_text());
  if (t.heyaID == -1) {
    DrawString(410, 24, ui(texts.vacant), colour_text());
  } else {
    holder_draw(t, texts);
  }
  // Drawn for vacant stocks too, since it stands outside the test above.
  post_draw(t, texts);
}

// True means the picture has to be drawn again. The history's page buttons leave the selection
// alone, and choosing another row does not reset the history page, so it carries over to the next
// stock.
bool tosiyori_list_navigate() {
  if (line_page_clicked(tosiyori_history_page, kHistoryPageLast)) return true;
  // The keys are asked only when no arrow or slot was clicked, so one pass makes one move.
  if (grid_arrows_or_slot(kTosiyoriGrid, tosiyori_list_page, tosiyori_list_pos) ||
      grid_keys(kTosiyoriGrid, tosiyori_list_page, tosiyori_list_pos)) {
    select_place();
    return true;
  }
  return false;
}

void tosiyori_list_run() {
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  // Mends a row outside the table from the grid's page and slot. A valid row is kept, so the list
  // reopens where it was left.
  if (tosiyori_list_row < 0 || tosiyori_list_row >= kTosiyoriCount) select_place();
  // Needed as well as in tosiyori_list_open, because a screen can also get here by storing
  // screen_id alone.
  tosiyori_history_forget();
  screen_loop(tosiyori_list_input, picture_show, kPauseMs, false);
}

// Renames a named stock; other rows are refused. The new name is also passed on to the stable, and
// from there to the faction, where the holder's position ties them to the stock.
void tosiyori_kabu_rename(std::int32_t row) {
  if (row < 0 || row >= kTosiyoriStockEnd) return;
  TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
  // The entry is typed into a separate buffer, so the page can still show the current name and
  // giving up leaves the record as it was.
  std::array<char, 12> name{};
  // The page and its entry; in the English interface "No I don't" shows them.
  const auto typed = [&] {
    ui_panel_frame_draw();
    for (int i = 0; i < 3; ++i) DrawString(187, 100 + 16 * i, ui(kText.rename_help + i), colour_text());
    text_format(187, 401, colour_text(), kText.rename_current, t.tosiyori_name.data());
    for (int i = 0; i < 3; ++i) DrawString(187, 417 + 16 * i, ui(kText.rename_prompt + i), colour_text());
    present_frame();
    return name_typed(name, kRenameEntryX, kRenameEntryY, true);
  };
  ClearDrawScreen();  // the English interface asks how to enter it on a cleared screen
  // Only 1 is a confirmed name; any other answer returns before anything is written.
  if (name_input(name, typed, true) != 1) return;
  t.tosiyori_name = name;
  // A stable takes the name of its master's stock, so the rename ends here for a vacant stock or
  // an elder who is not master.
  if (t.sisyou_flag != 1 || !heya_id_valid(t.heyaID)) return;
  heya_name[static_cast<std::size_t>(t.heyaID)] = name;
  // The faction follows only when this stable leads it; under another leading stable it keeps its
  // name.
  if (ItimonRecord* f = faction_record(t.itimonID); f != nullptr && f->omo_heyaID == t.heyaID) f->itimon_name = name;
}
