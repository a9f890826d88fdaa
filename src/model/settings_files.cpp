/*
 * Loads, saves and resets the binary settings files through one table, and also creates the
 * save-slot files and reads two tuning CSVs. Each table row ties a file to the globals it fills,
 * so a generic element walk serves encoding, decoding and resetting alike. A file that cannot be
 * opened is given default contents: binary rows set their globals first and save them, while the
 * CSVs write a default text and read it back. The tuning loaders share a line scanner and poll for
 * the window being gone. Run bout_rand_range_copy after the settings load, since it copies from
 * blsettei.
 */
#include "model/settings_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include "model/file_io.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"

namespace {

// ---- field builders ------------------------------------------------------------
constexpr SettingsField byte(std::uint8_t& v, double d) { return {FieldWidth::Byte, &v, nullptr, d, 1}; }
// The field keeps a pointer to the global itself, so loading a row writes straight into the
// setting. The default travels as a double, which holds every 32-bit integer exactly.
constexpr SettingsField int32(std::int32_t& v, double d) { return {FieldWidth::Int, &v, nullptr, d, 1}; }
constexpr SettingsField real(double& v, double d) { return {FieldWidth::Double, &v, nullptr, d, 1}; }
// Elements first..first+count-1 of an array, with the defaults at the same places.
template <std::size_t N>
constexpr SettingsField bytes(std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& d,
                              std::size_t first = 0, std::size_t count = N) {
  // Both pointers start at `first`, so element i of the field is array element first + i and takes
  // the default of that same place. The caller must keep first + count within N, since nothing
  // here checks it.
  return {FieldWidth::Byte, &a[first], &d[first], 0, static_cast<int>(count)};
}
// Two of these on one array let a file hold its elements in another order. For
// kyuujoushousaisettei the file starts with element 1 (default 20) and ends with element 0
// (default 5), while the array keeps its own order.
template <std::size_t N>
constexpr SettingsField ints(std::array<std::int32_t, N>& a, const std::array<std::int32_t, N>& d,
                             std::size_t first = 0, std::size_t count = N) {
  return {FieldWidth::Int, &a[first], &d[first], 0, static_cast<int>(count)};
}
// One default for the whole array: with no defaults pointer, element_reset falls back to the fill
// value.
template <std::size_t N>
constexpr SettingsField ints_all(std::array<std::int32_t, N>& a, double d) {
  return {FieldWidth::Int, a.data(), nullptr, d, static_cast<int>(N)};
}

// The flag matters to settings_state_reset, which puts such rows at 0 and the others at their
// default. row_load ignores it and gives defaults to any row whose file cannot be opened.
constexpr bool kDefaultWhenMissing = true;  // default assigned only when the file is missing
constexpr bool kDefaultAtStart = false;     // the global holds its default from program start

// Reads up to `size` bytes of the file into `out`: the number read (a short
// file gives fewer), or -1 when the file cannot be opened.
long settings_file_read(const char* path, void* out, std::size_t size) {
  std::FILE* f = plat::open_file(path, "rb");
  // Kept apart from an empty file, which returns 0: row_load answers -1 by writing defaults, but
  // leaves an empty file and the globals alone.
  if (f == nullptr) return -1;
  const std::size_t got = std::fread(out, 1, size, f);
  std::fclose(f);
  return static_cast<long>(got);
}

}  // namespace

