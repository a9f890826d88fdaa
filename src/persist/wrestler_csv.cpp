#include "persist/wrestler_csv.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/file_set.h"
#include "model/paths.h"
#include "model/rikisi.h"
#include "model/saturate.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/csv_snapshot.h"
#include "persist/world_load.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "world/derived_lists.h"
#include "world/styles.h"

std::uint8_t csv_import_on_founding = 0;

namespace {
void csv_import_program_start() { csv_import_on_founding = 0; }
[[maybe_unused]] const bool registered = world_reset_register(&csv_import_program_start);

// ---- the column table -------------------------------------------------------------------
constexpr int kNameBytes = 10;        // a ring name's bytes kept by the import
constexpr int kNameRecordBytes = 12;  // one record of the scratch name table
constexpr int kMaxHeyaMembers = 20;
// Ages a world holds: wrestlers retire from 41 on, so even the oldest an
// import can leave gains only a few years at the year roll before he goes.
constexpr std::int32_t kAgeTop = 99;

// The twelve leading columns: the seven reference columns (export only) and
// the five stored ones. Text columns are written without their commas.
struct LeadColumn {
  const char* header;  // UTF-8
  void (*write)(std::string& line, const RikisiRecord& r, int slot);
  void (*read)(RikisiRecord& r, std::int32_t v);  // nullptr: ignored by the import
};

void text_field(std::string& line, const char* text, std::size_t width) {
  for (std::size_t i = 0; i < width && text[i] != '\0'; ++i) {
    if (text[i] != ',') line += text[i];
  }
  line += ',';
}
// One signed byte from the low eight bits of a field's number.
std::int8_t low_byte(std::int32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF)); }

const std::array<LeadColumn, 12> kLeadColumns = {{
    {"所属部屋(参考列)",
     [](std::string& l, const RikisiRecord& r, int) { text_field(l, heya_name_of(r.heyaID).data(), 12); }, nullptr},
    {"四股名(参考列)", [](std::string& l, const RikisiRecord&, int s) { text_field(l, ring_name_of(s).data(), 12); },
     nullptr},
    {"既定の作戦名(参考列)",
     [](std::string& l, const RikisiRecord& r, int) {
       const char* name = style_name(r.sakusen);
       text_field(l, name, std::strlen(name));
     },
     nullptr},
    {"番付順(参考列)", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.banduke_jun); }, nullptr},
    {"番付名(参考列)",
     [](std::string& l, const RikisiRecord& r, int) { text_field(l, rank_class_name(r.banduke_nameid), 12); }, nullptr},
    {"番付数字(参考列)", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.banduke_suuji); }, nullptr},
    {"通算力士ID(参考列)", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.rikisiID); }, nullptr},
    {"所属部屋ID", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.heyaID); },
     [](RikisiRecord& r, std::int32_t v) {
       r.heyaID = low_byte(v);
       if (!heya_id_valid(r.heyaID)) r.heyaID = 1;
     }},
    {"年齢", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.age); },
     [](RikisiRecord& r, std::int32_t v) { r.age = std::clamp(v, 0, kAgeTop); }},
    {"老化開始年齢", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.rouka_age); },
     [](RikisiRecord& r, std::int32_t v) { r.rouka_age = std::clamp(v, 0, kAgeTop); }},
    {"輪廻", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.rinne); },
     [](RikisiRecord& r, std::int32_t v) {
       r.rinne = low_byte(v);
       if (r.rinne != 0 && r.rinne != 1) r.rinne = 0;
     }},
    {"作戦(0-23)", [](std::string& l, const RikisiRecord& r, int) { csv_field(l, r.sakusen); },
     [](RikisiRecord& r, std::int32_t v) { r.sakusen = v >= 0 && v < kStyleCount ? v : 0; }},
}};

