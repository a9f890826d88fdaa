// The interface text and the English ring names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "support/working_folder.h"

namespace {

using testing_support::WorkingFolder;

class UiTextTest : public ::testing::Test {
 protected:
  void SetUp() override { world_reset_all(); }
  WorkingFolder folder;
};

TEST_F(UiTextTest, EnglishRingNameLinesAreReadElevenBytesAtATime) {
  folder.write_file("data/sikonastring_eng.csv",
                    "Tenbytes10\n"       // 10 bytes: one entry
                    "Elevenbyte1\n"      // 11 bytes: 10 bytes, then an empty entry
                    "Fifteenbytes_15\n"  // 15 bytes: 10 bytes, then its last 4
                    "Crlf\r\n"           // a CR LF line end counts as one
                    "Last");             // a last line without its end
  ASSERT_EQ(sikona_eng_load(), 0);
  const char* expected[] = {"Tenbytes10", "Elevenbyte", "", "Fifteenbyt", "s_15", "Crlf", "Last", ""};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_STREQ(sikona_eng[i].data(), expected[i]) << i;
  }
}

TEST_F(UiTextTest, MissingFilesAreReported) {
  EXPECT_EQ(ui_text_load(), -1);
  EXPECT_EQ(sikona_eng_load(), -1);
  EXPECT_EQ(banduke_name_load(), -1);
}

TEST_F(UiTextTest, ShortTextFileLoadsWhatItHolds) {
  std::string table(200 * 3 + 50, '\0');
  std::memcpy(table.data() + 200 * 2, "two", 3);
  std::memset(table.data() + 200 * 3, 'x', 50);
  folder.write_file("lang/lang_jpn.dat", table);
  ui_text[5][0] = 'z';
  ASSERT_EQ(ui_text_load(), 0);
  EXPECT_STREQ(ui_text[2].data(), "two");
  EXPECT_EQ(std::strlen(ui_text[3].data()), 50u);
  EXPECT_STREQ(ui_text[5].data(), "");
}

}  // namespace
