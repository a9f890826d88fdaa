// The glossary of the interface's words (assets/text/glossary.tsv): for each
// concept the word every text a player reads uses in each language, the short
// form a tight column may use instead, and the variants no text may use; and
// the readers that gather those texts from the name sources and the code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tool_lib.h"

namespace tool {

enum GlossaryLanguage { glossary_jpn = 0, glossary_eng = 1 };

struct GlossaryTerm {
  std::string group, idea;               // the group (abilities, ranks...) and the concept
  std::vector<std::string> words[2];     // the word first, then its short forms
  std::vector<std::string> variants[2];  // forms that must not appear
  std::string where;                     // "file:line"
};

// Parses "<group>\t<concept>\t<Japanese>\t<Japanese variants>\t<English>\t<English variants>"
// lines ('#' comments and blank lines skipped); a column of several forms
// separates them with '|'. Every term needs a word in both languages and has
// at most one short form in each; a variant that is one of the glossary's
// words is refused.
std::vector<GlossaryTerm> glossary_parse(std::string_view content, const std::string& name,
                                         std::vector<std::string>& errors);

// Every use of a listed variant in `entries` (texts of language `lang`), one
// message each: "file:line: entry N uses 'variant' where the glossary says 'word'";
// in Japanese also every text that holds half-width kana (ｱ, ﾊﾞ).
// Letters compare without regard to case (a variant written between double
// quotes only in the case written) and a run of spaces as one space. A
// variant that starts or ends with an ASCII letter or digit matches only as a
// whole word there, and an occurrence that lies inside an occurrence of any
// glossary word of the language is that word's, not the variant's (右抱え
// inside 右抱え込み).
std::vector<std::string> glossary_check(const std::vector<GlossaryTerm>& terms, GlossaryLanguage lang,
                                        const std::vector<TextEntry>& entries);

// Every Japanese text that writes a half-width ? ! : ( ) inside a Japanese
// sentence, one message each: a mark next to a Japanese character (spaces
// between do not count) or a parenthesis whose pair encloses one ("%s(%d歳)",
// "0:続ける", "言語 (Language)"); marks among ASCII alone ("%d:%02d",
// "(ENTER)") pass.
std::vector<std::string> japanese_punctuation_check(const std::vector<TextEntry>& entries);

// The texts of language `lang` in a name source: '#' comments, blank lines
// and "[section]" lines skipped, every other line split at `separator` and
// column c taken when `languages[c]` is `lang` (-1 marks a column of numbers
// or codes). Entry numbers are the column numbers.
std::vector<TextEntry> source_texts(std::string_view content, const std::string& name, char separator,
                                    const std::vector<int>& languages, GlossaryLanguage lang);

// The texts the code draws itself in a C++ source: every string literal
// (adjacent literals joined) inside the argument list of a text-drawing call
// (DrawString, DrawFormatString and their V and ToHandle forms) or of a CP932
// conversion (cp932, cp932_of, cp932_from_utf8), comments skipped. A literal
// holding a byte outside ASCII is Japanese, the others English; those of
// `lang` are returned, numbered by line.
std::vector<TextEntry> drawn_literals(std::string_view source, const std::string& name, GlossaryLanguage lang);

// Names romanised otherwise than in Hepburn with long vowels unmarked, one
// message each: "file:line: 'Tokitukaze' writes 'tu' (tsu)". Refused: long
// vowels written out (ou, oo, uu, aa, ee; "ou" stays where a morpheme ends in
// o and the next begins with u: -no-umi, -no-ura, -no-uchi, and "oo" after
// the crest koto: Kotooshu), Kunrei and
// Nihon-shiki spellings (tu, ti, si, hu, zi, di, du, ty-, sy-, zy-, jy-).
std::vector<std::string> romanisation_check(const std::vector<TextEntry>& names);

}  // namespace tool
