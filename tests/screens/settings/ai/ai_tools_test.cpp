// The AI tools: the parameter editors (each percentage wrapping both ways,
// the files on leaving), the training screen (memory-short subset, the
// threshold steps, the count buttons, the two "apply to all" buttons, a
// series and its report), the learned-score viewer (entry rules, each
// view's rows on seeded tables, the refusals, the export and the clearing)
// and every picture in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/learning_fixture.h"
#include "bout/driver/practice.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/ai/ai_tools.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

constexpr int kA = 10;
constexpr int kB = 20;
constexpr int kC = 30;
constexpr int kStyle = 1;

std::size_t at(int v) { return static_cast<std::size_t>(v); }

class AiTools : public LearningWorld {
 protected:
  void SetUp() override {
    LearningWorld::SetUp();
    click_tables_fill();
    fonts_create();
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "output");
    game_state = kGameStateRunning;
    ASSERT_TRUE(echo_formats("ai_tools"));
    ai_aite = kB;
    ai_view_mode = 0;
    ai_view_yotsu = 0;
    text_field_set(sikona_table[at(kA)], "Aoba");
    text_field_set(sikona_table[at(kB)], "Bando");
    for (int w = 0; w < kRikisiCount; ++w) banduke_order[at(w)] = w;
  }
  std::string file(const std::string& name) const { return folder.read_file(name); }

  // What a practice bout needs: the balance and charge settings, one style.
  static void practice_ready() {
    tatiaisettei = {7, 79, 7};
    blsettei.fill(0);
    for (int i = 0; i < 74; ++i) blsettei[at(i)] = 100;
    bout_rand_range = {3, 20, 80, 40, 3, 3};
    gyakutensettei = {10, 10, 100};
    AIwazarandomritu.fill(0);
    for (int p = 0; p < kTatiaiPatternCount; ++p) {
      tatiai_pattern_table.power[at(p)] = p % 4;
      tatiai_pattern_table.nerai[at(p)] = p / 4;
    }
    auto& blocks = waza_pattern_table.blocks;
    blocks[0][kStyle] = {1, 2, 1, 2, 1};
    blocks[1][kStyle] = {999, 999, 999, 999, 999};
    blocks[4][kStyle] = {8, 4, 14, 10, 16};
    blocks[5][kStyle] = {3, 1, 1, 1, 2};
    for (const int slot : {kA, kB}) {
      RikisiRecord& r = rec(slot);
      for (const NouryokuColumn& c : nouryoku_csv_columns) r.nouryoku.*c.value = slot == kA ? 60 : 55;
      r.nouryoku.sinchou = 190;
      r.nouryoku.taijuu = 170;
      r.nouryoku.sutamina = 90;
      r.nouryoku.sekkyokusei = 70;
      r.banduke_jun = slot == kA ? 0 : 1;
      r.banduke_nameid = banduke_class::maegasira;
      r.sakusen = kStyle;
      r.tatiai_kitei = {1, 0, 5, 9, 1};
      for (auto& row : r.hist_aite) row.fill(-1);
      sakusen_table[at(slot)].mode = sakusen_mode::kitei;
    }
  }
  // The back area of the training screen and of the viewer.
  static void training_back() { click(button_table_a.left[0] + 5, button_table_a.top[0] - 45); }
  static void viewer_back() { click(button_table_a.left[0] + 5, button_table_a.top[0] - 25); }
  static void any_press() { click(620, 470); }
  // The count's and then the threshold's "apply to all", each notice dismissed.
  static void apply_to_all_clicks() {
    click(200, 405);
    any_press();
    click(330, 95);
    any_press();
  }
  static bool drawn_entry(int n) { return plat::test::text_was_drawn(entry_name(n)); }
  static void click_at(int x, int y, int buttons) { plat::test::queue_click(x, y, buttons); }
  // A right click made while the left Shift key is down.
  static void shift_right_click(int x, int y) {
    plat::test::queue_key_down(KEY_INPUT_LSHIFT);
    plat::test::queue_quick_click(x, y, 2);
    plat::test::queue_key_up(KEY_INPUT_LSHIFT);
  }
  // The kit started again, with the fonts, on a running game.
  void restart() {
    if (sweeping) {
      sweep_restart_kit();
      return;
    }
    restart_kit();
    fonts_create();
    game_state = kGameStateRunning;
  }
  static bool drawn_prefix(const std::string& prefix) {
    for (const DrawnText& t : plat::test::drawn_text()) {
      if (t.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // Every picture of the tools: each view and group of the viewer at the
  // largest counts, the training screen at both count bounds, the notices
  // and messages the screens open, the three editors, and the memory-short
  // refusals.
  void every_picture() {
    ai_aite = kB;
    ai_keiko_year[at(kA)] = 12;
    ai_keiko_month[at(kA)] = 11;
    ai_keiko_day[at(kA)] = 25;
    ai_keiko_partner[at(kA)] = sikona_table[at(kB)];
    meet_count[at(kA)][at(kB)] = 65535;
    ai_score_labels_load();  // as the viewer's entry does
    for (int g = 0; g < kYotsuClasses; ++g) {
      for (int p = 0; p < kTatiaiPatterns; ++p) tatiai_bosuu[at(kA)][at(p)] = 2'000'000'000;
      for (int v = 0; v < 5; ++v) {
        ai_view_mode = static_cast<std::uint8_t>(v);
        ai_view_yotsu = g;
        ai_score_page_draw(kA);
      }
    }
    for (const std::int8_t count : {std::int8_t{0}, std::int8_t{101}}) {
      game_state = kGameStateRunning;
      rec(kA).ai_keiko_count = count;
      learn_threshold[at(kA)] = 1000;
      ai_keiko_run(kA);
      restart();
    }
    // The notices and messages the screens open.
    game_state = kGameStateRunning;
    for (const int slot : {12, 28, 32}) {
      click_button_a(slot);
      any_press();
    }
    apply_to_all_clicks();
    training_back();
    ai_keiko_run(kA);
    restart();
    game_state = kGameStateRunning;
    ai_aite = kB;
    click_button_a(10);
    click(600, 30);
    click_button_a(8);
    shift_right_click(button_table_a.left[12] + 5, button_table_a.top[12] + 5);
    any_press();
    viewer_back();
    ai_score_browse(kA);
    restart();
    for (int (*edit)() : {aihyoka_updownkakuritu_edit, aiwazarandomritu_edit, aikotesukui_edit}) {
      game_state = kGameStateRunning;
      edit();
      restart();
    }
    memoryfusokuflag = 1;
    game_state = kGameStateRunning;
    for (const int slot : {14, 16}) {
      click_button_a(slot);
      any_press();
    }
    ai_aite = -1;
    memoryfusokuflag = 0;
    restart();
    game_state = kGameStateRunning;
    click_button_a(14);
    any_press();
    ai_score_browse(kA);
    restart();
    memoryfusokuflag = 1;
    game_state = kGameStateRunning;
    ai_keiko_run(kA);
    click_button_a(14);
    any_press();
    click_button_a(16);
    any_press();
    click_button_a(10);
    any_press();
    ai_score_browse(kA);
    memoryfusokuflag = 0;
    restart();
  }
  bool sweeping = false;
};

// ---- the parameter editors -------------------------------------------------------------------

TEST_F(AiTools, EditorPercentagesWrapBothWays) {
  struct Case {
    const char* name;
    int (*edit)();
    int x, y, buttons;
    std::int32_t* value;
    std::int32_t before, after;
  };
  const Case cases[] = {
      {"up 0, 100 left", aihyoka_updownkakuritu_edit, 370, 60, 1, &AIhyoka_updownkakuritu[0][0], 100, 0},
      {"up 0, 0 right", aihyoka_updownkakuritu_edit, 370, 60, 2, &AIhyoka_updownkakuritu[0][0], 0, 100},
      {"up 3, 50 left", aihyoka_updownkakuritu_edit, 400, 100, 1, &AIhyoka_updownkakuritu[0][3], 50, 51},
      {"down 0, 0 right", aihyoka_updownkakuritu_edit, 370, 230, 2, &AIhyoka_updownkakuritu[1][0], 0, 100},
      {"down 9, 100 left", aihyoka_updownkakuritu_edit, 370, 365, 1, &AIhyoka_updownkakuritu[1][9], 100, 0},
      {"down 9, 37 right", aihyoka_updownkakuritu_edit, 370, 365, 2, &AIhyoka_updownkakuritu[1][9], 37, 36},
      {"down 9, file 150 left", aihyoka_updownkakuritu_edit, 370, 365, 1, &AIhyoka_updownkakuritu[1][9], 150, 0},
      {"down 9, file -4 right", aihyoka_updownkakuritu_edit, 370, 365, 2, &AIhyoka_updownkakuritu[1][9], -4, 100},
      {"random 0, 0 right", aiwazarandomritu_edit, 370, 85, 2, &AIwazarandomritu[0], 0, 100},
      {"random 6, 100 left", aiwazarandomritu_edit, 370, 175, 1, &AIwazarandomritu[6], 100, 0},
      {"random 6, 9 left", aiwazarandomritu_edit, 370, 175, 1, &AIwazarandomritu[6], 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_state = kGameStateRunning;
    AIhyoka_updownkakuritu[0].fill(40);
    AIhyoka_updownkakuritu[1].fill(40);
    AIwazarandomritu.fill(40);
    *c.value = c.before;
    click_at(c.x, c.y, c.buttons);
    click_button_a(4);
    c.edit();
    EXPECT_EQ(*c.value, c.after);
    EXPECT_EQ(game_state, kGameStateRunning);
    restart();
  }
}

TEST_F(AiTools, EachEditorWritesItsWholeFileOnLeavingAfterA130msStep) {
  for (int i = 0; i < 10; ++i) {
    AIhyoka_updownkakuritu[0][at(i)] = i;
    AIhyoka_updownkakuritu[1][at(i)] = 90 + i;
  }
  const int before = plat::test::virtual_now();
  click_at(370, 60, 1);  // up 0: 0 -> 1
  click_button_a(5);
  aihyoka_updownkakuritu_edit();
  const int spent = plat::test::virtual_now() - before;
  const std::string hyoka = file("data/AIhyoka_updownkakuritu.dat");
  ASSERT_EQ(hyoka.size(), 80u);
  const auto* b = reinterpret_cast<const std::uint8_t*>(hyoka.data());
  EXPECT_EQ(le::i32(b), 1);
  EXPECT_EQ(le::i32(b + 36), 9);
  EXPECT_EQ(le::i32(b + 40), 90);
  EXPECT_EQ(le::i32(b + 76), 99);
  EXPECT_GE(spent, 130 + 200);  // the step's pause and the leaving pause

  restart();
  game_state = kGameStateRunning;
  AIwazarandomritu = {0, 10, 20, 30, 40, 50, 60};
  click_button_a(4);
  aiwazarandomritu_edit();
  const std::string random = file("data/AIwazarandomritu.dat");
  ASSERT_EQ(random.size(), 28u);
  EXPECT_EQ(le::i32(reinterpret_cast<const std::uint8_t*>(random.data()) + 24), 60);

  // The switch: any value but 0 is on and goes to 0; 0 goes to 1.
  for (const auto& [value, after] : {std::pair{1, 0}, {0, 1}, {7, 0}}) {
    SCOPED_TRACE(value);
    restart();
    game_state = kGameStateRunning;
    AIkotesukui = value;
    click_button_a(13);
    click_button_a(4);
    aikotesukui_edit();
    EXPECT_EQ(AIkotesukui, after);
    EXPECT_EQ(file("data/AIkotesukui.dat"), std::string({static_cast<char>(after), 0, 0, 0}));
  }
  AIkotesukui = 7;
  restart();
  aikotesukui_edit();
  EXPECT_EQ(text_at(button_table_a.left[10], button_table_a.top[10]), entry_name(9672));
}

// ---- the training screen --------------------------------------------------------------------------

TEST_F(AiTools, MemoryShortModeOffersOnlyTheSeriesAndTheBackButton) {
  memoryfusokuflag = 1;
  rec(kA).ai_keiko_count = 3;
  learn_threshold[at(kA)] = 10;
  AIkotesukui = 1;
  click_button_a(12);  // a count
  click(255, 95);      // the threshold
  click(330, 95);      // its "apply to all"
  click(200, 405);     // the count's "apply to all"
  click(200, 265);     // an editor
  click_button_a(4);   // a series: the picker opens; back from it, nothing changes
  click(40, 38);
  training_back();
  ai_keiko_run(kA);
  EXPECT_EQ(rec(kA).ai_keiko_count, 3);
  EXPECT_EQ(rec(kB).ai_keiko_count, 0);
  EXPECT_EQ(learn_threshold[at(kA)], 10);
  EXPECT_EQ(learn_threshold[at(kB)], 0);
  EXPECT_EQ(ai_keiko_done[at(kA)], 0);
  EXPECT_FALSE(folder.exists("data/AIkotesukui.dat"));
  EXPECT_TRUE(drawn_entry(9401));
  EXPECT_FALSE(drawn_entry(9400));
  EXPECT_TRUE(drawn_entry(9431));  // the editor labels stay
  EXPECT_FALSE(drawn_entry(9417));
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(AiTools, TheThresholdStepsBothWays) {
  const auto run = [&](std::int32_t start, int clicks, int buttons) {
    game_state = kGameStateRunning;
    learn_threshold[at(kA)] = start;
    for (int i = 0; i < clicks; ++i) click_at(260, 95, buttons);
    training_back();
    keep_frames();
    ai_keiko_run(kA);
    std::vector<std::string> shown;
    for (const Frame& f : frames) shown.push_back(frame_text_at(f, 250, 89));
    frames.clear();
    restart();
    return shown;
  };
  std::vector<std::string> up;
  for (const int v : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 0}) {
    up.push_back("E9424 " + std::to_string(v));
  }
  EXPECT_EQ(run(10, 19, 1), up);
  std::vector<std::string> down;
  for (const int v : {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 1000}) {
    down.push_back("E9424 " + std::to_string(v));
  }
  EXPECT_EQ(run(1000, 20, 2), down);
}

TEST_F(AiTools, EachCountButtonSetsItsCountWithItsMessage) {
  const std::int8_t counts[] = {1, 2, 4, 8, 10, 20, 50, 100, 101, 0};
  const int slots[] = {12, 14, 16, 18, 20, 22, 24, 26, 28, 32};
  for (int j = 0; j < 10; ++j) {
    SCOPED_TRACE(j);
    game_state = kGameStateRunning;
    rec(kA).ai_keiko_count = 5;
    click_button_a(slots[j] + j % 2);  // either slot of the row
    any_press();
    training_back();
    ai_keiko_run(kA);
    EXPECT_EQ(rec(kA).ai_keiko_count, counts[j]);
    const bool many = counts[j] == 101;
    const int entry = 9446 + 3 * j + (many ? 0 : 1);
    EXPECT_TRUE(drawn_at(entry_name(entry) + " " + std::to_string(many ? 1000 : 2 * counts[j]), 100, 369));
    // On the kit's notice: its last line only where it says more than to press a key.
    if (counts[j] == 0) {
      EXPECT_TRUE(drawn_at(entry_name(9448 + 3 * j), 100, 417));
    } else {
      EXPECT_FALSE(drawn_entry(9448 + 3 * j));
    }
    EXPECT_TRUE(drawn_at(entry_name(kNoticeWaitEntry), 100, 457));  // at the lines' margin
    // The screen shows the new count: 1000 for 101.
    EXPECT_TRUE(drawn_at(entry_name(many ? 9415 : 9416) + " " + std::to_string(many ? 1000 : 2 * counts[j]), 187, 369));
    restart();
  }
}

TEST_F(AiTools, ApplyToAllSetsEveryWrestlerAndTheDefault) {
  rec(kA).ai_keiko_count = 101;
  learn_threshold[at(kA)] = 300;
  learn_threshold_default = 10;
  apply_to_all_clicks();
  training_back();
  ai_keiko_run(kA);
  for (const int w : {0, kB, kRikisiCount - 1}) {
    EXPECT_EQ(rec(w).ai_keiko_count, 101);
    EXPECT_EQ(learn_threshold[at(w)], 300);
  }
  EXPECT_EQ(ai_keiko_count_default, 101);
  EXPECT_EQ(learn_threshold_default, 300);
  EXPECT_TRUE(drawn_at(entry_name(9476) + " 1000", 100, 369));
  EXPECT_TRUE(drawn_at(entry_name(9438) + " 300", 100, 369));
}

TEST_F(AiTools, ASeriesRunsItsBoutsAndStopsAtThePrompt) {
  practice_ready();
  plat::test::set_close_when_dry(false);
  plat::test::set_window_gone_after_polls(200000);
  year = 3;
  month = 5;
  day = 14;
  // Counters since an earlier training: cleared for both, kept for others.
  waza_bosuu_run[1][at(kA)][0] = 500;
  tatiai_bosuu_run[at(kB)][3] = 400;
  tatiai_bosuu_run[at(kC)][3] = 7;
  std::vector<unsigned char> records(2 * sizeof(RikisiRecord));
  std::memcpy(records.data(), &rec(kA), sizeof(RikisiRecord));
  std::memcpy(records.data() + sizeof(RikisiRecord), &rec(kB), sizeof(RikisiRecord));

  any_press();  // the report
  EXPECT_EQ(ai_keiko_series(kA, kB, 10), 10);
  EXPECT_EQ(meet_count[at(kA)][at(kB)], 10);
  const int wins = keiko_win_count;
  EXPECT_TRUE(drawn_at("E9442 Aoba Bando 10", 100, 369));
  EXPECT_TRUE(drawn_at("E9443 Aoba " + std::to_string(wins) + " Bando " + std::to_string(10 - wins), 100, 385));
  int uses = 0;
  for (const auto n : tatiai_bosuu_run[at(kA)]) uses += n;
  EXPECT_EQ(uses, 10);  // one charge a bout, the earlier counts gone
  uses = 0;
  for (const auto n : tatiai_bosuu_run[at(kB)]) uses += n;
  EXPECT_EQ(uses, 10);
  EXPECT_LT(waza_bosuu_run[1][at(kA)][0], 500);
  EXPECT_EQ(tatiai_bosuu_run[at(kC)][3], 7);
  EXPECT_EQ(ai_aite, kB);
  EXPECT_EQ(ai_keiko_done[at(kA)], 1);
  EXPECT_EQ(ai_keiko_done[at(kB)], 1);
  EXPECT_EQ(ai_keiko_year[at(kB)], 3);
  EXPECT_EQ(ai_keiko_day[at(kA)], 14);
  EXPECT_EQ(text_of(ai_keiko_partner[at(kA)]), "Bando");
  EXPECT_EQ(text_of(ai_keiko_partner[at(kB)]), "Aoba");
  EXPECT_EQ(std::memcmp(records.data(), &rec(kA), sizeof(RikisiRecord)), 0);
  EXPECT_EQ(std::memcmp(records.data() + sizeof(RikisiRecord), &rec(kB), sizeof(RikisiRecord)), 0);

  // A series of 1000 stopped at the prompt reports the bouts that ran.
  plat::test::clear_drawn_text();
  plat::test::queue_key_down(KEY_INPUT_ESCAPE);
  CheckHitKeyAll();
  ProcessMessage();
  plat::test::queue_key_up(KEY_INPUT_ESCAPE);
  plat::test::queue_wait(1);
  plat::test::queue_text("1");
  any_press();
  any_press();
  const int before = meet_count[at(kA)][at(kB)];
  const int bouts = ai_keiko_series(kA, kB, 1000);
  EXPECT_GE(bouts, 1);
  EXPECT_LT(bouts, 1000);
  EXPECT_EQ(meet_count[at(kA)][at(kB)] - before, bouts);
  const std::string b = std::to_string(bouts);
  EXPECT_TRUE(drawn_at("E9442 Aoba Bando " + b, 100, 369));
  EXPECT_TRUE(drawn_at(
      "E9443 Aoba " + std::to_string(keiko_win_count) + " Bando " + std::to_string(bouts - keiko_win_count), 100, 385));
  EXPECT_EQ(std::memcmp(records.data(), &rec(kA), sizeof(RikisiRecord)), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// ---- the learned-score viewer ----------------------------------------------------------------------

TEST_F(AiTools, EntryResetsTheViewByDayOpponentAndMemoryMode) {
  struct Case {
    const char* name;
    std::int32_t day;
    std::int32_t opponent;  // his opponent of day 13
    bool extension;
    std::uint8_t stored, after;
  };
  const Case cases[] = {
      {"tournament day, opponent", 13, kB, false, 2, 2},
      {"no tournament day", 5, kB, false, 2, 0},
      {"day 26", 26, kB, false, 1, 0},
      {"no opponent", 13, -1, false, 2, 0},
      {"absent opponent", 13, 999, false, 1, 0},
      {"view 3 without the extension", 13, kB, false, 3, 0},
      {"view 3 with the extension", 13, kB, true, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.extension) take_extension();
    day = c.day;
    rec(kA).aite.fill(-1);
    rec(kA).aite[2] = c.opponent;
    rec(kA).aite[static_cast<std::size_t>(std::clamp(c.day - 11, 0, 14))] = c.opponent;
    ai_view_mode = c.stored;
    ai_score_browse(kA);
    EXPECT_EQ(ai_view_mode, c.after);
    restart();
  }
  // An opponent equal to the wrestler: the top-ranked one, or the second.
  day = 1;
  ai_aite = kA;
  banduke_order[0] = kC;
  ai_score_browse(kA);
  EXPECT_EQ(ai_aite, kC);
  ai_aite = kC;
  banduke_order[1] = kB;
  ai_score_browse(kC);
  EXPECT_EQ(ai_aite, kB);
}

TEST_F(AiTools, StatisticsRowsShowRoundedDownPercentagesOrTheCountAlone) {
  ai_score_labels_load();  // as the viewer's entry does
  ai_view_yotsu = 1;
  tatiai_bosuu[at(kA)][5] = 3;  // pattern 5: aim 1, power 1
  tatiai_kouka[at(kA)][5] = 2;
  waza_bosuu[8][at(kA)][1] = 7;  // seme in migiyotsu, third row
  waza_kouka[8][at(kA)][1] = 1;
  ai_score_page_draw(kA);
  EXPECT_EQ(text_at(370, 70), "E9246 66");
  EXPECT_EQ(text_at(420, 70), "E9247 3");
  EXPECT_EQ(text_at(190, 70), "E9244 E12023");
  EXPECT_EQ(text_at(280, 70), "E9245 E12028");
  EXPECT_EQ(text_at(370, 50), "");  // never used: the count alone
  EXPECT_EQ(text_at(420, 50), "E9248 0");
  EXPECT_EQ(text_at(280, 220), "E9270 E12044");
  EXPECT_EQ(text_at(370, 220), "E9271 14");
  EXPECT_EQ(text_at(280, 180), "E9270 E12041");  // action 5 heads migiyotsu's list

  // View 4 from the since-training counts alone; offered only after a training.
  ai_view_mode = 4;
  ai_score_page_draw(kA);
  EXPECT_FALSE(drawn_at(entry_name(9373), button_table_a.left[18], button_table_a.top[18]));
  EXPECT_FALSE(drawn_prefix("E9172"));
  ai_keiko_year[at(kA)] = 2;
  ai_keiko_day[at(kA)] = 13;
  text_field_set(ai_keiko_partner[at(kA)], "Bando");
  tatiai_bosuu_run[at(kA)][6] = 4;
  tatiai_kouka_run[at(kA)][6] = 1;
  plat::test::clear_drawn_text();
  ai_score_page_draw(kA);
  EXPECT_EQ(text_at(370, 90), "E9188 25");
  EXPECT_EQ(text_at(370, 70), "");  // career 3 uses, none since the training
  EXPECT_EQ(text_at(420, 70), "E9190 0");
  EXPECT_EQ(text_at(187, 353), "E9173 2 0 3 Bando");
  EXPECT_TRUE(drawn_at(entry_name(9373), button_table_a.left[18], button_table_a.top[18]));
}

TEST_F(AiTools, ScorePagesShowTheMeanRoundedUpAndSkipActionsWithoutSituations) {
  ai_score_labels_load();  // as the viewer's entry does
  ai_view_yotsu = 2;
  ai_view_mode = 1;
  std::uint8_t* r = learned_record(kA, kB);
  // Action 4 (migiuwate) in hidariyotsu: all its situations 2, one of them 1.
  bool first = true;
  for (int key = 0; key < kSituationKeys; ++key) {
    if (key / 320 != 4 || key / 64 % 5 != 2 || slot_of(key) < 0) continue;
    record_score_store(r, slot_of(key), first ? 1 : 2);
    first = false;
  }
  set_charge_score(kA, kB, 9, 3);  // pattern 9: aim 2, power 1
  meet_count[at(kA)][at(kB)] = 12;
  ai_score_page_draw(kA);
  EXPECT_EQ(text_at(100, 5), "E9349 Aoba Bando 12");
  EXPECT_EQ(text_at(420, 70), "E9354 E12034");
  int rows = 0;
  for (int a = 0; a < kWazaActions; ++a) {
    bool scored = false;
    for (int key = a * 320 + 2 * 64; key < a * 320 + 3 * 64; ++key) scored = scored || slot_of(key) >= 0;
    const bool shown = plat::test::text_was_drawn("E9356 " + entry_name(12036 + a));
    EXPECT_EQ(shown, scored) << a;
    rows += scored ? 1 : 0;
  }
  EXPECT_GT(rows, 0);
  EXPECT_FALSE(plat::test::text_was_drawn("E9356 " + entry_name(12036)));  // action 0 has no score slot
  // Migiuwate is the first row: the mean of 1, 2, 2, ... rounds up to 2.
  EXPECT_EQ(text_at(280, 180), "E9356 E12040");
  EXPECT_EQ(text_at(420, 180), "E9357 E12033");

  // View 2 reads the record (w, w).
  ai_view_mode = 2;
  plat::test::clear_drawn_text();
  ai_score_page_draw(kA);
  EXPECT_EQ(text_at(420, 180), "E9366 E12031");
  EXPECT_TRUE(drawn_at(entry_name(9347), 187, 369));
}

TEST_F(AiTools, RefusedViewsShowTheirMessages) {
  struct Case {
    const char* name;
    bool memory_short;
    int slot, first, lines;
  };
  const Case cases[] = {
      {"scores vs, memory-short", true, 14, 9385, 4},
      {"overall scores, memory-short", true, 16, 9389, 4},
      {"vs stats, memory-short", true, 10, 9393, 4},
      {"vs stats, no extension", false, 10, 9393, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_state = kGameStateRunning;
    if (c.memory_short) go_memory_short();
    click_button_a(c.slot);
    any_press();
    viewer_back();
    ai_score_browse(kA);
    EXPECT_EQ(ai_view_mode, 0);
    for (int k = 0; k + 1 < c.lines; ++k)
      EXPECT_TRUE(drawn_at(entry_name(c.first + k), 3 + kNoticeMargin, 369 + 16 * k));
    EXPECT_TRUE(drawn_at(entry_name(c.first + c.lines - 1), 3 + kNoticeMargin, 417));
    EXPECT_EQ(game_state, kGameStateRunning);
    restart();
  }
  // The opponent's view without an opponent.
  memoryfusokuflag = 0;
  ai_aite = -1;
  click_button_a(15);
  any_press();
  viewer_back();
  ai_score_browse(kA);
  EXPECT_TRUE(drawn_at(entry_name(9382), 3 + kNoticeMargin, 369));
  EXPECT_EQ(ai_view_mode, 0);
}

TEST_F(AiTools, TheExportNeedsShiftAndReplacesAnEarlierFile) {
  const std::string path = "output/ai_10_20.csv";
  folder.write_file(path, "old");
  const int left = button_table_a.left[12] + 5, top = button_table_a.top[12] + 5;
  click_at(left, top, 2);  // without Shift: nothing
  viewer_back();
  ai_score_browse(kA);
  EXPECT_EQ(file(path), "old");
  EXPECT_FALSE(drawn_prefix("E9397"));

  restart();
  game_state = kGameStateRunning;
  shift_right_click(left, top);
  any_press();
  viewer_back();
  ai_score_browse(kA);
  EXPECT_TRUE(drawn_at("E9397 10 20", 3 + kNoticeMargin, 369));
  const std::string csv = file(path);
  ASSERT_GT(csv.size(), 3u);
  const std::string header = plat::cp932_from_utf8("点数(0~3),技,四つ,自右廻,自左廻,相右廻,相右廻,上体") + "\r\n";
  EXPECT_EQ(csv.substr(0, header.size()), header);
  int lines = 0;
  for (std::size_t i = 0; i + 1 < csv.size(); ++i) lines += csv[i] == '\r' && csv[i + 1] == '\n';
  EXPECT_EQ(lines, 1 + kSituationSlots);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), lines);  // no bare line feed
}

TEST_F(AiTools, TheExportWritesOneLinePerSlotInKeyOrder) {
  std::uint8_t* r = learned_record(kA, kB);
  record_score_store(r, slot_of(320), 3);   // the first scored key: osi, apart, no belt, class 0
  record_score_store(r, slot_of(7023), 1);  // the last one
  ASSERT_TRUE(ai_score_csv_write(kA, kB));
  const std::string csv = file("output/ai_10_20.csv");
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(csv.substr(start, end - start));
  }
  ASSERT_EQ(rows.size(), 1u + kSituationSlots);
  // Labels from the E<n> table: 12015 reads "E1" cut to two bytes.
  EXPECT_EQ(rows[1], "3,E12037,E12017,E1,E1,E1,E1,E12011");
  EXPECT_EQ(rows.back(), "1,E12057,E12021,E1,E1,E1,E1,E12014");

  // An output folder that cannot be written: no file, no message.
  std::filesystem::remove_all(folder / "output");
  const int left = button_table_a.left[12] + 5, top = button_table_a.top[12] + 5;
  shift_right_click(left, top);
  viewer_back();
  ai_score_browse(kA);
  EXPECT_FALSE(folder.exists("output/ai_10_20.csv"));
  EXPECT_FALSE(drawn_prefix("E9397"));
}

TEST_F(AiTools, ClearingTouchesOnlyThePairsCounters) {
  take_extension();
  rbetut_bosuu_at(kA, kB, 3) = 9;
  rbetuw_kouka_at(kA, kB, 8, 1) = 4;
  rbetut_kouka_at(kB, kA, 19) = 2;
  rbetuw_bosuu_at(kB, kA, 21, 4) = 6;
  rbetut_bosuu_at(kA, kC, 3) = 5;
  rbetuw_bosuu_at(kC, kA, 8, 1) = 8;
  tatiai_bosuu[at(kA)][3] = 11;
  tatiai_bosuu_run[at(kA)][3] = 12;
  set_score(kA, kB, 0, 3);
  click_button_a(10);  // view 3
  click(600, 30);      // clear ...
  click_button_a(8);   // ... kept
  click(600, 30);
  click_button_a(5);  // ... cleared
  viewer_back();
  ai_score_browse(kA);
  EXPECT_EQ(ai_view_mode, 3);
  EXPECT_TRUE(drawn_at("E9378 Aoba Bando", 3, 97));
  EXPECT_EQ(rbetut_bosuu_at(kA, kB, 3), 0);
  EXPECT_EQ(rbetuw_kouka_at(kA, kB, 8, 1), 0);
  EXPECT_EQ(rbetut_kouka_at(kB, kA, 19), 0);
  EXPECT_EQ(rbetuw_bosuu_at(kB, kA, 21, 4), 0);
  EXPECT_EQ(rbetut_bosuu_at(kA, kC, 3), 5);
  EXPECT_EQ(rbetuw_bosuu_at(kC, kA, 8, 1), 8);
  EXPECT_EQ(tatiai_bosuu[at(kA)][3], 11);
  EXPECT_EQ(tatiai_bosuu_run[at(kA)][3], 12);
  EXPECT_EQ(score(kA, kB, 0), 3);
}

// ---- both languages -----------------------------------------------------------------------------------

TEST_F(AiTools, EveryPictureFitsInBothLanguages) {
  take_extension();
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    fonts_create();
    const bool jp = lang == 0;
    for (const int w : {kA, kB}) {
      text_field_set(sikona_table[at(w)], plat::cp932_from_utf8(jp ? "大日本山岳" : "Wakatakaxx"));
    }
    every_picture();
  }
}

// The same walk on the world with the longest data of each language, under
// the layout check.
TEST_F(AiTools, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    take_extension();
    sweeping = true;
    every_picture();
    // Every count button's message; the picker from the training screen and
    // from the viewer's opponent, each left by its back button.
    for (int j = 0; j < 10; ++j) {
      click_button_a(12 + 2 * j + (j == 9 ? 2 : 0));
      any_press();
    }
    click_button_a(4);
    click(40, 38);
    training_back();
    ai_keiko_run(kA);
    restart();
    ai_aite = kB;
    click_button_a(10);
    click_button_a(22);
    click(40, 38);
    viewer_back();
    ai_score_browse(kA);
    restart();
    // The editors at their widest values, the switch on.
    AIwazarandomritu.fill(100);
    AIkotesukui = 1;
    for (int (*edit)() : {aihyoka_updownkakuritu_edit, aiwazarandomritu_edit, aikotesukui_edit}) {
      edit();
      restart();
    }
    // A series and its report, at the date of the latest year.
    practice_ready();
    year = 99;
    month = 11;
    day = 15;
    any_press();
    EXPECT_EQ(ai_keiko_series(kA, kB, 10), 10);
  });
}

}  // namespace
