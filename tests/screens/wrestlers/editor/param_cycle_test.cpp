// The parameter editor's input cycle and screens, driven as a player would:
// typed values refused and taken, the identity clicks, the stable steps and
// their refusal, the hometown and ring name, the leave dialog's three ways,
// and a window closed in each loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "model/saved.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "ui/kanji_keyboard.h"
#include "ui/present.h"
#include "world/hometown_picker.h"
#include "editor_world.h"

namespace {

using namespace editor_test;
using testing_support::click;
using testing_support::click_button_a;
using testing_support::drawn_at;
using testing_support::find_drawn;
using testing_support::press;
using testing_support::type;
namespace t = plat::test;

constexpr int kSlot = 5;  // of stable 5, 15 members

class ParamCycle : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    rikisi_backup = rec(kSlot);
    sikona_backup = sikona_table[kSlot];
    select(0);
    t::record_calls(true);
  }
  static void select(int code) {
    param_code = code;
    rikisi_param_cursor_set(kSlot);
  }
  // One cycle; the press that ended it released before the next.
  static int run() {
    const int r = rikisi_param_input_run(kSlot, 586, 301, 3);
    if (GetMouseInput() != 0 || CheckHitKeyAll() != 0) wait_input_release();
    return r;
  }
  // Ends a cycle by the fill button, whose result changes nothing by itself.
  static void fill_clicked() { click_button_a(38); }
  static int made_and_left() {
    int open = 0;
    for (const std::string& c : t::calls()) open += c == "MakeKeyInput" ? 1 : c == "DeleteKeyInput" ? -1 : 0;
    return open;
  }
  static void pause() { t::queue_wait(250); }
  static void left(int x, int y) { click(x, y); }
  static void right(int x, int y) { t::queue_click(x, y, MOUSE_INPUT_RIGHT); }
};

TEST_F(ParamCycle, TypedNumbersWithinTheBoundsEndTheCycle) {
  select(4);  // 1..60
  type("0");
  type("61");
  type("");
  type("33");
  t::queue_wait(1);
  EXPECT_EQ(run(), 33);
  EXPECT_EQ(made_and_left(), 0);
  EXPECT_TRUE(drawn_at("E6539 1 60", 476, 322));
  EXPECT_EQ(t::pixel(param_cursor_x + 2, param_cursor_y + 10), 0x287846u);  // the cursor box behind the value

  // Inverted bounds take nothing at all.
  abilities(kSlot).sinchou_senzai = 150;
  select(0);
  for (const char* v : {"155", "160", "150"}) type(v);
  fill_clicked();
  EXPECT_EQ(run(), param_max + kParamFill);

  // The buttons' results above param_max.
  select(4);
  const struct {
    int entry, result;
  } buttons[] = {
      {21, kParamFilesDelete}, {16, kParamFileLoad}, {13, kParamFileSave}, {38, kParamFill}, {1, kParamLeave},
  };
  for (const auto& b : buttons) {
    click_button_a(b.entry);
    EXPECT_EQ(run(), 60 + b.result) << b.entry;
  }
  EXPECT_EQ(made_and_left(), 0);
}

// The cursor's box lies under the selected value as the real texts place it
// in either language (the value ends the row's text), not four pixels to its
// right where the value's cell answers the clicks; a potential's box is its
// cell.
TEST_F(ParamCycle, TheCursorBoxLiesUnderTheValue) {
  const unsigned cursor = 0x287846u;
  for (const std::uint8_t lang : {0, 1}) {
    ASSERT_TRUE(real_texts_load(lang));
    for (const int code : {4, 8, 13, 16, 20, 104}) {
      SCOPED_TRACE(testing::Message() << (lang == 0 ? "Japanese" : "English") << " code " << code);
      select(code);
      fill_clicked();
      t::clear_drawn_text();
      run();
      const int y = param_cursor_y + 11;
      if (code >= kParamPotential) {
        const int x = param_cell_x(code), right = x + 3 * 6;
        EXPECT_EQ(t::pixel(x, y), cursor);
        EXPECT_EQ(t::pixel(right + 1, y), cursor);
        EXPECT_NE(t::pixel(right + 2, y), cursor);
        continue;
      }
      // The row's text at its label: its last two characters are the value's digits.
      int end = -1;
      for (const t::DrawnText& d : t::drawn_text()) {
        if (d.x == param_row_x(code) && d.y == param_cell_y(code)) end = d.x + d.width;
      }
      ASSERT_GT(end, 0);
      EXPECT_EQ(t::pixel(end - 1, y), cursor);
      EXPECT_EQ(t::pixel(end - 2 * 6, y), cursor);
    }
  }
}

