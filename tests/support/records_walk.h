// A walk through the records tab and both elder-name history browsers as a
// player takes it: every category, its pages, the page prompt, every view and
// time button. The records views read only, so the walk must leave every
// file of the working folder and the world as they were.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Runs the walk on the running world in the current working folder `root`.
// Empty when every file under `root` is byte-identical afterwards and the
// world image unchanged; otherwise names the first file or the first field
// that changed.
std::string records_walk_changes(const std::filesystem::path& root);

}  // namespace testing_support
