/*
 * Edits a wrestler's S set: two lists of rules, apart (0) and engaged (1), shown ten to a page.
 * Drawing and clicking share the column table kFields and the state s_edit_list, s_edit_page,
 * s_edit_delete_state and s_edit_insert_state, so the editor changes that state first and then
 * redraws. Rules are read from the record and limit tables into a SakusenRule, changed there and
 * written back. A check on request marks engaged rules whose action and conditions do not fit
 * together. The apply/undo helper gets callbacks for copy, restore and the correction that
 * starting group 0 needs.
 */
#include "screens/wrestlers/tactics/sakusen_s.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/editor_flags.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/wrestlers/tactics/sakusen_name.h"
#include "screens/wrestlers/tactics/tactic_screen.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace sakusen_cond;

constexpr int kLabels = 8483;   // back, apply, undo
constexpr int kConfirm = 8331;  // title, keep, restore, back to editing
constexpr int kRows = 10, kPages = 10;
constexpr std::int8_t kOsi = 1, kSeme = 8;

unsigned yellow() { return GetColor(255, 255, 0); }

// ---- the check ----------------------------------------------------------------------
enum class CheckForm {
  grip_needed,       // the action and the grip condition not 2 (held)
  arm_placed,        // the action and not (the grip condition 1 and c_yotsu one of two)
  formation_needed,  // the action and c_yotsu none of two
  grips_clash,       // both grip conditions 2
};
// One test of a rule. The code is what s_check_code keeps per slot, and check_entry finds the text
// again from it, so codes must be distinct and not 0, which means no hit. Members a form does not
// use are filled with 0.
struct SCheck {
  std::uint8_t code;
  int entry;
  CheckForm form;
  int waza;    // the action tested (not used by grips_clash)
  int c1, c2;  // the condition tested, and the second of a clash
  std::array<int, 2> yotsu;
};
// In the order the tests run; a later hit overwrites an earlier one.
constexpr std::array<SCheck, 24> kChecks{{
    {14, 8375, CheckForm::grip_needed, 14, c_uwate_migi, 0, {0, 0}},
    {15, 8376, CheckForm::grip_needed, 15, c_uwate_hidari, 0, {0, 0}},
    {16, 8377, CheckForm::grip_needed, 16, c_sitate_migi, 0, {0, 0}},
    {17, 8378, CheckForm::grip_needed, 17, c_sitate_hidari, 0, {0, 0}},
    {18, 8379, CheckForm::arm_placed, 18, c_uwate_migi, 0, {2, 3}},
    {19, 8380, CheckForm::arm_placed, 19, c_uwate_hidari, 0, {1, 3}},
    {20, 8381, CheckForm::arm_placed, 20, c_sitate_migi, 0, {1, 4}},
    {21, 8382, CheckForm::arm_placed, 21, c_sitate_hidari, 0, {2, 4}},
    {4, 8383, CheckForm::arm_placed, 4, c_uwate_migi, 0, {2, 3}},
    {5, 8384, CheckForm::arm_placed, 5, c_uwate_hidari, 0, {1, 3}},
    {6, 8385, CheckForm::arm_placed, 6, c_sitate_migi, 0, {1, 4}},
    {7, 8386, CheckForm::arm_placed, 7, c_sitate_hidari, 0, {2, 4}},
    {10, 8387, CheckForm::formation_needed, 10, 0, 0, {1, 4}},
    {11, 8388, CheckForm::formation_needed, 11, 0, 0, {2, 4}},
    {12, 8389, CheckForm::formation_needed, 12, 0, 0, {2, 3}},
    {13, 8390, CheckForm::formation_needed, 13, 0, 0, {1, 3}},
    {101, 8391, CheckForm::grips_clash, 0, c_uwate_migi, c_sitate_migi, {0, 0}},
    {102, 8392, CheckForm::grips_clash, 0, c_uwate_migi, c_uwate_hidari_opp, {0, 0}},
    {103, 8393, CheckForm::grips_clash, 0, c_uwate_hidari, c_sitate_hidari, {0, 0}},
    {104, 8394, CheckForm::grips_clash, 0, c_uwate_hidari, c_uwate_migi_opp, {0, 0}},
    {105, 8395, CheckForm::grips_clash, 0, c_sitate_migi, c_sitate_hidari_opp, {0, 0}},
    {106, 8396, CheckForm::grips_clash, 0, c_sitate_hidari, c_sitate_migi_opp, {0, 0}},
    {107, 8397, CheckForm::grips_clash, 0, c_uwate_migi_opp, c_sitate_migi_opp, {0, 0}},
    {108, 8398, CheckForm::grips_clash, 0, c_uwate_hidari_opp, c_sitate_hidari_opp, {0, 0}},
}};