// The settings files in the order start-up reads them.
const std::array<SettingsRow, kSettingsRowCount> kSettingsRows = {{
    {paths.langmode_dat, ReadAt::language, kDefaultAtStart, {byte(langmode, 0)}},
    {paths.areamode_dat, ReadAt::screen_size, kDefaultAtStart, {byte(areamode, 0)}},
    {paths.memorysettei_dat, ReadAt::memory_plan, kDefaultAtStart, {byte(memoryfusokuflag, 0)}},
    {paths.memorysettei2_dat, ReadAt::memory_plan, kDefaultAtStart, {byte(memorykakuchouflag, 1)}},
    {paths.sigma_dat, ReadAt::settings, kDefaultWhenMissing, {ints(sigma, kSigmaDefault)}},
    {paths.aiguidesettei_dat, ReadAt::settings, kDefaultAtStart, {byte(aiguidesettei, kAiguidesetteiDefault)}},
    {paths.shuumeijunsettei_dat, ReadAt::settings, kDefaultAtStart, {byte(shuumeijunsettei, 0)}},
    {paths.heyadokuritusettei_dat, ReadAt::settings, kDefaultAtStart, {byte(heyadokuritusettei, 0)}},
    {paths.csvsettei_dat, ReadAt::settings, kDefaultAtStart, {int32(csvsettei, 0)}},
    {paths.warisettei_dat, ReadAt::settings, kDefaultAtStart, {int32(warisettei, 0)}},
    {paths.aikotesukui_dat, ReadAt::settings, kDefaultWhenMissing, {int32(AIkotesukui, kAIkotesukuiDefault)}},
    {paths.aiwazarandomritu_dat, ReadAt::settings, kDefaultAtStart, {ints_all(AIwazarandomritu, 0)}},
    {paths.aihyoka_updownkakuritu_dat,
     ReadAt::settings,
     kDefaultWhenMissing,
     {ints_all(AIhyoka_updownkakuritu[0], kAIhyokaPercentDefault),
      ints_all(AIhyoka_updownkakuritu[1], kAIhyokaPercentDefault)}},
    // Also read on its own before the network weights are loaded.
    {paths.deepaisettei_dat,
     ReadAt::settings,
     kDefaultWhenMissing,
     {real(deepAIsettei.deep_rate, kDeepRateDefault), int32(deepAIsettei.deep_units, kDeepUnitsDefault),
      int32(deepAIsettei.deep_on, kDeepOnDefault)}},
    {paths.randommodesettei_dat, ReadAt::settings, kDefaultAtStart, {int32(randommodesettei, 0)}},
    {paths.windowsettei_dat, ReadAt::settings, kDefaultAtStart, {int32(windowsettei, 0)}},
    {paths.tournament_year_settei_dat,
     ReadAt::settings,
     kDefaultAtStart,
     {int32(tournament_year_settei, kTournamentYearDefault)}},
    {paths.kyuujousettei_dat, ReadAt::settings, kDefaultAtStart, {byte(kyuujousettei, kKyuujousetteiDefault)}},
    // Elements 1..20, then element 0.
    {paths.kyuujoushousaisettei_dat,
     ReadAt::settings,
     kDefaultAtStart,
     {ints(kyuujoushousaisettei, kKyuujoushousaiDefault, 1, 20),
      ints(kyuujoushousaisettei, kKyuujoushousaiDefault, 0, 1)}},
    {paths.sikonasettei_dat, ReadAt::settings, kDefaultAtStart, {byte(sikonasettei, 0)}},
    {paths.videokirokusettei_dat, ReadAt::settings, kDefaultAtStart, {byte(videokirokusettei, 0)}},
    {paths.rinnesettei_dat, ReadAt::settings, kDefaultAtStart, {byte(rinnesettei, 0)}},
    {paths.retiresettei2_dat, ReadAt::settings, kDefaultWhenMissing, {ints(retiresettei2, kRetiresettei2Default)}},
    {paths.maxmodesettei_dat, ReadAt::settings, kDefaultWhenMissing, {byte(maxmodesettei, 0)}},
    {paths.staminaminsettei_dat, ReadAt::settings, kDefaultWhenMissing, {int32(staminaminsettei, kStaminaminDefault)}},
    {paths.warihenshousaisettei_dat,
     ReadAt::settings,
     kDefaultWhenMissing,
     {bytes(warihenshousaisettei, kWarihenshousaiDefault)}},
    {paths.gyakutensettei_dat, ReadAt::settings, kDefaultWhenMissing, {ints(gyakutensettei, kGyakutenDefault)}},
    {paths.tatiaisettei_dat, ReadAt::settings, kDefaultWhenMissing, {bytes(tatiaisettei, kTatiaiDefault)}},
    {paths.shousinsettei3_dat, ReadAt::settings, kDefaultWhenMissing, {byte(shousinsettei3, 0)}},
    // Elements 1, 2, then element 0.
    {paths.shousinsettei2_dat,
     ReadAt::settings,
     kDefaultWhenMissing,
     {bytes(shousinsettei2, kShousinsettei2Default, 1, 2), bytes(shousinsettei2, kShousinsettei2Default, 0, 1)}},
    {paths.shousinsettei_dat, ReadAt::settings, kDefaultWhenMissing, {ints(shousinsettei, kShousinsetteiDefault)}},
    {paths.blsettei_dat, ReadAt::settings, kDefaultWhenMissing, {ints(blsettei, kBlsetteiDefault)}},
}};

