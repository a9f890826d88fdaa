/*
 * Runs both elder browsers through one loop; they differ in a constant Browser record of text
 * numbers, buttons, a start view and the directors flag. browse draws, waits for a press and lets
 * press_handle change the State, and a press that counts as an action brings a full redraw. For a
 * past date the draw reads the snapshot from the archive again, then hands live or past tables to
 * the same view functions through Tables. It also rebuilds the list of clickable lines that the
 * next press is tested against, so a draw has to come before a press is handled.
 */
#include "screens/records/tosiyori_history.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "model/archive_records.h"
#include "model/elder_order.h"
#include "model/field_table.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "screens/stables/editor/post_edit.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "ui/basho_picker.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

// ---- time navigation ---------------------------------------------------------------------
namespace {
// The comparison is strict: the current year and month are not before now, which is what lets
// history_next_basho switch to the live table on reaching them.
bool before_now(std::int32_t y, std::int32_t m) { return y < year || (y == year && m < month); }
}  // namespace

// An even month (reached from a live month 8 or 12) stays even: it wraps by
// ten months as 1 and 11 do.
ShownDate history_previous_basho(std::int32_t y, std::int32_t m) {
  // Months 1 and 2 borrow from the year: (5, 1) gives (4, 11) and (5, 2) gives (4, 12), while (5,
  // 3) gives (5, 1).
  if (m <= 2) {
    --y;
    m += 10;
  } else {
    m -= 2;
  }
  // Stepping back stops at year 1 month 1; a further press gives the same date again, still as a
  // past one.
  if (y < 1) return {1, 1, false};
  return {y, m, false};
}

// Months 11 and 12 carry into the next year, so (4, 11) gives (5, 1). A result that is not before
// now is replaced by the current date with live set: from month 7 with the world in month 8, the
// step to 9 becomes the live month 8.
ShownDate history_next_basho(std::int32_t y, std::int32_t m) {
  if (m >= 11) {
    ++y;
    m -= 10;
  } else {
    m += 2;
  }
  if (!before_now(y, m)) return {year, month, true};
  return {y, m, false};
}

// Terms start in March of odd years. Past March of an odd year the running term's own start comes
// first, so (7, 5) gives (7, 3); from (7, 3) or (7, 1) the step goes to (5, 3).
ShownDate history_previous_term(std::int32_t y, std::int32_t m) {
  if (y % 2 == 1 && m > 3) return {y, 3, false};
  y -= 2;
  // From an even year, two back is one short of the wanted odd year: 8 becomes 6, then 7. Year 1
  // becomes -1, which the next test turns into year 1 month 1.
  if (y % 2 == 0) ++y;
  if (y < 1) return {1, 1, false};
  return {y, 3, false};
}

ShownDate history_next_term(std::int32_t y, std::int32_t m) {
  ShownDate next{y, 3, false};
  if (!(y % 2 == 1 && m == 1)) {
    // From an odd year two on is the next term (7 gives 9); from an even year that is one too far,
    // so 8 gives 10, then 9.
    next.year = y + 2;
    if (next.year % 2 == 0) --next.year;
  }
  // Unlike history_next_basho, this step does not lead back to the live table: live is false in
  // both results.
  if (!before_now(next.year, next.month)) return {y, m, false};
  return next;
}

// ---- the snapshot ------------------------------------------------------------------------
SnapshotPlace tosiyori_snapshot_place(std::int32_t y, std::int32_t m) {
  SnapshotPlace p{};
  // A year has six records; m / 2 turns months 1, 3 to 11 into 0 to 5, and the -6 makes year 1
  // month 1 record 0. Year 3 month 3 gives 18 + 1 - 6 = 13. An even month shares the record of the
  // odd month after it, as 8 and 9 both add 4.
  p.record = static_cast<std::int64_t>(y) * 6 + m / 2 - 6;
  p.file = static_cast<std::int32_t>(p.record / kTosiyoriSnapshotsPerFile);
  // The offset counts from the start of the record's own file, so the records of earlier files are
  // taken off before the size is applied.
  p.offset = (p.record - static_cast<std::int64_t>(p.file) * kTosiyoriSnapshotsPerFile) *
             static_cast<std::int64_t>(kTosiyoriSnapshotBytes);
  return p;
}

