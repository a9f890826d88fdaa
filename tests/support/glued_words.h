// How the words of a shown text stand apart. In English a word ending in a
// letter is not followed at once by a number ("Jonidan81", "R under10") or,
// across a stop or a comma, by the next word ("conditions.Offer"); a rank's
// short label and its number stay joined as the glossary writes them (M3,
// J14, Ms12; never "M 3"), and a file name is left as it is written. In
// either language no word stands twice in a row ("既定　既定", "Kawasaki
// Kawasaki"). The layout check runs it on every text a picture shows, and on
// the last word of a text and the first of the text beside it; the text
// tables' test runs it on every format with its conversions read as words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What reads glued in `utf8`, one phrase each, naming the words concerned:
// "a word and a number run together: 'Jonidan81'", "a short rank label apart
// from its number: 'M 3'", "two words run together: 'conditions.Offer'", "a
// word twice: '既定 既定'". Empty when the words stand apart. `english` puts
// all but the last rule on. A format's words
// are all its own; in a shown text the names come from the world's data, so
// there `number_words`, when given, are the only words a number may not
// follow at once (the rank names, which the code composes with a number).
std::vector<std::string> glued_faults(std::string_view utf8, bool english,
                                      const std::vector<std::string>* number_words = nullptr);

// The first and the last word of a text (as written between blanks; "" when
// that piece holds no letter, kana or kanji): a text's last word and the
// first word of the text beside it on a line are held against each other.
std::string first_word(std::string_view utf8);
std::string last_word(std::string_view utf8);
// Whether two words are one word written twice.
bool same_word(std::string_view a, std::string_view b);

// The letters, kana and kanji a text begins with, up to its first blank or
// digit: the rank a rank line begins with ("M" of "M3 Name", "前頭" of
// "前頭3枚目"); "" when it begins with neither.
std::string leading_word(std::string_view utf8);
// The English short labels of the glossary's ranks and divisions (Y, O, M,
// J, Ms, Sd, ...).
const std::vector<std::string>& english_rank_labels();

// A format as its words read: each integer conversion a digit, "%%" a '%',
// and every other conversion a word whose letters are unknown, which no
// short label matches and no other word repeats.
std::string format_read_as_words(std::string_view format);

}  // namespace testing_support
