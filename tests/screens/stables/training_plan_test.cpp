// The training grid's clicks: each cell by its place, the right button and
// the places between cells ignored.
#include <gtest/gtest.h>

#include "model/keiko_plan.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/stables/training_plan.h"
#include "ui/present.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class TrainingGrid : public StableScreens {
 protected:
  // The answer to one queued press at (x, y).
  static bool clicked_at(int x, int y, int buttons, int rikisi) {
    plat::test::queue_click(x, y, buttons);
    wait_input_release_press();
    return keiko_grid_click(rikisi);
  }
};

TEST_F(TrainingGrid, EachCellTakesItsSlot) {
  layout_check(false);  // the clicks are answered without the page drawn
  for (const KeikoPlanCell& c : kKeikoPlanCells) {
    keiko_plan[5].fill(0);
    EXPECT_TRUE(clicked_at(keiko_cell_x(c) + 22, keiko_cell_y(c) + 12, MOUSE_INPUT_LEFT, 5)) << c.slot;
    EXPECT_EQ(keiko_plan[5][static_cast<std::size_t>(c.slot)], 1) << c.slot;
    EXPECT_EQ(keiko_total_recompute(5), 1) << c.slot;
  }
  keiko_plan[5].fill(0);
  EXPECT_FALSE(clicked_at(258 + 30, 104, MOUSE_INPUT_LEFT, 5));  // between the columns
  EXPECT_FALSE(clicked_at(keiko_cell_x(kKeikoTotalCell), keiko_cell_y(kKeikoTotalCell), MOUSE_INPUT_LEFT, 5));
  EXPECT_FALSE(clicked_at(258, 104, MOUSE_INPUT_RIGHT, 5));
  EXPECT_EQ(keiko_total_recompute(5), 0);
}

}  // namespace
}  // namespace stables_test
