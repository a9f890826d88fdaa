// The save-and-end screen: its ways out without a running game and with one,
// the save and the learning tables each memory mode writes, and the files
// that cannot be written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/file_set.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/save_file.h"
#include "persist/save_screen.h"
#include "persist/working_set.h"
#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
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
  month = 5;  // after a tournament's last day, where that screen is shown
  day = 26;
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

// A memory mode the start lowered is stored with the first world committed
// in it, and not before.
TEST_F(SaveScreen, SavingStoresTheMemoryModeTheStartLowered) {
  folder.write_file("data/memorysettei.dat", std::string(1, '\0'));
  folder.write_file("data/memorysettei2.dat", std::string(1, '\1'));
  memoryfusokuflag = 1;  // lowered to memory-short for lack of memory
  memorykakuchouflag = 0;
  memory_mode_change_note();
  game_state = kGameStateRunning;
  plat::test::queue_click(kRow1X, kRow1Y);
  save_dat_write();
  ASSERT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(folder.read_file("data/memorysettei.dat"), std::string(1, '\1'));
  EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), std::string(1, '\0'));
  EXPECT_FALSE(memory_mode_change_pending());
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

    ASSERT_TRUE(echo_formats("failures"));
    plat::test::queue_click(kRow1X, kRow1Y);
    plat::test::queue_click(kRow1X, kRow1Y);  // past the message
    testing::internal::CaptureStderr();
    save_dat_write();
    const std::string said = testing::internal::GetCapturedStderr();
    expect_drawn("E4689", 250, 208, GetColor(190, 190, 190));
    expect_drawn("E4690", 250, 240, GetColor(190, 190, 190));
    // The file that could not be written is named, on standard error too.
    const std::string file = std::string("E13876 ") + c.blocked;
    expect_drawn(file, 250, 272, GetColor(190, 190, 190));
    EXPECT_NE(said.find("E4689\nE4690\n" + file), std::string::npos) << said;
    EXPECT_FALSE(game_failed);
    EXPECT_EQ(screen_id, ScreenId::system_tab) << c.blocked;
    EXPECT_EQ(game_state, kGameStateRunning) << c.blocked;
    EXPECT_TRUE(fs::is_directory(folder / c.blocked));
    // The save and the tables are one set: none of it is written.
    EXPECT_FALSE(fs::is_regular_file(folder / "data/save.dat")) << c.blocked;
    EXPECT_FALSE(fs::exists(folder / "data/save.journal")) << c.blocked;
    EXPECT_FALSE(fs::exists(folder / "data/save.dat.tmp")) << c.blocked;
    fs::remove_all(folder / c.blocked);
  }
}

// ---- interruptions --------------------------------------------------------------------
// The save and the score tables of normal memory mode as two sets, A and B:
// each table filled with the set's byte, the save with the set's year.
struct SaveSet {
  std::int32_t year;
  std::uint8_t fill;
};
constexpr SaveSet kSetA{11, 0xA1}, kSetB{22, 0xB2};

// Which set the files on disk hold, whole: 'A', 'B', or '?' for a mix or a
// file that is neither.
char set_on_disk(const WorkingFolder& folder) {
  auto table_is = [&](const char* rel, std::size_t bytes, std::uint8_t fill) {
    std::error_code ec;
    if (fs::file_size(folder / rel, ec) != bytes || ec) return false;
    std::ifstream in(folder / rel, std::ios::binary);
    const std::vector<char> expected(std::size_t{1} << 20, static_cast<char>(fill));
    std::vector<char> block(expected.size());
    for (std::size_t at = 0; at < bytes; at += block.size()) {
      const std::size_t n = std::min(block.size(), bytes - at);
      in.read(block.data(), static_cast<std::streamsize>(n));
      if (!in || std::memcmp(block.data(), expected.data(), n) != 0) return false;
    }
    return true;
  };
  std::vector<std::uint8_t> save;
  if (!file_read_all("data\\save.dat", save)) return '?';
  if (save_image_check(save.data(), save.size()) != 0) return '?';
  const std::int32_t saved_year = le::i32(&save[save_block_offset("year")]);
  const SaveSet* set = saved_year == kSetA.year ? &kSetA : saved_year == kSetB.year ? &kSetB : nullptr;
  if (set == nullptr) return '?';
  const bool whole = table_is("aidata/now/aidata.dat", kLearnedScoreBytes, set->fill) &&
                     table_is("aidata/now/aidata_tatiai.dat", kTatiaiScoreTableBytes, set->fill);
  return whole ? (set == &kSetA ? 'A' : 'B') : '?';
}

// No temporary of the set and no journal are left in the folder.
bool nothing_left(const WorkingFolder& folder) {
  for (const char* rel : {"data/save.dat.tmp", "data/save.journal", "data/save.journal.tmp",
                          "aidata/now/aidata.dat.tmp", "aidata/now/aidata_tatiai.dat.tmp", "data/commit.tmp"}) {
    if (fs::exists(folder / rel)) return false;
  }
  return true;
}

