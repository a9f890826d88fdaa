// Stages 8 and 9: elders founding stables (each condition at its boundary,
// the number of followers, the named holder never following, the cap of 20,
// the founded stable's record and best rank) and new factions (the chance by
// faction count, too few joining stables, every master joining with
// kettei_sisuu_heya 0, the elders following one by one); their tuning files'
// default texts, and the setting that turns both stages off.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people/stable_founding.h"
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
// Lists the stable's wrestlers by ascending row number. The tests read that as ranking order:
// front() is taken as the best-ranked man and back() as the lowest, so a fixture that ranked the
// rows differently would break them.
std::vector<int> members_of(int h) {
  std::vector<int> m;
  for (int s = 0; s < kRikisiCount; ++s) {
    if (rikisi_table[static_cast<std::size_t>(s)].heyaID == h) m.push_back(s);
  }
  return m;
}

// Stables 0-52 with their masters in rows 0-52 (faction 2), no faction
// headed by any; slot 53 free, its wrestlers moved to the player's stable 0.
class Founding : public PeopleTest {
 protected:
  // Every test starts from 53 stables with a master and one open slot. The stages are called
  // directly, so whatever they read, such as the ranking order, the serial counters and the
  // setting, has to be in place here first.
  void SetUp() override {
    PeopleTest::SetUp();
    banduke_order_rebuild();
    for (int h = 0; h < kHeyaCount - 1; ++h) elder_set(h, h, 2, 1, 100);
    members_move(53, 0, 13);
    heya_name[53].fill('\0');
    // -1 marks a faction slot as unheaded. The stages go by omo_heyaID and not by the elders'
    // itimonID, which is why the masters can all carry faction 2 while no faction counts as
    // existing.
    for (ItimonRecord& f : itimon_table) f.omo_heyaID = -1;
    // Recognisable start values: a founded record must take the counter as it stands, and the
    // counter then moves on by one, 77 to 78 for a stable and 60 to 61 for a faction.
    heya_serial_next = 77;
    itimon_serial_next = 60;
    heyadokuritusettei = 1;
    // With fast forward on, the tests need no queued clicks. Those that check an event's picture
    // switch it off and queue a click for it.
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = 99;
  }
  // Clears the recorded bounds before scripting the values, so that rand_bounds() afterwards holds
  // just the draws of the stage under test. A bound is inclusive: 2000 is a valid answer to a draw
  // with bound 2000.
  static void draws(const std::vector<int>& values) {
    t::clear_rand_record();
    t::script_rand(values);
  }
  // Leaves stable h its best-ranked m wrestlers; the others go to stables
  // 52, 51, ... while they have room.
  static void shrink(int h, int m) {
    // The list is taken once before anyone moves, so the index i stays valid while heyaID changes.
    // With m at or above the stable's size the loop does not run, so the helper can only reduce a
    // stable, not fill it up.
    std::vector<int> ms = members_of(h);
    int to = 52;
    for (std::size_t i = static_cast<std::size_t>(m); i < ms.size(); ++i) {
      while (members_of(to).size() >= 20) --to;
      // The room in the target is counted again before each move. If stable 52 holds 14, it takes
      // six men and the seventh goes to 51.
      rikisi_table[static_cast<std::size_t>(ms[i])].heyaID = static_cast<std::int8_t>(to);
    }
  }
  // A missing file reads as an empty string, so a test can compare with "" to show that no event
  // was logged.
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
};

