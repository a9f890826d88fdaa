// A recruit's starting values under scripted draws: his stable and hometown
// in each sikonasettei variant with the bounded fallback, never a closed
// stable; each generator's ranges and draws, the style table's rows, the
// reincarnation keep rule and the tactic slots; the completed record and the
// learning tables in each memory mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "ai/learned_scores.h"
#include "model/learning.h"
#include "model/situation_index.h"
#include "people/recruit.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "world/ability_draws.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
namespace t = plat::test;
using N = NouryokuBlock;

class Recruit : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    stables_open();
    sikonasettei = 0;
    randommodesettei = 0;
    rinne_nouryoku_flags = {};
  }
  void TearDown() override {
    PeopleTest::TearDown();
    learning_tables_release();
  }
  static void elders_clear() {
    for (TosiyoriRecord& e : tosiyori_table) e.heyaID = -1;
  }
  static RecruitPlace place(int slot, int mark, const std::vector<int>& draws) {
    t::clear_rand_record();
    t::script_rand(draws);
    RecruitPlace p{-1, -1};
    EXPECT_EQ(recruit_place_draw(slot, mark, p), 0);
    return p;
  }
};

TEST_F(Recruit, RegionalVariantStepsToAFreeRowOfTheStablesGroup) {
  // Stable 5's group (4) starts at row 204, which is in use: the next row is free.
  RecruitPlace p = place(10, 0, {4, 0, 1});
  EXPECT_EQ(p.heya, 5);
  EXPECT_EQ(p.row, 205);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{52, 50, 1}));
  EXPECT_EQ(recruit_name_number[10], 20501);
  EXPECT_EQ(hometown_use_count[205], 1);

  // A full stable, then a group with no free row, are failed tries.
  heya_member_count[5] = 20;
  for (int row = 255; row < 306; ++row) hometown_use_count[static_cast<std::size_t>(row)] = 1;
  p = place(11, 0, {4, 7, 5, 9, 6, 0, 0});
  EXPECT_EQ(p.heya, 7);
  EXPECT_EQ(p.row, 307);  // 306 is in use
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{52, 50, 52, 50, 52, 50, 1}));

  // Under mark 1 the retiree's stable is never drawn.
  p = place(12, 1, {3, 0});
  EXPECT_EQ(p.heya, rikisi_table[12].heyaID);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{50, 1}));
}

TEST_F(Recruit, RandomAndElderVariants) {
  sikonasettei = 1;
  RecruitPlace p = place(10, 0, {4, 1000, 1, 1});
  EXPECT_EQ(p.heya, 5);
  EXPECT_EQ(p.row, 1000);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{52, 2723, 1, 1}));  // mid and ato over the loaded rows
  EXPECT_EQ(recruit_name_number[10], 101);
  EXPECT_EQ(hometown_use_count[1000], 1);

  sikonasettei = 2;
  elders_clear();  // only the elders placed here
  tosiyori_table[40].heyaID = 7;
  recruit_name_number[11] = 0;
  p = place(11, 0, {0, 6, 55});
  EXPECT_EQ(p.heya, 7);
  EXPECT_EQ(p.row, 55);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{52, 52, 2723}));  // an unmarked stable draws no row
  EXPECT_EQ(recruit_name_number[11], 0);
  EXPECT_EQ(hometown_use_count[55], 0);
}

TEST_F(Recruit, TheSearchIsBoundedWithItsFallback) {
  // Every try under mark 1 fails on a group without a free row: the retiree's stable, the drawn row.
  const int heya = rikisi_table[12].heyaID;
  for (int row = hometown_group_start[heya - 1]; row < hometown_group_start[heya]; ++row) {
    hometown_use_count[static_cast<std::size_t>(row)] = 1;
  }
  t::record_rand_bounds(false);
  RecruitPlace p = place(12, 1, {});
  EXPECT_EQ(p.heya, heya);
  EXPECT_GE(p.row, hometown_group_start[heya - 1]);
  EXPECT_LT(p.row, hometown_group_start[heya]);

  // Variant 2 drawing only unmarked stables: the first marked one with room.
  sikonasettei = 2;
  elders_clear();
  tosiyori_table[3].heyaID = 9;
  heya_member_count[9] = 20;
  tosiyori_table[4].heyaID = 30;
  p = place(13, 0, std::vector<int>(100000, 0));
  EXPECT_EQ(p.heya, 30);
}

