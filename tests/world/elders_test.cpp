// Elders and factions of a new world: the default files, the association they
// give, the field stream with its rejected fields, the popularity pairs, the
// name tables and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"
#include "world/elders.h"

namespace {

using namespace testing_support;

constexpr const char* kStock = "data/tosiyori_shokidata.csv";
constexpr const char* kJinbou = "data/tosiyori_shokidata2.csv";
constexpr const char* kDebug = "debug_tosiyori_shokidata.txt";
const std::string kHelp = "顕著一代は200～299、期間一代は300～399,,,,,,\n";

// 400 rows of 12 bytes, row r reading "<prefix><r>".
std::string name_table(const std::string& prefix) {
  std::string t(4800, '\0');
  for (int r = 0; r < 400; ++r) {
    const std::string s = prefix + std::to_string(r);
    t.replace(static_cast<std::size_t>(r) * 12, s.size(), s);
  }
  return t;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The lines of a file whose every line ends in CR LF (a spreadsheet's file).
std::vector<std::string> crlf_lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line ends without CR LF";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<std::ptrdiff_t>(out.size())) << "a bare LF";
  return out;
}

class Elders : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_file("data/namestring_tosiyori.dat", name_table("N"));
    folder.write_file("data/namestring_tosiyori_genekisikona.dat", name_table("S"));
  }
  // Stock file with the help and header lines, then `data`.
  void stock(const std::string& data) {
    folder.write_file(kStock, sjis(kHelp + "年寄ID,一門,一門主,部屋,師匠,カテ,年齢\n" + data));
  }
  std::vector<std::string> debug_errors() const {
    std::vector<std::string> l = lines_of(folder.read_file(kDebug));
    EXPECT_FALSE(l.empty());
    if (!l.empty()) l.erase(l.begin());
    return l;
  }
};

TEST_F(Elders, DefaultFilesAreWrittenExactly) {
  std::vector<int> draws;
  for (int i = 0; i < 107; ++i) draws.push_back(100 + i);
  plat::test::script_rand(draws);
  ASSERT_EQ(tosiyori_init(), 0);
  EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>(107, 10000));

  const auto s = crlf_lines_of(folder.read_file(kStock));
  ASSERT_EQ(s.size(), 108u);
  EXPECT_EQ(s[0] + "\n", sjis(kHelp));
  EXPECT_NE(s[0].find("\x81\x60"), std::string::npos);  // the full-width tilde in CP932
  EXPECT_EQ(s[1], sjis("年寄ID,一門,一門主,部屋,師匠,カテ,年齢"));
  EXPECT_EQ(s[2], "0,0,1,0,1,3,45");
  EXPECT_EQ(s[3], "1,1,1,1,1,2,40");
  EXPECT_EQ(s[4], "2,1,0,1,0,2,45");
  EXPECT_EQ(s[19], "17,2,1,9,1,2,48");
  EXPECT_EQ(s[106], "104,7,0,52,0,2,55");
  EXPECT_EQ(s[107], "105,7,0,53,1,2,60");

  const auto p = crlf_lines_of(folder.read_file(kJinbou));
  ASSERT_EQ(p.size(), 110u);
  EXPECT_EQ(p[0] + "\n", sjis(kHelp));
  EXPECT_EQ(p[1], sjis("年寄ID,人望"));
  EXPECT_EQ(p[2], "0,0");
  EXPECT_EQ(p[3], "1,100");
  EXPECT_EQ(p[107], "105,204");
  EXPECT_EQ(p[108], "200,205");
  EXPECT_EQ(p[109], "201,206");

  EXPECT_EQ(folder.read_file(kDebug),
            sjis("data/tosiyori_shokidata.csvを読み込み中にエラーがあれば以下に書き込まれます\n"));

  // Kept files are read again without new draws.
  plat::test::clear_rand_record();
  ASSERT_EQ(tosiyori_init(), 0);
  EXPECT_TRUE(plat::test::rand_bounds().empty());
  EXPECT_EQ(tosiyori_table[105].jinbou, 204);
}

