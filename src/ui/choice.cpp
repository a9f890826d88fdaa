#include "ui/choice.h"

#include <cstddef>

#include "ui/present.h"

int ui_choose(std::span<const UiRect> rects) {
  for (;;) {
    wait_input_release_press();
    if (window_gone_check()) return -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (ui_rect_clicked(rects[i]) != 0) return static_cast<int>(i);
    }
  }
}
