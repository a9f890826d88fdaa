// No internal code reaches a player: the elder-name categories' code letters
// (A, B, C in brackets, alone or after a separator) and category numbers are
// refused in both languages' text tables, and so are the user files'
// prefixes and extensions beside the typed name and a view's number. The elder editor, whose row draws
// the stored category as a number, keeps its own entries.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "text_sources.h"
#include "tool_lib.h"

namespace {

// The entries of the elder editor's category field, which shows the stored value.
const std::set<int> kCategoryField = {10192, 10309, 10311, 10314, 10315, 10320};

// The code marks a text must not carry, each with what it finds.
std::vector<std::string> internal_codes_in(const std::string& text) {
  // Whole characters only: a bracket of multibyte characters would match their bytes.
  static const std::string letter = "(Ａ|Ｂ|Ｃ)", digit = "([0-9]|０|１|２|３|４|５|６|７|８|９)";
  static const std::vector<std::pair<std::regex, std::string>> codes = {
      {std::regex("（" + letter + "）|・" + letter + "）|" + letter + "カテ|名跡([ABC]|" + letter + ")"),
       "a category letter"},
      {std::regex("カテゴリ|区分" + digit), "a category number"},
      {std::regex("\\([ABC]\\)|, [ABC]\\)|\\(category [A-C0-9]|Stock [ABC]\\b"), "a category letter"},
      {std::regex("[Cc]ategor(y|ies) [0-9]"), "a category number"},
      // The user files' name as the game makes it: the player types the name alone.
      {std::regex("(: |：)[rks]_$|^\\.qv[rks]$"), "a file prefix or extension"},
      {std::regex("\\(view [0-9]\\)"), "a view number"},
  };

  std::vector<std::string> found;
  for (const auto& [pattern, what] : codes)
    if (std::regex_search(text, pattern)) found.push_back(what);
  return found;
}

TEST(TextTables, CodesAreFound) {
  EXPECT_FALSE(internal_codes_in("株の手放し（Ａ）を記録できません。").empty());
  EXPECT_FALSE(internal_codes_in("イベントログに書き込めません（後継者の襲名・Ｂ）").empty());
  EXPECT_FALSE(internal_codes_in("部屋を新設できるのはカテゴリ1・2・4の年寄で、").empty());
  EXPECT_FALSE(internal_codes_in("The kept name (A) cannot be written.").empty());
  EXPECT_FALSE(internal_codes_in("Only an elder of category 1, 2 or 4 may found a stable,").empty());
  EXPECT_FALSE(internal_codes_in("名跡B").empty());
  EXPECT_FALSE(internal_codes_in("Stock C").empty());
  EXPECT_FALSE(internal_codes_in("Name: s_").empty());
  EXPECT_FALSE(internal_codes_in("名前：r_").empty());
  EXPECT_FALSE(internal_codes_in(".qvk").empty());
  EXPECT_FALSE(internal_codes_in("Name: his bouts (view 3)").empty());
  EXPECT_TRUE(internal_codes_in("Name:").empty());
  EXPECT_TRUE(internal_codes_in("Accept (Y)          Decline (Enter)").empty());
  EXPECT_TRUE(internal_codes_in("Ａ").empty());
}

TEST(TextTables, NoInternalCodeIsShown) {
  for (const char* folder : {"jpn", "eng"}) {
    for (const tool::TextEntry& e : tools_testing::text_table_entries(folder)) {
      if (kCategoryField.count(e.number) != 0) continue;
      for (const std::string& what : internal_codes_in(e.utf8))
        ADD_FAILURE() << folder << "/" << e.where << ": entry " << e.number << " \"" << e.utf8 << "\" shows " << what;
    }
  }
}

}  // namespace
