// The whole-file helpers: the trace file's cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/file_io.h"
#include "model/shell.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::ScreenTest;

class FileIo : public ScreenTest {};

// Appended trace lines stop short of the cap: a line that would pass it is
// skipped, one that just fits is written; emptying the file starts again.
TEST_F(FileIo, TraceLinesNeverPassTheCap) {
  const std::string line = "step\n";
  const std::string flags = "memoryfusokuflag=0,memorykakuchouflag=1\n";
  memoryfusokuflag = 0;
  memorykakuchouflag = 1;
  const auto bug = folder / "bug.txt";
  const std::uintmax_t one = line.size() + flags.size();
  struct Case {
    std::uintmax_t before, after;
  };
  for (const Case c : {Case{kBugTraceCapBytes - one, kBugTraceCapBytes},
                       Case{kBugTraceCapBytes - one + 1, kBugTraceCapBytes - one + 1},
                       Case{kBugTraceCapBytes + 5, kBugTraceCapBytes + 5}}) {
    folder.write_file("bug.txt", "");
    std::filesystem::resize_file(bug, c.before);
    bug_flags_trace("a", line.c_str());
    EXPECT_EQ(std::filesystem::file_size(bug), c.after) << c.before;
  }
  bug_flags_trace("w", line.c_str());
  EXPECT_EQ(folder.read_file("bug.txt"), line + flags);
}

}  // namespace
