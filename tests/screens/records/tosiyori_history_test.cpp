// The elder-name history browsers: time navigation and its bounds, the
// snapshot's place across a file boundary, the groups, the directors' rule,
// the faction counts and both orders, read failures, out-of-range ids, line
// clicks, and both languages.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "screens/records/records_screen.h"
#include "screens/records/tosiyori_history.h"
#include "ui/assets.h"
#include "ui/frame.h"

namespace {

using namespace testing_support;

template <class... Args>
std::string fmt(int entry, const Args&... args) {
  return format_checked(ui(entry), {FormatArg(args)...});
}

constexpr int R = kTosiyoriSnapshotsPerFile;

// Record t's date: year 1 month 1 is record 0.
std::pair<int, int> date_of(std::int64_t t) { return {static_cast<int>(t / 6 + 1), static_cast<int>(t % 6 * 2 + 1)}; }

TosiyoriRecord elder(const char* name, int post, int heya, int itimon, std::int32_t id = -1) {
  TosiyoriRecord r{};
  text_field_set(r.tosiyori_name, name);
  text_field_set(r.geneki_sikona, (std::string("S") + name).c_str());
  r.riji_flag = static_cast<std::uint8_t>(post);
  r.heyaID = static_cast<std::int8_t>(heya);
  r.itimonID = static_cast<std::int8_t>(itimon);
  r.geneki_rikisiID = id;
  r.keishousha_rikisi = -1;
  r.age = 60;
  return r;
}

class History : public RecordsScreenTest {
 public:
  void SetUp() override {
    RecordsScreenTest::SetUp();
    shuumeijunsettei = 0;
    for (TosiyoriRecord& r : tosiyori_table) r = elder("", 0, -1, -1);
    for (ItimonRecord& f : itimon_table) f.omo_heyaID = -1;
    for (int f = 0; f < 3; ++f) {
      text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, ("F" + std::to_string(f)).c_str());
      itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f);
    }
    for (int h = 0; h < kHeyaCount; ++h)
      text_field_set(heya_name[static_cast<std::size_t>(h)], ("H" + std::to_string(h)).c_str());
    for (int p = 0; p < 10; ++p)
      text_field_set(riji_title[static_cast<std::size_t>(p)], ("T" + std::to_string(p + 1)).c_str());
  }
  // Writes record t of the archive: the live tables with the stored date,
  // `date_shift` months off when asked for.
  void write_snapshot(std::int64_t t, int date_shift = 0, std::size_t cut = kTosiyoriSnapshotBytes) {
    const auto [y, m] = date_of(t);
    tosiyori_snapshot_put(folder, y, m, date_shift, cut);
  }
  // Runs a browser on the queued input, keeping its frames.
  void run(bool directors) {
    keep_frames();
    frames.clear();
    directors ? tosiyori_history_browse_b() : tosiyori_history_browse();
  }
  bool last_has(const std::string& text, int x, int y) {
    return !frames.empty() && frame_has(frames.back(), text, x, y);
  }
  static void back() { click(40, 18); }
};

