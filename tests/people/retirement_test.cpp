// The retirement rules at their boundaries, a moved setting, the cap and
// slot order of the loop, the last-member marks and the retirement line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/world.h"
#include "people/recruit.h"
#include "people/retirement.h"
#include "platform/test_support.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;

// A wrestler whom no rule touches: 25, before his decline, a jyuuryou with
// a jyuuryou best, 8-7 in both tournaments.
RetireFacts base() { return {25, false, 5, 5, 8, 7, 8, 7}; }

// Finds a rule by name, so the cases don't depend on the order of kRetireRules. An unknown name
// gives -1, which as std::size_t would become a huge index; the boundary test therefore asserts
// the result before it indexes the table.
int rule_index(const char* name) {
  for (std::size_t i = 0; i < kRetireRules.size(); ++i) {
    if (std::string(kRetireRules[i].name) == name) return static_cast<int>(i);
  }
  return -1;
}

// Each case edits a fresh copy of base() and asks only the rule it names. Another rule may hold on
// the same facts without failing the case, so the cases show where each rule begins and ends but
// not which one wins when several hold.
TEST(RetireRules, EachRuleAtItsBoundary) {
  // The settings are global and another test changes them, so the thresholds start from their
  // defaults here.
  retiresettei2 = kRetiresettei2Default;
  struct Case {
    const char* rule;
    void (*edit)(RetireFacts&);
    bool holds;
  };
  // Most rules get a row that holds and one or more just past the edge. R1 holds at 41 and not at
  // 40. R2 holds at 24 even after 15-0. R3 needs more losses than wins: 3-4 holds, 4-4 does not.
  // O1 needs both tournaments poor, 7 and 7 wins, while O2, one step lower at now 5, holds on 7
  // wins despite 9 in the one before. Y3 and O3 hold without decline. From S2 to S6 the lowest now
  // that holds is 4, 5, 5, 6 and 7.
  const std::vector<Case> cases = {
      {"R1", [](RetireFacts& f) { f.age = 41; }, true},
      {"R1", [](RetireFacts& f) { f.age = 40; }, false},
      {"R2", [](RetireFacts& f) { f.age = 24, f.now = 9, f.w = 15, f.l = 0; }, true},
      {"R2", [](RetireFacts& f) { f.age = 23, f.now = 9; }, false},
      {"R3", [](RetireFacts& f) { f.age = 29, f.now = 7, f.w = 3, f.l = 4; }, true},
      {"R3", [](RetireFacts& f) { f.age = 28, f.now = 8, f.w = 3, f.l = 4; }, false},
      {"R3", [](RetireFacts& f) { f.age = 29, f.now = 8, f.w = 4, f.l = 4; }, false},
      {"R4", [](RetireFacts& f) { f.age = 30, f.now = 6, f.w = 3, f.l = 4; }, true},
      {"R4", [](RetireFacts& f) { f.age = 29, f.now = 6, f.w = 3, f.l = 4; }, false},
      {"R5", [](RetireFacts& f) { f.age = 35, f.w = 7, f.l = 8, f.w1 = 7, f.l1 = 8; }, true},
      {"R5", [](RetireFacts& f) { f.age = 35, f.w = 7, f.l = 8, f.w1 = 8, f.l1 = 7; }, false},
      {"R5", [](RetireFacts& f) { f.age = 34, f.w = 7, f.l = 8, f.w1 = 7, f.l1 = 8; }, false},
      {"Y1", [](RetireFacts& f) { f.best = 0, f.now = 0, f.decline = true, f.l = 5, f.l1 = 5; }, true},
      {"Y1", [](RetireFacts& f) { f.best = 0, f.now = 0, f.decline = true, f.l = 5, f.l1 = 4; }, false},
      {"Y1", [](RetireFacts& f) { f.best = 0, f.now = 0, f.l = 5, f.l1 = 5; }, false},
      {"Y2", [](RetireFacts& f) { f.best = 0, f.decline = true, f.l = 6; }, true},
      {"Y2", [](RetireFacts& f) { f.best = 0, f.decline = true, f.l = 5; }, false},
      {"Y3", [](RetireFacts& f) { f.age = 20, f.best = 0, f.now = 0, f.l = 8; }, true},
      {"Y3", [](RetireFacts& f) { f.best = 0, f.now = 0, f.l = 7; }, false},
      {"O1", [](RetireFacts& f) { f.best = 1, f.decline = true, f.now = 4, f.w = 7, f.w1 = 7; }, true},
      {"O1", [](RetireFacts& f) { f.best = 1, f.decline = true, f.now = 4, f.w = 7, f.w1 = 8; }, false},
      {"O1", [](RetireFacts& f) { f.best = 1, f.decline = true, f.now = 3, f.w = 0, f.w1 = 0; }, false},
      {"O2", [](RetireFacts& f) { f.best = 1, f.decline = true, f.now = 5, f.w = 7, f.w1 = 9; }, true},
      {"O2", [](RetireFacts& f) { f.best = 1, f.decline = true, f.now = 5, f.w = 8; }, false},
      {"O3", [](RetireFacts& f) { f.age = 22, f.best = 1, f.now = 6, f.w = 3; }, true},
      {"O3", [](RetireFacts& f) { f.best = 1, f.now = 6, f.w = 4; }, false},
      {"O3", [](RetireFacts& f) { f.best = 1, f.now = 5, f.w = 0; }, false},
      {"S2", [](RetireFacts& f) { f.best = 2, f.decline = true, f.now = 4, f.w = 7, f.l = 8; }, true},
      {"S2", [](RetireFacts& f) { f.best = 2, f.decline = true, f.now = 3, f.w = 7, f.l = 8; }, false},
      {"S3", [](RetireFacts& f) { f.best = 3, f.decline = true, f.now = 5, f.w = 7, f.l = 8; }, true},
      {"S3", [](RetireFacts& f) { f.best = 3, f.decline = true, f.now = 4, f.w = 7, f.l = 8; }, false},
      {"S4", [](RetireFacts& f) { f.best = 4, f.decline = true, f.now = 5, f.w = 7, f.l = 8; }, true},
      {"S4", [](RetireFacts& f) { f.best = 4, f.decline = true, f.now = 4, f.w = 7, f.l = 8; }, false},
      {"S5", [](RetireFacts& f) { f.best = 5, f.decline = true, f.now = 6, f.w = 7, f.l = 8; }, true},
      {"S5", [](RetireFacts& f) { f.best = 5, f.decline = true, f.now = 5, f.w = 7, f.l = 8; }, false},
      {"S6", [](RetireFacts& f) { f.best = 6, f.decline = true, f.now = 7, f.w = 7, f.l = 8; }, true},
      {"S6", [](RetireFacts& f) { f.best = 6, f.decline = true, f.now = 6, f.w = 7, f.l = 8; }, false},
      {"S7", [](RetireFacts& f) { f.best = 9, f.decline = true, f.now = 9, f.w = 3, f.l = 4; }, true},
      {"S7", [](RetireFacts& f) { f.best = 7, f.decline = true, f.now = 7, f.w = 4, f.l = 4; }, false},
  };
  // No rule may hold on the unedited facts. Otherwise a case expecting true could pass because of
  // base() and say nothing about its edit.
  EXPECT_FALSE([] {
    for (const RetireRule& rule : kRetireRules) {
      if (rule.holds(base(), retiresettei2)) return true;
    }
    return false;
  }());
  for (const Case& c : cases) {
    RetireFacts f = base();
    c.edit(f);
    const int i = rule_index(c.rule);
    ASSERT_GE(i, 0) << c.rule;
    // The edited facts go into the failure message because the cases are unnamed and several share
    // a rule.
    EXPECT_EQ(kRetireRules[static_cast<std::size_t>(i)].holds(f, retiresettei2), c.holds)
        << c.rule << " age " << f.age << " now " << f.now << " best " << f.best << " " << f.w << "-" << f.l << ", "
        << f.w1 << "-" << f.l1;
  }
}

