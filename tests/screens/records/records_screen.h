// The fixture of the records views' tests: the screen fixture with the
// supplied English texts and click tables, on a running world in year 30;
// and the helpers that lay out their record files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "screens/records/tosiyori_history.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace testing_support {

class RecordsScreenTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(real_texts_load(1));
    click_tables_fill();
    game_state = kGameStateRunning;
    year = 30;
    month = 5;
  }
};

// The bytes of a record file holding `rows` in their stored layout.
template <class R>
std::string rows_bytes(std::span<const FieldDesc> fields, std::size_t bytes, const std::vector<R>& rows) {
  std::string out(bytes * rows.size(), '\0');
  for (std::size_t i = 0; i < rows.size(); ++i)
    fields_write(fields, &rows[i], reinterpret_cast<std::uint8_t*>(out.data() + i * bytes));
  return out;
}

// A typed number, then time for the entry's release wait to end before the
// next input, as a player's hands take.
inline void typed(const std::string& number) {
  type(number);
  plat::test::queue_wait(300);
}

// Writes the elder-table archive's record of tournament (y, m): the live
// tables under the stored date y, m + date_shift; only its first `cut` bytes
// when asked for.
inline void tosiyori_snapshot_put(const WorkingFolder& folder, std::int32_t y, std::int32_t m, int date_shift = 0,
                                  std::size_t cut = kTosiyoriSnapshotBytes) {
  TosiyoriSnapshot snap{};
  snap.year = y;
  snap.month = m + date_shift;
  snap.tosiyori = tosiyori_table;
  snap.itimon = itimon_table;
  snap.heya_name = heya_name;
  std::vector<std::uint8_t> bytes(kTosiyoriSnapshotBytes);
  fields_write(tosiyori_snapshot_fields(), &snap, bytes.data());
  const SnapshotPlace p = tosiyori_snapshot_place(y, m);
  std::string path = tosiyori_snapshot_path(p.file);
  for (char& c : path) c = c == '\\' ? '/' : c;
  const std::filesystem::path full = folder / path;
  std::filesystem::create_directories(full.parent_path());
  if (!std::filesystem::exists(full)) std::ofstream(full, std::ios::binary).close();
  std::fstream f(full, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(p.offset);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
}

}  // namespace testing_support
