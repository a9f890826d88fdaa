// Whole start-ups, headless, in a temporary working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "app/startup.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_restart();
    plat::test::record_calls(true);
    folder.write_supplied_minimum();
  }
  void TearDown() override {
    check_drawn_text();
    check_format_mismatches();
  }

  int run() { return WinMain(nullptr, nullptr, nullptr, 0); }

  bool called(const std::string& name) const {
    const auto& c = plat::test::calls();
    return std::find(c.begin(), c.end(), name) != c.end();
  }

  WorkingFolder folder;
};

// The kit calls of a normal start happen in the start-up order.
TEST_F(StartupTest, FirstStartRunsTheStepsInOrderAndReachesTheSystemTab) {
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the title's press
  const int code = run();                         // the system tab's wait finds the queue dry

  EXPECT_EQ(code, 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(screen_id, ScreenId::system_tab);

  // clang-format off
  const std::vector<std::string> order = {
      "SetUseCharCodeFormat", "SetGraphMode",   "SetMainWindowText", "SetWindowIconID",
      "SetOutApplicationLogValidFlag", "DxLib_Init", "SetDrawScreen",   "CreateFontToHandle",
      "PlayMusic",            "LoadGraphScreen", "ChangeFont",        "StopMusic",
      "SetFontSize",          "SetMouseDispFlag", "DxLib_End"};
  // clang-format on
  const auto& calls = plat::test::calls();
  auto at = calls.begin();
  for (const std::string& name : order) {
    at = std::find(at, calls.end(), name);
    ASSERT_NE(at, calls.end()) << name << " missing or out of order";
  }
  EXPECT_FALSE(called("ChangeWindowMode"));  // full screen by default

  // The opening page, the title and the page after it.
  for (const char* t : {"E211", "E225", "E226", "E227", "E3932", "E12010", "E7247"}) {
    EXPECT_NE(find_drawn(t), nullptr) << t;
  }
  const auto* version = find_drawn("4.11");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->x, 600);
  EXPECT_EQ(version->y, 400);
  EXPECT_EQ(version->color, GetColor(0, 0, 0));
  EXPECT_EQ(version->size, 12);
  const auto* build = find_drawn("014");
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->y, 430);
  const auto* prompt = find_drawn("E3932");
  EXPECT_EQ(prompt->x, 250);
  EXPECT_EQ(prompt->color, GetColor(0, 230, 0));

  // The files a first start creates, with their defaults.
  EXPECT_EQ(folder.read_file("data/langmode.dat"), std::string(1, '\0'));
  EXPECT_EQ(folder.read_file("data/areamode.dat"), std::string(1, '\0'));
  EXPECT_EQ(folder.read_file("data/memorysettei.dat"), std::string(1, '\0'));
  EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), std::string(1, '\1'));
  EXPECT_EQ(folder.read_file("data/windowsettei.dat").size(), 4u);
  EXPECT_EQ(folder.read_file("data/deep.dat").size(), 1188072u);
  EXPECT_EQ(folder.read_file("data/deepAIsettei.dat").size(), 16u);
  EXPECT_TRUE(folder.exists("data/namestring_riji.dat"));
  EXPECT_NE(folder.read_file("bug.txt").find("memoryfusokuflag=0,memorykakuchouflag=1"), std::string::npos);
}

// A wrestler export cut short once its pair was committed: the next start
// puts the rest of the pair in place and removes the journal.
TEST_F(StartupTest, AnExportCutShortIsCompletedAtTheNextStart) {
  folder.write_file("output/namestring_rikisi.csv", "old names");
  folder.write_file("output/namestring_rikisi.csv.tmp", "new names");
  folder.write_file("output/rikisiuwagakidata.csv", "new data");  // put in place before the cut
  folder.write_file("output/wrestler_csv.journal", "output\\namestring_rikisi.csv\noutput\\rikisiuwagakidata.csv\n");
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(folder.read_file("output/namestring_rikisi.csv"), "new names");
  EXPECT_EQ(folder.read_file("output/rikisiuwagakidata.csv"), "new data");
  EXPECT_FALSE(folder.exists("output/namestring_rikisi.csv.tmp"));
  EXPECT_FALSE(folder.exists("output/wrestler_csv.journal"));
}