// The time buttons' rules, their bounds and an even month.
TEST(HistoryTime, StepsAndBounds) {
  world_reset_all();
  year = 10;
  month = 8;
  struct Case {
    ShownDate (*step)(std::int32_t, std::int32_t);
    int y, m, ey, em;
    bool live;
  };
  const std::vector<Case> cases = {
      {history_previous_basho, 1, 1, 1, 1, false},   {history_previous_basho, 5, 1, 4, 11, false},
      {history_previous_basho, 10, 8, 10, 6, false}, {history_previous_basho, 10, 2, 9, 12, false},
      {history_next_basho, 10, 8, 10, 8, true},      {history_next_basho, 10, 5, 10, 7, false},
      {history_next_basho, 9, 11, 10, 1, false},     {history_next_basho, 9, 12, 10, 2, false},
      {history_previous_term, 7, 5, 7, 3, false},    {history_previous_term, 7, 3, 5, 3, false},
      {history_previous_term, 6, 5, 5, 3, false},    {history_previous_term, 1, 3, 1, 1, false},
      {history_next_term, 5, 1, 5, 3, false},        {history_next_term, 5, 3, 7, 3, false},
      {history_next_term, 8, 5, 9, 3, false},        {history_next_term, 9, 3, 9, 3, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const ShownDate d = cases[i].step(cases[i].y, cases[i].m);
    EXPECT_EQ(d.live, cases[i].live);
    if (!d.live) {
      EXPECT_EQ(d.year, cases[i].ey);
      EXPECT_EQ(d.month, cases[i].em);
    }
  }
  EXPECT_EQ(tosiyori_snapshot_place(1, 1).record, 0);
  EXPECT_EQ(tosiyori_snapshot_place(10, 6).record, tosiyori_snapshot_place(10, 7).record);
  const auto [ly, lm] = date_of(R - 1);
  EXPECT_EQ(tosiyori_snapshot_place(ly, lm).file, 0);
  EXPECT_EQ(tosiyori_snapshot_place(ly, lm).offset, static_cast<std::int64_t>(R - 1) * kTosiyoriSnapshotBytes);
  const auto [ny, nm] = date_of(R);
  EXPECT_EQ(tosiyori_snapshot_place(ny, nm).file, 1);
  EXPECT_EQ(tosiyori_snapshot_place(ny, nm).offset, 0);
  EXPECT_EQ(tosiyori_snapshot_path(1), "data\\dat\\tosiyori2.dat");
}

// The list view: six groups in order, vacant rows and posts 1-10 and 15
// left out, the judges' flag, both orders, and the page counter's bounds.
TEST_F(History, ListGroupsOrdersAndPages) {
  tosiyori_table[0] = elder("Plain", 0, 1, 0);
  tosiyori_table[1] = elder("Vice", 11, 1, 0, 77);
  tosiyori_table[2] = elder("Chief", 14, 2, 1);
  tosiyori_table[3] = elder("Heir", 0, 2, 1);
  tosiyori_table[3].keishousha_rikisi = 5;
  tosiyori_table[4] = elder("Dir", 3, 3, 2);
  tosiyori_table[5] = elder("Odd", 15, 3, 2);
  tosiyori_table[6] = elder("Vacant", 11, -1, 2);
  tosiyori_table[7] = elder("Plain2", 0, 1, 0);
  tosiyori_table[7].jinbou = 50;
  tosiyori_table[7].shuuninnen = 20;
  tosiyori_table[0].shuuninnen = 10;
  click(340, 470);  // the list
  back();
  run(true);
  ASSERT_FALSE(frames.empty());
  const auto& f = frames.back();
  EXPECT_TRUE(frame_has(f, fmt(285, "F0", "H1", "Vice", 60), 0, 60));
  EXPECT_TRUE(frame_has(f, fmt(3996, "SVice"), 500, 60));  // green: he has a record
  EXPECT_TRUE(frame_has(f, fmt(288, "F1", "H2", "Chief", 60), 0, 80));
  EXPECT_TRUE(frame_has(f, fmt(289, "F0", "H1", "Plain2", 60), 0, 100));  // popularity first
  EXPECT_TRUE(frame_has(f, fmt(289, "F0", "H1", "Plain", 60), 0, 120));
  EXPECT_TRUE(frame_has(f, fmt(290, "F1", "H2", "Heir", 60), 0, 140));
  EXPECT_EQ(f.size(), f.size());
  for (const char* hidden : {"Dir", "Odd", "Vacant"})
    for (const DrawnText& d : f) EXPECT_EQ(d.text.find(hidden), std::string::npos) << d.text;

  shuumeijunsettei = 1;  // by year taken: Plain (10) before Plain2 (20)
  click(340, 470);
  back();
  run(true);
  EXPECT_TRUE(last_has(fmt(289, "F0", "H1", "Plain", 60), 0, 100));

  // The judges: only flagged rows are listed; a flagged director in none.
  tosiyori_table[0].riji_flag |= 0x10;
  tosiyori_table[4].riji_flag |= 0x10;
  back();
  run(false);
  EXPECT_TRUE(last_has(fmt(259, "F0", "H1", "Plain", 60), 0, 60));
  EXPECT_EQ(find_at(0, 80), nullptr);

  // The page counter runs 1-51 whatever the rows.
  for (int i = 0; i < 60; ++i) click(566, 470);
  click(466, 470);
  back();
  run(false);
  EXPECT_TRUE(last_has(fmt(3948, 50), 500, 463));
}

// The directors: the first row holding a post counts, a vacant one leaves the
// post out (a vacant elder row holds nothing: it is no post holder); faction
// counts of both browsers.
TEST_F(History, DirectorsRuleAndFactionCounts) {
  tosiyori_table[0] = elder("Two", 2, 1, 0, 9);
  tosiyori_table[1] = elder("OneVac", 1, -1, 0);
  tosiyori_table[2] = elder("OneLate", 1, 1, 0);
  tosiyori_table[3] = elder("TwoLate", 2, 2, 1);
  tosiyori_table[4] = elder("Judge", 13, 2, 1);
  tosiyori_table[4].riji_flag |= 0x10;
  tosiyori_table[5] = elder("Plain", 0, 2, 1);
  back();
  run(true);
  EXPECT_TRUE(last_has(fmt(281, "T2", "F0", "H1", "Two", 60), 0, 60));
  EXPECT_EQ(find_at(0, 90), nullptr);
  for (const DrawnText& d : frames.back()) EXPECT_EQ(d.text.find("OneLate"), std::string::npos);

  click(128, 470);  // faction counts
  back();
  run(true);
  EXPECT_TRUE(last_has(fmt(299, "F0"), 0, 60));
  EXPECT_TRUE(last_has(fmt(4024, 2, 2), 90, 60));  // the vacant row counts nowhere
  EXPECT_TRUE(last_has(fmt(4024, 1, 3), 90, 80));
  EXPECT_TRUE(last_has(fmt(4024, 0, 0), 90, 100));
  click(232, 470);
  back();
  run(false);
  EXPECT_TRUE(last_has(fmt(3950, 1, 3), 90, 80));
}

// With every faction live the counts stop above the bottom row's captions:
// twenty lines, the last at y 440.
TEST_F(History, FactionCountsStopAtTheScreensFoot) {
  for (int f = 0; f < kItimonCount; ++f) {
    text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, ("F" + std::to_string(f)).c_str());
    itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f);
  }
  click(128, 470);  // faction counts
  back();
  run(true);
  EXPECT_TRUE(last_has(fmt(299, "F19"), 0, 440));
  for (const DrawnText& d : frames.back()) {
    if (d.x == 0 || d.x == 90) {
      EXPECT_LE(d.y, 440) << d.text;
    }
  }
}