// The 37 ability columns, row for row with nouryoku_csv_columns. Each range
// holds every value a wrestler of a world can hold: what generation, growth,
// ageing and the parameter editor give. A single value follows the range rule
// (outside low..top becomes `reset`); a pair's current value does the same
// within low..top + slack and its potential column (headed "左の潜在値") the
// potential rule (below the current value by more than `slack`, or above top,
// becomes the current value). The stubbornness column carries the shown
// value, 100 minus the stored one.
enum class AbilityRule { range, pair, ganko };
struct AbilityColumn {
  const char* header;  // UTF-8
  AbilityRule rule;
  std::int32_t low, top;
  std::int32_t reset = low;
  std::int32_t slack = 0;  // how far the current value may stand above its potential
};
constexpr const char* kPotentialHeader = "左の潜在値";
// Ageing takes the stamina base down only while the stamina (base + agility
// of at most 99 + 80) is above 20, so it stops above -170; the floor leaves
// room beyond that and keeps the stamina sums of the bouts far from overflow.
constexpr std::int32_t kStaminaBaseFloor = -999;

constexpr std::array<AbilityColumn, kNouryokuColumns> kAbilityColumns = {{
    {"身長(160-220)", AbilityRule::pair, 160, 220},
    {"体重(70-250)", AbilityRule::pair, 70, 250},
    {"積極性", AbilityRule::range, 1, 300},                    // the editor reaches 300
    {"敏捷性(潜在値10-300)", AbilityRule::range, 1, 300, 10},  // ageing stops at 1 or 2
    {"突進力", AbilityRule::pair, 1, 99},
    {"蹴る力(1-199)", AbilityRule::pair, 1, 199},
    {"右腕力", AbilityRule::pair, 1, 99},
    {"左腕力", AbilityRule::pair, 1, 99},
    {"バランス", AbilityRule::pair, 1, 99},
    {"立会術", AbilityRule::pair, 1, 99},
    {"突き", AbilityRule::pair, 1, 99},
    {"右脇堅", AbilityRule::pair, 1, 99},
    {"左脇堅", AbilityRule::pair, 1, 99},
    {"あてがい", AbilityRule::pair, 1, 99},
    {"右返し", AbilityRule::pair, 1, 99},
    {"左返し", AbilityRule::pair, 1, 99},
    {"右絞り", AbilityRule::pair, 1, 99},
    {"左絞り", AbilityRule::pair, 1, 99},
    {"右抱込", AbilityRule::pair, 1, 99},
    {"左抱込", AbilityRule::pair, 1, 99},
    {"ひきつけ(1-199)", AbilityRule::pair, 1, 199},
    {"右握力", AbilityRule::pair, 1, 99},
    {"左握力", AbilityRule::pair, 1, 99},
    {"スタミナ(潜在値0-99)", AbilityRule::range, kStaminaBaseFloor, 99, 0},
    {"根性", AbilityRule::range, 1, 300},      // the editor reaches 300
    {"粘り", AbilityRule::pair, 1, 99, 1, 1},  // the editor sets it one above its potential
    {"足運び", AbilityRule::pair, 1, 99},
    {"柔軟性", AbilityRule::range, 1, 99},
    {"頑固", AbilityRule::ganko, 1, 99},
    {"右上手投", AbilityRule::pair, 1, 99},
    {"左上手投", AbilityRule::pair, 1, 99},
    {"右下手投", AbilityRule::pair, 1, 99},
    {"左下手投", AbilityRule::pair, 1, 99},
    {"右小手投", AbilityRule::pair, 1, 99},
    {"左小手投", AbilityRule::pair, 1, 99},
    {"右掬い投", AbilityRule::pair, 1, 99},
    {"左掬い投", AbilityRule::pair, 1, 99},
}};

// The columns of the data file, in order: the lead columns, then each ability
// and its potential where it has one.
constexpr int column_count() {
  int n = static_cast<int>(std::tuple_size_v<decltype(kLeadColumns)>);
  for (const AbilityColumn& a : kAbilityColumns) n += a.rule == AbilityRule::pair ? 2 : 1;
  return n;
}
static_assert(column_count() == kWrestlerCsvColumns);