std::string tosiyori_snapshot_path(std::int32_t file) { return tosiyori_archive_path(file + 1); }

namespace {

int seek_from_start(std::FILE* f, std::int64_t at) {
#if defined(_WIN32)
  // A Windows long has 32 bits, so plain fseek could not take an offset of 2 GiB or more.
  return _fseeki64(f, at, SEEK_SET);
#else
  return fseeko(f, static_cast<off_t>(at), SEEK_SET);
#endif
}

enum class SnapshotRead { ok, first_file_missing, file_missing, record_missing };

// One buffer serves both browsers and is overwritten by later reads. Unless snapshot_read returned
// ok its content must not be shown: it may be an earlier record or, after a date mismatch, that of
// another tournament.
TosiyoriSnapshot snapshot;
std::array<std::uint8_t, kTosiyoriSnapshotBytes> snapshot_bytes;

// The snapshot of shown (y, m). It counts only when the file holds all of it
// and its stored date is that of its record number (an archive that lacks
// tournaments would otherwise show other elders under a wrong date).
SnapshotRead snapshot_read(std::int32_t y, std::int32_t m, std::int32_t& file) {
  const SnapshotPlace p = tosiyori_snapshot_place(y, m);
  file = p.file;
  // Year 0 month 1, for instance, gives record -6 and with it a negative offset, so it is turned
  // away before a file is opened.
  if (p.record < 0) return SnapshotRead::record_missing;
  std::FILE* f = plat::open_file(tosiyori_snapshot_path(p.file).c_str(), "rb");
  if (f == nullptr) return p.file == 0 ? SnapshotRead::first_file_missing : SnapshotRead::file_missing;
  // Seeking past the end of a file normally succeeds, so a record the file does not reach shows
  // itself by the short fread.
  const bool whole = seek_from_start(f, p.offset) == 0 &&
                     std::fread(snapshot_bytes.data(), 1, snapshot_bytes.size(), f) == snapshot_bytes.size();
  std::fclose(f);
  if (!whole) return SnapshotRead::record_missing;
  fields_read(tosiyori_snapshot_fields(), &snapshot, snapshot_bytes.data());
  // The wanted date is worked back from the record number, not taken from y and m: record 13 gives
  // year 13 / 6 + 1 = 3 and month 1 * 2 + 1 = 3. An even shown month is thus compared with the odd
  // month whose record it shares.
  const std::int64_t want_year = p.record / 6 + 1;
  const std::int64_t want_month = p.record % 6 * 2 + 1;
  if (snapshot.year != want_year || snapshot.month != want_month) return SnapshotRead::record_missing;
  return SnapshotRead::ok;
}

// ---- the two browsers as data ----------------------------------------------------------------
enum class View { directors, list, counts };

struct ViewButton {
  UiRect rect;
  int caption;
  View view;
};

// The texts of one table (live or past) in one browser.
struct TableTexts {
  int list_heading, list_rows;  // rows of groups 1-6 follow
  int holders;                  // green, grey pairs for groups 1-6
  // Zero in the judges' browser, which starts on the list and has no button to the directors view.
  int directors_heading, directors_row, director_green, director_grey;
  int counts_heading, count_name, count_line;
};

// The numbers are text entries, and several are the first of a run: seven top captions, six list
// rows, twelve holder texts, three texts per failure. The draw functions add an offset to them, so
// a run must stay together and in order.
struct Browser {
  bool directors;  // counts directors (posts 1-10); else the judges' flag
  View start;
  int no_world, no_world_second;
  int top_captions;                 // back, now, choose, previous term, next term, previous, next tournament
  std::array<ViewButton, 3> views;  // caption 0: none
  int page_back, page_line, page_forward;
  int hint;
  TableTexts live, past;
  int list_fail, directors_fail, counts_fail;  // file 0, numbered file, record missing
};

constexpr UiRect kViewA{200, 463, 264, 479};
constexpr UiRect kViewB{300, 463, 380, 479};
constexpr UiRect kViewC{80, 463, 176, 479};

// clang-format off
constexpr Browser kJudges = {
    false, View::list, 240, 3946, 241,
    {{{kViewA, 248, View::counts}, {kViewB, 249, View::list}, {kNoRect, 0, View::list}}},
    3947, 3948, 3949, 268,
    {254, 255, 3956, 0, 0, 0, 0, 250, 251, 3950},
    {261, 262, 3972, 0, 0, 0, 0, 252, 253, 3955},
    3968, 0, 3951,
};
constexpr Browser kDirectors = {
    true, View::directors, 269, 3984, 270,
    {{{kViewA, 277, View::directors}, {kViewB, 278, View::list}, {kViewC, 279, View::counts}}},
    3985, 3986, 3987, 302,
    {284, 285, 3996, 280, 281, 3988, 3989, 298, 299, 4024},
    {291, 292, 4012, 282, 283, 3994, 3995, 300, 301, 4029},
    4008, 3990, 4025,
};
// clang-format on

// The time buttons, in their order of test.
// clang-format off
constexpr std::array<UiRect, 7> kTopButtons = {{
    {0, 0, 80, 36}, {100, 0, 180, 36}, {200, 0, 280, 36}, {300, 0, 348, 36},
    {370, 0, 418, 36}, {470, 0, 518, 36}, {540, 0, 588, 36},
}};
// clang-format on
enum TopButton { kBack, kNow, kChoose, kPreviousTerm, kNextTerm, kPreviousBasho, kNextBasho };

constexpr UiRect kPageBack{450, 463, 482, 479};
constexpr UiRect kPageForward{550, 463, 582, 479};
// The highest page index, not a count, so the page line goes up to 51. Paging is not tied to the
// number of rows; a page beyond them has no lines.
constexpr int kLastPage = 50;
// With 20 pixels a line the last one stands at y 400, clear of the hint at 445 and the captions at
// 463.
constexpr int kListLines = 18;

// The six groups of the list view: a post, and for plain elders whether a
// successor is nominated.
struct Group {
  int post;
  int successor;  // -1 none nominated, 1 nominated, 0 either
};
// The position in this array is also the offset into the list_rows and holders texts, so the order
// cannot change without them. Posts 1 to 10 match no group, and list_draw passes over those rows.
constexpr std::array<Group, 6> kGroups = {{{11, 0}, {12, 0}, {13, 0}, {14, 0}, {0, -1}, {0, 1}}};

// The bits above the low four must equal exactly 1: 0x10 to 0x1F pass, 0x20 does not.
bool judge(const TosiyoriRecord& r) { return (r.riji_flag >> 4) == 1; }
bool in_group(const Group& g, const TosiyoriRecord& r) {
  if (post_of(r.riji_flag) != g.post) return false;
  if (g.successor == -1) return r.keishousha_rikisi == -1;
  if (g.successor == 1) return r.keishousha_rikisi != -1;
  return true;
}

// ---- the browser's state -----------------------------------------------------------------------
struct State {
  // past, year and month change together, through show_live and show; while past is false the date
  // is a copy of the world's.
  bool past = false;
  std::int32_t year = 0, month = 0;
  View view = View::list;
  std::int32_t page = 0;
  // The lines drawn with a holder: list and directors lines (faction-count
  // lines have none).
  struct ShownRow {
    int y;
    std::int32_t profile;  // geneki_rikisiID
    std::int32_t row;      // the elder row
  };
  std::vector<ShownRow> lines;
};

// The tables a view reads: the live ones or the snapshot's.
struct Tables {
  // Pointers only, into the live tables or the one static snapshot, so past tables change under
  // their holder at the next snapshot_read.
  const std::array<TosiyoriRecord, kTosiyoriCount>* tosiyori;
  const std::array<ItimonRecord, kItimonCount>* itimon;
  const std::array<std::array<char, 12>, kHeyaCount>* heya_name;
};
Tables live_tables() { return {&tosiyori_table, &itimon_table, &heya_name}; }
Tables snapshot_tables() { return {&snapshot.tosiyori, &snapshot.itimon, &snapshot.heya_name}; }

const char* faction_name(const Tables& t, std::int8_t id) {
  return id >= 0 && id < kItimonCount ? (*t.itimon)[static_cast<std::size_t>(id)].itimon_name.data() : "";
}
const char* stable_name(const Tables& t, std::int8_t id) {
  return id >= 0 && id < kHeyaCount ? (*t.heya_name)[static_cast<std::size_t>(id)].data() : "";
}

std::array<std::int32_t, kTosiyoriCount> order_of(const Tables& t) { return tosiyori_display_order(*t.tosiyori); }

// The rows of the directors view, in line order: for each post 1-10 its
// first row, unless that row is vacant.
std::vector<std::int32_t> director_rows(const Tables& t) {
  std::vector<std::int32_t> out;
  for (int p = 1; p <= 10; ++p) {
    for (int r = 0; r < kTosiyoriCount; ++r) {
      const TosiyoriRecord& row = (*t.tosiyori)[static_cast<std::size_t>(r)];
      if (post_of(row.riji_flag) != p) continue;
      if (row.heyaID != -1) out.push_back(r);
      // The search ends at the first row with the post even when that row is vacant; a later row
      // with the same post is not taken in its place.
      break;
    }
  }
  return out;
}

// Green marks a holder whose profile can be opened; x 500 is also where the click area of
// line_press begins, so the two have to move together.
void holder_draw(int y, int green, int grey, const TosiyoriRecord& r) {
  if (r.geneki_rikisiID >= 0) {
    DrawFormatString(500, y, colour_choice(), ui(green), r.geneki_sikona.data());
  } else {
    DrawFormatString(500, y, colour_text(), ui(grey), r.geneki_sikona.data());
  }
}

void list_draw(const Browser& b, State& s, const Tables& t, const TableTexts& tx) {
  const std::array<std::int32_t, kTosiyoriCount> order = order_of(t);
  std::int32_t k = 0;
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    for (const std::int32_t r : order) {
      const TosiyoriRecord& row = (*t.tosiyori)[static_cast<std::size_t>(r)];
      if (row.heyaID == -1 || (!b.directors && !judge(row)) || !in_group(kGroups[g], row)) continue;
      if (k >= s.page * kListLines && k < s.page * kListLines + kListLines) {
        const int line = k % kListLines;
        const int y = 60 + 20 * line;
        const int gi = static_cast<int>(g);
        DrawFormatString(0, y, colour_text(), ui(tx.list_rows + gi), faction_name(t, row.itimonID),
                         stable_name(t, row.heyaID), row.tosiyori_name.data(), row.age);
        // Holder texts lie in pairs: the third group (gi 2) uses offsets 4 for green and 5 for
        // grey.
        holder_draw(y, tx.holders + 2 * gi, tx.holders + 2 * gi + 1, row);
        s.lines.push_back({y, row.geneki_rikisiID, r});
      }
      ++k;
    }
  }
}

