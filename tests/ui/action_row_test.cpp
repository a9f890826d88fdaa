// The action row: the labels of the shown rows at their places, and the one
// press routine (the table's order, a left-panel row's two slots and left
// button, a rectangle's buttons, hidden rows, an input's value).
#include "ui/action_row.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace testing_support;
namespace t = plat::test;

bool shown_now = true;
std::int32_t input_value = -1;

bool when_shown(std::int32_t) { return shown_now; }
std::int32_t input() { return input_value; }
// A routine returns its row's number plus ten times the value it was given.
template <int N>
int routine(std::int32_t value) {
  return N + 10 * value;
}

constexpr int kNone = -1;
constexpr std::array<ActionRow, 5> kRows = {{
    {.slot = 4, .label = {701, 0, 0, Ink::green}, .run = routine<1>},
    {.area = {300, 100, 400, 116}, .label = {702, 320, 100, Ink::red}, .run = routine<2>},
    {.area = {300, 200, 400, 216}, .label = {703, 300, 200}, .run = routine<3>, .either_button = true},
    {.area = {300, 300, 400, 316}, .label = {704, 300, 300}, .shown = when_shown, .run = routine<4>},
    {.area = {300, 400, 400, 416},
     .label = {705, 300, 400},
     .shown = when_shown,
     .run = routine<5>,
     .hidden_answers = true},
}};
// The first of two rows on one place answers.
constexpr std::array<ActionRow, 3> kOverlapping = {{
    {.area = {0, 0, 50, 50}, .run = routine<1>},
    {.area = {0, 0, 100, 100}, .run = routine<2>},
    {.run = routine<3>, .input = input},
}};

class ActionRows : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    shown_now = true;
    input_value = -1;
  }
  // The table's answer to one press at (x, y).
  static int press_at(std::span<const ActionRow> rows, int x, int y, int buttons, std::int32_t context = 0) {
    t::queue_click(x, y, buttons);
    wait_input_release_press();
    return action_rows_press(rows, context, kNone);
  }
};

TEST_F(ActionRows, LabelsOfTheShownRowsStandAtTheirPlaces) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    shown_now = shown;
    t::clear_drawn_text();
    action_rows_draw(kRows, 0);
    expect_drawn("E701", button_table_a.left[4], button_table_a.top[4], colour_choice());
    expect_drawn("E702", 320, 100, colour_warning());
    expect_drawn("E703", 300, 200, colour_text());
    EXPECT_EQ(drawn_at("E704", 300, 300), shown);
    EXPECT_EQ(drawn_at("E705", 300, 400), shown);
  }
}

TEST_F(ActionRows, APressRunsTheRowItHitWithTheContext) {
  struct Case {
    int x, y, buttons;
    bool shown;
    int want;
  };
  const int slot_x = button_table_a.left[4] + 2, slot_y = button_table_a.top[4] + 2;
  const int right_x = button_table_a.left[5] + 2;
  const Case cases[] = {
      {slot_x, slot_y, 1, true, 1 + 10 * 7},   // a panel row's left slot
      {right_x, slot_y, 1, true, 1 + 10 * 7},  // and its right one
      {slot_x, slot_y, 2, true, kNone},        // not the right button
      {350, 108, 1, true, 2 + 10 * 7},         // a rectangle, left button
      {350, 108, 2, true, kNone},              // only the left one
      {350, 208, 2, true, 3 + 10 * 7},         // a rectangle that takes either button
      {350, 308, 1, true, 4 + 10 * 7},
      {350, 308, 1, false, kNone},  // hidden: not hit
      {350, 408, 1, false, 0},      // hidden but answering: hit, nothing runs
      {350, 150, 1, true, kNone},   // between the rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " buttons " << c.buttons << " shown " << c.shown);
    shown_now = c.shown;
    EXPECT_EQ(press_at(kRows, c.x, c.y, c.buttons, 7), c.want);
  }
}

TEST_F(ActionRows, TheTablesOrderDecidesAndAnInputHandsItsValue) {
  EXPECT_EQ(press_at(kOverlapping, 20, 20, 1), 1);
  EXPECT_EQ(press_at(kOverlapping, 80, 80, 1), 2);
  EXPECT_EQ(press_at(kOverlapping, 300, 300, 1), kNone);
  input_value = 4;
  EXPECT_EQ(press_at(kOverlapping, 300, 300, 1, 9), 3 + 10 * 4);
  EXPECT_EQ(press_at(kOverlapping, 20, 20, 1, 9), 1 + 10 * 9);  // a place before it still comes first
}

}  // namespace
