// The choice settings: the highlight by value, each row's value and file
// bytes, written at once or on leaving, the back slots, the music's play
// state, a data folder that cannot be written; and the memory mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/settings_screens.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;
using settings_test::kLit;

class ChoiceScreens : public settings_test::SettingsTest {};

std::uint32_t row_pixel(int row) {
  return plat::test::pixel(button_table_a.left[2 * row] + 1, button_table_a.top[2 * row] + 1);
}

struct ChoiceCase {
  const char* name;
  void (*edit)();
  void (*draw)();
  const char* file;
  std::size_t width;
  bool at_once;
  int back_slot;
  std::vector<std::pair<int, int>> rows;  // (row, value)
  std::int32_t (*get)();
  void (*set)(std::int32_t);
  int other_row = -1;  // the row lit for a value no row chooses (-1: none)
};

template <class T, T& V>
std::int32_t get_of() {
  return V;
}
template <class T, T& V>
void set_of(std::int32_t v) {
  V = static_cast<T>(v);
}
#define VALUE(v) get_of<decltype(v), v>, set_of<decltype(v), v>

const std::vector<ChoiceCase>& cases() {
  // clang-format off
  static const std::vector<ChoiceCase> c = {
      {"shuumeijun", shuumeijunsettei_edit, shuumeijunsettei_draw, "shuumeijunsettei.dat", 1, true, 16, {{0, 0}, {1, 1}},
       VALUE(shuumeijunsettei)},
      {"dokuritu", heyadokuritusettei_edit, heyadokuritusettei_draw, "heyadokuritusettei.dat", 1, true, 16,
       {{0, 0}, {1, 1}}, VALUE(heyadokuritusettei)},
      {"csv", csvsettei_edit, csvsettei_draw, "csvsettei.dat", 4, true, 16, {{0, 0}, {1, 1}}, VALUE(csvsettei)},
      {"video", videokirokusettei_edit, videokirokusettei_draw, "videokirokusettei.dat", 1, false, 30,
       {{0, 0}, {4, 4}, {9, 9}}, VALUE(videokirokusettei)},
      {"rinne", rinnesettei_edit, rinnesettei_draw, "rinnesettei.dat", 1, false, 0,
       {{2, 0}, {3, 1}, {4, 18}, {8, 14}, {12, 10}}, VALUE(rinnesettei)},
      {"area", areamode_edit, areamode_draw, "areamode.dat", 1, true, 16, {{0, 0}, {1, 1}}, VALUE(areamode)},
      {"lang", langmode_edit, langmode_draw, "langmode.dat", 1, true, 16, {{0, 0}, {1, 1}}, VALUE(langmode)},
      {"window", windowsettei_edit, windowsettei_draw, "windowsettei.dat", 4, true, 16, {{0, 0}, {1, 1}},
       VALUE(windowsettei)},
      // Any value but 1 shows the guide off.
      {"guide", aiguidesettei_edit, aiguidesettei_draw, "aiguidesettei.dat", 1, true, 16, {{0, 1}, {1, 0}},
       VALUE(aiguidesettei), 1},
  };
  // clang-format on
  return c;
}

std::string le_bytes(std::int32_t v, std::size_t width) {
  std::string s;
  for (std::size_t i = 0; i < width; ++i)
    s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  return s;
}

TEST_F(ChoiceScreens, TheHighlightFollowsTheValueAlsoForAValueNoRowChooses) {
  for (const ChoiceCase& c : cases()) {
    SCOPED_TRACE(c.name);
    for (const auto& [row, value] : c.rows) {
      c.set(value);
      c.draw();
      for (const auto& [other, v2] : c.rows)
        EXPECT_EQ(row_pixel(other) == kLit, other == row) << value << " row " << other;
    }
    c.set(7);  // chosen by no row of any of these screens
    c.draw();
    for (const auto& [row, value] : c.rows) EXPECT_EQ(row_pixel(row) == kLit, row == c.other_row) << "7 row " << row;
  }
  // The explanation of the reincarnation screen follows the value too.
  for (const auto& [value, first] : {std::pair{0, 965}, {1, 968}, {14, 970}, {5, 0}}) {
    rinnesettei = static_cast<std::uint8_t>(value);
    plat::test::clear_drawn_text();
    rinnesettei_draw();
    EXPECT_EQ(text_at(200, 30), first == 0 ? "" : entry_name(first)) << value;
  }
}

