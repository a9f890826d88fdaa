/*
 * Leads the player through founding a new world and loads the charge, style and rank name tables
 * it needs. own_heya_establish runs the steps in a fixed order; each leaves its result in the
 * global tables, and a failed step or a closed window ends the founding with -1, without undoing
 * what earlier steps wrote. The order matters: the population must exist before the player's first
 * wrestler is looked up, and the play mode chosen in trainer_choice decides what
 * keiko_limit_entry, growth_type_apply and ring_name do. Outside Japanese mode several questions
 * are skipped and take fixed or random answers.
 */
#include "newworld/founding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/pattern_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "world/hometown_picker.h"
#include "world/styles.h"

namespace {

// ---- the supplied tables -------------------------------------------------------------
constexpr int kActionCount = 22;  // BoutAction 0..21
constexpr int kNoAction = 9;      // miai, valid in every phase; stands in for a bad action

// Copies a fixed-width text field and terminates it, cut on a character boundary.
template <std::size_t W, std::size_t N>
void name_field_copy(std::array<char, W>& dst, const std::array<char, N>& src) {
  // The view is limited to N bytes, so a field that fills its whole width without a NUL is not
  // read past its end.
  text_field_set(dst, text_field_view(src.data(), N));
}

// ---- screens ----------------------------------------------------------------------------
constexpr const char* kPicturePath = paths.heyaseturitu_jpg;
constexpr const char* kCertificatePath = paths.heyakyokajou_jpg;
constexpr const char* kMusicPath = paths.bgm_ogg;
constexpr int kOwnTrainingCapacity = 12;
constexpr int kCertificateColumnX = 570;  // the name column's left edge at full size
constexpr int kKeikoLimitMin = 250, kKeikoLimitMax = 600;

// The returned pointer belongs to `keep` and holds only until that string changes or goes away.
// Two texts in use at once need two strings.
const char* cp932(const char* utf8, std::string& keep) {
  keep = plat::cp932_from_utf8(utf8);
  return keep.c_str();
}

void picture() { LoadGraphScreen(187, 24, kPicturePath, 0); }

// Entries first, first + 1, ... at (x, y0 + step * i).
void lines(int first, int count, int x, int y0, int step, unsigned colour, int font = -1) {
  for (int i = 0; i < count; ++i) {
    // A negative font means the current default font; any other value is a font handle.
    if (font < 0) {
      DrawString(x, y0 + step * i, ui(first + i), colour);
    } else {
      DrawStringToHandle(x, y0 + step * i, ui(first + i), colour, font);
    }
  }
}

// A name for the stable or the wrestler; false when the window is gone.
bool name_enter(std::array<char, 12>& out, const char* prompt) { return name_input(out, prompt, false) == 1; }

void all_control_modes(std::uint8_t even, std::uint8_t odd) {
  // The parity is that of the heyaID, so with own_heya 0 the player's stable takes the `even` mode
  // together with stables 2, 4 and so on.
  for (std::size_t h = 0; h < heya_control_mode.size(); ++h) heya_control_mode[h] = h % 2 == 0 ? even : odd;
}

// The lowest slot wins when the stable has several wrestlers. -1 means it has none, and
// own_heya_establish then skips the first-wrestler steps.
int first_own_slot() {
  for (int s = 0; s < kRikisiCount; ++s) {
    if (rikisi_table[static_cast<std::size_t>(s)].heyaID == own_heya) return s;
  }
  return -1;
}

// ---- the steps (each false when the founding ends there) --------------------------------

bool preset_choice() {
  if (langmode != 0) {
    game_mode[kGameModePresetRikisiFlag] = 0;
    return true;
  }
  ui_frame_screen();
  picture();
  lines(6285, 2, 187, 369, 16, colour_text());
  const int pick = ui_answers_choose(6287);
  if (pick < 0) return false;
  // Answers count from 0, so yes is 0 while the flag is 1 for yes; the value has to be turned
  // round.
  game_mode[kGameModePresetRikisiFlag] = pick == 0 ? 1 : 0;
  return true;
}

// A table that cannot be read: its message, naming the file read, and the end.
bool table_failed(int first, const char* path) {
  message_pair_file_quit(first, path, colour_white());
  return false;
}

bool tables_load() {
  if (!tatiai_pattern_load()) return table_failed(6295, tatiai_pattern_path());
  if (!waza_pattern_load()) return table_failed(6297, waza_pattern_path());
  // In English mode two name files are read, so langmode alone cannot tell which one failed; the
  // return code picks the path to show.
  if (const int r = banduke_name_load(); r != 0) {
    return table_failed(6301, r == -2 ? paths.bandukenamestring_eng_dat : paths.bandukenamestring_dat);
  }
  return true;
}

bool control_mode_choice() {
  // With memoryfusokuflag set the question is skipped too, and every stable gets as_set.
  if (langmode != 0 || memoryfusokuflag != 0) {
    all_control_modes(heya_control::as_set, heya_control::as_set);
  } else {
    ClearDrawScreen();
    DrawString(10, 5, ui(6303), colour_text());
    lines(6304, 3, 10, 45, 40, colour_choice());
    DrawStringToHandle(10, 145, ui(6307), colour_warning(), font_small);
    DrawString(10, 165, ui(6308), colour_choice());
    DrawString(10, 205, ui(6309), colour_choice());
    DrawStringToHandle(10, 223, ui(6310), colour_warning(), font_small);
    constexpr std::array<int, 10> ys = {240, 270, 300, 345, 360, 390, 405, 420, 450, 465};
    for (std::size_t i = 0; i < ys.size(); ++i) {
      DrawStringToHandle(10, ys[i], ui(6311 + static_cast<int>(i)), colour_text(), font_small);
    }
    present_frame();
    using namespace heya_control;
    // The click areas lie over the five choice lines drawn above, in the same order: tops 45, 85
    // and 125, then 165 and 205. Moving a line means moving its area and keeping the case numbers
    // in step.
    switch (ui_choose(
        {{10, 45, 170, 61}, {10, 85, 170, 101}, {10, 125, 170, 141}, {10, 165, 350, 181}, {10, 205, 350, 221}})) {
      case 0: all_control_modes(gakushuu, gakushuu); break;
      case 1: all_control_modes(as_set, as_set); break;
      case 2: all_control_modes(deep, deep); break;
      case 3: all_control_modes(gakushuu, as_set); break;
      case 4: all_control_modes(deep, as_set); break;
      default: return false;
    }
  }
  // Reached only after a mode was chosen or preset, so a founding that ends at the question does
  // not count as having its options set.
  game_mode[kGameModeSet] = 1;
  return true;
}

bool trainer_choice() {
  if (langmode != 0) {
    game_mode[kGameModePlayMode] = kPlayModeComputerTraining;
    return true;
  }
  ClearDrawScreen();
  lines(6321, 2, 10, 5, 20, colour_text());
  lines(6323, 3, 10, 65, 40, colour_choice());
  lines(6326, 3, 10, 250, 50, colour_text(), font_small);
  present_frame();
  // The areas are not in screen order: the first is the bottom line at 145, so case 0 is the third
  // choice, and cases 1 and 2 are the lines at 65 and 105. Only case 0 sets own_heya_only.
  switch (ui_choose({{10, 145, 170, 161}, {10, 65, 170, 81}, {10, 105, 170, 121}})) {
    case 0:
      game_mode[kGameModeOwnHeyaOnly] = 1;
      game_mode[kGameModePlayMode] = kPlayModeComputerTraining;
      return true;
    case 1: game_mode[kGameModePlayMode] = kPlayModeComputerTraining; return true;
    case 2: game_mode[kGameModePlayMode] = kPlayModeOwnTraining; return true;
    default: return false;
  }
}

void keiko_limit_entry() {
  if (play_mode() != kPlayModeOwnTraining) return;
  // own_heya is used as an index unchecked here; own_heya_establish has already forced it into
  // range.
  heya_training_capacity[static_cast<std::size_t>(own_heya)] = kOwnTrainingCapacity;
  ui_frame_screen();
  lines(6329, 7, 187, 50, 24, colour_text());
  lines(6336, 5, 187, 369, 16, colour_text());
  present_frame();
  const int typed = KeyInputNumber(339, 433, kKeikoLimitMax, kKeikoLimitMin, 0);
  // Whatever the input returns, the stored limit stays within 250..600: 0 becomes 250 and 900
  // becomes 600.
  game_mode[kGameModeOwnKeikoLimit] = std::clamp(typed, kKeikoLimitMin, kKeikoLimitMax);
}

bool explanation() {
  ClearDrawScreen();
  DrawString(187, 369, ui(6341), colour_text());
  present_frame();
  // The music loops through the following steps; derived_lists_rebuild at the end of the founding
  // is told by the same bgm_on test to stop it.
  if (bgm_on == 1) PlayMusic(kMusicPath, DX_PLAYTYPE_LOOP);
  if (window_gone_check()) return false;
  ui_frame_screen();
  picture();
  // The explanation's lines; its own last line (6347, a click to go on)
  // gives way to the kit's wait line.
  lines(6342, 5, 187, 369, 16, colour_text());
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return true;
}

bool csv_import_offer() {
  if (langmode != 0) return true;
  ui_frame_screen();
  DrawString(187, 40, ui(6354), colour_text());
  DrawString(187, 100, ui(6355), colour_warning());
  DrawString(187, 120, ui(6356), colour_warning());
  constexpr std::array<int, 4> ys = {140, 157, 180, 200};
  for (std::size_t i = 0; i < ys.size(); ++i) DrawString(187, ys[i], ui(6357 + static_cast<int>(i)), colour_text());
  lines(6361, 5, 187, 369, 16, colour_text());
  DrawString(187, 449, ui(6366), colour_choice());
  present_frame();
  // Cleared before the question, so 1 afterwards means the import was chosen in this founding.
  csv_import_on_founding = 0;
  const int pick = ui_choose({{187, 449, 299, 465}, {347, 449, 523, 465}});
  if (pick < 0) return false;
  if (pick == 0) {
    csv_import_on_founding = 1;
    // A negative result ends the founding; zero or more goes on with the new world.
    if (rikisi_csv_import() < 0) return false;
  }
  return true;
}

// An offer question: its three lines and the choice; 0 yes, 1 no, -1 gone.
int offer_question(int first) {
  ui_frame_screen();
  picture();
  lines(first, 3, 187, 369, 16, colour_text());
  // The answers' entry follows the three question lines: a question starting at 6367 takes its
  // answers from 6370, one at 6371 from 6374.
  return ui_answers_choose(first + 3);
}

bool offers_choice() {
  const int world = offer_question(6367);
  if (world < 0) return false;
  // A yes for the whole world sets the flag to 0 for every stable, the player's included, so the
  // second question is not asked. After a no, only the player's own flag is written and the other
  // stables keep theirs.
  if (world == 0) {
    for (HeyaRecord& h : heya_table) h.offer_flag = 0;
    return true;
  }
  if (window_gone_check()) return false;
  const int own = offer_question(6371);
  if (own < 0) return false;
  heya_table[static_cast<std::size_t>(own_heya)].offer_flag = own == 0 ? 0 : 1;
  return true;
}

bool stable_name() {
  ui_frame_screen();
  picture();
  lines(6375, 4, 187, 369, 16, colour_text());
  present_frame();
  return name_enter(heya_name[static_cast<std::size_t>(own_heya)], "Your name>");
}

bool hometown_choice(int slot) {
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  if (langmode != 0) {
    // GetRand includes its upper bound, so the draw runs over rows 0..2723, the whole table.
    r.hometown_no = GetRand(kHometownCount - 1);
    return true;
  }
  const int row = hometown_pick(kFoundingPicker);
  if (row < 0) return false;
  r.hometown_no = row;
  return true;
}

bool growth_type_apply(int slot) {
  if (play_mode() != kPlayModeOwnTraining) return true;
  growth_type_pick();
  // Checked before the wrestler is rebuilt, so leaving the picker by quitting does not apply a
  // type that was never chosen.
  if (game_state == kGameStateQuit || window_gone_check()) return false;
  rikisi_init_from_type(slot);
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  NouryokuBlock& n = r.nouryoku;
  if (randommodesettei == 0) {
    // These height ranges are written after rikisi_init_from_type, so they have the last word. The
    // potential is 195..210 and the current height up to 5 below it: draws of 7 and 3 give 202 and
    // 199. Type 19 works the same way from 170..175.
    if (growth_pick_type >= 14 && growth_pick_type <= 18) {
      n.sinchou_senzai = 195 + GetRand(15);
      n.sinchou = n.sinchou_senzai - GetRand(5);
    } else if (growth_pick_type == 19) {
      n.sinchou_senzai = 170 + GetRand(5);
      n.sinchou = n.sinchou_senzai - GetRand(5);
    }
  }
  r.sousaflag = 1;
  sakusen_table[static_cast<std::size_t>(slot)].mode = sakusen_mode::kitei;
  return true;
}

bool ring_name(int slot) {
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  ui_frame_screen();
  picture();
  DrawString(187, 369, ui(6386), colour_text());
  lines(6388, 3, 187, 385, 16, colour_text());
  present_frame();
  // The name is typed into a local array, so an abandoned entry leaves sikona_table as it was.
  std::array<char, 12> name{};
  if (!name_enter(name, "     name>")) return false;
  // A sikona_no out of range falls back to the slot number, which keeps the write inside
  // sikona_table.
  const std::size_t row =
      rikisi_slot_valid(r.sikona_no) ? static_cast<std::size_t>(r.sikona_no) : static_cast<std::size_t>(slot);
  sikona_table[row] = name;
  // sikona_copy goes by slot while sikona_table goes by sikona_no, so the two indexes may differ.
  sikona_copy[static_cast<std::size_t>(slot)] = sikona_table[row];
  if (play_mode() == kPlayModeOwnTraining) {
    NouryokuBlock& n = r.nouryoku;
    n.binnshousei_na = 10;
    n.sutamina_na = 0;
    // The two values always add up to 100: a sekkyokusei of 40 gives a konjou of 60.
    // growth_type_apply must have run first, since it sets up the abilities read here.
    n.konjou = 100 - n.sekkyokusei;
  }
  return true;
}

bool certificate() {
  // Each converted text needs its own string, because cp932() returns a pointer into it.
  std::string face, suffix, plain;
  ui_frame_screen();
  DrawString(187, 369, ui(6391), colour_text());
  strip_wait_line_draw();  // in place of the page's own click line (6392)
  LoadGraphScreen(187, 24, kCertificatePath, 0);
  ChangeFont(cp932("@HG行書体", face));
  // The stable's name and "部屋" in one column; a long name is written
  // smaller so the column ends above the certificate's border.
  const std::string name = std::string(heya_name[static_cast<std::size_t>(own_heya)].data()) + cp932("部屋", suffix);
  const int size = certificate_font_size(name.c_str());
  // Needed even for a short name, since certificate_font_size changes the font size while
  // measuring.
  SetFontSize(size);
  // Half the width lost by the smaller font is added to x, which keeps the column centred: a font
  // 10 smaller moves it 5 to the right.
  DrawVString(kCertificateColumnX + (kCertificateFontSize - size) / 2, kCertificateColumnTop, name.c_str(),
              colour_black());
  present_frame();
  wait_input_release_press();
  if (window_gone_check()) return false;
  // Ends the use of the brush typeface, which would otherwise carry over to the screens that
  // follow.
  ChangeFont(langmode == 0 ? cp932("MS 明朝", plain) : "MS Gothic");
  ui_font_set(Face::normal);
  ui_frame_screen();
  // This notice is the last thing drawn before derived_lists_rebuild, so it stands on the screen
  // while the lists are made.
  DrawString(187, 369, ui(6393), colour_text());
  present_frame();
  return true;
}

}  // namespace

