// The whole renewal pass on a generated world set up to reach the cap, with
// the world's invariants before and after (and a negative control), and the
// screens of the pass: its notices and event lines one by one, none while
// fast-forwarding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ui_text.h"
#include "people/renewal.h"
#include "people/retirement.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/world_invariants.h"
#include "ui/assets.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::entry_name;

class RenewalPass : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_supplied_minimum();
    ASSERT_EQ(ui_text_load(), 0);
    fonts_create();
    click_tables_fill();
  }
  // A new world in English through the founding, in memory-short mode.
  void generated_world() {
    for (const char* dir : {"data", "lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
    ASSERT_TRUE(testing_support::new_world_inputs_load());
    memoryfusokuflag = 1;
    ASSERT_TRUE(testing_support::new_world_founded());
  }
};

TEST_F(RenewalPass, APassThatReachesTheCapKeepsEveryInvariant) {
  plat::test::seed_rand(11);
  generated_world();
  month = 3;  // the pass after a March tournament: no election or posts screens waiting for a press
  ASSERT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
  // Twenty wrestlers past every limit, spread over the slots; one of them a
  // sekitori. The world's own veterans may meet a rule too: the pass takes the
  // first sixteen in slot order.
  // (The player's own wrestler is left out: his retirement waits for the player.)
  for (int k = 0; k < 20; ++k) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(17 + 33 * k)];
    if (r.heyaID != own_heya) r.age = 41;
  }
  rikisi_table[17].saikoui_nameid = 2;
  std::vector<int> due;
  for (int s = 0; s < kRikisiCount; ++s) {
    if (retire_rule_first(rikisi_table[static_cast<std::size_t>(s)]) >= 0) due.push_back(s);
  }
  ASSERT_GT(due.size(), 16u);
  const std::int32_t first_new = rikisi_serial_next;
  const std::int32_t seventeenth_id = rikisi_table[static_cast<std::size_t>(due[16])].rikisiID;
  for (int k = 0; k < 64; ++k) click(300, 300);  // a press for each elder-name event shown
  retirenew();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(testing_support::drawn_at(ui(11082), 100, 100));
  EXPECT_EQ(sindesi_count, 16);
  EXPECT_EQ(retire_count, 16);
  EXPECT_EQ(rikisi_serial_next, first_new + 16);
  for (int k = 0; k < 16; ++k) {
    const int slot = sindesi_list[static_cast<std::size_t>(k)];
    EXPECT_EQ(slot, due[static_cast<std::size_t>(k)]);
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
    EXPECT_EQ(r.rikisiID, first_new + k);
    EXPECT_EQ(r.age, 15);
    EXPECT_EQ(r.sindesi_flag, 1);
    EXPECT_NE(sikona_table[static_cast<std::size_t>(slot)][0], '\0');
  }
  EXPECT_EQ(rikisi_table[static_cast<std::size_t>(due[16])].rikisiID, seventeenth_id);  // past the cap: a later pass
  EXPECT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});

  // Negative control: a count the archives do not bear out.
  ++retire_count;
  const auto failures = testing_support::world_invariant_failures();
  ASSERT_FALSE(failures.empty());
  EXPECT_NE(failures[0].find("retirerikisi"), std::string::npos);
}

// ---- screens ------------------------------------------------------------------------
class PassScreens : public PeopleTest {};

TEST_F(PassScreens, EventLinesAreShownOneByOne) {
  testing_support::set_entry(11500, "E11500 %d");
  keep_frames();
  click(300, 300);
  click(300, 300);
  ASSERT_EQ(event_line("first\n", 11086, 11500, 1), kEventWritten);
  ASSERT_EQ(event_line("second\n", 11086, 11500, 2), kEventWritten);
  ASSERT_EQ(event_line("logged only\n", 11086, -1), kEventWritten);
  EXPECT_EQ(folder.read_file("data/eventlog.txt"), "first\nsecond\nlogged only\n");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], "E11500 1", 3 + kNoticeMargin, 369));
  EXPECT_TRUE(frame_has(frames[0], entry_name(11501), 3 + kNoticeMargin, 240));
  EXPECT_TRUE(frame_has(frames[1], "E11500 2", 3 + kNoticeMargin, 369));
  EXPECT_FALSE(frame_has(frames[1], "E11500 1", 3 + kNoticeMargin, 369));
}

TEST_F(PassScreens, NothingIsShownWhileFastForwarding) {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  fast_forward_month = 1;
  testing_support::set_entry(11500, "E11500 %d");
  // The player's stable loses its only wrestler, a sekitori; no press is queued.
  rikisi_table[0].heyaID = 0;
  --heya_member_count[1];
  heya_member_count[0] = 1;
  rikisi_table[0].age = 41;
  ASSERT_EQ(event_line("quiet\n", 11086, 11500, 1), kEventWritten);
  ASSERT_EQ(retire_loop_run(), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(testing_support::find_entry(11082), nullptr);
  EXPECT_EQ(testing_support::find_entry(11084), nullptr);
  EXPECT_EQ(testing_support::find_drawn("E11500 1"), nullptr);
  EXPECT_EQ(rikisi_table[0].heyaID, 0);
  EXPECT_EQ(rikisi_table[0].kansenflag, 0);
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_EQ(log.substr(0, 6), "quiet\n");
  EXPECT_NE(log.find(sj("が引退")), std::string::npos);

  // The target reached: shown again.
  fast_forward_year = 3;
  fast_forward_month = 5;
  click(300, 300);
  ASSERT_EQ(event_line("loud\n", 11086, 11500, 1), kEventWritten);
  EXPECT_TRUE(testing_support::drawn_at("E11500 1", 3 + kNoticeMargin, 369));
}

}  // namespace
