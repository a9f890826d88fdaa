// The S-set editor: every field's steps at both ends, insert and delete at
// both ends of both lists, the pages, the group-0 lock and the pushing-only
// list, the check over every code, the file buttons, the view kept between
// visits and the pictures of each mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "screens/wrestlers/tactics/sakusen_s.h"
#include "tactics_fixture.h"

namespace {

using namespace tactics_test;
using namespace sakusen_cond;

// Fixture for the S-set editor tests. A test sets the record, the limit table and the view
// variables, queues all clicks and keys in order, and only then calls sakusen_s_edit, which works
// through the queue before it returns. Results are read back from the same global tables. Input
// must therefore include the click that leaves the editor, and the answer to each notice or
// confirmation on the way, at the place in the queue where it comes up.
class SSet : public TacticsTest {
 protected:
  void SetUp() override {
    TacticsTest::SetUp();
    set_entry(8478, "R");  // the last column's header, too narrow for "E<n>"
    set_entry(8479, "in");
    set().mode = sakusen_mode::sset;
    for (int i = 0; i < 5; ++i) set().s_tatiai[i] = static_cast<std::uint8_t>(4 + i);  // group 1: unlocked
  }
  // Leaves keeping the changes (no notice outside group 0).
  static void leave_keeping() { click_button_a(0), click_button_a(4); }
  // Reads one rule of the record under test as a value, so a copy taken before an edit can be
  // compared afterwards. The limit comes from a table apart from the record, hence the extra
  // argument.
  static SakusenRule rule(int list, int slot) {
    SakusenRule r{};
    sakusen_rule_get(set(), limits(), list, slot, r);
    return r;
  }
  // A rule told apart from a fresh one by its number.
  static SakusenRule marked(int list, int n) {
    SakusenRule r = sakusen_s_fresh(list);
    // For slots 0 to 99 the percent alone differs from slot to slot; the other two values make a
    // mixed-up column show as well. Number 57 gives percent 57, limit 1 and c_yotsu 2.
    r.percent = static_cast<std::int8_t>(n % 100);
    r.limit = static_cast<std::int8_t>(n % 7);
    r.cond[c_yotsu] = static_cast<std::int8_t>(n % 5);
    return r;
  }
  // Fills both lists, so that a test can also see a change that lands in the wrong one.
  static void fill_marked() {
    for (int list = 0; list < 2; ++list)
      for (int k = 0; k < kSakusenSlots; ++k) sakusen_rule_set(set(), limits(), list, k, marked(list, k));
  }
  static bool same(const SakusenRule& a, const SakusenRule& b) {
    return a.waza == b.waza && a.cond == b.cond && a.percent == b.percent && a.limit == b.limit;
  }
};

TEST_F(SSet, FieldStepsAtBothEnds) {
  // Steps wrap at the ends: percent goes 60 to 70 and 100 to 10, and a right click takes 10 back
  // to 100. Values off the usual steps are still moved by one step, as 95 to 105 or -5 to -4. In
  // list 0 the action only alternates between 1 and 2.
  struct Case {
    const char* field;
    int list;
    int x;  // inside the field's column
    bool left;
    std::int8_t from, to;
  };
  // clang-format off
  const Case cases[] = {
      {"waza", 0, 220, true, 1, 2},       {"waza", 0, 220, true, 2, 1},      {"waza", 0, 220, false, 1, 2},
      {"waza", 1, 220, true, 21, 4},      {"waza", 1, 220, false, 4, 21},    {"waza", 1, 220, true, 0, 1},
      {"waza", 1, 220, false, 0, 21},     {"percent", 0, 258, true, 100, 10}, {"percent", 1, 258, false, 10, 100},
      {"percent", 1, 258, true, 60, 70},  {"percent", 1, 258, true, 95, 105}, {"limit", 0, 275, true, 10, 0},
      {"limit", 1, 275, false, 0, 10},    {"ring", 1, 300, true, 5, 0},      {"ring", 0, 300, false, 0, 5},
      {"posture", 1, 330, true, 4, 5},    {"posture", 1, 330, false, 0, 5},  {"yotsu", 1, 360, true, 4, 0},
      {"yotsu", 1, 360, false, 0, 4},     {"grip 0", 1, 390, true, 2, 0},    {"grip 7", 1, 620, false, 0, 2},
      {"grip 7", 1, 620, true, -5, -4},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " list " + std::to_string(c.list) + " from " + std::to_string(c.from));
    restart_program();
    s_edit_list = c.list;
    s_edit_page = 3;
    // Ten slots to a page and 20 pixels to a row: page 3, row 2 is slot 3 * 10 + 2 = 32, clicked
    // at y = 125 + 2 * 20 = 165.
    const int slot = 32;  // row 2 of page 3
    const std::string f = c.field;
    // Points into the live tables, so the same pointer sets the start value and reads the result.
    // It stays null for a field name that none of the tests below match, so a new name in the
    // cases needs its own line here.
    std::int8_t* value = nullptr;
    if (f == "waza") value = &(c.list == 0 ? set().hanare_waza : set().kumiai_waza)[slot];
    if (f == "percent") value = &(c.list == 0 ? set().hanare_percent : set().kumiai_percent)[slot];
    // One limit array serves both lists, with list 1 starting at 100: slot 32 of list 1 is element
    // 132.
    if (f == "limit") value = &limits()[c.list * 100 + slot];
    auto& cond = c.list == 0 ? set().hanare_cond : set().kumiai_cond;
    if (f == "ring") value = &cond[c_ring][slot];
    if (f == "posture") value = &cond[c_joutai][slot];
    if (f == "yotsu") value = &cond[c_yotsu][slot];
    if (f == "grip 0") value = &cond[c_uwate_migi][slot];
    if (f == "grip 7") value = &cond[c_sitate_hidari_opp][slot];
    *value = c.from;
    if (c.left) click(c.x, 125 + 40);
    else rclick(c.x, 125 + 40);
    leave_keeping();
    sakusen_s_edit(kSlot);
    EXPECT_EQ(*value, c.to);
    EXPECT_EQ(sakusen_edited, 1);
  }
}

