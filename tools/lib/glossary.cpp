// The glossary of the interface's words, its check over the texts a player
// reads, and the readers of the name sources and of the code's drawn texts.
#include "glossary.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
#include <utility>

namespace tool {

namespace {

constexpr int kColumns = 6;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string> forms(std::string_view column) {
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const std::size_t bar = column.find('|', start);
    const std::string_view form = trimmed(column.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (!form.empty()) out.emplace_back(form);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

// Every run of spaces as one space and, unless `keep_case`, letters in lower
// case: the form both a text and a pattern are compared in.
std::string folded(std::string_view s, bool keep_case = false) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += !keep_case && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// A variant written between double quotes matches only in the case written.
bool case_exact(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }
std::string_view unquoted(std::string_view v) { return case_exact(v) ? v.substr(1, v.size() - 2) : v; }

bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Start offsets of `pattern` in `text` (both folded), whole words where the
// pattern's ends are word characters.
std::vector<std::size_t> occurrences(const std::string& text, const std::string& pattern) {
  std::vector<std::size_t> out;
  if (pattern.empty()) return out;
  const bool open_start = word_char(pattern.front()), open_end = word_char(pattern.back());
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) {
    const std::size_t end = at + pattern.size();
    if (open_start && at > 0 && word_char(text[at - 1])) continue;
    if (open_end && end < text.size() && word_char(text[end])) continue;
    out.push_back(at);
  }
  return out;
}

// The first run of half-width katakana (U+FF61..U+FF9F, EF BD A1..EF BE 9F
// in UTF-8) in a text, or "" when it has none.
std::string halfwidth_kana(std::string_view s) {
  auto at_kana = [&](std::size_t i) {
    if (i + 2 >= s.size() || static_cast<unsigned char>(s[i]) != 0xEF) return false;
    const auto b1 = static_cast<unsigned char>(s[i + 1]), b2 = static_cast<unsigned char>(s[i + 2]);
    return (b1 == 0xBD && b2 >= 0xA1) || (b1 == 0xBE && b2 <= 0x9F);
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!at_kana(i)) continue;
    std::size_t end = i;
    while (end < s.size() && at_kana(end)) end += 3;
    return std::string(s.substr(i, end - i));
  }
  return {};
}

// The first half-width ? ! : ( ) of a Japanese sentence in a text, or 0 when
// it has none: a mark whose nearest character other than a space, before or
// after it, is not ASCII (part of a Japanese word), or a parenthesis whose
// pair encloses such a character ("%s(%d歳)", "(左上)").
char halfwidth_mark(std::string_view s) {
  auto is_mark = [](char c) { return c == '?' || c == '!' || c == ':' || c == '(' || c == ')'; };
  auto japanese = [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; };
  auto neighbour_japanese = [&](std::size_t i) {
    std::size_t b = i;
    while (b > 0 && s[b - 1] == ' ') --b;
    std::size_t a = i + 1;
    while (a < s.size() && s[a] == ' ') ++a;
    return (b > 0 && japanese(s[b - 1])) || (a < s.size() && japanese(s[a]));
  };
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!is_mark(s[i])) continue;
    if (neighbour_japanese(i)) return s[i];
    if (s[i] == '(') open.push_back(i);
    if (s[i] != ')' || open.empty()) continue;
    const std::size_t from = open.back();
    open.pop_back();
    if (std::any_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(i),
                    japanese))
      return '(';
  }
  return 0;
}

}  // namespace

std::vector<std::string> japanese_punctuation_check(const std::vector<TextEntry>& entries) {
  std::vector<std::string> hits;
  for (const TextEntry& e : entries) {
    const char mark = halfwidth_mark(e.utf8);
    if (mark != 0)
      hits.push_back(e.where + ": entry " + std::to_string(e.number) + " uses a half-width '" + std::string(1, mark) +
                     "' in a Japanese sentence, where Japanese writes the full-width mark");
  }
  return hits;
}