TEST_F(ChoiceScreens, EachRowStoresItsValueAndTheFileIsWrittenAtOnceOrOnLeaving) {
  for (const ChoiceCase& c : cases()) {
    for (const auto& [row, value] : c.rows) {
      SCOPED_TRACE(testing::Message() << c.name << " row " << row);
      c.set(value == 0 ? 1 : 0);
      std::filesystem::remove(folder / ("data/" + std::string(c.file)));
      // The window goes right after the choice: only a file written at once is there.
      game_state = kGameStateRunning;
      click_button_a(2 * row + 1);
      c.edit();
      EXPECT_EQ(c.get(), value);
      EXPECT_EQ(game_state, kGameStateQuit);
      EXPECT_EQ(has(c.file), c.at_once);
      restart_kit();
      // Chosen again, then the back button's right half: the file holds the value.
      game_state = kGameStateRunning;
      click_button_a(2 * row);
      settings_test::then_click_button_a(c.back_slot + 1);
      c.edit();
      EXPECT_EQ(game_state, kGameStateRunning);
      EXPECT_EQ(file(c.file), le_bytes(value, c.width));
      restart_kit();
    }
  }
}

TEST_F(ChoiceScreens, OnlyTheScreensOwnBackSlotsLeave) {
  for (const ChoiceCase& c : cases()) {
    for (const int slot : {0, 16, 30}) {
      SCOPED_TRACE(testing::Message() << c.name << " slot " << slot);
      game_state = kGameStateRunning;
      click_button_a(slot + 1);
      c.edit();
      // Another screen's back slot does not leave: the input runs dry while the screen waits.
      EXPECT_EQ(game_state, slot == c.back_slot ? kGameStateRunning : kGameStateQuit);
      restart_kit();
    }
  }
}

// The page says which file could not be written, and the program's exit
// status is a failure.
TEST_F(ChoiceScreens, ADataFolderThatCannotBeWrittenEndsTheProgramOnTheFirstChoice) {
  set_entry(13876, "E13876 %s");
  for (const ChoiceCase& c : cases()) {
    SCOPED_TRACE(c.name);
    game_state = kGameStateRunning;
    game_failed = false;
    c.set(0);
    plat::test::fail_file_operation(0);
    click_button_a(2 * c.rows.back().first);
    if (!c.at_once) settings_test::then_click_button_a(c.back_slot);
    c.edit();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(game_failed);
    EXPECT_NE(find_drawn("E13870"), nullptr);
    EXPECT_NE(find_drawn("E13876 data/" + std::string(c.file)), nullptr);
    EXPECT_EQ(c.get(), c.rows.back().second);  // changed in memory
    plat::test::fail_file_operation(-1);
    restart_kit();
  }
}

TEST_F(ChoiceScreens, MusicStartsOnlyWhenSilentAndStopsOnlyWhenPlaying) {
  ASSERT_TRUE(folder.copy_supplied("sound/bgm.ogg")) << "build the 'supplied' target first";
  asset_handle[55] = LoadSoundMem("sound\\bgm.ogg");
  ASSERT_GE(asset_handle[55], 0);
  struct Case {
    bool playing_before;
    int row;
    std::int32_t bgm_after;
    bool playing_after;
    int plays, stops;
  };
  for (const Case c : {Case{false, 0, 1, true, 1, 0}, Case{true, 0, 1, true, 0, 0}, Case{true, 1, 0, false, 0, 1},
                       Case{false, 1, 0, false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "playing " << c.playing_before << " row " << c.row);
    if (c.playing_before) PlaySoundMem(asset_handle[55], DX_PLAYTYPE_LOOP, 1);
    else StopSoundMem(asset_handle[55]);
    bgm_on = 1 - c.bgm_after;
    plat::test::record_calls(true);
    plat::test::clear_calls();
    click_button_a(2 * c.row);
    click_button_a(16);
    bgm_option_edit();
    plat::test::record_calls(false);
    EXPECT_EQ(bgm_on, c.bgm_after);
    EXPECT_EQ(CheckSoundMem(asset_handle[55]), c.playing_after ? 1 : 0);
    const auto& calls = plat::test::calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PlaySoundMem"), c.plays);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StopSoundMem"), c.stops);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WaitTimer"), 0);  // no pause
  }
  EXPECT_FALSE(has("bgm_on.dat"));
}

