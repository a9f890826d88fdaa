// One reset for the whole world: after every block of the working save has
// been scribbled over, world_reset_all gives back the image of program start.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/world_reset.h"
#include "persist/save_file.h"
#include "support/world_digest.h"

namespace {

using testing_support::WorldImage;

WorldImage image_now() {
  WorldImage out;
  save_image_write(out);
  return out;
}

// Taken before the first test runs, when nothing has changed a global yet.
WorldImage& program_start_image() {
  static WorldImage image;
  return image;
}
class ProgramStartImage : public ::testing::Environment {
  void SetUp() override { program_start_image() = image_now(); }
};
[[maybe_unused]] ::testing::Environment* const kProgramStart =
    ::testing::AddGlobalTestEnvironment(new ProgramStartImage);

TEST(WorldReset, EveryBlockOfTheSaveGoesBackToProgramStart) {
  const WorldImage& start = program_start_image();
  ASSERT_EQ(start.size(), kSaveFileBytes);

  // Every byte of every block changed, then loaded into the globals.
  WorldImage scribbled = start;
  for (std::uint8_t& b : scribbled) b ^= 0xA5;
  save_image_apply(scribbled.data());
  const WorldImage applied = image_now();
  std::size_t at = 0;
  for (const SaveBlock& b : save_block_table()) {
    // The version word is only checked; the memory-mode bytes load into
    // their *_saved copies, which the image does not show.
    if (b.dst == b.src) {
      EXPECT_NE(std::memcmp(applied.data() + at, start.data() + at, b.bytes_total()), 0) << b.name << " kept its value";
    }
    at += b.bytes_total();
  }
  ASSERT_NE(memoryfusokuflag_saved, 0);

  world_reset_all();
  const std::string difference = testing_support::world_image_difference(start, image_now());
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_EQ(memoryfusokuflag_saved, 0);
  EXPECT_EQ(memorykakuchouflag_saved, 0);
}

}  // namespace
