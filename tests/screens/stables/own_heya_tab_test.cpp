// The own-stable tab: the training grid and its views, every way out writing
// the plan (a closed window or a failed write leaving the old file), the
// tactic mode switch by language and memory mode, access by play mode, edit
// lock and stable, the tactic editor by mode, the bout offer's conditions,
// the own wrestler's retirement, renaming in both interfaces, the AI tools
// leaving the browser where it was, the wrestler editor's rebuilds, the
// screens it opens, and both languages on the real text tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/editor_flags.h"
#include "model/keiko_plan.h"
#include "model/sakusen.h"
#include "model/settings.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "screens/stables/links.h"
#include "screens/stables/own_heya_tab.h"
#include "screens/wrestlers/rikisi_page.h"
#include "support/wrestler_slots.h"
#include "ui/kanji_keyboard.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

constexpr int kOwn = 54;    // a wrestler of own_heya 0
constexpr int kOther = 45;  // of stable 45: page 1, slot 5 of the stables tab
constexpr const char* kPlanFile = "data/dat/training.dat";

const Point kModeSwitch{200, 95};
const Point kTacticEditor{440, 95};
const Point kEditorButton{480, 32};
const Point kCornerButton{615, 377};
const Point kTrainingView{355, 357};
const Point kNormalView{300, 357};
Point tab_point(int tab) { return {3 + 90 * tab + 45, 12}; }
Point cell_point(const KeikoPlanCell& c) { return {keiko_cell_x(c) + 5, keiko_cell_y(c) + 5}; }

using testing_support::rec;
SakusenRecord& tactic(int s) { return sakusen_table[static_cast<std::size_t>(s)]; }

class OwnHeyaTab : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    own_heya = 0;
    selected_rikisi = kOwn;
    rikisi_list_mode = 0;
    day = 1;
    for (auto& r : rikisi_table) r.aite.fill(-1);
    saved_tools = own_heya_tools;
  }
  void TearDown() override {
    own_heya_tools = saved_tools;
    StableScreens::TearDown();
  }
  static void run() {
    screen_id = ScreenId::own_heya_tab;
    own_heya_tab_run();
  }
  // One queued press, then the system tab; the tab run.
  static void run_after(Point p) {
    tap(p);
    leave_by_tab();
    run();
  }
  static void run_after_button_a(int i) {
    tap_button_a(i);
    leave_by_tab();
    run();
  }
  std::string plan_file() const { return folder.exists(kPlanFile) ? folder.read_file(kPlanFile) : std::string(); }
  static std::string plan_bytes() {
    const std::vector<std::uint8_t> b = keiko_plan_bytes();
    return {b.begin(), b.end()};
  }
  void plan_file_remove() const { std::filesystem::remove(folder / kPlanFile); }
  // After the window closed: the kit started again, the world as it was.
  void reopen() {
    restart_kit();
    fonts_create();
    game_state = kGameStateRunning;
  }
  OwnHeyaTools saved_tools{};
};

TEST_F(OwnHeyaTab, TrainingGridAnswersOnlyInTheTrainingView) {
  const KeikoPlanCell first = kKeikoPlanCells[0], last = kKeikoPlanCells.back();
  rikisi_page_training = 0;
  tap(cell_point(first));  // not shown: nothing
  tap(kTrainingView);
  tap(cell_point(first));
  tap(cell_point(first));
  tap(cell_point(last));
  tap(kNormalView);
  tap(cell_point(last));  // not shown again
  leave_by_tab();
  run();
  EXPECT_EQ(rikisi_page_training, 0);
  EXPECT_EQ(keiko_plan[kOwn][static_cast<std::size_t>(first.slot)], 2);
  EXPECT_EQ(keiko_plan[kOwn][static_cast<std::size_t>(last.slot)], 1);
  EXPECT_EQ(keiko_plan[kOwn][kKeikoTotalSlot], 3);  // recomputed when drawn

  // The training view stays for the next visit; the total's colour by stamina.
  rikisi_page_training = 1;
  for (int k = 0; k < 8; ++k) keiko_plan[kOwn][static_cast<std::size_t>(kKeikoPlanCells[k].slot)] = 5;
  keiko_plan[kOwn][static_cast<std::size_t>(last.slot)] = 0;
  for (const std::int32_t stamina : {200, 201}) {
    rec(kOwn).nouryoku.sutamina = stamina;
    leave_by_tab();
    run();
    EXPECT_EQ(plat::test::pixel(359, 222), stamina == 200 ? 0xFF0000u : 0xFFFF00u) << stamina;
  }
  // Past 40 steps any click sets its cell to 0.
  run_after(cell_point(last));
  EXPECT_EQ(keiko_plan[kOwn][static_cast<std::size_t>(last.slot)], 0);
  run_after(cell_point(kKeikoPlanCells[0]));
  EXPECT_EQ(keiko_plan[kOwn][static_cast<std::size_t>(kKeikoPlanCells[0].slot)], 0);
}

