// The shared screen routines: choosing among rectangles, entering a name, the
// confirmation page, the paged list, the stepped value's buttons and the
// plain page with its tabs; the colour a text takes on its fill.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/choice.h"
#include "ui/confirm_page.h"
#include "ui/frame.h"
#include "ui/kanji_keyboard.h"
#include "ui/name_input.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "ui/settings_screen.h"
#include "ui/stepped_value.h"

namespace {

using namespace testing_support;
namespace t = plat::test;

class ScreenKit : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
  }
};

std::string text_of(const std::array<char, 12>& field) { return field.data(); }

// ---- choosing among rectangles ------------------------------------------------------

TEST_F(ScreenKit, ChooseIgnoresPressesElsewhereAndTakesTheFirstRectangleHit) {
  click(5, 5);                                 // outside both: ignored
  t::queue_click(250, 30, MOUSE_INPUT_RIGHT);  // the right button counts
  EXPECT_EQ(ui_choose({{100, 10, 200, 20}, {200, 20, 300, 40}, {240, 25, 260, 35}}), 1);
  click(200, 20);  // on the shared corner: the first rectangle in order
  EXPECT_EQ(ui_choose({{100, 10, 200, 20}, {200, 20, 300, 40}}), 0);
  EXPECT_EQ(ui_choose({{0, 0, 10, 10}}), -1);  // the input runs dry: the window is gone
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- names ---------------------------------------------------------------------------
// The window is tested after each entry: a test queues a wait after its last
// entry so that the queue is not found dry there.

TEST_F(ScreenKit, TypedNamesAreAskedAgainUntilTheyHoldAVisibleCharacterAndCutToTenBytes) {
  std::array<char, 12> name{};
  for (const char* no_name : {"", "   ", "\u3000\u3000", " \u3000 "}) {
    type(no_name);
    t::queue_wait(5);  // typed once the entry is open again
  }
  type("Takanohanaxx");
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "prompt", false), 1);
  EXPECT_EQ(text_of(name), "Takanohana");

  const std::string kept = "Old";
  kept.copy(name.data(), kept.size() + 1);
  cancel();  // Esc without cancelling allowed: the entry stays open
  type("若葉");
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "prompt", false), 1);
  EXPECT_EQ(text_of(name), plat::cp932_from_utf8("若葉"));
}

TEST_F(ScreenKit, ACancelledNameLeavesTheFieldAsItWas) {
  std::array<char, 12> name{};
  const std::string kept = "Old";
  kept.copy(name.data(), kept.size());
  cancel();
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "prompt", true), 0);
  EXPECT_EQ(text_of(name), "Old");
  EXPECT_EQ(name_input(name, "prompt", true), -1);  // nothing queued: the window goes
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(ScreenKit, EnglishNamesComeFromTheKeyboardOrAreTyped) {
  langmode = 1;
  std::array<char, 12> name{};
  click(250, 465);  // "I love KANJI": the keyboard
  click(155, 10);   // its first character of the first kanji page
  click(10, 55);    // confirm
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "     name>", false), 1);
  EXPECT_EQ(text_of(name), kanji_char(kanji_first_page * kanji_page_size));

  click(250, 465);
  click(5, 150);    // Page Up: the page that holds the ideographic space
  click(475, 130);  // the space, character 338
  click(10, 55);    // confirmed: a name of a space only opens the keyboard again
  click(195, 10);   // the second character of the first kanji page
  click(10, 55);
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "     name>", false), 1);
  EXPECT_EQ(text_of(name), kanji_char(kanji_first_page * kanji_page_size + 1));

  click(250, 465);  // the keyboard again, with Cancel offered
  click(10, 105);
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "     name>", true), 0);
  EXPECT_EQ(text_of(name), kanji_char(kanji_first_page * kanji_page_size + 1));

  t::clear_drawn_text();
  click(450, 465);  // "No I don't": typed after the prompt
  type("Hoshiumi");
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "     name>", false), 1);
  EXPECT_EQ(text_of(name), "Hoshiumi");
  EXPECT_TRUE(drawn_at("     name>", 187, 417));
}

