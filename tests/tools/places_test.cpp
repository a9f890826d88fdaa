// The hometown table as built, and the checks the place list must pass.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "places.h"
#include "tool_lib.h"

namespace {

// Tests the hometown tables from two sides: the built Japanese and English files are read back
// from data_dir, and the functions that parse, check and build such tables are run on short lists
// made here. Those lists follow the path from source lines to places, and from places to
// fragments, table bytes and short labels. Findings are collected in an errors vector, which has
// to be empty before a call whose messages are compared whole. Japanese table text is compared as
// CP932 bytes, so expected text goes through cp932 first, while messages stay in UTF-8.
const std::string data_dir = std::string(SORELUND_BUILD_DIR) + "/supplied/data/";

// A text with no CP932 form marks the test as failed but does not stop it: the caller goes on with
// whatever out holds.
std::string cp932(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(tool::cp932_from_utf8(utf8, out)) << utf8;
  return out;
}

// The Japanese table is 2724 fields of 28 bytes, 76272 in all, and the English one has a line for
// each field. Rows are grouped by their first four bytes, and the groups must begin at the same
// rows in both files, so that a group number means the same place in either language.
TEST(Hometowns, BuiltTablesFormTheSameFiftyThreeGroupsInBothLanguages) {
  std::string dat, csv;
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring.dat", dat));
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring_eng.csv", csv));
  ASSERT_EQ(dat.size(), 76272u);

  std::vector<std::string> jpn;
  for (std::size_t i = 0; i < 2724; ++i) {
    const std::string row = dat.substr(i * 28, 28);
    // A field has to hold a name and end in NUL, which leaves at most 27 bytes for the name. The
    // English lines are held to the same length below.
    ASSERT_NE(row[0], '\0') << "row " << i;
    ASSERT_EQ(row[27], '\0') << "row " << i;
    jpn.push_back(row);
  }
  std::vector<std::string> eng;
  std::size_t start = 0;
  for (std::size_t nl; (nl = csv.find('\n', start)) != std::string::npos; start = nl + 1) {
    // Without a character before the line feed, csv[nl - 1] would belong to the line before, or
    // lie outside the text when nl is 0.
    ASSERT_GT(nl, start);
    ASSERT_EQ(csv[nl - 1], '\r') << "line " << eng.size() + 1;
    const std::string line = csv.substr(start, nl - 1 - start);
    ASSERT_FALSE(line.empty());
    ASSERT_LE(line.size(), 27u) << line;
    for (char c : line) ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << line;
    eng.push_back(line);
  }
  // After the loop, start is one past the last line feed, so it equals the size only when the file
  // ends with a line end.
  EXPECT_EQ(start, csv.size()) << "text after the last line end";
  ASSERT_EQ(eng.size(), 2724u);

  const std::vector<int> starts = tool::group_starts(jpn);
  // 53 groups give 54 numbers because the last one is the row count. That lets starts[g + 1] -
  // starts[g] measure the final group as well.
  ASSERT_EQ(starts.size(), 54u);
  EXPECT_EQ(tool::group_starts(eng), starts);
  for (std::size_t g = 0; g < 53; ++g) EXPECT_GE(starts[g + 1] - starts[g], 20) << "group " << g;

  EXPECT_EQ(std::string(jpn[0].c_str()), cp932("北海道札幌市"));
  EXPECT_EQ(eng[0], "Hokkaido Sapporo");
  // Group 46, counted from 0, is Okinawa, and the groups abroad follow from 47. Four bytes are
  // compared because 沖縄 is two double-byte characters.
  EXPECT_EQ(jpn[static_cast<std::size_t>(starts[46])].compare(0, 4, cp932("沖縄")), 0);
  EXPECT_EQ(eng[static_cast<std::size_t>(starts[46])].compare(0, 8, "Okinawa "), 0);
}

// The rows abroad as a banzuke names them: the country first, then the town
// where the row gives one, never a continent or a region; no English row says
// a word twice ("Kanagawa Kawasaki Kawasaki").
TEST(Hometowns, BuiltRowsNameTheirCountryAndSayNoWordTwice) {
  std::string dat, csv;
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring.dat", dat));
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring_eng.csv", csv));
  std::vector<std::string> jpn, eng;
  // Going through c_str() ends the copy at the first NUL, so the padding is gone and row.size()
  // below is the length of the name.
  for (std::size_t i = 0; i < 2724; ++i) jpn.push_back(dat.substr(i * 28, 28).c_str());
  for (std::size_t start = 0, nl; (nl = csv.find("\r\n", start)) != std::string::npos; start = nl + 2)
    eng.push_back(csv.substr(start, nl - start));
  ASSERT_EQ(eng.size(), 2724u);
  const std::vector<int> starts = tool::group_starts(jpn);
  ASSERT_EQ(starts.size(), 54u);
  // clang-format off
  const char* const regions_jpn[] = {"アジア", "欧州", "ヨーロッパ", "米州", "北米", "南米", "中南米", "大洋州",
                                     "オセアニア", "アフリカ", "中東", "太平洋"};
  const char* const regions_eng[] = {"asia", "europe", "america", "americas", "oceania", "africa", "pacific"};
  // clang-format on
  for (int g = 47; g < 53; ++g) {
    const std::string& first = jpn[static_cast<std::size_t>(starts[static_cast<std::size_t>(g)])];
    // The country is whatever stands before the first separator in the group's first row. A first
    // row without a separator gives its whole text as the country and then fails the comparison
    // below, since no separator follows it.
    const std::string country = first.substr(0, first.find(cp932("・")));
    for (int r = starts[static_cast<std::size_t>(g)]; r < starts[static_cast<std::size_t>(g) + 1]; ++r) {
      const std::string& row = jpn[static_cast<std::size_t>(r)];
      // The separator is two bytes in CP932. For モンゴル, 8 bytes long, the first 10 bytes must
      // match, and the next check asks for at least one more byte, the town.
      EXPECT_EQ(row.compare(0, country.size() + 2, country + cp932("・")), 0) << "row " << r;
      EXPECT_GT(row.size(), country.size() + 2) << "row " << r;
      for (const char* region : regions_jpn) EXPECT_EQ(row.find(cp932(region)), std::string::npos) << "row " << r;
    }
  }
  for (const std::string& e : eng) {
    std::set<std::string> words;
    std::string word;
    // The index runs one step past the text so that the last word is closed in the same way as
    // those before a space or hyphen.
    for (std::size_t i = 0; i <= e.size(); ++i) {
      if (i < e.size() && e[i] != ' ' && e[i] != '-') {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(e[i])));
        continue;
      }
      if (word.empty()) continue;
      // insert reports false for a word already in the set. Words are in lower case by now, so two
      // spellings that differ only in capitals count as a repeat, and the region names match whole
      // words only.
      EXPECT_TRUE(words.insert(word).second) << e;
      for (const char* region : regions_eng) EXPECT_NE(word, region) << e;
      word.clear();
    }
  }
  EXPECT_EQ(jpn[static_cast<std::size_t>(starts[47])], cp932("モンゴル・ウランバートル"));
  EXPECT_EQ(eng[static_cast<std::size_t>(starts[47])], "Mongolia Ulaanbaatar");
}

