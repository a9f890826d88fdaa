// The next ranking list: wins, losses and scores, the top ranks, the
// placement below them, the final numbering, the make-koshi limits, the
// tsukedashi debut, the labels, whole lists on generated worlds and the
// window closing between phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_next.h"
#include "schedule/banduke_work.h"
#include "ui/present.h"
#include "banduke_test_world.h"

namespace {

namespace fs = std::filesystem;
using namespace banduke_test;
using namespace testing_support;

BandukeWork& w = banduke_work;

class NextList : public BandukeTest {
 protected:
  void SetUp() override {
    BandukeTest::SetUp();
    fast_forward_far();
  }
  static void through_top() {
    banduke_work_prepare(w);
    banduke_scores_sort(w);
    ASSERT_TRUE(banduke_top_place(w));
  }
  // The old list as the new one, ready for the passes that work on it.
  static void list_as_old() {
    banduke_work_prepare(w);
    banduke_scores_sort(w);
    for (int p = 0; p < kRikisiCount; ++p) w.list[p] = w.old_at[p];
    w.placed = kRikisiCount;
    w.y = w.y0;
    w.o = w.o0;
    w.s = w.s0;
  }
  static void move_in_list(int from, int to) {
    const std::int32_t x = w.list[from];
    if (from < to) {
      std::copy(w.list.begin() + from + 1, w.list.begin() + to + 1, w.list.begin() + from);
    } else {
      std::copy_backward(w.list.begin() + to, w.list.begin() + from, w.list.begin() + from + 1);
    }
    w.list[to] = x;
  }
  static int new_pos(int slot) {
    return static_cast<int>(std::find(w.list.begin(), w.list.end(), slot) - w.list.begin());
  }
  static const RikisiRecord& at_old(int pos) { return rikisi_table[slot_at(pos)]; }
};

// ---- wins, losses and scores -------------------------------------------------------------

TEST_F(NextList, ScoreStepsAndAbsences) {
  struct Step {
    int pos, wins, step;
  };
  // clang-format off
  for (const Step& c : std::vector<Step>{{0, 15, -29}, {67, 8, -2}, {10, 7, 2}, {20, 1, 24}, {30, 0, 27},
                                          {68, 7, -70}, {187, 3, 15}, {100, 0, 70}, {188, 4, -34},
                                          {387, 2, 35}, {388, 6, -120}, {707, 0, 120}, {650, 1, 85}}) {
    // clang-format on
    EXPECT_EQ(banduke_score_step(c.pos, c.wins), c.step) << c.pos << " with " << c.wins;
  }

  list_make({1, 2, 2, 2});
  const int makuuti = slot_at(10), lower = slot_at(300), partial = slot_at(100);
  kyuujou_day[makuuti].fill(1);
  kyuujou_day[lower].fill(1);
  result_set(partial, 3, 2);
  kyuujou_day[partial].fill(1);
  rikisi_table[partial].lostflag[0] = 1;  // a day both won and lost counts as a win
  rikisi_table[partial].winflag[0] = 1;
  banduke_work_prepare(w);
  banduke_scores_sort(w);
  EXPECT_EQ(w.wins[makuuti], 0);
  EXPECT_EQ(w.losses[makuuti], 15);
  EXPECT_EQ(w.score[makuuti], 10 + 27);
  EXPECT_EQ(w.losses[lower], 7);
  EXPECT_EQ(w.wins[partial], 3);
  EXPECT_EQ(w.losses[partial], 4);

  // Equal scores keep the better old position first; recruits come last, in old order.
  result_set(slot_at(20), 10, 5);  // 20 - 9 = 11
  result_set(slot_at(16), 8, 7);   // 16 - 2 = 14
  result_set(slot_at(9), 6, 9);    // 9 + 5 = 14
  rikisi_table[slot_at(700)].sindesi_flag = 1;
  rikisi_table[slot_at(650)].sindesi_flag = 1;
  banduke_work_prepare(w);
  banduke_scores_sort(w);
  EXPECT_EQ(w.score[slot_at(700)], kRecruitScore);
  EXPECT_EQ(w.sorted[706], slot_at(650));
  EXPECT_EQ(w.sorted[707], slot_at(700));
  const auto place_of = [&](int slot) { return std::find(w.sorted.begin(), w.sorted.end(), slot) - w.sorted.begin(); };
  EXPECT_LT(place_of(slot_at(9)), place_of(slot_at(16)));
  for (int i = 1; i < kRikisiCount; ++i) {
    const int a = w.sorted[i - 1], b = w.sorted[i];
    ASSERT_TRUE(w.score[a] < w.score[b] || (w.score[a] == w.score[b] && w.old_pos[a] < w.old_pos[b])) << i;
  }
}

// ---- the top ranks -------------------------------------------------------------------------

TEST_F(NextList, OozekiStayKadobanDemotionAndReturn) {
  list_make({1, 4, 4, 2});
  results_even();
  struct Set {
    int pos, wins, kadoban, moto;
  };
  for (const Set& s :
       std::vector<Set>{{1, 7, 0, 0}, {2, 7, 1, 0}, {3, 8, 1, 0}, {4, 11, 0, 0}, {5, 10, 0, 1}, {6, 9, 0, 1}}) {
    result_set(slot_at(s.pos), s.wins, 15 - s.wins);
    rikisi_table[slot_at(s.pos)].kadoban = static_cast<std::int8_t>(s.kadoban);
    rikisi_table[slot_at(s.pos)].moto_oozeki = static_cast<std::int8_t>(s.moto);
  }
  through_top();
  struct Want {
    int pos, rank_class, kadoban, moto;
  };
  for (const Want& c :
       std::vector<Want>{{1, 1, 1, 0}, {2, 2, 0, 1}, {3, 1, 0, 0}, {4, 1, 0, 0}, {5, 1, 0, 0}, {6, 2, 0, 0}}) {
    SCOPED_TRACE(c.pos);
    const RikisiRecord& r = at_old(c.pos);
    EXPECT_EQ(r.banduke_nameid, c.rank_class);
    EXPECT_EQ(r.kadoban, c.kadoban);
    EXPECT_EQ(r.moto_oozeki, c.moto);
  }
  ASSERT_EQ(ozeki_count, 1);
  EXPECT_EQ(ozeki_list[0], slot_at(5));
  EXPECT_TRUE(drawn_at(entry_name(9853), 187, 369));
  EXPECT_EQ(w.y, 1);
  EXPECT_EQ(w.o, 4);
}

TEST_F(NextList, OozekiPromotionVariantsDrawInOrder) {
  struct Case {
    int oozeki;
    std::vector<int> draws;
    bool promoted;
    std::vector<int> bounds;
  };
  // Sum 33 and 10 wins: variant 3 (at most 3 oozeki, 65 %), then variant 4 (at most 2).
  const std::vector<Case> cases = {
      {3, {64}, true, {99}},
      {3, {65}, false, {99}},
      {2, {70, 0}, true, {99, 99}},
      {4, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oozeki);
    restart_program();
    fast_forward_far();
    list_make({0, c.oozeki, 2, 2});
    results_even();
    const int top = c.oozeki + 2;  // the east komusubi
    const int x = slot_at(top);
    result_set(x, 10, 5);
    rikisi_table[x].sanyaku_win = {11, 11, 11};
    plat::test::script_rand(c.draws);
    through_top();
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
    EXPECT_EQ(rikisi_table[x].banduke_nameid, c.promoted ? 1 : 3);
    EXPECT_EQ(shoushin_count, c.promoted ? 1 : 0);
    plat::test::script_rand({});
  }
}

TEST_F(NextList, YokodunaMarkRules) {
  struct Case {
    int mark_rule, prior_rule, m2, m1, m0, basho_count;
    bool promoted;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, 0, 0, 2, 1, 3, true},   {0, 0, 0, 1, 2, 3, true},    {0, 0, 0, 2, 2, 3, false},
      {1, 0, 0, 1, 2, 3, false},  {1, 0, 0, 1, 1, 3, true},    {2, 0, 0, 2, 2, 3, true},
      {2, 0, 0, 0, 2, 3, false},  {0, 1, 2, 1, 1, 3, false},   {0, 1, 1, 1, 1, 3, true},
      {0, 2, 2, 1, 1, 3, true},   {0, 2, 0, 1, 1, 3, false},   {0, 0, 0, 1, 1, 1, false},
      {0, 0, 0, 1, 1, 200, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mark_rule << " " << c.prior_rule << " " << c.m2 << c.m1 << c.m0 << " "
                                    << c.basho_count);
    restart_program();
    fast_forward_far();
    list_make({0, 2, 2, 2});
    results_even();
    shousinsettei[1] = c.mark_rule;
    shousinsettei3 = static_cast<std::uint8_t>(c.prior_rule);
    shousinsettei2[1] = static_cast<std::uint8_t>(c.basho_count);
    const int x = slot_at(1);
    result_set(x, 13, 2);
    rikisi_table[x].hist_win[1] = 12;
    rikisi_table[x].hist_win[2] = 12;
    rikisi_table[x].oozeki_yuushou = {static_cast<std::int8_t>(c.m0), static_cast<std::int8_t>(c.m1),
                                      static_cast<std::int8_t>(c.m2)};
    through_top();
    EXPECT_EQ(rikisi_table[x].banduke_nameid, c.promoted ? 0 : 1);
    EXPECT_EQ(yokoduna_number, c.promoted ? 1 : 0);
  }
}