// The loader and the failure message both ask here, so the message names the file that was really
// tried.
const char* tatiai_pattern_path() { return langmode == 1 ? paths.tatiaipattern_eng_dat : paths.tatiaipattern_dat; }
const char* waza_pattern_path() { return langmode == 1 ? paths.wazapattern_eng_dat : paths.wazapattern_dat; }

bool tatiai_pattern_load() {
  std::vector<std::uint8_t> bytes;
  // A longer file is accepted and its extra bytes ignored. A missing or short one returns before
  // tatiai_pattern_table is touched.
  if (!file_read_all(tatiai_pattern_path(), bytes) || bytes.size() < kTatiaiPatternFileBytes) return false;
  TatiaiPatternFile file{};
  fields_read(tatiai_pattern_file_fields(), &file, bytes.data());
  TatiaiPatternTable t{};
  for (int p = 0; p < kTatiaiPatternCount; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const std::int32_t nerai = file.nerai[i];
    const std::int32_t power = file.power[i];
    // A value out of range is replaced by one worked out from the pattern's number: pattern 6 gets
    // nerai 6 / 4 = 1 and power 6 % 4 = 2.
    t.nerai[i] = nerai >= 0 && nerai <= 4 ? nerai : p / 4;
    t.power[i] = power >= 0 && power <= 3 ? power : p % 4;
    name_field_copy(t.names[i], file.names[i]);
  }
  tatiai_pattern_table = t;
  return true;
}

