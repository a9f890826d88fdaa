// Ten fast-forwarded years of a generated world: after every tournament its
// day marks keep their invariants, after every renewal pass the elder rows
// do, after every ranking list the whole world does, and the association
// lives on (stocks bought, names taken, elders retired, history rows written).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "season/game_main.h"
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
  if (std::strcmp(utf8, "bashochu呼び出し後通過\n") == 0 && day == 26) {
    for (const std::string& f : testing_support::day_mark_failures()) {
      checks->failures.push_back("tournament after list " + std::to_string(checks->lists) + ": " + f);
    }
  } else if (std::strcmp(utf8, "retirenew呼び出し後通過\n") == 0) {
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

// Stables closing, founded, factions formed: the log lines that tell of each.
struct StableEvents {
  int closed, moved, founded, factions;
};

class TenYears : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* dir : {"data", "lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
    ASSERT_TRUE(testing_support::new_world_inputs_load());
    ASSERT_EQ(tuning_csvs_load(), 0);  // the elder-name requirements among them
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
  StableEvents stable_events() const {
    return {log_lines_with("部屋は消滅します"), log_lines_with("の消滅に伴い"), log_lines_with("部屋を立ち上げました"),
            log_lines_with("新たな一門を立ち上げました")};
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
  const std::int32_t start_year = year, start_month = month;
  const std::int32_t start_count = tournament_count;
  const RunChecks r = run(kYears);
  // The champions tournament in the August of every year the period names, and in no other.
  int augusts = 0;
  for (std::int32_t y = start_year; y <= start_year + kYears; ++y) {
    const bool passed = (y > start_year || start_month <= 8) && (y < start_year + kYears || month > 8);
    augusts += passed && y % std::max(1, tournament_year_settei) == 0;
  }
  EXPECT_GT(augusts, 0);
  EXPECT_EQ(tournament_count - start_count, augusts);
  EXPECT_EQ(folder.read_file("data/rekidai_yuushourikisi_tournament.dat").size(),
            static_cast<std::size_t>(tournament_count) * 29u);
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
    history_files +=
        std::filesystem::exists(folder.path() / "data" / "dat" / ("hyoji_tosiyori" + std::to_string(row) + ".dat"));
  }
  EXPECT_GT(history_files, 0);

  // With stable independence off no stable closes or is founded and no faction forms.
  const StableEvents none = stable_events();
  EXPECT_EQ(none.closed + none.moved + none.founded + none.factions, 0);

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

// With stable independence on and founding made likely, stables close,
// their wrestlers move, elders found stables and a faction forms, and the
// world keeps its invariants through ten years.
TEST_F(TenYears, StablesCloseAndAreFoundedWithIndependenceOn) {
  heyadokuritusettei = 1;
  // Elders of up to 60 and 65 found a stable with 200 and 100 in 1000; a new
  // faction is likely whatever the number of factions, and stables join it.
  folder.write_file("data/tosiyoridokuritusisuu.csv",
                    "a\r\n60\r\nb\r\n200\r\nc\r\n65\r\nd\r\n100\r\ne\r\n60\r\nf\r\n200\r\ng\r\n65\r\nh\r\n100\r\n");
  std::string itimon;
  for (int k = 0; k < 9; ++k) itimon += "x\r\n10000\r\n";
  itimon += "y\r\n2\r\nz\r\n5\r\n";
  folder.write_file("data/itimondokuritusisuu.csv", itimon);
  // Three stables whose master, at the age limit, is their only elder, and
  // none of whose wrestlers can be named to succeed him.
  int aged = 0;
  for (int h = 1; h < kHeyaCount && aged < 3; ++h) {
    bool nobody = heya_member_count[static_cast<std::size_t>(h)] >= 2 && h != own_heya;
    for (int s = 0; s < kRikisiCount && nobody; ++s) {
      nobody = rikisi_table[static_cast<std::size_t>(s)].heyaID != h || name_category(s) == kCateNone;
    }
    if (!nobody) continue;
    ++aged;
    for (int row = 0; row < kTosiyoriCount; ++row) {
      TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
      if (t.heyaID != h) continue;
      if (t.sisyou_flag == 1) {
        t.age = 65;
        t.keishousha_rikisi = t.keishousha_tosiyoriID = -1;
      } else {
        tosiyori_clear(row);
      }
    }
  }
  ASSERT_EQ(aged, 3);
  heya_tosiyori_counts_make();
  const RunChecks r = run(kYears);
  EXPECT_EQ(r.passes, 6 * kYears);
  EXPECT_EQ(r.failures, std::vector<std::string>{});
  const StableEvents e = stable_events();
  EXPECT_GT(e.closed, 0);
  EXPECT_GT(e.moved, 0);
  EXPECT_GT(e.founded, 0);
  EXPECT_GT(e.factions, 0);
  EXPECT_NE(heya_name[static_cast<std::size_t>(own_heya)][0], '\0');
}

}  // namespace
