// Names read from the world's text tables by number: a number in range reads
// its row, one outside reads "".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {

// Each row holds its own number behind a letter for its table, so a returned name shows which
// table and row were read.
class TableNames : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset_all();
    for (std::size_t i = 0; i < basho_name_table.size(); ++i) {
      // Bounded by the row's size, so the name stays terminated inside its row.
      std::snprintf(basho_name_table[i].data(), basho_name_table[i].size(), "B%zu", i);
    }
    for (std::size_t i = 0; i < banduke_name.size(); ++i) {
      std::snprintf(banduke_name[i].data(), banduke_name[i].size(), "R%zu", i);
    }
  }
  void TearDown() override { world_reset_all(); }
};

TEST_F(TableNames, TournamentOfEachMonth) {
  // An odd month m from 1 to 11 reads row (m - 1) / 2, so 7 gives B3. The odd months -1 and 13
  // test the range, not the parity.
  const struct {
    std::int32_t month;
    const char* want;
  } cases[] = {{1, "B0"},  {3, "B1"}, {5, "B2"}, {7, "B3"}, {9, "B4"},
               {11, "B5"}, {0, ""},   {12, ""},  {-1, ""},  {13, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.month);
    EXPECT_EQ(std::string(basho_name_of_month(c.month)), c.want);
  }
}

// 9 is the last class with a name; 10 and -1 are the nearest numbers outside.
TEST_F(TableNames, RankClassInAndOutOfRange) {
  EXPECT_EQ(std::string(rank_class_name(0)), "R0");
  EXPECT_EQ(std::string(rank_class_name(9)), "R9");
  EXPECT_EQ(std::string(rank_class_name(10)), "");
  EXPECT_EQ(std::string(rank_class_name(-1)), "");
}

}  // namespace
