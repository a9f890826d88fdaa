/*
 * Lets the player choose a growth style and kind on a screen, and sets up a wrestler from that
 * choice. growth_type_pick runs the screen and leaves its answer in growth_pick_random,
 * growth_pick_kind and growth_pick_type; rikisi_init_from_type reads these globals later, so the
 * choice has to be made first. The setup writes the style, the numbers in tatiai_kitei, rouka_age
 * and, unless the choice was random, potentials drawn for the style. Their limits come from
 * kStyleRanges, built at compile time from one base table and a short list of departures per
 * style.
 */
#include "world/styles.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

// The picker sets this to 1 for the random row; rikisi_init_from_type then leaves the wrestler's
// potentials alone.
std::int32_t growth_pick_random = 0;
// 3 or 1 once the picker has opened, 0 after a reset. Only the value 1 is told apart when
// rouka_age is drawn.
std::int32_t growth_pick_kind = 0;
// A style from 3 to 19 out of the list, or 0 for none, in which case the wrestler's own sakusen
// stays.
std::int32_t growth_pick_type = 0;

namespace {

using N = NouryokuBlock;
using Field = std::int32_t N::*;

// ---- potentials by style ----------------------------------------------------------
// The 27 potentials in draw order.
// clang-format off
enum Pot : int {
  // This order must match kPotFields, as the enumerator is the index into both the ranges and the
  // fields. Moving one also changes which random number it receives.
  kTossinnryoku, kKerutikara, kMigiwanryoku, kHidariwanryoku, kBaransu, kTatiaijutu, kTuki,
  kMigiwakikatasa, kHidariwakikatasa, kAtegai, kMigikaesi, kHidarikaesi, kMigisibori, kHidarisibori,
  kMigikakaekomi, kHidarikakaekomi, kHikituke, kMigiakuryoku, kHidariakuryoku,
  kMigiuwatenage, kHidariuwatenage, kMigisitatenage, kHidarisitatenage,
  kMigikotenage, kHidarikotenage, kMigisukuinage, kHidarisukuinage, kPotCount
};
// clang-format on

// clang-format off
constexpr std::array<Field, kPotCount> kPotFields = {
    &N::tossinnryoku_senzai,     &N::kerutikara_senzai,      &N::migiwanryoku_senzai,
    &N::hidariwanryoku_senzai,   &N::baransu_senzai,         &N::tatiaijutu_senzai,
    &N::tuki_senzai,             &N::migiwakikatasa_senzai,  &N::hidariwakikatasa_senzai,
    &N::ategai_senzai,           &N::migikaesi_senzai,       &N::hidarikaesi_senzai,
    &N::migisibori_senzai,       &N::hidarisibori_senzai,    &N::migikakaekomi_senzai,
    &N::hidarikakaekomi_senzai,  &N::hikituke_senzai,        &N::migiakuryoku_senzai,
    &N::hidariakuryoku_senzai,   &N::migiuwatenage_senzai,   &N::hidariuwatenage_senzai,
    &N::migisitatenage_senzai,   &N::hidarisitatenage_senzai, &N::migikotenage_senzai,
    &N::hidarikotenage_senzai,   &N::migisukuinage_senzai,   &N::hidarisukuinage_senzai,
};
// clang-format on

struct Range {
  int lo, hi;
};
using StyleRanges = std::array<Range, kPotCount>;

constexpr StyleRanges kBaseRanges = [] {
  StyleRanges r{};
  // The loop gives everything 30-39 first and the lines after it overwrite seven entries, so it
  // has to stay in front.
  for (Range& x : r) x = {30, 39};
  r[kTossinnryoku] = {60, 79};
  r[kKerutikara] = {130, 179};
  r[kMigiwanryoku] = {30, 79};
  r[kHidariwanryoku] = {30, 79};
  r[kTatiaijutu] = {30, 79};
  r[kAtegai] = {70, 79};
  r[kHikituke] = {130, 139};
  return r;
}();

struct Diff {
  Pot pot;
  int lo, hi;
};
// Only the first count entries are meant. The unused ones are zero, which reads as kTossinnryoku
// with the range 0 to 0, so applying them would wipe that potential.
struct StyleDiffs {
  int count;
  std::array<Diff, 8> d;
};

// For styles 0 to 3 kWide lowers the floor of kAtegai from 70 to 30, but raises the ceiling of
// both wakikatasa from 39 to 79.
constexpr Range kHigh{70, 79}, kMid{50, 59}, kWide{30, 79};
constexpr Diff d(Pot p, Range r) { return {p, r.lo, r.hi}; }

// Each style's departures from the base ranges.
// clang-format off
constexpr std::array<StyleDiffs, kStyleCount> kStyleDiffs = {{
    {6, {d(kMigiwanryoku, kHigh), d(kHidariwanryoku, kHigh), d(kTuki, kHigh), d(kMigiwakikatasa, kWide),
         d(kHidariwakikatasa, kWide), d(kAtegai, kWide)}},
    {6, {d(kMigiwanryoku, kHigh), d(kHidariwanryoku, kMid), d(kTuki, kHigh), d(kMigiwakikatasa, kWide),
         d(kHidariwakikatasa, kWide), d(kAtegai, kWide)}},
    {6, {d(kMigiwanryoku, kMid), d(kHidariwanryoku, kHigh), d(kTuki, kHigh), d(kMigiwakikatasa, kWide),
         d(kHidariwakikatasa, kWide), d(kAtegai, kWide)}},
    {6, {d(kMigiwanryoku, kMid), d(kHidariwanryoku, kMid), d(kTuki, kHigh), d(kMigiwakikatasa, kWide),
         d(kHidariwakikatasa, kWide), d(kAtegai, kWide)}},
    {7, {d(kMigiwakikatasa, kHigh), d(kMigikaesi, kHigh), d(kHidarisibori, kHigh), d(kHidarikakaekomi, kMid),
         {kHikituke, 170, 179}, d(kMigiakuryoku, kMid), d(kHidariakuryoku, kMid)}},
    {8, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kMigiwakikatasa, kHigh), d(kMigikaesi, kMid),
         d(kHidarisibori, kHigh), d(kHidarikakaekomi, kMid), d(kHidariakuryoku, kHigh), d(kHidariuwatenage, kHigh)}},
    {8, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kMigiwakikatasa, kHigh), d(kMigikaesi, kMid),
         d(kHidarisibori, kHigh), d(kHidarikakaekomi, kMid), d(kMigiakuryoku, kHigh), d(kMigisitatenage, kHigh)}},
    {7, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kMigiwakikatasa, kHigh), d(kMigikaesi, kMid),
         d(kHidarisibori, kHigh), d(kHidarikakaekomi, kHigh), d(kHidarikotenage, kHigh)}},
    {7, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kMigiwakikatasa, kHigh), d(kMigikaesi, kHigh),
         d(kHidarisibori, kHigh), d(kHidarikakaekomi, kMid), d(kMigisukuinage, kHigh)}},
    {7, {d(kHidariwakikatasa, kHigh), d(kHidarikaesi, kHigh), d(kMigisibori, kHigh), d(kMigikakaekomi, kMid),
         {kHikituke, 170, 179}, d(kMigiakuryoku, kMid), d(kHidariakuryoku, kMid)}},
    {8, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kHidariwakikatasa, kHigh), d(kHidarikaesi, kMid),
         d(kMigisibori, kHigh), d(kMigikakaekomi, kMid), d(kMigiakuryoku, kHigh), d(kMigiuwatenage, kHigh)}},
    {8, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kHidariwakikatasa, kHigh), d(kHidarikaesi, kMid),
         d(kMigisibori, kHigh), d(kMigikakaekomi, kMid), d(kHidariakuryoku, kHigh), d(kHidarisitatenage, kHigh)}},
    {7, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kHidariwakikatasa, kHigh), d(kHidarikaesi, kMid),
         d(kMigisibori, kHigh), d(kMigikakaekomi, kHigh), d(kMigikotenage, kHigh)}},
    {7, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kHidariwakikatasa, kHigh), d(kHidarikaesi, kHigh),
         d(kMigisibori, kHigh), d(kMigikakaekomi, kMid), d(kHidarisukuinage, kHigh)}},
    {5, {d(kMigikakaekomi, kMid), d(kHidarikakaekomi, kMid), {kHikituke, 170, 179}, d(kMigiakuryoku, kMid),
         d(kHidariakuryoku, kMid)}},
    {8, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kMigikakaekomi, kHigh), d(kHidarikakaekomi, kMid),
         {kHikituke, 150, 159}, d(kMigiakuryoku, kHigh), d(kHidariakuryoku, kMid), d(kMigiuwatenage, kHigh)}},
    {8, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kMigikakaekomi, kMid), d(kHidarikakaekomi, kHigh),
         {kHikituke, 150, 159}, d(kMigiakuryoku, kMid), d(kHidariakuryoku, kHigh), d(kHidariuwatenage, kHigh)}},
    {6, {d(kMigiwanryoku, kHigh), d(kBaransu, kHigh), d(kMigikakaekomi, kHigh), d(kHidarikakaekomi, kMid),
         {kHikituke, 150, 159}, d(kMigikotenage, kHigh)}},
    {6, {d(kHidariwanryoku, kHigh), d(kBaransu, kHigh), d(kMigikakaekomi, kMid), d(kHidarikakaekomi, kHigh),
         {kHikituke, 150, 159}, d(kHidarikotenage, kHigh)}},
    {4, {d(kMigiwakikatasa, kHigh), d(kHidariwakikatasa, kHigh), d(kMigikaesi, kHigh), d(kHidarikaesi, kHigh)}},
    {4, {d(kMigiwakikatasa, kHigh), d(kHidariwakikatasa, kMid), d(kMigikaesi, kHigh), d(kHidarikaesi, kMid)}},
    {4, {d(kMigiwakikatasa, kHigh), d(kHidariwakikatasa, kMid), d(kMigikaesi, kHigh), d(kHidarikaesi, kMid)}},
    {4, {d(kMigiwakikatasa, kMid), d(kHidariwakikatasa, kHigh), d(kMigikaesi, kMid), d(kHidarikaesi, kHigh)}},
    {4, {d(kMigiwakikatasa, kMid), d(kHidariwakikatasa, kHigh), d(kMigikaesi, kMid), d(kHidarikaesi, kHigh)}},
}};
// clang-format on