void directors_draw(State& s, const Tables& t, const TableTexts& tx) {
  const std::vector<std::int32_t> rows = director_rows(t);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const TosiyoriRecord& row = (*t.tosiyori)[static_cast<std::size_t>(rows[j])];
    // The line follows the position in rows, not the post, so a vacant post leaves no gap; ten
    // lines reach y 330.
    const int y = 60 + 30 * static_cast<int>(j);
    s.lines.push_back({y, row.geneki_rikisiID, rows[j]});
    const char* title = riji_title[static_cast<std::size_t>(post_of(row.riji_flag) - 1)].data();
    DrawFormatString(0, y, colour_text(), ui(tx.directors_row), title, faction_name(t, row.itimonID),
                     stable_name(t, row.heyaID), row.tosiyori_name.data(), row.age);
    holder_draw(y, tx.director_green, tx.director_grey, row);
  }
}

// The faction-count lines that fit above the bottom row's captions (y 463):
// y 60 to 440.
constexpr int kCountLines = 20;

void counts_draw(const Browser& b, const Tables& t, const TableTexts& tx) {
  int j = 0;
  for (int f = 0; f < kItimonCount && j < kCountLines; ++f) {
    const ItimonRecord& it = (*t.itimon)[static_cast<std::size_t>(f)];
    // A faction without a head stable is skipped and takes up no line, which is why j is counted
    // apart from f.
    if (it.omo_heyaID == -1) continue;
    std::int32_t marked = 0, all = 0;
    for (const TosiyoriRecord& r : *t.tosiyori) {
      if (r.heyaID == -1 || r.itimonID != f) continue;
      ++all;
      const int post = post_of(r.riji_flag);
      if (b.directors ? post >= 1 && post <= 10 : judge(r)) ++marked;
    }
    const int y = 60 + 20 * j;
    DrawFormatStringToHandle(0, y, colour_text(), font_small, ui(tx.count_name), it.itimon_name.data());
    DrawFormatStringToHandle(90, y, colour_text(), font_small, ui(tx.count_line), marked, all);
    ++j;
  }
}

