// The AI tools' wrestler picker as a player uses it: its picture for both
// uses, the refusal of the wrestler the choice is for and the picker again,
// back leaving the browser where the player left it, a choice from each
// list, from view 0's opponents and by the swap, the covered controls doing
// nothing, a closed window, and the picture in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../../wrestlers/wrestler_screens_fixture.h"
#include "model/saved.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/ai/ai_tools.h"
#include "screens/wrestlers/rikisi_page.h"

namespace {

using namespace wrestler_screens;
using testing_support::click;
using testing_support::click_button_a;
using testing_support::press;
namespace t = plat::test;

constexpr int kW = 100;      // the wrestler the choice is for, of the player's stable
constexpr int kOther = 205;  // of stable 5

class Picker : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    browser_world("ai_picker", kW);
    rikisi_list_mode = kListOwnHeya;
    own_list_row = 4;  // kW is the third of the stable
    rikisi_page_tab = 0;
    keep_frames();
  }

  static void back() { click(40, 38); }
  static void pick() { click(130, 38); }
  static void list_tab(int m) { click(10 + 37 * m, 66); }
  static void list_row(int i) { click_button_a(2 * i + 1); }
  static void side_slot(int k) { click(button_table_b.left[at(k)] + 10, button_table_b.top[at(k)] + 8); }

  // Some picture presented since keep_frames drew entry n at (x, y).
  int times_drawn_in_frames(int n) const {
    int k = 0;
    for (const Frame& f : frames) k += frame_has(f, entry_name(n), 5, 30) ? 1 : 0;
    return k;
  }
  bool shown_at(int n, int x, int y) const {
    for (const Frame& f : frames) {
      for (const auto& d : f) {
        if ((d.text == entry_name(n) || d.text.rfind(entry_name(n) + " ", 0) == 0) && d.x == x && d.y == y) return true;
      }
    }
    return false;
  }
};

TEST_F(Picker, ThePictureNamesTheUseAndTheCandidatesStable) {
  for (const int use : {0, 1}) {
    SCOPED_TRACE(use);
    frames.clear();
    back();
    EXPECT_EQ(rikisi_pick(kW, use), -1);
    ASSERT_FALSE(frames.empty());
    const Frame& f = frames.front();
    EXPECT_TRUE(frame_has(f, echoed(use == 0 ? 10712 : 10714, "R100"), 150, 5));
    EXPECT_TRUE(frame_has(f, entry_name(use == 0 ? 10713 : 10715), 187, 369));
    EXPECT_TRUE(frame_has(f, echoed(10711, "H0"), 187, 72));
    EXPECT_TRUE(frame_has(f, entry_name(10716), 5, 30));
    EXPECT_TRUE(frame_has(f, entry_name(10717), 120, 30));
  }
}