// ---- the confirmation page --------------------------------------------------------------

TEST_F(ScreenKit, ConfirmationPageDrawsItsLinesAndAnswersEachWayOut) {
  const ConfirmPage page{100, 250, 101, 102, 103, 104};
  struct Case {
    std::int32_t state;
    Point at;
    ConfirmChoice expected;
  };
  const Case cases[] = {
      {kGameStateNoWorld, {300, 58}, ConfirmChoice::back},   {kGameStateNoWorld, {636, 82}, ConfirmChoice::confirm},
      {kGameStateNoWorld, {40, 100}, ConfirmChoice::gone},  // no way back without a game: ignored
      {kGameStateRunning, {40, 100}, ConfirmChoice::resume}, {kGameStateRunning, {130, 100}, ConfirmChoice::resume},
      {kGameStateRunning, {300, 91}, ConfirmChoice::gone},  // between the rows: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " at " << c.at.x << "," << c.at.y);
    restart_kit();
    t::clear_drawn_text();
    game_state = c.state;
    click(c.at);
    EXPECT_EQ(confirm_page(page), c.expected);
    expect_drawn("E100", 250, 5, GetColor(190, 190, 190));
    expect_drawn("E101", 200, 50, GetColor(0, 230, 0));
    expect_drawn("E102", 200, 74, GetColor(0, 230, 0));
    expect_drawn("E104", 187, 369, GetColor(190, 190, 190));
    EXPECT_EQ(find_drawn("E103") != nullptr, c.state == kGameStateRunning);
    if (c.expected != ConfirmChoice::gone) game_state = kGameStateNoWorld;
  }
}

// ---- the paged list -----------------------------------------------------------------------

UiRect row_rect(int position) { return {100, 10 * position, 200, 10 * position + 9}; }

constexpr PagedList kRows{
    .count = 25,
    .per_page = 10,
    .item_rect = row_rect,
    .next_arrow = {300, 0, 320, 20},
    .previous_arrow = {330, 0, 350, 20},
    .next_key = KEY_INPUT_DOWN,
    .previous_key = KEY_INPUT_UP,
};

TEST_F(ScreenKit, PagedListTurnsWithinTheListAndHitsTheItemsShown) {
  std::int32_t first = 0;
  struct Step {
    bool key;  // a key rather than an arrow
    bool next;
    std::int32_t first_after;
  };
  // clang-format off
  const Step steps[] = {
      {false, false, 0},                     // back at the first item: stays
      {false, true, 10}, {true, true, 20},   // forward while items lie beyond the page
      {false, true, 20}, {true, true, 20},   // the last page: stays
      {true, false, 10}, {false, false, 0},
  };
  // clang-format on
  for (const Step& s : steps) {
    if (s.key) {
      press(s.next ? KEY_INPUT_DOWN : KEY_INPUT_UP);
    } else {
      click(s.next ? 310 : 340, 10);
    }
    wait_input_release_press();
    const std::int32_t before = first;
    EXPECT_EQ(paged_list_turn(kRows, first), before != s.first_after) << before;
    EXPECT_EQ(first, s.first_after) << before;
  }

  // A jump puts any item first; the page then runs from it.
  paged_list_jump(kRows, first, 13);
  EXPECT_EQ(first, 13);
  EXPECT_EQ(paged_list_item(kRows, first, 0), 13);
  EXPECT_EQ(paged_list_item(kRows, first, 9), 22);
  click(150, 25);  // position 2
  wait_input_release_press();
  EXPECT_EQ(paged_list_item_hit(kRows, first), 15);
  t::queue_click(150, 25, MOUSE_INPUT_RIGHT);  // the right button does not count here
  wait_input_release_press();
  EXPECT_EQ(paged_list_item_hit(kRows, first), -1);
  paged_list_jump(kRows, first, 23);
  click(150, 25);  // position 2 of rows 23, 24: past the end
  wait_input_release_press();
  EXPECT_EQ(paged_list_item_hit(kRows, first), -1);
  paged_list_jump(kRows, first, 99);
  EXPECT_EQ(first, 24);
  paged_list_jump(kRows, first, -5);
  EXPECT_EQ(first, 0);
}

