// The elder name a retiring wrestler takes: every route with its log lines
// byte for byte, the rows it changes (and no others) and the markers; the
// person written into a row; the move of a displaced renter; a champion's
// stock given up and re-offered; a failing log; the screens of the events in
// the "E<n>" table and in both real languages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/zero_fill.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "support/wrestler_slots.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::entry_name;
using testing_support::rec;

constexpr int kW = 100;  // the retiring wrestler: stable 48, ring name R100, age 33
constexpr int kHeyaW = 48;
constexpr int kHolder = 200;  // an active wrestler holding stocks: R200, age 20

// The wrestler's standing: category A by his best rank (yokoduna, oozeki) or,
// for kA, by his sanyaku tournaments (no period-limited name); a champion of
// 20 titles; B; C by his sekitori tournaments; none.
enum Kind { kA, kYokoduna, kOozeki, kChampion, kB, kC, kNone };

TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }

// Row `r` borne by former G<r> of `heya`, `age`, master or attached.
void elder(int r, int heya, int age, bool master) {
  TosiyoriRecord& t = row(r);
  t.heyaID = static_cast<std::int8_t>(heya);
  t.age = age;
  t.sisyou_flag = master ? 1 : 0;
  t.cate = 2;
  t.jinbou = 55;
  t.geneki_rikisiID = 9000 + r;
  text_field_set(t.geneki_sikona, "G" + std::to_string(r));
  if (r >= kTosiyoriIchidaiStart) text_field_set(t.tosiyori_name, "K" + std::to_string(r));
}
void held_by(int r, int slot) { row(r).keishousha_rikisi = slot; }
// Rentable through successor elder 60 (K60, 50, attached in stable 5).
void lined_up_for_elder(int r) {
  elder(60, 5, 50, false);
  row(r).keishousha_tosiyoriID = 60;
}

class ElderNames : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    world(kA);
  }

  // The small world with every elder row vacant, rows 0-105 named K<row>,
  // and the retiring wrestler of `kind`; nothing shown.
  void world(Kind kind) {
    small_world();
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = 9;
    cateyouken = {1, 10, 1000, 3, 1000, 1000, 1000, 10};
    zero_fill(tosiyori_table);
    zero_fill(tosiyori_history_mark);
    for (int r = 0; r < kTosiyoriCount; ++r) {
      row(r).heyaID = -1;
      row(r).keishousha_rikisi = -1;
      row(r).keishousha_tosiyoriID = -1;
      if (r < kTosiyoriStockEnd) text_field_set(row(r).tosiyori_name, "K" + std::to_string(r));
    }
    houshoukin.fill(0);
    sanyaku_basho.fill(0);
    makuuti_basho.fill(0);
    sekitori_basho.fill(0);
    rec(kHolder).age = 20;
    RikisiRecord& w = rec(kW);
    w.age = 33;
    w.rikisiID = 4100;
    houshoukin[kW] = 777;
    const int best[] = {2, 0, 1, 0, 3, 6, 6};
    w.saikoui_nameid = static_cast<std::int8_t>(best[kind]);
    w.yuushoukaisuu = kind == kChampion ? 20 : 0;
    if (kind == kA) sanyaku_basho[kW] = 10;
    if (kind == kC) sekitori_basho[kW] = 10;
    std::filesystem::remove(folder / "data/eventlog.txt");
  }

  std::string log() const { return folder.read_file("data/eventlog.txt"); }
};

// ---- the routes -----------------------------------------------------------------------
struct RouteCase {
  const char* route;
  int fail;  // the failure pair of its event, -1 none
  Kind kind;
  std::function<void()> setup;
  int kabu, ichidai, cate;
  int moved;        // a second row changed (the renter's new stock), or -1
  const char* log;  // UTF-8
};

const char* const kCh1 =
    "元G5のK5親方(66才)が退職。\n後継者指名を受けていたHeya48部屋のR100(33才)が年寄K5を襲名\n"
    "なお、功績顕著一代年寄の話もありましたが、断った模様です。\n";
const char* const kMasterRetires =
    "元G5のK5親方(50才)が退職。\n後継者指名を受けていたHeya48部屋のR100(33才)が年寄K5を襲名\n";
