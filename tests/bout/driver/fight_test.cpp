// The day of bouts: a whole day on a generated world (running order, both
// records, the day lists, the network's statistics and its line, the four
// recording files, the opponents-met lists and the absences), the empty day,
// the running order's faults in the card, and what a watched day shows.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "bout/driver/bout_run.h"
#include "bout/driver/day_lists.h"
#include "bout/driver/recording.h"
#include "bout/driver/viewing_filters.h"
#include "model/le.h"
#include "platform/kit.h"
#include "support/sjis.h"
#include "ui/assets.h"
#include "day_fixture.h"

namespace day_test {
namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using namespace testing_support;

// The stored records of a file, as bytes.
std::vector<std::uint8_t> bytes_of(const WorkingFolder& folder, const std::string& rel) {
  const std::string s = folder.read_file(rel);
  return {s.begin(), s.end()};
}
std::uintmax_t size_of(const WorkingFolder& folder, const std::string& rel) {
  return folder.exists(rel) ? fs::file_size(folder / rel) : 0;
}

VideoIndexEntry index_entry(const std::vector<std::uint8_t>& file, std::size_t i) {
  VideoIndexEntry e{};
  fields_read(video_index_entry_fields(), &e, file.data() + i * kVideoIndexEntryBytes);
  return e;
}

class FightDay : public DayTest {};

TEST_F(FightDay, AWholeDayOnAGeneratedWorld) {
  generated_world();
  deepAIsettei.deep_on = 1;
  deep_init_weights();
  videokirokusettei = 4;
  // A wrestler without an opponent, and a pair whose card entries are out of range.
  const int lone = banduke_order[500];
  const int lone_mate = rec(lone).aite[kDay0];
  ASSERT_TRUE(rikisi_slot_valid(lone_mate));
  rec(lone).aite[kDay0] = kNoOpponent;
  rec(lone_mate).aite[kDay0] = kNoOpponent;
  const int broken = banduke_order[600];
  const int broken_mate = rec(broken).aite[kDay0];
  ASSERT_TRUE(rikisi_slot_valid(broken_mate));
  rec(broken).aite[kDay0] = 5000;
  rec(broken_mate).aite[kDay0] = -7;

  const auto before = std::make_unique<std::array<RikisiRecord, kRikisiCount>>(rikisi_table);
  fight();
  ASSERT_EQ(game_state, kGameStateRunning);
  const auto& old = *before;

  // The running order: every entry of the card once, numbered by its
  // higher-ranked member from the bottom up, each pair in the side rule's order.
  std::set<int> placed;
  int fought = 0;
  int last_top = kRikisiCount;
  for (int m = 0; m < day_bout_count; ++m) {
    SCOPED_TRACE("bout " + std::to_string(m));
    const int a = day_bout_a[m];
    const int b = day_bout_b[m];
    ASSERT_TRUE(rikisi_slot_valid(a));
    EXPECT_EQ(rec(a).torikumi_no[kDay0], m);
    EXPECT_TRUE(placed.insert(a).second);
    int top = rec(a).banduke_jun;
    if (b == kNoOpponent) {
      EXPECT_EQ(old[a].aite[kDay0], kNoOpponent);
    } else {
      ASSERT_TRUE(rikisi_slot_valid(b));
      ++fought;
      EXPECT_EQ(old[a].aite[kDay0], b);
      EXPECT_EQ(rec(b).torikumi_no[kDay0], m);
      EXPECT_TRUE(placed.insert(b).second);
      if (rec(a).touzai == rec(b).touzai) {
        EXPECT_LT(rec(a).banduke_jun, rec(b).banduke_jun);
      } else {
        EXPECT_EQ(rec(a).touzai, 1);
      }
      top = std::min(top, rec(b).banduke_jun);
    }
    EXPECT_LT(top, last_top);  // each later bout's higher-ranked member stands higher
    last_top = top;
  }
  EXPECT_EQ(last_top, 0);
  for (int m = day_bout_count; m < kRikisiCount; ++m) EXPECT_EQ(day_bout_a[m], -1);
  for (int w : {broken, broken_mate}) EXPECT_EQ(rec(w).torikumi_no[kDay0], -1);
  EXPECT_EQ(day_record_count, fought);
  EXPECT_EQ(day_bout_index, 0);

  // Both records of every fought bout, and the day lists in running order.
  int k = 0;
  for (int m = 0; m < day_bout_count; ++m) {
    const int a = day_bout_a[m];
    const int b = day_bout_b[m];
    if (b == kNoOpponent) {
      const RikisiRecord& r = rec(a);
      EXPECT_EQ(r.winflag[kDay0], 1);
      EXPECT_EQ(r.time[kDay0], 0);
      EXPECT_STREQ(r.kimarite[kDay0].data(), "E5567");
      EXPECT_EQ(r.wintotal, old[a].wintotal + 1);
      EXPECT_EQ(r.aite_win, old[a].aite_win);
      continue;
    }
    SCOPED_TRACE("fought bout " + std::to_string(k));
    const int w = day_result[k] == 1 ? a : b;
    const int l = day_result[k] == 1 ? b : a;
    ASSERT_TRUE(day_result[k] == 1 || day_result[k] == 2);
    EXPECT_EQ(rec(w).winflag[kDay0], 1);
    EXPECT_EQ(rec(l).lostflag[kDay0], 1);
    EXPECT_EQ(rec(w).wintotal, old[w].wintotal + 1);
    EXPECT_EQ(rec(l).losttotal, old[l].losttotal + 1);
    EXPECT_EQ(rec(w).aite_win[l], old[w].aite_win[l] + 1);
    EXPECT_EQ(rec(l).aite_lost[w], old[l].aite_lost[w] + 1);
    EXPECT_EQ(rec(a).time[kDay0], day_time[k]);
    EXPECT_EQ(rec(b).time[kDay0], day_time[k]);
    EXPECT_STREQ(rec(a).kimarite[kDay0].data(), day_kimarite[k].data());
    EXPECT_NE(day_kimarite[k][0], '\0');
    EXPECT_EQ(summary_id_a[k], rec(a).rikisiID);
    EXPECT_EQ(summary_id_b[k], rec(b).rikisiID);
    for (int s : {a, b}) {
      // Nothing of the day's raise stays; only the stamina was spent.
      NouryokuBlock n = rec(s).nouryoku;
      EXPECT_GE(n.sutamina, staminaminsettei);
      n.sutamina = old[s].nouryoku.sutamina;
      EXPECT_EQ(std::memcmp(&n, &old[s].nouryoku, sizeof n), 0) << s;
      EXPECT_EQ(rec(s).offer_today, 0);
    }
    ++k;
  }
  for (int s = 0; s < kRikisiCount; ++s) {
    if (placed.count(s) != 0) continue;
    RikisiRecord r = rec(s);
    r.torikumi_no = old[s].torikumi_no;
    EXPECT_EQ(std::memcmp(&r, &old[s], sizeof r), 0) << "slot " << s << " without a bout changed";
  }

  // The network's statistics count every fought bout.
  EXPECT_EQ(deep_stats.bout_total, fought);
  EXPECT_GT(deep_stats.deep_log_total, 0);
  EXPECT_GT(deep_stats.gosa_tatiai, 0.0);

  // The recordings: one summary per fought bout, the recorded bouts' headers
  // and steps, one index entry per family.
  std::uintmax_t video = 0;
  int recorded = 0;
  for (int i = 0; i < fought; ++i) {
    if (video_record_flag[i] != 1) continue;
    ++recorded;
    video += kVideoBoutHeaderBytes + kVideoStepRecordBytes * video_step_count[i];
  }
  EXPECT_GT(recorded, 0);
  EXPECT_LT(recorded, fought);
  EXPECT_EQ(size_of(folder, "data/dat/v1.dat"), kVideoBoutSummaryBytes * static_cast<std::uintmax_t>(fought));
  EXPECT_EQ(size_of(folder, "data/dat/video1.dat"), video);
  const auto v_index = bytes_of(folder, "data/dat/v_index.dat");
  const auto video_index = bytes_of(folder, "data/dat/video_index.dat");
  ASSERT_EQ(v_index.size(), kVideoIndexEntryBytes);
  ASSERT_EQ(video_index.size(), kVideoIndexEntryBytes);
  const VideoIndexEntry ve = index_entry(v_index, 0);
  EXPECT_EQ(ve.year, 1);
  EXPECT_EQ(ve.month, 1);
  EXPECT_EQ(ve.day, 11);
  EXPECT_EQ(ve.file_no, 1);
  EXPECT_EQ(ve.bytes, kVideoBoutSummaryBytes * fought);
  EXPECT_EQ(index_entry(video_index, 0).bytes, static_cast<std::int32_t>(video));
  const auto summaries = bytes_of(folder, "data/dat/v1.dat");
  for (int i = 0; i < fought; ++i) {
    VideoBoutSummary s{};
    fields_read(video_bout_summary_fields(), &s, summaries.data() + i * kVideoBoutSummaryBytes);
    ASSERT_EQ(s.id_a, summary_id_a[i]) << i;
    EXPECT_EQ(s.result, day_result[i]);
    EXPECT_EQ(s.time, day_time[i]);
    EXPECT_STREQ(s.kimarite.data(), day_kimarite[i].data());
    EXPECT_EQ(s.power_a, day_tatiai_power_a[i]);
    EXPECT_EQ(s.count_osi_b, day_side_lists[1].osi[i]);
    EXPECT_EQ(s.grip_hidari_sitate_b, day_side_lists[1].sitate_hidari[i]);
  }

  // The opponents-met lists and the absences.
  for (int m = 0; m < day_bout_count; ++m) {
    const int a = day_bout_a[m];
    const int b = day_bout_b[m];
    if (b == kNoOpponent) continue;
    const auto& list = aite_list[a];
    EXPECT_NE(std::find(list.begin(), list.begin() + aite_list_count[a], b), list.begin() + aite_list_count[a]);
    for (int i = 1; i < aite_list_count[a]; ++i) EXPECT_LT(rec(list[i - 1]).banduke_jun, rec(list[i]).banduke_jun);
    EXPECT_EQ(aite_select[a], list[0]);
  }
  for (int s = 0; s < kRikisiCount; ++s) EXPECT_EQ(kyuujou_day[s][kDay0], kyuujou_flag[s] == 1 ? 1 : 0) << s;

  // The network's line, with the header on the world's first day only.
  fight();  // day 11 again: the file starts afresh
  day = 12;
  for (RikisiRecord& r : rikisi_table) r.aite[1] = -1;
  fight();
  EXPECT_EQ(deep_stats.bout_total, 0);
  const std::string history = folder.read_file("deep_history.csv");
  const std::string header =
      "year,month,day,gosa_tatiai,gosa_waza,seikairitu_tatiai_nerai,seikairitu_tatiai_power,seikairitu_waza_far,"
      "seikairitu_waza_near\r\n";
  ASSERT_EQ(history.rfind(header, 0), 0u);
  const std::string rest = history.substr(header.size());
  ASSERT_EQ(std::count(rest.begin(), rest.end(), '\n'), 2);
  EXPECT_EQ(rest.rfind(sjis("1年,1月,1日目,"), 0), 0u);
  EXPECT_NE(rest.find(sjis("\r\n1年,1月,2日目,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\r\n")),
            std::string::npos);
  EXPECT_EQ(bytes_of(folder, "data/dat/v_index.dat").size(), 3 * kVideoIndexEntryBytes);
}

// ---- small worlds laid out by hand ------------------------------------------------------

class SmallDay : public DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    small_world();
    day = 12;  // not the world's first day
  }
};