TEST_F(StartupTest, WindowSettingOpensAWindowWithoutCloseBox) {
  folder.write_file("data/windowsettei.dat", std::string("\1\0\0\0", 4));
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(called("ChangeWindowMode"));
  EXPECT_EQ(GetWindowModeFlag(), 1);
}

TEST_F(StartupTest, SecondStartKeepsTheWeightsFile) {
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  ASSERT_EQ(run(), 0);
  const std::string weights = folder.read_file("data/deep.dat");

  program_restart();
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(folder.read_file("data/deep.dat"), weights);
}

// The network settings come before the weights: a missing or wrongly sized
// weights file is initialised with the configured unit count.
TEST_F(StartupTest, WeightsFileIsInitialisedWithTheConfiguredUnits) {
  std::string settings(16, '\0');
  const double rate = 0.001;
  std::memcpy(settings.data(), &rate, 8);
  settings[8] = 2;   // two hidden units
  settings[12] = 1;  // on
  folder.write_file("data/deepAIsettei.dat", settings);
  folder.write_file("data/deep.dat", std::string(1000, '\x7f'));
  deep_w_in = {};        // as in a fresh process
  EXPECT_EQ(run(), -1);  // ends at the title
  const std::string weights = folder.read_file("data/deep.dat");
  ASSERT_EQ(weights.size(), 1188072u);
  auto w1 = [&](int i, int j) {
    double v;
    std::memcpy(&v, weights.data() + 8 * (1024 * i + j), 8);
    return v;
  };
  EXPECT_NE(w1(0, 1), 0.0);
  EXPECT_EQ(w1(0, 2), 0.0);
}

struct Ending {
  const char* name;
  void (*prepare)(WorkingFolder&);
  int exit_code;
  std::int32_t game_state;
  bool window_opened;
  const char* said;  // on standard error: what failed and which file ("" nothing)
};

void remove_file(WorkingFolder& f, const char* rel) { std::filesystem::remove(f / rel); }

// Every ending on a failure says what failed and which file, and ends with
// a failure status.
const Ending kEndings[] = {
    {"missing language file", [](WorkingFolder& f) { remove_file(f, "lang/lang_jpn.dat"); }, -1, 1, false,
     "could not be read, so the game ends.\nFile: lang/lang_jpn.dat"},
    {"missing English ring names", [](WorkingFolder& f) { remove_file(f, "data/sikonastring_eng.csv"); }, -1, 1, false,
     "E13873\nE13876 data/sikonastring_eng.csv"},
    {"settings default cannot be created",
     [](WorkingFolder& f) { std::filesystem::create_directories(f / "data/windowsettei.dat.tmp"); }, -1, 1, false,
     "E13870\nE13876 data/windowsettei.dat"},
    {"missing ranking names", [](WorkingFolder& f) { remove_file(f, "data/bandukenamestring.dat"); }, -1, 1, false,
     "E13873\nE13876 data/bandukenamestring.dat"},
    {"missing English ranking names in English mode",
     [](WorkingFolder& f) {
       f.write_file("data/langmode.dat", std::string(1, '\1'));
       remove_file(f, "data/bandukenamestring_eng.dat");
     },
     -1, 1, false, "E13873\nE13876 data/bandukenamestring_eng.dat"},
    {"window closed during the title", [](WorkingFolder&) {}, -1, 1, true, ""},
};

TEST_F(StartupTest, EveryEndingGivesItsExitCodeAndState) {
  for (const Ending& e : kEndings) {
    SCOPED_TRACE(e.name);
    WorkingFolder local;
    local.write_supplied_minimum();
    program_restart();
    plat::test::record_calls(true);
    e.prepare(local);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), e.exit_code);
    const std::string said = testing::internal::GetCapturedStderr();
    if (*e.said == '\0') {
      EXPECT_EQ(said, "");
      EXPECT_FALSE(game_failed);
    } else {
      EXPECT_NE(said.find(e.said), std::string::npos) << said;
      EXPECT_TRUE(game_failed);
    }
    EXPECT_EQ(game_state, e.game_state);
    EXPECT_EQ(called("DxLib_Init"), e.window_opened);
    EXPECT_FALSE(called("SetMouseDispFlag"));  // the dispatcher never started
  }
}

