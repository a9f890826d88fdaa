// The retired-wrestler detail screen's opponents and absence pages, its side
// views and the export: the career-rows read against the archive walk, the
// opponents table and its scratch file, every view's values, the export's
// bytes and its file, the failures, and the screens in both languages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/user_rikisi_file.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "support/longest_world.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
namespace t = plat::test;

constexpr std::int32_t kShown = 7;  // the retired wrestler of every test
constexpr int kKey1 = 13;           // year 1 month 1

std::int32_t year_of(int key) { return (key - 1) / 12; }
std::int32_t month_of(int key) { return (key - 1) % 12 + 1; }

struct Block {
  int key;
  std::vector<RikisibetuEntry> rows;
};
Block block_at(int key) { return {key, results_block(year_of(key), month_of(key))}; }
void bout(RikisibetuEntry& row, int d, std::int32_t aite_id, std::int32_t aite, bool won, const char* name = "Opp") {
  results_bout(row, d, aite_id, aite, won, name);
}
void archive_write(const std::vector<Block>& blocks, std::size_t per_file = 1000) {
  std::vector<std::vector<RikisibetuEntry>> rows;
  for (const Block& b : blocks) rows.push_back(b.rows);
  results_archive_write(rows, per_file);
}

class RetirePages : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    for (const char* m : {"retire_list", "retire_detail", "retire_derived", "retire_pages", "user_files"}) {
      ASSERT_TRUE(echo_formats(m));
    }
    // The narrow cells at the panel's right edge: texts as short as the real ones.
    set_entry(11743, "%d/%d");
    for (int i = 0; i < 11; ++i) set_entry(11791 + 3 * i, "C%d");
    // The export's extension after the typed name, in the frame's last 40 pixels.
    for (int n : {11874, 11881, 11898, 11904}) set_entry(n, "X" + std::to_string(n % 100));
    game_state = kGameStateRunning;
    year = 5;
    month = 1;
  }
  // The shown wrestler, entered year 1 month 1 and retired year 2 month 11
  // (12 tournaments), and two other retirees, 200 of stable "S4".
  void retirees_write(std::vector<KyuujouEntry> absences = {}) {
    retirees = {{retired_row(200, 4, 7, 3, 1), {}, true}, {retired_row(kShown, 2, 3, 1, 2), absences, true}};
    retired_archive_write(retirees);
    retire_record = retirees[1].row;
    retired_index_drop();
    family_measure(RetiredFamily::rikisi, retirerikisi_file_size);
  }
  // His career: slot 5 for six tournaments, then slot 9; every tournament
  // day 0 against 100 (active in slot 3, won), day 1 against 200 (retired,
  // lost), day 2 against 300 (unknown, won), day 3 a default win, day 4 no
  // bout. Tournaments 12 to 14 follow his retirement.
  std::vector<Block> career() {
    std::vector<Block> blocks;
    for (int i = 0; i < 15; ++i) {
      Block b = block_at(kKey1 + 2 * i);
      RikisibetuEntry& row = b.rows[i < 6 ? 5 : 9];
      row.rikisiID = kShown;
      bout(row, 0, 100, 3, true, "Active");
      bout(row, 1, 200, 400, false, "Retired");
      bout(row, 2, 300, 401, true, "Unknown");
      bout(row, 3, -999, 999, true);
      blocks.push_back(std::move(b));
    }
    return blocks;
  }
  std::vector<Retiree> retirees;
};

// ---- the career rows ------------------------------------------------------------------

