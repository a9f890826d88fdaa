// Founding the player's stable: the whole founding in English (no option
// screens, a random hometown) and in Japanese through every screen, a missing
// table, the loading checks of the supplied tables, and the hometown picker's
// prefecture keys and paging bounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "newworld/founding.h"
#include "persist/wrestler_csv.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"
#include "ui/assets.h"
#include "ui/kanji_keyboard.h"
#include "world/hometown_picker.h"
#include "world/styles.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

template <std::size_t W>
void put(std::array<char, W>& a, const std::string& s) {
  a.fill('\0');
  s.copy(a.data(), W - 1);
}
void put_i32(std::string& img, std::size_t at, std::int32_t v) {
  for (int b = 0; b < 4; ++b)
    img[at + static_cast<std::size_t>(b)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFFu);
}

// 53 groups told apart by their first four bytes ("gNN-"), rows "gNN-<i>".
std::vector<std::string> hometown_rows() {
  std::vector<std::string> rows;
  for (int g = 0; g < 53; ++g) {
    const int n = g == 0 ? 2724 - 52 * 51 : 51;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "g%02d-", g);
    for (int i = 0; i < n; ++i) rows.push_back(prefix + std::to_string(i));
  }
  return rows;
}

std::string tatiai_file() {
  std::string img(780, '\0');
  for (int p = 0; p < 20; ++p) {
    put_i32(img, static_cast<std::size_t>(4 * p), p / 4);
    put_i32(img, static_cast<std::size_t>(80 + 4 * p), p % 4);
    const std::string name = "T" + std::to_string(p);
    img.replace(160 + 31 * static_cast<std::size_t>(p), name.size(), name);
  }
  return img;
}

std::string waza_file() {
  std::string img(15200, '\0');
  for (int s = 0; s < 24; ++s) {
    const std::string name = "S" + std::to_string(s);
    img.replace(12000 + 32 * static_cast<std::size_t>(s), name.size(), name);
  }
  return img;
}

class Founding : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    year = 1;
    month = 1;
    sigma = kSigmaDefault;
    bgm_on = 0;
    click_tables_fill();
    fonts_create();
    for (int e : {3786, 3787, 3788, 3789, 4817}) set_entry(e, "%s");
    set_entry(6382, "E6382 %s");
    for (HeyaRecord& h : heya_table) h.offer_flag = 1;

    std::string dat(2724 * 28, '\0'), csv;
    const auto rows = hometown_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      dat.replace(i * 28, rows[i].size(), rows[i]);
      csv += rows[i] + "\r\n";
    }
    folder.write_file("data/hometownstring.dat", dat);
    folder.write_file("data/hometownstring_eng.csv", csv);
    for (const char* f : {"data/tatiaipattern.dat", "data/tatiaipattern_eng.dat"}) folder.write_file(f, tatiai_file());
    for (const char* f : {"data/wazapattern.dat", "data/wazapattern_eng.dat"}) folder.write_file(f, waza_file());
    std::string ranks(120, '\0');
    for (int i = 0; i < 10; ++i) ranks.replace(static_cast<std::size_t>(i) * 12, 2, "R" + std::to_string(i));
    folder.write_file("data/bandukenamestring.dat", ranks);
    folder.write_file("data/bandukenamestring_eng.dat", ranks);
  }
  static void key(int scan) { press(scan); }
  // Lets a 200 ms pause of the screen pass before the next input.
  static void pause() { t::queue_wait(250); }
  static bool drawn(const std::string& s) { return find_drawn(s) != nullptr; }
  static int own_first() {
    for (int s = 0; s < kRikisiCount; ++s) {
      if (rikisi_table[static_cast<std::size_t>(s)].heyaID == own_heya) return s;
    }
    return -1;
  }
};

