/*
 * Builds CSV lines from the world tables and streams them to disk. csv_temp_write walks
 * kSnapshots, and each entry gives csv_file_write a path, a header, a row count and a function
 * that makes one row. Those row functions append fields that each end in a comma, and csv_line_end
 * turns the last comma into the line end. The calendar columns come from the global year and
 * month, so a file shows the moment it was written. A failed file or a closed window stops the
 * run.
 */
#include "persist/csv_snapshot.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"

const char* const kCsvItimonHeader = "一門ID,一門名,年,月,一門の主部屋ID";
// Twenty names for the twenty fields of csv_tosiyori_row, in its order; a field added there needs
// its name here at the same place.
const char* const kCsvTosiyoriHeader =
    "年寄ID,年寄名,年,月,年齢,カテ,就任年,部屋ID,部屋名,一門ID,一門名,現役時通算力士ID,現役時四股名,師匠フラグ,"
    "人望,理事フラグ,継承者通算力士ID,継承予定力士,継承者年寄ID,継承予定年寄";
// nouryoku_temp_row writes the first six columns itself and csv_ability_columns_append the 37
// after them, so the ability names must follow the order of nouryoku_csv_columns.
const char* const kCsvNouryokuTempHeader =
    "所属部屋,四股名,力士ID,年,月,年齢,身長,体重,積極性,敏捷性,突進力,蹴る力,右腕力,左腕力,バランス,立会術,突き,"
    "右脇堅,左脇堅,あてがい,右返し,左返し,右絞り,左絞り,右抱込,左抱込,ひきつけ,右握力,左握力,スタミナ,根性,粘り,"
    "足運び,柔軟性,頑固,右上手投,左上手投,右下手投,左下手投,右小手投,左小手投,右掬い投,左掬い投";
const char* const kCsvMaxNouryokuTempHeader =
    "heyaID,rikisiID,year,month,age,sinchou,taijuu,sekkyokusei,binnshousei_na,tossinnryoku,kerutikara,"
    "migiwanryoku,hidariwanryoku,baransu,tatiaijutu,tuki,migiwakikatasa,hidariwakikatasa,ategai,migikaesi,"
    "hidarikaesi,migisibori,hidarisibori,migikakaekomi,hidarikakaekomi,hikituke,migiakuryoku,hidariakuryoku,"
    "sutamina_na,konjou,nebari,asihakobi,juunansei,ganko,migiuwatenage,hidariuwatenage,migisitatenage,"
    "hidarisitatenage,migikotenage,hidarikotenage,migisukuinage,hidarisukuinage";

