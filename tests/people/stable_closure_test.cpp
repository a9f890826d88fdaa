// A stable closing at its only elder's retirement: the fate of the faction it
// headed (none, dissolved, the sign kept by a name exchange or by a returned
// one-generation name, renamed) with jinbou ties, an elder in no faction;
// the moves of the wrestlers (same faction first, lowest id with room, never
// the player's stable, the cap of 20, wrestlers left when nothing has room,
// each move naming the stable its wrestler left)
// with debuglog.txt and temp_dat.dat; the files that cannot be written; the
// events and the summary on screen in both languages, none while
// fast-forwarding.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/text_field.h"
#include "model/ui_text.h"
#include "people/elder_retire.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people/stable_closure.h"
#include "platform/test_support.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::entry_name;
namespace t = plat::test;

TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
std::string heya_text(int h) { return text_of(heya_name[static_cast<std::size_t>(h)]); }

// Every stable 0-53 with its master in row h ("T<h>", former ring name
// "G<h>"), all in faction 2, headed by stable 1; faction 1 ("F1") headed by
// stable 5, whose master row 5 (66 years old) retires.
class StableClosure : public PeopleTest {
 protected:
  // The order matters. The elders are placed first, then row 5 moves to faction 1, and only then
  // are the elders per stable counted, since those counts are made from the rows. A test that
  // clears elders later has to count again.
  void SetUp() override {
    PeopleTest::SetUp();
    banduke_order_rebuild();
    for (int h = 0; h < kHeyaCount; ++h) elder(h, h, 2, 1, 100);
    row(5).itimonID = 1;
    row(5).age = 66;
    faction(1, "F1", 5);
    faction(2, "F2", 1);
    heya_tosiyori_counts_make();
    heyadokuritusettei = 1;
  }
  // The arguments are row, stable, faction, master flag and jinbou. A flag of 0 makes an elder who
  // is attached to the stable without leading it.
  static void elder(int r, int heya, int itimon, int sisyou, int jinbou) { elder_set(r, heya, itimon, sisyou, jinbou); }
  static void faction(int f, const char* name, int head) {
    text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, name);
    itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(head);
  }
  // Reads heyaID directly and not the member lists, so it also holds before those are rebuilt. The
  // result rises by slot, and the tests that pair wrestlers with targets rely on that.
  static std::vector<int> members_of(int h) {
    std::vector<int> m;
    for (int s = 0; s < kRikisiCount; ++s) {
      if (rikisi_table[static_cast<std::size_t>(s)].heyaID == h) m.push_back(s);
    }
    return m;
  }
  // A log that was never created reads as empty, so a test can expect "" without caring whether
  // the file exists.
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  // Fits only the names and the age given in SetUp; a case that puts another man at the head of
  // stable 5 has to give him T5, G5 and 66 as well.
  static std::string closure_line() { return sj("Heya5部屋師匠で元G5のT5親方(66才)が退職\nHeya5部屋は消滅します。\n"); }
  // The transfer lines of the log after the closure's own lines.
  static int transfer_lines(const std::string& log, const std::string& kind) {
    int n = 0;
    for (std::size_t at = log.find(sj(kind)); at != std::string::npos; at = log.find(sj(kind), at + 1)) ++n;
    return n;
  }
};

