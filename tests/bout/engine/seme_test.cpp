// The main attack: every block's outcome fields and entries against the
// rules they follow, the worked examples, the two sums term by term, the
// ring movement and the refusals.
#include <climits>
#include <cstdint>
#include <string>

#include "step_fixture.h"

namespace engine_test {
namespace {

using I64 = std::int64_t;

constexpr int kKeep = 99;  // a pose value no outcome writes

// Sets up and checks the attack kSeme, which has one contest: the actor's draw and sum against the
// opponent's, with ties going to the actor. The block is chosen by the situation s and the pair of
// grips, and it fixes the poses, the ring movement and the entries. Tests call engage, then change
// single fields, script two draws and step.
class SemeTest : public StepTest {
 protected:
  // An engaged bout in situation s (1..18) with the actor's grip pair.
  static void engage(int s, int migite, int hidarite) {
    // The situation packs three values: s - 1 = 9 * kuzure_opp + 3 * joutai_self + joutai_opp.
    // Example: s 15 gives 14, so the opponent is off balance and the levels are 1 and 2.
    BoutContext& c = bout_context;
    c.phase = kKumiai;
    c.ring_pos = 0;
    c.kuzure_opp = (s - 1) / 9;
    c.joutai_self = (s - 1) % 9 / 3;
    c.joutai_opp = (s - 1) % 3;
    c.migite_self = migite;
    c.hidarite_self = hidarite;
    // This flag and muki_self start at the opposite of what the attack writes, 0 and 1, so a
    // missing write is noticed.
    c.kuzure_self = 1;
    c.muki_self = 0;
    // An arm facing kUwate must keep its pose. Seeding all four with a value outside the outcomes
    // makes that visible.
    c.pose_migi_self = c.pose_hidari_self = c.pose_migi_opp = c.pose_hidari_opp = kKeep;
  }
};

// The grip pairs in block order.
// clang-format off
constexpr int kPairs[16][2] = {
    {kUwate, kSitate}, {kUwate, kSasi},   {kSoto, kSitate},   {kSoto, kSasi},
    {kSitate, kUwate}, {kSitate, kSoto},  {kSasi, kUwate},    {kSasi, kSoto},
    {kUwate, kUwate},  {kUwate, kSoto},   {kSoto, kUwate},    {kSoto, kSoto},
    {kSitate, kSitate}, {kSitate, kSasi}, {kSasi, kSitate},   {kSasi, kSasi},
};
// clang-format on

bool belt(int g) { return g == kUwate || g == kSitate; }

// Every block, both outcomes, with no abilities: the sums are the draws alone,
// so equal draws succeed and a lower actor draw fails. The expected fields
// are worked out from the attack's rules, not from its tables.
TEST_F(SemeTest, EveryBlockWritesTheFieldsAndEntriesItsRulesGive) {
  for (int s = 1; s <= 18; ++s) {
    for (int b = 0; b < 16; ++b) {
      for (const bool win : {true, false}) {
        SCOPED_TRACE(testing::Message() << "s " << s << " b " << b << (win ? " success" : " failure"));
        const int r = kPairs[b][0], l = kPairs[b][1];
        engage(s, r, l);
        // Alternating the side over the blocks covers both directions of ring movement without
        // doubling the runs.
        acting_side = b % 2 == 0 ? 1 : 2;
        const BoutContext before = bout_context;
        const bool steady = before.kuzure_opp == 0;
        const int js = before.joutai_self, jo = before.joutai_opp;

        script({win ? 5 : 4, 5});
        ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
        EXPECT_EQ(bounds(), (std::vector<int>{3, 3}));

        // Copied from the state before the step, so each field the rules below do not name is
        // expected unchanged.
        BoutContext want = before;
        want.kuzure_self = 0;
        want.muki_self = 1;
        // Belt grips give 9 and kSasi 12. A kSoto arm gives 11 only against a steady opponent of
        // higher level: in s 2 it is 11, in s 11, with the same levels but the opponent off
        // balance, it is 10.
        const auto own_pose = [&](int g) { return belt(g) ? 9 : g == kSasi ? 12 : steady && js < jo ? 11 : 10; };
        // The opponent's pose follows the grip that he faces, and his balance does not matter
        // here. For inside arms, held or not, it is 11 when the actor is higher.
        const auto facing_pose = [&](int g) { return g == kUwate ? kKeep : g == kSoto ? 12 : js > jo ? 11 : 10; };
        want.pose_migi_self = own_pose(r);
        want.pose_hidari_self = own_pose(l);
        // The arms face each other crosswise: the actor's right grip decides the opponent's left
        // pose, and the left grip his right one.
        want.pose_hidari_opp = facing_pose(r);
        want.pose_migi_opp = facing_pose(l);
        // A steady block has three entries: success line, success tag and failure line. Off
        // balance there is a fourth, the failure tag. Sixteen blocks make 48 or 64 per situation,
        // and nine steady situations end at 1635 + 432 = 2067. Example: s 15, block 5 starts at
        // 2067 + 320 + 20 = 2407.
        const int n = steady ? 1635 + 48 * (s - 1) + 3 * b : 2067 + 64 * (s - 10) + 4 * b;
        int moved = 0;
        if (win) {
          // The order of the tests matters: kUwate with kSitate must be caught as a full belt pair
          // worth 7 before the single kUwate would make it 4.
          moved = belt(r) && belt(l) ? 7 : r == kUwate || l == kUwate ? 4 : r == kSitate || l == kSitate ? 3 : 2;
          // A gain of 4 or more, which takes a kUwate or two belt grips, also brings the
          // opponent's level down to 0. Smaller gains leave it.
          if (moved >= 4) want.joutai_opp = 0;
        } else if (!steady) {
          // Even a failed attack moves an off-balance opponent by 1; a steady one holds his place.
          moved = 1;
        }
        want.ring_pos = acting_side == 1 ? moved : -moved;
        // The whole structure is compared, so a write to a field that no rule mentions fails as
        // well. The message prints the fields the rules do set, to help find the difference.
        EXPECT_EQ(std::memcmp(&bout_context, &want, sizeof want), 0)
            << "ring " << bout_context.ring_pos << " joutai_opp " << bout_context.joutai_opp << " poses "
            << bout_context.pose_migi_self << " " << bout_context.pose_hidari_self << " " << bout_context.pose_migi_opp
            << " " << bout_context.pose_hidari_opp;
        EXPECT_EQ(line_now(), entry(win ? n : n + 2));
        // Failure against a steady opponent must empty the tag; the successful run just before it
        // has left one there, so an uncleared tag is caught.
        EXPECT_EQ(tag_now(), win ? entry(n + 1) : steady ? "" : entry(n + 3));
      }
    }
  }
}

TEST_F(SemeTest, WorkedBlocksGiveTheirLinesAndPoses) {
  struct Case {
    int s, migite, hidarite;
    bool win;
    int ring, joutai_opp;
    int poses[4];  // migi_self, hidari_self, migi_opp, hidari_opp
    int line;
    const char* tag;
  };
  // Literal results that check the arithmetic of the test above independently. Example: s 8 with
  // kSoto and kSitate is block 2, 1635 + 336 + 6 = 1977, and its failure line is 1979.
  const Case cases[] = {
      {1, kUwate, kSitate, true, 7, 0, {9, 9, 10, kKeep}, 1635, "E1636"},
      {1, kUwate, kSitate, false, 0, 0, {9, 9, 10, kKeep}, 1637, ""},
      {15, kSitate, kSoto, true, 3, 2, {9, 10, 12, 10}, 2407, "E2408"},
      {15, kSitate, kSoto, false, 1, 2, {9, 10, 12, 10}, 2409, "E2410"},
      {17, kUwate, kSitate, false, 1, 1, {9, 9, 11, kKeep}, 2517, "E2518"},
      {8, kSoto, kSitate, false, 0, 1, {10, 9, 11, 12}, 1979, ""},
      {2, kSoto, kSoto, true, 2, 1, {11, 11, 12, 12}, 1716, "E1717"},
      {12, kSoto, kSoto, true, 2, 2, {10, 10, 12, 12}, 2239, "E2240"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "s " << k.s << " line " << k.line);
    engage(k.s, k.migite, k.hidarite);
    script({5, k.win ? 5 : 6});
    ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
    const BoutContext& c = bout_context;
    EXPECT_EQ(c.ring_pos, k.ring);
    EXPECT_EQ(c.joutai_opp, k.joutai_opp);
    EXPECT_EQ(c.pose_migi_self, k.poses[0]);
    EXPECT_EQ(c.pose_hidari_self, k.poses[1]);
    EXPECT_EQ(c.pose_migi_opp, k.poses[2]);
    EXPECT_EQ(c.pose_hidari_opp, k.poses[3]);
    EXPECT_EQ(line_now(), entry(k.line));
    EXPECT_EQ(tag_now(), k.tag);
  }
}

// Distinct abilities on both sides (odd where a halving could hide a term),
// so a missing, doubled or wrong-sided term moves the tie point.
class SemeSumTest : public SemeTest {
 protected:
  // The base set-up runs first, and the copies in `a` and `o` are taken last, once both tables are
  // filled. Expected sums can then name abilities instead of repeating their numbers.
  void SetUp() override {
    SemeTest::SetUp();
    set_abilities(kActor, {{&N::migiwanryoku, 1001},
                           {&N::hidariwanryoku, 2003},
                           {&N::migiakuryoku, 307},
                           {&N::hidariakuryoku, 409},
                           {&N::hikituke, 51},
                           {&N::migikaesi, 61},
                           {&N::hidarikaesi, 73},
                           {&N::taijuu, 145},
                           {&N::migiwakikatasa, 8011},
                           {&N::hidariwakikatasa, 9013},
                           {&N::migisibori, 117},
                           {&N::hidarisibori, 131},
                           {&N::migikakaekomi, 40019},
                           {&N::hidarikakaekomi, 50023},
                           {&N::kerutikara, 203}});
    // clang-format off
    set_abilities(kOpponent, {{&N::taijuu, 157}, {&N::migiwanryoku, 1103}, {&N::hidariwanryoku, 2207},
                              {&N::migikaesi, 311}, {&N::hidarikaesi, 419}, {&N::migiwakikatasa, 5021},
                              {&N::hidariwakikatasa, 6029}, {&N::migisibori, 7039}, {&N::hidarisibori, 8053},
                              {&N::migikakaekomi, 30011}, {&N::hidarikakaekomi, 60013}, {&N::kerutikara, 211}});
    // clang-format on
    a = rikisi_table[kActor].nouryoku;
    o = rikisi_table[kOpponent].nouryoku;
  }
  N a{}, o{};
};

TEST_F(SemeSumTest, SumsTieAtTheTermsOfTheirBlock) {
  struct Case {
    const char* what;
    int s, migite, hidarite;
    I64 mine, his;  // the sums without their draws
  };
  const N& A = a;
  const N& O = o;
  // The first operand is widened so that the whole sum is done in 64 bits. hikituke is halved for
  // each arm separately: 51 gives 25 + 25 = 50, not 51. Here the right arm comes to 1001 + 307 +
  // 25 = 1333.
  const I64 belt_r = I64{A.migiwanryoku} + A.migiakuryoku + A.hikituke / 2;
  const I64 belt_l = I64{A.hidariwanryoku} + A.hidariakuryoku + A.hikituke / 2;
  // In the first row the actor has 1333 + 2437 + 50 = 3820 and the opponent 157 + 5021 + 7039 + 52
  // = 12269, so a draw of 8449 ties. The arm facing kUwate adds nothing to the opponent's sum. The
  // actor's weight is also halved per arm, 145 giving 72 + 72.
  const Case cases[] = {
      {"belt pair, halves of odd hikituke, legs /4 each", 1, kUwate, kSitate, belt_r + belt_l + A.kerutikara / 4,
       I64{O.taijuu} + O.migiwakikatasa + O.migisibori + O.kerutikara / 4},
      {"off balance: his legs do not count; soto in the kakaekomi form", 15, kSitate, kSoto,
       belt_r + A.hidariwanryoku + A.hidarikakaekomi + A.kerutikara / 2,
       I64{O.taijuu} + O.hidariwakikatasa + O.hidarisibori + O.migiwanryoku + O.migikaesi},
      {"both soto, kakaekomi form: no weight term", 2, kSoto, kSoto,
       I64{A.migiwanryoku} + A.migikakaekomi + A.hidariwanryoku + A.hidarikakaekomi + A.kerutikara / 4,
       I64{O.taijuu} + O.hidariwanryoku + O.hidarikaesi + O.migiwanryoku + O.migikaesi + O.kerutikara / 2},
      {"inside arms meet the kakaekomi resistance, actor's legs whole", 7, kSitate, kSitate,
       belt_r + belt_l + A.kerutikara,
       I64{O.taijuu} + O.hidariwanryoku + O.hidarikakaekomi + O.migiwanryoku + O.migikakaekomi + O.kerutikara / 4},
      {"inside arms meet the wakikatasa resistance, both legs whole", 9, kSitate, kSitate,
       belt_r + belt_l + A.kerutikara,
       I64{O.taijuu} + O.hidariwakikatasa + O.hidarisibori + O.migiwakikatasa + O.migisibori + O.kerutikara},
      {"both sasi, weight halved twice", 5, kSasi, kSasi,
       I64{A.migiwanryoku} + A.migikaesi + A.taijuu / 2 + A.hidariwanryoku + A.hidarikaesi + A.taijuu / 2 +
           A.kerutikara / 2,
       I64{O.taijuu} + O.hidariwakikatasa + O.hidarisibori + O.migiwakikatasa + O.migisibori + O.kerutikara / 2},
      {"soto in the wakikatasa form, sasi resisted in the kakaekomi form", 4, kSoto, kSasi,
       I64{A.migiwakikatasa} + A.migisibori + A.taijuu / 2 + A.hidariwanryoku + A.hidarikaesi + A.taijuu / 2 +
           A.kerutikara / 2,
       I64{O.taijuu} + O.hidariwanryoku + O.hidarikaesi + O.migiwanryoku + O.migikakaekomi + O.kerutikara / 4},
      {"both uwate against an off-balance opponent: his weight alone", 12, kUwate, kUwate,
       belt_r + belt_l + A.kerutikara / 4, I64{O.taijuu}},
      {"off balance, kakaekomi soto beside a sasi", 11, kSasi, kSoto,
       I64{A.migiwanryoku} + A.migikaesi + A.taijuu / 2 + A.hidariwanryoku + A.hidarikakaekomi + A.kerutikara / 4,
       I64{O.taijuu} + O.hidariwakikatasa + O.hidarisibori + O.migiwanryoku + O.migikaesi},
  };
  // The bound of both draws is read from this entry; the check for 17 in the loop shows that it is
  // not fixed in the attack.
  bout_rand_range[0] = 17;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Draws that make the sums equal, then the actor's one short (or his one more).
    const int mine_draw = static_cast<int>(k.his > k.mine ? k.his - k.mine : 0);
    // At most one of the two draws is above zero, since it makes up the difference for the weaker
    // side.
    const int his_draw = static_cast<int>(k.mine > k.his ? k.mine - k.his : 0);
    for (const bool tie : {true, false}) {
      engage(k.s, k.migite, k.hidarite);
      // To miss the tie by one point the actor's draw is lowered if he has one; otherwise the
      // opponent's is raised, so no draw goes below zero.
      script({tie || mine_draw == 0 ? mine_draw : mine_draw - 1, tie || mine_draw > 0 ? his_draw : his_draw + 1});
      ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
      EXPECT_EQ(bounds(), (std::vector<int>{17, 17}));
      // The position starts at 0, a success moves it by at least 2 and a failure by at most 1, so
      // anything above 1 means success.
      EXPECT_EQ(bout_context.ring_pos > 1, tie) << (tie ? "equal sums must succeed" : "one short must fail");
    }
  }
}

// Each situation's forms and leg shares, one ability at a time: the sum it
// gives is found by the draws at which the contest turns.
TEST_F(SemeTest, EverySituationTakesTheFormsAndLegSharesOfItsPostures) {
  // A probe raises one ability, or one for each arm, and picks grips under which it should count.
  // The second member pointer may be null, as the leg probes need a single field.
  struct Probe {
    const char* what;
    int slot;
    std::int32_t N::*fields[2];
    int migite, hidarite;
  };
  const Probe probes[] = {
      {"actor's soto arm, kakaekomi form", kActor, {&N::migikakaekomi, &N::hidarikakaekomi}, kSoto, kSoto},
      {"resistance to inside arms, kakaekomi form", kOpponent, {&N::hidarikakaekomi, &N::migikakaekomi}, kSasi, kSasi},
      {"actor's legs", kActor, {&N::kerutikara, nullptr}, kUwate, kUwate},
      {"opponent's legs", kOpponent, {&N::kerutikara, nullptr}, kUwate, kUwate},
  };
  for (int s = 1; s <= 18; ++s) {
    const int js = (s - 1) % 9 / 3, jo = (s - 1) % 3;
    const bool steady = s <= 9;
    // clang-format off
    const I64 expected[] = {js < jo ? 2000 : 0, js > jo ? 2000 : 0, 1000 / (js == 0 ? 4 : js == 1 ? 2 : 1),
                            steady ? 1000 / (jo == 0 ? 4 : jo == 1 ? 2 : 1) : 0};
    // clang-format on
    for (int p = 0; p < 4; ++p) {
      // The expected sums are in the same order as the probes. An arm form gives 2000, two arms of
      // 1000, or 0 when the other form applies; legs give 250, 500 or 1000 by their owner's level,
      // and 0 for an opponent off balance.
      const Probe& k = probes[p];
      SCOPED_TRACE(testing::Message() << "s " << s << " " << k.what);
      // Both wrestlers are wiped before each probe, so that an ability raised for the last one
      // cannot add to this sum.
      rikisi_table[kActor].nouryoku = N{};
      rikisi_table[kOpponent].nouryoku = N{};
      for (std::int32_t N::*f : k.fields)
        if (f) rikisi_table[static_cast<std::size_t>(k.slot)].nouryoku.*f = 1000;
      const int sum = static_cast<int>(expected[p]);
      // The probed sum ties a draw of that size on the other side and falls short of one more.
      for (const int extra : {0, 1}) {
        engage(s, k.migite, k.hidarite);
        // The probed side draws 0 or `extra` and the other side draws the expected sum. For the
        // actor's legs at level 0 that is 250 against 250, a success, and then 250 against 251, a
        // failure.
        script(k.slot == kActor ? std::vector<int>{0, sum + extra} : std::vector<int>{sum, extra});
        ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
        EXPECT_EQ(bout_context.ring_pos > 1, extra == 0) << "probed sum is not " << sum;
      }
    }
  }
}

TEST_F(SemeTest, SumsAreFormedWithoutOverflow) {
  set_abilities(kActor, {{&N::migiwanryoku, INT_MAX},
                         {&N::migiakuryoku, INT_MAX},
                         {&N::hikituke, INT_MAX},
                         {&N::hidariwanryoku, INT_MAX},
                         {&N::hidariakuryoku, INT_MAX}});
  set_abilities(kOpponent, {{&N::taijuu, INT_MAX}, {&N::kerutikara, INT_MAX}});
  // Situation 9 counts the legs of both in full. The actor's sum is near five times INT_MAX
  // against three times for the opponent, draw included, so an int could hold neither.
  engage(9, kUwate, kUwate);
  script({0, INT_MAX});
  ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
  EXPECT_EQ(bout_context.ring_pos, 7);
  // The other way round the opponent's sum is the larger one.
  set_abilities(kActor, {{&N::migiwanryoku, 0},
                         {&N::migiakuryoku, 0},
                         {&N::hikituke, 0},
                         {&N::hidariwanryoku, 0},
                         {&N::hidariakuryoku, 0},
                         {&N::kerutikara, INT_MAX}});
  // clang-format off
  set_abilities(kOpponent, {{&N::hidariwakikatasa, INT_MAX}, {&N::hidarisibori, INT_MAX},
                            {&N::migiwakikatasa, INT_MAX}, {&N::migisibori, INT_MAX}});
  // clang-format on
  engage(9, kSitate, kSitate);
  // The actor has his legs and the draw, twice INT_MAX, against six times INT_MAX. The arm
  // abilities had to be set to 0 by name, because set_abilities leaves the fields it is not given.
  // engage has put the ring position back to 0 after the first attack.
  script({INT_MAX, 0});
  ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
  EXPECT_EQ(bout_context.ring_pos, 0);
}

TEST_F(SemeTest, RingPositionIsMovedWithoutClamping) {
  struct Case {
    int side, from, s, migite, hidarite;
    bool win;
    int to;
  };
  // The first row goes from -2 by 7 to -9, with side 2 moving towards the negative end. The two
  // failures are in off-balance situations, so they still move by 1.
  const Case cases[] = {
      {2, -2, 9, kUwate, kSitate, true, -9},
      {1, 3, 14, kSasi, kSasi, false, 4},
      {2, -4, 18, kSoto, kSasi, false, -5},
      {2, 0, 5, kUwate, kSasi, true, -4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.side << " " << k.from << " s " << k.s);
    engage(k.s, k.migite, k.hidarite);
    acting_side = k.side;
    // This has to follow engage, which sets the position to 0.
    bout_context.ring_pos = k.from;
    script({0, k.win ? 0 : 1});
    ASSERT_EQ(bout_step(kSeme, 0, 0), 0);
    EXPECT_EQ(bout_context.ring_pos, k.to);
  }
}

TEST_F(SemeTest, NoBlockOutsideAnEngagementWithBothArmsPlaced) {
  struct Case {
    const char* what;
    int phase, joutai_self, joutai_opp, kuzure_opp, migite, hidarite;
  };
  // Apart from the fault named, a row holds values that the attack accepts: levels 0 to 2, a flag
  // of 0 or 1 and two placed arms.
  const Case cases[] = {
      {"right arm free", kKumiai, 2, 2, 0, kNasi, kSasi},
      {"left arm free", kKumiai, 1, 0, 1, kUwate, kNasi},
      {"apart", kHanare, 2, 2, 0, kUwate, kSitate},
      {"closing in", kSekkin, 2, 2, 0, kSasi, kSasi},
      {"grip state beyond the range", kKumiai, 2, 2, 0, 5, kSoto},
      {"posture level 3", kKumiai, 3, 2, 0, kSoto, kSoto},
      {"negative posture level", kKumiai, 2, -1, 0, kSoto, kSoto},
      {"off-balance flag 2", kKumiai, 2, 2, 2, kSoto, kSoto},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    BoutContext& c = bout_context;
    c.phase = k.phase;
    c.joutai_self = k.joutai_self;
    c.joutai_opp = k.joutai_opp;
    c.kuzure_opp = k.kuzure_opp;
    c.migite_self = k.migite;
    c.hidarite_self = k.hidarite;
    // The position, the pose and the earlier line are given values of their own, so a refusal that
    // reset or cleared them would differ from the snapshot.
    c.ring_pos = 1;
    c.pose_migi_self = 3;
    std::memcpy(bout_line.data(), "EARLIER", 7);
    const Snapshot before = snapshot();
    // No draw is scripted, and the empty bounds confirm that the refusal comes before the contest.
    script({});
    EXPECT_EQ(bout_step(kSeme, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

}  // namespace
}  // namespace engine_test
