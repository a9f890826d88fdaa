// The records tab: every category's rows, ranks, dates, pages and hints read
// from synthetic files; paging, the page prompt's clamps, the links, tabs and
// Enter; a missing or short file; saved values out of range; both languages.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/field_table.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_next.h"
#include "screens/records/kiroku_tab.h"
#include "screens/records/records_screen.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

RekidaiPrizeEntry prize(std::int32_t y, std::int32_t m, std::int32_t wins, const char* name, std::int8_t rank = 0) {
  RekidaiPrizeEntry e{};
  e.year = y;
  e.month = m;
  e.wins = wins;
  e.losses = 15 - wins;
  e.banduke_nameid = rank;
  text_field_set(e.sikona, name);
  text_field_set(e.heya_name, "Heya");
  return e;
}

KirokuEntry kiroku(std::int32_t value, const char* name) {
  KirokuEntry e{};
  e.value = value;
  text_field_set(e.sikona, name);
  text_field_set(e.heya_name, "Heya");
  e.year = 5;
  e.month = 7;
  return e;
}

SaitashouTopEntry top(std::int32_t y, std::int32_t wins, const char* name) {
  SaitashouTopEntry e{};
  e.year = y;
  e.wins = wins;
  e.age = 25;
  text_field_set(e.sikona, name);
  text_field_set(e.heya_name, "Heya");
  return e;
}

template <class... Args>
std::string fmt(int entry, const Args&... args) {
  return format_checked(ui(entry), {FormatArg(args)...});
}

class KirokuTab : public RecordsScreenTest {
 protected:
  void SetUp() override {
    RecordsScreenTest::SetUp();
    month = 3;
    for (const char* f : {"rekidai_yuushourikisi.dat", "rekidai_yokoduna.dat", "rekidai100_saitashourikisi.dat",
                          "rekidai_shukunshourikisi.dat", "rekidai_kantoushourikisi.dat", "rekidai_ginoushourikisi.dat",
                          "rekidai_yuushourikisi_tournament.dat", "rekidai_saitashourikisi.dat"})
      folder.write_file(std::string("data/") + f, "");
    for (const char* f : kKirokuFiles) folder.write_file(std::string("data/") + f, "");
  }
  // Draws `category` at `page` (the page's own variable set by a first draw
  // and paging is not needed: the tab is run with nothing queued).
  void show(std::int32_t category) {
    kiroku_category = category;
    plat::test::clear_drawn_text();
    kiroku_page_draw();
  }
  void write_prizes(const char* file, const std::vector<RekidaiPrizeEntry>& rows) {
    folder.write_file(std::string("data/") + file,
                      rows_bytes(rekidai_prize_entry_fields(), kRekidaiPrizeEntryBytes, rows));
  }
  void write_kiroku(const char* file, const std::vector<KirokuEntry>& rows) {
    folder.write_file(std::string("data/") + file, rows_bytes(kiroku_entry_fields(), kKirokuEntryBytes, rows));
  }
  void write_top(const std::vector<SaitashouTopEntry>& rows) {
    folder.write_file("data/rekidai100_saitashourikisi.dat",
                      rows_bytes(saitashou_top_entry_fields(), kSaitashouTopEntryBytes, rows));
  }
};

std::string basho(int m) { return basho_name_table[static_cast<std::size_t>(m / 2)].data(); }

