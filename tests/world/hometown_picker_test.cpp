// The hometown picker on the supplied hometown table and prefecture captions:
// a prefecture button turns to the page of the first town that holds its key,
// and pages of 20 rows turn within the table's ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/working_folder.h"
#include "ui/assets.h"
#include "world/generation.h"
#include "world/hometown_picker.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;

constexpr int kMongolia = 47;
constexpr int kTonga = 52;

class HometownPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    t::start();
    shell_state_reset();
    world_state_reset();
    const fs::path supplied = fs::path(SORELUND_BUILD_DIR) / "supplied";
    for (const char* f : {"lang/lang_jpn.dat", "data/hometownstring.dat"})
      fs::copy_file(supplied / f, folder / f, fs::copy_options::overwrite_existing);
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    ASSERT_EQ(hometown_table_load(), 1);
    click_tables_fill();
    fonts_create();
    hometown_page = 0;
  }
  void TearDown() override { DxLib_End(); }

  // Each input waits out the picker's 200 ms pause.
  static void button(int i) {
    t::queue_wait(250);
    t::queue_click(prefecture_button_x(i) + 5, prefecture_button_y(i) + 5);
  }
  static void key(int scan) {
    t::queue_wait(250);
    t::queue_key_press(scan);
  }
  // Picks the row shown in place y (0..19) and confirms it.
  static void pick_shown(int y) {
    t::queue_wait(250);
    t::queue_click(200, 24 + 16 * y + 5);
    t::queue_click(190, 455);
  }
  static void caption_set(int button, const char* utf8) {
    auto& caption = prefecture_name_table[static_cast<std::size_t>(button)];
    caption.fill('\0');
    plat::cp932_from_utf8(utf8).copy(caption.data(), caption.size() - 1);
  }
  static std::string row(int r) { return hometown_table[static_cast<std::size_t>(r)].data(); }
  static int group_start(int g) { return hometown_group_start[static_cast<std::size_t>(g)]; }

  testing_support::WorkingFolder folder;
};

TEST_F(HometownPicker, AJumpTurnsToThePageOfTheFirstTownHoldingTheKey) {
  // Tochigi's first town is not the first row of a 20-row page, and Kyoto's
  // caption also occurs inside a Tokyo row ("東京都府中市"), so button 25
  // searches with its own key.
  const std::string fuchu = plat::cp932_from_utf8("東京都府中市");
  int fuchu_row = -1;
  for (int r = group_start(12); r < group_start(13); ++r)
    if (row(r) == fuchu) fuchu_row = r;
  ASSERT_GE(fuchu_row, 0);
  ASSERT_NE(group_start(8) % kHometownPageRows, 0);

  const struct {
    const char* what;
    int button;
    const char* caption;  // replaces the button's caption when set
    int first;            // the row found
  } cases[] = {
      {"Hokkaido, the first", 0, nullptr, group_start(0)},
      {"Tochigi", 8, nullptr, group_start(8)},
      {"Kyoto by its own key", 25, nullptr, group_start(25)},
      {"Okinawa, the last", 46, nullptr, group_start(46)},
      {"Mongolia by its caption", 3, "モンゴル", group_start(kMongolia)},
      {"Tonga by its caption", 46, "トンガ", group_start(kTonga)},
      {"a town inside its row", 5, "府中市", fuchu_row},
  };
  for (const auto& c : cases) {
    if (c.caption != nullptr) caption_set(c.button, c.caption);
    EXPECT_EQ(prefecture_first_row(kFoundingPicker, c.button), c.first) << c.what;
    hometown_page = 50;
    button(c.button);
    pick_shown(c.first % kHometownPageRows);
    EXPECT_EQ(hometown_pick(kFoundingPicker), c.first) << c.what;
    EXPECT_EQ(hometown_page, c.first / kHometownPageRows) << c.what;
  }
  caption_set(5, "ないまち");
  EXPECT_EQ(prefecture_first_row(kFoundingPicker, 5), -1);
}

