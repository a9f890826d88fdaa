// The own-stable tab's training grid as it answers clicks: the cell under a
// left click, by the grid's cell table (model/keiko_plan.h), and the click
// applied to the selected wrestler's plan.
#pragma once

// After a press: the plan slot of the cell the left button is on, or -1.
int keiko_cell_clicked();
// A left click on a cell raises its step for `rikisi` by the plan's rule;
// true when a cell took the click (the caller draws the page again at once).
bool keiko_grid_click(int rikisi);