TEST_F(SmallDay, ADayWithoutBoutsStillSavesWritesItsLineAndAppends) {
  fight();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(day_bout_count, 0);
  EXPECT_EQ(day_record_count, 0);
  EXPECT_EQ(deep_stats.bout_total, 0);
  EXPECT_EQ(size_of(folder, "data/deep.dat"), static_cast<std::uintmax_t>(kDeepFileBytes));
  EXPECT_EQ(folder.read_file("deep_history.csv"),
            sjis("1年,1月,2日目,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\r\n"));
  for (const char* data : {"data/dat/video1.dat", "data/dat/v1.dat"}) {
    EXPECT_TRUE(folder.exists(data)) << data;
    EXPECT_EQ(size_of(folder, data), 0u) << data;
  }
  for (const char* index : {"data/dat/video_index.dat", "data/dat/v_index.dat"}) {
    const auto bytes = bytes_of(folder, index);
    ASSERT_EQ(bytes.size(), kVideoIndexEntryBytes) << index;
    const VideoIndexEntry e = index_entry(bytes, 0);
    EXPECT_EQ(e.day, 12);
    EXPECT_EQ(e.file_no, 1);
    EXPECT_EQ(e.bytes, 0);
  }
}

TEST_F(SmallDay, CardFaultsAreSkipped) {
  // 100 and 101 are a pair; 102 and 103 name 101 too, so the count holds one
  // bout more than the numbering places; 200 and 201 hold no slot at all.
  rec(102).aite[kDay0 + 1] = 101;
  rec(103).aite[kDay0 + 1] = 101;
  rec(200).aite[kDay0 + 1] = 5000;
  rec(201).aite[kDay0 + 1] = -9;
  pair(100, 101, kDay0 + 1);
  fight();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(day_bout_count, 2);
  EXPECT_EQ(day_bout_a[0], -1);  // number 0 is held by nobody
  EXPECT_EQ(day_bout_a[1], 100);
  EXPECT_EQ(day_bout_b[1], 101);
  EXPECT_EQ(day_record_count, 1);
  EXPECT_EQ(rec(100).winflag[1] + rec(101).winflag[1], 1);
  for (int w : {102, 103, 200, 201}) {
    EXPECT_EQ(rec(w).torikumi_no[1], -1) << w;
    EXPECT_EQ(rec(w).winflag[1] + rec(w).lostflag[1], 0) << w;
  }
}