int heading_of(View v, const TableTexts& tx) {
  switch (v) {
    case View::directors: return tx.directors_heading;
    case View::list: return tx.list_heading;
    case View::counts: return tx.counts_heading;
  }
  return tx.list_heading;
}
int fail_of(const Browser& b, View v) {
  switch (v) {
    case View::directors: return b.directors_fail;
    case View::list: return b.list_fail;
    case View::counts: return b.counts_fail;
  }
  return b.list_fail;
}

void browser_draw(const Browser& b, State& s) {
  // Cleared before the snapshot is read, so a page that shows a failure text has no clickable
  // lines left from the one before.
  s.lines.clear();
  ClearDrawScreen();
  for (std::size_t i = 0; i < kTopButtons.size(); ++i)
    DrawString(kTopButtons[i].x1, 20, ui(b.top_captions + static_cast<int>(i)), colour_choice());
  for (const ViewButton& v : b.views)
    if (v.caption != 0) DrawString(v.rect.x1, 463, ui(v.caption), colour_choice());
  if (s.view == View::list) {
    DrawString(kPageBack.x1, 463, ui(b.page_back), colour_choice());
    DrawFormatString(500, 463, colour_text(), ui(b.page_line), s.page + 1);
    DrawString(kPageForward.x1, 463, ui(b.page_forward), colour_choice());
  }
  const TableTexts& tx = s.past ? b.past : b.live;
  DrawFormatString(100, 0, colour_text(), ui(heading_of(s.view, tx)), s.year, s.month);
  Tables t = live_tables();
  bool shown = true;
  if (s.past) {
    std::int32_t file = 0;
    const SnapshotRead got = snapshot_read(s.year, s.month, file);
    if (got != SnapshotRead::ok) {
      // The offset picks among three neighbouring texts: in the directors' list view 4008 is for
      // file 0 missing, 4009 for a later file and 4010 for the record.
      const int fail = fail_of(b, s.view) + (got == SnapshotRead::first_file_missing ? 0
                                             : got == SnapshotRead::file_missing     ? 1
                                                                                     : 2);
      DrawFormatString(187, 417, colour_text(), ui(fail), file);
      shown = false;
    }
    t = snapshot_tables();
  }
  if (shown) {
    switch (s.view) {
      case View::directors: directors_draw(s, t, tx); break;
      case View::list: list_draw(b, s, t, tx); break;
      case View::counts: counts_draw(b, t, tx); break;
    }
  }
  if (!s.past) DrawStringToHandle(187, 445, ui(b.hint), colour_text(), font_small);
  present_frame();
}

