// The bout's presentation: the message wait, the player's charge menus, the
// meeting rows of the panel view, the hand prompt's picture, the quit prompt
// and a whole shown day in both languages.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bout/driver/charge.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/driver/presentation.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "support/world_digest.h"
#include "ui/assets.h"
#include "ui/present.h"
#include "day_fixture.h"
#include "driver_fixture.h"

namespace driver_test {
namespace {

namespace t = plat::test;
using namespace testing_support;

constexpr int kWait = 300;  // auto_advance_wait_ms of these tests

class MessageWaitTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    t::set_close_when_dry(false);
    auto_advance_wait_ms = kWait;
  }
};

// How long one wait lasts with input given as it starts.
TEST_F(MessageWaitTest, LastsTheWaitUnlessAProceedInputComesAfterARelease) {
  struct Case {
    const char* what;
    std::int32_t limit;
    std::function<void()> input;
    int least, most;
  };
  const std::vector<Case> cases = {
      {"no input", kWait, [] {}, kWait, kWait + 5},
      {"no input, the charge result's limit", 2 * kWait, [] {}, 2 * kWait, 2 * kWait + 5},
      {"Enter held from before", kWait,
       [] {
         t::queue_key_down(KEY_INPUT_RETURN);
         ProcessMessage();
       },
       kWait, kWait + 5},
      {"Enter pressed after a release", kWait,
       [] {
         t::queue_wait(50);
         t::queue_key_press(KEY_INPUT_RETURN);
       },
       50, 60},
      {"a click in the bout area", kWait,
       [] {
         t::queue_wait(20);
         t::queue_mouse_move(400, 200);
         t::queue_mouse_down(MOUSE_INPUT_LEFT);
       },
       20, 30},
      {"Space is no proceed input", kWait,
       [] {
         t::queue_wait(20);
         t::queue_key_press(KEY_INPUT_SPACE);
       },
       kWait, kWait + 5},
      {"a click outside the bout area", kWait,
       [] {
         t::queue_wait(20);
         t::queue_click(100, 400);
       },
       kWait, kWait + 5},
      // The wait saw it, then the pump before the proceed test took long: still
      // held there.
      {"a quick Enter while the pumps are slow", kWait,
       [] {
         t::set_pump_ms(60);
         t::queue_wait(20);
         t::queue_quick_key_presses(KEY_INPUT_RETURN, 1, 120);
       },
       20, kWait - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    layout_check(false);  // the wait is timed over an empty picture, not a screen
    auto_advance_wait_ms = kWait;
    c.input();
    CheckHitKeyAll();  // the game has looked: a key down now is held from before
    present_frame();
    const int start = GetNowCount();
    EXPECT_TRUE(message_wait(c.limit));
    const int took = GetNowCount() - start;
    EXPECT_GE(took, c.least);
    EXPECT_LE(took, c.most);
  }
}

TEST_F(MessageWaitTest, AClosedWindowEndsIt) {
  t::queue_close();
  EXPECT_FALSE(message_wait(kWait));
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- the player's charge menus ------------------------------------------------------

class ChargeMenuTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // The views pump between their waits: a dry queue is no closed window,
    // and a view that misses its input ends after a while.
    t::set_close_when_dry(false);
    t::set_window_gone_after_polls(200000);
    click_tables_fill();
    sikona_table[1] = {'A'};
    sikona_table[2] = {'B'};
    rec(kA).sikona_no = 1;
    rec(kB).sikona_no = 2;
    for (int e : {4976, 4979, 5025, 5030, 5076, 5079, 5125, 5130}) set_entry(e, entry_name(e) + " %s");
    tatiai_pattern_a = tatiai_pattern_b = 7;
  }
  // Each input queued when a picture is presented with nothing queued: the
  // player answers what he sees.
  static void answers(std::vector<std::function<void()>> inputs) {
    auto left = std::make_shared<std::vector<std::function<void()>>>(std::move(inputs));
    t::add_present_hook([left](const std::uint32_t*) {
      if (t::queued_events() != 0 || left->empty()) return;
      left->front()();
      left->erase(left->begin());
    });
  }
  static std::function<void()> at(int x, int y, int buttons = MOUSE_INPUT_LEFT) {
    return [=] { t::queue_click(x, y, buttons); };
  }
  struct FrameText {
    std::size_t frame;
    const char* text;
    int x, y;
  };
  // `count` pictures were presented, each holding its texts.
  void expect_frames(std::initializer_list<FrameText> expected, std::size_t count) {
    ASSERT_EQ(frames.size(), count);
    for (const FrameText& e : expected)
      EXPECT_TRUE(frame_has(frames[e.frame], e.text, e.x, e.y)) << e.frame << " " << e.text;
  }
  static void keys(std::initializer_list<int> held) {
    for (int k : held) t::queue_key_down(k);
    for (int k : held) t::queue_key_up(k);
  }
};

