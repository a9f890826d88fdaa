// The glossary of the interface's words and its check over the text tables.
#include "glossary.h"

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

// Letters in lower case and every run of spaces as one space: the form both
// a text and a pattern are compared in.
std::string folded(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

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

}  // namespace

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
      errors.push_back(t.where + ": expected '<group><TAB><concept><TAB><Japanese><TAB><variants><TAB><English><TAB><variants>'");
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
    terms.push_back(std::move(t));
  }
  for (int lang = 0; lang < 2; ++lang) {
    std::set<std::string> words;
    for (const GlossaryTerm& t : terms)
      for (const std::string& w : t.words[lang]) words.insert(folded(w));
    for (const GlossaryTerm& t : terms)
      for (const std::string& v : t.variants[lang])
        if (words.count(folded(v))) errors.push_back(t.where + ": '" + v + "' is listed as a variant and as a word");
  }
  return terms;
}

std::vector<std::string> glossary_check(const std::vector<GlossaryTerm>& terms, GlossaryLanguage lang,
                                        const std::vector<TextEntry>& entries) {
  struct Variant {
    std::string pattern;
    const std::string* listed;
    const GlossaryTerm* term;
  };
  std::vector<Variant> variants;
  std::vector<std::string> words;
  for (const GlossaryTerm& t : terms) {
    for (const std::string& w : t.words[lang]) words.push_back(folded(w));
    for (const std::string& v : t.variants[lang]) variants.push_back({folded(v), &v, &t});
  }
  std::vector<std::string> hits;
  for (const TextEntry& e : entries) {
    const std::string text = folded(e.utf8);
    std::vector<std::pair<std::size_t, std::size_t>> covered;
    for (const std::string& w : words)
      for (std::size_t at : occurrences(text, w)) covered.emplace_back(at, at + w.size());
    for (const Variant& v : variants) {
      for (std::size_t at : occurrences(text, v.pattern)) {
        bool inside_word = false;
        for (const auto& [from, to] : covered) inside_word = inside_word || (from <= at && at + v.pattern.size() <= to);
        if (inside_word) continue;
        hits.push_back(e.where + ": entry " + std::to_string(e.number) + " uses '" + *v.listed +
                       "' where the glossary says '" + v.term->words[lang].front() + "' (" + v.term->idea + ")");
        break;
      }
    }
  }
  return hits;
}

}  // namespace tool
