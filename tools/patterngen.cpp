// patterngen: builds the charge-pattern and style tables of data/ from
// assets/names/patterns.tsv.
//   patterngen <assets/names dir> <out data dir>
#include <cstdio>

#include "patterns.h"
#include "tool_lib.h"

// Reads one source and writes four tables from it. If the read or the build fails nothing is
// written, and the errors are printed before exit status 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: patterngen <assets/names dir> <out data dir>\n");
    return 2;
  }
  const std::string src = std::string(argv[1]) + "/patterns.tsv";
  const std::string out = argv[2];
  std::vector<std::string> errors;
  std::string content;
  tool::PatternFiles files;
  if (!tool::file_read(src, content)) {
    errors.push_back(src + ": cannot be read");
  } else if (tool::pattern_files_build(content, src, files, errors)) {
    // Pairs each file name with a pointer to its image inside files, which must outlive this
    // table.
    const std::pair<const char*, const std::string*> outputs[] = {{"/tatiaipattern.dat", &files.tatiai_jpn},
                                                                  {"/tatiaipattern_eng.dat", &files.tatiai_eng},
                                                                  {"/wazapattern.dat", &files.waza_jpn},
                                                                  {"/wazapattern_eng.dat", &files.waza_eng}};
    for (const auto& [file, image] : outputs) {
      // A failed write is recorded and the loop goes on, so the other tables are still written and
      // each failure is named.
      if (!tool::file_write(out + file, *image)) errors.push_back(out + file + ": cannot write");
    }
  }
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
