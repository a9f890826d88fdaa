// A temporary working folder for whole-program tests: the folders supplied
// with the game and a synthetic text table in which entry n reads "E<n>".
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

class WorkingFolder {
 public:
  // Creates the folder, lays out the supplied folders and makes it current.
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return root_; }
  std::filesystem::path operator/(const std::string& rel) const { return root_ / rel; }

  // The files start-up needs from the game's supply, made small.
  void write_supplied_minimum();
  void write_text_table(const std::string& rel_path);
  void write_file(const std::string& rel_path, const std::string& bytes);
  // Copies a file or folder of the supplied files (the build's "supplied"
  // target; "" for all of them) to the same place here. False when the
  // build holds no such file.
  bool copy_supplied(const std::string& rel_path);
  std::string read_file(const std::string& rel_path) const;
  bool exists(const std::string& rel_path) const;
  // Every file below the folder (recursively), read whole, by its path
  // relative to the working folder ('/' separators).
  std::map<std::string, std::string> files_below(const std::string& rel_path) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

// The names of the files that differ between two sets of files_below ("x
// gone; y differs; z added; "), "" when they are the same.
std::string files_differing(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& after);

}  // namespace testing_support