// ---- the presses -------------------------------------------------------------------------------
enum class Press { none, action, leave };

void show_live(State& s) {
  s.past = false;
  s.year = year;
  s.month = month;
}
void show(State& s, const ShownDate& d) {
  if (d.live) {
    show_live(s);
    return;
  }
  s.past = true;
  s.year = d.year;
  s.month = d.month;
}

Press time_press(State& s) {
  if (ui_rect_clicked(kTopButtons[kBack]) == 1) return Press::leave;
  if (ui_rect_clicked(kTopButtons[kNow]) == 1 && s.past) {
    show_live(s);
    return Press::action;
  }
  if (ui_rect_clicked(kTopButtons[kChoose]) == 1) {
    const std::int32_t v = past_basho_pick();
    // The picker runs its own screen, and the window may close there; leaving at once avoids
    // another draw.
    if (game_state == kGameStateQuit) return Press::leave;
    // The choice comes packed as year * 12 + month, so 63 is year 5 month 3; 0 leaves the date as
    // it was.
    if (v != 0) show(s, {v / 12, v % 12, false});
    return Press::action;
  }
  if (ui_rect_clicked(kTopButtons[kPreviousTerm]) == 1) {
    show(s, history_previous_term(s.year, s.month));
    return Press::action;
  }
  if (ui_rect_clicked(kTopButtons[kNextTerm]) == 1 && s.past) {
    show(s, history_next_term(s.year, s.month));
    return Press::action;
  }
  if (ui_rect_clicked(kTopButtons[kPreviousBasho]) == 1) {
    show(s, history_previous_basho(s.year, s.month));
    return Press::action;
  }
  if (ui_rect_clicked(kTopButtons[kNextBasho]) == 1) {
    show(s, history_next_basho(s.year, s.month));
    return Press::action;
  }
  return Press::none;
}

