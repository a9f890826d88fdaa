// The day bout editor: taking, placing and parking wrestlers (stablemates
// and earlier opponents refused, one action a press), the outlined places,
// the refused and the valid confirmation, a closed window, the way in from
// the hub, and both languages' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/bout_editor.h"
#include "season/day_screens.h"
#include "support/day_card.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

constexpr int kE = -1;           // an empty place, hand or parking place
constexpr int kA = kNoOpponent;  // the absent opponent's marker
constexpr std::uint32_t kGreen = 0x00E600;

class BoutEditor : public DayCardTest {
 protected:
  void SetUp() override {
    DayCardTest::SetUp();
    game_state = kGameStateRunning;
    set_entry(6181, entry_name(6181) + " %d %d");
  }

  // Bouts from the top: 0 (0, 1), 1 (2, 3), 2 (4, 5), 3 (8, absent). 1 and 4
  // are stablemates; 0 and 3 met on the first day.
  static void card() {
    pair(0, 1);
    pair(2, 3);
    pair(4, 5);
    absent_opponent(8);
    at(1).heyaID = at(4).heyaID;
    pair(0, 3, 0);
  }
  // The places of row r, the line row r shares with row r + 1, parking place k, the confirm button.
  static Point first_of(int r) { return {300, list_y(r) + 8}; }
  static Point second_of(int r) { return {500, list_y(r) + 8}; }
  static Point line_of(int r) { return {300, list_y(r)}; }
  static Point parking(int k) { return {40, 97 + 19 * k + 8}; }
  static Point confirm_button() { return {80, 65}; }
  // A left click held for 20 ms of the clock, as a hand holds it: the
  // editor pumps the messages for each row before it looks at the next, and
  // a picture presented again on the way to the press moves the clock.
  static void held_click(Point p) {
    plat::test::queue_mouse_move(p.x, p.y);
    plat::test::queue_mouse_down(MOUSE_INPUT_LEFT);
    plat::test::queue_wait(20);
    plat::test::queue_mouse_up(MOUSE_INPUT_LEFT);
  }
  // The press the editor waits for before its loop.
  static void opening_press() { held_click({620, 460}); }
  // The editor, entered as the hub enters it, with these presses after the opening one.
  static void run(const std::vector<Point>& presses) {
    game_state = kGameStateRunning;
    opening_press();
    for (const Point& p : presses) held_click(p);
    day_torikumi_list_show();
  }
  // A position as the edit lists hold it (kE and kA kept).
  static int held(int p) { return p == kE || p == kA ? p : slot(p); }
  // The first (second) place of row r outlined in green in the last picture:
  // the outline's right edge, where no name reaches.
  static bool first_outlined(int r) { return plat::test::pixel(358, list_y(r) + 8) == kGreen; }
  static bool second_outlined(int r) { return plat::test::pixel(541, list_y(r) + 8) == kGreen; }
};

// ---- takes, places and parks ------------------------------------------------------------------

struct EditCase {
  const char* name;
  std::vector<Point> presses;
  std::vector<std::array<int, 2>> bouts;  // positions of each bout's places afterwards
  int hand;
  std::vector<int> parked;  // the first parking places
};

