// The memory plan (flags, allocations and their fallbacks, bug.txt) and the
// memory notices.
#include "app/memory_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

// Each test starts with a leftover trace in the folder. The expected trace texts are compared
// whole, so they hold only if a run replaces bug.txt instead of adding to it.
class MemoryPlanTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_file("bug.txt", "a trace of the previous run\n");
  }
  // Failure injection belongs to the platform, not to this object, so it is switched off first,
  // before the base teardown or a later test can allocate. A count of 0 fails nothing.
  void TearDown() override {
    plat::test::fail_allocations(0, 0);
    ScreenTest::TearDown();
    learning_tables_release();
  }

  // Entries 0 and 1 are the score tables, 2 to 5 the four extension tables. kNone, kNormal and
  // kFull use the same order, so a change here must be made there too.
  static std::array<bool, 6> tables_held() {
    return {LearnedScoreTable != nullptr, TatiaiScoreTable != nullptr, rbetuw_kouka != nullptr,
            rbetuw_bosuu != nullptr,      rbetut_kouka != nullptr,     rbetut_bosuu != nullptr};
  }

  WorkingFolder folder;
};

// Builds one trace line with its newline: flag_line(0, 1) gives
// "memoryfusokuflag=0,memorykakuchouflag=1".
std::string flag_line(int fusoku, int kakuchou) {
  return "memoryfusokuflag=" + std::to_string(fusoku) + ",memorykakuchouflag=" + std::to_string(kakuchou) + "\n";
}

// The three outcomes by flag pair (fusoku, kakuchou): 1,0 holds no table, 0,0 holds the two score
// tables, and 0,1 holds all six.
constexpr std::array<bool, 6> kNone = {false, false, false, false, false, false};
constexpr std::array<bool, 6> kNormal = {true, true, false, false, false, false};
constexpr std::array<bool, 6> kFull = {true, true, true, true, true, true};

struct PlanCase {
  const char* name;
  std::optional<char> fusoku_file, kakuchou_file;  // nullopt: missing
  // For example, 2 and 1 let the two score tables through and fail only the third allocation. A
  // count of 0 injects nothing.
  int fail_first, fail_count;                      // injected allocation failures (0-based, A..F)
  std::array<bool, 6> held;
  char fusoku_after, kakuchou_after;  // the flags afterwards, and the bytes of the two files once stored
  // The expected trace is E197 with the flags as read, then E198 only if both were 1 and the
  // extension was lowered, then E199 with the final flags.
  std::string bug;
};

// A failure at allocation 0 or 1 gives up everything and ends at flags 1,0. With index 1 the score
// table was already allocated and must be released again, hence kNone. A failure at 2 to 5 drops
// all the extension tables but keeps both score tables, and ends at 0,0.
const std::vector<PlanCase>& plan_cases() {
  static const std::vector<PlanCase> cases = {
      {"FirstStart", std::nullopt, std::nullopt, 0, 0, kFull, 0, 1,
       "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 1)},
      {"Full", 0, 1, 0, 0, kFull, 0, 1, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 1)},
      {"Normal", 0, 0, 0, 0, kNormal, 0, 0, "E197\n" + flag_line(0, 0) + "E199\n" + flag_line(0, 0)},
      {"MemoryShort", 1, 0, 0, 0, kNone, 1, 0, "E197\n" + flag_line(1, 0) + "E199\n" + flag_line(1, 0)},
      {"BothFlagsLowerTheExtension", 1, 1, 0, 0, kNone, 1, 0,
       "E197\n" + flag_line(1, 1) + "E198\n" + flag_line(1, 0) + "E199\n" + flag_line(1, 0)},
      // After a failure no later table is tried (the next allocation would succeed).
      {"ScoreTableFails", 0, 1, 0, 1, kNone, 1, 0, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(1, 0)},
      {"TatiaiTableFailsAndScoresAreReleased", 0, 1, 1, 1, kNone, 1, 0,
       "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(1, 0)},
      {"TatiaiTableFailsInNormalMode", 0, 0, 1, 1, kNone, 1, 0,
       "E197\n" + flag_line(0, 0) + "E199\n" + flag_line(1, 0)},
      {"FirstExtensionTableFails", 0, 1, 2, 1, kNormal, 0, 0, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 0)},
      {"SecondExtensionTableFails", 0, 1, 3, 1, kNormal, 0, 0, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 0)},
      {"ThirdExtensionTableFails", 0, 1, 4, 1, kNormal, 0, 0, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 0)},
      {"LastExtensionTableFails", 0, 1, 5, 1, kNormal, 0, 0, "E197\n" + flag_line(0, 1) + "E199\n" + flag_line(0, 0)},
  };
  return cases;
}