TEST_F(Elders, DefaultAssociation) {
  sanyaku_basho[3] = 5;
  makuuti_basho[700] = 2;
  sekitori_basho[0] = 9;
  tosiyori_table[300].riji_flag = 3;
  itimon_table[20].omo_heyaID = 4;
  std::vector<int> draws;
  for (int i = 0; i < 107; ++i) draws.push_back(i + 1);
  plat::test::script_rand(draws);
  ASSERT_EQ(tosiyori_init(), 0);

  int held = 0, masters = 0;
  for (int r = 0; r < 400; ++r) {
    const TosiyoriRecord& t = tosiyori_table[r];
    SCOPED_TRACE(r);
    EXPECT_EQ(text_of(t.tosiyori_name), "N" + std::to_string(r));
    EXPECT_EQ(text_of(t.geneki_sikona), "S" + std::to_string(r));
    EXPECT_EQ(t.geneki_rikisiID, -(r + 1));
    EXPECT_EQ(t.shuuninnen, 1);
    EXPECT_EQ(t.keishousha_rikisi, -1);
    EXPECT_EQ(t.keishousha_tosiyoriID, -1);
    EXPECT_EQ(t.riji_flag, 0);
    if (t.heyaID >= 0) ++held;
    if (t.sisyou_flag == 1) ++masters;
    if (r >= 106) {
      EXPECT_EQ(t.heyaID, -1);
      EXPECT_EQ(t.itimonID, -1);
      EXPECT_EQ(t.age, 0);
    }
  }
  EXPECT_EQ(held, 106);
  EXPECT_EQ(masters, 54);
  EXPECT_EQ(tosiyori_table[0].cate, 3);
  EXPECT_EQ(tosiyori_table[17].heyaID, 9);
  EXPECT_EQ(tosiyori_table[17].age, 48);
  EXPECT_EQ(tosiyori_table[104].sisyou_flag, 0);
  EXPECT_EQ(tosiyori_table[105].heyaID, 53);
  EXPECT_EQ(tosiyori_table[1].jinbou, 1);
  EXPECT_EQ(tosiyori_table[201].jinbou, 107);  // popular, yet without a holder
  EXPECT_EQ(tosiyori_table[201].heyaID, -1);

  // Faction f is named after its head row and led by that row's stable.
  const std::vector<std::pair<int, int>> heads = {{0, 0},   {1, 1},   {17, 9},  {33, 17},
                                                  {49, 25}, {65, 33}, {81, 41}, {97, 49}};
  for (int f = 0; f < 54; ++f) {
    SCOPED_TRACE(f);
    if (f < 8) {
      EXPECT_EQ(text_of(itimon_table[f].itimon_name), "N" + std::to_string(heads[f].first));
      EXPECT_EQ(itimon_table[f].omo_heyaID, heads[f].second);
    } else {
      EXPECT_EQ(text_of(itimon_table[f].itimon_name), "");
      EXPECT_EQ(itimon_table[f].omo_heyaID, -1);
    }
  }
  EXPECT_EQ(sanyaku_basho[3], 0);
  EXPECT_EQ(makuuti_basho[700], 0);
  EXPECT_EQ(sekitori_basho[0], 0);
}

