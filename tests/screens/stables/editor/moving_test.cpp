// The stable chooser of an elder and what it decides: every line of the
// decision, an attached elder's move, the founding with its draws, its
// followers and protected wrestler, the event lines and history rows, the
// chooser's grid, keys and panel pages, and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/moving.h"
#include "screens/stables/links.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

// Slot 45 lies on the chooser's second grid page: 45 / 40 is page 1 and 45 % 40 is slot 5, so
// reaching it takes a page flip and a slot click.
constexpr int kEmptySlot = 45;

// Fixture for the chooser tests. Input is queued with the helpers below before the call under
// test, which consumes it while it runs; a test must therefore queue its clicks in the order the
// screens will ask for them. The helpers that read back tables, log and history files serve the
// checks afterwards.
class Moving : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    game_mode[kGameModePlayMode] = 0;
    // The player's stable is 0, so row 0, its master, takes the branches reserved for the player's
    // own master.
    own_heya = 0;
    // Stables 0-39 have a master each, in factions 0-3 by stable number;
    // faction 5 is stable 10's alone. Slots 40-53 are empty: their wrestlers
    // went to stables 0-39.
    for (int h = 0; h < 40; ++h) elder(h, h, h % 4, true);
    // Faction f is headed by stable f. Stable 4 belongs to faction 0 but does not head it, which
    // makes row 4 the "not the head" master of the tests.
    for (int f = 0; f < 4; ++f) faction(f, f);
    // The loop above put master 10 in faction 10 % 4 = 2, so this must come after it. Faction 5
    // then has a single stable and disappears or moves with that stable.
    tosiyori_table[10].itimonID = 5;
    faction(5, 10);
    // Three attached elders of stable 4 that differ in cate alone: with 1 or 4 an elder may found
    // a stable, with 3 he is refused. Together with master 4 the stable has four elders.
    elder(50, 4, 0, false).cate = 1;
    elder(51, 4, 0, false).cate = 3;
    elder(52, 4, 0, false).cate = 4;
    // A second elder for stable 6 beside its master, so the stable counts two before anybody moves
    // in.
    elder(201, 6, 2, false);
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      // A wrestler of stable 44 goes to 44 % 40 = 4, one of stable 50 to 10. This fills stables
      // 0-13 further, which the tests on the limit of 20 wrestlers and on the follower draw depend
      // on.
      if (r.heyaID >= 40) r.heyaID = static_cast<std::int8_t>(s % 40);
    }
    // A founding takes this serial for the new stable and advances it, so the tests expect 300 in
    // the record and 301 here.
    heya_serial_next = 300;
    // The elder counts, wrestler counts and member lists are derived from the rows written above.
    // Any direct write to a heyaID needs this call before those are read.
    heya_tosiyori_recount();
    // The remove call also takes away an empty directory, so the directory a test puts in the
    // log's place does not outlast a new setup.
    std::filesystem::remove(folder / "data/eventlog.txt");
    // Rows are appended to these files, so leftovers would spoil the row counts of history_rows.
    for (const int r : {4, 50, 51, 52}) {
      std::filesystem::remove(folder / ("data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat"));
    }
  }
  // The chooser's selection of stable `heya` from page 0 slot 0.
  static void select(int heya) {
    // The chooser opens on page 0 with slot 0 selected, and flipping the page selects slot 0 of
    // the new page. Stable 45 therefore needs the flip and a click on slot 5, stable 40 the flip
    // alone, stable 6 one click, and stable 0 no input.
    if (heya >= 40) tap(174, 86);
    if (heya % 40 != 0) tap_button_a(heya % 40);
  }
  // The rectangles of this and the next three helpers start where the button labels are drawn:
  // decide at 120,30, back at 5,30, execute at 400,100 and cancel at 100,100. A changed layout has
  // to be followed here.
  static void decide() { tap_centre(120, 30, 152, 46); }
  static void back() { tap_centre(5, 30, 85, 46); }
  static void execute() { tap_centre(400, 100, 448, 116); }
  static void cancel_form() { tap_centre(100, 100, 180, 116); }
  // A click clear of the buttons above, used to dismiss a message, a result or a list that waits
  // for input.
  static void press_on() { tap(300, 300); }
  // A missing log reads as empty, so comparing with an empty string covers both no file and no
  // line written.
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  // The row count is the file size divided by the fixed row size; a missing file counts as no
  // rows, and an incomplete last row would be dropped by the division.
  std::size_t history_rows(int row) const {
    const std::string p = "data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat";
    return folder.exists(p) ? folder.read_file(p).size() / kHyojiTosiyoriRowBytes : 0;
  }
  // Byte copy of the five record tables, compared before and after a call to prove that nothing
  // was changed. The serial counter and the derived counts are not part of it, so a test that
  // cares about those checks them separately.
  static std::vector<char> tables() {
    std::vector<char> b;
    const auto add = [&b](const void* p, std::size_t n) {
      const auto* c = static_cast<const char*>(p);
      b.insert(b.end(), c, c + n);
    };
    add(&tosiyori_table, sizeof tosiyori_table);
    add(&itimon_table, sizeof itimon_table);
    add(&heya_table, sizeof heya_table);
    add(&heya_name, sizeof heya_name);
    add(&rikisi_table, sizeof rikisi_table);
    return b;
  }
  // The source literals are UTF-8 while the game's log and names are CP932, so expected text has
  // to be converted before a byte comparison.
  static std::string u(const char* utf8) { return plat::cp932_from_utf8(utf8); }
  // The wrestlers of `heya` in its list order.
  static std::vector<std::int32_t> members(int heya) {
    // Negative entries are unused places and are skipped. The list runs from the best wrestler to
    // the lowest, and tests rely on this: front() is the best, back() the first to follow a
    // founder.
    std::vector<std::int32_t> out;
    for (const std::int32_t s : heya_members[static_cast<std::size_t>(heya)]) {
      if (s >= 0) out.push_back(s);
    }
    return out;
  }
};

