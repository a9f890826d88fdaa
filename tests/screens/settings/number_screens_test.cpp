// The stepped number settings: each file's fields stepped by clicks at the
// rectangles of their tables (every wrap, right clicks only where given, one
// change per press), the files written on leaving in their order, values from
// a file out of range, the charge-share bound, and a random click sequence
// that keeps every written value in range.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/settings.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/number_fields.h"
#include "screens/settings/settings_screens.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;
using settings_test::then_click_button_a;

// Drives the number screens through queued clicks and compares the settings in memory, and in
// several tests the bytes of the written files, with expected values. A test sets its starting
// values, queues the clicks that change them and usually the click on button 16 that leaves the
// screen, and only then calls the screen's edit function, which works through the queue. The
// settings are globals shared by the runs, so the loops write their own starting values and set
// the running state again, and restart_kit separates one run from the next.
class NumberScreens : public settings_test::SettingsTest {};

void click_at(int x, int y, int buttons) { plat::test::queue_click(x, y, buttons); }

// One click on one field. The settings differ in type and place, so a case reaches its value
// through plain function pointers. The value before the click may also be one that clicking cannot
// reach, standing for a number read from a file.
struct StepCase {
  const char* name;
  void (*edit)();
  int x, y;  // inside the field's rectangle, as its table gives it
  std::int32_t (*get)();
  void (*set)(std::int32_t);
  std::int32_t before;
  int buttons;  // 1 left, 2 right
  std::int32_t after;
};

// The array and the index are template arguments, not captures, so that each element gets a
// function of its own whose address fits StepCase::get. The array must therefore be a global and
// the index a constant.
template <auto& A, int I>
std::int32_t el_get() {
  return A[I];
}
// The cast narrows to the element's own type, as the arrays do not all hold the same one. In a
// byte 255 stays 255 and el_get widens it again, so the case starting at 255 really does; a case
// with -1 needs a signed element.
template <auto& A, int I>
void el_set(std::int32_t v) {
  A[I] = static_cast<std::remove_reference_t<decltype(A[I])>>(v);
}
// Expands to two initialisers, get and then set, and so must stand exactly where StepCase expects
// that pair.
#define EL(a, i) el_get<a, i>, el_set<a, i>
// These two settings are single variables, which EL cannot name, so their accessors are written by
// hand.
std::int32_t stamina_get() { return staminaminsettei; }
void stamina_set(std::int32_t v) { staminaminsettei = v; }
std::int32_t mark3_get() { return shousinsettei3; }
void mark3_set(std::int32_t v) { shousinsettei3 = static_cast<std::uint8_t>(v); }

