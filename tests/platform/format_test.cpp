// The type-checked formatter: matching conversions behave as printf does,
// mismatched ones give sensible text, and nothing reads what it was not given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/format.h"

namespace {

std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }

TEST(Format, MatchingConversions) {
  const std::size_t size = 7;
  const long long big = 1LL << 40;
  struct Case {
    std::string got;
    std::string want;
  };
  const Case cases[] = {
      {format_checked("%d|%5d|%-5d|%05d|%+d", {42, 42, 42, 42, 42}), "42|   42|42   |00042|+42"},
      {format_checked("%i %u %x %X %#x %o", {-7, 7u, 255, 255, 255, 8}), "-7 7 ff FF 0xff 10"},
      {format_checked("%u", {-1}), "4294967295"},
      {format_checked("%lld %ld %hd %zu", {big, 3L, short{-2}, size}), "1099511627776 3 -2 7"},
      {format_checked("%c%c", {'A', 0x82A0}), "A" + sj("あ")},
      {format_checked("[%s][%6s][%-6s][%.2s]", {"abc", "abc", "abc", "abc"}), "[abc][   abc][abc   ][ab]"},
      {format_checked("%5.1f|%e|%g|%G", {3.14159, 1.5, 0.0001, 1e20}), "  3.1|1.500000e+00|0.0001|1E+20"},
      {format_checked("%*d|%-*d|%.*f", {5, 42, 4, 7, 2, 3.14159}), "   42|7   |3.14"},
      {format_checked("%*d|", {-4, 9}), "9   |"},
      {format_checked("100%% %5%", {}), "100% %"},
      {format_checked(sj("表%d番").c_str(), {1}), sj("表1番")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, MismatchedAndBrokenFormats) {
  const char* null_text = nullptr;
  struct Case {
    std::string got;
    std::string want;
  };
  const Case cases[] = {
      {format_checked("%d", {"text"}), "text"},
      {format_checked("%5x|%f", {"ab", "cd"}), "   ab|cd"},
      {format_checked("%s|%s|%3s", {42, 2.5, 7u}), "42|2.5|  7"},
      {format_checked("%f|%.1e", {3, 2}), "3.000000|2.0e+00"},
      {format_checked("%d|%x", {2.9, 255.0}), "2|ff"},
      {format_checked("%s and %s", {"a"}), "a and "},
      {format_checked("%d%d%d", {}), ""},
      {format_checked("[%s]", {null_text}), "[]"},
      {format_checked("a%yb%", {1}), "ab"},
      {format_checked("abc%5", {1}), "abc"},
      {format_checked("%*d", {"x", 5}), "5"},
      {format_checked(nullptr, {1}), ""},
      {format_checked("%.3s", {sj("あいう").c_str()}), sj("あ")},
      {format_checked("%c", {"xyz"}), "x"},
      {format_checked(("a" + std::string("\x82")).c_str(), {}), "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // A garbled width or precision is bounded instead of asking for huge output.
  EXPECT_EQ(format_checked("%99999999d", {1}).size(), 512u);
  EXPECT_LE(format_checked("%.99999999f", {1.0}).size(), 200u);
}

TEST(Format, CopyToBufferCutsOnCharacterBoundaries) {
  const std::string text = sj("aあい");  // 5 bytes
  struct Case {
    int size;
    std::string want;
  };
  const Case cases[] = {{1, ""}, {2, "a"}, {3, "a"}, {4, sj("aあ")}, {5, sj("aあ")}, {6, text}, {20, text}};
  for (const Case& c : cases) {
    std::vector<char> buf(static_cast<std::size_t>(c.size) + 1, '#');
    const int n = copy_text_cut(buf.data(), c.size, text);
    EXPECT_EQ(std::string(buf.data()), c.want) << c.size;
    EXPECT_EQ(n, static_cast<int>(c.want.size()));
    EXPECT_EQ(buf[static_cast<std::size_t>(c.size)], '#') << "wrote past the buffer";
  }
  char one = '#';
  EXPECT_EQ(copy_text_cut(&one, 0, text), 0);
  EXPECT_EQ(one, '#');
  char buf[8];
  EXPECT_EQ(format_to_buffer(buf, sizeof buf, "%s=%d", "value", 12345), 7);
  EXPECT_STREQ(buf, "value=1");
}

}  // namespace