TEST_F(RetirePages, CareerRowsAgreeWithTheWalkAlsoAcrossASlotChangeAndAGap) {
  retirees_write();
  const int entry = kKey1, retire = kKey1 + 22;
  std::vector<Block> blocks = career();
  archive_write(blocks);
  RetiredCareerRows read = retired_career_rows_read(kShown, entry, retire);
  RetiredCareerRows walked = retired_career_rows_walk(kShown, entry, retire);
  ASSERT_EQ(walked.rows.size(), 12u);
  ASSERT_EQ(read.rows.size(), walked.rows.size());
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    EXPECT_EQ(read.rows[i].year * 12 + read.rows[i].month, kKey1 + 2 * static_cast<int>(i));
    EXPECT_EQ(std::memcmp(&read.rows[i], &walked.rows[i], sizeof(RikisibetuEntry)), 0) << i;
  }
  // A tournament missing from the archive: the blocks after it sit one number
  // early, so the read falls back to the walk and gives the same rows.
  blocks.erase(blocks.begin() + 4);
  archive_write(blocks);
  read = retired_career_rows_read(kShown, entry, retire);
  walked = retired_career_rows_walk(kShown, entry, retire);
  ASSERT_EQ(walked.rows.size(), 11u);
  ASSERT_EQ(read.rows.size(), 11u);
  for (std::size_t i = 0; i < read.rows.size(); ++i)
    EXPECT_EQ(std::memcmp(&read.rows[i], &walked.rows[i], sizeof(RikisibetuEntry)), 0) << i;
  // Files split other than by the file limit: the walk across them.
  archive_write(blocks, 5);
  read = retired_career_rows_read(kShown, entry, retire);
  EXPECT_EQ(read.rows.size(), 11u);
  // No archive at all.
  fs::remove("data/dat/r_rikisibetu.dat");
  EXPECT_EQ(retired_career_rows_read(kShown, entry, retire).status, RetiredCareerRows::first_missing);
  EXPECT_EQ(retired_career_rows_walk(kShown, entry, retire).status, RetiredCareerRows::first_missing);
}

// ---- tab 3: the opponents -------------------------------------------------------------

TEST_F(RetirePages, OpponentsSumInFirstMeetingOrderWithTheirStables) {
  retirees_write();
  rikisi_table[3].rikisiID = 100;
  rikisi_table[3].heyaID = 1;
  text_field_set(heya_name[1], "Active-h");
  // Slot 400 holds someone else now: 200's stable comes from his retired record.
  rikisi_table[400].rikisiID = 555;
  archive_write(career());
  const RetiredCareerRows rows = retired_career_rows_read(kShown, kKey1, kKey1 + 22);
  const std::vector<TaisenEntry> table = taisen_table_build(rows.rows);
  ASSERT_EQ(table.size(), 3u);  // the default win and the day without a bout add nothing
  struct Want {
    std::int32_t id;
    const char* name;
    int win, lost;
    const char* stable;
  };
  const Want want[] = {
      {100, "Active", 12, 0, "Active-h"}, {200, "Retired", 0, 12, "S4"}, {300, "Unknown", 12, 0, "???"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i].aite_id, want[i].id);
    EXPECT_EQ(text_of(table[i].aite_sikona), want[i].name);
    EXPECT_EQ(table[i].win, want[i].win);
    EXPECT_EQ(table[i].lost, want[i].lost);
    EXPECT_EQ(text_of(table[i].aite_heya_name), want[i].stable);
  }
  const std::vector<std::uint8_t> b = taisen_file_bytes(table);
  ASSERT_EQ(b.size(), 3u * 36);
  EXPECT_EQ(le::i32(&b[36 + 0]), 200);
  EXPECT_EQ(le::i32(&b[36 + 20]), 12);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[36 + 24])), "S4");
}

TEST_F(RetirePages, OpponentsPageAndItsPagesFifteenAndSixteen) {
  retirees_write();
  for (const int count : {15, 16}) {
    SCOPED_TRACE(count);
    std::vector<Block> blocks;
    Block b = block_at(kKey1);
    b.rows[0].rikisiID = kShown;
    for (int d = 0; d < count; ++d) {
      if (d < kBashoDays) bout(b.rows[0], d, 1000 + d, 500, d % 2 == 0);
    }
    blocks.push_back(b);
    if (count > kBashoDays) {
      Block c = block_at(kKey1 + 2);
      c.rows[0].rikisiID = kShown;
      bout(c.rows[0], 0, 2000, 500, true);
      blocks.push_back(c);
    }
    archive_write(blocks);
    retire_detail_reuse = 0;
    retire_taisen_page = 0;
    t::clear_drawn_text();
    EXPECT_TRUE(retire_tab_page_draw(3));
    EXPECT_EQ(retire_taisen_count, count);
    EXPECT_TRUE(drawn_at("E11674 1 0", 187, 110));
    EXPECT_TRUE(drawn_at("E11675 Opp ??? 1000", 259, 110));
    if (count == 15) {
      EXPECT_EQ(text_at(200, 350), "");
    }
    EXPECT_EQ(fs::file_size("data/temp_sibetu.dat"), static_cast<std::uintmax_t>(36 * count));
    if (count == 16) {
      EXPECT_TRUE(drawn_at("E11676 1 2", 200, 350));
      // Page 2 from the table in memory: one entry, the scratch file not rebuilt.
      fs::remove("data/dat/r_rikisibetu.dat");
      retire_detail_reuse = 1;
      retire_taisen_page = 1;
      t::clear_drawn_text();
      EXPECT_TRUE(retire_tab_page_draw(3));
      EXPECT_TRUE(drawn_at("E11675 Opp ??? 2000", 259, 110));
      EXPECT_EQ(text_at(187, 126), "");
    }
  }
}

