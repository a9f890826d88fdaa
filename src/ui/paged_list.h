// A list shown a page at a time: the first item shown kept in range, pages
// turned by the list's arrows and keys, a jump to any item, and the hit test
// of the items shown. A screen describes its list once as data and keeps the
// first item shown in a variable of its own.
#pragma once

#include <cstdint>

#include "ui/frame.h"

struct PagedList {
  std::int32_t count = 0;     // items in all
  std::int32_t per_page = 1;  // items shown at once
  // Where the item at `position` (0 .. per_page - 1) of the page answers.
  UiRect (*item_rect)(int position) = nullptr;
  bool right_button_too = false;  // items answer the right button as well as the left
  // The page arrows (left button) and keys; kNoRect and 0 for none.
  UiRect next_arrow = kNoRect, previous_arrow = kNoRect;
  int next_key = 0, previous_key = 0;
};

// The item at `position` of the page that starts at `first`, or -1 past the
// end of the list.
std::int32_t paged_list_item(const PagedList& list, std::int32_t first, int position);
// After a press: the item shown whose rectangle takes the button, or -1.
std::int32_t paged_list_item_hit(const PagedList& list, std::int32_t first);
// After a press: turns the page by the arrows, then by the keys. A page
// forward is taken while items lie beyond the page shown; a page back stops
// at the first item. True when `first` changed.
bool paged_list_turn(const PagedList& list, std::int32_t& first);
// Puts `item` first, kept within the list.
void paged_list_jump(const PagedList& list, std::int32_t& first, std::int32_t item);
