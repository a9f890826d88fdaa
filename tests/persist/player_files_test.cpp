// The files a player supplies or edits, each reader given what is not a
// plain file of its kind: a FIFO (never waited on), a link to a device, a
// sparse file past the bound. Each is refused unread, in words that name the
// file and the bound where the reader says so, and left as it is; a file just
// under the bound is read as any other.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "model/file_io.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "persist/user_sets.h"
#include "persist/wrestler_csv.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_work.h"
#include "support/screen_fixture.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/dialogue.h"
#include "world/name_tables.h"

namespace {

namespace fs = std::filesystem;
using testing_support::press;
using testing_support::ScreenTest;

enum class Damage { fifo, device, over, under };
const char* damage_name(Damage d) {
  switch (d) {
    case Damage::fifo: return "a FIFO";
    case Damage::device: return "a link to /dev/zero";
    case Damage::over: return "a sparse file one byte over the bound";
    case Damage::under: return "a file one byte under the bound";
  }
  return "";
}

// A reader of a player's file: where the file lies, its bound, and the read
// itself, true when the reader refused the file.
struct Reader {
  const char* name;
  const char* path;  // in the working folder, '/' separators
  std::uint64_t bound;
  bool says;  // the refusal is said (on standard error) by the reader itself
  std::function<bool()> refused;
  int own_failure = 0;  // the reader's own failure message, not said after the refusal (0: none)
};

bool import_refused() {
  csv_import_on_founding = 1;  // the founding's import: no gates, no confirmation
  bool names_read = false, data_read = false;
  return wrestler_csv_import_apply(names_read, data_read) == kCsvImportRefused;
}

bool settings_csv_refused(const char* path) {
  std::FILE* f = nullptr;
  const bool opened = settings_csv_open_or_end(path, "1\r\n", f);
  if (f != nullptr) std::fclose(f);
  return !opened;
}

const Reader kReaders[] = {
    {"the import's ring names", "input/namestring_rikisi.csv", kPlayerCsvMaxBytes, false, import_refused},
    {"the import's values", "input/rikisiuwagakidata.csv", kPlayerCsvMaxBytes, false, import_refused},
    {"the import said", "input/namestring_rikisi.csv", kPlayerCsvMaxBytes, true,
     [] {
       csv_import_on_founding = 1;
       rikisi_csv_import();
       return game_failed;  // never: the refusal is a notice, the game goes on
     }},
    {"a wrestler file", "user_rikisi/r_x.qvr", kUserFileMaxBytes, false,
     [] { return user_rikisi_load(0, "x") == user_file_refused; }},
    {"a K-set file", "user_sakusen_k/k_x.qvk", kUserFileMaxBytes, false,
     [] { return user_set_k_load(0, "x") == user_file_refused; }},
    {"an S-set file", "user_sakusen_s/s_x.qvs", kUserFileMaxBytes, false,
     [] { return user_set_s_load(0, "x") == user_file_refused; }},
    {"a tuning CSV", "data/nagehandan.csv", kPlayerCsvMaxBytes, false, [] { return tuning_csvs_load() == -4; }},
    {"a balance CSV", "data/mahou.csv", kPlayerCsvMaxBytes, true,
     [] { return settings_csv_refused("data\\mahou.csv"); }},
    {"the make-koshi limits", "data/makekosibandukesisuu.csv", kPlayerCsvMaxBytes, true,
     [] {
       int margin = 0, keep = 0;
       return !makekosi_settings_read(margin, keep);
     }},
    {"a stable's name fragments", "data/heyabetu/namestring_heyabetu.csv", kPlayerCsvMaxBytes, true,
     [] { return namestring_heyabetu_build() != 0; }},
    {"the director titles", "data/namestring_riji.csv", kPlayerCsvMaxBytes, true,
     [] {
       namestring_riji_build();
       return game_failed;  // the other tables' messages do not end the game
     }},
    {"a dialogue's labels", "kaiwadata/str_hyoujou.csv", kPlayerCsvMaxBytes, true,
     [] {
       // The folder holds no other dialogue files, whose messages end the
       // game too: refused is this file's refusal, noted afresh.
       file_failure_note("");
       kaiwadata_load();
       return game_failed && file_failure_last() == "kaiwadata\\str_hyoujou.csv";
     },
     9691},
};

// What stands at the path, to show it was left as it is.
std::string state_of(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "none";
  return std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_ino);
}

