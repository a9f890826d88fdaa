#include "tournament_rules/withdrawal_screens.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/stepped_value.h"

namespace {

constexpr int kSmallFont = 12, kNormalFont = 16;
constexpr int kFilled = 1;  // DrawBox: a filled box

// ---- the settings page -------------------------------------------------------------
enum class Ink { text, warning };

struct Label {
  int entry;
  int x, y;
  Ink ink;
};
// The losses-in-a-row captions end a half-width space before their chances
// at x 340 ("4 losses").
constexpr int kLossesX = 286;
// The page's title, headings, rule captions and notes, font 12.
constexpr std::array<Label, 18> kLabels = {{
    {10012, 100, 6, Ink::text},         // title
    {10013, 187, 40, Ink::text},        // chance before a tournament
    {10015, 187, 80, Ink::text},        // yokoduna
    {10017, kLossesX, 95, Ink::text},   //   four losses in a row
    {10020, kLossesX, 110, Ink::text},  //   three losses in a row
    {10024, 360, 125, Ink::text},       //   lost, more losses than wins
    {10028, 356, 140, Ink::text},       //   lost, enough losses: a half-width space after "15+ losses"
    {10030, 187, 155, Ink::text},       // oozeki
    {10032, kLossesX, 170, Ink::text},
    {10035, kLossesX, 185, Ink::text},
    {10037, 187, 200, Ink::text},  // the upper ranks
    {10039, kLossesX, 215, Ink::text},
    {10042, kLossesX, 230, Ink::text},
    {10044, 187, 245, Ink::text},  // everybody
    {10045, 200, 260, Ink::text},
    {10047, 187, 290, Ink::text},  // pool limit
    {10049, 187, 320, Ink::warning},
    {10050, 187, 335, Ink::warning},
}};

// One setting on the page: its index, the rectangle that steps it and its
// format entry, drawn at the rectangle's top-left unless `x` says otherwise.
struct ValueRow {
  int index;
  UiRect box;
  int entry;
  int x;
};
constexpr std::array<ValueRow, 21> kValueRows = {{
    {1, {187, 55, 240, 67}, 10014, 187},    {2, {200, 95, 260, 107}, 10016, 200},
    {12, {340, 95, 376, 107}, 10018, 340},  {3, {200, 110, 260, 122}, 10019, 200},
    {13, {340, 110, 376, 122}, 10021, 340}, {5, {200, 125, 250, 137}, 10022, 200},
    {4, {270, 125, 330, 137}, 10023, 270},  {14, {500, 125, 536, 137}, 10025, 500},
    {6, {200, 140, 260, 152}, 10026, 200},  {7, {290, 140, 340, 152}, 10027, 290},
    {15, {420, 140, 456, 152}, 10029, 420}, {8, {200, 170, 260, 182}, 10031, 200},
    {16, {340, 170, 376, 182}, 10033, 340}, {9, {200, 185, 260, 197}, 10034, 200},
    {17, {340, 185, 376, 197}, 10036, 340}, {10, {200, 215, 260, 227}, 10038, 200},
    {18, {340, 215, 376, 227}, 10040, 340}, {11, {200, 230, 260, 242}, 10041, 200},
    {19, {340, 230, 376, 242}, 10043, 340}, {20, {320, 260, 356, 272}, 10046, 320},
    {0, {187, 305, 240, 317}, 10048, 200},
}};

constexpr int kLeaveButton = 16;     // and 17
constexpr int kDefaultsButton = 26;  // and 27
constexpr int kStepPauseMs = 150;
constexpr int kLeavePauseMs = 200;

struct StripLine {
  int entry;
  int y;
  Ink ink;
};
constexpr std::array<StripLine, 4> kStripLines = {{
    {10053, 370, Ink::text},
    {10054, 386, Ink::text},
    {10055, 420, Ink::warning},
    {10056, 440, Ink::warning},
}};

unsigned colour_of(Ink ink) { return ink == Ink::warning ? colour_warning() : colour_text(); }

SteppedValue value_field(const ValueRow& row) {
  SteppedValue field;
  field.up = field.down = row.box;
  field.rule = kKyuujouSettingRules[static_cast<std::size_t>(row.index)];
  field.format = row.entry;
  field.x = row.x;
  field.y = row.box.y1;
  field.pause_ms = kStepPauseMs;
  return field;
}

std::int32_t& setting(const ValueRow& row) { return kyuujoushousaisettei[static_cast<std::size_t>(row.index)]; }

bool button_pair_clicked(int left) { return ui_button_a_clicked(left) == 1 || ui_button_a_clicked(left + 1) == 1; }

void caption_at_button(int button, int entry, unsigned colour) {
  const auto b = static_cast<std::size_t>(button);
  DrawString(button_table_a.left[b], button_table_a.top[b], ui(entry), colour);
}

// The settings page's frame: the panel page with a taller main area and its
// message strip from y 420.
void settings_frame_draw() {
  ui_panel_frame_draw();
  DrawBox(187, 366, 637, 417, colour_black(), kFilled);
  DrawBox(184, 417, 640, 420, colour_frame(), kFilled);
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

// The message of a history file that cannot be opened, waited on.
void history_missing_show(int slot) {
  ClearDrawScreen();
  DrawFormatString(187, 369, colour_text(), ui(10007), path_shown(history_path(slot)).c_str());
  present_frame();
  wait_input_release_press();
}

}  // namespace

void kyuujoushousaisettei_draw() {
  settings_frame_draw();
  SetFontSize(kSmallFont);
  for (const Label& l : kLabels) DrawString(l.x, l.y, ui(l.entry), colour_of(l.ink));
  for (const ValueRow& row : kValueRows) stepped_value_draw(value_field(row), setting(row), colour_choice());
  SetFontSize(kNormalFont);
  caption_at_button(kLeaveButton, 10051, colour_panel_choice());
  caption_at_button(kDefaultsButton, 10052, colour_panel_choice());
  for (const StripLine& s : kStripLines) DrawString(187, s.y, ui(s.entry), colour_of(s.ink));
  present_frame();
  window_gone_check();
}

void kyuujoushousaisettei_edit() {
  kyuujoushousaisettei_draw();
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (button_pair_clicked(kLeaveButton)) {
      if (settings_row_save(paths.kyuujoushousaisettei_dat) != 0) file_unwritable_end(paths.kyuujoushousaisettei_dat);
      WaitTimer(kLeavePauseMs);
      return;
    }
    bool changed = false;
    if (button_pair_clicked(kDefaultsButton)) {
      kyuujoushousaisettei = kKyuujoushousaiDefault;
      WaitTimer(kStepPauseMs);
      changed = true;
    }
    for (const ValueRow& row : kValueRows) {
      if (changed) break;
      changed = stepped_value_clicked(value_field(row), setting(row));
    }
    if (changed) kyuujoushousaisettei_draw();
    if (window_gone_check()) return;
  }
}

bool kyuujou_history_draw(int slot) {
  ClearDrawScreen();
  ui_frame_draw();
  DrawFormatString(240, 24, colour_text(), ui(10006), sikona_table[static_cast<std::size_t>(slot)].data());
  const bool opened = history_rows_draw(slot);
  stepped_value_draw(kPageField, kyuujou_page, colour_choice());
  caption_at_button(0, 10011, colour_choice());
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
    if (button_pair_clicked(0)) return;
    // The tab row ui_frame_draw shows answers as on the tab screens; the
    // own-stable tab, where the history is opened, leads back there.
    if (const ScreenId tab = ui_tab_row_clicked(-1); tab != ScreenId::none) {
      screen_id = tab;
      return;
    }
    if (stepped_value_clicked(kPageField, kyuujou_page)) kyuujou_history_draw(slot);
  }
}
