#include "world/elders.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/name_tables.h"

namespace {

constexpr const char* kNamePath = paths.namestring_tosiyori_dat;
constexpr const char* kSikonaPath = paths.namestring_tosiyori_genekisikona_dat;
constexpr const char* kStockPath = paths.tosiyori_shokidata_csv;
constexpr const char* kJinbouPath = paths.tosiyori_shokidata2_csv;
constexpr const char* kDebugPath = paths.debug_tosiyori_shokidata_txt;

constexpr int kNameBytes = 12;             // one row of each name table, and the record fields
constexpr int kNameMissingFirst = 6279;    // namestring_tosiyori.dat missing (two lines)
constexpr int kSikonaMissingFirst = 6281;  // namestring_tosiyori_genekisikona.dat missing

constexpr const char* kHelpLine = "顕著一代は200～299、期間一代は300～399,,,,,,";
constexpr const char* kStockHeader = "年寄ID,一門,一門主,部屋,師匠,カテ,年齢";
constexpr const char* kJinbouHeader = "年寄ID,人望";
constexpr const char* kDebugHeader = "data/tosiyori_shokidata.csvを読み込み中にエラーがあれば以下に書き込まれます";

// Default elder stocks: rows 1-105 hold stables 1-53 in pairs (master and one
// attached elder; stable 53 only a master), 16 rows to a faction.
constexpr int kDefaultStockRows = 106;
constexpr int kRowsPerFaction = 16;
constexpr int kJinbouDrawBound = 10000;
constexpr std::array<int, 2> kDefaultIchidaiRows = {200, 201};

// The stock file: seven fields a line; lines 0 and 1 are help and header.
constexpr int kStockColumns = 7;
constexpr int kStockFirstField = 2 * kStockColumns;
constexpr int kStockLastLine = 400;
// The popularity file: pairs (row, popularity) from field 3 to field 400.
constexpr int kJinbouFirstField = 3;
constexpr int kJinbouLastField = 400;

bool valid_row(std::int64_t r) { return r >= 0 && r < kTosiyoriCount; }

// ---- field stream -------------------------------------------------------------
// A field ends at a comma or a line feed. Only its digits and minus signs count
// (CR, spaces and Japanese text are skipped) and they read like atoi: an
// optional leading minus, then digits up to the next minus. The digit run
// saturates at the int32 range; an empty field is 0.
class FieldStream {
 public:
  explicit FieldStream(const std::vector<std::uint8_t>& data) : data_(data) {}
  // False at the end of the data: a last field without its comma or line feed is dropped.
  bool next(std::int32_t& value) {
    std::int64_t magnitude = 0;
    bool negative = false;
    bool started = false;  // a digit or minus was seen
    bool stopped = false;  // a minus after the number ended it
    while (pos_ < data_.size()) {
      const std::uint8_t c = data_[pos_++];
      if (c == ',' || c == '\n') {
        value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        return true;
      }
      if (stopped) continue;
      if (c == '-') {
        if (started) {
          stopped = true;
        } else {
          negative = true;
          started = true;
        }
      } else if (c >= '0' && c <= '9') {
        started = true;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), kMagnitudeCap + (negative ? 1 : 0));
      }
    }
    return false;
  }

 private:
  static constexpr std::int64_t kMagnitudeCap = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::uint8_t>& data_;
  std::size_t pos_ = 0;
};

// ---- default files ------------------------------------------------------------------
std::string line_of(std::initializer_list<int> fields) {
  std::string s;
  for (int f : fields) {
    if (!s.empty()) s += ',';
    s += std::to_string(f);
  }
  return s + kCsvLineEnd;
}

std::string stock_default_text() {
  std::string utf8 = std::string(kHelpLine) + kCsvLineEnd + kStockHeader + kCsvLineEnd;
  utf8 += line_of({0, 0, 1, 0, 1, 3, 45});
  for (int r = 1; r < kDefaultStockRows; ++r) {
    const int faction = (r - 1) / kRowsPerFaction + 1;
    const int head = (r - 1) % kRowsPerFaction == 0 ? 1 : 0;
    const int master = r % 2;
    const int age = 40 + 5 * ((r - 1) % 5) + ((r - 1) / 5) % 5;
    utf8 += line_of({r, faction, head, (r + 1) / 2, master, 2, age});
  }
  return plat::cp932_from_utf8(utf8);
}

// Draws the popularity of rows 1-105, then of rows 200 and 201, in that order.
std::string jinbou_default_text() {
  std::string utf8 = std::string(kHelpLine) + kCsvLineEnd + kJinbouHeader + kCsvLineEnd + line_of({0, 0});
  for (int r = 1; r < kDefaultStockRows; ++r) utf8 += line_of({r, GetRand(kJinbouDrawBound)});
  for (int r : kDefaultIchidaiRows) utf8 += line_of({r, GetRand(kJinbouDrawBound)});
  return plat::cp932_from_utf8(utf8);
}

