// Instant bout result: option scores worked out by hand, then the decision's
// tie rule, antisymmetry and determinism over the wrestler table.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "model/world.h"
#include "model/world_reset.h"
#include "world/quick_bout.h"

namespace {

using N = NouryokuBlock;
using Set = std::initializer_list<std::pair<std::int32_t N::*, std::int32_t>>;

// Sets all 70 stored values of a block from successive calls of value().
template <class F>
void fill_all(N& n, F value) {
  std::array<std::int32_t, sizeof(N) / sizeof(std::int32_t)> v{};
  for (std::int32_t& x : v) x = value();
  std::memcpy(&n, v.data(), sizeof n);
}

N abilities(Set values) {
  N n{};
  for (const auto& [field, v] : values) n.*field = v;
  return n;
}

struct ScoreCase {
  const char* what;
  Set x;
  Set y;
  std::int64_t score;
};

TEST(QuickBoutScore, BestOptionWorkedByHand) {
  const ScoreCase cases[] = {
      {"nothing at all", {}, {}, 0},
      {"no grip: push only", {{&N::tuki, 50}}, {}, 50},
      {"no grip, push below the floor", {}, {{&N::taijuu, 200000}}, kQuickBoutClosed},
      // Right arm inside; weight 101 halves to 50 + 50 in the force-out.
      {"right-inside force-out",
       {{&N::migiwakikatasa, 30}, {&N::migiwanryoku, 20}, {&N::taijuu, 101}, {&N::kerutikara, 9}},
       {},
       124},
      // Beltless throw: 420 + 9/4 - (57/10)*27 - 27.
      {"right-inside throw beats the force-out",
       {{&N::migiwakikatasa, 30},
        {&N::migiwanryoku, 20},
        {&N::taijuu, 101},
        {&N::kerutikara, 9},
        {&N::migisukuinage, 400}},
       {{&N::baransu, 57}},
       260},
      // Equal inside strengths (30 - 20 on both sides): no grip, push of 100.
      {"equal inside strength gives no grip",
       {{&N::migiwakikatasa, 30}, {&N::sinchou, 10}, {&N::taijuu, 100}, {&N::migikaesi, 100}},
       {{&N::hidariwakikatasa, 30}, {&N::sinchou, 10}},
       100},
      {"one more point opens the force-out",
       {{&N::migiwakikatasa, 31}, {&N::sinchou, 10}, {&N::taijuu, 100}, {&N::migikaesi, 100}},
       {{&N::hidariwakikatasa, 30}, {&N::sinchou, 10}},
       170},
      {"both arms outside: force-out on the squeezes",
       {{&N::migiwanryoku, 10}, {&N::hidariwanryoku, 10}, {&N::migisibori, 50}, {&N::hidarisibori, 50}},
       {},
       100},
      {"both arms inside: force-out on both reversals",
       {{&N::migiwakikatasa, 10}, {&N::hidariwakikatasa, 10}, {&N::migikaesi, 100}, {&N::hidarikaesi, 100}},
       {},
       200},
      // Push and force-outs sink under the opponent's weight; the one throw
      // with a grip ties its test (100 against 100) and stays closed.
      {"throw test tied: closed, side scores the floor",
       {{&N::migiwakikatasa, 30}, {&N::migisukuinage, 100}},
       {{&N::taijuu, 200000}, {&N::hidarikotenage, 100}},
       kQuickBoutClosed},
      {"throw test passed: its formula counts",
       {{&N::migiwakikatasa, 30}, {&N::migisukuinage, 100}},
       {{&N::taijuu, 200000}, {&N::hidarikotenage, 99}},
       73},
      // Every grip holds and every throw passes its test, all scoring
      // 150000 - 10000*27 - 27: nothing closed, so the floor does not apply.
      {"all options open and below the floor",
       {{&N::migiwakikatasa, 10}, {&N::hidariwakikatasa, 10}, {&N::migiwanryoku, 150000}, {&N::hidariwanryoku, 150000}},
       {{&N::taijuu, 1000000}, {&N::baransu, 100000}},
       -120027},
  };
  for (const ScoreCase& c : cases) EXPECT_EQ(bout_quick_score(abilities(c.x), abilities(c.y)), c.score) << c.what;
}

class QuickBoutDecide : public ::testing::Test {
 protected:
  void SetUp() override { world_reset_all(); }
};

TEST_F(QuickBoutDecide, HigherScoreWinsEitherWayRound) {
  rikisi_table[3].nouryoku = abilities({{&N::tuki, 50}});
  EXPECT_EQ(bout_quick_decide(3, 4), 1);
  EXPECT_EQ(bout_quick_decide(4, 3), 2);
}

TEST_F(QuickBoutDecide, EqualScoresGiveNoWinner) {
  const N same = abilities({{&N::migiwakikatasa, 40}, {&N::taijuu, 150}, {&N::migiuwatenage, 70}});
  rikisi_table[10].nouryoku = same;
  rikisi_table[11].nouryoku = same;
  EXPECT_EQ(bout_quick_decide(10, 11), 0);
  EXPECT_EQ(bout_quick_decide(11, 10), 0);
  EXPECT_EQ(bout_quick_decide(10, 10), 0);
  EXPECT_EQ(bout_quick_decide(707, 707), 0);
}

TEST_F(QuickBoutDecide, AntisymmetricAndRepeatableOverVariedWrestlers) {
  std::uint32_t seed = 12345;
  auto next = [&seed](std::int32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::int32_t>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  constexpr int kSlots = 12;
  for (int s = 0; s < kSlots; ++s) {
    N& n = rikisi_table[static_cast<std::size_t>(s)].nouryoku;
    fill_all(n, [&next] { return next(120); });
    n.sinchou = 170 + next(30);
    n.taijuu = 100 + next(100);
  }
  int wins = 0;
  for (int a = 0; a < kSlots; ++a)
    for (int b = 0; b < kSlots; ++b) {
      const std::int32_t ab = bout_quick_decide(a, b);
      const std::int32_t ba = bout_quick_decide(b, a);
      EXPECT_EQ(ab, (ba == 0) ? 0 : 3 - ba) << a << " vs " << b;
      EXPECT_EQ(bout_quick_decide(a, b), ab);
      if (ab == 1) ++wins;
    }
  EXPECT_GT(wins, 0);  // the fixture really separates wrestlers
}

TEST_F(QuickBoutDecide, ExtremeValuesAndBadSlotsAreSafe) {
  N& hi = rikisi_table[0].nouryoku;
  N& lo = rikisi_table[1].nouryoku;
  fill_all(hi, [] { return INT32_MAX; });
  fill_all(lo, [] { return INT32_MIN; });
  const std::int32_t r = bout_quick_decide(0, 1);  // must not overflow (sanitised build)
  EXPECT_EQ(bout_quick_decide(1, 0), (r == 0) ? 0 : 3 - r);
  EXPECT_EQ(bout_quick_decide(-1, 0), 0);
  EXPECT_EQ(bout_quick_decide(0, kRikisiCount), 0);
}

}  // namespace