// ---- stable independence -------------------------------------------------------------------
TEST_F(Founding, EachConditionAtItsBoundary) {
  // A founding takes three draws: the chance (0 to 999, successful when below the rate), a second
  // one up to 2000, and the number of followers up to a quarter of the old stable's members. The
  // bounds therefore show how far the stage got: none means the elder was ruled out before any
  // draw, and 999 alone means he stopped at or after the chance. The named successor is the second
  // kind, since he uses up a successful draw and still stays.
  struct Case {
    const char* what;
    int e;  // 210 a one-generation name, 90 a category-A stock
    std::function<void()> setup;
    std::vector<int> script;
    bool founds;
    std::vector<int> bounds;  // the draws asked for
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"age 49 within the first band: 499 below 500", 210, [] { row(210).age = 49; }, {499, 0, 0}, true, {999, 2000, 3}},
      {"draw 500 is not below 500", 210, [] { row(210).age = 49; }, {500}, false, {999}},
      {"age 50 in the second band: 9 below 10", 210, [] { row(210).age = 50; }, {9, 0, 0}, true, {999, 2000, 3}},
      {"age 55 draw 10", 210, [] { row(210).age = 55; }, {10}, false, {999}},
      {"age 56: no draw", 210, [] { row(210).age = 56; }, {}, false, {}},
      {"every slot has an elder: no draw", 210, [] { elder_set(53, 53, 2, 1, 0); }, {}, false, {}},
      {"one wrestler in the old stable: no draw", 210, [] { shrink(7, 1); }, {}, false, {}},
      {"two wrestlers: one follower, drawn from 0", 210, [] { shrink(7, 2); }, {0, 0, 0}, true, {999, 2000, 0}},
      {"a master never leaves", 210, [] { row(210).sisyou_flag = 1; }, {}, false, {}},
      {"one year since his name was taken: no draw", 210, [] { row(210).shuuninnen = 2; }, {}, false, {}},
      {"his master's named successor: the draw, no founding", 210, [] { row(7).keishousha_tosiyoriID = 210; }, {0},
       false, {999}},
      {"another master naming him does not count", 210, [] { row(8).keishousha_tosiyoriID = 210; }, {0, 0, 0}, true,
       {999, 2000, 3}},
      {"a category-A stock: 49 below 50", 90, [] {}, {49, 0, 0}, true, {999, 2000, 3}},
      {"category B: no draw", 90, [] { row(90).cate = 2; }, {}, false, {}},
      {"a holder lined up for his stock: no draw", 90, [] { row(90).keishousha_rikisi = 300; }, {}, false, {}},
      {"a successor elder for his stock: no draw", 90, [] { row(90).keishousha_tosiyoriID = 91; }, {}, false, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    elder_set(c.e, 7, 2, 0, 0);
    // Age 45 lies in the first band, where the rate is 500 for the one-generation name and 50 for
    // the category-A stock. setup() runs afterwards so that a case can override the age or any
    // other field.
    row(c.e).age = 45;
    c.setup();
    draws(c.script);
    ASSERT_EQ(heya_dokuritu_stage(), 0);
    EXPECT_EQ(t::rand_bounds(), c.bounds);
    // Slot 53 is the only one without an elder, so a founder has to land there; anyone else is
    // still in stable 7.
    EXPECT_EQ(row(c.e).heyaID, c.founds ? 53 : 7);
    EXPECT_EQ(text_of(heya_name[53]), c.founds ? "T" + std::to_string(c.e) : "");
    if (!c.founds) {
      EXPECT_EQ(log(), "");
      continue;
    }
    EXPECT_EQ(row(c.e).sisyou_flag, 1);
    // Founding a stable does not change the faction: he keeps the 2 he had in his old stable.
    EXPECT_EQ(row(c.e).itimonID, 2);
    EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(c.e)], 1);
    const std::string age = std::to_string(row(c.e).age);
    // The log line depends on the kind of name. The one-generation elder is introduced as 一代年寄,
    // the holder of a stock by 元 and a further name, G90.
    EXPECT_EQ(log(), c.e == 210 ? sj("一代年寄T210(" + age + "才)がHeya7部屋から独立し、T210部屋を立ち上げました\n")
                                : sj("元G90のT90親方(" + age + "才)がHeya7部屋から独立し、T90部屋を立ち上げました\n"));
    // The stage brings the derived counts up to date itself: 53 stables with elders become 54. The
    // faction stage does not do this.
    EXPECT_EQ(heya_tosiyori_count[53], 1);
    EXPECT_EQ(heya_with_tosiyori_count, 54);
    // Removed so that the next case's comparison sees only its own events.
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
}