TEST_F(ParamCycle, KeysAndClicksMoveTheCursor) {
  select(15);
  press(KEY_INPUT_DOWN);
  fill_clicked();
  run();
  EXPECT_EQ(param_code, 16);
  EXPECT_EQ(param_cursor_x, 333);
  click(param_cell_x(105) + 5, param_cell_y(105) + 5);
  click(param_cell_x(124) + 5, param_cell_y(124) + 5);  // no potential there
  fill_clicked();
  run();
  EXPECT_EQ(param_code, 105);
  EXPECT_EQ(param_min, 40);
  EXPECT_EQ(param_max, 199);
}

TEST_F(ParamCycle, IdentityClicksStepAndWrap) {
  RikisiRecord& r = rec(kSlot);
  r.age = 39;
  r.rouka_age = 35;
  left(310, 30);  // 39 -> 13 with no tournament on record
  pause();
  right(310, 30);  // 13 -> 39
  pause();
  right(310, 30);  // 38
  pause();
  left(360, 30);  // decline 35 -> 25
  pause();
  right(360, 30);  // 25 -> 35
  pause();
  right(360, 30);  // 34
  pause();
  left(500, 65);  // reincarnation on
  pause();
  fill_clicked();
  run();
  EXPECT_EQ(r.age, 38);
  EXPECT_EQ(r.rouka_age, 34);
  EXPECT_EQ(r.rinne, 1);
  EXPECT_EQ(edited_flag, 1);

  // With 180 tournaments on record the lower end is 43.
  std::fill(r.hist_touzai.begin(), r.hist_touzai.end(), std::int8_t{1});
  r.age = 39;
  left(310, 30);
  pause();
  fill_clicked();
  run();
  EXPECT_EQ(r.age, 43);
}

TEST_F(ParamCycle, StableStepsAndTheirRefusal) {
  RikisiRecord& r = rec(kSlot);
  left(200, 80);
  pause();
  left(200, 80);
  pause();
  right(200, 80);
  pause();
  fill_clicked();
  run();
  EXPECT_EQ(r.heyaID, 6);
  EXPECT_EQ(edited_flag, 1);
  r.heyaID = 53;
  left(200, 80);
  pause();
  fill_clicked();
  run();
  EXPECT_EQ(r.heyaID, 0);

  // The only member of his stable at entry cannot be moved either way.
  r.heyaID = 5;
  edited_flag = 0;
  heya_member_count[5] = 1;
  for (const bool left_button : {true, false}) {
    t::clear_drawn_text();
    left_button ? left(200, 80) : right(200, 80);
    press(KEY_INPUT_RETURN);
    fill_clicked();
    run();
    const int first = left_button ? 6521 : 6523;
    EXPECT_NE(find_drawn("E" + std::to_string(first) + " R5 H5"), nullptr);
    // Its own line to press a key gives way to the kit's wait line.
    EXPECT_EQ(find_drawn("E" + std::to_string(first + 1)), nullptr);
    EXPECT_NE(find_drawn("E" + std::to_string(kNoticeWaitEntry)), nullptr);
  }
  EXPECT_EQ(r.heyaID, 5);
  EXPECT_EQ(edited_flag, 0);
}

TEST_F(ParamCycle, HometownPickedOrLeftByEsc) {
  left(200, 60);
  pause();
  press(KEY_INPUT_ESCAPE);
  fill_clicked();
  run();
  EXPECT_EQ(rec(kSlot).hometown_no, kSlot);
  EXPECT_EQ(edited_flag, 0);
  left(200, 60);
  pause();
  click(200, 24 + 16 * 3 + 5);  // the fourth row shown
  click(190, 455);
  fill_clicked();
  run();
  EXPECT_EQ(rec(kSlot).hometown_no, hometown_page * kHometownPageRows + 3);
  EXPECT_EQ(edited_flag, 1);
  EXPECT_EQ(made_and_left(), 0);
}

TEST_F(ParamCycle, RingNameTypedOrFromTheKanjiKeyboard) {
  // Japanese: typed over the sheet, the sheet marked.
  left(200, 30);
  type("Taro");
  fill_clicked();
  run();
  EXPECT_EQ(std::string(sikona_table[kSlot].data()), "Taro");
  EXPECT_EQ(edited_flag, 1);

  // English: "No I don't" types over the sheet; the keyboard leaves the sheet unmarked.
  langmode = 1;
  edited_flag = 0;
  left(200, 30);
  click(450, 470);
  type("Jiro");
  fill_clicked();
  run();
  EXPECT_EQ(std::string(sikona_table[kSlot].data()), "Jiro");
  EXPECT_EQ(edited_flag, 1);
  edited_flag = 0;
  left(200, 30);
  click(250, 470);
  click(150, 5);  // the first character of the keyboard's first page
  click(5, 50);   // confirm
  fill_clicked();
  run();
  EXPECT_EQ(std::string(sikona_table[kSlot].data()), kanji_char(kanji_first_page * kanji_page_size));
  EXPECT_EQ(edited_flag, 0);
  // Right after it the back button leaves at once, keeping the name.
  click_button_a(0);
  EXPECT_EQ(run(), param_max + kParamLeave);
  EXPECT_EQ(std::string(sikona_table[kSlot].data()), kanji_char(kanji_first_page * kanji_page_size));
}

