/*
 * Builds ring names out of randomly drawn text fragments. name_fragments_load has to run first: it
 * fills name_fragments and the row counts that the row draws rely on. ring_names_generate_all then
 * walks the wrestlers outside own_heya, reads the weights file of each one's stable and hands the
 * slot to ring_name_make or ring_name_simple. Finished names land in sikona_table; the pattern
 * scheme also keeps a copy without the particle in sikona_copy, and duplicates are judged by that
 * copy. The fragments are CP932 text, so they are shortened through head(), which does not split a
 * two-byte character.
 */
#include "world/ring_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/name_tables.h"

NameFragments name_fragments{};

namespace {

void name_fragments_program_start() { zero_fill(name_fragments); }
[[maybe_unused]] const bool registered = world_reset_register(&name_fragments_program_start);

// Text of a ring name in its 12-byte entry.
constexpr std::size_t kNameBytes = 10;
// The characters of a weights-file line (a longer line continues as the next).
constexpr int kWeightLineBytes = 30;
constexpr int kWeightLines = 26;
// The simple scheme draws its ato fragment among the first hundred rows.
constexpr int kSimpleAtoRows = 100;
constexpr int kFirstParticle = 12058;

// GetRand over rows 0..rows-1; an empty table draws GetRand(0).
int row_draw(int rows) { return GetRand(std::max(rows, 1) - 1); }

template <std::size_t Width>
std::string_view row_text(const std::array<char, Width>& row) {
  return text_field_view(row.data(), Width);
}

// A row outside the table gives empty text, which covers a hometown or stable number that has no
// row.
template <std::size_t Rows, std::size_t Width>
std::string_view row_text(const std::array<std::array<char, Width>, Rows>& table, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= Rows) return {};
  return row_text(table[static_cast<std::size_t>(row)]);
}

// The first `bytes` bytes of `s`, never ending inside a double-byte character.
std::string_view head(std::string_view s, std::size_t bytes) { return s.substr(0, plat::cp932_cut_length(s, bytes)); }

void name_store(std::array<char, 12>& dst, std::string_view text) { text_field_set(dst, text, kNameBytes); }

// On a failed read neither table nor rows is touched. An empty file counts as read, with 0 rows.
// Cutting the data to Rows * Width first keeps the row count within the table.
template <std::size_t Rows, std::size_t Width>
bool table_read(const char* path, std::array<std::array<char, Width>, Rows>& table, int& rows) {
  std::vector<std::uint8_t> data;
  if (!file_read_all(path, data)) return false;
  data.resize(std::min(data.size(), Rows * Width));
  fixed_rows_unpack(data, table);
  // Rounds up: 12 bytes at width 5 give (12 + 4) / 5 = 3 rows.
  rows = static_cast<int>((data.size() + Width - 1) / Width);
  return true;
}

// ---- weights file --------------------------------------------------------------------
// clang-format off
constexpr std::array<const char*, 13> kWeightLabels = {
    "部屋別文字+mid", "部屋別文字+ato", "部屋別文字+mid+ato", "mae+部屋別文字", "mid+部屋別文字",
    "mae+mid+部屋別文字", "mae+mid", "mae+ato", "mae+mid+ato", "mid+ato", "の", "ノ", "乃"};
// clang-format on

std::string weights_path(int heya) { return numbered_path(paths.sikonakakuritu_n_csv, heya); }

// ---- patterns ------------------------------------------------------------------------
enum class Frag : std::uint8_t { mae, mid, ato, heya };

// In two-part patterns parts[2] is zero-initialised, which equals Frag::mae, so test count before
// reading it.
struct Pattern {
  std::array<Frag, 3> parts;
  int count;       // 2 or 3 fragments
  bool cut_first;  // a long two-part name keeps 2 bytes of the first fragment, not 4 of the second
  bool uses_heya;
};

// Row k belongs to weight k and label k; reordering the rows would change what existing weights
// files mean.
constexpr std::array<Pattern, 10> kPatterns = {{
    {{Frag::heya, Frag::mid}, 2, false, true},
    {{Frag::heya, Frag::ato}, 2, false, true},
    {{Frag::heya, Frag::mid, Frag::ato}, 3, false, true},
    {{Frag::mae, Frag::heya}, 2, false, true},
    {{Frag::mid, Frag::heya}, 2, false, true},
    {{Frag::mae, Frag::mid, Frag::heya}, 3, false, true},
    {{Frag::mae, Frag::mid}, 2, false, false},
    {{Frag::mae, Frag::ato}, 2, false, false},
    {{Frag::mae, Frag::mid, Frag::ato}, 3, false, false},
    {{Frag::mid, Frag::ato}, 2, true, false},
}};

