// The stepped number settings: stamina floor, pairing changes, promotion
// rules, turnarounds, charge shares and the retirement rules.
#include <algorithm>
#include <array>
#include <cstdint>

#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/settings/number_fields.h"
#include "screens/settings/settings_screens.h"
#include "ui/palette.h"
#include "ui/settings_screen.h"

namespace {

constexpr int kSlow = 150;  // the pause of the slower fields

// A field the left button steps up and the right one down.
StepField both(UiRect box, StepRule rule, SettingRef v, int format, int x, int y, int pause = 200) {
  // The box takes the clicks, while x and y place the text of the value; the two are independent,
  // though most fields keep them close. The pause defaults to 200.
  StepField f{box, rule, true, pause, v};
  f.format = format, f.x = x, f.y = y;
  return f;
}
// A field only the left button steps.
StepField left(UiRect box, StepRule rule, SettingRef v, int format, int x, int y, int pause = 200) {
  StepField f = both(box, rule, v, format, x, y, pause);
  f.right_click = false;
  return f;
}
// Replaces the display through the format entry by a routine, which is why several fields pass 0
// as their format. Taking and returning the field by value lets these wrappers be nested.
StepField shown_by(StepField f, ShowRoutine show) {
  f.show = show;
  return f;
}
// Replaces the stepping by the rule with a routine of the field's own.
StepField stepped_by(StepField f, StepRoutine step) {
  f.step = step;
  return f;
}

// A click box 12 pixels high: box_at(187, 55) covers 187, 55 to 215, 67.
UiRect box_at(int x, int y, int w = 28) { return {x, y, x + w, y + 12}; }

void green_small(int x, int y, int entry) { DrawStringToHandle(x, y, ui(entry), colour_choice(), font_small); }

constexpr ScreenText small(int entry, int x, int y, Ink ink = Ink::grey) { return {entry, x, y, ink, Face::small}; }
constexpr ScreenText help(int entry, int k) { return {entry, 187, 369 + 16 * k}; }

// ---- stamina floor --------------------------------------------------------------------------
constexpr std::array<ScreenText, 1> kStaminaLines = {{small(814, 187, 40)}};
constexpr std::array<ScreenText, 3> kStaminaHelp = {{help(816, 0), help(817, 1), help(818, 2)}};
constexpr std::array<const char*, 1> kStaminaFiles = {paths.staminaminsettei_dat};

// ---- pairing changes ---------------------------------------------------------------------------
void wari_gap_show(const StepField& f, std::int32_t v) {
  // Zero has a text of its own; other values go through the format of entry 822.
  if (v == 0) {
    green_small(f.x, f.y, 821);
  } else {
    DrawFormatStringToHandle(f.x, f.y, colour_choice(), font_small, ui(822), v);
  }
}
void wari_days_show(const StepField& f, std::int32_t v) { green_small(f.x, f.y, v == 15 ? 826 : 827); }
// The last day of the changes: 15 goes to 14, every other value to 15.
std::int32_t wari_days_step(const StepField&, std::int32_t v, bool) { return v == 15 ? 14 : 15; }

constexpr std::array<ChoiceRow, 2> kWariRows = {{{0, 0, 828}, {1, 1, 829}}};
// What the changes do stands in the main area under the detail fields, shown
// or not; the strip says how the details apply, step and are saved.
constexpr std::array<ScreenText, 2> kWariLines = {{{831, 187, 170}, {832, 187, 186}}};
constexpr std::array<ScreenText, 3> kWariHelp = {{help(833, 0), help(834, 1), help(835, 2)}};
constexpr std::array<const char*, 2> kWariFiles = {paths.warisettei_dat, paths.warihenshousaisettei_dat};
constexpr std::array<ScreenText, 3> kWariLabels = {{small(820, 187, 40), small(823, 187, 80), small(825, 187, 120)}};
// This one test governs both the labels and, as fields_shown, the fields, so that they appear and
// vanish together.
bool wari_details_shown() { return warisettei == 1; }
void wari_labels_draw() {
  if (wari_details_shown()) screen_texts_draw(kWariLabels);
}

// ---- promotion -----------------------------------------------------------------------------------
void mark3_show(const StepField& f, std::int32_t v) {
  // The value is used as an offset into the entries 844 to 846, so others are left undrawn.
  if (v >= 0 && v <= 2) green_small(f.x, f.y, 844 + v);
}
void mark_rule_show(const StepField& f, std::int32_t v) {
  if (v < 0 || v > 2) return;
  // Two entries belong to each value, the clickable text and the remark at x 235: value 1 shows
  // 850 and 851.
  green_small(f.x, f.y, 848 + 2 * v);
  DrawStringToHandle(235, f.y, ui(849 + 2 * v), colour_text(), font_small);
}

// These return references so that setting_of binds to the array element itself and a step changes
// the real setting.
std::uint8_t& shousin2(int element) { return shousinsettei2[static_cast<std::size_t>(element)]; }
std::int32_t& shousin(int i) { return shousinsettei[static_cast<std::size_t>(i)]; }

// 0, 5, ... 25, 26, ... 46, then 0.
constexpr StepRule kSanyakuWins{0, 46, 5, true, 25, 1};
// 0 ... 10, 99, then 0; above 10 back to 0.
constexpr StepRule kMostOozeki{0, 99, 1, true, 10, 89, 11};

// The kadoban row, label and value, ends on the main area's last line, clear of its border at y 366.
constexpr int kKadobanRowY = 354;

constexpr std::array<ScreenText, 24> kShousinLines = [] {
  // The first 12 labels are listed; elements 12 to 23 start out empty and are filled by the loop.
  std::array<ScreenText, 24> a{{small(837, 187, 40), small(847, 500, 55), small(838, 530, 25), small(839, 580, 25),
                                small(841, 530, 55), small(843, 515, 70), small(854, 187, 80), small(887, 187, 300),
                                small(888, 187, 315), small(890, 187, 340), small(891, 187, kKadobanRowY),
                                small(893, 187, 375)}};
  // Three labels for each oozeki row, with rows 50 pixels and 8 entries apart: i = 2 fills
  // elements 18 to 20 with entries 871, 872 and 874 at y 195 and 210.
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(12 + 3 * i);
    a[at] = small(855 + 8 * i, 200, 95 + 50 * i);
    a[at + 1] = small(856 + 8 * i, 200, 110 + 50 * i);
    a[at + 2] = small(858 + 8 * i, 320, 110 + 50 * i);
  }
  return a;
}();
// The fourth label of each oozeki row (860 + 8i) stands under the first.
constexpr std::array<ScreenText, 4> kShousinRowEnds = {
    {small(860, 200, 125), small(868, 200, 175), small(876, 200, 225), small(884, 200, 275)}};