TEST_F(RetirePages, AScratchFileThatCannotBeWrittenShowsItsMessageAndNoEntries) {
  retirees_write();
  archive_write(career());
  retire_detail_reuse = 0;
  EXPECT_TRUE(retire_tab_page_draw(3));  // built for him
  // Another wrestler, and the scratch file's place taken by a folder.
  fs::remove("data/temp_sibetu.dat");
  fs::create_directories("data/temp_sibetu.dat/x");
  retire_detail_reuse = 0;
  t::clear_drawn_text();
  EXPECT_FALSE(retire_tab_page_draw(3));
  EXPECT_TRUE(message_pair_shown(11672));
  t::clear_drawn_text();
  retire_detail_reuse = 1;
  EXPECT_TRUE(retire_tab_page_draw(3));
  EXPECT_EQ(find_entry(11674), nullptr);
  EXPECT_EQ(retire_taisen_count, 0);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// ---- tab 4: the absences --------------------------------------------------------------

TEST_F(RetirePages, AbsencesTwelveAPage) {
  std::vector<KyuujouEntry> rows;
  for (int i = 0; i < 13; ++i) {
    KyuujouEntry k = absence_row(kShown, static_cast<std::int8_t>(i == 12 ? 5 : 2), i + 1);
    k.year = 1 + i / 6;
    k.month = 1 + 2 * (i % 6);
    k.banduke_suuji = static_cast<std::int8_t>(i == 12 ? 0 : 3);
    rows.push_back(k);
  }
  retirees_write(rows);
  kyuujou_page = 0;
  EXPECT_TRUE(retire_tab_page_draw(4));
  EXPECT_NE(find_at(187, 104 + 11 * 16), nullptr);
  EXPECT_EQ(text_at(187, 104), "E11679 1 1 " + std::string(rank_name(2)) + " 3 1 " +
                                   text_field_view(rows[0].kyuujou_riyuu, sizeof rows[0].kyuujou_riyuu).data());
  EXPECT_TRUE(drawn_at("E11681 1", 200, 350));
  kyuujou_page = 1;
  t::clear_drawn_text();
  EXPECT_TRUE(retire_tab_page_draw(4));
  EXPECT_EQ(text_at(187, 104).rfind("E11680 3 1 " + std::string(rank_name(5)) + " 13", 0), 0u);
  EXPECT_EQ(text_at(187, 120), "");
  // The absence index gone: its message once, then the page goes on empty.
  fs::remove("data/dat/r_kyuujou_index.dat");
  retired_absence_index_drop();
  t::clear_drawn_text();
  EXPECT_FALSE(retire_tab_page_draw(4));
  EXPECT_EQ(text_at(187, 369).rfind("E11677 ", 0), 0u);
  EXPECT_TRUE(retire_tab_page_draw(4));
  EXPECT_EQ(game_state, kGameStateRunning);
}

// ---- the side views -------------------------------------------------------------------

TEST_F(RetirePages, ViewZeroClampsAndShowsTheDays) {
  retirees_write();
  std::vector<Block> blocks = career();
  blocks[1].rows[5].rikisiID = 1;  // his row missing from the second tournament
  archive_write(blocks);
  retire_detail_reuse = 0;
  retire_basho_year = 0;  // before his entry: the entry tournament
  retire_basho_month = 5;
  rikisi_table[3].rikisiID = 100;
  EXPECT_TRUE(retire_side_view_draw(0));
  EXPECT_EQ(retire_basho_year, 1);
  EXPECT_EQ(retire_basho_month, 1);
  EXPECT_TRUE(drawn_at("E11708 1 1 1 1 0", 189, 465));
  EXPECT_TRUE(drawn_at(" 1 Active", 466, 77));                              // active in his slot
  EXPECT_TRUE(drawn_at("E11719  2 Retired", 466, 93)) << text_at(466, 93);  // a loss to a retired one
  // In white, apart from the active ones' black: green does not read on the green panel.
  expect_drawn("E11719  2 Retired", 466, 93, GetColor(255, 255, 255));
  EXPECT_TRUE(drawn_at("E11720 yori 12", 556, 93));
  EXPECT_TRUE(drawn_at("E11713  4", 466, 125));  // the default win
  EXPECT_TRUE(drawn_at("E11716", 556, 125));
  EXPECT_EQ(retire_replay_block.aite_id[1], 200);
  EXPECT_EQ(retire_replay_block.aite_id[4], -1);
  // The captions keep apart from day 15's row (y 301-313), twice the rows'
  // own gap, and stay inside the side panel (to y 365).
  for (int i = 0; i < 3; ++i) {
    const t::DrawnText* caption = testing_support::find_entry(11709 + i);
    ASSERT_NE(caption, nullptr) << i;
    EXPECT_GE(caption->y, 313 + 8) << i;
    EXPECT_LE(caption->y + caption->size, 365) << i;
  }
  // The block without his row: the texts, no day; after his retirement: clamped.
  retire_detail_reuse = 1;
  retire_basho_year = 1;
  retire_basho_month = 3;
  t::clear_drawn_text();
  EXPECT_TRUE(retire_side_view_draw(0));
  EXPECT_TRUE(drawn_at("E11708 1 3 0 0 0", 189, 465));
  EXPECT_EQ(text_at(466, 77), "");
  retire_basho_year = 9;
  EXPECT_TRUE(retire_side_view_draw(0));
  EXPECT_EQ(retire_basho_year * 12 + retire_basho_month, 2 * 12 + 11);
  // No archive: the message once for the wrestler, then the texts without days.
  fs::remove("data/dat/r_rikisibetu.dat");
  retire_detail_reuse = 0;
  retire_record.rikisiID = 200;
  t::clear_drawn_text();
  EXPECT_FALSE(retire_side_view_draw(0));
  EXPECT_TRUE(message_pair_shown(11704));
  retire_detail_reuse = 1;
  EXPECT_TRUE(retire_side_view_draw(0));
  EXPECT_EQ(game_state, kGameStateRunning);
}

// The English days' lines end in the kimarite, a win's and a loss's alike:
// the bout's length stands in its own column at the panel's right edge,
// named "Steps" at its foot, never a bare number after the technique.
TEST_F(RetirePages, EnglishDaysNameTheBoutLength) {
  ASSERT_TRUE(real_texts_load(1));
  retirees_write();
  archive_write(career());
  retire_detail_reuse = 0;
  retire_basho_year = 1;
  retire_basho_month = 1;
  rikisi_table[3].rikisiID = 100;
  t::clear_drawn_text();
  ASSERT_TRUE(retire_side_view_draw(0));
  for (const int y : {77, 93}) {  // a win, a loss
    SCOPED_TRACE(y);
    // A win's line after its mark, a loss's with its mark in the line.
    const DrawnText* line = nullptr;
    const DrawnText* length = nullptr;
    for (const DrawnText& d : t::drawn_text()) {
      if (d.y == y && (d.text == "yori" || d.text == "L yori")) line = &d;
      if (d.y == y && d.text == "12") length = &d;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, y == 77 ? "yori" : "L yori");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->x + length->width, kPanelBoutRight);
  }
  const DrawnText* name = find_drawn(ui(11714));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y, kPanelDayCaptionsTop);
  EXPECT_EQ(name->x + name->width, kPanelBoutRight);
}