// 19 champions: two pages; the arrows and the page prompt with its clamps.
TEST_F(KirokuTab, ChampionListPagesAndPrompt) {
  std::vector<RekidaiPrizeEntry> rows;
  for (int i = 0; i < 19; ++i) rows.push_back(prize(1 + i / 6, 1 + 2 * (i % 6), 13, ("R" + std::to_string(i)).c_str()));
  write_prizes("rekidai_yuushourikisi.dat", rows);
  yuushou_total = 19;
  show(0);
  EXPECT_TRUE(drawn_at(fmt(7340, 1, basho(1)), 187, 56));
  EXPECT_TRUE(drawn_at(fmt(7341, banduke_name[0].data(), "R17"), 350, 56 + 16 * 17));
  EXPECT_TRUE(drawn_at(fmt(7342, 13, 2, "Heya"), 486, 56));
  EXPECT_TRUE(drawn_at(fmt(7343, 1, 2), 187, 400));
  EXPECT_TRUE(drawn_at(ui(7345), 187, 369));

  keep_frames();
  press(KEY_INPUT_DOWN);             // page 2: one row
  press(KEY_INPUT_DOWN);             // stays on the last page
  click_centre(187, 420, 340, 436);  // 5 -> the last page
  typed("5");
  press(KEY_INPUT_DOWN);             // stays on the last page
  click_centre(187, 420, 340, 436);  // 0 -> page 1
  typed("0");
  press(KEY_INPUT_UP);  // stays on page 1
  plat::test::queue_click(20, 5);
  kiroku_tab_run();
  ASSERT_GE(frames.size(), 3u);
  EXPECT_TRUE(frame_has(frames[1], fmt(7341, banduke_name[0].data(), "R18"), 350, 56));
  EXPECT_TRUE(frame_has(frames[1], fmt(7343, 2, 2), 187, 400));
  EXPECT_EQ(kiroku_page[3], 0);
  // The page lines drawn: the draw above, the tab's first, the arrow down,
  // after each prompt; an arrow at either end draws nothing.
  std::vector<std::string> pages;
  for (const Frame& f : frames)
    for (const DrawnText& d : f)
      if (d.x == 187 && d.y == 400 && !d.text.empty()) pages.push_back(d.text);
  EXPECT_EQ(pages, (std::vector<std::string>{fmt(7343, 1, 2), fmt(7343, 1, 2), fmt(7343, 2, 2), fmt(7343, 2, 2),
                                             fmt(7343, 1, 2)}));
}

// No championship: no rows, no page line, no hint, the file not needed.
// A list with nothing recorded yet (a new world) says so at its first row:
// neither rows nor page line nor hint, and the file is not opened.
TEST_F(KirokuTab, AnEmptyListSaysSo) {
  std::remove((folder / "data/rekidai_yuushourikisi.dat").string().c_str());
  yuushou_total = yokoduna_number = tournament_count = 0;
  year = 1;  // the yearly list starts with year 2
  for (const auto& [category, y] : {std::pair{0, 56}, {1, 24}, {3, 56}, {4, 56}, {5, 56}, {6, 56}, {7, 56}}) {
    SCOPED_TRACE(category);
    show(category);
    EXPECT_FALSE(message_pair_shown(7338));
    EXPECT_EQ(text_at(187, y), ui(13920));
    EXPECT_FALSE(text_at(187, y).empty());
    EXPECT_EQ(find_at(187, 400), nullptr);
    EXPECT_EQ(find_at(187, 369), nullptr);
  }
}