// The first pattern whose cumulative band holds r, else the last.
const Pattern& pattern_choose(const RingNameWeights& w, int r) {
  // With the default weights the bands end at 10, 20, 30, 30, 30, 30, 50, 70 and 80, so r = 35
  // gives mae+mid. Weight 9 is not read: the last pattern takes whatever the others leave.
  std::int64_t band = 0;
  for (std::size_t k = 0; k + 1 < kPatterns.size(); ++k) {
    band += w[k];
    if (r < band) return kPatterns[k];
  }
  return kPatterns.back();
}

// The first two bytes of the particle that r picks, or nothing.
std::string_view particle_choose(const RingNameWeights& w, int r) {
  // The default weights are 0, 45 and 0: r from 0 to 44 picks entry 12059, and 45 to 99 gives no
  // particle.
  std::int64_t band = 0;
  for (int i = 0; i < 3; ++i) {
    band += w[static_cast<std::size_t>(10 + i)];
    if (r < band) return head(ui(kFirstParticle + i), 2);
  }
  return {};
}

struct Drawn {
  std::string name, key;
};

// One attempt of the Japanese pattern scheme.
Drawn pattern_attempt(int heya, const RingNameWeights& w) {
  const NameFragments& f = name_fragments;
  const std::string_view mae = row_text(f.mae, row_draw(f.mae_rows));
  const std::string_view ato = row_text(f.ato, row_draw(f.ato_rows));
  const std::string_view mid = row_text(f.mid, row_draw(f.mid_rows));
  const Pattern& p = pattern_choose(w, GetRand(99));
  const std::string_view particle = particle_choose(w, GetRand(99));
  std::string_view stable;
  if (p.uses_heya) stable = row_text(f.heyabetu, 2 * heya + GetRand(1));

  auto part = [&](Frag which) {
    switch (which) {
      case Frag::mae: return mae;
      case Frag::mid: return mid;
      case Frag::ato: return ato;
      case Frag::heya: return stable;
    }
    return std::string_view{};
  };
  const std::string_view x = part(p.parts[0]);
  const std::string_view y = part(p.parts[1]);
  Drawn d;
  if (p.count == 3) {
    // The middle part is always the mid fragment.
    const std::string_view z = part(p.parts[2]);
    // Three-part names take no particle. A 4-byte first part and a 4-byte middle exceed 6, so the
    // middle shrinks to 2 bytes, and with a 4-byte last part the total is 4 + 2 + 4 = 10.
    d.key = std::string(x).append(x.size() + y.size() <= 6 ? y : head(y, 2)).append(z);
    d.name = d.key;
    return d;
  }
  const std::size_t len = x.size() + y.size();
  // Up to 8 bytes there is still room for a 2-byte particle within the 10 bytes of a name.
  if (len <= 8) {
    d.name = std::string(x).append(particle).append(y);
    d.key = std::string(x).append(y);
  } else {
    // Beyond 10 bytes one part is cut: mid 8 + ato 4 becomes 2 + 4 = 6, while stable 4 + mid 8
    // becomes 4 + 4 = 8.
    d.key = len <= 10     ? std::string(x).append(y)
            : p.cut_first ? std::string(head(x, 2)).append(y)
                          : std::string(x).append(head(y, 4));
    d.name = d.key;
  }
  return d;
}

}  // namespace

// The tables are cleared first, and the || chain stops at the first missing file or closed window,
// so the later tables stay empty with a count of 0.
int name_fragments_load(int first_message) {
  NameFragments& f = name_fragments;
  f = {};
  // A missing table shows its message pair (index 0 mid, 1 mae, 2 ato, 3 stables).
  auto stopped = [first_message](bool read, int index) {
    if (!read) {
      message_pair_quit(first_message + 2 * index, colour_white());
      return true;
    }
    return window_gone_check();
  };
  if (stopped(table_read(paths.namestring_mid_dat, f.mid, f.mid_rows), 0) ||
      stopped(table_read(paths.namestring_mae_dat, f.mae, f.mae_rows), 1) ||
      stopped(table_read(paths.namestring_ato_dat, f.ato, f.ato_rows), 2) ||
      stopped(table_read(paths.namestring_heyabetu_dat, f.heyabetu, f.heyabetu_rows), 3))
    return -1;
  // Counts back from the end, so empty rows between filled ones can still be drawn. sikona_eng has
  // to be filled before this point.
  f.eng_rows = kSikonaEngEntries;
  while (f.eng_rows > 0 && sikona_eng[static_cast<std::size_t>(f.eng_rows - 1)][0] == '\0') --f.eng_rows;
  return 0;
}