// The number of followers is the draw plus one, cut down to the room left below 20. They are taken
// from the bottom of the old stable's ranking, passing over the wrestler named as the master's
// successor. With 18 men already in the slot, a draw of 3 asks for four but only two may move.
TEST_F(Founding, TheFollowersTheHolderTheCapAndTheNewStablesRecord) {
  struct Case {
    const char* what;
    int members;         // of the old stable
    int draw;            // of the followers' number, 0 .. members / 4
    bool holder_last;    // the master names the lowest-ranked wrestler to succeed him
    int already_in_new;  // wrestlers already standing in the free slot
    int followers;
  };
  const std::vector<Case> cases = {
      {"three wrestlers: one follows", 3, 0, false, 0, 1},
      {"eight wrestlers: up to three", 8, 2, false, 0, 3},
      {"eleven wrestlers: up to three", 11, 2, false, 0, 3},
      {"the named holder never follows, though he is the lowest", 14, 3, true, 0, 4},
      {"the new stable takes no more than 20", 14, 3, false, 18, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // Gives neighbouring rows different rank numbers, 1 to 9 in turn, so that the check of
    // best_rank_number can tell one wrestler's rank from the next one's.
    for (int s = 0; s < kRikisiCount; ++s)
      rikisi_table[static_cast<std::size_t>(s)].banduke_suuji = static_cast<std::int8_t>(1 + s % 9);
    shrink(7, c.members);
    // Taken after shrink and before the stage, so it is the exact list, best to lowest, from which
    // the followers must come.
    std::vector<int> old = members_of(7);
    if (c.holder_last) row(7).keishousha_rikisi = old.back();
    members_move(0, 53, std::min(c.already_in_new, 13));  // the player's stable held stable 53's wrestlers
    // For 18 men this moves the five that remain after the first 13. For 0 the count is -13, which
    // must move nobody, or the member count expected of stable 53 below would not hold.
    members_move(40, 53, c.already_in_new - 13);
    const std::vector<int> before_new = members_of(53);
    elder_set(210, 7, 2, 0, 0);
    row(210).age = 45;
    // Leftovers of an earlier stable in the slot. The founding has to clear them, or the new
    // stable would inherit balances, a bonus and titles.
    heya_table[53].offer_balance.fill(9);
    heya_table[53].member_bonus = 4;
    heya_table[53].yuushou_count = 3;
    heya_table[53].yokoduna_count = 2;
    draws({0, 2000, c.draw});
    ASSERT_EQ(heya_dokuritu_stage(), 0);
    ASSERT_EQ(t::rand_bounds(), (std::vector<int>{999, 2000, c.members / 4}));

    std::vector<int> moved;
    for (int s : old) {
      if (rikisi_table[static_cast<std::size_t>(s)].heyaID == 53) moved.push_back(s);
    }
    ASSERT_EQ(static_cast<int>(moved.size()), c.followers);
    // The expected followers are a run at the end of the list. With 14 members, four followers and
    // the holder last, it is indexes 9 to 12, and index 13, the holder, stays behind.
    std::vector<int> want(old.end() - c.followers - (c.holder_last ? 1 : 0), old.end() - (c.holder_last ? 1 : 0));
    EXPECT_EQ(moved, want);
    EXPECT_EQ(heya_member_count[7], c.members - c.followers);
    EXPECT_EQ(heya_member_count[53], c.followers + c.already_in_new);
    EXPECT_LE(heya_member_count[53], 20);

    const HeyaRecord& h = heya_table[53];
    // Both lists run from best to lowest, so the smaller of the two front rows is the best man.
    // Wrestlers who already stood in the slot count towards the stable's best rank as well as the
    // followers.
    const int best = before_new.empty() ? moved.front() : std::min(before_new.front(), moved.front());
    EXPECT_EQ(h.best_rank_class, rikisi_table[static_cast<std::size_t>(best)].banduke_nameid);
    EXPECT_EQ(h.best_rank_number, rikisi_table[static_cast<std::size_t>(best)].banduke_suuji);
    // This comes from the second draw, which was scripted at its upper limit of 2000.
    EXPECT_EQ(h.points, 3000);
    EXPECT_EQ(h.heya_serial, 77);
    EXPECT_EQ(heya_serial_next, 78);
    EXPECT_EQ(h.offer_balance[5], 0);
    EXPECT_EQ(h.member_bonus, 0);
    EXPECT_EQ(h.yuushou_count, 0);
    EXPECT_EQ(h.yokoduna_count, 0);
    EXPECT_EQ(h.founded_year, 3);
    EXPECT_EQ(h.founded_month, 5);
    EXPECT_EQ(heya_members[53][0], best);
  }
}

TEST_F(Founding, FoundersFillTheFreeSlotsInOrderAndTheEventIsShown) {
  // Two free slots, 20 and 53; three founders in sweep order 205, 210, then stock 90.
  tosiyori_clear(20);
  // Slot 53 now holds wrestlers and is still open to a founder: what makes a slot free is having
  // no elder, not being empty of wrestlers.
  members_move(20, 53, 13);
  for (int e : {205, 210, 90}) {
    elder_set(e, 7, 2, 0, 0);
    row(e).age = 45;
  }
  fast_forward_mode = kFastForwardOff;
  testing_support::set_entry(11049, "E11049 %s %d %s %s");
  keep_frames();
  // One click for each of the two events. They are queued beforehand because the stage shows its
  // events and waits inside the call below.
  click(300, 300);
  click(300, 300);
  draws({0, 0, 0, 0, 0, 0});
  ASSERT_EQ(heya_dokuritu_stage(), 0);
  EXPECT_EQ(row(205).heyaID, 20);
  EXPECT_EQ(row(210).heyaID, 53);
  EXPECT_EQ(row(90).heyaID, 7);  // no slot left: no draw
  // The follower bound is 3 both times. The first founder takes one man from stable 7, and a
  // quarter of the 13 left, rounded down, is the same as a quarter of 14.
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{999, 2000, 3, 999, 2000, 3}));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], "E11049 T205 45 Heya7 T205", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[0], entry_name(11050), 3 + kNoticeMargin, 240));
  EXPECT_TRUE(frame_has(frames[1], "E11049 T210 45 Heya7 T210", 3 + kNoticeMargin, 369));
}