TEST_F(SSet, TheTachiaiLineAndASharedLine) {
  struct Case {
    std::array<std::uint8_t, 5> from;
    bool left;
    std::array<std::uint8_t, 5> to;
  };
  // Group g starts at 4 * g and holds five consecutive candidates, capped at 19, so the last group
  // ends 19, 19. Neighbouring groups share a candidate: 16 closes group 3 and opens group 4.
  const Case cases[] = {{{16, 17, 18, 19, 19}, true, {0, 1, 2, 3, 4}},
                        {{0, 1, 2, 3, 4}, false, {16, 17, 18, 19, 19}},
                        {{12, 13, 14, 15, 16}, true, {16, 17, 18, 19, 19}},
                        {{8, 9, 10, 11, 12}, false, {4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    restart_program();
    set().s_tatiai = c.from;
    if (c.left) click(300, 50);
    else rclick(300, 50);
    leave_keeping();
    if (c.to[0] == 0) click(kNowhere);  // keeping in group 0 shows its notice
    sakusen_s_edit(kSlot);
    EXPECT_EQ(set().s_tatiai, c.to);
  }
  // Rows 0 and 1 share no line (120-132, 140-152). A slow click steps a
  // field once; one held past the repeat delay steps it again after it
  // (at 0 and 500 ms).
  for (const auto& [ms, percent] : {std::pair{300, 60}, std::pair{600, 70}}) {
    restart_program();
    s_edit_list = 1;
    set().kumiai_percent[0] = 50;
    // The point is the percent column of row 0. From 50, a 300 ms press ends at 60; a 600 ms press
    // passes the 500 ms mark and ends at 70.
    held_press(258, 125, ms);
    leave_keeping();
    sakusen_s_edit(kSlot);
    EXPECT_EQ(set().kumiai_percent[0], percent) << ms << " ms";
  }
}

TEST_F(SSet, InsertAndDeleteAtBothEnds) {
  struct Case {
    bool insert;
    int list, page, row;
  };
  // Slot 0 moves the whole list, and slot 99 moves nothing but replaces the last rule; both are
  // tried in each list.
  const Case cases[] = {{true, 0, 0, 0},  {true, 1, 0, 0},  {true, 1, 9, 9},  {true, 0, 9, 9},
                        {false, 0, 0, 0}, {false, 1, 0, 0}, {false, 1, 9, 9}, {false, 0, 9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.insert) + " list " + std::to_string(c.list) + " slot " +
                 std::to_string(10 * c.page + c.row));
    restart_program();
    fill_marked();
    s_edit_list = c.list;
    s_edit_page = c.page;
    const int at = 10 * c.page + c.row;
    // The key enters the mode, the click picks the row and Y confirms. The mode then goes back to
    // choosing, so Esc is needed before the buttons can be used to leave.
    press(c.insert ? KEY_INPUT_INSERT : KEY_INPUT_DELETE);
    click(400, 125 + 20 * c.row);
    press(KEY_INPUT_Y);
    press(KEY_INPUT_ESCAPE);
    leave_keeping();
    sakusen_s_edit(kSlot);
    EXPECT_EQ(sakusen_edited, 1);
    for (int k = 0; k < kSakusenSlots; ++k) {
      SakusenRule want{};
      // An insert leaves the slots before it alone, puts a fresh rule at the chosen slot and moves
      // the rest down one, so the old slot 99 drops out. A delete moves the later slots up one and
      // puts a fresh rule in slot 99. Deleting slot 0 gives slot 5 the old slot 6.
      if (c.insert) want = k < at ? marked(c.list, k) : k == at ? sakusen_s_fresh(c.list) : marked(c.list, k - 1);
      else want = k < at ? marked(c.list, k) : k == 99 ? sakusen_s_fresh(c.list) : marked(c.list, k + 1);
      ASSERT_TRUE(same(rule(c.list, k), want)) << k;
      ASSERT_TRUE(same(rule(1 - c.list, k), marked(1 - c.list, k))) << "the other list, " << k;
    }
  }
  // Esc at the confirmation goes back to choosing: nothing moves.
  restart_program();
  fill_marked();
  press(KEY_INPUT_DELETE);
  click(400, 125);
  // The first Esc leaves the confirmation, the second the delete mode. As nothing has changed, the
  // leave button then ends the edit with no question to answer.
  press(KEY_INPUT_ESCAPE);
  press(KEY_INPUT_ESCAPE);
  click_button_a(0);
  sakusen_s_edit(kSlot);
  EXPECT_TRUE(same(rule(0, 0), marked(0, 0)));
  EXPECT_EQ(sakusen_edited, 0);
  EXPECT_EQ(s_edit_delete_state, 0);
}

TEST_F(SSet, PagesAndListsAreKeptBetweenVisits) {
  s_edit_page = 0;
  press(KEY_INPUT_UP);  // no page before 0
  click(140, 60);       // the engaged list's tab
  // Page 9 is nine steps from page 0, so the last three presses try to go past the end.
  for (int i = 0; i < 12; ++i) press(KEY_INPUT_DOWN);
  click_button_a(0);
  sakusen_s_edit(kSlot);
  EXPECT_EQ(s_edit_page, 9);
  EXPECT_EQ(s_edit_list, 1);
  // The kit alone is restarted here, since the page and list of the first visit must survive into
  // the second. The game state has to be set back to running by hand.
  restart_kit();
  game_state = kGameStateRunning;
  // Leftover check results are planted so that their zeroing on entry can be seen.
  s_check_code[5] = 18;
  s_check_ok = 1;
  click_button_a(0);
  keep_frames();
  sakusen_s_edit(kSlot);  // another visit opens where the last ended, the check zeroed
  EXPECT_EQ(s_check_code[5], 0);
  EXPECT_EQ(s_check_ok, 0);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames[0], entry_name(8400), 187, 120));
  EXPECT_EQ(s_edit_page, 9);
}

