// namegen: builds the name tables of data/ from the sources in assets/names.
//   namegen <assets/names dir> <out data dir>
#include <cstdio>
#include <filesystem>

#include "places.h"
#include "tool_lib.h"

namespace {

constexpr std::size_t sikona_eng_count = 100000;  // the most the game reads
// Fewer names than this and a world of 708 wrestlers would meet the same
// names too often.
constexpr std::size_t sikona_eng_least = 10000;
constexpr std::size_t sikona_eng_bytes = 10;
// One row for each class digit 0 to 9. The parser below takes a single digit as the index into
// vectors of this size, so the digit check and this count must change together.
constexpr int banduke_rows = 10;
constexpr int banduke_row_bytes = 12;

// English ring names, one a line with LF endings.
void sikona_eng_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::string path = src + "/eng_syllables.txt";
  std::string content;
  if (!tool::file_read(path, content)) {
    errors.push_back(path + ": cannot be read");
    return;
  }
  // The error list is shared by all builders, so success is judged by whether it grew during this
  // call. Testing for an empty list would let an earlier builder's failure block this one.
  const std::size_t before = errors.size();
  const tool::SyllableLists lists = tool::syllables_parse(content, path, errors);
  if (errors.size() != before) return;
  const auto names = tool::sikona_names_generate(lists, sikona_eng_count, sikona_eng_bytes);
  // Exactly 10000 names pass and 9999 are refused. On refusal no file is written.
  if (names.size() < sikona_eng_least) {
    errors.push_back(path + ": the lists give only " + std::to_string(names.size()) + " names, at least " +
                     std::to_string(sikona_eng_least) + " are needed");
    return;
  }
  std::string text;
  for (const std::string& n : names) text += n + '\n';
  if (!tool::file_write(out + "/sikonastring_eng.csv", text))
    errors.push_back(out + "/sikonastring_eng.csv: cannot write");
}

// Rank names by rank class: "<class>\t<Japanese>\t<English>".
void banduke_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::string path = src + "/banduke_names.tsv";
  std::string content;
  if (!tool::file_read(path, content)) {
    errors.push_back(path + ": cannot be read");
    return;
  }
  const std::size_t before = errors.size();
  std::vector<std::string> jpn(banduke_rows), eng(banduke_rows);
  std::vector<bool> seen(banduke_rows, false);
  // A view into content, not a copy, so content must stay unchanged while the loop runs. The kept
  // fields are copied into strings below.
  std::string_view rest = content;
  std::string_view line;
  int line_no = 0;
  while (tool::next_line(rest, line, line_no)) {
    if (line.empty() || line.front() == '#') continue;
    const std::string where = path + ":" + std::to_string(line_no) + ": ";
    const std::size_t t1 = line.find('\t');
    // Without a first tab, t2 takes npos as well, so the single npos test below covers both
    // missing tabs.
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    // Requiring t1 to be 1 allows exactly one character before the first tab: "3<TAB>A<TAB>B"
    // passes with t1 = 1 and t2 = 3, while "12<TAB>A<TAB>B" has t1 = 2 and is refused. Empty lines
    // were skipped above, so line[0] exists.
    if (t2 == std::string_view::npos || t1 != 1 || line[0] < '0' || line[0] > '9') {
      errors.push_back(where + "expected '<class 0-9><TAB><Japanese><TAB><English>'");
      continue;
    }
    const int k = line[0] - '0';
    // The first row of a class is kept and the repeat is reported. Parsing goes on after a bad
    // row, so one run lists the errors of the whole file.
    if (seen[static_cast<std::size_t>(k)]) {
      errors.push_back(where + "rank class " + std::to_string(k) + " given twice");
      continue;
    }
    seen[static_cast<std::size_t>(k)] = true;
    // For "3<TAB>AB<TAB>CD", t1 is 1 and t2 is 4, which gives "AB" from position 2 and "CD" from
    // position 5. The English field runs to the end of the line, so a further tab would stay in
    // it.
    jpn[static_cast<std::size_t>(k)] = std::string(line.substr(t1 + 1, t2 - t1 - 1));
    eng[static_cast<std::size_t>(k)] = std::string(line.substr(t2 + 1));
  }
  // A class whose only row was malformed is reported here too, since only accepted rows set seen.
  for (int k = 0; k < banduke_rows; ++k)
    if (!seen[static_cast<std::size_t>(k)]) errors.push_back(path + ": rank class " + std::to_string(k) + " missing");
  if (errors.size() != before) return;
  std::string jpn_image, eng_image;
  // The plain & evaluates both calls where && would stop after a failed first one, so problems in
  // both languages are reported together.
  const bool ok = tool::fixed_rows_image(jpn, banduke_row_bytes, path + " (Japanese)", jpn_image, errors) &
                  tool::fixed_rows_image(eng, banduke_row_bytes, path + " (English)", eng_image, errors);
  if (!ok) return;
  // The Japanese file is written first, and if that fails the English one is not tried.
  if (!tool::file_write(out + "/bandukenamestring.dat", jpn_image) ||
      !tool::file_write(out + "/bandukenamestring_eng.dat", eng_image))
    errors.push_back(out + ": cannot write the rank names");
}