TEST_F(MemoryPlanTest, FlagsAllocationsFallbacksFilesAndTrace) {
  for (const PlanCase& c : plan_cases()) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so learning state, flags and files are put back before each
    // one.
    learning_state_reset();
    memoryfusokuflag = memorykakuchouflag = 0;  // their values at program start
    // A nullopt case writes nothing below, so a file stored by the previous case would otherwise
    // pass for its own.
    std::filesystem::remove(folder / "data/memorysettei.dat");
    std::filesystem::remove(folder / "data/memorysettei2.dat");
    // A flag file is a single raw byte, not a digit. The count-and-character constructor keeps a
    // zero byte, which a C string would lose.
    if (c.fusoku_file) folder.write_file("data/memorysettei.dat", std::string(1, *c.fusoku_file));
    if (c.kakuchou_file) folder.write_file("data/memorysettei2.dat", std::string(1, *c.kakuchou_file));
    plat::test::fail_allocations(c.fail_first, c.fail_count);

    ASSERT_EQ(memory_plan_run(), 0);

    EXPECT_EQ(tables_held(), c.held);
    EXPECT_EQ(memoryfusokuflag, c.fusoku_after);
    EXPECT_EQ(memorykakuchouflag, c.kakuchou_after);
    EXPECT_EQ(folder.read_file("bug.txt"), c.bug);
    // The files keep the mode they held (a missing one made with its
    // default) until a world is committed in the mode the plan chose.
    const std::string fusoku(1, c.fusoku_file.value_or(0)), kakuchou(1, c.kakuchou_file.value_or(1));
    EXPECT_EQ(folder.read_file("data/memorysettei.dat"), fusoku);
    EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), kakuchou);
    // A change is pending exactly when a stored byte differs from the mode in memory. Files 1,1
    // lowered to 1,0 are pending; files 1,0 that stay 1,0 are not.
    EXPECT_EQ(memory_mode_change_pending(), fusoku[0] != c.fusoku_after || kakuchou[0] != c.kakuchou_after);
    // The store is also called when nothing is pending, and must then succeed and leave the bytes
    // alone.
    ASSERT_EQ(memory_mode_change_store(), 0);
    EXPECT_FALSE(memory_mode_change_pending());
    EXPECT_EQ(folder.read_file("data/memorysettei.dat"), std::string(1, c.fusoku_after));
    EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), std::string(1, c.kakuchou_after));
  }
}

TEST_F(MemoryPlanTest, TablesAreZeroAndTheUntouchedTablesAreCleared) {
  // Non-zero marks are planted before the run, so the zeros found afterwards come from the plan
  // clearing these arrays.
  ai_keiko_year[5] = 2024;
  ai_keiko_partner[707][0] = 'x';
  waza_bosuu_run[21][707][4] = 9;
  waza_kouka_run[0][0][0] = 9;
  ASSERT_EQ(memory_plan_run(), 0);

  // This stops the test unless all six tables exist, because the next lines read through their
  // pointers.
  ASSERT_EQ(tables_held(), kFull);
  EXPECT_EQ(LearnedScoreTable[0], 0);
  EXPECT_EQ(LearnedScoreTable[kLearnedScoreBytes - 1], 0);
  EXPECT_EQ(rbetut_bosuu[kRbetutBytes / 2 - 1], 0);
  EXPECT_EQ(ai_keiko_year[5], 0);
  EXPECT_EQ(ai_keiko_partner[707][0], '\0');
  EXPECT_EQ(waza_bosuu_run[21][707][4], 0);
  EXPECT_EQ(waza_kouka_run[0][0][0], 0);
}

