/*
 * Drives the renewal pass and supplies the routines its stages use to log and show events.
 * retirenew clears the working tables, then runs the stages in a fixed order and stops at the
 * first that returns nonzero. Events go to the log first and to the screen second, so the log does
 * not depend on whether season screens are shown.
 */
#include "people/renewal.h"

#include <cstdio>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "people/elder_market.h"
#include "people/elder_retire.h"
#include "people/elder_rows.h"
#include "people/recruit.h"
#include "people/retirement.h"
#include "platform/win_files.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/name_tables.h"
#include "world/ring_names.h"

std::array<std::uint8_t, kTosiyoriCount> tosiyori_history_mark{};
std::array<std::int32_t, kRikisiCount> recruit_name_number{};
RetireNameMarks retire_name_marks{};

namespace {

constexpr int kNameTableMessages = 11067;  // mid, mae, ato, stable fragments: a pair each
constexpr int kClosingEntry = 11354;       // shown after the last recruit

// Stage 1, and the program-start state of the pass's tables.
void renewal_buffers_clear() {
  zero_fill(tosiyori_history_mark);
  zero_fill(recruit_name_number);
  zero_fill(rinne_nouryoku_flags);
  retire_name_marks = {};
  name_fragments = {};
}
[[maybe_unused]] const bool registered = world_reset_register(&renewal_buffers_clear);

// Stage 13: the closing line, then the tables derived from the records.
int renewal_after_loop() {
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(187, 369, ui(kClosingEntry), colour_text());
  present_frame();
  // When the window is already gone the pass ends here, before the derived tables are rebuilt.
  if (window_gone_check()) return -1;
  heya_member_count_rebuild();
  banduke_order_rebuild();
  heya_members_rebuild();
  ranking_lists_rebuild();
  aite_lists_rebuild();
  own_list_row = 0;
  if (heya_id_valid(own_heya)) {
    // heya_members has just been rebuilt, so this is the first member after all replacements.
    // Without a valid first member the old selection stays.
    const std::int32_t first = heya_members[static_cast<std::size_t>(own_heya)][0];
    if (rikisi_slot_valid(first)) selected_rikisi = first;
  }
  return window_gone_check() ? -1 : 0;
}

}  // namespace

int event_line_append(const std::string& line, int fail) {
  if (!eventlog_write(line)) {
    message_pair_file_end(fail, paths.eventlog_txt);
    return kEventEnded;
  }
  return window_gone_check() ? kEventEnded : kEventWritten;
}

int event_lines(const std::string& line, int fail, std::span<const std::string> shown, int last) {
  if (event_line_append(line, fail) != kEventWritten) return kEventEnded;
  // A negative last or hidden season screens end the call after logging, and that counts as
  // success.
  if (last < 0 || !season_screen_shown()) return kEventWritten;
  std::vector<NoticeText> lines = {{ui(last), 250, 240, colour_text()}};
  int y = 369;
  // Lines are 16 pixels apart: the first at y 369, the second at 385.
  for (const std::string& text : shown) {
    lines.push_back({text, 0, y, colour_text()});
    y += 16;
  }
  notice_page(lines);
  return window_gone_check() ? kEventEnded : kEventWritten;
}

int tosiyori_stages_run() {
  // clang-format off
  constexpr std::array<int (*)(), 8> kStages = {
      tosiyori_kabu_acquire_stage, tosiyori_retire_stage,  kikangentei_kabu_stage,   karikabu_priority_stage,
      tosiyori_kabu_market_stage,  karikabu_complete_stage, koukeisha_nominate_stage, kikangentei_haigyou_stage,
  };
  // clang-format on
  for (const auto stage : kStages) {
    // The stages run row by row as listed in the table, and the first nonzero result skips all
    // later ones.
    if (stage() != 0) return -1;
  }
  return 0;
}

int recruit_name_tables_load() {
  if (window_gone_check()) return -1;
  // Each step runs only when the one before returned 0, and the fragments are loaded last, after
  // the tables have been built.
  if (namestring_heyabetu_build() != 0 || namestring_csv_defaults_write() != 0 || namestring_dat_build() != 0) {
    return -1;
  }
  if (window_gone_check()) return -1;
  return name_fragments_load(kNameTableMessages);
}

void retirenew() {
  // Clearing comes first so that marks and name numbers from the previous pass cannot leak into
  // this one.
  renewal_buffers_clear();
  if (rinne_settings_load() != 0) return;
  if (tosiyori_stages_run() != 0) return;
  if (heya_itimon_stages_run() != 0) return;
  if (recruit_name_tables_load() != 0) return;
  if (retire_loop_run() != 0) return;
  if (renewal_after_loop() != 0) return;
  if (riji_posts_run() != 0) return;
  tosiyori_history_rows_write();
}
