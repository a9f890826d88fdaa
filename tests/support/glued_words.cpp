// Words in a shown text: glued to a number or to the next word, or written
// twice in a row.
#include "support/glued_words.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

#include "support/count_words.h"

namespace testing_support {
namespace {

// A conversion whose words are unknown, as format_read_as_words writes it.
constexpr char kUnknownWord = '\x1A';

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool lower(char c) { return c >= 'a' && c <= 'z'; }
// A letter of a word: an ASCII letter, or the letters of a conversion.
bool word_letter(char c) { return letter(c) || c == kUnknownWord; }

}  // namespace

// The short form after '|' in the fifth column of the glossary's ranks and
// divisions.
const std::vector<std::string>& english_rank_labels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> out;
    std::ifstream in(std::string(SORELUND_SOURCE_DIR) + "/assets/text/glossary.tsv");
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> cols;
      for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        cols.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
      if (cols.size() < 5 || (cols[0] != "ranks" && cols[0] != "divisions")) continue;
      const std::size_t bar = cols[4].find('|');
      if (bar == std::string::npos) continue;
      std::string label = cols[4].substr(bar + 1);
      label.erase(0, label.find_first_not_of(' '));
      label.erase(label.find_last_not_of(' ') + 1);
      if (!label.empty()) out.push_back(label);
    }
    return out;
  }();
  return labels;
}

namespace {

// The code point starting at s[i] (UTF-8), and its length in `len`.
char32_t code_point(std::string_view s, std::size_t i, std::size_t& len) {
  const auto c = static_cast<unsigned char>(s[i]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
  len = 1;
  for (; extra > 0 && i + len < s.size(); --extra, ++len) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + len]) & 0x3F);
  }
  return cp;
}

bool blank(char32_t cp) { return cp == ' ' || cp == 0x3000; }

// Whether a character belongs to a word: a letter, kana or kanji (and the
// kanji's repeat mark 々), not a digit, a bracket, a stop, a mark or a sign.
bool word_cp(char32_t cp) {
  if (cp < 0x80) return letter(static_cast<char>(cp)) || cp == static_cast<char32_t>(kUnknownWord);
  if (cp < 0x100 || (cp >= 0x2000 && cp < 0x2C00)) return false;  // Latin-1 signs, punctuation, arrows, shapes
  if (cp >= 0x3000 && cp < 0x3040) return cp == 0x3005;           // CJK punctuation but 々
  if (cp >= 0xFF00 && cp < 0xFF66) return (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A);
  return true;
}

// The text's words as written between blanks; a piece with no letter,
// kana or kanji in it (a number, a mark) is "".
std::vector<std::string> words_of(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0, len = 0;
  while (i < s.size()) {
    while (i < s.size() && blank(code_point(s, i, len))) i += len;
    if (i >= s.size()) break;
    const std::size_t start = i;
    bool word = false;
    for (; i < s.size(); i += len) {
      const char32_t cp = code_point(s, i, len);
      if (blank(cp)) break;
      word = word || word_cp(cp);
    }
    out.emplace_back(word ? std::string(s.substr(start, i - start)) : std::string());
  }
  return out;
}

// The blank-separated piece of `s` around position `at`.
std::string_view piece_at(std::string_view s, std::size_t at) {
  std::size_t from = at, to = at;
  while (from > 0 && s[from - 1] != ' ') --from;
  while (to < s.size() && s[to] != ' ') ++to;
  return s.substr(from, to - from);
}

// A file name or a path is written as the file system has it
// (input/namestring_rikisi.csv, save1, rikisi0.png).
bool file_name(std::string_view piece) {
  if (piece.find_first_of("/\\_") != std::string_view::npos) return true;
  for (std::size_t dot = piece.find('.'); dot != std::string_view::npos; dot = piece.find('.', dot + 1)) {
    std::size_t end = dot + 1;
    while (end < piece.size() && (lower(piece[end]) || digit(piece[end]))) ++end;
    if (end - dot >= 3 && end - dot <= 5 && (end == piece.size() || !letter(piece[end]))) return true;
  }
  return false;
}

// How a piece of the text is named in a fault: a conversion as "%s".
std::string shown(std::string_view s) {
  std::string out;
  for (char c : s) out += c == kUnknownWord ? std::string("%s") : std::string(1, c);
  return out;
}

std::size_t word_start(std::string_view s, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && word_letter(s[start - 1])) --start;
  return start;
}
std::size_t run_end(std::string_view s, std::size_t at, bool (*part)(char)) {
  while (at < s.size() && part(s[at])) ++at;
  return at;
}

void numbers_glued(std::string_view s, const std::vector<std::string>* number_words, std::vector<std::string>& out) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!digit(s[i]) || !word_letter(s[i - 1])) continue;
    const std::size_t start = word_start(s, i);
    const std::string_view word = s.substr(start, i - start);
    if (file_name(piece_at(s, i))) continue;
    if (number_words && std::find(number_words->begin(), number_words->end(), word) == number_words->end()) continue;
    const auto& labels = english_rank_labels();
    if (std::find(labels.begin(), labels.end(), word) != labels.end()) continue;
    if (word == "x") continue;  // the times sign, x10
    // An abbreviation written with a digit between two capitals (H2H).
    const std::size_t end = run_end(s, i, digit);
    const bool capital = word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z';
    if (capital && end < s.size() && s[end] >= 'A' && s[end] <= 'Z') continue;
    out.push_back("a word and a number run together: '" + shown(s.substr(start, end - start)) + "'");
  }
}

