// The bout screen and the wrestler side panels: what they draw, where and in
// which colour, the running order's window, the figures chosen for the bout
// state, the meetings strip read from the results file, and both languages
// with the real pictures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bout/driver/bout_run.h"
#include "bout/driver/bout_screen.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/engine/bout.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "ui/present.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

template <std::size_t N>
void put(std::array<char, N>& field, const char* text) {
  field.fill(0);
  std::strncpy(field.data(), text, N - 1);
}

constexpr unsigned kRed = 0xE60000u;    // (230,0,0) as the back buffer holds it
constexpr unsigned kArena = 0x638942u;  // (99,137,66)

// Entry n of the synthetic table reads "E<n>" followed by the conversions of
// the English entry, so each argument the code passes shows in the text and
// a mismatch with the authored entry fails the test.
void entries_with_conversions() {
  std::ifstream in(std::string(SORELUND_SOURCE_DIR) + "/assets/text/eng/bout_screen.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const int n = std::stoi(line.substr(0, tab));
    std::string text = entry_name(n);
    for (std::size_t i = tab; (i = line.find('%', i)) != std::string::npos; i += 2)
      text += std::string(" ") + line.substr(i, 2);
    set_entry(n, text);
  }
}

class BoutScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    entries_with_conversions();
    game_state = kGameStateRunning;
    bout_steps = 1;  // a bout under way: the stamina lines show the bout's state
    year = 5;
    month = 1;
    day = 14;  // day index 3
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rec(s);
      r.rikisiID = 5000 + s;
      r.sikona_no = s;
      put(sikona_table[at(s)], ("R" + std::to_string(s)).c_str());
      r.banduke_nameid = 6;
      r.aite.fill(-1);
      r.nouryoku.sinchou = 220;
      r.nouryoku.taijuu = 250;
      r.nouryoku.baransu = 90;
    }
    for (int c = 0; c < 10; ++c) put(banduke_name[at(c)], ("K" + std::to_string(c)).c_str());
    put(hometown_table[5], "Aomori");
    put(heya_name[3], "Kita");
    running_order(40, 25);
  }

  // Slot a's block in which he met b on day index `d` (won or lost) or,
  // with `stale`, met the wrestler who held b's slot before.
  BashoResultBlock block_of(std::vector<std::tuple<int, bool, const char*>> days, bool stale = false) const {
    BashoResultBlock blk{};
    for (int j = 0; j < kBashoDays; ++j) {
      blk.rikisiID[j] = rec(a).rikisiID;
      blk.aite[j] = -1;
      blk.aite_id[j] = -1;
    }
    for (const auto& [d, won, technique] : days) {
      blk.aite[d] = b;
      blk.aite_id[d] = stale ? 17 : rec(b).rikisiID;
      if (won) {
        blk.winflag[d] = 1;
      } else {
        blk.lostflag[d] = 1;
      }
      std::strncpy(blk.kimarite[d], technique, kKimariteBytes);
    }
    return blk;
  }
  // The results file of these tournaments of slot a, oldest first.
  void results_file(const std::vector<BashoResultBlock>& tournaments) {
    std::string bytes;
    for (const BashoResultBlock& blk : tournaments) {
      std::string t(static_cast<std::size_t>(kBashoResultTournamentBytes), '\0');
      fields_write(basho_result_block_fields(), &blk,
                   reinterpret_cast<std::uint8_t*>(t.data()) + std::size_t{kBashoResultBlockBytes} * at(a));
      bytes += t;
    }
    folder.write_file("data/rikisibetukiroku.dat", bytes);
  }
  // A day of `count` bouts, bout k between slots 2k and 2k + 1, the current
  // one `index`; its two wrestlers (a, b) are shown.
  void running_order(int count, int index) {
    day_bout_count = count;
    day_bout_index = index;
    for (int k = 0; k < kRikisiCount; ++k) {
      day_bout_a[at(k)] = k < count ? 2 * k : -1;
      day_bout_b[at(k)] = k < count ? 2 * k + 1 : -1;
    }
    a = 2 * index;
    b = 2 * index + 1;
    rec(a).kansenflag = 1;
    rec(a).aite[3] = b;
    rec(b).aite[3] = a;
    acting_rikisi = a;
    other_rikisi = b;
    copies_take();
  }
  void copies_take() {
    rikisi_bout_copy[0] = rec(a);
    rikisi_bout_copy[1] = rec(b);
  }
  static const ButtonTable& cells() { return button_table_a; }
  static int cell_x(int c) { return cells().left[at(c)] + 15; }
  static int cell_y(int c) { return cells().top[at(c)] + 3; }

  void draw() {
    ClearDrawScreen();
    t::clear_drawn_text();
    bout_screen_draw(a, b);
  }

  int a = 0, b = 0;
};