TEST_F(Elders, RejectedFieldsAreReplacedAndReported) {
  stock(
      "3,60,0,300,2,9,50\r\n"                // faction 60, stable 300, master 2, category 9
      "4,-1,1,-1,1,-2,-7\r\n"                // -1 is accepted for faction and stable; category -2 is not
      "5,1abc,0,1x2,1,2,99999999999999\r\n"  // only digits count; a long run saturates
      "6,-54,0,54,0,7,44\r\n");
  ASSERT_EQ(tosiyori_init(), 0);
  const TosiyoriRecord& t3 = tosiyori_table[3];
  EXPECT_EQ(t3.itimonID, 1);
  EXPECT_EQ(t3.heyaID, 1);  // rejected before narrowing, not stored as 44
  EXPECT_EQ(t3.sisyou_flag, 0);
  EXPECT_EQ(t3.cate, 1);
  EXPECT_EQ(t3.age, 50);
  const TosiyoriRecord& t4 = tosiyori_table[4];
  EXPECT_EQ(t4.itimonID, -1);
  EXPECT_EQ(t4.heyaID, -1);
  EXPECT_EQ(t4.cate, 1);
  EXPECT_EQ(t4.age, -7);
  EXPECT_EQ(tosiyori_table[5].itimonID, 1);
  EXPECT_EQ(tosiyori_table[5].heyaID, 12);
  EXPECT_EQ(tosiyori_table[5].age, 2147483647);
  EXPECT_EQ(tosiyori_table[6].itimonID, 1);
  EXPECT_EQ(tosiyori_table[6].heyaID, 1);
  EXPECT_EQ(tosiyori_table[6].cate, 1);
  // Row 4 is a head and a master of faction -1, and row 0 has no line: no faction.
  for (int f = 0; f < 54; ++f) EXPECT_EQ(itimon_table[f].omo_heyaID, -1) << f;
  EXPECT_EQ(debug_errors(),
            (std::vector<std::string>{sjis("3行目2列目エラー"), sjis("3行目4列目エラー"), sjis("3行目5列目エラー"),
                                      sjis("3行目6列目エラー"), sjis("4行目6列目エラー"), sjis("6行目2列目エラー"),
                                      sjis("6行目4列目エラー"), sjis("6行目6列目エラー")}));
}

TEST_F(Elders, LastLineWinsAndBadRowsAreSkipped) {
  stock(
      "7,1,0,7,1,2,40\n"
      "7,2,0,8,0,3,41\n"    // row 7 again: its last line holds
      "400,5,1,9,1,4,50\n"  // no such row: the line goes nowhere
      "-3,5,1,9,1,4,50\n"
      "8,1,0,5,1,2,33");  // the last field has no line end: not used
  ASSERT_EQ(tosiyori_init(), 0);
  const TosiyoriRecord& t7 = tosiyori_table[7];
  EXPECT_EQ(t7.itimonID, 2);
  EXPECT_EQ(t7.heyaID, 8);
  EXPECT_EQ(t7.sisyou_flag, 0);
  EXPECT_EQ(t7.cate, 3);
  EXPECT_EQ(t7.age, 41);
  for (int r : {0, 1}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(tosiyori_table[r].heyaID, -1);
    EXPECT_EQ(tosiyori_table[r].itimonID, -1);
    EXPECT_EQ(tosiyori_table[r].age, 0);
  }
  EXPECT_EQ(tosiyori_table[8].cate, 2);
  EXPECT_EQ(tosiyori_table[8].age, 0);
  EXPECT_EQ(debug_errors(), (std::vector<std::string>{sjis("5行目1列目エラー"), sjis("6行目1列目エラー")}));
  // Row 0 has no faction: none is founded.
  for (int f = 0; f < 54; ++f) EXPECT_EQ(itimon_table[f].omo_heyaID, -1) << f;
}

TEST_F(Elders, FieldsAreCountedAcrossLines) {
  stock(
      "0,0,0,0,1,3,45\n"
      "1,1,1,1,1,2,40,99\n"  // one field too many: row 99 takes the next line's fields
      "2,2,1,0,1,0,450\n");  // ... whose head flag 2 and row 450 are reported by field count
  ASSERT_EQ(tosiyori_init(), 0);
  const TosiyoriRecord& t99 = tosiyori_table[99];
  EXPECT_EQ(t99.itimonID, 2);
  EXPECT_EQ(t99.heyaID, 1);
  EXPECT_EQ(t99.sisyou_flag, 0);
  EXPECT_EQ(t99.cate, 1);
  EXPECT_EQ(t99.age, 0);
  EXPECT_EQ(tosiyori_table[2].heyaID, -1);
  EXPECT_EQ(debug_errors(), (std::vector<std::string>{sjis("5行目3列目エラー"), sjis("6行目1列目エラー")}));
  // Row 0's faction is founded without the head flag; row 1 founds faction 1.
  EXPECT_EQ(text_of(itimon_table[0].itimon_name), "N0");
  EXPECT_EQ(itimon_table[0].omo_heyaID, 0);
  EXPECT_EQ(text_of(itimon_table[1].itimon_name), "N1");
  EXPECT_EQ(itimon_table[1].omo_heyaID, 1);
}

