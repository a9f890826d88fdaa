// The retired-wrestler profile pages: the lines of a career, the absences
// read across two files of the absence archive, the career table's dates and
// pages, and an id that no record holds.
#include <gtest/gtest.h>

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
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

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
  EXPECT_EQ(frame_text_at(p0, 187, 124), "E11954 0 0 15 0");       // no bouts: rate 0
  EXPECT_EQ(frame_text_at(p0, 187, 144), "E11956 10 5 10 666");    // absences of classes 0-4 only
  EXPECT_EQ(frame_text_at(p0, 187, 164), "E11957 1");              // (10 + 5 + 10) / 15
  EXPECT_EQ(frame_text_at(p0, 315, 324), "E11971 2");
  for (const Frame::value_type& d : p0) {
    if ((d.x == 299 && d.y == 104) || (d.x == 315 && d.y == 324)) {
      EXPECT_EQ(d.size, 16) << d.text;  // as the labels
    }
  }
  EXPECT_EQ(frame_text_at(p0, 187, 344), "E11973 30 12");
  EXPECT_EQ(frame_text_at(p0, 187, 385), "E11997 3 H3");
  EXPECT_EQ(frame_text_at(p0, 552, 64), "E11991 1 7");  // (241 - 13 + 2) / 2 / 18 + 1
  const auto short_name = [](int i) { return std::string(basho_short_name_table[static_cast<std::size_t>(i)].data()); };
  EXPECT_EQ(frame_text_at(p0, 466, 77), "E11982 20 " + short_name(0));
  EXPECT_EQ(frame_text_at(p0, 466, 93), "E11982 19 " + short_name(5));
  EXPECT_EQ(frame_text_at(p0, 578, 77), "S8 4 3");
  EXPECT_EQ(frame_text_at(p0, 578, 93), "L3 3 1");
  EXPECT_EQ(frame_text_at(p0, 622, 93), "Y");
  const Frame& p1 = *pages[1];
  EXPECT_EQ(frame_text_at(p1, 466, 77), "E11982 17 " + short_name(0));
  EXPECT_EQ(frame_text_at(p1, 552, 64), "E11991 2 7");
  EXPECT_EQ(retirerikisi_profile_page, 1);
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

}  // namespace