TEST_F(BoutScreenTest, TypicalBoutDrawsHeaderLinesRunningOrderAndArena) {
  RikisiRecord& ra = rec(a);
  ra.touzai = 1;
  ra.banduke_nameid = 4;
  ra.banduke_suuji = 3;
  ra.age = 27;
  ra.hometown_no = 5;
  ra.heyaID = 3;
  ra.offer_today = 1;
  ra.winflag[0] = ra.winflag[1] = 1;
  ra.lostflag[2] = 1;
  RikisiRecord& rb = rec(b);
  rb.touzai = 2;
  rb.banduke_nameid = 2;
  rb.banduke_suuji = 0;
  rec(2 * 20 + 1).winflag[3] = 1;  // the right wrestler of bout 20 won today
  bout_context.stamina_self = 120;
  bout_context.stamina_opp = 95;
  bout_context.joutai_self = 1;
  bout_context.balance_self = 20;
  copies_take();
  draw();

  const unsigned grey = GetColor(190, 190, 190), black = GetColor(0, 0, 0);
  expect_drawn("E5575", 12, 6, grey, 12);
  expect_drawn("E5579 5", 93, 24, grey, 12);
  expect_drawn("E5594", 3, 36, grey);
  expect_drawn("E5618 4", 3 + find_drawn("E5594")->width + 8, 36, grey);  // a half-width space after the name
  expect_drawn("E5620", 187, 24, grey);
  expect_drawn("E5624 K4 3", 203, 24, grey);
  expect_drawn("E5630 R50", 187, 40, GetColor(0, 230, 0));
  expect_drawn("E5634 27", 187, 56, grey);
  expect_drawn("E5636 2 1", 187, 72, grey);
  expect_drawn("E5638 Aomori", 187, 88, grey);
  expect_drawn("E5640 Kita", 187, 104, grey);
  expect_drawn("E5626", 411, 24, grey);
  expect_drawn("E5627 K2", 427, 24, grey);
  expect_drawn("E5633 R51", 411, 40, GetColor(0, 230, 0));
  // Rows show bouts 16..35 with the current one in row 9; 14 bouts remain after it.
  expect_drawn("E5581 14", cells().left[0], cells().top[0] - 18, black, 12);
  expect_drawn("E5589 R32", cell_x(0), cell_y(0), black, 12);
  expect_drawn("E5590 R71", cell_x(39), cell_y(39), black, 12);
  EXPECT_EQ(t::pixel(cells().left[18] + 2, cells().top[18] + 8), kRed);
  EXPECT_EQ(t::pixel(cells().right[19] - 1, cells().top[19] + 8), kRed);
  EXPECT_EQ(t::pixel(cells().right[9] - 1, cells().top[9] + 8), kRed);  // bout 20's winner
  EXPECT_NE(t::pixel(cells().left[8] + 2, cells().top[8] + 8), kRed);
  EXPECT_EQ(t::pixel(600, 300), kArena);
  // Black, not grey: the stamina lines lie on the ring and the portraits.
  expect_drawn("E5646 120", 187, 120, black);
  expect_drawn("E5647 95", 535, 120, black);
  EXPECT_EQ(bout_context.disp_joutai_left, 1);
  EXPECT_EQ(bout_context.disp_balance_left, 20);
}

struct WindowCase {
  int count, index;
  int first_bout, left_entry;
};

