#include "ui/paged_list.h"

#include <algorithm>

#include "ui/present.h"

std::int32_t paged_list_last_page(const PagedList& list) {
  if (list.count <= 0 || list.per_page <= 0) return 0;
  return (list.count - 1) / list.per_page;
}

void paged_list_show(PagedList& list, std::int32_t page) {
  list.page = std::clamp(page, 0, paged_list_last_page(list));
}

std::int32_t paged_list_item(const PagedList& list, int position) {
  if (position < 0 || position >= list.per_page) return -1;
  const std::int64_t item = static_cast<std::int64_t>(list.page) * list.per_page + position;
  return item < list.count ? static_cast<std::int32_t>(item) : -1;
}

std::int32_t paged_list_item_hit(const PagedList& list) {
  if (list.item_rect == nullptr) return -1;
  for (int position = 0; position < list.per_page; ++position) {
    const std::int32_t item = paged_list_item(list, position);
    if (item < 0) break;
    if (ui_rect_clicked(list.item_rect(position)) == 1) return item;
  }
  return -1;
}

bool paged_list_turn(PagedList& list) {
  const std::int32_t before = list.page;
  StepRule rule = list.pages.rule;
  rule.low = 0;
  rule.high = paged_list_last_page(list);
  rule.wraps = false;
  SteppedValue arrows = list.pages;
  arrows.rule = rule;
  stepped_value_clicked(arrows, list.page);
  if (list.next_key != 0 && key_held(list.next_key) == 1) list.page = step_apply(rule, list.page, true);
  if (list.previous_key != 0 && key_held(list.previous_key) == 1) list.page = step_apply(rule, list.page, false);
  return list.page != before;
}