// Reads a source of assets/names; false (with an error) when it cannot be read.
bool source_read(const std::string& path, std::string& content, std::vector<std::string>& errors) {
  if (tool::file_read(path, content)) return true;
  errors.push_back(path + ": cannot be read");
  return false;
}

// A failed write is only recorded in errors. Callers get no result and go on with their next file.
void file_out(const std::string& path, const std::string& data, std::vector<std::string>& errors) {
  if (!tool::file_write(path, data)) errors.push_back(path + ": cannot write");
}

// The elder names of a new world and the ring names of their first holders.
void elders_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::string path = src + "/tosiyori.tsv";
  std::string content;
  tool::ElderFiles files;
  // The || keeps the build from running on a source that could not be read, and either failure
  // leaves all four files unwritten.
  if (!source_read(path, content, errors) || !tool::elder_files_build(content, path, 400, files, errors)) return;
  file_out(out + "/namestring_tosiyori.csv", files.tosiyori_jpn, errors);
  file_out(out + "/namestring_tosiyori_eng.csv", files.tosiyori_eng, errors);
  file_out(out + "/namestring_tosiyori_genekisikona.csv", files.sikona_jpn, errors);
  file_out(out + "/namestring_tosiyori_genekisikona_eng.csv", files.sikona_eng, errors);
}

// The six dialogue files of kaiwadata/.
void kaiwa_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::pair<const char*, int> labels[] = {{"hyoujou", 11}, {"jflag", 16}, {"type", 10}, {"human", 10}};
  std::string content, text;
  // Each name gives both paths: "type" reads kaiwa/type.txt and writes str_type.csv. A failure
  // skips that file only, and the rest are still built.
  for (const auto& [name, count] : labels) {
    const std::string path = src + "/kaiwa/" + name + ".txt";
    if (source_read(path, content, errors) && tool::kaiwa_labels_build(content, path, count, text, errors))
      file_out(out + "/str_" + name + ".csv", text, errors);
  }
  std::string path = src + "/kaiwa/aikaiwadata.csv";
  if (source_read(path, content, errors) && tool::kaiwa_records_build(content, path, text, errors))
    file_out(out + "/aikaiwadata.csv", text, errors);
  path = src + "/kaiwa/humankaiwadata.csv";
  if (source_read(path, content, errors) && tool::kaiwa_numbers_build(content, path, 10, text, errors))
    file_out(out + "/humankaiwadata.csv", text, errors);
}

// The stable fragment list, from the ring-name kanji.
void heyabetu_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::string path = src + "/fragments.txt";
  std::string content;
  if (!source_read(path, content, errors)) return;
  const std::size_t before = errors.size();
  const auto fragments = tool::fragments_parse(content, path, 100, errors);
  if (errors.size() == before)
    file_out(out + "/heyabetu/namestring_heyabetu.csv", tool::heyabetu_text(fragments), errors);
}

// The judges' selection settings, data/sinpankijun.csv.
void sinpankijun_build(const std::string& src, const std::string& out, std::vector<std::string>& errors) {
  const std::string path = src + "/sinpankijun.csv";
  std::string content, text;
  if (source_read(path, content, errors) && tool::settings_values_build(content, path, 35, 4, 20, text, errors))
    file_out(out + "/sinpankijun.csv", text, errors);
}

}  // namespace

// Runs every builder even after one fails, so some files may be written although the exit status
// is 1. Errors are printed together at the end, and a wrong argument count returns 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: namegen <assets/names dir> <out data dir>\n");
    return 2;
  }
  std::vector<std::string> errors;
  sikona_eng_build(argv[1], argv[2], errors);
  banduke_build(argv[1], argv[2], errors);
  elders_build(argv[1], argv[2], errors);
  heyabetu_build(argv[1], argv[2], errors);
  sinpankijun_build(argv[1], argv[2], errors);
  // The dialogue files go beside the data directory: "game/data" gives "game/kaiwadata". A
  // trailing slash changes this, as the parent of "game/data/" is "game/data" itself.
  kaiwa_build(argv[1], (std::filesystem::path(argv[2]).parent_path() / "kaiwadata").string(), errors);
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
