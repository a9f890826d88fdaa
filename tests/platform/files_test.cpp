// The Windows file calls on the host file system: copies, deletes, folders,
// wildcard listings, the current folder, CreateFileA and CP932 names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win_files.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WorkingFolder;

// "表力士" in CP932: the first character's trail byte is 0x5C ('\').
const std::string kJapaneseCp932 = "\x95\x5C\x97\xCD\x8E\x6D";
// The same name as the host file system stores it; the Windows calls take and return the CP932
// form.
const std::string kJapaneseUtf8 = "表力士";

// names and entries run in parallel. end_error is the last error from the call that ended the
// listing, whether the first find failed or a later one ran out.
struct Listing {
  std::vector<std::string> names;
  std::vector<WIN32_FIND_DATAA> entries;
  DWORD end_error = 0;
};

// Runs a whole find loop. FindFirstFileA already fills in the first entry, hence the do-while; a
// pattern without a match gives empty lists and the error.
Listing list(const std::string& pattern) {
  Listing out;
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(pattern.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) {
    out.end_error = GetLastError();
    return out;
  }
  do {
    out.names.emplace_back(data.cFileName);
    out.entries.push_back(data);
  } while (FindNextFileA(h, &data));
  // Read before FindClose, which could change the last error.
  out.end_error = GetLastError();
  EXPECT_TRUE(FindClose(h));
  return out;
}

