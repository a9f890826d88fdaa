// The ranking-list archive: the page layout, the four archives' records and
// sizes on a new world and after a tournament, the rollover of the numbered
// files, the result trailer and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "support/screen_fixture.h"
#include "banduke_test_world.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Rank-class counts of a complete list: the sanyaku are given, maegasira fill
// makuuti, the lower divisions have their fixed sizes.
struct ListShape {
  // The sum is the position of the first maegasira: {2, 2, 2, 2} puts him at position 8, {4, 4, 4,
  // 4} at 16.
  int yokoduna, oozeki, sekiwake, komusubi;
};

// The tests set up a world in the global tables, call the archive writer and read the files back
// from the test folder. The helpers translate list positions to slots, fake large files and decode
// one record.
class Archive : public ScreenTest {
 protected:
  // Tests with several cases call this again inside their loops, so it has to rebuild everything a
  // previous case may have changed, including the files under data/dat.
  void SetUp() override {
    ScreenTest::SetUp();
    year = 1;
    month = 1;
    list_make({2, 2, 2, 2});
    // Values are derived from the slot, so an expected value can be worked out from the index
    // alone and a row stored in the wrong place shows up. Slot 707, for example, has rikisiID 1707
    // and the name "R707".
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[s];
      r.rikisiID = 1000 + s;
      r.sikona_no = s;
      r.heyaID = static_cast<std::int8_t>(s % kHeyaCount);
      r.age = 18 + s % 20;
      text_set(sikona_table[s].data(), "R" + std::to_string(s));
      text_set(hometown_label[s].data(), "T" + std::to_string(s % 100));
    }
    for (int h = 0; h < kHeyaCount; ++h) {
      text_set(heya_name[h].data(), "H" + std::to_string(h));
      heya_table[h].points = 100 + h;
    }
    for (int i = 0; i < kItimonCount; ++i) text_set(itimon_table[i].itimon_name.data(), "I" + std::to_string(i));
    for (int t = 0; t < kTosiyoriCount; ++t) {
      TosiyoriRecord& e = tosiyori_table[t];
      text_set(e.tosiyori_name.data(), "N" + std::to_string(t));
      text_set(e.geneki_sikona.data(), "G" + std::to_string(t));
      // Negative and different for each stock: stock 7 gets -8, which its history row must repeat
      // unchanged.
      e.geneki_rikisiID = -(t + 1);
      e.heyaID = static_cast<std::int8_t>(t % kHeyaCount);
      e.itimonID = static_cast<std::int8_t>(t % 5);
      // -1 stands for no successor. The history row still prints names for it, those of entry 0.
      e.keishousha_rikisi = -1;
      e.keishousha_tosiyoriID = -1;
    }
    // A new world's data/dat: the two archives created empty.
    fs::remove_all(folder / "data/dat");
    fs::create_directories(folder / "data/dat");
    // The ranking-list file has to exist beforehand, since the writer fails without it. The elder
    // file may be missing, and shozoku.dat is left for the writer to create.
    for (const char* f : {"data/dat/bandukekiroku.dat", "data/dat/tosiyori.dat"}) folder.write_file(f, "");
  }

  // The extra byte copies the terminator. The text and its terminator must fit in the cell,
  // because the length comes from the text and not from the cell.
  static void text_set(char* cell, const std::string& text) { std::memcpy(cell, text.c_str(), text.size() + 1); }

  // Positions carry their class in list order, east and west in turn within
  // each class; slots run against positions.
  static void list_make(const ListShape& shape) {
    banduke_test::ranks_make({shape.yokoduna, shape.oozeki, shape.sekiwake, shape.komusubi});
  }

  // Expectations are stated by list position, while the layout and the block's arrays are indexed
  // by slot, so look-ups go through here.
  static int slot(int pos) { return banduke_order[pos]; }
  // Loads the whole file into memory, which suits files of a few records but not the sparse ones
  // near the size limit.
  std::vector<std::uint8_t> bytes(const std::string& rel) const {
    const std::string s = folder.read_file(rel);
    return std::vector<std::uint8_t>(s.begin(), s.end());
  }
  // A missing file counts as 0 bytes, just like an empty one. Growth can therefore be checked for
  // a file that the writer has yet to create; where the difference matters, the tests ask
  // folder.exists.
  std::uintmax_t size_of(const std::string& rel) const {
    std::error_code ec;
    const auto n = fs::file_size(folder / rel, ec);
    return ec ? 0 : n;
  }
  // A file of the given size without writing its bytes (sparse); kAbsent
  // removes it.
  static constexpr std::uintmax_t kAbsent = ~std::uintmax_t{0};
  void sized(const std::string& rel, std::uintmax_t size) {
    if (size == kAbsent) {
      fs::remove(folder / rel);
      return;
    }
    // The file is created empty first because resize_file works only on an existing file.
    folder.write_file(rel, "");
    fs::resize_file(folder / rel, size);
  }
  // Record `index` of a file of records of one kind, read through its field table.
  template <class R>
  static std::unique_ptr<R> record(const std::vector<std::uint8_t>& b, std::span<const FieldDesc> fields,
                                   std::size_t index = 0) {
    auto r = std::make_unique<R>();
    EXPECT_GE(b.size(), (index + 1) * sizeof(R));
    // EXPECT_GE reports a short file but does not stop, so the size is tested again before
    // reading. The caller then gets the value-initialised record instead of bytes from past the
    // end.
    if (b.size() >= (index + 1) * sizeof(R)) fields_read(fields, r.get(), &b[index * sizeof(R)]);
    return r;
  }
};

