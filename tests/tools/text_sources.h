// The texts a player reads, as the table checks take them: the entries of a
// language's text tables (assets/text/<folder>/*.tsv) and the literals the
// code under src/ draws.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "glossary.h"
#include "tool_lib.h"

namespace tools_testing {

// Every entry of the tables of assets/text/<folder> (jpn, eng); a table that
// cannot be read or an entry that does not parse fails the test.
inline std::vector<tool::TextEntry> text_table_entries(const std::string& folder) {
  std::vector<tool::TextSource> sources;
  for (const auto& f :
       std::filesystem::directory_iterator(std::string(SORELUND_SOURCE_DIR) + "/assets/text/" + folder)) {
    if (f.path().extension() != ".tsv") continue;
    tool::TextSource src{f.path().filename().string(), {}};
    EXPECT_TRUE(tool::file_read(f.path().string(), src.content)) << f.path();
    sources.push_back(std::move(src));
  }
  EXPECT_FALSE(sources.empty()) << folder;
  std::vector<std::string> errors;
  std::vector<tool::TextEntry> entries = tool::text_language_parse(sources, errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  return entries;
}

// The literals in language `lang` that the code under src/ draws, each named
// by its file's path below the tree.
inline std::vector<tool::TextEntry> drawn_literals_of_tree(tool::GlossaryLanguage lang) {
  const std::string root = SORELUND_SOURCE_DIR;
  std::vector<tool::TextEntry> out;
  for (const auto& f : std::filesystem::recursive_directory_iterator(root + "/src")) {
    const auto ext = f.path().extension();
    if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
    std::string content;
    EXPECT_TRUE(tool::file_read(f.path().string(), content)) << f.path();
    for (tool::TextEntry& e : tool::drawn_literals(content, std::filesystem::relative(f.path(), root).string(), lang))
      out.push_back(std::move(e));
  }
  return out;
}

}  // namespace tools_testing