namespace {

// Exactly the widest row, blsettei: 88 integers of 4 bytes make 352. A wider row needs this
// raised, or row_save and row_load return -1 for it.
constexpr std::size_t kMaxRowBytes = 352;
// settings_files_load calls banduke_name_load right after this row, so moving the row in the table
// also moves that call.
constexpr const char* kRankNamesAfter = paths.aiguidesettei_dat;

// Relies on each FieldWidth enumerator having its byte size as its value. File offsets and row
// sizes are all built from this number.
std::size_t width_of(const SettingsField& f) { return static_cast<std::size_t>(f.width); }

// ---- one element of a field ------------------------------------------------------
void element_put(const SettingsField& f, int i, std::uint8_t* p) {
  // The width is the one record of what type `value` points to, so the cast is right only while a
  // field's width matches its variable. The builders above keep the two paired.
  switch (f.width) {
    case FieldWidth::Byte: le::put_u8(p, static_cast<const std::uint8_t*>(f.value)[i]); break;
    case FieldWidth::Int: le::put_i32(p, static_cast<const std::int32_t*>(f.value)[i]); break;
    case FieldWidth::Double: le::put_f64(p, static_cast<const double*>(f.value)[i]); break;
  }
}

// Mirror of element_put: a new width needs a case in both, and in element_reset, or its elements
// would be skipped without an error.
void element_get(const SettingsField& f, int i, const std::uint8_t* p) {
  switch (f.width) {
    case FieldWidth::Byte: static_cast<std::uint8_t*>(f.value)[i] = le::u8(p); break;
    case FieldWidth::Int: static_cast<std::int32_t*>(f.value)[i] = le::i32(p); break;
    case FieldWidth::Double: static_cast<double*>(f.value)[i] = le::f64(p); break;
  }
}

// Element i set to its default (`to_default`) or to 0.
void element_reset(const SettingsField& f, int i, bool to_default) {
  // A defaults array takes precedence over the fill value; fill is used when the pointer is null.
  // Clearing to 0 ignores both.
  switch (f.width) {
    case FieldWidth::Byte: {
      const auto* d = static_cast<const std::uint8_t*>(f.defaults);
      static_cast<std::uint8_t*>(f.value)[i] = !to_default    ? 0
                                               : d != nullptr ? d[i]
                                                              : static_cast<std::uint8_t>(f.fill);
      break;
    }
    case FieldWidth::Int: {
      const auto* d = static_cast<const std::int32_t*>(f.defaults);
      static_cast<std::int32_t*>(f.value)[i] = !to_default    ? 0
                                               : d != nullptr ? d[i]
                                                              : static_cast<std::int32_t>(f.fill);
      break;
    }
    // No defaults array is looked up here, because real() builds single values with a fill only.
    case FieldWidth::Double: static_cast<double*>(f.value)[i] = !to_default ? 0.0 : f.fill; break;
  }
}

// Calls fn(field, index, byte offset) for the row's elements in file order. Loading and saving
// share this walk, so they agree on the layout.
template <class Fn>
void each_element(const SettingsRow& row, Fn fn) {
  // Elements are packed with no padding, whatever the layout of the variables in memory. For the
  // network settings the offsets are 0 for the rate, 8 for the units and 12 for the on flag, 16
  // bytes in all.
  std::size_t at = 0;
  for (const SettingsField& f : row.fields) {
    for (int i = 0; i < f.count; ++i) {
      fn(f, i, at);
      at += width_of(f);
    }
  }
}

// Returns the end of the last element written, which equals settings_row_bytes for the row. `out`
// must have room for that many bytes, as row_save checks beforehand.
std::size_t row_encode(const SettingsRow& row, std::uint8_t* out) {
  std::size_t size = 0;
  each_element(row, [&](const SettingsField& f, int i, std::size_t at) {
    element_put(f, i, out + at);
    size = at + width_of(f);
  });
  return size;
}

// Writes the row's current globals as one block: 0 when written, -1 for any failure.
int row_save(const SettingsRow& row) {
  if (settings_row_bytes(row) > kMaxRowBytes) return -1;  // a row wider than the buffer
  std::uint8_t bytes[kMaxRowBytes];
  const std::size_t size = row_encode(row, bytes);
  return file_write_replace(row.file, bytes, size) == 0 ? 0 : -1;
}

// Returns 0 when the file was opened, 1 when it could not be and defaults were set and saved, and
// -1 on failure. Callers should test for a negative result, since 1 is a success.
int row_load(const SettingsRow& row) {
  if (settings_row_bytes(row) > kMaxRowBytes) return -1;  // a row wider than the buffer
  std::uint8_t bytes[kMaxRowBytes];
  const long got = settings_file_read(row.file, bytes, settings_row_bytes(row));
  if (got >= 0) {
    // Only whole fields: a partial last element keeps its value.
    each_element(row, [&](const SettingsField& f, int i, std::size_t at) {
      // A 10-byte sigma file fills elements 0 and 1; bytes 8 and 9 are half an integer, so element
      // 2 onward keep what they held. After a fresh start that is 0 and not the default. Bytes
      // beyond the row's size are not read.
      if (at + width_of(f) <= static_cast<std::size_t>(got)) element_get(f, i, bytes + at);
    });
    return 0;
  }
  // The globals take their defaults before the save, because row_save encodes the globals. If the
  // save then fails, the defaults still stand in memory.
  each_element(row, [](const SettingsField& f, int i, std::size_t) { element_reset(f, i, true); });
  return row_save(row) == 0 ? 1 : -1;
}

// Slash and backslash count as the same character; letter case must match.
bool same_path(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '/' ? '\\' : a[i];
    const char y = b[i] == '/' ? '\\' : b[i];
    if (x != y) return false;
  }
  return true;
}