// The help starts lower than on the other screens because the run-keeping label at y 375 and its
// field at y 390 take the top of the strip.
constexpr std::array<ScreenText, 2> kShousinHelp = {{{896, 187, 425}, {897, 187, 441}}};
constexpr std::array<const char*, 3> kShousinFiles = {paths.shousinsettei_dat, paths.shousinsettei2_dat,
                                                      paths.shousinsettei3_dat};
void shousin_row_ends_draw() { screen_texts_draw(kShousinRowEnds); }

// ---- turnarounds ------------------------------------------------------------------------------------
void tenth_show(const StepField& f, std::int32_t v) {
  // The setting is kept in tenths. It moves in steps of 50 between 50 and 1000, so the division
  // loses nothing: 250 is shown as 25.
  DrawFormatStringToHandle(f.x, f.y, colour_choice(), font_small, ui(4420), v / 10);
}
constexpr std::array<ScreenText, 11> kGyakutenLines = [] {
  std::array<ScreenText, 11> a{{small(899, 187, 40), small(900, 187, 80), small(901, 187, 120)}};
  for (int k = 0; k < 8; ++k) a[static_cast<std::size_t>(3 + k)] = small(902 + k, 187, 200 + 20 * k);
  return a;
}();
constexpr std::array<ScreenText, 1> kGyakutenHelp = {{help(911, 0)}};
constexpr std::array<const char*, 1> kGyakutenFiles = {paths.gyakutensettei_dat};

