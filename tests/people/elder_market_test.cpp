// The elder-stock market of the renewal pass: the nominations and transfers
// of the acquisition stage, the re-offer of a stock given up, the borrowed-
// stock bearers' stages and the wrestlers' purchases; their event lines,
// screens and settings files.
#include "people/elder_market.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/ui_text.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
namespace t = plat::test;
using testing_support::click;
using testing_support::entry_name;
using testing_support::rec;

constexpr int kFar = 99;  // a fast-forward target year not yet reached

// Every named stock borne by an old attached elder of the player's stable
// (stable 0, which has no wrestler) in faction 40, with nobody lined up, so
// no row is free and nobody is a bearer until a test says so; stables at
// 1,000 points; no event log or settings file yet; the default category requirements; no wrestler in any
// category; prices on (500 while a vacant stock has nobody lined up, as in
// month 5); fast-forwarding, so nothing is shown unless a test says so.
class Market : public PeopleTest {
 protected:
  // The base fixture goes first, because everything after it overwrites the tables and settings it
  // leaves. The case tables below change these globals freely, so each of their loops goes through
  // restart_program() before it builds the next case.
  void SetUp() override {
    PeopleTest::SetUp();
    // remove_all does not mind a missing path and takes a directory as well as a file. Some tests
    // here put a directory at one of these paths to make an open fail.
    for (const char* f : {"data/eventlog.txt", "data/warikomisisuu.csv", "data/warikomisisuu_karikabu.csv"}) {
      std::filesystem::remove_all(folder / f);
    }
    // Age 70 is past the limit of 59 that karikabu_bearer applies. Faction 40 is used by no test,
    // so these rows never give a buyer his faction's priority.
    for (int r = 0; r < kTosiyoriStockEnd; ++r) elder(r, 0, 40, 70, 0);
    // At the usual price of 500 a purchase leaves a stable 500 points, and a cut-in at twice the
    // price leaves it 0.
    for (HeyaRecord& h : heya_table) h.points = 1000;
    // As the boundary table below shows, the values run by category. A asks for best rank 1, 25
    // sanyaku or 60 makuuti tournaments; B for best rank 3, 20 makuuti or 30 sekitori; C for 12
    // makuuti or 20 sekitori. Meeting one of a category's conditions is enough.
    cateyouken = {1, 25, 60, 3, 20, 30, 12, 20};
    // Rank 9 is beyond both rank limits, 1 and 3, so best rank alone puts nobody in a category.
    for (RikisiRecord& r : rikisi_table) r.saikoui_nameid = 9;
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = 1;
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = kFar;
    // Candidates are tried in this order, so a test that changes houshoukin afterwards has to make
    // it again before it runs a stage.
    popularity_order_make();
  }

  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
  static int heya_of(int s) { return rec(s).heyaID; }
  static std::int32_t& points(int heya) { return heya_table[static_cast<std::size_t>(heya)].points; }

  // Row r borne: name T<r>, former ring name G<r>.
  static void elder(int r, int heya, int itimon, int age, int sisyou, int jinbou = 0) {
    // The row is cleared first, so calling this on a row already in use leaves nothing of its
    // earlier state. Inside this function t is the record and hides the namespace alias of the
    // same name.
    TosiyoriRecord& t = row(r);
    t = {};
    t.heyaID = static_cast<std::int8_t>(heya);
    t.itimonID = static_cast<std::int8_t>(itimon);
    t.age = age;
    t.sisyou_flag = static_cast<std::uint8_t>(sisyou);
    t.cate = 2;
    t.jinbou = jinbou;
    // The id is derived from the row so that a move can be followed: the bearer of row 61 still
    // has 5061 after he has taken row 70.
    t.geneki_rikisiID = 5000 + r;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    std::snprintf(t.tosiyori_name.data(), 12, "T%d", r);
    std::snprintf(t.geneki_sikona.data(), 12, "G%d", r);
  }
  // Row r a free named stock of faction `itimon`.
  static void stock(int r, int itimon) {
    // The row is filled before it is vacated, which gives the free stock its name and faction and
    // leaves nobody lined up for it. Vacating alone would not clear a holder: row 61 below keeps
    // its holder after its bearer has moved out.
    elder(r, 0, itimon, 0, 0);
    tosiyori_vacate(r);
  }
  // Slot s's stable in faction `itimon` through an elder in row r.
  static void faction(int s, int r, int itimon) { elder(r, heya_of(s), itimon, 40, 0); }
  // The three category helpers each meet a single requirement: rank 1 for A, rank 3 for B, and 20
  // sekitori tournaments for C, which is short of the 30 that B asks for.
  static void cate_a(int s) { rec(s).saikoui_nameid = 1; }
  static void cate_b(int s) { rec(s).saikoui_nameid = 3; }
  static void cate_c(int s) { sekitori_basho[static_cast<std::size_t>(s)] = 20; }
  // One year past rouka_age is needed, since a wrestler exactly at that age is not yet in decline
  // for the acquisition stage.
  static void declining(int s) { rec(s).age = rec(s).rouka_age + 1; }

  std::string log() const { return folder.read_file("data/eventlog.txt"); }

 public:  // for the setups of the case tables
  // The values are on the second and fourth lines, the champion switch and then the popularity
  // threshold; the first and third lines are captions.
  void csv(const std::string& text) { folder.write_file("data/warikomisisuu.csv", text); }

