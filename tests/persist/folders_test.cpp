// Folder clearing: files deleted, subfolders and other folders left alone, a
// missing folder, the window closing part-way, and a name whose backslashes
// would lead out of the folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/folders.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

class FolderClear : public ScreenTest {
 protected:
  // Every world folder holds two files, a hidden one and a subfolder with a file.
  void fill_all() {
    for (const std::string& f : world_folders()) {
      for (const char* name : {"a.dat", "b2.csv", ".hidden"}) folder.write_file(f + "/" + name, "x");
      folder.write_file(f + "/sub/kept.dat", "x");
    }
  }
  static std::vector<std::string> world_folders() {
    std::vector<std::string> out = {"data/dat", "data/csv"};
    for (int n = 1; n <= 5; ++n) {
      out.push_back("save/save" + std::to_string(n) + "/dat");
      out.push_back("save/save" + std::to_string(n) + "/csv");
    }
    return out;
  }
  int files_in(const std::string& rel) const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder / rel)) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
};

TEST_F(FolderClear, EachRoutineEmptiesOnlyItsFolder) {
  struct Case {
    const char* cleared;
    std::int32_t (*run)();
  };
  const Case cases[] = {
      {"data/dat", [] { return data_dat_folder_clear(); }},
      {"data/csv", [] { return data_csv_folder_clear(); }},
      {"save/save3/dat", [] { return save_slot_dat_folder_clear(3); }},
      {"save/save3/csv", [] { return save_slot_csv_folder_clear(3); }},
      {"save/save5/csv", [] { return save_slot_csv_folder_clear(5); }},
      {"", [] { return save_slot_dat_folder_clear(0); }},  // not a slot folder
      {"", [] { return save_slot_csv_folder_clear(6); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    fill_all();
    EXPECT_EQ(c.run(), 1);
    for (const std::string& f : world_folders()) {
      EXPECT_EQ(files_in(f), f == c.cleared ? 0 : 3) << f;
      EXPECT_TRUE(folder.exists(f + "/sub/kept.dat")) << f;  // nothing descends
    }
  }
}

TEST_F(FolderClear, EmptyOrMissingFolderIsNothingToDo) {
  EXPECT_EQ(data_csv_folder_clear(), 1);  // only "." and ".."
  fs::remove_all(folder / "data/dat");
  EXPECT_EQ(data_dat_folder_clear(), 1);
  EXPECT_FALSE(folder.exists("data/dat"));
}

TEST_F(FolderClear, ClosingTheWindowStopsAtTheNextCheck) {
  for (int i = 0; i < 5; ++i) folder.write_file("data/dat/f" + std::to_string(i) + ".dat", "x");
  plat::test::set_close_when_dry(false);
  // Polls: ".", "..", then before and after the first file's delete.
  plat::test::set_window_gone_after_polls(4);
  EXPECT_EQ(data_dat_folder_clear(), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(files_in("data/dat"), 4);
}

// A file whose name holds backslashes (Linux allows them) is not one the game
// can name: every game path reads them as separators, and this one would lead
// from data/dat to a file beside the working folder. The listing leaves it
// out, so the clear deletes neither it nor the file it points at.
TEST_F(FolderClear, ANameWithBackslashesIsNotListed) {
  const std::string victim = "victim-" + std::to_string(::getpid()) + ".txt";
  const fs::path outside = folder.path().parent_path() / victim;
  std::ofstream(outside) << "keep";
  const std::string odd = "..\\..\\..\\" + victim;
  folder.write_file("data/dat/" + odd, "x");
  folder.write_file("data/dat/a.dat", "x");

  EXPECT_EQ(folder_files("data\\dat"), std::set<std::string>{"a.dat"});
  EXPECT_EQ(data_dat_folder_clear(), 1);
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(folder.exists("data/dat/" + odd));
  EXPECT_FALSE(folder.exists("data/dat/a.dat"));
  fs::remove(outside);
}

}  // namespace
