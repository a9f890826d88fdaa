// The apply-and-undo routine on a small screen of one value: back at once
// without changes, apply taking a new undo copy, undo, the confirmation's
// three answers, a refused correction and the window closing at each wait.
#include "ui/apply_undo.h"

#include <gtest/gtest.h>

#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

constexpr Point kValue{400, 200};  // a click here adds one to the value

class ApplyUndoScreen : public ScreenTest {
 protected:
  std::int32_t value = 5, copy = -1, changed = 0;
  int fix_answer = kFixDone, fixes = 0, redraws = 0;
  bool stay_restarts = false;
  std::vector<ApplyUndoTurn> turns;

  ApplyUndo screen() {
    ApplyUndo s;
    s.changed = &changed;
    s.take_copy = [this] { copy = value; };
    s.restore = [this] { value = copy; };
    s.apply_fix = [this] {
      ++fixes;
      return fix_answer;
    };
    s.keep_fix = [this] {
      fixes += 10;
      return fix_answer;
    };
    s.redraw = [this] {
      ++redraws;
      draw(screen());
    };
    s.labels = {1, 2, 3};
    s.confirm = {10, 11, 12, 13};
    s.stay_restarts = stay_restarts;
    return s;
  }
  // The screen's picture: the routine's labels and the value, where a click adds one.
  void draw(const ApplyUndo& s) {
    ClearDrawScreen();
    apply_undo_labels_draw(s, GetColor(0, 230, 0));
    DrawFormatString(kValue.x, kValue.y, GetColor(190, 190, 190), "%d", value);
    present_frame();
  }
  // The screen's loop: the routine's turn, then the value's click.
  void run() {
    const ApplyUndo s = screen();
    apply_undo_begin(s);
    draw(s);
    wait_input_release_press();
    if (window_gone_check()) return;
    for (;;) {
      const ApplyUndoTurn t = apply_undo_turn(s);
      if (t != ApplyUndoTurn::none) turns.push_back(t);
      if (t == ApplyUndoTurn::leave || t == ApplyUndoTurn::gone) return;
      if (t == ApplyUndoTurn::acted) draw(s);
      if (t != ApplyUndoTurn::stayed && ui_rect_clicked(kValue.x, kValue.y, kValue.x, kValue.y) == 1) {
        ++value;
        changed = 1;
        draw(s);
        WaitTimer(200);
      }
      if (window_gone_check()) return;
      Sleep(1);
    }
  }
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    game_state = kGameStateRunning;
  }
};

TEST_F(ApplyUndoScreen, BackApplyUndoAndTheLabels) {
  click_button_a(0);  // nothing changed: back leaves at once
  run();
  EXPECT_EQ(turns, std::vector<ApplyUndoTurn>{ApplyUndoTurn::leave});
  EXPECT_EQ(copy, 5);
  EXPECT_TRUE(drawn_at(entry_name(1), button_table_a.left[0], button_table_a.top[0]));
  EXPECT_EQ(find_entry(2), nullptr);  // apply and undo only while changed

  turns.clear();
  click(kValue), click_button_a(4);                 // apply: a new copy, the flag cleared
  click(kValue), click(kValue), click_button_a(8);  // undo: back to the applied 6
  click_button_a(0);
  run();
  EXPECT_EQ(value, 6);
  EXPECT_EQ(copy, 6);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(fixes, 1);
  EXPECT_EQ(turns, (std::vector<ApplyUndoTurn>{ApplyUndoTurn::acted, ApplyUndoTurn::acted, ApplyUndoTurn::leave}));
}

TEST_F(ApplyUndoScreen, TheConfirmationsAnswers) {
  struct Case {
    int answer;  // button_table_a entry clicked in the confirmation
    bool restarts;
    std::int32_t value;
    int fixes;
    std::vector<ApplyUndoTurn> turns;
  };
  const Case cases[] = {
      {4, false, 7, 10, {ApplyUndoTurn::leave}},   // keep: the correction, the changes stay
      {9, false, 5, 0, {ApplyUndoTurn::leave}},    // restore the copy
      {13, false, 7, 10, {ApplyUndoTurn::leave}},  // back to editing, then keep
      {12, true, 7, 10, {ApplyUndoTurn::stayed, ApplyUndoTurn::leave}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    value = 5, changed = 0, fixes = 0, stay_restarts = c.restarts;
    turns.clear();
    click(kValue), click(kValue), click_button_a(0), click_button_a(c.answer);
    if (c.answer >= 12) click_button_a(0), click_button_a(4);
    run();
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(fixes, c.fixes);
    EXPECT_EQ(changed, 1);  // leaving leaves the flag to the caller
    EXPECT_EQ(turns, c.turns);
    if (c.answer == 4) {
      EXPECT_TRUE(drawn_at(entry_name(10), 3, 97));
      EXPECT_TRUE(drawn_at(entry_name(13), 3, 211));
    }
  }
}

TEST_F(ApplyUndoScreen, RefusedAndGone) {
  fix_answer = kFixRefused;  // an apply refused keeps the flag and the old copy
  click(kValue), click_button_a(4), click_button_a(0), click_button_a(4), click_button_a(9), click_button_a(0);
  run();
  EXPECT_EQ(turns.back(), ApplyUndoTurn::leave);
  EXPECT_EQ(fixes, 11);
  EXPECT_EQ(value, 5);              // restored at last
  for (const int at : {0, 1, 2}) {  // the window closing at the confirmation, the apply notice, the keep notice
    SCOPED_TRACE(at);
    if (at > 0) restart_kit();  // the window went in the last round
    value = 5, changed = 0, fixes = 0;
    fix_answer = at == 0 ? kFixDone : kFixGone;
    click(kValue);
    if (at == 1) click_button_a(4);
    if (at != 1) click_button_a(0);
    if (at == 2) click_button_a(4);
    plat::test::queue_close();
    game_state = kGameStateRunning;
    turns.clear();
    run();
    EXPECT_EQ(game_state, at == 0 ? kGameStateQuit : kGameStateRunning);  // a fix reports its own window test
    EXPECT_EQ(turns.back(), ApplyUndoTurn::gone);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(changed, 1);
  }
}

}  // namespace