std::string header_line() {
  std::string utf8;
  for (const LeadColumn& c : kLeadColumns) utf8 += std::string(c.header) + ",";
  for (const AbilityColumn& a : kAbilityColumns) {
    utf8 += std::string(a.header) + ",";
    if (a.rule == AbilityRule::pair) utf8 += std::string(kPotentialHeader) + ",";
  }
  utf8.pop_back();
  return plat::cp932_from_utf8(utf8) + kCsvLineEnd;
}

std::string data_row(int slot) {
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  std::string line;
  for (const LeadColumn& c : kLeadColumns) c.write(line, r, slot);
  for (std::size_t k = 0; k < kAbilityColumns.size(); ++k) {
    const AbilityColumn& a = kAbilityColumns[k];
    const NouryokuColumn& field = nouryoku_csv_columns[k];
    const std::int32_t v = r.nouryoku.*field.value;
    csv_field(line, a.rule == AbilityRule::ganko ? 100 - std::int64_t{v} : std::int64_t{v});
    if (a.rule == AbilityRule::pair) csv_field(line, r.nouryoku.*field.senzai);
  }
  line.pop_back();
  return line + kCsvLineEnd;
}

// Stores the numbers of one data row into its wrestler's record, column by
// column, so that a potential sees the current value stored just before it.
void data_row_apply(RikisiRecord& r, const std::array<std::int32_t, kWrestlerCsvColumns>& v) {
  std::size_t col = 0;
  for (const LeadColumn& c : kLeadColumns) {
    if (c.read != nullptr) c.read(r, v[col]);
    ++col;
  }
  for (std::size_t k = 0; k < kAbilityColumns.size(); ++k) {
    const AbilityColumn& a = kAbilityColumns[k];
    const NouryokuColumn& field = nouryoku_csv_columns[k];
    std::int32_t& value = r.nouryoku.*field.value;
    const std::int32_t read = v[col++];
    if (a.rule == AbilityRule::ganko) {
      value = saturate_i32(100 - std::int64_t{read});
      if (value < a.low || value > a.top) value = a.low;
      continue;
    }
    value = read < a.low || read > a.top + a.slack ? a.reset : read;
    if (a.rule != AbilityRule::pair) continue;
    std::int32_t& potential = r.nouryoku.*field.senzai;
    const std::int32_t p = v[col++];
    potential = p < value - a.slack || p > a.top ? value : p;
  }
}

// ---- reading the files --------------------------------------------------------------------
// The lines of a file: CR LF, LF and CR each end one; a line end at the very
// end of the file opens no further line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// An import file read within its bound: a FileReadResult.
int file_text_read(const char* path, std::string& text) {
  std::vector<std::uint8_t> bytes;
  const int read = file_read_within(path, kPlayerCsvMaxBytes, bytes);
  text.assign(bytes.begin(), bytes.end());
  return read;
}

using NameTable = std::array<std::array<char, kNameRecordBytes>, kRikisiCount>;

// The name file: exactly 708 lines of defined CP932 characters, no
// byte-order mark; each kept up to 10 bytes, cut between characters, and
// what is kept must be a name.
bool names_parse(const std::string& text, NameTable& names) {
  if (text.starts_with("\xEF\xBB\xBF")) return false;
  const std::vector<std::string_view> lines = lines_of(text);
  if (lines.size() != static_cast<std::size_t>(kRikisiCount)) return false;
  names = {};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view kept = lines[i].substr(0, plat::cp932_cut_length(lines[i], kNameBytes));
    if (!plat::cp932_defined_printable(lines[i]) || !name_text_valid(kept)) return false;
    std::memcpy(names[i].data(), kept.data(), kept.size());
  }
  return true;
}

