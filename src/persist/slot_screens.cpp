#include "persist/slot_screens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/file_set.h"
#include "model/keiko_plan.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "persist/slot_files.h"
#include "persist/slot_updates.h"
#include "persist/working_set.h"
#include "persist/world_load.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/confirm_page.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

namespace {

bool game_running() { return game_state != kGameStateNoWorld; }

// ---- the slot lists ---------------------------------------------------------------------
struct SlotListPage {
  int title;   // small font at (250, 5)
  int label;   // row k's label at (200, 50 + 24 k), a format taking the slot number
  int back;    // row 5 at (200, 170)
  int resume;  // on left-panel button 0 while a game runs
  std::array<ScreenText, 6> help;
  std::size_t help_count;
};
constexpr SlotListPage kSaveList{4651,
                                 4653,
                                 3318,
                                 3319,
                                 {{{3320, 187, 369},
                                   {3321, 187, 385, Ink::red},
                                   {3322, 187, 401},
                                   {3323, 187, 417},
                                   {3324, 187, 433},
                                   {3325, 187, 449}}},
                                 6};
// clang-format off
constexpr SlotListPage kLoadList{1250, 4592, 1251, 1252,
                                 {{{1253, 187, 369}, {1254, 187, 401, Ink::red}}}, 2};
// clang-format on

constexpr int kBackRow = 5;
int row_top(int r) { return 50 + 24 * r; }

// The list's frame, title, rows and way back (not its help lines). Names
// that cannot be read leave those held (none before a read succeeds) and
// screen_id the system tab; the slots stay open.
void slot_list_draw(const SlotListPage& page) {
  if (save_slot_names_read() != 0) screen_id = ScreenId::system_tab;
  ClearDrawScreen();
  ui_frame_boxes_draw();
  DrawStringToHandle(250, 5, ui(page.title), colour_text(), font_small);
  for (int k = 0; k < kSaveSlots; ++k) {
    DrawFormatString(200, row_top(k), colour_choice(), ui(page.label), k + 1);
    DrawString(240, row_top(k), save_slot_names[static_cast<std::size_t>(k)].data(), colour_choice());
  }
  DrawString(200, row_top(kBackRow), ui(page.back), colour_choice());
  if (game_running()) DrawString(button_table_a.left[0], button_table_a.top[0], ui(page.resume), colour_choice());
}

void help_lines_draw(const SlotListPage& page) { screen_texts_draw(std::span(page.help).first(page.help_count)); }

constexpr int kChoiceResume = -1;  // the left panel's way back to the season
constexpr int kChoiceGone = -2;

// A slot 0-4, the back row 5, the way back to the season, or the window gone.
int slot_list_choose() {
  for (;;) {
    wait_input_release_press();
    if (game_running() && ui_panel_row_clicked(0)) return kChoiceResume;
    for (int r = 0; r <= kBackRow; ++r) {
      if (ui_rect_clicked(187, row_top(r), 637, row_top(r) + 16) != 0) return r;
    }
    if (window_gone_check()) return kChoiceGone;
    Sleep(1);
  }
}

// ---- saving -------------------------------------------------------------------------------
constexpr int kNameBytes = kSlotNameBytes - 1;

// A progress picture of the save: its title line and the step's line.
void save_progress(int entry) { notice_show({{3330, 250, 208}, {entry, 250, 240}}, false); }
bool save_step_begin(int step) {
  save_progress(kSlotSaveStepEntry + step);
  return true;
}

void name_page_draw() {
  ClearDrawScreen();
  ui_frame_boxes_draw();
  // The frame's title strip names the screen the entry belongs to.
  DrawStringToHandle(250, 5, ui(kSaveList.title), colour_text(), font_small);
  for (int i = 0; i < 4; ++i) DrawString(187, 369 + 16 * i, ui(3326 + i), colour_choice());
}

// The world, the learning tables and the copies written into slot n's
// staging folders. 0, -1 when something cannot be written, -2 when the
// window is gone.
int slot_stage_write(int n) {
  if (!slot_stage_begin(n)) return -1;
  std::vector<std::uint8_t> image;
  save_image_write(image);
  const std::string save_dat = path_join(slot_stage_folder(n), "save.dat");
  if (!plat::file_write_whole(save_dat.c_str(), image.data(), image.size())) return -1;
  refresh_if_stale();

  save_progress(4662);
  refresh_if_stale();
  // Each table straight into the slot: aidata/now/ keeps the tables of the
  // working save.
  for (const HeldLearningTable& t : held_learning_tables()) {
    const std::string to = path_join(aidata_slot_stage_folder(n), t.file);
    if (!plat::file_write_whole(to.c_str(), t.table, t.bytes)) return -1;
    refresh_if_stale();
  }

  switch (slot_copy_run(paths.data_folder, slot_stage_folder(n), save_step_begin)) {
    case kCopyDone: return slot_stage_manifest_write(n) ? 0 : -1;
    case kCopyGone: return -2;
    default: return -1;
  }
}

// A save that failed: its pair of lines from `first` (4660: the slot, 4656:
// the names file), then back to the system tab.
void save_failed(int first = 4660) {
  notice_show({{first, 250, 208}, {first + 1, 250, 240}}, true);
  screen_id = ScreenId::system_tab;
}

// A message alone on the kit's notice, then a press.
void strip_message(int entry) { notice_page({{ui(entry), 187, 369, colour_text()}}); }

// ---- loading -------------------------------------------------------------------------------
constexpr ConfirmPage kLoadConfirm{1245, 350, 1246, 1247, 1248, 1249, true};
constexpr MemoryNotices kSlotMemoryNotices{
    {{{1258, 1259, 4603}, {1260, 1259, 4604}, {1261, 1259, 4605}, {1262, 1259, 4606}}}, 1263, 1268};

std::string confirm_row_text(int slot) {
  return format_checked(ui(1247),
                        {FormatArg(slot + 1), FormatArg(save_slot_names[static_cast<std::size_t>(slot)].data())});
}

void load_refused(int first) {
  notice_show({{first, 250, 208}, {first + 1, 250, 240}}, true);
  screen_id = ScreenId::system_tab;
}
constexpr int kLoadMissing = 4600;   // with 4601
constexpr int kLoadVersion = 1257;   // with 4602
constexpr int kRefusedFile = 4595;   // the file at fault (%s)
constexpr int kRefusedWayOn = 4596;  // nothing changed; 4597: what the player can do
// A slot refused for the file at `path` (a game path): the refusal's two
// lines from `first`, the file, and what the player can do.
void slot_file_refused(int first, const std::string& path) {
  notice_show({{first, 250, 208},
               {first == kLoadVersion ? 4602 : first + 1, 250, 240},
               {{kRefusedFile, 250, 272}, path.c_str()},
               {kRefusedWayOn, 250, 304},
               {kRefusedWayOn + 1, 250, 320}},
              true);
  screen_id = ScreenId::system_tab;
}

bool load_step_begin(int step) {
  notice_show({{1274, 250, 208}, {kSlotLoadStepEntry + step, 250, 240}}, false);
  return !window_gone_check();
}

// A held table read from the slot (staged, then put in aidata/now/) or from
// aidata/now/ when the slot has no file of it.
struct LearningSource {
  HeldLearningTable table;
  bool from_slot;
};

// The training table below a slot folder and below the load's staging.
constexpr const char* kTrainingInSlot = "dat\\training.dat";

// Everything the load needs, checked before anything changes.
struct LoadPlan {
  std::vector<std::uint8_t> image;
  std::vector<std::uint8_t> plan;
  bool slot_has_training = false;
  std::vector<LearningSource> learning;
};

// The learning tables the slot's save was made with: its memory-mode bytes
// where the image holds them, else this run's mode (a shorter save counts as
// saved in it).
struct SavedMode {
  bool score_tables, extension_tables;
};
SavedMode saved_mode_of(const std::vector<std::uint8_t>& image) {
  auto byte_of = [&image](const char* block, std::uint8_t running) {
    return save_block_present(block, image.size()) ? image[save_block_offset(block)] : running;
  };
  const std::uint8_t sf = byte_of("memoryfusokuflag", memoryfusokuflag);
  const std::uint8_t sk = byte_of("memorykakuchouflag", memorykakuchouflag);
  return {sf == 0, sf == 0 && sk == 1};
}

// A plain file of exactly `bytes` at the game path, not reached through a link.
bool whole_file(const std::string& path, std::size_t bytes) {
  return !plat::path_through_link(path.c_str()) && file_exists(path) && file_has_size(path.c_str(), bytes);
}

// 0 ready; otherwise the refusal has been shown, naming the file at fault.
// Every file the slot must hold is checked here, before anything changes:
// its save, the copies its manifest lists, its training table and the
// learning tables of this run's mode that the slot was saved with.
int load_plan_make(int n, LoadPlan& p) {
  const std::string save_dat = numbered_path(paths.slot_save_dat, n);
  const std::int64_t size = file_length(save_dat);
  if (size < 0 || !file_exists(save_dat) || plat::path_through_link(save_dat.c_str())) {
    slot_file_refused(kLoadMissing, save_dat);
    return -1;
  }
  // Only the accepted sizes are read at all.
  if (!save_size_accepted(static_cast<std::size_t>(size)) || !file_read_all(save_dat.c_str(), p.image) ||
      p.image.size() != static_cast<std::size_t>(size) || le::i32(p.image.data()) != save_format_version ||
      !save_ranges_check(p.image.data(), p.image.size()).empty()) {
    slot_file_refused(kLoadVersion, save_dat);
    return -1;
  }

  if (const std::string fault = slot_copies_fault(n); !fault.empty()) {
    slot_file_refused(kLoadMissing, fault);
    return -1;
  }

  const std::string slot_training = path_join(slot_folder(n), kTrainingInSlot);
  p.slot_has_training = file_exists(slot_training);
  const char* training = p.slot_has_training ? slot_training.c_str() : paths.training_dat;
  if (!keiko_plan_stage(training, p.plan)) {
    slot_file_refused(kLoadMissing, training);
    return -1;
  }

  // A table of the slot's mode comes from the slot; one the slot was saved
  // without comes from the slot when it holds one, else from aidata/now/
  // (the memory-mode notice says so).
  const SavedMode saved = saved_mode_of(p.image);
  for (const HeldLearningTable& t : held_learning_tables()) {
    const bool score_table = std::any_of(kScoreTables.begin(), kScoreTables.end(),
                                         [&t](const auto& ref) { return std::strcmp(ref.file, t.file) == 0; });
    const bool of_slot_mode = score_table ? saved.score_tables : saved.extension_tables;
    const std::string in_slot = path_join(aidata_slot_folder(n), t.file);
    const bool from_slot = of_slot_mode || file_exists(in_slot) || plat::path_through_link(in_slot.c_str());
    const std::string source = from_slot ? in_slot : path_join(paths.aidata_now_folder, t.file);
    if (!whole_file(source, t.bytes)) {
      slot_file_refused(kLoadMissing, source);
      return -1;
    }
    p.learning.push_back({t, from_slot});
  }
  return 0;
}

// Slot n's files staged: the copy list, the learning tables the slot holds
// and, when the slot has no training table, the working one (data/dat/
// training.dat keeps the plan the load read). 0; -1 when a copy failed;
// -2 when the window is gone.
int load_stage_write(int n, const LoadPlan& p) {
  if (!load_stage_begin()) return -1;
  switch (slot_copy_run(slot_folder(n), paths.load_stage_folder, load_step_begin)) {
    case kCopyDone: break;
    case kCopyGone: return -2;
    default: return -1;
  }
  if (!p.slot_has_training &&
      CopyFileA(paths.training_dat, path_join(paths.load_stage_folder, kTrainingInSlot).c_str(), FALSE) == FALSE) {
    return -1;
  }
  notice_show({{1274, 250, 208}, {4607, 250, 240}}, false);
  if (window_gone_check()) return -2;
  for (const LearningSource& s : p.learning) {
    if (!s.from_slot) continue;
    const std::string to = path_join(paths.aidata_now_stage_folder, s.table.file);
    if (CopyFileA(path_join(aidata_slot_folder(n), s.table.file).c_str(), to.c_str(), FALSE) == FALSE) return -1;
    refresh_if_stale();
  }
  return 0;
}

// The staged files put in place of the working ones. False when the load
// ends here (a refusal shown, or the window gone), the working files then as
// they were unless only their old copies could not be removed.
bool load_files_commit(int n, const LoadPlan& p) {
  const int staged = load_stage_write(n, p);
  if (staged != 0) {
    load_stage_discard();
    if (staged == -1) load_refused(kLoadMissing);
    return false;
  }
  notice_show({{1274, 250, 208}, {4609, 250, 240}}, false);
  if (window_gone_check()) {
    load_stage_discard();
    return false;
  }
  switch (load_stage_commit()) {
    case kSwapFailed: load_refused(kLoadMissing); return false;
    case kSwapOldKept: strip_message(4608); return !window_gone_check();
    case kSwapOldDatKept: strip_message(4610); return !window_gone_check();
    default: return true;
  }
}

// The world in memory replaced by the slot's, after its files. False when
// the load ends early (window gone, or a learning file that cannot be read
// after all).
bool load_apply(const LoadPlan& p) {
  keiko_plan_commit(p.plan);
  // A shorter save holds no memory-mode bytes: it counts as saved in this run's mode.
  memoryfusokuflag_saved = memoryfusokuflag;
  memorykakuchouflag_saved = memorykakuchouflag;
  save_image_apply(p.image.data(), p.image.size());
  const SlotMarkers markers{save_block_present("k_name_table", p.image.size()),
                            save_block_present("sakusen_limit_table", p.image.size()),
                            save_block_present("keikoryou", p.image.size())};
  refresh_if_stale();
  memory_modes_reconcile(kSlotMemoryNotices);
  if (window_gone_check()) return false;
  itimon_serial_floor();
  bug_flags_trace("a", ui(1273));

  notice_show({{1274, 250, 208}, {4607, 250, 240}}, false);
  if (window_gone_check()) return false;
  for (const LearningSource& s : p.learning) {
    refresh_if_stale();
    if (!file_read_exact(path_join(paths.aidata_now_folder, s.table.file).c_str(), s.table.table, s.table.bytes)) {
      load_refused(kLoadMissing);
      return false;
    }
  }
  refresh_if_stale();
  return slot_world_update(markers);
}

// The loaded world becomes the working save, committed with the manifest of
// its files (the slot's, now in data/ and aidata/now/): an end before the
// next save continues it. False when the game ends on a commit that could not
// be completed (the next start completes it). A commit that could not be
// written is said, and the loaded world plays on (the next start then brings
// back the world that was saved before).
bool loaded_world_commit() {
  std::vector<std::uint8_t> image;
  save_image_write(image);
  const FileSetFile save{paths.save_dat, image.data(), image.size()};
  switch (working_set_commit({&save, 1}, refresh_if_stale)) {
    case 0: return true;
    case -1: message_pair_with_file(4689, file_failure_last(), {}, false, colour_text()); return true;
    default: save_incomplete_end(file_failure_last()); return false;
  }
}

}  // namespace

