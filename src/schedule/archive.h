// The ranking-list archive: the current list laid out as screen pages, and
// the moment's list, memberships, elder-stock history rows and elder, faction
// and stable tables appended under data/dat/.
//
// Files (their records in model/archive_records.h):
//   bandukekiroku.dat, bandukekiroku2.dat, ...  one block per list, each later
//       followed by its tournament's result trailer;
//   shozoku.dat                                 one membership snapshot per list;
//   tosiyori.dat, tosiyori2.dat ... tosiyori1000.dat  one elder snapshot per list;
//   hyoji_tosiyori<row>.dat (rows 0-105)        the history rows of each named stock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/archive_records.h"
#include "model/world.h"

inline constexpr int kTosiyoriArchiveFiles = 1000;
// Snapshots in every elder-archive file: the rollover rule appends to a file
// while it is at most the limit, so each file takes this many.
inline constexpr int kTosiyoriSnapshotsPerFile = rolling_file_limit / kTosiyoriSnapshotBytes + 1;

// Font size of each rank class in the uniform style.
inline constexpr std::array<int, 10> kBandukeUniformSizes = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16};

// ---- the placing rules of a page layout ------------------------------------------
// A page's rows start at y 72; a row of unit s starts at most at 366 - 2 s and
// the next one 2 s + 2 lower. East cells stand at x 187, west cells at 411.
inline constexpr int kBandukeLayoutTop = 72;
inline constexpr int kBandukeLayoutBottom = 366;
inline constexpr int kBandukeEastX = 187;
inline constexpr int kBandukeWestX = 411;

// One pass of a layout: the rank class it places among the wrestlers of one
// division (0 makuuti .. 5 jonokuti), in the list's order, and what happens
// around it.
struct BandukeLayoutPass {
  int rank_class;
  int division;
  bool new_page;       // a fresh page before the pass
  int division_page;   // slot of the division pages that takes that page, -1 none
  bool close_odd_row;  // an odd count placed ends its half-filled row
  bool window_check;   // the maker tests the window after the pass
};
inline constexpr std::array<BandukeLayoutPass, 10> kBandukeLayoutPasses = {{
    {0, 0, false, -1, true, false},
    {1, 0, false, -1, true, false},
    {2, 0, false, -1, true, false},
    {3, 0, false, -1, false, false},
    {4, 0, true, -1, false, true},
    {5, 1, true, 0, false, true},
    {6, 2, true, 1, false, true},
    {7, 3, true, 2, false, true},
    {8, 4, true, 3, false, true},
    {9, 5, true, 4, false, false},
}};

// Where a pass puts its next cell.
struct BandukeLayoutCursor {
  BandukeLayout& layout;
  const std::array<int, 10>& sizes;  // unit of each rank class
  int rank_class = 0;                // of the pass running
  std::int32_t page = 0;
  std::int32_t y = kBandukeLayoutTop;
  int placed = 0;  // cells the pass placed
};
// One wrestler a pass meets, of class `rank_class`, on side x (187 east, 411
// west): first the page breaks when a row of the pass's unit no longer fits;
// then a wrestler of the pass's class on either side takes the row's cell
// there, and a west cell ends the row (an east one shares it with its west
// partner). Any other wrestler or x takes nothing.
void banduke_layout_offer(BandukeLayoutCursor& c, std::int32_t slot, int rank_class, std::int32_t x);
// Runs the ten passes into `layout`: `meet` offers the wrestlers of the
// pass's division in the list's order and returns false when the window is
// gone, which ends the walk at once (the layout partly placed, the bounds
// unchanged). On success the last page and the first pages of jyuuryou ..
// jonokuti are stored.
bool banduke_layout_walk(BandukeLayout& layout, std::int32_t& last_page, std::array<std::int32_t, 5>& division_page,
                         const std::array<int, 10>& sizes,
                         const std::function<bool(const BandukeLayoutPass&, BandukeLayoutCursor&)>& meet);

// Lays the current list (banduke_order, banduke_nameid, touzai) out into
// banduke_layout, banduke_last_page and banduke_division_page with the given
// font size per rank class. Pumps the window after the maegasira group and
// after each of the jyuuryou to jonidan groups; false when it is gone
// (game_state is then 1, the layout partly written and the bounds as they
// were).
bool banduke_layout_build(const std::array<int, 10>& sizes = kBandukeUniformSizes);

// Lays the new list out (uniform style) and appends it to the archives: its
// block, the membership and elder snapshots and, on a new world (game_state
// 0), the first history row of every named stock. The block goes to the
// newest ranking-list file while that is below `file_limit` bytes, else it
// starts the next file. 1 when everything was written; 0 when the window
// went or a file failed (game_state is then 1; what was appended before
// stays).
std::int32_t banduke_archive_write(std::int32_t file_limit = rolling_file_limit);

// Number of the newest ranking-list file (1 stands for bandukekiroku.dat):
// the probe of bandukekiroku2.dat, 3, ... up to the first missing number.
// -1 when the window is gone during the probe (game_state is then 1).
std::int32_t banduke_archive_newest();
// The game path of ranking-list file number n (1 = bandukekiroku.dat).
std::string banduke_archive_path(std::int32_t n);
// The game path of elder-snapshot file number n (1 = tosiyori.dat).
std::string tosiyori_archive_path(int n);

// Reads `size` bytes that begin `from_end` bytes before the end of the
// ranking-list family (size at most from_end; the bytes lie in one file, as
// a block and its trailer do). Going back from the newest file, a file
// shorter than what is still needed is passed over and its size subtracted;
// the first file long enough is read. A file on the way that is not whole
// lists and results (the running list may end it alone) is damaged and
// nothing of it is read: it counts as failed, or as short with `split_is_short`.
// With `split_is_short`, bytes that begin in a file which ends before `size`
// of them are short too; else that file counts as failed.
// clang-format off
enum BandukeTailRead : int {
  kBandukeTailRead = 1,            // `out` holds the bytes
  kBandukeTailShort = 0,           // the family holds fewer than from_end bytes
  kBandukeTailWindowGone = -1,     // game_state is then 1
  kBandukeTailFirstFailed = -2,    // bandukekiroku.dat is missing, damaged or cannot be read there
  kBandukeTailNumberedFailed = -3, // a numbered file is missing, damaged or cannot be read there
};
// clang-format on
BandukeTailRead banduke_archive_tail_read(std::int64_t from_end, std::uint8_t* out, std::size_t size,
                                          bool split_is_short = false);

// Appends the result trailer of the tournament just ended to the newest
// ranking-list file, with no size test: every slot's days won and lost, then
// the makuuti champion and the three prize winners (-1 none). 1 appended;
// 0 the window is gone (game_state 1); -1 the file cannot be written.
std::int32_t banduke_result_trailer_append(std::int32_t champion, std::int32_t shukunshou, std::int32_t kantoushou,
                                           std::int32_t ginoushou);

// The history row of named elder stock `row` (0-105) as it stands, dated with
// the current calendar; appended by every routine that changes a stock.
void hyoji_tosiyori_row_build(int row, HyojiTosiyoriRow& out);
// Appends that row to data/dat/hyoji_tosiyori<row>.dat; false when the row is
// out of range or the file cannot be written.
bool hyoji_tosiyori_row_append(int row);

// The date the membership and elder snapshots carry: the tournament the new
// list is for (year 1, month 1 while game_state is 0).
void banduke_snapshot_date(std::int32_t& out_year, std::int32_t& out_month);