// A field's number: its digits in order, negative when a minus sign comes
// before the first digit, every other character passed over, saturating at
// the int32 maximum (or its negative); 0 without digits.
std::int32_t field_number(std::string_view field) {
  std::int64_t v = 0;
  bool digits = false, negative = false;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      digit_push(v, c - '0');
      digits = true;
    } else if (c == '-' && !digits) {
      negative = true;
    }
  }
  return static_cast<std::int32_t>(negative ? -v : v);
}

using DataRows = std::vector<std::array<std::int32_t, kWrestlerCsvColumns>>;

// The data file: the header and 708 rows, each of exactly 80 fields.
bool data_parse(const std::string& text, DataRows& rows) {
  const std::vector<std::string_view> lines = lines_of(text);
  if (lines.size() != static_cast<std::size_t>(kRikisiCount) + 1) return false;
  rows.assign(kRikisiCount, {});
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::string_view line = lines[l];
    if (std::count(line.begin(), line.end(), ',') != kWrestlerCsvColumns - 1) return false;
    if (l == 0) continue;
    auto& row = rows[l - 1];
    for (int col = 0; col < kWrestlerCsvColumns; ++col) {
      const std::size_t end = std::min(line.find(','), line.size());
      row[static_cast<std::size_t>(col)] = field_number(line.substr(0, end));
      line.remove_prefix(std::min(end + 1, line.size()));
    }
  }
  return true;
}

// ---- the screens ---------------------------------------------------------------------------
bool world_missing() { return game_state == kGameStateNoWorld; }
bool play_mode_blocks() { return play_mode() != kPlayModeComputerTraining || game_mode[kGameModeOwnHeyaOnly] == 1; }

// The gates shared by both routines: no world (back to the system tab), or a
// play mode that keeps the computer stables' wrestlers out of reach. True
// when the routine may go on.
bool gates_pass(int first_entry) {
  if (world_missing()) {
    notice_show({{first_entry, 187, 369}, {first_entry + 1, 187, 433}}, true);
    screen_id = ScreenId::system_tab;
    return false;
  }
  if (play_mode_blocks()) {
    notice_show({{first_entry + 2, 187, 369}, {first_entry + 3, 187, 433}}, true);
    return false;
  }
  return true;
}

// ---- the confirmations ----------------------------------------------------------------
// A line of a confirmation: a text entry at (187, y), grey or red.
constexpr ScreenText page_line(int entry, int y, Ink ink = Ink::grey) { return {entry, 187, y, ink}; }

// A confirmation: its lines, then its green line of the two answers.
struct Confirmation {
  std::span<const ScreenText> lines;
  int answers;
};

// clang-format off
constexpr std::array<ScreenText, 7> kExportLines = {{
    page_line(6263, 100, Ink::red), page_line(6264, 120, Ink::red),
    page_line(6265, 369),           page_line(6266, 385),           page_line(6267, 401),
    page_line(6268, 417),           page_line(6269, 433),
}};
constexpr std::array<ScreenText, 11> kImportLines = {{
    page_line(6230, 100, Ink::red), page_line(6231, 120, Ink::red),
    page_line(6232, 140),           page_line(6233, 157),           page_line(6234, 180),           page_line(6235, 200),
    page_line(6236, 369),           page_line(6237, 385),           page_line(6238, 401),
    page_line(6239, 417),           page_line(6240, 433),
}};
// clang-format on
constexpr Confirmation kExportConfirmation{kExportLines, 6270};
constexpr Confirmation kImportConfirmation{kImportLines, 6241};

// The page on the standard frame, then a press of either button under its
// green line (ui_answers_choose): inside the first area it goes on, inside
// the second it returns; a press anywhere else waits for another. True when
// it goes on.
bool confirmed(const Confirmation& page) {
  ui_frame_screen();
  screen_texts_draw(page.lines);
  return ui_answers_choose(page.answers) == 0;
}

}  // namespace