// Label and value lines alternate. The longest label takes 18 bytes in CP932; one longer than
// kWeightLineBytes would spill into another line and shift the values after it.
std::string ring_name_weights_default_text() {
  std::string utf8;
  for (std::size_t i = 0; i < kWeightLabels.size(); ++i) {
    utf8 += kWeightLabels[i];
    utf8 += kCsvLineEnd;
    utf8 += std::to_string(kRingNameWeightDefaults[i]);
    utf8 += kCsvLineEnd;
  }
  return plat::cp932_from_utf8(utf8);
}

int ring_name_weights_load(int heya, RingNameWeights& weights) {
  const std::string path = weights_path(heya);
  std::FILE* f = nullptr;
  const int opened = settings_csv_open(path.c_str(), ring_name_weights_default_text(), f);
  // weights is left untouched on this path, so the caller must not use it.
  if (opened > 0) return kWeightsWindowGone;
  if (opened == -2) file_refused_notice(file_failure_last(), kPlayerCsvMaxBytes);  // the defaults, the file as it is
  if (opened < 0) {
    weights = kRingNameWeightDefaults;
    return kWeightsDefault;
  }
  weights = {};
  std::int64_t value = 0;
  for (int line = 0; line < kWeightLines && digit_line_read(f, kWeightLineBytes, value); ++line) {
    if (line % 2 == 1) weights[static_cast<std::size_t>(line / 2)] = static_cast<std::int32_t>(value);
  }
  std::fclose(f);
  return kWeightsRead;
}

// A slot outside the table returns 0 with nothing written. taken is not extended here; the caller
// adds the new copy.
int ring_name_make(int slot, int heya, const RingNameWeights& weights, const RingNameKeys& taken) {
  if (!rikisi_slot_valid(slot)) return 0;
  for (int attempt = 1;; ++attempt) {
    // If the window goes after a rejected attempt, that duplicate name stays in the tables.
    if (window_gone_check()) return -1;
    Drawn d;
    if (langmode == 1) {
      d.name = row_text(sikona_eng, row_draw(name_fragments.eng_rows));
      d.key = d.name;
    } else {
      d = pattern_attempt(heya, weights);
    }
    auto& key = sikona_copy[static_cast<std::size_t>(slot)];
    name_store(sikona_table[static_cast<std::size_t>(slot)], d.name);
    name_store(key, d.key);
    // The key is compared as stored, after the 10-byte limit, because two longer texts can become
    // equal by it. The try limit accepts a duplicate in the end, so the loop stops even when no
    // free name is left.
    if (attempt >= kRingNameTries || !taken.contains(std::string(row_text(key)))) return 0;
  }
}

void ring_name_simple(int slot, int mid_row, int ato_row) {
  const std::string_view mid = row_text(name_fragments.mid, mid_row);
  const std::string_view ato = row_text(name_fragments.ato, ato_row);
  const std::string name = GetRand(1) == 0 ? std::string(mid).append(ato) : std::string(ato).append(mid);
  if (rikisi_slot_valid(slot)) name_store(sikona_table[static_cast<std::size_t>(slot)], name);
}

int ring_names_generate_all() {
  RingNameKeys taken;
  for (int w = 0; w < kRikisiCount; ++w) {
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
    if (r.heyaID != own_heya) {
      if (window_gone_check()) return -1;
      RingNameWeights weights{};
      // Read for each of these wrestlers under either scheme, though only ring_name_make uses the
      // weights. kWeightsDefault needs no branch, as weights then hold the defaults.
      if (ring_name_weights_load(r.heyaID, weights) == kWeightsWindowGone) return -1;
      if (sikonasettei == 2) {
        if (ring_name_make(w, r.heyaID, weights, taken) != 0) return -1;
      } else {
        const int mid = sikonasettei == 0 ? r.hometown_no : row_draw(name_fragments.mid_rows);
        const int ato = row_draw(std::min(name_fragments.ato_rows, kSimpleAtoRows));
        ring_name_simple(w, mid, ato);
      }
    }
    // Slots of own_heya are not renamed above, but their existing copies are entered here. Higher
    // slots therefore avoid them, while lower slots were named earlier without that comparison.
    if (sikonasettei == 2) taken.insert(std::string(row_text(sikona_copy[static_cast<std::size_t>(w)])));
  }
  return 0;
}
