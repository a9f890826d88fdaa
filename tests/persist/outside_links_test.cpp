// Links planted in the working folder that lead out of it: a slot save, a
// start's recovery, a start's restore of the committed world, a save's
// commit, a slot load, the logs, the temporaries of a save, a rewrite and a
// copy, a cut back, a name probed, the clearing of a folder and the folder's
// lock neither remove nor write what such a link leads to. A world folder
// that is a link becomes a folder of the game's own, whole. A folder link the
// player made (save/ and aidata/ on another disk) is written into, and
// nothing in it that the game did not write is removed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "model/file_io.h"
#include "model/file_set.h"
#include "model/paths.h"
#include "persist/folders.h"
#include "persist/slot_files.h"
#include "persist/working_set.h"
#include "platform/folder_lock.h"
#include "platform/win_files.h"
#include "support/screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A slot save of slot 1 as the save screen makes it: staged, copied, put in place.
bool slot_one_save() {
  if (save_slot_names_read() != 0 || !slot_stage_begin(1)) return false;
  if (slot_copy_run(paths.data_folder, slot_stage_folder(1), nullptr) != kCopyDone) return false;
  const std::array<char, kSlotNameBytes> name = {'n', 'e', 'w'};
  return slot_stage_commit(1, name) == kSwapDone;
}

// A load of slot 1 as the load screen makes it: the copy list and the slot's
// learning tables staged, then put in place.
bool slot_one_load() {
  if (!load_stage_begin() || slot_copy_run(slot_folder(1), paths.load_stage_folder, nullptr) != kCopyDone) return false;
  for (const std::string& t : folder_files(aidata_slot_folder(1))) {
    const std::string to = path_join(paths.aidata_now_stage_folder, t);
    if (CopyFileA(path_join(aidata_slot_folder(1), t).c_str(), to.c_str(), FALSE) == FALSE) return false;
  }
  return load_stage_commit() == kSwapDone;
}

// A save: data/save.dat and a learning table committed with the world's files.
bool world_commit() {
  const FileSetFile files[] = {{paths.save_dat, "save", 4}, {"aidata\\now\\aidata.dat", "tables", 6}};
  return working_set_commit(files) == 0;
}

void world_write(WorkingFolder& f) {
  fs::create_directories(f / "aidata/now");
  f.write_file("data/dat/r_kiroku2.dat", "world");
  f.write_file("data/csv/taisen.csv", "world");
}

bool world_saved(WorkingFolder& f) {
  world_write(f);
  return world_commit();
}

// Slot 1 saved from the world, with a learning table of its own.
bool slot_one_saved(WorkingFolder& f) {
  world_write(f);
  if (!slot_one_save()) return false;
  f.write_file("aidata/s1/aidata.dat", "slot");
  return true;
}

bool is_link(const WorkingFolder& folder, const std::string& rel) {
  return fs::is_symlink(fs::symlink_status(folder / rel));
}

class OutsideLinks : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    outside = folder.path();
    outside += "-outside";
    outside_make();
    folder.write_file("data/dat/r_kiroku2.dat", "world");
    folder.write_file("data/csv/taisen.csv", "world");
    folder.write_file("data/eventlog.txt", "world");
  }
  void TearDown() override {
    fs::remove_all(outside);
    ScreenTest::TearDown();
  }
  // The outside folder afresh: two folders of files, two plain files, one of them the file links lead to.
  void outside_make() const {
    fs::remove_all(outside);
    for (const char* f : {"csv/a.csv", "dat/a.dat", "rekidai_yokoduna.dat", "aidata.dat", "file.txt"}) {
      write(outside / f, "keep");
    }
  }
  static void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::map<std::string, std::string> outside_files() const {
    return folder.files_below(fs::relative(outside, folder.path()).string());
  }
  fs::path outside;  // a folder beside the working folder
};

