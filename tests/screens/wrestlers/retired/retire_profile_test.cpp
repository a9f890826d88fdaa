// The retired-wrestler profile pages: the lines of a career, the absences
// read across two files of the absence archive, the career table's dates and
// pages, and an id that no record holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "support/longest_world.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"

namespace {

using namespace testing_support;
namespace t = plat::test;

constexpr Point kBack{100, 35};
constexpr Point kCornerNext{628, 70};
constexpr Point kCornerPrev{610, 70};

class RetireProfile : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    ASSERT_TRUE(echo_formats("retire_profile"));
    // The career table's narrow columns: short texts of the same formats.
    set_entry(11987, "S%d %d %d");
    set_entry(11988, "L%d %d %d");
    set_entry(11989, "W%d %d");
    set_entry(11990, "Y");
    game_state = kGameStateRunning;
    retirerikisi_profile_page = 0;
  }
  // Three retirees; the third (id 30) retired in month 1 of year 20.
  void archive_write() {
    std::vector<Retiree> all = {{retired_row(10, 1, 4, 2), {}, true},
                                {retired_row(20, 2, 5, 1), {}, true},
                                {retired_row(30, 3, 0, 1, 20), {}, true}};
    all[0].absences = {absence_row(10, 3, 4), absence_row(10, 3, 4), absence_row(10, 3, 4)};
    all[2].absences = {absence_row(30, 3, 10), absence_row(30, 7, 5)};
    RetireRikisiRecord& r = all[2].row;
    r.retire_month = 1;
    r.makuuti_win = 10;
    r.makuuti_lost = 5;
    r.wintotal = 0;
    r.losttotal = 0;
    r.tournament_flag = 10;
    r.tournament_win = 2;
    r.heyaID = 3;
    for (int k = 0; k < 40; ++k) r.hist_touzai[static_cast<std::size_t>(k)] = 1;
    r.hist_nameid[0] = 5;
    r.hist_win[0] = 8;
    r.hist_lost[0] = 4;
    r.hist_nameid[1] = 6;
    r.hist_win[1] = 3;
    r.hist_lost[1] = 3;
    r.hist_yuushou[1] = 1;
    retired_archive_write(all, {0, 0, 2});  // absence rows two to a file
    text_field_set(heya_name[3], "H3");
  }
  const Frame* last_profile() const {
    const Frame* found = nullptr;
    for (const Frame& f : frames) {
      if (frame_has(f, "E11995", 74, 27)) found = &f;
    }
    return found;
  }
};