TEST_F(BoutEditor, TakesPlacesAndParks) {
  layout_check(true);  // a refused place answers no click
  const std::vector<std::array<int, 2>> card_bouts = {{0, 1}, {2, 3}, {4, 5}, {8, kA}};
  // clang-format off
  const std::vector<EditCase> cases = {
      {"the first wrestler taken", {first_of(0)}, {{kE, 1}, {2, 3}, {4, 5}, {8, kA}}, 0, {}},
      {"the second wrestler taken", {second_of(0)}, {{0, kE}, {2, 3}, {4, 5}, {8, kA}}, 1, {}},
      {"the other wrestler of a broken bout stays",
       {first_of(0), parking(0), second_of(0)}, {{kE, 1}, {2, 3}, {4, 5}, {8, kA}}, kE, {0}},
      {"an absent opponent is not taken", {second_of(3)}, card_bouts, kE, {}},
      {"a wrestler whose opponent is absent is taken", {first_of(3)}, {{0, 1}, {2, 3}, {4, 5}, {kE, kA}}, 8, {}},
      {"nobody is put on the absent opponent's place", {first_of(0), second_of(3)},
       {{kE, 1}, {2, 3}, {4, 5}, {8, kA}}, 0, {}},
      {"placed opposite another stable's wrestler he has not met",
       {first_of(0), parking(0), first_of(1), first_of(0)}, {{2, 1}, {kE, 3}, {4, 5}, {8, kA}}, kE, {0}},
      {"a stablemate refused", {first_of(0), parking(0), first_of(2), first_of(0)},
       {{kE, 1}, {2, 3}, {kE, 5}, {8, kA}}, 4, {0}},
      {"an earlier opponent refused", {second_of(0), parking(0), second_of(1), second_of(0)},
       {{0, kE}, {2, kE}, {4, 5}, {8, kA}}, 3, {1}},
      {"anyone placed opposite an absent opponent",
       {first_of(3), parking(0), first_of(2), first_of(3)}, {{0, 1}, {2, 3}, {kE, 5}, {4, kA}}, kE, {8}},
      {"parked and taken back", {first_of(0), parking(0), parking(0), first_of(0)}, card_bouts, kE, {kE}},
      {"a full parking place keeps its wrestler", {first_of(0), parking(0), first_of(1), parking(0)},
       {{kE, 1}, {kE, 3}, {4, 5}, {8, kA}}, 2, {0}},
      {"an empty parking place gives nothing", {parking(3)}, card_bouts, kE, {kE, kE, kE, kE}},
      // Row 0 (top edge 344) and row 1 (328-344) share the line 344; row 0 is scanned first.
      {"the shared line: the upper row's wrestler taken", {line_of(0)}, {{kE, 1}, {2, 3}, {4, 5}, {8, kA}}, 0, {}},
      {"the shared line: a place ends the press", {first_of(0), line_of(0)}, card_bouts, kE, {}},
      {"the shared line: a row that does nothing leaves it to the next",
       {second_of(0), parking(0), line_of(0)}, {{0, kE}, {kE, 3}, {4, 5}, {8, kA}}, 2, {1}},
  };
  // clang-format on
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    card();
    run(c.presses);
    EXPECT_EQ(game_state, kGameStateQuit);  // the input ran dry
    ASSERT_EQ(torikumi_edit_count, static_cast<int>(c.bouts.size()));
    for (std::size_t b = 0; b < c.bouts.size(); ++b) {
      EXPECT_EQ(torikumi_edit_first[b], held(c.bouts[b][0])) << "bout " << b;
      EXPECT_EQ(torikumi_edit_second[b], held(c.bouts[b][1])) << "bout " << b;
    }
    EXPECT_EQ(torikumi_edit_hand, held(c.hand));
    for (std::size_t k = 0; k < c.parked.size(); ++k) EXPECT_EQ(torikumi_edit_parked[k], held(c.parked[k])) << k;
  }
}

TEST_F(BoutEditor, OnlyPlacesThatTakeHimAreOutlined) {
  card();
  // With 3 in hand: his own place opposite 2 is outlined, the place opposite
  // 0, whom he met on the first day, is not.
  run({second_of(0), parking(0), second_of(1)});
  EXPECT_TRUE(second_outlined(1));
  EXPECT_FALSE(second_outlined(0));
  expect_drawn("E6218", 190, 375, GetColor(230, 0, 0), 16);

  // With 4 in hand: opposite his stablemate 1 not, opposite 5 (his own place) yes.
  restart_program();
  card();
  run({first_of(0), parking(0), first_of(2)});
  EXPECT_FALSE(first_outlined(0));
  EXPECT_TRUE(first_outlined(2));

  // With an empty hand every empty place is outlined, a parked wrestler shown.
  restart_program();
  card();
  run({first_of(0), parking(1)});
  EXPECT_TRUE(first_outlined(0));
  EXPECT_TRUE(drawn_at(entry_text(6216), 3, 97 + 19));
  EXPECT_TRUE(drawn_at(entry_text(6217), 92, 97 + 19));
  EXPECT_EQ(plat::test::pixel(3, 97), kGreen);  // parking place 0: empty, outlined
  // The bout with an empty place shows its wrestler in grey, a complete one in green.
  expect_drawn(entry_text(6197), 462, list_y(0), GetColor(190, 190, 190), 12);
  expect_drawn(entry_text(6182), 279, list_y(3), GetColor(0, 230, 0), 12);
}

