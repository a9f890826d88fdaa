// The result archives: one block per tournament in each, the opponent
// coding, the absence rows, the numbered archive's choice, the yearly cut of
// the results file, and failed writes leaving every file whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "records/bashokousin.h"
#include "records/result_archives.h"
#include "records/tournament_world.h"
#include "tournament_rules/prizes.h"

namespace {

using namespace records_test;
namespace fs = std::filesystem;

// One tournament is 708 entries of 585 bytes, 414,180 bytes in all.
constexpr std::uint64_t kTournament = kBashoResultTournamentBytes;

class ResultArchives : public RecordsTest {
 protected:
  // The base call comes first: world_make sets every opponent to -1, so run after tournament_play
  // it would wipe the played days. A test that wants other results must set them after this.
  void SetUp() override {
    RecordsTest::SetUp();
    tournament_play();
  }
  // Append mode creates a missing file without emptying an existing one; resize_file needs the
  // file to exist. Growing adds zero bytes, shrinking cuts the end.
  void sized(const std::string& rel, std::uint64_t size) {
    std::ofstream(folder / rel, std::ios::binary | std::ios::app).close();
    fs::resize_file(folder / rel, size);
  }
  std::uint64_t size_of(const std::string& rel) { return fs::exists(folder / rel) ? fs::file_size(folder / rel) : 0; }
  // A results file of `count` tournaments, each numbered in its first four bytes (sparse elsewhere).
  void numbered_results(int count) {
    {
      // The inner scope closes the stream, and so flushes the marks, before the file is resized.
      std::ofstream out(folder / "data/rikisibetukiroku.dat", std::ios::binary | std::ios::trunc);
      for (int t = 0; t < count; ++t) {
        std::uint8_t mark[4];
        le::put_i32(mark, t);
        out.seekp(static_cast<std::streamoff>(t * kTournament));
        out.write(reinterpret_cast<const char*>(mark), 4);
      }
    }
    // The last mark ends four bytes into its tournament, so the file is stretched to a whole
    // number of them.
    fs::resize_file(folder / "data/rikisibetukiroku.dat", count * kTournament);
  }
  // The buffer starts as zeros, so a missing file or an offset past the end gives 0 rather than
  // stray bytes.
  std::int32_t mark_at(const std::string& rel, std::uint64_t at) {
    std::ifstream in(folder / rel, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(at));
    std::uint8_t b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    return le::i32(b);
  }
};

TEST_F(ResultArchives, OneBlockPerTournamentInEach) {
  sized("data/dat/bandukekiroku.dat", 40380);
  sized("data/dat/bandukekiroku2.dat", 40380);
  // Set after SetUp has played the tournament, which picks its own champion and gives the prizes
  // to nobody; the check at 5672 still finds that -1.
  yuushou_rikisi[0] = 17;
  shukunshou_rikisi = 30;
  bashokousin();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(size_of("data/dat/r_rikisibetu.dat"), 422'676u);
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 414'180u);
  EXPECT_EQ(size_of("data/dat/bandukekiroku.dat"), 40380u);
  EXPECT_EQ(size_of("data/dat/bandukekiroku2.dat"), 40380u + 5680u);  // the newest file
  // The block is 708 * 8 = 5,664 bytes followed by four 4-byte numbers, 5,680 in all: the champion
  // first, then the prize winners.
  EXPECT_EQ(mark_at("data/dat/bandukekiroku2.dat", 40380 + 5664), 17);
  EXPECT_EQ(mark_at("data/dat/bandukekiroku2.dat", 40380 + 5668), 30);
  EXPECT_EQ(mark_at("data/dat/bandukekiroku2.dat", 40380 + 5672), -1);
  // Each per-wrestler entry names its wrestler and tournament.
  const std::vector<std::uint8_t> r = bytes_of(folder, "data/dat/r_rikisibetu.dat");
  RikisibetuEntry e;
  // Entries stand in slot order at 597 bytes each, so slot 300 begins at byte 179,100; 597 * 708
  // gives the 422,676 of the size check.
  fields_read(rikisibetu_entry_fields(), &e, r.data() + 597 * 300);
  EXPECT_EQ(e.rikisiID, id_of(300));
  EXPECT_EQ(e.year, 3);
  EXPECT_EQ(e.month, 5);
  EXPECT_EQ(e.block.rikisiID[14], id_of(300));
  // The second call must add to both files rather than replace them, hence twice the sizes.
  year = 4;
  bashokousin();
  EXPECT_EQ(size_of("data/dat/r_rikisibetu.dat"), 2 * 422'676u);
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 2 * 414'180u);
}

TEST_F(ResultArchives, OpponentCoding) {
  const int s = slot_at(10), opp = slot_at(11);
  day_set(s, 0, opp, true, "E3355");
  day_set(s, 1, 999, true, "E9999");
  day_set(s, 2, -1, false);
  testing_support::set_entry(3396, "AbsentOpponentName");  // cut to 10 bytes
  BashoResultBlock b;
  basho_result_block_make(s, b);
  EXPECT_EQ(b.aite[0], opp);
  EXPECT_EQ(b.aite_id[0], id_of(opp));
  EXPECT_STREQ(b.aite_sikona[0], ("R" + std::to_string(opp)).c_str());
  EXPECT_STREQ(b.kimarite[0], "E3355");
  EXPECT_EQ(b.winflag[0], 1);
  EXPECT_EQ(b.aite[1], 999);
  // The opponent number 999 is kept as it is, but no slot stands behind it: the id becomes -999
  // and the name comes from text entry 3396.
  EXPECT_EQ(b.aite_id[1], -999);
  EXPECT_STREQ(b.aite_sikona[1], "AbsentOppo");
  EXPECT_EQ(b.time[1], 0);
  // A day without a bout keeps -1 as number and id, and counts as neither a win nor a loss.
  EXPECT_EQ(b.aite[2], -1);
  EXPECT_EQ(b.aite_id[2], -1);
  EXPECT_STREQ(b.aite_sikona[2], "none");
  EXPECT_EQ(b.lostflag[2], 0);
}

TEST_F(ResultArchives, AbsenceRowsOldestFirst) {
  const int hurt = slot_at(6);  // a komusubi out from day 9
  // Day indexes count from 0, so he misses days 9 to 14, the six expected below; 14 in the next
  // year leaves out just one.
  absent_from(hurt, 9);
  bashokousin();
  year = 4;
  tournament_play();
  // Neither tournament_play nor this test clears the kyuujou_day marks of the first absence, so
  // the single day expected here shows that they are not counted again.
  absent_from(hurt, 14);
  bashokousin();
  const std::vector<std::uint8_t> rows = bytes_of(folder, "data/dat/kyuujou" + std::to_string(hurt) + ".dat");
  ASSERT_EQ(rows.size(), 2u * kKyuujouEntryBytes);
  KyuujouEntry first, second;
  fields_read(kyuujou_entry_fields(), &first, rows.data());
  fields_read(kyuujou_entry_fields(), &second, rows.data() + kKyuujouEntryBytes);
  EXPECT_EQ(first.rikisiID, id_of(hurt));
  EXPECT_EQ(first.year, 3);
  EXPECT_EQ(first.banduke_nameid, banduke_class::komusubi);
  EXPECT_EQ(first.kyuujou_days, 6);
  EXPECT_STREQ(first.kyuujou_riyuu, "injury");
  EXPECT_EQ(second.year, 4);
  EXPECT_EQ(second.kyuujou_days, 1);
  // Position 7 was his opponent and won by default on those days, which must not give him an
  // absence file.
  EXPECT_FALSE(fs::exists(folder / ("data/dat/kyuujou" + std::to_string(slot_at(7)) + ".dat")));
}

TEST_F(ResultArchives, NumberedArchiveChoice) {
  constexpr std::uint64_t limit = rolling_file_limit;
  EXPECT_EQ(rikisibetu_archive_pick(), 1);  // missing: created
  // A file of exactly the limit still takes an append; one byte more and the next name is tried.
  sized("data/dat/r_rikisibetu.dat", limit);
  EXPECT_EQ(rikisibetu_archive_pick(), 1);
  sized("data/dat/r_rikisibetu.dat", limit + 1);
  EXPECT_EQ(rikisibetu_archive_pick(), 2);
  sized("data/dat/r_rikisibetu2.dat", limit + 1);
  sized("data/dat/r_rikisibetu3.dat", 10);
  EXPECT_EQ(rikisibetu_archive_pick(), 3);
  fs::remove(folder / "data/dat/r_rikisibetu.dat");
  EXPECT_EQ(rikisibetu_archive_pick(), 1);  // the first file missing, later ones present
  // Every name above the limit: the last one takes the append anyway.
  for (int n = 1; n <= kRikisibetuFiles; ++n) {
    // The first archive has no number in its name; the others carry theirs, from 2 up.
    sized(n == 1 ? "data/dat/r_rikisibetu.dat" : "data/dat/r_rikisibetu" + std::to_string(n) + ".dat", limit + 1);
  }
  EXPECT_EQ(rikisibetu_archive_pick(), 1000);
  bashokousin();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(size_of("data/dat/r_rikisibetu1000.dat"), limit + 1 + 422'676u);
}

TEST_F(ResultArchives, YearlyCutKeepsTheNewest180) {
  month = 1;
  // With the one bashokousin appends there are 182, already more than 180, so it is the year and
  // not the count that holds the cut back.
  numbered_results(181);
  year = 31;  // not yet a cut year
  bashokousin();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 182 * kTournament);
  EXPECT_FALSE(fs::exists(folder / "data/temp_rikisibetukiroku.dat"));

  year = 32;
  // The append comes before the cut: 182 + 1 = 183 tournaments, of which the oldest 183 - 180 = 3
  // go.
  bashokousin();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 180 * kTournament);
  EXPECT_EQ(size_of("data/temp_rikisibetukiroku.dat"), 183 * kTournament);  // the full copy
  EXPECT_EQ(mark_at("data/rikisibetukiroku.dat", 0), 3);                    // tournaments 0-2 cut away
  // Old tournament 180 moves to 180 - 3 = 177. The two behind it were written by bashokousin, so
  // they begin with slot 0's id, 5000, instead of a mark.
  EXPECT_EQ(mark_at("data/rikisibetukiroku.dat", 177 * kTournament), 180);
  EXPECT_EQ(mark_at("data/rikisibetukiroku.dat", 178 * kTournament), id_of(0));  // year 31's
  EXPECT_EQ(mark_at("data/rikisibetukiroku.dat", 179 * kTournament), id_of(0));  // the newest, just appended
  EXPECT_FALSE(fs::exists(folder / "data/rikisibetukiroku.dat.tmp"));

  // With too few tournaments the file stays whole.
  numbered_results(3);
  month = 1;
  year = 40;
  bashokousin();
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 4 * kTournament);
}

TEST_F(ResultArchives, FailedCutLeavesTheFileWhole) {
  numbered_results(181);
  year = 33;
  month = 1;
  // A folder with something in it stands at the temporary name, so no file can be opened there for
  // writing and a plain remove cannot clear the way.
  fs::create_directories(folder / "data/rikisibetukiroku.dat.tmp/inside");
  testing_support::press(28);
  // Called directly, with nothing appended first, so the length to keep is 181 tournaments.
  EXPECT_FALSE(rikisibetukiroku_cut());
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(testing_support::message_pair_shown(4832));
  EXPECT_EQ(size_of("data/rikisibetukiroku.dat"), 181 * kTournament);
  EXPECT_EQ(mark_at("data/rikisibetukiroku.dat", 0), 0);
}

// Writes beyond `bytes` more fail, as on a full disk.
class FileSizeLimit {
 public:
  // The limit is the absolute size a file may reach, for the whole process, so callers pass the
  // old size plus the bytes they allow.
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process; ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lim = old_;
    // Only the soft limit is lowered; with the hard limit untouched, the destructor can raise it
    // again without special rights.
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

TEST_F(ResultArchives, FailedAppendsCutBackToTheOldLength) {
  struct Case {
    const char* file;
    std::uint64_t old_size;
    int message;  // 0: the absence writer's form
  };
  // Each size makes just one append fail. In the second case a new 422,676-byte archive fits under
  // the limit of 828,460; in the third both result files fit under 500,100, while 500,000 + 5,680
  // does not.
  const Case cases[] = {
      {"data/dat/r_rikisibetu.dat", 1000, 0},
      {"data/rikisibetukiroku.dat", 2 * kTournament, 4828},
      {"data/dat/bandukekiroku.dat", 500'000, 4834},  // above what the other two appends write
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    game_state = kGameStateRunning;
    for (const char* f : {"data/dat/r_rikisibetu.dat", "data/rikisibetukiroku.dat", "data/dat/bandukekiroku.dat"}) {
      // The files not under test must start from nothing, or leftovers of an earlier case could
      // push them over the limit too.
      fs::remove(folder / f);
    }
    sized(c.file, c.old_size);
    testing_support::press(28);
    testing_support::press(28);
    plat::test::clear_drawn_text();
    {
      // The hundred spare bytes leave room for part of the append to reach the disk, so the old
      // length has to be restored. The scope lifts the limit before the checks.
      FileSizeLimit limit(c.old_size + 100);
      bashokousin();
    }
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(size_of(c.file), c.old_size);
    if (c.message != 0) {
      EXPECT_TRUE(testing_support::message_pair_shown(c.message));
    } else {
      EXPECT_NE(testing_support::find_entry(4818), nullptr);
    }
  }
}

}  // namespace
