// The banzuke page layout: the rebuild's rows and pages in the graded mode,
// its agreement with the banzuke maker, the round trip between the modes,
// the layout check in both languages and damaged bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "screens/wrestlers/banzuke/banzuke_fixture.h"

namespace {

using namespace banzuke_test;

std::array<std::int8_t, kRikisiCount> classes() {
  std::array<std::int8_t, kRikisiCount> c{};
  for (int s = 0; s < kRikisiCount; ++s)
    c[static_cast<std::size_t>(s)] = rikisi_table[static_cast<std::size_t>(s)].banduke_nameid;
  return c;
}

bool rebuild(const std::array<int, 10>& units) {
  return banduke_layout_rebuild(banduke_layout, banduke_division_page, banduke_last_page, classes(), units);
}

struct Laid {
  BandukeLayout layout;
  std::array<std::int32_t, 5> firsts;
  std::int32_t last;
};
Laid laid() { return {banduke_layout, banduke_division_page, banduke_last_page}; }
// "" when the layout in force is `want`, else its first difference.
std::string differs_from(const Laid& want) {
  const Laid now = laid();
  if (now.firsts != want.firsts || now.last != want.last) return "bounds";
  for (std::size_t s = 0; s < kRikisiCount; ++s) {
    if (now.layout.page[s] != want.layout.page[s] || now.layout.x[s] != want.layout.x[s] ||
        now.layout.y[s] != want.layout.y[s] || now.layout.size[s] != want.layout.size[s])
      return "slot " + std::to_string(s);
  }
  return "";
}

// Rows (distinct y) on page `page`.
int rows_on(std::int32_t page) {
  std::set<std::int32_t> ys;
  for (int s = 0; s < kRikisiCount; ++s)
    if (banduke_layout.page[static_cast<std::size_t>(s)] == page)
      ys.insert(banduke_layout.y[static_cast<std::size_t>(s)]);
  return static_cast<int>(ys.size());
}

class BandukeLayoutTest : public BanzukeTest {};

// Cells by list position in the graded mode: the sanyaku rows and the odd
// count, the maegasira on a fresh page, the page break after many yokoduna.
TEST_F(BandukeLayoutTest, GradedRebuildPlacesRowsAndPages) {
  struct Where {
    int pos, page, x, y, size;
  };
  struct Case {
    const char* what;
    banduke_test::Shape shape;
    std::vector<Where> where;
  };
  const std::vector<Case> cases = {
      {"two yokoduna share a row, the oozeki begin on the second",
       {2, 2, 2, 2},
       {{0, 0, 187, 72, 24},
        {1, 0, 411, 72, 24},
        {2, 0, 187, 122, 22},
        {4, 0, 187, 168, 18},
        {6, 0, 187, 206, 17},
        {8, 1, 187, 72, 16}}},
      {"three yokoduna: the third alone, the oozeki on the third row",
       {3, 2, 2, 2},
       {{2, 0, 187, 122, 24}, {3, 0, 187, 172, 22}, {4, 0, 411, 172, 22}}},
      {"one komusubi and the maegasira still on a page of their own",
       {1, 1, 1, 1},
       {{0, 0, 187, 72, 24}, {1, 0, 187, 122, 22}, {3, 0, 187, 206, 17}, {4, 1, 187, 72, 16}}},
      {"ten yokoduna leave y 322: the oozeki break the page",
       {10, 2, 2, 2},
       {{9, 0, 411, 272, 24}, {10, 1, 187, 72, 22}, {14, 1, 187, 156, 17}, {16, 2, 187, 72, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list_lay(c.shape);
    ASSERT_TRUE(rebuild(kBandukeGradedUnits));
    for (const Where& w : c.where) {
      const auto s = static_cast<std::size_t>(slot_at(w.pos));
      EXPECT_EQ(banduke_layout.page[s], w.page) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.x[s], w.x) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.y[s], w.y) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.size[s], w.size) << "position " << w.pos;
    }
  }
  list_lay({10, 2, 2, 2});
  ASSERT_TRUE(rebuild(kBandukeGradedUnits));
  EXPECT_EQ(rows_on(0), 5);  // a page of yokoduna alone
}

// Every division from jyuuryou down begins a page, whose rows depend on the
// class: graded 9, 11, 12, 13, 14; uniform always 8.
TEST_F(BandukeLayoutTest, DivisionsBeginPagesWithTheirClassesRows) {
  const int graded_rows[] = {9, 11, 12, 13, 14};
  for (const bool graded : {true, false}) {
    SCOPED_TRACE(graded ? "graded" : "uniform");
    list_lay({2, 2, 2, 2});
    ASSERT_TRUE(rebuild(graded ? kBandukeGradedUnits : kBandukeUniformSizes));
    for (int d = 1; d <= 5; ++d) {
      const auto first = static_cast<std::size_t>(slot_at(kDivisionStart[static_cast<std::size_t>(d)]));
      EXPECT_EQ(banduke_layout.page[first], banduke_division_page[static_cast<std::size_t>(d - 1)]) << d;
      EXPECT_EQ(banduke_layout.y[first], 72) << d;
      EXPECT_EQ(rows_on(banduke_division_page[static_cast<std::size_t>(d - 1)]), graded ? graded_rows[d - 1] : 8) << d;
    }
    const auto last = static_cast<std::size_t>(slot_at(kRikisiCount - 1));
    EXPECT_EQ(banduke_layout.page[last], banduke_last_page);
  }
}

// The rebuild follows the maker's rules: in the maker's order it gives the
// maker's layout in either unit table, and graded, uniform, graded comes back.
TEST_F(BandukeLayoutTest, RebuildAgreesWithTheMakerAndRoundTrips) {
  for (const banduke_test::Shape shape : {banduke_test::Shape{2, 2, 2, 2}, banduke_test::Shape{3, 1, 3, 2}}) {
    list_lay(shape);
    const Laid uniform = laid();
    ASSERT_TRUE(banduke_layout_build(kBandukeGradedUnits));
    const Laid graded_by_maker = laid();
    list_lay(shape);
    ASSERT_TRUE(rebuild(kBandukeUniformSizes));
    EXPECT_EQ(differs_from(uniform), "");
    ASSERT_TRUE(rebuild(kBandukeGradedUnits));
    EXPECT_EQ(differs_from(graded_by_maker), "");
    ASSERT_TRUE(rebuild(kBandukeUniformSizes));
    EXPECT_EQ(differs_from(uniform), "");
    ASSERT_TRUE(rebuild(kBandukeGradedUnits));
    EXPECT_EQ(differs_from(graded_by_maker), "");
  }
}

// The check rebuilds only when the mode asks, and English is always uniform.
TEST_F(BandukeLayoutTest, CheckRebuildsForTheModeInForce) {
  const Laid uniform = laid();
  struct Case {
    std::uint8_t lang;
    std::int32_t mode;
    bool graded_after;
  } const cases[] = {{0, 1, false}, {0, 0, true}, {1, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << int(c.lang) << " mode " << c.mode);
    langmode = c.lang;
    for (const bool from_graded : {false, true}) {
      list_lay({2, 2, 2, 2});
      if (from_graded) {
        ASSERT_TRUE(rebuild(kBandukeGradedUnits));
      }
      game_mode[kGameModeBandukeView] = c.mode;
      ASSERT_TRUE(banduke_layout_check(banduke_layout, banduke_division_page, banduke_last_page, classes()));
      EXPECT_EQ(banduke_layout.size[static_cast<std::size_t>(slot_at(0))], c.graded_after ? 24 : 16);
      if (!c.graded_after) {
        EXPECT_EQ(differs_from(uniform), "");
      }
    }
    EXPECT_EQ(game_mode[kGameModeBandukeView], c.lang == 1 ? 1 : c.mode);
  }
}

// Damaged bounds are clamped before the walk, so a huge last page ends at
// once; a cell no pass visits keeps its place, and so does a slot of an
// unknown class.
TEST_F(BandukeLayoutTest, DamagedBoundsAndCellsEndAtOnce) {
  const auto stray = static_cast<std::size_t>(slot_at(300));
  const auto unknown = static_cast<std::size_t>(slot_at(500));
  banduke_layout.x[stray] = 300;
  rikisi_table[unknown].banduke_nameid = 12;
  const BandukeLayout before = banduke_layout;
  banduke_last_page = INT_MAX;
  plat::test::record_calls(true);
  ASSERT_TRUE(rebuild(kBandukeGradedUnits));
  int polls = 0;
  for (const std::string& c : plat::test::calls()) polls += c == "ProcessMessage" ? 1 : 0;
  plat::test::record_calls(false);
  EXPECT_LE(polls, 100);  // one test per old page visited, not per cell
  EXPECT_LE(banduke_last_page, kBandukePageBound);
  for (const std::size_t s : {stray, unknown}) {
    EXPECT_EQ(banduke_layout.page[s], before.page[s]);
    EXPECT_EQ(banduke_layout.x[s], before.x[s]);
    EXPECT_EQ(banduke_layout.y[s], before.y[s]);
    EXPECT_EQ(banduke_layout.size[s], 16);
  }

  banduke_division_page = {INT_MIN, -5, INT_MAX, 3, 2};
  banduke_last_page = -7;
  ASSERT_TRUE(rebuild(kBandukeUniformSizes));  // bounds out of order: whatever is visited, the walk ends
}

TEST_F(BandukeLayoutTest, WindowGoneEndsTheRebuild) {
  const std::array<std::int32_t, 5> firsts = banduke_division_page;
  plat::test::set_window_gone_after_polls(3);
  EXPECT_FALSE(rebuild(kBandukeGradedUnits));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(banduke_division_page, firsts);
}

}  // namespace