TEST_F(SSet, TheGroupZeroLock) {
  // Each pair holds a column's x and the entry of its left-click notice. The right-click notice is
  // three entries further on: 8341 and 8344 for the first column.
  const std::array<std::pair<int, int>, 5> fields{{{220, 8341}, {258, 8347}, {275, 8353}, {300, 8359}, {330, 8365}}};
  for (const auto& [x, notice] : fields) {
    for (const bool left : {true, false}) {
      SCOPED_TRACE(notice + (left ? 0 : 3));
      restart_program();
      set().s_tatiai = {0, 1, 2, 3, 4};
      set().hanare_waza[0] = 2;
      const SakusenRule before = rule(0, 0);
      keep_frames();
      if (left) click(x, 125);
      else rclick(x, 125);
      click(kNowhere);  // the notice
      click(kNowhere);  // the wait after it
      click_button_a(0);
      sakusen_s_edit(kSlot);
      EXPECT_TRUE(same(rule(0, 0), before));
      EXPECT_EQ(sakusen_edited, 0);
      bool shown = false;
      // The notice is on screen for only part of the run, so one matching frame is enough.
      for (const Frame& f : frames) shown = shown || frame_has(f, entry_name(notice + (left ? 0 : 3)), 187, 369);
      EXPECT_TRUE(shown);
    }
  }
}