TEST_F(BoutScreenTest, RunningOrderWindowStaysInsideTheDay) {
  // clang-format off
  const WindowCase cases[] = {
      {40, 0, 0, 5587},  {40, 9, 0, 5587},   {40, 10, 1, 5589}, {40, 28, 19, 5589},
      {40, 29, 20, 5591}, {40, 39, 20, 5591}, {12, 5, 0, 5587},  {12, 11, 0, 5591},
  };
  // clang-format on
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " bouts, bout " + std::to_string(c.index));
    running_order(c.count, c.index);
    draw();
    const int row = c.index - c.first_bout;
    EXPECT_TRUE(drawn_at(entry_name(c.left_entry) + " R" + std::to_string(2 * c.first_bout), cell_x(0), cell_y(0)));
    EXPECT_EQ(t::pixel(cells().left[at(2 * row)] + 2, cells().top[at(2 * row)] + 8), kRed);
    EXPECT_EQ(t::pixel(cells().right[at(2 * row + 1)] - 1, cells().top[at(2 * row + 1)] + 8), kRed);
    const int shown = std::min(20, c.count - c.first_bout);
    EXPECT_NE(text_at(cell_x(2 * shown - 1), cell_y(2 * shown - 1)), "");
    if (shown < 20) {
      EXPECT_EQ(find_at(cell_x(2 * shown), cell_y(2 * shown)), nullptr);
    }
    rec(a).kansenflag = 0;
  }
}

TEST_F(BoutScreenTest, DefaultWinLeavesTheRightCellEmptyAndTheLastTopBoutIsNamed) {
  running_order(30, 29);
  day_bout_b[25] = kNoOpponent;
  rec(a).banduke_nameid = 0;
  draw();
  // Rows show bouts 10..29: bout 25 in row 15.
  EXPECT_TRUE(drawn_at("E5591 R50", cell_x(30), cell_y(30)));
  EXPECT_EQ(find_at(cell_x(31), cell_y(31)), nullptr);
  EXPECT_NE(t::pixel(cells().right[31] - 1, cells().top[31] + 8), kRed);
  expect_drawn("E5580", cells().left[0], cells().top[0] - 18, GetColor(0, 0, 0), 12);
}

TEST_F(BoutScreenTest, ExtraBoutOrPlayerSideKeepsTheColumnBlack) {
  for (const bool extra : {true, false}) {
    extra_bout_flag = extra ? 1 : 0;
    rec(b).sousaflag = extra ? 0 : 1;
    draw();
    EXPECT_EQ(find_entry(5589), nullptr);
    EXPECT_EQ(t::pixel(50, 300), 0u);
    expect_drawn("E5575", 12, 6, GetColor(190, 190, 190), 12);
  }
}

TEST_F(BoutScreenTest, UnshownBoutDrawsOnlyTheStaminaLines) {
  rec(a).kansenflag = 0;
  bout_filters.fill(0);
  acting_rikisi = b;
  other_rikisi = a;
  bout_context.stamina_self = -3;  // b exhausted
  bout_context.stamina_opp = 40;
  bout_context.disp_joutai_left = 7;
  draw();
  std::vector<std::string> texts;
  for (const auto& d : t::drawn_text()) texts.push_back(d.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"E5644 40", "E5645 -3", "E5651"}));
  expect_drawn("E5651", 535, 120, GetColor(230, 0, 0));
  EXPECT_EQ(bout_context.disp_joutai_left, 7);  // display copies untouched
  EXPECT_EQ(t::pixel(600, 300), 0u);
}