// ---- export ------------------------------------------------------------------------------
std::string wrestler_csv_names_text() {
  std::string text;
  for (int p = 0; p < kRikisiCount; ++p) {
    text += text_of(ring_name_of(banduke_order[static_cast<std::size_t>(p)]));
    text += kCsvLineEnd;
  }
  return text;
}

std::string wrestler_csv_data_text() {
  std::string text = header_line();
  for (int p = 0; p < kRikisiCount; ++p) {
    const std::int32_t slot = banduke_order[static_cast<std::size_t>(p)];
    text += data_row(rikisi_slot_valid(slot) ? slot : 0);
  }
  return text;
}

namespace {
// The exported pair: one set of files, put in place together.
const std::array<std::string, 2>& export_members() {
  static const std::array<std::string, 2> members = {paths.output_namestring_rikisi_csv,
                                                     paths.output_rikisiuwagakidata_csv};
  return members;
}
}  // namespace

// The export's own failures of the pair's commit; the second line is 6272's.
constexpr int kExportNotCommitted = 14403;
constexpr int kExportCompletedLater = 14404;

void wrestler_csv_recover() { file_set_recover(paths.output_journal, export_members()); }

void rikisi_csv_export() {
  if (!gates_pass(6259) || window_gone_check()) return;
  if (!confirmed(kExportConfirmation) || window_gone_check() || !folder_lock_kept()) return;
  plat::input_backlog_mark();
  banduke_order_rebuild();
  wrestler_csv_recover();
  // Both files staged (each with its own message when it cannot be), then put
  // in place together: a cut leaves the old pair or the new one.
  struct Output {
    std::string (*text)();
    int message;
  };
  const std::array<Output, 2> outputs = {{{wrestler_csv_names_text, 6271}, {wrestler_csv_data_text, 6273}}};
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const std::string text = outputs[i].text();
    const FileSetFile file{export_members()[i], text.data(), text.size()};
    const bool staged = file_set_stage(std::span(&file, 1));
    if (!staged || window_gone_check()) {
      file_set_discard(export_members());
      if (!staged) message_pair(outputs[i].message, outputs[i].message + 1, colour_white());
      return;
    }
  }
  // A pair not committed leaves the old pair; one committed whose renames did
  // not all go is put in place by the next start or export.
  switch (file_set_commit(paths.output_journal, export_members())) {
    case 0: break;
    case -1: message_pair(kExportNotCommitted, 6272, colour_white()); return;
    default: message_pair(kExportCompletedLater, 6272, colour_white()); return;
  }
  if (window_gone_check()) return;
  notice_show({{6275, 187, 369}, {6276, 187, 385}, {6277, 187, 401}, {6278, 187, 433}}, true);
}