bool check_hits(const SCheck& c, const SakusenRule& rule) {
  const auto cond = [&](int i) { return rule.cond[static_cast<std::size_t>(i)]; };
  const std::int8_t yotsu = cond(c_yotsu);
  // Only meaningful for the forms that name two c_yotsu values; the other two carry {0, 0} and
  // never read it.
  const bool in_formation = yotsu == c.yotsu[0] || yotsu == c.yotsu[1];
  // For example, action 4 with c_uwate_migi at 1 passes when c_yotsu is 2 or 3. With c_yotsu 1, or
  // with c_uwate_migi at 0 or 2, it is a hit.
  switch (c.form) {
    case CheckForm::grip_needed: return rule.waza == c.waza && cond(c.c1) != 2;
    case CheckForm::arm_placed: return rule.waza == c.waza && !(cond(c.c1) == 1 && in_formation);
    case CheckForm::formation_needed: return rule.waza == c.waza && !in_formation;
    case CheckForm::grips_clash: return cond(c.c1) == 2 && cond(c.c2) == 2;
  }
  // Not reached for the four forms above; it gives the function a result on every path.
  return false;
}

int check_entry(std::uint8_t code) {
  for (const SCheck& c : kChecks) {
    if (c.code == code) return c.entry;
  }
  return 0;
}

// ---- the fields of a row ------------------------------------------------------------
enum class FieldKind { waza, percent, limit, cond };
// One column of the rule table, used by the drawing for its position and by the edit loop for its
// click range and steps. An engaged_only column is neither drawn nor clickable in the apart list.
struct SField {
  FieldKind kind;
  int cond;    // the condition row (kind cond)
  int x1, x2;  // the column, inclusive; the value drawn at x1
  bool engaged_only;
  StepRule apart_step, engaged_step;
  int lock_notice;  // the first of the apart list's group-0 notices (left; right + 3), 0 none
};
// Only the action steps differently in the two lists: 1 to 2 apart, 4 to 21 engaged. The fields
// with lock_notice 0 are all engaged_only, so the edit loop skips them before a notice number
// could be built from that 0.
constexpr std::array<SField, 14> kFields{{
    {FieldKind::waza, 0, 207, 243, false, {1, 2, 1, true}, {4, 21, 1, true}, 8341},
    {FieldKind::percent, 0, 252, 267, false, {10, 100, 10, true}, {10, 100, 10, true}, 8347},
    {FieldKind::limit, 0, 273, 288, false, {0, 10, 1, true}, {0, 10, 1, true}, 8353},
    {FieldKind::cond, c_ring, 291, 315, false, {0, 5, 1, true}, {0, 5, 1, true}, 8359},
    {FieldKind::cond, c_joutai, 319, 343, false, {0, 5, 1, true}, {0, 5, 1, true}, 8365},
    {FieldKind::cond, c_yotsu, 351, 375, true, {0, 4, 1, true}, {0, 4, 1, true}, 0},
    {FieldKind::cond, c_uwate_migi, 383, 407, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_uwate_hidari, 415, 439, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_sitate_migi, 447, 471, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_sitate_hidari, 479, 503, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_uwate_migi_opp, 511, 535, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_uwate_hidari_opp, 543, 567, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_sitate_migi_opp, 575, 599, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
    {FieldKind::cond, c_sitate_hidari_opp, 607, 631, true, {0, 2, 1, true}, {0, 2, 1, true}, 0},
}};

// The field's value in one rule.
std::int8_t& rule_field(SakusenRule& rule, const SField& f) {
  // Returns a reference into the caller's rule, so the same lookup serves drawing and changing. A
  // change reaches the tables only once the caller passes the rule to sakusen_rule_set.
  switch (f.kind) {
    case FieldKind::waza: return rule.waza;
    case FieldKind::percent: return rule.percent;
    case FieldKind::limit: return rule.limit;
    case FieldKind::cond: break;
  }
  return rule.cond[static_cast<std::size_t>(f.cond)];
}

// The value's text entry and its number (for %d), 0 when nothing is drawn.
struct Shown {
  int entry;
  int number;
};
// Condition entries by row: the first of the named values and how many there are; the entry after them stands for any
// other value.
struct CondNames {
  int cond, first, count;
};
// The entries run on without a gap: c_ring has 8426 to 8430 for values 1 to 5 and 8431 for the
// rest, then c_joutai starts at 8432. The eight grip conditions are not listed and fall through to
// kGripNames.
constexpr std::array<CondNames, 3> kCondNames{{{c_ring, 8426, 5}, {c_joutai, 8432, 5}, {c_yotsu, 8438, 4}}};
constexpr int kGripNames = 8443;  // 1 not held, 2 held, 8445 any

// Action 8 gives entry 8409, percent 100 is shown as the number 10, and limit 0 has an entry of
// its own. For c_ring, value 3 gives 8428 and value 0 gives 8431. An action outside 0 to 21 gives
// entry 0, which the drawing skips.
Shown field_shown(const SField& f, std::int8_t v) {
  switch (f.kind) {
    case FieldKind::waza: return {v >= 0 && v <= 21 ? 8401 + v : 0, 0};
    case FieldKind::percent: return {8423, v / 10};
    case FieldKind::limit: return v == 0 ? Shown{8424, 0} : Shown{8425, v};
    case FieldKind::cond: break;
  }
  for (const CondNames& n : kCondNames) {
    if (n.cond == f.cond) return {v >= 1 && v <= n.count ? n.first + v - 1 : n.first + n.count, 0};
  }
  return {v == 1 || v == 2 ? kGripNames + v - 1 : kGripNames + 2, 0};
}

// Turns a row on the shown page into a slot of the list: page 3, row 4 is slot 34. s_edit_page
// must stay within 0 to 9, because the result indexes s_check_code and the rule tables.
int slot_of_row(int r) { return kRows * s_edit_page + r; }
// Rows are 20 pixels apart but only 12 high, which leaves a gap where the insert line is drawn.
UiRect row_rect(int r) { return {187, 120 + 20 * r, 637, 132 + 20 * r}; }
constexpr UiRect kApartTab{3, 53, 90, 69}, kEngagedTab{92, 53, 183, 69};
constexpr UiRect kNameLine{187, 24, 637, 40}, kTatiaiLine{187, 44, 637, 60};

void pause() { WaitTimer(200); }

}  // namespace