TEST_F(Archive, LayoutPlacesRowsAndPages) {
  struct Where {
    // East stands at x 187 and west at 411. Rows start at y 72 and are 34 apart, so position 7 of
    // a {2, 2, 2, 2} list, in the fourth row, has y 72 + 3 * 34 = 174.
    int pos, page, x, y;
  };
  struct Case {
    const char* what;
    ListShape shape;
    std::vector<Where> where;
  };
  const std::vector<Case> cases = {
      {"one pair per sanyaku class",
       {2, 2, 2, 2},
       {{0, 0, 187, 72}, {1, 0, 411, 72}, {2, 0, 187, 106}, {5, 0, 411, 140}, {7, 0, 411, 174}, {8, 1, 187, 72}}},
      {"three yokoduna: the third alone, oozeki on the third row",
       {3, 2, 2, 2},
       {{2, 0, 187, 106}, {3, 0, 187, 140}, {4, 0, 411, 140}}},
      // Eight full sanyaku rows reach the foot of page 0; the page test at the
      // maegasira positions of the komusubi scan turns a page before the
      // maegasira group turns its own.
      {"a full first page", {4, 4, 4, 4}, {{15, 0, 411, 310}, {16, 2, 187, 72}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list_make(c.shape);
    ASSERT_TRUE(banduke_layout_build());
    for (const Where& w : c.where) {
      const int s = slot(w.pos);
      EXPECT_EQ(banduke_layout.page[s], w.page) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.x[s], w.x) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.y[s], w.y) << "position " << w.pos;
      EXPECT_EQ(banduke_layout.size[s], 16);
    }
  }

  // The lower divisions: 28 jyuuryou on pages 3-4 after two maegasira pages;
  // makusita's 60 rows fill pages 5-11 and four rows of page 12.
  list_make({2, 2, 2, 2});
  ASSERT_TRUE(banduke_layout_build());
  // A page holds eight rows of two. Sandanme's 200 wrestlers make 100 rows, 13 pages from 13, so
  // jonidan starts on 26; its 120 rows take 15 pages, so jonokuti starts on 41, and its 40 rows
  // end on 45.
  EXPECT_EQ(banduke_division_page, (std::array<std::int32_t, 5>{3, 5, 13, 26, 41}));
  EXPECT_EQ(banduke_last_page, 45);
  EXPECT_EQ(banduke_layout.page[slot(187)], 12);
  EXPECT_EQ(banduke_layout.y[slot(187)], 174);
  EXPECT_EQ(banduke_layout.page[slot(707)], 45);
}

