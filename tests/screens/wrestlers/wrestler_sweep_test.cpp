// The wrestler screens walked in both languages on the world with the
// longest data under the layout check: the wrestler page in each side view,
// with and without the training plan, of the player's wrestler and of
// another stable's, mid-tournament, the player's wrestler's abilities risen
// and fallen since the last tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/record_files.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "screens/wrestlers/profile_card.h"
#include "screens/wrestlers/rikisi_page.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace testing_support;

class WrestlerSweep : public ScreenTest {
 protected:
  // The pictures (frame arrows, portraits) for the kit started now.
  void pictures_load() {
    ASSERT_TRUE(folder.copy_supplied("graph")) << "build the 'supplied' target first";
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    assets_load();
  }
};

// Lines that end where a box drawn after them would cover their last
// characters (the layout check counts what a box hides as not there): each
// ability line before its column's training cell (a cell's "0" after "Leg
// drive 12" read 120), the stable line before the wrestler's number, the
// tactic line before the Plan button and the scores caption inside the
// rectangle that answers it; and the training marks' sum and limit (purple,
// as the marks drawn over the ability lines; moved left where they are long)
// before the second column's training cells.
void lines_end_before_their_neighbours() {
  struct Reach {
    int x, y, right;
    bool marks;  // a line of the training marks, at any x
  };
  std::vector<Reach> reaches = {{187, 72, 357, false},  {235, 90, 425, false}, {187, 90, 425, false},
                                {400, 230, 448, false}, {287, 325, 354, true}, {287, 337, 354, true}};
  // An ability line ends a half-width space of the small font before the
  // value of its column's training cells (columns 1-3 at x 187, 287, 387).
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardAbilityRow p = card_ability_place(i);
    const KeikoPlanCell cell{0, (p.x - 87) / 100, 0};
    reaches.push_back({p.x, p.y, keiko_cell_text_x(cell) - 6, false});
  }
  for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
    for (const Reach& r : reaches) {
      if ((d.x == r.x || r.marks) && d.y == r.y && (d.color == colour_training_mark()) == r.marks) {
        EXPECT_LE(d.x + d.width, r.right) << plat::utf8_from_cp932(d.text) << " at (" << d.x << ", " << d.y << ")";
      }
    }
  }
}

// Every ability line of the card in the small font's size: a line too long
// for its place is drawn smaller, and a column of labels in two sizes reads
// badly. The throws are the lines that may be, in both languages: every
// writer caps them at 99, and at the sweep's 999 "R over 999" or "右上投 999"
// does not end a half-width space before the third column's training cells
// (x 450), which stand clear of the right panel.
void ability_lines_in_one_size() {
  constexpr int kFirstThrowRow = 29;
  for (int i = 0; i < kCardAbilityRows; ++i) {
    if (i >= kFirstThrowRow) continue;
    const CardAbilityRow p = card_ability_place(i);
    for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
      if (d.x == p.x && d.y == p.y && d.color != colour_training_mark()) {
        EXPECT_EQ(d.size, 12) << plat::utf8_from_cp932(d.text);
      }
    }
  }
}

// The side panel's view tabs: each label ends as far inside its tab (34
// pixels from x 466) as it begins, so that two labels never run together.
void view_tab_labels_inside_their_tabs() {
  for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
    if (d.y != 48 || d.x < 469 || (d.x - 469) % 34 != 0) continue;
    const int tab_right = d.x - 3 + 34;
    EXPECT_LE(d.x + d.width, tab_right - 3) << plat::utf8_from_cp932(d.text);
  }
}

// The brightness (Rec. 601 luma) of a pixel.
int luma(std::uint32_t p) { return (299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000; }

// The half of a switch not chosen, dim as it is, reads on its fill: some of
// its glyphs' pixels lie 32 or more apart in brightness from the colour most
// of its box shows.
void dim_half_readable(const plat::test::DrawnText& d) {
  std::map<std::uint32_t, int> seen;
  for (int y = d.y; y < d.y + d.size; ++y)
    for (int x = d.x; x < d.x + d.width; ++x) ++seen[plat::test::pixel(x, y)];
  const std::uint32_t fill = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                             })->first;
  int apart = 0;
  for (const auto& [p, n] : seen) apart = std::max(apart, std::abs(luma(p) - luma(fill)));
  EXPECT_GE(apart, 32) << plat::utf8_from_cp932(d.text) << " at (" << d.x << ", " << d.y << ")";
}