std::uint8_t sakusen_s_check_code(const SakusenRule& rule) {
  std::uint8_t code = 0;
  // All tests run and the last hit stays. Action 14 with c_uwate_migi at 0 gives 14, but if
  // c_uwate_hidari and c_sitate_hidari are both 2 as well, the result is 103.
  for (const SCheck& c : kChecks) {
    if (check_hits(c, rule)) code = c.code;
  }
  return code;
}

void sakusen_s_check(const SakusenRecord& s) {
  // No test looks at the use limit, so zeros stand in for the limit table and the function needs
  // only the record.
  static const std::array<std::int8_t, kSakusenLimitBytes> no_limits{};
  bool ok = true;
  // Looks at the engaged list only. Every slot's code is rewritten, also after the first hit, so
  // marks of an earlier check disappear.
  for (int slot = 0; slot < kSakusenSlots; ++slot) {
    SakusenRule rule{};
    sakusen_rule_get(s, no_limits, 1, slot, rule);
    s_check_code[static_cast<std::size_t>(slot)] = sakusen_s_check_code(rule);
    ok = ok && s_check_code[static_cast<std::size_t>(slot)] == 0;
  }
  s_check_ok = ok ? 1 : 0;
}

// The rule put into emptied or new slots: the list's default action at 100 percent, with limit 0
// and every condition 0. A condition at 0 is shown with the entry for any other value.
SakusenRule sakusen_s_fresh(int list) {
  SakusenRule rule{};
  rule.waza = list == 0 ? kOsi : kSeme;
  rule.percent = 100;
  return rule;
}

void sakusen_s_delete(std::int32_t rikisi, int list, int slot) {
  auto& s = sakusen_table[static_cast<std::size_t>(rikisi)];
  auto& limits = sakusen_limit_table[static_cast<std::size_t>(rikisi)];
  SakusenRule rule{};
  // Moves the later rules up one slot, walking forward so that each is read before it is
  // overwritten: with slot 3 deleted, rule 4 goes to 3, then 5 to 4. The use limits travel along
  // with the rules. The last slot gets a fresh rule; if it is the one deleted, the loop does not
  // run.
  for (int k = slot; k < kSakusenSlots - 1; ++k) {
    sakusen_rule_get(s, limits, list, k + 1, rule);
    sakusen_rule_set(s, limits, list, k, rule);
  }
  sakusen_rule_set(s, limits, list, kSakusenSlots - 1, sakusen_s_fresh(list));
}

