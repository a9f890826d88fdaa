// The choice settings: the music option, the eight one-of-many settings, the
// AI guide and the memory mode.
#include <array>
#include <cstdint>

#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "screens/settings/settings_screens.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_screen.h"

namespace {

// Line k of the help strip: lines are 16 pixels apart from y 369, so k = 3 stands at 417.
constexpr ScreenText help(int entry, int k, Ink ink = Ink::grey) { return {entry, 187, 369 + 16 * k, ink}; }

// ---- the music option -----------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kBgmRows = {{{0, 1, 713}, {1, 0, 714}}};
constexpr std::array<ScreenText, 2> kBgmHelp = {{help(716, 0), help(717, 1)}};

// Starts the music when it is switched on and silent, stops it when switched off and playing.
void music_follow() {
  // The sound's real state is asked for, so choosing the current value again neither restarts the
  // music nor stops it twice. A check that reports an error counts as not playing.
  const int music = asset_handle[kSlotMusic];
  const bool playing = CheckSoundMem(music) == 1;
  if (bgm_on == 1 && !playing) PlaySoundMem(music, DX_PLAYTYPE_LOOP, 1);
  if (bgm_on == 0 && playing) StopSoundMem(music);
}

// The rows map panel row 0 to the value 1 and row 1 to 0. No file is named here, neither for
// writing at once nor on leaving.
SettingsScreen bgm_screen() {
  SettingsScreen s{.title = 712, .title_x = 300};
  s.rows = kBgmRows;
  s.choice = setting_of(bgm_on);
  s.choice_pause_ms = 0;
  // music_follow reads bgm_on itself, so it relies on the new value being stored before it is
  // called.
  s.chosen = music_follow;
  s.back_label = 715;
  s.help = kBgmHelp;
  return s;
}

// ---- elder order ------------------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kShuumeiRows = {{{0, 0, 779}, {1, 1, 780}}};
constexpr std::array<ScreenText, 2> kShuumeiLines = {
    {{777, 187, 100, Ink::grey, Face::small}, {778, 187, 116, Ink::grey, Face::small}}};
constexpr std::array<ScreenText, 2> kShuumeiHelp = {{help(782, 0), help(783, 1)}};

// ---- stable independence ------------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kDokurituRows = {{{0, 0, 786}, {1, 1, 787}}};
constexpr std::array<ScreenText, 1> kDokurituLines = {{{785, 187, 100}}};
constexpr std::array<ScreenText, 2> kDokurituHelp = {{help(789, 0), help(790, 1)}};

// ---- CSV history ---------------------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kCsvRows = {{{0, 0, 806}, {1, 1, 807}}};
// One block of 14 lines: entries 792 to 800 at y 100 to 228, then 801 to 805 in bright red from y
// 244, which is 100 + 16 * 9, so the spacing carries on without a gap.
constexpr std::array<ScreenText, 14> kCsvLines = [] {
  std::array<ScreenText, 14> a{};
  for (int k = 0; k < 9; ++k) a[static_cast<std::size_t>(k)] = {792 + k, 187, 100 + 16 * k};
  for (int k = 0; k < 5; ++k) a[static_cast<std::size_t>(9 + k)] = {801 + k, 187, 244 + 16 * k, Ink::bright_red};
  return a;
}();
constexpr std::array<ScreenText, 4> kCsvHelp = {{help(809, 0), help(810, 1), help(811, 2), help(812, 3)}};

// ---- replay recording -------------------------------------------------------------------
constexpr std::array<ChoiceRow, 10> kVideoRows = [] {
  // Panel row, stored value and label run together here: row 4 stores 4 and shows entry 950.
  std::array<ChoiceRow, 10> a{};
  for (int k = 0; k < 10; ++k) a[static_cast<std::size_t>(k)] = {k, k, 946 + k};
  return a;
}();
constexpr std::array<ScreenText, 3> kVideoLines = {
    {{957, 187, 100, Ink::red}, {958, 187, 116, Ink::red}, {959, 187, 132, Ink::red}}};
constexpr std::array<ScreenText, 4> kVideoHelp = {{help(960, 0), help(961, 1), help(962, 2), help(963, 3)}};
// The screen refers to its tables through spans and does not own them, so the file lists stand at
// namespace scope, as the row and text tables do.
constexpr std::array<const char*, 1> kVideoFiles = {paths.videokirokusettei_dat};

// ---- reincarnation ------------------------------------------------------------------------
constexpr std::array<ChoiceRow, 11> kRinneRows = {{{2, 0, 972},
                                                   {3, 1, 973},
                                                   {4, 18, 974},
                                                   {5, 17, 975},
                                                   {6, 16, 976},
                                                   {7, 15, 977},
                                                   {8, 14, 978},
                                                   {9, 13, 979},
                                                   {10, 12, 980},
                                                   {11, 11, 981},
                                                   {12, 10, 982}}};
constexpr std::array<ScreenText, 3> kRinneHelp = {{help(984, 0), help(985, 1), help(986, 2)}};
constexpr std::array<const char*, 1> kRinneFiles = {paths.rinnesettei_dat};

// The explanation of the current value: its first entry and how many lines.
void rinne_explanation_draw() {
  // Values outside the three cases leave the count at 0 and draw nothing. The choices store 0, 1,
  // and 18 down to 10 for rows 4 to 12, so row r from 4 on holds 22 - r: row 6 stores 16. The nine
  // values from 10 to 18 share one two-line text.
  int first = 0, count = 0;
  if (rinnesettei == 0) first = 965, count = 3;
  if (rinnesettei == 1) first = 968, count = 2;
  if (rinnesettei >= 10 && rinnesettei <= 18) first = 970, count = 2;
  for (int k = 0; k < count; ++k) screen_text_draw({first + k, 200, 30 + 20 * k, Ink::grey, Face::small});
}

// ---- screen size, language, window ----------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kAreaRows = {{{0, 0, 1277}, {1, 1, 1278}}};
constexpr std::array<ScreenText, 1> kAreaLines = {{{4488, 187, 140, Ink::grey, Face::small}}};
constexpr std::array<ScreenText, 3> kAreaHelp = {{help(1280, 0), help(1281, 1), help(1282, 2, Ink::red)}};

constexpr std::array<ChoiceRow, 2> kLangRows = {{{0, 0, 12089}, {1, 1, 12090}}};
constexpr std::array<ScreenText, 1> kLangLines = {{{12095, 187, 140, Ink::grey, Face::small}}};
constexpr std::array<ScreenText, 3> kLangHelp = {{help(12092, 0), help(12093, 1), help(12094, 2, Ink::red)}};

constexpr std::array<ChoiceRow, 2> kWindowRows = {{{0, 0, 1080}, {1, 1, 1081}}};
constexpr std::array<ScreenText, 4> kWindowHelp = {
    {help(1083, 0), help(1084, 1), help(1085, 2, Ink::red), help(1086, 3)}};

// ---- the AI guide -----------------------------------------------------------------------------
constexpr std::array<ChoiceRow, 2> kGuideRows = {{{0, 1, 1119}, {1, 0, 1120}}};
// What the guide does stands in the main area, as the other choice screens'
// explanations; the strip says when the choice is saved.
constexpr std::array<ScreenText, 2> kGuideLines = {{{1122, 187, 100}, {1123, 187, 116}}};
constexpr std::array<ScreenText, 1> kGuideHelp = {{help(1124, 0)}};

// A choice screen of `rows` over `value`, written at once to `file` (or on
// leaving when `leave` holds it).
template <class V>
SettingsScreen choice_screen(int title, V& value, std::span<const ChoiceRow> rows, int back_label,
                             std::span<const ScreenText> lines, std::span<const ScreenText> helps, const char* file) {
  // The screen is bound to the variable by reference and to the tables by span, so what is passed
  // in has to outlive it; the callers below pass globals. Members not set here keep their
  // defaults, and callers adjust the returned screen where they differ.
  SettingsScreen s{.title = title};
  s.lines = lines;
  s.rows = rows;
  s.choice = setting_of(value);
  s.choice_file = file;
  s.back_label = back_label;
  s.help = helps;
  return s;
}

SettingsScreen shuumei_screen() {
  return choice_screen(776, shuumeijunsettei, kShuumeiRows, 781, kShuumeiLines, kShuumeiHelp,
                       paths.shuumeijunsettei_dat);
}
SettingsScreen dokuritu_screen() {
  return choice_screen(784, heyadokuritusettei, kDokurituRows, 788, kDokurituLines, kDokurituHelp,
                       paths.heyadokuritusettei_dat);
}
SettingsScreen csv_screen() {
  return choice_screen(791, csvsettei, kCsvRows, 808, kCsvLines, kCsvHelp, paths.csvsettei_dat);
}
SettingsScreen video_screen() {
  // A null file means that a choice is not written at once; the file goes into leave_files
  // instead.
  SettingsScreen s = choice_screen(945, videokirokusettei, kVideoRows, 956, kVideoLines, kVideoHelp, nullptr);
  s.back_slot = 30;
  s.leave_files = kVideoFiles;
  return s;
}
SettingsScreen rinne_screen() {
  SettingsScreen s = choice_screen(964, rinnesettei, kRinneRows, 983, {}, kRinneHelp, nullptr);
  // The explanation depends on the current value, so it is drawn by a routine and cannot be part
  // of the fixed lines, which are left empty.
  s.more_draw = rinne_explanation_draw;
  // The choices start at panel row 2, which leaves slot 0 at the top free for the back label.
  s.back_slot = 0;
  s.leave_files = kRinneFiles;
  return s;
}
SettingsScreen area_screen() {
  return choice_screen(1276, areamode, kAreaRows, 1279, kAreaLines, kAreaHelp, paths.areamode_dat);
}
SettingsScreen lang_screen() {
  return choice_screen(12088, langmode, kLangRows, 12091, kLangLines, kLangHelp, paths.langmode_dat);
}
SettingsScreen window_screen() {
  return choice_screen(1079, windowsettei, kWindowRows, 1082, {}, kWindowHelp, paths.windowsettei_dat);
}
SettingsScreen guide_screen() {
  SettingsScreen s =
      choice_screen(1118, aiguidesettei, kGuideRows, 1121, kGuideLines, kGuideHelp, paths.aiguidesettei_dat);
  s.other_row = 1;  // any value but 1 shows the guide off
  return s;
}

}  // namespace