// ---- new factions -----------------------------------------------------------------------
class NewFaction : public Founding {
 protected:
  // Factions 0 .. n-1 headed by stables 1 .. n.
  static void factions(int n) {
    // Faction f is headed by stable f + 1, so the player's stable 0 heads none. The masters' own
    // itimonID is left alone.
    for (int f = 0; f < n; ++f) {
      itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f + 1);
      text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, "F" + std::to_string(f));
    }
  }
  // The masters' join draws (rows 0-52): 0 for `joining`, 1 for the rest.
  static std::vector<int> join_draws(const std::vector<int>& joining) {
    // One value per master and so one less than the stable slots, since slot 53 has no master.
    // Masters who head a faction draw too, and leaving them out would shift all later values to
    // the wrong row.
    std::vector<int> d(kHeyaCount - 1, 1);
    for (int r : joining) d[static_cast<std::size_t>(r)] = 0;
    return d;
  }
  // The file alternates a label line and a value line: nine chances by faction count, then the
  // join bound for stables and the one for single elders. Values are found by position, as the
  // plain text "label" is enough for them to be read.
  void tuning_write(const std::vector<int>& sisuu, int heya, int oyakata) {
    std::string text;
    for (int v : sisuu) text += "label\n" + std::to_string(v) + "\n";
    text += "label\n" + std::to_string(heya) + "\nlabel\n" + std::to_string(oyakata) + "\n";
    folder.write_file("data/itimondokuritusisuu.csv", text);
  }
};

TEST_F(NewFaction, TheChanceFollowsTheNumberOfFactions) {
  struct Case {
    int factions;
    int sisuu;  // the value that holds
  };
  // The nine values differ, so the outcome shows which one was used. Up to two factions use the
  // first, each further faction moves one place on, and ten or more stay at the last: 4 factions
  // give the third value, 103, and 30 give 109.
  for (const Case c :
       {Case{0, 101}, Case{2, 101}, Case{3, 102}, Case{4, 103}, Case{9, 108}, Case{10, 109}, Case{30, 109}}) {
    for (const bool below : {true, false}) {
      SCOPED_TRACE(std::to_string(c.factions) + (below ? " below" : " at"));
      restart_program();
      tuning_write({101, 102, 103, 104, 105, 106, 107, 108, 109}, 13, 40);
      factions(c.factions);
      // Tries both sides of the limit. For 103, a draw of 102 starts the attempt and a draw of 103
      // does not. The join draws are scripted either way, and the recorded bounds show whether
      // they were used.
      std::vector<int> script = {below ? c.sisuu - 1 : c.sisuu};
      const std::vector<int> masters = join_draws({});
      script.insert(script.end(), masters.begin(), masters.end());
      draws(script);
      ASSERT_EQ(itimon_dokuritu_stage(), 0);
      std::vector<int> want = {9999};
      if (below) want.insert(want.end(), kHeyaCount - 1, 13);  // every master draws, nobody joins
      EXPECT_EQ(t::rand_bounds(), want);
    }
  }
  // Every faction slot taken: not even the attempt is drawn.
  restart_program();
  // A slot whose omo_heyaID is not -1 is taken, so with all of them headed there is no place for a
  // new faction.
  for (int f = 0; f < kItimonCount; ++f)
    itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f);
  draws({});
  ASSERT_EQ(itimon_dokuritu_stage(), 0);
  EXPECT_EQ(t::rand_bounds(), std::vector<int>{});
}