// A file shorter than its row count shows the rows it holds; the page line
// still counts the rows the world counts.
TEST_F(KirokuTab, ShortListFileShowsItsRows) {
  write_prizes("rekidai_yuushourikisi.dat", {prize(1, 1, 12, "A"), prize(1, 3, 14, "B")});
  yuushou_total = 19;
  show(0);
  EXPECT_TRUE(drawn_at(fmt(7341, banduke_name[0].data(), "B"), 350, 72));
  EXPECT_EQ(find_at(187, 88), nullptr);
  EXPECT_TRUE(drawn_at(fmt(7343, 1, 2), 187, 400));
  kiroku_page[3] = 1;
  show(0);
  EXPECT_EQ(find_at(187, 56), nullptr);
  EXPECT_EQ(find_at(187, 400), nullptr);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// The prize lists: a no-winner row, and indexes out of range give empty names.
TEST_F(KirokuTab, PrizeRowsNoWinnerAndBadIndexes) {
  struct Case {
    int category;
    const char* file;
    int row;
    int no_winner;
  };
  for (const Case c :
       {Case{3, "rekidai_shukunshourikisi.dat", 7372, 7375}, Case{4, "rekidai_kantoushourikisi.dat", 7382, 7385},
        Case{5, "rekidai_ginoushourikisi.dat", 7392, 7395}}) {
    SCOPED_TRACE(c.category);
    write_prizes(c.file, {prize(2, 5, -1, "X"), prize(2, 12, 10, "Badidx", 42), prize(3, 9, 11, "Good", 3)});
    yuushou_total = 3;
    show(c.category);
    EXPECT_TRUE(drawn_at(fmt(c.no_winner, 2, basho(5)), 187, 56));
    EXPECT_TRUE(drawn_at(ui(c.no_winner + 1), 350, 56));
    EXPECT_TRUE(drawn_at(fmt(c.row, 2, ""), 187, 72));
    EXPECT_TRUE(drawn_at(fmt(c.row + 1, "", "Badidx"), 350, 72));
    EXPECT_TRUE(drawn_at(fmt(c.row + 1, banduke_name[3].data(), "Good"), 350, 88));
    EXPECT_EQ(find_at(187, 369), nullptr);  // one page: no hint
  }
}

// The yokoduna: first one, numbered ones, the tournament after the stored one.
TEST_F(KirokuTab, YokodunaRowsAndFirstTournament) {
  auto yoko = [](std::int32_t y, std::int32_t m, std::int32_t ord, std::int32_t home) {
    RekidaiYokodunaEntry e{};
    e.year = y;
    e.month = m;
    e.ordinal = ord;
    e.hometown_no = home;
    text_field_set(e.sikona, "Yoko");
    text_field_set(e.heya_name, "Heya");
    return e;
  };
  text_field_set(hometown_table[5], "Town");
  std::vector<RekidaiYokodunaEntry> rows = {yoko(7, 11, 1, 5), yoko(9, 5, 2, -3)};
  for (int i = 0; i < 5; ++i) rows.push_back(yoko(10, 1, 3 + i, 5));
  folder.write_file("data/rekidai_yokoduna.dat",
                    rows_bytes(rekidai_yokoduna_fields(), kRekidaiYokodunaEntryBytes, rows));
  yokoduna_number = 7;
  show(1);
  EXPECT_TRUE(drawn_at(fmt(7348, "Yoko"), 187, 24));
  EXPECT_TRUE(drawn_at(fmt(7351, 8, basho(1)), 436, 24));
  EXPECT_TRUE(drawn_at(fmt(7352, "Town", "Heya"), 187, 40));
  EXPECT_TRUE(drawn_at(fmt(7349, 2, "Yoko"), 187, 72));
  EXPECT_TRUE(drawn_at(fmt(7350, 9, basho(7)), 436, 72));
  EXPECT_TRUE(drawn_at(fmt(7352, "", "Heya"), 187, 88));
  EXPECT_TRUE(drawn_at(fmt(7353, 1, 2), 187, 400));
  EXPECT_TRUE(drawn_at(ui(7355), 187, 369));
}

// The summary: the record holders, and the yearly top shared or sole.
TEST_F(KirokuTab, SummarySharedOrSoleTop) {
  record_holders[kRecordRenshou].value = 63;
  text_field_set(record_holders[kRecordRenshou].sikona, "Streak");
  record_holders[kRecordRenshou].year = 12;
  record_holders[kRecordRenshou].month = 9;
  for (const bool shared : {true, false}) {
    SCOPED_TRACE(shared);
    write_top({top(4, 80, "Best"), top(6, shared ? 80 : 79, "Next")});
    show(2);
    EXPECT_TRUE(drawn_at(fmt(7367, 63, "Streak", "", 12, 9), 187, 280));
    EXPECT_TRUE(drawn_at(fmt(shared ? 7368 : 7369, 80, 4, "Best", 25, "Heya"), 187, 312));
  }
}

// A new world's records, held by nobody: each summary line says so, and no
// placeholder holder ("none", year 0) shows.
TEST_F(KirokuTab, SummaryOfRecordsNobodyHolds) {
  for (RecordHolder& h : record_holders) {
    h = RecordHolder{};
    text_field_set(h.sikona, "none");
    text_field_set(h.heya, "none");
  }
  record_holders[kRecordKinbosisuu].value = 3;  // one record held
  text_field_set(record_holders[kRecordKinbosisuu].sikona, "Star");
  write_top({});
  show(2);
  const int ys[] = {24, 56, 88, 120, 152, 168, 184, 216, 248, 280};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(text_at(187, ys[k]), k == 3 ? fmt(7361, 3, "Star", "none", 0, 0) : entry_text(13901 + k));
  }
  EXPECT_EQ(text_at(187, 312), entry_text(13911));
}

