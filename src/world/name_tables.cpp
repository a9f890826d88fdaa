#include "world/name_tables.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "platform/cp932.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/name_defaults.h"

namespace {

using Lines = std::vector<std::string>;

// The window is pumped this often while a long table is converted.
constexpr int kRowsPerPoll = 256;

void report(int first) {
  if (first >= 0) message_pair(first, first + 1, colour_white());
}

Lines lines_from_utf8(std::initializer_list<const char*> utf8) {
  Lines out;
  for (const char* s : utf8) out.push_back(plat::cp932_from_utf8(s));
  return out;
}

template <std::size_t N>
Lines lines_of(const std::array<const char*, N>& cp932) {
  return Lines(cp932.begin(), cp932.end());
}

const Lines& fragment_defaults() {
  static const Lines lines = lines_of(kFragmentDefaults);
  return lines;
}

const Lines& mid_defaults() {
  static const Lines lines = lines_of(kMidDefaults);
  return lines;
}

// Two fragments per stable: the player's stable, stable 1, the 100 fragments
// in pairs for stables 2-51, then stables 52 and 53.
const Lines& heyabetu_defaults() {
  static const Lines lines = [] {
    Lines l = lines_from_utf8({"凪坂", "凪", "山", "王"});
    l.insert(l.end(), fragment_defaults().begin(), fragment_defaults().end());
    const Lines tail = lines_from_utf8({"鷲", "馬", "鳥", "楽"});
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
  }();
  return lines;
}

const Lines& riji_defaults() {
  static const Lines jpn = lines_from_utf8({"理事長", "第壱部長", "第弐部長", "第参部長", "第四部長", "第五部長",
                                            "第六部長", "第七部長", "第八部長", "第九部長"});
  static const Lines eng =
      lines_from_utf8({"Chairman", "1st director", "2nd director", "3rd director", "4th director", "5th director",
                       "6th director", "7th director", "8th director", "9th director"});
  return langmode == 0 ? jpn : eng;
}

// Appends lines first..count-1 of `defaults`, each with CR LF.
void append_lines(std::vector<std::uint8_t>& text, const Lines& defaults, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < count && i < defaults.size(); ++i) {
    text.insert(text.end(), defaults[i].begin(), defaults[i].end());
    text.push_back('\r');
    text.push_back('\n');
  }
}

// The LF bytes of a text file, counted up to `limit`; 0xFF ends the count as
// the end of the file does.
std::size_t line_ends_count(const std::vector<std::uint8_t>& text, std::size_t limit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size() && n < limit && text[i] != 0xFF; ++i) {
    if (text[i] == '\n') ++n;
  }
  return n;
}

void defaults_file_write(const char* path, const Lines& defaults) {
  std::vector<std::uint8_t> text;
  append_lines(text, defaults, 0, defaults.size());
  file_write_replace(path, text.data(), text.size());
}

// Tops a text file up to as many line ends as `defaults` has lines: a file
// with n line ends receives the first N - n defaults. A missing file is
// created with all of them when `create` is set; otherwise -1. A file that
// is not a regular one or is too large ends the game on it unread: -2.
int text_top_up(const char* path, const Lines& defaults, bool create) {
  std::vector<std::uint8_t> text;
  if (const int read = file_read_within(path, kPlayerCsvMaxBytes, text); read != file_read_ok) {
    if (read == file_read_refused) {  // not read, and left as it is
      file_refused_end(path, kPlayerCsvMaxBytes);
      return -2;
    }
    if (!create) return -1;
    defaults_file_write(path, defaults);
    return 0;
  }
  const std::size_t n = line_ends_count(text, defaults.size());
  if (n < defaults.size()) {
    append_lines(text, defaults, 0, defaults.size() - n);
    // Never topped up past the bound it is read within: left as it stands.
    if (text.size() <= kPlayerCsvMaxBytes) file_write_replace(path, text.data(), text.size());
  }
  return 0;
}

struct TableSource {
  const char* text_path;
  const char* table_path;
  int text_bytes, row_bytes, max_bytes;
  ConvertMessages messages;
};

constexpr TableSource kFragmentTables[] = {
    {paths.namestring_mae_csv, paths.namestring_mae_dat, 4, 5, 13620, {3774, 3776}},
    {paths.namestring_ato_csv, paths.namestring_ato_dat, 4, 5, 13620, {3778, 3780}},
    {paths.namestring_mid_csv, paths.namestring_mid_dat, 8, 9, 24516, {3782, 3784}},
};

int table_convert(const TableSource& t) {
  return fixed_row_convert(t.text_path, t.table_path, t.text_bytes, t.row_bytes, t.max_bytes, t.messages);
}

constexpr const char* kHeyabetuText = paths.namestring_heyabetu_csv;
constexpr const char* kRijiTable = paths.namestring_riji_dat;

}  // namespace