// Only the creation mode varies between the tests. The caller closes the handle it gets.
HANDLE create(const std::string& path, DWORD creation) {
  return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class Files : public ::testing::Test {
 protected:
  // Built anew for each test, so files made by one test are not expected by another. Relative
  // paths in the tests resolve inside it.
  WorkingFolder folder;
};

TEST_F(Files, CopyHonoursFailIfExists) {
  folder.write_file("data/a.txt", "first");
  folder.write_file("data/b.txt", "old contents");
  EXPECT_TRUE(CopyFileA("data\\a.txt", "data\\c.txt", TRUE));
  EXPECT_EQ(folder.read_file("data/c.txt"), "first");

  // With the third argument TRUE an existing target is refused and must keep its contents.
  EXPECT_FALSE(CopyFileA("data\\a.txt", "data\\b.txt", TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(folder.read_file("data/b.txt"), "old contents");

  EXPECT_TRUE(CopyFileA("data\\a.txt", "data\\b.txt", FALSE));
  // The refused copy left ERROR_FILE_EXISTS behind, so this shows that a successful copy resets
  // the last error.
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(folder.read_file("data/b.txt"), "first");

  // A missing source and a missing target folder give different errors: file not found against
  // path not found.
  EXPECT_FALSE(CopyFileA("data\\missing.txt", "data\\d.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CopyFileA("data\\a.txt", "nowhere\\d.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // Copying a file onto itself must fail before the target is truncated, or the only copy of the
  // bytes would be lost.
  EXPECT_FALSE(CopyFileA("data\\a.txt", "data\\a.txt", FALSE));
  EXPECT_EQ(folder.read_file("data/a.txt"), "first");
}

// A whole new file put in place of another: the new bytes under the name, no
// temporary left, the old file's bytes kept by a hard link to it; an absent
// name is a plain rename; a folder at the name is not replaced.
TEST_F(Files, ReplaceKeepsALinkedOldFileAndRefusesAFolder) {
  folder.write_file("data/w.dat", "old");
  // Both names now share one file. Writing the new bytes into it in place would change the link as
  // well, so "old" under the link proves that the name was moved to another file.
  ASSERT_TRUE(plat::file_link("data\\w.dat", "data\\w_link.dat"));
  folder.write_file("data/w.dat.tmp", "new");
  EXPECT_TRUE(plat::path_replace("data\\w.dat.tmp", "data\\w.dat"));
  EXPECT_EQ(folder.read_file("data/w.dat"), "new");
  EXPECT_FALSE(folder.exists("data/w.dat.tmp"));
  EXPECT_EQ(folder.read_file("data/w_link.dat"), "old");

  folder.write_file("data/fresh.dat.tmp", "first");
  EXPECT_TRUE(plat::path_replace("data\\fresh.dat.tmp", "data\\fresh.dat"));
  EXPECT_EQ(folder.read_file("data/fresh.dat"), "first");
  EXPECT_FALSE(folder.exists("data/fresh.dat.tmp"));

  fs::create_directories("data/box.dat/inside");
  folder.write_file("data/box.dat.tmp", "file");
  // A refused replace leaves both sides alone: the folder keeps its contents and the temporary
  // file still holds the new bytes.
  EXPECT_FALSE(plat::path_replace("data\\box.dat.tmp", "data\\box.dat"));
  EXPECT_TRUE(fs::is_directory("data/box.dat/inside"));
  EXPECT_EQ(folder.read_file("data/box.dat.tmp"), "file");
}

TEST_F(Files, DeleteAndCreateDirectory) {
  folder.write_file("data/gone.txt", "x");
  EXPECT_TRUE(DeleteFileA("data\\gone.txt"));
  EXPECT_FALSE(folder.exists("data/gone.txt"));
  EXPECT_FALSE(DeleteFileA("data\\gone.txt"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(DeleteFileA("data\\csv"));  // a folder is not deleted
  EXPECT_TRUE(folder.exists("data/csv"));

  EXPECT_TRUE(CreateDirectoryA("data\\new", nullptr));
  EXPECT_TRUE(fs::is_directory("data/new"));
  EXPECT_FALSE(CreateDirectoryA("data\\new", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectoryA("absent\\new", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(Files, FindListsMatchesLikeWindows) {
  fs::create_directories("list/sub");
  folder.write_file("list/A.csv", "12345");
  folder.write_file("list/b.CSV", "");
  folder.write_file("list/c.txt", "");
  folder.write_file("list/noext", "");
  folder.write_file("list/cc.txt", "");
  // Names are compared as ordered lists, so the order counts: the two dot entries first, then the
  // rest sorted. The indexes 0, 2 and 7 below rely on it.
  const std::vector<std::string> all = {".", "..", "A.csv", "b.CSV", "c.txt", "cc.txt", "noext", "sub"};
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // "*.*" also matches names without a dot, such as noext and sub. Letter case is ignored, but the
  // name comes back as stored: NOEXT finds noext. "?" stands for exactly one character here, so
  // "?.txt" leaves out cc.txt.
  const Case cases[] = {
      {"list\\*.*", all},
      {"list\\*", all},
      {"list/*.csv", {"A.csv", "b.CSV"}},
      {"list\\?.txt", {"c.txt"}},
      {"list\\c*.t?t", {"c.txt", "cc.txt"}},
      {"list\\NOEXT", {"noext"}},
      {"list\\s*", {"sub"}},
  };
  for (const Case& c : cases) {
    const Listing l = list(c.pattern);
    EXPECT_EQ(l.names, c.names) << c.pattern;
    EXPECT_EQ(l.end_error, ERROR_NO_MORE_FILES) << c.pattern;
  }
  const Listing l = list("list\\*.*");
  ASSERT_EQ(l.entries.size(), all.size());
  // Entry 0 is ".", entry 2 is A.csv with its five bytes and entry 7 is the folder sub.
  EXPECT_EQ(l.entries[0].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(l.entries[2].nFileSizeLow, 5u);
  EXPECT_EQ(l.entries[2].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(l.entries[7].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);

  // No match, a missing folder and an empty pattern after the separator all end in the same error.
  for (const char* none : {"list\\*.zip", "missing\\*.*", "list\\"}) {
    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA(none, &data), INVALID_HANDLE_VALUE) << none;
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND) << none;
  }
  WIN32_FIND_DATAA data;
  EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST_F(Files, JapaneseNamesRoundTrip) {
  const std::string game_path = "data\\" + kJapaneseCp932 + ".csv";
  // The 0x5C inside the first character must survive while the real separator becomes a slash;
  // replacing byte by byte would cut the name in two.
  EXPECT_EQ(plat::host_path(game_path.c_str()), "data/" + kJapaneseUtf8 + ".csv");

  HANDLE h = create(game_path, CREATE_ALWAYS);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_TRUE(fs::exists(fs::path("data") / (kJapaneseUtf8 + ".csv")));
  // The listing converts host names back, so the game sees the same CP932 bytes it created the
  // file with.
  EXPECT_EQ(list("data\\*.csv").names, (std::vector<std::string>{kJapaneseCp932 + ".csv"}));
  // A name with a 0x5C trail byte matches itself, not a separator.
  EXPECT_EQ(list(game_path).names.size(), 1u);

  std::FILE* f = plat::open_file(game_path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(plat::open_file("data", "rb"), nullptr);  // a folder is not a file

  ASSERT_TRUE(CreateDirectoryA(kJapaneseCp932.c_str(), nullptr));
  ASSERT_TRUE(SetCurrentDirectoryA(kJapaneseCp932.c_str()));
  char buffer[MAX_PATH];
  // On success the length leaves out the closing NUL; when the buffer is too small, the result is
  // the size needed with the NUL, one more.
  const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
  ASSERT_GT(length, kJapaneseCp932.size());
  EXPECT_EQ(length, std::strlen(buffer));
  // Only the tail is compared, since the path before it depends on where the working folder lies.
  EXPECT_EQ(std::string(buffer).substr(length - kJapaneseCp932.size()), kJapaneseCp932);
  EXPECT_EQ(GetCurrentDirectoryA(3, buffer), length + 1);  // too small: the size needed
  // The current folder belongs to the whole process, so the test steps back out of the folder it
  // entered.
  EXPECT_TRUE(SetCurrentDirectoryA(".."));
  EXPECT_FALSE(SetCurrentDirectoryA("absent"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, CreateFileModes) {
  folder.write_file("data/full.txt", "contents");
  HANDLE h = create("data\\full.txt", CREATE_NEW);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  h = create("data\\absent.txt", OPEN_EXISTING);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  // Opening an existing file succeeds and still sets ERROR_ALREADY_EXISTS, so callers must judge
  // by the handle, not by the last error. The contents stay.
  h = create("data\\full.txt", OPEN_ALWAYS);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(folder.read_file("data/full.txt"), "contents");

  // Same error on success as above, but this mode empties the file, even though the handle is
  // opened for reading only.
  h = create("data\\full.txt", CREATE_ALWAYS);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(folder.read_file("data/full.txt"), "");

  h = create("data\\fresh.txt", CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The previous open left ERROR_ALREADY_EXISTS, so a file that is really new has to reset it.
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_TRUE(folder.exists("data/fresh.txt"));
  // h still holds the old value; closing it again must be reported as a failure.
  EXPECT_FALSE(CloseHandle(h));  // already closed

  // Windows forbids these characters in names while a POSIX host accepts them, so the call itself
  // has to refuse them or the files would be created.
  for (const char* bad : {"data\\a?b.txt", "data\\a*b", "data\\a:b", "data\\a|b", "data\\a\"b", "data\\a<b>"}) {
    EXPECT_EQ(create(bad, CREATE_ALWAYS), INVALID_HANDLE_VALUE) << bad;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME) << bad;
  }
  EXPECT_EQ(create("data\\csv", CREATE_ALWAYS), INVALID_HANDLE_VALUE);  // a folder
  EXPECT_EQ(create("absent\\x.txt", CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// Reading opens only a regular file: a FIFO is refused without waiting for
// a writer, a link to a device and a folder are refused too.
TEST_F(Files, ReadingOpensOnlyARegularFileAndNeverWaits) {
  folder.write_file("plain.txt", "text");
  // A plain blocking open of a FIFO for reading waits until some writer opens it, which would hang
  // the test.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  // Reading through this link would never reach an end of file.
  fs::create_symlink("/dev/zero", folder / "zero");
  fs::create_directories(folder / "folder");
  struct Case {
    const char* name;
    bool opens;
  };
  for (const Case c : {Case{"plain.txt", true}, Case{"fifo", false}, Case{"zero", false}, Case{"folder", false}}) {
    SCOPED_TRACE(c.name);
    // A read that waits on the FIFO is let go by a writer after a while.
    std::atomic<bool> done{false}, waited{false};
    // Waits up to about a second (50 times 20 ms) for the open to return. After that, a
    // non-blocking open for writing succeeds only if a reader holds the FIFO, so it both proves
    // that the open was waiting and releases it.
    std::thread watch([&] {
      for (int i = 0; i < 50 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (done) return;
      const int fd = ::open((folder / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) waited = true, ::close(fd);
    });
    std::FILE* f = plat::open_file(c.name, "rb");
    // Set before the join so that the watcher stops at its next check; waited is read only after
    // the thread has ended.
    done = true;
    watch.join();
    EXPECT_FALSE(waited);
    EXPECT_EQ(f != nullptr, c.opens);
    if (f != nullptr) std::fclose(f);
  }
  // Within a bound: a file over it is refused before it is read.
  plat::ReadOpen result = plat::ReadOpen::opened;
  // The file holds the four bytes "text": a bound of 3 refuses it and a bound of 4 lets it
  // through, so the bound is inclusive. result starts as opened, so the refusal must overwrite it.
  EXPECT_EQ(plat::open_file_within("plain.txt", 3, result), nullptr);
  EXPECT_EQ(result, plat::ReadOpen::too_large);
  std::FILE* f = plat::open_file_within("plain.txt", 4, result);
  EXPECT_EQ(result, plat::ReadOpen::opened);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // A null stream alone does not tell why the open failed; result separates something that is not
  // a regular file from a name that is absent.
  EXPECT_EQ(plat::open_file_within("fifo", 4, result), nullptr);
  EXPECT_EQ(result, plat::ReadOpen::not_a_file);
  EXPECT_EQ(plat::open_file_within("missing", 4, result), nullptr);
  EXPECT_EQ(result, plat::ReadOpen::missing);
}

}  // namespace