TEST_F(StableClosure, TheFateOfTheFactionTheStableHeaded) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::string fate_line;  // after the closure line; "" none
    std::function<void()> check;
  };
  // The stable's faction passes to the master with the most jinbou among its others. What happens
  // to the sign depends on the rows: a named stock that retires keeps its name in use by taking
  // the leader in, while a one-generation row such as 205 gives its name up, so the faction takes
  // the leader's name. The log calls the faction by the master's name, T5, and not by F1 from the
  // table.
  const std::vector<Case> cases = {
      {"it heads no faction: the row is freed, the faction stays",
       [] {
         itimon_table[1].omo_heyaID = 10;
         row(10).itimonID = 1;
       },
       "",
       [] {
         EXPECT_EQ(text_of(itimon_table[1].itimon_name), "F1");
         EXPECT_EQ(itimon_table[1].omo_heyaID, 10);
       }},
      {"no other master of the faction (an attached elder does not lead): it dissolves",
       [] { elder(60, 7, 1, 0, 900); }, "T5一門は消滅します\n",
       [] {
         // An empty name and a head of -1 mark a dissolved faction. The attached elder keeps its
         // id all the same, although his 900 jinbou could not save it.
         EXPECT_EQ(text_of(itimon_table[1].itimon_name), "");
         EXPECT_EQ(itimon_table[1].omo_heyaID, -1);
         EXPECT_EQ(row(60).itimonID, 1);
       }},
      {"a named stock: the leader of equal jinbou in the lower row exchanges names",
       [] {
         // Rows 30 and 12 tie at 500 and row 40 has 499, so row 12 leads: jinbou decides first,
         // then the lower row. Row 30 is listed before 12 to show that the order of these writes
         // plays no part.
         for (int r : {30, 12, 40}) row(r).itimonID = 1;
         row(30).jinbou = row(12).jinbou = 500;
         row(40).jinbou = 499;
         // These values differ from what the retiring man had, so finding them in row 5 afterwards
         // proves that the leader's whole record moved and not just his name.
         row(12).cate = 2;
         row(12).age = 58;
         row(12).riji_flag = 0x13;
         row(12).keishousha_rikisi = 100;
         row(12).keishousha_tosiyoriID = 70;
         elder(70, 12, 1, 0, 5);
       },
       "一門の看板を守るため、T5とT12は名跡交換。T12部屋はT5部屋に改称しました\n",
       [] {
         EXPECT_EQ(text_of(itimon_table[1].itimon_name), "F1");
         EXPECT_EQ(itimon_table[1].omo_heyaID, 12);
         EXPECT_EQ(heya_text(12), "T5");
         // The man from row 12 now sits in row 5. He has taken the name T5 but keeps his own
         // stable, age, jinbou, former ring name and successors.
         const TosiyoriRecord& r = row(5);
         EXPECT_EQ(text_of(r.tosiyori_name), "T5");
         EXPECT_EQ(r.heyaID, 12);
         EXPECT_EQ(r.itimonID, 1);
         EXPECT_EQ(r.age, 58);
         EXPECT_EQ(r.jinbou, 500);
         EXPECT_EQ(r.cate, 2);
         EXPECT_EQ(r.riji_flag, 0x13);
         EXPECT_EQ(r.sisyou_flag, 1);
         EXPECT_EQ(r.shuuninnen, 3);
         EXPECT_EQ(text_of(r.geneki_sikona), "G12");
         EXPECT_EQ(r.keishousha_rikisi, 100);
         EXPECT_EQ(r.keishousha_tosiyoriID, 70);
         const TosiyoriRecord& l = row(12);
         // The exchange leaves row 12 as the vacant one, so its successors must be cleared or they
         // would point from an empty stock.
         EXPECT_EQ(l.heyaID, -1);
         EXPECT_EQ(text_of(l.tosiyori_name), "T12");  // a vacant named stock keeps its name
         EXPECT_EQ(l.keishousha_rikisi, -1);
         EXPECT_EQ(l.keishousha_tosiyoriID, -1);
         EXPECT_EQ(l.sisyou_flag, 0);
         // Marked are both rows of the exchange and row 70, who belongs to the renamed stable. Row
         // 30 is in the same faction but nothing about him changed.
         for (int m : {5, 12, 70}) EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(m)], 1) << m;
         EXPECT_EQ(tosiyori_history_mark[30], 0);
       }},
      {"a named stock and a one-generation leader: he gives his name up",
       [] {
         // Row 25 steps down so that the one-generation elder in row 210 is the only master of
         // stable 25.
         row(25).sisyou_flag = 0;
         elder(210, 25, 1, 1, 900);
       },
       "一門の看板を守るため、T210はT5を取得襲名し、一代年寄を返上。T210部屋はT5部屋に改称しました\n",
       [] {
         EXPECT_EQ(itimon_table[1].omo_heyaID, 25);
         EXPECT_EQ(heya_text(25), "T5");
         EXPECT_EQ(row(5).heyaID, 25);
         EXPECT_EQ(row(5).cate, 1);
         EXPECT_EQ(row(5).jinbou, 900);
         EXPECT_EQ(row(5).sisyou_flag, 1);
         // Unlike a vacant named stock, a one-generation row loses its name too when it is freed.
         EXPECT_EQ(row(210).heyaID, -1);
         EXPECT_EQ(text_of(row(210).tosiyori_name), "");
       }},
      {"a one-generation master: the faction takes the leader's name",
       [] {
         // Replaces the master of stable 5 with a one-generation elder who has the same names and
         // age, so that the shared closure line still fits.
         tosiyori_clear(5);
         elder(205, 5, 1, 1, 100);
         row(205).age = 66;
         text_field_set(row(205).tosiyori_name, "T5");
         text_field_set(row(205).geneki_sikona, "G5");
         row(30).itimonID = 1;
         // A jinbou of 10 is enough, since no other master is left in faction 1. Row 80 is
         // attached to a stable of another faction's master and serves to test the history marks.
         row(30).jinbou = 10;
         elder(80, 44, 1, 0, 0);
       },
       "T5一門は名称をT30一門に変更しました\n",
       [] {
         EXPECT_EQ(text_of(itimon_table[1].itimon_name), "T30");
         EXPECT_EQ(itimon_table[1].omo_heyaID, 30);
         EXPECT_EQ(row(205).heyaID, -1);
         EXPECT_EQ(text_of(row(205).tosiyori_name), "");
         // The leader stays in his own row and stable here; only the faction's name and head
         // change.
         EXPECT_EQ(row(30).heyaID, 30);
         // With the faction renamed, its remaining elders are marked, including row 80, who lives
         // in a stable outside it.
         for (int m : {30, 80}) EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(m)], 1) << m;
       }},
      {"itimonID -1: in no faction, the faction of that id left alone", [] { row(5).itimonID = -1; }, "",
       [] { EXPECT_EQ(itimon_table[1].omo_heyaID, 5); }},
      {"itimonID 54: in no faction", [] { row(5).itimonID = 54; }, "",
       [] { EXPECT_EQ(itimon_table[1].omo_heyaID, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the edits of the case before, since each setup is written against the state SetUp
    // leaves.
    restart_program();
    fast_forward_mode = kFastForwardOn;  // nothing shown
    fast_forward_year = 99;
    c.setup();
    // The one-generation case has its master in row 205; in the others he is in row 5.
    const int r = row(205).heyaID == 5 ? 205 : 5;
    ASSERT_EQ(heya_close_by_retirement(r, 5), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
    const std::string expected = closure_line() + sj(c.fate_line);
    // Only the start is compared, because the transfer lines follow in the same log.
    EXPECT_EQ(log().substr(0, expected.size()), expected);
    EXPECT_EQ(transfer_lines(log(), "に移籍しました"), 14);  // the closed stable's 14 wrestlers
    EXPECT_EQ(heya_text(5), "");
    EXPECT_EQ(heya_tosiyori_count[5], 0);
    EXPECT_EQ(heya_with_tosiyori_count, 53);
    EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(r)], 1);
    // After an exchange or a returned name, row 5 holds the leader in stable 12 or 25, so it must
    // not look freed. Those cases check the vacated row themselves.
    if (row(r).heyaID != 12 && row(r).heyaID != 25) {  // freed: name and faction of a named stock stay
      EXPECT_EQ(row(r).heyaID, -1);
      EXPECT_EQ(row(r).age, 0);
      EXPECT_EQ(row(r).sisyou_flag, 0);
      EXPECT_EQ(row(r).geneki_rikisiID, -1);
    }
    c.check();
    // The log is appended to, so the next case would otherwise find these lines at its start.
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
}

TEST_F(StableClosure, WrestlersGoToTheSameFactionFirstThenTheLowestStableWithRoom) {
  // Faction 1: the player's stable 0 (room, never a target), the closing 5,
  // 10 (one place left), 20 (seven), headed by 10. Stable 1 is full, 2 has
  // four places, 3 has six.
  itimon_table[1].omo_heyaID = 10;
  for (int r : {0, 10, 20}) row(r).itimonID = 1;
  // Leaves stable 10 with 14 + 5 = 19 members, stable 1 with 14 + 6 = 20 and stable 2 with 14 + 2
  // = 16. The donors are high-numbered stables, which the moves never reach.
  members_move(40, 10, 5);
  members_move(41, 1, 6);
  members_move(42, 2, 2);
  // Taken before the closure, since afterwards nothing in the table tells who came from stable 5.
  const std::vector<int> closed = members_of(5);
  ASSERT_EQ(closed.size(), 14u);
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 99;
  ASSERT_EQ(heya_close_by_retirement(5, 5), 0);

  // The first goes to stable 10, which is then full, and seven go to 20, which had 13. The faction
  // has no more room, since stable 0 is never used. The other six start from the lowest id: 1 is
  // full, 2 takes four, 3 the last two.
  const std::vector<int> to = {10, 20, 20, 20, 20, 20, 20, 20, 2, 2, 2, 2, 3, 3};
  std::string moves;
  for (std::size_t i = 0; i < closed.size(); ++i) {
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(closed[i])].heyaID, to[i]) << closed[i];
    // Each move is stored as wrestler and target, both as four bytes with the lowest first. Slot
    // 693 is 0x2B5 and so becomes B5 02 00 00; fourteen moves make 112 bytes.
    for (int v : {closed[i], to[i]}) {
      for (int b = 0; b < 4; ++b) moves += static_cast<char>((v >> (8 * b)) & 0xff);
    }
  }
  EXPECT_EQ(folder.read_file("temp_dat.dat"), moves);
  for (int h : {1, 10, 20, 2}) EXPECT_EQ(heya_member_count[static_cast<std::size_t>(h)], 20) << h;
  EXPECT_EQ(heya_member_count[3], 16);
  EXPECT_EQ(heya_member_count[0], 0);
  EXPECT_EQ(heya_member_count[5], 0);
  // Merely appended, the first man moved would stand at the end of the list; he stands first.
  EXPECT_EQ(heya_members[10][0], closed[0]);  // the member lists are rebuilt

  const std::string lg = log();
  EXPECT_NE(lg.find(sj("R4はHeya5部屋の消滅に伴いHeya10部屋に移籍しました(同一門)\n")), std::string::npos);
  EXPECT_NE(lg.find(sj("R693はHeya5部屋の消滅に伴いHeya3部屋に移籍しました(他一門)\n")), std::string::npos);
  EXPECT_EQ(transfer_lines(lg, "(同一門)"), 8);
  EXPECT_EQ(transfer_lines(lg, "(他一門)"), 6);

  // The trace: the counts, each move before and after, the counts after each round.
  const std::string trace = folder.read_file("debuglog.txt");
  // Builds one block of counts as the trace writes it. Stable 0 has nobody, 1 to 19 have 14 and
  // the rest 13 unless listed in changed. Numbers are padded to two places, and a blank line ends
  // the block.
  auto counts = [](std::vector<std::pair<int, int>> changed) {
    std::string s;
    for (int h = 0; h < kHeyaCount; ++h) {
      int n = h == 0 ? 0 : h <= 19 ? 14 : 13;
      for (auto [k, v] : changed) {
        if (k == h) n = v;
      }
      char buf[8];
      std::snprintf(buf, sizeof buf, "%2d", n);
      s += sj("部屋ID" + std::to_string(h) + "所属人数　" + buf + "人\n");
    }
    return s + "\n";
  };
  // These are the counts after the three members_move calls: the donors drop from 13 to 8, 7 and
  // 11.
  const std::string start = counts({{10, 19}, {40, 8}, {1, 20}, {41, 7}, {2, 16}, {42, 11}});
  const std::string first =
      sj("同一門部屋ID5→同一門部屋ID10\n14→19\nheyabandukejunid[5][0]\n同一門部屋ID5→同一門部屋ID10\n13→20\n\n");
  EXPECT_EQ(trace.substr(0, start.size() + first.size()), start + first);
  // Joins the counts after the faction round to the first move of the next one, so a match proves
  // that they follow each other. Stable 5 has 6 left and 20 is full; the move takes them from 6
  // and 16 to 5 and 17.
  const std::string round2 = counts({{10, 20}, {40, 8}, {1, 20}, {41, 7}, {2, 16}, {42, 11}, {5, 6}, {20, 20}}) +
                             sj("部屋ID5→部屋ID2\n6→16\nheyabandukejunid[5][0]\n部屋ID5→部屋ID2\n5→17\n\n");
  EXPECT_NE(trace.find(round2), std::string::npos);
  const std::string end = counts({{10, 20}, {40, 8}, {1, 20}, {41, 7}, {2, 20}, {42, 11}, {5, 0}, {20, 20}, {3, 16}});
  // Guards the subtraction below: on a shorter trace the unsigned result would wrap and substr
  // would throw.
  ASSERT_GE(trace.size(), end.size());
  EXPECT_EQ(trace.substr(trace.size() - end.size()), end);
}