TEST_F(Founding, EnglishFoundingShowsNoOptionScreens) {
  langmode = 1;
  for (auto& m : heya_control_mode) m = 2;
  click(10, 10);    // the explanation
  click(400, 455);  // offers stay in the world ...
  click(200, 455);  // ... but not for the own stable
  click(450, 465);  // stable name: typed
  t::queue_text("Wakaba");
  click(250, 465);  // ring name: on the kanji keyboard
  click(155, 10);   // its first character
  click(10, 55);    // confirm
  click(10, 10);    // the certificate
  t::seed_rand(5);

  ASSERT_EQ(own_heya_establish(), 0);
  EXPECT_NE(game_state, kGameStateQuit);
  EXPECT_EQ(game_mode[kGameModePresetRikisiFlag], 0);
  EXPECT_EQ(game_mode[kGameModePlayMode], 0);
  EXPECT_EQ(game_mode[kGameModeSet], 1);
  for (auto m : heya_control_mode) EXPECT_EQ(m, 0);
  for (int e : {6285, 6303, 6321, 6329, 6354, 5}) EXPECT_FALSE(drawn("E" + std::to_string(e))) << e;
  EXPECT_EQ(heya_table[0].offer_flag, 0);
  EXPECT_EQ(heya_table[1].offer_flag, 1);
  EXPECT_EQ(text_of(heya_name[0]), "Wakaba");
  const int own = own_first();
  ASSERT_GE(own, 0);
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(own)];
  EXPECT_EQ(text_of(sikona_table[static_cast<std::size_t>(r.sikona_no)]), kanji_char(400));
  EXPECT_EQ(text_of(sikona_copy[static_cast<std::size_t>(own)]), kanji_char(400));
  EXPECT_TRUE(r.hometown_no >= 0 && r.hometown_no < kHometownCount);
  EXPECT_EQ(r.sousaflag, 0);
  EXPECT_EQ(text_of(tatiai_pattern_table.names[7]), "T7");
  EXPECT_EQ(text_of(waza_pattern_table.names[23]), "S23");
  // The certificate writes the stable's name vertically in the brush font: eight
  // characters take 27 pixels each to end within the column.
  bool certificate = false;
  for (const auto& d : t::drawn_text()) {
    if (d.text == "Wakaba" + sjis("部屋") && d.x == 574 && d.y == 120 && d.size == 27 && d.vertical) certificate = true;
  }
  EXPECT_TRUE(certificate);
  // The derived lists of the new world.
  EXPECT_EQ(selected_rikisi, own);
  EXPECT_EQ(heya_members[0][0], own);
  EXPECT_EQ(banduke_order[static_cast<std::size_t>(r.banduke_jun)], own);
}

