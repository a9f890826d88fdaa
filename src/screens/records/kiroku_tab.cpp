/*
 * Runs the records tab: the category picked on the left panel is read from its data file and drawn
 * a page at a time until the player moves to another screen. One table describes each category's
 * file, row counter, body kind and text entries, and the shared helpers work from its rows. A run
 * first brings the saved category and pages into range and draws; after that a press either
 * changes the category or page, which leads to a fresh read and draw, or sets screen_id and ends
 * the run. The rows of a draw pass through one shared buffer, body.
 */
#include "screens/records/kiroku_tab.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "records/record_io.h"
#include "schedule/banduke_next.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

std::int32_t saitashou_kiroku_page = 0;
std::array<std::int32_t, 11> kiroku100_page{};

namespace {

void kiroku_tab_program_start() {
  saitashou_kiroku_page = 0;
  kiroku100_page.fill(0);
}
// Initialising this constant is what registers the reset at program start; its value is not used.
[[maybe_unused]] const bool registered = world_reset_register(&kiroku_tab_program_start);

// ---- the categories ----------------------------------------------------------------------
enum class Body { prize, yokoduna, summary, tournament, yearly, top100, top_yearly };

// Which counter gives a list's rows.
enum class Rows { yuushou, yokoduna, tournament, years, hundred, none };

struct Category {
  int id;  // kiroku_category
  Body body;
  Rows rows;
  int kiroku_file;   // top-100 tables: index in kKirokuFiles; otherwise -1
  const char* path;  // the other files
  int fail;          // the fail pair: fail, fail + 1
  // Texts are addressed as offsets from this entry, so a category's entries must stay consecutive:
  // the summary's run from 7358 to 7369, ten record lines and two forms of the yearly one.
  int row;           // the first row entry
  int no_winner;     // the no-winner pair (date, text); 0 none
  int page_line;     // page line, page button (+ 1), hint (+ 2); top-100: the hint; 0 none
};

constexpr int kNone = -1;
// Ids 0 to 7 are their own rows on the panel; the later ids are even and panel_row halves them, so
// 18 lies on row 9 and 38 on row 19. Categories are looked up by id, so their order here carries
// no meaning, except that the first one is the fallback for an unknown id.
constexpr std::array<Category, 19> kCategories = {{
    {0, Body::prize, Rows::yuushou, kNone, paths.rekidai_yuushourikisi_dat, 7338, 7340, 0, 7343},
    {1, Body::yokoduna, Rows::yokoduna, kNone, paths.rekidai_yokoduna_dat, 7346, 7348, 0, 7353},
    {2, Body::summary, Rows::none, kNone, paths.rekidai100_saitashourikisi_dat, 7356, 7358, 0, 0},
    {3, Body::prize, Rows::yuushou, kNone, paths.rekidai_shukunshourikisi_dat, 7370, 7372, 7375, 7377},
    {4, Body::prize, Rows::yuushou, kNone, paths.rekidai_kantoushourikisi_dat, 7380, 7382, 7385, 7387},
    {5, Body::prize, Rows::yuushou, kNone, paths.rekidai_ginoushourikisi_dat, 7390, 7392, 7395, 7397},
    {6, Body::tournament, Rows::tournament, kNone, paths.rekidai_yuushourikisi_tournament_dat, 7400, 7402, 0, 7405},
    {7, Body::yearly, Rows::years, kNone, paths.rekidai_saitashourikisi_dat, 7408, 7410, 0, 7415},
    {18, Body::top100, Rows::hundred, 0, nullptr, 7418, 7420, 0, 7423},
    {20, Body::top100, Rows::hundred, 1, nullptr, 7424, 7426, 0, 7429},
    {22, Body::top100, Rows::hundred, 2, nullptr, 7430, 7432, 0, 7435},
    {24, Body::top100, Rows::hundred, 3, nullptr, 7436, 7438, 0, 7441},
    {26, Body::top100, Rows::hundred, 4, nullptr, 7442, 7444, 0, 7447},
    {28, Body::top100, Rows::hundred, 5, nullptr, 7448, 7450, 0, 7453},
    {30, Body::top100, Rows::hundred, 6, nullptr, 7454, 7456, 0, 7459},
    {32, Body::top100, Rows::hundred, 7, nullptr, 7460, 7462, 0, 7465},
    {34, Body::top100, Rows::hundred, 8, nullptr, 7466, 7468, 0, 7471},
    {36, Body::top100, Rows::hundred, 9, nullptr, 7472, 7474, 0, 7477},
    {38, Body::top_yearly, Rows::hundred, kNone, paths.rekidai100_saitashourikisi_dat, 7478, 7480, 0, 7482},
}};

constexpr int kLabelFirst = 7483;  // the 20 labels, on button_table_a entries 0, 2, ..., 38
constexpr int kLinkHeyaList = 7336;
constexpr int kLinkTosiyoriList = 7337;
constexpr UiRect kLinkHeyaRect{200, 460, 280, 476};
constexpr UiRect kLinkTosiyoriRect{300, 460, 380, 476};
constexpr UiRect kPageButtonRect{187, 420, 340, 436};

// The summary's ten record lines, top to bottom.
struct SummaryLine {
  RecordKind kind;
  int y;
};
// The position in this array also picks the texts: line k uses the category's row + k, or 13901 +
// k when nobody holds the record. Moving a line here therefore means moving both texts as well.
constexpr std::array<SummaryLine, 10> kSummaryLines = {{
    {kRecordYuushoukaisuu, 24},
    {kRecordMakuutitotal, 56},
    {kRecordMakuutiWin, 88},
    {kRecordKinbosisuu, 120},
    {kRecordShukunshousuu, 152},
    {kRecordKantoushousuu, 168},
    {kRecordGinoushousuu, 184},
    {kRecordTotaltotal, 216},
    {kRecordWintotal, 248},
    {kRecordRenshou, 280},
}};
constexpr int kSummaryTopY = 312;
// A record nobody holds yet (a value below 1: nobody enters a table with
// less) is drawn as such: the summary's ten lines and its yearly line each
// by their own entry, a row of a top-100 table by its place and a dash.
constexpr int kNoRecordLineFirst = 13901;  // the ten lines, then the yearly line
constexpr int kNoRecordTop = kNoRecordLineFirst + 10;
constexpr int kNoRecordRow = 13912;
bool held(std::int32_t value) { return value >= 1; }
constexpr int kNoRowsYet = 13920;  // a list with nothing recorded yet, a new world's

// The category's place on the left panel: its row of button_table_a pairs.
int panel_row(const Category& c) { return c.id < 8 ? c.id : c.id / 2; }

const Category* category_of(std::int32_t id) {
  for (const Category& c : kCategories)
    if (c.id == id) return &c;
  return nullptr;
}
const Category& current() {
  const Category* c = category_of(kiroku_category);
  return c != nullptr ? *c : kCategories[0];
}

// Returns a reference because callers also store the page through it. The slots of kiroku_page do
// not follow the ids: categories 3, 4 and 5 use slots 2, 1 and 0. The std::max keeps the summary,
// whose kiroku_file is -1, from indexing before the array.
std::int32_t& page_of(const Category& c) {
  switch (c.id) {
    case 0: return kiroku_page[3];
    case 1: return kiroku_page[4];
    case 3: return kiroku_page[2];
    case 4: return kiroku_page[1];
    case 5: return kiroku_page[0];
    case 6: return tournament_kiroku_page;
    case 7: return saitashou_kiroku_page;
    case 38: return kiroku100_page[10];
    default: return kiroku100_page[static_cast<std::size_t>(std::max(c.kiroku_file, 0))];
  }
}

// The counts come from saved counters, not from the file length. The current year has no row yet,
// so in year 4 the yearly list has 3 rows and in year 1 none. The std::max turns a negative count
// into an empty list.
std::int32_t row_count(const Category& c) {
  std::int32_t n = 0;
  switch (c.rows) {
    case Rows::yuushou: n = yuushou_total; break;
    case Rows::yokoduna: n = yokoduna_number; break;
    case Rows::tournament: n = tournament_count; break;
    case Rows::years: n = year - 1; break;
    case Rows::hundred: n = kKirokuEntries; break;
    case Rows::none: n = 0; break;
  }
  return std::max(n, 0);
}

// The numbers follow the row heights: a yokoduna takes 48 pixels, so six from y 24 end at 312, and
// 18 rows of 16 pixels from y 56 end at 344, both above the hint at y 369.
int per_page(const Category& c) {
  switch (c.body) {
    case Body::yokoduna: return 6;
    case Body::top100:
    case Body::top_yearly: return 20;
    default: return 18;
  }
}

// The last page, counted from 0.
std::int32_t last_page(const Category& c) { return std::max(row_count(c) - 1, 0) / per_page(c); }

PagedList paging_of(const Category& c) {
  PagedList list;
  list.count = row_count(c);
  list.per_page = per_page(c);
  list.previous_key = KEY_INPUT_UP;
  list.next_key = KEY_INPUT_DOWN;
  return list;
}

std::string path_of(const Category& c) {
  if (c.kiroku_file >= 0) return path_join(paths.data_folder, kKirokuFiles[static_cast<std::size_t>(c.kiroku_file)]);
  return c.path;
}

// ---- reading ----------------------------------------------------------------------------
// Rows first .. first + n - 1 of a file of `bytes`-byte rows, read through
// their field table into `out`: the rows the file holds, -1 when it cannot
// be opened.
template <class R>
int rows_read(const std::string& path, std::int32_t first, int n, std::span<const FieldDesc> fields, std::size_t bytes,
              std::vector<R>& out) {
  out.clear();
  std::FILE* f = plat::open_file(path.c_str(), "rb");
  if (f == nullptr) return -1;
  std::vector<std::uint8_t> data(bytes * static_cast<std::size_t>(n));
  std::size_t got = 0;
  // A failed seek leaves got at 0, which callers see as an empty page and not as an error. The
  // division drops a partial row at the end: 100 bytes read of 40-byte rows would give 2.
  if (std::fseek(f, static_cast<long>(first) * static_cast<long>(bytes), SEEK_SET) == 0)
    got = std::fread(data.data(), 1, data.size(), f) / bytes;
  std::fclose(f);
  out.resize(got);
  for (std::size_t e = 0; e < got; ++e) fields_read(fields, &out[e], data.data() + e * bytes);
  return static_cast<int>(got);
}

// The 100 entries of a top-100 file, "none" and 0 where the file is short.
bool kiroku_entries_read(const std::string& path, std::array<KirokuEntry, kKirokuEntries>& out) {
  for (KirokuEntry& e : out) {
    e = KirokuEntry{};
    text_field_set(e.sikona, kRecordNone);
    text_field_set(e.heya_name, kRecordNone);
  }
  return record_file_read(path.c_str(), kiroku_entry_fields(), kKirokuEntryBytes, std::span<KirokuEntry>(out));
}
bool saitashou_entries_read(const std::string& path, std::array<SaitashouTopEntry, kSaitashouEntries>& out) {
  out.fill(SaitashouTopEntry{});
  return record_file_read(path.c_str(), saitashou_top_entry_fields(), kSaitashouTopEntryBytes,
                          std::span<SaitashouTopEntry>(out));
}

// Ranks in file order: equal values share the rank of the first of them.
template <class Value>
std::array<std::int32_t, 100> ranks_of(Value value) {
  // Each value is compared only with the one before it, so equal values must lie together in the
  // file. Values 12, 9, 9, 7 give ranks 1, 2, 2, 4.
  std::array<std::int32_t, 100> rank{};
  for (int i = 0; i < 100; ++i)
    rank[static_cast<std::size_t>(i)] =
        i > 0 && value(i) == value(i - 1) ? rank[static_cast<std::size_t>(i - 1)] : i + 1;
  return rank;
}

// ---- drawing the bodies -------------------------------------------------------------------
// One draw's rows, read before the screen is cleared so that a failure can
// be reported and the screen drawn after it.
struct BodyData {
  std::vector<RekidaiPrizeEntry> prize;
  std::vector<RekidaiYokodunaEntry> yokoduna;
  std::vector<RekidaiTournamentEntry> tournament;
  std::vector<RekidaiSaitashouEntry> yearly;
  std::array<KirokuEntry, kKirokuEntries> kiroku;
  std::array<SaitashouTopEntry, kSaitashouEntries> top;
};
BodyData body;

// False when the category's file cannot be opened.
bool body_read(const Category& c) {
  const std::string path = path_of(c);
  const std::int32_t rows = row_count(c);
  const int per = per_page(c);
  const std::int32_t first = page_of(c) * per;
  // A 40-row list on page 2 starts at row 36 and asks for 4 rows; the clamp gives 0 when the page
  // lies past the end.
  const int n = static_cast<int>(std::clamp<std::int32_t>(rows - first, 0, per));
  // Rows left from another draw would otherwise show up again, since the drawing loops run over
  // these vectors and an empty list returns before reading.
  body.prize.clear();
  body.yokoduna.clear();
  body.tournament.clear();
  body.yearly.clear();
  switch (c.body) {
    case Body::prize:
      // With nothing counted the file is not opened, so one that does not exist yet is no failure;
      // the three cases below do the same.
      if (rows == 0) return true;
      return rows_read(path, first, n, rekidai_prize_entry_fields(), kRekidaiPrizeEntryBytes, body.prize) >= 0;
    case Body::yokoduna:
      if (rows == 0) return true;
      return rows_read(path, first, n, rekidai_yokoduna_fields(), kRekidaiYokodunaEntryBytes, body.yokoduna) >= 0;
    case Body::tournament:
      if (rows == 0) return true;
      return rows_read(path, first, n, rekidai_tournament_entry_fields(), kTournamentRecordBytes, body.tournament) >= 0;
    case Body::yearly:
      if (rows == 0) return true;
      return rows_read(path, first, n, rekidai_saitashou_entry_fields(), kRekidaiSaitashouEntryBytes, body.yearly) >= 0;
    case Body::top100: return kiroku_entries_read(path, body.kiroku);
    case Body::summary:
    case Body::top_yearly: return saitashou_entries_read(path, body.top);
  }
  return true;
}

void text(int x, int y, int entry) { DrawString(x, y, ui(entry), colour_text()); }
template <class... Args>
void line(int x, int y, int entry, const Args&... args) {
  DrawFormatString(x, y, colour_text(), ui(entry), args...);
}

// The name column of the prize and champions-tournament lists at x 350: the
// rank and ring name of each row, one rank form for the whole column
// (rank_class_column_fitted) left of the record column at x 486.
constexpr int kNameX = 350, kRecordX = 486;
// The name points into the rows held in body, so those vectors must not change until
// name_column_draw is done. Each row carries its own y because prize rows without a winner are
// left out of the list, and its index is then not the line on the page.
struct NameRow {
  int y, entry;
  std::int32_t rank;
  const char* sikona;
};
void name_column_draw(const std::vector<NameRow>& rows) {
  std::vector<std::int32_t> ranks;
  for (const NameRow& r : rows) ranks.push_back(r.rank);
  const std::vector<std::string> texts =
      rank_class_column_fitted(ranks, kNameX, kRecordX, -1, [&](std::size_t i, const char* rank) {
        return format_checked(ui(rows[i].entry), {FormatArg(rank), FormatArg(rows[i].sikona)});
      });
  for (std::size_t i = 0; i < rows.size(); ++i) DrawString(kNameX, rows[i].y, texts[i].c_str(), colour_text());
}

// A list of no rows says it has none at its first row, y.
void no_rows_draw(int y) { text(187, y, kNoRowsYet); }

// The page line, the page button and, past one page, the hint.
void paging_draw(const Category& c, bool any_row) {
  if (any_row) {
    line(187, 400, c.page_line, page_of(c) + 1, last_page(c) + 1);
    DrawString(187, 420, ui(c.page_line + 1), colour_choice());
  }
  if (row_count(c) > per_page(c)) text(187, 369, c.page_line + 2);
}

void prize_draw(const Category& c) {
  if (row_count(c) == 0) no_rows_draw(56);
  std::vector<NameRow> names;
  for (std::size_t i = 0; i < body.prize.size(); ++i) {
    const RekidaiPrizeEntry& e = body.prize[i];
    const int y = 56 + 16 * static_cast<int>(i);
    const std::int32_t wins = e.wins;
    // A wins value of -1 marks a tournament in which nobody took the prize; the row keeps its line
    // on the page. The test applies only where the category has texts for it, so the list with
    // no_winner 0 skips it.
    if (c.no_winner != 0 && wins == -1) {
      line(187, y, c.no_winner, static_cast<std::int32_t>(e.year), basho_name_of_month(e.month));
      text(kNameX, y, c.no_winner + 1);
      continue;
    }
    line(187, y, c.row, static_cast<std::int32_t>(e.year), basho_name_of_month(e.month));
    names.push_back({y, c.row + 1, e.banduke_nameid, e.sikona.data()});
    line(kRecordX, y, c.row + 2, wins, static_cast<std::int32_t>(e.losses), e.heya_name.data());
  }
  name_column_draw(names);
  paging_draw(c, !body.prize.empty());
}

void tournament_draw(const Category& c) {
  if (row_count(c) == 0) no_rows_draw(56);
  std::vector<NameRow> names;
  for (std::size_t i = 0; i < body.tournament.size(); ++i) {
    const RekidaiTournamentEntry& e = body.tournament[i];
    const int y = 56 + 16 * static_cast<int>(i);
    line(187, y, c.row, static_cast<std::int32_t>(e.year));
    names.push_back({y, c.row + 1, e.banduke_nameid, e.sikona.data()});
    line(kRecordX, y, c.row + 2, e.heya_name.data());
  }
  name_column_draw(names);
  paging_draw(c, !body.tournament.empty());
}

void yokoduna_draw(const Category& c) {
  if (row_count(c) == 0) no_rows_draw(24);
  for (std::size_t i = 0; i < body.yokoduna.size(); ++i) {
    const RekidaiYokodunaEntry& e = body.yokoduna[i];
    const int y = 24 + 48 * static_cast<int>(i);
    if (e.ordinal == 1) {
      line(187, y, c.row, e.sikona.data());
    } else {
      line(187, y, c.row + 1, e.ordinal, e.sikona.data());
    }
    // His first tournament as yokoduna: the one after the stored one.
    if (e.month < 11) {
      line(436, y, c.row + 2, e.year, basho_name_of_month(e.month + 2));
    } else {
      // Tournaments are two months apart and month 11 is the year's last, so a promotion in month
      // 11 of year 5 shows month 1 of year 6.
      line(436, y, c.row + 3, e.year + 1, basho_name_of_month(1));
    }
    line(187, y + 16, c.row + 4, hometown_row_name(e.hometown_no), e.heya_name.data());
  }
  paging_draw(c, !body.yokoduna.empty());
}

void summary_draw(const Category& c) {
  // The small face stays in force until it is set back at the end; a way out added in between must
  // restore it too, or later texts come out small.
  ui_font_set(Face::small);
  for (std::size_t k = 0; k < kSummaryLines.size(); ++k) {
    const RecordHolder& h = record_holders[static_cast<std::size_t>(kSummaryLines[k].kind)];
    const int y = kSummaryLines[k].y;
    if (!held(h.value)) {
      text(187, y, kNoRecordLineFirst + static_cast<int>(k));
      continue;
    }
    line(187, y, c.row + static_cast<int>(k), h.value, h.sikona.data(), h.heya.data(), h.year, h.month);
  }
  const SaitashouTopEntry& top = body.top[0];
  // The table is taken to run from the best down, so comparing the first two places shows a tie.
  // Entry 7368 words a shared record and 7369 a sole one, and both name the first holder. In an
  // empty table both values are 0, which counts as shared, but the check for a held record comes
  // first.
  const bool shared = body.top[1].wins == top.wins;
  if (!held(top.wins)) {
    text(187, kSummaryTopY, kNoRecordTop);
  } else {
    line(187, kSummaryTopY, c.row + (shared ? 10 : 11), top.wins, top.year, top.sikona.data(), top.age,
         top.heya_name.data());
  }
  ui_font_set(Face::normal);
}

void yearly_draw(const Category& c) {
  if (year < 2 || row_count(c) == 0) {
    no_rows_draw(56);
    return;
  }
  for (std::size_t i = 0; i < body.yearly.size(); ++i) {
    const RekidaiSaitashouEntry& e = body.yearly[i];
    const int y = 56 + 16 * static_cast<int>(i);
    line(187, y, c.row, static_cast<std::int32_t>(e.year));
    line(250, y, c.row + 1, static_cast<std::int32_t>(e.wins));
    line(300, y, c.row + (e.shared == 1 ? 2 : 3), e.sikona.data(), static_cast<std::int32_t>(e.age));
    line(485, y, c.row + 4, e.heya_name.data());
  }
  paging_draw(c, !body.yearly.empty());
}

void top100_draw(const Category& c) {
  // Ranks are worked out over all 100 places and not per page, so a tie across pages holds: when
  // places 20 and 21 are equal, the second page opens with rank 20 if place 19 is higher.
  const auto rank =
      ranks_of([](int i) { return static_cast<std::int32_t>(body.kiroku[static_cast<std::size_t>(i)].value); });
  const std::int32_t page = page_of(c);
  ui_font_set(Face::small);
  line(187, 24, c.row, page + 1);
  // The page must lie in 0 to 4 here, because i indexes a 100-entry array without a check of its
  // own.
  for (int i = 20 * page; i < 20 * page + 20; ++i) {
    const KirokuEntry& e = body.kiroku[static_cast<std::size_t>(i)];
    const int y = 40 + 16 * (i - 20 * page);
    if (!held(e.value)) {
      // The place is shown and not the rank: empty places all have value 0 and would share one
      // rank.
      line(187, y, kNoRecordRow, i + 1);
      continue;
    }
    line(187, y, c.row + 1, rank[static_cast<std::size_t>(i)], static_cast<std::int32_t>(e.value), e.sikona.data(),
         e.heya_name.data());
    line(500, y, c.row + 2, static_cast<std::int32_t>(e.year), static_cast<std::int32_t>(e.month));
  }
  ui_font_set(Face::normal);
  text(187, 369, c.page_line);
}

void top_yearly_draw(const Category& c) {
  const auto rank = ranks_of([](int i) { return body.top[static_cast<std::size_t>(i)].wins; });
  const std::int32_t page = page_of(c);
  ui_font_set(Face::small);
  line(187, 24, c.row, page + 1);
  for (int i = 20 * page; i < 20 * page + 20; ++i) {
    const SaitashouTopEntry& e = body.top[static_cast<std::size_t>(i)];
    if (!held(e.wins)) {
      line(187, 40 + 16 * (i - 20 * page), kNoRecordRow, i + 1);
      continue;
    }
    line(187, 40 + 16 * (i - 20 * page), c.row + 1, rank[static_cast<std::size_t>(i)], e.wins, e.year, e.sikona.data(),
         e.age, e.heya_name.data());
  }
  ui_font_set(Face::normal);
  // For these tables page_line is the hint itself, not the first of three entries.
  text(187, 369, c.page_line);
}

void body_draw(const Category& c) {
  switch (c.body) {
    case Body::prize: prize_draw(c); break;
    case Body::yokoduna: yokoduna_draw(c); break;
    case Body::summary: summary_draw(c); break;
    case Body::tournament: tournament_draw(c); break;
    case Body::yearly: yearly_draw(c); break;
    case Body::top100: top100_draw(c); break;
    case Body::top_yearly: top_yearly_draw(c); break;
  }
}

// Saved values out of range (an edited or foreign save) are brought back in.
void hold_in_range() {
  if (category_of(kiroku_category) == nullptr) kiroku_category = 0;
  // The pages of all categories are held, not just the current one's, because a press can switch
  // to any of them without another check. With 100 rows at 20 a page the last page is 4; an empty
  // list is held at 0.
  for (const Category& c : kCategories) page_of(c) = std::clamp(page_of(c), 0, last_page(c));
}

// ---- input --------------------------------------------------------------------------------
// The page-entry button: the typed page, held within the list.
void page_prompt(const Category& c) {
  std::int32_t& page = page_of(c);
  const std::int32_t n = prompt_jump_target(page + 1);
  // Quitting inside the prompt leaves the page as it was.
  if (game_state == kGameStateQuit) return;
  // The player counts pages from 1, the code from 0. With 40 rows at 18 a page the last page is 2,
  // so a typed 99 becomes min(99, 3) - 1 = 2. Only the upper end is held here, so n is expected to
  // be at least 1.
  page = std::min(n, last_page(c) + 1) - 1;
}

enum class Press { stay, redraw, leave };

Press paging_press(const Category& c) {
  if (c.body == Body::summary) return Press::stay;
  std::int32_t& page = page_of(c);
  // The top-100 tables do not draw the page button, so its rectangle must not react there.
  if (c.body != Body::top100 && c.body != Body::top_yearly && ui_rect_clicked(kPageButtonRect) == 1) {
    page_prompt(c);
    return Press::redraw;
  }
  const PagedList list = paging_of(c);
  // paged_list_turn works on the index of the first row: page 1 of an 18-row list goes in as 18,
  // and a turn forward to 36 comes back as page 2.
  std::int32_t first = page * list.per_page;
  if (!paged_list_turn(list, first)) return Press::stay;
  page = first / list.per_page;
  return Press::redraw;
}

// The first match ends the handling, so one press has one effect. screen_id is set before each
// leave, because the run itself returns nothing to say where to go next.
Press press_handle() {
  if (ui_rect_clicked(kLinkHeyaRect) == 1) {
    screen_id = ScreenId::heya_list;
    return Press::leave;
  }
  if (ui_rect_clicked(kLinkTosiyoriRect) == 1) {
    screen_id = ScreenId::tosiyori_list;
    return Press::leave;
  }
  if (const Press p = paging_press(current()); p != Press::stay) return p;
  for (const Category& c : kCategories) {
    const int row = panel_row(c);
    if (ui_panel_row_clicked(row)) {
      kiroku_category = c.id;
      return Press::redraw;
    }
  }
  if (const ScreenId tab = ui_tab_row_clicked(kTabKiroku); tab != ScreenId::none) {
    screen_id = tab;
    return Press::leave;
  }
  if (key_held(KEY_INPUT_RETURN) == 1 || key_held(KEY_INPUT_NUMPADENTER) == 1) {
    screen_id = ScreenId::proceed;
    return Press::leave;
  }
  return Press::stay;
}

}  // namespace

