// Grip fights: kaesi (an inside arm turned outside) and makikae (an outside
// arm worked inside). Every case runs for the right arm and, mirrored, for
// the left one, whose lines lie 72 further on.
#include <gtest/gtest.h>

#include <vector>

#include "bout/engine/arm_fight_support.h"

namespace {

using namespace arm_fight;

// Each arm has 72 entries per action: two grips of the working arm, nine posture pairs, two grips
// of the opposing arm and two outcomes, 2 * 9 * 2 * 2. Kaesi therefore runs from 2646 to 2717 on
// the right and from 2718 on the left, and makikae starts at 2790, after both.
constexpr int kLeftShift = 72;

// Shared drivers for both fights. A case is written once, in right-arm terms; the drivers pass it
// to play with left false and then true and compare both runs with the same expected fields, so
// play has to turn the result back as well as the start. A fight has two contests, the arm work
// and then the turn, and each takes the actor's draw before the opponent's. The number of draws
// taken thus tells where a fight ended.
class GripFight : public ArmFight {
 protected:
  // Two draws stand for a fight lost in the arm work, four for one that reached the turn. `line`
  // is the right arm's entry for the outcome listed; a lost fight has the entry after the made
  // one, whichever contest was lost.
  struct OutcomeCase {
    const char* what;
    int work, opposing, joutai_self, joutai_opp;
    std::vector<int> draws;
    int work_after, work_pose, opposing_after, opposing_pose;
    int line;
  };

  // With no abilities the draws alone decide. The actor's left arm and the
  // opponent's right arm are set and must stay as they are.
  void check_outcomes(int action, const std::vector<OutcomeCase>& cases) {
    for (const OutcomeCase& c : cases) {
      for (bool left : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
        BoutContext before = grapple();
        before.migite_self = c.work;
        before.hidarite_opp = c.opposing;
        // The two arms that take no part hold grips of their own, so a step that wrote to the
        // wrong arm would show in the comparison.
        before.hidarite_self = kUwate;
        before.migite_opp = kSasi;
        before.joutai_self = c.joutai_self;
        before.joutai_opp = c.joutai_opp;
        const Played p = play(action, left, before, N{}, N{}, c.draws);
        // The expected state starts as a copy of the position, so a change in a compared field
        // that is not set below fails the case.
        BoutContext want = before;
        want.migite_self = c.work_after;
        want.pose_migi_self = c.work_pose;
        want.hidarite_opp = c.opposing_after;
        want.pose_hidari_opp = c.opposing_pose;
        // This field and muki_self become 1 whether the fight is made or lost, so they have no
        // column in the table.
        want.kuzure_self = 1;
        want.muki_self = 1;
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(fields(p.after), fields(want));
        // Example: sitate v uwate at 2/2, made, is 2646 + 36 for the held working grip + 32 for
        // the postures + 2 for the opposing uwate = 2716 on the right and 2788 on the left.
        EXPECT_EQ(p.line, entry(c.line + (left ? kLeftShift : 0)));
        // A fight that is played empties the tag, while a refused one leaves it as it was;
        // check_refusals covers that side.
        EXPECT_EQ(p.tag, "");
        // Comparing the whole list checks the bound of 80 and the number of draws together: a
        // fight that went on to the turn after losing the arm work would list four bounds instead
        // of two.
        EXPECT_EQ(p.bounds, std::vector<int>(c.draws.size(), 80));
        EXPECT_EQ(p.unused_draws, 0);
      }
    }
  }

  // Plays the fight on the grip that is its first situation (k = 6*js + 2*jo).
  Played fight(int action, bool left, int js, int jo, const N& actor, const N& opponent,
               const std::vector<int>& draws) {
    BoutContext before = grapple();
    // Callers name the right-arm action for left runs too and let `left` choose the side, so one
    // comparison is enough to tell the two fights apart.
    const bool kaesi = action == kMigiKaesi;
    before.migite_self = kaesi ? kSasi : kSoto;
    before.hidarite_opp = kaesi ? kSoto : kSasi;
    before.joutai_self = js;
    before.joutai_opp = jo;
    return play(action, left, before, actor, opponent, draws);
  }

  // Losing either contest gives the same line, so draws_taken is what separates them: false with 2
  // means foiled in the arm work, false with 4 means lost in the turn.
  struct TermCase {
    const char* what;
    int joutai_self, joutai_opp;
    Abilities actor, opponent;
    bool made;
    int draws_taken;
  };

