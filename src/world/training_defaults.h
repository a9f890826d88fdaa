// The training state a new world starts from: the training-item catalogue
// and a wrestler's training amounts. A new world, a recruit and a slot load
// share them.
#pragma once

// The catalogue part of every training item (gain, price, upkeep and the four
// text lines from the interface text of the current language) as a new world
// sets it; the owned counts are left as they are.
void keiko_item_catalogue_set();

// One wrestler's training amounts as a new world and a recruit start them:
// the fifty amounts 1 and the fifty bytes after them 5.
void keikoryou_row_defaults(int slot);