TEST_F(Elders, LaterHeadRenamesItsFaction) {
  stock(
      "10,3,1,4,1,2,50\n"
      "11,3,1,5,0,2,50\n"  // head flag without being a master: founds nothing
      "12,3,1,6,1,2,50\n");
  ASSERT_EQ(tosiyori_init(), 0);
  EXPECT_EQ(text_of(itimon_table[3].itimon_name), "N12");
  EXPECT_EQ(itimon_table[3].omo_heyaID, 6);
}

TEST_F(Elders, PopularityPairs) {
  folder.write_file(kJinbou, sjis(kHelp + "年寄ID,人望\n0,0\n5,777\n999,12\n6,888\n7,-15\n8,99999999999999\n9,1"));
  ASSERT_EQ(tosiyori_init(), 0);
  EXPECT_EQ(tosiyori_table[5].jinbou, 777);
  EXPECT_EQ(tosiyori_table[1].jinbou, 0);  // the value after a bad row goes nowhere
  EXPECT_EQ(tosiyori_table[6].jinbou, 888);
  EXPECT_EQ(tosiyori_table[7].jinbou, -15);
  EXPECT_EQ(tosiyori_table[8].jinbou, 2147483647);
  EXPECT_EQ(tosiyori_table[9].jinbou, 0);  // no line end
}

TEST_F(Elders, NamesAreCutWithATerminatorOnCharacterBoundaries) {
  std::string names = name_table("N");
  names.replace(3 * 12, 12, std::string("ABCDEFGHIJKL"));             // 12 bytes without a NUL
  names.replace(4 * 12, 12, std::string("0123456789") + "\x88\x9f");  // a double-byte character at the end
  folder.write_file("data/namestring_tosiyori.dat", names);
  folder.write_file("data/namestring_tosiyori_genekisikona.dat", name_table("S").substr(0, 30));  // short
  ASSERT_EQ(tosiyori_init(), 0);
  EXPECT_EQ(text_of(tosiyori_table[3].tosiyori_name), "ABCDEFGHIJK");
  EXPECT_EQ(text_of(tosiyori_table[4].tosiyori_name), "0123456789");
  EXPECT_EQ(tosiyori_table[3].tosiyori_name[11], '\0');
  EXPECT_EQ(text_of(tosiyori_table[1].geneki_sikona), "S1");
  EXPECT_EQ(text_of(tosiyori_table[2].geneki_sikona), "S2");  // a partial row reads as far as it goes
  EXPECT_EQ(text_of(tosiyori_table[3].geneki_sikona), "");
}

TEST_F(Elders, MissingNameTableEndsTheGame) {
  struct Case {
    const char* file;
    int first;
  };
  for (const Case& c :
       {Case{"data/namestring_tosiyori.dat", 6279}, Case{"data/namestring_tosiyori_genekisikona.dat", 6281}}) {
    SCOPED_TRACE(c.file);
    restart_program();
    std::filesystem::remove(folder / c.file);
    plat::test::queue_key_press(28);
    EXPECT_EQ(tosiyori_init(), -1);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(plat::test::text_was_drawn("E" + std::to_string(c.first)));
    EXPECT_TRUE(plat::test::text_was_drawn("E" + std::to_string(c.first + 1)));
    EXPECT_FALSE(folder.exists(kStock));
  }
}

TEST_F(Elders, WindowGoneReturnsAtOnce) {
  plat::test::set_window_gone_after_polls(plat::test::poll_count() + 50);
  EXPECT_EQ(tosiyori_init(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(folder.exists(kStock));
  EXPECT_EQ(tosiyori_table[60].geneki_rikisiID, 0);  // the reset stopped at row 49
}

}  // namespace
