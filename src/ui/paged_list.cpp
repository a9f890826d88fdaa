/*
 * Works out which items of a list are on the page, which one was clicked and where the next page
 * starts. The functions keep no state: the caller owns first and passes it in each time.
 */
#include "ui/paged_list.h"

#include <algorithm>

#include "ui/present.h"

namespace {

std::int32_t page_forward(const PagedList& list, std::int32_t first) {
  // Added in 64 bits so that a large first cannot overflow.
  const std::int64_t next = static_cast<std::int64_t>(first) + list.per_page;
  // With 3304 items at 100 a page, 3200 goes on to 3300, and 3300 stays.
  return next < list.count ? static_cast<std::int32_t>(next) : first;
}

std::int32_t page_back(const PagedList& list, std::int32_t first) { return std::max(first - list.per_page, 0); }

}  // namespace

std::int32_t paged_list_item(const PagedList& list, std::int32_t first, int position) {
  if (position < 0 || position >= list.per_page || first < 0) return -1;
  const std::int64_t item = static_cast<std::int64_t>(first) + position;
  return item < list.count ? static_cast<std::int32_t>(item) : -1;
}

std::int32_t paged_list_item_hit(const PagedList& list, std::int32_t first) {
  if (list.item_rect == nullptr) return -1;
  for (int position = 0; position < list.per_page; ++position) {
    const std::int32_t item = paged_list_item(list, first, position);
    // Later positions lie past the end as well.
    if (item < 0) break;
    const std::int32_t hit = ui_rect_clicked(list.item_rect(position));
    if (hit == 1 || (hit == 2 && list.right_button_too)) return item;
  }
  return -1;
}

bool paged_list_turn(const PagedList& list, std::int32_t& first) {
  const std::int32_t before = first;
  // Each test works on the first left by the one before, so an arrow and a key together can turn
  // two pages.
  if (ui_rect_clicked(list.previous_arrow) == 1) first = page_back(list, first);
  if (ui_rect_clicked(list.next_arrow) == 1) first = page_forward(list, first);
  if (list.previous_key != 0 && key_held(list.previous_key) == 1) first = page_back(list, first);
  if (list.next_key != 0 && key_held(list.next_key) == 1) first = page_forward(list, first);
  return first != before;
}

void paged_list_jump(const PagedList& list, std::int32_t& first, std::int32_t item) {
  // An empty list gives 0.
  first = std::clamp(item, 0, std::max(list.count - 1, 0));
}