// No tuning file is written here, so the default values apply: 200 for three factions, 13 for a
// stable's join draw and 40 for a single elder's.
TEST_F(NewFaction, ThreeJoiningStablesFoundItAndElderFollowOneByOne) {
  factions(3);
  for (int r : {20, 30}) row(r).jinbou = 50;  // equal: the lower row leads
  row(10).jinbou = 10;
  elder_set(60, 10, 2, 0, 0);  // attached in a joining stable: joins with it, no event
  elder_set(61, 40, 2, 0, 0);  // follows on his draw
  elder_set(62, 41, 2, 0, 0);  // his stock promised to a wrestler: never draws
  row(62).keishousha_rikisi = 5;
  elder_set(63, 42, 2, 0, 0);  // his master's named successor: never draws
  row(42).keishousha_tosiyoriID = 63;
  elder_set(64, 43, 2, 0, 0);  // draws 1: stays
  heya_tosiyori_counts_make();
  // A snapshot from before the stage, with row 61 still counted in stable 40.
  const auto counts = heya_tosiyori_count;
  std::vector<int> script = {199};                               // below 200 for three factions
  const std::vector<int> masters = join_draws({1, 10, 20, 30});  // stable 1 heads a faction: never joins
  script.insert(script.end(), masters.begin(), masters.end());
  // The two elder draws go to rows 61 and 64 in row order. Rows 62 and 63 are passed over without
  // a draw; if either drew, he would take a value meant for another and a third bound of 40 would
  // appear.
  script.insert(script.end(), {0, 1});
  draws(script);
  ASSERT_EQ(itimon_dokuritu_stage(), 0);

  std::vector<int> want = {9999};
  want.insert(want.end(), kHeyaCount - 1, 13);
  want.insert(want.end(), {40, 40});
  EXPECT_EQ(t::rand_bounds(), want);
  // Slots 0 to 2 are headed, so the new faction takes slot 3. It is named after its leader, row
  // 20, who wins over row 30 at equal jinbou.
  const ItimonRecord& f = itimon_table[3];
  EXPECT_EQ(text_of(f.itimon_name), "T20");
  EXPECT_EQ(f.omo_heyaID, 20);
  EXPECT_EQ(f.itimon_serial, 60);
  EXPECT_EQ(itimon_serial_next, 61);
  EXPECT_EQ(f.founded_year, 3);
  EXPECT_EQ(f.founded_month, 5);
  for (int r : {10, 20, 30, 60, 61}) {
    EXPECT_EQ(row(r).itimonID, 3) << r;
    EXPECT_EQ(tosiyori_history_mark[static_cast<std::size_t>(r)], 1) << r;
  }
  for (int r : {1, 62, 63, 64}) EXPECT_EQ(row(r).itimonID, 2) << r;
  EXPECT_EQ(itimon_table[0].omo_heyaID, 1);
  // An elder who follows alone also changes stable and moves to the leader's. Row 60 stays in
  // stable 10, because his whole stable joined.
  EXPECT_EQ(row(61).heyaID, 20);
  EXPECT_EQ(row(64).heyaID, 43);
  // Row 61 has moved from stable 40 to 20, yet the counts are as before. Code that needs them
  // right after this stage has to rebuild them.
  EXPECT_EQ(heya_tosiyori_count, counts);  // no recount
  // The leader's line comes first, then the joining stables in row order, then the single elders.
  // Row 60 gets no line.
  EXPECT_EQ(log(), sj("T20親方は新たな一門を立ち上げました\n"
                      "Heya10部屋はT20親方に同調し、新たな一門に加わりました\n"
                      "Heya30部屋はT20親方に同調し、新たな一門に加わりました\n"
                      "Heya40部屋のT61親方はT20親方の動きに同調し、Heya20部屋に移籍しました\n"));
}