// ---- the arena with pictures of one colour each --------------------------------------
class ArenaTest : public BoutScreenTest {
 protected:
  void SetUp() override {
    BoutScreenTest::SetUp();
    for (int slot = 32; slot <= 53; ++slot) {
      ClearDrawScreen();
      DrawBox(0, 0, 640, 480, colour(slot), 1);
      const std::string name = "solid" + std::to_string(slot) + ".png";
      ASSERT_TRUE(t::save_frame_png((folder / name).string()));
      asset_handle[at(slot)] = LoadGraph(name.c_str());
      ASSERT_NE(asset_handle[at(slot)], -1);
    }
    for (int slot = 49; slot <= 51; ++slot) asset_handle[at(slot)] = -1;  // arms and heads: not these
  }
  static unsigned colour(int slot) { return GetColor(slot * 4, 255 - slot, 90); }
  static unsigned rgb(int slot) { return (unsigned(slot * 4) << 16) | (unsigned(255 - slot) << 8) | 90u; }
};

struct FigureCase {
  const char* what;
  int balance, joutai, dazed_side, phase, ring_pos;
  int slot, centre_x;  // the left figure's picture and the x of its centre
};

TEST_F(ArenaTest, LeftFigureFollowsBalancePostureAndRingPosition) {
  const FigureCase cases[] = {
      {"balance 0", 0, 1, 0, kKumiai, 0, 38, 320},
      {"balance 3", 3, 1, 0, kKumiai, 0, 40, 320},
      {"balance at the start", 10, 1, 0, kKumiai, 0, 33, 336},
      {"balance 6", 6, 0, 0, kKumiai, 0, 32, 336},
      {"startled, low", 10, 2, 1, kKumiai, 0, 44, 336},
      {"startled right side only", 10, 2, 2, kKumiai, 0, 34, 336},
      {"apart", 10, 0, 0, kHanare, 0, 32, 320},
      {"ring edge", 10, 1, 0, kKumiai, -4, 33, 208},
      {"other edge", 10, 1, 0, kKumiai, 4, 33, 464},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.what);
    bout_context.balance_self = c.balance;
    bout_context.joutai_self = c.joutai;
    bout_context.balance_opp = 10;
    disp_side = c.dazed_side;
    bout_context.phase = c.phase;
    bout_context.ring_pos = c.ring_pos;
    draw();
    EXPECT_EQ(t::pixel(c.centre_x, 300), rgb(c.slot));
  }
}

// A figure pushed to the ring's edge is cut at the ring's box: none of it
// reaches the left column.
TEST_F(ArenaTest, AFigureAtTheRingsEdgeStaysInsideTheRing) {
  bout_context.balance_self = 10;
  bout_context.joutai_self = 1;
  bout_context.balance_opp = 10;
  disp_side = 0;
  bout_context.phase = kKumiai;
  bout_context.ring_pos = -4;
  draw();
  EXPECT_EQ(t::pixel(190, 300), rgb(33));  // the figure, 182..235 wide, inside the ring from x 187
  EXPECT_NE(t::pixel(185, 300), rgb(33));
}

TEST_F(ArenaTest, RightFigureMirrorsAndSizesShrinkPicturesFromTheBottom) {
  acting_rikisi = b;  // the right side's values are the actor's
  other_rikisi = a;
  bout_context.balance_self = 0;
  bout_context.balance_opp = 10;
  bout_context.joutai_opp = 0;
  bout_context.phase = kKumiai;
  disp_side = 0;
  rikisi_bout_copy[0].nouryoku.sinchou = 160;  // hA 40
  rikisi_bout_copy[0].nouryoku.taijuu = 100;   // wA 75
  draw();
  EXPECT_EQ(t::pixel(480, 300), rgb(39));  // b off balance
  EXPECT_EQ(t::pixel(348, 247), rgb(32));  // a's figure: 347..400 wide, from y 246
  EXPECT_NE(t::pixel(345, 300), rgb(32));
  EXPECT_NE(t::pixel(360, 244), rgb(32));
  EXPECT_EQ(t::pixel(263, 161), rgb(52));  // a's portrait: 262..315, from y 160
  EXPECT_NE(t::pixel(260, 200), rgb(52));
  EXPECT_EQ(t::pixel(520, 200), rgb(53));
  EXPECT_EQ(bout_context.disp_balance_right, 0);
  EXPECT_EQ(bout_context.disp_balance_left, 10);
}