// ---- the stepped value's buttons ------------------------------------------------------------

TEST_F(ScreenKit, SteppedValueButtonsTakeTheirButtons) {
  SteppedValue one;  // one rectangle: left up, right down
  one.up = one.down = {187, 55, 215, 67};
  one.rule = {10, 80, 1, true};
  one.pause_ms = 0;
  SteppedValue two = one;  // two rectangles, each the left button
  two.down = {187, 95, 215, 107};
  struct Case {
    const SteppedValue* field;
    int x, y, buttons;
    std::int32_t value, expected;
    bool hit;
  };
  const Case cases[] = {
      {&one, 200, 60, MOUSE_INPUT_LEFT, 50, 51, true},   {&one, 200, 60, MOUSE_INPUT_RIGHT, 50, 49, true},
      {&one, 200, 60, MOUSE_INPUT_LEFT, 80, 10, true},   {&one, 200, 70, MOUSE_INPUT_LEFT, 50, 50, false},
      {&two, 200, 100, MOUSE_INPUT_LEFT, 10, 80, true},  {&two, 200, 100, MOUSE_INPUT_RIGHT, 50, 50, false},
      {&two, 200, 60, MOUSE_INPUT_RIGHT, 50, 50, false},
  };
  for (const Case& c : cases) {
    std::int32_t value = c.value;
    t::queue_click(c.x, c.y, c.buttons);
    wait_input_release_press();
    EXPECT_EQ(stepped_value_clicked(*c.field, value), c.hit) << c.x << "," << c.y << " " << c.buttons;
    EXPECT_EQ(value, c.expected) << c.x << "," << c.y << " " << c.buttons;
  }
  SteppedValue shown = one;
  shown.format = 300;
  shown.x = 190;
  shown.y = 55;
  shown.shown_offset = 1;
  set_entry(300, "E300 %d");
  stepped_value_draw(shown, 41, GetColor(0, 230, 0));
  expect_drawn("E300 42", 190, 55, GetColor(0, 230, 0));
}

// ---- the plain page ------------------------------------------------------------------------

// ---- input scripts ----------------------------------------------------------------------

TEST_F(ScreenKit, AnInputScriptReachesTheScreensAsAPlayersInput) {
  ASSERT_EQ(t::queue_script("# the player\n"
                            "click 100 200   # the left button\r\n"
                            "rclick 639 479\n"
                            "\n"
                            "key esc\n"
                            "wait 50\n"
                            "text  Hoshiumi  \n"),
            "");
  wait_input_release_press();
  EXPECT_EQ(ui_rect_clicked(95, 195, 105, 205), 1);
  wait_input_release_press();
  EXPECT_EQ(ui_rect_clicked(630, 470, 639, 479), 2);
  wait_input_release_press();
  EXPECT_EQ(key_held(KEY_INPUT_ESCAPE), 1);
  wait_input_release();
  const int before = t::virtual_now();
  std::array<char, 12> name{};
  t::queue_wait(1);
  EXPECT_EQ(name_input(name, "", false), 1);
  EXPECT_EQ(text_of(name), "Hoshiumi");
  EXPECT_GE(t::virtual_now() - before, 50);  // the wait came first
}

// ---- texts at their places ---------------------------------------------------------------