// The result points into the constant table, so it stays valid and must not be freed. A null or
// unlisted path gives nullptr, which the public functions report as -2.
const SettingsRow* row_of(const char* file) {
  if (file == nullptr) return nullptr;
  for (const SettingsRow& r : kSettingsRows) {
    if (same_path(r.file, file)) return &r;
  }
  return nullptr;
}

}  // namespace

// Size of the complete file, for example 12 * 4 = 48 bytes for sigma. row_load reads at most this
// much.
std::size_t settings_row_bytes(const SettingsRow& row) {
  std::size_t size = 0;
  for (const SettingsField& f : row.fields) size += width_of(f) * static_cast<std::size_t>(f.count);
  return size;
}

// Reads one file at a time, whatever its ReadAt stage. -2 means the path is not in the table;
// other results are those of row_load.
int settings_row_load(const char* file) {
  const SettingsRow* row = row_of(file);
  return row == nullptr ? -2 : row_load(*row);
}

int settings_row_save(const char* file) {
  const SettingsRow* row = row_of(file);
  return row == nullptr ? -2 : row_save(*row);
}

namespace {
// Set while a changed memory mode has yet to reach its two files. It lives in memory only, so a
// change not stored before exit is lost.
bool g_memory_mode_pending = false;
}  // namespace

void memory_mode_change_note() { g_memory_mode_pending = true; }
bool memory_mode_change_pending() { return g_memory_mode_pending; }

// Returns 0 when there is nothing to store or both files were written. If either write fails the
// flag stays set, so a later call tries both again.
int memory_mode_change_store() {
  if (!g_memory_mode_pending) return 0;
  if (settings_row_save(paths.memorysettei_dat) != 0 || settings_row_save(paths.memorysettei2_dat) != 0) return -1;
  g_memory_mode_pending = false;
  return 0;
}

