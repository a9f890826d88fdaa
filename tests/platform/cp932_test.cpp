// CP932 conversion: round trips through the decoding tables, unmappable
// characters, dangling lead bytes and character-boundary cuts.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"

namespace {

TEST(Cp932, RoundTripsAndKnownBytes) {
  struct Case {
    const char* utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"abc ~\\", "abc ~\\"},
      {"あ", "\x82\xA0"},
      {"表示", "\x95\x5C\x8E\xA6"},  // trail byte 0x5C
      {"ｱｲｳﾟ", "\xB1\xB2\xB3\xDF"},  // half-width katakana
      {"①Ⅰ～", "\x87\x40\x87\x54\x81\x60"},
      {"横綱x大関",
       "\x89\xA1\x8D\x6A"
       "x"
       "\x91\xE5\x8A\xD6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::cp932_from_utf8(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(plat::utf8_from_cp932(c.cp932), c.utf8) << c.utf8;
  }
  EXPECT_EQ(plat::codepoints_from_cp932("\x95\x5C"
                                        "a\xB1"),
            U"表aｱ");
}

TEST(Cp932, UnmappableAndBrokenInput) {
  EXPECT_EQ(plat::cp932_from_utf8("a\xF0\x9F\x98\x80"
                                  "b"),
            "a?b");  // no CP932 form
  EXPECT_EQ(plat::cp932_from_utf8("a\xFF"
                                  "b"),
            "a?b");                                   // not UTF-8
  EXPECT_EQ(plat::cp932_from_utf8("\xE3\x81"), "?");  // cut sequence
  // A lead byte without its trail is dropped, at the end or before a NUL.
  EXPECT_EQ(plat::utf8_from_cp932("a\x82"), "a");
  EXPECT_EQ(plat::codepoints_from_cp932(std::string("\x82\0b", 3)), std::u32string(U"\0b", 2));
}

TEST(Cp932, CutLengthNeverSplitsACharacter) {
  const std::string text = plat::cp932_from_utf8("aあbい");  // a, 2 bytes, b, 2 bytes
  struct Case {
    std::size_t max;
    std::size_t want;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {100, 6}};
  for (const Case& c : cases) EXPECT_EQ(plat::cp932_cut_length(text, c.max), c.want) << c.max;
  EXPECT_EQ(plat::cp932_cut_length("ab\x82", 10), 2u);  // dangling lead excluded
}

TEST(Cp932, ContainsMatchesOnlyFromACharactersStart) {
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  // 東 is 93 8C and 京 8B 9E: the bytes 8C 8B start inside 東.
  const struct {
    std::string text, key;
    bool want;
  } cases[] = {
      {cp("東京都府中市"), cp("京都府"), true},
      {cp("東京都府中市"), cp("府中"), true},
      {cp("東京都府中市"), cp("京都府京"), false},
      {cp("東京"), "\x8C\x8B", false},
      {cp("ab東"), "b", true},
      {cp("abc"), cp("abcd"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::cp932_contains(c.text, c.key), c.want) << plat::utf8_from_cp932(c.key);
}

}  // namespace
