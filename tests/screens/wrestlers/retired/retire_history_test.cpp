// Tabs 2 and 5 of the retired-wrestler detail screen on synthetic snapshot
// archives: the elder career's lines and labels, and the stable history's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_history.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
namespace t = plat::test;
constexpr std::int32_t kId = 7;

// Snapshot n (year 1 month 1 = 0) with every elder row vacant and stable h named "S<h>".
std::unique_ptr<TosiyoriSnapshot> snapshot(int n) {
  auto s = std::make_unique<TosiyoriSnapshot>();
  *s = {};
  s->year = (n + 6) / 6;
  s->month = 1 + 2 * (n % 6);
  for (TosiyoriRecord& r : s->tosiyori) {
    r.heyaID = r.itimonID = -1;
    r.geneki_rikisiID = -1;
    r.keishousha_rikisi = r.keishousha_tosiyoriID = -1;
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    text_field_set(s->heya_name[static_cast<std::size_t>(h)], "S" + std::to_string(h));
    s->heya[static_cast<std::size_t>(h)].heya_serial = 100 + h;
  }
  for (int i = 0; i < kItimonCount; ++i)
    text_field_set(s->itimon[static_cast<std::size_t>(i)].itimon_name, "F" + std::to_string(i));
  return s;
}
// Elder row `row` of the snapshot held by him in stable h, faction 1.
void hold(TosiyoriSnapshot& s, int row, int h, int post = 0, int master = 1) {
  TosiyoriRecord& r = s.tosiyori[static_cast<std::size_t>(row)];
  r.geneki_rikisiID = kId;
  r.heyaID = static_cast<std::int8_t>(h);
  r.itimonID = 1;
  r.sisyou_flag = static_cast<std::uint8_t>(master);
  r.riji_flag = static_cast<std::uint8_t>(post);
  text_field_set(r.tosiyori_name, "N" + std::to_string(row));
}
void elders_write(const std::vector<std::unique_ptr<TosiyoriSnapshot>>& all) {
  fs::create_directories("data/dat");
  std::vector<std::uint8_t> b(kTosiyoriSnapshotBytes);
  std::FILE* out = plat::open_file("data\\dat\\tosiyori.dat", "wb");
  ASSERT_NE(out, nullptr);
  for (const auto& s : all) {
    fields_write(tosiyori_snapshot_fields(), s.get(), b.data());
    std::fwrite(b.data(), 1, b.size(), out);
  }
  std::fclose(out);
}
// Memberships 0..count-1: he is in slot 3 of stable `stable_at(n)` (-1: not listed).
template <class F>
void members_write(int count, F stable_at) {
  fs::create_directories("data/dat");
  std::vector<std::uint8_t> b(kShozokuSnapshotBytes);
  std::FILE* out = plat::open_file("data\\dat\\shozoku.dat", "wb");
  ASSERT_NE(out, nullptr);
  auto s = std::make_unique<ShozokuSnapshot>();
  for (int n = 0; n < count; ++n) {
    *s = {};
    s->year = (n + 6) / 6;
    s->month = 1 + 2 * (n % 6);
    for (ShozokuRow& r : s->rows) r.rikisiID = -1;
    const int h = stable_at(n);
    if (h >= 0) s->rows[3] = {kId, static_cast<std::int8_t>(h)};
    fields_write(shozoku_snapshot_fields(), s.get(), b.data());
    std::fwrite(b.data(), 1, b.size(), out);
  }
  std::fclose(out);
}

class RetireHistory : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fonts_create();
    ASSERT_TRUE(echo_formats("retire_pages"));
    for (int p = 0; p < 10; ++p) text_field_set(riji_title[static_cast<std::size_t>(p)], "T" + std::to_string(p + 1));
  }
  static std::vector<int> entries(const HistoryPage& p) {
    std::vector<int> e;
    for (const HistoryLine& l : p.lines) e.push_back(l.entry);
    return e;
  }
};