TEST_F(SmallDay, SideRulesAndDefaultWinsInTheRunningOrder) {
  const std::size_t d = 1;
  pair(10, 12, d);  // both east: the higher-ranked first
  pair(31, 20, d);  // east 20 against west 31: east first
  pair(41, 43, d);  // both west
  pair(51, 50, d);  // west 51 ranks below east 50
  rec(5).aite[d] = kNoOpponent;
  fight();
  ASSERT_EQ(day_bout_count, 5);
  const std::vector<std::pair<int, int>> order = {{50, 51}, {41, 43}, {20, 31}, {10, 12}, {5, kNoOpponent}};
  for (std::size_t m = 0; m < order.size(); ++m) {
    EXPECT_EQ(day_bout_a[m], order[m].first) << m;
    EXPECT_EQ(day_bout_b[m], order[m].second) << m;
  }
  EXPECT_EQ(day_record_count, 4);  // the default win takes a number, not a day-list entry
  EXPECT_EQ(summary_id_a[3], rec(10).rikisiID);
}

// ---- what a watched day shows -------------------------------------------------------

class WatchedDay : public SmallDay {
 protected:
  void SetUp() override {
    SmallDay::SetUp();
    set_entry(5562, "E5562 %s %s");
    set_entry(5564, "E5564 %s %s");
    set_entry(5568, "E5568 %s %s");
    bgm_on = 0;
    t::clear_drawn_text();
  }
};