TEST_F(HometownPicker, PagesOfTwentyTurnWithinTheTable) {
  // From Tochigi's page: down, up, up again past it.
  const int tochigi_page = group_start(8) / kHometownPageRows;
  button(8);
  key(KEY_INPUT_DOWN);
  key(KEY_INPUT_UP);
  key(KEY_INPUT_UP);
  pick_shown(3);
  EXPECT_EQ(hometown_pick(kFoundingPicker), (tochigi_page - 1) * kHometownPageRows + 3);

  // From Tonga's page down to the last page, rows 2720-2723, where down stays.
  caption_set(46, "トンガ");
  const int downs = kHometownCount / kHometownPageRows - group_start(kTonga) / kHometownPageRows;
  button(46);
  for (int k = 0; k < downs + 1; ++k) key(KEY_INPUT_DOWN);
  pick_shown(3);
  EXPECT_EQ(hometown_pick(kFoundingPicker), kHometownCount - 1);
  EXPECT_EQ(hometown_page, 136);
  t::clear_drawn_text();
  pick_shown(4);  // no row in place 4 of the last page: the pick waits on
  pick_shown(0);
  EXPECT_EQ(hometown_pick(kFoundingPicker), 2720);

  // Up from the first page stays there.
  hometown_page = 0;
  key(KEY_INPUT_UP);
  pick_shown(0);
  EXPECT_EQ(hometown_pick(kFoundingPicker), 0);
}

TEST_F(HometownPicker, TheEditorsPickerPollsClosesAndHasItsOwnKeyAndTexts) {
  auto put = [](int n, const std::string& text) {
    auto& e = ui_text[static_cast<std::size_t>(n)];
    e.fill('\0');
    text.copy(e.data(), e.size() - 1);
  };
  // Button 25 searches with entry 6514 here, with 6379 in the founding's.
  put(6379, plat::cp932_from_utf8("京都府京"));
  put(6514, plat::cp932_from_utf8("東京都"));
  EXPECT_EQ(prefecture_first_row(kFoundingPicker, 25), group_start(25));
  EXPECT_EQ(prefecture_first_row(kEditPicker, 25), group_start(12));

  // The confirmation's own texts.
  for (int i = 0; i < 5; ++i) put(6516 + i, i == 1 ? "C1 %s" : "C" + std::to_string(i));
  const int tokyo_top = group_start(12) / kHometownPageRows * kHometownPageRows;
  button(25);
  pick_shown(2);
  t::clear_drawn_text();
  EXPECT_EQ(hometown_pick(kEditPicker), tokyo_top + 2);
  EXPECT_TRUE(t::text_was_drawn("C1 " + plat::utf8_from_cp932(row(tokyo_top + 2))));
  EXPECT_TRUE(t::text_was_drawn("C4"));

  // Kept for the next opening; Esc closes it without a pick.
  const int page = hometown_page;
  const int top = page * kHometownPageRows;
  key(KEY_INPUT_ESCAPE);
  t::clear_drawn_text();
  EXPECT_EQ(hometown_pick(kEditPicker), kHometownPickClosed);
  EXPECT_EQ(hometown_page, page);
  EXPECT_TRUE(t::text_was_drawn(plat::utf8_from_cp932(row(top))));
  key(KEY_INPUT_ESCAPE);  // the founding's picker ignores Esc
  pick_shown(0);
  EXPECT_EQ(hometown_pick(kFoundingPicker), top);

  // Down held for 450 ms, within the repeat delay, turns one page; held for
  // 850 ms three here (at 0 ms, then from the delay on after each 200 ms
  // pause), one in the founding's.
  for (const ::HometownPicker* picker : {&kEditPicker, &kFoundingPicker}) {
    for (const int ms : {450, 850}) {
      hometown_page = 0;
      t::queue_wait(250);
      t::queue_key_down(KEY_INPUT_DOWN);
      t::queue_wait(ms);
      t::queue_key_up(KEY_INPUT_DOWN);
      pick_shown(0);
      EXPECT_EQ(hometown_pick(*picker), picker == &kEditPicker && ms == 850 ? 60 : 20) << ms << " ms";
    }
  }
}

}  // namespace