// ---- confirming -------------------------------------------------------------------------------

TEST_F(BoutEditor, AnIncompletePairingIsRefusedAndTheEditorGoesOn) {
  card();
  day_screens_setup();
  const WorldImage before = world_image();
  run({first_of(0),
       parking(0),
       confirm_button(),  // his place is empty
       {620, 460},        // the press after the message
       parking(0),
       first_of(0),
       confirm_button()});
  // On the kit's notice, the lines at the first one's margin.
  EXPECT_TRUE(drawn_at(entry_text(6151), 50, 390));
  EXPECT_TRUE(drawn_at(entry_text(6152), 50, 406));
  EXPECT_EQ(game_state, kGameStateRunning);  // left by the confirmation, not by the input running dry
  EXPECT_EQ(world_image_difference(before, world_image()), "");
}

TEST_F(BoutEditor, ARepeatedBoutIsRefusedUntilItIsChanged) {
  card();
  pair(0, 3);  // today again, as the pairing made it
  pair(1, 2);
  // Refused; then 8 against 0 and 3 to the absent opponent's place.
  // clang-format off
  run({confirm_button(), {620, 460}, second_of(0), parking(0), first_of(3), second_of(0), parking(0), first_of(3),
       confirm_button()});
  // clang-format on
  expect_drawn(entry_text(6193), 403, list_y(0), GetColor(230, 0, 0), 12);
  EXPECT_EQ(times_drawn(entry_text(6151)), 1);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(at(0).aite[today()], slot(8));
  EXPECT_EQ(at(8).aite[today()], slot(0));
  EXPECT_EQ(at(3).aite[today()], kNoOpponent);
}

TEST_F(BoutEditor, AValidConfirmationWritesTodaysOpponentsAndNothingElse) {
  card();
  pair(5, 7, 1);  // another day's bouts stay as they are
  day_screens_setup();
  const WorldImage before = world_image();
  // 5 to the absent opponent's place, 8 against 4.
  run({first_of(3), parking(0), second_of(2), first_of(3), parking(0), second_of(2), confirm_button()});
  ASSERT_EQ(game_state, kGameStateRunning);
  const std::vector<std::array<int, 2>> today_bouts = {{0, 1}, {2, 3}, {4, 8}};
  for (const auto& [p, q] : today_bouts) {
    EXPECT_EQ(at(p).aite[today()], slot(q)) << p;
    EXPECT_EQ(at(q).aite[today()], slot(p)) << q;
  }
  EXPECT_EQ(at(5).aite[today()], kNoOpponent);
  // Put back, the world is the one before the editor.
  at(4).aite[today()] = slot(5);
  at(5).aite[today()] = slot(4);
  at(8).aite[today()] = kNoOpponent;
  EXPECT_EQ(world_image_difference(before, world_image()), "");
  // The comparison sees a change of another day's opponent.
  at(7).aite[1] = kE;
  EXPECT_NE(world_image_difference(before, world_image()), "");
}

TEST_F(BoutEditor, AClosedWindowLeavesThePairingAsItWas) {
  card();
  day_screens_setup();
  const WorldImage before = world_image();
  run({first_of(0), parking(0), first_of(1), first_of(0), first_of(3), parking(1)});
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(torikumi_edit_first[0], slot(2));  // the edits were made
  EXPECT_EQ(world_image_difference(before, world_image()), "");
}

// ---- the way in -------------------------------------------------------------------------------