// Shows that Y3 reads its limit from the settings passed in and not from a constant: 8 losses hold
// by default, fail once entry 2 is raised to 10, and 10 losses hold again.
TEST(RetireRules, ASettingMovesItsThreshold) {
  RetireFacts f = base();
  f.now = 0;
  f.best = 0;
  f.l = 8;
  retiresettei2 = kRetiresettei2Default;
  const auto& y3 = kRetireRules[static_cast<std::size_t>(rule_index("Y3"))];
  EXPECT_TRUE(y3.holds(f, retiresettei2));
  retiresettei2[2] = 10;
  EXPECT_FALSE(y3.holds(f, retiresettei2));
  f.l = 10;
  EXPECT_TRUE(y3.holds(f, retiresettei2));
  // Puts the defaults back, since the array outlives this test.
  retiresettei2 = kRetiresettei2Default;
}

TEST(RetireRules, FactsCountDayMarksAndTheTournamentBefore) {
  RikisiRecord r{};
  r.age = 31;
  r.rouka_age = 30;
  // The arguments give 4-6 for the latest tournament and 9-6 for the one before. The double mark
  // set next on index 14 raises the wins from 4 to 5 and leaves the losses at 6.
  record_set(r, 4, 6, 9, 6);
  r.winflag[14] = 1;  // a day marked won and lost counts as a win
  r.lostflag[14] = 1;
  const RetireFacts f = retire_facts_of(r);
  EXPECT_EQ(f.w, 5);
  EXPECT_EQ(f.l, 6);
  EXPECT_EQ(f.w1, 9);
  EXPECT_EQ(f.l1, 6);
  EXPECT_TRUE(f.decline);
  // Decline needs an age above rouka_age: 31 against 30 counts, 31 against 31 does not.
  r.rouka_age = 31;
  EXPECT_FALSE(retire_facts_of(r).decline);
}