TEST_F(Recruit, AClosedStableIsAFailedDraw) {
  // A stable without a name or without an elder has closed: drawing it fails
  // as drawing a full one does, in every variant and under mark 1.
  auto no_name = [](int h) { heya_name[static_cast<std::size_t>(h)].fill('\0'); };
  auto no_elder = [](int h) { tosiyori_table[static_cast<std::size_t>(kOpenElderRow + h)].heyaID = -1; };
  struct Case {
    const char* what;
    int variant, slot, mark;
    std::function<void()> close;
    std::vector<int> draws;
    int heya;
    std::vector<int> bounds;  // empty: not checked
  };
  const std::vector<Case> cases = {
      {"regional, no name", 0, 10, 0, [&] { no_name(5); }, {4, 0, 6, 1, 1}, 7, {52, 50, 52, 50, 1}},
      {"regional, no elder", 0, 10, 0, [&] { no_elder(5); }, {4, 0, 6, 1, 1}, 7, {52, 50, 52, 50, 1}},
      {"random, no name", 1, 10, 0, [&] { no_name(5); }, {4, 9, 6, 1000, 1, 1}, 7, {52, 2723, 52, 2723, 1, 1}},
      {"by elders, an elder but no name", 2, 10, 0, [&] { no_name(5); }, {4, 6, 55}, 7, {52, 52, 2723}},
      {"the last member of a closed stable: a drawn one", 0, 12, 1, [&] { no_name(13); }, {4, 1, 1}, 5, {52, 50, 1}},
      {"after the redraw limit: the first open stable with room",
       1,
       10,
       0,
       [&] {
         no_elder(1);
         heya_member_count[2] = 20;
       },
       std::vector<int>(200000, 0),
       3,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    sikonasettei = c.variant;
    c.close();
    t::record_rand_bounds(!c.bounds.empty());
    const RecruitPlace p = place(c.slot, c.mark, c.draws);
    EXPECT_EQ(p.heya, c.heya);
    if (!c.bounds.empty()) {
      EXPECT_EQ(t::rand_bounds(), c.bounds);
    }
  }
}

TEST_F(Recruit, NormalGeneratorDrawsInItsOrder) {
  RikisiRecord& r = rikisi_table[20];
  r.rinne = 0;
  t::clear_rand_record();
  t::script_rand(std::vector<int>(200, 0));
  recruit_abilities_draw(20);
  std::vector<int> want = {99, 25, 10, 99, 70, 30, 89, 89, 89, 89, 30, 30, 69, 69};
  want.insert(want.end(), 29, 9);
  want.push_back(99);  // the ordinary style table (195 is neither tall nor short)
  const std::vector<int> potentials = {69, 69, 39, 39, 69, 69, 39, 69, 69, 69, 29, 29, 29, 29,
                                       29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29};
  want.insert(want.end(), potentials.begin(), potentials.end());
  want.insert(want.end(), 29, 19);
  EXPECT_EQ(t::rand_bounds(), want);
  const N& n = r.nouryoku;
  EXPECT_EQ(n.sinchou_senzai, 195);
  EXPECT_EQ(n.sinchou, 160);
  EXPECT_EQ(n.taijuu_senzai, 180);
  EXPECT_EQ(n.ganko_rev, 10);
  EXPECT_EQ(n.kerutikara, 100);
  EXPECT_EQ(n.nebari, 1);
  EXPECT_EQ(r.sakusen, 0);
  // Every boost drew 0: each potential is its range's low end plus 20.
  EXPECT_EQ(n.tossinnryoku_senzai, 30);
  EXPECT_EQ(n.migiwanryoku_senzai, 60);
  EXPECT_EQ(n.kerutikara_senzai, 130);
  EXPECT_EQ(n.asihakobi_senzai, 30);
  EXPECT_EQ(n.nebari_senzai, 30);
  EXPECT_EQ(n.binnshousei, 60 - 0 - 0 + 10);
  EXPECT_EQ(n.sutamina, 0 + n.binnshousei + 80);
  // The tactic slots of style 0.
  EXPECT_STREQ(k_name_table[20].data(), "undefined");
  EXPECT_EQ(r.k_waza, (std::array<std::int32_t, 5>{8, 8, 8, 8, 8}));
  EXPECT_EQ(r.k_waza_limit, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(r.tatiai_kitei, (std::array<std::int32_t, 5>{0, 1, 2, 3, 4}));
}

TEST_F(Recruit, StyleRowsGiveTheirRanges) {
  // The style kept by a reincarnation with no ability flag: the table's row for it.
  struct Case {
    int style;
    NouryokuField senzai;
    int lo;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {4, &N::hikituke_senzai, 140},  {15, &N::hikituke_senzai, 110}, {5, &N::baransu_senzai, 10},
      {20, &N::hidariwakikatasa_senzai, 40}, {22, &N::migiwakikatasa_senzai, 40}, {13, &N::hidarisukuinage_senzai, 40},
      {9, &N::hidariakuryoku_senzai, 40}, {0, &N::ategai_senzai, 10},  {4, &N::ategai_senzai, 40},
  };
  // clang-format on
  for (const Case& c : cases) {
    RikisiRecord& r = rikisi_table[21];
    r.rinne = 1;
    r.sakusen = c.style;
    r.k_waza.fill(5);
    t::script_rand(std::vector<int>(200, 0));
    recruit_abilities_draw(21);
    EXPECT_EQ(r.nouryoku.*c.senzai, c.lo + 20) << c.style;
    EXPECT_EQ(r.sakusen, c.style);
    EXPECT_EQ(r.k_waza[0], 5);  // kept with the style
  }
}

TEST_F(Recruit, TheKeepRuleNeedsTheMarkAndTheFlag) {
  RikisiRecord& r = rikisi_table[22];
  r.nouryoku.tossinnryoku_senzai = 77;
  r.nouryoku.sinchou_senzai = 201;
  r.nouryoku.ganko_rev = 3;
  r.nouryoku.tossinnryoku = 55;
  rinne_nouryoku_flags[4] = 1;   // tossinnryoku
  rinne_nouryoku_flags[28] = 1;  // ganko
  r.rinne = 1;
  t::script_rand(std::vector<int>(200, 0));
  recruit_abilities_draw(22);
  EXPECT_EQ(r.nouryoku.tossinnryoku_senzai, 77);  // kept, and no boost
  EXPECT_EQ(r.nouryoku.ganko_rev, 3);
  EXPECT_EQ(r.nouryoku.sinchou_senzai, 195);  // flag 0: drawn
  EXPECT_EQ(r.nouryoku.tossinnryoku, 1);      // currents always drawn

  r.rinne = 0;
  r.nouryoku.tossinnryoku_senzai = 77;
  t::script_rand(std::vector<int>(200, 0));
  recruit_abilities_draw(22);
  EXPECT_EQ(r.nouryoku.tossinnryoku_senzai, 30);
}

TEST_F(Recruit, EachGeneratorStaysInItsRanges) {
  t::seed_rand(7);
  sigma = kSigmaDefault;
  for (int mode : {0, 1, 2}) {
    randommodesettei = mode;
    for (int k = 0; k < 200; ++k) {
      RikisiRecord& r = rikisi_table[30];
      r.rinne = 0;
      recruit_abilities_draw(30);
      const N& n = r.nouryoku;
      SCOPED_TRACE(mode);
      const int ganko = 100 - n.ganko_rev;
      EXPECT_GE(ganko, 1);
      EXPECT_LE(ganko, mode == 0 ? 90 : 99);
      EXPECT_GE(n.sinchou_senzai, 170);
      EXPECT_LE(n.sinchou_senzai, 220);
      EXPECT_GE(n.sinchou, 160);
      EXPECT_LE(n.sinchou, 170);
      EXPECT_GE(n.taijuu_senzai, 110);
      EXPECT_LE(n.taijuu_senzai, 250);
      EXPECT_GE(r.sakusen, 0);
      EXPECT_LE(r.sakusen, 23);
      EXPECT_GE(n.binnshousei, 10);
      EXPECT_LE(n.binnshousei, 99);
      EXPECT_GE(n.kerutikara_senzai, mode == 0 ? 110 : 101);
      EXPECT_LE(n.kerutikara_senzai, mode == 0 ? 199 : 199);
      EXPECT_GE(n.tuki_senzai, mode == 0 ? 10 : 1);
      EXPECT_LE(n.tuki_senzai, mode == 0 ? 99 : 99);
      EXPECT_GE(n.tossinnryoku, 1);
      EXPECT_LE(n.tossinnryoku, 10);
      EXPECT_GE(n.hikituke, 100);
      EXPECT_LE(n.hikituke, 109);
      if (mode == 0 && n.sinchou_senzai >= 200) {
        EXPECT_TRUE(r.sakusen <= 18);
      }
    }
  }
}

TEST_F(Recruit, FlatGeneratorDrawsTheStyleFirstAndNoBoosts) {
  randommodesettei = 1;
  RikisiRecord& r = rikisi_table[23];
  r.rinne = 0;
  t::clear_rand_record();
  t::script_rand(std::vector<int>(200, 0));
  recruit_abilities_draw(23);
  std::vector<int> want = {23, 50, 10, 140, 30, 98, 98, 98, 98, 39, 30, 98, 98};
  want.insert(want.end(), 29, 9);
  want.insert(want.end(), 27, 98);
  EXPECT_EQ(t::rand_bounds(), want);
  EXPECT_EQ(r.nouryoku.kerutikara_senzai, 101);
  EXPECT_EQ(r.nouryoku.tuki_senzai, 1);
  EXPECT_EQ(r.nouryoku.ganko_rev, 1);
}

// ---- the completed record ------------------------------------------------------------
class RecruitRecord : public Recruit {
 protected:
  // Slot 40 holds a veteran: a career, head-to-head with slot 41, bouts in
  // the histories of slot 41 (recent and old), a withdrawal mark.
  void veteran() {
    RikisiRecord& r = rikisi_table[40];
    r.age = 41;
    r.wintotal = 500;
    r.kinbosisuu = 3;
    r.aite_win[41] = 4;
    rikisi_table[41].aite_lost[40] = 4;
    rikisi_table[41].hist_aite[2][5] = 40;
    rikisi_table[41].recent_time[2][5] = 33;
    rikisi_table[41].recent_winflag[2][5] = 1;
    rikisi_table[41].hist_aite[7][5] = 40;
    r.hist_touzai[3] = 1;
    r.hist_win[3] = 9;
    keiko_plan[40].fill(7);
    kyuujou_flag[40] = 1;
    history_page[40] = 3;
    heya_table[static_cast<std::size_t>(r.heyaID)].points = 50;
    heya_table[static_cast<std::size_t>(r.heyaID)].member_bonus = 2;
    tosiyori_table[5].keishousha_rikisi = 40;
  }
};

TEST_F(RecruitRecord, EveryCareerTraceIsCleared) {
  veteran();
  rikisi_table[40].sakusen = 3;
  const int heya = rikisi_table[40].heyaID;
  --heya_member_count[static_cast<std::size_t>(heya)];
  ASSERT_EQ(recruit_make(40, 0), 0);
  const RikisiRecord& r = rikisi_table[40];
  EXPECT_EQ(r.rikisiID, kRikisiCount);
  EXPECT_EQ(rikisi_serial_next, kRikisiCount + 1);
  EXPECT_EQ(r.age, 15);
  EXPECT_GE(r.rouka_age, 28);
  EXPECT_LE(r.rouka_age, 35);
  EXPECT_EQ(r.nyuumon_year, 3);
  EXPECT_EQ(r.nyuumon_month, 7);
  EXPECT_EQ(tosiyori_table[5].keishousha_rikisi, -1);
  EXPECT_EQ(heya_table[static_cast<std::size_t>(r.heyaID)].points, r.heyaID == heya ? -50 : -100);
  EXPECT_EQ(r.winflag[0], 0);
  EXPECT_EQ(r.lostflag[14], 1);
  EXPECT_EQ(r.sindesi_flag, 1);
  EXPECT_EQ(r.saikoui_nameid, 9);
  EXPECT_EQ(r.saikoui_suuji, 40);
  EXPECT_EQ(r.wintotal, 0);
  EXPECT_EQ(r.kinbosisuu, 0);
  EXPECT_EQ(kyuujou_flag[40], 0);
  EXPECT_EQ(history_page[40], 0);
  EXPECT_EQ(r.aite_win[41], 0);
  EXPECT_EQ(rikisi_table[41].aite_lost[40], 0);
  EXPECT_EQ(r.hist_touzai[3], -1);
  EXPECT_EQ(r.hist_win[3], 0);
  EXPECT_EQ(r.hist_aite[100][3], -1);
  EXPECT_EQ(rikisi_table[41].hist_aite[2][5], -1);
  EXPECT_EQ(rikisi_table[41].recent_time[2][5], -1);
  EXPECT_EQ(rikisi_table[41].recent_winflag[2][5], 0);
  EXPECT_EQ(rikisi_table[41].hist_aite[7][5], 40);  // older than six tournaments: kept
  EXPECT_EQ(keiko_plan[40][0], 0);
  EXPECT_EQ(std::filesystem::file_size(folder / "data/dat/training.dat"), kKeikoPlanBytes);
  EXPECT_EQ(keikoryou[40][0], 1);
  EXPECT_EQ(keikoryou[40][50], 0x05050505);
  EXPECT_EQ(sakusen_table[40].mode, sakusen_mode::kitei);
  EXPECT_EQ(sakusen_table[40].hanare_waza[0], 1);
  EXPECT_EQ(sakusen_table[40].kumiai_percent[99], 100);
  EXPECT_EQ(r.reserved19372, (std::array<std::int32_t, 3>{2, 3, 4}));
  EXPECT_EQ(nouryoku_prev[40][0], r.nouryoku.sinchou);
  EXPECT_EQ(seichou_kind[40], 1);
  EXPECT_EQ(heya_member_count[static_cast<std::size_t>(r.heyaID)] > 0, true);
  EXPECT_EQ(keiko_sum_a[40] > 0, true);
}

TEST_F(RecruitRecord, StableBonusControlModeAndFullStrength) {
  veteran();
  randommodesettei = 1;
  heya_table[static_cast<std::size_t>(rikisi_table[40].heyaID)].member_bonus = 0;
  t::seed_rand(3);
  const auto mark = 1;
  const int heya = rikisi_table[40].heyaID;
  heya_control_mode[static_cast<std::size_t>(heya)] = heya_control::deep;
  heya_table[static_cast<std::size_t>(heya)].member_bonus = 2;
  maxmodesettei = 1;
  game_mode[kGameModePlayMode] = 0;
  ai_keiko_count_default = 9;
  ASSERT_EQ(recruit_make(40, mark), 0);
  const RikisiRecord& r = rikisi_table[40];
  EXPECT_EQ(r.heyaID, heya);
  EXPECT_EQ(sakusen_table[40].mode, sakusen_mode::deep);
  EXPECT_EQ(r.ai_keiko_count, 9);
  EXPECT_EQ(r.nouryoku.tossinnryoku, r.nouryoku.tossinnryoku_senzai);
  EXPECT_EQ(r.nouryoku.taijuu, r.nouryoku.taijuu_senzai);
  // nebari took its potential after the bonus of 10.
  EXPECT_EQ(r.nouryoku.nebari, r.nouryoku.nebari_senzai);
  EXPECT_GE(r.nouryoku.konjou, 11);
  EXPECT_EQ(r.nouryoku.sutamina, r.nouryoku.sutamina_na + r.nouryoku.binnshousei + 80);

  // Learning AI in memory-short mode: the kitei tactic.
  heya_control_mode[static_cast<std::size_t>(heya)] = heya_control::gakushuu;
  memoryfusokuflag = 1;
  --heya_member_count[static_cast<std::size_t>(heya)];
  ASSERT_EQ(recruit_make(40, mark), 0);
  EXPECT_EQ(sakusen_table[40].mode, sakusen_mode::kitei);
  memoryfusokuflag = 0;
  --heya_member_count[static_cast<std::size_t>(heya)];
  ASSERT_EQ(recruit_make(40, mark), 0);
  EXPECT_EQ(sakusen_table[40].mode, sakusen_mode::gakushuu);
}

TEST_F(RecruitRecord, LearningTablesInEachMemoryMode) {
  ASSERT_EQ(ai_index_table_build(), kSituationSlots);
  // Memory-short: no table is touched, none needs to exist.
  memoryfusokuflag = 1;
  meet_count[40][41] = 5;
  ASSERT_EQ(recruit_record_complete(40), 0);
  EXPECT_EQ(meet_count[40][41], 0);
  EXPECT_EQ(testing_support::find_entry(11348), nullptr);

  // Normal mode: every score of the recruit and against him is 2, the arm-lock and beltless throws 0 with AIkotesukui.
  memoryfusokuflag = 0;
  memorykakuchouflag = 0;
  ASSERT_TRUE(learning_table_take(kScoreTables[0]));
  ASSERT_TRUE(learning_table_take(kScoreTables[1]));
  for (int mode : {0, 1}) {
    AIkotesukui = mode;
    rikisi_table[40].rinne = 0;
    std::fill_n(learned_record(40, 41), AI_RECORD_BYTES, std::uint8_t{0x55});
    std::fill_n(learned_record(41, 40), AI_RECORD_BYTES, std::uint8_t{0x55});
    learned_record(41, 42)[0] = 0x55;
    ASSERT_EQ(recruit_record_complete(40), 0);
    EXPECT_TRUE(testing_support::find_entry(11348) != nullptr);
    int zeros = 0;
    for (int n = 0; n < kSituationSlots; ++n) {
      const int s = record_score(learned_record(40, 41), n);
      EXPECT_EQ(s, record_score(learned_record(41, 40), n));
      if (s == 0) ++zeros;
      EXPECT_TRUE(s == 2 || (mode == 1 && s == 0));
    }
    EXPECT_EQ(zeros > 0, mode == 1);
    EXPECT_EQ(learned_record(41, 42)[0], 0x55);  // other pairs untouched
    EXPECT_EQ(tatiai_record(40, 41)[0], 0xAA);
  }
  // A reincarnation keeps his scores.
  rikisi_table[40].rinne = 1;
  learned_record(40, 41)[0] = 0x55;
  ASSERT_EQ(recruit_record_complete(40), 0);
  EXPECT_EQ(learned_record(40, 41)[0], 0x55);

  // With the extension: the per-opponent counters both ways.
  memorykakuchouflag = 1;
  for (const auto& ref : kExtensionTables) ASSERT_TRUE(learning_table_take(ref));
  rbetut_kouka_at(40, 41, 3) = 9;
  rbetut_bosuu_at(41, 40, 3) = 9;
  rbetut_bosuu_at(41, 42, 3) = 9;
  ASSERT_EQ(recruit_record_complete(40), 0);
  EXPECT_TRUE(testing_support::find_entry(11347) != nullptr);
  EXPECT_EQ(rbetut_kouka_at(40, 41, 3), 0);
  EXPECT_EQ(rbetut_bosuu_at(41, 40, 3), 0);
  EXPECT_EQ(rbetut_bosuu_at(41, 42, 3), 9);
}

}  // namespace
