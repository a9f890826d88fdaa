/*
 * Applies the header's size rules to the present font.
 */
#include "ui/fonts.h"

#include "platform/kit.h"

void ui_font_set(Face face) { SetFontSize(ui_font_size(face)); }

int ui_half_space() { return ui_half_space(GetFontSize()); }