// The yearly list: no rows in year 1; in year 21 twenty rows over two pages.
TEST_F(KirokuTab, YearlyListYearGate) {
  std::vector<RekidaiSaitashouEntry> rows;
  for (int y = 1; y <= 25; ++y) {
    RekidaiSaitashouEntry e{};
    e.year = y;
    e.wins = 60 + y;
    e.age = 20 + y;
    e.shared = y == 2 ? 1 : 0;
    text_field_set(e.sikona, "Yr");
    rows.push_back(e);
  }
  folder.write_file("data/rekidai_saitashourikisi.dat",
                    rows_bytes(rekidai_saitashou_entry_fields(), kRekidaiSaitashouEntryBytes, rows));
  year = 1;
  show(7);
  EXPECT_EQ(text_at(187, 56), ui(13920));
  EXPECT_EQ(find_at(187, 72), nullptr);
  EXPECT_EQ(find_at(187, 400), nullptr);
  year = 21;
  show(7);
  EXPECT_TRUE(drawn_at(fmt(7410, 1), 187, 56));
  EXPECT_TRUE(drawn_at(fmt(7413, "Yr", 21), 300, 56));
  EXPECT_TRUE(drawn_at(fmt(7412, "Yr", 22), 300, 72));
  EXPECT_TRUE(drawn_at(fmt(7415, 1, 2), 187, 400));
  EXPECT_TRUE(drawn_at(ui(7417), 187, 369));
  saitashou_kiroku_page = 1;
  show(7);
  EXPECT_TRUE(drawn_at(fmt(7410, 20), 187, 72));  // rows 19 and 20 only
  EXPECT_EQ(find_at(187, 88), nullptr);
}

// The champions-tournament list.
TEST_F(KirokuTab, TournamentRows) {
  RekidaiTournamentEntry row{};
  row.year = 16;
  text_field_set(row.heya_name, "Heya");
  row.banduke_nameid = 1;
  text_field_set(row.sikona, "Champ");
  folder.write_file("data/rekidai_yuushourikisi_tournament.dat",
                    rows_bytes(rekidai_tournament_entry_fields(), kTournamentRecordBytes, std::vector{row}));
  tournament_count = 1;
  show(6);
  EXPECT_TRUE(drawn_at(fmt(7402, 16), 187, 56));
  EXPECT_TRUE(drawn_at(fmt(7403, banduke_name[1].data(), "Champ"), 350, 56));
  EXPECT_TRUE(drawn_at(fmt(7404, "Heya"), 486, 56));
}

// Top-100 ranks share ties; the arrows stop at pages 1 and 5; the entries a
// short file lacks hold no record: their place and a dash, no date.
TEST_F(KirokuTab, TopTableRanksArrowsAndShortFile) {
  write_kiroku("kinbosisuu.dat", {kiroku(30, "A"), kiroku(28, "B"), kiroku(28, "C"), kiroku(25, "D")});
  show(24);
  SetFontSize(16);
  EXPECT_TRUE(drawn_at(fmt(7439, 1, 30, "A", "Heya"), 187, 40));
  EXPECT_TRUE(drawn_at(fmt(7439, 2, 28, "C", "Heya"), 187, 72));
  EXPECT_TRUE(drawn_at(fmt(7439, 4, 25, "D", "Heya"), 187, 88));
  EXPECT_EQ(text_at(187, 104), fmt(13912, 5));
  EXPECT_EQ(text_at(187, 120), fmt(13912, 6));
  EXPECT_EQ(find_at(500, 104), nullptr);
  EXPECT_TRUE(drawn_at(fmt(7440, 5, 7), 500, 40));
  EXPECT_TRUE(drawn_at(ui(7441), 187, 369));

  write_top({top(3, 70, "P"), top(8, 70, "Q"), top(2, 65, "S")});
  kiroku_category = 38;
  for (int i = 0; i < 6; ++i) press(KEY_INPUT_DOWN);
  plat::test::queue_click(20, 5);
  keep_frames();
  kiroku_tab_run();
  EXPECT_EQ(kiroku100_page[10], 4);
  EXPECT_TRUE(frame_has(frames.front(), fmt(7481, 1, 70, 8, "Q", 25, "Heya"), 187, 56));
  EXPECT_EQ(frame_text_at(frames.front(), 187, 88), fmt(13912, 4));
  EXPECT_TRUE(frame_has(frames.back(), fmt(7480, 5), 187, 24));
  frames.clear();
  for (int i = 0; i < 6; ++i) press(KEY_INPUT_UP);
  plat::test::queue_click(20, 5);
  kiroku_tab_run();
  EXPECT_EQ(kiroku100_page[10], 0);
}

