/*
 * Runs the settings page of one stable directly on the world tables: a press is answered by
 * writing into a table, and the page is then drawn again from those tables, so no second copy of
 * the values is kept. heya_settei_edit is the loop that draws, waits, hands the press to
 * settings_press and looks at the back area only when no button acted. Notices and the all-stables
 * confirmation are pages of their own drawn over this one, which is why their presses also end in
 * a redraw. A closed window is noticed through game_state.
 */
#include "screens/stables/heya_settings.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/sakusen.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/links.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

namespace {

constexpr int kPauseMs = 200;
constexpr std::int32_t kPointsStep = 100;
// Both limits are tested on the points before the step: at 9999 a raise of 100 is still taken, at
// 10000 it is not; a cut is still taken at -999, not at -1000.
constexpr std::int32_t kPointsRaiseBelow = 10000;
constexpr std::int32_t kPointsCutAbove = -1000;
constexpr UiRect kBack{3, 49, 195, 65};

// Left-panel slots.
// clang-format off
enum Slot : int {
  // Slot 4 stands both for kAllOffersOff and for kYes. That works because the confirmation clears
  // the screen and tests its slots in a loop of its own.
  kOffersOff = 0, kOffersOn = 1, kAllOffersOff = 4, kAllOffersOn = 5, kYes = 4, kNo = 8,
  kPointsUp = 12, kPointsDown = 13, kModeHeading = 16, kModeLearning = 18, kModeDefault = 19, kModeDeep = 20,
  kBulkHeading = 22, kBulkLearning = 24, kBulkDefault = 25, kBulkDeep = 26,
};
// clang-format on

// The panel's labels at their slots: black a choice or a heading, green an action.
constexpr ScreenText label(int slot, int entry, Ink ink) { return {.entry = entry, .ink = ink, .slot = slot}; }
constexpr ScreenText choice(int slot, int entry) { return label(slot, entry, Ink::black); }
constexpr ScreenText action(int slot, int entry) { return label(slot, entry, Ink::panel_choice); }
// clang-format off
constexpr std::array<ScreenText, 14> kLabels{{
    choice(kOffersOff, 660), choice(kOffersOn, 661), choice(kModeHeading, 666),
    choice(kModeLearning, 667), choice(kModeDefault, 668), choice(kModeDeep, 4341),
    choice(kBulkHeading, 669), action(kAllOffersOff, 662), action(kAllOffersOn, 663),
    action(kPointsUp, 664), action(kPointsDown, 665), action(kBulkLearning, 670),
    action(kBulkDefault, 671), action(kBulkDeep, 672),
}};
// clang-format on

// A bulk tactic button: the mode it gives and its notice (the first two
// lines take the stable's name, except where a refusal has none).
struct Bulk {
  int slot;
  std::int8_t mode;
  std::array<int, 3> notice;
};
constexpr std::array<Bulk, 3> kBulk{{
    {kBulkLearning, sakusen_mode::gakushuu, {679, 680, 4343}},
    {kBulkDefault, sakusen_mode::kitei, {683, 684, 4345}},
    {kBulkDeep, sakusen_mode::deep, {685, 686, 4346}},
}};
// Shown with no named lines, so these texts are never formatted with the stable's name; the same
// holds for kBulkRefused.
constexpr std::array<int, 3> kModeRefused{677, 678, 4342};
constexpr std::array<int, 3> kBulkRefused{681, 682, 4344};

// The all-stables confirmation: its three lines and the value "yes" gives.
struct AllOffers {
  int slot;
  std::array<int, 3> lines;  // grey question, green yes, green no
  std::uint8_t flag;
};
constexpr std::array<AllOffers, 2> kAllOffers{{
    {kAllOffersOff, {687, 688, 689}, 0},
    {kAllOffersOn, {690, 691, 692}, 1},
}};

bool clicked(int slot) { return ui_button_a_clicked(slot) == 1; }

// Lines at (187,369), (187,401), (187,433) on the kit's notice, then a press.
// `named` lines take the stable's name.
void notice_show(const std::array<int, 3>& lines, int named, const char* name) {
  std::vector<NoticeText> shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = 369 + 32 * static_cast<int>(i);
    // With `named` 2 the first two lines are formatted with the name and the third is taken as it
    // stands; with 0 the name is not used at all.
    const std::string text =
        static_cast<int>(i) < named ? format_checked(ui(lines[i]), {FormatArg(name)}) : std::string(ui(lines[i]));
    shown.push_back({text, 187, y, colour_text()});
  }
  // The result of the window check is dropped here; heya_settei_edit reads game_state after the
  // press and stops there.
  if (notice_page(shown) == -1) window_gone_check();
}