TEST_F(OwnHeyaTab, EveryWayOutWritesThePlanWithTheClicks) {
  struct Case {
    const char* what;
    int rikisi;
    std::function<void()> out;
    ScreenId want;
  };
  const std::vector<Case> cases = {
      {"faction list", kOwn, [] { tap_centre(200, 460, 280, 476); }, ScreenId::heya_list},
      {"elder-stock list", kOwn, [] { tap_centre(300, 460, 380, 476); }, ScreenId::tosiyori_list},
      {"stable link", kOther, [] { tap_centre(187, 72, 298, 87); }, ScreenId::heya_tab},
      {"system tab", kOwn, [] { tap(tab_point(kTabSystem)); }, ScreenId::system_tab},
      {"stables tab", kOwn, [] { tap(tab_point(kTabHeya)); }, ScreenId::heya_tab},
      {"banzuke tab", kOwn, [] { tap(tab_point(kTabBanduke)); }, ScreenId::banduke_tab},
      {"records tab", kOwn, [] { tap(tab_point(kTabKiroku)); }, ScreenId::kiroku_tab},
      {"game tab", kOwn, [] { tap(tab_point(kTabGame)); }, ScreenId::season},
      {"proceed tab", kOwn, [] { tap(tab_point(kTabProceed)); }, ScreenId::proceed},
      {"Enter", kOwn, [] { key(KEY_INPUT_RETURN); }, ScreenId::proceed},
      {"keypad Enter", kOwn, [] { key(KEY_INPUT_NUMPADENTER); }, ScreenId::proceed},
      {"a tab of the withdrawal history", kOwn,
       [this] {
         folder.write_file("data/dat/kyuujou" + std::to_string(kOwn) + ".dat", "");
         tap_centre(400, 460, 480, 476);
         tap(tab_point(kTabBanduke));
       },
       ScreenId::banduke_tab},
  };
  rikisi_page_training = 1;
  const KeikoPlanCell cell = kKeikoPlanCells[4];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plan_file_remove();
    selected_rikisi = c.rikisi;
    auto& row = keiko_plan[static_cast<std::size_t>(c.rikisi)];
    row[static_cast<std::size_t>(cell.slot)] = 2;
    rec(300).sousaflag = 1;  // hand-operated, not watched
    rec(300).kansenflag = 0;
    tap(cell_point(cell));
    tap(tab_point(kTabOwnHeya));  // its own tab does not leave
    c.out();
    run();
    EXPECT_EQ(screen_id, c.want);
    EXPECT_EQ(row[static_cast<std::size_t>(cell.slot)], 3);
    const std::string file = plan_file();
    EXPECT_EQ(file.size(), kKeikoPlanBytes);
    EXPECT_TRUE(file == plan_bytes());
    EXPECT_EQ(file[(static_cast<std::size_t>(c.rikisi) * kKeikoPlanCols + static_cast<std::size_t>(cell.slot)) * 4], 3);
    EXPECT_EQ(rec(300).kansenflag, 1);
  }
  // The stable link on the wrestler's stable.
  heya_page_no = heya_page_row = selected_heya = 0;
  selected_rikisi = kOther;
  run_after({200, 78});
  EXPECT_EQ(screen_id, ScreenId::heya_tab);
  EXPECT_EQ(selected_heya, 45);
  EXPECT_EQ(heya_page_no, 1);
  EXPECT_EQ(heya_page_row, 5);
}