TEST_F(NumberScreens, EachFieldStepsAndWrapsAsItsTableSays) {
  // Left adds 1 and goes from the high end to the low one; right takes 1 off and goes from low to
  // high. Numbers beyond the ends follow the same comparisons: stamina runs 10-80, so 90 with left
  // gives 10 and 5 with right gives 80, but 5 with left gives 6. Some fields skip values: sanyaku
  // goes from 20 to 25, and the most in row 2 goes 9, 10, 99, 0. Where right is not offered the
  // value stays.
  const StepCase cases[] = {
      {"stamina 80 L", staminaminsettei_edit, 190, 60, stamina_get, stamina_set, 80, 1, 10},
      {"stamina 10 R", staminaminsettei_edit, 215, 67, stamina_get, stamina_set, 10, 2, 80},
      {"stamina 50 L", staminaminsettei_edit, 187, 55, stamina_get, stamina_set, 50, 1, 51},
      {"stamina file 5 L", staminaminsettei_edit, 200, 60, stamina_get, stamina_set, 5, 1, 6},
      {"stamina file 5 R", staminaminsettei_edit, 200, 60, stamina_get, stamina_set, 5, 2, 80},
      {"stamina file 90 L", staminaminsettei_edit, 200, 60, stamina_get, stamina_set, 90, 1, 10},
      {"wari [0] 14 L", warisettei_edit, 200, 60, EL(warihenshousaisettei, 0), 14, 1, 0},
      {"wari [0] 0 R", warisettei_edit, 200, 60, EL(warihenshousaisettei, 0), 0, 2, 14},
      {"wari [1] 8 R", warisettei_edit, 200, 100, EL(warihenshousaisettei, 1), 8, 2, 7},
      {"wari [2] 14 L", warisettei_edit, 200, 140, EL(warihenshousaisettei, 2), 14, 1, 15},
      {"wari [2] 15 R", warisettei_edit, 200, 140, EL(warihenshousaisettei, 2), 15, 2, 14},
      {"wari [2] file 7 R", warisettei_edit, 200, 140, EL(warihenshousaisettei, 2), 7, 2, 15},
      {"shousin3 2 L", shousinsettei_edit, 600, 75, mark3_get, mark3_set, 2, 1, 0},
      {"shousin3 1 R", shousinsettei_edit, 600, 75, mark3_get, mark3_set, 1, 2, 1},
      {"tournaments 6 L", shousinsettei_edit, 570, 30, EL(shousinsettei2, 1), 6, 1, 2},
      {"tournaments 2 R", shousinsettei_edit, 570, 30, EL(shousinsettei2, 1), 2, 2, 6},
      {"total wins 90 L", shousinsettei_edit, 560, 45, EL(shousinsettei2, 2), 90, 1, 16},
      {"total wins 16 R", shousinsettei_edit, 560, 45, EL(shousinsettei2, 2), 16, 2, 90},
      {"wins now 16 L", shousinsettei_edit, 600, 60, EL(shousinsettei2, 0), 16, 1, 8},
      {"wins now 8 R", shousinsettei_edit, 600, 60, EL(shousinsettei2, 0), 8, 2, 16},
      {"wins now file 255 R", shousinsettei_edit, 600, 60, EL(shousinsettei2, 0), 255, 2, 254},
      {"mark rule 2 L", shousinsettei_edit, 200, 60, EL(shousinsettei, 1), 2, 1, 0},
      {"mark rule R", shousinsettei_edit, 200, 60, EL(shousinsettei, 1), 1, 2, 1},
      {"row 0 wins 16 L", shousinsettei_edit, 250, 115, EL(shousinsettei, 2), 16, 1, 0},
      {"row 1 sanyaku 20 L", shousinsettei_edit, 445, 165, EL(shousinsettei, 7), 20, 1, 25},
      {"row 1 sanyaku 25 L", shousinsettei_edit, 445, 165, EL(shousinsettei, 7), 25, 1, 26},
      {"row 1 sanyaku 46 L", shousinsettei_edit, 445, 165, EL(shousinsettei, 7), 46, 1, 0},
      {"row 2 most 9 L", shousinsettei_edit, 265, 230, EL(shousinsettei, 12), 9, 1, 10},
      {"row 2 most 10 L", shousinsettei_edit, 265, 230, EL(shousinsettei, 12), 10, 1, 99},
      {"row 2 most 99 L", shousinsettei_edit, 265, 230, EL(shousinsettei, 12), 99, 1, 0},
      {"row 2 most file 50 L", shousinsettei_edit, 265, 230, EL(shousinsettei, 12), 50, 1, 0},
      {"row 3 chance 100 L", shousinsettei_edit, 340, 280, EL(shousinsettei, 17), 100, 1, 0},
      {"row 3 chance 65 R", shousinsettei_edit, 340, 280, EL(shousinsettei, 17), 65, 2, 65},
      {"keeps 16 L", shousinsettei_edit, 315, 320, EL(shousinsettei, 19), 16, 1, 0},
      {"kadoban 15 L", shousinsettei_edit, 315, 375, EL(shousinsettei, 20), 15, 1, -1},
      {"run keeping 8 L", shousinsettei_edit, 205, 395, EL(shousinsettei, 0), 8, 1, 9},
      {"gyakuten [0] 100 L", gyakutensettei_edit, 200, 60, EL(gyakutensettei, 0), 100, 1, 5},
      {"gyakuten [1] 5 R", gyakutensettei_edit, 200, 100, EL(gyakutensettei, 1), 5, 2, 100},
      {"gyakuten [2] 1000 L", gyakutensettei_edit, 200, 140, EL(gyakutensettei, 2), 1000, 1, 50},
      {"gyakuten [2] 50 R", gyakutensettei_edit, 200, 140, EL(gyakutensettei, 2), 50, 2, 1000},
      {"retire [0] 16 L", retiresettei2_edit, 200, 60, EL(retiresettei2, 0), 16, 1, 0},
      {"retire [0] R", retiresettei2_edit, 200, 60, EL(retiresettei2, 0), 5, 2, 5},
      {"retire [3] 9 L", retiresettei2_edit, 200, 180, EL(retiresettei2, 3), 9, 1, 1},
      {"retire [6] 15 L", retiresettei2_edit, 200, 195, EL(retiresettei2, 6), 15, 1, -1},
      {"retire [8] -1 L", retiresettei2_edit, 200, 305, EL(retiresettei2, 8), -1, 1, 0},
      {"retire [5] 4 L", retiresettei2_edit, 200, 290, EL(retiresettei2, 5), 4, 1, 5},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    game_state = kGameStateRunning;
    c.set(c.before);
    click_at(c.x, c.y, c.buttons);
    then_click_button_a(16);
    c.edit();
    EXPECT_EQ(c.get(), c.after);
    // A failed write on leaving sets kGameStateQuit, so a state that is still running also tells
    // that the files were written.
    EXPECT_EQ(game_state, kGameStateRunning);
    restart_kit();
  }
}