// The links, the tabs and Enter leave with their screen; a panel click changes category.
TEST_F(KirokuTab, LinksTabsAndEnter) {
  struct Case {
    std::function<void()> act;
    ScreenId screen;
  };
  const std::vector<Case> cases = {
      {[] { click(240, 468); }, ScreenId::heya_list},       {[] { click(340, 468); }, ScreenId::tosiyori_list},
      {[] { press(KEY_INPUT_RETURN); }, ScreenId::proceed}, {[] { press(KEY_INPUT_NUMPADENTER); }, ScreenId::proceed},
      {[] { click(20, 8); }, ScreenId::system_tab},         {[] { click(470, 8); }, ScreenId::season},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    screen_id = ScreenId::kiroku_tab;
    cases[i].act();
    kiroku_tab_run();
    EXPECT_EQ(screen_id, cases[i].screen);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
  for (const auto& [button, category] :
       std::vector<std::pair<int, int>>{{3, 1}, {14, 7}, {18, 18}, {39, 38}, {16, 0}}) {
    SCOPED_TRACE(button);
    kiroku_category = 0;
    click_button_a(button);
    press(KEY_INPUT_RETURN);
    kiroku_tab_run();
    EXPECT_EQ(kiroku_category, category);
  }
}

// A missing file shows its pair and the tab goes on; game_state stays.
TEST_F(KirokuTab, MissingFileShowsItsPairAndGoesOn) {
  std::remove((folder / "data/wintotal.dat").string().c_str());
  kiroku_category = 34;
  keep_frames();
  press(KEY_INPUT_SPACE);  // the message's press
  press(KEY_INPUT_RETURN);
  kiroku_tab_run();
  EXPECT_EQ(screen_id, ScreenId::proceed);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], ui(7466), 250, 208));
  EXPECT_TRUE(frame_has(frames[1], ui(7500), button_table_a.left[34], button_table_a.top[34]));
  EXPECT_FALSE(frame_has(frames[1], ui(7471), 187, 369));
}

// Saved values out of range are held in range on entry.
TEST_F(KirokuTab, SavedValuesHeldInRange) {
  kiroku_category = 17;
  kiroku_page = {-4, 9, 9, 9, 9};
  tournament_kiroku_page = 3;
  kiroku100_page[2] = 12;
  yuushou_total = -5;
  press(KEY_INPUT_RETURN);
  kiroku_tab_run();
  EXPECT_EQ(kiroku_category, 0);
  EXPECT_EQ(kiroku_page, (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(tournament_kiroku_page, 0);
  EXPECT_EQ(kiroku100_page[2], 4);
}

// The champions list in English with the real rank names: one rank form for
// the whole name column, short labels once one row's rank name would run
// into the record column, the names where every row's fits.
TEST_F(KirokuTab, EnglishChampionsColumnTakesOneRankForm) {
  ASSERT_TRUE(real_texts_load(1));
  ASSERT_TRUE(folder.copy_supplied("data"));
  ASSERT_EQ(banduke_name_load(), 0);
  struct Case {
    std::vector<std::int8_t> ranks;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{1, 2, 0, 4}, {"O Wakatakaxx", "S Wakatakaxx", "Y Wakatakaxx", "M Wakatakaxx"}},
      {{1, 1, 1}, {"Ozeki Wakatakaxx", "Ozeki Wakatakaxx", "Ozeki Wakatakaxx"}},
  };
  for (const Case& c : cases) {
    std::vector<RekidaiPrizeEntry> rows;
    for (const std::int8_t r : c.ranks) rows.push_back(prize(3, 5, 14, "Wakatakaxx", r));
    write_prizes("rekidai_yuushourikisi.dat", rows);
    yuushou_total = static_cast<std::int32_t>(rows.size());
    show(0);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(text_at(350, 56 + 16 * static_cast<int>(i)), c.shown[i]) << i;
    }
    frame_keep("KirokuTab.champions." + std::to_string(c.ranks.size()) + ".eng");
  }
}