// Puts the table's settings back to their program-start values without touching the files. Rows
// marked only_when_missing go to 0, the rest to their default. The arrays and value below have no
// row, so they are cleared by hand.
void settings_state_reset() {
  g_memory_mode_pending = false;
  for (const SettingsRow& row : kSettingsRows) {
    each_element(row, [&](const SettingsField& f, int i, std::size_t) { element_reset(f, i, !row.only_when_missing); });
  }
  bout_rand_range.fill(0);
  nagehandan = 0;
  cateyouken.fill(0);
}

int settings_files_load() {
  for (const SettingsRow& row : kSettingsRows) {
    // Rows of the language, screen-size and memory stages are skipped, so this call does not read
    // them; settings_row_load can.
    if (row.read_at != ReadAt::settings) continue;
    // Stops at the first failure, with the earlier rows already loaded. -1 means a settings file,
    // -2 the rank names.
    if (row_load(row) < 0) return -1;
    if (same_path(row.file, kRankNamesAfter) && banduke_name_load() != 0) return -2;
  }
  return 0;
}

// Elements 78..83 are the six bout ranges, 3, 20, 80, 40, 3, 3 by default. This is a copy: later
// changes to blsettei do not reach bout_rand_range until this runs again.
void bout_rand_range_copy() { std::copy_n(blsettei.begin() + 78, bout_rand_range.size(), bout_rand_range.begin()); }

// ---- save-slot files ---------------------------------------------------------------
namespace {

// The header line of each slot CSV, in kSlotCsvFiles order, and whether the
// two placeholder ring-name rows follow it.
struct SlotCsv {
  const char* header;  // UTF-8
  bool sikona_rows;
};
// Entries are matched to kSlotCsvFiles by position. The assertion below checks the count only, so
// reordering one list without the other would put the wrong header in a file.
constexpr std::array<SlotCsv, 8> kSlotCsvHeaders = {{
    {"力士ID,年,月,年齢,身長,体重,積極性,敏捷性,突進力,蹴る力,右腕力,左腕力,バランス,立会術,突き,右脇堅,左脇堅,"
     "あてがい,右返し,左返し,右絞り,左絞り,右抱込,左抱込,ひきつけ,右握力,左握力,スタミナ,根性,粘り,足運び,柔軟性,"
     "頑固,右上手投,左上手投,右下手投,左下手投,右小手投,左小手投,右掬い投,左掬い投",
     false},
    {"力士ID,年,月,番付nameid,番付名,番付数字", false},
    {"部屋ID,年,月,部屋名", false},
    {"年,月,優勝力士ID,十両優勝力士ID,幕下優勝力士ID,三段目優勝力士ID,序二段優勝力士ID,序の口優勝力士ID,"
     "敢闘賞力士ID,殊勲賞力士ID,技能賞力士ID",
     false},
    {"力士ID,年,月,所属部屋ID", false},
    {"力士ID,年,月,四股名", true},
    {"rikisiID,year,month,day,aiteID,winflag,lostflag,kimarite,time,nowwin,nowlost,lastwin,lastlost,lastwin_aite,"
     "lastlost_aite",
     false},
    {"力士ID,年,月,日目,相手ID,勝ちなら1,負けなら1,決まり手,所要時間", false},
}};
static_assert(kSlotCsvHeaders.size() == kSlotCsvFiles.size());

// A file that exists but cannot be opened also gives false, and save_slot_files_create then tries
// to write it.
bool file_exists_for_reading(const char* path) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

int text_file_write(const char* path, const std::string& text) {
  return file_write_replace(path, text.data(), text.size());
}

// Zero-fills the whole field first and copies at most N - 1 bytes, so the text ends in a zero and
// nothing of a longer old name remains.
template <std::size_t N>
void name_set(std::array<char, N>& field, const char* text) {
  field.fill('\0');
  std::memcpy(field.data(), text, std::min(std::strlen(text), N - 1));
}

std::string sikona_row(int id, const char* name_utf8) {
  // Room for the worst case: three integers of up to 11 characters, three commas and the final
  // zero make 37 bytes. The name is appended outside this buffer.
  char line[64];
  std::snprintf(line, sizeof line, "%d,%d,%d,", id, year, month);
  return line + plat::cp932_from_utf8(name_utf8) + kCsvLineEnd;
}

}  // namespace

