// The three tactic screens' apply and undo, one case table run on each; the
// preset chooser's rows and restored styles; the name entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "screens/wrestlers/tactics/sakusen_k.h"
#include "screens/wrestlers/tactics/sakusen_name.h"
#include "screens/wrestlers/tactics/sakusen_preset.h"
#include "screens/wrestlers/tactics/sakusen_s.h"
#include "tactics_fixture.h"

namespace {

using namespace tactics_test;

struct Screen {
  const char* name;
  void (*run)(std::int32_t);
  Point change;                // a click that changes the watched value
  std::function<int()> value;  // the watched value
  int apply_label;             // the apply label's entry
  int confirm_title;
};

std::vector<Screen> screens() {
  return {
      {"chooser", &sakusen_preset_choose, {300, 68}, [] { return rikisi_table[kSlot].sakusen; }, 8276, 8267},
      {"K set", &sakusen_k_edit, {300, 158}, [] { return rikisi_table[kSlot].k_waza[0]; }, 8326, 8278},
      {"S set", &sakusen_s_edit, {300, 52}, [] { return int{sakusen_table[kSlot].s_tatiai[0]}; }, 8484, 8331},
  };
}

class ApplyUndoOnEachScreen : public TacticsTest {};

TEST_F(ApplyUndoOnEachScreen, TheCaseTable) {
  enum Step { change, apply, undo, back, keep, restore, stay, close };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int changes_kept;  // how many of the changes stay
    bool edited_after;
    bool gone;
  };
  const Case cases[] = {
      {"back at once", {back}, 0, false, false},
      {"apply, change, undo", {change, apply, change, undo, back}, 1, false, false},
      {"keep", {change, change, back, keep}, 2, true, false},
      {"restore", {change, apply, change, back, restore}, 1, true, false},
      {"stay, then restore", {change, back, stay, back, restore}, 0, true, false},
      {"gone at the first wait", {close}, 0, false, true},
      {"gone in the loop", {change, close}, 1, true, true},
      {"gone in the confirmation", {change, back, close}, 1, true, true},
  };
  for (const Screen& screen : screens()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen.name) + ": " + c.what);
      restart_program();
      click_tables_fill();
      if (screen.run == &sakusen_s_edit) set().mode = sakusen_mode::sset;
      const int start = screen.value();
      for (const Step s : c.steps) {
        switch (s) {
          case change: click(screen.change); break;
          case apply: click_button_a(4); break;
          case undo: click_button_a(8); break;
          case back: click_button_a(0); break;
          case keep: click_button_a(5); break;
          case restore: click_button_a(8); break;
          case stay: click_button_a(12); break;
          case close: plat::test::queue_close(); break;
        }
      }
      keep_frames();
      screen.run(kSlot);
      EXPECT_EQ(game_state, c.gone ? kGameStateQuit : kGameStateRunning);
      EXPECT_EQ(sakusen_edited, c.edited_after ? 1 : 0);
      if (c.changes_kept == 0) {
        EXPECT_EQ(screen.value(), start);
      } else {
        EXPECT_NE(screen.value(), start);
      }
      bool labels_seen = false, confirm_seen = false;
      for (const Frame& f : frames) {
        labels_seen = labels_seen || frame_has(f, entry_name(screen.apply_label), 3, 135);
        confirm_seen = confirm_seen || frame_has(f, entry_name(screen.confirm_title), 3, 97);
      }
      EXPECT_EQ(labels_seen, c.steps[0] == change);
      const bool confirmed = c.what == std::string("keep") || c.what == std::string("restore") ||
                             c.what == std::string("stay, then restore") ||
                             c.what == std::string("gone in the confirmation");
      EXPECT_EQ(confirm_seen, confirmed);
      frames.clear();
    }
  }
}

// Applying twice changes the undo copy each time: undo goes back only to the last apply.
TEST_F(ApplyUndoOnEachScreen, ApplyTakesANewCopy) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    restart_program();
    click_tables_fill();
    if (screen.run == &sakusen_s_edit) set().mode = sakusen_mode::sset;
    click(screen.change), click_button_a(4);
    screen.run(kSlot);  // the queue runs dry: the window goes, the applied change stays
    const int applied = screen.value();
    game_state = kGameStateRunning;
    restart_kit();
    click(screen.change), click(screen.change), click_button_a(8), click_button_a(0);
    screen.run(kSlot);
    EXPECT_EQ(screen.value(), applied);
    EXPECT_EQ(sakusen_edited, 0);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
}

class Chooser : public TacticsTest {};

TEST_F(Chooser, EachRowAndItsGroup) {
  for (int i = 0; i < kPresetRows; ++i) {
    SCOPED_TRACE(i);
    restart_program();
    click_tables_fill();
    click(400, 60 + 16 * i + 8), click_button_a(0), click_button_a(5);
    sakusen_preset_choose(kSlot);
    const std::int32_t style = 3 + i;
    EXPECT_EQ(rec().sakusen, style);
    const int group = style == 3 ? 0 : style <= 8 ? 1 : style <= 13 ? 2 : style <= 18 ? 3 : 4;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rec().tatiai_kitei[k], std::min(4 * group + k, 19)) << k;
  }
}