// A new world as the player sees it in both languages: the champions' and a
// prize's list say nothing is recorded yet, and no two labels of the left
// panel read alike (a prize's winners and its all-time counts told apart).
TEST_F(KirokuTab, ANewWorldInBothLanguages) {
  yuushou_total = 0;
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    for (const int c : {0, 3}) {
      show(c);
      frame_keep("KirokuTab.new_world_" + std::to_string(c) + (lang == 0 ? "_jpn" : "_eng"));
      EXPECT_EQ(text_at(187, 56), ui(13920));
      EXPECT_FALSE(text_at(187, 56).empty());
    }
    std::vector<std::string> labels;
    for (int i = 0; i < 40; i += 2) labels.push_back(text_at(button_table_a.left[i], button_table_a.top[i]));
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_NE(labels[i], labels[j]) << "labels " << i << " and " << j << ": " << plat::utf8_from_cp932(labels[i]);
    check_drawn_text();
  }
}

// Every category drawn in both languages with long names: every text fits
// and every format takes its arguments.
TEST_F(KirokuTab, BothLanguagesFitOnEveryCategory) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Wakatakaxx");
    RekidaiPrizeEntry p = prize(999, 11, 15, name.c_str(), 9);
    text_field_set(p.heya_name, name);
    std::vector<RekidaiPrizeEntry> prizes(40, p);
    for (const char* f : {"rekidai_yuushourikisi.dat", "rekidai_shukunshourikisi.dat", "rekidai_kantoushourikisi.dat",
                          "rekidai_ginoushourikisi.dat"})
      write_prizes(f, prizes);
    KirokuEntry k = kiroku(99999, name.c_str());
    text_field_set(k.heya_name, name);
    for (const char* f : kKirokuFiles) write_kiroku(f, std::vector<KirokuEntry>(100, k));
    SaitashouTopEntry t = top(999, 90, name.c_str());
    text_field_set(t.heya_name, name);
    write_top(std::vector<SaitashouTopEntry>(100, t));
    for (RecordHolder& h : record_holders) {
      h = {9999, 999, 11, {}, {}};
      text_field_set(h.sikona, name);
      text_field_set(h.heya, name);
    }
    RekidaiYokodunaEntry y{999, 11, 99, {}, 0, {}};
    text_field_set(y.sikona, name);
    text_field_set(y.heya_name, name);
    text_field_set(hometown_table[0], lang == 0 ? plat::cp932_from_utf8("北海道札幌") : "Hokkaido");
    folder.write_file("data/rekidai_yokoduna.dat", rows_bytes(rekidai_yokoduna_fields(), kRekidaiYokodunaEntryBytes,
                                                              std::vector<RekidaiYokodunaEntry>(10, y)));
    RekidaiSaitashouEntry s{999, 90, {}, 40, {}, 1};
    text_field_set(s.sikona, name);
    text_field_set(s.heya_name, name);
    folder.write_file("data/rekidai_saitashourikisi.dat",
                      rows_bytes(rekidai_saitashou_entry_fields(), kRekidaiSaitashouEntryBytes,
                                 std::vector<RekidaiSaitashouEntry>(40, s)));
    RekidaiTournamentEntry row{999, {}, 9, {}};
    text_field_set(row.heya_name, name);
    text_field_set(row.sikona, name);
    folder.write_file("data/rekidai_yuushourikisi_tournament.dat",
                      rows_bytes(rekidai_tournament_entry_fields(), kTournamentRecordBytes,
                                 std::vector<RekidaiTournamentEntry>(20, row)));
    yuushou_total = 40;
    yokoduna_number = 10;
    tournament_count = 20;
    year = 41;
    for (const int c : {0, 1, 2, 3, 4, 5, 6, 7, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38}) {
      SCOPED_TRACE(c);
      show(c);
      check_drawn_text();
      check_format_mismatches();
    }
  }
}

}  // namespace