constexpr std::array<StyleRanges, kStyleCount> kStyleRanges = [] {
  // Each style starts as a copy of the base, then its listed ranges replace the base ones. Style 4
  // gets kHikituke 170-179 instead of 130-139 and keeps kBaransu at 30-39.
  std::array<StyleRanges, kStyleCount> t{};
  for (std::size_t s = 0; s < t.size(); ++s) {
    t[s] = kBaseRanges;
    const StyleDiffs& diffs = kStyleDiffs[s];
    for (int i = 0; i < diffs.count; ++i)
      t[s][diffs.d[static_cast<std::size_t>(i)].pot] = {diffs.d[static_cast<std::size_t>(i)].lo,
                                                        diffs.d[static_cast<std::size_t>(i)].hi};
  }
  return t;
}();

// GetRand(n) returns 0 to n inclusive, so {70, 79} draws 70 + GetRand(9) and both ends can occur.
int range_draw(Range r) { return r.lo + GetRand(r.hi - r.lo); }

// ---- the picker ------------------------------------------------------------------------
constexpr int kListRows = 18;  // styles 3..19, then the random row
constexpr int kRandomRow = 17;
// Row i stands for style i + 3: row 0 is style 3, row 16 is style 19.
constexpr int kFirstListedStyle = 3;
// Drawing and click test both compute the rows from this and kRowHeight, so text and hit area move
// together. The random row starts at 60 + 16 * 17 = 332.
constexpr int kRowsY = 60;
constexpr int kRowHeight = 16;
constexpr int kPauseMs = 200;

