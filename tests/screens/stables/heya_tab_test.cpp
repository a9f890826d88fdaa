// The stables tab: the panel's lines and pages, the title by the offer
// flags, the right column, each link's target state, the grid across its two
// pages, the editors by play mode and edit lock with their refusals, and
// both languages on the real text tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "people/elder_rows.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/heya_list.h"
#include "screens/stables/heya_tab.h"
#include "screens/stables/links.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "ui/fonts.h"
#include "ui/present.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class HeyaTab : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    faction(2, 3);
    TosiyoriRecord& m = elder(10, 3, 2, true);
    m.geneki_rikisiID = 77;
    m.riji_flag = 4;  // a director
    m.jinbou = 50;
    selected_heya = 3;
    heya_page_no = 0;
    heya_page_row = 3;
    screen_id = ScreenId::heya_tab;
  }
  // `n` other elders of stable 3 (rows 20..), popularity falling with the row.
  static void others(int n) {
    for (int k = 0; k < n; ++k) elder(20 + k, 3, 2, false).jinbou = 40 - k;
  }
  static void run() {
    screen_id = ScreenId::heya_tab;
    heya_tab_run();
  }
};

TEST_F(HeyaTab, PanelLinesAndPages) {
  struct Case {
    int others;
    bool paged;
  };
  keep_frames();
  for (const Case c : {Case{10, false}, Case{11, true}}) {
    SCOPED_TRACE(c.others);
    frames.clear();
    for (int r = 20; r < 40; ++r) tosiyori_table[static_cast<std::size_t>(r)].heyaID = -1;
    others(c.others);
    heya_panel_page = 0;
    plat::test::clear_drawn_text();
    heya_info_panel_draw(3);
    expect_drawn(fmt(6448), 187, 140, GetColor(190, 190, 190));
    expect_drawn(fmt(6449, "F2"), 259, 140, GetColor(0, 230, 0));
    expect_drawn(fmt(6452, "G10"), 400, 155, GetColor(0, 230, 0));
    expect_drawn(fmt(6455), 226, 155, GetColor(230, 0, 0));
    expect_drawn(fmt(6456, "T10"), 250, 155, GetColor(0, 230, 0));
    expect_drawn(fmt(6462), 187, 155, GetColor(190, 190, 190));  // class 1, no heir
    expect_drawn(fmt(6470, "T20"), 250, 170, GetColor(0, 230, 0));
    EXPECT_TRUE(drawn_at(fmt(6470, "T29"), 250, 170 + 15 * 9));
    EXPECT_EQ(find_drawn(fmt(6479, 1)) != nullptr, c.paged);
    EXPECT_TRUE(drawn_at(fmt(6480, 1, 1, 3, 0), 187, 42));
    // The right column: stable 3's wrestlers in ranking order.
    EXPECT_TRUE(drawn_at(fmt(6492, "R3", 23), button_table_b.left[1] - 12, button_table_b.top[1]));
    EXPECT_TRUE(drawn_at(fmt(6492, "R57", rikisi_table[57].age), button_table_b.left[3] - 12, button_table_b.top[3]));

    // The next page answers only under the picture's condition.
    frames.clear();
    tap_centre(296, 350, 320, 362);
    leave_by_tab();
    run();
    EXPECT_EQ(heya_panel_page, c.paged ? 1 : 0);
    if (c.paged) {
      ASSERT_GE(frames.size(), 2u);
      EXPECT_TRUE(frame_has(frames[1], fmt(6470, "T30"), 250, 170));
      EXPECT_FALSE(frame_has(frames[1], fmt(6470, "T29"), 250, 170 + 15 * 9));
    }
    frames.clear();
  }
}