// ---- memory mode -----------------------------------------------------------------------
class MemoryMode : public settings_test::SettingsTest {
 protected:
  void mode(int fusoku, int kakuchou) {
    memoryfusokuflag = static_cast<std::uint8_t>(fusoku);
    memorykakuchouflag = static_cast<std::uint8_t>(kakuchou);
  }
};

TEST_F(MemoryMode, TheCurrentModeIsLitAndItsRowAsksNothing) {
  struct Case {
    int fusoku, kakuchou, lit;
  };
  for (const Case c : {Case{0, 1, 0}, Case{0, 0, 1}, Case{1, 0, 2}, Case{1, 1, 2}}) {
    mode(c.fusoku, c.kakuchou);
    memorysettei_draw();
    for (int row = 0; row < 3; ++row) EXPECT_EQ(row_pixel(row) == kLit, row == c.lit) << c.fusoku << c.kakuchou;
    if (c.kakuchou == 1 && c.fusoku == 1) continue;
    plat::test::clear_drawn_text();
    click_button_a(2 * c.lit);
    click_button_a(16);
    memorysettei_edit();
    EXPECT_EQ(find_entry(1097 + 7 * c.lit), nullptr);
    EXPECT_EQ(game_state, kGameStateRunning);
    restart_kit();
  }
}

// The screen shows nothing in its main area: the area is left clear, not a
// filled panel with nothing on it.
TEST_F(MemoryMode, ItsMainAreaIsNoEmptyPanel) {
  mode(0, 1);
  memorysettei_draw();
  for (const auto& [x, y] : {std::pair{200, 40}, std::pair{400, 200}, std::pair{630, 360}})
    EXPECT_EQ(plat::test::pixel(x, y), 0u) << x << "," << y;
}

TEST_F(MemoryMode, CancelWritesNothingAndConfirmWritesBothFilesAndEndsTheProgram) {
  mode(0, 1);
  click_button_a(5);   // memory-short
  click_button_a(19);  // cancel
  click_button_a(17);
  memorysettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_FALSE(has("memorysettei.dat"));
  EXPECT_EQ(memoryfusokuflag, 0);
  EXPECT_TRUE(drawn_at(entry_name(1111), 3, 97));

  restart_kit();
  plat::test::clear_drawn_text();
  click_button_a(4);
  click_button_a(30);  // no answer: the confirmation waits on
  click_button_a(14);  // confirm
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  memorysettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(file("memorysettei.dat"), std::string(1, '\1'));
  EXPECT_EQ(file("memorysettei2.dat"), std::string(1, '\0'));
  EXPECT_TRUE(drawn_at(entry_name(1116), 187, 369));
  EXPECT_TRUE(drawn_at(entry_name(1117), 187, 385));
  EXPECT_TRUE(drawn_at(entry_name(4496), 187, 433));

  // Full from normal.
  restart_kit();
  game_state = kGameStateRunning;
  mode(0, 0);
  click_button_a(0);
  click_button_a(15);
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  memorysettei_edit();
  EXPECT_EQ(file("memorysettei.dat"), std::string(1, '\0'));
  EXPECT_EQ(file("memorysettei2.dat"), std::string(1, '\1'));
}

TEST_F(MemoryMode, AFailedSecondWriteLeavesTheFirstFileWrittenAndEndsWithoutTheNotice) {
  mode(0, 1);
  plat::test::fail_file_operation(2);  // the second file's write (each write is a write and a rename)
  click_button_a(2);
  click_button_a(14);
  memorysettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(file("memorysettei.dat"), std::string(1, '\0'));
  EXPECT_FALSE(has("memorysettei2.dat"));
  EXPECT_EQ(find_entry(1109), nullptr);
}

}  // namespace