TEST_F(OwnHeyaTab, ClosedWindowOrFailedWriteLeavesTheOldFile) {
  const std::string old(kKeikoPlanBytes, '\x07');
  folder.write_file(kPlanFile, old);
  rikisi_page_training = 1;
  tap(cell_point(kKeikoPlanCells[0]));  // then the queue runs dry: the window is gone
  run();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(keiko_plan[kOwn][0], 1);
  EXPECT_TRUE(plan_file() == old);

  // The temporary file cannot be made: the tab is left all the same.
  reopen();
  std::filesystem::create_directories(folder / (std::string(kPlanFile) + ".tmp"));
  tap(cell_point(kKeikoPlanCells[0]));
  leave_by_tab();
  run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(keiko_plan[kOwn][0], 2);
  EXPECT_TRUE(plan_file() == old);
}

TEST_F(OwnHeyaTab, ModeSwitchByLanguageAndMemoryMode) {
  using namespace sakusen_mode;
  struct Case {
    std::uint8_t lang;
    std::uint8_t memory_short;
    std::int8_t mode, sousa;
    std::int8_t want_mode, want_sousa;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, kitei, 0, kset, 0},     {1, 0, kitei, 0, sset, 0},     {1, 1, kitei, 0, sset, 0},
      {0, 1, kitei, 0, kset, 0},     {0, 0, kset, 0, sset, 0},      {1, 0, kset, 0, sset, 0},
      {0, 0, sset, 0, gakushuu, 0},  {0, 1, sset, 0, deep, 0},      {1, 1, sset, 0, deep, 0},
      {1, 0, sset, 0, gakushuu, 0},  {0, 0, gakushuu, 0, deep, 0},  {0, 0, deep, 0, kitei, 1},
      {0, 0, kitei, 1, kitei, 0},    {1, 1, kitei, 1, kitei, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << int{c.lang} << " short " << int{c.memory_short} << " mode "
                                    << int{c.mode} << " sousa " << int{c.sousa});
    langmode = c.lang;
    memoryfusokuflag = c.memory_short;
    tactic(kOwn).mode = c.mode;
    rec(kOwn).sousaflag = c.sousa;
    run_after(kModeSwitch);
    EXPECT_EQ(tactic(kOwn).mode, c.want_mode);
    EXPECT_EQ(rec(kOwn).sousaflag, c.want_sousa);
  }
  memoryfusokuflag = 0;
  langmode = 0;
}

TEST_F(OwnHeyaTab, ModeSwitchStepsOncePerPressAndHandOperationEndsIt) {
  using namespace sakusen_mode;
  const auto held = [](Point p, int ms) {
    plat::test::queue_mouse_move(p.x, p.y);
    plat::test::queue_mouse_down(MOUSE_INPUT_LEFT);
    plat::test::queue_wait(ms);
    plat::test::queue_mouse_up(MOUSE_INPUT_LEFT);
    settle();
  };
  // A slow click, shorter than a desktop's key repeat delay: one step.
  for (const int ms : {120, 250, 400}) {
    tactic(kOwn).mode = kitei;
    held(kModeSwitch, ms);
    leave_by_tab();
    run();
    EXPECT_EQ(tactic(kOwn).mode, kset) << ms << " ms";
  }
  // Held on, it steps once too: the pass's later steps come after its
  // 200 ms pause, within the repeat delay, and the next pass waits for the
  // release.
  tactic(kOwn).mode = kitei;
  held(kModeSwitch, 1300);
  leave_by_tab();
  run();
  EXPECT_EQ(tactic(kOwn).mode, kset);
  // From the last mode to hand operation.
  tactic(kOwn).mode = deep;
  held(kModeSwitch, 1300);
  leave_by_tab();
  run();
  EXPECT_EQ(tactic(kOwn).mode, kitei);
  EXPECT_EQ(rec(kOwn).sousaflag, 1);
  // The hand-operated state's click ends the switch for that pass.
  held(kModeSwitch, 1300);
  leave_by_tab();
  run();
  EXPECT_EQ(tactic(kOwn).mode, kitei);
  EXPECT_EQ(rec(kOwn).sousaflag, 0);
}