// Walks through the branches of the decision without letting one take effect: a refusal is
// dismissed, a confirmation is cancelled. In both cases the tables and the log must be as before.
TEST_F(Moving, DecisionRefusalsAndConfirmations) {
  struct Case {
    const char* what;
    int row, heya;
    std::function<void()> setup;
    int entry;             // a refusal's first entry, or the confirmation's question
    std::string question;  // the question's text; empty for a refusal
  };
  const auto nothing = [] {};
  // Taking stable 39's master away leaves 39 stables with an elder. That turns the question to a
  // leaving master into a refusal, 10271 into 10276 and 10280 into 10285, but not the one about an
  // empty slot, which closes no stable on balance.
  const auto thirty_nine = [] { tosiyori_table[39].heyaID = -1; };
  const Case cases[] = {
      {"master to his own stable", 4, 4, nothing, 10294, ""},
      {"attached to his own stable", 50, 4, nothing, 10294, ""},
      {"attached heir of a held stock", 50, 6, [] { tosiyori_table[7].keishousha_tosiyoriID = 50; }, 10292, ""},
      // A vacant elder row holds nothing: the heir it names is no heir.
      {"heir of a vacant row only", 50, 6, [] { tosiyori_table[100].keishousha_tosiyoriID = 50; }, 10287,
       fmt(10287, "T50", "H4", "H6")},
      {"attached to a stable", 50, 6, nothing, 10287, fmt(10287, "T50", "H4", "H6")},
      {"master with a wrestler heir", 4, 6, [] { tosiyori_table[4].keishousha_rikisi = 58; }, 10267, ""},
      {"master with an elder heir", 4, 6, [] { tosiyori_table[4].keishousha_tosiyoriID = 50; }, 10267, ""},
      {"master of the player's stable", 0, 6, nothing, 10269, ""},
      {"head of a one-stable faction", 10, 6, nothing, 10271, fmt(10271, "T10")},
      // A vacant elder row holds nothing: it is no faction head in the count of heads.
      {"its vacant old master row keeps the flag", 10, 6, [] { elder(60, 11, 5, true).heyaID = -1; }, 10271,
       fmt(10271, "T10")},
      {"head of a one-stable faction, 39 stables", 10, 6, thirty_nine, 10276, ""},
      {"head of a faction with other stables", 1, 6, nothing, 10278, ""},
      {"not the head", 4, 6, nothing, 10280, fmt(10280, "T4")},
      {"faction-less master", 4, 6, [] { tosiyori_table[4].itimonID = -1; }, 10280, fmt(10280, "T4")},
      {"not the head, 39 stables", 4, 6, thirty_nine, 10285, ""},
      {"master of the player's stable to an empty slot", 0, kEmptySlot, nothing, 10249, ""},
      {"master to an empty slot", 4, kEmptySlot, nothing, 10251, fmt(10251, "H4")},
      {"master to an empty slot, 39 stables", 4, kEmptySlot, thirty_nine, 10251, fmt(10251, "H4")},
      {"attached heir to an empty slot", 50, kEmptySlot, [] { tosiyori_table[4].keishousha_tosiyoriID = 50; }, 10265,
       ""},
      {"cate 1 founds", 50, kEmptySlot, nothing, 10258, fmt(10258, "T50")},
      {"cate 4 founds", 52, kEmptySlot, nothing, 10258, fmt(10258, "T52")},
      {"cate 3 may not", 51, kEmptySlot, nothing, 10263, ""},
      {"a wrestler reserved for his stock", 50, kEmptySlot, [] { tosiyori_table[50].keishousha_rikisi = 58; }, 10263,
       ""},
      {"slot 53", 50, 53, nothing, 10258, fmt(10258, "T50")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Setups overwrite elder and faction rows, so each case has to start from the fixture's state
    // again.
    restart_program();
    c.setup();
    // The setups write rows directly; without the recount the decision would see the old number of
    // elders per stable.
    heya_tosiyori_recount();
    // Taken after the setup and the recount, so that only changes made by the chooser can show up
    // as a difference.
    const auto before = tables();
    // Otherwise text drawn by an earlier case could satisfy the checks of this one.
    plat::test::clear_drawn_text();
    select(c.heya);
    decide();
    // The two outcomes wait for different input: a refusal for one click anywhere, a confirmation
    // for one of its buttons.
    if (c.question.empty()) {
      press_on();
    } else {
      cancel_form();
    }
    tosiyori_heya_move_choose(c.row);
    if (c.question.empty()) {
      // A refusal uses two consecutive entries. A confirmation uses the question's entry, then
      // entry + 2 for its second line, + 3 for the cancel button and + 4 for the execute button:
      // question 10287 goes with 10289, 10290 and 10291.
      EXPECT_TRUE(drawn_at(fmt(c.entry), 100, 200));
      EXPECT_TRUE(drawn_at(fmt(c.entry + 1), 100, 300));
    } else {
      EXPECT_TRUE(drawn_at(c.question, 100, 200));
      EXPECT_TRUE(drawn_at(fmt(c.entry + 2), 100, 250));
      EXPECT_TRUE(drawn_at(fmt(c.entry + 3), 100, 100));
      EXPECT_TRUE(drawn_at(fmt(c.entry + 4), 400, 100));
    }
    EXPECT_TRUE(tables() == before);
    EXPECT_EQ(log(), "");
    EXPECT_LE(plat::test::queued_events(), 3);  // no more than the last click's release
  }
}

// The simplest move that takes effect: elder 50 goes from stable 4 to stable 6 and no wrestler,
// stable name or faction record is involved.
TEST_F(Moving, AttachedElderMoves) {
  select(6);
  decide();
  execute();
  // One click for the result notice, after the one on the execute button.
  press_on();
  tosiyori_heya_move_choose(50);
  const TosiyoriRecord& t = tosiyori_table[50];
  EXPECT_EQ(t.heyaID, 6);
  EXPECT_EQ(t.itimonID, 2);  // the faction of stable 6's first row
  EXPECT_EQ(t.sisyou_flag, 0);
  // Stable 4 goes from four elders to three and stable 6 from two to three, so the counts are kept
  // up to date by the move itself.
  EXPECT_EQ(heya_tosiyori_count[4], 3);
  EXPECT_EQ(heya_tosiyori_count[6], 3);
  const std::string line = "T50(" + std::to_string(t.age) + "才)親方がH4部屋からH6部屋に移籍しました(編集)\n";
  EXPECT_EQ(log(), u(line.c_str()));
  // The move is recorded in the history of the elder who moved; the master he leaves gets no row.
  EXPECT_EQ(history_rows(50), 1u);
  EXPECT_EQ(history_rows(4), 0u);
  EXPECT_TRUE(drawn_at(fmt(10529, "T50", t.age, "H4", "H6"), 3 + kNoticeMargin, 369));
  EXPECT_TRUE(drawn_at(fmt(10530), 3 + kNoticeMargin, 240));
  // The first elder row of the new stable in row order gives the faction.
  elder(41, 40, 3, false);
  // Row 42 is the master but row 41 comes first, so expecting faction 3 and not 1 shows that the
  // row order decides, not the master flag.
  elder(42, 40, 1, true);
  press_on();
  // The arguments are the elder's row, the new stable and the old one; calling it directly skips
  // the chooser and its question.
  tosiyori_heya_move(201, 40, 6);
  EXPECT_EQ(tosiyori_table[201].itimonID, 3);
}

// Follows one founding from the question to the transfer list, with both draws scripted so that
// the points, the followers and the texts can be predicted.
TEST_F(Moving, FoundingDrawsFollowersAndRecord) {
  // Leftovers in the slot's record. A founding has to reset them, or the new stable would inherit
  // another one's titles, balances and bonus.
  heya_table[kEmptySlot].best_rank_class = 1;
  heya_table[kEmptySlot].yuushou_count = 7;
  heya_table[kEmptySlot].offer_balance[3] = 5;
  heya_table[kEmptySlot].member_bonus = 4;
  const std::vector<std::int32_t> list = members(4);
  const std::int32_t c = heya_member_count[4];
  ASSERT_EQ(static_cast<std::int32_t>(list.size()), c);
  // The follower draw is bounded by a quarter of the wrestlers, so at least 12 are needed for the
  // scripted 2 to be a possible answer: 12 / 4 = 3.
  ASSERT_GE(c, 12);
  // The master's reserved heir is the second lowest; the draws give 1500
  // points and three followers.
  const std::int32_t kept = list[list.size() - 2];
  tosiyori_table[4].keishousha_rikisi = kept;
  // Followers are taken from the bottom of the list upwards, passing over the reserved heir: last,
  // third from last, fourth from last.
  const std::vector<std::int32_t> followers{list[list.size() - 1], list[list.size() - 3], list[list.size() - 4]};
  // The last follower taken is the best placed of the three. He gets a rank of his own, so the new
  // stable's best rank can be traced to him: class 5, number 12.
  RikisiRecord& best = rikisi_table[static_cast<std::size_t>(followers.back())];
  best.banduke_nameid = 5;
  best.banduke_suuji = 12;
  // The first answer is for the points, 1000 + 1500 = 2500, the second for the followers, 1 + 2 =
  // 3. Swapping the draws in the code would break both results.
  plat::test::script_rand({1500, 2});
  select(kEmptySlot);
  decide();
  execute();
  // Two clicks: one for the founding's result, one for the list of transferred wrestlers.
  press_on();
  press_on();
  tosiyori_heya_move_choose(50);
  // Checks the bounds as well as the number and order of the draws: points first, then followers.
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{2000, c / 4}));
  const TosiyoriRecord& t = tosiyori_table[50];
  EXPECT_EQ(t.heyaID, kEmptySlot);
  EXPECT_EQ(t.sisyou_flag, 1);
  EXPECT_EQ(t.itimonID, 0);
  EXPECT_STREQ(heya_name[kEmptySlot].data(), "T50");
  const HeyaRecord& h = heya_table[kEmptySlot];
  EXPECT_EQ(h.points, 2500);
  EXPECT_EQ(h.heya_serial, 300);
  EXPECT_EQ(heya_serial_next, 301);
  EXPECT_EQ(h.founded_year, 20);
  EXPECT_EQ(h.founded_month, 5);
  EXPECT_EQ(h.offer_balance[3], 0);
  EXPECT_EQ(h.member_bonus, 0);
  EXPECT_EQ(h.yuushou_count, 0);
  EXPECT_EQ(h.yokoduna_count, 0);
  EXPECT_EQ(h.best_rank_class, 5);
  EXPECT_EQ(h.best_rank_number, 12);
  for (const std::int32_t s : followers) EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].heyaID, kEmptySlot) << s;
  // The reserved heir stays although his place near the bottom of the list would have made him the
  // second follower.
  EXPECT_EQ(rikisi_table[static_cast<std::size_t>(kept)].heyaID, 4);
  EXPECT_EQ(heya_member_count[4], c - 3);
  EXPECT_EQ(heya_member_count[kEmptySlot], 3);
  // The followers' lines come before the founder's own line, in the order in which they were
  // picked.
  std::string lines;
  for (const std::int32_t s : followers) lines += sikona(s) + "はT50親方と共にT50部屋に移籍しました(編集：新設)\n";
  lines += "T50(" + std::to_string(t.age) + "才)親方がH4部屋から独立し、T50部屋を立ち上げました(編集)\n";
  EXPECT_EQ(log(), u(lines.c_str()));
  EXPECT_EQ(history_rows(50), 1u);
  EXPECT_TRUE(drawn_at(fmt(10487, "T50", t.age, "H4", "T50"), 3 + kNoticeMargin, 369));
  EXPECT_TRUE(drawn_at(fmt(10488), 3 + kNoticeMargin, 240));
  // temp_dat.dat holds the moves in order; the list shows them.
  const std::string temp = folder.read_file("temp_dat.dat");
  // Each move takes eight bytes: the wrestler's number and his new stable, as two 32-bit integers.
  ASSERT_EQ(temp.size(), 8 * followers.size());
  for (std::size_t n = 0; n < followers.size(); ++n) {
    std::int32_t entry[2];
    // Copied out because the string's bytes need not be aligned for a 32-bit integer.
    std::memcpy(entry, temp.data() + 8 * n, sizeof entry);
    EXPECT_EQ(entry[0], followers[n]);
    EXPECT_EQ(entry[1], kEmptySlot);
  }
  EXPECT_TRUE(drawn_at(fmt(10491), 20, 20));
  const std::string rank0 = text_of(banduke_name[0]);
  // The list has one line per wrestler, 20 pixels apart. Entry 10492 shows the rank name alone,
  // 10493 also the number within the rank, which the third follower has with 12.
  EXPECT_TRUE(drawn_at(fmt(10492, rank0, sikona(followers[0]), "T50"), 20, 40));
  EXPECT_TRUE(drawn_at(fmt(10492, rank0, sikona(followers[1]), "T50"), 20, 60));
  EXPECT_TRUE(drawn_at(fmt(10493, text_of(banduke_name[5]), 12, sikona(followers[2]), "T50"), 20, 80));
  EXPECT_TRUE(drawn_at(fmt(kNoticeWaitEntry), 3 + kNoticeMargin, 457));
}