// Goes by the heyaID in the records and not by the member list. The index s serves both tables, so
// entry s of sakusen_table must belong to wrestler s.
void members_mode_set(std::int32_t heya, std::int8_t mode) {
  for (std::size_t s = 0; s < rikisi_table.size(); ++s) {
    if (rikisi_table[s].heyaID == heya) sakusen_table[s].mode = mode;
  }
}

// The all-stables confirmation; true on "yes".
bool all_offers_confirm(const AllOffers& q) {
  ClearDrawScreen();
  // The question is put at slot 0, which is not tested for presses on this page.
  const std::array<int, 3> at = {0, kYes, kNo};
  for (std::size_t i = 0; i < at.size(); ++i) slot_label_draw(at[i], q.lines[i], i == 0 ? Ink::grey : Ink::green);
  present_frame();
  // A -1 with the window still there goes on into the polling loop below.
  if (wait_input_release_press() == -1 && window_gone_check()) return false;
  for (;;) {
    // Each answer covers two slots: 4 or 5 is yes, 8 or 9 is no. A closed window counts as no, so
    // no flag is changed by it.
    if (clicked(kYes) || clicked(kYes + 1)) return true;
    if (clicked(kNo) || clicked(kNo + 1)) return false;
    if (window_gone_check()) return false;
    WaitTimer(1);
  }
}

// One press answered; true when something acted.
bool settings_press(std::int32_t heya) {
  HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  std::uint8_t& control = heya_control_mode[static_cast<std::size_t>(heya)];
  const char* name = heya_name[static_cast<std::size_t>(heya)].data();
  const bool short_memory = memoryfusokuflag == 1;
  if (clicked(kModeLearning)) {
    // Short memory refuses the learning mode only; the default and deep modes can still be chosen.
    if (short_memory) {
      notice_show(kModeRefused, 0, name);
    } else {
      control = 1;
    }
    return true;
  }
  if (clicked(kModeDefault)) {
    control = 0;
    return true;
  }
  if (clicked(kModeDeep)) {
    control = 2;
    return true;
  }
  // The bulk buttons write the tactic modes of the present wrestlers and leave the control mode as
  // it is.
  for (const Bulk& b : kBulk) {
    if (!clicked(b.slot)) continue;
    if (short_memory && b.mode == sakusen_mode::gakushuu) {
      notice_show(kBulkRefused, 0, name);
    } else {
      members_mode_set(heya, b.mode);
      notice_show(b.notice, 2, name);
    }
    return true;
  }
  // At its limit the button falls through to the other tests, and the press normally ends as
  // false, without a redraw.
  if (clicked(kPointsUp) && h.points < kPointsRaiseBelow) {
    heya_points_add(h, kPointsStep);
    return true;
  }
  if (clicked(kPointsDown) && h.points > kPointsCutAbove) {
    heya_points_add(h, -kPointsStep);
    return true;
  }
  if (clicked(kOffersOff)) {
    h.offer_flag = 0;
    return true;
  }
  if (clicked(kOffersOn)) {
    h.offer_flag = 1;
    return true;
  }
  for (const AllOffers& q : kAllOffers) {
    if (!clicked(q.slot)) continue;
    // Even after a no the press counts as answered, because the confirmation has replaced the page
    // and it must be drawn again.
    if (all_offers_confirm(q)) {
      for (HeyaRecord& each : heya_table) each.offer_flag = q.flag;
    }
    return true;
  }
  return false;
}

}  // namespace