// In each pair below, draw and edit build the screen description anew from the same function. The
// description is a temporary; the setting itself lives in the global it refers to, so nothing is
// lost between calls.
void bgm_option_draw() { settings_screen_draw(bgm_screen()); }
void bgm_option_edit() { settings_screen_run(bgm_screen()); }
void shuumeijunsettei_draw() { settings_screen_draw(shuumei_screen()); }
void shuumeijunsettei_edit() { settings_screen_run(shuumei_screen()); }
void heyadokuritusettei_draw() { settings_screen_draw(dokuritu_screen()); }
void heyadokuritusettei_edit() { settings_screen_run(dokuritu_screen()); }
void csvsettei_draw() { settings_screen_draw(csv_screen()); }
void csvsettei_edit() { settings_screen_run(csv_screen()); }
void videokirokusettei_draw() { settings_screen_draw(video_screen()); }
void videokirokusettei_edit() { settings_screen_run(video_screen()); }
void rinnesettei_draw() { settings_screen_draw(rinne_screen()); }
void rinnesettei_edit() { settings_screen_run(rinne_screen()); }
void areamode_draw() { settings_screen_draw(area_screen()); }
void areamode_edit() { settings_screen_run(area_screen()); }
void langmode_draw() { settings_screen_draw(lang_screen()); }
void langmode_edit() { settings_screen_run(lang_screen()); }
void windowsettei_draw() { settings_screen_draw(window_screen()); }
void windowsettei_edit() { settings_screen_run(window_screen()); }
void aiguidesettei_draw() { settings_screen_draw(guide_screen()); }
void aiguidesettei_edit() { settings_screen_run(guide_screen()); }