// A master who joins another stable closes his own: its elders come along as attached elders, its
// wrestlers follow while there is room, and a faction that loses its last stable is dissolved.
TEST_F(Moving, MasterLeavesAndHisStableCloses) {
  struct Case {
    const char* what;
    int row, old_heya;
    std::vector<int> elders;  // the rows that end as attached elders of stable 6
    // Each elder who moves has a result to dismiss. The first case needs 1 result + 1 list + 1
    // dissolution = 3 clicks, the second 4 results + 1 list = 5.
    int presses;              // the results, the transfer list, the dissolution
    bool dissolved;
  };
  const Case cases[] = {
      {"head of a one-stable faction", 10, 10, {10}, 3, true},
      {"not the head, with attached elders", 4, 4, {4, 50, 51, 52}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    const std::size_t old = static_cast<std::size_t>(c.old_heya);
    // Without more than 20 wrestlers in the two stables together, the limit checked below would
    // not be reached.
    ASSERT_GT(heya_member_count[old] + heya_member_count[6], 20);
    select(6);
    decide();
    execute();
    for (int k = 0; k < c.presses; ++k) press_on();
    tosiyori_heya_move_choose(c.row);
    for (const int r : c.elders) {
      const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
      EXPECT_EQ(t.heyaID, 6) << r;
      EXPECT_EQ(t.sisyou_flag, 0) << r;
      EXPECT_EQ(t.itimonID, 2) << r;  // stable 6's faction
    }
    // An empty name, no elder and no wrestler mark the old slot as free again.
    EXPECT_EQ(heya_name[old][0], '\0');
    EXPECT_EQ(heya_tosiyori_count[old], 0);
    EXPECT_EQ(heya_member_count[old], 0);
    EXPECT_EQ(heya_member_count[6], 20);  // his wrestlers followed him until it was full
    const std::string dissolution = u("F5一門は消滅します(編集)\n");
    const std::string l = log();
    if (c.dissolved) {
      EXPECT_EQ(itimon_table[5].omo_heyaID, -1);
      // A dissolved faction loses its head stable and its name, and the dissolution must be the
      // last line of the log, after the moves that caused it.
      EXPECT_STREQ(itimon_table[5].itimon_name.data(), "");
      ASSERT_GE(l.size(), dissolution.size());
      EXPECT_EQ(l.substr(l.size() - dissolution.size()), dissolution);
    } else {
      // Stable 4 did not head faction 0, so closing it must leave the faction's head and name
      // alone and write no dissolution.
      EXPECT_EQ(itimon_table[0].omo_heyaID, 0);
      EXPECT_STREQ(itimon_table[0].itimon_name.data(), "F0");
      EXPECT_EQ(l.find(u("消滅します")), std::string::npos);
    }
    EXPECT_LE(plat::test::queued_events(), 3);  // no more than the last click's release
  }
}

// A master who moves to an empty slot takes his whole stable with him. It counts as a new stable:
// fresh serial, founding date and points, with the old slot's name cleared.
TEST_F(Moving, RelocationStartsTheStableAfresh) {
  struct Case {
    const char* what;
    int row;
    std::vector<int> attached;
    bool wrestlers;
    int presses;  // the results and the transfer list
  };
  const Case cases[] = {
      {"faction head with wrestlers", 10, {}, true, 2},
      {"attached elders, no wrestler", 4, {50, 51, 52}, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    const std::size_t old = static_cast<std::size_t>(c.row);  // masters head the stable of their row number
    if (!c.wrestlers) {
      // Spreads the stable's wrestlers one by one over stables 20 and up, so that it is left with
      // elders only.
      int k = 20;
      for (RikisiRecord& r : rikisi_table) {
        if (r.heyaID == c.row) r.heyaID = static_cast<std::int8_t>(k++);
      }
      heya_tosiyori_recount();
    }
    const std::vector<std::int32_t> before = members(c.row);
    ASSERT_EQ(before.empty(), !c.wrestlers);
    if (c.wrestlers) {
      // Gives the best wrestler a rank that can be recognised in the new slot's record, class 3
      // and number 1.
      rikisi_table[static_cast<std::size_t>(before.front())].banduke_nameid = 3;
      rikisi_table[static_cast<std::size_t>(before.front())].banduke_suuji = 1;
    }
    HeyaRecord& h = heya_table[kEmptySlot];
    h.yuushou_count = 4;
    h.yokoduna_count = 2;
    h.member_bonus = 3;
    h.offer_balance[7] = 9;
    // Read before the move because the master must keep it: 5 for row 10, 0 for row 4.
    const std::int8_t faction = tosiyori_table[old].itimonID;
    plat::test::script_rand({500});
    select(kEmptySlot);
    decide();
    execute();
    for (int k = 0; k < c.presses; ++k) press_on();
    tosiyori_heya_move_choose(c.row);
    // There is a single draw, for the points. The follower draw of a founding must not happen
    // here, since the whole stable moves.
    EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{2000});
    const TosiyoriRecord& t = tosiyori_table[old];
    EXPECT_EQ(t.heyaID, kEmptySlot);
    EXPECT_EQ(t.sisyou_flag, 1);
    EXPECT_EQ(t.itimonID, faction);
    for (const int r : c.attached) {
      EXPECT_EQ(tosiyori_table[static_cast<std::size_t>(r)].heyaID, kEmptySlot) << r;
      EXPECT_EQ(tosiyori_table[static_cast<std::size_t>(r)].sisyou_flag, 0) << r;
    }
    EXPECT_STREQ(heya_name[kEmptySlot].data(), ("T" + std::to_string(c.row)).c_str());
    EXPECT_EQ(heya_name[old][0], '\0');
    for (const std::int32_t s : before) EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].heyaID, kEmptySlot) << s;
    EXPECT_EQ(heya_member_count[kEmptySlot], static_cast<std::int32_t>(before.size()));
    // A faction headed by the old stable names the new slot.
    EXPECT_EQ(itimon_table[5].omo_heyaID, c.row == 10 ? kEmptySlot : 10);
    EXPECT_EQ(itimon_table[0].omo_heyaID, 0);
    // 1000 + the scripted 500.
    EXPECT_EQ(h.points, 1500);
    EXPECT_EQ(h.heya_serial, 300);
    EXPECT_EQ(heya_serial_next, 301);
    EXPECT_EQ(h.founded_year, 20);
    EXPECT_EQ(h.founded_month, 5);
    EXPECT_EQ(h.yuushou_count, 0);
    EXPECT_EQ(h.yokoduna_count, 0);
    EXPECT_EQ(h.member_bonus, 0);
    EXPECT_EQ(h.offer_balance[7], 0);
    // A stable without wrestlers has no best rank to copy and gets class 9 and number 0.
    EXPECT_EQ(h.best_rank_class, c.wrestlers ? 3 : 9);
    EXPECT_EQ(h.best_rank_number, c.wrestlers ? 1 : 0);
    EXPECT_LE(plat::test::queued_events(), 3);
  }
}

