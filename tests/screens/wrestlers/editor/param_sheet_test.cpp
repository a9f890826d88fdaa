// The parameter sheet: every row's bounds (the stable bonus among them), the
// values shown for tenacity's potential and stubbornness, the cells' places,
// the cursor keys, and the page as drawn (panel, captions, portrait).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/saved.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "screens/wrestlers/editor/sikona_input.h"
#include "ui/assets.h"
#include "ui/present.h"
#include "world/hometown_picker.h"
#include "editor_world.h"

namespace {

using namespace editor_test;
using testing_support::drawn_at;
using testing_support::find_drawn;
namespace t = plat::test;

constexpr int kSlot = 5;  // of stable 5

class ParamSheet : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    heya_table[kSlot].member_bonus = 2;  // B = 10
  }
  // The sheet with each parameter chosen, each presented, and the ring-name
  // entry over it, of a reincarnated wrestler and of another.
  static void every_code_drawn() {
    for (const int rinne : {0, 1}) {
      rec(kSlot).rinne = static_cast<std::uint8_t>(rinne);
      edited_flag = rinne;
      for (int code = 0; code < 137; ++code) {
        if (!param_code_selectable(code)) continue;
        param_code = code;
        rikisi_param_cursor_set(kSlot);
        ClearDrawScreen();
        rikisi_param_sheet_draw(kSlot);
        present_frame();
      }
      testing_support::cancel();
      t::queue_wait(1);
      sikona_input_with_sheet(kSlot);
    }
  }
};

TEST_F(ParamSheet, EveryRowsBoundsWithTheStableBonus) {
  // Height 180/190, weight 150/160, every other current 40 of potential 60, B 10.
  // clang-format off
  const struct {
    int code, low, high;
  } cases[] = {
      {0, 160, 190},  {100, 180, 220}, {1, 70, 160},   {101, 150, 250}, {2, 11, 300},   {103, 10, 300},
      {4, 1, 60},     {104, 40, 99},   {5, 1, 60},     {105, 40, 199},  {20, 1, 60},    {120, 40, 199},
      {22, 1, 60},    {122, 40, 99},   {123, 0, 99},   {24, 11, 300},   {25, 11, 71},   {125, 30, 99},
      {26, 1, 60},    {126, 40, 99},   {27, 1, 99},    {28, 1, 99},     {29, 1, 60},    {136, 40, 99},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::int32_t lo = -7, hi = -7;
    ASSERT_TRUE(param_bounds(kSlot, c.code, lo, hi)) << c.code;
    EXPECT_EQ(lo, c.low) << c.code;
    EXPECT_EQ(hi, c.high) << c.code;
  }
  int selectable = 0;
  for (int code = 0; code < 137; ++code) selectable += param_code_selectable(code) ? 1 : 0;
  EXPECT_EQ(selectable, 68);  // one panel entry for each

  // The codes without bounds leave the bounds as they were.
  for (const int code : {3, 23, 102, 124, 127, 128, 37, 99, 137}) {
    param_min = -5;
    param_max = -6;
    param_code = code;
    rikisi_param_cursor_set(kSlot);
    EXPECT_EQ(param_min, -5) << code;
    EXPECT_EQ(param_max, -6) << code;
  }

  // Without a bonus tenacity reaches one above its potential; the values shown.
  EXPECT_EQ(param_value_shown(kSlot, 125), 70);
  EXPECT_EQ(param_value_shown(kSlot, 28), 70);
  EXPECT_EQ(param_value_shown(kSlot, 25), 40);
  heya_table[kSlot].member_bonus = 0;
  std::int32_t lo = 0, hi = 0;
  param_bounds(kSlot, 25, lo, hi);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 61);
  EXPECT_EQ(param_value_shown(kSlot, 125), 60);

  // A potential read from a file as the largest number leaves room for the cycle's control codes.
  abilities(kSlot).tossinnryoku_senzai = INT32_MAX;
  param_bounds(kSlot, 4, lo, hi);
  EXPECT_EQ(hi, kParamBoundTop);
}

TEST_F(ParamSheet, CellsStandInThreeColumns) {
  const struct {
    int code, x, y;
  } cases[] = {
      {0, 233, 104},   {100, 255, 104}, {15, 233, 344}, {115, 255, 344}, {16, 333, 104},
      {128, 355, 296}, {28, 333, 296},  {29, 433, 104}, {136, 455, 216}, {3, 233, 152},
  };
  for (const auto& c : cases) {
    param_code = c.code;
    rikisi_param_cursor_set(kSlot);
    EXPECT_EQ(param_cursor_x, c.x) << c.code;
    EXPECT_EQ(param_cursor_y, c.y) << c.code;
  }
}

