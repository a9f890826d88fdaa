/*
 * Runs the heir submenu of an elder row. The menu hands the row to one of two reservation routines
 * or to release_run, which asks, clears both heir fields and then logs and reports through the
 * shared epilogue. The release is offered only while the row has an heir lined up.
 */
#include "screens/stables/editor/heirs.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "platform/kit.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/editor/reserve.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
constexpr const char* kReleaseLine = "年寄株%sの被所有状態を解消しました(編集)\n";

struct Texts {
  int back = 10296, reserve_elder = 10297, reserve_rikisi = 10298, release = 10299;
  int release_question = 10300, release_second = 10302, release_cancel = 10303, release_confirm = 10304;
  int release_fail = 10305, release_result = 10307, release_last = 10308;
};
constexpr Texts kText{};

constexpr UiRect kBack{100, 200, 180, 216};
constexpr UiRect kReserveElder{250, 200, 346, 216};
constexpr UiRect kReserveRikisi{400, 200, 528, 216};
constexpr UiRect kRelease{400, 150, 528, 166};

void release_run(std::int32_t row) {
  TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
  // A copy, used for the question, the log line and the result alike.
  const std::string name = t.tosiyori_name.data();
  if (!editor_confirm({{100, 200, format_checked(ui(kText.release_question), {FormatArg(name)})},
                       {100, 250, ui(kText.release_second)}},
                      kText.release_cancel, kText.release_confirm)) {
    return;
  }
  // The heir is either a wrestler or an elder row, each with its own field; clearing both releases
  // the row whichever kind was reserved.
  t.keishousha_rikisi = -1;
  t.keishousha_tosiyoriID = -1;
  const std::array<std::int32_t, 1> changed{row};
  // On failure the release itself stands; only the result notice is skipped.
  if (!editor_epilogue(changed, event_line(kReleaseLine, {FormatArg(name)}), kText.release_fail)) return;
  editor_notice(
      {{100, 200, format_checked(ui(kText.release_result), {FormatArg(name)})}, {250, 240, ui(kText.release_last)}});
}

bool has_heir(std::int32_t row) { return tosiyori_lined_up(tosiyori_table[static_cast<std::size_t>(row)]); }
// A reservation, then the pause.
template <void (*F)(std::int32_t)>
int paused(std::int32_t row) {
  F(row);
  WaitTimer(kPauseMs);
  return 0;
}
// The areas do not overlap, so the polling order does not matter. The back entry has no routine,
// and a null condition offers an entry for every row.
constexpr std::array<ActionRow, 4> kReleaseMenu = {{
    editor_choice(kBack, kText.back, nullptr, nullptr),
    editor_choice(kReserveElder, kText.reserve_elder, nullptr, paused<tosiyori_kabu_reserve_for_tosiyori>),
    editor_choice(kReserveRikisi, kText.reserve_rikisi, nullptr, paused<tosiyori_kabu_reserve_for_rikisi>),
    editor_choice(kRelease, kText.release, has_heir, row_call_with<release_run>),
}};

}  // namespace

void tosiyori_kabu_release(std::int32_t row) {
  // has_heir and release_run index the table unchecked, so the range is tested here before the
  // menu runs.
  if (!tosiyori_row_valid(row)) return;
  editor_menu_run(kReleaseMenu, row);
}
