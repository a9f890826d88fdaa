// A list shown a page at a time: the page kept in range, turned by its arrows
// (and keys), and the hit test of the items on the page shown. Built as data:
// a screen describes its list once and draws and tests it through these.
#pragma once

#include <cstdint>

#include "ui/frame.h"
#include "ui/stepped_value.h"

struct PagedList {
  std::int32_t count = 0;     // items in all
  std::int32_t per_page = 1;  // items on a page
  // Where the item at `position` (0 .. per_page - 1) of a page answers.
  UiRect (*item_rect)(int position) = nullptr;
  SteppedValue pages;                  // the arrows (up: the next page) and the page line
  int next_key = 0, previous_key = 0;  // keys that turn the page too (0: none)
  std::int32_t page = 0;               // the page shown
};

// The last page: 0 for an empty list.
std::int32_t paged_list_last_page(const PagedList& list);
// Shows page `page`, kept within 0 .. the last page.
void paged_list_show(PagedList& list, std::int32_t page);
// The item at `position` of the page shown, or -1 past the end of the list.
std::int32_t paged_list_item(const PagedList& list, int position);
// After a press: the item of the page shown whose rectangle takes the left
// button, or -1.
std::int32_t paged_list_item_hit(const PagedList& list);
// After a press: turns the page by the arrows and keys, never past either
// end; true when the page changed.
bool paged_list_turn(PagedList& list);
