// textc: compiles the UTF-8 text sources of both languages into the CP932
// tables lang_jpn.dat and lang_eng.dat (20000 entries of 200 bytes).
//   textc <out dir> --jpn <file>... --eng <file>...
#include <cstdio>
#include <cstring>

#include "tool_lib.h"

// Compiles both languages in one pass, gathering problems in a single shared list instead of
// stopping at the first, so one run can report several. The tables are written only if reading,
// parsing and comparing leave that list empty. Exit status 2 means a bad command line, 1 means
// errors were listed, 0 means success.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: textc <out dir> --jpn <tsv>... --eng <tsv>...\n");
    return 2;
  }
  std::vector<tool::TextSource> jpn, eng;
  // Stays null until the first flag, which is how a file given too early is caught. Flags may
  // repeat: "--jpn a --eng b --jpn c" puts a and c in jpn, b in eng.
  std::vector<tool::TextSource>* into = nullptr;
  std::vector<std::string> errors;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--jpn") == 0) {
      into = &jpn;
    } else if (std::strcmp(argv[i], "--eng") == 0) {
      into = &eng;
    } else if (!into) {
      std::fprintf(stderr, "textc: '%s' given before --jpn or --eng\n", argv[i]);
      return 2;
    } else {
      tool::TextSource src{argv[i], {}};
      // An unreadable file is not added, so a language whose only file fails also triggers the
      // empty-source error below.
      if (!tool::file_read(src.name, src.content)) errors.push_back(src.name + ": cannot be read");
      else into->push_back(std::move(src));
    }
  }
  if (jpn.empty() || eng.empty()) errors.emplace_back("textc: both --jpn and --eng need at least one source");
  const auto jpn_entries = tool::text_language_parse(jpn, errors);
  const auto eng_entries = tool::text_language_parse(eng, errors);
  tool::text_languages_compare(jpn_entries, "Japanese", eng_entries, "English", errors);
  if (errors.empty()) {
    const std::string out = argv[1];
    if (!tool::file_write(out + "/lang_jpn.dat", tool::text_table_image(jpn_entries)) ||
        !tool::file_write(out + "/lang_eng.dat", tool::text_table_image(eng_entries)))
      errors.push_back(out + ": cannot write the tables");
  }
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  // Tested again because the write step above can add an error of its own.
  if (!errors.empty()) {
    std::fprintf(stderr, "textc: %zu error(s), no table written\n", errors.size());
    return 1;
  }
  std::printf("textc: %zu Japanese and %zu English entries\n", jpn_entries.size(), eng_entries.size());
  return 0;
}
