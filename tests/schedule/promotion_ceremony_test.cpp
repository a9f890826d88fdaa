// The promotion ceremonies: first and returning oozeki, first and later
// yokoduna, the player's certificate and its date texts, the waits while
// fast-forwarding, the yokoduna file and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_next.h"
#include "schedule/banduke_work.h"
#include "banduke_test_world.h"

namespace {

namespace fs = std::filesystem;
using namespace banduke_test;
using namespace testing_support;

class Ceremony : public BandukeTest {
 protected:
  void SetUp() override {
    BandukeTest::SetUp();
    list_make({1, 2, 2, 2});
    folder.write_file("data/rekidai_yokoduna.dat", "");
    hometown_table[12].fill('\0');
    std::memcpy(hometown_table[12].data(), "Town", 4);
    for (RikisiRecord& r : rikisi_table) r.hometown_no = 12;
  }
  static std::string cp(const char* utf8) { return plat::cp932_from_utf8(utf8); }
  // The yokoduna ceremony of `slot` as the number-th yokoduna, or his oozeki
  // ceremony with his first-ceremony flag as given.
  static void ceremony_run(int slot, bool yokoduna, int number, int dentatusiki_flag) {
    rikisi_table[slot].dentatusiki_flag = static_cast<std::int8_t>(dentatusiki_flag);
    yokoduna_number = number;
    if (yokoduna) {
      yokoduna_suikyojou_show(slot);
    } else {
      dentatusiki_show(slot);
    }
  }
  std::vector<RekidaiYokodunaEntry> rows() const {
    const std::string b = folder.read_file("data/rekidai_yokoduna.dat");
    std::vector<RekidaiYokodunaEntry> out(b.size() / sizeof(RekidaiYokodunaEntry));
    for (std::size_t i = 0; i < out.size(); ++i) {
      fields_read(rekidai_yokoduna_fields(), &out[i], reinterpret_cast<const std::uint8_t*>(b.data()) + i * 40);
    }
    EXPECT_EQ(b.size() % 40, 0u);
    return out;
  }
};

TEST_F(Ceremony, FirstAndReturningOozeki) {
  const int x = slot_at(45);  // position 45: page 2, row 5
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  dentatusiki_show(x);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_EQ(shoushin_count, 1);
  EXPECT_EQ(shoushin_list[0], x);
  EXPECT_EQ(rikisi_table[x].dentatusiki_flag, 1);
  EXPECT_EQ(selected_rikisi, x);
  EXPECT_EQ(rikisi_page_no, 2);
  EXPECT_EQ(rikisi_page_row, 10);
  const std::string stable = "H" + std::to_string(x % kHeyaCount), ring = "R" + std::to_string(x);
  EXPECT_TRUE(drawn_at("E1126 " + stable + " Town", 187, 385));
  EXPECT_TRUE(drawn_at("E1127 " + ring, 187, 401));
  EXPECT_TRUE(drawn_at(entry_name(1129), 187, 433));
  EXPECT_TRUE(drawn_at(entry_name(9857), 187, 449));  // what ends the wait: the proceed tab or Enter

  // The second time: the return screen and log line, not listed again.
  plat::test::queue_key_press(KEY_INPUT_NUMPADENTER);
  dentatusiki_show(x);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(shoushin_count, 1);
  EXPECT_TRUE(drawn_at(entry_name(1131), 187, 369));
  EXPECT_TRUE(drawn_at(entry_name(9857), 187, 449));
  const std::string age = std::to_string(rikisi_table[x].age);
  EXPECT_EQ(folder.read_file("data/eventlog.txt"),
            "\nE1130 " + stable + " " + ring + " " + age + "\n\nE1136 " + stable + " " + ring + " " + age + "\n");

  // Only the proceed tab or Enter ends the wait: a dry queue after a space press closes the window.
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  dentatusiki_show(x);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(Ceremony, YokodunaOfAnotherStableAndTheFile) {
  const int x = slot_at(1);
  ASSERT_NE(rikisi_table[x].heyaID, own_heya);
  yokoduna_number = 3;
  fast_forward_far();
  dentatusiki_show(slot_at(2));  // an oozeki ceremony before it, not waited on
  yokoduna_suikyojou_show(x);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(shoushin_count, 2);
  EXPECT_EQ(heya_table[rikisi_table[x].heyaID].yokoduna_count, 1);
  EXPECT_EQ(find_entry(1137), nullptr);  // no certificate
  EXPECT_EQ(find_entry(9857), nullptr);  // not waited on: no line of what to press
  EXPECT_TRUE(drawn_at("E1144 3", 187, 433));
  const auto r = rows();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].year, 5);
  EXPECT_EQ(r[0].month, 3);
  EXPECT_EQ(r[0].ordinal, 3);
  EXPECT_STREQ(r[0].heya_name.data(), ("H" + std::to_string(x % kHeyaCount)).c_str());
  EXPECT_EQ(r[0].hometown_no, 12);
  EXPECT_STREQ(r[0].sikona.data(), ("R" + std::to_string(x)).c_str());
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_NE(log.find("\nE1145 3 H"), std::string::npos);

  yokoduna_number = 4;
  yokoduna_suikyojou_show(slot_at(2));
  EXPECT_EQ(rows().size(), 2u);
}