const char* const kOwnVacant = "Heya48部屋のR100(33才)がすでに取得していた年寄K7を襲名\n";
const char* const kReturned =
    "元G7のK7親方(59才)が借りていた株を返却\nHeya48部屋のR100(33才)がすでに取得していた年寄K7を襲名\n"
    "元G7は年寄株K30(所有力士R200(20才))をレンタルし再襲名\n";
const char* const kInherits =
    "元G8のK8親方(60才)が退職。\n後継者指名を受けたHeya48部屋のR100(33才)がK8部屋を継承、襲名\n";
const char* const kHandedOver = "元G8のK8親方(61才)が退職。\n年寄株を譲渡されたHeya48部屋のR100(33才)がK8を襲名\n";

const std::vector<RouteCase>& route_cases() {
  // clang-format off
  static const std::vector<RouteCase> cases = {
      {"CH1 nominated champion declines the one-generation name", 11094, kChampion,
       [] { elder(5, kHeyaW, 66, true); held_by(5, kW); }, 5, -1, 1, -1, kCh1},
      {"CH2 first vacant distinguished row", 11099, kChampion,
       [] { elder(200, 3, 50, false); elder(201, 3, 50, false); }, -1, 202, 4, -1,
       "Heya48部屋のR100(33才)が功績顕著一代年寄R100を襲名\n"},
      {"CH2 none vacant: the rental", 11170, kChampion,
       [] {
         for (int r = 200; r < 300; ++r) elder(r, 3, 50, false);
         held_by(30, kHolder);
       },
       30, -1, 1, -1, "Heya48部屋のR100(33才)が年寄株K30(所有力士R200(20才))をレンタルし襲名\n"},
      {"A1a", 11127, kA, [] { elder(5, kHeyaW, 50, true); held_by(5, kW); }, 5, -1, 1, -1,
       kMasterRetires},
      {"A1b (a held stock before a hand-over)", 11132, kA,
       [] { held_by(7, kW); elder(3, kHeyaW, 70, true); }, 7, -1, 1, -1, kOwnVacant},
      {"A1c bearer of 60", 11136, kA, [] { elder(7, 9, 60, false); held_by(7, kW); }, 7, -1, 1, -1,
       "元G7のK7親方(60才)が退職\nHeya48部屋のR100(33才)がすでに取得していた年寄K7を襲名\n"},
      {"A1d bearer of 59 rents a stock with a holder", 11141, kA,
       [] {
         elder(7, 9, 59, false); held_by(7, kW);
         held_by(20, kHolder); row(20).sisyou_flag = 1;  // a master's row: not rentable
         held_by(30, kHolder);
       },
       7, -1, 1, 30, kReturned},
      {"A1d the stock rentable through a successor elder", 11141, kA,
       [] {
         elder(7, 9, 59, false); held_by(7, kW);
         lined_up_for_elder(30);
       },
       7, -1, 1, 30,
       "元G7のK7親方(59才)が借りていた株を返却\nHeya48部屋のR100(33才)がすでに取得していた年寄K7を襲名\n"
       "元G7は年寄株K30(所有力士K60(50才))をレンタルし再襲名\n"},
      {"A1d' nothing rentable: the bearer leaves", 11147, kA,
       [] { elder(7, 9, 59, false); held_by(7, kW); }, 7, -1, 1, -1,
       "元G7のK7親方(59才)が借りていた株を返却するため廃業\nHeya48部屋のR100(33才)がすでに取得していた年寄K7を襲名\n"},
      {"A2a master of 60", 11156, kA, [] { elder(8, kHeyaW, 60, true); }, 8, -1, 1, -1, kInherits},
      {"A2b attached elder of 61", 11161, kA,
       [] {
         elder(6, kHeyaW, 59, true);                                    // too young
         elder(7, kHeyaW, 70, false); held_by(7, kHolder);  // lined up
         elder(8, kHeyaW, 61, false);
       },
       8, -1, 1, -1, kHandedOver},
      {"A3 former yokoduna", 11166, kYokoduna, [] { elder(300, 3, 40, false); }, -1, 301, 5, -1,
       "Heya48部屋のR100(33才)が期間限定一代年寄R100を襲名\n"},
      {"A3 former oozeki", 11166, kOozeki, [] { held_by(30, kHolder); }, -1, 300, 6, -1,
       "Heya48部屋のR100(33才)が期間限定一代年寄R100を襲名\n"},
      {"A4w", 11170, kA, [] { held_by(30, kHolder); }, 30, -1, 1, -1,
       "Heya48部屋のR100(33才)が年寄株K30(所有力士R200(20才))をレンタルし襲名\n"},
      {"A4e", 11174, kA, [] { lined_up_for_elder(30); }, 30, -1, 1, -1,
       "Heya48部屋のR100(33才)が年寄株K30(所有年寄K60(50才))をレンタルし襲名\n"},
      {"A nothing open", -1, kA, [] { elder(8, kHeyaW, 59, true); }, -1, -1, 0, -1, ""},
      {"B1a", 11178, kB, [] { elder(5, kHeyaW, 50, true); held_by(5, kW); }, 5, -1, 2, -1,
       kMasterRetires},
      {"B1b", 11183, kB, [] { held_by(7, kW); }, 7, -1, 2, -1, kOwnVacant},
      {"B1d", 11192, kB,
       [] {
         elder(7, 9, 59, false); held_by(7, kW);
         held_by(30, kHolder);
       },
       7, -1, 2, 30, kReturned},
      {"B2a", 11207, kB, [] { elder(8, kHeyaW, 60, true); }, 8, -1, 2, -1, kInherits},
      {"B2b", 11212, kB, [] { elder(8, kHeyaW, 61, false); }, 8, -1, 2, -1, kHandedOver},
      {"B3w", 11217, kB, [] { held_by(30, kHolder); }, 30, -1, 2, -1,
       "Heya48部屋のR100(33才)が年寄株K30(所有者現役力士R200(20才))をレンタルし襲名\n"},
      {"B3e", 11221, kB, [] { lined_up_for_elder(30); }, 30, -1, 2, -1,
       "Heya48部屋のR100(33才)が年寄株K30(所有者年寄K60(50才))をレンタルし襲名\n"},
      {"B no period-limited name", -1, kB, [] {}, -1, -1, 0, -1, ""},
      {"C1 whatever bears the stock", 11225, kC, [] { elder(7, 9, 40, false); held_by(7, kW); }, 7,
       -1, 3, -1, "元G7のK7親方(40才)が退職。\n後継者指名を受けていたHeya48部屋のR100(33才)が年寄K7を襲名\n"},
      {"C2", 11230, kC, [] { elder(7, kHeyaW, 61, false); elder(8, kHeyaW, 60, true); }, 8, -1, 3,
       -1, kInherits},
      {"C no hand-over by an attached elder", -1, kC, [] { elder(8, kHeyaW, 61, false); }, -1, -1, 0, -1, ""},
      {"C never rents", -1, kC, [] { held_by(30, kHolder); lined_up_for_elder(31); }, -1, -1, 0,
       -1, ""},
      {"no category: not even his own stock", -1, kNone, [] { held_by(7, kW); }, -1, -1, 0, -1, ""},
  };
  // clang-format on
  return cases;
}

