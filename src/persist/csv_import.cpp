/*
 * Draws a two-line report in the standard text colour and waits for a press, opening no file; the
 * founding flag goes back to 0 through the world-reset registration.
 */
#include "persist/csv_import.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

std::uint8_t csv_import_on_founding = 0;

namespace {
void csv_import_program_start() { csv_import_on_founding = 0; }
[[maybe_unused]] const bool registered = world_reset_register(&csv_import_program_start);

constexpr int kNothingReadFirst = 6257;  // the report when neither file was read
constexpr int kNothingReadSecond = 6258;
}  // namespace

int rikisi_csv_import() {
  ui_frame_screen();
  const unsigned grey = colour_text();
  DrawString(187, 401, ui(kNothingReadFirst), grey);
  DrawString(187, 433, ui(kNothingReadSecond), grey);
  present_frame();
  wait_input_release_press();
  // Asked after the wait, so a window closed during it gives -1.
  return window_gone_check() ? -1 : 0;
}