// The file name must match a kSlotCsvFiles entry exactly, with no folder. An unknown name gives an
// empty text.
std::string slot_csv_default_text(std::string_view file) {
  for (std::size_t i = 0; i < kSlotCsvFiles.size(); ++i) {
    if (file != kSlotCsvFiles[i]) continue;
    const SlotCsv& c = kSlotCsvHeaders[i];
    std::string text = plat::cp932_from_utf8(c.header) + kCsvLineEnd;
    if (c.sikona_rows) {
      // These rows carry negative IDs and the year and month held in the globals at the time of
      // the call.
      text += sikona_row(-999, "勝利の女神");
      text += sikona_row(-1, "該当なし");
    }
    return text;
  }
  return {};
}

// Fills a whole record file with kKirokuEntries entries that differ only in their number, 0
// upward. The names come from element 0 of the two name tables, so those must be set beforehand.
int kiroku_placeholder_file_write(const char* path) {
  std::array<std::uint8_t, kKirokuEntryBytes * kKirokuEntries> bytes{};
  for (int k = 0; k < kKirokuEntries; ++k) {
    KirokuEntry e{};
    e.rikisiID = k;
    e.slot = k;
    e.sikona = sikona_table[0];
    e.heya_name = heya_name[0];
    e.year = year;
    e.month = month;
    fields_write(kiroku_entry_fields(), &e, bytes.data() + k * kKirokuEntryBytes);
  }
  return file_write_replace(path, bytes.data(), bytes.size());
}

// Existing files are left alone, so the call can be repeated. It stops with -1 at the first failed
// write; files already created stay, and the next call goes on with the ones still absent.
int save_slot_files_create() {
  for (int n = 1; n <= kSaveSlots; ++n) {
    const std::string folder = numbered_path(paths.slot_csv_folder, n);
    for (const char* file : kSlotCsvFiles) {
      const std::string path = path_join(folder, file);
      if (!file_exists_for_reading(path.c_str()) && text_file_write(path.c_str(), slot_csv_default_text(file)) != 0) {
        return -1;
      }
    }
  }
  // Must come before the second loop, which copies both names into every placeholder record.
  // Element 0 is overwritten even when no file needs creating.
  name_set(sikona_table[0], "none");
  name_set(heya_name[0], "none");
  for (int n = 1; n <= kSaveSlots; ++n) {
    const std::string folder = numbered_path(paths.slot_folder, n);
    for (const char* file : kKirokuFiles) {
      const std::string path = path_join(folder, file);
      if (!file_exists_for_reading(path.c_str()) && kiroku_placeholder_file_write(path.c_str()) != 0) return -1;
    }
  }
  return 0;
}

