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
  editor_notice(
      {{100, 200, format_checked(ui(kText.release_result), {FormatArg(name)})}, {250, 240, ui(kText.release_last)}});
}

}  // namespace

void tosiyori_kabu_release(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  const bool has_heir = tosiyori_lined_up(tosiyori_table[static_cast<std::size_t>(row)]);
  const std::array<MenuChoice, 4> choices = {{
      {kBack, kText.back, true, nullptr},
      {kReserveElder, kText.reserve_elder, true, tosiyori_kabu_reserve_for_tosiyori, kPauseMs},
      {kReserveRikisi, kText.reserve_rikisi, true, tosiyori_kabu_reserve_for_rikisi, kPauseMs},
      {kRelease, kText.release, has_heir, release_run},
  }};
  editor_menu_run(choices, row);
}