class PlayerFiles : public ScreenTest {
 protected:
  void damage(const Reader& r, Damage d) {
    const fs::path p = folder / r.path;
    fs::create_directories(p.parent_path());
    fs::remove(p);
    switch (d) {
      case Damage::fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
      case Damage::device: fs::create_symlink("/dev/zero", p); break;
      case Damage::over:
      case Damage::under:
        folder.write_file(r.path, "");
        fs::resize_file(p, d == Damage::over ? r.bound + 1 : r.bound - 1);
        break;
    }
  }
};

TEST_F(PlayerFiles, WhatIsNotAPlainFileOrIsTooLargeIsRefusedUnread) {
  for (const Reader& r : kReaders) {
    for (const Damage d : {Damage::fifo, Damage::device, Damage::over, Damage::under}) {
      SCOPED_TRACE(std::string(r.name) + ", " + damage_name(d));
      restart_program();
      ASSERT_TRUE(testing_support::echo_formats("failures"));
      damage(r, d);
      const fs::path p = folder / r.path;
      const std::string before = d == Damage::under ? "" : state_of(p);
      // A read that waits on the FIFO is let go by a writer after a while.
      std::atomic<bool> done{false}, waited{false};
      std::thread watch([&] {
        for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done || d != Damage::fifo) return;
        const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) waited = true, ::close(fd);
      });
      for (int i = 0; i < 3; ++i) press(KEY_INPUT_RETURN);
      testing::internal::CaptureStderr();
      const bool refused = r.refused();
      const std::string said = testing::internal::GetCapturedStderr();
      done = true;
      watch.join();
      EXPECT_FALSE(waited) << "the read waited on the FIFO";
      if (d == Damage::under) {
        EXPECT_FALSE(refused);
        EXPECT_EQ(said.find("E1470"), std::string::npos) << said;
        continue;
      }
      EXPECT_TRUE(r.says || refused);
      EXPECT_EQ(state_of(p), before) << "the refused file was changed";
      if (!r.says) continue;
      const std::string megabytes = std::to_string(r.bound >> 20);
      EXPECT_NE(said.find("E1470"), std::string::npos) << said;
      EXPECT_NE(said.find(megabytes), std::string::npos) << said;
      EXPECT_NE(said.find("E13876 " + std::string(r.path)), std::string::npos) << said;
      if (r.own_failure != 0) {
        EXPECT_EQ(said.find("E" + std::to_string(r.own_failure)), std::string::npos) << said;
      }
    }
  }
}

// The words of a refusal and of a failure that names its file fit the
// screen in both languages, with a long file name.
TEST_F(PlayerFiles, TheRefusalsAndTheNamedFailuresFitWithTheRealTexts) {
  const std::string file = "user_sakusen_s/s_" + std::string(30, 'W') + ".qvs";
  for (const std::uint8_t lang : {0, 1}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    int shown = 0;
    plat::test::add_present_hook([&](const std::uint32_t*) { ++shown; });
    for (int i = 0; i < 4; ++i) press(KEY_INPUT_RETURN);
    testing::internal::CaptureStderr();
    file_refused_notice(file, kUserFileMaxBytes);
    file_refused_end("data/heyabetu/namestring_heyabetu.csv", kPlayerCsvMaxBytes);
    message_pair_with_file(4689, "data/rekidai_yuushourikisi_tournament.dat", {}, false, colour_text());
    message_pair_file_end(11921, "data/namestring_tosiyori_genekisikona.dat");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, 4);
  }
}

}  // namespace