void sakusen_s_insert(std::int32_t rikisi, int list, int slot) {
  auto& s = sakusen_table[static_cast<std::size_t>(rikisi)];
  auto& limits = sakusen_limit_table[static_cast<std::size_t>(rikisi)];
  SakusenRule rule{};
  // Moves rules down starting from the end; walking forward would copy the rule at slot into all
  // the later ones. The rule in the last slot drops out of the list.
  for (int k = kSakusenSlots - 1; k > slot; --k) {
    sakusen_rule_get(s, limits, list, k - 1, rule);
    sakusen_rule_set(s, limits, list, k, rule);
  }
  sakusen_rule_set(s, limits, list, slot, sakusen_s_fresh(list));
}

void sakusen_s_pushing_only(std::int32_t rikisi) {
  auto& s = sakusen_table[static_cast<std::size_t>(rikisi)];
  auto& limits = sakusen_limit_table[static_cast<std::size_t>(rikisi)];
  // Replaces the apart list completely; the engaged list is left alone.
  for (int k = 0; k < kSakusenSlots; ++k) sakusen_rule_set(s, limits, 0, k, sakusen_s_fresh(0));
}

// Draws the list and page the shared state names. The delete and insert states have one coding: 0
// is off, 1 is choosing a row, and 100 + slot is a chosen row waiting for its answer.
void sakusen_s_draw(std::int32_t rikisi) {
  const auto slot = static_cast<std::size_t>(rikisi);
  SakusenRecord& s = sakusen_table[slot];
  auto& limits = sakusen_limit_table[slot];
  const bool engaged = s_edit_list == 1;
  const unsigned grey = colour_text(), green = colour_choice();
  ClearDrawScreen();
  ui_frame_boxes_draw();
  DrawBox(3, 24, 183, 475, colour_panel(), 1);
  ui_font_set(Face::small);
  if (window_gone_check()) return;
  DrawFormatString(300, 5, grey, ui(8371), sakusen_ring_name(rikisi));
  if (engaged) {
    DrawString(388, 68, ui(8372), grey);
    DrawString(516, 68, ui(8373), grey);
    for (int r = 0; r < kRows; ++r) {
      // The check covers engaged rules, so the row marks are drawn for that list alone.
      if (s_check_code[static_cast<std::size_t>(slot_of_row(r))] != 0) {
        DrawBox(187, 120 + 20 * r, 206, 132 + 20 * r, yellow(), 1);
      }
    }
  }
  // Finds the first marked slot across all pages, so the message can name a slot that is not on
  // the shown page. It is drawn in the apart list too.
  const auto marked = std::find_if(s_check_code.begin(), s_check_code.end(), [](std::uint8_t c) { return c != 0; });
  if (marked != s_check_code.end()) {
    DrawFormatString(187, 329, yellow(), ui(8374), static_cast<int>(marked - s_check_code.begin()));
    DrawString(187, 345, ui(check_entry(*marked)), yellow());
  }
  // Shares y 329 with the message above without meeting it: the flag becomes 1 only when the check
  // left every code 0.
  if (s_check_ok == 1) DrawString(187, 329, ui(8399), yellow());
  if (s_edit_delete_state >= 100) {
    // State 134 means slot 34 and so row 4. The row belongs to the shown page because pages cannot
    // be turned while a chosen row waits for its answer.
    const int r = (s_edit_delete_state - 100) % kRows;
    DrawBox(187, 120 + 20 * r, 637, 132 + 20 * r, colour_warning(), 1);
  }
  if (s_edit_insert_state >= 100) {
    const int r = (s_edit_insert_state - 100) % kRows;
    // Drawn three pixels above the chosen row, where the new rule will push in ahead of it.
    DrawLine(187, 117 + 20 * r, 637, 117 + 20 * r, green);
  }
  for (int r = 0; r < kRows; ++r) {
    const int y = 120 + 20 * r;
    // The slot number a half-width space before the action (x 207), from x
    // 190 or left of it to the row's edge: two digits from 190 would meet it;
    // black on the check's yellow mark, which grey does not read on.
    const bool checked = engaged && s_check_code[static_cast<std::size_t>(slot_of_row(r))] != 0;
    string_clear_of(190, 187, y, 207, format_checked(ui(8400), {FormatArg(slot_of_row(r))}),
                    checked ? colour_black() : grey);
    SakusenRule rule{};
    sakusen_rule_get(s, limits, s_edit_list, slot_of_row(r), rule);
    for (const SField& f : kFields) {
      if (f.engaged_only && !engaged) continue;
      const Shown shown = field_shown(f, rule_field(rule, f));
      // The percent three pixels into its cell: a half-width space after the
      // longest action name (seven letters from x 207), each later value a
      // half-width space after the widest value before it.
      const int x = f.kind == decltype(f.kind)::percent ? f.x1 + 3 : f.x1;
      if (shown.entry != 0) DrawFormatString(x, y, green, ui(shown.entry), shown.number);
    }
  }
  DrawFormatString(246, 80, grey, ui(8446));  // a format: the head may be a percent sign
  DrawString(246, 96, ui(8447), grey);
  DrawString(268, 80, ui(8448), grey);
  DrawString(268, 96, ui(8449), grey);
  ui_font_set(Face::normal);
  if (window_gone_check()) return;
  DrawString(187, 24, ui(8450), grey);
  DrawFormatString(347, 24, green, ui(8451), sakusen_set_name_shown(s.s_name));
  DrawString(187, 44, ui(8452), grey);
  DrawFormatString(347, 44, green, ui(8453), sakusen_tatiai_name(s.s_tatiai[0]));
  struct Header {
    int x, first;
    bool engaged_only;
  };
  // clang-format off
  constexpr std::array<Header, 13> kHeaders{{{190, 8454, false}, {214, 8456, false}, {292, 8458, false},
                                            {324, 8460, false}, {356, 8462, true}, {388, 8464, true},
                                            {420, 8466, true}, {452, 8468, true}, {484, 8470, true},
                                            {516, 8472, true}, {548, 8474, true}, {580, 8476, true},
                                            {612, 8478, true}}};
  // clang-format on
  // In the small font as the percent and limit heads: a 16-pixel head wider
  // than three letters would meet the next column's.
  ui_font_set(Face::small);
  // Each head is two consecutive entries, one above the other at y 80 and 96.
  for (const Header& h : kHeaders) {
    if (h.engaged_only && !engaged) continue;
    DrawString(h.x, 80, ui(h.first), grey);
    DrawString(h.x, 96, ui(h.first + 1), grey);
  }
  ui_font_set(Face::normal);
  DrawString(43, 37, ui(8480), colour_black());
  const UiRect tab = engaged ? kEngagedTab : kApartTab;
  DrawBox(tab.x1, tab.y1, tab.x2, tab.y2, colour_panel_lit(), 1);
  DrawString(3, 53, ui(8481), colour_black());
  DrawString(92, 53, ui(8482), colour_black());
  // While a row is being deleted or inserted, slot_mode runs its own loop that does not poll these
  // buttons, so their labels give way to that mode's instructions.
  const bool mode_off = s_edit_delete_state == 0 && s_edit_insert_state == 0;
  if (mode_off) {
    apply_undo_labels_draw(sakusen_apply_undo(kLabels, kConfirm), colour_panel_choice());
    constexpr std::array<std::pair<int, int>, 4> kButtons{{{12, 8486}, {16, 8487}, {20, 8488}, {30, 8489}}};
    for (const auto& [entry, text] : kButtons) {
      DrawString(button_table_a.left[static_cast<std::size_t>(entry)],
                 button_table_a.top[static_cast<std::size_t>(entry)], ui(text), colour_panel_choice());
    }
    for (int i = 0; i < 5; ++i) DrawString(187, 369 + 16 * i, ui(8490 + i), grey);
    DrawString(187, 459, ui(8495), grey);
  } else if (s_edit_delete_state == 1) {
    DrawString(187, 369, ui(8496), grey);
    DrawString(187, 385, ui(8497), grey);
  } else if (s_edit_delete_state >= 100) {
    DrawFormatString(187, 369, colour_warning(), ui(8498), s_edit_delete_state - 100);
    DrawString(187, 385, ui(8499), grey);
  } else if (s_edit_insert_state == 1) {
    DrawString(187, 369, ui(8500), grey);
    // With delete off and insert neither 0 nor 1, what remains is a chosen insert slot.
    DrawString(187, 385, ui(8501), grey);
  } else {
    DrawFormatString(187, 369, colour_warning(), ui(8502), s_edit_insert_state - 100);
    DrawString(187, 385, ui(8503), grey);
    DrawString(187, 401, ui(8504), grey);
  }
  present_frame();
  window_gone_check();
}

