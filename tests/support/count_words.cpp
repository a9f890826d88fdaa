// Counts and sums in a shown text: the three ways they read wrong.
#include "support/count_words.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace testing_support {
namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The plural nouns a count of the game's texts takes.
constexpr std::string_view kCountNouns[] = {
    "absences",    "bouts",   "bytes",    "days",   "defeats", "elders", "entries",   "files",  "losses",
    "meetings",    "members", "men",      "months", "names",   "pages",  "people",    "points", "prizes",
    "records",     "rows",    "sessions", "slots",  "stables", "steps",  "stocks",    "times",  "titles",
    "tournaments", "units",   "uses",     "votes",  "weeks",   "wins",   "wrestlers", "years",
};

// Words that name a sum of points, and the units that may follow it.
constexpr std::string_view kEnglishSums[] = {"prize",  "price", "cost", "costs", "funds",  "income", "refund",
                                             "upkeep", "paid",  "pay",  "pays",  "earned", "fee"};
constexpr std::string_view kJapaneseSums[] = {"賞金", "価格",   "資金",     "所持金", "所持", "収入",
                                              "支出", "払戻し", "払い戻し", "代金",   "費用", "維持費"};
constexpr std::string_view kEnglishUnits[] = {"points", "point", "pts", "pt"};
constexpr std::string_view kJapaneseUnit = "点";

// The lower-case ASCII word starting at `at` (letters only).
std::string_view word_at(std::string_view s, std::size_t at) {
  std::size_t end = at;
  while (end < s.size() && letter(s[end])) ++end;
  return s.substr(at, end - at);
}

bool word_is(std::string_view s, std::size_t at, std::string_view word) {
  if (at + word.size() > s.size() || (at > 0 && letter(s[at - 1]))) return false;
  if (at + word.size() < s.size() && letter(s[at + word.size()])) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lower(s[at + i]) != word[i]) return false;
  return true;
}

// Skips blanks and colons, half- and full-width, and the words "of" and "is".
std::size_t past_separators(std::string_view s, std::size_t at) {
  for (;;) {
    if (at < s.size() && (s[at] == ' ' || s[at] == ':')) {
      ++at;
    } else if (s.substr(at).starts_with("　") || s.substr(at).starts_with("：")) {
      at += 3;
    } else if (word_is(s, at, "of") || word_is(s, at, "is")) {
      at += 2;
    } else {
      return at;
    }
  }
}

// The end of the number starting at `at` (an optional minus, digits with
// thousands' commas), or `at` when none starts there.
std::size_t number_end(std::string_view s, std::size_t at) {
  std::size_t i = at;
  if (i < s.size() && s[i] == '-') ++i;
  if (i >= s.size() || !digit(s[i])) return at;
  while (i < s.size() && (digit(s[i]) || (s[i] == ',' && i + 1 < s.size() && digit(s[i + 1])))) ++i;
  return i;
}

// Whether the unit follows the number ending at `at`: at once ("500p",
// 500点) or later in the text ("Price 50, funds 200 (points)").
bool names_unit_after(std::string_view s, std::size_t at) {
  if (at < s.size() && s[at] == 'p' && (at + 1 == s.size() || !letter(s[at + 1]))) return true;
  if (s.find(kJapaneseUnit, at) != std::string_view::npos) return true;
  for (std::size_t i = at; i < s.size(); ++i)
    for (std::string_view u : kEnglishUnits)
      if (word_is(s, i, u)) return true;
  return false;
}

// Whether the words since the number before `end` (and that number's unit)
// name the unit: "Points paid: 300".
bool names_unit_before(std::string_view s, std::size_t end) {
  std::size_t from = end;
  while (from > 0 && !digit(s[from - 1])) --from;
  if (from > 0) {
    while (from < end && s[from] == ' ') ++from;
    if (s.substr(from).starts_with(kJapaneseUnit)) from += kJapaneseUnit.size();
    for (std::string_view u : kEnglishUnits)
      if (word_is(s, from, u)) from += u.size();
  }
  const std::string_view head = s.substr(from, end - from);
  if (head.find(kJapaneseUnit) != std::string_view::npos) return true;
  for (std::size_t i = 0; i < head.size(); ++i)
    for (std::string_view u : kEnglishUnits)
      if (word_is(head, i, u)) return true;
  return false;
}

