// Continuing the saved world: a good save restored with its indexes rebuilt,
// saves and files that are refused without changing anything (a damaged file
// by its name, a path read from a file that leads out of the world's folders),
// the learning tables of this run's memory mode, and the memory-mode notices.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/continue_game.h"
#include "model/file_io.h"
#include "model/file_set.h"
#include "model/keiko_plan.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "newworld/new_world.h"
#include "persist/save_file.h"
#include "persist/save_screen.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "support/saved_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Image = std::vector<std::uint8_t>;

// The first-line entries of the memory-mode notices, in the order drawn.
std::vector<int> mode_notices_drawn() {
  std::vector<int> out;
  for (const auto& t : plat::test::drawn_text()) {
    for (int e : {7298, 7301, 7304, 7307, 7310, 7315}) {
      if (t.text == entry_name(e)) out.push_back(e);
    }
  }
  return out;
}

bool drawn(int entry) { return plat::test::text_was_drawn(entry_name(entry)); }

class Continue : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen_id = ScreenId::system_tab;
  }
  // The next run of the program, on the world as it stands.
  void fresh_run() {
    restart_kit();
    screen_id = ScreenId::system_tab;
  }

  // data/dat/training.dat with cell (w, c) = 1000 w + c.
  void training_write() {
    std::string raw(std::size_t{kRikisiCount} * kKeikoPlanCols * 4, '\0');
    for (int w = 0; w < kRikisiCount; ++w) {
      for (int c = 0; c < kKeikoPlanCols; ++c) {
        le::put_i32(reinterpret_cast<std::uint8_t*>(raw.data()) + (std::size_t{1} * w * kKeikoPlanCols + c) * 4,
                    1000 * w + c);
      }
    }
    folder.write_file("data/dat/training.dat", raw);
  }
  // The running world saved with the memory flags (sf, sk), then a fresh
  // shell with this run's flags (f, k) and no game running.
  void save_with_flags(int sf, int sk) {
    memoryfusokuflag = static_cast<std::uint8_t>(sf);
    memorykakuchouflag = static_cast<std::uint8_t>(sk);
    ASSERT_EQ(save_file_write("data\\save.dat"), 0);
  }
  void run_with_flags(int f, int k) {
    fresh_run();
    memoryfusokuflag = static_cast<std::uint8_t>(f);
    memorykakuchouflag = static_cast<std::uint8_t>(k);
    game_state = kGameStateNoWorld;
    for (int i = 0; i < 4; ++i) plat::test::queue_key_press(KEY_INPUT_SPACE);
  }
  // A learning file of the table's size whose first and last bytes are marked.
  template <class T>
  void learning_file_write(const LearningTableRef<T>& ref, char mark) {
    std::string raw(ref.bytes, '\0');
    raw.front() = mark;
    raw.back() = mark;
    folder.write_file(std::string("aidata/now/") + ref.file, raw);
  }
};

