// The records views write nothing: a walk through every category and both
// browsers on synthetic files leaves the folder and the world as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "schedule/banduke_next.h"
#include "screens/records/records_screen.h"
#include "screens/records/tosiyori_history.h"
#include "support/records_walk.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

using RecordsWalk = RecordsScreenTest;

TEST_F(RecordsWalk, LeavesEveryFileAndTheWorldAsTheyWere) {
  // These counters match the rows written below: 40 in each prize file, 8 yokozuna and 3
  // tournament rows.
  yuushou_total = 40;
  yokoduna_number = 8;
  tournament_count = 3;
  RekidaiPrizeEntry p{};
  p.year = 3;
  p.month = 5;
  p.wins = 13;
  text_field_set(p.sikona, "Champ");
  // One row repeated 40 times; the fields not set above stay zero from the value initialisation.
  std::string prizes(static_cast<std::size_t>(kRekidaiPrizeEntryBytes) * 40, '\0');
  for (int i = 0; i < 40; ++i)
    fields_write(rekidai_prize_entry_fields(), &p,
                 reinterpret_cast<std::uint8_t*>(prizes.data() + i * kRekidaiPrizeEntryBytes));
  for (const char* f : {"rekidai_yuushourikisi.dat", "rekidai_shukunshourikisi.dat", "rekidai_kantoushourikisi.dat",
                        "rekidai_ginoushourikisi.dat"})
    folder.write_file(std::string("data/") + f, prizes);
  folder.write_file("data/rekidai_yokoduna.dat", std::string(8 * kRekidaiYokodunaEntryBytes, '\0'));
  folder.write_file("data/rekidai_yuushourikisi_tournament.dat", std::string(3 * kTournamentRecordBytes, '\0'));
  // The fixture's year is 30, so 29 rows stand for the years already over, one each.
  folder.write_file("data/rekidai_saitashourikisi.dat", std::string(29 * kRekidaiSaitashouEntryBytes, '\0'));
  folder.write_file("data/rekidai100_saitashourikisi.dat", std::string(100 * kSaitashouTopEntryBytes, '\0'));
  for (const char* f : kKirokuFiles)
    folder.write_file(std::string("data/") + f, std::string(100 * kKirokuEntryBytes, '\0'));
  // Year 1, month 1 is record 0 of the first archive file, so the snapshot's bytes alone make a
  // valid file. It copies the elder table before the loop below changes it, so past and live views
  // differ.
  TosiyoriSnapshot snap{};
  snap.year = 1;
  snap.month = 1;
  snap.tosiyori = tosiyori_table;
  snap.itimon = itimon_table;
  std::string bytes(kTosiyoriSnapshotBytes, '\0');
  fields_write(tosiyori_snapshot_fields(), &snap, reinterpret_cast<std::uint8_t*>(bytes.data()));
  folder.write_file("data/dat/tosiyori.dat", bytes);
  // Stables 0-4 leave none of these rows vacant. The post, 0-14, fits the low four bits and odd
  // rows add the judges' flag 0x10: row 17 gets stable 2 and 0x12.
  for (int r = 0; r < 30; ++r) {
    tosiyori_table[static_cast<std::size_t>(r)].heyaID = static_cast<std::int8_t>(r % 5);
    tosiyori_table[static_cast<std::size_t>(r)].riji_flag = static_cast<std::uint8_t>(r % 15 | (r % 2 ? 0x10 : 0));
  }
  // The whole setup must come before this call, which returns an empty string when nothing
  // changed.
  EXPECT_EQ(records_walk_changes(folder.path()), "");
  EXPECT_EQ(game_state, kGameStateRunning);
}

}  // namespace
