// The day's raise of a bout's two records: the four stages by case, and the
// records put back byte for byte whatever happened in between.
#include <climits>
#include <cstring>
#include <functional>

#include "bout/driver/day_boosts.h"
#include "bout/driver/practice.h"
#include "tournament_rules/day_tables.h"
#include "day_fixture.h"

namespace day_test {
namespace {

using N = NouryokuBlock;
constexpr int kA = 1, kB = 2;

class DayBoosts : public DayTest {
 protected:
  // Nearly every ability starts at one odd value, 61, so truncation shows in the results. The
  // agility base (40) and stamina base (90) are set after the loop and differ from 61, so a stage
  // that wrote a base instead of the current value, or mixed the two up, would fail a case.
  void SetUp() override {
    DayTest::SetUp();
    for (int s : {kA, kB}) {
      RikisiRecord& r = rec(s);
      // At this rank the sanyaku bonus does not apply, so a case that wants the bonus has to set a
      // higher rank itself.
      r.banduke_nameid = banduke_class::maegasira;
      for (const BoutBoostRow& row : bout_boost_rows) r.nouryoku.*row.value = 61;
      r.nouryoku.binnshousei_na = 40;
      r.nouryoku.sutamina_na = 90;
    }
  }
  // Tables that give every stage of the raise something to do.
  void every_stage_set() {
    mahou_table.fill(173);
    intiki_table.fill(9);
    sanyaku_basho[kA] = sanyaku_basho[kB] = 2;
    // Only a gets a rank that earns the bonus; b stays maegasira, so the two records take
    // different ways through that stage.
    rec(kA).banduke_nameid = 0;
    // Each entry equals its own index, so entries that are read add different amounts (five times
    // the index) and a swapped pair would show.
    for (int e = 0; e < 38; ++e) keiko_plan[kA][e] = keiko_plan[kB][e] = e;
    blsettei[30] = 3;
  }
};

TEST_F(DayBoosts, TheTablesStartAtTheirDefaultFilesValues) {
  for (std::int32_t v : mahou_table) EXPECT_EQ(v, 100);
  for (std::int32_t v : intiki_table) EXPECT_EQ(v, 0);
  // 100 percent and a bonus of 0 change nothing, so 61 must come out as 61. This also needs the
  // ratios and the plan to start neutral.
  bout_abilities_raise(kA, kB);
  for (const BoutBoostRow& row : bout_boost_rows) EXPECT_EQ(rec(kA).nouryoku.*row.value, 61);
}

// The expected values fix the order percentage, bonus, ratio, plan. At 200 percent with a bonus of
// 5, 61 becomes 122, then 127. A ratio of 1/2 with plan entry 3 gives 30 + 15 = 45; adding the
// plan first would give 76 / 2 = 38.
TEST_F(DayBoosts, EachStageByCase) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::int32_t N::*field;
    std::int32_t expected;
  };
  // The case lambdas hold these references across the restarts, so a restart must reset the record
  // and the plan row in place.
  RikisiRecord& r = rec(kA);
  auto& plan = keiko_plan[kA];
  // clang-format off
  const Case cases[] = {
      {"150 percent truncates", [] { mahou_table[4] = 150; }, &N::tuki, 91},
      {"the percentage leaves height alone", [] { mahou_table[4] = 150; }, &N::sinchou, 61},
      {"the percentage leaves the current stamina alone", [] { mahou_table[4] = 150; }, &N::sutamina, 61},
      {"a percentage of 0 counts as 1", [] { mahou_table[4] = 0; }, &N::tuki, 0},
      {"a percentage above 1000 counts as 1000", [] { mahou_table[4] = 5000; }, &N::tuki, 610},
      {"products saturate", [&] { mahou_table[4] = 1000; r.nouryoku.tuki = INT32_MAX / 2; }, &N::tuki, INT32_MAX},
      {"a komusubi without a tournament at the top gets no bonus",
       [&] { r.banduke_nameid = 3; intiki_table[3] = 7; sanyaku_basho[kA] = 0; }, &N::tatiaijutu, 61},
      {"a komusubi with one gets the bonus",
       [&] { r.banduke_nameid = 3; intiki_table[3] = 7; sanyaku_basho[kA] = 1; }, &N::tatiaijutu, 68},
      {"the bonus comes after the percentage",
       [&] { r.banduke_nameid = 0; mahou_table[0] = 200; intiki_table[0] = 5; sanyaku_basho[kA] = 3; },
       &N::tatiaijutu, 127},
      {"a negative bonus counts as 0", [&] { r.banduke_nameid = 1; intiki_table[1] = -40; sanyaku_basho[kA] = 2; },
       &N::tatiaijutu, 61},
      {"a maegasira gets no bonus", [&] { intiki_table[3] = 7; sanyaku_basho[kA] = 9; }, &N::tatiaijutu, 61},
      {"the ratio follows the percentage", [] { mahou_table[4] = 200; blsettei[20] = 1; blsettei[21] = 3; }, &N::tuki, 40},
      {"a ratio with denominator 0 leaves the value", [] { blsettei[20] = 5; blsettei[21] = 0; }, &N::tuki, 61},
      {"the agility pair scales the current agility", [] { blsettei[6] = 2; blsettei[7] = 1; }, &N::binnshousei, 122},
      {"the plan adds five times its entry", [&] { plan[10] = 3; }, &N::tuki, 76},
      {"the plan comes after the ratio", [&] { plan[10] = 3; blsettei[20] = 1; blsettei[21] = 2; }, &N::tuki, 45},
      {"entry 26 is footwork", [&] { plan[26] = 2; }, &N::asihakobi, 71},
      {"entry 29 is the right overarm throw", [&] { plan[29] = 2; }, &N::migiuwatenage, 71},
      {"entry 37 lowers the stamina", [&] { plan[37] = 4; }, &N::sutamina, 41},
      {"entry 23 is not read", [&] { plan[23] = 100; }, &N::sutamina, 61},
      {"entry 28 is not read", [&] { plan[28] = 100; }, &N::ganko_rev, 61},
      {"entry 3 raises the current agility only", [&] { plan[3] = 2; }, &N::binnshousei, 71},
      {"... and leaves its base", [&] { plan[3] = 2; }, &N::binnshousei_na, 40},
      {"the stamina base stays", [&] { plan[37] = 4; }, &N::sutamina_na, 90},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The raise is not undone in this loop, and the cases change tables and ranks, so each case
    // needs a fresh start before its own settings. All results count from the SetUp values.
    restart_program();
    c.set();
    bout_abilities_raise(kA, kB);
    EXPECT_EQ(rec(kA).nouryoku.*c.field, c.expected);
  }
}

