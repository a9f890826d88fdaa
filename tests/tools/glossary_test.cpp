// The glossary of the interface's words: how a variant is told from a word,
// the refused glossary lines, the readers of the name sources and of the
// code's drawn texts, and every text a player reads against
// assets/text/glossary.tsv: the text tables of both languages, the name
// sources of assets/names by their columns' languages, and the literals the
// code draws; the English names also against Hepburn, and the Japanese texts
// of the tables and name sources against half-width marks in their sentences.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "glossary.h"
#include "text_sources.h"
#include "tool_lib.h"

namespace {

const std::string source_dir = SORELUND_SOURCE_DIR;

std::vector<tool::TextEntry> entries_of(const std::vector<std::string>& texts) {
  std::vector<tool::TextEntry> out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    tool::TextEntry e;
    e.number = static_cast<int>(i);
    e.utf8 = texts[i];
    e.where = "t.tsv:" + std::to_string(i + 1);
    out.push_back(e);
  }
  return out;
}

TEST(Glossary, VariantsAreToldFromWords) {
  std::vector<std::string> errors;
  const auto terms = tool::glossary_parse(
      "# group, concept, Japanese, variants, English, variants\n"
      "abilities\tright kakae\t右抱え\t右抱え込み\tR wrap\tR kakae | R hug\n"
      "abilities\tright kaeshi\t右返し\t\tR turn\tR chg\n"
      "ranks\tozeki\t大関\t\tOzeki\tOozeki\n"
      "growth\tlate growth\t晩成型\t成長:標準\tLate\tGrowth: standard\n"
      "abilities\tright uwatenage\t右上手投げ | 右上手投\t右上手 %\tR overarm | R over\tUwate R\n"
      "prizes\tfighting spirit prize\t敢闘賞\t\tFighting Spirit\t\"Fighting spirit\"\n",
      "g.tsv", errors);
  ASSERT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(terms.size(), 6u);

  // clang-format off
  const struct {
    tool::GlossaryLanguage lang;
    const char* text;
    bool refused;
  } cases[] = {
      {tool::glossary_jpn, "右抱え込み %d", true},
      {tool::glossary_jpn, "右抱え %d", false},
      {tool::glossary_jpn, "相手の両腕を抱え込んで極める", false},
      {tool::glossary_jpn, "成長:標準", true},
      {tool::glossary_jpn, "標準偏差", false},         // only the listed context is refused
      {tool::glossary_jpn, "右上手 %3d", true},
      {tool::glossary_jpn, "右上手投 %d", false},       // the short form
      {tool::glossary_jpn, "右上手を取る", false},
      {tool::glossary_eng, "R hug %d", true},
      {tool::glossary_eng, "r HUG %d", true},           // letters in any case
      {tool::glossary_eng, "R hugs", false},            // whole words only
      {tool::glossary_eng, "He is oozeki again.", true},
      {tool::glossary_eng, "data/rekidai_oozeki.dat", false},
      {tool::glossary_eng, "Growth:   standard", true},  // a run of spaces is one
      {tool::glossary_eng, "R chg", true},
      {tool::glossary_eng, "R change", false},
      {tool::glossary_eng, "Uwate R %d", true},
      {tool::glossary_eng, "R over %d", false},
      {tool::glossary_eng, "Fighting spirit: %d", true},  // a quoted variant: in its case only
      {tool::glossary_eng, "Fighting Spirit: %d", false},
      {tool::glossary_eng, "his fighting spirit", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto hits = tool::glossary_check(terms, c.lang, entries_of({c.text}));
    EXPECT_EQ(hits.size(), c.refused ? 1u : 0u) << c.text;
  }
  EXPECT_EQ(tool::glossary_check(terms, tool::glossary_eng, entries_of({"x", "Oozeki %s"})),
            std::vector<std::string>{"t.tsv:2: entry 1 uses 'Oozeki' where the glossary says 'Ozeki' (ozeki)"});
}

TEST(Glossary, LinesAreRefused) {
  const struct {
    const char* what;
    const char* line;
    const char* error;
  } cases[] = {
      {"five columns", "ranks\tozeki\t大関\t\tOzeki\n", "g.tsv:1: expected"},
      {"no English word", "ranks\tozeki\t大関\t\t\tOozeki\n", "g.tsv:1: a term needs"},
      {"no concept", "ranks\t\t大関\t\tOzeki\t\n", "g.tsv:1: a term needs"},
      {"a variant that is a word", "ranks\tozeki\t大関\t\tOzeki\t\nranks\tyokozuna\t横綱\t\tYokozuna\tozeki\n",
       "g.tsv:2: 'ozeki' is listed as a variant and as a word"},
      {"two short forms", "abilities\tright uwatenage\t右上手投げ | 右上手投 | 右上投\t\tR overarm\t\n",
       "g.tsv:1: 'right uwatenage' has more than one short form"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    tool::glossary_parse(c.line, "g.tsv", errors);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << c.what << ": " << errors[0];
  }
}

TEST(Glossary, HalfWidthKanaAreRefusedInJapanese) {
  std::vector<std::string> errors;
  const auto terms = tool::glossary_parse("ranks\tozeki\t大関\t\tOzeki\t\n", "g.tsv", errors);
  const struct {
    const char* text;
    const char* kana;  // the run reported, "" when none
  } cases[] = {
      {"ﾊﾞﾗﾝｽ %d", "ﾊﾞﾗﾝｽ"}, {"引ｷﾂｹ", "ｷﾂｹ"}, {"「ｱ」", "ｱ"}, {"バランス　%d", ""}, {"ｰ", "ｰ"}, {"･", "･"},
      {"ＡＢ１", ""},
  };
  for (const auto& c : cases) {
    const auto hits = tool::glossary_check(terms, tool::glossary_jpn, entries_of({c.text}));
    if (*c.kana == 0) {
      EXPECT_EQ(hits, std::vector<std::string>{}) << c.text;
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << c.text;
    EXPECT_NE(hits[0].find(std::string("'") + c.kana + "'"), std::string::npos) << hits[0];
  }
  EXPECT_EQ(tool::glossary_check(terms, tool::glossary_eng, entries_of({"ﾊﾞﾗﾝｽ"})), std::vector<std::string>{});
}

TEST(Glossary, HalfWidthMarksAreRefusedInJapaneseSentences) {
  // clang-format off
  const struct {
    const char* text;
    char mark;  // the mark reported, 0 when none
  } cases[] = {
      {"左クリック:一つ増やす", ':'}, {"この設備を売却しますか?", '?'}, {"幕内全勝優勝!", '!'},
      {"%s(%d歳)", ')'},             {"言語 (Language)", '('},         {"(%d歳 %s)", '('},
      {"Esc: 観戦する取組", ':'},     {"左クリック：一つ増やす", 0},     {"%s（%d歳）", 0},
      {"%d:%02d", 0},                 {"Confirm(ENTER)", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto hits = tool::japanese_punctuation_check(entries_of({c.text}));
    if (c.mark == 0) {
      EXPECT_EQ(hits, std::vector<std::string>{}) << c.text;
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << c.text;
    EXPECT_NE(hits[0].find(std::string("half-width '") + c.mark + "'"), std::string::npos) << hits[0];
  }
}

TEST(Glossary, NameSourceColumnsAreReadByLanguage) {
  const std::string src =
      "# a comment\n[styles]\n0\t右四つ寄り\tMigiyotsu force-out\t1:2\n\n1\t左四つ寄り\tHidariyotsu force-out\n";
  const std::vector<int> languages = {-1, tool::glossary_jpn, tool::glossary_eng, -1};
  const auto jpn = tool::source_texts(src, "p.tsv", '\t', languages, tool::glossary_jpn);
  const auto eng = tool::source_texts(src, "p.tsv", '\t', languages, tool::glossary_eng);
  ASSERT_EQ(jpn.size(), 2u);
  EXPECT_EQ(jpn[1].utf8, "左四つ寄り");
  EXPECT_EQ(jpn[1].where, "p.tsv:5");
  ASSERT_EQ(eng.size(), 2u);
  EXPECT_EQ(eng[0].utf8, "Migiyotsu force-out");
  EXPECT_EQ(tool::source_texts("番号,場面\n", "k.csv", ',', {-1, tool::glossary_jpn}, tool::glossary_jpn)[0].utf8,
            "場面");
}

TEST(Glossary, DrawnLiteralsAreTheDrawingCallsArguments) {
  const std::string src =
      "// DrawString(0, 0, \"in a comment\", c);\n"
      "DrawString(5, 5, \"Confirm\" \"(ENTER)\", colour(\"x\"));\n"
      "const char* path = \"data\\\\files.dat\";\n"
      "DrawFormatStringToHandle(1, 2, c, f, flag ? \"take\" : \"no\",\n"
      "    /* the count */ n, ')');\n"
      "DrawVString(405, 225, cp932_of(\"三十\"), black);\n"
      "x = line_of(cp932(\"%s%d枚目\"), a);\n"
      "MyDrawString(0, 0, \"not a kit call\");\n";
  std::vector<std::string> eng, jpn;
  for (const auto& e : tool::drawn_literals(src, "a.cpp", tool::glossary_eng)) eng.push_back(e.where + " " + e.utf8);
  for (const auto& e : tool::drawn_literals(src, "a.cpp", tool::glossary_jpn)) jpn.push_back(e.where + " " + e.utf8);
  EXPECT_EQ(eng, (std::vector<std::string>{"a.cpp:2 Confirm(ENTER)", "a.cpp:2 x", "a.cpp:4 take", "a.cpp:4 no"}));
  EXPECT_EQ(jpn, (std::vector<std::string>{"a.cpp:6 三十", "a.cpp:7 %s%d枚目"}));
}

TEST(Glossary, NamesOutsideHepburnAreRefused) {
  // clang-format off
  const struct {
    const char* name;
    const char* refused;  // the spelling reported, "" when the name passes
  } cases[] = {
      {"Toyotaihou", "ou"},   {"Oozeki", "oo"},       {"Juuryou", "ou"},      {"Tokitukaze", "tu"},
      {"Tatutayama", "tu"},   {"Matutiyama", "tu"},   {"Hatatiyama", "ti"},   {"Musasigawa", "si"},
      {"Huzisima", "si"},     {"Nisikizima", "si"},   {"Kazi", "zi"},         {"Tyiyo", "ty"},
      {"Syouhou", "ou"},      {"Jyo", "jy"},          {"Dewanoumi", ""},      {"Tagonoura", ""},
      {"Tatsutayama", ""},    {"Matsuchiyama", ""},   {"Shikoroyama", ""},    {"Fujishima", ""},
      {"Chiyonofuji", ""},    {"Shukun", ""},         {"Ichinojo", ""},       {"Seihoryu", ""},
      {"Daiaamami", "aa"},    {"Takeesho", "ee"},     {"Kotooshu", ""},       {"Wakaooshu", "oo"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto hits = tool::romanisation_check(entries_of({c.name}));
    if (*c.refused == 0) {
      EXPECT_EQ(hits, std::vector<std::string>{}) << c.name;
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << c.name;
    EXPECT_NE(hits[0].find(std::string("writes '") + c.refused + "'"), std::string::npos) << hits[0];
  }
}

std::vector<tool::GlossaryTerm> glossary_terms() {
  std::vector<std::string> errors;
  std::string content;
  EXPECT_TRUE(tool::file_read(source_dir + "/assets/text/glossary.tsv", content));
  const auto terms = tool::glossary_parse(content, "glossary.tsv", errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_GT(terms.size(), 0u);
  return terms;
}

// The name sources of assets/names and the language of each column (-1: numbers or codes).
struct NameSource {
  const char* file;
  char separator;
  std::vector<int> languages;
};
const int J = tool::glossary_jpn, E = tool::glossary_eng;
// clang-format off
const NameSource name_sources[] = {
    {"patterns.tsv", '\t', {-1, J, E}},          {"tosiyori.tsv", '\t', {J, E, J, E}},
    {"banduke_names.tsv", '\t', {-1, J, E}},     {"places.tsv", '\t', {J, E, J, E}},
    {"place_labels.tsv", '\t', {J, E, E}},       {"eng_syllables.txt", '\n', {E}},
    {"fragments.txt", '\n', {J}},                {"sinpankijun.csv", '\n', {J}},
    {"kaiwa/human.txt", '\n', {J}},              {"kaiwa/hyoujou.txt", '\n', {J}},
    {"kaiwa/jflag.txt", '\n', {J}},              {"kaiwa/type.txt", '\n', {J}},
    {"kaiwa/aikaiwadata.csv", ',', std::vector<int>(14, J)},
};
// clang-format on

std::vector<tool::TextEntry> name_source_texts(const NameSource& n, tool::GlossaryLanguage lang) {
  std::string content;
  EXPECT_TRUE(tool::file_read(source_dir + "/assets/names/" + n.file, content)) << n.file;
  return tool::source_texts(content, std::string("names/") + n.file, n.separator, n.languages, lang);
}

// Every entry of both languages' text tables against the glossary.
TEST(Glossary, NoTextTableUsesAVariant) {
  const auto terms = glossary_terms();
  for (const auto& [lang, folder] : {std::pair{tool::glossary_jpn, "jpn"}, std::pair{tool::glossary_eng, "eng"}}) {
    const auto entries = tools_testing::text_table_entries(folder);
    for (const std::string& hit : tool::glossary_check(terms, lang, entries)) ADD_FAILURE() << folder << "/" << hit;
    if (lang != tool::glossary_jpn) continue;
    for (const std::string& hit : tool::japanese_punctuation_check(entries)) ADD_FAILURE() << folder << "/" << hit;
  }
}

// One thing that several screens show reads the same on each of them, in
// each language: the left column's mode and year lines, the champion's
// mark, the kimarite tab, the guide's last ten bouts.
TEST(Glossary, OneThingReadsAlikeOnEveryScreen) {
  // clang-format off
  const std::vector<std::vector<int>> alike = {
      {6395, 374, 5576, 8964}, {6396, 375, 5577, 8965}, {6397, 376, 5578, 8966}, {6398, 377, 5579, 8967},
      {4905, 4914, 9547, 9556, 5304, 5313, 5406, 5415, 7023,
       7643, 7646, 7649, 7657, 7665, 7673, 7717, 7720, 7723, 7731, 7739, 7747},
      {6947, 11568}, {750, 770},
  };
  // The wrestler page's and the retired wrestler's page's five tabs show
  // the same views; the English labels are one set (the Japanese tabs keep
  // their own words for a past tournament and a whole career).
  const std::vector<std::vector<int>> alike_in_english = {
      {6943, 11564}, {6944, 11565}, {6945, 11566}, {6946, 11567}, {6947, 11568},
  };
  // clang-format on
  for (const char* folder : {"jpn", "eng"}) {
    std::map<int, std::string> text;
    for (const tool::TextEntry& e : tools_testing::text_table_entries(folder)) text[e.number] = e.utf8;
    std::vector<std::vector<int>> groups = alike;
    if (std::string(folder) == "eng") groups.insert(groups.end(), alike_in_english.begin(), alike_in_english.end());
    for (const std::vector<int>& group : groups)
      for (const int n : group)
        EXPECT_EQ(text[n], text[group[0]]) << folder << ": entry " << n << " and entry " << group[0];
  }
}

// Every text column of the name sources against the glossary.
TEST(Glossary, NoNameSourceUsesAVariant) {
  const auto terms = glossary_terms();
  for (const NameSource& n : name_sources)
    for (const auto lang : {tool::glossary_jpn, tool::glossary_eng})
      for (const std::string& hit : tool::glossary_check(terms, lang, name_source_texts(n, lang))) ADD_FAILURE() << hit;
  for (const NameSource& n : name_sources)
    for (const std::string& hit : tool::japanese_punctuation_check(name_source_texts(n, tool::glossary_jpn)))
      ADD_FAILURE() << hit;
}

// Every literal the code draws against the glossary. The code also holds the
// event log's lines as the system gives them, which write an age with 才 and
// half-width parentheses, an attached elder as 部屋付の and points as %dp:
// those variants are not held against the code's literals, nor are the
// half-width marks.
TEST(Glossary, NoDrawnTextUsesAVariant) {
  auto terms = glossary_terms();
  for (tool::GlossaryTerm& t : terms) {
    if (t.idea == "age") std::erase(t.variants[tool::glossary_jpn], std::string("才"));
    if (t.idea == "attached elder") std::erase(t.variants[tool::glossary_jpn], std::string("部屋付の"));
    if (t.idea == "stable funds") std::erase(t.variants[tool::glossary_jpn], std::string("%dp"));
  }
  std::size_t literals = 0;
  for (const auto lang : {tool::glossary_jpn, tool::glossary_eng}) {
    const auto texts = tools_testing::drawn_literals_of_tree(lang);
    literals += texts.size();
    for (const std::string& hit : tool::glossary_check(terms, lang, texts)) ADD_FAILURE() << hit;
  }
  EXPECT_GT(literals, 20u);
}

// The English elder names, their first holders' ring names and the elements
// of the generated ring names are written in Hepburn with long vowels
// unmarked; place names keep their usual spelling and are not checked.
TEST(Glossary, EnglishNamesAreHepburn) {
  for (const NameSource& n : name_sources) {
    const std::string file = n.file;
    if (file != "tosiyori.tsv" && file != "eng_syllables.txt") continue;
    for (const std::string& hit : tool::romanisation_check(name_source_texts(n, tool::glossary_eng)))
      ADD_FAILURE() << hit;
  }
}

// Tab-separated rows of a source, '#' comments and blank lines left out.
std::vector<std::vector<std::string>> tsv_rows(const std::string& path) {
  std::string content;
  EXPECT_TRUE(tool::file_read(path, content)) << path;
  std::vector<std::vector<std::string>> rows;
  std::string_view rest = content, line;
  int line_no = 0;
  while (tool::next_line(rest, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    const auto cols = tool::split_tabs(line);
    rows.emplace_back(cols.begin(), cols.end());
  }
  return rows;
}

// One of the association's elder names: its reading, whether it is a stock
// (else a great wrestler's own name), and for a stock whose reading passes the
// English field the name its English row takes ("-": the table leaves it out).
struct ElderName {
  std::string reading;
  bool stock = false;
  std::string english;
};
using ElderNames = std::map<std::string, ElderName>;

// The faults of elder rows (<elder name><TAB><in English>...) against the
// association's names: a name the association does not have, a great
// wrestler's own name traded as a stock, a romanisation that is not its
// kanji's reading, and where the reading passes the field's ten letters an
// English name other than the row's own or one that is an association name's
// reading. With `whole`, every stock the table holds must have its row.
std::vector<std::string> elder_reading_faults(const std::vector<std::vector<std::string>>& rows,
                                              const ElderNames& names, bool whole = false) {
  std::map<std::string, std::string> readings;  // lower-case reading -> name
  for (const auto& [name, n] : names) {
    std::string low;
    for (char c : n.reading) low += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    readings.emplace(low, name);
  }
  std::vector<std::string> faults;
  std::map<std::string, bool> held;
  for (const auto& r : rows) {
    if (r.size() < 2 || r[0].empty()) continue;
    const auto known = names.find(r[0]);
    if (known == names.end()) {
      faults.push_back("'" + r[0] + "' is no elder name of the association");
      continue;
    }
    const ElderName& n = known->second;
    held[r[0]] = true;
    if (!n.stock) faults.push_back("'" + r[0] + "' is a great wrestler's own name, no stock");
    else if (n.reading.size() <= tool::elder_name_bytes && n.reading != r[1])
      faults.push_back("'" + r[0] + "' reads " + n.reading + ", not " + r[1]);
    else if (n.reading.size() > tool::elder_name_bytes && n.english != r[1])
      faults.push_back("'" + r[0] + "' reads " + n.reading + ", longer than the field: its English row is " +
                       n.english + ", not " + r[1]);
  }
  for (const auto& [name, n] : names) {
    if (!n.english.empty() && n.english != "-") {
      std::string low;
      for (char c : n.english) low += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (n.english.size() > tool::elder_name_bytes || readings.count(low))
        faults.push_back("'" + name + "' takes " + n.english + ", too long or an elder name of the association");
    }
    if (whole && n.stock && n.english != "-" && !held.count(name))
      faults.push_back("the stock '" + name + "' has no row");
  }
  return faults;
}

ElderNames elder_names() {
  ElderNames names;
  for (const auto& r : tsv_rows(source_dir + "/tests/tools/data/elder_readings.tsv")) {
    const bool shaped = (r.size() == 3 && (r[2] == "stock" || r[2] == "own")) || (r.size() == 4 && r[2] == "stock");
    EXPECT_TRUE(shaped) << r[0];
    if (!shaped) continue;
    const ElderName n{r[1], r[2] == "stock", r.size() == 4 ? r[3] : ""};
    if (n.stock) {
      EXPECT_EQ(n.reading.size() > tool::elder_name_bytes, r.size() == 4 && r[3] != "-") << r[0];
    }
    EXPECT_TRUE(names.emplace(r[0], n).second) << r[0] << " listed twice";
  }
  return names;
}

// Every elder name of a new world is one of the association's stocks,
// romanised as its kanji read; a great wrestler's own name is never a stock.
// A reading too long for the table's ten letters is never cut or respelled:
// the English row takes an elder name of its own that is no stock's reading.
TEST(Glossary, ElderNamesAreTheAssociationsAndReadAsTheirKanji) {
  const auto names = elder_names();
  // clang-format off
  const struct {
    const char *name, *english, *fault;  // fault "" when the row passes
  } cases[] = {
      {"二所ノ関", "Nishoseki",   "'二所ノ関' reads Nishonoseki, longer than the field: its English row is Ichinoseki, not Nishoseki"},
      {"時津風",   "Tokikaze",    "'時津風' reads Tokitsukaze, longer than the field: its English row is Tokinoura, not Tokikaze"},
      {"待乳山",   "Matsuzaki",   ""},
      {"立浪",     "Tatsunami",   ""},
      {"立浪",     "Tachinami",   "'立浪' reads Tatsunami, not Tachinami"},
      {"南波",     "Minaminami",  "'南波' is no elder name of the association"},
      {"曙",       "Akebono",     "'曙' is a great wrestler's own name, no stock"},
      {"貴乃花",   "Takanohana",  "'貴乃花' is a great wrestler's own name, no stock"},
      {"照ノ富士", "Terunofuji",  "'照ノ富士' is a great wrestler's own name, no stock"},
      {"出羽海",   "Dewanoumi",   ""},
      {"東関",     "Azumazeki",   ""},
      {"大鳴戸",   "Onaruto",     ""},
      {"",         "",            ""},  // a vacant row
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto faults = elder_reading_faults({{c.name, c.english}}, names);
    EXPECT_EQ(faults, *c.fault ? std::vector<std::string>{c.fault} : std::vector<std::string>{}) << c.name;
  }
  // A stand-in that is another stock's reading is refused with its name.
  ElderNames taken = names;
  taken["錦島"].english = "Kasugano";
  EXPECT_EQ(elder_reading_faults({}, taken),
            std::vector<std::string>{"'錦島' takes Kasugano, too long or an elder name of the association"});
  EXPECT_EQ(elder_reading_faults({{"出羽海", "Dewanoumi"}}, names, true).size(), 104u);
  EXPECT_EQ(elder_reading_faults(tsv_rows(source_dir + "/assets/names/tosiyori.tsv"), names, true),
            std::vector<std::string>{});
}

}  // namespace