// A closure also moves wrestlers out of other stables that have no elder, so the log must name the
// stable each man really left and not the one closing now.
TEST_F(StableClosure, EachMoveNamesTheStableTheWrestlerLeft) {
  struct Case {
    const char* what;
    std::function<void()> setup;
  };
  const std::vector<Case> cases = {
      {"a stable without an elder that still bears its name", [] { tosiyori_clear(9); }},
      {"a stable closed earlier in the pass, wrestlers left in it",
       [this] {
         row(9).age = 66;
         // A failed ASSERT inside a lambda leaves only the lambda, so the test itself would go on.
         ASSERT_EQ(heya_close_by_retirement(9, 9), 0);
         ASSERT_EQ(members_of(9).size(), 0u);
         // Puts three men back into the closed stable. Closing empties the stable's name, yet
         // their lines must still say Heya9.
         members_move(1, 9, 3);
         // Drops the lines of the first closure, and those of the case before, so that only the
         // second closure is counted.
         std::filesystem::remove(folder / "data/eventlog.txt");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = 99;
    c.setup();
    // Read after the setup and before the closure, when it holds exactly those who still have to
    // leave stable 9.
    const std::vector<int> left = members_of(9);
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(heya_close_by_retirement(5, 5), 0);
    const std::string lg = log();
    for (int s : left) {
      EXPECT_NE(lg.find(sj("R" + std::to_string(s) + "はHeya9部屋の消滅に伴い")), std::string::npos) << s;
    }
    for (int s : members_of(5)) ADD_FAILURE() << "left in the closed stable: " << s;
    EXPECT_EQ(transfer_lines(lg, "はHeya5部屋の消滅に伴い"), 14);
    // The total rules out extra moves: 14 from stable 5 plus 14 in the first case or 3 in the
    // second.
    EXPECT_EQ(transfer_lines(lg, "に移籍しました"), 14 + static_cast<int>(left.size()));
  }
}

TEST_F(StableClosure, WrestlersStayWhenNoStableHasRoomAndEachClosureStartsItsFilesAfresh) {
  // Old content shows that the file is emptied even when no move is written to it.
  folder.write_file("temp_dat.dat", "old moves");
  // Only stables 1 and 2 keep an elder, both full; the others' wrestlers stay too.
  for (int h = 3; h < kHeyaCount; ++h) tosiyori_clear(h);
  tosiyori_clear(0);
  // Six more bring stables 1 and 2 from 14 to the cap of 20.
  members_move(30, 1, 6);
  members_move(31, 2, 6);
  // Elders were cleared after SetUp had counted them, so the counts must be made again before the
  // transfer uses them.
  heya_tosiyori_counts_make();
  click(300, 300);
  // Called directly, without closing a stable first, so neither closure nor faction lines reach
  // the log.
  ASSERT_EQ(heya_members_transfer_after_closure(2), 0);
  // The summary still shows its title and the wait line.
  EXPECT_TRUE(testing_support::drawn_at(entry_name(10951), 20, 20));
  EXPECT_TRUE(testing_support::drawn_at(entry_name(kNoticeWaitEntry), 20, 457));
  // The first move would be drawn at this place.
  EXPECT_EQ(testing_support::find_at(20, 40), nullptr);
  EXPECT_EQ(folder.read_file("temp_dat.dat"), "");
  EXPECT_EQ(members_of(5).size(), 14u);
  EXPECT_EQ(heya_with_tosiyori_count, 1);
  EXPECT_EQ(log(), "");
  const std::string trace = folder.read_file("debuglog.txt");
  EXPECT_EQ(trace.substr(0, trace.size() / 3),
            trace.substr(trace.size() / 3, trace.size() / 3));  // three equal count blocks
}

TEST_F(StableClosure, AFileThatCannotBeWrittenEndsThePass) {
  struct Case {
    const char* file;
    bool same_faction_target;  // else the faction dissolves and every move goes to another
    int message;
  };
  // The debug trace and the move file each have one message for the faction round and another for
  // the round after it, so both rounds are tried. The event log fails earlier, at the closure
  // line.
  for (const Case c :
       {Case{"data/eventlog.txt", true, 10914}, Case{"debuglog.txt", true, 10933}, Case{"temp_dat.dat", true, 10937},
        Case{"debuglog.txt", false, 10941}, Case{"temp_dat.dat", false, 10945}}) {
    SCOPED_TRACE(std::string(c.file) + (c.same_faction_target ? " same faction" : " other faction"));
    restart_program();
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = 99;
    // Gives faction 1 a second stable with room, so the first move and its writes belong to the
    // faction round.
    if (c.same_faction_target) row(10).itimonID = 1;
    // The path may hold a file from an earlier case, and create_directories cannot put a directory
    // over it.
    std::filesystem::remove_all(folder / c.file);
    std::filesystem::create_directories(folder / c.file);
    // The message waits for a click even though fast-forwarding hides the other screens.
    click(300, 300);
    EXPECT_EQ(heya_close_by_retirement(5, 5), -1);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(testing_support::message_pair_shown(c.message));
    // Frees the name again, since later cases must be able to write this file.
    std::filesystem::remove_all(folder / c.file);
  }
}

// ---- screens -----------------------------------------------------------------------------
TEST_F(StableClosure, TheEventsAndTheSummaryAreShownInTurn) {
  // The texts are replaced by bare formats that repeat their arguments, so the checks below show
  // which value stands in which place.
  testing_support::set_entry(10916, "E10916 %s %s %s %d %s");
  testing_support::set_entry(10924, "E10924 %s %s");
  testing_support::set_entry(10925, "E10925 %s %s");
  testing_support::set_entry(10952, "E10952 %s %s %s");
  testing_support::set_entry(10953, "E10953 %s %d %s %s");
  row(12).itimonID = 1;
  members_move(12, 40, 6);  // stable 12 takes in eight wrestlers; the rest go to stable 1
  // Gives slot 57 a number to print. Slot 4, with Rank3, uses entry 10952, which has no place for
  // a number; the others use 10953.
  rikisi_table[57].banduke_suuji = 7;
  keep_frames();
  // One click each for the closure notice, the name exchange and the summary. They are queued
  // beforehand because the call returns only when all three have been dismissed.
  for (int i = 0; i < 3; ++i) click(300, 300);
  ASSERT_EQ(heya_close_by_retirement(5, 5), 0);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_TRUE(frame_has(frames[0], "E10916 Heya5 G5 T5 66 Heya5", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[0], entry_name(10917), 3 + kNoticeMargin, 240));
  EXPECT_TRUE(frame_has(frames[1], "E10924 T5 T12", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[1], "E10925 T12 T5", 3 + kNoticeMargin, 385));
  EXPECT_TRUE(frame_has(frames[1], entry_name(10928), 3 + kNoticeMargin, 240));
  const Frame& summary = frames[2];
  EXPECT_TRUE(frame_has(summary, entry_name(10951), 20, 20));
  // The summary is made after the renaming, so the target appears under its new name. The moves
  // stand 20 apart from y = 40, which puts the fourteenth at 300.
  EXPECT_TRUE(frame_has(summary, "E10952 Rank3 R4 T5", 20, 40));  // stable 12 now bears the name T5
  EXPECT_TRUE(
      frame_has(summary, "E10953 Rank" + std::to_string(rikisi_table[57].banduke_nameid) + " 7 R57 T5", 20, 60));
  EXPECT_TRUE(frame_has(summary, "E10953 Rank" + std::to_string(rikisi_table[693].banduke_nameid) + " 0 R693 Heya1", 20,
                        40 + 20 * 13));
  EXPECT_TRUE(frame_has(summary, entry_name(kNoticeWaitEntry), 20, 457));
}

TEST_F(StableClosure, NothingIsShownWhileFastForwardingAndTheLinesFitInBothLanguages) {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  // The log must still be complete, since only the screens are skipped.
  ASSERT_EQ(heya_close_by_retirement(5, 5), 0);
  EXPECT_EQ(t::present_count(), 0);
  EXPECT_EQ(transfer_lines(log(), "に移籍しました"), 14);

  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    // The cast is needed because a std::uint8_t would be printed as a character.
    SCOPED_TRACE(static_cast<int>(lang));
    // Fast-forwarding is not switched on again after this restart, so the screens are shown this
    // time.
    restart_program();
    frames.clear();
    ASSERT_TRUE(folder.copy_supplied("lang"));
    // The language must be set and the files copied before ui_text_load, which reads the texts for
    // the chosen language.
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    const bool jp = lang == 0;
    for (int c = 0; c < 10; ++c)
      text_field_set(banduke_name[static_cast<std::size_t>(c)], sj(jp ? "前頭" : "Maegasira"));
    auto name = [&](int r, const char* jpn, const char* eng) {
      text_field_set(row(r).tosiyori_name, sj(jp ? jpn : eng));
    };
    // Long names in every place of the texts test how the lines fit. In the second pass the same
    // rows get Latin names, whose widths differ.
    name(5, "九重錦", "Kokonoenish");
    name(12, "佐渡ヶ嶽", "Sadogatake");
    text_field_set(row(5).geneki_sikona, sj(jp ? "千代の富士" : "Chiyonofuji"));
    text_field_set(heya_name[5], sj(jp ? "大嶽海" : "Otakeumi"));
    text_field_set(heya_name[1], sj(jp ? "二子山" : "Futagoyama"));
    for (int s : {4, 57, 693})
      text_field_set(sikona_table[static_cast<std::size_t>(s)], sj(jp ? "若乃花勝" : "Wakanohana"));
    row(12).itimonID = 1;
    members_move(12, 40, 6);
    keep_frames();
    for (int i = 0; i < 3; ++i) click(300, 300);
    ASSERT_EQ(heya_close_by_retirement(5, 5), 0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frame_has(frames[2], ui(10951), 20, 20));
    EXPECT_NE(std::string(ui(10951)).substr(0, 1), "E");  // the authored table, not the test's
    // A line that failed to fit and was broken or dropped would change this number.
    EXPECT_EQ(frames[2].size(), 16u);                     // title, fourteen moves, footer
    // Keeps the picture for viewing, one per language. HasFailure covers the whole test, so a
    // failure in the first language also keeps the second one's summary.
    if (HasFailure()) testing_support::frame_keep(std::string("stable_closure_summary_") + (jp ? "jpn" : "eng"));
  }
}

}  // namespace