TEST_F(RetirePages, ViewOneDatesFromTheRetirementBack) {
  retirees_write();
  retire_record.retire_year = 4;
  retire_record.retire_month = 1;
  retire_record.hist_touzai[2] = -1;  // an empty row
  retirerikisi_profile_page = 0;
  EXPECT_TRUE(retire_side_view_draw(1));
  EXPECT_EQ(retire_replay_block.row_year[0], 4);
  EXPECT_EQ(retire_replay_block.row_month[0], 1);
  EXPECT_EQ(retire_replay_block.row_year[1], 3);
  EXPECT_EQ(retire_replay_block.row_month[1], 11);
  EXPECT_EQ(text_at(466, 109), "");
  // Entered year 1 month 1: 19 tournaments, two pages.
  EXPECT_TRUE(drawn_at("E11730 1 2", 552, 64));
}

TEST_F(RetirePages, ViewTwoCountsAndPages) {
  retirees_write();
  archive_write(career());
  retire_detail_reuse = 0;
  retire_h2h_opponent = 200;
  retire_h2h_page = 0;
  EXPECT_TRUE(retire_side_view_draw(2));
  EXPECT_EQ(retire_h2h_count, 12);
  EXPECT_TRUE(drawn_at("E11742 0 12", 468, 93));
  EXPECT_TRUE(drawn_at("E11740 Retired", 486, 61));
  EXPECT_TRUE(drawn_at("1/1", 586, 80));
  EXPECT_TRUE(drawn_at("E11736 1 " + std::string(basho_short_name_table[0].data()), 466, 125));
  EXPECT_EQ(retire_replay_block.row_month[1], 3);
  // Exactly fifteen: page 1 of 2.
  std::vector<Block> blocks = career();
  bout(blocks[0].rows[5], 5, 200, 400, true);
  bout(blocks[0].rows[5], 6, 200, 400, true);
  bout(blocks[1].rows[5], 5, 200, 400, true);
  archive_write(blocks);
  retire_detail_reuse = 0;
  t::clear_drawn_text();
  EXPECT_TRUE(retire_side_view_draw(2));
  EXPECT_EQ(retire_h2h_count, 15);
  EXPECT_TRUE(drawn_at("1/2", 586, 80));
  EXPECT_TRUE(drawn_at("E11742 3 12", 468, 93));
}

