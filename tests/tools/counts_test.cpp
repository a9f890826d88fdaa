// Counts and sums in the texts a player reads: how a shown text is told to
// read wrong (support/count_words.h), and every format of both languages'
// text tables and of the code's drawn literals read with its numbers as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/count_words.h"
#include "glossary.h"
#include "text_sources.h"
#include "tool_lib.h"

namespace {

using testing_support::count_faults;
using testing_support::format_read_as_one;

TEST(CountWords, WhatReadsWrongIsNamed) {
  // clang-format off
  const struct {
    const char* text;
    std::vector<std::string> faults;
  } cases[] = {
      {"The champions tournament (every 1 years) opens.", {"one with a plural: '1 years'"}},
      {"every 4 years, every 11 years, 21 wins", {}},
      {"Maegashira 1 East, Day 1, 8-1 wins, M1 bouts", {}},
      {"1 win, 1 loss", {}},
      {"Bob and Kise: 1 practice bouts", {"one with a plural: '1 practice bouts'"}},
      {"Price 50, funds 1 (points)", {}},
      {"1 loss(es)", {"a plural left open: 'loss(es)'"}},
      {"Bought 2 unit(s)", {"a plural left open: 'unit(s)'"}},
      {"Prize 500 to the Kise stable", {"a sum without its unit: 'Prize 500'"}},
      {"Prize of 500 points to the Kise stable", {}},
      {"Refund: 1,200", {"a sum without its unit: 'Refund: 1,200'"}},
      {"Upkeep 30 pts, price 500p", {}},
      {"Points paid: 300", {}},
      {"Outstanding Performance Prize, no. 3", {}},
      {"賞金500が木瀬部屋に", {"a sum without its unit: '賞金500'"}},
      {"賞金500点が木瀬部屋に", {}},
      {"褒賞金 3300", {}},  // a wrestler's bonus account, no stable's points
      {"価格 300点、所持 120", {"a sum without its unit: '所持 120'"}},
      {"持ち点 1200　維持費 30点", {}},
      {"所持金：1000", {"a sum without its unit: '所持金：1000'"}},
      {"Kise stable (stable no. 0)", {"a number counted from 0: 'stable no. 0'"}},
      {"Stable no. 0 is now the Kise stable.", {"a number counted from 0: 'Stable no. 0'"}},
      {"Kise stable (stable no. 10), ichimon no. 1, wrestler no. 0", {}},
      {"木瀬部屋（部屋番号0）", {"a number counted from 0: '部屋番号0'"}},
      {"創設　一門番号0", {"a number counted from 0: '一門番号0'"}},
      {"部屋番号10　一門番号3", {}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(count_faults(c.text), c.faults) << c.text;
  EXPECT_EQ(format_read_as_one("%3d. %s: %d-%d %5.1f%% every %d years"), "1. X: 1-1 X% every 1 years");
}

// An entry whose format takes a count that is never one (or a value that is
// no count), with the reason.
struct Allowance {
  std::vector<int> entries;
  const char* reason;
};
// clang-format off
const Allowance kAllowances[] = {
    {{576, 582, 588, 630, 639, 14950, 14951}, "an offer's price: five times a rank's win money, 5 to 500 points"},
    {{3403}, "the newspaper's line for a second to fourth title"},
    {{3415, 3418, 3420}, "the newspaper's lines for a run of three or more straight titles"},
    {{3541, 3542}, "an ozeki bid: 18 or more wins over the last two tournaments"},
    {{3570, 3571}, "the richest stables' points"},
    {{5877, 5892, 5906, 5920, 5932, 5942, 5952, 5962, 5972},
     "the prize money of a title or a special prize, 20 to 10,000 points"},
    {{3398}, "the ten most Makuuchi wins of the year"},
    {{7481}, "the hundred most wins of a year"},
    {{3925}, "the bytes of a pair's learned scores: 386"},
};
// clang-format on

bool allowed(int entry) {
  for (const Allowance& a : kAllowances)
    if (std::find(a.entries.begin(), a.entries.end(), entry) != a.entries.end()) return true;
  return false;
}

TEST(TextTables, CountsAndSumsReadRightForOne) {
  for (const char* folder : {"jpn", "eng"}) {
    for (const tool::TextEntry& e : tools_testing::text_table_entries(folder)) {
      if (allowed(e.number)) continue;
      for (const std::string& fault : count_faults(format_read_as_one(e.utf8)))
        ADD_FAILURE() << folder << "/" << e.where << ": entry " << e.number << " \"" << e.utf8 << "\": " << fault;
    }
  }
}

// The formats the code draws itself, in both languages.
TEST(TextTables, DrawnLiteralsReadRightForOne) {
  for (const auto lang : {tool::glossary_jpn, tool::glossary_eng})
    for (const tool::TextEntry& e : tools_testing::drawn_literals_of_tree(lang))
      for (const std::string& fault : count_faults(format_read_as_one(e.utf8)))
        ADD_FAILURE() << e.where << ": \"" << e.utf8 << "\": " << fault;
}

}  // namespace
