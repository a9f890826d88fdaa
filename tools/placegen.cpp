// placegen: builds the hometown table, its short labels and the ring-name
// fragment defaults from assets/names/places.tsv, place_labels.tsv and
// fragments.txt.
//   placegen data <assets/names dir> <out data dir>    hometown table files
//   placegen defaults <assets/names dir> <out .cpp>    the compiled-in default lists and labels
// Either form checks all three sources whole and writes nothing when one is refused.
#include <cstdio>

#include "places.h"
#include "tool_lib.h"

namespace {

bool read_source(const std::string& path, std::string& content, std::vector<std::string>& errors) {
  if (tool::file_read(path, content)) return true;
  errors.push_back(path + ": cannot be read");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "data" && mode != "defaults") {
    std::fprintf(stderr,
                 "usage: placegen data <assets/names dir> <out data dir>\n"
                 "       placegen defaults <assets/names dir> <out .cpp>\n");
    return 2;
  }
  const std::string src = argv[2], out = argv[3];
  std::vector<std::string> errors;
  std::string places_text, labels_text, fragments_text;
  const std::string places_path = src + "/places.tsv", labels_path = src + "/place_labels.tsv",
                    fragments_path = src + "/fragments.txt";
  tool::PlaceTables tables;
  tool::HometownLabels labels;
  std::vector<std::string> fragments;
  std::vector<tool::Place> places_list;
  if (read_source(places_path, places_text, errors) && read_source(labels_path, labels_text, errors)) {
    places_list = tool::places_parse(places_text, places_path, errors);
    const auto place_labels = tool::place_labels_parse(labels_text, labels_path, errors);
    if (errors.empty() && tool::place_tables_build(places_list, tool::PlaceShape{}, tables, errors))
      tool::hometown_labels_build(places_list, place_labels, labels, errors);
  }
  if (read_source(fragments_path, fragments_text, errors))
    fragments = tool::fragments_parse(fragments_text, fragments_path, tool::fragment_count, errors);
  if (errors.empty()) tool::abroad_seams_check(places_list, tables.mid, fragments, errors);
  if (errors.empty()) {
    if (mode == "data") {
      if (!tool::file_write(out + "/hometownstring.dat", tables.hometown_dat) ||
          !tool::file_write(out + "/hometownstring_eng.csv", tables.hometown_eng_csv))
        errors.push_back(out + ": cannot write the hometown table");
    } else {
      std::printf("%s\n", tool::mid_summary(tables.mid).c_str());
      if (!tool::file_write(out, tool::name_defaults_source(fragments, tables.mid, labels)))
        errors.push_back(out + ": cannot write");
    }
  }
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