TEST_F(RetirePages, ViewThreeCategoriesAndTheMissingRecord) {
  retirees_write();
  cateyouken = {1, 12, 30, 3, 15, 25, 10, 20};
  struct Case {
    int best, sanyaku, makuuti, sekitori;
    int cate;
    int label;  // 0 none
  };
  const Case cases[] = {
      {0, 0, 0, 0, 5, 11746},  {1, 0, 0, 0, 6, 11746},  {4, 12, 0, 0, 1, 11746}, {3, 0, 0, 0, 2, 11747},
      {5, 0, 0, 25, 2, 11747}, {6, 0, 10, 0, 3, 11748}, {7, 0, 0, 19, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best * 1000 + c.sekitori);
    retire_kiroku_found = true;
    retire_kiroku_record = {};
    retire_kiroku_record.saikoui_nameid = static_cast<std::int8_t>(c.best);
    retire_kiroku_record.wintotal = 40;
    retire_kiroku_record.losttotal = 2;
    retire_kiroku_extra = {c.sanyaku, c.makuuti, c.sekitori, 0, 0};
    t::clear_drawn_text();
    SetFontSize(16);
    EXPECT_TRUE(retire_side_view_draw(3));
    EXPECT_EQ(GetFontSize(), 16);  // put back for what the screen draws next (its Back caption)
    EXPECT_EQ(detail_pick_cate, c.cate);
    EXPECT_EQ(text_at(476, 63), c.label == 0 ? "" : entry_name(c.label));
    EXPECT_TRUE(drawn_at("E11775 42", 556, 77 + 16 * 11));
    EXPECT_TRUE(drawn_at("E11759 " + std::to_string(c.sekitori), 556, 77 + 16 * 4));
  }
  // Without his record: the labels, no values, category 0.
  retire_kiroku_found = false;
  retire_kiroku_record = {};
  detail_pick_cate = 9;
  t::clear_drawn_text();
  EXPECT_TRUE(retire_side_view_draw(3));
  EXPECT_EQ(detail_pick_cate, 0);
  EXPECT_EQ(text_at(476, 63), "");
  EXPECT_EQ(text_at(556, 77), "");
  EXPECT_TRUE(drawn_at("E11782", 476, 77 + 16 * 15));
  t::clear_drawn_text();
  EXPECT_TRUE(retire_side_view_draw(4));
  EXPECT_TRUE(drawn_at("E11789", 476, 77));
  EXPECT_EQ(text_at(556, 77), "");
  retire_kiroku_found = true;
  retire_kiroku_record.kimarite_rate[10] = 7;
  retire_kiroku_record.kimarite_count[10] = 70;
  EXPECT_TRUE(retire_side_view_draw(4));
  EXPECT_TRUE(drawn_at("E11820 7", 556, 77 + 160));
  EXPECT_TRUE(drawn_at("C70", 601, 77 + 160));
}