// Expects a valid stable; the test is made in heya_settei_edit.
void heya_settei_draw(std::int32_t heya) {
  const auto i = static_cast<std::size_t>(heya);
  const HeyaRecord& h = heya_table[i];
  const char* name = heya_name[i].data();
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawFormatString(260, 6, colour_text(), ui(653), name);
  ui_font_set(Face::normal);
  DrawString(476, 30, ui(654), colour_text());
  std::vector<std::int32_t> shown;
  for (const std::int32_t w : heya_members[i]) {
    // A wrestler takes two rectangles, the ring name in the second. With 10 rectangles the fifth
    // would still fit (2 * 4 + 1 = 9) and a sixth would not (11).
    if (rikisi_slot_valid(w) && 2 * shown.size() + 1 < button_table_b.left.size()) shown.push_back(w);
  }
  rank_column_draw(shown, 0, -1, colour_text(), [](std::int32_t w, const char* rank) {
    const std::int32_t number = rikisi_table[static_cast<std::size_t>(w)].banduke_suuji;
    // The number is printed only from 2 up; 1 has its own text, and 0 or less a third one. The
    // ring names below choose their text by the same three cases.
    return number >= 2 ? format_checked(ui(4334), {FormatArg(rank), FormatArg(number)})
                       : format_checked(ui(number == 1 ? 655 : 4337), {FormatArg(rank)});
  });
  for (std::size_t n = 0; n < shown.size(); ++n) {
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(shown[n])];
    const std::int32_t number = r.banduke_suuji;
    const int sikona_entry = number >= 2 ? 4335 : number == 1 ? 4336 : 4338;
    DrawFormatString(button_table_b.left[2 * n + 1], button_table_b.top[2 * n + 1], colour_text(), ui(sikona_entry),
                     ring_name_of(r).data());
  }
  DrawFormatString(187, 56, colour_text(), ui(4339), h.points);
  DrawFormatString(337, 72, colour_text(), ui(656), h.yokoduna_count);
  DrawFormatString(187, 72, colour_text(), ui(657), heya_member_count[i]);
  DrawFormatString(187, 88, colour_text(), ui(658), h.yuushou_count);
  DrawFormatString(187, 24, colour_text(), ui(659), name);
  // Exactly one of the pair is lit, and a flag other than 0 counts as on. In the same way a
  // control mode other than 1 or 2 lights the default.
  ui_button_a_fill(h.offer_flag == 0 ? kOffersOff : kOffersOn, colour_panel_lit());
  const std::uint8_t control = heya_control_mode[i];
  ui_button_a_fill(control == 1 ? kModeLearning : control == 2 ? kModeDeep : kModeDefault, colour_panel_lit());
  // Drawn after the fills so that the labels lie on top of the lit buttons.
  screen_texts_draw(kLabels);
  DrawString(kBack.x1, kBack.y1, ui(673), colour_choice());
  DrawString(187, 369, ui(674), colour_text());
  DrawFormatString(187, 385, colour_text(), ui(675), name);
  DrawString(187, 401, ui(676), colour_text());
  present_frame();
  window_gone_check();
}

void heya_settei_edit(std::int32_t heya) {
  if (!heya_id_valid(heya)) return;
  heya_settei_draw(heya);
  for (;;) {
    // Catches a window that went away during the draw, whose own check returns nothing to this
    // loop.
    if (game_state == kGameStateQuit) return;
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (settings_press(heya)) {
      // The window may have gone during a notice or the confirmation; the page is then not drawn
      // again.
      if (game_state == kGameStateQuit) return;
      heya_settei_draw(heya);
      WaitTimer(kPauseMs);
    } else if (ui_rect_clicked(kBack) == 1) {
      WaitTimer(kPauseMs);
      return;
    }
  }
}