TEST_F(Archive, NewWorldWritesEveryArchiveOnce) {
  tosiyori_table[7].heyaID = -1;  // a vacant stock
  // Stock 8 has a successor while stock 7 keeps -1, so the two history rows read below cover both
  // cases.
  tosiyori_table[8].keishousha_rikisi = 30;
  tosiyori_table[8].keishousha_tosiyoriID = 250;
  // The writer returns 1 on success and 0 on failure.
  ASSERT_EQ(banduke_archive_write(), 1);
  EXPECT_EQ(game_state, kGameStateNoWorld);

  const auto block_file = bytes("data/dat/bandukekiroku.dat");
  ASSERT_EQ(block_file.size(), kBandukeBlockBytes);
  const auto block = record<BandukeBlock>(block_file, banduke_block_fields());
  const int s = slot(8);  // the first maegasira
  EXPECT_EQ(block->layout.page[s], 1);
  EXPECT_EQ(block->layout.x[s], 187);
  EXPECT_EQ(block->layout.y[s], 72);
  EXPECT_EQ(block->layout.size[s], 16);
  // The eight sanyaku take positions 0 to 7, so position 8 is maegasira, class 4, with number 1.
  EXPECT_EQ(block->banduke_nameid[s], 4);
  EXPECT_EQ(block->banduke_suuji[s], 1);
  EXPECT_EQ(block->banduke_jun[s], 8);
  EXPECT_EQ(block->age[s], rikisi_table[s].age);
  EXPECT_STREQ(block->sikona[s].data(), ("R" + std::to_string(s)).c_str());
  EXPECT_STREQ(block->hometown[s].data(), ("T" + std::to_string(s % 100)).c_str());
  EXPECT_STREQ(block->heya_name[s].data(), ("H" + std::to_string(s % kHeyaCount)).c_str());
  EXPECT_EQ(block->last_page, 45);
  EXPECT_EQ(block->division_page[4], 41);

  const auto shozoku_file = bytes("data/dat/shozoku.dat");
  ASSERT_EQ(shozoku_file.size(), kShozokuSnapshotBytes);
  const auto shozoku = record<ShozokuSnapshot>(shozoku_file, shozoku_snapshot_fields());
  // On a new world the stamp is the current year and month; later lists carry the following
  // tournament's instead.
  EXPECT_EQ(shozoku->year, 1);
  EXPECT_EQ(shozoku->month, 1);
  EXPECT_EQ(shozoku->rows[707].rikisiID, 1707);
  EXPECT_EQ(shozoku->rows[707].heyaID, 707 % kHeyaCount);

  const auto elder_file = bytes("data/dat/tosiyori.dat");
  ASSERT_EQ(elder_file.size(), kTosiyoriSnapshotBytes);
  const auto elder = record<TosiyoriSnapshot>(elder_file, tosiyori_snapshot_fields());
  EXPECT_EQ(elder->year, 1);
  EXPECT_STREQ(elder->tosiyori[399].tosiyori_name.data(), "N399");
  EXPECT_STREQ(elder->itimon[53].itimon_name.data(), "I53");
  EXPECT_EQ(elder->heya[53].points, 153);
  EXPECT_STREQ(elder->heya_name[53].data(), "H53");

  // History rows exist for stocks 0 to 105 only, one file each, although the elder snapshot
  // reaches at least entry 399.
  for (int row = 0; row < 106; ++row) {
    ASSERT_EQ(size_of("data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat"), kHyojiTosiyoriRowBytes) << row;
  }
  EXPECT_FALSE(folder.exists("data/dat/hyoji_tosiyori106.dat"));
  const auto vacant = record<HyojiTosiyoriRow>(bytes("data/dat/hyoji_tosiyori7.dat"), hyoji_tosiyori_row_fields());
  EXPECT_EQ(vacant->geneki_rikisiID, -8);
  EXPECT_STREQ(vacant->geneki_sikona.data(), "G7");
  EXPECT_EQ(vacant->heyaID, -1);
  EXPECT_STREQ(vacant->heya_name.data(), "H0");  // a negative id names entry 0
  EXPECT_STREQ(vacant->keishousha_sikona.data(), "R0");
  EXPECT_STREQ(vacant->keishousha_tosiyori.data(), "N0");
  const auto named = record<HyojiTosiyoriRow>(bytes("data/dat/hyoji_tosiyori8.dat"), hyoji_tosiyori_row_fields());
  EXPECT_EQ(named->keishousha_rikisi, 30);
  EXPECT_STREQ(named->keishousha_sikona.data(), "R30");
  // The group follows from the setup: 8 % 5 = 3.
  EXPECT_EQ(named->itimonID, 3);
  EXPECT_STREQ(named->itimon_name.data(), "I3");
  EXPECT_STREQ(named->heya_name.data(), "H8");
  EXPECT_EQ(named->keishousha_tosiyoriID, 250);
  EXPECT_STREQ(named->keishousha_tosiyori.data(), "N250");
}

