// The derived counts rebuilt after an edit: elder rows per stable, members in
// ranking order, and the faction counts by each row's own faction.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/world.h"
#include "model/world_reset.h"
#include "people/stable_counts.h"

namespace {

class StableCounts : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset_all();
    for (auto& t : tosiyori_table) {
      t.heyaID = -1;
      t.itimonID = -1;
    }
    for (int s = 0; s < kRikisiCount; ++s) {
      rikisi_table[s].heyaID = -1;
      rikisi_table[s].banduke_jun = s;
      banduke_order[s] = s;
    }
  }
  void TearDown() override { world_reset_all(); }
  static void elder(int row, int heya, int itimon, int sisyou, int post) {
    auto& t = tosiyori_table[row];
    t.heyaID = static_cast<std::int8_t>(heya);
    t.itimonID = static_cast<std::int8_t>(itimon);
    t.sisyou_flag = static_cast<std::uint8_t>(sisyou);
    t.riji_flag = static_cast<std::uint8_t>(post);
  }
};

TEST_F(StableCounts, StablesAndMembers) {
  elder(0, 3, 1, 1, 0);
  elder(1, 3, 1, 0, 0);
  elder(2, 5, 2, 1, 0);
  elder(3, -1, 1, 1, 0);  // vacant: counts for no stable
  rikisi_table[10].heyaID = 3;
  rikisi_table[3].heyaID = 3;
  heya_tosiyori_count[7] = 4;  // a stale count of a stable with no row left
  heya_members[9][0] = 100;    // a stale member of a stable with no wrestler
  heya_member_count[9] = 1;
  heya_tosiyori_recount();
  EXPECT_EQ(heya_tosiyori_count[3], 2);
  EXPECT_EQ(heya_tosiyori_count[5], 1);
  EXPECT_EQ(heya_tosiyori_count[7], 0);
  EXPECT_EQ(heya_with_tosiyori_count, 2);
  EXPECT_EQ(heya_member_count[3], 2);
  EXPECT_EQ(heya_members[3][0], 3);  // ranking position 3 before 10
  EXPECT_EQ(heya_members[3][1], 10);
  EXPECT_EQ(heya_members[3][2], -1);
  EXPECT_EQ(heya_member_count[9], 0);
  for (int i = 0; i < kHeyaMemberMax; ++i) EXPECT_EQ(heya_members[9][i], -1);
}

// A vacant elder row holds nothing: it counts as no elder, no director and no
// head of a stable of its faction.
TEST_F(StableCounts, FactionsCountHeldRowsByTheirOwnFaction) {
  struct Row {
    int heya, itimon, sisyou, post;
  };
  const Row rows[] = {
      {3, 1, 1, 1},                                       // master, director
      {3, 1, 0, 10},                                      // director
      {3, 2, 0, 11},                                      // a lower post under another faction than his master
      {4, 1, 1, 0},        {4, 1, 0, 14}, {-1, 1, 1, 5},  // vacant with a faction and a post: not counted
      {6, 3, 1, 0x10 | 2},                                // the judge bit leaves the post
  };
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
    elder(r, rows[r].heya, rows[r].itimon, rows[r].sisyou, rows[r].post);
  }
  itimon_tosiyori_count[9] = 5;  // a faction whose stables have all closed
  itimon_heya_count[9] = 1;
  heya_tosiyori_recount();
  EXPECT_EQ(itimon_tosiyori_count[1], 4);
  EXPECT_EQ(itimon_riji_count[1], 2);
  EXPECT_EQ(itimon_heya_count[1], 2);
  EXPECT_EQ(itimon_tosiyori_count[2], 1);
  EXPECT_EQ(itimon_riji_count[2], 0);
  EXPECT_EQ(itimon_heya_count[2], 0);
  EXPECT_EQ(itimon_riji_count[3], 1);
  EXPECT_EQ(itimon_tosiyori_count[9], 0);
  EXPECT_EQ(itimon_riji_count[9], 0);
  EXPECT_EQ(itimon_heya_count[9], 0);
}

}  // namespace
