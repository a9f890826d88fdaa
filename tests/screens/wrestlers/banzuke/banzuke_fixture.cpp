/*
 * Fills the shared globals with a fixed date, modes and short names, lays a default list, and lets
 * a test write an archive on top; a failed ASSERT in a helper leaves only that helper, so its
 * caller runs on.
 */
#include "screens/wrestlers/banzuke/banzuke_fixture.h"

#include <filesystem>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "schedule/archive.h"
#include "ui/assets.h"

namespace banzuke_test {

namespace fs = std::filesystem;
using namespace testing_support;

void BanzukeTest::SetUp() {
  ScreenTest::SetUp();
  ASSERT_TRUE(echo_formats("banzuke"));
  click_tables_fill();
  // The frame's arrow buttons are pictures.
  ASSERT_TRUE(pictures_load()) << "build the 'supplied' target first";
  game_state = kGameStateRunning;
  year = 10;
  month = 3;
  day = 1;
  langmode = 0;
  kyuujousettei = 1;
  game_mode[kGameModeBandukeView] = 1;
  for (int k = 0; k < 6; ++k) text_field_set(basho_name_table[static_cast<std::size_t>(k)], "B" + std::to_string(k));
  list_lay({2, 2, 2, 2});
  // The remainder keeps labels to three characters at most, so slots 5 and 105 share "T5".
  for (int s = 0; s < kRikisiCount; ++s)
    text_field_set(hometown_label[static_cast<std::size_t>(s)], "T" + std::to_string(s % 100));
  fs::create_directories(folder / "data/dat");
  for (const char* f : {"data/dat/bandukekiroku.dat", "data/dat/tosiyori.dat"}) folder.write_file(f, "");
}

void BanzukeTest::list_lay(const banduke_test::Shape& shape) {
  banduke_test::list_make(shape);
  ASSERT_TRUE(banduke_layout_build());
}

void BanzukeTest::archive_make(int tournaments, std::int32_t file_limit) {
  // Writes one more list than tournaments: for 2, list 0, results, list 1, results, list 2.
  for (int t = 0; t <= tournaments; ++t) {
    for (int s = 0; s < kRikisiCount; ++s) text_field_set(sikona_table[static_cast<std::size_t>(s)], list_name(t, s));
    ASSERT_EQ(banduke_archive_write(file_limit), 1);
    if (t == tournaments) break;
    banduke_test::results_even();
    // The two numbers add up to 15: t = 0 gives 1 and 14, t = 15 wraps to 0 and 15.
    banduke_test::result_set(slot_at(0), (t + 1) % 16, 15 - (t + 1) % 16);
    ASSERT_EQ(banduke_result_trailer_append(-1, -1, -1, -1), 1);
  }
  basho_count = tournaments;
}

}  // namespace banzuke_test