// Adds nothing to PeopleTest; it only gives these tests a suite name of their own.
class Retirement : public PeopleTest {};

TEST_F(Retirement, AtMostSixteenRetireInSlotOrder) {
  // Makes twenty wrestlers due under R1, in slots 700, 670 and so on down to 130. They are set
  // from the highest slot down, so a list in slot order cannot come from the order of these
  // writes.
  for (int k = 0; k < 20; ++k) rikisi_table[static_cast<std::size_t>(700 - 30 * k)].age = 41;
  ASSERT_EQ(retire_loop_run(), 0);
  ASSERT_EQ(sindesi_count, kRetireCap);
  // The list must rise by slot: k = 0 gives 700 - 570 = 130 and k = 15 gives 700 - 120 = 580. The
  // four beyond the cap, 610 to 700, are still 41 afterwards.
  for (int k = 0; k < kRetireCap; ++k) EXPECT_EQ(sindesi_list[static_cast<std::size_t>(k)], 700 - 30 * (19 - k));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(rikisi_table[static_cast<std::size_t>(700 - 30 * k)].age, 41);  // later passes
  EXPECT_EQ(rikisi_table[130].age, 15);
  // New ids continue after the existing wrestlers in the order the slots are refilled, so slot 130
  // gets kRikisiCount and slot 580, the sixteenth, gets 15 more.
  EXPECT_EQ(rikisi_table[130].rikisiID, kRikisiCount);  // the first recruit
  EXPECT_EQ(rikisi_table[580].rikisiID, kRikisiCount + 15);
  EXPECT_EQ(retire_count, kRetireCap);
  EXPECT_TRUE(testing_support::find_entry(11082) != nullptr);
}