// ---- saving -----------------------------------------------------------------------------------
void slot_save_list_draw() { slot_list_draw(kSaveList); }

void slot_save_run() {
  if (!game_running()) {
    screen_id = ScreenId::system_tab;
    return;
  }
  slot_files_recover();
  slot_save_list_draw();
  help_lines_draw(kSaveList);
  present_frame();

  const int choice = slot_list_choose();
  if (choice == kChoiceGone || choice == kBackRow) return;
  screen_id = ScreenId::season;
  if (choice == kChoiceResume) return;
  const int n = choice + 1;

  const std::string old_name = text_of(save_slot_names[static_cast<std::size_t>(choice)]);
  std::string typed;
  const int entered = name_entry(typed, kNameBytes, old_name, 280, 417, name_page_draw);
  if (entered < 0) return;
  if (entered == 0) {
    screen_id = ScreenId::system_tab;
    return;
  }
  // A failed entry that gave no text keeps the old name.
  std::array<char, kSlotNameBytes> name = save_slot_names[static_cast<std::size_t>(choice)];
  if (!typed.empty()) text_field_set(name, typed);

  if (window_gone_check() || !folder_lock_kept()) return;
  plat::input_backlog_mark();
  refresh_if_stale();
  save_progress(4658);
  if (window_gone_check()) return;

  const int staged = slot_stage_write(n);
  if (staged != 0) {
    slot_stage_discard(n);
    if (staged == -1) save_failed();
    return;
  }
  if (window_gone_check()) {
    slot_stage_discard(n);
    return;
  }
  switch (slot_stage_commit(n, name)) {
    case kSwapFailed: save_failed(); return;
    case kSwapNamesFailed: save_failed(4656); return;
    case kSwapOldKept: strip_message(4663); break;
    case kSwapOldDatKept: strip_message(4665); break;
    default: break;
  }
  if (window_gone_check()) return;
  notice_show({{3332, 250, 208}, {4686, 250, 240}}, true);
}

