// The bout viewing filters: the show test over a small table of bouts, and
// both variants of the screen that edits the switches and the message wait.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bout/driver/viewing_filters.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

using Switches = std::array<std::int32_t, 7>;

// Works the filter screen through queued clicks and reads the result from the switches, the pixels
// and the drawn text. Row r has button 2r on the left for on and 2r + 1 on the right for off; 16
// and 17 are the two Back buttons. Rows run opposite to the switches: row r edits switch 6 - r, so
// row 6 is switch 0, the last ten bouts.
class ViewingFiltersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    game_state = kGameStateRunning;
    set_entry(757, "E757 %d");
    set_entry(8508, "E8508 %d");
  }

  static void click_button(int i) {
    const auto k = static_cast<std::size_t>(i);
    click(button_table_a.right[k] - 4, button_table_a.bottom[k] - 4);
  }
  // A button's lower right corner, clear of its caption.
  static bool lit(int i) {
    const auto k = static_cast<std::size_t>(i);
    return t::pixel(button_table_a.right[k] - 4, button_table_a.bottom[k] - 4) == 0x46B86Du;
  }
  // Row r's left (on) button is lit, for rows 0-6.
  static std::vector<bool> rows_lit_on() {
    std::vector<bool> on;
    for (int r = 0; r < 7; ++r) {
      // Exactly one button of the pair must be lit; a row with both or neither would otherwise
      // pass as plainly on or off.
      EXPECT_NE(lit(2 * r), lit(2 * r + 1)) << "row " << r;
      on.push_back(lit(2 * r));
    }
    return on;
  }
};