// ---- the export -----------------------------------------------------------------------

TEST_F(RetirePages, ExportBytesFollowThePositionTable) {
  RikisiRecord k{};
  NouryokuBlock& n = k.nouryoku;
  // Every value distinct, every current differing from its potential.
  int v = 1;
  for (const UserRikisiPosition& p : user_rikisi_positions) n.*p.value = v++;
  n.binnshousei = 77;  // as tab 1 derived them
  n.sutamina = 300;
  const NouryokuBlock before = n;
  const RetireKirokuExtra x{0, 0, 0, 55, 66};
  const std::array<std::uint8_t, 280> b = retired_export_bytes(k, x);
  EXPECT_EQ(b.size(), 280u);
  auto at = [&](int p) { return le::i32(&b[4 * static_cast<std::size_t>(p)]); };
  auto member = [&](int p) { return before.*user_rikisi_positions[static_cast<std::size_t>(p)].value; };
  EXPECT_EQ(at(0), before.sinchou_senzai);
  EXPECT_EQ(at(1), before.taijuu_senzai);
  EXPECT_EQ(at(2), before.sekkyokusei);
  EXPECT_EQ(at(3), 77);
  for (int p = 4; p <= 22; ++p) EXPECT_EQ(at(p), member(p + 36)) << p;  // 40-58 the potentials
  EXPECT_EQ(at(23), 300);
  EXPECT_EQ(at(24), before.konjou);
  EXPECT_EQ(at(25), before.nebari_senzai);
  EXPECT_EQ(at(26), before.asihakobi_senzai);
  EXPECT_EQ(at(27), before.juunansei);
  EXPECT_EQ(at(28), before.ganko_rev);
  for (int p = 29; p <= 36; ++p) EXPECT_EQ(at(p), member(p + 33)) << p;  // 62-69
  EXPECT_EQ(at(37), before.sinchou_senzai);
  EXPECT_EQ(at(38), before.taijuu_senzai);
  EXPECT_EQ(at(39), 66);
  for (int p = 40; p <= 58; ++p) EXPECT_EQ(at(p), member(p)) << p;
  EXPECT_EQ(at(59), 55);
  EXPECT_EQ(at(60), before.nebari_senzai);
  EXPECT_EQ(at(61), before.asihakobi_senzai);
  for (int p = 62; p <= 69; ++p) EXPECT_EQ(at(p), member(p)) << p;
}

TEST_F(RetirePages, ExportWritesTheFileAndAFailedWriteKeepsTheOldOne) {
  retire_kiroku_found = true;
  retire_kiroku_record = {};
  retire_kiroku_record.nouryoku.tuki_senzai = 42;
  retire_kiroku_extra = {0, 0, 0, 5, 6};
  retire_export_name = {};
  const auto want = retired_export_bytes(retire_kiroku_record, retire_kiroku_extra);
  const std::string want_bytes(want.begin(), want.end());
  type("peak");
  t::queue_wait(1);
  press(KEY_INPUT_SPACE);
  retirerikisi_user_file_export();
  ASSERT_TRUE(fs::is_directory("user_rikisi"));  // made
  EXPECT_EQ(file_bytes("user_rikisi\\r_peak.qvr"), want_bytes);
  // The same name again, overwrite yes, the write failing: the old file stays.
  retire_kiroku_record.nouryoku.tuki_senzai = 43;
  type("peak");
  t::queue_wait(1);
  click_button_a(4);
  press(KEY_INPUT_SPACE);
  t::fail_file_operation(0);
  t::clear_drawn_text();
  retirerikisi_user_file_export();
  t::fail_file_operation(-1);
  EXPECT_TRUE(message_pair_shown(11909, GetColor(190, 190, 190)));
  EXPECT_EQ(file_bytes("user_rikisi\\r_peak.qvr"), want_bytes);
  EXPECT_EQ(game_state, kGameStateRunning);
  // Without his record nothing is asked or written.
  retire_kiroku_found = false;
  t::clear_drawn_text();
  retirerikisi_user_file_export();
  EXPECT_EQ(std::distance(fs::directory_iterator("user_rikisi"), fs::directory_iterator{}), 1);
}