enum class Opened { ok, unavailable, window_gone };

// Reads a CSV whole; when it is missing, writes its default first (the default
// is built only then, so its draws happen only then) and reads it back.
template <typename MakeDefault>
Opened csv_open(const char* path, MakeDefault make_default, std::vector<std::uint8_t>& data) {
  if (file_read_all(path, data)) return Opened::ok;
  const std::string text = make_default();
  const bool written = file_write_replace(path, text.data(), text.size()) == 0;
  if (window_gone_check()) return Opened::window_gone;
  if (!written || !file_read_all(path, data)) return Opened::unavailable;
  return Opened::ok;
}

// ---- the stock columns -----------------------------------------------------------
// Columns 2-7 of a stock line: the accepted range of each, checked on the value
// as read (before it is narrowed into its field), and the value that replaces
// one outside it.
struct StockColumn {
  std::int32_t lo, hi, replacement;
  void (*store)(TosiyoriRecord& t, std::uint8_t& head, std::int32_t v);
};
void set_itimon(TosiyoriRecord& t, std::uint8_t&, std::int32_t v) { t.itimonID = static_cast<std::int8_t>(v); }
void set_head(TosiyoriRecord&, std::uint8_t& head, std::int32_t v) { head = static_cast<std::uint8_t>(v); }
void set_heya(TosiyoriRecord& t, std::uint8_t&, std::int32_t v) { t.heyaID = static_cast<std::int8_t>(v); }
void set_sisyou(TosiyoriRecord& t, std::uint8_t&, std::int32_t v) { t.sisyou_flag = static_cast<std::uint8_t>(v); }
void set_cate(TosiyoriRecord& t, std::uint8_t&, std::int32_t v) { t.cate = static_cast<std::int8_t>(v); }
void set_age(TosiyoriRecord& t, std::uint8_t&, std::int32_t v) { t.age = v; }
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::array<StockColumn, 6> kStockColumnsTable = {{
    {-1, kItimonCount - 1, 1, set_itimon},  // 2 faction
    {0, 1, 0, set_head},                    // 3 faction head
    {-1, kHeyaCount - 1, 1, set_heya},      // 4 stable
    {0, 1, 0, set_sisyou},                  // 5 master
    {1, 6, 1, set_cate},                    // 6 category
    {kMin32, kMax32, 0, set_age},           // 7 age: any value
}};

class DebugFile {
 public:
  DebugFile() : f_(plat::open_file(kDebugPath, "wb")) { write(plat::cp932_from_utf8(kDebugHeader) + '\n'); }
  ~DebugFile() {
    if (f_ != nullptr) std::fclose(f_);
  }
  DebugFile(const DebugFile&) = delete;
  DebugFile& operator=(const DebugFile&) = delete;
  // "<line>行目<column>列目エラー"
  void error(int line, int column) {
    static const std::string gyoume = plat::cp932_from_utf8("行目");
    static const std::string retsume = plat::cp932_from_utf8("列目エラー");
    write(std::to_string(line) + gyoume + std::to_string(column) + retsume + '\n');
  }

 private:
  void write(const std::string& s) {
    if (f_ != nullptr) std::fwrite(s.data(), 1, s.size(), f_);
  }
  std::FILE* f_;
};

// Returns false when the window is gone.
bool stock_read(const std::vector<std::uint8_t>& data, std::array<std::uint8_t, kTosiyoriCount>& head,
                DebugFile& debug) {
  FieldStream stream(data);
  int row = 0;  // the row the columns set: row 0 before any selection, -1 after a bad row
  std::int32_t v = 0;
  for (int j = 0; stream.next(v); ++j) {
    const int line = j / kStockColumns;
    const int column = j % kStockColumns + 1;
    if (j >= kStockFirstField && line <= kStockLastLine) {
      if (column == 1) {
        row = valid_row(v) ? v : -1;
        if (row < 0) debug.error(line + 1, column);
      } else if (row >= 0) {
        const StockColumn& c = kStockColumnsTable[static_cast<std::size_t>(column - 2)];
        const bool accepted = v >= c.lo && v <= c.hi;
        if (!accepted) debug.error(line + 1, column);
        c.store(tosiyori_table[static_cast<std::size_t>(row)], head[static_cast<std::size_t>(row)],
                accepted ? v : c.replacement);
      }
    }
    if (window_gone_check()) return false;
  }
  return true;
}

