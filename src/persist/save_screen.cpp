#include "persist/save_screen.h"

#include <string>

#include "model/file_io.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "persist/save_file.h"
#include "platform/kit.h"
#include "ui/confirm_page.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kFilled = 1;
constexpr ConfirmPage kConfirmation{3333, 350, 3334, 3335, 3336, 3337};

bool game_running() { return game_state != kGameStateNoWorld; }

// The black notice screens of the save: two grey lines, presented.
void notice_draw(int first, int second, int second_y) {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), kFilled);
  DrawString(250, 208, ui(first), colour_text());
  DrawString(250, second_y, ui(second), colour_text());
  present_frame();
}

// A file could not be written: the message, a press, and back to the system tab.
void write_failed() {
  notice_draw(4689, 4690, 240);
  wait_input_release_press();
  screen_id = ScreenId::system_tab;
}

// One learning table as the raw image of its memory; a table the memory
// plan did not allocate is never touched.
template <class T>
bool learning_table_write(const LearningTableRef<T>& ref) {
  if (*ref.table == nullptr) return true;
  const std::string path = path_join(paths.aidata_now_folder, ref.file);
  return file_write_replace(path.c_str(), *ref.table, ref.bytes) == 0;
}

// The score tables unless memory is short, the per-opponent tables only with
// the extension; false at the first that cannot be written.
bool learning_tables_write() {
  if (memoryfusokuflag != 0) return true;
  for (const auto& ref : kScoreTables) {
    if (!learning_table_write(ref)) return false;
  }
  refresh_if_stale();
  if (memorykakuchouflag != 1) return true;
  for (const auto& ref : kExtensionTables) {
    if (!learning_table_write(ref)) return false;
  }
  return true;
}

}  // namespace

void save_dat_confirm_draw() { confirm_page_draw(kConfirmation); }

void save_dat_write() {
  switch (confirm_page(kConfirmation)) {
    case ConfirmChoice::gone: return;
    case ConfirmChoice::resume: screen_id = ScreenId::season; return;
    case ConfirmChoice::back:
      if (game_running()) screen_id = ScreenId::season;
      return;
    case ConfirmChoice::confirm:
      if (!game_running()) {  // nothing to save: the entry only ends the program
        game_state = kGameStateQuit;
        return;
      }
      break;
  }

  // From here on the window is not tested again until the files are written.
  notice_draw(3338, 3339, 272);
  if (window_gone_check()) return;
  refresh_if_stale();
  if (save_file_write(paths.save_dat) != 0) {
    write_failed();
    return;
  }
  refresh_if_stale();
  if (!learning_tables_write()) {
    write_failed();
    return;
  }
  refresh_if_stale();
  game_state = kGameStateQuit;
}
