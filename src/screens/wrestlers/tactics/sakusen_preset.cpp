/*
 * Offers the built-in styles as a list and writes the clicked one, with its starting candidates,
 * straight into the wrestler's record. The apply/undo helper holds a copy of both values and is
 * polled before the rows on each pass.
 */
#include "screens/wrestlers/tactics/sakusen_preset.h"

#include "model/editor_flags.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/tactics/tactic_screen.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kHeader = 8271, kCaption = 8272, kCurrent = 8273, kRow = 8274;
constexpr int kLabels = 8275;   // back, apply, undo
constexpr int kConfirm = 8267;  // title, keep, restore, back to the chooser

// Has to match the y at which sakusen_preset_draw writes row i; the last row, 16, starts at 316.
UiRect preset_row(int i) { return {187, 60 + 16 * i, 637, 76 + 16 * i}; }

void preset_set(RikisiRecord& r, std::int32_t style) {
  r.sakusen = style;
  // The ranges cover 3 to 19 without overlap, so one group applies to each preset: style 10 falls
  // in 9 to 13 and takes group 2, candidates 8 to 12. A style outside them would leave
  // tatiai_kitei as it was.
  for (const PresetGroup& g : kPresetGroups) {
    if (style < g.first || style > g.last) continue;
    for (int i = 0; i < 5; ++i) r.tatiai_kitei[static_cast<std::size_t>(i)] = sakusen_group_candidate(g.group, i);
  }
}

}  // namespace

void sakusen_preset_draw(std::int32_t rikisi) {
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(rikisi)];
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawFormatString(300, 5, colour_text(), ui(kHeader), sakusen_ring_name(rikisi));
  ui_font_set(Face::normal);
  DrawString(187, 24, ui(kCaption), colour_text());
  DrawFormatString(347, 24, colour_text(), ui(kCurrent), sakusen_style_name(r.sakusen));
  for (int i = 0; i < kPresetRows; ++i) {
    DrawFormatString(187, 60 + 16 * i, colour_choice(), ui(kRow), sakusen_style_name(kPresetFirst + i));
  }
  apply_undo_labels_draw(sakusen_apply_undo(kLabels, kConfirm), colour_panel_choice());
  present_frame();
  window_gone_check();
}

void sakusen_preset_choose(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(rikisi)];
  std::int32_t style_copy = 0;
  std::array<std::int32_t, 5> group_copy{};
  ApplyUndo screen = sakusen_apply_undo(kLabels, kConfirm);
  // Style and candidates are copied and restored together, since a preset writes both.
  screen.take_copy = [&] { style_copy = r.sakusen, group_copy = r.tatiai_kitei; };
  screen.restore = [&] { r.sakusen = style_copy, r.tatiai_kitei = group_copy; };
  screen.redraw = [&] { sakusen_preset_draw(rikisi); };

  apply_undo_begin(screen);
  sakusen_preset_draw(rikisi);
  wait_input_release_press();
  if (window_gone_check()) return;
  for (;;) {
    const ApplyUndoTurn turn = apply_undo_turn(screen);
    if (turn == ApplyUndoTurn::leave || turn == ApplyUndoTurn::gone) return;
    for (int i = 0; i < kPresetRows; ++i) {
      if (ui_rect_clicked(preset_row(i)) != 1) continue;
      preset_set(r, kPresetFirst + i);
      // Raised on every pick, even of the style already set.
      sakusen_edited = 1;
      sakusen_preset_draw(rikisi);
      WaitTimer(200);
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