std::vector<GlossaryTerm> glossary_parse(std::string_view content, const std::string& name,
                                         std::vector<std::string>& errors) {
  std::vector<GlossaryTerm> terms;
  std::string_view line;
  int line_no = 0;
  while (next_line(content, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    GlossaryTerm t;
    t.where = name + ":" + std::to_string(line_no);
    const std::vector<std::string_view> cols = split_tabs(line);
    if (cols.size() != kColumns) {
      errors.push_back(t.where +
                       ": expected '<group><TAB><concept><TAB><Japanese><TAB><variants><TAB><English><TAB><variants>'");
      continue;
    }
    t.group = trimmed(cols[0]);
    t.idea = trimmed(cols[1]);
    for (int lang = 0; lang < 2; ++lang) {
      t.words[lang] = forms(cols[2 + 2 * static_cast<std::size_t>(lang)]);
      t.variants[lang] = forms(cols[3 + 2 * static_cast<std::size_t>(lang)]);
    }
    if (t.group.empty() || t.idea.empty() || t.words[0].empty() || t.words[1].empty()) {
      errors.push_back(t.where + ": a term needs a group, a concept and a word in both languages");
      continue;
    }
    // One short form, the same wherever a column needs one.
    if (t.words[0].size() > 2 || t.words[1].size() > 2) {
      errors.push_back(t.where + ": '" + t.idea + "' has more than one short form");
      continue;
    }
    terms.push_back(std::move(t));
  }
  for (int lang = 0; lang < 2; ++lang) {
    std::set<std::string> words, words_as_written;
    for (const GlossaryTerm& t : terms)
      for (const std::string& w : t.words[lang]) {
        words.insert(folded(w));
        words_as_written.insert(folded(w, true));
      }
    for (const GlossaryTerm& t : terms)
      for (const std::string& v : t.variants[lang])
        if (case_exact(v) ? words_as_written.count(folded(unquoted(v), true)) != 0 : words.count(folded(v)) != 0)
          errors.push_back(t.where + ": '" + v + "' is listed as a variant and as a word");
  }
  return terms;
}

std::vector<std::string> glossary_check(const std::vector<GlossaryTerm>& terms, GlossaryLanguage lang,
                                        const std::vector<TextEntry>& entries) {
  struct Variant {
    std::string pattern;
    bool exact;
    const std::string* listed;
    const GlossaryTerm* term;
  };
  std::vector<Variant> variants;
  std::vector<std::string> words;  // each folded, and as written
  for (const GlossaryTerm& t : terms) {
    for (const std::string& w : t.words[lang]) {
      words.push_back(folded(w));
      words.push_back(folded(w, true));
    }
    for (const std::string& v : t.variants[lang])
      variants.push_back({folded(unquoted(v), case_exact(v)), case_exact(v), &v, &t});
  }
  std::vector<std::string> hits;
  for (const TextEntry& e : entries) {
    if (lang == glossary_jpn) {
      const std::string kana = halfwidth_kana(e.utf8);
      if (!kana.empty())
        hits.push_back(e.where + ": entry " + std::to_string(e.number) + " uses half-width kana '" + kana +
                       "' where Japanese is written in full-width kana");
    }
    const std::string text = folded(e.utf8), text_as_written = folded(e.utf8, true);
    // The spans of the words, matched without regard to case and as written.
    std::vector<std::pair<std::size_t, std::size_t>> covered[2];
    for (const std::string& w : words) {
      for (std::size_t at : occurrences(text, w)) covered[0].emplace_back(at, at + w.size());
      for (std::size_t at : occurrences(text_as_written, w)) covered[1].emplace_back(at, at + w.size());
    }
    for (const Variant& v : variants) {
      for (std::size_t at : occurrences(v.exact ? text_as_written : text, v.pattern)) {
        bool inside_word = false;
        for (const auto& [from, to] : covered[v.exact])
          inside_word = inside_word || (from <= at && at + v.pattern.size() <= to);
        if (inside_word) continue;
        hits.push_back(e.where + ": entry " + std::to_string(e.number) + " uses '" + std::string(unquoted(*v.listed)) +
                       "' where the glossary says '" + v.term->words[lang].front() + "' (" + v.term->idea + ")");
        break;
      }
    }
  }
  return hits;
}

std::vector<TextEntry> source_texts(std::string_view content, const std::string& name, char separator,
                                    const std::vector<int>& languages, GlossaryLanguage lang) {
  std::vector<TextEntry> out;
  std::string_view line;
  int line_no = 0;
  while (next_line(content, line, line_no)) {
    if (line.empty() || line.front() == '#' || line.front() == '[') continue;
    std::size_t start = 0;
    for (std::size_t c = 0; start <= line.size(); ++c) {
      const std::size_t end = std::min(line.find(separator, start), line.size());
      if (c < languages.size() && languages[c] == lang) {
        TextEntry e;
        e.number = static_cast<int>(c);
        e.utf8 = std::string(line.substr(start, end - start));
        e.where = name + ":" + std::to_string(line_no);
        out.push_back(std::move(e));
      }
      start = end + 1;
    }
  }
  return out;
}

namespace {

// Skips a comment, a character literal or a string literal starting at `i`
// (appending a string literal's text to `literal`); false when none starts there.
bool token_skip(std::string_view s, std::size_t& i, std::string* literal, int& line_no) {
  if (s.compare(i, 2, "//") == 0) {
    while (i < s.size() && s[i] != '\n') ++i;
    return true;
  }
  if (s.compare(i, 2, "/*") == 0) {
    const std::size_t end = s.find("*/", i + 2);
    const std::size_t stop = end == std::string_view::npos ? s.size() : end + 2;
    for (; i < stop; ++i) line_no += s[i] == '\n';
    return true;
  }
  if (s[i] != '"' && s[i] != '\'') return false;
  const char quote = s[i++];
  for (; i < s.size() && s[i] != quote; ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (quote == '"' && literal) *literal += s.substr(i, 2);
      ++i;
      continue;
    }
    if (quote == '"' && literal) *literal += s[i];
  }
  ++i;
  return true;
}

}  // namespace

