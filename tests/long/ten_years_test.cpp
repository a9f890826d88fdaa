// Ten fast-forwarded years of a generated world: after every renewal pass the
// elder rows keep their invariants, after every ranking list the whole world
// does, and the association lives on (stocks bought, names taken, elders
// retired, history rows written).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "season/cycle/game_main.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/world_invariants.h"

namespace {

constexpr int kYears = 10;

struct RunChecks {
  int passes = 0;
  int lists = 0;
  std::vector<std::string> failures;
};
RunChecks* checks = nullptr;

void after_each_step(const char* utf8) {
  if (std::strcmp(utf8, "retirenew呼び出し後通過\n") == 0) {
    ++checks->passes;
    for (const std::string& f : testing_support::elder_invariant_failures()) {
      checks->failures.push_back("pass " + std::to_string(checks->passes) + ": " + f);
    }
  } else if (std::strcmp(utf8, "bandukeosirase後通過\n") == 0) {
    ++checks->lists;
    for (const std::string& f : testing_support::world_invariant_failures()) {
      checks->failures.push_back("list " + std::to_string(checks->lists) + ": " + f);
    }
  }
}

class TenYears : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* dir : {"data", "lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
    ASSERT_TRUE(testing_support::new_world_inputs_load());
    memoryfusokuflag = 1;
    plat::test::seed_rand(2027);
    ASSERT_TRUE(testing_support::new_world_founded());
  }
  void TearDown() override {
    season_trace_observer = nullptr;
    checks = nullptr;
    ScreenTest::TearDown();
  }
  // Fast-forwards `years` from now, checking the world on the way.
  RunChecks run(int years) {
    RunChecks result;
    checks = &result;
    fast_forward_start();
    fast_forward_year = year + years;
    fast_forward_month = month;
    fast_forward_day = kFastForwardNoDay;
    season_trace_observer = after_each_step;
    game_main();
    season_trace_observer = nullptr;
    checks = nullptr;
    return result;
  }
  // The event log's lines (UTF-8) holding `text`.
  int log_lines_with(const std::string& text) const {
    const std::string log = plat::utf8_from_cp932(folder.read_file("data/eventlog.txt"));
    int n = 0;
    for (std::size_t at = 0; (at = log.find(text, at)) != std::string::npos; at += text.size()) ++n;
    return n;
  }
};

TEST_F(TenYears, TheAssociationLivesOnAndKeepsItsInvariants) {
  const std::int32_t start_year = year;
  const RunChecks r = run(kYears);
  EXPECT_EQ(year, start_year + kYears);
  EXPECT_EQ(r.passes, 6 * kYears);
  EXPECT_EQ(r.lists, 6 * kYears);
  EXPECT_EQ(r.failures, std::vector<std::string>{});

  // The elder stages did their work.
  EXPECT_GT(log_lines_with("後継者として指名"), 0);
  EXPECT_GT(log_lines_with("を取得"), 0);
  EXPECT_GT(log_lines_with("が退職"), 0);
  EXPECT_GT(log_lines_with("を襲名"), 0);
  int history_files = 0;
  for (int row = 0; row < kTosiyoriStockEnd; ++row) {
    history_files += std::filesystem::exists(folder.path() / "data" / "dat" /
                                             ("hyoji_tosiyori" + std::to_string(row) + ".dat"));
  }
  EXPECT_GT(history_files, 0);

  // The negative control: a stock given to a second holder is named.
  ASSERT_EQ(testing_support::elder_invariant_failures(), std::vector<std::string>{});
  int held = -1;
  for (int row = 0; row < kTosiyoriStockEnd && held < 0; ++row) {
    if (tosiyori_table[static_cast<std::size_t>(row)].keishousha_rikisi >= 0) held = row;
  }
  ASSERT_GE(held, 0);
  const int other = held == 0 ? 1 : 0;
  tosiyori_table[static_cast<std::size_t>(other)].keishousha_rikisi =
      tosiyori_table[static_cast<std::size_t>(held)].keishousha_rikisi;
  EXPECT_NE(testing_support::elder_invariant_failures(), std::vector<std::string>{});
}

}  // namespace