TEST_F(RetireProfile, CareerLinesAbsencesAndTable) {
  archive_write();
  tosiyori_table[4].geneki_rikisiID = 30;
  tosiyori_table[4].heyaID = 3;
  tosiyori_table[4].jinbou = 12;
  keep_frames();
  tap(kCornerNext);
  tap(kBack);
  EXPECT_EQ(retirerikisi_profile_show(30), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_GE(frames.size(), 2u);
  std::vector<const Frame*> pages;
  for (const Frame& f : frames) {
    if (frame_has(f, "E11995", 74, 27)) pages.push_back(&f);
  }
  ASSERT_EQ(pages.size(), 2u);
  const Frame& p0 = *pages[0];
  EXPECT_EQ(frame_text_at(p0, 187, 64), "E11948 1 1 20 1");
  EXPECT_EQ(frame_text_at(p0, 187, 124), "E11954 0 0 15 -");      // no bouts: no rate
  EXPECT_EQ(frame_text_at(p0, 187, 144), "E11956 10 5 10 .666");  // absences of classes 0-4 only
  EXPECT_EQ(frame_text_at(p0, 187, 164), "E11957 1");             // (10 + 5 + 10) / 15
  EXPECT_EQ(frame_text_at(p0, 315, 324), "E11971 2");
  for (const Frame::value_type& d : p0) {
    if ((d.x == 299 && d.y == 104) || (d.x == 315 && d.y == 324)) {
      EXPECT_EQ(d.size, 16) << d.text;  // as the labels
    }
  }
  EXPECT_EQ(frame_text_at(p0, 187, 344), "E11973 30 12");
  EXPECT_EQ(frame_text_at(p0, 187, 385), "E11997 4 H3");
  EXPECT_EQ(frame_text_at(p0, 552, 64), "E11991 1 7");  // (241 - 13 + 2) / 2 / 18 + 1
  const auto short_name = [](int i) { return std::string(basho_short_name_table[static_cast<std::size_t>(i)].data()); };
  EXPECT_EQ(frame_text_at(p0, 466, 77), "E11982 20 " + short_name(0));
  EXPECT_EQ(frame_text_at(p0, 466, 93), "E11982 19 " + short_name(5));
  EXPECT_EQ(frame_text_at(p0, 578, 77), "S8 4 3");
  EXPECT_EQ(frame_text_at(p0, 578, 93), "L3 3 1");
  EXPECT_EQ(frame_text_at(p0, 622, 93), "Y");
  // The records green, the championship mark grey as the row's other columns.
  for (const Frame::value_type& d : p0) {
    if (d.y != 93) continue;
    if (d.x == 578) {
      EXPECT_EQ(d.color, colour_choice()) << d.text;
    } else if (d.x == 466 || d.x == 622) {
      EXPECT_EQ(d.color, colour_text()) << d.text;
    }
  }
  const Frame& p1 = *pages[1];
  EXPECT_EQ(frame_text_at(p1, 466, 77), "E11982 17 " + short_name(0));
  EXPECT_EQ(frame_text_at(p1, 552, 64), "E11991 2 7");
  EXPECT_EQ(retirerikisi_profile_page, 1);
}

// The win rate of the career lines, written as a rate.
TEST(RetiredRate, IsWrittenAsARate) {
  const struct {
    std::int32_t wins, losses;
    const char* text;
  } cases[] = {{0, 0, "-"}, {0, 5, ".000"}, {2, 1, ".666"}, {533, 467, ".533"}, {5, 0, "1.000"}};
  for (const auto& c : cases) EXPECT_EQ(retired_rate_text(c.wins, c.losses), c.text) << c.wins << "-" << c.losses;
}

// The pages stop at 0 and 9; the profile opens at the page last shown.
TEST_F(RetireProfile, PagesStopAtTheirEnds) {
  archive_write();
  retirerikisi_profile_page = 9;
  tap(kCornerNext);
  tap(kBack);
  retirerikisi_profile_show(10);
  EXPECT_EQ(retirerikisi_profile_page, 9);
  retirerikisi_profile_page = 0;
  tap(kCornerPrev);
  tap(kBack);
  retirerikisi_profile_show(10);
  EXPECT_EQ(retirerikisi_profile_page, 0);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// An id no record holds, and the negative id of an elder of the first
// world: the message, then the page with its back button; the game goes on.
TEST_F(RetireProfile, UnknownAndNegativeIds) {
  archive_write();
  for (const std::int32_t id : {999, -5}) {
    SCOPED_TRACE(id);
    frames.clear();
    keep_frames();
    close_with_enter();
    tap(kBack);
    EXPECT_EQ(retirerikisi_profile_show(id), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
    const Frame* page = last_profile();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(frame_has(*page, "E11941", 250, 208));
    EXPECT_EQ(frame_text_at(*page, 187, 24), "");
  }
  // No archive at all: its own message; the game goes on.
  std::filesystem::remove(plat::host_path("data\\dat\\retirerikisi.dat"));
  frames.clear();
  close_with_enter();
  tap(kBack);
  EXPECT_EQ(retirerikisi_profile_show(10), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_NE(last_profile(), nullptr);
  EXPECT_TRUE(frame_has(*last_profile(), "E11939", 250, 208));
}

// A record as long as a career lets it be: the longest names of `lang` and
// hometown, the highest years and dates, four-digit bout totals, every one of
// the 180 tournaments of his history filled (the longest rank of each class,
// with and without absences and championships), highest rank `best` number
// `number`, champions-tournament mark `flag`.
RetireRikisiRecord longest_record(std::uint8_t lang, std::int32_t id, std::int8_t best, std::int8_t number,
                                  std::int8_t flag) {
  RetireRikisiRecord r = retired_row(id, kHeyaCount - 1, best, number, 9999);
  text_field_set(r.sikona, longest_name(lang, 200 + static_cast<int>(id % 100)));
  text_field_set(r.heya_name, longest_name(lang, 300 + static_cast<int>(id % 100)));
  text_field_set(r.hometown, hometown_table[static_cast<std::size_t>(rikisi_table[0].hometown_no)].data());
  r.nyuumon_year = 9969;
  r.nyuumon_month = 11;
  r.retire_month = 11;
  r.wintotal = r.losttotal = 2700;
  r.makuuti_win = r.makuuti_lost = best <= 4 ? 2700 : 0;
  r.yuushoukaisuu = r.shukunshousuu = r.kantoushousuu = r.ginoushousuu = 180;
  r.kinbosisuu = r.renshou = r.renpai = 2700;
  r.tournament_flag = flag;
  r.tournament_win = 99;
  r.age = 99;
  // Per class: its longest number, and a record with absences and without.
  constexpr std::int8_t kLongest[10] = {1, 1, 2, 2, 17, 14, 60, 100, 110, 30};
  for (int k = 0; k < kHistBasho; ++k) {
    const auto h = static_cast<std::size_t>(k);
    const std::int8_t c = static_cast<std::int8_t>(k % 10);
    r.hist_touzai[h] = static_cast<std::int8_t>(1 + k / 10 % 2);
    r.hist_nameid[h] = c;
    r.hist_suuji[h] = k / 20 % 3 == 2 ? 0 : kLongest[c];
    r.hist_win[h] = static_cast<std::int8_t>(c <= 5 ? (k % 3 == 0 ? 10 : 15) : (k % 3 == 0 ? 6 : 7));
    r.hist_lost[h] = static_cast<std::int8_t>(k % 3 == 0 ? 4 : 0);
    r.hist_yuushou[h] = static_cast<std::int8_t>(k % 4 == 0);
  }
  return r;
}

// The profile as a player sees it on the world with the longest data: the
// longest record on each of its ten pages, with his elder name; records in
// each stage of the champions tournament, by each form of the highest rank,
// without top-division bouts or elder name; and an id no record holds.
TEST_F(RetireProfile, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    constexpr std::int32_t kLongestId = 1499999;
    std::vector<Retiree> all;
    all.push_back({longest_record(lang, kLongestId, 4, 17, 10), {}, true});
    for (int k = 0; k < kHistBasho; ++k) all[0].absences.push_back(absence_row(kLongestId, 3, 15));
    const std::int8_t flags[] = {0, 6, 7, 8, 9};
    const std::int8_t numbers[] = {17, 1, 0, 60, 100};
    for (int i = 0; i < 5; ++i) {
      const auto best = static_cast<std::int8_t>(i == 0 ? 4 : 5 + i);
      all.push_back({longest_record(lang, kLongestId - 1 - i, best, numbers[i], flags[i]), {}, true});
    }
    retired_archive_write(all);
    tosiyori_table[0].geneki_rikisiID = kLongestId;
    tosiyori_table[0].jinbou = 99999;
    retirerikisi_profile_page = 0;
    for (int p = 0; p < 9; ++p) tap(kCornerNext);
    tap(kBack);
    EXPECT_EQ(retirerikisi_profile_show(kLongestId), 0);
    EXPECT_EQ(retirerikisi_profile_page, 9);
    frame_keep(std::string("RetireProfile.page10_") + (lang == 0 ? "jpn" : "eng"));
    retirerikisi_profile_page = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
      SCOPED_TRACE(all[i].row.rikisiID);
      tap(kBack);
      EXPECT_EQ(retirerikisi_profile_show(all[i].row.rikisiID), 0);
    }
    tap(kBack);
    EXPECT_EQ(retirerikisi_profile_show(kLongestId), 0);
    frame_keep(std::string("RetireProfile.page1_") + (lang == 0 ? "jpn" : "eng"));
    close_with_enter();
    tap(kBack);
    EXPECT_EQ(retirerikisi_profile_show(kLongestId + 1), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

}  // namespace