int fixed_row_convert(const char* text_path, const char* table_path, int text_bytes, int row_bytes, int max_bytes,
                      ConvertMessages messages) {
  std::vector<std::uint8_t> text;
  if (const int read = file_read_within(text_path, kPlayerCsvMaxBytes, text); read != file_read_ok) {
    if (read == file_read_refused) {
      file_refused_end(text_path, kPlayerCsvMaxBytes);
      return kConvertRefused;
    }
    report(messages.text_missing);
    return kConvertNoText;
  }
  const std::size_t width = static_cast<std::size_t>(row_bytes);
  const std::size_t cut = static_cast<std::size_t>(text_bytes > 0 ? text_bytes : 0);
  const std::size_t max_rows = row_bytes > 0 && max_bytes > 0 ? static_cast<std::size_t>(max_bytes / row_bytes) : 0;
  std::vector<std::uint8_t> table;
  std::size_t pos = 0;
  for (std::size_t row = 0; pos < text.size() && row < max_rows; ++row) {
    if (row % kRowsPerPoll == kRowsPerPoll - 1 && window_gone_check()) return kConvertWindowGone;
    pos = fixed_row_append(table, text, pos, cut, width);
  }
  if (window_gone_check()) return kConvertWindowGone;
  if (file_write_replace(table_path, table.data(), table.size()) != 0) {
    // The world cannot be played without its tables: the game ends, naming the file.
    if (messages.table_failed >= 0) message_pair_file_end(messages.table_failed, table_path);
    return kConvertNoTable;
  }
  return kConvertDone;
}

std::size_t fixed_row_append(std::vector<std::uint8_t>& table, const std::vector<std::uint8_t>& text, std::size_t pos,
                             std::size_t text_bytes, std::size_t row_bytes) {
  const std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
  const std::size_t from = pos < all.size() ? pos : all.size();
  const std::size_t lf = all.find('\n', from);
  const std::size_t end = lf == std::string_view::npos ? all.size() : lf;
  std::string_view line = all.substr(from, end - from);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Every row keeps at least one NUL.
  const std::size_t cut = row_bytes == 0 ? 0 : (text_bytes < row_bytes ? text_bytes : row_bytes - 1);
  const std::size_t len = plat::cp932_cut_length(line, cut);
  table.insert(table.end(), line.begin(), line.begin() + static_cast<std::ptrdiff_t>(len));
  table.resize(table.size() + row_bytes - len, 0);
  return end + 1;
}

void fixed_row_text(const std::vector<std::uint8_t>& table, std::size_t row, std::size_t row_bytes, char* dst) {
  std::memset(dst, 0, row_bytes);
  if (row_bytes == 0) return;
  const std::size_t at = row * row_bytes;
  if (at >= table.size()) return;
  const std::size_t avail = table.size() - at < row_bytes ? table.size() - at : row_bytes;
  const char* src = reinterpret_cast<const char*>(table.data() + at);
  const std::size_t len = plat::cp932_cut_length(text_field_view(src, avail), row_bytes - 1);
  std::memcpy(dst, src, len);
}

int namestring_heyabetu_build() {
  if (window_gone_check()) return -1;
  if (const int topped = langmode == 0 ? text_top_up(kHeyabetuText, heyabetu_defaults(), false) : 0; topped != 0) {
    if (topped == -1) report(11923);
    return -1;
  }
  if (window_gone_check()) return -1;
  return fixed_row_convert(kHeyabetuText, paths.namestring_heyabetu_dat, 4, 5, 540, {11928, 11930}) == kConvertDone
             ? 0
             : -1;
}

int namestring_csv_defaults_write() {
  const std::pair<const char*, const Lines*> files[] = {
      {kFragmentTables[0].text_path, &fragment_defaults()},
      {kFragmentTables[1].text_path, &fragment_defaults()},
      {kFragmentTables[2].text_path, &mid_defaults()},
  };
  for (const auto& [path, defaults] : files) {
    if (window_gone_check()) return -1;
    if (text_top_up(path, *defaults, true) == -2) return -1;
  }
  return 0;
}

int namestring_dat_build() {
  for (const TableSource& t : kFragmentTables) {
    if (window_gone_check() || table_convert(t) != kConvertDone) return -1;
  }
  return 0;
}

int namestring_riji_build() {
  const bool jpn = langmode == 0;
  // clang-format off
  const TableSource tables[] = {
      {jpn ? paths.namestring_riji_csv : paths.namestring_riji_eng_csv, kRijiTable, 20, 21, 8400, {}},
      {jpn ? paths.namestring_tosiyori_genekisikona_csv : paths.namestring_tosiyori_genekisikona_eng_csv,
       paths.namestring_tosiyori_genekisikona_dat, 10, 12, 4800, {11919, 11921}},
      {jpn ? paths.namestring_tosiyori_csv : paths.namestring_tosiyori_eng_csv, paths.namestring_tosiyori_dat,
       10, 12, 4800, {11923, 11925}},
  };
  // clang-format on
  if (window_gone_check()) return -1;
  // The director titles are written when nothing stands at their place;
  // their failures stay silent (start-up finds a missing table when it reads
  // the titles), but a file refused ends the game, left as it is.
  std::FILE* f = nullptr;
  const int titles_there = file_open_within(tables[0].text_path, kPlayerCsvMaxBytes, f);
  if (f != nullptr) std::fclose(f);
  if (titles_there == file_read_missing) defaults_file_write(tables[0].text_path, riji_defaults());
  if (const int titles = table_convert(tables[0]); titles == kConvertWindowGone || titles == kConvertRefused) return -1;
  for (std::size_t i = 1; i < std::size(tables); ++i) {
    if (window_gone_check() || table_convert(tables[i]) != kConvertDone) return -1;
  }
  return 0;
}

int riji_title_load() {
  std::vector<std::uint8_t> table;
  if (!file_read_all(kRijiTable, table)) return -1;
  fixed_rows_unpack(table, riji_title);  // the first ten rows; the rest are not read
  return 0;
}
