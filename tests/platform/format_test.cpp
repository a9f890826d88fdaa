// The type-checked formatter: matching conversions behave as printf does,
// mismatched ones give sensible text, and nothing reads what it was not given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/test_support.h"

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

// Each call whose arguments do not fit its format leaves one record: its
// format, its first fault and every argument passed.
TEST(Format, MismatchesAreRecordedWithWhatWasAskedAndPassed) {
  struct Case {
    std::string got;
    const char* asked;  // nullptr: nothing recorded
    const char* passed;
  };
  plat::test::clear_format_mismatches();
  // Braced lists are evaluated in order: the records follow the rows.
  const Case cases[] = {
      {format_checked("%d|%x|%u|%c", {1, 2u, 3, 'c'}), nullptr, nullptr},
      {format_checked("%s %.1f %g", {"a", 1.5, 2.0f}), nullptr, nullptr},
      {format_checked("%d", {1, 2, "more than asked"}), nullptr, nullptr},
      {format_checked("100%%", {}), nullptr, nullptr},
      {format_checked("E5 %d %s", {7, 8}), "conversion 2 (%s) is given an integer", "integer 7, integer 8"},
      {format_checked("%5d", {"x"}), "conversion 1 (%5d) is given a text", "text \"x\""},
      {format_checked("%f", {3}), "conversion 1 (%f) is given an integer", "integer 3"},
      {format_checked("%x", {2.5}), "conversion 1 (%x) is given a floating-point number", "floating 2.500000"},
      {format_checked("%c", {"xyz"}), "conversion 1 (%c) is given a text", "text \"xyz\""},
      {format_checked("%d and %d", {1}), "conversion 2 (%d) has no argument left", "integer 1"},
      {format_checked("%*d", {"w", 5}), "conversion 1 (%*) wants a width and has none", "text \"w\", integer 5"},
      {format_checked("%.*f", {}), "conversion 1 (%.*) wants a precision and has none", "no arguments"},
      {format_checked("a%yb", {1}), "conversion 1 (%y) is not a conversion", "integer 1"},
      {format_checked("abc%5", {1}), "conversion 1 (%5) is cut off by the end of the format", "integer 1"},
      // Only the first fault of a call.
      {format_checked("%s %s", {1, 2}), "conversion 1 (%s) is given an integer", "integer 1, integer 2"},
  };
  std::size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.got);
    if (c.asked == nullptr) continue;
    ASSERT_LT(at, plat::test::format_mismatches().size());
    const plat::test::FormatMismatch& m = plat::test::format_mismatches()[at++];
    EXPECT_EQ(m.asked, c.asked);
    EXPECT_EQ(m.passed, c.passed);
  }
  EXPECT_EQ(plat::test::format_mismatches().size(), at);
  EXPECT_EQ(plat::test::format_mismatches().front().format, "E5 %d %s");
  plat::test::clear_format_mismatches();
  EXPECT_TRUE(plat::test::format_mismatches().empty());
}

}  // namespace