TEST_F(ParamSheet, CursorKeysFollowTheTable) {
  const int up = KEY_INPUT_UP, right = KEY_INPUT_RIGHT, down = KEY_INPUT_DOWN, left = KEY_INPUT_LEFT;
  // clang-format off
  const struct {
    int key, from, to;  // -1: no move
  } cases[] = {
      {up, 0, -1},     {up, 100, -1},   {up, 1, 0},      {up, 16, 15},    {up, 103, 101},  {up, 125, 123},
      {up, 129, 126},  {up, 4, 2},      {up, 24, 22},    {up, 136, 135},
      {right, 2, 18},  {right, 24, 36}, {right, 27, 36}, {right, 28, 36}, {right, 107, 123}, {right, 0, 100},
      {right, 36, 136}, {right, 100, 16}, {right, 112, 28}, {right, 113, 28}, {right, 115, 28}, {right, 116, 29},
      {right, 123, 36}, {right, 124, 36}, {right, 128, 36}, {right, 129, -1}, {right, 136, -1},
      {down, 101, 103}, {down, 123, 125}, {down, 126, 129}, {down, 2, 4},  {down, 22, 24},   {down, 15, 16},
      {down, 28, 29},  {down, 0, 1},    {down, 135, 136}, {down, 36, -1}, {down, 136, -1},
      {left, 18, 2},   {left, 123, 107}, {left, 103, -1}, {left, 100, 0}, {left, 136, 36},  {left, 29, 116},
      {left, 36, 123}, {left, 16, 100}, {left, 28, 112}, {left, 0, -1},  {left, 15, -1},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(param_cursor_moved(c.key, c.from), c.to) << c.key << " from " << c.from;
  // No key ever lands on a cell that cannot be selected.
  for (const int key : {up, right, down, left}) {
    for (int code = 0; code < 137; ++code) {
      if (!param_code_selectable(code)) continue;
      const int to = param_cursor_moved(key, code);
      if (to >= 0) {
        EXPECT_TRUE(param_code_selectable(to)) << key << " from " << code << " to " << to;
      }
    }
  }
}

TEST_F(ParamSheet, PageShowsValuesPanelAndCaptions) {
  param_code = 125;
  rikisi_param_cursor_set(kSlot);
  t::clear_drawn_text();
  ClearDrawScreen();
  ASSERT_EQ(rikisi_param_sheet_draw(kSlot), 1);
  // clang-format off
  const struct {
    const char* text;
    int x, y;
  } placed[] = {
      {"E6546 180", 187, 104},    // height
      {"E6585 190", 255, 104},    // its potential
      {"E6576  70", 287, 296},    // stubbornness as 100 - ganko_rev
      {"E6610  70", 355, 248},    // tenacity's potential with the bonus
      {"E6584  40", 387, 216},    // the last row
      {"E6631 E3663", 476, 280},  // the panel names the potential ...
      {"E6690  70", 496, 301},    // ... and shows it
      {"E6629", 528, 301},        {"E6704 R5", 187, 24}, {"E6702 25", 299, 24}, {"E6700 T5", 187, 56},
      {"E6701 H5", 187, 72},      {"E6544", 556, 61},    // not reincarnated
      {"E6705", 3, 97},           {"E6711", 3, 458},
  };
  // clang-format on
  for (const auto& p : placed) EXPECT_TRUE(drawn_at(p.text, p.x, p.y)) << p.text;
  EXPECT_EQ(find_drawn("E6549  84")->color, GetColor(120, 120, 120));  // agility, worked out
  EXPECT_EQ(find_drawn("E6585 190")->color, GetColor(230, 0, 0));
  EXPECT_EQ(find_drawn("E6550"), nullptr);
  EXPECT_EQ(find_drawn("E6706"), nullptr);  // apply and revert only after a change
  EXPECT_EQ(find_drawn("E6707"), nullptr);

  param_code = 28;
  edited_flag = 1;
  rec(kSlot).rinne = 1;
  t::clear_drawn_text();
  rikisi_param_sheet_draw(kSlot);
  EXPECT_TRUE(drawn_at("E6630 E3666", 476, 280));
  EXPECT_TRUE(drawn_at("E6658  70", 496, 301));
  EXPECT_TRUE(drawn_at("E6706", 3, 135));
  EXPECT_TRUE(drawn_at("E6707", 3, 173));
  EXPECT_TRUE(drawn_at("E6541", 476, 61));
  EXPECT_EQ(t::pixel(500, 70), 0x46b86du);  // the chosen side lit
}

TEST_F(ParamSheet, PortraitShrinksToTheWrestler) {
  // A red picture as the portrait, in a 79-pixel square from x 385 (past the
  // second column's potentials at x 355) down to y 367; height 180 lowers
  // it by 26 and weight 150 narrows it by 50 of a 128-pixel box, scaled.
  std::filesystem::create_directories(folder / "rikisigraph");
  DrawBox(0, 0, 640, 480, GetColor(200, 20, 20), 1);
  ASSERT_TRUE(t::save_frame_png((folder / "rikisigraph/rikisi5.png").string()));
  asset_handle[kSlotEditorPortrait] = LoadGraph("rikisigraph\\rikisi5.png");
  ASSERT_NE(asset_handle[kSlotEditorPortrait], -1);
  const std::uint32_t red = 0xc81414;
  for (const int on : {1, 0}) {
    portrait_on = on;
    ClearDrawScreen();
    rikisi_param_sheet_draw(kSlot);
    EXPECT_EQ(t::pixel(387, 306) == red, on == 1);  // inside the top-left corner (385,304)
    EXPECT_EQ(t::pixel(432, 364) == red, on == 1);  // inside the bottom-right corner (434,367)
    EXPECT_NE(t::pixel(387, 302), red);
    EXPECT_NE(t::pixel(436, 364), red);
  }
  // A wrestler past 220 and 250 fills the square, which ends two pixels
  // before the input panel at x 466.
  portrait_on = 1;
  abilities(kSlot).sinchou = 230;
  abilities(kSlot).taijuu = 260;
  ClearDrawScreen();
  rikisi_param_sheet_draw(kSlot);
  EXPECT_EQ(t::pixel(386, 289), red);
  EXPECT_EQ(t::pixel(462, 364), red);
  EXPECT_NE(t::pixel(386, 286), red);
  EXPECT_NE(t::pixel(465, 364), red);
  EXPECT_NE(t::pixel(383, 300), red);
}

TEST_F(ParamSheet, BothLanguagesFitOnEveryPage) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    long_names_set(kSlot, kSlot, jp);
    rec(kSlot).age = 39;
    rec(kSlot).rouka_age = 35;
    abilities(kSlot).sekkyokusei = 300;
    every_code_drawn();
    testing_support::cancel();
    t::queue_wait(1);
    sikona_input(kSlot);
    EXPECT_TRUE(t::text_was_drawn(jp ? "力士パラメータの編集" : "Wrestler parameters"));
    hometown_page_draw_edit();
    // The refusals of apply: a full stable, no elder.
    rikisi_backup = rec(kSlot);
    for (int s = 40; s < 40 + 7 * kHeyaCount; s += kHeyaCount) rec(s).heyaID = kSlot;
    for (const bool dialog : {false, true}) {
      t::queue_key_press(KEY_INPUT_RETURN);
      param_apply(kSlot, dialog);
    }
    rec(kSlot).heyaID = kStablesWithoutElder;
    for (const bool dialog : {false, true}) {
      t::queue_key_press(KEY_INPUT_RETURN);
      param_apply(kSlot, dialog);
    }
    testing_support::check_drawn_text();
    small_world();
    restart_kit();
    fonts_create();
  }
}

// The sheet with every parameter chosen, and the ring-name entry over it, on
// the world with the longest data (three-digit abilities, the longest
// hometown and names).
TEST_F(ParamSheet, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    every_code_drawn();
    hometown_page_draw_edit();
  });
}

// A man of 230 cm and 260 kg fills the portrait's box: every potential of
// the second column, the red footwork potential among them, and every line
// of the third stay readable beside it, each parameter chosen.
TEST_F(ParamSheet, TheLargestPortraitHidesNoValue) {
  sweep([&](std::uint8_t) {
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    portrait_on = 1;
    abilities(kSlot).sinchou = 230;
    abilities(kSlot).taijuu = 260;
    asset_handle[kSlotEditorPortrait] = LoadGraph(("rikisigraph/rikisi" + std::to_string(kSlot) + ".png").c_str());
    ASSERT_NE(asset_handle[kSlotEditorPortrait], -1);
    every_code_drawn();
  });
}

}  // namespace
