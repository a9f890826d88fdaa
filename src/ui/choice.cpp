/*
 * Waits in a loop until a press lands in a caller's rectangle; the question form first draws its
 * text and presents the page.
 */
#include "ui/choice.h"

#include <cstddef>

#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"

int ui_choose(std::span<const UiRect> rects) {
  for (;;) {
    wait_input_release_press();
    // Tested before the rectangles, whose stale press must not count.
    if (window_gone_check()) return -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (ui_rect_clicked(rects[i]) != 0) return static_cast<int>(i);
    }
  }
}

int ui_answers_choose(int entry) {
  DrawString(kAnswerFirst.x1, kAnswerFirst.y1, ui(entry), colour_choice());
  present_frame();
  return ui_choose({kAnswerFirst, kAnswerSecond});
}