// ---- charge shares ------------------------------------------------------------------------------------
int share_index(const StepField& f) { return static_cast<int>(f.value.byte - tatiaisettei.data()); }
// Up to the bound, then 0; down to 0, then the bound.
std::int32_t share_step(const StepField& f, std::int32_t v, bool up) {
  // The bound depends on the other two shares as they stand now, so it is computed on each step.
  // With shares 30, 40 and 10 the third may reach 30: up from 30 gives 0, and down from 0 gives
  // 30.
  const std::int32_t bound = tatiai_share_bound(share_index(f));
  if (up) return v >= bound ? 0 : v + 1;
  return v <= 0 ? bound : v - 1;
}
constexpr std::array<ScreenText, 12> kTatiaiLines = [] {
  std::array<ScreenText, 12> a{{small(913, 187, 40), small(914, 187, 80), small(915, 187, 120), small(916, 187, 160)}};
  for (int k = 0; k < 8; ++k) a[static_cast<std::size_t>(4 + k)] = small(917 + k, 187, 200 + 20 * k);
  return a;
}();
// The fourth share is not stored; it is what the three leave of 100, so 30, 40 and 10 show 20.
// share_step keeps a stepped share within that remainder.
void fourth_share_draw() {
  const int rest = 100 - tatiaisettei[0] - tatiaisettei[1] - tatiaisettei[2];
  DrawFormatStringToHandle(190, 175, colour_text(), font_small, ui(4424), rest);
}
constexpr std::array<ScreenText, 1> kTatiaiHelp = {{help(1284, 0)}};
constexpr std::array<const char*, 1> kTatiaiFiles = {paths.tatiaisettei_dat};

// ---- retirement ---------------------------------------------------------------------------------------
void rank_show(const StepField& f, std::int32_t v) {
  // The format entry receives the name of the rank class as text, not the number.
  const char* name = rank_class_name(v);
  DrawFormatStringToHandle(f.x, f.y, colour_choice(), font_small, ui(f.format), name);
}
std::int32_t& retire(int i) { return retiresettei2[static_cast<std::size_t>(i)]; }
constexpr std::array<ScreenText, 15> kRetireLines = {
    {small(926, 187, 40), small(927, 225, 55), small(928, 187, 80), small(929, 225, 95), small(930, 187, 120),
     small(929, 225, 135), small(932, 187, 160), small(933, 225, 175), small(935, 225, 190), small(936, 187, 215),
     small(937, 225, 230), small(935, 225, 245), small(938, 187, 270), small(939, 225, 285), small(935, 225, 300)}};
constexpr std::array<ScreenText, 3> kRetireHelp = {{help(941, 0), help(942, 1), help(943, 2)}};
constexpr std::array<const char*, 1> kRetireFiles = {paths.retiresettei2_dat};

}  // namespace

// Adds up the two shares other than k, which is expected to be 0, 1 or 2.
std::int32_t tatiai_share_bound(int k) {
  std::int32_t others = 0;
  for (int j = 0; j < 3; ++j) {
    if (j != k) others += tatiaisettei[static_cast<std::size_t>(j)];
  }
  // Stored shares could add up to more than 100; the bound then stays at 0 and does not turn
  // negative.
  return std::max(0, 100 - others);
}

const std::array<StepField, 1> kStaminaminFields = {
    {both(box_at(187, 55), {10, 80, 1}, setting_of(staminaminsettei), 4400, 190, 55)}};

// The first and third fields pass format 0 because a routine shows them. The third also steps by
// its own routine, which swaps 14 and 15 whichever button is used.
const std::array<StepField, 3> kWarihenshousaiFields = {{
    shown_by(both(box_at(187, 55), {0, 14, 1}, setting_of(warihenshousaisettei[0]), 0, 190, 55), wari_gap_show),
    both(box_at(187, 95), {0, 14, 1}, setting_of(warihenshousaisettei[1]), 824, 190, 95),
    shown_by(stepped_by(both(box_at(187, 135), {14, 15, 1}, setting_of(warihenshousaisettei[2]), 0, 190, 135),
                        wari_days_step),
             wari_days_show),
}};