// The empty slot already holds recruits: they stay, his best wrestlers
// follow until the slot has 20, and the rest are placed like a closed
// stable's; nobody is left in a slot without an elder.
TEST_F(Moving, RelocationIntoSlotWithRecruits) {
  std::vector<std::int32_t> recruits;
  // Takes the first five wrestlers found in stables 20 and up. Lower numbers are passed over,
  // which keeps stable 10 complete and also skips wrestlers without a stable.
  for (int s = 0; s < kRikisiCount && recruits.size() < 5; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    if (r.heyaID < 20) continue;
    r.heyaID = kEmptySlot;
    recruits.push_back(s);
  }
  heya_tosiyori_recount();
  const std::vector<std::int32_t> before = members(10);
  // The numbers below rest on this size: 5 recruits leave room for 15 of the 18, so the last 3 of
  // the list have to go elsewhere.
  ASSERT_EQ(before.size(), 18u);
  select(kEmptySlot);
  decide();
  execute();
  for (int k = 0; k < 2; ++k) press_on();  // the result and the transfer list
  tosiyori_heya_move_choose(10);
  EXPECT_EQ(tosiyori_table[10].heyaID, kEmptySlot);
  for (const std::int32_t s : recruits) EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].heyaID, kEmptySlot) << s;
  EXPECT_EQ(heya_member_count[kEmptySlot], 20);
  EXPECT_EQ(heya_member_count[10], 0);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::int8_t h = rikisi_table[static_cast<std::size_t>(before[i])].heyaID;
    if (i < 15) {
      EXPECT_EQ(h, kEmptySlot) << i;
    } else {
      EXPECT_NE(h, kEmptySlot) << i;
    }
  }
  // A wrestler may have no stable, but one who has must be in a stable with at least one elder.
  for (int s = 0; s < kRikisiCount; ++s) {
    const std::int8_t h = rikisi_table[static_cast<std::size_t>(s)].heyaID;
    if (h >= 0) {
      EXPECT_GT(heya_tosiyori_count[static_cast<std::size_t>(h)], 0) << s;
    }
  }
  // The best rank comes from the first of the slot's list as it stands after the move, be he a
  // recruit or one who moved in.
  EXPECT_EQ(heya_table[kEmptySlot].best_rank_class,
            rikisi_table[static_cast<std::size_t>(heya_members[kEmptySlot][0])].banduke_nameid);
  EXPECT_LE(plat::test::queued_events(), 3);
}