TEST_F(WatchedDay, AShownBoutDrawsItsResultAndWaits) {
  for (const bool clicked : {false, true}) {
    SCOPED_TRACE(clicked ? "Enter past the result" : "no input at the result: the wait finds the window gone");
    restart_program();
    small_world();
    day = 12;
    pair(60, 61, 1);
    rec(60).kansenflag = 1;
    // Enter at every picture of the bout; at the closing line the player
    // presses Enter again, or gives nothing and the window goes.
    t::set_close_when_dry(false);
    t::add_present_hook([clicked](const std::uint32_t*) {
      if (t::queued_events() != 0) return;
      if (!clicked && find_entry(5566) != nullptr) {
        t::queue_close();
        return;
      }
      t::queue_quick_key_press(KEY_INPUT_RETURN);
    });
    fight();
    EXPECT_EQ(game_state, clicked ? kGameStateRunning : kGameStateQuit);
    const bool a_won = day_result[0] == 1;
    expect_drawn(std::string(a_won ? "E5562 " : "E5564 ") + day_kimarite[0].data() + " S", 187, 369,
                 GetColor(190, 190, 190));
    expect_drawn(a_won ? "E5563" : "E5565", 187, 433, GetColor(190, 190, 190));
    EXPECT_TRUE(drawn_at("E5566", 187, 369));
    EXPECT_EQ(rec(a_won ? 60 : 61).winflag[1], 1);
    EXPECT_EQ(folder.exists("data/dat/v_index.dat"), clicked);  // the day's end only after the wait
  }
}