// Esc has no use on the settings screens: each says which button leaves it,
// by the back label's own words, above the left panel's field.
TEST_F(ScreenKit, ASettingsScreenSaysWhichButtonLeavesIt) {
  set_entry(14411, "E14411 %s");
  for (const int back : {815, 830}) {
    SCOPED_TRACE(back);
    plat::test::clear_drawn_text();
    settings_screen_draw(SettingsScreen{.title = 813, .back_label = back});
    const DrawnText* hint = find_drawn("E14411 E" + std::to_string(back));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 6);
    EXPECT_EQ(hint->y, 30);
    EXPECT_EQ(hint->size, ui_font_size(Face::small));
  }
}

TEST_F(ScreenKit, AScreenTextTakesItsArgumentItsSlotItsInkAndItsFace) {
  set_entry(700, "E700 %s");
  set_entry(701, "E701 %d");
  SetFontSize(16);
  t::clear_drawn_text();
  screen_texts_draw(std::array<ScreenText, 5>{{
      {700, 187, 369, Ink::white, Face::normal, -1, "name"},
      {.entry = 701, .x = 187, .y = 385, .ink = Ink::red, .number = -12, .numbered = true},
      {.entry = 702, .x = 9, .y = 9, .ink = Ink::bright_green, .face = Face::large, .slot = 5},  // x, y unused
      {703, 200, 30, Ink::green, Face::small},
      {704, 200, 50},
  }});
  expect_drawn("E700 name", 187, 369, colour_white(), 16);
  expect_drawn("E701 -12", 187, 385, colour_warning(), 16);
  expect_drawn("E702", 92, 135, colour_choice_bright(), 16);
  expect_drawn("E703", 200, 30, colour_choice(), 12);
  expect_drawn("E704", 200, 50, colour_text(), 16);
  check_format_mismatches();
}

// A prepared text is drawn as it stands (a % in it is no conversion), by the
// call of its face: DrawString in the present font, a font handle otherwise.
TEST_F(ScreenKit, AShownTextIsDrawnAsItStandsInItsInkByItsFacesCall) {
  SetFontSize(16);
  t::record_calls(true);
  t::clear_calls();
  t::clear_drawn_text();
  shown_text_draw({187, 369, "100% of %s"});
  shown_text_draw({200, 30, "small", Ink::training_mark, Face::small});
  shown_text_draw({.x = 200, .y = 50, .text = "large", .ink = Ink::red, .face = Face::large});
  t::record_calls(false);
  expect_drawn("100% of %s", 187, 369, colour_text(), 16);
  expect_drawn("small", 200, 30, colour_training_mark(), 12);
  expect_drawn("large", 200, 50, colour_warning(), 16);
  std::vector<std::string> draws;
  for (const std::string& c : t::calls()) {
    if (c.starts_with("Draw")) draws.push_back(c);
  }
  EXPECT_EQ(draws, (std::vector<std::string>{"DrawString", "DrawStringToHandle", "DrawStringToHandle"}));
  check_format_mismatches();
}

// ---- a text's colour on its fill -----------------------------------------------------

TEST_F(ScreenKit, ATextKeepsItsColourWhereItReadsOnItsFillElseTakesWhiteOrBlack) {
  const unsigned grey = GetColor(190, 190, 190);
  const struct {
    const char* what;
    unsigned text, fill, shown;
  } cases[] = {
      {"the choice green on the olive panel", colour_choice(), colour_panel(), colour_white()},
      {"the choice green on the lit row", colour_choice(), colour_panel_lit(), colour_black()},
      {"black on the olive panel", colour_black(), colour_panel(), colour_black()},
      {"the choice green on black", colour_choice(), colour_black(), colour_choice()},
      {"grey on white, 65 apart", grey, colour_white(), grey},
      {"white on white", colour_white(), colour_white(), colour_black()},
      {"black on black", colour_black(), colour_black(), colour_white()},
  };
  for (const auto& c : cases) EXPECT_EQ(colour_on(c.text, c.fill), c.shown) << c.what;
  EXPECT_EQ(colour_panel_choice(), colour_white());
}

}  // namespace
