// The faction list: the head line, the directors (a closed stable's vacant
// ex-director hides nobody), the member lines in elder order and their
// pages, a closed head stable, each link's target, the grid keeping the
// member page, no world, and both languages.
#include <gtest/gtest.h>

#include <cstdint>

#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/heya_list.h"
#include "screens/stables/links.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class HeyaList : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    faction(2, 3);
    itimon_table[2].founded_year = 7;
    itimon_table[2].founded_month = 3;
    itimon_table[2].itimon_serial = 60;
    // Stable 3 (head): master row 10 and elders 11, 12; stable 5: master row 20.
    elder(10, 3, 2, true).jinbou = 10;
    elder(11, 3, 2, false).jinbou = 30;
    elder(12, 3, 2, false).jinbou = 20;
    elder(20, 5, 2, true).jinbou = 90;
    elder(30, 7, 4, true);  // another faction
    selected_itimon = 2;
    itimon_list_pos = 2;
    screen_id = ScreenId::heya_list;
  }
};

TEST_F(HeyaList, PageLinesDirectorsAndCounts) {
  // A vacant elder row holds nothing: a closed stable's vacant master row keeps
  // post 1 and his faction, yet holds no post and counts as no head of a stable.
  tosiyori_table[1] = tosiyori_table[10];
  tosiyori_table[1].heyaID = -1;
  tosiyori_table[1].riji_flag = 1;
  tosiyori_table[12].riji_flag = 1;  // the holder of post 1
  tosiyori_table[30].riji_flag = 2;  // post 2 held in another faction: takes no place
  tosiyori_table[20].riji_flag = 3;
  riji_title[0] = {'P', '1'};
  riji_title[2] = {'P', '3'};
  itimon_counts_make();
  heya_list_draw(0, 2);
  EXPECT_TRUE(drawn_at(fmt(10420, "H3", "T10", 60, 10), 202, 140));
  EXPECT_TRUE(drawn_at(fmt(10472, "P1", "T12", 62), 190, 60));
  EXPECT_TRUE(drawn_at(fmt(10472, "P3", "T20", 50), 190, 75));
  // Masters in elder order, each followed by his stable's other elders.
  EXPECT_TRUE(drawn_at(fmt(10431, "H5"), 202, 170));
  EXPECT_TRUE(drawn_at(fmt(10431, "H3"), 202, 185));
  EXPECT_TRUE(drawn_at(fmt(10454, "T11"), 316, 200));
  EXPECT_TRUE(drawn_at(fmt(10454, "T12"), 316, 215));
  EXPECT_TRUE(drawn_at(fmt(10453), 304, 215));  // the director's mark on an other elder's line
  EXPECT_TRUE(drawn_at(fmt(10468, 1, 1), 200, 350));
  EXPECT_TRUE(drawn_at(fmt(10474, "F2", 2, 4, 2), 187, 24));
  EXPECT_TRUE(drawn_at(fmt(10476, 7, 3, 3, 60), 300, 42));  // faction 2, counted from 1
  expect_drawn(fmt(10434, "T10"), 316, 185, GetColor(0, 230, 0));

  // Mode 1: the same items grey.
  plat::test::clear_drawn_text();
  heya_list_draw(1, 2);
  expect_drawn(fmt(10432, "H5"), 202, 170, GetColor(190, 190, 190));

  // The head stable closed: no head line, the stables still listed.
  tosiyori_table[10].sisyou_flag = 0;
  plat::test::clear_drawn_text();
  heya_list_draw(0, 2);
  EXPECT_EQ(find_at(202, 140), nullptr);
  EXPECT_TRUE(drawn_at(fmt(10431, "H5"), 202, 170));

  // An empty slot: no lines, one page.
  plat::test::clear_drawn_text();
  heya_list_draw(0, 40);
  EXPECT_TRUE(drawn_at(fmt(10468, 1, 1), 200, 350));
  EXPECT_TRUE(drawn_at(fmt(10474, "", 0, 0, 0), 187, 24));
}