// Which buttons answer for a wrestler of the stable and one of another, by
// play mode and edit lock: the tactic buttons and the wrestler editor.
TEST_F(OwnHeyaTab, AccessByPlayModeEditLockAndStable) {
  struct Case {
    int rikisi;
    std::int32_t play_mode, edit_lock;
    bool tactics, editor;
  };
  // clang-format off
  const Case cases[] = {
      {kOwn, 0, 0, true, true},    {kOther, 0, 0, true, true},   {kOwn, 0, 1, true, false},
      {kOther, 0, 1, false, false}, {kOwn, 1, 0, true, false},   {kOther, 1, 0, false, false},
      {kOther, 1, 1, false, false},
  };
  // clang-format on
  rikisi_page_training = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rikisi << " play " << c.play_mode << " lock " << c.edit_lock);
    game_mode[kGameModePlayMode] = c.play_mode;
    game_mode[kGameModeOwnHeyaOnly] = c.edit_lock;
    selected_rikisi = c.rikisi;
    tactic(c.rikisi).mode = sakusen_mode::kitei;
    keiko_plan[static_cast<std::size_t>(c.rikisi)].fill(0);
    tap(cell_point(kKeikoPlanCells[0]));  // the grid answers for anyone
    run_after(kModeSwitch);
    EXPECT_EQ(tactic(c.rikisi).mode, c.tactics ? sakusen_mode::kset : sakusen_mode::kitei);
    EXPECT_EQ(keiko_plan[static_cast<std::size_t>(c.rikisi)][0], 1);

    // The tactic editor (kset: the K editor) and the wrestler editor each
    // open their screen, where the window then closes.
    plat::test::clear_drawn_text();
    run_after(kTacticEditor);
    EXPECT_EQ(find_entry(8297) != nullptr, c.tactics);
    reopen();

    edited_flag = 7;  // the editor clears it first
    run_after(kEditorButton);
    EXPECT_EQ(edited_flag != 7, c.editor);
    reopen();
  }
}

TEST_F(OwnHeyaTab, TacticEditorByMode) {
  using namespace sakusen_mode;
  struct Case {
    std::int8_t mode, sousa;
    int marker;  // an entry of the editor's picture; 0: none opens
  };
  const Case cases[] = {
      {kitei, 0, 8271}, {kset, 0, 8297}, {sset, 0, 8371}, {gakushuu, 0, 0}, {deep, 0, 0}, {kitei, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.mode} << " " << int{c.sousa});
    tactic(kOwn).mode = c.mode;
    rec(kOwn).sousaflag = c.sousa;
    plat::test::clear_drawn_text();
    sakusen_edited = 1;
    run_after(kTacticEditor);
    for (const int m : {8271, 8297, 8371}) EXPECT_EQ(find_entry(m) != nullptr, m == c.marker) << m;
    EXPECT_EQ(sakusen_edited, c.marker != 0 ? 0 : 1);
    reopen();
  }
}