// Applying or keeping in group 0 replaces the whole of list 0 with fresh rules and leaves list 1
// alone. The group is reached by a right click from group 1, which also gives the editor a change
// to apply or keep.
TEST_F(SSet, PushingOnlyOnApplyAndKeepInGroupZero) {
  struct Case {
    const char* what;
    bool apply;  // else keep
    bool group0;
  };
  for (const Case c : {Case{"apply", true, true}, Case{"keep", false, true}, Case{"apply in group 1", true, false}}) {
    SCOPED_TRACE(c.what);
    restart_program();
    fill_marked();
    if (c.group0) set().s_tatiai = {4, 5, 6, 7, 8};
    // Choose group 0 with a right click, then apply or keep.
    if (c.group0) rclick(300, 50);
    else click(300, 50);
    if (c.apply) click_button_a(4);
    else click_button_a(0), click_button_a(4);
    if (c.group0) click(kNowhere);
    // Applying stays in the editor, so a leave click must follow; keeping has already ended it.
    if (c.apply) click_button_a(0);
    sakusen_s_edit(kSlot);
    for (int k = 0; k < kSakusenSlots; ++k) {
      ASSERT_TRUE(same(rule(0, k), c.group0 ? sakusen_s_fresh(0) : marked(0, k))) << k;
      ASSERT_TRUE(same(rule(1, k), marked(1, k))) << k;
    }
  }
  // Leaving without a change leaves the apart list as it is, even in group 0.
  restart_program();
  fill_marked();
  set().s_tatiai = {0, 1, 2, 3, 4};
  click_button_a(0);
  sakusen_s_edit(kSlot);
  EXPECT_TRUE(same(rule(0, 7), marked(0, 7)));
}