// Save-and-end interrupted at many points, by a stop at a step of the work
// and by a kill at a random moment: the next start finds one set whole, the
// old one or the new, and no temporary is left after it.
TEST_F(SaveScreen, AnInterruptedSaveLeavesOneWholeSet) {
  memoryfusokuflag = 0;
  memorykakuchouflag = 0;
  for (const auto& ref : kScoreTables) ASSERT_TRUE(learning_table_take(ref));
  const std::vector<std::uint8_t> world = [] {
    std::vector<std::uint8_t> image;
    save_image_write(image);
    return image;
  }();

  // The world of set `s` in memory, then a save-and-end; `stop` runs at each step.
  auto save_set = [&](const SaveSet& set, const std::function<void(int)>& stop) {
    save_image_apply(world.data());
    game_state = kGameStateRunning;
    year = set.year;
    month = 5;  // a tournament day, as a running world is saved
    day = 11;
    for (const auto& ref : kScoreTables) std::memset(*ref.table, set.fill, ref.bytes);
    file_set_step_hook = stop;
    plat::test::queue_click(kRow1X, kRow1Y);
    save_dat_write();
    file_set_step_hook = nullptr;
  };
  // The save run in a child process that ends at step `at` (or is killed after
  // `kill_after_us` when at is -1); then the next start's recovery.
  auto interrupted = [&](const SaveSet& set, int at, int kill_after_us) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      save_set(set, [at](int step) {
        if (step == at) _exit(0);
      });
      _exit(0);
    }
    if (at < 0) {
      usleep(static_cast<useconds_t>(kill_after_us));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    save_files_recover();
  };

  int steps = 0;
  save_set(kSetA, [&steps](int) { ++steps; });
  ASSERT_EQ(set_on_disk(folder), 'A');
  ASSERT_GT(steps, 5);
  char on_disk = 'A';
  std::vector<int> stops;
  // The journal is followed by four renames: the save, the two score tables
  // and the commit's folder.
  constexpr int kRenames = 4;
  const int journal = steps - kRenames - 1;
  // The first and a middle piece of the temporaries, the last one before the
  // journal, the journal, each rename; and kills at random moments.
  stops = {0, steps / 2, journal - 1, journal};
  for (int k = journal + 1; k < steps; ++k) stops.push_back(k);
  for (const int us : {0, 30'000, 300'000}) stops.push_back(-1 - us);
  for (const int stop : stops) {
    const bool killed = stop < 0;
    SCOPED_TRACE(killed ? "killed after " + std::to_string(-1 - stop) + " us"
                        : "stopped at step " + std::to_string(stop));
    const SaveSet& next = on_disk == 'A' ? kSetB : kSetA;
    interrupted(next, killed ? -1 : stop, killed ? -1 - stop : 0);
    const char found = set_on_disk(folder);
    EXPECT_TRUE(found == 'A' || found == 'B') << found;
    // Before the journal the old set stands; from the journal on, the new one.
    if (!killed) {
      EXPECT_EQ(found, stop < journal ? on_disk : (&next == &kSetA ? 'A' : 'B'));
    }
    EXPECT_TRUE(nothing_left(folder));
    // The commit beside the save is the save's own.
    EXPECT_EQ(working_set_restore(), kRestored);
    if (found == '?') break;
    on_disk = found;
  }

  // A full disk: writes past 40 MB fail. The failure is shown, the old set stands whole.
  const char before = on_disk;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{40u << 20, 40u << 20};
    setrlimit(RLIMIT_FSIZE, &limit);
    plat::test::clear_drawn_text();
    plat::test::queue_click(kRow1X, kRow1Y);  // past the message
    save_set(before == 'A' ? kSetB : kSetA, {});
    const bool reported = find_drawn("E4689") != nullptr && game_state == kGameStateRunning;
    _exit(reported ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not shown";
  save_files_recover();
  EXPECT_EQ(set_on_disk(folder), before);
  EXPECT_TRUE(nothing_left(folder));
}

// In a real window (the SDL backend on its offscreen driver), full screen
// and in a window: from the confirming click until the world is written,
// the picture the window shows says that it is saving.
TEST_F(SaveScreen, TheSavingLineIsShownInTheWindowForTheWholeSave) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software renderer, read back, and no GL driver in the sanitized build.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "window" : "full screen");
    restart_kit([window] { ChangeWindowMode(window ? 1 : 0); });
    layout_check(false);  // the window backend keeps no record of what is drawn
    if (!plat::test::use_window_backend()) GTEST_SKIP() << "SDL video cannot start here";
    plat::Backend& sdl = plat::backend();
    // Whether the window shows something in the frame's rectangle of the saving line.
    const auto line_shown = [&sdl] {
      std::vector<std::uint32_t> pixels;
      int w = 0, h = 0;
      if (!plat::sdl_read_shown(sdl, pixels, w, h)) return false;
      const plat::Letterbox box = plat::letterbox(w, h);
      for (int y = 208; y < 224; ++y)
        for (int x = 250; x < 330; ++x) {
          const int sx = box.x + x * box.w / 640, sy = box.y + y * box.h / 480;
          if (pixels[static_cast<std::size_t>(sy * w + sx)] != 0) return true;
        }
      return false;
    };
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(plat::sdl_read_shown(sdl, pixels, w, h));
    const plat::Letterbox box = plat::letterbox(w, h);
    // The confirming click, taken at the first pump.
    const int x = box.x + kRow1X * box.w / 640, y = box.y + kRow1Y * box.h / 480;
    ASSERT_TRUE(plat::sdl_send_left_button(sdl, x, y, true));
    ASSERT_TRUE(plat::sdl_send_left_button(sdl, x, y, false));
    game_state = kGameStateRunning;
    memoryfusokuflag = 1;
    int steps = 0, shown = 0;
    file_set_step_hook = [&](int) { ++steps, shown += line_shown() ? 1 : 0; };
    save_dat_write();
    file_set_step_hook = nullptr;
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(fs::exists(folder / "data/save.dat"));
    EXPECT_GT(steps, 0);
    EXPECT_EQ(shown, steps);
  }
  plat::test::reset();
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
    unsetenv(name);
}

}  // namespace
