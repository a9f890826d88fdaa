/*
 * Fills the dialogue tables from CSV files. Four label files are first converted to fixed-width
 * table files, which are read back row by row into the label arrays; the two number files are
 * parsed straight into flat field lists and stored by position. Loading stops at the first failure
 * with -1, so tables filled before it keep their new contents. A registered reset function zeroes
 * all six tables.
 */
#include "world/dialogue.h"

#include <limits>
#include <span>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/name_tables.h"

std::array<KaiwaLabel, 11> kaiwa_label_hyoujou{};
std::array<KaiwaLabel, 16> kaiwa_label_jflag{};
std::array<KaiwaLabel, 10> kaiwa_label_type{};
std::array<KaiwaLabel, 10> kaiwa_label_human{};
std::array<AiKaiwaRecord, kAiKaiwaRows> aikaiwa_table{};
std::array<std::int8_t, 10> humankaiwa_table{};

namespace {

void dialogue_tables_program_start() {
  zero_fill(kaiwa_label_hyoujou);
  zero_fill(kaiwa_label_jflag);
  zero_fill(kaiwa_label_type);
  zero_fill(kaiwa_label_human);
  zero_fill(aikaiwa_table);
  zero_fill(humankaiwa_table);
}
[[maybe_unused]] const bool registered = world_reset_register(&dialogue_tables_program_start);

constexpr std::size_t kFieldMaxBytes = 100;
constexpr std::size_t kAiHeaderFields = 28;  // two header lines of 14 fields
constexpr std::size_t kAiColumns = 14;

struct LabelFile {
  const char* text_path;
  const char* table_path;
  std::span<KaiwaLabel> labels;
  int first_entry;  // text missing; +2 table not written; +4 table not readable
};

// Reports a failure and ends the program through the dispatcher.
int fail(int first) {
  message_pair_quit(first, colour_white());
  return -1;
}

// Keeps the low eight bits as a signed byte: 200 becomes -56 and 256 becomes 0.
std::int8_t low_byte(std::int32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF)); }

int labels_load(const LabelFile& f) {
  const int max_bytes = static_cast<int>(f.labels.size()) * kKaiwaLabelBytes;
  // The conversion's failures end the game here, with this file's messages.
  const int r = fixed_row_convert(f.text_path, f.table_path, kKaiwaLabelBytes - 1, kKaiwaLabelBytes, max_bytes, {});
  // These two results end the load without a message from here.
  if (r == kConvertWindowGone || r == kConvertRefused) return -1;
  if (r == kConvertNoText) return fail(f.first_entry);
  if (r != kConvertDone) {
    message_pair_file_end(f.first_entry + 2, f.table_path);
    return -1;
  }
  std::vector<std::uint8_t> table;
  if (!file_read_all(f.table_path, table)) return fail(f.first_entry + 4);
  for (std::size_t i = 0; i < f.labels.size(); ++i) fixed_row_text(table, i, kKaiwaLabelBytes, f.labels[i].data());
  return 0;
}

// Records are found by counting fields, not lines: field 28 starts the first and field 42 the
// second, so one missing or extra field shifts everything after it. Rows the file does not name
// stay zero, and a repeated number overwrites the earlier record.
void aikaiwa_store(const std::vector<std::int32_t>& fields) {
  aikaiwa_table = {};
  AiKaiwaRecord* row = nullptr;
  for (std::size_t k = kAiHeaderFields; k < fields.size(); ++k) {
    const std::size_t col = (k - kAiHeaderFields) % kAiColumns;
    const std::int32_t v = fields[k];
    if (col == 0) {
      // A record whose number is out of range is skipped whole.
      row = v >= 0 && v < kAiKaiwaRows ? &aikaiwa_table[static_cast<std::size_t>(v)] : nullptr;
    } else if (row == nullptr) {
      continue;
    } else if (col == 1) {
      row->csv_col1 = low_byte(v);
    } else if (col <= 12) {
      const std::int8_t b = low_byte(v);
      // Zero or a negative byte becomes 1, and so does a value from 128 to 255, whose low byte is
      // negative.
      row->csv_col2_12[col - 2] = b <= 0 ? 1 : b;
    } else {
      const std::int8_t b = low_byte(v);
      row->csv_col13 = b < 0 || b >= 10 ? 0 : b;
    }
  }
}

}  // namespace

// Commas and line feeds both end a field, and an empty field yields 0. Bytes other than digits add
// nothing to the value, so -5 reads as 5, but they count towards the 100-byte limit, at which the
// field is cut and a new one begins. Digits still pending at the end of the text or at a 0xFF byte
// are dropped.
std::vector<std::int32_t> kaiwa_fields_parse(const std::vector<std::uint8_t>& text) {
  std::vector<std::int32_t> fields;
  std::int64_t value = 0;
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t b = text[i];
    if (b == 0xFF) break;
    if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one line end
    if (b == ',' || b == '\n') {
      fields.push_back(static_cast<std::int32_t>(value));
      value = 0;
      length = 0;
      continue;
    }
    if (b >= '0' && b <= '9') digit_push(value, b - '0');
    if (++length == kFieldMaxBytes) {
      fields.push_back(static_cast<std::int32_t>(value));
      value = 0;
      length = 0;
    }
  }
  return fields;
}

int kaiwadata_load() {
  const LabelFile labels[] = {
      {paths.str_hyoujou_csv, paths.str_hyoujou_dat, kaiwa_label_hyoujou, 9691},
      {paths.str_jflag_csv, paths.str_jflag_dat, kaiwa_label_jflag, 9697},
      {paths.str_type_csv, paths.str_type_dat, kaiwa_label_type, 9703},
      {paths.str_human_csv, paths.str_human_dat, kaiwa_label_human, 9709},
  };
  for (const LabelFile& f : labels) {
    if (window_gone_check() || labels_load(f) != 0) return -1;
  }

  std::vector<std::uint8_t> text;
  if (window_gone_check()) return -1;
  if (!file_read_all(paths.aikaiwadata_csv, text)) return fail(9715);
  aikaiwa_store(kaiwa_fields_parse(text));

  if (window_gone_check()) return -1;
  if (!file_read_all(paths.humankaiwadata_csv, text)) return fail(9717);
  const std::vector<std::int32_t> fields = kaiwa_fields_parse(text);
  humankaiwa_table = {};
  // Only the first ten fields count; a shorter file leaves the remaining entries at 0.
  for (std::size_t i = 0; i < humankaiwa_table.size() && i < fields.size(); ++i) {
    humankaiwa_table[i] = low_byte(fields[i]);
  }
  return 0;
}
