/*
 * Tests a press against the plan's cells in table order, first hit winning, and passes the slot to
 * the plan's rule for that wrestler.
 */
#include "screens/stables/training_plan.h"

#include "model/keiko_plan.h"
#include "ui/frame.h"

int keiko_cell_clicked() {
  for (const KeikoPlanCell& c : kKeikoPlanCells) {
    const int x = keiko_cell_x(c), y = keiko_cell_y(c);
    if (ui_rect_clicked(x, y, x + kKeikoCellWidth, y + kKeikoCellHeight) == 1) return c.slot;
  }
  return -1;
}

bool keiko_grid_click(int rikisi) {
  const int slot = keiko_cell_clicked();
  if (slot < 0) return false;
  keiko_plan_cell_click(rikisi, slot);
  return true;
}