TEST_F(Ceremony, OwnFirstYokodunaGetsTheCertificateEvenWhileFastForwarding) {
  const int slot = 0;  // of stable 0, the player's
  ASSERT_EQ(rikisi_table[slot].heyaID, own_heya);
  yokoduna_number = 1;
  year = 7;
  month = 11;
  fast_forward_far();
  keep_frames();
  plat::test::queue_key_press(KEY_INPUT_SPACE);  // the certificate's one press
  yokoduna_suikyojou_show(slot);
  EXPECT_EQ(game_state, kGameStateRunning);
  bool certificate = false;
  for (const Frame& f : frames) {
    if (!frame_has(f, entry_name(1137), 187, 369)) continue;
    certificate = true;
    EXPECT_TRUE(frame_has(f, "R0", 570, 120));
    EXPECT_TRUE(frame_has(f, cp("七"), 405, 110));
    EXPECT_TRUE(frame_has(f, cp("一一"), 405, 170));
    EXPECT_TRUE(frame_has(f, cp("三十"), 405, 225));
  }
  EXPECT_TRUE(certificate);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.back(), entry_name(1142), 187, 433));
  EXPECT_NE(folder.read_file("data/eventlog.txt").find("\nE1143 H0 R0"), std::string::npos);
  EXPECT_EQ(heya_table[0].yokoduna_count, 1);
}

TEST_F(Ceremony, CertificateDateTexts) {
  struct Case {
    int value;
    const char* year_text;
    const char* month_text;
  };
  for (const Case& c : std::vector<Case>{{1, "一", "一"},
                                         {7, "七", "七"},
                                         {10, "一〇", "一一"},
                                         {11, "一一", "一一"},
                                         {99, "九九", "一一"},
                                         {123, "無限", "一一"}}) {
    std::array<char, 8> y{}, m{};
    certificate_year_text(c.value, y);
    certificate_month_text(c.value, m);
    EXPECT_EQ(std::string(y.data()), cp(c.year_text)) << c.value;
    EXPECT_EQ(std::string(m.data()), cp(c.month_text)) << c.value;
  }
  EXPECT_EQ(std::string(kanji_digit_get(3)), cp("三"));
  EXPECT_EQ(std::string(kanji_digit_get(12)), cp("三"));
  EXPECT_EQ(std::string(kanji_digit_get(0)), cp("〇"));
}

TEST_F(Ceremony, FileFailuresEndTheGame) {
  struct Case {
    const char* blocked;
    bool yokoduna;
    int number, dentatusiki_flag, message;
  };
  for (const Case& c : std::vector<Case>{{"data/eventlog.txt", false, 0, 0, 4510},
                                         {"data/eventlog.txt", false, 0, 1, 4512},
                                         {"data/rekidai_yokoduna.dat", true, 1, 0, 4514},
                                         {"data/eventlog.txt", true, 1, 0, 4516},
                                         {"data/eventlog.txt", true, 2, 0, 4518}}) {
    SCOPED_TRACE(c.message);
    restart_program();
    fast_forward_far();
    for (const char* f : {"data/eventlog.txt", "data/rekidai_yokoduna.dat"}) fs::remove_all(folder / f);
    fs::create_directories(folder / c.blocked);
    const int x = slot_at(3);
    ceremony_run(x, c.yokoduna, c.number, c.dentatusiki_flag);
    EXPECT_TRUE(message_pair_shown(c.message));
    EXPECT_EQ(game_state, kGameStateQuit);
  }
}

// A ceremony's log line ends with its own line end, so the next line the same
// list writes, the tsukedashi debut's, stands on a line of its own.
TEST_F(Ceremony, EachLogLineEndsBeforeTheDebutLine) {
  struct Case {
    int entry;
    bool yokoduna;
    int number, dentatusiki_flag;
    std::string prefix;  // the line's arguments before the stable's name
  };
  for (const Case& c : std::vector<Case>{
           {1130, false, 0, 0, ""}, {1136, false, 0, 1, ""}, {1143, true, 1, 0, ""}, {1145, true, 3, 0, "3 "}}) {
    SCOPED_TRACE(c.entry);
    restart_program();
    fast_forward_far();
    memoryfusokuflag = 1;  // the debut without its practice bouts
    folder.write_file("data/eventlog.txt", "");
    const int x = slot_at(3);
    ceremony_run(x, c.yokoduna, c.number, c.dentatusiki_flag);
    // The player's own debutant, placed without a draw or a notice.
    const int d = slot_at(kRikisiCount - 1);
    rikisi_table[d].sindesi_flag = 1;
    tukedasi_rikisi = d;
    tukedasi_kind = 0;
    BandukeWork& w = banduke_work;
    banduke_work_prepare(w);
    w.list = w.old_at;
    w.placed = kRikisiCount;
    ASSERT_TRUE(tukedasi_debut(w));

    const auto heya = [](int slot) { return "H" + std::to_string(slot % kHeyaCount); };
    const std::string ceremony = "E" + std::to_string(c.entry) + " " + c.prefix + heya(x) + " R" + std::to_string(x) +
                                 " " + std::to_string(rikisi_table[x].age);
    const std::string debut = heya(d) + cp("部屋から") + "R" + std::to_string(d) + cp("が付け出しデビューしました！！");
    EXPECT_EQ(folder.read_file("data/eventlog.txt"), "\n" + ceremony + "\n" + debut + "\n");
  }
}

}  // namespace
