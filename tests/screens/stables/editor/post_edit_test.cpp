// The post editor: each button's bits, the post and the judge mark kept
// apart, the lit buttons, and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/cp932.h"
#include "screens/stables/editor/post_edit.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

class PostEdit : public StableScreens {
 protected:
  static void back() { tap(10, 55); }
};

TEST_F(PostEdit, ButtonsSetTheBits) {
  struct Case {
    std::uint8_t before;
    std::vector<int> slots;
    std::uint8_t want;
  };
  // clang-format off
  const Case cases[] = {
      {0x00, {6}, 3},              // post 3
      {0x10 | 5, {29}, 0x10 | 14},  // post 14 by the slot's right half; the mark kept
      {0x10 | 14, {30}, 0x10},      // no post keeps the mark
      {7, {36}, 0x10 | 7},          // the mark keeps the post
      {0xE0 | 7, {36}, 0x10 | 7},   // and clears the other high bits
      {0xF0 | 9, {39}, 9},          // mark off
      {0, {28, 31}, 0},             // post 14 then no post: 0 in the low bits
  };
  // clang-format on
  for (const Case& c : cases) {
    tosiyori_table[12].riji_flag = c.before;
    for (const int s : c.slots) tap_button_a(s);
    back();
    tosiyori_post_edit(12);
    EXPECT_EQ(tosiyori_table[12].riji_flag, c.want) << int{c.before};
  }
  // Another row holding the same post is not looked at.
  tosiyori_table[13].riji_flag = 1;
  tap_button_a(2);
  back();
  tosiyori_post_edit(12);
  EXPECT_EQ(tosiyori_table[12].riji_flag, 1);
  EXPECT_EQ(tosiyori_table[13].riji_flag, 1);
}

TEST_F(PostEdit, PictureLightsThePostAndTheMark) {
  text_field_set(tosiyori_table[12].tosiyori_name, "T12");
  tosiyori_table[12].riji_flag = 0x10 | 12;
  riji_title[0] = {'R', '1'};
  keep_frames();
  back();
  tosiyori_post_edit(12);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames[0], fmt(9135, "T12"), 187, 25));
  EXPECT_TRUE(frame_has(frames[0], fmt(9132, "R1"), button_table_a.left[2], button_table_a.top[2]));
  EXPECT_TRUE(frame_has(frames[0], fmt(9132, post_label(12)), button_table_a.left[24], button_table_a.top[24]));
  EXPECT_TRUE(frame_has(frames[0], fmt(9131), button_table_a.left[30], button_table_a.top[30]));
  const unsigned lit = GetColor(70, 184, 109);
  EXPECT_EQ(plat::test::pixel(button_table_a.left[24] + 80, button_table_a.top[24] + 15), lit);
  EXPECT_EQ(plat::test::pixel(button_table_a.left[36] + 80, button_table_a.top[36] + 15), lit);
  EXPECT_NE(plat::test::pixel(button_table_a.left[38] + 80, button_table_a.top[38] + 15), lit);
  EXPECT_NE(plat::test::pixel(button_table_a.left[30] + 80, button_table_a.top[30] + 15), lit);
}

TEST_F(PostEdit, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    for (int r = 0; r < 10; ++r)
      text_field_set(riji_title[static_cast<std::size_t>(r)], plat::cp932_from_utf8("理事長"));
    text_field_set(tosiyori_table[12].tosiyori_name, plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana"));
    back();
    tosiyori_post_edit(12);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