TEST_F(Continue, GoodSaveRestoresTheWorldAndRebuildsTheIndexes) {
  consistent_world();
  game_state = 13;  // saved on a tournament day's hub screen
  screen_id = ScreenId::banduke_tab;
  own_heya = 7;
  year = 5;
  itimon_serial_next = 30;
  kyuujou_flag[3] = 1;    // position 704
  kyuujou_flag[700] = 1;  // position 7
  rikisi_table[10].kansenflag = 1;
  rikisi_table[600].kansenflag = 1;
  rikisi_table[20].rinne = 1;
  sakusen_table[5].mode = sakusen_mode::gakushuu;
  save_with_flags(0, 0);
  training_write();

  restart_program();
  run_with_flags(0, 0);
  fast_forward_mode = kFastForwardOn;
  fast_forward_day = 3;
  saved_game_continue();

  EXPECT_EQ(game_state, 13);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(fast_forward_mode, kFastForwardOff);
  EXPECT_EQ(fast_forward_day, kFastForwardNoDay);
  EXPECT_EQ(own_heya, 7);
  EXPECT_EQ(year, 5);
  EXPECT_EQ(itimon_serial_next, 54);
  EXPECT_EQ(keiko_plan[3][7], 3007);
  EXPECT_EQ(keiko_plan[707][199], 707199);
  EXPECT_EQ(sakusen_table[5].mode, sakusen_mode::gakushuu);  // this run holds the learning tables

  EXPECT_EQ(banduke_order[0], 707);
  EXPECT_EQ(banduke_order[707], 0);
  ASSERT_EQ(kyuujou_count, 2);
  EXPECT_EQ(kyuujou_list[0], 700);  // by ranking position, not slot
  EXPECT_EQ(kyuujou_list[1], 3);
  ASSERT_EQ(kansen_count, 2);
  EXPECT_EQ(kansen_list[0], 600);
  EXPECT_EQ(kansen_list[1], 10);
  ASSERT_EQ(rinne_count, 1);
  EXPECT_EQ(rinne_list[0], 20);
  EXPECT_EQ(heya_member_count[52], 13);  // slots 52, 106, ..., 700
  EXPECT_EQ(heya_members[52][0], 700);
  EXPECT_EQ(heya_members[52][12], 52);
  EXPECT_EQ(heya_members[52][13], -1);

  EXPECT_TRUE(drawn(7290));
  EXPECT_TRUE(drawn(7320));
  EXPECT_TRUE(mode_notices_drawn().empty());
  const std::string bug = folder.read_file("bug.txt");
  const std::string trace = plat::cp932_from_utf8("前回の続きロード後\n") + "memoryfusokuflag=0,memorykakuchouflag=0\n";
  EXPECT_NE(bug.find(trace), std::string::npos);
}

// Every file below the working folder's data/, and its network statistics,
// read whole by relative name.
std::map<std::string, std::string> world_files_now(const WorkingFolder& folder) {
  std::map<std::string, std::string> out = folder.files_below("data");
  if (folder.exists("deep_history.csv")) out["deep_history.csv"] = folder.read_file("deep_history.csv");
  return out;
}

// A world with a few files of each kind, saved by save-and-end in
// memory-short mode.
void files_saved(WorkingFolder& folder) {
  consistent_world();
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> files = {
      {"data/dat/v1.dat", "day 1"},          {"data/dat/bandukekiroku.dat", "list 1"},
      {"data/dat/kyuujou3.dat", ""},         {"data/csv/taisen.csv", "bout 1\r\n"},
      {"data/eventlog.txt", "1年1月\n"},    {"data/deep.dat", "weights 1"},
      {"data/kiroku_renshou.dat", "top 1"},  {"data/rikisibetukiroku.dat", "results 1"},
      {"deep_history.csv", "day 1\n"},      {"data/csvsettei.dat", std::string(4, '\0')},
  };
  // clang-format on
  for (const auto& [name, bytes] : files) folder.write_file(name, bytes);
  memoryfusokuflag = 1;
  memorykakuchouflag = 0;
  game_state = kGameStateRunning;
  click_tables_fill();
  fonts_create();
  plat::test::queue_click(300, 82);  // save and end
  save_dat_write();
  ASSERT_EQ(game_state, kGameStateQuit);
}