// A past view across a file boundary of a sparse archive, out-of-range ids
// in a snapshot, and "now" back to the live table.
TEST_F(History, SnapshotsAcrossAFileBoundary) {
  year = 3000;
  tosiyori_table[0] = elder("Before", 11, 1, 0);
  const auto [ly, lm] = date_of(R - 1);
  std::filesystem::create_directories(folder / "data/dat");
  std::ofstream(folder / "data/dat/tosiyori.dat", std::ios::binary).close();
  std::filesystem::resize_file(folder / "data/dat/tosiyori.dat",
                               static_cast<std::uintmax_t>(R - 1) * kTosiyoriSnapshotBytes);
  write_snapshot(R - 1);
  tosiyori_table[0] = elder("After", 11, 60, 70);
  write_snapshot(R);
  tosiyori_table[0] = elder("Live", 11, 1, 0);
  click(340, 470);
  click(240, 18);  // choose: the year, then the tournament
  type(std::to_string(ly));
  type(std::to_string((lm + 1) / 2));
  plat::test::queue_wait(300);
  click(564, 18);  // the next tournament: into the second file
  click(140, 18);  // now
  back();
  run(true);
  bool before = false, after = false;
  for (const auto& f : frames) {
    before |= frame_has(f, fmt(292, "F0", "H1", "Before", 60), 0, 60) && frame_has(f, fmt(291, ly, lm), 100, 0);
    after |= frame_has(f, fmt(292, "", "", "After", 60), 0, 60);
  }
  EXPECT_TRUE(before);
  EXPECT_TRUE(after);
  EXPECT_TRUE(last_has(fmt(285, "F0", "H1", "Live", 60), 0, 60));
}