constexpr int kEntryTitle = 3344;
constexpr int kEntryHeading = 3345;
constexpr int kEntryRandomRow = 3346;
constexpr int kEntryKindLabel = 3347;
constexpr int kEntryKind3 = 3348;
constexpr int kEntryKind1 = 3349;
constexpr int kEntryLeave = 3350;
constexpr int kEntryNote1 = 3351;
constexpr int kEntryNote2 = 3352;
constexpr int kEntryChosen = 4816;  // %s: style name
constexpr int kEntryRow = 4817;     // %s: style name

constexpr int kButtonLeave0 = 0, kButtonPanelTop = 8, kButtonKindLabel = 9;
constexpr int kButtonKind3 = 10, kButtonKind1 = 11;

}  // namespace

// The limits are inclusive: 8 is still group 1 and 9 starts group 2. No number is rejected:
// negative ones fall in group 0, everything above 18 in group 4.
int style_group(std::int32_t style) {
  if (style <= 3) return 0;
  if (style <= 8) return 1;
  if (style <= 13) return 2;
  if (style <= 18) return 3;
  return 4;
}

// Style 9 is in group 2 and gets 8, 9, 10, 11 and then 4. The fifth entry is 4 for every style, so
// in group 1 it repeats the first.
void tatiai_kitei_of_style(RikisiRecord& r) {
  const int group = style_group(r.sakusen);
  for (int i = 0; i < 4; ++i) r.tatiai_kitei[static_cast<std::size_t>(i)] = 4 * group + i;
  r.tatiai_kitei[4] = 4;
}

