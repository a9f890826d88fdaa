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
  const std::string name = t.tosiyori_name.data();
  if (!editor_confirm({{100, 200, format_checked(ui(kText.release_question), {FormatArg(name)})},
                       {100, 250, ui(kText.release_second)}},
                      kText.release_cancel, kText.release_confirm)) {
    return;
  }
  t.keishousha_rikisi = -1;
  t.keishousha_tosiyoriID = -1;
  const std::array<std::int32_t, 1> changed{row};
  if (!editor_epilogue(changed, event_line(kReleaseLine, {FormatArg(name)}), kText.release_fail)) return;
  editor_notice({{100, 200, format_checked(ui(kText.release_result), {FormatArg(name)})},
                 {250, 240, ui(kText.release_last)}});
}

}  // namespace

void tosiyori_kabu_release(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  const bool has_heir = tosiyori_lined_up(tosiyori_table[static_cast<std::size_t>(row)]);
  ClearDrawScreen();
  DrawString(kBack.x1, kBack.y1, ui(kText.back), colour_choice());
  DrawString(kReserveElder.x1, kReserveElder.y1, ui(kText.reserve_elder), colour_choice());
  DrawString(kReserveRikisi.x1, kReserveRikisi.y1, ui(kText.reserve_rikisi), colour_choice());
  if (has_heir) DrawString(kRelease.x1, kRelease.y1, ui(kText.release), colour_choice());
  present_frame();
  if (wait_input_release_press() == -1 && window_gone_check()) return;
  for (;;) {
    if (ui_rect_clicked(kBack) == 1) return;
    if (ui_rect_clicked(kReserveElder) == 1) {
      tosiyori_kabu_reserve_for_tosiyori(row);
      WaitTimer(kPauseMs);
      return;
    }
    if (ui_rect_clicked(kReserveRikisi) == 1) {
      tosiyori_kabu_reserve_for_rikisi(row);
      WaitTimer(kPauseMs);
      return;
    }
    if (has_heir && ui_rect_clicked(kRelease) == 1) {
      release_run(row);
      return;
    }
    if (window_gone_check()) return;
    WaitTimer(1);
  }
}
