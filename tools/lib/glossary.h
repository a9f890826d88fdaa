// The glossary of the interface's words (assets/text/glossary.tsv): for each
// concept the word every text entry uses in each language, the short form a
// tight column may use instead, and the variants no entry may use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tool_lib.h"

namespace tool {

enum GlossaryLanguage { glossary_jpn = 0, glossary_eng = 1 };

struct GlossaryTerm {
  std::string group, idea;  // the group (abilities, ranks...) and the concept
  std::vector<std::string> words[2];     // the word first, then its short forms
  std::vector<std::string> variants[2];  // forms that must not appear
  std::string where;                     // "file:line"
};

// Parses "<group>\t<concept>\t<Japanese>\t<Japanese variants>\t<English>\t<English variants>"
// lines ('#' comments and blank lines skipped); a column of several forms
// separates them with '|'. Every term needs a word in both languages; a
// variant that is one of the glossary's words is refused.
std::vector<GlossaryTerm> glossary_parse(std::string_view content, const std::string& name,
                                         std::vector<std::string>& errors);

// Every use of a listed variant in `entries` (texts of language `lang`), one
// message each: "file:line: entry N uses 'variant' where the glossary says 'word'".
// Letters compare without regard to case and a run of spaces as one space. A
// variant that starts or ends with an ASCII letter or digit matches only as a
// whole word there, and an occurrence that lies inside an occurrence of any
// glossary word of the language is that word's, not the variant's (右抱え
// inside 右抱え込み).
std::vector<std::string> glossary_check(const std::vector<GlossaryTerm>& terms, GlossaryLanguage lang,
                                        const std::vector<TextEntry>& entries);

}  // namespace tool