// The leader counts among the three stables needed, so two willing masters fall one short. All
// masters have drawn by then, but nothing may be written before the number is known, hence the
// comparison of the whole tables.
TEST_F(NewFaction, TwoJoiningStablesChangeNothing) {
  factions(3);
  const auto rows = tosiyori_table;
  const auto table = itimon_table;
  std::vector<int> script = {0};
  const std::vector<int> masters = join_draws({10, 20});
  script.insert(script.end(), masters.begin(), masters.end());
  draws(script);
  ASSERT_EQ(itimon_dokuritu_stage(), 0);
  EXPECT_EQ(t::rand_bounds().size(), 1u + (kHeyaCount - 1));  // no elder draws to follow
  EXPECT_EQ(std::memcmp(&rows, &tosiyori_table, sizeof rows), 0);
  EXPECT_EQ(std::memcmp(&table, &itimon_table, sizeof table), 0);
  EXPECT_EQ(itimon_serial_next, 60);
  EXPECT_EQ(log(), "");
}

TEST_F(NewFaction, WithKetteiSisuuHeya0EveryMasterButTheHeadsJoins) {
  tuning_write({300, 200, 200, 100, 50, 10, 1, 1, 1}, 0, 40);
  factions(2);
  row(33).jinbou = 900;
  elder_set(70, 5, 2, 0, 0);  // attached: in a joining stable, so no draw of his own
  fast_forward_mode = kFastForwardOff;
  testing_support::set_entry(11057, "E11057 %s");
  keep_frames();
  click(300, 300);  // the new faction's event; then the window goes at the next
  // Only the attempt needs a scripted value: a join draw with bound 0 can give nothing but 0,
  // which means joining.
  draws({0});
  // The window closing during an event ends the stage with -1 and sets the quit state, unlike an
  // attempt that merely fails, which returns 0.
  EXPECT_EQ(itimon_dokuritu_stage(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  ASSERT_GE(frames.size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], "E11057 T33", 3 + kNoticeMargin, 369));

  restart_program();
  std::filesystem::remove(folder / "data/eventlog.txt");
  tuning_write({300, 200, 200, 100, 50, 10, 1, 1, 1}, 0, 40);
  factions(2);
  // With two factions the new one gets number 2, which is also what the fixture gives the masters.
  // Starting them at 0 makes the change of faction visible.
  for (int r = 0; r < kHeyaCount - 1; ++r) row(r).itimonID = 0;
  row(33).jinbou = 900;
  elder_set(70, 5, 0, 0, 0);
  draws({0});
  ASSERT_EQ(itimon_dokuritu_stage(), 0);
  std::vector<int> want = {9999};
  want.insert(want.end(), kHeyaCount - 1, 0);
  EXPECT_EQ(t::rand_bounds(), want);
  EXPECT_EQ(itimon_table[2].omo_heyaID, 33);
  for (int r = 0; r < kHeyaCount - 1; ++r) EXPECT_EQ(row(r).itimonID, r == 1 || r == 2 ? 0 : 2) << r;
  EXPECT_EQ(row(70).itimonID, 2);
  const std::string lg = log();
  int joined = 0;
  // Counts the joining lines by searching on from one character past the last hit. The expected
  // number is 53 masters less two heads and the leader, so 50.
  for (std::size_t at = lg.find(sj("新たな一門に加わりました")); at != std::string::npos;
       at = lg.find(sj("新たな一門に加わりました"), at + 1)) {
    ++joined;
  }
  EXPECT_EQ(joined, kHeyaCount - 1 - 2 - 1);  // every master but the two heads and the leader; the player's too
  EXPECT_NE(lg.find(sj("Heya0部屋はT33親方に同調し")), std::string::npos);
}

