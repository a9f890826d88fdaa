// The glossary of the interface's words: how a variant is told from a word,
// the refused glossary lines, and every text table of both languages against
// assets/text/glossary.tsv.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "glossary.h"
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
      "abilities\tright uwatenage\t右上手投げ | 右上手投\t右上手 %\tR overarm | R over\tUwate R\n",
      "g.tsv", errors);
  ASSERT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(terms.size(), 5u);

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
  };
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
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    tool::glossary_parse(c.line, "g.tsv", errors);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << c.what << ": " << errors[0];
  }
}

// Every entry of both languages' text tables against the glossary.
TEST(Glossary, NoTextTableUsesAVariant) {
  std::vector<std::string> errors;
  std::string content;
  ASSERT_TRUE(tool::file_read(source_dir + "/assets/text/glossary.tsv", content));
  const auto terms = tool::glossary_parse(content, "glossary.tsv", errors);
  ASSERT_EQ(errors, std::vector<std::string>{});
  ASSERT_GT(terms.size(), 0u);
  for (const auto& [lang, folder] : {std::pair{tool::glossary_jpn, "jpn"}, std::pair{tool::glossary_eng, "eng"}}) {
    std::vector<tool::TextSource> sources;
    for (const auto& f : std::filesystem::directory_iterator(source_dir + "/assets/text/" + folder)) {
      if (f.path().extension() != ".tsv") continue;
      tool::TextSource src{f.path().filename().string(), {}};
      ASSERT_TRUE(tool::file_read(f.path().string(), src.content)) << f.path();
      sources.push_back(std::move(src));
    }
    ASSERT_GT(sources.size(), 0u) << folder;
    const auto entries = tool::text_language_parse(sources, errors);
    ASSERT_EQ(errors, std::vector<std::string>{});
    for (const std::string& hit : tool::glossary_check(terms, lang, entries)) ADD_FAILURE() << folder << "/" << hit;
  }
}

}  // namespace
