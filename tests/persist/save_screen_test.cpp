// The save-and-end screen: its ways out without a running game and with one,
// the save and the learning tables each memory mode writes, and the files
// that cannot be written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/learning.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/save_file.h"
#include "persist/save_screen.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kRow0X = 300, kRow0Y = 58;  // "back"
constexpr int kRow1X = 300, kRow1Y = 82;  // "save and end"
constexpr int kPanel0X = 40, kPanel1X = 130, kPanelY = 100;

class SaveScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    for (int s = 0; s < kRikisiCount; ++s) rikisi_table[s].banduke_jun = s;
    screen_id = ScreenId::system_tab;  // the system tab
  }

  bool aidata_empty() const { return fs::is_empty(folder / "aidata/now"); }
  // Reads `size` bytes from `offset` (the large files are never read whole).
  std::vector<std::uint8_t> bytes_at(const std::string& rel, std::size_t offset, std::size_t size) const {
    std::vector<std::uint8_t> out(size);
    std::ifstream in(folder / rel, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return out;
  }
};

TEST_F(SaveScreen, WithoutAGameRowOneEndsAndWritesNothing) {
  plat::test::queue_click(kRow1X, kRow1Y);
  save_dat_write();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(fs::exists(folder / "data/save.dat"));
  EXPECT_TRUE(aidata_empty());
}

TEST_F(SaveScreen, WithoutAGameThePanelButtonsDoNothingAndRowZeroReturns) {
  plat::test::queue_click(kPanel0X, kPanelY);
  plat::test::queue_click(kPanel1X, kPanelY);
  plat::test::queue_click(kRow0X, kRow0Y);
  save_dat_write();
  EXPECT_EQ(game_state, kGameStateNoWorld);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(find_drawn("E3336"), nullptr);  // no way back to a season that is not there
  EXPECT_FALSE(fs::exists(folder / "data/save.dat"));
}

TEST_F(SaveScreen, ConfirmationPicture) {
  game_state = kGameStateRunning;
  save_dat_write();  // nothing queued: the window goes
  const unsigned grey = GetColor(190, 190, 190);
  const unsigned green = GetColor(0, 230, 0);
  expect_drawn("E3333", 350, 5, grey, 12);
  expect_drawn("E3334", 200, 50, green, 16);
  expect_drawn("E3335", 200, 74, green);
  expect_drawn("E3336", 3, 97, green);  // on left-panel button 0
  expect_drawn("E3337", 187, 369, grey);
  EXPECT_EQ(plat::test::pixel(1, 1), 0x969696u);      // the grey border
  EXPECT_EQ(plat::test::pixel(100, 300), 0x000000u);  // the left column
  // The window went at the confirmation: the program ends with nothing written.
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(fs::exists(folder / "data/save.dat"));
}

TEST_F(SaveScreen, WithAGameTheWaysBackLeadToTheSeason) {
  struct Case {
    const char* what;
    int x, y, buttons;
  };
  const Case cases[] = {
      {"panel button 0", kPanel0X, kPanelY, MOUSE_INPUT_LEFT},
      {"panel button 1", kPanel1X, kPanelY, MOUSE_INPUT_LEFT},
      {"row 0", kRow0X, kRow0Y, MOUSE_INPUT_LEFT},
      {"row 0, right button", kRow0X, kRow0Y, MOUSE_INPUT_RIGHT},
  };
  for (const Case& c : cases) {
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    plat::test::queue_click(c.x, c.y, c.buttons);
    save_dat_write();
    EXPECT_EQ(screen_id, ScreenId::season) << c.what;
    EXPECT_EQ(game_state, kGameStateRunning) << c.what;
  }
  EXPECT_FALSE(fs::exists(folder / "data/save.dat"));
}