const std::array<StepField, 24> kShousinFields = [] {
  // The order is the order in which clicks are tested. The first five fields are listed, the loop
  // fills 5 to 20, and the last three are set by index.
  std::array<StepField, 24> a{{
      shown_by(left(box_at(570, 70, 48), {0, 2, 1}, setting_of(shousinsettei3), 0, 570, 70, kSlow), mark3_show),
      both(box_at(580, 55, 48), {8, 16, 1}, setting_of(shousin2(0)), 842, 580, 55),
      both(box_at(565, 25, 12), {2, 6, 1}, setting_of(shousin2(1)), 4417, 565, 25),
      both(box_at(550, 40, 48), {16, 90, 1}, setting_of(shousin2(2)), 840, 550, 40, kSlow),
      shown_by(left(box_at(187, 55, 36), {0, 2, 1}, setting_of(shousin(1)), 0, 187, 55), mark_rule_show),
  }};
  for (int i = 0; i < 4; ++i) {
    // Each oozeki row has four fields on the screen, but shousinsettei keeps the same kind of
    // value for the four rows side by side. So row i uses elements 2 + i, 6 + i, 10 + i and 14 +
    // i: for i = 3 the fields 17 to 20 hold elements 5, 9, 13 and 17.
    const auto at = static_cast<std::size_t>(5 + 4 * i);
    const int y = 110 + 50 * i;
    a[at] = left(box_at(247, y, 12), {0, 16, 1}, setting_of(shousin(2 + i)), 857 + 8 * i, 247, y);
    a[at + 1] = left(box_at(440, y, 12), kSanyakuWins, setting_of(shousin(6 + i)), 859 + 8 * i, 440, y);
    // The second step size of this rule, 89, is what takes 10 to 99.
    a[at + 2] = left(box_at(260, y + 15, 12), kMostOozeki, setting_of(shousin(10 + i)), 861 + 8 * i, 260, y + 15);
    a[at + 3] = left(box_at(335, y + 15, 12), {0, 100, 5}, setting_of(shousin(14 + i)), 862 + 8 * i, 335, y + 15);
  }
  a[21] = left(box_at(310, 315, 12), {0, 16, 1}, setting_of(shousin(19)), 889, 310, 315);
  // The box is written out because it is taller than the usual 12 pixels. Its text row comes from
  // kKadobanRowY, which the label uses too.
  a[22] = left({310, 355, 322, 377}, {-1, 15, 1}, setting_of(shousin(20)), 892, 310, kKadobanRowY);
  a[23] = left(box_at(200, 390, 12), {0, 16, 1}, setting_of(shousin(0)), 894, 200, 390);
  return a;
}();

// The first two step by 5 from 5 to 100. The third covers the same span in tenths, 50 to 1000, and
// is shown through tenth_show.
const std::array<StepField, 3> kGyakutenFields = {{
    both(box_at(187, 55), {5, 100, 5}, setting_of(gyakutensettei[0]), 4418, 190, 55),
    both(box_at(187, 95), {5, 100, 5}, setting_of(gyakutensettei[1]), 4419, 190, 95),
    shown_by(both(box_at(187, 135), {50, 1000, 50}, setting_of(gyakutensettei[2]), 4420, 190, 135), tenth_show),
}};

const std::array<StepField, 3> kTatiaiFields = [] {
  std::array<StepField, 3> a{};
  for (int k = 0; k < 3; ++k) {
    const int y = 55 + 40 * k;
    // The rule gives the outer limits of 0 and 100; share_step does the stepping and applies the
    // tighter bound left by the other shares.
    a[static_cast<std::size_t>(k)] = stepped_by(
        both(box_at(187, y), {0, 100, 1}, setting_of(tatiaisettei[static_cast<std::size_t>(k)]), 4421 + k, 190, y),
        share_step);
  }
  return a;
}();