// The number of followers is 1 plus a draw bounded by a quarter of the old stable's wrestlers,
// limited by the room left up to 20. With 8 wrestlers the bound is 2, so a draw of 2 moves 3; with
// 19 recruits in the slot it moves 1, with 20 none.
TEST_F(Moving, FoundingFollowerCounts) {
  struct Case {
    const char* what;
    int old_wrestlers;  // left in stable 4, the rest go to slot 46
    int recruits;       // wrestlers already in the empty slot
    int draw;           // GetRand's answer
    int bound, moved;
  };
  const Case cases[] = {
      {"two wrestlers", 2, 0, 0, 0, 1},
      {"three wrestlers", 3, 0, 0, 0, 1},
      {"seven, top draw", 7, 0, 1, 1, 2},
      {"eight, top draw", 8, 0, 2, 2, 3},
      {"the slot holds 19 recruits", 8, 19, 2, 2, 1},
      {"the slot holds 20 recruits", 8, 20, 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    std::vector<std::int32_t> of4;
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      // Slot 46 serves as storage: wrestlers not wanted in stable 4 or in the target slot are put
      // there, where they affect neither count.
      if (r.heyaID == kEmptySlot) r.heyaID = 46;
      if (r.heyaID == 4) of4.push_back(s);
    }
    for (std::size_t i = static_cast<std::size_t>(c.old_wrestlers); i < of4.size(); ++i) {
      rikisi_table[static_cast<std::size_t>(of4[i])].heyaID = 46;
    }
    int recruits = 0;
    for (int s = 0; s < kRikisiCount && recruits < c.recruits; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      // Recruits come from stables 20-39, so that neither stable 4's chosen number nor the
      // wrestlers parked in slot 46 change.
      if (r.heyaID < 20 || r.heyaID >= 40) continue;
      r.heyaID = kEmptySlot;
      ++recruits;
    }
    heya_tosiyori_recount();
    ASSERT_EQ(heya_member_count[4], c.old_wrestlers);
    // The first answer is for the points and does not matter here; the second is the follower
    // draw.
    plat::test::script_rand({0, c.draw});
    press_on();
    press_on();
    heya_establish_by_tosiyori(50, kEmptySlot, 4);
    // The follower draw is made even where it cannot matter: 2 wrestlers give the bound 2 / 4 = 0,
    // and a full slot still gets the bound 2.
    EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{2000, c.bound}));
    EXPECT_EQ(heya_member_count[4], c.old_wrestlers - c.moved);
    EXPECT_EQ(heya_member_count[kEmptySlot], c.recruits + c.moved);
  }
  // The protected wrestler of a stable of two: the other one follows.
  restart_program();
  // Empties both stables so that exactly the two wrestlers set below remain in stable 4.
  for (auto& r : rikisi_table) {
    if (r.heyaID == 4 || r.heyaID == kEmptySlot) r.heyaID = 46;
  }
  rikisi_table[4].heyaID = 4;
  rikisi_table[58].heyaID = 4;
  tosiyori_table[4].keishousha_rikisi = 58;  // the lower-ranked one
  heya_tosiyori_recount();
  // No draws are scripted: with two wrestlers the bound is 0, so one follows in any case. Without
  // the protection it would be 58, the lower one.
  press_on();
  press_on();
  heya_establish_by_tosiyori(50, kEmptySlot, 4);
  EXPECT_EQ(rikisi_table[58].heyaID, 4);
  EXPECT_EQ(rikisi_table[4].heyaID, kEmptySlot);
}