TEST_F(HeyaList, LinksAndPages) {
  tosiyori_table[10].keishousha_tosiyoriID = 44;  // the head's heir is an elder
  tosiyori_table[11].keishousha_tosiyoriID = 45;  // an other elder's elder heir: not followed
  struct Case {
    const char* what;
    Point at;
    ScreenId want;
    int state;  // the row, stable or faction opened
  };
  const Case cases[] = {
      {"head heir", {190, 145}, ScreenId::tosiyori_list, 44},
      {"other's elder heir", {190, 205}, ScreenId::system_tab, -1},
      {"stock", {320, 220}, ScreenId::tosiyori_list, 12},
      {"stable", {210, 175}, ScreenId::heya_tab, 5},
      {"screen 12", {340, 465}, ScreenId::tosiyori_list, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen_id = ScreenId::heya_list;
    tosiyori_list_row = -1;
    tap(c.at);
    if (c.want == ScreenId::system_tab) leave_by_tab();
    heya_list_run();
    EXPECT_EQ(screen_id, c.want);
    if (c.want == ScreenId::tosiyori_list && c.state >= 0) {
      EXPECT_EQ(tosiyori_list_row, c.state);
    }
    if (c.want == ScreenId::heya_tab) {
      EXPECT_EQ(selected_heya, c.state);
    }
  }

  // The arrow keys choose another faction.
  key(KEY_INPUT_DOWN);
  leave_by_tab();
  heya_list_run();
  EXPECT_EQ(selected_itimon, 4);
  EXPECT_EQ(itimon_list_pos, 4);

  // No world: the system tab at once.
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::heya_list;
  heya_list_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

// The member pages end at the last page that has lines: the forward area
// stops there; the page is kept when another faction is chosen, as far as
// that faction's pages go; a page entered past the last shows the last.
TEST_F(HeyaList, MemberPagesEndAtTheLastLine) {
  for (int r = 40; r < 47; ++r) elder(r, 5, 2, false);  // faction 2: 11 lines, two pages
  elder(31, 7, 4, false);                               // faction 4: two lines, one page
  faction(5, 20);
  elder(50, 20, 5, true);
  for (int r = 51; r < 61; ++r) elder(r, 20, 5, false);  // faction 5: 11 lines, two pages
  struct Case {
    int itimon, from, forward, back, to, page, pages;
  };
  // clang-format off
  const Case cases[] = {
      {2, 0, 1, 0, -1, 1, 2},  {2, 0, 3, 0, -1, 1, 2}, {2, 1, 0, 1, -1, 0, 2}, {4, 0, 1, 0, -1, 0, 1},
      {4, 2, 0, 0, -1, 0, 1},  {4, 2, 1, 0, -1, 0, 1}, {2, 1, 0, 0, 5, 1, 2},  // another faction of two pages: the page
                                                                               // kept
      {2, 1, 0, 0, 4, 0, 1},                                                   // one of one page: its last
      {40, 0, 2, 0, -1, 0, 1},                                                 // an empty slot: one page, no lines
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.itimon << " " << c.from << " " << c.forward << " " << c.back << " " << c.to);
    selected_itimon = c.itimon;
    itimon_list_page = c.itimon / 40;
    itimon_list_pos = c.itimon % 40;
    itimon_member_page = c.from;
    for (int i = 0; i < c.forward; ++i) tap_centre(296, 350, 320, 362);
    for (int i = 0; i < c.back; ++i) tap_centre(200, 350, 224, 362);
    if (c.to >= 0) tap_button_a(c.to);
    plat::test::clear_drawn_text();
    screen_id = ScreenId::heya_list;
    leave_by_tab();
    heya_list_run();
    EXPECT_EQ(itimon_member_page, c.page);
    EXPECT_TRUE(drawn_at(fmt(10468, c.page + 1, c.pages), 200, 350));
    EXPECT_EQ(find_at(202, 170) != nullptr, (c.to >= 0 ? c.to : c.itimon) != 40);  // the page shows lines
  }
}

TEST_F(HeyaList, BothLanguagesFit) {
  for (int r = 40; r < 60; ++r) elder(r, 3, 2, false).keishousha_rikisi = r % 3 == 0 ? 5 : -1;
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana");
    text_field_set(itimon_table[2].itimon_name, name);
    for (auto& n : heya_name) text_field_set(n, name);
    for (auto& t : tosiyori_table) {
      text_field_set(t.tosiyori_name, name);
      text_field_set(t.geneki_sikona, name);
    }
    for (int page : {0, 1}) {
      itimon_member_page = page;
      screen_id = ScreenId::heya_list;
      leave_by_tab();
      heya_list_run();
      check_drawn_text();
      check_format_mismatches();
    }
  }
}

}  // namespace
}  // namespace stables_test