// Esc at the intro of a bout its group shows: the filter editor, left by its
// back button with the filters as they were or with the bout's group
// switched off. The intro comes back drawn whole (the bout view under its
// lines); switched off, the bout then plays to its end without a message,
// its result included, and the crowd falls silent.
TEST_F(WatchedDay, TheIntroComesBackWholeAfterTheFilterEditor) {
  struct Picture {
    bool intro_again = false, result = false, after = false;
    bool view = false;  // the ring's box of the bout view
  };
  for (const bool switched_off : {false, true}) {
    SCOPED_TRACE(switched_off ? "the group switched off" : "the filters kept");
    restart_program();
    small_world();
    day = 12;
    pair(60, 61, 1);
    bout_filters.fill(0);
    bout_filters[kFilterLastTen] = 1;
    t::record_drawing(true);
    t::set_close_when_dry(false);
    std::vector<Picture> pictures;
    bool intro = false, filters = false;  // what the last picture drawn shows
    t::add_present_hook([&](const std::uint32_t*) {
      if (!t::drawing_ops().empty()) {
        Picture p;
        intro = filters = false;
        for (const t::DrawOp& op : t::drawing_ops()) {
          if (op.kind == t::DrawOp::Kind::box && op.x1 == 187 && op.y1 == 120 && op.x2 == 637) p.view = true;
          if (op.kind != t::DrawOp::Kind::text) continue;
          const std::string& text = op.text.text;
          intro = intro || text.rfind("E5176", 0) == 0;
          p.intro_again = p.intro_again || text.rfind("E5182", 0) == 0;
          filters = filters || text == "E756";
          p.result = p.result || text.rfind("E5562", 0) == 0 || text.rfind("E5564", 0) == 0;
          p.after = p.after || text == "E5566";
        }
        pictures.push_back(p);
      }
      if (t::queued_events() != 0) return;
      if (intro) t::queue_quick_key_press(KEY_INPUT_ESCAPE);
      else if (filters && switched_off && bout_filter_on(kFilterLastTen)) click_button_a(2 * 6 + 1);  // its 'hide'
      else if (filters) click_button_a(16);  // back to the bout
      else t::queue_quick_key_press(KEY_INPUT_RETURN);
      intro = false;
    });
    fight();
    ASSERT_EQ(game_state, kGameStateRunning);
    const auto again = std::find_if(pictures.begin(), pictures.end(), [](const Picture& p) { return p.intro_again; });
    ASSERT_NE(again, pictures.end());
    EXPECT_TRUE(again->view);
    const bool result = std::any_of(pictures.begin(), pictures.end(), [](const Picture& p) { return p.result; });
    const bool after = std::any_of(pictures.begin(), pictures.end(), [](const Picture& p) { return p.after; });
    EXPECT_EQ(result, !switched_off);
    EXPECT_EQ(after, !switched_off);
    for (const Picture& p : pictures) EXPECT_TRUE(!p.result || p.view);
  }
}