void kiroku_page_draw() {
  const Category& c = current();
  // After a failed read the frame, panel and labels are still drawn, only without a body, so the
  // player can pick another category.
  const bool read = body_read(c);
  if (!read) {
    message_pair(c.fail, c.fail + 1, colour_white());
    if (window_gone_check()) return;
  }
  ClearDrawScreen();
  ui_frame_draw();
  if (game_state == kGameStateQuit) return;
  DrawBox(3, 76, 183, 475, colour_panel(), 1);
  DrawString(200, 460, ui(kLinkHeyaList), colour_choice());
  DrawString(300, 460, ui(kLinkTosiyoriList), colour_choice());
  ui_tab_kiroku_draw_active();
  ui_choice_row_fill(panel_row(c), colour_panel_lit());
  if (read) body_draw(c);
  if (window_gone_check()) return;
  for (int k = 0; k < 20; ++k)
    DrawString(button_table_a.left[static_cast<std::size_t>(2 * k)],
               button_table_a.top[static_cast<std::size_t>(2 * k)], ui(kLabelFirst + k), colour_black());
  if (window_gone_check()) return;
  present_frame();
  WaitTimer(200);
}

// The range check must come before the first draw, which uses the pages as file offsets and array
// indexes. Quitting or a closed window ends the run without choosing a next screen.
void kiroku_tab_run() {
  hold_in_range();
  kiroku_page_draw();
  while (game_state != kGameStateQuit) {
    if (window_gone_check()) return;
    wait_input_release_press();
    switch (press_handle()) {
      case Press::leave: return;
      case Press::redraw: kiroku_page_draw(); break;
      case Press::stay: break;
    }
    WaitTimer(1);
  }
}