TEST_F(Founding, JapaneseFoundingThroughEveryScreen) {
  click(190, 455);       // preset wrestlers: yes
  click(20, 170);        // even stables learning AI, odd the defaults
  click(20, 110);        // the player trains his stable
  t::queue_text("450");  // training limit
  click(10, 10);         // the explanation
  click(190, 455);       // CSV import: yes (its report follows)
  click(10, 10);
  click(190, 455);    // no bout offers in this world
  t::queue_text("");  // an empty name is asked again
  t::queue_wait(5);   // (typed once the entry is open again)
  t::queue_text("若葉");
  pause();                  // the picker opens with a pause
  click(200, 24 + 16 + 5);  // hometown row 1 ...
  click(330, 455);          // ... no
  pause();
  click(200, 24 + 32 + 5);  // row 2 ...
  click(190, 455);          // ... yes
  pause();
  click(300, 60 + 16 * 16 + 8);  // style 19
  pause();
  click(100, 195);  // growth kind 1
  click(10, 100);   // leave the picker
  pause();
  t::queue_text("朝潮");
  click(10, 10);  // the certificate
  t::seed_rand(8);
  // His abilities as the ring-name screen shows up, after his growth type.
  NouryokuBlock at_ring_name{};
  bool ring_name_shown = false;
  t::add_present_hook([&](const std::uint32_t*) {
    if (ring_name_shown || !drawn("E6386")) return;
    ring_name_shown = true;
    at_ring_name = rikisi_table[static_cast<std::size_t>(own_first())].nouryoku;
  });

  ASSERT_EQ(own_heya_establish(), 0);
  EXPECT_EQ(game_mode[kGameModePresetRikisiFlag], 1);
  EXPECT_EQ(heya_control_mode[0], 1);
  EXPECT_EQ(heya_control_mode[1], 0);
  EXPECT_EQ(heya_control_mode[52], 1);
  EXPECT_EQ(game_mode[kGameModePlayMode], 1);
  EXPECT_EQ(game_mode[kGameModeOwnHeyaOnly], 0);
  EXPECT_EQ(game_mode[kGameModeOwnKeikoLimit], 450);
  EXPECT_EQ(heya_training_capacity[0], 12);
  EXPECT_EQ(csv_import_on_founding, 0);  // no name file: the new world makes its ring names
  EXPECT_TRUE(drawn("E6257"));
  for (const HeyaRecord& h : heya_table) EXPECT_EQ(h.offer_flag, 0);
  EXPECT_FALSE(drawn("E6371"));
  EXPECT_EQ(text_of(heya_name[0]), sjis("若葉"));

  const int own = own_first();
  ASSERT_GE(own, 0);
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(own)];
  EXPECT_TRUE(drawn("E6382 g00-1"));
  EXPECT_EQ(r.hometown_no, 2);
  EXPECT_EQ(text_of(hometown_label[static_cast<std::size_t>(own)]), "g00-2");
  // Style 19 with growth kind 1, a short wrestler operated by hand.
  EXPECT_EQ(sakusen_pick[static_cast<std::size_t>(own)], 19);
  EXPECT_EQ(seichou_kind[static_cast<std::size_t>(own)], 1);
  EXPECT_EQ(r.sakusen, 19);
  EXPECT_EQ(r.tatiai_kitei, (std::array<std::int32_t, 5>{16, 17, 18, 19, 4}));
  EXPECT_TRUE(r.rouka_age >= 28 && r.rouka_age <= 35);
  EXPECT_TRUE(r.nouryoku.sinchou_senzai >= 170 && r.nouryoku.sinchou_senzai <= 175);
  EXPECT_TRUE(r.nouryoku.sinchou >= r.nouryoku.sinchou_senzai - 5 && r.nouryoku.sinchou <= r.nouryoku.sinchou_senzai);
  EXPECT_EQ(r.sousaflag, 1);
  EXPECT_EQ(sakusen_table[static_cast<std::size_t>(own)].mode, sakusen_mode::kitei);
  // The ring name sets his agility and stamina bases and his fighting spirit
  // and nothing else: his current agility and stamina stay as his type gave.
  EXPECT_EQ(r.nouryoku.binnshousei_na, 10);
  EXPECT_EQ(r.nouryoku.sutamina_na, 0);
  EXPECT_EQ(r.nouryoku.konjou, 100 - r.nouryoku.sekkyokusei);
  ASSERT_TRUE(ring_name_shown);
  EXPECT_EQ(r.nouryoku.binnshousei, at_ring_name.binnshousei);
  EXPECT_EQ(r.nouryoku.sutamina, at_ring_name.sutamina);
  EXPECT_EQ(text_of(sikona_copy[static_cast<std::size_t>(own)]), sjis("朝潮"));
}