const std::array<const char*, 4> kSlotFiles = {"rbetuwdata_kouka.dat", "rbetuwdata_bosuu.dat", "rbetutdata_kouka.dat",
                                               "rbetutdata_bosuu.dat"};

std::string slot_file(int slot, const char* name) { return "aidata/s" + std::to_string(slot) + "/" + name; }

// No memorysettei2.dat is written here, and its absence is what makes the plan create the slot
// files. One of the 20 already has content and must keep it; the other 19 must come out empty.
TEST_F(MemoryPlanTest, MissingExtensionFlagCreatesOnlyTheMissingSlotFiles) {
  folder.write_file(slot_file(2, "rbetuwdata_bosuu.dat"), "learned data");
  ASSERT_EQ(memory_plan_run(), 0);
  for (int slot = 1; slot <= 5; ++slot) {
    for (const char* name : kSlotFiles) {
      const std::string path = slot_file(slot, name);
      ASSERT_TRUE(folder.exists(path)) << path;
      EXPECT_EQ(folder.read_file(path),
                slot == 2 && std::strcmp(name, "rbetuwdata_bosuu.dat") == 0 ? "learned data" : "")
          << path;
    }
  }
}

// The stored value 1 is the same as the default, so the mode is full here too. Only the presence
// of the flag file keeps the slot files from being made.
TEST_F(MemoryPlanTest, PresentExtensionFlagCreatesNoSlotFiles) {
  folder.write_file("data/memorysettei2.dat", std::string(1, '\1'));
  ASSERT_EQ(memory_plan_run(), 0);
  for (int slot = 1; slot <= 5; ++slot) {
    for (const char* name : kSlotFiles) EXPECT_FALSE(folder.exists(slot_file(slot, name)));
  }
}