TEST_F(Retirement, TheLastMemberOfAStableMarksItsRecruit) {
  // Stable 53 loses all but slot 52; the player's stable holds slot 0 alone.
  stables_open();
  // Slots 105, 158 and so on are the other members of stable 53. The counts are changed by hand
  // with each heyaID, because the last-member check depends on them agreeing.
  for (int s = 105; s < kRikisiCount; s += 53) {
    rikisi_table[static_cast<std::size_t>(s)].heyaID = 1;
    --heya_member_count[53];
    ++heya_member_count[1];
  }
  int mark = -1;
  ASSERT_EQ(heya_member_count[53], 1);
  // The retirement takes the man off the count and reports through mark that the stable is now
  // empty. recruit_make must then receive the same mark and slot, and it brings the count back to
  // 1.
  EXPECT_EQ(retire_effects_apply(52, mark), 0);
  EXPECT_EQ(mark, kLastMemberCom);
  EXPECT_EQ(heya_member_count[53], 0);
  ASSERT_EQ(recruit_make(52, mark), 0);
  EXPECT_EQ(rikisi_table[52].heyaID, 53);
  EXPECT_EQ(heya_member_count[53], 1);

  // Moves slot 0 from stable 1 to the player's stable and keeps both counts in step, so that he is
  // its only member.
  rikisi_table[0].heyaID = 0;
  --heya_member_count[1];
  heya_member_count[0] = 1;
  for (int k = 0; k < 3; ++k) click(300, 300);  // the notice, then the retirement card's two pages
  // Cleared so that the value left by stable 53 cannot pass for a new result.
  mark = -1;
  EXPECT_EQ(retire_effects_apply(0, mark), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(mark, kLastMemberOwn);
  EXPECT_TRUE(testing_support::drawn_at(testing_support::entry_name(11084), 187, 369));
  EXPECT_TRUE(testing_support::drawn_at(testing_support::entry_name(11085), 187, 385));
  // The recruit must land in the player's stable again and not in some other one, which would
  // leave the player with no wrestler.
  ASSERT_EQ(recruit_make(0, mark), 0);
  EXPECT_EQ(rikisi_table[0].heyaID, 0);
  EXPECT_EQ(heya_member_count[0], 1);
  EXPECT_EQ(seichou_kind[0], 1);

  // In own-wrestler mode the career card ends the game.
  heya_member_count[0] = 1;
  game_mode[kGameModePlayMode] = 2;
  mark = -1;
  click(300, 300);  // the career card
  // Here -1 does not mean an error: the game is over, and the caller learns it from the return
  // value together with the quit state.
  EXPECT_EQ(retire_effects_apply(0, mark), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(testing_support::drawn_at(testing_support::entry_name(14410), 187, 457));
}

TEST_F(Retirement, TheRetirementLineByCategory) {
  cateyouken = {1, 25, 60, 3, 20, 30, 12, 20};
  tosiyori_table[3].heyaID = -1;
  // Every stock is taken first, then rows 7 and 8 are vacated, which gives the two free stocks in
  // the expected lines. Row 8 also has a keishousha_tosiyoriID, so it is the one counted as owned.
  for (int row = 0; row < kTosiyoriStockEnd; ++row) tosiyori_table[static_cast<std::size_t>(row)].heyaID = 1;
  tosiyori_table[7].heyaID = -1;
  tosiyori_table[8].heyaID = -1;
  tosiyori_table[8].keishousha_tosiyoriID = 300;
  tosiyori_table[8].sisyou_flag = 1;  // lined up but a master's row: nobody rents it here
  struct Case {
    int saikoui;
    int makuuti, sekitori;
    std::string tail;
  };
  // With a best of 4, makuuti_basho 60 reaches category A and 20 reaches B. With a best of 5,
  // sekitori_basho 30 reaches B, while 29 leaves a bare line with no category, jinbou or stocks.
  // With a best of 6, even 99 and 99 write nothing.
  const std::vector<Case> cases = {
      {4, 60, 0, " Ａカテ要件クリア 人望77 空き株2(うち所有者あり1)\n"},
      {4, 20, 0, " Ｂカテ要件クリア 人望77 空き株2(うち所有者あり1)\n"},
      {5, 0, 30, " Ｂカテ要件クリア 人望77 空き株2(うち所有者あり1)\n"},
      {5, 0, 29, "\n"},
      {6, 99, 99, ""},  // below jyuuryou: no line
  };
  // Collects the lines of all cases, because the log is appended to from one retirement to the
  // next. Comparing the whole file at the end also proves that the last case added nothing.
  std::string expected;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int slot = 100 + static_cast<int>(i);
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
    r.saikoui_nameid = static_cast<std::int8_t>(cases[i].saikoui);
    r.age = 33;
    makuuti_basho[static_cast<std::size_t>(slot)] = cases[i].makuuti;
    sekitori_basho[static_cast<std::size_t>(slot)] = cases[i].sekitori;
    // This is the value printed as 人望77 in the category lines.
    houshoukin[static_cast<std::size_t>(slot)] = 77;
    click(300, 300);  // the retirement card of those who get one
    int mark = 0;
    ASSERT_EQ(retire_effects_apply(slot, mark), 0);
    if (cases[i].saikoui < 6) {
      expected += "Heya" + std::to_string(r.heyaID) + sj("部屋の") + "R" + std::to_string(slot) + sj("(33才、最高位") +
                  "Rank" + std::to_string(cases[i].saikoui) + sj(")が引退") + sj(cases[i].tail);
    }
  }
  EXPECT_EQ(folder.read_file("data/eventlog.txt"), expected);

  // A log that cannot be opened ends the pass with its message.
  std::filesystem::remove(folder / "data/eventlog.txt");
  // A directory under the log's name makes opening it for writing fail.
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  click(300, 300);
  int mark = 0;
  // A best of 4 earns a line, so this retirement has to open the log and meets the failure.
  rikisi_table[200].saikoui_nameid = 4;
  EXPECT_EQ(retire_effects_apply(200, mark), -1);
  EXPECT_TRUE(testing_support::message_pair_shown(11086));
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
