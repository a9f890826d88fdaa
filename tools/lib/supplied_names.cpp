// The elder-name lists, the dialogue files and the stable fragment list
// supplied with the game, checked against the layouts the game reads.
#include <set>

#include "tool_lib.h"

namespace tool {

namespace {

// The content lines of a source: '#' comments and blank lines left out, each
// with its "file:line" for messages.
std::vector<std::pair<std::string, std::string>> content_lines(std::string_view content, const std::string& name) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string_view line;
  int line_no = 0;
  // next_line counts the skipped lines too, so the number in "file:line" is the position in the
  // source and not the index among content lines. Only a '#' in the first column starts a comment;
  // a line that begins with a space counts as content.
  while (next_line(content, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    out.emplace_back(std::string(line), name + ":" + std::to_string(line_no) + ": ");
  }
  return out;
}

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" becomes "a", "", "b", and an empty
// string gives one empty part. The callers rely on this when they compare the number of fields or
// look for empty columns.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1)
    parts.push_back(s.substr(start, at - start));
  // What follows the last separator, or the whole string when there is none; after a closing
  // separator it is an empty part.
  parts.push_back(s.substr(start));
  return parts;
}

bool letters_only(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// A Japanese name in CP932, refused when it is empty, does not convert or is too wide.
bool name_cp932(const std::string& utf8, std::size_t max_bytes, const std::string& where, std::string& out,
                std::vector<std::string>& errors) {
  if (utf8.empty()) {
    errors.push_back(where + "empty name");
    return false;
  }
  if (!cp932_from_utf8(utf8, out)) {
    errors.push_back(where + "'" + utf8 + "' has no Shift-JIS form");
    return false;
  }
  // The width is measured after conversion, in CP932 bytes: five kanji of two bytes each fill a
  // limit of 10, though they take 15 bytes in UTF-8.
  if (out.size() > max_bytes) {
    errors.push_back(where + "'" + utf8 + "' is " + std::to_string(out.size()) + " bytes (at most " +
                     std::to_string(max_bytes) + ")");
    return false;
  }
  return true;
}

// Accepts plain digits only, so a sign, a space or an empty field is refused. The limit of four
// digits is tested before std::stoi, which therefore cannot overflow or throw. Leading zeros pass:
// "007" gives 7.
bool number_field(const std::string& s, int lo, int hi, int& value) {
  if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoi(s);
  return value >= lo && value <= hi;
}

}  // namespace

// An empty string in the list still gives a bare CR LF, which is how a vacant row keeps its place;
// an empty list gives an empty text.
std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

bool elder_files_build(std::string_view content, const std::string& name, int rows, ElderFiles& out,
                       std::vector<std::string>& errors) {
  // The caller's list may already hold messages from other sources, so success means that it has
  // not grown since this point. Until then all refusals are gathered, and `out` is written only
  // when there are none.
  const std::size_t before = errors.size();
  std::vector<std::string> columns[4];
  // One set for each column: a name may stand in two different columns, but not twice in the same
  // one.
  std::set<std::string> seen[4];
  const auto lines = content_lines(content, name);
  for (const auto& [line, where] : lines) {
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() != 4) {
      errors.push_back(where + "expected '<elder name><TAB><English><TAB><ring name><TAB><English>'");
      continue;
    }
    // The elder name may be left out in both languages, never in one.
    const bool unnamed = f[0].empty() && f[1].empty();
    for (int c = 0; c < 4; ++c) {
      const std::string& field = f[static_cast<std::size_t>(c)];
      std::string text;
      if (c < 2 && unnamed) {
        // The empty text holds the row's place in the column, so that row n stays line n in all
        // four files. It skips the set of seen names, so several rows may be unnamed.
        columns[c].push_back(text);
        continue;
      }
      // Even columns are Japanese and are converted; odd ones are English letters, which are the
      // same bytes in CP932.
      if (c % 2 == 0) {
        // Skipping the push leaves this column one row short, which does no harm: the message just
        // added makes the function return false before any column is written.
        if (!name_cp932(field, elder_name_bytes, where, text, errors)) continue;
      } else {
        text = field;
        if (!letters_only(text) || text.size() > elder_name_bytes) {
          errors.push_back(where + "'" + text + "' must be 1 to 10 letters a-z");
          continue;
        }
      }
      // English names are compared without regard to capitals, so "Asahi" and "ASAHI" count as a
      // repeat, while the text written keeps its capitals.
      if (!seen[c].insert(c % 2 == 0 ? text : lower(text)).second)
        errors.push_back(where + "'" + field + "' occurs twice in its column");
      columns[c].push_back(text);
    }
  }
  if (static_cast<int>(lines.size()) > rows)
    errors.push_back(name + ": " + std::to_string(lines.size()) + " rows, at most " + std::to_string(rows) +
                     " are read");
  if (errors.size() != before) return false;
  // Only ever lengthens a column, since more than `rows` lines were refused above. With 105 rows
  // asked for and 100 given, five empty lines close each file.
  for (auto& column : columns) column.resize(static_cast<std::size_t>(rows));
  out.tosiyori_jpn = crlf_lines(columns[0]);
  out.tosiyori_eng = crlf_lines(columns[1]);
  out.sikona_jpn = crlf_lines(columns[2]);
  out.sikona_eng = crlf_lines(columns[3]);
  return true;
}