TEST_F(OwnHeyaTab, BoutOfferOnlyForTodaysUndecidedBoutOfTheStable) {
  struct Case {
    const char* what;
    std::int32_t play_mode, day;
    int rikisi;
    std::int32_t aite;
    std::int8_t won, lost;
    bool offered;
  };
  const Case cases[] = {
      {"day 11", 0, 11, kOwn, 300, 0, 0, true},       {"day 25, play mode 1", 1, 25, kOwn, 300, 0, 0, true},
      {"play mode 2", 2, 13, kOwn, 300, 0, 0, false}, {"day 10", 0, 10, kOwn, 300, 0, 0, false},
      {"day 26", 0, 26, kOwn, 300, 0, 0, false},      {"other stable", 0, 13, kOther, 300, 0, 0, false},
      {"no bout", 0, 13, kOwn, -1, 0, 0, false},      {"absent opponent", 0, 13, kOwn, 999, 0, 0, false},
      {"won", 0, 13, kOwn, 300, 1, 0, false},         {"lost", 0, 13, kOwn, 300, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_mode[kGameModePlayMode] = c.play_mode;
    day = c.day;
    selected_rikisi = c.rikisi;
    RikisiRecord& r = rec(c.rikisi);
    r.aite.fill(-1);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    if (c.day >= 11 && c.day <= 25) {
      const std::size_t d = static_cast<std::size_t>(c.day - 11);
      r.aite[d] = c.aite;
      r.winflag[d] = c.won;
      r.lostflag[d] = c.lost;
    }
    EXPECT_EQ(rikisi_bout_offered(c.rikisi), c.offered);
    plat::test::clear_drawn_text();
    tap(kCornerButton);  // the request screen then sees the window close
    leave_by_tab();
    run();
    EXPECT_EQ(find_entry(610) != nullptr, c.offered);
    reopen();
  }
}

// In own-wrestler mode the corner button asks whether to retire the player's
// own wrestler: "Go back" returns to the tab with the game running, "retire"
// shows the career card and leaves the tab at once without writing the plan.
TEST_F(OwnHeyaTab, CornerButtonRetiresTheOwnWrestlerInOwnWrestlerMode) {
  const Point kRetire{250, 457}, kBack{400, 457};
  struct Case {
    const char* what;
    std::int32_t play_mode;
    int rikisi;
    bool asked;
  };
  const Case cases[] = {
      {"own wrestler", 2, kOwn, true},
      {"another stable's", 2, kOther, false},
      {"the player's stable run", 1, kOwn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_mode[kGameModePlayMode] = c.play_mode;
    selected_rikisi = c.rikisi;
    plat::test::clear_drawn_text();
    tap(kCornerButton);
    if (c.asked) tap(kBack);
    leave_by_tab();
    run();
    EXPECT_EQ(find_entry(4069) != nullptr, c.asked);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(screen_id, ScreenId::system_tab);
  }

  game_mode[kGameModePlayMode] = 2;
  selected_rikisi = kOwn;
  plan_file_remove();
  tap(kCornerButton);
  tap(kRetire);
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the career card
  run();
  EXPECT_NE(find_entry(4097), nullptr);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_FALSE(folder.exists(kPlanFile));
}

TEST_F(OwnHeyaTab, RenameInBothInterfaces) {
  langmode = 0;
  tap(200, 30);
  type("Hana");
  leave_by_tab();
  run();
  EXPECT_EQ(sikona(kOwn), "Hana");
  EXPECT_EQ(screen_id, ScreenId::system_tab);

  langmode = 1;
  plat::test::clear_drawn_text();
  tap(200, 30);
  tap(450, 470);  // "No I don't": typed
  type("Kaze");
  leave_by_tab();
  run();
  EXPECT_TRUE(drawn_at("Do you want to enter it in KANJI?", 187, 417));
  EXPECT_EQ(sikona(kOwn), "Kaze");

  tap(200, 30);
  tap(250, 470);  // "I love KANJI": the keyboard
  click(150, 5);  // the first character of its first page
  click(5, 50);   // confirm
  settle();
  leave_by_tab();
  run();
  EXPECT_EQ(sikona(kOwn), kanji_char(kanji_first_page * kanji_page_size));

  // The window gone at the prompt: the tab returns at once.
  tap(200, 30);
  run();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(sikona(kOwn), kanji_char(kanji_first_page * kanji_page_size));
  langmode = 0;
}

// The browser's places as a tool may leave them.
std::int32_t tool_calls = 0;
int moving_tool(std::int32_t rikisi) {
  ++tool_calls;
  EXPECT_EQ(rikisi, kOwn);
  for (std::int32_t* v :
       {&selected_rikisi, &rikisi_page_no, &rikisi_page_row, &own_list_row, &kansen_page_no, &kansen_page_row,
        &rinne_page_no, &rinne_page_row, &kyuujou_list_page, &kyuujou_list_row, &rikisi_list_mode}) {
    *v = 3;
  }
  return 0;
}

TEST_F(OwnHeyaTab, AiToolsLeaveTheBrowserWhereItWas) {
  own_heya_tools = {moving_tool, moving_tool};
  // clang-format off
  // The list shown goes back too: the picker may leave another one showing
  // another stable's wrestler.
  const std::array<std::int32_t*, 11> places = {&selected_rikisi, &rikisi_page_no,  &rikisi_page_row,
                                                &own_list_row,    &kansen_page_no,  &kansen_page_row,
                                                &rinne_page_no,   &rinne_page_row,  &kyuujou_list_page,
                                                &kyuujou_list_row, &rikisi_list_mode};
  // clang-format on
  std::array<std::int32_t, 11> before{};
  for (std::size_t i = 0; i < places.size(); ++i) *places[i] = i == 0 ? kOwn : static_cast<std::int32_t>(i);
  rikisi_list_mode = kListOwnHeya;
  for (std::size_t i = 0; i < places.size(); ++i) before[i] = *places[i];
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(int{lang});
    langmode = lang;
    tool_calls = 0;
    run_after({590, 440});  // AI training: Japanese only
    EXPECT_EQ(tool_calls, lang == 0 ? 1 : 0);
    run_after({420, 238});  // learned scores
    EXPECT_EQ(tool_calls, lang == 0 ? 2 : 1);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(*places[i], before[i]) << i;
  }
  langmode = 0;
  // The press that ends the viewer's wait goes on through the same pass:
  // here the faction list.
  tap(420, 238);
  tap_centre(200, 460, 280, 476);
  run();
  EXPECT_EQ(screen_id, ScreenId::heya_list);
  EXPECT_EQ(folder.exists(kPlanFile), true);
}

TEST_F(OwnHeyaTab, WrestlerEditorRebuildsTheReincarnationListAndHometowns) {
  rec(100).rinne = 1;
  rec(200).rinne = 1;
  rinne_count = 0;  // the list as it stood before the editor
  rikisi_list_mode = kListRinne;
  rinne_page_no = 0;
  rinne_page_row = 2;  // row 1
  rec(kOwn).hometown_no = 7;
  text_field_set(hometown_table[7], "Sapporoshi");
  tap(kEditorButton);
  tap_button_a(0);  // the editor's back
  leave_by_tab();
  run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(rinne_count, 2);
  EXPECT_EQ(rinne_list[0], 100);
  EXPECT_EQ(selected_rikisi, 200);
  EXPECT_EQ(std::string(hometown_label[kOwn].data()), "Sappor");

  // A place beyond the shrunk list takes its last entry.
  rec(200).rinne = 0;
  selected_rikisi = kOwn;
  tap(kEditorButton);
  tap_button_a(0);
  leave_by_tab();
  run();
  EXPECT_EQ(rinne_count, 1);
  EXPECT_EQ(selected_rikisi, 100);
}

// The browser's controls answer inside the tab: a list switch and a row,
// the watch button for another stable's wrestler in play mode 1, and the
// watch-off refusal of a hand-operated wrestler.
TEST_F(OwnHeyaTab, BrowserControlsInsideTheTab) {
  rikisi_list_mode = kListBanduke;
  own_list_row = 0;
  tap_centre(42, 56, 79, 78);  // list tab 1: the own stable
  leave_by_tab();
  run();
  EXPECT_EQ(rikisi_list_mode, kListOwnHeya);
  EXPECT_EQ(selected_rikisi, 0);
  run_after_button_a(2);  // its second row
  EXPECT_EQ(selected_rikisi, kOwn);
  EXPECT_EQ(own_list_row, 2);

  game_mode[kGameModePlayMode] = 1;
  selected_rikisi = kOther;
  rec(kOther).kansenflag = 0;
  run_after({570, 32});  // watch on
  EXPECT_EQ(rec(kOther).kansenflag, 1);
  EXPECT_EQ(kansen_count, 1);

  selected_rikisi = kOwn;
  rec(kOwn).sousaflag = 1;
  rec(kOwn).kansenflag = 1;
  plat::test::clear_drawn_text();
  run_after({615, 32});  // watch off: refused
  EXPECT_EQ(rec(kOwn).kansenflag, 1);
  EXPECT_TRUE(drawn_at(ui(7335), 187, 459));
}

// Whatever left another stable's wrestler selected over the own-stable list
// (a ceremony, a tool that kept the wrestler but not the list), the tab
// shows him in the ranking list, its tab lit and his row chosen; an own
// wrestler keeps the own-stable list.
TEST_F(OwnHeyaTab, TheListShownHoldsTheWrestlerShown) {
  struct Case {
    const char* name;
    int selected;
    std::int32_t list_mode;  // after the tab's picture
  };
  const std::vector<Case> cases = {
      {"another stable's wrestler", kOther, kListBanduke},
      {"an own wrestler", kOwn, kListOwnHeya},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selected_rikisi = c.selected;
    rikisi_list_mode = kListOwnHeya;
    rikisi_page_no = 0;
    rikisi_page_row = 0;
    leave_by_tab();
    run();
    EXPECT_EQ(selected_rikisi, c.selected);
    EXPECT_EQ(rikisi_list_mode, c.list_mode);
    if (c.list_mode == kListBanduke) {
      EXPECT_EQ(rikisi_page_no, rec(c.selected).banduke_jun / 20);
      EXPECT_EQ(rikisi_page_row, 2 * (rec(c.selected).banduke_jun % 20));
    }
  }
}

TEST_F(OwnHeyaTab, HistoriesOpenForTheSelectedWrestler) {
  struct Case {
    const char* what;
    Point at;
    int marker;
  };
  const Case cases[] = {
      {"withdrawal history", {440, 468}, 10006},
      {"membership history", {540, 468}, 10074},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plan_file_remove();
    plat::test::clear_drawn_text();
    tap(c.at);  // the window then closes inside the screen
    run();
    EXPECT_NE(find_entry(c.marker), nullptr);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_FALSE(folder.exists(kPlanFile));
    reopen();
  }
}

// The tab says when the season opens the stable's own screens: with play
// mode 1 the training-item shop and the training amounts after every
// tournament, with play mode 2 the amounts alone, with 0 neither.
TEST_F(OwnHeyaTab, SaysWhenTheShopAndTrainingAmountsOpen) {
  constexpr int kShopAndAmounts = 14664, kAmounts = 14665;
  const struct {
    std::int32_t play_mode;
    int entry;  // -1: neither line
  } cases[] = {
      {kPlayModeComputerTraining, -1}, {kPlayModeOwnTraining, kShopAndAmounts}, {kPlayModeOwnWrestler, kAmounts}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play_mode);
    game_mode[kGameModePlayMode] = c.play_mode;
    plat::test::clear_drawn_text();
    leave_by_tab();
    run();
    EXPECT_EQ(find_entry(kShopAndAmounts) != nullptr, c.entry == kShopAndAmounts);
    EXPECT_EQ(find_entry(kAmounts) != nullptr, c.entry == kAmounts);
  }
}

TEST_F(OwnHeyaTab, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(int{lang});
    ASSERT_TRUE(real_texts_load(lang));
    langmode = lang;
    for (const std::uint8_t memory_short : {std::uint8_t{0}, std::uint8_t{1}}) {
      memoryfusokuflag = memory_short;
      for (const std::int32_t view : {0, 1}) {
        rikisi_page_training = view;
        for (const std::int8_t mode : {sakusen_mode::kitei, sakusen_mode::sset, sakusen_mode::deep}) {
          tactic(kOwn).mode = mode;
          game_mode[kGameModePlayMode] = mode == sakusen_mode::sset ? kPlayModeOwnWrestler : kPlayModeOwnTraining;
          leave_by_tab();
          run();
          check_drawn_text();
          check_format_mismatches();
        }
      }
    }
    // The English prompt of renaming.
    if (lang == 1) {
      tap(200, 30);
      run();
      check_drawn_text();
      reopen();
    }
  }
  memoryfusokuflag = 0;
  langmode = 0;
}

}  // namespace
}  // namespace stables_test
