// The text-table compiler: merging, every refusal, and the table layout.
#include <gtest/gtest.h>

#include "tool_lib.h"

namespace {

// Both languages share one error list, so a single check of `errors` covers the two parses and the
// comparison.
struct Compiled {
  std::vector<tool::TextEntry> jpn, eng;
  std::vector<std::string> errors;
};

// The comparison runs last because it needs both parsed lists. Its messages follow any parse
// errors instead of replacing them, so one bad input can leave several messages.
Compiled compile(const std::vector<tool::TextSource>& jpn, const std::vector<tool::TextSource>& eng) {
  Compiled c;
  c.jpn = tool::text_language_parse(jpn, c.errors);
  c.eng = tool::text_language_parse(eng, c.errors);
  tool::text_languages_compare(c.jpn, "Japanese", c.eng, "English", c.errors);
  return c;
}

// Ends each message with a newline, giving one string that can be searched or printed; an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + "\n";
  return s;
}

TEST(TextTable, MergesSourcesIntoFixedEntries) {
  // The sources mix a comment, a blank line, a CRLF ending and a last line without a newline.
  // Entry 3925 pairs %d with %i, which must count as the same argument type.
  const Compiled c = compile({{"a.tsv", "# comment\n\n211\t準備中です\r\n"}, {"b.tsv", "3925\t%d と %d\n19999\t末尾"}},
                             {{"e.tsv", "211\tPlease wait\n3925\t%d vs %i\n19999\tLast\n"}});
  ASSERT_TRUE(c.errors.empty()) << joined(c.errors);
  const std::string jpn = tool::text_table_image(c.jpn);
  const std::string eng = tool::text_table_image(c.eng);
  // The sizes are asserted first because substr throws when its start lies past the end. Entry
  // 19999 starts at 3999800, so its 200 bytes end exactly at 4000000.
  ASSERT_EQ(jpn.size(), 4000000u);
  ASSERT_EQ(eng.size(), 4000000u);
  // "準備中です" in CP932, then NUL padding to the next entry.
  EXPECT_EQ(jpn.substr(200 * 211, 11), std::string("\x8f\x80\x94\xf5\x92\x86\x82\xc5\x82\xb7\0", 11));
  EXPECT_EQ(eng.substr(200 * 3925, 10), std::string("%d vs %i\0\0", 10));
  EXPECT_EQ(eng.substr(200 * 19999, 5), std::string("Last\0", 5));
  // "Please wait" takes 11 bytes, leaving 189 of the 200 to be NUL.
  EXPECT_EQ(eng.substr(200 * 211 + 11, 189), std::string(189, '\0'));
  // Entries 212 to 3924 are undefined and must stay zero, so the next non-NUL byte is the first of
  // entry 3925.
  EXPECT_EQ(eng.find_first_not_of('\0', 200 * 212), 200u * 3925);
}

TEST(TextTable, RefusesBadEntries) {
  const std::string long_ascii(200, 'a');
  // Each kanji is 3 bytes in UTF-8 but 2 in CP932, so 100 of them make 200: the limit counts
  // converted bytes.
  std::string long_kanji;
  for (int i = 0; i < 100; ++i) long_kanji += "相";
  struct Case {
    const char* what;
    std::string jpn, eng, message;
  };
  const Case cases[] = {
      {"duplicate", "5\tあ\n5\tい\n", "5\tA\n", "j.tsv:2: entry 5 already defined at j.tsv:1"},
      {"number too large", "20000\tあ\n", "20000\tA\n", "j.tsv:1: entry number 20000 outside 0..19999"},
      {"not a number", "12a\tあ\n", "", "j.tsv:1: bad entry number '12a'"},
      {"no tab", "12 あ\n", "", "j.tsv:1: expected '<entry number><TAB><text>'"},
      {"unconvertible", "7\t\xF0\x9F\x98\x80\n", "7\tA\n", "j.tsv:1: entry 7 does not convert to CP932"},
      {"200 ASCII bytes", "8\tあ\n", "8\t" + long_ascii + "\n", "e.tsv:1: entry 8 is 200 bytes in CP932 (at most 199)"},
      {"200 CP932 bytes", "8\t" + long_kanji + "\n", "8\tA\n", "j.tsv:1: entry 8 is 200 bytes in CP932 (at most 199)"},
      {"table width", "216\t名古屋場所\n", "216\tNagoya\n",
       "j.tsv:1: entry 216 is 10 bytes in CP932; the tournament names hold at most 6"},
      {"label width", "12019\t左四つ\n", "12019\tHidari-yotsu\n",
       "e.tsv:1: entry 12019 is 12 bytes in CP932; the formation labels hold at most 8"},
      {"type differs", "9\t%d 勝\n", "9\t%s wins\n",
       "j.tsv:1: entry 9 conversions differ: Japanese %d, English %s (e.tsv:1)"},
      {"count differs", "9\t%d 勝 %d 敗\n", "9\t%d wins\n", "entry 9 conversions differ: Japanese %d %d, English %d"},
      {"star width", "9\t%*d\n", "9\t%d\n", "entry 9 conversions differ: Japanese %*d, English %d"},
      {"only Japanese", "10\tあ\n", "", "j.tsv:1: entry 10 has no English text"},
      {"only English", "", "10\tA\n", "e.tsv:1: entry 10 has no Japanese text"},
      {"lone percent", "11\t100%\n", "11\t100%%\n", "j.tsv:1: entry 11: unfinished conversion '%'"},
      {"unknown conversion", "11\t5%引き\n", "11\t%y\n", "e.tsv:1: entry 11: unknown conversion '%y'"},
  };
  for (const Case& c : cases) {
    const Compiled r = compile({{"j.tsv", c.jpn}}, {{"e.tsv", c.eng}});
    // A substring is enough, since a case may raise further errors and some expected messages omit
    // the location.
    EXPECT_NE(joined(r.errors).find(c.message), std::string::npos) << c.what << ":\n" << joined(r.errors);
  }
}

TEST(TextTable, AcceptsLimitsAndCompatibleConversions) {
  const std::string ascii199(199, 'b');
  // Entry 216 is exactly 6 bytes in both languages, and entry 3 is empty in both. Width,
  // precision, length modifiers and the number of %% may differ between languages.
  const Compiled c = compile({{"j.tsv", "0\t" + ascii199 + "\n1\t%5.1f%% %-3s %lld\n216\t名古屋\n3\t\n"}},
                             {{"e.tsv", "0\tx\n1\t%f %s%%%% %d\n216\tNagoya\n3\t\n"}});
  EXPECT_TRUE(c.errors.empty()) << joined(c.errors);
}

TEST(TextTable, ExtractsConversionsInOrder) {
  std::vector<std::string> specs;
  std::string error;
  ASSERT_TRUE(tool::printf_conversions("%%a%5.1f b%-*d%%c %s %lld %c", specs, error));
  EXPECT_EQ(specs, (std::vector<std::string>{"%5.1f", "%-*d", "%s", "%lld", "%c"}));
  // The star adds its own integer argument before the value, so %-*d gives "*i"; %lld and %c both
  // count as "i".
  EXPECT_EQ(tool::printf_signature(specs), "f*isii");
}

}  // namespace