// A fragment is the place name without its closing kind. Only the last character goes, so 十日町市
// gives 十日町, and a name that is just 市 keeps it. For a ward the city is dropped too: 札幌市北区 gives
// 北. A fragment given by the row is still checked: 天津 for 天津市 and 中国 for a place in 中国 are
// refused, and three kanji pass where four do not.
TEST(Hometowns, MiddleFragmentOfAPlace) {
  // clang-format off
  const struct {
    // A place written with five values leaves the sixth, its own fragment, empty.
    tool::Place place;
    const char* fragment;  // "" when the row is refused
  } cases[] = {
      {{"北海道", "G", "札幌市", "N", "x"}, "札幌"},          {{"三重県", "G", "津市", "N", "x"}, "津"},
      {{"東京都", "G", "北区", "N", "x"}, "北"},              {{"千葉県", "G", "市川市", "N", "x"}, "市川"},
      {{"新潟県", "G", "十日町市", "N", "x"}, "十日町"},      {{"長野県", "G", "栄村", "N", "x"}, "栄"},
      {{"大阪府", "G", "市", "N", "x"}, "市"},                {{"北海道", "G", "札幌市北区", "N", "x"}, "北"},
      {{"長崎県", "G", "佐々町", "N", "x"}, "佐々"},
      // Kana and names of four kanji give no fragment: the row gives its own.
      {{"茨城県", "G", "かすみがうら市", "N", "x"}, ""},      {{"茨城県", "G", "かすみがうら市", "N", "x", "霞"}, "霞"},
      {{"神奈川県", "G", "茅ヶ崎市", "N", "x"}, ""},          {{"神奈川県", "G", "茅ヶ崎市", "N", "x", "茅崎"}, "茅崎"},
      {{"広島県", "G", "安芸高田市", "N", "x"}, ""},          {{"広島県", "G", "安芸高田市", "N", "x", "安芸"}, "安芸"},
      // A place abroad always gives its own: kanji, never its land's name.
      {{"モンゴル", "G", "ウランバートル", "N", "x"}, ""},    {{"モンゴル", "G", "ウランバートル", "N", "x", "蒼天"}, "蒼天"},
      {{"中国", "G", "天津市", "N", "x", "天津"}, ""},        {{"中国", "G", "天津市", "N", "x", "中国"}, ""},
      {{"中国", "G", "天津市", "N", "x", "天海"}, "天海"},    {{"トンガ", "G", "ヌクアロファ", "N", "x", "トンガ"}, ""},
      {{"米国", "G", "ユタ州", "N", "x", "大塩湖"}, "大塩湖"}, {{"米国", "G", "ユタ州", "N", "x", "大塩湖山"}, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string out, error;
    const bool made = tool::mid_fragment(c.place, out, error);
    // The first character of the expected fragment tells the outcome: an empty text means that
    // mid_fragment must return false.
    EXPECT_EQ(made, *c.fragment != 0) << c.place.name_jpn << " " << c.place.fragment << ": " << error;
    if (made) {
      EXPECT_EQ(out, cp932(c.fragment)) << c.place.name_jpn;
    }
  }
  // Three names that cannot become a fragment: one with an ASCII digit, one in half-width kana,
  // which CP932 stores in single bytes, and one character that CP932 does not have.
  for (const char* bad : {"札幌1", "ｻｯﾎﾟﾛ", "\xF0\x9F\x98\x80"}) {
    std::string out, error;
    EXPECT_FALSE(tool::mid_fragment({"北海道", "G", bad, "N", "x"}, out, error)) << bad;
  }
}

// The six rows give the starts 0, 2, 3, 4 and 5, then the row count 6. Fukushima and Fukui share
// Fuku and merge, but Fukuoka stands apart after Mie and opens a group of its own.
TEST(Hometowns, GroupsAreAdjacentRowsWithEqualFirstFourBytes) {
  // Equal prefixes merge only when adjacent; a row shorter than four bytes
  // compares with its NUL padding.
  EXPECT_EQ(tool::group_starts({"Fukushima A", "Fukui B", "Mie C", "Fukuoka D", "Mie", "Mie E"}),
            (std::vector<int>{0, 2, 3, 4, 5, 6}));
  std::vector<std::string> errors;
  // Two groups of at least two rows are asked for. AAAA has two rows and BBBB only one, and the
  // message counts both groups and rows from 0.
  tool::groups_check({"AAAA1", "AAAA2", "BBBB1"}, 2, 2, "t", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "t: group 1 (from row 2) has 1 rows, at least 2 are needed");
}

// The small place lists below: four rows in two groups of two.
const tool::PlaceShape kFourRows{4, 2, 2};

// The errors of building the four rows `places` with row `row` replaced by `place`.
std::vector<std::string> build_errors(std::vector<tool::Place> places, int row, const tool::Place& place) {
  // places is a copy, so the caller's list stays whole for the next case. Passing a row its own
  // place builds the list unchanged.
  places[static_cast<std::size_t>(row)] = place;
  tool::PlaceTables tables;
  std::vector<std::string> errors;
  const bool built = tool::place_tables_build(places, kFourRows, tables, errors);
  // The return value and the errors must agree: a build succeeds exactly when it reports nothing.
  EXPECT_EQ(built, errors.empty());
  return errors;
}

// An English hometown is its group and place, never a word twice: a ward
// whose English name begins with its group's (a city named as its
// prefecture) names the group once ("Kyoto Fushimi", not "Kyoto Kyoto
// Fushimi"), and a city, town or village named as its prefecture takes its
// kind ("Kyoto City", not "Kyoto Kyoto").
TEST(Hometowns, EnglishRowNamesItsGroupOnce) {
  const struct {
    tool::Place place;
    const char* want;
  } cases[] = {
      {{"京都府", "Kyoto", "京都市伏見区", "Kyoto Fushimi", "p:1"}, "Kyoto Fushimi"},
      {{"埼玉県", "Saitama", "さいたま市浦和区", "Saitama Urawa", "p:2"}, "Saitama Urawa"},
      {{"京都府", "Kyoto", "京都市", "Kyoto", "p:3"}, "Kyoto City"},
      {{"岩手県", "Iwate", "岩手町", "Iwate", "p:3"}, "Iwate Town"},
      {{"群馬県", "Gunma", "群馬村", "Gunma", "p:3"}, "Gunma Village"},
      {{"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:6"}, "Mongolia Ulaanbaatar"},
      {{"京都府", "Kyoto", "宇治市", "Uji", "p:4"}, "Kyoto Uji"},
      {{"北海道", "Hokkaido", "札幌市北区", "Sapporo Kita", "p:5"}, "Hokkaido Sapporo Kita"},
  };
  // The kind is told by the Japanese name: 京都市, 岩手町 and 群馬村 give City, Town and Village. It is
  // added only where the English place equals its group, so Kyoto Uji stays as it is.
  for (const auto& c : cases) EXPECT_EQ(tool::hometown_eng(c.place), c.want);
}

// A four-row list with one fault each.
TEST(Hometowns, PlaceListIsRefused) {
  const std::vector<tool::Place> good = {{"北海道", "Hokkaido", "札幌市", "Sapporo", "p:1"},
                                         {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                         {"モンゴル", "Mongolia", "ダルハン", "Darkhan", "p:3", "駿馬"},
                                         {"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:4", "蒼天"}};
  tool::PlaceTables tables;
  std::vector<std::string> errors;
  ASSERT_TRUE(tool::place_tables_build(good, kFourRows, tables, errors)) << errors.front();
  // There is one fragment for each row, in row order. The first two are cut from the place names;
  // the other two places are written in kana and bring their own.
  EXPECT_EQ(tables.mid, (std::vector<std::string>{cp932("札幌"), cp932("函館"), cp932("駿馬"), cp932("蒼天")}));
  EXPECT_EQ(tables.hometown_dat.size(), 4u * 28u);
  // Row 3 begins at byte 84. A place abroad has the separator between country and town, which a
  // prefecture's row goes without, as in 北海道札幌市.
  EXPECT_EQ(std::string(tables.hometown_dat.c_str() + 3 * 28), cp932("モンゴル・ウランバートル"));
  EXPECT_EQ(tables.hometown_eng_csv,
            "Hokkaido Sapporo\r\nHokkaido Hakodate\r\nMongolia Darkhan\r\nMongolia Ulaanbaatar\r\n");

  // Each entry replaces one row of the good list. The two length cases both come to 30 bytes: 8
  // for モンゴル, 2 for the separator and 20 for ten kana, and in English 9 for the country with its
  // space and 21 for the place.
  const struct {
    const char* what;
    int row;
    tool::Place place;
  } faults[] = {
      {"single-byte character", 1, {"北海道", "Hokkaido", "函館1", "Hakodate", "p:2"}},
      {"no CP932 form", 1, {"北海道", "Hokkaido", "\xF0\x9F\x98\x80", "Hakodate", "p:2"}},
      {"English not ASCII", 1, {"北海道", "Hokkaido", "函館市", "Hakodaté", "p:2"}},
      {"hometown over 27 bytes", 3, {"モンゴル", "Mongolia", "ウランバートルウラン", "Ulaanbaatar", "p:4", "蒼天"}},
      {"English over 27 bytes", 3, {"モンゴル", "Mongolia", "ダルハン", "Ulaanbaatar Ulaanbaat", "p:4", "蒼天"}},
      {"a word twice in English", 1, {"北海道", "Hokkaido", "札幌市北区", "Sapporo Sapporo", "p:2"}},
      {"no fragment abroad", 3, {"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:4"}},
      {"three Japanese groups", 1, {"青森県", "Hokkaido", "青森市", "Aomori", "p:2"}},
      {"three English groups", 1, {"北海道", "Aomori", "函館市", "Hakodate", "p:2"}},
  };
  // Only the presence of an error is asked for here, not its wording, since one replaced row may
  // break more than one rule.
  for (const auto& f : faults) EXPECT_FALSE(build_errors(good, f.row, f.place).empty()) << f.what;
  errors.clear();
  // The shape is the row count, the group count and the fewest rows in a group. The list is still
  // the good one, so asking for five rows is what makes it fail.
  EXPECT_FALSE(tool::place_tables_build(good, {5, 2, 2}, tables, errors));
  EXPECT_EQ(errors.front(), "the place list has 4 rows, 5 are needed");
}

// A hometown twice, and a place abroad in two regions by either of its names;
// the same place name in two prefectures is two hometowns.
TEST(Hometowns, APlaceIsListedOnce) {
  const std::vector<tool::Place> two_regions = {{"中国", "China", "北京市", "Beijing", "q:1", "長城"},
                                                {"中国", "China", "上海市", "Shanghai", "q:2", "龍華"},
                                                {"ロシア", "Russia", "モスクワ", "Moscow", "q:3", "露"},
                                                {"ロシア", "Russia", "カザン", "Kazan", "q:4", "大河"}};
  // The later of the two rows is blamed, even when the replaced one is the earlier. The first case
  // matches in both languages but is reported once, by its Japanese name; the second matches only
  // in English and the third only in Japanese.
  const struct {
    int row;
    tool::Place place;
    const char* error;
  } cases[] = {
      {1, {"中国", "China", "カザン", "Kazan", "q:2", "江河"}, "q:4: 'カザン' is listed twice"},
      {1, {"中国", "China", "カザン市", "Kazan", "q:2", "江河"}, "q:4: 'Kazan' is listed twice"},
      {3, {"ロシア", "Russia", "北京市", "Peking", "q:4", "燕京"}, "q:4: '北京市' is listed twice"},
  };
  EXPECT_EQ(build_errors(two_regions, 0, two_regions[0]), std::vector<std::string>{});
  for (const auto& c : cases)
    EXPECT_EQ(build_errors(two_regions, c.row, c.place), std::vector<std::string>{c.error}) << c.error;

  const std::vector<tool::Place> home = {{"北海道", "Hokkaido", "森町", "Mori", "p:1"},
                                         {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                         {"静岡県", "Shizuoka", "森町", "Mori", "p:3"},
                                         {"静岡県", "Shizuoka", "浜松市", "Hamamatsu", "p:4"}};
  EXPECT_EQ(build_errors(home, 0, home[0]), std::vector<std::string>{});
  // Within one prefecture the second 森町 is a repeat, and the message joins prefecture and place.
  // The unchanged list, with a 森町 in each of two prefectures, passes just above.
  EXPECT_EQ(build_errors(home, 3, {"静岡県", "Shizuoka", "森町", "Mori", "p:4"}),
            std::vector<std::string>{"p:4: '静岡県森町' is listed twice"});
}

// A fragment reads as a ring name's kanji: never a prefecture's name, a
// temple, one kanji twice in a row or a kanji a fan would laugh at; every
// place abroad has its own. Two places never share an English hometown.
TEST(Hometowns, FragmentsReadAsRingNameKanjiAndEnglishTellsPlacesApart) {
  const std::vector<tool::Place> rows = {{"北海道", "Hokkaido", "釧路市", "Kushiro", "r:1"},
                                         {"北海道", "Hokkaido", "函館市", "Hakodate", "r:2"},
                                         {"茨城県", "Ibaraki", "水戸市", "Mito", "r:3"},
                                         {"中国", "China", "北京市", "Beijing", "r:4", "燕京"},
                                         {"中国", "China", "上海市", "Shanghai", "r:5", "龍華"}};
  // An empty error means that the row must pass. The fragment under test is either cut from the
  // name, as 北茨城 is from 北茨城市, or given as the sixth value. In the last case 釧路市 and 釧路町 both give
  // 釧路, which is allowed: only fragments abroad have to be distinct.
  const struct {
    int row;
    tool::Place place;
    const char* error;
  } cases[] = {
      {0, {"北海道", "Hokkaido", "釧路市", "Kushiro", "r:1"}, ""},
      {2, {"茨城県", "Ibaraki", "茨城町", "Ibaraki", "r:3"}, "r:3: '茨城' holds the prefecture's name '茨城'"},
      {2, {"茨城県", "Ibaraki", "北茨城市", "Kitaibaraki", "r:3"}, "r:3: '北茨城' holds the prefecture's name '茨城'"},
      {1, {"北海道", "Hokkaido", "福島町", "Fukushima", "r:2"}, ""},  // no prefecture of this list
      {2, {"茨城県", "Ibaraki", "水戸市", "Mito", "r:3", "国分寺"}, "r:3: '国分寺' names a temple"},
      {2, {"茨城県", "Ibaraki", "水戸市", "Mito", "r:3", "川川"}, "r:3: '川川' says '川' twice"},
      {1,
       {"北海道", "Hokkaido", "増毛町", "Mashike", "r:2"},
       "r:2: '増毛' holds '毛', which a fan would laugh at in a man's name"},
      {1,
       {"北海道", "Hokkaido", "奥尻町", "Okushiri", "r:2"},
       "r:2: '奥尻' holds '尻', which a fan would laugh at in a man's name"},
      {4,
       {"中国", "China", "上海市", "Shanghai", "r:5", "燕京"},
       "r:5: '燕京' is the fragment of r:4 already; every place abroad has its own"},
      {1, {"北海道", "Hokkaido", "釧路町", "Kushiro", "r:2"}, "r:2: 'Hokkaido Kushiro' names another place already"},
      {1, {"北海道", "Hokkaido", "釧路町", "Kushiro Town", "r:2"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<tool::Place> places = rows;
    places[static_cast<std::size_t>(c.row)] = c.place;
    tool::PlaceTables tables;
    std::vector<std::string> errors;
    // Five rows in three groups, where one row is enough for a group because 茨城県 has a single
    // place. The result is left unused, as the whole error list is compared next.
    tool::place_tables_build(places, {5, 3, 1}, tables, errors);
    EXPECT_EQ(errors, *c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.error;
  }

  // A fragment abroad joined to a ring-name kanji must not spell its hometown
  // in part: 海 + 南天 holds 海南 of 海南省.
  const std::vector<tool::Place> hainan = {{"中国", "China", "海南省", "Hainan", "s:1", "南天"},
                                           {"中国", "China", "四川省", "Sichuan", "s:2", "峨眉"}};
  std::vector<std::string> errors;
  // The fragments and the ring-name kanji are passed in CP932, but the message quotes them in
  // UTF-8. 山 beside 南天 spells nothing in the hometown, so 海 alone causes the single error.
  tool::abroad_seams_check(hainan, {cp932("南天"), cp932("峨眉")}, {cp932("山"), cp932("海")}, errors);
  EXPECT_EQ(errors,
            std::vector<std::string>{"s:1: '南天' beside a ring-name kanji would spell part of '中国・海南省'"});
  errors.clear();
  // The places are the same and still carry 南天; only the fragment list beside them changes.
  // Neither 海椰 nor 島海 is found in 中国・海南省.
  tool::abroad_seams_check(hainan, {cp932("椰島"), cp932("峨眉")}, {cp932("山"), cp932("海")}, errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(Hometowns, SourceLinesNeedFourFilledColumnsAndMayGiveAFragment) {
  std::vector<std::string> errors;
  const auto places = tool::places_parse(
      "# comment\n\n北海道\tHokkaido\t札幌市\tSapporo\r\n北海道\tHokkaido\t\tHakodate\n北海道\tHokkaido\t函館市\n"
      "茨城県\tIbaraki\tかすみがうら市\tKasumigaura\t霞\n茨城県\tIbaraki\tつくば市\tTsukuba\t筑波\tx\n",
      "p.tsv", errors);
  // Of the seven source lines, the third and sixth are kept. The fourth has an empty column, the
  // fifth lacks one and the seventh has one too many.
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].name_eng, "Sapporo");
  // Comment and blank lines are counted, so the place in the message is the line of the source as
  // an editor shows it. The carriage return that ends this line is not part of the name above.
  EXPECT_EQ(places[0].where, "p.tsv:3");
  EXPECT_EQ(places[0].fragment, "");
  EXPECT_EQ(places[1].fragment, "霞");
  EXPECT_EQ(places[1].where, "p.tsv:6");
  ASSERT_EQ(errors.size(), 3u);
  // rfind with position 0 looks only at the beginning, so this checks the line that is blamed and
  // leaves the wording free.
  EXPECT_EQ(errors[0].rfind("p.tsv:4: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind("p.tsv:5: ", 0), 0u);
  EXPECT_EQ(errors[2].rfind("p.tsv:7: ", 0), 0u);
}

TEST(Hometowns, FragmentListIsDistinctSingleKanji) {
  std::vector<std::string> errors;
  EXPECT_EQ(tool::fragments_parse("# c\n山\n王\n", "f.txt", 2, errors),
            (std::vector<std::string>{cp932("山"), cp932("王")}));
  EXPECT_TRUE(errors.empty());
  // Only the first 山 counts. The repeat, the pair 王川 and the single-byte A are each refused, which
  // leaves 1 fragment of the 3 asked for and adds the fourth message.
  tool::fragments_parse("山\n山\n王川\nA\n", "f.txt", 3, errors);
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "f.txt:2: '山' listed twice", "f.txt:3: '王川' is not a single double-byte CP932 character",
                "f.txt:4: 'A' is not a single double-byte CP932 character", "f.txt: 1 fragments, 3 are needed"}));
}

}  // namespace

// The short labels of a four-row list in two groups, and one fault each.
TEST(Hometowns, GroupLabelsAreCheckedAndLookedUpByTheRowsBeginning) {
  const std::vector<tool::Place> places = {{"北海道", "Hokkaido", "札幌市", "Sapporo", "p:1"},
                                           {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                           {"モンゴル", "Mongolia", "ダルハン", "Darkhan", "p:3"},
                                           {"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:4"}};
  // The values are the group in both languages, the English label, the source line and the
  // Japanese label. The labels have to follow the order in which the groups appear in the places.
  // Mongol and 北海道 both fill the limit of six bytes exactly.
  const std::vector<tool::PlaceLabel> good = {{"北海道", "Hokkaido", "Hokk.", "l:1", "北海道"},
                                              {"モンゴル", "Mongolia", "Mongol", "l:2", "蒙古"}};
  tool::HometownLabels labels;
  std::vector<std::string> errors;
  ASSERT_TRUE(tool::hometown_labels_build(places, good, labels, errors)) << errors.front();
  // The English rows of both groups, then the Japanese rows abroad; a
  // prefecture's Japanese rows are labelled by the game itself.
  EXPECT_EQ(labels.prefixes, (std::vector<std::string>{"Hokkaido ", "Mongolia ", cp932("モンゴル・")}));
  // The three lists run in step: a row that begins with entry i of prefixes has label i and
  // belongs to group i. The prefixes keep the space or separator after the name, and the groups
  // leave it off.
  EXPECT_EQ(labels.labels, (std::vector<std::string>{"Hokk.", "Mongol", cp932("蒙古")}));
  EXPECT_EQ(labels.groups, (std::vector<std::string>{"Hokkaido", "Mongolia", cp932("モンゴル")}));

  // Each case breaks one rule and must give exactly one message. モンゴル is refused as a label
  // because its four kana take 8 bytes in CP932, where 蒙古 takes 4.
  const struct {
    const char* what;
    std::vector<tool::PlaceLabel> labels;
    const char* error;
  } faults[] = {
      {"a group without a label", {good[0]}, "p:3: group 'モンゴル' / 'Mongolia' has no label"},
      {"a label for no group",
       {good[0], good[1], {"青森県", "Aomori", "Aomori", "l:3", "青森県"}},
       "l:3: '青森県' / 'Aomori' is no group of the place list"},
      {"a group labelled twice",
       {good[0], good[1], {"北海道", "Hokkaido", "Hok.", "l:3", "北海道"}},
       "l:3: '北海道' has a label already"},
      {"a label of 7 bytes",
       {{"北海道", "Hokkaido", "Hokkaid", "l:1", "北海道"}, good[1]},
       "l:1: label 'Hokkaid' is not 1-6 ASCII characters"},
      {"a label not ASCII",
       {good[0], {"モンゴル", "Mongolia", "Mongól", "l:2", "蒙古"}},
       "l:2: label 'Mongól' is not 1-6 ASCII characters"},
      {"a Japanese label of 8 bytes",
       {good[0], {"モンゴル", "Mongolia", "Mongol", "l:2", "モンゴル"}},
       "l:2: label 'モンゴル' is not 1-6 bytes of CP932"},
      {"a prefecture's Japanese label not its rows' first six bytes",
       {{"北海道", "Hokkaido", "Hokk.", "l:1", "道"}, good[1]},
       "l:1: a prefecture's label is the first six bytes of its name, not '道'"},
      {"the groups out of order",
       {good[1], good[0]},
       "hometown labels: the groups are not in the order of the place list"},
  };
  for (const auto& f : faults) {
    errors.clear();
    EXPECT_FALSE(tool::hometown_labels_build(places, f.labels, labels, errors)) << f.what;
    EXPECT_EQ(errors, std::vector<std::string>{f.error}) << f.what;
  }

  // The list's rows: four fields each.
  errors.clear();
  // In the source the Japanese label is the fourth column; the line's place is not written there
  // but made from the name passed in and the line number.
  const auto parsed = tool::place_labels_parse("# c\n北海道\tHokkaido\tHokk.\t北海道\n", "l", errors);
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].label_eng, "Hokk.");
  EXPECT_EQ(parsed[0].label_jpn, "北海道");
  EXPECT_TRUE(errors.empty());
  // The vector was found empty just above, so the comparison sees only this call's message. Three
  // fields are refused, as the Japanese label is required.
  tool::place_labels_parse("北海道\tHokkaido\tHokk.\n", "l", errors);
  EXPECT_EQ(errors, std::vector<std::string>{"l:1: expected '<group><TAB><group in English><TAB><label in "
                                             "English><TAB><label in Japanese>'"});
}
