// The four steps after a tournament in the season's order, on a played
// tournament with absences and default wins; the files they keep checked by
// the world-invariant routine, which names a file cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/csv_history.h"
#include "records/bashokousin.h"
#include "records/kirokusave.h"
#include "records/nenkan_saitashou.h"
#include "records/tournament_world.h"
#include "support/world_invariants.h"

namespace {

using namespace records_test;
namespace fs = std::filesystem;

std::vector<std::string> file_failures() {
  std::vector<std::string> out;
  for (const std::string& f : testing_support::world_invariant_failures()) {
    if (f.find(".dat") != std::string::npos) out.push_back(f);
  }
  return out;
}

class WholePass : public RecordsTest {};

TEST_F(WholePass, FourStepsKeepWholeFiles) {
  for (const char* f : kKirokuFiles)
    ASSERT_EQ(kiroku_placeholder_file_write(path_join(paths.data_folder, f).c_str()), 0);
  world_make(2, 1);
  csvsettei = 1;
  for (int basho = 0; basho < 2; ++basho) {
    // The ranking list the tournament is fought on, as the season archives it first.
    std::ofstream(folder / "data/dat/bandukekiroku.dat", std::ios::binary | std::ios::app)
        << std::string(kBandukeBlockBytes, '\0');
    tournament_play();
    absent_from(slot_at(3), 10);
    absent_from(slot_at(100), 2);
    nenkansaitashouhyoji();
    bashokousin();
    csvsave();
    kirokusave();
    ASSERT_EQ(game_state, kGameStateRunning);
    month += 2;
  }
  EXPECT_EQ(file_failures(), std::vector<std::string>{});
  EXPECT_EQ(fs::file_size(folder / "data/rikisibetukiroku.dat"), 2u * kBashoResultTournamentBytes);
  EXPECT_EQ(fs::file_size(folder / "data/temp_saitashourikisi.dat"), 4000u);
  EXPECT_EQ(fs::file_size(folder / ("data/dat/kyuujou" + std::to_string(slot_at(100)) + ".dat")), 2u * 39);

  // Negative control: a result file one byte short is named.
  fs::resize_file(folder / "data/rikisibetukiroku.dat", 2u * kBashoResultTournamentBytes - 1);
  fs::resize_file(folder / "data/kinbosisuu.dat", 4499);
  const std::vector<std::string> failures = file_failures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("rikisibetukiroku.dat"), std::string::npos);
  EXPECT_NE(failures[1].find("kinbosisuu.dat"), std::string::npos);
}

}  // namespace