// A world that played on after save-and-end and then ended without saving
// (a kill, Ctrl+C, a full disk): continuing it finds the world's files as
// they were saved, whatever play appended, rewrote, made or removed since.
// The settings are not the world's: a change to them stays.
TEST_F(Continue, TheWorldsFilesAreBackAsTheyWereSaved) {
  training_write();
  files_saved(folder);
  const auto saved = world_files_now(folder);

  // Play goes on, then the program ends without a save.
  for (const char* grown : {"data\\dat\\v1.dat", "data\\csv\\taisen.csv", "data\\dat\\kyuujou3.dat",
                            "data\\rikisibetukiroku.dat", "deep_history.csv"}) {
    ASSERT_EQ(file_append_checked(grown, "more", 4), 0) << grown;
  }
  ASSERT_TRUE(eventlog_write("an event"));
  ASSERT_EQ(file_write_replace("data\\deep.dat", "weights 2", 9), 0);
  ASSERT_EQ(file_write_replace("data\\kiroku_renshou.dat", "top 2", 5), 0);
  keiko_plan[3][7] = -1;
  ASSERT_EQ(keiko_plan_write(), 0);
  ASSERT_EQ(file_append_checked("data\\dat\\v2.dat", "day 2", 5), 0);  // a new numbered file
  ASSERT_TRUE(DeleteFileA("data\\dat\\bandukekiroku.dat"));
  folder.write_file("data/deep.dat.tmp", "a write cut short");
  ASSERT_EQ(file_write_replace("data\\csvsettei.dat", "\1\0\0\0", 4), 0);

  restart_program();
  run_with_flags(1, 0);
  saved_game_continue();
  ASSERT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(keiko_plan[3][7], 3007);
  auto expected = saved;
  expected["data/csvsettei.dat"] = std::string("\1\0\0\0", 4);
  EXPECT_EQ(files_differing(expected, world_files_now(folder)), "");
}

// The damaged-file report: its first line, the file's game path as the
// player reads it, his ways on; and not the report of a missing save.
void damaged_report_expect(const std::string& shown) {
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(game_state, kGameStateNoWorld);
  EXPECT_TRUE(drawn(7288));
  EXPECT_TRUE(plat::test::text_was_drawn("E7289 " + shown));
  EXPECT_TRUE(drawn(7292));
  EXPECT_TRUE(drawn(7295));
  EXPECT_FALSE(drawn(7293));
  EXPECT_FALSE(drawn(7320));
}

// A file cut short in place after the save (its committed link shares the
// cut) has lost committed bytes: the continue is refused by the file's name
// and no file is cut back or put back.
TEST_F(Continue, AFileShorterThanAtTheSaveIsNamedAndNothingChanges) {
  struct Case {
    const char* file;
    std::uintmax_t length;
  };
  const Case cases[] = {
      {"data/dat/bandukekiroku.dat", 5},  // one byte short
      {"data/deep.dat", 4},               // cut to half
      {"data/dat/v1.dat", 0},
  };
  training_write();
  files_saved(folder);
  ASSERT_EQ(file_append_checked("data\\csv\\taisen.csv", "more", 4), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string whole = folder.read_file(c.file);
    fs::resize_file(folder / c.file, c.length);
    const auto damaged = world_files_now(folder);

    restart_program();
    ASSERT_TRUE(echo_formats("system_tab"));
    run_with_flags(1, 0);
    saved_game_continue();
    damaged_report_expect(c.file);
    EXPECT_EQ(files_differing(damaged, world_files_now(folder)), "");
    std::ofstream(folder / c.file, std::ios::binary) << whole;  // in place: the committed link whole again
  }
}

