// The working folder's lock: another process is kept out whatever becomes of
// the lock file, and the lock stops being this process's when the folder at
// its path is another one.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WorkingFolder;

class FolderLockTest : public testing::Test {
 protected:
  void TearDown() override { plat::reset_folder_lock_state(); }
  WorkingFolder folder;
};

// What a second process gets when it takes the lock of the current folder.
plat::FolderLock other_process_take() {
  const pid_t child = fork();
  if (child == 0) {
    plat::reset_folder_lock_state();  // the inherited descriptors closed: the parent's locks stay
    _exit(static_cast<int>(plat::folder_lock_take()));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<plat::FolderLock>(WEXITSTATUS(status));
}

TEST_F(FolderLockTest, AnotherProcessIsKeptOutWhateverStandsAtTheLockFile) {
  const fs::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
  fs::create_directory(outside);
  struct Case {
    const char* name;
    void (*damage)(const fs::path& outside);
  };
  const Case cases[] = {
      {"as it was", [](const fs::path&) {}},
      {"removed", [](const fs::path&) { fs::remove(plat::kFolderLockFile); }},
      {"a pipe",
       [](const fs::path&) {
         fs::remove(plat::kFolderLockFile);
         mkfifo(plat::kFolderLockFile, 0644);
       }},
      {"a link",
       [](const fs::path& out) {
         fs::remove(plat::kFolderLockFile);
         fs::create_symlink(out / "file", plat::kFolderLockFile);
       }},
      {"a folder",
       [](const fs::path&) {
         fs::remove(plat::kFolderLockFile);
         fs::create_directory(plat::kFolderLockFile);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(plat::folder_lock_take(), plat::FolderLock::taken);
    c.damage(outside);
    EXPECT_EQ(other_process_take(), plat::FolderLock::in_use);
    EXPECT_TRUE(plat::folder_lock_held());
    EXPECT_TRUE(fs::is_empty(outside));
    plat::reset_folder_lock_state();
    std::error_code ec;
    fs::remove_all(plat::kFolderLockFile, ec);
  }
  fs::remove_all(outside);
}

TEST_F(FolderLockTest, ALockFileRemovedIsMadeAgainAndTheLockHolds) {
  ASSERT_EQ(plat::folder_lock_take(), plat::FolderLock::taken);
  fs::remove(plat::kFolderLockFile);
  EXPECT_TRUE(plat::folder_lock_held());
  EXPECT_TRUE(fs::is_regular_file(folder / plat::kFolderLockFile));
}

TEST_F(FolderLockTest, AFolderMovedAndReplacedIsNoLongerThisProcesss) {
  ASSERT_EQ(plat::folder_lock_take(), plat::FolderLock::taken);
  const fs::path away = folder.path().string() + "-away";
  fs::rename(folder.path(), away);
  fs::create_directory(folder.path());
  EXPECT_FALSE(plat::folder_lock_held());
  // The folder this process plays in is the one moved away.
  EXPECT_EQ(plat::working_folder_host(), away.string());
  fs::remove_all(away);
}

}  // namespace
