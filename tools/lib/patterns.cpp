/*
 * Turns a tab-separated text list into four fixed-size binary images, a Japanese and an English
 * one for each of two tables. pattern_files_build starts from zeroed images and lets the last
 * section header decide how a numbered row is read. A row passes all its checks in name_field and
 * phase_parse before a byte of it is written, so a faulty one only adds an error. Numbers without
 * an accepted row are reported at the end.
 */
#include "patterns.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "tool_lib.h"

namespace tool {

namespace {

// Writes v lowest byte first, whatever the host's byte order: 999 becomes E7 03 00 00. The image
// must already reach to at + 3.
void put_i32(std::string& img, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int b = 0; b < 4; ++b) img[at + static_cast<std::size_t>(b)] = static_cast<char>((u >> (8 * b)) & 0xFFu);
}

// The whole field has to be one decimal number. from_chars stops at the first character that does
// not fit, so its end pointer is compared too: "12x", "+3", an empty field and a value too large
// for int all give false.
bool number(std::string_view s, int& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Text converted to CP932 and checked against `max_bytes`.
bool name_field(std::string_view utf8, std::size_t max_bytes, std::string& cp932, std::string& error) {
  if (!cp932_from_utf8(utf8, cp932)) {
    error = "has no CP932 form";
    return false;
  }
  if (cp932.empty() || cp932.size() > max_bytes) {
    error = "must be 1-" + std::to_string(max_bytes) + " bytes";
    return false;
  }
  return true;
}

// Which actions a phase may list: apart 1, 2, 9; closing 3; grip 4-21.
bool action_fits(int phase, int a) {
  if (phase == 0) return a == 1 || a == 2 || a == 9;
  if (phase == 1) return a == 3;
  return a >= 4 && a <= 21;
}

struct Slot {
  int action = 0, limit = 0;
};
using Phase = std::array<Slot, style_slots>;

// Takes exactly five pairs parted by single spaces. Two spaces in a row make an empty pair,
// refused for want of a colon; an empty field ends as "fewer than five pairs".
bool phase_parse(std::string_view field, int phase, Phase& out, std::string& error) {
  std::size_t k = 0;
  while (!field.empty()) {
    const std::size_t sp = field.find(' ');
    const std::string_view pair = field.substr(0, sp);
    field = sp == std::string_view::npos ? std::string_view{} : field.substr(sp + 1);
    const std::size_t colon = pair.find(':');
    Slot s;
    if (colon == std::string_view::npos || !number(pair.substr(0, colon), s.action) ||
        !number(pair.substr(colon + 1), s.limit)) {
      error = "expected action:limit pairs, got '" + std::string(pair) + "'";
      return false;
    }
    if (!action_fits(phase, s.action)) {
      error = "action " + std::to_string(s.action) + " does not fit phase " + std::to_string(phase);
      return false;
    }
    if (!(s.limit >= 1 && s.limit <= 10) && s.limit != unlimited_uses) {
      error = "limit " + std::to_string(s.limit) + " is neither 1-10 nor 999";
      return false;
    }
    if (k == out.size()) {
      error = "more than five pairs";
      return false;
    }
    out[k++] = s;
  }
  if (k != out.size()) {
    error = "fewer than five pairs";
    return false;
  }
  return true;
}

}  // namespace

bool pattern_files_build(std::string_view content, const std::string& name, PatternFiles& out,
                         std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  out.tatiai_jpn.assign(tatiai_file_bytes, '\0');
  out.waza_jpn.assign(waza_file_bytes, '\0');
  for (int p = 0; p < tatiai_patterns; ++p) {
    // Pattern 7 gets 1 at byte 28 and 3 at byte 108. Both languages share these numbers, so they
    // are written before the English image is copied.
    put_i32(out.tatiai_jpn, static_cast<std::size_t>(4 * p), p / 4);
    put_i32(out.tatiai_jpn, static_cast<std::size_t>(80 + 4 * p), p % 4);
  }
  out.tatiai_eng = out.tatiai_jpn;
  out.waza_eng = out.waza_jpn;
  std::array<bool, tatiai_patterns> pattern_seen{};
  std::array<bool, styles_used> style_seen{};

  enum class Section { none, tachiai, styles } section = Section::none;
  std::string_view rest = content;
  std::string_view line;
  int line_no = 0;
  while (next_line(rest, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string where = name + ":" + std::to_string(line_no) + ": ";
    if (line == "[tachiai]") {
      section = Section::tachiai;
      continue;
    }
    if (line == "[styles]") {
      section = Section::styles;
      continue;
    }
    const auto f = split_tabs(line);
    int row = -1;
    std::string jpn, eng, error;
    if (section == Section::none || f.empty() || !number(f[0], row)) {
      errors.push_back(where + "expected a section header or a numbered row");
      continue;
    }
    if (section == Section::tachiai) {
      if (f.size() != 3 || row < 0 || row >= tatiai_patterns || pattern_seen[static_cast<std::size_t>(row)]) {
        errors.push_back(where + "expected '<new pattern 0-19><TAB><Japanese><TAB><English>'");
        continue;
      }
      if (!name_field(f[1], tatiai_name_bytes - 1, jpn, error) ||
          !name_field(f[2], tatiai_name_bytes - 1, eng, error)) {
        errors.push_back(where + "a name " + error);
        continue;
      }
      // Marked only once both names have passed, so a refused row leaves its number free for a
      // later line.
      pattern_seen[static_cast<std::size_t>(row)] = true;
      // The names follow two tables of 80 bytes: 160 + 20 * 31 is the file's 780. The limit of 30
      // bytes a name keeps a closing zero in each field.
      const std::size_t at = 160 + static_cast<std::size_t>(tatiai_name_bytes * row);
      out.tatiai_jpn.replace(at, jpn.size(), jpn);
      out.tatiai_eng.replace(at, eng.size(), eng);
      continue;
    }
    if (f.size() != 6 || row < 0 || row >= styles_used || style_seen[static_cast<std::size_t>(row)]) {
      errors.push_back(where +
                       "expected '<new style 0-23><TAB><Japanese><TAB><English><TAB><apart><TAB><closing><TAB><grip>'");
      continue;
    }
    if (!name_field(f[1], style_name_bytes - 1, jpn, error) || !name_field(f[2], style_name_bytes - 1, eng, error)) {
      errors.push_back(where + "a name " + error);
      continue;
    }
    std::array<Phase, style_phases> phases{};
    bool ok = true;
    for (int g = 0; g < style_phases && ok; ++g) {
      ok = phase_parse(f[static_cast<std::size_t>(3 + g)], g, phases[static_cast<std::size_t>(g)], error);
    }
    if (!ok) {
      errors.push_back(where + error);
      continue;
    }
    style_seen[static_cast<std::size_t>(row)] = true;
    constexpr std::size_t block = 4 * style_rows * style_slots;
    for (std::size_t g = 0; g < phases.size(); ++g) {
      for (std::size_t k = 0; k < style_slots; ++k) {
        // Six blocks of 2000 bytes hold actions and limits by turns, phase after phase, with room
        // for 100 styles of five slots. Slot 3 of style 2 is cell 52, so in phase 1 its action
        // lies at 4052 and its limit at 6052.
        const std::size_t cell = 4 * (static_cast<std::size_t>(row) * style_slots + k);
        for (std::string* img : {&out.waza_jpn, &out.waza_eng}) {
          put_i32(*img, 2 * g * block + cell, phases[g][k].action);
          put_i32(*img, (2 * g + 1) * block + cell, phases[g][k].limit);
        }
      }
    }
    // The names start at 12000, after the six blocks; style 2 is at 12064.
    const std::size_t at = 6 * block + static_cast<std::size_t>(style_name_bytes * row);
    out.waza_jpn.replace(at, jpn.size(), jpn);
    out.waza_eng.replace(at, eng.size(), eng);
  }
  for (int p = 0; p < tatiai_patterns; ++p) {
    if (!pattern_seen[static_cast<std::size_t>(p)])
      errors.push_back(name + ": pattern " + std::to_string(p) + " is missing");
  }
  for (int s = 0; s < styles_used; ++s) {
    if (!style_seen[static_cast<std::size_t>(s)])
      errors.push_back(name + ": style " + std::to_string(s) + " is missing");
  }
  // Compared with the count on entry, since the caller's list may hold errors from before.
  return errors.size() == before;
}

}  // namespace tool
