// A new world: the confirmation and its ways out, the inputs checked before
// anything changes, the saved world kept until the new one is saved however
// the program ends, a whole world in English mode through the founding, a
// stable left without a master handing on its wrestlers, and the new-world
// records of the learning tables.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ai/learned_scores.h"
#include "model/file_set.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "newworld/new_world.h"
#include "persist/save_screen.h"
#include "persist/working_set.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"
#include "ui/assets.h"
#include "world/name_tables.h"

namespace {

namespace fs = std::filesystem;

using testing_support::click;
using testing_support::Point;
using testing_support::sjis;

constexpr Point kDecline = {300, 58};
constexpr Point kConfirm = {300, 82};
constexpr Point kBackButton0 = {46, 105};  // button_table_a rectangle 0
constexpr Point kBackButton1 = {140, 105};

class NewWorld : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_supplied_minimum();
    ASSERT_EQ(ui_text_load(), 0);
    fonts_create();
    click_tables_fill();
  }

  // A running world with a few marks the new world would change, and a
  // marker file in each data folder it empties.
  void old_world_make(std::int32_t state) {
    game_state = state;
    screen_id = ScreenId::own_heya_tab;
    year = 12;
    rikisi_table[3].wintotal = 55;
    heya_table[7].points = 4321;
    text_set(heya_name[0], "Old");
    folder.write_file("data/csv/marker.csv", "m");
    folder.write_file("data/dat/marker.dat", "m");
    folder.write_file("data/save.dat", "old save");
  }
  void old_world_expect_whole() const {
    EXPECT_EQ(year, 12);
    EXPECT_EQ(rikisi_table[3].wintotal, 55);
    EXPECT_EQ(heya_table[7].points, 4321);
    EXPECT_EQ(text_of(heya_name[0]), "Old");
    EXPECT_TRUE(folder.exists("data/csv/marker.csv"));
    EXPECT_TRUE(folder.exists("data/dat/marker.dat"));
    EXPECT_EQ(folder.read_file("data/save.dat"), "old save");
    EXPECT_FALSE(folder.exists("data/kiroku_renshou.dat"));
  }
  // Every input of the sequence at a usable size (contents do not matter here).
  void inputs_write() {
    // clang-format off
    const std::pair<const char*, std::size_t> files[] = {
        {"data/hometownstring.dat", 76272},  {"data/hometownstring_eng.csv", 10},
        {"data/tatiaipattern.dat", 780},     {"data/tatiaipattern_eng.dat", 780},
        {"data/wazapattern.dat", 15200},     {"data/wazapattern_eng.dat", 15200},
        {"data/namestring_tosiyori.dat", 4800}, {"data/namestring_tosiyori_genekisikona.dat", 4800},
        {"data/namestring_mid.dat", 24516},  {"data/namestring_mae.dat", 13620},
        {"data/namestring_ato.dat", 13620},  {"data/heyabetu/namestring_heyabetu.dat", 540},
    };
    // clang-format on
    for (const auto& [path, size] : files) folder.write_file(path, std::string(size, '\0'));
  }
  static void text_set(std::array<char, 12>& field, const char* s) {
    field.fill('\0');
    std::memcpy(field.data(), s, std::strlen(s));
  }
};