TEST_F(HeyaTab, TitleByTheOfferFlags) {
  struct Case {
    int heya;
    std::uint8_t own_flag, flag;
    std::int32_t balance_to_own, own_balance;
    std::string want;
  };
  elder(30, 5, 2, true);
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 0, 0, fmt(6498, "H0")},  {0, 1, 0, 0, 0, fmt(6499, "H0")},
      {5, 0, 1, 0, 0, fmt(6497, "H5")},  {5, 1, 0, 0, 0, fmt(6496, "H5")},
      {5, 1, 1, 0, 7, fmt(6494, "H5")},  {5, 1, 1, 2, 7, fmt(6495, "H5", 7)},
      {8, 1, 1, 0, 0, fmt(6493)},  // no elder rows
  };
  // clang-format on
  elder(31, 0, 2, true);
  for (const Case& c : cases) {
    heya_table[0].offer_flag = c.own_flag;
    heya_table[static_cast<std::size_t>(c.heya)].offer_flag = c.heya == 0 ? c.own_flag : c.flag;
    heya_table[static_cast<std::size_t>(c.heya)].offer_balance[0] = c.balance_to_own;
    heya_table[0].offer_balance[static_cast<std::size_t>(c.heya)] = c.own_balance;
    plat::test::clear_drawn_text();
    heya_info_panel_draw(c.heya);
    EXPECT_EQ(text_at(187, 24), c.want) << c.heya << " " << int{c.own_flag} << int{c.flag};
  }
  // A stable without elders: no faction or master line.
  EXPECT_EQ(find_drawn(fmt(6450)), nullptr);
  EXPECT_EQ(find_drawn(fmt(6448)), nullptr);
}