TEST_F(ChargeMenuTest, KeysAndRowsChooseTheOptionsOfEachMenu) {
  struct Case {
    const char* what;
    std::function<void()> formation, kind;
    int plan;
  };
  const std::vector<Case> cases = {
      {"keypad 8 twice", [] { keys({72}); }, [] { keys({72}); }, 0},
      {"2 then 0", [] { keys({3}); }, [] { keys({11}); }, 19},
      {"K then M", [] { keys({37}); }, [] { keys({50}); }, 19},
      {"O and U held: the lower option",
       [] {
         keys({24, 22});
       },
       [] { keys({23}); }, 4 * 1 + 1},
      {"keypad 6, then keypad 5", [] { keys({77}); }, [] { keys({76}); }, 4 * 1 + 1},
      {"4, then I", [] { keys({5}); }, [] { keys({23}); }, 4 * 2 + 1},
      // The kind table's keys do nothing in the aim menu, and the aim
      // menu's keys of options 1 and 2 nothing in the kind menu.
      {"M, keypad 0 and 0 do nothing, then I",
       [] {
         keys({50});
         keys({82});
         keys({11});
         keys({23});
       },
       [] {
         keys({24});
         keys({22});
         keys({77});
         keys({75});
         keys({7});
         keys({5});
         keys({37});
       },
       4 * 3 + 2},
      {"right column of row 4, left of row 3", [] { click_button_a(9); }, [] { click_button_a(6); }, 4 * 4 + 3},
      {"a right click on a row does nothing",
       [] {
         t::queue_click(40, 100, MOUSE_INPUT_RIGHT);
         click_button_a(2);
       },
       [] { click_button_a(1); }, 4 * 1 + 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    SetUp();
    rec(kA).sousaflag = 1;
    c.formation();
    c.kind();
    ASSERT_TRUE(player_charge_menus(kA, kB));
    EXPECT_EQ(tatiai_pattern_a, c.plan);
    EXPECT_EQ(tatiai_pattern_b, 7);
  }
}

TEST_F(ChargeMenuTest, BothSidesChooseAFirstAndEachMenuNamesItsChooser) {
  rec(kA).sousaflag = rec(kB).sousaflag = 1;
  keep_frames();
  keys({9});
  keys({6});
  keys({3});
  keys({11});
  ASSERT_TRUE(player_charge_menus(kA, kB));
  EXPECT_EQ(tatiai_pattern_a, 1);
  EXPECT_EQ(tatiai_pattern_b, 19);
  expect_frames({{0, "E4976 A", 187, 369},
                 {0, "E4979 A", 3, 65},
                 {0, "E4984", 3, 97 + 19 * 4},
                 {1, "E5025 A", 187, 369},
                 {1, "E5029", 187, 460},
                 {2, "E5076 B", 187, 369},
                 {3, "E5134", 3, 97 + 19 * 3}},
                4);
}

TEST_F(ChargeMenuTest, TheRingNameOpensThePanelViewAndTheMenuIsDrawnAgain) {
  rec(kA).sousaflag = 1;
  rec(kA).kansenflag = 1;  // a watched bout: its view shows the captions clicked
  keep_frames();
  const auto key = [](int k) { return [k] { t::queue_key_press(k); }; };
  // a's name, back, an aim; b's name from the kind menu, back, a kind.
  answers({at(200, 45), at(10, 25), key(9), at(420, 45), at(10, 25), key(9)});
  ASSERT_TRUE(player_charge_menus(kA, kB));
  EXPECT_EQ(tatiai_pattern_a, 0);
  expect_frames({{1, "E4995", 0, 20}, {2, "E5014", 187, 369}, {4, "E5045", 0, 20}, {5, "E5073", 3, 97 + 19 * 3}}, 6);
}

TEST_F(ChargeMenuTest, AClosedWindowEndsTheBoutBeforeAnyRecordChanged) {
  rec(kA).sousaflag = 1;
  const SakusenRecord before = tactic(kA);
  t::queue_close();
  EXPECT_EQ(bout_run(kA, kB), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(std::memcmp(&tactic(kA), &before, sizeof before), 0);
}

TEST_F(ChargeMenuTest, TheMenuPlanReachesTheChargeAndFastForwardSkipsIt) {
  pattern_tables_fill();
  rec(kA).sousaflag = 1;
  tatiaisettei = {0, 0, 0};  // no variation by a roll
  keys({37});                // both inside
  keys({72});                // soft
  bout_run(kA, kB);
  EXPECT_NE(find_drawn("E4976 A"), nullptr);
  EXPECT_EQ(bout_context.tatiai_nerai_a == 4 || bout_context.tatiai_nerai_b == 4, true);

  restart_program();
  SetUp();
  rec(kA).sousaflag = 1;
  fast_forward_mode = kFastForwardOn;
  const int r = bout_run(kA, kB);
  EXPECT_TRUE(r == 1 || r == 2);
  EXPECT_EQ(find_drawn("E4976 A"), nullptr);
}

// ---- the Esc test and the intro -----------------------------------------------------

class EscTest : public ChargeMenuTest {
 protected:
  // Esc held while the bout checks its keys, then `answer` typed into the
  // prompt it opens.
  static void esc_held(const char* answer) {
    t::queue_key_down(KEY_INPUT_ESCAPE);
    ProcessMessage();
    CheckHitKeyAll();
    t::queue_key_up(KEY_INPUT_ESCAPE);
    t::queue_text(answer);
  }
  // Every step of a watched bout the player takes part in: the intro with
  // its panel views, both charge menus, the charge's result and outcome,
  // each branch's step message and notice, and the hand prompts of both
  // phases with the AI guide on.
  void every_step_shown() {
    rec(kA).kansenflag = 1;
    rec(kA).sousaflag = rec(kB).sousaflag = 1;
    extra_bout_flag = 1;
    const auto key = [](int k) { return [k] { t::queue_key_press(k); }; };
    answers({key(KEY_INPUT_RETURN), at(200, 45), at(10, 25), key(9), at(420, 45), at(10, 25), key(9), key(9), key(9)});
    ASSERT_TRUE(bout_intro_screen(kA, kB));
    ASSERT_TRUE(player_charge_menus(kA, kB));
    charge_events_a = {1, 1, 1, 1};
    charge_events_b = {1, 1, 1, 1};
    auto_advance_wait_ms = 1;
    ASSERT_TRUE(charge_result_display(kA, kB));
    ASSERT_TRUE(charge_outcome_message(kA, kB, true));
    for (ChoiceBranch branch : {kBranchLearning, kBranchRule, kBranchNetwork, kBranchPlan, kBranchHand}) {
      ASSERT_TRUE(exchange_step_message(kA, kB, branch, 0));
      ASSERT_TRUE(exchange_notice(kA, kB, branch, 100));
    }
    memoryfusokuflag = 0;
    aiguidesettei = 1;
    for (int phase : {kHanare, kKumiai}) {
      bout_context.phase = phase;
      ASSERT_TRUE(hand_prompt_show(kA, kB, kOsi));
    }
  }
};

TEST_F(EscTest, TheQuitPromptEndsTheProgramOrLetsTheBoutGoOn) {
  struct Case {
    const char* answer;
    bool watched;
    bool goes_on;
    int after;  // the entry drawn after the prompt, 0 none
  };
  for (const Case c : {Case{"1", false, false, 5270}, Case{"0", false, true, 5271}, Case{"0", true, true, 0}}) {
    SCOPED_TRACE(std::string(c.answer) + (c.watched ? " watched" : ""));
    restart_program();
    SetUp();
    rec(kA).kansenflag = c.watched ? 1 : 0;
    esc_held(c.answer);
    EXPECT_EQ(bout_esc_check(kA, kB), c.goes_on);
    EXPECT_EQ(game_state == kGameStateQuit, !c.goes_on);
    EXPECT_TRUE(drawn_at("E5266", 187, 369));
    EXPECT_EQ(find_entry(5270) != nullptr, c.after == 5270);
    EXPECT_EQ(find_entry(5271) != nullptr, c.after == 5271);
  }
}

// While fast-forwarding, Esc opens the status screen in place of the quit
// prompt; the bout goes on after it, with the fast forward or without.
TEST_F(EscTest, WhileFastForwardingEscOpensTheStatusScreen) {
  for (const char* answer : {"0", "1"}) {
    SCOPED_TRACE(answer);
    restart_program();
    SetUp();
    fast_forward_mode = kFastForwardOn;
    fast_forward_day = 3;
    esc_held(answer);
    EXPECT_TRUE(bout_esc_check(kA, kB));
    EXPECT_NE(game_state, kGameStateQuit);
    EXPECT_TRUE(t::text_was_drawn("E5371"));
    EXPECT_FALSE(t::text_was_drawn("E5266"));
    EXPECT_EQ(fast_forward_mode, answer[0] == '0' ? kFastForwardOn : kFastForwardOff);
  }
  // Esc not held: nothing.
  t::clear_drawn_text();
  EXPECT_TRUE(bout_esc_check(kA, kB));
  EXPECT_TRUE(t::drawn_text().empty());
}

TEST_F(EscTest, TheIntroOpensTheFiltersAndThePanelsAndGoesOnWithEnter) {
  rec(kA).kansenflag = 1;
  set_entry(5176, "E5176 %s %s");
  set_entry(5182, "E5182 %s %s");
  set_entry(5215, "E5215 %s %s");
  keep_frames();
  const auto key = [](int k) { return [k] { t::queue_key_press(k); }; };
  // Esc: the filter editor, left by its back button; a's name: the panel
  // view, left by its back label; Enter.
  answers({key(KEY_INPUT_ESCAPE), [] { click_button_a(16); }, at(200, 45), at(10, 25), key(KEY_INPUT_RETURN)});
  ASSERT_TRUE(bout_intro_screen(kA, kB));
  expect_frames({{0, "E5176 A B", 187, 369},
                 {0, "E5181", 187, 449},
                 {2, "E5182 A B", 187, 369},
                 {3, "E5196", 0, 20},
                 {4, "E5215 A B", 187, 369},
                 {4, "E5220", 187, 449}},
                5);
}

// The intro's help lines name what its picture offers: it draws no tab row,
// so no line sends the player to the proceed tab (a message goes on with
// Enter or a click on the ring). Each of its three drawings, in both
// languages with the supplied texts.
TEST_F(EscTest, TheIntroNamesOnlyWhatItDraws) {
  ASSERT_TRUE(folder.copy_supplied("lang"));
  for (const std::uint8_t language : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(language == 0 ? "Japanese" : "English");
    restart_program();
    SetUp();
    langmode = language;
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    rec(kA).kansenflag = 1;
    keep_frames();
    const auto key = [](int k) { return [k] { t::queue_key_press(k); }; };
    answers({key(KEY_INPUT_ESCAPE), [] { click_button_a(16); }, at(200, 45), at(10, 25), key(KEY_INPUT_RETURN)});
    ASSERT_TRUE(bout_intro_screen(kA, kB));
    frame_keep(std::string("bout_intro_") + (language == 0 ? "jpn" : "eng"));  // its last drawing
    // The English caption also begins a sentence's word in lower case.
    const auto folded = [language](std::string text) {
      if (language == 1)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
      return text;
    };
    const std::string caption = caption_table[8].data();  // the proceed tab's, as the tab row draws it
    const std::string tab = folded(caption);
    for (const Frame& frame : frames) {
      for (const DrawnText& d : frame) {
        EXPECT_NE(d.text, caption) << "the tab is drawn";
        if (d.x != 187 || d.y < 385) continue;
        EXPECT_EQ(folded(d.text).find(tab), std::string::npos) << plat::utf8_from_cp932(d.text);
      }
    }
  }
}

// Every screen of the bout with the supplied texts of both languages: the
// fixture's checks fail a line past the right edge or a format whose
// conversions do not take the arguments given.
TEST_F(EscTest, TheSuppliedTextsFitAndTakeTheirArguments) {
  ASSERT_TRUE(folder.copy_supplied("lang"));
  for (std::uint8_t language : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(int(language));
    restart_program();
    SetUp();
    langmode = language;
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    sikona_table[1] = {'\x8b', '\x67', '\x8e', '\x52', '\x8e', '\x52'};  // three double-byte characters
    every_step_shown();
    check_drawn_text();
    check_format_mismatches();
  }
}

// The same steps on the world with the longest data of each language, under
// the layout check, with the quit prompt and the fast forward's status screen.
TEST_F(EscTest, EveryStepAsAPlayerSeesIt) {
  ASSERT_TRUE(folder.copy_supplied("graph"));
  sweep([&](std::uint8_t) {
    assets_load();
    // The bout's copies of the two records, as the bout takes them.
    rikisi_bout_copy[0] = rec(kA);
    rikisi_bout_copy[1] = rec(kB);
    every_step_shown();
    for (const int ff : {kFastForwardOff, kFastForwardOn}) {
      fast_forward_mode = ff;
      fast_forward_day = 15;
      esc_held("0");
      EXPECT_TRUE(bout_esc_check(kA, kB));
    }
  });
}

// The crowd: its murmur loops from the intro on, and a step's commentary
// brings the reaction of the side the ring position moved towards; nothing
// with the sound off.
TEST_F(EscTest, TheCrowdMurmursAndReactsToTheRingPosition) {
  ASSERT_TRUE(folder.copy_supplied("sound"));
  const std::pair<int, const char*> sounds[] = {{kSlotCrowdLow, paths.kansei_low_ogg},
                                                {kSlotCrowdMiddleRight, paths.kansei_middle_r_ogg},
                                                {kSlotCrowdMiddleLeft, paths.kansei_middle_l_ogg}};
  for (const auto& [slot, path] : sounds) {
    asset_handle[static_cast<std::size_t>(slot)] = LoadSoundMem(path);
    ASSERT_NE(asset_handle[static_cast<std::size_t>(slot)], -1) << path;
  }
  const auto playing = [](int slot) { return CheckSoundMem(asset_handle[static_cast<std::size_t>(slot)]) == 1; };
  const auto hush = [&] {
    for (const auto& [slot, path] : sounds) StopSoundMem(asset_handle[static_cast<std::size_t>(slot)]);
  };
  rec(kA).kansenflag = 1;
  auto_advance_wait_ms = 1;
  struct Case {
    int bgm, before, after;
    bool right, left;
  };
  const Case cases[] = {
      {1, 0, 1, false, true}, {1, 0, -1, true, false}, {1, 2, 2, false, false}, {0, 0, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bgm) + " " + std::to_string(c.before) + ">" + std::to_string(c.after));
    hush();
    bgm_on = c.bgm;
    t::queue_quick_key_press(KEY_INPUT_RETURN);
    ASSERT_TRUE(bout_intro_screen(kA, kB));
    EXPECT_EQ(playing(kSlotCrowdLow), c.bgm == 1);
    bout_context.ring_pos = c.after;
    ASSERT_TRUE(exchange_step_message(kA, kB, kBranchRule, c.before));
    EXPECT_EQ(playing(kSlotCrowdMiddleRight), c.right);
    EXPECT_EQ(playing(kSlotCrowdMiddleLeft), c.left);
  }
  hush();
}

// ---- the panel view's meeting rows ----------------------------------------------------

TEST(MeetingRows, EachRowIsAnEarlierTournament) {
  struct Case {
    std::int32_t year, month;
    int k;
    std::optional<PastTournament> expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {5, 1, 0, PastTournament{4, 11}},   // January: the previous November
      {5, 3, 0, PastTournament{5, 1}},
      {5, 11, 4, PastTournament{5, 1}},
      {5, 11, 5, PastTournament{4, 11}},  // six back: a year earlier
      {5, 8, 0, PastTournament{5, 7}},    // the champions month: the most recent first
      {5, 8, 3, PastTournament{5, 1}},
      {5, 1, 14, PastTournament{2, 7}},
      {1, 1, 0, std::nullopt},            // before year 1: none
      {1, 5, 2, std::nullopt},
      {1, 5, 1, PastTournament{1, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + " row " + std::to_string(c.k));
    year = c.year;
    month = c.month;
    EXPECT_EQ(meeting_row_tournament(c.k), c.expected);
  }
}

class PanelViewTest : public ChargeMenuTest {};

// This tournament's row answers only in a play-off outside month 8; an
// earlier row always redraws the view.
TEST_F(PanelViewTest, TheCurrentRowAnswersOnlyInAPlayOffOutsideMonthEight) {
  struct Case {
    std::int32_t month, special;
    bool opens;
  };
  for (const Case c : {Case{5, 1, true}, Case{8, 1, false}, Case{5, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.special));
    restart_program();
    SetUp();
    year = 3;
    month = c.month;
    extra_bout_flag = c.special;
    // A row that opens shows the past-bout view, here its message that no
    // recordings are kept, which the key after the click dismisses.
    const auto row = [](int y) {
      return [y] {
        t::queue_click(300, y, MOUSE_INPUT_RIGHT);
        t::queue_key_press(KEY_INPUT_RETURN);
      };
    };
    answers({row(115), row(130), at(10, 25)});
    ASSERT_TRUE(wrestler_panel_view(kA, kB, {5188, 5197, 5206}));
    EXPECT_EQ(find_entry(5197) != nullptr, c.opens);
    EXPECT_NE(find_entry(5206), nullptr);
    EXPECT_TRUE(message_pair_shown(8814));
  }
}

TEST_F(PanelViewTest, StableLinesFollowTheOfferRule) {
  heya_name[3] = {'H'};
  heya_name[0] = {'O'};
  for (int e : {5190, 5192, 5193, 5195}) set_entry(e, entry_name(e) + " %s");
  for (int e : {5191, 5194}) set_entry(e, entry_name(e) + " %s %d");
  rec(kA).heyaID = 0;
  rec(kB).heyaID = 3;
  struct Case {
    std::uint8_t offer_flag;
    std::int32_t balance;
    const char* b_line;
  };
  for (const Case c : {Case{0, 4, "E5193 H"}, Case{1, -2, "E5194 H -2"}, Case{1, 0, "E5195 H"}}) {
    SCOPED_TRACE(c.b_line);
    own_heya = 0;
    heya_table[0].offer_flag = c.offer_flag;
    heya_table[0].offer_balance[3] = c.balance;
    t::clear_drawn_text();
    answers({at(10, 25)});
    ASSERT_TRUE(wrestler_panel_view(kA, kB, {5188, 5197, 5206}));
    EXPECT_TRUE(drawn_at("E5190 O", 0, 72));
    EXPECT_TRUE(drawn_at(c.b_line, 359, 72));
  }
}

// ---- the hand prompt ----------------------------------------------------------------

class HandPromptTest : public ChargeMenuTest {};

TEST_F(HandPromptTest, PhasesDrawTheirLabelsAndGreyForABeltHeld) {
  for (int e : {5487, 5488, 5491, 5495, 5496, 5497, 5498, 5499, 5500, 5501, 5502, 5503, 5504, 5507})
    set_entry(e, entry_name(e) + " %d");
  set_entry(5506, "E5506 %s");
  const unsigned green = GetColor(0, 230, 0), grey = GetColor(120, 120, 120);
  memoryfusokuflag = 0;
  aiguidesettei = 1;
  bout_context.phase = kHanare;
  ASSERT_TRUE(hand_prompt_show(kA, kB, kKumi));
  expect_drawn("E5484", 187, 369, GetColor(190, 190, 190));
  expect_drawn("E5487 8", 3, 97, green);
  expect_drawn("E5488 5", 3, 116, green);
  EXPECT_TRUE(drawn_at("E5491 5", 84, 344));
  EXPECT_EQ(find_entry(5492), nullptr);

  t::clear_drawn_text();
  bout_context.phase = kKumiai;
  bout_context.migite_self = kUwate;
  bout_context.hidarite_self = kSoto;
  aiguidesettei = 0;  // no suggestion
  ASSERT_TRUE(hand_prompt_show(kA, kB, kSeme));
  expect_drawn("E5499 6", 3, 173, grey);
  expect_drawn("E5502 4", 3, 249, green);
  expect_drawn("E5504 1", 3, 268, green);
  EXPECT_EQ(times_drawn("E5498 6"), 0);
  EXPECT_EQ(times_drawn("E5505"), 0);

  t::clear_drawn_text();
  bout_context.hidarite_self = kSitate;
  aiguidesettei = 1;
  ASSERT_TRUE(hand_prompt_show(kA, kB, kSeme));
  expect_drawn("E5503 4", 3, 249, grey);
  EXPECT_TRUE(drawn_at("E5505", 3, 306));
  EXPECT_TRUE(drawn_at("E5507 8", 84, 344));
}

}  // namespace
}  // namespace driver_test