namespace {

// Up and Down between pages 0-9 and the list tabs: true when one acted.
bool page_and_tabs(std::int32_t rikisi) {
  bool acted = false;
  auto show = [&] {
    sakusen_s_draw(rikisi);
    pause();
    acted = true;
  };
  // The bounds keep the page within 0 to 9, on which slot_of_row relies.
  if (key_held(KEY_INPUT_UP) != 0 && s_edit_page > 0) --s_edit_page, show();
  if (key_held(KEY_INPUT_DOWN) != 0 && s_edit_page < kPages - 1) ++s_edit_page, show();
  // The else keeps the second test from seeing the list the first has just switched to, so a pass
  // changes the list at most once.
  if (s_edit_list == 1 && ui_rect_clicked(kApartTab) == 1) s_edit_list = 0, show();
  else if (s_edit_list == 0 && ui_rect_clicked(kEngagedTab) == 1) s_edit_list = 1, show();
  return acted;
}

// Delete or insert mode: a row chosen, then Y carries it out or Esc goes
// back to choosing; Esc while choosing leaves the mode. False when the
// window is gone.
bool slot_mode(std::int32_t rikisi, std::int32_t& state, const std::function<void(int slot)>& act) {
  // state is the shared delete or insert state itself, so sakusen_s_draw shows the mode as soon as
  // it is set here.
  state = 1;
  sakusen_s_draw(rikisi);
  pause();
  for (;;) {
    if (key_held(KEY_INPUT_ESCAPE) != 0) {
      state = 0;
      sakusen_s_draw(rikisi);
      pause();
      return true;
    }
    // Pages and lists can still be changed while choosing, so the target may lie elsewhere than
    // where the mode was entered. The inner loop below leaves this out, which keeps the chosen
    // slot in view until it is answered.
    page_and_tabs(rikisi);
    for (int r = 0; r < kRows; ++r) {
      if (ui_rect_clicked(row_rect(r)) != 1) continue;
      state = 100 + slot_of_row(r);
      sakusen_s_draw(rikisi);
      pause();
      for (;;) {
        if (key_held(KEY_INPUT_ESCAPE) != 0) break;
        if (key_held(KEY_INPUT_Y) != 0) {
          // The slot is taken back out of the state: 134 passes 34.
          act(state - 100);
          sakusen_edited = 1;
          break;
        }
        if (window_gone_check()) return false;
        Sleep(1);
      }
      // Both Y and Esc come here and return to choosing, so several rows can be handled one after
      // another before Esc leaves the mode.
      state = 1;
      sakusen_s_draw(rikisi);
      pause();
      // Ends the walk over the rows, so one choice is followed by a fresh reading of keys and
      // mouse.
      break;
    }
    if (window_gone_check()) return false;
    Sleep(1);
  }
}

}  // namespace

