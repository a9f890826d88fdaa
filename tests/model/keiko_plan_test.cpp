// The training plan: the click rule on a cell, the total and its box colour,
// the grid's cells, and the one writer of data/dat/training.dat.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/keiko_plan.h"
#include "model/le.h"
#include "model/world.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::ScreenTest;

class KeikoPlan : public ScreenTest {};

TEST_F(KeikoPlan, ClicksCycleAndStopAtForty) {
  struct Case {
    std::vector<std::pair<int, std::int32_t>> steps;  // slot, step before the click
    int slot;
    std::int32_t want;
    std::int32_t want_total;
  };
  const std::vector<std::pair<int, std::int32_t>> forty = {{0, 5}, {1, 5}, {2, 5}, {3, 5},
                                                           {4, 5}, {5, 5}, {6, 5}, {7, 5}};
  std::vector<std::pair<int, std::int32_t>> thirty_nine = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5},
                                                           {5, 5}, {6, 5}, {8, 2}, {9, 2}};
  // clang-format off
  const Case cases[] = {
      {{}, 0, 1, 1},
      {{{4, 4}}, 4, 5, 5},
      {{{4, 5}}, 4, 0, 0},         // 5 goes to 0
      {forty, 10, 0, 40},          // a cell at 0 stays 0 at 40 steps
      {forty, 3, 0, 35},
      {thirty_nine, 8, 3, 40},     // 39 steps: the cell at 2 rises to 3
  };
  // clang-format on
  for (const Case& c : cases) {
    keiko_plan[7].fill(0);
    for (const auto& [slot, step] : c.steps) keiko_plan[7][static_cast<std::size_t>(slot)] = step;
    keiko_total_recompute(7);
    keiko_plan_cell_click(7, c.slot);
    EXPECT_EQ(keiko_plan[7][static_cast<std::size_t>(c.slot)], c.want) << c.slot;
    EXPECT_EQ(keiko_total_recompute(7), c.want_total) << c.slot;
  }
}

TEST_F(KeikoPlan, TotalAndItsColour) {
  keiko_plan[3].fill(0);
  keiko_plan[3][23] = 2;  // no cell: still counted
  keiko_plan[3][28] = 3;
  keiko_plan[3][36] = 5;
  keiko_plan[3][38] = 9;  // reserved: not counted
  EXPECT_EQ(keiko_total_recompute(3), 10);
  EXPECT_EQ(keiko_plan[3][kKeikoTotalSlot], 10);
  struct Case {
    std::int32_t total, stamina;
    bool red;
  };
  for (const Case c : {Case{40, 200, true}, Case{40, 201, false}, Case{0, 0, true}, Case{39, 200, false}}) {
    keiko_plan[3][kKeikoTotalSlot] = c.total;
    rikisi_table[3].nouryoku.sutamina = c.stamina;
    EXPECT_EQ(keiko_total_over_stamina(3), c.red) << c.total << " " << c.stamina;
  }
}

TEST_F(KeikoPlan, CellsCoverTheTrainableAbilitiesOnce) {
  std::set<int> slots;
  std::set<std::pair<int, int>> places;
  for (const KeikoPlanCell& c : kKeikoPlanCells) {
    slots.insert(c.slot);
    places.insert({keiko_cell_x(c), keiko_cell_y(c)});
  }
  EXPECT_EQ(slots.size(), 35u);
  EXPECT_EQ(slots.count(23), 0u);
  EXPECT_EQ(slots.count(28), 0u);
  EXPECT_EQ(places.size(), 35u);
  EXPECT_EQ(places.count({keiko_cell_x(kKeikoTotalCell), keiko_cell_y(kKeikoTotalCell)}), 0u);
  EXPECT_EQ(keiko_cell_x(kKeikoPlanCells[0]), 258);
  EXPECT_EQ(keiko_cell_y(kKeikoPlanCells[15]), 104 + 16 * 15);
  EXPECT_EQ(keiko_cell_x(kKeikoPlanCells[34]), 448);  // clear of the right panel from x 463
  EXPECT_EQ(keiko_cell_y(kKeikoTotalCell), 216);
}

TEST_F(KeikoPlan, TheWriterReplacesTheWholeFileOrNothing) {
  std::filesystem::create_directories(folder / "data/dat");
  keiko_plan[0][0] = 3;
  keiko_plan[707][199] = -2;
  ASSERT_EQ(keiko_plan_write(), 0);
  const std::string bytes = folder.read_file("data/dat/training.dat");
  ASSERT_EQ(bytes.size(), kKeikoPlanBytes);
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  EXPECT_EQ(le::i32(p), 3);
  EXPECT_EQ(le::i32(p + kKeikoPlanBytes - 4), -2);

  // A write that fails leaves the old file whole.
  std::filesystem::create_directories(folder / "data/dat/training.dat.tmp/blocked");
  keiko_plan[0][0] = 4;
  EXPECT_EQ(keiko_plan_write(), -1);
  EXPECT_EQ(folder.read_file("data/dat/training.dat"), bytes);

  // The stage takes a file of the plan's size only.
  std::vector<std::uint8_t> raw;
  EXPECT_TRUE(keiko_plan_stage("data\\dat\\training.dat", raw));
  folder.write_file("data/dat/short.dat", bytes.substr(1));
  EXPECT_FALSE(keiko_plan_stage("data\\dat\\short.dat", raw));
  keiko_plan[0][0] = 0;
  ASSERT_TRUE(keiko_plan_stage("data\\dat\\training.dat", raw));
  keiko_plan_commit(raw);
  EXPECT_EQ(keiko_plan[0][0], 3);
}

// Inside a batch (nested or not) the writes wait; the last batch to end
// writes the plan as it then stands, and a batch asked for nothing writes
// nothing.
TEST_F(KeikoPlan, ABatchWritesOnceAtItsEnd) {
  std::filesystem::create_directories(folder / "data/dat");
  const std::filesystem::path file = folder / "data/dat/training.dat";
  { const KeikoPlanWriteBatch idle; }
  EXPECT_FALSE(std::filesystem::exists(file));
  {
    const KeikoPlanWriteBatch outer;
    keiko_plan[5][1] = 2;
    EXPECT_EQ(keiko_plan_write(), 0);
    {
      const KeikoPlanWriteBatch inner;
      keiko_plan[5][1] = 3;
      EXPECT_EQ(keiko_plan_write(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    keiko_plan[6][0] = 4;
  }
  const std::string bytes = folder.read_file("data/dat/training.dat");
  ASSERT_EQ(bytes.size(), kKeikoPlanBytes);
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  EXPECT_EQ(le::i32(p + (5 * kKeikoPlanCols + 1) * 4), 3);
  EXPECT_EQ(le::i32(p + 6 * kKeikoPlanCols * 4), 4);
  // Outside a batch a write is at once again.
  keiko_plan[5][1] = 1;
  ASSERT_EQ(keiko_plan_write(), 0);
  EXPECT_EQ(le::i32(reinterpret_cast<const std::uint8_t*>(folder.read_file("data/dat/training.dat").data()) +
                    (5 * kKeikoPlanCols + 1) * 4),
            1);
}

}  // namespace
