// The three editors of the learning parameters: the up and down chances by
// rank gap, the random-action rates and the arm-lock switch. Each is a
// settings screen on a frame without left column, its values stepped
// fields, its file written on leaving.
#include <array>
#include <cstdint>

#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "screens/settings/ai/ai_tools.h"
#include "ui/palette.h"
#include "ui/settings_screen.h"

namespace {

constexpr int kFilled = 1;
constexpr int kStepPauseMs = 130;
constexpr int kBackSlot = 4;
constexpr StepRule kPercent{0, 100, 1};  // 100 up wraps to 0, 0 down to 100

// The editors' frame: the grey border and the black page and title strip.
void editor_frame_draw() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), kFilled);
  DrawBox(0, 0, 640, 480, colour_frame(), kFilled);
  DrawBox(3, 3, 637, 477, colour_black(), kFilled);
  DrawBox(3, 3, 637, 21, colour_black(), kFilled);
}

constexpr ScreenText small(int entry, int x, int y) { return {entry, x, y, Ink::grey, Face::small}; }

// A percentage row: left click up, right click down, shown at (360, y).
StepField percent(std::int32_t& v, int format, int y) {
  StepField f{{360, y, 410, y + 12}, kPercent, true, kStepPauseMs, setting_of(v)};
  f.format = format, f.x = 360, f.y = y;
  return f;
}

// ---- rank-gap chances --------------------------------------------------------------------
std::int32_t& up(int i) { return AIhyoka_updownkakuritu[0][static_cast<std::size_t>(i)]; }
std::int32_t& down(int i) { return AIhyoka_updownkakuritu[1][static_cast<std::size_t>(i)]; }

// For each class the up row, then the down row.
const std::array<StepField, 20> kHyokaFields = [] {
  std::array<StepField, 20> a{};
  for (int i = 0; i < 10; ++i) {
    a[static_cast<std::size_t>(2 * i)] = percent(up(i), 9607 + 2 * i, 55 + 15 * i);
    a[static_cast<std::size_t>(2 * i + 1)] = percent(down(i), 9628 + 2 * i, 225 + 15 * i);
  }
  return a;
}();
constexpr std::array<ScreenText, 23> kHyokaLines = [] {
  std::array<ScreenText, 23> a{{small(9604, 187, 24), small(9605, 190, 40), small(9626, 190, 210)}};
  for (int i = 0; i < 10; ++i) {
    a[static_cast<std::size_t>(3 + i)] = small(9606 + 2 * i, 190, 55 + 15 * i);
    a[static_cast<std::size_t>(13 + i)] = small(9627 + 2 * i, 190, 225 + 15 * i);
  }
  return a;
}();
constexpr std::array<const char*, 1> kHyokaFiles = {paths.aihyoka_updownkakuritu_dat};

// ---- random-action rates ------------------------------------------------------------------
const std::array<StepField, 7> kRandomFields = [] {
  std::array<StepField, 7> a{};
  for (int k = 0; k < 7; ++k) {
    a[static_cast<std::size_t>(k)] = percent(AIwazarandomritu[static_cast<std::size_t>(k)], 9653 + 2 * k, 80 + 15 * k);
  }
  return a;
}();
constexpr std::array<ScreenText, 10> kRandomLines = [] {
  std::array<ScreenText, 10> a{{small(9649, 187, 24), small(9650, 190, 40), small(9651, 190, 56)}};
  for (int k = 0; k < 7; ++k) a[static_cast<std::size_t>(3 + k)] = small(9652 + 2 * k, 190, 80 + 15 * k);
  return a;
}();
constexpr std::array<const char*, 1> kRandomFiles = {paths.aiwazarandomritu_dat};

// ---- the arm-lock switch --------------------------------------------------------------------
constexpr int kStateSlot = 10;
constexpr int kSwitchSlot = 12;
std::int32_t switch_step(const StepField&, std::int32_t v, bool) { return v == 0 ? 1 : 0; }
// Any value but 0 shows as on.
void switch_show(const StepField&, std::int32_t v) { slot_label_draw(kStateSlot, v == 0 ? 9671 : 9672, Ink::grey); }
void switch_label_draw() { slot_label_draw(kSwitchSlot, 9673, Ink::green); }
// The switch's field: slots 12 and 13 of the panel (read when the editor opens).
StepField switch_field() {
  const auto l = static_cast<std::size_t>(kSwitchSlot);
  const auto r = l + 1;
  StepField f{{button_table_a.left[l], button_table_a.top[l], button_table_a.right[r], button_table_a.bottom[r]},
              {0, 1, 1},
              false,
              kStepPauseMs,
              setting_of(AIkotesukui)};
  f.step = switch_step;
  f.show = switch_show;
  return f;
}
constexpr std::array<ScreenText, 3> kSwitchLines = {{small(9668, 187, 24), small(9669, 190, 40), small(9670, 190, 72)}};
constexpr std::array<const char*, 1> kSwitchFiles = {paths.aikotesukui_dat};

SettingsScreen editor(int title, int back, std::span<const StepField> fields, std::span<const ScreenText> lines,
                      std::span<const char* const> files) {
  SettingsScreen s{.title = title};
  s.frame_draw = editor_frame_draw;
  s.lines = lines;
  s.fields = fields;
  s.back_slot = kBackSlot;
  s.back_label = back;
  s.leave_files = files;
  s.pause_then_redraw = true;
  return s;
}

}  // namespace

int aihyoka_updownkakuritu_edit() {
  settings_screen_run(editor(9602, 9603, kHyokaFields, kHyokaLines, kHyokaFiles));
  return 0;
}

int aiwazarandomritu_edit() {
  settings_screen_run(editor(9647, 9648, kRandomFields, kRandomLines, kRandomFiles));
  return 0;
}

int aikotesukui_edit() {
  const std::array<StepField, 1> fields = {switch_field()};
  SettingsScreen s = editor(9666, 9667, fields, kSwitchLines, kSwitchFiles);
  s.more_draw = switch_label_draw;
  settings_screen_run(s);
  return 0;
}
