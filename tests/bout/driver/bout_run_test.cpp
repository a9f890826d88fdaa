// Whole bouts: every bout ends with a winner, the tactic records come back
// byte for byte on every way out, a bout can be decided at the charge, and the
// set-up starts each bout from scratch.
#include <cstring>
#include <random>

#include "bout/driver/charge.h"
#include "driver_fixture.h"

namespace driver_test {
namespace {

class BoutRunTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    pattern_tables_fill();
  }

  // A wrestler as a new world makes them: abilities in their usual ranges, a
  // style, charge candidates, a K set, a tactic mode, a rule program with
  // limits, and sometimes a stubborn streak low enough to adapt.
  static void generate(int slot, std::mt19937& g) {
    auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    RikisiRecord& r = rec(slot);
    N& n = r.nouryoku;
    n = N{};
    n.sinchou = pick(170, 195);
    n.taijuu = pick(100, 200);
    for (std::int32_t N::*f :
         {&N::sekkyokusei,      &N::tossinnryoku,    &N::kerutikara,     &N::migiwanryoku,    &N::hidariwanryoku,
          &N::baransu,          &N::tatiaijutu,      &N::tuki,           &N::migiwakikatasa,  &N::hidariwakikatasa,
          &N::ategai,           &N::migikaesi,       &N::hidarikaesi,    &N::migisibori,      &N::hidarisibori,
          &N::migikakaekomi,    &N::hidarikakaekomi, &N::hikituke,       &N::migiakuryoku,    &N::hidariakuryoku,
          &N::konjou,           &N::nebari,          &N::migiuwatenage,  &N::hidariuwatenage, &N::migisitatenage,
          &N::hidarisitatenage, &N::migikotenage,    &N::hidarikotenage, &N::migisukuinage,   &N::hidarisukuinage,
          &N::asihakobi,        &N::juunansei})
      n.*f = pick(20, 99);
    n.binnshousei = pick(20, 90);
    n.sutamina = pick(120, 260);
    n.ganko_rev = pick(0, 100);
    r.banduke_nameid = static_cast<std::int8_t>(pick(0, 9));
    r.banduke_jun = pick(0, 707);
    r.sakusen = pick(0, 23);
    r.k_open_style = pick(0, 2);
    for (auto& t : r.tatiai_kitei) t = pick(0, 19);
    for (auto& w : r.k_waza) w = pick(4, 21);
    for (auto& l : r.k_waza_limit) l = pick(0, 3) == 0 ? 999 : pick(1, 10);
    r.heyaID = static_cast<std::int8_t>(pick(1, 53));  // not the player's stable
    r.sousaflag = 0;
    r.kansenflag = 0;
    SakusenRecord& t = tactic(slot);
    sakusen_record_defaults(t);
    t.mode = static_cast<std::int8_t>(pick(0, 3));
    for (int i = 0; i < 5; ++i) t.k_tatiai[static_cast<std::size_t>(i)] = pick(0, 19);
    for (auto& s : t.s_tatiai) s = static_cast<std::uint8_t>(pick(0, 19));
    for (int i = 0; i < 20; ++i) {
      const auto slot_i = static_cast<std::size_t>(pick(0, 99));
      t.kumiai_waza[slot_i] = static_cast<std::int8_t>(pick(4, 21));
      t.kumiai_percent[slot_i] = static_cast<std::int8_t>(pick(10, 100));
      t.kumiai_cond[sakusen_cond::c_ring][slot_i] = static_cast<std::int8_t>(pick(0, 5));
    }
    for (auto& l : sakusen_limit_table[static_cast<std::size_t>(slot)]) l = static_cast<std::int8_t>(pick(0, 3));
  }

  struct Tactics {
    std::array<std::uint8_t, 2 * kSakusenRecordBytes> records;
    std::array<std::int8_t, 2 * kSakusenLimitBytes> limits;
    bool operator==(const Tactics&) const = default;
  };
  static Tactics tactics() {
    Tactics t{};
    sakusen_write(tactic(kA), t.records.data());
    sakusen_write(tactic(kB), t.records.data() + kSakusenRecordBytes);
    std::memcpy(t.limits.data(), sakusen_limit_table[kA].data(), kSakusenLimitBytes);
    std::memcpy(t.limits.data() + kSakusenLimitBytes, sakusen_limit_table[kB].data(), kSakusenLimitBytes);
    return t;
  }
};

