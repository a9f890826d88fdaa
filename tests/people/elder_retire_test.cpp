// The elders' own changes in the renewal pass: retirement at the age limit
// step by step with the events each writes, the masters' nominations, and the
// period-limited names renting, acquiring and leaving; their log lines byte
// for byte and their screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/text_field.h"
#include "model/ui_text.h"
#include "people/elder_retire.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::entry_name;

// Each event by the entry drawn last on its screen.
constexpr int kMasterToSuccessor = 10854, kHolderAwaited = 10858, kMasterToAttached = 10863, kStableRenamed = 10868,
              kSignKept = 10873, kOnlyCateC = 10877, kIchidaiHandover = 10882, kFactionNoHead = 10886,
              kFactionRenamed = 10890, kIchidaiStays = 10895, kAttachedTakeover = 10900, kAttachedLeaves = 10904,
              kAttachedPromised = 10908, kOnlyElderToSuccessor = 10913, kOnlyElderStays = 10961,
              kOnlyElderStaysNoClose = 10966;
constexpr int kNominated = 11038;
constexpr int kLimitedAcquireFaction = 10970, kLimitedRent1 = 10974, kLimitedAcquireAny = 10978, kLeaveYokoduna = 11042,
              kLeaveOozeki = 11046;

constexpr int kH = 5;        // the stable of the retiring elder
constexpr int kFaction = 2;  // every elder's faction unless a case says otherwise

TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }

// Shared ground for the stage tests. A test fills rows with elder(), runs one or more stages
// through events_of(), then looks at the rows, the history marks and count_change(), which
// compares against the counts events_of() saved just before the stage ran.
class ElderStages : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    tosiyori_history_mark.fill(0);
    // 0 keeps stable closures off, so an only elder without a successor stays in office unless a
    // test switches this on.
    heyadokuritusettei = 0;
    for (ItimonRecord& f : itimon_table) f.omo_heyaID = -1;
    text_field_set(itimon_table[kFaction].itimon_name, "Fac2");
    // The head stable of the faction is 9, not the stable under test, so stable 5 is free to
    // change its name. Cases about the head stable overwrite this with their own number.
    itimon_table[kFaction].omo_heyaID = 9;
  }

 public:
  // An elder in row `r`: ring name K<r>, elder name N<r> (rows 0-105 keep
  // their name when vacated, the others lose it).
  static void elder(int r, int heya, int age, int cate, int sisyou, int jinbou, int itimon = kFaction) {
    // The two keishousha fields and riji_flag are left untouched here, so a successor, a holder or
    // a post has to be set separately. shuuninnen becomes 1, which makes a period-limited name
    // look long-serving unless the test sets a later year.
    TosiyoriRecord& t = row(r);
    t.heyaID = static_cast<std::int8_t>(heya);
    t.age = age;
    t.cate = static_cast<std::int8_t>(cate);
    t.sisyou_flag = static_cast<std::uint8_t>(sisyou);
    t.jinbou = jinbou;
    t.itimonID = static_cast<std::int8_t>(itimon);
    t.geneki_rikisiID = 1000 + r;
    t.shuuninnen = 1;
    text_field_set(t.geneki_sikona, "K" + std::to_string(r));
    text_field_set(t.tosiyori_name, "N" + std::to_string(r));
  }
  // The events of `stage` (the entry each drew at (250,240)), screens shown.
  std::vector<int> events_of(const std::function<int()>& stage) {
    // Tests write the rows directly, so the counts per stable are made afresh before they are
    // saved; otherwise count_change() would measure from stale numbers.
    heya_tosiyori_counts_make();
    counts_before = heya_tosiyori_count;
    // The clicks are queued before the stage starts, because the test gets no control back while
    // an event screen is up. Eight are more than the seven screens of the longest run in these
    // tests.
    for (int k = 0; k < 8; ++k) click(300, 300);
    frames.clear();
    keep_frames();
    // The stage must report 0 and leave the game running. Tests that chain several stages return
    // -1 when an earlier one fails, which is caught here.
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
    std::vector<int> ids;
    for (const Frame& f : frames) {
      for (const auto& d : f) {
        // An event is recognised by a text made of E and digits, so "E10854" yields 10854.
        // Requiring more than one character keeps a bare "E" from reaching std::stoi, which would
        // throw.
        const bool named =
            d.text.size() > 1 && d.text[0] == 'E' && d.text.find_first_not_of("0123456789", 1) == std::string::npos;
        // The position matters as well as the form: the other lines of an event are drawn lower
        // down, at y 369 and 385 for a takeover, and would otherwise add numbers of their own to
        // the list.
        if (d.x == 3 + kNoticeMargin && d.y == 240 && named) ids.push_back(std::stoi(d.text.substr(1)));
      }
    }
    return ids;
  }
  // Every named stock borne by a young elder of stable 50, so that only the
  // stocks a test clears are free or rentable.
  static void stocks_all_borne() {
    // Age 30 keeps these elders below the age limit, category 3 keeps them from taking over, and
    // faction 7 keeps them out of contests in faction 2. The call overwrites the whole range of
    // named stocks, so it has to come before a test places its own elders there.
    for (int r = 0; r < kTosiyoriStockEnd; ++r) elder(r, 50, 30, 3, 0, 0, 7);
  }
  // Meaningful only after events_of(), which takes the snapshot. A negative result means the
  // stable lost elders.
  int count_change(int heya) const {
    return heya_tosiyori_count[static_cast<std::size_t>(heya)] - counts_before[static_cast<std::size_t>(heya)];
  }
  static bool marked(int r) { return tosiyori_history_mark[static_cast<std::size_t>(r)] != 0; }
  static std::string ring(int r) { return text_of(row(r).geneki_sikona); }

  std::array<std::int32_t, kHeyaCount> counts_before{};
};