 protected:
  // Screens shown from now on: each awaits a press.
  void shown_on(int presses = 12) {
    fast_forward_mode = kFastForwardOff;
    frames.clear();
    keep_frames();
    // The presses are queued beforehand, because the stage waits for them inside the call and the
    // test has no chance to click in between.
    for (int k = 0; k < presses; ++k) click(300, 300);
  }
  // The text at the notice's first line in the strip (y 369) of every frame shown.
  std::vector<std::string> shown() const {
    // The result keeps the order of the frames, so comparing it with a list checks the order of
    // the events as well as their entries. A notice missing from a frame simply adds nothing.
    std::vector<std::string> out;
    for (const Frame& f : frames) {
      for (const t::DrawnText& d : f) {
        if (d.x == 3 + kNoticeMargin && d.y == 369) out.push_back(d.text);
      }
    }
    return out;
  }
  static std::vector<std::string> entries(std::initializer_list<int> list) {
    // In the fixture an entry's text is its name, such as E11013, unless set_entry gives it
    // another, so a shown notice tells which entry was used.
    std::vector<std::string> out;
    for (int e : list) out.push_back(entry_name(e));
    return out;
  }
};

// ---- the acquisition stage ------------------------------------------------------------

TEST_F(Market, TheNominationFollowsTheCategoryAtItsBoundaries) {
  struct Case {
    const char* what;
    int saikoui, sanyaku, makuuti, sekitori;
    int shown;  // the nomination's display entry, -1: no category, no nomination
  };
  // The highest category met decides the entry: 10722 for A, 10774 for B and 10826 for C. For
  // example, 59 makuuti tournaments miss the 60 of A but pass the 20 of B, so 10774 is shown.
  const Case cases[] = {
      {"best rank 1", 1, 0, 0, 0, 10722},  {"best rank 2", 2, 0, 0, 0, 10774},  {"best rank 3", 3, 0, 0, 0, 10774},
      {"best rank 4", 4, 0, 0, 0, -1},     {"25 sanyaku", 9, 25, 0, 0, 10722},  {"24 sanyaku", 9, 24, 0, 0, -1},
      {"60 makuuti", 9, 0, 60, 0, 10722},  {"59 makuuti", 9, 0, 59, 0, 10774},  {"20 makuuti", 9, 0, 20, 0, 10774},
      {"19 makuuti", 9, 0, 19, 0, 10826},  {"12 makuuti", 9, 0, 12, 0, 10826},  {"11 makuuti", 9, 0, 11, 0, -1},
      {"30 sekitori", 9, 0, 0, 30, 10774}, {"29 sekitori", 9, 0, 0, 29, 10826}, {"20 sekitori", 9, 0, 0, 20, 10826},
      {"19 sekitori", 9, 0, 0, 19, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    rec(1).saikoui_nameid = static_cast<std::int8_t>(c.saikoui);
    sanyaku_basho[1] = c.sanyaku;
    makuuti_basho[1] = c.makuuti;
    sekitori_basho[1] = c.sekitori;
    // Decline and a master of 60 are given in every case, so the category alone decides whether
    // there is a nomination.
    declining(1);
    elder(10, heya_of(1), 3, 60, 1);
    shown_on();
    ASSERT_EQ(tosiyori_kabu_acquire_stage(), 0);
    EXPECT_EQ(row(10).keishousha_rikisi, c.shown < 0 ? -1 : 1);
    EXPECT_EQ(shown(), c.shown < 0 ? entries({}) : entries({c.shown}));
  }
}

TEST_F(Market, NominationAndTransferNeedAnOldElderAndAWrestlerInDecline) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    // The expected keishousha_rikisi of rows 10 and 11: 1 when wrestler 1 is lined up there, -1
    // when nobody is. No case expects both, as a nomination rules out a transfer in the same pass.
    std::int32_t master_holder, attached_holder;
  };
  // Wrestler 1 in category A and in decline; master row 10 and attached elder
  // row 11 of his stable, both 60, unless a case says otherwise.
  const Case cases[] = {
      {"the master names him", [] {}, 1, -1},
      {"a master of 59: the attached elder hands his stock over", [] { row(10).age = 59; }, -1, 1},
      {"at his decline age: nothing", [] { rec(1).age = rec(1).rouka_age; }, -1, -1},
      {"a master with a successor elder: the transfer", [] { row(10).keishousha_tosiyoriID = 11; }, -1, 1},
      {"a master of another stable: the transfer", [] { row(10).heyaID = 9; }, -1, 1},
      {"category C: only a master names him",
       [] {
         // The category A rank set by the loop has to be taken back first, or the 20 sekitori
         // tournaments would make no difference.
         rec(1).saikoui_nameid = 9;
         cate_c(1);
         row(10).age = 59;
       },
       -1, -1},
      {"category B holding a stock: no transfer",
       [] {
         rec(1).saikoui_nameid = 3;
         row(10).age = 59;
         // Row 20 lies outside his stable, so it serves only to make him a holder; neither checked
         // row changes because of it.
         row(20).keishousha_rikisi = 1;
       },
       -1, -1},
      {"an attached elder of 59: nothing",
       [] {
         row(10).age = 59;
         row(11).age = 59;
       },
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    cate_a(1);
    declining(1);
    elder(10, heya_of(1), 3, 60, 1);
    elder(11, heya_of(1), 3, 60, 0);
    // The case's changes come after the baseline, since elder() would wipe them from rows 10 and
    // 11.
    c.setup();
    ASSERT_EQ(tosiyori_kabu_acquire_stage(), 0);
    EXPECT_EQ(row(10).keishousha_rikisi, c.master_holder);
    EXPECT_EQ(row(11).keishousha_rikisi, c.attached_holder);
    // A row is marked for history exactly when the stage lined the wrestler up on it, so an
    // untouched row must stay unmarked.
    EXPECT_EQ(tosiyori_history_mark[10] != 0, c.master_holder == 1);
    EXPECT_EQ(tosiyori_history_mark[11] != 0, c.attached_holder == 1);
  }
}

