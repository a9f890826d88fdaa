/*
 * Builds a throwaway directory tree under the system's temporary folder and makes it the process's
 * current directory until the object is destroyed. Relative paths given to the methods resolve
 * against root_, and the fixture writers put their bytes down through write_file. files_below
 * reads a folder into a map from name to contents, and files_differing compares two such maps, so
 * a test can take one before and one after a run.
 */
#include "support/working_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

// The current directory belongs to the whole process, so it is saved before anything changes. Two
// of these objects alive at once must be destroyed in reverse order, or the wrong directory comes
// back.
WorkingFolder::WorkingFolder() {
  previous_ = fs::current_path();
  std::string templ = (fs::temp_directory_path() / "sorelund-test-XXXXXX").string();
  std::vector<char> buf(templ.begin(), templ.end());
  // mkdtemp rewrites the six X's in place, so it needs a writable, terminated buffer rather than
  // the string itself.
  buf.push_back('\0');
  root_ = mkdtemp(buf.data());
  for (const char* d : {"data/dat", "data/csv", "data/heyabetu", "aidata/now", "kaiwadata", "lang", "graph", "sound",
                        "rikisigraph", "input", "output"}) {
    fs::create_directories(root_ / d);
  }
  for (int n = 1; n <= 5; ++n) {
    fs::create_directories(root_ / ("save/save" + std::to_string(n) + "/dat"));
    fs::create_directories(root_ / ("save/save" + std::to_string(n) + "/csv"));
    fs::create_directories(root_ / ("aidata/s" + std::to_string(n)));
  }
  fs::current_path(root_);
}

// The current directory moves back before root_ is removed, so the process is not left standing in
// a deleted folder. The error_code forms matter because an exception leaving a destructor ends the
// program.
WorkingFolder::~WorkingFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  // Only the presence of the variable counts: any value, even an empty one, keeps the folder.
  if (std::getenv("SORELUND_KEEP_TEST_FOLDERS") == nullptr) fs::remove_all(root_, ec);
}

// Entries are fixed slots of 200 bytes, 20000 of them, so the file is 4,000,000 bytes and entry
// 3925 starts at byte 785000. The NUL fill ends each text.
void WorkingFolder::write_text_table(const std::string& rel_path) {
  std::string table(20000 * 200, '\0');
  for (int e = 0; e < 20000; ++e) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "E%d", e);
    // The count replaced equals the text's length, so the table keeps its size and later slots do
    // not shift. The two formats below depend on the same rule.
    table.replace(static_cast<std::size_t>(e) * 200, static_cast<std::size_t>(n), text);
  }
  // Formats echo their arguments.
  const std::string f3925 = "E3925 %d %d";
  table.replace(3925 * 200, f3925.size(), f3925);
  const std::string f13876 = "E13876 %s";  // the file a failure names
  table.replace(13876 * 200, f13876.size(), f13876);
  write_file(rel_path, table);
}

void WorkingFolder::write_supplied_minimum() {
  write_text_table("lang/lang_jpn.dat");
  write_text_table("lang/lang_eng.dat");
  write_file("data/sikonastring_eng.csv", "Asahi\nKotoumi\nTakayama\n");
  // Ten slots of 12 bytes, NUL-filled: "R3" goes to byte 36.
  std::string ranks(120, '\0');
  for (int i = 0; i < 10; ++i) {
    char rank[4];
    std::snprintf(rank, sizeof rank, "R%d", i);
    ranks.replace(static_cast<std::size_t>(i) * 12, 2, rank);
  }
  write_file("data/bandukenamestring.dat", ranks);
  write_file("data/bandukenamestring_eng.dat", ranks);
  // Elder names, stable fragments and the dialogue files, one row each.
  for (const char* f : {"namestring_tosiyori", "namestring_tosiyori_eng", "namestring_tosiyori_genekisikona",
                        "namestring_tosiyori_genekisikona_eng"})
    write_file(std::string("data/") + f + ".csv", "Dewanoumi\r\n");
  write_file("data/heyabetu/namestring_heyabetu.csv", "N\r\nM\r\n");
  write_file("data/sinpankijun.csv", "");  // every judge limit at its default
  for (const char* f : {"str_hyoujou", "str_jflag", "str_type", "str_human"})
    write_file(std::string("kaiwadata/") + f + ".csv", "L\r\n");
  write_file("kaiwadata/aikaiwadata.csv", "h,h,h,h,h,h,h,h,h,h,h,h,h,h\r\nh,h,h,h,h,h,h,h,h,h,h,h,h,h\r\n");
  write_file("kaiwadata/humankaiwadata.csv", "1,2,3,4,5,6,7,8,9,10\r\n");
}

// A folder is merged into what already stands here, replacing files of the same name. Only a
// single file gets its parent folders made; for a nested folder the parent must exist already.
bool WorkingFolder::copy_supplied(const std::string& rel_path) {
  const fs::path from = fs::path(SORELUND_BUILD_DIR) / "supplied" / rel_path;
  if (!fs::exists(from)) return false;
  const fs::path to = root_ / rel_path;
  if (fs::is_regular_file(from)) fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return true;
}

// Creates missing parent folders and replaces an existing file whole. Binary mode keeps line ends
// and NULs as given.
void WorkingFolder::write_file(const std::string& rel_path, const std::string& bytes) {
  fs::create_directories((root_ / rel_path).parent_path());
  std::ofstream out(root_ / rel_path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing file, a folder and an empty file all give ""; use exists to tell a missing path from
// an empty file.
std::string WorkingFolder::read_file(const std::string& rel_path) const {
  // One read of the whole file (a save is 21 MB; a character at a time is slow
  // under the sanitizers).
  std::error_code ec;
  if (!fs::is_regular_file(root_ / rel_path, ec)) return {};
  // Opening at the end makes tellg give the size, so the read must first seek back to the start.
  std::ifstream in(root_ / rel_path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

bool WorkingFolder::exists(const std::string& rel_path) const { return fs::exists(root_ / rel_path); }

// Throws when the folder does not exist. Keys start from root_, not from rel_path:
// files_below("save") yields names such as "save/save1/dat/x".
std::map<std::string, std::string> WorkingFolder::files_below(const std::string& rel_path) const {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root_ / rel_path)) {
    if (e.is_regular_file()) {
      const std::string rel = fs::relative(e.path(), root_).generic_string();
      out[rel] = read_file(rel);
    }
  }
  return out;
}

// With a and b before, and a changed b and a new c after, the result is "a gone; b differs; c
// added; ". Names come in map order within each pass.
std::string files_differing(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, bytes] : before) {
    if (after.count(name) == 0) out += name + " gone; ";
    else if (after.at(name) != bytes) out += name + " differs; ";
  }
  // Names in both maps were compared above, so this pass looks only for new ones.
  for (const auto& [name, bytes] : after) {
    if (before.count(name) == 0) out += name + " added; ";
  }
  return out;
}

}  // namespace testing_support