// ---- the memory mode --------------------------------------------------------------------------
namespace {

// One mode is a pair of flags kept in two variables, with the entry of its label.
struct MemoryMode {
  std::uint8_t fusoku, kakuchou;
  int label;
};
// The index is the mode number k and also its panel row. The confirmation and notice texts are
// computed from k too, so reordering these rows means reordering those entries.
constexpr std::array<MemoryMode, 3> kMemoryModes = {{{0, 1, 1088}, {0, 0, 1089}, {1, 0, 1090}}};
constexpr std::array<ScreenText, 5> kMemoryHelp = {
    {help(1092, 0), help(1093, 1), help(1094, 2, Ink::red), help(1095, 3), help(1096, 4)}};

// The mode shown: full, normal, or memory-short for every other pair.
int memory_mode_now() {
  // Only the first two pairs are compared. Flags 0 and 1 give mode 0, flags 0 and 0 give mode 1,
  // and a pair such as 1 and 1, which is not in the table, still falls to mode 2.
  for (int k = 0; k < 2; ++k) {
    const MemoryMode& m = kMemoryModes[static_cast<std::size_t>(k)];
    if (memoryfusokuflag == m.fusoku && memorykakuchouflag == m.kakuchou) return k;
  }
  return 2;
}

// Stricter than memory_mode_now for mode 2: a pair that is merely shown as mode 2, without
// memoryfusokuflag at 1, does not count as already chosen, so its row can still be clicked.
bool memory_mode_is(int k) { return k == 2 ? memoryfusokuflag == 1 : memory_mode_now() == k; }

// The confirmation of mode k: true when confirmed, false when cancelled or the window went.
bool memory_confirmed(int k) {
  // Each mode has a block of seven entries. Five are used here, for k = 1 the entries 1104 to
  // 1108, and the last two are the first lines of the notice in memory_mode_apply.
  ClearDrawScreen();
  slot_label_draw(0, 1097 + 7 * k, Ink::grey);
  slot_label_draw(2, 1098 + 7 * k, Ink::red);
  slot_label_draw(4, 1099 + 7 * k, Ink::red);
  slot_label_draw(14, 1100 + 7 * k, Ink::green);
  slot_label_draw(18, 1101 + 7 * k, Ink::green);
  if (!settings_present()) return false;
  for (;;) {
    // A -1 from the wait is not enough to give up; the window check has to agree, otherwise the
    // rows are tested as usual.
    if (wait_input_release_press() == -1 && window_gone_check()) return false;
    // Row 7 is the label at slot 14 and row 9 the one at slot 18, a slot being twice its row.
    if (ui_panel_row_clicked(7)) return true;
    if (ui_panel_row_clicked(9)) return false;
  }
}

// Mode k chosen: both files, the notice, a press, then the program ends.
void memory_mode_apply(int k) {
  // The flags are set before the writes because settings_file_write receives only a path and has
  // to find the values in the globals.
  const MemoryMode& m = kMemoryModes[static_cast<std::size_t>(k)];
  memoryfusokuflag = m.fusoku;
  memorykakuchouflag = m.kakuchou;
  // If the first file fails, the second is not tried, and neither failure shows the notice.
  if (!settings_file_write(paths.memorysettei_dat) || !settings_file_write(paths.memorysettei2_dat)) return;
  notice_page({{ui(1102 + 7 * k), 187, 369, colour_text()},
               {ui(1103 + 7 * k), 187, 385, colour_text()},
               {ui(4494 + k), 187, 433, colour_text()}});
  game_state = kGameStateQuit;
}

}  // namespace