TEST_F(Archive, LaterListsAreStampedWithTheNextTournament) {
  struct Case {
    std::int32_t year, month, stamp_year, stamp_month;
  };
  // Tournaments are two months apart. May becomes July of the same year, while November would give
  // month 13 and so becomes January of year 8.
  const Case cases[] = {{7, 11, 8, 1}, {7, 5, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
    SetUp();
    ASSERT_EQ(banduke_archive_write(), 1);  // the new world's call
    // The state tells the writer that this is no longer a new world. Without the change the second
    // list would be stamped with the current month.
    game_state = kGameStateRunning;
    year = c.year;
    month = c.month;
    ASSERT_EQ(banduke_archive_write(), 1);
    EXPECT_EQ(size_of("data/dat/bandukekiroku.dat"), 2 * kBandukeBlockBytes);
    const auto shozoku_file = bytes("data/dat/shozoku.dat");
    ASSERT_EQ(shozoku_file.size(), 2 * kShozokuSnapshotBytes);
    // Index 1 is the record just appended; index 0 still holds the new world's.
    const auto shozoku = record<ShozokuSnapshot>(shozoku_file, shozoku_snapshot_fields(), 1);
    EXPECT_EQ(shozoku->year, c.stamp_year);
    EXPECT_EQ(shozoku->month, c.stamp_month);
    const auto elder_file = bytes("data/dat/tosiyori.dat");
    ASSERT_EQ(elder_file.size(), 2 * kTosiyoriSnapshotBytes);
    const auto elder = record<TosiyoriSnapshot>(elder_file, tosiyori_snapshot_fields(), 1);
    EXPECT_EQ(elder->year, c.stamp_year);
    EXPECT_EQ(elder->month, c.stamp_month);
    EXPECT_EQ(size_of("data/dat/hyoji_tosiyori0.dat"), kHyojiTosiyoriRowBytes);  // only on a new world
  }
}

TEST_F(Archive, NumberedFilesRollOverAtTheLimit) {
  // 500 * 1024 * 1024 bytes. The size is tested before the append, so a file one byte below the
  // limit still takes a whole record and ends up above it.
  constexpr std::uintmax_t limit = 524288000;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    std::string block_file, elder_file;
  };
  // The two archives differ at the boundary: the ranking list moves on when its file has reached
  // the limit, the elder file only when it has passed it. The search goes up through the numbers
  // and stops at the first one missing.
  const std::vector<Case> cases = {
      {"ranking list just below the limit", {{"bandukekiroku.dat", limit - 1}}, "bandukekiroku.dat", "tosiyori.dat"},
      {"ranking list at the limit", {{"bandukekiroku.dat", limit}}, "bandukekiroku2.dat", "tosiyori.dat"},
      {"a gap at 2 hides 3",
       {{"bandukekiroku.dat", 0}, {"bandukekiroku3.dat", 5}},
       "bandukekiroku.dat",
       "tosiyori.dat"},
      {"numbered ranking-list file at the limit",
       {{"bandukekiroku.dat", limit}, {"bandukekiroku2.dat", limit}},
       "bandukekiroku3.dat",
       "tosiyori.dat"},
      {"elder file at the limit still takes it", {{"tosiyori.dat", limit}}, "bandukekiroku.dat", "tosiyori.dat"},
      {"elder file above the limit", {{"tosiyori.dat", limit + 1}}, "bandukekiroku.dat", "tosiyori2.dat"},
      {"first elder file missing", {{"tosiyori.dat", kAbsent}}, "bandukekiroku.dat", "tosiyori.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    game_state = kGameStateRunning;  // no history rows
    month = 3;
    for (const auto& [name, size] : c.files) sized("data/dat/" + name, size);
    // Sizes are taken after the case's files are in place and before the write, so that only the
    // writer's own growth is measured.
    std::vector<std::uintmax_t> before;
    for (const auto& f : c.files) before.push_back(size_of("data/dat/" + f.first));
    const std::uintmax_t block_before = size_of("data/dat/" + c.block_file);
    const std::uintmax_t elder_before = size_of("data/dat/" + c.elder_file);

    ASSERT_EQ(banduke_archive_write(), 1);
    EXPECT_EQ(size_of("data/dat/" + c.block_file), block_before + kBandukeBlockBytes);
    EXPECT_EQ(size_of("data/dat/" + c.elder_file), elder_before + kTosiyoriSnapshotBytes);
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const std::string& name = c.files[i].first;
      // A file passed over, such as a full first one, must not grow by a single byte.
      if (name != c.block_file && name != c.elder_file) {
        EXPECT_EQ(size_of("data/dat/" + name), before[i]) << name;
      }
    }
  }
}