TEST_F(WatchedDay, ADefaultWinIsShownByItsOneWrestlerWithItsPicture) {
  ASSERT_TRUE(folder.copy_supplied("graph/kyuusaiou.jpg"));
  rec(700).aite[1] = kNoOpponent;  // jonokuti, the group switched on
  rec(650).aite[1] = kNoOpponent;  // jonokuti too, placed among the last ten
  rec(420).aite[1] = kNoOpponent;  // jonidan: not shown
  bout_filters.fill(0);
  bout_filters[6] = 1;
  bool picture = false;
  t::add_present_hook([&](const std::uint32_t* frame) { picture = picture || frame[100 * 640 + 320] != 0; });
  t::queue_click(300, 300);  // one press for each shown win: the dry queue would end the day
  t::queue_click(300, 300);
  fight();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(picture);
  EXPECT_EQ(times_drawn("E5568 E5567 S"), 2);
  EXPECT_EQ(times_drawn("E5570"), 2);
  for (int w : {700, 650, 420}) EXPECT_EQ(rec(w).winflag[1], 1) << w;
}

TEST_F(WatchedDay, UnshownBoutsDrawNothing) {
  pair(60, 61, 1);
  rec(70).aite[1] = kNoOpponent;
  t::record_calls(true);
  fight();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(t::drawn_text().empty());
  for (const std::string& c : t::calls()) {
    EXPECT_NE(c, "LoadGraphScreen");
    EXPECT_NE(c, "LoadGraph");
  }
}

TEST_F(WatchedDay, AWindowGoneMidDayEndsTheDay) {
  for (int i = 0; i < 20; ++i) pair(100 + 2 * i, 101 + 2 * i, 1);
  t::seed_rand(1);
  t::set_window_gone_after_polls(kRikisiCount + 300);  // past the running order, a few bouts in
  fight();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_GT(day_record_count, 0);
  EXPECT_LT(day_record_count, 20);
  EXPECT_FALSE(folder.exists("deep_history.csv"));
  EXPECT_FALSE(folder.exists("data/dat/v_index.dat"));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(aite_list_count[100 + i], 0);
}

TEST_F(WatchedDay, AnUnopenableHistoryShowsItsMessageAndEndsTheDay) {
  struct Case {
    int day;
    int first_entry;
  };
  for (const Case c : {Case{12, 5573}, Case{11, 5571}}) {
    SCOPED_TRACE(c.day);
    restart_program();
    small_world();
    day = c.day;
    fs::create_directory(folder / "deep_history.csv");
    pair(60, 61, static_cast<std::size_t>(c.day - 11));
    t::queue_click(300, 300);  // past the message
    fight();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(message_pair_shown(c.first_entry));
    EXPECT_EQ(day_record_count, 1);
    EXPECT_TRUE(folder.exists("data/deep.dat"));
    EXPECT_FALSE(folder.exists("data/dat/v_index.dat"));
    EXPECT_EQ(aite_list_count[60], 0);
    fs::remove(folder / "deep_history.csv");
  }
}

// A full disk when the day's network weights are put in place: the save's
// write-failure message, grey as the save screen shows it, and the day ends
// there with game_state 1 so the dispatcher ends the game; nothing after the
// weights is appended.
TEST_F(WatchedDay, NetworkWeightsThatCannotBeWrittenShowAMessageAndEndTheDay) {
  small_world();
  day = 12;
  pair(60, 61, 1);
  t::fail_file_operation_at("data/deep.dat");
  t::queue_click(300, 300);  // past the message
  fight();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(message_pair_shown(4689, GetColor(190, 190, 190)));
  EXPECT_FALSE(folder.exists("deep_history.csv"));
  EXPECT_FALSE(folder.exists("data/dat/v_index.dat"));
}

}  // namespace
}  // namespace day_test
