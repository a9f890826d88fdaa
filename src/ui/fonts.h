// The game's two text sizes and the half-width space a text keeps before the
// column after it.
#pragma once

#include <cstdint>

// normal: the present font, at the size the screen set (16 pixels unless it
// set another); small and large: the 12- and 16-pixel font handles
// (font_small, font_large).
enum class Face : std::uint8_t { normal, small, large };

// The pixel size of `face`'s font.
constexpr int ui_font_size(Face face) { return face == Face::small ? 12 : 16; }
// The present font size (SetFontSize) made `face`'s.
void ui_font_set(Face face);

// A half-width space: half the pixels of a `size`-pixel font, of `face`'s
// font, of the present font size. A text that ends a half-width space before
// the next column's x ends at x - ui_half_space(); the next text after a
// text's end starts a half-width space later.
constexpr int ui_half_space(int size) { return size / 2; }
constexpr int ui_half_space(Face face) { return ui_half_space(ui_font_size(face)); }
int ui_half_space();