  // All draws 0, so the abilities alone decide; a tie goes to the actor.
  void check_terms(int action, int base, const std::vector<TermCase>& cases) {
    for (const TermCase& c : cases) {
      for (bool left : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (left ? " (left)" : " (right)"));
        // Four zeros are supplied even when the fight stops after two; the leftovers are not
        // checked here, and the bounds give the number really taken.
        const Played p =
            fight(action, left, c.joutai_self, c.joutai_opp, abilities(c.actor), abilities(c.opponent), {0, 0, 0, 0});
        const int k = 6 * c.joutai_self + 2 * c.joutai_opp;
        // Example: kaesi at 1/0 has k = 6, so a made fight is 2646 + 12 = 2658 and a lost one
        // 2659. The grips that fight() sets add nothing to the offset, which is why the base
        // suffices.
        EXPECT_EQ(p.line, entry(base + 2 * k + (c.made ? 0 : 1) + (left ? kLeftShift : 0)));
        EXPECT_EQ(static_cast<int>(p.bounds.size()), c.draws_taken);
      }
    }
  }

  void check_refusals(int action, const std::vector<std::pair<const char*, BoutContext>>& cases) {
    for (const auto& [what, before] : cases) {
      for (bool left : {false, true}) {
        SCOPED_TRACE(std::string(what) + (left ? " (left)" : " (right)"));
        // Draws are on offer so that a refusal has to leave them alone by itself; the empty bounds
        // below show that none was asked for before the action was turned down.
        const Played p = play(action, left, before, N{}, N{}, {0, 0, 0, 0});
        EXPECT_EQ(p.result, -1);
        EXPECT_EQ(fields(p.after), fields(before));
        EXPECT_EQ(p.line, "OLD");
        EXPECT_EQ(p.tag, "TAG");
        EXPECT_TRUE(p.bounds.empty());
      }
    }
  }

  // The arguments are in right-arm terms: the actor's right arm against the opponent's left.
  // Everything else stays as grapple() gives it.
  static BoutContext arms(int work, int opposing) {
    BoutContext c = grapple();
    c.migite_self = work;
    c.hidarite_opp = opposing;
    return c;
  }
  // The context is taken by value, so one valid position can serve as the start of several cases,
  // each spoiled in a single field.
  static BoutContext with(BoutContext c, std::int32_t BoutContext::*field, int value) {
    c.*field = value;
    return c;
  }
};

// ---- kaesi -----------------------------------------------------------------------------

TEST_F(GripFight, KaesiOutcomesByGripAndPosture) {
  // Made, the working arm ends at kSoto and the opposing arm comes inside without losing a belt
  // grip: kSoto becomes kSasi, kUwate becomes kSitate. Lost, the working arm ends at kSasi with
  // pose 6 even if it held kSitate, and the opposing grip stays. In the row with draws 9, 0, 0, 1
  // the arm work is won 9 to 0 and the turn lost 0 to 1, hence 2665.
  check_outcomes(
      kMigiKaesi,
      {
          {"sasi v soto 0/0, both contests tied", kSasi, kSoto, 0, 0, {5, 5, 5, 5}, kSoto, 10, kSasi, 12, 2646},
          {"sasi v soto 0/0, arm work lost", kSasi, kSoto, 0, 0, {4, 5}, kSasi, 6, kSoto, 10, 2647},
          {"sasi v soto 0/1, made: pose 11", kSasi, kSoto, 0, 1, {0, 0, 0, 0}, kSoto, 11, kSasi, 12, 2650},
          {"sasi v uwate 1/1, made", kSasi, kUwate, 1, 1, {9, 0, 9, 0}, kSoto, 10, kSitate, 14, 2664},
          {"sasi v uwate 1/1, turn lost", kSasi, kUwate, 1, 1, {9, 0, 0, 1}, kSasi, 6, kUwate, 14, 2665},
          {"sitate v soto 2/0, made", kSitate, kSoto, 2, 0, {1, 0, 1, 0}, kSoto, 10, kSasi, 12, 2706},
          {"sitate v soto 2/0, lost: grip gone", kSitate, kSoto, 2, 0, {0, 1}, kSasi, 6, kSoto, 11, 2707},
          {"sitate v uwate 2/2, made", kSitate, kUwate, 2, 2, {3, 3, 3, 3}, kSoto, 10, kSitate, 14, 2716},
          {"sitate v uwate 2/2, turn lost", kSitate, kUwate, 2, 2, {3, 3, 3, 4}, kSasi, 6, kUwate, 14, 2717},
      });
}