TEST_F(ElderNames, EveryRouteWritesItsRowsItsMarkersAndItsLines) {
  for (const RouteCase& c : route_cases()) {
    SCOPED_TRACE(c.route);
    world(c.kind);
    c.setup();
    const auto before = tosiyori_table;
    ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(retire_name_marks.kabu_row, c.kabu);
    EXPECT_EQ(retire_name_marks.ichidai_row, c.ichidai);
    EXPECT_EQ(log(), sj(c.log));
    const int taken = c.kabu >= 0 ? c.kabu : c.ichidai;
    if (taken >= 0) {
      EXPECT_EQ(row(taken).cate, c.cate);
      EXPECT_EQ(row(taken).geneki_rikisiID, 4100);
      EXPECT_EQ(row(taken).heyaID, kHeyaW);
    }
    for (int r = 0; r < kTosiyoriCount; ++r) {
      const bool changed = r == taken || r == c.moved;
      EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(r)], changed ? 1 : 0) << "row " << r;
      if (!changed) {
        EXPECT_EQ(std::memcmp(&row(r), &before[static_cast<std::size_t>(r)], sizeof(TosiyoriRecord)), 0) << "row " << r;
      }
    }
  }
}

// A log that cannot be opened: the event's own message pair, the pass ends
// and no row has changed.
TEST_F(ElderNames, ALogThatCannotBeWrittenEndsThePassUnchanged) {
  for (const RouteCase& c : route_cases()) {
    if (c.fail < 0) continue;
    SCOPED_TRACE(c.route);
    world(c.kind);
    c.setup();
    const auto before = tosiyori_table;
    std::filesystem::create_directories(folder / "data/eventlog.txt");
    click(300, 300);
    EXPECT_EQ(retire_tosiyori_name_take(kW), -1);
    EXPECT_TRUE(testing_support::message_pair_shown(c.fail));
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(std::memcmp(tosiyori_table.data(), before.data(), sizeof before), 0);
    EXPECT_EQ(retire_name_marks.kabu_row, -1);
    EXPECT_EQ(retire_name_marks.ichidai_row, -1);
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
}

TEST_F(ElderNames, TakingARowWritesHisPersonAndKeepsTheRowsName) {
  // His stable's first elder row is of faction 9; the master's row 8 of faction 5.
  elder(2, kHeyaW, 40, false);
  row(2).itimonID = 9;
  elder(8, kHeyaW, 60, true);
  row(8).itimonID = 5;
  row(8).riji_flag = 0x13;
  row(8).shuuninnen = 1;
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  const TosiyoriRecord& t = row(8);
  EXPECT_EQ(t.age, 33);
  EXPECT_EQ(t.cate, 1);
  EXPECT_EQ(t.shuuninnen, 3);
  EXPECT_EQ(t.itimonID, 9);
  EXPECT_EQ(t.heyaID, kHeyaW);
  EXPECT_EQ(text_of(t.geneki_sikona), "R100");
  EXPECT_EQ(t.geneki_rikisiID, 4100);
  EXPECT_EQ(t.jinbou, 777);
  EXPECT_EQ(t.riji_flag, 0);
  EXPECT_EQ(t.keishousha_rikisi, -1);
  EXPECT_EQ(t.keishousha_tosiyoriID, -1);
  EXPECT_EQ(t.sisyou_flag, 1);  // he is the stable's master now
  EXPECT_EQ(text_of(t.tosiyori_name), "K8");

  // A one-generation row takes his ring name, is no master's; a stable
  // without elders leaves the row's faction.
  world(kOozeki);
  row(300).itimonID = 4;
  row(300).sisyou_flag = 1;
  row(300).keishousha_rikisi = 12;
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  EXPECT_EQ(text_of(row(300).tosiyori_name), "R100");
  EXPECT_EQ(row(300).sisyou_flag, 0);
  EXPECT_EQ(row(300).itimonID, 4);
  EXPECT_EQ(row(300).keishousha_rikisi, -1);
  EXPECT_EQ(row(300).jinbou, 777);
}

TEST_F(ElderNames, ARentedStockKeepsItsSuccessors) {
  held_by(30, kHolder);
  row(30).keishousha_tosiyoriID = 61;
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  ASSERT_EQ(retire_name_marks.kabu_row, 30);
  EXPECT_EQ(row(30).keishousha_rikisi, kHolder);
  EXPECT_EQ(row(30).keishousha_tosiyoriID, 61);
}

// The renter of a borrowed stock returns it when its holder retires and
// takes it, and moves into the next rentable stock as its elder.
TEST_F(ElderNames, ARentedStockIsReturnedWhenItsHolderRetires) {
  world(kB);
  held_by(30, kHolder);
  held_by(40, 300);
  elder(3, kHeyaW, 45, false);  // the renter's stable: faction 12
  row(3).itimonID = 12;
  row(40).itimonID = 2;
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  ASSERT_EQ(retire_name_marks.kabu_row, 30);
  row(30).riji_flag = 13;  // a post he gained meanwhile

  // The holder, category A, retires in a later pass.
  sanyaku_basho[kHolder] = 10;
  rec(kHolder).saikoui_nameid = 2;
  rec(kHolder).rikisiID = 4200;
  houshoukin[kHolder] = 300;
  zero_fill(tosiyori_history_mark);
  std::filesystem::remove(folder / "data/eventlog.txt");
  year = 5;
  ASSERT_EQ(retire_tosiyori_name_take(kHolder), 0);
  EXPECT_EQ(retire_name_marks.kabu_row, 30);
  EXPECT_EQ(log(),
            sj("元R100のK30親方(33才)が借りていた株を返却\nHeya42部屋のR200(20才)がすでに取得していた年寄K30を襲名\n"
               "元R100は年寄株K40(所有力士R300(20才))をレンタルし再襲名\n"));
  EXPECT_EQ(row(30).geneki_rikisiID, 4200);
  EXPECT_EQ(row(30).heyaID, 42);
  EXPECT_EQ(row(30).keishousha_rikisi, -1);

  const TosiyoriRecord& x = row(40);
  EXPECT_EQ(text_of(x.geneki_sikona), "R100");
  EXPECT_EQ(x.geneki_rikisiID, 4100);
  EXPECT_EQ(x.age, 33);
  EXPECT_EQ(x.cate, 2);
  EXPECT_EQ(x.jinbou, 777);
  EXPECT_EQ(x.heyaID, kHeyaW);
  EXPECT_EQ(x.shuuninnen, 5);
  EXPECT_EQ(x.itimonID, 12);
  EXPECT_EQ(x.sisyou_flag, 0);
  EXPECT_EQ(x.riji_flag, 0);
  EXPECT_EQ(x.keishousha_rikisi, 300);  // still a borrowed stock
  EXPECT_EQ(text_of(x.tosiyori_name), "K40");
  EXPECT_EQ(tosiyori_history_mark[40], 1);
  EXPECT_EQ(tosiyori_history_mark[30], 1);
}

// ---- a champion's stock given up --------------------------------------------------------
class ChampionStock : public ElderNames {
 protected:
  // The champion holds vacant stock 10; his stable's faction is 7; R101 of
  // stable 49 (faction 7, category B) and R102 of a stable of no faction
  // are less popular than he is.
  void SetUp() override {
    ElderNames::SetUp();
    world(kChampion);
    held_by(10, kW);
    elder(50, kHeyaW, 40, false);
    row(50).itimonID = 7;
    elder(51, 49, 40, false);
    row(51).itimonID = 7;
    rec(102).saikoui_nameid = 3;
    houshoukin[102] = 600;
  }
  void faction_candidate() {
    rec(101).saikoui_nameid = 3;
    houshoukin[101] = 500;
  }
};

TEST_F(ChampionStock, ItGoesToHisFactionNeverBackToHim) {
  faction_candidate();
  popularity_order_make();
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  EXPECT_EQ(retire_name_marks.ichidai_row, 200);
  EXPECT_EQ(retire_name_marks.kabu_row, -1);
  EXPECT_EQ(row(10).keishousha_rikisi, 101);
  EXPECT_EQ(tosiyori_history_mark[10], 1);
  EXPECT_EQ(log(), sj("Heya48部屋のR100(33才)が功績顕著一代年寄R100を襲名\n"
                      "Heya48部屋のR100は保有していた年寄株K10を手放す\n"
                      "0pでHeya49部屋のR101(20才)が年寄株K10を取得(一門優先処理)\n"));
}

TEST_F(ChampionStock, WithEveryDistinguishedRowBorneHeStillGivesItUpAndRents) {
  for (int r = 200; r < 300; ++r) elder(r, 3, 50, false);
  held_by(20, kHolder);
  popularity_order_make();
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  EXPECT_EQ(retire_name_marks.ichidai_row, -1);
  EXPECT_EQ(retire_name_marks.kabu_row, 20);
  EXPECT_EQ(row(10).keishousha_rikisi, -1);  // nobody of his faction took it
  EXPECT_EQ(row(20).geneki_rikisiID, 4100);
  EXPECT_EQ(log(), sj("Heya48部屋のR100は保有していた年寄株K10を手放す\n"
                      "Heya48部屋のR100(33才)が年寄株K20(所有力士R200(20才))をレンタルし襲名\n"));
}

// ---- failures and screens --------------------------------------------------------------
TEST_F(ElderNames, EventsShowOneEntryPerLogLineWithItsArguments) {
  fast_forward_mode = kFastForwardOff;
  testing_support::set_entry(11143, "E11143 %s %s %d");
  testing_support::set_entry(11144, "E11144 %s %s %d %s");
  testing_support::set_entry(11145, "E11145 %s %s %s %d");
  testing_support::set_entry(11096, "E11096 %s %s %d");
  testing_support::set_entry(11097, "E11097 %s %s %d %s");
  keep_frames();
  click(300, 300);
  click(300, 300);
  elder(7, 9, 59, false);
  held_by(7, kW);
  lined_up_for_elder(30);
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);
  world(kChampion);
  fast_forward_mode = kFastForwardOff;
  elder(5, kHeyaW, 66, true);
  held_by(5, kW);
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);

  ASSERT_EQ(frames.size(), 2u);
  const Frame& three = frames[0];
  EXPECT_EQ(three.size(), 5u);  // and the kit's wait line
  EXPECT_TRUE(frame_has(three, "E11143 G7 K7 59", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(three, "E11144 Heya48 R100 33 K7", 3 + kNoticeMargin, 385));
  EXPECT_TRUE(frame_has(three, "E11145 G7 K30 K60 50", 3 + kNoticeMargin, 401));
  EXPECT_TRUE(frame_has(three, entry_name(11146), 3 + kNoticeMargin, 240));
  // CH1: its third log line has no screen entry.
  const Frame& ch1 = frames[1];
  EXPECT_EQ(ch1.size(), 4u);
  EXPECT_TRUE(frame_has(ch1, "E11096 G5 K5 66", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(ch1, "E11097 Heya48 R100 33 K5", 3 + kNoticeMargin, 385));
  EXPECT_TRUE(frame_has(ch1, entry_name(11098), 3 + kNoticeMargin, 240));
}

TEST_F(ElderNames, NothingIsShownWhileFastForwarding) {
  elder(7, 9, 59, false);
  held_by(7, kW);
  held_by(30, kHolder);
  ASSERT_EQ(retire_tosiyori_name_take(kW), 0);  // no press queued: a wait would end the game
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(testing_support::find_entry(11143), nullptr);
  EXPECT_EQ(testing_support::find_entry(11146), nullptr);
  EXPECT_EQ(log(), sj(kReturned));
}

// The real texts of both languages take the arguments passed and fit the
// screen with long names (four kanji, ten letters), failure messages too.
TEST_F(ElderNames, BothLanguagesFit) {
  for (std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang);
    ASSERT_TRUE(folder.copy_supplied("lang"));
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    const std::string name = lang == 0 ? sj("大日本山") : "Takanohana";
    for (const RouteCase& c : route_cases()) {
      for (const bool failing : {false, true}) {
        SCOPED_TRACE(c.route);
        world(c.kind);
        fast_forward_mode = kFastForwardOff;
        c.setup();
        text_field_set(heya_name[kHeyaW], name);
        text_field_set(sikona_table[kW], name);
        text_field_set(sikona_table[kHolder], name);
        for (TosiyoriRecord& t : tosiyori_table) {
          text_field_set(t.tosiyori_name, name);
          text_field_set(t.geneki_sikona, name);
        }
        rec(kW).age = 100;
        if (failing) std::filesystem::create_directories(folder / "data/eventlog.txt");
        click(300, 300);
        EXPECT_EQ(retire_tosiyori_name_take(kW), failing && c.fail >= 0 ? -1 : 0);
        std::filesystem::remove(folder / "data/eventlog.txt");
        testing_support::check_drawn_text();
        testing_support::check_format_mismatches();
      }
    }
  }
}

}  // namespace