TEST_F(HeyaTab, EachLinkSetsItsTarget) {
  others(2);
  tosiyori_table[20].keishousha_rikisi = 100;  // an attached elder's heir
  struct Case {
    const char* what;
    std::function<void()> press;
    ScreenId want;
    std::function<void()> check;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"faction", [] { tap_centre(247, 140, 319, 152); }, ScreenId::heya_list,
       [] { EXPECT_EQ(selected_itimon, 2); EXPECT_EQ(itimon_list_pos, 2); EXPECT_EQ(itimon_list_page, 0); }},
      {"master's stock", [] { tap_centre(250, 155, 310, 167); }, ScreenId::tosiyori_list,
       [] { EXPECT_EQ(tosiyori_list_row, 10); EXPECT_EQ(tosiyori_list_pos, 10); }},
      {"other stock", [] { tap_centre(250, 185, 310, 197); }, ScreenId::tosiyori_list,
       [] { EXPECT_EQ(tosiyori_list_row, 21); }},
      {"other heir", [] { tap_centre(187, 170, 207, 182); }, ScreenId::own_heya_tab,
       [] {
         EXPECT_EQ(selected_rikisi, 100);
         EXPECT_EQ(rikisi_page_no, 5);
         EXPECT_EQ(rikisi_page_row, 0);
         EXPECT_EQ(rikisi_page_tab, 3);
       }},
      {"wrestler", [] { tap_button_a(0); /* grid slot 0: stable 0 */ tap(560, 50); }, ScreenId::own_heya_tab,
       [] { EXPECT_EQ(selected_rikisi, 0); EXPECT_EQ(rikisi_page_row, 0); EXPECT_EQ(rikisi_page_no, 0); }},
      {"list 11", [] { tap_centre(200, 460, 280, 476); }, ScreenId::heya_list, [] {}},
      {"list 12", [] { tap_centre(300, 460, 380, 476); }, ScreenId::tosiyori_list, [] {}},
      {"banzuke tab", [] { tap(300, 12); }, ScreenId::banduke_tab, [] {}},
      {"Enter", [] { key(KEY_INPUT_RETURN); }, ScreenId::proceed, [] {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selected_heya = 3;
    heya_page_no = 0;
    heya_page_row = 3;
    rikisi_page_tab = 0;
    screen_id = ScreenId::heya_tab;
    c.press();
    run();
    EXPECT_EQ(screen_id, c.want);
    c.check();
  }
  // A departed wrestler is not drawn: the first line is the next one.
  rikisi_table[0].heyaID = 9;
  selected_heya = 0;
  heya_page_row = 0;
  screen_id = ScreenId::heya_tab;
  tap(560, 50);
  run();
  EXPECT_EQ(selected_rikisi, 54);
  EXPECT_EQ(rikisi_page_no, 2);
  EXPECT_EQ(rikisi_page_row, 28);
}

TEST_F(HeyaTab, RetiredListGetsItsBlockSize) {
  r_rikisibetu_block_size = 0;
  tap_centre(190, 420, 350, 440);
  run();
  EXPECT_EQ(r_rikisibetu_block_size, 422'676);
}

TEST_F(HeyaTab, GridAcrossPages) {
  struct Case {
    std::int32_t page, pos;
    int key;  // 0: the next arrow
    std::int32_t want_page, want_pos;
  };
  const Case cases[] = {
      {0, 38, KEY_INPUT_DOWN, 1, 0},   {0, 39, KEY_INPUT_DOWN, 1, 1},
      {1, 1, KEY_INPUT_UP, 0, 39},     {1, 12, KEY_INPUT_DOWN, 1, 12},
      {1, 11, KEY_INPUT_DOWN, 1, 13},  {1, 12, KEY_INPUT_RIGHT, 1, 13},
      {1, 13, KEY_INPUT_RIGHT, 1, 13}, {0, 3, KEY_INPUT_LEFT, 0, 2},
      {0, 0, KEY_INPUT_UP, 0, 0},      {0, 17, 0, 1, 0},
  };
  for (const Case& c : cases) {
    heya_page_no = c.page;
    heya_page_row = c.pos;
    selected_heya = 40 * c.page + c.pos;
    heya_panel_page = 2;
    screen_id = ScreenId::heya_tab;
    if (c.key == 0) {
      tap(170, 85);
    } else {
      key(c.key);
    }
    leave_by_tab();
    run();
    EXPECT_EQ(heya_page_no, c.want_page) << c.page << "/" << c.pos << " " << c.key;
    EXPECT_EQ(heya_page_row, c.want_pos) << c.page << "/" << c.pos << " " << c.key;
    EXPECT_EQ(selected_heya, 40 * c.want_page + c.want_pos);
    const bool moved = c.want_page != c.page || c.want_pos != c.pos;
    EXPECT_EQ(heya_panel_page, moved ? 0 : 2);
  }
  // Page 1 slot 14 holds no stable: a click there is ignored.
  heya_page_no = 1;
  heya_page_row = 0;
  screen_id = ScreenId::heya_tab;
  tap_button_a(14);
  leave_by_tab();
  run();
  EXPECT_EQ(heya_page_row, 0);
}

TEST_F(HeyaTab, EditorsByPlayModeAndLock) {
  elder(30, 0, 2, true);  // the player's stable has an elder
  struct Case {
    std::int32_t play_mode, lock;
    bool offered;
  };
  for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.play_mode * 10 + c.lock);
    game_mode[kGameModePlayMode] = c.play_mode;
    game_mode[kGameModeOwnHeyaOnly] = c.lock;
    selected_heya = 3;
    heya_page_row = 3;
    screen_id = ScreenId::heya_tab;
    plat::test::clear_drawn_text();
    tap_centre(187, 111, 219, 126);  // the settings: its page is drawn, left by the back label
    tap(5, 52);
    tap_centre(500, 460, 628, 476);  // faction change, left by its back label
    tap_centre(5, 30, 85, 46);
    leave_by_tab();
    run();
    EXPECT_EQ(find_drawn(fmt(7326)) != nullptr, c.offered);
    EXPECT_EQ(find_drawn(fmt(653, "H3")) != nullptr, c.offered);
    EXPECT_EQ(find_drawn(fmt(10670, "H3")) != nullptr, c.offered);
  }
  game_mode[kGameModePlayMode] = 0;
  game_mode[kGameModeOwnHeyaOnly] = 0;
  // The player's own stable is refused; a stable that heads a faction too.
  struct Refusal {
    int heya;
    UiRect button;
    int entry;
  };
  for (const Refusal& r : {Refusal{0, {500, 460, 628, 476}, 7328}, Refusal{3, {500, 435, 628, 451}, 7330}}) {
    selected_heya = r.heya;
    heya_page_row = r.heya;
    screen_id = ScreenId::heya_tab;
    plat::test::clear_drawn_text();
    tap_centre(r.button.x1, r.button.y1, r.button.x2, r.button.y2);
    tap(40, 300);
    leave_by_tab();
    run();
    EXPECT_TRUE(drawn_at(fmt(r.entry), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(r.entry + 1), 100, 300));
    EXPECT_EQ(itimon_table[2].omo_heyaID, 3);
  }
}