TEST_F(SSet, TheCheckCodes) {
  // Code 0 means the rule passes. A rule whose action does not fit its conditions gets the
  // action's own number: action 14 gives 14 with the first grip at 1, and 0 with it at 2. Codes
  // 101 to 108 each stand for a pair of grips that are both 2, and come before the action's
  // number. When several pairs clash, the highest code is returned, as the row with six grips at 2
  // shows.
  struct Case {
    std::int8_t waza;
    std::array<std::int8_t, 11> cond;  // by sakusen_cond
    std::uint8_t code;
  };
  //                     ring joutai yotsu  um uh sm sh  umo uho smo sho
  const Case cases[] = {
      {14, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 14}, {14, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 0},
      {15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 15}, {16, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 16},
      {17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 17}, {18, {0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
      {18, {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 18}, {19, {0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0}, 0},
      {19, {0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0}, 19}, {20, {0, 0, 4, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
      {20, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 20}, {21, {0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0}, 0},
      {21, {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 21}, {4, {0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
      {4, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 4},   {5, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 0},
      {5, {0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0}, 5},   {6, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
      {6, {0, 0, 3, 0, 0, 1, 0, 0, 0, 0, 0}, 6},   {7, {0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0}, 0},
      {7, {0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0}, 7},   {10, {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {10, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 10}, {11, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11}, {12, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {12, {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 12}, {13, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {13, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 13}, {8, {0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0}, 101},
      {8, {0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0}, 102}, {8, {0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0}, 103},
      {8, {0, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0}, 104}, {8, {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2}, 105},
      {8, {0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 0}, 106}, {8, {0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0}, 107},
      {8, {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}, 108}, {18, {0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0}, 101},  // a clash wins
      {8, {0, 0, 0, 2, 0, 2, 0, 2, 2, 2, 2}, 108}, {9, {5, 5, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SakusenRule r = sakusen_s_fresh(1);
    r.waza = c.waza;
    r.cond = c.cond;
    // The braces turn the byte-sized values into int, which would otherwise print as characters.
    EXPECT_EQ(sakusen_s_check_code(r), c.code) << int{c.waza} << " expecting " << int{c.code};
  }
  // An all-fresh list passes; the lowest marked slot is reported from another page and list.
  sakusen_s_check(set());
  EXPECT_EQ(s_check_ok, 1);
  sakusen_table[kSlot].kumiai_waza[57] = 14;
  sakusen_table[kSlot].kumiai_waza[23] = 15;
  // The view is on page 8 of list 0, while the bad rules are on pages 2 and 5 of list 1, so the
  // check cannot depend on what is shown.
  s_edit_page = 8;
  s_edit_list = 0;
  click_button_a(30);
  click_button_a(0);
  keep_frames();
  sakusen_s_edit(kSlot);
  EXPECT_EQ(s_check_ok, 0);
  EXPECT_EQ(s_check_code[23], 15);
  EXPECT_EQ(s_check_code[57], 14);
  bool reported = false;
  for (const Frame& f : frames)
    reported = reported || (frame_has(f, entry_name(8374), 187, 329) && frame_has(f, entry_name(8376), 187, 345));
  EXPECT_TRUE(reported);
}

int loads = 0;
void load_hook(std::int32_t rikisi) {  // writes the record as a load does
  ++loads;
  SakusenRecord& s = sakusen_table[static_cast<std::size_t>(rikisi)];
  text_field_set(s.s_name, "Loaded");
  s.s_tatiai = {12, 13, 14, 15, 16};
  s.kumiai_waza.fill(21);
  // The limits lie outside the record, so undo has to restore this table as well as the record and
  // the edited flag.
  sakusen_limit_table[static_cast<std::size_t>(rikisi)].fill(3);
  sakusen_edited = 1;
}
int saves = 0;
void save_hook(std::int32_t) { ++saves; }

TEST_F(SSet, LoadThenUndoAndSave) {
  sakusen_s_files.load = &load_hook;
  sakusen_s_files.save = &save_hook;
  const SakusenRecord before = set();
  // Load, undo, save, leave. Undo clears the edited flag that the load set, so leaving asks
  // nothing and no answer is queued.
  click_button_a(16), click_button_a(8), click_button_a(12), click_button_a(0);
  sakusen_s_edit(kSlot);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(sakusen_compare(set(), before, kSlot), "");
  // Element 150 is slot 50 of list 1, which the load had set to 3.
  EXPECT_EQ(limits()[150], 0);
  EXPECT_EQ(sakusen_edited, 0);
}

TEST_F(SSet, ThePicturesOfEachMode) {
  s_edit_list = 1;
  set().kumiai_waza[0] = 30;  // no name
  limits()[100] = 4;
  set().kumiai_percent[0] = 60;
  s_check_code[1] = 101;
  sakusen_edited = 1;
  sakusen_s_draw(kSlot);
  expect_drawn(entry_name(8371), 300, 5, colour_text(), 12);
  EXPECT_EQ(text_at(207, 120), "");  // an action outside the table draws nothing
  EXPECT_TRUE(drawn_at(entry_name(8401 + 8), 207, 140));
  EXPECT_TRUE(drawn_at(entry_name(8425), 273, 120));
  EXPECT_TRUE(drawn_at(entry_name(8424), 273, 140));
  EXPECT_TRUE(drawn_at("R", 612, 80));
  EXPECT_EQ(plat::test::pixel(188, 151), 0xFFFF00u);  // the marked slot's box
  // The marked slot's number reads on its box, in black; the others' in grey.
  for (const auto& [y, colour] : {std::pair{140, colour_black()}, std::pair{120, colour_text()}}) {
    const DrawnText* number = find_at(187, y);
    ASSERT_NE(number, nullptr) << y;
    EXPECT_EQ(number->color, colour) << y;
  }
  for (const int e : {8483, 8484, 8485, 8486, 8487, 8488, 8489, 8490, 8495}) EXPECT_NE(find_entry(e), nullptr) << e;
  // A state of 0 is off and 1 is choosing a row. The states above 100 draw a red line first, as a
  // question about the chosen row.
  struct Strip {
    std::int32_t del, ins;
    std::vector<int> lines;
    int red;  // the line drawn in red, 0 none
  };
  const Strip strips[] = {{1, 0, {8496, 8497}, 0},
                          {104, 0, {8498, 8499}, 8498},
                          {0, 1, {8500, 8501}, 0},
                          {0, 117, {8502, 8503, 8504}, 8502}};
  for (const Strip& s : strips) {
    // Text from the picture before must go first, or the checks for absent buttons would find the
    // old labels.
    plat::test::clear_drawn_text();
    s_edit_delete_state = s.del;
    s_edit_insert_state = s.ins;
    sakusen_s_draw(kSlot);
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
      EXPECT_TRUE(drawn_at(entry_name(s.lines[i]), 187, 369 + 16 * static_cast<int>(i))) << s.lines[i];
    }
    if (s.red != 0) {
      EXPECT_EQ(find_entry(s.red)->color, colour_warning());
    }
    EXPECT_EQ(find_entry(8483), nullptr);  // no buttons in a mode
    EXPECT_EQ(find_entry(8490), nullptr);
  }
  // This reads the last picture of the loop, so the strip with insert state 117 must stay last.
  // Its row is 7, and 7 * 20 gives the 140.
  EXPECT_EQ(plat::test::pixel(300, 117 + 140), 0x00E600u);  // the insert line above row 7
  s_edit_delete_state = 0;
  s_edit_insert_state = 0;

  // The numbers as drawn: percent in tens, the limit as stored.
  ASSERT_TRUE(echo_formats("tactics"));
  set_entry(8478, "R");
  set_entry(8479, "in");
  plat::test::clear_drawn_text();
  sakusen_s_draw(kSlot);
  // The stored 60 is drawn as 6, while the limit 4 below is drawn unchanged.
  EXPECT_EQ(text_at(255, 120), "E8423 6");  // a half-width space after a seven-letter action
  EXPECT_EQ(text_at(273, 120), "E8425 4");
  EXPECT_EQ(text_at(187, 140), "E8400 1");
}

}  // namespace