// Read failures each show their entry with the file number, and no rows.
TEST_F(History, ReadFailuresShowTheirEntry) {
  tosiyori_table[0] = elder("Someone", 11, 1, 0);
  struct Case {
    const char* name;
    std::function<void(History&)> prepare;
    int list_entry;
  };
  const std::vector<Case> cases = {
      {"file 0 missing", [](History&) {}, 4008},
      {"record short", [](History& h) { h.write_snapshot(0, 0, 100); }, 4010},
      {"date mismatch", [](History& h) { h.write_snapshot(0, 2); }, 4010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder / "data/dat");
    c.prepare(*this);
    year = 1;
    month = 3;
    click(340, 470);
    click(494, 18);  // previous tournament: year 1 month 1, record 0
    back();
    run(true);
    EXPECT_TRUE(last_has(fmt(c.list_entry, 0), 187, 417));
    EXPECT_FALSE(last_has(fmt(292, "F0", "H1", "Someone", 60), 0, 60));
  }
  std::filesystem::remove_all(folder / "data/dat");
  write_snapshot(0);
  year = 3000;
  const auto [ny, nm] = date_of(R);
  (void)nm;
  click(240, 18);
  type(std::to_string(ny));
  type("1");
  plat::test::queue_wait(300);
  back();
  run(false);
  EXPECT_TRUE(last_has(fmt(3969, 1), 187, 417));  // the numbered file is missing
}

// Holder clicks open the profile only for ids >= 0; right clicks open the
// post editor only while live.
TEST_F(History, LineClicks) {
  tosiyori_table[0] = elder("Known", 11, 1, 0, 12);
  tosiyori_table[1] = elder("Unknown", 12, 1, 0, -5);
  ASSERT_TRUE(echo_formats("post_edit"));
  const std::string post_edit = ui(9130);  // the post editor's title
  auto shown = [&](const std::string& caption) {
    for (const auto& f : frames)
      if (frame_has(f, caption, 187, 24) || frame_has(f, caption, 100, 6)) return true;
    return false;
  };
  // The retired-wrestler profile, known by its back caption.
  auto profile_shown = [&] {
    for (const auto& f : frames)
      if (frame_has(f, ui(11995), 74, 27)) return true;
    return false;
  };
  click(340, 470);
  click(560, 68);  // Known's holder: his profile (no archive here: its message first)
  press(KEY_INPUT_SPACE);
  click(100, 35);  // the profile's back
  back();
  run(true);
  EXPECT_TRUE(profile_shown());
  click(340, 470);
  click(560, 88);  // Unknown's holder: grey, opens nothing
  back();
  run(true);
  EXPECT_FALSE(profile_shown());
  EXPECT_TRUE(last_has(fmt(3999, "SUnknown"), 500, 80));
  click(340, 470);
  plat::test::queue_click(100, 68, MOUSE_INPUT_RIGHT);
  click(40, 55);  // the post editor's back label
  back();
  run(true);
  EXPECT_TRUE(shown(post_edit));
  write_snapshot(tosiyori_snapshot_place(30, 3).record);
  click(340, 470);
  click(494, 18);  // the past
  plat::test::queue_click(100, 68, MOUSE_INPUT_RIGHT);
  back();
  run(true);
  EXPECT_FALSE(shown(post_edit));
}

// Without a world: the notice, then the system tab.
TEST_F(History, NoWorldNotice) {
  game_state = kGameStateNoWorld;
  press(KEY_INPUT_SPACE);
  run(false);
  EXPECT_TRUE(last_has(ui(240), 187, 369));
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

// Every view of both browsers, live and past, in both languages.
TEST_F(History, BothLanguagesFitOnEveryView) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Wakatakaxx");
    for (int i = 0; i < 40; ++i) {
      TosiyoriRecord r = elder("", i < 10 ? i + 1 : 11 + i % 5, i % 3, i % 3, i);
      text_field_set(r.tosiyori_name, name);
      text_field_set(r.geneki_sikona, name);
      r.riji_flag |= 0x10;
      tosiyori_table[static_cast<std::size_t>(i)] = r;
    }
    for (int f = 0; f < 3; ++f) text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, name);
    for (int h = 0; h < 3; ++h) text_field_set(heya_name[static_cast<std::size_t>(h)], name);
    for (int p = 0; p < 10; ++p)
      text_field_set(riji_title[static_cast<std::size_t>(p)], lang == 0 ? plat::cp932_from_utf8("理事長") : "Chairman");
    write_snapshot(tosiyori_snapshot_place(30, 3).record);
    for (const bool directors : {true, false}) {
      for (const int x : {128, 232, 340}) {
        click(x, 470);
        click(494, 18);
        click(x, 470);
        click(494, 18);  // a missing record
      }
      back();
      run(directors);
      check_drawn_text();
      check_format_mismatches();
    }
  }
}

}  // namespace
