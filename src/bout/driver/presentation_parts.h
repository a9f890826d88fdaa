// What the bout's screens share: the message strip's place, lines of text
// drawn in a given colour, and text entries filled with their arguments.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "ui/frame.h"
#include "ui/settings_frame.h"

namespace bout_present {

inline constexpr int kStripX = 187;  // the message strip's lines
inline constexpr int kStripY = 369;
inline constexpr int kLineStep = 16;
inline constexpr int kStripRight = 637;  // the strip's right edge
inline constexpr UiRect kBoutArea{187, 120, 637, 366};
// The ring-name captions at the top of the bout view, clickable.
inline constexpr UiRect kNameCaptionA{187, 40, 267, 56};
inline constexpr UiRect kNameCaptionB{411, 40, 491, 56};

// A line that would run past the strip's right edge goes on in the rows below it.
void line_draw(const ShownText& line);
void lines_draw(std::initializer_list<ShownText> lines);

// Text entry `entry` with its conversions filled.
std::string entry_with(int entry, const char* text);
std::string entry_with(int entry, const char* first, const char* second);
std::string entry_with(int entry, std::int32_t value);

// A left click on either ring-name caption.
inline bool name_caption_clicked() {
  return ui_rect_clicked(kNameCaptionA) == 1 || ui_rect_clicked(kNameCaptionB) == 1;
}

// Enter or keypad Enter held, or either mouse button down in the bout area.
bool enter_or_bout_area();

}  // namespace bout_present
