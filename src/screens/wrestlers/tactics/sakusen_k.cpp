/*
 * Shows one wrestler's K set and lets it be changed in place, in rikisi_table, sakusen_table and
 * k_name_table. The edit loop gives the apply/undo helper callbacks that copy, restore, correct
 * and redraw the set. It then polls that helper, the file buttons and the value rows in turn. A
 * changed value raises sakusen_edited and redraws the whole picture. Starting group and opening
 * style depend on each other, yet a new group does not alter the style at once: that is settled
 * when the set is applied or kept.
 */
#include "screens/wrestlers/tactics/sakusen_k.h"

#include <array>

#include "model/editor_flags.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/tactics/sakusen_name.h"
#include "screens/wrestlers/tactics/tactic_screen.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kHeader = 8296;
constexpr int kLabels = 8325;   // back, apply, undo
constexpr int kConfirm = 8278;  // title, keep, restore, back to editing
constexpr int kSaveLabel = 8328, kLoadLabel = 8329, kDeleteLabel = 8330;

// The rows: a grey label at x 187 and its value.
constexpr UiRect kNameRow{187, 48, 637, 64};
constexpr UiRect kTatiaiRow{187, 87, 637, 103};
constexpr UiRect kOpeningRow{187, 119, 637, 135};
// The click rectangles of action j and its limit start at the y where sakusen_k_draw puts their
// text, so the numbers here and there must change together. For j = 4 the action starts at 310 and
// the limit at 326.
UiRect action_row(int j) { return {187, 150 + 40 * j, 637, 166 + 40 * j}; }
UiRect limit_row(int j) { return {187, 166 + 40 * j, 637, 182 + 40 * j}; }

// The opening style's entry and colour by style (0 push, 1 alternate, 2 grapple).
struct OpeningShown {
  int entry;
  bool grey;
};
constexpr std::array<OpeningShown, 3> kOpenings{{{8302, true}, {8303, false}, {8304, false}}};

// Gathers what the K set keeps in three tables, so undo can put it back as a whole. take_copy
// fills it from a braced list, so the order of the members matters.
struct KSetBackup {
  std::array<char, 32> name;
  std::array<std::int32_t, 5> tatiai;
  std::int32_t open_style;
  std::array<std::int32_t, 5> waza;
  std::array<std::int32_t, 5> limit;
};

// The first of the five candidates stands for the whole group; the other four are not looked at.
bool group_zero(std::int32_t rikisi) { return sakusen_table[static_cast<std::size_t>(rikisi)].k_tatiai[0] == 0; }

// The opening rule, made on apply and on keeping: group 0 opens with pushes
// only (its notice always shown), another group never does.
int opening_fix(std::int32_t rikisi, std::initializer_list<int> group0_notice,
                std::initializer_list<int> other_notice) {
  // Group 0 with style 2 gets its notice and style 0; group 0 with style 0 still gets the notice.
  // Another group with style 0 gets the other notice and style 2, while style 1 or 2 passes
  // silently. When the window goes during a notice, kFixGone returns before the style is touched.
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(rikisi)];
  if (group_zero(rikisi)) {
    if (sakusen_notice(group0_notice) == kFixGone) return kFixGone;
    r.k_open_style = 0;
  } else if (r.k_open_style == 0) {
    if (sakusen_notice(other_notice) == kFixGone) return kFixGone;
    r.k_open_style = 2;
  }
  return kFixDone;
}

}  // namespace

void sakusen_k_draw(std::int32_t rikisi) {
  const auto slot = static_cast<std::size_t>(rikisi);
  const RikisiRecord& r = rikisi_table[slot];
  const SakusenRecord& s = sakusen_table[slot];
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawFormatString(300, 5, colour_text(), ui(kHeader), sakusen_ring_name(rikisi));
  ui_font_set(Face::normal);
  const unsigned grey = colour_text(), green = colour_choice();
  DrawString(187, 48, ui(8297), grey);
  DrawFormatString(347, 48, green, ui(8298), sakusen_set_name_shown(k_name_table[slot]));
  DrawString(187, 87, ui(8299), grey);
  DrawFormatString(347, 87, green, ui(8300), sakusen_tatiai_name(s.k_tatiai[0]));
  DrawString(187, 119, ui(8301), grey);
  // A style outside the table draws no value, which also keeps the index within kOpenings.
  if (r.k_open_style >= 0 && r.k_open_style < static_cast<std::int32_t>(kOpenings.size())) {
    const OpeningShown& o = kOpenings[static_cast<std::size_t>(r.k_open_style)];
    DrawString(347, 119, ui(o.entry), o.grey ? grey : green);
  }
  // Each action uses four consecutive text entries: action label, action value, limit label, limit
  // value. Action 4 takes 8321 to 8324, right before kLabels.
  for (int j = 0; j < 5; ++j) {
    const auto k = static_cast<std::size_t>(j);
    DrawString(187, 150 + 40 * j, ui(8305 + 4 * j), grey);
    DrawFormatString(347, 150 + 40 * j, green, ui(8306 + 4 * j), sakusen_waza_name(r.k_waza[k]));
    DrawString(187, 166 + 40 * j, ui(8307 + 4 * j), grey);
    DrawFormatString(377, 166 + 40 * j, green, ui(8308 + 4 * j), r.k_waza_limit[k]);
  }
  const unsigned on_panel = colour_panel_choice();
  apply_undo_labels_draw(sakusen_apply_undo(kLabels, kConfirm), on_panel);
  DrawString(button_table_a.left[12], button_table_a.top[12], ui(kSaveLabel), on_panel);
  DrawString(button_table_a.left[16], button_table_a.top[16], ui(kLoadLabel), on_panel);
  DrawString(button_table_a.left[20], button_table_a.top[20], ui(kDeleteLabel), on_panel);
  present_frame();
  window_gone_check();
}

