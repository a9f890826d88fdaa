// The wrestler screens walked in both languages on the world with the
// longest data under the layout check: the wrestler page in each side view,
// with and without the training plan, of the player's wrestler and of
// another stable's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/heya.h"
#include "model/saved.h"
#include "model/shell.h"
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
// rectangle that answers it.
void lines_end_before_their_neighbours() {
  struct Reach {
    int x, y, right;
  };
  std::vector<Reach> reaches = {{187, 72, 357}, {235, 90, 425}, {187, 90, 425}, {400, 230, 448}};
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardAbilityRow p = card_ability_place(i);
    reaches.push_back({p.x, p.y, p.x + 71});
  }
  for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
    if (d.color == colour_training_mark()) continue;  // the marks drawn over the lines
    for (const Reach& r : reaches) {
      if (d.x == r.x && d.y == r.y) {
        EXPECT_LE(d.x + d.width, r.right) << plat::utf8_from_cp932(d.text) << " at (" << d.x << ", " << d.y << ")";
      }
    }
  }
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
    heya_table[static_cast<std::size_t>(rikisi_table[2].heyaID)].offer_balance[static_cast<std::size_t>(own_heya)] = -99;
    for (const int play : {0, 1}) {
      game_mode[kGameModePlayMode] = play;
      for (const std::int32_t w : {own, std::int32_t{2}}) {
        for (const int training : {0, 1}) {
          for (int view = 0; view < 5; ++view) {
            SCOPED_TRACE(testing::Message() << "play mode " << play << ", slot " << w << ", training " << training
                                            << ", view " << view << (lang == 0 ? "" : " (English)"));
            selected_rikisi = w;
            rikisi_page_training = training;
            rikisi_page_tab = view;
            plat::test::clear_drawn_text();
            ui_frame_screen();
            rikisi_page_draw(w);
            lines_end_before_their_neighbours();
            present_frame();
            if (play == 1 && w == own && view == 0) {
              frame_keep(std::string("WrestlerSweep.page_") + (lang == 0 ? "jpn" : "eng") + (training ? "_training" : ""));
            }
          }
        }
      }
    }
  });
}

}  // namespace
