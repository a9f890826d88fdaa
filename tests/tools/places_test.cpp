// The hometown table as built, and the checks the place list must pass.
#include <gtest/gtest.h>

#include "places.h"
#include "tool_lib.h"

namespace {

const std::string data_dir = std::string(SORELUND_BUILD_DIR) + "/supplied/data/";

std::string cp932(std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(tool::cp932_from_utf8(utf8, out)) << utf8;
  return out;
}

TEST(Hometowns, BuiltTablesFormTheSameFiftyThreeGroupsInBothLanguages) {
  std::string dat, csv;
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring.dat", dat));
  ASSERT_TRUE(tool::file_read(data_dir + "hometownstring_eng.csv", csv));
  ASSERT_EQ(dat.size(), 76272u);

  std::vector<std::string> jpn;
  for (std::size_t i = 0; i < 2724; ++i) {
    const std::string row = dat.substr(i * 28, 28);
    ASSERT_NE(row[0], '\0') << "row " << i;
    ASSERT_EQ(row[27], '\0') << "row " << i;
    jpn.push_back(row);
  }
  std::vector<std::string> eng;
  std::size_t start = 0;
  for (std::size_t nl; (nl = csv.find('\n', start)) != std::string::npos; start = nl + 1) {
    ASSERT_GT(nl, start);
    ASSERT_EQ(csv[nl - 1], '\r') << "line " << eng.size() + 1;
    const std::string line = csv.substr(start, nl - 1 - start);
    ASSERT_FALSE(line.empty());
    ASSERT_LE(line.size(), 27u) << line;
    for (char c : line) ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << line;
    eng.push_back(line);
  }
  EXPECT_EQ(start, csv.size()) << "text after the last line end";
  ASSERT_EQ(eng.size(), 2724u);

  const std::vector<int> starts = tool::group_starts(jpn);
  ASSERT_EQ(starts.size(), 54u);
  EXPECT_EQ(tool::group_starts(eng), starts);
  for (std::size_t g = 0; g < 53; ++g) EXPECT_GE(starts[g + 1] - starts[g], 20) << "group " << g;

  EXPECT_EQ(std::string(jpn[0].c_str()), cp932("北海道札幌市"));
  EXPECT_EQ(eng[0], "Hokkaido Sapporo");
  EXPECT_EQ(jpn[static_cast<std::size_t>(starts[46])].compare(0, 4, cp932("沖縄")), 0);
  EXPECT_EQ(eng[static_cast<std::size_t>(starts[46])].compare(0, 8, "Okinawa "), 0);
}

TEST(Hometowns, MiddleFragmentOfAPlace) {
  // clang-format off
  const struct {
    const char *group, *name, *fragment;
  } cases[] = {
      {"北海道", "札幌市", "札幌"},           {"三重県", "津市", "津"},
      {"東京都", "北区", "北"},               {"千葉県", "市川市", "市川"},
      {"新潟県", "十日町市", "十日町"},       {"茨城県", "かすみがうら市", "かすみが"},
      {"長野県", "栄村", "栄"},               {"北米", "ワシントン", "ワシント"},
      {"アジア", "米国", "米国"},             {"アジア", "天津市", "天津市"},  // only prefectures lose a suffix
      {"大阪府", "市", "市"},                 {"神奈川県", "横浜市保土ケ谷区", "保土ケ谷"},
      {"北海道", "札幌市北区", "北"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string out, error;
    EXPECT_TRUE(tool::mid_fragment({c.group, "G", c.name, "N", "x"}, out, error)) << c.name << ": " << error;
    EXPECT_EQ(out, cp932(c.fragment)) << c.name;
  }
  for (const char* bad : {"札幌1", "ｻｯﾎﾟﾛ", "\xF0\x9F\x98\x80"}) {
    std::string out, error;
    EXPECT_FALSE(tool::mid_fragment({"北海道", "G", bad, "N", "x"}, out, error)) << bad;
  }
}

TEST(Hometowns, GroupsAreAdjacentRowsWithEqualFirstFourBytes) {
  // Equal prefixes merge only when adjacent; a row shorter than four bytes
  // compares with its NUL padding.
  EXPECT_EQ(tool::group_starts({"Fukushima A", "Fukui B", "Mie C", "Fukuoka D", "Mie", "Mie E"}),
            (std::vector<int>{0, 2, 3, 4, 5, 6}));
  std::vector<std::string> errors;
  tool::groups_check({"AAAA1", "AAAA2", "BBBB1"}, 2, 2, "t", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "t: group 1 (from row 2) has 1 rows, at least 2 are needed");
}

// The small place lists below: four rows in two groups of two.
const tool::PlaceShape kFourRows{4, 2, 2};

// The errors of building the four rows `places` with row `row` replaced by `place`.
std::vector<std::string> build_errors(std::vector<tool::Place> places, int row, const tool::Place& place) {
  places[static_cast<std::size_t>(row)] = place;
  tool::PlaceTables tables;
  std::vector<std::string> errors;
  const bool built = tool::place_tables_build(places, kFourRows, tables, errors);
  EXPECT_EQ(built, errors.empty());
  return errors;
}

// An English hometown is its group and place, but a ward whose English name
// begins with its group's (a city named as its prefecture) names the group
// once: "Kyoto Fushimi", not "Kyoto Kyoto Fushimi".
TEST(Hometowns, EnglishRowNamesItsGroupOnce) {
  const struct {
    tool::Place place;
    const char* want;
  } cases[] = {
      {{"京都府", "Kyoto", "京都市伏見区", "Kyoto Fushimi", "p:1"}, "Kyoto Fushimi"},
      {{"埼玉県", "Saitama", "さいたま市浦和区", "Saitama Urawa", "p:2"}, "Saitama Urawa"},
      {{"京都府", "Kyoto", "京都市", "Kyoto", "p:3"}, "Kyoto Kyoto"},
      {{"京都府", "Kyoto", "宇治市", "Uji", "p:4"}, "Kyoto Uji"},
      {{"北海道", "Hokkaido", "札幌市北区", "Sapporo Kita", "p:5"}, "Hokkaido Sapporo Kita"},
  };
  for (const auto& c : cases) EXPECT_EQ(tool::hometown_eng(c.place), c.want);
}

// A four-row list with one fault each.
TEST(Hometowns, PlaceListIsRefused) {
  const std::vector<tool::Place> good = {{"北海道", "Hokkaido", "札幌市", "Sapporo", "p:1"},
                                         {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                         {"モンゴル", "Mongolia", "ダルハン", "Darkhan", "p:3"},
                                         {"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:4"}};
  tool::PlaceTables tables;
  std::vector<std::string> errors;
  ASSERT_TRUE(tool::place_tables_build(good, kFourRows, tables, errors)) << errors.front();
  EXPECT_EQ(tables.mid, (std::vector<std::string>{cp932("札幌"), cp932("函館"), cp932("ダルハン"), cp932("ウランバ")}));
  EXPECT_EQ(tables.hometown_dat.size(), 4u * 28u);
  EXPECT_EQ(std::string(tables.hometown_dat.c_str() + 3 * 28), cp932("モンゴル ウランバートル"));
  EXPECT_EQ(tables.hometown_eng_csv,
            "Hokkaido Sapporo\r\nHokkaido Hakodate\r\nMongolia Darkhan\r\nMongolia Ulaanbaatar\r\n");

  const struct {
    const char* what;
    int row;
    tool::Place place;
  } faults[] = {
      {"single-byte character", 1, {"北海道", "Hokkaido", "函館1", "Hakodate", "p:2"}},
      {"no CP932 form", 1, {"北海道", "Hokkaido", "\xF0\x9F\x98\x80", "Hakodate", "p:2"}},
      {"English not ASCII", 1, {"北海道", "Hokkaido", "函館市", "Hakodaté", "p:2"}},
      {"hometown over 27 bytes", 3, {"モンゴル", "Mongolia", "ウランバートルウランバ", "Ulaanbaatar", "p:4"}},
      {"English over 27 bytes", 3, {"モンゴル", "Mongolia", "ダルハン", "Ulaanbaatar Ulaanbaatar", "p:4"}},
      {"three Japanese groups", 1, {"青森県", "Hokkaido", "青森市", "Aomori", "p:2"}},
      {"three English groups", 1, {"北海道", "Aomori", "函館市", "Hakodate", "p:2"}},
  };
  for (const auto& f : faults) EXPECT_FALSE(build_errors(good, f.row, f.place).empty()) << f.what;
  errors.clear();
  EXPECT_FALSE(tool::place_tables_build(good, {5, 2, 2}, tables, errors));
  EXPECT_EQ(errors.front(), "the place list has 4 rows, 5 are needed");
}

// A hometown twice, and a place abroad in two regions by either of its names;
// the same place name in two prefectures is two hometowns.
TEST(Hometowns, APlaceIsListedOnce) {
  const std::vector<tool::Place> two_regions = {{"アジア", "Asia", "中国", "China", "q:1"},
                                                {"アジア", "Asia", "韓国", "South Korea", "q:2"},
                                                {"欧州", "Europe", "ドイツ", "Germany", "q:3"},
                                                {"欧州", "Europe", "ロシア", "Russia", "q:4"}};
  const struct {
    int row;
    tool::Place place;
    const char* error;
  } cases[] = {
      {1, {"アジア", "Asia", "ロシア", "Russia", "q:2"}, "q:4: 'ロシア' is listed twice"},
      {1, {"アジア", "Asia", "ロシア連邦", "Russia", "q:2"}, "q:4: 'Russia' is listed twice"},
      {3, {"欧州", "Europe", "中国", "Chinese", "q:4"}, "q:4: '中国' is listed twice"},
  };
  EXPECT_EQ(build_errors(two_regions, 0, two_regions[0]), std::vector<std::string>{});
  for (const auto& c : cases)
    EXPECT_EQ(build_errors(two_regions, c.row, c.place), std::vector<std::string>{c.error}) << c.error;

  const std::vector<tool::Place> home = {{"北海道", "Hokkaido", "森町", "Mori", "p:1"},
                                         {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                         {"静岡県", "Shizuoka", "森町", "Mori", "p:3"},
                                         {"静岡県", "Shizuoka", "浜松市", "Hamamatsu", "p:4"}};
  EXPECT_EQ(build_errors(home, 0, home[0]), std::vector<std::string>{});
  EXPECT_EQ(build_errors(home, 3, {"静岡県", "Shizuoka", "森町", "Mori", "p:4"}),
            std::vector<std::string>{"p:4: '静岡県森町' is listed twice"});
}

TEST(Hometowns, SourceLinesNeedFourFilledColumns) {
  std::vector<std::string> errors;
  const auto places = tool::places_parse(
      "# comment\n\n北海道\tHokkaido\t札幌市\tSapporo\r\n北海道\tHokkaido\t\tHakodate\n北海道\tHokkaido\t函館市\n",
      "p.tsv", errors);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].name_eng, "Sapporo");
  EXPECT_EQ(places[0].where, "p.tsv:3");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("p.tsv:4: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind("p.tsv:5: ", 0), 0u);
}

TEST(Hometowns, FragmentListIsDistinctSingleKanji) {
  std::vector<std::string> errors;
  EXPECT_EQ(tool::fragments_parse("# c\n山\n王\n", "f.txt", 2, errors),
            (std::vector<std::string>{cp932("山"), cp932("王")}));
  EXPECT_TRUE(errors.empty());
  tool::fragments_parse("山\n山\n王川\nA\n", "f.txt", 3, errors);
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "f.txt:2: '山' listed twice", "f.txt:3: '王川' is not a single double-byte CP932 character",
                "f.txt:4: 'A' is not a single double-byte CP932 character", "f.txt: 1 fragments, 3 are needed"}));
}

}  // namespace