bool waza_pattern_load() {
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(waza_pattern_path(), bytes) || bytes.size() < kWazaPatternFileBytes) return false;
  WazaPatternTable file{};
  fields_read(waza_pattern_file_fields(), &file, bytes.data());
  WazaPatternTable t{};
  t.blocks = file.blocks;
  for (std::size_t g = 0; g < kStylePhases; ++g) {
    // The blocks come in pairs, actions then their limits, so phase 1 uses blocks 2 and 3.
    auto& actions = t.blocks[2 * g];
    auto& limits = t.blocks[2 * g + 1];
    for (std::size_t row = 0; row < kStyleRows; ++row) {
      for (std::size_t k = 0; k < kStyleSlots; ++k) {
        // Action and limit are replaced together, because a limit means nothing without its
        // action: action 22 with limit 3 becomes action 9 with limit 0, which is unlimited.
        if (actions[row][k] < 0 || actions[row][k] >= kActionCount || limits[row][k] < 0) {
          actions[row][k] = kNoAction;
          limits[row][k] = 0;
        }
      }
    }
  }
  for (std::size_t row = 0; row < kStyleRows; ++row) name_field_copy(t.names[row], file.names[row]);
  waza_pattern_table = t;
  // The use counts belong to the table just replaced, so they restart with it; a failed load
  // leaves both alone.
  for (StyleBlock& used : waza_pattern_used) {
    for (auto& row : used) row.fill(0);
  }
  return true;
}