TEST_F(DayBoosts, StablematesEachTakeTheirOwnPlanRow) {
  // Sharing a stable must not make the two share a row: a gains 5 * 1 and b gains 5 * 3.
  rec(kA).heyaID = rec(kB).heyaID = 7;
  keiko_plan[kA][4] = 1;
  keiko_plan[kB][4] = 3;
  bout_abilities_raise(kA, kB);
  EXPECT_EQ(rec(kA).nouryoku.tossinnryoku, 66);
  EXPECT_EQ(rec(kB).nouryoku.tossinnryoku, 76);
}

TEST_F(DayBoosts, RestorePutsBothRecordsBackByteForByte) {
  every_stage_set();
  // Copied after every_stage_set, which changes a's rank; an earlier copy would not match the
  // restored record.
  const RikisiRecord a = rec(kA);
  const RikisiRecord b = rec(kB);
  bout_abilities_raise(kA, kB);
  // Without a visible change here, the comparisons after the restore would prove nothing.
  EXPECT_NE(std::memcmp(&rec(kA), &a, sizeof a), 0);
  // What the bout and its learning change in between.
  rec(kA).nouryoku.sutamina = -50;
  // The restore covers the whole record, not only the abilities, so wins written between raise and
  // restore are lost too.
  rec(kB).winflag[3] = 1;
  rec(kB).aite_win[9] = 4;
  bout_abilities_restore(kA, kB);
  EXPECT_EQ(std::memcmp(&rec(kA), &a, sizeof a), 0);
  EXPECT_EQ(std::memcmp(&rec(kB), &b, sizeof b), 0);
  // The restore leaves its source intact: the first copy still holds a's unraised record.
  EXPECT_EQ(std::memcmp(&rikisi_bout_copy[0], &a, sizeof a), 0);
}

// An unseen bout's pair raises exactly what the whole pair raises and puts
// both records back byte for byte after a bout that changed their abilities,
// leaving the bout screen's copies alone.
TEST_F(DayBoosts, TheUnseenPairRaisesAndRestoresAsTheWholePair) {
  every_stage_set();
  const RikisiRecord a = rec(kA);
  const RikisiRecord b = rec(kB);
  // The whole pair runs first as the reference; its restore lets the unseen raise start from the
  // same values.
  bout_abilities_raise(kA, kB);
  const N raised_a = rec(kA).nouryoku, raised_b = rec(kB).nouryoku;
  bout_abilities_restore(kA, kB);
  // A marker unlike a's own height of 61: had the unseen raise saved its record here, the marker
  // would be overwritten.
  rikisi_bout_copy[0].nouryoku.sinchou = 123;

  bout_abilities_raise_unseen(kA, kB);
  EXPECT_EQ(std::memcmp(&rec(kA).nouryoku, &raised_a, sizeof raised_a), 0);
  EXPECT_EQ(std::memcmp(&rec(kB).nouryoku, &raised_b, sizeof raised_b), 0);
  rec(kA).nouryoku.sutamina = -50;  // what the bout spends in between
  rec(kB).nouryoku.kerutikara = 7;
  bout_abilities_restore_unseen(kA, kB);
  // The whole record is compared, but only abilities were changed in between, so this does not
  // show what becomes of a win written before the unseen restore.
  EXPECT_EQ(std::memcmp(&rec(kA), &a, sizeof a), 0);
  EXPECT_EQ(std::memcmp(&rec(kB), &b, sizeof b), 0);
  EXPECT_EQ(rikisi_bout_copy[0].nouryoku.sinchou, 123);
}

}  // namespace
}  // namespace day_test