// ---- tuning CSVs -------------------------------------------------------------------
namespace {

// The next character, with CR LF read as LF (text-mode reading).
int text_getc(std::FILE* f) {
  // CR LF comes back as a single LF, so a line end counts once. After a lone CR the character read
  // ahead is pushed back for the next call.
  const int c = std::fgetc(f);
  if (c != '\r') return c;
  const int next = std::fgetc(f);
  if (next == '\n') return next;
  if (next != EOF) std::ungetc(next, f);
  return c;  // a lone CR is an ordinary character
}

// In CP932 the second byte of a double-byte character is 0x40 or higher, so Japanese text cannot
// yield a false digit. Full-width digits do not count.
bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

// The last line gets a line end too. Joining is done in UTF-8 and the whole text is converted
// once.
std::string settings_lines_text(std::span<const char* const> lines) {
  std::string utf8;
  for (const char* l : lines) (utf8 += l) += kCsvLineEnd;
  return plat::cp932_from_utf8(utf8);
}

// On 0 the caller owns `f` and must close it. 1 means the window is gone, -1 that the default
// could not be written or reopened, and -2 that the file was refused.
int settings_csv_open(const char* path, const std::string& default_text, std::FILE*& f) {
  const int opened = file_open_within(path, kPlayerCsvMaxBytes, f);
  if (opened == file_read_ok) return 0;
  if (opened == file_read_refused) return -2;  // left as it is: no default over it
  if (text_file_write(path, default_text) != 0) return -1;
  if (window_gone_check()) return 1;
  // The default just written is read back like a player's file, so both cases run through the same
  // parsing.
  f = plat::open_file(path, "rb");
  if (f != nullptr) return 0;
  file_failure_note(path);
  return -1;
}

namespace {

// After a line of full width: its line end, when one follows, belongs to it;
// any other character is left for the next line.
void full_line_end_take(std::FILE* f) {
  // The position is saved because text_getc may already have pushed a character back after a lone
  // CR, and the C library promises only one pushed-back character. Restoring the position undoes
  // the read in every case.
  std::fpos_t at{};
  if (std::fgetpos(f, &at) != 0) return;
  const int c = text_getc(f);
  if (c != '\n' && c != EOF) std::fsetpos(f, &at);
}

// One line by the settings-file rule: at most `width` characters besides its
// line end (a longer line is cut there, its rest the next line); each
// character `keep` accepts goes to `take`. False at the end of the file.
template <class Keep, class Take>
bool settings_line_scan(std::FILE* f, int width, Keep keep, Take take) {
  // Width 0 would return true without moving forward, which could keep a caller's loop running
  // forever; a negative width would never cut a line.
  if (width < 1) return false;
  for (int len = 0;; ++len) {
    // With width 300, a line of 300 characters and its line end is one line, while 301 characters
    // give a second line holding the last one. Width counts bytes, so a double-byte character uses
    // two.
    if (len == width) {
      full_line_end_take(f);
      return true;
    }
    const int c = text_getc(f);
    // A last line without a line end still counts. End of file straight away gives false, which
    // ends the callers' loops.
    if (c == EOF) return len > 0;
    if (c == '\n') return true;
    if (keep(c)) take(c);
  }
}

}  // namespace

// Gathers every digit on the line, skipping what lies between: "a1b2" gives 12 and "12-3" gives
// 123. A line without digits gives 0 and still returns true.
bool digit_line_read(std::FILE* f, int width, std::int64_t& value) {
  value = 0;
  return settings_line_scan(f, width, is_digit, [&value](int c) { digit_push(value, c - '0'); });
}

bool signed_line_read(std::FILE* f, int width, std::int64_t& value) {
  std::string kept;
  // Filtering comes before parsing, so other characters do not end the number: "a-1x2" keeps "-12"
  // and gives -12. A later minus does end it: "5-3" gives 5 and "--4" gives 0.
  const bool more = settings_line_scan(
      f, width, [](int c) { return is_digit(c) || c == '-'; }, [&kept](int c) { kept += static_cast<char>(c); });
  // The decimal number at the start: an optional minus, then digits up to the first other character.
  const bool negative = !kept.empty() && kept[0] == '-';
  value = 0;
  for (std::size_t i = negative ? 1 : 0; i < kept.size() && is_digit(kept[i]); ++i) digit_push(value, kept[i] - '0');
  if (negative) value = -value;
  return more;
}

namespace {

constexpr const char* kNagehandanPath = paths.nagehandan_csv;
constexpr const char* kCateyoukenPath = paths.cateyouken_csv;
constexpr int kLineChars = 300;  // longest line read at once; also the digit cap
// The window is polled once per 30 characters, so a very long first line does not hold up closing.
constexpr int kNagehandanPollEvery = 30;
constexpr std::int32_t kNagehandanMax = 999;

// The value must stay first, since nagehandan_load reads that line alone; the others are notes for
// the player.
constexpr std::array<const char*, 5> kNagehandanLines = {
    "99", "0～999で設定", "数が大きいほど投げ技が不発になりやすいです",
    "0だとVer3.08までと同じく全て投げ技の成否の判断に入ります", "変更はゲーム再起動後に有効になります"};

// Four lines of notes, then label and value in turn. The defaults for elements 0..7 are 1, 25, 60,
// 3, 20, 30, 12 and 20. Adding or removing a note line shifts the values, so
// kCateyoukenFirstValueLine must change with it.
constexpr std::array<const char*, 20> kCateyoukenLines = {
    "年寄名跡襲名要件を設定できます。Ａ・Ｂは各要件のいずれかを満たせばＯＫ",
    "Ｃは各要件のいずれかを満たし、師匠からの継承指名があればＯＫ",
    "変更はゲーム再起動後に有効となります。すべてのゲームに適用されます。",
    "なお、襲名要件を満たしていても、株を取得またはレンタルできなければ襲名できません",
    "Ａカテ要件　最高位(0>横綱、1>大関、2>関脇、3>小結、4>前頭、5>十両)",
    "1",
    "Ａカテ要件　三役以上在位数",
    "25",
    "Ａカテ要件　幕内在位数",
    "60",
    "Ｂカテ要件　最高位(0>横綱、1>大関、2>関脇、3>小結、4>前頭、5>十両)",
    "3",
    "Ｂカテ要件　幕内在位数",
    "20",
    "Ｂカテ要件　十両以上在位数",
    "30",
    "Ｃカテ要件　幕内在位数",
    "12",
    "Ｃカテ要件　十両以上在位数",
    "20"};

// Value lines of data/cateyouken.csv: 5, 7, ..., 19 give elements 0..7.
constexpr int kCateyoukenFirstValueLine = 5;

// 0, -1 (default not written) or -2 (window gone).
int nagehandan_load() {
  std::FILE* f = nullptr;
  const int opened = settings_csv_open(kNagehandanPath, nagehandan_default_text(), f);
  // A refused file becomes -4, a failed default -1 and a closed window -2.
  if (opened != 0) return opened == -2 ? -4 : opened < 0 ? -1 : -2;
  std::int64_t value = 0;
  int digits = 0;
  int chars = 0;
  // Reads the first line to its end whatever its length. Digits past the cap are dropped, but
  // their characters are still consumed and counted for polling.
  for (int c = text_getc(f); c != EOF && c != '\n'; c = text_getc(f)) {
    if (is_digit(c) && digits < kLineChars) {
      digit_push(value, c - '0');
      ++digits;
    }
    if (++chars % kNagehandanPollEvery == 0 && window_gone_check()) {
      std::fclose(f);
      return -2;
    }
  }
  const bool gone = window_gone_check();  // the end of the line
  std::fclose(f);
  if (gone) return -2;
  // Stored only once the line is complete, so an interrupted load leaves the old value. 1500
  // becomes 999, and a line without digits gives 0.
  nagehandan = static_cast<std::int32_t>(std::min<std::int64_t>(value, kNagehandanMax));
  return window_gone_check() ? -2 : 0;  // between the two files
}

// 0, -1 (default not written) or -3 (window gone).
int cateyouken_load() {
  std::FILE* f = nullptr;
  const int opened = settings_csv_open(kCateyoukenPath, cateyouken_default_text(), f);
  // Same codes as nagehandan_load except for a closed window, which is -3 here, so the result
  // tells which file was being read.
  if (opened != 0) return opened == -2 ? -4 : opened < 0 ? -1 : -3;
  std::int64_t value = 0;
  for (int line = 0; digit_line_read(f, kLineChars, value); ++line) {
    const int k = line - kCateyoukenFirstValueLine;
    if (k >= 0 && k % 2 == 0 && k / 2 < static_cast<int>(cateyouken.size())) {
      cateyouken[static_cast<std::size_t>(k / 2)] = static_cast<std::int32_t>(value);
    }
    // Checked after each line; elements set so far keep their new values.
    if (window_gone_check()) {
      std::fclose(f);
      return -3;
    }
  }
  std::fclose(f);
  return 0;
}

}  // namespace

std::string nagehandan_default_text() { return settings_lines_text(kNagehandanLines); }
std::string cateyouken_default_text() { return settings_lines_text(kCateyoukenLines); }

// The second file is read only if the first succeeded. A failure there leaves cateyouken as it
// was, and its code is passed on unchanged.
int tuning_csvs_load() {
  const int r = nagehandan_load();
  return r != 0 ? r : cateyouken_load();
}