// ---- the side panels -------------------------------------------------------------------
class PanelTest : public BoutScreenTest {
 protected:
  void SetUp() override {
    BoutScreenTest::SetUp();
    basho_count = 3;
    portrait_on = 0;
    rec(a).aite_win[at(b)] = 4;
    rec(a).aite_lost[at(b)] = 2;
    rec(a).nouryoku.sinchou = 183;
    rec(a).hometown_no = 5;
    rec(a).heyaID = 3;
    copies_take();
  }
  void draw_first(bool vs = false) {
    ClearDrawScreen();
    t::clear_drawn_text();
    if (vs) {
      bout_rikisi_panel_draw_vs(a, -187, b);
    } else {
      bout_rikisi_panel_draw(a, -187);
    }
  }
  static bool row_empty(int y) {
    for (const auto& d : t::drawn_text()) {
      if (d.y == y && d.x >= 266 && d.x < 354) return false;
    }
    return true;
  }
};

TEST_F(PanelTest, FirstPanelDrawsProfileStripHistoryAndAbilities) {
  results_file({block_of({{1, true, "oshi"}}, true), block_of({{2, true, "yori"}, {9, false, "hata"}})});
  draw_first();
  const unsigned grey = GetColor(190, 190, 190), black = GetColor(0, 0, 0), white = GetColor(255, 255, 255);
  expect_drawn("E8695 Aomori", 0, 56, grey);
  expect_drawn("E8696 Kita", 0, 72, GetColor(0, 230, 0));
  expect_drawn("E8699", 266, 0, black, 12);
  expect_drawn("E8703", 279, 61, black, 12);
  expect_drawn("E8704 4 2", 266, 77, black, 12);
  expect_drawn("E8705", 279, 93, black, 12);
  // The newest tournament: both meetings in one row, a win's mark at the
  // strip's left and its technique after it, a loss's technique there and
  // its mark ending at the strip's right edge; the older one met another
  // holder of b's slot.
  expect_drawn("E8708", 268, 125, white, 12);
  // A half-width space after the mark: "E8708" begins with a letter.
  EXPECT_TRUE(drawn_at("E8709 yori", 268 + find_entry(8708)->width + 6, 125));
  expect_drawn("E8711", 354 - find_entry(8711)->width, 125, white, 12);
  EXPECT_EQ(text_at(268, 125), "E8712 hata");
  expect_drawn("E8713", 270, 141, black, 12);
  EXPECT_TRUE(row_empty(157));  // the third tournament is not in the file
  expect_drawn("E8725 183", 0, 104, grey, 12);
  expect_drawn("E8741 0", 100, 104, grey, 12);  // first line of the second column (migisibori)
  EXPECT_TRUE(drawn_at("E8761 0", 200, 216));   // the last throw
  EXPECT_EQ(t::pixel(300, 360), 0x687E52u);     // the strip's box
}

// The strip names the kimarite the text table pairs with the stored
// technique, not the stored text: a past tournament's win, and this
// tournament's loss in the panel against the opponent.
TEST_F(PanelTest, MeetingsNameTheKimariteNotTheStoredText) {
  kimarite_pair_set();
  results_file({block_of({{2, true, kStoredForce}})});
  rec(a).aite[1] = b;
  rec(a).lostflag[1] = 1;
  put(rec(a).kimarite[1], kStoredForce);
  month = 11;
  for (const bool vs : {false, true}) {
    SCOPED_TRACE(vs ? "against the opponent" : "plain");
    draw_first(vs);
    EXPECT_EQ(times_drawn_holding(kShownYorikiri), vs ? 2 : 1);
    EXPECT_EQ(times_drawn_holding(kStoredForce), 0);
  }
}

TEST_F(PanelTest, MissingOrShortResultsFileLeavesTheRowsEmpty) {
  for (const bool file : {false, true}) {
    SCOPED_TRACE(file ? "short file" : "no file");
    if (file) folder.write_file("data/rikisibetukiroku.dat", std::string(1000, '\x01'));
    draw_first();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(row_empty(125 + 16 * i)) << i;
    EXPECT_TRUE(drawn_at("E8704 4 2", 266, 77));
    EXPECT_TRUE(drawn_at("E8725 183", 0, 104));
    EXPECT_EQ(game_state, kGameStateRunning);
  }
}