namespace day_test {
namespace {

namespace t = plat::test;
using namespace testing_support;

class ShownDay : public DayTest {
 protected:
  // The day on the generated world, every bout shown or none; the player
  // presses Enter at every picture and, once, holds Esc into an exchange
  // and answers 0 at the quit prompt.
  WorldImage day_played(bool shown, std::uint8_t language) {
    restart_program();
    langmode = language;
    EXPECT_TRUE(folder.copy_supplied("lang"));
    EXPECT_EQ(ui_text_load(), 0);
    generated_world();
    bout_filters.fill(shown ? 1 : 0);
    auto_advance_wait_ms = 1;
    t::set_close_when_dry(false);
    t::set_window_gone_after_polls(20000000);
    const std::string first_actor = ui(5265);
    const std::string prompt = ui(5266);
    esc_given = prompt_seen = false;
    t::add_present_hook([this, first_actor, prompt](const std::uint32_t*) {
      if (t::queued_events() != 0) return;
      if (!prompt_seen && find_drawn(prompt) != nullptr) {
        prompt_seen = true;
        t::queue_key_up(KEY_INPUT_ESCAPE);
        t::queue_text("0");
        return;
      }
      if (!esc_given && t::present_count() > 50) {
        esc_given = true;
        t::queue_key_down(KEY_INPUT_ESCAPE);
        return;
      }
      t::queue_quick_key_press(KEY_INPUT_RETURN);
    });
    const int start = GetNowCount();
    fight();
    took_ms = GetNowCount() - start;
    EXPECT_EQ(game_state, kGameStateRunning);
    bout_filters.fill(0);
    return world_image();
  }
  bool esc_given = false;
  bool prompt_seen = false;
  int took_ms = 0;
};

TEST_F(ShownDay, EveryBoutShownEndsInTheWorldOfNoneShown) {
  for (std::uint8_t language : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(language == 1 ? "English" : "Japanese");
    const WorldImage silent = day_played(false, language);
    const int silent_ms = took_ms;
    const WorldImage watched = day_played(true, language);
    EXPECT_TRUE(prompt_seen);
    // Each message of the day waited out its millisecond and more.
    EXPECT_GT(took_ms, silent_ms + 2000);
    EXPECT_TRUE(world_image_difference(silent, watched).empty()) << world_image_difference(silent, watched);
  }
}

}  // namespace
}  // namespace day_test