TEST_F(ViewingFiltersTest, ShowTestOverASmallTableOfBouts) {
  struct Case {
    const char* what;
    int class_a, class_b;
    std::int8_t kansen_a, kansen_b;
    Switches switches;
    std::int32_t count, index;
    bool shown;
  };
  const Switches off{};
  // Builds a set with one switch in use, so that a shown bout can be credited to that switch
  // alone.
  const auto only = [](int g, std::int32_t v = 1) {
    Switches s{};
    s[static_cast<std::size_t>(g)] = v;
    return s;
  };
  // Switch 0 covers the last ten bouts, index count - 10 onward: 90 of 100 is in, 89 is out, and
  // with 8 bouts even index 0 is in. Switch 1 covers classes 0 to 4 before those ten, and classes
  // 5 to 9 belong to switches 2 to 6. One side in the division is enough, and a watched wrestler
  // is shown with all switches off.
  const Case cases[] = {
      {"nothing on", 0, 0, 0, 0, off, 100, 99, false},
      {"watched a", 9, 9, 1, 0, off, 100, 0, true},
      {"watched b", 9, 9, 0, 1, off, 100, 0, true},
      {"last ten: the tenth from the end", 9, 9, 0, 0, only(0), 100, 90, true},
      {"last ten: the eleventh from the end", 0, 0, 0, 0, only(0), 100, 89, false},
      {"makuuti among the last ten", 0, 3, 0, 0, only(1), 100, 95, false},
      {"makuuti class 4 against juryo, earlier", 5, 4, 0, 0, only(1), 100, 20, true},
      {"makuuti switch, two juryo", 5, 5, 0, 0, only(1), 100, 20, false},
      {"juryo against makusita", 6, 5, 0, 0, only(2), 100, 20, true},
      {"juryo switch, makusita and sandanme", 6, 7, 0, 0, only(2), 100, 20, false},
      {"makusita", 6, 9, 0, 0, only(3), 100, 0, true},
      {"sandanme", 8, 7, 0, 0, only(4), 100, 0, true},
      {"jonidan", 8, 9, 0, 0, only(5), 100, 0, true},
      {"jonokuti", 9, 8, 0, 0, only(6), 100, 0, true},
      {"jonokuti switch, two jonidan", 8, 8, 0, 0, only(6), 100, 0, false},
      {"a switch holding 2 is off", 9, 9, 0, 0, only(6, 2), 100, 99, false},
      {"playoff of a short day", 0, 0, 0, 0, only(0), 8, 0, true},
      {"playoff of a long day", 0, 0, 0, 0, only(0), 12, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rikisi_table[10].banduke_nameid = static_cast<std::int8_t>(c.class_a);
    rikisi_table[20].banduke_nameid = static_cast<std::int8_t>(c.class_b);
    rikisi_table[10].kansenflag = c.kansen_a;
    rikisi_table[20].kansenflag = c.kansen_b;
    bout_filters = c.switches;
    EXPECT_EQ(bout_passes_filters(10, 20, c.count, c.index), c.shown);
  }
  // With all switches on and the last index, a valid pair would pass, so the refusals can come
  // only from the slot numbers.
  bout_filters.fill(1);
  EXPECT_FALSE(bout_passes_filters(-1, 20, 100, 99));
  EXPECT_FALSE(bout_passes_filters(10, 708, 100, 99));
  EXPECT_FALSE(bout_passes_filters(10, 999, 100, 99));  // a default win needs the one-wrestler test
}

TEST_F(ViewingFiltersTest, ADefaultWinIsTestedByItsOneWrestler) {
  struct Case {
    const char* what;
    int rank_class;
    std::int8_t kansen;
    int group;
    std::int32_t index;
    bool shown;
  };
  // The three-argument form follows the same groups with one wrestler: class 8 answers to switch 5
  // and not to 6. A group of -1 leaves all switches off, which leaves the watch flag as the only
  // way to be shown.
  const Case cases[] = {
      {"watched", 8, 1, -1, 0, true},
      {"his own division's switch", 8, 0, 5, 0, true},
      {"another division's switch", 8, 0, 6, 0, false},
      {"among the last ten", 9, 0, 0, 95, true},
      {"a makuuti man before the last ten", 2, 0, 1, 10, true},
      {"nothing on", 2, 0, -1, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rikisi_table[10].banduke_nameid = static_cast<std::int8_t>(c.rank_class);
    rikisi_table[10].kansenflag = c.kansen;
    bout_filters.fill(0);
    if (c.group >= 0) bout_filters[static_cast<std::size_t>(c.group)] = 1;
    EXPECT_EQ(bout_passes_filters(10, 100, c.index), c.shown);
  }
  bout_filters.fill(1);
  EXPECT_FALSE(bout_passes_filters(708, 100, 99));
}

TEST_F(ViewingFiltersTest, ClicksSetTheSwitchOfTheirRowAndTheScreenShowsIt) {
  bout_filters = {0, 0, 1, 2, 0, 0, 0};  // a 2 from a save is drawn as off
  // The clicks are queued here in order and used up once bout_filter_edit runs below.
  click_button(12);                      // row 6 left: the last ten bouts, not the jonokuti
  click_button(6);                       // row 3 left: makusita
  click_button(9);                       // row 4 right: juryo off
  click_button(13);                      // row 6 right, then left again: the last click holds
  click_button(12);
  click_button(17);  // back, right column
  ASSERT_EQ(bout_filter_edit(), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  // Switch 2 went off through row 4, switch 3 went from 2 to 1 through row 3, and switch 0 kept
  // the last of its three clicks. The lit rows give the same state in reverse order.
  EXPECT_EQ(bout_filters, (Switches{1, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(rows_lit_on(), (std::vector<bool>{false, false, false, true, false, false, true}));
}

TEST_F(ViewingFiltersTest, FreshStartShowsEveryRowOffAndAGoneWindowReturns) {
  // Back returns 0 as well, so the return value does not tell the two endings apart; game_state
  // does.
  EXPECT_EQ(bout_filter_edit(), 0);  // no input: the window goes
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(rows_lit_on(), std::vector<bool>(7, false));
  EXPECT_EQ(bout_filters, Switches{});
}

TEST_F(ViewingFiltersTest, BothVariantsDrawTheirOwnTexts) {
  struct Case {
    bool in_bout;
    int title, first_caption, back, first_line;
  };
  // Outside a bout the captions are entries 738 to 751. In a bout entry 757, the wait line, comes
  // between title and captions, so they run from 758 to 771.
  for (const Case& c : {Case{false, 737, 738, 752, 753}, Case{true, 756, 758, 772, 773}}) {
    SCOPED_TRACE(c.in_bout);
    t::clear_drawn_text();
    // 2001 ms must read as 2 seconds: the extra millisecond in a stored wait does not show.
    auto_advance_wait_ms = 2001;
    c.in_bout ? bout_filter_draw_in_bout() : bout_filter_draw();
    EXPECT_EQ(text_at(260, 6), entry_name(c.title));
    for (int i = 0; i < 14; ++i) {
      const auto k = static_cast<std::size_t>(i);
      EXPECT_EQ(text_at(button_table_a.left[k], button_table_a.top[k]), entry_name(c.first_caption + i));
    }
    EXPECT_EQ(text_at(3, 249), entry_name(c.back));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(text_at(187, 369 + 16 * k), entry_name(c.first_line + k));
    if (c.in_bout) {
      EXPECT_EQ(text_at(3, 77), "E757 2");
    } else {
      EXPECT_EQ(find_at(3, 77), nullptr);
    }
  }
}

TEST_F(ViewingFiltersTest, TheWaitFieldAsksForSecondsAndStoresMillisecondsPlusOne) {
  struct Case {
    const char* typed;
    std::int32_t stored;
    std::string shown;
  };
  // A typed number n is stored as n * 1000 + 1, so 5 becomes 5001 and 0 becomes 1, never 0.
  // Dividing by 1000 and dropping the rest gives the typed number back for display.
  const Case cases[] = {{"0", 1, "E757 0"}, {"5", 5001, "E757 5"}, {"60", 60001, "E757 60"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    restart_kit();
    game_state = kGameStateRunning;
    auto_advance_wait_ms = 2000;
    // This point lies on the wait line, drawn from (3, 77), and clicking it opens the entry. The
    // typed text must be queued after it and Back last.
    click(100, 86);
    t::queue_text(c.typed);
    t::queue_wait(5);  // Back is pressed once the screen is up again
    click_button(16);
    ASSERT_EQ(bout_filter_edit_in_bout(), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(auto_advance_wait_ms, c.stored);
    EXPECT_EQ(text_at(0, 48), "E8508 2");  // the prompt showed the old wait
    EXPECT_EQ(text_at(3, 77), c.shown);    // the last picture shows the new one
  }
}

TEST_F(ViewingFiltersTest, TheWaitCannotBeCancelledAndShowsWholeSeconds) {
  // One millisecond short of 3 seconds, to tell cutting off from rounding.
  auto_advance_wait_ms = 2999;
  click(100, 86);
  // The cancel comes before the digits: had it closed the entry, the 7 would not have been stored
  // as 7001.
  t::queue_text_cancel();  // Esc does not end the entry
  t::queue_text("7");
  t::queue_wait(5);
  click_button(16);
  ASSERT_EQ(bout_filter_edit_in_bout(), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(auto_advance_wait_ms, 7001);
  EXPECT_EQ(text_at(0, 48), "E8508 2");  // 2999 ms shows as 2 seconds
}

TEST_F(ViewingFiltersTest, TheSystemTabVariantHasNoWaitField) {
  auto_advance_wait_ms = 2000;
  // The same click that opens the entry in a bout must do nothing here, leaving the wait as it was
  // and no prompt drawn at (0, 48).
  click(100, 86);
  click_button(16);
  ASSERT_EQ(bout_filter_edit(), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(auto_advance_wait_ms, 2000);
  EXPECT_EQ(find_at(0, 48), nullptr);
}

}  // namespace
