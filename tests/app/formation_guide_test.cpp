// The arm-formation guide: paging, the grips each page writes, and where the
// diagram puts the arms and bodies.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/formation_guide.h"
#include "bout/engine/bout.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

struct Grips {
  int a_right, a_left, b_right, b_left;
  bool operator==(const Grips&) const = default;
};

Grips display_grips() {
  const BoutContext& c = bout_context;
  return {c.disp_migite_left, c.disp_hidarite_left, c.disp_migite_right, c.disp_hidarite_right};
}
void set_display_grips(const Grips& g) {
  bout_context.disp_migite_left = g.a_right;
  bout_context.disp_hidarite_left = g.a_left;
  bout_context.disp_migite_right = g.b_right;
  bout_context.disp_hidarite_right = g.b_left;
}

class FormationGuideTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    game_state = kGameStateRunning;
    keep_frames();
  }

  static void click_page(int page, bool right_column = false) { click_button_a(8 + 4 * page + (right_column ? 1 : 0)); }

  static bool in(const Frame& f, int entry, int x, int y) { return frame_has(f, entry_name(entry), x, y); }
  static int rota_draws() {
    int n = 0;
    for (const std::string& c : t::calls()) n += c == "DrawRotaGraph" ? 1 : 0;
    return n;
  }
};

TEST_F(FormationGuideTest, FirstOpeningShowsTheIntroductionWithoutADiagram) {
  set_display_grips({9, 9, 9, 9});
  t::record_calls(true);
  yotsu_guide_run();  // no input: the window goes
  EXPECT_EQ(game_state, kGameStateQuit);
  ASSERT_FALSE(frames.empty());
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(in(frames.front(), 7177 + k, 200, 30 + 20 * k)) << k;
  EXPECT_TRUE(in(frames.front(), 7239, 3, 97));   // back
  EXPECT_TRUE(in(frames.front(), 7245, 3, 363));  // the last page's caption at button 28
  EXPECT_EQ(rota_draws(), 0);
  EXPECT_EQ(display_grips(), (Grips{9, 9, 9, 9}));
  // The chosen row is lit across both columns.
  EXPECT_EQ(t::pixel(80, 185), 0x46B86Du);
  EXPECT_EQ(t::pixel(170, 185), 0x46B86Du);
}

TEST_F(FormationGuideTest, EachFormationPageWritesItsGripsAndIsRememberedForTheNextOpening) {
  struct Case {
    int page;
    Grips grips;
    bool right_column;
  };
  const Case cases[] = {{1, {kSasi, kSoto, kSasi, kSoto}, false},
                        {2, {kSoto, kSasi, kSoto, kSasi}, true},
                        {3, {kSoto, kSoto, kSasi, kSasi}, false},
                        {4, {kSasi, kSasi, kSoto, kSoto}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    yotsu_guide_page = 0;
    frames.clear();
    click_page(c.page, c.right_column);
    click_button_a(1);  // back, right column
    game_state = kGameStateRunning;
    yotsu_guide_run();
    EXPECT_EQ(game_state, kGameStateRunning);  // left by Back
    EXPECT_EQ(yotsu_guide_page, c.page);
    EXPECT_EQ(display_grips(), c.grips);
    ASSERT_GE(frames.size(), 2u);
    const int first = 7182 + 12 * (c.page - 1);
    EXPECT_TRUE(in(frames.back(), first, 200, 150));
    EXPECT_TRUE(in(frames.back(), first + 3, 200, 205));
    EXPECT_TRUE(in(frames.back(), first + 11, 200, 335));

    // A bout drew its own grips since; opening again writes the page's once more.
    set_display_grips({kNasi, kNasi, kUwate, kUwate});
    frames.clear();
    click_button_a(0);
    yotsu_guide_run();
    EXPECT_EQ(display_grips(), c.grips);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(in(frames.front(), first, 200, 150));
  }
}

TEST_F(FormationGuideTest, OpeningAndClosingPagesLeaveTheDisplayGripsAlone) {
  set_display_grips({kUwate, kSitate, kUwate, kSitate});
  click_page(5);
  click_page(0, true);
  click_page(5, true);
  click_button_a(0);
  yotsu_guide_run();
  EXPECT_EQ(yotsu_guide_page, 5);
  EXPECT_EQ(display_grips(), (Grips{kUwate, kSitate, kUwate, kSitate}));
  ASSERT_FALSE(frames.empty());
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(in(frames.back(), 7230 + k, 200, 30 + 20 * k)) << k;
}

// With the real pictures: a pixel that is not the diagram box's fill is drawn on.
class FormationDiagramTest : public FormationGuideTest {
 protected:
  void SetUp() override {
    FormationGuideTest::SetUp();
    for (const char* f : {"hand.png", "hand_mawasi.png", "atama.png"}) {
      ASSERT_TRUE(folder.copy_supplied(std::string("graph/") + f)) << "build the 'supplied' target first";
    }
    assets_load();
  }
  static bool lit(int x, int y) { return t::pixel(x, y) != 0x687E52u; }
  // The body's top edge from three probes down its middle column (0: none).
  static int body_y(int column) {
    const bool high = lit(column, 62), mid = lit(column, 77), low = lit(column, 92);
    if (high && !low) return 56;
    if (low && !high) return 72;
    if (mid && !high && !low) return 64;
    return 0;
  }
};

TEST_F(FormationDiagramTest, ArmsGoOutsideOrInsideAndBodiesLeanTowardTheInsideArm) {
  struct Case {
    Grips grips;
    int a_body_y, b_body_y;
  };
  const Case cases[] = {
      {{kSasi, kSoto, kSasi, kSoto}, 56, 72},   {{kSoto, kSasi, kSoto, kSasi}, 72, 56},
      {{kSoto, kSoto, kSasi, kSasi}, 64, 64},   {{kUwate, kSitate, kNasi, kSasi}, 72, 0},  // a free arm: no body
      {{kNasi, kNasi, kUwate, kSitate}, 0, 56},
  };
  yotsu_guide_page = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grips.a_right << c.grips.a_left << c.grips.b_right << c.grips.b_left);
    set_display_grips(c.grips);
    ASSERT_EQ(yotsu_guide_draw(), 1);
    EXPECT_EQ(body_y(366), c.a_body_y);
    EXPECT_EQ(body_y(449), c.b_body_y);
    // a's left arm (drawn as is) and b's left arm (turned half round, by its centre).
    EXPECT_EQ(lit(394, 31), grip_outside(c.grips.a_left));
    EXPECT_EQ(lit(394, 55), grip_inside(c.grips.a_left));
    EXPECT_EQ(lit(421, 121), grip_outside(c.grips.b_left));
    EXPECT_EQ(lit(421, 97), grip_inside(c.grips.b_left));
  }
}

}  // namespace