TEST_F(HeyaTab, BothLanguagesFit) {
  others(12);
  tosiyori_table[20].keishousha_rikisi = 5;
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    for (int h = 0; h < kHeyaCount; ++h) {
      text_field_set(heya_name[static_cast<std::size_t>(h)], plat::cp932_from_utf8(jp ? "大日本山岳" : "Takanohana"));
    }
    for (int r : {10, 20, 21}) {
      text_field_set(tosiyori_table[static_cast<std::size_t>(r)].tosiyori_name,
                     plat::cp932_from_utf8(jp ? "大日本山岳" : "Wakamatsux"));
      text_field_set(tosiyori_table[static_cast<std::size_t>(r)].geneki_sikona,
                     plat::cp932_from_utf8(jp ? "大日本山岳" : "Wakamatsux"));
    }
    for (std::int32_t mode : {0, 1}) {
      game_mode[kGameModePlayMode] = mode;
      for (int heya : {0, 3, 45}) {
        selected_heya = heya;
        heya_page_no = heya / 40;
        heya_page_row = heya % 40;
        screen_id = ScreenId::heya_tab;
        leave_by_tab();
        run();
        check_drawn_text();
        check_format_mismatches();
      }
    }
  }
}

// The right column in English with the real rank names: one form for the
// whole column, short labels joined to their numbers (M1) as soon as one rank
// would not end a space short of the ring names, long names where every one
// does; and the master line's marks apart from each other.
TEST_F(HeyaTab, EnglishRankColumnTakesOneForm) {
  ASSERT_TRUE(real_texts_load(1));
  ASSERT_TRUE(folder.copy_supplied("data"));
  ASSERT_EQ(banduke_name_load(), 0);
  tosiyori_table[10].riji_flag = 1;  // the master a director
  struct Rank {
    int nameid, number;
    const char* shown;
  };
  using Column = std::vector<Rank>;
  const Column mixed{{0, 1, "Y1"},    {6, 13, "Ms13"}, {7, 8, "Sd8"}, {8, 103, "Jd103"},
                     {9, 30, "Jk30"}, {5, 14, "J14"},  {4, 1, "M1"},  {3, 0, "K"}};
  const Column fitting{{5, 14, "Juryo 14"}, {7, 8, "Sandanme 8"}, {8, 9, "Jonidan 9"}, {0, 0, "Yokozuna"}};
  for (const Column* c : {&mixed, &fitting}) {
    const Column& column = *c;
    SCOPED_TRACE(column[0].shown);
    std::size_t k = 0;
    for (const std::int32_t w : heya_members[3]) {
      if (!rikisi_slot_valid(w)) continue;
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
      const Rank& rank = column[k % column.size()];
      r.banduke_nameid = static_cast<std::int8_t>(rank.nameid);
      r.banduke_suuji = rank.number;
      banduke_label[static_cast<std::size_t>(w)] = rank_class_label(rank.nameid);
      text_field_set(sikona_table[static_cast<std::size_t>(r.sikona_no)], "Nagatensho");
      ++k;
    }
    plat::test::clear_drawn_text();
    leave_by_tab();
    run();
    for (std::size_t n = 0; n < column.size(); ++n) {
      const DrawnText* rank = find_at(button_table_b.left[2 * n], button_table_b.top[2 * n]);
      ASSERT_NE(rank, nullptr) << n;
      EXPECT_EQ(rank->text, column[n].shown);
      EXPECT_LE(rank->x + rank->width, button_table_b.left[2 * n + 1] - 12 - ui_half_space(Face::small)) << rank->text;
    }
    const DrawnText* master = find_at(202, 155);
    const DrawnText* director = find_at(226, 155);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(director, nullptr);
    EXPECT_LE(master->x + master->width, director->x - 4) << master->text << director->text;
    frame_keep(std::string("HeyaTab.rank_column.") + (c == &mixed ? "short" : "long") + ".eng");
  }
}

