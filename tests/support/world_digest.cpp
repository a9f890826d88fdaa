/*
 * Turns the game's state into a save image, hashes it, and checks the hashes against a golden text
 * kept in the source tree. Image walks follow save_block_table with a running offset, since blocks
 * lie back to back in table order; skipping a block without advancing the offset would misplace
 * those after it. world_golden_check drives the golden path: it builds the current text, then
 * either stores it or compares it and reports the first block and field that changed.
 * world_image_difference instead compares two images directly and can name the differing values.
 */
#include "support/world_digest.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string_view>

#include "model/field_table.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "platform/cp932.h"

namespace testing_support {

namespace {

// The blocks that only say where the interface stands.
constexpr std::array<std::string_view, 2> kInterfaceBlocks = {"screen_id", "game_state"};

// The standard 64-bit FNV-1a constants. Changing either one invalidates every stored golden
// digest.
constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

// Takes the running hash, so calls can be chained: hashing two pieces in turn gives the same
// result as hashing them joined. The multiplication wraps modulo 2^64, and n of 0 returns the hash
// unchanged.
std::uint64_t fnv1a(std::uint64_t hash, const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * kFnvPrime;
  return hash;
}

// Reads two stored records into their structs and names their first differing field.
template <class R, std::string (*Compare)(const R&, const R&, int)>
std::string record_compare(const SaveBlock& b, const std::uint8_t* x, const std::uint8_t* y, int index) {
  auto rx = std::make_unique<R>();
  auto ry = std::make_unique<R>();
  b.read(rx.get(), x);
  b.read(ry.get(), y);
  return Compare(*rx, *ry, index);
}

// Pairs a block's name with a record_compare instance. The plain function pointer hides the record
// type, so tables of different structs fit in one array.
struct RecordTable {
  std::string_view block;
  std::string (*compare)(const SaveBlock&, const std::uint8_t*, const std::uint8_t*, int);
};

// Names must match the save block table's spelling exactly. A new record block needs a row here
// for block_difference to name its differing field.
const std::array<RecordTable, 6> kRecordTables = {{
    {"tosiyori_table", record_compare<TosiyoriRecord, tosiyori_compare>},
    {"itimon_table", record_compare<ItimonRecord, itimon_compare>},
    {"rikisi_table", record_compare<RikisiRecord, rikisi_compare>},
    {"heya_table", record_compare<HeyaRecord, heya_compare>},
    {"sakusen_table", record_compare<SakusenRecord, sakusen_compare>},
    {"keiko_item_table", record_compare<KeikoItem, keiko_item_compare>},
}};

// Null for a block that is not of record kind and for a record block with no row in kRecordTables.
const RecordTable* record_table(const SaveBlock& b) {
  if (b.kind != SaveBlockKind::record) return nullptr;
  for (const RecordTable& t : kRecordTables) {
    if (t.block == b.name) return &t;
  }
  return nullptr;
}

// strnlen stops at the field's width, so a text that fills its field needs no terminator.
std::string utf8_text(const std::uint8_t* p, std::size_t width) {
  const char* t = reinterpret_cast<const char*>(p);
  return plat::utf8_from_cp932(std::string_view(t, strnlen(t, width)));
}
template <std::size_t W>
std::string utf8_text(const std::array<char, W>& field) {
  return utf8_text(reinterpret_cast<const std::uint8_t*>(field.data()), W);
}

// One element of a plain block as text.
std::string element_text(const SaveBlock& b, const std::uint8_t* p) {
  switch (b.kind) {
    case SaveBlockKind::i32: return std::to_string(le::i32(p));
    case SaveBlockKind::text: return '"' + utf8_text(p, b.width) + '"';
    default: return std::to_string(*p);
  }
}

// The first difference inside one block whose bytes differ at `at` (from the block's start).
std::string block_difference(const SaveBlock& b, const std::uint8_t* x, const std::uint8_t* y, std::size_t at) {
  // Whole division finds the element: with a width of 4, byte 10 lies in element 2, which starts
  // at 8, and is that element's byte 2.
  const std::size_t index = at / b.width;
  const std::size_t start = index * b.width;
  std::string where = b.name;
  if (b.count > 1) where += '[' + std::to_string(index) + ']';
  if (const RecordTable* t = record_table(b)) {
    // The index is handed to compare, so the one already added to where is cut off again before
    // the field text is joined on.
    const std::string field = t->compare(b, x + start, y + start, static_cast<int>(index));
    // Bytes a read does not keep (past a text's terminator, padding) name only the byte.
    if (!field.empty()) return where.substr(0, where.find('[')) + ": " + field;
    return where + " byte " + std::to_string(at - start);
  }
  return where + ": " + element_text(b, x + start) + " != " + element_text(b, y + start);
}

// Sixteen digits with leading zeros, plus the terminator, fill the buffer exactly.
std::string hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

// Pads to at least three digits, so 7 becomes "007"; larger numbers are not cut.
std::string three_digits(std::size_t n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03zu", n);
  return buf;
}

// A final newline does not produce an extra empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Searching backwards from position 0 tests only the start of the string, not the rest of it.
bool starts_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// A digest line without its digest: "block 198 rikisi_table", "field rikisi_table.age".
std::string digest_line_name(const std::string& line) { return line.substr(0, line.rfind(' ')); }

// Points into the source tree, not the build, so a rebaseline changes the golden file there.
std::filesystem::path golden_path(const std::string& name, const char* suffix) {
  return std::filesystem::path(SORELUND_SOURCE_DIR) / "tests" / "golden" / (name + suffix);
}

bool text_write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// The interface blocks are zeroed rather than left out, so that two runs ending on different
// screens give equal digests while every other block keeps its offset.
WorldImage world_image() {
  WorldImage image;
  save_image_write(image);
  std::size_t at = 0;
  for (const SaveBlock& b : save_block_table()) {
    for (std::string_view name : kInterfaceBlocks) {
      if (name == b.name) std::memset(image.data() + at, 0, b.bytes_total());
    }
    // Advances for zeroed and untouched blocks alike.
    at += b.bytes_total();
  }
  return image;
}

// Expects an image from world_image; one with its interface blocks still filled would give another
// digest for the same world.
std::uint64_t world_digest(const WorldImage& image) { return fnv1a(kFnvOffset, image.data(), image.size()); }

std::string digest_hex(std::uint64_t digest) { return hex(digest); }

// Reads the live tables, not an image, so it describes the same moment as a digest only if the
// game does not run between the two.
std::string world_summary() {
  std::ostringstream out;
  out << "calendar year " << year << " month " << month << " day " << day << " tournaments " << basho_count << '\n';
  int named = 0;
  for (const RikisiRecord& r : rikisi_table) {
    const auto row = static_cast<std::size_t>(r.sikona_no);
    // A negative number turns into a huge row in the cast, so the sign is tested on the original
    // value. A row with an empty name is not counted.
    if (r.sikona_no >= 0 && row < sikona_table.size() && sikona_table[row][0] != '\0') ++named;
  }
  int stables = 0;
  for (std::int32_t n : heya_member_count) stables += n > 0 ? 1 : 0;
  int elders = 0;
  for (const TosiyoriRecord& t : tosiyori_table) elders += t.heyaID >= 0 ? 1 : 0;
  int factions = 0;
  for (const ItimonRecord& f : itimon_table) factions += f.itimon_name[0] != '\0' ? 1 : 0;
  out << "wrestlers " << named << " stables-with-members " << stables << " elders-held " << elders << " factions "
      << factions << '\n';
  // Each of the ten places gets a line, even when empty, so the summary keeps the same number of
  // lines and world_golden_difference can pair them by position.
  for (int p = 0; p < 10; ++p) {
    out << "rank " << p + 1 << ':';
    const std::int32_t slot = banduke_order[static_cast<std::size_t>(p)];
    if (slot < 0 || slot >= kRikisiCount) {
      out << " (none)\n";
      continue;
    }
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
    // Each table lookup has its own range check: a bad index drops that part of the line and the
    // rest is still printed.
    if (r.banduke_nameid >= 0 && r.banduke_nameid < static_cast<int>(banduke_name.size())) {
      out << ' ' << utf8_text(banduke_name[static_cast<std::size_t>(r.banduke_nameid)]);
    }
    // Without the cast, a one-byte integer would be printed as a character. Zero and below print
    // nothing.
    if (r.banduke_suuji > 0) out << ' ' << static_cast<int>(r.banduke_suuji);
    out << (r.touzai == 1 ? " east " : " west ");
    if (r.sikona_no >= 0 && r.sikona_no < kRikisiCount)
      out << utf8_text(sikona_table[static_cast<std::size_t>(r.sikona_no)]);
    if (r.heyaID >= 0 && r.heyaID < kHeyaCount)
      out << " (" << utf8_text(heya_name[static_cast<std::size_t>(r.heyaID)]) << ')';
    out << '\n';
  }
  return out.str();
}

// Stops at the first differing block in table order and returns "" when none differs.
std::string world_image_difference(const WorldImage& a, const WorldImage& b) {
  if (a.size() != b.size()) return "image sizes " + std::to_string(a.size()) + " != " + std::to_string(b.size());
  std::size_t at = 0;
  for (const SaveBlock& blk : save_block_table()) {
    const std::size_t n = blk.bytes_total();
    if (at + n > a.size()) break;
    const std::uint8_t* x = a.data() + at;
    const std::uint8_t* y = b.data() + at;
    if (std::memcmp(x, y, n) != 0) {
      // Needs no bound, because memcmp has just shown that a differing byte exists within the
      // block.
      std::size_t k = 0;
      while (x[k] == y[k]) ++k;
      return block_difference(blk, x, y, k);
    }
    at += n;
  }
  return {};
}

// Writes the summary, the digest of the whole image, then each block's line followed directly by
// its field lines. world_golden_difference relies on this order.
std::string world_golden_text() {
  const WorldImage image = world_image();
  std::ostringstream out;
  out << "# World digest of a whole-game run. Rebaseline: SORELUND_REBASELINE=1 (see README.md).\n";
  for (const std::string& line : lines_of(world_summary())) out << "summary " << line << '\n';
  out << "digest " << hex(world_digest(image)) << '\n';
  std::size_t at = 0;
  std::size_t index = 0;
  for (const SaveBlock& b : save_block_table()) {
    const std::uint8_t* start = image.data() + at;
    out << "block " << three_digits(index++) << ' ' << b.name << ' ' << hex(fnv1a(kFnvOffset, start, b.bytes_total()))
        << '\n';
    if (b.fields != nullptr) {
      // One digest per field over every record: a changed field is named even
      // though the golden file holds no record.
      for (const FieldDesc& f : b.fields()) {
        // Padding gets no line of its own, yet its bytes count in the block's digest, so a block
        // line can change while all its field lines stay equal.
        if (f.kind == FieldKind::pad) continue;
        std::uint64_t h = kFnvOffset;
        // Walks one column through the table: with a width of 100, an offset of 8 and a size of 4,
        // it hashes bytes 8 to 11, then 108 to 111, and so on into one digest.
        for (std::size_t r = 0; r < b.count; ++r) h = fnv1a(h, start + r * b.width + f.offset, f.size);
        out << "field " << b.name << '.' << f.name << ' ' << hex(h) << '\n';
      }
    }
    at += b.bytes_total();
  }
  return out.str();
}

// Only digest, block and field lines decide the result. Summary lines are added to explain a
// mismatch, so a change in them alone returns "".
std::string world_golden_difference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> e = lines_of(expected);
  const std::vector<std::string> a = lines_of(actual);
  // Selects either the summary lines or the three kinds of digest line; the "#" heading falls into
  // neither group.
  auto pick = [](const std::vector<std::string>& lines, bool summary) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      if (starts_with(l, "summary ") == summary &&
          (summary || starts_with(l, "digest ") || starts_with(l, "block ") || starts_with(l, "field "))) {
        out.push_back(l);
      }
    }
    return out;
  };
  const std::vector<std::string> ed = pick(e, false);
  const std::vector<std::string> ad = pick(a, false);
  if (ed == ad) return {};

  std::ostringstream report;
  // The whole-image digest changes with any block and names none, so the scan passes over it to
  // the first block or field line that differs.
  std::size_t i = 0;
  while (i < ed.size() && i < ad.size() && (ed[i] == ad[i] || starts_with(ed[i], "digest "))) ++i;
  // Lines are paired by position, so differing names, or one list ending first, mean that the
  // layouts do not match and no block can be named.
  if (i == ed.size() || i == ad.size() || digest_line_name(ed[i]) != digest_line_name(ad[i])) {
    report << "the golden file's digest lines do not follow the current save layout\n";
  } else {
    report << "first differing " << digest_line_name(ad[i]) << '\n';
    // The first differing field line of that block, when it is a record table.
    for (std::size_t k = i + 1; k < ed.size() && k < ad.size() && starts_with(ad[k], "field "); ++k) {
      // The lines after the differing block are its own fields; the loop ends at the next block
      // line, so another block's field is never named here.
      if (ed[k] != ad[k]) {
        report << "first differing " << digest_line_name(ad[k]) << '\n';
        break;
      }
    }
  }
  const std::vector<std::string> es = pick(e, true);
  const std::vector<std::string> as = pick(a, true);
  for (std::size_t k = 0; k < es.size() || k < as.size(); ++k) {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // end of the loop body.
    const std::string& x = k < es.size() ? es[k] : std::string();
    const std::string& y = k < as.size() ? as[k] : std::string();
    if (x != y) report << "- " << x << "\n+ " << y << '\n';
  }
  return report.str();
}

// Returns "" on a match or after a successful rebaseline, otherwise a report for the failure
// message. Only the value "1" rebaselines, and it does so without comparing against the old file.
std::string world_golden_check(const std::string& name) {
  const std::string actual = world_golden_text();
  const std::filesystem::path golden = golden_path(name, ".txt");
  if (const char* env = std::getenv("SORELUND_REBASELINE"); env != nullptr && std::strcmp(env, "1") == 0) {
    return text_write(golden, actual) ? std::string() : "cannot write " + golden.string();
  }
  std::ifstream in(golden, std::ios::binary);
  const bool found = in.is_open();
  // An unopened stream reads as empty text, which is why found is kept apart: a missing file gets
  // its own message.
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string report = found ? world_golden_difference(expected, actual) : "no golden file " + golden.string() + '\n';
  if (report.empty()) return report;
  // Written beside the golden file only on failure, so the two can be compared. A later match
  // leaves an earlier one in place.
  const std::filesystem::path written = golden_path(name, ".actual.txt");
  report += text_write(written, actual) ? "actual written to " + written.string() : "cannot write " + written.string();
  return report;
}

}  // namespace testing_support