TEST_F(NextList, SidesFollowTheParityRules) {
  struct Case {
    const char* what;
    Shape shape;
    bool sanyaku_lost;
    std::vector<int> sides;  // positions 1 .. of the old list
  };
  const std::vector<Case> cases = {
      {"one yokoduna and one oozeki: the oozeki west", {1, 1, 2, 2}, false, {2, 1, 2}},
      {"one yokoduna and two oozeki: the last sekiwake west", {1, 2, 2, 2}, false, {1, 2, 1, 2}},
      {"no winning sekiwake or komusubi: still two sekiwake", {0, 0, 2, 2}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    fast_forward_far();
    list_make(c.shape);
    results_even();
    if (c.sanyaku_lost) {
      for (int p = 0; p < 4; ++p) result_set(slot_at(p), 3, 12);
    }
    through_top();
    for (std::size_t i = 0; i < c.sides.size(); ++i) EXPECT_EQ(at_old(static_cast<int>(i) + 1).touzai, c.sides[i]) << i;
    EXPECT_GE(w.s, 2);
  }
  EXPECT_EQ(w.s, 2);
  EXPECT_EQ(w.placed, 2);
}

// ---- below the top -------------------------------------------------------------------------

TEST_F(NextList, KomusubiCyclesAndMaegasiraChain) {
  list_make({1, 1, 2, 2});
  results_even();
  result_set(slot_at(4), 5, 10);  // the east komusubi lost
  result_set(slot_at(7), 7, 8);   // maegasira 1 west won? no: lost, the chain stops there
  result_set(slot_at(6), 12, 3);  // maegasira 1 east, best of the rest
  result_set(slot_at(8), 9, 6);
  through_top();
  ASSERT_EQ(w.placed, 4);
  banduke_sekitori_fill(w);
  EXPECT_EQ(w.list[4], slot_at(6));  // the best remaining wrestler of the sorted order
  EXPECT_EQ(w.list[5], slot_at(5));  // the west komusubi, tested in the next cycle
  EXPECT_EQ(w.placed, kSekitoriEnd);

  // Both komusubi won: theirs are the komusubi places, and the maegasira
  // chain keeps 1 east and 1 west while 2 east lost.
  restart_program();
  fast_forward_far();
  list_make({1, 1, 2, 2});
  results_even();
  result_set(slot_at(8), 6, 9);
  through_top();
  banduke_sekitori_fill(w);
  for (int p = 4; p < 8; ++p) EXPECT_EQ(w.list[p], slot_at(p)) << p;
  EXPECT_NE(w.list[8], slot_at(8));
}

TEST_F(NextList, SekitoriTakesPerfectMakusita) {
  list_make({1, 1, 2, 2});
  results_even();
  result_set(slot_at(97), 7, 0);  // score 97 - 70 = 27, but no gap opens for him in the cycles
  for (int p = 60; p < 68; ++p) result_set(slot_at(p), 0, 15);  // losing jyuuryou, scores >= 68 trimmed
  through_top();
  banduke_sekitori_fill(w);
  EXPECT_LT(new_pos(slot_at(97)), kSekitoriEnd);
}

TEST_F(NextList, PromoteeAndDemoteeTargets) {
  list_make({1, 1, 2, 2});
  for (int p = 0; p < kRikisiCount; ++p) result_set(slot_at(p), 0, 0);
  list_as_old();
  // A makusita promotee with 7 wins from old 70, standing at 60: target 70 - 28
  // raised to the floor 52, then pushed below a jyuuryou with 11 wins at 55.
  const int promotee = slot_at(70);
  result_set(promotee, 7, 0);
  result_set(slot_at(55), 11, 4);
  w.wins[promotee] = 7;
  w.wins[slot_at(55)] = 11;
  move_in_list(70, 60);
  banduke_promotee_passes(w);
  EXPECT_EQ(new_pos(promotee), 56);

  // Demotees, each standing where the filling put him, go up to old position
  // plus offset, raised to the band's floor; jonokuti's band has none.
  struct Demotee {
    int old_pos, wins, standing, target;
  };
  for (const Demotee& c : std::vector<Demotee>{
           {66, 7, 100, 70},    // 66 + 2 raised to the floor 70
           {60, 0, 120, 90},    // 60 + 30
           {605, 3, 680, 622},  // 605 + 17, above the band's head
           {620, 0, 700, 700},  // 620 + 119 lies past the list: he stays
       }) {
    SCOPED_TRACE(c.old_pos);
    list_as_old();
    const int x = slot_at(c.old_pos);
    w.wins[x] = c.wins;
    move_in_list(c.old_pos, c.standing);
    banduke_demotee_passes(w);
    EXPECT_EQ(new_pos(x), c.target);
  }
}

TEST_F(NextList, GuardedPassesOfTheThreeKinds) {
  list_make({1, 1, 2, 2});
  for (int p = 0; p < kRikisiCount; ++p) result_set(slot_at(p), 0, 0);
  list_as_old();
  // Kind 2: a jyuuryou with 8 wins left at 55 goes back to his old 50; kind 1
  // then takes him one higher, the wrestler at 49 having lost.
  const int x = slot_at(50);
  w.wins[x] = 8;
  w.losses[x] = 7;
  w.losses[slot_at(49)] = 8;
  move_in_list(50, 55);
  EXPECT_EQ(banduke_guarded_pass(w, 2, 5), 1);
  EXPECT_EQ(new_pos(x), 50);
  EXPECT_EQ(banduke_guarded_pass(w, 1, 5), 1);
  EXPECT_EQ(new_pos(x), 49);

  // Kind 3: the lower of two old makusita with the better old rank and as many wins goes above.
  list_as_old();
  const int a = slot_at(100), b = slot_at(101);
  std::swap(w.list[100], w.list[101]);
  EXPECT_EQ(banduke_guarded_pass(w, 3, 6), 1);
  EXPECT_EQ(new_pos(a), 100);
  EXPECT_EQ(new_pos(b), 101);

  // The bound: a reversed jonidan needs more than 100 swaps; the notice shows and waits.
  list_as_old();
  std::reverse(w.list.begin() + 388, w.list.begin() + 628);
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  EXPECT_EQ(banduke_guarded_pass(w, 3, 8), 101);
  EXPECT_TRUE(drawn_at(entry_name(9921), 187, 369));
  EXPECT_TRUE(drawn_at(entry_name(9923), 187, 401));
}

TEST_F(NextList, FinalNumbering) {
  list_make({1, 2, 2, 2});
  list_as_old();
  banduke_final_number(w);
  struct Want {
    int pos, rank_class, number, side;
  };
  // clang-format off
  for (const Want& c : std::vector<Want>{{5, 3, 0, 1}, {6, 3, 0, 2}, {7, 4, 1, 1}, {8, 4, 1, 2}, {39, 4, 17, 1},
                                         {40, 5, 1, 1}, {67, 5, 14, 2}, {68, 6, 1, 1}, {187, 6, 60, 2},
                                         {188, 7, 1, 1}, {388, 8, 1, 1}, {628, 9, 1, 1}, {707, 9, 40, 2}}) {
    // clang-format on
    const RikisiRecord& r = rikisi_table[w.list[c.pos]];
    EXPECT_EQ(r.banduke_jun, c.pos);
    EXPECT_EQ(r.banduke_nameid, c.rank_class) << c.pos;
    EXPECT_EQ(r.banduke_suuji, c.number) << c.pos;
    EXPECT_EQ(r.touzai, c.side) << c.pos;
  }
}

// ---- make-koshi limits ----------------------------------------------------------------------

TEST_F(NextList, MakekosiFileAndItsLimits) {
  const char* path = "data/makekosibandukesisuu.csv";
  int margin = 99, keep = 99;
  ASSERT_TRUE(makekosi_settings_read(margin, keep));
  EXPECT_EQ(margin, 5);
  EXPECT_EQ(keep, 0);
  const std::string written = folder.read_file(path);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 8);
  EXPECT_NE(written.find(plat::cp932_from_utf8("6行目(この下の行)に数字を入れておいてください")), std::string::npos);

  struct Case {
    const char* line6;
    const char* line8;
    int margin, keep;
  };
  for (const Case& c : std::vector<Case>{{"-7", "2", -1, 1},
                                         {"15", "-1", 10, 0},
                                         {"a3b", "x1", 3, 1},
                                         {"", "", 0, 0},
                                         {"4-2", "0", 4, 0},
                                         {"--3", "1", 0, 1}}) {
    folder.write_file(path, std::string("1\n2\n3\n4\n5\n") + c.line6 + "\n7\n" + c.line8 + "\n");
    ASSERT_TRUE(makekosi_settings_read(margin, keep));
    EXPECT_EQ(margin, c.margin) << c.line6;
    EXPECT_EQ(keep, c.keep) << c.line8;
  }
  folder.write_file(path, "1\n2\n3\n4\n5\n7");
  ASSERT_TRUE(makekosi_settings_read(margin, keep));
  EXPECT_EQ(margin, 7);
  EXPECT_EQ(keep, 0);  // fewer than eight lines

  // Of each line the first 300 characters count, its end aside; the rest of
  // a longer line is dropped, and no later line moves.
  struct WidthCase {
    int chars;  // of the first line and of line 6, whose last character is the digit 3
    const char* end;
    int margin;
  };
  for (const WidthCase& c :
       std::vector<WidthCase>{{299, "\n", 3}, {300, "\n", 3}, {301, "\n", 0}, {300, "\r\n", 3}, {301, "\r\n", 0}}) {
    SCOPED_TRACE(std::to_string(c.chars) + (c.end[0] == '\r' ? " CR LF" : " LF"));
    const std::string e = c.end;
    const std::string line6 = std::string(static_cast<std::size_t>(c.chars - 1), 'x') + "3";
    folder.write_file(path, std::string(static_cast<std::size_t>(c.chars), 'x') + e + "2" + e + "3" + e + "4" + e +
                                "5" + e + line6 + e + "7" + e + "1");  // the last line without an end
    ASSERT_TRUE(makekosi_settings_read(margin, keep));
    EXPECT_EQ(margin, c.margin);
    EXPECT_EQ(keep, 1);
  }

  // A folder in the file's place: it cannot be created; the step ends.
  fs::remove(folder / path);
  fs::create_directories(folder / path);
  EXPECT_FALSE(makekosi_settings_read(margin, keep));
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(NextList, LosingMaegasiraMovesDownToHisLossPlace) {
  // Old relative place 10 (position 14) with 5 wins: loss-based place 10 - 5 + 10 = 15.
  list_make({1, 1, 2, 2});
  results_even();
  const int x = slot_at(14);
  result_set(x, 5, 10);
  list_as_old();
  move_in_list(14, 16);  // relative place 12
  banduke_final_number(w);
  ASSERT_TRUE(makekosi_limits_apply(w));
  EXPECT_EQ(rikisi_table[x].banduke_jun, 19);
  EXPECT_EQ(rikisi_table[x].banduke_nameid, 4);
  EXPECT_EQ(rikisi_table[x].banduke_suuji, 7);
  EXPECT_EQ(rikisi_table[x].touzai, 2);
  for (int p = 0; p < kRikisiCount; ++p) ASSERT_EQ(rikisi_table[w.list[p]].banduke_jun, p);

  // Switched off, he stays where the placement put him.
  folder.write_file("data/makekosibandukesisuu.csv", "\n\n\n\n\n-1\n\n0\n");
  list_make({1, 1, 2, 2});
  list_as_old();
  move_in_list(14, 16);
  banduke_final_number(w);
  ASSERT_TRUE(makekosi_limits_apply(w));
  EXPECT_EQ(rikisi_table[x].banduke_jun, 16);
}

TEST_F(NextList, MakuutiWrestlerKeptInTheSekitori) {
  list_make({1, 1, 2, 2});
  results_even();
  const int x = slot_at(30), z = slot_at(68);
  result_set(x, 0, 15);
  list_as_old();
  move_in_list(30, 100);  // the old makusita 1 east now stands at 67
  banduke_final_number(w);
  ASSERT_TRUE(makekosi_limits_apply(w));
  EXPECT_EQ(rikisi_table[x].banduke_jun, 67);
  EXPECT_EQ(rikisi_table[x].banduke_nameid, 5);
  EXPECT_EQ(rikisi_table[x].banduke_suuji, 14);
  EXPECT_EQ(rikisi_table[x].touzai, 2);
  EXPECT_EQ(rikisi_table[z].banduke_jun, 68);
  EXPECT_EQ(rikisi_table[z].banduke_nameid, 6);
  EXPECT_EQ(rikisi_table[z].banduke_suuji, 1);
}

// ---- the tsukedashi debut ----------------------------------------------------------------------

void debut_potentials(int slot) {
  NouryokuBlock& n = rikisi_table[slot].nouryoku;
  n.tatiaijutu_senzai = 51;
  n.juunansei = 51;
  n.kerutikara_senzai = 141;
  n.tossinnryoku_senzai = 41;
  n.migiwanryoku_senzai = 51;
  n.migikaesi_senzai = 51;
  n.migiakuryoku_senzai = 51;
}

TEST_F(NextList, TsukedashiChoiceGrowthAndPlace) {
  fast_forward_mode = kFastForwardOff;
  memoryfusokuflag = 1;
  list_make({1, 1, 2, 2});
  const int a = slot_at(705), b = slot_at(706), c = slot_at(707);
  for (int s : {a, b, c}) rikisi_table[s].sindesi_flag = 1;
  debut_potentials(b);
  debut_potentials(c);
  rikisi_table[b].nouryoku.migiakuryoku_senzai = 50;  // b misses the grip test
  rikisi_table[a].nouryoku = rikisi_table[c].nouryoku;
  rikisi_table[a].nouryoku.migiakuryoku_senzai = 51;
  sindesi_list[0] = a;
  sindesi_list[1] = b;
  sindesi_list[2] = c;
  sindesi_count = 3;
  list_as_old();
  // a fails his draw, b does not qualify, c passes: sandanme, n = 0.
  plat::test::script_rand({50, 49, 1, 0});
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  ASSERT_TRUE(tukedasi_debut(w));
  const std::vector<int> bounds(plat::test::rand_bounds().begin(), plat::test::rand_bounds().begin() + 4);
  EXPECT_EQ(bounds, (std::vector<int>{99, 99, 1, 6}));
  EXPECT_EQ(tukedasi_kind, 1);
  EXPECT_EQ(tukedasi_rikisi, -1);
  EXPECT_EQ(rikisi_table[c].age, 18);
  EXPECT_EQ(new_pos(c), 387);
  EXPECT_EQ(w.list[388], slot_at(387));
  EXPECT_TRUE(drawn_at(entry_name(kNoticeWaitEntry), 100, 457));  // the notice's wait line, at its margin
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_EQ(log, plat::cp932_from_utf8("H" + std::to_string(c % kHeyaCount) + "部屋からR" + std::to_string(c) +
                                       "が付け出しデビューしました！！\n"));

  // The player's own debutant: placed at makusita 16 east with no draw and no notice.
  restart_program();
  memoryfusokuflag = 1;
  list_make({1, 1, 2, 2});
  rikisi_table[c].sindesi_flag = 1;
  tukedasi_rikisi = c;
  tukedasi_kind = 0;
  list_as_old();
  plat::test::script_rand({});
  plat::test::clear_rand_record();
  ASSERT_TRUE(tukedasi_debut(w));
  EXPECT_TRUE(plat::test::rand_bounds().empty());
  EXPECT_EQ(new_pos(c), 98);
  EXPECT_EQ(find_entry(9929), nullptr);

  // The event log cannot be written: the message, then the end.
  restart_program();
  memoryfusokuflag = 1;
  list_make({1, 1, 2, 2});
  tukedasi_rikisi = c;
  list_as_old();
  fs::remove(folder / "data/eventlog.txt");
  fs::create_directories(folder / "data/eventlog.txt");
  EXPECT_FALSE(tukedasi_debut(w));
  EXPECT_TRUE(message_pair_shown(9931));
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- labels ----------------------------------------------------------------------------------

// The step writes each wrestler the short label of his class that the
// derived lists give him (they disagreed in English: "SS" against "Yo").
TEST_F(NextList, LabelsAreTheDerivedListsOnesInBothLanguages) {
  list_make({1, 1, 2, 2});
  const std::string name = plat::cp932_from_utf8("横綱");
  for (auto& n : banduke_name) text_field_set(n, name);
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    langmode = lang;
    for (const int s : {slot_at(0), slot_at(100), slot_at(400)}) {
      banduke_label_write(s);
      EXPECT_STREQ(banduke_label[static_cast<std::size_t>(s)].data(),
                   rank_class_label(rikisi_table[static_cast<std::size_t>(s)].banduke_nameid).data())
          << "language " << int{lang};
    }
  }
  langmode = 1;
  banduke_label_write(slot_at(400));
  EXPECT_STREQ(banduke_label[static_cast<std::size_t>(slot_at(400))].data(), "Jd");
}

// ---- the end of the step --------------------------------------------------------------------

TEST_F(NextList, EndStepResetsAndBestRanks) {
  fast_forward_mode = kFastForwardOff;
  list_make({1, 1, 2, 2});
  const int top_own = slot_at(5);  // slot 702 of stable 0: komusubi west
  ASSERT_EQ(rikisi_table[top_own].heyaID, own_heya);
  RikisiRecord& r = rikisi_table[top_own];
  r.oozeki_yuushou = {1, 2, 0};
  r.sanyaku_win = {9, 8, 7};
  r.saikoui_nameid = 4;
  r.saikoui_suuji = 3;
  r.sindesi_flag = 1;
  result_set(top_own, 9, 6);
  kyuujou_day[top_own][4] = 1;
  const int other = slot_at(8);  // maegasira 2 east, the top of his stable
  heya_table[rikisi_table[other].heyaID].best_rank_class = 4;
  heya_table[rikisi_table[other].heyaID].best_rank_number = 5;
  list_as_old();
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  ASSERT_TRUE(banduke_end_step(w));
  EXPECT_EQ(r.oozeki_yuushou, (std::array<std::int8_t, 3>{0, 1, 2}));
  EXPECT_EQ(r.sanyaku_win, (std::array<std::int8_t, 3>{0, 9, 8}));
  EXPECT_EQ(r.saikoui_nameid, 3);
  EXPECT_EQ(r.sindesi_flag, 0);
  EXPECT_EQ(r.winflag, (std::array<std::int8_t, kBashoDays>{}));
  EXPECT_EQ(kyuujou_day[top_own][4], 0);
  EXPECT_EQ(heya_table[own_heya].best_rank_class, 3);
  EXPECT_EQ(selected_rikisi, top_own);
  EXPECT_TRUE(drawn_at(entry_name(9953), 187, 369));
  EXPECT_TRUE(drawn_at(entry_name(kNoticeWaitEntry), kStripWaitX, kStripWaitY));  // the notice says to press
  EXPECT_EQ(drawn_starting("E9961 ").size(), 1u);
  EXPECT_EQ(drawn_starting("E9962 R702 ").size(), 1u);
  // The notice on the kit's notice, on the frame's border alone (no empty
  // framed main area over its lines) and with the kit's wait line in place
  // of its own press line.
  EXPECT_EQ(plat::test::pixel(185, 200), 0u);
  EXPECT_TRUE(drawn_at(entry_name(kNoticeWaitEntry), 187, 457));
  EXPECT_EQ(drawn_starting(entry_name(9954)).size(), 0u);
  const HeyaRecord& h = heya_table[rikisi_table[other].heyaID];
  EXPECT_EQ(h.best_rank_class, 4);
  EXPECT_EQ(h.best_rank_number, 2);
  EXPECT_GT(fs::file_size(folder / "data/dat/bandukekiroku.dat"), 0u);
}

// ---- whole lists on generated worlds ----------------------------------------------------------

// A world of random shape and results from `seed`: absences, promotion marks
// and a few recruits at the bottom.
void generated_world(std::uint32_t seed) {
  std::mt19937 g(seed);
  const auto below = [&](std::uint32_t n) { return static_cast<int>(g() % n); };
  list_make({below(3), 1 + below(4), 2 + below(2), 2});
  for (int p = 0; p < kRikisiCount; ++p) {
    const int s = slot_at(p);
    RikisiRecord& r = rikisi_table[s];
    if (below(30) == 0) {
      kyuujou_day[s].fill(1);
      continue;
    }
    const int days = p < 68 ? 15 : 7;
    for (int d = 0; d < days; ++d) (below(2) == 0 ? r.winflag : r.lostflag)[d] = 1;
    if (r.banduke_nameid == 1) r.oozeki_yuushou[0] = static_cast<std::int8_t>(below(3));
    if (r.banduke_nameid == 1) r.oozeki_yuushou[1] = static_cast<std::int8_t>(below(3));
    if (r.banduke_nameid == 2 || r.banduke_nameid == 3) r.sanyaku_win = {static_cast<std::int8_t>(below(13)), 10, 10};
    for (int i = 1; i < 3; ++i) r.hist_win[i] = static_cast<std::int8_t>(below(15));
    r.aite_win[static_cast<std::size_t>((s + 1) % kRikisiCount)] = 1;
  }
  for (int p = 703; p < kRikisiCount; ++p) {
    rikisi_table[slot_at(p)].sindesi_flag = 1;
    sindesi_list[static_cast<std::size_t>(sindesi_count++)] = slot_at(p);
  }
}

TEST_F(NextList, WholeListsOnGeneratedWorlds) {
  memoryfusokuflag = 1;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    restart_program();
    fast_forward_far();
    memoryfusokuflag = 1;
    generated_world(seed);
    plat::test::seed_rand(seed);
    promotion_lists_clear();
    banduke_next_make();
    ASSERT_EQ(game_state, kGameStateRunning);

    std::array<int, 10> classes{};
    std::vector<int> seen(kRikisiCount, 0);
    for (int s = 0; s < kRikisiCount; ++s) {
      const RikisiRecord& r = rikisi_table[s];
      ASSERT_TRUE(r.banduke_jun >= 0 && r.banduke_jun < kRikisiCount);
      ++seen[r.banduke_jun];
      EXPECT_EQ(banduke_order[r.banduke_jun], s);
      ++classes[r.banduke_nameid];
      int division = 0;
      while (r.banduke_jun >= kDivisionStart[division + 1]) ++division;
      EXPECT_EQ(std::max(0, r.banduke_nameid - 4), division) << "slot " << s;
      EXPECT_EQ(r.sindesi_flag, 0);
      for (int d = 0; d < kBashoDays; ++d) {
        ASSERT_EQ(r.winflag[d] + r.lostflag[d] + kyuujou_day[s][d], 0);
      }
    }
    for (int p = 0; p < kRikisiCount; ++p) ASSERT_EQ(seen[p], 1) << p;
    EXPECT_EQ(classes[3], 2);
    EXPECT_GE(classes[2], 2);
    EXPECT_EQ(classes[0] + classes[1] + classes[2] + classes[3] + classes[4], 40);
    for (int c = 5; c < 10; ++c) EXPECT_EQ(classes[c], kDivisionStart[c - 3] - kDivisionStart[c - 4]);
    for (int h = 0; h < kHeyaCount; ++h) {
      int previous = -1;
      for (std::int32_t m : heya_members[h]) {
        if (m < 0) break;
        EXPECT_EQ(rikisi_table[m].heyaID, h);
        EXPECT_GT(rikisi_table[m].banduke_jun, previous);
        previous = rikisi_table[m].banduke_jun;
      }
    }
    EXPECT_EQ(aite_list_count[slot_at(5)], 1);
    EXPECT_GT(fs::file_size(folder / "data/dat/bandukekiroku.dat"), 0u);
  }
}

TEST_F(NextList, AGoneWindowAtAnyPointArchivesNothing) {
  int completed_at = -1;
  for (int polls = 1; polls < 400 && completed_at < 0; ++polls) {
    SCOPED_TRACE(polls);
    restart_program();
    fast_forward_far();
    memoryfusokuflag = 1;
    generated_world(7);
    plat::test::seed_rand(7);
    plat::test::set_window_gone_after_polls(polls);
    banduke_next_make();
    if (game_state == kGameStateQuit) {
      // Only a window gone inside the archive write itself leaves part of
      // it, and by then the tournament's day fields are cleared.
      bool resets_made = true;
      for (const RikisiRecord& r : rikisi_table) {
        for (int d = 0; d < kBashoDays; ++d) resets_made = resets_made && r.winflag[d] == 0 && r.lostflag[d] == 0;
      }
      if (!resets_made) {
        ASSERT_EQ(fs::file_size(folder / "data/dat/bandukekiroku.dat"), 0u);
      }
    } else {
      completed_at = polls;
    }
  }
  EXPECT_GT(completed_at, 8);  // at least one poll after each phase
}

}  // namespace