TEST_F(PanelTest, VsPanelShowsThisTournamentsMeetingOutsideMonthEight) {
  rec(a).aite[1] = b;
  rec(a).lostflag[1] = 1;
  put(rec(a).kimarite[1], "tuki");
  for (const int m : {8, 11}) {
    SCOPED_TRACE(m);
    month = m;
    draw_first(true);
    if (m == 8) {
      EXPECT_TRUE(drawn_at("E9012", 279, 93));
      EXPECT_TRUE(drawn_at("E9013", 279, 109));
      EXPECT_EQ(find_entry(9014), nullptr);
    } else {
      EXPECT_TRUE(drawn_at("E9014", 279, 93));
      expect_drawn("E9020", 354 - find_entry(9020)->width, 109, GetColor(255, 255, 255), 12);
      EXPECT_TRUE(drawn_at("E9021 tuki", 268, 109));
    }
    EXPECT_TRUE(drawn_at("E9002 Aomori", 0, 56));
    EXPECT_TRUE(drawn_at("E9011 4 2", 266, 77));
  }
}

struct TacticCase {
  const char* what;
  int play_mode, view_all, operated, own;
  std::string text;
  int x;
};

TEST_F(PanelTest, TacticLineFollowsOperatorModeAndView) {
  put(waza_pattern_table.names[at(rec(b).sakusen)], "Push");
  const TacticCase cases[] = {
      {"operated by the player", 1, 1, 1, 0, "E8766", 407},
      {"all stables shown", 0, 1, 0, 0, "E8767 Push", 407},
      {"own stable", 1, 0, 0, 1, "E8767 Push", 407},
      {"another stable, details shown", 1, 1, 0, 0, "E8772 Push", 359},
      {"no tactic in play mode 2", 2, 1, 0, 0, "", 0},
  };
  for (const TacticCase& c : cases) {
    SCOPED_TRACE(c.what);
    game_mode[kGameModePlayMode] = c.play_mode;
    show_other_heya_details = c.view_all;
    rikisi_bout_copy[1].sousaflag = static_cast<std::int8_t>(c.operated);
    rikisi_bout_copy[1].heyaID = static_cast<std::int8_t>(c.own ? own_heya : 9);
    sakusen_table[at(b)].mode = sakusen_mode::kitei;
    ClearDrawScreen();
    t::clear_drawn_text();
    bout_rikisi_panel_draw(b, 172);
    bool found = false;
    for (const auto& d : t::drawn_text()) {
      if (d.y != 90) continue;
      found = true;
      EXPECT_EQ(d.text, c.text);
      EXPECT_EQ(d.x, c.x);
      EXPECT_EQ(d.color, c.operated ? GetColor(230, 0, 0) : GetColor(190, 190, 190));
    }
    EXPECT_EQ(found, !c.text.empty());
    EXPECT_EQ(find_entry(8699), nullptr);  // no strip on the second panel
  }
}

TEST_F(PanelTest, PortraitIsLoadedAndReleasedEachDraw) {
  portrait_on = 1;
  for (const int s : {a, b}) ASSERT_TRUE(folder.copy_supplied("rikisigraph/rikisi" + std::to_string(s) + ".png"));
  t::record_calls(true);
  draw_first();
  bout_rikisi_panel_draw(b, 172);
  int loads = 0, releases = 0;
  for (const std::string& c : t::calls()) {
    loads += c == "LoadGraph";
    releases += c == "DeleteGraph";
  }
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(releases, 2);
}