// ---- import ------------------------------------------------------------------------------
int wrestler_csv_import_apply(bool& names_read, bool& data_read) {
  names_read = data_read = false;
  banduke_order_rebuild();

  // Both parts are read and checked whole before anything changes.
  // A file that is not a regular one, or too large, refuses the import unread.
  std::string names_text, data_text;
  const int names_got = file_text_read(paths.input_namestring_rikisi_csv, names_text);
  if (names_got == file_read_refused) return kCsvImportRefused;
  const int data_got = file_text_read(paths.input_rikisiuwagakidata_csv, data_text);
  if (data_got == file_read_refused) return kCsvImportRefused;
  NameTable names{};
  const bool names_ok = names_got == file_read_ok && names_parse(names_text, names);
  DataRows rows;
  const bool data_ok = data_got == file_read_ok && data_parse(data_text, rows);

  // The names go through their scratch table and are used as read back.
  if (names_ok) {
    if (file_write_replace(paths.input_namestring_rikisi_dat, names.data(), sizeof names) != 0) {
      return kCsvImportScratchUnwritten;
    }
    std::vector<std::uint8_t> back;
    if (!file_read_all(paths.input_namestring_rikisi_dat, back) || back.size() != sizeof names) {
      return kCsvImportScratchUnread;
    }
    std::memcpy(names.data(), back.data(), sizeof names);
  }

  // The staged records, and the stable sizes they would give, counted in full.
  std::vector<RikisiRecord> staged;
  if (data_ok) {
    staged.assign(rikisi_table.begin(), rikisi_table.end());
    for (int p = 0; p < kRikisiCount; ++p) {
      const std::int32_t slot = banduke_order[static_cast<std::size_t>(p)];
      if (!rikisi_slot_valid(slot)) continue;
      data_row_apply(staged[static_cast<std::size_t>(slot)], rows[static_cast<std::size_t>(p)]);
    }
    std::array<int, kHeyaCount> members{};
    for (const RikisiRecord& r : staged) {
      if (heya_id_valid(r.heyaID)) ++members[static_cast<std::size_t>(r.heyaID)];
    }
    if (std::any_of(members.begin(), members.end(), [](int n) { return n > kMaxHeyaMembers; })) {
      return kCsvImportStableFull;
    }
  }

  // Applied in one step; an import that applies neither part changes nothing.
  if (!names_ok && !data_ok) return kCsvImportApplied;
  if (names_ok) {
    for (auto& n : sikona_table) n.fill('\0');
    for (int p = 0; p < kRikisiCount; ++p) {
      const std::int32_t slot = banduke_order[static_cast<std::size_t>(p)];
      if (!rikisi_slot_valid(slot)) continue;
      const std::int32_t row = rikisi_table[static_cast<std::size_t>(slot)].sikona_no;
      auto& name = sikona_table[static_cast<std::size_t>(rikisi_slot_valid(row) ? row : slot)];
      std::memcpy(name.data(), names[static_cast<std::size_t>(p)].data(), kNameBytes);
    }
  }
  if (data_ok) std::copy(staged.begin(), staged.end(), rikisi_table.begin());
  for (RikisiRecord& r : rikisi_table) binnshousei_derive(r.nouryoku);
  heya_member_count_rebuild();
  heya_members_rebuild();
  ranking_lists_rebuild();
  names_read = names_ok;
  data_read = data_ok;
  return kCsvImportApplied;
}

int rikisi_csv_import() {
  const bool founding = csv_import_on_founding == 1;
  csv_import_on_founding = 0;
  if (!founding) {
    if (!gates_pass(6226)) return window_gone_check() ? -1 : 0;
    if (!confirmed(kImportConfirmation)) return window_gone_check() ? -1 : 0;
  }
  if (window_gone_check()) return -1;

  bool names_read = false, data_read = false;
  switch (wrestler_csv_import_apply(names_read, data_read)) {
    case kCsvImportScratchUnwritten: message_pair(6242, 6243, colour_white()); break;
    case kCsvImportScratchUnread: message_pair(6244, 6245, colour_white()); break;
    case kCsvImportRefused: file_refused_notice(file_failure_last(), kPlayerCsvMaxBytes); break;
    case kCsvImportStableFull:
      notice_show({{6246, 100, 100}, {6247, 187, 385}, {6248, 187, 401}, {6249, 187, 433}}, true);
      break;
    default:
      if (founding && names_read) csv_import_on_founding = 1;
      if (window_gone_check()) return -1;
      if (names_read && data_read) {
        notice_show({{6250, 187, 369}, {6251, 187, 385}, {6252, 187, 401}}, true);
      } else if (names_read) {
        notice_show({{6253, 187, 385}, {6254, 187, 401}}, true);
      } else if (data_read) {
        notice_show({{6255, 187, 369}, {6256, 187, 401}}, true);
      } else {
        notice_show({{6257, 187, 401}, {6258, 187, 433}}, true);
      }
      break;
  }
  return window_gone_check() ? -1 : 0;
}
