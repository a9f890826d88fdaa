// The thrust, closing in and the engagement: their sums worked by hand, the
// attempts and their draws, the lines and the state each outcome leaves.
#include <string>
#include <vector>

#include "step_fixture.h"

namespace engine_test {
namespace {

class ThrustTest : public StepTest {};

// ---- thrust ---------------------------------------------------------------------

TEST_F(ThrustTest, ThrustRefusedOutsideItsStates) {
  struct Case {
    int phase, joutai_self, joutai_opp, kuzure_opp;
  };
  const Case cases[] = {
      {kSekkin, 2, 2, 0}, {kKumiai, 2, 2, 0}, {kHanare, 3, 2, 0}, {kHanare, 2, -1, 0}, {kHanare, 2, 2, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.phase << k.joutai_self << k.joutai_opp << k.kuzure_opp);
    bout_context.phase = k.phase;
    bout_context.joutai_self = k.joutai_self;
    bout_context.joutai_opp = k.joutai_opp;
    bout_context.kuzure_opp = k.kuzure_opp;
    const Snapshot before = snapshot();
    script({});
    EXPECT_EQ(bout_step(kOsi, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

// The margin of the actor's sum over the opponent's without the draws, by
// posture levels. Actor: taijuu 100, arms (3 + 3)/2 = 3 (not 1 + 1), tuki 130, legs 9;
// opponent: taijuu 20, juunansei 11 -> 5, legs 10. The opponent's draw equal
// to the margin ties (the actor wins), one more beats him.
TEST_F(ThrustTest, ThrustSumsAndTies) {
  struct Case {
    int joutai_self, joutai_opp, kuzure_opp, margin;
  };
  const Case cases[] = {
      {0, 0, 0, 100 + 3 + 130 + 2 - (60 + 5 + 2)},   // legs 9/4 against 10/4
      {1, 2, 0, 100 + 3 + 130 + 4 - (60 + 5 + 10)},  // 9/2 against the whole 10
      {2, 1, 0, 100 + 3 + 130 + 9 - (60 + 5 + 5)},
      {2, 2, 1, 100 + 3 + 130 + 9 - (60 + 5)},  // an off-balance opponent has no legs
  };
  set_abilities(
      kActor,
      {{&N::taijuu, 100}, {&N::migiwanryoku, 3}, {&N::hidariwanryoku, 3}, {&N::tuki, 130}, {&N::kerutikara, 9}});
  set_abilities(kOpponent, {{&N::taijuu, 20}, {&N::juunansei, 11}, {&N::kerutikara, 10}});
  for (const Case& k : cases) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.joutai_self << k.joutai_opp << k.kuzure_opp << " +" << extra);
      bout_context.ring_pos = 0;
      bout_context.joutai_self = k.joutai_self;
      bout_context.joutai_opp = k.joutai_opp;
      bout_context.kuzure_opp = k.kuzure_opp;
      // First contest; a steady opponent's gate draw (tuki 130 always passes);
      // then a second contest the actor loses by far, and a third.
      std::vector<int> draws = {0, k.margin + extra};
      if (k.kuzure_opp == 0 && extra == 0) draws.push_back(150);
      draws.insert(draws.end(), {0, 100000, 0, 100000});
      script(draws);
      ASSERT_EQ(bout_step(kOsi, 0, 0), 0);
      EXPECT_EQ(bout_context.ring_pos, extra == 0 ? 3 : 0);
    }
  }
}

TEST_F(ThrustTest, ThrustAttemptsLinesAndDraws) {
  // Wrestlers without abilities: each sum is its draw, and the gate needs a
  // draw below 0 + 30.
  struct Case {
    const char* what;
    int joutai_self, kuzure_opp, side;
    std::vector<int> draws;
    int ring, line_offset;
    bool tagged;
    std::vector<int> bounds;
    int joutai_after;
  };
  const int rr0 = 7;
  // clang-format off
  const Case cases[] = {
      {"tie, first lands", 0, 0, 1, {5, 5, 29}, 3, 0, true, {rr0, rr0, 150}, 0},
      {"gate missed, second lands", 0, 0, 1, {5, 5, 30, 3, 2, 0}, 2, 2, true,
       {rr0, rr0, 150, rr0, rr0, 150}, 0},
      {"two lost, third lands, b acting", 1, 0, 2, {0, 1, 0, 1, 1, 1, 0}, -1, 4, true,
       {rr0, rr0, rr0, rr0, rr0, rr0, 150}, 1},
      {"all lost", 2, 0, 1, {0, 1, 2, 3, 4, 5}, 0, 6, false, {rr0, rr0, rr0, rr0, rr0, rr0}, 2},
      {"off balance: no gate, posture rises", 0, 1, 1, {0, 1, 4, 4}, 2, 2, true, {rr0, rr0, rr0, rr0}, 1},
      {"off balance, all lost, posture stays 2", 2, 1, 1, {0, 1, 0, 1, 0, 1}, 0, 6, false,
       {rr0, rr0, rr0, rr0, rr0, rr0}, 2},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    bout_rand_range[0] = rr0;
    acting_side = k.side;
    bout_context.joutai_self = k.joutai_self;
    bout_context.joutai_opp = 1;
    bout_context.kuzure_opp = k.kuzure_opp;
    bout_context.kuzure_self = 1;
    bout_context.muki_self = 0;
    bout_context.migite_self = kUwate;
    bout_context.hidarite_self = kSasi;
    bout_context.migite_opp = kSoto;
    Snapshot expected = snapshot();
    BoutContext& e = expected.context;
    e.ring_pos = k.ring;
    e.joutai_self = k.joutai_after;
    e.kuzure_self = 0;
    e.muki_self = 1;
    e.migite_self = e.hidarite_self = kNasi;
    e.pose_migi_self = e.pose_hidari_self = 1;
    expected.tag.fill('\0');
    script(k.draws);
    ASSERT_EQ(bout_step(kOsi, 0, 0), 0);
    const int first = 1285 + 7 * (6 * k.joutai_self + 2 + k.kuzure_opp);
    EXPECT_EQ(line_now(), entry(first + k.line_offset));
    EXPECT_EQ(tag_now(), k.tagged ? entry(first + k.line_offset + 1) : "");
    EXPECT_EQ(bounds(), k.bounds);
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    std::memcpy(expected.tag.data(), kimarite_tag.data(), kKimariteTagBytes);
    EXPECT_TRUE(snapshot() == expected);
  }
}

TEST_F(ThrustTest, ThrustSituationEntries) {
  // joutai 0 against 1, steady: k = 2, entries 1299..1305; the last situation ends at 1410.
  bout_context.joutai_self = 0;
  bout_context.joutai_opp = 1;
  script({0, 0, 0});
  ASSERT_EQ(bout_step(kOsi, 0, 0), 0);
  EXPECT_EQ(line_now(), "E1299");
  EXPECT_EQ(tag_now(), "E1300");
  bout_context.joutai_self = 2;
  bout_context.joutai_opp = 2;
  bout_context.kuzure_opp = 1;
  script({0, 1, 0, 1, 0, 1});
  ASSERT_EQ(bout_step(kOsi, 0, 0), 0);
  EXPECT_EQ(line_now(), "E1410");
}

// ---- closing in -----------------------------------------------------------------

TEST_F(ThrustTest, ClosingInOnARestingOrReachingOpponentTakesNoDraw) {
  struct Case {
    int pose_migi, pose_hidari, joutai_self, line;
  };
  const Case cases[] = {{0, 0, 2, 1411}, {0, 0, 3, 1411}, {2, 2, 1, 1412}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    SetUp();
    bout_context.pose_migi_opp = k.pose_migi;
    bout_context.pose_hidari_opp = k.pose_hidari;
    bout_context.joutai_self = k.joutai_self;
    bout_context.migite_self = kSoto;
    bout_context.kuzure_self = 1;
    Snapshot expected = snapshot();
    BoutContext& e = expected.context;
    e.phase = kSekkin;
    e.kuzure_self = 0;
    e.muki_self = 1;
    e.migite_self = e.hidarite_self = kNasi;
    e.pose_migi_self = e.pose_hidari_self = 2;
    expected.tag.fill('\0');
    script({});
    ASSERT_EQ(bout_step(kKumi, 0, 0), 0);
    EXPECT_EQ(line_now(), entry(k.line));
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);
    EXPECT_TRUE(bounds().empty());
  }
}

TEST_F(ThrustTest, ClosingInContest) {
  // Actor: taijuu 50, arms (5 + 5)/2 = 5 (not 2 + 2), ategai 20, legs 7. Opponent:
  // taijuu 40, arms (1 + 1)/2 = 1, tuki 15, legs 8.
  set_abilities(
      kActor,
      {{&N::taijuu, 50}, {&N::migiwanryoku, 5}, {&N::hidariwanryoku, 5}, {&N::ategai, 20}, {&N::kerutikara, 7}});
  set_abilities(
      kOpponent,
      {{&N::taijuu, 40}, {&N::migiwanryoku, 1}, {&N::hidariwanryoku, 1}, {&N::tuki, 15}, {&N::kerutikara, 8}});
  struct Case {
    int joutai_self, joutai_opp, kuzure_opp, margin;
    int won_line;
  };
  const Case cases[] = {
      {2, 2, 0, (50 + 5 + 20 + 7) - (40 + 1 + 15 + 8), 1447},
      {0, 1, 0, (50 + 5 + 20 + 1) - (40 + 1 + 15 + 4), 1419},
      {1, 0, 1, (50 + 5 + 20 + 3) - (40 + 1 + 15), 1425},  // off balance: no legs
      {0, 0, 1, (50 + 5 + 20 + 1) - (40 + 1 + 15), 1413},
  };
  for (const Case& k : cases) {
    for (int extra : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.won_line << " +" << extra);
      bout_context.phase = kHanare;
      bout_context.pose_migi_opp = bout_context.pose_hidari_opp = 1;
      bout_context.joutai_self = k.joutai_self;
      bout_context.joutai_opp = k.joutai_opp;
      bout_context.kuzure_opp = k.kuzure_opp;
      script({3, 3 + k.margin + extra});
      ASSERT_EQ(bout_step(kKumi, 0, 0), 0);
      EXPECT_EQ(line_now(), entry(k.won_line + extra));
      EXPECT_EQ(bout_context.phase, extra == 0 ? kSekkin : kHanare);
      EXPECT_EQ(bout_context.joutai_self, k.joutai_self + (k.kuzure_opp == 1 && k.joutai_self < 2 ? 1 : 0));
      EXPECT_EQ(bout_context.pose_migi_self, 2);
      EXPECT_EQ(bout_context.migite_self, kNasi);
      EXPECT_EQ(bounds(), (std::vector<int>{3, 3}));
    }
  }
}

TEST_F(ThrustTest, ClosingInRefused) {
  struct Case {
    int phase, pose, joutai_opp, kuzure_opp;
  };
  const Case cases[] = {{kSekkin, 0, 2, 0}, {kKumiai, 2, 2, 0}, {kHanare, 1, 3, 0}, {kHanare, 1, 2, 2}};
  for (const Case& k : cases) {
    bout_context.phase = k.phase;
    bout_context.pose_migi_opp = bout_context.pose_hidari_opp = k.pose;
    bout_context.joutai_opp = k.joutai_opp;
    bout_context.kuzure_opp = k.kuzure_opp;
    const Snapshot before = snapshot();
    script({});
    EXPECT_EQ(bout_step(kKumi, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

// ---- engagement -------------------------------------------------------------------

struct Arms {
  int ms, hs, mo, ho;      // grips: actor right, left, opponent right, left
  int pms, phs, pmo, pho;  // their poses
};
constexpr Arms kMigi = {kSasi, kSoto, kSasi, kSoto, 12, 10, 12, 10};
constexpr Arms kHidari = {kSoto, kSasi, kSoto, kSasi, 10, 12, 10, 12};
constexpr Arms kIn11 = {kSasi, kSasi, kSoto, kSoto, 12, 12, 11, 11};
constexpr Arms kIn10 = {kSasi, kSasi, kSoto, kSoto, 12, 12, 10, 10};
constexpr Arms kOut11 = {kSoto, kSoto, kSasi, kSasi, 11, 11, 12, 12};
constexpr Arms kOut10 = {kSoto, kSoto, kSasi, kSasi, 10, 10, 12, 12};

class YotsuTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    bout_context.phase = kSekkin;
    bout_context.kuzure_self = 1;
    bout_context.muki_self = 0;
    bout_context.ring_pos = 2;
    bout_context.migite_self = kUwate;
  }
  // Plays the engagement and checks that it formed `arms` and changed nothing else.
  void expect_formed(int self, int opp, const Arms& arms, const std::string& line) {
    bout_context.nerai_self = self;
    bout_context.nerai_opp = opp;
    Snapshot expected = snapshot();
    BoutContext& e = expected.context;
    e.phase = kKumiai;
    e.migite_self = arms.ms;
    e.hidarite_self = arms.hs;
    e.migite_opp = arms.mo;
    e.hidarite_opp = arms.ho;
    e.pose_migi_self = arms.pms;
    e.pose_hidari_self = arms.phs;
    e.pose_migi_opp = arms.pmo;
    e.pose_hidari_opp = arms.pho;
    expected.tag.fill('\0');
    ASSERT_EQ(bout_step(kYotsu, 0, 0), 0);
    EXPECT_EQ(line_now(), line);
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);
  }
};

TEST_F(YotsuTest, RefusedOutsideClosingIn) {
  for (int phase : {kHanare, kKumiai}) {
    bout_context.phase = phase;
    const Snapshot before = snapshot();
    script({});
    EXPECT_EQ(bout_step(kYotsu, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

TEST_F(YotsuTest, AimlessWrestlersFallIntoAFormationByChance) {
  const Arms* formed[] = {&kMigi, &kHidari, &kIn11, &kOut11};
  const std::string fixed_jpn = "\x82\xa8\x82\xc1\x82\xc6\x8e\x6c\x82\xc2\x82\xc9\x91\x67\x82\xf1\x82\xbe\x82\xbc";
  for (int pick = 0; pick < 4; ++pick) {
    for (int lang : {0, 1}) {
      SCOPED_TRACE(testing::Message() << pick << " lang " << lang);
      SetUp();
      langmode = static_cast<std::uint8_t>(lang);
      script({pick});
      bout_context.nerai_self = 0;
      bout_context.nerai_opp = 0;
      expect_formed(0, 0, *formed[pick], fixed_jpn);  // the English interface too
      EXPECT_EQ(bounds(), std::vector<int>{3});
    }
  }
}

TEST_F(YotsuTest, SettledAimsFormWithoutAContest) {
  struct Case {
    int self, opp;
    const Arms* arms;
    int line;
  };
  // clang-format off
  const Case cases[] = {
      {0, 1, &kMigi, 1450},  {1, 0, &kMigi, 1451},   {0, 2, &kHidari, 1452}, {2, 0, &kHidari, 1453},
      {0, 3, &kIn11, 1454},  {3, 0, &kOut11, 1455},  {0, 4, &kOut10, 1456},  {4, 0, &kIn10, 1457},
      {1, 1, &kMigi, 1458},  {2, 2, &kHidari, 1471}, {3, 4, &kOut11, 1484},  {4, 3, &kIn10, 1485},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    SetUp();
    script({});
    expect_formed(k.self, k.opp, *k.arms, entry(k.line));
  }
}

// Contest rows draw their two values whenever they are reached; only the
// matching row's pair decides. The rows before (1,2) fight no contest.
TEST_F(YotsuTest, ContestRowsDrawWhenReached) {
  bout_rand_range[1] = 9;
  script({0, 0});
  expect_formed(1, 2, kMigi, "E1459");  // equal sums: the actor wins
  EXPECT_EQ(bounds(), std::vector<int>(2, 9));

  // (2,2) comes after the first six contest rows; (3,4) after all ten and
  // the series of (3,3), which draws nothing when it does not match.
  SetUp();
  script({});
  expect_formed(2, 2, kHidari, "E1471");
  EXPECT_EQ(bounds().size(), 12u);
  SetUp();
  script({});
  expect_formed(3, 4, kOut11, "E1484");
  EXPECT_EQ(bounds().size(), 20u);

  // Aims no charge plan gives: 20 draws, the line, nothing else but the tag.
  SetUp();
  bout_context.nerai_self = 5;
  Snapshot expected = snapshot();
  expected.tag.fill('\0');
  script({});
  ASSERT_EQ(bout_step(kYotsu, 0, 0), 0);
  EXPECT_EQ(line_now(), "E1490");
  std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
  EXPECT_TRUE(snapshot() == expected);
  EXPECT_EQ(bounds().size(), 20u);
}

// Each single-contest row by the sums: the wrestlers are made so that the
// actor's sum without the draw exceeds the opponent's by `margin`; the
// opponent's draw at the margin ties (actor wins), one more beats him.
TEST_F(YotsuTest, SingleContestRows) {
  // Each side: every arm and armpit 30, sinchou 10, tatiaijutu 9, binnshousei 5.
  // Armpit (even): 30 - 20 + 4 + 2 = 16; arm (even): 30 + 20 + 4 + 2 = 56;
  // weighted armpit: 60/3 - 20 + 3 + 2 = 5. The actor's left arm and armpit
  // are 33 to tell the left-side contests apart.
  struct Case {
    int self, opp;
    int margin;  // actor minus opponent without draws
    const Arms* won;
    int won_line;
    const Arms* lost;
  };
  // clang-format off
  const Case cases[] = {
      {1, 2, 0, &kMigi, 1459, &kHidari},  // right armpit
      {2, 1, 3, &kHidari, 1461, &kMigi},  // left armpit
      {1, 3, 3, &kMigi, 1463, &kIn11},    // left arm
      {3, 1, 0, &kOut11, 1465, &kMigi},   // right arm
      {1, 4, 11, &kMigi, 1467, &kOut10},  // right armpit, opponent weighted
      {4, 1, -9, &kIn10, 1469, &kMigi},   // left armpit, actor weighted: 66/3 - 20 + 3 + 2 = 7
      {2, 3, 0, &kHidari, 1472, &kIn11},  // right arm
      {3, 2, 3, &kOut11, 1474, &kHidari}, // left arm
      {2, 4, 14, &kHidari, 1476, &kOut10},  // left armpit (33) against a weighted 5
      {4, 2, -11, &kIn10, 1478, &kHidari},  // right armpit, actor weighted
  };
  // clang-format on
  const auto all30 = [](int slot, int left) {
    set_abilities(slot, {{&N::migiwakikatasa, 30},
                         {&N::hidariwakikatasa, left},
                         {&N::migiwanryoku, 30},
                         {&N::hidariwanryoku, left},
                         {&N::sinchou, 10},
                         {&N::tatiaijutu, 9},
                         {&N::binnshousei, 5}});
  };
  for (const Case& k : cases) {
    // The rows before this one draw too; count them from the table order.
    const int row_of[5][5] = {{0, 0, 0, 0, 0}, {0, 0, 0, 2, 4}, {0, 1, 0, 6, 8}, {0, 3, 7, 0, 0}, {0, 5, 9, 0, 0}};
    const int earlier = row_of[k.self][k.opp];
    for (int extra : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.self << "," << k.opp << " +" << extra);
      SetUp();
      all30(kActor, 33);
      all30(kOpponent, 30);
      std::vector<int> draws(static_cast<std::size_t>(2 * earlier), 0);
      const int base = k.margin < 0 ? -k.margin : 0;  // keep the draws non-negative
      draws.push_back(base);
      draws.push_back(base + k.margin + extra);
      script(draws);
      expect_formed(k.self, k.opp, extra == 0 ? *k.won : *k.lost, entry(k.won_line + extra));
      EXPECT_EQ(plat::test::scripted_left(), 0);
      EXPECT_EQ(bounds().size(), draws.size());
    }
  }
}

TEST_F(YotsuTest, SignedSumsOfTallWrestlers) {
  // Armpit sums go negative with height; the comparison stays signed.
  set_abilities(kActor, {{&N::sinchou, 200}});     // -400
  set_abilities(kOpponent, {{&N::sinchou, 190}});  // -380
  script({0, 0});
  expect_formed(1, 2, kHidari, "E1460");
  SetUp();
  set_abilities(kActor, {{&N::sinchou, 190}});
  set_abilities(kOpponent, {{&N::sinchou, 200}});
  script({0, 0});
  expect_formed(1, 2, kMigi, "E1459");
}

// The two series: the results of each attempt's contests in order (W won,
// L lost), drawn afresh, and the formation they lead to. Equal wrestlers,
// so a contest is won when the actor's draw is at least the opponent's.
TEST_F(YotsuTest, SeriesRows) {
  struct Case {
    int aims;
    std::string results;
    const Arms* arms;
    int line;
  };
  // clang-format off
  const Case cases[] = {
      {3, "WW", &kOut11, 1480},       {3, "WL" "W" "WL", &kHidari, 1482},
      {3, "WL" "LW", &kMigi, 1481},   {3, "L" "LL" "L", &kIn11, 1483},
      {3, "WL" "W" "WW", &kIn11, 1483},
      {4, "WW", &kIn10, 1486},        {4, "L" "WL", &kMigi, 1487},
      {4, "WL" "L" "LW", &kHidari, 1488}, {4, "L" "L" "W", &kOut10, 1489},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.aims << " " << k.results);
    SetUp();
    std::vector<int> draws(20, 0);  // the ten contest rows before the series
    for (char r : k.results) {
      draws.push_back(r == 'W' ? 1 : 0);
      draws.push_back(r == 'W' ? 0 : 1);
    }
    script(draws);
    expect_formed(k.aims, k.aims, *k.arms, entry(k.line));
    EXPECT_EQ(plat::test::scripted_left(), 0);
    EXPECT_EQ(bounds().size(), draws.size());
  }
}

}  // namespace
}  // namespace engine_test