std::vector<TextEntry> drawn_literals(std::string_view s, const std::string& name, GlossaryLanguage lang) {
  // clang-format off
  static const std::string_view calls[] = {"DrawString",       "DrawVString",          "DrawStringToHandle",
                                           "DrawVStringToHandle", "DrawFormatString",  "DrawFormatVString",
                                           "DrawFormatStringToHandle", "cp932",        "cp932_of",
                                           "cp932_from_utf8"};
  // clang-format on
  std::vector<TextEntry> out;
  int line_no = 1;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\n') {
      ++line_no;
      ++i;
      continue;
    }
    if (token_skip(s, i, nullptr, line_no)) continue;
    if (!word_char(s[i]) || (i > 0 && word_char(s[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && word_char(s[end])) ++end;
    const std::string_view ident = s.substr(i, end - i);
    i = end;
    if (std::find(std::begin(calls), std::end(calls), ident) == std::end(calls)) continue;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size() || s[i] != '(') continue;
    // The call's argument list: its literals, adjacent ones joined.
    int depth = 0;
    std::string literal;
    int literal_line = line_no;
    auto flush = [&] {
      if (literal.empty()) return;
      const bool japanese = std::any_of(literal.begin(), literal.end(), [](char c) { return (c & 0x80) != 0; });
      if ((japanese ? glossary_jpn : glossary_eng) == lang) {
        TextEntry e;
        e.number = literal_line;
        e.utf8 = literal;
        e.where = name + ":" + std::to_string(literal_line);
        out.push_back(std::move(e));
      }
      literal.clear();
    };
    for (; i < s.size();) {
      const char c = s[i];
      if (c == '"') {
        if (literal.empty()) literal_line = line_no;
        token_skip(s, i, &literal, line_no);
        continue;
      }
      if (token_skip(s, i, nullptr, line_no)) continue;
      if (c == '\n') ++line_no;
      else if (c != ' ' && c != '\t' && c != '\r') flush();
      ++i;
      if (c == '(') ++depth;
      else if (c == ')' && --depth == 0) break;
    }
    flush();
  }
  return out;
}

std::vector<std::string> romanisation_check(const std::vector<TextEntry>& names) {
  struct Refused {
    const char* spelling;
    const char* hepburn;
    const char* not_after;  // letters that, before the spelling, make it a Hepburn one
  };
  // clang-format off
  static const Refused refused[] = {
      {"ou", "o", ""},  {"oo", "o", ""},  {"uu", "u", ""},  {"aa", "a", ""},   {"ee", "e", ""},
      {"tu", "tsu", ""}, {"ti", "chi", ""}, {"si", "shi", ""}, {"hu", "fu", "sc"}, {"zi", "ji", ""},
      {"di", "ji", ""},  {"du", "zu", ""},  {"ty", "ch", ""},  {"sy", "sh", ""},   {"zy", "j", ""},
      {"jy", "j", ""},
  };
  // clang-format on
  // Two morphemes meeting, where the vowels are not one long vowel: a
  // morpheme that ends in o before one that begins with u (海, 浦, 内) or
  // with o (琴 before 欧).
  struct Seam {
    const char* spelling;
    const char* text;  // the seam as written, beginning at the spelling
    std::size_t back;  // letters of the text before the spelling
  };
  static const Seam seams[] = {{"ou", "oumi", 0}, {"ou", "oura", 0}, {"ou", "ouchi", 0}, {"oo", "kotoo", 3}};
  std::vector<std::string> hits;
  for (const TextEntry& e : names) {
    std::string n = e.utf8;
    for (char& c : n) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (const Refused& r : refused) {
      bool found = false;
      for (std::size_t at = n.find(r.spelling); at != std::string::npos && !found; at = n.find(r.spelling, at + 1)) {
        if (at > 0 && std::string_view(r.not_after).find(n[at - 1]) != std::string_view::npos) continue;
        if (std::any_of(std::begin(seams), std::end(seams), [&](const Seam& seam) {
              return std::string_view(seam.spelling) == r.spelling && at >= seam.back &&
                     n.compare(at - seam.back, std::strlen(seam.text), seam.text) == 0;
            }))
          continue;
        found = true;
      }
      if (found) {
        hits.push_back(e.where + ": '" + e.utf8 + "' writes '" + r.spelling + "' (" + r.hepburn + ")");
        break;
      }
    }
  }
  return hits;
}

}  // namespace tool
