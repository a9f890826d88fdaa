// A new world as a player makes it, walked in both languages under the
// layout check: the confirmation over the world with the longest data, every
// notice while the world is built, each question of the founding the
// language asks, the hometown picker at the longest hometown, the stable and
// ring names at the longest a name entry takes, and the certificate; and the
// pages of its failures: a missing table, the data folders not emptied, the
// files with the longest paths not written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "newworld/new_world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "ui/present.h"
#include "world/hometown_picker.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

class NewWorldSweep : public ScreenTest {
 protected:
  // Each picture presented with something new drawn, kept under
  // build/test/frames as NewWorldSweep.<name>.<language>.<n>.png.
  static void frames_keep(const std::string& name, std::uint8_t lang) {
    auto shown = std::make_shared<std::size_t>(0);
    auto n = std::make_shared<int>(0);
    const std::string prefix = "NewWorldSweep." + name + (lang == 0 ? ".jpn." : ".eng.");
    t::add_present_hook([shown, n, prefix](const std::uint32_t*) {
      const std::size_t drawn = t::drawn_text().size();
      if (drawn == *shown) return;
      *shown = drawn;
      frame_keep(prefix + std::to_string((*n)++));
    });
  }
  // Lets a screen's 200 ms pause pass before the next input.
  static void pause() { t::queue_wait(250); }
  // The longest name a name entry takes (10 bytes), typed.
  static void name_typed(std::uint8_t lang, int n) { t::queue_text(plat::utf8_from_cp932(longest_name(lang, n))); }
};

// The longest row of the hometown table.
int longest_hometown_row() {
  int best = 0;
  for (int r = 1; r < kHometownCount; ++r) {
    if (std::strlen(hometown_table[static_cast<std::size_t>(r)].data()) >
        std::strlen(hometown_table[static_cast<std::size_t>(best)].data())) {
      best = r;
    }
  }
  return best;
}

TEST_F(NewWorldSweep, EveryStepOfANewWorldAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(new_world_tables_load());
    ASSERT_TRUE(pictures_load());
    const std::string pattern = lang == 0 ? "data/tatiaipattern.dat" : "data/tatiaipattern_eng.dat";

    // A table missing: its message, naming the file.
    std::filesystem::remove(folder / pattern);
    frames_keep("missing", lang);
    click(300, 82);  // confirm
    click(10, 10);   // the message
    new_game_start();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_NE(find_entry(6295), nullptr);
    ASSERT_TRUE(folder.copy_supplied(pattern));

    // The data folders not emptied, as when the window goes while they are:
    // their two notices. The window goes a few polls after the learning
    // notice, tried from the first poll on until the clear is the step it
    // cuts short.
    for (int polls = 1; polls <= 8 && find_entry(4522) == nullptr; ++polls) {
      sweep_restart_kit();
      folder.write_file("data/csv/old.csv", "old");  // a file the clear looks at the window after
      frames_keep("folders", lang);
      t::add_present_hook([polls, armed = false](const std::uint32_t*) mutable {
        if (armed || find_entry(1152) == nullptr) return;
        armed = true;
        t::set_window_gone_after_polls(polls);
      });
      click(300, 82);  // confirm
      new_game_start();
    }
    EXPECT_NE(find_entry(4522), nullptr);
    EXPECT_NE(find_entry(4523), nullptr);
    EXPECT_NE(find_entry(kNoticeWaitEntry), nullptr);  // each on the kit's notice

    // The files with the longest paths not written: each its message.
    for (const auto& [file, message] : {std::pair{"data/rekidai100_saitashourikisi.dat", 4542},
                                        {"data/rekidai_yuushourikisi_tournament.dat", 4554},
                                        {"data/rekidai_kantoushourikisi.dat", 4558},
                                        {"data/rekidai_shukunshourikisi.dat", 4560}}) {
      SCOPED_TRACE(file);
      sweep_restart_kit();
      t::fail_file_operation_at(file);
      frames_keep(std::string("unwritten.") + std::to_string(message), lang);
      click(300, 82);  // confirm
      click(10, 10);   // the message
      new_game_start();
      EXPECT_EQ(game_state, kGameStateQuit);
      EXPECT_TRUE(message_pair_shown(message));
    }

    sweep_restart_kit();
    frames_keep("founding", lang);
    // The picker opens at the longest hometown (Japanese only: English draws one).
    const int town = longest_hometown_row();
    hometown_page = town / kHometownPageRows;
    click(300, 82);  // confirm
    if (lang == 0) {
      click(190, 455);       // preset wrestlers: yes
      click(20, 170);        // even stables learning, odd as set
      click(20, 110);        // the player trains his stable ...
      t::queue_text("600");  // ... up to this training limit
      click(10, 10);         // the explanation
      click(190, 455);       // the CSV import: yes, its report follows
      click(10, 10);
    } else {
      t::queue_key_press(KEY_INPUT_RETURN);  // the explanation
    }
    click(400, 457);                 // offers: not in the whole world ...
    click(400, 457);                 // ... and the player's stable asked on its own
    if (lang != 0) click(450, 470);  // the stable's name typed, not on the kanji keyboard
    name_typed(lang, 11);
    if (lang == 0) {
      pause();  // the hometown picker
      const int place = 24 + 16 * (town % kHometownPageRows) + 5;
      click(200, place);  // the longest hometown ...
      click(330, 455);    // ... no
      pause();
      click(200, place);  // ... yes
      click(190, 455);
      pause();
      click(300, 60 + 16 * 16 + 8);  // the growth type: a style
      pause();
      click(100, 195);  // growth kind 1
      click(10, 100);   // leave the picker
      pause();
      name_typed(lang, 12);  // the first wrestler's ring name
    } else {
      click(250, 465);                             // the ring name on the kanji keyboard:
      for (int c = 0; c < 5; ++c) click(155, 10);  // five characters
      click(10, 55);                               // confirmed
    }
    click(300, 300);  // the certificate
    new_game_start();
    ASSERT_EQ(game_state, kGameStateRunning);
    const std::size_t own = static_cast<std::size_t>(own_heya);
    EXPECT_EQ(std::strlen(heya_name[own].data()), 10u);
    EXPECT_EQ(std::string(heya_name[own].data()), longest_name(lang, 11));
    const int first = heya_members[own][0];
    ASSERT_GE(first, 0);
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(first)];
    EXPECT_EQ(std::strlen(sikona_table[static_cast<std::size_t>(r.sikona_no)].data()), 10u);
    if (lang == 0) {
      EXPECT_EQ(r.hometown_no, town);
    }
  });
}

}  // namespace