// Each cell of the posture grid, three ways: against a strong arm-wrap the
// opponent's terms show (K cells foil after two draws), then every fight made
// shows the success pose, then every fight lost in the turn shows the
// failure pose against soto.
TEST_F(GripFight, KaesiPostureGrid) {
  // The arm-wrap defends where the actor's level is above the opponent's, and the success pose is
  // 11 where it is below. The failure pose is 11 where the actor is above and at 2/2 as well, so
  // it cannot be derived from the comparison alone.
  struct Cell {
    int js, jo;
    bool arm_wrap_defends;
    int success_pose, failure_pose;
  };
  // clang-format off
  const Cell grid[] = {
      {0, 0, false, 10, 10}, {0, 1, false, 11, 10}, {0, 2, false, 11, 10},
      {1, 0, true, 10, 11},  {1, 1, false, 10, 10}, {1, 2, false, 11, 10},
      {2, 0, true, 10, 11},  {2, 1, true, 10, 11},  {2, 2, false, 10, 11},
  };
  // clang-format on
  const N reverser = abilities({{&N::migikaesi, 100}});
  // Where the arm-wrap counts, 1000 beats the reversal's 100 and the fight stops after two draws;
  // where it does not, 100 stands against 0.
  const N wrapper = abilities({{&N::hidarikakaekomi, 1000}});
  for (const Cell& g : grid) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(testing::Message() << g.js << "/" << g.jo << (left ? " left" : " right"));
      const Played defended = fight(kMigiKaesi, left, g.js, g.jo, reverser, wrapper, {0, 0, 0, 0});
      EXPECT_EQ(defended.bounds.size(), g.arm_wrap_defends ? 2u : 4u);
      EXPECT_EQ(defended.after.migite_self, g.arm_wrap_defends ? kSasi : kSoto);

      const Played made = fight(kMigiKaesi, left, g.js, g.jo, N{}, N{}, {0, 0, 0, 0});
      EXPECT_EQ(made.after.migite_self, kSoto);
      EXPECT_EQ(made.after.pose_migi_self, g.success_pose);

      // The arm work is tied, which favours the actor, and the turn is one short, so the fight
      // fails at its last step.
      const Played lost = fight(kMigiKaesi, left, g.js, g.jo, N{}, N{}, {0, 0, 0, 1});
      EXPECT_EQ(lost.after.hidarite_opp, kSoto);
      EXPECT_EQ(lost.after.pose_hidari_opp, g.failure_pose);
    }
  }
}

// The sums are set one point apart to fix the terms. At 0/0, 30 + 20 ties 25 + 25 and the fight
// goes on; with squeeze 26 it is 50 against 51 and ends after two draws. In the turn, 10 + 180
// ties 5 + 185, and a height of 186 loses it. The 999 rows would turn the result if an ability of
// the far arm were counted.
TEST_F(GripFight, KaesiContestTerms) {
  // clang-format off
  check_terms(kMigiKaesi, 2646, {
      {"arm and reversal tie armpit and squeeze", 0, 0,
       {{&N::migiwanryoku, 30}, {&N::migikaesi, 20}}, {{&N::hidariwakikatasa, 25}, {&N::hidarisibori, 25}}, true, 4},
      {"one point more squeeze foils", 0, 0,
       {{&N::migiwanryoku, 30}, {&N::migikaesi, 20}}, {{&N::hidariwakikatasa, 25}, {&N::hidarisibori, 26}}, false, 2},
      {"lower opponent defends with arm and arm-wrap", 1, 0,
       {{&N::migiwanryoku, 30}, {&N::migikaesi, 20}}, {{&N::hidariwanryoku, 25}, {&N::hidarikakaekomi, 26}}, false, 2},
      {"arm-wrap one short, then arm beats arm", 1, 0,
       {{&N::migiwanryoku, 30}, {&N::migikaesi, 20}}, {{&N::hidariwanryoku, 25}, {&N::hidarikakaekomi, 25}}, true, 4},
      {"each wrestler's own height counts: tie", 0, 0,
       {{&N::migiwanryoku, 10}, {&N::sinchou, 180}}, {{&N::hidariwanryoku, 5}, {&N::sinchou, 185}}, true, 4},
      {"opponent one taller wins the turn", 0, 0,
       {{&N::migiwanryoku, 10}, {&N::sinchou, 180}}, {{&N::hidariwanryoku, 5}, {&N::sinchou, 186}}, false, 4},
      {"the opponent's far arm plays no part", 1, 0, {},
       {{&N::migiwanryoku, 999}, {&N::migiwakikatasa, 999}, {&N::migisibori, 999}, {&N::migikakaekomi, 999}}, true, 4},
      {"the actor's far arm plays no part", 0, 0,
       {{&N::hidariwanryoku, 999}, {&N::hidarikaesi, 999}}, {{&N::hidarisibori, 1}}, false, 2},
  });
  // clang-format on
}