// The clock a single step takes: the slower fields pause 150 ms, the others 200 ms.
TEST_F(NumberScreens, TheSlowerFieldsPauseFiftyMillisecondsLess) {
  // Measures one step on the virtual clock: the close is queued directly behind the click, so the
  // loop ends after that change. The total includes the loop's own time, which cancels out because
  // only differences between two fields are compared.
  const auto step_time = [&](int x, int y) {
    game_state = kGameStateRunning;
    const int before = plat::test::virtual_now();
    click_at(x, y, 1);
    plat::test::queue_close();
    shousinsettei_edit();
    const int spent = plat::test::virtual_now() - before;
    restart_kit();
    return spent;
  };
  const int normal = step_time(570, 30);       // tournaments
  EXPECT_EQ(normal - step_time(560, 45), 50);  // total wins
  EXPECT_EQ(normal - step_time(600, 75), 50);  // the third mark
  EXPECT_EQ(normal - step_time(250, 115), 0);  // wins now of row 0
}

TEST_F(NumberScreens, APressChangesOneFieldOnce) {
  shousinsettei2 = kShousinsettei2Default;
  click_at(560, 45, 1);  // one press: total wins 37 -> 38 only
  click_button_a(16);
  shousinsettei_edit();
  // Were the held press counted again on a later pass of the loop, the value would go past 38.
  EXPECT_EQ(shousinsettei2[2], 38);
}

TEST_F(NumberScreens, ThePromotionFilesAreWrittenInFileOrderWithTheHiddenValueKept) {
  shousinsettei = kShousinsetteiDefault;
  shousinsettei[18] = 12;        // return to oozeki, not on the screen
  shousinsettei2 = {11, 4, 40};  // wins now, tournaments, total wins
  shousinsettei3 = 2;
  click_button_a(16);
  shousinsettei_edit();
  ASSERT_EQ(file("shousinsettei.dat").size(), 84u);
  // Index 18 has no field on the screen and must come through the rewriting of the whole array
  // unchanged. The file holds 21 numbers of 4 bytes, 84 in all, and number 18 starts at byte 72.
  EXPECT_EQ(le::i32(reinterpret_cast<const std::uint8_t*>(file("shousinsettei.dat").data()) + 72), 12);
  EXPECT_EQ(file("shousinsettei2.dat"), std::string({4, 40, 11}));  // file order: tournaments, total, wins now
  EXPECT_EQ(file("shousinsettei3.dat"), std::string(1, '\2'));

  // The pairing screen writes its two files, the details also while off.
  warisettei = 0;
  // The click at y 100 comes while the switch is still 0, yet the middle value is expected to go
  // from 8 to 9: a detail field answers whether or not it is shown. The later press on button 3
  // changes only the switch.
  warihenshousaisettei = {2, 8, 14};
  restart_kit();
  game_state = kGameStateRunning;
  click_at(200, 100, 1);   // a detail field, not shown while off
  then_click_button_a(3);  // on
  then_click_button_a(16);
  warisettei_edit();
  EXPECT_EQ(file("warisettei.dat"), std::string({1, 0, 0, 0}));
  EXPECT_EQ(file("warihenshousaisettei.dat"), std::string({2, 9, 14}));
}