int certificate_font_size(const char* text) {
  SetFontSize(kCertificateFontSize);
  // The width of the text written across stands for its length when written down the column.
  const int length = GetDrawStringWidth(text, -1);
  if (length <= kCertificateColumnLength) return kCertificateFontSize;
  // Scales in proportion and rounds down, so a text twice the column's length gets half the size.
  // The floor of 1 keeps a very long text from reaching size 0.
  return std::max(1, kCertificateColumnLength * kCertificateFontSize / length);
}

int own_heya_establish() {
  // The steps below index tables with own_heya directly, so it has to be valid before the first of
  // them.
  if (!heya_id_valid(own_heya)) own_heya = 0;
  // Preset wrestlers, then the notice while the population is made.
  if (!preset_choice() || window_gone_check()) return -1;
  ClearDrawScreen();
  DrawString(187, 369, ui(6288), colour_text());
  present_frame();
  if (window_gone_check()) return -1;
  // The population.
  if (rikisi_world_generate() != 0) return -1;
  if (window_gone_check()) return -1;
  // Charge patterns, styles, rank names.
  if (!tables_load() || window_gone_check()) return -1;
  // The options of the new world.
  if (!control_mode_choice() || window_gone_check()) return -1;
  if (!trainer_choice() || window_gone_check()) return -1;
  keiko_limit_entry();
  // keiko_limit_entry returns nothing, so a window closed during its input is noticed only here.
  if (window_gone_check()) return -1;
  // Music and the explanation.
  if (!explanation() || window_gone_check()) return -1;
  // The CSV import, the bout offers.
  if (!csv_import_offer() || window_gone_check()) return -1;
  if (!offers_choice() || window_gone_check()) return -1;
  // The stable's name.
  if (!stable_name() || window_gone_check()) return -1;
  // The first wrestler: hometown, growth type, ring name.
  const int slot = first_own_slot();
  // With no wrestler in the player's stable the three steps are skipped and the founding still
  // goes on to the certificate.
  if (slot >= 0) {
    if (!hometown_choice(slot) || window_gone_check()) return -1;
    if (!growth_type_apply(slot) || window_gone_check()) return -1;
    if (!ring_name(slot) || window_gone_check()) return -1;
  }
  // The certificate.
  if (!certificate() || window_gone_check()) return -1;
  // The derived lists; the music ends with the abilities.
  derived_lists_rebuild(bgm_on == 1);
  if (window_gone_check()) return -1;
  return 0;
}
