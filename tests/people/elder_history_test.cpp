// The history rows the renewal pass writes last: one for each named stock
// the pass changed, however often, and none for the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/archive_records.h"
#include "model/heya.h"
#include "model/saved.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
namespace fs = std::filesystem;

class ElderHistory : public PeopleTest {
 protected:
  std::uintmax_t history_bytes(int row) const {
    const fs::path p = folder.path() / "data" / "dat" / ("hyoji_tosiyori" + std::to_string(row) + ".dat");
    std::error_code ec;
    return fs::is_regular_file(p, ec) ? fs::file_size(p, ec) : 0;
  }
};

TEST_F(ElderHistory, OneRowForEachMarkedStockAPass) {
  fs::create_directories(folder.path() / "data" / "dat");
  tosiyori_history_mark.fill(0);
  tosiyori_table[3].heyaID = 5;
  tosiyori_mark(3);
  tosiyori_mark(3);  // touched twice: one row
  tosiyori_mark(105);
  tosiyori_mark(200);  // not a named stock: no history
  // A file that cannot be opened skips its row and the rest are written.
  fs::create_directories(folder.path() / "data" / "dat" / "hyoji_tosiyori7.dat");
  tosiyori_mark(7);
  ASSERT_EQ(tosiyori_history_rows_write(), 0);
  EXPECT_EQ(history_bytes(3), kHyojiTosiyoriRowBytes);
  EXPECT_EQ(history_bytes(105), kHyojiTosiyoriRowBytes);
  for (int row : {0, 4, 104}) EXPECT_EQ(history_bytes(row), 0u) << row;
  EXPECT_FALSE(fs::exists(folder.path() / "data" / "dat" / "hyoji_tosiyori200.dat"));
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(ElderHistory, AStableThatDoesNotExistMarksNoRow) {
  tosiyori_history_mark.fill(0);
  tosiyori_mark_heya(-1);  // every vacant row has heyaID -1
  tosiyori_mark_heya(kHeyaCount);
  EXPECT_EQ(std::count(tosiyori_history_mark.begin(), tosiyori_history_mark.end(), 1), 0);
}

}  // namespace
