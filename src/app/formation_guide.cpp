/*
 * Runs a paged guide in which the current page number selects the text, the lit caption and the
 * grips of the diagram. The run loop turns a click into a page number, writes that page's grips
 * into bout_context and redraws. The draw does not write the grips itself, so grips_write has to
 * come before it.
 */
#include "app/formation_guide.h"

#include <array>

#include "bout/driver/bout_screen.h"
#include "bout/engine/bout.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t yotsu_guide_page = 0;

namespace {

void yotsu_guide_page_program_start() { yotsu_guide_page = 0; }
// The bool exists so that its initialiser makes the registration call during static
// initialisation.
[[maybe_unused]] const bool registered = world_reset_register(&yotsu_guide_page_program_start);

constexpr int kFilled = 1;
constexpr int kTransparent = 1;

constexpr int kTitle = 7176;
constexpr int kBackCaption = 7239;
constexpr int kFirstPageCaption = 7240;  // one per page
constexpr int kStripLine = 7246;

// The grips a page shows, in the frame of the left wrestler a and the right
// wrestler b. Pages without a diagram write nothing.
struct PageGrips {
  bool diagram;
  int a_right, a_left, b_right, b_left;
};
constexpr std::array<PageGrips, kYotsuGuidePages> kPageGrips = {{
    {false, 0, 0, 0, 0},
    {true, kSasi, kSoto, kSasi, kSoto},  // both migiyotsu
    {true, kSoto, kSasi, kSoto, kSasi},  // both hidariyotsu
    {true, kSoto, kSoto, kSasi, kSasi},  // a ryouuwate, b morozasi
    {true, kSasi, kSasi, kSoto, kSoto},  // a morozasi, b ryouuwate
    {false, 0, 0, 0, 0},
}};

// Runs of text lines: `count` entries from `first`, at y0, y0 + step, ...
struct TextRun {
  int first_offset;  // from the page's first entry
  int count;
  int y0, step;
};
// Pages 1-4 share one layout of twelve lines.
constexpr std::array<TextRun, 4> kFormationLayout = {
    {{0, 3, 150, 20}, {3, 1, 205, 0}, {4, 3, 225, 15}, {7, 5, 275, 15}}};
// Pages 1-4 lie 12 entries apart, the sum of the run counts 3 + 1 + 3 + 5 in kFormationLayout;
// adding a line there means moving these starts.
constexpr std::array<int, kYotsuGuidePages> kPageFirstEntry = {7177, 7182, 7194, 7206, 7218, 7230};
constexpr int kTextX = 200;
constexpr int kDiagramShift = -100;  // the bout screen's grip diagram, 100 pixels higher

const PageGrips& page_grips(int page) { return kPageGrips[static_cast<std::size_t>(page)]; }

void grips_write(int page) {
  const PageGrips& g = page_grips(page);
  // The previous page's grips stay in bout_context here; the draw tests the same flag and skips
  // the diagram.
  if (!g.diagram) return;
  bout_context.disp_migite_left = g.a_right;
  bout_context.disp_hidarite_left = g.a_left;
  bout_context.disp_migite_right = g.b_right;
  bout_context.disp_hidarite_right = g.b_left;
}

void page_text_draw(int page) {
  const int first = kPageFirstEntry[static_cast<std::size_t>(page)];
  if (page == 0 || page == 5) {
    const int count = page == 0 ? 5 : 9;
    for (int k = 0; k < count; ++k) DrawString(kTextX, 30 + 20 * k, ui(first + k), colour_text());
    return;
  }
  for (const TextRun& run : kFormationLayout) {
    for (int k = 0; k < run.count; ++k) {
      // On page 2 the fifth line of the last run is entry 7194 + 7 + 4 = 7205, at y = 275 + 15 * 4
      // = 335.
      DrawString(kTextX, run.y0 + run.step * k, ui(first + run.first_offset + k), colour_text());
    }
  }
}

int button_x(int i) { return button_table_a.left[static_cast<std::size_t>(i)]; }
int button_y(int i) { return button_table_a.top[static_cast<std::size_t>(i)]; }

}  // namespace

int yotsu_guide_draw() {
  const int page = yotsu_guide_page;
  ui_panel_frame_draw();
  if (window_gone_check()) return 0;
  if (page_grips(page).diagram) DrawBox(311, 24, 511, 140, colour_panel(), kFilled);

  ui_font_set(Face::small);
  DrawString(250, 5, ui(kTitle), colour_text());
  page_text_draw(page);
  if (window_gone_check()) return 0;

  ui_font_set(Face::normal);
  // Filled before the captions are drawn, so that the text lands on top of the highlight.
  ui_choice_row_fill(4 + 2 * page, colour_panel_lit());  // the page's caption: slots 8 + 4 page and 9 + 4 page
  DrawString(button_x(0), button_y(0), ui(kBackCaption), colour_panel_choice());
  for (int p = 0; p < kYotsuGuidePages; ++p) {
    DrawString(button_x(8 + 4 * p), button_y(8 + 4 * p), ui(kFirstPageCaption + p), colour_black());
  }
  DrawString(187, 369, ui(kStripLine), colour_text());

  if (page_grips(page).diagram) {
    bout_grip_diagram_draw(kDiagramShift);
  }
  present_frame();
  return window_gone_check() ? 0 : 1;
}

void yotsu_guide_run() {
  // The page indexes the tables unchecked from here on, so a value outside 0-5 must be replaced
  // first.
  if (yotsu_guide_page < 0 || yotsu_guide_page >= kYotsuGuidePages) yotsu_guide_page = 0;
  grips_write(yotsu_guide_page);
  yotsu_guide_draw();
  for (;;) {
    // Also catches a window that went during a draw, whose result is ignored.
    if (window_gone_check()) return;
    wait_input_release_press();
    if (ui_panel_row_clicked(0)) {
      WaitTimer(200);
      return;
    }
    for (int p = 0; p < kYotsuGuidePages; ++p) {
      // Row r starts at slot 2r: page 3 tests row 10, and its caption was drawn at slot 20.
      if (!ui_panel_row_clicked(4 + 2 * p)) continue;
      yotsu_guide_page = p;
      grips_write(p);
      yotsu_guide_draw();
      WaitTimer(200);
      // One press selects at most one page.
      break;
    }
  }
}