// ---- loading -----------------------------------------------------------------------------------
std::int32_t slot_load_list_draw() {
  slot_list_draw(kLoadList);
  help_lines_draw(kLoadList);
  present_frame();
  return window_gone_check() ? 0 : 1;
}

void slot_load_confirm_draw(std::int32_t slot) { confirm_page_draw(kLoadConfirm, confirm_row_text(slot)); }

void slot_load_run() {
  slot_files_recover();
  if (slot_load_list_draw() == 0) return;
  const int choice = slot_list_choose();
  if (choice == kChoiceGone || choice == kBackRow) return;
  screen_id = ScreenId::season;
  if (choice == kChoiceResume) return;

  switch (confirm_page(kLoadConfirm, confirm_row_text(choice))) {
    case ConfirmChoice::gone: return;
    case ConfirmChoice::resume: screen_id = ScreenId::season; return;
    case ConfirmChoice::back: screen_id = ScreenId::system_tab; return;
    case ConfirmChoice::confirm: screen_id = ScreenId::season; break;
  }

  notice_show({{1255, 250, 208}, {4598, 250, 240}}, false);
  if (window_gone_check() || window_gone_check()) return;  // the window is polled twice here

  const int n = choice + 1;
  LoadPlan plan;
  if (load_plan_make(n, plan) != 0 || !folder_lock_kept()) return;
  plat::input_backlog_mark();
  if (!load_files_commit(n, plan)) return;
  if (!load_apply(plan)) return;
  if (!loaded_world_commit()) return;

  fast_forward_mode = kFastForwardOff;
  fast_forward_day = kFastForwardNoDay;
  screen_id = ScreenId::season;
  notice_show({{4649, 250, 208}, {4650, 250, 240}}, true);
}
