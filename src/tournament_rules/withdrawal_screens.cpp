#include "tournament_rules/withdrawal_screens.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_screen.h"
#include "ui/stepped_value.h"

namespace {

constexpr int kFilled = 1;  // DrawBox: a filled box

// ---- the settings page -------------------------------------------------------------
// The losses-in-a-row captions end a half-width space before their chances
// at x 340 ("4 losses").
constexpr int kLossesX = 286;
// The page's headings, rule captions and notes, 12 pixels high in the page's face.
constexpr std::array<ScreenText, 17> kLines = {{
    {10013, 187, 40},        // chance before a tournament
    {10015, 187, 80},        // yokoduna
    {10017, kLossesX, 95},   //   four losses in a row
    {10020, kLossesX, 110},  //   three losses in a row
    {10024, 360, 125},       //   lost, more losses than wins
    {10028, 356, 140},       //   lost, enough losses: a half-width space after "15+ losses"
    {10030, 187, 155},       // oozeki
    {10032, kLossesX, 170},
    {10035, kLossesX, 185},
    {10037, 187, 200},  // the upper ranks
    {10039, kLossesX, 215},
    {10042, kLossesX, 230},
    {10044, 187, 245},  // everybody
    {10045, 200, 260},
    {10047, 187, 290},  // pool limit
    {10049, 187, 320, Ink::red},
    {10050, 187, 335, Ink::red},
}};

constexpr int kStepPauseMs = 150;
// Setting `index`: the rectangle the left button steps up and the right one
// down, its format drawn at the rectangle's top-left unless `x` says otherwise.
StepField value_field(int index, UiRect box, int entry, int x) {
  const auto i = static_cast<std::size_t>(index);
  StepField f{box, kKyuujouSettingRules[i], true, kStepPauseMs, setting_of(kyuujoushousaisettei[i])};
  f.format = entry, f.x = x, f.y = box.y1;
  return f;
}
const std::array<StepField, 21> kFields = {{
    value_field(1, {187, 55, 240, 67}, 10014, 187),    value_field(2, {200, 95, 260, 107}, 10016, 200),
    value_field(12, {340, 95, 376, 107}, 10018, 340),  value_field(3, {200, 110, 260, 122}, 10019, 200),
    value_field(13, {340, 110, 376, 122}, 10021, 340), value_field(5, {200, 125, 250, 137}, 10022, 200),
    value_field(4, {270, 125, 330, 137}, 10023, 270),  value_field(14, {500, 125, 536, 137}, 10025, 500),
    value_field(6, {200, 140, 260, 152}, 10026, 200),  value_field(7, {290, 140, 340, 152}, 10027, 290),
    value_field(15, {420, 140, 456, 152}, 10029, 420), value_field(8, {200, 170, 260, 182}, 10031, 200),
    value_field(16, {340, 170, 376, 182}, 10033, 340), value_field(9, {200, 185, 260, 197}, 10034, 200),
    value_field(17, {340, 185, 376, 197}, 10036, 340), value_field(10, {200, 215, 260, 227}, 10038, 200),
    value_field(18, {340, 215, 376, 227}, 10040, 340), value_field(11, {200, 230, 260, 242}, 10041, 200),
    value_field(19, {340, 230, 376, 242}, 10043, 340), value_field(20, {320, 260, 356, 272}, 10046, 320),
    value_field(0, {187, 305, 240, 317}, 10048, 200),
}};

constexpr int kDefaultsButton = 26;  // and 27
constexpr std::array<ScreenText, 4> kStrip = {{
    {10053, 187, 370},
    {10054, 187, 386},
    {10055, 187, 420, Ink::red},
    {10056, 187, 440, Ink::red},
}};
constexpr std::array<const char*, 1> kFiles = {paths.kyuujoushousaisettei_dat};

// The settings page's frame: the panel page with a taller main area and its
// message strip from y 420.
void page_frame_draw() {
  ui_panel_frame_draw();
  DrawBox(187, 366, 637, 417, colour_black(), kFilled);
  DrawBox(184, 417, 640, 420, colour_frame(), kFilled);
}
void defaults_label_draw() { slot_label_draw(kDefaultsButton, 10052, Ink::panel_choice); }
bool defaults_clicked() {
  if (!ui_panel_row_clicked(kDefaultsButton / 2)) return false;
  kyuujoushousaisettei = kKyuujoushousaiDefault;
  return true;
}

SettingsScreen settings_page() {
  SettingsScreen s{.title = 10012, .frame_draw = page_frame_draw, .lines = kLines, .more_draw = defaults_label_draw};
  s.frame_fills_panel = true;
  s.small_in_plain_face = true;
  s.fields = kFields;
  s.press = defaults_clicked;
  s.press_pause_ms = kStepPauseMs;
  s.back_label = 10051;
  s.help = kStrip;
  s.leave_files = kFiles;
  s.pause_then_redraw = true;
  return s;
}

// ---- the history page -------------------------------------------------------------
const SteppedValue kPageField = [] {
  SteppedValue field;
  field.up = {328, 350, 360, 366};
  field.down = {200, 350, 232, 366};
  field.rule = {0, kKyuujouLastPage, 1, false};
  field.format = 10010;
  field.x = 200;
  field.y = 350;
  field.shown_offset = 1;
  field.pause_ms = 200;
  return field;
}();

std::string history_path(int slot) { return numbered_path(paths.kyuujou_n_dat, slot); }

void history_row_draw(const KyuujouEntry& e, int y) {
  const char* rank = rank_class_name(e.banduke_nameid);
  if (e.banduke_suuji != 0) {
    DrawFormatString(187, y, colour_text(), ui(10008), e.year, e.month, rank, static_cast<int>(e.banduke_suuji),
                     e.kyuujou_days, e.kyuujou_riyuu);
  } else {
    DrawFormatString(187, y, colour_text(), ui(10009), e.year, e.month, rank, e.kyuujou_days, e.kyuujou_riyuu);
  }
}

// A wrestler never absent: his empty history says so at its first row.
constexpr int kNoWithdrawals = 14401;

// The rows of the page shown; false when the file cannot be opened.
bool history_rows_draw(int slot) {
  std::FILE* f = plat::open_file(history_path(slot).c_str(), "rb");
  if (f == nullptr) return false;
  const bool none = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) < kKyuujouEntryBytes;
  const long first = static_cast<long>(kyuujou_page) * kKyuujouPageRows * kKyuujouEntryBytes;
  std::array<std::uint8_t, kKyuujouPageRows * kKyuujouEntryBytes> bytes{};
  std::size_t got = 0;
  if (std::fseek(f, first, SEEK_SET) == 0) got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  if (none) DrawString(187, 44, ui(kNoWithdrawals), colour_text());
  for (std::size_t i = 0; i < got / kKyuujouEntryBytes; ++i) {
    KyuujouEntry e{};
    fields_read(kyuujou_entry_fields(), &e, bytes.data() + i * kKyuujouEntryBytes);
    history_row_draw(e, 44 + 16 * static_cast<int>(i));
  }
  return true;
}

