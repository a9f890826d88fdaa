#include "persist/save_screen.h"

#include <string>

#include "model/file_io.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "persist/save_file.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

constexpr int kFilled = 1;
constexpr std::int32_t kScreenSystemTab = 1;
constexpr std::int32_t kScreenSeason = 6;
constexpr int kRowBack = 0;
constexpr int kRowSave = 1;

unsigned int grey() { return GetColor(190, 190, 190); }
unsigned int green() { return GetColor(0, 230, 0); }

bool game_running() { return game_state != kGameStateNoWorld; }

// Menu row r spans the main area's width; either button counts.
bool row_clicked(int r) { return ui_rect_clicked(187, 50 + 24 * r, 637, 66 + 24 * r) != 0; }

// The black notice screens of the save: two grey lines, presented.
void notice_draw(int first, int second, int second_y) {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, GetColor(0, 0, 0), kFilled);
  DrawString(250, 208, ui(first), grey());
  DrawString(250, second_y, ui(second), grey());
  present_frame();
}

// A file could not be written: the message, a press, and back to the system tab.
void write_failed() {
  notice_draw(4689, 4690, 240);
  wait_input_release_press();
  screen_id = kScreenSystemTab;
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

void save_dat_confirm_draw() {
  ui_frame_boxes_draw();
  SetFontSize(12);
  DrawString(350, 5, ui(3333), grey());
  SetFontSize(16);
  DrawString(200, 50, ui(3334), green());
  DrawString(200, 74, ui(3335), green());
  if (game_running()) DrawString(button_table_a.left[0], button_table_a.top[0], ui(3336), green());
  DrawString(187, 369, ui(3337), grey());
  present_frame();
  window_gone_check();
}

void save_dat_write() {
  save_dat_confirm_draw();
  if (game_state == kGameStateQuit) return;
  for (;;) {
    wait_input_release_press();
    if (game_running() && (ui_button_a_clicked(0) == 1 || ui_button_a_clicked(1) == 1)) {
      screen_id = kScreenSeason;
      return;
    }
    if (row_clicked(kRowBack)) {
      if (game_running()) screen_id = kScreenSeason;
      return;
    }
    if (row_clicked(kRowSave)) {
      if (game_running()) break;
      game_state = kGameStateQuit;
      return;
    }
    if (window_gone_check()) return;
    Sleep(1);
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
