// The clamp of a loaded world's browser places: out-of-range pages and rows
// go to the nearest place holding an entry, values in range stay.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {

class SavedClamp : public ::testing::Test {
 protected:
  void SetUp() override { world_reset_all(); }
  void TearDown() override { world_reset_all(); }
};

TEST_F(SavedClamp, ListPlacesGoToTheNearestEntry) {
  struct Case {
    std::int32_t page, row, count;  // the watched list
    std::int32_t want_page, want_row;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 0, 0},     // an empty list: row 0 of page 0
      {3, 12, 0, 0, 0},
      {1, 6, 45, 1, 6},    // in range: kept
      {2, 8, 45, 2, 8},    // last entry of the last page (entries 40-44)
      {2, 10, 45, 2, 8},   // past the last entry
      {5, 0, 45, 2, 0},    // past the last page
      {-1, 4, 45, 0, 4},
      {0, -6, 45, 0, 0},
      {0, 7, 45, 0, 6},    // an odd row is no row
      {0, 40, 20, 0, 38},  // 20 entries: one full page
  };
  // clang-format on
  for (const Case& c : cases) {
    kansen_page_no = c.page;
    kansen_page_row = c.row;
    kansen_count = c.count;
    saved_state_clamp();
    EXPECT_EQ(kansen_page_no, c.want_page) << c.page << "/" << c.row << " of " << c.count;
    EXPECT_EQ(kansen_page_row, c.want_row) << c.page << "/" << c.row << " of " << c.count;
  }
}

TEST_F(SavedClamp, EveryPlaceAndSelection) {
  rikisi_page_no = 35;  // the banzuke list's last page holds 8
  rikisi_page_row = 30;
  own_heya = 0;
  heya_member_count[0] = 3;
  own_list_row = 10;
  rinne_count = 0;
  rinne_page_no = 4;
  rikisi_list_mode = 5;
  rikisi_page_tab = -1;
  selected_rikisi = 708;
  history_last_page[4] = 2;
  history_page[4] = 7;
  history_page[5] = -3;
  basho_count = 12;
  history_pick = 13;
  aite_select[1] = 708;
  aite_select[2] = 999;
  aite_select[3] = 707;
  heya_page_no = 1;
  heya_page_row = 20;  // page 1 holds stables 40-53
  selected_heya = 60;
  saved_state_clamp();
  EXPECT_EQ(rikisi_page_no, 35);
  EXPECT_EQ(rikisi_page_row, 14);
  EXPECT_EQ(own_list_row, 4);
  EXPECT_EQ(rinne_page_no, 0);
  EXPECT_EQ(rikisi_list_mode, 0);
  EXPECT_EQ(rikisi_page_tab, 0);
  EXPECT_EQ(selected_rikisi, 0);
  EXPECT_EQ(history_page[4], 2);
  EXPECT_EQ(history_page[5], 0);
  EXPECT_EQ(history_pick, 12);
  EXPECT_EQ(aite_select[1], -1);
  EXPECT_EQ(aite_select[2], -1);
  EXPECT_EQ(aite_select[3], 707);
  EXPECT_EQ(heya_page_no, 1);
  EXPECT_EQ(heya_page_row, 13);
  EXPECT_EQ(selected_heya, 53);

  // In range, nothing moves; selected_heya follows the page and slot.
  rikisi_list_mode = 4;
  rikisi_page_tab = 4;
  history_pick = 12;
  heya_page_no = 0;
  heya_page_row = 39;
  selected_heya = 1;
  saved_state_clamp();
  EXPECT_EQ(rikisi_list_mode, 4);
  EXPECT_EQ(rikisi_page_tab, 4);
  EXPECT_EQ(history_pick, 12);
  EXPECT_EQ(heya_page_row, 39);
  EXPECT_EQ(selected_heya, 39);
}

}  // namespace
