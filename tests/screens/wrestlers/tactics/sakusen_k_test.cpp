// The K-set editor: the steps of every row at both ends, values outside the
// produced range, a press on a shared line, the opening rule with its
// notices, the file buttons, and its picture.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/wrestlers/tactics/sakusen_k.h"
#include "ui/present.h"
#include "tactics_fixture.h"

namespace {

using namespace tactics_test;

class KSet : public TacticsTest {
 protected:
  // Runs the editor on the queued input and leaves keeping the changes.
  void run_and_keep() {
    click_button_a(0), click_button_a(4);
    sakusen_k_edit(kSlot);
  }
};

TEST_F(KSet, StepsAtBothEnds) {
  struct Case {
    const char* field;
    int y;  // the row clicked
    bool left;
    std::int32_t from, to;
  };
  // clang-format off
  const Case cases[] = {
      {"action", 158, true, 20, 21},   {"action", 158, true, 21, 4},   {"action", 158, false, 4, 21},
      {"action", 158, false, 5, 4},    {"action", 158, true, 0, 1},    {"action", 158, false, 40, 39},
      {"limit", 174, true, 9, 10},     {"limit", 174, true, 10, 999},  {"limit", 174, true, 999, 1},
      {"limit", 174, false, 999, 10},  {"limit", 174, false, 1, 999},  {"limit", 174, false, 2, 1},
      {"limit", 174, true, 50, 999},   {"limit", 174, false, 50, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " from " + std::to_string(c.from));
    restart_program();
    auto& value = std::string(c.field) == "action" ? rec().k_waza[0] : rec().k_waza_limit[0];
    value = c.from;
    if (c.left) click(300, c.y);
    else rclick(300, c.y);
    run_and_keep();
    EXPECT_EQ(value, c.to);
    EXPECT_EQ(sakusen_edited, 1);
  }
  // Tachiai groups both ways; the last group's fifth candidate is 19.
  const std::array<std::int32_t, 5> g0{0, 1, 2, 3, 4}, g4{16, 17, 18, 19, 19};
  struct Group {
    std::array<std::int32_t, 5> from;
    bool left;
    std::array<std::int32_t, 5> to;
  };
  const Group groups[] = {
      {g4, true, g0}, {g0, false, g4}, {{12, 13, 14, 15, 16}, true, g4}, {{4, 5, 6, 7, 8}, false, g0}};
  for (const Group& g : groups) {
    restart_program();
    set().k_tatiai = g.from;
    rec().k_open_style = 1;
    if (g.left) click(300, 95);
    else rclick(300, 95);
    click_button_a(0), click_button_a(9);  // leave without keeping: the step was seen
    keep_frames();
    sakusen_k_edit(kSlot);
    EXPECT_EQ(set().k_tatiai, g.from);  // restored
    restart_program();
    set().k_tatiai = g.from;
    rec().k_open_style = 1;
    if (g.left) click(300, 95);
    else rclick(300, 95);
    click_button_a(0), click_button_a(4);
    if (g.to[0] == 0) click(kNowhere);  // the group-0 notice of keeping
    sakusen_k_edit(kSlot);
    EXPECT_EQ(set().k_tatiai, g.to);
    EXPECT_EQ(rec().k_open_style, g.to[0] == 0 ? 0 : 1);
  }
}

// A slow click on the line two fields share steps the first of them only:
// the second's test comes after the pause, within the repeat delay.
TEST_F(KSet, ASlowClickOnASharedLineStepsTheActionOnly) {
  rec().k_waza[1] = 7;
  rec().k_waza_limit[1] = 3;
  held_press(300, 206);  // slot 1: action 190-206, limit 206-222
  run_and_keep();
  EXPECT_EQ(rec().k_waza[1], 8);
  EXPECT_EQ(rec().k_waza_limit[1], 3);
}

TEST_F(KSet, TheOpeningRule) {
  // Group 0, style 0: only the notice, nothing changed.
  set().k_tatiai = {0, 1, 2, 3, 4};
  rec().k_open_style = 0;
  for (const bool left : {true, false}) {
    restart_kit();
    game_state = kGameStateRunning;
    keep_frames();
    if (left) click(300, 127);
    else rclick(300, 127);
    click(kNowhere);
    click_button_a(0);
    sakusen_k_edit(kSlot);
    EXPECT_EQ(sakusen_edited, 0);
    EXPECT_EQ(rec().k_open_style, 0);
    bool notice = false;
    for (const Frame& f : frames)
      notice = notice || frame_has(f, entry_name(left ? 8292 : 8294), 3 + kNoticeMargin, 425);
    EXPECT_TRUE(notice);
    frames.clear();
  }
  // Another group: below 2 becomes 2, 2 or more becomes 1; group 0 makes it 0.
  struct Case {
    std::int32_t group_first, from, to;
  };
  for (const Case& c : {Case{4, 0, 2}, Case{4, 1, 2}, Case{4, 2, 1}, Case{8, 5, 1}, Case{0, 2, 0}}) {
    restart_program();
    for (int i = 0; i < 5; ++i) set().k_tatiai[i] = c.group_first + i;
    rec().k_open_style = c.from;
    click(300, 127);
    click_button_a(4);
    if (c.group_first == 0) click(kNowhere);  // apply in group 0 always shows its notice
    click_button_a(0);
    sakusen_k_edit(kSlot);
    EXPECT_EQ(rec().k_open_style, c.to) << c.group_first << " " << c.from;
    EXPECT_EQ(sakusen_edited, 0);
  }
}

TEST_F(KSet, TheCorrectionsOfApplyAndKeep) {
  struct Case {
    const char* what;
    bool keep;  // leave keeping, else apply
    std::int32_t group_first;
    std::int32_t style;
    int notice;  // the notice shown, 0 none
    std::int32_t style_after;
  };
  const Case cases[] = {
      {"apply, group 0, style 0", false, 0, 0, 8287, 0}, {"apply, group 0, style 2", false, 0, 2, 8287, 0},
      {"apply, group 1, style 0", false, 4, 0, 8290, 2}, {"apply, group 1, style 1", false, 4, 1, 0, 1},
      {"keep, group 0, style 1", true, 0, 1, 8282, 0},   {"keep, group 1, style 0", true, 4, 0, 8285, 2},
      {"keep, group 2, style 2", true, 8, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    for (int i = 0; i < 5; ++i) set().k_tatiai[i] = c.group_first + i;
    rec().k_open_style = c.style;
    keep_frames();
    click(300, 158);  // a change elsewhere
    if (c.keep) {
      click_button_a(0), click_button_a(4);
      if (c.notice != 0) click(kNowhere);
    } else {
      click_button_a(4);
      if (c.notice != 0) click(kNowhere);
      click_button_a(0);
    }
    sakusen_k_edit(kSlot);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(rec().k_open_style, c.style_after);
    bool shown = false;
    for (const Frame& f : frames) shown = shown || (c.notice != 0 && frame_has(f, entry_name(c.notice), 187, 369));
    EXPECT_EQ(shown, c.notice != 0);
  }
}

int loads = 0;
void load_hook(std::int32_t rikisi) {  // writes the record as a load does
  ++loads;
  text_field_set(k_name_table[static_cast<std::size_t>(rikisi)], "Loaded");
  rikisi_table[static_cast<std::size_t>(rikisi)].k_waza = {21, 21, 21, 21, 21};
  sakusen_table[static_cast<std::size_t>(rikisi)].k_tatiai = {8, 9, 10, 11, 12};
  sakusen_table[static_cast<std::size_t>(rikisi)].mode = sakusen_mode::kset;
  sakusen_edited = 1;
}
int saves = 0;
void save_hook(std::int32_t) { ++saves; }
int deletes = 0;
void delete_hook() { ++deletes; }

TEST_F(KSet, LoadThenUndoAndSave) {
  sakusen_k_files = {&save_hook, &load_hook, &delete_hook};
  click_button_a(16), click_button_a(8), click_button_a(0);
  sakusen_k_edit(kSlot);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(text_of(k_name_table[kSlot]), "Kname");
  EXPECT_EQ(rec().k_waza[0], 4);
  EXPECT_EQ(set().k_tatiai[0], 4);
  EXPECT_EQ(sakusen_edited, 0);

  for (const int flag : {0, 1}) {
    restart_kit();
    game_state = kGameStateRunning;
    if (flag == 1) click(300, 158);
    click_button_a(12), click_button_a(20);
    click_button_a(0);
    if (flag == 1) click_button_a(4);
    sakusen_k_edit(kSlot);
    EXPECT_EQ(sakusen_edited, flag);  // saving and deleting leave the flag as it was
  }
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(deletes, 2);
}

TEST_F(KSet, ThePicture) {
  rec().k_waza = {4, 21, 0, 40, -1};  // the last two outside the name table
  set().k_tatiai = {25, 26, 27, 28, 29};
  rec().k_open_style = 7;
  sakusen_edited = 1;
  sakusen_k_draw(kSlot);
  expect_drawn(entry_name(8296), 300, 5, colour_text(), 12);
  expect_drawn(entry_name(8297), 187, 48, colour_text(), 16);
  for (int j = 0; j < 5; ++j) {
    EXPECT_TRUE(drawn_at(entry_name(8305 + 4 * j), 187, 150 + 40 * j));
    EXPECT_TRUE(drawn_at(entry_name(8307 + 4 * j), 187, 166 + 40 * j));
    EXPECT_TRUE(drawn_at(entry_name(8308 + 4 * j), 377, 166 + 40 * j));
  }
  for (const int e : {8325, 8326, 8327, 8328, 8329, 8330}) EXPECT_NE(find_entry(e), nullptr) << e;
  for (const int e : {8302, 8303, 8304}) EXPECT_EQ(find_entry(e), nullptr) << e;  // a style outside 0..2
  for (const std::int32_t style : {0, 1, 2}) {
    plat::test::clear_drawn_text();
    rec().k_open_style = style;
    sakusen_k_draw(kSlot);
    expect_drawn(entry_name(8302 + style), 347, 119, style == 0 ? colour_text() : colour_choice());
  }
}

}  // namespace