// Retired year 2 month 11 (snapshot 11). The closing line is dated by the
// tournament before the snapshot he is missing from, with his age on that
// date: one who never took an elder name leaves at the age he retired at.
TEST_F(RetireHistory, ClosingLineAgeAtTheSixtySwitch) {
  struct Case {
    const char* what;
    std::int32_t age;  // at retirement
    int held_until;    // the last snapshot holding his row (-1: never an elder)
    std::int32_t year, month, at_age;
    int entry;
  };
  const Case cases[] = {
      // Missing from the year-3 January snapshot: dated November of year 2.
      {"never an elder, 60", 60, -1, 2, 11, 60, 11663},
      {"never an elder, 59", 59, -1, 2, 11, 59, 11664},
      {"never an elder, 29", 29, -1, 2, 11, 29, 11664},
      // Missing from the year-3 March snapshot: dated January of year 3.
      {"left in March, 59", 59, 12, 3, 1, 60, 11663},
      {"left in March, 58", 58, 12, 3, 1, 59, 11664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<TosiyoriSnapshot>> all;
    for (int n = 0; n < 16; ++n) {
      all.push_back(snapshot(n));
      if (n >= 11 && n <= c.held_until) hold(*all.back(), 5, 2);
    }
    elders_write(all);
    const HistoryPage p = elder_career_lines(kId, 2, 11, c.age);
    ASSERT_FALSE(p.lines.empty());
    if (c.held_until < 0) {
      EXPECT_EQ(p.lines.size(), 1u);  // the closing line is line 0
    }
    const HistoryLine& last = p.lines.back();
    EXPECT_EQ(last.kind, HistoryLine::elder_close);
    EXPECT_EQ(last.entry, c.entry);
    EXPECT_EQ(last.year, c.year);
    EXPECT_EQ(last.month, c.month);
    EXPECT_EQ(last.n1, c.at_age);
  }
}

TEST_F(RetireHistory, ElderCareerCases) {
  {
    SCOPED_TRACE("unchanged for years, a director");
    std::vector<std::unique_ptr<TosiyoriSnapshot>> all;
    for (int n = 0; n < 12 + 6 * 3; ++n) {
      all.push_back(snapshot(n));
      if (n >= 12) hold(*all.back(), 5, 2, 10);
    }
    all.push_back(snapshot(30));  // year 6 January: he has left
    elders_write(all);
    const HistoryPage p = elder_career_lines(kId, 2, 11, 58);
    // Year 3 January: the name and the post; the Marches of years 3 and 5;
    // then the closing line, missing from the year-6 snapshot: dated November
    // of year 5, at 58 + 5 - 2.
    EXPECT_EQ(entries(p), (std::vector<int>{11655, 11658, 11658, 11658, 11663}));
    EXPECT_EQ(p.lines[0].label, "E11635");  // a new name, now master (the walk starts at 0)
    EXPECT_EQ(p.lines[1].label, "T10");     // post 10: the tenth title
    EXPECT_EQ(p.lines[2].year, 3);
    EXPECT_EQ(p.lines[2].month, 1);  // the March snapshot's change date
    EXPECT_EQ(p.lines[3].year, 5);
    EXPECT_EQ(p.lines[4].n1, 61);
  }
  {
    SCOPED_TRACE("a move across November and January, labels by row");
    std::vector<std::unique_ptr<TosiyoriSnapshot>> all;
    for (int n = 0; n < 20; ++n) {
      all.push_back(snapshot(n));
      if (n >= 12 && n < 18) hold(*all.back(), 350, 2, 0, 0);
      if (n >= 18) hold(*all.back(), n >= 19 ? 5 : 350, 4, 0, 0);
    }
    elders_write(all);
    const HistoryPage p = elder_career_lines(kId, 2, 11, 30);
    ASSERT_EQ(p.lines.size(), 4u);
    EXPECT_EQ(p.lines[0].label, "E11637");  // a period-limited row, the standing unchanged
    EXPECT_EQ(p.lines[0].entry, 11657);
    EXPECT_EQ(p.lines[1].entry, 11662);  // post 0 against the initial 15
    // Year 3 March: no line (post 0 in year 3 is neither a director's nor changed).
    EXPECT_EQ(p.lines[2].label, "E11640");  // snapshot 18 = year 4 January: moved stable
    EXPECT_EQ(p.lines[2].year, 3);
    EXPECT_EQ(p.lines[2].month, 11);
    EXPECT_EQ(p.lines[3].label, "E11638");  // snapshot 19: another name, rows 0-299
  }
}

TEST_F(RetireHistory, ElderPagePastTheLastLineAndAMissingFile) {
  std::vector<std::unique_ptr<TosiyoriSnapshot>> all;
  for (int n = 0; n < 16; ++n) all.push_back(snapshot(n));
  elders_write(all);
  retire_record = {};
  retire_record.rikisiID = kId;
  retire_record.retire_year = 2;
  retire_record.retire_month = 11;
  retire_record.age = 30;
  retire_detail_reuse = 0;
  retire_elder_page = 1;
  elder_career_page_draw();
  EXPECT_EQ(text_at(187, 104), "");
  EXPECT_TRUE(drawn_at("E11665 2", 200, 350));
  retire_elder_page = 0;
  retire_detail_reuse = 1;
  t::clear_drawn_text();
  elder_career_page_draw();
  EXPECT_TRUE(drawn_at("E11664 2 11 30", 187, 104));  // retired at 30 in November
  fs::remove("data/dat/tosiyori.dat");
  EXPECT_EQ(elder_career_lines(kId, 2, 11, 30).status, HistoryPage::first_file_missing);
}

TEST_F(RetireHistory, StableHistoryCases) {
  std::vector<std::unique_ptr<TosiyoriSnapshot>> all;
  for (int n = 0; n < 14; ++n) {
    all.push_back(snapshot(n));
    // Stables 2, 4 and 6 have an elder each; stable 9 none.
    hold(*all.back(), 10, 2);
    hold(*all.back(), 11, 4);
    hold(*all.back(), 12, 6);
    for (int r : {10, 11, 12}) all.back()->tosiyori[static_cast<std::size_t>(r)].geneki_rikisiID = 99;
  }
  elders_write(all);
  {
    SCOPED_TRACE("entry and retirement in one tournament");
    members_write(14, [](int) { return 2; });
    EXPECT_EQ(entries(stable_history_lines(kId, 1, 5, 1, 5, 2)), std::vector<int>{11703});
    EXPECT_EQ(stable_history_lines(kId, 1, 5, 1, 5, 2).lines[0].label, "E11695");
    const HistoryPage moved = stable_history_lines(kId, 1, 5, 1, 5, 4);
    EXPECT_EQ(moved.lines[0].label, "E11694");
    EXPECT_EQ(moved.warning, 11693);
  }
  {
    SCOPED_TRACE("never moved");
    const HistoryPage p = stable_history_lines(kId, 1, 1, 2, 11, 2);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0].label, "E11696");
    EXPECT_EQ(p.lines[1].label, "E11699");
    EXPECT_EQ(p.lines[1].n2, 102);
  }
  {
    SCOPED_TRACE("a transfer across November and January, a snapshot without him");
    members_write(14, [](int n) { return n == 3 ? -1 : n == 4 ? 9 : n < 6 ? 2 : 6; });
    const HistoryPage p = stable_history_lines(kId, 1, 1, 2, 11, 6);
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[1].label, "E11700");
    EXPECT_EQ(p.lines[1].year, 1);  // snapshot 6 = year 2 January
    EXPECT_EQ(p.lines[1].month, 11);
    EXPECT_EQ(p.lines[1].stable_name, "S6");
    EXPECT_EQ(p.lines[2].label, "E11699");
  }
  fs::remove("data/dat/shozoku.dat");
  EXPECT_EQ(stable_history_lines(kId, 1, 1, 2, 11, 6).status, HistoryPage::shozoku_missing);
}

}  // namespace