void sakusen_s_edit(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const auto slot = static_cast<std::size_t>(rikisi);
  SakusenRecord& s = sakusen_table[slot];
  auto& limits = sakusen_limit_table[slot];
  // Marks and modes are shared state and may remain from another wrestler, so they are cleared on
  // entry. The list and page are not reset here.
  s_check_code.fill(0);
  s_check_ok = 0;
  s_edit_delete_state = 0;
  s_edit_insert_state = 0;

  SakusenRecord record_copy{};
  std::array<std::int8_t, kSakusenLimitBytes> limits_copy{};
  ApplyUndo screen = sakusen_apply_undo(kLabels, kConfirm);
  screen.take_copy = [&] { record_copy = s, limits_copy = limits; };
  screen.restore = [&] {  // the S set only: the mode and the K set's candidates stay
    const std::int8_t mode = s.mode;
    const auto k_tatiai = s.k_tatiai;
    // Assigning the whole record also overwrites mode and k_tatiai, so their present values are
    // saved before it and put back after it.
    s = record_copy;
    s.mode = mode;
    s.k_tatiai = k_tatiai;
    limits = limits_copy;
  };
  // Starting group 0 allows only fresh apart rules, so applying or keeping the set replaces that
  // list after a notice. Other groups pass unchanged, and when the window goes during the notice
  // the rules stay as they are.
  auto pushing_fix = [rikisi, &s](std::initializer_list<int> notice) {
    if (s.s_tatiai[0] != 0) return kFixDone;
    if (sakusen_notice(notice) == kFixGone) return kFixGone;
    sakusen_s_pushing_only(rikisi);
    return kFixDone;
  };
  screen.apply_fix = [&] { return pushing_fix({8338, 8339, 8340}); };
  screen.keep_fix = [&] { return pushing_fix({8335, 8336, 8337}); };
  screen.redraw = [&] { sakusen_s_draw(rikisi); };
  screen.stay_restarts = true;
  auto changed = [&] {
    sakusen_edited = 1;
    sakusen_s_draw(rikisi);
    pause();
  };

  apply_undo_begin(screen);
  sakusen_s_draw(rikisi);
  wait_input_release_press();
  if (window_gone_check()) return;
  for (;;) {
    // slot_mode returns false only when the window is gone, which ends the editor. The callback
    // reads s_edit_list when the row is confirmed, so it acts on the list then shown even if the
    // tab was changed within the mode.
    if (key_held(KEY_INPUT_DELETE) != 0 &&
        !slot_mode(rikisi, s_edit_delete_state, [&](int at) { sakusen_s_delete(rikisi, s_edit_list, at); })) {
      return;
    }
    if (key_held(KEY_INPUT_INSERT) != 0 &&
        !slot_mode(rikisi, s_edit_insert_state, [&](int at) { sakusen_s_insert(rikisi, s_edit_list, at); })) {
      return;
    }
    page_and_tabs(rikisi);
    // The check alters only the marks, not the rules, so sakusen_edited is left alone.
    if (ui_panel_row_clicked(15)) {
      sakusen_s_check(s);
      sakusen_s_draw(rikisi);
      pause();
    }
    const ApplyUndoTurn turn = apply_undo_turn(screen);
    if (turn == ApplyUndoTurn::leave || turn == ApplyUndoTurn::gone) return;
    // The rest of the pass is skipped and the loop starts over with new input.
    if (turn == ApplyUndoTurn::stayed) continue;
    sakusen_file_buttons(sakusen_s_files, rikisi, sakusen_s_draw, 200);
    if (ui_rect_clicked(kNameLine) == 1) {
      sakusen_name_edit(rikisi);
      if (game_state == kGameStateQuit) return;
      sakusen_s_draw(rikisi);
      pause();
    }
    if (const std::int32_t hit = ui_rect_clicked(kTatiaiLine); hit != 0) {
      step_group(s.s_tatiai, kTatiaiGroupStep, kTatiaiLast, hit == 1);
      changed();
    }
    // Worked out after the starting group line was handled, so a group changed in this pass
    // already counts for the cells below.
    const bool locked = s_edit_list == 0 && s.s_tatiai[0] == 0;
    for (int r = 0; r < kRows; ++r) {
      for (const SField& f : kFields) {
        if (f.engaged_only && s_edit_list == 0) continue;
        const std::int32_t hit = ui_rect_clicked(f.x1, 120 + 20 * r, f.x2, 132 + 20 * r);
        if (hit == 0) continue;
        if (locked) {  // the apart list in group 0: the field's notice, nothing changed
          // Three entries for the left button, then three for the right: on the action, 8341 to
          // 8343 or 8344 to 8346.
          const int first = f.lock_notice + (hit == 2 ? 3 : 0);
          if (sakusen_notice({first, first + 1, first + 2}) == kFixGone) return;
          sakusen_s_draw(rikisi);
          pause();
          wait_input_release_press();
          if (window_gone_check()) return;
          continue;
        }
        // The value is stepped in a copy of the rule, through the reference v, and the whole rule
        // is then written back to both tables. A percent stepped up from 100 comes round to 10, so
        // the values fit the signed byte.
        SakusenRule rule{};
        sakusen_rule_get(s, limits, s_edit_list, slot_of_row(r), rule);
        std::int8_t& v = rule_field(rule, f);
        v = static_cast<std::int8_t>(step_apply(s_edit_list == 0 ? f.apart_step : f.engaged_step, v, hit == 1));
        sakusen_rule_set(s, limits, s_edit_list, slot_of_row(r), rule);
        changed();
      }
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