// A start in a folder that is not a working folder (an empty one, the data
// folder of one) says so and how to make one, with a failure status, and
// leaves the folder as it was: no lock file, no settings.
TEST_F(StartupTest, AFolderThatIsNotAWorkingFolderIsSaidAndLeftAsItIs) {
  namespace fs = std::filesystem;
  fs::create_directories(folder / "empty");
  for (const char* where : {"empty", "data"}) {
    SCOPED_TRACE(where);
    program_restart();
    const auto before = folder.files_below(where);
    fs::current_path(folder / where);
    testing::internal::CaptureStderr();
    const int code = run();
    const std::string said = testing::internal::GetCapturedStderr();
    fs::current_path(folder.path());
    EXPECT_EQ(code, -1);
    EXPECT_TRUE(game_failed);
    EXPECT_NE(said.find("is not a working folder of the game"), std::string::npos) << said;
    EXPECT_NE(said.find("run.sh"), std::string::npos) << said;
    EXPECT_EQ(files_differing(before, folder.files_below(where)), "");
    EXPECT_FALSE(fs::exists(folder / where / "sorelund-sumo.lock"));
  }
}

// The failures said before the text table is read use the English table's
// words for them.
class StartupTexts : public ScreenTest {};
TEST_F(StartupTexts, TheEarlyFailuresSayTheEnglishTablesWords) {
  ASSERT_TRUE(real_texts_load(1)) << "build the 'supplied' target first";
  ASSERT_FALSE(startup_early_texts().empty());
  for (const StartupEarlyText& t : startup_early_texts()) {
    EXPECT_STREQ(ui(t.entry), t.text) << "entry " << t.entry;
  }
}

TEST_F(StartupTest, EnglishInterfaceNeedsOnlyTheEnglishTextFile) {
  folder.write_file("data/langmode.dat", std::string(1, '\1'));
  std::filesystem::remove(folder / "lang/lang_jpn.dat");
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(run(), 0);
  EXPECT_NE(find_drawn("E3932"), nullptr);
}

TEST_F(StartupTest, KitFailureEndsWithMinusOne) {
  plat::test::set_init_fails(true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "E13880\nE13881\n");
  EXPECT_FALSE(called("SetDrawScreen"));
}

TEST_F(StartupTest, WrongSituationIndexShowsTheErrorAndEnds) {
  startup_index_builder = [] { return 1000; };
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the press after the message
  EXPECT_EQ(run(), -1);
  const auto* heading = find_drawn("E212");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x, 250);
  EXPECT_EQ(heading->y, 208);
  EXPECT_EQ(heading->color, GetColor(230, 0, 0));
  const auto* detail = find_drawn("E3925 386 1000");
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->y, 240);
  EXPECT_TRUE(called("DxLib_End"));
  EXPECT_FALSE(called("PlayMusic"));
}

TEST_F(StartupTest, MissingDirectorTitlesShowTheMessageAndEnd) {
  // A folder where the title file should be: it can be neither read nor written.
  std::filesystem::create_directories(folder / "data/namestring_riji.csv");
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // title
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the message
  EXPECT_EQ(run(), -1);
  EXPECT_NE(find_drawn("E3933"), nullptr);
  EXPECT_NE(find_drawn("E3934"), nullptr);
  EXPECT_FALSE(called("SetMouseDispFlag"));
}

TEST_F(StartupTest, MissingDialogueFileShowsItsMessageAndEndsBeforeTheOpening) {
  std::filesystem::remove(folder / "kaiwadata/humankaiwadata.csv");
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the message
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_NE(find_drawn("E9717"), nullptr);
  EXPECT_FALSE(called("PlayMusic"));
}

TEST_F(StartupTest, MemoryShortNoticeWaitsForAPress) {
  folder.write_file("data/memorysettei.dat", std::string(1, '\1'));
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the notice
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the title
  EXPECT_EQ(run(), 0);
  EXPECT_NE(find_drawn("E3923"), nullptr);
  EXPECT_NE(find_drawn("E204"), nullptr);
  // Both flags 1 at start: the extension is switched off, and stored only
  // with a world committed in the mode (a start on its own changes no setting).
  EXPECT_EQ(memorykakuchouflag, 0);
  EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), std::string(1, '\1'));
}

TEST_F(StartupTest, WindowClosedAtTheMemoryNoticeEndsAtItsPump) {
  folder.write_file("data/memorysettei2.dat", std::string(1, '\0'));  // normal mode: a notice
  EXPECT_EQ(run(), -1);
  EXPECT_NE(find_drawn("E3924"), nullptr);
  EXPECT_FALSE(called("PlayMusic"));
}

}  // namespace
