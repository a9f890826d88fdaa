// The lower posts by former post, age and years retired; the judges'
// quotas, the eight passes with their limits, the settings file's digits
// rule and its absence; the notice (none while fast-forwarding).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "model/field_table.h"
#include "people/elections.h"
#include "people/posts.h"
#include "people/renewal.h"
#include "people/retire_archive.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;

TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }

// Career records (id, age at retirement, best rank class, rank number) as the archive holds them.
void archive_write(const std::vector<std::array<int, 4>>& careers) {
  std::string bytes;
  for (const auto& c : careers) {
    RetireRikisiRecord rec{};
    rec.rikisiID = c[0];
    rec.age = c[1];
    rec.saikoui_nameid = static_cast<std::int8_t>(c[2]);
    rec.saikoui_suuji = static_cast<std::int8_t>(c[3]);
    std::string one(kRetireRikisiRecordBytes, '\0');
    fields_write(retire_rikisi_fields(), &rec, reinterpret_cast<std::uint8_t*>(one.data()));
    bytes += one;
  }
  std::ofstream("data/dat/retirerikisi.dat", std::ios::binary) << bytes;
}

class Posts : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    year = 4;  // no election
    month = 1;
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = 99;
    folder.write_file("data/sinpankijun.csv", "");
    for (ItimonRecord& f : itimon_table) f.omo_heyaID = -1;
    itimon_table[0].omo_heyaID = 1;
  }
  // An elder of faction 0 in stable 1; rikisi -1 for the founding data.
  static void elder(int r, int age, int cate, int post, int rikisi, int jinbou = 100) {
    TosiyoriRecord& e = row(r);
    e.heyaID = 1;
    e.itimonID = 0;
    e.age = age;
    e.cate = static_cast<std::int8_t>(cate);
    e.riji_flag = static_cast<std::uint8_t>(post);
    e.geneki_rikisiID = rikisi;
    e.jinbou = jinbou - r;
  }
};

TEST_F(Posts, LowerPostsFollowFormerPostAgeAndYearsRetired) {
  archive_write({{500, 30, 1, 1}, {501, 30, 3, 1}});
  struct Case {
    int age, cate, former, rikisi, jinbou, expected;
  };
  const Case cases[] = {
      {60, 1, 12, -1, 10100, kPostYakuinTaiguu},  // 59+, popular, former post
      {60, 1, 12, -1, 9000, kPostIin},            // not popular enough: 45 or older
      {44, 2, 14, -1, 100, kPostShunin},          // 44 of category B: only 主任
      {43, 4, 14, -1, 100, kPostIin},             // 43 of a one-generation name
      {41, 1, 0, -1, 100, kPostNone},             // too young for 主任
      {35, 1, 13, 500, 100, kPostIin},            // 5 years retired, a former oozeki
      {35, 1, 13, 501, 100, kPostShunin},         // 5 years retired, a former komusubi
      {60, 1, 13, 999, 100, kPostNone},           // no career record: no years retired
      {50, 1, 0, 501, 100, kPostShunin},          // no former post: only 主任
      {70, 1, 3, -1, 100, 3},                     // a director keeps his post
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    elder(static_cast<int>(k), c.age, c.cate, c.former, c.rikisi, c.jinbou + static_cast<int>(k));
  }
  elder(20, 60, 1, 13, -1);
  row(20).keishousha_rikisi = 5;  // on a borrowed stock: loses 委員 and gets nothing
  ASSERT_EQ(riji_posts_run(), 0);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(post_of(row(static_cast<int>(k)).riji_flag), cases[k].expected) << k;
  EXPECT_EQ(post_of(row(20).riji_flag), kPostNone);
}

TEST_F(Posts, QuotasShareTwentyJudges) {
  struct Case {
    std::vector<int> sizes;
    std::vector<int> quotas;
    int total;
  };
  const Case cases[] = {
      {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 21},  // the 21st judge
      {{5}, {20}, 20},                                                                 // past the cap of 4
      {{6, 3, 1}, {10, 6, 4}, 20},
      {{}, {}, 0},  // nobody holds a stable
  };
  for (const Case& c : cases) {
    for (TosiyoriRecord& t : tosiyori_table) t.heyaID = -1;
    int r = 0;
    for (std::size_t f = 0; f < c.sizes.size(); ++f) {
      for (int n = 0; n < c.sizes[f]; ++n, ++r) {
        row(r).heyaID = 1;
        row(r).itimonID = static_cast<std::int8_t>(f);
      }
    }
    sinpan_waku_make();
    std::vector<int> quotas(c.quotas.size());
    for (std::size_t f = 0; f < quotas.size(); ++f) quotas[f] = sinpan_waku[f];
    EXPECT_EQ(quotas, c.quotas) << c.sizes.size() << " factions";
    int total = 0;
    for (std::int32_t q : sinpan_waku) total += q;
    EXPECT_EQ(total, c.total);
  }
}

