// The game's colours, named by what they mark. Every screen draws with these.
#pragma once

#include <cstdlib>

#include "platform/kit.h"

inline unsigned colour_text() { return GetColor(190, 190, 190); }           // ordinary text, notices, help lines
inline unsigned colour_choice() { return GetColor(0, 230, 0); }             // a line or caption the player can click
inline unsigned colour_choice_bright() { return GetColor(0, 255, 0); }      // files to pick, ways back in dialogs
inline unsigned colour_warning() { return GetColor(230, 0, 0); }            // warnings and fatal messages
inline unsigned colour_refusal() { return GetColor(255, 0, 0); }            // a typed file name that is refused
inline unsigned colour_black() { return GetColor(0, 0, 0); }                // backgrounds, captions on buttons
inline unsigned colour_white() { return GetColor(255, 255, 255); }          // the standard message
inline unsigned colour_frame() { return GetColor(150, 150, 150); }          // the frame's borders
inline unsigned colour_panel() { return GetColor(104, 126, 82); }           // the left panel's button field
inline unsigned colour_panel_lit() { return GetColor(70, 184, 109); }       // the chosen button of the left panel
inline unsigned colour_dim() { return GetColor(90, 90, 90); }               // the fast-forward progress line
inline unsigned colour_rise() { return GetColor(150, 150, 255); }           // a rank risen since the last tournament
inline unsigned colour_fall() { return GetColor(255, 150, 150); }           // a rank fallen since the last tournament
inline unsigned colour_panel_outline() { return GetColor(158, 152, 171); }  // the outline of the right side panel
inline unsigned colour_caption_off() {
  return GetColor(150, 180, 150);
}  // a switch half not chosen: dim, yet apart from the fill
inline unsigned colour_training_mark() { return GetColor(196, 0, 204); }  // the basic abilities the player trains
inline unsigned colour_plan_field() { return GetColor(30, 30, 30); }      // behind the training plan's values
inline unsigned colour_plan_ok() { return GetColor(255, 255, 0); }        // a training total within the stamina
inline unsigned colour_plan_over() { return GetColor(255, 0, 0); }        // a training total past the stamina
inline unsigned colour_derived() { return GetColor(120, 120, 120); }      // a value worked out from others, not typed
inline unsigned colour_cursor() { return GetColor(40, 120, 70); }         // the box behind the selected value

// A text keeps its colour where it reads on the fill under it: where their
// brightness (Rec. 601 luma of GetColor's 0xRRGGBB) lies apart by 32 or more.
// Elsewhere it takes white or black, whichever lies further from the fill.
inline int colour_brightness(unsigned c) {
  return (299 * static_cast<int>((c >> 16) & 0xFF) + 587 * static_cast<int>((c >> 8) & 0xFF) +
          114 * static_cast<int>(c & 0xFF) + 500) /
         1000;
}
inline unsigned colour_on(unsigned text, unsigned fill) {
  constexpr int kApart = 32;
  const int f = colour_brightness(fill);
  if (std::abs(colour_brightness(text) - f) >= kApart) return text;
  return 255 - f > f ? colour_white() : colour_black();
}
// A line or caption the player can click, on the panels' fill: the choice
// green does not read on the olive.
inline unsigned colour_panel_choice() { return colour_on(colour_choice(), colour_panel()); }