// ---- retirement at the age limit ------------------------------------------------------
struct RetireCase {
  // One retirement situation: setup fills the rows, events lists the expected screens in order,
  // and check inspects the result. check receives the fixture because count_change() needs the
  // saved counts.
  const char* name;
  std::function<void()> setup;
  std::vector<int> events;
  std::function<void(ElderStages&)> check;
};

// Stable 5 unless said: master row 10 (jinbou 10), attached elders 20..
const std::vector<RetireCase>& retire_cases() {
  using E = ElderStages;
  static const std::vector<RetireCase> cases = {
      {"a named successor takes over",
       [] {
         E::elder(10, kH, 70, 1, 1, 10);
         E::elder(20, kH, 50, 2, 0, 5);
         row(10).keishousha_tosiyoriID = 20;
       },
       {kMasterToSuccessor},
       [](E& t) {
         // The successor moves into the master's row. Ring name, age and category come with him
         // (K20, 50, 2), while the stock name N10 and the master flag belong to the row and stay.
         // Row 20 is emptied, so the stable has one elder fewer.
         EXPECT_EQ(E::ring(10), "K20");
         EXPECT_EQ(text_of(row(10).tosiyori_name), "N10");
         EXPECT_EQ(row(10).age, 50);
         EXPECT_EQ(row(10).cate, 2);
         EXPECT_EQ(row(10).sisyou_flag, 1);
         EXPECT_EQ(row(10).keishousha_tosiyoriID, -1);
         EXPECT_EQ(row(20).heyaID, -1);
         EXPECT_EQ(t.count_change(kH), -1);
         EXPECT_TRUE(E::marked(10) && E::marked(20));
       }},
      {"a holder among the wrestlers is awaited",
       [] {
         E::elder(10, kH, 80, 1, 1, 10);
         E::elder(20, kH, 50, 1, 0, 50);
         // A wrestler who holds the stock blocks a handover to the attached elder, popular as he
         // is. The master stays on even at 80, and his row is not marked as changed.
         row(10).keishousha_rikisi = 100;
       },
       {kHolderAwaited},
       [](E& t) {
         EXPECT_EQ(E::ring(10), "K10");
         EXPECT_EQ(row(20).heyaID, kH);
         EXPECT_EQ(t.count_change(kH), 0);
         EXPECT_FALSE(E::marked(10));
       }},
      {"the most popular A/B elder takes over; category C never",
       [] {
         // Row 30 has nine times the jinbou of row 20 but is category 3, so the choice goes to row
         // 20. The stable keeps its name because the master's named stock lives on.
         E::elder(10, kH, 70, 1, 1, 10);
         E::elder(20, kH, 50, 2, 0, 100);
         E::elder(30, kH, 50, 3, 0, 900);
       },
       {kMasterToAttached},
       [](E& t) {
         EXPECT_EQ(E::ring(10), "K20");
         EXPECT_EQ(row(10).sisyou_flag, 1);
         EXPECT_EQ(row(20).heyaID, -1);
         EXPECT_EQ(row(30).heyaID, kH);
         EXPECT_EQ(t.count_change(kH), -1);
         EXPECT_EQ(text_of(heya_name[kH]), "Heya5");
       }},
      {"a period-limited name qualifies and becomes category A",
       [] {
         E::elder(10, kH, 70, 2, 1, 10);
         E::elder(320, kH, 40, 5, 0, 300);
         E::elder(20, kH, 50, 1, 0, 100);
       },
       {kMasterToAttached},
       [](E&) {
         EXPECT_EQ(E::ring(10), "K320");
         // The new category is neither the old master's 2 nor the successor's 5: a period-limited
         // elder who moves into a named stock becomes category 1. His own name, in row 320, is
         // wiped with the row.
         EXPECT_EQ(row(10).cate, 1);
         EXPECT_EQ(row(320).heyaID, -1);
         EXPECT_EQ(text_of(row(320).tosiyori_name), "");
       }},
      {"a more popular one-generation name renames the stable",
       [] {
         E::elder(10, kH, 70, 1, 1, 10);
         E::elder(20, kH, 50, 1, 0, 100);
         E::elder(210, kH, 45, 4, 0, 500);
       },
       {kStableRenamed},
       [](E& t) {
         // Here the successor does not move. Row 210 stays where it is and becomes master, the
         // stable takes his name, and the old master's row is vacated with its stock name N10 and
         // no holder. Row 20 is marked too, though nothing else about it changes.
         EXPECT_EQ(text_of(heya_name[kH]), "N210");
         EXPECT_EQ(row(210).sisyou_flag, 1);
         EXPECT_EQ(row(10).heyaID, -1);
         EXPECT_EQ(row(10).keishousha_rikisi, -1);
         EXPECT_EQ(text_of(row(10).tosiyori_name), "N10");
         EXPECT_EQ(t.count_change(kH), -1);
         EXPECT_TRUE(E::marked(10) && E::marked(20) && E::marked(210));
       }},
      {"the faction's head stable keeps its sign (renaming called off)",
       [] {
         E::elder(10, kH, 70, 1, 1, 10);
         E::elder(210, kH, 45, 4, 0, 500);
         E::elder(20, kH, 50, 1, 0, 100);
         // Being the head stable of its faction changes the outcome of the case above. The
         // renaming is announced first and then called off, so two events appear, and K210 moves
         // into row 10 as a category 1 elder instead of giving the stable his own name.
         itimon_table[kFaction].omo_heyaID = kH;
       },
       {kStableRenamed, kSignKept},
       [](E& t) {
         EXPECT_EQ(text_of(heya_name[kH]), "Heya5");
         EXPECT_EQ(E::ring(10), "K210");
         EXPECT_EQ(row(10).cate, 1);
         EXPECT_EQ(row(10).sisyou_flag, 1);
         EXPECT_EQ(row(210).heyaID, -1);
         EXPECT_EQ(text_of(row(210).tosiyori_name), "");
         EXPECT_EQ(t.count_change(kH), -1);
       }},
      {"only category-C elders: extension",
       [] {
         E::elder(10, kH, 70, 1, 1, 10);
         E::elder(20, kH, 50, 3, 0, 100);
       },
       {kOnlyCateC},
       [](E& t) {
         // With nobody able to take over, the master keeps his post past the age limit and the
         // count stays the same.
         EXPECT_EQ(E::ring(10), "K10");
         EXPECT_EQ(t.count_change(kH), 0);
       }},
      {"a one-generation master: the stable and the faction renamed",
       [] {
         E::elder(200, kH, 70, 4, 1, 10);
         // Two choices follow each other. Row 20 is the one fit successor and gives the stable his
         // name; then the faction needs a new head, and row 50 with jinbou 600 beats the new
         // master's 300, so name and head stable move to N50 and 7.
         E::elder(20, kH, 50, 1, 0, 300);
         E::elder(30, kH, 50, 3, 0, 900);  // category C: not a candidate
         E::elder(50, 7, 60, 1, 1, 600);   // the faction's most popular other master
         itimon_table[kFaction].omo_heyaID = kH;
       },
       {kIchidaiHandover, kFactionRenamed},
       [](E& t) {
         EXPECT_EQ(text_of(heya_name[kH]), "N20");
         EXPECT_EQ(row(20).sisyou_flag, 1);
         EXPECT_EQ(text_of(itimon_table[kFaction].itimon_name), "N50");
         EXPECT_EQ(itimon_table[kFaction].omo_heyaID, 7);
         EXPECT_EQ(row(200).heyaID, -1);
         EXPECT_EQ(text_of(row(200).tosiyori_name), "");
         EXPECT_EQ(t.count_change(kH), -1);
         EXPECT_TRUE(E::marked(50));  // every row of the faction
       }},
      {"no other master in the faction: left as it is",
       [] {
         E::elder(200, kH, 70, 4, 1, 10);
         // The successor belongs to faction 3, so after the handover faction 2 has no master left
         // to choose from. The stable still changes hands, but the faction keeps its name and its
         // head number.
         E::elder(20, kH, 50, 2, 0, 300, 3);
         itimon_table[kFaction].omo_heyaID = kH;
       },
       {kIchidaiHandover, kFactionNoHead},
       [](E&) {
         EXPECT_EQ(text_of(itimon_table[kFaction].itimon_name), "Fac2");
         EXPECT_EQ(itimon_table[kFaction].omo_heyaID, kH);
         EXPECT_EQ(row(200).heyaID, -1);
       }},
      {"a one-generation master with only a held stock beside him",
       [] {
         E::elder(200, kH, 70, 4, 1, 10);
         E::elder(20, kH, 50, 1, 0, 300);
         // A wrestler holds row 20, which makes it a borrowed stock, and its bearer cannot carry a
         // stable on. That leaves no successor, so the one-generation master stays.
         row(20).keishousha_rikisi = 44;
       },
       {kIchidaiStays},
       [](E& t) {
         EXPECT_EQ(row(200).heyaID, kH);
         EXPECT_EQ(text_of(heya_name[kH]), "Heya5");
         EXPECT_EQ(t.count_change(kH), 0);
       }},
      {"a younger elder with a borrowed stock takes the free stock",
       [] {
         E::elder(10, kH, 60, 1, 1, 10);
         E::elder(30, kH, 66, 1, 0, 50);
         // At 58 row 31 is just young enough; the next case shows that 59 is too old. He gives up
         // a borrowed stock for one of his own, which is why row 30 ends with no holder and row 31
         // is vacated but still promised to wrestler 70.
         E::elder(31, kH, 58, 2, 0, 40);
         row(31).keishousha_rikisi = 70;
         E::elder(32, kH, 40, 1, 0, 90);  // his own stock: not a candidate
       },
       {kAttachedTakeover},
       [](E& t) {
         EXPECT_EQ(E::ring(30), "K31");
         EXPECT_EQ(row(30).sisyou_flag, 0);
         EXPECT_EQ(row(30).keishousha_rikisi, -1);
         EXPECT_EQ(row(31).heyaID, -1);
         EXPECT_EQ(row(31).keishousha_rikisi, 70);  // still promised to its holder
         EXPECT_EQ(t.count_change(kH), -1);
       }},
      {"the candidates too old (59, or older than he): he leaves",
       [] {
         E::elder(10, kH, 60, 1, 1, 10);
         E::elder(30, kH, 66, 1, 0, 50);
         E::elder(31, kH, 59, 2, 0, 40);
         row(31).keishousha_rikisi = 70;
         // Row 330 is period-limited and thus the right kind of elder, but at 67 he is older than
         // the one leaving at 66. With row 31 ruled out at 59, the stock falls vacant and keeps
         // its name.
         E::elder(330, kH, 67, 6, 0, 40);
       },
       {kAttachedLeaves},
       [](E& t) {
         EXPECT_EQ(row(30).heyaID, -1);
         EXPECT_EQ(text_of(row(30).tosiyori_name), "N30");
         EXPECT_EQ(row(31).heyaID, kH);
         EXPECT_EQ(t.count_change(kH), -1);
       }},
      {"a promised stock stays promised",
       [] {
         E::elder(10, kH, 60, 1, 1, 10);
         E::elder(30, kH, 66, 1, 0, 50);
         // Unlike a master's successor, the elder named here does not move in at once. Row 30 is
         // vacated and keeps pointing to row 31, so the promise outlives the retirement.
         row(30).keishousha_tosiyoriID = 31;
         E::elder(31, kH, 40, 1, 0, 40);
       },
       {kAttachedPromised},
       [](E& t) {
         EXPECT_EQ(row(30).heyaID, -1);
         EXPECT_EQ(row(30).keishousha_tosiyoriID, 31);
         EXPECT_EQ(row(31).heyaID, kH);
         EXPECT_EQ(t.count_change(kH), -1);
       }},
      {"an attached one-generation name disappears",
       [] {
         E::elder(10, kH, 60, 1, 1, 10);
         E::elder(230, kH, 66, 4, 0, 50);
       },
       {kAttachedPromised},
       [](E&) {
         // A one-generation name outside the named stocks cannot be passed on, so the row loses
         // its name as well as its bearer, under the same event as a promised stock.
         EXPECT_EQ(row(230).heyaID, -1);
         EXPECT_EQ(text_of(row(230).tosiyori_name), "");
       }},
      {"the only elder hands over to a successor from another stable",
       [] {
         E::elder(10, kH, 70, 1, 1, 10);
         // The successor comes from stable 6, which drops from two elders to one and keeps its
         // master in row 41. Stable 5 exchanges its only elder, so its count does not change.
         E::elder(40, 6, 50, 2, 0, 40);
         E::elder(41, 6, 50, 2, 1, 40);
         row(10).keishousha_tosiyoriID = 40;
       },
       {kOnlyElderToSuccessor},
       [](E& t) {
         EXPECT_EQ(E::ring(10), "K40");
         EXPECT_EQ(row(10).heyaID, kH);
         EXPECT_EQ(row(10).sisyou_flag, 1);
         EXPECT_EQ(row(40).heyaID, -1);
         EXPECT_EQ(t.count_change(6), -1);
         EXPECT_EQ(t.count_change(kH), 0);
       }},
      {"stable closures off: the only elder stays",
       [] { E::elder(10, kH, 70, 1, 1, 10); },
       {kOnlyElderStaysNoClose},
       [](E& t) {
         EXPECT_EQ(E::ring(10), "K10");
         EXPECT_EQ(t.count_change(kH), 0);
       }},
      {"not at the age limit, or a period-limited row: nothing",
       [] {
         // Age 64 is still below the limit. Row 300 is well past it at 80, but this stage passes
         // over period-limited names; they leave by years served, in kikangentei_haigyou_stage().
         E::elder(10, kH, 64, 1, 1, 10);
         E::elder(300, kH, 80, 5, 0, 10);
       },
       {},
       [](E& t) {
         EXPECT_EQ(row(10).heyaID, kH);
         EXPECT_EQ(row(300).heyaID, kH);
         EXPECT_EQ(t.count_change(kH), 0);
       }},
  };
  return cases;
}

