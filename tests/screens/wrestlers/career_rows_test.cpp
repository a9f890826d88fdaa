// What the wrestler page and the retired-wrestler screens share: the
// side panel's cells and tabs, a career row, the rank and champions-tournament
// texts and the elder-name class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/career_rows.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"

namespace {

using testing_support::entry_name;
using testing_support::expect_drawn;
using testing_support::find_entry;
using testing_support::set_entry;
using testing_support::text_at;
namespace t = plat::test;

constexpr int kBase = 500;  // the entries a test hands the routines

class CareerRows : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    set_entry(kBase, "L %d %s");
    set_entry(kBase + 3, "R %s %d");
    set_entry(kBase + 4, "R %s");
    set_entry(kBase + 5, "S %d %d %d");
    set_entry(kBase + 6, "M %d %d %d");
    set_entry(kBase + 7, "W %d %d");
    set_entry(kBase + 8, "Y");  // the title mark is one character
    for (int c = 0; c < 10; ++c) text_field_set(banduke_name[static_cast<std::size_t>(c)], "C" + std::to_string(c));
    for (int b = 0; b < 6; ++b)
      text_field_set(basho_short_name_table[static_cast<std::size_t>(b)], "B" + std::to_string(b));
  }
};

TEST_F(CareerRows, PanelCellsAreTheRightTablesCorners) {
  for (const int j : {0, 2, 19}) {
    EXPECT_EQ(panel_cell_left(j).x, 476);
    EXPECT_EQ(panel_cell_right(j).x, 556);
    EXPECT_EQ(panel_cell_left(j).y, 45 + 16 * j);
    EXPECT_EQ(panel_cell_right(j).y, 45 + 16 * j);
  }
}

TEST_F(CareerRows, SidePanelLightsTheChosenTab) {
  for (int view = 0; view < 5; ++view) {
    SCOPED_TRACE(view);
    ClearDrawScreen();
    t::clear_drawn_text();
    SetFontSize(16);
    side_panel_draw(view, kBase + 20);
    EXPECT_EQ(GetFontSize(), 16);
    for (int v = 0; v < 5; ++v) {
      expect_drawn(entry_name(kBase + 20 + v), 469 + 34 * v, 48, colour_text(), 12);
      // The tab's inside below its label: lit for the chosen view only.
      EXPECT_EQ(t::pixel(467 + 34 * v, 46), v == view ? 0x687E52u : 0u) << v;
    }
    EXPECT_EQ(t::pixel(600, 300), 0x687E52u);
    EXPECT_EQ(t::pixel(463, 200), 0x9E98ABu);
    EXPECT_EQ(t::pixel(464, 200), 0x9E98ABu);
    EXPECT_EQ(t::pixel(638, 366), 0x9E98ABu);
  }
}

TEST_F(CareerRows, CareerRowForms) {
  struct Case {
    CareerRow row;
    std::string side, rank, record;
    bool title;
  };
  // clang-format off
  const Case cases[] = {
      {{77, 5, 2, 1, 4, 3, 8, 7, 0}, entry_name(kBase + 1), "R C4 3", "W 8 7", false},
      {{77, 99, 5, 2, 0, 0, 15, 0, 1}, entry_name(kBase + 2), "R C0", "W 15 0", true},
      {{77, 0, 0, 1, 5, 1, 3, 4, 0}, entry_name(kBase + 1), "R C5 1", "S 3 4 8", false},      // a sekitori absent
      {{77, 7, 1, 2, 6, 12, 2, 3, 0}, entry_name(kBase + 2), "R C6 12", "M 2 3 2", false},    // below, absent
      {{77, 7, 1, 2, 6, 12, 4, 3, 0}, entry_name(kBase + 2), "R C6 12", "W 4 3", false},      // seven bouts
      {{77, 7, 1, -1, 9, -1, 0, 0, 0}, entry_name(kBase + 2), "R C9 -1", "M 0 0 7", false},   // no side, no number
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    t::clear_drawn_text();
    career_rows_draw(kBase, {c.row});
    expect_drawn("L " + std::to_string(c.row.year2) + " B" + std::to_string(c.row.basho_row), 466, 77, colour_black(),
                 12);
    expect_drawn(c.side, 508, 77, colour_black());
    expect_drawn(c.rank, 520, 77, colour_black());
    expect_drawn(c.record, 578, 77, colour_black());
    EXPECT_EQ(text_at(622, 77), c.title ? "Y" : "");
  }
}

