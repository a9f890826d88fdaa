// The failures of a write the game cannot go on without: each said with the
// message's own lines, the file (in the working folder) and what to do, in
// the window and on standard error, and the game ended with a failure status.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "bout/driver/fight.h"
#include "model/shell.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "season/title_race.h"
#include "support/screen_fixture.h"
#include "world/name_tables.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

struct Failure {
  const char* name;
  const char* blocked;  // a folder made here, so the write fails; or nullptr
  std::function<void()> act;
  const char* lines;  // said on standard error, from the message's first line
};

const Failure kFailures[] = {
    {"the event log", "data/eventlog.txt", [] { event_line_append("an event\n", 5880); },
     "E5880\nE5881\nE13876 data/eventlog.txt\nE14706\nE14707"},
    {"a record append", "data/rekidai_yuushourikisi.dat",
     [] { rekidai_prize_row_append("data\\rekidai_yuushourikisi.dat", {}, 5878); },
     "E5878\nE5879\nE13876 data/rekidai_yuushourikisi.dat\nE14706\nE14707"},
    {"the elders' ring-name table", "data/namestring_tosiyori_genekisikona.dat.tmp", [] { namestring_riji_build(); },
     "E11921\nE11922\nE13876 data/namestring_tosiyori_genekisikona.dat\nE14706\nE14707"},
    // Opened, then its write fails (a full disk): the new season's first line.
    {"the network's day line", nullptr,
     [] {
       year = 1, month = 1, day = 11;
       plat::test::fail_file_operation_at("deep_history.csv");
       deep_history_append();
     },
     "E5571\nE5572\nE13876 deep_history.csv\nE14706\nE14707"},
};

class FailuresNamed : public ScreenTest {};

TEST_F(FailuresNamed, EachNamesItsFileAndWhatToDoAndEndsTheGame) {
  for (const Failure& f : kFailures) {
    SCOPED_TRACE(f.name);
    restart_program();
    ASSERT_TRUE(echo_formats("failures"));
    folder.write_supplied_minimum();
    if (f.blocked != nullptr) fs::create_directories(folder / f.blocked);
    game_state = kGameStateRunning;
    plat::test::clear_drawn_text();
    press(KEY_INPUT_RETURN);  // past the message
    testing::internal::CaptureStderr();
    f.act();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(f.lines), std::string::npos) << said;
    EXPECT_TRUE(game_failed);
    EXPECT_EQ(game_state, kGameStateQuit);
    // The message's own lines keep their places; the file and the remedy follow them.
    const std::string first(f.lines, std::string(f.lines).find('\n'));
    expect_drawn(first, 250, 208, GetColor(255, 255, 255));
    const std::size_t file_at = std::string(f.lines).find("E13876");
    const std::string file(f.lines + file_at, std::string(f.lines + file_at).find('\n'));
    expect_drawn(file, 250, 272, GetColor(255, 255, 255));
    if (f.blocked != nullptr) fs::remove_all(folder / f.blocked);
  }
}

}  // namespace