TEST_F(Archive, ResultTrailerGoesBesideTheNewestBlock) {
  constexpr std::uintmax_t limit = 524288000;
  // The empty bandukekiroku.dat from the setup is there too, so the trailer has to find the
  // highest numbered file and append to it even above the limit.
  sized("data/dat/bandukekiroku2.dat", limit + 10);  // no size test for the trailer
  RikisiRecord& r = rikisi_table[5];
  // Days 0, 3 and 14 give three wins. Day 4 gets the value 2 below and must not make it four.
  r.winflag[0] = r.winflag[3] = r.winflag[14] = 1;
  r.lostflag[1] = r.lostflag[2] = 1;
  r.winflag[4] = 2;  // only 1 marks a day won
  // Slot 5 takes the yuushou, 6 and 7 the last two prizes; -1 means no winner and is stored as it
  // is.
  ASSERT_EQ(banduke_result_trailer_append(5, -1, 6, 7), 1);
  ASSERT_EQ(size_of("data/dat/bandukekiroku2.dat"), limit + 10 + kBandukeTrailerBytes);
  EXPECT_EQ(size_of("data/dat/bandukekiroku.dat"), 0u);
  std::FILE* f = std::fopen((folder / "data/dat/bandukekiroku2.dat").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<std::uint8_t> bytes(kBandukeTrailerBytes);
  // The trailer begins where the file ended before. Seeking there avoids loading the more than 500
  // MB of empty bytes in front of it.
  std::fseek(f, static_cast<long>(limit + 10), SEEK_SET);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
  const auto t = record<BandukeTrailer>(bytes, banduke_trailer_fields());
  EXPECT_EQ(t->wins[5], 3);
  EXPECT_EQ(t->losses[5], 2);
  EXPECT_EQ(t->yuushou, 5);
  EXPECT_EQ(t->shukunshou, -1);
  EXPECT_EQ(t->kantoushou, 6);
  EXPECT_EQ(t->ginoushou, 7);
}

TEST_F(Archive, FailuresStopBeforeTheOtherArchives) {
  constexpr std::uintmax_t limit = 524288000;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    std::string folder_in_the_way;  // a folder where the chosen file would be
    int first_entry;                // 0: no message
  };
  const std::vector<Case> cases = {
      {"no ranking-list file at all", {}, "", 0},
      {"the second file cannot be written", {{"bandukekiroku.dat", limit}}, "bandukekiroku2.dat", 7786},
      {"a later numbered file cannot be written",
       {{"bandukekiroku.dat", limit}, {"bandukekiroku2.dat", limit}},
       "bandukekiroku3.dat",
       7788},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // The first case needs this file gone; the others put it back at the limit through their file
    // list.
    fs::remove(folder / "data/dat/bandukekiroku.dat");
    for (const auto& [name, size] : c.files) sized("data/dat/" + name, size);
    // A folder of that name cannot be opened as a file, which makes the write fail at exactly the
    // chosen number.
    if (!c.folder_in_the_way.empty()) fs::create_directories(folder / ("data/dat/" + c.folder_in_the_way));

    EXPECT_EQ(banduke_archive_write(), 0);
    EXPECT_EQ(game_state, kGameStateQuit);
    // The ranking list is written before the other archives, so its failure must leave them
    // untouched: no membership file, no elder snapshot and no history rows.
    EXPECT_FALSE(folder.exists("data/dat/shozoku.dat"));
    EXPECT_EQ(size_of("data/dat/tosiyori.dat"), 0u);
    EXPECT_FALSE(folder.exists("data/dat/hyoji_tosiyori0.dat"));
    EXPECT_EQ(banduke_layout.page[slot(8)], 1);  // the layout is made first
    if (c.first_entry != 0) {
      // Only a failed write shows a message, with an entry number that differs between the second
      // file and later ones. A missing first file ends the game silently.
      EXPECT_TRUE(message_pair_shown(c.first_entry));
    } else {
      EXPECT_EQ(find_at(250, 208), nullptr);
      EXPECT_EQ(find_at(250, 240), nullptr);
    }
  }
}

}  // namespace