// The short labels of a four-row list in two groups, and one fault each.
TEST(Hometowns, GroupLabelsAreCheckedAndLookedUpByTheEnglishRowsBeginning) {
  const std::vector<tool::Place> places = {{"北海道", "Hokkaido", "札幌市", "Sapporo", "p:1"},
                                           {"北海道", "Hokkaido", "函館市", "Hakodate", "p:2"},
                                           {"モンゴル", "Mongolia", "ダルハン", "Darkhan", "p:3"},
                                           {"モンゴル", "Mongolia", "ウランバートル", "Ulaanbaatar", "p:4"}};
  const std::vector<tool::PlaceLabel> good = {{"北海道", "Hokkaido", "Hokk.", "l:1"},
                                              {"モンゴル", "Mongolia", "Mongol", "l:2"}};
  tool::HometownLabels labels;
  std::vector<std::string> errors;
  ASSERT_TRUE(tool::hometown_labels_build(places, good, labels, errors)) << errors.front();
  EXPECT_EQ(labels.prefixes, (std::vector<std::string>{"Hokkaido ", "Mongolia "}));
  EXPECT_EQ(labels.labels, (std::vector<std::string>{"Hokk.", "Mongol"}));

  const struct {
    const char* what;
    std::vector<tool::PlaceLabel> labels;
    const char* error;
  } faults[] = {
      {"a group without a label", {good[0]}, "p:3: group 'モンゴル' / 'Mongolia' has no label"},
      {"a label for no group",
       {good[0], good[1], {"青森県", "Aomori", "Aomori", "l:3"}},
       "l:3: '青森県' / 'Aomori' is no group of the place list"},
      {"a group labelled twice",
       {good[0], good[1], {"北海道", "Hokkaido", "Hok.", "l:3"}},
       "l:3: '北海道' has a label already"},
      {"a label of 7 bytes",
       {{"北海道", "Hokkaido", "Hokkaid", "l:1"}, good[1]},
       "l:1: label 'Hokkaid' is not 1-6 ASCII characters"},
      {"a label not ASCII",
       {good[0], {"モンゴル", "Mongolia", "Mongól", "l:2"}},
       "l:2: label 'Mongól' is not 1-6 ASCII characters"},
      {"the groups out of order",
       {good[1], good[0]},
       "hometown labels: the groups are not in the order of the place list"},
  };
  for (const auto& f : faults) {
    errors.clear();
    EXPECT_FALSE(tool::hometown_labels_build(places, f.labels, labels, errors)) << f.what;
    EXPECT_EQ(errors, std::vector<std::string>{f.error}) << f.what;
  }

  // The list's rows: three fields each.
  errors.clear();
  EXPECT_EQ(tool::place_labels_parse("# c\n北海道\tHokkaido\tHokk.\n", "l", errors).size(), 1u);
  EXPECT_TRUE(errors.empty());
  tool::place_labels_parse("北海道\tHokkaido\t北海道\tHokk.\n", "l", errors);
  EXPECT_EQ(errors, std::vector<std::string>{"l:1: expected '<group><TAB><group in English><TAB><label in English>'"});
}