TEST_F(MemoryPlanTest, FileThatMustBeWrittenAndCannotBeEndsThePlan) {
  struct Case {
    const char* name;
    void (*prepare)(WorkingFolder&);
  };
  const Case cases[] = {
      {"the default of the memory-short flag",
       [](WorkingFolder& f) { std::filesystem::create_directories(f / "data/memorysettei.dat"); }},
      {"a per-slot file", [](WorkingFolder& f) { std::filesystem::remove_all(f / "aidata/s4"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one obstruction from causing the next case's failure. It
    // has no extension flag file, so the plan does reach the slot files.
    WorkingFolder fresh;
    learning_state_reset();
    memoryfusokuflag = memorykakuchouflag = 0;  // their values at program start
    c.prepare(fresh);
    EXPECT_EQ(memory_plan_run(), -1);
  }
}

// A lowered mode that cannot be stored stays pending: the commit that would
// store it fails (the rewrite goes through a temporary file beside the
// target; a folder of that name blocks it).
TEST_F(MemoryPlanTest, AChangeThatCannotBeStoredStaysPending) {
  // Two flags of 1 make the plan lower the extension to 0 without any injected failure, which
  // leaves a change to store.
  folder.write_file("data/memorysettei.dat", std::string(1, '\1'));
  folder.write_file("data/memorysettei2.dat", std::string(1, '\1'));
  std::filesystem::create_directories(folder / "data/memorysettei2.dat.tmp");
  ASSERT_EQ(memory_plan_run(), 0);
  EXPECT_EQ(memory_mode_change_store(), -1);
  EXPECT_TRUE(memory_mode_change_pending());
  // The failed store must leave the old byte in place, not an empty or half-written file.
  EXPECT_EQ(folder.read_file("data/memorysettei2.dat"), std::string(1, '\1'));
}

TEST_F(MemoryPlanTest, UnopenableTraceFileIsSkipped) {
  // SetUp wrote this file, and a folder cannot be created while a file has its name. Unlike the
  // flag files, the trace is optional: the plan still returns 0 and holds every table.
  std::filesystem::remove(folder / "bug.txt");
  std::filesystem::create_directories(folder / "bug.txt");
  EXPECT_EQ(memory_plan_run(), 0);
  EXPECT_EQ(tables_held(), kFull);
}

// ---- notices ----------------------------------------------------------------

struct Line {
  std::string text;
  int x, y;
  // Red lines are expected in (230, 0, 0), the others in grey (190, 190, 190).
  bool red;
};

// The flags are set directly and the plan is not run, so these are the notices without any
// fallback lines.
TEST_F(MemoryPlanTest, NoticeOfEachMode) {
  constexpr int kLeft = 3 + kNoticeMargin;
  struct Case {
    const char* name;
    std::uint8_t fusoku, kakuchou;
    std::vector<Line> lines;
  };
  // Line i stands at 80 + 32 * i, so E204, the sixth, is at 240. The wait prompt stays at 457
  // however many lines there are.
  const std::vector<Case> cases = {
      // One under another on the kit's notice from y 80, 32 pixels apart, at
      // one margin inside the frame.
      {"memory-short",
       1,
       0,
       {{"E3923", kLeft, 80, false},
        {"E200", kLeft, 112, true},
        {"E201", kLeft, 144, false},
        {"E202", kLeft, 176, true},
        {"E203", kLeft, 208, true},
        {"E204", kLeft, 240, true},
        {ui(kNoticeWaitEntry), kLeft, 457, false}}},
      {"normal",
       0,
       0,
       {{"E3924", kLeft, 80, false},
        {"E205", kLeft, 112, true},
        {"E206", kLeft, 144, false},
        {"E207", kLeft, 176, true},
        {"E208", kLeft, 208, true},
        {"E209", kLeft, 240, true},
        {"E210", kLeft, 272, true},
        {ui(kNoticeWaitEntry), kLeft, 457, false}}},
      {"full", 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Text and events left by the previous case would upset the exact counts checked below.
    restart_kit();
    memoryfusokuflag = c.fusoku;
    memorykakuchouflag = c.kakuchou;
    // The press is queued before the call because the notice waits for it.
    plat::test::queue_key_press(KEY_INPUT_SPACE);

    memory_notices_show();

    const auto& drawn = plat::test::drawn_text();
    // Equal sizes are required before the loop indexes both lists; the order of drawing is checked
    // as well.
    ASSERT_EQ(drawn.size(), c.lines.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].text, c.lines[i].text);
      EXPECT_EQ(drawn[i].x, c.lines[i].x) << c.lines[i].text;
      EXPECT_EQ(drawn[i].y, c.lines[i].y) << c.lines[i].text;
      EXPECT_EQ(drawn[i].color, c.lines[i].red ? GetColor(230, 0, 0) : GetColor(190, 190, 190)) << c.lines[i].text;
    }
    // A page is presented and held for the press; full mode shows nothing.
    EXPECT_EQ(plat::test::present_count() > 0, !c.lines.empty());
    // One press queues three events. Full mode must leave all three, while a notice must have
    // taken at least one.
    EXPECT_EQ(plat::test::queued_events() == 3, c.lines.empty());  // down, hold, up
  }
}

// Where the plan fell back for lack of memory, the notice says so below its
// own lines.
TEST_F(MemoryPlanTest, NoticeOfAModeLoweredForLackOfMemory) {
  folder.write_file("data/memorysettei.dat", std::string(1, '\0'));
  folder.write_file("data/memorysettei2.dat", std::string(1, '\1'));
  // The files ask for full mode; the two score tables succeed and the third allocation fails,
  // which leaves normal mode.
  plat::test::fail_allocations(2, 1);  // the first extension table
  ASSERT_EQ(memory_plan_run(), 0);
  ASSERT_EQ(memorykakuchouflag, 0);
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  // The flags are now 0,0 as in the normal case above, which draws no E13882. The extra lines
  // therefore depend on the plan having run and fallen back, not on the flags alone.
  memory_notices_show();
  constexpr int kLeft = 3 + kNoticeMargin;
  expect_drawn("E205", kLeft, 112, GetColor(230, 0, 0));
  // The normal notice's last line, E210, is at 272, so the two added lines follow at 304 and 336.
  expect_drawn("E13882", kLeft, 304, GetColor(190, 190, 190));
  expect_drawn("E13883", kLeft, 336, GetColor(190, 190, 190));
}

}  // namespace