TEST_F(Market, TheTransferLineNamesTheElderTwice) {
  cate_b(1);
  declining(1);
  // His stable has no master here, so the transfer from the attached elder is the only way open to
  // him.
  elder(11, heya_of(1), 3, 62, 0);
  ASSERT_EQ(tosiyori_kabu_acquire_stage(), 0);
  EXPECT_EQ(log(), sj("Heya2部屋のR1(31才)が部屋付のT11(62才)親方から年寄株T11を譲渡される\n"));
}

// A category C wrestler holding a stock is named by his master: he gives the
// stock up and it goes at once to a member of the master's faction, never
// back to him; the category C entries are used throughout.
TEST_F(Market, ANominatedHolderGivesHisStockUpToTheMastersFaction) {
  cate_c(1);
  declining(1);
  elder(10, heya_of(1), 3, 60, 1);  // the master, first elder of stable 2: faction 3
  // The stock's own faction is 7, unlike the master's 3. The sale below is still logged as one
  // with faction priority, which shows that the priority follows the master.
  stock(20, 7);
  row(20).keishousha_rikisi = 1;
  // Category B is needed, because the re-offer passes over wrestlers who are only in category C.
  cate_b(54);  // also in stable 2
  rec(54).age = 25;
  shown_on();
  ASSERT_EQ(tosiyori_kabu_acquire_stage(), 0);
  EXPECT_EQ(log(), sj("Heya2部屋のR1(31才)が師匠のT10(60才)親方から後継者として指名される\n"
                      "Heya2部屋のR1は保有していた年寄株T20を手放す\n"
                      "500pでHeya2部屋のR54(25才)が年寄株T20を取得(一門優先処理)\n"));
  EXPECT_EQ(row(10).keishousha_rikisi, 1);
  EXPECT_EQ(row(20).keishousha_rikisi, 54);
  // The stable began with 1000 points and its wrestler R54 paid the price of 500.
  EXPECT_EQ(points(2), 500);
  EXPECT_EQ(tosiyori_history_mark[20], 1);
  EXPECT_EQ(shown(), entries({10826, 10830, 10834}));
}

// ---- the re-offer ------------------------------------------------------------------------