TEST_F(ElderStages, EveryRetirementStepWritesItsEventAndChangesItsRows) {
  for (const RetireCase& c : retire_cases()) {
    SCOPED_TRACE(c.name);
    restart_program();
    // The marks are cleared for each case so that a mark seen by check comes from this case's
    // stage and not from an earlier one.
    tosiyori_history_mark.fill(0);
    c.setup();
    EXPECT_EQ(events_of(tosiyori_retire_stage), c.events);
    c.check(*this);
  }
}

// The closure's own event (its last entry), shown when the stable closes.
constexpr int kStableClosed = 10917;

// With closures on, an only elder without a successor either stays or takes his stable down with
// him. Three cases each hold one obstacle to closing, and the last has none; 39 and 40 stables are
// the two sides of the limit.
TEST_F(ElderStages, OnlyElderWithClosuresOnStaysUnlessHisStableMayClose) {
  struct Case {
    const char* name;
    int heya;
    int stables;
    int holder;
    std::vector<int> events;
  };
  const std::vector<Case> cases = {
      {"the player's stable", 0, 45, -1, {kOnlyElderStays}},
      {"fewer than 40 stables with an elder", kH, 39, -1, {kOnlyElderStays}},
      {"a holder named to succeed him", kH, 45, 12, {kOnlyElderStays}},
      {"the stable may close: it closes and his row is freed", kH, 40, -1, {kStableClosed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    heyadokuritusettei = 1;
    elder(10, c.heya, 70, 1, 1, 10);
    row(10).keishousha_rikisi = c.holder;
    heya_tosiyori_counts_make();
    const std::function<int()> stage = [&] {
      // The number of stables is set inside the stage because events_of() makes the counts again
      // first and would replace it with what the few rows in the table give.
      heya_with_tosiyori_count = c.stables;
      return tosiyori_retire_stage();
    };
    EXPECT_EQ(events_of(stage), c.events);
    // The expected event also decides the row checks: after a closure the row has no stable and no
    // ring name, otherwise both are as before.
    const bool closed = c.events == std::vector<int>{kStableClosed};
    EXPECT_EQ(row(10).heyaID, closed ? -1 : c.heya);
    EXPECT_EQ(ring(10), closed ? "" : "K10");
  }
}

TEST_F(ElderStages, StaleNominationIsDroppedAndTheMasterHasNoSuccessorElder) {
  // A master of two (row 10) and an only elder (row 60) name rows that bear nobody.
  elder(10, kH, 70, 1, 1, 10);
  elder(20, kH, 50, 1, 0, 10);
  // Row 25 is empty, so the nomination is dropped and the search for an attached elder runs as if
  // none had been made; it finds row 20. The only elder in row 60 loses his nomination the same
  // way but has nobody to fall back on and stays.
  row(10).keishousha_tosiyoriID = 25;
  elder(60, 8, 70, 1, 1, 10);
  row(60).keishousha_tosiyoriID = 399;
  EXPECT_EQ(events_of(tosiyori_retire_stage), (std::vector<int>{kMasterToAttached, kOnlyElderStaysNoClose}));
  EXPECT_EQ(ring(10), "K20");
  EXPECT_EQ(row(10).keishousha_tosiyoriID, -1);
  EXPECT_EQ(row(60).keishousha_tosiyoriID, -1);
  EXPECT_EQ(ring(60), "K60");
  EXPECT_TRUE(marked(60));
  // Dropping a nomination must not touch the counts: the one change in the whole table is the
  // takeover in stable 5.
  for (int h = 0; h < kHeyaCount; ++h) EXPECT_EQ(count_change(h), h == kH ? -1 : 0) << h;
}

TEST_F(ElderStages, EqualJinbouTakesTheLowerRow) {
  // A master of a named stock: two equal candidates.
  elder(10, kH, 70, 1, 1, 10);
  // Row 40 is filled before row 20, so the result depends on the row number and not on the order
  // in which the test made them.
  elder(40, kH, 50, 1, 0, 100);
  elder(20, kH, 50, 2, 0, 100);
  // A one-generation master: his successor (row 21, now a master) and row 50 of another stable tie for the head.
  elder(200, 6, 70, 4, 1, 10);
  elder(21, 6, 50, 1, 0, 300);
  elder(50, 7, 60, 1, 1, 300);
  // Stable 6 stays head, yet the faction is still renamed: its new master in row 21 ties with row
  // 50 at 300 and wins by the lower row, and N21 replaces the old name.
  itimon_table[kFaction].omo_heyaID = 6;
  EXPECT_EQ(events_of(tosiyori_retire_stage), (std::vector<int>{kMasterToAttached, kIchidaiHandover, kFactionRenamed}));
  EXPECT_EQ(ring(10), "K20");
  EXPECT_EQ(text_of(itimon_table[kFaction].itimon_name), "N21");
  EXPECT_EQ(itimon_table[kFaction].omo_heyaID, 6);
}

TEST_F(ElderStages, JinbouOrderSeesTheStagesEarlierChanges) {
  // Row 5 retires first and is taken over by row 310 (jinbou 900); the master
  // of row 60 then finds row 5 the most popular, not row 65.
  elder(60, 6, 70, 1, 1, 10);
  elder(5, 6, 66, 1, 0, 1);
  elder(310, 6, 50, 5, 0, 900);
  elder(65, 6, 50, 1, 0, 400);
  // The order is built while row 5 still has jinbou 1. The second event comes out right only if
  // the stage brings the order up to date after K310 carries his 900 into row 5; otherwise row 65
  // with 400 would be picked.
  jinbou_order_rebuild();
  EXPECT_EQ(events_of(tosiyori_retire_stage), (std::vector<int>{kAttachedTakeover, kMasterToAttached}));
  EXPECT_EQ(ring(60), "K310");
  EXPECT_EQ(row(65).heyaID, 6);
  EXPECT_EQ(row(5).heyaID, -1);
}

// ---- nominations ------------------------------------------------------------------------
TEST_F(ElderStages, MasterNamesASuccessorSixYearsYoungerFrom59) {
  struct Case {
    int master_age, elder_age;
    bool named;
  };
  // Both limits are tried from each side. A master of 58 is too young to name anyone; at 59 a gap
  // of 59 - 53 = 6 years is enough and 59 - 54 = 5 is not.
  for (const Case& c : {Case{58, 40, false}, Case{59, 53, true}, Case{59, 54, false}, Case{70, 64, true}}) {
    SCOPED_TRACE(testing::Message() << c.master_age << "/" << c.elder_age);
    restart_program();
    elder(10, kH, c.master_age, 1, 1, 10);
    elder(20, kH, c.elder_age, 2, 0, 10);
    EXPECT_EQ(events_of(koukeisha_nominate_stage), c.named ? std::vector<int>{kNominated} : std::vector<int>{});
    // A nomination only records the row number and marks the master's row; nobody moves until the
    // retirement stage.
    EXPECT_EQ(row(10).keishousha_tosiyoriID, c.named ? 20 : -1);
    EXPECT_EQ(marked(10), c.named);
  }
}

TEST_F(ElderStages, OnlyAnEligibleElderIsNamedByAStockMaster) {
  // Stable 5: the most popular are a borrowed stock, a category-C stock and
  // a period-limited name; the one-generation name below them is named.
  elder(10, kH, 65, 1, 1, 10);
  // The candidates are considered from the highest jinbou down. Those at 900, 800 and 700 each
  // fail for a different reason, so the choice falls to the pair at 100.
  elder(20, kH, 40, 1, 0, 900);
  row(20).keishousha_rikisi = 3;
  elder(21, kH, 40, 3, 0, 800);
  elder(300, kH, 40, 5, 0, 700);
  elder(220, kH, 40, 4, 0, 100);
  elder(22, kH, 40, 1, 0, 100);  // equal jinbou: the lower row comes first
  // Stable 6: a one-generation master never nominates; stable 7: one with a holder.
  elder(200, 6, 70, 4, 1, 10);
  // Rows 30 and 41 would do as successors, being young and in category 1 with no holder. What
  // stops a nomination in stables 6 and 7 is therefore the master himself.
  elder(30, 6, 40, 1, 0, 10);
  elder(40, 7, 70, 1, 1, 10);
  row(40).keishousha_rikisi = 9;
  elder(41, 7, 40, 1, 0, 10);
  EXPECT_EQ(events_of(koukeisha_nominate_stage), std::vector<int>{kNominated});
  EXPECT_EQ(row(10).keishousha_tosiyoriID, 22);
  EXPECT_EQ(row(200).keishousha_tosiyoriID, -1);
  EXPECT_EQ(row(40).keishousha_tosiyoriID, -1);
}

// ---- period-limited names --------------------------------------------------------------
TEST_F(ElderStages, PeriodLimitedNamesRentAndLeaveOnTheirYears) {
  struct Case {
    int cate;
    int years;   // since the name was taken
    bool stock;  // a rentable stock stands
    std::vector<int> events;
    bool placed;
    bool gone;
  };
  // Category 5 may rent from 5 years and leaves at 6; category 6 may rent from 3 and leaves at 4.
  // Between the two limits an elder who finds no stock simply waits, as in the third case.
  const std::vector<Case> cases = {
      {5, 4, true, {}, false, false},
      {5, 5, true, {kLimitedRent1}, true, false},
      {5, 5, false, {}, false, false},
      {5, 6, false, {kLeaveYokoduna}, false, true},
      {5, 6, true, {kLimitedRent1}, true, false},  // the search runs before the departure
      {6, 2, true, {}, false, false},
      {6, 3, true, {kLimitedRent1}, true, false},
      {6, 4, false, {kLeaveOozeki}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cate " << c.cate << " after " << c.years);
    restart_program();
    year = 20;
    stocks_all_borne();
    elder(10, kH, 60, 1, 1, 10);
    elder(300, kH, 40, c.cate, 0, 10);
    row(300).shuuninnen = year - c.years;
    if (c.stock) {
      tosiyori_clear(3);
      // A vacant stock promised to a wrestler can be rented but not acquired, which keeps this
      // test to rentals.
      row(3).keishousha_rikisi = 77;
    }
    // The search for a stock runs before the departure, so an elder whose time is up can still be
    // saved by a rental. A failure in the first stage skips the second and returns -1.
    EXPECT_EQ(events_of([] { return kikangentei_kabu_stage() != 0 ? -1 : kikangentei_haigyou_stage(); }), c.events);
    if (c.stock) {
      EXPECT_EQ(row(3).heyaID, c.placed ? kH : -1);
    }
    EXPECT_EQ(row(300).heyaID, c.placed || c.gone ? -1 : kH);
    // Renting moves the elder from row 300 to row 3 within the same stable, so the count changes
    // only when he leaves.
    EXPECT_EQ(count_change(kH), c.gone ? -1 : 0);
  }
}

TEST_F(ElderStages, AcquisitionKeepsThePostAndRentalLosesIt) {
  year = 20;
  stocks_all_borne();
  for (int x : {3, 5, 7}) tosiyori_clear(x);
  // Row 300 acquires the free stock of his faction (row 7, not row 3 of faction 1).
  elder(300, kH, 40, 5, 0, 70);
  // Both elders start with a post so that the two outcomes can be compared: the acquired stock
  // carries 0x13 over, while the rented one ends with 0.
  row(300).riji_flag = 0x13;
  row(3).itimonID = 1;
  row(7).itimonID = kFaction;
  text_field_set(row(7).tosiyori_name, "Stock7");
  // Row 301 of stable 6 (faction 4): no free stock of his faction; his period
  // allows renting, so sweep 1 rents row 5 before sweep 2 could take row 3.
  elder(60, 6, 60, 1, 1, 10, 4);
  elder(301, 6, 45, 6, 0, 60, 4);
  row(301).riji_flag = 0x11;
  // 20 - 17 = 3 years, the least at which category 6 may rent.
  row(301).shuuninnen = 17;
  // The promise to row 60 makes row 5 rentable. It survives the rental, so the stock can still go
  // to the elder it is meant for, while its faction changes from 9 to the tenant's 4.
  row(5).keishousha_tosiyoriID = 60;
  row(5).itimonID = 9;
  EXPECT_EQ(events_of(kikangentei_kabu_stage), (std::vector<int>{kLimitedAcquireFaction, kLimitedRent1}));
  EXPECT_EQ(row(7).heyaID, kH);
  EXPECT_EQ(row(7).cate, 1);
  EXPECT_EQ(row(7).riji_flag, 0x13);
  // The year of taking the name restarts at the current one on acquisition.
  EXPECT_EQ(row(7).shuuninnen, 20);
  EXPECT_EQ(ring(7), "K300");
  EXPECT_EQ(text_of(row(7).tosiyori_name), "Stock7");
  EXPECT_EQ(row(5).heyaID, 6);
  EXPECT_EQ(row(5).riji_flag, 0);
  EXPECT_EQ(row(5).keishousha_tosiyoriID, 60);
  EXPECT_EQ(row(5).itimonID, 4);
  EXPECT_EQ(row(3).heyaID, -1);
  for (int p : {300, 301}) {
    EXPECT_EQ(row(p).heyaID, -1);
    EXPECT_EQ(text_of(row(p).tosiyori_name), "");
    EXPECT_TRUE(marked(p));
  }
  EXPECT_EQ(count_change(kH), 0);
}

TEST_F(ElderStages, SweepTwoTakesAStockOfAnyFaction) {
  stocks_all_borne();
  tosiyori_clear(3);
  tosiyori_clear(4);
  elder(300, kH, 40, 6, 0, 70);
  // No years served rules out renting row 4, so the second sweep has to find row 3. Taking it also
  // moves that stock from faction 1 to the elder's faction 2.
  row(300).shuuninnen = year;  // too early to rent
  row(3).itimonID = 1;
  row(4).keishousha_rikisi = 5;  // rentable, not for him yet
  EXPECT_EQ(events_of(kikangentei_kabu_stage), std::vector<int>{kLimitedAcquireAny});
  EXPECT_EQ(row(3).heyaID, kH);
  EXPECT_EQ(row(3).itimonID, kFaction);
  EXPECT_EQ(row(4).heyaID, -1);
}

TEST_F(ElderStages, NamedSuccessorOrStablelessOozekiTakesNoStock) {
  year = 20;
  stocks_all_borne();
  tosiyori_clear(3);
  elder(10, kH, 60, 1, 1, 10);
  // Being named by the master keeps row 300 from taking the free stock in row 3. With 20 - 14 = 6
  // years served he then reaches the limit for category 5 and leaves in the second stage.
  row(10).keishousha_tosiyoriID = 300;
  elder(300, kH, 40, 5, 0, 70);
  row(300).shuuninnen = 14;
  // An elder without a stable is skipped by both stages: he takes no stock, and his category is
  // still 6 afterwards.
  elder(301, -1, 40, 6, 0, 70);
  EXPECT_EQ(events_of([] { return kikangentei_kabu_stage() != 0 ? -1 : kikangentei_haigyou_stage(); }),
            std::vector<int>{kLeaveYokoduna});
  EXPECT_EQ(row(300).heyaID, -1);
  EXPECT_EQ(row(301).cate, 6);
  EXPECT_EQ(row(3).heyaID, -1);
}

// ---- log lines and screens ------------------------------------------------------------
TEST_F(ElderStages, EventLinesAreWrittenByteForByte) {
  text_field_set(heya_name[kH], sj("出羽海"));
  elder(10, kH, 70, 1, 1, 10);
  elder(20, kH, 50, 2, 0, 5);
  text_field_set(row(10).tosiyori_name, sj("出羽海"));
  text_field_set(row(10).geneki_sikona, sj("佐田"));
  text_field_set(row(20).tosiyori_name, sj("春日"));
  row(10).keishousha_tosiyoriID = 20;
  elder(30, 6, 62, 1, 1, 10);
  elder(231, 6, 50, 4, 0, 10);
  year = 20;
  elder(350, 6, 44, 6, 0, 10);
  text_field_set(row(350).tosiyori_name, sj("魁"));
  row(350).shuuninnen = 16;
  // The log follows this order of stages. After the handover the new master of stable 5 is 50, too
  // young to nominate, so the one nomination line comes from stable 6. The stock search is left
  // out, and row 350 leaves after 20 - 16 = 4 years.
  const std::function<int()> stages = [] {
    if (tosiyori_retire_stage() != 0 || koukeisha_nominate_stage() != 0) return -1;
    return kikangentei_haigyou_stage();
  };
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 99;
  // Fast-forwarding suppresses the screens but not the log, so no events are collected while the
  // file still receives its lines.
  EXPECT_EQ(events_of(stages), std::vector<int>{});
  EXPECT_EQ(folder.read_file("data/eventlog.txt"),
            sj("出羽海部屋師匠で元佐田の出羽海親方(70才)が退職。\n元K20の春日親方(50才)が出羽海部屋を継承\n"
               "Heya6部屋のN231親方(50才)が師匠のN30(62才)親方から後継者として指名される\n"
               "期間限定一代年寄元大関魁(44才)が廃業\n"));
}

TEST_F(ElderStages, ThreeLineEventShowsItsEntriesAtTheirPlaces) {
  // The replacement entries show the order and type of the arguments: stable, ring name, elder
  // name and age for the first line, then the successor's ring name, elder name, age and the stock
  // he takes.
  testing_support::set_entry(10852, "A %s %s %s %d");
  testing_support::set_entry(10853, "B %s %s %d %s");
  elder(10, kH, 70, 1, 1, 10);
  elder(20, kH, 50, 2, 0, 5);
  row(10).keishousha_tosiyoriID = 20;
  EXPECT_EQ(events_of(tosiyori_retire_stage), std::vector<int>{kMasterToSuccessor});
  // ASSERT stops the test here if there is no frame, since the checks below index frames[0].
  ASSERT_EQ(frames.size(), 1u);
  // The line names K10 although row 10 holds K20 by the time it is checked: the event texts use
  // the names from before the takeover.
  EXPECT_TRUE(frame_has(frames[0], "A Heya5 K10 N10 70", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[0], "B K20 N20 50 N10", 3 + kNoticeMargin, 385));
  EXPECT_TRUE(frame_has(frames[0], entry_name(10854), 3 + kNoticeMargin, 240));
}

TEST_F(ElderStages, NothingIsShownWhileFastForwarding) {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  fast_forward_month = 1;
  elder(10, kH, 70, 1, 1, 10);
  elder(20, kH, 50, 2, 0, 5);
  // The named stocks are not filled here, so row 300 finds a free one and the stock stage also has
  // something to log.
  elder(300, 6, 40, 5, 0, 5);
  EXPECT_EQ(events_of([] { return tosiyori_retire_stage() != 0 ? -1 : kikangentei_kabu_stage(); }), std::vector<int>{});
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(ring(10), "K20");
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_NE(log.find(sj("が退職")), std::string::npos);
  EXPECT_NE(log.find(sj("(一門優先処理)")), std::string::npos);
}

// The real texts of both languages take the arguments passed and fit the screen.
TEST_F(ElderStages, BothLanguagesFit) {
  for (std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_program();
    ASSERT_TRUE(folder.copy_supplied("lang")) << "build 'supplied' first";
    langmode = lang;
    // The language has to be chosen and its files copied before the texts are loaded.
    ASSERT_EQ(ui_text_load(), 0);
    year = 20;
    const std::string wide = sj("五文字名前");
    stocks_all_borne();
    elder(10, kH, 70, 1, 1, 10);
    elder(210, kH, 45, 4, 0, 500);
    elder(20, kH, 50, 1, 0, 100);
    itimon_table[kFaction].omo_heyaID = kH;  // renaming called off
    elder(200, 6, 70, 4, 1, 10);
    elder(60, 6, 40, 3, 0, 10);  // nobody for the one-generation master
    heyadokuritusettei = 1;
    elder(70, 7, 80, 1, 1, 10);  // the only elder stays
    elder(40, 8, 64, 1, 1, 10);
    elder(41, 8, 50, 1, 0, 10);  // nomination
    elder(300, 9, 50, 5, 0, 10);
    row(300).shuuninnen = 15;  // rents
    tosiyori_clear(90);
    row(90).keishousha_rikisi = 1;
    elder(350, 9, 50, 6, 0, 10);
    row(350).shuuninnen = 10;  // leaves (the one stock taken by row 300)
    // The long names replace the short ones after the elders are placed, because elder() would
    // write K<r> and N<r> over them.
    for (int r : {10, 210, 20, 200, 60, 70, 40, 41, 300, 350}) {
      text_field_set(row(r).geneki_sikona, wide);
      text_field_set(row(r).tosiyori_name, wide);
    }
    for (int h : {kH, 6, 7, 8, 9}) text_field_set(heya_name[static_cast<std::size_t>(h)], wide);
    const std::function<int()> stages = [] {
      if (tosiyori_retire_stage() != 0 || kikangentei_kabu_stage() != 0) return -1;
      return koukeisha_nominate_stage() != 0 ? -1 : kikangentei_haigyou_stage();
    };
    frames.clear();
    EXPECT_EQ(events_of(stages).size(), 0u);  // the real last entries are no "E<n>"
    // Seven screens: two for stable 5 (renaming, then called off), one each for the masters of
    // stables 6 and 7 who stay, one nomination in stable 8, and one rental and one departure in
    // stable 9. Stable 7 stays open despite closures being on, as far fewer than 40 stables have
    // an elder.
    EXPECT_EQ(frames.size(), 7u);
    testing_support::check_drawn_text();
    testing_support::check_format_mismatches();
  }
}

}  // namespace