// A founder may not take the last wrestler of his old stable. The refusal comes only after the
// question was answered with execute, and must still leave everything untouched.
TEST_F(Moving, FoundingFromOneWrestlerIsRefused) {
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    // Leaves wrestler 4 as the single one in stable 4. The others go to slot 45, which is why the
    // founding below aims at slot 46.
    if (r.heyaID == 4 && s != 4) r.heyaID = kEmptySlot;
  }
  heya_tosiyori_recount();
  const auto before = tables();
  // The serial counter is not in the snapshot; a refused founding must not use up a number.
  const std::int32_t serial = heya_serial_next;
  select(46);
  decide();
  execute();
  press_on();
  plat::test::clear_drawn_text();
  tosiyori_heya_move_choose(50);
  EXPECT_TRUE(drawn_at(fmt(10495), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10496), 100, 300));
  EXPECT_TRUE(tables() == before);
  EXPECT_EQ(heya_serial_next, serial);
  EXPECT_EQ(log(), "");
}

// A file that cannot be written stops the game with a message. Changes already made to the tables
// are not rolled back, and the result notice is not shown.
TEST_F(Moving, LogThatCannotBeOpenedEndsTheGame) {
  // A directory in the log's place makes opening it as a file fail.
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  execute();
  press_on();
  tosiyori_heya_move(50, 6, 4);
  EXPECT_TRUE(message_pair_shown(10527));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(tosiyori_table[50].heyaID, 6);  // the change stays
  EXPECT_EQ(find_entry(10529), nullptr);

  // The failure above left the game in its quit state and elder 50 in stable 6, so the founding
  // needs a fresh start.
  restart_program();
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  press_on();
  heya_establish_by_tosiyori(50, kEmptySlot, 4);
  EXPECT_TRUE(message_pair_shown(10481));  // at the first follower's line
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(tosiyori_table[50].heyaID, kEmptySlot);  // the founding stays
  EXPECT_EQ(find_entry(10487), nullptr);

  // temp_dat.dat that cannot be written: at the first follower.
  restart_program();
  // An existing file has to go first, since a directory cannot be created over it.
  std::filesystem::remove(folder / "temp_dat.dat");
  std::filesystem::create_directories(folder / "temp_dat.dat");
  // Read before the founding, which changes the list; he is the first follower and so the one
  // named in the log.
  const std::int32_t lowest = members(4).back();
  press_on();
  heya_establish_by_tosiyori(50, kEmptySlot, 4);
  EXPECT_TRUE(message_pair_shown(10483));
  EXPECT_EQ(game_state, kGameStateQuit);
  // The log holds exactly one line: a follower's event line is written before his entry in
  // temp_dat.dat, and after that failure no further follower or founding line comes.
  EXPECT_EQ(log(), u((sikona(lowest) + "はT50親方と共にT50部屋に移籍しました(編集：新設)\n").c_str()));
  EXPECT_EQ(find_entry(10487), nullptr);
}