TEST_F(Posts, JudgePassesTakeLimitsBeforeRanksBeforeEveryone) {
  archive_write({{600, 30, 0, 1}, {601, 30, 0, 1}, {602, 30, 4, 3}});
  folder.write_file("data/sinpankijun.csv", "\n\n\n\n2\n\n1\n");  // 委員 of yokoduna rank: one judge
  ASSERT_EQ(sinpankijun_read(), 0);
  const struct {
    int quota;
    std::vector<int> judges;
  } cases[] = {{3, {0, 1, 3}}, {5, {0, 1, 2, 3, 5}}, {0, {}}};
  for (const auto& c : cases) {
    elder(0, 40, 1, kPostIin, 600);      // pass 1 under the limit
    elder(1, 40, 1, kPostIin, 601);      // past the limit: pass 5
    elder(2, 40, 1, kPostShunin, 602);   // maegasira 3: only pass 7
    elder(3, 40, 1, kPostNone, -1);      // founding data: pass 3
    elder(4, 40, 1, kPostChairman, -1);  // never a judge
    elder(5, 40, 1, kPostIin, 999);      // no record: only pass 7
    row(4).riji_flag |= kSinpanMark;     // an old mark is cleared
    sinpan_waku.fill(0);
    sinpan_waku[0] = c.quota;
    sinpan_assign();
    std::vector<int> judges;
    for (int r = 0; r < 6; ++r) {
      if (row(r).riji_flag & kSinpanMark) judges.push_back(r);
    }
    EXPECT_EQ(judges, c.judges) << "quota " << c.quota;
  }
}

TEST_F(Posts, AllLimitsZeroLeaveTheFirstPassesToTheFoundingData) {
  std::string zero;
  for (int line = 0; line < kSinpanKijunLines; ++line) zero += line >= 4 && line % 2 == 0 ? "0\r\n" : "help\r\n";
  folder.write_file("data/sinpankijun.csv", zero);
  ASSERT_EQ(sinpankijun_read(), 0);
  archive_write({{600, 30, 0, 1}});
  elder(0, 40, 1, kPostIin, 600);
  elder(1, 40, 1, kPostNone, -1);
  sinpan_waku.fill(0);
  sinpan_waku[0] = 1;
  sinpan_assign();
  EXPECT_EQ(row(0).riji_flag & kSinpanMark, 0);
  EXPECT_NE(row(1).riji_flag & kSinpanMark, 0);
  sinpan_waku[0] = 2;
  sinpan_assign();  // pass 5 fills the quota
  EXPECT_NE(row(0).riji_flag & kSinpanMark, 0);
}

TEST_F(Posts, TheSettingsFileKeepsOnlyItsDigits) {
  // Line 4 in full-width digits, line 6 minus one, line 8 out of range, line 10 seven.
  folder.write_file("data/sinpankijun.csv", "a\nb\nc\nd\n" + sj("２") + "\nx\n-1\nx\n21\nx\n7\n");
  ASSERT_EQ(sinpankijun_read(), 0);
  EXPECT_EQ(sinpan_kijun.maegasira_kijun, 0);
  EXPECT_EQ(sinpan_kijun.limits[0][0], 1);
  EXPECT_EQ(sinpan_kijun.limits[0][1], 20);
  EXPECT_EQ(sinpan_kijun.limits[0][2], 7);
  EXPECT_EQ(sinpan_kijun.limits[2][4], 20);
  // A help line of 300 characters and its line feed is one line.
  folder.write_file("data/sinpankijun.csv", "a\nb\nc\n" + std::string(300, 'x') + "\n3\n");
  ASSERT_EQ(sinpankijun_read(), 0);
  EXPECT_EQ(sinpan_kijun.maegasira_kijun, 3);
  // The supplied file sets the documented values.
  ASSERT_TRUE(folder.copy_supplied("data/sinpankijun.csv")) << "build 'supplied' first";
  ASSERT_EQ(sinpankijun_read(), 0);
  EXPECT_EQ(sinpan_kijun.maegasira_kijun, 2);
  for (const auto& group : sinpan_kijun.limits) EXPECT_EQ(group, (std::array<std::int32_t, 5>{20, 20, 20, 20, 20}));
}

TEST_F(Posts, AMissingSettingsFileEndsTheGame) {
  std::remove("data/sinpankijun.csv");
  elder(0, 60, 1, 13, -1);
  testing_support::press(KEY_INPUT_RETURN);
  EXPECT_EQ(riji_posts_run(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(testing_support::message_pair_shown(11396));
  EXPECT_EQ(post_of(row(0).riji_flag), kPostIin);  // the posts given stay
}

TEST_F(Posts, TheNoticeShowsUnlessFastForwarding) {
  for (const bool shown : {false, true}) {
    fast_forward_mode = shown ? kFastForwardOff : kFastForwardOn;
    plat::test::clear_drawn_text();
    if (shown) testing_support::press(KEY_INPUT_RETURN);
    ASSERT_EQ(riji_posts_run(), 0);
    // On the kit's notice, inside the frame, its wait line saying a press goes on.
    EXPECT_EQ(testing_support::drawn_at(testing_support::entry_text(11398), 3 + kNoticeMargin, 100), shown);
    EXPECT_EQ(testing_support::drawn_at(testing_support::entry_text(11399), 3 + kNoticeMargin, 200), shown);
    EXPECT_EQ(testing_support::drawn_at(testing_support::entry_text(kNoticeWaitEntry), 3 + kNoticeMargin, 457), shown);
  }
  month = 3;  // other months: nothing
  row(0).riji_flag = kPostIin;
  elder(0, 60, 1, 13, -1);
  ASSERT_EQ(riji_posts_run(), 0);
  EXPECT_EQ(post_of(row(0).riji_flag), kPostIin);
}

}  // namespace