TEST_F(Picker, PickingTheWrestlerHimselfIsRefusedAndThePickerStays) {
  pick();
  press(KEY_INPUT_SPACE);  // the refusal's press
  list_row(0);             // the picker again: browse on
  pick();
  EXPECT_EQ(rikisi_pick(kW, 0), 0);
  EXPECT_TRUE(shown_at(10718, 100, 369));
  EXPECT_TRUE(shown_at(10719, 100, 417));  // on the kit's notice, at the first line's margin
  EXPECT_TRUE(shown_at(10717, 120, 30));
  EXPECT_EQ(times_drawn_in_frames(10716), 3);  // before, after the refusal, after the row
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(Picker, BackLeavesTheBrowserWhereThePlayerLeftIt) {
  rec(30).kansenflag = 1;
  rec(60).kansenflag = 1;
  list_tab(kListKansen);
  list_row(1);
  click(482 + 34 * 1, 53);  // view 1
  back();
  const int before = t::virtual_now();
  EXPECT_EQ(rikisi_pick(kW, 1), -1);
  EXPECT_GE(t::virtual_now() - before, 3 * 200 + 200);  // each action and the back button pause
  EXPECT_EQ(selected_rikisi, 60);
  EXPECT_EQ(rikisi_list_mode, kListKansen);
  EXPECT_EQ(kansen_page_row, 2);
  EXPECT_EQ(rikisi_page_tab, 1);
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(Picker, AnyWrestlerCanBeChosenFromEachList) {
  rec(30).kansenflag = 1;
  rinne_list[0] = 7;
  rinne_list[1] = 8;
  rinne_count = 2;
  kyuujou_list[0] = 40;
  kyuujou_count = 1;
  struct Case {
    int list;
    int row;
    int want;
  };
  const std::vector<Case> cases = {
      {kListBanduke, 7, 107}, {kListOwnHeya, 1, 50}, {kListKansen, 0, 30}, {kListRinne, 1, 8}, {kListKyuujou, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    selected_rikisi = kW;
    rikisi_list_mode = c.list == kListBanduke ? kListOwnHeya : kListBanduke;
    list_tab(c.list);
    list_row(c.row);
    pick();
    EXPECT_EQ(rikisi_pick(kW, 0), c.want);
    EXPECT_EQ(selected_rikisi, c.want);
  }
}

TEST_F(Picker, ChoosingAnOpponentOfView0OrByTheSwap) {
  day = 11;
  rec(kW).aite[0] = kOther;
  side_slot(4);  // day 1's opponent
  pick();
  EXPECT_EQ(rikisi_pick(kW, 1), kOther);
  EXPECT_EQ(rikisi_list_mode, kListBanduke);

  selected_rikisi = kW;
  aite_select[kW] = 300;
  rikisi_page_tab = 2;
  side_slot(2);  // the swap
  pick();
  EXPECT_EQ(rikisi_pick(kW, 1), 300);
  EXPECT_EQ(aite_select[300], kW);
}

TEST_F(Picker, TheCoveredControlsDoNothing) {
  rec(kW).kansenflag = 0;
  const std::vector<testing_support::Point> covered = {
      {570, 32},   // watch on
      {610, 32},   // watch off
      {30, 10},    // the tab row
      {200, 95},   // the tactic mode switch
      {440, 95},   // the tactic editor
      {300, 357},  // the view switch
      {600, 377},  // the corner caption of the message strip
  };
  for (const auto& p : covered) click(p);
  back();
  EXPECT_EQ(rikisi_pick(kW, 0), -1);
  EXPECT_EQ(frames.size(), 1u);  // nothing was drawn again
  EXPECT_EQ(rec(kW).kansenflag, 0);
  EXPECT_EQ(selected_rikisi, kW);
  EXPECT_EQ(rikisi_list_mode, kListOwnHeya);
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(Picker, AClosedWindowEndsThePicker) {
  t::queue_close();
  EXPECT_EQ(rikisi_pick(kW, 0), -1);
  EXPECT_EQ(game_state, kGameStateQuit);

  game_state = kGameStateRunning;
  restart_kit();
  pick();
  t::queue_close();  // during the refusal
  EXPECT_EQ(rikisi_pick(kW, 0), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

// The texts of a picture that later black boxes hide in part: what shows
// of each (its rectangle less the boxes) is all of it or nothing.
std::vector<std::string> texts_cut(const std::vector<t::DrawOp>& ops) {
  std::vector<std::string> cut;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind != t::DrawOp::Kind::text) continue;
    std::vector<t::DrawOp> left{ops[i]};  // the parts of the text still shown
    bool met = false;
    for (std::size_t j = i + 1; j < ops.size(); ++j) {
      const t::DrawOp& b = ops[j];
      if (b.kind != t::DrawOp::Kind::box || (b.color & 0xFFFFFF) != 0 || b.whole_screen()) continue;
      std::vector<t::DrawOp> next;
      for (const t::DrawOp& p : left) {
        const int x1 = std::max(p.x1, b.x1), y1 = std::max(p.y1, b.y1);
        const int x2 = std::min(p.x2, b.x2), y2 = std::min(p.y2, b.y2);
        if (x1 >= x2 || y1 >= y2) {
          next.push_back(p);
          continue;
        }
        met = true;
        for (const auto& [a1, b1, a2, b2] : {std::array<int, 4>{p.x1, p.y1, p.x2, y1},
                                             {p.x1, y2, p.x2, p.y2},
                                             {p.x1, y1, x1, y2},
                                             {x2, y1, p.x2, y2}}) {
          if (a1 >= a2 || b1 >= b2) continue;
          t::DrawOp part = p;
          part.x1 = a1, part.y1 = b1, part.x2 = a2, part.y2 = b2;
          next.push_back(part);
        }
      }
      left.swap(next);
    }
    if (met && !left.empty()) cut.push_back(plat::utf8_from_cp932(ops[i].text.text));
  }
  return cut;
}

// One picture, whole: the covers hide whole texts of the page or none of
// them, in both languages, for a candidate of another stable whose stable
// line tells the favours and whose style line starts at the card's edge.
TEST_F(Picker, TheCoversCutNoTextOfThePage) {
  game_mode[kGameModePlayMode] = kPlayModeOwnTraining;
  show_other_heya_details = 1;
  heya_table[at(own_heya)].offer_flag = 1;
  const std::string style = plat::cp932_from_utf8("左四つ右上手投げ");
  style.copy(waza_pattern_table.names[3].data(), kStyleNameBytes - 1);
  rikisi_table[at(kOther)].sakusen = 3;
  selected_rikisi = kOther;
  std::vector<std::string> cut;
  t::add_present_hook([&cut](const std::uint32_t*) {
    for (const std::string& c : texts_cut(t::drawing_ops())) cut.push_back(c);
  });
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    cut.clear();
    back();
    EXPECT_EQ(rikisi_pick(kW, 0), -1);
    testing_support::frame_keep(std::string("Picker.page_") + (lang == 0 ? "jpn" : "eng"));
    EXPECT_TRUE(cut.empty()) << testing::PrintToString(cut);
  }
}

TEST_F(Picker, ThePicturesFitInBothLanguages) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    ASSERT_TRUE(real_texts_load(lang));
    for (const int use : {0, 1}) {
      pick();
      press(KEY_INPUT_SPACE);
      back();
      EXPECT_EQ(rikisi_pick(kW, use), -1);
      testing_support::check_drawn_text();
      testing_support::check_format_mismatches();
    }
  }
}

}  // namespace