// A folder outside the working folder, of this test program's own, with
// one file: what a path read from a file must never reach.
struct Victim {
  std::string name = "victim-" + std::to_string(::getpid());
  fs::path folder;
  explicit Victim(const WorkingFolder& at) : folder(at.path().parent_path() / name) {
    fs::create_directories(folder);
    std::ofstream(folder / "v.txt") << "keep";
  }
  ~Victim() { fs::remove_all(folder); }
  std::string bytes() const {
    std::ifstream in(folder / "v.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// A manifest line whose path is not one the commit holds (outside the
// working folder, absolute, or in a folder below the world's) refuses the
// continue by the manifest's name; nothing is deleted, linked or cut, inside
// the working folder or out. Each case also lays the file its committed
// link would be, so that a restore that took the line would act on it.
TEST_F(Continue, AManifestPathOutsideTheWorldsFoldersRefusesTheManifest) {
  const Victim victim(folder);
  const std::string outside = "..\\" + victim.name + "\\v.txt";
  const std::string absolute = (victim.folder / "v.txt").string();
  struct Case {
    std::string line_path;
    std::string link;  // the committed link's place, below data/commit
  };
  const Case cases[] = {
      {outside, "data/" + victim.name + "/v.txt"},
      {"data\\dat\\..\\..\\" + outside, "data/" + victim.name + "/v.txt"},
      {absolute, "data/commit" + absolute},
      {"data\\dat\\sub\\v.txt", "data/commit/data/dat/sub/v.txt"},
      {"data\\settings.dat", "data/commit/data/settings.dat"},  // not a world file
  };
  training_write();
  files_saved(folder);
  ASSERT_EQ(file_append_checked("data\\csv\\taisen.csv", "more", 4), 0);  // a restore would cut it
  const std::string manifest = folder.read_file("data/commit/manifest.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line_path);
    folder.write_file(c.link, "from the link");
    folder.write_file("data/commit/manifest.txt", manifest + "4 " + c.line_path + "\n");
    const auto before = world_files_now(folder);

    restart_program();
    ASSERT_TRUE(echo_formats("system_tab"));
    run_with_flags(1, 0);
    saved_game_continue();
    damaged_report_expect("data/commit/manifest.txt");
    EXPECT_EQ(files_differing(before, world_files_now(folder)), "");
    EXPECT_EQ(victim.bytes(), "keep");
    fs::remove(folder / c.link);
  }
}

// The save's journal is read at start-up to finish a save cut short: one
// that names a path outside the save's set renames nothing over it, and the
// continue that follows is refused by the journal's name.
TEST_F(Continue, AJournalPathOutsideTheSaveRefusesTheJournal) {
  const Victim victim(folder);
  training_write();
  files_saved(folder);
  std::ofstream(victim.folder / "v.txt.tmp") << "from the journal";
  folder.write_file("data/save.journal", "data\\save.dat\n..\\" + victim.name + "\\v.txt\n");
  folder.write_file("data/save.dat.tmp", "a new save");
  const auto before = world_files_now(folder);

  restart_program();
  ASSERT_TRUE(echo_formats("system_tab"));
  save_files_recover();
  run_with_flags(1, 0);
  saved_game_continue();
  damaged_report_expect("data/save.journal");
  EXPECT_EQ(files_differing(before, world_files_now(folder)), "");
  EXPECT_EQ(victim.bytes(), "keep");
  EXPECT_TRUE(fs::exists(victim.folder / "v.txt.tmp"));
}

// A save committed whose save file could not be put in place (by its
// rename a folder stands at data/save.dat, as a file that cannot be
// replaced): the save says so and ends; a start cannot complete it and
// removes nothing; Continue ends naming the file and changes nothing; once
// the file can be replaced, the next start completes the save, and Continue
// plays the world it holds.
TEST_F(Continue, ASaveNotAllPutInPlaceIsNeverContinuedMixed) {
  training_write();
  files_saved(folder);
  restart_program();
  set_entry(13876, "E13876 %s");
  run_with_flags(1, 0);
  saved_game_continue();
  ASSERT_EQ(screen_id, ScreenId::season);
  year = 9;  // the world saved next
  ASSERT_EQ(file_append_checked("data\\dat\\v1.dat", " day 2", 6), 0);
  file_set_step_hook = [this](int) {
    if (!folder.exists("data/save.journal") || folder.exists("kept.dat")) return;
    fs::rename(folder / "data/save.dat", folder / "kept.dat");
    fs::create_directories(folder / "data/save.dat/inside");
  };
  plat::test::queue_click(300, 82);  // save and end
  testing::internal::CaptureStderr();
  save_dat_write();
  file_set_step_hook = nullptr;
  const std::string said = "E13887\nE13876 data/save.dat\nE13888\nE13889\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
  EXPECT_TRUE(game_failed);
  ASSERT_TRUE(folder.exists("data/save.journal"));
  const auto pending = world_files_now(folder);

  restart_program();
  set_entry(13876, "E13876 %s");
  EXPECT_FALSE(save_files_recover());
  run_with_flags(1, 0);
  testing::internal::CaptureStderr();
  saved_game_continue();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
  EXPECT_TRUE(game_failed);
  EXPECT_NE(screen_id, ScreenId::season);
  EXPECT_EQ(files_differing(pending, world_files_now(folder)), "");

  fs::remove_all(folder / "data/save.dat");
  fs::rename(folder / "kept.dat", folder / "data/save.dat");
  restart_program();
  EXPECT_TRUE(save_files_recover());
  EXPECT_FALSE(folder.exists("data/save.journal"));
  run_with_flags(1, 0);
  saved_game_continue();
  ASSERT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(year, 9);
  EXPECT_EQ(folder.read_file("data/dat/v1.dat"), "day 1 day 2");
}

TEST_F(Continue, BrowserPlacesOutOfRangeContinueClamped) {
  struct Case {
    std::int32_t page_row, mode, pick, heya_page, heya_row, opponent;
    std::int32_t want_page_row, want_mode, want_pick, want_heya, want_opponent;
  };
  const Case cases[] = {
      {6, 2, 3, 1, 5, 40, 6, 2, 3, 45, 40},        // in range: kept
      {41, 7, 99, 3, 39, 708, 38, 0, 10, 53, -1},  // out of range: clamped
  };
  for (const Case& c : cases) {
    consistent_world();
    basho_count = 10;
    rikisi_page_no = 2;
    rikisi_page_row = c.page_row;
    rikisi_list_mode = c.mode;
    history_pick = c.pick;
    heya_page_no = c.heya_page;
    heya_page_row = c.heya_row;
    selected_heya = 7;
    aite_select[9] = c.opponent;
    save_with_flags(0, 0);
    training_write();

    restart_program();
    run_with_flags(0, 0);
    saved_game_continue();
    ASSERT_EQ(screen_id, ScreenId::season) << c.page_row;
    EXPECT_EQ(rikisi_page_no, 2);
    EXPECT_EQ(rikisi_page_row, c.want_page_row);
    EXPECT_EQ(rikisi_list_mode, c.want_mode);
    EXPECT_EQ(history_pick, c.want_pick);
    EXPECT_EQ(selected_heya, c.want_heya);
    EXPECT_EQ(40 * heya_page_no + heya_page_row, c.want_heya);
    EXPECT_EQ(aite_select[9], c.want_opponent);
    restart_program();
  }
}

TEST_F(Continue, RefusedSavesAndMissingFilesChangeNothing) {
  consistent_world();
  Image good;
  save_image_write(good);
  const auto with_version = [&](std::int32_t v) {
    Image img = good;
    le::put_i32(img.data(), v);
    return img;
  };
  Image short_by_one(good.begin(), good.end() - 1);
  Image long_by_one = good;
  long_by_one.push_back(0);
  rikisi_table[1].banduke_jun = rikisi_table[0].banduke_jun;  // two wrestlers at one position
  Image not_a_permutation;
  save_image_write(not_a_permutation);
  consistent_world();

  // This run holds the charge-score table (the cheapest learning file).
  const auto& held = kScoreTables[1];
  ASSERT_TRUE(learning_table_take(held));
  struct Case {
    const char* what;
    const Image* save;  // nullptr: no save file
    bool training;
    bool learning;     // the held table's file is in aidata/now
    bool version;      // refused for its version: the two lines of their own
    std::string file;  // the file the refusal names and says to put back; "": no save yet
  };
  const Image newer = with_version(save_format_version + 1);
  const Image older = with_version(save_format_version - 1);
  Image older_short = older;
  older_short.resize(older.size() / 2);
  const Case cases[] = {
      {"no save", nullptr, true, true, false, ""},
      {"one byte short", &short_by_one, true, true, false, "data/save.dat"},
      {"one byte long", &long_by_one, true, true, false, "data/save.dat"},
      {"newer version", &newer, true, true, true, ""},
      {"older version", &older, true, true, true, ""},
      {"older version, cut short", &older_short, true, true, true, ""},
      {"older version, no learning file", &older, true, false, true, ""},
      {"older version, no training plan", &older, false, true, true, ""},
      {"positions not a permutation", &not_a_permutation, true, true, false, "data/save.dat"},
      {"no training plan", &good, false, true, false, "data/dat/training.dat"},
      {"no learning file", &good, true, false, false, std::string("aidata/now/") + held.file},
  };
  ASSERT_TRUE(echo_formats("system_tab"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder / "data/save.dat");
    fs::remove(folder / "data/dat/training.dat");
    if (c.save != nullptr) {
      folder.write_file("data/save.dat", std::string(c.save->begin(), c.save->end()));
    }
    if (c.training) training_write();
    fs::remove(folder / (std::string("aidata/now/") + held.file));
    if (c.learning) learning_file_write(held, 'a');
    run_with_flags(0, 0);
    own_heya = 3;
    rikisi_table[0].banduke_jun = 9;
    keiko_plan[0][0] = -5;
    saved_game_continue();
    EXPECT_EQ(screen_id, ScreenId::system_tab);
    EXPECT_EQ(game_state, kGameStateNoWorld);
    EXPECT_EQ(own_heya, 3);
    EXPECT_EQ(rikisi_table[0].banduke_jun, 9);
    EXPECT_EQ(keiko_plan[0][0], -5);
    if (c.version) {
      expect_drawn(entry_name(7296), 250, 208, colour_text());
      expect_drawn(entry_name(7297), 250, 240, colour_text());
      EXPECT_FALSE(drawn(7293));
    } else {
      EXPECT_TRUE(drawn(7293));
      EXPECT_TRUE(drawn(7295));
      EXPECT_FALSE(drawn(7296));
      // No save at all is said as such; any other refusal names its file
      // and what to do about it.
      EXPECT_EQ(drawn(7294), c.file.empty());
      EXPECT_EQ(drawn(kContinueFileFault), !c.file.empty());
      EXPECT_EQ(drawn(kContinueFileFault + 1), !c.file.empty());
      if (!c.file.empty()) {
        EXPECT_TRUE(plat::test::text_was_drawn("E7289 " + c.file));
      }
    }
    EXPECT_FALSE(drawn(7320));
  }
}

TEST_F(Continue, LearningTablesOfThisRunsModeAreRead) {
  // The tables this test can afford: the charge scores and the two
  // per-opponent charge tables; the others stay unallocated and untouched.
  const auto& tatiai = kScoreTables[1];
  const auto& kouka = kExtensionTables[2];
  const auto& bosuu = kExtensionTables[3];
  ASSERT_TRUE(learning_table_take(tatiai));
  ASSERT_TRUE(learning_table_take(kouka));
  ASSERT_TRUE(learning_table_take(bosuu));
  learning_file_write(tatiai, 'a');
  learning_file_write(kouka, 'b');
  learning_file_write(bosuu, 'c');
  consistent_world();
  save_with_flags(0, 1);
  training_write();

  run_with_flags(0, 1);
  saved_game_continue();
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(TatiaiScoreTable[0], 'a');
  EXPECT_EQ(TatiaiScoreTable[tatiai.bytes - 1], 'a');
  const auto* k = reinterpret_cast<const std::uint8_t*>(rbetut_kouka);
  const auto* b = reinterpret_cast<const std::uint8_t*>(rbetut_bosuu);
  EXPECT_EQ(k[0], 'b');
  EXPECT_EQ(k[kouka.bytes - 1], 'b');
  EXPECT_EQ(b[bosuu.bytes - 1], 'c');
  EXPECT_TRUE(mode_notices_drawn().empty());

  // A needed learning file that is missing is found before the world changes.
  fs::remove(folder / (std::string("aidata/now/") + bosuu.file));
  run_with_flags(0, 1);
  own_heya = 3;
  saved_game_continue();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(own_heya, 3);
  EXPECT_TRUE(drawn(7293));
}

TEST_F(Continue, MemoryShortRunOfANormalSaveReadsNoLearningFile) {
  consistent_world();
  sakusen_table[5].mode = sakusen_mode::gakushuu;
  sakusen_table[6].mode = 2;
  save_with_flags(0, 0);
  training_write();

  restart_program();
  run_with_flags(1, 0);
  saved_game_continue();  // aidata/now holds nothing
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(mode_notices_drawn(), std::vector<int>{7304});
  EXPECT_EQ(sakusen_table[5].mode, sakusen_mode::kitei);
  EXPECT_EQ(sakusen_table[6].mode, 2);
  EXPECT_EQ(memoryfusokuflag, 1);  // the run's own flags never change
  EXPECT_EQ(memorykakuchouflag, 0);
}

// Every notice of Continue, the world loaded or refused, stands on the kit's
// frame and says that a press goes on.
TEST_F(Continue, ItsNoticesStandOnTheFrameAndSayAPressGoesOn) {
  consistent_world();
  save_with_flags(0, 0);
  training_write();
  restart_program();
  run_with_flags(1, 0);
  layout_check_notices(true);
  saved_game_continue();
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_TRUE(drawn(7304));  // the memory-mode notice
  EXPECT_TRUE(drawn(7320));
  EXPECT_TRUE(drawn(kNoticeWaitEntry));

  fs::remove(folder / "data/save.dat");
  run_with_flags(1, 0);
  layout_check_notices(true);
  saved_game_continue();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_TRUE(drawn(7293));
  EXPECT_TRUE(drawn(kNoticeWaitEntry));

  // A file at fault, named: its six lines fit the notice in both languages.
  training_write();
  save_with_flags(0, 0);
  fs::remove(folder / "data/dat/training.dat");
  ASSERT_TRUE(folder.copy_supplied("lang"));
  for (std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang);
    run_with_flags(1, 0);
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    layout_check_notices(true);
    saved_game_continue();
    EXPECT_EQ(screen_id, ScreenId::system_tab);
    if (lang == 1) {
      EXPECT_TRUE(plat::test::text_was_drawn(ui(kContinueFileFault)));
      EXPECT_TRUE(plat::test::text_was_drawn(format_checked(ui(7289), {FormatArg("data/dat/training.dat")})));
    }
  }
}

TEST_F(Continue, MemoryModeNotices) {
  struct Case {
    int f, k, sf, sk;
    std::vector<int> notices;
    bool learned_tactics_dropped;
  };
  const Case cases[] = {
      {1, 0, 1, 1, {7298}, true},  {1, 0, 0, 1, {7301}, true},        {1, 0, 0, 0, {7304}, true},
      {1, 0, 1, 0, {}, true},      {0, 0, 0, 1, {7307}, false},       {0, 0, 1, 0, {7310}, false},
      {0, 1, 0, 0, {7315}, false}, {0, 1, 1, 0, {7310, 7315}, false}, {0, 1, 1, 1, {7310}, false},
      {0, 1, 0, 1, {}, false},     {0, 0, 0, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "run " << c.f << c.k << " saved " << c.sf << c.sk);
    run_with_flags(c.f, c.k);
    memoryfusokuflag_saved = static_cast<std::uint8_t>(c.sf);
    memorykakuchouflag_saved = static_cast<std::uint8_t>(c.sk);
    sakusen_table[4].mode = sakusen_mode::gakushuu;
    continue_memory_modes_reconcile();
    EXPECT_EQ(mode_notices_drawn(), c.notices);
    EXPECT_EQ(sakusen_table[4].mode, c.learned_tactics_dropped ? sakusen_mode::kitei : sakusen_mode::gakushuu);
    // Where the notice lines lie, at one margin on the kit's notice: the
    // three lines inside the frame, the five at x 250.
    constexpr int kLeft = 3 + kNoticeMargin;
    const std::vector<std::tuple<std::string, int, int>> places = {
        {"E7298", kLeft, 240}, {"E7304", kLeft, 240}, {"E7300", kLeft, 336}, {"E7310", 250, 208},
        {"E7315", 250, 208},   {"E7314", 250, 336},   {"E7319", 250, 336}};
    for (const auto& t : plat::test::drawn_text()) {
      for (const auto& [text, x, y] : places) {
        if (t.text == text) {
          EXPECT_EQ(std::make_pair(t.x, t.y), std::make_pair(x, y)) << text;
        }
      }
    }
  }
}

}  // namespace