bool history_file_opens(int slot) {
  std::FILE* f = plat::open_file(history_path(slot).c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// The message of a history file that cannot be opened, on the kit's notice.
void history_missing_show(int slot) {
  notice_page({{format_checked(ui(10007), {FormatArg(path_shown(history_path(slot)))}), 187, 369, colour_text()}});
}

}  // namespace

void kyuujoushousaisettei_draw() { settings_screen_draw(settings_page()); }

void kyuujoushousaisettei_edit() { settings_screen_run(settings_page()); }

bool kyuujou_history_draw(int slot) {
  ClearDrawScreen();
  ui_frame_draw();
  DrawFormatString(240, 24, colour_text(), ui(10006), sikona_table[static_cast<std::size_t>(slot)].data());
  const bool opened = history_rows_draw(slot);
  stepped_value_draw(kPageField, kyuujou_page, colour_choice());
  slot_label_draw(0, 10011, Ink::green);
  present_frame();
  return opened;
}

void kyuujou_history_show(int slot) {
  if (slot < 0 || slot >= kRikisiCount) return;
  if (!history_file_opens(slot)) history_missing_show(slot);
  kyuujou_history_draw(slot);
  for (;;) {
    if (window_gone_check()) return;
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (ui_panel_row_clicked(0)) return;
    // The tab row ui_frame_draw shows answers as on the tab screens; the
    // own-stable tab, where the history is opened, leads back there.
    if (const ScreenId tab = ui_tab_row_clicked(-1); tab != ScreenId::none) {
      screen_id = tab;
      return;
    }
    if (stepped_value_clicked(kPageField, kyuujou_page)) kyuujou_history_draw(slot);
  }
}