TEST_F(BoutRunTest, GeneratedWrestlersFightToAWinnerAndKeepTheirTactics) {
  take_scores();
  plat::test::seed_rand(7);
  std::mt19937 g(2024);
  int adapted = 0;
  int fought_exchanges = 0;
  for (int bout = 0; bout < 40; ++bout) {
    generate(kA, g);
    generate(kB, g);
    const Tactics before = tactics();
    const auto training_a = keikoryou[kA];
    const int r = bout_run(kA, kB);
    ASSERT_TRUE(r == 1 || r == 2) << "bout " << bout << " gave " << r;
    EXPECT_EQ(game_state, kGameStateNoWorld);
    EXPECT_TRUE(tactics() == before) << "bout " << bout;
    if (adapted_type_a != 0 || adapted_type_b != 0) ++adapted;
    if (bout_steps > 0) ++fought_exchanges;
    if (bout_steps > 0 && acting_rikisi == kA && chosen_waza > 0) {
      EXPECT_NE(keikoryou[kA], training_a) << "bout " << bout;
    }
  }
  EXPECT_GT(adapted, 0);  // the put-back also covered adapted sides
  EXPECT_GT(fought_exchanges, 20);
}

TEST_F(BoutRunTest, ClosedWindowMidBoutStillPutsTheTacticsBack) {
  std::mt19937 g(99);
  generate(kA, g);
  generate(kB, g);
  rec(kA).nouryoku.ganko_rev = 100;  // adapts unless the draw is 100
  tactic(kA).mode = sakusen_mode::kitei;
  plat::test::seed_rand(5);
  plat::test::script_rand({0, 0, 0});  // both charge rolls, then a's stubbornness draw
  const Tactics before = tactics();
  plat::test::set_window_gone_after_polls(2);
  const int r = bout_run(kA, kB);
  EXPECT_LE(r, 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_NE(adapted_type_a, 0);
  EXPECT_TRUE(tactics() == before);
}

TEST_F(BoutRunTest, BoutDecidedAtTheChargeHasNoExchange) {
  // a charges straight on (power 0), b side-steps (power 3) and is the quicker:
  // b acts first and the unsteady a loses his little balance to the penalty.
  rec(kA).tatiai_kitei = {0, 0, 0, 0, 0};
  rec(kB).tatiai_kitei = {3, 3, 3, 3, 3};
  set_abilities(kA, {{&N::baransu, 0}, {&N::binnshousei, 0}});
  set_abilities(kB, {{&N::binnshousei, 99}});
  for (int slot : {kA, kB}) rec(slot).nouryoku.ganko_rev = 0;
  bout_steps = 17;
  EXPECT_EQ(bout_run(kA, kB), 2);
  EXPECT_EQ(bout_steps, 0);
  EXPECT_LT(bout_context.balance_opp, 1);
}

TEST_F(BoutRunTest, SetUpStartsEachBoutFromScratch) {
  std::array<std::int32_t, 44> junk{};
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = 77 + static_cast<std::int32_t>(i);
  std::memcpy(&bout_context, junk.data(), sizeof bout_context);
  bout_steps = 31;
  disp_side = 2;
  exhaustion_shown = {1, 1};
  rec(kA).sakusen = 11;
  rec(kB).sakusen = 12;
  bout_state_init(kA, kB, kBoutPractice);
  EXPECT_EQ(disp_side, 2);  // the practice bout leaves it alone
  bout_state_init(kA, kB, kBoutLive);
  const BoutContext& c = bout_context;
  EXPECT_EQ(disp_side, 0);
  EXPECT_EQ(
      std::vector<int>({c.phase,           c.ring_pos,       c.joutai_self,    c.joutai_opp,       c.kuzure_self,
                        c.kuzure_opp,      c.muki_self,      c.muki_opp,       c.migite_self,      c.hidarite_self,
                        c.migite_opp,      c.hidarite_opp,   c.pose_migi_self, c.pose_hidari_self, c.pose_migi_opp,
                        c.pose_hidari_opp, c.stamina_self,   c.stamina_opp,    c.tatiai_power_a,   c.tatiai_power_b,
                        c.tatiai_nerai_a,  c.tatiai_nerai_b, c.balance_self,   c.balance_opp}),
      std::vector<int>({0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10}));
  EXPECT_EQ(bout_steps, 0);
  EXPECT_EQ(sakusen_a, 11);
  EXPECT_EQ(sakusen_b, 12);
  EXPECT_EQ(exhaustion_shown, (std::array<std::uint8_t, 2>{}));
  EXPECT_EQ(deep_log.deep_log_len, 0);

  // The exchanges take the aims of the charge plans and the current stamina.
  bout_context.tatiai_nerai_a = 3;
  bout_context.tatiai_nerai_b = 1;
  acting_side = 2;
  acting_rikisi = kB;
  other_rikisi = kA;
  rec(kA).nouryoku.sutamina = 140;
  rec(kB).nouryoku.sutamina = 120;
  waza_pattern_used[2][2][0] = 4;
  edge_saves = {2, 3};
  exchanges_prepare();
  EXPECT_EQ(c.nerai_self, 1);
  EXPECT_EQ(c.nerai_opp, 3);
  EXPECT_EQ(c.stamina_self, 120);
  EXPECT_EQ(c.stamina_opp, 140);
  EXPECT_EQ(waza_pattern_used[2][2][0], 0);
  EXPECT_EQ(edge_saves, (std::array<std::int32_t, 2>{}));
}

}  // namespace
}  // namespace driver_test
