// English ring names put together from syllable lists.
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "tool_lib.h"

namespace tool {

namespace {

bool vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Joins two elements unless the seam reads badly: three vowels in a row, a
// doubled consonant that romanisation would not write, an n that would read
// as the start of the next syllable, or the same syllable twice.
bool seam_ok(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return true;
  const char x = a.back(), y = b.front();
  if (vowel(x) && vowel(y)) {
    if (x == y) return false;
    if (a.size() >= 2 && vowel(a[a.size() - 2])) return false;
    if (b.size() >= 2 && vowel(b[1])) return false;
  }
  if (!vowel(x) && !vowel(y) && x != 'n') return false;
  if (x == 'n' && (y == 'n' || y == 'y' || vowel(y))) return false;
  const std::size_t k = std::min<std::size_t>(2, std::min(a.size(), b.size()));
  return a.substr(a.size() - k) != b.substr(0, k);
}

// The syllables of a lower-case Hepburn name: a vowel with the consonants
// before it (ka, sho, tsu, kyo), a syllabic n, or the first of a doubled
// consonant (the k of Hakkaku, the t of Matcha). False when a letter fits none.
bool syllables_split(std::string_view n, std::vector<std::string_view>& out) {
  static const char* const clusters[] = {"ky", "gy", "sh", "ch", "ts", "ny", "hy", "my", "ry", "by", "py"};
  out.clear();
  for (std::size_t i = 0; i < n.size();) {
    std::size_t len = 0;
    if (vowel(n[i])) {
      len = 1;
    } else if (n[i] == 'n' && (i + 1 == n.size() || (!vowel(n[i + 1]) && n[i + 1] != 'y'))) {
      len = 1;
    } else if (i + 1 < n.size() && (n[i + 1] == n[i] || (n[i] == 't' && n.substr(i + 1, 2) == "ch"))) {
      len = 1;
    } else {
      std::size_t c = 1;
      for (const char* cl : clusters)
        if (n.substr(i, 2) == cl) c = 2;
      if (i + c < n.size() && vowel(n[i + c]) &&
          std::string_view("kgsztdnhbpmrwyfj").find(n[i]) != std::string_view::npos)
        len = c + 1;
    }
    if (len == 0) return false;
    out.push_back(n.substr(i, len));
    i += len;
  }
  return true;
}

// A middle element is a single syllable, with at most a closing i or n
// (sho, ryu, tai, ten): a longer one makes a three-element name read as
// three names run together.
bool single_syllable(std::string_view element) {
  std::vector<std::string_view> s;
  if (!syllables_split(element, s) || s.empty() || s.size() > 2) return false;
  return s.size() == 1 || s[1] == "i" || s[1] == "n";
}

}  // namespace

std::string repeated_syllable(std::string_view name) {
  const std::string small = lower(std::string(name));
  std::vector<std::string_view> s;
  if (!syllables_split(small, s)) return "";
  for (std::size_t k = 1; k <= 3; ++k)
    for (std::size_t i = 0; i + 2 * k <= s.size(); ++i)
      if (std::equal(s.begin() + static_cast<std::ptrdiff_t>(i), s.begin() + static_cast<std::ptrdiff_t>(i + k),
                     s.begin() + static_cast<std::ptrdiff_t>(i + k))) {
        std::string unit;
        for (std::size_t j = i; j < i + k; ++j) unit += s[j];
        return unit;
      }
  return "";
}

SyllableLists syllables_parse(std::string_view content, const std::string& name, std::vector<std::string>& errors) {
  SyllableLists lists;
  std::vector<std::string>* section = nullptr;
  int line_no = 0;
  std::string_view line;
  while (next_line(content, line, line_no)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = name + ":" + std::to_string(line_no) + ": ";
    if (line == "[front]") {
      section = &lists.front;
    } else if (line == "[middle]") {
      section = &lists.middle;
    } else if (line == "[back]") {
      section = &lists.back;
    } else if (!section) {
      errors.push_back(where + "element before any [front]/[middle]/[back] section");
    } else {
      bool letters = true;
      for (char c : line) letters = letters && c >= 'a' && c <= 'z';
      if (!letters) errors.push_back(where + "'" + std::string(line) + "' must be lower-case letters a-z");
      else if (std::find(section->begin(), section->end(), line) != section->end())
        errors.push_back(where + "'" + std::string(line) + "' listed twice in its section");
      else if (section == &lists.middle && !single_syllable(line))
        errors.push_back(where + "'" + std::string(line) + "' is more than one syllable; a middle is one (sho, tai)");
      else section->emplace_back(line);
    }
  }
  if (errors.empty() && (lists.front.empty() || lists.back.empty()))
    errors.push_back(name + ": the [front] and [back] sections must not be empty");
  return lists;
}

std::vector<std::string> sikona_names_generate(const SyllableLists& lists, std::size_t count, std::size_t max_bytes) {
  // Plain names (front + back, front + "no" + back) come first, as they read
  // most like real ring names, as most real ones are; three-element names
  // fill the rest, at most one in four of the table.
  std::set<std::string> seen;
  std::vector<std::string> plain, extended;
  auto add = [&](std::vector<std::string>& to, std::string s) {
    if (s.size() > max_bytes || s.size() < 4 || !repeated_syllable(s).empty()) return;
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    if (seen.insert(s).second) to.push_back(std::move(s));
  };
  for (const std::string& f : lists.front)
    for (const std::string& b : lists.back) {
      if (seam_ok(f, b)) add(plain, f + b);
      if (seam_ok(f, "no") && seam_ok("no", b)) add(plain, f + "no" + b);
    }
  // A middle joins a front of three letters or more to a back of another
  // reading and as long, each after a consonant: Chiyotairyu, never
  // Shintsuoka.
  auto joins = [](const std::string& f, const std::string& m, const std::string& b) {
    return f.size() >= 3 && b.size() >= 3 && !vowel(m.front()) && !vowel(b.front()) && f != m && m != b && f != b &&
           seam_ok(f, m) && seam_ok(m, b);
  };
  for (const std::string& f : lists.front)
    for (const std::string& m : lists.middle)
      for (const std::string& b : lists.back)
        if (joins(f, m, b)) add(extended, f + m + b);
  Rng rng(20240611);
  for (std::size_t i = extended.size(); i > 1; --i)
    std::swap(extended[i - 1], extended[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
  std::vector<std::string> names = std::move(plain);
  const std::size_t extended_most = names.size() / 3;
  for (std::size_t i = 0; names.size() < count && i < extended.size() && i < extended_most; ++i)
    names.push_back(extended[i]);
  if (names.size() > count) names.resize(count);
  for (std::size_t i = names.size(); i > 1; --i)
    std::swap(names[i - 1], names[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
  return names;
}

}  // namespace tool
