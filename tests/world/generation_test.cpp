// New-world population: the draws of one wrestler (ordinary, preset, random
// modes, no youth at target age 15), the first ranking list, the hometown
// table load, the three stable-and-hometown schemes, the player's first
// wrestler and the whole run.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "world/generation.h"
#include "world/quick_bout.h"

namespace {

using namespace testing_support;

using N = NouryokuBlock;

// Joins the parts in the order given, so a script or a list of bounds can be written one
// generation step at a time. A part may be empty and then adds nothing.
std::vector<int> cat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// A run of n equal draws or bounds. Scripts and expected bounds both use it, so a step that gains
// or loses a draw needs its count changed in both places.
std::vector<int> times(int n, int v) { return std::vector<int>(static_cast<std::size_t>(n), v); }

// Bounds of the 27 style-table draws for styles 0 and 16, read off the table.
const std::vector<int> kStyle0Bounds = {69, 69, 39, 39, 29, 69, 39, 69, 69, 69, 29, 29, 29, 29,
                                        29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29};
// The 27 entries follow the order of the gifts: tossinnryoku first, kerutikara second, hikituke at
// index 16. Each bound is the width of a potential's range less one, so hikituke's 19 covers 140
// to 159.
const std::vector<int> kStyle16Bounds = {69, 69, 69, 39, 39, 69, 29, 29, 29, 39, 29, 29, 29, 29,
                                         19, 39, 19, 19, 39, 29, 39, 29, 29, 29, 29, 29, 29};

// Bounds of steps 1-7 when every draw is 0: talent 1 at once, the tall
// height branch, the heavy weight branch.
const std::vector<int> kZeroHeadBounds =
    cat({{7, 99, 99, 25, 10, 99, 70, 89, 30, 89, 89, 89, 30, 30, 10, 10}, times(27, 9)});

// Fixture for tests that script the random draws of one wrestler and then compare both the bounds
// requested and the fields filled. The bounds show which branch ran and in what order; the fields
// show what each draw was turned into.
class Generation : public ScreenTest {
 protected:
  // Date and sigma pairs are put back to known values because generation stamps the entry year and
  // month, and tests of mode 2 overwrite sigma. StyleFollowsHeightPotential also calls this
  // between its cases to start each from a fresh state.
  void SetUp() override {
    ScreenTest::SetUp();
    year = 1;
    month = 1;
    sigma = kSigmaDefault;
  }
};

// Pins the whole draw sequence of an ordinary wrestler. Most fields are a low end plus the draw: 3
// gives rouka_age 28 + 3 = 31, 10 gives height potential 195 + 10 = 205, and 4 gives height 160 +
// 4 = 164. Inserting, removing or moving a draw shifts all the later ones, so the script, the
// bounds and the fields have to change together.
TEST_F(Generation, OrdinaryWrestlerDrawsAndFields) {
  // Tall branch and style 16; target age 15, so no youth follows the gifts.
  // clang-format off
  const std::vector<int> script = cat({
      {3, 50, 0},                              // rouka_age 31; talent: second draw 0 -> 2
      {5, 10, 4},                              // height potential 205, height 164
      {1, 20},                                 // weight potential 200
      {5, 10, 0, 89, 40, 15, 7},               // ganko_rev, taijuu, sekkyokusei, konjou, juunansei, bases
      {10, 0}, {8}, times(26, 2),              // kerutikara 110, hikituke 100, tossinnryoku 9, others 3
      {2, 87},                                 // tall style draw -> 16
      times(27, 1), {3, 4}, {0},               // potentials, asihakobi/nebari, target age 15
      {0}, times(28, 5),                       // a gift on tossinnryoku only
  });
  // clang-format on
  plat::test::script_rand(script);
  rikisi_generate(10);

  // The third 99 near the start is there because the first talent draw, 50, does not settle the
  // talent and a second one is made. With a first draw of 0 that extra bound is absent, as in
  // kZeroHeadBounds.
  EXPECT_EQ(plat::test::rand_bounds(), cat({{7, 99, 99, 99, 25, 10, 99, 70, 89, 30, 89, 89, 89, 30, 30, 10, 10},
                                            times(27, 9),
                                            {9, 99},
                                            kStyle16Bounds,
                                            {69, 69, 18},
                                            times(29, 19)}));
  // Zero left over means that generation used up the script; together with the exact list of
  // bounds it rules out both a missing and an extra draw.
  EXPECT_EQ(plat::test::scripted_left(), 0);

  const RikisiRecord& r = rikisi_table[10];
  const N& n = r.nouryoku;
  EXPECT_EQ(r.rikisiID, 10);
  // The ID follows the slot, 10, while the serial counter goes up by one for each wrestler made,
  // whatever slot he is put in.
  EXPECT_EQ(rikisi_serial_next, 1);
  EXPECT_EQ(r.rouka_age, 31);
  EXPECT_EQ(r.sainou, 2);
  EXPECT_EQ(r.nyuumon_year, 1);
  EXPECT_EQ(r.nyuumon_month, 1);
  EXPECT_EQ(r.age, 15);
  EXPECT_EQ(r.rinne, 0);
  EXPECT_EQ(n.sinchou_senzai, 205);
  EXPECT_EQ(n.sinchou, 164);
  EXPECT_EQ(n.taijuu_senzai, 200);
  EXPECT_EQ(n.taijuu, 80);
  EXPECT_EQ(n.ganko_rev, 15);
  EXPECT_EQ(n.sekkyokusei, 10);
  EXPECT_EQ(n.konjou, 99);
  EXPECT_EQ(n.juunansei, 50);
  EXPECT_EQ(n.binnshousei_na, 25);
  EXPECT_EQ(n.sutamina_na, 7);
  EXPECT_EQ(n.binnshousei, 81);  // 60 - 5/2 - 11/5 + 25
  // The 80 is a fixed term that here happens to equal taijuu. The max mode test expects the same
  // 80 with a weight of 150.
  EXPECT_EQ(n.sutamina, 7 + 81 + 80);
  // No growth step: the current values of step 7 stand.
  EXPECT_EQ(n.kerutikara, 110);
  EXPECT_EQ(n.hikituke, 100);
  EXPECT_EQ(n.tossinnryoku, 9);
  EXPECT_EQ(n.migiwanryoku, 3);
  EXPECT_EQ(n.nebari, 3);
  // Potentials: range low end + 1, and the one gift.
  EXPECT_EQ(n.tossinnryoku_senzai, 10 + 1 + 20);
  EXPECT_EQ(n.kerutikara_senzai, 111);
  EXPECT_EQ(n.hikituke_senzai, 141);        // R 140-159
  EXPECT_EQ(n.migikakaekomi_senzai, 41);    // C 40-59
  EXPECT_EQ(n.hidarisukuinage_senzai, 11);  // D 10-39
  EXPECT_EQ(n.asihakobi_senzai, 13);
  EXPECT_EQ(n.nebari_senzai, 14);
  EXPECT_EQ(r.sakusen, 16);
  EXPECT_EQ(r.tatiai_kitei, (std::array<std::int32_t, 5>{12, 13, 14, 15, 4}));
  EXPECT_EQ(r.k_open_style, 0);
  EXPECT_EQ(r.reserved19372, (std::array<std::int32_t, 3>{2, 3, 4}));
  EXPECT_EQ(r.k_waza, (std::array<std::int32_t, 5>{8, 8, 8, 8, 8}));
  EXPECT_EQ(r.k_waza_limit, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
}

// Each case fixes the height branch and then the style draw, with several values next to a
// boundary. In the first height draw 5 means tall and 10 does not; in the second 9 means short and
// 10 ordinary. A tall or short wrestler makes an extra style draw with bound 9: 4 picks a style
// special to his height, 5 falls back to the ordinary ones.
TEST_F(Generation, StyleFollowsHeightPotential) {
  struct Case {
    const char* what;
    std::vector<int> height;  // the height-potential draws
    std::vector<int> height_bounds;
    std::vector<int> style;  // the style draws
    std::vector<int> style_bounds;
    int sakusen;
    // The first four entries are a run set by the style: 0 gives 0-3, 4 and 5 give 4-7, 9 and 13
    // give 8-11, 18 gives 12-15, 19 and 23 give 16-19. The fifth is 4 in every case.
    std::array<std::int32_t, 5> tatiai;
  };
  // The ordinary draws 37 and 38 sit on either side of a limit, giving styles 4 and 5. The heights
  // 175 and 176 do the same for the short branch: with bound 8 the height is 170 plus the draw, so
  // 5 still allows a short style and 6 does not.
  const std::vector<Case> cases = {
      {"tall, but the tall-style draw fails", {5, 5}, {99, 25}, {5, 37}, {9, 99}, 4, {4, 5, 6, 7, 4}},
      {"tall, tall style", {5, 25}, {99, 25}, {4, 99}, {9, 99}, 18, {12, 13, 14, 15, 4}},
      {"short", {10, 9, 5}, {99, 99, 8}, {4, 44}, {9, 99}, 19, {16, 17, 18, 19, 4}},
      {"short, last of its styles", {10, 9, 5}, {99, 99, 8}, {0, 95}, {9, 99}, 23, {16, 17, 18, 19, 4}},
      {"176 is not short", {10, 9, 6}, {99, 99, 8}, {38}, {99}, 5, {4, 5, 6, 7, 4}},
      {"ordinary height", {10, 10, 15}, {99, 99, 15}, {60}, {99}, 9, {8, 9, 10, 11, 4}},
      {"ordinary, first style", {10, 10, 0}, {99, 99, 15}, {4}, {99}, 0, {0, 1, 2, 3, 4}},
      {"ordinary, last style", {10, 10, 0}, {99, 99, 15}, {98}, {99}, 13, {8, 9, 10, 11, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Run again for each case, so that the records, the serial counter and the recorded draws of
    // the previous case cannot leak into this one.
    SetUp();
    // Talent 1 at once; everything else 0 up to the style; target age 15.
    plat::test::script_rand(cat({{0, 0}, c.height, times(39, 0), c.style, times(30, 0)}));
    rikisi_generate(100);
    // The 39 zeros in the script cover the 12 body and character draws and the 27 current
    // abilities listed here. The 30 after the style cover 27 potentials, asihakobi, nebari and the
    // target age. The gift draws that follow are unscripted, so only this head is compared.
    const std::vector<int> expected_head =
        cat({{7, 99}, c.height_bounds, {10, 99, 70, 89, 30, 89, 89, 89, 30, 30, 10, 10}, times(27, 9), c.style_bounds});
    const std::vector<int>& bounds = plat::test::rand_bounds();
    // Must stop the test when too few draws were made, since the next check builds a range of this
    // length from the start of bounds.
    ASSERT_GE(bounds.size(), expected_head.size());
    EXPECT_EQ(std::vector<int>(bounds.begin(), bounds.begin() + static_cast<long>(expected_head.size())),
              expected_head);
    EXPECT_EQ(rikisi_table[100].sakusen, c.sakusen);
    EXPECT_EQ(rikisi_table[100].tatiai_kitei, c.tatiai);
  }
}

// A preset wrestler first goes through the ordinary steps up to the style draw, and then his table
// column replaces the results. The 44 zeros are the 43 draws of kZeroHeadBounds plus that one
// style draw. The 27 potential draws and the 29 gift draws do not take place.
TEST_F(Generation, PresetWrestlerTakesTheTable) {
  game_mode[kGameModePresetRikisiFlag] = 1;
  randommodesettei = 1;  // presets ignore the random mode
  // Five bytes are the four letters and the terminator. The name is put in beforehand because a
  // preset keeps the name already in his slot, whereas the random mode test finds "undefine"
  // there.
  std::memcpy(k_name_table[3].data(), "kset", 5);
  // Steps 1-8 all 0 (ordinary style 0), then the preset's three draws.
  plat::test::script_rand(cat({times(44, 0), {3, 6, 0}}));
  rikisi_generate(3);

  const std::vector<int>& bounds = plat::test::rand_bounds();
  // The bound 4 directly after 6, 6, 3 shows that the youth starts at once, with no style
  // potentials or gifts between. From there on the draws are unscripted, which is why the height
  // is only checked as a range at the end.
  const std::vector<int> head = cat({kZeroHeadBounds, {99}, {6, 6, 3}, {4}});  // then the youth's first draw
  ASSERT_GE(bounds.size(), head.size());
  EXPECT_EQ(std::vector<int>(bounds.begin(), bounds.begin() + static_cast<long>(head.size())), head);

  const RikisiRecord& r = rikisi_table[3];
  const N& n = r.nouryoku;
  EXPECT_EQ(r.rinne, 1);
  EXPECT_EQ(r.sakusen, 10);
  EXPECT_EQ(r.tatiai_kitei, (std::array<std::int32_t, 5>{8, 9, 10, 11, 4}));
  EXPECT_EQ(r.rouka_age, 35);
  EXPECT_EQ(r.age, 32);  // target 32 + 0
  EXPECT_STREQ(k_name_table[3].data(), "kset");
  EXPECT_EQ(n.sinchou_senzai, 183);
  EXPECT_EQ(n.taijuu_senzai, 173);
  EXPECT_EQ(n.ganko_rev, 35);
  EXPECT_EQ(n.sekkyokusei, 85);
  EXPECT_EQ(n.konjou, 80);
  EXPECT_EQ(n.juunansei, 80);
  EXPECT_EQ(n.binnshousei_na, 25);
  // Column 3 of the preset table, in the order of the gifts: no gift, no style draw.
  const std::vector<int> potentials = {70, 160, 99, 50, 80, 75, 30, 40, 99, 80, 40, 55, 90, 40, 99,
                                       45, 190, 99, 40, 99, 40, 40, 40, 99, 40, 40, 40, 90, 10};
  // clang-format off
  const std::vector<int> actual = {
      n.tossinnryoku_senzai,    n.kerutikara_senzai,     n.migiwanryoku_senzai,    n.hidariwanryoku_senzai,
      n.baransu_senzai,         n.tatiaijutu_senzai,     n.tuki_senzai,            n.migiwakikatasa_senzai,
      n.hidariwakikatasa_senzai, n.ategai_senzai,        n.migikaesi_senzai,       n.hidarikaesi_senzai,
      n.migisibori_senzai,      n.hidarisibori_senzai,   n.migikakaekomi_senzai,   n.hidarikakaekomi_senzai,
      n.hikituke_senzai,        n.migiakuryoku_senzai,   n.hidariakuryoku_senzai,  n.migiuwatenage_senzai,
      n.hidariuwatenage_senzai, n.migisitatenage_senzai, n.hidarisitatenage_senzai, n.migikotenage_senzai,
      n.hidarikotenage_senzai,  n.migisukuinage_senzai,  n.hidarisukuinage_senzai, n.asihakobi_senzai,
      n.nebari_senzai};
  // clang-format on
  EXPECT_EQ(actual, potentials);
  // The youth grew him from the fixed body (170 cm, 100 kg) toward the potentials.
  EXPECT_GE(n.sinchou, 170);
  EXPECT_LE(n.sinchou, 183);
}

// Mode 1 makes a complete ordinary wrestler first and then overwrites him from a second block of
// uniform draws. The ordinary draws still have to be scripted, or the block would be read too
// early. The gift draws are 1 because 0 would grant a gift.
TEST_F(Generation, RandomModeOneRedrawsUniformly) {
  randommodesettei = 1;
  // clang-format off
  const std::vector<int> random_block = cat({
      {21},                                 // style
      {30, 4, 100, 10},                     // height potential, height, weight potential, weight
      {0, 98, 50, 60},                      // ganko_rev, sekkyokusei, konjou, juunansei
      {39, 30, 97, 5},                      // agility base, stamina base, asihakobi, nebari potentials
      {9, 0}, times(27, 9),                 // currents: kerutikara 109, hikituke 100, the rest 10
      {0, 98}, times(25, 49),               // kerutikara / hikituke potentials, the rest 50
  });
  // clang-format on
  plat::test::script_rand(cat({times(44, 0), times(27, 0), {0, 0, 0}, times(29, 1), random_block}));
  rikisi_generate(200);

  // clang-format off
  EXPECT_EQ(plat::test::rand_bounds(),
            cat({kZeroHeadBounds, {99}, kStyle0Bounds, {69, 69, 18}, times(29, 19),
                 {23, 50, 10, 140, 30, 98, 98, 98, 98, 39, 30, 98, 98, 9, 9}, times(27, 9), {98, 98},
                 times(25, 98)}));
  // clang-format on
  const RikisiRecord& r = rikisi_table[200];
  // The values are low end plus draw: height potential 170 + 30, weight potential 110 + 100,
  // ganko_rev 1 + 0, sekkyokusei 1 + 98. The kerutikara and hikituke potentials start at 101, so
  // draws 0 and 98 give 101 and 199, while the other abilities start at 1. The style is the draw
  // itself, 21.
  const N& n = r.nouryoku;
  EXPECT_EQ(r.sakusen, 21);
  EXPECT_EQ(r.tatiai_kitei, (std::array<std::int32_t, 5>{16, 17, 18, 19, 4}));
  EXPECT_STREQ(k_name_table[200].data(), "undefine");
  EXPECT_EQ(r.age, 15);
  EXPECT_EQ(n.sinchou_senzai, 200);
  EXPECT_EQ(n.sinchou, 164);
  EXPECT_EQ(n.taijuu_senzai, 210);
  EXPECT_EQ(n.taijuu, 80);
  EXPECT_EQ(n.ganko_rev, 1);
  EXPECT_EQ(n.sekkyokusei, 99);
  EXPECT_EQ(n.binnshousei_na, 40);
  EXPECT_EQ(n.sutamina_na, 30);
  EXPECT_EQ(n.sutamina, 30 + n.binnshousei + 80);
  EXPECT_EQ(n.asihakobi_senzai, 98);
  EXPECT_EQ(n.nebari_senzai, 6);
  EXPECT_EQ(n.kerutikara, 109);
  EXPECT_EQ(n.hikituke, 100);
  EXPECT_EQ(n.tuki, 10);
  EXPECT_EQ(n.kerutikara_senzai, 101);
  EXPECT_EQ(n.hikituke_senzai, 199);
  EXPECT_EQ(n.tossinnryoku_senzai, 50);
  EXPECT_EQ(n.hidarisukuinage_senzai, 50);
}

// Mode 2 takes its values from normal draws set by six pairs in sigma, mean first and spread
// second. A mean counts from the bottom of the value's range: 20 gives height potential 170 + 20 =
// 190, 9 gives agility base 1 + 9 = 10, and the last pair's 50 gives 51, or 151 for kerutikara and
// hikituke.
TEST_F(Generation, RandomModeTwoUsesTheSigmaPairs) {
  randommodesettei = 2;
  // Spread 0: every normal draw gives its mean, whatever GetRand returns.
  sigma = {20, 0, 40, 0, 9, 0, 5, 0, 30, 0, 50, 0};
  plat::test::script_rand(cat({times(44, 0), times(27, 0), {0, 0, 0}, times(29, 1)}));
  rikisi_generate(300);

  int normal_draws = 0;
  // A normal draw asks for the bound 32766, far above the bounds of the other generation steps, so
  // counting that bound counts the normal draws alone.
  for (int b : plat::test::rand_bounds()) normal_draws += b == 32766;
  // The 37 are eight body and character values, the potentials of asihakobi and nebari, and the 27
  // ability potentials. The current abilities are not among them.
  EXPECT_EQ(normal_draws, 2 * 37);  // two draws per normal value, 37 values
  const N& n = rikisi_table[300].nouryoku;
  EXPECT_EQ(n.sinchou_senzai, 190);
  EXPECT_EQ(n.taijuu_senzai, 150);
  EXPECT_EQ(n.binnshousei_na, 10);
  EXPECT_EQ(n.sutamina_na, 5);
  EXPECT_EQ(n.ganko_rev, 31);
  EXPECT_EQ(n.sekkyokusei, 51);
  EXPECT_EQ(n.juunansei, 51);
  EXPECT_EQ(n.nebari_senzai, 51);
  EXPECT_EQ(n.tuki_senzai, 51);
  EXPECT_EQ(n.kerutikara_senzai, 151);
  EXPECT_EQ(n.hikituke_senzai, 151);
  EXPECT_EQ(rikisi_table[300].age, 15);
}

// Pairs from a settings file whose mean lies outside a draw's range, or whose
// spread is negative, are kept usable: every draw succeeds at once.
TEST_F(Generation, RandomModeTwoKeepsUnusableSigmaPairsUsable) {
  randommodesettei = 2;
  // Means below 0 are raised to 0 and means above a range are lowered to its top; a negative
  // spread gives no scatter. Without this a mean outside the range would have each try rejected,
  // and gauss_int_generate would run to its try limit and return 0. The count of 2 * 37 draws
  // would then fail as well.
  sigma = {-50, 0, 9999, -3, 200, 0, -1, -7, 99999, 0, 2147483647, 0};
  plat::test::script_rand(cat({times(44, 0), times(27, 0), {0, 0, 0}, times(29, 1)}));
  rikisi_generate(300);
  int normal_draws = 0;
  for (int b : plat::test::rand_bounds()) normal_draws += b == 32766;
  EXPECT_EQ(normal_draws, 2 * 37);  // one try per value
  const N& n = rikisi_table[300].nouryoku;
  EXPECT_EQ(n.sinchou_senzai, 170);       // mean -50 → 0
  EXPECT_EQ(n.taijuu_senzai, 110 + 140);  // mean 9999 → the top of 0..140
  EXPECT_EQ(n.binnshousei_na, 1 + 39);
  EXPECT_EQ(n.sutamina_na, 0);
  EXPECT_EQ(n.ganko_rev, 1 + 98);
  EXPECT_EQ(n.sekkyokusei, 1 + 98);
}

// The first call, made with play mode 1, has to leave the record alone: sinchou stays 165. The
// second, with play mode 0, raises each current value to its potential and works out sutamina
// anew, since that is a sum and has no potential of its own here.
TEST_F(Generation, MaxModeRaisesCurrentsToPotentials) {
  rikisi_table[7].nouryoku.sinchou = 165;
  rikisi_table[7].nouryoku.sinchou_senzai = 190;
  rikisi_table[7].nouryoku.taijuu_senzai = 150;
  rikisi_table[7].nouryoku.hidarisukuinage_senzai = 44;
  rikisi_table[7].nouryoku.kerutikara_senzai = 170;
  maxmodesettei = 1;
  game_mode[kGameModePlayMode] = 1;  // not with the player's training
  rikisi_maxmode_apply();
  EXPECT_EQ(rikisi_table[7].nouryoku.sinchou, 165);

  game_mode[kGameModePlayMode] = 0;
  rikisi_maxmode_apply();
  const N& n = rikisi_table[7].nouryoku;
  EXPECT_EQ(n.sinchou, 190);
  EXPECT_EQ(n.taijuu, 150);
  EXPECT_EQ(n.hidarisukuinage, 44);
  EXPECT_EQ(n.kerutikara, 170);
  EXPECT_EQ(n.sutamina, n.sutamina_na + n.binnshousei + 80);
}

// ---- first ranking list ------------------------------------------------------------------

void make_strong(int slot, int age) {
  // With 100 in the 70 values from sinchou on, this slot beats an all-zero wrestler and draws with
  // another one made the same way. The ranking test asserts both before it relies on them.
  N& n = rikisi_table[slot].nouryoku;
  std::int32_t* v = &n.sinchou;
  for (int i = 0; i < 70; ++i) v[i] = 100;
  rikisi_table[slot].age = age;
}

// bout_quick_decide returns 1 when its first argument wins, 2 when the second does and 0 for a
// draw. The two strong slots beat all the others and tie with each other, so their order depends
// only on how wins are weighted and, when that is equal too, on the slot number.
TEST_F(Generation, FirstRankingListOrderAndPlacement) {
  // Everybody else is all zeros: all their bouts end 0, so they keep slot order.
  make_strong(700, 17);
  make_strong(701, 28);
  ASSERT_EQ(bout_quick_decide(700, 0), 1);
  ASSERT_EQ(bout_quick_decide(0, 700), 2);
  ASSERT_EQ(bout_quick_decide(700, 701), 0);

  struct Order {
    const char* what;
    int maxmode, play_mode, first, second;
  };
  // The last case has to remain one that puts 700 ahead of 701, because the placement checks after
  // the loop read the list it leaves behind.
  for (const Order& o : {Order{"plain wins: equal, slot order", 0, 0, 700, 701},
                         Order{"max mode: age 28 counts 100 a win", 1, 0, 701, 700},
                         Order{"max mode off with the player's training", 1, 1, 700, 701}}) {
    SCOPED_TRACE(o.what);
    maxmodesettei = static_cast<std::uint8_t>(o.maxmode);
    game_mode[kGameModePlayMode] = o.play_mode;
    banduke_first_make();
    const auto& order = banduke_first_order();
    EXPECT_EQ(order[0], o.first);
    EXPECT_EQ(order[1], o.second);
    EXPECT_EQ(order[2], 0);
    // Slots 0 to 699 each move down two places to make room for 700 and 701, so place 701 holds
    // slot 699. Slots from 702 on were already behind both and keep their place.
    EXPECT_EQ(order[701], 699);
    EXPECT_EQ(order[702], 702);
  }

  // Placement by place m (the slot at m is m - 2 from place 2 to 701).
  struct Place {
    int m, nameid, suuji, touzai;
  };
  // The places picked are mostly the first or last of a rank. Even places are east (touzai 1), odd
  // ones west (2). In the numbered ranks the number is (m - first place) / 2 + 1: place 39 in the
  // rank that starts at 6 gives 33 / 2 + 1 = 17, and place 707 in the one that starts at 628 gives
  // 79 / 2 + 1 = 40.
  for (const Place& p : {Place{0, 1, 0, 1}, Place{1, 1, 0, 2}, Place{2, 2, 0, 1}, Place{5, 3, 0, 2}, Place{6, 4, 1, 1},
                         Place{7, 4, 1, 2}, Place{39, 4, 17, 2}, Place{40, 5, 1, 1}, Place{67, 5, 14, 2},
                         Place{68, 6, 1, 1}, Place{187, 6, 60, 2}, Place{188, 7, 1, 1}, Place{388, 8, 1, 1},
                         Place{627, 8, 120, 2}, Place{628, 9, 1, 1}, Place{707, 9, 40, 2}}) {
    SCOPED_TRACE(p.m);
    const RikisiRecord& r = rikisi_table[banduke_first_order()[p.m]];
    EXPECT_EQ(r.banduke_jun, p.m);
    EXPECT_EQ(r.banduke_nameid, p.nameid);
    EXPECT_EQ(r.banduke_suuji, p.suuji);
    EXPECT_EQ(r.touzai, p.touzai);
  }
}

// Only the jonokuti places, 628 to 707, are searched, from the top down, for an age below 19. Slot
// 627 is 15 in both cases but stands one place too high, so picking him would show that the search
// starts too early.
TEST_F(Generation, OwnFirstWrestlerPick) {
  banduke_first_make();  // all equal: place m holds slot m
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> ages;  // slot, age; other jonokuti wrestlers are 19
    int picked;
  };
  const std::vector<Case> cases = {
      {"first under 19 from the top, not the youngest", {{650, 18}, {660, 15}, {627, 15}}, 650},
      {"nobody under 19: jonokuti 1 east", {{627, 15}}, 628},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every record is set again for each case, because the wrestler picked in the case before has
    // changed stable, flag and sekkyokusei.
    for (RikisiRecord& r : rikisi_table) {
      r.age = 19;
      r.heyaID = 5;
      r.kansenflag = 0;
      r.nouryoku.sekkyokusei = 40;
    }
    for (const auto& [slot, age] : c.ages) rikisi_table[slot].age = age;
    heya_member_count.fill(0);
    // 20 is just a starting figure and does not match the number of records that carry stable 5.
    // The checks look at the change: one leaves it, 20 to 19, and one joins the player's stable, 0
    // to 1.
    heya_member_count[5] = 20;
    own_first_rikisi_pick();
    const RikisiRecord& r = rikisi_table[c.picked];
    EXPECT_EQ(r.heyaID, own_heya);
    EXPECT_EQ(r.nouryoku.sekkyokusei, 70);
    EXPECT_EQ(r.kansenflag, 1);
    EXPECT_EQ(heya_member_count[5], 19);
    EXPECT_EQ(heya_member_count[own_heya], 1);
    int in_own = 0;
    // Counted over all records, so a second wrestler moved by mistake is noticed even if the
    // member counts look right.
    for (const RikisiRecord& w : rikisi_table) in_own += w.heyaID == own_heya;
    EXPECT_EQ(in_own, 1);
  }
}

// ---- hometowns ------------------------------------------------------------------------------

// Group sizes of a valid table: 53 groups, 2724 rows.
std::vector<int> valid_sizes() {
  // The first group takes up the remainder: 2724 - 52 * 51 = 72 rows. The later checks on group
  // starts rest on this 72.
  std::vector<int> sizes(53, 51);
  sizes[0] = 2724 - 52 * 51;
  return sizes;
}

// Row names "gNN-<i>" by group (the four bytes "gNN-" tell the groups apart).
std::vector<std::string> hometown_names(const std::vector<int>& sizes) {
  std::vector<std::string> names;
  for (std::size_t g = 0; g < sizes.size(); ++g) {
    // Eight bytes hold "gNN-" and its terminator for group numbers of two digits. With three
    // digits the first four bytes would no longer tell the groups apart.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "g%02d-", static_cast<int>(g));
    for (int i = 0; i < sizes[g]; ++i) names.push_back(prefix + std::to_string(i));
  }
  return names;
}

// Each row takes 28 bytes, filled up with zeros that also end the name. The buffer is always 2724
// rows long whatever the sizes add up to: names beyond that are dropped, and missing ones leave
// empty rows.
std::string hometown_dat(const std::vector<int>& sizes) {
  std::string bytes(2724 * 28, '\0');
  const auto names = hometown_names(sizes);
  for (std::size_t i = 0; i < names.size() && i < 2724; ++i) bytes.replace(i * 28, names[i].size(), names[i]);
  return bytes;
}

class Hometown : public Generation {
 protected:
  void SetUp() override { Generation::SetUp(); }
};

// Loading also clears the use counts and the stable member counts, which are set to nonzero
// beforehand to show it. The group starts have one entry more than there are groups: entry 53
// holds the row count, 2724, so a group's end can be read as the next group's start.
TEST_F(Hometown, ValidTableGivesGroupStarts) {
  folder.write_file("data/hometownstring.dat", hometown_dat(valid_sizes()));
  hometown_use_count[5] = 3;
  heya_member_count[9] = 4;
  ASSERT_EQ(hometown_table_load(), 1);
  EXPECT_EQ(hometown_group_start[0], 0);
  EXPECT_EQ(hometown_group_start[1], 72);
  EXPECT_EQ(hometown_group_start[52], 72 + 51 * 51);
  EXPECT_EQ(hometown_group_start[53], 2724);
  EXPECT_STREQ(hometown_table[72].data(), "g01-0");
  EXPECT_EQ(hometown_use_count[5], 0);
  EXPECT_EQ(heya_member_count[9], 0);
  EXPECT_NE(game_state, kGameStateQuit);
}

TEST_F(Hometown, UnusableTableEndsTheProgram) {
  // The three altered tables still add up to 2724 rows, so only the number or size of the groups
  // can be the reason for refusing them: 123 + 51 * 51, 74 + 53 * 50, and 32 rows moved from group
  // 7 to group 0. A group of 19 could not give 20 members of one stable a different row each.
  std::vector<int> fifty_two(52, 51);
  fifty_two[0] = 2724 - 51 * 51;
  std::vector<int> small_group = valid_sizes();
  small_group[7] = 19;
  small_group[0] += 32;
  std::vector<int> fifty_four(54, 50);
  fifty_four[0] = 2724 - 53 * 50;

  struct Case {
    const char* what;
    std::string dat;  // empty: no file
  };
  for (const Case& c :
       {Case{"missing", ""}, Case{"52 groups", hometown_dat(fifty_two)}, Case{"54 groups", hometown_dat(fifty_four)},
        Case{"group of 19 rows", hometown_dat(small_group)},
        Case{"short file", hometown_dat(valid_sizes()).substr(0, 2723 * 28)}}) {
    SCOPED_TRACE(c.what);
    // The state and the drawn text are reset per case, since the case before has already set the
    // quit state and drawn both messages. The old file is removed too, so that the "missing" case
    // really has none.
    game_state = kGameStateRunning;
    plat::test::clear_drawn_text();
    std::remove("data/hometownstring.dat");
    if (!c.dat.empty()) folder.write_file("data/hometownstring.dat", c.dat);
    EXPECT_EQ(hometown_table_load(), 0);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(plat::test::text_was_drawn("E6291"));
    EXPECT_TRUE(plat::test::text_was_drawn("E6292"));
  }
}

// With langmode 1 the names come from the second file, one per line, ending in LF or CR LF, while
// the .dat file is still present. A name keeps at most 27 bytes plus its terminator: 4 + 40
// letters are cut to 4 + 23. A two-byte kanji after 26 bytes does not fit whole, so both its bytes
// go.
TEST_F(Hometown, EnglishLines) {
  langmode = 1;
  folder.write_file("data/hometownstring.dat", hometown_dat(valid_sizes()));
  std::vector<std::string> names = hometown_names(valid_sizes());
  names[0] = "g00-" + std::string(40, 'x');                                // longer than 27: cut, rest dropped
  names[1] = "g00-" + std::string(22, 'y') + plat::cp932_from_utf8("国");  // the kanji would end at byte 28
  std::string csv;
  for (std::size_t i = 0; i < names.size(); ++i) csv += names[i] + (i % 2 == 0 ? "\n" : "\r\n");
  folder.write_file("data/hometownstring_eng.csv", csv);

  ASSERT_EQ(hometown_table_load(), 1);
  EXPECT_EQ(std::string(hometown_table[0].data()), "g00-" + std::string(23, 'x'));
  EXPECT_EQ(std::string(hometown_table[1].data()), "g00-" + std::string(22, 'y'));
  EXPECT_STREQ(hometown_table[2].data(), "g00-2");
  EXPECT_STREQ(hometown_table[3].data(), "g00-3");  // a CR LF line
  EXPECT_STREQ(hometown_table[2723].data(), "g52-50");
  EXPECT_EQ(hometown_group_start[53], 2724);

  // The .dat file is still valid here, so the failure shows that there is no fallback to it when
  // the English file is absent.
  std::remove("data/hometownstring_eng.csv");
  EXPECT_EQ(hometown_table_load(), 0);
  EXPECT_TRUE(plat::test::text_was_drawn("E6293"));
  EXPECT_TRUE(plat::test::text_was_drawn("E6294"));
}

// ---- stables and hometowns ---------------------------------------------------------------------

class Assign : public Hometown {
 protected:
  // The table has to be loaded before any scheme runs, since the schemes read the group starts and
  // the load zeroes the counts they add to. The fixed seed keeps the unscripted draws the same
  // from run to run.
  void SetUp() override {
    Hometown::SetUp();
    folder.write_file("data/hometownstring.dat", hometown_dat(valid_sizes()));
    ASSERT_EQ(hometown_table_load(), 1);
    plat::test::seed_rand(11);
  }
  // Finds the first group whose successor starts after the row, which relies on the starts being
  // in ascending order. With the table of valid_sizes, row 71 is in group 0 and row 72 in group 1;
  // a row of 2724 or more gives -1.
  static int group_of(int row) {
    for (int g = 0; g < 53; ++g) {
      if (row < hometown_group_start[g + 1]) return g;
    }
    return -1;
  }
  // Every wrestler in a computer stable, counts matching, at most 20 each.
  static void expect_common_invariants() {
    // Members are counted afresh from the records and compared with the counts the scheme kept.
    // The range of heyaID is asserted first because it is the index into this array. The limit of
    // 20 leaves room for everyone: 53 * 20 = 1060 places for 708 wrestlers.
    std::array<int, kHeyaCount> members{};
    for (int j = 0; j < kRikisiCount; ++j) {
      const RikisiRecord& r = rikisi_table[j];
      ASSERT_GE(r.heyaID, 1) << j;
      ASSERT_LE(r.heyaID, 53) << j;
      ASSERT_GE(r.hometown_no, 0);
      ASSERT_LT(r.hometown_no, 2724);
      EXPECT_EQ(r.sikona_no, j);
      ++members[r.heyaID];
    }
    for (int s = 0; s < kHeyaCount; ++s) {
      EXPECT_EQ(heya_member_count[s], members[s]) << s;
      EXPECT_LE(members[s], 20) << s;
    }
    EXPECT_EQ(members[0], 0);
  }
};

// Stable s takes its wrestlers from hometown group s - 1, and no row is given out twice. The first
// 106 slots are dealt in two rounds of 53, one per stable, and the second round gets the row after
// the first: slots 0 and 53 both join stable 1, with neighbouring rows.
TEST_F(Assign, RegionalScheme) {
  sikonasettei = 0;
  heya_hometown_assign();
  expect_common_invariants();
  std::array<int, 2724> used{};
  for (const RikisiRecord& r : rikisi_table) {
    EXPECT_EQ(group_of(r.hometown_no), r.heyaID - 1);
    ++used[r.hometown_no];
  }
  for (int row = 0; row < 2724; ++row) {
    EXPECT_EQ(hometown_use_count[row], used[row]) << row;
    EXPECT_LE(used[row], 1) << row;
  }
  for (int s = 1; s <= 53; ++s) {
    EXPECT_EQ(rikisi_table[s - 1].heyaID, s);
    EXPECT_EQ(rikisi_table[s + 52].heyaID, s);
    EXPECT_EQ(rikisi_table[s + 52].hometown_no, rikisi_table[s - 1].hometown_no + 1);
  }
}

TEST_F(Assign, RandomScheme) {
  sikonasettei = 1;
  heya_hometown_assign();
  expect_common_invariants();
  std::array<int, 2724> used{};
  // Counting starts at slot 106 because the two opening rounds of 53 do not enter the use counts
  // in this scheme. There, slots s - 1 and s + 52 share one hometown, unlike the neighbouring rows
  // of the regional scheme.
  for (int j = 106; j < kRikisiCount; ++j) ++used[rikisi_table[j].hometown_no];
  for (int row = 0; row < 2724; ++row) EXPECT_EQ(hometown_use_count[row], used[row]) << row;
  for (int s = 1; s <= 53; ++s) {
    EXPECT_EQ(rikisi_table[s + 52].heyaID, s);
    EXPECT_EQ(rikisi_table[s + 52].hometown_no, rikisi_table[s - 1].hometown_no);
  }
}

TEST_F(Assign, ThreeEachScheme) {
  // Setting 7 has to act like 2, so a value outside the known ones still ends up in this scheme.
  for (int setting : {2, 7}) {
    SCOPED_TRACE(setting);
    // Loading again clears the member counts left by the first setting; otherwise they would add
    // up and no longer match the records.
    ASSERT_EQ(hometown_table_load(), 1);
    sikonasettei = static_cast<std::uint8_t>(setting);
    heya_hometown_assign();
    expect_common_invariants();
    for (int s = 1; s <= 53; ++s) EXPECT_GE(heya_member_count[s], 3) << s;
    // The rounds are 54 slots apart here, not 53: slots 1, 55 and 109 all go to stable 1, and 109
    // + 52 = 161 goes to stable 53. The use counts stay at 0 in this scheme.
    for (int j : {1, 55, 109}) EXPECT_EQ(rikisi_table[j].heyaID, 1);
    EXPECT_EQ(rikisi_table[161].heyaID, 53);
    for (int row = 0; row < 2724; ++row) EXPECT_EQ(hometown_use_count[row], 0);
  }
}

// ---- the whole run -------------------------------------------------------------------------------

TEST_F(Hometown, WholeGenerationRun) {
  folder.write_file("data/hometownstring.dat", hometown_dat(valid_sizes()));
  game_mode[kGameModePresetRikisiFlag] = 1;
  plat::test::seed_rand(3);
  ASSERT_EQ(rikisi_world_generate(), 0);
  EXPECT_EQ(rikisi_serial_next, 708);
  // A set drops duplicates, so its size of 708 below proves that no two wrestlers share a place.
  std::set<int> places;
  int in_own = 0;
  for (const RikisiRecord& r : rikisi_table) {
    places.insert(r.banduke_jun);
    if (r.heyaID == own_heya) {
      ++in_own;
      EXPECT_EQ(r.kansenflag, 1);
      // 9 is the lowest rank, jonokuti, the one from which the player's first wrestler is picked.
      // Finding him there, in own_heya and flagged, shows that the pick ran after the ranking list
      // and the stables were made.
      EXPECT_EQ(r.banduke_nameid, 9);
    }
  }
  EXPECT_EQ(places.size(), 708u);
  EXPECT_EQ(in_own, 1);
  EXPECT_EQ(heya_member_count[own_heya], 1);
  // With the preset flag on, slots 0 to 5 are among the presets, and rinne 1 marks them; an
  // ordinary wrestler has 0.
  for (int j = 0; j < 6; ++j) EXPECT_EQ(rikisi_table[j].rinne, 1);
}

TEST_F(Hometown, WholeRunStopsWhenTheWindowGoesOrTheTableFails) {
  // No hometown table: the message, then the end.
  plat::test::seed_rand(4);
  // Both ways out return -1 with the quit state set, so a caller can tell them from the 0 of a
  // finished run.
  EXPECT_EQ(rikisi_world_generate(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(plat::test::text_was_drawn("E6291"));

  // The window gone at the first check: nothing after the wrestlers is made.
  restart_program();
  // The table is valid this time, so the failure below can come only from the window. The restart
  // before it clears the quit state and the serial counter left by the first half.
  folder.write_file("data/hometownstring.dat", hometown_dat(valid_sizes()));
  plat::test::set_window_gone_after_polls(1);
  EXPECT_EQ(rikisi_world_generate(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  // All 708 wrestlers exist before the window is checked for the first time. The end marker of the
  // groups still being 0 shows that the table was not loaded, and the zero places that no ranking
  // list was made.
  EXPECT_EQ(rikisi_serial_next, 708);
  EXPECT_EQ(hometown_group_start[53], 0);
  for (const RikisiRecord& r : rikisi_table) ASSERT_EQ(r.banduke_jun, 0);
}

}  // namespace