TEST_F(Chooser, AStyleOutsideThePresetsComesBack) {
  for (const bool by_undo : {true, false}) {
    for (const std::int32_t style : {0, 2, 20, 23}) {
      restart_program();
      click_tables_fill();
      rec().sakusen = style;
      click(400, 70);  // preset 3
      if (by_undo) click_button_a(8), click_button_a(0);
      else click_button_a(0), click_button_a(8);
      sakusen_preset_choose(kSlot);
      EXPECT_EQ(rec().sakusen, style) << by_undo;
      EXPECT_EQ(rec().tatiai_kitei[0], 4);
    }
  }
  // The row already chosen still counts as a change; a slow click on a
  // shared boundary line sets the first of the two rows only (the second's
  // test comes after the pause, within the repeat delay).
  restart_program();
  click_tables_fill();
  rec().sakusen = 3;
  held_press(400, 76);
  click_button_a(0), click_button_a(5);
  keep_frames();
  sakusen_preset_choose(kSlot);
  EXPECT_EQ(rec().sakusen, 3);
}

// The first picture's present pumps the window once before the entry is
// made, so what is typed waits for the entry.
class NameEntry : public TacticsTest {
 protected:
  static void typed(const std::string& utf8) {
    plat::test::queue_wait(2);
    type(utf8);
  }
  static void cancelled() {
    plat::test::queue_wait(2);
    cancel();
  }
};

TEST_F(NameEntry, EscEmptyCutAndFailure) {
  cancelled();
  sakusen_name_edit(kSlot);
  EXPECT_EQ(text_of(k_name_table[kSlot]), "Kname");
  EXPECT_EQ(sakusen_edited, 0);
  EXPECT_EQ(game_state, kGameStateRunning);

  plat::test::set_close_when_dry(false);
  // An empty name confirmed is refused: the entry starts again.
  text_field_set(k_name_table[kSlot], "");
  plat::test::record_calls(true);
  typed("");
  plat::test::queue_wait(5);
  type("KnameX");
  sakusen_name_edit(kSlot);
  EXPECT_EQ(text_of(k_name_table[kSlot]), "KnameX");
  EXPECT_EQ(sakusen_edited, 1);
  const auto& calls = plat::test::calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "MakeKeyInput"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "DeleteKeyInput"), 2);
  plat::test::record_calls(false);

  // The S set's name in any other mode, cut at 30 bytes on a character boundary.
  sakusen_edited = 0;
  set().mode = sakusen_mode::sset;
  text_field_set(set().s_name, "");
  typed("abcdefghijklmnopqrstuvwxyz01あい");
  sakusen_name_edit(kSlot);
  EXPECT_EQ(text_of(set().s_name), "abcdefghijklmnopqrstuvwxyz01" + plat::cp932_from_utf8("あ"));
  EXPECT_EQ(text_of(k_name_table[kSlot]), "KnameX");

  // A failed entry stores its text when there is one, as a confirmation would.
  for (const char* preset : {"Sname", ""}) {
    sakusen_edited = 0;
    text_field_set(set().s_name, preset);
    int presents = 0;
    plat::test::add_present_hook([&](const std::uint32_t*) {
      if (++presents == 3) plat::test::fail_key_input();
    });
    sakusen_name_edit(kSlot);
    EXPECT_EQ(text_of(set().s_name), preset);
    EXPECT_EQ(sakusen_edited, *preset == '\0' ? 0 : 1) << preset;
    restart_kit();
    plat::test::set_close_when_dry(false);
  }
  // The window gone while typing: nothing stored.
  plat::test::queue_close();
  sakusen_name_edit(kSlot);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(text_of(set().s_name), "");
}

// A set never named holds the placeholder "undefined", which its pages show
// as unnamed: the entry opens empty, not on the placeholder.
TEST_F(NameEntry, TheUnnamedSetOpensEmpty) {
  plat::test::set_close_when_dry(false);
  for (const bool kset : {true, false}) {
    SCOPED_TRACE(kset ? "K set" : "S set");
    set().mode = kset ? sakusen_mode::kset : sakusen_mode::sset;
    auto& field = kset ? k_name_table[kSlot] : set().s_name;
    text_field_set(field, "undefined");
    typed("Z");
    sakusen_name_edit(kSlot);
    EXPECT_EQ(text_of(field), "Z");
  }
}

TEST_F(NameEntry, ThePictures) {
  plat::test::set_close_when_dry(false);
  keep_frames();
  typed("Z");
  sakusen_name_edit(kSlot);
  EXPECT_EQ(text_of(k_name_table[kSlot]), "KnameZ");
  ASSERT_GE(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], entry_name(8156), 250, 5));
  EXPECT_TRUE(frame_has(frames[0], entry_name(8160), 187, 369));
  EXPECT_TRUE(frame_has(frames[0], entry_name(8164), 187, 417));
  EXPECT_TRUE(frame_has(frames[1], entry_name(8169), 187, 369));
  EXPECT_TRUE(frame_has(frames[1], entry_name(8173), 187, 417));
  EXPECT_FALSE(frame_has(frames[1], entry_name(8156), 250, 5));
  EXPECT_TRUE(frame_has(frames[1], "Kname", 280, 417));
}

}  // namespace
