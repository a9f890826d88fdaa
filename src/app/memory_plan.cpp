#include "app/memory_plan.h"

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

namespace {

constexpr const char* kFusokuFile = paths.memorysettei_dat;
constexpr const char* kKakuchouFile = paths.memorysettei2_dat;

// The slots' copies of the per-opponent tables start out as empty files.
// Files that already exist are kept as they are.
int slot_learning_files_create() {
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    for (const auto& ref : kExtensionTables) {
      const std::string path = path_join(numbered_path(paths.aidata_slot_folder, slot), ref.file);
      if (std::FILE* existing = plat::open_file(path.c_str(), "rb")) {
        std::fclose(existing);
        continue;
      }
      std::FILE* f = plat::open_file(path.c_str(), "wb");
      if (f == nullptr || std::fclose(f) != 0) {
        file_failure_note(path);
        return -1;
      }
    }
  }
  return 0;
}

// A trace line of bug.txt: the entry's text (a format without arguments).
std::string bug_entry_line(int entry) { return format_checked(ui(entry), {}) + "\n"; }

// Takes the tables in order; on a failure releases those already taken.
template <class T, std::size_t N>
bool take_in_order(const std::array<LearningTableRef<T>, N>& tables) {
  for (std::size_t i = 0; i < N; ++i) {
    if (learning_table_take(tables[i])) continue;
    for (std::size_t j = 0; j < i; ++j) learning_table_release(tables[j]);
    return false;
  }
  return true;
}

// The plan lowered the mode because memory ran short.
bool g_lowered = false;
void lowered_program_start() { g_lowered = false; }
[[maybe_unused]] const bool registered = world_reset_register(&lowered_program_start);

// ---- memory notices --------------------------------------------------------
constexpr ScreenText kShortNotice[] = {
    {3923, 300, 176},        {200, 0, 208, Ink::red}, {201, 0, 240},
    {202, 0, 272, Ink::red}, {203, 0, 304, Ink::red}, {204, 0, 336, Ink::red},
};
constexpr ScreenText kNormalNotice[] = {
    {3924, 300, 176},        {205, 0, 208, Ink::red}, {206, 0, 240},           {207, 0, 272, Ink::red},
    {208, 0, 304, Ink::red}, {209, 0, 336, Ink::red}, {210, 0, 464, Ink::red},
};
// Below either notice when the plan lowered the mode: this start plays in
// it, and it is kept once a world is saved in it.
constexpr ScreenText kLoweredLines[] = {{13882, 0, 368}, {13883, 0, 400}};

}  // namespace

int memory_plan_run() {
  learning_tables_release();  // a plan starts from no tables (only tests run it twice)
  g_lowered = false;

  if (settings_row_load(kFusokuFile) < 0) return -1;
  const int extension_row = settings_row_load(kKakuchouFile);  // 1: the file was missing
  if (extension_row < 0) return -1;
  if (extension_row == 1 && slot_learning_files_create() != 0) return -1;

  bug_flags_trace("w", bug_entry_line(197).c_str());

  // Each change of the mode is stored once a world is committed in it.
  if (memoryfusokuflag == 1 && memorykakuchouflag == 1) {
    memorykakuchouflag = 0;
    memory_mode_change_note();
    bug_flags_trace("a", bug_entry_line(198).c_str());
  }

  // Out of memory for the score tables: memory-short mode.
  if (memoryfusokuflag == 0 && !take_in_order(kScoreTables)) {
    memoryfusokuflag = 1;
    memorykakuchouflag = 0;
    memory_mode_change_note();
    g_lowered = true;
  }
  // Out of memory for the extension: normal mode.
  if (memoryfusokuflag == 0 && memorykakuchouflag == 1 && !take_in_order(kExtensionTables)) {
    memorykakuchouflag = 0;
    memory_mode_change_note();
    g_lowered = true;
  }

  bug_flags_trace("a", bug_entry_line(199).c_str());
  waza_run_stats_and_ai_keiko_clear();
  return 0;
}

void memory_notices_show() {
  // The notice follows the tables actually held.
  std::span<const ScreenText> notice;
  if (memoryfusokuflag != 0) {
    notice = kShortNotice;
  } else if (memorykakuchouflag != 1) {
    notice = kNormalNotice;
  } else {
    return;
  }
  // One under another on the kit's notice, the heading first.
  std::vector<NoticeText> lines;
  const auto add = [&lines](std::span<const ScreenText> texts) {
    for (const ScreenText& t : texts)
      lines.push_back({screen_text_string(t), t.x, 80 + 32 * static_cast<int>(lines.size()), ink_colour(t.ink)});
  };
  add(notice);
  if (g_lowered) add(kLoweredLines);
  notice_page(lines);
}