TEST_F(NumberScreens, AFailedWriteStopsTheFilesAfterIt) {
  plat::test::fail_file_operation(2);  // the second file (a write and a rename each)
  click_button_a(16);
  shousinsettei_edit();
  // The first failure ends both the writing and the game, and nothing is rolled back: the file
  // written before it stays, and the two others do not appear.
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(has("shousinsettei.dat"));
  EXPECT_FALSE(has("shousinsettei2.dat"));
  EXPECT_FALSE(has("shousinsettei3.dat"));
}

// The bound of a share is 100 less the other two. In {14, 79, 7} that is 100 - 79 - 7 = 14 for the
// first, so left at 14 gives 0 and right at 0 gives 14. In {0, 60, 60} it would be -20 and counts
// as 0, so both buttons leave 0; stored in a byte, a negative bound would turn into a large share.
TEST_F(NumberScreens, ChargeSharesKeepTheirSumWithinAHundredAndNeverGoNegative) {
  struct Case {
    std::array<std::uint8_t, 3> before;
    int field, buttons;
    std::array<std::uint8_t, 3> after;
  };
  // clang-format off
  const Case cases[] = {
      {{7, 79, 7}, 0, 1, {8, 79, 7}},     // the sum may reach 100
      {{14, 79, 7}, 0, 1, {0, 79, 7}},    // at its bound: 0
      {{0, 79, 7}, 0, 2, {14, 79, 7}},    // right on 0: the remainder
      {{7, 79, 7}, 2, 2, {7, 79, 6}},
      {{0, 60, 60}, 0, 2, {0, 60, 60}},   // from a file past 100: the bound is 0, never negative
      {{0, 60, 60}, 0, 1, {0, 60, 60}},
      {{200, 60, 60}, 0, 2, {199, 60, 60}},  // stepped down by the same comparisons
  };
  // clang-format on
  for (const Case& c : cases) {
    // Without the casts the bytes would be printed as characters.
    SCOPED_TRACE(testing::Message() << int(c.before[0]) << "," << int(c.before[1]) << "," << int(c.before[2])
                                    << " field " << c.field << " buttons " << c.buttons);
    game_state = kGameStateRunning;
    tatiaisettei = c.before;
    click_at(200, 60 + 40 * c.field, c.buttons);
    then_click_button_a(16);
    tatiaisettei_edit();
    EXPECT_EQ(tatiaisettei, c.after);
    EXPECT_EQ(file("tatiaisettei.dat"), std::string(c.after.begin(), c.after.end()));
    restart_kit();
  }
}

// Every value that a sequence of random clicks leaves, from in-range values,
// lies in its field's range.
TEST_F(NumberScreens, RandomClicksFromInRangeValuesKeepEveryValueInRange) {
  // The screen's own field table supplies both the click points and the ranges, so a field added
  // to a table listed here is tested without further change.
  struct Screen {
    std::span<const StepField> fields;
    void (*edit)();
  };
  const Screen screens[] = {{kStaminaminFields, staminaminsettei_edit}, {kWarihenshousaiFields, warisettei_edit},
                            {kShousinFields, shousinsettei_edit},       {kGyakutenFields, gyakutensettei_edit},
                            {kTatiaiFields, tatiaisettei_edit},         {kRetiresettei2Fields, retiresettei2_edit}};
  std::mt19937 gen(40);
  for (const Screen& s : screens) {
    // The claim holds only for values that start in range, hence the low end for each field; a
    // number outside may step and still be outside, as 200 to 199 does above.
    for (const StepField& f : s.fields) f.value.set(f.rule.low);
    std::vector<std::int32_t> seen;
    // The clicks are queued with no wait between them, so some may fall into a pause and change
    // nothing. The checks therefore ask for ranges and not for particular values.
    for (int i = 0; i < 300; ++i) {
      const StepField& f = s.fields[gen() % s.fields.size()];
      click_at((f.box.x1 + f.box.x2) / 2, (f.box.y1 + f.box.y2) / 2, gen() % 2 == 0 ? 1 : 2);
    }
    click_button_a(16);
    game_state = kGameStateRunning;
    s.edit();
    for (const StepField& f : s.fields) {
      const std::int32_t v = f.value.get();
      EXPECT_GE(v, f.rule.low);
      EXPECT_LE(v, f.rule.high);
    }
    // Each share can lie within its own range while the three together pass 100, so the sum needs
    // its own check.
    EXPECT_LE(tatiaisettei[0] + tatiaisettei[1] + tatiaisettei[2], 100);
    restart_kit();
  }
}

}  // namespace