namespace {

// Integer members of different widths widen to this overload, while fixed char arrays pick the
// template below.
void field(std::string& line, std::int64_t value) { csv_field(line, value); }
template <std::size_t N>
void field(std::string& line, const std::array<char, N>& text) {
  csv_field_text(line, text);
}
void empty_field(std::string& line) { line += ','; }
void line_end(std::string& line) { csv_line_end(line); }

bool itimon_ok(std::int32_t id) { return id >= 0 && id < kItimonCount; }
bool tosiyori_ok(std::int32_t row) { return row >= 0 && row < kTosiyoriCount; }

// The elder's category mark: the first two bytes of its entry.
void mark_field(std::string& line, const TosiyoriRecord& t, int mark_entry) {
  int offset = -1;
  if (t.keishousha_rikisi != -1 && t.sisyou_flag == 1) {
    offset = 0;
  } else if (t.keishousha_rikisi != -1) {
    // Reached only when sisyou_flag is not 1: a named successor wrestler outranks the category in
    // either case.
    offset = 1;
  } else if (t.cate >= 1 && t.cate <= 4) {
    // Category 3 gives offset 4, so with kCsvTempTosiyoriMarks the entry is 4695 + 4 = 4699.
    offset = 1 + t.cate;
  } else if (t.cate >= 5) {
    offset = 6;
  }
  if (offset >= 0) {
    const char* text = ui(mark_entry + offset);
    line += text_field_view(text, 2);
  }
  // Written even when no mark applies (category 0 or below and no successor wrestler), so the
  // later columns keep their places.
  line += ',';
}

std::int64_t ability_value(const NouryokuBlock& n, const NouryokuColumn& c, bool potentials) {
  // Tested before the potentials branch, so both files show the turned value: a stored 30 is
  // written as 70.
  if (c.value == &NouryokuBlock::ganko_rev) return 100 - static_cast<std::int64_t>(n.ganko_rev);
  // A column without a potential of its own falls back to its stored value.
  if (potentials) return c.senzai != nullptr ? n.*c.senzai : n.*c.value;
  if (c.value == &NouryokuBlock::binnshousei_na) return n.binnshousei;
  if (c.value == &NouryokuBlock::sutamina_na) return n.sutamina;
  return n.*c.value;
}

std::string nouryoku_temp_row(int slot) {
  const RikisiRecord& r = rikisi_table[slot];
  std::string line;
  csv_heya_field(line, r.heyaID);
  field(line, sikona_table[slot]);
  for (std::int64_t v : {std::int64_t{r.rikisiID}, std::int64_t{year}, std::int64_t{month}, std::int64_t{r.age}})
    field(line, v);
  // The ability columns bring their own leading comma; keeping this one too would put an empty
  // column after the age and shift the rest by one.
  line.pop_back();
  csv_ability_columns_append(line, r.nouryoku, false);
  line_end(line);
  return line;
}

std::string maxnouryoku_temp_row(int slot) {
  const RikisiRecord& r = rikisi_table[slot];
  std::string line;
  for (std::int64_t v :
       {std::int64_t{r.heyaID}, std::int64_t{r.rikisiID}, std::int64_t{year}, std::int64_t{month}, std::int64_t{r.age}})
    field(line, v);
  line.pop_back();
  csv_ability_columns_append(line, r.nouryoku, true);
  line_end(line);
  return line;
}

// One snapshot file: where it goes, its header, its rows and its message pair.
struct Snapshot {
  const char* path;
  const char* const* header;
  int rows;
  std::string (*row)(int);
  int message;
};
// csv_tosiyori_row takes a second argument, which the one-argument row pointer of Snapshot cannot
// pass; this binds the mark entries.
std::string tosiyori_temp_row(int row) { return csv_tosiyori_row(row, kCsvTempTosiyoriMarks); }
const std::array<Snapshot, 4> kSnapshots = {{
    {paths.itimon_temp_csv, &kCsvItimonHeader, kItimonCount, csv_itimon_row, 4691},
    {paths.tosiyori_temp_csv, &kCsvTosiyoriHeader, kTosiyoriCount, tosiyori_temp_row, 4693},
    {paths.nouryoku_temp_csv, &kCsvNouryokuTempHeader, kRikisiCount, nouryoku_temp_row, 4702},
    {paths.maxnouryoku_temp_csv, &kCsvMaxNouryokuTempHeader, kRikisiCount, maxnouryoku_temp_row, 4704},
}};

bool snapshot_write(const Snapshot& s) { return csv_file_write(s.path, "wb", *s.header, s.rows, s.row, s.message); }

}  // namespace

void csv_field(std::string& line, std::int64_t value) {
  line += std::to_string(value);
  line += ',';
}
void csv_field_text(std::string& line, const char* text, std::size_t width) {
  line += text_field_view(text, width);
  line += ',';
}
void csv_heya_field(std::string& line, std::int32_t heya) {
  if (heya_id_valid(heya)) {
    csv_field_text(line, heya_name[heya]);
  } else {
    line += ',';
  }
}
void csv_line_end(std::string& line) {
  // Only one comma goes, so an empty last field survives: an elder row ending in "-1,," becomes
  // "-1,", still twenty columns.
  if (!line.empty() && line.back() == ',') line.pop_back();
  line += kCsvLineEnd;
}