// A number followed at once by a word ("10push", "17W", "01Ht"): a count,
// a sum or a date stands apart from the word after it. An ordinal (1st,
// 22nd) and a unit (180cm, 150kg, 2x, an age 25y, a sum 100p) are written
// joined.
void number_then_word(std::string_view s, std::vector<std::string>& out) {
  static const std::vector<std::string_view> joined = {"st", "nd", "rd", "th", "cm", "kg", "x", "ms", "px", "y", "p"};
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!word_letter(s[i]) || !digit(s[i - 1])) continue;
    std::size_t start = i;
    while (start > 0 && digit(s[start - 1])) --start;
    if (start > 0 && (word_letter(s[start - 1]) || s[start - 1] == '.' || s[start - 1] == '#'))
      continue;  // H2H, x10, v1.2
    const std::size_t end = run_end(s, i, word_letter);
    const std::string_view word = s.substr(i, end - i);
    if (file_name(piece_at(s, i)) || std::find(joined.begin(), joined.end(), word) != joined.end()) continue;
    out.push_back("a number and a word run together: '" + shown(s.substr(start, end - start)) + "'");
    i = end;
  }
}

// A rank's short label standing alone before its number ("M 3"): the label
// and its number are written joined, as the glossary has them.
void labels_apart(std::string_view s, std::vector<std::string>& out) {
  const auto& labels = english_rank_labels();
  for (std::size_t start = 0; start < s.size();) {
    const std::size_t end = run_end(s, start, word_letter);
    const std::string_view word = s.substr(start, end - start);
    const bool alone = start == 0 || s[start - 1] == ' ';
    if (!word.empty() && alone && end + 1 < s.size() && s[end] == ' ' && digit(s[end + 1]) &&
        std::find(labels.begin(), labels.end(), word) != labels.end()) {
      out.push_back("a short rank label apart from its number: '" + std::string(word) + " " +
                    std::string(s.substr(end + 1, run_end(s, end + 1, digit) - end - 1)) + "'");
    }
    start = word.empty() ? start + 1 : end;
  }
}

void words_glued(std::string_view s, std::vector<std::string>& out) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const bool conversion_meets =
        (s[i] == kUnknownWord && word_letter(s[i - 1])) || (s[i - 1] == kUnknownWord && letter(s[i]));
    const bool across_stop = std::string_view(".,;:!?").find(s[i]) != std::string_view::npos && word_letter(s[i - 1]) &&
                             i + 1 < s.size() && word_letter(s[i + 1]) && !(s[i] == '.' && lower(s[i + 1]));
    if ((!conversion_meets && !across_stop) || file_name(piece_at(s, i))) continue;
    const std::size_t start = word_start(s, across_stop ? i : i - 1);
    const std::size_t end = run_end(s, across_stop ? i + 1 : i, word_letter);
    out.push_back("two words run together: '" + shown(s.substr(start, end - start)) + "'");
    i = end;
  }
}

void words_twice(std::string_view s, std::vector<std::string>& out) {
  const std::vector<std::string> words = words_of(s);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& a = words[i - 1];
    if (a.find(kUnknownWord) != std::string::npos || !same_word(a, words[i])) continue;
    out.push_back("a word twice: '" + a + " " + words[i] + "'");
  }
}

}  // namespace

std::vector<std::string> glued_faults(std::string_view utf8, bool english,
                                      const std::vector<std::string>* number_words) {
  std::vector<std::string> out;
  if (english) {
    numbers_glued(utf8, number_words, out);
    number_then_word(utf8, out);
    labels_apart(utf8, out);
    words_glued(utf8, out);
  }
  words_twice(utf8, out);
  return out;
}

std::string first_word(std::string_view utf8) {
  const std::vector<std::string> words = words_of(utf8);
  return words.empty() ? std::string() : words.front();
}

std::string last_word(std::string_view utf8) {
  const std::vector<std::string> words = words_of(utf8);
  return words.empty() ? std::string() : words.back();
}

bool same_word(std::string_view a, std::string_view b) { return !a.empty() && a == b; }

std::string leading_word(std::string_view utf8) {
  std::size_t i = 0, len = 0;
  while (i < utf8.size()) {
    const char32_t cp = code_point(utf8, i, len);
    if (!word_cp(cp) || (cp >= 0xFF10 && cp <= 0xFF19)) break;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

std::string format_read_as_words(std::string_view format) {
  return format_read(format, [](char c, std::string_view flags) {
    if (std::string_view("diuxXfeg").find(c) != std::string_view::npos) return std::string("1");
    return flags.ends_with(".0") ? std::string() : std::string(1, kUnknownWord);  // "%.0s" writes nothing
  });
}

}  // namespace testing_support