// A left click on a line's holder opens his profile when he has one; a right
// click on a line, only while live, the post editor of its row.
Press line_press(const State& s) {
  for (const State::ShownRow& l : s.lines) {
    if (ui_rect_clicked(500, l.y, 639, l.y + 16) != 1) continue;
    // A left click on a holder without a profile changes nothing, so it asks for no redraw.
    if (l.profile < 0) return Press::none;
    retirerikisi_profile_show(l.profile);
    return Press::action;
  }
  // For a past date the row numbers index the snapshot, while the post editor gets only a row, so
  // the editor is kept to the live table.
  if (s.past) return Press::none;
  for (const State::ShownRow& l : s.lines) {
    if (ui_rect_clicked(0, l.y, 639, l.y + 16) != 2) continue;
    tosiyori_post_edit(l.row);
    return Press::action;
  }
  return Press::none;
}

Press press_handle(const Browser& b, State& s) {
  if (s.view == View::list) {
    if (ui_rect_clicked(kPageBack) == 1) {
      if (s.page > 0) --s.page;
      return Press::action;
    }
    if (ui_rect_clicked(kPageForward) == 1) {
      if (s.page < kLastPage) ++s.page;
      return Press::action;
    }
  }
  for (const ViewButton& v : b.views) {
    if (v.caption != 0 && ui_rect_clicked(v.rect) == 1) {
      // The page is kept when the view or the date changes, so returning to the list shows the
      // same page number.
      s.view = v.view;
      return Press::action;
    }
  }
  if (const Press p = time_press(s); p != Press::none) return p;
  return line_press(s);
}

void browse(const Browser& b) {
  if (game_state == kGameStateNoWorld) {
    ClearDrawScreen();
    ui_frame_draw();
    DrawString(187, 369, ui(b.no_world), colour_text());
    DrawString(187, 433, ui(b.no_world_second), colour_text());
    strip_wait_line_draw();
    present_frame();
    wait_input_release_press();
    if (window_gone_check()) return;
    screen_id = ScreenId::system_tab;
    return;
  }
  State s;
  s.view = b.start;
  show_live(s);
  browser_draw(b, s);
  for (;;) {
    wait_input_release_press();
    const Press p = press_handle(b, s);
    // Tested before the redraw, since a picker, profile or editor opened by the press may have
    // ended the game.
    if (game_state == kGameStateQuit) return;
    if (p == Press::leave) {
      WaitTimer(200);
      return;
    }
    if (p == Press::action) {
      WaitTimer(200);
      browser_draw(b, s);
      continue;
    }
    if (window_gone_check()) return;
    WaitTimer(1);
  }
}

}  // namespace

void tosiyori_history_browse() { browse(kJudges); }
void tosiyori_history_browse_b() { browse(kDirectors); }