TEST_F(Founding, MissingTableOrGoneWindowEndsTheFounding) {
  langmode = 1;
  std::remove((folder.path() / "data/tatiaipattern_eng.dat").c_str());
  t::seed_rand(2);
  click(10, 10);  // the message
  EXPECT_EQ(own_heya_establish(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(drawn("E6295"));
  EXPECT_TRUE(drawn("E6296"));
  EXPECT_EQ(game_mode[kGameModeSet], 0);

  // The window gone at the first question: nothing is generated.
  restart_program();
  t::queue_close();
  EXPECT_EQ(own_heya_establish(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(rikisi_serial_next, 0);
}

TEST_F(Founding, SuppliedTablesAreRangeCheckedWhenLoaded) {
  std::string tatiai = tatiai_file();
  put_i32(tatiai, 4 * 6, 9);                      // aim of pattern 6 out of range
  put_i32(tatiai, 80 + 4 * 7, -1);                // power of pattern 7 out of range
  tatiai.replace(160, 31, std::string(31, 'x'));  // a name without its terminator
  folder.write_file("data/tatiaipattern.dat", tatiai);
  std::string waza = waza_file();
  put_i32(waza, 8000 + 4 * (3 * 5 + 2), 30);  // style 3, grip slot 2: no such action
  put_i32(waza, 10000 + 4 * (3 * 5 + 2), 2);
  put_i32(waza, 2000 + 4 * (4 * 5 + 1), -3);  // style 4, apart slot 1: a negative limit
  folder.write_file("data/wazapattern.dat", waza);
  waza_pattern_used[2][3][2] = 5;

  ASSERT_TRUE(tatiai_pattern_load());
  ASSERT_TRUE(waza_pattern_load());
  EXPECT_EQ(tatiai_pattern_table.nerai[6], 1);
  EXPECT_EQ(tatiai_pattern_table.power[7], 3);
  EXPECT_EQ(text_of(tatiai_pattern_table.names[0]), std::string(30, 'x'));
  EXPECT_EQ(waza_pattern_table.blocks[5][3][2], 0);
  EXPECT_EQ(waza_pattern_table.blocks[1][4][1], 0);
  EXPECT_EQ(waza_pattern_used[2][3][2], 0);

  // A short file leaves the table as it was.
  folder.write_file("data/wazapattern.dat", std::string(100, '\0'));
  EXPECT_FALSE(waza_pattern_load());
  EXPECT_EQ(text_of(waza_pattern_table.names[3]), "S3");
}

TEST_F(Founding, HometownPickerKeysAndPaging) {
  for (std::size_t r = 0; r < hometown_table.size(); ++r) put(hometown_table[r], "r" + std::to_string(r));
  put(hometown_table[100], sjis("東京都千代田区"));
  put(hometown_table[1500], sjis("京都府京都市"));
  put(prefecture_name_table[12], sjis("東京都"));
  put(prefecture_name_table[25], sjis("京都"));  // would find Tokyo first
  put(ui_text[6379], sjis("京都府京"));
  put(prefecture_name_table[3], "");
  EXPECT_EQ(prefecture_first_row(kFoundingPicker, 12), 100);
  EXPECT_EQ(prefecture_first_row(kFoundingPicker, 25), 1500);
  EXPECT_EQ(prefecture_first_row(kFoundingPicker, 3), -1);

  // Up on page 0 stays; Kyoto's button turns to page 75; down to 76; row 3 confirmed.
  pause();
  key(KEY_INPUT_UP);
  click(prefecture_button_x(25) + 5, prefecture_button_y(25) + 5);
  pause();
  key(KEY_INPUT_DOWN);
  pause();
  click(200, 24 + 48 + 5);
  click(190, 455);
  EXPECT_EQ(hometown_pick(kFoundingPicker), 76 * 20 + 3);
  EXPECT_EQ(hometown_page, 76);

  // Down on the last page stays there; it shows only rows 2720-2723.
  hometown_page = 136;
  t::clear_drawn_text();
  pause();
  key(KEY_INPUT_DOWN);
  click(200, 24 + 5);
  click(190, 455);
  EXPECT_EQ(hometown_pick(kEditPicker), 2720);
  EXPECT_EQ(hometown_page, 136);
  EXPECT_TRUE(drawn("r2723"));
  EXPECT_TRUE(drawn("E10"));
  EXPECT_FALSE(drawn("E5"));
  int rows_drawn = 0;
  for (const auto& d : t::drawn_text()) rows_drawn += d.x == 187 && d.text.rfind("r27", 0) == 0 ? 1 : 0;
  EXPECT_EQ(rows_drawn, 4);
}

// Every name the entry allows fits the certificate's column: up to four
// double-byte characters at full size, longer names smaller.
TEST(Certificate, TheLongestNamesFitTheColumn) {
  t::start();
  std::string face;
  face = sjis("@HG行書体");
  ChangeFont(face.c_str());
  struct Case {
    std::string name;
    int size;
  };
  // clang-format off
  const Case cases[] = {
      {sjis("若"), 36},           {sjis("若葉山海"), 36},   // six characters with the suffix: full size
      {sjis("若葉山海川"), 30},   // the longest Japanese name: seven characters
      {"Wakaba", 27},             {"Takanohana", 18},       // ten letters, the longest Latin name
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string text = c.name + sjis("部屋");
    const int size = certificate_font_size(text.c_str());
    EXPECT_EQ(size, c.size) << c.name;
    SetFontSize(size);
    EXPECT_LE(GetDrawStringWidth(text.c_str(), -1), kCertificateColumnLength) << c.name;
  }
  DxLib_End();
}

}  // namespace