// The fields follow the order of retiresettei2, not that of the screen: field 3 + i shows a rank
// and field 6 + i the number 15 pixels below it, as at y 175 and 190.
const std::array<StepField, 9> kRetiresettei2Fields = {{
    left(box_at(187, 55), {0, 16, 1}, setting_of(retire(0)), 931, 187, 55),
    left(box_at(187, 95), {0, 16, 1}, setting_of(retire(1)), 931, 187, 95),
    left(box_at(187, 135), {0, 16, 1}, setting_of(retire(2)), 931, 187, 135),
    shown_by(left(box_at(187, 175), {1, 9, 1}, setting_of(retire(3)), 4425, 187, 175), rank_show),
    shown_by(left(box_at(187, 230), {1, 9, 1}, setting_of(retire(4)), 4426, 187, 230), rank_show),
    shown_by(left(box_at(187, 285), {1, 9, 1}, setting_of(retire(5)), 4427, 187, 285), rank_show),
    left(box_at(187, 190), {-1, 15, 1}, setting_of(retire(6)), 934, 187, 190),
    left(box_at(187, 245), {-1, 15, 1}, setting_of(retire(7)), 934, 187, 245),
    left(box_at(187, 300), {-1, 15, 1}, setting_of(retire(8)), 934, 187, 300),
}};

namespace {

// A number screen: its fields, written to `files` on leaving.
SettingsScreen number_screen(int title, std::span<const StepField> fields, std::span<const ScreenText> lines,
                             int back_label, std::span<const ScreenText> helps, std::span<const char* const> files) {
  // Lines, fields and files are held as spans, so the tables passed in must outlive the screen;
  // the callers pass tables at namespace scope.
  SettingsScreen s{.title = title};
  s.lines = lines;
  s.fields = fields;
  s.back_label = back_label;
  s.help = helps;
  s.leave_files = files;
  return s;
}

SettingsScreen stamina_screen() {
  return number_screen(813, kStaminaminFields, kStaminaLines, 815, kStaminaHelp, kStaminaFiles);
}
SettingsScreen wari_screen() {
  // This screen is a choice and a number screen in one: the rows switch warisettei on or off and
  // the fields hold the details. Both files are therefore in the list written on leaving.
  SettingsScreen s = number_screen(819, kWarihenshousaiFields, kWariLines, 830, kWariHelp, kWariFiles);
  s.more_draw = wari_labels_draw;
  // A function is handed over instead of its result, so the fields can follow the choice while the
  // screen is open.
  s.fields_shown = wari_details_shown;
  s.rows = kWariRows;
  s.choice = setting_of(warisettei);
  return s;
}
SettingsScreen shousin_screen() {
  SettingsScreen s = number_screen(836, kShousinFields, kShousinLines, 895, kShousinHelp, kShousinFiles);
  s.more_draw = shousin_row_ends_draw;
  return s;
}
SettingsScreen gyakuten_screen() {
  return number_screen(898, kGyakutenFields, kGyakutenLines, 910, kGyakutenHelp, kGyakutenFiles);
}
SettingsScreen tatiai_screen() {
  SettingsScreen s = number_screen(912, kTatiaiFields, kTatiaiLines, 1283, kTatiaiHelp, kTatiaiFiles);
  // The remainder changes with the three stored shares, so it is drawn by a routine and not as a
  // fixed line.
  s.more_draw = fourth_share_draw;
  return s;
}
SettingsScreen retire_screen() {
  return number_screen(925, kRetiresettei2Fields, kRetireLines, 940, kRetireHelp, kRetireFiles);
}

}  // namespace

// Draw and edit build the same description from one function here and below, so a screen's layout
// is changed in one place.
void staminaminsettei_draw() { settings_screen_draw(stamina_screen()); }
void staminaminsettei_edit() { settings_screen_run(stamina_screen()); }
void warisettei_draw() { settings_screen_draw(wari_screen()); }
void warisettei_edit() { settings_screen_run(wari_screen()); }
void shousinsettei_draw() { settings_screen_draw(shousin_screen()); }
void shousinsettei_edit() { settings_screen_run(shousin_screen()); }
void gyakutensettei_draw() { settings_screen_draw(gyakuten_screen()); }
void gyakutensettei_edit() { settings_screen_run(gyakuten_screen()); }
void tatiaisettei_draw() { settings_screen_draw(tatiai_screen()); }
void tatiaisettei_edit() { settings_screen_run(tatiai_screen()); }
void retiresettei2_draw() { settings_screen_draw(retire_screen()); }
void retiresettei2_edit() { settings_screen_run(retire_screen()); }
