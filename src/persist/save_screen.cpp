#include "persist/save_screen.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/file_set.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "persist/save_file.h"
#include "persist/working_set.h"
#include "persist/world_load.h"
#include "platform/kit.h"
#include "ui/confirm_page.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr ConfirmPage kConfirmation{3333, 350, 3334, 3335, 3336, 3337};

bool game_running() { return game_state != kGameStateNoWorld; }

// A file could not be written: the message with the file, a press, and back
// to the system tab.
void write_failed() {
  message_pair_with_file(4689, file_failure_last(), {}, false, colour_text());
  screen_id = ScreenId::system_tab;
}

// The learning tables the memory mode holds: the score tables unless memory
// is short, the per-opponent tables only with the extension. A table the
// memory plan did not allocate is never touched.
template <class T, std::size_t N>
void learning_files_add(const std::array<LearningTableRef<T>, N>& tables, std::vector<FileSetFile>& files) {
  for (const auto& ref : tables) {
    if (*ref.table != nullptr) files.push_back({path_join(paths.aidata_now_folder, ref.file), *ref.table, ref.bytes});
  }
}

}  // namespace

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

  if (!folder_lock_kept()) return;
  plat::input_backlog_mark();
  // From here on the window is not tested again until the files are written.
  notice_show({{3338, 250, 208}, {3339, 250, 272}}, false);
  if (window_gone_check()) return;
  refresh_if_stale();
  // The save, the learning tables and the manifest of the world's other
  // files are one set: a later start finds the old set or the new one,
  // never a mix.
  std::vector<std::uint8_t> image;
  save_image_write(image);
  std::vector<FileSetFile> files = {{paths.save_dat, image.data(), image.size()}};
  if (memoryfusokuflag == 0) {
    learning_files_add(kScoreTables, files);
    if (memorykakuchouflag == 1) learning_files_add(kExtensionTables, files);
  }
  switch (working_set_commit(files, refresh_if_stale)) {
    case 0: game_state = kGameStateQuit; return;
    case -1: write_failed(); return;
    // Committed but not all put in place: the next start completes it.
    default: save_incomplete_end(file_failure_last()); return;
  }
}

bool save_files_recover() { return file_set_recover(paths.save_journal, working_set_members()); }