void sakusen_k_edit(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const auto slot = static_cast<std::size_t>(rikisi);
  RikisiRecord& r = rikisi_table[slot];
  SakusenRecord& s = sakusen_table[slot];
  // The callbacks below hold references to this copy and to the table entries, so it has to live
  // as long as the editing loop.
  KSetBackup backup{};
  ApplyUndo screen = sakusen_apply_undo(kLabels, kConfirm);
  screen.take_copy = [&] { backup = {k_name_table[slot], s.k_tatiai, r.k_open_style, r.k_waza, r.k_waza_limit}; };
  screen.restore = [&] {
    k_name_table[slot] = backup.name;
    s.k_tatiai = backup.tatiai;
    r.k_open_style = backup.open_style;
    r.k_waza = backup.waza;
    r.k_waza_limit = backup.limit;
  };
  screen.apply_fix = [&] { return opening_fix(rikisi, {8287, 8288, 8289}, {8290, 8291}); };
  screen.keep_fix = [&] { return opening_fix(rikisi, {8282, 8283, 8284}, {8285, 8286}); };
  screen.redraw = [&] { sakusen_k_draw(rikisi); };
  // The step every changed value ends with. The 200 ms wait holds up the next reading of the
  // mouse, which spaces out repeated steps.
  auto changed = [&] {
    sakusen_edited = 1;
    sakusen_k_draw(rikisi);
    WaitTimer(200);
  };

  apply_undo_begin(screen);
  sakusen_k_draw(rikisi);
  wait_input_release_press();
  if (window_gone_check()) return;
  for (;;) {
    // Leaving, applying and undoing come before the rows, so a pass that ends the editor changes
    // no value afterwards.
    const ApplyUndoTurn turn = apply_undo_turn(screen);
    if (turn == ApplyUndoTurn::leave || turn == ApplyUndoTurn::gone) return;
    sakusen_file_buttons(sakusen_k_files, rikisi, sakusen_k_draw, 0);
    if (ui_rect_clicked(kNameRow) == 1) {
      sakusen_name_edit(rikisi);
      // The name entry can end because the window is gone; the loop must then stop before drawing
      // again.
      if (game_state == kGameStateQuit) return;
      sakusen_k_draw(rikisi);
      WaitTimer(200);
    }
    if (const std::int32_t hit = ui_rect_clicked(kTatiaiRow); hit != 0) {
      step_group(s.k_tatiai, kTatiaiGroupStep, kTatiaiLast, hit == 1);
      changed();
    }
    if (const std::int32_t hit = ui_rect_clicked(kOpeningRow); hit != 0) {
      if (!group_zero(rikisi)) {
        // Outside group 0 both buttons do the same: 0 or 1 becomes 2, and 2 becomes 1. Style 0 can
        // still be met here just after the group was changed, and no click leads back to it.
        r.k_open_style = r.k_open_style < 2 ? 2 : 1;
        changed();
      } else if (r.k_open_style != 0) {
        // In group 0 a leftover style 1 or 2 is first set to 0 without a notice. Only a click with
        // style 0 already set explains why nothing changes.
        r.k_open_style = 0;
        changed();
      } else {
        const bool left = hit == 1;
        if (sakusen_notice({left ? 8292 : 8294, left ? 8293 : 8295}, 0, 443, colour_choice()) == kFixGone) return;
        sakusen_k_draw(rikisi);
        WaitTimer(200);
      }
    }
    for (int j = 0; j < 5; ++j) {
      const auto k = static_cast<std::size_t>(j);
      // Hit 1 is the left button and steps up, hit 2 steps down; each pass tests both for the
      // action and then for its limit.
      for (const bool up : {true, false}) {
        if (ui_rect_clicked(action_row(j)) != (up ? 1 : 2)) continue;
        r.k_waza[k] = step_apply(kKWazaStep, r.k_waza[k], up);
        changed();
      }
      for (const bool up : {true, false}) {
        if (ui_rect_clicked(limit_row(j)) != (up ? 1 : 2)) continue;
        r.k_waza_limit[k] = step_table_apply(kKLimitCycle, r.k_waza_limit[k], up);
        changed();
      }
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