TEST_F(OutsideLinks, NothingOutsideIsRemovedOrWrittenThroughALink) {
  struct Case {
    const char* what;
    const char* link;  // its place in the working folder (whatever stood there removed)
    bool to_folder;    // it leads to the outside folder, else to its file
    bool (*operation)(WorkingFolder&);
    // Run before the link is planted; false fails the case.
    bool (*before)(WorkingFolder&, const fs::path& outside) = nullptr;
  };
  // clang-format off
  const Case cases[] = {
      {"a slot folder saved over",       "save/save1",                 true,
       [](WorkingFolder& f) { return slot_one_save() && !is_link(f, "save/save1") &&
                                    f.read_file("save/save1/dat/r_kiroku2.dat") == "world"; }},
      {"a slot's old folder at a start", "save/save1.old",             true,
       [](WorkingFolder& f) { slot_files_recover(); return !f.exists("save/save1.old"); }},
      {"a slot's old folder, no slot",   "save/save2.old",             true,
       [](WorkingFolder& f) {
         fs::remove_all(f / "save/save2");
         slot_files_recover();
         return !is_link(f, "save/save2") && !f.exists("save/save2.old"); }},
      {"a slot's old tables, no tables", "aidata/s2.old",              true,
       [](WorkingFolder& f) {
         fs::remove_all(f / "aidata/s2");
         slot_files_recover();
         return !is_link(f, "aidata/s2") && !f.exists("aidata/s2.old"); }},
      {"a link in an old slot",          "save/save3.old/csv/l",       false,
       [](WorkingFolder& f) { slot_files_recover(); return !f.exists("save/save3.old"); }},
      {"a load's old files at a start",  "data/load.old",              true,
       [](WorkingFolder& f) { slot_files_recover(); return !f.exists("data/dat/a.dat"); }},
      {"a load's old files, data/dat a link", "data/dat",              true,
       [](WorkingFolder& f) { slot_files_recover(); return !f.exists("data/load.old"); },
       [](WorkingFolder& f, const fs::path&) {
         f.write_file("data/load.old/dat/r_kiroku9.dat", "old");
         return true; }},
      {"a load's old tables at a start", "aidata/now.old",             true,
       [](WorkingFolder& f) { slot_files_recover(); return !f.exists("aidata/now/aidata.dat"); }},
      {"bug.txt emptied",                "bug.txt",                    false,
       [](WorkingFolder& f) { bug_flags_trace("w", "a\n"); return f.read_file("bug.txt").starts_with("a\n"); }},
      {"bug.txt appended to",            "bug.txt",                    false,
       [](WorkingFolder&) { bug_flags_trace("a", "a\n"); return true; }},
      {"the event log appended to",      "data/eventlog.txt",          false,
       [](WorkingFolder&) { return !eventlog_write("an event"); }},
      {"the save's temporary",           "data/save.dat.tmp",          false,
       [](WorkingFolder& f) {
         const FileSetFile files[] = {{paths.save_dat, "save", 4}};
         return working_set_commit(files) == 0 && !is_link(f, "data/save.dat") &&
                f.read_file("data/save.dat") == "save"; }},
      {"a rewrite's temporary",          "data/kiroku_renpai.dat.tmp", false,
       [](WorkingFolder& f) {
         return file_write_replace("data\\kiroku_renpai.dat", "new", 3) == 0 &&
                f.read_file("data/kiroku_renpai.dat") == "new"; }},
      {"a copy's temporary",             "data/csv/taisen2.csv.copy",  false,
       [](WorkingFolder& f) {
         return CopyFileA("data\\csv\\taisen.csv", "data\\csv\\taisen2.csv", FALSE) != FALSE &&
                !is_link(f, "data/csv/taisen2.csv") && f.read_file("data/csv/taisen2.csv") == "world"; }},
      {"a file copied over",             "data/csv/taisen3.csv",       false,
       [](WorkingFolder& f) {
         return CopyFileA("data\\csv\\taisen.csv", "data\\csv\\taisen3.csv", FALSE) != FALSE &&
                !is_link(f, "data/csv/taisen3.csv"); }},
      {"a file cut back",                "data/dat/v9.dat",            false,
       [](WorkingFolder&) { file_cut_back("data\\dat\\v9.dat", 0); return true; }},
      {"a name probed",                  "temp/probe",                 false,
       [](WorkingFolder& f) {
         const HANDLE h = CreateFileA("temp\\probe", GENERIC_READ, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                      nullptr);
         return h != INVALID_HANDLE_VALUE && CloseHandle(h) != FALSE && !is_link(f, "temp/probe"); }},
      {"a link in a folder cleared",     "data/dat/l.dat",             false,
       [](WorkingFolder& f) { return data_dat_folder_clear() == 1 && !is_link(f, "data/dat/l.dat"); }},
      {"a folder link in one cleared",   "data/csv/l",                 true,
       [](WorkingFolder& f) { return data_csv_folder_clear() == 1 && !is_link(f, "data/csv/l"); }},
      {"a folder cleared that is a link", "data/dat",                  true,
       [](WorkingFolder& f) {
         return data_dat_folder_clear() == 1 && !is_link(f, "data/dat") && fs::is_directory(f / "data/dat"); }},
      {"a folder cleared through a link", "save/save4",                true,
       [](WorkingFolder&) { save_slot_csv_folder_clear(4); return true; }},
      {"a start's restore, data/dat a link", "data/dat",               true,
       [](WorkingFolder& f) {
         return working_set_restore() == kRestored && !is_link(f, "data/dat") &&
                f.read_file("data/dat/r_kiroku2.dat") == "world" && !f.exists("data/dat/file.txt"); },
       [](WorkingFolder& f, const fs::path&) { return world_saved(f); }},
      {"a start's restore, aidata/now a link", "aidata/now",           true,
       [](WorkingFolder& f) {
         return working_set_restore() == kRestored && !is_link(f, "aidata/now") &&
                f.read_file("aidata/now/aidata.dat") == "tables" && !f.exists("aidata/now/file.txt"); },
       [](WorkingFolder& f, const fs::path&) { return world_saved(f); }},
      // A commit reached through a link is none of the game's: its files are
      // never linked into the world nor cut back.
      {"a start's restore, data/commit a link", "data/commit",         true,
       [](WorkingFolder& f) {
         return working_set_restore() == kCommitDamaged && f.read_file("data/dat/r_kiroku2.dat") == "world"; },
       [](WorkingFolder& f, const fs::path& out) {
         if (!world_saved(f)) return false;
         fs::copy(f / "data/commit", out, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
         std::FILE* grown = std::fopen((out / "data/dat/r_kiroku2.dat").c_str(), "ab");
         std::fputs(" grown", grown);
         return std::fclose(grown) == 0; }},
      // The commit holds the world's files as they stand, the game's own: the
      // tables written, and nothing in it (nor in the world) shared with the
      // link's folder that a later restore could cut back or play append to.
      {"a save, aidata/now a link",      "aidata/now",                 true,
       [](WorkingFolder& f) {
         return world_commit() && !is_link(f, "aidata/now") && f.read_file("aidata/now/aidata.dat") == "tables"; }},
      {"a save, data/dat a link",        "data/dat",                   true,
       [](WorkingFolder& f) {
         return world_commit() && !is_link(f, "data/dat") && f.read_file("data/dat/file.txt") == "keep" &&
                file_append_checked("data\\dat\\file.txt", "+", 1) == 0; }},
      {"a slot load, data/dat a link",   "data/dat",                   true,
       [](WorkingFolder& f) {
         return slot_one_load() && !is_link(f, "data/dat") && f.read_file("data/dat/r_kiroku2.dat") == "world" &&
                !f.exists("data/dat/file.txt"); },
       [](WorkingFolder& f, const fs::path&) { return slot_one_saved(f); }},
      {"a slot load, data/csv a link",   "data/csv",                   true,
       [](WorkingFolder& f) {
         return slot_one_load() && !is_link(f, "data/csv") && f.read_file("data/csv/taisen.csv") == "world" &&
                !f.exists("data/csv/file.txt"); },
       [](WorkingFolder& f, const fs::path&) { return slot_one_saved(f); }},
      // The tables the slot does not hold stay in the folder the load fills.
      {"a slot load, aidata/now a link", "aidata/now",                 true,
       [](WorkingFolder& f) {
         return slot_one_load() && !is_link(f, "aidata/now") && f.read_file("aidata/now/aidata.dat") == "slot" &&
                f.read_file("aidata/now/rekidai_yokoduna.dat") == "keep"; },
       [](WorkingFolder& f, const fs::path&) { return slot_one_saved(f); }},
      {"the folder's lock",              plat::kFolderLockFile,        false,
       [](WorkingFolder& f) {
         return plat::folder_lock_take() == plat::FolderLock::taken && !is_link(f, plat::kFolderLockFile); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    outside_make();
    if (c.before != nullptr && !c.before(folder, outside)) {
      ADD_FAILURE() << "not set up";
      continue;
    }
    const auto before = outside_files();
    fs::remove_all(folder / c.link);
    fs::create_directories((folder / c.link).parent_path());
    fs::create_symlink(c.to_folder ? outside : outside / "file.txt", folder / c.link);
    EXPECT_TRUE(c.operation(folder));
    EXPECT_EQ(files_differing(before, outside_files()), "");
    if (is_link(folder, c.link)) fs::remove(folder / c.link);
  }
}

// save/ and aidata/ on another disk: a slot saved there twice holds the
// second save, and the player's own files beside the slots stay.
TEST_F(OutsideLinks, AFolderLinkMadeOnPurposeIsWrittenInto) {
  for (const char* f : {"save", "aidata"}) {
    fs::remove_all(folder / f);
    write(outside / f / "mine.txt", "the player's");
    fs::create_directory_symlink(outside / f, folder / f);
  }
  ASSERT_TRUE(slot_one_save());
  folder.write_file("data/dat/r_kiroku2.dat", "world 2");
  ASSERT_TRUE(slot_one_save());
  EXPECT_EQ(folder.read_file("save/save1/dat/r_kiroku2.dat"), "world 2");
  EXPECT_TRUE(fs::is_directory(outside / "save/save1"));
  EXPECT_TRUE(fs::is_directory(outside / "aidata/s1"));
  EXPECT_FALSE(fs::exists(outside / "save/save1.old"));
  EXPECT_EQ(folder.read_file("save/mine.txt"), "the player's");
  EXPECT_EQ(folder.read_file("aidata/mine.txt"), "the player's");
}

}  // namespace