TEST_F(ParamCycle, LeaveDialogKeepsDiscardsOrStays) {
  // A typed height, then back: the dialog; stay; back again; discard.
  type("185");
  click_button_a(0);
  click_button_a(12);
  pause();
  click_button_a(0);
  click_button_a(8);
  keep_frames();
  rikisi_param_edit(kSlot);
  EXPECT_EQ(rec(kSlot).nouryoku.sinchou, 180);
  EXPECT_EQ(edited_flag, 0);
  bool dialog = false;
  for (const Frame& f : frames) dialog = dialog || (frame_has(f, "E6525", 3, 97) && frame_has(f, "E6528", 3, 211));
  EXPECT_TRUE(dialog);

  // Keep: applied (the backup is the new record) and left.
  type("185");
  click_button_a(0);
  click_button_a(4);
  rikisi_param_edit(kSlot);
  EXPECT_EQ(rec(kSlot).nouryoku.sinchou, 185);
  EXPECT_EQ(rikisi_backup.nouryoku.sinchou, 185);
  EXPECT_EQ(edited_flag, 0);

  // Keep refused (stable 53 has no elder): back to the sheet; apply there refused too; revert.
  for (int step = 0; step < 6; ++step) {  // 5 -> 0 -> 53
    pause();
    right(200, 80);
  }
  pause();
  click_button_a(0);
  click_button_a(4);
  press(KEY_INPUT_RETURN);
  pause();
  click_button_a(4);
  press(KEY_INPUT_RETURN);
  pause();
  click_button_a(8);
  pause();
  click_button_a(0);
  frames.clear();
  rikisi_param_edit(kSlot);
  EXPECT_EQ(rec(kSlot).heyaID, 5);
  EXPECT_EQ(edited_flag, 0);
  bool dialog_refusal = false, sheet_refusal = false;
  for (const Frame& f : frames) {
    dialog_refusal = dialog_refusal || frame_has(f, "E6531", 3 + kNoticeMargin, 97);
    sheet_refusal = sheet_refusal || frame_has(f, "E6536", 3 + kNoticeMargin, 97);
  }
  EXPECT_TRUE(dialog_refusal);
  EXPECT_TRUE(sheet_refusal);
  EXPECT_EQ(made_and_left(), 0);
}

TEST_F(ParamCycle, AWindowClosedInEachLoopEndsTheEditor) {
  // clang-format off
  const struct {
    const char* where;
    std::function<void()> input;
  } cases[] = {
      {"the sheet", [] {}},
      {"the leave dialog", [] { type("185"); click_button_a(0); }},
      {"a refusal", [] { heya_member_count[5] = 1; click(200, 80); }},
      {"the hometown picker", [] { click(200, 60); }},
      {"the hometown confirmation", [] { click(200, 60); pause(); click(200, 29); }},
      {"the ring-name entry", [] { click(200, 30); }},
      {"the English choice", [] { langmode = 1; click(200, 30); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    small_world();
    langmode = 0;
    t::clear_calls();
    c.input();
    t::queue_close();
    rikisi_param_edit(kSlot);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(made_and_left(), 0);
    restart_kit();
    fonts_create();
    t::record_calls(true);
  }
}

TEST_F(ParamCycle, BothLanguagesFitOnTheEditorsScreens) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    long_names_set(kSlot, 0, jp);
    rikisi_backup = rec(kSlot);
    // A typed height; the hometown confirmation declined, the picker left by Esc;
    // the stable step refused both ways; the leave dialog, keeping the height.
    type("185");
    click(200, 60);
    pause();
    click(200, 29);
    click(330, 455);
    pause();
    press(KEY_INPUT_ESCAPE);
    pause();
    heya_member_count[kSlot] = 1;
    left(200, 80);
    press(KEY_INPUT_RETURN);
    pause();
    right(200, 80);
    press(KEY_INPUT_RETURN);
    pause();
    click_button_a(0);
    click_button_a(4);
    t::clear_drawn_text();
    rikisi_param_edit(kSlot);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(abilities(kSlot).sinchou, 185);
    EXPECT_TRUE(t::text_was_drawn(jp ? "この出身地に変えますか" : "Is this his new hometown?"));
    EXPECT_TRUE(t::text_was_drawn(jp ? "まだ決定していない変更" : "Some changes have not been applied."));
    testing_support::check_drawn_text();
    small_world();
    restart_kit();
    fonts_create();
  }
}

}  // namespace
