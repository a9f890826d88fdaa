// The tables copied from the interface text and the click tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "support/working_folder.h"
#include "ui/assets.h"

namespace {

using testing_support::WorkingFolder;

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { world_reset_all(); }
  WorkingFolder folder;
};

TEST_F(AssetsTest, CopiedTablesCutOnCharacterBoundaries) {
  // 3754 holds 11 double-byte characters (22 bytes): the caption keeps ten.
  const std::string long_caption = plat::cp932_from_utf8("横綱大関関脇小結前頭十両");
  const std::string ascii_name = "Hatsu-basho";  // 11 bytes for a 6-byte field
  std::memcpy(ui_text[3754].data(), long_caption.data(), long_caption.size());
  std::memcpy(ui_text[213].data(), ascii_name.data(), ascii_name.size());
  // An odd cut: 3 bytes of text then a double-byte character across byte 6.
  const std::string mixed = "abc" + plat::cp932_from_utf8("場所");
  std::memcpy(ui_text[214].data(), mixed.data(), mixed.size());
  ui_text_tables_copy();
  click_tables_fill();
  EXPECT_EQ(std::string(caption_table[0].data()), long_caption.substr(0, 20));
  EXPECT_STREQ(basho_name_table[0].data(), "Hatsu-");
  EXPECT_EQ(std::string(basho_name_table[1].data()), mixed.substr(0, 5));
  EXPECT_EQ(std::strlen(ui_text[3754].data()), long_caption.size());  // the entry itself stays whole
}

TEST_F(AssetsTest, ClickTablesAndWinnings) {
  click_tables_fill();
  EXPECT_EQ(button_table_a.left[0], 3);
  EXPECT_EQ(button_table_a.right[0], 90);
  EXPECT_EQ(button_table_a.top[0], 97);
  EXPECT_EQ(button_table_a.bottom[0], 114);
  EXPECT_EQ(button_table_a.left[39], 92);
  EXPECT_EQ(button_table_a.right[39], 183);
  EXPECT_EQ(button_table_a.top[39], 458);
  EXPECT_EQ(button_table_a.bottom[39], 475);
  EXPECT_EQ(button_table_b.left[0], 476);
  EXPECT_EQ(button_table_b.bottom[0], 60);
  EXPECT_EQ(button_table_b.left[39], 556);
  EXPECT_EQ(button_table_b.right[39], 635);
  EXPECT_EQ(button_table_b.top[39], 349);
  EXPECT_EQ(button_table_b.bottom[39], 364);
  const std::array<int, 10> by_class = {100, 50, 30, 25, 20, 10, 4, 3, 2, 1};
  EXPECT_EQ(win_money_by_class, by_class);
}

}  // namespace