TEST_F(NewWorld, TheWaysOutOfTheConfirmationChangeNothing) {
  struct Case {
    const char* what;
    std::int32_t state;
    std::vector<Point> clicks;
    ScreenId screen_after;
  };
  const Case cases[] = {
      {"declined while a game runs", 2, {kDecline}, ScreenId::own_heya_tab},
      {"back to the game, first button", 2, {kBackButton0}, ScreenId::season},
      {"back to the game, second button", 2, {kBackButton1}, ScreenId::season},
      {"no way back without a game, then declined", 0, {kBackButton0, kDecline}, ScreenId::own_heya_tab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    old_world_make(c.state);
    for (const auto& at : c.clicks) click(at);
    new_game_start();
    EXPECT_EQ(game_state, c.state);
    EXPECT_EQ(screen_id, c.screen_after);
    old_world_expect_whole();
    EXPECT_EQ(plat::test::text_was_drawn("E1149"), c.state != 0);
    EXPECT_TRUE(plat::test::text_was_drawn("E1148"));
  }
}

TEST_F(NewWorld, AMissingInputIsFoundBeforeAnythingChanges) {
  struct Case {
    const char* what;
    std::uint8_t lang;
    const char* path;
    std::string bytes;  // "-" removes the file
    int message;
    const char* named;  // the file the second line names, or nullptr (a plain line)
  };
  const Case cases[] = {
      {"place fragments missing", 0, "data/namestring_mid.dat", "-", 4582, nullptr},
      {"charge patterns short", 0, "data/tatiaipattern.dat", std::string(779, '\0'), 6295, "data/tatiaipattern.dat"},
      {"English styles missing", 1, "data/wazapattern_eng.dat", "-", 6297, "data/wazapattern_eng.dat"},
      {"English rank names missing", 1, "data/bandukenamestring_eng.dat", "-", 6301, "data/bandukenamestring_eng.dat"},
      {"English hometowns missing", 1, "data/hometownstring_eng.csv", "-", 6293, nullptr},
      {"elder names empty", 0, "data/namestring_tosiyori.dat", "", 6279, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    langmode = c.lang;
    ASSERT_EQ(ui_text_load(), 0);
    const std::string second = testing_support::entry_name(c.message + 1);
    if (c.named != nullptr) testing_support::set_entry(c.message + 1, second + " %s");
    inputs_write();
    if (c.bytes == "-") {
      fs::remove(folder / c.path);
    } else {
      folder.write_file(c.path, c.bytes);
    }
    old_world_make(2);
    click(kConfirm);
    new_game_start();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(screen_id, ScreenId::season);
    EXPECT_TRUE(plat::test::text_was_drawn(testing_support::entry_name(c.message)));
    EXPECT_TRUE(plat::test::text_was_drawn(c.named != nullptr ? second + " " + c.named : second));
    old_world_expect_whole();
  }
}

// A save without a commit of its own (nothing could bring its files back):
// once the new world empties the old world's archives, the old save is gone
// too, so a start that follows (the founding left, the window closed) finds
// no saved world rather than the old one over emptied files. A save that
// cannot be removed stops the new world before anything is emptied; a
// training plan that cannot be written ends it with its message.
TEST_F(NewWorld, TheOldSaveGoesBeforeItsArchives) {
  struct Case {
    const char* what;
    const char* blocked;  // a folder where this file should be, or nullptr
    int message;          // the message shown, or 0
    bool old_world_whole;
  };
  const Case cases[] = {
      {"the window closes during the founding", nullptr, 0, false},
      {"the old save cannot be removed", "data/save.dat", 4580, true},
      {"the training plan cannot be written", "data/dat/training.dat", 4578, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    for (const char* blocked : {"data/save.dat", "data/dat/training.dat"}) fs::remove_all(folder / blocked);
    inputs_write();
    old_world_make(2);
    if (c.blocked != nullptr) {
      fs::remove(folder / c.blocked);
      fs::create_directories(folder / c.blocked / "inside");
    }
    click(kConfirm);  // then the input runs dry: the window goes
    new_game_start();
    EXPECT_EQ(game_state, kGameStateQuit);
    if (c.message != 0) {
      EXPECT_TRUE(testing_support::message_pair_shown(c.message));
    }
    if (c.old_world_whole) {  // on disk: the program ends with the old world whole there
      EXPECT_TRUE(folder.exists("data/csv/marker.csv"));
      EXPECT_TRUE(folder.exists("data/dat/marker.dat"));
    } else {
      EXPECT_FALSE(folder.exists("data/save.dat"));
      EXPECT_FALSE(folder.exists("data/csv/marker.csv"));
    }
  }
}

// A saved world with its commit stays, save and commit, while a new world is
// made: a new world ended by SIGTERM, by Ctrl+C (each as the history files
// are written, after the old archives were emptied) or by its window closing
// (during the founding) leaves the next start the saved world with every
// file of it, as a kill would.
TEST_F(NewWorld, TheSavedWorldStaysUntilTheNewWorldIsSaved) {
  struct Case {
    const char* what;
    int signal;  // 0: the input runs dry during the founding and the window goes
  };
  const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"the window closes", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    for (const char* old : {"data/save.dat", "data/commit", "data/dat", "data/csv"}) fs::remove_all(folder / old);
    inputs_write();
    old_world_make(2);
    folder.write_file("data/kiroku_renshou.dat", "old records");
    folder.write_file("data/dat/training.dat", "old plan");
    folder.write_file("data/eventlog.txt", "old events");
    const std::string save = folder.read_file("data/save.dat");
    const FileSetFile files[] = {{paths.save_dat, save.data(), save.size()}};
    ASSERT_EQ(working_set_commit(files), 0);
    const auto saved = folder.files_below("data");

    bool raised = false;
    plat::test::add_present_hook([&](const std::uint32_t*) {
      if (c.signal != 0 && !raised && plat::test::text_was_drawn("E1241")) {
        raised = true;
        std::raise(c.signal);
      }
    });
    click(kConfirm);
    new_game_start();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(raised, c.signal != 0);
    EXPECT_FALSE(folder.exists("data/dat/marker.dat"));  // the old archives were emptied

    // The next start.
    restart_program();
    save_files_recover();
    EXPECT_EQ(working_set_restore(), kRestored);
    EXPECT_EQ(testing_support::files_differing(saved, folder.files_below("data")), "");
  }
}

// A saved world whose commit Continue refuses as damaged stays too: a new
// world ended before its first save leaves the save and its commit as they
// were, refused again by the next start, never a folder without a world.
TEST_F(NewWorld, ARefusedSavedWorldStaysUntilTheNewWorldIsSaved) {
  struct Case {
    const char* what;
    void (*damage)(testing_support::WorkingFolder&);
  };
  const Case cases[] = {
      {"a manifest line leading out of the folder",
       [](testing_support::WorkingFolder& f) {
         f.write_file("data/commit/manifest.txt", f.read_file("data/commit/manifest.txt") + "4 ..\\outside.txt\n");
       }},
      {"an archive cut short",
       [](testing_support::WorkingFolder& f) {
         fs::resize_file(f / "data/dat/bandukekiroku.dat", 2);  // in place: its committed link is cut too
       }},
  };
  const auto commit_files = [this] {
    return folder.exists("data/commit") ? folder.files_below("data/commit") : std::map<std::string, std::string>{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    for (const char* old : {"data/save.dat", "data/commit", "data/dat", "data/csv"}) fs::remove_all(folder / old);
    inputs_write();
    old_world_make(kGameStateNoWorld);
    folder.write_file("data/dat/bandukekiroku.dat", "old list");
    const std::string save = folder.read_file("data/save.dat");
    const FileSetFile files[] = {{paths.save_dat, save.data(), save.size()}};
    ASSERT_EQ(working_set_commit(files), 0);
    c.damage(folder);
    ASSERT_EQ(working_set_restore(), kCommitDamaged);  // Continue refuses the world
    const auto saved = commit_files();

    click(kConfirm);  // then the input runs dry during the founding: the window goes
    new_game_start();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_FALSE(folder.exists("data/dat/marker.dat"));  // the old archives were emptied

    // The next start.
    restart_program();
    save_files_recover();
    EXPECT_EQ(working_set_restore(), kCommitDamaged);
    EXPECT_EQ(folder.read_file("data/save.dat"), save);
    EXPECT_EQ(testing_support::files_differing(saved, commit_files()), "");
  }
}

TEST_F(NewWorld, AWholeWorldInEnglishThroughTheFounding) {
  for (const char* dir : {"data", "lang"})
    ASSERT_TRUE(folder.copy_supplied(dir)) << "build the 'supplied' target first";
  langmode = 1;
  ASSERT_EQ(ui_text_load(), 0);
  ASSERT_EQ(sikona_eng_load(), 0);
  ui_text_tables_copy();
  ASSERT_EQ(settings_files_load(), 0);
  ASSERT_EQ(namestring_heyabetu_build(), 0);
  ASSERT_EQ(namestring_csv_defaults_write(), 0);
  ASSERT_EQ(namestring_dat_build(), 0);
  ASSERT_EQ(namestring_riji_build(), 0);
  ai_index_table_build();
  // Memory-short mode with a score table that holds marks: no learning table may be touched.
  memoryfusokuflag = 1;
  ASSERT_TRUE(learning_table_take(kScoreTables[0]));
  LearnedScoreTable[0] = 0x11;
  LearnedScoreTable[kLearnedScoreBytes - 1] = 0x22;
  folder.write_file("data/csv/marker.csv", "m");

  click(kConfirm);
  plat::test::queue_key_press(28);  // the founding's explanation
  click(400, 457);                  // offers stay on in the world
  click(400, 457);                  // ... and for the player's stable
  click(450, 470);                  // the stable's name typed
  plat::test::queue_text("Sorelund");
  click(450, 470);  // the first wrestler's name typed
  plat::test::queue_text("Hoshiumi");
  click(300, 300);  // the certificate
  new_game_start();

  if (game_state != kGameStateRunning) {
    for (const auto& t : plat::test::drawn_text()) ADD_FAILURE() << plat::utf8_from_cp932(t.text);
  }
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(year, 1);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 11);
  EXPECT_EQ(basho_count, 0);
  EXPECT_EQ(folder.read_file("data/eventlog.txt"), sjis("1年1月\n"));
  for (const char* f : kKirokuFiles) {
    EXPECT_EQ(fs::file_size(folder / (std::string("data/") + f)), 4500u) << f;
  }
  EXPECT_FALSE(folder.exists("data/csv/marker.csv"));
  EXPECT_EQ(folder.read_file("data/csv/sikona.csv"),
            sjis("力士ID,年,月,四股名\r\n-999,1,1,勝利の女神\r\n-1,1,1,該当なし\r\n"));
  EXPECT_EQ(folder.read_file("data/csv/taisen.csv"),
            sjis("力士ID,年,月,日目,相手ID,勝ちなら1,負けなら1,決まり手,所要時間\r\n"));
  EXPECT_TRUE(folder.exists("data/dat/kyuujou707.dat"));
  EXPECT_EQ(fs::file_size(folder / "data/dat/training.dat"), 566400u);

  // Stables: every one has an elder and a name; computer stables are named
  // after their masters, the player's stable, elder row 0 and faction 0 alike.
  for (int h = 0; h < kHeyaCount; ++h) {
    SCOPED_TRACE(h);
    int master = -1;
    bool elder = false;
    for (int t = 0; t < kTosiyoriCount; ++t) {
      if (tosiyori_table[t].heyaID != h) continue;
      elder = true;
      if (t > 0 && tosiyori_table[t].sisyou_flag == 1) master = t;
    }
    EXPECT_TRUE(elder);
    EXPECT_NE(heya_name[h][0], '\0');
    if (h != own_heya && master > 0) {
      EXPECT_EQ(text_of(heya_name[h]), text_of(tosiyori_table[master].tosiyori_name));
    }
    EXPECT_GE(heya_table[h].points, 1000);
    EXPECT_LE(heya_table[h].points, 3000);
  }
  // Wrestlers: every one named, the player's first one as he typed it, every
  // stable's list full and within bounds.
  int members = 0;
  for (int h = 0; h < kHeyaCount; ++h) {
    EXPECT_LE(heya_member_count[h], kHeyaMemberMax);
    members += heya_member_count[h];
  }
  EXPECT_EQ(members, kRikisiCount);
  for (int w = 0; w < kRikisiCount; ++w) EXPECT_NE(sikona_table[rikisi_table[w].sikona_no][0], '\0') << w;
  const int first_own = heya_members[own_heya][0];
  ASSERT_GE(first_own, 0);
  EXPECT_EQ(text_of(sikona_table[rikisi_table[first_own].sikona_no]), "Hoshiumi");
  EXPECT_EQ(text_of(heya_name[0]), "Sorelund");
  EXPECT_EQ(text_of(tosiyori_table[0].tosiyori_name), "Sorelund");
  EXPECT_EQ(std::string(itimon_table[0].itimon_name.data()), "Sorelund");
  EXPECT_EQ(heya_table[own_heya].offer_flag, 1);
  EXPECT_EQ(heya_table[own_heya].points, 1000);
  EXPECT_EQ(heya_table[own_heya].heya_serial, 0);
  EXPECT_EQ(heya_training_capacity[20], 18);
  // Economy and tactics of the fresh world.
  EXPECT_EQ(keiko_item_table[26].item_price, 100);
  EXPECT_STREQ(keiko_item_table[26].item_text[2].data(), ui(1224));
  EXPECT_EQ(keiko_item_table[26].item_text[3][0], '\0');
  EXPECT_EQ(keiko_item_table[15].item_text[0][0], '\0');
  EXPECT_EQ(keikoryou[100][0], 1);
  EXPECT_EQ(keikoryou[100][50], 0x05050505);
  EXPECT_EQ(rikisi_table[100].hist_aite[179][14], -1);
  for (int w = 0; w < kRikisiCount; ++w) EXPECT_NE(sakusen_table[w].mode, sakusen_mode::gakushuu) << w;
  EXPECT_EQ(LearnedScoreTable[0], 0x11);
  EXPECT_EQ(LearnedScoreTable[kLearnedScoreBytes - 1], 0x22);
  EXPECT_EQ(learn_threshold[400], learn_threshold_default);
}

// The expected score of situation slot s in a new record.
std::vector<int> expected_scores(bool arm_throws_low) {
  std::vector<int> want(kSituationSlots, -1);
  for (int key = 0; key < kSituationKeys; ++key) {
    const int s = ai_index_table[key];
    if (s < 0) continue;
    const int action = key / 320;
    want[s] = arm_throws_low && action >= 18 && action <= 21 ? 0 : 2;
  }
  return want;
}

// A stable whose elders include no master has no name: it has closed, and
// its wrestlers go to stables with a name and an elder like those of a
// stable without elders.
TEST_F(NewWorld, AStableWithoutAMasterHandsOnItsWrestlers) {
  for (const char* dir : {"data", "lang"})
    ASSERT_TRUE(folder.copy_supplied(dir)) << "build the 'supplied' target first";
  // The default stocks (rows 1-105 in pairs to stables 1-53), stable 7's master row 13 made an attached elder.
  std::string stocks = "help,,,,,,\nhead,,,,,,\n0,0,1,0,1,3,45\n";
  for (int r = 1; r < 106; ++r) {
    const int master = r == 13 ? 0 : r % 2;
    stocks += std::to_string(r) + "," + std::to_string((r - 1) / 16 + 1) + "," + ((r - 1) % 16 == 0 ? "1" : "0") + "," +
              std::to_string((r + 1) / 2) + "," + std::to_string(master) + ",2,50\n";
  }
  folder.write_file("data/tosiyori_shokidata.csv", stocks);
  ASSERT_TRUE(testing_support::new_world_inputs_load());
  memoryfusokuflag = 1;
  ASSERT_TRUE(testing_support::new_world_founded());

  EXPECT_EQ(heya_name[7][0], '\0');
  EXPECT_EQ(heya_member_count[7], 0);
  for (int w = 0; w < kRikisiCount; ++w) {
    const int h = rikisi_table[w].heyaID;
    ASSERT_TRUE(h >= 0 && h < kHeyaCount) << w;
    EXPECT_NE(heya_name[h][0], '\0') << w;
    bool elder = false;
    for (const TosiyoriRecord& t : tosiyori_table) elder = elder || t.heyaID == h;
    EXPECT_TRUE(elder) << w;
  }
}

TEST_F(NewWorld, LearnedScoresStartFromTheNewWorldRecord) {
  ASSERT_EQ((ai_index_table_build() + 3) / 4, AI_RECORD_BYTES);
  memoryfusokuflag = 0;
  for (const auto& ref : kScoreTables) ASSERT_TRUE(learning_table_take(ref));
  for (int low : {0, 1}) {
    SCOPED_TRACE(low);
    AIkotesukui = low;
    LearnedScoreTable[12345] = 0x55;  // a byte of record (0, 31)
    learning_new_world_fill();
    const std::vector<int> want = expected_scores(low == 1);
    int lowered = 0;
    for (const auto& [a, b] : {std::pair{0, 0}, {3, 700}, {700, 3}, {707, 707}}) {
      const std::uint8_t* rec = LearnedScoreTable + (std::size_t{708} * a + b) * AI_RECORD_BYTES;
      for (int s = 0; s < kSituationSlots; ++s) {
        ASSERT_EQ(ai_score_get(rec[s / 4], static_cast<std::int8_t>(s % 4)), want[s]) << a << "," << b << " slot " << s;
        if (want[s] == 0) ++lowered;
      }
      const std::uint8_t* t = TatiaiScoreTable + (std::size_t{708} * a + b) * kTatiaiScoreBytes;
      for (int i = 0; i < kTatiaiScoreBytes; ++i) EXPECT_EQ(t[i], 0xAA);
    }
    EXPECT_EQ(lowered > 0, low == 1);
    EXPECT_EQ(LearnedScoreTable[12345], learned_record_new()[12345 % AI_RECORD_BYTES]);
  }
}

}  // namespace