TEST_F(WrestlerSweep, TheWrestlerPageInEveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    pictures_load();
    portrait_on = 1;
    show_other_heya_details = 1;
    const std::int32_t own = 1;  // a maegashira of stable 1
    own_heya = rikisi_table[static_cast<std::size_t>(own)].heyaID;
    // The other stable's line tells the favours between the two stables.
    heya_table[static_cast<std::size_t>(own_heya)].offer_flag = 1;
    heya_table[static_cast<std::size_t>(rikisi_table[2].heyaID)].offer_balance[static_cast<std::size_t>(own_heya)] =
        -99;
    game_mode[kGameModeOwnKeikoLimit] = 600;  // the limit of most digits
    // The player's wrestler's abilities rose and fell since the last tournament, in turn.
    for (int i = 0; i < kCardAbilityRows; ++i) {
      nouryoku_prev[static_cast<std::size_t>(own)][static_cast<std::size_t>(i)] =
          card_ability_value(own, i) + (i % 2 == 0 ? -1 : 1);
    }
    // Mid-tournament: the days before today fought with the longest
    // technique of the language and the longest time, a default win among them.
    day = 20;
    for (const std::int32_t w : {own, std::int32_t{2}}) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
      for (int d = 0; d <= day - 11; ++d) {
        r.aite[static_cast<std::size_t>(d)] = d == 3 ? kAiteAbsent : 10 + d;
        if (d == day - 11) break;
        r.winflag[static_cast<std::size_t>(d)] = d % 2 == 0 || d == 3;
        r.lostflag[static_cast<std::size_t>(d)] = d % 2 == 1 && d != 3;
        r.time[static_cast<std::size_t>(d)] = 99;
        text_field_set(r.kimarite[static_cast<std::size_t>(d)], longest_kimarite_tag());
      }
    }
    // The last two tournaments alike, won and lost in turn, for the past
    // tournament's days and the head-to-head rows against slot 10.
    std::vector<wrestler_screens::ResultsBlock> blocks(2, wrestler_screens::block_of_today());
    for (int k = 0; k < 2; ++k) {
      for (const std::int32_t w : {own, std::int32_t{2}}) {
        for (int d = 0; d < kBashoDays; ++d) {
          wrestler_screens::bout_set(blocks[static_cast<std::size_t>(k)].slots[static_cast<std::size_t>(w)], d, 10 + d,
                                     rikisi_table[static_cast<std::size_t>(10 + d)].rikisiID,
                                     longest_name(lang, 10 + d).c_str(), (d + k) % 2 == 0,
                                     longest_kimarite_tag().c_str(), 99);
        }
        aite_select[static_cast<std::size_t>(w)] = 10;
      }
    }
    wrestler_screens::results_file_write(folder, blocks);
    // The days' view of this tournament and of the last one, then the other views.
    constexpr std::pair<int, int> kViews[] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (const int play : {0, 1}) {
      game_mode[kGameModePlayMode] = play;
      for (const std::int32_t w : {own, std::int32_t{2}}) {
        for (const int training : {0, 1}) {
          for (const auto& [view, pick] : kViews) {
            SCOPED_TRACE(testing::Message()
                         << "play mode " << play << ", slot " << w << ", training " << training << ", view " << view
                         << ", tournaments back " << pick << (lang == 0 ? "" : " (English)"));
            history_pick = pick;
            selected_rikisi = w;
            rikisi_page_training = training;
            rikisi_page_tab = view;
            plat::test::clear_drawn_text();
            ui_frame_screen();
            rikisi_page_draw(w);
            lines_end_before_their_neighbours();
            ability_lines_in_one_size();
            view_tab_labels_inside_their_tabs();
            present_frame();
            for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
              if (d.color == colour_caption_off()) dim_half_readable(d);
            }
            if (play == 1 && w == own && (view == 0 || view == 2)) {
              frame_keep(std::string("WrestlerSweep.page_") + (lang == 0 ? "jpn" : "eng") +
                         (training ? "_training" : "") +
                         (view == 2   ? "_head_to_head"
                          : pick == 1 ? "_past"
                                      : ""));
            }
          }
        }
      }
    }
    // The player's wrestler by hand and in each tactic mode, today's bout to
    // offer: the explanation lines end left of the offer button, and the
    // tactic line beside the mode button names what the button does not.
    game_mode[kGameModePlayMode] = 1;
    selected_rikisi = own;
    rikisi_page_tab = 0;
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(own)];
    for (int mode = -1; mode <= sakusen_mode::deep; ++mode) {
      SCOPED_TRACE(testing::Message() << "tactic mode " << mode << (lang == 0 ? "" : " (English)"));
      r.sousaflag = mode < 0 ? 1 : 0;
      sakusen_table[static_cast<std::size_t>(own)].mode = static_cast<std::int8_t>(mode < 0 ? 0 : mode);
      ASSERT_TRUE(rikisi_bout_offered(own));
      ui_frame_screen();
      rikisi_page_draw(own);
      present_frame();
    }
    r.sousaflag = 0;
    sakusen_table[static_cast<std::size_t>(own)].mode = sakusen_mode::kitei;
  });
}

// The largest portrait (a wrestler of 230 cm and 260 kg fills its box) of a
// withdrawn wrestler of the player's stable: his label and reason, the
// bonus, the normal/training switch, in the computer's training mode the
// rotation mark, in the player's the strength lines and the training marks:
// each keeps clear of the portrait and of the others.
TEST_F(WrestlerSweep, TheLargestPortraitLeavesEveryTextClear) {
  sweep([&](std::uint8_t lang) {
    pictures_load();
    portrait_on = 1;
    const std::int32_t own = 1;
    own_heya = rikisi_table[static_cast<std::size_t>(own)].heyaID;
    game_mode[kGameModeOwnKeikoLimit] = 600;
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(own)];
    r.nouryoku.sinchou = 230;
    r.nouryoku.taijuu = 260;
    r.rinne = 1;
    kyuujousettei = 1;
    kyuujou_flag[static_cast<std::size_t>(own)] = 1;
    text_field_set(kyuujou_riyuu[static_cast<std::size_t>(own)],
                   plat::cp932_from_utf8(lang == 0 ? "右膝前十字靭帯損傷" : "L knee meniscus"));
    selected_rikisi = own;
    rikisi_page_training = 0;
    rikisi_page_tab = 0;
    for (const int play : {kPlayModeComputerTraining, kPlayModeOwnTraining}) {
      for (const int training : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "play mode " << play << ", training view " << training);
        game_mode[kGameModePlayMode] = play;
        rikisi_page_training = training;
        ui_frame_screen();
        rikisi_page_draw(own);
        present_frame();
        frame_keep(std::string("WrestlerSweep.largest_portrait_") + (lang == 0 ? "jpn" : "eng") +
                   (play == kPlayModeComputerTraining ? "" : "_training_mode") + (training == 1 ? "_plan" : ""));
      }
    }
  });
}

}  // namespace