// An unknown number gives an empty string, not a null pointer, so the result can go straight to a
// %s.
const char* style_name(std::int32_t style) {
  if (style < 0 || style >= kStyleRows) return "";
  return waza_pattern_table.names[static_cast<std::size_t>(style)].data();
}

// The cleared state is not the same as a random choice: with type 0 and random 0, potentials can
// still be drawn by the wrestler's own style.
void growth_pick_reset() {
  growth_pick_random = 0;
  growth_pick_kind = 0;
  growth_pick_type = 0;
}

namespace {
[[maybe_unused]] const bool registered = world_reset_register(&growth_pick_reset);
}  // namespace

// Redraws the whole screen from the three globals, so change them first and then call this. If the
// window is found gone after a font change, it returns before presenting the frame.
void growth_type_pick_draw() {
  const unsigned black = colour_black();
  const unsigned green = colour_choice();
  ui_panel_frame_draw();

  ui_font_set(Face::small);
  if (window_gone_check()) return;
  DrawString(250, 5, ui(kEntryTitle), colour_text());
  ui_font_set(Face::normal);
  if (window_gone_check()) return;
  DrawString(187, 24, ui(kEntryHeading), colour_text());
  // The random text also shows before any click, when the type is 0 but growth_pick_random is
  // still 0.
  if (growth_pick_random == 0 && growth_pick_type != 0) {
    DrawFormatString(347, 24, colour_text(), ui(kEntryChosen), style_name(growth_pick_type));
  } else {
    DrawString(347, 24, ui(kEntryRandomRow), colour_text());
  }
  for (int i = 0; i < kListRows - 1; ++i) {
    DrawFormatString(187, kRowsY + kRowHeight * i, green, ui(kEntryRow), style_name(i + kFirstListedStyle));
  }
  DrawString(187, kRowsY + kRowHeight * kRandomRow, ui(kEntryRandomRow), green);

  // Spans buttons 8 to 11 with a 5 pixel margin above and below. It has to come before the
  // highlight and the labels, which it would otherwise paint over.
  DrawBox(button_table_a.left[kButtonPanelTop], button_table_a.top[kButtonPanelTop] - 5,
          button_table_a.right[kButtonKind1], button_table_a.bottom[kButtonKind1] + 5, colour_panel(), 1);
  ui_button_a_fill(growth_pick_kind == 1 ? kButtonKind1 : kButtonKind3, colour_panel_lit());
  DrawString(button_table_a.left[kButtonKindLabel] - 56, button_table_a.top[kButtonKindLabel], ui(kEntryKindLabel),
             black);
  DrawString(button_table_a.left[kButtonKind3], button_table_a.top[kButtonKind3], ui(kEntryKind3), black);
  DrawString(button_table_a.left[kButtonKind1], button_table_a.top[kButtonKind1], ui(kEntryKind1), black);
  DrawString(button_table_a.left[kButtonLeave0], button_table_a.top[kButtonLeave0], ui(kEntryLeave),
             colour_panel_choice());
  if (play_mode() == kPlayModeOwnTraining) {
    DrawString(187, 369, ui(kEntryNote1), colour_text());
    DrawString(187, 385, ui(kEntryNote2), colour_text());
  }
  present_frame();
  window_gone_check();
}