void memorysettei_draw() {
  // The main area stays clear: the screen has nothing to show there, its
  // help lines stand below it.
  settings_frame_draw();
  settings_title_draw(1087);
  // The highlight goes by the shown mode, so an unlisted pair of flags still marks row 2.
  choice_highlight_draw(memory_mode_now());
  for (int k = 0; k < 3; ++k) slot_label_draw(2 * k, kMemoryModes[static_cast<std::size_t>(k)].label, Ink::black);
  slot_label_draw(16, 1091, Ink::panel_choice);
  screen_texts_draw(kMemoryHelp);
  settings_present();
}

// The page is drawn once and again only after a refused confirmation, because the confirmation
// page has cleared the screen. Waiting for input does not redraw it.
void memorysettei_edit() {
  memorysettei_draw();
  for (;;) {
    if (game_state == kGameStateQuit) return;
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    for (int k = 0; k < 3; ++k) {
      // The mode already in force is skipped, so clicking its row does not open the confirmation.
      if (memory_mode_is(k) || !ui_panel_row_clicked(k)) continue;
      if (memory_confirmed(k)) {
        memory_mode_apply(k);
        return;
      }
      // A refusal and a lost window both come back as false, so the state is checked before the
      // page is drawn again.
      if (game_state == kGameStateQuit) return;
      memorysettei_draw();
      WaitTimer(200);
    }
    // Row 8 is the back label, which memorysettei_draw puts at slot 16.
    if (ui_panel_row_clicked(8)) return;
  }
}