// The master line in Japanese with the real texts: the master's mark, the
// director's and the stock name stand a half-width space apart at the places
// the line gives them.
TEST_F(HeyaTab, JapaneseMasterLineMarksStandApart) {
  ASSERT_TRUE(real_texts_load(0));
  ASSERT_TRUE(folder.copy_supplied("data"));
  ASSERT_EQ(banduke_name_load(), 0);
  tosiyori_table[10].riji_flag = 1;  // the master a director
  text_field_set(tosiyori_table[10].tosiyori_name, plat::cp932_from_utf8("片男波"));
  leave_by_tab();
  run();
  const DrawnText* master = find_at(202, 155);
  const DrawnText* director = find_at(226, 155);
  const DrawnText* stock = find_at(250, 155);
  ASSERT_NE(master, nullptr);
  ASSERT_NE(director, nullptr);
  ASSERT_NE(stock, nullptr);
  const int half = ui_half_space(Face::small);
  EXPECT_LE(master->x + master->width, director->x - half) << master->text << director->text;
  EXPECT_LE(director->x + director->width, stock->x - half) << director->text << stock->text;
  frame_keep("HeyaTab.master_line.jpn");
}

// The counts of the English title lines read right whatever they are: the
// stables tab's offer balance towards the player's stable, the faction
// list's stables, elders and directors.
TEST_F(HeyaTab, EnglishCountsReadRightForEveryCount) {
  ASSERT_TRUE(real_texts_load(1));
  elder(30, 5, 2, true);
  heya_table[0].offer_flag = 1;
  heya_table[5].offer_flag = 1;
  struct Offers {
    std::int32_t balance_to_own, own_balance;
    const char* want;
  };
  for (const Offers& c : {Offers{0, 3, "H5 stable: no favours owed"}, Offers{1, 1, "H5 stable: favours 1"},
                          Offers{-1, -1, "H5 stable: favours -1"}, Offers{2, 7, "H5 stable: favours 7"}}) {
    heya_table[5].offer_balance[0] = c.balance_to_own;
    heya_table[0].offer_balance[5] = c.own_balance;
    plat::test::clear_drawn_text();
    heya_info_panel_draw(5);
    EXPECT_EQ(text_at(187, 24), c.want);
  }
  struct Faction {
    std::int32_t stables, elders, directors;
    const char* want;
  };
  for (const Faction& c : {Faction{1, 1, 1, "F2: stables 1, elders 1, directors 1"},
                           Faction{2, 0, 0, "F2: stables 2, elders 0, directors 0"},
                           Faction{5, 12, 3, "F2: stables 5, elders 12, directors 3"}}) {
    itimon_heya_count[2] = c.stables;
    itimon_tosiyori_count[2] = c.elders;
    itimon_riji_count[2] = c.directors;
    plat::test::clear_drawn_text();
    heya_list_draw(0, 2);
    EXPECT_EQ(text_at(187, 24), c.want);
  }
}

}  // namespace
}  // namespace stables_test