TEST_F(GripFight, KaesiDoesNotApply) {
  // A position from which the fight would be played, so the phase and posture cases are refused
  // for the one field they change.
  const BoutContext ok = arms(kSasi, kSoto);
  check_refusals(kMigiKaesi, {
                                 {"working arm outside", arms(kSoto, kSoto)},
                                 {"working arm holds the outer grip", arms(kUwate, kSoto)},
                                 {"working arm free", arms(kNasi, kSoto)},
                                 {"opposing arm inside", arms(kSasi, kSasi)},
                                 {"opposing arm holds the inner grip", arms(kSitate, kSitate)},
                                 {"opposing arm free", arms(kSasi, kNasi)},
                                 {"closing in", with(ok, &BoutContext::phase, kSekkin)},
                                 {"apart", with(ok, &BoutContext::phase, kHanare)},
                                 {"actor's posture level 3", with(ok, &BoutContext::joutai_self, 3)},
                                 {"opponent's posture level -1", with(ok, &BoutContext::joutai_opp, -1)},
                             });
}

// ---- makikae ---------------------------------------------------------------------------

TEST_F(GripFight, MakikaeOutcomesByGripAndPosture) {
  // The mirror of the kaesi table: made, the working arm comes to kSasi with pose 12 and the
  // opposing arm is turned out, kSasi to kSoto and kSitate to kUwate. Lost, the working arm ends
  // at kSoto with pose 7, so a held kUwate is given up.
  check_outcomes(
      kMigiMakikae,
      {
          {"soto v sasi 0/0, both contests tied", kSoto, kSasi, 0, 0, {5, 5, 5, 5}, kSasi, 12, kSoto, 10, 2790},
          {"soto v sasi 0/0, arm work lost", kSoto, kSasi, 0, 0, {4, 5}, kSoto, 7, kSasi, 12, 2791},
          {"soto v sitate 1/1, made", kSoto, kSitate, 1, 1, {9, 0, 9, 0}, kSasi, 12, kUwate, 14, 2808},
          {"soto v sitate 1/1, kept out", kSoto, kSitate, 1, 1, {9, 0, 0, 1}, kSoto, 7, kSitate, 14, 2809},
          {"uwate v sasi 2/0, made: pose 11", kUwate, kSasi, 2, 0, {1, 0, 1, 0}, kSasi, 12, kSoto, 11, 2850},
          {"uwate v sasi 2/0, lost: grip gone", kUwate, kSasi, 2, 0, {0, 1}, kSoto, 7, kSasi, 12, 2851},
          {"uwate v sitate 2/2, made", kUwate, kSitate, 2, 2, {3, 3, 3, 3}, kSasi, 12, kUwate, 14, 2860},
          {"uwate v sitate 2/2, kept out", kUwate, kSitate, 2, 2, {3, 3, 3, 4}, kSoto, 7, kSitate, 14, 2861},
      });
}