// A portrait that would reach past the screen's right edge is narrowed to
// end at the edge rather than cut there: the second panel's heavy wrestler.
TEST_F(PanelTest, APortraitPastTheRightEdgeIsNarrowedToEndAtIt) {
  portrait_on = 1;
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, GetColor(40, 200, 90), 1);
  std::filesystem::create_directories(folder / "rikisigraph");
  ASSERT_TRUE(t::save_frame_png((folder / ("rikisigraph/rikisi" + std::to_string(b) + ".png")).string()));
  const std::pair<int, int> cases[] = {{250, 640}, {200, 630}};  // weight, the portrait's right end
  for (const auto& [taijuu, right] : cases) {
    SCOPED_TRACE(taijuu);
    rec(b).nouryoku.taijuu = taijuu;
    copies_take();
    t::record_drawing(true);
    bout_rikisi_panel_draw(b, 172);
    const t::DrawOp* portrait = nullptr;
    for (const t::DrawOp& op : t::drawing_ops()) {
      if (op.kind == t::DrawOp::Kind::picture && op.picture.find("rikisi" + std::to_string(b)) != std::string::npos)
        portrait = &op;
    }
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->x1, 527);
    EXPECT_EQ(portrait->x2, right);
    t::record_drawing(false);
  }
}

// ---- both languages with the real tables and pictures ------------------------------------
class LanguageTest : public BoutScreenTest {
 protected:
  void SetUp() override {
    BoutScreenTest::SetUp();
    ASSERT_TRUE(folder.copy_supplied("graph")) << "build the 'supplied' target first";
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    ASSERT_TRUE(folder.copy_supplied("lang"));
    assets_load();
  }
  void world_for_pictures() {
    running_order(40, 30);
    put(sikona_table[at(a)], "Asahiyama");
    put(sikona_table[at(b)], "Kotokaze");
    rec(a).banduke_nameid = 1;
    rec(a).touzai = 1;
    rec(b).banduke_nameid = 3;
    rec(b).touzai = 2;
    rec(a).age = 29;
    rec(b).age = 24;
    rec(a).hometown_no = 5;
    put(hometown_table[6], "Americas Dominican Republic");  // the longest English name
    rec(b).hometown_no = 6;
    rec(a).heyaID = 3;
    rec(b).heyaID = 3;
    rec(a).nouryoku.sinchou = 188;
    rec(a).nouryoku.taijuu = 172;
    rec(b).nouryoku.sinchou = 181;
    rec(b).nouryoku.taijuu = 148;
    for (const NouryokuColumn& c : nouryoku_csv_columns) rec(a).nouryoku.*c.value = 87;
    rec(a).nouryoku.sinchou = 188;
    rec(a).nouryoku.taijuu = 172;
    copies_take();
    arena_state();
    bout_context.phase = kKumiai;
    bout_context.stamina_self = 412;
    bout_context.stamina_opp = -6;
  }
  // A bout under way: the ring position, the balances, the grips and both
  // portraits shown.
  void arena_state() {
    BoutContext& c = bout_context;
    c.ring_pos = 1;
    c.balance_self = 10;
    c.balance_opp = 3;
    c.joutai_self = 1;
    c.migite_self = kSitate;
    c.hidarite_self = kUwate;
    c.migite_opp = kUwate;
    c.hidarite_opp = kSasi;
    portrait_on = 1;
    asset_handle[52] = LoadGraph(("rikisigraph/rikisi" + std::to_string(a) + ".png").c_str());
    asset_handle[53] = LoadGraph(("rikisigraph/rikisi" + std::to_string(b) + ".png").c_str());
  }
};

TEST_F(LanguageTest, EnglishAndJapaneseFramesFitTheScreen) {
  for (const std::uint8_t lang : {1, 0}) {
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    world_for_pictures();
    const std::string name = lang == 1 ? "eng" : "jpn";
    draw();
    EXPECT_NE(find_drawn(ui(5575)), nullptr);
    EXPECT_TRUE(frame_keep("bout_screen_" + name));
    ClearDrawScreen();
    DrawBox(0, 0, 639, 479, GetColor(0, 0, 0), 1);
    bout_rikisi_panel_draw(a, -187);
    bout_rikisi_panel_draw(b, 172);
    EXPECT_TRUE(frame_keep("bout_panels_" + name));
    SetFontSize(16);
    check_drawn_text();
  }
}

}  // namespace