// The grid has two columns, so left and right step by 1 and up and down by 2. Vertical steps cross
// the page border: down from 38 gives 40, up from 41 gives 39. Steps beyond the column or past
// stable 53 do nothing, nor does a click on slot 14 of page 1, which would be stable 54.
TEST_F(Moving, ChooserGridKeysAndPages) {
  struct Case {
    const char* what;
    std::function<void()> moves;
    int heya;
  };
  // clang-format off
  const Case cases[] = {
      {"entry", [] {}, 0},
      {"slot click", [] { tap_button_a(17); }, 17},
      {"down from slot 38", [] { tap_button_a(38); key(KEY_INPUT_DOWN); }, 40},
      {"down from slot 39", [] { tap_button_a(39); key(KEY_INPUT_DOWN); }, 41},
      {"up from page 1 slot 1", [] { tap(174, 86); key(KEY_INPUT_RIGHT); key(KEY_INPUT_UP); }, 39},
      {"up from page 1 slot 0", [] { tap(174, 86); key(KEY_INPUT_UP); }, 38},
      {"down from page 1 slot 12", [] { tap(174, 86); tap_button_a(12); key(KEY_INPUT_DOWN); }, 52},
      {"down from page 1 slot 11", [] { tap(174, 86); tap_button_a(11); key(KEY_INPUT_DOWN); }, 53},
      {"right from 53", [] { tap(174, 86); tap_button_a(13); key(KEY_INPUT_RIGHT); }, 53},
      {"slot 14 of page 1", [] { tap(174, 86); tap_button_a(14); }, 40},
      {"left from odd", [] { tap_button_a(3); key(KEY_INPUT_LEFT); }, 2},
      {"left from even", [] { tap_button_a(2); key(KEY_INPUT_LEFT); }, 2},
      {"up from the top line", [] { tap_button_a(1); key(KEY_INPUT_UP); }, 1},
      {"down", [] { tap_button_a(5); key(KEY_INPUT_DOWN); }, 7},
      {"back to page 0", [] { tap(174, 86); tap_button_a(7); tap(156, 86); }, 0},
      {"next arrow on page 1", [] { tap(174, 86); tap_button_a(7); tap(174, 86); }, 47},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // The selection is not returned by the chooser, so it is read from the last frame drawn before
    // it closes.
    keep_frames();
    c.moves();
    back();
    tosiyori_heya_move_choose(50);
    ASSERT_FALSE(frames.empty());
    const Frame& last = frames.back();
    const HeyaRecord& h = heya_table[static_cast<std::size_t>(c.heya)];
    EXPECT_TRUE(
        frame_has(last, fmt(6480, h.founded_year, std::int32_t{h.founded_month}, c.heya, h.heya_serial), 187, 42));
    const int page = c.heya / 40;
    const auto slot = static_cast<std::size_t>(c.heya % 40);
    EXPECT_TRUE(frame_has(last, fmt(10240, c.heya, heya_name[static_cast<std::size_t>(c.heya)].data()),
                          button_table_a.left[slot], button_table_a.top[slot]));
    // The hint under the panel depends on the grid page: 10243 on page 0, 10244 on page 1.
    EXPECT_TRUE(frame_has(last, fmt(page == 0 ? 10243 : 10244), 187, 385));
    EXPECT_LE(plat::test::queued_events(), 3);  // no more than the last click's release
  }
}

// The flip to page 1 before leaving gives two pictures from one call: the first frame shows page
// 0, the last one page 1.
TEST_F(Moving, ChooserPicture) {
  keep_frames();
  tap(174, 86);
  back();
  tosiyori_heya_move_choose(4);
  ASSERT_GE(frames.size(), 2u);
  const Frame& first = frames.front();
  EXPECT_TRUE(frame_has(first, fmt(10241), 187, 369));
  EXPECT_TRUE(frame_has(first, fmt(10243), 187, 385));
  EXPECT_TRUE(frame_has(first, fmt(10245, "T4"), 240, 5));
  EXPECT_TRUE(frame_has(first, fmt(10247), 5, 30));
  EXPECT_TRUE(frame_has(first, fmt(10248), 120, 30));
  EXPECT_TRUE(frame_has(first, fmt(10240, 39, "H39"), button_table_a.left[39], button_table_a.top[39]));
  // Page 1: stables 40-53 in slots 0-13, nothing below.
  const Frame& second = frames.back();
  EXPECT_TRUE(frame_has(second, fmt(10240, 53, "H53"), button_table_a.left[13], button_table_a.top[13]));
  // Page 1 ends with stable 53 in slot 13; the next slot must stay blank.
  EXPECT_EQ(frame_text_at(second, button_table_a.left[14], button_table_a.top[14]), "");
  EXPECT_TRUE(frame_has(second, fmt(10244), 187, 385));
  // The stable panel's grid-page label is the stables tab's page.
  heya_page_no = 1;
  // Drops the frames of the first call, so that front() is the opening picture for elder 50. As an
  // attached elder he gets other texts than master 4: 10242 for 10241 and 10246 for 10245.
  frames.clear();
  back();
  tosiyori_heya_move_choose(50);
  EXPECT_TRUE(frame_has(frames.front(), fmt(10242), 187, 369));
  EXPECT_TRUE(frame_has(frames.front(), fmt(10246, "T50"), 240, 5));
  EXPECT_TRUE(frame_has(frames.front(), fmt(6482, 2), 3, 78));
}