void open_plurals(std::string_view s, std::vector<std::string>& out) {
  for (std::string_view mark : {"(s)", "(es)", "(ies)"}) {
    for (std::size_t at = s.find(mark); at != std::string_view::npos; at = s.find(mark, at + 1)) {
      if (at == 0 || !letter(s[at - 1])) continue;
      std::size_t from = at;
      while (from > 0 && letter(s[from - 1])) --from;
      out.push_back("a plural left open: '" + std::string(s.substr(from, at + mark.size() - from)) + "'");
    }
  }
}

void ones_with_plurals(std::string_view s, std::vector<std::string>& out) {
  for (std::size_t at = s.find('1'); at != std::string_view::npos; at = s.find('1', at + 1)) {
    if (at > 0 &&
        (letter(s[at - 1]) || digit(s[at - 1]) || std::string_view(".,-").find(s[at - 1]) != std::string_view::npos))
      continue;
    if (at + 2 >= s.size() || s[at + 1] != ' ') continue;
    // The noun, or a word before it ("1 practice bouts").
    std::size_t end = at + 2;
    for (int words = 0; words < 2; ++words) {
      const std::string_view word = word_at(s, end);
      if (word.empty() || !(word[0] >= 'a' && word[0] <= 'z')) break;
      end += word.size();
      if (std::find(std::begin(kCountNouns), std::end(kCountNouns), word) != std::end(kCountNouns)) {
        out.push_back("one with a plural: '" + std::string(s.substr(at, end - at)) + "'");
        break;
      }
      if (end >= s.size() || s[end] != ' ') break;
      ++end;
    }
  }
}

// A stable or faction number 0: a player counts them from 1 (a wrestler's
// number is his id, not a place, and may be 0).
void slots_from_zero(std::string_view s, std::vector<std::string>& out) {
  for (std::string_view mark : {"stable no. ", "ichimon no. ", "部屋番号", "一門番号"}) {
    for (std::size_t at = 0; at < s.size(); ++at) {
      if (s.size() - at < mark.size()) break;
      std::size_t i = 0;
      while (i < mark.size() && lower(s[at + i]) == mark[i]) ++i;
      if (i < mark.size()) continue;
      std::size_t end = at + mark.size();
      while (end < s.size() && s[end] == ' ') ++end;
      if (end < s.size() && s[end] == '0' && (end + 1 == s.size() || !digit(s[end + 1])))
        out.push_back("a number counted from 0: '" + std::string(s.substr(at, end + 1 - at)) + "'");
    }
  }
}

// A sum named by `word` at `at` whose number follows it without the unit.
void sum_at(std::string_view s, std::size_t at, std::size_t word_size, std::vector<std::string>& out) {
  const std::size_t from = past_separators(s, at + word_size);
  const std::size_t end = number_end(s, from);
  if (end == from || names_unit_after(s, end) || names_unit_before(s, from)) return;
  out.push_back("a sum without its unit: '" + std::string(s.substr(at, end - at)) + "'");
}

void sums_without_units(std::string_view s, std::vector<std::string>& out) {
  for (std::size_t at = 0; at < s.size(); ++at)
    for (std::string_view w : kEnglishSums)
      if (word_is(s, at, w)) sum_at(s, at, w.size(), out);
  for (std::string_view w : kJapaneseSums)
    for (std::size_t at = s.find(w); at != std::string_view::npos; at = s.find(w, at + 1)) {
      // 所持 inside 所持金 is the longer word's; 賞金 inside 褒賞金 is a
      // wrestler's bonus account, which is no stable's points.
      if (w == "所持" && s.substr(at).starts_with("所持金")) continue;
      if (w == "賞金" && at >= 3 && s.substr(at - 3).starts_with("褒賞金")) continue;
      sum_at(s, at, w.size(), out);
    }
}

}  // namespace

std::vector<std::string> count_faults(std::string_view utf8) {
  std::vector<std::string> out;
  open_plurals(utf8, out);
  ones_with_plurals(utf8, out);
  sums_without_units(utf8, out);
  slots_from_zero(utf8, out);
  return out;
}

std::string format_read(std::string_view format,
                        const std::function<std::string(char letter, std::string_view flags)>& as) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    std::size_t j = i + 1;
    while (j < format.size() && std::string_view("-+ #0123456789.*lhz").find(format[j]) != std::string_view::npos) ++j;
    if (j >= format.size()) break;
    out += format[j] == '%' ? std::string("%") : as(format[j], format.substr(i + 1, j - i - 1));
    i = j;
  }
  return out;
}

std::string format_read_as_one(std::string_view format) {
  return format_read(format, [](char c, std::string_view) {
    return std::string(std::string_view("diu").find(c) != std::string_view::npos ? "1" : "X");
  });
}

}  // namespace testing_support