// Stock 30 (faction 5) re-offered with priority for faction 5; slot 2 of
// stable 3 is in faction 5 through elder row 40 unless a case says otherwise.
TEST_F(Market, TheReofferGoesInPopularityOrderWithItsCutIns) {
  struct Case {
    const char* what;
    std::function<void(Market&)> setup;
    std::int32_t holder;
    // The price is 500 for an ordinary purchase and 1000 for a cut-in, which costs twice as much.
    std::int32_t paid;  // by the holder's stable
    std::string line;   // a line the log holds ("" for none at all)
    std::vector<std::string> shown;
  };
  const std::string buy2 = sj("500pでHeya3部屋のR2(20才)が年寄株T30を取得(一門優先処理)\n");
  const std::string poor2 = sj("相場が500pなのでHeya3部屋のR2(20才)は年寄株T30を取得できず(一門優先処理)\n");
  const Case cases[] = {
      {"a member buys at the price", [](Market&) {}, 2, 500, buy2, entries({11109})},
      {"a member who cannot pay is logged only; the next member buys",
       [](Market&) {
         // One point short of the price of 500, so this checks that the full price is required.
         points(3) = 499;
         cate_b(3);
         faction(3, 41, 5);
       },
       3, 500, poor2, entries({11109})},
      {"a more popular champion of another faction cuts in, into debt",
       [](Market& m) {
         m.csv("a\n1\nb\n10000\n");
         cate_b(7);
         rec(7).yuushoukaisuu = 1;
         // Any popularity above the member's puts slot 7 before him in the order, so the cut-in is
         // considered first.
         houshoukin[7] = 5;
         // A cut-in does not ask whether the stable can pay: 0 points less 1000 leaves it at
         // -1000.
         points(8) = 0;
       },
       7, 1000, sj("1000pでHeya8部屋のR7(20才)が年寄株T30を取得(優勝経験力士割り込み処理)\n"), entries({11115})},
      {"a member who cannot pay cuts in as a champion at twice the price",
       [](Market& m) {
         // The champion switch is on. He first fails as an ordinary buyer, which is logged, and
         // then takes the stock for 1000, leaving his stable at -900.
         m.csv("a\n1\nb\n10000\n");
         rec(2).yuushoukaisuu = 2;
         points(3) = 100;
       },
       2, 1000, poor2, entries({11115})},
      {"the champion switch off: no cut-in",
       [](Market&) {
         cate_b(1);
         rec(1).yuushoukaisuu = 1;
       },
       2, 500, buy2, entries({11109})},
      {"popularity at the threshold cuts in",
       [](Market&) {
         cate_b(7);
         // Nothing was written to the settings file, so its default threshold of 10000 applies,
         // and reaching it exactly is enough.
         houshoukin[7] = 10000;
       },
       7, 1000,
       sj("1000pでHeya8部屋のR7(20才)が年寄株T30を取得(人望10000以上の力士なので割り込み処理 "
          "data/warikomisisuu.csv)\n"),
       entries({11119})},
      {"popularity below the threshold does not",
       [](Market&) {
         cate_b(7);
         houshoukin[7] = 9999;
       },
       2, 500, buy2, entries({11109})},
      {"without line 3 the threshold is 0: the first candidate cuts in",
       [](Market& m) {
         // The text ends at the second caption, so no threshold can be read and it counts as 0. A
         // popularity of 0 already meets that.
         m.csv("a\n0\nb");
         cate_b(1);
       },
       1, 1000,
       sj("1000pでHeya2部屋のR1(20才)が年寄株T30を取得(人望0以上の力士なので割り込み処理 data/warikomisisuu.csv)\n"),
       entries({11119})},
      {"prices off: price 0, a member in debt still cannot pay",
       [](Market&) {
         game_mode[kGameModeTosiyoriKabuPriceDisplay] = 0;
         // Even at price 0 the stable's points are compared with the price, and -1 is less than 0.
         // The next member, with 1000 points, gets the stock for nothing.
         points(3) = -1;
         cate_b(3);
         faction(3, 41, 5);
       },
       3, 0, sj("相場が0pなのでHeya3部屋のR2(20才)は年寄株T30を取得できず(一門優先処理)\n"), entries({11109})},
      {"only category B candidates without a stock, never the one passed over",
       [](Market&) {
         rec(2).saikoui_nameid = 9;  // 2: category C
         cate_c(2);
         // 25 sanyaku tournaments meet A through a count that B does not ask for, so he is in A
         // without being in B.
         sanyaku_basho[3] = 25;  // 3: category A only
         faction(3, 41, 5);
         cate_b(4);  // 4: holds a stock
         faction(4, 42, 5);
         row(50).keishousha_rikisi = 4;
         cate_b(5);  // 5: passed over
         faction(5, 43, 5);
         cate_b(6);
         faction(6, 44, 5);
       },
       6, 500, sj("500pでHeya7部屋のR6(20才)が年寄株T30を取得(一門優先処理)\n"), entries({11109})},
      {"nobody: the elder bearing it keeps it",
       [](Market&) {
         rec(2).saikoui_nameid = 9;
         // This replaces the vacant stock with one that an elder of stable 9 bears. Once no member
         // qualifies, he keeps it for good, free of charge and with no holder lined up.
         elder(30, 9, 5, 45, 0);
       },
       -1, 0, sj("Heya9部屋の元G30のT30親方は借株状態を解消するため完全取得(一門内現役力士で取得者なかったため)\n"),
       entries({11123})},
      {"nobody, a vacant name: nothing", [](Market&) { rec(2).saikoui_nameid = 9; }, -1, 0, "", entries({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    stock(30, 5);
    cate_b(2);
    faction(2, 40, 5);
    c.setup(*this);
    // The order is made after the setup, which may have changed houshoukin.
    popularity_order_make();
    const int heya = c.holder >= 0 ? heya_of(c.holder) : 0;
    // The points are read after the setup, as several cases change them, so the difference is only
    // what the offer itself took.
    const std::int32_t before = points(heya);
    shown_on();
    // The last argument is the slot that is passed over, here 5; it matters only in the case that
    // makes slot 5 a candidate.
    ASSERT_EQ(tosiyori_kabu_reoffer(30, 5, kRetireReofferEntries, 5), 0);
    EXPECT_EQ(row(30).keishousha_rikisi, c.holder);
    if (c.holder >= 0) {
      EXPECT_EQ(points(heya), before - c.paid);
      EXPECT_EQ(tosiyori_history_mark[30], 1);
    }
    if (c.line.empty()) {
      // The file must not exist at all: a pass with nothing to report may not even create it.
      EXPECT_FALSE(folder.exists("data/eventlog.txt"));
    } else {
      // The line is searched for rather than compared with the whole log, because a failed
      // purchase is followed by the line of whoever gets the stock.
      EXPECT_NE(log().find(c.line), std::string::npos) << log();
    }
    EXPECT_EQ(shown(), c.shown);
  }
}

TEST_F(Market, TheReofferReadsItsSettingsAtEveryOffer) {
  stock(30, 5);
  stock(31, 5);
  cate_b(2);
  faction(2, 40, 5);
  for (int s : {7, 8}) {  // out-of-faction champions, before the member
    cate_b(s);
    rec(s).yuushoukaisuu = 1;
    // The champions get popularity 3 and 2 against the member's 0, so both come before him and
    // slot 7 before slot 8.
    houshoukin[static_cast<std::size_t>(s)] = 10 - s;
  }
  popularity_order_make();
  csv("a\n1\nb\n10000\n");
  ASSERT_EQ(tosiyori_kabu_reoffer(30, 5, kAcquireReofferEntries[0]), 0);
  EXPECT_EQ(row(30).keishousha_rikisi, 7);
  // With the switch now off, slot 8, still a champion without a stock, is passed by and the member
  // gets the second stock. Settings kept from the first offer would have given it to slot 8.
  csv("a\n0\nb\n10000\n");
  ASSERT_EQ(tosiyori_kabu_reoffer(31, 5, kAcquireReofferEntries[0]), 0);
  EXPECT_EQ(row(31).keishousha_rikisi, 2);
}

TEST_F(Market, AnEventLogThatCannotBeOpenedEndsThePass) {
  stock(30, 5);
  cate_b(2);
  faction(2, 40, 5);
  // A directory in the log's place makes opening it fail on any platform.
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  EXPECT_EQ(tosiyori_kabu_reoffer(30, 5, kRetireReofferEntries), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(testing_support::message_pair_shown(11107));
}

// ---- the settings files --------------------------------------------------------------------

TEST_F(Market, TheSettingsFilesAreCreatedWithTheirDefaults) {
  // There is no candidate, so nothing is sold; the file is created all the same, because the
  // settings are read before a buyer is sought.
  stock(30, 5);
  ASSERT_EQ(tosiyori_kabu_reoffer(30, 5, kRetireReofferEntries), 0);
  EXPECT_EQ(folder.read_file("data/warikomisisuu.csv"),
            sj("現役力士一門内株取得に一門外優勝力士を割り込ませるか、(1だと割り込み)\r\n0\r\n"
               "現役力士一門内株取得に人望で一門外力士を割込み(下の値以上だと割り込み)\r\n10000\r\n"));
  EXPECT_EQ(warikomi.yuushou, 0);
  EXPECT_EQ(warikomi.jinbou, 10000);
  // The highest draw is not below the default rate of 100, so the stage moves nobody and only the
  // file is checked.
  t::script_rand({999});
  ASSERT_EQ(karikabu_priority_stage(), 0);
  EXPECT_EQ(folder.read_file("data/warikomisisuu_karikabu.csv"),
            sj("x/10%の確率で現役力士株取得に優先して一門内借株主取得処理を行う、x=0～1000\r\n100\r\n"
               "なお、この処理は一人取得すると終了します\r\n"));
  EXPECT_EQ(karikabu_rate, 100);
}

TEST_F(Market, OverLongAndGarbledSettingsLinesAreReadSafely) {
  struct Case {
    const char* what;
    std::string text;
    std::int32_t yuushou, jinbou;
  };
  // Each value is made of the digits on its line, joined together, so "4 0,0" gives 400. In the
  // first case the rest of the long line counts as line two, "1" as line three and "x" as line
  // four, hence 0 and 0. The byte case passes its length of 14, as its NUL would otherwise end the
  // string.
  const Case cases[] = {
      {"a line of 350 characters goes on as the next line", std::string(350, 'x') + "\n1\nx\n5000\n", 0, 0},
      {"a line of 300 characters and its end is one line", std::string(300, 'x') + "\r\n1\nx\n5\n", 1, 5},
      {"only the digits count", "a1b\n1z\n\n4 0,0\n", 1, 400},
      {"bytes beyond text",
       std::string("\xff\xfd\n\x00"
                   "1\xfe\n\x82\xa0\n\x01"
                   "7\r\n",
                   14),
       1, 7},
      {"300 digits stay within range", "a\n1\nb\n" + std::string(300, '9') + "\n", 1, INT32_MAX},
      {"an empty file", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    csv(c.text);
    // No stock is free here, yet the settings are read, so the stage can be used to test the
    // reading alone.
    ASSERT_EQ(tosiyori_kabu_market_stage(), 0);
    EXPECT_EQ(warikomi.yuushou, c.yuushou);
    EXPECT_EQ(warikomi.jinbou, c.jinbou);
  }
}

TEST_F(Market, SettingsFilesThatCanBeNeitherReadNorCreatedEndThePass) {
  for (const char* path : {"data/warikomisisuu.csv", "data/warikomisisuu_karikabu.csv"}) {
    SCOPED_TRACE(path);
    restart_program();
    std::filesystem::create_directories(folder / path);
    stock(30, 5);
    // The path picks the stage that reads it: the one with "karikabu" in its name belongs to the
    // bearers' priority stage, the other to the market stage.
    EXPECT_EQ(std::string(path).find("karikabu") != std::string::npos ? karikabu_priority_stage()
                                                                      : tosiyori_kabu_market_stage(),
              -1);
    EXPECT_EQ(game_state, kGameStateQuit);
  }
}

// ---- the borrowed-stock bearers ---------------------------------------------------------------

TEST_F(Market, ABearerIsAnAttachedElderUnder59OnALinedUpStock) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    int row;
    bool bearer;
  };
  const Case cases[] = {
      {"a holder lined up, 58", [] {}, 60, true},
      {"a successor elder lined up instead",
       [] {
         // The holder is removed first, to show that a successor elder alone is enough to make the
         // bearer.
         row(60).keishousha_rikisi = -1;
         row(60).keishousha_tosiyoriID = 61;
       },
       60, true},
      {"59", [] { row(60).age = 59; }, 60, false},
      {"a master", [] { row(60).sisyou_flag = 1; }, 60, false},
      {"nobody lined up", [] { row(60).keishousha_rikisi = -1; }, 60, false},
      {"a vacant name", [] { tosiyori_vacate(60); }, 60, false},
      {"some stock's named successor", [] { row(70).keishousha_tosiyoriID = 60; }, 60, false},
      {"a one-generation row",
       [] {
         // Row 200 is past the named stocks; apart from that he meets every condition, with age
         // 50, no master's flag and a holder lined up.
         elder(200, 5, 7, 50, 0);
         row(200).keishousha_rikisi = 100;
       },
       200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    elder(60, 5, 7, 58, 0);
    row(60).keishousha_rikisi = 100;
    c.setup();
    EXPECT_EQ(karikabu_bearer(c.row), c.bearer);
  }
}

TEST_F(Market, TheBearersPriorityDependsOnTheDrawAndMovesOneBearer) {
  struct Case {
    const char* rate;
    int draw;
    bool moved;
  };
  // The bearer moves when the draw is below the rate. At rate 100 a draw of 99 moves him and 100
  // does not; at rate 0 even a draw of 0 fails, and at 1000 the highest draw, 999, succeeds.
  const Case cases[] = {{"0", 0, false}, {"1000", 999, true}, {"100", 99, true}, {"100", 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rate ") + c.rate + ", draw " + std::to_string(c.draw));
    restart_program();
    folder.write_file("data/warikomisisuu_karikabu.csv", std::string("x\n") + c.rate + "\n");
    elder(60, 5, 7, 50, 0, 100);  // the more popular bearer is a named successor: he waits
    row(60).keishousha_rikisi = 100;
    row(90).keishousha_tosiyoriID = 60;
    elder(61, 6, 7, 51, 0, 50);
    row(61).keishousha_rikisi = 101;
    // This is set so that the check below can show the flag is dropped in the move and not carried
    // to the new row.
    row(61).riji_flag = 13;
    elder(62, 6, 7, 52, 0, 10);
    row(62).keishousha_tosiyoriID = 95;
    stock(70, 7);
    stock(71, 7);
    // Earlier draws are forgotten, so that the record holds only what this stage asks for.
    t::clear_rand_record();
    t::script_rand({c.draw});
    ASSERT_EQ(karikabu_priority_stage(), 0);
    // Exactly one draw is made, from 0 to 999, whatever the rate; a rate of 100 is therefore 10
    // percent.
    EXPECT_EQ(t::rand_bounds(), std::vector<int>{999});
    if (!c.moved) {
      EXPECT_TRUE(stock_free(70));
      EXPECT_FALSE(folder.exists("data/eventlog.txt"));
      continue;
    }
    EXPECT_EQ(
        log(),
        sj("年寄株を借りていた元G61のT61親方(51才)が年寄株T70を取得し襲名(data/warikomisisuu_karikabu.csv処理)\n"));
    // The new row keeps only its own name, T70. Stable, age, category, popularity, former ring
    // name and wrestler id come from row 61, the year is the current one, and flags and successors
    // start empty.
    const TosiyoriRecord& x = row(70);
    EXPECT_EQ(text_of(x.tosiyori_name), "T70");
    EXPECT_EQ(text_of(x.geneki_sikona), "G61");
    EXPECT_EQ(x.heyaID, 6);
    EXPECT_EQ(x.itimonID, 7);
    EXPECT_EQ(x.age, 51);
    EXPECT_EQ(x.cate, 2);
    EXPECT_EQ(x.jinbou, 50);
    EXPECT_EQ(x.geneki_rikisiID, 5061);
    EXPECT_EQ(x.shuuninnen, year);
    EXPECT_EQ(x.sisyou_flag, 0);
    EXPECT_EQ(x.riji_flag, 0);
    EXPECT_EQ(x.keishousha_rikisi, -1);
    EXPECT_EQ(x.keishousha_tosiyoriID, -1);
    EXPECT_EQ(row(61).heyaID, -1);
    EXPECT_EQ(row(61).keishousha_rikisi, 101);  // the stock waits for its holder
    EXPECT_EQ(text_of(row(61).tosiyori_name), "T61");
    EXPECT_EQ(tosiyori_history_mark[61] + tosiyori_history_mark[70], 2);
    EXPECT_EQ(row(60).heyaID, 5);  // the named successor stays
    EXPECT_TRUE(stock_free(71));   // one move a pass
    // Row 62 is a bearer too and stock 71 is still free, so only the limit of one move keeps him
    // where he is.
    EXPECT_EQ(row(62).heyaID, 6);
  }
}

TEST_F(Market, EveryBearerLeftCompletesInHisFactionThenInAny) {
  elder(60, 5, 7, 50, 0, 100);  // faction 7 has no free stock: any faction
  row(60).keishousha_rikisi = 100;
  elder(61, 6, 8, 51, 0, 50);  // faction 8's stock
  row(61).keishousha_rikisi = 101;
  elder(62, 6, 8, 52, 0, 10);  // a named successor: waits
  row(62).keishousha_rikisi = 102;
  row(95).keishousha_tosiyoriID = 62;
  stock(70, 9);
  stock(80, 8);
  ASSERT_EQ(karikabu_complete_stage(), 0);
  // T61 is logged first although T60 is more popular, because the sweep within factions is
  // finished before the one over all factions begins.
  EXPECT_EQ(log(), sj("年寄株を借りていた元G61のT61親方(51才)が年寄株T80を取得し襲名(一門優先処理)\n"
                      "年寄株を借りていた元G60のT60親方(50才)が年寄株T70を取得し襲名(一門無関係処理)\n"));
  EXPECT_EQ(text_of(row(80).geneki_sikona), "G61");
  EXPECT_EQ(text_of(row(70).geneki_sikona), "G60");
  EXPECT_EQ(row(70).heyaID, 5);
  // The stock belonged to faction 9; it takes on the faction of its new bearer.
  EXPECT_EQ(row(70).itimonID, 7);  // his stable's faction
  EXPECT_EQ(row(62).heyaID, 6);
  EXPECT_EQ(row(60).heyaID, -1);
  EXPECT_EQ(row(60).keishousha_rikisi, 100);
}

// ---- the wrestlers' purchases -----------------------------------------------------------------

// Slot 2 (stable 3, faction 5 through elder row 40) in category A; free
// stocks 20 and 21 of faction 5 and 22 of faction 9.
TEST_F(Market, TheMarketSweepsByFactionWithCutInsThenAnyFaction) {
  struct Case {
    const char* what;
    std::function<void(Market&)> setup;
    std::vector<std::pair<int, std::int32_t>> holders;  // row, holder
    std::int32_t points3;
    std::string log;
    std::vector<std::string> shown;
  };
  const std::string poor20 = sj("相場が500pなのでHeya3部屋のR2(20才)は年寄株T20を取得できず(一門優先処理)\n");
  const std::string poor21 = sj("相場が500pなのでHeya3部屋のR2(20才)は年寄株T21を取得できず(一門優先処理)\n");
  const Case cases[] = {
      {"the first stock of his faction",
       [](Market&) {},
       {{20, 2}, {21, -1}},
       500,
       sj("500pでHeya3部屋のR2(20才)が年寄株T20を取得(一門優先処理)\n"),
       entries({10989})},
      {"cannot pay for each, then a champion's cut-in into debt",
       [](Market& m) {
         // He is refused both of his faction's stocks at 500 and then, as a champion, takes the
         // first of them for 1000: 100 less 1000 is -900.
         m.csv("a\n1\nb\n10000\n");
         rec(2).yuushoukaisuu = 1;
         points(3) = 100;
       },
       {{20, 2}},
       -900,
       poor20 + poor21 + sj("1000pでHeya3部屋のR2(20才)が年寄株T20を取得(優勝経験力士割り込み処理)\n"),
       entries({10995})},
      {"a popular category B wrestler cuts in",
       [](Market&) {
         rec(2).saikoui_nameid = 3;
         houshoukin[2] = 10000;
         // Too few points for an ordinary purchase, so only the cut-in at the default threshold of
         // 10000 can get him a stock.
         points(3) = 100;
       },
       {{20, 2}},
       -900,
       poor20 + poor21 +
           sj("1000pでHeya3部屋のR2(20才)が年寄株T20を取得(人望10000以上の力士なので割り込み処理 "
              "data/warikomisisuu.csv)\n"),
       entries({11013})},
      {"no cut-in: any faction's stock he can pay for in the second sweep",
       [](Market&) {
         rec(2).saikoui_nameid = 3;
         // Moving both stocks to faction 9 leaves his own faction nothing to offer, so the first
         // sweep finds no stock for him.
         stock(20, 9);
         stock(21, 9);
         // A wrestler lined up on 22 and a successor elder on 20 both take a stock off the market,
         // which leaves only 21.
         row(22).keishousha_rikisi = 300;
         row(20).keishousha_tosiyoriID = 90;
       },
       {{21, 2}},
       500,
       sj("500pでHeya3部屋のR2(20才)が年寄株T21を取得(一門無関係処理)\n"),
       entries({11023})},
      {"the second sweep writes each stock he cannot pay for",
       [](Market&) {
         stock(20, 9);
         stock(21, 9);
         points(3) = 499;
       },
       {{20, -1}, {21, -1}, {22, -1}},
       499,
       sj("相場が500pなのでHeya3部屋のR2(20才)は年寄株T20を取得できず(一門無関係処理)\n"
          "相場が500pなのでHeya3部屋のR2(20才)は年寄株T21を取得できず(一門無関係処理)\n"
          "相場が500pなのでHeya3部屋のR2(20才)は年寄株T22を取得できず(一門無関係処理)\n"),
       entries({})},
      {"prices off: every buyer takes his faction's next stock at 0p",
       [](Market&) {
         game_mode[kGameModeTosiyoriKabuPriceDisplay] = 0;
         // A second buyer of the same faction shows that the sweep goes on after a sale: R2 takes
         // 20, R3 then takes 21, and 22 of faction 9 stays free.
         cate_b(3);
         faction(3, 41, 5);
       },
       {{20, 2}, {21, 3}, {22, -1}},
       1000,
       sj("0pでHeya3部屋のR2(20才)が年寄株T20を取得(一門優先処理)\n"
          "0pでHeya4部屋のR3(20才)が年寄株T21を取得(一門優先処理)\n"),
       entries({10989, 11003})},
      {"category C and holders never buy",
       [](Market&) {
         rec(2).saikoui_nameid = 9;
         cate_c(2);
         cate_a(3);
         // Being a holder keeps slot 3 out even though he is in category A.
         row(50).keishousha_rikisi = 3;
       },
       {{20, -1}, {21, -1}, {22, -1}},
       1000,
       "",
       entries({})},
      {"no free stock: nothing",
       [](Market&) {
         // Bearing the rows again takes all three stocks off the market.
         for (int r : {20, 21, 22}) elder(r, 0, 40, 70, 0);
       },
       {},
       1000,
       "",
       entries({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    cate_a(2);
    faction(2, 40, 5);
    stock(20, 5);
    stock(21, 5);
    stock(22, 9);
    // This entry gets a real format with five conversions, so the text drawn shows which arguments
    // the event passes and in what order.
    testing_support::set_entry(11013, "E11013 %d %s %s %d %s");
    c.setup(*this);
    popularity_order_make();
    shown_on();
    ASSERT_EQ(tosiyori_kabu_market_stage(), 0);
    for (const auto& [r, holder] : c.holders) EXPECT_EQ(row(r).keishousha_rikisi, holder) << "row " << r;
    EXPECT_EQ(points(3), c.points3);
    // The whole log is compared, so an extra line, a missing one or a different order fails the
    // case.
    EXPECT_EQ(log(), c.log);
    std::vector<std::string> want = c.shown;
    for (std::string& s : want) {
      // The expected list holds the plain entry name, which is replaced here by the text the
      // format above produces.
      if (s == "E11013") s = "E11013 1000 Heya3 R2 20 T20";  // without the threshold
    }
    EXPECT_EQ(shown(), want);
  }
}

// ---- screens -------------------------------------------------------------------------------------

TEST_F(Market, AnEventIsShownWithItsEntriesAndNothingWhileFastForwarding) {
  testing_support::set_entry(11109, "E11109 %d %s %s %d %s");
  stock(30, 5);
  stock(31, 5);
  cate_b(2);
  faction(2, 40, 5);
  cate_b(3);
  faction(3, 41, 5);
  popularity_order_make();
  // A single press is enough for the one screen; the second offer must run without needing
  // another.
  shown_on(1);
  ASSERT_EQ(tosiyori_kabu_reoffer(30, 5, kRetireReofferEntries), 0);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], "E11109 500 Heya3 R2 20 T30", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[0], entry_name(11110), 3 + kNoticeMargin, 240));

  // Fast-forwarding before the target: logged, not shown, no press awaited.
  fast_forward_mode = kFastForwardOn;
  // The target is one month ahead, so fast-forwarding is still under way during the second offer.
  fast_forward_year = year;
  fast_forward_month = month + 1;
  ASSERT_EQ(tosiyori_kabu_reoffer(31, 5, kRetireReofferEntries), 0);
  EXPECT_EQ(row(31).keishousha_rikisi, 3);
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_NE(log().find(sj("500pでHeya4部屋のR3(20才)が年寄株T31を取得(一門優先処理)\n")), std::string::npos);
}

// The authored texts, in both languages: every display entry takes the
// arguments its event passes and fits the screen with names of the longest
// usual length; every other entry is there and fits from x 250.
TEST_F(Market, TheAuthoredDisplayEntriesTakeTheirEventsArguments) {
  struct Shown {
    std::vector<int> entries;
    std::vector<FormatArg> args;
  };
  const std::vector<FormatArg> buy = {1500, "ABCDEFGH", "ABCDEFGHIJ", 29, "ABCDEFGHIJ"};
  // Only the popularity entries in the table that show the threshold take this sixth argument;
  // 10999 and 11013 leave it out.
  std::vector<FormatArg> buy_t = buy;
  buy_t.push_back(10000);
  const std::vector<FormatArg> bearer = {"ABCDEFGHIJ", "ABCDEFGHIJ", 58, "ABCDEFGHIJ"};
  const Shown table[] = {
      {{10722, 10774, 10826}, {"ABCDEFGH", "ABCDEFGHIJ", 29, "ABCDEFGHIJ", 64}},
      {{10726, 10778, 10830}, {"ABCDEFGH", "ABCDEFGHIJ", "ABCDEFGHIJ"}},
      {{10730, 10782, 10834, 10736, 10788, 10840, 11109, 11115, 10989, 11003, 10995, 11009, 11017, 11023}, buy},
      {{10740, 10792, 10844, 11119}, buy_t},
      {{10999, 11013}, buy},
      {{10744, 10796, 10848, 11123}, {"ABCDEFGH", "ABCDEFGHIJ", "ABCDEFGHIJ"}},
      {{10748, 10800}, {"ABCDEFGH", "ABCDEFGHIJ", 29, "ABCDEFGHIJ", 64, "ABCDEFGHIJ"}},
      {{10985, 11029, 11033}, bearer},
  };
  // The fonts must exist before the DrawString calls below can measure and draw the texts.
  fonts_create();
  for (const char* lang : {"lang/lang_jpn.dat", "lang/lang_eng.dat"}) {
    SCOPED_TRACE(lang);
    ASSERT_TRUE(folder.copy_supplied(lang)) << "build 'supplied' first";
    langmode = std::string(lang).find("eng") != std::string::npos ? 1 : 0;
    ASSERT_EQ(ui_text_load(), 0);
    for (const Shown& s : table) {
      for (int e : s.entries) {
        SCOPED_TRACE(e);
        EXPECT_STRNE(ui(e), "");
        // The entry after a display entry is the line shown under it, so it may not be empty
        // either.
        EXPECT_STRNE(ui(e + 1), "");
        // Mismatches collect over calls, so they are cleared to tie a failure to this entry.
        t::clear_format_mismatches();
        std::string text;
        // format_checked takes its arguments as a written-out list, so each number of arguments
        // needs its own call; the default branch is for six.
        switch (s.args.size()) {
          case 3: text = format_checked(ui(e), {s.args[0], s.args[1], s.args[2]}); break;
          case 4: text = format_checked(ui(e), {s.args[0], s.args[1], s.args[2], s.args[3]}); break;
          case 5: text = format_checked(ui(e), {s.args[0], s.args[1], s.args[2], s.args[3], s.args[4]}); break;
          default: text = format_checked(ui(e), {s.args[0], s.args[1], s.args[2], s.args[3], s.args[4], s.args[5]});
        }
        EXPECT_TRUE(t::format_mismatches().empty());
        // Every conversion used: the format has as many as the event passes.
        int conversions = 0;
        // Every percent sign counts as one conversion, so a literal "%%" in a text would add two
        // and fail the check.
        for (const char* p = ui(e); *p != '\0'; ++p) {
          if (*p == '%') ++conversions;
        }
        EXPECT_EQ(conversions, static_cast<int>(s.args.size()));
        DrawString(0, 369, text.c_str(), 0);
      }
    }
    // The failure pairs and the lines under a display, drawn from x 250.
    for (const auto& [first, last] :
         {std::pair{10720, 10749}, {10772, 10801}, {10824, 10849}, {10983, 11034}, {11107, 11124}}) {
      for (int e = first; e <= last; ++e) {
        bool display = false;
        for (const Shown& s : table)
          display = display || std::find(s.entries.begin(), s.entries.end(), e) != s.entries.end();
        SCOPED_TRACE(e);
        EXPECT_STRNE(ui(e), "");
        // Display entries are left out because they were drawn above from x 0 with their arguments
        // filled in; from x 250 their raw formats would be measured at the wrong place.
        if (!display) DrawString(250, 208, ui(e), 0);
      }
    }
  }
}

}  // namespace
