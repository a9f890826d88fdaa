// Dialogue tables: the label lists, the field parser, the record columns and
// the failures that end the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/dialogue.h"

namespace {

using namespace testing_support;

// Two heading lines of 14 fields, the width of one record. Since the parser keeps the digits of
// "h5" as 5, a load that took these lines for data would put 1 in row 0's csv_col1, which the zero
// checks on the table would catch.
std::string header() {
  std::string h;
  for (int line = 0; line < 2; ++line) {
    for (int f = 0; f < 14; ++f) h += (f ? ",h" : "h") + std::to_string(f);
    h += "\r\n";
  }
  return h;
}

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Gives each test a complete set of the six CSV files, because the load gives up at the first one
// it can't read. A test then rewrites, removes or blocks just the file it is about.
class Dialogue : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const std::string label = plat::cp932_from_utf8("笑顔\r\n");
    for (const char* f : {"str_hyoujou", "str_jflag", "str_type", "str_human"})
      folder.write_file(std::string("kaiwadata/") + f + ".csv", label);
    folder.write_file("kaiwadata/aikaiwadata.csv", header());
    folder.write_file("kaiwadata/humankaiwadata.csv", "1,2,3,4,5,6,7,8,9,10\r\n");
  }
};

TEST(KaiwaFields, FieldsEndAtCommasLineEndsAndTheHundredthByte) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::int32_t> fields;
  };
  // The 0xFF literal is split in two because a hex escape would otherwise take the following 2 as
  // another of its digits. In the two long cases the comma after 100 bytes closes a second, empty
  // field (0, 0, 7), while after 99 bytes the comma is itself the 100th byte and closes the first
  // field (0, 7).
  const std::vector<Case> cases = {
      {"CR LF is one line end", "1,2\r\n3\r\n", {1, 2, 3}},
      {"LF alone ends a line", "1\n2\n", {1, 2}},
      {"only digits count", "a-5b,x,\r\n", {5, 0, 0}},
      {"an empty line is one field", "\r\n\r\n", {0, 0}},
      {"the unfinished last field is dropped", "1,2", {1}},
      {"0xFF ends the parse",
       "1,\xff"
       "2,3\n",
       {1}},
      {"digit runs saturate", "99999999999,12\n", {kMax, 12}},
      {"a field ends after its 100th byte", std::string(100, 'x') + ",7,", {0, 0, 7}},
      {"99 bytes and a comma are one field", std::string(99, 'x') + ",7,", {0, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(kaiwa_fields_parse(bytes(c.text)), c.fields) << c.what;
}

// The table has 11 rows of 21 bytes, 20 for text and one for the terminator. Of the 13 lines
// written here, the cut alphabet takes row 0 and the numbered labels 1 to 10 take the rest; 11 and
// 12 are dropped.
TEST_F(Dialogue, LabelsAreConvertedAndLoaded) {
  const std::string smile = plat::cp932_from_utf8("笑顔");
  std::string text = "abcdefghijklmnopqrstuvwxyz\r\n";                      // cut at 20 bytes
  for (int i = 1; i < 13; ++i) text += smile + std::to_string(i) + "\r\n";  // more lines than rows
  folder.write_file("kaiwadata/str_hyoujou.csv", text);

  ASSERT_EQ(kaiwadata_load(), 0);
  EXPECT_EQ(game_state, kGameStateNoWorld);
  EXPECT_EQ(folder.read_file("kaiwadata/str_hyoujou.dat").size(), 11u * 21u);
  EXPECT_EQ(std::string(kaiwa_label_hyoujou[0].data()), "abcdefghijklmnopqrst");
  EXPECT_EQ(std::string(kaiwa_label_hyoujou[10].data()), smile + "10");
  EXPECT_EQ(std::string(kaiwa_label_jflag[0].data()), smile);
  EXPECT_EQ(kaiwa_label_jflag[1][0], '\0');
  // The .dat file holds as many rows as there were lines, here one, not the full table.
  EXPECT_EQ(folder.read_file("kaiwadata/str_jflag.dat").size(), 21u);
}

TEST_F(Dialogue, RecordColumns) {
  folder.write_file("kaiwadata/aikaiwadata.csv",
                    header() +
                        "5,3,0,256,200,300,1,2,3,4,5,6,7,9\r\n"  // clamping of columns 2-12, 13 kept
                        "6,-4,1,1,1,1,1,1,1,1,1,1,1,10\r\n"      // "-4" reads 4; 13 of 10 gives 0
                        "1000,9,9,9,9,9,9,9,9,9,9,9,9,9\r\n"     // out of range: skipped
                        "999,1,2,2,2,2,2,2,2,2,2,2,2,2\r\n"
                        "7,8,3,3,3,3,3,3,3,3,3,3,3,4");  // no line end: column 13 lost
  ASSERT_EQ(kaiwadata_load(), 0);

  const AiKaiwaRecord& r5 = aikaiwa_table[5];
  EXPECT_EQ(r5.csv_col1, 3);
  // Values are narrowed to 8 bits before being raised to at least 1: 256 becomes 0 and 200 becomes
  // -56, so both end as 1, while 300 becomes 44 and stays.
  EXPECT_EQ(r5.csv_col2_12, (std::array<std::int8_t, 11>{1, 1, 1, 44, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(r5.csv_col13, 9);
  EXPECT_EQ(aikaiwa_table[6].csv_col1, 4);
  EXPECT_EQ(aikaiwa_table[6].csv_col13, 0);
  // Row 0 stays zero, so record 1000 was neither wrapped nor clamped into the table.
  EXPECT_EQ(aikaiwa_table[0].csv_col1, 0);
  EXPECT_EQ(aikaiwa_table[0].csv_col2_12[0], 0);
  EXPECT_EQ(aikaiwa_table[999].csv_col2_12[10], 2);
  EXPECT_EQ(aikaiwa_table[7].csv_col2_12[10], 3);
  EXPECT_EQ(aikaiwa_table[7].csv_col13, 0);
}

TEST_F(Dialogue, HeaderOnlyLeavesEveryRowZeroAndACommaAtALineEndShifts) {
  folder.write_file("kaiwadata/aikaiwadata.csv", header());
  // A leftover value, to prove that the load clears rows the file doesn't mention.
  aikaiwa_table[3].csv_col1 = 5;
  ASSERT_EQ(kaiwadata_load(), 0);
  for (const AiKaiwaRecord& r : aikaiwa_table) {
    ASSERT_EQ(r.csv_col1, 0);
    ASSERT_EQ(r.csv_col13, 0);
  }

  // The extra empty field becomes the number of the next record (0), whose
  // columns then start with the next line's first field.
  folder.write_file("kaiwadata/aikaiwadata.csv", header() +
                                                     "1,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n"
                                                     "2,3,3,3,3,3,3,3,3,3,3,3,3,5\r\n");
  ASSERT_EQ(kaiwadata_load(), 0);
  EXPECT_EQ(aikaiwa_table[1].csv_col13, 1);
  EXPECT_EQ(aikaiwa_table[0].csv_col1, 2);
  // The second line's 2 went to column 1 and its first eleven 3s to columns 2-12, so the twelfth 3
  // lands here and the closing 5 is left to start another record.
  EXPECT_EQ(aikaiwa_table[0].csv_col13, 3);
  EXPECT_EQ(aikaiwa_table[2].csv_col1, 0);
}

TEST_F(Dialogue, HumanTableTakesTheFirstTenFields) {
  folder.write_file("kaiwadata/humankaiwadata.csv", "1,2,3,4,5,6,7,8,9,10,11,12\r\n");
  ASSERT_EQ(kaiwadata_load(), 0);
  EXPECT_EQ(humankaiwa_table, (std::array<std::int8_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // Line ends separate fields just as commas do, and the places after the fourth field return to 0
  // although the load before filled them.
  folder.write_file("kaiwadata/humankaiwadata.csv", "4\r\n3,2,1\r\n");
  ASSERT_EQ(kaiwadata_load(), 0);
  EXPECT_EQ(humankaiwa_table, (std::array<std::int8_t, 10>{4, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Dialogue, AMissingFileEndsTheProgramAndStopsTheLoad) {
  struct Case {
    const char* file;
    int first_entry;
  };
  const Case cases[] = {{"str_hyoujou.csv", 9691}, {"str_jflag.csv", 9697},   {"str_type.csv", 9703},
                        {"str_human.csv", 9709},   {"aikaiwadata.csv", 9715}, {"humankaiwadata.csv", 9717}};
  for (const Case& c : cases) {
    const std::string path = std::string("kaiwadata/") + c.file;
    const std::string kept = folder.read_file(path);
    std::filesystem::remove(folder / path);
    plat::test::clear_drawn_text();
    // A marker that a read of humankaiwadata.csv would overwrite.
    humankaiwa_table[0] = 99;
    // The case before left the quit state behind, which would let this one pass without a failure.
    game_state = kGameStateNoWorld;
    plat::test::queue_key_press(KEY_INPUT_RETURN);

    EXPECT_EQ(kaiwadata_load(), -1) << c.file;
    EXPECT_TRUE(message_pair_shown(c.first_entry)) << c.file;
    EXPECT_EQ(game_state, kGameStateQuit) << c.file;
    EXPECT_EQ(humankaiwa_table[0], 99) << c.file;  // the last file was never read
    // Put back so that the next case lacks its own file alone.
    folder.write_file(path, kept);
  }
}

TEST_F(Dialogue, ALabelTableThatCannotBeWrittenEndsTheProgram) {
  // A directory under the output's name makes opening it for writing fail while str_type.csv stays
  // readable, so the message is 9705 and not the 9703 of a missing CSV.
  std::filesystem::create_directories(folder / "kaiwadata/str_type.dat");
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(kaiwadata_load(), -1);
  EXPECT_TRUE(message_pair_shown(9705));
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