bool kaiwa_labels_build(std::string_view content, const std::string& name, int count, std::string& out,
                        std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  std::vector<std::string> labels;
  const auto lines = content_lines(content, name);
  for (const auto& [line, where] : lines) {
    std::string text;
    if (name_cp932(line, kaiwa_label_bytes, where, text, errors)) labels.push_back(text);
  }
  // Counts source lines and not accepted labels, so a label refused above is not reported a second
  // time as missing.
  if (static_cast<int>(lines.size()) != count)
    errors.push_back(name + ": " + std::to_string(lines.size()) + " labels, exactly " + std::to_string(count) +
                     " are needed");
  if (errors.size() != before) return false;
  out = crlf_lines(labels);
  return true;
}

bool kaiwa_records_build(std::string_view content, const std::string& name, std::string& out,
                         std::vector<std::string>& errors) {
  // The ranges of the 14 columns: number, situation, 11 weights, kind.
  constexpr int lo[14] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  constexpr int hi[14] = {999, 15, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 9};
  const std::size_t before = errors.size();
  const auto lines = content_lines(content, name);
  std::vector<std::string> converted;
  std::set<int> numbers;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [line, where] = lines[i];
    const std::vector<std::string> f = split(line, ',');
    if (f.size() != 14) {
      errors.push_back(where + std::to_string(f.size()) + " fields, 14 are needed");
      continue;
    }
    std::string text;
    // The first two content lines are the header, wherever comments stand around them. They need
    // 14 fields as the records do, but hold free text.
    if (i < 2) {
      if (!cp932_from_utf8(line, text)) errors.push_back(where + "the header has no Shift-JIS form");
      for (const std::string& field : f)
        if (field.size() > 100 || field.find_first_of("\r\xff") != std::string::npos)
          errors.push_back(where + "header field '" + field + "' is longer than 100 bytes or holds a control byte");
    } else {
      for (int c = 0; c < 14; ++c) {
        int v = 0;
        if (!number_field(f[static_cast<std::size_t>(c)], lo[c], hi[c], v))
          errors.push_back(where + "column " + std::to_string(c) + " '" + f[static_cast<std::size_t>(c)] +
                           "' must be a number " + std::to_string(lo[c]) + "-" + std::to_string(hi[c]));
        else if (c == 0 && !numbers.insert(v).second)
          errors.push_back(where + "record number " + std::to_string(v) + " used twice");
      }
      // Fields that passed number_field are ASCII digits, so the line needs no conversion and is
      // kept as written, leading zeros included.
      text = line;
    }
    converted.push_back(text);
  }
  if (lines.size() < 3) errors.push_back(name + ": two header lines and at least one record are needed");
  if (errors.size() != before) return false;
  out = crlf_lines(converted);
  return true;
}

bool kaiwa_numbers_build(std::string_view content, const std::string& name, int count, std::string& out,
                         std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  std::vector<std::string> numbers;
  for (const auto& [line, where] : content_lines(content, name)) {
    // Line breaks in the source carry no meaning: "1,2" followed by "3" gives "1,2,3". A comma at
    // the end of a line makes an empty field, which is refused.
    for (const std::string& f : split(line, ',')) {
      int v = 0;
      if (!number_field(f, 0, 127, v)) errors.push_back(where + "'" + f + "' must be a number 0-127");
      else numbers.push_back(f);
    }
  }
  if (static_cast<int>(numbers.size()) != count)
    errors.push_back(name + ": " + std::to_string(numbers.size()) + " numbers, exactly " + std::to_string(count) +
                     " are needed");
  if (errors.size() != before) return false;
  std::string line;
  for (const std::string& n : numbers) line += (line.empty() ? "" : ",") + n;
  out = crlf_lines({line});
  return true;
}

// Four fixed names before the fragments and four after them: 100 fragments give the 108 lines. The
// fragments must already be in CP932, as they are copied unchanged, while the fixed names are
// converted here.
std::string heyabetu_text(const std::vector<std::string>& fragments) {
  std::vector<std::string> lines;
  auto add = [&lines](const char* utf8) {
    std::string s;
    cp932_from_utf8(utf8, s);
    lines.push_back(s);
  };
  for (const char* s : {"凪坂", "凪", "山", "王"}) add(s);
  lines.insert(lines.end(), fragments.begin(), fragments.end());
  for (const char* s : {"鷲", "馬", "鳥", "楽"}) add(s);
  return crlf_lines(lines);
}

bool settings_values_build(std::string_view content, const std::string& name, int lines, int first_value, int max,
                           std::string& out, std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  std::vector<std::string> rows;
  std::string_view rest = content, line;
  int line_no = 0;
  // Reads the lines directly and not through content_lines: position decides what a line means
  // here, so blank lines and lines starting with '#' count as well.
  while (next_line(rest, line, line_no)) {
    const int index = line_no - 1;
    const bool value = index >= first_value && (index - first_value) % 2 == 0;
    const bool digits = !line.empty() && line.size() <= 2 &&
                        std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    // `digits` is tested first, so std::stoi sees one or two digits and cannot throw.
    if (value && (!digits || std::stoi(std::string(line)) > max)) {
      errors.push_back(name + ":" + std::to_string(line_no) + ": a value 0-" + std::to_string(max) + " is expected");
    }
    std::string converted;
    if (!cp932_from_utf8(line, converted)) errors.push_back(name + ":" + std::to_string(line_no) + ": not CP932 text");
    // Pushed even after a refusal, so that the line count checked below stays that of the source.
    rows.push_back(converted);
  }
  if (static_cast<int>(rows.size()) != lines) {
    errors.push_back(name + ": " + std::to_string(lines) + " lines expected, " + std::to_string(rows.size()) +
                     " found");
  }
  if (errors.size() != before) return false;
  out = crlf_lines(rows);
  return true;
}

}  // namespace tool
