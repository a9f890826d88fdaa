// The confirmation page of a step that cannot be undone (a new world, save
// and end): a title, a row that goes back and a row that confirms, and while
// a game runs a caption on the left panel that returns to it.
#pragma once

#include <string>

struct ConfirmPage {
  int title;  // text entry, small font, at (title_x, 5)
  int title_x;
  int back;                   // the first row, at (200, 50)
  int confirm;                // the second row, at (200, 74)
  int resume;                 // on left-panel button 0, only while a game runs
  int help;                   // the message strip's line at (187, 369)
  bool help_warning = false;  // the help line in red rather than grey
};

enum class ConfirmChoice { back, confirm, resume, gone };

// Draws the page and presents it; game_state 1 when the window is gone.
// `confirm_text` (CP932), when given, stands in the confirming row in place of its entry.
void confirm_page_draw(const ConfirmPage& page, const std::string& confirm_text = {});
// Draws the page and waits for a choice: a row (anywhere across the main
// area, either button), left-panel button 0 or 1 while a game runs
// (`resume`), or `gone` when the window is gone (game_state is then 1).
ConfirmChoice confirm_page(const ConfirmPage& page, const std::string& confirm_text = {});