// Each cell: with only an arm-wrap the actor's terms show (W cells lose the
// arm work after two draws); with nothing at all every fight is made and the
// opponent's arm shows the cell's pose.
TEST_F(GripFight, MakikaePostureGrid) {
  // The arm-wrap attacks where the actor's level is below the opponent's; the pose is 11 where it
  // is above and 10 elsewhere, 2/2 included.
  struct Cell {
    int js, jo;
    bool arm_wrap_attacks;
    int pose;
  };
  const Cell grid[] = {
      {0, 0, false, 10}, {0, 1, true, 10},  {0, 2, true, 10},  {1, 0, false, 11}, {1, 1, false, 10},
      {1, 2, true, 10},  {2, 0, false, 11}, {2, 1, false, 11}, {2, 2, false, 10},
  };
  const N wrapper = abilities({{&N::migikakaekomi, 100}});
  // A resistance of 50 lies between the two possible actor sums: with the arm-wrap counted, 100
  // beats it and four draws are taken; without it, 0 loses after two.
  const N reverser = abilities({{&N::hidarikaesi, 50}});
  for (const Cell& g : grid) {
    for (bool left : {false, true}) {
      SCOPED_TRACE(testing::Message() << g.js << "/" << g.jo << (left ? " left" : " right"));
      const Played attacked = fight(kMigiMakikae, left, g.js, g.jo, wrapper, reverser, {0, 0, 0, 0});
      EXPECT_EQ(attacked.bounds.size(), g.arm_wrap_attacks ? 4u : 2u);
      EXPECT_EQ(attacked.after.migite_self, g.arm_wrap_attacks ? kSasi : kSoto);

      const Played made = fight(kMigiMakikae, left, g.js, g.jo, N{}, N{}, {0, 0, 0, 0});
      EXPECT_EQ(made.after.hidarite_opp, kSoto);
      EXPECT_EQ(made.after.pose_hidari_opp, g.pose);
    }
  }
}

// At 0/0 the arm work is 10 + 20 + 20 against 10 + 30 + 10. In the turn agility is halved
// downwards, so 3 ties 2 but 1 loses to it. Height weighs double against its owner: an opponent
// one taller gives away 2 points, which 2 of hidariwakikatasa make good and 3 more than make good.
TEST_F(GripFight, MakikaeContestTerms) {
  // clang-format off
  check_terms(kMigiMakikae, 2790, {
      {"charge skill, armpit and squeeze tie arm and reversal", 0, 0,
       {{&N::tatiaijutu, 10}, {&N::migiwakikatasa, 20}, {&N::migisibori, 20}},
       {{&N::tatiaijutu, 10}, {&N::hidariwanryoku, 30}, {&N::hidarikaesi, 10}}, true, 4},
      {"one point more reversal foils", 0, 0,
       {{&N::tatiaijutu, 10}, {&N::migiwakikatasa, 20}, {&N::migisibori, 20}},
       {{&N::tatiaijutu, 10}, {&N::hidariwanryoku, 30}, {&N::hidarikaesi, 11}}, false, 2},
      {"below a higher opponent: arm and arm-wrap, squeeze unused", 0, 1,
       {{&N::migiwanryoku, 20}, {&N::migikakaekomi, 20}, {&N::migisibori, 100}}, {{&N::hidariwanryoku, 40}}, true, 4},
      {"arm-wrap one short", 0, 1,
       {{&N::migiwanryoku, 20}, {&N::migikakaekomi, 19}, {&N::migisibori, 100}}, {{&N::hidariwanryoku, 40}}, false, 2},
      {"odd agility loses its half point: tie", 0, 0,
       {{&N::binnshousei, 3}, {&N::sinchou, 190}}, {{&N::binnshousei, 2}, {&N::sinchou, 190}}, true, 4},
      {"half a point short", 0, 0,
       {{&N::binnshousei, 1}, {&N::sinchou, 190}}, {{&N::binnshousei, 2}, {&N::sinchou, 190}}, false, 4},
      {"height counts twice against its owner: tie", 0, 0,
       {{&N::sinchou, 180}}, {{&N::sinchou, 181}, {&N::hidariwakikatasa, 2}}, true, 4},
      {"one point short of twice the height", 0, 0,
       {{&N::sinchou, 180}}, {{&N::sinchou, 181}, {&N::hidariwakikatasa, 3}}, false, 4},
  });
  // clang-format on
}

TEST_F(GripFight, MakikaeDoesNotApply) {
  // The valid start for this fight has the grips the other way round from kaesi: the working arm
  // outside, the opposing one inside.
  const BoutContext ok = arms(kSoto, kSasi);
  check_refusals(kMigiMakikae, {
                                   {"working arm inside", arms(kSasi, kSasi)},
                                   {"working arm holds the inner grip", arms(kSitate, kSasi)},
                                   {"working arm free", arms(kNasi, kSasi)},
                                   {"opposing arm outside", arms(kSoto, kSoto)},
                                   {"opposing arm holds the outer grip", arms(kUwate, kUwate)},
                                   {"opposing arm free", arms(kSoto, kNasi)},
                                   {"closing in", with(ok, &BoutContext::phase, kSekkin)},
                                   {"actor's posture level 3", with(ok, &BoutContext::joutai_self, 3)},
                                   {"opponent's posture level -1", with(ok, &BoutContext::joutai_opp, -1)},
                               });
}

}  // namespace
