// The screen frame, the tabs, the fixed buttons and the hit tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Leaves the mouse at (x, y) with `buttons` held, as a press that a wait has
// just returned on.
void hold_mouse(int x, int y, int buttons) {
  Sleep(1);  // the wait the press comes in, which lets the one before go
  plat::test::queue_mouse_up(MOUSE_INPUT_LEFT | MOUSE_INPUT_RIGHT);
  plat::test::queue_mouse_move(x, y);
  if (buttons != 0) plat::test::queue_mouse_down(buttons);
  while (plat::test::queued_events() > 0) {
    GetMouseInput();
    ProcessMessage();
  }
}

class FrameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    plat::test::set_close_when_dry(false);
    click_tables_fill();
  }

  // The pictures and fonts the frame draws with, and a synthetic text table:
  // "E<n>" for lines, formats that name themselves and echo their argument.
  void load_frame_assets() {
    load_pictures();
    use_synthetic_text();
  }
  void load_pictures() {
    for (const char* f : {"button.png", "button_mouse.png", "button_kensaku.png", "button_up.png", "button_down.png"}) {
      ASSERT_TRUE(folder.copy_supplied(std::string("graph/") + f)) << "build the 'supplied' target first";
    }
    fonts_create();
    assets_load();
  }
  static void use_synthetic_text() {
    for (int e = 6395; e <= 6425; ++e) set_entry(e, entry_name(e));
    set_entry(6398, "Y%d");
    set_entry(6424, "D%d");
    for (int e = 6426; e <= 6445; ++e) set_entry(e, "F" + std::to_string(e) + ":%s");
    set_entry(6427, "K%s");  // the corner button is 32 pixels wide
    for (std::size_t r = 0; r < caption_table.size(); ++r) {
      caption_table[r] = {};
      const std::string c = "c" + std::to_string(r);
      c.copy(caption_table[r].data(), c.size());
    }
  }

  // The first text drawn at height y to the right of `left` (nullptr none).
  static const DrawnText* drawn_at_y_right_of(int y, const DrawnText* left) {
    if (left == nullptr) return nullptr;
    for (const auto& t : plat::test::drawn_text()) {
      if (t.y == y && t.x > left->x) return &t;
    }
    return nullptr;
  }

  static bool any_drawn_starting(const std::string& prefix) {
    for (const auto& t : plat::test::drawn_text()) {
      if (t.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // The colour of a picture's pixel, drawn alone on a black screen.
  static std::uint32_t picture_pixel(int slot, int px, int py) {
    ClearDrawScreen();
    DrawGraph(0, 0, asset_handle[slot], 1);
    return plat::test::pixel(px, py);
  }
};

std::vector<int> table_a_hits() {
  std::vector<int> hits;
  for (int i = 0; i < 40; ++i) {
    if (ui_button_a_clicked(i) == 1) hits.push_back(i);
  }
  return hits;
}

TEST_F(FrameTest, ButtonTableAHitsAreInclusiveWithAGapBetweenColumnsAndRows) {
  struct Case {
    int x, y;
    std::vector<int> hits;
  };
  // clang-format off
  const Case cases[] = {
      {91, 100, {}},    // between the columns
      {90, 114, {0}},   // bottom-right corner of rectangle 0
      {90, 115, {}},    // between the rows
      {90, 116, {2}},
      {3, 97, {0}},     // top-left corner
      {2, 97, {}},
      {92, 97, {1}},
      {183, 475, {39}},
      {184, 475, {}},
      {183, 476, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    hold_mouse(c.x, c.y, MOUSE_INPUT_LEFT);
    EXPECT_EQ(table_a_hits(), c.hits) << c.x << "," << c.y;
    EXPECT_EQ(mouse_x, c.x);
    EXPECT_EQ(mouse_y, c.y);
  }
  hold_mouse(90, 114, MOUSE_INPUT_RIGHT);
  EXPECT_TRUE(table_a_hits().empty());  // the left panel reports the left button only
  EXPECT_EQ(mouse_buttons, MOUSE_INPUT_RIGHT);
}

TEST_F(FrameTest, HitTestsReportButtonsAsEachPromises) {
  enum Probe { kRect, kTableB, kTab1, kTabRowFrom1, kCornerCaption, kCaptionLeft, kCaptionAny, kPanelNext, kPanelRow };
  auto run = [](Probe t) -> int {
    switch (t) {
      case kRect: return ui_rect_clicked(10, 20, 30, 40);
      case kTableB: return ui_button_b_clicked(39);  // (556, 635, 349, 364)
      case kTab1: return ui_tab_heya_clicked();      // x 93-182, y 5-20
      case kTabRowFrom1: return static_cast<int>(ui_tab_row_clicked(kTabHeya));
      case kCornerCaption: return ui_corner_caption_button_clicked();  // x 598-630, y 62-77
      case kCaptionLeft: return ui_caption_button_left_clicked("x", 10, 20, 30, 40);
      case kCaptionAny: return ui_caption_button_clicked("x", 10, 20, 30, 40);
      case kPanelNext: return ui_panel_next_arrow_clicked();   // x 166-183, y 78-95
      case kPanelRow: return ui_panel_row_clicked(2) ? 1 : 0;  // slots 4 and 5: x 3-90 and 92-183, y 135-152
    }
    return -1;
  };
  constexpr int L = MOUSE_INPUT_LEFT, R = MOUSE_INPUT_RIGHT;
  struct Case {
    Probe test;
    int x, y, buttons, expected;
  };
  // clang-format off
  const Case cases[] = {
      {kRect, 30, 40, L, 1},   {kRect, 31, 40, L, 0},    {kRect, 30, 41, L, 0},  {kRect, 10, 20, R, 2},
      {kRect, 9, 20, R, 0},    {kRect, 20, 30, L | R, 1}, {kRect, 5, 5, L | R, 0},  // left wins, even outside
      {kRect, 20, 30, 0, 0},   {kTableB, 635, 364, L, 1}, {kTableB, 556, 349, R, 2}, {kTableB, 555, 349, L, 0},
      {kTab1, 182, 20, L, 1},  {kTab1, 93, 5, L, 1},      {kTab1, 183, 20, L, 0},   {kTab1, 100, 21, L, 0},
      {kTab1, 100, 10, R, 0},  {kTabRowFrom1, 100, 10, L, 0}, {kTabRowFrom1, 632, 10, L, 7},
      {kTabRowFrom1, 633, 10, L, 0}, {kTabRowFrom1, 3, 5, L, 1},
      {kCornerCaption, 630, 77, L, 1}, {kCornerCaption, 631, 77, L, 0}, {kCornerCaption, 600, 70, R, 0},
      {kCaptionLeft, 30, 40, L, 1}, {kCaptionLeft, 30, 40, R, 0}, {kCaptionAny, 30, 40, R, 2},
      {kPanelNext, 183, 95, L, 1}, {kPanelNext, 165, 95, L, 0},
      {kPanelRow, 3, 135, L, 1},   {kPanelRow, 183, 152, L, 1}, {kPanelRow, 91, 140, L, 0},  // between its slots
      {kPanelRow, 90, 153, L, 0},  {kPanelRow, 3, 134, L, 0},   {kPanelRow, 92, 140, R, 0},  // the left button only
  };
  // clang-format on
  for (const Case& c : cases) {
    hold_mouse(c.x, c.y, c.buttons);
    EXPECT_EQ(run(c.test), c.expected) << "test " << c.test << " at " << c.x << "," << c.y << " buttons " << c.buttons;
  }
  for (int tab = 0; tab < kTabCount; ++tab) EXPECT_EQ(static_cast<int>(ui_tab_screen_id(tab)), tab + 1);
}

TEST_F(FrameTest, NothingIsHitWhileTheWindowIsInactiveInWindowMode) {
  auto all_tests_hit = [] {
    return ui_rect_clicked(0, 0, 639, 479) == 1 && ui_button_a_clicked(0) == 1 &&
           ui_caption_button_clicked("x", 0, 0, 639, 479) == 1;
  };
  auto none_hit = [] {
    return ui_rect_clicked(0, 0, 639, 479) == 0 && ui_button_a_clicked(0) == 0 &&
           ui_caption_button_clicked("x", 0, 0, 639, 479) == 0 &&
           ui_caption_button_left_clicked("x", 0, 0, 639, 479) == 0;
  };
  hold_mouse(50, 100, MOUSE_INPUT_LEFT);
  plat::test::set_active(false);
  EXPECT_TRUE(all_tests_hit());  // full screen: the active flag is not consulted

  restart_kit([] { ChangeWindowMode(1); });
  plat::test::set_close_when_dry(false);
  hold_mouse(50, 100, MOUSE_INPUT_LEFT);
  EXPECT_TRUE(all_tests_hit());
  plat::test::set_active(false);
  mouse_x = mouse_y = -7;
  EXPECT_TRUE(none_hit());
  EXPECT_EQ(mouse_x, -7);  // the mouse is not even read
  plat::test::set_active(true);
  EXPECT_TRUE(all_tests_hit());
}

TEST_F(FrameTest, SeasonAndDayLinesByMonthAndDay) {
  struct Case {
    int month, day, season, day_line;
  };
  // clang-format off
  const Case cases[] = {
      {1, 1, 6399, 0},     {1, 10, 6399, 0},    {1, 11, 6400, 6423}, {1, 12, 6400, 6424}, {1, 24, 6400, 6424},
      {1, 25, 6400, 6425}, {1, 26, 6401, 0},    {3, 11, 6409, 6423}, {5, 1, 6411, 0},     {7, 25, 6415, 6425},
      {9, 18, 6418, 6424}, {11, 30, 6422, 0},   {2, 11, 6402, 0},    {4, 18, 6403, 0},    {6, 1, 6404, 0},
      {8, 25, 6405, 0},    {10, 11, 6406, 0},   {12, 26, 6407, 0},   {0, 11, 0, 0},       {13, 11, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ui_season_line_entry(c.month, c.day), c.season) << c.month << "/" << c.day;
    EXPECT_EQ(ui_day_line_entry(c.month, c.day), c.day_line) << c.month << "/" << c.day;
  }
}

TEST_F(FrameTest, FrameDrawsItsLinesInPlace) {
  load_frame_assets();
  const unsigned int text_grey = GetColor(190, 190, 190);
  year = 12;
  month = 9;
  day = 18;
  ui_frame_draw();
  expect_drawn("E6395", 3, 24, text_grey, 12);
  expect_drawn("Y12", 93, 24, text_grey, 12);
  expect_drawn("E6418", 3, 36, text_grey, 16);
  // The day a half-width space after the tournament's name.
  const auto after_season = [](const char* season) { return 3 + find_drawn(season)->width + 8; };
  expect_drawn("D8", after_season("E6418"), 36, text_grey, 16);
  const int tab_x[] = {3, 93, 183, 273, 363, 453, 543};
  for (int tab = 0; tab < kTabCount; ++tab) {
    expect_drawn("F" + std::to_string(6429 + tab) + ":c" + std::to_string(tab + 2), tab_x[tab] + 6, 7,
                 GetColor(0, 0, 0), 12);
  }
  EXPECT_EQ(game_state, 0);

  // The mode line by play_mode and own_heya_only; the day line on days 11 and 25.
  struct Mode {
    int play_mode, own_heya_only;
    const char* line;  // nullptr: none
    int day;
    const char* day_line;
  };
  for (const Mode m : {Mode{1, 0, "E6396", 11, "E6423"}, Mode{1, 1, "E6396", 25, "E6425"},
                       Mode{0, 1, "E6397", 26, nullptr}, Mode{2, 0, nullptr, 10, nullptr}}) {
    plat::test::clear_drawn_text();
    game_mode[kGameModePlayMode] = m.play_mode;
    game_mode[kGameModeOwnHeyaOnly] = m.own_heya_only;
    day = m.day;
    ui_frame_draw();
    for (const char* e : {"E6395", "E6396", "E6397"}) {
      EXPECT_EQ(find_drawn(e) != nullptr, m.line != nullptr && std::string(e) == m.line)
          << e << " mode " << m.play_mode;
    }
    if (m.day_line != nullptr) expect_drawn(m.day_line, after_season("E6418"), 36, text_grey, 16);
    EXPECT_EQ(any_drawn_starting("E642") || any_drawn_starting("D"), m.day_line != nullptr) << m.day;
  }
}

// The day of a tournament follows its name a half-width space after it,
// whatever the name's length, in both languages and on every day's line,
// and ends a half-width space before the left column's edge.
TEST_F(FrameTest, TheDayLineFollowsTheTournamentNameAlike) {
  load_pictures();
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    ASSERT_TRUE(real_texts_load(lang));
    for (int m = 1; m <= 11; m += 2) {
      for (const int d : {11, 18, 25}) {
        SCOPED_TRACE(std::to_string(lang) + ": month " + std::to_string(m) + " day " + std::to_string(d));
        month = m;
        day = d;
        plat::test::clear_drawn_text();
        ui_frame_draw();
        const DrawnText* season = find_drawn(ui(ui_season_line_entry(m, d)));
        const DrawnText* day_line = drawn_at_y_right_of(36, season);
        ASSERT_NE(season, nullptr);
        ASSERT_NE(day_line, nullptr);
        EXPECT_EQ(day_line->x, season->x + season->width + ui_half_space(day_line->size));
        // A half-width space short of the left column's edge: the longest
        // names' final day smaller, the name with it.
        EXPECT_LE(day_line->x + day_line->width, 184 - ui_half_space(day_line->size));
        EXPECT_GE(day_line->size, ui_font_size(Face::normal) - 2);
        EXPECT_EQ(season->size, day_line->size);
      }
    }
  }
}

TEST_F(FrameTest, FrameGeometry) {
  load_frame_assets();
  ui_frame_draw();
  const std::uint32_t grey = 0x969696, black = 0x000000;
  struct Px {
    int x, y;
    std::uint32_t colour;
  };
  // clang-format off
  const Px cases[] = {
      // outer border
      {0, 0, grey}, {2, 2, grey}, {639, 479, grey}, {637, 240, grey}, {636, 10, black},
      // under the tab row
      {636, 21, grey}, {100, 21, grey}, {100, 23, grey}, {150, 24, black},
      // left column edge
      {183, 100, black}, {184, 100, grey}, {186, 100, grey}, {187, 100, black},
      // message strip
      {300, 365, black}, {300, 366, grey}, {300, 368, grey}, {300, 369, black}, {636, 476, black},
      // the rule under the caption lines
      {3, 55, grey}, {182, 55, grey}, {100, 54, black}, {100, 56, black},
      // right of the last tab
      {636, 12, black}, {634, 12, black},
  };
  // clang-format on
  for (const Px& p : cases) EXPECT_EQ(plat::test::pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(FrameTest, EachActiveTabShowsItsPictureAndFormatAndIsKeptAsPng) {
  load_frame_assets();
  const std::uint32_t normal = picture_pixel(18, 3, 7);
  const std::uint32_t active = picture_pixel(19, 3, 7);
  ASSERT_NE(normal, active);
  const int tab_x[] = {3, 93, 183, 273, 363, 453, 543};
  const fs::path out_dir = fs::path(SORELUND_BUILD_DIR) / "test-frames";
  fs::create_directories(out_dir);

  // The kept pictures use the game's own text table.
  ASSERT_TRUE(folder.copy_supplied("lang/lang_jpn.dat"));
  year = 3;
  month = 1;
  day = 18;
  game_mode[kGameModePlayMode] = 1;

  for (int selected = 0; selected < kTabCount; ++selected) {
    SCOPED_TRACE(selected);
    use_synthetic_text();
    plat::test::clear_drawn_text();
    ui_frame_draw();
    ui_tab_draw(selected, true);
    const bool has_active = selected != kTabSystem && selected != kTabProceed;
    for (int tab = 0; tab < kTabCount; ++tab) {
      const bool lit = has_active && tab == selected;
      EXPECT_EQ(plat::test::pixel(tab_x[tab] + 3, 12), lit ? active : normal) << "tab " << tab;
    }
    const std::string active_caption = "F" + std::to_string(6440 + selected) + ":c" + std::to_string(selected + 2);
    if (has_active) {
      expect_drawn(active_caption, tab_x[selected] + 6, 7, GetColor(0, 0, 0), 12);
    } else {
      EXPECT_EQ(find_drawn(active_caption), nullptr);
    }

    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    ui_frame_draw();
    ui_tab_draw(selected, true);
    ui_panel_caption_button_draw();
    ui_panel_prev_arrow_draw();
    ui_panel_next_arrow_draw();
    ui_corner_prev_arrow_draw();
    ui_corner_next_arrow_draw();
    EXPECT_TRUE(plat::test::save_frame_png((out_dir / ("frame_tab" + std::to_string(selected) + ".png")).string()));
  }
}

TEST_F(FrameTest, FixedButtonsDrawTheirPicturesAndCaptions) {
  load_frame_assets();
  ClearDrawScreen();
  set_entry(6426, "P%s");
  set_entry(6428, "B%s");
  ui_panel_caption_button_draw();
  ui_corner_caption_button_draw();
  ui_caption_button_draw("cap", 300, 200, 332, 215);
  const unsigned int black = GetColor(0, 0, 0);
  expect_drawn("Pc0", 114, 80, black, 12);
  expect_drawn("Kc1", 601, 64, black, 12);
  expect_drawn("Bcap", 305, 201, black, 12);
  // A caption too wide for its place starts further left, to end on the
  // 33-pixel picture: five half-widths from x 303, six from x 301.
  ClearDrawScreen();
  ui_caption_button_draw("Kset", 300, 200, 332, 215);
  expect_drawn("BKset", 303, 201, black, 12);
  ClearDrawScreen();
  ui_caption_button_draw("Kset00", 300, 200, 332, 215);
  expect_drawn("BKset00", 301, 201, black, 12);
  const std::uint32_t button = picture_pixel(20, 2, 8);
  ClearDrawScreen();
  ui_panel_prev_arrow_draw();
  ui_corner_next_arrow_draw();
  const std::uint32_t up = plat::test::pixel(148 + 9, 78 + 9);
  const std::uint32_t down = plat::test::pixel(619 + 9, 62 + 9);
  EXPECT_EQ(up, picture_pixel(22, 9, 9));
  EXPECT_EQ(down, picture_pixel(27, 9, 9));
  EXPECT_NE(up, 0u);
  EXPECT_NE(button, 0u);
}

TEST_F(FrameTest, WindowGoneWhileDrawingStopsTheFrame) {
  load_frame_assets();
  month = 1;
  day = 11;
  // Fourteen pumps for the tabs' pictures and captions, the fifteenth before the season lines.
  plat::test::set_window_gone_after_polls(15);
  ui_frame_draw();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_NE(find_drawn("F6435:c8"), nullptr);
  EXPECT_NE(find_drawn("Y0"), nullptr);
  EXPECT_EQ(find_drawn("E6400"), nullptr);
  EXPECT_EQ(find_drawn("E6423"), nullptr);

  // Gone at the first tab's picture: no caption is written.
  restart_kit();
  plat::test::set_close_when_dry(false);
  load_frame_assets();
  plat::test::set_window_gone_after_polls(1);
  ui_frame_draw();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(any_drawn_starting("F64"));

  game_state = 0;
  plat::test::clear_drawn_text();
  ui_caption_button_draw("cap", 300, 200, 332, 215);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(find_drawn("F6428:cap"), nullptr);
}

}  // namespace

namespace {

// The conversion letters of a format ("%5d of %s" gives "ds").
std::string conversions(const char* fmt) {
  std::string out;
  for (const char* p = fmt; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p != '\0' && std::strchr("-+ 0#123456789.*lh", *p) != nullptr) ++p;
    if (*p == '\0') break;
    out += *p;
  }
  return out;
}

// The supplied text tables carry exactly the arguments the frame, the prompts
// and the Gaussian draw pass.
TEST(FrameTextTest, SuppliedFormatsTakeTheArgumentsPassed) {
  WorkingFolder folder;
  for (const char* lang : {"lang_jpn.dat", "lang_eng.dat"}) {
    ASSERT_TRUE(folder.copy_supplied(std::string("lang/") + lang)) << "build the 'supplied' target first";
  }
  for (std::uint8_t lang : {0, 1}) {
    world_reset_all();
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    for (int e = 6395; e <= 6445; ++e) {
      if (e > 6435 && e < 6441) continue;
      std::string expected;
      if (e == 6398 || e == 6424) expected = "d";
      if (e >= 6426) expected = "s";
      EXPECT_EQ(conversions(ui(e)), expected) << "entry " << e << " lang " << int(lang);
      EXPECT_NE(ui(e)[0], '\0') << "entry " << e << " lang " << int(lang);
    }
    for (int e : {944, 9143}) EXPECT_EQ(conversions(ui(e)), "d") << e;
    for (int e : {2, 3, 4, 15, 16, 17, 3790, 3791, 3792, 12009, 9139, 9140, 9141, 9142, 9144}) {
      EXPECT_EQ(conversions(ui(e)), "") << e;
      EXPECT_NE(ui(e)[0], '\0') << e;
    }
  }
}

}  // namespace