// The export's screens, each through the dialog of the user files: an empty
// folder (its first picture, the entry's passes, the report), then a folder
// of more files than a page holds (the listing, the entry's passes, the
// overwrite question, the report).
void export_twice() {
  fs::remove_all("user_rikisi");
  type("peak");
  t::queue_wait(1);
  press(KEY_INPUT_SPACE);
  retirerikisi_user_file_export();
  for (int k = 0; k < 20; ++k)
    std::ofstream("user_rikisi/r_f" + std::to_string(k) + ".qvr", std::ios::binary) << std::string(280, '\0');
  type("peak");
  t::queue_wait(1);
  click_button_a(4);
  press(KEY_INPUT_SPACE);
  retirerikisi_user_file_export();
}

TEST_F(RetirePages, TheExportDrawsItsOwnTextsInBothLanguages) {
  retire_kiroku_found = true;
  retire_kiroku_record = {};
  retire_kiroku_extra = {};
  retire_export_name = {};
  // Which entries: an entry is drawn as its text up to its first conversion,
  // then its arguments.
  const auto drawn_entry = [](int n) {
    std::string name = entry_text(n).substr(0, entry_text(n).find('%'));
    if (name.ends_with(' ')) name.pop_back();
    for (const DrawnText& d : t::drawn_text())
      if (d.text == name || d.text.starts_with(name + " ")) return true;
    return false;
  };
  t::clear_drawn_text();
  export_twice();
  std::vector<int> own;
  // 11915, the saved notice's line to press a key, gives way to the kit's wait line.
  for (int n = 11864; n < 11915; ++n)
    if (n != 11866 && n != 11867 && n != 11884 && n != 11885 && n != 11892 && (n < 11905 || n > 11910))
      own.push_back(n);
  for (int n : own) EXPECT_TRUE(drawn_entry(n)) << n;
  for (int n = 48; n <= 78; ++n) EXPECT_FALSE(drawn_entry(n)) << n;  // the wrestler file's save screens
  for (int n = 3818; n <= 3834; ++n) EXPECT_FALSE(drawn_entry(n)) << n;
  EXPECT_EQ(file_bytes("user_rikisi\\r_peak.qvr").size(), 280u);

  // The authored texts: the export's titles and lines are drawn, and every
  // text fits its format and the frame.
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    t::clear_drawn_text();
    export_twice();
    for (int n : {11864, 11870, 11886, 11888, 11893, 11899, 11911, 11912}) EXPECT_NE(find_entry(n), nullptr) << n;
    EXPECT_NE(find_drawn(format_checked(ui(11887), {std::string("r_peak.qvr")})), nullptr);
    check_drawn_text();
    check_format_mismatches();
  }
}

// ---- every tab and view through the list, in both languages ----------------------------

TEST_F(RetirePages, BothLanguagesFitOnEveryTabAndView) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    std::vector<KyuujouEntry> absences = {absence_row(kShown, 3, 15)};
    retirees_write(absences);
    for (Retiree& w : retirees) {
      text_field_set(w.row.sikona, cp(jp ? "大日本山岳" : "Wakatakaxx"));
      text_field_set(w.row.heya_name, cp(jp ? "大日本山岳" : "Takanohana"));
    }
    retired_archive_write(retirees);
    std::vector<Block> blocks = career();
    for (Block& b : blocks)
      for (RikisibetuEntry& r : b.rows)
        for (int d = 0; d < 4; ++d) {
          std::strncpy(r.block.aite_sikona[d], cp(jp ? "大日本山岳" : "Wakatakaxx").c_str(), 11);
          std::strncpy(r.block.kimarite[d], cp(jp ? "押し出し" : "oshidash").c_str(), kKimariteBytes - 1);
        }
    archive_write(blocks);
    retire_h2h_opponent = 200;
    game_state = kGameStateRunning;
    retire_detail_tab = 0;
    retire_side_view = 0;
    const std::function<void()> input = [] {
      tap(30, 65);  // the all-list
      for (int tab = 0; tab < 6; ++tab) {
        tap(190 + 80 * tab, 395);
        for (int v = 0; v < 5; ++v) tap(480 + 34 * v, 52);
      }
    };
    input();
    click(90, 35);
    retirerikisi_list_browse(-1);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(retire_detail_tab, 5);
    EXPECT_EQ(retire_side_view, 4);
  }
}

