// The training plan: for every wrestler slot a step 0-5 per trainable
// ability, which every bout adds five times to his abilities and whose
// total it takes five times from his stamina. It lives in memory and in
// paths.training_dat (708 rows of 200 little-endian integers, nothing else),
// never in the save. The cells of the own-stable tab's grid, where the player
// sets the steps, are the table below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/world_sizes.h"

inline constexpr int kKeikoPlanCols = 200;
// Row n belongs to whoever holds slot n: slots 0-36 the steps in the CSV
// order of the abilities (23 and 28 have no cell and stay 0), slot 37 their
// total, the rest reserved.
extern std::array<std::array<std::int32_t, kKeikoPlanCols>, kRikisiCount> keiko_plan;
inline constexpr std::size_t kKeikoPlanBytes = std::size_t{kRikisiCount} * kKeikoPlanCols * 4;
inline constexpr int kKeikoTotalSlot = 37;
inline constexpr int kKeikoStepMax = 5;
inline constexpr int kKeikoTotalMax = 40;  // steps: a click beyond sets its cell to 0
inline constexpr int kKeikoPointsPerStep = 5;

// keiko_plan in its file form.
std::vector<std::uint8_t> keiko_plan_bytes();
// Reads the file at `path` into `raw` when it holds exactly the plan's size.
bool keiko_plan_stage(const char* path, std::vector<std::uint8_t>& raw);
// Puts a staged plan into keiko_plan.
void keiko_plan_commit(const std::vector<std::uint8_t>& raw);
// The one writer of paths.training_dat: the whole plan through a temporary
// file renamed over the old one. 0, or -1 with the old file left whole.
int keiko_plan_write();
// While one lives, keiko_plan_write only notes that the file is due (and
// returns 0); the last to end writes the file once if a write was asked for.
// A pass that sets many rows writes the file once instead of once a row.
class KeikoPlanWriteBatch {
 public:
  KeikoPlanWriteBatch();
  ~KeikoPlanWriteBatch();
  KeikoPlanWriteBatch(const KeikoPlanWriteBatch&) = delete;
  KeikoPlanWriteBatch& operator=(const KeikoPlanWriteBatch&) = delete;
};

// ---- the grid's cells ------------------------------------------------------------------
// A cell of the grid: the plan slot it sets, its column (1-3) and row.
// Column c lies at x 158 + 100 c (the third at x 448, so that it ends at the
// right panel's outline, x 463), row r at y 104 + 16 r: the line of its
// ability in the profile's ability columns.
struct KeikoPlanCell {
  int slot;
  int column;
  int row;
};
inline constexpr int keiko_cell_x(const KeikoPlanCell& c) { return 158 + 100 * c.column - (c.column == 3 ? 10 : 0); }
inline constexpr int keiko_cell_y(const KeikoPlanCell& c) { return 104 + 16 * c.row; }
inline constexpr int keiko_cell_text_x(const KeikoPlanCell& c) { return keiko_cell_x(c) + 2; }  // its value
inline constexpr int kKeikoCellWidth = 22;  // a cell answers in (x, y)-(x + 22, y + 12)
inline constexpr int kKeikoCellHeight = 12;
// clang-format off
inline constexpr std::array<KeikoPlanCell, 35> kKeikoPlanCells{{
    {0, 1, 0},   {1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 1, 4},   {5, 1, 5},   {6, 1, 6},
    {7, 1, 7},   {8, 1, 8},   {9, 1, 9},   {10, 1, 10}, {11, 1, 11}, {12, 1, 12}, {13, 1, 13},
    {14, 1, 14}, {15, 1, 15}, {16, 2, 0},  {17, 2, 1},  {18, 2, 2},  {19, 2, 3},  {20, 2, 4},
    {21, 2, 5},  {22, 2, 6},  {24, 2, 8},  {25, 2, 9},  {26, 2, 10}, {27, 2, 11}, {29, 3, 0},
    {30, 3, 1},  {31, 3, 2},  {32, 3, 3},  {33, 3, 4},  {34, 3, 5},  {35, 3, 6},  {36, 3, 7},
}};
// clang-format on
// The total's box: column 2, row 7 (where sutamina_na's cell would be).
inline constexpr KeikoPlanCell kKeikoTotalCell{kKeikoTotalSlot, 2, 7};

// Slot 37 of slot `rikisi`'s row made the sum of slots 0-36, and returned.
std::int32_t keiko_total_recompute(int rikisi);
// The total's box is red, not yellow: five times the total last computed
// reaches the wrestler's current stamina.
bool keiko_total_over_stamina(int rikisi);
// A click on the cell of plan slot `slot` of `rikisi`'s row: the step goes
// up by one, or to 0 from 5 or once the total last computed has reached 40
// steps.
void keiko_plan_cell_click(int rikisi, int slot);