TEST_F(SaveScreen, SavingWritesTheWorldAndEnds) {
  game_state = 21;  // the mark of the season screen the player left
  year = 12;
  memoryfusokuflag = 1;  // memory-short mode: aidata/now/ stays as it was
  // Held all the same, so that only the mode keeps them from being written.
  for (const auto& ref : kScoreTables) ASSERT_TRUE(learning_table_take(ref));
  folder.write_file("aidata/now/aidata.dat", "old");
  std::vector<std::uint8_t> expected;
  save_image_write(expected);

  plat::test::queue_click(kRow1X, kRow1Y);
  save_dat_write();
  EXPECT_EQ(game_state, kGameStateQuit);
  expect_drawn("E3338", 250, 208, GetColor(190, 190, 190));
  expect_drawn("E3339", 250, 272, GetColor(190, 190, 190));
  ASSERT_EQ(fs::file_size(folder / "data/save.dat"), kSaveFileBytes);
  EXPECT_TRUE(bytes_at("data/save.dat", 0, kSaveFileBytes) == expected);
  EXPECT_EQ(folder.read_file("aidata/now/aidata.dat"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "aidata/now"), fs::directory_iterator()), 1);

  // The next start loads it back, down to the screen left.
  world_reset_all();
  ASSERT_EQ(save_file_read("data\\save.dat"), 0);
  EXPECT_EQ(game_state, 21);
  EXPECT_EQ(year, 12);
}

TEST_F(SaveScreen, NormalModeRewritesOnlyTheScoreTables) {
  game_state = kGameStateRunning;
  memoryfusokuflag = 0;
  memorykakuchouflag = 0;
  // The extension tables are held too: only the mode keeps them from being written.
  for (const auto& ref : kScoreTables) ASSERT_TRUE(learning_table_take(ref));
  for (const auto& ref : kExtensionTables) ASSERT_TRUE(learning_table_take(ref));
  LearnedScoreTable[123] = 7;
  TatiaiScoreTable[kTatiaiScoreTableBytes - 1] = 9;
  for (const auto& ref : kExtensionTables) folder.write_file(std::string("aidata/now/") + ref.file, "old");

  plat::test::queue_click(kRow1X, kRow1Y);
  save_dat_write();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(fs::file_size(folder / "aidata/now/aidata.dat"), kLearnedScoreBytes);
  EXPECT_EQ(bytes_at("aidata/now/aidata.dat", 122, 3), (std::vector<std::uint8_t>{0, 7, 0}));
  EXPECT_EQ(fs::file_size(folder / "aidata/now/aidata_tatiai.dat"), kTatiaiScoreTableBytes);
  EXPECT_EQ(bytes_at("aidata/now/aidata_tatiai.dat", kTatiaiScoreTableBytes - 1, 1), std::vector<std::uint8_t>{9});
  for (const auto& ref : kExtensionTables) {
    EXPECT_EQ(folder.read_file(std::string("aidata/now/") + ref.file), "old") << ref.file;
  }
}

TEST_F(SaveScreen, AFileThatCannotBeWrittenReturnsToTheSystemTab) {
  struct Case {
    const char* blocked;  // made a folder, so it cannot be replaced
    bool score_tables;
  };
  for (const Case c : {Case{"data/save.dat", false}, Case{"aidata/now/aidata_tatiai.dat", true}}) {
    plat::test::clear_drawn_text();
    fs::remove_all(folder / "data/save.dat");
    fs::create_directories(folder / c.blocked);
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    memoryfusokuflag = c.score_tables ? 0 : 1;
    if (c.score_tables) {
      ASSERT_TRUE(learning_table_take(kScoreTables[1]));  // aidata.dat is not held: it is passed over
    }

    plat::test::queue_click(kRow1X, kRow1Y);
    plat::test::queue_click(kRow1X, kRow1Y);  // past the message
    save_dat_write();
    expect_drawn("E4689", 250, 208, GetColor(190, 190, 190));
    expect_drawn("E4690", 250, 240, GetColor(190, 190, 190));
    EXPECT_EQ(screen_id, ScreenId::system_tab) << c.blocked;
    EXPECT_EQ(game_state, kGameStateRunning) << c.blocked;
    EXPECT_TRUE(fs::is_directory(folder / c.blocked));
    // A learning table that fails leaves the save written before it.
    EXPECT_EQ(fs::is_regular_file(folder / "data/save.dat"), c.score_tables) << c.blocked;
    fs::remove_all(folder / c.blocked);
  }
}

}  // namespace