namespace {

// The two stamina lines read alike but for the acting side's mark, in both
// languages: before the first exchange (the bout's state holds no stamina
// yet) each shows the stamina its wrestler starts from, not 0, and then what
// the bout has left him.
TEST_F(LanguageTest, TheStaminaLinesReadAlikeFromTheIntroOn) {
  for (const std::uint8_t lang : {0, 1}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    world_for_pictures();
    const auto line = [lang](bool acting, int value) {
      return plat::cp932_from_utf8(std::string(acting ? "*" : "") + (lang == 0 ? "スタミナ" : "Stamina ") +
                                   std::to_string(value));
    };
    // As the bout's state starts: a acts until the charge says otherwise.
    bout_steps = 0;
    bout_context.stamina_self = bout_context.stamina_opp = 0;
    acting_rikisi = a;
    other_rikisi = b;
    rec(a).nouryoku.sutamina = 124;
    rec(b).nouryoku.sutamina = 161;
    draw();
    EXPECT_TRUE(frame_keep(std::string("bout_screen_intro_") + (lang == 0 ? "jpn" : "eng")));
    EXPECT_EQ(text_at(187, 120), line(true, 124));
    EXPECT_EQ(text_at(535, 120), line(false, 161));
    // Three exchanges on, b acting.
    bout_steps = 3;
    acting_rikisi = b;
    other_rikisi = a;
    bout_context.stamina_self = 150;
    bout_context.stamina_opp = 98;
    draw();
    EXPECT_EQ(text_at(187, 120), line(false, 98));
    EXPECT_EQ(text_at(535, 120), line(true, 150));
  }
}

// A tall man's portrait would reach the ring's top row: the portraits start
// below the stamina lines, which stay at their places, for men of every
// height from the one whose portrait first reaches the row.
TEST_F(LanguageTest, TheStaminaLinesStayClearOfATallMansPortrait) {
  fonts_create();
  layout_check(true);
  for (const std::uint8_t lang : {0, 1}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    world_for_pictures();
    arena_state();
    bout_steps = 3;
    bout_context.stamina_self = -22;
    bout_context.stamina_opp = 999;
    for (const int sinchou : {196, 205, 230}) {
      SCOPED_TRACE(sinchou);
      rec(a).nouryoku.sinchou = rec(b).nouryoku.sinchou = sinchou;
      copies_take();
      draw();
      present_frame();
      EXPECT_NE(text_at(187, 120), "");
      EXPECT_NE(text_at(535, 120), "");
    }
    frame_keep(std::string("bout_screen_tall_") + (lang == 0 ? "jpn" : "eng"));
  }
}

// The screen and every panel as a player sees them on the world with the
// longest data of each language: the two side panels, the panels against
// the opponent with a meeting this tournament, the grip diagram, each phase
// of the arena, and the first and last bout of a day's running order.
TEST_F(LanguageTest, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    for (const int index : {0, 39}) {
      running_order(40, index);
      rec(b).banduke_nameid = 4;  // a maegashira of number 17
      copies_take();
      arena_state();
      for (const int phase : {kHanare, kKumiai}) {
        bout_context.phase = phase;
        bout_context.stamina_self = -99;
        bout_context.stamina_opp = 999;
        draw();
        present_frame();
      }
      // A meeting in each of the last two tournaments and in this one, won
      // and lost, by the technique of the longest name.
      const std::string technique = longest_kimarite_tag();
      results_file({block_of({{2, true, technique.c_str()}}), block_of({{5, false, technique.c_str()}})});
      basho_count = 2;
      rec(a).aite[1] = b;
      rec(a).winflag[1] = index == 0 ? 1 : 0;
      rec(a).lostflag[1] = index == 0 ? 0 : 1;
      put(rec(a).kimarite[1], technique.c_str());
      ClearDrawScreen();
      bout_rikisi_panel_draw(a, -187);
      bout_rikisi_panel_draw(b, 172);
      present_frame();
      ClearDrawScreen();
      bout_rikisi_panel_draw_vs(a, -187, b);
      bout_rikisi_panel_draw_vs(b, 172, a);
      present_frame();
    }
  });
}

}  // namespace
