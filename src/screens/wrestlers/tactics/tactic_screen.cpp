/*
 * Gives the tactic screens their shared parts: notices, guarded name lookups, the apply-and-undo
 * setup and the file buttons. File calls go through two replaceable tables of function pointers. A
 * screen passes its table and redraw routine to the button handler, which runs the clicked call
 * before redrawing.
 */
#include "screens/wrestlers/tactics/tactic_screen.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "model/editor_flags.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/user_files.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

SakusenFileCalls sakusen_k_files{&user_sakusen_k_file_save, &user_sakusen_k_file_load, &user_sakusen_k_file_delete};
SakusenFileCalls sakusen_s_files{&user_sakusen_s_file_save, &user_sakusen_s_file_load, &user_sakusen_s_file_delete};

// The cap matters for the last group: group 4 with i = 4 gives 20, held at 19, while group 0 with
// i = 4 gives 4.
std::int32_t sakusen_group_candidate(int group, int i) { return std::min(4 * group + i, kTatiaiLast); }

int sakusen_notice(std::initializer_list<int> entries, int x, int y, unsigned colour) {
  std::vector<NoticeText> lines;
  // The line count is read before the push, so the first entry lands at y and the second at y +
  // 16.
  for (const int e : entries) lines.push_back({ui(e), x, y + 16 * static_cast<int>(lines.size()), colour});
  notice_page(lines);
  return window_gone_check() ? kFixGone : kFixDone;
}

int sakusen_notice(std::initializer_list<int> entries) { return sakusen_notice(entries, 187, 369, colour_text()); }

ApplyUndo sakusen_apply_undo(int labels, int confirm) {
  ApplyUndo s;
  s.changed = &sakusen_edited;
  s.labels = {labels, labels + 1, labels + 2};
  s.confirm = {confirm, confirm + 1, confirm + 2, confirm + 3};
  return s;
}

std::string sakusen_tatiai_name(std::int32_t pattern) {
  // Tested before the cast, since a negative number would become a huge index.
  if (pattern < 0 || pattern >= kTatiaiPatternCount) return {};
  return text_of(tatiai_pattern_table.names[static_cast<std::size_t>(pattern)]);
}

std::string sakusen_waza_name(std::int32_t action) {
  if (action < 0 || action >= static_cast<std::int32_t>(waza_name_table.size())) return {};
  return text_of(waza_name_table[static_cast<std::size_t>(action)]);
}

std::string sakusen_style_name(std::int32_t style) {
  if (style < 0 || style >= kStyleRows) return {};
  return text_of(waza_pattern_table.names[static_cast<std::size_t>(style)]);
}

std::string sakusen_ring_name(std::int32_t rikisi) { return text_of(ring_name_of(rikisi)); }

void sakusen_file_buttons(const SakusenFileCalls& calls, std::int32_t rikisi, void (*redraw)(std::int32_t),
                          int settle_ms) {
  const auto settle = [&] {
    redraw(rikisi);
    if (settle_ms > 0) WaitTimer(settle_ms);
  };
  const std::array<std::pair<int, void (*)(std::int32_t)>, 2> rows{{{12, calls.save}, {16, calls.load}}};
  for (const auto& [entry, call] : rows) {
    if (!ui_panel_row_clicked(entry / 2)) continue;
    WaitTimer(200);
    call(rikisi);
    settle();
  }
  // Kept out of the table because its call takes no wrestler; 10 is already halved, where the
  // table's 12 and 16 become 6 and 8.
  if (ui_panel_row_clicked(10)) {
    WaitTimer(200);
    calls.remove();
    settle();
  }
}