// Opens with kind 3 and no style. There is no cancel: leaving at once keeps those values, and
// leaving later keeps the last clicks.
void growth_type_pick() {
  growth_pick_random = 0;
  growth_pick_kind = 3;
  growth_pick_type = 0;
  growth_type_pick_draw();
  if (game_state == kGameStateQuit) return;
  for (;;) {
    wait_input_release_press();
    if (window_gone_check()) return;
    if (ui_panel_row_clicked(kButtonLeave0 / 2)) {
      WaitTimer(kPauseMs);
      return;
    }
    if (ui_button_a_clicked(kButtonKind3) == 1 && growth_pick_kind == 1) {
      growth_pick_kind = 3;
      growth_type_pick_draw();
    } else if (ui_button_a_clicked(kButtonKind1) == 1 && growth_pick_kind != 1) {
      growth_pick_kind = 1;
      growth_type_pick_draw();
    }
    for (int i = 0; i < kListRows; ++i) {
      const int y = kRowsY + kRowHeight * i;
      if (ui_rect_clicked(187, y, 637, y + kRowHeight) != 1) continue;
      // Random flag and type are set together, so a style click undoes an earlier random choice
      // and the other way round.
      growth_pick_random = i == kRandomRow ? 1 : 0;
      growth_pick_type = i == kRandomRow ? 0 : i + kFirstListedStyle;
      growth_type_pick_draw();
      WaitTimer(kPauseMs);
    }
    // A redraw above may have found the window gone; returning here avoids waiting for another
    // press.
    if (game_state == kGameStateQuit) return;
  }
}

// Works from whatever the growth_pick globals hold at the time. rouka_age is drawn before the
// potentials, so swapping those steps would change the random sequence. An invalid slot changes
// nothing.
void rikisi_init_from_type(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const auto slot = static_cast<std::size_t>(rikisi);
  RikisiRecord& w = rikisi_table[slot];
  sakusen_pick[slot] = growth_pick_type;
  seichou_kind[slot] = growth_pick_kind;
  if (growth_pick_type != 0) w.sakusen = growth_pick_type;
  // The fifth candidate of a group would be the next group's first pattern;
  // a pattern number never passes 19.
  const int picked_group = style_group(growth_pick_type);
  // For group 4 this gives 16, 17, 18, 19 and 19. The values last only for a random pick;
  // otherwise tatiai_kitei_of_style overwrites them below.
  for (int i = 0; i < 5; ++i)
    w.tatiai_kitei[static_cast<std::size_t>(i)] = std::min(4 * picked_group + i, kTatiaiPatternCount - 1);
  // Kind 1 gives 28 to 34, anything else 20 to 22.
  w.rouka_age = seichou_kind[slot] == 1 ? 28 + GetRand(7) : 22 - GetRand(2);
  if (growth_pick_random != 0) return;
  // Goes by w.sakusen, not by the pick, so with type 0 the style the wrestler already had decides.
  tatiai_kitei_of_style(w);
  // A nonzero randommodesettei keeps the potentials as they are; tatiai_kitei and rouka_age are
  // already written by now.
  if (randommodesettei != 0) return;
  // sakusen may be an older value when no style was picked, so it is checked before it indexes the
  // ranges.
  if (w.sakusen < 0 || w.sakusen >= kStyleCount) return;
  const StyleRanges& ranges = kStyleRanges[static_cast<std::size_t>(w.sakusen)];
  for (std::size_t p = 0; p < kPotFields.size(); ++p) w.nouryoku.*kPotFields[p] = range_draw(ranges[p]);
}