// ---- the tuning files and the setting ----------------------------------------------------------
TEST_F(Founding, TheTuningFilesAreWrittenWithTheirDefaultsAndTheSettingTurnsBothStagesOff) {
  // With the setting at 0 the pass stops before it loads its tuning, so neither default file is
  // created and no number is drawn.
  heyadokuritusettei = 0;
  elder_set(210, 7, 2, 0, 0);
  draws({});
  ASSERT_EQ(heya_itimon_stages_run(), 0);
  EXPECT_FALSE(folder.exists("data/tosiyoridokuritusisuu.csv"));
  EXPECT_FALSE(folder.exists("data/itimondokuritusisuu.csv"));
  EXPECT_EQ(t::rand_bounds(), std::vector<int>{});

  heyadokuritusettei = 1;
  draws({999, 9999});
  ASSERT_EQ(heya_itimon_stages_run(), 0);
  // The default files end their lines with a carriage return and a line feed, whereas tuning_write
  // uses a line feed alone; the reader accepts both.
  auto lines = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += sj(l) + "\r\n";
    return s;
  };
  EXPECT_EQ(folder.read_file("data/tosiyoridokuritusisuu.csv"),
            lines({"x才以下で(功績顕著一代年寄)", "49", "x/1000の確率", "500", "上の年齢を超えてx才以下で", "55",
                   "x/1000の確率", "10", "x才以下で(Aカテ年寄)", "49", "x/1000の確率", "50",
                   "上の年齢を超えてx才以下で", "55", "x/1000の確率", "5"}));
  // clang-format off
  EXPECT_EQ(folder.read_file("data/itimondokuritusisuu.csv"),
            lines({"独立指数(一門数2以下の場合、初期値300、大きいほど新一門創立の可能性高くなる。最大10000)", "300",
                   "独立指数(一門数3の場合、初期値200)", "200", "独立指数(一門数4の場合、初期値200)", "200",
                   "独立指数(一門数5の場合、初期値100)", "100", "独立指数(一門数6の場合、初期値50)", "50",
                   "独立指数(一門数7の場合、初期値10)", "10", "独立指数(一門数8の場合、初期値1)", "1",
                   "独立指数(一門数9の場合、初期値1)", "1", "独立指数(一門数10以上の場合、初期値1)", "1",
                   "独立決断指数(部屋単位で新一門に加わろうとする指数、初期値13、小さいほど新一門に加わりやすい。"
                   "なお、３部屋以上集まらないと新一門不成立)",
                   "13",
                   "独立決断指数(部屋単位で加わらなくても部屋付の親方が個別に新一門に加わろうと決断する指数、初期値40、"
                   "小さいほど新一門に加入しやすくなる)",
                   "40"}));
  // clang-format on
  const TosiyoriDokurituSisuu& d = tosiyori_dokuritu;
  // The same pass that writes the defaults also has to load them. For a one-generation elder they
  // mean 500 in 1000 up to age 49 and 10 in 1000 from 50 to 55, the limits that the boundary cases
  // rely on.
  EXPECT_EQ((std::vector<int>{d.itidai_age1, d.itidai_rate1, d.itidai_age2, d.itidai_rate2, d.acate_age1, d.acate_rate1,
                              d.acate_age2, d.acate_rate2}),
            (std::vector<int>{49, 500, 55, 10, 49, 50, 55, 5}));
  EXPECT_EQ(itimon_dokuritu.dokuritu_sisuu, (std::array<std::int32_t, 9>{300, 200, 200, 100, 50, 10, 1, 1, 1}));
  EXPECT_EQ(itimon_dokuritu.kettei_sisuu_heya, 13);
  EXPECT_EQ(itimon_dokuritu.kettei_sisuu_oyakata, 40);
  // The elder drew 999 (age 50, no founding); no faction slot is headed: the attempt drew 9999.
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{999, 9999}));

  // A file that can be neither read nor written ends the pass.
  std::filesystem::remove(folder / "data/tosiyoridokuritusisuu.csv");
  // A directory under the file's name blocks both reading and writing. The regular file has to be
  // removed first, as a directory cannot be created where it stands.
  std::filesystem::create_directories(folder / "data/tosiyoridokuritusisuu.csv");
  EXPECT_EQ(heya_itimon_stages_run(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
