// Words that run together in the texts a player reads: how a shown text is
// told to glue its words (support/glued_words.h), and every format of both
// languages' text tables and of the code's drawn literals read with its
// conversions as words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/glued_words.h"
#include "glossary.h"
#include "text_sources.h"
#include "tool_lib.h"

namespace {

using testing_support::format_read_as_words;
using testing_support::glued_faults;

TEST(GluedWords, WhatRunsTogetherIsNamed) {
  // clang-format off
  const struct {
    const char* text;
    bool english;
    std::vector<std::string> faults;
  } cases[] = {
      {"Jonidan81 8-7", true, {"a word and a number run together: 'Jonidan81'"}},
      {"R under%3d", true, {"a word and a number run together: 'under1'"}},
      {"%s%d %s", true, {"a word and a number run together: '%s1'"}},
      {"Day%d", true, {"a word and a number run together: 'Day1'"}},
      {"10push, yorikiri 17W", true,
       {"a number and a word run together: '10push'", "a number and a word run together: '17W'"}},
      {"01Ht E Jk1 6-1", true, {"a number and a word run together: '01Ht'"}},
      {"1st, 22nd, 180cm 150kg, x10, 25y, 100p, H2H", true, {}},  // ordinals and units stay joined
      {"by a table of moves and conditions.Offer", true, {"two words run together: 'conditions.Offer'"}},
      {"Wins:%s", true, {"two words run together: 'Wins:%s'"}},
      {"%s%s", true, {"two words run together: '%s%s'"}},
      {"From Kanagawa Kawasaki Kawasaki", true, {"a word twice: 'Kawasaki Kawasaki'"}},
      {"既定　既定 右四つ寄り", false, {"a word twice: '既定 既定'"}},
      {"%s （%s）", false, {}},                       // conversions are no word repeated
      {"M3 %s, J14, Ms12, Jk1", true, {}},           // the short rank labels stay joined
      {"M 3 %s", true, {"a short rank label apart from its number: 'M 3'"}},
      {"Keys 8, 6/O, 4/U; S set 2", true, {}},       // a label's letter inside other words
      {"Maegashira 3 East, Day 1, 8-7", true, {}},
      {"Jonidan81", false, {}},                       // English rules only in English
      {"前頭3枚目 %s", false, {}},
      {"input/namestring_rikisi.csv, save/save1, rikisi0.png", true, {}},
      {"e.g. the stable. No. 3 wins", true, {}},
      {"Refund: 1,200 points; %d%%", true, {}},
      {"%s %s (%d)%.0s", true, {}},
      {"- - 0 0 ○ ○", false, {}},                    // marks and numbers are no words
      {"more than eight: eight are drawn. Throw against throw!", true, {}},  // a stop between them
      {"H2H", true, {}},
      {"x10, %dx", true, {}},                         // the times sign
      {"まだまだ 右四つ 左四つ", false, {}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(glued_faults(format_read_as_words(c.text), c.english), c.faults) << c.text;
}

// English entries whose conversion the code fills with a glued form on
// purpose, with the reason.
struct Allowance {
  std::vector<int> entries;
  const char* reason;
};
// clang-format off
const Allowance kAllowances[] = {
    {{3583, 4863, 4875, 4884}, "the day's bouts: a rank's short label (banduke_label) and its number, M3"},
    {{6182, 6184, 6187, 6194, 6196, 6199, 6215}, "the bout editor's places: a short label and its number"},
    {{4108, 4112, 4115, 4119, 4122}, "the champions tournament's entrants: a short label and its number"},
};
// clang-format on

bool allowed(int entry) {
  for (const Allowance& a : kAllowances)
    if (std::find(a.entries.begin(), a.entries.end(), entry) != a.entries.end()) return true;
  return false;
}

TEST(TextTables, WordsStandApart) {
  for (const auto& [folder, english] : {std::pair{"jpn", false}, std::pair{"eng", true}}) {
    for (const tool::TextEntry& e : tools_testing::text_table_entries(folder)) {
      if (english && allowed(e.number)) continue;
      for (const std::string& fault : glued_faults(format_read_as_words(e.utf8), english))
        ADD_FAILURE() << folder << "/" << e.where << ": entry " << e.number << " \"" << e.utf8 << "\": " << fault;
    }
  }
}

// The texts the code draws itself, in both languages.
TEST(TextTables, DrawnLiteralsKeepWordsApart) {
  for (const auto lang : {tool::glossary_jpn, tool::glossary_eng})
    for (const tool::TextEntry& e : tools_testing::drawn_literals_of_tree(lang))
      for (const std::string& fault : glued_faults(format_read_as_words(e.utf8), lang == tool::glossary_eng))
        ADD_FAILURE() << e.where << ": \"" << e.utf8 << "\": " << fault;
}

}  // namespace