// The archive as a player sees it on the world with the longest data: the
// three lists, every tab with every side view, the opponents' pages.
TEST_F(RetirePages, EveryTabAndSideViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    std::vector<KyuujouEntry> absences;
    for (int k = 0; k < 14; ++k) absences.push_back(absence_row(kShown, 3 + 2 * k, 15));
    retirees_write(absences);
    for (std::size_t i = 0; i < retirees.size(); ++i) {
      RetireRikisiRecord& row = retirees[i].row;
      text_field_set(row.sikona, longest_name(lang, static_cast<int>(i)));
      text_field_set(row.heya_name, longest_name(lang, 100 + static_cast<int>(i)));
      text_field_set(row.hometown, text_of(hometown_table[static_cast<std::size_t>(rikisi_table[0].hometown_no)]));
      row.wintotal = row.losttotal = 9999;
      row.tournament_flag = 7;
      // His abilities at retirement three digits, the longest of the styles.
      retirees[i].kiroku_edit = [](RetireKirokuRecord& k) {
        for (const NouryokuColumn& c : nouryoku_csv_columns) {
          k.rikisi.nouryoku.*c.value = 999;
          if (c.senzai != nullptr) k.rikisi.nouryoku.*c.senzai = 999;
        }
        k.rikisi.nouryoku.ganko_rev = 0;  // stubbornness shown as 100
        k.rikisi.sakusen = 0;
      };
    }
    text_field_set(waza_pattern_table.names[0],
                   plat::cp932_from_utf8(lang == 0 ? "もろ差し・右から攻める" : "Morozashi, attack on the right"));
    retired_archive_write(retirees);
    retire_record = retirees[1].row;
    // He holds the first elder name, of the longest popularity.
    tosiyori_table[0].geneki_rikisiID = kShown;
    tosiyori_table[0].jinbou = 99999;
    std::vector<Block> blocks = career();
    for (Block& b : blocks)
      for (RikisibetuEntry& r : b.rows)
        for (int d = 0; d < 4; ++d) {
          std::strncpy(r.block.aite_sikona[d], longest_name(lang, d).c_str(), 11);
          std::strncpy(r.block.kimarite[d], longest_kimarite_tag().c_str(), kKimariteBytes - 1);
        }
    archive_write(blocks);
    retire_h2h_opponent = 200;
    game_state = kGameStateRunning;
    retire_detail_tab = 0;
    retire_side_view = 0;
    for (const int mode : {0, 1, 2}) {
      tap(30 + 60 * mode, 65);
      for (int tab = 0; tab < 6; ++tab) {
        tap(190 + 80 * tab, 395);
        for (int v = 0; v < 5; ++v) tap(480 + 34 * v, 52);
        tap(300, 355);  // a page on, where the tab has pages
      }
    }
    click(90, 35);
    plat::test::clear_drawn_text();
    // The first picture of tab 1 (its export caption drawn), to look at.
    const std::string tab1 = std::string("RetirePages.tab1_") + (lang == 0 ? "jpn" : "eng");
    plat::test::add_present_hook([tab1, kept = false](const std::uint32_t*) mutable {
      for (const plat::test::DrawOp& op : plat::test::drawing_ops())
        if (!kept && op.kind == plat::test::DrawOp::Kind::text && op.source == ui(11585)) kept = frame_keep(tab1);
    });
    retirerikisi_list_browse(-1);
    EXPECT_EQ(game_state, kGameStateRunning);
    frame_keep(std::string("RetirePages.sweep_") + (lang == 0 ? "jpn" : "eng"));
    // Tab 0's career lines and elder line end left of the side panel, which
    // is drawn after them and would cut them; tab 1's style line and its
    // column of throws left of the panel's outline (x 463).
    for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
      if (d.x == 187 && (d.y == 124 || d.y == 144 || d.y == 344)) {
        EXPECT_LE(d.x + d.width, 465) << plat::utf8_from_cp932(d.text);
      }
      if ((d.x == 310 && d.y == 86) || (d.x == 387 && d.y >= 104 && d.y <= 216)) {
        EXPECT_LE(d.x + d.width, 463) << plat::utf8_from_cp932(d.text);
      }
    }
  });
}

}  // namespace