// Returns false when the window is gone.
bool jinbou_read(const std::vector<std::uint8_t>& data) {
  FieldStream stream(data);
  int row = 0;  // -1 after a row number outside the table: its value goes nowhere
  std::int32_t v = 0;
  for (int j = 0; stream.next(v); ++j) {
    if (j >= kJinbouFirstField && j <= kJinbouLastField) {
      if (j % 2 == 1) {
        row = valid_row(v) ? v : -1;
      } else if (row >= 0) {
        tosiyori_table[static_cast<std::size_t>(row)].jinbou = v;
      }
    }
    if (window_gone_check()) return false;
  }
  return true;
}

void name_set(std::array<char, kNameBytes>& field, const std::array<char, kNameBytes>& from) {
  field = from;
  field.back() = '\0';
}

}  // namespace

int tosiyori_init() {
  // Every elder row vacant.
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord t{};
    t.heyaID = -1;
    t.itimonID = -1;
    t.shuuninnen = 1;
    t.geneki_rikisiID = -(r + 1);
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    tosiyori_table[static_cast<std::size_t>(r)] = t;
    if (window_gone_check()) return -1;
  }
  std::array<std::uint8_t, kTosiyoriCount> head{};  // the faction-head column

  // Career counters.
  sanyaku_basho.fill(0);
  makuuti_basho.fill(0);
  sekitori_basho.fill(0);

  // Elder names and the holders' former ring names.
  std::vector<std::uint8_t> names;
  std::vector<std::uint8_t> sikona;
  if (!file_read_all(kNamePath, names)) {
    message_pair_quit(kNameMissingFirst, colour_white());
    return -1;
  }
  if (window_gone_check()) return -1;
  if (!file_read_all(kSikonaPath, sikona)) {
    message_pair_quit(kSikonaMissingFirst, colour_white());
    return -1;
  }
  if (window_gone_check()) return -1;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    // Up to the row's first NUL, cut on a character boundary so a terminator fits.
    fixed_row_text(names, static_cast<std::size_t>(r), kNameBytes, t.tosiyori_name.data());
    fixed_row_text(sikona, static_cast<std::size_t>(r), kNameBytes, t.geneki_sikona.data());
  }
  if (window_gone_check()) return -1;

  // Stocks: row, faction, head, stable, master, category and age.
  {
    std::vector<std::uint8_t> data;
    const Opened opened = csv_open(kStockPath, stock_default_text, data);
    if (opened == Opened::window_gone) return -1;
    DebugFile debug;
    if (opened == Opened::ok && !stock_read(data, head, debug)) return -1;
  }

  // Popularity.
  {
    std::vector<std::uint8_t> data;
    const Opened opened = csv_open(kJinbouPath, jinbou_default_text, data);
    if (opened == Opened::window_gone) return -1;
    if (opened == Opened::ok && !jinbou_read(data)) return -1;
  }

  // Factions: every slot empty.
  for (ItimonRecord& f : itimon_table) {
    f.itimon_name.fill('\0');
    f.omo_heyaID = -1;
    if (window_gone_check()) return -1;
  }

  // Row 0's faction, then each faction whose head row is a master.
  auto found = [](const TosiyoriRecord& t, std::int8_t omo) {
    if (t.itimonID < 0 || t.itimonID >= kItimonCount) return;
    ItimonRecord& f = itimon_table[static_cast<std::size_t>(t.itimonID)];
    name_set(f.itimon_name, t.tosiyori_name);
    f.omo_heyaID = omo;
  };
  found(tosiyori_table[0], 0);
  for (int r = 1; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    if (head[static_cast<std::size_t>(r)] == 1 && t.sisyou_flag == 1) found(t, t.heyaID);
    if (window_gone_check()) return -1;
  }
  return 0;
}

bool name_category_a(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const auto& c = cateyouken;
  return rikisi_table[s].saikoui_nameid <= c[0] || sanyaku_basho[s] >= c[1] || makuuti_basho[s] >= c[2];
}
bool name_category_b(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const auto& c = cateyouken;
  return rikisi_table[s].saikoui_nameid <= c[3] || makuuti_basho[s] >= c[4] || sekitori_basho[s] >= c[5];
}
int name_category(int slot) {
  if (!rikisi_slot_valid(slot)) return kCateNone;
  if (name_category_a(slot)) return kCateA;
  if (name_category_b(slot)) return kCateB;
  const auto s = static_cast<std::size_t>(slot);
  if (makuuti_basho[s] >= cateyouken[6] || sekitori_basho[s] >= cateyouken[7]) return kCateC;
  return kCateNone;
}

void heya_tosiyori_counts_make() {
  heya_tosiyori_count.fill(0);
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (heya_id_valid(t.heyaID)) ++heya_tosiyori_count[static_cast<std::size_t>(t.heyaID)];
  }
  heya_with_tosiyori_count = static_cast<std::int32_t>(
      std::count_if(heya_tosiyori_count.begin(), heya_tosiyori_count.end(), [](std::int32_t n) { return n > 0; }));
}
