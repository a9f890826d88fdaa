// The network weights: initialisation draws, the weights file and its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "ai/deep.h"
#include "ai/mt.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "support/working_folder.h"

namespace {

// Wipes the whole arrays, units beyond the count included, so what a later load shows can only
// have come from the file.
void clear_weights() {
  deep_w_in = {};
  deep_w_out = {};
  deep_b_hidden = {};
  deep_b_out = {};
}

// 145 draws per hidden unit in use plus 29, in file order, and nothing past
// the units in use is touched.
TEST(DeepWeights, InitialisationDrawsInOrderAndLeavesUnusedUnits) {
  world_reset_all();
  deepAIsettei.deep_units = 3;
  deep_w_in[0][3] = 7.0;
  mt_seed(42u);
  deep_init_weights();
  // The next draw marks where the generator stands, and so how many numbers the initialisation
  // took.
  const std::uint32_t next = mt_generate_u32();

  mt_seed(42u);
  const double first = -0.1 + mt_generate_real() * 0.2;
  // A hidden unit takes 115 input weights, 29 output weights and one bias, 145 in all; 3 units
  // plus the 29 output biases make 464 draws. `first` used one, so 463 are passed over here.
  for (int i = 1; i < 145 * 3 + 29; ++i) mt_generate_u32();
  EXPECT_EQ(mt_generate_u32(), next);
  EXPECT_DOUBLE_EQ(deep_w_in[0][0], first);
  EXPECT_EQ(deep_w_in[0][3], 7.0);
  EXPECT_EQ(deep_w_out[3][0], 0.0);
  EXPECT_EQ(deep_b_hidden[3], 0.0);
  for (double b : deep_b_out) {
    EXPECT_GT(b, -0.1);
    EXPECT_LT(b, 0.1);
  }
}

TEST(DeepWeights, UnitCountsOutsideTheRangeAreClamped) {
  world_reset_all();
  for (auto [units, used] : {std::pair{0, 1}, {-5, 1}, {64, 64}, {1024, 1024}, {5000, 1024}}) {
    deepAIsettei.deep_units = units;
    EXPECT_EQ(deep_units_in_use(), used) << units;
  }
}

TEST(DeepWeights, FileRoundTripAndWrongSize) {
  testing_support::WorkingFolder folder;
  world_reset_all();
  EXPECT_EQ(deep_load(), -1);
  deep_w_in[114][1023] = 0.25;
  deep_w_out[1023][28] = -0.5;
  deep_b_hidden[1023] = 0.125;
  deep_b_out[28] = 1.5;
  ASSERT_EQ(deep_save(), 0);
  // 115 * 1024 + 1024 * 29 + 1024 + 29 = 148509 doubles of 8 bytes, all units whatever the count
  // in use. The output biases come last, from byte 8 * 148480 = 1187840.
  EXPECT_EQ(std::filesystem::file_size(folder / "data/deep.dat"), 1188072u);
  const std::string bytes = folder.read_file("data/deep.dat");
  double at_b2_last;
  std::memcpy(&at_b2_last, bytes.data() + 1187840 + 8 * 28, 8);
  EXPECT_EQ(at_b2_last, 1.5);

  clear_weights();
  ASSERT_EQ(deep_load(), 0);
  EXPECT_EQ(deep_w_in[114][1023], 0.25);
  EXPECT_EQ(deep_w_out[1023][28], -0.5);
  EXPECT_EQ(deep_b_hidden[1023], 0.125);
  EXPECT_EQ(deep_b_out[28], 1.5);

  folder.write_file("data/deep.dat", bytes.substr(0, 1000));
  EXPECT_EQ(deep_load(), -2);
  EXPECT_EQ(deep_b_out[28], 1.5);  // a bad file changes nothing

  // With the folder gone the save cannot write its file, and that failure also sets the game to
  // quit.
  std::filesystem::remove_all(folder / "data");
  EXPECT_EQ(deep_save(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