// Selecting a stable resets its panel to page 0. From page 0 the next arrow works only for a
// stable with enough elders, while on a page above 0 both arrows act even for a stable with few.
// Leaving by the back button keeps the page reached.
TEST_F(Moving, ChooserPanelPages) {
  // Stable 6 has eleven other elders: its panel pages.
  for (int r = 300; r < 311; ++r) elder(r, 6, 2, false);
  heya_tosiyori_recount();
  struct Case {
    const char* what;
    int entry_page;
    std::function<void()> moves;
    int want;
  };
  // clang-format off
  const Case cases[] = {
      {"entry keeps the page", 3, [] {}, 3},
      {"next on a paged stable", 0, [] { tap_button_a(6); tap_centre(296, 350, 320, 362); }, 1},
      {"prev below 0", 0, [] { tap_button_a(6); tap_centre(200, 350, 224, 362); }, 0},
      {"prev from 2", 2, [] { tap_button_a(6); tap_centre(296, 350, 320, 362); tap_centre(296, 350, 320, 362);
                              // The click on stable 6 resets the entry page 2 to 0; next twice
                              // gives 2 again and prev leaves 1.
                              tap_centre(200, 350, 224, 362); }, 1},
      {"a stable of fewer elders", 0, [] { tap_button_a(4); tap_centre(296, 350, 320, 362); }, 0},
      {"fewer elders, page above 0", 2, [] { tap_centre(296, 350, 320, 362); }, 3},
      {"stable 0 on a page above 0", 2, [] { tap_centre(200, 350, 224, 362); }, 1},
      {"the selection resets it", 3, [] { tap_button_a(5); }, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The program is not restarted between cases, since leaving the chooser changes no record;
    // only the page has to be set anew.
    heya_panel_page = c.entry_page;
    c.moves();
    back();
    tosiyori_heya_move_choose(50);
    EXPECT_EQ(heya_panel_page, c.want);
    EXPECT_LE(plat::test::queued_events(), 3);  // no more than the last click's release
  }
}

// Draws the screens of this module with the real texts of both languages and long names, then
// checks at the end that the texts fit and that their formats match the arguments.
TEST_F(Moving, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = u(lang == 0 ? "大日本山岳" : "Takanohana");
    // Names and ages are made long for the stables and elders used below, because the texts that
    // contain them are the ones likely to run out of room.
    for (const int h : {4, 6, 10, 45}) text_field_set(heya_name[static_cast<std::size_t>(h)], name);
    for (const int r : {4, 10, 50, 51}) text_field_set(tosiyori_table[static_cast<std::size_t>(r)].tosiyori_name, name);
    for (const int r : {4, 10, 50, 51}) tosiyori_table[static_cast<std::size_t>(r)].age = 65;
    struct Step {
      int row, heya;
      bool confirm;
    };
    // Refusals, then confirmations shown and cancelled, on both grid pages.
    for (const Step s : {Step{4, 4, false}, Step{1, 6, false}, Step{0, 6, false}, Step{0, kEmptySlot, false},
                         Step{51, kEmptySlot, false}, Step{10, 6, true}, Step{4, 6, true}, Step{4, kEmptySlot, true},
                         Step{50, 6, true}, Step{50, kEmptySlot, true}}) {
      select(s.heya);
      decide();
      if (s.confirm) {
        cancel_form();
      } else {
        press_on();
      }
      tosiyori_heya_move_choose(s.row);
    }
    // As the heir of master 4's stock elder 50 is refused both ways, with one text for a stable
    // and another for an empty slot.
    tosiyori_table[4].keishousha_tosiyoriID = 50;
    for (const int heya : {6, kEmptySlot}) {
      select(heya);
      decide();
      press_on();
      tosiyori_heya_move_choose(50);
    }
    // Any elder named as heir holds the master back, so his own row number is enough to bring up
    // that refusal.
    tosiyori_table[4].keishousha_tosiyoriID = 4;
    select(6);
    decide();
    press_on();
    tosiyori_heya_move_choose(4);
    tosiyori_table[4].keishousha_tosiyoriID = -1;
    // With the heir cleared and 39 stables left, masters 4 and 10 get the two refusals about the
    // number of stables.
    tosiyori_table[39].heyaID = -1;
    for (const int row : {4, 10}) {
      select(6);
      decide();
      press_on();
      tosiyori_heya_move_choose(row);
    }
    // A move and a founding with their results.
    press_on();
    // The two functions are called directly from here on; their clicks only have to dismiss
    // results and messages.
    tosiyori_heya_move(51, 6, 4);
    press_on();
    press_on();
    heya_establish_by_tosiyori(50, kEmptySlot, 4);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_NE(find_entry(10491), nullptr);  // the founding's transfer list
    press_on();
    heya_establish_by_tosiyori(52, 46, 47);  // slot 47 holds no wrestler
    // The moves above wrote a regular log file, which must be removed before a directory can take
    // its place.
    std::filesystem::remove(folder / "data/eventlog.txt");
    std::filesystem::create_directories(folder / "data/eventlog.txt");
    press_on();
    tosiyori_heya_move(51, 7, 6);
    // The failed log ended the game, so the founding's own failure message needs a restart and the
    // texts of the language loaded again.
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    std::filesystem::create_directories(folder / "data/eventlog.txt");
    press_on();
    heya_establish_by_tosiyori(50, kEmptySlot, 4);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