// A rank that would end closer than a half-width space (6 pixels in the
// small font) to the record at x 578 turns the page's ranks into the short
// labels, so that the column keeps one form.
TEST_F(CareerRows, APageOfRanksTakesOneForm) {
  langmode = 1;  // the English short labels
  const std::vector<CareerRow> page = {{77, 5, 2, 1, 4, 3, 8, 7, 0}, {93, 5, 1, 2, 2, 0, 8, 7, 0}};
  // "R C4 3" in the small font is 36 pixels: the long name of class 4 reaches
  // x 520 + 54, four pixels from the record.
  text_field_set(banduke_name[4], "C4444");
  t::clear_drawn_text();
  career_rows_draw(kBase, page);
  EXPECT_EQ(text_at(520, 77), "R M3");
  EXPECT_EQ(text_at(520, 93), "R S");
  text_field_set(banduke_name[4], "C444");  // 48 pixels: a half-width space short of the record
  t::clear_drawn_text();
  career_rows_draw(kBase, page);
  EXPECT_EQ(text_at(520, 77), "R C444 3");
  EXPECT_EQ(text_at(520, 93), "R C2");
}

TEST_F(CareerRows, RankAndTournamentTexts) {
  set_entry(kBase + 10, "N %s %d");
  set_entry(kBase + 11, "O %s");
  set_entry(kBase + 12, "P %s");
  const struct {
    int suuji;
    std::string text;
  } ranks[] = {{2, "N C3 2"}, {16, "N C3 16"}, {1, "O C3"}, {0, "P C3"}, {-1, "P C3"}};
  for (const auto& r : ranks) {
    t::clear_drawn_text();
    rank_text_draw(476, 77, colour_black(), kBase + 10, 3, r.suuji);
    EXPECT_EQ(text_at(476, 77), r.text) << r.suuji;
  }
  t::clear_drawn_text();
  rank_text_draw(476, 77, colour_black(), kBase + 10, 12, 1);  // a class out of range has no name
  EXPECT_EQ(text_at(476, 77), "O ");

  set_entry(kBase + 21, "F %d");
  set_entry(kBase + 25, "T %d");
  // clang-format off
  const struct {
    int flag;
    std::string text;
  } stages[] = {{0, entry_name(kBase + 20)}, {1, "F 1"},  {6, "F 6"},  {-3, "F -3"},
                {7, entry_name(kBase + 22)}, {8, entry_name(kBase + 23)}, {9, entry_name(kBase + 24)},
                {10, "T 4"},  {12, "T 4"}};
  // clang-format on
  for (const auto& s : stages) {
    t::clear_drawn_text();
    tournament_text_draw(556, 285, colour_black(), kBase + 20, s.flag, 4);
    EXPECT_EQ(text_at(556, 285), s.text) << s.flag;
  }
}

TEST_F(CareerRows, ElderClassThresholds) {
  cateyouken = {1, 10, 30, 3, 20, 30, 10, 20};  // A: best, sanyaku, makuuti; B: best, makuuti, sekitori; C
  // clang-format off
  const struct {
    int best, sanyaku, makuuti, sekitori;
    ElderClass cls;
  } cases[] = {
      {1, 0, 0, 0, kElderClassA},   {2, 10, 0, 0, kElderClassA},  {6, 0, 30, 0, kElderClassA},
      {3, 9, 29, 0, kElderClassB},  {6, 0, 20, 0, kElderClassB},  {6, 0, 0, 30, kElderClassB},
      {6, 0, 10, 0, kElderClassC},  {6, 0, 0, 20, kElderClassC},  {4, 9, 9, 19, kElderClassNone},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(elder_class(c.best, c.sanyaku, c.makuuti, c.sekitori), c.cls)
        << c.best << " " << c.sanyaku << " " << c.makuuti << " " << c.sekitori;
  }
}

}  // namespace