TEST_F(BoutEditor, OpensOnTheHubsPageAndTheHubComesBackInTheList) {
  bouts_below(45);
  firstday_view = kDayViewList;
  day_list_page = 1;
  click(600, 375);  // the hub's editor button
  opening_press();
  press(KEY_INPUT_UP);
  held_click(confirm_button());
  keep_frames();
  firstday();
  const auto editor_frame = [&](const char* page) {
    return std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return frame_has(f, page, 300, 5); });
  };
  ASSERT_NE(editor_frame("E6181 2 3"), frames.end());  // page 1 of 0-2 when the editor opened
  ASSERT_NE(editor_frame("E6181 1 3"), frames.end());  // and page 2 after the up key
  // The opening picture alone, whose press only begins the editing, says
  // that a press goes on, at the top of the message strip.
  const std::string wait_line = entry_text(kNoticeWaitEntry);
  EXPECT_TRUE(frame_has(*editor_frame("E6181 2 3"), wait_line, 187, 369));
  EXPECT_EQ(frame_text_at(*editor_frame("E6181 1 3"), 187, 369), "");
  EXPECT_EQ(torikumi_edit_count, 45);
  EXPECT_EQ(torikumi_edit_first[0], slot(100));  // index 0 is the top bout
  EXPECT_EQ(game_state, kGameStateHub);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(firstday_view, kDayViewList);
}

// ---- both languages -------------------------------------------------------------------------

// The editor on the first, a middle and the last day, with the pictures, in
// both languages on the world with the longest data: a wrestler without a
// rank number, an oozeki on kadoban, the first of his rank and a numbered one
// in hand in turn, three parked, and the refusal.
TEST_F(BoutEditor, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    for (int p = 0; p < 40; ++p) {
      // One name and the maegashira's label for all, as the texts below are looked up by them.
      text_field_set(sikona_table[static_cast<std::size_t>(slot(p))], longest_name(lang, 0));
      text_field_set(banduke_label[static_cast<std::size_t>(slot(p))],
                     std::string(banduke_name[4].data()).substr(0, 2));
      at(p).banduke_nameid = 4;
      at(p).banduke_suuji = static_cast<std::int8_t>(p < 4 ? 0 : 16);
      at(p).age = 38;
      at(p).lostflag[0] = 1;
      at(p).winflag[1] = 1;
      at(p).aite_win[static_cast<std::size_t>(slot(p ^ 1))] = 99;
    }
    at(2).banduke_nameid = static_cast<std::int8_t>(banduke_class::oozeki);
    at(2).kadoban = 1;
    at(0).banduke_nameid = 0;
    at(16).banduke_suuji = 1;
    // A text as the editor formats it was drawn.
    auto shown = [](int entry, std::initializer_list<FormatArg> args) {
      return find_drawn(format_checked(ui(entry), args)) != nullptr;
    };
    const std::string label = banduke_label[static_cast<std::size_t>(slot(0))].data();
    const std::string name = sikona_table[static_cast<std::size_t>(slot(0))].data();
    const std::string yokoduna = banduke_name[0].data(), oozeki = banduke_name[1].data(),
                      maegasira = banduke_name[4].data();
    for (const int d : {11, 13, 25}) {
      SCOPED_TRACE(d);
      day = d;
      pair(0, 1, 0);
      for (int p = 0; p < 20; p += 2) pair(p, p + 1);  // bout 0 a repeat from day 13 on
      absent_opponent(20);
      // In hand one after another: no rank number (0), an oozeki on kadoban
      // (2), the first of his rank (16), a number (18); three parked; the
      // refusal with a wrestler in hand.
      run({first_of(0), parking(0), first_of(1), parking(1), first_of(8), parking(2), first_of(9), confirm_button()});
      EXPECT_TRUE(shown(6222, {yokoduna, 38}));
      EXPECT_TRUE(shown(6221, {oozeki, 38}));
      EXPECT_TRUE(shown(6220, {maegasira, 38}));
      EXPECT_TRUE(shown(6219, {maegasira, 16, 38}));
      EXPECT_TRUE(shown(6216, {label, name}));
      EXPECT_TRUE(shown(6215, {label, 1, name}));
      EXPECT_TRUE(shown(6217, {1, 1}));
      for (const int n : {6151, 6152, 6202, 6206, 6208, 6210, 6212, 6224, 6225, d == 11 ? 6177 : d == 25 ? 6179 : 6193})
        EXPECT_NE(find_entry(n), nullptr) << n;
      sweep_restart_kit();  // the checks of the texts drawn; the window back
      assets_load();
    }
  });
}

}  // namespace
