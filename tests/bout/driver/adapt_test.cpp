// The computer's adaptation to a built-in tactic: who adapts, which tactic
// wins, the chance draws of the throw tactics and the charge plan that the
// tactic's group gives.
#include <cstring>
#include <vector>

#include "bout/presets/sakusen_presets.h"
#include "charge_fixture.h"

namespace charge_test {
namespace {

// Scripts the random draws, lets charge_adapt work on wrestlers a and b, then compares the chosen
// type, the tactic record, the charge plan and the bounds of the draws it asked for. The script is
// used up in call order: first the draw against ganko_rev, then a chance for each throw tactic
// that needs one, the preset's draw and the charge roll. A missing or extra draw would therefore
// shift the later ones. Fixture state is shared within a test, so the table tests call SetUp again
// for each case before changing records.
class AdaptTest : public ChargeTest {
 protected:
  void SetUp() override {
    ChargeTest::SetUp();
    tactic(kB).mode = sakusen_mode::kset;  // b never adapts and draws nothing
    // Plan 9 marks an untouched charge plan: it must survive when a does not adapt, while the
    // adapting cases expect 0.
    plans(9, 9);
  }
};

// Adapting takes a first draw below ganko_rev: 49 passes against 50, 50 does not, and 101 passes
// even the top draw of 100. The modes kset, sset and deep stop before that draw, so their scripts
// are empty. The own stable, the hand-operated flag and an offer on either side also prevent
// adapting, but still use up one draw.
TEST_F(AdaptTest, WhoAdapts) {
  struct Case {
    const char* name;
    int mode, ganko_rev;
    bool own_stable, hand, offer_a, offer_b;
    std::vector<int> draws;
    bool adapts;
  };
  const Case cases[] = {
      {"draw below ganko_rev", sakusen_mode::kitei, 50, false, false, false, false, {49, 0, 0}, true},
      {"draw at ganko_rev", sakusen_mode::kitei, 50, false, false, false, false, {50}, false},
      {"ganko_rev 0", sakusen_mode::kitei, 0, false, false, false, false, {0}, false},
      {"ganko_rev 101 always", sakusen_mode::kitei, 101, false, false, false, false, {100, 0, 0}, true},
      {"K set draws nothing", sakusen_mode::kset, 101, false, false, false, false, {}, false},
      {"S set draws nothing", sakusen_mode::sset, 101, false, false, false, false, {}, false},
      {"network draws nothing", sakusen_mode::deep, 101, false, false, false, false, {}, false},
      {"player's stable", sakusen_mode::kitei, 101, true, false, false, false, {0}, false},
      {"hand-operated", sakusen_mode::kitei, 101, false, true, false, false, {0}, false},
      {"own accepted offer", sakusen_mode::kitei, 101, false, false, true, false, {0}, false},
      {"opponent's accepted offer", sakusen_mode::kitei, 101, false, false, false, true, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    tactic(kA).mode = static_cast<std::int8_t>(c.mode);
    rec(kA).nouryoku.ganko_rev = c.ganko_rev;
    if (c.own_stable) rec(kA).heyaID = static_cast<std::int8_t>(own_heya);
    rec(kA).sousaflag = c.hand ? 1 : 0;
    rec(kA).offer_today = c.offer_a ? 1 : 0;
    rec(kB).offer_today = c.offer_b ? 1 : 0;
    // Copied after the case's mode is set, so any later difference comes from charge_adapt alone.
    const SakusenRecord before = tactic(kA);
    script(c.draws);
    charge_adapt(kA, kB);
    EXPECT_EQ(bounds().size(), c.draws.size());
    EXPECT_EQ(adapted_type_b, 0);
    if (c.adapts) {
      // Every ability ties: only the pushing tactic is usable (score 0).
      EXPECT_EQ(tactic(kA).mode, sakusen_mode::sset);
      EXPECT_EQ(adapted_type_a, 3);
      EXPECT_EQ(tatiai_pattern_a, 0);
      SakusenRecord moded = before;
      // The copy differs from the old record in its mode alone; if the result equalled it, the
      // preset would have changed the mode and nothing else.
      moded.mode = sakusen_mode::sset;
      EXPECT_NE(std::memcmp(&moded, &tactic(kA), sizeof moded), 0) << "the preset wrote no rule";
    } else {
      EXPECT_EQ(std::memcmp(&before, &tactic(kA), sizeof before), 0);
      EXPECT_EQ(adapted_type_a, 0);
      EXPECT_EQ(tatiai_pattern_a, 9);
    }
  }
}

// An unusable tactic is out of the choice, whereas a usable one can win even with a negative
// score. A throw whose chance fails stays usable at score 1: with ability 50, draw 49 keeps type 6
// on top, but draw 50 lets type 4 win.
TEST_F(AdaptTest, BestScoringTacticIsChosen) {
  struct Case {
    const char* name;
    Abilities a, b;
    // The style decides only when nothing is usable. The scored cases use 5, a type none of them
    // expects, so a wrong fall back to the style would show.
    int sakusen;
    std::vector<int> draws;  // stubbornness, the throw chances, the preset's draw, the charge roll
    int type;
  };
  // clang-format off
  const Case cases[] = {
      {"only pushing usable, below 0", {}, {{&N::taijuu, 10}}, 5, {0, 0, 0}, 3},
      {"nothing usable: style 0 gives 3", {}, {{&N::konjou, 1}}, 0, {0, 0, 0}, 3},
      {"nothing usable: style 21 gives 19", {}, {{&N::konjou, 1}}, 21, {0, 0, 0}, 19},
      {"nothing usable: style 12 kept", {}, {{&N::konjou, 1}}, 12, {0, 0, 0}, 12},
      {"tie keeps the lower type", {{&N::migiwakikatasa, 10}, {&N::hidariwakikatasa, 10}}, {}, 5, {0, 0, 0}, 4},
      // Right-inside gate open: type 6 (173) and type 8 (73) draw their chances.
      {"throw keeps its score", {{&N::migiwakikatasa, 10}, {&N::migiwanryoku, 100}, {&N::migisitatenage, 100}},
       {{&N::baransu, 0}}, 5, {0, 50, 50, 0, 0}, 6},
      {"draw below the throw ability keeps the score",
       {{&N::migiwakikatasa, 10}, {&N::migiwanryoku, 100}, {&N::migisitatenage, 50}}, {{&N::baransu, 0}}, 5,
       {0, 49, 50, 0, 0}, 6},
      {"draw at the throw ability falls to 1",
       {{&N::migiwakikatasa, 10}, {&N::migiwanryoku, 100}, {&N::migisitatenage, 50}}, {{&N::baransu, 0}}, 5,
       {0, 50, 50, 0, 0}, 4},
      {"throw ability 0 falls to 1", {{&N::migiwakikatasa, 10}, {&N::migiwanryoku, 100}},
       {{&N::baransu, 0}}, 5, {0, 50, 50, 0, 0}, 4},
      // Overarm gates open; a shorter wrestler's overarm throws score 0 and draw nothing.
      {"shorter: overarm throws set to 0",
       {{&N::sinchou, 100}, {&N::migiwanryoku, 50}, {&N::hidariwanryoku, 50}, {&N::migiuwatenage, 100},
        {&N::hidariuwatenage, 100}},
       {{&N::sinchou, 101}, {&N::migiwakikatasa, 10}, {&N::hidariwakikatasa, 10}, {&N::konjou, 1}, {&N::baransu, 0}},
       5, {0, 50, 50, 0, 0}, 17},
      {"equal height keeps them",
       {{&N::sinchou, 101}, {&N::migiwanryoku, 50}, {&N::hidariwanryoku, 50}, {&N::migiuwatenage, 100},
        {&N::hidariuwatenage, 100}},
       {{&N::sinchou, 101}, {&N::migiwakikatasa, 10}, {&N::hidariwakikatasa, 10}, {&N::konjou, 1}, {&N::baransu, 0}},
       5, {0, 50, 50, 50, 50, 0, 0}, 15},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rec(kA).nouryoku.ganko_rev = 101;
    rec(kA).sakusen = c.sakusen;
    set_abilities(kA, c.a);
    set_abilities(kB, c.b);
    script(c.draws);
    charge_adapt(kA, kB);
    EXPECT_EQ(adapted_type_a, c.type);
    EXPECT_EQ(bounds().size(), c.draws.size());
    EXPECT_EQ(plat::test::scripted_left(), 0);
    // Each script ends with charge roll 0, so the expected plan is the one the chosen type gives
    // at 0.
    EXPECT_EQ(tatiai_pattern_a, preset_tatiai_pattern(c.type, 0));
  }
}

// With all settings 0, even roll 0 passes them and gives plan 19 for type 19 and 11 for type 12. A
// first setting of 100 holds roll 99 at plan 0. With 7, 79, 7, roll 50 lies past the first 7 and
// within the next 79, giving 5.
TEST_F(AdaptTest, ChargePlanIsRolledInTheTypesGroup) {
  struct Case {
    int sakusen;
    std::array<std::uint8_t, 3> settings;
    int roll, plan;
  };
  // Every tactic unusable: the style (kept within 3..19) is the type.
  const Case cases[] = {
      {21, {0, 0, 0}, 0, 19}, {12, {0, 0, 0}, 0, 11}, {0, {100, 0, 0}, 99, 0}, {7, {7, 79, 7}, 50, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sakusen);
    SetUp();
    rec(kA).nouryoku.ganko_rev = 101;
    rec(kA).sakusen = c.sakusen;
    // More konjou than a has makes pushing unusable for a, the one tactic that equal abilities
    // would leave him.
    rec(kB).nouryoku.konjou = 1;
    tatiaisettei = c.settings;
    script({0, 0, c.roll});
    charge_adapt(kA, kB);
    EXPECT_EQ(tatiai_pattern_a, c.plan);
  }
}

TEST_F(AdaptTest, SideAAdaptsAndDrawsBeforeSideBIsTested) {
  tactic(kB).mode = sakusen_mode::kitei;
  rec(kA).nouryoku.ganko_rev = 101;
  rec(kB).nouryoku.ganko_rev = 101;
  rec(kA).nouryoku.konjou = 1;  // a may push; b, of less spirit, has nothing usable: his style 5
  script({0, 0, 0, 0, 0, 99});
  charge_adapt(kA, kB);
  // Three bounds for each side, a's complete before b's first: 100 for the ganko_rev draw, 1 for
  // the preset's and 99 for the charge roll. Testing both sides first would give 100, 100 at the
  // start.
  EXPECT_EQ(bounds(), (std::vector<int>{100, 1, 99, 100, 1, 99}));
  EXPECT_EQ(adapted_type_a, 3);
  EXPECT_EQ(adapted_type_b, 5);
  EXPECT_EQ(tactic(kA).mode, sakusen_mode::sset);
  EXPECT_EQ(tactic(kB).mode, sakusen_mode::sset);
  EXPECT_EQ(tatiai_pattern_a, 0);
  // The last scripted value, 99, is b's charge roll; a's was the third, 0.
  EXPECT_EQ(tatiai_pattern_b, 7);
}

}  // namespace
}  // namespace charge_test