bool csv_file_write(const char* path, const char* mode, const char* header, int rows, std::string (*row)(int),
                    int message) {
  const bool appending = mode[0] == 'a';
  // Taken before the file is opened and grown, since this is the length a failed append is cut
  // back to.
  const std::int64_t old_length = appending ? file_length(path) : -1;
  std::FILE* f = plat::open_file(path, mode);
  if (f == nullptr) {
    message_pair_file_end(message, path);
    return false;
  }
  std::string block;
  if (header != nullptr) block = plat::cp932_from_utf8(header) + kCsvLineEnd;
  bool written = true;
  for (int i = 0; i < rows; ++i) {
    block += row(i);
    if (block.size() >= 65536) {
      // Once a write has failed, `written` short-circuits the later ones, so nothing lands after a
      // gap.
      written = written && std::fwrite(block.data(), 1, block.size(), f) == block.size();
      block.clear();
    }
  }
  written = written && std::fwrite(block.data(), 1, block.size(), f) == block.size();
  // fclose stands first so that the file is closed whether or not the writes succeeded; its own
  // result counts because buffered bytes may reach the disk only then.
  if (std::fclose(f) == 0 && written) return true;
  // A write that failed (a full disk): an append is taken back whole.
  if (appending) file_cut_back(path, old_length);
  message_pair_file_end(message, path);
  return false;
}

std::string csv_itimon_row(int id) {
  std::string line;
  // An id out of range gives an empty string without a line end, so it adds nothing to the file.
  if (!itimon_ok(id)) return line;
  const ItimonRecord& i = itimon_table[id];
  field(line, id);
  field(line, i.itimon_name);
  field(line, year);
  field(line, month);
  field(line, i.omo_heyaID);
  line_end(line);
  return line;
}

std::string csv_tosiyori_row(int row, int mark_entry) {
  std::string line;
  if (!tosiyori_ok(row)) return line;
  const TosiyoriRecord& t = tosiyori_table[row];
  field(line, row);
  field(line, t.tosiyori_name);
  field(line, year);
  field(line, month);
  field(line, t.age);
  mark_field(line, t, mark_entry);
  field(line, t.shuuninnen);
  field(line, t.heyaID);
  csv_heya_field(line, t.heyaID);
  field(line, t.itimonID);
  if (itimon_ok(t.itimonID)) {
    field(line, itimon_table[t.itimonID].itimon_name);
  } else {
    empty_field(line);
  }
  field(line, t.geneki_rikisiID);
  field(line, t.geneki_sikona);
  field(line, static_cast<std::int8_t>(t.sisyou_flag));
  field(line, t.jinbou);
  field(line, static_cast<std::int8_t>(t.riji_flag));
  if (rikisi_slot_valid(t.keishousha_rikisi)) {
    // The successor is held as a table slot, but the column shows that wrestler's rikisiID; a slot
    // that is not valid, such as -1, is written as it stands with an empty name.
    field(line, rikisi_table[t.keishousha_rikisi].rikisiID);
    field(line, sikona_table[t.keishousha_rikisi]);
  } else {
    field(line, t.keishousha_rikisi);
    empty_field(line);
  }
  field(line, t.keishousha_tosiyoriID);
  if (tosiyori_ok(t.keishousha_tosiyoriID)) {
    field(line, tosiyori_table[t.keishousha_tosiyoriID].tosiyori_name);
  } else {
    empty_field(line);
  }
  line_end(line);
  return line;
}

void csv_ability_columns_append(std::string& line, const NouryokuBlock& n, bool potentials) {
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    line += ',';
    line += std::to_string(ability_value(n, c, potentials));
  }
}

std::int32_t csv_temp_write() {
  if (csvsettei != 1) return 1;
  // Checked before the first file and again after each one, so a window closed during the last
  // file gives 0 although the four files are written.
  if (window_gone_check()) return 0;
  for (const Snapshot& s : kSnapshots) {
    if (!snapshot_write(s)) return 0;
    if (window_gone_check()) return 0;
  }
  return 1;
}
